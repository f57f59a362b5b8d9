// Table prints: what a print holds (Tabellendruck), how it falls onto pages (Tabellensatz),
// and drawing a page on screen or paper. The print control CrvPrint and the cell grid's
// table print both print through this, so the preview shows exactly the pages that come out.
//
// Page look. Everything is laid out in twips on the paper of the printer. The content keeps
// at least 1 cm from the paper's edges and stays inside the printer's printable area. A page
// may carry a header line and a footer line of three parts each (left, centre, right), in
// which "&D" stands for the date, "&P" for the page number and "&S" for the number of pages.
// A table begins with its title (bold, 12 pt) and its head lines (9 pt), then the row of
// column headings (bold, 8 pt, on grey); its cells follow in 8 pt with thin rules. A text
// too long for its column wraps at blanks, and the row grows to hold it. Columns wider together
// than the page are narrowed in proportion; a column of width 0 is not printed. Then a column
// narrower than the longest word of its heading or of its values is widened to it (up to a
// third of the page; only a longer word breaks, at any character): on a page with room the
// columns after it move right, on a full page the room comes from the columns wider than they
// need, and the other columns keep their widths. Where not every column fits so, the column
// headings and the cells get a smaller font (and lower rows) until they do, as spreadsheet
// programs fit a sheet to the page, down to 6 pt; should that not do, the columns that need
// least are widened and only the longest words break, but a date or a number never: it prints
// smaller by itself until it fits its column. (The locking-plan matrix with key groups keeps
// the widths it was given.)
//
// Heads. With `kopfAufJederSeite` a table continued on a further page begins that page with
// its head again (title, head lines, column headings, key-group rows); without it only the
// page where the table begins carries the head. A further table (layout 2) follows the table
// before it on the same page when its head and its first row still fit there.
//
// The locking-plan matrix (layout 1) has, right of its cylinder columns, one narrow column
// per key group. Above the column headings stand its key-group rows: the row's label at the
// right of the cylinder columns and the group's value turned by 90 degrees in each group
// column. A row's marks print as "X" in the group columns. When the groups do not fit across
// the page, the cylinder columns give up to half of the width and the groups are printed in
// bands of as many as fit, each band on pages of its own that begin with the cylinder
// columns, the key-group rows and the headings again.
#pragma once

#include <QDate>
#include <QFont>
#include <QHash>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QPrinter;

namespace print {

// A header or footer line: left, centre and right part.
struct Seitentext {
  QString links, mitte, rechts;
  bool leer() const { return links.isEmpty() && mitte.isEmpty() && rechts.isEmpty(); }
};

struct Tabelle {
  struct Spalte {
    double breite = 0;  // twips
    QString titel;
  };
  struct Gruppenzeile {
    double hoehe = 0;  // twips
    QString bezeichnung;
  };

  int layout = 0;  // 0 table, 1 locking-plan matrix, 2 further table after the one before
  QString titel;
  QStringList kopfzeilen;
  std::vector<Spalte> spalten;
  std::vector<QString> zellen;              // row by row, one per column
  std::vector<double> zeilenhoehen;         // twips: each row at least this high (0 or none: as its text needs)
  std::vector<Gruppenzeile> gruppenzeilen;  // layout 1
  std::vector<QString> gruppenzellen;       // group after group, one per key-group row
  std::vector<char> marken;                 // row by row, one per group

  int Zeilen() const;
  int Gruppen() const;
  bool Leer() const;
};

struct Tabellendruck {
  std::vector<Tabelle> tabellen;
  bool kopfAufJederSeite = false;
  Seitentext kopfzeile;
  Seitentext fusszeile;
  bool Leer() const;
};

// The paper and its printable area, in twips.
struct Seitenmasse {
  QSizeF papier;
  QRectF druckbereich;
  static Seitenmasse Aus(const QPageLayout& layout);
  bool operator==(const Seitenmasse&) const = default;
};

// The pages of one print on one paper. Keeps a pointer to the print, which must outlive it
// and stay unchanged while it is used.
class Tabellensatz {
 public:
  Tabellensatz(const Tabellendruck& druck, const Seitenmasse& masse);

  int Seiten() const { return static_cast<int>(seiten_.size()); }
  const Seitenmasse& Masse() const { return masse_; }
  // Draws page `seite` (from 0); the painter works in twips with its origin at the paper's
  // top-left corner.
  void Zeichnen(QPainter& p, int seite, const QDate& datum) const;

 private:
  struct Band {
    double faktor = 1;  // scale of the table columns
    int ersteGruppe = 0, gruppen = 0;
  };
  struct Satz {  // one table laid out
    std::vector<Band> baender;
    std::vector<double> breiten;  // per column, before the band's scale
    QFont spaltenkopfSchrift, zellSchrift;  // the print's, or smaller where the page has no room
    QHash<int, int> kopfGroesse, zellGroesse;  // headings (by column) and cells printed smaller for a date or number
    std::vector<QStringList> koepfe;
    double gruppenbreite = 0;
    double titelHoehe = 0, kopfzeilenHoehe = 0, spaltenkopfHoehe = 0, gruppenHoehe = 0;
    std::vector<double> zeilenHoehe;
    QHash<int, QStringList> umbrochen;  // cells (index into zellen) that take several lines
  };
  struct Abschnitt {
    int tabelle = 0, band = 0, von = 0, bis = 0;
    bool titel = false, spaltenkopf = false;
    double y = 0;
  };

  void setzen(int t);
  void abschnittZeichnen(QPainter& p, const Abschnitt& a) const;
  void seitentextZeichnen(QPainter& p, const Seitentext& t, double y, int seite, const QDate& datum) const;

  const Tabellendruck* druck_;
  Seitenmasse masse_;
  QRectF inhalt_;
  double rumpfOben_ = 0, rumpfUnten_ = 0;
  QFont titelSchrift_, kopfSchrift_, spaltenkopfSchrift_, zellSchrift_, gruppenSchrift_, seitenSchrift_;
  std::vector<Satz> saetze_;
  std::vector<std::vector<Abschnitt>> seiten_;
};

// Prints every page of the print on the QPrinter (set up for printer `name`); false when
// the printer could not be opened or failed, or a PDF file could not be written (then
// `fehler` gets the message naming the file; it stays as it was for a printer). An empty
// print prints nothing and succeeds.
bool TabellenDrucken(const Tabellendruck& druck, QPrinter& drucker, const QString& name, QString* fehler = nullptr);

}  // namespace print

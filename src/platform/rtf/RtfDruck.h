// Printing an RTF page: the document is laid out on the printer's paper with the document's
// own margins (Seite), split into pages where the text runs over and where a paragraph asks
// for a new page, and sent as one print job. Every page shows the document's header and footer
// for it (Kopfzeilen): the header from its distance below the paper's top edge, the footer
// ending at its distance above the bottom edge, both across the text's width. A header that
// reaches below the top margin (a tall letterhead) moves the text of its page down below it,
// a footer that reaches above the bottom margin ends the text above it. The text runs as wide as
// the fonts' own widths make it, as word processors lay it out, whatever the screen; a table
// keeps the space of the paragraphs around it (an empty one between two tables too) and of its
// cells' paragraphs, a row the height its definition gives it, and a table running onto the next
// page begins there with its top line whole below the page's top.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QTextDocument;

namespace print {
class Druckdatei;
}

namespace rtf {

struct Kopfzeilen;

// Prints the whole document as one job on the named printer (the program's current printer
// when the name is empty), with the paper and orientation the printer has for new jobs.
// Without a printer the job asks for a PDF file (print::ZielSichern). False, with the German
// error text, when the job fails; false with an empty text when the question was cancelled.
bool Drucken(const QTextDocument& doc, const QString& drucker = QString(), QString* fehler = nullptr);
// Prints the whole document as one job on `drucker` as a print dialog left it: the printer
// chosen there (else `name`, the printer it was opened for), its paper and orientation, the
// number of copies, or the PDF file chosen. Same result as above; a PDF file that cannot be
// written is named with the system's reason. A PDF file is in place when this returns true;
// with `offen` the file it replaced is kept there until the caller confirms the print once what
// depends on it committed, or takes it back (print::Druckdatei, print::Druckauftrag::Fertigstellen).
bool Drucken(const QTextDocument& doc, QPrinter& drucker, const QString& name, QString* fehler = nullptr,
             print::Druckdatei* offen = nullptr);
// Several documents as one job, each beginning on a new page (a list filled page by page, the
// letters of a run): one question for a PDF file without a printer, one file.
bool Drucken(const std::vector<const QTextDocument*>& docs, const QString& drucker = QString(),
             QString* fehler = nullptr);
bool Drucken(const std::vector<const QTextDocument*>& docs, QPrinter& drucker, const QString& name,
             QString* fehler = nullptr, print::Druckdatei* offen = nullptr);

// The pages of the document laid out for a paper of `papierBreite` x `papierHoehe` twips with
// the document's margins; Zeichnen draws page `seite` (from 0) with the painter's origin at
// the paper's top-left corner and `pixelProZoll` device pixels per inch. A page shows what
// lies on the paper, also past the right margin (a wide table is printed whole), and only its
// own lines: nothing of the pages before or after is drawn, not even clipped away.
class Seiten {
 public:
  Seiten(const QTextDocument& doc, int papierBreite, int papierHoehe);
  ~Seiten();
  Seiten(const Seiten&) = delete;
  Seiten& operator=(const Seiten&) = delete;
  int Anzahl() const;
  void Zeichnen(QPainter& maler, int seite, double pixelProZoll) const;

 private:
  // The header or footer of a page laid out for the text's width; nullptr when it has none.
  const QTextDocument* kopfzeile(bool kopf, int seite) const;

  QTextDocument* doc_;
  // twips, the pixels of the copies laid out: the text's left edge and width, the top of the
  // pages from the second and of the first, and the height of the text of a page
  double links_, breite_, oben_, obenErste_, hoehe_;
  double papierBreite_, papierHoehe_;
  double kopfAbstand_, fussAbstand_;
  std::map<QByteArray, std::unique_ptr<QTextDocument>> kopfzeilen_;  // by their RTF
  std::unique_ptr<Kopfzeilen> kz_;
  // the bottom lines of the table rows that end a page, which the layout leaves out
  struct Linie;
  std::vector<Linie> linien_;
  void linienSammeln();
  // by page: how far the glyphs of the lines that end the page before reach into it (lines set
  // closer than their font's height), which the page's clip leaves out
  std::vector<double> ueberhang_;
  void ueberhangMessen();
};

}  // namespace rtf

/*
 * Lays out windows that are themselves the printed page: white, of fixed size, with positions in
 * twips. The base class supplies title, picture, date and a factory for the tables, and the
 * derived constructors fill those tables from price files or from texts handed in. Once a window
 * is shown, the base class asks a single time whether to print and then prints the window as it
 * stands. All contents must therefore be in place before the window is shown, apart from the date,
 * which is set on showing.
 */
#include "fees/Tarifblaetter.h"

#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "fees/model/Tarifblaetter.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QDate>
#include <QLabel>
#include <QTimer>

namespace fees {

namespace {
// Width of every table in twips; column widths are given as fractions of it.
constexpr int kRasterBreite = 6615;
}

// Places the parts common to all sheets. Derived constructors run afterwards and may move or
// rename them, as kostenausgabe1 does with title, picture and date.
Tarifblatt::Tarifblatt(const char* name, int breite, int hoehe, int zoom) : QDialog(core::Hauptfenster()), zoom_(zoom) {
  core::DialogEinrichten(this, name, QStringLiteral("Hafengebühren Ausdruck"));
  setModal(true);
  // the page is laid out in twips, as it prints
  setFixedSize(core::Pixel(breite), core::Pixel(hoehe));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  Label2 = core::Element<QLabel>(this, "Label2", QStringLiteral("Gebührentarife      Hafen Quelmund"));
  QFont f(QStringLiteral("MS Sans Serif"), 12);
  f.setBold(true);
  Label2->setFont(f);
  core::TwipsSetzen(Label2, 720, 360, 5655, 375);
  Image1 = core::Element<QLabel>(this, "Image1");
  core::TwipsSetzen(Image1, 6480, 240, 945, 930);
  // Stays empty here; showEvent fills in the date.
  Label1 = core::Element<QLabel>(this, "Label1");
  core::TwipsSetzen(Label1, 720, 8640, 3015, 255);
}

// Creates a table at height oben, with kopf choosing a bold heading strip instead of a body. It
// sets no fixed rows or columns, so a table with its own heading row has to set that itself
// afterwards.
grid::FlexGrid* Tarifblatt::Raster(const char* name, int oben, int zeilen, int spalten, bool kopf) {
  auto* g = core::Element<grid::FlexGrid>(this, name);
  g->setRows(zeilen);
  g->setCols(spalten);
  g->setFixedRows(0);
  g->setFixedCols(0);
  QFont f(QStringLiteral("MS Sans Serif"), 8);
  f.setBold(kopf);
  g->setFont(f);
  // A table of the page, as it prints: every row in view at the height the page gives it, so
  // the grid needs no scroll bar (one would cover a heading, or leave one row between its
  // arrows) and no frame (it would take the last pixels of the columns and rows).
  g->setFrameShape(QFrame::NoFrame);
  g->setFocusRect(false);  // no cell is current on a page
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int zeilenhoehe = kopf ? 255 : 240;
  g->setRowHeight(-1, zeilenhoehe);
  // A heading strip is one row high whatever zeilen says, so a second row of it stays out of view.
  // A body gets its full height: 9 rows of 240 make 2160 twips, which takes a table starting at
  // 1800 down to 3960.
  core::TwipsSetzen(g, 720, oben, kRasterBreite, kopf ? zeilenhoehe : zeilenhoehe * zeilen);
  return g;
}

// Fractions apply to the columns from the left, so there must not be more of them than columns,
// and they should add up to 1 to fill the table. Of 6615 twips, 2/3 gives 4410 and 1/3 gives 2205.
void Tarifblatt::Breiten(grid::FlexGrid* g, std::initializer_list<double> anteile) {
  int c = 0;
  for (double a : anteile) g->setColWidth(c++, vb::CLng(kRasterBreite * a));
}

// A window can be shown more than once, for example after being hidden. The date is renewed each
// time, while gefragt_ keeps the print question to the first.
void Tarifblatt::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Label1->setText(QStringLiteral("Stand ") + vb::FormatDatum(QDate::currentDate()));
  if (gefragt_) return;
  // asked once per opening (the window opens nothing that could take the activation from it)
  gefragt_ = true;
  // asked once the page is on the screen, so the print shows it as the user sees it
  QTimer::singleShot(0, this, [this] { ListeDruckenFragen(); });
}

// True only when the page was printed; a "No" and a failed print both give false.
bool Tarifblatt::ListeDruckenFragen() {
  if (ui::MsgBox(QStringLiteral("Wollen Sie die Liste jetzt Drucken?"), ui::vbYesNo, QStringLiteral("Hinweis")) == ui::vbNo)
    return false;
  print::Printer p;
  // The zoom has to be set before PrintForm, which does the printing.
  p.setZoom(zoom_);
  if (p.PrintForm(this)) return true;
  // a PDF file that could not be written was named already
  if (p.Fehler().isEmpty())
    ui::MsgBox(QStringLiteral("Die Liste konnte nicht gedruckt werden."), ui::vbOKOnly + ui::vbExclamation);
  return false;
}

// Fills the crane and washing sheet. Each heading strip is a grid of its own above its body, so
// the two need the same fractions where their columns are meant to line up.
kostenausgabe3::kostenausgabe3() : Tarifblatt("kostenausgabe3", 8205) {
  kopf1 = Raster("kopf1", 1560, 1, 2, true);
  Tabelle1 = Raster("Tabelle1", 1800, 9, 3, false);
  kopf2 = Raster("kopf2", 4920, 2, 2, true);
  Tabelle2 = Raster("Tabelle2", 5160, 2, 2, false);
  kopf3 = Raster("kopf3", 6360, 2, 2, true);
  Tabelle3 = Raster("Tabelle3", 6600, 2, 2, false);
  Breiten(kopf1, {2.0 / 3, 1.0 / 3});
  Breiten(Tabelle1, {1.0 / 3, 1.0 / 3, 1.0 / 3});
  for (grid::FlexGrid* g : {kopf2, kopf3, Tabelle2, Tabelle3}) Breiten(g, {2.0 / 3, 1.0 / 3});
  const QString chf = QStringLiteral("CHF inkl. MWSt");
  kopf1->setTextMatrix(0, 0, QStringLiteral("Krananlage   (max. 16 To Nutzlast)"));
  kopf1->setTextMatrix(0, 1, chf);
  kopf2->setTextMatrix(0, 0, QStringLiteral("Takelkran   (max. 500 kg Nutzlast)"));
  kopf2->setTextMatrix(0, 1, chf);
  kopf3->setTextMatrix(0, 0, QStringLiteral("Waschanlage"));
  kopf3->setTextMatrix(0, 1, chf);
  kopf1->setColAlignment(1, 5);
  kopf2->setColAlignment(1, 7);
  kopf3->setColAlignment(1, 5);
  QString meldung;
  // One flat list serves three tables: entries 0 to 8 are the weight classes, 9 and 10 the small
  // crane, 11 and 12 the washing place. They are read without a check, so 13 entries are needed
  // even when a message is returned.
  const QStringList preis = Kranpreise(core::P().sDatenverzeichnis, &meldung);
  const char* const gewicht[9] = {"500 kg",    "2'000 kg",  "4'000 kg",  "6'000 kg", "8'000 kg",
                                  "10'000 kg", "12'000 kg", "14'000 kg", "16'000 kg"};
  // The first class reads "under 500 kg", the last "up to max. 16'000 kg", and the seven between
  // "up to" their weight.
  for (int r = 0; r < 9; ++r) {
    Tabelle1->setTextMatrix(r, 0, r == 0 ? QStringLiteral("Gondeln und Boote unter")
                                         : (r == 8 ? QStringLiteral("Boote bis max.") : QStringLiteral("Boote bis")));
    Tabelle1->setTextMatrix(r, 1, QString::fromUtf8(gewicht[r]));
    Tabelle1->setTextMatrix(r, 2, preis[r]);
  }
  Tabelle2->setTextMatrix(0, 0, QStringLiteral("Hafenlieger"));
  Tabelle2->setTextMatrix(0, 1, preis[9]);
  Tabelle2->setTextMatrix(1, 0, QStringLiteral("Auswärtige pro Benutzung"));
  Tabelle2->setTextMatrix(1, 1, preis[10]);
  Tabelle3->setTextMatrix(0, 0, QStringLiteral("ohne Bediehnung pro Boot"));
  Tabelle3->setTextMatrix(0, 1, preis[11]);
  Tabelle3->setTextMatrix(1, 0, QStringLiteral("mit Bediehung pro Boot"));
  Tabelle3->setTextMatrix(1, 1, preis[12]);
  Tabelle1->setColAlignment(0, 1);
  Tabelle1->setColAlignment(1, 5);
  Tabelle1->setColAlignment(2, 5);
  for (grid::FlexGrid* g : {Tabelle2, Tabelle3}) {
    g->setColAlignment(0, 1);
    g->setColAlignment(1, 5);
  }
  // Reported after the tables are filled and before the window is shown, so it does not meet the
  // print question.
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation);
}

// Gives the picture more height than the base class does and sets two captioned tables below each
// other; gpreise() then supplies all their texts.
kostenausgabe4::kostenausgabe4() : Tarifblatt("kostenausgabe4", 8040) {
  core::TwipsSetzen(Image1, 6480, 240, 945, 1050);
  QFont f(QStringLiteral("MS Sans Serif"), 9);
  f.setBold(true);
  Label3 = core::Element<QLabel>(this, "Label3", QStringLiteral("Leistungen/Tarife"));
  Label3->setFont(f);
  core::TwipsSetzen(Label3, 720, 1440, 2895, 255);
  Label4 = core::Element<QLabel>(this, "Label4", QStringLiteral("Gästetaxen"));
  Label4->setFont(f);
  core::TwipsSetzen(Label4, 720, 4800, 2895, 255);
  // Ten rows are laid out, but gpreise() fills only the first four; the others remain blank on the
  // page.
  Tabelle1 = Raster("Tabelle1", 1800, 10, 3, false);
  Tabelle2 = Raster("Tabelle2", 5160, 3, 3, false);
  Breiten(Tabelle1, {1.0 / 3, 1.0 / 3, 1.0 / 3});
  gpreise();
}

// Fills both tables from one reading of the tariff list. The guest table has fixed captions and
// takes only its prices from the file, while the services take name and price from it.
void kostenausgabe4::gpreise() {
  for (int c = 0; c < 3; ++c) Tabelle2->setColAlignment(c, 1);
  Breiten(Tabelle2, {0.7, 0.1, 0.2});
  const Tarifliste t = TariflisteLesen(core::P().sDatenverzeichnis);
  const char* const gast[3] = {"Übernachtung bis 2 Personen inkl. Strombenutzung",
                               "Zuschlag/Nacht für jede weitere Person über 16Jahre", "Zuschlag für Boote ab 10m Länge"};
  for (int r = 0; r < 3; ++r) {
    Tabelle2->setTextMatrix(r, 0, QString::fromUtf8(gast[r]));
    Tabelle2->setTextMatrix(r, 1, QStringLiteral("Euro"));
    Tabelle2->setTextMatrix(r, 2, t.gast[r]);
  }
  // Names and prices share one array: the name is at r and its price four places on, so row 2
  // shows artikel[2] and artikel[6].
  for (int r = 0; r < 4; ++r) {
    Tabelle1->setTextMatrix(r, 0, t.artikel[r]);
    Tabelle1->setTextMatrix(r, 1, QStringLiteral("Euro"));
    Tabelle1->setTextMatrix(r, 2, t.artikel[r + 4]);
  }
  // Each problem found while reading gets its own message, after the tables have been filled.
  for (const QString& m : t.meldungen) ui::MsgBox(m, ui::vbOKOnly + ui::vbExclamation);
}

// Prints the texts in s, keyed by control name as Kostenangaben::Steuerelemente delivers them. A
// name not found there gives an empty cell and no message, so renaming a control in that dialog
// silently blanks its cell here.
kostenausgabe1::kostenausgabe1(const QHash<QString, QString>& s) : Tarifblatt("kostenausgabe1", 7500, 10965, 100) {
  Label2->setText(QStringLiteral("Berechnung für Hafengebühr"));
  QFont f(QStringLiteral("MS Sans Serif"), 9);
  f.setBold(true);
  f.setUnderline(true);
  Label2->setFont(f);
  core::TwipsSetzen(Label2, 720, 0, 3975, 375);
  core::TwipsSetzen(Image1, 6600, 0, 735, 855);
  Label14 = core::Element<QLabel>(this, "Label14", QStringLiteral("Grundlage für Eingabe EDV (ATS-Preis) ist der Tarif vom 1.1.1982"));
  core::TwipsSetzen(Label14, 720, 240, 4935, 255);
  Label15 = core::Element<QLabel>(this, "Label15",
                                  QStringLiteral("Jahres - Gebührenrechnung ist Eingabe EDV x Indexerhöhung + 20% MwSt."));
  core::TwipsSetzen(Label15, 720, 480, 5655, 255);
  Label16 = core::Element<QLabel>(this, "Label16", QStringLiteral("Nicht - Tolmer und Ausländer Erhöhungsbeschluss ist vom 24.4.2002"));
  core::TwipsSetzen(Label16, 720, 720, 5535, 255);
  // Moves the date to the foot, since this page is taller and its three tables reach past the
  // usual place.
  core::TwipsSetzen(Label1, 720, 10560, 3015, 255);
  Tabelle1 = Raster("Tabelle1", 960, 14, 4, false);
  Tabelle2 = Raster("Tabelle2", 4200, 14, 4, false);
  Tabelle3 = Raster("Tabelle3", 7440, 14, 4, false);
  // Describes one printed table by the controls it draws on. There are only 11 Euro boxes for 12
  // rows, because the reduction in the last row is a percentage and has no Euro price.
  struct Spalten {
    const char* kopf;
    const char* zeilen[12];  // column 0 of rows 1 .. 12: control names
    int ats[12];             // boxes of column 2 (0: Combo1)
    int euro[11];            // boxes of column 3
  };
  // The residents' table borrows its nine row captions from the non-residents' labels, as Frame1
  // has entry boxes there instead of labels. The box numbers follow the rows of kZeilen in the
  // dialog, including the irregular sailing minimum: 67 and 68, 44 and 66, 11 and 22.
  static const Spalten kTabellen[3] = {
      {"Einheimische - Tolmer",
       {"Label1_1", "Label2_1", "Label3_1", "Label4_1", "Label5_1", "Label6_1", "Label7_1", "Label8_1", "Label9_1",
        "Label24", "Label10_0", "Label11_0"},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 67, 10, 0},
       {12, 13, 14, 15, 16, 17, 18, 19, 20, 68, 21}},
      {"Nicht - Tolmer (+100%)",
       {"Label1_1", "Label2_1", "Label3_1", "Label4_1", "Label5_1", "Label6_1", "Label7_1", "Label8_1", "Label9_1",
        "Label23", "Label10_1", "Label11_1"},
       {23, 24, 25, 26, 27, 28, 29, 30, 31, 44, 32, 33},
       {34, 35, 36, 37, 38, 39, 40, 41, 42, 66, 43}},
      {"Ausländer (+150%)",
       {"Label1_2", "Label2_2", "Label3_2", "Label4_2", "Label5_2", "Label6_2", "Label7_2", "Label8_2", "Label9_2",
        "Label22", "Label10_2", "Label11_2"},
       {45, 46, 47, 48, 49, 50, 51, 52, 53, 11, 54, 55},
       {56, 57, 58, 59, 60, 61, 62, 63, 64, 22, 65}},
  };
  // Units by row, the same for all three tables: flat for the two rowing boat rows and both
  // minimum fees, per square metre for the rest, and per cent for the reduction.
  static const char* const kEinheit[12] = {"pausch.", "pausch.", "/qm",     "/qm",     "/qm",     "/qm",
                                           "/qm.",    "/qm.",    "/qm.",    "pausch.", "pausch.", "%"};
  grid::FlexGrid* raster[3] = {Tabelle1, Tabelle2, Tabelle3};
  for (int t = 2; t >= 0; --t) {
    grid::FlexGrid* g = raster[t];
    const Spalten& sp = kTabellen[t];
    // Raster() made the table without fixed rows; here the heading is row 0 of the table itself.
    g->setFixedRows(1);
    for (int c = 0; c < 4; ++c) g->setColAlignment(c, 1);
    Breiten(g, {0.5, 0.1, 0.2, 0.2});
    g->setTextMatrix(0, 0, QString::fromUtf8(sp.kopf));
    g->setTextMatrix(0, 1, QStringLiteral("Einh."));
    g->setTextMatrix(0, 2, QStringLiteral("ATS-Preis"));
    g->setTextMatrix(0, 3, QStringLiteral("Euro-Preis"));
    // Data row r goes to table row r + 1, so heading and 12 rows use 13 of the 14 rows and the
    // last stays blank. In the second table, r = 9 gives the caption of Label23, the unit
    // "pausch.", Text44 and Text66.
    for (int r = 0; r < 12; ++r) {
      g->setTextMatrix(r + 1, 0, s.value(QString::fromUtf8(sp.zeilen[r])));
      g->setTextMatrix(r + 1, 1, QString::fromUtf8(kEinheit[r]));
      // Only the residents' table holds the 0 that leads to Combo1; the other two read its copies
      // in Text33 and Text55.
      g->setTextMatrix(r + 1, 2, sp.ats[r] == 0 ? s.value(QStringLiteral("Combo1")) : s.value(QStringLiteral("Text%1").arg(sp.ats[r])));
      // The limit also guards the array, as euro has no element 11.
      if (r < 11) g->setTextMatrix(r + 1, 3, s.value(QStringLiteral("Text%1").arg(sp.euro[r])));
    }
  }
}

}  // namespace fees

/*
 * Builds the crane booking window and runs it from one snapshot of gaeste.mdb: BuchungenLaden puts
 * the display rows into Grid1 and the raw rows into Grid2. A month list is filtered from Grid1
 * into Grid3, and the article panels are computed from Grid3, so the month list has to be filled
 * before its evaluation. Column widths pass between Grid1, the check boxes and spaltenbreiten_,
 * and BreitenSpeichern stores them. The journal transfer works on Grid2, not on the visible grid,
 * and leaves its rows in GridV. The constructor makes the controls, then loads, then connects the
 * handlers.
 */
#include "crane/Kranuebersicht.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Listendruck.h"
#include "core/Meldungen.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "crane/model/Kataloge.h"
#include "crane/model/Monatsabrechnung.h"
#include "crane/model/Uebersicht.h"
#include "crane/model/Kranzeile.h"
#include "platform/db/Database.h"
#include "platform/db/Fehler.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridDaten.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace crane {

namespace {

// Colours are packed with red in the lowest byte, then green, then blue: 65280 is 255 * 256, full
// green without red or blue.
constexpr int32_t kGruen = 65280;
constexpr int32_t kMarkeLinks = 444444;  // green: 28, 200, 6
constexpr int32_t kMarkeRechts = 33023;  // orange: 255, 128, 0

// Entry n - 1 is the caption of Check<n>, which switches column n of Grid1. The order must
// therefore follow the grid's columns; repeated captions belong to different article groups.
const char* const kPruefkoepfe[25] = {"Datum",      "Name",       "Bootsnummer", "Werft/RE",   "Artikel 1",
                                      "Menge Art1", "G.Preis CH", "T.Preis CH",  "G.Preis EU", "T.Preis EU",
                                      "Artikel 2",  "Menge",      "G.Preis CH",  "T.Preis CH", "G.Preis EU",
                                      "T.Preis EU", "Artikel 3",  "Menge",       "G.Preis CH", "T.Preis CH",
                                      "G.Preis EU", "T.Preis EU", "Gesamtpreis CH", "Gesamtpreis EU", "Check25"};

// The boxes are editable so that they can show text that is not in their list, such as the month
// prompts. NoInsert keeps Enter from adding typed text to the list.
QComboBox* Auswahl(QWidget* w, const char* name) {
  auto* c = core::Element<QComboBox>(w, name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

// Read-only stops typing, while setText from the code still works.
QLineEdit* Feld(QWidget* w, const char* name) {
  auto* t = core::Element<QLineEdit>(w, name);
  t->setReadOnly(true);
  return t;
}

// An empty list with one green header row.
void Leeren(grid::FlexGrid* g, int spalten) {
  g->Clear();
  g->setCols(spalten);
  // The header plus one blank row. Zeilen would return that blank row as data, so a caller that
  // fills the grid sets the row count itself afterwards.
  g->setRows(2);
  g->setFixedRows(1);
  g->setFixedCols(0);
  g->setBackColorFixed(kGruen);
}

}  // namespace

Kranuebersicht::Kranuebersicht() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "Kranuebersicht", QStringLiteral("Übersicht Kranbetrieb"));
  setModal(false);
  OKButton = core::Knopf(this, "OKButton", "MS-Excel Tabelle");
  // The tab bar counts from 0, TabWaehlen from 1: "Gesamtübersicht" is tab 1, "Artikelauswertung"
  // tab 3.
  TabStrip1 = core::Element<QTabBar>(this, "TabStrip1");
  for (const QString& t : {QStringLiteral("Gesamtübersicht"), QStringLiteral("Monatsauswertung"),
                           QStringLiteral("Artikelauswertung")})
    TabStrip1->addTab(t);
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Grid3 = core::Element<grid::FlexGrid>(this, "Grid3");
  for (grid::FlexGrid* g : {Grid1, Grid3}) g->setMinimumSize(core::Pixel(10575), core::Pixel(5415));

  // Two equal panels side by side: Combo3 (year), Combo4 (month) and GridA1 on the left, Combo5,
  // Combo6 and GridA2 on the right, so that two months can be compared.
  Frame2 = core::Element<QGroupBox>(this, "Frame2", QStringLiteral("Artikelauswertung nach Monat"));
  Combo3 = Auswahl(Frame2, "Combo3");
  Combo4 = Auswahl(Frame2, "Combo4");
  Command13 = core::Knopf(Frame2, "Command13", "Liste nach Excel");
  GridA1 = core::Element<grid::FlexGrid>(Frame2, "GridA1");
  Combo5 = Auswahl(Frame2, "Combo5");
  Combo6 = Auswahl(Frame2, "Combo6");
  Command14 = core::Knopf(Frame2, "Command14", "Liste nach Excel");
  GridA2 = core::Element<grid::FlexGrid>(Frame2, "GridA2");
  for (grid::FlexGrid* g : {GridA1, GridA2}) g->setMinimumSize(core::Pixel(4935), core::Pixel(4455));
  auto* f2 = new QGridLayout(Frame2);
  f2->addWidget(Combo3, 0, 0);
  f2->addWidget(Combo4, 0, 1);
  f2->addWidget(Command13, 0, 2);
  f2->addWidget(GridA1, 1, 0, 1, 3);
  f2->addWidget(Combo5, 0, 3);
  f2->addWidget(Combo6, 0, 4);
  f2->addWidget(Command14, 0, 5);
  f2->addWidget(GridA2, 1, 3, 1, 3);

  CancelButton = core::Knopf(this, "CancelButton", "Beenden");
  Command1 = core::Knopf(this, "Command1", "Gesamtliste Drucken");
  Command4 = core::Knopf(this, "Command4", "Liste Drucken");
  Combo1 = Auswahl(this, "Combo1");
  Combo2 = Auswahl(this, "Combo2");
  Command2 = core::Knopf(this, "Command2", "MS-Excel Tabelle");
  Command3 = core::Knopf(this, "Command3", "MS-Excel Tabelle");
  Label1 = core::Element<QLabel>(this, "Label1", QStringLiteral("Umsatz CHF"));
  Text1 = Feld(this, "Text1");
  Text4 = Feld(this, "Text4");
  Label2 = core::Element<QLabel>(this, "Label2", QStringLiteral("Umsatz EUR"));
  Text2 = Feld(this, "Text2");
  Text5 = Feld(this, "Text5");
  Command15 = core::Knopf(this, "Command15", ">> JOURNAL");
  Label3 = core::Element<QLabel>(this, "Label3", QStringLiteral("letzte Übertragung"));
  Text6 = Feld(this, "Text6");
  Command12 = core::Knopf(this, "Command12", "Einstellungen");
  Command16 = core::Knopf(this, "Command16", "Command16");
  Command16->hide();  // the export of the last transfer list has no place on the visible window

  Frame1 = core::Element<QGroupBox>(this, "Frame1", QStringLiteral("Spaltenansicht"));
  auto* f1 = new QGridLayout(Frame1);
  for (int n = 1; n <= 25; ++n) {
    const QByteArray name = "Check" + QByteArray::number(n);
    auto* c = core::Element<QCheckBox>(Frame1, name.constData(), QString::fromUtf8(kPruefkoepfe[n - 1]));
    // Appended in order of n, so Check[n - 1] is the box of column n. The handlers and the stored
    // view rely on this index.
    Check << c;
    // groups side by side: booking 1-4, article 1 5-10, article 2 11-16, article 3 17-22, totals 23-24
    const int gruppe = n <= 4 ? 0 : n <= 22 ? 1 + (n - 5) / 6 : 4;
    // Place inside the group. Box 16 gives group 1 + 11 / 6 = 2 and row 11 % 6 = 5, the last of
    // article 2; box 23 gives group 4, row 0.
    const int zeile = n <= 4 ? n - 1 : n <= 22 ? (n - 5) % 6 : n - 23;
    if (n == 25)
      c->hide();  // switches column 25 but has no place in the frame
    else
      f1->addWidget(c, zeile, gruppe);
  }
  // the group buttons under the article groups: ">" ticks, "x" clears their six boxes
  for (int g = 0; g < 3; ++g) {
    // The clearing button has the even number, the ticking one the odd number after it: g = 1
    // gives Command8 for "x" and Command9 for ">".
    const QByteArray an = "Command" + QByteArray::number(7 + 2 * g), aus = "Command" + QByteArray::number(6 + 2 * g);
    QPushButton* ein = core::Knopf(Frame1, an.constData(), ">");
    QPushButton* weg = core::Knopf(Frame1, aus.constData(), "x");
    ein->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    weg->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 192)"));
    auto* paar = new QHBoxLayout;
    paar->addWidget(ein);
    paar->addWidget(weg);
    // Row 6 lies just below the six boxes in rows 0 to 5, and column 1 + g is the article's group.
    f1->addLayout(paar, 6, 1 + g);
    Gruppenknoepfe << ein << weg;
    for (const auto& [knopf, zustand] : {std::pair{ein, true}, std::pair{weg, false}})
      connect(knopf, &QPushButton::clicked, this, [this, g, zustand] {
        // Six boxes per article: g = 0 covers 5 to 10, g = 1 covers 11 to 16, g = 2 covers 17 to
        // 22.
        for (int n = 5 + 6 * g; n <= 10 + 6 * g; ++n) {
          if (Check[n - 1]->isChecked() == zustand) continue;
          Check[n - 1]->setChecked(zustand);
          // setChecked does not emit clicked, so the boxes' own connection stays silent and the
          // widths have to be applied here.
          SpaltenSchalten();
        }
      });
  }
  Command5 = core::Knopf(Frame1, "Command5", "Speichern");
  Command5->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
  f1->addWidget(Command5, 0, 5);
  Frame1->hide();

  // the controls of the total list and those of the article list take turns below
  // "Abbrechen", each group in a frame of its own (an empty one on the third tab)
  auto gruppe = [this](std::initializer_list<QWidget*> elemente) { return core::Platz(this, elemente); };
  // Text4 and Text5 (totals of the whole list) go with the first tab, Text1 and Text2 (totals of
  // the month list) with the second.
  knoepfeEins_ = gruppe({Command1, Command2, Text4, Text5});
  knoepfeZwei_ = gruppe({Command4, Combo1, Combo2, Command3, Label1, Text1, Label2, Text2});
  knoepfeLeer_ = gruppe({});
  auto* rechts = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{CancelButton, knoepfeEins_, knoepfeZwei_, knoepfeLeer_, Command15,
                                                     Label3, Text6, Command12, OKButton})
    rechts->addWidget(w);
  rechts->addStretch();
  auto* lay = new QGridLayout(this);
  lay->addWidget(TabStrip1, 0, 0);
  // the lists take turns in one place of their own (in one cell of the grid the spacing above
  // them would follow the list added last)
  auto* listen = gruppe({Grid1, Grid3, Frame2});
  lay->addWidget(listen, 1, 0);
  lay->addLayout(rechts, 0, 1, 2, 1);
  lay->addWidget(Frame1, 2, 0, 1, 2);
  lay->setColumnStretch(0, 1);
  lay->setRowStretch(1, 1);

  // Loading comes before the connections, so that filling the boxes and choosing the first tab
  // runs none of the handlers below. Laden calls TabWaehlen itself.
  Laden();

  // With no current tab the signal carries -1, which becomes 0 and is ignored by TabWaehlen.
  connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabWaehlen(i + 1); });
  // The month box alone starts the fill. A new year in Combo1 has no handler and counts from the
  // next choice of a month; the same holds for Combo3 and Combo5 in the panels.
  connect(Combo2, &QComboBox::activated, this, core::Abgesichert([this] { MonatslisteFuellen(Combo2, Combo1); }));
  // The order matters: the first call fills Grid3, hidden on this tab, and the second reads it.
  // Both panels use Grid3 in turn, so each keeps its own result while the month list behind it is
  // replaced.
  connect(Combo4, &QComboBox::activated, this, core::Abgesichert([this] {
            MonatslisteFuellen(Combo4, Combo3);
            ArtikelAuswerten(GridA1, kMarkeLinks);
          }));
  connect(Combo6, &QComboBox::activated, this, core::Abgesichert([this] {
            MonatslisteFuellen(Combo6, Combo5);
            ArtikelAuswerten(GridA2, kMarkeRechts);
          }));
  connect(Grid1, &grid::FlexGrid::Click, this, [this](int r, int c) { KopfSortieren(Grid1, r, c); });
  connect(Grid3, &grid::FlexGrid::Click, this, [this](int r, int c) { KopfSortieren(Grid3, r, c); });
  connect(Grid1, &grid::FlexGrid::MouseDown, this, [](int button, int, int zeile, int) {
    // the plan menu on a booking row; it acts on the harbour plans, not on the booking
    if (zeile < 1 || button != 2) return;
    core::AktionAusfuehren([] {
      core::Dienste& d = core::P().dienste;
      if (d.vorhanden(core::einstieg::mousemenu2_mnu8)) d.aufrufen(core::einstieg::mousemenu2_mnu8);
    });
  });
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] {
            core::ListeDrucken(*Grid1, {QStringLiteral("Gesamtübersicht Kranbetrieb")});
          }));
  connect(Command4, &QPushButton::clicked, this, core::Abgesichert([this] {
            core::ListeDrucken(*Grid3, {QStringLiteral("Kranbetrieb, vom ") + Combo2->currentText() +
                                        Combo1->currentText()});
          }));
  // Sichtbare makes the export follow the column view, unlike OKButton, which exports the same
  // grid under the same title with Alle.
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] {
            Exportieren(QStringLiteral("Krangebühren-Serwin"), office::Liste(*Grid1, office::Spaltenwahl::Sichtbare));
          }));
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] {
            Exportieren(QStringLiteral("Kranbetrieb, vom ") + Combo2->currentText() + Combo1->currentText(),
                        office::Liste(*Grid3, office::Spaltenwahl::Sichtbare));
          }));
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] {
            Exportieren(QStringLiteral("Krangebühren-Serwin"), office::Liste(*Grid1, office::Spaltenwahl::Alle));
          }));
  connect(Command16, &QPushButton::clicked, this, core::Abgesichert([this] {
            // The block begins with one row of empty texts, as wide as "Verrechnung", where a grid
            // export has its header. Before the first transfer GridV is empty and this row is all
            // there is.
            QList<QStringList> block{QStringList(spalten::gaeste::Verrechnung::Spaltenanzahl)};
            block += GridV;
            Exportieren(QStringLiteral("Kranbetrieb"), office::Liste(block));
          }));
  connect(Command13, &QPushButton::clicked, this, core::Abgesichert([this] {
            Exportieren(QStringLiteral("Artikelauswertung, ") + Combo4->currentText() + Combo3->currentText(),
                        office::Liste(*GridA1, office::Spaltenwahl::Alle));
          }));
  connect(Command14, &QPushButton::clicked, this, core::Abgesichert([this] {
            Exportieren(QStringLiteral("Artikelauswertung, ") + Combo6->currentText() + Combo5->currentText(),
                        office::Liste(*GridA2, office::Spaltenwahl::Alle));
          }));
  connect(Command15, &QPushButton::clicked, this, core::Abgesichert([this] { Command15_Click(); }));
  // Opening the frame also applies the boxes to Grid1 at once, so the grid matches the ticks the
  // user sees.
  connect(Command12, &QPushButton::clicked, this, [this] {
    Frame1->show();
    SpaltenSchalten();
  });
  for (QCheckBox* c : Check) connect(c, &QCheckBox::clicked, this, [this] { SpaltenSchalten(); });
  // The frame stays open when saving fails, so the choice is not lost and can be saved again.
  connect(Command5, &QPushButton::clicked, this, core::Abgesichert([this] {
            if (BreitenSpeichern()) Frame1->hide();
          }));
  // "Beenden" keeps the view; the title bar's close leaves kranl.ini as it was
  connect(CancelButton, &QPushButton::clicked, this, core::Abgesichert([this] {
            if (BreitenSpeichern()) close();
          }));
  OKButton->setFocus();
}

// Fills the window once at opening. The widths set on Grid1 here must come before Breiter, which
// falls back on them when no view is stored.
void Kranuebersicht::Laden() {
  QString meldung;
  Text6->setText(LetzteKranuebertragung(core::P().sDatenverzeichnis, &meldung));
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, QStringLiteral("Hinweis"));
  Frame2->hide();
  for (QLineEdit* t : {Text1, Text2, Text4, Text5}) t->clear();
  const int jahr = QDate::currentDate().year();
  for (QComboBox* c : {Combo1, Combo3, Combo5}) {
    c->addItems(Jahresliste(jahr));
    // Adding items to an empty combo box selects the first of them, so the current year is set
    // explicitly afterwards.
    c->setEditText(QString::number(jahr));
  }
  const std::pair<QComboBox*, QString> monate[3] = {{Combo2, QStringLiteral("wähle Monat     >>")},
                                                    {Combo4, QStringLiteral("wähle Monat >")},
                                                    {Combo6, QStringLiteral("wähle Monat  >")}};
  for (const auto& [c, aufforderung] : monate) {
    c->addItems(Monatsnamen());
    // Takes back the automatic choice of the first month, so that the prompt stands there and no
    // month looks chosen.
    c->setCurrentIndex(-1);
    c->setEditText(aufforderung);
    // the prompt is longer than the box: its beginning in view, not its end
    if (c->lineEdit()) c->lineEdit()->setCursorPosition(0);
  }
  TabWaehlen(1);

  Leeren(Grid1, kUebersichtSpalten);
  const QStringList koepfe = Uebersichtskoepfe();
  for (int c = 0; c < kUebersichtSpalten; ++c) {
    Grid1->setColAlignment(c, grid::flexAlignLeftCenter);
    // Column 0 starts hidden. Columns 1 to 25, the ones with a check box, get the same start
    // width; later columns keep the width the grid gives them.
    if (c <= 25) Grid1->setColWidth(c, c == 0 ? 0 : 800);
    Grid1->setTextMatrix(0, c, koepfe[c]);
  }
  // TabWaehlen(1) leaves Grid3 alone, so it gets its empty state here.
  Leeren(Grid3, 2);
  BuchungenLaden();
  Breiter();
}

// Replaces the snapshot: raw rows into Grid2, display rows into Grid1, totals into Text4 and
// Text5. Grid3 and the article panels are not touched, so after a reload they show the earlier
// data until a month is chosen again.
void Kranuebersicht::BuchungenLaden() {
  const QStringList koepfe = Uebersichtskoepfe();
  QList<QStringList> liste;  // the booking list
  try {
    const db::Database gaeste =
        db::Database::Open(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("gaeste.mdb")));
    Grid2 = BuchungenLesen(gaeste, &liste);
  } catch (const db::Fehler& e) {
    // the window opens with an empty list; the message names the file
    Grid2.clear();
    // Both lists are emptied together, so that neither rows of an earlier load nor a partly filled
    // list remain beside the message.
    liste.clear();
    ui::MsgBox(QStringLiteral("gaeste.mdb kann nicht gelesen werden: ") + e.meldung(), ui::vbExclamation,
               QStringLiteral("Hinweis"));
  }
  // One row for the header; with no bookings it is the only one.
  Grid1->setRows(1 + static_cast<int>(liste.size()));
  std::vector<QString> zellen;
  // The cells form one flat sequence, row after row with the header first. Every row needs
  // kUebersichtSpalten texts, or the cells after a short one would slip into wrong columns.
  zellen.reserve(static_cast<size_t>(liste.size() + 1) * kUebersichtSpalten);
  for (const QString& k : koepfe) zellen.push_back(k);
  for (const QStringList& z : liste)
    for (const QString& s : z) zellen.push_back(s);
  Grid1->ZellenSetzen(std::move(zellen));
  QString fehler;
  // Both totals share one error text, which is shown once after both boxes are filled.
  Text4->setText(Umsatztext(liste, 35, &fehler));
  Text5->setText(Umsatztext(liste, 36, &fehler));
  if (!fehler.isEmpty()) ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
}

// Shows the list and the buttons of tab 1, 2 or 3; other numbers change nothing. Entering tab 2 or
// 3 empties Grid3, so a month has to be chosen anew there.
void Kranuebersicht::TabWaehlen(int tab) {
  if (tab < 1 || tab > 3) return;
  if (tab != 1) Leeren(Grid3, 2);
  // the lists take turns in one place, and their controls in another
  core::Tauschen(tab == 1 ? static_cast<QWidget*>(Grid1) : tab == 2 ? static_cast<QWidget*>(Grid3) : Frame2,
                 {Grid1, Grid3, Frame2});
  core::Tauschen(tab == 1 ? knoepfeEins_ : tab == 2 ? knoepfeZwei_ : knoepfeLeer_,
                 {knoepfeEins_, knoepfeZwei_, knoepfeLeer_});
}

// Reads the rows below the header as texts, in the order the grid shows them now, including
// columns of width 0. A grid with only its header gives an empty list.
QList<QStringList> Kranuebersicht::Zeilen(const grid::FlexGrid& g) const {
  QList<QStringList> l;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    QStringList z;
    z.reserve(g.Cols());
    for (int c = 0; c < g.Cols(); ++c) z << g.TextMatrix(r, c);
    l << z;
  }
  return l;
}

// Filters the rows held in Grid1, without reading the database, so the list shows the snapshot.
// The panels on the third tab use it too, which also replaces Text1 and Text2.
void Kranuebersicht::MonatslisteFuellen(QComboBox* monat, QComboBox* jahr) {
  // The dashes replace the old totals first; if an exception ends the fill early, no sums of
  // another month remain.
  Text1->setText(QStringLiteral("-"));
  Text2->setText(QStringLiteral("-"));
  Leeren(Grid3, Grid1->Cols());
  for (int c = 0; c < Grid1->Cols(); ++c) {
    Grid3->setColAlignment(c, grid::flexAlignLeftCenter);
    // Hidden columns are copied with their width 0. SpaltenSchalten changes Grid1 alone, so a new
    // column view reaches Grid3 at the next fill.
    Grid3->setColWidth(c, Grid1->ColWidth(c));
    Grid3->setTextMatrix(0, c, Grid1->TextMatrix(0, c));
  }
  const QList<QStringList> m = Monatszeilen(Zeilen(*Grid1), Monatsnummer(monat->currentText()), jahr->currentText());
  Grid3->setRows(1 + static_cast<int>(m.size()));
  for (int r = 0; r < m.size(); ++r)
    for (int c = 0; c < m[r].size(); ++c) Grid3->setTextMatrix(r + 1, c, m[r][c]);
  QString fehler;
  const Monatsumsatz u = MonatsumsatzBerechnen(m, &fehler);
  Text1->setText(u.chf);
  Text2->setText(u.eur);
  if (!fehler.isEmpty()) ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
}

// Sums Grid3 per catalogue article into one panel. It needs the month list filled just before and
// takes no month itself.
void Kranuebersicht::ArtikelAuswerten(grid::FlexGrid* g, int32_t farbe) {
  QStringList namen;
  core::AktionAusfuehren([&] {
    for (const Katalogzeile& z : KatalogLesen(core::P().dbMarina, Katalog::Artikel)) namen << z.werte.value(0);
  });
  // The qualified name is needed: inside the class the plain name finds this member function, not
  // the free function of the same name.
  const QList<Artikelsumme> summen = crane::ArtikelAuswerten(namen, Zeilen(*Grid3));
  g->Clear();
  g->setCols(4);
  g->setRows(1 + static_cast<int>(summen.size()));
  g->setFixedRows(1);
  g->setFixedCols(0);
  const double breite = g->Width();
  // Percentages of the grid's width, 100 together: a width of 500 gives 290, 60, 75 and 75. Each
  // share is rounded by itself, so the sum can differ slightly from the width.
  const int anteile[4] = {58, 12, 15, 15};
  const char* const koepfe[4] = {"Artikel", "Menge", "CHF", "EUR"};
  for (int c = 0; c < 4; ++c) {
    g->setColWidth(c, static_cast<int>(vb::Round(breite * anteile[c] / 100)));
    g->setTextMatrix(0, c, QString::fromUtf8(koepfe[c]));
  }
  for (int r = 0; r < summen.size(); ++r) {
    const Artikelsumme& s = summen[r];
    g->setTextMatrix(r + 1, 0, s.name);
    const double werte[3] = {s.menge, s.chf, s.eur};
    for (int c = 1; c <= 3; ++c) {
      g->setTextMatrix(r + 1, c, Zahltext(werte[c - 1]));
      // Zero and negative values stay uncoloured, so the articles sold in the month stand out.
      if (werte[c - 1] > 0) g->setCellBackColor(r + 1, c, farbe);
    }
  }
}

// Sorts by the clicked column when the click is on the header row and there are at least two data
// rows. Grid2 keeps its order; this does no harm to the transfer, which finds its rows by number
// and not by position.
void Kranuebersicht::KopfSortieren(grid::FlexGrid* g, int zeile, int spalte) {
  if (zeile != 0 || spalte < 0 || g->Rows() < 3) return;
  // Col and ColSel bound the range of sort columns, so both are set to the clicked one.
  g->setCol(spalte);
  g->setColSel(spalte);
  g->Sort(grid::flexSortGenericAscending);
}

void Kranuebersicht::Exportieren(const QString& blatt, office::Exportliste liste) {
  letzteExcelDatei = office::ExcelListeExportieren(blatt, std::move(liste), exportVerzeichnis);
}

// Makes spaltenbreiten_, the widths of Grid1 and the ticks agree with the stored view. The loops
// index the list directly, so a view that is not empty must have kAnsichtsspalten widths.
void Kranuebersicht::Breiter() {
  QString meldung;
  spaltenbreiten_ = SpaltenansichtLesen(core::P().sDatenverzeichnis, &meldung);
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, QStringLiteral("Hinweis"));
  if (spaltenbreiten_.isEmpty())  // no view saved yet: the load's widths, all shown
    for (int c = 0; c < kAnsichtsspalten; ++c) spaltenbreiten_ << Grid1->ColWidth(c);
  for (int c = 0; c < kAnsichtsspalten; ++c) Grid1->setColWidth(c, spaltenbreiten_[c]);
  // A width of 0 means hidden. setChecked does not emit clicked, so this does not run
  // SpaltenSchalten.
  for (int n = 1; n <= 25; ++n) Check[n - 1]->setChecked(spaltenbreiten_[n] > 0);
}

// Column 0 has no box and keeps its width. A width changed in the grid since the last read is
// replaced: a column read as 800 goes to 0 when unticked and back to 800 when ticked.
void Kranuebersicht::SpaltenSchalten() {
  // a ticked column takes the width last read; one hidden then stays 0 wide until saved
  for (int n = 1; n <= 25; ++n) Grid1->setColWidth(n, Check[n - 1]->isChecked() ? spaltenbreiten_.value(n) : 0);
}

bool Kranuebersicht::BreitenSpeichern() {
  QList<int> breiten;
  // The leading false stands for column 0, which has no box, so that an[n] belongs to column n
  // just as breiten[n] does.
  QList<bool> an{false};
  for (int c = 0; c < kAnsichtsspalten; ++c) breiten << Grid1->ColWidth(c);
  for (QCheckBox* c : Check) an << c->isChecked();
  QString fehler;
  if (!SpaltenansichtSchreiben(core::P().sDatenverzeichnis, breiten, an, &fehler)) {
    ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
    return false;
  }
  // Reading back takes over the widths as stored, so a newly ticked column that was 0 wide gets
  // what the file now holds for it.
  Breiter();
  return true;
}

// Transfers the open bookings after a question. Grid2, GridV and Text6 change only after every
// early return is passed, so a refused or failed transfer leaves them as they were, apart from the
// reload the user may ask for.
void Kranuebersicht::Command15_Click() {
  const OffeneKranbuchungen o = OffeneKranbuchungenDerKopie(Grid2);
  if (!o.fehler.isEmpty()) {
    ui::MsgBox(o.fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
    return;
  }
  if (o.nummern.isEmpty()) {
    ui::MsgBox(QStringLiteral("Es gibt keine Kranbuchungen, die noch nicht übertragen sind."), ui::vbInformation,
               QStringLiteral("Hinweis"));
    return;
  }
  if (ui::MsgBox(KranuebertragungsFrage(o), ui::vbYesNo + ui::vbQuestion, QStringLiteral(">> JOURNAL")) != ui::vbYes)
    return;
  const QString verzeichnis = core::P().sDatenverzeichnis;
  const Kranuebertragung e = KranbuchungenUebertragen(verzeichnis, QDate::currentDate(), o);
  // Checked before ok(), because bookings changed since the load get their own dialog with the
  // offer to reload instead of the plain error message.
  if (!e.geaendert.isEmpty()) {
    // the overview stays as it is, unless the user wants the bookings as stored now
    if (core::KonfliktMelden(e.geaendert)) BuchungenLaden();
    return;
  }
  if (!e.ok()) {
    ui::MsgBox(e.fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
    return;
  }
  // The snapshot had open bookings, but the transfer marked none of them.
  if (e.markiert.isEmpty()) {
    ui::MsgBox(QStringLiteral("Es gibt keine Kranbuchungen, die noch nicht übertragen sind."), ui::vbInformation,
               QStringLiteral("Hinweis"));
    return;
  }
  // the copy learns the marks, so a second press takes none of them again
  GridV.clear();
  for (QStringList& z : Grid2) {
    // Rows are matched by the number in column 0, so only the bookings the transfer reports as
    // marked are changed.
    if (!e.markiert.contains(z.value(0).toLongLong())) continue;
    // The mark is set before the row is copied, so GridV holds it too. Grid1 is not refilled here.
    z[38] = QStringLiteral("JA");
    GridV << z;
  }
  Text6->setText(LetzteKranuebertragung(verzeichnis));
  // These notes come after a transfer that has gone through, so they do not undo the marks set
  // above.
  if (!e.datumFehler.isEmpty()) ui::MsgBox(e.datumFehler, ui::vbExclamation, QStringLiteral("Hinweis"));
  if (!e.anschriftHinweis.isEmpty()) ui::MsgBox(e.anschriftHinweis, ui::vbExclamation, QStringLiteral("Hinweis"));
}

}  // namespace crane

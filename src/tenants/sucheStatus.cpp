/*
 * Runs the search window for berths and tenants: a criterion on the left is turned into a Suche,
 * and its hits fill Grid1 and are marked on the plans. The criterion handlers reset the other
 * criteria and the buttons for a selected hit, then call suchen or leeren. suchen empties the grid
 * with zeiger1, enters the rows and lets ErgiUndErgi2 rework them in place. A click on a hit puts
 * its row number and cells into program-wide state, which the data sheet button and the destructor
 * also use. Column widths and the visibility boxes go through one file, read by Breiter2 and
 * written by saver.
 */
#include "tenants/sucheStatus.h"

#include "tenants/model/Briefzeile.h"

#include "core/Aktion.h"
#include "core/Listendruck.h"
#include "core/Listenhilfen.h"
#include "core/frmMain.h"
#include "core/model/Breitendatei.h"
#include "core/model/Programm.h"
#include "plan/Markierung.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"
#include "tenants/HafenDatum2.h"
#include "tenants/Listenhilfen.h"
#include "tenants/Trefferplan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace tenants {

namespace {

// Positions and sizes in this window are given in twips; 15 to the pixel corresponds to 96 dpi.
constexpr int kTwipsProPixel = 15;

void Setzen(QWidget* w, int links, int oben, int breite, int hoehe) {
  // Integer division drops any remainder: a width of 2535 gives 169 pixels, a height of 255 gives
  // 17.
  w->setGeometry(links / kTwipsProPixel, oben / kTwipsProPixel, breite / kTwipsProPixel, hoehe / kTwipsProPixel);
}

// Captions of the visibility boxes of columns 1 to 65.
const char* const kBoxTexte[65] = {
    "Anrede", "Vorname", "Name", "Strasse", "PLZ", "Ort", "Land", "Telefon P", "Telefon G", "Natel", "E-Mail", "Fax",
    "Geb.Datum", "Anrede", "Vorname", "Name", "Strasse", "PLZ", "Ort", "Land", "Telefon P", "Telefon G", "Natel",
    "E-Mail", "Fax", "Geb.Datum", "Anrede", "Vorname", "Name", "Strasse", "PLZ", "Ort", "Land", "Schiffsart", "kW/PS",
    "BootsType", "KZeich", "KZ", "Bootsbreite", "Bootslänge", "Tiefgang", "Gewicht", "Platz Nr.", "Steg", "ZONE",
    "Platzbreite", "Platzlänge", "mögl. Tiefg.", "Netto-Miete", "Vetragsbeginn", "Vetragsende", "Freistellung",
    "STATUS", "Gekündet", "Anrede", "Vorname", "Name", "Strasse", "PLZ", "Ort", "Land", "Telefon", "E-Mail",
    "Geb. Datum", "Kennzeichen"};

// The seven group rows: label, "AUS" and "EIN" buttons, and their columns.
struct Gruppenzeile {
  const char* text;
  // aus and ein are the object names of the two buttons; their captions are set in the
  // constructor.
  const char* aus;
  const char* ein;
  QList<int> spalten;
};
// Both ends are included, so Bereich(1, 13) gives 13 columns.
QList<int> Bereich(int von, int bis) {
  QList<int> l;
  for (int k = von; k <= bis; ++k) l << k;
  return l;
}
// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Column 53 (STATUS) is left out of "Platzdaten" and is reached by "alle Haken"
// alone.
const QList<Gruppenzeile>& Gruppen() {
  static const QList<Gruppenzeile> g{
      {"alle Haken", "Command11", "Command16", Bereich(1, 65)},
      {"Adresse 1", "Command12", "Command18", Bereich(1, 13)},
      {"Adresse 2", "Command13", "Command19", Bereich(14, 26)},
      {"Re-Adresse", "Command14", "Command20", Bereich(27, 33)},
      {"Bootsdaten", "Command15", "Command21", Bereich(34, 42)},
      {"Platzdaten", "Command17", "Command22", Bereich(43, 52) << 54},
      {"Temp.Mieter", "Command26", "Command27", Bereich(55, 65)},
  };
  return g;
}

// The name of the visibility box of result column k.
QString BoxName(int k) { return QStringLiteral("Check%1").arg(k <= 53 ? k + 1 : k + 3); }

// A caption at its place, never cut: wider than the place where its text needs it ("Temporärer
// Mieter (Freistellung)" runs on over the empty space beside it).
QLabel* Beschriftung(QWidget* eltern, const QString& text, int links, int oben, int breite) {
  auto* l = new QLabel(text, eltern);
  Setzen(l, links, oben, breite, 255);
  l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
  return l;
}

QString Heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

// Creates the widgets, connects the handlers and then loads the lists, headings and widths. The
// load steps need the grids and the 65 visibility boxes to exist already.
sucheStatus::sucheStatus() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "sucheStatus", QStringLiteral("Suche Vermietung / Status"));
  auto box = [this](const char* name, const char* text) {
    auto* c = new QCheckBox(QString::fromUtf8(text), this);
    c->setObjectName(QString::fromLatin1(name));
    return c;
  };
  auto zeile = [this](const char* name) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromLatin1(name));
    return t;
  };
  auto liste = [this](const char* name) {
    auto* l = new QListWidget(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  // --- the criteria (left column) ---
  Beschriftung(this, QStringLiteral("Auswahl:"), 120, 120, 900);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Setzen(Combo1, 1080, 120, 2535, 315);
  Check1 = box("Check1", "Zeige Freigestellte Plätze");
  Setzen(Check1, 120, 540, 3500, 255);
  Check55 = box("Check55", "Plätze mit Vertrag");
  Setzen(Check55, 120, 840, 3500, 255);
  Check56 = box("Check56", "Plätze ohne Vertrag");
  Setzen(Check56, 120, 1140, 3500, 255);
  Check69 = box("Check69", "Zeige Verrechnungen");
  Setzen(Check69, 120, 1440, 3500, 255);
  Beschriftung(this, QStringLiteral("Zeige Plätze mit Vertragsende bis"), 120, 1800, 3500);
  Text1 = zeile("Text1");
  Setzen(Text1, 120, 2070, 2175, 315);
  // the two "Kalender" buttons and Command29 are parked right of the window, never seen;
  // the keyboard still reaches them
  Command1 = core::Knopf(this, "Command1", "Kalender");
  Setzen(Command1, 13920, 240, 1215, 315);
  Beschriftung(this, QStringLiteral("Zeige Plätze mit Vertragbeginn vor"), 120, 2460, 3500);
  Text2 = zeile("Text2");
  Setzen(Text2, 120, 2730, 2175, 315);
  Command2 = core::Knopf(this, "Command2", "Kalender");
  Setzen(Command2, 13920, 600, 1215, 315);
  // The year lists start right under their date boxes (2070 + 315 = 2385) and cover the controls
  // below, so they stay hidden until a box is clicked.
  List1 = liste("List1");
  Setzen(List1, 120, 2385, 2175, 1500);
  List2 = liste("List2");
  Setzen(List2, 120, 3045, 2175, 1500);
  Command23 = core::Knopf(this, "Command23", "Ausgewählte Plätze >>");
  Setzen(Command23, 120, 3180, 3495, 315);
  Command6 = core::Knopf(this, "Command6", "Ergebnisliste >>");
  Setzen(Command6, 120, 3540, 3495, 315);
  Command3 = core::Knopf(this, "Command3", "Zeige Treffer in der Datenbank");
  Setzen(Command3, 120, 3900, 3495, 315);
  Command4 = core::Knopf(this, "Command4", "Beenden");
  Setzen(Command4, 120, 4260, 3495, 315);
  // --- the result area ---
  Grid1 = new grid::FlexGrid(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Setzen(Grid1, 3840, 240, 9495, 3255);
  Beschriftung(this, QStringLiteral("Auswahl:"), 3840, 3600, 900);
  Text3 = zeile("Text3");
  Setzen(Text3, 4800, 3570, 4935, 315);
  Command24 = core::Knopf(this, "Command24", "Datenblatt");
  Setzen(Command24, 9840, 3570, 1935, 315);
  Command5 = core::Knopf(this, "Command5", "<< minimieren");
  Command9 = core::Knopf(this, "Command9", "Einstellungen");
  Command7 = core::Knopf(this, "Command7", "Liste an MS-Excel");
  Command29 = core::Knopf(this, "Command29", "Command29");
  Setzen(Command29, 13800, 6840, 1335, 315);
  Command25 = core::Knopf(this, "Command25", "Drucken");
  Command8 = core::Knopf(this, "Command8", "Vorlagen");
  Command28 = core::Knopf(this, "Command28", "Serienbrief");
  // the row under the result list fills its width (3840 to 13335)
  int x = 3840;
  // Six buttons of 1500 at steps of 1599 end at 3840 + 5 * 1599 + 1500 = 13335, the right edge of
  // Grid1.
  for (QPushButton* k : {Command5, Command9, Command7, Command25, Command8, Command28}) {
    Setzen(k, x, 4080, 1500, 315);
    x += 1599;
  }
  // --- the look-up grid of the plans' short codes, never shown ---
  gridxxx = new grid::FlexGrid(this);
  gridxxx->setObjectName(QStringLiteral("gridxxx"));
  gridxxx->hide();
  // --- the settings frame below the normal height ---
  Frame1 = new QGroupBox(QStringLiteral("Sichtbarkeit für Trefferliste"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Setzen(Frame1, 120, 4680, 13215, 3975);
  const struct {
    const char* titel;
    int links, boxLinks, von, bis;
  } bloecke[] = {{"Adresse 1", 240, 240, 1, 13},   {"Adresse 2", 1920, 1920, 14, 26}, {"Re-Adresse", 3840, 3840, 27, 33},
                 {"Bootdaten", 5400, 5400, 34, 42}, {"Platzdaten", 6840, 6960, 43, 52},
                 {"Temporärer Mieter (Freistellung)", 8640, 8640, 55, 65}};
  // Box k goes to index k - 1 of boxen_, which SpaltenBox relies on. BoxName skips the names of
  // the criteria boxes: columns 1 to 53 become Check2 to Check54, columns 54 to 65 become Check57
  // to Check68.
  for (int k = 1; k <= 65; ++k) {
    auto* c = new QCheckBox(QString::fromUtf8(kBoxTexte[k - 1]), Frame1);
    c->setObjectName(BoxName(k));
    boxen_ << c;
  }
  for (const auto& b : bloecke) {
    Beschriftung(Frame1, QString::fromUtf8(b.titel), b.links, 360, b.titel[0] == 'T' ? 2000 : 1500);
    // Boxes of a block stand 240 apart, so the thirteenth one of "Adresse 1" lies at 600 + 12 *
    // 240 = 3480.
    for (int k = b.von; k <= b.bis; ++k) Setzen(boxen_[k - 1], b.boxLinks, 600 + (k - b.von) * 240, 1600, 240);
  }
  // Columns 53 and 54 belong to no block and are placed by hand in the bottom row at 3480.
  Setzen(boxen_[53 - 1], 3840, 3480, 1500, 240);
  Setzen(boxen_[54 - 1], 6960, 3480, 1500, 240);
  for (int g = 0; g < Gruppen().size(); ++g) {
    const Gruppenzeile& z = Gruppen()[g];
    Beschriftung(Frame1, QString::fromUtf8(z.text), 10680, 720 + g * 360, 1200);
    QPushButton* aus = core::Knopf(Frame1, z.aus, "AUS");
    QPushButton* ein = core::Knopf(Frame1, z.ein, "EIN");
    Setzen(aus, 11880, 720 + g * 360, 495, 255);
    Setzen(ein, 12360, 720 + g * 360, 495, 255);
    aus->setStyleSheet(QStringLiteral("background-color: #FFE0C0"));
    ein->setStyleSheet(QStringLiteral("background-color: #C0FFC0"));
    // g is captured by value because the handler runs long after the loop variable is gone.
    connect(aus, &QPushButton::clicked, this, [this, g] { Gruppe(g, false); });
    connect(ein, &QPushButton::clicked, this, [this, g] { Gruppe(g, true); });
  }
  Command10 = core::Knopf(Frame1, "Command10", "Speichern");
  Setzen(Command10, 11040, 3360, 1935, 375);

  // --- handlers ---
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Check55, &QCheckBox::clicked, this, [this] { Check55_Click(); });
  connect(Check56, &QCheckBox::clicked, this, [this] { Check56_Click(); });
  connect(Check69, &QCheckBox::clicked, this, [this] { Check69_Click(); });
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { List1_Click(List1->row(i)); });
  connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { List2_Click(List2->row(i)); });
  connect(Command1, &QPushButton::clicked, this, [this] { Kalender(1); });
  connect(Command2, &QPushButton::clicked, this, [this] { Kalender(2); });
  connect(Grid1, &grid::FlexGrid::Click, this, &sucheStatus::Grid1_Click);
  connect(Command23, &QPushButton::clicked, this, [this] { Command23_Click(); });
  // Widens the window to show the result area again and keeps the height. The selected hit is
  // dropped along with the buttons that act on it.
  connect(Command6, &QPushButton::clicked, this, [this] {
    Command8->hide();
    GewaehlteBriefzeile() = {};
    Command6->hide();
    Command24->hide();
    groesse(13620, hoehe_);
  });
  // At 3825 twips the window is 255 pixels wide and ends just before Grid1, which starts at pixel
  // 256. Command6 is shown as the way back.
  connect(Command5, &QPushButton::clicked, this, [this] {
    Command6->show();
    groesse(3825, 5055);
  });
  // The settings frame ends at 4680 + 3975 = 8655, so a height of 9270 has room for it; groesse
  // shows it if the width is enough too.
  connect(Command9, &QPushButton::clicked, this, [this] { groesse(breite_, 9270); });
  connect(Command10, &QPushButton::clicked, this, [this] { Speichern(); });
  // The window closes even if the widths could not be written; saver has reported that by then.
  connect(Command4, &QPushButton::clicked, this, [this] {
    saver();
    close();
  });
  connect(Command24, &QPushButton::clicked, this, [this] {
    const int r = core::P().lVorlagenZeile;
    // The row number is program-wide and may date from a longer result list, so it is checked
    // against the present rows; row 0 is the heading.
    if (r > 0 && r < Grid1->Rows()) DatenblattZuNummer(Grid1->TextMatrix(r, ergebnis::Nummer));
  });
  connect(Command3, &QPushButton::clicked, this,
          [] { core::P().dienste.aufrufen(core::einstieg::DlgRaumAnz_TrefferZeigen); });
  connect(Command8, &QPushButton::clicked, this, [] { core::P().dienste.aufrufen(core::einstieg::Vorlagen4); });
  connect(Command28, &QPushButton::clicked, this, [] { core::P().dienste.aufrufen(core::einstieg::Vorlagen6); });
  connect(Command25, &QPushButton::clicked, this, [this] { Drucken(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Excel(false); });
  connect(Command29, &QPushButton::clicked, this, [this] { Excel(true); });
  // QLineEdit has no click signal, so eventFilter watches for the mouse press that opens the year
  // lists.
  Text1->installEventFilter(this);
  Text2->installEventFilter(this);

  // --- load ---
  const int bis = std::max(2019, QDate::currentDate().year() + 1);
  for (int j = 2011; j <= bis; ++j) List1->addItem(QString::number(j));
  for (int j = 2006; j <= bis; ++j) List2->addItem(QString::number(j));
  List1->hide();
  List2->hide();
  // Without fixed rows and columns the pairs start at row 0, where ErgiUndErgi2 begins to read
  // them back.
  gridxxx->setFixedRows(0);
  gridxxx->setFixedCols(0);
  gridxxx->setCols(2);
  const auto kuerzel = Bereichskuerzel();
  gridxxx->setRows(static_cast<int>(kuerzel.size()));
  for (int r = 0; r < kuerzel.size(); ++r) {
    gridxxx->setTextMatrix(r, 0, kuerzel[r].first);
    gridxxx->setTextMatrix(r, 1, kuerzel[r].second);
  }
  Command24->hide();
  // The column count has to be set before zeiger1, which writes headings and widths up to the last
  // result column.
  Grid1->setCols(kErgebnisSpalten);
  Grid1->setFixedCols(1);
  groesse(3825, 5055);
  Combo1->addItem(QStringLiteral("Einheimische"));
  Combo1->addItem(QStringLiteral("Auswärtige"));
  // A combo box selects the first item added to it; -1 takes that back so that no category appears
  // chosen.
  Combo1->setCurrentIndex(-1);
  zeiger1();
  Breiter();
  knoepfeFreigeben();
  core::MausradAnmelden(this);
}

sucheStatus::~sucheStatus() {
  // The row number and the copied cells refer to this window's grid, so they are reset when it
  // goes.
  core::P().lVorlagenZeile = 0;
  GewaehlteBriefzeile() = {};
}

// Switches off the buttons whose service is not present. It runs once, in the constructor, so a
// service that appears later counts from the next opening.
void sucheStatus::knoepfeFreigeben() {
  const auto& d = core::P().dienste;
  Command3->setEnabled(d.vorhanden(core::einstieg::DlgRaumAnz_TrefferZeigen));
  Command24->setEnabled(d.vorhanden(core::einstieg::dlgLiegeplatzeigenschaft_aufSchluessel));
  Command8->setEnabled(d.vorhanden(core::einstieg::Vorlagen4));
  Command28->setEnabled(d.vorhanden(core::einstieg::Vorlagen6));
}

void sucheStatus::groesse(int breite, int hoehe) {
  // The size is remembered in twips so that callers can change one dimension and pass the other on
  // unchanged.
  breite_ = breite;
  hoehe_ = hoehe;
  setFixedSize(breite / kTwipsProPixel, hoehe / kTwipsProPixel);
  // The settings frame lies below the hits: it shows when the window has room for all of it
  // ("Einstellungen"), never a strip of its top below the hits.
  Frame1->setVisible(rect().contains(Frame1->geometry()));
}

QString sucheStatus::breitenDatei() const {
  return QDir(core::P().sDatenverzeichnis).filePath(QStringLiteral("wmelvo1.ini"));
}

bool sucheStatus::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    // Raising is needed because the list overlaps controls created after it.
    if (o == Text1) List1->show(), List1->raise();
    if (o == Text2) List2->show(), List2->raise();
  }
  // The event is passed on, so the click still places the cursor in the date box.
  return QDialog::eventFilter(o, e);
}

void sucheStatus::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

// --- the result grid ---------------------------------------------------------------------------

void sucheStatus::zeiger1() {
  // From here until rows are entered, Trefferzeilen reports no hits, although the grid keeps one
  // empty row.
  gefuellt_ = false;
  Grid1->Clear();
  Grid1->setRows(2);
  Grid1->setFixedRows(1);
  for (int c = 0; c < kSichtbareSpalten; ++c) Grid1->setTextMatrix(0, c, ErgebnisSpalte(c).kopf.toString());
  // The columns beyond the visible ones get width 0 but still carry cells, which Grid1_Click
  // copies with the others.
  for (int c = kSichtbareSpalten; c < kErgebnisSpalten; ++c) Grid1->setColWidth(c, 0);
}

// Refreshes sSpaltenBreite from the file without touching the grid or the boxes. The flag limits
// the message to one per window, because opening and saving both read the file more than once.
void sucheStatus::Breiter2() {
  QString meldung;
  core::BreitenLesen(breitenDatei(), kSichtbareSpalten, &sSpaltenBreite, &meldung,
                     core::BreitenFolge(QStringLiteral("„Beenden“")));
  if (!meldung.isEmpty() && !breitenGemeldet_) {
    breitenGemeldet_ = true;
    ui::MsgBox(meldung, ui::vbExclamation);
  }
}

void sucheStatus::Breiter() {
  Grid1->setColWidth(ergebnis::Bereich, 0);
  Breiter2();
  core::BreitenAnwenden(*Grid1, sSpaltenBreite);
  // Column 0 is hidden again after the stored widths are applied, since those include column 0 as
  // well.
  Grid1->setColWidth(0, 0);
  // value(k) gives an empty string where the list is too short, so a missing entry cannot read
  // past its end.
  for (int k = 1; k < kSichtbareSpalten; ++k) SpaltenBox(k)->setChecked(core::BoxAngehakt(sSpaltenBreite.value(k)));
}

// Writes the widths the grid has at this moment, including those the user dragged. Speichern stops
// on a false result.
bool sucheStatus::saver() {
  QList<int> breiten;
  for (int c = 0; c < kSichtbareSpalten; ++c) breiten << Grid1->ColWidth(c);
  QString fehler;
  if (core::BreitenSchreiben(breitenDatei(), breiten, &fehler)) return true;
  ui::MsgBox(QStringLiteral("Die Spaltenbreiten konnten nicht gespeichert werden.\n") + fehler, ui::vbOKOnly);
  return false;
}

// Turns the ticks into column widths in two passes. The first saver and Breiter2 bring the widths
// now in the grid into sSpaltenBreite; then SpeichernBreite combines each of them with its box,
// and the second saver stores the result. Breiter must not replace Breiter2 in the first pass,
// because it would reset the boxes from the file and lose the user's ticks.
void sucheStatus::Speichern() {
  if (!saver()) return;
  Breiter2();
  // Back at height 5055 the settings frame no longer fits and groesse hides it.
  groesse(breite_, 5055);
  for (int k = 1; k < kSichtbareSpalten; ++k)
    Grid1->setColWidth(k, core::SpeichernBreite(SpaltenBox(k)->isChecked(), sSpaltenBreite.value(k)));
  if (!saver()) return;
  // This empties the result list, so the hits are gone after saving until the next search.
  zeiger1();
  Breiter();
}

void sucheStatus::Gruppe(int gruppe, bool ein) {
  // Changes the ticks alone; the grid follows when Speichern runs.
  for (int k : Gruppen()[gruppe].spalten) SpaltenBox(k)->setChecked(ein);
}

// Takes the rows out of the grid, passes them through Ergi and Ergi2 and writes them back, so the
// rows must be in the grid beforehand.
void sucheStatus::ErgiUndErgi2() {
  if (Grid1->Rows() <= 1) return;
  std::vector<Zeile> zeilen = ZeilenLesen(*Grid1);
  for (Zeile& z : zeilen)
    while (z.size() < kErgebnisSpalten) z << QString();
  QString fehler;
  // Ergi has to stand first in the condition: with the flag in front, it would no longer run after
  // the first reported failure. Ergi2 runs whether or not Ergi succeeded.
  if (!tenants::Ergi(zeilen, core::P().sDatenverzeichnis, &fehler) && !bkpGemeldet_) {
    bkpGemeldet_ = true;  // once per opening of the window
    ui::MsgBox(fehler, ui::vbOKOnly);
  }
  QList<QPair<QString, QString>> kuerzel;
  for (int r = 0; r < gridxxx->Rows(); ++r) kuerzel.append({gridxxx->TextMatrix(r, 0), gridxxx->TextMatrix(r, 1)});
  tenants::Ergi2(zeilen, kuerzel);
  ZeilenEintragen(*Grid1, zeilen);
}


// --- the searches ------------------------------------------------------------------------------

void sucheStatus::knoepfeZuruecksetzen() {
  // Takes back what a click on a hit did: Grid1_Click hides Command3 and shows Command8 and
  // Command24.
  Command8->hide();
  GewaehlteBriefzeile() = {};
  Command3->show();
  Command24->hide();
}

void sucheStatus::kriterienLeeren() {
  // Resets the category and both dates but no check box. No search starts, since activated is
  // emitted for a choice by the user and not for setCurrentIndex.
  Combo1->setCurrentIndex(-1);
  Text1->clear();
  Text2->clear();
}

void sucheStatus::suchen(const Suche& s) {
  core::AktionAusfuehren([&] {
    core::StatusText(QStringLiteral(" ..... Bitte Warten ......"));
    // The search runs before zeiger1 empties the grid, so an exception thrown here leaves the
    // earlier rows in place.
    Treffer t = Suchen(s);
    TrefferMarkieren(t.nummern);
    core::StatusText(QStringLiteral(" Fertig "));
    zeiger1();
    ZeilenEintragen(*Grid1, t.zeilen);
    // Must come after zeiger1, which sets the flag to false.
    gefuellt_ = true;
    for (int c = 0; c < Grid1->Cols(); ++c) Grid1->setColAlignment(c, grid::flexAlignLeftCenter);
    ErgiUndErgi2();
  });
}

void sucheStatus::leeren() {
  core::AktionAusfuehren([&] {
    // Removes the marks on the plans; the rows stay in the grid and are reworked once more.
    plan::MarkierungAufheben();
    core::StatusText(QStringLiteral(" Fertig "));
    ErgiUndErgi2();
  });
}

void sucheStatus::datSuche() {
  const QDate d = DatumLesen(Text1->text());
  // The date is checked before anything changes, so a wrong entry leaves the last result and its
  // buttons as they were.
  if (!d.isValid()) {
    ui::MsgBox(DatumFehlertext(), ui::vbOKOnly);
    return;
  }
  knoepfeZuruecksetzen();
  suchen({Kriterium::Vertragsende, d, {}});
}

void sucheStatus::datSuche2() {
  const QDate d = DatumLesen(Text2->text());
  if (!d.isValid()) {
    ui::MsgBox(DatumFehlertext(), ui::vbOKOnly);
    return;
  }
  knoepfeZuruecksetzen();
  suchen({Kriterium::Vertragsbeginn, d, {}});
}

// The boxes for exempted berths, berths with a contract and berths without one exclude each other;
// each handler unticks the other two. Unticking the box itself leads to leeren instead of a
// search.
void sucheStatus::Check1_Click() {
  Check55->setChecked(false);
  Check56->setChecked(false);
  knoepfeZuruecksetzen();
  kriterienLeeren();
  if (Check1->isChecked()) suchen({Kriterium::Freigestellt, {}, {}});
  else leeren();
}

void sucheStatus::Check55_Click() {
  Command8->hide();
  GewaehlteBriefzeile() = {};
  Check1->setChecked(false);
  Check56->setChecked(false);
  Command3->show();
  Command24->hide();
  kriterienLeeren();
  if (Check55->isChecked()) suchen({Kriterium::MitVertrag, {}, {}});
  else leeren();
}

void sucheStatus::Check56_Click() {
  Command8->hide();
  GewaehlteBriefzeile() = {};
  Check1->setChecked(false);
  Check55->setChecked(false);
  Command3->show();
  Command24->hide();
  kriterienLeeren();
  if (Check56->isChecked()) suchen({Kriterium::OhneVertrag, {}, {}});
  else leeren();
}

void sucheStatus::Check69_Click() {
  knoepfeZuruecksetzen();
  kriterienLeeren();
  if (Check69->isChecked()) suchen({Kriterium::Verrechnen, {}, {}});
  else leeren();
}

void sucheStatus::Combo1_Click() {
  const QString kategorie = Combo1->currentText();
  Command3->show();
  // The date boxes are cleared here and not through kriterienLeeren, which would also reset the
  // category just chosen.
  Text1->clear();
  Text2->clear();
  Check1->setChecked(false);
  Command24->hide();
  Command8->hide();
  GewaehlteBriefzeile() = {};
  if (kategorie.isEmpty()) return;
  suchen({Kriterium::Kategorie, {}, kategorie});
}

// Lists the berths selected on the plans instead of running a criterion, so the marks on the plans
// are not set anew.
void sucheStatus::Command23_Click() {
  Command8->hide();
  GewaehlteBriefzeile() = {};
  Command6->hide();
  Command24->hide();
  groesse(13620, hoehe_);
  Text1->clear();
  Text2->clear();
  Check1->setChecked(false);
  // The grid is emptied before the rows are read, so a failure below leaves it empty.
  zeiger1();
  core::AktionAusfuehren([&] {
    core::StatusText(QStringLiteral(" ..... Bitte Warten ......"));
    const std::vector<Zeile> zeilen = ZeilenFuerNummern(AusgewaehlteNummernAufPlaenen());
    core::StatusText(QStringLiteral(" Fertig "));
    ZeilenEintragen(*Grid1, zeilen);
    gefuellt_ = true;
    for (int c = 0; c < Grid1->Cols(); ++c) Grid1->setColAlignment(c, grid::flexAlignLeftCenter);
    ErgiUndErgi2();
  });
}

QList<QStringList> sucheStatus::Trefferzeilen() const {
  // Without this test the empty row left by zeiger1 would be returned as a hit.
  if (!gefuellt_) return {};
  QList<QStringList> zeilen;
  for (QStringList& z : ZeilenLesen(*Grid1)) zeilen << std::move(z);
  return zeilen;
}

void sucheStatus::List1_Click(int jahrIndex) {
  if (jahrIndex < 0 || jahrIndex >= List1->count()) return;
  Text2->clear();
  // The year becomes a cut-off on 31 March: "2024" gives 31.03.2024. The text has to be set before
  // datSuche, which reads it from Text1.
  Text1->setText(QStringLiteral("31.03.") + List1->item(jahrIndex)->text());
  List1->hide();
  datSuche();
}

void sucheStatus::List2_Click(int jahrIndex) {
  if (jahrIndex < 0 || jahrIndex >= List2->count()) return;
  Text1->clear();
  Text2->setText(QStringLiteral("31.03.") + List2->item(jahrIndex)->text());
  List2->hide();
  datSuche2();
}

void sucheStatus::Kalender(int ziel) {
  Combo1->setCurrentIndex(-1);
  if (Check1->isChecked()) {
    // The box is unticked first because Check1_Click reads its state: unticked, it calls leeren
    // and no search starts. It also clears both date boxes, so the picker then opens without a
    // preset date.
    Check1->setChecked(false);
    Check1_Click();  // unticking the box runs its handler here
  }
  (ziel == 1 ? Text2 : Text1)->clear();
  // The target is stored before the picker opens; 1 stands for Text1 and 2 for Text2, as in
  // DatumUebernehmen.
  core::P().lDatumZiel = ziel;
  const QString vorgabe = (ziel == 1 ? Text1 : Text2)->text();
  HafenDatum2::Oeffnen(vorgabe, QStringLiteral("Datum für VertragsEnde "));
}

// Setting the text starts no search, so it is called here. Targets other than 1 and 2 are ignored.
void sucheStatus::DatumUebernehmen(int ziel, const QString& text) {
  if (ziel == 1) {
    Text1->setText(text);
    datSuche();
  } else if (ziel == 2) {
    Text2->setText(text);
    datSuche2();
  }
}

void sucheStatus::Grid1_Click(int zeile, int spalte) {
  Command3->hide();
  if (zeile > 0) {
    core::P().lVorlagenZeile = zeile;
    Briefzeile& gewaehlt = GewaehlteBriefzeile();
    gewaehlt.zellen.clear();
    // All columns are copied, hidden ones too, so an index in zellen equals the grid column.
    for (int c = 0; c < Grid1->Cols(); ++c) gewaehlt.zellen << Grid1->TextMatrix(zeile, c);
    Text3->setText(Grid1->TextMatrix(zeile, 1) + u' ' + Grid1->TextMatrix(zeile, 2) + u' ' +
                   Grid1->TextMatrix(zeile, 3));
    Command24->show();
    Command8->show();
    const QString key = Grid1->TextMatrix(zeile, ergebnis::Nummer).trimmed();
    double nummer = 0;
    // The berth is looked up on the plans if its number cell is filled and can be read as a
    // number; otherwise the plans are left alone.
    if (!key.isEmpty() && vb::ParseBetrag(key, &nummer)) NummerAufPlaenen(nummer);
  } else if (zeile == 0) {
    core::KopfSortieren(Grid1, spalte);
  }
}

void sucheStatus::Drucken() {
  core::ListeDrucken(*Grid1, {QStringLiteral("Valmsee, am ") + Heute()});
}

// Command7 passes false for the visible columns, Command29 passes true for all of them.
void sucheStatus::Excel(bool alle) {
  office::ExcelListeExportieren(QStringLiteral("Mieter aus Abfrage"),
                                office::Liste(*Grid1, alle ? office::Spaltenwahl::Alle : office::Spaltenwahl::Sichtbare));
}

}  // namespace tenants

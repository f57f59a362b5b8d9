/*
 * Builds the berth search window, wires its widgets to their handlers and brings it into its
 * opening state. The constructor creates the widgets first and connects them later, so that
 * setting them up runs no handler, and loads the values last. From then on boxes are filled and
 * emptied behind signal blockers, so a reset starts no search, while Waehlen and Tippen let the
 * signals through to act like a user. The four search frames share one place; RahmenZeigen
 * switches between them and sSuchart holds the kind of search that goes with them. What Laden
 * switches on in the program-wide state, Entladen_ takes back.
 */
#include "berth/DlgRaumAnz.h"

#include "core/DlgRVPrint.h"
#include "core/Fensterhilfen.h"
#include "core/Listenhilfen.h"
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/frmMain.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "plan/Markierung.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <cmath>

namespace berth {

namespace {

// Sizes and positions are in twips and go through core::Pixel before they reach a widget. At the
// 15 twips a pixel that BreiteTwips counts with, 3240 is 216 pixels and 7350 is 490.
constexpr int kSchmal = 3240;
constexpr int kBreit = 7350;
constexpr int kHoehe = 4950;
constexpr int kHoeheLaden = 5220;
constexpr int kMinInnen = 3000;
constexpr int kFortschrittLinks = 1680, kFortschrittBreite = 5535;  // the progress bar
constexpr int kRand = 120;  // between the controls and the window's edge
constexpr QStringView kMasswert = u"00,00";  // the widest measure a measure box takes



QString Titel() { return QStringLiteral("Liegeplätze anzeigen                           > Abfragefunktionen:"); }

// Empties a box as a reset: its own handlers do not run.
void Leeren(QComboBox* b, bool eintraege = false) {
  // The blocker lasts until the function returns, so it covers both the clearing and the text
  // change. Without eintraege the entries stay and just the text goes.
  QSignalBlocker sperre(b);
  if (eintraege) b->clear();
  b->setEditText(QString());
}

}  // namespace

// --- construction -------------------------------------------------------------------------------

DlgRaumAnz::DlgRaumAnz() : QWidget(core::Hauptfenster(), Qt::Window) {
  setObjectName(QStringLiteral("DlgRaumAnz"));
  setWindowTitle(Titel());
  // The menu bar is an ordinary child without a layout, so resizeEvent has to stretch it to the
  // window's width.
  menu = new QMenuBar(this);
  QMenu* optionen = menu->addMenu(QStringLiteral("Optionen"));
  optionen->setObjectName(QStringLiteral("optionen"));
  serienbiref3 = optionen->addAction(QStringLiteral("Serienbrief Erstellen"));
  listdruck = optionen->addAction(QStringLiteral("Liste Drucken"));
  platzdruck = optionen->addAction(QStringLiteral("Platzdaten Drucken"));
  optionen->addSeparator();
  voreinst = optionen->addAction(QStringLiteral("Voreinstellungen"));
  // Asked once, at construction: the service must be registered before the window is built, or the
  // entry stays grey for the window's lifetime.
  serienbiref3->setEnabled(core::P().dienste.vorhanden(core::einstieg::serienbrief));
  // The menu bar takes up room inside the window, so setze moves each direct child down by its
  // height. The frames' contents are placed relative to their frame and must not get this shift a
  // second time.
  const int oben = menu->sizeHint().height();
  auto setze = [oben](QWidget* w, int l, int t, int b, int h) { w->setGeometry(core::Pixel(l), core::Pixel(t) + oben, core::Pixel(b), core::Pixel(h)); };

  Grid1 = new grid::FlexGrid(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  setze(Grid1, 120, 120, 2895, 3015);
  Grid1->setFixedCols(0);
  Check1 = new QCheckBox(QStringLiteral("alle Pläne"), this);
  setze(Check1, 120, 3240, 1335, 255);
  Check2 = new QCheckBox(QStringLiteral("nur Markierte"), this);
  setze(Check2, 120, 3600, 1335, 255);
  Command1 = core::Knopf(this, "Command1", "SUCHE >>");
  setze(Command1, 1800, 3240, 1215, 320);
  OKButton = core::Knopf(this, "OKButton", "Schließen");
  setze(OKButton, 1800, 3600, 1215, 320);
  Label19 = new QLabel(this);
  // At 7440 twips the label lies below the 4950 twips of the opening height; it comes into view
  // when the window is made tall enough.
  setze(Label19, 480, 7440, 2000, 255);
  ProgressBar1 = new QProgressBar(this);
  setze(ProgressBar1, kFortschrittLinks, 4320, kFortschrittBreite, 255);
  ProgressBar1->setRange(0, 100);

  TabStrip1 = new QTabBar(this);
  // The order of the tabs fixes the indexes 0 to 3 that TabStrip1_Click and ModusSchalten work
  // with. Adding the first tab already emits currentChanged, which is harmless here because
  // nothing is connected yet.
  for (const char* t : {"Allgemein", "Detailsuche", "Bootsdaten", "Mieter"}) TabStrip1->addTab(QString::fromUtf8(t));
  setze(TabStrip1, 3240, 0, 3975, 360);
  // All four frames get the same rectangle, so just one may be visible at a time.
  auto rahmen = [&](const char* name, const char* titel) {
    auto* g = core::Element<QGroupBox>(this, name, QString::fromUtf8(titel));
    setze(g, 3360, 360, 3735, 3015);
    return g;
  };
  allgemein = rahmen("allgemein", "Algemeine Suche");
  Platzdaten = rahmen("Platzdaten", "Platzdaten");
  Bootsdaten = rahmen("Bootsdaten", "Bootsdaten");
  Pachter = rahmen("Pachter", "Mieterinformation");
  Command3 = core::Knopf(this, "Command3", "Hilfe");
  setze(Command3, 3240, 3600, 1215, 320);
  Command4 = core::Knopf(this, "Command4", "Zeige auf Plan");
  setze(Command4, 4560, 3600, 1215, 320);
  Command2 = core::Knopf(this, "Command2", "<< Ausblenden");
  setze(Command2, 5880, 3600, 1335, 320);

  // frame contents (positions relative to the frame)
  auto box = [](QWidget* eltern, const char* name, int l, int t, int b) {
    auto* c = core::Element<QComboBox>(eltern, name);
    // Editable, so that search text can be typed; NoInsert keeps Enter from adding the typed text
    // to the entries.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(core::Pixel(l), core::Pixel(t), core::Pixel(b), core::Pixel(315));
    return c;
  };
  auto beschriftung = [](QWidget* eltern, const char* text, int l, int t) {
    auto* la = new QLabel(QString::fromUtf8(text), eltern);
    la->setGeometry(core::Pixel(l), core::Pixel(t), core::Pixel(1300), core::Pixel(255));
    return la;
  };
  auto haken = [](QWidget* eltern, const char* name, const char* text, int l, int t) {
    auto* c = core::Element<QCheckBox>(eltern, name, QString::fromUtf8(text));
    c->setGeometry(core::Pixel(l), core::Pixel(t), core::Pixel(1700), core::Pixel(255));
    return c;
  };
  auto zeile = [](QWidget* eltern, const char* name, int l, int t) {
    auto* e = core::Element<QLineEdit>(eltern, name);
    e->setGeometry(core::Pixel(l), core::Pixel(t), core::Pixel(1000), core::Pixel(285));
    return e;
  };
  beschriftung(allgemein, "Hafen:", 120, 300);
  Combo10 = box(allgemein, "Combo10", 1440, 270, 2100);
  beschriftung(allgemein, "Liegeplatz Nr.:", 120, 780);
  Combo1 = box(allgemein, "Combo1", 1440, 750, 2100);
  beschriftung(allgemein, "Kennzeichen:", 120, 1260);
  Combo14 = box(allgemein, "Combo14", 1440, 1230, 2100);
  beschriftung(allgemein, "eff. Breite:", 120, 1740);
  Combo16 = box(allgemein, "Combo16", 1440, 1710, 2100);
  beschriftung(allgemein, "Platztype:", 120, 2220);
  Combo17 = box(allgemein, "Combo17", 1440, 2190, 2100);
  // At 4000 twips inside a frame 3015 high, both boxes are clipped out of sight. They still work
  // for the program: setting the text of Text1 runs Text1_Change.
  Text1 = zeile(allgemein, "Text1", 1440, 4000);
  Text2 = zeile(allgemein, "Text2", 120, 4000);
  Text2->setText(QStringLiteral("V-"));

  Check3 = haken(Platzdaten, "Check3", "Liegeplatz Belegt", 120, 240);
  Check9 = haken(Platzdaten, "Check9", "Liegeplatz Frei", 1900, 240);
  // Holds the addresses of the member pointers, because the members have no widgets yet when the
  // table is built; the loop below creates the widgets and stores them through these addresses.
  struct MassZeile {
    QPushButton** c;
    QComboBox** op;
    QComboBox** wert;
    const char *cn, *opn, *wn, *text;
  };
  const MassZeile masse[] = {{&Command6, &Combo11, &Combo3, "Command6", "Combo11", "Combo3", "PlatzBreite"},
                             {&Command7, &Combo12, &Combo4, "Command7", "Combo12", "Combo4", "PlatzLänge"},
                             {&Command8, &Combo13, &Combo5, "Command8", "Combo13", "Combo5", "mögl. Tiefgang"}};
  int t = 600;
  for (const MassZeile& m : masse) {
    *m.c = core::Knopf(Platzdaten, m.cn, "C");
    (*m.c)->setGeometry(core::Pixel(120), core::Pixel(t), core::Pixel(300), core::Pixel(315));
    // the operator lists give the labels at the frame's edge room for "mögl. Tiefgang"
    *m.op = box(Platzdaten, m.opn, 480, t, 1200);
    *m.wert = box(Platzdaten, m.wn, 1740, t, 800);
    // Keeps the row for MassZeilenLegen, which replaces these first positions once the font's
    // needs are known.
    massZeilen_.push_back({*m.op, *m.wert, beschriftung(Platzdaten, m.text, 2600, t + 30)});
    // The rows land at 600, 990 and 1380 twips; with a height of 315 the last ends at 1695, above
    // the check boxes at 1800.
    t += 390;
  }
  Check7 = haken(Platzdaten, "Check7", "Miete BEZAHLT", 120, 1800);
  Check8 = haken(Platzdaten, "Check8", "nicht BEZAHLT", 1900, 1800);
  Check5 = haken(Platzdaten, "Check5", "Stromanschluß", 120, 2160);
  Combo2 = box(Platzdaten, "Combo2", 1900, 2130, 1600);
  // The one box made by the helper that takes no typing: its value can come from its entries
  // alone.
  Combo2->setEditable(false);
  Check4 = haken(Platzdaten, "Check4", "Winterliegeplatz", 120, 2520);
  Check10 = haken(Platzdaten, "Check10", "Wireless (W-LAN)", 1900, 2520);
  // Placed below the frame's lower edge like Text1, so it is out of the user's reach, but setting
  // it by program still runs KriterienKlick.
  Check6 = haken(Platzdaten, "Check6", "Wasseranschluß", 120, 4000);

  beschriftung(Bootsdaten, "Schiffsart:", 120, 300);
  Combo6 = box(Bootsdaten, "Combo6", 1440, 270, 2100);
  beschriftung(Bootsdaten, "Type:", 120, 700);
  Combo7 = box(Bootsdaten, "Combo7", 1440, 670, 2100);
  beschriftung(Bootsdaten, "Name:", 120, 1100);
  Combo8 = box(Bootsdaten, "Combo8", 1440, 1070, 2100);
  beschriftung(Bootsdaten, "Treffer:", 120, 1500);
  List2 = new QListWidget(Bootsdaten);
  List2->setObjectName(QStringLiteral("List2"));
  List2->setGeometry(core::Pixel(1440), core::Pixel(1470), core::Pixel(2100), core::Pixel(900));
  beschriftung(Bootsdaten, "Kennzeichen:", 120, 2500);
  Combo15 = box(Bootsdaten, "Combo15", 1440, 2470, 2100);
  Text3 = zeile(Bootsdaten, "Text3", 120, 4000);
  Text3->setText(QStringLiteral("V-"));
  Text4 = zeile(Bootsdaten, "Text4", 1440, 4000);

  beschriftung(Pachter, "Name:", 120, 300);
  Combo9 = box(Pachter, "Combo9", 1440, 270, 2100);
  beschriftung(Pachter, "Treffer:", 120, 700);
  List1 = new QListWidget(Pachter);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setGeometry(core::Pixel(1440), core::Pixel(670), core::Pixel(2100), core::Pixel(2100));

  // on creation: current cell row 1, column 0, selection to column 2, row 1 on top
  Grid1->setRow(1);
  Grid1->setCol(0);
  Grid1->setColSel(2);
  // The order matters: the layout sets breitPx_ and the progress bar's allowance before a resize
  // or a button needs them, and Laden runs last, when the list it refreshes is complete.
  MassZeilenLegen();
  Verbinden();
  Laden();
}

// Covers a window destroyed without being closed. After a normal close the call finds the flag
// already cleared and does nothing.
DlgRaumAnz::~DlgRaumAnz() { Entladen_(); }

DlgRaumAnz* DlgRaumAnz::Zeigen() {
  DlgRaumAnz* w = Vorholen();
  return w;
}

// A box connected to both editTextChanged and activated can run its search twice for one pick,
// first for the new text and then for the pick itself. Combo6, Combo7, Combo16 and Combo17 react
// to a pick alone; Combo8 and Combo9 react to any change of their text.
void DlgRaumAnz::Verbinden() {
  connect(OKButton, &QPushButton::clicked, this, [this] {
    close();
    core::HauptfensterFokus();
  });
  connect(Command1, &QPushButton::clicked, this, &DlgRaumAnz::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &DlgRaumAnz::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &DlgRaumAnz::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &DlgRaumAnz::Command4_Click);
  connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
  // toggled fires for changes made by the program as well as for clicks, which is how
  // TrefferZeigen gets the list refreshed.
  connect(Check1, &QCheckBox::toggled, this, [this] {
    setWindowTitle(QStringLiteral("Alle Häfen anzeigen"));
    DatenAktualisieren();
  });
  connect(Check2, &QCheckBox::toggled, this, [this] {
    setWindowTitle(QStringLiteral("markierte Plätze"));
    DatenAktualisieren();
  });
  connect(Grid1, &grid::FlexGrid::Click, this, &DlgRaumAnz::Grid1_Click);
  connect(Grid1, &grid::FlexGrid::MouseDown, this,
          [this](int button, int, int row, int) { Grid1_MouseDown(button, row); });
  connect(Grid1, &grid::FlexGrid::Scroll, this, &DlgRaumAnz::Grid1_Scroll);
  connect(listdruck, &QAction::triggered, this, &DlgRaumAnz::listdruck_Click);
  connect(platzdruck, &QAction::triggered, this, &DlgRaumAnz::platzdruck_Click);
  connect(serienbiref3, &QAction::triggered, this, &DlgRaumAnz::serienbiref3_Click);
  connect(voreinst, &QAction::triggered, this, [] { core::P().dienste.aufrufen(core::einstieg::DlgEigenschaften); });

  // "Algemeine Suche"
  connect(Combo1, &QComboBox::editTextChanged, this, [this] { Combo1_Change(); });
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  // The flag tells the search whether the text merely changed (false) or an entry was picked
  // (true).
  connect(Combo10, &QComboBox::editTextChanged, this, [this] { Combo10_Suche(false); });
  connect(Combo10, &QComboBox::activated, this, [this] { Combo10_Suche(true); });
  connect(Combo14, &QComboBox::editTextChanged, this, [this] { Combo14_Suche(); });
  connect(Combo14, &QComboBox::activated, this, [this] { Combo14_Suche(); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(Combo16, &QComboBox::activated, this, [this] { Combo16_Click(); });
  connect(Combo17, &QComboBox::activated, this, [this] { Combo17_Click(); });
  // "Bootsdaten", "Mieterinformation"
  connect(Combo15, &QComboBox::editTextChanged, this, [this] { Kennzeichen2_Suche(Combo15->currentText()); });
  connect(Combo15, &QComboBox::activated, this, [this] { Kennzeichen2_Suche(Combo15->currentText()); });
  connect(Text4, &QLineEdit::textChanged, this, [this] { Kennzeichen2_Suche(Text4->text()); });
  connect(Combo6, &QComboBox::activated, this, [this] { Combo6_Click(); });
  connect(Combo7, &QComboBox::activated, this, [this] { Combo7_Click(); });
  connect(Combo8, &QComboBox::editTextChanged, this, [this] { Combo8_Change(); });
  connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
  connect(Combo9, &QComboBox::editTextChanged, this, [this] { Combo9_Change(); });
  connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
  // "Platzdaten"
  for (QCheckBox* c : {Check3, Check9, Check7, Check8, Check5, Check4, Check6, Check10})
    connect(c, &QCheckBox::toggled, this, [this, c] { KriterienKlick(c); });
  // PlatzMassFilter is handed the operator box, which tells it which of the three measures
  // changed. The operator boxes themselves are not connected, so choosing another operator does
  // not filter until the value changes or is picked again.
  const std::pair<QComboBox*, QComboBox*> werte[] = {{Combo3, Combo11}, {Combo4, Combo12}, {Combo5, Combo13}};
  for (auto [wert, op] : werte) {
    connect(wert, &QComboBox::editTextChanged, this, [this, op] { PlatzMassFilter(op); });
    connect(wert, &QComboBox::activated, this, [this, op] { PlatzMassFilter(op); });
  }
  connect(Command6, &QPushButton::clicked, this, &DlgRaumAnz::Command6_Click);
  connect(Command7, &QPushButton::clicked, this, &DlgRaumAnz::Command7_Click);
  connect(Command8, &QPushButton::clicked, this, &DlgRaumAnz::Command8_Click);
}

// --- load, size, unload -------------------------------------------------------------------------

int DlgRaumAnz::BreiteTwips() const { return width() * 15; }
// Uses a fixed 15 twips a pixel, as BreiteTwips does: 330 pixels give 4950.
int DlgRaumAnz::HoeheTwips() const { return height() * 15; }
void DlgRaumAnz::Breite(int twips) { resize(core::Pixel(twips), height()); }

void DlgRaumAnz::MassZeilenLegen() {
  // each measure row as it was laid out, where the font lets it: the operator list as wide as
  // its longest operator, the value box as its widest measure ("20,50"), the label after them;
  // the frames, the tab strip, the buttons below them and the wide window grow by what the row
  // needs beyond the frame
  int rechts = 0;
  // Each row is laid from left to right, because every box starts where the one before it really
  // ended after its minimum width was applied.
  for (const MassZeile& z : massZeilen_) {
    core::Wertbreite(z.op, Operatoren());
    core::Wertbreite(z.wert, kMasswert);
    // a box's geometry is held to its minimum width: no narrower than laid out, or than its values need
    z.op->setGeometry(z.op->x(), z.op->y(), core::Pixel(1200), z.op->height());
    // right() is the last pixel inside the box, hence the + 1. At 15 twips a pixel an operator
    // list at 32 with width 80 ends at 111, so the value box starts at 111 + 1 + 4 = 116, the 1740
    // twips it was created with.
    z.wert->setGeometry(z.op->geometry().right() + 1 + core::Pixel(60), z.wert->y(), core::Pixel(800), z.wert->height());
    const int textB = std::max(z.beschriftung->sizeHint().width(), core::Pixel(1000));
    z.beschriftung->setGeometry(z.wert->geometry().right() + 1 + core::Pixel(60), z.beschriftung->y(), textB,
                                z.beschriftung->height());
    rechts = std::max(rechts, z.beschriftung->geometry().right() + 1 + core::Pixel(kRand));
  }
  // Counts what the widest row needs beyond the frame: a row ending at 260 pixels, margin
  // included, in a frame of 249 gives 11; a row that fits gives 0.
  const int mehr = std::max(0, rechts - Platzdaten->width());
  // Set before the early return, so the wide width is valid even when nothing grows. The method is
  // meant to run once: on a second run the frames would already be wide, mehr would come out as 0
  // and the added width would be lost.
  breitPx_ = core::Pixel(kBreit) + mehr;
  if (mehr == 0) return;
  // The other three frames grow too, although their contents do not need it, since all four share
  // one rectangle.
  for (QGroupBox* g : {allgemein, Platzdaten, Bootsdaten, Pachter}) g->resize(g->width() + mehr, g->height());
  TabStrip1->resize(TabStrip1->width() + mehr, TabStrip1->height());
  for (QPushButton* k : {Command3, Command4, Command2}) k->move(k->x() + mehr, k->y());
  fortschrittMehr_ = mehr;
}
void DlgRaumAnz::Hoehe(int twips) { resize(width(), core::Pixel(twips)); }

void DlgRaumAnz::Meldung(const QString& text) { ui::MsgBox(text, ui::vbOKOnly); }

// Brings the window to its opening state. Problems while reading the value lists are gathered in
// fehler and do not stop the loading.
void DlgRaumAnz::Laden() {
  laedt_ = true;
  auto& p = core::P();
  QString fehler;
  // 1. the selection on the plans is cleared when there are berths at all
  bool berthen = false;
  if (p.dbMarina.isOpen())
    berthen = !p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz LIMIT 1"), {}).Eof();
  // With a closed database or an empty berth table the selections on the plans are left as they
  // are.
  if (berthen) {
    for (int i = 0; i < p.iPlanAnzahl; ++i) {
      core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)];
      if (!f) continue;
      map::Zeichnung& z = f->Map1->zeichnung();
      map::Zeichnung::Buendel b(z);
      // Works on a copy, because deselecting changes the selection while the loop runs. Objects
      // without a primaryId stay selected.
      const std::vector<int32_t> gewaehlt = z.auswahl();
      for (int32_t h : gewaehlt)
        if (const map::Objekt* o = z.objekt(h); o && !o->primaryId.isEmpty()) z.auswaehlen(h, false);
    }
  }
  // 2.
  bMassAngabe = false;
  sSuchart = QStringLiteral("1");
  // 3. - 11. the value lists
  auto fuellen = [](QComboBox* b, const QStringList& l) {
    QSignalBlocker s(b);
    b->clear();
    b->addItems(l);
    // Adding entries to an empty box makes the first one current, so the choice is taken back and
    // the box opens blank.
    b->setCurrentIndex(-1);
    b->setEditText(QString());
  };
  fuellen(Combo16, Zonen(&fehler));
  fuellen(Combo17, {QStringLiteral("Wasserliegeplatz"), QStringLiteral("Trockenliegeplatz")});
  for (QComboBox* op : {Combo11, Combo12, Combo13}) fuellen(op, Operatoren());
  fuellen(Combo10, Haefen(&fehler));
  const Bootslisten boote = BootsListen(&fehler);
  fuellen(Combo14, boote.kennzeichen);
  fuellen(Combo15, boote.kennzeichen);
  fuellen(Combo7, boote.typen);
  Leeren(Combo9, true);
  {
    QSignalBlocker s(List1);
    List1->clear();
  }
  fuellen(Combo6, Schiffsarten());
  fuellen(Combo3, BreitenListe());
  fuellen(Combo4, LaengenListe());
  fuellen(Combo5, TiefgangListe());
  Combo2->hide();
  fuellen(Combo2, Stromarten());
  for (QComboBox* b : {Combo1, Combo8}) Leeren(b, true);
  // the eight criteria start without value at every opening
  kriterien.reset();
  // 12. - 13.
  p.bRaumAnzOffen = true;
  // Goes with the flag set just above; Entladen_ reverses both, and event switches the tool on
  // again whenever the window is activated.
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 8, true);
  // No answer from the service counts as 2, so the mode is changed just when another one is
  // reported.
  if (p.dienste.rufen(core::einstieg::AktiverLayerTyp).value_or(2) != 2)
    p.dienste.aufrufen(core::einstieg::LayerModusSetzen, 2);
  // 14. - 15.
  Command1->show();
  for (QWidget* w : {static_cast<QWidget*>(allgemein), static_cast<QWidget*>(Platzdaten),
                     static_cast<QWidget*>(Bootsdaten), static_cast<QWidget*>(Pachter)})
    w->hide();
  resize(core::Pixel(kSchmal), core::Pixel(kHoehe));
  // Two rows are the heading and one blank row, so reading row 1, as the print handlers do to
  // detect an empty list, stays within the grid.
  Grid1->setCols(4);
  Grid1->setRows(2);
  // 16. - 17.
  DatenAktualisieren();
  core::MausradAnmelden(this);
  laedt_ = false;
  // Shown last, so that the message meets a window that is completely loaded.
  if (!fehler.isEmpty()) Meldung(fehler);
}

void DlgRaumAnz::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Example with a 16 pixel frame: a width below 200 is set to 200 - 16 = 184. That is again below
  // 200, so the next resize event enters this branch too, finds the width already at 184 and goes
  // on to the layout. Without that comparison the resizing would not end.
  if (width() * 15 < kMinInnen) {
    // the outer width (frame included) becomes 3000 twips; the inner width then stays below
    const int rand = frameGeometry().width() - width();
    const int innen = std::max(1, core::Pixel(kMinInnen) - rand);
    if (innen != width()) {
      resize(innen, height());
      // The resize brings an event of its own, which does the layout for the corrected width.
      return;
    }
  }
  const int oben = menu->sizeHint().height();
  Grid1->move(core::Pixel(100), core::Pixel(100) + oben);
  menu->setGeometry(0, 0, width(), oben);
  const int b = Grid1->Width();
  // The two visible columns get four and five tenths of the grid, so a width of 3000 becomes 1200
  // and 1500, with a tenth left over.
  Grid1->setColWidth(0, static_cast<int>(vb::Round(b * 4.0 / 10.0)));
  Grid1->setColWidth(1, static_cast<int>(vb::Round(b * 5.0 / 10.0)));
  // the progress bar ends where the search's frames end in the wide window, and before the
  // window's right edge in the narrow one
  const int links = core::Pixel(kFortschrittLinks);
  // At 15 twips a pixel the narrow window leaves 216 - 112 - 8 = 96 pixels. The wide one leaves
  // 370, capped at 369 plus whatever the frames grew by. The lower bound of 0 keeps a very small
  // window from asking for a negative width.
  ProgressBar1->setGeometry(links, ProgressBar1->y(),
                            std::clamp(width() - links - core::Pixel(kRand), 0, core::Pixel(kFortschrittBreite) + fortschrittMehr_),
                            ProgressBar1->height());
}

bool DlgRaumAnz::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) core::P().dienste.aufrufen(core::einstieg::WerkzeugSchalten, 8, true);
  return QWidget::event(e);
}

void DlgRaumAnz::closeEvent(QCloseEvent* e) {
  Entladen_();
  QWidget::closeEvent(e);
}

void DlgRaumAnz::Entladen_() {
  // Without a program object there is nothing to give back, and core::P() must not be used.
  if (!core::ProgrammGesetzt()) return;
  auto& p = core::P();
  // The flag makes the call repeatable: closeEvent and the destructor both come here, and the tool
  // is switched off once.
  if (!p.bRaumAnzOffen) return;
  p.bRaumAnzOffen = false;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 8, false);
}

void DlgRaumAnz::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

// --- buttons, tabs, mode switches ------------------------------------------------------------------

void DlgRaumAnz::RahmenZeigen(QGroupBox* sichtbar) {
  for (QGroupBox* g : {allgemein, Bootsdaten, Pachter, Platzdaten}) g->setVisible(g == sichtbar);
}

void DlgRaumAnz::Command1_Click() {
  Command1->hide();
  resize(breitPx_, height());
  RahmenZeigen(allgemein);
  sSuchart = QStringLiteral("1");
}

// Narrowing is enough to hide the search panel: its frames start at 3360 twips, beyond the 3240 of
// the narrow window. They stay visible as widgets, and sSuchart keeps its value.
void DlgRaumAnz::Command2_Click() {
  Breite(kSchmal);
  Command1->show();
}

void DlgRaumAnz::Command3_Click() { ui::MsgBox(QStringLiteral("Hilfe nicht Installiert"), ui::vbOKOnly); }

// Opens the search panel on a given tab. TabStrip1_Click runs last on either path and sets
// sSuchart by the tab, so platzsuche1 passes "1" but ends with "2". The direct call is needed
// because QTabBar emits nothing when the index stays the same.
void DlgRaumAnz::ModusSchalten(QGroupBox* rahmen, int tab, const QString& art) {
  Command1->hide();
  resize(breitPx_, height());
  RahmenZeigen(rahmen);
  sSuchart = art;
  if (TabStrip1->currentIndex() == tab) {
    TabStrip1_Click();  // the program's choice of the selected tab runs the handler as well
  } else {
    TabStrip1->setCurrentIndex(tab);
  }
}

void DlgRaumAnz::platznummernsuche1() { ModusSchalten(allgemein, 0, QStringLiteral("1")); }
void DlgRaumAnz::platzsuche1() { ModusSchalten(Platzdaten, 1, QStringLiteral("1")); }
void DlgRaumAnz::bootsdatensuche1() { ModusSchalten(Bootsdaten, 2, QStringLiteral("1")); }
void DlgRaumAnz::pachtersuche1() { ModusSchalten(Pachter, 3, QStringLiteral("1")); }
void DlgRaumAnz::pers1() { ModusSchalten(Pachter, 3, QStringLiteral("4")); }

// sSuchart becomes the tab's index plus one. The search boxes are emptied through Leeren, so
// changing the tab does not start a search with an empty text.
void DlgRaumAnz::TabStrip1_Click() {
  switch (TabStrip1->currentIndex()) {
    case 0:
      RahmenZeigen(allgemein);
      sSuchart = QStringLiteral("1");
      Leeren(Combo1);
      break;
    case 1:
      RahmenZeigen(Platzdaten);
      PlatzdatenLaden();
      sSuchart = QStringLiteral("2");
      break;
    case 2:
      RahmenZeigen(Bootsdaten);
      sSuchart = QStringLiteral("3");
      Leeren(Combo8);
      break;
    case 3:
      RahmenZeigen(Pachter);
      sSuchart = QStringLiteral("4");
      Leeren(Combo9);
      {
        QSignalBlocker s(List1);
        List1->clear();
      }
      break;
    default:
      break;
  }
}

void DlgRaumAnz::TrefferZeigen() {
  // Each box that really changes refreshes the list through its toggled handler, Check1 last. A
  // box that is already checked emits nothing, so with both checked no refresh takes place.
  Check2->setChecked(true);
  Check1->setChecked(true);
}

// --- input as the user gives it --------------------------------------------------------------------

void DlgRaumAnz::Waehlen(QComboBox* box, const QString& text) {
  // A text that is not among the entries gives -1: the current entry stays, the text is still
  // written into an editable box, and activated is raised all the same. The connected handlers
  // ignore the index. Change handlers run before the pick handler, as they do for a user's pick.
  const int i = box->findText(text, Qt::MatchExactly);
  if (i >= 0) box->setCurrentIndex(i);
  box->setEditText(text);
  Q_EMIT box->activated(i);
}

void DlgRaumAnz::Waehlen(QListWidget* liste, int zeile) {
  liste->setCurrentRow(zeile);
  // A row outside the list has no item, so no click is raised.
  if (QListWidgetItem* it = liste->item(zeile)) Q_EMIT liste->itemClicked(it);
}

void DlgRaumAnz::Tippen(QComboBox* box, const QString& text) {
  {
    // typing leaves no entry chosen; the text changes only by what is typed
    QSignalBlocker s(box);
    // Dropping the entry also wipes the text, so the old text is put back while signals are
    // blocked. The assignment after the block then emits one change, from "A1" to "A12" for
    // instance, and none when the text is the same.
    const QString vorher = box->currentText();
    box->setCurrentIndex(-1);
    box->setEditText(vorher);
  }
  box->setEditText(text);
}

// setText emits textChanged just for a different text, so repeating the same text starts no
// search.
void DlgRaumAnz::Tippen(QLineEdit* box, const QString& text) { box->setText(text); }

}  // namespace berth

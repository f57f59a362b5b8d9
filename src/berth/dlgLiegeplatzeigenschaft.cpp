/*
 * Runs the data sheet of one berth: it reads the berth's row into bound controls, checks what was
 * changed, writes it back and moves on to another berth. Lesen and Fuellen bring the row in and
 * keep its key in schluessel_ and its read state in stand_; Werte and Schreiben take the controls'
 * values out again, together with that state. Stepping, searching and reopening on another berth
 * call boxrefresh first and stop when it returns false; datenbanklesen, boxxer and Actu1 refill
 * without writing. The open flag and the berth cursor are shared with the rest of the program
 * through core::P().
 */
#include "berth/dlgLiegeplatzeigenschaft.h"

#include "berth/Belegungslayer.h"
#include "berth/BereKarte.h"
#include "berth/Liegeplatzdatendruck.h"
#include "berth/model/Gebuehren.h"
#include "berth/model/Pachtersuche.h"

#include "core/Meldungen.h"
#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/PlanFenster.h"
#include "core/frmMain.h"
#include "core/model/Gezeigt.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "platform/db/Value.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/map/Zeichnung.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace berth {

namespace {

// Laden and Nachfuellen show this when no plan record exists for the berth's bereichId; the fill
// then goes on with empty plan boxes.
const QString kKeinPlan = QStringLiteral("Fehler (keine Plan vorhanden)");

QString Nr(int64_t n) { return QString::number(n); }

// Restores bSelektionMelden whatever happens while the sheet selects on a plan.
struct SelektionsSperre {
  bool vorher;
  SelektionsSperre() : vorher(core::P().bSelektionMelden) { core::P().bSelektionMelden = false; }
  ~SelektionsSperre() { core::P().bSelektionMelden = vorher ? vorher : true; }
};

QStringList Zahlenliste(double von, double bis, double schritt) {
  QStringList l;
  for (int i = 0; von + i * schritt <= bis + 1e-9; ++i) l << vb::Format(von + i * schritt, QStringLiteral("0.00"));
  return l;
}

}  // namespace

// Completes what setupUi builds: tabs, grids and some buttons are made in code, controls are moved
// and pinned so that the sheet keeps its size, and the signals are wired. No berth is read here;
// Laden does that.
dlgLiegeplatzeigenschaft::dlgLiegeplatzeigenschaft() : daten_(core::P().dbMarina) {
  setupUi(this);
  TabStrip1 = new QTabBar(TabPlatz);
  // Controls made in code get their object names by hand, as setupUi gives them to the form's own;
  // findChild looks controls up by these names.
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  TabStrip1->addTab(QStringLiteral("1. Adresse"));
  TabStrip1->addTab(QStringLiteral("2. Adresse"));
  TabStrip1->addTab(QStringLiteral("3. Adresse"));
  TabStrip1->setMinimumWidth(TabStrip1->sizeHint().width());  // all three tabs whole
  TabPlatz->layout()->addWidget(TabStrip1);
  // "Zurück" stands in the status row and keeps its place while hidden, so the tenant frame
  // is as high with it as without it
  core::PlatzHalten(Command22);
  Grid1 = new grid::FlexGrid(Grid1Platz);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1Platz->layout()->addWidget(Grid1);
  GridX = new grid::FlexGrid(GridXPlatz);
  GridX->setObjectName(QStringLiteral("GridX"));
  GridXPlatz->layout()->addWidget(GridX);
  Verborgen->hide();  // the controls never seen: they carry their columns all the same
  Image5->hide();
  List2->hide();
  GridX->hide();
  Grid1->hide();
  Command3 = new QPushButton(QStringLiteral("Zeige Hauptmieter"), Frame8);
  Command3->setObjectName(QStringLiteral("Command3"));
  // below the contract's rows, across both columns: a cell of the label column would widen the
  // frame (and the sheet) whenever the button shows
  auto* vertrag = qobject_cast<QGridLayout*>(Frame8->layout());
  vertrag->addWidget(Command3, vertrag->rowCount(), 0, 1, vertrag->columnCount());
  // as "Zurück", "Zeige Hauptmieter" keeps its place while hidden: the contract frame (and the
  // sheet) is as high whichever shows
  core::PlatzHalten(Command3);
  Command3->hide();
  Command22->hide();
  // the tenant search where the user sees it: under the main tenant's boxes
  Verborgen->layout()->removeWidget(Text24);
  Verborgen->layout()->removeWidget(Grid1Platz);
  // addWidget also makes Frame2 the parent, so Text24 and the grid's holder are no longer hidden
  // along with Verborgen. Grid1 itself stays hidden until Text24 is pressed.
  Frame2->layout()->addWidget(Text24);
  Frame2->layout()->addWidget(Grid1Platz);
  Text24->setPlaceholderText(QStringLiteral("Pächter suchen"));
  // the year list and the hits of both searches open over the controls below their boxes, as
  // a combo box's list does: the sheet keeps its size whether they show or not
  core::Aufklappen(List2, Text57, core::Pixel(1500));
  core::Aufklappen(Grid1, Text24, core::Pixel(1935));
  core::Aufklappen(GridX, Text78, core::Pixel(1935));
  // the box of the power supply keeps its place while hidden: its row as high either way
  core::PlatzHalten(Combo12);
  // the temporary tenant's own buttons, below its boxes
  auto* frame9Knoepfe = new QHBoxLayout;
  Command21 = new QPushButton(QStringLiteral("Zeige Daten vom Hauptmieter"), Frame9);
  Command21->setObjectName(QStringLiteral("Command21"));
  Command9 = new QPushButton(QStringLiteral("Speichern"), Frame9);
  Command9->setObjectName(QStringLiteral("Command9"));
  Command8 = new QPushButton(QStringLiteral("Abbruch"), Frame9);
  Command8->setObjectName(QStringLiteral("Command8"));
  for (QPushButton* k : {Command21, Command9, Command8}) frame9Knoepfe->addWidget(k);
  if (auto* raster = qobject_cast<QGridLayout*>(Frame9->layout())) raster->addLayout(frame9Knoepfe, 12, 0, 1, 2);
  // windows of other parts: greyed until they are there
  const core::Dienste& dienste = core::P().dienste;
  Command13->setEnabled(dienste.vorhanden(core::einstieg::Vorlagen));
  Command15->setEnabled(dienste.vorhanden(core::einstieg::Tarifrechner));
  Command18->setEnabled(dienste.vorhanden(core::einstieg::DLGAusbuchen));
  Command11->setEnabled(dienste.vorhanden(core::einstieg::DlgPachtHistorie));
  Command4->setEnabled(dienste.vorhanden(core::einstieg::DLGliegefoto));
  Command16->setEnabled(dienste.vorhanden(core::einstieg::warteliste_Zuweisung));
  Command17->setEnabled(dienste.vorhanden(core::einstieg::Warteliste3_Zuweisung));
  Command25->setEnabled(dienste.vorhanden(core::einstieg::Einzelrechnung));
  // dates and amounts whole, however narrow the sheet is made
  for (QLineEdit* datum : {Text42, Text54, Text85, Text75, Text66, Text57, Text30, Text77, Text67})
    core::Wertbreite(datum, core::kDatumswert);
  for (QLineEdit* betrag : {Text64, Text17}) core::Wertbreite(betrag, core::kBetragswert);
  core::Wertbreite(Text10, u"00000 von 00000");  // the position among the berths
  // the tenant's address frames, and the tenant and the temporary tenant, take turns in one
  // place: the sheet is as wide for each
  core::Tauschen(Frame5, {Frame6, Frame7});
  core::Tauschen(Frame2, {Frame9});
  // Comes last because the wiring needs the controls created above, such as Grid1, TabStrip1,
  // Command3 and Command9.
  Verbinden();
}

// Clears the flag also when the sheet is destroyed without a close event.
dlgLiegeplatzeigenschaft::~dlgLiegeplatzeigenschaft() { core::P().bDatenblattOffen = false; }

void dlgLiegeplatzeigenschaft::closeEvent(QCloseEvent* e) {
  core::P().bDatenblattOffen = false;
  QDialog::closeEvent(e);
}

void dlgLiegeplatzeigenschaft::mousePressEvent(QMouseEvent* e) {
  OKButton->setVisible(true);
  OKButton->update();
  QDialog::mousePressEvent(e);
}

// --- wiring --------------------------------------------------------------------------------

void dlgLiegeplatzeigenschaft::Verbinden() {
  connect(OKButton, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::CancelButton_Click);
  connect(Command6, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::Command6_Click);
  connect(Command7, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::Command7_Click);
  connect(Command18, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::Command18_Click);
  connect(Command1, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::Command2_Click);
  connect(Command4, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::Command4_Click);
  connect(Command11, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::Command11_Click);
  connect(Command24, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::Command24_Click);
  connect(Command10, &QPushButton::clicked, this, [] { ui::MsgBox(QStringLiteral("noch nicht Aktiviert")); });
  connect(Command15, &QPushButton::clicked, this, [] { core::P().dienste.aufrufen(core::einstieg::Tarifrechner); });
  // "Vorlagen": the berth letter; its menu offers the short form beside it
  connect(Command13, &QPushButton::clicked, this, [] { core::P().dienste.aufrufen(core::einstieg::Vorlagen); });
  Command13->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Command13, &QWidget::customContextMenuRequested, this, [this] {
    // Command13 is greyed when its service is not there; the check keeps the menu from being
    // offered in that state.
    if (!Command13->isEnabled()) return;
    const QString wahl = ui::MenuePoppen(QStringLiteral("Vorlagen"),
                                         {ui::MenuePunkt{QStringLiteral("Vorlage wählen"), true, false, {}},
                                          ui::MenuePunkt{QStringLiteral("Vorlage wählen (Kurzform)"), true, false, {}}});
    if (wahl == u"Vorlage wählen")
      core::P().dienste.aufrufen(core::einstieg::Vorlagen);
    else if (wahl == u"Vorlage wählen (Kurzform)")
      core::P().dienste.aufrufen(core::einstieg::Vorlagen5);
  });
  connect(Command16, &QPushButton::clicked, this, core::Abgesichert([this] { Command16_Click(); }));
  connect(Command17, &QPushButton::clicked, this, core::Abgesichert([this] { Command17_Click(); }));
  connect(Command25, &QPushButton::clicked, this, core::Abgesichert([this] { Command25_Click(); }));
  connect(Combo8, &QComboBox::activated, this, [this] {
    // When TarifNummer gets no number out of the chosen entry, Text22 keeps what it holds.
    if (const std::optional<QString> nr = TarifNummer(Combo8->currentText())) Text22->setText(*nr);
  });
  connect(Check1, &QCheckBox::toggled, this, [this](bool an) { Combo12->setVisible(an); });
  connect(Check15, &QCheckBox::toggled, this, &dlgLiegeplatzeigenschaft::Check15_Click);
  connect(Check16, &QCheckBox::toggled, this, &dlgLiegeplatzeigenschaft::Check16_Click);
  connect(Check17, &QCheckBox::toggled, this, &dlgLiegeplatzeigenschaft::Check17_Click);
  // The marker tells which remark box changed last: 1 for Text19, 2 for Text79, and OKButton_Click
  // writes a note for 2. textChanged also fires on the sheet's own fills, so the marker has to be
  // set back to 0 after a fill, not just before it.
  connect(Text19, &QLineEdit::textChanged, this, [this] { lBemerkungGeaendert = 1; });
  connect(Text79, &QLineEdit::textChanged, this, [this] { lBemerkungGeaendert = 2; });
  // This fires on program fills too: GridX_Click hides the list as soon as it sets the first of
  // these boxes. Its remaining cells can still be read, since hiding a grid does not empty it.
  for (QLineEdit* t : {Text71, Text72, Text73, Text74, Text78})
    connect(t, &QLineEdit::textChanged, this, [this] { GridX->hide(); });
  // look-ups run on what the user types, not on the sheet's own fills
  connect(Text24, &QLineEdit::textEdited, this, &dlgLiegeplatzeigenschaft::Text24_Change);
  connect(Text69, &QLineEdit::textEdited, this, [this] { FruehereMieter(false); });
  connect(Text76, &QLineEdit::textEdited, this, [this] { FruehereMieter(true); });
  connect(Grid1, &grid::FlexGrid::Click, this, [this](int r, int) { Grid1_Click(r); });
  connect(GridX, &grid::FlexGrid::Click, this, [this](int r, int) { GridX_Click(r); });
  // tabBarClicked also fires for the tab that is already current, so a second click on the second
  // tab looks at Combo16 again once a status has been chosen.
  connect(TabStrip1, &QTabBar::tabBarClicked, this, &dlgLiegeplatzeigenschaft::TabStrip1_Click);
  connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
    // A picked year becomes the 31st of March of that year, "2015" giving "31.03.2015"; the entry
    // "<<<<" empties the box.
    Text57->setText(i->text() == u"<<<<" ? QString() : QStringLiteral("31.03.") + i->text());
    List2->hide();
  });
  connect(Command12, &QPushButton::clicked, this, [this] { JahrVerschieben(1); });
  connect(Command23, &QPushButton::clicked, this, [this] { JahrVerschieben(-1); });
  connect(Command3, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::HauptmieterZeigen);
  connect(Command14, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::Command14_Click);
  connect(Command19, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::Command19_Click);
  connect(Command21, &QPushButton::clicked, this, &dlgLiegeplatzeigenschaft::HauptmieterZeigen);
  connect(Command9, &QPushButton::clicked, this, [this] { Command21->show(); });
  // The way back from HauptmieterZeigen: the temporary tenant's frame returns and the two buttons
  // swap again.
  connect(Command22, &QPushButton::clicked, this, [this] {
    Command22->hide();
    core::Tauschen(Frame9, {Frame2});
    Command3->show();
  });
  connect(Command20, &QPushButton::clicked, this, [this] {
    Platznummer d(this);
    if (d.exec() == QDialog::Accepted) PlatzSucher(d.Text1->text());
  });
  for (QComboBox* c : {Combo9, Combo10, Combo11})
    connect(c, &QComboBox::activated, this, [] { ui::MsgBox(QStringLiteral("nur über Stammdaten Editierbar!")); });
  connect(Command5, &QPushButton::clicked, this, [this] {
    // where the shown berth stands in the cursor's order
    auto& rs = core::P().rsLiegeplatz;
    // The position counts from 0, since the matching row does not raise zaehler: a berth in the
    // third row is reported as 2.
    int zaehler = 0, gefunden = 0;
    if (rs.RecordCount() > 0) rs.MoveFirst();
    for (; !rs.Eof(); rs.MoveNext()) {
      if (rs(spalten::marina::Liegeplatz::PlatzNr).toString() == Text12->text()) {
        ui::MsgBox(QStringLiteral("gefunden"));
        gefunden = zaehler;
      } else {
        ++zaehler;
      }
    }
    ui::MsgBox(QStringLiteral("Gefunden an Stelle : ") + QString::number(gefunden));
    // The loop has run the shared cursor to its end, so it is put back on the berth the sheet
    // shows.
    if (schluessel_) CursorSetzen(*schluessel_);
  });
  // eventFilter sees the events of these boxes before they do; a box left out here gets none of
  // the handling written there.
  for (QWidget* w : {Text24, Text68, Text69, Text70, Text71, Text72, Text73, Text76, Text78}) w->installEventFilter(this);
  for (QWidget* w : {static_cast<QWidget*>(Text57), static_cast<QWidget*>(Text30), static_cast<QWidget*>(Text66),
                     static_cast<QWidget*>(Text77), static_cast<QWidget*>(Text12), static_cast<QWidget*>(Text1),
                     static_cast<QWidget*>(Text2)})
    w->installEventFilter(this);
}

bool dlgLiegeplatzeigenschaft::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    // The mouse branch does not swallow the press: control falls through to the base class, so the
    // box still takes the focus and places its caret.
    if (o == Text57) List2->show();
    if (o == Text24) Grid1->show();
    if (o == Text68 || o == Text69 || o == Text70 || o == Text71 || o == Text72 || o == Text73 || o == Text76 ||
        o == Text78)
      GridX->hide();
    if (o == Text12) ui::MsgBox(QStringLiteral("nur über Stammdaten Editierbar!"));
    if (o == Text1 || o == Text2) ui::MsgBox(QStringLiteral("nur in der Planverwaltung Editierbar!"));
  }
  if (e->type() == QEvent::KeyPress && (o == Text30 || o == Text66 || o == Text77)) {
    auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text();
    // Keys that bring no text pass to the box. Backspace, Delete and Tab do carry a control
    // character as text, so they have to be let through by their key code.
    if (t.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Left || k->key() == Qt::Key_Right ||
        k->key() == Qt::Key_Delete || k->key() == Qt::Key_Tab)
      return false;
    if (t == u",") {
      // A comma typed in a date box arrives as a dot, so "1,3" on the number pad becomes "1.3".
      static_cast<QLineEdit*>(o)->insert(QStringLiteral("."));
      return true;
    }
    // True swallows the key: of the keys that carry text, single digits, dots and blanks get
    // through from here. This filters typing only; whether the date exists is checked in
    // DatenGueltig.
    return !(t.size() == 1 && (t[0].isDigit() || t[0] == u'.' || t[0] == u' '));
  }
  return QDialog::eventFilter(o, e);
}

// --- lists and fee settings ----------------------------------------------------------------

void dlgLiegeplatzeigenschaft::ListenFuellen() {
  // Each list is cleared before it is filled because boxxer runs this again on an open sheet and
  // the entries would double. Clearing a combo box also drops its current text, so this has to run
  // before Fuellen, as it does in Laden and boxxer.
  Combo4->clear();
  Combo4->addItems(Zahlenliste(1.0, 5.0, 0.1));
  Combo5->clear();
  Combo5->addItems(Zahlenliste(2.0, 10.0, 0.1));
  Combo6->clear();
  Combo6->addItems(Zahlenliste(1.0, 3.0, 0.2));
  Combo1->clear();
  Combo1->addItems({QStringLiteral("Segelschiff"), QStringLiteral("Motorschiff"), QStringLiteral("Motorgondel"),
                    QStringLiteral("Ruderboot"), QStringLiteral("Arbeitsschiff"), QStringLiteral("Fähri-Boot"),
                    QStringLiteral("unbekannt")});
  Combo2->clear();
  // Steps of one up to 5, then steps of ten from 10 to 200, which makes 25 entries.
  for (int ps : {1, 2, 3, 4, 5}) Combo2->addItem(QString::number(ps) + QStringLiteral("PS"));
  for (int ps = 10; ps <= 200; ps += 10) Combo2->addItem(QString::number(ps) + QStringLiteral("PS"));
  Combo12->clear();
  Combo12->addItems({QStringLiteral("1x220V"), QStringLiteral("2x220V"), QStringLiteral("1x360V"),
                     QStringLiteral("1x220V+360V"), QStringLiteral("2x220V+360V")});
  Combo3->clear();
  // The type names come from the table's first column; rows where it is null are left out of the
  // list.
  db::Recordset typen = core::P().dbMarina.OpenRecordset(QStringLiteral("Bootstypen"), db::Art::Snapshot);
  for (; !typen.Eof(); typen.MoveNext())
    if (!typen(0).isNull()) Combo3->addItem(typen(0).toString());
}

void dlgLiegeplatzeigenschaft::GebuehrenLesen() {
  // a missing, short or damaged gebuehren.def leaves the missing items empty, without a
  // message; "Berechnen" says why
  QString fehler;
  const QStringList items = berth::GebuehrenLesen(core::P().sDatenverzeichnis, &fehler);
  gebuehrenFehler_ = GebuehrenSheetfehler(core::P().sDatenverzeichnis, fehler);
  // The count is capped at the size of sGebuehren. Command1_Click hands on just this many items,
  // so the calculation can tell a short file from one with empty entries.
  gebuehrenGelesen = static_cast<int>(std::min<qsizetype>(items.size(), static_cast<qsizetype>(sGebuehren.size())));
  // value() gives an empty string past the end of the list, so items left from an earlier read are
  // overwritten as well.
  for (size_t i = 0; i < sGebuehren.size(); ++i) sGebuehren[i] = items.value(static_cast<int>(i));
  for (size_t i = 0; i < 21; ++i) sTarif[i] = sGebuehren[i];  // TarifeUebernehmen
  Combo8->clear();
  // Combo8 offers the nine items 12 to 20; with a short file some of these entries are empty.
  for (size_t i = 12; i < 21; ++i) Combo8->addItem(sTarif[i]);
}

// --- the opening ---------------------------------------------------------------------------

void dlgLiegeplatzeigenschaft::Laden(int64_t id) {
  // First fill of a newly created sheet. The order matters: locks, emptied boxes and lists come
  // first, then the fee file, and the berth's row last, because refilling a list would wipe the
  // text Fuellen has put into its box.
  auto& p = core::P();
  if (!p.sJournalOffen.isEmpty() && db::Value(p.sJournalOffen).toBool()) {
    BenFrager();  // the journal is open: the locks only
    return;
  }
  lBemerkungGeaendert = 0;
  Command3->hide();
  Command22->hide();
  for (QLineEdit* t : {Text68, Text69, Text70, Text71, Text72, Text73, Text74, Text75, Text76, Text78}) t->clear();
  BenFrager();
  List2->clear();
  List2->addItem(QStringLiteral("<<<<"));
  for (int j = 2008; j <= 2019; ++j) List2->addItem(QString::number(j));
  List2->addItem(QStringLiteral("<<<<"));
  List2->hide();
  // Makes the first step forward or back start from the number of the berth shown, not from
  // whatever sLfdNr holds.
  bLfdNrGefunden = true;
  for (int n = 31; n <= 54; ++n) TextSetzen(QStringLiteral("Text%1").arg(n), QString());
  Frame6->hide();
  Frame7->hide();
  const QStringList anreden{QStringLiteral("Herr"), QStringLiteral("Frau"), QStringLiteral("Dr."), QStringLiteral("Firma"),
                            QStringLiteral("Gebr.")};
  for (QComboBox* c : {Combo17, Combo20, Combo19, Combo18}) {
    c->clear();
    c->addItems(anreden);
    // Adding entries to an empty combo box selects the first one; without this line "Herr" would
    // stand there for a berth without a form of address.
    c->setEditText(QString());
  }
  Combo16->clear();
  Combo16->addItems({QStringLiteral("Einheimische"), QStringLiteral("Auswärtige")});
  Combo16->setEditText(QString());
  Grid1->hide();
  Combo7->clear();
  for (int t = 1; t <= 40; ++t) Combo7->addItem(QString::number(t));
  Combo13->clear();
  Combo13->addItems({QStringLiteral("Herr"), QStringLiteral("Herrn"), QStringLiteral("Frau")});
  Combo15->clear();
  Combo15->addItems({QStringLiteral("2.00 K"), QStringLiteral("2.25 K"), QStringLiteral("2.50 K"), QStringLiteral("P"),
                     QStringLiteral("T")});
  Combo14->clear();
  Combo14->addItems({QStringLiteral("Benzin"), QStringLiteral("Diesel"), QStringLiteral("Elektro"), QStringLiteral("kein")});
  GebuehrenLesen();
  p.bDatenblattOffen = true;
  Command4->setPalette(QPalette());
  ListenFuellen();
  const std::optional<Liegeplatzsatz> s = daten_.Lesen(id);
  if (!s) return;  // the berth is gone: the sheet stays unbound
  // Set before Fuellen from the row just read; the steps and searches write this box themselves,
  // because it also carries their "nicht vorh." notice.
  Text10->setText(Position(*s));
  const std::optional<Planzeile> plan = daten_.Plan(s->bereichId);
  if (!plan) ui::MsgBox(kKeinPlan);
  if (plan)  // master data and plan boxes: without a plan record they answer a click with their notice
    for (QWidget* w : {static_cast<QWidget*>(Text12), static_cast<QWidget*>(Combo9), static_cast<QWidget*>(Combo10),
                       static_cast<QWidget*>(Combo11), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text1)})
      w->setEnabled(false);
  Text2->setText(plan ? plan->bezeichnung : QString());
  Text1->setText(plan ? plan->kuerzel : QString());
  // With false the row is taken as stored: Check17_Click keeps quiet while the boxes are being
  // filled.
  Fuellen(*s, false);
  Schlussschritte(*s, true);
  CursorSetzen(id);
}

// "Einzelrechnung": the single invoice of the berth shown, from its controls as they stand.
void dlgLiegeplatzeigenschaft::Command25_Click() {
  // Without a bound berth the controls may still hold leftovers of an earlier one, and an invoice
  // must not be made from those.
  if (!schluessel_) {
    ui::MsgBox(QStringLiteral("Es ist kein Liegeplatz geladen."));
    return;
  }
  // the controls as they stand, saved or not, and the kind of the berth shown
  QMap<QString, QString> werte{{QStringLiteral("sPlatzArt"), sPlatzArt}, {QStringLiteral("RNummer"), rNummerGezeigt_}};
  const char* const namen[] = {"Text2",  "Text12", "Combo9", "Combo10", "Text64", "Text90",  "Text17",
                               "Combo16", "Text32", "Text31", "Text33",  "Text34", "Text35",  "Text36",
                               "Check19", "Check20", "Check21", "Check22"};
  for (const char* n : namen) {
    const QString name = QString::fromLatin1(n);
    // The three control kinds are tried in turn. Check boxes go out as "1" or "0", and a name that
    // matches none of the three is left out of werte.
    if (auto* t = findChild<QLineEdit*>(name)) werte.insert(name, t->text());
    else if (auto* c = findChild<QComboBox*>(name)) werte.insert(name, c->currentText());
    else if (auto* k = findChild<QCheckBox*>(name)) werte.insert(name, k->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  }
  core::P().dienste.aufrufen(core::einstieg::Einzelrechnung, werte);
}

// "ZW < WL": a free berth gets its tenant from the waiting list of its kind, opened modal for
// the berth the sheet is bound to.
void dlgLiegeplatzeigenschaft::Command16_Click() {
  core::P().bZuweisungAusDatenblatt = true;
  if (!schluessel_) return;
  // The occupancy is read from the database at the click and not taken from the sheet, which may
  // have been filled long before another workstation let the berth.
  db::Recordset rs = core::P().dbMarina.OpenRecordset(QStringLiteral("SELECT Belegung, PlatzArt FROM Liegeplatz WHERE ID = ?"),
                                                      {db::Value(static_cast<qint64>(*schluessel_))}, db::Art::Snapshot);
  if (rs.Eof() || rs(0).toString() != QStringLiteral("P-Frei")) {
    ui::MsgBox(QStringLiteral("Platz muss zuerst Freigestellt werden !"), ui::vbOKOnly);
    return;
  }
  const QString nummer = Text12->text() + QStringLiteral(" > ") + Text29->text();
  // a dry berth (PlatzArt "1") takes its tenant from the dry-berth list
  if (!rs(1).isNull() && rs(1).toString() == QStringLiteral("1")) {
    core::P().dienste.aufrufen(core::einstieg::wartelisteT_Zuweisung, *schluessel_,
                               QStringLiteral("Zeige neuen Mieter aus Trockenplatz Warteliste für PlatzNr. ") + nummer);
    return;
  }
  core::P().dienste.aufrufen(core::einstieg::warteliste_Zuweisung, *schluessel_,
                             QStringLiteral("Zeige neuen Mieter aus Warteliste für PlatzNr. ") + nummer);
}

// "ZW < UMP": a free berth gets a tenant from the relocation lists, opened modal for the berth
// the sheet is bound to.
void dlgLiegeplatzeigenschaft::Command17_Click() {
  core::P().bZuweisungAusDatenblatt = true;
  if (!schluessel_) return;
  // Asked afresh from the database, for the same reason as in Command16_Click; a row that is gone
  // gets the same notice as an occupied berth.
  db::Recordset rs = core::P().dbMarina.OpenRecordset(QStringLiteral("SELECT Belegung FROM Liegeplatz WHERE ID = ?"),
                                                      {db::Value(static_cast<qint64>(*schluessel_))}, db::Art::Snapshot);
  if (rs.Eof() || rs(0).toString() != QStringLiteral("P-Frei")) {
    ui::MsgBox(QStringLiteral("Platz muss zuerst Freigestellt werden !"), ui::vbOKOnly);
    return;
  }
  core::P().dienste.aufrufen(core::einstieg::Warteliste3_Zuweisung, *schluessel_,
                             QStringLiteral("Zeige Mieter aus Umplazierung für PlatzNr. ") + Text12->text() +
                                 QStringLiteral(" > ") + Text29->text());
}

void dlgLiegeplatzeigenschaft::BenFrager() {
  // Locks controls by user level: 1 and 3 lose nearly the whole editing part, 2 loses five
  // controls, and other levels lose nothing. The method disables but does not enable, so calling
  // it again with another level does not lift earlier locks.
  const int32_t stufe = core::P().lBenutzerstufe;
  QList<QWidget*> sperren;
  if (stufe == 1 || stufe == 3) {
    sperren = {Text12, Check18, Text10, Combo1, Combo2, Text55, Text14, Text25, Combo4, Combo5, Combo6, Combo7,
               Combo16, Text9, Text11, Frame5, Combo17, Frame6, Combo18, Frame7, Check15, Check16, Combo19, Check8,
               Check9, Text56, Combo15, Check3, Check1, Check7, Check2, Check4, Text64, Command15, Text66, Text57,
               Check17, Command18, Text67, Command12, Command23, Command14, Command19, Command16, Command17, Text19};
    // Text55 to Text57 are skipped because the list above already names them. A number without a
    // control yields a null pointer, which the loop at the end passes over.
    for (int n = 31; n <= 63; ++n)
      if (n <= 54 || n >= 58) sperren << Steuerelement(QStringLiteral("Text%1").arg(n));
    // Level 1 is level 3 plus these three controls.
    if (stufe == 1) sperren << Text29 << List2 << Text30;
  } else if (stufe == 2) {
    sperren = {Text29, Text1, Text2, Text56, Combo15};
  }
  for (QWidget* w : sperren)
    if (w) w->setEnabled(false);
}

// --- the fill ------------------------------------------------------------------------------

QWidget* dlgLiegeplatzeigenschaft::Steuerelement(const QString& name) const { return findChild<QWidget*>(name); }

void dlgLiegeplatzeigenschaft::TextSetzen(const QString& name, const QString& text) {
  // A name that fits no line edit and no combo box is passed over without notice, since a cast of
  // a null pointer gives null again.
  QWidget* w = Steuerelement(name);
  if (auto* t = qobject_cast<QLineEdit*>(w)) {
    // An equal text is not set again, so the box keeps its caret and its undo history.
    if (t->text() != text) t->setText(text);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->currentText() != text) c->setEditText(text);
  }
}

void dlgLiegeplatzeigenschaft::HakenSetzen(const QString& name, bool an) {
  if (auto* c = qobject_cast<QCheckBox*>(Steuerelement(name))) c->setChecked(an);
}

void dlgLiegeplatzeigenschaft::Fuellen(const Liegeplatzsatz& s, bool waechter) {
  archivAusstehend.reset();  // the row's values again: an exemption ended unsaved stays
  // waechter leaves the check in Check17_Click armed during the fill. If Check17 becomes ticked
  // while Text30 is empty, the notice appears and the tick is taken back; with waechter false the
  // stored tick stands. Nachfuellen passes true, while Laden, Wiederherstellen and boxxer pass
  // false.
  fuellt_ = !waechter;
  for (const Bindung& b : Datenblattbindungen()) {
    const QString name = b.steuerelement.toString();
    // The row brings its ticks and its texts in two maps, both keyed by control name; Werte
    // collects them again in the same form.
    if (b.istHaken())
      HakenSetzen(name, s.werte.haken.value(name));
    else
      TextSetzen(name, s.werte.text.value(name));
  }
  fuellt_ = false;
  auto& p = core::P();
  p.sFoto1 = s.fotos[0];
  p.sFoto2 = s.fotos[1];
  p.sFoto3 = s.fotos[2];
  p.sFoto4 = s.fotos[3];
  p.sFoto5 = s.fotos[4];
  sPlatzArt = s.platzArt;
  // From here on the sheet is bound to this row. The key, the read state and the shown numbers
  // have to change together, because Schreiben writes against stand_ and names the berth by
  // platzNrGezeigt_ and rNummerGezeigt_.
  schluessel_ = s.id;
  stand_ = s.stand;
  lfdNrGezeigt_ = s.lfdNr ? Nr(*s.lfdNr) : QString();
  platzNrGezeigt_ = s.platzNr;
  rNummerGezeigt_ = s.rNummer;
  // Read back from the box and not from the row, so that DatenGueltig later compares two texts
  // that have passed through the same control.
  text30Gefuellt_ = Text30->text();
}

void dlgLiegeplatzeigenschaft::Schlussschritte(const Liegeplatzsatz& s, bool mitRahmen) {
  // The kinds told apart are "1" dry, "0" water and "2" catamaran; another value leaves picture
  // and label as they were. Whether Image5 is hidden also goes into the fee calculation of
  // Command1_Click.
  if (s.platzArt == u"1") {
    core::Tauschen(Image5, {Image4});
    Label26->setText(QStringLiteral("Trocken- Liegeplatz"));
  } else if (s.platzArt == u"0" || s.platzArt == u"2") {
    core::Tauschen(Image4, {Image5});
    Label26->setText(s.platzArt == u"0" ? QStringLiteral("Wasser- Liegeplatz") : QStringLiteral("Katamaranplatz"));
  }
  Text2->setEnabled(false);
  // The toggled signal fires on a change only, so a fill that leaves Check1 as it was would not
  // bring Combo12 into line without this.
  Combo12->setVisible(Check1->isChecked());
  if (mitRahmen) {
    // An entry in Text67 is what marks a temporary tenant: the sheet then opens on Frame9 and
    // offers the way to the main tenant. An empty box brings Frame2.
    if (!Text67->text().isEmpty()) {
      core::Tauschen(Frame9, {Frame2});
      Command3->show();
    } else {
      core::Tauschen(Frame2, {Frame9});
    }
    GridX->hide();
    Grid1->hide();
    // The fill itself has raised the marker through textChanged; without this reset a later save
    // could write a note nobody typed.
    lBemerkungGeaendert = 0;
  }
}

void dlgLiegeplatzeigenschaft::PlanZeigen(const Liegeplatzsatz& s) {
  auto& p = core::P();
  core::PlanFenster* plan = nullptr;
  // Looks through the plan windows for the berth's area. Entries without a window are skipped, and
  // if several match, each is maximised and the last one gets the selection.
  for (int i = 0; i < p.iPlanAnzahl; ++i) {
    if (p.lPlanTabelle[static_cast<size_t>(i)][0] != s.bereichId) continue;
    core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)];
    if (!f) continue;
    // A plan inside the main window sits in an MDI frame, and then the frame has to be maximised;
    // a free window is maximised itself.
    if (QMdiSubWindow* r = f->Rahmen())
      r->showMaximized();
    else
      f->showMaximized();
    plan = f;
  }
  if (!plan || !plan->Map1) return;  // no window for the berth's plan: no plan is touched
  {
    // The inner block sets the order of the ends: b is destroyed before sperre, so the drawing
    // bundle closes while selection reports are still off. The redraw comes after both.
    SelektionsSperre sperre;
    map::Zeichnung::Buendel b(plan->Map1->zeichnung());
    // Both sides are compared without outer blanks. Objects with an ID are selected or deselected,
    // which also removes an earlier berth's selection; objects without one keep their state.
    const QString nummer = s.rNummer.trimmed();
    for (map::MapObject o : plan->Map1->Objects()) {
      const QString id = o.PrimaryID();
      if (id.isEmpty()) continue;
      o.setIsSelected(id.trimmed() == nummer);
    }
  }
  plan->MapCommand(static_cast<int>(map::MapBefehl::NeuZeichnen));
}

QString dlgLiegeplatzeigenschaft::Position(const Liegeplatzsatz& s) const {
  // Gives for instance "12 von 340". A berth without a running number leaves the front empty: "
  // von 340".
  return (s.lfdNr ? Nr(*s.lfdNr) : QString()) + QStringLiteral(" von ") + Nr(daten_.Anzahl());
}

void dlgLiegeplatzeigenschaft::CursorSetzen(int64_t id) {
  // Keeps the program-wide berth cursor on the sheet's berth. If that recordset is not open,
  // nothing happens.
  auto& rs = core::P().rsLiegeplatz;
  if (!rs.isOpen()) return;
  rs.FindFirst(db::Kriterium(QStringLiteral("ID"), QStringLiteral("="), db::Value(static_cast<qint64>(id))));
}

// --- the refill family -----------------------------------------------------------------------

void dlgLiegeplatzeigenschaft::Vorbereiten(Mitglied m) {
  // Actu1 leaves the buttons, the open flag and the photo button's colour alone here; the method
  // Actu1 resets buttons and colour itself.
  if (m != Mitglied::Actu1) {
    Command3->hide();
    Command22->hide();
    core::P().bDatenblattOffen = true;
  }
  // Has to come after the write back: Werte reads these boxes, so a berth written afterwards would
  // lose its ticks. Whoever breaks off after this point must call Wiederherstellen to bring the
  // ticks back.
  for (int n = 1; n <= 17; ++n) HakenSetzen(QStringLiteral("Check%1").arg(n), false);
  if (m != Mitglied::Actu1) Command4->setPalette(QPalette());
}

bool dlgLiegeplatzeigenschaft::Nachfuellen(int64_t id, Mitglied m) {
  auto& p = core::P();
  // False means the row is gone; by then the caller's Vorbereiten has already unticked the boxes.
  const std::optional<Liegeplatzsatz> s = daten_.Lesen(id);
  if (!s) return false;
  const std::optional<Planzeile> plan = daten_.Plan(s->bereichId);
  if (!plan && m != Mitglied::Actu1) ui::MsgBox(kKeinPlan);
  if (plan)  // master data and plan boxes: without a plan record they answer a click with their notice
    for (QWidget* w : {static_cast<QWidget*>(Text12), static_cast<QWidget*>(Combo9), static_cast<QWidget*>(Combo10),
                       static_cast<QWidget*>(Combo11), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text1)})
      w->setEnabled(false);
  Text2->setText(plan ? plan->bezeichnung : QString());
  Text1->setText(plan ? plan->kuerzel : QString());
  // A refill leaves the check on Check17 armed, unlike the first fill in Laden.
  Fuellen(*s, true);
  if (m == Mitglied::Actu1) {
    Schlussschritte(*s, true);
  } else {
    Schlussschritte(*s, true);
    if (plan) {
      PlanZeigen(*s);
      p.bDatenblattOffen = false;
    }
  }
  // One photo entry is enough to tint the photo button. The plain palette was set before, in
  // Vorbereiten or Actu1, so the tint of the previous berth does not linger.
  if (s->fotos != std::array<QString, 5>{}) {
    QPalette pal = Command4->palette();
    pal.setColor(QPalette::Button, QColor(255, 255, 192));
    Command4->setPalette(pal);
  }
  CursorSetzen(id);
  return true;
}

void dlgLiegeplatzeigenschaft::Wiederherstellen() {
  // Reads the bound berth again and drops what stands in the controls. It also brings back the
  // ticks Vorbereiten has cleared, and leaves Text10 alone so that a "nicht vorh." notice stays
  // readable.
  if (!schluessel_) return;
  if (const std::optional<Liegeplatzsatz> s = daten_.Lesen(*schluessel_)) {
    // Fuellen and Schlussschritte both change the marker, so it is carried across them; a caller
    // that wants it cleared does so afterwards, as Schreiben does.
    const int32_t marker = lBemerkungGeaendert;
    Fuellen(*s, false);
    Schlussschritte(*s, true);
    lBemerkungGeaendert = marker;
    CursorSetzen(*schluessel_);
  }
}

void dlgLiegeplatzeigenschaft::Command6_Click() {
  if (!boxrefresh()) return;  // the sheet stays with its edits and its change marker
  lBemerkungGeaendert = 0;
  Vorbereiten(Mitglied::Weiter);
  const qint64 n = daten_.Anzahl();
  // After a step that found nothing, sLfdNr is kept instead of being taken from the sheet, so
  // repeated clicks get across a gap. With 7 shown and 8 missing, the first click reports "8 nicht
  // vorh." and the next one looks for 9.
  if (bLfdNrGefunden) sLfdNr = lfdNrGezeigt_;
  sLfdNr = Nr(static_cast<int64_t>(vb::Val(sLfdNr)) + 1);
  ZurLaufnummer(n, Mitglied::Weiter);
}

void dlgLiegeplatzeigenschaft::Command7_Click() {
  if (!boxrefresh()) return;  // the sheet stays with its edits and its change marker
  lBemerkungGeaendert = 0;
  Vorbereiten(Mitglied::Zurueck);
  const qint64 n = daten_.Anzahl();
  if (bLfdNrGefunden) sLfdNr = lfdNrGezeigt_;
  // This compares texts, not numbers: an empty text, "0" and anything with a leading minus sort
  // before "1". From number 1 a click first looks for 0; if there is no such berth, the next click
  // ends here.
  if (sLfdNr < QStringLiteral("1")) {
    ui::MsgBox(QStringLiteral("Erste Position in der Datenbank!"));
    // With the number back at 1, a following step forward after a failed step looks for 2.
    sLfdNr = QStringLiteral("1");
    Wiederherstellen();
    return;
  }
  sLfdNr = Nr(static_cast<int64_t>(vb::Val(sLfdNr)) - 1);
  ZurLaufnummer(n, Mitglied::Zurueck);
}

// The step's end: the berth with the running number sLfdNr fills the sheet, else
// "<n> nicht vorh." and the sheet shows its own berth again.
void dlgLiegeplatzeigenschaft::ZurLaufnummer(qint64 anzahl, Mitglied m) {
  const std::optional<int64_t> id = daten_.NachLfdNr(vb::Val(sLfdNr));
  if (!id) {
    // Tells the next step to go on from sLfdNr, although the sheet still shows the berth it had
    // before.
    bLfdNrGefunden = false;
    Text10->setText(sLfdNr + QStringLiteral(" nicht vorh."));
    Wiederherstellen();
    return;
  }
  bLfdNrGefunden = true;
  Text10->setText(sLfdNr + QStringLiteral(" von ") + Nr(anzahl));
  Nachfuellen(*id, m);
}

void dlgLiegeplatzeigenschaft::Suchen(const QString& platzNr) {
  // Nothing is cleared or searched before the shown berth is written; a refusal leaves the sheet
  // with its edits.
  if (!boxrefresh()) return;
  Vorbereiten(Mitglied::Suche);
  const qint64 n = daten_.Anzahl();
  // Kept for the case that the search fails: bLfdNrGefunden then turns false, and the next step
  // forward or back counts from the berth still shown.
  if (bLfdNrGefunden) sLfdNr = lfdNrGezeigt_;
  const std::optional<int64_t> id = daten_.NachPlatzNr(platzNr);
  if (!id) {
    bLfdNrGefunden = false;
    Text10->setText(platzNr + QStringLiteral(" nicht vorh."));
    Wiederherstellen();
    return;
  }
  const std::optional<Liegeplatzsatz> s = daten_.Lesen(*id);
  bLfdNrGefunden = true;
  // The number comes from the row found, since the user searched by berth number and sLfdNr still
  // belongs to the old berth.
  Text10->setText((s && s->lfdNr ? Nr(*s->lfdNr) : QString()) + QStringLiteral(" von ") + Nr(n));
  Nachfuellen(*id, Mitglied::Suche);
}

void dlgLiegeplatzeigenschaft::PlatzSucher(const QString& platzNr) { Suchen(platzNr); }
void dlgLiegeplatzeigenschaft::PlatzSucher2(const QString& platzNr) { Suchen(platzNr); }

void dlgLiegeplatzeigenschaft::datenbanklesen(int64_t id) {
  // Does not write the berth shown before; a caller that wants its edits kept has to call
  // boxrefresh first, as Grid1_Click does.
  Vorbereiten(Mitglied::Suche);
  const std::optional<Liegeplatzsatz> s = daten_.Lesen(id);
  if (!s) {
    // Vorbereiten has already unticked the boxes, so the old berth is filled in again when the
    // wanted one is gone.
    Wiederherstellen();
    return;
  }
  Text10->setText(Position(*s));
  Nachfuellen(id, Mitglied::Suche);
}

void dlgLiegeplatzeigenschaft::boxxer(int64_t id) {
  // The row is read before anything is touched, so an ID that does not exist leaves the sheet as
  // it is. Otherwise fees, lists and values are all renewed, without writing the old berth and
  // without bringing up its plan.
  const std::optional<Liegeplatzsatz> s = daten_.Lesen(id);
  if (!s) return;
  for (int n = 31; n <= 54; ++n) TextSetzen(QStringLiteral("Text%1").arg(n), QString());
  Frame6->hide();
  Frame7->hide();
  Grid1->hide();
  GebuehrenLesen();
  core::P().bDatenblattOffen = true;
  Text10->setText(Position(*s));
  Command4->setPalette(QPalette());
  ListenFuellen();
  const std::optional<Planzeile> plan = daten_.Plan(s->bereichId);
  Text2->setText(plan ? plan->bezeichnung : QString());
  Text1->setText(plan ? plan->kuerzel : QString());
  // Goes up to Check23, further than Vorbereiten, whose loop ends at Check17.
  for (int n = 1; n <= 23; ++n) HakenSetzen(QStringLiteral("Check%1").arg(n), false);
  Fuellen(*s, false);
  // With false the tenant frames stay as the user has them. That also skips the marker reset in
  // Schlussschritte, which is why it follows here.
  Schlussschritte(*s, false);
  lBemerkungGeaendert = 0;
  CursorSetzen(id);
}

void dlgLiegeplatzeigenschaft::Actu1(int64_t id) {
  // Refills from the database without writing first: edits in the controls are lost. With this
  // member Nachfuellen gives no notice about a missing plan and brings up no plan window.
  Vorbereiten(Mitglied::Actu1);
  lBemerkungGeaendert = 0;
  Command3->hide();
  Command22->hide();
  Command4->setPalette(QPalette());
  Nachfuellen(id, Mitglied::Actu1);
}

// --- writes ----------------------------------------------------------------------------------

Blattwerte dlgLiegeplatzeigenschaft::Werte() const {
  // The counterpart of Fuellen: it walks the same bindings and reads the controls as they stand. A
  // half-ticked box counts as not ticked, and a binding without a matching control is missing from
  // the result.
  Blattwerte w;
  for (const Bindung& b : Datenblattbindungen()) {
    const QString name = b.steuerelement.toString();
    QWidget* s = findChild<QWidget*>(name);
    if (auto* c = qobject_cast<QCheckBox*>(s))
      w.haken.insert(name, c->checkState() == Qt::Checked);
    else if (auto* t = qobject_cast<QLineEdit*>(s))
      w.text.insert(name, t->text());
    else if (auto* k = qobject_cast<QComboBox*>(s))
      w.text.insert(name, k->currentText());
  }
  return w;
}

Datenblattdaten::Ergebnis dlgLiegeplatzeigenschaft::Schreiben(Schreibsatz satz, const std::optional<Notizzeile>& notiz) {
  QString fehler;
  // stand_ is the row as the sheet was filled with it; passing it along with the new values is
  // what lets a change made elsewhere come back as Konflikt. The short write gets no pending
  // archive entry, so that entry waits for the next full one.
  const auto e = daten_.Schreiben(stand_, Werte(), satz, notiz, core::P().sDatenverzeichnis, &fehler,
                                  satz == kKurz ? std::nullopt : archivAusstehend);
  switch (e) {
    case Datenblattdaten::Ergebnis::Geschrieben:
      // Dropped after a successful write only; after a conflict or an error the entry is still
      // there for the next attempt, unless a refill discards it.
      if (satz != kKurz) archivAusstehend.reset();
      break;
    case Datenblattdaten::Ergebnis::Fehlt:
      ui::MsgBox(QStringLiteral("Der Liegeplatz %1 ist nicht mehr in der Datenbank; es wurde nichts gespeichert.")
                     .arg(Platzbezeichnung(platzNrGezeigt_, rNummerGezeigt_)));
      // The sheet is unbound: boxrefresh then has nothing to write and lets the user move on,
      // while OKButton_Click refuses to save.
      schluessel_.reset();
      stand_.Vergessen();
      break;
    case Datenblattdaten::Ergebnis::Konflikt:
      // another workstation changed the berth since the fill: its values stay, the user's too
      if (core::KonfliktMelden(fehler)) {
        Wiederherstellen();
        // Must follow Wiederherstellen, which carries the old marker through its fill.
        lBemerkungGeaendert = 0;
      }
      break;
    case Datenblattdaten::Ergebnis::Fehler:
      ui::MsgBox(QStringLiteral("Der Liegeplatz %1 konnte nicht gespeichert werden: %2")
                     .arg(Platzbezeichnung(platzNrGezeigt_, rNummerGezeigt_), fehler));
      break;
  }
  return e;
}

bool dlgLiegeplatzeigenschaft::boxrefresh() {
  // True means the sheet may leave this berth: nothing is bound, the row was written, or it no
  // longer exists. Invalid input, a conflict and a database error give false, so even after a
  // conflict that reloaded the row the user has to repeat the step.
  if (!schluessel_) return true;
  if (!DatenGueltig()) return false;
  const auto e = Schreiben(kRueckschreiben, std::nullopt);
  return e == Datenblattdaten::Ergebnis::Geschrieben || e == Datenblattdaten::Ergebnis::Fehlt;
}

bool dlgLiegeplatzeigenschaft::DatenGueltig() {
  // Only a changed date is checked, so an old row with an odd entry can still be saved. The same
  // holds for the two loops below, which compare with the value in stand_.
  if (Text30->text() != text30Gefuellt_ && !KuendigungsdatumGueltig(Text30->text())) {
    ui::MsgBox(QStringLiteral("Fehler bei Datumseingabe > Kündigungsdatum > Bsp. 01.03.2015 < !!"));
    Text30->setFocus();
    return false;
  }
  // a birth date typed as a date must be a day that exists (31.02.2015 is none)
  for (QLineEdit* box : {Text42, Text54, Text85, Text75}) {
    // A box without a binding has no stored value to compare with and is passed over.
    const Bindung* b = BindungZu(box->objectName());
    if (b && box->text() != stand_.Wert(b->spalte.name.toString()).toString() && !GeburtsdatumGueltig(box->text())) {
      ui::MsgBox(QStringLiteral("Fehler bei Datumseingabe > Geb.Datum > Bsp. 01.03.2015 < !!"));
      box->setFocus();
      return false;
    }
  }
  // the tenant's name and address go into the accounting export (yearly fees, single
  // invoice): what the file cannot hold is refused where it is typed, in the boxes changed
  for (QLineEdit* box : {Text32, Text31, Text33, Text34, Text35, Text36}) {
    const Bindung* b = BindungZu(box->objectName());
    if (!b || box->text() == stand_.Wert(b->spalte.name.toString()).toString()) continue;
    const QString text = box->text();
    // PlatzExportPruefen gets the one value together with its column number and answers with an
    // empty text when there is no objection. The first box refused gets the focus and ends the
    // check.
    const Platzwert wert[] = {{b->spalte.nr, text}};
    const QString m = PlatzExportPruefen(platzNrGezeigt_, rNummerGezeigt_, wert);
    if (m.isEmpty()) continue;
    ui::MsgBox(m, ui::vbExclamation);
    box->setFocus();
    return false;
  }
  return true;
}

void dlgLiegeplatzeigenschaft::speiQui() {
  // Short write for the bound berth. The result is not passed on; Schreiben itself tells the user
  // when it fails.
  if (!schluessel_ || !DatenGueltig()) return;
  Schreiben(kKurz, std::nullopt);
}

void dlgLiegeplatzeigenschaft::GrafikUPDATE() { BelegungslayerAuffrischen(); }

void dlgLiegeplatzeigenschaft::leerer() {
  // findChildren also finds the line edits inside combo boxes; these are left out, so the combo
  // boxes keep their text.
  for (QLineEdit* t : findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(t->parentWidget())) t->clear();
}

void dlgLiegeplatzeigenschaft::OKButton_Click() {
  auto& p = core::P();
  p.bStammdatenZeigen = false;
  if (!DatenGueltig()) return;
  if (!schluessel_) {
    ui::MsgBox(QStringLiteral("Es ist kein Liegeplatz geladen; es wurde nichts gespeichert."));
    return;
  }
  std::optional<Notizzeile> notiz;
  // A note is made only if Text79 was the remark box changed last; it carries the berth number and
  // today's date.
  if (lBemerkungGeaendert == 2) notiz = Notizzeile{Text12->text(), Text79->text(), QDate::currentDate()};
  if (Schreiben(kSpeichern, notiz) != Datenblattdaten::Ergebnis::Geschrieben) return;
  if (notiz) lBemerkungGeaendert = 0;
  // The date just saved becomes the new basis for comparison, so DatenGueltig does not check it
  // again until it is changed.
  text30Gefuellt_ = Text30->text();
  // Copied before other windows are called: the cursor goes to the berth that was saved even if
  // one of them should move or unbind this sheet.
  const int64_t id = *schluessel_;
  if (p.bRaumAnzOffen) p.dienste.aufrufen(core::einstieg::DlgRaumAnz_DatenAktualisieren);
  p.dienste.aufrufen(core::einstieg::VetragSuche_starter);
  CursorSetzen(id);
}

void dlgLiegeplatzeigenschaft::CancelButton_Click() {
  // Closes without boxrefresh, so edits that have not been saved are dropped.
  auto& p = core::P();
  p.bStammdatenZeigen = false;
  p.bOhneDatenblatt = true;
  p.bDatenblattOffen = false;
  if (schluessel_) CursorSetzen(*schluessel_);
  close();
}

void dlgLiegeplatzeigenschaft::Command18_Click() {
  // The key, the row and the shown state are copied before close(); after it the method works with
  // these copies and touches no member of the sheet. Edits not yet saved are not written here.
  const std::optional<int64_t> id = schluessel_;
  const std::optional<Liegeplatzsatz> s = id ? daten_.Lesen(*id) : std::nullopt;
  // the tenant as the sheet showed it: the booking out checks the berth against it
  const core::Gezeigt gezeigt = core::Gezeigt::AusSatz(stand_);
  close();
  if (!s) return;
  // The occupancy comes from the row read at the click, not from the controls.
  if (s->belegung == u"P-Frei") {
    ui::MsgBox(QStringLiteral("Platz ist derzeit nicht Vermietet!"));
    return;
  }
  if (ui::MsgBox(QStringLiteral("....Sind Sie Sicher ?"), ui::vbYesNo, QStringLiteral("Mieter Ausbuchen")) != ui::vbYes) return;
  core::P().dienste.aufrufen(core::einstieg::DLGAusbuchen, *id, gezeigt);
}

// --- fee, print, card, photos, history -------------------------------------------------------

void dlgLiegeplatzeigenschaft::Command1_Click() {
  // isHidden asks for the picture's own state. isVisible would also be false when a parent is
  // hidden or the sheet is not on screen, and the berth would be taken for a dry one.
  GebuehrenEingabe e{Text7->text(), Text6->text(), Combo8->currentText(), Combo4->currentText(), Combo5->currentText(),
                     !Image5->isHidden()};
  // only the items the file held: a missing or short gebuehren.def is refused with its message
  const GebuehrenErgebnis r =
      GebuehrenBerechnen(e, QStringList(sGebuehren.begin(), sGebuehren.begin() + gebuehrenGelesen), gebuehrenFehler_);
  for (const QString& m : r.meldungen) ui::MsgBox(m);
  // Only results that were worked out are entered; otherwise the box keeps its earlier value.
  if (r.Text22) Text22->setText(*r.Text22);
  if (r.Text18) Text18->setText(*r.Text18);
}

QStringList dlgLiegeplatzeigenschaft::DruckWerte() const {
  // The values carry no names: their place in this list ties them to the entries of
  // PlatzhalterDatenblatt, so a value may only be added, removed or moved in both lists alike.
  // They come from the controls, saved or not.
  return {QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
          Text2->text(),
          Text29->text(),
          Text12->text(),
          Combo9->currentText(),
          Combo10->currentText(),
          Combo11->currentText(),
          Ausstattung(Check1->checkState() == Qt::Checked),
          Ausstattung(Check6->checkState() == Qt::Checked),
          Ausstattung(Check7->checkState() == Qt::Checked),
          Text19->text(),
          Combo1->currentText(),
          Combo2->currentText(),
          Text55->text(),
          Text3->text(),
          Text14->text(),
          Text25->text(),
          Combo4->currentText(),
          Combo5->currentText(),
          Combo6->currentText(),
          Combo7->currentText(),
          Combo17->currentText() + QStringLiteral(" ") + Text31->text() + QStringLiteral(" ") + Text32->text(),
          Text33->text(),
          Text34->text(),
          Text35->text(),
          Text36->text(),
          Text37->text(),
          Text38->text(),
          Text39->text(),
          Text40->text(),
          Text41->text(),
          Text42->text(),
          JaNein(Check8->checkState() == Qt::Checked),
          JaNein(Check9->checkState() == Qt::Checked),
          Combo14->currentText(),
          Text64->text()};
}

void dlgLiegeplatzeigenschaft::Command2_Click() {
  LiegeplatzdatenDrucken(this, PlatzhalterZuordnen(PlatzhalterDatenblatt(), DruckWerte()));
}

void dlgLiegeplatzeigenschaft::Command4_Click() {
  if (!schluessel_) return;
  core::P().dienste.aufrufen(core::einstieg::DLGliegefoto, *schluessel_,
                             QStringLiteral("Liegeplatz: ") + Text12->text() + QStringLiteral(" beim ") + Text2->text());
}

void dlgLiegeplatzeigenschaft::Command11_Click() {
  core::P().dienste.aufrufen(core::einstieg::DlgPachtHistorie, Text12->text());
}

void dlgLiegeplatzeigenschaft::Command24_Click() {
  BKarteErstellen(Text12->text(), {Text86->text(), Text87->text(), Text88->text(), Text89->text()});
}

// --- the temporary tenant --------------------------------------------------------------------

void dlgLiegeplatzeigenschaft::HauptmieterZeigen() {
  // Switches the view only: Text67 and the other boxes of the temporary tenant keep their values.
  // Command22 leads back.
  Command3->hide();
  core::Tauschen(Frame2, {Frame9});
  Command22->show();
}

void dlgLiegeplatzeigenschaft::Command14_Click() {
  // Starts a temporary letting from today to the end of the year: on 05.05.2024, Text77 gets
  // "05.05.2024" and Text67 "31.12.2024". Nothing is written yet; the dates are saved with the
  // sheet.
  const QDate heute = QDate::currentDate();
  Text67->setText(QDate(heute.year(), 12, 31).toString(QStringLiteral("dd.MM.yyyy")));
  core::Tauschen(Frame9, {Frame2});
  Command3->show();
  Text77->setText(heute.toString(QStringLiteral("dd.MM.yyyy")));
}

void dlgLiegeplatzeigenschaft::Command19_Click() {
  // Without an end date there is no temporary letting to lift.
  if (Text67->text().isEmpty()) return;
  if (ui::MsgBox(QStringLiteral("Sind Sie Sicher, daß die Freistellung aufgehoben wird?"), ui::vbYesNo,
                 QStringLiteral("Hinweis")) != ui::vbYes)
    return;
  // Mieter's order: the date of birth before the phone, the e-mail before the plate
  core::MieterWerte w;
  const QString texte[] = {Text12->text(), Combo20->currentText(), Text68->text(), Text69->text(), Text70->text(),
                           Text71->text(), Text72->text(),         Text73->text(), Text75->text(), Text74->text(),
                           Text78->text(), Text76->text(),         Text77->text(), Text67->text()};
  // The fields count from 1: the berth number goes into w[1] and the end date, the fourteenth
  // text, into w[14]. The order of the list above therefore decides which field a value reaches.
  for (size_t i = 0; i < std::size(texte); ++i) w[i + 1] = db::Value(texte[i]);
  // The values are gathered before the boxes are emptied below and only set aside here. The next
  // full write takes them along; a refill of the sheet before that discards them.
  archivAusstehend = w;
  Text67->clear();
  Combo20->setEditText(QString());
  for (int n = 68; n <= 78; ++n) TextSetzen(QStringLiteral("Text%1").arg(n), QString());
  core::Tauschen(Frame2, {Frame9});
  Command22->hide();
  Command3->hide();
  GridX->hide();
}

// --- look-ups --------------------------------------------------------------------------------

void dlgLiegeplatzeigenschaft::Text24_Change() {
  // Without a plan in the program there is no search, and the list keeps its earlier rows.
  if (core::P().iPlanAnzahl == 0) return;
  const QList<Pachtertreffer> treffer = PaechterSuchen(core::P().dbMarina, Text24->text());
  Grid1->Clear();
  Grid1->setCols(3);
  Grid1->setRows(static_cast<int>(treffer.size()) + 1);
  Grid1->setFixedRows(1);
  for (int c = 0; c < 3; ++c) Grid1->setColAlignment(c, grid::flexAlignLeftCenter);
  Grid1->setTextMatrix(0, 0, QStringLiteral("Name"));
  Grid1->setTextMatrix(0, 1, QStringLiteral("Kennz."));
  Grid1->setTextMatrix(0, 2, QStringLiteral("Platznummer"));
  // The columns take 50, 20 and 30 percent of the width; a width of 300 gives 150, 60 and 90.
  const double breite = Grid1->Width() / 100.0;
  Grid1->setColWidth(0, static_cast<int>(std::lround(breite * 50)));
  Grid1->setColWidth(1, static_cast<int>(std::lround(breite * 20)));
  Grid1->setColWidth(2, static_cast<int>(std::lround(breite * 30)));
  // Runs parallel to the rows: the key of row r stands at r - 1, because row 0 is the heading.
  // Rows and keys must be filled together, or a click opens the wrong berth.
  Grid1Schluessel.clear();
  for (int r = 1; r <= treffer.size(); ++r) {
    const Pachtertreffer& t = treffer.at(r - 1);
    Grid1->setTextMatrix(r, 0, t.name);
    Grid1->setTextMatrix(r, 1, t.kennzeichen);
    Grid1->setTextMatrix(r, 2, t.platzNr);
    Grid1Schluessel << t.schluessel;
  }
}

void dlgLiegeplatzeigenschaft::Grid1_Click(int zeile) {
  // Row 0 is the heading and has no key; a row beyond the last hit is ignored too.
  if (zeile < 1 || zeile > Grid1Schluessel.size()) return;
  // The key is taken before the write back, while the list still belongs to the click.
  const int64_t id = Grid1Schluessel.at(zeile - 1);
  if (!boxrefresh()) return;  // the edits stay, the message said why
  datenbanklesen(id);
  Grid1->hide();
}

void dlgLiegeplatzeigenschaft::FruehereMieter(bool nachKennzeichen) {
  // The fourteen columns follow the order of the values in each hit, and GridX_Click picks them by
  // number. The first two have no heading and get width 0 below.
  static const char16_t* const kKoepfe[] = {u"",        u"",      u"Anrede",   u"Vorname", u"Name",
                                           u"Adresse", u"Plz",   u"Ort",      u"Land",    u"Geb.Dat.",
                                           u"Telefon", u"Mail",  u"Kennz.",   u"SegelNr."};
  QList<QStringList> treffer;
  QString fehler;
  if (!FruehereMieterSuchen(core::P().sDatenverzeichnis, (nachKennzeichen ? Text76 : Text69)->text(), nachKennzeichen,
                            treffer, &fehler)) {
    // the archive could not be read (another workstation holds it): said, not listed as no hits
    GridX->hide();
    ui::MsgBox(fehler, ui::vbExclamation);
    return;
  }
  GridX->Clear();
  GridX->setCols(14);
  GridX->setRows(static_cast<int>(treffer.size()) + 1);  // exactly the hits
  // With no hits the heading is the only row and is not fixed; GridX_Click closes the list when it
  // is clicked.
  GridX->setFixedRows(treffer.isEmpty() ? 0 : 1);
  GridX->show();
  const int drittel = static_cast<int>(std::lround(GridX->Width() / 3.0));
  for (int c = 0; c < 14; ++c) {
    GridX->setTextMatrix(0, c, QString::fromUtf16(kKoepfe[c]));
    GridX->setColAlignment(c, grid::flexAlignLeftCenter);
    // The first name, the name and the plate get a third of the width each, so the rest lies
    // beyond the right edge.
    GridX->setColWidth(c, c <= 1 ? 0 : (c == 3 || c == 4 || c == 12) ? drittel : grid::FlexGrid::kStandardSpaltenbreite);
  }
  // Each hit must bring fourteen values, since at() does not allow an index past the end.
  for (int r = 1; r <= treffer.size(); ++r)
    for (int c = 0; c < 14; ++c) GridX->setTextMatrix(r, c, treffer.at(r - 1).at(c));
}

void dlgLiegeplatzeigenschaft::GridX_Click(int zeile) {
  // With hits in the list, a click on the heading does nothing. Without hits the heading is the
  // only row, and the click goes on to close the list.
  if (GridX->Rows() > 1 && zeile == 0) return;
  if (zeile >= 1 && zeile < GridX->Rows()) {
    const auto zelle = [&](int c) { return GridX->TextMatrix(zeile, c); };
    // Setting the boxes from code does not raise textEdited, so filling Text69 and Text76 starts
    // no new search. The sail number in column 13 is shown but not taken over.
    Combo20->setEditText(zelle(2));
    Text68->setText(zelle(3));
    Text69->setText(zelle(4));
    Text70->setText(zelle(5));
    Text71->setText(zelle(6));
    Text72->setText(zelle(7));
    Text73->setText(zelle(8));
    Text75->setText(zelle(9));
    Text74->setText(zelle(10));
    Text78->setText(zelle(11));
    Text76->setText(zelle(12));
  }
  GridX->hide();
}

// --- small handlers --------------------------------------------------------------------------

void dlgLiegeplatzeigenschaft::Check15_Click() { RechnungsadresseUebernehmen(Check15, Check16, Combo17, 31); }

// Address 3 begins at Text43, so Text43 to Text48 are copied; Check15 copies Text31 to Text36.
void dlgLiegeplatzeigenschaft::Check16_Click() { RechnungsadresseUebernehmen(Check16, Check15, Combo18, 43); }

// The billing address (Combo19, Text58–Text63) is a copy of address 2 or 3 while its box is
// ticked, which unticks the other box; unticked, the billing boxes are emptied.
void dlgLiegeplatzeigenschaft::RechnungsadresseUebernehmen(QCheckBox* box, QCheckBox* andere, QComboBox* anrede,
                                                           int ersteSpalte) {
  const bool an = box->isChecked();
  // Has to come before the copying: unticking the other box runs this method for it, which empties
  // the billing boxes. Done afterwards, it would wipe the address just copied.
  if (an) andere->setChecked(false);
  Combo19->setEditText(an ? anrede->currentText() : QString());
  // Six boxes are paired by offset: with Check15 ticked, Text31 goes to Text58 and Text36 to
  // Text63.
  for (int i = 0; i < 6; ++i)
    TextSetzen(QStringLiteral("Text%1").arg(58 + i),
               an ? Steuerelement(QStringLiteral("Text%1").arg(ersteSpalte + i))->property("text").toString() : QString());
}

void dlgLiegeplatzeigenschaft::Check17_Click() {
  // The tick is accepted when Text30 holds an entry, whatever it is, and during a fill that is
  // taken as stored.
  if (fuellt_ || !Check17->isChecked() || !Text30->text().isEmpty()) return;
  ui::MsgBox(QStringLiteral("steht nur zur Verfügung wenn Platz Gekündet ist !!"));
  // This raises toggled again; the second call returns at once because the box is no longer
  // ticked.
  Check17->setChecked(false);
}

// The three address frames take turns in one place, so the sheet keeps its height.
void dlgLiegeplatzeigenschaft::TabStrip1_Click(int index) {
  // The tab bar reports -1 for a click beside the tabs.
  if (index < 0 || index > 2) return;
  QWidget* adresse = index == 2 ? Frame7 : Frame5;
  if (index == 1) {
    // The second address can be opened once Combo16 has a status; without one the notice appears
    // and the first address is shown.
    if (!Combo16->currentText().isEmpty())
      adresse = Frame6;
    else
      ui::MsgBox(QStringLiteral("kein Status angegeben!"));
  }
  core::Tauschen(adresse, {Frame5, Frame6, Frame7});
}

void dlgLiegeplatzeigenschaft::JahrVerschieben(int jahre) {
  if (Text67->text().isEmpty()) return;
  const QDate d = vb::ParseDatum(Text67->text());
  if (!d.isValid()) return;  // not a date: the box keeps its text
  // addYears moves a day that does not exist to the last one of the month: 29.02.2024 plus one
  // year is 28.02.2025, and one year back from there gives 28.02.2024, not the 29th.
  QDate neu = d.addYears(jahre);
  if (neu.isValid()) Text67->setText(vb::FormatDatum(neu));
}

QString dlgLiegeplatzeigenschaft::SteuerelementLesen(const QString& name) const {
  // An unknown name and a control of another kind give an empty text, just as an empty box does.
  QWidget* w = Steuerelement(name);
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  return {};
}

bool dlgLiegeplatzeigenschaft::SteuerelementSetzen(const QString& name, const QString& text) {
  QWidget* w = Steuerelement(name);
  // Only line edits and combo boxes can be set this way. False tells the caller that nothing was
  // changed, while TextSetzen alone would stay silent.
  if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w)) return false;
  TextSetzen(name, text);
  return true;
}

// --- showing -----------------------------------------------------------------------------------

void dlgLiegeplatzeigenschaft::Zeigen(int64_t id, bool modal, QWidget* besitzer) {
  // Asked before Instanz(), which hands out the sheet. Three cases follow: a new sheet is loaded,
  // one open on another berth is written back and moved, and one already on this berth is just
  // shown, edits included.
  const bool offen = Geladen();
  dlgLiegeplatzeigenschaft* w = Instanz();
  if (!offen) {
    try {
      w->Laden(id);
    } catch (...) {
      // a load the database refused (a lock) leaves no hidden sheet behind that a later
      // refill could fill and the next opening write back into its berth
      core::P().bDatenblattOffen = false;
      Entladen();
      throw;
    }
  } else if (w->schluessel_ != id) {
    // open on another berth: write it back, then move the sheet
    if (!w->boxrefresh()) return;
    // Comes after the write back, because it unticks the boxes that Werte reads.
    w->Vorbereiten(Mitglied::Oeffnen);
    if (w->Nachfuellen(id, Mitglied::Oeffnen)) {
      // The sheet now shows a berth that was found, so the next step counts from its number and
      // not from an earlier failed one.
      w->bLfdNrGefunden = true;
      if (const std::optional<Liegeplatzsatz> s = w->daten_.Lesen(id)) w->Text10->setText(w->Position(*s));
    }
  }
  // A sheet already on screen is brought up as it is; modal and besitzer have no effect then.
  if (w->isVisible()) {
    core::FensterZeigen(w);
    return;
  }
  // setParent with a new parent replaces the window flags, so they are passed along with
  // Qt::Dialog; otherwise the sheet would become a part of its owner's surface. It also hides the
  // widget, which the showing below makes good.
  if (besitzer && w->parentWidget() != besitzer) w->setParent(besitzer, w->windowFlags() | Qt::Dialog);
  if (modal) {
    w->exec();
    // exec returns when the sheet is closed, and the instance is then released, so w must not be
    // used after this line. A sheet shown without modal stays loaded.
    Entladen();
  } else {
    core::FensterZeigen(w);
  }
}

// --- Platznummer -------------------------------------------------------------------------------

Platznummer::Platznummer(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("Platznummer"));
  setWindowTitle(QStringLiteral("Platznummer Suche"));
  auto* l = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1 = new QPushButton(QStringLiteral("<< Übernehmen"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  oben->addWidget(Text1);
  oben->addWidget(Command1);
  l->addLayout(oben);
  Grid2 = new grid::FlexGrid(this);
  Grid2->setObjectName(QStringLiteral("Grid2"));
  // A plain list of one column without a heading; it is empty until something is entered in Text1.
  Grid2->setFixedRows(0);
  Grid2->setFixedCols(0);
  Grid2->setCols(1);
  Grid2->setRows(0);
  l->addWidget(Grid2);
  // The berth numbers are read once, when the dialog opens, and filtered in memory after that.
  // Grid1 is a list of texts here, not a grid as in the data sheet.
  Grid1 = Datenblattdaten(core::P().dbMarina).Platznummern();
  connect(Text1, &QLineEdit::textChanged, this, &Platznummer::Filtern);
  // The click puts the number into Text1, which in turn runs Filtern and narrows the list to
  // numbers beginning with it. The dialog stays open until Command1 is pressed.
  connect(Grid2, &grid::FlexGrid::Click, this, [this](int row, int) {
    if (row >= 0 && row < Grid2->Rows()) Text1->setText(Grid2->TextMatrix(row, 0));
  });
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void Platznummer::Filtern() {
  const QString t = Text1->text();
  QStringList treffer;
  // Matches the beginning of the number and respects upper and lower case: of 1, 12 and 21 the
  // entry "1" keeps 1 and 12. Once the box is emptied again, all numbers are listed.
  for (const QString& n : Grid1)
    if (n.startsWith(t)) treffer << n;
  Grid2->setRows(static_cast<int>(treffer.size()));
  for (int i = 0; i < treffer.size(); ++i) Grid2->setTextMatrix(i, 0, treffer[i]);
}

}  // namespace berth

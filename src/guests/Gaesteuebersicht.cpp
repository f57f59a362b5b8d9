/*
 * Builds and runs two overview windows over the guest receipts from one shared base class, where
 * the flag `zweites_` adds the CHF total, a fourth column in the year tables and the transfer to
 * the journal. The receipts are loaded once into Grid1, and the month list, the year statistics
 * and the annual overview are computed from its cells, so it must be filled before them. `belege_`
 * keeps the state of the receipts as shown and is replaced with each fill, because the context
 * menu hands it to the reprint and the cancellation. Printing and Excel export take the cells of
 * whichever grid belongs to the pressed button.
 */
#include "guests/Gaesteuebersicht.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "guests/model/Gastgebuehrenuebertragung.h"
#include "guests/model/Uebersicht.h"
#include "platform/db/Fehler.h"
#include "platform/grid/CellGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Wartecursor.h"
#include "platform/vb/Speicher.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace guests {

namespace {

// A twip is 1/1440 inch: at 96 dpi 15 twips make a pixel, so the lists are 737 by 381 pixels.
constexpr int kListenbreite = 11055;  // twips: the lists' design width
constexpr int kListenhoehe = 5715;
// The literal does not fit a signed 32-bit number, so the cast makes it negative. The high bit
// marks an index into the system colours, not an RGB value, so it has to pass through Farbe()
// before a style sheet can take it.
constexpr int32_t kMenuefarbe = static_cast<int32_t>(0x80000004);

const QString kOrtUndDatum = QStringLiteral("Valmsee, am &D");
const QString kTitel = QStringLiteral("Gästeliegeplatzvermietung - ");

// The captions of the switch boxes, by item.
const char* const kSchalterTexte[kSchalterAnzahl] = {
    "Beleg Nummer", "Hafenbezeichnung", "Platznummer", "Bootsnummer", "Anz. Personen", "TürCODE",
    "Datum Anreise", "Datum Abreise", "Datum der Ausstellung", "Aufenthaltsdauer/Nächte", "CHF Tarif/Nacht",
    "CHF Gebühr", "EUR Tarif/Nacht", "EUR Gebühr", "Beleg Nummer", "Hafenbezeichnung", "Platznummer", "Bootsnummer",
    "Anz. Personen", "TürCODE", "Datum Anreise", "Datum Abreise", "Aufenthaltsdauer/Nächte", "CHF Gebühr",
    "EUR Gebühr", "Name des Gastes", "Name des Gastes"};

// name() gives the form "#rrggbb", which the style sheets below expect.
QString Farbe(int32_t zahl) { return vb::FarbeAusZahl(zahl).name(); }

// The text a combo box shows: its prompt while nothing is chosen.
QString Anzeige(const QComboBox* c) { return c->currentIndex() < 0 ? c->placeholderText() : c->currentText(); }

// A parked control: kept with its name and handler, never seen, never reached by the keyboard.
void Parken(QWidget* w) {
  w->hide();
  w->setFocusPolicy(Qt::NoFocus);
}

// Nothing is chosen at first, so currentText() is empty and the handlers of Combo4, Combo5 and
// Combo6 return early until a year is picked.
QComboBox* Jahre(QWidget* eltern, const char* name, int von) {
  auto* c = core::Element<QComboBox>(eltern, name);
  c->addItems(Jahresliste(von, QDate::currentDate()));
  c->setCurrentIndex(-1);
  return c;
}

// Copies the grid with its heading row into the shape Jahresstatistik() returns, so that
// Vergleichen() gets both years alike.
std::vector<QStringList> Tabelle(const grid::FlexGrid& g) {
  std::vector<QStringList> t(static_cast<size_t>(g.Rows()));
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) t[static_cast<size_t>(r)] << g.TextMatrix(r, c);
  return t;
}

// The shorter of the two counts ends the loop: twelve widths on a grid of nine columns set nine,
// and columns without a width keep theirs.
void Breiten(grid::FlexGrid* g, const QList<int>& b) {
  for (int c = 0; c < b.size() && c < g->Cols(); ++c) g->setColWidth(c, b.at(c));
}

}  // namespace

// The order here matters. All controls come first, since the layouts and groups take their
// pointers. The signals follow, because adding the first tab already emits currentChanged, and
// TabStrip1_Click() needs the grids, frames and button groups. The load comes last, when
// everything it fills exists.
GaesteuebersichtFenster::GaesteuebersichtFenster(const char* name, const QString& titel, bool zweites)
    : QDialog(core::Hauptfenster()), zweites_(zweites) {
  core::DialogEinrichten(this, name, titel);
  sSchalter.fill(QStringLiteral("1"));

  // --- the tab area
  TabStrip1 = core::Element<QTabBar>(this, "TabStrip1");
  for (const char* t : {"Gesamtübersicht", "Monatsauswertung", "Monatsübersicht", "Jahresübersicht"})
    TabStrip1->addTab(QString::fromUtf8(t));
  // The minimum size alone would not change the current width. The resize does it at once, because
  // the column widths are computed from Width() during the load, before any layout has run.
  auto liste = [this](const char* n) {
    auto* g = core::Element<grid::FlexGrid>(this, n);
    g->setMinimumSize(core::Pixel(kListenbreite), core::Pixel(kListenhoehe));
    g->resize(core::Pixel(kListenbreite), core::Pixel(kListenhoehe));
    return g;
  };
  Grid1 = liste("Grid1");
  Grid1->setFixedCols(0);
  Grid2 = liste("Grid2");
  Grid2->setFixedCols(0);

  // year statistics and comparison
  Frame3 = core::Element<QGroupBox>(this, "Frame3", QStringLiteral("Monatsübersicht"));
  Label4 = core::Element<QLabel>(Frame3, "Label4", QStringLiteral("wähle Jahr:"));
  Combo4 = Jahre(Frame3, "Combo4", 2000);
  Label5 = core::Element<QLabel>(Frame3, "Label5", QStringLiteral("vergleichen mit:"));
  Combo5 = Jahre(Frame3, "Combo5", 2000);
  auto jahrestabelleAnlegen = [this](const char* n, int32_t fix) {
    auto* g = core::Element<grid::FlexGrid>(Frame3, n);
    // One heading row and 13 rows below it, matching the 13 boxes of `Differenzfelder`. The count
    // stays fixed, and jahrestabelle() drops what does not fit.
    g->setCols(zweites_ ? 4 : 3);
    g->setRows(14);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setBackColorFixed(fix);
    g->setMinimumSize(core::Pixel(zweites_ ? 4575 : 4455), core::Pixel(4455));
    g->resize(g->minimumSize());
    return g;
  };
  Grid10 = jahrestabelleAnlegen("Grid10", vb::RGB(206, 223, 255));
  Grid11 = jahrestabelleAnlegen("Grid11", vb::RGB(199, 251, 254));
  Label6 = core::Element<QLabel>(Frame3, "Label6", QStringLiteral("Umsatz +/-"));
  // the boxes stand level with the rows they compare: below the heading row, one row high each
  auto* felder = new QVBoxLayout;
  felder->setSpacing(0);
  // RowHeight() is in twips and has to be converted, while frameWidth() is already in pixels.
  felder->addSpacing(core::Pixel(Grid11->RowHeight(0)) + Grid11->frameWidth());
  for (int i = 0; i < 13; ++i) {
    // The names run from Text3 (i = 0) to Text15 (i = 12); Text16 and Text17 are other controls
    // further down.
    const QByteArray n = "Text" + QByteArray::number(i + 3);
    QLineEdit* f = core::Element<QLineEdit>(Frame3, n.constData());
    f->setReadOnly(true);
    f->setFixedSize(core::Pixel(1335), core::Pixel(Grid11->RowHeight(i + 1)));
    f->setStyleSheet(QStringLiteral("background-color: ") + Farbe(kMenuefarbe));
    // The box beside the last row, row 13 of the grids, is set in bold.
    if (i == 12) {
      QFont fett = f->font();
      fett.setBold(true);
      f->setFont(fett);
    }
    Differenzfelder[static_cast<size_t>(i)] = f;
    felder->addWidget(f);
  }
  felder->addStretch();
  Command8 = core::Knopf(Frame3, "Command8", "Tabelle nach Excel");
  Command9 = core::Knopf(Frame3, "Command9", "Tabelle Drucken");
  Command10 = core::Knopf(Frame3, "Command10", "Tabelle nach Excel");
  Command11 = core::Knopf(Frame3, "Command11", "Tabelle Drucken");
  {
    auto* f = new QGridLayout(Frame3);
    auto* oben1 = new QHBoxLayout;
    oben1->addWidget(Label4);
    oben1->addWidget(Combo4);
    oben1->addStretch();
    auto* oben2 = new QHBoxLayout;
    oben2->addWidget(Label5);
    oben2->addWidget(Combo5);
    oben2->addStretch();
    f->addLayout(oben1, 0, 0);
    f->addLayout(oben2, 0, 1);
    f->addWidget(Label6, 0, 2);
    f->addWidget(Grid10, 1, 0);
    f->addWidget(Grid11, 1, 1);
    f->addLayout(felder, 1, 2, Qt::AlignTop);
    f->addLayout(core::KnopfZeile({Command9, Command8}), 2, 0);
    f->addLayout(core::KnopfZeile({Command11, Command10}), 2, 1);
  }

  // annual overview
  Frame4 = core::Element<QGroupBox>(this, "Frame4", QStringLiteral("Jahresübersicht"));
  Label7 = core::Element<QLabel>(Frame4, "Label7", QStringLiteral("berechne ab"));
  Combo6 = Jahre(Frame4, "Combo6", 2005);
  Grid20 = core::Element<grid::FlexGrid>(Frame4, "Grid20");
  Grid20->setCols(4);
  Grid20->setFixedRows(1);
  Grid20->setFixedCols(1);
  Grid20->setBackColorFixed(vb::RGB(128, 255, 128));
  Grid20->setMinimumSize(core::Pixel(9000), core::Pixel(4455));
  Grid20->resize(Grid20->minimumSize());
  Command12 = core::Knopf(Frame4, "Command12", "Tabelle nach Excel");
  Command13 = core::Knopf(Frame4, "Command13", "Tabelle Drucken");
  {
    auto* f = new QGridLayout(Frame4);
    auto* oben = new QHBoxLayout;
    oben->addWidget(Label7);
    oben->addWidget(Combo6);
    oben->addStretch();
    f->addLayout(oben, 0, 0);
    f->addWidget(Grid20, 1, 0);
    f->addLayout(core::KnopfZeile({Command13, Command12}), 2, 0);
  }

  // --- the column on the right
  OKButton = core::Knopf(this, "OKButton", "Beenden");
  Command5 = core::Knopf(this, "Command5", "Gesamtliste Drucken");
  Command1 = core::Knopf(this, "Command1", "Liste Drucken");
  Combo1 = core::Element<QComboBox>(this, "Combo1");
  Combo1->addItems(Monatsnamen());
  Combo1->setPlaceholderText(QStringLiteral("wähle Monat    >>"));
  Combo1->setCurrentIndex(-1);
  Combo2 = Jahre(this, "Combo2", 2000);
  // With the current year preset, choosing a month is enough to start the evaluation.
  Combo2->setCurrentText(QString::number(QDate::currentDate().year()));
  Command4 = core::Knopf(this, "Command4", "MS-Excel Tabelle");
  Command3 = core::Knopf(this, "Command3", "MS-Excel Tabelle");
  Image1 = core::Element<QLabel>(this, "Image1");
  Image1->setFixedSize(core::Pixel(1215), core::Pixel(855));
  Label1 = core::Element<QLabel>(this, "Label1");
  Label1->setWordWrap(true);
  Label1->setFixedWidth(core::Pixel(1575));
  Label3 = core::Element<QLabel>(this, "Label3", QStringLiteral("Umsatz EUR"));
  Text2 = core::Element<QLineEdit>(this, "Text2");
  Label2 = core::Element<QLabel>(this, "Label2", QStringLiteral("Umsatz EUR"));
  Text1 = core::Element<QLineEdit>(this, "Text1");
  Command6 = core::Knopf(this, "Command6", "Einstellungen");
  Combo3 = core::Element<QComboBox>(this, "Combo3");
  Combo3->setEditable(true);
  Combo3->setEditText(QStringLiteral("Combo3"));
  Command2 = core::Knopf(this, "Command2", "Aktualisierung 1");
  Command14 = core::Knopf(this, "Command14", ">> JOURNAL");
  Command14->setStyleSheet(QStringLiteral("background-color: #FFC0C0"));
  Label8 = core::Element<QLabel>(this, "Label8", QStringLiteral("letzte Übertragung"));
  Text16 = core::Element<QLineEdit>(this, "Text16");
  Text16->setStyleSheet(QStringLiteral("background-color: #FFC0C0"));
  Text17 = core::Element<QLineEdit>(this, "Text17");
  Command15 = core::Knopf(this, "Command15", "Command15");
  GridH = core::Element<grid::FlexGrid>(this, "GridH");
  GridH->setFixedRows(0);
  GridH->setFixedCols(0);
  Cell1 = core::Element<grid::CellGrid>(this, "Cell1");
  Cell1->hide();  // the print engine only

  // the controls of the total list and those of the monthly evaluation take turns below "OK",
  // each group in a frame of its own (an empty one on the other tabs)
  auto gruppe = [this](std::initializer_list<QWidget*> elemente) { return core::Platz(this, elemente); };
  knoepfeGesamt_ = gruppe({Command5, Command4});
  // Text1 takes the CHF total and belongs to the group only in the second window. The first one
  // parks it but still needs it to exist, as monatslisteVorbereiten() writes to it in both.
  knoepfeMonat_ = zweites_ ? gruppe({Command1, Combo1, Combo2, Command3, Label1, Label2, Text1, Label3, Text2})
                           : gruppe({Command1, Combo1, Combo2, Command3, Label1, Label3, Text2});
  knoepfeLeer_ = gruppe({});
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(OKButton);
  for (QWidget* g : {knoepfeGesamt_, knoepfeMonat_, knoepfeLeer_}) rechts->addWidget(g);
  rechts->addWidget(Image1, 0, Qt::AlignHCenter);
  rechts->addStretch();
  if (zweites_) {
    rechts->addWidget(Command14);
    rechts->addWidget(Label8);
    rechts->addWidget(Text16);
  }
  rechts->addWidget(Command6);

  // --- the settings band
  einstellungen_ = new QWidget(this);
  Frame1 = core::Element<QGroupBox>(einstellungen_, "Frame1",
                                    QStringLiteral("Spalten-Anzeige Tabelle > Gesamtübersicht"));
  Frame2 = core::Element<QGroupBox>(einstellungen_, "Frame2",
                                    QStringLiteral("Spalten-Anzeige Tabelle > Monatsauswertung"));
  for (int k = 0; k < kSchalterAnzahl; ++k) {
    const QByteArray n = "Check" + QByteArray::number(k + 1);
    // Items 0 to 13 and 25 switch columns of the total list, items 14 to 24 and 26 those of the
    // month list. The guest's name comes last for both, so k = 25 is Check26 in Frame1 and k = 26
    // is Check27 in Frame2.
    const bool gesamt = k < 14 || k == 25;
    Check[static_cast<size_t>(k)] =
        core::Element<QCheckBox>(gesamt ? Frame1 : Frame2, n.constData(), QString::fromUtf8(kSchalterTexte[k]));
  }
  // in each frame the boxes stand in the order of the list's columns, eight in the left column
  auto ordnen = [this](QGroupBox* rahmen, int spalten, int (*schalter)(int)) {
    // `schalter` maps a list column to its item, since the items are not numbered in column order.
    // Column 9, for example, goes to row 1 of the right-hand column (9 % 8 = 1, 9 / 8 = 1).
    auto* f = new QGridLayout(rahmen);
    for (int c = 0; c < spalten; ++c) f->addWidget(Check[static_cast<size_t>(schalter(c))], c % 8, c / 8);
  };
  ordnen(Frame1, gesamtspalte::Anzahl, &GesamtSchalter);
  ordnen(Frame2, 12, &MonatSchalter);
  Command7 = core::Knopf(einstellungen_, "Command7", "Speichern");
  {
    auto* b = new QHBoxLayout(einstellungen_);
    b->setContentsMargins(0, 0, 0, 0);
    b->addWidget(Frame1);
    b->addWidget(Frame2);
    b->addWidget(Command7, 0, Qt::AlignBottom);
  }

  auto* lay = new QGridLayout(this);
  lay->addWidget(TabStrip1, 0, 0);
  // the lists take turns in one place of their own (in one cell of the grid the spacing above
  // them would follow the list added last)
  lay->addWidget(gruppe({Grid1, Grid2, Frame3, Frame4}), 1, 0);
  lay->addLayout(rechts, 0, 1, 2, 1);
  lay->addWidget(einstellungen_, 2, 0, 1, 2);
  // The window keeps to its size hint, so it grows and shrinks by itself when the settings band is
  // shown or hidden, and the user cannot resize it.
  lay->setSizeConstraint(QLayout::SetFixedSize);

  // parked beyond the edge: names and handlers kept, never seen nor reached by the keyboard
  for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command15, Combo3, Text17, GridH}) Parken(w);
  // In the first window these five controls are in no layout; left visible, they would lie over
  // the window's top left corner.
  if (!zweites_) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Text1}) Parken(w);
    for (QWidget* w : std::initializer_list<QWidget*>{Command14, Label8, Text16}) w->hide();
  } else {
    Image1->hide();
  }

  // a click applies its tab's layout also on the tab already chosen (after zeiger); the keys
  // change the tab without a click
  connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int i) { TabStrip1_Click(i + 1); });
  // Qt counts tabs from 0, TabStrip1_Click() from 1. A click on another tab raises both signals,
  // and the second run just repeats the same swap.
  connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabStrip1_Click(i + 1); });
  connect(OKButton, &QPushButton::clicked, this, &QWidget::close);
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command7, &QPushButton::clicked, this, core::Abgesichert([this] { Command7_Click(); }));
  connect(Combo1, &QComboBox::activated, this, core::Abgesichert([this] { Combo1_Click(); }));
  connect(Combo4, &QComboBox::activated, this, core::Abgesichert([this] { Combo4_Click(); }));
  connect(Combo5, &QComboBox::activated, this, core::Abgesichert([this] { Combo5_Click(); }));
  connect(Combo6, &QComboBox::activated, this, core::Abgesichert([this] { Combo6_Click(); }));
  // Command2_Click() can throw db::Fehler, and Qt does not support an exception leaving a slot, so
  // it must not be connected without the wrapper.
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Grid1, &grid::FlexGrid::MouseDown, this, [this](int knopf, int, int r, int) { Grid1_MouseDown(knopf, r); });
  const std::pair<QPushButton*, bool (GaesteuebersichtFenster::*)()> drucke[] = {
      {Command5, &GaesteuebersichtFenster::Command5_Click},   {Command1, &GaesteuebersichtFenster::Command1_Click},
      {Command9, &GaesteuebersichtFenster::Command9_Click},   {Command11, &GaesteuebersichtFenster::Command11_Click},
      {Command13, &GaesteuebersichtFenster::Command13_Click}};
  // The handlers return a result for direct callers, which a click drops. `f = f` copies the
  // member pointer into the lambda, as a structured binding cannot be captured by name before
  // C++20.
  for (const auto& [knopf, f] : drucke)
    connect(knopf, &QPushButton::clicked, this, core::Abgesichert([this, f = f] { (this->*f)(); }));
  const std::pair<QPushButton*, QString (GaesteuebersichtFenster::*)()> exporte[] = {
      {Command4, &GaesteuebersichtFenster::Command4_Click},   {Command3, &GaesteuebersichtFenster::Command3_Click},
      {Command8, &GaesteuebersichtFenster::Command8_Click},   {Command10, &GaesteuebersichtFenster::Command10_Click},
      {Command12, &GaesteuebersichtFenster::Command12_Click}, {Command15, &GaesteuebersichtFenster::Command15_Click}};
  for (const auto& [knopf, f] : exporte)
    connect(knopf, &QPushButton::clicked, this, core::Abgesichert([this, f = f] { (this->*f)(); }));
  connect(Command14, &QPushButton::clicked, this, core::Abgesichert([this] { Command14_Click(); }));

  // --- the load; a damaged settings file is named once, here
  QString datum, schalter;
  if (zweites_) Text16->setText(LetzteUebertragungLesen(core::P().sDatenverzeichnis, &datum));
  einstellungen_->hide();  // the settings band closed
  TabStrip1_Click(1);
  // Replaces the starting values set at the top. This read asks for the error text, while the
  // later ones in anzgri() and anzgri2() pass no target for it and stay silent.
  sSchalter = SchalterLesen(core::P().sDatenverzeichnis, &schalter);
  for (const QString& m : {datum, schalter})
    if (!m.isEmpty()) ui::MsgBox(m, ui::vbExclamation, QStringLiteral("Hinweis"));
  schaltersetzen20();
  // gesamtliste() throws when the receipts cannot be read. An exception leaving the constructor
  // would mean no window at all, so the call goes through AktionAusfuehren.
  core::AktionAusfuehren([this] { gesamtliste(); });
  anzgri();
  anzgri20();
  if (zweites_) {
    // ordered by receipt number
    Grid1->setCol(0);
    // Sorts by the column just selected. `belege_` is searched by receipt number and not by row,
    // so moving the rows does not break the link.
    Grid1->Sort(grid::flexSortNumericAscending);
  }
}

GaesteuebersichtFenster::~GaesteuebersichtFenster() {
  // the grids are children, freed only after this body: they go first, so that the heap is
  // given back once everything the lists held is free
  belege_ = {};
  // A deleted child leaves its parent's list, so the base class does not free it a second time.
  for (grid::FlexGrid* g : {Grid1, Grid2, GridH}) delete g;
  vb::SpeicherZurueckgeben();
}

// isHidden() tells whether the band itself was hidden. isVisible() would also be false as long as
// the window is not on the screen.
bool GaesteuebersichtFenster::EinstellungenOffen() const { return !einstellungen_->isHidden(); }

// --- the window ------------------------------------------------------------------------------

void GaesteuebersichtFenster::TabStrip1_Click(int index) {
  // A click beside the tabs reports index -1, which arrives here as 0 and changes nothing.
  if (index < 1 || index > 4) return;
  // the lists take turns in one place, and their controls in another
  QWidget* listen[4] = {Grid1, Grid2, Frame3, Frame4};
  core::Tauschen(listen[index - 1], {Grid1, Grid2, Frame3, Frame4});
  // Tabs 3 and 4 have no buttons in the right column, as theirs stand inside the frames; they get
  // the empty group.
  core::Tauschen(index == 1 ? knoepfeGesamt_ : index == 2 ? knoepfeMonat_ : knoepfeLeer_,
                 {knoepfeGesamt_, knoepfeMonat_, knoepfeLeer_});
  // When the call came from code or from tabBarClicked, this raises currentChanged and enters the
  // method once more. By then the index is already set, so no further signal follows and it ends
  // there.
  TabStrip1->setCurrentIndex(index - 1);
}

// Shows the month page but leaves the marked tab as it is. A click on that same tab still leads
// back, because tabBarClicked fires for the current tab too.
void GaesteuebersichtFenster::zeiger() {
  core::Tauschen(Grid2, {Grid1, Frame3, Frame4});
  core::Tauschen(knoepfeMonat_, {knoepfeGesamt_, knoepfeLeer_});
}

// Item k of the settings belongs to box k; SPini() writes them back in the same order.
void GaesteuebersichtFenster::schaltersetzen20() {
  for (int k = 0; k < kSchalterAnzahl; ++k)
    Check[static_cast<size_t>(k)]->setCheckState(SchalterAn(sSchalter[static_cast<size_t>(k)]) ? Qt::Checked
                                                                                                : Qt::Unchecked);
}

// Takes the switches from the settings file and not from the boxes, so unsaved ticks have no
// effect. The widths are meant for the full layout, so a grid with another column count, such as
// the short one of Command2_Click(), is left alone.
void GaesteuebersichtFenster::anzgri() {
  sSchalter = SchalterLesen(core::P().sDatenverzeichnis);
  if (Grid1->Cols() == gesamtspalte::Anzahl) Breiten(Grid1, GesamtlisteBreiten(sSchalter, Grid1->Width()));
}

// Needs no column check: the fills that call it run on the twelve columns set by
// monatslisteVorbereiten().
void GaesteuebersichtFenster::anzgri2() {
  sSchalter = SchalterLesen(core::P().sDatenverzeichnis);
  Breiten(Grid2, MonatslisteBreiten(sSchalter, Grid2->Width()));
}

// Stores the ticks of all boxes. Only Qt::Checked counts as on, and a failed write is reported
// here, so callers need no message of their own.
bool GaesteuebersichtFenster::SPini() {
  std::array<bool, kSchalterAnzahl> an{};
  for (int k = 0; k < kSchalterAnzahl; ++k) an[static_cast<size_t>(k)] = Check[static_cast<size_t>(k)]->checkState() == Qt::Checked;
  QString fehler;
  if (SchalterSchreiben(core::P().sDatenverzeichnis, an, &fehler)) return true;
  ui::MsgBox(fehler, ui::vbExclamation);
  return false;
}

// The button stays hidden while the band is open; Command7_Click() brings it back when it closes
// the band.
void GaesteuebersichtFenster::Command6_Click() {
  Command6->hide();
  einstellungen_->show();
}

// The order matters: anzgri() reads back what SPini() has written. After a failed write the list
// follows what the file holds, and the band closes all the same. The month list takes the new
// switches at its next evaluation.
void GaesteuebersichtFenster::Command7_Click() {
  SPini();
  anzgri();
  Command6->show();
  einstellungen_->hide();
}

// --- the total list --------------------------------------------------------------------------

void GaesteuebersichtFenster::gesamtlisteFuellen(bool mitRoh) {
  QString fehler;
  // Everything is read before the grid is touched, so a failure throws while the list and
  // `belege_` still belong together.
  std::optional<Gaesteliste> l = GaestelisteLesen(mitRoh, &fehler);
  if (!l) throw db::Fehler(fehler);
  ui::Wartecursor warten;
  // With redraw off, the grid is not painted between the changes to columns, widths and cells;
  // each path to the end has to turn it on again.
  Grid1->setRedraw(false);
  Grid1->setCols(gesamtspalte::Anzahl);
  Grid1->setFixedRows(1);
  Grid1->setColAlignment(-1, grid::flexAlignLeftCenter);
  Breiten(Grid1, GesamtlisteBreiten(Grid1->Width()));
  Grid1->ZellenSetzen(std::move(l->liste));
  Grid1->setRedraw(true);
  // Replaced together with the cells, so that a right click finds the state of the very receipts
  // on the screen.
  belege_ = std::move(l->gezeigt);
  // The raw table is large extra work and read only on request; its grid is parked and serves the
  // export in Command15_Click().
  if (mitRoh) {
    GridH->setRedraw(false);
    GridH->setCols(spalten::gaeste::gaeste::Spaltenanzahl);
    GridH->ZellenSetzen(std::move(l->roh));
    GridH->setRedraw(true);
  }
}

void GaesteuebersichtFenster::gesamtliste() { gesamtlisteFuellen(zweites_); }

// List and `belege_` are emptied before the read. If it fails, the window shows no receipts, and
// none that may have changed can be picked from an outdated list.
void GaesteuebersichtFenster::aktualisierung10() {
  Grid1->Clear();
  belege_ = {};
  core::AktionAusfuehren([this] { gesamtlisteFuellen(false); });
}

void GaesteuebersichtFenster::Command2_Click() {
  // the short layout of nine columns: from the fifteen, the name, the issue date, the nights,
  // the rates and the EUR fee left out
  static constexpr std::array<int, 9> kAus{0, 1, 2, 4, 5, 6, 7, 8, 12};
  static constexpr std::array<int, 9> kProzent{7, 20, 14, 16, 7, 12, 10, 10, 10};
  QString fehler;
  std::optional<Gaesteliste> l = GaestelisteLesen(false, &fehler);
  if (!l) throw db::Fehler(fehler);
  const QStringList koepfe = GesamtlisteKoepfe();
  // One run of cells, nine to a row: first the headings, where column 12 gets the shorter
  // "Gebühr", then data rows 1 to `zeilen`. Row 0 of `liste` is the heading of the full layout and
  // is skipped. Three receipts give 4 x 9 = 36 cells.
  std::vector<QString> zellen;
  for (int c : kAus) zellen.push_back(c == 12 ? QStringLiteral("Gebühr") : koepfe.at(c));
  for (int r = 1; r <= l->zeilen; ++r)
    for (int c : kAus) zellen.push_back(l->liste.text(r, c));
  Grid1->Clear();
  Grid1->setCols(9);
  Grid1->setColAlignment(-1, grid::flexAlignLeftCenter);
  for (int c = 0; c < 9; ++c) Grid1->setColWidth(c, Anteil(Grid1->Width(), kProzent[static_cast<size_t>(c)]));
  // The run carries no row count, so the nine columns must be set before it is handed over.
  Grid1->ZellenSetzen(std::move(zellen));
  belege_ = std::move(l->gezeigt);
}

void GaesteuebersichtFenster::Grid1_MouseDown(int knopf, int zeile) {
  if (zeile < 0) return;  // below the last row
  if (knopf == 2 && zeile == 0) {
    ui::MsgBox(QStringLiteral("Diese Zeile kann nicht gelöscht werden!"));
    return;
  }
  core::ProgrammZustand& p = core::P();
  // The row is noted for every button, the heading row included on a left click; only the right
  // button (2) goes on to the receipt.
  p.sGastZeile = QString::number(zeile);
  if (knopf != 2) return;
  // the entries act on this row's receipt as the list shows it and refresh this window after
  // a cancellation or its refusal
  p.lGastBeleg = Grid1->TextMatrix(zeile, gesamtspalte::Beleg).toLongLong();
  // Cuts out the part of the shown state that belongs to this receipt number, whatever row it
  // stands in after sorting.
  p.gastBelegGezeigt = belege_.Teil({db::Value(qint64(p.lGastBeleg))});
  // The callback is kept in the program state and can outlive this window. The QPointer turns null
  // when the window is destroyed, and the call then does nothing.
  QPointer<GaesteuebersichtFenster> fenster(this);
  p.gastUebersichtAuffrischen = [fenster] {
    if (fenster) fenster->aktualisierung10();
  };
  // Comes last, because receipt, shown state and callback must be in the program state before an
  // entry can act on them.
  p.dienste.aufrufen(core::einstieg::mousemenu2_mnu2);
}

// --- month evaluation ----------------------------------------------------------------------

void GaesteuebersichtFenster::monatslisteVorbereiten() {
  Text1->setText(QStringLiteral("-"));
  Label1->setText(QStringLiteral("Einnahmen vom ") + Anzeige(Combo1) + u' ' + Combo2->currentText());
  Grid2->Clear();
  Grid2->setRows(2);
  Grid2->setFixedRows(1);
  // 65280 is 0x00FF00, pure green, the same value in RGB and in the BGR order of VB.
  Grid2->setBackColorFixed(65280);
  // The key of the chosen month, shared by the three monatsfrage variants, so this method has to
  // run before any of them.
  vMonatJahr = MonatJahr(Anzeige(Combo1), Combo2->currentText());
  Grid2->setCols(12);
  Grid2->setColAlignment(-1, grid::flexAlignLeftCenter);
  Breiten(Grid2, MonatslisteBreiten(Grid2->Width()));
  // The headings must be in row 0 by the end, as monatsfrage() and monatsfrage3() read them back
  // from there.
  const QStringList koepfe = MonatslisteKoepfe();
  for (int c = 0; c < koepfe.size(); ++c) Grid2->setTextMatrix(0, c, koepfe.at(c));
}

// Only the month box starts the evaluation. After a change of year the same month can be picked
// again, since `activated` also fires for the current item.
void GaesteuebersichtFenster::Combo1_Click() {
  monatslisteVorbereiten();
  monatsfrage3();
}

void GaesteuebersichtFenster::monatsfrage3() {
  const Monatsliste m = MonatslisteBilden(Grid1->Daten(), vMonatJahr);
  // ZellenSetzen() replaces the heading row too, so its twelve texts are put in front of the
  // month's cells.
  std::vector<QString> zellen;
  for (int c = 0; c < 12; ++c) zellen.push_back(Grid2->TextMatrix(0, c));
  zellen.insert(zellen.end(), m.zellen.begin(), m.zellen.end());
  Grid2->ZellenSetzen(std::move(zellen));
  Text2->setText(m.eurText());
  if (zweites_) Text1->setText(m.chfText());
  anzgri2();
}

void GaesteuebersichtFenster::monatsfrage() {
  // the month's receipts as the saved query gives them, day by day; an error ends the fill,
  // the rows before it stay
  const Abfragetage a = MonatsabfrageLesen(vMonatJahr, 33);
  const Monatsliste m = MonatslisteAusAbfrage(Grid1->Daten(), a);
  std::vector<QString> zellen;
  for (int c = 0; c < 12; ++c) zellen.push_back(Grid2->TextMatrix(0, c));
  zellen.insert(zellen.end(), m.zellen.begin(), m.zellen.end());
  Grid2->ZellenSetzen(std::move(zellen));
  // In a month without receipts the totals are not written, and Text1 keeps the "-" from the
  // preparation.
  if (m.zeilen > 0) {
    Text1->setText(m.chfText());
    Text2->setText(m.eurText());
  }
  anzgri2();
}

void GaesteuebersichtFenster::monatsfrage2() {
  // the step-by-step variant: every record announced, then written (no fees, no totals)
  const Abfragetage a = MonatsabfrageLesen(vMonatJahr, 32);
  // Row 0 is the heading, so records start at row 1, and the grid grows by one row for each.
  int r = 1;
  for (const auto& tag : a.tage)
    for (const QStringList& f : tag) {
      ui::MsgBox(QString::number(tag.size()) + QStringLiteral(" Datensätze in Abfrage"));
      Grid2->setRows(r + 1);
      // The query's nine fields are spread over ten columns: an empty text at position 3 moves the
      // rest along, so field 3 lands in column 4 and field 8 in column 9. Column 3 itself is not
      // written.
      const QStringList zeile{f.at(0), f.at(1), f.at(2), QString(), f.at(3), f.at(4), f.at(5), f.at(6), f.at(7), f.at(8)};
      for (int c = 0; c < zeile.size(); ++c)
        if (c != 3) Grid2->setTextMatrix(r, c, zeile.at(c));
      ++r;
      ui::MsgBox(QString::number(r));
    }
}

// Without a chosen month there is nothing to export, and the empty result tells the caller so.
QString GaesteuebersichtFenster::Command3_Click() {
  if (Combo1->currentIndex() < 0) {
    ui::MsgBox(QStringLiteral("keine Auswertung zum Übertragen!"));
    return {};
  }
  return exceltabelle(*Grid2, Combo1->currentText() + u'-' + Combo2->currentText());
}

// --- year statistics and comparison ----------------------------------------------------------

void GaesteuebersichtFenster::jahrestabelle(grid::FlexGrid* g, const std::vector<QStringList>& t) {
  // Copies only what both sides have room for; cells of the grid beyond the table keep their text.
  for (int r = 0; r < static_cast<int>(t.size()) && r < g->Rows(); ++r)
    for (int c = 0; c < t[static_cast<size_t>(r)].size() && c < g->Cols(); ++c)
      g->setTextMatrix(r, c, t[static_cast<size_t>(r)].at(c));
  Breiten(g, JahresstatistikBreiten(g->Width(), zweites_));
  g->setColAlignment(-1, grid::flexAlignLeftCenter);
}

void GaesteuebersichtFenster::feldSetzen(QLineEdit* feld, const Differenzfeld& f) {
  // The starting colour also covers a value outside the four cases. More turnover shows light
  // green, less light orange, equal the window background.
  int32_t farbe = kMenuefarbe;
  switch (f.stand) {
    case Differenz::Neutral: farbe = kMenuefarbe; break;
    case Differenz::Gleich: farbe = grid::kFensterHintergrund; break;
    case Differenz::Mehr: farbe = vb::RGB(192, 255, 192); break;
    case Differenz::Weniger: farbe = vb::RGB(255, 224, 192); break;
  }
  feld->setStyleSheet(QStringLiteral("background-color: ") + Farbe(farbe));
  feld->setText(f.text);
}

void GaesteuebersichtFenster::Combo4_Click() {
  const QString jahr = Combo4->currentText();
  if (jahr.isEmpty()) return;
  // a new base year: the comparison is cleared
  for (int r = 0; r < Grid11->Rows(); ++r)
    for (int c = 0; c < Grid11->Cols(); ++c) Grid11->setTextMatrix(r, c, QString());
  // The boxes go back to their default state along with the table. Combo5 keeps its year, but the
  // comparison stays empty until a year is picked there again.
  for (QLineEdit* f : Differenzfelder) feldSetzen(f, Differenzfeld{});
  jahrestabelle(Grid10, Jahresstatistik(Grid1->Daten(), jahr, zweites_));
}

void GaesteuebersichtFenster::Combo5_Click() {
  const QString jahr = Combo5->currentText();
  if (jahr.isEmpty()) return;
  const std::vector<QStringList> t = Jahresstatistik(Grid1->Daten(), jahr, zweites_);
  jahrestabelle(Grid11, t);
  // The base year's figures are kept nowhere but in Grid10, so they are read back from its cells.
  const auto felder = Vergleichen(Tabelle(*Grid10), t, 2);
  // There are 13 boxes, so the comparison must not return more than 13 entries.
  for (size_t i = 0; i < felder.size(); ++i) feldSetzen(Differenzfelder[i], felder[i]);
}

// --- annual overview ---------------------------------------------------------------------

void GaesteuebersichtFenster::anzgri20() {
  // Gives the empty table its headings until Combo6_Click() replaces all cells.
  Grid20->setRows(2);
  const QStringList k = JahresuebersichtKoepfe();
  for (int c = 0; c < k.size(); ++c) Grid20->setTextMatrix(0, c, k.at(c));
}

void GaesteuebersichtFenster::Combo6_Click() {
  const QString ab = Combo6->currentText();
  if (ab.isEmpty()) return;
  const auto t = Jahresuebersicht(Grid1->Daten(), ab, QDate::currentDate().year());
  // A start year in the future gives no table. This is checked before the grid is cleared, so the
  // previous overview stays.
  if (!t) {
    ui::MsgBox(QStringLiteral("Datum liegt in der Zukunft!"));
    return;
  }
  Grid20->Clear();
  // value() gives an empty text where a row is too short. Each row thus adds exactly four cells,
  // and the rows after it stay aligned.
  std::vector<QString> zellen;
  for (const QStringList& z : *t)
    for (int c = 0; c < 4; ++c) zellen.push_back(z.value(c));
  Grid20->ZellenSetzen(std::move(zellen));
  Breiten(Grid20, JahresuebersichtBreiten(Grid20->Width()));
  Grid20->setColAlignment(-1, grid::flexAlignLeftCenter);
}

// --- printing and Excel ------------------------------------------------------------------------

bool GaesteuebersichtFenster::drucken(const grid::FlexGrid& g, const QString& titel) {
  // All print commands share the hidden Cell1 as their print engine and differ only in grid and
  // title.
  return grid::TabelleDrucken(*Cell1, g, kTitel + titel, kOrtUndDatum);
}

bool GaesteuebersichtFenster::Command5_Click() { return drucken(*Grid1, QStringLiteral("Gesamtliste")); }
bool GaesteuebersichtFenster::Command1_Click() {
  return drucken(*Grid2, QStringLiteral("Monatsliste ") + Anzeige(Combo1) + u'-' + Combo2->currentText());
}
bool GaesteuebersichtFenster::Command9_Click() {
  return drucken(*Grid10, QStringLiteral("Monatsübersicht ") + Combo4->currentText());
}
bool GaesteuebersichtFenster::Command11_Click() {
  return drucken(*Grid11, QStringLiteral("Monatsübersicht ") + Combo5->currentText());
}
bool GaesteuebersichtFenster::Command13_Click() {
  return drucken(*Grid20, QStringLiteral("Jahresübersicht ab ") + Combo6->currentText());
}

QString GaesteuebersichtFenster::exceltabelle(const grid::FlexGrid& g, const QString& blatt) {
  // The Excel commands all end here with their own grid and sheet name; the returned text is
  // passed through to the caller.
  return office::ExcelListeExportieren(blatt, office::Liste(g, office::Spaltenwahl::Alle), exportVerzeichnis);
}

QString GaesteuebersichtFenster::Command4_Click() { return exceltabelle(*Grid1, QStringLiteral("Jahresgebühren-Valmsee")); }
QString GaesteuebersichtFenster::Command8_Click() {
  return exceltabelle(*Grid10, QStringLiteral("Monatsübersicht -") + Combo4->currentText());
}
QString GaesteuebersichtFenster::Command10_Click() {
  return exceltabelle(*Grid11, QStringLiteral("Monatsübersicht -") + Combo5->currentText());
}
QString GaesteuebersichtFenster::Command12_Click() {
  return exceltabelle(*Grid20, QStringLiteral("Jahresübersicht ab ") + Combo6->currentText());
}
QString GaesteuebersichtFenster::Command15_Click() {
  return exceltabelle(*GridH, QStringLiteral("Jahresgebühren-Valmsee"));
}

// --- the transfer to the journal -------------------------------------------------------------

void GaesteuebersichtFenster::Command14_Click() {
  const QString keine = QStringLiteral("Es gibt keine neuen Belege zum Übertragen.");
  QString fehler;
  // What is read here is used twice: for the question to the user and as the state the transfer is
  // checked against. The user therefore agrees to exactly the receipts that are handed over.
  const std::optional<OffeneGastgebuehren> offen = OffeneGastgebuehrenLesen(&fehler);
  if (!offen) {
    ui::MsgBox(fehler, ui::vbExclamation);
    return;
  }
  if (offen->belege == 0) {
    ui::MsgBox(keine);
    return;
  }
  if (ui::MsgBox(UebertragungsFrage(*offen), ui::vbYesNo + ui::vbQuestion) != ui::vbYes) return;
  // Taken once, so that the transfer and the date shown in Text16 agree even when midnight passes
  // in between.
  const QDate heute = QDate::currentDate();
  ui::Wartecursor warten;
  const Gastuebertragung r = GastgebuehrenUebertragen(core::P().sDatenverzeichnis, heute, *offen);
  // Checked before ok(), so that receipts changed since the question are reported by name and not
  // as a general error.
  if (!r.geaendert.isEmpty()) {
    // the next press asks again with the receipts as they are now
    core::GeaendertMelden(r.geaendert);
    return;
  }
  if (!r.ok()) {
    ui::MsgBox(r.fehler, ui::vbExclamation);
    return;
  }
  // The transfer reports its own count, which can be 0 although the question named some receipts;
  // the shown date then stays as it was.
  if (r.belege == 0) {
    ui::MsgBox(keine);
    return;
  }
  Text16->setText(vb::FormatDatum(heute));
  // The transfer has succeeded by now, so these two texts are notes that follow it and do not undo
  // it.
  if (!r.datumFehler.isEmpty()) ui::MsgBox(r.datumFehler, ui::vbExclamation);
  if (!r.anschriftHinweis.isEmpty()) ui::MsgBox(r.anschriftHinweis, ui::vbExclamation, QStringLiteral("Hinweis"));
}

// --- the two windows -----------------------------------------------------------------------

Gaesteuebersicht::Gaesteuebersicht()
    : GaesteuebersichtFenster("Gästeübersicht", QStringLiteral("Gästeliegeplatz - Übersicht"), false) {}

// The flag `true` is what makes this the extended window; the class adds only its name and title.
Gaesteuebersicht2::Gaesteuebersicht2()
    : GaesteuebersichtFenster("Gästeübersicht2", QStringLiteral("Gästeliegeplatz - Übersicht2"), true) {}

}  // namespace guests

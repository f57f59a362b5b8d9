/*
 * Edits the colours, line widths and symbol size used to draw plans, together with the status
 * colours of the main window's buttons. werte_ holds the plan settings: the constructor fills it
 * through FarbeLesen2, Anzeigen copies it into the controls, and a picked plan colour is written
 * to it at once. OKButton_Click checks the number boxes, writes both ini files, completes werte_
 * from the controls and applies it to the open plans. The status colours have no place in werte_
 * and live in their colour fields. The arrows beside the symbol size are an exception, as they
 * apply the size immediately.
 */
#include "plan/dlgsymboleinstellung.h"

#include "core/Fensterhilfen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "plan/Farbfeld.h"
#include "plan/Fensterhilfen.h"
#include "plan/PlanHelfer.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"
#include "core/model/Planregister.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace plan {

namespace {

// With auto-repeat a held arrow keeps sending clicked, so the number runs on until the button is
// released.
QToolButton* Pfeil(QWidget* eltern, const char* name, Qt::ArrowType richtung) {
  auto* b = Element<QToolButton>(eltern, name);
  b->setArrowType(richtung);
  b->setAutoRepeat(true);
  return b;
}

// A whole number typed into one of the width and size boxes, nullopt for anything else.
std::optional<int> GanzeZahl(const QString& text) {
  // At most five digits, with blanks around them allowed: " 12 " gives 12, while an empty text,
  // "-3" and "2.5" give nullopt. The digit limit also keeps toInt from overflowing.
  static const QRegularExpression muster(QStringLiteral("^\\s*\\d{1,5}\\s*$"));
  if (!muster.match(text).hasMatch()) return std::nullopt;
  const int wert = text.trimmed().toInt();
  // Five digits reach up to 99999, so the upper bound needs its own test. Callers rely on it when
  // they cast the value to int16_t.
  if (wert > 32767) return std::nullopt;
  return wert;
}

// Takes a pointer to member so that callers can name a button without holding the main window.
// Without a main window the call does nothing.
void MainKnopf(QPushButton* core::frmMain::*knopf, int32_t farbe) {
  core::frmMain* haupt = core::P().frmHaupt;
  if (haupt) core::frmMain::SetzeKnopfFarbe(haupt->*knopf, farbe);
}

}  // namespace

dlgsymboleinstellung::dlgsymboleinstellung() {
  DialogEinrichten(this, "dlgsymboleinstellung", QStringLiteral("Farbeinstellungen"));

  auto feld = [](QWidget* eltern, const char* name) { return Element<Farbfeld>(eltern, name); };
  // Builds a number box; width and size boxes share it so that they come out equally narrow.
  auto box = [](QWidget* eltern, const char* name) {
    auto* t = Element<QLineEdit>(eltern, name);
    t->setMaximumWidth(48);
    core::Wertbreite(t, u"000");  // a line's width or a symbol's size
    return t;
  };
  auto haken = [](QWidget* eltern, const char* name) { return Element<QCheckBox>(eltern, name); };
  auto text = [](const char* t) { return new QLabel(QString::fromUtf8(t)); };

  TabStrip1 = new QTabBar(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  TabStrip1->addTab(QStringLiteral("Liegeplätze"));
  TabStrip1->addTab(QStringLiteral("Sonstige"));
  TabStrip1->addTab(QStringLiteral("Verwaltung"));

  // page 1: one row per berth layer
  Frame2 = new QFrame(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Picture1 = feld(Frame2, "Picture1");
  raumfuellung = feld(Frame2, "raumfüllung");
  Picture2 = feld(Frame2, "Picture2");
  Picture5 = feld(Frame2, "Picture5");
  Picture6 = feld(Frame2, "Picture6");
  Picture7 = feld(Frame2, "Picture7");
  Text1 = box(Frame2, "Text1");
  Text2 = box(Frame2, "Text2");
  Text3 = box(Frame2, "Text3");
  Text4 = box(Frame2, "Text4");
  C1 = Pfeil(Frame2, "C1", Qt::UpArrow);
  C2 = Pfeil(Frame2, "C2", Qt::DownArrow);
  C3 = Pfeil(Frame2, "C3", Qt::UpArrow);
  C4 = Pfeil(Frame2, "C4", Qt::DownArrow);
  C5 = Pfeil(Frame2, "C5", Qt::UpArrow);
  C6 = Pfeil(Frame2, "C6", Qt::DownArrow);
  Command1 = Pfeil(Frame2, "Command1", Qt::UpArrow);
  Command2 = Pfeil(Frame2, "Command2", Qt::DownArrow);
  Check1 = haken(Frame2, "Check1");
  Check2 = haken(Frame2, "Check2");
  Check3 = haken(Frame2, "Check3");
  Label21 = new Farbfeld(Frame2, QStringLiteral("n"));
  Label21->setObjectName(QStringLiteral("Label21"));
  {
    auto* g = new QGridLayout(Frame2);
    g->addWidget(text("Farbe Konturen:"), 0, 1);
    g->addWidget(text("Farbe Füllung:"), 0, 2);
    g->addWidget(text("KonturBreite:"), 0, 3);
    g->addWidget(text("Flächenfüllung"), 0, 4);
    // Each row ties together the controls of one kind of berth, so the loop below lays all three
    // out alike. The arrows get their function further down, in the tables auf and ab.
    const struct {
      const char* titel;
      Farbfeld* kontur;
      Farbfeld* fuellung;
      QLineEdit* breite;
      QToolButton* auf;
      QToolButton* ab;
      QCheckBox* fuellen;
    } zeilen[] = {{"Liegeplatz Allgemein", Picture1, raumfuellung, Text1, C1, C2, Check1},
                  {"Gästeliegeplatz  - FREI", Picture2, Picture5, Text2, C3, C4, Check2},
                  {"Gästeliegeplatz  - BELEGT", Picture6, Picture7, Text3, C5, C6, Check3}};
    // Row 0 holds the headings. The three kinds take rows 1 to 3, so r is 4 after the loop and
    // places the provisional berth below them.
    int r = 1;
    for (const auto& z : zeilen) {
      g->addWidget(text(z.titel), r, 0);
      g->addWidget(z.kontur, r, 1);
      g->addWidget(z.fuellung, r, 2);
      auto* b = new QHBoxLayout;
      b->addWidget(z.breite);
      b->addWidget(z.auf);
      b->addWidget(z.ab);
      g->addLayout(b, r, 3);
      g->addWidget(z.fuellen, r, 4, Qt::AlignCenter);
      ++r;
    }
    g->addWidget(text("Provisorischer Liegeplatz"), r, 0);
    auto* pr = new QHBoxLayout;
    pr->addWidget(text("Farbe"));
    pr->addWidget(Label21);
    g->addLayout(pr, r, 1);
    auto* gr = new QHBoxLayout;
    gr->addWidget(text("Grösse:"));
    gr->addWidget(Text4);
    gr->addWidget(Command1);
    gr->addWidget(Command2);
    // Spans columns 2 and 3, since this row has neither a fill colour nor a contour width of its
    // own.
    g->addLayout(gr, r, 2, 1, 2);
  }

  // page 2: guide lines and the marking of selected objects
  Frame3 = new QFrame(this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  Picture3 = feld(Frame3, "Picture3");
  markierungsfarbe = feld(Frame3, "markierungsfarbe");
  txt2 = box(Frame3, "txt2");
  c7 = Pfeil(Frame3, "c7", Qt::UpArrow);
  c8 = Pfeil(Frame3, "c8", Qt::DownArrow);
  {
    auto* v = new QVBoxLayout(Frame3);
    auto* wege = new QGroupBox(QStringLiteral("Hilfslinien"), Frame3);
    auto* w = new QHBoxLayout(wege);
    w->addWidget(text("Linienfarbe:"));
    w->addWidget(Picture3);
    w->addStretch();
    auto* mark = new QGroupBox(QStringLiteral("markierte Objekte"), Frame3);
    auto* m = new QHBoxLayout(mark);
    m->addWidget(text("aktuelle Farbe:"));
    m->addWidget(markierungsfarbe);
    m->addSpacing(12);
    m->addWidget(text("KonturBreite:"));
    m->addWidget(txt2);
    m->addWidget(c7);
    m->addWidget(c8);
    m->addStretch();
    v->addWidget(wege);
    v->addWidget(mark);
    v->addStretch();
  }

  // page 3: the colours of the administration's status views
  Frame4 = new QFrame(this);
  Frame4->setObjectName(QStringLiteral("Frame4"));
  Picture8 = feld(Frame4, "Picture8");
  Picture9 = feld(Frame4, "Picture9");
  Picture10 = feld(Frame4, "Picture10");
  {
    auto* g = new QGridLayout(Frame4);
    g->addWidget(Picture8, 0, 0);
    g->addWidget(text("Farbe für Freie Liegeplätze (ohne Vertrag)"), 0, 1);
    g->addWidget(Picture9, 1, 0);
    g->addWidget(text("Farbe für Belegte Liegepltätze (mit Vertrag)"), 1, 1);
    g->addWidget(Picture10, 2, 0);
    g->addWidget(text("Farbe für Freistellungen"), 2, 1);
    g->setRowStretch(3, 1);
  }

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("Abbrechen"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));

  auto* seiten = new QGridLayout;
  for (QFrame* f : {Frame2, Frame3, Frame4}) {
    f->setFrameStyle(QFrame::StyledPanel);
    // All three pages lie in the same grid cell, so one of them has to be shown and the others
    // hidden; Tauschen takes care of that.
    seiten->addWidget(f, 0, 0);
  }
  auto* links = new QVBoxLayout;
  links->setSpacing(0);
  links->addWidget(TabStrip1);
  links->addLayout(seiten, 1);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(OKButton);
  rechts->addWidget(CancelButton);
  rechts->addStretch();
  auto* lay = new QHBoxLayout(this);
  lay->addLayout(links, 1);
  lay->addLayout(rechts);

  // --- events ---
  connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) {
    // QTabBar reports -1 when no tab is current. The indexes 0, 1 and 2 stand for Frame2, Frame3
    // and Frame4, so the order of the addTab calls must not change without this line.
    if (i < 0 || i > 2) return;
    core::Tauschen(i == 0 ? Frame2 : i == 1 ? Frame3 : Frame4, {Frame2, Frame3, Frame4});
  });
  // Each plan colour is connected with its place in werte_. The three fill colours also pass their
  // check box, so that picking a colour can switch the filling on.
  connect(Picture1, &Farbfeld::Click, this, [this] { FarbeWaehlen(Picture1, &werte_.liegeplatz.kontur, nullptr); });
  connect(raumfuellung, &Farbfeld::Click, this,
          [this] { FarbeWaehlen(raumfuellung, &werte_.liegeplatz.fuellung, Check1); });
  connect(Picture2, &Farbfeld::Click, this, [this] { FarbeWaehlen(Picture2, &werte_.frei.kontur, nullptr); });
  connect(Picture5, &Farbfeld::Click, this, [this] { FarbeWaehlen(Picture5, &werte_.frei.fuellung, Check2); });
  connect(Picture6, &Farbfeld::Click, this, [this] { FarbeWaehlen(Picture6, &werte_.belegt.kontur, nullptr); });
  connect(Picture7, &Farbfeld::Click, this, [this] { FarbeWaehlen(Picture7, &werte_.belegt.fuellung, Check3); });
  connect(Label21, &Farbfeld::Click, this, [this] { FarbeWaehlen(Label21, &werte_.provisorisch, nullptr); });
  connect(Picture3, &Farbfeld::Click, this, [this] { FarbeWaehlen(Picture3, &werte_.hilfslinien, nullptr); });
  connect(markierungsfarbe, &Farbfeld::Click, this,
          [this] { FarbeWaehlen(markierungsfarbe, &werte_.markierung, nullptr); });
  // No target in werte_ is given for the status colours: the field itself keeps the choice until
  // OK reads it.
  for (Farbfeld* f : {Picture8, Picture9, Picture10})
    connect(f, &Farbfeld::Click, this, [this, f] { FarbeWaehlen(f, nullptr, nullptr); });
  connect(Check1, &QCheckBox::toggled, this, [this] { FuellungZeigen(Check1, raumfuellung, werte_.liegeplatz.fuellung); });
  connect(Check2, &QCheckBox::toggled, this, [this] { FuellungZeigen(Check2, Picture5, werte_.frei.fuellung); });
  connect(Check3, &QCheckBox::toggled, this, [this] { FuellungZeigen(Check3, Picture7, werte_.belegt.fuellung); });
  const std::pair<QToolButton*, QLineEdit*> auf[] = {{C1, Text1}, {C3, Text2}, {C5, Text3}, {c7, txt2}};
  const std::pair<QToolButton*, QLineEdit*> ab[] = {{C2, Text1}, {C4, Text2}, {C6, Text3}, {c8, txt2}};
  // The init capture copies the pointer into the lambda. The tables are local to the constructor,
  // so a reference into them would dangle by the time of the click.
  for (const auto& [knopf, feld] : auf) connect(knopf, &QToolButton::clicked, this, [this, feld = feld] { Auf(feld); });
  for (const auto& [knopf, feld] : ab) connect(knopf, &QToolButton::clicked, this, [this, feld = feld] { Ab(feld); });
  // The size arrows are not in the tables above because they also pass the new size on at once,
  // whereas the widths wait for OK.
  connect(Command1, &QToolButton::clicked, this, [this] {
    Auf(Text4);
    GroesseAnwenden();
  });
  connect(Command2, &QToolButton::clicked, this, [this] {
    Ab(Text4);
    GroesseAnwenden();
  });
  // Keeps the marking width in step with the typing, reading text that isn't a number yet as VB's
  // Val does. OK sets it again from the checked number.
  connect(txt2, &QLineEdit::textChanged, this,
          [this](const QString& t) { werte_.markierungsBreite = vb::CInt(vb::Val(t)); });
  connect(OKButton, &QPushButton::clicked, this, &dlgsymboleinstellung::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);

  // --- load ---
  // without ver.ini the status colours are those the main window's buttons show now
  core::frmMain* haupt = core::P().frmHaupt;
  // These three have to be set before FarbeLesen2 runs, because it calls FarbeLesen44, which
  // replaces them with the colours of ver.ini if that file can be read.
  Picture8->setFarbe(haupt ? core::frmMain::KnopfFarbe(haupt->Command4) : vb::kButtonFace);
  Picture9->setFarbe(haupt ? core::frmMain::KnopfFarbe(haupt->Command6) : vb::kButtonFace);
  Picture10->setFarbe(haupt ? core::frmMain::KnopfFarbe(haupt->Command7) : vb::kButtonFace);
  core::Tauschen(Frame2, {Frame3, Frame4});
  FarbeLesen2(true);
  Label21->setFarbe(werte_.provisorisch);  // the plan's colour rather than line 2 of pla.ini
  FarbeLesen44();
}

// Loads from two sources: pla.ini gives the colour of the provisional berth, the current plan
// gives the rest of werte_. Without a plan werte_ keeps its values and they are shown as they are.
// With melden false a problem with pla.ini is passed over in silence.
void dlgsymboleinstellung::FarbeLesen2(bool melden) {
  QString meldung;
  if (const auto pla = PlaIniLesen(core::P().sDatenverzeichnis, &meldung)) Label21->setFarbe(pla->farbe);
  if (melden && !meldung.isEmpty())
    ui::MsgBox(vb::MitFolge(meldung, QStringLiteral("die gezeigte Farbe des provisorischen Liegeplatzes bleibt; „OK“ "
                                                    "schreibt die Datei neu.")),
               ui::vbExclamation, QStringLiteral("Hinweis"));
  core::PlanFenster* plan = AktuellerPlan();
  if (plan) {
    // The present values go in as the second argument and the result replaces them as a whole.
    werte_ = PlanfarbenLesen(*plan->Map1, werte_);
    // setting a check box runs its click handler, as everywhere
    Check1->setChecked(werte_.liegeplatz.fuellen);
    Check2->setChecked(werte_.frei.fuellen);
    Check3->setChecked(werte_.belegt.fuellen);
  }
  // Has to follow the check boxes: their handlers may have set a fill field to the button colour,
  // and Anzeigen then puts the colour from werte_ into it.
  Anzeigen();
  FarbeLesen44();
  // the status buttons carry the plan's colours; without a plan there are none to show
  if (!plan) return;
  // The same pairing of buttons and fields is used in OKButton_Click; a change has to be made in
  // both places.
  MainKnopf(&core::frmMain::Command2, Picture5->Farbe());
  MainKnopf(&core::frmMain::Command3, raumfuellung->Farbe());
  MainKnopf(&core::frmMain::Command5, Picture7->Farbe());
}

// Copies from werte_ to the controls. Label21 and the three status colours are left out, because
// their values are set by the loading code.
void dlgsymboleinstellung::Anzeigen() {
  raumfuellung->setFarbe(werte_.liegeplatz.fuellung);
  Picture2->setFarbe(werte_.frei.kontur);
  Picture5->setFarbe(werte_.frei.fuellung);
  Picture6->setFarbe(werte_.belegt.kontur);
  Picture7->setFarbe(werte_.belegt.fuellung);
  Picture1->setFarbe(werte_.liegeplatz.kontur);
  Picture3->setFarbe(werte_.hilfslinien);
  markierungsfarbe->setFarbe(werte_.markierung);
  Text4->setText(QString::number(werte_.symbolGroesse));
  Text2->setText(QString::number(werte_.frei.breite));
  Text3->setText(QString::number(werte_.belegt.breite));
  Text1->setText(QString::number(werte_.liegeplatz.breite));
  // Triggers the textChanged handler, which writes the same number back: a width of 3 becomes "3"
  // and is read as 3 again.
  txt2->setText(QString::number(werte_.markierungsBreite));
}

void dlgsymboleinstellung::FarbeLesen44() {
  // a damaged ver.ini is named by the main window at the start
  const auto farben = VerIniLesen(core::P().sDatenverzeichnis);
  if (!farben) return;  // a missing or short file keeps the colours shown
  // The positions 0, 1 and 2 match the order in which OKButton_Click hands Picture8, Picture9 and
  // Picture10 to VerIniSchreiben.
  Picture8->setFarbe((*farben)[0]);
  Picture9->setFarbe((*farben)[1]);
  Picture10->setFarbe((*farben)[2]);
}

// Opens the colour choice with the field's present colour. wert may be null for colours kept
// outside werte_, and haken is null where there is no filling to switch on.
void dlgsymboleinstellung::FarbeWaehlen(Farbfeld* feld, int32_t* wert, QCheckBox* haken) {
  const auto farbe = ui::FarbeWaehlen(feld->Farbe());
  if (!farbe) return;  // cancelled: nothing changes
  // Stored before the box is ticked below, because the tick runs FuellungZeigen, which shows the
  // stored value; the other way round the old colour would come back into the field.
  if (wert) *wert = *farbe;
  feld->setFarbe(*farbe);
  // The button colour is what an unticked fill field shows, so choosing it doesn't switch the
  // filling on. A tick already set stays.
  if (haken && *farbe != vb::kButtonFace) haken->setChecked(true);
}

// Changes the display and leaves the stored colour alone. A red filling turns to the button colour
// when unticked and is red again when ticked.
void dlgsymboleinstellung::FuellungZeigen(QCheckBox* haken, Farbfeld* feld, const int32_t& wert) {
  feld->setFarbe(haken->isChecked() ? wert : vb::kButtonFace);
}

// Val reads the leading number and gives 0 if there is none, so "7" becomes "8" and an empty box
// "1". There is no upper limit here: stepping up from 32767 gives 32768, which GanzeZahl then
// refuses.
void dlgsymboleinstellung::Auf(QLineEdit* box) { box->setText(QString::number(vb::CLng(vb::Val(box->text())) + 1)); }

// Stops at 1: "5" becomes "4", while "1" and an empty box, which work out to 0 and -1, both end at
// "1". A width of 0 can therefore be typed but not reached with the arrow.
void dlgsymboleinstellung::Ab(QLineEdit* box) {
  const int32_t neu = vb::CLng(vb::Val(box->text())) - 1;
  box->setText(neu > 1 ? QString::number(neu) : QStringLiteral("1"));
}

// The check comes first because it guarantees that GanzeZahl returns a number, and one that fits
// into int16_t.
void dlgsymboleinstellung::GroesseAnwenden() {
  if (SymbolGroessePruefen()) ProvPunktGroesseSetzen(static_cast<int16_t>(*GanzeZahl(Text4->text())));
}

// Reports a bad size itself and puts the cursor into the box, so callers simply stop on false. It
// serves both the size arrows and OK.
bool dlgsymboleinstellung::SymbolGroessePruefen() {
  // a symbol of size 0 cannot be drawn, and the plan file refuses it
  const std::optional<int> groesse = GanzeZahl(Text4->text());
  if (groesse && *groesse > 0) return true;
  ui::MsgBox(QStringLiteral("Bitte bei \"Grösse\" eine ganze Zahl von 1 bis 32767 eingeben."),
             ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
  Text4->setFocus();
  return false;
}

// Keeps a fixed order: check all boxes, write the files, then touch plans and buttons. A bad
// number or a failed write leaves the dialog open before any plan has been changed.
void dlgsymboleinstellung::OKButton_Click() {
  auto& p = core::P();
  // the boxes take whole numbers only (the size one above 0); anything else is named and
  // nothing is written
  if (!SymbolGroessePruefen()) return;
  for (const auto& [feld, name] : {std::pair<QLineEdit*, const char*>{Text1, "KonturBreite Liegeplatz Allgemein"},
                                    {Text2, "KonturBreite Gästeliegeplatz - FREI"},
                                    {Text3, "KonturBreite Gästeliegeplatz - BELEGT"},
                                    {txt2, "KonturBreite markierte Objekte"}}) {
    // Tests whether there is a number, not its value, so a width of 0 passes. The size box is
    // stricter and was checked above.
    if (GanzeZahl(feld->text())) continue;
    ui::MsgBox(QStringLiteral("Bitte bei \"%1\" eine ganze Zahl eingeben.").arg(QString::fromUtf8(name)),
               ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
    feld->setFocus();
    return;
  }
  werte_.symbolGroesse = *GanzeZahl(Text4->text());
  QString fehler;
  // The || stops at the first failure: if pla.ini can't be written, ver.ini isn't attempted and
  // fehler describes that first problem. The size is trimmed because GanzeZahl also accepts blanks
  // around the digits.
  if (!PlaIniSchreiben(p.sDatenverzeichnis, {Text4->text().trimmed(), Label21->Farbe()}, &fehler) ||
      !VerIniSchreiben(p.sDatenverzeichnis, {Picture8->Farbe(), Picture9->Farbe(), Picture10->Farbe()}, &fehler)) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Fehler!"));
    return;
  }
  werte_.provisorisch = Label21->Farbe();
  // Takes the colours from the fields and not from werte_, so a kind of berth whose filling is
  // unticked can give its button the plain button colour.
  MainKnopf(&core::frmMain::Command2, Picture5->Farbe());
  MainKnopf(&core::frmMain::Command3, raumfuellung->Farbe());
  MainKnopf(&core::frmMain::Command5, Picture7->Farbe());
  werte_.markierung = markierungsfarbe->Farbe();
  // The optionals can be dereferenced without a test here, because the loop above has returned if
  // one of these boxes held no number.
  werte_.markierungsBreite = *GanzeZahl(txt2->text());
  werte_.liegeplatz.breite = *GanzeZahl(Text1->text());
  werte_.frei.breite = *GanzeZahl(Text2->text());
  werte_.belegt.breite = *GanzeZahl(Text3->text());
  // Contour and fill colours need no copying: FarbeWaehlen has already stored them. An unticked
  // fill field may show the button colour, and reading it back would lose the real one.
  werte_.liegeplatz.fuellen = Check1->isChecked();
  werte_.frei.fuellen = Check2->isChecked();
  werte_.belegt.fuellen = Check3->isChecked();
  for (const core::PlanZeile& zeile : core::BereichZeilen()) {
    for (const core::PlanEintrag& eintrag : core::Plaene()) {
      // Pairs the plan rows with the registered entries by id and skips entries that have no
      // window, since there is no map to recolour.
      if (eintrag.id != zeile.id || !eintrag.fenster) continue;
      PlanfarbenAnwenden(*eintrag.fenster->Map1, werte_);
      // Draws the map again with the colours and widths that have just been set.
      eintrag.fenster->MapCommand(map::MapBefehl::NeuZeichnen);
    }
  }
  // The cast loses nothing, as SymbolGroessePruefen has limited the size to 1 to 32767.
  ProvPunktGroesseSetzen(static_cast<int16_t>(werte_.symbolGroesse));
  // Saving the plans is left out for user level 2; the open plans carry the new settings all the
  // same.
  if (p.lBenutzerstufe != 2) p.dienste.aufrufen(core::einstieg::PlaeneSpeichern, true);
  // The status buttons change last, after ver.ini has been written with the same three colours.
  MainKnopf(&core::frmMain::Command4, Picture8->Farbe());
  MainKnopf(&core::frmMain::Command6, Picture9->Farbe());
  MainKnopf(&core::frmMain::Command7, Picture10->Farbe());
  close();
}

}  // namespace plan

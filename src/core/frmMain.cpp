#include "core/frmMain.h"
#include "db/Spalten.h"
#include "core/Fensterhilfen.h"

#include "core/Aktion.h"
#include "core/model/Benutzerdatei.h"
#include "core/model/Datenbankzustand.h"
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Praesenz.h"
#include "core/model/Programm.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/ui/Kalender.h"
#include "platform/vb/Vb.h"
#include "core/model/Planregister.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace core {

namespace {
// The window geometry is kept in twips, as the stored values always were.
constexpr double kTwipsProPixel = 15.0;
int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsProPixel)); }
double twips(int pixel) { return pixel * kTwipsProPixel; }
}  // namespace

// --- status bar ---------------------------------------------------------------

namespace {
// A panel that asks for its width in the status bar but gives way on a narrow screen. A status
// text it cannot show whole ends in "…" and is shown whole as its tool tip; Text() is always
// the whole text.
class Panel : public QLabel {
  Q_OBJECT
 public:
  Panel(int breite, int mindestens, QWidget* parent) : QLabel(parent), breite_(breite), mindestens_(mindestens) {}
  QSize sizeHint() const override { return {breite_, QLabel::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return {mindestens_, QLabel::minimumSizeHint().height()}; }
  const QString& Text() const { return text_; }
  void Setzen(const QString& text) {
    text_ = text;
    setToolTip(text);
    zeigen();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    zeigen();
  }

 private:
  void zeigen() { setText(fontMetrics().elidedText(text_, Qt::ElideRight, std::max(0, contentsRect().width()))); }
  QString text_;
  int breite_;
  int mindestens_;
};
}  // namespace

StatusLeiste::StatusLeiste(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sbStatusBar"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(2, 0, 2, 0);
  lay->setSpacing(2);
  // panel 1 stretches (at least 1764 twips); panels 2 to 5 have fixed widths
  const int breiten[5] = {1764, 4410, 5292, 5292, 5292};
  for (int i = 0; i < 5; ++i) {
    // panel 1 keeps at least its width; the others give way on a narrow screen
    auto* l = new Panel(px(breiten[i]), i == 0 ? px(breiten[i]) : 40, this);
    l->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    if (i > 0) l->setMaximumWidth(px(breiten[i]));
    lay->addWidget(l, i == 0 ? 1 : 0);
    panels_[i] = l;
  }
  static_cast<Panel*>(panels_[0])->Setzen(QStringLiteral("Status"));
}

QString StatusLeiste::Text(int panel) const {
  if (panel < 1 || panel > 5) return {};
  return static_cast<const Panel*>(panels_[panel - 1])->Text();
}

void StatusLeiste::setText(int panel, const QString& text) {
  if (panel < 1 || panel > 5) return;
  static_cast<Panel*>(panels_[panel - 1])->Setzen(text);
}

void StatusText(const QString& text) {
  if (ProgrammGesetzt() && P().frmHaupt) P().frmHaupt->sbStatusBar->setText(1, text);
}

// --- window -------------------------------------------------------------------

frmMain::frmMain() {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Velmaro"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  mdiArea = new QMdiArea(this);
  mdiArea->setObjectName(QStringLiteral("mdiArea"));
  setCentralWidget(mdiArea);

  auto* leiste = new QStatusBar(this);
  sbStatusBar = new StatusLeiste(leiste);
  leiste->addWidget(sbStatusBar, 1);
  setStatusBar(leiste);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);

  MenuesAnlegen();
  ToolbarAnlegen();
  StatusknoepfeAnlegen();
}

frmMain::~frmMain() {
  if (ProgrammGesetzt() && P().frmHaupt == this) P().frmHaupt = nullptr;
}

void frmMain::SetzeKnopfFarbe(QPushButton* knopf, int32_t farbe) {
  if (!knopf) return;
  knopf->setProperty("farbe", farbe);
  knopf->setStyleSheet(QStringLiteral("background-color: %1;").arg(vb::FarbeAusZahl(farbe).name()));
}

int32_t frmMain::KnopfFarbe(const QPushButton* knopf) {
  const QVariant v = knopf ? knopf->property("farbe") : QVariant();
  return v.isValid() ? v.toInt() : vb::kButtonFace;
}

void frmMain::StatusknoepfeAnlegen() {
  auto knopf = [this](const char* name, const char* text) {
    auto* b = Element<QPushButton>(Toolbar1, name, QString::fromUtf8(text));
    Toolbar1->addWidget(b);
    b->setProperty("farbe", vb::kButtonFace);
    return b;
  };
  Toolbar1->addSeparator();
  Command1 = knopf("Command1", "Bild");
  Command2 = knopf("Command2", "Zeige Freie Plätze");
  Command3 = knopf("Command3", "Normale Ansicht");
  Command4 = knopf("Command4", "Zeige Plätze ohne Vertrag");
  Command5 = knopf("Command5", "Zeige Belegung");
  Command6 = knopf("Command6", "Zeige gek. Plätze");
  Command7 = knopf("Command7", "Zeige Freistellungen");
  // the status views belong to the berth status part
  const std::pair<QPushButton*, Einstieg<signatur::Fenster>> ansichten[] = {
      {Command1, einstieg::Command1_Click}, {Command2, einstieg::Command2_Click},
      {Command3, einstieg::Command3_Click}, {Command4, einstieg::Command4_Click},
      {Command5, einstieg::Command5_Click}, {Command6, einstieg::Command6_Click},
      {Command7, einstieg::Command7_Click}};
  for (const auto& [b, e] : ansichten) {
    b->setEnabled(P().dienste.vorhanden(e));
    connect(b, &QPushButton::clicked, this, Abgesichert([e] { P().dienste.aufrufen(e); }));
  }
  dview = new ui::Kalender(this);
  dview->setObjectName(QStringLiteral("dview"));
  dview->hide();
}

PlanFenster* frmMain::aktuellerPlan() const { return AktuellerPlanEintrag().fenster; }

// --- load ---------------------------------------------------------------------

void frmMain::GeometrieLesen() {
  QSettings s;
  s.beginGroup(QStringLiteral("Settings"));
  const double links = vb::Val(s.value(QStringLiteral("MainLeft"), QStringLiteral("1000")).toString());
  const double oben = vb::Val(s.value(QStringLiteral("MainTop"), QStringLiteral("1000")).toString());
  const double breite = vb::Val(s.value(QStringLiteral("MainWidth"), QStringLiteral("6500")).toString());
  const double hoehe = vb::Val(s.value(QStringLiteral("MainHeight"), QStringLiteral("6500")).toString());
  move(px(links), px(oben));
  resize(std::max(px(breite), 200), std::max(px(hoehe), 150));
}

void frmMain::GeometrieSchreiben() {
  if (isMinimized()) return;
  QSettings s;
  s.beginGroup(QStringLiteral("Settings"));
  const QRect g = geometry();
  const QRect f = frameGeometry();
  s.setValue(QStringLiteral("MainLeft"), QString::number(twips(f.left())));
  s.setValue(QStringLiteral("MainTop"), QString::number(twips(f.top())));
  s.setValue(QStringLiteral("MainWidth"), QString::number(twips(g.width())));
  s.setValue(QStringLiteral("MainHeight"), QString::number(twips(g.height())));
  s.sync();
}

QString DruckernamenLesen(ProgrammZustand& p) {
  QString meldung;
  const auto items = vb::Einstellungsdatei::LesenFallsDa(
      vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("printer.ini")), 5,
      QStringLiteral("gedruckt wird auf dem Standarddrucker des Systems, bis unter Einstellungen › Ausgabe "
                     "gespeichert ist."),
      &meldung);
  QString* namen[] = {&p.sDruckerAllgemein, &p.sDruckerPlan, &p.sDruckerKran, &p.sDruckerQuittung,
                      &p.sDruckerSerienbrief};
  for (int i = 0; i < 5; ++i) *namen[i] = items.value_or(QStringList()).value(i);
  return meldung;
}

void frmMain::EinstellungenLesen() {
  auto& p = P();
  // a damaged file is named, and what the program does without it
  QString farben;
  const QString drucker = DruckernamenLesen(p);
  // ver.ini: the colours of three status buttons; a missing or damaged file keeps the button face
  const QString ver = vb::DateiFinden(p.sDatenverzeichnis, QStringLiteral("ver.ini"));
  const QString knopffarbe = QStringLiteral("die Knöpfe der Statusansichten behalten ihre Farbe.");
  if (auto items = vb::Einstellungsdatei::LesenFallsDa(ver, 3, knopffarbe, &farben)) {
    QPushButton* knoepfe[] = {Command4, Command6, Command7};
    for (int i = 0; i < 3; ++i) {
      if (const auto farbe = vb::FarbzahlAusText(items->at(i))) SetzeKnopfFarbe(knoepfe[i], *farbe);
      else if (!items->at(i).trimmed().isEmpty() && farben.isEmpty())
        farben = vb::Einstellungsdatei::EintragFalsch(ver, i + 1, items->at(i), QStringLiteral("keine Farbe"), knopffarbe);
    }
  }
  for (const QString& meldung : {drucker, farben})
    if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, QStringLiteral("Hinweis"));
}

void frmMain::Load() {
  auto& p = P();
  p.frmHaupt = this;
  GeometrieLesen();
  const QList<PlanZeile> plaene = BereichZeilen();
  if (plaene.isEmpty()) return;
  const int anzahl = std::min<int>(plaene.size(), kMaxPlaene);
  for (int i = 0; i < anzahl; ++i) {
    PlanFenster* f = p.dienste.rufen(einstieg::NeuesPlanFensterAnlegen).value_or(nullptr);
    if (!f) f = new PlanFenster;
    p.frmPlan[i] = f;
    f->ZeichnungLaden(vb::DateiFinden(p.sZeichnungsverzeichnis, plaene[i].datei));
    QMdiSubWindow* rahmen = mdiArea->addSubWindow(f);
    rahmen->setWindowTitle(plaene[i].bezeichnung);
    f->setWindowTitle(plaene[i].bezeichnung);
    rahmen->show();
    p.lPlanTabelle[i][1] = f->hWnd();
    f->SteuerelementeSichtbar(false);
  }
  p.dienste.aufrufen(einstieg::LayerModusSetzen, 1);
  for (int k = 0; k < p.iPlanAnzahl && k < anzahl; ++k) p.frmPlan[k]->SteuerelementeSichtbar(true);
  p.bOhneDatenblatt = true;
  // the plan windows are tiled over the frame's final size: at once when the main window is
  // already on the screen, otherwise once it has been shown
  if (isVisible())
    mnuFensterAnordnen_Click();
  else
    anordnenNachZeigen_ = true;
  if (auto g = p.dienste.rufen(einstieg::SymbolGroesseLesen)) p.lTuerGroesse = *g;
  Timer1->setInterval(5000);
  Toolbar1->hide();
  p.bSchluesselMarkieren = false;
  EinstellungenLesen();
}

// --- tiling -------------------------------------------------------------------

QList<QRectF> frmMain::Kachelung(int n, double W, double H) {
  QList<QRectF> out;
  if (n <= 0) return out;
  const int zeilen = static_cast<int>(std::floor(std::sqrt(n + 1.0)));
  const int spalten = (n + zeilen - 1) / zeilen;
  const int letzte = spalten + n - zeilen * spalten;
  for (int r = 1; r <= zeilen; ++r) {
    const int m = r == zeilen ? letzte : spalten;
    for (int c = 1; c <= m; ++c)
      out << QRectF((c - 1) * W / m, (r - 1) * H / zeilen, W / m, H / zeilen);
  }
  return out;
}

void frmMain::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!anordnenNachZeigen_) return;
  anordnenNachZeigen_ = false;
  // after the events of showing, when the frame and its client area have their size
  QTimer::singleShot(0, this, [this] { mnuFensterAnordnen_Click(); });
}

void frmMain::mnuFensterAnordnen_Click() {
  auto& p = P();
  for (const PlanEintrag& eintrag : Plaene())
    if (eintrag.fenster && eintrag.fenster->Rahmen()) eintrag.fenster->Rahmen()->showNormal();
  // the plan windows fill the client area of the frame
  const QSize flaeche = mdiArea->viewport()->size();
  const int n = std::min<int>(BereichZeilen().size(), p.iPlanAnzahl);
  const QList<QRectF> rechtecke = Kachelung(n, flaeche.width(), flaeche.height());
  for (int k = 0; k < rechtecke.size(); ++k) {
    QMdiSubWindow* r = p.frmPlan[k] ? p.frmPlan[k]->Rahmen() : nullptr;
    if (!r) continue;
    r->showNormal();
    r->setGeometry(rechtecke[k].toRect());
  }
}

// --- closing ------------------------------------------------------------------

void frmMain::mnuClose_Click() {
  close();
}

void frmMain::closeEvent(QCloseEvent* e) {
  // the close is never cancelled; every way of closing does what "Beenden" does
  e->accept();
  Entladen();
}

void frmMain::Entladen() {
  if (entladen_) return;
  entladen_ = true;
  auto& p = P();
  p.bBeenden = true;
  Timer1->stop();
  // after a login every way of closing saves like "Beenden"; before it (the login's cancel,
  // the close box) nobody has changed a plan and nothing is saved; a plan that cannot be
  // saved is reported and the program still ends in order
  if (p.bAngemeldet && RechtsTrimmen(p.sBenutzer) != QStringLiteral("Verwaltung"))
    AktionAusfuehren([&p] { p.dienste.aufrufen(einstieg::PlaeneSpeichern, true); });
  GeometrieSchreiben();
  PraesenzSchreiben(p.sDatenverzeichnis, {QStringLiteral("0"), p.sDravnetBenutzer, QStringLiteral("close")});
  Q_EMIT beendet();
}

}  // namespace core

namespace core {

// --- key reminder timer ---------------------------------------------------------

void frmMain::ErinnerungStarten() {
  // the ticks start after a successful login, and only when the load set the interval
  erinnerungAn_ = true;
  if (Timer1->interval() > 0 && !Timer1->isActive()) Timer1->start();
}

void frmMain::ReminderNeuOeffnen() {
  auto& p = P();
  if (!p.dbProtocol.isOpen()) return;
  try {
    p.rsReminder = p.dbProtocol.QueryDefs(QStringLiteral("Reminder")).OpenRecordset();
  } catch (const db::Fehler&) {
    // the next reopening tries again; the reminder must not stop the program
    p.rsReminder = db::Recordset();
  }
}

void frmMain::Timer1_Timer() {
  // a modal dialog does not stop Qt's timers: no tick while the reminder of a tick is open
  if (tickLaeuft_ || !erinnerungAn_) return;
  tickLaeuft_ = true;
  struct Ende {
    bool& b;
    ~Ende() { b = false; }
  } ende{tickLaeuft_};
  auto& p = P();
  ++p.iTimerZaehler;
  if (p.iTimerZaehler == 20) {
    ReminderNeuOeffnen();
    p.iTimerZaehler = 0;
  }
  db::Recordset& rs = p.rsReminder;
  if (!rs.isOpen()) return;
  const QDateTime jetzt = uhr ? uhr() : QDateTime::currentDateTime();
  // every tick walks the whole query from its first row: a walk that found nothing due
  // leaves the recordset at its end, and a return time reached since must still be seen
  try {
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      const db::Value faellig = rs(spalten::protocol::Protocol::Termin);
      if (faellig.isNull()) continue;
      const QDateTime wann = faellig.toDateTime();
      if (wann.isValid() && wann <= jetzt) {
        p.dienste.aufrufen(einstieg::DlgKeyErinnerung);
        return;
      }
    }
  } catch (const db::Fehler&) {
    rs = db::Recordset();  // reopened at the next 20th tick
  }
}

}  // namespace core

#include "frmMain.moc"

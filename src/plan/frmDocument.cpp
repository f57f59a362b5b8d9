/*
 * Runs one plan's window: map signals and the frame's window states become changes to the shared
 * state in core::P(), above all iAktPlan, and calls by name through P().dienste. Activation comes
 * either from the frame or from a map event. ActivateMe makes the plan current first, and only
 * then does DiverseAktualisierungen redraw it and refresh the lists, which depend on iAktPlan. A
 * selection change updates the record of shown berths and doors, then the status bar, then the
 * open lists, and last it finishes a drawing tool. Focus, activation and selection can each raise
 * the others again, so flags stop the nested calls.
 */
#include "plan/frmDocument.h"

#include "plan/model/Schnellinfo.h"
#include "plan/model/Umfaerben.h"

#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "plan/PlanHelfer.h"
#include "plan/gPrint.h"
#include "plan/layerblatt1.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/print/Drucker.h"
#include "core/model/Planregister.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <optional>

namespace plan {

namespace {

// 255 twips, the side of the two small buttons, at 15 twips a pixel.
constexpr int kKnopf = 17;

// The menus of the berth layers, one berth or several.
bool IstLiegeplatzLayer(const QString& L) {
  // Only whole names count, so "Liegeplatz_PR" is not taken here and has its own branch in
  // KontextMenues.
  if (L == QStringLiteral("Liegeplatz") || L == QStringLiteral("Liegeplatz_FREI") ||
      L == QStringLiteral("Liegeplatz_BELEGT"))
    return true;
  // "Status-1" to "Status-15" match; "Status-16" or "Status-01" does not.
  for (int k = 1; k <= 15; ++k)
    if (L == QStringLiteral("Status-%1").arg(k)) return true;
  return false;
}

// A check box or option button of an open window of another part, by the object names;
// false when the window is not open.
bool Angehakt(const char* fenster, const char* steuerelement) {
  // False also stands for a window that has no such button, so callers test the window's own open
  // flag first where the difference matters.
  const QString f = QString::fromUtf8(fenster);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() != f) continue;
    if (auto* b = w->findChild<QAbstractButton*>(QString::fromUtf8(steuerelement))) return b->isChecked();
  }
  return false;
}

// The PrimaryIDs of the selected objects on the layers `liegtAuf` takes (the berth layers: the
// status bar shows their berths; the door layer: their cylinders).
QStringList AusgewaehlteNummern(const map::Zeichnung& z, bool (*liegtAuf)(const QString& layer)) {
  // The result follows the order of the selection. Objects with a blank PrimaryID are skipped, and
  // an ID carried by two selected objects appears twice.
  QStringList ids;
  const std::vector<int32_t>& auswahl = z.auswahl();
  ids.reserve(static_cast<qsizetype>(auswahl.size()));
  int32_t layer = 0;
  bool liegeplatz = false;
  for (int32_t h : auswahl) {
    const map::Objekt* o = z.objekt(h);
    if (!o || o->primaryId.trimmed().isEmpty()) continue;
    // The layer is looked up and tested only when it differs from the previous object's, so a long
    // selection on one layer costs a single lookup. A handle without a layer counts as not
    // matching.
    if (o->layer != layer) {
      layer = o->layer;
      const map::Layer* l = z.layerNachHandle(layer);
      liegeplatz = l && liegtAuf(l->name);
    }
    if (liegeplatz) ids << o->primaryId;
  }
  return ids;
}

bool IstTuerLayer(const QString& name) { return name == QStringLiteral("TUER"); }

QStringList AusgewaehlteLiegeplatznummern(const map::Zeichnung& z) { return AusgewaehlteNummern(z, &IstLiegeplatzLayer); }

// Null while there is no main window; callers test the result before they set a panel.
core::StatusLeiste* Statusleiste() {
  core::frmMain* haupt = core::P().frmHaupt;
  return haupt ? haupt->sbStatusBar : nullptr;
}

}  // namespace

// Depends on its arguments alone. For example "Status-3" with n = 1 and user level 2 gives
// "mousemenu2.menu14", while n = 4 gives "mousemenu.menu6" at every level. A layer name without a
// branch gives an empty list unless nothing is selected.
QStringList KontextMenues(const QString& L, int n, int32_t benutzerstufe, bool bTextZylinder,
                          bool bTextRaumbezeichnung) {
  auto m1 = [](const char* menu) { return QStringLiteral("mousemenu.") + QString::fromUtf8(menu); };
  auto m2 = [](const char* menu) { return QStringLiteral("mousemenu2.") + QString::fromUtf8(menu); };
  QStringList menues;
  if (L == QStringLiteral("TUER")) {
    if (n == 1) menues << m1("menu3");
    if (n > 1) menues << m1("menu5");
  } else if (IstLiegeplatzLayer(L)) {
    if (n == 1) menues << (benutzerstufe == 2 ? m2("menu14") : m1("menu4"));
    if (n > 1) menues << m1("menu6");
  } else if (L == QStringLiteral("Liegeplatz_PR")) {
    if (n == 1) menues << m2("mnu7");
    if (n > 1) menues << m2("mnu8");
  } else if (L == QStringLiteral("PC")) {
    if (n == 1) menues << m1("pcmenu");
    if (n > 1) menues << m1("pcmenu2");
  } else if (L == QStringLiteral("Hilfslinien")) {
    if (n >= 1) menues << m1("menu7");
  } else if (L == QStringLiteral("VIDEO")) {
    if (n == 1) menues << m1("video1");
  } else if (L == QStringLiteral("TEXT")) {
    if (n == 1) {
      // The two flags are tested separately: with both set, menu11 and then mousemenu10 are
      // popped, and menu8 only with neither.
      if (!bTextZylinder && !bTextRaumbezeichnung) menues << m1("menu8");
      if (bTextRaumbezeichnung) menues << m1("menu11");
      if (bTextZylinder) menues << m1("mousemenu10");
    }
    if (n > 1) menues << m1("menu9");
  } else if (L == QStringLiteral("Not defined")) {
    // AuswahlLayerName returns this name for a selection spread over layers of different names.
    if (n >= 1) menues << m1("menu1");
  } else if (n == 0) {
    // With nothing selected AuswahlLayerName gives an empty name, which no branch above takes, so
    // the press ends up here.
    menues << m1("menu1");
  }
  return menues;
}

frmDocument::frmDocument(QWidget* parent) : core::PlanFenster(parent) {
  setWindowTitle(QStringLiteral("Form1"));
  Command1 = new QPushButton(QStringLiteral("C"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(8, 8, kKnopf, kKnopf);
  Command2 = new QPushButton(QStringLiteral("P"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(24, 8, kKnopf, kKnopf);
  for (QPushButton* b : {Command1, Command2}) {
    // A click on a button must not draw the keyboard focus away from the map.
    b->setFocusPolicy(Qt::NoFocus);
    b->raise();  // the buttons lie on top of the map
  }
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

  connect(Map1, &map::MapControl::MausEreignis, this,
          [this](double x, double y, int nachricht, int) { Map1_MouseEvent(x, y, nachricht); });
  connect(Map1, &map::MapControl::AuswahlGeaendert, this, [this](int n) { Map1_SelectionChanged(n); });
  connect(Map1, &map::MapControl::ObjekteGeaendert, this, [this] { Map1_Event18(); });
  connect(Map1, &map::MapControl::FokusErhalten, this, [this] { Map1_GotFocus(); });
  Form_Load();
}

// An accepted close has already unregistered the wheel. This call covers a window destroyed
// without one, which would otherwise leave a dangling entry.
frmDocument::~frmDocument() { core::MausradAbmelden(this); }

// Starts the plan without scroll bars, which ActivateMe shows later, and sets up the layers: every
// named layer is visible, but only "Liegeplatz" and "TUER" can be edited and selected.
void frmDocument::Form_Load() {
  Map1->ScrollBars(false, true);
  for (map::MapObject e : Map1->LayerEntries()) {
    map::MapLayer l = e.layer();
    if (l.Name().isEmpty()) continue;
    const bool bearbeitbar = l.Name() == QStringLiteral("Liegeplatz") || l.Name() == QStringLiteral("TUER");
    l.setActive(bearbeitbar);
    l.setSelectable(bearbeitbar);
    l.setVisible(true);
    e.setLayer(l);
  }
  core::MausradAnmelden(this);
}

// --- activation ------------------------------------------------------------------------

bool frmDocument::event(QEvent* e) {
  // The MDI frame becomes the parent when the window is put into it, so each change of parent is
  // the moment to look for the frame.
  if (e->type() == QEvent::ParentChange) RahmenVerbinden();
  return core::PlanFenster::event(e);
}

void frmDocument::RahmenVerbinden() {
  QMdiSubWindow* r = Rahmen();
  // The remembered frame prevents a second connection to the same one, which would run each
  // activation twice.
  if (!r || r == verbundenerRahmen_) return;
  verbundenerRahmen_ = r;
  connect(r, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates alt, Qt::WindowStates neu) {
    // Only the step from inactive to active counts. Maximising a window that is already active has
    // the flag in both states and is ignored.
    if (!(neu & Qt::WindowActive) || (alt & Qt::WindowActive)) return;
    if (aktivierungLaeuft_) {
      // ActivateMe took the focus itself: the lists follow once it has made this plan current
      nachAktivierungAktualisieren_ = true;
      return;
    }
    ActivateMe();
    DiverseAktualisierungen();
  });
}

// Setting the focus raises Map1_GotFocus, which calls back here; fokusLaeuft_ ends that loop.
void frmDocument::FokusNehmen() {
  if (fokusLaeuft_) return;
  fokusLaeuft_ = true;
  if (QMdiSubWindow* r = Rahmen(); r && r->mdiArea() && r->mdiArea()->activeSubWindow() != r)
    r->mdiArea()->setActiveSubWindow(r);
  if (!Map1->hasFocus()) Map1->setFocus(Qt::OtherFocusReason);
  fokusLaeuft_ = false;
}

void frmDocument::ActivateMe() {
  auto& p = core::P();
  // Does nothing until the program has finished starting, nor when called again from inside its
  // own focus change.
  if (!p.bStartFertig || aktivierungLaeuft_) return;
  aktivierungLaeuft_ = true;
  const int eigener = core::PlanIndexVonFenster(hWnd());
  // Exactly one plan should show scroll bars, so every other open plan loses its own here. A
  // window missing from the register matches no entry and leaves iAktPlan as it was.
  for (const core::PlanEintrag& eintrag : core::Plaene()) {
    if (eintrag.index == eigener) {
      if (p.iAktPlan != eigener) FokusNehmen();
      p.iAktPlan = static_cast<int16_t>(eigener);
    } else if (eintrag.fenster) {
      eintrag.fenster->Map1->ScrollBars(false, true);
    }
  }
  Map1->ScrollBars(true, true);
  core::PlanFenster* aktuell = AktuellerPlan();
  const QString titel = aktuell ? aktuell->windowTitle() : QString();
  if (core::StatusLeiste* sb = Statusleiste()) sb->setText(1, titel);
  // the quick-info window shows the plan's caption in its jetty line, open or not
  SchnellinfoDaten().Label7 = titel;
  SchnellinfoMelden();
  aktivierungLaeuft_ = false;
  // The frame's signal raised by FokusNehmen above was only noted. The refresh is made up here,
  // with iAktPlan already set, so the lists read the right plan.
  if (nachAktivierungAktualisieren_) {
    nachAktivierungAktualisieren_ = false;
    DiverseAktualisierungen();
  }
}

// DlgAllKey is refreshed only with Option2 on and Check1 off; the other two lists need only Check1
// off.
void frmDocument::DiverseAktualisierungen() {
  auto& p = core::P();
  MapCommand(map::MapBefehl::NeuZeichnen);
  // a list that shows all plans is left alone; a list of the current plan follows it
  if (p.bAllKeyOffen && Angehakt("DlgAllKey", "Option2") && !Angehakt("DlgAllKey", "Check1"))
    p.dienste.aufrufen(core::einstieg::DlgAllKey_DatenAktualisieren);
  if (p.bZylAnzOffen && !Angehakt("DlgZylAnz", "Check1"))
    p.dienste.aufrufen(core::einstieg::DlgZylAnz_DatenAktualisieren);
  if (p.bRaumAnzOffen && !Angehakt("DlgRaumAnz", "Check1"))
    p.dienste.aufrufen(core::einstieg::DlgRaumAnz_DatenAktualisieren);
}

// A Rotation of 120 zooms in and -120 zooms out; 0 and 1 also count as out.
void frmDocument::MouseWheel(int32_t&, int32_t& Rotation, int32_t&, int32_t&) { Map1->ZoomStep(Rotation > 1); }

void frmDocument::resizeEvent(QResizeEvent* e) {
  core::PlanFenster::resizeEvent(e);  // the map fills the window through the layout
  MapCommand(map::MapBefehl::AlleObjekte);
}

// --- closing -----------------------------------------------------------------------------

void frmDocument::closeEvent(QCloseEvent* e) {
  auto& p = core::P();
  bool schliessen = p.bBeenden;
  // The flag is good for one close: it is cleared here, so the next plan window to be closed is
  // minimised again unless bBeenden is set.
  if (p.bPlanLoeschen) {
    p.bPlanLoeschen = false;
    schliessen = true;
  }
  if (!schliessen) {
    // a close by the user only minimises the plan window; it keeps its mouse wheel
    e->ignore();
    if (QMdiSubWindow* r = Rahmen()) r->showMinimized();
    else showMinimized();
    return;
  }
  core::MausradAbmelden(this);
  e->accept();
}

// Closing the frame passes through closeEvent of this window, and a refusal there comes back as
// false.
bool frmDocument::Entladen() {
  if (QMdiSubWindow* r = Rahmen()) return r->close();
  return close();
}

// --- map events --------------------------------------------------------------------------

QString frmDocument::AuswahlLayerName() const {
  QString name;
  bool erstes = true;
  for (map::MapObject o : Map1->Selection().Objects()) {
    const QString n = Map1->Objects().Item(o.hLayer()).layer().Name();
    // A flag of its own marks the first object, because a layer name may itself be empty: an
    // unnamed layer followed by "TUER" still gives "Not defined".
    if (erstes) {
      name = n;
      erstes = false;
    } else if (n != name) {
      return QStringLiteral("Not defined");
    }
  }
  return name;
}

void frmDocument::Map1_MouseEvent(double x, double y, int nachricht) {
  auto& p = core::P();
  switch (nachricht) {
    case map::maus::Bewegt:
      // the plan under a drawing tool becomes the current plan as soon as the mouse is on it
      if (p.bProvPunktSetzen || p.bLiegeplatzZeichnen || p.bWegZeichnen) ActivateMe();
      break;
    case map::maus::LinksUnten:
      layerblatt1::Instanz()->ListeFuellen(LayerNamen(Map1));  // loads the window unseen
      // While a berth or path is being drawn, or the data sheet is open, the press must not move
      // the focus.
      if (!p.bLiegeplatzZeichnen && !p.bWegZeichnen && !p.bDatenblattOffen) FokusNehmen();
      if (p.bProvPunktSetzen) {
        // The position has to be stored before the call, since the symbol is placed at vKlickX,
        // vKlickY.
        p.vKlickX = x;
        p.vKlickY = y;
        ProvPunktSymbolSetzen();
      }
      if (p.bKameraSetzen) {
        p.vKlickX = x;
        p.vKlickY = y;
        KameraSymbolSetzen();
      }
      break;
    case map::maus::LinksDoppelklick:
      if (AktiverLayerTyp() == 1) MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
      break;
    case map::maus::RechtsUnten: {
      // No context menu while a plan is being recoloured.
      if (p.bPlanUmfaerben) break;
      const QString L = AuswahlLayerName();
      WerkzeugSchalten(1, false);
      const int n = Map1->Selection().Count();
      ActivateMe();
      const int akt = p.iAktPlan;
      // ActivateMe can return without making this plan current, for instance before the start has
      // finished. The menus are then withheld, as they would meet a different current plan.
      if (akt < 0 || akt != core::PlanIndexVonFenster(hWnd())) break;
      for (const QString& menu : KontextMenues(L, n, p.lBenutzerstufe, p.bTextZylinder, p.bTextRaumbezeichnung))
        p.dienste.aufrufen(menu);
      break;
    }
    case map::maus::MitteUnten:
    case map::maus::MitteOben:
      mitteltaste_.Ereignis(x, y, nachricht);  // the drawing follows the drag
      break;
    default: break;
  }
}

// One object is described by the SelektionsInfo service, which gets this window. An empty
// selection clears panel 3 only, and several objects fill panels 3 to 5 with the same text.
void frmDocument::StatusleisteFuellen(int n) {
  core::StatusLeiste* sb = Statusleiste();
  if (n == 1) {
    core::P().dienste.aufrufen(core::einstieg::SelektionsInfo, this);
  } else if (n == 0) {
    if (sb) sb->setText(3, QString());
  } else if (sb) {
    for (int panel = 3; panel <= 5; ++panel) sb->setText(panel, QStringLiteral("Mehrfachauswahl"));
  }
}

void frmDocument::AuswahlAufnehmen(bool neu) {
  const map::Zeichnung& z = Map1->zeichnung();
  // a single berth is shown by the status bar as it is now; of several, each keeps the copy of
  // when it was selected
  if (neu || z.anzahlAusgewaehlt() <= 1) {
    // Emptying the record makes Folgen read everything again. Select A, then add B: A keeps its
    // first row and B is read now. Deselect A, and B alone is left and is read afresh.
    gezeigt_.Leeren();
    gezeigteTueren_.Leeren();
  }
  // With the database closed nothing is read; a record not emptied above stays as it is.
  if (const db::Database& marina = core::P().dbMarina; marina.isOpen()) {
    gezeigt_.Folgen(marina, AusgewaehlteLiegeplatznummern(z));
    gezeigteTueren_.Folgen(marina, AusgewaehlteNummern(z, &IstTuerLayer));
  }
}

void frmDocument::AuswahlZeigen(bool neu) {
  const db::Database& marina = core::P().dbMarina;
  // the status bar's read and the record of the berths: one state of the file
  std::optional<db::Lesesperre> sperre;
  // The lock needs an open database, hence the optional. It is held to the end of the method,
  // across both calls below.
  if (marina.isOpen()) sperre.emplace(marina);
  AuswahlAufnehmen(neu);
  StatusleisteFuellen(Map1->zeichnung().anzahlAusgewaehlt());
}

void frmDocument::Map1_SelectionChanged(int n) {
  auto& p = core::P();
  // Either sign of a recolouring keeps the database out of it, but only bPlanUmfaerben ends the
  // method here; otherwise status bar, lists and drawing tools still follow.
  if (p.bPlanUmfaerben || UmfaerbenLaeuft()) {
    // the recolouring's selections show no berth: berths it deselects only drop out
    gezeigt_.Behalten(AusgewaehlteLiegeplatznummern(Map1->zeichnung()));
    gezeigteTueren_.Behalten(AusgewaehlteNummern(Map1->zeichnung(), &IstTuerLayer));
    if (p.bPlanUmfaerben) return;
    StatusleisteFuellen(n);
  } else {
    AuswahlZeigen(false);
  }

  if (p.bSelektionMelden) {
    // The key list hears of one object or of several, but not of an empty selection; the other two
    // lists are told of every change.
    if (p.bAllKeyOffen && n == 1) p.dienste.aufrufen(core::einstieg::DlgAllKey_BeiSelektierung);
    if (p.bAllKeyOffen && n > 1) p.dienste.aufrufen(core::einstieg::DlgAllKey_Deselect);
    if (p.bZylAnzOffen) p.dienste.aufrufen(core::einstieg::DlgZylAnz_BeiSelektierung);
    if (p.bRaumAnzOffen) p.dienste.aufrufen(core::einstieg::DlgRaumAnz_BeiSelektierung);
  }

  // a drawing tool has just produced its object
  if (p.bLiegeplatzZeichnen) {
    // The flag is cleared before the berth is stored, so a selection change raised by that work
    // does not enter this branch again.
    p.bLiegeplatzZeichnen = false;
    dbLiegeplatzZeichnen();
    ZeichenModusBeenden(true);
  }
  if (p.bWegZeichnen) {
    WerkzeugSchalten(3, false);
    p.bWegZeichnen = false;
    ZeichenModusBeenden(true);
    // Comes after bWegZeichnen is cleared, because lifting the selection can bring this method
    // back.
    MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
  }
  if (p.bTextZeichnen) {
    WerkzeugSchalten(20, false);
    p.bTextZeichnen = false;
    ZeichenModusBeenden(true);
    PlaeneSpeichern(false);
  }
}

void frmDocument::Map1_Event18() { MapCommand(map::MapBefehl::NeuZeichnen); }

// Sets iAktPlan without moving the scroll bars or the caption, which remain the work of
// ActivateMe.
void frmDocument::Map1_GotFocus() {
  auto& p = core::P();
  if (const int i = core::PlanIndexVonFenster(hWnd()); i >= 0) p.iAktPlan = static_cast<int16_t>(i);
  // If this window has no register entry, iAktPlan still names another plan, and the focus goes on
  // to that one.
  if (auto* aktuell = dynamic_cast<frmDocument*>(AktuellerPlan())) aktuell->FokusNehmen();
  MapCommand(map::MapBefehl::NeuZeichnen);
}

// Keeps the next free handle as the border between old and new: if it is 41, the objects drawn
// from now on have 41 or more.
void frmDocument::ZeichnenBeginnt() { neuAb_ = Map1->zeichnung().naechsterHandle(); }

// --- screen copy and print ---------------------------------------------------------------

QImage frmDocument::Bildschirmkopie() {
  // With a frame the picture includes its caption and border; without one it is the bare window.
  QWidget* fenster = Rahmen() ? static_cast<QWidget*>(Rahmen()) : this;
  return fenster->grab().toImage();
}

void frmDocument::Command1_Click() {
  Map1->setFocus(Qt::OtherFocusReason);
  // Lets the pending focus and paint events run first, so that the picture shows the window in its
  // settled state.
  QCoreApplication::processEvents();
  QClipboard* ablage = QGuiApplication::clipboard();
  ablage->clear();
  ablage->setImage(Bildschirmkopie());
  QCoreApplication::processEvents();
}

void frmDocument::Command2_Click() {
  Command1_Click();
  // The picture is fetched back from the clipboard, so "P" also replaces what was there. If the
  // clipboard yields no image, the window is grabbed directly.
  QImage bild = QGuiApplication::clipboard()->image();
  if (bild.isNull()) bild = Bildschirmkopie();
  // The picture is already taken, so hiding the bars does not alter the print. Without a printer
  // they stay.
  if (print::DruckerAnzahl() > 0) Map1->ScrollBars(false, false);  // hidden until the plan is activated again
  gPrint::Drucken(bild);
}

// A null window means the current plan; with no current plan the list is empty.
QStringList AusgewaehlteLiegeplatznummern(core::PlanFenster* f) {
  if (!f) f = AktuellerPlan();
  return f ? AusgewaehlteLiegeplatznummern(f->Map1->zeichnung()) : QStringList();
}

}  // namespace plan

/*
 * Shows berth states on the open plans by describing each view as an Umfaerbung job (a test on the
 * berths, mostly with a target layer and a fill colour) and running it with Umfaerben.
 * RegistrierteKarten gives that walk access to the plan windows through callbacks by registry
 * index. Fill colours are taken from the buttons of the main window, so a view and its button
 * match. layACTY and BenutzerFRAGE also change layer settings directly on each drawing.
 * StatusansichtenRegistrieren binds all this to the buttons, menus and other callers; the main
 * window, user level and plan count come from core::P().
 */
#include "plan/Statusansichten.h"

#include "core/PlanFenster.h"
#include "core/frmMain.h"
#include "core/model/Belegungspruefung.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "plan/Form12.h"
#include "plan/PlanHelfer.h"
#include "plan/frmDocument.h"
#include "plan/model/Schnellinfo.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>
#include <QImage>
#include <QPushButton>

namespace plan {

namespace {

namespace L = spalten::marina::Liegeplatz;

// 255 + 255 * 256 + 255 * 65536: all three colour channels at full strength, so the order of red
// and blue does not matter.
constexpr int32_t kWeiss = 16777215;

// The button is named by a pointer to member, so callers need not check that the main window
// exists. Without one, nullptr is passed on and core::frmMain::KnopfFarbe settles the colour.
int32_t KnopfFarbe(QPushButton* core::frmMain::*knopf) {
  core::frmMain* h = core::P().frmHaupt;
  return core::frmMain::KnopfFarbe(h ? h->*knopf : nullptr);
}

// The berth layer's colour of the normal view: the button "Normale Ansicht", white at level 2.
int32_t LiegeplatzFarbe() { return core::P().lBenutzerstufe == 2 ? kWeiss : KnopfFarbe(&core::frmMain::Command3); }

// Without a main window the text is dropped, so the walks can run before it exists.
void Text(int panel, const QString& text) {
  if (core::frmMain* h = core::P().frmHaupt) h->sbStatusBar->setText(panel, text);
}

// The job behind the normal view: the test JederPlatz with the target "Liegeplatz". mitTexten
// switches the wait and finish texts together. Without mitFarbe neither colour nor fill is touched
// here and both keep the defaults of Umfaerbung, which is what ansiNorm uses.
Umfaerbung NormaleAnsicht(bool mitTexten, bool mitFarbe) {
  Umfaerbung u;
  u.wartehinweis = mitTexten;
  u.fertig = mitTexten;
  u.pruefung = JederPlatz();
  u.ziel = QStringLiteral("Liegeplatz");
  if (mitFarbe) {
    u.farbe = LiegeplatzFarbe();
    u.fuellungAn = true;
  }
  u.wiederherstellen = false;
  return u;
}

}  // namespace

// The plan count is copied at the time of the call, while the windows are looked up afresh on each
// access. Fetch a new Karten for each walk rather than keeping one, or plans opened later are left
// out.
Karten RegistrierteKarten() {
  Karten k;
  k.anzahl = core::P().iPlanAnzahl;
  // Gives nullptr when no window stands at the position, so callers test the result before use.
  // The drawing belongs to the window's map control and must not outlive it in a caller's hands.
  k.zeichnung = [](int i) -> map::Zeichnung* {
    core::PlanFenster* f = Plan(i);
    return f ? &f->Map1->zeichnung() : nullptr;
  };
  k.befehl = [](int i, int befehl) {
    if (core::PlanFenster* f = Plan(i)) f->MapCommand(befehl);
  };
  k.statustext = [](const QString& t) { Text(1, t); };
  // Only frmDocument windows take over the selection. The cast also yields nullptr for an empty
  // position, so one test covers both cases.
  k.auswahlGezeigt = [](int i) {
    if (auto* f = dynamic_cast<frmDocument*>(Plan(i))) f->AuswahlAufnehmen(false);
  };
  return k;
}

// The switch only describes the job; the single Umfaerben at the end runs it for every view. A new
// view therefore needs just its own case with a test and a target layer.
void StatusAnsicht(Ansicht a) {
  Umfaerbung u;
  u.ziel.clear();
  switch (a) {
    case Ansicht::FreiePlaetze:
      u.flagSetzen = true;
      u.pruefung = GastFrei();
      u.ziel = QStringLiteral("Liegeplatz_FREI");
      break;
    // Replaces the whole job, so nothing set on u before this point survives.
    case Ansicht::Normal: u = NormaleAnsicht(true, true); break;
    case Ansicht::OhneVertrag:
      u.flagSetzen = true;
      u.pruefung = SpalteGleich(QStringLiteral("Belegung"), QStringLiteral("P-Frei"));
      u.ziel = QStringLiteral("Status-7");
      u.farbe = KnopfFarbe(&core::frmMain::Command4);
      break;
    case Ansicht::Belegung:
      u.pruefung = GastBelegtPruefung();
      u.ziel = QStringLiteral("Liegeplatz_BELEGT");
      break;
    case Ansicht::Gekuendigt:
      u.flagSetzen = true;
      u.pruefung = SpalteNichtGleich(QStringLiteral("Belegung"), QStringLiteral("P-Frei"));
      u.ziel = QStringLiteral("Status-8");
      u.farbe = KnopfFarbe(&core::frmMain::Command6);
      break;
    case Ansicht::Freistellungen:
      u.flagSetzen = true;
      // A complete normal view as a walk of its own. It is built when the callback runs, so plan
      // count, user level and button colour are read at that moment and not here.
      u.vorher = [] { Umfaerben(RegistrierteKarten(), NormaleAnsicht(true, true)); };
      u.pruefung = SpalteGesetzt(QStringLiteral("Freistellung"));
      u.ziel = QStringLiteral("Status-9");
      u.farbe = KnopfFarbe(&core::frmMain::Command7);
      break;
  }
  // the views that set the flag clear it at their end
  u.flagAmEndeLoeschen = u.flagSetzen;
  Umfaerben(RegistrierteKarten(), u);
}

void ansiNorm() { Umfaerben(RegistrierteKarten(), NormaleAnsicht(false, false)); }

// "Liegeplatz" becomes selectable, active and filled in the normal view's colour. The other eleven
// layers, the free and occupied ones and Status-1 to Status-9, only become selectable and keep
// their remaining settings.
void layACTY() {
  const Karten k = RegistrierteKarten();
  // Read once before the loop, so all plans get the same colour.
  const int32_t farbe = LiegeplatzFarbe();
  QStringList waehlbar{QStringLiteral("Liegeplatz_FREI"), QStringLiteral("Liegeplatz_BELEGT")};
  for (int s = 1; s <= 9; ++s) waehlbar << QStringLiteral("Status-%1").arg(s);
  for (int i = 0; i < k.anzahl; ++i) {
    map::Zeichnung* z = k.zeichnung(i);
    if (!z) continue;
    LayerAendern(*z, QStringLiteral("Liegeplatz"), [farbe](map::Layer& l) {
      l.auswaehlbar = true;
      l.aktiv = true;
      l.ohneFuellung = false;
      l.fuellfarbe = farbe;
    });
    for (const QString& n : waehlbar) LayerAendern(*z, n, [](map::Layer& l) { l.auswaehlbar = true; });
  }
}

// The normal view runs first, so the marking starts from the same state whichever view was shown
// before. When the check fails, its message is shown and the plans stay in the normal view without
// a marking.
void Vertragsmarkierung(bool mitVertrag, bool pruefen) {
  StatusAnsicht(Ansicht::Normal);
  if (pruefen) {
    QString fehler;
    if (!core::checker(&fehler)) {
      ui::MsgBox(fehler);
      return;
    }
  }
  Umfaerbung u;
  u.wartehinweis = false;
  u.fertig = false;
  u.wiederherstellen = false;
  // Without a contract means "P-Frei" in the column Belegung, the same test as in
  // Ansicht::OhneVertrag; keep the two alike.
  u.pruefung = mitVertrag ? MitVertrag() : SpalteGleich(QStringLiteral("Belegung"), QStringLiteral("P-Frei"));
  Umfaerben(RegistrierteKarten(), u);
}

// The job sets no colour; the loop after it paints the berth layer white on each plan.
// LiegeplatzFarbe returns the same white at level 2, so a later normal view does not bring the
// button's colour back for such a user.
void BenutzerFRAGE() {
  if (core::frmMain* h = core::P().frmHaupt) {
    h->Command2->hide();
    h->Command5->hide();
  }
  const Karten k = RegistrierteKarten();
  Umfaerbung u;
  u.wartehinweis = false;
  u.fertig = false;
  u.wiederherstellen = false;
  u.pruefung = JederPlatz();
  u.ziel = QStringLiteral("Liegeplatz");
  Umfaerben(k, u);
  for (int i = 0; i < k.anzahl; ++i) {
    map::Zeichnung* z = k.zeichnung(i);
    if (!z) continue;
    LayerAendern(*z, QStringLiteral("Liegeplatz_PR"), [](map::Layer& l) {
      l.auswaehlbar = false;
      l.sichtbar = false;
    });
    LayerAendern(*z, QStringLiteral("Liegeplatz"), [](map::Layer& l) { l.fuellfarbe = kWeiss; });
  }
}

void BildLaden() {
  auto& p = core::P();
  // Cleared before the dialog opens, so after a cancelled choice or a path that does not exist the
  // name is empty and not the previous one.
  p.sDateiname.clear();
  const QString datei = ui::DateiOeffnen(QString(), QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg"));
  if (datei.isEmpty()) return;  // cancelled
  if (!QFileInfo::exists(datei)) return;
  const QImage bild(datei);
  // Stored before the picture is tested: an existing file that cannot be decoded still leaves its
  // path here.
  p.sDateiname = datei;
  if (bild.isNull()) return;  // not a picture: the entry ends without a message
  Form12::Instanz()->setBild(bild);
}

void StatusansichtenRegistrieren() {
  core::Dienste& d = core::P().dienste;
  // Hands over the function and not a finished Karten, so each use sees the plans registered at
  // that time.
  SetzeFensterKarten([] { return RegistrierteKarten(); });
  d.registrieren(core::einstieg::Command1_Click, [] { BildLaden(); });
  d.registrieren(core::einstieg::Command2_Click, [] { StatusAnsicht(Ansicht::FreiePlaetze); });
  d.registrieren(core::einstieg::Command3_Click, [] { StatusAnsicht(Ansicht::Normal); });
  d.registrieren(core::einstieg::Command4_Click, [] { StatusAnsicht(Ansicht::OhneVertrag); });
  d.registrieren(core::einstieg::Command5_Click, [] { StatusAnsicht(Ansicht::Belegung); });
  d.registrieren(core::einstieg::Command6_Click, [] { StatusAnsicht(Ansicht::Gekuendigt); });
  d.registrieren(core::einstieg::Command7_Click, [] { StatusAnsicht(Ansicht::Freistellungen); });
  d.registrieren(core::einstieg::layACTY, [] { layACTY(); });
  // v2 and v4 run the check before marking; the two entries after them set the same markings
  // without it.
  d.registrieren(core::einstieg::v2_Click, [] { Vertragsmarkierung(true, true); });
  d.registrieren(core::einstieg::v4_Click, [] { Vertragsmarkierung(false, true); });
  d.registrieren(core::einstieg::zeigplaverp_Click, [] { Vertragsmarkierung(true, false); });
  d.registrieren(core::einstieg::zeigopa_Click, [] { Vertragsmarkierung(false, false); });
  d.registrieren(core::einstieg::BenutzerFRAGE, [] { BenutzerFRAGE(); });
  d.registrieren(core::einstieg::SelektionsInfo, [](core::PlanFenster* f) { SelektionsInfo(f); });
  // This entry takes no window: the current plan is looked up at each call, whereas SelektionsInfo
  // works on the window its caller passes.
  d.registrieren(core::einstieg::AusgewaehlterLiegeplatz, [] { return AusgewaehlterLiegeplatz(AktuellerPlan()); });
}

}  // namespace plan

// The berth entries of the plan menus menu4, menu14 and menu6, of the berth list's menu
// mnuRaumProperty and of the free-berth finder's menu mnu5.
//
// menu4 and menu14 remember, when they pop, the berth of the selected object (its
// Liegeplatz.ID, found by the object's PrimaryID); each of their entries positions
// rsLiegeplatz on that berth before it reads the row or opens a dialog, so a cursor moved in
// between (a list, another selection) does not change the berth acted on.
#include "core/Aktion.h"
#include "core/PlanFenster.h"
#include "core/frmMain.h"
#include "core/model/Dienste.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Platzname.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "menus/Eintraege.h"
#include "plan/PlanHelfer.h"
#include "plan/model/Liegeplatzloeschung.h"
#include "plan/model/Umfaerben.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

namespace menus {

namespace {

namespace L = spalten::marina::Liegeplatz;
namespace e = core::einstieg;

int64_t g_platz = 0;  // the berth remembered by menu4 / menu14

// The restricted user level 3 is refused by the guarded entries.
bool Verweigert() {
  if (core::P().lBenutzerstufe != 3) return false;
  ui::MsgBox(QStringLiteral("keine Berechtigung !!"));
  return true;
}

// rsLiegeplatz on the berth of that key; the message when no row has it.
bool Positionieren(int64_t id) {
  db::Recordset& rs = core::P().rsLiegeplatz;
  rs.setIndex(QStringLiteral("PrimaryKey"));
  rs.Seek(QStringLiteral("="), {db::Value(static_cast<qint64>(id))});
  if (id > 0 && !rs.NoMatch()) return true;
  ui::MsgBox(QStringLiteral("Fehler (Liegeplatz ist in der DB nicht vorhanden)"));
  return false;
}

db::Value Spalte(const db::Spaltenname& s) { return core::P().rsLiegeplatz(s); }

QWidget* Hauptfenster() { return core::P().frmHaupt; }

void Befehl(map::MapBefehl b) {
  if (core::PlanFenster* f = plan::AktuellerPlan()) f->MapCommand(b);
}

// The berth layer step: "Liegeplatz" selectable and active on every plan, the selections moved onto it.
void LiegeplatzLayerSchritt() { plan::LiegeplatzLayerAktivieren(plan::FensterKarten(), true); }

void StammdatenZeigen() {
  auto& p = core::P();
  p.dienste.aufrufen(e::DlgRaumProperty);
  p.bStammdatenZeigen = false;  // the master data have closed: the next sheet opens alone
}

// "Stammdaten" of menu4 and menu14.
void PlanStammdaten() {
  auto& p = core::P();
  p.bStammdatenZeigen = true;
  LiegeplatzLayerSchritt();
  p.bOhneDatenblatt = true;
  if (!Positionieren(g_platz)) return;
  StammdatenZeigen();
}

// "Datenblatt" of menu4 and menu14 (mitBoxxer: menu14 fills an open sheet first).
void PlanDatenblatt(bool mitBoxxer) {
  auto& p = core::P();
  LiegeplatzLayerSchritt();
  p.bOhneDatenblatt = false;
  if (!Positionieren(g_platz)) return;
  if (mitBoxxer) p.dienste.aufrufen(e::dlgLiegeplatzeigenschaft_boxxer, g_platz);
  p.dienste.aufrufen(e::dlgLiegeplatzeigenschaft_aufSchluessel, g_platz, true, Hauptfenster());
  if (p.bStammdatenZeigen) StammdatenZeigen();
}

// "Mieter Ausbuchen" (menu14) and "Mieter Ausbuchen/Freistellung" (menu4, guarded): the tenant
// the status bar showed when the berth was selected. A berth changed since is named at once,
// after the question, and the status bar shows it anew; the reason dialog takes the berth as
// shown along, so that its booking out refuses a change made while it stands.
void Ausbuchen(bool waechter) {
  if (waechter && Verweigert()) return;
  if (!Positionieren(g_platz)) return;
  if (Spalte(L::Belegung).toString() == QStringLiteral("P-Frei")) {
    ui::MsgBox(QStringLiteral("Platz ist derzeit nicht Vermietet!"));
    return;
  }
  if (ui::MsgBox(QStringLiteral("....Sind Sie Sicher ?"), ui::vbYesNo + ui::vbQuestion,
                 QStringLiteral("Mieter Ausbuchen")) != ui::vbYes)
    return;
  const int64_t id = g_platz;
  core::WieGezeigt(
      [id] {
        auto& p = core::P();
        const db::Value schluessel(static_cast<qint64>(id));
        const core::Gezeigt gezeigt = plan::AusgewaehlteLiegeplaetze().Teil({schluessel});
        gezeigt.Pruefen(p.dbMarina, schluessel, core::Liegeplatzname(gezeigt.Stand(), schluessel),
                        QStringLiteral("ausgebucht"));
        p.dienste.aufrufen(e::DLGAusbuchen, id, gezeigt);
      },
      plan::AuswahlNeuZeigen);
}

// "aus Platztauschliste" (menu14) and "aus Platztausch" (menu4, guarded).
void Platztausch(bool waechter) {
  if (waechter && Verweigert()) return;
  if (!Positionieren(g_platz)) return;
  const QString belegung = Spalte(L::Belegung).toString();
  if (belegung == QStringLiteral("Gastliegeplatz") || belegung == QStringLiteral("P-Frei")) {
    core::P().dienste.aufrufen(e::DLGPlatzbuchung, g_platz);
    return;
  }
  ui::MsgBox(QStringLiteral("Platz ist derzeit an ") + belegung +
             QStringLiteral(" Vermietet ...Bitte zuerst Ausbuchen!"));
}

void ImDatenblatt(bool waechter) {
  if (waechter && Verweigert()) return;
  ui::MsgBox(QStringLiteral("Bitte Funktion im Datenblatt ausführen!"));
}

// "löschen": the selected berths on "Liegeplatz" of the current plan, rows and polygons, only
// as the selection showed them when they were selected (the status bar's fill); a berth changed
// since is named, nothing is deleted, and the status bar shows the selection anew.
void Loeschen() {
  if (Verweigert()) return;
  if (ui::MsgBox(QStringLiteral("Wollen Sie diesen Liegeplatz wirklich löschen?"), ui::vbYesNo + ui::vbQuestion,
                 QStringLiteral("Sicherheitsabfrage")) != ui::vbYes)
    return;
  core::WieGezeigt(
      [] {
        auto& p = core::P();
        bool ok = true;
        const QString id = plan::LiegeplatzDatenLoeschen(plan::AusgewaehlteLiegeplaetze(), &ok).trimmed();
        // a berth shown on a status layer is no object of "Liegeplatz": nothing was deleted, and
        // nothing is taken off the plan or saved
        if (!ok || id.isEmpty()) return;
        p.vPrimaryID = id;
        if (core::PlanFenster* f = plan::AktuellerPlan()) f->Map1->Objects().Remove(id);
        plan::PlaeneSpeichern(false);
      },
      plan::AuswahlNeuZeigen);
}

// "Freigabe Aufheben": the berth is no longer released for guests, only as the status bar
// showed it when it was selected.
void FreigabeAufheben() {
  if (Verweigert()) return;
  if (!Positionieren(g_platz)) return;
  const db::Value nr = Spalte(L::PlatzNr);
  if (nr.isNull()) return;
  const QString platz = core::Platzbezeichnung(nr.toString(), Spalte(L::RNummer).toString());
  if (core::GastBelegtLesen(Spalte(L::GastBelegt))) {
    ui::MsgBox(QStringLiteral("Freigabe für Platz Nr: ") + platz + QStringLiteral(" bereits aufgehoben !"));
    return;
  }
  if (ui::MsgBox(QStringLiteral("Wollen Sie die Freigabe für Platz Nr: ") + platz +
                     QStringLiteral(" wirklich aufheben?"),
                 ui::vbYesNo + ui::vbQuestion, QStringLiteral("Hinweis")) != ui::vbYes)
    return;
  const int64_t id = g_platz;
  QString fehler;
  core::WieGezeigt(
      [id, &fehler] {
        auto& p = core::P();
        const db::Value schluessel(static_cast<qint64>(id));
        db::Transaktion t(p.dbMarina);
        const core::Gezeigt& gezeigt = plan::AusgewaehlteLiegeplaetze();
        gezeigt.Pruefen(p.dbMarina, schluessel, core::Liegeplatzname(gezeigt.Stand(), schluessel),
                        QStringLiteral("geändert"));
        if (!core::FreigabeAufheben(id, &fehler)) return;
        t.commit();
        p.dienste.aufrufen(e::dlgPlatzfreigabe_GrafikUPDATE2, id);
      },
      plan::AuswahlNeuZeigen);
  // said once the transaction has rolled back: no other workstation waits for the message
  if (!fehler.isEmpty()) ui::MsgBox(fehler, ui::vbExclamation);
}

// "Platz Vermieten" of menu4: the guest rental for a berth that is free for guests.
void PlatzVermieten() {
  if (Verweigert()) return;
  if (!Positionieren(g_platz)) return;
  auto& p = core::P();
  if (core::GastBelegtLesen(Spalte(L::GastBelegt))) {
    ui::MsgBox(QStringLiteral("Platz ist noch Belegt!"));
    return;
  }
  if (p.bFreiplatzsucherOffen) p.dienste.aufrufen(e::dlgfreiplatzsucher_Entladen);
  p.dienste.aufrufen(e::dlgplatzmiete, g_platz, false, Hauptfenster());
}

// "Liegeplätze Belegen" / "Freigeben": GastBelegt of every berth whose number a selected object of a plan carries, in one
// transaction, only as each plan's selection showed the berths (a berth changed since writes nothing and is named, the
// selections are shown anew); then the selections move onto the status layer and "Liegeplatz" is active again.
void PlaetzeSetzen(bool belegen) {
  if (Verweigert()) return;
  auto& p = core::P();
  bool geschrieben = false;
  QString fehler;
  core::WieGezeigt(
      [&p, belegen, &geschrieben, &fehler] {
        db::Transaktion t(p.dbMarina);
        QList<int64_t> ids;
        for (int i = 0; i < p.iPlanAnzahl; ++i) {
          core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)];
          if (!f) continue;
          for (map::MapObject o : f->Map1->Objects())
            if (o.IsSelected()) p.vPrimaryID = o.PrimaryID();
          // the berths the selection's record holds: other objects name no berth
          const QStringList nummern = plan::AusgewaehlteLiegeplatznummern(f);
          if (nummern.isEmpty()) continue;
          const core::Gezeigt gezeigt = plan::AusgewaehlteLiegeplaetze(f);
          if (const QString abgelehnt = plan::AuswahlPruefen(p.dbMarina, gezeigt, nummern, QStringLiteral("geändert"),
                                                             QStringLiteral("Die Liegeplätze bleiben, wie sie sind."));
              !abgelehnt.isEmpty())
            throw db::Konflikt(abgelehnt);
          const core::Gezeigt zeilen = plan::ZeilenDerPolygone(gezeigt, nummern);
          for (const db::Value& k : zeilen.Stand().Schluesselliste()) ids << k.toLongLong();
        }
        if (!ids.isEmpty() && !(belegen ? core::PlaetzeBelegen(ids, &fehler) : core::PlaetzeFreigeben(ids, &fehler)))
          return;
        t.commit();
        geschrieben = true;
      },
      plan::AuswahlNeuZeigen);
  // said once the transaction has rolled back: no other workstation waits for the message
  if (!fehler.isEmpty()) ui::MsgBox(fehler, ui::vbExclamation);
  if (!geschrieben) return;
  const plan::Karten k = plan::FensterKarten();
  const QString ziel = belegen ? QStringLiteral("Liegeplatz_BELEGT") : QStringLiteral("Liegeplatz_FREI");
  for (int i = 0; i < k.anzahl; ++i) {
    map::Zeichnung* z = k.zeichnung ? k.zeichnung(i) : nullptr;
    if (z)
      plan::LayerAendern(*z, ziel, [](map::Layer& l) {
        l.auswaehlbar = true;
        l.aktiv = true;
      });
    if (k.befehl) {
      k.befehl(i, static_cast<int>(map::MapBefehl::AufAktivenLayer));
      k.befehl(i, static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
    }
  }
  plan::LiegeplatzLayerAktivieren(k, false);
}

// "Stammdaten" / "Datenblatt" of the berth list: the row, by its key lPlatzID.
void ListeOeffnen(bool stammdaten) {
  auto& p = core::P();
  p.bOhneDatenblatt = true;
  if (!Positionieren(p.lPlatzID)) return;
  if (stammdaten) {
    p.bStammdatenZeigen = true;
    StammdatenZeigen();
  } else {
    p.dienste.aufrufen(e::dlgLiegeplatzeigenschaft_aufSchluessel, p.lPlatzID, true, Hauptfenster());
  }
}

}  // namespace

void LiegeplatzMerken() {
  g_platz = 0;
  core::PlanFenster* f = plan::AktuellerPlan();
  if (!f) return;
  QString pid;
  for (map::MapObject o : f->Map1->Selection().Objects()) {
    pid = o.PrimaryID().trimmed();
    break;
  }
  if (pid.isEmpty()) return;
  db::Recordset& rs = core::P().rsLiegeplatz;
  rs.setIndex(QStringLiteral("RNummer"));
  rs.Seek(QStringLiteral("="), {db::Value(vb::Val(pid))});
  if (!rs.NoMatch()) g_platz = rs(L::ID).toLongLong();
}

void LiegeplatzEintraege(Aktionen& a) {
  auto setze = [&a](const char* name, std::function<void()> f, QStringView benoetigt = {}) {
    a.insert(QString::fromUtf8(name), Aktion{std::move(f), benoetigt.toString()});
  };
  // menu4
  setze("mousemenu.zupfen", [] {
    if (!Verweigert()) Befehl(map::MapBefehl::EckpunktZiehen);
  });
  setze("mousemenu.mnuMove4", [] {
    if (!Verweigert()) Befehl(map::MapBefehl::Verschieben);
  });
  setze("mousemenu.mnuDelete4", Loeschen);
  setze("mousemenu.mnuRaumZeichnen4n", [] {
    if (!Verweigert()) plan::LiegeplatzZeichnenNeu();
  });
  // the release dialog on the berth as the status bar showed it when it was selected
  setze("mousemenu.platzfreigabe", [] {
    if (Verweigert() || !Positionieren(g_platz)) return;
    core::P().dienste.aufrufen(e::dlgPlatzfreigabe, g_platz,
                               plan::AusgewaehlteLiegeplaetze().Teil({db::Value(static_cast<qint64>(g_platz))}));
  }, e::dlgPlatzfreigabe.name);
  setze("mousemenu.platzmiete", PlatzVermieten, e::dlgplatzmiete.name);
  setze("mousemenu.freiauf", FreigabeAufheben);
  setze("mousemenu.mnuProperty4", PlanStammdaten, e::DlgRaumProperty.name);
  setze("mousemenu.raumeigen", [] { PlanDatenblatt(false); }, e::dlgLiegeplatzeigenschaft_modal.name);
  setze("mousemenu.paechterausbuchen", [] { Ausbuchen(true); }, e::DLGAusbuchen.name);
  setze("mousemenu.warteliste", [] { ImDatenblatt(true); });
  setze("mousemenu.umplazi", [] { ImDatenblatt(true); });
  setze("mousemenu.platztausch", [] { Platztausch(true); }, e::DLGPlatzbuchung.name);
  setze("mousemenu.idzeig", [] { ui::MsgBox(QStringLiteral("Graphik ID: ") + core::P().sGrafikID); });
  // menu14
  setze("mousemenu2.stam", PlanStammdaten, e::DlgRaumProperty.name);
  setze("mousemenu2.datbla", [] { PlanDatenblatt(true); }, e::dlgLiegeplatzeigenschaft_modal.name);
  setze("mousemenu2.paus", [] { Ausbuchen(false); }, e::DLGAusbuchen.name);
  setze("mousemenu2.auswa", [] { ImDatenblatt(false); });
  setze("mousemenu2.uplaz", [] { ImDatenblatt(false); });
  setze("mousemenu2.platau", [] { Platztausch(false); }, e::DLGPlatzbuchung.name);
  // menu6: refused to level 3 like their twins in menu4
  setze("mousemenu.moveobj", [] {
    if (!Verweigert()) Befehl(map::MapBefehl::Verschieben);
  });
  setze("mousemenu.liegplafrei", [] { PlaetzeSetzen(false); });
  setze("mousemenu.liegabeleg", [] { PlaetzeSetzen(true); });
  // the berth list
  setze("mousemenu.ausentf", [] { core::P().dienste.aufrufen(e::DlgRaumAnz_AuswahlMarkieren); },
        e::DlgRaumAnz_AuswahlMarkieren.name);
  // the berth of the pressed row (lPlatzID), as its other entries take it: the berth cursor may
  // still stand on a berth of another plan
  setze("mousemenu.platzverm", [] {
    core::P().dienste.aufrufen(e::dlgplatzmiete, core::P().lPlatzID, false, Hauptfenster());
  }, e::dlgplatzmiete.name);
  setze("mousemenu.mnuRaumPropertyX", [] { ListeOeffnen(true); }, e::DlgRaumProperty.name);
  setze("mousemenu.Raumdetails", [] { ListeOeffnen(false); }, e::dlgLiegeplatzeigenschaft_modal.name);
  // the free-berth finder: its own "Platz Vermieten"
  setze("mousemenu2.platzvermietung", [] { core::P().dienste.aufrufen(e::dlgfreiplatzsucher_PlatzVermieten); },
        e::dlgplatzmiete.name);
}

}  // namespace menus

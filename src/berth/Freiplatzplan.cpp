#include "berth/Freiplatzplan.h"

#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"

namespace berth {

namespace {

// The plan windows of the registry.
template <class F>
void JederPlan(F&& f) {
  auto& p = core::P();
  for (int i = 0; i < p.iPlanAnzahl; ++i)
    if (core::PlanFenster* fenster = p.frmPlan[i]; fenster && fenster->Map1) f(i, *fenster->Map1);
}

// Selects the objects whose trimmed PrimaryID `passt` (and deselects the others when
// andereAbwaehlen), as one selection change of the plan.
template <class P>
void Auswaehlen(map::MapControl& karte, P&& passt, bool andereAbwaehlen) {
  map::Zeichnung& z = karte.zeichnung();
  map::Zeichnung::Buendel buendel(z);
  std::vector<std::pair<int32_t, bool>> aenderungen;
  z.fuerJedesObjekt([&](const map::Objekt& o) {
    if (o.primaryId.isEmpty()) {
      if (andereAbwaehlen && o.ausgewaehlt) aenderungen.emplace_back(o.handle, false);
      return;
    }
    const bool ja = passt(o.primaryId.trimmed());
    if (ja && !o.ausgewaehlt) aenderungen.emplace_back(o.handle, true);
    if (!ja && andereAbwaehlen && o.ausgewaehlt) aenderungen.emplace_back(o.handle, false);
  });
  for (const auto& [h, ja] : aenderungen) z.auswaehlen(h, ja);
}

// Makes the layer named `name` selectable and active; false when the plan has none.
bool LayerAktivieren(map::MapControl& karte, const QString& name) {
  for (map::MapObject e : karte.LayerEntries()) {
    map::MapLayer l = e.layer();
    if (l.Name() != name) continue;
    // made active anew, so that it is the target of the next 414 even when it was active
    if (l.Active()) {
      l.setActive(false);
      e.setLayer(l);
    }
    l.setSelectable(true);
    l.setActive(true);
    e.setLayer(l);
    return true;
  }
  return false;
}

QSet<QString> Berthnummern() {
  QSet<QString> nummern;
  const db::Database& d = core::P().dbMarina;
  if (!d.isOpen()) return nummern;
  db::Recordset rs = d.OpenRecordset(QStringLiteral("SELECT RNummer FROM Liegeplatz WHERE RNummer IS NOT NULL"),
                                     db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) nummern.insert(QString::number(rs(0).toLongLong()));
  return nummern;
}

}  // namespace

void MarkierungAufheben() {
  JederPlan([](int, map::MapControl& k) { k.MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben); });
}

void NummernMarkieren(const QSet<QString>& nummern, const std::function<void(int)>& fortschritt) {
  JederPlan([&](int i, map::MapControl& k) {
    Auswaehlen(k, [&](const QString& id) { return nummern.contains(id); }, false);
    if (fortschritt) fortschritt(i);
  });
}

void NurNummerMarkieren(const QString& nummer) {
  const QString n = nummer.trimmed();
  JederPlan([&](int, map::MapControl& k) { Auswaehlen(k, [&](const QString& id) { return !n.isEmpty() && id == n; }, true); });
}

void NormaleAnsicht() {
  const QSet<QString> nummern = Berthnummern();
  const bool zoom = core::P().bZoomAufAuswahl;
  JederPlan([&](int, map::MapControl& k) {
    k.MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
    // an object's number is its PrimaryID read as a number ("100001", also " 100001 ")
    Auswaehlen(k, [&](const QString& id) { return nummern.contains(id); }, false);
    if (zoom) k.MapCommand(map::MapBefehl::ZoomAufAuswahl);
  });
  JederPlan([](int, map::MapControl& k) {
    if (LayerAktivieren(k, QStringLiteral("Liegeplatz"))) k.MapCommand(map::MapBefehl::AufAktivenLayer);
    k.MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
  });
}

void LayerVerschieben(const QString& ziel, const QSet<QString>& nummern) {
  JederPlan([&](int, map::MapControl& k) {
    k.MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
    Auswaehlen(k, [&](const QString& id) { return nummern.contains(id); }, false);
    // without the target layer the objects stay where they are (414 would put them on
    // whatever layer is active there)
    if (LayerAktivieren(k, ziel)) k.MapCommand(map::MapBefehl::AufAktivenLayer);
    k.MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
  });
  JederPlan([](int, map::MapControl& k) { LayerAktivieren(k, QStringLiteral("Liegeplatz")); });
}

}  // namespace berth

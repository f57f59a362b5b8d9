/*
 * Reads plans and berth numbers from the marina database and marks berths in a drawing. A caller
 * picks a plan by name or id and loads the drawing found by its path, then passes the berth
 * numbers and a view to the marking, which selects the matching objects and opens their layers to
 * selection. The functions keep no state between calls.
 */
#include "notes/model/Grundriss.h"

#include "core/model/Gastfreigabe.h"
#include "plan/model/Nummernindex.h"
#include "platform/db/Database.h"
#include "platform/map/Zeichnung.h"
#include "platform/vb/Dateien.h"


namespace notes {

QList<Grundriss> GrundrisseLesen(const db::Database& marina) {
  QList<Grundriss> l;
  marina.Lesen(QStringLiteral("SELECT ID, Bezeichnung, PlanDatei FROM Bereich ORDER BY ID"), {},
               [&](const std::vector<db::Value>& v) {
                 l << Grundriss{static_cast<int32_t>(v[0].toLongLong()), v[1].toString(), v[2].toString()};
               });
  return l;
}

std::optional<Grundriss> GrundrissNachName(const QList<Grundriss>& plaene, const QString& name) {
  // The loop runs on after a hit, so of equal names the one with the highest ID wins, given the
  // order of GrundrisseLesen.
  std::optional<Grundriss> g;
  for (const Grundriss& p : plaene)
    if (p.name == name) g = p;
  return g;
}

std::optional<Grundriss> GrundrissNachId(const QList<Grundriss>& plaene, int32_t id) {
  for (const Grundriss& p : plaene)
    if (p.id == id) return p;
  return std::nullopt;
}

QString Zeichnungspfad(const QString& zeichnungsverzeichnis, const Grundriss& plan) {
  // drawings copied from elsewhere may differ in letter case
  return vb::DateiFinden(zeichnungsverzeichnis, plan.datei);
}

Liegeplatznummern LiegeplatznummernLesen(const db::Database& marina) {
  Liegeplatznummern n;
  marina.Lesen(QStringLiteral("SELECT RNummer, GastBelegt FROM Liegeplatz WHERE RNummer IS NOT NULL"), {},
               [&](const std::vector<db::Value>& v) {
                 const double r = v[0].toDouble();
                 // A berth 12 with GastBelegt True goes into alle alone, so it is marked in the
                 // normal view and not in the free one.
                 n.alle.insert(r);
                 if (!core::GastBelegtLesen(v[1])) n.frei.insert(r);
               });
  return n;
}

int PlaetzeMarkieren(map::Zeichnung& z, const Liegeplatznummern& nummern, Ansicht ansicht) {
  const QSet<double>& gesucht = ansicht == Ansicht::FreiePlaetze ? nummern.frei : nummern.alle;
  const plan::Nummernindex index(z);
  int markiert = 0;
  {
    // the marks of before go first, as the map's command 400 drops them
    const map::Zeichnung::Buendel buendel(z);
    z.auswahlLeeren();
    markiert = z.auswaehlenWenn([&](const map::Objekt& o) {
      return index.gefuehrt(o) && gesucht.contains(plan::FuehrendeZahl(o.primaryId));
    });
  }
  QStringList layer{QStringLiteral("Liegeplatz")};
  if (ansicht == Ansicht::FreiePlaetze) layer << QStringLiteral("Liegeplatz_FREI");
  for (const QString& name : layer) {
    // A copy, because layerSetzen changes the drawing's layers during the loop.
    const std::vector<map::Layer> alle = z.layer();
    for (const map::Layer& l : alle) {
      // Layers already selectable and active are left as they are.
      if (l.name != name || (l.auswaehlbar && l.aktiv)) continue;
      map::Layer neu = l;
      neu.auswaehlbar = true;
      neu.aktiv = true;
      z.layerSetzen(neu);
    }
  }
  return markiert;
}

}  // namespace notes

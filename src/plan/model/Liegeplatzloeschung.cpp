#include "plan/model/Liegeplatzloeschung.h"

#include "core/model/Platzname.h"
#include "platform/vb/Vb.h"

namespace plan {

namespace {

// A polygon's number finds its rows as LiegeplatzSuchen does: by its numeric value.
QSet<double> Nummern(const QStringList& primaryIds) {
  QSet<double> n;
  n.reserve(primaryIds.size());
  for (const QString& id : primaryIds)
    if (!id.trimmed().isEmpty()) n.insert(vb::Val(id));
  return n;
}

const QString& PolygonBedingung() {
  static const QString b = QStringLiteral("RNummer IN (SELECT value FROM json_each(?))");
  return b;
}

// The numbers as the one parameter of PolygonBedingung.
db::Value PolygonParameter(const QSet<double>& nummern) {
  QStringList t;
  t.reserve(nummern.size());
  for (double n : nummern) t << QString::number(n, 'g', 17);
  return db::Value(u'[' + t.join(u',') + u']');
}

core::Gezeigt ZeilenDerNummern(const db::Database& marina, const QSet<double>& nummern) {
  return LiegeplaetzeLesen(marina, PolygonBedingung(), {PolygonParameter(nummern)});
}

// The keys of the rows of `gezeigt` whose number is one of `nummern`.
QList<db::Value> SchluesselDer(const core::Gezeigt& gezeigt, const QSet<double>& nummern) {
  QList<db::Value> s;
  for (const db::Value& k : gezeigt.Stand().Schluesselliste()) {
    const db::Value n = gezeigt.Wert(k, QStringLiteral("RNummer"));
    if (!n.isNull() && nummern.contains(n.toDouble())) s << k;
  }
  return s;
}

// What differs between the rows of `gezeigt` and those `bedingung` selects now (every row of
// `gezeigt` again by its key without one): empty when nothing, else `einleitung`, the berths
// and `folge`.
QString Abweichungstext(const db::Database& marina, const core::Gezeigt& gezeigt, const QString& bedingung,
                        const QList<db::Value>& parameter, const QString& einleitung, const QString& folge) {
  core::Listenstand jetzt;
  const core::Listenabweichung a =
      gezeigt.Abweichung(marina, core::Listenstand::Umfang::Genau, bedingung, parameter, &jetzt);
  if (a.Leer()) return QString();
  // a berth by the number it was shown with, one that joined by the number it has now
  const auto name = [&](const db::Value& id) {
    return core::Liegeplatzname(gezeigt.Enthaelt(id) ? gezeigt.Stand() : jetzt, id);
  };
  return QStringLiteral("%1\n%2\n%3").arg(einleitung, a.Text(name), folge);
}

}  // namespace

core::Gezeigt LiegeplaetzeLesen(const db::Database& marina, const QString& bedingung,
                                    const QList<db::Value>& parameter) {
  return core::Gezeigt::Lesen(marina, QStringLiteral("Liegeplatz"), QStringLiteral("ID"), bedingung, parameter);
}

core::Gezeigt LiegeplaetzeDerPolygone(const db::Database& marina, const QStringList& primaryIds) {
  return ZeilenDerNummern(marina, Nummern(primaryIds));
}

core::Gezeigt LiegeplaetzeDesPlans(const db::Database& marina, qint64 bereichId) {
  return LiegeplaetzeLesen(marina, QStringLiteral("BereichID = ?"), {db::Value(bereichId)});
}

QString LoeschungPruefen(const db::Database& marina, const core::Gezeigt& gezeigt, const QString& folge) {
  return Abweichungstext(
      marina, gezeigt, {}, {},
      QStringLiteral("Seit der Frage wurden Liegeplätze an einem anderen Arbeitsplatz geändert; es wurde nichts gelöscht."),
      folge);
}

void GezeigteAuswahl::Folgen(const db::Database& marina, const QStringList& primaryIds) {
  const QSet<double> jetzt = Nummern(primaryIds);
  Behalten(primaryIds);
  QSet<double> neue;
  for (double n : jetzt)
    if (!nummern_.contains(n)) neue.insert(n);
  if (neue.isEmpty()) return;
  const core::Gezeigt gelesen = ZeilenDerNummern(marina, neue);
  if (zeilen_.Tabelle().isEmpty()) zeilen_ = gelesen;
  else zeilen_.Aufnehmen(gelesen);
  nummern_.unite(neue);
}

void GezeigteAuswahl::Behalten(const QStringList& primaryIds) {
  if (nummern_.isEmpty()) return;
  const QSet<double> jetzt = Nummern(primaryIds);
  bool alle = true;
  for (double n : nummern_) alle = alle && jetzt.contains(n);
  if (alle) return;
  nummern_.intersect(jetzt);
  zeilen_ = zeilen_.Teil(SchluesselDer(zeilen_, nummern_));
}

void GezeigteAuswahl::Leeren() {
  nummern_.clear();
  zeilen_ = core::Gezeigt();
}

core::Gezeigt ZeilenDerPolygone(const core::Gezeigt& gezeigt, const QStringList& primaryIds) {
  return gezeigt.Teil(SchluesselDer(gezeigt, Nummern(primaryIds)));
}

QString AuswahlPruefen(const db::Database& marina, const core::Gezeigt& gezeigt, const QStringList& primaryIds,
                       const QString& tat, const QString& folge) {
  const QSet<double> nummern = Nummern(primaryIds);
  if (nummern.isEmpty()) return QString();
  core::Gezeigt teil = gezeigt.Teil(SchluesselDer(gezeigt, nummern));
  // a selection never shown: every row behind its polygons has joined since
  if (teil.Tabelle().isEmpty()) teil = LiegeplaetzeLesen(marina, QStringLiteral("0"), {});
  return Abweichungstext(
      marina, teil, PolygonBedingung(), {PolygonParameter(nummern)},
      QStringLiteral("Seit der Auswahl wurden Liegeplätze an einem anderen Arbeitsplatz geändert; es wurde nichts %1.")
          .arg(tat),
      folge);
}

}  // namespace plan

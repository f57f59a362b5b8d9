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

QString PolygonBedingung(const Auswahlart& art) {
  return db::Bezeichner(art.nummernspalte) + QStringLiteral(" IN (SELECT value FROM json_each(?))");
}

// The numbers as the one parameter of PolygonBedingung.
db::Value PolygonParameter(const QSet<double>& nummern) {
  QStringList t;
  t.reserve(nummern.size());
  for (double n : nummern) t << QString::number(n, 'g', 17);
  return db::Value(u'[' + t.join(u',') + u']');
}

core::Gezeigt ZeilenDerNummern(const db::Database& marina, const QSet<double>& nummern, const Auswahlart& art) {
  return core::Gezeigt::Lesen(marina, art.tabelle, QStringLiteral("ID"), PolygonBedingung(art), {PolygonParameter(nummern)});
}

// The keys of the rows of `gezeigt` whose number is one of `nummern`.
QList<db::Value> SchluesselDer(const core::Gezeigt& gezeigt, const QSet<double>& nummern, const Auswahlart& art) {
  QList<db::Value> s;
  for (const db::Value& k : gezeigt.Stand().Schluesselliste()) {
    const db::Value n = gezeigt.Wert(k, art.nummernspalte);
    if (!n.isNull() && nummern.contains(n.toDouble())) s << k;
  }
  return s;
}

// What differs between the rows of `gezeigt` and those `bedingung` selects now (every row of
// `gezeigt` again by its key without one): empty when nothing, else `einleitung`, the berths
// and `folge`.
QString Abweichungstext(const db::Database& marina, const core::Gezeigt& gezeigt, const QString& bedingung,
                        const QList<db::Value>& parameter, const QString& einleitung, const QString& folge,
                        const Auswahlart& art = Liegeplatzauswahl()) {
  core::Listenstand jetzt;
  const core::Listenabweichung a =
      gezeigt.Abweichung(marina, core::Listenstand::Umfang::Genau, bedingung, parameter, &jetzt);
  if (a.Leer()) return QString();
  // a berth by the number it was shown with, one that joined by the number it has now
  const auto name = [&](const db::Value& id) { return art.name(gezeigt.Enthaelt(id) ? gezeigt.Stand() : jetzt, id); };
  return QStringLiteral("%1\n%2\n%3").arg(einleitung, a.Text(name), folge);
}

QString Zylindername(const core::Listenstand& stand, const db::Value& schluessel) {
  return core::Eintragsname(stand, schluessel, QStringLiteral("Zylinder"));
}

QString Liegeplatzname(const core::Listenstand& stand, const db::Value& schluessel) {
  return core::Liegeplatzname(stand, schluessel);
}

}  // namespace

const Auswahlart& Liegeplatzauswahl() {
  static const Auswahlart a{QStringLiteral("Liegeplatz"), QStringLiteral("RNummer"), QStringLiteral("Liegeplätze"),
                            &Liegeplatzname};
  return a;
}

const Auswahlart& Tuerauswahl() {
  static const Auswahlart a{QStringLiteral("Zylinder"), QStringLiteral("TNummer"), QStringLiteral("Zylinder"),
                            &Zylindername};
  return a;
}

core::Gezeigt LiegeplaetzeLesen(const db::Database& marina, const QString& bedingung,
                                    const QList<db::Value>& parameter) {
  return core::Gezeigt::Lesen(marina, QStringLiteral("Liegeplatz"), QStringLiteral("ID"), bedingung, parameter);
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
  const core::Gezeigt gelesen = ZeilenDerNummern(marina, neue, *art_);
  if (zeilen_.Tabelle().isEmpty()) zeilen_ = gelesen;  // with its table even when no row was found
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
  zeilen_ = zeilen_.Teil(SchluesselDer(zeilen_, nummern_, *art_));
}

void GezeigteAuswahl::Leeren() {
  nummern_.clear();
  zeilen_ = core::Gezeigt();
}

core::Gezeigt ZeilenDerPolygone(const core::Gezeigt& gezeigt, const QStringList& primaryIds, const Auswahlart& art) {
  return gezeigt.Teil(SchluesselDer(gezeigt, Nummern(primaryIds), art));
}

QString AuswahlPruefen(const db::Database& marina, const core::Gezeigt& gezeigt, const QStringList& primaryIds,
                       const QString& tat, const QString& folge, const Auswahlart& art) {
  const QSet<double> nummern = Nummern(primaryIds);
  if (nummern.isEmpty()) return QString();
  core::Gezeigt teil = gezeigt.Teil(SchluesselDer(gezeigt, nummern, art));
  // a selection never shown: every row behind its objects has joined since
  if (teil.Tabelle().isEmpty()) teil = core::Gezeigt::Lesen(marina, art.tabelle, QStringLiteral("ID"), QStringLiteral("0"));
  return Abweichungstext(
      marina, teil, PolygonBedingung(art), {PolygonParameter(nummern)},
      QStringLiteral("Seit der Auswahl wurden %1 an einem anderen Arbeitsplatz geändert; es wurde nichts %2.")
          .arg(art.mehrzahl, tat),
      folge, art);
}

}  // namespace plan

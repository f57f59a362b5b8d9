/*
 * Answers the questions of the berth list from the marina database: it runs saved queries and
 * direct SQL and hands back plain rows, value lists and filter results. Rows are read through
 * Text, which turns Null into an empty text, and for berth rows through ZeileAusAbfrage. The
 * dimension filter works in memory on rows loaded once by Masszeilen, while the combined filter
 * leaves the selection to the query and only prepares its parameters. Functions that catch
 * db::Fehler hand its text to `fehler`; the others let it pass on to the caller.
 */
#include "berth/model/Liegeplatzsuche.h"

#include "core/model/Programm.h"
#include "platform/grid/GridDaten.h"
#include "platform/vb/Vb.h"

#include <QHash>
#include <QSet>

namespace berth {

namespace {

// The one database shared by the whole program; the functions here neither open nor close it.
db::Database& Marina() { return core::P().dbMarina; }

QString Fehlt(const QString& name) {
  return QStringLiteral("Die Abfrage \"%1\" fehlt in marina.mdb.").arg(name);
}

}  // namespace

std::optional<db::Recordset> AbfrageOeffnen(const QString& name, const std::optional<QString>& wert, QString* fehler) {
  // A closed database is reported with the same text as a missing query, so the caller can't tell
  // the two apart from the message.
  if (!Marina().isOpen() || !Marina().HatAbfrage(name)) {
    if (fehler) *fehler = Fehlt(name);
    return std::nullopt;
  }
  db::QueryDef q = Marina().QueryDefs(name);
  // Without `wert` the parameters stay unset, which suits queries that have none, such as
  // ABF-Boot.
  if (wert)
    for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(*wert));
  return q.OpenRecordset();
}

std::optional<db::Recordset> AbfrageOeffnenMit(const QString& name, const QList<db::Value>& werte, QString* fehler) {
  if (!Marina().isOpen() || !Marina().HatAbfrage(name)) {
    if (fehler) *fehler = Fehlt(name);
    return std::nullopt;
  }
  db::QueryDef q = Marina().QueryDefs(name);
  // The shorter of the two lists sets the limit: surplus values are ignored and parameters without
  // a value stay unset. The order of `werte` therefore has to match the order in which the query
  // declares its parameters.
  for (int i = 0; i < q.ParameterCount() && i < werte.size(); ++i) q.setParameter(i, werte[i]);
  return q.OpenRecordset();
}

QString Text(const db::Recordset& rs, int spalte) {
  // A query with fewer columns than expected yields an empty text here instead of an access beyond
  // its last field.
  if (spalte >= rs.FieldCount()) return {};
  const db::Value v = rs(spalte);
  return v.isNull() ? QString() : v.toString();
}

Listenzeile ZeileAusAbfrage(const db::Recordset& rs) {
  Listenzeile z;
  z.platzNr = Text(rs, 0);
  z.plan = Text(rs, 1);
  z.id = Text(rs, 2);
  // rs(3) is asked directly, without the bounds test of Text, so the query has to supply at least
  // four columns.
  z.rNummer = rs(3).isNull() ? z.id : Text(rs, 3);
  return z;
}

// --- value lists -------------------------------------------------------------------------

QStringList Zonen(QString* fehler) {
  QStringList zonen;
  try {
    // The set only answers whether a zone was seen; `zonen` keeps the order of reading, which the
    // grid sort below then replaces.
    QSet<QString> gesehen;
    db::Recordset rs = Marina().OpenRecordset(QStringLiteral("SELECT Zone FROM Liegeplatz ORDER BY ID"), {});
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString z = Text(rs, 0);
      if (z.isEmpty() || gesehen.contains(z)) continue;
      gesehen.insert(z);
      zonen << z;
    }
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
    // An error midway discards the zones already collected, whereas Haefen returns the entries it
    // had read up to then.
    return {};
  }
  // The zones pass through a one-column grid so that they come out in the order the grid's own
  // sort gives, which a plain string sort need not match.
  grid::GridDaten d;
  d.setCols(1);
  d.setRows(static_cast<int>(zonen.size()));
  for (int i = 0; i < zonen.size(); ++i) d.setText(i, 0, zonen[i]);
  d.sortieren(0, 0, 0, grid::flexSortGenericAscending);
  QStringList sortiert;
  for (int i = 0; i < d.Rows(); ++i) sortiert << d.text(i, 0);
  return sortiert;
}

QStringList Haefen(QString* fehler) {
  QStringList haefen;
  try {
    db::Recordset rs = Marina().OpenRecordset(QStringLiteral("kennzahlen"));
    for (; !rs.Eof(); rs.MoveNext()) haefen << Text(rs, 1);
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
  }
  return haefen;
}

Bootslisten BootsListen(QString* fehler) {
  Bootslisten l;
  std::optional<db::Recordset> rs = AbfrageOeffnen(QStringLiteral("ABF-Boot"), std::nullopt, fehler);
  if (!rs) return l;
  QSet<QString> typen;
  for (; !rs->Eof(); rs->MoveNext()) {
    // Only Null is left out here, so an empty registration stays in the list, while an empty boat
    // type is dropped below.
    if (!(*rs)(1).isNull()) l.kennzeichen << Text(*rs, 1);
    const QString typ = Text(*rs, 0);
    if (!typ.isEmpty() && !typen.contains(typ)) {
      typen.insert(typ);
      l.typen << typ;
    }
  }
  return l;
}

QStringList Massliste(double von, double bis, double schritt) {
  QStringList l;
  // Rounding is needed because 0.1 has no exact binary form: a quotient just under 40 would be cut
  // to 39 and lose the last entry. For 1.0 to 5.0 in steps of 0.1, n is 40 and the loop gives 41
  // texts. Each value is computed afresh from `von`, so rounding errors do not add up along the
  // list.
  const int n = static_cast<int>(std::lround((bis - von) / schritt));
  for (int i = 0; i <= n; ++i) l << vb::Format(von + i * schritt, QStringLiteral("0.00"));
  return l;
}

QStringList BreitenListe() { return Massliste(1.0, 5.0, 0.1); }
QStringList LaengenListe() { return Massliste(2.0, 10.0, 0.1) + Massliste(10.5, 20.5, 0.5); }
QStringList TiefgangListe() { return QStringList{QStringLiteral("1,00")} + Massliste(1.2, 3.0, 0.2); }

QStringList Operatoren() {
  return {QStringLiteral("größer"), QStringLiteral("kleiner"), QStringLiteral("gleich"), QStringLiteral("größer/gleich"),
          QStringLiteral("kleiner/gleich")};
}

QStringList Schiffsarten() {
  return {QStringLiteral("Segelschiff"),   QStringLiteral("Motorschiff"), QStringLiteral("Motorgondel"),
          QStringLiteral("Ruderboot"),     QStringLiteral("Arbeitsschiff"), QStringLiteral("Fähri-Boot"),
          QStringLiteral("unbekannt")};
}

QStringList Stromarten() {
  return {QStringLiteral("1x220V"), QStringLiteral("2x220V"), QStringLiteral("1x360V"), QStringLiteral("1x220V+360V"),
          QStringLiteral("2x220V+360V")};
}

// --- place types ---------------------------------------------------------------------------

std::optional<Platztyp> PlatztypZuText(const QString& text) {
  static const Platztyp kTypen[] = {
      {QStringLiteral("Wasserliegeplatz"), QStringLiteral("0"), false},
      {QStringLiteral("Trockenliegeplatz"), QStringLiteral("1"), true},
      {QStringLiteral("Pfahlplatz"), QStringLiteral("P"), false},
      {QStringLiteral("Pfahlplatz Seitensteg"), QStringLiteral("S"), false},
      {QStringLiteral("Kettenplatz"), QStringLiteral("K"), false},
      {QStringLiteral("Gästeliegeplatz"), QStringLiteral("G"), false},
  };
  for (const Platztyp& t : kTypen)
    if (t.text == text) return t;
  return std::nullopt;
}

bool PlatztypPasst(const Platztyp& t, const db::Recordset& rs) {
  // Dry berths are recognised by column 4 alone, and the other types by their code in column 6. A
  // dry berth's code "1" is thus not compared with column 6, and a row whose column 0 is Null fits
  // no type but the dry one.
  if (t.trocken) return !rs(4).isNull() && Text(rs, 4) == QStringLiteral("1");
  return !rs(0).isNull() && Text(rs, 6) == t.code;
}

// --- dimension filter ------------------------------------------------------------------------

std::vector<Masszeile> Masszeilen(QString* fehler) {
  // An empty result stands both for a missing query and for a query without rows; only the text in
  // `fehler` tells them apart.
  std::vector<Masszeile> zeilen;
  std::optional<db::Recordset> rs = AbfrageOeffnen(QStringLiteral("abfplatzkombie"), std::nullopt, fehler);
  if (!rs) return zeilen;
  for (; !rs->Eof(); rs->MoveNext()) zeilen.push_back({Text(*rs, 0), Text(*rs, 1), Text(*rs, 2), Text(*rs, 3)});
  return zeilen;
}

bool MassZahl(const QString& text, double* wert) { return grid::AlsZahl(text, wert); }

namespace {

// Both numbers come from MassZahl, so "3,5" and "3,50" are equal here although their texts differ.
// The operator names have to stay the same as in Operatoren: one added there but not here would
// pass IstOperator and then drop every row, since the result for an unknown name is false.
bool Vergleich(const QString& op, double zelle, double wert, bool* bekannt) {
  *bekannt = true;
  if (op == QStringLiteral("gleich")) return zelle == wert;
  if (op == QStringLiteral("größer")) return zelle > wert;
  if (op == QStringLiteral("kleiner")) return zelle < wert;
  if (op == QStringLiteral("kleiner/gleich")) return zelle <= wert;
  if (op == QStringLiteral("größer/gleich")) return zelle >= wert;
  *bekannt = false;
  return false;
}

bool IstOperator(const QString& op) { return Operatoren().contains(op); }

// One stage of the filter, keeping the rows of `ein` whose column `spalte` satisfies the operator
// against the box value. With "größer/gleich" and "3,5" a cell "3,50" stays and "3,40" goes; an
// empty or non-numeric cell goes under any operator.
std::vector<Masszeile> Stufe(const std::vector<Masszeile>& ein, int spalte, const Massstufe& s, double ersatz,
                             bool breite) {
  double wert = ersatz;
  const bool wertLeer = !MassZahl(s.wert, &wert);
  if (wertLeer) wert = ersatz;
  // A stage without a number or without an operator lets all rows through. An unknown operator is
  // treated differently by stage: for the width it also lets everything through, for length and
  // draught it leaves no row.
  const bool durch = wertLeer || s.operator_.isEmpty() || (breite && !IstOperator(s.operator_));
  if (durch) return ein;
  std::vector<Masszeile> aus;
  if (!IstOperator(s.operator_)) return aus;
  for (const Masszeile& z : ein) {
    double zelle = 0;
    if (z[static_cast<size_t>(spalte)].isEmpty() || !MassZahl(z[static_cast<size_t>(spalte)], &zelle)) continue;
    bool bekannt = false;
    if (Vergleich(s.operator_, zelle, wert, &bekannt)) aus.push_back(z);
  }
  return aus;
}

}  // namespace

Massergebnis PlatzMassFilter(const std::vector<Masszeile>& alle, const std::array<Massstufe, 3>& stufen) {
  Massergebnis e;
  // Each stage takes the rows the one before it left, so the conditions are joined by "and". The
  // second argument is the column in Masszeile, where 0 is the berth number.
  e.breite = Stufe(alle, 1, stufen[0], 1000, true);
  // Only the width stage sets this flag; it is also set when `alle` was empty from the start. A
  // length or draught stage that removes the last row leaves it false.
  e.nichtsGefunden = e.breite.empty();
  e.laenge = Stufe(e.breite, 2, stufen[1], 1000, false);
  e.ergebnis = Stufe(e.laenge, 3, stufen[2], 2000, false);
  return e;
}

// --- combined filter -------------------------------------------------------------------------

QList<db::Value> KombiParameter(const std::optional<Kriterien>& k) {
  QList<db::Value> p;
  if (!k) {
    // Before the first click the query still gets six values, all without content, so its
    // parameter count is met.
    for (int i = 0; i < 6; ++i) p << db::Value();
    return p;
  }
  const QString ja = QStringLiteral("-1"), nein = QStringLiteral("0");
  // Folds two opposite boxes into one parameter. For Belegt "-1" and Frei "0" the result is "-1",
  // the other way round "0", and with both "0" an empty text. Both "-1", or a box still empty,
  // gives a value without content.
  auto paar = [&](const QString& a, const QString& b) -> db::Value {
    if (a == ja && b == nein) return db::Value(ja);
    if (a == nein && b == ja) return db::Value(nein);
    if (a == nein && b == nein) return db::Value(QString());
    return db::Value();
  };
  const Kriterien& c = *k;
  p << paar(c[0], c[1]) << paar(c[2], c[3]);
  // The last four criteria go through unchanged; with the two pairs they make the six parameters,
  // whose order the query relies on.
  for (int i = 4; i < 8; ++i) p << db::Value(c[static_cast<size_t>(i)]);
  return p;
}

std::optional<std::vector<Kombizeile>> KombiZeilen(const std::optional<Kriterien>& k, QString* fehler) {
  // nullopt means the query could not be opened, while an empty vector means it ran and found
  // nothing.
  std::optional<db::Recordset> rs = AbfrageOeffnenMit(QStringLiteral("liegeplatzkombiefrage"), KombiParameter(k), fehler);
  if (!rs) return std::nullopt;
  std::vector<Kombizeile> zeilen;
  for (; !rs->Eof(); rs->MoveNext()) {
    const Listenzeile z = ZeileAusAbfrage(*rs);
    zeilen.push_back({z.platzNr, z.plan, z.rNummer, z.id, Text(*rs, 5)});
  }
  return zeilen;
}

// --- berth records -----------------------------------------------------------------------------

std::optional<Platzsatz> PlatzNachRNummer(double rNummer) {
  // The left join also returns a berth whose plan record is missing. If several berths share a
  // drawing number, the one with the lowest ID is taken.
  db::Recordset rs = Marina().OpenRecordset(
      QStringLiteral("SELECT L.ID, L.RNummer, L.PlatzNr, L.BereichID, B.ID, B.Kuerzel FROM Liegeplatz AS L "
                     "LEFT JOIN Bereich AS B ON B.ID = L.BereichID WHERE L.RNummer = ? ORDER BY L.ID LIMIT 1"),
      {db::Value(rNummer)});
  if (rs.Eof()) return std::nullopt;
  Platzsatz s;
  s.id = Text(rs, 0);
  s.rNummer = Text(rs, 1);
  s.platzNr = rs(2).isNull() ? QStringLiteral("(NoName)") : Text(rs, 2);
  if (!rs(3).isNull()) s.bereichId = static_cast<int32_t>(rs(3).toLongLong());
  // B.ID shows whether the join found a plan; a plan whose Kuerzel is Null gives an empty text,
  // not nullopt.
  if (!rs(4).isNull()) s.kuerzel = Text(rs, 5);
  return s;
}

std::optional<int32_t> PlanVonPlatz(const QString& id) {
  bool ok = false;
  const qint64 schluessel = id.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  const std::optional<Platzort> ort = PlatzortVon(schluessel);
  // nullopt covers three cases: a key that is no whole number, no such berth, and a berth without
  // a plan.
  return ort ? ort->planId : std::nullopt;
}

std::optional<Platzort> PlatzortVon(int64_t id) {
  db::Recordset rs = Marina().OpenRecordset(QStringLiteral("SELECT PlatzNr, BereichID FROM Liegeplatz WHERE ID = ?"),
                                            {db::Value(qint64(id))});
  if (rs.Eof()) return std::nullopt;
  Platzort o;
  o.platzNr = Text(rs, 0);
  if (!rs(1).isNull()) o.planId = static_cast<int32_t>(rs(1).toLongLong());
  return o;
}

std::vector<QString> PlatzdatenDruck(const std::vector<QString>& ids) {
  // Where each berth goes in the list: its first place, and each later place of a berth listed
  // twice after the one before. The table's rows are read once and each one's texts written
  // straight into its place (the key is the table's own), without a copy of the table first.
  constexpr size_t kNicht = SIZE_MAX;
  struct Stellen {
    size_t erste, letzte;
  };
  QHash<qint64, Stellen> stellen;
  stellen.reserve(static_cast<qsizetype>(ids.size()));
  // `naechste` links the places of a repeated key into a chain ending at kNicht. For the keys 7,
  // 9, 7 the entry of 7 is {0, 2} and naechste[0] is 2, so its row is written to cells 0 to 8 and
  // copied to 18 to 26.
  std::vector<size_t> naechste(ids.size(), kNicht);
  for (size_t i = 0; i < ids.size(); ++i) {
    bool ok = false;
    const qint64 schluessel = QStringView(ids[i]).trimmed().toLongLong(&ok);
    // The place of an unreadable key is not entered, so its nine cells stay empty and the keys
    // after it keep their position.
    if (!ok) continue;
    const auto it = stellen.find(schluessel);
    if (it == stellen.end()) {
      stellen.insert(schluessel, Stellen{i, i});
      continue;
    }
    naechste[it->letzte] = i;
    it->letzte = i;
  }
  constexpr size_t n = kPlatzdatenSpalten;
  std::vector<QString> zellen(ids.size() * n);
  Marina().Lesen(
      QStringLiteral("SELECT L.ID, L.PlatzNr, B.Bezeichnung, L.Belegung, L.PStrasse, L.PNation, L.PPlz, L.POrt, "
                     "L.Schiffsart, L.Kennzeichen FROM Liegeplatz AS L LEFT JOIN Bereich AS B ON B.ID = L.BereichID"),
      {}, [&](const std::vector<db::Value>& werte) {
        const auto it = stellen.constFind(werte[0].toLongLong());
        if (it == stellen.constEnd()) return;
        QString* z = zellen.data() + it->erste * n;
        // Column 0 is the key, so the cells start at column 1; the SELECT has to list exactly
        // kPlatzdatenSpalten columns after L.ID, in print order.
        for (size_t c = 0; c < n; ++c) z[c] = werte[c + 1].isNull() ? QString() : werte[c + 1].toString();
        for (size_t s = naechste[it->erste]; s != kNicht; s = naechste[s]) std::copy(z, z + n, zellen.data() + s * n);
      });
  return zellen;
}

}  // namespace berth

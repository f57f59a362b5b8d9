/*
 * Collects the cylinders selected in the plan drawings, finds the group keys and persons that fit
 * all of them, and builds the issue history of a key. The selection comes back as lines and ids in
 * step, with id 0 for a door that has no cylinder record. The history takes its rows from the
 * protocol database and the persons from marina.mdb, and joins the two in memory. Reading the
 * selection also writes the current layer and object id into the shared program state of
 * core::P().
 */
#include "locking/model/Zylinderwahl.h"

#include "core/model/Programm.h"
#include "platform/map/Zeichnung.h"
#include "platform/vb/Vb.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
QString Text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }

// Clears bSelektionMelden for the walk and gives it back its value however the walk ends.
struct SelektionsMeldungAus {
  // Initialised before the constructor body runs, so it holds the value from before the flag is
  // cleared.
  bool vorher = core::P().bSelektionMelden;
  SelektionsMeldungAus() { core::P().bSelektionMelden = false; }
  ~SelektionsMeldungAus() { core::P().bSelektionMelden = vorher; }
  // A copy would write the old value back a second time, possibly in the middle of the walk.
  SelektionsMeldungAus(const SelektionsMeldungAus&) = delete;
  SelektionsMeldungAus& operator=(const SelektionsMeldungAus&) = delete;
};

// Gives every parameter of the query the same value and collects the zero-based column `spalte`.
// Order and duplicates stay as the query delivers them; HistoryAnzeigen counts on the duplicates.
std::vector<int64_t> IdsDerAbfrage(const db::Database& marina, const QString& abfrage, const db::Value& parameter,
                                   int spalte) {
  db::QueryDef q = marina.QueryDefs(abfrage);
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, parameter);
  std::vector<int64_t> ids;
  for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext()) ids.push_back(rs(spalte).toLongLong());
  return ids;
}

// Ids as the JSON list the queries take apart with json_each ("[3,4]").
QString IdListe(const std::vector<int64_t>& ids) {
  // The whole list travels as one text parameter, so the SQL stays the same for any number of ids.
  // No ids give "[]".
  QString s(u'[');
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) s += u',';
    s += QString::number(ids[i]);
  }
  return s + u']';
}

// A stored issue or return time as vb::AllgemeinesDatum writes it; a date value gives its own
// text, which is the same, without a QDateTime.
QString DatumText(const db::Value& v) {
  if (v.art() == db::Value::Art::Datum || v.art() == db::Value::Art::DatumZeit) return v.toString();
  return vb::AllgemeinesDatum(v.isNull() ? QDateTime() : v.toDateTime());
}

}  // namespace

ZylinderListe SelektierteZylinderLesen(const db::Database& marina, const std::vector<PlanZeichnung>& plaene, int kappe) {
  // Must live until the function returns, since its destructor restores the flag on every exit,
  // exceptions included.
  SelektionsMeldungAus aus;
  auto& p = core::P();
  ZylinderListe liste;
  QHash<int64_t, QString> kuerzel;
  QList<int64_t> planIds;
  // All plans are read before the walk: their ids set its order, and a cylinder's Ebene may name
  // another plan than the one whose drawing shows it.
  for (db::Recordset rs = marina.OpenRecordset(T("SELECT ID, Kuerzel FROM Bereich ORDER BY ID"), db::Art::Snapshot); !rs.Eof();
       rs.MoveNext()) {
    planIds << rs(0).toLongLong();
    kuerzel.insert(rs(0).toLongLong(), Text(rs(1)));
  }
  db::Recordset zylinder;
  for (int64_t planId : planIds) {
    const auto it = std::find_if(plaene.begin(), plaene.end(), [planId](const PlanZeichnung& z) { return z.planId == planId; });
    if (it == plaene.end() || !it->zeichnung) continue;  // a plan record without its window
    const map::Zeichnung& z = *it->zeichnung;
    const map::Layer* tuer = z.layerNachName(T("TUER"));
    if (!tuer) continue;
    p.hAktLayer = tuer->handle;
    bool ende = false;
    z.fuerJedesObjekt([&](const map::Objekt& o) {
      // Returning from the callback skips just this object, so after the cap `ende` makes the
      // remaining calls do nothing.
      if (ende || o.layer != tuer->handle || o.primaryId.isEmpty() || !o.ausgewaehlt) return;
      p.vPrimaryID = o.primaryId;
      // The object id is text and is turned into a number for the comparison. If several cylinders
      // share a TNummer, the one with the lowest ID is taken.
      db::Recordset zyl = marina.OpenRecordset(T("SELECT ID, Ebene, Bezeichnung FROM Zylinder WHERE TNummer = ? ORDER BY ID LIMIT 1"),
                                               {db::Value(vb::Val(o.primaryId))}, db::Art::Snapshot);
      if (zyl.Eof()) {
        liste.zeilen << T("(undefiniert)");
        // The placeholder id keeps `ids` as long as `zeilen`; GruppenFuerZylinder returns nothing
        // for a list that contains it.
        liste.ids.push_back(0);
      } else {
        const int64_t plan = zyl(1).toLongLong();
        const bool planDa = !zyl(1).isNull() && kuerzel.contains(plan);
        // The cylinder is still listed, with nothing after the slash, and the caller gets the
        // number of such cases.
        if (!planDa) ++liste.bereichFehlt;
        const QString kurz = planDa ? kuerzel.value(plan) : QString();
        liste.zeilen << (zyl(2).isNull() ? T("(NoName) / ") + kurz : zyl(2).toString() + T(" / ") + kurz);
        liste.ids.push_back(zyl(0).toLongLong());
      }
      // Tested after the line was added: with a cap of 3 the third line is kept and sets gekappt,
      // even if no further object is selected.
      if (static_cast<int>(liste.zeilen.size()) >= kappe) {
        // the line that reaches the cap ends the walk and the caller's handler
        liste.gekappt = true;
        ende = true;
      }
    });
    // `ende` stops the callback for this drawing only; the loop over the plans has to be left
    // separately.
    if (ende) break;
  }
  return liste;
}

std::vector<SchluesselZeile> GruppenFuerZylinder(const db::Database& marina, const std::vector<int64_t>& ids) {
  // With no ids the all_of below would be true for every group and return the whole list, so this
  // case is caught first.
  if (ids.empty() || std::find(ids.begin(), ids.end(), int64_t{0}) != ids.end()) return {};
  std::vector<SchluesselZeile> passend;
  for (SchluesselZeile& g : GruppenSchluesselLesen(marina)) {
    // One query per group key; column 2 holds the cylinder ids it is compared by.
    const std::vector<int64_t> offen = IdsDerAbfrage(marina, T("AbfGroupZyl"), db::Value(static_cast<qint64>(g.id)), 2);
    const QSet<int64_t> menge(offen.begin(), offen.end());
    // The group may cover more than was asked for: for ids 3 and 4 a group with 3, 4 and 7 fits,
    // one with 3 and 7 does not.
    if (std::all_of(ids.begin(), ids.end(), [&menge](int64_t id) { return menge.contains(id); }))
      passend.push_back(std::move(g));
  }
  return passend;
}

std::vector<PersonZeile> PersonenFuerZylinder(const db::Database& marina, const std::vector<int64_t>& ids) {
  // the persons of every cylinder, intersected; a cylinder listed twice changes nothing
  std::optional<QSet<int64_t>> gemeinsam;
  for (int64_t id : ids) {
    QSet<int64_t> personen;
    for (int64_t p : IdsDerAbfrage(marina, T("AbfZylinderPerson"), db::Value(static_cast<qint64>(id)), 0)) personen.insert(p);
    // The first cylinder supplies the set and later ones can only shrink it: {1, 2, 5} and then
    // {2, 5, 9} leave {2, 5}.
    if (gemeinsam)
      gemeinsam->intersect(personen);
    else
      gemeinsam = std::move(personen);
    if (gemeinsam->isEmpty()) return {};
  }
  std::vector<PersonZeile> zeilen;
  QString sql = T("SELECT ID, naMe, Vorname, \"Straße\", HNr, plZ, oRt, Tel_gesch, Tel_privat, FAX, Email, Firma, Abteilung, "
                  "Bemerkungen FROM Person ORDER BY ID");
  for (db::Recordset rs = marina.OpenRecordset(sql, db::Art::Snapshot); !rs.Eof(); rs.MoveNext()) {
    const int64_t id = rs(0).toLongLong();
    if (gemeinsam && !gemeinsam->contains(id)) continue;
    PersonZeile z;
    z.id = id;
    // Column 0 is the id, so the fields start at column 1. The order of the SELECT is the order of
    // `felder`.
    for (int c = 0; c < 13; ++c) z.felder[static_cast<size_t>(c)] = Text(rs(c + 1));
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

std::vector<HistorySchluessel> HistorySchluesselLesen(const db::Database& marina) {
  std::vector<HistorySchluessel> liste;
  // Group keys come first, then the cylinders' own keys; both queries are read by the same column
  // positions.
  for (const bool gruppe : {true, false}) {
    db::Recordset rs = marina.QueryDefs(gruppe ? T("AbfAllGroupKey") : T("AbfAllEKey")).OpenRecordset(db::Art::Snapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      HistorySchluessel s;
      s.gruppe = gruppe;
      s.id = rs(5).toLongLong();
      const QString art = gruppe ? T("Gruppe") : T("Einzel");
      s.typNr = rs(0).isNull() ? art : art + u' ' + rs(0).toString();
      // With both columns Null the text is "( ? ) / kein Eintrag".
      s.bezeichnung = (rs(1).isNull() ? T("( ? )") : rs(1).toString()) +
                      (rs(2).isNull() ? T(" / kein Eintrag") : T(" / ") + rs(2).toString());
      liste.push_back(std::move(s));
    }
  }
  return liste;
}

std::vector<HistoryZeile> HistoryAnzeigen(const db::Database& marina, const db::Database& protocol,
                                          const HistorySchluessel& schluessel, const Periode& periode,
                                          const QDateTime& jetzt) {
  // The history is stored per key copy, so the group or cylinder is first resolved into the ids of
  // its copies.
  const std::vector<int64_t> keys = IdsDerAbfrage(marina, schluessel.gruppe ? T("AbfHSKeyGruppe") : T("AbfHSKeyEinzel"),
                                                  db::Value(static_cast<qint64>(schluessel.id)), 0);
  if (keys.empty()) return {};
  QHash<int64_t, int> vielfach;  // a copy listed twice counts each of its rows twice
  for (int64_t k : keys) ++vielfach[k];
  const db::Value keyListe(IdListe(keys));
  // The lower bound for the periods that have no start of their own: Jetzt, Alle and Bis.
  const db::Value anfang(T("1.1.2000"));
  db::QueryDef q;
  switch (periode.art) {
    case Zeitraum::Jetzt:
      q = protocol.QueryDefs(T("AbfHistorieBisHeute"));
      q.setParameter(0, anfang);
      // This query takes the id list as its second parameter, the one by date as its third.
      q.setParameter(1, keyListe);
      break;
    case Zeitraum::Alle:
    case Zeitraum::Von:
    case Zeitraum::Bis:
    case Zeitraum::Zwischen: {
      q = protocol.QueryDefs(T("AbfHistorieNachDatum"));
      const bool vonGewaehlt = periode.art == Zeitraum::Von || periode.art == Zeitraum::Zwischen;
      const bool bisGewaehlt = periode.art == Zeitraum::Bis || periode.art == Zeitraum::Zwischen;
      q.setParameter(0, vonGewaehlt ? db::Value(periode.von) : anfang);
      // Without a chosen end the period runs up to `jetzt`, so Von covers everything from `von`
      // until now.
      q.setParameter(1, db::Value(bisGewaehlt ? periode.bis : jetzt));
      q.setParameter(2, keyListe);
      break;
    }
  }
  // the protocol rows of the key's copies, in the query's order
  struct Roh {
    db::Value ausgabe, rueckgabe, name, vorname;
    int64_t person;
    int mal;
  };
  std::vector<Roh> roh;
  std::vector<int64_t> personIds;
  for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext()) {
    // A Null person becomes 0. A key id that is not in `vielfach` yields 0 for `mal`, and the row
    // is then left out below.
    roh.push_back({rs(2), rs(3), rs(4), rs(5), rs(1).isNull() ? 0 : rs(1).toLongLong(), vielfach.value(rs(0).toLongLong())});
    personIds.push_back(roh.back().person);
  }
  // the persons of these rows, read once
  QHash<int64_t, std::array<QString, 13>> personen;
  // unique removes only neighbouring duplicates, so the ids must be sorted first.
  std::sort(personIds.begin(), personIds.end());
  personIds.erase(std::unique(personIds.begin(), personIds.end()), personIds.end());
  if (!personIds.empty()) {
    const QString sql = T("SELECT ID, naMe, Vorname, \"Straße\", HNr, plZ, oRt, Tel_gesch, Tel_privat, FAX, Email, Firma, "
                          "Abteilung, Bemerkungen FROM Person WHERE ID IN (SELECT value FROM json_each(?))");
    personen.reserve(static_cast<qsizetype>(personIds.size()));
    for (db::Recordset rs = marina.OpenRecordset(sql, {db::Value(IdListe(personIds))}, db::Art::Snapshot); !rs.Eof();
         rs.MoveNext()) {
      std::array<QString, 13> f;
      for (int c = 0; c < 13; ++c) f[static_cast<size_t>(c)] = Text(rs(c + 1));
      personen.insert(rs(0).toLongLong(), f);
    }
  }
  std::vector<HistoryZeile> zeilen;
  zeilen.reserve(roh.size());
  for (const Roh& r : roh) {
    HistoryZeile z;
    z.zellen[0] = DatumText(r.ausgabe);
    z.zellen[1] = DatumText(r.rueckgabe);
    z.zellen[2] = schluessel.typNr;
    z.zellen[3] = schluessel.bezeichnung;
    const auto it = personen.constFind(r.person);
    // When the person record is gone, the names stored in the protocol row are shown and personId
    // is not set. Otherwise the person's present data wins over the stored names.
    if (it == personen.constEnd()) {
      z.zellen[4] = Text(r.name);
      z.zellen[5] = Text(r.vorname);
    } else {
      for (size_t c = 0; c < 13; ++c) z.zellen[4 + c] = (*it)[c];
      z.personId = r.person;
    }
    // Writes mal - 1 copies and then moves the original in: for 2 the loop runs once and the move
    // adds the second row. The move has to come last because it empties `z`.
    for (int m = 1; m < r.mal; ++m) zeilen.push_back(z);
    if (r.mal > 0) zeilen.push_back(std::move(z));
  }
  return zeilen;
}

QString HistoryDatumText(const QDateTime& d) { return vb::Format(d, T("d. mmm. yyyy   h:mm")) + T(" Uhr"); }

// Dividing by 4.0 keeps the fraction for the rounding. In the default rounding mode halves go to
// the even number: 10 gives 2 (from 2.5) and 14 gives 4 (from 3.5).
int Druckbreite(int breite) { return static_cast<int>(std::nearbyint(breite / 4.0)); }

}  // namespace locking

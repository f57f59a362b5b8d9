/*
 * Loads and stores the master data of a berth and maintains simple designation lists.
 * StammdatenLesen fills the texts and remembers the record's state in `stand`; StammdatenSchreiben
 * needs that same object, since it takes the number shown earlier from it and writes through it.
 * Empty texts and Null are converted into each other on the way in and out.
 */
#include "berth/model/Stammdaten.h"

#include "berth/model/Datenblatt.h"

#include "db/Spalten.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Vb.h"

namespace berth {

namespace {

namespace L = spalten::marina::Liegeplatz;

QString text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }
// An emptied box is stored as Null, the counterpart of text() above.
db::Value wert(const QString& t) { return t.isEmpty() ? db::Value() : db::Value(t); }

// The columns the dialog writes.
QStringList Stammspalten() {
  // These columns are handed to `stand` both on reading and on writing, so the list has to agree
  // with the setValue calls in StammdatenSchreiben; a column added to only one of them would be
  // written without being listed, or listed without being written.
  QStringList s;
  for (const db::Spaltenname& c : {L::PlatzNr, L::PlatzBreite, L::PlatzLaenge, L::PlatzTiefgang, L::Zone, L::PlatzArt, L::Steg})
    s << c.name.toString();
  return s;
}

}  // namespace

std::optional<QString> EffektiveBreite(const QString& breite) {
  if (breite.isEmpty()) return std::nullopt;
  double b = 0;
  if (!vb::ParseBetrag(breite, &b)) return std::nullopt;
  // A width read as 3.5 gives the text for 3.3; empty or unreadable input has already left with
  // nullopt.
  return vb::CStr(b - 0.2);
}

QString PlatzArtWert(bool trocken, bool katamaran) {
  // The catamaran is asked first, so a berth marked both dry and catamaran gets "2".
  if (katamaran) return QStringLiteral("2");
  if (trocken) return QStringLiteral("1");
  return QStringLiteral("0");
}

std::optional<Stammdaten> StammdatenLesen(const db::Database& marina, int64_t id) {
  db::Recordset r = marina.OpenRecordset(QStringLiteral("SELECT * FROM Liegeplatz WHERE ID = ?"),
                                         {db::Value(static_cast<qint64>(id))}, db::Art::Snapshot);
  if (r.Eof()) return std::nullopt;
  Stammdaten d;
  d.id = id;
  d.bereichId = r(L::BereichID).toLongLong();
  d.rNummer = text(r(L::RNummer));
  d.platzNr = text(r(L::PlatzNr));
  d.breite = text(r(L::PlatzBreite));
  d.laenge = text(r(L::PlatzLaenge));
  d.tiefgang = text(r(L::PlatzTiefgang));
  d.zone = text(r(L::Zone));
  d.steg = text(r(L::Steg));
  d.platzArt = text(r(L::PlatzArt));
  const db::Spaltenname fotos[] = {L::Foto1, L::Foto2, L::Foto3, L::Foto4, L::Foto5};
  for (size_t i = 0; i < 5; ++i) d.fotos[i] = text(r(fotos[i]));
  d.stand = core::Satzstand(QStringLiteral("Liegeplatz"), L::ID.name.toString(), Stammspalten());
  // Taken from the same record as the texts above, so the remembered state is the one the dialog
  // shows.
  d.stand.Merken(marina, r, db::Value(static_cast<qint64>(id)));
  return d;
}

StammdatenErgebnis StammdatenSchreiben(const db::Database& marina, Stammdaten& d, QString* fehler) {
  // the number goes into the export's text "<harbour> PLATZ <number>": what the file cannot
  // hold is refused here, where it is typed, not at the yearly export, where it would stop
  // every berth; only a number changed since the dialog showed it
  const QString gezeigt = d.stand.Wert(L::PlatzNr.name.toString()).toString();
  // Without a remembered state there is no earlier number to compare with, hence the null pointer.
  const Platzwert nummer[] = {{L::PlatzNr.nr, d.platzNr, d.stand.Gemerkt() ? &gezeigt : nullptr}};
  if (QString m = PlatzExportPruefen(d.platzNr, d.rNummer, nummer); !m.isEmpty()) {
    if (fehler) *fehler = m;
    return StammdatenErgebnis::Abgelehnt;
  }
  // Handed to Zurueckschreiben below instead of being called here. The berth is sought again by
  // its key, and one gone by then ends as StammdatenErgebnis::Fehlt, for which `fehler` is not
  // filled.
  const auto schreiben = [&] {
    db::Recordset r = marina.OpenRecordset(QStringLiteral("Liegeplatz"));
    r.setIndex(QStringLiteral("PrimaryKey"));
    r.Seek(QStringLiteral("="), {db::Value(static_cast<qint64>(d.id))});
    if (r.NoMatch()) throw db::Geloescht();
    r.Edit();
    r.setValue(L::PlatzNr, wert(d.platzNr));
    r.setValue(L::PlatzBreite, wert(d.breite));
    r.setValue(L::PlatzLaenge, wert(d.laenge));
    r.setValue(L::PlatzTiefgang, wert(d.tiefgang));
    r.setValue(L::Zone, wert(d.zone));
    // The place type skips wert(), so an empty text would not become Null here; PlatzArtWert
    // always supplies a digit.
    r.setValue(L::PlatzArt, db::Value(d.platzArt));
    r.setValue(L::Steg, wert(d.steg));
    r.Update();
  };
  try {
    d.stand.Zurueckschreiben(marina, Liegeplatzname(d.stand.Wert(L::PlatzNr.name.toString()).toString(), d.rNummer),
                             Stammspalten(), schreiben);
    return StammdatenErgebnis::Geschrieben;
  } catch (const db::Geloescht&) {
    return StammdatenErgebnis::Fehlt;
  } catch (const db::Konflikt& k) {
    if (fehler) *fehler = k.meldung();
    return StammdatenErgebnis::Konflikt;
  } catch (const db::Fehler& f) {
    if (fehler) *fehler = f.meldung();
    return StammdatenErgebnis::Fehler;
  }
}

QStringList Hafenbezeichnungen(const db::Database& marina) {
  db::Recordset r = marina.OpenRecordset(QStringLiteral("kennzahlen"));
  QStringList l;
  if (r.RecordCount() > 0) r.MoveFirst();
  for (; !r.Eof(); r.MoveNext()) {
    const QString t = text(r(1));
    // Empty designations are left out, whereas Haefen keeps them as empty entries.
    if (!t.isEmpty()) l << t;
  }
  return l;
}

QStringList Raumbezeichnungen(db::Recordset& rs) {
  QStringList l;
  // The recordset belongs to the caller and may stand on any row, so reading starts by rewinding;
  // the count guards against MoveFirst on an empty set.
  if (rs.RecordCount() > 0) rs.MoveFirst();
  for (; !rs.Eof(); rs.MoveNext()) {
    const db::Value v = rs(0);
    if (!v.isNull()) l << v.toString();
  }
  return l;
}

void RaumbezeichnungAnfuegen(db::Recordset& rs, const QString& text) {
  rs.AddNew();
  rs.setValue(0, db::Value(text));
  rs.Update();
}

void RaumbezeichnungLoeschen(db::Recordset& rs, const QString& text) {
  if (rs.RecordCount() > 0) {
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      const db::Value v = rs(0);
      // Only the first exact match is deleted, so a second entry with the same text remains.
      // Finding none is reported by the exception below.
      if (!v.isNull() && v.toString() == text) {
        rs.Delete();
        return;
      }
    }
  }
  throw db::Konflikt(QStringLiteral("Der Eintrag „%1“ wurde inzwischen an einem anderen Arbeitsplatz geändert oder "
                                    "gelöscht; es wurde nichts gelöscht.")
                         .arg(text));
}

}  // namespace berth

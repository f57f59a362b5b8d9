#include "tenants/model/Ausbuchung.h"

#include "core/model/Archiv.h"
#include "core/model/Platzname.h"
#include "core/model/Programm.h"
#include "core/schema/MarinaSchema.h"
#include "db/Spalten.h"
#include "platform/vb/Dateien.h"

#include <QDate>

namespace tenants {

namespace {

namespace L = spalten::marina::Liegeplatz;

const QString kHistorie = QStringLiteral("PlatzHistorie.mdb");
const QString kTausch = QStringLiteral("PlatzTausch");
const QString kPachthistorie = QStringLiteral("Pachthistorie");
const QString kGone = QStringLiteral("Der Liegeplatz ist in der Datenbank nicht mehr vorhanden.");

bool Scheitern(QString* fehler, const QString& text) {
  if (fehler) *fehler = text;
  return false;
}

db::Value Schluessel(int64_t id) { return db::Value(static_cast<qint64>(id)); }

// The Yes/No columns of the tenant part a booking in writes.
bool JaNeinSpalte(db::Spaltenname s) {
  for (const db::Spaltenname& j : {L::Bezahlt, L::SanAnlage, L::KranBatch, L::StegBatch, L::KranSchluessel,
                                   L::StegSchluessel, L::ReGleichAd1, L::ReGleichAd2})
    if (j.nr == s.nr) return true;
  return false;
}

// The berth columns a booking in writes from the swap row: the tenant's columns a booking out
// clears, but for the yearly fee and the day of booking in (which gets its own value).
bool Eingebucht(db::Spaltenname s) { return s.nr != L::Jahresgebuehr.nr && s.nr != L::EinbuchDatum.nr; }

db::Database Historie() {
  return db::Database::Open(vb::DateiFinden(core::P().sDatenverzeichnis, kHistorie));
}

// A person's two names as the messages name them, a missing one without its blank.
QString Person(const QString& erster, const QString& zweiter) {
  QStringList wer{erster.trimmed(), zweiter.trimmed()};
  wer.removeAll(QString());
  return wer.join(u' ');
}

}  // namespace

QString GrundText(Ausbuchungsgrund grund, const QString& bemerkung) {
  switch (grund) {
    case Ausbuchungsgrund::Umplatzierung: return QString::fromUtf16(core::kGrundUmplatzierung);
    case Ausbuchungsgrund::Erledigt: return QString::fromUtf16(core::kGrundErledigt);
    case Ausbuchungsgrund::Verstorben: return QString::fromUtf16(core::kGrundVerstorben);
    case Ausbuchungsgrund::Andere: return bemerkung;
    case Ausbuchungsgrund::Keiner: break;
  }
  return QString();
}

Ausbuchungsergebnis MieterAusbuchen(int64_t liegeplatzId, Ausbuchungsgrund grund, const QString& bemerkung,
                                    QString* meldung, const core::Gezeigt& gezeigt) {
  if (grund == Ausbuchungsgrund::Keiner) return Ausbuchungsergebnis::Nichts;
  if (grund == Ausbuchungsgrund::Andere && bemerkung.isEmpty()) {
    if (meldung) *meldung = QStringLiteral("Bitte Grund angeben :");
    return Ausbuchungsergebnis::Abgelehnt;
  }
  core::Ausbuchung a;
  a.liegeplatzId = liegeplatzId;
  a.grund = GrundText(grund, bemerkung);
  a.tauschliste = grund == Ausbuchungsgrund::Umplatzierung;
  a.nurVermietet = true;
  if (!gezeigt.Tabelle().isEmpty()) a.wieGezeigt = gezeigt;
  return core::Ausbuchen(a, meldung) ? Ausbuchungsergebnis::Ausgebucht : Ausbuchungsergebnis::Abgelehnt;
}

QList<Tauschzeile> TauschlisteLesen(core::Gezeigt* gezeigt) {
  QList<Tauschzeile> zeilen;
  static const QList<db::Spalte> spalten = core::LiegeplatzSpalten();  // built once
  // the rows and the copy of them from one state of the file
  db::Lesesperre sperre(core::P().dbMarina);
  if (gezeigt) *gezeigt = core::Gezeigt::Lesen(core::P().dbMarina, kTausch, L::ID.name.toString(), QStringLiteral("1"));
  db::Recordset rs = core::P().dbMarina.OpenRecordset(QStringLiteral("SELECT * FROM PlatzTausch ORDER BY ID"),
                                                      db::Art::Snapshot);
  // each declared column found by its name once: the file may hold them in another order
  QList<int> stelle;
  if (!rs.Eof())
    for (int i = 1; i < L::Spaltenanzahl; ++i) stelle << rs.Fields(spalten.at(i).name).Ordinal();
  for (; !rs.Eof(); rs.MoveNext()) {
    Tauschzeile z;
    z.schluessel = rs(L::ID).toLongLong();
    z.texte.reserve(L::Spaltenanzahl);
    z.texte << QString();
    for (int o : stelle) {
      const db::Value v = rs(o);
      z.texte << (v.isNull() ? QString() : v.toString());
    }
    zeilen << z;
  }
  return zeilen;
}

std::optional<QString> ZielPruefen(int64_t zielId) {
  db::Recordset rs = core::P().dbMarina.OpenRecordset(QStringLiteral("SELECT Belegung FROM Liegeplatz WHERE ID = ?"),
                                                      {Schluessel(zielId)}, db::Art::Snapshot);
  if (rs.Eof()) return kGone;
  const QString belegung = rs(0).isNull() ? QString() : rs(0).toString();
  if (belegung == u"Gastliegeplatz" || belegung == u"P-Frei") return std::nullopt;
  return QStringLiteral("Platz ist derzeit an ") + belegung + QStringLiteral(" Vermietet ...Bitte zuerst Ausbuchen!");
}

QString EinbuchenFrage(const Tauschzeile& zeile, int64_t zielId) {
  // "Platz Nr. 5 bei B"; a target without a number yet named by its drawing's, as every message
  // names a berth ("Platz ohne Nummer mit der ID 100005 bei B"), with "Nr." once
  QString platz = QStringLiteral("Platz");
  db::Recordset rs = core::P().dbMarina.OpenRecordset(
      QStringLiteral("SELECT PlatzNr, Steg, RNummer FROM Liegeplatz WHERE ID = ?"), {Schluessel(zielId)}, db::Art::Snapshot);
  if (!rs.Eof()) {
    const QString nr = rs(0).toString();
    platz += (nr.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral(" Nr. ")) + core::Platzbezeichnung(nr, rs(2).toString()) +
             QStringLiteral(" bei ") + rs(1).toString();
  }
  // the tenant as "first name surname"; a part the row lacks leaves no blank behind
  return Person(zeile.texte.value(L::Ad1Vorname.nr), zeile.texte.value(L::Ad1Name.nr)) + QStringLiteral(" wird auf ") +
         platz + QStringLiteral(" eingebucht");
}

bool Einbuchen(int64_t tauschId, const core::Gezeigt& gezeigt, int64_t zielId, QString* fehler) {
  try {
    const db::Database& marina = core::P().dbMarina;
    db::Transaktion t(marina);
    const db::Value schluessel = Schluessel(tauschId);
    const QString wer = Person(gezeigt.Wert(schluessel, L::Ad1Vorname.name.toString()).toString(),
                               gezeigt.Wert(schluessel, L::Ad1Name.name.toString()).toString());
    gezeigt.Pruefen(marina, schluessel, QStringLiteral("Pächter ") + wer, QStringLiteral("eingebucht"));
    if (const std::optional<QString> nein = ZielPruefen(zielId)) return Scheitern(fehler, *nein);
    db::Recordset rs = marina.OpenRecordset(QStringLiteral("SELECT * FROM PlatzTausch WHERE ID = ?"),
                                            {Schluessel(tauschId)}, db::Art::Snapshot);
    if (rs.Eof()) return Scheitern(fehler, QStringLiteral("Der markierte Pächter steht nicht mehr auf der Tauschliste."));
    QStringList setzen{db::Bezeichner(L::Belegung.name.toString()) + QStringLiteral(" = ?"),
                       db::Bezeichner(L::EinbuchDatum.name.toString()) + QStringLiteral(" = ?")};
    QList<db::Value> werte{db::Value(QStringLiteral("P-Belegt")), db::Value(QDate::currentDate())};
    for (const db::Spaltenname& s : core::AusbuchungGeleerteSpalten()) {
      if (!Eingebucht(s)) continue;
      const db::Value v = rs(s);
      // an empty cell leaves the berth's value; a Yes/No column only when the row has one
      if (v.isNull() || (!JaNeinSpalte(s) && v.toString().isEmpty())) continue;
      setzen << db::Bezeichner(s.name.toString()) + QStringLiteral(" = ?");
      werte << v;
    }
    werte << Schluessel(zielId);
    marina.Execute(QStringLiteral("UPDATE Liegeplatz SET %1 WHERE ID = ?").arg(setzen.join(u',')), werte);
    marina.Execute(QStringLiteral("DELETE FROM PlatzTausch WHERE ID = ?"), {Schluessel(tauschId)});
    t.commit();
    return true;
  } catch (const db::Konflikt&) {
    throw;
  } catch (const db::Geloescht&) {
    throw;
  } catch (const db::Fehler& e) {
    return Scheitern(fehler, e.meldung());
  }
}

bool PachtHistorieLesen(const QString& platzNr, QList<Historienzeile>& zeilen, QString* fehler,
                        core::Gezeigt* gezeigt) {
  zeilen.clear();
  try {
    const db::Database ph = Historie();
    // the rows and the copy of them from one state of the file
    db::Lesesperre sperre(ph);
    if (gezeigt)
      *gezeigt = core::Gezeigt::Lesen(ph, kPachthistorie, L::ID.name.toString(), QStringLiteral("PlatzNr = ?"),
                                      {db::Value(platzNr)});
    db::Recordset rs = ph.OpenRecordset(
        // a read-only list of computed columns: the file's table catalogue is not read for it
        QStringLiteral("SELECT CAST(ID AS TEXT), Ad1Name || '', Ad1Vorname || '', AusgebuchtAm || '', "
                       "Ausbuchungsgrund || '' FROM Pachthistorie WHERE PlatzNr = ? ORDER BY ID"),
        {db::Value(platzNr)}, db::Art::Snapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      Historienzeile z;
      const auto text = [&](int i) { return rs(i).isNull() ? QString() : rs(i).toString(); };
      z.schluessel = text(0);
      z.name = text(1);
      if (!rs(2).isNull()) z.name += QStringLiteral(" ") + text(2);
      // the stored form of a date column is yyyy-mm-dd
      const QDate tag = QDate::fromString(text(3), Qt::ISODate);
      z.ausgebucht = tag.isValid() ? tag.toString(QStringLiteral("dd.MM.yyyy")) : text(3);
      z.grund = text(4);
      zeilen << z;
    }
    return true;
  } catch (const db::Fehler& e) {
    return Scheitern(fehler, e.meldung());
  }
}

bool PachtHistorieLoeschen(const QString& schluessel, const core::Gezeigt& gezeigt, QString* fehler) {
  // the key as the list read it (the list shows it as text)
  db::Value wert{schluessel};
  for (const db::Value& k : gezeigt.Stand().Schluesselliste())
    if (k.toString() == schluessel) wert = k;
  try {
    gezeigt.Loeschen(Historie(), wert,
                     QStringLiteral("Eintrag ") + Person(gezeigt.Wert(wert, L::Ad1Name.name.toString()).toString(),
                                                         gezeigt.Wert(wert, L::Ad1Vorname.name.toString()).toString()));
    return true;
  } catch (const db::Konflikt&) {
    throw;
  } catch (const db::Geloescht&) {
    throw;
  } catch (const db::Fehler& e) {
    return Scheitern(fehler, e.meldung());
  }
}

}  // namespace tenants

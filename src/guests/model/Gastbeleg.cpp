#include "guests/model/Gastbeleg.h"

#include "core/model/Anhang.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Programm.h"
#include "guests/model/Gastgebuehr.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QStringList>
#include <cmath>
#include <functional>

namespace guests {

namespace {

// gaeste.mdb's name inside a transaction of marina.mdb
const QString kAlias = QStringLiteral("gaestedb");

bool Scheitern(QString* fehler, const QString& text) {
  if (fehler) *fehler = text;
  return false;
}

// The next receipt number inside the caller's write transaction; `p` is the tables' prefix
// ("" or "gaestedb.").
int64_t NaechsteNummer(const db::Database& d, const QString& p) {
  db::Recordset rs = d.OpenRecordset(
      QStringLiteral("SELECT MAX(IFNULL((SELECT MAX(Beleg) FROM %1gaeste), 0), IFNULL((SELECT MAX(Zaehler) FROM "
                     "%1Belegzaehler), 0))")
          .arg(p),
      db::Art::Snapshot);
  const int64_t nummer = rs(0).toLongLong() + 1;
  if (d.Execute(QStringLiteral("UPDATE %1Belegzaehler SET Zaehler = ?").arg(p), {db::Value(qint64(nummer))}) == 0)
    d.Execute(QStringLiteral("INSERT INTO %1Belegzaehler (Zaehler) VALUES (?)").arg(p), {db::Value(qint64(nummer))});
  return nummer;
}

db::Value TextOderStrich(const QString& t) { return db::Value(t.isEmpty() ? kLeer : t); }

// The berths (Liegeplatz.ID) whose RNummer is the receipt's PlatzID; none for "0", an empty
// text or a provisional point.
QList<int64_t> Liegeplaetze(const db::Database& m, const QString& platzId) {
  QList<int64_t> ids;
  double rnummer = 0;
  if (!vb::ParseBetrag(platzId, &rnummer) || rnummer == 0) return ids;
  db::Recordset rs = m.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"),
                                     {db::Value(rnummer)}, db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) ids << rs(0).toLongLong();
  return ids;
}

// Releases the berth of a receipt whose guest has gone (or whose rental was cancelled; then not
// while another unconfirmed rental, other than `beleg`, holds the same berth). Runs inside the
// caller's transaction on marina.mdb with gaeste.mdb attached.
bool BerthFreigeben(const db::Database& m, int64_t beleg, const QString& platzId, const QString& platzNr,
                    bool nurOhneAndere, QString* fehler) {
  if (platzNr == kProvisorisch) return true;
  const QList<int64_t> ids = Liegeplaetze(m, platzId);
  if (ids.isEmpty()) return true;
  if (!nurOhneAndere) return core::AbreiseBestaetigt(ids, fehler);
  db::Recordset andere = m.OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM %1.gaeste WHERE PlatzID = ? AND Beleg <> ? AND IFNULL(Abgereist, 0) = 0 "
                     "AND PlatzNr <> ?")
          .arg(kAlias),
      {db::Value(platzId), db::Value(qint64(beleg)), db::Value(kProvisorisch)}, db::Art::Snapshot);
  if (andere(0).toLongLong() > 0) return true;
  return core::AbreiseBestaetigt(ids, fehler);
}

Gastbeleg AusZeile(const db::Recordset& rs) {
  Gastbeleg b;
  b.beleg = rs(gast::Beleg).toLongLong();
  for (int c = gast::Vorname; c <= gast::PlatzNr; ++c) b[c] = rs(c).toString();
  b.anreise = rs(gast::Anreise).toDate();
  b.abreise = rs(gast::Abreise).toDate();
  b.ausgestellt = rs(gast::Ausgestellt).toDate();
  b.euro = rs(gast::TarifCHF).isNull();
  b.gebuehrCHF = rs(gast::GebuehrCHF).toString();
  b.tarifCHF = rs(gast::TarifCHF).toString();
  b.tarifEUR = rs(gast::TarifEUR).toString();
  b.gebuehrEUR = rs(gast::GebuehrEUR).isNull() ? 0 : rs(gast::GebuehrEUR).toDouble();
  b.abgereist = !rs(gast::Abgereist).isNull() && rs(gast::Abgereist).toBool();
  b.platzID = rs(gast::PlatzID).toString();
  b.uebertragen = rs(gast::Uebertragen).toString();
  return b;
}

std::optional<Gastbeleg> EinBeleg(const QString& sql, const QList<db::Value>& parameter, QString* fehler) {
  try {
    db::Database g = GaesteOeffnen();
    db::Recordset rs = g.OpenRecordset(sql, parameter, db::Art::Snapshot);
    if (rs.Eof()) return std::nullopt;
    return AusZeile(rs);
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

// The receipt `beleg` of the attached gaeste.mdb; nullopt with the error text when no row holds it.
std::optional<Gastbeleg> Angehaengt(const db::Database& m, int64_t beleg, QString* fehler) {
  db::Recordset rs = m.OpenRecordset(QStringLiteral("SELECT * FROM %1.gaeste WHERE Beleg = ?").arg(kAlias),
                                     {db::Value(qint64(beleg))}, db::Art::Snapshot);
  if (rs.Eof()) {
    Scheitern(fehler, QStringLiteral("Der Beleg %1 ist nicht (mehr) vorhanden.").arg(beleg));
    return std::nullopt;
  }
  return AusZeile(rs);
}

// Runs `schreiben` in one transaction of marina.mdb with gaeste.mdb attached.
bool ImVerbund(const std::function<bool(const db::Database&, QString*)>& schreiben, QString* fehler) {
  const db::Database& m = core::P().dbMarina;
  if (!m.isOpen()) return Scheitern(fehler, QStringLiteral("Die Datenbank marina.mdb ist nicht geöffnet."));
  try {
    core::Anhang anhang(QStringLiteral("gaeste.mdb"), kAlias);
    db::Transaktion t(m);
    if (!schreiben(m, fehler)) return false;
    t.commit();
    return true;
  } catch (const db::Fehler& e) {
    return Scheitern(fehler, e.meldung());
  }
}

}  // namespace

db::Database GaesteOeffnen() {
  return db::Database::Open(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("gaeste.mdb")));
}

std::optional<int64_t> BelegnummerVergeben(QString* fehler) {
  try {
    db::Database g = GaesteOeffnen();
    db::Transaktion t(g);
    const int64_t nummer = NaechsteNummer(g, QString());
    t.commit();
    return nummer;
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

QString EingabenPruefen(const Gastbeleg& b) {
  const QString datum = QStringLiteral("Bitte geben Sie ein gültiges Datum ein (Bsp. 31.03.2015).");
  if (!b.anreise.isValid() || !b.abreise.isValid()) return datum;
  const std::optional<int> naechte = GanzzahlAusText(b[gast::Naechte]);
  if (!naechte)
    return QStringLiteral("„%1“ ist keine Zahl. Bitte geben Sie bei „Aufenthalt:“ die Nächtigungen als ganze Zahl ein.")
        .arg(b[gast::Naechte]);
  if (Abreise(b.anreise, *naechte) != b.abreise)
    return QStringLiteral("Die Abreise muss %1 Nächtigung(en) nach der Ankunft liegen (am %2). ")
               .arg(*naechte)
               .arg(vb::FormatDatum(Abreise(b.anreise, *naechte))) +
           datum;
  if (!b.euro) {
    const std::optional<double> gesamt = ZahlAusText(b.gebuehrCHF);
    // a total below zero would lower the guest fees transferred to the journal
    if (!gesamt || !std::isfinite(*gesamt) || *gesamt < 0)
      return QStringLiteral("„%1“ ist kein Betrag. Bitte geben Sie bei „Gesamt:“ einen gültigen Betrag ein (Bsp. 45,00).")
          .arg(b.gebuehrCHF);
  }
  return {};
}

std::optional<int64_t> VermietungSpeichern(const Vermietung& v, const QDate& heute, QString* fehler) {
  int64_t nummer = 0;
  const bool ok = ImVerbund(
      [&](const db::Database& m, QString* f) {
        const Gastbeleg& b = v.beleg;
        QString platzId = QStringLiteral("0");
        if (v.provisorischeNummer) {
          nummer = *v.provisorischeNummer;
          platzId = QString::number(nummer);
        } else {
          nummer = NaechsteNummer(m, kAlias + u'.');
          if (v.liegeplatzId != 0) {
            db::Recordset rs = m.OpenRecordset(QStringLiteral("SELECT RNummer FROM Liegeplatz WHERE ID = ?"),
                                               {db::Value(qint64(v.liegeplatzId))}, db::Art::Snapshot);
            if (rs.Eof()) return Scheitern(f, QStringLiteral("Der Liegeplatz ist in der Datenbank nicht vorhanden."));
            platzId = rs(0).isNull() ? QStringLiteral("0") : vb::CStr(rs(0).toDouble());
          }
        }
        QStringList spalten{QStringLiteral("Beleg")};
        QList<db::Value> werte{db::Value(qint64(nummer))};
        const db::Schema schema = GaesteSchema();
        const auto& namen = schema.findeTabelle(QStringLiteral("gaeste"))->spalten;
        auto setzen = [&](int ordinal, const db::Value& wert) {
          spalten << db::Bezeichner(namen.at(ordinal).name);
          werte << wert;
        };
        for (int c = gast::Vorname; c <= gast::PlatzNr; ++c) setzen(c, TextOderStrich(b[c]));
        setzen(gast::Anreise, db::Value(b.anreise));
        setzen(gast::Abreise, db::Value(b.abreise));
        setzen(gast::Ausgestellt, db::Value(heute));
        if (b.euro) {
          setzen(gast::TarifEUR, db::Value(b.tarifEUR));
          setzen(gast::GebuehrEUR, db::Value(b.gebuehrEUR));
        } else {
          setzen(gast::GebuehrCHF, TextOderStrich(b.gebuehrCHF));
          setzen(gast::TarifCHF, TextOderStrich(b.tarifCHF));
        }
        setzen(gast::Abgereist, db::Value(false));
        setzen(gast::PlatzID, db::Value(platzId));
        QStringList fragen;
        for (int i = 0; i < spalten.size(); ++i) fragen << QStringLiteral("?");
        m.Execute(QStringLiteral("INSERT INTO %1.gaeste (%2) VALUES (%3)")
                      .arg(kAlias, spalten.join(QStringLiteral(", ")), fragen.join(QStringLiteral(", "))),
                  werte);
        if (!v.provisorischeNummer && v.liegeplatzId != 0) return core::GastVermietet({v.liegeplatzId}, f);
        return true;
      },
      fehler);
  if (!ok) return std::nullopt;
  return nummer;
}

std::optional<Gastbeleg> BelegLesen(int64_t beleg, QString* fehler) {
  return EinBeleg(QStringLiteral("SELECT * FROM gaeste WHERE Beleg = ?"), {db::Value(qint64(beleg))}, fehler);
}

std::optional<Gastbeleg> LetzterBelegZuPlatz(const QString& platzId, QString* fehler) {
  return EinBeleg(QStringLiteral("SELECT * FROM gaeste WHERE PlatzID = ? ORDER BY Beleg DESC LIMIT 1"),
                  {db::Value(platzId)}, fehler);
}

bool StornoErlaubt(const Gastbeleg& b, QString* fehler) {
  if (b.uebertragen.compare(QStringLiteral("JA"), Qt::CaseInsensitive) != 0) return true;
  return Scheitern(fehler, QStringLiteral("Der Beleg %1 wurde bereits ins Journal übertragen und kann nicht storniert "
                                          "werden.")
                               .arg(b.beleg));
}

bool BelegStornieren(int64_t beleg, QString* fehler) {
  return ImVerbund(
      [&](const db::Database& m, QString* f) {
        const std::optional<Gastbeleg> gefunden = Angehaengt(m, beleg, f);
        if (!gefunden) return false;
        const Gastbeleg& b = *gefunden;
        if (!StornoErlaubt(b, f)) return false;
        m.Execute(QStringLiteral("DELETE FROM %1.gaeste WHERE Beleg = ?").arg(kAlias), {db::Value(qint64(beleg))});
        if (b.abgereist) return true;
        return BerthFreigeben(m, beleg, b.platzID, b[gast::PlatzNr], true, f);
      },
      fehler);
}

bool AbreiseBestaetigen(int64_t beleg, QString* fehler) {
  return ImVerbund(
      [&](const db::Database& m, QString* f) {
        const std::optional<Gastbeleg> gefunden = Angehaengt(m, beleg, f);
        if (!gefunden) return false;
        const Gastbeleg& b = *gefunden;
        // only a departure still open: one confirmed meanwhile may have let the berth again
        if (m.Execute(QStringLiteral("UPDATE %1.gaeste SET Abgereist = ? WHERE Beleg = ? AND IFNULL(Abgereist, 0) = 0").arg(kAlias),
                      {db::Value(true), db::Value(qint64(beleg))}) != 1)
          return Scheitern(f, QStringLiteral("Die Abreise zum Beleg %1 wurde inzwischen an einem anderen Arbeitsplatz "
                                             "bestätigt; es wurde nichts geändert.")
                                  .arg(beleg));
        return BerthFreigeben(m, beleg, b.platzID, b[gast::PlatzNr], false, f);
      },
      fehler);
}

std::optional<Punktinfo> ProvPunktInfo(const QString& nummer, QString* fehler) {
  try {
    db::Database g = GaesteOeffnen();
    db::Recordset rs = g.OpenRecordset(
        QStringLiteral("SELECT Vorname, Nachname, Abreise FROM gaeste WHERE PlatzID = ? ORDER BY Beleg"),
        {db::Value(nummer)}, db::Art::Snapshot);
    Punktinfo info;
    for (; !rs.Eof(); rs.MoveNext()) {
      info.gast = rs(0).toString();
      if (!rs(1).isNull()) info.gast += u' ' + rs(1).toString();
      if (!rs(2).isNull()) info.abreise = vb::FormatDatum(rs(2).toDate());
    }
    return info;
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

std::optional<QList<Abreisezeile>> Abreiseliste(const QDate& tag, bool nurAmTag, QString* fehler) {
  try {
    db::Database g = GaesteOeffnen();
    db::Recordset rs = g.OpenRecordset(
        QStringLiteral("SELECT Beleg, PlatzNr, Vorname, Nachname, Kennzeichen, Abreise FROM gaeste "
                       "WHERE (Abgereist = 0 OR Abgereist IS NULL) AND Abreise %1 vm_datum(?) ORDER BY Beleg")
            .arg(nurAmTag ? QStringLiteral("=") : QStringLiteral("<=")),
        {db::Value(tag)}, db::Art::Snapshot);
    QList<Abreisezeile> zeilen;
    for (; !rs.Eof(); rs.MoveNext()) {
      Abreisezeile z;
      z.beleg = rs(0).toLongLong();
      z.platzNr = rs(1).toString();
      z.gast = rs(2).toString();
      if (!rs(3).toString().isEmpty()) z.gast += u' ' + rs(3).toString();
      z.kennzeichen = rs(4).toString();
      z.abreise = vb::FormatDatum(rs(5).toDate());
      zeilen << z;
    }
    return zeilen;
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

}  // namespace guests

#include "guests/model/Gastbeleg.h"

#include "core/model/Anhang.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Gezeigt.h"
#include "core/model/Programm.h"
#include "guests/model/Gastgebuehr.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

namespace guests {

namespace {

// gaeste.mdb's name inside a transaction of marina.mdb
const QString kAlias = QStringLiteral("gaestedb");
const QString kTabelle = QStringLiteral("gaeste");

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

// The receipt from its stored values, `wert` giving the value of a column by its ordinal.
Gastbeleg AusWerten(const std::function<db::Value(int)>& wert) {
  Gastbeleg b;
  b.beleg = wert(gast::Beleg).toLongLong();
  for (int c = gast::Vorname; c <= gast::PlatzNr; ++c) b[c] = wert(c).toString();
  b.anreise = wert(gast::Anreise).toDate();
  b.abreise = wert(gast::Abreise).toDate();
  b.ausgestellt = wert(gast::Ausgestellt).toDate();
  b.euro = wert(gast::TarifCHF).isNull();
  b.gebuehrCHF = wert(gast::GebuehrCHF).toString();
  b.tarifCHF = wert(gast::TarifCHF).toString();
  b.tarifEUR = wert(gast::TarifEUR).toString();
  const db::Value eur = wert(gast::GebuehrEUR);
  b.gebuehrEUR = eur.isNull() ? 0 : eur.toDouble();
  const db::Value abgereist = wert(gast::Abgereist);
  b.abgereist = !abgereist.isNull() && abgereist.toBool();
  b.platzID = wert(gast::PlatzID).toString();
  b.uebertragen = wert(gast::Uebertragen).toString();
  return b;
}

Gastbeleg AusZeile(const db::Recordset& rs) {
  return AusWerten([&rs](int c) { return rs(c); });
}

// The receipt as a list showed it (a column the list did not keep is empty).
Gastbeleg AusGezeigtem(const core::Gezeigt& gezeigt, int64_t beleg) {
  const db::Value schluessel{qint64(beleg)};
  return AusWerten([&](int c) { return gezeigt.Wert(schluessel, Spaltenname(c)); });
}

std::optional<Gastbeleg> EinBeleg(const QString& sql, const QList<db::Value>& parameter, QString* fehler,
                                  core::Gezeigt* gezeigt = nullptr) {
  try {
    db::Database g = GaesteOeffnen();
    // the receipt and the copy of it from one state of the file
    db::Lesesperre sperre(g);
    db::Recordset rs = g.OpenRecordset(sql, parameter, db::Art::Snapshot);
    if (rs.Eof()) return std::nullopt;
    Gastbeleg b = AusZeile(rs);
    if (gezeigt)
      *gezeigt = core::Gezeigt::Lesen(g, kTabelle, QStringLiteral("Beleg"), QStringLiteral("Beleg = ?"),
                                      {db::Value(qint64(b.beleg))});
    return b;
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

// Runs `schreiben` in one transaction of marina.mdb with gaeste.mdb attached, committed when
// it returns true; throws db::Fehler (nothing written) when a file cannot be opened or written.
bool Verbund(const std::function<bool(const db::Database&)>& schreiben) {
  const db::Database& m = core::P().dbMarina;
  if (!m.isOpen()) throw db::Fehler(QStringLiteral("Die Datenbank marina.mdb ist nicht geöffnet."));
  core::Anhang anhang(QStringLiteral("gaeste.mdb"), kAlias);
  db::Transaktion t(m);
  if (!schreiben(m)) return false;
  t.commit();
  return true;
}

// The same with the error text instead of the exception.
bool ImVerbund(const std::function<bool(const db::Database&, QString*)>& schreiben, QString* fehler) {
  try {
    return Verbund([&](const db::Database& m) { return schreiben(m, fehler); });
  } catch (const db::Fehler& e) {
    return Scheitern(fehler, e.meldung());
  }
}

// Inside a transaction of Verbund: the receipt `beleg` of the attached gaeste.mdb checked
// against the list's copy (`tat`: what is refused), and returned as shown.
Gastbeleg AngehaengtWieGezeigt(const db::Database& m, const core::Gezeigt& gezeigt, int64_t beleg, const QString& tat) {
  gezeigt.Angehaengt(kAlias).Pruefen(m, db::Value(qint64(beleg)), Belegname(beleg), tat);
  return AusGezeigtem(gezeigt, beleg);
}

// The receipt columns by their ordinals (gast::), as the schema names them.
const QStringList& Spaltennamen() {
  static const QStringList namen = [] {
    QStringList n;
    const db::Schema schema = GaesteSchema();
    for (const auto& s : schema.findeTabelle(QStringLiteral("gaeste"))->spalten) n << s.name;
    return n;
  }();
  return namen;
}

}  // namespace

QString Spaltenname(int ordinal) { return Spaltennamen().value(ordinal); }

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

std::optional<Gastbeleg> LetzterBelegZuPlatz(const QString& platzId, QString* fehler, core::Gezeigt* gezeigt) {
  return EinBeleg(QStringLiteral("SELECT * FROM gaeste WHERE PlatzID = ? ORDER BY Beleg DESC LIMIT 1"),
                  {db::Value(platzId)}, fehler, gezeigt);
}

bool StornoErlaubt(const Gastbeleg& b, QString* fehler) {
  if (b.uebertragen.compare(QStringLiteral("JA"), Qt::CaseInsensitive) != 0) return true;
  return Scheitern(fehler, QStringLiteral("Der Beleg %1 wurde bereits ins Journal übertragen und kann nicht storniert "
                                          "werden.")
                               .arg(b.beleg));
}

core::Gezeigt BelegeMitlesen(const db::Database& g, const QString& bedingung, const QList<db::Value>& parameter,
                             qsizetype erwartet, const std::function<void(std::span<const db::Value>)>& zeile,
                             const QStringList& spalten, bool alleLesen) {
  // a read of every column keeps of each row only the values of `spalten`
  const bool auswahl = alleLesen && !spalten.isEmpty();
  core::Gezeigt kopie = core::Gezeigt::Mitlesen(g, kTabelle, QStringLiteral("Beleg"), bedingung, parameter, spalten,
                                                erwartet, auswahl ? Spaltennamen() : QStringList());
  // a guest's name, his boat and the berths repeat over the receipts
  kopie.TexteTeilen();
  QStringList namen;
  if (!auswahl)
    for (const QString& s : spalten) namen << db::Bezeichner(s);
  g.Lesen(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
              .arg(namen.isEmpty() ? QStringLiteral("*") : namen.join(QStringLiteral(", ")), kTabelle, bedingung),
          parameter, [&](const std::vector<db::Value>& z) {
            kopie.Zeile(z);
            zeile(z);
          });
  return kopie;
}

QString Belegname(int64_t beleg) { return QStringLiteral("Beleg %1").arg(beleg); }

Gastbeleg BelegWieGezeigt(const core::Gezeigt& gezeigt, int64_t beleg, const QString& tat,
                          const std::function<void(const Gastbeleg&)>& solange) {
  db::Database g = GaesteOeffnen();
  db::Lesesperre sperre(g);
  gezeigt.Pruefen(g, db::Value(qint64(beleg)), Belegname(beleg), tat);
  Gastbeleg b = AusGezeigtem(gezeigt, beleg);
  if (solange) solange(b);
  return b;
}

bool BelegStornieren(int64_t beleg, const core::Gezeigt& gezeigt, const std::function<bool()>& drucken) {
  return Verbund([&](const db::Database& m) {
    const Gastbeleg b = AngehaengtWieGezeigt(m, gezeigt, beleg, QStringLiteral("storniert"));
    QString fehler;
    if (!StornoErlaubt(b, &fehler)) throw db::Fehler(fehler);
    if (m.Execute(QStringLiteral("DELETE FROM %1.%2 WHERE Beleg = ?").arg(kAlias, kTabelle),
                  {db::Value(qint64(beleg))}) != 1)
      throw db::Geloescht(core::GezeigtGeloeschtText(Belegname(beleg)));
    if (!b.abgereist && !BerthFreigeben(m, beleg, b.platzID, b[gast::PlatzNr], true, &fehler)) throw db::Fehler(fehler);
    // everything written and both files held: the slip is printed only for a cancellation
    // that holds, and the cancellation stands only once its slip is printed
    return !drucken || drucken();
  });
}

Gastbeleg AbreiseBestaetigen(int64_t beleg, const core::Gezeigt& gezeigt) {
  Gastbeleg b;
  Verbund([&](const db::Database& m) {
    b = AngehaengtWieGezeigt(m, gezeigt, beleg, QStringLiteral("als abgereist bestätigt"));
    // only a departure still open: one confirmed meanwhile may have let the berth again
    if (m.Execute(QStringLiteral("UPDATE %1.%2 SET Abgereist = ? WHERE Beleg = ? AND IFNULL(Abgereist, 0) = 0")
                      .arg(kAlias, kTabelle),
                  {db::Value(true), db::Value(qint64(beleg))}) != 1)
      throw db::Konflikt(core::LoeschungAbgelehntText(Belegname(beleg), {QStringLiteral("Abgereist")},
                                                      QStringLiteral("als abgereist bestätigt")));
    QString fehler;
    if (!BerthFreigeben(m, beleg, b.platzID, b[gast::PlatzNr], false, &fehler)) throw db::Fehler(fehler);
    return true;
  });
  return b;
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

std::optional<QList<Abreisezeile>> Abreiseliste(const QDate& tag, bool nurAmTag, QString* fehler,
                                                core::Gezeigt* gezeigt) {
  try {
    db::Database g = GaesteOeffnen();
    const QString bedingung = QStringLiteral("(Abgereist = 0 OR Abgereist IS NULL) AND Abreise %1 vm_datum(?)")
                                  .arg(nurAmTag ? QStringLiteral("=") : QStringLiteral("<="));
    QList<Abreisezeile> zeilen;
    // The rows and the copy of them from the one read: the columns the list shows and those its
    // confirmation depends on (still open, the berth it frees); a long list keeps no more.
    enum { kBeleg, kPlatzNr, kVorname, kNachname, kKennzeichen, kAbreise };
    QStringList spalten;
    for (int c : {gast::Beleg, gast::PlatzNr, gast::Vorname, gast::Nachname, gast::Kennzeichen, gast::Abreise,
                  gast::Abgereist, gast::PlatzID})
      spalten << Spaltenname(c);
    core::Gezeigt kopie = BelegeMitlesen(
        g, bedingung, {db::Value(tag)}, 0,
        [&](std::span<const db::Value> z) {
          Abreisezeile a;
          a.beleg = z[kBeleg].toLongLong();
          a.platzNr = z[kPlatzNr].toString();
          a.gast = z[kVorname].toString();
          if (!z[kNachname].toString().isEmpty()) a.gast += u' ' + z[kNachname].toString();
          a.kennzeichen = z[kKennzeichen].toString();
          a.abreise = vb::FormatDatum(z[kAbreise].toDate());
          zeilen << a;
        },
        spalten);
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const Abreisezeile& a, const Abreisezeile& b) { return a.beleg < b.beleg; });
    if (gezeigt) *gezeigt = std::move(kopie);
    return zeilen;
  } catch (const db::Fehler& e) {
    Scheitern(fehler, e.meldung());
    return std::nullopt;
  }
}

}  // namespace guests

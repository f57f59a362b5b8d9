// Choices where the relocation lists leave a detail open:
//  - The move resolves everything before it asks and writes nothing until the answer; then
//    one transaction holds the booking out (the shared routine, so every lease-history row has
//    one form), the new berth, the guest release date and the entry. The entry is the one the
//    list's row click remembered, by its key: two entries with equal date and name stay apart.
//  - A Null or empty value of the old berth leaves the new berth's column as it is, also for
//    the yes/no columns: a flag the tenant never had is not turned into True.
//  - The takeover writes the mobile number in every list; list 3's check note stays in the
//    list and does not replace the tenant's e-mail address.
#include "waitinglist/model/Umplatzierung.h"

#include "berth/model/Datenblatt.h"
#include "core/model/Archiv.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"

#include <QStringList>
#include <span>
#include <vector>

namespace waitinglist {

namespace {

namespace L = spalten::marina::Liegeplatz;

QString Zitiert(const QString& name) { return u'"' + name + u'"'; }

const QString kNichtGefunden = QStringLiteral("konnte derzeitigen Liegeplatz nicht finden! ... Bitte Nummer prüfen");
// the reason a relocation stores in the lease history
const QString kGrund = QStringLiteral("wegen Umplazierung Ausgebucht");
const QString kVergeben = QStringLiteral("Dieser Eintrag ist bereits zugewiesen oder gelöscht.");

// The refusal of an entry no longer as the list showed it, carried past the move's own
// messages to its caller.
struct EintragGeaendert {
  db::Konflikt konflikt;
};

// The entry is there and still waiting.
bool Wartend(const db::Database& db, const QString& tabelle, qint64 id) {
  db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ZugewiesenPlatzNr FROM %1 WHERE ID = ?").arg(tabelle),
                                      {db::Value(id)}, db::Art::Snapshot);
  return !rs.Eof() && rs(0).isNull();
}

// The takeover: panel ordinal -> berth column, in the order the boxes are written.
struct Uebernahme {
  int ordinal;
  db::Spaltenname spalte;
};
const Uebernahme kUebernahme[] = {{1, L::Ad1Anrede},   {3, L::Ad1Vorname}, {4, L::Ad1Name},     {5, L::Ad1Strasse},
                                  {6, L::Ad1PLZ},      {7, L::Ad1Ort},     {8, L::Ad1TelP},     {9, L::Ad1Natel},
                                  {10, L::Ad1TelG},    {17, L::Bemerkung}, {14, L::Schiffsart}, {12, L::BootsBreite},
                                  {13, L::BootsLaenge}};

// The tenant's name and address the move carries from the old berth (a row of Liegeplatz,
// every column) go into the yearly export on the new one: what the export cannot hold is
// refused with its message naming the old berth, where the user corrects it.
QString MitgenommenPruefen(const db::Recordset& alt) {
  const QString nr = alt(L::PlatzNr).toString(), rNummer = alt(L::RNummer).toString();
  for (const db::Spaltenname& s : core::AusbuchungGeleerteSpalten()) {
    if (!berth::Exportfeldname(s.nr)) continue;
    const QString text = alt(s).toString();
    const berth::Platzwert wert[] = {{s.nr, text}};
    if (QString m = berth::PlatzExportPruefen(nr, rNummer, wert); !m.isEmpty()) return m;
  }
  return {};
}

// The old berth's columns the move depends on: every column it carries to the new berth and
// the state that says the berth is let.
QStringList UmzugSpalten() {
  QStringList spalten{L::Belegung.name.toString()};
  for (const db::Spaltenname& s : core::AusbuchungGeleerteSpalten())
    if (s.nr != L::Jahresgebuehr.nr && s.nr != L::EinbuchDatum.nr && s.nr != L::FreigabeBis.nr)
      spalten << s.name.toString();
  return spalten;
}

}  // namespace

QString UmplatzierungPflichtfelder(int liste, const Umplatzierungsfelder& f) {
  const struct {
    const QString* feld;
    const char16_t* meldung;
  } personen[] = {{&f.vorname, u"kein Vorname angegeben!"}, {&f.name, u"kein Name angegeben!"},
                  {&f.adresse, u"keine Adresse angegeben!"}, {&f.plz, u"keine PLZ angegeben!"},
                  {&f.ort, u"kein Ort angegeben!"}},
    boote[] = {{&f.breite, u"keine BootsBreite angegeben!"}, {&f.laenge, u"keine BootsLänge angegeben!"},
               {&f.platzwunsch, u"keine Platzwunsch angegeben!"}, {&f.name, u"kein Name angegeben!"},
               {&f.bootstyp, u"keine Bootstype angegeben!"}};
  for (const auto& p : liste == 1 ? std::span(personen) : std::span(boote))
    if (p.feld->isEmpty()) return QString::fromUtf16(p.meldung);
  return {};
}

Angaben UmplatzierungsAngaben(int liste, const Umplatzierungsfelder& f) {
  Angaben a;
  a[1] = f.anrede;
  a[2] = f.eingang;
  a[3] = f.vorname;
  a[4] = f.name;
  a[5] = f.adresse;
  a[6] = f.plz;
  a[7] = f.ort;
  a[8] = f.telefonP;
  a[9] = f.mobil;
  a[10] = f.telefonG;
  a[12] = f.breite;
  a[13] = f.laenge;
  a[14] = f.bootstyp;
  a[16] = f.standort;
  a[17] = f.bemerkung;
  a.achtung = f.achtung;
  if (liste == 1) {
    a[11] = f.email;
    a[15] = f.tiefgang;
    a.land = f.land;
  } else {
    a[15] = f.platzwunsch;
  }
  return a;
}

Anmeldeergebnis UmplatzierungAnmelden(const db::Database& warteliste, const Liste& liste, const Umplatzierungsfelder& f) {
  Anmeldeergebnis e;
  e.fehler = UmplatzierungPflichtfelder(liste.nr, f);
  if (!e.fehler.isEmpty()) return e;
  const Angaben a = UmplatzierungsAngaben(liste.nr, f);
  // the name and address go onto the new berth with the takeover, and from there into the
  // yearly export: what the file cannot hold is refused where it is typed
  e.fehler = ExportfelderPruefen(liste, a);
  if (!e.fehler.isEmpty()) return e;
  QStringList namen, fragen;
  QList<db::Value> werte;
  auto setze = [&](int ordinal, const db::Value& wert) {
    namen << Zitiert(liste.spalten.at(ordinal));
    fragen << QStringLiteral("?");
    werte << wert;
  };
  for (int o = 1; o <= 17; ++o) setze(o, TextOderNull(a[o]));
  setze(20, db::Value(a.achtung));
  if (liste.spalten.size() > 21) setze(21, TextOderNull(a.land));
  db::Transaktion t(warteliste);
  warteliste.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(Zitiert(liste.tabelle), namen.join(u", "), fragen.join(u", ")),
                     werte);
  e.id = warteliste.OpenRecordset(QStringLiteral("SELECT last_insert_rowid()"), db::Art::Snapshot)(0).toLongLong();
  t.commit();
  return e;
}

QStringList Platzwuensche() {
  return {QStringLiteral("2.00 K"), QStringLiteral("2.25 K"), QStringLiteral("2.50 K"), QStringLiteral("P"),
          QStringLiteral("T")};
}

QString PlatzPruefen(const db::Database& marina, const QString& nummer) {
  const std::optional<int64_t> id = berth::Datenblattdaten(marina).NachPlatzNr(nummer);
  if (!id) return QStringLiteral("konnte Liegeplatz nicht finden! ... Bitte Nummer prüfen");
  db::Recordset rs = marina.OpenRecordset(QStringLiteral("SELECT Ad1Name, Ad1Vorname FROM Liegeplatz WHERE ID = ?"),
                                          {db::Value(static_cast<qint64>(*id))}, db::Art::Snapshot);
  QString name = rs(0).isNull() ? QString() : rs(0).toString();
  if (!rs(1).isNull()) name += u' ' + rs(1).toString();
  return QStringLiteral("Liegeplatz gefunden! ... Nummer OK, ") + QStringLiteral("Pächter : ") + name;
}

Umzugspruefung UmzugPruefen(const db::Database& marina, const db::Database& warteliste, const Liste& liste,
                            const Umzug& u) {
  Umzugspruefung p;
  if (u.angaben[4].isEmpty()) {
    p.fehler = QStringLiteral("kein Mieter gewählt!");
    return p;
  }
  p.fehler = FreienPlatzPruefen(marina, u.neuerPlatz, &p.neueNr);
  if (!p.fehler.isEmpty()) return p;
  const std::optional<int64_t> alt = berth::Datenblattdaten(marina).NachPlatzNr(u.angaben[16]);
  if (!alt) {
    p.fehler = kNichtGefunden;
    return p;
  }
  p.alterPlatz = *alt;
  if (u.eintragId == 0 || !Wartend(warteliste, Zitiert(liste.tabelle), u.eintragId)) {
    p.fehler = kVergeben;
    return p;
  }
  const db::Value altSchluessel(static_cast<qint64>(*alt));
  const db::Recordset rs =
      marina.OpenRecordset(QStringLiteral("SELECT * FROM Liegeplatz WHERE ID = ?"), {altSchluessel}, db::Art::Snapshot);
  p.fehler = MitgenommenPruefen(rs);
  if (!p.fehler.isEmpty()) return p;
  // the old berth as the question is asked: the move checks it is still that tenant's
  p.alterStand = core::Satzstand(QStringLiteral("Liegeplatz"), QStringLiteral("ID"), UmzugSpalten());
  p.alterStand.Merken(marina, rs, altSchluessel);
  p.frage = u.angaben[3] + u' ' + u.angaben[4] + QStringLiteral(" wird auf Platz Nr. ") + p.neueNr +
            QStringLiteral(" eingebucht !");
  return p;
}

QString Umziehen(const Liste& liste, const Umzug& u, const Umzugspruefung& pr, const QDate& heute) {
  const int64_t alterPlatz = pr.alterPlatz;
  try {
    const db::Database& marina = core::P().dbMarina;
    const QString wl = QStringLiteral("umzugwl");
    core::DateiAnhang historie(QStringLiteral("PlatzHistorie.mdb"), QStringLiteral("ph"));
    core::DateiAnhang warteliste(QStringLiteral("warteliste.mdb"), wl);
    db::Transaktion t(marina);
    QString neueNr;
    if (const QString grund = FreienPlatzPruefen(marina, u.neuerPlatz, &neueNr); !grund.isEmpty()) return grund;
    const QString eintraege = wl + u'.' + Zitiert(liste.tabelle);
    if (!Wartend(marina, eintraege, u.eintragId)) return kVergeben;
    // the entry as the list showed it: one changed since (its present berth above all) moves nobody
    if (u.gezeigt) {
      try {
        u.gezeigt->Angehaengt(wl).Pruefen(marina, db::Value(u.eintragId),
                                          Gesuchstellername(*u.gezeigt, liste, u.eintragId), QStringLiteral("umgebucht"));
      } catch (const db::Konflikt& k) {
        throw EintragGeaendert{k};
      }
    }
    const db::Value neu(static_cast<qint64>(u.neuerPlatz));
    const db::Value altSchluessel(static_cast<qint64>(alterPlatz));

    // the tenant's columns as they stand before the booking out clears them
    db::Recordset rs = marina.OpenRecordset(QStringLiteral("SELECT * FROM Liegeplatz WHERE ID = ?"), {altSchluessel},
                                            db::Art::Snapshot);
    if (rs.Eof()) return kNichtGefunden;
    // booked out, let again or changed at another workstation since the question: db::Konflikt
    // or db::Geloescht, nothing moved
    pr.alterStand.Pruefen(marina, berth::Liegeplatzname(rs(L::PlatzNr).toString(), rs(L::RNummer).toString()));
    if (QString m = MitgenommenPruefen(rs); !m.isEmpty()) return m;
    QStringList setzen;
    QList<db::Value> werte;
    for (const QString& s : UmzugSpalten()) {
      if (s == L::Belegung.name) continue;
      const db::Value v = rs(s);
      if (v.isNull() || v.toString().isEmpty()) continue;  // the new berth keeps its own
      setzen << Zitiert(s) + QStringLiteral(" = ?");
      werte << v;
    }
    const QString freigabeBis = rs(L::FreigabeBis).isNull() ? QString() : rs(L::FreigabeBis).toString();
    rs = db::Recordset();

    QString fehler;
    if (!core::FreigabeDatumUmziehen(alterPlatz, u.neuerPlatz, &fehler)) throw db::Fehler(fehler);
    core::AusbuchungSchreiben(marina, QStringLiteral("ph"),
                              {alterPlatz, kGrund, false, false, std::nullopt});
    setzen << QStringLiteral("Belegung = ?") << QStringLiteral("EinbuchDatum = ?");
    werte << db::Value(QStringLiteral("P-Belegt")) << db::Value(heute) << neu;
    marina.Execute(QStringLiteral("UPDATE Liegeplatz SET %1 WHERE ID = ?").arg(setzen.join(u", ")), werte);
    // the tenant booked out and in again on his own berth keeps his release date
    if (alterPlatz == u.neuerPlatz && !core::FreigabeDatumUebernehmen(u.neuerPlatz, freigabeBis, &fehler))
      throw db::Fehler(fehler);
    if (marina.Execute(QStringLiteral("UPDATE %1 SET ZugewiesenPlatzNr = ?, ZugewiesenAm = ? WHERE ID = ? AND "
                                      "ZugewiesenPlatzNr IS NULL")
                           .arg(eintraege),
                       {db::Value(neueNr), db::Value(heute), db::Value(u.eintragId)}) != 1)
      return kVergeben;
    t.commit();
    return {};
  } catch (const EintragGeaendert& e) {
    throw e.konflikt;
  } catch (const db::Fehler& e) {
    return e.meldung() + QStringLiteral("\n\nEs wurde nichts umgebucht.");
  }
}

QString Uebernehmen(const db::Database& marina, const Liste& liste, int64_t neuerPlatz, const Angaben& a,
                    const QDate& heute) {
  QStringList setzen;
  QList<db::Value> werte;
  std::vector<berth::Platzwert> neu;
  for (const Uebernahme& u : kUebernahme) {
    if (a[u.ordinal].isEmpty()) continue;  // an empty box leaves the carried value
    setzen << Zitiert(u.spalte.name.toString()) + QStringLiteral(" = ?");
    werte << db::Value(a[u.ordinal]);
    neu.push_back({u.spalte.nr, a[u.ordinal]});
  }
  setzen << QStringLiteral("Belegung = ?");
  werte << db::Value(QStringLiteral("P-Belegt"));
  if (!liste.kategorie.isEmpty()) {
    setzen << QStringLiteral("Status = ?");
    werte << db::Value(liste.kategorie);
  }
  setzen << QStringLiteral("EinbuchDatum = ?");
  werte << db::Value(heute) << db::Value(static_cast<qint64>(neuerPlatz));
  const QString fehlt = QStringLiteral("Der Liegeplatz ist nicht mehr vorhanden; es wurde nichts übernommen.");
  try {
    db::Transaktion t(marina);
    db::Recordset platz = marina.OpenRecordset(QStringLiteral("SELECT PlatzNr, Belegung, RNummer FROM Liegeplatz WHERE ID = ?"),
                                               {db::Value(static_cast<qint64>(neuerPlatz))}, db::Art::Snapshot);
    if (platz.Eof()) return fehlt;
    // the boxes' name and address go into the yearly export: what it cannot hold stays out
    if (QString m = berth::PlatzExportPruefen(platz(0).toString(), platz(2).toString(), neu); !m.isEmpty()) return m;
    // the berth the move booked in: one booked out at another workstation since is not taken again
    if (platz(1).toString() != QStringLiteral("P-Belegt"))
      return QStringLiteral("Der Liegeplatz wurde inzwischen an einem anderen Arbeitsplatz ausgebucht; es wurde nichts "
                            "übernommen.");
    platz.Close();
    if (marina.Execute(QStringLiteral("UPDATE Liegeplatz SET %1 WHERE ID = ?").arg(setzen.join(u", ")), werte) != 1)
      return fehlt;
    t.commit();
    return {};
  } catch (const db::Fehler& e) {
    return e.meldung();
  }
}

}  // namespace waitinglist

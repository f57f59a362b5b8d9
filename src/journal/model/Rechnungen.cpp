/*
 * Builds journal entries from two sources, a typed invoice and the fee deductions stored with the
 * berths, and posts the deductions. An invoice goes through NeueRechnungPruefen first and then
 * NeueRechnungBuchung, which relies on those checks. Deductions take two steps that share one
 * Abzugsimport: AbzuegeLesen fills it with the entries and a record of the berths as read, and
 * AbzuegeBuchen compares that record with the database before it posts. The source key of each
 * entry decides whether it counts as already posted: a random one for an invoice, berth and year
 * for a deduction.
 */
#include "journal/model/Rechnungen.h"

#include "core/model/Platzname.h"
#include "db/Spalten.h"
#include "journal/model/Exportdatei.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Vb.h"

#include <QUuid>

namespace journal {

namespace {

// Parse failures are not reported here; NeueRechnungPruefen is where a quantity or unit price that
// is no number gets its message.
double ZahlOderNull(const QString& text) {
  double w = 0;
  return !text.isEmpty() && vb::ParseBetrag(text, &w) ? w : 0;
}

// "Ad1Name Ad1Vorname": the first name after a blank when there is one.
QString Kundenname(const db::Value& name, const db::Value& vorname) {
  QString n = name.toString();
  if (!vorname.toString().isEmpty()) n += u' ' + vorname.toString();
  return n;
}

}  // namespace

// "3" and "40" give "120"; "3" and "abc" give "0", which is not empty and so passes the check for
// a missing fee.
QString Rechnungsgebuehr(const QString& menge, const QString& einheit) {
  return vb::CStr(ZahlOderNull(menge) * ZahlOderNull(einheit));
}

// The order of the table is the order of the messages, and the checks after the loop can count on
// every mandatory box being filled.
QString NeueRechnungPruefen(const NeueRechnung& r, const Kontonummern& konten) {
  const struct {
    const QString& feld;
    const char16_t* meldung;
  } pflicht[] = {{r.name, u"keine Kunde angegeben!"},
                 {r.adresse, u"keine Kundenadresse angegeben!"},
                 {r.plz, u"keine Postleitzahl angegeben!"},
                 {r.ort, u"kein Ort angegeben!"},
                 {r.konto, u"keine Kontonummer angegeben!"},
                 {r.menge, u"keine Menge für Verrechnung angegeben!"},
                 {r.einheit, u"keine Einheit für Verrechnung angegeben!"},
                 {r.gebuehr, u"keine Gebühr für Verrechnung berechnet!"}};
  // The table holds references to the invoice's own boxes, so comparing addresses finds the
  // account row even when another box has the same text. The account is thus checked before a
  // missing quantity is reported.
  for (const auto& p : pflicht) {
    if (p.feld.isEmpty()) return QString::fromUtf16(p.meldung);
    // an account none of the ten would give an entry without a position
    if (&p.feld == &r.konto && konten.positionenVon(r.konto).isEmpty())
      return QStringLiteral("Die Kontonummer %1 steht nicht in kont.ini.").arg(r.konto);
  }
  // the customer's boxes go into the export file: what it cannot hold is refused now, not at
  // the export, where it would stop every entry
  if (QString m = core::ExportfelderPruefen(
          QStringLiteral("Die Rechnung"),
          {{u"Name", r.name}, {u"Straße", r.adresse}, {u"PLZ", r.plz}, {u"Ort", r.ort}, {u"Land", r.nation}});
      !m.isEmpty())
    return m;
  // Only the success of the parsing counts; the number is dropped, because the entry stores the
  // texts as typed.
  double w = 0;
  if (!vb::ParseBetrag(r.menge, &w)) return QStringLiteral("Die Menge „%1“ ist keine Zahl.").arg(r.menge);
  if (!vb::ParseBetrag(r.einheit, &w)) return QStringLiteral("Die Einheit „%1“ ist keine Zahl.").arg(r.einheit);
  return {};
}

Journalbuchung NeueRechnungBuchung(const NeueRechnung& r, const Kontonummern& konten, const QDate& heute) {
  Journalbuchung b;
  b.name = r.name;
  b.adresse = r.adresse;
  b.plz = r.plz;
  b.ort = r.ort;
  b.nation = r.nation;
  // An account that stands at several positions gets the same amounts on each of them. With an
  // unchecked account the loop may not run at all, and the entry would have no position.
  for (int k : konten.positionenVon(r.konto))
    b.position(k) = {r.konto, db::Value(r.menge), db::Value(r.einheit), db::Value(r.gebuehr)};
  b.datum = heute;
  b.bemerkung = r.bemerkung;
  // The random key keeps two invoices with identical boxes apart; a key made from their contents
  // would let the second pass for one already posted.
  b.quelle = QStringLiteral("Rechnung:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  return b;
}

QList<QStringList> Kundenzeilen(const db::Database& marina) {
  QList<QStringList> zeilen;
  db::Recordset rs = marina.OpenRecordset(
      QStringLiteral("SELECT Ad1Name, Ad1Vorname, Ad1Strasse, Ad1PLZ, Ad1Ort, Ad1Land FROM Liegeplatz ORDER BY ID"),
      db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    // a berth without a surname shows no name, also when it has a first name
    const QString name = rs(0).toString().isEmpty() ? QString() : Kundenname(rs(0), rs(1));
    zeilen << QStringList{QString(), name, rs(2).toString(), rs(3).toString(), rs(4).toString(), rs(5).toString()};
  }
  return zeilen;
}

// Position 0 means that there is none, so a caller has to test it before using it as an index, as
// AbzuegeLesen does.
Planhafen HafenDesPlans(const QString& bereichId) {
  if (bereichId == QStringLiteral("1")) return {QStringLiteral("Bootshafen Nerrau"), 1};
  if (bereichId == QStringLiteral("2")) return {QStringLiteral("Kursschifffahrtshafen"), 2};
  if (bereichId == QStringLiteral("3")) return {QStringLiteral("Trockenliegeplatz"), 7};
  return {};
}

Abzugsimport AbzuegeLesen(const db::Database& marina, const QString& datenverzeichnis, const Kontonummern& konten,
                          const QDate& heute) {
  Abzugsimport e;
  QList<Journalbuchung> buchungen;
  static const QStringList kSpalten = QStringLiteral(
      "GebAbzug, Ad1Name, Ad1Vorname, Ad1Strasse, Ad1PLZ, Ad1Ort, Ad1Land, PlatzNr, PlatzLaenge, "
      "PlatzBreite, BereichID, RNummer")
          .split(QStringLiteral(", "));
  // ID comes first, so column i of kSpalten (counted from 1) is rs(i): GebAbzug is rs(1), RNummer
  // rs(12). A column inserted in the list moves the numbers used below.
  static const QString kAbfrage = QStringLiteral("SELECT ID, ") + kSpalten.join(QStringLiteral(", ")) +
                                  QStringLiteral(" FROM Liegeplatz WHERE GebAbzug IS NOT NULL ORDER BY ID");
  e.stand = core::Listenstand(kSpalten, kAbfrage);
  db::Recordset rs = marina.OpenRecordset(kAbfrage, db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    {
      // The row is recorded before its deduction is parsed. A berth skipped as no number therefore
      // still belongs to the state that AbzuegeBuchen compares, and a later change to it stops the
      // posting too.
      QList<db::Value> werte;
      for (int i = 1; i <= static_cast<int>(kSpalten.size()); ++i) werte << rs(i);
      e.stand.Zeile(rs(0), werte);
    }
    const db::Value abzug = rs(1);
    double betrag = 0;
    // A value stored as a number is taken directly; only other values go through the text parser.
    if (abzug.isNumber()) betrag = abzug.toDouble();
    else if (!vb::ParseBetrag(abzug.toString(), &betrag)) {
      e.keineZahl << QStringLiteral("Platz %1: „%2“").arg(core::Platzbezeichnung(rs(8).toString(), rs(12).toString()),
                                                       abzug.toString());
      continue;
    }
    // the texts held to the journal's columns, as every import holds what it stores
    namespace J = spalten::vrsg::Journal;
    Journalbuchung b;
    QString name = rs(2).toString();
    if (!rs(3).toString().isEmpty()) name += u' ' + rs(3).toString();
    b.name = db::AufBreite(name, J::Name);
    b.adresse = db::AufBreite(rs(4).toString(), J::Adresse);
    b.plz = db::AufBreite(rs(5).toString(), J::PLZ);
    b.ort = db::AufBreite(rs(6).toString(), J::Ort);
    b.nation = db::AufBreite(rs(7).toString(), J::Nation);
    b.platzNr = db::AufBreite(rs(8).toString(), J::PlatzNr);
    b.laenge = rs(9);
    b.breite = rs(10);
    const Planhafen h = HafenDesPlans(rs(11).toString());
    b.hafen = h.hafen;
    const double negiert = betrag == 0 ? 0.0 : -betrag;  // a deduction of 0 stays "0", not "-0"
    if (h.position != 0)
      b.position(h.position) = {konten.nummer(h.position), db::Value(QStringLiteral("1")), db::Value(negiert),
                                db::Value(negiert)};
    b.datum = heute;
    // Berth 17 in 2024 gives "Gebührenabzug:17:2024". The amount is not part of the key, so a
    // deduction changed after its import is not posted again that year.
    b.quelle = QStringLiteral("Gebührenabzug:%1:%2").arg(rs(0).toString()).arg(heute.year());
    buchungen << b;
  }
  rs.Close();
  QStringList quellen;
  for (const Journalbuchung& b : buchungen) quellen << b.quelle;
  QSet<QString> gebucht;
  try {
    // All keys are looked up in one call. If it fails, e.buchungen is still empty, so the caller
    // gets the message and nothing to post.
    gebucht = Gebucht(datenverzeichnis, quellen);
  } catch (const db::Fehler& f) {
    e.fehler = f.meldung();
    return e;
  }
  // With five deductions read and two keys found, schonImportiert becomes 2 and three entries
  // remain to be posted.
  for (Journalbuchung& b : buchungen) {
    if (gebucht.contains(b.quelle)) ++e.schonImportiert;
    else e.buchungen << std::move(b);
  }
  return e;
}

// Expects `e` as AbzuegeLesen left it. Locals are destroyed in reverse order, so the read lock,
// declared first, outlasts the transaction; moving it down would let the berths change before the
// entries are settled.
void AbzuegeBuchen(const db::Database& marina, const QString& datenverzeichnis, Abzugsimport& e) {
  try {
    // the berths stay as checked until the entries are committed
    const db::Lesesperre sperre(marina);
    db::Database vrsg = VrsgOeffnen(datenverzeichnis);
    db::Transaktion t(vrsg);
    core::Listenstand jetzt;
    const core::Listenabweichung a = e.stand.Pruefen(marina, core::Listenstand::Umfang::Genau, &jetzt);
    if (!a.Leer()) {
      // a berth as the question read it, one that has joined as it is now
      const auto name = [&e, &jetzt](const db::Value& id) {
        // A berth that has left the list is known only to the old state, one that has joined only
        // to the new one, so the name needs both.
        const core::Listenstand& s = e.stand.Enthaelt(id) ? e.stand : jetzt;
        return core::Liegeplatzname(s.Wert(id, QStringLiteral("PlatzNr")).toString(),
                                     s.Wert(id, QStringLiteral("RNummer")).toString());
      };
      e.geaendert = QStringLiteral("Die Liegeplätze mit einem Gebührenabzug wurden inzwischen geändert; es wurde nichts "
                                   "importiert.\n%1\nImportieren Sie erneut.")
                        .arg(a.Text(name));
      return;
    }
    // Posting comes after the comparison and before commit(); each return in between leaves
    // without committing, which the messages about nothing being imported rely on.
    const Buchungsergebnis r = Buchen(vrsg, QString(), e.buchungen);
    if (!r.ok()) {
      e.fehler = r.fehler;
      return;
    }
    // imported meanwhile at another workstation: the question counted them, so nothing goes
    if (!r.uebersprungen.isEmpty()) {
      e.geaendert = QStringLiteral("%1 der Gebührenabzüge wurden inzwischen an einem anderen Arbeitsplatz importiert; es "
                                   "wurde nichts importiert. Importieren Sie erneut.")
                        .arg(r.uebersprungen.size());
      return;
    }
    t.commit();
    // Set after the commit, so that a commit that throws leaves the count untouched and only the
    // error is reported.
    e.gebucht = r.gebucht();
  } catch (const db::Fehler& f) {
    e.fehler = f.meldung();
  }
}

}  // namespace journal

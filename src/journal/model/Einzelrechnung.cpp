/*
 * Builds one invoice from the data sheet's control values in two parallel forms, an export
 * document and one or two journal rows, and then writes both together. Settings, accounts and
 * export references are loaded first, then every number passes through one Zahlen object that
 * keeps the first failure. Only when all of that and the country check have passed is the database
 * opened. From there the order is fixed: create the file, post the rows under a key made from its
 * name, hand the file over, record the export date.
 */
#include "journal/model/Einzelrechnung.h"

#include "berth/model/Gebuehren.h"
#include "core/model/Platzname.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Exportdatei.h"
#include "journal/model/Exportuebergabe.h"
#include "journal/model/Gebuehrendateien.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>

namespace journal {

namespace {

// Harbour names are matched exactly against the sheet's text; they decide which price item,
// account and journal position apply.
const QString kNerrau = QStringLiteral("Nerrau");
const QString kKurs = QStringLiteral("Kursschifffahrtshafen");

// Reads the numbers a check needs; the first that is none is named.
class Zahlen {
 public:
  // After the first failure nothing more is parsed and 0 is returned, so the caller can read all
  // its numbers in a row and test fehler() once. The zeros must not be used before that test.
  double lesen(const QString& text, const QString& name) {
    double w = 0;
    if (fehler_.isEmpty() && !vb::ParseBetrag(text, &w))
      fehler_ = QStringLiteral("Keine Zahl in „%1“: „%2“. Es wurde keine Einzelrechnung erstellt.").arg(name, text);
    return w;
  }
  const QString& fehler() const { return fehler_; }

 private:
  // Empty while every number read so far has parsed; set once at most, so the message names the
  // first bad box.
  QString fehler_;
};

}  // namespace

// Shows the file name without its folder; day and name follow each other with no space between.
QString Einzelrechnungsergebnis::meldung(const QDate& tag) const {
  return QStringLiteral("Datei ") + vb::FormatDatum(tag) + QFileInfo(datei).fileName() + QStringLiteral(" wurde Erzeugt!!");
}

// A return with e.fehler set makes ok() false. ablageFehler and datumFehler leave ok() true,
// because the rows are posted by then.
Einzelrechnungsergebnis EinzelrechnungErstellen(const QString& datenverzeichnis, const Datenblattwerte& w,
                                                const QDateTime& jetzt) {
  Einzelrechnungsergebnis e;
  const Gebuehrenposten gebq = GebQLesen(datenverzeichnis);
  if (!gebq.fehler.isEmpty()) {
    e.fehler = gebq.fehler;
    return e;
  }
  const Kontonummern konten = KontenLesen(datenverzeichnis);
  if (!konten.fehler.isEmpty()) {
    e.fehler = konten.fehler;
    return e;
  }
  const auto verweise = ExportVerweiseFuerExport(datenverzeichnis, &e.fehler);
  if (!verweise) return e;

  // A control missing from the map reads as the empty text, the same as an empty box.
  const QString hafen = w.value(QStringLiteral("Text2"));
  const QString platzNr = w.value(QStringLiteral("Text12"));
  double art = 0;
  // A berth kind that is no number is not an error here; it just means the berth is not a dry one.
  const bool trocken = vb::ParseBetrag(w.value(QStringLiteral("sPlatzArt")), &art) && art == 1;
  const QString abzugText = w.value(QStringLiteral("Text17"));
  // An empty box means no deduction at all: no extra document position, no second row and no
  // number check on it.
  const bool abzug = !abzugText.isEmpty();

  // the numbers, each checked before anything is written
  Zahlen z;
  const double breite = z.lesen(w.value(QStringLiteral("Combo9")), QStringLiteral("Platzbreite"));
  const double laenge = z.lesen(w.value(QStringLiteral("Combo10")), QStringLiteral("Platzlänge"));
  const double betriebskosten = z.lesen(w.value(QStringLiteral("Text90")), QStringLiteral("Betriebskosten"));
  const double karte = z.lesen(gebq.item(12), QStringLiteral("GebQ.ini, Item 12 (Parkberechtigungskarte)"));
  double preis = 0;
  QString konto;
  if (hafen == kNerrau) {
    preis = z.lesen(gebq.item(1), QStringLiteral("GebQ.ini, Item 1 (Nerrau)"));
    konto = konten.nummer(1);
  }
  if (hafen == kKurs) {
    preis = z.lesen(gebq.item(2), QStringLiteral("GebQ.ini, Item 2 (Kursschifffahrtshafen)"));
    konto = konten.nummer(2);
  }
  // Comes after the harbour cases on purpose: a dry berth replaces the harbour's price and account
  // with its own rent and account 7.
  if (trocken) {
    preis = z.lesen(w.value(QStringLiteral("Text64")), QStringLiteral("Miete Trockenplatz"));
    konto = konten.nummer(7);
    // The result is dropped, the call is only a check: item 3 goes into the journal row as text
    // further down, so it has to be a number too.
    z.lesen(gebq.item(3), QStringLiteral("GebQ.ini, Item 3 (Trockenplätze)"));
  }
  const double abzugBetrag = abzug ? z.lesen(abzugText, QStringLiteral("Gebührenabzug")) : 0;
  // Must stay ahead of the calculations, which would otherwise work with the zeros of failed
  // reads.
  if (!z.fehler().isEmpty()) {
    e.fehler = z.fehler();
    return e;
  }
  // Tenants who are not local pay 20 percent more: a price of 50 becomes 60. This changes the
  // document's price only, since the journal rows take the settings item again.
  if (!berth::IstEinheimisch(w.value(QStringLiteral("Combo16")))) preis = preis / 100 * 120;
  const double flaeche = laenge * breite;
  // Counts the ticked boxes, 0 to 4. The card position is written even for 0, with quantity 0.
  int karten = 0;
  for (int c = 19; c <= 22; ++c)
    if (w.value(QStringLiteral("Check%1").arg(c)) == QStringLiteral("1")) ++karten;
  // One letter for the file, so "CH" becomes "C"; an empty box stays empty.
  const QString land = w.value(QStringLiteral("Text36")).left(1);
  QString name = w.value(QStringLiteral("Text32")) + u' ' + w.value(QStringLiteral("Text31"));

  // the document
  ExportDokument d;
  d.bezug = QStringLiteral("Platz %1").arg(core::Platzbezeichnung(platzNr, w.value(QStringLiteral("RNummer"))));
  d.name = name;
  d.land = land;
  d.strasse = w.value(QStringLiteral("Text33"));
  d.plz = w.value(QStringLiteral("Text34"));
  d.ort = w.value(QStringLiteral("Text35"));
  d.text = (hafen == kNerrau ? QStringLiteral("Bootshafen Nerrau") : hafen) + QStringLiteral(" PLATZ ") + platzNr;
  // The rent is price per square metre with the area as quantity: 3 by 8 metres gives "24.0000".
  // The konto chosen above is used again for the deduction, so both land on the same account.
  d.positionen << ExportPosition{QStringLiteral("Liegeplatzmiete"), ExportZahl(preis), ExportZahl(flaeche),
                                 QStringLiteral("m2"), QStringLiteral("100.0000"), konto}
               << ExportPosition{QStringLiteral("Betriebskosten"), ExportZahl(betriebskosten), QStringLiteral("1.000"),
                                 QStringLiteral("-"), QStringLiteral("100.000"), konten.nummer(10)}
               << ExportPosition{QStringLiteral("Parkberechtigungskarte"), ExportZahl(karte), QString::number(karten),
                                 QStringLiteral("stk"), QStringLiteral("100.000"), konten.nummer(3)};
  // The deduction is a price of 1 with a negative quantity: 150 in the box gives "1.0000" times
  // "-150.0000".
  if (abzug)
    d.positionen << ExportPosition{QStringLiteral("Liegeplatzmiete Abzug"), ExportZahl(1.0), ExportZahl(-abzugBetrag),
                                   QStringLiteral("m2"), QStringLiteral("100.0000"), konto};

  // the journal rows: the settings items as read, without the surcharge
  Journalbuchung r;
  r.name = name;
  r.adresse = d.strasse;
  r.plz = d.plz;
  r.ort = d.ort;
  r.nation = w.value(QStringLiteral("Text36"));
  r.datum = jetzt.date();
  r.exportiert = true;
  r.bemerkung = QStringLiteral("Einzelrechnung aus Datenblatt");
  // Copied before harbour, berth, size and area are filled in, so the deduction row carries just
  // the address, date, export mark and remark. Moving this line down would put the berth's data on
  // both rows.
  Journalbuchung r2 = r;
  r.hafen = hafen;
  r.platzNr = platzNr;
  r.laenge = db::Value(w.value(QStringLiteral("Combo9")));  // width and length in this order, as ever
  r.breite = db::Value(w.value(QStringLiteral("Combo10")));
  r.flaeche = db::Value(flaeche);
  const QString eins = QStringLiteral("1"), null = QStringLiteral("0");
  struct Miete {
    bool gilt;
    int k, item;
  };
  // k is both the account's number and the position in the journal row, item the settings item
  // holding the price. They differ for a dry berth: position 7 takes item 3.
  const Miete mieten[] = {{hafen == kNerrau, 1, 1}, {hafen == kKurs, 2, 2}, {trocken, 7, 3}};
  for (const Miete& m : mieten) {
    if (!m.gilt) continue;
    // The rent goes in with quantity 1 and amount "0"; the deduction row mirrors it with quantity
    // -1 and the deduction as its amount.
    r.position(m.k) = {konten.nummer(m.k), db::Value(eins), db::Value(gebq.item(m.item)), db::Value(null)};
    if (abzug)
      r2.position(m.k) = {konten.nummer(m.k), db::Value(QStringLiteral("-1")), db::Value(gebq.item(m.item)),
                          db::Value(abzugText)};
  }
  // Here the amount is calculated: 3 cards at 40 give 120.
  r.position(3) = {konten.nummer(3), db::Value(karten), db::Value(gebq.item(12)), db::Value(karte * karten)};
  r.position(10) = {konten.nummer(10), db::Value(eins), db::Value(betriebskosten), db::Value(betriebskosten)};
  // the file takes the country's first letter, the journal row the whole box: what a later
  // export of the row (a reversal) could not hold is refused as the file's fields are
  if (QString m = core::ExportfelderPruefen(
          d.bezug, {{core::Exportfeldname(core::Exportquelle::Journal, JournalSpaltennamen().at(jsp::Nation)), r.nation}});
      !m.isEmpty()) {
    e.fehler = m;
    return e;
  }

  try {
    db::Database vrsg = VrsgOeffnen(datenverzeichnis);
    Exportuebergabe uebergabe(vrsg, verweise->ordner);
    // The file has to be created before posting, because the rows' source key needs the name it
    // got.
    const auto pfad = uebergabe.anlegen(platzNr + u'-', verweise->bezeichnung, {d}, jetzt, &e.fehler);
    if (!pfad) return e;
    // every file its own rows: the file's name is the source key
    const QString quelle = QStringLiteral("Einzelrechnung:") + QFileInfo(*pfad).fileName();
    r.quelle = quelle;
    // The suffix keeps the two source keys of one invoice apart.
    r2.quelle = quelle + QStringLiteral(":Abzug");
    QList<Journalbuchung> zeilen{r};
    if (abzug) zeilen << r2;
    const Buchungsergebnis b = Buchen(vrsg, QString(), zeilen);
    // Thrown rather than returned, so a refused posting ends in the same handler as a database
    // error and the handover below is not reached.
    if (!b.ok()) throw db::Fehler(b.fehler);
    e.ablageFehler = uebergabe.uebergeben();
    e.datei = *pfad;
  } catch (const db::Fehler& f) {
    e.fehler = f.meldung();
    return e;
  }
  // Reached only after the rows are posted; a failure here is reported on its own and undoes
  // nothing.
  ExportdatumSchreiben(datenverzeichnis, kExportdatumJournal, jetzt.date(), &e.datumFehler);
  return e;
}

}  // namespace journal

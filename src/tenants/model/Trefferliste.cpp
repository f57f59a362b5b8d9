/*
 * Searches the berth table and turns its records into rows of text cells for the result list. Both
 * searches go through BerthsLesen, which reads the whole table in one pass: Suchen filters the
 * records with Trifft, while ZeilenFuerNummern picks them by number, for example those
 * AusgewaehlteNummern takes from a plan. The rows come back with the BKP cells empty and plan ids
 * in the harbour column; Ergi and Ergi2 then complete them in place. Nothing is kept between
 * calls, so each search sees the table as it is at that moment.
 */
#include "tenants/model/Trefferliste.h"

#include "core/model/Programm.h"
#include "fees/schema/BKPSchema.h"
#include "plan/model/Nummernindex.h"
#include "platform/db/Database.h"
#include "platform/map/Zeichnung.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <unordered_map>

namespace tenants {

namespace {

// Column, header and berth column, as the letters and the print read them.
const Ergebnisspalte kSpalten[kErgebnisSpalten] = {
    {u"ID", u"RNummer"},
    {u"Ad1 Anrede", u"Ad1Anrede"},       {u"Ad1 Vorname", u"Ad1Vorname"},   {u"Ad1 Name", u"Ad1Name"},
    {u"Ad1 Strasse", u"Ad1Strasse"},     {u"Ad1 PLZ", u"Ad1PLZ"},           {u"Ad1 Ort", u"Ad1Ort"},
    {u"Ad1 Land", u"Ad1Land"},           {u"Ad1 TelP", u"Ad1TelP"},         {u"Ad1 TelG", u"Ad1TelG"},
    {u"Ad1 Natel", u"Ad1Natel"},         {u"Ad1 E-Mail", u"Ad1EMail"},      {u"Ad1 Fax", u"Ad1Fax"},
    {u"Ad1 Geb. Datum", u"Ad1GebDatum"},
    {u"Ad2 Anrede", u"Ad2Anrede"},       {u"Ad2 Vorname", u"Ad2Vorname"},   {u"Ad2 Name", u"Ad2Name"},
    {u"Ad2 Strasse", u"Ad2Strasse"},     {u"Ad2 PLZ", u"Ad2PLZ"},           {u"Ad2 Ort", u"Ad2Ort"},
    {u"Ad2 Land", u"Ad2Land"},           {u"Ad2 TelP", u"Ad2TelP"},         {u"Ad2 TelG", u"Ad2TelG"},
    {u"Ad2 Natel", u"Ad2Natel"},         {u"Ad2 E-Mail", u"Ad2EMail"},      {u"Ad2 Fax", u"Ad2Fax"},
    {u"Ad2 Geb. Datum", u"Ad2GebDatum"},
    {u"Ad3 Anrede", u"Ad3Anrede"},       {u"Ad3 Vorname", u"Ad3Vorname"},   {u"Ad3 Name", u"Ad3Name"},
    {u"Ad3 Strasse", u"Ad3Strasse"},     {u"Ad3 PLZ", u"Ad3PLZ"},           {u"Ad3 Ort", u"Ad3Ort"},
    {u"Ad3 Land", u"Ad3Land"},
    {u"Schiffsart", u"Schiffsart"},      {u"kW/PS", u"PS"},                 {u"BType", u"BootsType"},
    {u"KZeich", u"Kennzeichen"},         {u"KZ", u"SegelNr"},               {u"B.Breite", u"BootsBreite"},
    {u"B.Länge", u"BootsLaenge"},        {u"B.Tiefgang", u"Tiefgang"},      {u"B.Gewicht", u"Gewicht"},
    {u"Platz Nr.", u"PlatzNr"},          {u"Steg", u"Steg"},                {u"Zone", u"Zone"},
    {u"P.Breite", u"PlatzBreite"},       {u"P.Länge", u"PlatzLaenge"},      {u"m.Tiefgang", u"PlatzTiefgang"},
    {u"Netto Miete", u"Netto"},          {u"Vetragsbeginn", u"VertragsBeginn"}, {u"Vertragsende", u"VertragsEnde"},
    {u"Freistellung", u"Freistellung"},  {u"Status", u"Status"},            {u"Gekündet", u"Gekuendet"},
    {u"Anrede", u"TmAnrede"},            {u"Vorname", u"TmVorname"},        {u"Name", u"TmName"},
    {u"Strasse", u"TmStrasse"},          {u"PLZ", u"TmPLZ"},                {u"Ort", u"TmOrt"},
    {u"Land", u"TmLand"},                {u"Telefon", u"TmTelefon"},        {u"E-Mail", u"TmEMail"},
    {u"Geb. Datum", u"TmGebDatum"},      {u"Kennzeichen", u"TmKennzeichen"},
    {u"", u""}, {u"", u""}, {u"", u""}, {u"", u""}, {u"", u""}, {u"", u""},
    {u"", u"BereichID"},                 {u"", u"BeKO"},
};

// The columns the criteria test, selected after the row's own columns.
enum Testspalte { tBelegung, tBeginn, tEnde, tFreistellung, tStatus, tVerrechnen, tAnzahl };
// The order must match Testspalte, because BerthsLesen stores the values by position and Trifft
// fetches them by the enum.
const QStringView kTestspalten[tAnzahl] = {u"Belegung", u"VertragsBeginn", u"VertragsEnde",
                                            u"Freistellung", u"Status", u"Verrechnen"};

// The berth table read once: per record the 74 cells, the number and the tested values.
struct Datensatz {
  Zeile zeile;
  db::Value nummer;
  db::Value test[tAnzahl];
};

// Builds the SELECT from kSpalten and remembers in position where each grid column lands in it.
// Columns 66 to 71 have no source and keep -1, so grid column 72 is read from result index 66 and
// column 73 from 67. The tested columns follow from index 68, with Belegung at 68 and Verrechnen
// at 73.
std::vector<Datensatz> BerthsLesen() {
  QStringList spalten;
  QList<int> position(kErgebnisSpalten, -1);
  for (int c = 0; c < kErgebnisSpalten; ++c) {
    if (kSpalten[c].quelle.isEmpty()) continue;
    position[c] = static_cast<int>(spalten.size());
    spalten << QStringLiteral("\"%1\"").arg(kSpalten[c].quelle.toString());
  }
  const int ersteTest = static_cast<int>(spalten.size());
  // Some of these columns are selected a second time on purpose: the cells hold only text, in
  // which Null and an empty value look alike, while the criteria need the values as stored.
  for (QStringView t : kTestspalten) spalten << QStringLiteral("\"%1\"").arg(t.toString());
  const QString sql =
      QStringLiteral("SELECT %1 FROM Liegeplatz ORDER BY %2").arg(spalten.join(QLatin1Char(',')), Reihenfolge());
  // each row taken as it is read (a snapshot of the table first would hold it twice)
  std::vector<Datensatz> alle;
  core::P().dbMarina.Lesen(sql, {}, [&](const std::vector<db::Value>& w) {
    Datensatz d;
    d.zeile.reserve(kErgebnisSpalten);
    for (int c = 0; c < kErgebnisSpalten; ++c)
      d.zeile << (position[c] < 0 ? QString() : FeldText(w[static_cast<size_t>(position[c])]));
    d.nummer = w[static_cast<size_t>(position[ergebnis::Nummer])];
    for (int t = 0; t < tAnzahl; ++t) d.test[t] = w[static_cast<size_t>(ersteTest + t)];
    alle.push_back(std::move(d));
  });
  return alle;
}

// The limit day itself counts as a hit. A Null or a text that is no date never matches, so such
// berths do not appear in either date search.
bool DatumBis(const db::Value& v, const QDate& grenze) {
  if (v.isNull()) return false;
  const QDate d = DatumLesen(v.toString());
  return d.isValid() && d <= grenze;
}

bool Trifft(const Suche& s, const Datensatz& d) {
  switch (s.art) {
    case Kriterium::Vertragsende: return DatumBis(d.test[tEnde], s.datum);
    case Kriterium::Vertragsbeginn: return DatumBis(d.test[tBeginn], s.datum);
    case Kriterium::Freigestellt: return !d.test[tFreistellung].isNull();
    // A berth whose Belegung is Null is found neither here nor under OhneVertrag, so the two
    // results together need not cover the whole table.
    case Kriterium::MitVertrag:
      return !d.test[tBelegung].isNull() && d.test[tBelegung].toString() != QStringLiteral("P-Frei");
    case Kriterium::OhneVertrag:
      return !d.test[tBelegung].isNull() && d.test[tBelegung].toString() == QStringLiteral("P-Frei");
    case Kriterium::Verrechnen: {
      // "-1" (True as a number) only; a value that is no number is not a set flag
      const db::Value& v = d.test[tVerrechnen];
      if (v.isNull()) return false;
      if (v.isNumber()) return v.toDouble() == -1;
      const QString t = v.toString().trimmed();
      // Val reads just the number at the start of a text, so IsNumeric has to rule out texts such
      // as "-1x" first.
      return vb::IsNumeric(t) && vb::Val(t) == -1;
    }
    case Kriterium::Kategorie: return !d.test[tStatus].isNull() && d.test[tStatus].toString() == s.kategorie;
  }
  return false;
}

// A cell of the measures or the rent read in the user's number format (decimal comma,
// grouping points; a single point without a comma is a decimal point); false for no number.
// Written out by hand: it runs for seven cells of every result row.
bool ZahlLesen(const QString& text, double* wert) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  double v = QLocale(QLocale::German).toDouble(t, &ok);
  // The German reading comes first and decides where both are possible: "1.234" is 1234 with a
  // grouping point. "12.5" fails there because the group is too short, and is then read as 12.5. A
  // text with two points or a comma gets no second try.
  if (!ok && !t.contains(u',') && t.count(u'.') == 1) v = t.toDouble(&ok);
  if (ok) *wert = v;
  return ok;
}

// "0.00" with the decimal comma, as vb::Format writes it (no grouping).
QString ZweiStellen(double v) {
  // Callers round first, so a tiny negative amount such as -0.004 is already zero when it arrives
  // here and loses its sign.
  if (v == 0) v = 0;  // no "-0,00"
  QString t = QString::number(v, 'f', 2);
  t.replace(u'.', u',');
  return t;
}


}  // namespace

const Ergebnisspalte& ErgebnisSpalte(int spalte) { return kSpalten[spalte]; }

// A field as text: whole numbers as plain digits, everything else as the database layer
// writes it.
QString FeldText(const db::Value& v) {
  if (v.art() == db::Value::Art::Zahl) {
    const double d = v.toDouble();
    // Below 1e15 a double holds whole numbers exactly and they fit into qint64, so the cast loses
    // nothing. Infinity and NaN fail the conditions and go to the database layer's text.
    if (d == std::floor(d) && std::abs(d) < 1e15) return QString::number(static_cast<qint64>(d));
  }
  return v.toString();
}

QDate DatumLesen(const QString& text) { return vb::DatumPunkt(text.trimmed()); }

QString DatumFehlertext() { return QStringLiteral("Bitte geben Sie ein gültiges Datum ein (Bsp. 31.03.2015)."); }

// The result goes straight into the SQL text of BerthsLesen, so it is one of these fixed lists and
// not the index name itself. ID as second key gives records with equal values a fixed order. A
// closed cursor or another index falls back to ID.
QString Reihenfolge() {
  const db::Recordset& rs = core::P().rsLiegeplatz;
  const QString index = rs.isOpen() ? rs.Index() : QString();
  if (index.compare(QStringLiteral("RNummer"), Qt::CaseInsensitive) == 0) return QStringLiteral("RNummer, ID");
  if (index.compare(QStringLiteral("BereichID"), Qt::CaseInsensitive) == 0) return QStringLiteral("BereichID, ID");
  if (index.compare(QStringLiteral("LfdNr"), Qt::CaseInsensitive) == 0) return QStringLiteral("LfdNr, ID");
  return QStringLiteral("ID");  // the primary key and the stored order
}

Treffer Suchen(const Suche& s) {
  Treffer t;
  for (Datensatz& d : BerthsLesen()) {
    if (!Trifft(s, d)) continue;
    // A record without a number is still listed but cannot be marked on a plan; records that share
    // a number give one entry in the set.
    if (!d.nummer.isNull()) t.nummern.insert(d.nummer.toDouble());
    t.zeilen.push_back(std::move(d.zeile));
  }
  return t;
}

// Reads the table once and groups the record positions by number, instead of running a query per
// number. Positions are added in table order, which keeps that order within each number. Numbers
// without a berth are skipped.
std::vector<Zeile> ZeilenFuerNummern(const QList<double>& nummern) {
  std::vector<Zeile> zeilen;
  if (nummern.isEmpty()) return zeilen;
  const std::vector<Datensatz> alle = BerthsLesen();
  std::unordered_map<double, std::vector<size_t>> nachNummer;
  for (size_t i = 0; i < alle.size(); ++i)
    if (!alle[i].nummer.isNull()) nachNummer[alle[i].nummer.toDouble()].push_back(i);
  for (double n : nummern) {
    const auto it = nachNummer.find(n);
    if (it == nachNummer.end()) continue;
    // Copied and not moved, because a number that occurs twice in nummern delivers its rows twice.
    for (size_t i : it->second) zeilen.push_back(alle[i].zeile);
  }
  return zeilen;
}

bool LiegeplatzSchluessel(double nummer, int64_t* id) {
  db::Recordset rs = core::P().dbMarina.OpenRecordset(
      QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ? ORDER BY ID"), {db::Value(nummer)}, db::Art::Snapshot);
  // On false, id is left as it was, so the caller must check the result before using it.
  if (rs.Eof()) return false;
  *id = rs(0).toLongLong();
  return true;
}

// The ids are written as plain digits, the same form FeldText gives the cells, because Ergi2
// compares the two as text.
QList<QPair<QString, QString>> Bereichskuerzel() {
  QList<QPair<QString, QString>> l;
  for (const core::PlanZeile& z : core::BereichZeilen()) l.append({QString::number(z.id), z.kurz});
  return l;
}

bool Ergi(std::vector<Zeile>& zeilen, const QString& datenverzeichnis, QString* fehler) {
  if (zeilen.empty()) return true;
  bool ok = true;
  const QString pfad = vb::DateiFinden(datenverzeichnis, QStringLiteral("BKP.mdb"));
  // without BKP.mdb no berth has amounts there; reading the list does not make the file
  try {
    if (QFileInfo::exists(pfad)) {
      db::Database bkp = db::Database::Open(pfad, fees::BKPSchema());
      db::Recordset rs = bkp.OpenRecordset(QStringLiteral("SELECT * FROM BKP ORDER BY ID"), db::Art::Snapshot);
      // the last BKP row of a berth number wins, as the walk over all rows leaves it
      QHash<QString, QStringList> betraege;
      // The order here decides the grid column: PFL goes to 66, BFL to 67 and so on up to Total in
      // 71.
      static constexpr int kQuelle[6] = {fees::bkp::PFL, fees::bkp::BFL,   fees::bkp::BKP,
                                         fees::bkp::Miete, fees::bkp::MWST, fees::bkp::Total};
      for (; !rs.Eof(); rs.MoveNext()) {
        const db::Value nr = rs(fees::bkp::PlatzNr);
        if (nr.isNull()) continue;
        QStringList werte;
        for (int q : kQuelle) {
          const db::Value v = rs(q);
          werte << (v.isNull() ? QStringLiteral("0") : v.toString());
        }
        // insert replaces an earlier entry with the same key, which is what lets the last row win.
        betraege.insert(nr.toString(), werte);
      }
      bkp.Close();
      // The amounts are entered only after the whole table has been read, so an error on the way
      // leaves every row without amounts and not just some of them. A berth with no BKP row keeps
      // its six cells empty, which differs from the "0" of a Null amount.
      for (Zeile& z : zeilen) {
        const auto it = betraege.constFind(z.value(ergebnis::PlatzNr));
        if (it == betraege.constEnd()) continue;
        for (int k = 0; k < 6; ++k) z[ergebnis::BKPErste + k] = (*it)[k];
      }
    }
  } catch (const db::Fehler& e) {
    if (fehler)
      *fehler = QStringLiteral("Die Datei %1 konnte nicht geöffnet werden; die BKP-Beträge fehlen in der Liste.\n%2")
                    .arg(QDir::toNativeSeparators(pfad), e.meldung());
    ok = false;
  }
  // Runs after a failed read as well. A cell "3,456" becomes "3,46" and "5" becomes "5,00", while
  // empty cells and texts that are no number stay unchanged.
  for (Zeile& z : zeilen) {
    for (int c : {39, 40, 41, 42, 46, 47, 48}) {
      double v = 0;
      if (!z[c].isEmpty() && ZahlLesen(z[c], &v)) z[c] = ZweiStellen(vb::Round(v, 2));
    }
  }
  return ok;
}

void Ergi2(std::vector<Zeile>& zeilen, const QList<QPair<QString, QString>>& kuerzel) {
  for (Zeile& z : zeilen) {
    double v = 0;
    if (!z[ergebnis::Netto].isEmpty() && ZahlLesen(z[ergebnis::Netto], &v))
      z[ergebnis::Netto] = ZweiStellen(vb::Round(v, 2));
    // A reference, so the short code assigned below replaces the id in the row itself. An id that
    // is not in kuerzel stays visible as it is.
    QString& bereich = z[ergebnis::Bereich];
    if (bereich.isEmpty()) continue;
    for (const auto& [id, kurz] : kuerzel) {
      if (id == bereich) {
        bereich = kurz;
        // Needed for more than speed: bereich now holds the short code, and comparing on could
        // match it with the id of a later plan and replace it again.
        break;
      }
    }
  }
}

// Works on an index built from the drawing at each call. The number is taken from the front of the
// object's primaryId, and a number carried by several selected objects appears once for each of
// them.
QList<double> AusgewaehlteNummern(const map::Zeichnung& z) {
  QList<double> l;
  const plan::Nummernindex index(z);
  for (int32_t h : index.alle())
    if (const map::Objekt* o = z.objekt(h); o && o->ausgewaehlt) l << plan::FuehrendeZahl(o->primaryId);
  return l;
}

}  // namespace tenants

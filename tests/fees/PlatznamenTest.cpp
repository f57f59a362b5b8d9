// How the messages name a berth: every message that names one by its number names a berth
// without a number yet by the number of its drawing, as the conflict message does, never as
// "Platz " with nothing after it.
#include "Abrechnungsfixture.h"

#include "berth/model/Datenblatt.h"
#include "core/model/Gastfreigabe.h"
#include "db/Spalten.h"
#include "fees/model/Chftarif.h"
#include "fees/model/Jahresexport.h"
#include "fees/model/Tolmtarif.h"
#include "fees/model/Valmseetarif.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Einzelrechnung.h"
#include "journal/model/Exportdatei.h"
#include "journal/model/Rechnungen.h"
#include "platform/vb/Einstellungsdatei.h"
#include "tenants/model/Statuspruefung.h"

#include <QDir>
#include <functional>

namespace {

using namespace Qt::StringLiterals;
namespace L = spalten::marina::Liegeplatz;

// Checks the wording of the messages that name a berth. One table lists the message paths, and
// each is run with the number "A-12" and with no number. Some paths get their berth as a struct in
// memory, others need it stored, and the lambda platz puts it into Liegeplatz for them. The class
// only gives the suite its own name; database and data folder come from Vorgaben.
class Platznamen : public Vorgaben {};

// One table of the message paths, each run for a berth with a number and for one without.
TEST_F(Platznamen, JedeMeldungNenntDenLiegeplatzAuchOhneNummer) {
  // This number must show up in the messages for a berth without a number. The structs below carry
  // the id 7, so a path that named the berth by its record id would fail.
  const QString rNummer = u"100007"_s;
  const QString daten = p.sDatenverzeichnis;
  const QString ordner = daten + u"/export"_s;
  ASSERT_TRUE(QDir().mkpath(ordner));
  // Settings, accounts and export folder are written before the table runs, because paths such as
  // the single invoice are handed only the data folder.
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(Datei(u"GebQ.ini"_s), QStringList(12, u"10"_s)));
  ASSERT_TRUE(journal::KontenSchreiben(daten, QStringList(10, u"1000"_s), nullptr));
  ASSERT_TRUE(journal::ExportVerweiseSchreiben(daten, {u".txt"_s, ordner}, nullptr));
  // the berth of the case alone in the table, with its number or without one
  auto platz = [&](const QString& nr, const QString& spalten = {}, const QList<db::Value>& werte = {}) {
    // Emptying the table first lets the SELECT below do without a WHERE, and leaves the paths that
    // read the whole table just this berth, so their value(0) is the berth of the case.
    p.dbMarina.Execute(u"DELETE FROM Liegeplatz"_s);
    // Column list and placeholders grow together: with "GebAbzug" and one value the statement ends
    // in (PlatzNr, RNummer, GebAbzug) VALUES (?, ?, ?). A missing number is bound as an empty
    // db::Value, not as an empty text.
    p.dbMarina.Execute(u"INSERT INTO Liegeplatz (PlatzNr, RNummer%1) VALUES (?, ?%2)"_s.arg(
                           spalten.isEmpty() ? QString() : u", "_s + spalten, QString(u", ?"_s).repeated(werte.size())),
                       QList<db::Value>{nr.isEmpty() ? db::Value() : db::Value(nr), db::Value(rNummer.toDouble())} + werte);
    return p.dbMarina.OpenRecordset(u"SELECT ID FROM Liegeplatz"_s, db::Art::Snapshot)(0).toLongLong();
  };
  fees::ValmseeVorgaben vorgaben;
  vorgaben.preisNerrau = 10;
  const QHash<QString, QString> hafen{{u"1"_s, u"Nerrau"_s}};
  auto valmsee = [&](const QString& nr, const QString& breite) {
    fees::ValmseePlatz v;
    v.id = 7;
    v.BereichID = u"1"_s;
    v.PlatzNr = nr;
    v.RNummer = rNummer;
    v.PlatzBreite = breite;
    v.PlatzLaenge = u"5"_s;
    return fees::ValmseeBerechnen(vorgaben, {v}, hafen);
  };
  // The fourth argument, the rows of the computed list, stays empty. With Verrechnen "-1" the
  // berth is therefore incomplete, which the case without a rate needs; the document check looks
  // at the semicolon in the name.
  auto jahresexport = [&](const QString& nr, const QString& name) {
    fees::JahresexportPlatz j;
    j.id = 7;
    j.BereichID = u"1"_s;
    j.PlatzNr = nr;
    j.RNummer = rNummer;
    j.Ad1Name = name;
    j.Verrechnen = u"-1"_s;  // billed, but no row of the list gives its rate
    return fees::JahresexportVorbereiten(vorgaben, {j}, hafen, {}, QDate(2026, 5, 4)).at(0);
  };
  // The semicolon separates the fields of the export file, so a name that holds one is refused.
  const QString mitSemikolon = u"Mu;ster"_s;
  const QString feldName = u" kann nicht exportiert werden: Das Feld „Name“ enthält das Zeichen „;“"_s;

  const struct {
    const char* fall;
    std::function<QString(const QString& nr)> meldung;
    QString muster;  // %1: how it names the berth
  } wege[] = {
      {"data sheet and master data: the export check",
       [&](const QString& nr) {
         const berth::Platzwert w[] = {{L::Ad1Name.nr, mitSemikolon}};
         return berth::PlatzExportPruefen(nr, rNummer, w);
       },
       u"Platz %1"_s + feldName},
      {"yearly export: the document's check",
       [&](const QString& nr) { return journal::ExportdokumentPruefen(jahresexport(nr, mitSemikolon).dokument); },
       u"Platz %1"_s + feldName},
      {"yearly export: the berths without a rate",
       [&](const QString& nr) {
         // If the berth were not marked incomplete, the empty text returned here would fail the
         // comparison, so the flag is tested along with the name.
         const fees::JahresexportBerth b = jahresexport(nr, u"Muster"_s);
         return b.unvollstaendig ? b.bezeichnung : QString();
       },
       u"%1"_s},
      {"Valmsee list: a width that is no number",
       [&](const QString& nr) { return valmsee(nr, u"zwei"_s).meldungen.value(0); },
       u"Platz %1: PlatzBreite \"zwei\" ist keine Zahl (als 0 gerechnet)."_s},
      {"Valmsee transfer: a berth gone meanwhile",
       [&](const QString& nr) {
         // The order makes the conflict: the berth is stored, the list is computed and its state
         // kept in berechnet, and only then is the row deleted. The transfer compares with that
         // state and has to refuse.
         const qint64 id = platz(nr, u"BereichID, PlatzBreite, PlatzLaenge"_s,
                                 {db::Value(u"1"_s), db::Value(u"2"_s), db::Value(u"5"_s)});
         core::Listenstand berechnet;
         const fees::ValmseeListe l = fees::ValmseeBerechnen(vorgaben, fees::ValmseePlaetzeLesen(p.dbMarina, &berechnet), hafen);
         p.dbMarina.Execute(u"DELETE FROM Liegeplatz"_s);
         const fees::Listenschreibung e = fees::GebuehrenUebertragen(
             p.dbMarina, {*fees::UebertragAusZeile(id, l.namen.at(0), l.zeilen.at(0))}, berechnet);
         EXPECT_FALSE(e.ok());
         // Takes the second line of the text, the one that names the berth; the first line is not
         // compared.
         return e.geaendert.section(u'\n', 1, 1);
       },
       u"Nicht mehr vorhanden: Liegeplatz %1"_s},
      {"Serwin list: a width that is no number",
       [&](const QString& nr) {
         fees::ChfPlatz c;
         c.PlatzBreite = u"zwei"_s;
         c.PlatzNr = nr;
         c.RNummer = rNummer;
         return fees::ChfZeilenBerechnen(fees::ChfEinstellungen{}, {c}).meldungen.value(0);
       },
       u"Platz %1: PlatzBreite \"zwei\" ist keine Zahl (als 0 gerechnet)."_s},
      {"Tolm list: a free berth",
       [&](const QString& nr) {
         fees::TolmPlatz t;
         t.PlatzNr = nr;
         t.RNummer = rNummer;
         // "P-Frei" alone makes this a free berth, so the missing boat data are not what gets
         // reported.
         t.Belegung = u"P-Frei"_s;
         return fees::JahresgebuehrenBerechnen(QStringList(30, u"1"_s), {t}).fehler.value(0);
       },
       u"PlatzNr.: %1 ist derzeit Frei ...nicht Berechnet!"_s},
      {"single invoice of the sheet",
       [&](const QString& nr) {
         const journal::Datenblattwerte w{{u"Text2"_s, u"Nerrau"_s}, {u"Text12"_s, nr},      {u"RNummer"_s, rNummer},
                                          {u"Combo9"_s, u"2"_s},     {u"Combo10"_s, u"5"_s}, {u"Text90"_s, u"0"_s},
                                          {u"Text32"_s, mitSemikolon}, {u"sPlatzArt"_s, u"0"_s}};
         return journal::EinzelrechnungErstellen(daten, w, QDateTime(QDate(2026, 5, 4), QTime(8, 0))).fehler;
       },
       u"Platz %1"_s + feldName},
      {"fee deductions of the journal: a deduction that is no number",
       [&](const QString& nr) {
         platz(nr, u"GebAbzug"_s, {db::Value(u"zehn"_s)});
         return journal::AbzuegeLesen(p.dbMarina, daten, journal::KontenLesen(daten), QDate(2026, 5, 4)).keineZahl.value(0);
       },
       u"Platz %1: „zehn“"_s},
      {"status checks: an exemption run out",
       [&](const QString& nr) {
         // The date lies before the check date of 4 May 2026, so the berth counts as due.
         // FaelligePlaetze is handed no berth and has to find the stored row.
         platz(nr, u"Freistellung"_s, {db::Value(u"01.01.2020"_s)});
         return tenants::FaelligePlaetze(L::Freistellung, QDate(2026, 5, 4)).faellig.value(0).bezeichnung;
       },
       u"%1"_s},
      {"status checks: a notice date that is no date",
       [&](const QString& nr) {
         platz(nr, u"Gekuendet"_s, {db::Value(u"bald"_s)});
         return tenants::FaelligePlaetze(L::Gekuendet, QDate(2026, 5, 4)).ungueltig.value(0);
       },
       u"%1"_s},
      {"guest release already cancelled",
       [&](const QString& nr) {
         const qint64 id = platz(nr, u"GastBelegt"_s, {db::Value(true)});
         QString fehler;
         EXPECT_FALSE(core::FreigabeAufheben(id, &fehler));
         return fehler;
       },
       u"Freigabe für Platz Nr: %1 bereits aufgehoben !"_s},
  };
  const struct {
    const char* nr;
    // What %1 becomes: the number itself, or the wording with the RNummer when the number is
    // empty.
    QString name;
  } plaetze[] = {{"A-12", u"A-12"_s}, {"", u"ohne Nummer mit der ID 100007"_s}};
  for (const auto& w : wege) {
    for (const auto& b : plaetze) {
      // *b.nr is the first character of the text, which is zero for "" and so picks the second
      // label.
      SCOPED_TRACE(std::string(w.fall) + (*b.nr ? ", with a number" : ", without a number"));
      const QString m = w.meldung(QString::fromUtf8(b.nr));
      // Only the start is compared, so a message may go on after the pattern. With "Platz %1" the
      // second case asks for "Platz ohne Nummer mit der ID 100007"; a bare "Platz " would not
      // match.
      EXPECT_TRUE(m.startsWith(w.muster.arg(b.name))) << m.toStdString();
    }
  }
}

}  // namespace

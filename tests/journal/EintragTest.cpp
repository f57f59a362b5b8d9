// Correcting, cancelling and deleting a journal entry.
#include "journal/model/Buchen.h"
#include "journal/model/Eintrag.h"
#include "journal/model/Journalliste.h"
#include "journal/schema/VrsgSchema.h"
#include "support/Arbeitsplatz.h"
#include "support/TestVerzeichnisse.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace jsp = journal::jsp;

namespace {

struct Journal {
  testing_support::TestVerzeichnisse v;
  db::Database vrsg = journal::VrsgOeffnen(v.daten);
  qint64 buchen(journal::Journalbuchung b) {
    auto r = journal::Buchen(vrsg, QString(), {b});
    EXPECT_TRUE(r.ok()) << r.fehler.toStdString();
    return r.nummern.value(0);
  }
  journal::Eintragstexte lesen(qint64 nr) { return journal::EintragLesen(vrsg, nr).value_or(journal::Eintragstexte{}); }
  int zeilen() { return int(vrsg.OpenRecordset(u"Journal"_s).RecordCount()); }
};

journal::Journalbuchung Rechnung() {
  journal::Journalbuchung b;
  b.name = u"Muster Hans"_s;
  b.adresse = u"Seeweg 1"_s;
  b.flaeche = db::Value(20);
  b.res4 = u"Verechnen"_s;
  b.quelle = u"Test:1"_s;
  b.position(1) = {u"1100"_s, db::Value(u"1"_s), db::Value(u"3"_s), db::Value(u"0"_s)};
  b.position(5) = {u"5500"_s, db::Value(u"2"_s), db::Value(u"12"_s), db::Value()};
  b.position(4) = {u"4400"_s, db::Value(u"1"_s), db::Value(u"50"_s), db::Value(u"0"_s)};
  return b;
}

}  // namespace

TEST(Eintrag, StornoNegiertUndSchliesstEineOffeneBuchung) {
  Journal j;
  const qint64 nr = j.buchen(Rechnung());
  journal::Eintragstexte f = j.lesen(nr);
  f[jsp::PFlaeche] = u"20"_s;
  f[jsp::Betrag(4)] = f[jsp::Einzelpreis(4)];  // opened through "Storno": the amount "0" shows the unit price
  QString fehler;
  const QDate heute(2026, 12, 17);
  const auto neu = journal::Stornieren(j.vrsg, nr, f, j.lesen(nr), heute, &fehler);
  ASSERT_TRUE(neu) << fehler.toStdString();
  const auto s = j.lesen(*neu);
  const struct {
    int spalte;
    QString wert;
  } erwartet[] = {
      {jsp::Name, u"Muster Hans"_s},      {jsp::Res4, u"Verechnen"_s},    {jsp::Status, QString()},
      {jsp::Konto(1), u"1100"_s},         {jsp::Menge(1), u"1"_s},        {jsp::Einzelpreis(1), u"-3"_s},
      {jsp::Betrag(1), u"-60"_s},         // area times the negated unit price
      {jsp::Einzelpreis(2), QString()},   {jsp::Betrag(2), u"0"_s},       // empty price counts as 0
      {jsp::Einzelpreis(5), u"-12"_s},    {jsp::Betrag(5), QString()},    // empty amount stays Null
      {jsp::Betrag(4), u"-50"_s},         {jsp::PFlaeche, QString()},     {jsp::StornoDatum, u"17.12.2026"_s},
      {jsp::UebergabeDatum, u"17.12.2026"_s}, {jsp::VRSGExport, u"JA"_s},
  };
  for (const auto& e : erwartet) EXPECT_EQ(s[e.spalte], e.wert) << "Spalte " << e.spalte;
  // the cancelled entry keeps its values but is closed, so it is never billed
  const auto alt = j.lesen(nr);
  EXPECT_EQ(alt[jsp::VRSGExport], u"JA"_s);
  EXPECT_EQ(alt[jsp::Betrag(1)], u"0"_s);
  // a second reversal is a further row
  EXPECT_TRUE(journal::Stornieren(j.vrsg, nr, f, j.lesen(nr), heute, &fehler));
  EXPECT_EQ(j.zeilen(), 3);
}

// A box that must be a number and is none, or a changed box the export file cannot hold:
// named, nothing posted.
TEST(Eintrag, StornoMitUnzulaessigemFeldOderOhneEintragSpeichertNichts) {
  Journal j;
  const qint64 nr = j.buchen(Rechnung());
  const journal::Eintragstexte gezeigt = j.lesen(nr);
  const struct {
    int spalte;
    QString text, name;
  } faelle[] = {{jsp::Einzelpreis(5), u"zwölf"_s, u"Einzelpreis Position 5"_s},
                {jsp::Betrag(4), u"abc"_s, u"Betrag Position 4"_s},
                {jsp::PFlaeche, QString(), u"Fläche"_s},  // the entry is gone: no area
                {jsp::Name, u"Muster; Hans"_s, u"Buchung %1 kann nicht exportiert werden: Das Feld „Name“"_s.arg(nr)},
                {jsp::Menge(4), u"1;2"_s, u"Das Feld „Menge“ enthält das Zeichen „;“"_s},
                {jsp::Konto(5), u"55\n00"_s, u"Das Feld „Kontonummer“ enthält das Zeichen Zeilenumbruch"_s}};
  for (const auto& fall : faelle) {
    journal::Eintragstexte f = gezeigt;
    f[jsp::PFlaeche] = u"20"_s;
    f[fall.spalte] = fall.text;
    QString fehler;
    EXPECT_FALSE(journal::Stornieren(j.vrsg, nr, f, gezeigt, QDate(2026, 12, 17), &fehler));
    EXPECT_TRUE(fehler.contains(fall.name)) << fehler.toStdString();
  }
  EXPECT_EQ(j.zeilen(), 1);
  EXPECT_TRUE(j.lesen(nr)[jsp::VRSGExport].isEmpty());
  // corrected at another workstation after the dialog was filled: the reversal would not cancel
  // what is stored, so it is refused naming the entry and the changed column
  {
    testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(j.v.daten));
    const QString preis = journal::JournalSpaltennamen().at(jsp::Einzelpreis(4));
    anderer.Ausfuehren(u"UPDATE Journal SET \"%1\" = '55' WHERE NR = ?"_s.arg(preis), {QVariant(nr)});
    const QByteArray vorher = anderer.Abdruck(u"SELECT * FROM Journal ORDER BY NR"_s);
    journal::Eintragstexte f = gezeigt;
    f[jsp::PFlaeche] = u"20"_s;
    QString fehler;
    EXPECT_THROW(
        try { journal::Stornieren(j.vrsg, nr, f, gezeigt, QDate(2026, 12, 17), &fehler); } catch (const db::Konflikt& k) {
          EXPECT_TRUE(k.meldung().contains(u"(Buchung %1: %2)."_s.arg(nr).arg(preis))) << k.meldung().toStdString();
          throw;
        },
        db::Konflikt);
    EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM Journal ORDER BY NR"_s), vorher);
  }
  // deleted at another workstation after the dialog was filled: said so before any box is read
  journal::Eintragstexte f = j.lesen(nr);
  f[jsp::PFlaeche] = QString();
  testing_support::AndererArbeitsplatz(journal::VrsgPfad(j.v.daten)).Ausfuehren(u"DELETE FROM Journal"_s);
  QString fehler;
  EXPECT_THROW(journal::Stornieren(j.vrsg, nr, f, gezeigt, QDate(2026, 12, 17), &fehler), db::Geloescht);
  EXPECT_EQ(j.zeilen(), 0) << "no reversal of a deleted entry";
}

TEST(Eintrag, KorrekturSchreibtNurAdresseUndPositionen) {
  Journal j;
  const qint64 nr = j.buchen(Rechnung());
  core::Satzstand stand;
  journal::Eintragstexte f = journal::EintragLesen(j.vrsg, nr, &stand).value();
  f[jsp::Name] = u"Muster Anna"_s;
  f[jsp::Adresse] = QString();         // an empty box writes Null
  f[jsp::Ort] = u" "_s;                // blanks are stored as they are
  f[jsp::Res4] = u"anders"_s;          // not a corrected column
  f[jsp::Menge(10)] = u"2"_s;
  journal::EintragKorrigieren(j.vrsg, stand, f);
  const auto s = j.lesen(nr);
  EXPECT_EQ(s[jsp::Name], u"Muster Anna"_s);
  EXPECT_TRUE(j.vrsg.OpenRecordset(u"SELECT Adresse FROM Journal WHERE NR = ?"_s, {db::Value(nr)})(0).isNull());
  EXPECT_EQ(s[jsp::Ort], u" "_s);
  EXPECT_EQ(s[jsp::Res4], u"Verechnen"_s);
  EXPECT_EQ(s[jsp::Menge(10)], u"2"_s);
  // a second correction by the same workstation is no conflict
  f[jsp::Name] = u"Muster Berta"_s;
  journal::EintragKorrigieren(j.vrsg, stand, f);
  EXPECT_EQ(j.lesen(nr)[jsp::Name], u"Muster Berta"_s);
  // an entry that is not there: nothing written
  core::Satzstand keiner;
  EXPECT_FALSE(journal::EintragLesen(j.vrsg, nr + 100, &keiner));
  EXPECT_THROW(journal::EintragKorrigieren(j.vrsg, keiner, f), db::Geloescht);
  EXPECT_EQ(j.zeilen(), 1);
}

// A box whose text goes into the accounting export refuses what the file cannot hold, with
// the export's own message, before anything is written.
TEST(Eintrag, KorrekturWeistAbWasDerExportNichtAufnehmenKann) {
  Journal j;
  const qint64 nr = j.buchen(Rechnung());
  const struct {
    int spalte;
    const char* feld;
  } faelle[] = {{jsp::Name, "Name"},           {jsp::Adresse, "Straße"},      {jsp::PLZ, "PLZ"},
                {jsp::Ort, "Ort"},             {jsp::Nation, "Land"},         {jsp::Konto(4), "Kontonummer"},
                {jsp::Menge(1), "Menge"},      {jsp::Einzelpreis(5), "Einzelpreis"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.feld);
    core::Satzstand stand;
    journal::Eintragstexte t = journal::EintragLesen(j.vrsg, nr, &stand).value();
    t[f.spalte] = u"4;1"_s;
    const QString m = journal::EintragExportPruefen(nr, t);
    EXPECT_EQ(m, u"Buchung %1 kann nicht exportiert werden: Das Feld „%2“ enthält das Zeichen „;“, das die "
                 "VRSG-Exportdatei nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag."_s
                     .arg(nr)
                     .arg(QString::fromUtf8(f.feld)));
    const auto vorher = j.lesen(nr).spalte;
    EXPECT_THROW(journal::EintragKorrigieren(j.vrsg, stand, t), db::Fehler);
    EXPECT_EQ(j.lesen(nr).spalte, vorher) << "nothing written";
  }
  // a position without an account is not exported: its boxes are free
  journal::Eintragstexte t = j.lesen(nr);
  t[jsp::Menge(7)] = u"4;1"_s;
  EXPECT_EQ(journal::EintragExportPruefen(nr, t), QString());

  // what an entry held before the check was there blocks no change of another box, neither
  // a correction nor a reversal; a box changed to such a text is refused all the same
  journal::Journalbuchung b = Rechnung();
  b.name = u"Alt; Hans"_s;
  b.quelle = u"Test:alt"_s;
  b.position(4).menge = db::Value(u"1;2"_s);
  const qint64 altNr = j.buchen(b);
  core::Satzstand stand;
  const journal::Eintragstexte gezeigt = journal::EintragLesen(j.vrsg, altNr, &stand).value();
  journal::Eintragstexte neu = gezeigt;
  neu[jsp::Ort] = u"Neustadt"_s;
  EXPECT_EQ(journal::EintragExportPruefen(altNr, neu, &gezeigt), QString());
  journal::EintragKorrigieren(j.vrsg, stand, neu);
  EXPECT_EQ(j.lesen(altNr)[jsp::Ort], u"Neustadt"_s);
  neu[jsp::PFlaeche] = u"20"_s;
  QString fehler;
  EXPECT_TRUE(journal::Stornieren(j.vrsg, altNr, neu, j.lesen(altNr), QDate(2026, 12, 17), &fehler))
      << fehler.toStdString();
  neu[jsp::Adresse] = u"Weg; 3"_s;
  EXPECT_TRUE(journal::EintragExportPruefen(altNr, neu, &gezeigt).contains(u"„Straße“"_s));
}

TEST(Eintrag, KorrekturUeberschreibtKeineAenderungEinesAnderenArbeitsplatzes) {
  enum Folge { Geschrieben, Konflikt, Geloescht };
  const struct {
    const char* was;
    const char* sql;
    Folge folge;
  } faelle[] = {
      {"name changed", "UPDATE Journal SET Name = 'Fremd' WHERE NR = ?", Konflikt},
      {"amount of position 7", "UPDATE Journal SET KtoNR7Geb = '9' WHERE NR = ?", Konflikt},
      {"entry exported (not written by the correction)", "UPDATE Journal SET VRSGExport = 'JA' WHERE NR = ?", Geschrieben},
      {"entry deleted", "DELETE FROM Journal WHERE NR = ?", Geloescht},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Journal j;
    const qint64 nr = j.buchen(Rechnung());
    core::Satzstand stand;
    journal::Eintragstexte f = journal::EintragLesen(j.vrsg, nr, &stand).value();
    f[jsp::Adresse] = u"Neu 2"_s;
    testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(j.v.daten));
    anderer.Ausfuehren(QString::fromUtf8(fall.sql), {nr});
    const QByteArray vorher = anderer.Abdruck(u"SELECT * FROM Journal"_s);
    switch (fall.folge) {
      case Geschrieben:
        journal::EintragKorrigieren(j.vrsg, stand, f);
        EXPECT_EQ(j.lesen(nr)[jsp::Adresse], u"Neu 2"_s);
        break;
      case Konflikt:
        EXPECT_THROW(journal::EintragKorrigieren(j.vrsg, stand, f), db::Konflikt);
        EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM Journal"_s), vorher);
        break;
      case Geloescht:
        EXPECT_THROW(journal::EintragKorrigieren(j.vrsg, stand, f), db::Geloescht);
        EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM Journal"_s), vorher) << "never re-created";
        break;
    }
  }
}

TEST(Eintrag, LoeschenNurOffenUndGibtDieQuelleFrei) {
  Journal j;
  const qint64 offen = j.buchen(Rechnung());
  auto exportiert = Rechnung();
  exportiert.exportiert = true;
  exportiert.quelle = u"Test:2"_s;
  const qint64 fertig = j.buchen(exportiert);
  core::Gezeigt gezeigt;
  journal::JournalZellen(j.vrsg, journal::Spaltentitel(false), &gezeigt);
  ASSERT_EQ(gezeigt.Anzahl(), 1) << "the open entry alone";
  EXPECT_EQ(journal::EintragLoeschen(j.vrsg, fertig, gezeigt), journal::Loeschergebnis::BereitsUebertragen);
  EXPECT_EQ(journal::LoeschMeldung(journal::Loeschergebnis::BereitsUebertragen),
            u"Die Buchung wurde bereits an VRSG übertragen und kann nicht gelöscht werden."_s);
  EXPECT_EQ(journal::EintragLoeschen(j.vrsg, offen, gezeigt), journal::Loeschergebnis::Geloescht);
  // gone by now: said so, naming it
  try {
    journal::EintragLoeschen(j.vrsg, offen, gezeigt);
    ADD_FAILURE() << "deleted twice";
  } catch (const db::Geloescht& g) {
    EXPECT_EQ(g.meldung(), core::GezeigtGeloeschtText(u"Buchung %1"_s.arg(offen)));
  }
  EXPECT_EQ(j.zeilen(), 1);
  // its source may be posted again, the exported one's not
  auto r = journal::Buchen(j.vrsg, QString(), {Rechnung(), exportiert});
  EXPECT_EQ(r.uebersprungen, QStringList{u"Test:2"_s});
  EXPECT_EQ(r.gebucht(), 1);
}

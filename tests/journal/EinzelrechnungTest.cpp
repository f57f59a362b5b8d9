// The single invoice of the berth data sheet: the export file byte for byte, its journal
// rows, and nothing written when a box or a settings item is no number.
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Einzelrechnung.h"
#include "journal/model/Eintrag.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/TestVerzeichnisse.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace jsp = journal::jsp;

namespace {

// Workplace for one case: the three settings files the invoice reads its prices, accounts and
// export folder from, plus that folder. Each test builds its own, so files and journal rows of one
// case never count in another.
struct Einstellungen {
  testing_support::TestVerzeichnisse v;
  // Built from v.daten, so v must stay declared above it: members are initialised in the order of
  // declaration.
  QString ordner = v.daten + u"/export"_s;
  // The checks are EXPECT, not ASSERT, because a fatal assertion returns from its function and
  // gtest does not allow that in a constructor. A failed write is reported and the test runs on.
  Einstellungen() {
    QDir().mkpath(ordner);
    // Items count by place, so the eight empty ones must stay. Item 1 (10) and item 3 (8) come
    // back as unit prices of positions 1 and 7, item 12 (25) as the price of the parking card.
    EXPECT_TRUE(vb::Einstellungsdatei::SchreibenTexte(
        v.daten + u"/GebQ.ini"_s,
        {u"10"_s, u"12"_s, u"8"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"25"_s}));
    // Ten different numbers, one for each position, so that an account in the output tells its
    // position: 1700 is position 7, 2000 is position 10.
    EXPECT_TRUE(journal::KontenSchreiben(v.daten, {u"1100"_s, u"1200"_s, u"1300"_s, u"1400"_s, u"1500"_s, u"1600"_s,
                                                   u"1700"_s, u"1800"_s, u"1900"_s, u"2000"_s},
                                         nullptr));
    EXPECT_TRUE(journal::ExportVerweiseSchreiben(v.daten, {u".txt"_s, ordner}, nullptr));
  }
  // Hidden files are listed too, so a leftover under a dot name would also fail the comparisons.
  QStringList dateien() const { return QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

// A dry berth in "Nerrau", a deduction of 150, no card, a non-resident.
journal::Datenblattwerte Trockenplatz() {
  // The boxes go by their names on the data sheet. Combo9 times Combo10 gives the area, 3 x 10 =
  // 30, and Text31 and Text32 are joined to "Muster Hans".
  return {{u"Text2"_s, u"Nerrau"_s},      {u"Text12"_s, u"112"_s},      {u"Combo9"_s, u"3"_s},
          {u"Combo10"_s, u"10"_s},        {u"Text64"_s, u"500"_s},      {u"Text90"_s, u"40"_s},
          {u"Text17"_s, u"150"_s},        {u"Combo16"_s, u"Auswärtige"_s},
          {u"Text32"_s, u"Muster"_s},     {u"Text31"_s, u"Hans"_s},     {u"Text33"_s, u"Seeweg 1"_s},
          {u"Text34"_s, u"8000"_s},       {u"Text35"_s, u"Valmsee"_s},  {u"Text36"_s, u"Schweiz"_s},
          {u"Check19"_s, u"0"_s},         {u"Check20"_s, u"0"_s},       {u"Check21"_s, u"0"_s},
          {u"Check22"_s, u"0"_s},         {u"sPlatzArt"_s, u"1"_s}};
}

}  // namespace

TEST(Einzelrechnung, DateiUndJournalzeilen) {
  Einstellungen e;
  // A fixed time, since the date goes into the file name, the records and the journal, and 09:30
  // into the closing record.
  const QDateTime jetzt(QDate(2026, 12, 17), QTime(9, 30));
  const auto r = journal::EinzelrechnungErstellen(e.v.daten, Trockenplatz(), jetzt);
  ASSERT_TRUE(r.ok()) << r.fehler.toStdString();
  EXPECT_EQ(e.dateien(), QStringList{u"112-17.12.2026.txt"_s});
  // Date and file name follow each other without a separator, and the test holds the text to
  // exactly that.
  EXPECT_EQ(r.meldung(jetzt.date()), u"Datei 17.12.2026112-17.12.2026.txt wurde Erzeugt!!"_s);
  QFile f(r.datei);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Each BU record names the number of the FP record before it (4, 6, 8, 10) and carries its
  // account. Without a card the FP record stays, with quantity 0. The deduction is a record of its
  // own with -150, booked to 1700 like the rent. The country appears as "S" here but in full in
  // the journal.
  const QByteArray erwartet =
      "000001;00001;FK;IET;901;;;2026;;;;\r\n"
      "000001;00002;PE;I;;Muster Hans;S;;;;;;Seeweg 1;;;;8000;Valmsee;S ;\r\n"
      "000001;00003;TX;TA;Z;;;Bootshafen Nerrau PLATZ 112;\r\n"
      "000001;00004;FP;901;Liegeplatzmiete;;;;;;;;;;;Z;600.0000;;;30.0000;m2;100.0000;;;;;;;;\r\n"
      "000001;00005;BU; 4;P;100;1700;;U80;E;;;H;\r\n"
      "000001;00006;FP;901;Betriebskosten;;;;;;;;;;;Z;40.0000;;;1.000;-;100.000;;;;;;;;\r\n"
      "000001;00007;BU; 6;P;100;2000;;U80;E;;;H;\r\n"
      "000001;00008;FP;901;Parkberechtigungskarte;;;;;;;;;;;Z;25.0000;;;0;stk;100.000;;;;;;;;\r\n"
      "000001;00009;BU; 8;P;100;1300;;U80;E;;;H;\r\n"
      "000001;00010;FP;901;Liegeplatzmiete Abzug;;;;;;;;;;;Z;1.0000;;;-150.0000;m2;100.0000;;;;;;;;\r\n"
      "000001;00011;BU; 10;P;100;1700;;U80;E;;;H;\r\n"
      "000000;00000;KO;11;73;IETCont73;17.12.2026;09:30;SSTF;1;\r\n";
  EXPECT_EQ(f.readAll(), erwartet);
  EXPECT_EQ(journal::ExportdatumLesen(e.v.daten, journal::kExportdatumJournal), u"17.12.2026"_s);

  // the rows: the settings items as read, without the surcharge; width before length
  db::Database vrsg = journal::VrsgOeffnen(e.v.daten);
  // A new journal numbers from 1: row 1 is the invoice, row 2 the deduction.
  const auto z1 = journal::EintragLesen(vrsg, 1).value();
  const auto z2 = journal::EintragLesen(vrsg, 2).value();
  // The deduction row has no berth, area or card. Its quantity is -1 while the amount stays a
  // positive 150, so the sign lies in the quantity alone.
  const struct {
    int spalte;
    const char *zeile1, *zeile2;
  } spalten[] = {
      {jsp::Name, "Muster Hans", "Muster Hans"}, {jsp::Nation, "Schweiz", "Schweiz"},
      {jsp::Hafen, "Nerrau", ""},                {jsp::PlatzNr, "112", ""},
      {jsp::PLaenge, "3", ""},                   {jsp::PBreite, "10", ""},
      {jsp::PFlaeche, "30", ""},                 {jsp::Konto(1), "1100", "1100"},
      {jsp::Menge(1), "1", "-1"},                {jsp::Einzelpreis(1), "10", "10"},
      {jsp::Betrag(1), "0", "150"},              {jsp::Konto(2), "", ""},
      {jsp::Konto(3), "1300", ""},               {jsp::Menge(3), "0", ""},
      {jsp::Betrag(3), "0", ""},                 {jsp::Konto(7), "1700", "1700"},
      {jsp::Einzelpreis(7), "8", "8"},           {jsp::Betrag(7), "0", "150"},
      {jsp::Konto(10), "2000", ""},              {jsp::Betrag(10), "40", ""},
      {jsp::UebergabeDatum, "17.12.2026", "17.12.2026"},
      {jsp::VRSGExport, "JA", "JA"},             {jsp::Bemerkung, "Einzelrechnung aus Datenblatt", "Einzelrechnung aus Datenblatt"},
  };
  for (const auto& s : spalten) {
    EXPECT_EQ(z1[s.spalte], QString::fromUtf8(s.zeile1)) << "row 1, column " << s.spalte;
    EXPECT_EQ(z2[s.spalte], QString::fromUtf8(s.zeile2)) << "row 2, column " << s.spalte;
  }

  // a second click the same day: a new file beside the first, two rows more
  ASSERT_TRUE(journal::EinzelrechnungErstellen(e.v.daten, Trockenplatz(), jetzt).ok());
  // By name "-2.txt" comes first, because "-" sorts before ".".
  EXPECT_EQ(e.dateien(), (QStringList{u"112-17.12.2026-2.txt"_s, u"112-17.12.2026.txt"_s}));
  EXPECT_EQ(vrsg.OpenRecordset(u"Journal"_s).RecordCount(), 4);
}

TEST(Einzelrechnung, OhneZahlWirdNichtsGeschrieben) {
  const struct {
    const char* box;
    const char* wert;
    const char* genannt;
  } faelle[] = {
      {"Combo9", "breit", "Platzbreite"},
      {"Text90", "", "Betriebskosten"},
      {"Text17", "viel", "Gebührenabzug"},
      {"Text64", "x", "Trockenplatz"},
  };
  // Only one box of an otherwise valid sheet is spoilt in each round, so the message must name
  // that box. An empty box counts as no number too, as Text90 shows.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.box);
    Einstellungen e;
    journal::Datenblattwerte w = Trockenplatz();
    w[QString::fromUtf8(fall.box)] = QString::fromUtf8(fall.wert);
    const auto r = journal::EinzelrechnungErstellen(e.v.daten, w, QDateTime::currentDateTime());
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.fehler.contains(QString::fromUtf8(fall.genannt))) << r.fehler.toStdString();
    EXPECT_TRUE(e.dateien().isEmpty());
    EXPECT_EQ(journal::VrsgOeffnen(e.v.daten).OpenRecordset(u"Journal"_s).RecordCount(), 0);
    // The export date must stay empty as well, otherwise a refused invoice would pass for an
    // export.
    EXPECT_TRUE(journal::ExportdatumLesen(e.v.daten, journal::kExportdatumJournal).isEmpty());
  }
  // a missing folder: the message names it, nothing posted
  Einstellungen e;
  // Replaces the folder the constructor entered. Writing the setting succeeds although the folder
  // does not exist; it is the invoice that refuses it.
  ASSERT_TRUE(journal::ExportVerweiseSchreiben(e.v.daten, {u".txt"_s, e.v.daten + u"/fehlt"_s}, nullptr));
  const auto r = journal::EinzelrechnungErstellen(e.v.daten, Trockenplatz(), QDateTime::currentDateTime());
  EXPECT_TRUE(r.fehler.contains(u"fehlt"_s)) << r.fehler.toStdString();
  EXPECT_EQ(journal::VrsgOeffnen(e.v.daten).OpenRecordset(u"Journal"_s).RecordCount(), 0);
}

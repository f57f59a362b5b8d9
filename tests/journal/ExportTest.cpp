// The accounting export file byte for byte, and the journal export: what it writes, marks and
// refuses, also with two processes exporting at the same time.
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Exportdatei.h"
#include "journal/model/Exportuebergabe.h"
#include "journal/model/Journalexport.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/TestVerzeichnisse.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace jsp = journal::jsp;

namespace {

const QDateTime kJetzt(QDate(2024, 3, 15), QTime(14, 5));

QByteArray Crlf(const QStringList& zeilen) { return vb::Windows1252(zeilen.join(u"\r\n"_s) + u"\r\n"_s); }

journal::Journalbuchung Offen(const QString& name, int k, const QString& konto, const QString& menge,
                              const QString& preis, const QString& nation = {}) {
  journal::Journalbuchung b;
  b.name = name;
  b.adresse = u"Seeweg 1"_s;
  b.plz = u"8000"_s;
  b.ort = u"Valmsee"_s;
  b.nation = nation;
  b.datum = QDate(2024, 3, 1);
  b.position(k) = {konto, db::Value(menge), db::Value(preis), db::Value(preis)};
  return b;
}

struct Fixture {
  testing_support::TestVerzeichnisse v;
  QString ordner;
  Fixture() {
    ordner = v.wurzel() + u"/export"_s;
    QDir().mkpath(ordner);
    EXPECT_TRUE(journal::ExportVerweiseSchreiben(v.daten, {u".txt"_s, ordner}, nullptr));
  }
  QList<qint64> buchen(const QList<journal::Journalbuchung>& b) {
    auto r = journal::Buchen(v.daten, b);
    EXPECT_TRUE(r.ok()) << r.fehler.toStdString();
    return r.nummern;
  }
  // The open entries as the window's list shows them, in the order of `nr` (all open ones in
  // the table's order when empty).
  core::Listenstand liste(const QList<qint64>& nr = {}) {
    const core::Listenstand alle = journal::OffeneBuchungenLesen(journal::VrsgOeffnen(v.daten));
    if (nr.isEmpty()) return alle;
    QList<db::Value> schluessel;
    for (qint64 n : nr) schluessel << db::Value(n);
    return alle.Teil(schluessel);
  }
  QStringList spalte(int c) {
    db::Database vrsg = journal::VrsgOeffnen(v.daten);
    QStringList s;
    for (db::Recordset rs = vrsg.OpenRecordset(u"Journal"_s); !rs.Eof(); rs.MoveNext()) s << rs(c).toString();
    return s;
  }
  // every file of the folder, drafts (hidden) included
  QStringList dateien() { return QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  QStringList vormerkungen() {
    QStringList l;
    journal::VrsgOeffnen(v.daten).Lesen(u"SELECT Datei, Entwurf FROM Exportvormerkung"_s, {},
                                        [&l](const std::vector<db::Value>& z) {
                                          l << z[0].toString() + u" | "_s + z[1].toString();
                                        });
    return l;
  }
};

}  // namespace

TEST(Exportdatei, DasBeispielEinerBuchungMitKranposition) {
  journal::ExportDokument d{u"Buchung 1"_s, u"Muster Hans"_s, u""_s, u"Seeweg 1"_s, u"8000"_s, u"Valmsee"_s, {}, {}};
  d.positionen << journal::ExportPosition{journal::Kontobezeichnung(8), journal::ExportZahl(u"125,5"_s), u"1"_s, u"stk"_s,
                                          u"100.000"_s, u"8.50"_s};
  QString fehler;
  const auto bytes = journal::ExportdateiBytes({d}, kJetzt, &fehler);
  ASSERT_TRUE(bytes) << fehler.toStdString();
  EXPECT_EQ(*bytes, Crlf({u"000001;00001;FK;IET;901;;;2024;;;;"_s,
                          u"000001;00002;PE;I;;Muster Hans;;;;;;;Seeweg 1;;;;8000;Valmsee; ;"_s,
                          u"000001;00003;FP;901;Gebühren Krananlage;;;;;;;;;;;Z;125.5000;;;1;stk;100.000;;;;;;;;"_s,
                          u"000001;00004;BU; 3;P;100;8.50;;U80;E;;;H;"_s,
                          u"000000;00000;KO;4;73;IETCont73;15.03.2024;14:05;SSTF;1;"_s}));
}

TEST(Exportdatei, NummernZahlenUndZeichen) {
  // numbers for the file
  const struct {
    QString ein, aus;
  } zahlen[] = {{u"33,7"_s, u"33.7000"_s}, {u"104.5"_s, u"104.5000"_s}, {u"-3"_s, u"-3.0000"_s},
                {u""_s, u""_s},            {u"1,5 EUR"_s, u"1.5 EUR"_s}};
  for (const auto& z : zahlen) EXPECT_EQ(journal::ExportZahl(z.ein), z.aus) << z.ein.toStdString();
  EXPECT_EQ(journal::Dokumentnummer(7), u"000007"_s);
  EXPECT_EQ(journal::Dokumentnummer(1234567), u"1234567"_s);

  // no documents: the closing record alone
  QString fehler;
  EXPECT_EQ(*journal::ExportdateiBytes({}, kJetzt, &fehler), Crlf({u"000000;00000;KO;0;73;IETCont73;15.03.2024;14:05;SSTF;1;"_s}));

  // "ü" is one byte 0xFC; a text line and two pairs number on
  journal::ExportDokument d{u"Platz 112"_s, u"Müller"_s, u"CH"_s, {}, {}, {}, u"Kursschifffahrtshafen PLATZ 112"_s, {}};
  d.positionen << journal::ExportPosition{u"Liegeplatzmiete"_s, u"40.4400"_s, u"30.0000"_s, u"m2"_s, u"100.0000"_s, u"1"_s}
               << journal::ExportPosition{u"Betriebskosten"_s, u"10.0000"_s, u"1.000"_s, u"-"_s, u"100.000"_s, u"10"_s};
  const QList<QByteArray> zeilen = journal::ExportdateiBytes({d}, kJetzt, &fehler)->split('\n');
  EXPECT_TRUE(zeilen[1].contains("M\xFCller;CH;"));
  EXPECT_TRUE(zeilen[1].endsWith(";CH ;\r"));
  EXPECT_EQ(zeilen[2], "000001;00003;TX;TA;Z;;;Kursschifffahrtshafen PLATZ 112;\r");
  EXPECT_EQ(zeilen[3], "000001;00004;FP;901;Liegeplatzmiete;;;;;;;;;;;Z;40.4400;;;30.0000;m2;100.0000;;;;;;;;\r");
  EXPECT_EQ(zeilen[6], "000001;00007;BU; 6;P;100;10;;U80;E;;;H;\r");
  EXPECT_TRUE(zeilen[7].startsWith("000000;00000;KO;7;"));

  // every character of the code page passes, from the control characters to "ÿ" and the euro sign
  const journal::ExportDokument grenzen{u"Buchung 18"_s, u"\t~\u00A0ÿ€Ÿ"_s, {}, {}, {}, {}, {}, {}};
  EXPECT_TRUE(journal::ExportdateiBytes({grenzen}, kJetzt, &fehler)) << fehler.toStdString();

  // a field the format cannot carry: refused with the entry, the field and the character
  const struct {
    QString name, zeichen;
  } falsch[] = {{u"Meier; Hans"_s, u"„;“"_s},          {u"Meier\nHans"_s, u"Zeilenumbruch"_s},
                {u"Łukasz"_s, u"„Ł“ (U+0141)"_s},         {u"Ā"_s, u"(U+0100)"_s},
                {QString(QChar(0x85)), u"(U+0085)"_s},    {QString(QChar(0x9F)), u"(U+009F)"_s}};
  for (const auto& f : falsch) {
    journal::ExportDokument x{u"Buchung 17"_s, f.name, {}, {}, {}, {}, {}, {}};
    EXPECT_FALSE(journal::ExportdateiBytes({d, x}, kJetzt, &fehler));
    EXPECT_TRUE(fehler.contains(u"Buchung 17"_s) && fehler.contains(u"„Name“"_s) && fehler.contains(f.zeichen))
        << fehler.toStdString();
  }
}

TEST(Exportdatei, PfadErsetztNieUndPrueftDenOrdner) {
  testing_support::TestVerzeichnisse v;
  QString fehler;
  const QDate tag(2024, 3, 15);
  const QString eins = *journal::ExportdateiPfad(v.wurzel(), u"JOU-"_s, tag, u".txt"_s, &fehler);
  EXPECT_EQ(eins, v.wurzel() + u"/JOU-15.03.2024.txt"_s);
  ASSERT_TRUE(vb::DateiSchreiben(eins, "x"));
  EXPECT_EQ(*journal::ExportdateiPfad(v.wurzel(), u"JOU-"_s, tag, u".txt"_s, &fehler), v.wurzel() + u"/JOU-15.03.2024-2.txt"_s);
  EXPECT_EQ(*journal::ExportdateiPfad(v.wurzel(), u"JG-"_s, tag, QString(), &fehler), v.wurzel() + u"/JG-15.03.2024"_s);
  for (const QString& ordner : {u"(kein)"_s, v.wurzel() + u"/fehlt"_s, u"C:\\Export"_s, QString()}) {
    EXPECT_FALSE(journal::ExportdateiPfad(ordner, u"JOU-"_s, tag, u".txt"_s, &fehler)) << ordner.toStdString();
    EXPECT_TRUE(fehler.contains(ordner)) << fehler.toStdString();
  }
}

TEST(JournalExport, DreiZeilenDieZweiteSchonUebertragen) {
  Fixture f;
  auto zweite = Offen(u"Zwei"_s, 4, u"4400"_s, u"1"_s, u"50"_s);
  zweite.exportiert = true;
  const auto nr = f.buchen({Offen(u"Eins"_s, 8, u"8.50"_s, u"1"_s, u"33,7"_s, u"CH"_s), zweite,
                            Offen(u"Drei"_s, 5, u"5500"_s, u"2"_s, u"12,5"_s)});
  // the window's order: the third row was sorted to the top
  const core::Listenstand liste = f.liste({nr[2], nr[0]});
  const auto e = journal::JournalExportieren(f.v.daten, liste, kJetzt);
  ASSERT_TRUE(e.ok()) << e.fehler.toStdString() << e.geaendert.toStdString();
  EXPECT_EQ(e.exportiert, (QList<qint64>{nr[2], nr[0]}));
  QByteArray bytes;
  ASSERT_TRUE(vb::DateiLesen(e.datei, &bytes));
  EXPECT_EQ(e.datei, f.ordner + u"/JOU-15.03.2024.txt"_s);
  const QList<QByteArray> z = bytes.split('\n');
  EXPECT_EQ(z[1], "000001;00002;PE;I;;Drei;;;;;;;Seeweg 1;;;;8000;Valmsee; ;\r");
  EXPECT_EQ(z[2], "000001;00003;FP;901;Geb\xFChren G\xE4steliegepl\xE4tze;;;;;;;;;;;Z;12.5000;;;2;stk;100.000;;;;;;;;\r");
  EXPECT_EQ(z[6], "000002;00003;FP;901;Geb\xFChren Krananlage;;;;;;;;;;;Z;33.7000;;;1;stk;100.000;;;;;;;;\r");
  EXPECT_TRUE(z[8].startsWith("000000;00000;KO;8;73;IETCont73;15.03.2024;14:05;"));
  EXPECT_EQ(f.spalte(jsp::VRSGExport), (QStringList{u"JA"_s, u"JA"_s, u"JA"_s}));
  EXPECT_EQ(f.spalte(jsp::UebergabeDatum), (QStringList{u"15.03.2024"_s, u"01.03.2024"_s, u"15.03.2024"_s}));
  EXPECT_EQ(journal::ExportdatumLesen(f.v.daten, journal::kExportdatumJournal), u"15.03.2024"_s);

  // a second click on the same, now stale list: nothing written, and the message says why
  const auto zweiter = journal::JournalExportieren(f.v.daten, liste, kJetzt);
  EXPECT_TRUE(zweiter.fehler.isEmpty());
  EXPECT_TRUE(zweiter.geaendert.contains(u"Nicht mehr offen (übertragen oder gelöscht): Buchung %1, Buchung %2."_s
                                             .arg(nr[2])
                                             .arg(nr[0])))
      << zweiter.geaendert.toStdString();
  EXPECT_EQ(f.dateien().size(), 1);
  // a list showing nothing open, with nothing open: nothing to do
  const auto leer = journal::JournalExportieren(f.v.daten, f.liste(), kJetzt);
  EXPECT_TRUE(leer.ok());
  EXPECT_TRUE(leer.nichtsOffen);
}

TEST(JournalExport, MehrerePositionenUndKeinePosition) {
  Fixture f;
  auto zwei = Offen(u"Zwei"_s, 3, u"3300"_s, u"1"_s, u"5"_s);
  zwei.position(10) = {u"1010"_s, db::Value(u"1"_s), db::Value(u"7"_s), db::Value(u"7"_s)};
  auto keine = Offen(u"Keine"_s, 4, QString(), u"1"_s, u"9"_s);  // no account number: no filled position
  const auto nr = f.buchen({zwei, keine});
  const auto e = journal::JournalExportieren(f.v.daten, f.liste(nr), kJetzt);
  ASSERT_TRUE(e.ok());
  EXPECT_EQ(e.ohnePosition, QStringList{u"Buchung %1"_s.arg(nr[1])});
  QByteArray bytes;
  ASSERT_TRUE(vb::DateiLesen(e.datei, &bytes));
  const QList<QByteArray> z = bytes.split('\n');
  EXPECT_TRUE(z[2].startsWith("000001;00003;FP;901;Bearbeitungsgeb\xFChren;"));
  EXPECT_EQ(z[3], "000001;00004;BU; 3;P;100;3300;;U80;E;;;H;\r");
  EXPECT_TRUE(z[4].startsWith("000001;00005;FP;901;Betriebskosten Beitr\xE4ge;"));
  EXPECT_EQ(z[5], "000001;00006;BU; 5;P;100;1010;;U80;E;;;H;\r");
  EXPECT_TRUE(z[6].startsWith("000000;00000;KO;6;"));
  EXPECT_EQ(f.spalte(jsp::VRSGExport), (QStringList{u"JA"_s, QString()}));
}

TEST(JournalExport, FehlerSchreibenUndMarkierenNichts) {
  Fixture f;
  const auto nr = f.buchen({Offen(u"Meier; Hans"_s, 4, u"4400"_s, u"1"_s, u"50"_s)});
  auto e = journal::JournalExportieren(f.v.daten, f.liste(), kJetzt);
  EXPECT_TRUE(e.fehler.contains(u"Buchung %1"_s.arg(nr[0]))) << e.fehler.toStdString();

  journal::VrsgOeffnen(f.v.daten).Execute(u"UPDATE Journal SET Name = 'Meier Hans'"_s);
  f.buchen({Offen(u"Hans"_s, 4, u"4400"_s, u"1"_s, u"50"_s)});
  for (const QString& ordner : {u"(kein)"_s, f.v.wurzel() + u"/fehlt"_s}) {
    ASSERT_TRUE(journal::ExportVerweiseSchreiben(f.v.daten, {u".txt"_s, ordner}, nullptr));
    e = journal::JournalExportieren(f.v.daten, f.liste(), kJetzt);
    EXPECT_TRUE(e.fehler.contains(ordner)) << e.fehler.toStdString();
  }
  // exvrsg.ini of binary bytes: named as damaged, never taken for a folder
  ASSERT_TRUE(vb::DateiSchreiben(vb::DateiFinden(f.v.daten, u"exvrsg.ini"_s), QByteArray("\xCD\xCB\x00\xAF\x01", 5)));
  e = journal::JournalExportieren(f.v.daten, f.liste(), kJetzt);
  EXPECT_TRUE(e.fehler.startsWith(u"Die Einstellungsdatei %1 ist beschädigt"_s.arg(vb::DateiFinden(f.v.daten, u"exvrsg.ini"_s))))
      << e.fehler.toStdString();
  QFile::remove(vb::DateiFinden(f.v.daten, u"exvrsg.ini"_s));
  e = journal::JournalExportieren(f.v.daten, f.liste(), kJetzt);
  EXPECT_EQ(e.fehler, u"Die Einstellungsdatei %1 fehlt. Bitte unter Verwaltung › VRSG-Exportverweise speichern."_s.arg(
                          vb::Pfad(f.v.daten, u"exvrsg.ini"_s)));
  EXPECT_EQ(f.spalte(jsp::VRSGExport), (QStringList{QString(), QString()}));
  EXPECT_TRUE(f.dateien().isEmpty());
  EXPECT_TRUE(journal::ExportdatumLesen(f.v.daten, journal::kExportdatumJournal).isEmpty());
}

// Run as a second process by the test below: exports every entry of the data directory named
// in the environment.
TEST(JournalExport, Kindprozess) {
  const QString daten = qEnvironmentVariable("VELMARO_JOURNAL_EXPORT");
  if (daten.isEmpty()) GTEST_SKIP();
  // the open entries as its list shows them when it starts; the other process may have taken
  // them by the time it exports, and then it exports nothing and says so
  const auto e = journal::JournalExportieren(daten, journal::OffeneBuchungenLesen(journal::VrsgOeffnen(daten)), kJetzt);
  ASSERT_TRUE(e.fehler.isEmpty()) << e.fehler.toStdString();
  if (!e.geaendert.isEmpty()) {
    EXPECT_TRUE(e.exportiert.isEmpty());
  }
}

TEST(JournalExport, ZweiProzesseGleichzeitigExportierenJedeBuchungEinmal) {
  Fixture f;
  QList<journal::Journalbuchung> b;
  for (int i = 0; i < 400; ++i) b << Offen(u"Name %1"_s.arg(i), 4, u"4400"_s, u"1"_s, u"50"_s);
  f.buchen(b);
  QList<QProcess*> kinder;
  for (int i = 0; i < 2; ++i) {
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"VELMARO_JOURNAL_EXPORT"_s, f.v.daten);
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=JournalExport.Kindprozess"_s});
    kinder << p;
  }
  for (QProcess* p : kinder) {
    EXPECT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    delete p;
  }
  int dokumente = 0;
  QSet<QByteArray> namen;
  for (const QString& d : f.dateien()) {
    QByteArray bytes;
    ASSERT_TRUE(vb::DateiLesen(f.ordner + u'/' + d, &bytes));
    for (const QByteArray& z : bytes.split('\n'))
      if (z.contains(";00002;PE;")) {
        ++dokumente;
        namen.insert(z);
      }
  }
  EXPECT_EQ(dokumente, 400);
  EXPECT_EQ(namen.size(), 400);
  EXPECT_EQ(f.spalte(jsp::VRSGExport).count(u"JA"_s), 400);
}

// What a crash can leave of an export, finished as at the program's start: a draft whose
// transaction never committed goes (also the partial file of a draft being written); a
// recorded draft gets its name; a record whose file has its name already, or was taken away
// by the accounting system, goes; a recorded draft whose name another file holds stays with
// its record and a message. Other files of the folder, hidden or not, stay as they are.
TEST(Exportuebergabe, WasEinAbbruchHinterliessWirdBeimStartAbgeschlossen) {
  const struct {
    const char* fall;
    bool vorgemerkt, entwurf, datei;  // before: the record, the draft, a file under the name
    const char* danach;               // the file under its name afterwards: its content, "" none
    bool entwurfDanach, vorgemerktDanach, meldung;
  } faelle[] = {
      {"Entwurf ohne Vormerkung", false, true, false, "", false, false, false},
      {"Vormerkung mit Entwurf", true, true, false, "neu", false, false, false},
      {"Vormerkung, schon umbenannt", true, false, true, "alt", false, false, false},
      {"Vormerkung, Datei schon abgeholt", true, false, false, "", false, false, false},
      {"Vormerkung mit Entwurf, Name belegt", true, true, true, "alt", true, true, true},
  };
  for (const auto& f : faelle) {
    Fixture x;
    const QString datei = x.ordner + u"/JOU-15.03.2024.txt"_s;
    const QString entwurf = journal::Entwurfspfad(datei);
    EXPECT_EQ(entwurf, x.ordner + u"/.velmaro-export-JOU-15.03.2024.txt.entwurf"_s);
    ASSERT_TRUE(vb::DateiSchreiben(x.ordner + u"/JOU-01.03.2024.txt"_s, "frueher"));
    ASSERT_TRUE(vb::DateiSchreiben(x.ordner + u"/.andere"_s, "fremd"));
    // the partial file of a draft being written when the program died
    ASSERT_TRUE(vb::DateiSchreiben(entwurf + u".AbCdEf"_s, "halb"));
    if (f.entwurf) {
      ASSERT_TRUE(vb::DateiSchreiben(entwurf, "neu"));
    }
    if (f.datei) {
      ASSERT_TRUE(vb::DateiSchreiben(datei, "alt"));
    }
    db::Database vrsg = journal::VrsgOeffnen(x.v.daten);  // an export ran: vrsg.mdb is there
    if (f.vorgemerkt)
      vrsg.Execute(u"INSERT INTO Exportvormerkung (Datei, Entwurf) VALUES (?, ?)"_s, {db::Value(datei), db::Value(entwurf)});
    const QString meldung = journal::ExportdateienAbschliessen(x.v.daten);
    EXPECT_EQ(!meldung.isEmpty(), f.meldung) << f.fall << ": " << meldung.toStdString();
    if (f.meldung) {
      EXPECT_TRUE(meldung.contains(datei) && meldung.contains(entwurf)) << meldung.toStdString();
    }
    QByteArray inhalt;
    EXPECT_EQ(vb::DateiLesen(datei, &inhalt) ? QString::fromLatin1(inhalt) : QString(), QString::fromLatin1(f.danach))
        << f.fall;
    EXPECT_EQ(QFileInfo::exists(entwurf), f.entwurfDanach) << f.fall;
    EXPECT_EQ(x.vormerkungen().size(), f.vorgemerktDanach ? 1 : 0) << f.fall;
    EXPECT_FALSE(QFileInfo::exists(entwurf + u".AbCdEf"_s)) << f.fall;
    EXPECT_TRUE(QFileInfo::exists(x.ordner + u"/JOU-01.03.2024.txt"_s) && QFileInfo::exists(x.ordner + u"/.andere"_s))
        << f.fall;
  }
}

TEST(Exportuebergabe, EinUnfertigerFruehererExportHaeltDenNaechstenAuf) {
  Fixture f;
  const QString alt = f.ordner + u"/JOU-01.03.2024.txt"_s;
  ASSERT_TRUE(vb::DateiSchreiben(journal::Entwurfspfad(alt), "frueher"));
  ASSERT_TRUE(vb::DateiSchreiben(alt, "fremd"));
  journal::VrsgOeffnen(f.v.daten).Execute(u"INSERT INTO Exportvormerkung (Datei, Entwurf) VALUES (?, ?)"_s,
                                          {db::Value(alt), db::Value(journal::Entwurfspfad(alt))});
  const auto nr = f.buchen({Offen(u"Hans"_s, 4, u"4400"_s, u"1"_s, u"50"_s)});
  auto e = journal::JournalExportieren(f.v.daten, f.liste(nr), kJetzt);
  EXPECT_TRUE(e.fehler.contains(alt)) << e.fehler.toStdString();
  EXPECT_EQ(f.spalte(jsp::VRSGExport), QStringList{QString()});
  EXPECT_EQ(f.dateien(), (QStringList{u".velmaro-export-JOU-01.03.2024.txt.entwurf"_s, u"JOU-01.03.2024.txt"_s}));

  // the name freed: the earlier file is laid down first, then the entry goes out
  QFile::remove(alt);
  e = journal::JournalExportieren(f.v.daten, f.liste(nr), kJetzt);
  ASSERT_TRUE(e.ok()) << e.fehler.toStdString();
  EXPECT_EQ(f.dateien(), (QStringList{u"JOU-01.03.2024.txt"_s, u"JOU-15.03.2024.txt"_s}));
  QByteArray b;
  EXPECT_TRUE(vb::DateiLesen(alt, &b) && b == "frueher");
  EXPECT_EQ(f.spalte(jsp::VRSGExport), QStringList{u"JA"_s});
  EXPECT_TRUE(f.vormerkungen().isEmpty());
}

TEST(Exportuebergabe, EinGescheiterterCommitHinterlaesstNichts) {
  Fixture f;
  const auto nr = f.buchen({Offen(u"Hans"_s, 4, u"4400"_s, u"1"_s, u"50"_s)});
  {
    // another workstation reads vrsg.mdb all along: the export may write but never commit
    db::Database vrsg = journal::VrsgOeffnen(f.v.daten);
    vrsg.setWartezeit(100);
    testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(f.v.daten));
    anderer.LesendHalten();
    const auto e = journal::JournalExportieren(f.v.daten, f.liste(nr), kJetzt);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(f.dateien().isEmpty()) << f.dateien().join(u", "_s).toStdString();
  }
  EXPECT_EQ(f.spalte(jsp::VRSGExport), QStringList{QString()});
  EXPECT_TRUE(f.vormerkungen().isEmpty());
  EXPECT_TRUE(journal::ExportdatumLesen(f.v.daten, journal::kExportdatumJournal).isEmpty());
}

// The usual start, with nothing to finish: no vrsg.mdb is made, and one another workstation
// holds for writing is not waited for.
TEST(Exportuebergabe, DerStartOhneUnfertigesLegtNichtsAnUndWartetNicht) {
  Fixture f;
  EXPECT_EQ(journal::ExportdateienAbschliessen(f.v.daten), QString());
  EXPECT_FALSE(QFileInfo::exists(journal::VrsgPfad(f.v.daten)));
  f.buchen({Offen(u"Hans"_s, 4, u"4400"_s, u"1"_s, u"50"_s)});
  testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(f.v.daten));
  anderer.Sperren();
  EXPECT_EQ(journal::ExportdateienAbschliessen(f.v.daten), QString());
}

// The registration with its fee posting and the transfer of the processing fee to the journal.
#include "Fixtur.h"

#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Maus.h"
#include "support/Responder.h"
#include "waitinglist/Warteliste2.h"
#include "waitinglist/model/Anmeldung.h"
#include "waitinglist/model/Uebertragung.h"
#include "waitinglist/warteliste.h"

#include <QCheckBox>
#include <functional>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace wl_test {
namespace {

using namespace waitinglist;
using namespace Qt::StringLiterals;

// The journal rows as "Name|Adresse|PLZ|Ort|Nation|Konto|Menge|Einheit|Betrag|Datum".
QStringList Journal(const QString& dir) {
  // VrsgOeffnen makes vrsg.mdb when it is not there yet, so a test that expects the file to be
  // absent has to look for it before it calls this helper.
  const db::Database v = journal::VrsgOeffnen(dir);
  QStringList zeilen;
  for (db::Recordset rs = v.OpenRecordset(u"SELECT * FROM Journal ORDER BY NR"_s, db::Art::Snapshot); !rs.Eof();
       rs.MoveNext()) {
    QStringList z;
    // Null is written as ∅ so that a field left Null stays apart from one holding an empty text;
    // toString alone would give an empty text for both.
    for (int o : {3, 4, 5, 6, 7, 30, 31, 32, 33, 58}) z << (rs(o).isNull() ? u"∅"_s : rs(o).toString());
    zeilen << z.join(u'|');
  }
  return zeilen;
}

// Fills exactly the ordinals that PflichtfelderPruefen asks for, 3 to 7. Eingang (2) and Land (8)
// stay empty, so a test that needs them sets them itself.
Angaben Pflicht() {
  Angaben a;
  a[3] = u"Hans"_s;
  a[4] = u"Neu"_s;
  a[5] = u"Weg 2"_s;
  a[6] = u"8590"_s;
  a[7] = u"Romanshorn"_s;
  return a;
}

class JournalTest : public WartelisteTest {
 protected:
  QString heute() const { return QDate::currentDate().toString(u"dd.MM.yyyy"_s); }
  qint64 Zeilen(const db::Database& db, const QString& tabelle) {
    return Anzahl(db, u"SELECT COUNT(*) FROM \"%1\""_s.arg(tabelle));
  }
};

// Cases that clear two fields prove the order of the checks: with 3 and 4 empty the message is
// about the Vorname, with 5 and 7 empty about the Adresse, so the user is told of one field at a
// time.
TEST_F(JournalTest, RegistrationChecksRequiredFieldsInOrder) {
  const struct {
    std::vector<int> leer;
    const char* meldung;
  } faelle[] = {{{3, 4}, "kein Vorname angegeben!"}, {{4}, "kein Name angegeben!"}, {{5, 7}, "keine Adresse angegeben!"},
                {{6}, "keine PLZ angegeben!"},      {{7}, "kein Ort angegeben!"},  {{}, ""}};
  for (const auto& f : faelle) {
    Angaben a = Pflicht();
    a[4] = u" "_s;  // blanks count as filled
    // Runs after the blank was put into ordinal 4, so a case that lists 4 really empties it. The
    // last case clears nothing and expects no message, which shows that the blank passed.
    for (int o : f.leer) a[o].clear();
    EXPECT_EQ(PflichtfelderPruefen(a), QString::fromUtf8(f.meldung));
  }
}

// One call of Anmelden stores the applicant in the list's table and posts the registration fee,
// the second entry of GebQ2.ini, to the account in the fourth entry of kont.ini (25,50 and 4711 by
// default). Both effects are checked after the same call.
TEST_F(JournalTest, RegistrationStoresTheRowAndItsFeeTogether) {
  Einstellungen();
  const QDate tag(2024, 3, 4);
  Angaben a = Pflicht();
  a[2] = u"04.03.2024"_s;
  const Anmeldeergebnis e = Anmelden(wl(), p().sDatenverzeichnis, liste(3), a, tag);
  ASSERT_EQ(e.fehler, QString());
  const QString t = u"WL-Einkauf"_s;
  EXPECT_EQ(Wert(wl(), t, e.id, u"Name"_s).toString(), u"Neu"_s);
  EXPECT_TRUE(Wert(wl(), t, e.id, u"Land"_s).isNull());
  EXPECT_TRUE(Wert(wl(), t, e.id, u"Bemerkung"_s).isNull());
  // An unticked Achtung is stored as a real false and not as Null, unlike the empty Land and
  // Bemerkung above.
  EXPECT_FALSE(Wert(wl(), t, e.id, u"Achtung"_s).isNull());
  EXPECT_FALSE(Wert(wl(), t, e.id, u"Achtung"_s).toBool());
  // "25,50" is posted as a number: stored as its German text
  EXPECT_EQ(Journal(p().sDatenverzeichnis),
            QStringList{u"Neu Hans|Weg 2|8590|Romanshorn|∅|4711|1|25,5|25,5|04.03.2024"_s});
  // With ordinal 8 filled, the Nation column, ∅ in the first posting, receives it. at(1) is the
  // second row, so the journal has grown by this registration.
  a[8] = u"CH"_s;
  ASSERT_EQ(Anmelden(wl(), p().sDatenverzeichnis, liste(4), a, tag).fehler, QString());
  EXPECT_TRUE(Journal(p().sDatenverzeichnis).at(1).startsWith(u"Neu Hans|Weg 2|8590|Romanshorn|CH|4711"_s));
}

// A registration needs both settings files before it may store anything: an applicant without the
// fee posting, or the reverse, would be half a registration. An entry cut off and one that is no
// number are reported alike, by file and entry number.
TEST_F(JournalTest, BadSettingsStoreNothingAndNameFileAndItem) {
  const QByteArray kont = "\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4711\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n\"8\"\r\n\"9\"\r\n\"10\"\r\n";
  const struct {
    const char* name;
    std::optional<QByteArray> gebq2, kont;
    const char* erwartet;
  } faelle[] = {
      // a fresh install: the message names the dialog that writes the file
      {"GebQ2 fehlt", std::nullopt, kont,
       "GebQ2.ini fehlt. Bitte unter Verwaltung › Vorgaben Gebühren Valmsee speichern. Es wurde nichts gespeichert."},
      {"GebQ2 kurz", QByteArray("\"12\"\r\n"), kont, "GebQ2.ini, Eintrag 2"},
      {"keine Zahl", QByteArray("\"12\"\r\n\"zwölf\"\r\n"), kont, "GebQ2.ini, Eintrag 2"},
      {"kont fehlt", QByteArray("\"12\"\r\n\"20\"\r\n"), std::nullopt,
       "kont.ini fehlt. Bitte unter Verwaltung › Vorgaben Kontonummern speichern. Es wurde nichts gespeichert."},
      {"kont kurz", QByteArray("\"12\"\r\n\"20\"\r\n"), QByteArray("\"1\"\r\n\"2\"\r\n"), "kont.ini, Eintrag 4"},
  };
  for (const auto& f : faelle) {
    // Both files go first, so that a case with nullopt does not find what the case before it
    // wrote.
    for (const char* d : {"GebQ2.ini", "kont.ini"}) QFile::remove(vb::Pfad(p().sDatenverzeichnis, QString::fromLatin1(d)));
    if (f.gebq2) Datei(u"GebQ2.ini"_s, *f.gebq2);
    if (f.kont) Datei(u"kont.ini"_s, *f.kont);
    const qint64 vorher = Zeilen(wl(), u"WL-Einheimische"_s);
    const Anmeldeergebnis e = Anmelden(wl(), p().sDatenverzeichnis, liste(1), Pflicht(), QDate(2024, 1, 1));
    EXPECT_TRUE(e.fehler.contains(QString::fromUtf8(f.erwartet))) << f.name << ": " << e.fehler.toStdString();
    EXPECT_EQ(Zeilen(wl(), u"WL-Einheimische"_s), vorher) << f.name;
  }
  EXPECT_TRUE(Journal(p().sDatenverzeichnis).isEmpty());
}

// The dialog is driven through three clicks on ok[0]: an empty Vorname, a fee that is no number,
// then valid settings. The callback given to the constructor counts refreshes and may run only
// after something was stored.
TEST_F(JournalTest, DryBerthDialogWritesOnlyItsDatabaseAndKeepsEntriesOnRefusal) {
  // The bad fee is in place from the start, yet the first click complains about the Vorname alone,
  // so the required fields are checked before the settings.
  Einstellungen(QByteArray("\"12\"\r\n\"abc\"\r\n"));
  int aufgefrischt = 0;
  Warteliste2T dlg(1, [&] { ++aufgefrischt; });
  EXPECT_EQ(dlg.windowTitle(), u"Neuanmeldung für WartelisteT"_s);
  EXPECT_EQ(dlg.Text14->text(), heute());
  // The dialog is not shown in this test, so isVisible would be false for both buttons;
  // isVisibleTo tells whether a button would appear with the dialog.
  EXPECT_TRUE(dlg.ok[0]->isVisibleTo(&dlg));
  EXPECT_FALSE(dlg.ok[1]->isVisibleTo(&dlg));
  EXPECT_EQ(dlg.Combo1->count(), 7);
  {
    testing_support::ScriptedResponder r;
    dlg.ok[0]->click();
    EXPECT_EQ(r.texts(), QStringList{u"kein Vorname angegeben!"_s});
  }
  dlg.Text1->setText(u"Tina"_s);
  dlg.Text2->setText(u"Trocken2"_s);
  dlg.Text3->setText(u"Ufer 1"_s);
  dlg.Text4->setText(u"8580"_s);
  dlg.Text5->setText(u"Amriswil"_s);
  dlg.Combo1->setEditText(u"SY"_s);
  dlg.Check1->setChecked(true);
  {
    testing_support::ScriptedResponder r;
    dlg.ok[0]->click();  // the fee is no number: nothing stored, the entries stay
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts().at(0).contains(u"GebQ2.ini, Eintrag 2"_s));
  }
  EXPECT_EQ(dlg.Text2->text(), u"Trocken2"_s);
  EXPECT_EQ(aufgefrischt, 0);
  // The good settings are written while the dialog stays open, and the next click succeeds with
  // the entries typed before: the files are read at the click, not when the dialog was made.
  Einstellungen();
  // Both databases have a table WL-Einheimische, so an unchanged count here and the new row in
  // dbWartelisteT together show which one was written.
  const qint64 wasser = Zeilen(wl(), u"WL-Einheimische"_s);
  dlg.ok[0]->click();
  EXPECT_EQ(aufgefrischt, 1);
  EXPECT_EQ(Zeilen(wl(), u"WL-Einheimische"_s), wasser);
  EXPECT_EQ(Anzahl(p().dbWartelisteT, u"SELECT COUNT(*) FROM \"WL-Einheimische\" WHERE Name = 'Trocken2' "
                                      u"AND Bootstyp = 'SY' AND Achtung <> 0"_s),
            1);
  EXPECT_EQ(Journal(p().sDatenverzeichnis).size(), 1);
}

// Each case gives the two files, a part of the expected error (empty for none) and the expected
// cut-off date. Dates may lack leading zeros, and the fee may use point or comma. A bad fee file
// leaves the date usable; a bad date file leaves it invalid, as QDate() shows.
TEST_F(JournalTest, SettingsOfTheTransferAreCheckedWhenTheWindowOpens) {
  const struct {
    QByteArray exvrsg2, gebq2;
    const char* fehler;
    QDate stichtag;
  } faelle[] = {
      {"\"1.6.2020\"\r\n\"1.6.2020\"\r\n", "\"12.50\"\r\n\"20\"\r\n", "", QDate(2020, 6, 1)},
      {"\"01.06.2020\"\r\n\"01.06.2020\"\r\n", "\"12,50\"\r\n\"20\"\r\n", "", QDate(2020, 6, 1)},
      {"\"\"\r\n\"\"\r\n", "\"12\"\r\n\"20\"\r\n", "exvrsg2.ini, Eintrag 1", QDate()},
      {"\"32.1.2020\"\r\n\"32.1.2020\"\r\n", "\"12\"\r\n\"20\"\r\n", "exvrsg2.ini, Eintrag 1", QDate()},
      {"\"1.6.2020\"\r\n\"1.6.2020\"\r\n", "\"zwölf\"\r\n\"20\"\r\n", "GebQ2.ini, Eintrag 1", QDate(2020, 6, 1)},
      // cut short: damaged, nothing of it is taken
      {"\"1.6.2020\"\r\n", "\"12\"\r\n\"20\"\r\n", "EXVRSG2.ini ist beschädigt: sie enthält 1 Eintrag statt 2", QDate()},
      {"\"1.6.2020\"\r\n\"1.6.2020\"\r\n", "\"12\"\r\n", "gebq2.ini ist beschädigt: sie enthält 1 Eintrag statt 2",
       QDate(2020, 6, 1)},
  };
  for (const auto& f : faelle) {
    Datei(u"EXVRSG2.ini"_s, f.exvrsg2);  // found regardless of case
    Datei(u"gebq2.ini"_s, f.gebq2);
    const Uebertragungsvorgaben v = UebertragungsvorgabenLesen(p().sDatenverzeichnis);
    // The empty expectation needs its own branch, because contains with an empty text is true for
    // every string and would let an unexpected error pass.
    EXPECT_TRUE(QString::fromUtf8(f.fehler).isEmpty() ? v.fehler.isEmpty() : v.fehler.contains(QString::fromUtf8(f.fehler)))
        << f.exvrsg2.constData() << " " << v.fehler.toStdString();
    EXPECT_EQ(v.stichtag, f.stichtag);
    // Removed after each case, so that the check below the loop meets a directory with neither
    // file and can ask for both messages in one text.
    QFile::remove(vb::Pfad(p().sDatenverzeichnis, u"EXVRSG2.ini"_s));
    QFile::remove(vb::Pfad(p().sDatenverzeichnis, u"gebq2.ini"_s));
  }
  const Uebertragungsvorgaben ohne = UebertragungsvorgabenLesen(p().sDatenverzeichnis);
  EXPECT_TRUE(ohne.fehler.contains(u"exvrsg2.ini fehlt. Bitte unter Verwaltung › VRSG-Exportverweise speichern."_s))
      << ohne.fehler.toStdString();
  EXPECT_TRUE(ohne.fehler.contains(u"GebQ2.ini fehlt. Bitte unter Verwaltung › Vorgaben Gebühren Valmsee speichern."_s));
}

// Due are rows dated before the cut-off of 01.06.2020: Rot, Muster, Vor, Kanton and Ausland, five
// in all. The two Meier of 10.10.2020 come too late, and Zweiter, whose date "bald" cannot be
// read, is reported instead of charged.
TEST_F(JournalTest, TransferChargesEachWaitingApplicantOncePerYear) {
  Einstellungen();
  const QString e = u"WL-Einheimische"_s;
  Anlegen(wl(), e, {{2, u"01.06.2020"_s}, {4, u"Stichtag"_s}});     // on the cut-off date: not charged
  Anlegen(wl(), e, {{2, u"31.5.2020"_s}, {3, u"Vor"_s}});            // a day earlier, no surname
  Uebertragungsvorgaben v = UebertragungsvorgabenLesen(p().sDatenverzeichnis);
  ASSERT_EQ(v.fehler, QString());
  const QString datei = vb::Pfad(p().sDatenverzeichnis, u"vrsgexpdatW.ini"_s);
  const Uebertragungsergebnis r = Uebertragen(wl(), p().sDatenverzeichnis, satz(), v, QDate(2020, 7, 1), Gezeigt(wl(), satz()));
  ASSERT_EQ(r.fehler, QString());
  EXPECT_EQ(r.gebucht, 5);
  EXPECT_EQ(r.ohneDatum, QStringList{u"Zweiter (Kantonale (TG): \"bald\")"_s});
  EXPECT_TRUE(r.meldung.contains(u"Zweiter"_s));
  // list order, the fee text unchanged, the name forms
  EXPECT_EQ(Journal(p().sDatenverzeichnis),
            (QStringList{u"Rot Rita|∅|∅|∅|∅|4711|1|12.50|12.50|01.07.2020"_s,
                         u"Muster Hans|Seeweg 1|8590|Romanshorn|∅|4711|1|12.50|12.50|01.07.2020"_s,
                         u" Vor|∅|∅|∅|∅|4711|1|12.50|12.50|01.07.2020"_s,
                         u"Kanton Karl|∅|∅|Arbon|∅|4711|1|12.50|12.50|01.07.2020"_s,
                         u"Ausland Hugo|∅|∅|∅|∅|4711|1|12.50|12.50|01.07.2020"_s}));
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("01.07.2020\r\n01.07.2020\r\n"));
  f.close();

  // a second run posts nothing and says so; the date file keeps the day of the first
  const Uebertragungsergebnis zweit = Uebertragen(wl(), p().sDatenverzeichnis, satz(), v, QDate(2020, 7, 2), Gezeigt(wl(), satz()));
  EXPECT_EQ(zweit.gebucht, 0);
  // bereits counts the rows already charged for this cut-off date, so pressing twice does not bill
  // an applicant twice.
  EXPECT_EQ(zweit.bereits, 5);
  EXPECT_TRUE(zweit.meldung.startsWith(
      u"Für den Stichtag 01.06.2020 sind alle Gebühren bereits übertragen; es wurde nichts gebucht."_s));
  EXPECT_EQ(journal::ExportdatumLesen(p().sDatenverzeichnis, u"vrsgexpdatW.ini"_s), u"01.07.2020"_s);
  // the next year charges again, now with those who registered since
  v.stichtag = QDate(2021, 6, 1);
  const Uebertragungsergebnis naechst = Uebertragen(wl(), p().sDatenverzeichnis, satz(), v, QDate(2021, 7, 1), Gezeigt(wl(), satz()));
  // The five from before, plus Stichtag, both Meier and Leer, make 9; Zweiter still has no
  // readable date. With the 5 postings of the first run the journal then holds 14.
  EXPECT_EQ(naechst.gebucht, 9);
  EXPECT_EQ(Journal(p().sDatenverzeichnis).size(), 14);
}

// While "Warteliste wird nun an VRSG Übertragen, Stichtag > …" stands, another workstation
// registers an applicant before the cut-off date, changes one, or assigns one a berth: ">>
// JOURNAL" then posts nothing and writes no date file, and the message names who joined,
// changed or left. "Ja" to its offer shows the lists as stored; the next transfer then posts
// exactly what they show.
TEST_F(JournalTest, TheWindowPostsExactlyTheApplicantsItsListsShow) {
  const struct {
    const char* fall;
    const char* sql;
    const char* meldung;
    // Unchanged, the fixture has four due applicants: Rot, Muster, Kanton and Ausland. The new Neu
    // makes 5, a changed Ort keeps 4, and the assigned Kanton leaves 3.
    int danach;  // posted by the transfer after the lists were read anew
  } faelle[] = {
      {"angemeldet", "INSERT INTO \"WL-Einheimische\" (Eingang, Vorname, Name) VALUES ('01.05.2020', 'Nina', 'Neu')",
       "Einheimische:\nHinzugekommen: Neu Nina.", 5},
      {"geändert", "UPDATE \"WL-Einheimische\" SET Ort = 'Arbon' WHERE Name = 'Muster'",
       "Einheimische:\nGeändert: Muster Hans (Ort).", 4},
      {"zugewiesen", "UPDATE \"WL-Auswärtige\" SET ZugewiesenPlatzNr = '9' WHERE Name = 'Kanton'",
       "Kantonale (TG):\nNicht mehr auf der Liste (zugewiesen oder gelöscht): Kanton Karl.", 3},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // danach counts from the fixture's own rows, so each case needs a fresh harbour. The window
    // was unloaded at the end of the previous case and does not outlive the database it was opened
    // on.
    hafen.reset();
    SetUp();
    Einstellungen();
    const QString dir = p().sDatenverzeichnis;
    warteliste* w = warteliste::Instanz();
    w->show();
    const QString frage = u"Warteliste wird nun an VRSG Übertragen, Stichtag > 01.06.2020"_s;
    {
      testing_support::AndererArbeitsplatz anderer(wl().path());
      testing_support::ScriptedResponder r;
      // The other workstation's statement runs while the question is on screen, after the lists
      // were filled and before anything is posted; that is the gap the comparison has to cover.
      r.yes(frage).dabei([&] { anderer.Ausfuehren(QString::fromUtf8(f.sql)); });
      r.no(QString::fromUtf8(f.meldung));
      testing_support::Klicken(*w->Command47);
      EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
      ASSERT_FALSE(r.asked().empty());
      EXPECT_EQ(r.asked().back().title, u"Datensatz geändert"_s);
      EXPECT_TRUE(r.texts().last().contains(u"es wurde nichts gebucht"_s));
    }
    EXPECT_TRUE(Journal(dir).isEmpty());
    EXPECT_FALSE(QFile::exists(vb::Pfad(dir, u"vrsgexpdatW.ini"_s)));
    {
      // the lists still show what they showed: refused again, now read anew on "Ja"
      testing_support::ScriptedResponder r;
      // No further change happens here. The refusal comes from the lists still being old, and "Ja"
      // reads them anew without posting, as the empty journal below confirms.
      r.yes(frage).yes(QString::fromUtf8(f.meldung));
      testing_support::Klicken(*w->Command47);
      EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    }
    EXPECT_TRUE(Journal(dir).isEmpty());
    {
      testing_support::ScriptedResponder r;
      r.yes(frage);
      testing_support::Klicken(*w->Command47);
      EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    }
    EXPECT_EQ(Journal(dir).size(), f.danach) << Journal(dir).join(u'\n').toStdString();
    warteliste::Entladen();
  }
}

// The window opened before the settings windows saved GebQ2.ini and exvrsg2.ini, as its
// message asks: ">> JOURNAL" reads them at the press and transfers.
TEST_F(JournalTest, TheTransferReadsItsSettingsAtThePress) {
  const QString dir = p().sDatenverzeichnis;
  warteliste* w = warteliste::Instanz();
  w->show();
  {
    testing_support::ScriptedResponder r;
    // The script matches a part of the message; the check on value(0) shows that the same message
    // also names GebQ2.ini, so both files are reported at once.
    r.ok(u"exvrsg2.ini fehlt"_s);
    testing_support::Klicken(*w->Command47);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_TRUE(r.texts().value(0).contains(u"GebQ2.ini fehlt"_s)) << r.texts().join(u'|').toStdString();
  }
  Einstellungen();
  {
    testing_support::ScriptedResponder r;
    r.yes(u"Warteliste wird nun an VRSG Übertragen, Stichtag > 01.06.2020"_s);
    testing_support::Klicken(*w->Command47);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    for (const QString& t : r.texts()) EXPECT_FALSE(t.contains(u"fehlt"_s)) << t.toStdString();
  }
  EXPECT_FALSE(Journal(dir).isEmpty());
  EXPECT_EQ(w->Text79->text(), heute());
  warteliste::Entladen();
}

TEST_F(JournalTest, NothingDueSaysSoAndWritesNoDateFile) {
  Einstellungen();
  Uebertragungsvorgaben v = UebertragungsvorgabenLesen(p().sDatenverzeichnis);
  ASSERT_EQ(v.fehler, QString());
  v.stichtag = QDate(1990, 1, 1);  // every applicant registered later: none is due
  const Uebertragungsergebnis r = Uebertragen(wl(), p().sDatenverzeichnis, satz(), v, QDate(2020, 7, 1), Gezeigt(wl(), satz()));
  EXPECT_EQ(r.fehler, QString());
  EXPECT_EQ(r.gebucht, 0);
  EXPECT_TRUE(r.meldung.startsWith(u"Es sind keine Gebühren zu übertragen; es wurde nichts gebucht."_s))
      << r.meldung.toStdString();
  // nothing to post: the journal's file is not made either
  EXPECT_FALSE(QFile::exists(journal::VrsgPfad(p().sDatenverzeichnis)));
  EXPECT_TRUE(Journal(p().sDatenverzeichnis).isEmpty());
  EXPECT_FALSE(QFile::exists(vb::Pfad(p().sDatenverzeichnis, u"vrsgexpdatW.ini"_s)));
}

// The lists showed nobody due; an applicant registered before the cut-off elsewhere meanwhile is
// named, and nothing is posted: the journal's file is not made either.
TEST_F(JournalTest, NothingShownDueButOneJoinedRefuses) {
  Einstellungen();
  Uebertragungsvorgaben v = UebertragungsvorgabenLesen(p().sDatenverzeichnis);
  v.stichtag = QDate(1990, 1, 1);
  // Taken before Otto Alt is inserted, so the lists shown lack him although his 01.01.1980 lies
  // before the cut-off of 1990. Reporting "nothing due" from the shown lists alone would pass over
  // him.
  const GezeigteListen gezeigt = Gezeigt(wl(), satz());
  Anlegen(wl(), u"WL-Einheimische"_s, {{2, u"01.01.1980"_s}, {3, u"Otto"_s}, {4, u"Alt"_s}});
  const Uebertragungsergebnis r = Uebertragen(wl(), p().sDatenverzeichnis, satz(), v, QDate(2020, 7, 1), gezeigt);
  EXPECT_TRUE(r.geaendert.contains(u"Hinzugekommen: Alt Otto."_s)) << r.geaendert.toStdString();
  EXPECT_EQ(r.gebucht, 0);
  EXPECT_FALSE(QFile::exists(journal::VrsgPfad(p().sDatenverzeichnis)));
  EXPECT_FALSE(QFile::exists(vb::Pfad(p().sDatenverzeichnis, u"vrsgexpdatW.ini"_s)));
}

TEST_F(JournalTest, FailedTransferPostsNothingAndLeavesTheDateFile) {
  Einstellungen();
  // Read while kont.ini still exists; the file is then removed, so the failure arises inside
  // Uebertragen, which looks up the account itself.
  const Uebertragungsvorgaben v = UebertragungsvorgabenLesen(p().sDatenverzeichnis);
  QFile::remove(vb::Pfad(p().sDatenverzeichnis, u"kont.ini"_s));
  const Uebertragungsergebnis r = Uebertragen(wl(), p().sDatenverzeichnis, satz(), v, QDate(2020, 7, 1), Gezeigt(wl(), satz()));
  EXPECT_TRUE(r.fehler.contains(u"kont.ini, Eintrag 4"_s));
  EXPECT_TRUE(Journal(p().sDatenverzeichnis).isEmpty());
  EXPECT_FALSE(QFile::exists(vb::Pfad(p().sDatenverzeichnis, u"vrsgexpdatW.ini"_s)));
}

// Another workstation holding warteliste.mdb or vrsg.mdb: every storing step fails with the
// layer's refusal and leaves both files, the berth and the date file as they were.
TEST_F(JournalTest, LockedFilesRefuseEveryStepAndNothingIsHalfWritten) {
  Einstellungen();
  journal::VrsgOeffnen(p().sDatenverzeichnis);  // vrsg.mdb exists before it is locked
  const qint64 frei = freierPlatz();
  const QString dir = p().sDatenverzeichnis;
  wl().setWartezeit(100);
  p().dbMarina.setWartezeit(100);
  const Uebertragungsvorgaben v = UebertragungsvorgabenLesen(dir);
  ASSERT_EQ(v.fehler, QString());
  const GezeigteListen gezeigt = Gezeigt(wl(), satz());
  Angaben geaendert = AngabenAusZeile(ListeLesen(wl(), liste(1)).zeilen.at(1));  // Muster
  ASSERT_EQ(geaendert[4], u"Muster"_s);
  geaendert[7] = u"Arbon"_s;
  // A picture of what the steps write to: every column of the four lists, the journal, the berth's
  // Belegung and Ad1Name, and whether the date file exists. Equal pictures before and after a step
  // mean that none of these was half written.
  auto zustand = [&] {
    QStringList z;
    for (const Liste& l : satz().listen)
      for (db::Recordset rs = wl().OpenRecordset(u"SELECT * FROM \"%1\" ORDER BY ID"_s.arg(l.tabelle), db::Art::Snapshot);
           !rs.Eof(); rs.MoveNext())
        for (int c = 0; c < rs.FieldCount(); ++c) z << rs(c).toString();
    z << Journal(dir);
    db::Recordset b = p().dbMarina.OpenRecordset(u"SELECT Belegung, Ad1Name FROM Liegeplatz WHERE ID = ?"_s,
                                                 {db::Value(frei)}, db::Art::Snapshot);
    z << b(0).toString() << b(1).toString();
    z << (QFile::exists(vb::Pfad(dir, u"vrsgexpdatW.ini"_s)) ? u"Datumsdatei"_s : QString());
    return z;
  };
  // Each step gives its refusal as a text or throws the layer's db::Fehler.
  const struct {
    const char* name;
    const char* datei;
    std::function<QString()> schritt;
  } faelle[] = {
      {"Anmeldung", "vrsg.mdb", [&] { return Anmelden(wl(), dir, liste(1), Pflicht(), QDate(2024, 1, 1)).fehler; }},
      {"Anmeldung", "warteliste.mdb", [&] { return Anmelden(wl(), dir, liste(1), Pflicht(), QDate(2024, 1, 1)).fehler; }},
      {"Übertragung", "vrsg.mdb", [&] { return Uebertragen(wl(), dir, satz(), v, QDate(2020, 7, 1), gezeigt).fehler; }},
      {"Übertragung", "warteliste.mdb", [&] { return Uebertragen(wl(), dir, satz(), v, QDate(2020, 7, 1), gezeigt).fehler; }},
      {"Zuweisung", "warteliste.mdb",
       [&] { return Zuweisen(p().dbMarina, dir, satz(), liste(1), {frei, muster, geaendert, QDate(2024, 1, 1)}); }},
      {"Zuweisung", "marina.mdb",
       [&] { return Zuweisen(p().dbMarina, dir, satz(), liste(1), {frei, muster, geaendert, QDate(2024, 1, 1)}); }},
      {"Ändern", "warteliste.mdb",
       [&] {
         // Aendern and Loeschen return nothing, so their refusal must come as an exception; if one
         // went through, the empty text returned here would fail the check on meldung.
         Aendern(wl(), liste(1), muster, geaendert);
         return QString();
       }},
      {"Löschen", "warteliste.mdb",
       [&] {
         waitinglist::Loeschen(wl(), liste(1), muster, ListeLesen(wl(), liste(1)).angezeigt);
         return QString();
       }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.name) + ", " + f.datei);
    const QStringList vorher = zustand();
    QString meldung;
    {
      // Lives in its own block so that the lock ends before zustand reads the same files again.
      testing_support::AndererArbeitsplatz anderer(vb::Pfad(dir, QString::fromLatin1(f.datei)));
      anderer.Sperren();
      try {
        meldung = f.schritt();
      } catch (const db::Fehler& e) {
        // A thrown error that is not about a lock would be a different failure and is not accepted
        // as the refusal.
        EXPECT_TRUE(e.gesperrt()) << e.meldung().toStdString();
        meldung = e.meldung();
      }
    }
    EXPECT_FALSE(meldung.isEmpty());
    EXPECT_EQ(zustand(), vorher);
  }
  // once the other workstation lets go, the same steps succeed
  EXPECT_EQ(Uebertragen(wl(), dir, satz(), v, QDate(2020, 7, 1), Gezeigt(wl(), satz())).fehler, QString());
  EXPECT_EQ(Zuweisen(p().dbMarina, dir, satz(), liste(1), {frei, muster, geaendert, QDate(2024, 1, 1)}), QString());
}

}  // namespace
}  // namespace wl_test

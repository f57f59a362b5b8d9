// The login checks of exemptions and notice dates with their archives, the occupancy
// rewrite, the status viewer's settings files and the start-up colouring.
#include "core/frmMain.h"
#include "core/model/Archiv.h"
#include "core/model/Belegungspruefung.h"
#include "core/model/Programm.h"
#include "core/model/Statuseinstellungen.h"
#include "db/Spalten.h"
#include "platform/map/MapControl.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Responder.h"
#include "tenants/StatusViewer.h"
#include "tenants/Statuspruefungen.h"
#include "tenants/model/Statusfarben.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using testing_support::Hafen;
using testing_support::ScriptedResponder;
namespace L = spalten::marina::Liegeplatz;

// Writes one column of the berth with this RNummer. The column name is spliced into the SQL
// because only values can be bound; the value itself is bound, so quotes or umlauts in it do no
// harm. A default db::Value() stores Null, which the checks tell apart from an empty text. An
// unknown number updates no row and raises nothing here.
void Setzen(Hafen& h, int32_t nummer, db::Spaltenname spalte, const db::Value& wert) {
  h.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE RNummer = ?").arg(spalte.name.toString()),
                             {wert, db::Value(static_cast<double>(nummer))});
}
// Reads one column back from the database, so a test sees what was stored and not what a caller
// still holds. There is no Eof check: the row must exist.
db::Value Lesen(Hafen& h, int32_t nummer, db::Spaltenname spalte) {
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(
      QStringLiteral("SELECT \"%1\" FROM Liegeplatz WHERE RNummer = ?").arg(spalte.name.toString()),
      {db::Value(static_cast<double>(nummer))}, db::Art::Snapshot);
  return rs(0);
}
// Date text relative to today, in the form the tests store in the date columns: Tag(-1) is
// yesterday, Tag(0) today, Tag(30) thirty days ahead. Counting from the current day keeps due and
// not due true whenever the tests run.
QString Tag(int tage) { return QDate::currentDate().addDays(tage).toString(QStringLiteral("dd.MM.yyyy")); }
// Opens an archive from this harbour's own data folder over a connection of its own, so the tests
// look at what the code under test has really written to the file.
db::Database Archiv(Hafen& h, const char* datei) {
  return db::Database::Open(vb::Pfad(h.dirs.daten, QString::fromUtf8(datei)));
}

// Occupancy follows the tenant name alone, whatever stood in the column before: only a Null name
// makes a berth free. The three rows cover an empty name, an old value that must be overwritten,
// and a missing value on a let berth.
TEST(Checker, SchreibtJedeZeileNachDemMieter) {
  Hafen h;
  Setzen(h, 100001, L::Ad1Name, db::Value(QString()));           // "" is a tenant
  Setzen(h, 100002, L::Belegung, db::Value(QStringLiteral("Gastliegeplatz")));
  // This berth keeps its tenant "Muster" and loses only its occupancy, so the expected "P-Belegt"
  // has to come from the name.
  Setzen(h, 100004, L::Belegung, db::Value());
  QString fehler;
  ASSERT_TRUE(core::checker(&fehler)) << fehler.toStdString();
  EXPECT_EQ(Lesen(h, 100001, L::Belegung).toString(), QStringLiteral("P-Belegt"));
  EXPECT_EQ(Lesen(h, 100002, L::Belegung).toString(), QStringLiteral("P-Frei"));
  EXPECT_EQ(Lesen(h, 100004, L::Belegung).toString(), QStringLiteral("P-Belegt"));
}

TEST(Freisteller, ArchiviertDenTemporaerenMieterUndLeertDenPlatz) {
  Hafen h;
  // One berth for each outcome: a date of yesterday is due and asks, today's date is not due yet,
  // and a text that is no date brings a message instead of a question.
  Setzen(h, 100002, L::Freistellung, db::Value(Tag(-1)));
  Setzen(h, 100003, L::Freistellung, db::Value(Tag(0)));  // today: not due
  Setzen(h, 100001, L::Freistellung, db::Value(QStringLiteral("kein Datum")));
  // Each column gets a different value, so two columns swapped on the way into the archive would
  // show up in the checks below.
  const std::pair<db::Spaltenname, const char*> tm[] = {
      {L::TmName, "Kurz"}, {L::TmGebDatum, "01.02.1970"}, {L::TmTelefon, "0123"}, {L::TmEMail, "k@x.ch"},
      {L::TmKennzeichen, "ZH 1"}, {L::TmSegelNr, "01.05.2024"}};
  for (const auto& [s, w] : tm) Setzen(h, 100002, s, db::Value(QString::fromUtf8(w)));
  ScriptedResponder r;
  r.yes(QStringLiteral("Freistellung für PlatzNr: 2 ist Abgelaufen! > Ausbuchen ?"));
  r.ok(QStringLiteral("kein gültiges Datum"));
  tenants::Freisteller();
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
  EXPECT_TRUE(r.texts().last().contains(QStringLiteral(": 1")));
  // The archive is read by column position, because the copy maps berth columns to fixed places.
  // Changing the column order of "Mieter" breaks these checks even if the names stay the same.
  db::Recordset m = Archiv(h, "freistellung.mdb").OpenRecordset(QStringLiteral("Mieter"));
  ASSERT_FALSE(m.Eof());
  EXPECT_EQ(m(1).toString(), QStringLiteral("2"));
  EXPECT_EQ(m(4).toString(), QStringLiteral("Kurz"));
  EXPECT_EQ(m(9).toString(), QStringLiteral("01.02.1970"));   // 9 <- 136
  EXPECT_EQ(m(10).toString(), QStringLiteral("0123"));        // 10 <- 135
  EXPECT_EQ(m(11).toString(), QStringLiteral("k@x.ch"));      // 11 <- 139
  EXPECT_EQ(m(12).toString(), QStringLiteral("ZH 1"));        // 12 <- 137
  EXPECT_EQ(m(13).toString(), QStringLiteral("01.05.2024"));  // 13 <- 138
  EXPECT_TRUE(m(3).isNull());                                 // a Null column stays unset
  // Columns 14 and 15 hold the two dates of the case: the exemption date that had run out, here
  // yesterday, and the day of the booking out, which is today.
  EXPECT_EQ(m(14).toString(), Tag(-1));
  EXPECT_EQ(m(15).toDate(), QDate::currentDate());
  // Exactly one record may be there: neither the berth dated today nor the one with the unreadable
  // date is archived.
  m.MoveNext();
  EXPECT_TRUE(m.Eof());
  // Ending the exemption sets both the date and the temporary tenant to Null. A date left behind
  // would make the berth due again at the next check.
  EXPECT_TRUE(Lesen(h, 100002, L::Freistellung).isNull());
  EXPECT_TRUE(Lesen(h, 100002, L::TmName).isNull());
  EXPECT_FALSE(Lesen(h, 100003, L::Freistellung).isNull());
}

TEST(GeKundigt, AlleFragenZuerstDannNurDerBestaetigteDatensatz) {
  Hafen h;
  // two berths numbered "1" (plans Nord and Süd); only the second is due
  Setzen(h, 100101, L::Gekuendet, db::Value(Tag(-3)));
  // Tenant data and a value of the berth itself are set side by side: the name and the car number
  // must go with the tenant, while Steg has to survive the booking out.
  Setzen(h, 100101, L::Ad1Name, db::Value(QStringLiteral("Alt")));
  Setzen(h, 100101, L::PKWKennz1, db::Value(QStringLiteral("SG 5")));
  Setzen(h, 100101, L::Steg, db::Value(QStringLiteral("B")));
  // A second due berth whose question is answered with no. It shows that the answers stay tied to
  // their records although they are collected before any booking out.
  Setzen(h, 100004, L::Gekuendet, db::Value(Tag(-1)));
  ScriptedResponder r;
  r.no(QStringLiteral("PlatzNr: 4 ist"));
  r.yes(QStringLiteral("PlatzNr: 1 ist"));
  tenants::GeKundigt();
  EXPECT_TRUE(r.allUsed());
  // The questions show only the number 1, which both 100001 and 100101 carry. Looking the berth up
  // again by that number could hit the wrong plan, so the record in Nord must be unchanged and the
  // one in Süd emptied.
  EXPECT_EQ(Lesen(h, 100001, L::Belegung).toString(), QStringLiteral("P-Frei"));
  EXPECT_TRUE(Lesen(h, 100101, L::Ad1Name).isNull());
  EXPECT_TRUE(Lesen(h, 100101, L::PKWKennz1).isNull());
  EXPECT_EQ(Lesen(h, 100101, L::Steg).toString(), QStringLiteral("B"));
  // Declined, so the tenant stays although the notice date has passed.
  EXPECT_EQ(Lesen(h, 100004, L::Ad1Name).toString(), QStringLiteral("Muster"));
  db::Recordset ph = Archiv(h, "PlatzHistorie.mdb").OpenRecordset(QStringLiteral("Pachthistorie"));
  ASSERT_FALSE(ph.Eof());
  // The history row is read by position too: 88 and 147 carry the former tenant's name and car
  // number, 160 the reason and 161 the day of the booking out.
  EXPECT_EQ(ph(88).toString(), QStringLiteral("Alt"));
  EXPECT_EQ(ph(147).toString(), QStringLiteral("SG 5"));
  EXPECT_EQ(ph(160).toString(), QStringLiteral("Mietvertrag erledigt"));
  EXPECT_EQ(ph(161).toDate(), QDate::currentDate());
  // A second row would mean that the declined berth was archived as well.
  ph.MoveNext();
  EXPECT_TRUE(ph.Eof());
}

// While the question about a due date stands, another workstation gives the berth a new
// tenant with another date: the confirmed booking out (or end of the exemption) says so and
// leaves the new tenant and the archives alone.
TEST(Statuspruefungen, EinAnderswoNeuVergebenerPlatzWirdNichtAusgebucht) {
  // One case for each of the two checks, which must behave alike here: the berth, its date and
  // name columns, the expected question and message, the archive that has to stay empty, and the
  // function to run.
  struct Fall {
    const char* was;
    int32_t nummer;
    db::Spaltenname datum;
    db::Spaltenname name;
    const char* frage;
    const char* meldung;
    const char* archiv;
    const char* tabelle;
    void (*pruefung)();
  };
  const Fall faelle[] = {
      {"notice", 100101, L::Gekuendet, L::Ad1Name, "Kündigungsdatum für PlatzNr: 1 ist", "Platz 1 konnte nicht ausgebucht werden",
       "PlatzHistorie.mdb", "Pachthistorie", tenants::GeKundigt},
      {"exemption", 100002, L::Freistellung, L::TmName, "Freistellung für PlatzNr: 2 ist",
       "Die Freistellung von Platz 2 konnte nicht beendet werden", "freistellung.mdb", "Mieter", tenants::Freisteller},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // Each case gets a fresh harbour, so an empty archive at the end says something about this
    // case alone.
    Hafen h;
    Setzen(h, f.nummer, f.datum, db::Value(Tag(-3)));
    Setzen(h, f.nummer, f.name, db::Value(QStringLiteral("Alt")));
    // Opened on the path of the same database, so its update reaches the very row that the check
    // has already read.
    testing_support::AndererArbeitsplatz anderer(h.zustand.dbMarina.path());
    ScriptedResponder r;
    // The update runs while the question is being answered: after the check has found the date of
    // three days ago, and before the booking out that follows the yes. The row then holds "Neu"
    // and a date 30 days ahead, which no longer matches what was asked about. The lambda captures
    // by reference, so everything it uses must outlive the call of the check.
    r.yes(QString::fromUtf8(f.frage)).dabei([&] {
      anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ?, \"%2\" = 'Neu' WHERE RNummer = ?")
                             .arg(f.datum.name.toString(), f.name.name.toString()),
                         {Tag(30), f.nummer});
    });
    // Despite the yes the user gets this message, and its text also has to give the reason, which
    // is checked below.
    r.ok(QString::fromUtf8(f.meldung));
    f.pruefung();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_TRUE(r.texts().last().contains(QStringLiteral("an einem anderen Arbeitsplatz geändert")));
    EXPECT_EQ(Lesen(h, f.nummer, f.name).toString(), QStringLiteral("Neu"));
    EXPECT_EQ(Lesen(h, f.nummer, f.datum).toString(), Tag(30));
    // Eof straight after opening means no row at all: the old tenant must not be archived when the
    // berth was not emptied.
    EXPECT_TRUE(Archiv(h, f.archiv).OpenRecordset(QString::fromUtf8(f.tabelle)).Eof());
  }
}

// A booking out touches several tables in more than one file. If the archive cannot be opened, it
// must fail as a whole: returning false, naming the file, and leaving both the tenant and the
// exchange list as they were.
TEST(Ausbuchen, EinUnbrauchbaresArchivSchreibtNirgends) {
  Hafen h;
  // Plain text under the archive's name: the file exists, so only opening it as a database can
  // fail.
  h.dirs.schreiben(QStringLiteral("daten/PlatzHistorie.mdb"), "keine Datenbank");
  // Ausbuchung names the berth by its ID and not by RNummer, so the ID is looked up first.
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = 100004"));
  core::Ausbuchung a;
  a.liegeplatzId = rs(0).toLongLong();
  a.grund = QString::fromUtf16(core::kGrundUmplatzierung);
  // Asks for the exchange list as well, which gives the last check its meaning: without this flag
  // an empty PlatzTausch would prove nothing.
  a.tauschliste = true;
  QString fehler;
  EXPECT_FALSE(core::Ausbuchen(a, &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("PlatzHistorie.mdb")));
  EXPECT_EQ(Lesen(h, 100004, L::Ad1Name).toString(), QStringLiteral("Muster"));
  EXPECT_TRUE(h.zustand.dbMarina.OpenRecordset(QStringLiteral("PlatzTausch")).Eof());
}

TEST(Statuseinstellungen, StatusIniLiestUndSchreibtByteFuerByte) {
  Hafen h;
  const QByteArray inhalt = "255\r\n-1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n16777215\r\n\"1\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n"
                            "\"0\"\r\n\"0\"\r\n\"1\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"1\"\r\n";
  h.dirs.schreiben(QStringLiteral("daten/status.ini"), inhalt);
  QStringList meldungen;
  const core::Statuseinstellungen e = core::EinstellungenLesen(h.dirs.daten, {}, &meldungen);
  EXPECT_TRUE(meldungen.isEmpty());
  EXPECT_EQ(e.farben[1], -1);
  EXPECT_TRUE(e.start[0]);
  EXPECT_TRUE(e.start[10]);
  // Without the removal a writer that did nothing would pass, since the old file already holds the
  // expected bytes.
  QFile::remove(vb::Pfad(h.dirs.daten, QStringLiteral("status.ini")));
  ASSERT_TRUE(core::StatusIniSchreiben(h.dirs.daten, e, nullptr));
  QFile f(vb::Pfad(h.dirs.daten, QStringLiteral("status.ini")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Compared as raw bytes, so the line ends, the quotes around the flags and the last line break
  // count too.
  EXPECT_EQ(f.readAll(), inhalt);
  // a line that is no number: a message naming file and line, defaults
  h.dirs.schreiben(QStringLiteral("daten/status.ini"), "1\r\nrot\r\n" + QByteArray("0\r\n").repeated(19));
  core::Statuseinstellungen vorgabe;
  vorgabe.farben[1] = 42;
  const core::Statuseinstellungen k = core::EinstellungenLesen(h.dirs.daten, vorgabe, &meldungen);
  EXPECT_EQ(k.farben[1], 42);
  ASSERT_FALSE(meldungen.isEmpty());
  EXPECT_TRUE(meldungen.first().contains(QStringLiteral("status.ini")));
  EXPECT_TRUE(meldungen.first().contains(QStringLiteral("Zeile 2")));
}

TEST(StatusViewer, KategorieDesAktuellenPlansOhnePlaetzeMeldetSich) {
  Hafen h;
  // Plan 0 is "Nord", the harbour named in the expected message; a fresh harbour starts on plan 1.
  h.zustand.iAktPlan = 0;
  ScriptedResponder r;
  tenants::StatusViewer* w = tenants::StatusViewer::Instanz();
  w->Check[1]->setChecked(true);
  // The boxes count from 1 and the handler from 0: Check[1] is index 0 here, and Check[8] below is
  // index 1 of Check7bis12. The same index 1 leads to the layer "Status-2".
  w->Check1bis6(0);
  ASSERT_FALSE(r.texts().isEmpty());
  EXPECT_EQ(r.texts().last(), QStringLiteral("Keine Einkäufer im Hafen Nord gefunden!"));
  // the singular form finds the berths that hold it, the plural ones are left
  Setzen(h, 100001, L::Status, db::Value(QStringLiteral("Einheimischer")));
  Setzen(h, 100002, L::Status, db::Value(QStringLiteral("Einheimische")));
  w->Check[8]->setChecked(true);
  w->Check7bis12(1);
  // Looks the berth up afresh at each call, because colouring moves it to another layer and an
  // earlier result would be out of date. The berth must have a layer, as the pointer is used
  // unchecked.
  auto layer = [&h](const char* id) {
    const map::Zeichnung& z = h.plan(0)->Map1->zeichnung();
    return z.layerNachHandle(h.objekt(0, QString::fromUtf8(id)).hLayer())->name;
  };
  EXPECT_EQ(layer("100001"), QStringLiteral("Status-2"));
  EXPECT_EQ(layer("100002"), QStringLiteral("Liegeplatz"));
  w->Faerben(1);  // the button tests the plural
  EXPECT_EQ(layer("100002"), QStringLiteral("Status-2"));
  // Taking back uses the same plural test as colouring with the button, so the berth coloured by
  // the box under the singular keeps its layer.
  w->Entfaerben(1);
  EXPECT_EQ(layer("100002"), QStringLiteral("Liegeplatz"));
  EXPECT_EQ(layer("100001"), QStringLiteral("Status-2"));
}

TEST(StatusDaten, JederNeueProgrammzustandBeginntOhneGeladeneEinstellungen) {
  // Two harbours one after the other usually lie at the same address: the viewer's loaded
  // settings and start flags of the first must not reach the second.
  for (int lauf = 0; lauf < 2; ++lauf) {
    Hafen h;
    EXPECT_FALSE(tenants::StatusDaten().geladen) << lauf;
    EXPECT_FALSE(tenants::StatusDaten().werte.start[0]) << lauf;
    // Leaves both marks behind for the next round. The checks above say something new only in the
    // second round, where they would find these values if the state had been kept.
    tenants::StatusDaten().geladen = true;
    tenants::StatusDaten().werte.start[0] = true;
  }
}

TEST(PRGstarter, OhneFlagLaedtNichtsMitFlagsInDerReihenfolge) {
  Hafen h;
  // A value the checker would rewrite to "P-Frei", as this berth has no tenant. It serves as a
  // trace of whether the checker ran.
  Setzen(h, 100002, L::Belegung, db::Value(QStringLiteral("Gastliegeplatz")));
  h.dirs.schreiben(QStringLiteral("daten/status.ini"),
                   "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n"
                   "\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n");
  // All eleven flags are "0", so neither the settings are taken over nor the occupancy rewritten.
  tenants::PRGstarter();
  EXPECT_FALSE(tenants::StatusDaten().geladen);
  EXPECT_EQ(Lesen(h, 100002, L::Belegung).toString(), QStringLiteral("Gastliegeplatz"));  // no checker
  // notice given and free for letting: "Frei zur Vermietung" runs last
  Setzen(h, 100001, L::Gekuendet, db::Value(Tag(5)));
  Setzen(h, 100001, L::FreiZurVermietung, db::Value(QStringLiteral("1")));
  h.dirs.schreiben(QStringLiteral("daten/status.ini"),
                   "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n\"0\"\r\n"
                   "\"1\"\r\n\"0\"\r\n\"1\"\r\n\"0\"\r\n\"1\"\r\n");
  // Now the flags with index 6, 8 and 10 are set, which are notice, letting and free berths. The
  // free berths are coloured first, then notice, then letting, so 100001 with both of its marks
  // ends on "Status-11".
  tenants::PRGstarter();
  EXPECT_TRUE(tenants::StatusDaten().geladen);
  // checker ran before the walks: the guest berth is free and so on "Status-7"
  EXPECT_EQ(Lesen(h, 100002, L::Belegung).toString(), QStringLiteral("P-Frei"));
  const map::Zeichnung& z = h.plan(0)->Map1->zeichnung();
  EXPECT_EQ(z.layerNachHandle(h.objekt(0, QStringLiteral("100002")).hLayer())->name, QStringLiteral("Status-7"));
  EXPECT_EQ(z.layerNachHandle(h.objekt(0, QStringLiteral("100001")).hLayer())->name, QStringLiteral("Status-11"));
  EXPECT_EQ(z.layerNachName(QStringLiteral("Status-11"))->fuellfarbe, 9);
}

// Name of the layer a berth lies on in the given plan. If the handle leads to no layer the result
// is empty, so a comparison fails with a readable message instead of a crash.
QString LayerVon(const Hafen& h, int plan, const char* id) {
  const map::Zeichnung& z = h.plan(plan)->Map1->zeichnung();
  const map::Layer* l = z.layerNachHandle(h.objekt(plan, QString::fromUtf8(id)).hLayer());
  return l ? l->name : QString();
}
// Gives nullptr if the plan has no layer of that name, which some tests expect. The pointer leads
// into the live drawing: to compare before and after, copy the layer first.
const map::Layer* Layer(const Hafen& h, int plan, const char* name) {
  return h.plan(plan)->Map1->zeichnung().layerNachName(QString::fromUtf8(name));
}
// 15 twips make one pixel at 96 dpi. Whole-number division drops a remainder; the fixed client
// area of 5610 by 5535 twips becomes 374 by 369 pixels.
int px(int twips) { return twips / 15; }

// The window in twips: the fixed client area, the twelve visible rows on their tops, read
// from left to right, and everything the window does not offer beyond the right edge,
// hidden and out of the tab order (a focused unseen Check1 would recolour on a space bar).
TEST(StatusViewer, FensterNachDerTwipsTabelle) {
  Hafen h;
  tenants::StatusViewer* w = tenants::StatusViewer::Instanz();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Liegeplatzmieter STATUS Zeigen"));
  // Equal minimum and maximum are what makes the size fixed, so both are checked.
  EXPECT_EQ(w->minimumSize(), QSize(px(5610), px(5535)));
  EXPECT_EQ(w->maximumSize(), QSize(px(5610), px(5535)));
  // The numbers are indexes into the viewer's control arrays: Picture, then the Command for
  // "Färben" and for "X", then the Check for the start box, where 0 means the row has none. The
  // last is the row's top in twips. Rows stand in the order on screen, so number 9 comes before
  // number 8.
  const struct {
    const char* label;
    int bild, faerben, x, start, oben;
  } reihen[] = {{"Einkäufer", 1, 8, 9, 13, 120},
                {"Einheimische", 2, 10, 11, 14, 480},
                {"Auswärtige", 3, 12, 13, 15, 840},
                {"Eignergemeinschaft EE", 4, 14, 15, 16, 1200},
                {"Eignergemeinschaft AE", 5, 16, 17, 17, 1560},
                {"Gewerbler", 6, 18, 19, 18, 1920},
                {"gekündigte Plätze", 7, 20, 21, 19, 2400},
                {"Frei zur Vermietung", 9, 24, 25, 21, 2760},
                {"Freistellungen", 8, 22, 23, 20, 3120},
                {"Freie Plätze (ohne Vertrag)", 11, 28, 31, 23, 3600},
                {"Umplatzierung", 12, 30, 33, 0, 3960},
                {"ACHTUNG", 10, 26, 27, 22, 4440}};
  const QRect innen(0, 0, px(5610), px(5535));
  // isHidden() asks whether the control itself was hidden, so the check also works while the
  // window is not on screen. The geometry is relative to the parent, which is why it can be
  // compared with the client area.
  auto sichtbarInnen = [&](QWidget* c) {
    EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_TRUE(innen.contains(c->geometry())) << c->objectName().toStdString();
  };
  for (const auto& r : reihen) {
    SCOPED_TRACE(r.label);
    QLabel* label = nullptr;
    // Labels are found by their visible text, since the table holds no index for them. Hidden ones
    // are passed over.
    for (QLabel* l : w->findChildren<QLabel*>())
      if (l->text() == QString::fromUtf8(r.label) && !l->isHidden()) label = l;
    ASSERT_NE(label, nullptr);
    QList<QWidget*> zeile{label, w->Picture[static_cast<size_t>(r.bild)], w->Command[static_cast<size_t>(r.faerben)],
                          w->Command[static_cast<size_t>(r.x)]};
    if (r.start) zeile << w->Check[static_cast<size_t>(r.start)];
    for (int i = 0; i < zeile.size(); ++i) {
      sichtbarInnen(zeile[i]);
      EXPECT_EQ(zeile[i]->y(), px(r.oben)) << zeile[i]->objectName().toStdString();
      if (i > 0) {
        // right() is x + width - 1: a control at 0 with width 100 gives 99, so the next one may
        // stand directly at 100.
        EXPECT_GE(zeile[i]->x(), zeile[i - 1]->geometry().right()) << zeile[i]->objectName().toStdString();
      }
    }
    EXPECT_EQ(w->Command[static_cast<size_t>(r.faerben)]->text(), QStringLiteral("Färben"));
    EXPECT_EQ(w->Command[static_cast<size_t>(r.x)]->text(), QStringLiteral("X"));
    if (r.start) {
      EXPECT_EQ(w->Check[static_cast<size_t>(r.start)]->text(), QStringLiteral("PrgStart"));
    }
  }
  for (int nr : {7, 1}) {
    sichtbarInnen(w->Command[static_cast<size_t>(nr)]);
    EXPECT_EQ(w->Command[static_cast<size_t>(nr)]->y(), px(5040));
  }
  EXPECT_EQ(w->Command[7]->text(), QStringLiteral("Alle Farben Ausblenden"));
  EXPECT_EQ(w->Command[1]->text(), QStringLiteral("Beenden"));
  // three lines part the groups of rows
  QList<int> linien;
  // QLabel is a QFrame too, so the search also returns all labels; the frame shape picks out the
  // lines.
  for (QFrame* f : w->findChildren<QFrame*>())
    if (f->frameShape() == QFrame::HLine && !f->isHidden()) linien << f->y();
  // The order of findChildren does not follow the position on screen, and the checks below need
  // the lines from top to bottom.
  std::sort(linien.begin(), linien.end());
  ASSERT_EQ(linien.size(), 3);
  // Each line must lie strictly in the gap between two groups. For the first that is between 2235
  // / 15 = 149 and 2400 / 15 = 160.
  EXPECT_TRUE(linien[0] > px(1920 + 315) && linien[0] < px(2400));
  EXPECT_TRUE(linien[1] > px(3120 + 315) && linien[1] < px(3600));
  EXPECT_TRUE(linien[2] > px(3960 + 315) && linien[2] < px(4440));

  QList<QWidget*> verborgen{w->Combo1, w->Picture[13], w->Command[29], w->Command[32]};
  for (int nr = 1; nr <= 12; ++nr) verborgen << w->Check[static_cast<size_t>(nr)];
  for (int nr : {2, 3, 4, 5, 6}) verborgen << w->Command[static_cast<size_t>(nr)];
  for (QLabel* l : w->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("Belegte Plätze (mit Vertrag)")) verborgen << l;
  // 4 controls, 12 boxes, 5 buttons and 1 label. If the label's text were not found, the list
  // would be one short and the loop would silently skip it.
  ASSERT_EQ(verborgen.size(), 22);  // Label13 is there too
  for (QWidget* c : verborgen) {
    EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_EQ(c->focusPolicy(), Qt::NoFocus) << c->objectName().toStdString();
    // 5760 twips are 384 pixels, ten beyond the client width of 374.
    EXPECT_GE(c->x(), px(5760)) << c->objectName().toStdString();
  }
  // the tab chain offers only controls in view, so the first focus lands on one of them
  int imBlick = 0;
  // The focus chain is a ring, so the walk ends when it comes back to the window itself.
  for (QWidget* c = w->nextInFocusChain(); c != w; c = c->nextInFocusChain())
    if ((c->focusPolicy() & Qt::TabFocus) && !c->isHidden()) {
      EXPECT_FALSE(verborgen.contains(c)) << c->objectName().toStdString();
      ++imBlick;
    }
  // Guards the loop above, which would also pass if the chain held no control at all.
  EXPECT_GT(imBlick, 0);
}

// Level 1 does not see the start boxes; "Beenden" still writes the flags they were loaded with.
TEST(StatusViewer, StartboxenNurAufStufeEinsVerborgen) {
  for (int stufe : {0, 1, 2}) {
    SCOPED_TRACE(stufe);
    Hafen h;
    h.zustand.lBenutzerstufe = stufe;
    // The flags here are "1", "0", "-1", an empty one, four times "0", "1" and twice "0". Only a
    // "1" counts as set, so the file written back differs from this one in its third and fourth
    // flag.
    h.dirs.schreiben(QStringLiteral("daten/status.ini"),
                     "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n\"1\"\r\n\"0\"\r\n\"-1\"\r\n\"\"\r\n\"0\"\r\n\"0\"\r\n"
                     "\"0\"\r\n\"0\"\r\n\"1\"\r\n\"0\"\r\n\"0\"\r\n");
    tenants::StatusViewer* w = tenants::StatusViewer::Instanz();
    // The rule is not a threshold: level 1 hides the boxes, while both 0 and 2 show them.
    for (int nr = 13; nr <= 23; ++nr) EXPECT_EQ(w->Check[static_cast<size_t>(nr)]->isHidden(), stufe == 1) << nr;
    w->Command1_Click();
    QFile f(vb::Pfad(h.dirs.daten, QStringLiteral("status.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    EXPECT_EQ(zeilen.at(10), QByteArray("\"1\"\r"));
    EXPECT_EQ(zeilen.at(12), QByteArray("\"0\"\r"));  // "-1" is not set
    EXPECT_EQ(zeilen.at(13), QByteArray("\"0\"\r"));  // nor an empty line
    EXPECT_EQ(zeilen.at(18), QByteArray("\"1\"\r"));
  }
}

// A colour picture recolours its row's layer on the current plan only; a cancelled colour
// dialog changes nothing at all.
TEST(StatusViewer, FarbwahlUndAbgebrochenerDialog) {
  Hafen h;
  tenants::StatusViewer* w = tenants::StatusViewer::Instanz();
  // Picture[8] goes with farben[7], as the pictures count from 1 and the colours from 0.
  const int32_t vorher = tenants::StatusDaten().werte.farben[7];
  // A copy and not a reference: the comparison after the cancelled dialog needs the layer as it
  // was before.
  const map::Layer status12 = *Layer(h, 1, "Status-12");
  {
    // The block ends this responder before the next one is set up with its own answers.
    ScriptedResponder r;
    r.cancel(QString());
    w->PictureClick(8);
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_EQ(tenants::StatusDaten().werte.farben[7], vorher);
  EXPECT_EQ(w->Picture[8]->palette().color(QPalette::Window), vb::FarbeAusZahl(vorher));
  EXPECT_EQ(*Layer(h, 1, "Status-12"), status12);
  ScriptedResponder r;
  // The two colours are handed out in the order of the clicks. The layer numbers run the other way
  // round: picture 8 belongs to "Status-12" and picture 9 to "Status-11".
  r.color(QString(), 0x00FF00).color(QString(), 0x0000FF);
  w->PictureClick(8);  // "Freistellungen"
  w->PictureClick(9);  // "Frei zur Vermietung"
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(w->Picture[8]->palette().color(QPalette::Window), vb::FarbeAusZahl(0x00FF00));
  EXPECT_EQ(Layer(h, 1, "Status-12")->fuellfarbe, 0x00FF00);
  // Choosing a colour also has to switch the filling on, or the new colour would not be seen.
  EXPECT_FALSE(Layer(h, 1, "Status-12")->ohneFuellung);
  EXPECT_EQ(Layer(h, 1, "Status-11")->fuellfarbe, 0x0000FF);
  EXPECT_NE(Layer(h, 0, "Status-12")->fuellfarbe, 0x00FF00);  // other plans wait for the next colouring
}

// "Alle Farben Ausblenden" of the current plan: the ticked category boxes are unticked with
// their handling, the category layers go, and the berth layer takes line 1 of status2.ini or,
// without a usable one, the colour of "Normale Ansicht".
TEST(StatusViewer, Command4MitUndOhneStatus2) {
  Hafen h;
  ASSERT_EQ(h.zustand.iAktPlan, 1);
  // Gives the button of "Normale Ansicht" a colour that appears nowhere else in the test, so the
  // fallback can be recognised.
  core::frmMain::SetzeKnopfFarbe(h.haupt()->Command3, 0x00AA00);
  tenants::StatusViewer* w = tenants::StatusViewer::Instanz();
  const struct {
    const char* datei;  // nullptr: no status2.ini
    int32_t farbe;
    bool meldung;
  } faelle[] = {{nullptr, 0x00AA00, false}, {"255\r\n0\r\n", 255, false}, {"rot\r\n0\r\n", 0x00AA00, true}};
  // All cases share one harbour and status2.ini stays once written, so the case without a file has
  // to come first.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei ? f.datei : "keine Datei");
    if (f.datei) h.dirs.schreiben(QStringLiteral("daten/status2.ini"), f.datei);
    // Filling is switched off again before each case, so that its return is the work of this click
    // and not of the one before.
    plan::LayerAendern(h.plan(1)->Map1->zeichnung(), QStringLiteral("Liegeplatz"), [](map::Layer& l) { l.ohneFuellung = true; });
    w->Check[2]->setChecked(true);
    ScriptedResponder r;
    w->Command4_Click();
    EXPECT_FALSE(w->Check[2]->isChecked());
    // Unticking box 2 runs its handling, which finds no such tenant in Süd and says so. That
    // message comes first; the one about an unreadable status2.ini follows.
    QStringList erwartet{QStringLiteral("Kein Einheimischer im Hafen Süd gefunden!")};
    if (f.meldung) erwartet << QStringLiteral("status2.ini");
    ASSERT_EQ(r.texts().size(), erwartet.size()) << r.texts().join(u'|').toStdString();
    for (int i = 0; i < erwartet.size(); ++i) EXPECT_TRUE(r.texts().at(i).contains(erwartet.at(i))) << r.texts().at(i).toStdString();
    EXPECT_EQ(Layer(h, 1, "Liegeplatz")->fuellfarbe, f.farbe);
    EXPECT_FALSE(Layer(h, 1, "Liegeplatz")->ohneFuellung);
    for (const char* n : {"Status-1", "Status-2", "Status-6"}) {
      EXPECT_EQ(Layer(h, 1, n), nullptr) << n;
      EXPECT_NE(Layer(h, 0, n), nullptr) << n;  // the other plan keeps them
    }
    // This layer belongs to the free berths and not to the tenant categories, so it is kept.
    EXPECT_NE(Layer(h, 1, "Status-7"), nullptr);
    EXPECT_TRUE(h.objekt(1, QStringLiteral("100103")).gueltig());  // the berth stays in the drawing
  }
}

// "Alle Farben Ausblenden" of all plans moves every berth with a row back onto "Liegeplatz",
// leaves the status layers with their colours and colours the berth layer by the user level.
TEST(StatusViewer, Command7AufAllenPlaenen) {
  for (int stufe : {0, 2}) {
    SCOPED_TRACE(stufe);
    Hafen h;
    h.zustand.lBenutzerstufe = stufe;
    core::frmMain::SetzeKnopfFarbe(h.haupt()->Command3, 0x00AA00);
    map::Zeichnung& z = h.plan(0)->Map1->zeichnung();
    // Puts a berth on a status layer by hand, so that there is something to move back without
    // running a colouring first.
    z.setObjektLayer(h.objekt(0, QStringLiteral("100001")).hObject(), Layer(h, 0, "Status-10")->handle);
    plan::LayerAendern(z, QStringLiteral("Status-10"), [](map::Layer& l) { l.fuellfarbe = 0x0A0A0A; });
    plan::LayerAendern(z, QStringLiteral("Liegeplatz"), [](map::Layer& l) { l.ohneFuellung = true; });
    // Its object stays in the drawing without a row in the table. The way back goes through the
    // rows, so this berth is not reached.
    h.zustand.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE RNummer = 100006"));
    tenants::StatusViewer* w = tenants::StatusViewer::Instanz();
    w->Command[7]->click();
    EXPECT_EQ(LayerVon(h, 0, "100001"), QStringLiteral("Liegeplatz"));
    EXPECT_EQ(LayerVon(h, 0, "100004"), QStringLiteral("Liegeplatz"));
    EXPECT_EQ(LayerVon(h, 1, "100103"), QStringLiteral("Liegeplatz"));
    EXPECT_EQ(LayerVon(h, 0, "100006"), QStringLiteral("Status-1"));  // no berth row: stays
    ASSERT_NE(Layer(h, 0, "Status-10"), nullptr);
    EXPECT_EQ(Layer(h, 0, "Status-10")->fuellfarbe, 0x0A0A0A);
    // Level 2 gets white whatever the button shows; level 0 takes the colour of "Normale Ansicht".
    const int32_t farbe = stufe == 2 ? 0xFFFFFF : 0x00AA00;
    EXPECT_EQ(Layer(h, 0, "Liegeplatz")->fuellfarbe, farbe);
    EXPECT_EQ(Layer(h, 1, "Liegeplatz")->fuellfarbe, farbe);
    // Unlike hiding the colours of the current plan, this path sets only the colour and leaves the
    // filling switched off.
    EXPECT_TRUE(Layer(h, 0, "Liegeplatz")->ohneFuellung);
    EXPECT_EQ(h.haupt()->sbStatusBar->Text(1), QStringLiteral("Fertig !!"));
  }
}

// "Umplatzierung" colours the present berths of the relocation tables of warteliste.mdb
// (column 16) on all plans and takes them back; with no entry it changes nothing at all.
TEST(StatusViewer, UmplatzierungAusDerWarteliste) {
  Hafen h;
  tenants::StatusViewer* w = tenants::StatusViewer::Instanz();
  tenants::StatusDaten().werte.ver[2] = 0x0000AA;
  // A marker text: if it is still there after the click, the run ended before it reported
  // anything.
  h.haupt()->sbStatusBar->setText(1, QStringLiteral("alt"));
  const map::Layer status8 = *Layer(h, 0, "Status-8");
  w->Command[30]->click();
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(1), QStringLiteral("alt"));
  EXPECT_EQ(*Layer(h, 0, "Status-8"), status8);
  const db::Database& wl = h.zustand.dbWarteliste;
  // The tables name a berth by its number only, without a plan. So '2' stands for 100002 in Nord
  // and 100102 in Süd, and '3' for 100003 and 100103. The entry without a present berth must be
  // passed over and not stop the rest.
  wl.Execute(QStringLiteral("INSERT INTO \"UMP-Auswärtige\" (Name, StandortJetzt) VALUES ('A', '2')"));
  wl.Execute(QStringLiteral("INSERT INTO \"UMP-Einheimische\" (Name) VALUES ('E')"));
  wl.Execute(QStringLiteral("INSERT INTO \"UMP-Einkauf\" (Name, StandortJetzt) VALUES ('K', '3')"));
  w->Command[30]->click();
  for (const auto& [plan, id] : {std::pair{0, "100002"}, {0, "100003"}, {1, "100102"}, {1, "100103"}})
    EXPECT_EQ(LayerVon(h, plan, id), QStringLiteral("Status-8")) << id;
  // A berth named in none of the tables stays where it was.
  EXPECT_EQ(LayerVon(h, 0, "100001"), QStringLiteral("Liegeplatz"));
  EXPECT_EQ(Layer(h, 1, "Status-8")->fuellfarbe, 0x0000AA);
  w->Command[33]->click();
  for (const auto& [plan, id] : {std::pair{0, "100002"}, {0, "100003"}, {1, "100102"}, {1, "100103"}})
    EXPECT_EQ(LayerVon(h, plan, id), QStringLiteral("Liegeplatz")) << id;
}

// All eleven flags: the walks run 11-16, 18, 20, 21, 17, 19, so of two states the later walk
// decides the berth's layer.
TEST(PRGstarter, AlleFlagsDieSpaetereFaerbungGewinnt) {
  Hafen h;
  h.dirs.schreiben(QStringLiteral("daten/status.ini"),
                   "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n"
                   "\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n\"1\"\r\n");
  const db::Value ja(QStringLiteral("1"));
  // Each case uses a berth of its own, so one start can check them all. A berth with two states
  // shows which walk came later: 100002 has an exemption and a notice and ends on "Status-10",
  // because notice is walked after the exemptions.
  const struct {
    int plan;
    int32_t nummer;
    std::vector<std::pair<db::Spaltenname, db::Value>> werte;
    const char* layer;
  } faelle[] = {
      // free berths: "Freie Plätze (ohne Vertrag)" comes after ACHTUNG and the exemptions, before notice and letting
      {0, 100001, {{L::Gekuendet, db::Value(Tag(5))}, {L::FreiZurVermietung, ja}}, "Status-11"},
      {0, 100002, {{L::Freistellung, db::Value(Tag(5))}, {L::Gekuendet, db::Value(Tag(5))}}, "Status-10"},
      {0, 100003, {{L::Achtung, db::Value(QStringLiteral("!"))}}, "Status-7"},
      // let berths: the category first, then exemption and ACHTUNG
      {0, 100004, {{L::Status, db::Value(QStringLiteral("Einkäufer"))}, {L::Achtung, db::Value(QStringLiteral("!"))}}, "Status-13"},
      {1, 100103, {{L::Status, db::Value(QStringLiteral("Gewerbler"))}, {L::Freistellung, db::Value(Tag(5))}}, "Status-12"},
      {0, 100006, {{L::Status, db::Value(QStringLiteral("Auswärtiger"))}}, "Status-3"},
  };
  // All values must be in place before the start, which reads the berths once for every flag.
  for (const auto& f : faelle)
    for (const auto& [spalte, wert] : f.werte) Setzen(h, f.nummer, spalte, wert);
  tenants::PRGstarter();
  for (const auto& f : faelle)
    EXPECT_EQ(LayerVon(h, f.plan, QString::number(f.nummer).toUtf8().constData()), QString::fromUtf8(f.layer)) << f.nummer;
}

}  // namespace

// The berth data sheet: the binding rules, the key-bound writes, paging and search, the
// refills other windows call, the level locks.
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "berth/model/Datenblatt.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Responder.h"

#include "core/PlanFenster.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/Map.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace L = spalten::marina::Liegeplatz;
using berth::dlgLiegeplatzeigenschaft;
using testing_support::AndererArbeitsplatz;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

// Checks the berth sheet from its pure rules for reading and storing values up to whole sequences
// of editing, paging and saving. The fixtures open the one shared sheet on a harbour of their own,
// change rows behind its back, trigger a write and read the table again, because a write has to
// hit the berth shown and not the one under the shared cursor. Messages are scripted before the
// step that raises them. Expected positions follow the running numbers of the berths, so tests
// that change those numbers do so before they page.
TEST(DatenblattRegeln, WahrheitstestUndSpeicherwerte) {
  // The flag columns hold several notations of true, so numbers, texts and real booleans have to
  // agree. A text without a known meaning, such as "X", counts as false, as does Null.
  const struct {
    db::Value wert;
    bool wahr;
  } faelle[] = {{db::Value(true), true},   {db::Value(-1), true},  {db::Value(QStringLiteral("-1")), true},
                {db::Value(1), true},      {db::Value(QStringLiteral("1")), true},
                {db::Value(QStringLiteral("Wahr")), true},        {db::Value(0), false},
                {db::Value(QStringLiteral("0")), false},          {db::Value(false), false},
                {db::Value(), false},      {db::Value(QStringLiteral("X")), false}};
  for (const auto& f : faelle) EXPECT_EQ(berth::IstWahr(f.wert), f.wahr) << f.wert.debugText().toStdString();

  using S = berth::Speicherregel;
  // Each rule has its own mark for a ticked box; an unticked box is stored as Null and not as "0",
  // and so is an empty text.
  EXPECT_EQ(berth::Speicherwert(S::X, QString(), true), db::Value(QStringLiteral("X")));
  EXPECT_EQ(berth::Speicherwert(S::Ausruf, QString(), true), db::Value(QStringLiteral("!")));
  EXPECT_EQ(berth::Speicherwert(S::Eins, QString(), true), db::Value(QStringLiteral("1")));
  EXPECT_EQ(berth::Speicherwert(S::MinusEins, QString(), true), db::Value(QStringLiteral("-1")));
  EXPECT_TRUE(berth::Speicherwert(S::MinusEins, QString(), false).isNull());
  EXPECT_TRUE(berth::Speicherwert(S::Text, QString(), false).isNull());

  // Point and comma are both read as the decimal sign and two places are written with a comma, so
  // "2.5" becomes "2,50". Text that is no number comes back unchanged.
  EXPECT_EQ(berth::ZweiStellen(QStringLiteral("2.5")), QStringLiteral("2,50"));
  EXPECT_EQ(berth::ZweiStellen(QStringLiteral("2,5")), QStringLiteral("2,50"));
  EXPECT_EQ(berth::ZweiStellen(QString()), QString());
  EXPECT_EQ(berth::ZweiStellen(QStringLiteral("breit")), QStringLiteral("breit"));

  // The three writes cover different numbers of columns. The column-by-column comparison further
  // down names the same sets, so a column added to one of them has to be entered there as well.
  EXPECT_EQ(berth::SpaltenImSatz(berth::kSpeichern), 120);
  EXPECT_EQ(berth::SpaltenImSatz(berth::kRueckschreiben), 119);
  EXPECT_EQ(berth::SpaltenImSatz(berth::kKurz), 86);
}

TEST(DatenblattRegeln, Kuendigungsdatum) {
  // The notice date is strict: empty, or two, two and four digits separated by points and naming a
  // day that exists. "1.3.2015" fails for its missing zeros, a trailing blank fails too, and
  // 31.02.2015 fails against the calendar.
  const struct {
    const char* text;
    bool gut;
  } faelle[] = {{"", true},           {"01.03.2015", true},  {"1.3.2015", false}, {"01.03.15", false},
                {"01-03-2015", false}, {"01.03.2015 ", false}, {"99.99.9999", false}, {"31.02.2015", false}};
  for (const auto& f : faelle) EXPECT_EQ(berth::KuendigungsdatumGueltig(QString::fromUtf8(f.text)), f.gut) << f.text;
}

// Common ground of the sheet tests: helpers that reach rows by key, past the sheet, and a clean-up
// that unloads the shared window.
class Datenblatt : public ::testing::Test {
 protected:
  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;

  // A berth number alone is not unique, since "1" exists on plan 0 and on plan 1; the plan is
  // therefore part of the condition. plan is an index into the fixture's plans, not the stored
  // key.
  int64_t Id(const QString& platzNr, int plan = 0) {
    db::Recordset r = p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE PlatzNr = ? AND BereichID = ?"),
                                               {db::Value(platzNr), db::Value(hafen.planId(plan))}, db::Art::Snapshot);
    return r(0).toLongLong();
  }
  // Reads the row by key and not through the shared cursor, so looking at a value does not move
  // the record other windows work on.
  db::Value Spalte(int64_t id, db::Spaltenname s) {
    db::Recordset r = p.dbMarina.OpenRecordset(QStringLiteral("SELECT \"%1\" FROM Liegeplatz WHERE ID = ?").arg(s.name.toString()),
                                               {db::Value(static_cast<qint64>(id))}, db::Art::Snapshot);
    return r(0);
  }
  // Writes behind the back of an open sheet; the boxes go on showing the old value until the sheet
  // is filled again.
  void Setzen(int64_t id, db::Spaltenname s, const db::Value& v) {
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE ID = ?").arg(s.name.toString()),
                       {v, db::Value(static_cast<qint64>(id))});
  }
  dlgLiegeplatzeigenschaft* Oeffnen(int64_t id) {
    dlgLiegeplatzeigenschaft::Zeigen(id, false, nullptr);
    return dlgLiegeplatzeigenschaft::Instanz();
  }
  // Counts the rows of the note log, which lives in a database of its own next to the berth data.
  qint64 Notizzeilen() {
    db::Database n = db::Database::Open(p.sDatenverzeichnis + QStringLiteral("/notizen.mdb"));
    db::Recordset r = n.OpenRecordset(QStringLiteral("SELECT count(*) FROM Protokoll"), {}, db::Art::Snapshot);
    return r(0).toLongLong();
  }
  // Runs before the fixture's members are destroyed, so the shared sheet is gone before the
  // harbour whose state it uses.
  void TearDown() override { dlgLiegeplatzeigenschaft::Entladen(); }
};

TEST_F(Datenblatt, FuellenNachDenRegeln) {
  const int64_t id = Id(QStringLiteral("1"));
  Setzen(id, L::Bezahlt, db::Value(true));
  Setzen(id, L::Strom, db::Value(QStringLiteral("1")));
  Setzen(id, L::WLAN, db::Value(QStringLiteral("0")));
  // Two rules meet here. WLAN is judged by truth, so "0" leaves its box unticked; Schifferpatent
  // and Achtung are judged by presence, so "0" and even an empty text tick theirs.
  Setzen(id, L::Schifferpatent, db::Value(QStringLiteral("0")));
  Setzen(id, L::Achtung, db::Value(QString()));
  Setzen(id, L::BootsBreite, db::Value(QStringLiteral("2.5")));
  // Both billing flags are set on purpose: the second address wins, so Check16 is ticked, Check15
  // is not, and the billing name reads "Zweit".
  Setzen(id, L::ReGleichAd1, db::Value(true));
  Setzen(id, L::ReGleichAd2, db::Value(true));
  Setzen(id, L::Ad2Name, db::Value(QStringLiteral("Zweit")));
  Setzen(id, L::Ad1Name, db::Value(QStringLiteral("Erst")));
  Setzen(id, L::FreiZurVermietung, db::Value(QStringLiteral("1")));  // no notice date: set all the same at load
  Setzen(id, L::PlatzArt, db::Value(QStringLiteral("1")));
  auto* w = Oeffnen(id);
  EXPECT_TRUE(w->Check4->isChecked());
  EXPECT_TRUE(w->Check1->isChecked());
  EXPECT_TRUE(w->Combo12->isVisibleTo(w));
  EXPECT_FALSE(w->Check7->isChecked());
  EXPECT_TRUE(w->Check8->isChecked());
  EXPECT_TRUE(w->Check18->isChecked());
  EXPECT_TRUE(w->Check17->isChecked());
  // The berth has no plate stored; the sheet offers "TG" as a start, and a later save stores it
  // like a typed text.
  EXPECT_EQ(w->Text14->text(), QStringLiteral("TG"));
  EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("2,50"));
  EXPECT_TRUE(w->Check16->isChecked());
  EXPECT_FALSE(w->Check15->isChecked());
  EXPECT_EQ(w->Text59->text(), QStringLiteral("Zweit"));
  EXPECT_EQ(w->Label26->text(), QStringLiteral("Trocken- Liegeplatz"));
  EXPECT_EQ(w->Text2->text(), QStringLiteral("Hafen Nord"));
  EXPECT_EQ(w->Text10->text(), QStringLiteral("1 von 9"));
  // Filling the boxes must not count as an edit, otherwise the first save would already write a
  // note row.
  EXPECT_EQ(w->lBemerkungGeaendert, 0);
  EXPECT_EQ(w->Schluessel(), id);
}

TEST_F(Datenblatt, SpeichernSchreibtNurDenGezeigtenPlatz) {
  const int64_t a = Id(QStringLiteral("1")), b = Id(QStringLiteral("2"));
  // Berth b differs from a in this flag, so a write that went to the wrong row would show up in
  // the checks on b.
  Setzen(b, L::Bezahlt, db::Value(true));
  auto* w = Oeffnen(a);
  w->Check8->setChecked(true);
  w->Check18->setChecked(true);
  // A name of one blank is not an empty name: the save is expected to store the berth as occupied.
  w->Text32->setText(QStringLiteral(" "));
  w->Text3->setText(QString());
  // another window moves the shared cursor before the save
  p.rsLiegeplatz.FindFirst(db::Kriterium(QStringLiteral("ID"), QStringLiteral("="), db::Value(static_cast<qint64>(b))));
  // The save has to use the key the sheet was filled with. If it used the cursor, which now stands
  // on b, the edits meant for a would overwrite the other berth.
  w->OKButton_Click();
  EXPECT_EQ(Spalte(a, L::Schifferpatent), db::Value(QStringLiteral("X")));
  EXPECT_EQ(Spalte(a, L::Achtung), db::Value(QStringLiteral("!")));
  EXPECT_EQ(Spalte(a, L::Belegung), db::Value(QStringLiteral("P-Belegt")));
  EXPECT_TRUE(Spalte(a, L::Bootsname).isNull());
  EXPECT_EQ(Spalte(a, L::Kennzeichen), db::Value(QStringLiteral("TG")));
  EXPECT_TRUE(Spalte(b, L::Schifferpatent).isNull());
  EXPECT_TRUE(berth::IstWahr(Spalte(b, L::Bezahlt)));
  EXPECT_EQ(p.rsLiegeplatz(L::ID).toLongLong(), a);  // the cursor back on the saved berth
}

TEST_F(Datenblatt, BlaetternUndSuchen) {
  const int64_t erster = Id(QStringLiteral("1"));
  auto* w = Oeffnen(erster);
  w->Command6_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2 von 9"));
  EXPECT_EQ(w->Text12->text(), QStringLiteral("2"));
  w->Command7_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("1 von 9"));
  {
    // The step is not refused at the first berth: the sheet looks for number 0, reports it as
    // missing, and warns only when asked to go below that.
    w->Command7_Click();  // seeks 0
    EXPECT_EQ(w->Text10->text(), QStringLiteral("0 nicht vorh."));
    ScriptedResponder r;
    r.ok(QStringLiteral("Erste Position in der Datenbank!"));
    w->Command7_Click();
    EXPECT_TRUE(r.allUsed());
    EXPECT_EQ(w->Text10->text(), QStringLiteral("0 nicht vorh."));
  }
  // a gap in the running numbers
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET LfdNr = 20 WHERE LfdNr = 3"));
  w->PlatzSucher(QStringLiteral("2"));
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2 von 9"));
  // A step counts from the number last looked for, not from the berth shown. After the missing 3
  // the next step therefore looks for 4, and a gap cannot hold up the paging.
  w->Command6_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("3 nicht vorh."));
  w->Command6_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("4 von 9"));
  // a number with a blank is another number
  w->PlatzSucher(QStringLiteral(" 4"));
  EXPECT_EQ(w->Text10->text(), QStringLiteral(" 4 nicht vorh."));
  EXPECT_EQ(w->Text12->text(), QStringLiteral("4"));  // the sheet still shows its berth
}

TEST_F(Datenblatt, NachFehlschritteBleibenDieHakenGespeichert) {
  const int64_t id = Id(QStringLiteral("6"));  // running number 6
  Setzen(id, L::Bezahlt, db::Value(true));
  Setzen(id, L::Strom, db::Value(QStringLiteral("-1")));
  // All other running numbers move up by 100, so 7 is missing and the step from 6 has to fail.
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET LfdNr = LfdNr + 100 WHERE ID <> ?"), {db::Value(static_cast<qint64>(id))});
  auto* w = Oeffnen(id);
  w->Command6_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("7 nicht vorh."));
  // The failed step changes the position text alone; if it also cleared the boxes, this save would
  // store the payment and power flags as Null.
  w->OKButton_Click();
  EXPECT_TRUE(berth::IstWahr(Spalte(id, L::Bezahlt)));
  EXPECT_EQ(Spalte(id, L::Strom), db::Value(QStringLiteral("-1")));
}

TEST_F(Datenblatt, NotizzeileEinmalProAenderung) {
  auto* w = Oeffnen(Id(QStringLiteral("1")));
  // A save without an edited note writes the berth but no log row.
  w->OKButton_Click();
  EXPECT_EQ(Notizzeilen(), 0);
  w->Text79->setText(QStringLiteral("Leine prüfen"));
  w->OKButton_Click();
  // The save before has reset the change mark, so this one finds nothing new to log and the count
  // stays at 1.
  w->OKButton_Click();
  EXPECT_EQ(Notizzeilen(), 1);
}

TEST_F(Datenblatt, Kuendigungsdatum) {
  const int64_t id = Id(QStringLiteral("1"));
  // The strict rule would refuse this form if it were typed. Since it was loaded and not touched,
  // the save lets it pass; otherwise an old value would block all later edits of the berth.
  Setzen(id, L::Gekuendet, db::Value(QStringLiteral("1.3.2015")));  // stored: never blocks
  auto* w = Oeffnen(id);
  w->Text3->setText(QStringLiteral("Möwe"));
  w->OKButton_Click();
  EXPECT_EQ(Spalte(id, L::Bootsname), db::Value(QStringLiteral("Möwe")));
  w->Text30->setText(QStringLiteral("99.99.9999"));
  w->Text3->setText(QStringLiteral("Adler"));
  ScriptedResponder r;
  r.ok(QStringLiteral("Fehler bei Datumseingabe > Kündigungsdatum > Bsp. 01.03.2015 < !!"));
  w->OKButton_Click();
  EXPECT_TRUE(r.allUsed());
  // The refusal covers the whole write: the valid new boat name is not stored either.
  EXPECT_EQ(Spalte(id, L::Bootsname), db::Value(QStringLiteral("Möwe")));
}

// The sheet of a berth without a number yet names it by its drawing's number, as the conflict
// message does: in the export's check of what is typed, and in the single invoice's question.
TEST_F(Datenblatt, EinPlatzOhneNummerHeisstNachSeinerID) {
  const int64_t id = Id(QStringLiteral("1"));
  Setzen(id, L::PlatzNr, db::Value());
  // The number in the text is RNummer, the one used in the drawing, and not the key in the ID
  // column, whatever the wording suggests.
  const QString name = QStringLiteral("Platz ohne Nummer mit der ID %1").arg(Spalte(id, L::RNummer).toString());
  const db::Value vorher = Spalte(id, L::Ad1Name);
  auto* w = Oeffnen(id);
  w->Text32->setText(QStringLiteral("Muster; Hans"));
  {
    ScriptedResponder r;
    // The check speaks of the berth by the same substitute name as the other messages, even though
    // its number is Null.
    r.ok(name + QStringLiteral(" kann nicht exportiert werden: Das Feld „Name“ enthält das Zeichen „;“"));
    w->OKButton_Click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  // The name with the semicolon has not reached the table, so the refusal came before the write.
  EXPECT_EQ(Spalte(id, L::Ad1Name), vorher);
  ScriptedResponder r;
  r.no(QStringLiteral("Einzelrechnung für %1 erstellen?").arg(name));
  w->show();
  testing_support::Klicken(*w->Command25);
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
}

TEST_F(Datenblatt, GeburtsdatumMussEsGeben) {
  // Birth dates are judged more loosely than the notice date: a year alone, a free word and short
  // forms all pass. Refused are entries built like day, month and year that name no real day, such
  // as 29.02.2015, while 29.02.2000 exists.
  const struct {
    const char* text;
    bool gut;
  } faelle[] = {{"", true},          {"01.03.1965", true},  {"1.3.65", true},     {"29.02.2000", true},
                {"1965", true},      {"unbekannt", true},   {"31.02.2015", false}, {"29.02.2015", false},
                {"32.1.1980", false}, {"12.13.1980", false}, {"30.02.80", false}};
  for (const auto& f : faelle) EXPECT_EQ(berth::GeburtsdatumGueltig(QString::fromUtf8(f.text)), f.gut) << f.text;

  // Every write of the sheet checks the date boxes and the boxes that go into the accounting
  // export the same way: a date typed anew that does not exist, or a ";" in a name or address
  // box, is refused with its message, nothing is written, the entries and the berth
  // stay. A value as stored never blocks a write.
  const int64_t id = Id(QStringLiteral("1"));
  Setzen(id, L::Bootsname, db::Value(QStringLiteral("Möwe")));
  // An impossible date that is already stored. It has to survive all three writes untouched and
  // must not raise a message.
  Setzen(id, L::Ad2GebDatum, db::Value(QStringLiteral("31.02.2015")));
  const QString geb = QStringLiteral("Fehler bei Datumseingabe > Geb.Datum > Bsp. 01.03.2015 < !!");
  const QString kuend = QStringLiteral("Fehler bei Datumseingabe > Kündigungsdatum > Bsp. 01.03.2015 < !!");
  // the tenant's name and address go into the accounting export: a ";" is refused as typed
  auto exportfeld = [](const char* feld) {
    return QStringLiteral("Platz 1 kann nicht exportiert werden: Das Feld „%1“ enthält das Zeichen „;“, das die "
                          "VRSG-Exportdatei nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag.")
        .arg(QString::fromUtf8(feld));
  };
  const QString name = exportfeld("Name"), strasse = exportfeld("Straße"), plz = exportfeld("PLZ"),
                ort = exportfeld("Ort"), land = exportfeld("Land");
  // The three ways the sheet writes a berth: the save button, the write-back before paging, and
  // the short write that other windows request. Each has to make the same checks.
  const struct {
    const char* name;
    std::function<void(dlgLiegeplatzeigenschaft*)> schreiben;
  } wege[] = {{"Speichern", [](auto* w) { w->OKButton_Click(); }},
              {"boxrefresh (>>)", [](auto* w) { w->Command6_Click(); }},
              {"speiQui", [](auto* w) { w->speiQui(); }}};
  // First name and surname both report the field "Name". The messages are held by reference, so
  // the strings above must outlive this table. Text54 gets an impossible date other than the
  // stored one, since an unchanged value would pass.
  const struct {
    const char* box;
    db::Spaltenname spalte;
    const char* falsch;
    const QString& meldung;
  } boxen[] = {{"Text42", L::Ad1GebDatum, "31.02.2015", geb},
               {"Text54", L::Ad2GebDatum, "30.02.2016", geb},
               {"Text85", L::Ad3GebDatum, "29.02.2015", geb},
               {"Text75", L::TmGebDatum, "32.1.1980", geb},
               {"Text30", L::Gekuendet, "31.04.2016", kuend},
               {"Text32", L::Ad1Name, "Muster; Hans", name},
               {"Text31", L::Ad1Vorname, "Hans;", name},
               {"Text33", L::Ad1Strasse, "Seeweg 1; 2", strasse},
               {"Text34", L::Ad1PLZ, "8;00", plz},
               {"Text35", L::Ad1Ort, "Ort;", ort},
               {"Text36", L::Ad1Land, "CH;", land}};
  // Three ways times eleven boxes give 33 passes, each with a freshly opened sheet.
  for (const auto& weg : wege) {
    for (const auto& b : boxen) {
      SCOPED_TRACE(std::string(weg.name) + " " + b.box);
      auto* w = Oeffnen(id);
      const QString position = w->Text10->text();
      const db::Value vorher = Spalte(id, b.spalte);
      auto* box = w->findChild<QLineEdit*>(QString::fromUtf8(b.box));
      ASSERT_NE(box, nullptr);
      box->setText(QString::fromUtf8(b.falsch));
      // A valid edit next to the wrong one: it must neither be stored nor be lost from its box
      // when the write is refused.
      w->Text3->setText(QStringLiteral("Adler"));
      ScriptedResponder r;
      r.ok(b.meldung);
      weg.schreiben(w);
      EXPECT_TRUE(r.allUsed());
      EXPECT_EQ(Spalte(id, L::Bootsname), db::Value(QStringLiteral("Möwe")));
      EXPECT_EQ(Spalte(id, b.spalte), vorher);
      EXPECT_EQ(box->text(), QString::fromUtf8(b.falsch));
      EXPECT_EQ(w->Text3->text(), QStringLiteral("Adler"));
      EXPECT_EQ(w->Text10->text(), position);
      // Unloading drops the refused entries, so the next pass is filled from the unchanged row.
      dlgLiegeplatzeigenschaft::Entladen();
    }
    // dates that exist go through; the impossible date as stored stays
    auto* w = Oeffnen(id);
    w->Text42->setText(QStringLiteral("28.02.2015"));
    // The name of the way serves as the boat name, so each way stores a value of its own and
    // cannot pass on what the previous one left.
    w->Text3->setText(QString::fromUtf8(weg.name));
    ScriptedResponder r;
    weg.schreiben(w);
    EXPECT_TRUE(r.asked().empty()) << weg.name;
    EXPECT_EQ(Spalte(id, L::Bootsname), db::Value(QString::fromUtf8(weg.name)));
    EXPECT_EQ(Spalte(id, L::Ad1GebDatum), db::Value(QStringLiteral("28.02.2015")));
    EXPECT_EQ(Spalte(id, L::Ad2GebDatum), db::Value(QStringLiteral("31.02.2015")));
    // Back to the starting values: the refusal checks of the next way expect "Möwe", and an empty
    // birth date lets its write be seen.
    Setzen(id, L::Bootsname, db::Value(QStringLiteral("Möwe")));
    Setzen(id, L::Ad1GebDatum, db::Value());
    dlgLiegeplatzeigenschaft::Entladen();
  }
}

TEST_F(Datenblatt, GeloeschterPlatzWirdNichtGeschrieben) {
  const int64_t id = Id(QStringLiteral("1"));
  auto* w = Oeffnen(id);
  // Removes the row while the sheet still shows it, so the write-back before paging finds nothing
  // to update.
  p.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE ID = ?"), {db::Value(static_cast<qint64>(id))});
  ScriptedResponder r;
  r.ok(QStringLiteral("nicht mehr in der Datenbank"));
  w->Command6_Click();
  EXPECT_TRUE(r.allUsed());
  // Unlike a refused entry, a vanished berth does not hold the sheet back: it moves on to number
  // 2, and the total has dropped from 9 to 8.
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2 von 8"));
}

// Another workstation sets Bootsname and Ad1Ort while the sheet is open; the sheet's user
// changed Kennzeichen. Each write of the sheet is refused with the conflict message naming the
// berth and the other's two columns: the row stays byte for byte as the other left it, the sheet keeps the entries and its
// berth (No), or shows the stored values (Yes). Then the write goes through, and the sheet's
// own earlier save is no conflict for the next write.
TEST_F(Datenblatt, FremdeAenderungWirdNieUeberschrieben) {
  const int64_t id = Id(QStringLiteral("1"));
  // A second workstation on the same database file; its updates do not pass through the sheet's
  // program state.
  AndererArbeitsplatz anderer(p.dbMarina.path());
  const QList<QVariant> schluessel{QVariant(static_cast<qlonglong>(id))};
  const QString zeile = QStringLiteral("SELECT * FROM Liegeplatz WHERE ID = ?");
  const QString konflikt = QStringLiteral("an einem anderen Arbeitsplatz geändert (Liegeplatz 1: Bootsname, Ad1Ort).");
  const struct {
    const char* name;
    std::function<void(dlgLiegeplatzeigenschaft*)> schreiben;
  } faelle[] = {{"Speichern", [](auto* w) { w->OKButton_Click(); }},
                {"boxrefresh (>>)", [](auto* w) { w->Command6_Click(); }},
                {"speiQui", [](auto* w) { w->speiQui(); }}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Sets the same starting row for each way, because the previous round ended with other values
    // in these columns.
    anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Bootsname = 'Möwe', Ad1Ort = NULL, Kennzeichen = NULL WHERE ID = ?"),
                       schluessel);
    auto* w = Oeffnen(id);
    const QString position = w->Text10->text();
    // The user's own edit is in a column the other workstation does not touch, so the message must
    // not name Kennzeichen.
    w->Text14->setText(QStringLiteral("SG 12"));
    anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Bootsname = 'Kormoran', Ad1Ort = 'Rorschach' WHERE ID = ?"),
                       schluessel);
    // Taken after the other workstation's change and before the sheet's write; an equal print
    // afterwards means that the refused write changed nothing.
    const QByteArray vorher = anderer.Abdruck(zeile, schluessel);
    // The argument false answers No: the sheet keeps the typed plate and goes on showing the boat
    // name it had loaded, not the foreign one.
    testing_support::KonfliktBeantworten(konflikt, false, [&] { f.schreiben(w); });
    EXPECT_EQ(anderer.Abdruck(zeile, schluessel), vorher);
    EXPECT_EQ(w->Schluessel(), id);
    EXPECT_EQ(w->Text10->text(), position);
    EXPECT_EQ(w->Text14->text(), QStringLiteral("SG 12"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("Möwe"));
    // The conflict is still there, since No has not taken over the foreign values. Yes fills the
    // sheet from the table, which gives up the user's plate.
    testing_support::KonfliktBeantworten(konflikt, true, [&] { f.schreiben(w); });
    EXPECT_EQ(anderer.Abdruck(zeile, schluessel), vorher);
    EXPECT_EQ(w->Text10->text(), position);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("Kormoran"));
    EXPECT_EQ(w->Text35->text(), QStringLiteral("Rorschach"));
    EXPECT_EQ(w->Text14->text(), QStringLiteral("TG"));  // Kennzeichen empty as stored
    // after the refill: the sheet's own save, then the write under test, no question asked
    w->Text14->setText(QStringLiteral("SG 12"));
    // The sheet has to remember what it has just stored as its new starting point; otherwise the
    // next write would take its own plate for a foreign change.
    w->OKButton_Click();
    w->Text3->setText(QStringLiteral("Seeadler"));
    f.schreiben(w);
    EXPECT_EQ(Spalte(id, L::Kennzeichen), db::Value(QStringLiteral("SG 12")));
    EXPECT_EQ(Spalte(id, L::Bootsname), db::Value(QStringLiteral("Seeadler")));
    // The town set by the other workstation was loaded by the refill and written back unchanged,
    // so it survives both saves.
    EXPECT_EQ(Spalte(id, L::Ad1Ort), db::Value(QStringLiteral("Rorschach")));
    dlgLiegeplatzeigenschaft::Entladen();
  }
}

// A change another workstation made in a column the write leaves alone is no conflict for
// that write (speiQui does not write Netto), but stays one for "Speichern".
TEST_F(Datenblatt, FremdeAenderungAusserhalbDesSchreibsatzes) {
  const int64_t id = Id(QStringLiteral("1"));
  auto* w = Oeffnen(id);
  // An edit in a column that the short write does cover, to show that the write really goes
  // through.
  w->Text3->setText(QStringLiteral("Albatros"));
  // A temporary object: it is destroyed at the end of the statement, so the second workstation is
  // gone before the sheet writes.
  AndererArbeitsplatz(p.dbMarina.path())
      .Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Netto = '12' WHERE ID = ?"), {QVariant(static_cast<qlonglong>(id))});
  w->speiQui();
  EXPECT_EQ(Spalte(id, L::Bootsname), db::Value(QStringLiteral("Albatros")));
  // The short write must not take over the foreign Netto as known: the full save covers that
  // column and still has to report the conflict. Answered with No, it leaves "12" in place.
  testing_support::KonfliktBeantworten(QStringLiteral("an einem anderen Arbeitsplatz geändert"), false,
                                       [w] { w->OKButton_Click(); });
  EXPECT_EQ(Spalte(id, L::Netto), db::Value(QStringLiteral("12")));
}

TEST_F(Datenblatt, GeschlossenesBlattBleibtZu) {
  const int64_t id = Id(QStringLiteral("1"));
  {
    // the load meets another workstation's lock: no hidden sheet stays behind
    p.dbMarina.setWartezeit(100);
    AndererArbeitsplatz anderer(p.dbMarina.path());
    // Holds the lock while the sheet tries to load; the waiting time was cut to 100 so that the
    // attempt fails quickly.
    anderer.Sperren(true);
    EXPECT_THROW(dlgLiegeplatzeigenschaft::Zeigen(id, false, nullptr), db::Fehler);
    EXPECT_FALSE(p.bDatenblattOffen);
  }
  // The lock ended with the block above, so the longer waiting time can return for the calls that
  // follow.
  p.dbMarina.setWartezeit(10000);
  EXPECT_FALSE(dlgLiegeplatzeigenschaft::Geladen());
  // Other windows call these services without knowing whether the sheet is open. On a closed sheet
  // they must not create one, and the question for its key is answered with 0.
  p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_boxxer, id);
  p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_Actu1, id);
  p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_PlatzSucher2, QStringLiteral("1"));
  EXPECT_FALSE(dlgLiegeplatzeigenschaft::Geladen());
  EXPECT_EQ(p.dienste.rufen(core::einstieg::dlgLiegeplatzeigenschaft_Schluessel), int64_t{0});
}

TEST_F(Datenblatt, BoxxerFuelltAuchDieVomLadenGefuelltenSpalten) {
  const int64_t id = Id(QStringLiteral("1"));
  auto* w = Oeffnen(id);
  // Set after the sheet was opened, so the boxes are still empty here and only a refill can bring
  // the values in.
  Setzen(id, L::TmName, db::Value(QStringLiteral("Gast")));
  Setzen(id, L::FreiZurVermietung, db::Value(QStringLiteral("1")));
  p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_boxxer, id);
  EXPECT_EQ(w->Text69->text(), QStringLiteral("Gast"));
  // This is the point of the refill: if it left out these two columns, the save would write their
  // old empty state over the stored values.
  w->OKButton_Click();
  EXPECT_EQ(Spalte(id, L::TmName), db::Value(QStringLiteral("Gast")));
  EXPECT_EQ(Spalte(id, L::FreiZurVermietung), db::Value(QStringLiteral("1")));
}

TEST_F(Datenblatt, SperrenNachStufe) {
  // One locked and one usable control for each level, as a quick check. The full table of locks is
  // tested further down.
  const struct {
    int stufe;
    const char* gesperrt;
    const char* offen;
  } faelle[] = {{0, "Text12", "Text29"}, {1, "Text30", "Text3"}, {3, "Combo1", "Text30"}, {2, "Combo15", "Combo1"}};
  for (const auto& f : faelle) {
    p.lBenutzerstufe = f.stufe;
    auto* w = Oeffnen(Id(QStringLiteral("1")));
    EXPECT_FALSE(w->findChild<QWidget*>(QString::fromUtf8(f.gesperrt))->isEnabled()) << f.stufe;
    EXPECT_TRUE(w->findChild<QWidget*>(QString::fromUtf8(f.offen))->isEnabled()) << f.stufe;
    dlgLiegeplatzeigenschaft::Entladen();
  }
}


// The column numbers of a list such as "4-17,19".
QSet<int> Spaltenliste(const char* liste) {
  // A set, so overlapping ranges would not count a column twice, and two lists can be compared by
  // subtraction.
  QSet<int> s;
  for (const QString& teil : QString::fromUtf8(liste).split(u',')) {
    const QStringList grenzen = teil.split(u'-');
    // A part without a hyphen has no second bound, so value() falls back to the first: "19" runs
    // from 19 to 19, while "4-17" adds 14 numbers.
    for (int c = grenzen[0].toInt(); c <= grenzen.value(1, grenzen[0]).toInt(); ++c) s.insert(c);
  }
  return s;
}

// The sheet on the full rows of the fixture harbour.
class VollesDatenblatt : public Datenblatt {
 protected:
  // Adds the fully filled berths and keeps their keys. The harbour is a member of the base class
  // and is therefore ready when this line runs.
  Hafen::Datenblattplaetze d = hafen.VolleLiegeplaetze();

  // The columns a write changed: every column but the key holds a marker of its type first,
  // one the sheet never writes, so every column the write assigned differs from it afterwards.
  QSet<int> Geschrieben(int64_t id, const std::function<void()>& schreiben) {
    // cid is the position of a column counted from 0, which is the numbering the expected column
    // lists use.
    db::Recordset info = p.dbMarina.OpenRecordset(
        QStringLiteral("SELECT cid, name, type FROM pragma_table_info('Liegeplatz') ORDER BY cid"), {}, db::Art::Snapshot);
    QStringList setzen, vergleich;
    QList<int> nummern;
    for (; !info.Eof(); info.MoveNext()) {
      const QString name = info(1).toString(), typ = info(2).toString();
      if (name == u"ID") continue;
      // The marker has to suit the declared type of the column. A column the write assigns loses
      // its marker and is recognised by that.
      const QString marke = typ.startsWith(u"TEXT")  ? QStringLiteral("'§'")
                            : typ == u"YESNO"        ? QStringLiteral("0")
                            : typ.startsWith(u"DATE") ? QStringLiteral("'2001-02-03'")
                                                     : QStringLiteral("4242");
      setzen << QStringLiteral("\"%1\" = %2").arg(name, marke);
      // IS NOT also gives a result for Null. With <> a column overwritten with Null would compare
      // as Null and be missed.
      vergleich << QStringLiteral("(\"%1\" IS NOT %2)").arg(name, marke);
      nummern << info(0).toInt();
    }
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET %1 WHERE ID = ?").arg(setzen.join(u',')),
                       {db::Value(static_cast<qint64>(id))});
    // Runs between setting and comparing the markers, so whatever differs afterwards was assigned
    // by this call.
    schreiben();
    db::Recordset r = p.dbMarina.OpenRecordset(
        QStringLiteral("SELECT %1 FROM Liegeplatz WHERE ID = ?").arg(vergleich.join(u',')),
        {db::Value(static_cast<qint64>(id))}, db::Art::Snapshot);
    QSet<int> geaendert;
    // The comparison results stand in the same order as nummern, which turns the position back
    // into the column number.
    for (int i = 0; i < nummern.size(); ++i)
      if (r(i).toLongLong() != 0) geaendert.insert(nummern[i]);
    return geaendert;
  }
  // The key is optional in the sheet; 0 stands for no berth, so a test can compare plain numbers.
  int64_t Angezeigt() {
    auto* w = dlgLiegeplatzeigenschaft::Instanz();
    return w->Schluessel().value_or(0);
  }
};

TEST_F(VollesDatenblatt, SchreibsaetzeImZeilenvergleich) {
  // The sets are written out by hand and not taken from the program, so a column lost or added
  // there shows up here. The full save differs from the write-back by column 85 alone.
  const QSet<int> rueck = Spaltenliste("4-17,19,21,23-34,38,44,46-49,53-58,61-63,71,73,74,77,80,82-84,86-126,128-139,141-155");
  QSet<int> speichern = rueck;
  speichern.insert(85);
  const QSet<int> kurz = Spaltenliste("4-17,19,21,24-34,38,44,46-49,53-58,61-63,73,74,80,86-126");
  // Protects the lists against typing errors; the sizes are the same 120, 119 and 86 that the rule
  // test expects.
  ASSERT_EQ(speichern.size(), 120);
  ASSERT_EQ(rueck.size(), 119);
  ASSERT_EQ(kurz.size(), 86);
  auto* w = Oeffnen(d.textFlags);
  const struct {
    const char* name;
    std::function<void()> schreiben;
    const QSet<int>& spalten;
  } faelle[] = {{"Speichern", [w] { w->OKButton_Click(); }, speichern},
                {"boxrefresh", [w] { EXPECT_TRUE(w->boxrefresh()); }, rueck},
                {"speiQui", [w] { w->speiQui(); }, kurz}};
  for (const auto& f : faelle) {
    const QSet<int> geschrieben = Geschrieben(d.textFlags, f.schreiben);
    // Compared in both directions, so a failure tells whether a column was written without being
    // in the set or was forgotten.
    EXPECT_EQ(geschrieben - f.spalten, QSet<int>()) << f.name << ": written beyond its set";
    EXPECT_EQ(f.spalten - geschrieben, QSet<int>()) << f.name << ": left out of its set";
  }
  // the other berths keep their rows
  EXPECT_EQ(Spalte(d.jaNein, L::Bootsname), db::Value(QStringLiteral("Möwe")));
}

TEST_F(VollesDatenblatt, FuellenAusDenVollenZeilen) {
  auto* w = Oeffnen(d.jaNein);
  EXPECT_TRUE(w->Check4->isChecked());    // True
  EXPECT_FALSE(w->Check2->isChecked());   // False
  EXPECT_TRUE(w->Check10->isChecked());   // True
  EXPECT_FALSE(w->Check1->isChecked());   // Null
  // These boxes follow presence, not truth: "0" and the empty text both tick, and Null alone
  // leaves the box empty.
  EXPECT_TRUE(w->Check19->isChecked());   // presence "0"
  EXPECT_TRUE(w->Check20->isChecked());   // presence ""
  EXPECT_FALSE(w->Check21->isChecked());  // Null
  // 118 and 119 both set: the billing address is address 2
  EXPECT_FALSE(w->Check15->isChecked());
  EXPECT_TRUE(w->Check16->isChecked());
  EXPECT_EQ(w->Combo19->currentText(), QStringLiteral("Frau"));
  EXPECT_EQ(w->Text59->text(), QStringLiteral("Seeger-Ruf"));
  EXPECT_EQ(w->Text62->text(), QStringLiteral("Kreuzlingen"));
  EXPECT_EQ(w->Text80->text(), QStringLiteral("071 000 00 00"));  // never copied over
  EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("2,50"));
  EXPECT_EQ(w->Label26->text(), QStringLiteral("Wasser- Liegeplatz"));
  EXPECT_EQ(p.sFoto3, QStringLiteral("boot3.jpg"));
  EXPECT_FALSE(w->Frame9->isVisibleTo(w));  // no exemption: the main tenant

  // Opens a second berth without unloading: the same window is filled again, so w stays usable and
  // no tick may remain from the first berth.
  Oeffnen(d.textFlags);
  EXPECT_TRUE(w->Check4->isChecked());   // "-1"
  EXPECT_TRUE(w->Check1->isChecked());   // "1"
  EXPECT_TRUE(w->Check7->isChecked());   // "Wahr"
  EXPECT_FALSE(w->Check6->isChecked());  // "0"
  EXPECT_TRUE(w->Check17->isChecked());  // notice date given
  EXPECT_EQ(w->Text69->text(), QStringLiteral("Gast"));
  EXPECT_TRUE(w->Frame9->isVisibleTo(w));  // the exemption shows the temporary tenant
  EXPECT_TRUE(w->Command3->isVisibleTo(w));
  EXPECT_EQ(w->Label26->text(), QStringLiteral("Trocken- Liegeplatz"));
}

TEST_F(VollesDatenblatt, Check17BeimOeffnenUndNachWeiter) {
  {
    ScriptedResponder r;  // on open: set from its column without the guard
    // The berth is marked as free for letting but has no notice date. Opening shows the stored
    // state as it is and asks nothing.
    auto* w = Oeffnen(d.frei);
    EXPECT_TRUE(w->Check17->isChecked());
    EXPECT_TRUE(r.asked().empty()) << r.texts().join(u'|').toStdString();
  }
  auto* w = dlgLiegeplatzeigenschaft::Instanz();
  {
    ScriptedResponder r;  // after ">>" onto a berth with a notice date: no message
    // Command7 steps back from d.frei to d.textFlags, so the Command6 further down leads to d.frei
    // again, this time by paging.
    w->Command7_Click();
    EXPECT_EQ(Angezeigt(), d.textFlags);
    EXPECT_TRUE(w->Check17->isChecked());
    EXPECT_TRUE(r.asked().empty()) << r.texts().join(u'|').toStdString();
  }
  {
    ScriptedResponder r;  // ">>" onto the free berth without a notice date: the guard judges it
    // By paging, the tick runs through the same guard as a click of the user: the message appears
    // and the tick is taken back, although opening the same berth had shown it.
    r.ok(QStringLiteral("steht nur zur Verfügung wenn Platz Gekündet ist !!"));
    w->Command6_Click();
    EXPECT_TRUE(r.allUsed());
    EXPECT_EQ(Angezeigt(), d.frei);
    EXPECT_FALSE(w->Check17->isChecked());
  }
}

TEST_F(VollesDatenblatt, PlatzOhnePlan) {
  {
    ScriptedResponder r;
    // The missing plan is reported, but the berth is still filled and bound to its key; just the
    // two plan boxes stay empty.
    r.ok(QStringLiteral("Fehler (keine Plan vorhanden)"));
    auto* w = Oeffnen(d.ohnePlan);
    EXPECT_TRUE(r.allUsed());
    EXPECT_EQ(w->Schluessel(), d.ohnePlan);
    EXPECT_EQ(w->Text12->text(), QStringLiteral("30"));
    EXPECT_EQ(w->Text10->text(), QStringLiteral("11 von 11"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Text2->text().isEmpty());
    // no plan record: the master-data boxes stay clickable and answer with their notice
    EXPECT_TRUE(w->Text12->isEnabled());
    EXPECT_TRUE(w->Combo9->isEnabled());
    EXPECT_TRUE(w->Text1->isEnabled());
  }
  auto* w = dlgLiegeplatzeigenschaft::Instanz();
  // The running numbers end with 9 and 11. From 9 the first step meets the gap at 10 and the
  // second reaches the berth without a plan.
  Oeffnen(Id(QStringLiteral("3"), 1));  // running number 9
  w->Command6_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("10 nicht vorh."));
  {
    // by ">>": filled and bound all the same
    ScriptedResponder r;
    r.ok(QStringLiteral("Fehler (keine Plan vorhanden)"));
    w->Command6_Click();
    EXPECT_TRUE(r.allUsed());
    EXPECT_EQ(w->Schluessel(), d.ohnePlan);
    EXPECT_EQ(w->Text12->text(), QStringLiteral("30"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Text2->text().isEmpty());
  }
  w->Text3->setText(QStringLiteral("Kormoran"));
  // The berth has to remain editable: a save after the message finds its row by key and needs no
  // plan.
  w->OKButton_Click();
  EXPECT_EQ(Spalte(d.ohnePlan, L::Bootsname), db::Value(QStringLiteral("Kormoran")));
}

TEST_F(VollesDatenblatt, NaechsterPlatzAufSeinemMaximiertenPlanGewaehlt) {
  // Selects a neighbour on the target plan first, to show that paging replaces the selection and
  // does not add to it.
  hafen.auswaehlen(1, {QStringLiteral("100102")});
  auto* w = Oeffnen(Id(QStringLiteral("6")));  // running number 6, plan 0
  w->Command6_Click();                         // 7: "1" on plan 1
  EXPECT_EQ(Angezeigt(), Id(QStringLiteral("1"), 1));
  EXPECT_TRUE(hafen.plan(1)->Rahmen()->isMaximized());
  EXPECT_TRUE(hafen.objekt(1, QStringLiteral("100101")).IsSelected());
  EXPECT_FALSE(hafen.objekt(1, QStringLiteral("100102")).IsSelected());
  // Paging selects the object by program; afterwards the reporting of selections has to be on, so
  // that clicks in the plan are noticed again.
  EXPECT_TRUE(p.bSelektionMelden);
  EXPECT_EQ(p.rsLiegeplatz(L::ID).toLongLong(), Angezeigt());
}

TEST_F(VollesDatenblatt, DoppelteNummernNiedrigsterSchluesselGewinnt) {
  const int64_t zwei = Id(QStringLiteral("2"));
  // The test depends on the order of the keys: the regular berth 2 must have the lower one for the
  // rule to be visible.
  ASSERT_LT(zwei, d.doppelt);
  auto* w = Oeffnen(d.jaNein);
  // The steps build on each other, each starting from the berth the one before has reached, so
  // their order must not change. The last one leaves the duplicate, whose running number is 2, and
  // therefore arrives at 3.
  const struct {
    const char* schritt;
    std::function<void()> tun;
    int64_t erwartet;
  } faelle[] = {
      {">> from 1 onto running number 2", [w] { w->Command6_Click(); }, zwei},
      {"\"1\" on both plans", [w] { w->PlatzSucher(QStringLiteral("1")); }, d.jaNein},
      {"<< from 3 onto running number 2", [w] {
         w->PlatzSucher(QStringLiteral("3"));
         w->Command7_Click();
       }, zwei},
      {"the duplicate found by its own number", [w] { w->PlatzSucher(QStringLiteral("22")); }, d.doppelt},
      {">> from the duplicate counts from its running number 2",
       [w] { w->Command6_Click(); }, Id(QStringLiteral("3"))},
  };
  for (const auto& f : faelle) {
    f.tun();
    EXPECT_EQ(Angezeigt(), f.erwartet) << f.schritt;
  }
}

TEST_F(VollesDatenblatt, AbgelehntesSchreibenBehaeltDieEingaben) {
  // Makes the database itself refuse one particular boat name. That produces a failure the sheet's
  // own checks cannot foresee.
  p.dbMarina.Execute(QStringLiteral(
      "CREATE TRIGGER weigern BEFORE UPDATE ON Liegeplatz WHEN NEW.Bootsname = 'Fehler' BEGIN SELECT RAISE(ABORT, 'Wert verweigert'); END"));
  auto* w = Oeffnen(d.jaNein);
  w->Text79->setText(QStringLiteral("Leine prüfen"));
  w->Text3->setText(QStringLiteral("Fehler"));
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Der Liegeplatz 1 konnte nicht gespeichert werden"));
    w->OKButton_Click();
    ASSERT_TRUE(r.allUsed());
    // The message passes on the reason given by the database, not just the fact that the save
    // failed.
    EXPECT_TRUE(r.asked()[0].text.contains(QStringLiteral("Wert verweigert"))) << r.asked()[0].text.toStdString();
  }
  EXPECT_EQ(Notizzeilen(), 0);  // no note row without its berth
  // The note is still marked as changed, so the save after the correction writes its log row; a
  // mark reset too early would lose it.
  EXPECT_EQ(w->lBemerkungGeaendert, 2);
  EXPECT_TRUE(Spalte(d.jaNein, L::NotizHM).isNull());
  const QString position = w->Text10->text();
  {
    // the write-back before ">>": message, no move, the edits stay
    ScriptedResponder r;
    r.ok(QStringLiteral("Der Liegeplatz 1 konnte nicht gespeichert werden"));
    // Paging would replace the boxes with another berth's data, so a failed write-back has to stop
    // the move.
    w->Command6_Click();
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_EQ(w->Schluessel(), d.jaNein);
  EXPECT_EQ(w->Text10->text(), position);
  EXPECT_EQ(w->Text3->text(), QStringLiteral("Fehler"));
  EXPECT_EQ(w->Text79->text(), QStringLiteral("Leine prüfen"));
  EXPECT_EQ(Spalte(d.jaNein, L::Bootsname), db::Value(QStringLiteral("Möwe")));
  // once the value is mended, one save writes berth and note
  w->Text3->setText(QStringLiteral("Möwe II"));
  w->OKButton_Click();
  EXPECT_EQ(Spalte(d.jaNein, L::Bootsname), db::Value(QStringLiteral("Möwe II")));
  EXPECT_EQ(Notizzeilen(), 1);
}

TEST_F(VollesDatenblatt, NurDerGezeigtePlatzAendertSich) {
  const int64_t anderer = Id(QStringLiteral("2"), 1);
  // Three ways in which other windows move the shared cursor while the sheet has unsaved edits.
  // None of them may decide which berth the sheet writes.
  const struct {
    const char* wer;
    std::function<void()> bewegen;
  } beweger[] = {
      {"plan selection", [this] { hafen.auswaehlen(1, {QStringLiteral("100102")}); }},
      {"notes <<", [this, anderer] {
         p.rsLiegeplatz.FindFirst(db::Kriterium(QStringLiteral("ID"), QStringLiteral("="), db::Value(static_cast<qint64>(anderer))));
       }},
      {"list refresh", [this] { p.rsLiegeplatz.Requery(); p.rsLiegeplatz.MoveLast(); }},
  };
  const struct {
    const char* was;
    std::function<void(dlgLiegeplatzeigenschaft*)> tun;
  } aktionen[] = {{"Speichern", [](auto* w) { w->OKButton_Click(); }},
                  {">>", [](auto* w) { w->Command6_Click(); }},
                  {"PlatzSucher", [](auto* w) { w->PlatzSucher(QStringLiteral("3")); }}};
  // Three movers times three actions give nine combinations, each with a new sheet.
  for (const auto& b : beweger)
    for (const auto& a : aktionen) {
      // Empties the boat name of all other berths, so one count at the end reveals a write to the
      // wrong row.
      p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Bootsname = NULL WHERE ID <> ?"),
                         {db::Value(static_cast<qint64>(d.jaNein))});
      auto* w = Oeffnen(d.jaNein);
      w->Text3->setText(QStringLiteral("Albatros"));
      // Has to come between the edit and the write; at that moment the cursor and the sheet stand
      // on different berths.
      b.bewegen();
      a.tun(w);
      EXPECT_EQ(Spalte(d.jaNein, L::Bootsname), db::Value(QStringLiteral("Albatros"))) << b.wer << " / " << a.was;
      db::Recordset r = p.dbMarina.OpenRecordset(
          QStringLiteral("SELECT count(*) FROM Liegeplatz WHERE Bootsname IS NOT NULL AND ID <> ?"),
          {db::Value(static_cast<qint64>(d.jaNein))}, db::Art::Snapshot);
      EXPECT_EQ(r(0).toLongLong(), 0) << b.wer << " / " << a.was;
      dlgLiegeplatzeigenschaft::Entladen();
      // Restores the old name, because otherwise "Albatros" would already be stored in the next
      // round and its check would prove nothing.
      p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Bootsname = 'Möwe' WHERE ID = ?"),
                         {db::Value(static_cast<qint64>(d.jaNein))});
    }
}

TEST_F(VollesDatenblatt, KleineHandler) {
  auto* w = Oeffnen(d.jaNein);
  {  // address tabs
    // Without a status the sheet refuses to leave the first address, so the frames must not change
    // on the first click.
    w->Combo16->setEditText(QString());
    ScriptedResponder r;
    r.ok(QStringLiteral("kein Status angegeben!"));
    // The signal is raised directly; this tests the sheet's reaction and does not depend on where
    // the tab is drawn.
    Q_EMIT w->TabStrip1->tabBarClicked(1);
    EXPECT_TRUE(r.allUsed());
    EXPECT_TRUE(w->Frame5->isVisibleTo(w));
    EXPECT_FALSE(w->Frame6->isVisibleTo(w));
    EXPECT_FALSE(w->Frame7->isVisibleTo(w));
    w->Combo16->setEditText(QStringLiteral("Einheimische"));
    Q_EMIT w->TabStrip1->tabBarClicked(1);
    EXPECT_TRUE(w->Frame6->isVisibleTo(w));
    EXPECT_FALSE(w->Frame5->isVisibleTo(w));
    Q_EMIT w->TabStrip1->tabBarClicked(2);
    EXPECT_TRUE(w->Frame7->isVisibleTo(w));
    EXPECT_FALSE(w->Frame6->isVisibleTo(w));
    Q_EMIT w->TabStrip1->tabBarClicked(0);
    EXPECT_TRUE(w->Frame5->isVisibleTo(w));
    EXPECT_FALSE(w->Frame7->isVisibleTo(w));
  }
  {  // billing address copies; its phones, mail, fax and birth date are kept
    // The two billing boxes exclude each other, so ticking the first address has to release the
    // second and copy the other name and street.
    w->Check15->setChecked(true);
    EXPECT_FALSE(w->Check16->isChecked());
    EXPECT_EQ(w->Combo19->currentText(), QStringLiteral("Herr"));
    EXPECT_EQ(w->Text59->text(), QStringLiteral("Seeger"));
    EXPECT_EQ(w->Text60->text(), QStringLiteral("Uferweg 1"));
    // Unticking empties what was copied. Phone and mail are not part of the copy and must keep
    // what belongs to the billing address.
    w->Check15->setChecked(false);
    EXPECT_TRUE(w->Combo19->currentText().isEmpty());
    EXPECT_TRUE(w->Text59->text().isEmpty());
    EXPECT_EQ(w->Text80->text(), QStringLiteral("071 000 00 00"));
    EXPECT_EQ(w->Text83->text(), QStringLiteral("werft@example.ch"));
  }
  {  // year list of the contract end
    const struct {
      int zeile;
      const char* ende;
    } jahre[] = {{8, "31.03.2015"}, {0, ""}, {13, ""}};
    for (const auto& j : jahre) {
      // Filled before each click, so a row that is meant to empty the box can be told from a row
      // that does nothing.
      w->Text57->setText(QStringLiteral("01.01.2000"));
      w->List2->show();
      Q_EMIT w->List2->itemClicked(w->List2->item(j.zeile));
      EXPECT_EQ(w->Text57->text(), QString::fromUtf8(j.ende)) << j.zeile;
      EXPECT_FALSE(w->List2->isVisibleTo(w));
    }
  }
  {  // date key filter
    // Digits, points and blanks pass, a comma becomes a point and the rest is swallowed: "1a-2
    // .x3" leaves "12 .3".
    const struct {
      QLineEdit* box;
      const char* tasten;
      const char* ergebnis;
    } filter[] = {{w->Text30, "12,03,2015", "12.03.2015"}, {w->Text66, "1a-2 .x3", "12 .3"}, {w->Text77, "ä9", "9"}};
    for (const auto& f : filter) {
      f.box->clear();
      f.box->setFocus();
      for (const QChar c : QString::fromUtf8(f.tasten)) {
        // The event carries the character as text and no key code, so the filter is tested on the
        // typed text.
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(f.box, &druck);
      }
      EXPECT_EQ(f.box->text(), QString::fromUtf8(f.ergebnis)) << f.tasten;
    }
    w->Text57->setText(QString());
    QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(w->Text57, &druck);  // the contract end has no filter
    EXPECT_EQ(w->Text57->text(), QStringLiteral("x"));
  }
  {  // the exemption key date one year on and back
    // A year is added or taken off by the calendar: 29.02.2016 has no counterpart in 2017 and
    // becomes 28.02.2017. An empty box and a text that is no date stay as they are.
    const struct {
      const char* vorher;
      QPushButton* knopf;
      const char* nachher;
    } schritte[] = {{"31.12.2015", w->Command12, "31.12.2016"}, {"31.12.2015", w->Command23, "31.12.2014"},
                    {"", w->Command12, ""},                     {"29.02.2016", w->Command12, "28.02.2017"},
                    {"kein Datum", w->Command23, "kein Datum"}};
    for (const auto& s : schritte) {
      w->Text67->setText(QString::fromUtf8(s.vorher));
      s.knopf->click();
      EXPECT_EQ(w->Text67->text(), QString::fromUtf8(s.nachher)) << s.vorher;
    }
  }
  {  // "free for letting" needs a notice date; clearing it never asks
    w->Check17->setChecked(false);
    w->Text30->setText(QString());
    ScriptedResponder r;
    r.ok(QStringLiteral("steht nur zur Verfügung wenn Platz Gekündet ist !!"));
    // Without a notice date the tick is refused with a message and removed again; that removal
    // must not raise a second one.
    w->Check17->setChecked(true);
    EXPECT_TRUE(r.allUsed());
    EXPECT_FALSE(w->Check17->isChecked());
    w->Text30->setText(QStringLiteral("31.03.2016"));
    w->Check17->setChecked(true);
    EXPECT_TRUE(w->Check17->isChecked());
    w->Check17->setChecked(false);
    // One message in the whole block: neither ticking with a notice date nor unticking has asked
    // anything.
    EXPECT_EQ(r.asked().size(), 1u);
  }
  {  // the remark marks 1, the note 2; the remark after the note leaves no note row
    w->Text79->setText(QStringLiteral("Fender fehlt"));
    w->Text19->setText(QStringLiteral("Rechnung offen"));
    // One field holds the mark, so the later edit replaces the earlier one: the note set 2, the
    // remark then set 1.
    EXPECT_EQ(w->lBemerkungGeaendert, 1);
  }
  {  // leerer empties every text box, also the hidden ones, and writes nothing
    w->leerer();
    // An editable combo box contains a line edit of its own, which findChildren() also returns;
    // those are skipped because Combo17 keeps its title.
    for (QLineEdit* t : w->findChildren<QLineEdit*>())
      if (!qobject_cast<QComboBox*>(t->parentWidget())) {
        EXPECT_TRUE(t->text().isEmpty()) << t->objectName().toStdString();
      }
    EXPECT_EQ(w->Combo17->currentText(), QStringLiteral("Herr"));
    // The boxes are empty but the row is not: clearing the sheet must not reach the table without
    // a save.
    EXPECT_EQ(Spalte(d.jaNein, L::Ad1Name), db::Value(QStringLiteral("Seeger")));
    EXPECT_EQ(Spalte(d.jaNein, L::Ad3TelP), db::Value(QStringLiteral("071 000 00 00")));
  }
}

TEST_F(VollesDatenblatt, AusbuchenBisZurFrage) {
  std::vector<int64_t> ausgebucht;
  // Collects the keys instead of opening the real window, so it can be checked for which berth and
  // how often the step was started.
  p.dienste.ersetzen(core::einstieg::DLGAusbuchen,
                     [&ausgebucht](int64_t id, const core::Gezeigt&) { ausgebucht.push_back(id); });
  {
    auto* w = Oeffnen(Id(QStringLiteral("2")));  // free: the sheet closes first, then the message
    ScriptedResponder r;
    r.ok(QStringLiteral("Platz ist derzeit nicht Vermietet!"));
    w->Command18_Click();
    EXPECT_TRUE(r.allUsed());
    // Either outcome will do, a sheet that has been unloaded or one that is merely hidden, as long
    // as it is no longer on screen.
    EXPECT_FALSE(dlgLiegeplatzeigenschaft::Geladen() && dlgLiegeplatzeigenschaft::Instanz()->isVisible());
  }
  dlgLiegeplatzeigenschaft::Entladen();
  for (const bool ja : {false, true}) {
    auto* w = Oeffnen(d.textFlags);
    // Moves the shared cursor away, so a step that took its key from there would hand on the wrong
    // berth.
    p.rsLiegeplatz.MoveFirst();  // the cursor elsewhere: the shown berth counts
    ScriptedResponder r;
    if (ja)
      r.yes(QStringLiteral("....Sind Sie Sicher ?"));
    else
      r.no(QStringLiteral("....Sind Sie Sicher ?"));
    w->Command18_Click();
    EXPECT_TRUE(r.allUsed());
    EXPECT_EQ(r.asked()[0].title, QStringLiteral("Mieter Ausbuchen"));
    dlgLiegeplatzeigenschaft::Entladen();
  }
  // One entry from two rounds: No started nothing, and Yes handed on the berth that was shown.
  EXPECT_EQ(ausgebucht, std::vector<int64_t>{d.textFlags});
}

TEST_F(Datenblatt, LiegeplatzBlaettern) {
  const int64_t fuenf = Id(QStringLiteral("5"));
  // Gives berth 5 the lowest running number, so opening without a key has to find it by that
  // number and not by the order of the keys.
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET LfdNr = 0 WHERE ID = ?"), {db::Value(static_cast<qint64>(fuenf))});
  p.rsLiegeplatz.MoveLast();
  // Stepping past the last row leaves the cursor without a record, so the entry cannot simply take
  // over the current berth.
  p.rsLiegeplatz.MoveNext();  // no current row
  p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft);
  ASSERT_TRUE(dlgLiegeplatzeigenschaft::Geladen());
  EXPECT_EQ(dlgLiegeplatzeigenschaft::Instanz()->Schluessel(), fuenf);
  EXPECT_TRUE(dlgLiegeplatzeigenschaft::Instanz()->isVisible());
  dlgLiegeplatzeigenschaft::Entladen();

  p.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz"));
  // The shared cursor still holds the deleted rows until it is queried again.
  p.rsLiegeplatz.Requery();
  ScriptedResponder r;
  r.ok(QStringLiteral("Es ist noch kein Liegeplatz angelegt."));
  p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft);
  EXPECT_TRUE(r.allUsed());
  // An empty table ends with the message; no empty sheet may stay behind.
  EXPECT_FALSE(dlgLiegeplatzeigenschaft::Geladen());
}

TEST_F(Datenblatt, PlatznummerFilternUndUebernehmen) {
  const struct {
    int32_t rNummer;
    const char* nummer;  // nullptr: Null
  } nummern[] = {{100002, "10"}, {100003, "100"}, {100005, " 1"}, {100006, "a1"}, {100101, "A1"}, {100102, nullptr}};
  // The numbers are chosen to separate near cases: a leading blank, upper and lower case, a longer
  // number with the same start, and one berth without any number.
  for (const auto& n : nummern)
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET PlatzNr = ? WHERE RNummer = ?"),
                       {n.nummer ? db::Value(QString::fromUtf8(n.nummer)) : db::Value(), db::Value(static_cast<double>(n.rNummer))});
  berth::Platznummer dlg;
  auto liste = [&dlg] {
    QStringList l;
    for (int i = 0; i < dlg.Grid2->Rows(); ++i) l << dlg.Grid2->TextMatrix(i, 0);
    return l;
  };
  EXPECT_TRUE(dlg.Text1->text().isEmpty());
  EXPECT_TRUE(liste().isEmpty());  // empty until the first change
  // Nine berths minus the one with Null leave 8; the full list is loaded at once, while the
  // visible grid waits for a text.
  EXPECT_EQ(dlg.Grid1.size(), 8);  // the Null number left out
  // The filter compares the beginning of the number exactly: "1" finds 10 and 100 but not " 1",
  // and "a" does not find "A1".
  const struct {
    const char* text;
    QStringList treffer;
  } faelle[] = {
      {"1", {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100")}},
      {"10", {QStringLiteral("10"), QStringLiteral("100")}},
      {" ", {QStringLiteral(" 1")}},
      {"a", {QStringLiteral("a1")}},
      {"A", {QStringLiteral("A1")}},
      {"1000", {}},
      {"x", {}},
  };
  for (const auto& f : faelle) {
    dlg.Text1->setText(QString::fromUtf8(f.text));
    EXPECT_EQ(liste(), f.treffer) << f.text;
  }
  dlg.Text1->setText(QString());
  EXPECT_EQ(liste().size(), 8);  // an empty text lists every number
  dlg.Text1->setText(QStringLiteral("1"));
  const int zeile = static_cast<int>(liste().indexOf(QStringLiteral("10")));
  // Taking over a row writes its number into the text box, and that change filters again: with
  // "10" the rows 10 and 100 remain.
  Q_EMIT dlg.Grid2->Click(zeile, 0);
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("10"));
  EXPECT_EQ(liste(), (QStringList{QStringLiteral("10"), QStringLiteral("100")}));
  // Rows outside the list are ignored, below the end as well as with a negative index, so the
  // chosen number stays.
  Q_EMIT dlg.Grid2->Click(7, 0);  // below the last row: nothing
  Q_EMIT dlg.Grid2->Click(-1, 0);
  EXPECT_EQ(dlg.Text1->text(), QStringLiteral("10"));
}

TEST_F(Datenblatt, PlatznummerBewegtDasBlatt) {
  auto* w = Oeffnen(Id(QStringLiteral("1")));
  // Queued before the click, because the click does not return while the dialog is open; the timer
  // fires inside the dialog's own event loop and operates it there.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<berth::Platznummer*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->Text1->setText(QStringLiteral("4"));
    d->Command1->click();
  });
  w->Command20->click();
  EXPECT_EQ(w->Text12->text(), QStringLiteral("4"));
  // The number is carried into the search of the sheet, which really moves to that berth and does
  // not just change the text of the box.
  EXPECT_EQ(w->Schluessel(), Id(QStringLiteral("4")));
}

TEST_F(Datenblatt, GrafikUpdateMachtDieLiegeplatzlayerWaehlbar) {
  for (int i = 0; i < 2; ++i)
    for (const char* name : {"100001", "100004"}) {
      map::MapObject o = hafen.objekt(0, QString::fromUtf8(name));
      // The layer is fetched, changed and then put back on the object; the lock is in place before
      // the sheet is opened.
      map::MapLayer l = o.layer();
      l.setSelectable(false);
      o.setLayer(l);
    }
  // Locks a layer on the second plan too, since the update has to reach more than the plan of the
  // berth shown.
  map::MapObject o1 = hafen.objekt(1, QStringLiteral("100101"));
  map::MapLayer l1 = o1.layer();
  l1.setSelectable(false);
  o1.setLayer(l1);
  auto* w = Oeffnen(Id(QStringLiteral("1")));
  w->GrafikUPDATE();
  EXPECT_TRUE(hafen.objekt(0, QStringLiteral("100001")).layer().Selectable());
  EXPECT_TRUE(hafen.objekt(0, QStringLiteral("100004")).layer().Selectable());
  EXPECT_TRUE(hafen.objekt(1, QStringLiteral("100101")).layer().Selectable());
  // Being selectable and being active are checked separately: this object's layer has to become
  // active as well.
  EXPECT_TRUE(hafen.objekt(0, QStringLiteral("100001")).layer().Active());
  EXPECT_EQ(hafen.objekt(0, QStringLiteral("100004")).layer().Name(), QStringLiteral("Liegeplatz_BELEGT"));
  EXPECT_FALSE(hafen.objekt(0, QStringLiteral("100005")).layer().Active());  // other layers untouched
}

// The controls each level locks, by name; the load locks the berth number, the master-data
// boxes and the plan's boxes at every level when it finds the plan.
TEST_F(Datenblatt, SperrtabelleNachStufe) {
  // Start of the set that levels 1 and 3 share; level 1 adds three controls to it, while level 2
  // has a short list of its own.
  QStringList gemeinsam{QStringLiteral("Text12"), QStringLiteral("Check18"), QStringLiteral("Text10")};
  for (const char* n : {"Combo1", "Combo2", "Text55", "Text14", "Text25", "Combo4", "Combo5", "Combo6", "Combo7", "Combo16",
                        "Text9", "Text11", "Frame5", "Combo17", "Frame6", "Combo18", "Frame7", "Check15", "Check16", "Combo19",
                        "Check8", "Check9", "Text56", "Combo15", "Check3", "Check1", "Check7", "Check2", "Check4", "Text64",
                        "Command15", "Text66", "Text57", "Check17", "Command18", "Text67", "Command12", "Command23",
                        "Command14", "Command19", "Command16", "Command17", "Text19"})
    gemeinsam << QString::fromUtf8(n);
  // 55 to 57 are left out because they are already named above. The ranges give 24 and 6 boxes,
  // and with the 46 controls before them that makes the 76 of level 3; level 1 has 79.
  for (int n = 31; n <= 63; ++n)
    if (n <= 54 || n >= 58) gemeinsam << QStringLiteral("Text%1").arg(n);
  const QStringList stufe3 = gemeinsam;
  const QStringList stufe1 = gemeinsam + QStringList{QStringLiteral("Text29"), QStringLiteral("List2"), QStringLiteral("Text30")};
  const QStringList stufe2{QStringLiteral("Text29"), QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text56"),
                           QStringLiteral("Combo15")};
  ASSERT_EQ(stufe1.size(), 79);
  ASSERT_EQ(stufe3.size(), 76);
  // Locked at all levels once the plan is found, so these are expected to be disabled even for
  // levels 0 and 7, whose own lists are empty.
  const QStringList immer{QStringLiteral("Text12"), QStringLiteral("Combo9"), QStringLiteral("Combo10"),
                          QStringLiteral("Combo11"), QStringLiteral("Text1"), QStringLiteral("Text2")};
  // what stays usable unless a set names it; the billing boxes 80 to 85 only through their frame
  QStringList pruefen = stufe1 + stufe2 + immer;
  for (const char* n : {"Text3", "TabStrip1", "Check10", "Check11", "Check12", "Check13", "Check14", "Check23", "Combo12",
                        "Text86", "Text87", "Text88", "Text89", "Check19", "Check20", "Check21", "Check22", "Text17",
                        "Text77", "Text79", "OKButton", "CancelButton", "Command6", "Command7", "Command20"})
    pruefen << QString::fromUtf8(n);
  QStringList rechnung;
  // The billing boxes appear in no set by name. Under levels 1 and 3 they are expected to be
  // disabled because a widget is disabled together with its parent.
  for (int n = 80; n <= 85; ++n) rechnung << QStringLiteral("Text%1").arg(n);
  pruefen += rechnung;
  // Several names come from more than one list; each control needs to be looked at once.
  pruefen.removeDuplicates();
  // buttons of actions that other windows bring: disabled until they are wired
  const QStringList spaeter{QStringLiteral("Command14"), QStringLiteral("Command15"), QStringLiteral("Command16"),
                            QStringLiteral("Command17"), QStringLiteral("Command18"), QStringLiteral("Command19")};
  const struct {
    int stufe;
    QStringList gesperrt;
  } faelle[] = {{0, {}}, {1, stufe1 + rechnung}, {2, stufe2}, {3, stufe3 + rechnung}, {7, {}}};
  for (const auto& f : faelle) {
    p.lBenutzerstufe = f.stufe;
    auto* w = Oeffnen(Id(QStringLiteral("4")));
    // Paging fills the sheet again and runs its enabling code, so the locks are checked after a
    // step and not just after opening.
    w->Command6_Click();  // paging keeps every lock
    for (const QString& name : pruefen) {
      QWidget* c = w->findChild<QWidget*>(name);
      ASSERT_NE(c, nullptr) << name.toStdString();
      const bool gesperrt = f.gesperrt.contains(name) || immer.contains(name);
      if (gesperrt) {
        EXPECT_FALSE(c->isEnabled()) << "level " << f.stufe << ": " << name.toStdString();
      } else if (!spaeter.contains(name)) {
        EXPECT_TRUE(c->isEnabled()) << "level " << f.stufe << ": " << name.toStdString();
      }
    }
    dlgLiegeplatzeigenschaft::Entladen();
  }
}

}  // namespace

// The frames that take turns in one place (the three addresses, the main and the temporary
// tenant) leave the sheet at its height, and the sheet fits a screen 1,000 px high.
TEST_F(VollesDatenblatt, WechselnderRahmenLaesstDasBlattSoHochWieEsWar) {
  auto* w = Oeffnen(d.jaNein);
  // The sheet refuses the change to another address tab while the status is empty, which would end
  // the sequence at its first step.
  w->Combo16->setEditText(QStringLiteral("Einheimische"));
  // Lets pending layout work finish, so that the height measured next is the settled one that all
  // later steps are compared with.
  QApplication::processEvents();
  const int hoehe = w->height();
  EXPECT_LE(w->frameGeometry().height(), 1000);
  // Clicks the middle of the tab with the mouse, so the tab bar changes its own state too, unlike
  // a signal raised by hand.
  auto tab = [w](int i) { testing_support::Klicken(*w->TabStrip1, w->TabStrip1->tabRect(i).center()); };
  // The order matters: each address is reached from another one, and the last three steps go
  // through the exemption, the main tenant and back again.
  const struct {
    const char* was;
    std::function<void()> druecken;
    QGroupBox* sichtbar;
  } schritte[] = {
      {"2. Adresse", [&] { tab(1); }, w->Frame6},
      {"1. Adresse", [&] { tab(0); }, w->Frame5},
      {"3. Adresse", [&] { tab(2); }, w->Frame7},
      {"2. Adresse after the 3.", [&] { tab(1); }, w->Frame6},
      {"1. Adresse again", [&] { tab(0); }, w->Frame5},
      {"Freistellung", [&] { testing_support::Klicken(*w->Command14); }, w->Frame9},
      {"Hauptmieter", [&] { testing_support::Klicken(*w->Command3); }, w->Frame2},
      {"Zurück", [&] { testing_support::Klicken(*w->Command22); }, w->Frame9},
  };
  for (const auto& s : schritte) {
    s.druecken();
    // A changed frame alters the layout only when events are processed; measured earlier, a jump
    // in height would go unnoticed.
    QApplication::processEvents();
    EXPECT_TRUE(s.sichtbar->isVisibleTo(w)) << s.was;
    EXPECT_EQ(w->height(), hoehe) << s.was;
  }
}

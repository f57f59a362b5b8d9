// The database berth sheet, the berth master data and the designation catalogue on the
// fixture harbour, checked in marina.mdb.
#include "berth/DlgRaumProperty.h"
#include "berth/dlgLiegeplatzeigenschaft2.h"
#include "berth/model/Datenbankblatt.h"
#include "berth/model/Stammdaten.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Bildschirm.h"
#include "support/Arbeitsplatz.h"
#include "support/Desktop.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Rasterblick.h"
#include "support/Responder.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <QThread>
#include <QTimer>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

namespace L = spalten::marina::Liegeplatz;
using berth::dlgLiegeplatzeigenschaft2;
using berth::DlgRaumBezEinst;
using berth::DlgRaumProperty;
using testing_support::AndererArbeitsplatz;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

TEST(DatenbankblattRegeln, SpaltenListenUndPlatzart) {
  const QList<int> spalten = berth::DatenbankblattSpalten(berth::kDatenbankOK);
  EXPECT_EQ(spalten.size(), 44);
  EXPECT_EQ(berth::DatenbankblattSpalten(berth::kDatenbankBlaettern), spalten);
  // Exact list size plus spot checks: the sheet works with 44 columns, the same ones for OK and
  // for paging. The first loop names column numbers that must stay out of the list, the second
  // some that must be in it. The number after << appears in the failure text, so a broken column
  // can be read off at once.
  for (int c : {3, 18, 22, 35, 45, 51}) EXPECT_FALSE(spalten.contains(c)) << c;
  for (int c : {20, 23, 47, 49, 53, 63}) EXPECT_TRUE(spalten.contains(c)) << c;
  EXPECT_EQ(berth::Motorleistungen().size(), 25);
  EXPECT_EQ(berth::Motorleistungen().at(5), QStringLiteral("10PS"));
  EXPECT_EQ(berth::Bootslaengen().size(), 81);
  EXPECT_EQ(berth::Bootslaengen().last(), QStringLiteral("10,00"));
  for (const char* t : {"1", "-1"}) EXPECT_TRUE(berth::IstTrockenplatz(QString::fromLatin1(t)));
  // Only "1" and "-1" count as a dry berth. "2" and "Wahr" are refused, so the rule is neither
  // "anything but zero" nor a reading of boolean words.
  for (const char* t : {"0", "2", "", "Wahr"}) EXPECT_FALSE(berth::IstTrockenplatz(QString::fromLatin1(t)));
}

TEST(StammdatenRegeln, EffektiveBreiteUndPlatzart) {
  // The effective width is the width less 0,2 with trailing zeros dropped: 2,50 gives "2,3" and
  // 3,00 gives "2,8". There is no lower limit, so 0,00 gives "-0,2". An empty or non-numeric width
  // yields nullopt, which is a different result from an empty string.
  const struct {
    const char* breite;
    std::optional<QString> eff;
  } faelle[] = {{"2,50", QStringLiteral("2,3")}, {"3,00", QStringLiteral("2,8")}, {"0,00", QStringLiteral("-0,2")},
                {"", std::nullopt},              {"breit", std::nullopt}};
  for (const auto& f : faelle) EXPECT_EQ(berth::EffektiveBreite(QString::fromLatin1(f.breite)), f.eff) << f.breite;
  // The two flags map to "0", "1" and "2". The "1" produced for the first flag is a value that
  // IstTrockenplatz accepts, so both functions must agree on it.
  EXPECT_EQ(berth::PlatzArtWert(false, false), QStringLiteral("0"));
  EXPECT_EQ(berth::PlatzArtWert(true, false), QStringLiteral("1"));
  EXPECT_EQ(berth::PlatzArtWert(false, true), QStringLiteral("2"));
}

// Each test gets its own fixture harbour and works on the sheet, the master data dialog or the
// catalogue through their static instances. Expected values are checked by reading the table
// directly with Spalte, not by asking the window that wrote them. gtest builds a new fixture
// object per test, so rows changed through Setzen belong to that test's Hafen object.
class Datenbankblatt : public ::testing::Test {
 protected:
  Hafen hafen;
  // p refers to a member of hafen, and members are initialised in the order they are declared, so
  // hafen has to stay above it.
  core::ProgrammZustand& p = hafen.zustand;

  // Reads one column through a snapshot of its own, so checking a value does not move the shared
  // cursor p.rsLiegeplatz, whose position is itself under test. The column name is put into the
  // SQL text because a placeholder can only stand for a value; the ID is bound. The row has to
  // exist, so anything needed from a berth is read before it is deleted.
  db::Value Spalte(int64_t id, db::Spaltenname s) {
    db::Recordset r = p.dbMarina.OpenRecordset(QStringLiteral("SELECT \"%1\" FROM Liegeplatz WHERE ID = ?").arg(s.name.toString()),
                                               {db::Value(static_cast<qint64>(id))}, db::Art::Snapshot);
    return r(0);
  }
  // Writes past the dialogs, straight into the table. Tests call it before they load a window, so
  // that the window takes the value as its starting point. An empty db::Value() stores NULL.
  void Setzen(int64_t id, db::Spaltenname s, const db::Value& v) {
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE ID = ?").arg(s.name.toString()),
                       {v, db::Value(static_cast<qint64>(id))});
  }
  // The berth IDs in paging order. Tests address berths by their place in this list, so it must
  // use the same index that Oeffnen sets: folge.at(0) is then the berth the sheet shows first.
  QList<int64_t> Folge() { return berth::Blaetterfolge(p.dbMarina, QStringLiteral("PrimaryKey")); }
  dlgLiegeplatzeigenschaft2* Oeffnen() {
    p.rsLiegeplatz.setIndex(QStringLiteral("PrimaryKey"));
    auto* w = dlgLiegeplatzeigenschaft2::Instanz();
    // A failed load is recorded but does not stop the test, because ASSERT cannot be used in a
    // function that returns a value. The pointer returned is the shared instance, valid until
    // Entladen or until the sheet is closed and unloaded.
    EXPECT_TRUE(w->Laden());
    return w;
  }
  // The windows are static instances and would otherwise outlive the test. TearDown runs before
  // the fixture's members are destroyed, so they are unloaded while hafen and its state still
  // exist.
  void TearDown() override {
    dlgLiegeplatzeigenschaft2::Entladen();
    DlgRaumProperty::Entladen();
    DlgRaumBezEinst::Entladen();
  }
};

TEST_F(Datenbankblatt, FuellenUndSpeichernNachDenRegeln) {
  const int64_t a = Folge().at(0), b = Folge().at(1);
  // The flags are stored in different spellings on purpose: "1", "0", "-1" and "Ja". Loading has
  // to understand all of them, while saving writes its own spelling, as the checks after OK show.
  Setzen(a, L::Strom, db::Value(QStringLiteral("1")));
  Setzen(a, L::Wasser, db::Value(QStringLiteral("0")));
  Setzen(a, L::Bezahlt, db::Value(QStringLiteral("-1")));
  Setzen(a, L::Schifferpatent, db::Value(QStringLiteral("Ja")));
  // AbgNr and GebAbzug get different values although the sheet shows one box, Text17, for both.
  // This is what makes it visible whether a save copies the box into the two columns or leaves
  // them alone.
  Setzen(a, L::AbgNr, db::Value(QStringLiteral("A20")));
  Setzen(a, L::GebAbzug, db::Value(QStringLiteral("G47")));
  Setzen(a, L::TarifBez, db::Value(QStringLiteral("B")));
  Setzen(a, L::Bootsname, db::Value(QStringLiteral("Möwe")));
  Setzen(a, L::PlatzArt, db::Value(QStringLiteral("1")));
  Setzen(a, L::Steg, db::Value(QStringLiteral("Steg 1")));
  auto* w = Oeffnen();
  EXPECT_TRUE(w->Haken(QStringLiteral("Check1")));
  EXPECT_FALSE(w->Haken(QStringLiteral("Check6")));
  EXPECT_TRUE(w->Haken(QStringLiteral("Check4")));
  EXPECT_TRUE(w->Haken(QStringLiteral("Check8")));
  EXPECT_EQ(w->Wert(QStringLiteral("Text17")), QStringLiteral("G47"));
  EXPECT_EQ(w->Wert(QStringLiteral("Combo15")), QStringLiteral("B"));
  // Combo15 and Text22 both show TarifBez. With two controls on one column, saving has to decide
  // which of them counts: here only Combo15 is changed below, and its "A" is stored.
  EXPECT_EQ(w->Wert(QStringLiteral("Text22")), QStringLiteral("B"));
  EXPECT_EQ(w->Label26->text(), QStringLiteral("Trocken- Liegeplatz"));
  EXPECT_EQ(w->Text10->text(), QStringLiteral("1 von %1 Datensätzen").arg(Folge().size()));
  // On opening, the list of boat types starts with "SY"; after a paging step the same list starts
  // with "Segelboot". The two fillings differ, so neither check can be copied to the other place.
  EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("Combo1"))->itemText(0), QStringLiteral("SY"));

  w->WertSetzen(QStringLiteral("Text3"), QString());
  w->WertSetzen(QStringLiteral("Text29"), QStringLiteral("anders"));
  w->WertSetzen(QStringLiteral("Text27"), QStringLiteral("071 111"));
  w->WertSetzen(QStringLiteral("Combo15"), QStringLiteral("A"));
  // the status bar moves the shared cursor meanwhile
  p.rsLiegeplatz.FindFirst(db::Kriterium(QStringLiteral("ID"), QStringLiteral("="), db::Value(static_cast<qint64>(b))));
  // The shared cursor now stands on berth b, so the save has to find its row by the key the sheet
  // holds. If it wrote at the cursor, "071 111" would end up in b, which the check on b's PTelG
  // would catch.
  w->OKButton_Click();
  EXPECT_EQ(Spalte(a, L::Strom), db::Value(QStringLiteral("-1")));  // "1" read as true, saved "-1"
  // A box without a tick is stored as NULL, so the "0" from the start is gone after saving,
  // although nobody touched the box.
  EXPECT_TRUE(Spalte(a, L::Wasser).isNull());
  // This column has a spelling of its own for a tick: "Ja" is read as set and written back as "X",
  // whereas Strom gets "-1".
  EXPECT_EQ(Spalte(a, L::Schifferpatent), db::Value(QStringLiteral("X")));
  // The box was emptied above, and an empty entry is stored as NULL, not as an empty string.
  EXPECT_TRUE(Spalte(a, L::Bootsname).isNull());
  EXPECT_EQ(Spalte(a, L::AbgNr), db::Value(QStringLiteral("A20")));  // Text17 unchanged: kept
  EXPECT_EQ(Spalte(a, L::GebAbzug), db::Value(QStringLiteral("G47")));
  EXPECT_EQ(Spalte(a, L::TarifBez), db::Value(QStringLiteral("A")));
  EXPECT_EQ(Spalte(a, L::PTelG), db::Value(QStringLiteral("071 111")));
  // Steg still holds its first value although Text29 was set to "anders" before the save.
  EXPECT_EQ(Spalte(a, L::Steg), db::Value(QStringLiteral("Steg 1")));
  EXPECT_EQ(Spalte(a, L::PlatzArt), db::Value(QStringLiteral("1")));
  EXPECT_TRUE(Spalte(b, L::PTelG).isNull());
  EXPECT_EQ(p.rsLiegeplatz(L::ID).toLongLong(), a);  // closing leaves the cursor on the berth shown
}

TEST_F(Datenbankblatt, BlaetternSpeichertAlleSpaltenUndDieLetzteAenderungVon49) {
  const QList<int64_t> folge = Folge();
  const int64_t a = folge.at(0);
  // TarifBez starts as "B" so that both later entries, "A" in Combo15 and "3" in Text22, are real
  // changes. Their order decides: the later one, "3", is stored.
  Setzen(a, L::TarifBez, db::Value(QStringLiteral("B")));
  Setzen(a, L::AbgNr, db::Value(QStringLiteral("A20")));
  auto* w = Oeffnen();
  w->WertSetzen(QStringLiteral("Text27"), QStringLiteral("071 222"));
  w->HakenSetzen(QStringLiteral("Check9"), true);
  w->WertSetzen(QStringLiteral("Combo15"), QStringLiteral("A"));
  w->WertSetzen(QStringLiteral("Text22"), QStringLiteral("3"));  // the fee calculation, later
  // Unlike in the OK test, Text17 is changed here. Its text then goes into both columns behind it,
  // so AbgNr loses "A20" and both hold "neu".
  w->WertSetzen(QStringLiteral("Text17"), QStringLiteral("neu"));
  // ">>" first saves the berth shown and then loads the next one. The checks on a below read what
  // was saved; those on the sheet read the second berth.
  w->Command5_Click();
  EXPECT_EQ(Spalte(a, L::PTelG), db::Value(QStringLiteral("071 222")));
  EXPECT_EQ(Spalte(a, L::Schiffsausweis), db::Value(QStringLiteral("X")));
  EXPECT_EQ(Spalte(a, L::TarifBez), db::Value(QStringLiteral("3")));
  EXPECT_EQ(Spalte(a, L::AbgNr), db::Value(QStringLiteral("neu")));
  EXPECT_EQ(Spalte(a, L::GebAbzug), db::Value(QStringLiteral("neu")));
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2 von %1 Datensätzen").arg(folge.size()));
  EXPECT_EQ(w->Schluessel(), folge.at(1));
  EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("Combo1"))->itemText(0), QStringLiteral("Segelboot"));
  w->Command6_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("Pos. %1 von %2 Datensätzen").arg(folge.at(1)).arg(folge.size()));
  EXPECT_EQ(w->Schluessel(), a);
}

TEST_F(Datenbankblatt, EndenTastenUndGeloeschteZeilen) {
  const QList<int64_t> folge = Folge();
  auto* w = Oeffnen();
  {
    // The responder lives in a block of its own, so it is gone before the next steps. allUsed
    // proves that the scripted message really appeared; without it, a missing message would go
    // unnoticed.
    ScriptedResponder r;
    r.ok(QStringLiteral("Erste Position in der Datenbank!"));
    w->Command6_Click();
    EXPECT_TRUE(r.allUsed());
  }
  // a key step: no save, the counter alone
  w->WertSetzen(QStringLiteral("Text3"), QStringLiteral("nicht gespeichert"));
  // The step by key moves on without writing: the counter shows a bare "2" in place of "2 von
  // ...", and the name typed above never reaches the table.
  w->Command5_KeyPress();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2"));
  EXPECT_NE(Spalte(folge.at(0), L::Bootsname), db::Value(QStringLiteral("nicht gespeichert")));
  // a row deleted meanwhile is passed over
  p.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE ID = ?"), {db::Value(static_cast<qint64>(folge.at(2)))});
  w->Command5_Click();
  EXPECT_EQ(w->Schluessel(), folge.at(3));
  // The deleted row keeps its number. From position 2 the step passes over 3, which is gone, and
  // stops at 4, the place folge.at(3) has in the order read at the start.
  EXPECT_EQ(w->lDatensatzZaehler, 4);
  while (w->Schluessel() != folge.last()) w->Command5_Click();
  ScriptedResponder r;
  r.ok(QStringLiteral("Letzte Position in Datenbank!"));
  w->Command5_Click();
  EXPECT_TRUE(r.allUsed());
  // At the end of the order, ">>" shows the message and stays on the last berth; it does not wrap
  // round to the first.
  EXPECT_EQ(w->Schluessel(), folge.last());
}

// Another workstation changes the berth the sheet shows: "OK", ">>" and "<<" are refused with
// the conflict message naming the berth and the boat's name; the row stays byte for byte as the other left it, the
// entries stay and the step does not move (No), or the sheet shows the stored values (Yes).
// Then the write goes through, and the sheet's own earlier save is no conflict.
TEST_F(Datenbankblatt, FremdeAenderungWirdNieUeberschrieben) {
  const QList<int64_t> folge = Folge();
  const int64_t b = folge.at(1);
  // Works on the same database file by its path, apart from p.dbMarina, so its changes reach the
  // table without the sheet being told.
  AndererArbeitsplatz anderer(p.dbMarina.path());
  const QList<QVariant> schluessel{QVariant(static_cast<qlonglong>(b))};
  const QString zeile = QStringLiteral("SELECT * FROM Liegeplatz WHERE ID = ?");
  // The message names the berth and the column that differs. Only Bootsname is listed, because
  // PTelG was changed by the user in the sheet and not by the other workstation.
  const QString konflikt = QStringLiteral("an einem anderen Arbeitsplatz geändert (Liegeplatz %1: Bootsname).")
                               .arg(Spalte(b, L::PlatzNr).toString());
  const struct {
    const char* name;
    std::function<void(dlgLiegeplatzeigenschaft2*)> schreiben;
  } faelle[] = {{"OK", [](auto* w) { w->OKButton_Click(); }},
                {">>", [](auto* w) { w->Command5_Click(); }},
                {"<<", [](auto* w) { w->Command6_Click(); }}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Puts the row back for each case, since the case before ended by saving "Seeadler" and "071
    // 333". PTelG must be NULL again, because the sheet is expected to show an empty Text27 after
    // Yes.
    anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Bootsname = 'Möwe', PTelG = NULL WHERE ID = ?"), schluessel);
    auto* w = Oeffnen();
    // The second berth is used so that "<<" has somewhere to go. On the first one it would show
    // the message about the first position, and the refusal to move could not be told from having
    // no room to move.
    w->Command5_Click();  // the first berth saved, the second shown
    ASSERT_EQ(w->Schluessel(), b);
    const QString position = w->Text10->text();
    w->WertSetzen(QStringLiteral("Text27"), QStringLiteral("071 333"));
    anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Bootsname = 'Kormoran' WHERE ID = ?"), schluessel);
    // Taken after the foreign change and before the sheet writes, so it describes the row as the
    // other workstation left it. Both answers are compared with it, since neither No nor Yes may
    // write anything.
    const QByteArray vorher = anderer.Abdruck(zeile, schluessel);
    testing_support::KonfliktBeantworten(konflikt, false, [&] { f.schreiben(w); });
    EXPECT_EQ(anderer.Abdruck(zeile, schluessel), vorher);
    EXPECT_EQ(w->Schluessel(), b);
    EXPECT_EQ(w->Text10->text(), position);
    EXPECT_EQ(w->Wert(QStringLiteral("Text27")), QStringLiteral("071 333"));
    // After No the sheet still shows the old "Möwe" beside the user's own entry, so its view of
    // the stored row is unchanged and the next attempt runs into the same conflict again.
    EXPECT_EQ(w->Wert(QStringLiteral("Text3")), QStringLiteral("Möwe"));
    testing_support::KonfliktBeantworten(konflikt, true, [&] { f.schreiben(w); });
    EXPECT_EQ(anderer.Abdruck(zeile, schluessel), vorher);
    EXPECT_EQ(w->Schluessel(), b);
    EXPECT_EQ(w->Wert(QStringLiteral("Text3")), QStringLiteral("Kormoran"));
    EXPECT_EQ(w->Wert(QStringLiteral("Text27")), QString());
    // the sheet's own save, then the write under test: no question asked
    w->WertSetzen(QStringLiteral("Text27"), QStringLiteral("071 333"));
    // A successful save has to renew what the sheet takes as the stored state. Otherwise the next
    // write would find its own "071 333" in the table and report it as a change made elsewhere.
    EXPECT_TRUE(w->Speichern(berth::kDatenbankBlaettern));
    w->WertSetzen(QStringLiteral("Text3"), QStringLiteral("Seeadler"));
    f.schreiben(w);
    EXPECT_EQ(Spalte(b, L::PTelG), db::Value(QStringLiteral("071 333")));
    EXPECT_EQ(Spalte(b, L::Bootsname), db::Value(QStringLiteral("Seeadler")));
    // Unloading lets the next case begin with a fresh sheet on the first berth, without entries or
    // stored values left over from this one.
    dlgLiegeplatzeigenschaft2::Entladen();
  }
}

// The berth shown is deleted by another workstation: a paging step says so once and moves on.
TEST_F(Datenbankblatt, GezeigterPlatzAnderswoGeloescht) {
  const QList<int64_t> folge = Folge();
  const struct {
    const char* name;
    void (dlgLiegeplatzeigenschaft2::*schritt)();
    // The cases depend on their order. In the first, two steps lead to folge[2], which is then
    // deleted, and ">>" lands on folge[3]. In the second, the same two steps pass over the gap to
    // folge[3]; once that is deleted, "<<" passes over folge[2] and lands on folge[1].
    int64_t geloescht, ziel;  // the second step's berth (the first case deletes folge[2])
  } faelle[] = {{">>", &dlgLiegeplatzeigenschaft2::Command5_Click, folge.at(2), folge.at(3)},
                {"<<", &dlgLiegeplatzeigenschaft2::Command6_Click, folge.at(3), folge.at(1)}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    auto* w = Oeffnen();
    w->Command5_Click();
    w->Command5_Click();
    const int64_t geloescht = w->Schluessel().value_or(0);
    ASSERT_EQ(geloescht, f.geloescht);
    AndererArbeitsplatz(p.dbMarina.path())
        .Ausfuehren(QStringLiteral("DELETE FROM Liegeplatz WHERE ID = ?"), {QVariant(static_cast<qlonglong>(geloescht))});
    ScriptedResponder r;
    r.ok(QStringLiteral("nicht mehr in der Datenbank"));
    (w->*f.schritt)();
    EXPECT_TRUE(r.allUsed());
    // allUsed only shows that the expected message came. The number of questions shows that no
    // second one followed, for example from a save tried on the missing row.
    EXPECT_EQ(r.asked().size(), 1u) << r.texts().join(u'|').toStdString();
    EXPECT_EQ(w->Schluessel(), f.ziel);
    dlgLiegeplatzeigenschaft2::Entladen();
  }
}

TEST_F(Datenbankblatt, PlanschrittWaehltNurDenPlatz) {
  const QList<int64_t> folge = Folge();
  auto* w = Oeffnen();
  w->Command5_Click();
  const QString rNummer = Spalte(folge.at(1), L::RNummer).toString();
  // The harbour has its berths on plans numbered 0 and 1 here. A berth whose BereichID is not that
  // of plan 0 is taken to lie on plan 1.
  const int plan = Spalte(folge.at(1), L::BereichID).toLongLong() == hafen.planId(0) ? 0 : 1;
  EXPECT_TRUE(hafen.objekt(plan, rNummer).IsSelected());
  // The first berth is looked up on the second berth's plan, which assumes that both lie on the
  // same one. The step must leave only the new berth selected, not add it to the old selection.
  EXPECT_FALSE(hafen.objekt(plan, Spalte(folge.at(0), L::RNummer).toString()).IsSelected());
}

TEST_F(Datenbankblatt, GebuehrFehltOderWirdBerechnet) {
  auto* w = Oeffnen();
  w->WertSetzen(QStringLiteral("Text7"), QStringLiteral("D"));
  w->WertSetzen(QStringLiteral("Text6"), QStringLiteral("Bern"));
  w->WertSetzen(QStringLiteral("Combo8"), QStringLiteral("73"));
  w->WertSetzen(QStringLiteral("Combo4"), QStringLiteral("2,50"));
  w->WertSetzen(QStringLiteral("Combo5"), QStringLiteral("8,00"));
  {
    // Without the fee list, the button reports gebuehren.def and leaves Text18 empty instead of
    // calculating with zeros.
    ScriptedResponder r;
    r.ok(QStringLiteral("gebuehren.def"));
    w->Command1_Click();
    EXPECT_TRUE(r.allUsed());
    EXPECT_TRUE(w->Wert(QStringLiteral("Text18")).isEmpty());
  }
  QStringList items;
  for (int i = 1; i <= 30; ++i) items << QStringLiteral("0");
  // The rest of the list is "0", so only the entries set here can affect the result. With 10 as
  // the rate, 2,50 x 8,00 x 10 = 200, which is the amount in the first message.
  items[2] = QStringLiteral("10");
  items[9] = QStringLiteral("250");
  for (int k = 0; k < 9; ++k) items[12 + k] = QString::number(71 + k);
  w->sGebuehren = items;
  ScriptedResponder r;
  r.ok(QStringLiteral("Mindestgebühr für Selegelboote mit €200 nicht erreicht!")).ok(QStringLiteral("+150% Ausländeraufschlag"));
  w->Command1_Click();
  EXPECT_TRUE(r.allUsed());
  // The 200 lies below the 250 of the list, so 250 is used. The surcharge adds 150% of it: 250 +
  // 375 = 625. Adding it to the 200 would give only 500, so the order of the two steps matters.
  EXPECT_EQ(w->Wert(QStringLiteral("Text18")), QStringLiteral("625"));
  EXPECT_EQ(w->Wert(QStringLiteral("Text22")), QStringLiteral("3"));
}

TEST_F(Datenbankblatt, LeereTabelleOeffnetNicht) {
  p.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz"));
  ScriptedResponder r;
  r.ok(QStringLiteral("Es sind keine Liegeplätze in der Datenbank."));
  // Laden is called directly because Oeffnen expects it to succeed. With an empty table it gives
  // the message and returns false.
  EXPECT_FALSE(dlgLiegeplatzeigenschaft2::Instanz()->Laden());
  EXPECT_TRUE(r.allUsed());
}

TEST_F(Datenbankblatt, PaechtersucheFuelltDasGitter) {
  auto* w = Oeffnen();
  w->Text24->setText(QStringLiteral("zz-niemand"));
  // A search without a hit still leaves two rows, the heading and one below it. The row count
  // therefore cannot tell no hit from one hit, which is why the real search further down also
  // reads the text of row 1.
  EXPECT_EQ(w->grid1->Rows(), 2);
  EXPECT_EQ(w->grid1->TextMatrix(0, 2), QStringLiteral("Liegeplatznummer"));
  const Hafen::Platz* mit = nullptr;
  for (const Hafen::Platz& pl : Hafen::Plaetze())
    if (!pl.mieter.isEmpty()) mit = &pl;
  ASSERT_TRUE(mit);
  w->Text24->setText(mit->mieter.left(2));
  EXPECT_GE(w->grid1->Rows(), 2);
  EXPECT_EQ(w->grid1->TextMatrix(1, 0).left(2), mit->mieter.left(2));
  // the hits keep the grid's default widths: the headings show whole all the same
  // ("Kennzeichen", never "Kennzeicher"), as do berth numbers
  w->show();
  QCoreApplication::processEvents();
  // TextMatrix returns the stored text, GezeigterText what is visible in the cell. The sheet has
  // to be shown and its events processed first, or there would be no drawn widths to judge.
  EXPECT_EQ(w->grid1->GezeigterText(0, 2), QStringLiteral("Liegeplatznummer"));
  EXPECT_EQ(testing_support::AbgeschnitteneWerte(*w->grid1), "");
}

TEST_F(Datenbankblatt, StammdatenSchreibenDenGeoeffnetenPlatz) {
  const QList<int64_t> folge = Folge();
  const int64_t a = folge.at(0), b = folge.at(1);
  Setzen(a, L::PlatzBreite, db::Value());
  Setzen(a, L::PlatzArt, db::Value(QStringLiteral("2")));
  auto* d = DlgRaumProperty::Instanz();
  ASSERT_TRUE(d->Laden(a));
  EXPECT_TRUE(d->Text1->text().isEmpty());  // no width, no effective width
  EXPECT_TRUE(d->Check3->isChecked());
  d->Check1->setChecked(true);
  // The berth types exclude each other: ticking Check1 takes the tick from Check3, which was set
  // by the stored "2".
  EXPECT_FALSE(d->Check3->isChecked());
  d->Combo3->setEditText(QStringLiteral("2,50"));
  EXPECT_EQ(d->Text1->text(), QStringLiteral("2,3"));
  d->Combo3->setEditText(QStringLiteral("breit"));
  // Text that is no number leaves the last effective width in place instead of clearing it. A
  // valid width is entered again below, so that the save has 2,50 and 2,3 to write.
  EXPECT_EQ(d->Text1->text(), QStringLiteral("2,3"));
  d->Combo3->setEditText(QStringLiteral("2,50"));
  d->Combo2->setEditText(QStringLiteral("A-7"));
  // a pick on the plans is pending: a new request is refused, the cursor moves meanwhile
  p.bStammdatenZeigen = true;
  d->Command3_Click();
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Bitte zuerst die Auswahl der Platznummer auf dem Plan beenden."));
    DlgRaumProperty::Oeffnen();
    EXPECT_TRUE(r.allUsed());
  }
  p.rsLiegeplatz.FindFirst(db::Kriterium(QStringLiteral("ID"), QStringLiteral("="), db::Value(static_cast<qint64>(b))));
  // nullopt ends the pick without a number. The "A-7" typed before must survive this, as it is the
  // number saved below.
  d->AuswahlBeenden(std::nullopt);
  EXPECT_FALSE(p.bTextRaumbezeichnung);
  // the berth's object on its plan, selected, gets the new number as its label
  const QString rA = Spalte(a, L::RNummer).toString(), rB = Spalte(b, L::RNummer).toString();
  const int plan = Spalte(a, L::BereichID).toLongLong() == hafen.planId(0) ? 0 : 1;
  // Both objects are selected, so a write that labelled the whole selection would also rename rB.
  // Only the object of the berth the dialog was opened for may get "A-7".
  hafen.auswaehlen(plan, {rA, rB});
  d->Command1_Click();
  EXPECT_EQ(Spalte(a, L::PlatzNr), db::Value(QStringLiteral("A-7")));
  EXPECT_EQ(Spalte(a, L::PlatzBreite), db::Value(QStringLiteral("2,50")));
  // The effective width from Text1 is stored in the column Zone, next to the full width in
  // PlatzBreite.
  EXPECT_EQ(Spalte(a, L::Zone), db::Value(QStringLiteral("2,3")));
  EXPECT_EQ(Spalte(a, L::PlatzArt), db::Value(QStringLiteral("1")));
  EXPECT_NE(Spalte(b, L::PlatzNr), db::Value(QStringLiteral("A-7")));
  EXPECT_EQ(hafen.objekt(plan, rA).Beschriftung(), QStringLiteral("A-7"));
  EXPECT_NE(hafen.objekt(plan, rB).Beschriftung(), QStringLiteral("A-7"));
}

// Another workstation changes or deletes the berth while "Liegeplatz Stammdaten" is open: the
// write says so, writes nothing and keeps the user's entries (No), or shows the stored values
// (Yes); a berth gone is never written back.
TEST_F(Datenbankblatt, StammdatenUeberschreibenKeineFremdeAenderung) {
  const int64_t a = Folge().at(0);
  AndererArbeitsplatz anderer(p.dbMarina.path());
  const QList<QVariant> schluessel{QVariant(static_cast<qlonglong>(a))};
  const QString zeile = QStringLiteral("SELECT * FROM Liegeplatz WHERE ID = ?");
  // Read at the start, because the last message must still name the berth after its row has been
  // deleted.
  const QString nummer = Spalte(a, L::PlatzNr).toString();
  auto* d = DlgRaumProperty::Instanz();
  ASSERT_TRUE(d->Laden(a));
  d->Combo4->setEditText(QStringLiteral("9,5"));
  anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET PlatzLaenge = '12' WHERE ID = ?"), schluessel);
  const QByteArray vorher = anderer.Abdruck(zeile, schluessel);
  const QString konflikt =
      QStringLiteral("an einem anderen Arbeitsplatz geändert (Liegeplatz %1: PlatzLaenge).").arg(nummer);
  testing_support::KonfliktBeantworten(konflikt, false, [&] { d->Command1_Click(); });
  EXPECT_EQ(anderer.Abdruck(zeile, schluessel), vorher);
  EXPECT_EQ(d->Combo4->currentText(), QStringLiteral("9,5"));
  testing_support::KonfliktBeantworten(konflikt, true, [&] { d->Command1_Click(); });
  // Yes means showing the stored values, not overwriting them, so the row is unchanged here too
  // and only the dialog's entry turns to "12".
  EXPECT_EQ(anderer.Abdruck(zeile, schluessel), vorher);
  EXPECT_EQ(d->Combo4->currentText(), QStringLiteral("12"));
  // a change of a column the dialog does not write is no conflict
  anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Bootsname = 'Möwe' WHERE ID = ?"), schluessel);
  d->Combo4->setEditText(QStringLiteral("10"));
  {
    ScriptedResponder r;
    d->Command1_Click();
    // No answer is scripted and none may be needed. The dialog compares only the columns it
    // writes, so the other workstation's new Bootsname does not hold up the save.
    EXPECT_TRUE(r.asked().empty());
  }
  EXPECT_EQ(Spalte(a, L::PlatzLaenge), db::Value(QStringLiteral("10")));

  ASSERT_TRUE(d->Laden(a));
  d->Combo4->setEditText(QStringLiteral("11"));
  anderer.Ausfuehren(QStringLiteral("DELETE FROM Liegeplatz WHERE ID = ?"), schluessel);
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Der Liegeplatz %1 ist nicht mehr in der Datenbank; nichts wurde gespeichert.").arg(nummer));
    d->Command1_Click();
    EXPECT_TRUE(r.allUsed());
  }
  // An empty print means that the query found no row: the save has not inserted the deleted berth
  // again. The entry "11" stays in the dialog all the same.
  EXPECT_EQ(anderer.Abdruck(zeile, schluessel), QByteArray());
  EXPECT_EQ(d->Combo4->currentText(), QStringLiteral("11"));
  DlgRaumProperty::Entladen();
}

// A berth without a number yet is named in the messages by what identifies it then, its
// drawing's number (its ID in the hit lists), never as "(Liegeplatz )": in the conflict
// message of the master data and of the database sheet, and when it was deleted meanwhile.
TEST_F(Datenbankblatt, PlatzOhneNummerHeisstNachSeinerID) {
  EXPECT_EQ(berth::Platzbezeichnung(QStringLiteral("A-12"), QStringLiteral("100001")), QStringLiteral("A-12"));
  EXPECT_EQ(berth::Platzbezeichnung(QString(), QStringLiteral("100001")), QStringLiteral("ohne Nummer mit der ID 100001"));
  // A number made of blanks counts as no number, and when there is no ID either, the part about
  // the ID is dropped.
  EXPECT_EQ(berth::Platzbezeichnung(QStringLiteral(" "), QString()), QStringLiteral("ohne Nummer"));
  EXPECT_EQ(berth::Liegeplatzname(QString(), QStringLiteral("7")), QStringLiteral("Liegeplatz ohne Nummer mit der ID 7"));

  const QList<int64_t> folge = Folge();
  const int64_t a = folge.at(0), b = folge.at(1);
  for (int64_t id : {a, b}) Setzen(id, L::PlatzNr, db::Value());
  // Builds the expected name from RNummer, not from the table's ID column. It reads the row at
  // each call, so it may only be used while the berth exists.
  const auto name = [&](int64_t id) {
    return QStringLiteral("Liegeplatz ohne Nummer mit der ID %1").arg(Spalte(id, L::RNummer).toString());
  };
  AndererArbeitsplatz anderer(p.dbMarina.path());
  const auto schluessel = [](int64_t id) { return QList<QVariant>{QVariant(static_cast<qlonglong>(id))}; };
  // the master data
  auto* d = DlgRaumProperty::Instanz();
  ASSERT_TRUE(d->Laden(a));
  d->Combo4->setEditText(QStringLiteral("9,5"));
  anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET PlatzLaenge = '12' WHERE ID = ?"), schluessel(a));
  testing_support::KonfliktBeantworten(QStringLiteral("geändert (%1: PlatzLaenge).").arg(name(a)), false, [&] { d->Command1_Click(); });
  // The message about a deleted berth brings its own "Liegeplatz", so that word is cut off here.
  // This has to happen before the DELETE, because name(a) could no longer read its row afterwards.
  const QString ohne = name(a).mid(QStringLiteral("Liegeplatz ").size());
  anderer.Ausfuehren(QStringLiteral("DELETE FROM Liegeplatz WHERE ID = ?"), schluessel(a));
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Der Liegeplatz %1 ist nicht mehr in der Datenbank").arg(ohne));
    d->Command1_Click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  DlgRaumProperty::Entladen();
  // the database sheet, on the next berth
  auto* w = Oeffnen();
  // Berth a was deleted above, so b has moved up and is now the first berth the sheet shows.
  ASSERT_EQ(w->Schluessel(), b);
  w->WertSetzen(QStringLiteral("Text27"), QStringLiteral("071 333"));
  anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET PTelG = '1' WHERE ID = ?"), schluessel(b));
  testing_support::KonfliktBeantworten(QStringLiteral("geändert (%1: PTelG).").arg(name(b)), false, [&] { w->OKButton_Click(); });
}

// The pick of the number on the plans hides the modal dialog: it stays loaded with its
// entries until the pick ends, and is unloaded only when it is closed.
TEST_F(Datenbankblatt, StammdatenBleibenWaehrendDerAuswahlGeladen) {
  const int64_t a = Folge().at(0);
  auto* d = DlgRaumProperty::Instanz();
  ASSERT_TRUE(d->Laden(a));
  d->Combo2->setEditText(QStringLiteral("B-9"));
  // Ausfuehren does not return while the dialog is open, so the click is queued beforehand and
  // runs inside the dialog's own event loop. Hiding the dialog ends that loop, and the checks
  // below can run.
  QTimer::singleShot(0, d, [d] { d->Command3_Click(); });
  d->Ausfuehren();
  ASSERT_TRUE(DlgRaumProperty::Geladen());
  EXPECT_TRUE(d->WartetAufAuswahl());
  EXPECT_EQ(d->Combo2->currentText(), QStringLiteral("B-9"));
  // A pick that ends with a number replaces the typed "B-9"; compare the end without a number,
  // which keeps the entry.
  d->AuswahlBeenden(QStringLiteral("B-10"));
  EXPECT_EQ(d->Combo2->currentText(), QStringLiteral("B-10"));
  QTimer::singleShot(0, d, [d] { d->close(); });
  // The dialog is run a second time on the same instance. This time it is closed and not hidden,
  // and that is what unloads it.
  d->Ausfuehren();
  EXPECT_FALSE(DlgRaumProperty::Geladen());
  EXPECT_FALSE(p.bTextRaumbezeichnung);
}

TEST_F(Datenbankblatt, KatalogMitDoppeltenEintraegen) {
  auto* k = DlgRaumBezEinst::Instanz();
  // The catalogue accepts the same word twice and keeps spellings that differ only in case apart,
  // so all three entries are stored in the order they were typed.
  for (const char* t : {"Steg", "steg", "Steg"}) {
    k->Text1->setText(QString::fromLatin1(t));
    k->Command1_Click();
  }
  k->Text1->clear();
  k->Command1_Click();  // empty: nothing
  EXPECT_EQ(berth::Raumbezeichnungen(p.rsRAUMBezeichnung), (QStringList{QStringLiteral("Steg"), QStringLiteral("steg"), QStringLiteral("Steg")}));
  k->List1->setCurrentRow(2);
  // Entries are deleted by their text, not by their place. Row 2 is chosen, but the table loses
  // its first "Steg" and keeps "steg", "Steg", while the list drops the chosen row and shows
  // "Steg", "steg". Both hold the same words in a different order.
  k->Command2_Click();
  EXPECT_EQ(berth::Raumbezeichnungen(p.rsRAUMBezeichnung), (QStringList{QStringLiteral("steg"), QStringLiteral("Steg")}));
  EXPECT_EQ(k->List1->count(), 2);
  EXPECT_EQ(k->List1->item(0)->text(), QStringLiteral("Steg"));
  // "steg" renamed elsewhere since the list showed it: nothing deleted, said so, the list read anew
  AndererArbeitsplatz(p.dbMarina.path())
      .Ausfuehren(QStringLiteral("UPDATE RAUMBezeichnung SET Bezeichnung = 'West' WHERE Bezeichnung = 'steg' COLLATE BINARY"));
  k->List1->setCurrentRow(1);
  // The list still shows the old word, which is the state needed here: the delete looks for "steg"
  // in the table, finds none and must not take the similar "Steg" instead.
  ASSERT_EQ(k->List1->currentItem()->text(), QStringLiteral("steg"));
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Der Eintrag „steg“ wurde inzwischen an einem anderen Arbeitsplatz geändert oder gelöscht"));
    k->Command2_Click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  EXPECT_EQ(berth::Raumbezeichnungen(p.rsRAUMBezeichnung), (QStringList{QStringLiteral("West"), QStringLiteral("Steg")}));
  EXPECT_EQ(k->List1->count(), 2);
  EXPECT_EQ(k->List1->findItems(QStringLiteral("West"), Qt::MatchExactly).size(), 1);
}

}  // namespace

// The two main-menu entries of these windows refuse the levels their lock sets or neighbours
// refuse, and open the window for the others.
TEST_F(Datenbankblatt, MenueeintraegeNachStufe) {
  // One row per entry and user level. The two entries do not follow the same rule: the sheet opens
  // for levels 0 and 2, the catalogue for 0 and 3, and their refusals are worded slightly
  // differently.
  struct Fall {
    const char* eintrag;
    int stufe;
    const char* meldung;  // nullptr: the window opens
  } faelle[] = {
      {"Liegeblättern", 0, nullptr},           {"Liegeblättern", 1, "keine Berechtigung !!"},
      {"Liegeblättern", 2, nullptr},           {"Liegeblättern", 3, "keine Berechtigung !!"},
      {"mnuRaumBezeichnung", 0, nullptr},      {"mnuRaumBezeichnung", 1, "keine Berechtigung"},
      {"mnuRaumBezeichnung", 2, "keine Berechtigung"}, {"mnuRaumBezeichnung", 3, nullptr},
  };
  for (const Fall& f : faelle) {
    p.lBenutzerstufe = f.stufe;
    // The replaced services only note which window would have opened, so no real one appears. They
    // refer to this list, which is new in each pass, and so are replaced anew in each pass as
    // well.
    QStringList geoeffnet;
    p.dienste.ersetzen(core::einstieg::dlgLiegeplatzeigenschaft2, [&] { geoeffnet << QStringLiteral("Blatt"); });
    p.dienste.ersetzen(core::einstieg::DlgRaumBezEinst, [&] { geoeffnet << QStringLiteral("Katalog"); });
    ScriptedResponder r;
    QAction* a = hafen.haupt()->Menue(QString::fromUtf8(f.eintrag));
    ASSERT_NE(a, nullptr) << f.eintrag;
    // The entry stays enabled even for levels that are refused, since the refusal comes as a
    // message on the click. A disabled QAction would ignore trigger() and show nothing.
    ASSERT_TRUE(a->isEnabled()) << f.eintrag;
    a->trigger();
    if (f.meldung) {
      EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(f.meldung)}) << f.eintrag << " " << f.stufe;
      EXPECT_TRUE(geoeffnet.isEmpty()) << f.eintrag << " " << f.stufe;
    } else {
      EXPECT_TRUE(r.texts().isEmpty()) << f.eintrag << " " << f.stufe;
      EXPECT_EQ(geoeffnet.size(), 1) << f.eintrag << " " << f.stufe;
    }
  }
}

// The sheet fits a screen 1,000 px high, also after its frames were folded away and back.
TEST_F(Datenbankblatt, PasstAufDenBildschirmAuchNachDemZuklappen) {
  auto* w = Oeffnen();
  w->show();
  QApplication::processEvents();
  // Measured only after the pending events have run, because the layout may still change the
  // height after show(). It is the value the sheet has to return to after folding and unfolding.
  const int hoehe = w->height();
  EXPECT_LE(w->frameGeometry().height(), 1000);
  testing_support::Klicken(*w->Command7);
  QApplication::processEvents();
  EXPECT_LT(w->height(), hoehe);
  testing_support::Klicken(*w->Command8);
  QApplication::processEvents();
  EXPECT_EQ(w->height(), hoehe);
}

namespace {

void Warten() {
  // One round may not be enough, as a layout pass can post further events. With the variable set,
  // each round also waits 20 ms, 200 ms in all, so that replies from the window system can arrive.
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("VELMARO_TEST_X11")) QThread::msleep(20);
  }
}

// "Minimieren" leaves no empty room: what the sheet shows is as high as its content needs, the
// strip keeps the top row and the paging while the right column goes out of view with the
// frames (its buttons never stretched across the strip); "Details ...." gives the sheet back
// exactly its former size.
void MinimierenUndZurueck(berth::dlgLiegeplatzeigenschaft2* w, bool rollt) {
  w->show();
  Warten();
  // Makes sure that the screen really gives the wanted case, scrolling or not, before anything is
  // measured. A failed ASSERT leaves only this helper, so callers should not rely on it to end the
  // test.
  ASSERT_EQ(ui::Eingerollt(w), rollt);
  const QSize voll = w->size();
  testing_support::Klicken(*w->Command7);
  Warten();
  QWidget* inhalt = ui::Inhalt(w);
  EXPECT_LT(w->height(), voll.height());
  // The height is checked on the content, not on the window, so the same check holds whether or
  // not the content sits in a scroll area. Being lower than before is not enough: it must match
  // the size hint exactly, with no room left over.
  EXPECT_EQ(inhalt->height(), inhalt->sizeHint().height()) << w->height() << " of " << voll.height();
  EXPECT_FALSE(w->Command2->isVisible());
  EXPECT_FALSE(w->Command4->isVisible());
  EXPECT_TRUE(w->OKButton->isVisible());
  EXPECT_TRUE(w->Command5->isVisible());
  EXPECT_TRUE(w->Command8->isVisible());
  testing_support::Klicken(*w->Command8);
  Warten();
  EXPECT_EQ(w->size(), voll);
  EXPECT_FALSE(w->Command8->isVisible());
  EXPECT_TRUE(w->Command2->isVisible());
  // The same overall size does not prove that the buttons came back right, so one from the right
  // column is checked for its natural height.
  EXPECT_EQ(w->Command2->height(), w->Command2->sizeHint().height());
}

}  // namespace

// A screen the sheet does not fit (its content scrolls) and one it fits.
TEST_F(Datenbankblatt, MinimierenPasstDasBlattSeinemInhaltAnAufKleinemBildschirm) {
  // When this returns false, the test ends here without checking anything and counts as passed.
  // The screen is only 768 px high, too low for the sheet, so its content is expected to scroll.
  if (!testing_support::AufDemDesktop(QSize(1366, 768))) return;
  MinimierenUndZurueck(Oeffnen(), true);
}

TEST_F(Datenbankblatt, MinimierenPasstDasBlattSeinemInhaltAnAufGrossemBildschirm) {
  // At 1200 px the sheet fits whole, so the same folding is checked without a scrolling content.
  if (!testing_support::AufDemDesktop(QSize(1920, 1200))) return;
  MinimierenUndZurueck(Oeffnen(), false);
}

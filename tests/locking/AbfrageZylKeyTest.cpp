// The cylinder and key query and the door-symbol entries of the plans' context menus (move,
// delete, selection along the paths), on the fixture harbour with the locking data.
#include "Schliessdaten.h"
#include "core/DlgRVPrint.h"
#include "core/PlanFenster.h"
#include "core/frmMain.h"
#include "core/model/Einstiege.h"
#include "locking/DlgAbfZylKey.h"
#include "locking/model/Zylinderwahl.h"
#include "plan/PlanHelfer.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/map/MpdDatei.h"
#include "platform/print/CrvPrint.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Responder.h"

#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace locking;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

// Decodes the literals as UTF-8, which matters for the umlauts in titles and messages such as
// "Schlüssel".
QString T(const char* s) { return QString::fromUtf8(s); }
// On some platforms int64_t is long while qint64 is long long. The cast names the qint64
// constructor outright, so binding an id does not depend on the platform.
db::Value V(int64_t v) { return db::Value(static_cast<qint64>(v)); }

// The key groups of the fixture that open every cylinder of the list.
class GruppenFuerZylinderTest : public locking_test::SchliessTest {};

// The result is an intersection: a group stays only if it opens each listed id. The door alone
// gives the main group, the nameless cylinder gives main and cellar, so the two together leave
// only the main group.
TEST_F(GruppenFuerZylinderTest, OnlyGroupsOpeningEveryListedCylinderAreKept) {
  struct Fall {
    const char* name;
    std::vector<int64_t> ids;
    std::vector<int64_t> gruppen;
  };
  // The two edge rows pin down the intersection. An empty list yields no group, not every group,
  // and the id 0 of an undefined door empties the result although the nameless cylinder beside it
  // has two groups.
  const Fall faelle[] = {
      {"both cylinders of the main key", {d.tor, d.ohneName}, {d.haupt}},
      {"one cylinder, two groups in the query's order", {d.ohneName}, {d.haupt, d.keller}},
      {"a cylinder no group opens", {d.nebentuer}, {}},
      {"nothing listed", {}, {}},
      {"an undefined door among them", {d.ohneName, 0}, {}},
  };
  for (const Fall& f : faelle) {
    // The ids are compared as a sequence, so the order of the returned groups is tested along with
    // their content.
    std::vector<int64_t> ids;
    for (const SchluesselZeile& z : GruppenFuerZylinder(p.dbMarina, f.ids)) ids.push_back(z.id);
    EXPECT_EQ(ids, f.gruppen) << f.name;
  }
  // The loop checks only ids; here the four texts of one row are checked as the grid shows them.
  // The size is asserted first because the next line indexes the vector.
  const std::vector<SchluesselZeile> haupt = GruppenFuerZylinder(p.dbMarina, {d.tor});
  ASSERT_EQ(haupt.size(), 1u);
  EXPECT_EQ(haupt[0].spalten, (std::array<QString, 4>{T("1"), T("Haupteingang"), T("S-100"), T("4/5")}));
}

class AbfrageZylKeyTest : public ::testing::Test {
 protected:
  // The constructor adds objects to the drawings the fixture already holds. Number 17 then exists
  // twice on the north plan, as a door and as a text, so a search by number alone would find both.
  AbfrageZylKeyTest() : d(locking_test::SchliessdatenAnlegen(hafen.zustand, hafen.planId(0), hafen.planId(1))) {
    // doors 40 and 41 of the fixture's cylinders and 99 without a cylinder on the south plan;
    // a text carrying the number 17 on the north plan
    map::MapControl* sued = hafen.plan(1)->Map1;
    // A new point gets its layer in a second step, and the layer is what makes it a door symbol.
    // The handle is looked up per map by name.
    for (const char* nr : {"40", "41", "99"})
      sued->zeichnung().setObjektLayer(sued->Objects().AddPunkt(QPointF(20, 20), T(nr)), plan::LayerHandle(sued, T("TUER")));
    map::MapControl* nord = hafen.plan(0)->Map1;
    nord->zeichnung().setObjektLayer(nord->Objects().AddPunkt(QPointF(25, 25), T("17")), plan::LayerHandle(nord, T("TEXT")));
  }
  // Both dialogs are reached through static functions and would outlive the test. The destructor
  // body runs before the members are destroyed, so they are unloaded while the fixture state still
  // exists.
  ~AbfrageZylKeyTest() override {
    DlgAbfZylKey::Entladen();
    core::DlgRVPrint::Entladen();
  }
  // The plans in the door mode, as the locking windows leave them, so a query keeps the selection.
  void Tuermodus() {
    // Only the door layer ends up active, but the other layers keep their selectable flag as it
    // was. The loop variable is a copy, so each change has to be written back with layerSetzen.
    for (int i : {0, 1}) {
      map::Zeichnung& z = hafen.plan(i)->Map1->zeichnung();
      for (map::Layer l : z.layer()) {
        if (l.name == T("TUER")) l.auswaehlbar = true;
        l.aktiv = l.name == T("TUER");
        z.layerSetzen(l);
      }
    }
  }
  // The selected objects of plan i as "layer:number".
  QStringList Auswahl(int i) const {
    // The prefix tells objects with equal numbers apart: a selected text 17 would appear as
    // "andere:17", a door as "TUER:17". Sorting makes the comparison independent of the selection
    // order.
    QStringList ids;
    map::MapControl* karte = hafen.plan(i)->Map1;
    const int32_t tuer = plan::LayerHandle(karte, T("TUER"));
    for (map::MapObject o : karte->Selection().Objects()) ids << (o.hLayer() == tuer ? T("TUER:") : T("andere:")) + o.PrimaryID();
    ids.sort();
    return ids;
  }
  // Reads the four columns of one grid row; row 0 is the heading, so results start at row 1.
  QStringList Zeile(const DlgAbfZylKey* q, int r) const {
    QStringList z;
    for (int c = 0; c < 4; ++c) z << q->Tabelle1->TextMatrix(r, c);
    return z;
  }
  QStringList Liste(const DlgAbfZylKey* q) const {
    QStringList l;
    for (int i = 0; i < q->ListTuer->count(); ++i) l << q->ListTuer->item(i)->text();
    return l;
  }
  // Returns the first field of the first record as a number, so it suits queries that yield a row
  // in any case, such as count(*).
  int64_t Zahl(const QString& sql, const QList<db::Value>& w = {}) const {
    return p.dbMarina.OpenRecordset(sql, w, db::Art::Snapshot)(0).toLongLong();
  }

  // The declaration order matters: p refers into hafen and d is filled through it, so hafen has to
  // be constructed first and destroyed last.
  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;
  locking_test::Schliessdaten d;
};

TEST_F(AbfrageZylKeyTest, TheQueryListsTheSelectedDoorsAndTheGroupsOpeningThemAll) {
  ScriptedResponder antworten;
  Tuermodus();
  // One door is selected on each plan, so the query has to gather its cylinders across both plans.
  hafen.auswaehlen(0, {T("17")});
  hafen.auswaehlen(1, {T("40")});
  EXPECT_TRUE(hafen.haupt()->Menue(T("mnuZylKey"))->isEnabled());
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuAbfZylKey3);
  ASSERT_TRUE(DlgAbfZylKey::Geladen());
  DlgAbfZylKey* q = DlgAbfZylKey::Instanz();
  EXPECT_TRUE(p.bAbfZylKeyOffen);
  EXPECT_EQ(q->windowTitle(), T("Zylinder - Schlüssel - Abfrage"));
  EXPECT_EQ(Liste(q), (QStringList{T("Tor / HN"), T("(NoName) / HS")}));
  // The ids run parallel to the list entries, north plan before south plan; a click on an entry
  // finds its cylinder by this position.
  EXPECT_EQ(q->iZylinderID(), (std::vector<int64_t>{d.tor, d.ohneName}));
  // The count includes the heading, so 2 means exactly one group found.
  ASSERT_EQ(q->Tabelle1->Rows(), 2);
  EXPECT_EQ(Zeile(q, 0), (QStringList{T("Nr."), T("Bezeichnung"), T("S-Nummer"), T("Anzahl")}));
  EXPECT_EQ(Zeile(q, 1), (QStringList{T("1"), T("Haupteingang"), T("S-100"), T("4/5")}));
  EXPECT_EQ(q->lGruppenID(), std::vector<int64_t>{d.haupt});
  // tenths of 4935 twips, halves to even
  EXPECT_EQ((std::vector<int>{q->Tabelle1->ColWidth(0), q->Tabelle1->ColWidth(1), q->Tabelle1->ColWidth(2),
                              q->Tabelle1->ColWidth(3)}),
            (std::vector<int>{494, 1974, 1480, 987}));
  EXPECT_TRUE(p.bSelektionMelden);

  // one cylinder only: both groups; the result does not follow the plans until "Aktualisieren"
  hafen.auswaehlen(0, {});
  // With door 17 deselected, only the nameless cylinder is left, yet the grid still shows the old
  // single result.
  EXPECT_EQ(q->Tabelle1->Rows(), 2);
  // The refresh reads the selection anew. Dropping the door removes the restriction to the main
  // group, so the cellar group joins and the grid grows to heading plus two rows.
  q->Command2->click();
  EXPECT_EQ(Liste(q), QStringList{T("(NoName) / HS")});
  ASSERT_EQ(q->Tabelle1->Rows(), 3);
  EXPECT_EQ(Zeile(q, 2), (QStringList{T("2"), T("Keller"), QString(), T("2/2")}));
  EXPECT_EQ(q->lGruppenID(), (std::vector<int64_t>{d.haupt, d.keller}));

  // a right press on row 2 (row 1 being the current row) hands its group to the history's
  // menu; the heading row and the left button do nothing
  p.lHistoryKeyNr = 0;
  // Guards the starting point: only if row 1 is current does the later check of row 2 prove that
  // the right press itself moves the row.
  ASSERT_EQ(q->Tabelle1->Row(), 1);
  // Scripts a single menu with an empty choice, so no entry is carried out and only the
  // handed-over group remains to be checked. The allUsed check below proves that the menu did
  // open.
  antworten.menu(T("mnuAbfZylKey"), QString());
  testing_support::ZelleKlicken(*q->Tabelle1, 2, 2, Qt::RightButton);
  EXPECT_EQ(p.lHistoryKeyNr, d.keller);
  EXPECT_EQ(q->Tabelle1->Row(), 2);
  // Column 3 is the last one, so the marking reaches the end of the row.
  EXPECT_EQ(q->Tabelle1->ColSel(), 3);
  // Back to 0, otherwise the group from the first press would hide whether one of the following
  // presses sets it again.
  p.lHistoryKeyNr = 0;
  testing_support::UnterDenZeilenKlicken(*q->Tabelle1, Qt::RightButton);  // below the rows: no menu
  testing_support::ZelleKlicken(*q->Tabelle1, 0, 1, Qt::RightButton);
  testing_support::ZelleKlicken(*q->Tabelle1, 1, 1);
  EXPECT_EQ(p.lHistoryKeyNr, 0);
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u',').toStdString();

  // a door without cylinder: "(undefiniert)" and no group at all
  hafen.auswaehlen(1, {T("40"), T("99")});
  q->Command2->click();
  EXPECT_EQ(Liste(q), (QStringList{T("(NoName) / HS"), T("(undefiniert)")}));
  // Without a result the grid keeps one blank row below its heading, while the list of group ids
  // is empty. The row count alone therefore does not tell whether there was a hit.
  EXPECT_EQ(q->Tabelle1->Rows(), 2);
  EXPECT_EQ(Zeile(q, 1), QStringList(4, QString()));
  EXPECT_TRUE(q->lGruppenID().empty());
  // its click redraws every plan and selects nothing
  q->ListTuer_Click(1);
  EXPECT_TRUE(Auswahl(0).isEmpty());
  EXPECT_TRUE(Auswahl(1).isEmpty());
}

TEST_F(AbfrageZylKeyTest, AListedCylinderIsShownByItsDoorSymbolOnlyAndAGoneOneIsReported) {
  ScriptedResponder antworten;
  Tuermodus();
  hafen.auswaehlen(0, {T("17")});
  // Opens the query while door 17 is selected, so its cylinder becomes entry 0 of the list.
  DlgAbfZylKey* q = DlgAbfZylKey::Vorholen();
  // Clears the plan so that whatever is selected afterwards comes from the click on the list.
  hafen.auswaehlen(0, {});
  q->ListTuer_Click(0);
  // the text numbered 17 on the same plan stays unselected
  EXPECT_EQ(Auswahl(0), QStringList{T("TUER:17")});
  EXPECT_TRUE(p.bSelektionMelden);

  // The row disappears while the dialog still lists it. The click has to look the cylinder up in
  // the database, and the stale entry leads to the message instead of a selection.
  p.dbMarina.Execute(T("DELETE FROM Zylinder WHERE ID = ?"), {V(d.tor)});
  // Removes the symbol the first click selected; otherwise the final check for an empty selection
  // could not succeed.
  hafen.auswaehlen(0, {});
  q->ListTuer_Click(0);
  EXPECT_EQ(antworten.texts().last(), T("Fehler Zylinder nicht gefunden"));
  EXPECT_TRUE(Auswahl(0).isEmpty());
}

TEST_F(AbfrageZylKeyTest, ThePrintHasTheDoorsAndTheResultWithItsWidthsAlsoWhenEmpty) {
  ScriptedResponder antworten;
  Tuermodus();
  // The first pass has one hit, the second neither a door nor a result. Both have to produce two
  // tables, so an empty query still prints its headings and widths.
  for (bool mitTreffer : {true, false}) {
    hafen.auswaehlen(0, mitTreffer ? QStringList{T("17")} : QStringList{});
    DlgAbfZylKey* q = DlgAbfZylKey::Vorholen();
    // The refresh makes the dialog match the selection of this pass before Command3 prints it.
    q->Command2->click();
    q->Command3->click();
    // This is a reference into the print window's content, so it may be used only until the window
    // is unloaded at the end of the pass.
    const print::Tabellendruck& druck = core::DlgRVPrint::Instanz()->rv->Inhalt();
    ASSERT_EQ(druck.tabellen.size(), 2u) << mitTreffer;
    const print::Tabelle& zylinder = druck.tabellen[0];
    EXPECT_EQ(zylinder.titel, T("selektierte Zylinder"));
    EXPECT_EQ(zylinder.zellen, mitTreffer ? std::vector<QString>{T("Tor / HN")} : std::vector<QString>{});
    const print::Tabelle& ergebnis = druck.tabellen[1];
    EXPECT_EQ(ergebnis.layout, 2);
    EXPECT_EQ(ergebnis.titel, T("Ergebnisliste Abfrage Zylinder->Schlüssel"));
    ASSERT_EQ(ergebnis.spalten.size(), 4u);
    // Worked through: the grid widths 494, 1974, 1480 and 987 divided by 4 give 123.5, 493.5, 370
    // and 246.75, rounded to 124, 494, 370 and 247. Multiplying by 4 afterwards means the printed
    // width can differ slightly from the grid's, as with 496 against 494.
    const char* const koepfe[4] = {"Nr", "Bezeichnung", "S-Nummer", "Anzahl"};
    // the grid widths / 4, halves to even, in the print's units of 4 twips
    const double breiten[4] = {124 * 4, 494 * 4, 370 * 4, 247 * 4};
    for (size_t c = 0; c < 4; ++c) {
      EXPECT_EQ(ergebnis.spalten[c].titel, T(koepfe[c]));
      EXPECT_EQ(ergebnis.spalten[c].breite, breiten[c]);
    }
    // The blank grid row is printed as four empty cells, whereas the empty list of doors above
    // gives no cells at all.
    EXPECT_EQ(ergebnis.zellen, mitTreffer ? (std::vector<QString>{T("1"), T("Haupteingang"), T("S-100"), T("4/5")})
                                          : std::vector<QString>(4));
    // Each pass starts with a new print window, and the check after the loop needs it unloaded to
    // show that the refused print opens none.
    core::DlgRVPrint::Entladen();
  }
  // without the right to print tables nothing is printed
  p.Berechtigung[9] = false;
  DlgAbfZylKey::Instanz()->Command3->click();
  EXPECT_FALSE(core::DlgRVPrint::Geladen());
  EXPECT_TRUE(antworten.texts().last().startsWith(T("Ihnen fehlt die Berechtigung")));
}

TEST_F(AbfrageZylKeyTest, TheQueryNeedsItsRightAndClosesWithTheBerthPathAndTextModes) {
  ScriptedResponder antworten;
  // With the right withdrawn, the menu entry must stop at the message before a dialog is created.
  p.Berechtigung[7] = false;
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuAbfZylKey5);
  EXPECT_FALSE(DlgAbfZylKey::Geladen());
  EXPECT_TRUE(antworten.texts().last().startsWith(T("Ihnen fehlt die Berechtigung")));
  p.Berechtigung[7] = true;
  // The modes 1, 4 and 5 leave the query open, 2, 3 and 6 close it. It is opened anew for each
  // mode, so no mode profits from an earlier one having closed it.
  for (int modus : {1, 4, 5, 2, 3, 6}) {
    p.dienste.aufrufen(core::einstieg::mousemenu_mnuAbfZylKey5);
    ASSERT_TRUE(DlgAbfZylKey::Geladen());
    plan::LayerModusSetzen(modus);
    const bool schliesst = modus == 2 || modus == 3 || modus == 6;
    EXPECT_EQ(DlgAbfZylKey::Geladen(), !schliesst) << modus;
    // The flag has to follow the dialog even when the mode change closes it and not the user.
    EXPECT_EQ(p.bAbfZylKeyOffen, !schliesst) << modus;
    // Needed after the modes that leave the query open; after the others it is called with the
    // dialog already gone.
    DlgAbfZylKey::Entladen();
  }
}

// --- the door-symbol entries ------------------------------------------------------------

TEST_F(AbfrageZylKeyTest, DeletingDoorSymbolsDetachesTheirCylindersInOneTransactionAndSavesOnlyThatPlan) {
  ScriptedResponder antworten;
  // The entries work on the current plan, which is the one in the active subwindow.
  hafen.haupt()->mdiArea->setActiveSubWindow(hafen.plan(0)->Rahmen());
  map::MapControl* nord = hafen.plan(0)->Map1;
  // A second door is needed so that one deletion covers two rows and a failure at the second can
  // show whether the first is undone.
  nord->zeichnung().setObjektLayer(nord->Objects().AddPunkt(QPointF(3, 3), T("18")), plan::LayerHandle(nord, T("TUER")));
  p.dbMarina.Execute(T("INSERT INTO Zylinder (FortlNr, TNummer, Ebene, Bezeichnung) VALUES (4, 18, ?, 'Lager')"),
                     {V(hafen.planId(0))});
  // Loads the drawing file into a separate object, so it reports what was saved and not what the
  // open map holds in memory.
  auto tuerenImPlan = [&] {
    QStringList ids;
    map::Zeichnung z;
    QString fehler;
    EXPECT_TRUE(map::mpd::Laden(hafen.zeichnungsdatei(0), z, &fehler)) << fehler.toStdString();
    const int32_t tuer = z.layerNachName(T("TUER"))->handle;
    z.fuerJedesObjekt([&](const map::Objekt& o) {
      if (o.layer == tuer) ids << o.primaryId;
    });
    return ids;
  };
  // Detaching sets TNummer to NULL and keeps the row, so this count drops from 2 to 0 without any
  // cylinder being deleted.
  auto plaziert = [&] { return Zahl(T("SELECT count(*) FROM Zylinder WHERE TNummer IN (17, 18)")); };
  QFile sued(hafen.zeichnungsdatei(1));
  ASSERT_TRUE(sued.open(QIODevice::ReadOnly));
  // The bytes of the south plan's file are kept to prove at the end that deleting on the north
  // plan did not write it.
  const QByteArray suedVorher = sued.readAll();
  sued.close();
  const QStringList gespeichert = tuerenImPlan();
  hafen.auswaehlen(0, {T("17"), T("18")});

  // No: nothing changes
  antworten.no(T("Wollen Sie diesen Zylinder wirklich löschen?"));
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuDelete3);
  EXPECT_EQ(plaziert(), 2);
  EXPECT_TRUE(hafen.objekt(0, T("18")).gueltig());

  // the second row refuses: the first is given back, the symbols stay, nothing is saved
  p.dbMarina.Execute(T("CREATE TRIGGER nein BEFORE UPDATE ON Zylinder WHEN OLD.TNummer = 18 BEGIN SELECT RAISE(ABORT, 'nein'); END"));
  antworten.yes(T("Wollen Sie diesen Zylinder wirklich löschen?"));
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuDelete3);
  EXPECT_TRUE(antworten.texts().last().startsWith(T("Die Zylinder konnten nicht vom Plan gelöst werden.")));
  // The trigger aborts only the update of number 18. A count of 2 shows that number 17 has its
  // door number too, so no partial detachment is left behind.
  EXPECT_EQ(plaziert(), 2);
  EXPECT_TRUE(hafen.objekt(0, T("17")).gueltig());
  EXPECT_TRUE(hafen.objekt(0, T("18")).gueltig());
  EXPECT_EQ(tuerenImPlan(), gespeichert);

  // Yes: the rows stay without their symbols, the symbols leave the drawing and its file
  p.dbMarina.Execute(T("DROP TRIGGER nein"));
  antworten.yes(T("Sicherheitsabfrage"));
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuDelete3);
  EXPECT_EQ(plaziert(), 0);
  // The cylinder itself survives with its id and merely loses its door number.
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND TNummer IS NULL"), {V(d.tor)}), 1);
  EXPECT_FALSE(hafen.objekt(0, T("17")).gueltig());
  EXPECT_FALSE(hafen.objekt(0, T("18")).gueltig());
  EXPECT_TRUE(tuerenImPlan().isEmpty());
  ASSERT_TRUE(sued.open(QIODevice::ReadOnly));
  EXPECT_EQ(sued.readAll(), suedVorher);
  EXPECT_TRUE(antworten.allUsed());
}

// The cylinder behind a door symbol is detached only as the selection showed it (the status
// bar names it when the symbol is selected): renamed or put elsewhere at another workstation
// after the selection or while the question stands, nothing is detached, the symbol stays and
// the message names the cylinder; the next press acts on what is shown then.
TEST_F(AbfrageZylKeyTest, ADoorSymbolIsDeletedOnlyWithTheCylinderTheSelectionShowed) {
  hafen.haupt()->mdiArea->setActiveSubWindow(hafen.plan(0)->Rahmen());
  // Each case states when the other workstation writes, before the deletion is called or during
  // the question, and which part of the message must name the difference.
  const struct {
    const char* fall;
    const char* sql;
    bool waehrendDerFrage;
    const char* meldung;
  } faelle[] = {
      {"renamed after the selection", "UPDATE Zylinder SET Bezeichnung = 'Neu' WHERE TNummer = 17", false, "(Bezeichnung)"},
      {"put elsewhere while the question stands", "UPDATE Zylinder SET TNummer = 99 WHERE TNummer = 17", true,
       "Nicht mehr vorhanden: Zylinder"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Restores number and name, because the previous case changed one of them.
    p.dbMarina.Execute(T("UPDATE Zylinder SET TNummer = 17, Bezeichnung = 'Tor' WHERE ID = ?"), {V(d.tor)});
    // Deselecting first forces a fresh selection, so what it shows is the row just restored and
    // not the state of the previous case.
    hafen.auswaehlen(0, {});
    hafen.auswaehlen(0, {T("17")});
    testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
    if (!f.waehrendDerFrage) anderer.Ausfuehren(QString::fromUtf8(f.sql));
    // In the first case this print is taken after the foreign rename, so it already holds 'Neu'
    // and must remain untouched by the refused deletion.
    const QByteArray vorher = anderer.Abdruck(T("SELECT * FROM Zylinder ORDER BY ID"));
    {
      ScriptedResponder antworten;
      antworten.yes(T("Wollen Sie diesen Zylinder wirklich löschen?"));
      // The foreign update runs while the question is open, which covers the gap between the
      // user's look at the selection and the answer.
      if (f.waehrendDerFrage) antworten.dabei([&] { anderer.Ausfuehren(QString::fromUtf8(f.sql)); });
      antworten.ok(T("Seit der Auswahl wurden Zylinder an einem anderen Arbeitsplatz geändert; es wurde nichts gelöst."));
      p.dienste.aufrufen(core::einstieg::mousemenu_mnuDelete3);
      EXPECT_TRUE(antworten.allUsed()) << antworten.texts().join(u'|').toStdString();
      EXPECT_TRUE(antworten.texts().last().contains(QString::fromUtf8(f.meldung)))
          << antworten.texts().last().toStdString();
      // The message uses the name the selection showed: after the rename to 'Neu' it still has to
      // say "Tor".
      EXPECT_TRUE(antworten.texts().last().contains(T("Zylinder Tor"))) << antworten.texts().last().toStdString();
    }
    // The comparison applies only to the first case; in the second the foreign write itself comes
    // after the print and changes the table.
    if (!f.waehrendDerFrage) {
      EXPECT_EQ(anderer.Abdruck(T("SELECT * FROM Zylinder ORDER BY ID")), vorher);
    }
    EXPECT_TRUE(hafen.objekt(0, T("17")).gueltig()) << "the symbol stays";
  }
  // the selection shown anew: a second press detaches the cylinder it shows now
  p.dbMarina.Execute(T("UPDATE Zylinder SET TNummer = 17 WHERE ID = ?"), {V(d.tor)});
  // The last case left the old state behind the selection, so the symbol is deselected and
  // selected again to take up the restored row.
  hafen.auswaehlen(0, {});
  hafen.auswaehlen(0, {T("17")});
  ScriptedResponder antworten;
  antworten.yes(T("Wollen Sie diesen Zylinder wirklich löschen?"));
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuDelete3);
  EXPECT_TRUE(antworten.allUsed());
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND TNummer IS NULL"), {V(d.tor)}), 1);
  EXPECT_FALSE(hafen.objekt(0, T("17")).gueltig());
}

TEST_F(AbfrageZylKeyTest, MoveStartsOnTheCurrentPlanAndThePathsSelectOnlyDoors) {
  hafen.haupt()->mdiArea->setActiveSubWindow(hafen.plan(0)->Rahmen());
  hafen.auswaehlen(0, {T("17")});
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuMove3);
  // The move command must be running on the active plan alone, although both plans are open.
  EXPECT_EQ(hafen.plan(0)->Map1->laufenderBefehl(), static_cast<int>(map::MapBefehl::Verschieben));
  EXPECT_NE(hafen.plan(1)->Map1->laufenderBefehl(), static_cast<int>(map::MapBefehl::Verschieben));
  // Ends the move and clears its selection, so that neither carries over into the path part.
  hafen.plan(0)->MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);

  // a path through berth 100001 and door 17 on the north plan; both entries alike
  Tuermodus();
  map::MapControl* nord = hafen.plan(0)->Map1;
  nord->zeichnung().setObjektLayer(nord->Objects().AddWeg(QPolygonF({QPointF(2, -5), QPointF(2, 20)})),
                                   plan::LayerHandle(nord, T("Hilfslinien")));
  for (auto eintrag : {core::einstieg::mousemenu_mnuAbfWegZyl1, core::einstieg::mousemenu_wegzylselect}) {
    // Without this the second entry could pass on the selection left by the first.
    hafen.auswaehlen(0, {});
    p.dienste.aufrufen(eintrag);
    EXPECT_EQ(Auswahl(0), QStringList{T("TUER:17")}) << eintrag.name.toString().toStdString();
    EXPECT_TRUE(Auswahl(1).isEmpty());
    // The entry changes the layer modes as well: before it only the door layer was active,
    // afterwards the berth layer is active too and the path's own layer is not.
    for (map::MapObject e : nord->LayerEntries()) {
      const map::MapLayer l = e.layer();
      if (l.Name() == T("Liegeplatz")) {
        EXPECT_TRUE(l.Active());
      } else if (l.Name() == T("Hilfslinien")) {
        EXPECT_FALSE(l.Active());
      }
    }
    EXPECT_TRUE(p.bSelektionMelden);
    // Restores the door mode, so the second entry starts from the same layers as the first.
    Tuermodus();
  }
}

}  // namespace

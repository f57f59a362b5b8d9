/*
 * Drives the main window as a user would: menus and toolbar buttons are fetched by key and
 * triggered, and the effects are read from the window, the current ProgrammZustand, opened
 * documents, print jobs and recorded message boxes. Other windows are reached through functions
 * registered in dienste under core::einstieg entries, so the tests put recording lambdas there.
 * HauptfensterTest creates its window on first use, which lets a test register functions before
 * the window exists. The tiling test needs no window and checks the arithmetic alone.
 */
#include "core/DlgDBStatus.h"
#include "core/PlanFenster.h"
#include "platform/map/MapControl.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "platform/office/Dokumente.h"
#include "platform/print/Drucker.h"
#include "support/Responder.h"
#include "KernTest.h"
#include "support/TestVerzeichnisse.h"
#include "support/Schriften.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QSettings>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

using core::frmMain;
using testing_support::ScriptedResponder;

namespace {

// The number of rows is the whole part of sqrt(n + 1). The rows are filled with n / rows windows,
// rounded up, and the last takes the rest: 31 windows give sqrt(32) = 5.66, so 5 rows, four of 7
// and one of 3. Each row is stretched to the full width, so the windows of a short last row are
// wider: 1000 / 3 instead of 1000 / 7.
TEST(Anordnen, TilesRowByRowAsTheArithmeticSays) {
  const double W = 1000, H = 600;
  // n -> windows per row
  const struct {
    int n;
    std::vector<int> proZeile;
  } faelle[] = {{1, {1}}, {2, {2}}, {3, {2, 1}}, {4, {2, 2}}, {5, {3, 2}}, {7, {4, 3}},
                {8, {3, 3, 2}}, {31, {7, 7, 7, 7, 3}}};
  for (const auto& f : faelle) {
    const auto r = frmMain::Kachelung(f.n, W, H);
    ASSERT_EQ(r.size(), f.n) << f.n;
    const int zeilen = static_cast<int>(f.proZeile.size());
    EXPECT_EQ(zeilen, static_cast<int>(std::floor(std::sqrt(f.n + 1.0)))) << f.n;
    // k runs on across the rows, because the rectangles come as one list, left to right and top to
    // bottom.
    int k = 0;
    for (int z = 0; z < zeilen; ++z) {
      for (int c = 0; c < f.proZeile[z]; ++c, ++k) {
        const double breite = W / f.proZeile[z];
        EXPECT_DOUBLE_EQ(r[k].left(), c * breite) << f.n << " window " << k;
        EXPECT_DOUBLE_EQ(r[k].width(), breite) << f.n << " window " << k;
        EXPECT_DOUBLE_EQ(r[k].top(), z * H / zeilen) << f.n << " window " << k;
        EXPECT_DOUBLE_EQ(r[k].height(), H / zeilen) << f.n << " window " << k;
      }
    }
  }
  EXPECT_TRUE(frmMain::Kachelung(0, W, H).isEmpty());
}

class HauptfensterTest : public KernTest {
 protected:
  // Deletes the window while the fixture, with the program state the window works on, is still
  // whole.
  void TearDown() override { fenster.reset(); }
  // Creates the window on the first call and returns the same one afterwards. Functions a test
  // wants taken into account when the window is built must be registered before that call.
  frmMain& haupt() {
    if (!fenster) fenster = std::make_unique<frmMain>();
    return *fenster;
  }
  std::unique_ptr<frmMain> fenster;
};

TEST_F(HauptfensterTest, MenusFollowTheUserLevel) {
  const char* alle[] = {"mnuFile", "mnuView", "mnuZeichnen", "einstellungen", "datenbank",
                        "Hafenmeister", "Verwaltung", "Kranmodul", "extras", "mnuHlp", "x34"};
  // level -> menus disabled after login
  const struct {
    int stufe;
    // Menus not listed here must be enabled, so the loop checks both directions for every name.
    std::set<std::string> aus;
  } faelle[] = {
      {0, {}},
      {1, {"mnuZeichnen", "Verwaltung"}},
      {2, {"mnuZeichnen", "Hafenmeister"}},
      {3, {"mnuZeichnen", "Verwaltung", "mnuView", "einstellungen", "datenbank", "Hafenmeister"}},
  };
  for (const auto& f : faelle) {
    // A new window for each level, so that menus disabled for one level do not carry over to the
    // next.
    frmMain m;
    m.MenuesNachStufe(f.stufe);
    for (const char* n : alle)
      EXPECT_EQ(m.Menue(QString::fromUtf8(n))->isEnabled(), !f.aus.count(n)) << "level " << f.stufe << " " << n;
  }
}

TEST_F(HauptfensterTest, DesignStatesOfMenusAndToolbar) {
  frmMain& m = haupt();
  // isVisible is the action's own flag here, not whether it is on screen; the window is never
  // shown in this test.
  EXPECT_FALSE(m.Menue(QStringLiteral("aendern"))->isVisible());
  // the locking queries are shown; their entries wait for their windows' registration
  EXPECT_TRUE(m.Menue(QStringLiteral("x20"))->isVisible());
  // Compared with the registry instead of a fixed value, so the check holds whether or not that
  // window has been registered.
  EXPECT_EQ(m.Menue(QStringLiteral("türpers"))->isEnabled(), core::P().dienste.vorhanden(core::einstieg::DlgAbfTuerPers));
  EXPECT_FALSE(m.Menue(QStringLiteral("benu"))->isEnabled());
  EXPECT_EQ(m.Menue(QStringLiteral("open"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(m.Menue(QStringLiteral("mnuClose"))->text(), QStringLiteral("Beenden"));
  EXPECT_EQ(m.Menue(QStringLiteral("Kranmodul"))->text(), QStringLiteral("KranModul"));
  // windows of parts that registered nothing cannot be chosen
  EXPECT_FALSE(m.Menue(QStringLiteral("noz4555"))->isEnabled());
  EXPECT_FALSE(m.Button(QStringLiteral("WegActivate"))->isVisible());
  EXPECT_FALSE(m.Button(QStringLiteral("freiplatzsucher"))->isEnabled());
  EXPECT_TRUE(m.Button(QStringLiteral("RoomDraw"))->isCheckable());
  EXPECT_EQ(m.Button(QStringLiteral("platznummer"))->toolTip(), QStringLiteral("Suche nach Liegeplatznummer"));
  EXPECT_EQ(m.sbStatusBar->Text(1), QStringLiteral("Status"));
}

// Runs once with nothing registered and once with the windows present. The functions are entered
// before frmMain is built, so the new window finds them.
TEST_F(HauptfensterTest, ButtonsAndEntriesOfUnregisteredWindowsAreDisabledUntilRegistered) {
  const char* knoepfe[] = {"platznummer", "pächter", "bootsdaten", "Platzdaten", "Rooms", "ShortCut"};
  for (const bool registriert : {false, true}) {
    // Each pass has its own empty registry. m is declared later and therefore destroyed before z,
    // the state it works with.
    core::ProgrammZustand z;
    core::SetzeProgramm(&z);
    if (registriert) {
      // the berth list registers its window and its searches together
      for (auto e : {core::einstieg::DlgRaumAnz, core::einstieg::DlgRaumAnz_platznummernsuche1,
                     core::einstieg::DlgRaumAnz_pers1, core::einstieg::DlgRaumAnz_bootsdatensuche1,
                     core::einstieg::DlgRaumAnz_platzsuche1, core::einstieg::DlgShortCut})
        z.dienste.ersetzen(e, [] {});
      // The entry "Platzpunkt" depends on this function; it belongs to no window but acts on the
      // plan passed to it.
      z.dienste.ersetzen(core::einstieg::ProvPunktSymbolSetzen, [](core::PlanFenster*) {});
    }
    frmMain m;
    for (const char* k : knoepfe)
      EXPECT_EQ(m.Button(QString::fromUtf8(k))->isEnabled(), registriert) << k << " registered " << registriert;
    EXPECT_EQ(m.Menue(QStringLiteral("Platzpunkt"))->isEnabled(), registriert);
    // buttons that act on the plans themselves stay as designed
    EXPECT_TRUE(m.Button(QStringLiteral("Deselect"))->isEnabled());
    EXPECT_TRUE(m.Button(QStringLiteral("RoomActivate"))->isEnabled());
    // Stays disabled in both passes, since nothing here registers a function for it.
    EXPECT_FALSE(m.Button(QStringLiteral("freiplatzsucher"))->isEnabled());
    // a disabled two-state button cannot be pressed and stay pressed
    m.show();
    QToolButton* rooms = m.ButtonWidget(QStringLiteral("Rooms"));
    ASSERT_NE(rooms, nullptr);
    // Qt ignores click() on a disabled button, so "Rooms" becomes checked only in the registered
    // pass.
    rooms->click();
    EXPECT_EQ(rooms->isChecked(), registriert);
  }
  core::SetzeProgramm(&zustand);
}

TEST_F(HauptfensterTest, ToolbarDispatchesByKey) {
  int geoeffnet = 0;
  QStringList suchen;
  // Sets the open flag as a real list window would. Without it the second click would open the
  // list again.
  zustand.dienste.ersetzen(core::einstieg::DlgRaumAnz, [&] {
    ++geoeffnet;
    zustand.bRaumAnzOffen = true;
  });
  zustand.dienste.ersetzen(core::einstieg::DlgRaumAnz_platznummernsuche1, [&] { suchen << QStringLiteral("nr"); });
  QList<std::pair<int, bool>> werkzeuge;
  zustand.dienste.ersetzen(core::einstieg::WerkzeugSchalten, [&](int nr, bool an) { werkzeuge << std::make_pair(nr, an); });
  frmMain& m = haupt();
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Button ist nicht definiert!"));
    m.ButtonClick(QStringLiteral("gibtsnicht"));
    EXPECT_TRUE(r.allUsed());
  }
  m.ButtonClick(QStringLiteral("platznummer"));
  m.ButtonClick(QStringLiteral("platznummer"));  // the open list is not opened a second time
  EXPECT_EQ(geoeffnet, 1);
  EXPECT_EQ(suchen.size(), 2);
  // Two clicks searched twice but switched the tool only once, to number 8 and on.
  EXPECT_EQ(werkzeuge, (QList<std::pair<int, bool>>{{8, true}}));
  m.ButtonClick(QStringLiteral("zoomObjects"));
  EXPECT_EQ(werkzeuge.last(), std::make_pair(18, false));
  // level 3 is refused the marked keys, not "History"
  zustand.lBenutzerstufe = 3;
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("keine Berechtigung !!"));
    // The toolbar itself refuses "Rooms" to level 3. "History" below gets past this check and is
    // refused by its menu action, with a different message.
    m.ButtonClick(QStringLiteral("Rooms"));
    EXPECT_TRUE(r.allUsed());
    r.ok(QStringLiteral("Ihnen fehlt die Berechtigung"));
    m.ButtonClick(QStringLiteral("History"));  // its menu action checks right 6 itself
    EXPECT_TRUE(r.allUsed());
  }
}

// Sizes are stored at 15 units per pixel: 9000 x 6000 becomes 600 x 400, and 660 x 420 is written
// back as 9900 x 6300.
TEST_F(HauptfensterTest, GeometryIsRestoredAndNotSavedWhenMinimised) {
  QSettings s;
  s.beginGroup(QStringLiteral("Settings"));
  s.setValue(QStringLiteral("MainLeft"), QStringLiteral("1500"));
  s.setValue(QStringLiteral("MainTop"), QStringLiteral("750"));
  s.setValue(QStringLiteral("MainWidth"), QStringLiteral("9000"));
  s.setValue(QStringLiteral("MainHeight"), QStringLiteral("6000"));
  // Writes the values out so that the window, which reads the settings through its own object,
  // finds them.
  s.sync();
  {
    frmMain m;
    m.Load();
    EXPECT_EQ(m.width(), 600);
    EXPECT_EQ(m.height(), 400);
    m.resize(660, 420);
    m.close();
  }
  QSettings t;
  t.beginGroup(QStringLiteral("Settings"));
  EXPECT_EQ(t.value(QStringLiteral("MainWidth")).toString(), QStringLiteral("9900"));
  EXPECT_EQ(t.value(QStringLiteral("MainHeight")).toString(), QStringLiteral("6300"));
  {
    frmMain m;
    m.Load();
    m.show();
    m.showMinimized();
    // Had the size been saved on closing, 100 pixels would have left 1500 in MainWidth; 9900 shows
    // that the minimised window kept its hands off.
    m.resize(100, 100);
    m.close();
  }
  QSettings u;
  u.beginGroup(QStringLiteral("Settings"));
  EXPECT_EQ(u.value(QStringLiteral("MainWidth")).toString(), QStringLiteral("9900"));
}

}  // namespace

namespace {

TEST_F(HauptfensterTest, ReceiptTemplateGetsItsTwoTextsAndOpens) {
  QStringList geoeffnet;
  // Replaces the function that opens documents, so that no office program starts and the path can
  // be checked. It returns the previous one, which has to be put back at the end.
  auto vorher = office::SetzeOeffner([&](const QString& p) {
    geoeffnet << p;
    return true;
  });
  // The two bookmarks x1 and x2 are empty here; the menu action must place its texts between their
  // start and end marks.
  dirs.schreiben(QStringLiteral("daten/Verrechnung1.rtf"),
                 "{\\rtf1 Nr {\\*\\bkmkstart x1}{\\*\\bkmkend x1} / {\\*\\bkmkstart x2}{\\*\\bkmkend x2}}");
  frmMain& m = haupt();
  m.Menue(QStringLiteral("vorquitbe"))->trigger();
  ASSERT_EQ(geoeffnet.size(), 1);
  EXPECT_TRUE(geoeffnet[0].endsWith(QStringLiteral("/Verrechnung1.rtf")));
  // Reads the file that was handed to the opener, since that is the one the user would see.
  QFile f(geoeffnet[0]);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray inhalt = f.readAll();
  EXPECT_TRUE(inhalt.contains("{\\*\\bkmkstart x1}BYQQH{\\*\\bkmkend x1}")) << inhalt.constData();
  EXPECT_TRUE(inhalt.contains("{\\*\\bkmkstart x2}5967UIUXB{\\*\\bkmkend x2}"));
  // a template without the bookmarks is only opened; a missing one is reported
  dirs.schreiben(QStringLiteral("daten/Liste_PL-Frei.rtf"), "{\\rtf1 Liste}");
  m.Menue(QStringLiteral("listenvorlage"))->trigger();
  EXPECT_EQ(geoeffnet.size(), 2);
  ScriptedResponder r;
  r.ok(QStringLiteral("gaesteabrechnung.rtf wurde nicht gefunden"));
  m.Menue(QStringLiteral("vorlgaebe"))->trigger();
  EXPECT_TRUE(r.allUsed());
  // The missing template is only reported; nothing further is opened.
  EXPECT_EQ(geoeffnet.size(), 2);
  office::SetzeOeffner(vorher);
}

}  // namespace

namespace {

// Clicks every button once. Boxes that come up are recorded without queued answers, and only the
// text for an unknown key counts as a failure.
TEST_F(HauptfensterTest, EveryToolbarKeyHasAnAction) {
  frmMain& m = haupt();
  const QStringList keys = m.ButtonKeys();
  EXPECT_EQ(keys.size(), 29);  // 36 buttons, 7 of them separators
  ScriptedResponder r;
  for (const QString& key : keys) m.ButtonClick(key);
  EXPECT_FALSE(r.texts().contains(QStringLiteral("Button ist nicht definiert!"))) << r.texts().join(u'|').toStdString();
  // Unloads the wait window in case one of the clicks has loaded it, so that later tests start
  // without it.
  core::DlgDBStatus::Entladen();
}

// Without a desktop icon theme every button shows its own sign; a sign no installed font has
// shows as an empty box.
TEST_F(HauptfensterTest, EveryToolbarSignIsDrawnByTheInstalledFonts) {
  frmMain& m = haupt();
  qsizetype zeichen = 0;
  // Separators carry no sign, so the count must equal the 29 keys.
  for (const QAction* a : m.Toolbar1->actions()) zeichen += !a->property("zeichen").toString().isEmpty();
  EXPECT_EQ(zeichen, 29);
  EXPECT_EQ(testhilfe::UndarstellbareKnoepfe(*m.Toolbar1).toStdString(), "");
}

}  // namespace

namespace {

// Walks through none, two and one marked object in turn. The first two are refused with a message
// of their own; only the last asks for the new text and saves.
TEST_F(HauptfensterTest, MarkedTextIsEditedOnlyWhenExactlyOneObjectIsMarked) {
  frmMain& m = haupt();
  auto* plan = new core::PlanFenster;  // owned by the main window's MDI area
  m.mdiArea->addSubWindow(plan);
  // Enters the plan as the current one: slot 0, a count of 1 and index 0 belong together.
  zustand.frmPlan[0] = plan;
  zustand.iPlanAnzahl = 1;
  zustand.iAktPlan = 0;
  map::MapLayer text;
  text.setName(QStringLiteral("TEXT"));
  text.setActive(true);
  plan->Map1->LayerEntries().Add(text);
  map::Textteil t;
  t.text = QStringLiteral("Steg A");
  const int32_t a = plan->Map1->Objects().Add(t);
  t.text = QStringLiteral("Steg B");
  // Add returns the object's id, which Item takes below to mark it. t can be reused for the second
  // text, as the later checks find the two objects separate.
  const int32_t b = plan->Map1->Objects().Add(t);
  QList<bool> gespeichert;
  zustand.dienste.ersetzen(core::einstieg::PlaeneSpeichern, [&](bool alle) { gespeichert << alle; });

  ScriptedResponder r;
  r.ok(QStringLiteral("Bitte zuerst Text/Symbol markieren"));
  m.Menue(QStringLiteral("marktextedit"))->trigger();
  plan->Map1->Objects().Item(a).setIsSelected(true);
  plan->Map1->Objects().Item(b).setIsSelected(true);
  r.ok(QStringLiteral("Bitte nur 1 Objekt markieren"));
  m.Menue(QStringLiteral("marktextedit"))->trigger();
  // Neither refused attempt may have saved anything.
  EXPECT_TRUE(gespeichert.isEmpty());
  plan->Map1->Objects().Item(b).setIsSelected(false);
  r.input(QStringLiteral("Text ändern"), QStringLiteral("Steg Nord"));
  m.Menue(QStringLiteral("marktextedit"))->trigger();
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
  EXPECT_EQ(r.asked()[0].title, QStringLiteral("Hinweis"));
  EXPECT_EQ(plan->Map1->Objects().Item(a).TextPart().text, QStringLiteral("Steg Nord"));
  // Saved exactly once, with alle = false.
  EXPECT_EQ(gespeichert, QList<bool>{false});
}

}  // namespace

namespace {

TEST_F(HauptfensterTest, ActiveWindowIsPrintedAsAPictureWithoutScrollBars) {
  // Takes the place of real printers: it offers one named "Buero" and keeps its jobs, so that they
  // can be counted.
  print::PdfDrucker drucker(dirs.wurzel(), {QStringLiteral("Buero")});
  frmMain& m = haupt();
  m.Menue(QStringLiteral("aktfedrucken"))->trigger();  // no plan: nothing happens
  EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Buero")).isEmpty());
  auto* plan = new core::PlanFenster;
  m.mdiArea->addSubWindow(plan);
  zustand.frmPlan[0] = plan;
  zustand.iPlanAnzahl = 1;
  zustand.iAktPlan = 0;
  // Switched on first, so that the check after printing shows the print action turned them off.
  plan->Map1->ScrollBars(true);
  m.Menue(QStringLiteral("aktfedrucken"))->trigger();
  EXPECT_FALSE(plan->Map1->ScrollBarsShown());
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Buero")).size(), 1);
}

}  // namespace

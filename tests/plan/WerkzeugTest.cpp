// The drawing-tool switch: rights, flags, map commands on every plan, toolbar buttons.
#include "core/frmMain.h"
#include "plan/PlanHelfer.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QAction>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

// The button is used without a null check, so key must name a button that the toolbar really has.
bool Gedrueckt(const Hafen& h, const char* key) { return h.haupt()->Button(QString::fromUtf8(key))->isChecked(); }

// Collects the names of the pressed drawing buttons in a fixed order. Comparing the result with a
// list of one name therefore proves two things at once: that button is pressed and the other three
// are not.
QStringList GedrueckteZeichenknoepfe(const Hafen& h) {
  QStringList k;
  for (const char* key : {"ZylDraw", "RoomDraw", "WegDraw", "TextDraw"})
    if (Gedrueckt(h, key)) k << QString::fromUtf8(key);
  return k;
}

}  // namespace

// A row with recht -1 skips the refusal half, as the path tool 3 does. A befehl of 0 means that
// the tool starts no map command, as with the point tool 1, while the berth tool 2 must leave 404
// running on both plans.
TEST(Werkzeug, DrawingToolsNeedTheirRights) {
  const struct {
    int werkzeug;
    int recht;
    // A pointer to member, so that one loop can read a different flag of the program state for
    // each tool.
    bool core::ProgrammZustand::*flag;
    const char* knopf;
    const char* status;
    int befehl;
  } faelle[] = {
      {1, 13, &core::ProgrammZustand::bProvPunktSetzen, "ZylDraw", "Zeige Punkt für provisorischen Liegeplatz", 0},
      {2, 12, &core::ProgrammZustand::bLiegeplatzZeichnen, "RoomDraw", "Liegeplatz zeichnen", 404},
      {20, 11, &core::ProgrammZustand::bTextZeichnen, "TextDraw", "Text zeichnen", 423},
      {3, -1, &core::ProgrammZustand::bWegZeichnen, "WegDraw", "Weg zeichnen", 403},
  };
  for (const auto& f : faelle) {
    // A fresh harbour for each row: switching off leaves the flag of tools 2, 20 and 3 set, and a
    // shared state would carry it into the next row.
    Hafen h;
    auto& p = h.zustand;
    if (f.recht >= 0) {
      p.Berechtigung[static_cast<size_t>(f.recht)] = false;
      // A marker text: if the refused switch wrote to the panel, "vorher" would be gone.
      h.haupt()->sbStatusBar->setText(1, QStringLiteral("vorher"));
      ScriptedResponder r;
      r.ok(QStringLiteral("Ihnen fehlt die Berechtigung"));
      plan::WerkzeugSchalten(f.werkzeug, true);
      EXPECT_TRUE(r.allUsed()) << f.werkzeug;
      EXPECT_FALSE(p.*f.flag) << f.werkzeug;
      EXPECT_TRUE(GedrueckteZeichenknoepfe(h).isEmpty()) << f.werkzeug;
      EXPECT_EQ(h.haupt()->sbStatusBar->Text(1), QStringLiteral("vorher")) << f.werkzeug;
      EXPECT_EQ(h.plan(0)->Map1->laufenderBefehl(), 0) << f.werkzeug;
      // The right is given back so that the same harbour can go on to the permitted case.
      p.Berechtigung[static_cast<size_t>(f.recht)] = true;
    }
    plan::WerkzeugSchalten(f.werkzeug, true);
    EXPECT_TRUE(p.*f.flag) << f.werkzeug;
    EXPECT_EQ(GedrueckteZeichenknoepfe(h), QStringList{QString::fromUtf8(f.knopf)}) << f.werkzeug;
    EXPECT_EQ(h.haupt()->sbStatusBar->Text(1), QString::fromUtf8(f.status)) << f.werkzeug;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(h.plan(i)->Map1->laufenderBefehl(), f.befehl) << f.werkzeug << " plan " << i;

    // off: the button goes and the status text; only the point tool clears its flag here
    plan::WerkzeugSchalten(f.werkzeug, false);
    EXPECT_TRUE(GedrueckteZeichenknoepfe(h).isEmpty()) << f.werkzeug;
    EXPECT_EQ(h.haupt()->sbStatusBar->Text(1), QString()) << f.werkzeug;
    EXPECT_EQ(p.*f.flag, f.werkzeug != 1) << f.werkzeug;
  }
}

// Tool 3 is still on when tool 2 is switched on, with no switching off between them. The
// selections of 2 and 1 objects must survive both switches.
TEST(Werkzeug, ANewToolEndsTheOneBeforeAndKeepsTheSelection) {
  Hafen h;
  auto& p = h.zustand;
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002")});
  h.auswaehlen(1, {QStringLiteral("100101")});
  plan::WerkzeugSchalten(3, true);
  ASSERT_TRUE(p.bWegZeichnen);
  ASSERT_EQ(h.plan(0)->Map1->Selection().Count(), 2);

  plan::WerkzeugSchalten(2, true);
  EXPECT_FALSE(p.bWegZeichnen);
  EXPECT_TRUE(p.bLiegeplatzZeichnen);
  EXPECT_EQ(GedrueckteZeichenknoepfe(h), QStringList{QStringLiteral("RoomDraw")});
  EXPECT_EQ(h.plan(0)->Map1->Selection().Count(), 2);
  EXPECT_EQ(h.plan(1)->Map1->Selection().Count(), 1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(h.plan(i)->Map1->laufenderBefehl(), 404);
}

TEST(Werkzeug, LayerListAndZoomButtons) {
  Hafen h;
  // layer buttons: 5, 6 and 21 press their button whatever ein says; 4 off releases all four
  const struct {
    int werkzeug;
    bool ein;
    const char* gedrueckt;
  } ebenen[] = {{4, true, "ZylActivate"}, {5, false, "RoomActivate"}, {6, true, "WegActivate"},
                {21, false, "TextActivate"}, {4, false, nullptr}};
  // The rows build on each other: each checks all four buttons, so it also proves that the button
  // of the row before was released. The nullptr of the last row expects none pressed.
  for (const auto& f : ebenen) {
    plan::WerkzeugSchalten(f.werkzeug, f.ein);
    for (const char* k : {"ZylActivate", "RoomActivate", "WegActivate", "TextActivate"})
      EXPECT_EQ(Gedrueckt(h, k), f.gedrueckt && QString::fromUtf8(k) == QString::fromUtf8(f.gedrueckt))
          << f.werkzeug << " " << k;
  }

  const char* listen[] = {"Persons", "Rooms", "Zylinder", "Keys", "Schliessplan", "AbfZylPers", "AbfZylKey", "History"};
  // Tool numbers map to the list by w - 7: tool 7 is "Persons", tool 14 is "History".
  for (int w = 7; w <= 14; ++w) {
    plan::WerkzeugSchalten(w, true);
    EXPECT_TRUE(Gedrueckt(h, listen[w - 7])) << w;
  }
  plan::WerkzeugSchalten(8, false);
  EXPECT_FALSE(Gedrueckt(h, "Rooms"));

  // tool 99 releases drawing, list and zoom buttons, not the layer buttons
  plan::WerkzeugSchalten(5, true);
  // Pressed by hand, so that tool 99 has a zoom button to release.
  h.haupt()->Button(QStringLiteral("zoomWindow"))->setChecked(true);
  plan::WerkzeugSchalten(99, false);
  for (const char* k : listen) EXPECT_FALSE(Gedrueckt(h, k)) << k;
  EXPECT_FALSE(Gedrueckt(h, "zoomWindow"));
  EXPECT_TRUE(Gedrueckt(h, "RoomActivate"));

  // zoom tools reach every plan whatever ein says
  plan::WerkzeugSchalten(15, false);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(h.plan(i)->Map1->laufenderBefehl(), 401);
  // The view is changed first, so that tool 18 has something to do: afterwards the visible area
  // must contain the whole extent of the drawing on both plans.
  for (int i = 0; i < 2; ++i) h.plan(i)->Map1->ZoomStep(true);
  plan::WerkzeugSchalten(18, false);
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(h.plan(i)->Map1->ansicht().sichtbar().contains(h.plan(i)->Map1->zeichnung().huelle())) << i;
}

// Only the count is set to 0; the plan windows of the fixture still exist. Switching a tool on
// must then do nothing, while ending the drawing mode must still clear its flag.
TEST(Werkzeug, NothingHappensWithoutAPlan) {
  Hafen h;
  auto& p = h.zustand;
  p.iPlanAnzahl = 0;
  plan::WerkzeugSchalten(3, true);
  EXPECT_FALSE(p.bWegZeichnen);
  EXPECT_FALSE(Gedrueckt(h, "WegDraw"));
  // Set directly, because the tool switch sets no flag without a plan.
  p.bTextZeichnen = true;
  plan::ZeichenModusBeenden(true);
  EXPECT_FALSE(p.bTextZeichnen);
}

// Ending the mode must take the running command from 404 back to 0 on both plans, besides clearing
// the flag, the button and the status text.
TEST(Werkzeug, EndingTheDrawingModeWithNothingSelected) {
  Hafen h;
  auto& p = h.zustand;
  plan::WerkzeugSchalten(2, true);
  plan::ZeichenModusBeenden(true);
  EXPECT_FALSE(p.bLiegeplatzZeichnen);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(h.plan(i)->Map1->laufenderBefehl(), 0);
    EXPECT_EQ(h.plan(i)->Map1->Selection().Count(), 0);
  }
  EXPECT_TRUE(GedrueckteZeichenknoepfe(h).isEmpty());
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(1), QString());
}

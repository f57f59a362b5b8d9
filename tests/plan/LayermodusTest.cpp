// The six layer edit modes on all plans, the text and path visibility, AktiverLayerTyp.
#include "core/frmMain.h"
#include "plan/PlanHelfer.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "support/Hafen.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

using testing_support::Hafen;

namespace {

// The order is that of the columns in the mode table below, which is read with the same index k.
// Moving a name here without moving its column would check the wrong layer.
const char* const kSystem[5] = {"Liegeplatz_PR", "Liegeplatz", "TUER", "Hilfslinien", "TEXT"};

// Searches the plan's layer entries by exact name. A name the plan lacks gives a
// default-constructed MapLayer, not a failure.
map::MapLayer Layer(const Hafen& h, int plan, const char* name) {
  for (map::MapObject e : h.plan(plan)->Map1->LayerEntries())
    if (e.layer().Name() == QString::fromUtf8(name)) return e.layer();
  return {};
}

// Puts the five system layers of both plans into one known state, all three flags on or all off.
// Mode tests need both starts: a flag that a mode must leave alone can be told from one it sets
// only when the start value differs from the set value in one of the two runs.
void AlleSetzen(const Hafen& h, bool wert) {
  for (int i = 0; i < 2; ++i)
    for (map::MapObject e : h.plan(i)->Map1->LayerEntries()) {
      map::MapLayer l = e.layer();
      for (const char* n : kSystem)
        if (l.Name() == QString::fromUtf8(n)) {
          l.setActive(wert);
          l.setVisible(wert);
          l.setSelectable(wert);
          // The changed flags are handed back to the entry; the setters above work on the local l.
          e.setLayer(l);
        }
    }
}

bool Gedrueckt(const Hafen& h, const char* key) { return h.haupt()->Button(QString::fromUtf8(key))->isChecked(); }

}  // namespace

// Runs each mode twice, from all flags off and from all flags on, and compares every flag of every
// system layer on both plans with the table. For "0-0" from the start "on", the layer must end
// inactive, still visible and not selectable; from "off", all three must be off.
TEST(Layermodus, EveryModeSetsTheSystemLayersOfEveryPlanAsItsTableSays) {
  Hafen h;
  // "A1V-S0": active, visible, selectable; "-" leaves the flag as it was
  const char* tabelle[6][5] = {
      {"111", "010", "---", "0-0", "0-0"},  // 1 provisional berths
      {"---", "111", "010", "0-0", "0-0"},  // 2 berths
      {"---", "010", "010", "111", "0-0"},  // 3 paths
      {"---", "011", "---", "111", "0-0"},  // 4 path selection
      {"---", "111", "---", "010", "0-0"},  // 5 berths after path selection
      {"---", "010", "010", "0-0", "111"},  // 6 texts
  };
  // The entry for mode 4 is null and is never read, because the check of the buttons treats that
  // mode apart. Mode 5 shares its button with mode 1.
  const char* knopf[6] = {"ZylActivate", "RoomActivate", "WegActivate", nullptr, "ZylActivate", "TextActivate"};
  for (int modus = 1; modus <= 6; ++modus) {
    for (bool vorher : {false, true}) {
      AlleSetzen(h, vorher);
      // Mode 4 must neither press nor release a button. WegActivate is pressed by hand beforehand
      // and has to be the one still pressed afterwards; for the other modes it starts released.
      h.haupt()->Button(QStringLiteral("WegActivate"))->setChecked(modus == 4);  // mode 4 presses nothing
      ASSERT_TRUE(plan::LayerModusSetzen(modus));
      for (int plan = 0; plan < 2; ++plan)
        for (int k = 0; k < 5; ++k) {
          const map::MapLayer l = Layer(h, plan, kSystem[k]);
          // The order active, visible, selectable must match the three characters of a table cell
          // and the letters "AVS" in the message.
          const bool ist[3] = {l.Active(), l.Visible(), l.Selectable()};
          for (int f = 0; f < 3; ++f) {
            const char soll = tabelle[modus - 1][k][f];
            EXPECT_EQ(ist[f], soll == '-' ? vorher : soll == '1')
                << "mode " << modus << " plan " << plan << " " << kSystem[k] << " flag " << "AVS"[f] << " before "
                << vorher;
          }
        }
      for (const char* k : {"ZylActivate", "RoomActivate", "WegActivate", "TextActivate"}) {
        const bool soll = modus == 4 ? QString::fromUtf8(k) == QStringLiteral("WegActivate")
                                     : QString::fromUtf8(k) == QString::fromUtf8(knopf[modus - 1]);
        EXPECT_EQ(Gedrueckt(h, k), soll) << "mode " << modus << " " << k;
      }
    }
  }
}

TEST(Layermodus, ModesOneToThreeAndSixEndTheCommandAndDropTheSelection) {
  Hafen h;
  // Mode 4 is left out because it makes a selection of its own, tested below. Both plans are
  // selected afresh in each round, since the round before may have emptied them.
  for (int modus : {1, 2, 3, 5, 6}) {
    h.auswaehlen(0, {QStringLiteral("100001")});
    h.auswaehlen(1, {QStringLiteral("100101")});
    plan::LayerModusSetzen(modus);
    // Mode 5 follows a path selection and must keep what was selected; the other modes listed
    // leave nothing selected on either plan.
    const int soll = modus == 5 ? 1 : 0;
    EXPECT_EQ(h.plan(0)->Map1->Selection().Count(), soll) << modus;
    EXPECT_EQ(h.plan(1)->Map1->Selection().Count(), soll) << modus;
  }
}

TEST(Layermodus, PathSelectionSelectsWhatThePathsOfEveryPlanTouch) {
  Hafen h;
  // The berth list is marked open so that the empty record at the end means something: mode 4
  // leaves this list open.
  h.zustand.bRaumAnzOffen = true;
  QStringList entladen;
  h.zustand.dienste.ersetzen(core::einstieg::DlgRaumAnz_Entladen, [&] { entladen << QStringLiteral("DlgRaumAnz"); });
  // a path across the second berth of each plan
  for (int i = 0; i < 2; ++i) {
    map::MapControl* karte = h.plan(i)->Map1;
    // A vertical line at x = 6.75 from y = -5 to y = 20. On each plan it meets one berth, 100002
    // or 100102, and the comparison with a one-element list also shows that the path itself is not
    // selected.
    const int32_t weg = karte->Objects().AddWeg(QPolygonF({QPointF(6.75, -5), QPointF(6.75, 20)}));
    karte->zeichnung().setObjektLayer(weg, plan::LayerHandle(karte, QStringLiteral("Hilfslinien")));
  }
  ASSERT_TRUE(plan::LayerModusSetzen(4));
  for (int i = 0; i < 2; ++i) {
    QStringList gewaehlt;
    for (map::MapObject o : h.plan(i)->Map1->Selection().Objects()) gewaehlt << o.PrimaryID();
    EXPECT_EQ(gewaehlt, QStringList{i == 0 ? QStringLiteral("100002") : QStringLiteral("100102")}) << i;
  }
  EXPECT_TRUE(entladen.isEmpty());
}

TEST(Layermodus, AnotherModeNumberReleasesTheLayerButtonsAndChangesNoLayer) {
  Hafen h;
  for (int modus : {0, 7, -1}) {
    // Mode 3 is set anew in each round, which gives the invalid number a pressed button to release
    // and an active path layer to leave untouched.
    plan::LayerModusSetzen(3);
    const map::MapLayer vorher = Layer(h, 0, "Hilfslinien");
    EXPECT_FALSE(plan::LayerModusSetzen(modus));
    for (const char* k : {"ZylActivate", "RoomActivate", "WegActivate", "TextActivate"})
      EXPECT_FALSE(Gedrueckt(h, k)) << modus << " " << k;
    EXPECT_EQ(Layer(h, 0, "Hilfslinien").daten(), vorher.daten());
  }
}

TEST(Layermodus, ActiveLayerKindFollowsTheModes) {
  Hafen h;  // the login left mode 2
  EXPECT_EQ(plan::AktiverLayerTyp(), 2);
  // mode 1 then 2: the provisional points stay active and selectable beside the berths
  plan::LayerModusSetzen(1);
  EXPECT_EQ(plan::AktiverLayerTyp(), 0);
  plan::LayerModusSetzen(2);
  const map::MapLayer pr = Layer(h, 1, "Liegeplatz_PR");
  EXPECT_TRUE(pr.Active());
  EXPECT_TRUE(pr.Selectable());
  EXPECT_EQ(plan::AktiverLayerTyp(), 2);
  plan::LayerModusSetzen(3);
  EXPECT_EQ(plan::AktiverLayerTyp(), 3);
  plan::LayerModusSetzen(6);
  EXPECT_EQ(plan::AktiverLayerTyp(), 6);

  // with two system layers active the later one in layer order decides
  for (map::MapObject e : h.plan(1)->Map1->LayerEntries()) {
    map::MapLayer l = e.layer();
    if (l.Name() == QStringLiteral("TUER")) {
      l.setActive(true);
      e.setLayer(l);
    }
  }
  EXPECT_EQ(plan::AktiverLayerTyp(), 6);  // "TEXT" comes after "TUER"
  plan::LayerModusSetzen(1);
  EXPECT_EQ(plan::AktiverLayerTyp(), 1);  // mode 1 leaves "TUER" as it was

  // Without plans the answer is 0, the same value as for Liegeplatz_PR alone.
  h.zustand.iPlanAnzahl = 0;
  EXPECT_EQ(plan::AktiverLayerTyp(), 0);
}

TEST(Layermodus, ListWindowsOfOtherModesAreClosedInOrder) {
  Hafen h;
  auto& p = h.zustand;
  QStringList entladen;
  // Replaces the unload service of one list window. The replacement notes the name and clears the
  // window's open flag through the member pointer, as if the window had gone.
  auto liste = [&](const char* name, bool core::ProgrammZustand::*flag) {
    p.dienste.ersetzen(QString::fromUtf8(name) + QStringLiteral(".Entladen"), [&p, &entladen, name, flag] {
      entladen << QString::fromUtf8(name);
      p.*flag = false;
    });
  };
  liste("DlgZylAnz", &core::ProgrammZustand::bZylAnzOffen);
  liste("DlgRaumAnz", &core::ProgrammZustand::bRaumAnzOffen);
  liste("DlgAllKey", &core::ProgrammZustand::bAllKeyOffen);
  const struct {
    int modus;
    QStringList geschlossen;
  } faelle[] = {
      {1, {QStringLiteral("DlgRaumAnz")}},
      {2, {QStringLiteral("DlgZylAnz"), QStringLiteral("DlgAllKey")}},
      {3, {QStringLiteral("DlgZylAnz"), QStringLiteral("DlgAllKey")}},
      {4, {}},
      {5, {}},
      {6, {QStringLiteral("DlgZylAnz"), QStringLiteral("DlgRaumAnz"), QStringLiteral("DlgAllKey")}},
  };
  for (const auto& f : faelle) {
    // The replacements clear these flags, so each round must set them again. The lists are
    // compared with their order: mode 6 has to close DlgZylAnz, DlgRaumAnz and DlgAllKey in that
    // sequence.
    p.bZylAnzOffen = p.bRaumAnzOffen = p.bAllKeyOffen = true;
    entladen.clear();
    plan::LayerModusSetzen(f.modus);
    EXPECT_EQ(entladen, f.geschlossen) << f.modus;
  }

  // a list window that registered no unload is closed as a window
  p.dienste.entfernen(core::einstieg::DlgAbfZylKey_Entladen);
  auto* abfrage = new QWidget;
  // The widget has no parent and is not deleted by the test; closing it is what frees it, and the
  // guard pointer then turns null.
  abfrage->setAttribute(Qt::WA_DeleteOnClose);
  abfrage->setObjectName(QStringLiteral("DlgAbfZylKey"));
  abfrage->show();
  QPointer<QWidget> wache(abfrage);
  p.bAbfZylKeyOffen = true;
  plan::LayerModusSetzen(2);
  // Delete-on-close only posts the deletion. It has to be delivered explicitly here, since no
  // event loop runs in the test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(wache.isNull());

  // no plan open: no layer walked, the lists still closed
  p.iPlanAnzahl = 0;
  p.bRaumAnzOffen = true;
  entladen.clear();
  EXPECT_TRUE(plan::LayerModusSetzen(1));
  EXPECT_EQ(entladen, QStringList{QStringLiteral("DlgRaumAnz")});
}

TEST(Layersichtbarkeit, HidingTheActiveTextLayerSwitchesToModeOne) {
  Hafen h;
  auto& p = h.zustand;
  // Mode 6 makes TEXT the active layer, the condition under which hiding it switches the mode.
  plan::LayerModusSetzen(6);
  p.bRaumAnzOffen = true;
  QStringList entladen;
  p.dienste.ersetzen(core::einstieg::DlgRaumAnz_Entladen, [&] {
    entladen << QStringLiteral("DlgRaumAnz");
    p.bRaumAnzOffen = false;
  });
  ASSERT_TRUE(plan::IstTextSichtbar());
  plan::TextSichtbarSetzen(false);
  EXPECT_FALSE(plan::IstTextSichtbar());
  for (int i = 0; i < 2; ++i) {
    const map::MapLayer t = Layer(h, i, "TEXT");
    // Mode 1 alone would leave the visible flag of TEXT as it was ("0-0" in the table), so the
    // hiding must clear that flag itself on every plan.
    EXPECT_FALSE(t.Active() || t.Visible() || t.Selectable());
    EXPECT_TRUE(Layer(h, i, "Liegeplatz_PR").Active());
  }
  EXPECT_TRUE(Gedrueckt(h, "ZylActivate"));
  EXPECT_EQ(entladen, QStringList{QStringLiteral("DlgRaumAnz")});
}

TEST(Layersichtbarkeit, HidingAnInactiveLayerTouchesOnlyItAndShowingOnlyShows) {
  Hafen h;  // mode 2
  // Mode 3 makes the paths visible and active, and mode 2 then takes away active and selectable
  // only. This leaves Hilfslinien visible but inactive, the case tested here.
  plan::LayerModusSetzen(3);
  plan::LayerModusSetzen(2);
  const map::MapLayer liegeplatz = Layer(h, 0, "Liegeplatz");
  plan::HilfslinienSichtbarSetzen(true);
  ASSERT_TRUE(plan::IstHilfslinienSichtbar());
  plan::HilfslinienSichtbarSetzen(false);
  EXPECT_FALSE(plan::IstHilfslinienSichtbar());
  EXPECT_EQ(Layer(h, 0, "Liegeplatz").daten(), liegeplatz.daten());
  // The berth button still pressed shows that hiding an inactive layer does not fall back to mode
  // 1.
  EXPECT_TRUE(Gedrueckt(h, "RoomActivate"));

  // Showing sets the visible flag and no other: active and selectable stay off, as mode 2 left
  // them.
  plan::HilfslinienSichtbarSetzen(true);
  const map::MapLayer wege = Layer(h, 1, "Hilfslinien");
  EXPECT_TRUE(wege.Visible());
  EXPECT_FALSE(wege.Selectable());
  EXPECT_FALSE(wege.Active());
}

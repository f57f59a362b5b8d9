// The layer menu mnu6 of the layer browser on the current plan of the fixture harbour, and
// the marking menu mnu8.
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "menus/Kontextmenues.h"
#include "plan/PlanHelfer.h"
#include "plan/layerblatt1.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

// Puts the fixture harbour on plan 0 and fills the layer list from that plan's map. A test sets up
// layers with Setzen, picks a line with Zeile, runs a menu entry with Waehlen and reads the
// outcome back with Layer or Anzahl. `h` is declared first, so the harbour exists before the
// constructor body takes pointers from it.
struct Layerfenster {
  Hafen h;
  plan::layerblatt1* lb = nullptr;
  map::MapControl* karte = nullptr;
  Layerfenster() {
    h.zustand.iAktPlan = 0;
    karte = h.plan(0)->Map1;
    lb = plan::layerblatt1::Instanz();
    Fuellen();
  }
  void Fuellen() { lb->ListeFuellen(plan::LayerNamen(karte)); }
  // The fatal assertion leaves this helper only: with an unknown name the failure is recorded, but
  // the calling test runs on with the old selection. Of several lines with the same name, the
  // first is taken.
  void Zeile(const QString& name) {
    const auto treffer = lb->List1->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(treffer.isEmpty()) << name.toStdString();
    lb->List1->setCurrentItem(treffer.first());
  }
  // Layers of that name in the map's entry order; the result is empty when none matches, so
  // front() and back() in the tests need a name that exists.
  std::vector<map::MapLayer> Layer(const QString& name) const {
    std::vector<map::MapLayer> l;
    for (map::MapObject e : karte->LayerEntries())
      if (e.layer().Name() == name) l.push_back(e.layer());
    return l;
  }
  // `f` sees each layer of that name, duplicates included. The layer is written back with
  // setLayer, which for other names puts back what was read.
  void Setzen(const QString& name, const std::function<void(map::MapLayer&)>& f) {
    for (map::MapObject e : karte->LayerEntries()) {
      map::MapLayer l = e.layer();
      if (l.Name() == name) f(l);
      e.setLayer(l);
    }
  }
  int Anzahl() const {
    int n = 0;
    for (map::MapObject e : karte->LayerEntries()) (void)e, ++n;
    return n;
  }
  // Chooses the line; `danach` scripts the dialogs the entry asks.
  void Waehlen(ScriptedResponder& r, const QString& pfad, const std::function<void()>& danach = {}) {
    // The answers must be queued before Poppen, because the menu and its dialogs ask for them
    // while that call runs.
    r.menu(QStringLiteral("mousemenu2.mnu6"), pfad);
    // Calling an empty std::function would throw, so entries that ask no dialog pass none.
    if (danach) danach();
    menus::Poppen(u"mousemenu2.mnu6");
  }
};

}  // namespace

TEST(Layermenue, DisplayOrderEntries) {
  Layerfenster f;
  ScriptedResponder r;
  const QString text = QStringLiteral("TEXT");
  // "Eins nach Hinten" at 0: nothing at all, not even the layers made visible
  f.Setzen(text, [](map::MapLayer& l) { l.setDisplayOrder(0); });
  f.Setzen(QStringLiteral("TUER"), [](map::MapLayer& l) { l.setVisible(false); });
  f.Zeile(text);
  // Hidden a second time so that the layer is invisible when the entry runs, whatever choosing the
  // line did to it.
  f.Setzen(QStringLiteral("TUER"), [](map::MapLayer& l) { l.setVisible(false); });
  f.Waehlen(r, QStringLiteral("Anzeigereihenfolge > Eins nach Hinten"));
  EXPECT_EQ(f.Layer(text).front().DisplayOrder(), 0);
  EXPECT_FALSE(f.Layer(QStringLiteral("TUER")).front().Visible());
  // The line is still selected, which shows that the list was not refilled; the next call relies
  // on this selection.
  EXPECT_NE(f.lb->List1->currentItem(), nullptr);
  // from 1 to 0; every layer visible, the list refilled without a selected line
  f.Setzen(text, [](map::MapLayer& l) { l.setDisplayOrder(1); });
  f.Waehlen(r, QStringLiteral("Anzeigereihenfolge > Eins nach Hinten"));
  EXPECT_EQ(f.Layer(text).front().DisplayOrder(), 0);
  EXPECT_TRUE(f.Layer(QStringLiteral("TUER")).front().Visible());
  EXPECT_EQ(f.lb->List1->currentItem(), nullptr);
  // "in den Hintergrund" is 1, "Eins nach Vorne" has no limit, "in den Vordergrund" the count
  f.Zeile(text);
  f.Waehlen(r, QStringLiteral("Anzeigereihenfolge > in den Hintergrund"));
  EXPECT_EQ(f.Layer(text).front().DisplayOrder(), 1);
  // the number of layers counted before the change
  const int n = f.Anzahl();
  // With a single layer the count would equal the 1 just set, and the next entry could not be seen
  // to change anything.
  ASSERT_GT(n, 1);
  f.Zeile(text);
  f.Waehlen(r, QStringLiteral("Anzeigereihenfolge > in den Vordergrund"));
  EXPECT_EQ(f.Layer(text).front().DisplayOrder(), n);
  f.Zeile(text);
  f.Waehlen(r, QStringLiteral("Anzeigereihenfolge > Eins nach Vorne"));
  // The order was n, so one step forward gives n + 1, above the number of layers.
  EXPECT_EQ(f.Layer(text).front().DisplayOrder(), n + 1);
  EXPECT_TRUE(r.allUsed());
}

TEST(Layermenue, RenameNewAndDeleteAdmitTheAdministratorOnlyAndKeepTheSystemLayers) {
  Layerfenster f;
  auto& p = f.h.zustand;
  ScriptedResponder r;
  const int vorher = f.Anzahl();
  p.lBenutzerstufe = 1;
  // Level 1 is refused before any dialog, so no input or answer is scripted for these entries.
  for (const char* pfad : {"Umbenennen", "Neuen Layer Anlegen", "Layer Löschen"}) {
    f.Waehlen(r, QString::fromUtf8(pfad));
    EXPECT_TRUE(r.texts().last().contains(QStringLiteral("Ihnen fehlt die Berechtigung"))) << pfad;
  }
  EXPECT_EQ(f.Anzahl(), vorher);

  p.lBenutzerstufe = 0;
  const QString geschuetzt = QStringLiteral("Zugriff verweigert -> Dravex Systemlayer!!!");
  // a protected line is not deleted
  f.Zeile(QStringLiteral("TUER"));
  f.Waehlen(r, QStringLiteral("Layer Löschen"));
  EXPECT_EQ(r.texts().last(), geschuetzt);
  // renaming tests the layer it renames (the active-layer box), and the new name
  f.lb->Combo1->setCurrentText(QStringLiteral("TUER"));
  f.Zeile(QStringLiteral("Status-1"));
  // Set again after choosing the line, so that box and list surely disagree: the box says TUER,
  // the list Status-1. The refusal therefore comes from the box.
  f.lb->Combo1->setCurrentText(QStringLiteral("TUER"));
  f.Waehlen(r, QStringLiteral("Umbenennen"));
  EXPECT_EQ(r.texts().last(), geschuetzt);
  EXPECT_EQ(f.Layer(QStringLiteral("TUER")).size(), 1u);
  f.lb->Combo1->setCurrentText(QStringLiteral("Status-1"));
  // Status-1 itself may be renamed, so the name is asked for; the refusal comes from the typed
  // name TEXT.
  f.Waehlen(r, QStringLiteral("Umbenennen"), [&] { r.input(QStringLiteral("Neue Layerbezeichnung eingeben:"), QStringLiteral("TEXT")); });
  EXPECT_EQ(r.texts().last(), geschuetzt);
  f.lb->Combo1->setCurrentText(QStringLiteral("Status-1"));
  f.Waehlen(r, QStringLiteral("Umbenennen"), [&] { r.input(QStringLiteral("Neue Layerbezeichnung eingeben:"), QStringLiteral("Status-Neu")); });
  EXPECT_TRUE(f.Layer(QStringLiteral("Status-1")).empty());
  EXPECT_EQ(f.Layer(QStringLiteral("Status-Neu")).size(), 1u);
  EXPECT_EQ(r.asked().back().title, QStringLiteral("Bezeichnung"));

  // a new layer: display order 1, active; a second of the same name is accepted
  f.Waehlen(r, QStringLiteral("Neuen Layer Anlegen"), [&] { r.input(QStringLiteral("Layerbezeichnung eingeben:"), QStringLiteral("Status-Neu")); });
  // Fatal, because back() below reads the later of the two entries as the new layer.
  ASSERT_EQ(f.Layer(QStringLiteral("Status-Neu")).size(), 2u);
  EXPECT_EQ(f.Layer(QStringLiteral("Status-Neu")).back().DisplayOrder(), 1);
  EXPECT_TRUE(f.Layer(QStringLiteral("Status-Neu")).back().Active());
  EXPECT_EQ(f.lb->List1->findItems(QStringLiteral("Status-Neu"), Qt::MatchExactly).size(), 2);

  // no selected line: the question names nobody, and nothing goes
  const int n = f.Anzahl();
  // The two spaces stand around the missing name; the scripted question has to carry both.
  f.Waehlen(r, QStringLiteral("Layer Löschen"), [&] { r.yes(QStringLiteral("Wollen Sie den Layer  wirklich Löschen?")); });
  EXPECT_EQ(f.Anzahl(), n);
  // a selected line, answered Yes: every layer of that name goes
  f.Zeile(QStringLiteral("Status-Neu"));
  // Two layers bear this name, the renamed one and the new one, and a single Yes removes both.
  f.Waehlen(r, QStringLiteral("Layer Löschen"), [&] { r.yes(QStringLiteral("Wollen Sie den Layer Status-Neu wirklich Löschen?")); });
  EXPECT_EQ(r.asked().back().title, QStringLiteral("ACHTUNG"));
  EXPECT_TRUE(f.Layer(QStringLiteral("Status-Neu")).empty());
  EXPECT_TRUE(r.allUsed());
}

TEST(Layermenue, ColoursAndFillOfTheActiveLayerACancelledDialogChangesNothing) {
  Layerfenster f;
  ScriptedResponder r;
  const QString name = QStringLiteral("Status-1");
  // No list line is chosen in this test: the colour and fill entries take their layer from this
  // box.
  f.lb->Combo1->setCurrentText(name);
  const int32_t vorher = f.Layer(name).front().LineStyle().farbe;
  f.Waehlen(r, QStringLiteral("Farbe Ändern"), [&] { r.cancel(QString()); });
  EXPECT_EQ(f.Layer(name).front().LineStyle().farbe, vorher);
  f.Waehlen(r, QStringLiteral("Farbe Ändern"), [&] { r.color(QString(), 255); });
  // Had the colour been 255 from the start, the check below would pass without any change.
  EXPECT_NE(vorher, 255);
  EXPECT_EQ(f.Layer(name).front().LineStyle().farbe, 255);
  f.Waehlen(r, QStringLiteral("Füllfarbe Ändern"), [&] { r.color(QString(), 0x00FF00); });
  EXPECT_EQ(f.Layer(name).front().FillColor(), 0x00FF00);
  EXPECT_FALSE(f.Layer(name).front().NoFill());
  f.Waehlen(r, QStringLiteral("Füllung Deaktivieren"));
  EXPECT_TRUE(f.Layer(name).front().NoFill());
  // Switching the fill off sets only the flag; the colour 0x00FF00 chosen before is kept.
  EXPECT_EQ(f.Layer(name).front().FillColor(), 0x00FF00);
}

TEST(Layermenue, MarkingMenuClearsEveryPlan) {
  Hafen h;
  ScriptedResponder r;
  h.auswaehlen(0, {QStringLiteral("100001")});
  // A selection on the second plan as well: clearing just one plan would leave a count of 1 on the
  // other.
  h.auswaehlen(1, {QStringLiteral("100101")});
  r.menu(QStringLiteral("mousemenu2.mnu8"), QStringLiteral("Markierung Aufheben"));
  menus::Poppen(u"mousemenu2.mnu8");
  EXPECT_EQ(h.plan(0)->Map1->Selection().Count(), 0);
  EXPECT_EQ(h.plan(1)->Map1->Selection().Count(), 0);
}

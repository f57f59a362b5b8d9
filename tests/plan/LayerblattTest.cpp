// The layer browser and the camera symbol on the fixture harbour.
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "plan/Farbfeld.h"
#include "plan/PlanHelfer.h"
#include "plan/frmDocument.h"
#include "plan/layerblatt1.h"
#include "platform/map/MapControl.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using plan::layerblatt1;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {
// Hands back a copy, which lets a layer taken before a click be compared with one taken after it.
// The lookup is dereferenced unchecked, so the name must exist on plan i.
map::Layer LayerVon(const Hafen& h, int i, const char* name) {
  return *h.plan(i)->Map1->zeichnung().layerNachName(QString::fromUtf8(name));
}
}  // namespace

TEST(Layerblatt, BrowsingShowsOneLayerAloneAndTheColoursOfTheActiveLayer) {
  Hafen h;
  auto& p = h.zustand;
  // The fixture starts on plan 1, as the camera test asserts. Browsing on plan 0 lets a later
  // check on plan 1 show that another plan keeps its layers.
  p.iAktPlan = 0;
  ScriptedResponder r;
  // the plan window fills the list on a left press, which loads the window unseen
  dynamic_cast<plan::frmDocument*>(h.plan(0))->Map1_MouseEvent(1, 1, 513);
  ASSERT_TRUE(layerblatt1::Geladen());
  layerblatt1* w = layerblatt1::Instanz();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("Combo1"));
  ASSERT_EQ(w->List1->count(), static_cast<int>(h.plan(0)->Map1->zeichnung().layer().size()));

  // a colour chosen before any layer was browsed changes no layer
  const map::Layer textVorher = LayerVon(h, 0, "TEXT");
  // The colour field itself takes the scripted 0x0000FF, but no layer is active through browsing
  // yet, so TEXT must keep its whole line style.
  r.color(QString(), 0x0000FF);
  w->Picture1->Click();
  EXPECT_EQ(w->Picture1->Farbe(), 0x0000FF);
  EXPECT_EQ(LayerVon(h, 0, "TEXT").linie, textVorher.linie);

  w->List1->setCurrentItem(w->List1->findItems(QStringLiteral("TEXT"), Qt::MatchExactly).front());
  for (const map::Layer& l : h.plan(0)->Map1->zeichnung().layer()) {
    EXPECT_EQ(l.sichtbar, l.name == u"TEXT") << l.name.toStdString();
    EXPECT_EQ(l.auswaehlbar, l.name == u"TEXT") << l.name.toStdString();
  }
  EXPECT_TRUE(LayerVon(h, 0, "TEXT").aktiv);
  EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("TEXT")) << "the last active layer in the plan's order";
  EXPECT_EQ(w->Picture2->Farbe(), 0xFFFFFF) << "a layer without fill shows white";
  EXPECT_EQ(LayerVon(h, 1, "TEXT").sichtbar, true) << "only the current plan";

  // Command1 brings back visibility alone: each layer shows again, while TEXT stays the one
  // selectable layer.
  w->Command1->click();
  for (const map::Layer& l : h.plan(0)->Map1->zeichnung().layer()) {
    EXPECT_TRUE(l.sichtbar) << l.name.toStdString();
    EXPECT_EQ(l.auswaehlbar, l.name == u"TEXT") << l.name.toStdString();
  }

  // colours of the active layer; a cancelled dialog changes nothing
  r.cancel(QString());
  w->Picture2->Click();
  EXPECT_EQ(LayerVon(h, 0, "TEXT").fuellfarbe, -1);
  // The answers are used up in click order: Picture1 gets 0x00FF00 and sets the line colour,
  // Picture2 gets 0x808080 and sets the fill. Choosing a fill must also clear ohneFuellung, which
  // a changed fuellfarbe alone would not show.
  r.color(QString(), 0x00FF00).color(QString(), 0x808080);
  w->Picture1->Click();
  w->Picture2->Click();
  EXPECT_EQ(LayerVon(h, 0, "TEXT").linie.farbe, 0x00FF00);
  EXPECT_EQ(LayerVon(h, 0, "TEXT").fuellfarbe, 0x808080);
  EXPECT_FALSE(LayerVon(h, 0, "TEXT").ohneFuellung);
  EXPECT_TRUE(r.allUsed());
}

TEST(Kamera, TheNextLeftPressPlacesOneCameraOnTheCurrentPlanWithoutSaving) {
  Hafen h;
  auto& p = h.zustand;
  ASSERT_EQ(p.iAktPlan, 1);
  // The file's bytes are kept before the camera is placed; equal bytes at the end prove that
  // placing it changes the drawing in memory and not on disk.
  const QByteArray vorher = [&] {
    QFile f(h.zeichnungsdatei(1));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  auto* plan = dynamic_cast<plan::frmDocument*>(h.plan(1));
  const int anzahl = plan->Map1->Objects().Count();
  // Arms the tool for a single press: the handler clears the flag again, which is why the second
  // press at (20, 7) adds no object.
  p.bKameraSetzen = true;
  plan->Map1_MouseEvent(12.5, 7, 513);
  EXPECT_FALSE(p.bKameraSetzen);
  ASSERT_EQ(plan->Map1->Objects().Count(), anzahl + 1);
  const map::Layer video = LayerVon(h, 1, "VIDEO");
  EXPECT_TRUE(video.sichtbar && video.auswaehlbar && video.aktiv);
  map::MapObject kamera;
  // The camera is recognised by its layer, not by its place in the list; with several objects on
  // VIDEO the last one would be taken.
  for (map::MapObject o : plan->Map1->Objects())
    if (o.hLayer() == video.handle) kamera = o;
  ASSERT_TRUE(kamera.gueltig());
  const map::Textteil t = kamera.TextPart();
  EXPECT_EQ(t.position, QPointF(12.5, 7));
  EXPECT_EQ(t.text, QString(QChar(0x00B9)));
  EXPECT_EQ(t.schrift.name.toLower(), QStringLiteral("webdings"));
  EXPECT_EQ(t.schrift.groesse, 20);

  plan->Map1_MouseEvent(20, 7, 513);
  EXPECT_EQ(plan->Map1->Objects().Count(), anzahl + 1) << "one camera per arming";
  QFile f(h.zeichnungsdatei(1));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), vorher) << "saved with the next save of the plans";
}

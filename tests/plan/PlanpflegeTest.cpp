// Saving the plan drawings, removing paths and texts, detaching cylinders, symbol sizes.
#include "plan/PlanHelfer.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/map/MpdDatei.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include "core/frmMain.h"
#include "platform/vb/Dateien.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <gtest/gtest.h>

using testing_support::Hafen;

namespace {

// The drawing as stored in plan i's file.
std::unique_ptr<map::Zeichnung> Gespeichert(const Hafen& h, int i) {
  // Reads the file anew into a separate drawing, so a check sees what was written and not what the
  // open plan window holds. A failed load fails the test with the loader's message, but the
  // drawing is still returned, so callers can dereference the result without a null check.
  auto z = std::make_unique<map::Zeichnung>();
  QString fehler;
  EXPECT_TRUE(map::mpd::Laden(h.zeichnungsdatei(i), *z, &fehler)) << fehler.toStdString();
  return z;
}

// Looks the layer name up on the given control and compares handles, so the same name can be
// counted on either plan.
int AufLayer(map::MapControl* karte, const char* layer) {
  const int32_t h = plan::LayerHandle(karte, QString::fromUtf8(layer));
  int n = 0;
  for (map::MapObject o : karte->Objects())
    if (o.hLayer() == h) ++n;
  return n;
}

}  // namespace

TEST(PlaeneSpeichern, AllPlansOrTheCurrentOneUnderTheirFileNames) {
  Hafen h;
  auto& p = h.zustand;
  // Activating its window makes plan 1 the current one, which is the plan PlaeneSpeichern(false)
  // has to pick.
  h.haupt()->mdiArea->setActiveSubWindow(h.plan(1)->Rahmen());
  // Each plan gets a point with its own ID, neu0 and neu1, so the files show which of the two was
  // written by a save.
  for (int i = 0; i < 2; ++i) h.plan(i)->Map1->Objects().AddPunkt(QPointF(1, 1), QStringLiteral("neu%1").arg(i));

  plan::PlaeneSpeichern(false);
  EXPECT_TRUE(Gespeichert(h, 1)->ersteMitId(QStringLiteral("neu1")) != 0);
  EXPECT_TRUE(Gespeichert(h, 0)->ersteMitId(QStringLiteral("neu0")) == 0);

  plan::PlaeneSpeichern(true);
  EXPECT_TRUE(Gespeichert(h, 0)->ersteMitId(QStringLiteral("neu0")) != 0);
  // The run over all plans leaves the shared record set behind its last row.
  EXPECT_TRUE(p.rsBereich.Eof());

  // a plan without a drawing file is not saved
  p.dbMarina.Execute(QStringLiteral("UPDATE Bereich SET PlanDatei = NULL WHERE ID = ?"), {db::Value(h.planId(0))});
  // Plan 0 loses both its file name in the table and its file. If the save wrote it anyway, the
  // directory would list two files instead of plan 1's alone.
  const QString datei = h.zeichnungsdatei(1);
  QFile::remove(vb::Pfad(h.dirs.zeichnungen, QStringLiteral("PLAN%1.MPD").arg(h.planId(0))));
  plan::PlaeneSpeichern(true);
  EXPECT_TRUE(QDir(h.dirs.zeichnungen).entryList(QDir::Files) == QStringList{QFileInfo(datei).fileName()});
}

TEST(Planpflege, PathsGoFromEveryPlanSelectedOrAll) {
  Hafen h;
  h.auswaehlen(0, {});
  map::MapControl* nord = h.plan(0)->Map1;
  map::MapControl* sued = h.plan(1)->Map1;
  // A second path beside the one already on plan 0. Only this one is selected, so removing the
  // selected paths must take the layer from two objects to one.
  const int32_t zweiter = nord->Objects().AddWeg(QPolygonF({QPointF(0, 30), QPointF(5, 30)}));
  nord->zeichnung().setObjektLayer(zweiter, plan::LayerHandle(nord, QStringLiteral("Hilfslinien")));
  nord->Objects().Item(zweiter).setIsSelected(true);
  for (map::MapObject o : sued->Objects())
    if (o.hLayer() == plan::LayerHandle(sued, QStringLiteral("Hilfslinien"))) o.setIsSelected(true);
  // A selected berth on another layer: being selected is not enough to be removed, the object must
  // also lie on the path layer.
  nord->Objects().ItemByPrimaryID(QStringLiteral("100001")).setIsSelected(true);

  plan::HilfslinienLoeschen(false);
  EXPECT_EQ(AufLayer(nord, "Hilfslinien"), 1);
  EXPECT_EQ(AufLayer(sued, "Hilfslinien"), 0);
  EXPECT_TRUE(h.objekt(0, QStringLiteral("100001")).gueltig());

  // With true the selection no longer counts, so the unselected path left over from the first call
  // goes too.
  plan::HilfslinienLoeschen(true);
  EXPECT_EQ(AufLayer(nord, "Hilfslinien"), 0);
}

TEST(Planpflege, TextsGoOnlyFromTheCurrentPlanAndItIsSaved) {
  Hafen h;
  h.haupt()->mdiArea->setActiveSubWindow(h.plan(0)->Rahmen());
  map::MapControl* nord = h.plan(0)->Map1;
  // The bundle lives to the end of the test, so selecting, deleting and saving all run while it is
  // open.
  map::Zeichnung::Buendel b(nord->zeichnung());
  for (map::MapObject o : nord->Objects())
    if (o.hLayer() == plan::LayerHandle(nord, QStringLiteral("TEXT")) || o.PrimaryID() == QStringLiteral("100001"))
      o.setIsSelected(true);
  plan::TexteLoeschen();
  EXPECT_EQ(AufLayer(nord, "TEXT"), 0);
  EXPECT_TRUE(h.objekt(0, QStringLiteral("100001")).gueltig());
  // The other plan keeps its text because only the active window's plan is worked on.
  EXPECT_EQ(AufLayer(h.plan(1)->Map1, "TEXT"), 1);
  // No save is called in this test, so a file without the text shows that TexteLoeschen stored the
  // drawing itself.
  QFile datei(h.zeichnungsdatei(0));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  EXPECT_FALSE(datei.readAll().contains("Steg A"));
}

TEST(Planpflege, CylindersAreDetachedFromTheSelectedDoorSymbols) {
  Hafen h;
  auto& p = h.zustand;
  h.haupt()->mdiArea->setActiveSubWindow(h.plan(0)->Rahmen());
  // A cylinder belongs to a symbol when TNummer equals the symbol's ID and Ebene the plan's ID.
  // Number 18 lies on the same plan but is not selected, so its row has to keep its number.
  p.dbMarina.Execute(QStringLiteral("INSERT INTO Zylinder (FortlNr, TNummer, Ebene) VALUES (1, 17, ?)"), {db::Value(h.planId(0))});
  p.dbMarina.Execute(QStringLiteral("INSERT INTO Zylinder (FortlNr, TNummer, Ebene) VALUES (2, 18, ?)"), {db::Value(h.planId(0))});
  // The berth is selected as well, yet the result is just "17": objects that are no door symbols
  // are left out.
  h.auswaehlen(0, {QStringLiteral("17"), QStringLiteral("100001")});
  EXPECT_EQ(plan::ZylinderVomPlanLoesen(plan::AusgewaehlteZylinder()), QStringLiteral("17"));
  db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT FortlNr, TNummer FROM Zylinder ORDER BY FortlNr"));
  // Column 1 is TNummer. Detaching empties it to NULL and keeps the cylinder's row; the sorting by
  // FortlNr puts that row first.
  EXPECT_TRUE(rs(1).isNull());
  rs.MoveNext();
  EXPECT_EQ(rs(1).toLongLong(), 18);
  EXPECT_TRUE(h.objekt(0, QStringLiteral("17")).gueltig());  // the caller removes the symbol

  // the cylinder it showed is no longer behind the symbol: nothing is detached
  EXPECT_THROW(plan::ZylinderVomPlanLoesen(plan::AusgewaehlteZylinder()), db::Konflikt);
  // shown anew, a symbol without a cylinder row still gives its number
  h.auswaehlen(0, {});
  // Selecting the same objects again takes in the present state of the table, in which no cylinder
  // has number 17. The call that threw a conflict just before now passes.
  h.auswaehlen(0, {QStringLiteral("17"), QStringLiteral("100001")});
  EXPECT_EQ(plan::ZylinderVomPlanLoesen(plan::AusgewaehlteZylinder()), QStringLiteral("17"));
  h.auswaehlen(0, {});
  EXPECT_EQ(plan::ZylinderVomPlanLoesen(plan::AusgewaehlteZylinder()), QString());
}

TEST(Planpflege, ProvisionalPointSizeChangesOnlyTheTextsOfThatLayer) {
  Hafen h;
  map::MapControl* nord = h.plan(0)->Map1;
  // A point without text on the same layer, to show that the size change passes over objects that
  // are not texts and leaves their type alone.
  const int32_t punkt = nord->Objects().AddPunkt(QPointF(31, 5), QStringLiteral("5002"));
  nord->zeichnung().setObjektLayer(punkt, plan::LayerHandle(nord, QStringLiteral("Liegeplatz_PR")));
  plan::ProvPunktGroesseSetzen(18);
  EXPECT_EQ(h.objekt(0, QStringLiteral("5001")).TextPart().schrift.groesse, 18);
  // The door symbol lies outside that layer and stays at 12 while the provisional text goes to 18.
  EXPECT_EQ(h.objekt(0, QStringLiteral("17")).TextPart().schrift.groesse, 12);
  EXPECT_EQ(nord->Objects().Item(punkt).Type(), map::ObjektTyp::Punkt);
  EXPECT_EQ(plan::SymbolGroesseLesen(), 12);
}

TEST(PlaeneSpeichern, ADamagedAndAMissingPlanFileSurviveEveryWayOfClosing) {
  // The main window is left out at first, so that the files can be damaged and removed before the
  // plans are loaded from them.
  Hafen h(Hafen::Optionen{.hauptfenster = false});
  const QString kaputt = h.zeichnungsdatei(0), fehlt = h.zeichnungsdatei(1);
  QByteArray inhalt;
  ASSERT_TRUE(vb::DateiLesen(kaputt, &inhalt));
  // The shortened bytes stay in inhalt and serve as the expected file content at the end.
  inhalt.truncate(inhalt.size() / 2);
  ASSERT_TRUE(vb::DateiSchreiben(kaputt, inhalt));
  ASSERT_TRUE(QFile::remove(fehlt));
  {
    // This responder takes the two messages of the loading and ends with the block, so they do not
    // count among the messages of the saves below.
    testing_support::ScriptedResponder r;
    r.ok(QFileInfo(kaputt).fileName()).ok(QFileInfo(fehlt).fileName());
    h.HauptfensterLaden();
    EXPECT_TRUE(r.allUsed());
  }
  testing_support::ScriptedResponder r;
  // Both plans are changed, because an unchanged plan is not written and the saves would then
  // prove nothing.
  for (int i = 0; i < 2; ++i) h.plan(i)->Map1->Objects().AddPunkt(QPointF(1, 1), QStringLiteral("neu"));
  // Four attempts follow: the current plan, all plans, the menu entry and closing the window.
  // Together they may raise two messages, so a file already reported is not reported again.
  plan::PlaeneSpeichern(false);
  plan::PlaeneSpeichern(true);
  h.haupt()->Menue(QStringLiteral("sichern"))->trigger();
  h.haupt()->close();  // "Beenden" and the close box end here
  QByteArray danach;
  EXPECT_TRUE(vb::DateiLesen(kaputt, &danach));
  EXPECT_EQ(danach, inhalt);
  EXPECT_FALSE(QFile::exists(fehlt));
  // one message for each file that was not saved
  ASSERT_EQ(r.asked().size(), 2u) << r.texts().join(u'|').toStdString();
  // The texts are joined before the search, so the order in which the two files are reported does
  // not matter.
  QStringList genannt;
  for (const ui::Prompt& p : r.asked()) genannt << p.text;
  EXPECT_TRUE(genannt.join(u'|').contains(kaputt) && genannt.join(u'|').contains(fehlt)) << genannt.join(u'|').toStdString();
}

TEST(PlaeneSpeichern, OnlyChangedPlansAreWrittenAndNeverOverAnotherWorkstationsDrawing) {
  Hafen h;
  QByteArray sued;
  ASSERT_TRUE(vb::DateiLesen(h.zeichnungsdatei(1), &sued));
  // another workstation adds a berth to "Hafen Nord" and saves it
  map::Zeichnung anderer;
  // The second copy is loaded and saved straight through the file functions, so the open plan
  // window learns nothing of the change.
  ASSERT_TRUE(map::mpd::Laden(h.zeichnungsdatei(0), anderer, nullptr));
  map::Objekt neu;
  neu.typ = map::ObjektTyp::Punkt;
  neu.layer = anderer.layer().front().handle;
  neu.ringe << QPolygonF({QPointF(2, 2)});
  neu.primaryId = QStringLiteral("vom anderen");
  anderer.objektHinzufuegen(neu);
  ASSERT_TRUE(map::mpd::Speichern(anderer, h.zeichnungsdatei(0), nullptr));
  QByteArray nord;
  ASSERT_TRUE(vb::DateiLesen(h.zeichnungsdatei(0), &nord));

  // Now plan 0 has changes on both sides, while plan 1 has none at all.
  h.plan(0)->Map1->Objects().AddPunkt(QPointF(1, 1), QStringLiteral("von hier"));
  testing_support::ScriptedResponder r;
  r.no(QStringLiteral("\"Hafen Nord\" wurde an einem anderen Arbeitsplatz"));
  plan::PlaeneSpeichern(true);
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  QByteArray danach;
  ASSERT_TRUE(vb::DateiLesen(h.zeichnungsdatei(0), &danach));
  // After "No" the file still holds the other workstation's bytes, and the point added here is not
  // in it.
  EXPECT_EQ(danach, nord);
  ASSERT_TRUE(vb::DateiLesen(h.zeichnungsdatei(1), &danach));
  EXPECT_EQ(danach, sued) << "the unchanged plan is not rewritten";
}

// The berth record behind a berth polygon: numbering, drawing a new berth, opening,
// deleting and the bulk creation of missing rows.
#include "core/schema/MarinaSchema.h"
#include "core/frmMain.h"
#include "plan/PlanHelfer.h"
#include "plan/frmDocument.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Responder.h"
#include "db/Spalten.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

// Replaces the whole berth table with rows that carry nothing but a number. A default db::Value
// gives a row whose number is Null, and an empty list leaves the table empty.
void TabelleSetzen(Hafen& h, const QList<db::Value>& nummern) {
  h.zustand.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz"));
  for (const db::Value& n : nummern)
    h.zustand.dbMarina.Execute(QStringLiteral("INSERT INTO Liegeplatz (RNummer) VALUES (?)"), {n});
}

// BereichID of the row with this berth number; -1 when there is none.
qint64 PlanDerZeile(Hafen& h, int32_t nummer) {
  // The number is bound as a floating-point value, the same form in which the tests write it
  // (100050.0).
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT BereichID FROM Liegeplatz WHERE RNummer = ?"),
                                                      {db::Value(static_cast<double>(nummer))});
  return rs.Eof() ? -1 : rs(0).toLongLong();
}

// Belegung of the row with this berth number ("<Null>" when Null).
QString BelegungDerZeile(Hafen& h, int32_t nummer) {
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT Belegung FROM Liegeplatz WHERE RNummer = ?"),
                                                      {db::Value(static_cast<double>(nummer))});
  // A missing row reads "<Null>" just like a row without a value; where the difference matters,
  // PlanDerZeile tells whether the row exists.
  return rs.Eof() || rs(0).isNull() ? QStringLiteral("<Null>") : rs(0).toString();
}

// An aggregate query yields one row even for an empty table, so the field can be read without
// asking for Eof first.
qint64 Zeilen(Hafen& h) {
  return h.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT count(*) FROM Liegeplatz"))(0).toLongLong();
}

// Reads what is saved on disk, not the drawing in memory. A file that cannot be opened gives an
// empty array.
QByteArray Datei(const Hafen& h, int plan) {
  QFile f(h.zeichnungsdatei(plan));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Draws a rectangle on plan 0 with the mouse as the user does: a click on each corner, a
// double click on the last one.
void Zeichnen(const Hafen& h, const QRectF& r) {
  const QPointF ecken[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
  for (const QPointF& e : ecken) {
    h.maus(0, QEvent::MouseButtonPress, Qt::LeftButton, e);
    h.maus(0, QEvent::MouseButtonRelease, Qt::LeftButton, e);
  }
  // Repeats the fourth corner after its own press and release, the order in which a real double
  // click arrives. The double click ends the drawing.
  h.maus(0, QEvent::MouseButtonDblClick, Qt::LeftButton, ecken[3]);
  h.maus(0, QEvent::MouseButtonRelease, Qt::LeftButton, ecken[3]);
}

// Plan 0 becomes the current plan, as a click on its window makes it.
void PlanNullAktuell(Hafen& h) {
  // Goes through the window area instead of writing iAktPlan, so that the program's own reaction
  // to the activated window sets the current plan.
  h.haupt()->mdiArea->setActiveSubWindow(h.plan(0)->Rahmen());
  ASSERT_EQ(h.zustand.iAktPlan, 0);
}

}  // namespace

TEST(Liegeplatznummer, OneAboveTheHighestAndAtLeast100001) {
  Hafen h;
  // Each case pins one part of the rule. A Null number is skipped and the order of rows does not
  // matter; 99999 + 1 would be 100000, which is below the floor and gives 100001; 100000 + 1 meets
  // the floor exactly; 250000 gives 250001, with no search for gaps below it.
  const struct {
    QList<db::Value> tabelle;
    int32_t erwartet;
  } faelle[] = {
      {{db::Value(100050.0), db::Value(99999.0), db::Value()}, 100051},
      {{db::Value(5.0), db::Value(99999.0)}, 100001},
      {{db::Value(100000.0)}, 100001},
      {{db::Value(), db::Value(250000.0), db::Value(100001.0)}, 250001},
  };
  for (const auto& f : faelle) {
    TabelleSetzen(h, f.tabelle);
    EXPECT_EQ(plan::NeueLiegeplatzNummer(), f.erwartet);
    // The search must leave the shared berth recordset at its end, standing on no berth.
    EXPECT_TRUE(h.zustand.rsLiegeplatz.Eof());
  }
}

TEST(Liegeplatznummer, EmptyTableGives100000AfterTheMessage) {
  Hafen h;
  // A table without rows is a case of its own: the result is 100000, one below the floor that
  // holds as soon as there is any row.
  TabelleSetzen(h, {});
  ScriptedResponder r;
  r.ok(QStringLiteral("noch keine Bezeichnung/ID"));
  EXPECT_EQ(plan::NeueLiegeplatzNummer(), 100000);
  EXPECT_TRUE(r.allUsed());
}

TEST(NeuerLiegeplatz, DrawnPolygonGetsTheNextNumberItsRowAndIsSaved) {
  Hafen h;
  auto& p = h.zustand;
  PlanNullAktuell(h);
  QStringList datenblatt;
  // The replacement notes the number of the row on which rsLiegeplatz stands at that moment. This
  // checks both that the sheet opens and that the recordset was moved to the new berth first.
  p.dienste.ersetzen(core::einstieg::dlgLiegeplatzeigenschaft_modal,
                         [&] { datenblatt << p.rsLiegeplatz(spalten::marina::Liegeplatz::RNummer).toString(); });
  map::MapControl* karte = h.plan(0)->Map1;

  // right after start-up no data sheet is opened for a drawn berth
  plan::LiegeplatzZeichnenNeu();
  ASSERT_TRUE(p.bLiegeplatzZeichnen);
  Zeichnen(h, QRectF(40, 0, 4.5, 12));
  // The fixture's highest number is 100103, so the first drawn berth gets 100104 and the second
  // 100105.
  const map::MapObject neu = karte->Objects().ItemByPrimaryID(QStringLiteral("100104"));
  ASSERT_TRUE(neu.gueltig());
  EXPECT_EQ(neu.hLayer(), plan::LayerHandle(karte, QStringLiteral("Liegeplatz")));
  EXPECT_TRUE(neu.IsSelected());
  EXPECT_EQ(PlanDerZeile(h, 100104), h.planId(0));
  EXPECT_EQ(BelegungDerZeile(h, 100104), QStringLiteral("P-Frei"));  // a new berth is free
  // The number in quotes in the file shows that the plan was saved along with the row; a row whose
  // polygon had no number on disk would have lost its berth.
  EXPECT_TRUE(Datei(h, 0).contains("\"100104\""));
  // The tool works for one berth: the flag, the button and the running map command must all be
  // reset, or the next selection would be taken for a drawn berth.
  EXPECT_FALSE(p.bLiegeplatzZeichnen);
  EXPECT_FALSE(h.haupt()->Button(QStringLiteral("RoomDraw"))->isChecked());
  EXPECT_EQ(karte->laufenderBefehl(), 0);
  EXPECT_TRUE(datenblatt.isEmpty());

  // once a data sheet was opened (bOhneDatenblatt cleared), the next berth opens its sheet
  p.bOhneDatenblatt = false;
  plan::LiegeplatzZeichnenNeu();
  Zeichnen(h, QRectF(45, 0, 4.5, 12));
  EXPECT_EQ(datenblatt, QStringList{QStringLiteral("100105")});
}

TEST(NeuerLiegeplatz, OnlyTheNewPolygonIsNumbered) {
  Hafen h;
  auto& p = h.zustand;
  PlanNullAktuell(h);
  map::MapControl* karte = h.plan(0)->Map1;
  const qint64 vorher = Zeilen(h);

  // the drawing ends with an existing berth selected beside the new polygon
  plan::LiegeplatzZeichnenNeu();
  // The polygon is added directly, without the mouse, and starts with no berth number. Its object
  // handle is kept, because it cannot be found by number before the tool has given it one.
  const int32_t neu = karte->Objects().AddFlaeche({QPolygonF(QRectF(40, 0, 4, 12))});
  {
    // Both polygons are selected within the lifetime of b and checked after its block has ended,
    // so the tool meets the new and the old one together and has to tell them apart.
    map::Zeichnung::Buendel b(karte->zeichnung());
    karte->Objects().Item(neu).setIsSelected(true);
    karte->Objects().ItemByPrimaryID(QStringLiteral("100001")).setIsSelected(true);
  }
  EXPECT_EQ(karte->Objects().Item(neu).PrimaryID(), QStringLiteral("100104"));
  EXPECT_TRUE(karte->Objects().ItemByPrimaryID(QStringLiteral("100001")).gueltig());
  EXPECT_EQ(Zeilen(h), vorher + 1);

  // a selection change without a new polygon ends the tool and creates nothing
  plan::LiegeplatzZeichnenNeu();
  // Selecting an existing berth while the tool is armed must disarm it without renumbering that
  // berth. The row count stays at the one added above.
  h.auswaehlen(0, {QStringLiteral("100002")});
  EXPECT_FALSE(p.bLiegeplatzZeichnen);
  EXPECT_EQ(Zeilen(h), vorher + 1);
  EXPECT_EQ(karte->Objects().ItemByPrimaryID(QStringLiteral("100002")).PrimaryID(), QStringLiteral("100002"));
}

TEST(NeuerLiegeplatz, FirstBerthOfAnEmptyTableIs100000) {
  Hafen h;
  PlanNullAktuell(h);
  // Drawing on an empty table goes through the same numbering as above, message included, and
  // 100000 must arrive both in the row and on the polygon.
  TabelleSetzen(h, {});
  ScriptedResponder r;
  r.ok(QStringLiteral("noch keine Bezeichnung/ID"));
  plan::LiegeplatzZeichnenNeu();
  Zeichnen(h, QRectF(40, 0, 4.5, 12));
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(PlanDerZeile(h, 100000), h.planId(0));
  EXPECT_TRUE(h.objekt(0, QStringLiteral("100000")).gueltig());
}

TEST(NeuerLiegeplatz, WithoutTheRightNothingIsDrawn) {
  Hafen h;
  // The right is asked for when the tool starts, before anything is changed: the flag stays off
  // and the layers stay in mode 2, where the login left them.
  h.zustand.Berechtigung[12] = false;
  ScriptedResponder r;
  r.ok(QStringLiteral("Ihnen fehlt die Berechtigung"));
  plan::LiegeplatzZeichnenNeu();
  EXPECT_TRUE(r.allUsed());
  EXPECT_FALSE(h.zustand.bLiegeplatzZeichnen);
  EXPECT_EQ(plan::AktiverLayerTyp(), 2);  // the plans stay in berth mode
}

TEST(LiegeplatzOeffnen, EachSelectedBerthOpensItsSheetAndMasterData) {
  Hafen h;
  auto& p = h.zustand;
  PlanNullAktuell(h);
  QStringList geoeffnet;
  // Builds a replacement for either window. It notes a prefix and the number of the current row,
  // so one list shows which window opened, for which berth and in which sequence.
  auto merken = [&](const char* was) {
    return [&p, &geoeffnet, was] {
      geoeffnet << QString::fromUtf8(was) + p.rsLiegeplatz(spalten::marina::Liegeplatz::RNummer).toString();
    };
  };
  p.dienste.ersetzen(core::einstieg::dlgLiegeplatzeigenschaft_modal, merken("Datenblatt "));
  p.dienste.ersetzen(core::einstieg::DlgRaumProperty, merken("Stammdaten "));
  // The berths are selected once for all four cases. Opening them must therefore leave the
  // selection alone, or the later cases would find nothing to open.
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002"), QStringLiteral("100003")});

  // The two switches are independent: bOhneDatenblatt suppresses the data sheet, bStammdatenZeigen
  // adds the master data. With both windows on, a berth's two windows come one after the other
  // before the next berth is touched. With both off nothing opens, yet the call still succeeds and
  // moves the recordset.
  const struct {
    bool ohneDatenblatt, stammdaten;
    std::vector<const char*> erwartet;
  } faelle[] = {
      {false, false, {"Datenblatt 100001", "Datenblatt 100002", "Datenblatt 100003"}},
      {true, true, {"Stammdaten 100001", "Stammdaten 100002", "Stammdaten 100003"}},
      {false, true, {"Datenblatt 100001", "Stammdaten 100001", "Datenblatt 100002", "Stammdaten 100002",
                     "Datenblatt 100003", "Stammdaten 100003"}},
      {true, false, {}},
  };
  for (const auto& f : faelle) {
    geoeffnet.clear();
    p.bOhneDatenblatt = f.ohneDatenblatt;
    p.bStammdatenZeigen = f.stammdaten;
    EXPECT_TRUE(plan::LiegeplatzOeffnen());
    QStringList erwartet;
    for (const char* e : f.erwartet) erwartet << QString::fromUtf8(e);
    EXPECT_EQ(geoeffnet, erwartet);
  }
  // only positioned: rsLiegeplatz stands on the last berth
  EXPECT_EQ(p.rsLiegeplatz(spalten::marina::Liegeplatz::RNummer).toLongLong(), 100003);
}

TEST(LiegeplatzOeffnen, APolygonWithoutRowIsReported) {
  Hafen h;
  PlanNullAktuell(h);
  // Only the row goes; the polygon stays in the plan and can still be selected.
  h.zustand.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE RNummer = 100002"));
  h.zustand.bOhneDatenblatt = true;
  h.auswaehlen(0, {QStringLiteral("100002")});
  ScriptedResponder r;
  r.ok(QStringLiteral("Liegeplatz ist in der Datenbank nicht vorhanden"));
  EXPECT_FALSE(plan::LiegeplatzOeffnen());
  EXPECT_TRUE(r.allUsed());
}

TEST(LiegeplatzDatenLoeschen, DeletesTheRowsOfTheSelectedBerths) {
  Hafen h;
  PlanNullAktuell(h);
  map::MapControl* karte = h.plan(0)->Map1;
  // Adds a polygon that lies on the berth layer and carries a number but has no row, the case the
  // returned text has to report.
  karte->zeichnung().setObjektLayer(karte->Objects().AddFlaeche({QPolygonF(QRectF(40, 0, 4, 12))}, QStringLiteral("100999")),
                                    plan::LayerHandle(karte, QStringLiteral("Liegeplatz")));
  const qint64 vorher = Zeilen(h);
  // Three kinds of selected polygon: 100001 has a row and loses it, 100999 has none and comes back
  // in the result, and 100004 lies on another layer, so it is neither deleted nor reported. The
  // row count falls by exactly one.
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100999"), QStringLiteral("100004")});
  EXPECT_EQ(plan::LiegeplatzDatenLoeschen(plan::AusgewaehlteLiegeplaetze()), QStringLiteral("100999"));
  EXPECT_EQ(Zeilen(h), vorher - 1);
  EXPECT_EQ(PlanDerZeile(h, 100001), -1);
  EXPECT_NE(PlanDerZeile(h, 100004), -1);  // a status layer is not the berth layer

  // With nothing selected the call deletes nothing and returns an empty text.
  h.auswaehlen(0, {});
  EXPECT_EQ(plan::LiegeplatzDatenLoeschen(plan::AusgewaehlteLiegeplaetze()), QString());
}

// A row another workstation gives a selected polygon that had none, after the selection was
// shown: it is none the person saw, so nothing is deleted; the berth without a number is named
// by its drawing's number.
TEST(LiegeplatzDatenLoeschen, ARowAddedElsewhereUnderASelectedPolygonDeletesNothing) {
  Hafen h;
  PlanNullAktuell(h);
  map::MapControl* karte = h.plan(0)->Map1;
  karte->zeichnung().setObjektLayer(karte->Objects().AddFlaeche({QPolygonF(QRectF(40, 0, 4, 12))}, QStringLiteral("100999")),
                                    plan::LayerHandle(karte, QStringLiteral("Liegeplatz")));
  h.auswaehlen(0, {QStringLiteral("100002"), QStringLiteral("100999")});
  // The selection is captured before the other workstation writes. Deleting works from this
  // captured state, and the difference between it and the table is what must raise the conflict.
  const core::Gezeigt gezeigt = plan::AusgewaehlteLiegeplaetze();
  testing_support::AndererArbeitsplatz anderer(h.zustand.dbMarina.path());
  anderer.Ausfuehren(QStringLiteral("INSERT INTO Liegeplatz (RNummer, Belegung, Ad1Name) VALUES (100999, 'P-Belegt', 'Neu')"));
  // Counted after the foreign row has arrived, so an equal count at the end means that not one row
  // was deleted.
  const qint64 vorher = Zeilen(h);
  // Starts as true, so that false afterwards can only have been written by the call, although it
  // leaves by an exception.
  bool ok = true;
  try {
    plan::LiegeplatzDatenLoeschen(gezeigt, &ok);
    ADD_FAILURE() << "deleted";
  } catch (const db::Konflikt& k) {
    EXPECT_TRUE(k.meldung().contains(QStringLiteral("Hinzugekommen: Liegeplatz ohne Nummer mit der ID 100999.")))
        << k.meldung().toStdString();
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(Zeilen(h), vorher);
  // The row of 100002 was selected and had not changed, but it must survive too: one conflict
  // stops the whole deletion.
  EXPECT_NE(PlanDerZeile(h, 100002), -1);
}

TEST(LiegeplatzDatenAnlegen, MissingRowsGetNumbersInPlanAndObjectOrder) {
  Hafen h;
  auto& p = h.zustand;
  // Adds a polygon without a number on the given layer and returns its object handle, by which the
  // test can look up the number it receives later.
  auto flaeche = [&](int plan, const QRectF& r, const char* layer) {
    map::MapControl* karte = h.plan(plan)->Map1;
    const int32_t o = karte->Objects().AddFlaeche({QPolygonF(r)});
    karte->zeichnung().setObjektLayer(o, plan::LayerHandle(karte, QString::fromUtf8(layer)));
    return o;
  };
  const int32_t a = flaeche(0, QRectF(40, 0, 4, 12), "Liegeplatz");
  const int32_t raum = flaeche(0, QRectF(50, 0, 4, 12), "RAUM");
  // Turns the polygon of 100102 into one without a row. It gets a new number and does not take
  // back its old one, because numbering goes on from the highest number in the table.
  p.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE RNummer = 100102"));
  const int32_t b = flaeche(1, QRectF(40, 0, 4, 12), "Liegeplatz");
  const qint64 vorher = Zeilen(h);

  ScriptedResponder r;
  r.ok(QStringLiteral("Die Liegeplatzdaten wurden in der Datenbank angelegt."));
  // Three rows are missing: one for the new polygon on plan 0 (100104), one for the old polygon of
  // 100102 (100105) and one for the new polygon on plan 1 (100106). Plan 0 goes first, and within
  // plan 1 the older object precedes the added one. The polygon on RAUM is not a berth and stays
  // without a number.
  EXPECT_EQ(plan::LiegeplatzDatenAnlegen(), 3);
  EXPECT_TRUE(r.allUsed());
  // One message for the whole run, not one for each row.
  EXPECT_EQ(r.asked().size(), 1u);
  EXPECT_EQ(h.plan(0)->Map1->Objects().Item(a).PrimaryID(), QStringLiteral("100104"));
  EXPECT_TRUE(h.objekt(1, QStringLiteral("100105")).gueltig());  // the polygon that had 100102
  EXPECT_FALSE(h.objekt(1, QStringLiteral("100102")).gueltig());
  EXPECT_EQ(h.plan(1)->Map1->Objects().Item(b).PrimaryID(), QStringLiteral("100106"));
  EXPECT_EQ(h.plan(0)->Map1->Objects().Item(raum).PrimaryID(), QString());
  EXPECT_EQ(Zeilen(h), vorher + 3);
  EXPECT_EQ(PlanDerZeile(h, 100104), h.planId(0));
  EXPECT_EQ(PlanDerZeile(h, 100105), h.planId(1));
  EXPECT_EQ(PlanDerZeile(h, 100106), h.planId(1));
  for (int32_t n : {100104, 100105, 100106}) EXPECT_EQ(BelegungDerZeile(h, n), QStringLiteral("P-Frei")) << n;
  EXPECT_TRUE(Datei(h, 0).contains("\"100104\""));
  EXPECT_TRUE(Datei(h, 1).contains("\"100106\""));

  // a second run finds nothing to create and says so
  const QByteArray datei = Datei(h, 0);
  ScriptedResponder r2;
  r2.ok(QStringLiteral("nichts angelegt"));
  EXPECT_EQ(plan::LiegeplatzDatenAnlegen(), 0);
  EXPECT_TRUE(r2.allUsed());
  EXPECT_EQ(Zeilen(h), vorher + 3);
  // A run that creates nothing must leave the saved drawing byte for byte as it was.
  EXPECT_EQ(Datei(h, 0), datei);
}

TEST(LiegeplatzDatenAnlegen, AnEmptyTableStartsAt100001) {
  Hafen h;
  TabelleSetzen(h, {});
  ScriptedResponder r;
  // The message about the empty table comes first and the report of the rows created second, in
  // the order scripted here.
  r.ok(QStringLiteral("noch keine Bezeichnung/ID")).ok(QStringLiteral("angelegt"));
  EXPECT_EQ(plan::LiegeplatzDatenAnlegen(), 5);  // the polygons of the layer "Liegeplatz"
  EXPECT_TRUE(r.allUsed());
  // The bulk run does not use 100000, unlike a single berth drawn on an empty table: its five rows
  // are 100001 to 100005, numbered on without a gap from plan 0 into plan 1.
  EXPECT_EQ(PlanDerZeile(h, 100000), -1);
  for (int32_t n = 100001; n <= 100005; ++n) EXPECT_NE(PlanDerZeile(h, n), -1) << n;
  EXPECT_EQ(PlanDerZeile(h, 100004), h.planId(1));
}

TEST(NeuerLiegeplatz, APlanWithoutBerthLayerIsNamedAndGetsNothing) {
  Hafen h;
  auto& p = h.zustand;
  PlanNullAktuell(h);
  map::MapControl* karte = h.plan(0)->Map1;
  // Only plan 0 loses its berth layer. The counts taken next are the state to which a refused
  // drawing must return.
  karte->zeichnung().layerEntfernen(QStringLiteral("Liegeplatz"));
  const int objekte = karte->Objects().Count();
  const int layer = karte->LayerEntries().Count();
  const qint64 zeilen = Zeilen(h);

  // starting the tool on such a plan is refused at once
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Der Plan hat keinen Layer \"Liegeplatz\""));
    plan::LiegeplatzZeichnenNeu();
    EXPECT_TRUE(r.allUsed());
    EXPECT_FALSE(p.bLiegeplatzZeichnen);
  }
  // drawn anyway (the tool is armed on every plan): the polygon goes again, no row is
  // written, and the message names the plan
  plan::WerkzeugSchalten(2, true);
  ASSERT_TRUE(p.bLiegeplatzZeichnen);
  ScriptedResponder r;
  r.ok(QStringLiteral("Der Plan hat keinen Layer \"Liegeplatz\""));
  Zeichnen(h, QRectF(40, 0, 4.5, 12));
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  EXPECT_TRUE(r.texts().join(QString()).contains(QStringLiteral("Hafen Nord")));
  EXPECT_EQ(karte->Objects().Count(), objekte);
  // The missing layer must not be created on the quiet to hold the polygon.
  EXPECT_EQ(karte->LayerEntries().Count(), layer);
  EXPECT_EQ(Zeilen(h), zeilen);
  EXPECT_EQ(karte->laufenderBefehl(), 0);
}

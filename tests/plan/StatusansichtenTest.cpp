// The status views, the contract markings, the berth-layer switch, the login's plan reset and
// the selection information on the fixture harbour.
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "plan/Statusansichten.h"
#include "plan/model/Schnellinfo.h"
#include "platform/map/Map.h"
#include "platform/map/KartenHilfe.h"
#include "platform/map/MapControl.h"
#include "platform/vb/Vb.h"
#include "support/Hafen.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testing_support::Hafen;
namespace L = spalten::marina::Liegeplatz;

// Goes from the object's layer handle to the layer name in the same plan's drawing, so a check
// sees where the object lies now. A handle that belongs to no layer gives an empty string, which
// fails a comparison with any real layer name.
QString LayerVon(const Hafen& h, int plan, const QString& id) {
  const map::MapObject o = h.objekt(plan, id);
  const map::Layer* l = h.plan(plan)->Map1->zeichnung().layerNachHandle(o.hLayer());
  return l ? l->name : QString();
}

// Changes the stored row only; the map is not touched. A view or SelektionsInfo has to run
// afterwards before the new value can show. The update goes by RNummer alone, whatever plan the
// berth is on, and a number without a row changes nothing.
void Setzen(Hafen& h, int32_t nummer, db::Spaltenname spalte, const db::Value& wert) {
  // The column name is put into the SQL text because a placeholder can stand only for a value. The
  // value itself is bound, so a Null, a text and a Boolean all pass through the same statement.
  h.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE RNummer = ?").arg(spalte.name.toString()),
                             {wert, db::Value(static_cast<double>(nummer))});
}

// Looked up anew for each check, so the fill colour and flags read are those after the latest view
// change.
const map::Layer* Layer(const Hafen& h, int plan, const char* name) {
  return h.plan(plan)->Map1->zeichnung().layerNachName(QString::fromUtf8(name));
}

// The second view is laid over the first with no reset between them: 100004 moves to Status-8
// while 100001 keeps the Status-7 it got from OhneVertrag. Berths of both plans are checked, since
// a view has to work on more than the first one.
TEST(Statusansichten, OhneVertragDannGekuendigtZeigtBeideGruppenAufIhrenLayern) {
  Hafen h;
  // The status layers take their fill from these buttons, Status-7 from Command4 and Status-8 from
  // Command6. The colours must be set before the views run, and they differ so that a mix-up of
  // the two would show.
  core::frmMain::SetzeKnopfFarbe(h.haupt()->Command4, 0x0000FF);
  core::frmMain::SetzeKnopfFarbe(h.haupt()->Command6, 0x00FF00);
  plan::StatusAnsicht(plan::Ansicht::OhneVertrag);
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100001")), QStringLiteral("Status-7"));
  EXPECT_EQ(LayerVon(h, 1, QStringLiteral("100101")), QStringLiteral("Status-7"));
  plan::StatusAnsicht(plan::Ansicht::Gekuendigt);
  // the let berths move onto Status-8; the free ones stay on Status-7
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100004")), QStringLiteral("Status-8"));
  EXPECT_EQ(LayerVon(h, 1, QStringLiteral("100103")), QStringLiteral("Status-8"));
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100001")), QStringLiteral("Status-7"));
  EXPECT_EQ(Layer(h, 0, "Status-8")->fuellfarbe, 0x00FF00);
  EXPECT_EQ(Layer(h, 0, "Status-7")->fuellfarbe, 0x0000FF);
  // While this flag is true the selection event stays out of the way, which the selection tests
  // below make use of. A view has to leave it false when it is done.
  EXPECT_FALSE(h.zustand.bPlanUmfaerben);
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(1), QStringLiteral("Fertig !!"));
  // a berth drawn now lands on the berth layer, not on a status layer
  EXPECT_EQ(h.plan(0)->Map1->zeichnung().zielLayer(), Layer(h, 0, "Liegeplatz")->handle);
}

// Unlike Gekuendigt, this view does not build on the one before: 100001, which OhneVertrag puts on
// Status-7, must be back on "Liegeplatz" afterwards. Only the exempted berth may stand on a status
// layer.
TEST(Statusansichten, FreistellungenBeginntVonDerNormalenAnsicht) {
  Hafen h;
  plan::StatusAnsicht(plan::Ansicht::OhneVertrag);
  Setzen(h, 100002, L::Freistellung, db::Value(QString()));  // an empty text is an exemption
  plan::StatusAnsicht(plan::Ansicht::Freistellungen);
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100002")), QStringLiteral("Status-9"));
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100001")), QStringLiteral("Liegeplatz"));
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100004")), QStringLiteral("Liegeplatz"));
}

// Covers the three states of GastBelegt: 100001 true, 100002 false and 100003 left as the fixture
// has it. Belegung then runs directly on the result of FreiePlaetze and must sort taken and free
// berths onto their own layers.
TEST(Statusansichten, FreieUndBelegtePlaetzeNachGastBelegt) {
  Hafen h;
  Setzen(h, 100001, L::GastBelegt, db::Value(true));
  Setzen(h, 100002, L::GastBelegt, db::Value(false));
  plan::StatusAnsicht(plan::Ansicht::FreiePlaetze);
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100002")), QStringLiteral("Liegeplatz_FREI"));
  // a stored Null reads as released
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100003")), QStringLiteral("Liegeplatz_FREI"));
  plan::StatusAnsicht(plan::Ansicht::Belegung);
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100001")), QStringLiteral("Liegeplatz_BELEGT"));
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100002")), QStringLiteral("Liegeplatz_FREI"));
}

// The first argument of Vertragsmarkierung picks berths with (true) or without (false) a contract,
// the second says whether the checker corrects the markers first. The result is a selection on the
// map, so the berth's layer must stay as it was.
TEST(Statusansichten, VertragsmarkierungenWaehlenAusOhneZuVerschieben) {
  Hafen h;
  // zeigopa: without contract; no checker, so a marker set by hand counts
  Setzen(h, 100004, L::Belegung, db::Value(QStringLiteral("P-Frei")));
  plan::Vertragsmarkierung(false, false);
  EXPECT_TRUE(h.objekt(0, QStringLiteral("100004")).IsSelected());
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100004")), QStringLiteral("Liegeplatz"));
  // v2: checker first puts the tenant's berth back to "P-Belegt"
  plan::Vertragsmarkierung(true, true);
  EXPECT_TRUE(h.objekt(0, QStringLiteral("100004")).IsSelected());
  EXPECT_FALSE(h.objekt(0, QStringLiteral("100001")).IsSelected());
  // a Null marker counts as a contract for zeigplaverp
  Setzen(h, 100002, L::Belegung, db::Value());
  // With the checker off, the selection works on the Null exactly as it was just stored.
  plan::Vertragsmarkierung(true, false);
  EXPECT_TRUE(h.objekt(0, QStringLiteral("100002")).IsSelected());
}

TEST(Statusansichten, LayACTYUndBenutzerFrage) {
  Hafen h;
  h.zustand.lBenutzerstufe = 2;
  plan::layACTY();
  // 16777215 is 0xFFFFFF, white whichever way the colour bytes are ordered.
  EXPECT_EQ(Layer(h, 0, "Liegeplatz")->fuellfarbe, 16777215);
  EXPECT_TRUE(Layer(h, 0, "Status-9")->auswaehlbar);
  plan::BenutzerFRAGE();
  // isHidden() is true for a widget that was hidden explicitly. isVisible() would also be false
  // when merely the parent window is not shown, and so would prove nothing about the buttons.
  EXPECT_TRUE(h.haupt()->Command2->isHidden());
  EXPECT_TRUE(h.haupt()->Command5->isHidden());
  // One berth from each plan, because the reset has to reach both and not just the first.
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100006")), QStringLiteral("Liegeplatz"));
  EXPECT_EQ(LayerVon(h, 1, QStringLiteral("100103")), QStringLiteral("Liegeplatz"));
  EXPECT_FALSE(Layer(h, 0, "Liegeplatz_PR")->sichtbar);
  EXPECT_EQ(h.plan(0)->Map1->zeichnung().anzahlAusgewaehlt(), 0);
}

TEST(Selektionsinfo, BerthAufLiegeplatzUndAufStatuslayer) {
  Hafen h;
  auto& p = h.zustand;
  // Shape1 takes Command2's colour for a released berth and Command5's for a taken one. Two unlike
  // values reveal which button was read.
  core::frmMain::SetzeKnopfFarbe(h.haupt()->Command2, 0x123456);
  core::frmMain::SetzeKnopfFarbe(h.haupt()->Command5, 0x654321);
  Setzen(h, 100002, L::Steg, db::Value(QStringLiteral("B")));
  Setzen(h, 100002, L::Ad1Vorname, db::Value(QStringLiteral("Hans")));
  Setzen(h, 100002, L::GastBelegt, db::Value(false));
  p.bPlanUmfaerben = true;  // no event: the test calls the information itself
  h.auswaehlen(0, {QStringLiteral("100002")});
  plan::SelektionsInfo(h.plan(0));
  auto* sb = h.haupt()->sbStatusBar;
  EXPECT_EQ(sb->Text(3), QStringLiteral("Nr: 2 bei B"));
  EXPECT_EQ(sb->Text(2), QString());  // surname Null: nothing on "Liegeplatz"
  // A reference to the one shared record that SelektionsInfo fills, so the checks further down see
  // the values of the later calls without fetching it again.
  const plan::Schnellinfo& q = plan::SchnellinfoDaten();
  EXPECT_EQ(q.Label11, QStringLiteral("k.A."));
  EXPECT_EQ(q.hoehe, 3480);
  EXPECT_EQ(q.Shape1, 0x123456);
  EXPECT_EQ(p.sGrafikID, QStringLiteral("100002"));
  EXPECT_TRUE(sb->Text(4).startsWith(QStringLiteral("Liegeplatzfläche :")));
  EXPECT_TRUE(sb->Text(4).endsWith(QStringLiteral("qm")));
  // the tenant's berth on a status layer: variant B shows the first name without surname
  Setzen(h, 100006, L::Ad1Name, db::Value());
  // The name is put together as surname, space, first name. With the surname Null the space
  // remains, hence " Eva" with a leading blank.
  Setzen(h, 100006, L::Ad1Vorname, db::Value(QStringLiteral("Eva")));
  // True switches the height from 3480 to 2985 and the colour from Command2's to Command5's.
  Setzen(h, 100006, L::GastBelegt, db::Value(true));
  h.auswaehlen(0, {QStringLiteral("100006")});
  plan::SelektionsInfo(h.plan(0));
  EXPECT_EQ(sb->Text(2), QStringLiteral(" Eva"));
  EXPECT_EQ(q.Label10, QStringLiteral(" Eva"));
  EXPECT_EQ(q.hoehe, 2985);
  EXPECT_EQ(q.Shape1, 0x654321);
  EXPECT_EQ(q.Label11, QStringLiteral("k.A."));  // variant B leaves it
  // no berth row: "(undefiniert)", nothing else
  h.zustand.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE RNummer = 100003"));
  h.auswaehlen(0, {QStringLiteral("100003")});
  plan::SelektionsInfo(h.plan(0));
  EXPECT_EQ(sb->Text(3), QStringLiteral("(undefiniert)"));
  EXPECT_EQ(sb->Text(2), QStringLiteral(" Eva"));
  EXPECT_EQ(p.sGrafikID, QStringLiteral("100006"));
}

// The selection information case by case on one harbour. Before each case the panels, the
// quick-info values and sGrafikID hold markers, so "unchanged" is checked as strictly as a
// written text; a nullptr in the table means the case must leave that marker alone.
TEST(Selektionsinfo, FallUmFall) {
  // The cases run in table order on this one harbour, and each inherits the rows, polygons and
  // active layer left by those before it. The second case reads the row prepared by the first, and
  // the door cases need "TUER" to be active still. Moving or removing a case can therefore change
  // later results.
  Hafen h;
  auto& p = h.zustand;
  p.iAktPlan = 0;  // the plan whose active layer counts
  p.bPlanUmfaerben = true;  // no selection event: the test calls the information itself
  core::frmMain::SetzeKnopfFarbe(h.haupt()->Command2, 0x123456);
  core::frmMain::SetzeKnopfFarbe(h.haupt()->Command5, 0x654321);
  map::Zeichnung& z = h.plan(0)->Map1->zeichnung();
  // Draws a rectangle b wide and hoehe high, from which area and perimeter are derived, and adds
  // its berth row. Thus 12.5 by 10 gives 125 qm and 45 lfm, 3.125 by 3.125 gives 9.765625, shown
  // as 9,77 qm, and 1 by 12.3456 gives 12,35 qm and 26,69 lfm. Whole results are expected without
  // decimals.
  auto neuerPlatz = [&](const char* id, const char* layer, double b, double hoehe, const char* platzNr) {
    karten_test::Flaeche(z, z.layerNachName(QString::fromUtf8(layer))->handle, karten_test::Rechteck(40, 0, b, hoehe),
                         QString::fromUtf8(id));
    // Without a berth number only the polygon is drawn. The object without a PrimaryID needs this,
    // as there is no number a row could be stored under.
    if (platzNr)
      p.dbMarina.Execute(QStringLiteral("INSERT INTO Liegeplatz (RNummer, BereichID, PlatzNr) VALUES (?, ?, ?)"),
                         {db::Value(vb::Val(QString::fromUtf8(id))), db::Value(static_cast<qint64>(h.planId(0))),
                          db::Value(QString::fromUtf8(platzNr))});
  };
  // only this layer of the current plan is active: 1 "TUER", 2 "Liegeplatz", 3 "Hilfslinien"
  auto aktiv = [&](const char* layer) {
    // Loops over a copy of the layer list, because layerSetzen writes to the drawing's own list
    // meanwhile. Each l is a copy too, so the changed flag counts only once it is set back.
    for (map::Layer l : std::vector<map::Layer>(z.layer())) {
      l.aktiv = l.name == QString::fromUtf8(layer);
      z.layerSetzen(l);
    }
  };
  // Empties the table first, so a second call replaces the description instead of adding another
  // row for 17, the PrimaryID of the door selected in the cases.
  auto zylinder = [&](const db::Value& bezeichnung) {
    p.dbMarina.Execute(QStringLiteral("DELETE FROM Zylinder"));
    p.dbMarina.Execute(QStringLiteral("INSERT INTO Zylinder (TNummer, Bezeichnung) VALUES (17, ?)"), {bezeichnung});
  };
  const auto txt = [](const char* s) { return db::Value(QString::fromUtf8(s)); };

  // In the text fields "" and nullptr mean different things: "" expects the field to be emptied,
  // nullptr expects the marker to survive. The numbers have no null, so hoehe uses 0, and shape
  // uses -1 because 0 is itself a colour, black.
  struct Fall {
    const char* was;
    // May be empty when a case needs nothing beyond the state left by the one before.
    std::function<void()> vorbereiten;
    const char* id;       // PrimaryID of the selected object ("": the polygon without one)
    const char* panel[4];  // panels 2 .. 5
    const char* label6;
    const char* label10;
    const char* label11;
    int hoehe;            // 0: unchanged
    int32_t shape;        // -1: unchanged
    const char* grafikId;
  };
  // Panel 2 carries the prefix "Mieter: ", whereas Label10 is expected to hold the bare name.
  const char* const kMiet = "Mieter: Muster Hans";
  const Fall faelle[] = {
      {"Liegeplatz, freigegeben, ohne FreigabeBis",
       [&] {
         // Both berths get the same data, so this case and the next differ only in the layer:
         // "k.A." is written to Label11 on "Liegeplatz" but not on "Liegeplatz_FREI".
         for (int32_t n : {100002, 100005}) {
           Setzen(h, n, L::PlatzNr, txt("12"));
           Setzen(h, n, L::Steg, txt("B"));
           Setzen(h, n, L::Ad1Name, txt("Muster"));
           Setzen(h, n, L::Ad1Vorname, txt("Hans"));
           Setzen(h, n, L::GastBelegt, db::Value(false));
         }
       },
       "100002", {kMiet, "Nr: 12 bei B", "Liegeplatzfläche :54qm", "Liegeplatzumfang: 33lfm"}, "12", "Muster Hans", "k.A.",
       3480, 0x123456, "100002"},
      {"derselbe Satz auf Liegeplatz_FREI: Label11 bleibt", nullptr, "100005",
       {kMiet, "Nr: 12 bei B", "Liegeplatzfläche :54qm", "Liegeplatzumfang: 33lfm"}, "12", "Muster Hans", nullptr, 3480,
       0x123456, "100005"},
      {"nur Vorname auf Liegeplatz, GastBelegt wahr",
       [&] {
         // On "Liegeplatz" a first name without a surname is not shown at all. Label11 keeps its
         // marker even on this layer, because the berth is taken.
         Setzen(h, 100003, L::Ad1Vorname, txt("Eva"));
         Setzen(h, 100003, L::GastBelegt, db::Value(true));
       },
       "100003", {"", "Nr: 3 bei ", "Liegeplatzfläche :54qm", "Liegeplatzumfang: 33lfm"}, "3", "", nullptr, 2985, 0x654321,
       "100003"},
      // a stored Null in GastBelegt reads as released, as everywhere in the program
      {"nur Vorname auf Liegeplatz_BELEGT, GastBelegt Null",
       [&] {
         // The layer decides how the name is shown, GastBelegt decides height and colour. So this
         // berth shows " Eva" for its layer "Liegeplatz_BELEGT", yet gets the height and colour of
         // a released one.
         Setzen(h, 100004, L::Ad1Name, db::Value());
         Setzen(h, 100004, L::Ad1Vorname, txt("Eva"));
         Setzen(h, 100004, L::GastBelegt, db::Value());
       },
       "100004", {" Eva", "Nr: 4 bei ", "Liegeplatzfläche :54qm", "Liegeplatzumfang: 33lfm"}, "4", " Eva", nullptr, 3480,
       0x123456, "100004"},
      {"PlatzNr Null", [&] { Setzen(h, 100001, L::PlatzNr, db::Value()); }, "100001",
       {"Hafen Nord", "", "Liegeplatzfläche :54qm", "Liegeplatzumfang: 33lfm"}, nullptr, "", nullptr, 0, -1, "100001"},
      {"kein Satz zur Nummer",
       [&] { p.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE RNummer = 100006")); }, "100006",
       {nullptr, "(undefiniert)", nullptr, nullptr}, nullptr, nullptr, nullptr, 0, -1, nullptr},
      {"Fläche 125 qm", [&] { neuerPlatz("100901", "Liegeplatz", 12.5, 10, "901"); }, "100901",
       {"", "Nr: 901 bei ", "Liegeplatzfläche :125qm", "Liegeplatzumfang: 45lfm"}, "901", "", "k.A.", 3480, 0x123456, "100901"},
      {"Umfang 12,5 lfm, Fläche gerundet", [&] { neuerPlatz("100902", "Liegeplatz", 3.125, 3.125, "902"); }, "100902",
       {"", "Nr: 902 bei ", "Liegeplatzfläche :9,77qm", "Liegeplatzumfang: 12,5lfm"}, "902", "", "k.A.", 3480, 0x123456,
       "100902"},
      {"Fläche auf zwei Stellen", [&] { neuerPlatz("100903", "Liegeplatz", 1, 12.3456, "903"); }, "100903",
       {"", "Nr: 903 bei ", "Liegeplatzfläche :12,35qm", "Liegeplatzumfang: 26,69lfm"}, "903", "", "k.A.", 3480, 0x123456,
       "100903"},
      {"Objekt ohne PrimaryID", [&] { neuerPlatz("", "Liegeplatz", 2, 2, nullptr); }, "",
       {nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, -1, nullptr},
      {"aktiver Layer Hilfslinien", [&] { aktiv("Hilfslinien"); }, "100002", {nullptr, nullptr, nullptr, nullptr}, nullptr,
       nullptr, nullptr, 0, -1, nullptr},
      {"aktiver Layer TUER, ein Liegeplatz gewählt", [&] { aktiv("TUER"); }, "100002", {nullptr, nullptr, "-", "-"}, nullptr,
       nullptr, nullptr, 0, -1, nullptr},
      {"Tür ohne Zylinder", nullptr, "17", {"Hafen Nord", "(undefiniert)", "-", "-"}, nullptr, nullptr, nullptr, 0, -1, nullptr},
      {"Zylinder ohne Bezeichnung", [&] { zylinder(db::Value()); }, "17", {"Hafen Nord", "", "-", "-"}, nullptr, nullptr,
       nullptr, 0, -1, nullptr},
      {"Zylinder mit Bezeichnung", [&] { zylinder(txt("Haupttor")); }, "17", {"Hafen Nord", "Haupttor", "-", "-"}, nullptr,
       nullptr, nullptr, 0, -1, nullptr},
  };
  auto* sb = h.haupt()->sbStatusBar;
  // Not const here, since the loop plants its markers in the same record that SelektionsInfo
  // writes to.
  plan::Schnellinfo& q = plan::SchnellinfoDaten();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // Runs before the markers are set, so nothing the preparation does can disturb them.
    if (f.vorbereiten) f.vorbereiten();
    // Each panel gets its own marker, "alt2" to "alt5", so a text copied from one panel to another
    // is noticed as well.
    for (int i = 2; i <= 5; ++i) sb->setText(i, QStringLiteral("alt%1").arg(i));
    q.Label6 = q.Label10 = q.Label11 = QStringLiteral("alt");
    // 3000 here and 0x010101 below occur in no case as an expected result, so a write cannot be
    // mistaken for "unchanged".
    q.hoehe = 3000;
    q.Shape1 = 0x010101;
    p.sGrafikID = QStringLiteral("alt");
    if (*f.id) {
      h.auswaehlen(0, {QString::fromUtf8(f.id)});
    } else {  // the berth polygon without a PrimaryID
      // This branch selects by handle, so the selection of the previous case has to be cleared by
      // hand first.
      z.auswahlLeeren();
      z.fuerJedesObjekt([&](const map::Objekt& o) {
        // The type is checked too, so that an object of another kind without a PrimaryID is not
        // selected along with the polygon.
        if (o.primaryId.isEmpty() && o.typ == map::ObjektTyp::Flaeche) z.auswaehlen(o.handle, true);
      });
    }
    // With nothing selected, the cases expecting "unchanged" could pass without testing anything.
    // ASSERT leaves the whole test here, which suits cases that build on one another.
    ASSERT_EQ(z.anzahlAusgewaehlt(), 1);
    plan::SelektionsInfo(h.plan(0));
    auto erwartet = [](const char* t, const QString& alt) { return t ? QString::fromUtf8(t) : alt; };
    // Panels are counted from 2 and the array from 0, so panel 5 is compared with panel[3].
    for (int i = 2; i <= 5; ++i)
      EXPECT_EQ(sb->Text(i), erwartet(f.panel[i - 2], QStringLiteral("alt%1").arg(i))) << "Feld " << i;
    EXPECT_EQ(q.Label6, erwartet(f.label6, QStringLiteral("alt")));
    EXPECT_EQ(q.Label10, erwartet(f.label10, QStringLiteral("alt")));
    EXPECT_EQ(q.Label11, erwartet(f.label11, QStringLiteral("alt")));
    EXPECT_EQ(q.hoehe, f.hoehe ? f.hoehe : 3000);
    EXPECT_EQ(q.Shape1, f.shape != -1 ? f.shape : 0x010101);
    EXPECT_EQ(p.sGrafikID, erwartet(f.grafikId, QStringLiteral("alt")));
  }
}

}  // namespace

// The status views, the contract markings, the berth-layer switch, the login's plan reset and
// the selection information on the fixture harbour.
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "plan/Statusansichten.h"
#include "plan/model/Schnellinfo.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "support/Hafen.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using testing_support::Hafen;
namespace L = spalten::marina::Liegeplatz;

QString LayerVon(const Hafen& h, int plan, const QString& id) {
  const map::MapObject o = h.objekt(plan, id);
  const map::Layer* l = h.plan(plan)->Map1->zeichnung().layerNachHandle(o.hLayer());
  return l ? l->name : QString();
}

void Setzen(Hafen& h, int32_t nummer, db::Spaltenname spalte, const db::Value& wert) {
  h.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE RNummer = ?").arg(spalte.name.toString()),
                             {wert, db::Value(static_cast<double>(nummer))});
}

const map::Layer* Layer(const Hafen& h, int plan, const char* name) {
  return h.plan(plan)->Map1->zeichnung().layerNachName(QString::fromUtf8(name));
}

TEST(Statusansichten, OhneVertragDannGekuendigtZeigtBeideGruppenAufIhrenLayern) {
  Hafen h;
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
  EXPECT_FALSE(h.zustand.bPlanUmfaerben);
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(1), QStringLiteral("Fertig !!"));
  // a berth drawn now lands on the berth layer, not on a status layer
  EXPECT_EQ(h.plan(0)->Map1->zeichnung().zielLayer(), Layer(h, 0, "Liegeplatz")->handle);
}

TEST(Statusansichten, FreistellungenBeginntVonDerNormalenAnsicht) {
  Hafen h;
  plan::StatusAnsicht(plan::Ansicht::OhneVertrag);
  Setzen(h, 100002, L::Freistellung, db::Value(QString()));  // an empty text is an exemption
  plan::StatusAnsicht(plan::Ansicht::Freistellungen);
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100002")), QStringLiteral("Status-9"));
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100001")), QStringLiteral("Liegeplatz"));
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100004")), QStringLiteral("Liegeplatz"));
}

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
  plan::Vertragsmarkierung(true, false);
  EXPECT_TRUE(h.objekt(0, QStringLiteral("100002")).IsSelected());
}

TEST(Statusansichten, LayACTYUndBenutzerFrage) {
  Hafen h;
  h.zustand.lBenutzerstufe = 2;
  plan::layACTY();
  EXPECT_EQ(Layer(h, 0, "Liegeplatz")->fuellfarbe, 16777215);
  EXPECT_TRUE(Layer(h, 0, "Status-9")->auswaehlbar);
  plan::BenutzerFRAGE();
  EXPECT_TRUE(h.haupt()->Command2->isHidden());
  EXPECT_TRUE(h.haupt()->Command5->isHidden());
  EXPECT_EQ(LayerVon(h, 0, QStringLiteral("100006")), QStringLiteral("Liegeplatz"));
  EXPECT_EQ(LayerVon(h, 1, QStringLiteral("100103")), QStringLiteral("Liegeplatz"));
  EXPECT_FALSE(Layer(h, 0, "Liegeplatz_PR")->sichtbar);
  EXPECT_EQ(h.plan(0)->Map1->zeichnung().anzahlAusgewaehlt(), 0);
}

TEST(Selektionsinfo, BerthAufLiegeplatzUndAufStatuslayer) {
  Hafen h;
  auto& p = h.zustand;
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
  const plan::Schnellinfo& q = plan::SchnellinfoDaten();
  EXPECT_EQ(q.Label11, QStringLiteral("k.A."));
  EXPECT_EQ(q.hoehe, 3480);
  EXPECT_EQ(q.Shape1, 0x123456);
  EXPECT_EQ(p.sGrafikID, QStringLiteral("100002"));
  EXPECT_TRUE(sb->Text(4).startsWith(QStringLiteral("Liegeplatzfläche :")));
  EXPECT_TRUE(sb->Text(4).endsWith(QStringLiteral("qm")));
  // the tenant's berth on a status layer: variant B shows the first name without surname
  Setzen(h, 100006, L::Ad1Name, db::Value());
  Setzen(h, 100006, L::Ad1Vorname, db::Value(QStringLiteral("Eva")));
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

}  // namespace

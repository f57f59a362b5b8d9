// The berth quick-info window shows the values the selection information wrote last, also
// when it opens afterwards, and follows later selections.
#include "berth/LP_QUICK.h"
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "core/model/Programm.h"
#include "plan/model/Schnellinfo.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "support/Hafen.h"
#include "support/Modal.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using testing_support::Hafen;

TEST(LP_QUICK, ZeigtDieLetzteAuswahlUndFolgtIhr) {
  Hafen h;
  plan::Schnellinfo& q = plan::SchnellinfoDaten();
  q.Label6 = QStringLiteral("12");
  q.Label11 = QStringLiteral("k.A.");
  q.hoehe = 3480;
  h.zustand.dienste.aufrufen(core::einstieg::LP_QUICK);
  berth::LP_QUICK* w = berth::LP_QUICK::Instanz();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Liegeplatz                          Quick - INFO"));
  EXPECT_EQ(w->Label6->text(), QStringLiteral("12"));
  EXPECT_EQ(w->Label11->text(), QStringLiteral("k.A."));
  // at 3480 twips "Platzvermietung" lies inside the window, at 2985 below its edge
  EXPECT_GE(w->height(), w->Command2->geometry().bottom());
  q.hoehe = 2985;
  q.Label6 = QStringLiteral("13");
  plan::SchnellinfoMelden();
  EXPECT_EQ(w->Label6->text(), QStringLiteral("13"));
  EXPECT_LT(w->height(), w->Command2->geometry().bottom());
  // the guest rental is registered: the button is enabled
  EXPECT_TRUE(w->Command2->isEnabled());
}

// "Datenblatt Einsehen" on a berth that a status view left on a status layer: the berth goes
// back onto "Liegeplatz" and its own sheet opens, as the context menu does it.
TEST(LP_QUICK, DatenblattEinsehenHoltDenPlatzVomStatuslayer) {
  Hafen h;
  auto& p = h.zustand;
  ASSERT_EQ(p.iAktPlan, 1);
  const QString id = QStringLiteral("100103");  // a let berth of "Hafen Süd"
  p.dienste.aufrufen(core::einstieg::Command6_Click);  // "Zeige gek. Plätze"
  const map::Zeichnung& z = h.plan(1)->Map1->zeichnung();
  ASSERT_EQ(z.layerNachHandle(h.objekt(1, id).hLayer())->name, QStringLiteral("Status-8"));
  h.auswaehlen(1, {id});
  EXPECT_EQ(plan::SchnellinfoDaten().Label6, QStringLiteral("3"));  // the selection reached the quick info
  p.dienste.aufrufen(core::einstieg::LP_QUICK);
  berth::LP_QUICK* w = berth::LP_QUICK::Instanz();
  db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = 100103"));
  const int64_t schluessel = rs(0).toLongLong();
  std::optional<int64_t> geoeffnet;
  testing_support::WennModal<berth::dlgLiegeplatzeigenschaft>([&](berth::dlgLiegeplatzeigenschaft* d) {
    geoeffnet = d->Schluessel();
    d->reject();
  });
  w->Command1->click();
  EXPECT_EQ(geoeffnet, std::optional<int64_t>(schluessel));
  EXPECT_EQ(z.layerNachHandle(h.objekt(1, id).hLayer())->name, QStringLiteral("Liegeplatz"));
  // the berth layer is the target again: a berth drawn now lands there
  EXPECT_EQ(z.zielLayer(), z.layerNachName(QStringLiteral("Liegeplatz"))->handle);
}

}  // namespace

// The berth quick-info window shows the values the selection information wrote last, also
// when it opens afterwards, and follows later selections.
#include "berth/LP_QUICK.h"
#include "core/model/Programm.h"
#include "plan/model/Schnellinfo.h"
#include "support/Hafen.h"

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
  // no guest rental registered: the button stays greyed
  EXPECT_FALSE(w->Command2->isEnabled());
}

}  // namespace

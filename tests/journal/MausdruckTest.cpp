// A right press on a row of the journal's lists: the menu's entries act on the row pressed,
// not on the row clicked before (the grid reports the press before it moves its current row).
#include "core/model/Programm.h"
#include "journal/Journal.h"
#include "journal/JournalBE.h"
#include "journal/model/Buchen.h"
#include "platform/grid/FlexGrid.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::ZelleKlicken;

namespace {

journal::Journalbuchung Offen(const QString& name) {
  journal::Journalbuchung b;
  b.name = name;
  b.datum = QDate(2026, 1, 5);
  b.position(8) = {u"8.50"_s, db::Value(u"1"_s), db::Value(u"10"_s), db::Value(u"10"_s)};
  return b;
}

QStringList Namen(const grid::FlexGrid& g) {
  QStringList n;
  for (int r = 1; r < g.Rows(); ++r) n << g.TextMatrix(r, 3);
  return n;
}

}  // namespace

TEST(JournalMaus, DasMenueEinerZeileGiltDerGedruecktenZeile) {
  testing_support::Hafen h;
  ASSERT_TRUE(journal::Buchen(h.zustand.sDatenverzeichnis, {Offen(u"A"_s), Offen(u"B"_s), Offen(u"C"_s)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  testing_support::ScriptedResponder r;

  // the whole journal: "A" clicked, then the menu on "C" edits "C"
  ZelleKlicken(*j->Grid1, 1, 3);
  ASSERT_EQ(j->Text14->text(), j->Grid1->TextMatrix(1, 0));
  QString bearbeitet;
  testing_support::WennModal<journal::JournalBE>([&](journal::JournalBE* d) {
    bearbeitet = d->Text[1]->text();
    d->reject();
  });
  r.menu(u"mousemenu2.mnu16"_s, u"markierten Datensatz Bearbeiten"_s);
  ZelleKlicken(*j->Grid1, 3, 3, Qt::RightButton);
  EXPECT_EQ(bearbeitet, u"C"_s);
  EXPECT_EQ(j->Text14->text(), j->Grid1->TextMatrix(3, 0));

  // the open entries: "A" clicked, then "markierten Datensatz Löschen" on "B" deletes "B"
  j->Check20->setChecked(true);
  ASSERT_EQ(Namen(*j->Grid10), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
  ZelleKlicken(*j->Grid10, 1, 3);
  r.menu(u"mousemenu2.mnu15"_s, u"markierten Datensatz Löschen"_s).yes(u"Wollen Sie den Datendatz wirklich Löschen?"_s);
  ZelleKlicken(*j->Grid10, 2, 3, Qt::RightButton);
  EXPECT_EQ(Namen(*j->Grid10), (QStringList{u"A"_s, u"C"_s}));

  EXPECT_TRUE(r.allUsed()) << r.unused().join(u" | "_s).toStdString();

  // a right press below the rows pops no menu
  const size_t gefragt = r.asked().size();
  testing_support::UnterDenZeilenKlicken(*j->Grid10, Qt::RightButton);
  EXPECT_EQ(r.asked().size(), gefragt);
  j->close();
}

// The journal window on the fixture harbour: the grid, the red open entries, the list of open
// entries, the mark, the export button and deleting from the context menu.
#include "core/model/Programm.h"
#include "journal/Journal.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "platform/grid/FlexGrid.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

journal::Journalbuchung Zeile(const QString& name, bool exportiert) {
  journal::Journalbuchung b;
  b.name = name;
  b.exportiert = exportiert;
  b.datum = QDate(2026, 1, 5);
  b.position(8) = {u"8.50"_s, db::Value(u"1"_s), db::Value(u"125,5"_s), db::Value(u"125,5"_s)};
  return b;
}

}  // namespace

TEST(JournalFenster, LadenFarbeOffeneListeMarkeUndExport) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  ASSERT_TRUE(journal::Buchen(daten, {Zeile(u"Offen A"_s, false), Zeile(u"Fertig"_s, true), Zeile(u"Offen B"_s, false)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  ASSERT_TRUE(journal::Journal::Geladen());
  journal::Journal* j = journal::Journal::Instanz();
  EXPECT_EQ(h.zustand.sJournalOffen, u"True"_s);

  ASSERT_EQ(j->Grid1->Rows(), 4);
  EXPECT_EQ(j->Grid1->Cols(), 60);
  EXPECT_EQ(j->Grid1->TextMatrix(0, 13), u"Geb.Jahr"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(0, 59), u"VRSG-Export"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(2, 3), u"Fertig"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(1, 48), u"125,5"_s);
  // open entries red from column 1 on, the exported one not, column 0 never
  EXPECT_EQ(j->Grid1->CellBackColor(1, 1), 255);
  EXPECT_EQ(j->Grid1->CellBackColor(3, 59), 255);
  EXPECT_NE(j->Grid1->CellBackColor(2, 1), 255);
  EXPECT_NE(j->Grid1->CellBackColor(1, 0), 255);

  // the mark: a click sets Text14 and toggles the colour of the number
  const int32_t vorher = j->Grid1->CellForeColor(3, 0);
  Q_EMIT j->Grid1->Click(3, 4);
  EXPECT_EQ(j->Text14->text(), j->Grid1->TextMatrix(3, 0));
  EXPECT_NE(j->Grid1->CellForeColor(3, 0), vorher);
  Q_EMIT j->Grid1->Click(3, 4);
  EXPECT_EQ(j->Grid1->CellForeColor(3, 0), vorher);

  // "Zeige nicht Erledigte": the two open entries in Grid10, in Grid1's order
  j->Check20->setChecked(true);
  EXPECT_TRUE(j->Grid1->isHidden());
  ASSERT_EQ(j->Grid10->Rows(), 3);
  EXPECT_EQ(j->Grid10->TextMatrix(1, 3), u"Offen A"_s);
  EXPECT_EQ(j->Grid10->TextMatrix(2, 3), u"Offen B"_s);

  // the export asks first, writes, tells and refills
  const QString ordner = h.zustand.sDatenverzeichnis + u"/export"_s;
  QDir().mkpath(ordner);
  ASSERT_TRUE(journal::ExportVerweiseSchreiben(daten, {u".txt"_s, ordner}, nullptr));
  {
    ScriptedResponder r;
    r.no(u"2 offene Buchungen an VRSG übertragen?"_s);
    j->Command2->click();
    EXPECT_TRUE(QDir(ordner).isEmpty());
    r.yes(u"2 offene Buchungen an VRSG übertragen?"_s).ok(u"Daten wurden an VRSG übertragen !"_s);
    j->Command2->click();
    EXPECT_TRUE(r.allUsed()) << r.unused().join(u" | "_s).toStdString();
  }
  EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), 1);
  EXPECT_EQ(j->Grid1->TextMatrix(0, 13), u"Res1"_s);
  for (int r = 1; r < j->Grid1->Rows(); ++r) EXPECT_EQ(j->Grid1->TextMatrix(r, 59), u"JA"_s);
  {
    ScriptedResponder r;
    r.ok(u"Es sind keine offenen Buchungen vorhanden."_s);
    j->Command2->click();
    EXPECT_TRUE(r.allUsed());
  }

  // closing in any way resets the flag the berth data sheet reads
  j->close();
  EXPECT_EQ(h.zustand.sJournalOffen, u"False"_s);
}

TEST(JournalFenster, LoeschenNurOffeneBuchungen) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  ASSERT_TRUE(journal::Buchen(daten, {Zeile(u"Offen"_s, false), Zeile(u"Fertig"_s, true)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  ScriptedResponder r;
  Q_EMIT j->Grid1->Click(2, 3);
  r.yes(u"Wollen Sie den Datendatz wirklich Löschen?"_s)
      .ok(u"Die Buchung wurde bereits an VRSG übertragen und kann nicht gelöscht werden."_s);
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_DLOE);
  EXPECT_EQ(j->Grid1->Rows(), 3);
  Q_EMIT j->Grid1->Click(1, 3);
  r.yes(u"Wollen Sie den Datendatz wirklich Löschen?"_s);
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_DLOE);
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u" | "_s).toStdString();
  ASSERT_EQ(j->Grid1->Rows(), 2);
  EXPECT_EQ(j->Grid1->TextMatrix(1, 3), u"Fertig"_s);
  EXPECT_TRUE(j->Check20->isChecked());
  EXPECT_EQ(j->Grid10->Rows(), 1);
  j->close();
}

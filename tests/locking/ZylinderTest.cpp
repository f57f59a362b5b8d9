// The selected-cylinder walk, the cylinder-to-persons intersection and the key history.
#include "Schliessdaten.h"
#include "locking/model/Schluessel.h"
#include "locking/model/Zylinderwahl.h"
#include "platform/vb/Vb.h"

#include <gtest/gtest.h>

using namespace locking;

namespace {

// Literals are read as UTF-8, so umlauts, as in "Schlüsselträger", compare equal to the text the
// code returns.
QString T(const char* s) { return QString::fromUtf8(s); }
// qint64 is long long, while int64_t is plain long on some 64-bit platforms; the cast gives
// db::Value the same argument type everywhere.
db::Value V(int64_t v) { return db::Value(static_cast<qint64>(v)); }

class ZylinderTest : public locking_test::SchliessTest {};

TEST_F(ZylinderTest, TheWalkListsSelectedDoorsPlanByPlanAndOnlyOnTheDoorLayer) {
  // plan b first in the list of drawings: the plan ids decide the order
  auto b = locking_test::Zeichnung({T("40"), T("99"), T("41")}, {}, {T("40"), T("99")});
  // a berth polygon with the door's number, selected, is no door
  auto a = locking_test::Zeichnung({T("17"), T("")}, {T("41")}, {T("17"), T(""), T("41")});
  // Set beforehand so that the check after the walk would notice a flag left cleared.
  p.bSelektionMelden = true;
  // The entry for plan 999 has no drawing; it must be passed over without a line or a crash.
  const ZylinderListe l = SelektierteZylinderLesen(p.dbMarina, {{static_cast<int32_t>(d.planB), b.get()},
                                                                {static_cast<int32_t>(d.planA), a.get()},
                                                                {999, nullptr}},
                                                   501);
  // Doors 17, 40 and 99 give the three lines. Door 41 on plan b is not selected, and the selected
  // symbol with an empty number gives no line at all, not an "(undefiniert)" one.
  EXPECT_EQ(l.zeilen, (QStringList{T("Tor / HN"), T("(NoName) / B2"), T("(undefiniert)")}));
  // A number without a cylinder still takes a place with id 0, which keeps ids and zeilen
  // parallel.
  EXPECT_EQ(l.ids, (std::vector<int64_t>{d.tor, d.ohneName, 0}));
  EXPECT_FALSE(l.gekappt);
  EXPECT_TRUE(p.bSelektionMelden);

  // nothing selected
  auto leer = locking_test::Zeichnung({T("17")}, {}, {});
  EXPECT_TRUE(SelektierteZylinderLesen(p.dbMarina, {{static_cast<int32_t>(d.planA), leer.get()}}, 501).zeilen.isEmpty());
}

TEST_F(ZylinderTest, TheWalkStopsAtItsCapAndRestoresTheFlag) {
  // The flag means that the cap was reached, not that something was lost: with a cap of 501, 500
  // doors give 500 lines unflagged, 501 give 501 lines flagged, and 600 give 501 lines flagged.
  for (int n : {500, 501, 600}) {
    SCOPED_TRACE(n);
    QStringList tueren;
    for (int i = 0; i < n; ++i) tueren << QString::number(1000 + i);
    auto z = locking_test::Zeichnung(tueren, {}, tueren);
    const ZylinderListe l = SelektierteZylinderLesen(p.dbMarina, {{static_cast<int32_t>(d.planA), z.get()}}, 501);
    EXPECT_EQ(l.zeilen.size(), std::min(n, 501));
    EXPECT_EQ(l.gekappt, n > 500);
    EXPECT_TRUE(p.bSelektionMelden);
  }
  // the other caller's cap of 500
  QStringList tueren;
  for (int i = 0; i < 501; ++i) tueren << QString::number(1000 + i);
  auto z = locking_test::Zeichnung(tueren, {}, tueren);
  const ZylinderListe l = SelektierteZylinderLesen(p.dbMarina, {{static_cast<int32_t>(d.planA), z.get()}}, 500);
  EXPECT_EQ(l.zeilen.size(), 500);
  EXPECT_TRUE(l.gekappt);
}

TEST_F(ZylinderTest, PersonsWhoCanOpenEveryCylinder) {
  // Reduces the rows to their first field in the order returned, so the comparisons below check
  // the order too.
  const auto namen = [&](const std::vector<int64_t>& ids) {
    QStringList n;
    for (const PersonZeile& z : PersonenFuerZylinder(p.dbMarina, ids)) n << z.felder[0];
    return n;
  };
  // zweiter gets a keller copy: keller opens only ohneName
  ASSERT_EQ(SchluesselAusgeben({d.zweiter, SchluesselArt::Gruppe, d.keller, 1, std::nullopt, QString(), QDateTime::currentDateTime()}),
            AusgabeErgebnis::Ausgegeben);
  // An empty list sets no condition, so even the person who opens none of the cylinders below is
  // listed.
  EXPECT_EQ(namen({}), (QStringList{T("Muster"), T("Leer"), T("Zweiter")}));
  EXPECT_EQ(namen({d.tor}), QStringList{T("Muster")});
  EXPECT_EQ(namen({d.ohneName}), (QStringList{T("Muster"), T("Zweiter")}));
  // A repeated id must not count twice: the list has three entries but two distinct cylinders, and
  // Muster opens both.
  EXPECT_EQ(namen({d.ohneName, d.tor, d.ohneName}), QStringList{T("Muster")});
  EXPECT_TRUE(namen({d.ohneName, 0}).isEmpty());  // an "(undefiniert)" line takes part with id 0
  EXPECT_TRUE(namen({d.nebentuer}).isEmpty());
  const auto zeilen = PersonenFuerZylinder(p.dbMarina, {d.tor});
  EXPECT_EQ(zeilen[0].id, d.muster);
  EXPECT_EQ(zeilen[0].felder[12], T("Schlüsselträger"));
}

TEST_F(ZylinderTest, HistoryByPeriodWithPersonsAsStoredOrAsAtTheIssue) {
  // Group keys come before the own keys of cylinders, which is why index 0 is used for the group
  // and index 2 for the gate below.
  const std::vector<HistorySchluessel> keys = HistorySchluesselLesen(p.dbMarina);
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[0].typNr, T("Gruppe 1"));
  EXPECT_EQ(keys[0].bezeichnung, T("Haupteingang / S-100"));
  EXPECT_EQ(keys[1].bezeichnung, T("Keller / kein Eintrag"));
  EXPECT_EQ(keys[2].typNr, T("Einzel 1"));
  EXPECT_EQ(keys[3].bezeichnung, T("( ? ) / B2"));
  const HistorySchluessel& haupt = keys[0];

  // A fixed present, later than both issues and the return, keeps the result independent of the
  // day the test runs.
  const QDateTime jetzt(QDate(2026, 12, 17), QTime(12, 0));
  // a second issue of the group, returned later; then the person is deleted
  ASSERT_EQ(SchluesselAusgeben({d.zweiter, SchluesselArt::Gruppe, d.haupt, 1, std::nullopt, QString(),
                                QDateTime(QDate(2026, 6, 1), QTime(8, 0))}),
            AusgabeErgebnis::Ausgegeben);
  // The issue is looked up through the person's id, so the return has to happen before the person
  // is deleted.
  const auto gehalten = SchluesselDerPerson(p.dbMarina, d.zweiter);
  ASSERT_EQ(SchluesselZuruecknehmen(gehalten[0], QDateTime(QDate(2026, 7, 1), QTime(8, 0))), RueckgabeErgebnis::Zurueckgenommen);
  p.dbMarina.Execute(T("DELETE FROM Person WHERE ID = ?"), {V(d.zweiter)});

  auto zeilen = [&](Zeitraum art, QDateTime von = {}, QDateTime bis = {}) {
    return HistoryAnzeigen(p.dbMarina, p.dbProtocol, haupt, Periode{art, von, bis}, jetzt);
  };
  // The June issue was returned on 1 July and drops out, leaving the January one with an empty
  // return cell.
  auto jetztRows = zeilen(Zeitraum::Jetzt);  // keys still out
  ASSERT_EQ(jetztRows.size(), 1u);
  EXPECT_EQ(jetztRows[0].zellen[0], T("05.01.2026 09:30:00"));
  EXPECT_EQ(jetztRows[0].zellen[1], QString());
  EXPECT_EQ(jetztRows[0].zellen[2], T("Gruppe 1"));
  EXPECT_EQ(jetztRows[0].zellen[4], T("Muster"));
  EXPECT_EQ(jetztRows[0].zellen[16], T("Schlüsselträger"));
  EXPECT_EQ(jetztRows[0].personId, d.muster);

  auto alle = zeilen(Zeitraum::Alle);
  ASSERT_EQ(alle.size(), 2u);
  EXPECT_EQ(alle[1].zellen[4] + u'|' + alle[1].zellen[5], T("Zweiter|Eva"));  // as at the issue
  EXPECT_EQ(alle[1].zellen[6], QString());
  // The person's record is gone, so the row keeps the name from the issue but carries id 0.
  EXPECT_EQ(alle[1].personId, 0);
  EXPECT_EQ(alle[1].zellen[1], T("01.07.2026 08:00:00"));

  // The issue date decides, not the time a key was out: the January key is still out in March, yet
  // only the June issue counts from 1 March on. Likewise, the window around 1 June finds one row,
  // not two.
  EXPECT_EQ(zeilen(Zeitraum::Von, QDateTime(QDate(2026, 3, 1), QTime(0, 0))).size(), 1u);
  EXPECT_EQ(zeilen(Zeitraum::Bis, {}, QDateTime(QDate(2026, 3, 1), QTime(0, 0))).size(), 1u);
  EXPECT_EQ(zeilen(Zeitraum::Zwischen, QDateTime(QDate(2026, 5, 31), QTime(0, 0)), QDateTime(QDate(2026, 6, 2), QTime(0, 0)))
                .size(),
            1u);
  EXPECT_TRUE(zeilen(Zeitraum::Zwischen, QDateTime(QDate(2025, 1, 1), QTime(0, 0)), QDateTime(QDate(2025, 2, 1), QTime(0, 0)))
                  .empty());
  // the own key of the gate
  EXPECT_EQ(HistoryAnzeigen(p.dbMarina, p.dbProtocol, keys[2], Periode{Zeitraum::Alle, {}, {}}, jetzt).size(), 1u);
}

TEST(Historytexte, DatesAndPrintWidths) {
  EXPECT_EQ(HistoryDatumText(QDateTime(QDate(2024, 1, 5), QTime(9, 7))), T("5. Jan. 2024   9:07 Uhr"));
  // A quarter of the width, with halves going to the even neighbour: 1250 / 4 = 312.5 becomes 312,
  // where ordinary rounding up would give 313.
  EXPECT_EQ(Druckbreite(1250), 312);
  EXPECT_EQ(Druckbreite(1500), 375);
  EXPECT_EQ(Druckbreite(1254), 314);  // 313.5 to the even neighbour
  // A time of exactly midnight is left out of the text; any other time is printed with its
  // seconds.
  EXPECT_EQ(vb::AllgemeinesDatum(QDateTime(QDate(2026, 3, 2), QTime(0, 0))), T("02.03.2026"));
  EXPECT_EQ(vb::AllgemeinesDatum(QDateTime(QDate(2026, 3, 2), QTime(14, 5, 9))), T("02.03.2026 14:05:09"));
  EXPECT_EQ(vb::Format(QDate(2026, 3, 2), T("dd. mmmm yyyy")), T("02. März 2026"));
}

}  // namespace

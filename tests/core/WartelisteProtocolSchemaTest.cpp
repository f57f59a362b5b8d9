// The waiting-list databases and the key issue protocol: tables, views and saved queries.
#include "locking/schema/ProtocolSchema.h"
#include "platform/db/DbTestHilfe.h"
#include "waitinglist/schema/WartelisteSchema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using db::Value;

namespace {

// The literals are UTF-8; table and column names contain umlauts.
QString T(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// Every list table has a view with the same columns that sorts by registration date and can be
// written through. The same steps run for all seven pairs.
TEST(WartelisteSchema, TabellenUndSichtenInTabellenreihenfolge) {
  QTemporaryDir dir;
  db::Database d = db::Database::Open(dir.filePath(T("warteliste.mdb")), waitinglist::WartelisteSchema());
  const struct {
    const char* tabelle;
    const char* sicht;
    int spalten;
  } listen[] = {{"WL-Einheimische", "WLE", 21},  {"WL-Auswärtige", "WLA", 21},   {"WL-Einkauf", "WLEI", 21}, {"WLAK", "WLAUS", 21},
                {"UMP-Einheimische", "UMPE", 22}, {"UMP-Auswärtige", "UMPA", 21}, {"UMP-Einkauf", "UMPEI", 21}};
  for (const auto& l : listen) {
    SCOPED_TRACE(l.tabelle);
    db::Recordset t = d.OpenRecordset(T(l.tabelle));
    ASSERT_EQ(t.FieldCount(), l.spalten);
    // Deliberately out of order and in mixed notation. Sorted as text, 01.03.2021 would come
    // before 1.2.2020; sorted as dates it comes after. "unbekannt" is no date and goes last.
    for (const char* eingang : {"15.03.2021", "1.2.2020", "unbekannt", "01.03.2021"}) {
      t.AddNew();
      t.setValue(2, T(eingang));
      t.setValue(4, QStringLiteral("Name %1").arg(T(eingang)));
      t.setValue(17, QString(300, u'x'));  // a remark longer than 255 characters is kept
      t.Update();
    }
    db::Recordset v = d.OpenRecordset(T(l.sicht));
    ASSERT_EQ(v.FieldCount(), l.spalten);
    for (int i = 0; i < l.spalten; ++i) EXPECT_EQ(v.Fields(i).Name(), t.Fields(i).Name());
    EXPECT_EQ(testdb::werte(v, 2), QStringList({T("1.2.2020"), T("01.03.2021"), T("15.03.2021"), T("unbekannt")}))
        << "in the order of registration";
    v.MoveFirst();
    EXPECT_EQ(v(17).toString().size(), 300);
    // The view's rows are the table's: the assignment writes through it.
    v.MoveFirst();
    // The view's first row is the one of 1.2.2020, which was added second to the table. A write
    // that went by position instead of by row would hit 15.03.2021.
    v.Edit();
    v.setValue(18, T("A12"));
    v.setValue(19, QDate(2024, 4, 1));
    v.setValue(20, false);
    v.Update();
    // First and then next reaches the second row added, the one just changed through the view. t
    // was opened before the change and must still show it.
    t.MoveFirst();
    t.MoveNext();
    EXPECT_EQ(t(18).toString(), T("A12"));
    EXPECT_EQ(t(19).toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(t(20), Value(false));
  }
  // UMP-Einheimische is the one list with 22 columns; the extra one, at index 21, is "Land".
  db::Recordset ump = d.OpenRecordset(T("UMP-Auswärtige"));
  EXPECT_EQ(ump.Fields(11).Name(), T("Geprüft"));
  EXPECT_EQ(d.OpenRecordset(T("UMP-Einheimische")).Fields(21).Name(), T("Land"));
}

// Follows four issued keys through reminder, return and history. Later steps build on earlier
// ones: key 19 is returned halfway and must then be missing from every list of open keys.
TEST(ProtocolSchema, ErinnerungRueckgabeUndHistorie) {
  QTemporaryDir dir;
  db::Database d = db::Database::Open(dir.filePath(T("Protocol.mdb")), locking::ProtocolSchema());
  const QDateTime jetzt = QDateTime::currentDateTime();
  const QDateTime t0(QDate(2024, 3, 1), QTime(10, 0));
  db::Recordset p = d.OpenRecordset(T("Protocol"));
  // Person, key, issue, due time, remark.
  const struct {
    qint64 person;
    qint64 schluessel;
    QDateTime ausgabe;
    Value termin;
  } ausgaben[] = {{1, 40001, t0, jetzt.addSecs(-3600)},
                  {1, 17, t0.addDays(1), Value()},
                  {2, 18, t0.addDays(2), jetzt.addSecs(3600)},
                  {2, 19, QDateTime(QDate(1999, 6, 1), QTime(8, 0)), jetzt.addSecs(-60)}};
  for (const auto& a : ausgaben) {
    p.AddNew();
    p.setValue(0, a.person);
    p.setValue(1, T("Keller"));
    p.setValue(3, a.schluessel);  // a key id above 32767 is logged like any other
    p.setValue(4, a.ausgabe);
    p.setValue(6, a.termin);
    p.Update();
  }
  // Reminder: the open issues with a due time, earliest first; the due time is written back.
  db::Recordset r = d.QueryDefs(T("reminder")).OpenRecordset();
  // Key 17 has no due time and is left out. The others come by due time: -3600 s, -60 s, +3600 s.
  EXPECT_EQ(testdb::werte(r, 1), QStringList({T("40001"), T("19"), T("18")}));
  r.MoveFirst();
  ASSERT_TRUE(r(3).toDateTime() < jetzt);
  r.Edit();
  // Moves 40001 from an hour ago to 15 minutes ahead, so it changes places with 19 and still comes
  // before 18.
  r.setValue(3, jetzt.addSecs(15 * 60));
  r.Update();
  db::Recordset r2 = d.OpenRecordset(T("Reminder"));
  EXPECT_EQ(testdb::werte(r2, 1), QStringList({T("19"), T("40001"), T("18")}));

  // Retour: every parameter gets the key id; writing column 1 returns the key.
  db::QueryDef q = d.QueryDefs(T("Retour"));
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, 19);
  db::Recordset ret = q.OpenRecordset();
  ASSERT_EQ(ret.RecordCount(), 1);
  ret.Edit();
  ret.setValue(1, jetzt);
  ret.Update();
  // Once the return time is written the query no longer finds the key, so a key cannot be returned
  // twice.
  EXPECT_TRUE(q.OpenRecordset().Eof());
  EXPECT_EQ(testdb::werte(d.OpenRecordset(T("Reminder")), 1), QStringList({T("40001"), T("18")}));

  // History: "jetzt" lists the keys that are out, every other period all issues within it.
  db::QueryDef heute = d.QueryDefs(T("AbfBisHeute"));
  heute.setParameter(0, T("1.1.2000"));
  // Ordered by issue time. 19 is missing because it is back, and its issue also lies before the
  // bound.
  EXPECT_EQ(testdb::werte(heute.OpenRecordset(), 0), QStringList({T("40001"), T("17"), T("18")}));
  db::QueryDef zeitraum = d.QueryDefs(T("AbfNachDatum"));
  ASSERT_EQ(zeitraum.ParameterCount(), 2);
  zeitraum.setParameter(0, T("1.1.1990"));
  zeitraum.setParameter(1, jetzt);
  EXPECT_EQ(testdb::werte(zeitraum.OpenRecordset(), 0), QStringList({T("19"), T("40001"), T("17"), T("18")}));
  // The bounds are exactly the issue times of 40001 and 17; key 18 went out a day later and falls
  // outside.
  zeitraum.setParameter(0, t0);
  zeitraum.setParameter(1, t0.addDays(1));
  db::Recordset z = zeitraum.OpenRecordset();
  EXPECT_EQ(testdb::werte(z, 0), QStringList({T("40001"), T("17")})) << "both bounds included";
  z.MoveFirst();
  EXPECT_EQ(z(2).toDateTime(), t0);
  EXPECT_EQ(z(4).toString(), T("Keller"));

  // the history of given keys: the same rows, of the listed keys only
  db::QueryDef keys = d.QueryDefs(T("AbfHistorieNachDatum"));
  keys.setParameter(0, T("1.1.1990"));
  keys.setParameter(1, jetzt);
  // One text parameter carries the whole list of keys in brackets. The result keeps the order of
  // issue, not that of the list, and 18 is dropped because it is not listed.
  keys.setParameter(2, T("[17,19,40001]"));
  EXPECT_EQ(testdb::werte(keys.OpenRecordset(), 0), QStringList({T("19"), T("40001"), T("17")}));
  db::QueryDef offen = d.QueryDefs(T("AbfHistorieBisHeute"));
  offen.setParameter(0, T("1.1.2000"));
  offen.setParameter(1, T("[18,19]"));
  // 19 is listed but already returned, so only 18 is left.
  EXPECT_EQ(testdb::werte(offen.OpenRecordset(), 0), QStringList({T("18")}));
}

TEST(ProtocolSchema, EinProtokollDerErstenVersionBekommtDieHistorienabfragen) {
  QTemporaryDir dir;
  const QString pfad = dir.filePath(T("Protocol.mdb"));
  {
    // The inner block ends this database object before the same file is opened again.
    db::Database d = db::Database::Open(pfad, locking::ProtocolSchema());
    d.Execute(T("INSERT INTO Protocol (ID_Person, \"ID_Schlüssel\", Ausgabe) VALUES (1, 5, '2024-03-01 10:00:00')"));
    // as the first version left it
    d.Execute(T("DELETE FROM saved_queries WHERE name IN ('AbfHistorieBisHeute', 'AbfHistorieNachDatum')"));
    // SQLite keeps user_version as a number in the file. Set back to 1, it makes the next Open
    // with the schema add the two deleted queries.
    d.Execute(T("PRAGMA user_version = 1"));
    d.Close();
  }
  db::Database d = db::Database::Open(pfad, locking::ProtocolSchema());
  ASSERT_TRUE(d.HatAbfrage(T("AbfHistorieNachDatum")));
  // The row inserted above has no return time, so key 5 counts as still out.
  db::QueryDef q = d.QueryDefs(T("AbfHistorieBisHeute"));
  q.setParameter(0, T("1.1.2000"));
  q.setParameter(1, T("[5]"));
  EXPECT_EQ(q.OpenRecordset().RecordCount(), 1) << "the rows are kept";
}

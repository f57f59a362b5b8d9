// Table cursors: walking order, Seek, live walks, writing, field values and errors.
#include "DbTestHilfe.h"

#include <algorithm>
#include <numeric>

using db::Value;
using testdb::TestDb;

namespace {

// The literals hold UTF-8 bytes, so fromUtf8 is needed here: read as Latin-1, the Ö of "Özkan"
// would arrive as two characters and no longer match.
QString T(const char* s) { return QString::fromUtf8(s); }

// Six berths added in an order that differs from every index order; one without name.
void fuenfPlaetzeUndEiner(TestDb& t) {
  // On a fresh database these calls give the IDs 1 to 6 in this order, so berth 3 has ID 1, berth
  // 1 has ID 2 and berth 0 has ID 6. RNummer is 100000 plus PlatzNr, which lets the tests name
  // every expected row by its PlatzNr alone. Changing the order or the area in the last argument
  // changes the expected lists in several tests.
  t.platz(100003, T("3"), T("Meier"), 2);
  t.platz(100001, T("1"), T("zimmermann"), 1);
  t.platz(100005, T("5"), Value(), 1);
  t.platz(100002, T("2"), T("Abt"), 2);
  t.platz(100004, T("4"), T("meier"), 1);
  t.platz(100000, T("0"), T("Özkan"), 1);
}

}  // namespace

TEST(Tabelle, ReihenfolgeOhneUndMitIndex) {
  TestDb t;
  fuenfPlaetzeUndEiner(t);
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  EXPECT_EQ(rs.Index(), QString());
  // werte() gets a handle to this same cursor and leaves it at the end. The next call works only
  // because werte() begins with MoveFirst.
  EXPECT_EQ(testdb::werte(rs, 2), QStringList({T("3"), T("1"), T("5"), T("2"), T("4"), T("0")})) << "stored order";

  rs.setIndex(T("RNummer"));
  EXPECT_EQ(testdb::werte(rs, 2), QStringList({T("0"), T("1"), T("2"), T("3"), T("4"), T("5")}));

  // Text index: Null first, then without regard to case; equal names in stored order.
  rs.setIndex(T("name"));
  // "Meier" (berth 3, ID 1) and "meier" (berth 4, ID 5) count as equal, so the stored order puts 3
  // before 4. "Özkan" comes after "zimmermann": the Ö sorts behind z, not beside O.
  EXPECT_EQ(testdb::werte(rs, 2), QStringList({T("5"), T("2"), T("3"), T("4"), T("1"), T("0")}));

  // Two columns: BereichID, then Name.
  rs.setIndex(T("BereichName"));
  // Area 1 gives 5 (Null), 4, 1, 0 and area 2 gives 2, 3. The Null name leads only inside its own
  // area.
  EXPECT_EQ(testdb::werte(rs, 2), QStringList({T("5"), T("4"), T("1"), T("0"), T("2"), T("3")}));

  // Backwards walks are the mirror image, also across the Null key.
  rs.setIndex(T("Name"));
  // The order among equal names is reversed too: 4 now comes before 3. A walk that reversed the
  // name alone and kept ascending IDs would fail here.
  QStringList rueckwaerts;
  for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious()) rueckwaerts << rs(2).toString();
  EXPECT_EQ(rueckwaerts, QStringList({T("0"), T("1"), T("4"), T("3"), T("2"), T("5")}));

  // Clearing the index brings back the stored order 3, 1, 5, 2, 4, 0. Move(3) from the first row
  // reaches berth 2, Move(-2) goes back to berth 1, and a step beyond the last row ends at Eof
  // instead of throwing.
  rs.setIndex(QString());
  rs.MoveFirst();
  rs.Move(3);
  EXPECT_EQ(rs(2).toString(), T("2"));
  rs.Move(-2);
  EXPECT_EQ(rs(2).toString(), T("1"));
  rs.Move(10);
  EXPECT_TRUE(rs.Eof());
}

// After Update the row stays current with its stored values: at its place in the order when
// the change left the order's columns alone, at its new place when it changed one of them.
TEST(Tabelle, NachUpdateGespeicherteWerteUndPlatzInDerReihenfolge) {
  TestDb t;
  fuenfPlaetzeUndEiner(t);
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  rs.setIndex(T("Name"));  // 5 (no name), 2 Abt, 3 Meier, 4 meier, 1 zimmermann, 0 Özkan
  rs.MoveFirst();
  rs.Move(2);
  ASSERT_EQ(rs(2).toString(), T("3"));
  rs.Edit();
  // Neither Bemerkung nor PlatzNr belongs to the index Name, so the row keeps its place between
  // berths 2 and 4.
  rs.setValue(9, T("Bemerkung neu"));
  rs.setValue(2, T("3a"));
  rs.Update();
  EXPECT_EQ(rs(9).toString(), T("Bemerkung neu"));
  EXPECT_EQ(rs(2).toString(), T("3a"));
  rs.MoveNext();
  EXPECT_EQ(rs(2).toString(), T("4"));
  rs.MovePrevious();
  EXPECT_EQ(rs(2).toString(), T("3a"));

  // moved by its new name to the front, read at once: the walk goes on from there
  rs.Edit();
  // "Aaa" sorts behind the Null name of berth 5 and before "Abt", so the order becomes 5, 3a, 2,
  // 4, 1, 0. MoveNext must go by the new key: from the old place it would reach berth 4 instead of
  // 2.
  rs.setValue(3, T("Aaa"));
  rs.Update();
  rs.MoveNext();
  EXPECT_EQ(rs(2).toString(), T("2"));
  rs.MovePrevious();
  EXPECT_EQ(rs(3).toString(), T("Aaa"));
  rs.MovePrevious();
  EXPECT_EQ(rs(2).toString(), T("5"));

  // written and moved on without reading the row in between
  rs.MoveLast();
  rs.Edit();
  rs.setValue(9, T("zuletzt"));
  rs.Update();
  rs.MovePrevious();
  EXPECT_EQ(rs(2).toString(), T("1"));
  rs.MoveNext();
  EXPECT_EQ(rs(9).toString(), T("zuletzt"));
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
}

TEST(Tabelle, NeuerCursorStehtAufDerErstenZeileLeererAufEofUndBof) {
  TestDb t;
  db::Recordset leer = t.db.OpenRecordset(T("Platz"));
  EXPECT_TRUE(leer.Eof());
  EXPECT_TRUE(leer.Bof());
  EXPECT_EQ(leer.RecordCount(), 0);
  EXPECT_THROW(leer(0), db::Fehler);
  leer.MoveNext();  // at the end nothing happens
  EXPECT_TRUE(leer.Eof());

  t.platz(100001, T("1"), T("A"));
  // A cursor opened on a filled table can be read at once, without MoveFirst.
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  EXPECT_FALSE(rs.Eof());
  EXPECT_FALSE(rs.Bof());
  EXPECT_EQ(rs(1).toDouble(), 100001.0);
}

TEST(Tabelle, SeekMitAllenVergleichen) {
  TestDb t;
  fuenfPlaetzeUndEiner(t);
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  rs.setIndex(T("RNummer"));
  // The keys come as decimal number, whole number and text, and all have to match the same Double
  // field. 100002.5 lies between two rows: ">=" goes up to berth 3, "<=" down to berth 2. "<"
  // takes the nearest smaller row, not the first of the table, so 100003 leads to berth 2.
  struct Fall {
    const char* op;
    Value key;
    const char* platz;  // nullptr: no match
  } faelle[] = {
      {"=", 100003.0, "3"},           {"=", qint64(100003), "3"}, {"=", T("100003"), "3"}, {"=", 99.0, nullptr},
      {">=", 100002.5, "3"},          {">", 100003.0, "4"},       {">", 100005.0, nullptr}, {"<", 100003.0, "2"},
      {"<=", 100003.0, "3"},          {"<", 100000.0, nullptr},   {"<=", 100002.5, "2"},
      {"=", T("kein Wert"), nullptr},  // not a number: no match, no error
      {"=", T(""), nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.op) + " " + f.key.debugText().toStdString());
    rs.Seek(QString::fromLatin1(f.op), {f.key});
    EXPECT_EQ(rs.NoMatch(), f.platz == nullptr);
    if (f.platz) {
      EXPECT_EQ(rs(2).toString(), QString::fromLatin1(f.platz));
    } else {
      EXPECT_THROW(rs(2), db::Fehler) << "no current row after a miss";
    }
  }
  // A walk continues from the row found.
  rs.Seek(T("="), {100003.0});
  rs.MoveNext();
  EXPECT_EQ(rs(2).toString(), T("4"));

  // Text keys are found without regard to case; on two columns with a prefix.
  rs.setIndex(T("Name"));
  rs.Seek(T("="), {T("MEIER")});
  EXPECT_EQ(rs(2).toString(), T("3"));
  rs.setIndex(T("BereichName"));
  // With only the first column given, the first row of area 2 in index order is found, which is
  // "Abt". With area 1 and "meier" the result is berth 4, because the equal name of berth 3 lies
  // in area 2.
  rs.Seek(T("="), {qint64(2)});
  EXPECT_EQ(rs(2).toString(), T("2"));
  rs.Seek(T("="), {qint64(1), T("meier")});
  EXPECT_EQ(rs(2).toString(), T("4"));
  rs.Seek(T("<"), {qint64(2)});
  EXPECT_EQ(rs(2).toString(), T("0")) << "last row of plan 1";

  rs.setIndex(T("PrimaryKey"));
  // ID 2 belongs to the row added second, which is berth 1.
  rs.Seek(T("="), {T("2")});
  EXPECT_EQ(rs(2).toString(), T("1")) << "the key as a text, as the berth list passes it";

  EXPECT_THROW(rs.Seek(T("~"), {1}), db::Fehler);
  EXPECT_THROW(rs.setIndex(T("GibtEsNicht")), db::Fehler);
  db::Recordset ohne = t.db.OpenRecordset(T("Platz"));
  EXPECT_THROW(ohne.Seek(T("="), {1}), db::Fehler) << "Seek needs an index";
}

TEST(Tabelle, WalkBleibtLebendig) {
  TestDb t;
  // The numbers run 100000, 100010 up to 100390, so there is a gap of ten between neighbours for a
  // row added later.
  for (int i = 0; i < 40; ++i) t.platz(100000 + i * 10, QString::number(i), T("N"));
  db::Recordset walk = t.db.OpenRecordset(T("Platz"));
  walk.setIndex(T("RNummer"));
  db::Recordset anderer = t.db.OpenRecordset(T("Platz"));
  anderer.setIndex(T("RNummer"));
  walk.MoveFirst();
  QStringList gesehen;
  int schritt = 0;
  while (!walk.Eof()) {
    gesehen << walk(2).toString();
    // At step 2 the walk stands on 100020. The new 100055 falls between berths 5 and 6, and 100100
    // is berth 10, so both changes lie ahead. The walk has to show them even if it has already
    // fetched rows beyond its current one.
    if (schritt == 2) {
      // Another cursor adds a row ahead of the walk and deletes one further ahead.
      anderer.AddNew();
      anderer.setValue(1, 100055.0);
      anderer.setValue(2, T("neu"));
      anderer.Update();
      anderer.Seek(T("="), {100100.0});
      anderer.Delete();
    }
    // The text was noted above, before the delete, because a deleted row can't be read any more.
    // MoveNext must still find the following row from the place of the deleted one.
    if (walk(2).toString() == T("20")) walk.Delete();  // deleting the current row while walking
    ++schritt;
    walk.MoveNext();
  }
  EXPECT_TRUE(gesehen.contains(T("neu")));
  EXPECT_FALSE(gesehen.contains(T("10")));
  EXPECT_EQ(gesehen.size(), 40);  // 40 - 1 deleted + 1 added
  // 40 rows plus one added, less berths 10 and 20. Berth 20 still counts among the rows seen,
  // hence 40 there and 39 here.
  EXPECT_EQ(walk.RecordCount(), 39);
}

// A long walk fetches ever larger blocks of rows; each block starts at the key of the last
// row of the one before, also inside a long run of equal keys and backwards.
TEST(Tabelle, LangerWalkSiehtJedeZeileEinmalInDerReihenfolge) {
  TestDb t;
  constexpr int kZeilen = 3000;
  {
    db::Transaktion tr(t.db);
    for (int i = 0; i < kZeilen; ++i) {
      // 7919 and 3000 have no common factor, so nr takes each value from 0 to 2999 exactly once:
      // 0, 1919, 838 and so on. That keeps the unique index on RNummer satisfied and lets the
      // expected list be a plain count. Another kZeilen must keep this property.
      const int nr = (i * 7919) % kZeilen;  // stored order differs from RNummer order
      t.db.Execute(T("INSERT INTO Platz (RNummer, PlatzNr, Name) VALUES (?1, ?2, ?3)"),
                   {100000 + nr, QString::number(nr), QStringLiteral("N%1").arg(nr % 3)});
    }
    tr.commit();
  }
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  rs.setIndex(T("RNummer"));
  std::vector<int> vor, zurueck;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) vor.push_back(rs(2).toString().toInt());
  for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious()) zurueck.push_back(rs(2).toString().toInt());
  std::vector<int> erwartet(kZeilen);
  std::iota(erwartet.begin(), erwartet.end(), 0);
  EXPECT_EQ(vor, erwartet);
  std::reverse(erwartet.begin(), erwartet.end());
  EXPECT_EQ(zurueck, erwartet);

  // three names of a thousand rows each: equal names in stored order
  rs.setIndex(T("Name"));
  // The pairs of name and ID check two things together. Sorted pairs prove the stored order inside
  // equal names, and no equal neighbours in a sorted list means no row came twice. With the size
  // of 3000 no row is missing either. A block that resumed by the name alone would skip or repeat
  // rows within a run of a thousand.
  std::vector<std::pair<QString, qint64>> namen;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) namen.emplace_back(rs(3).toString(), rs(0).toLongLong());
  ASSERT_EQ(namen.size(), size_t{kZeilen});
  EXPECT_TRUE(std::is_sorted(namen.begin(), namen.end()));
  EXPECT_EQ(std::adjacent_find(namen.begin(), namen.end()), namen.end());
}

TEST(Tabelle, WalkMitAenderungUndLoeschenInJedemSchritt) {
  TestDb t;
  db::Transaktion tr(t.db);  // one action, one transaction (and no disk sync per row)
  for (int i = 0; i < 300; ++i) t.platz(100000 + i, QString::number(i), T("N"));
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  int n = 0;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    ++n;
    // Rows 3, 6, 9 up to 300 are deleted, 100 in all, which leaves 200. No index is set, so the
    // changed name doesn't move a row within the walk.
    if (n % 3 == 0) {
      rs.Delete();
    } else {
      rs.Edit();
      rs.setValue(3, QStringLiteral("geändert %1").arg(n));
      rs.Update();
    }
  }
  tr.commit();
  EXPECT_EQ(n, 300);
  EXPECT_EQ(rs.RecordCount(), 200);
  db::Recordset pruef = t.db.OpenRecordset(T("Platz"));
  EXPECT_EQ(pruef(3).toString(), T("geändert 1"));
}

TEST(Tabelle, NeueZeileBekommtEinenSchluesselDerNieWiederkommt) {
  TestDb t;
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  const qint64 a = t.platz(1, T("a"), T("A"));
  const qint64 b = t.platz(2, T("b"), T("B"));
  EXPECT_EQ(b, a + 1);
  // The cursor was opened while the table was empty, so it needs MoveFirst to reach the rows added
  // since through other cursors.
  rs.MoveFirst();
  rs.AddNew();
  EXPECT_EQ(rs.EditMode(), db::Recordset::EditModus::Neu);
  // Field names are found without regard to case. The value goes into the edit buffer only, and a
  // field not set there reads as Null.
  rs.setValue(T("rnummer"), 3.0);
  EXPECT_EQ(rs(1).toDouble(), 3.0) << "the edit buffer reads back";
  EXPECT_TRUE(rs(2).isNull());
  rs.Update();
  const qint64 c = rs.LastModifiedId();
  EXPECT_EQ(c, b + 1);
  EXPECT_EQ(rs(2).toString(), T("a")) << "the row that was current stays current";
  rs.MoveLast();
  EXPECT_EQ(rs(0).toLongLong(), c);
  rs.setBookmark(rs.LastModified());
  EXPECT_EQ(rs(0).toLongLong(), c);
  rs.Delete();
  EXPECT_THROW(rs(0), db::Fehler) << "the deleted row cannot be read";
  // The deleted row had the highest ID. A counter that took the highest remaining ID plus one
  // would hand out c again.
  EXPECT_EQ(t.platz(4, T("d"), T("D")), c + 1) << "a counter is never given twice";
  EXPECT_EQ(rs.RecordCount(), 3);
  rs.setIndex(T("RNummer"));  // the deleted row has no place in the new order
  EXPECT_TRUE(rs.Eof());
  rs.MoveFirst();
  EXPECT_EQ(rs(2).toString(), T("a"));
}

TEST(Tabelle, TexteNullJaNeinUndZahlen) {
  TestDb t;
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  struct Fall {
    int spalte;
    Value geschrieben;
    Value gelesen;
  } faelle[] = {
      {2, T("1,50"), T("1,50")},
      {2, T("X"), T("X")},
      {2, T("01.03.2015"), T("01.03.2015")},
      {2, T("00123"), T("00123")},
      {2, T(""), T("")},
      {2, Value(), Value()},
      {8, T("-1"), T("-1")},
      {8, true, T("-1")},  // a flag written as yes/no keeps the flag form
      {8, 1.5, T("1,5")},
      {4, T("-1"), true},
      {4, T("1"), true},
      {4, true, true},
      {4, T("Wahr"), true},
      {4, T("0"), false},
      {4, false, false},
      {4, Value(), Value()},
      {1, T("1,5"), 1.5},
      {1, T("100001"), 100001.0},
      {1, T(""), Value()},
      {7, 2.5, qint64(2)},
      {7, T("12"), qint64(12)},
      {7, qint64(1) << 40, qint64(1) << 40},  // keys are 64-bit
      {5, T("1.3.2015"), QDate(2015, 3, 1)},
      {5, QDateTime(QDate(2015, 3, 1), QTime(9, 30)), QDate(2015, 3, 1)},
      {6, T("01.03.2015 14:05"), QDateTime(QDate(2015, 3, 1), QTime(14, 5))},
      {6, QDate(2015, 3, 1), QDateTime(QDate(2015, 3, 1), QTime(0, 0))},
  };
  // Each case adds a row of its own, and in nearly all of them RNummer stays Null. The unique
  // index on RNummer must therefore accept several Nulls.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.spalte) + " " + f.geschrieben.debugText().toStdString());
    rs.AddNew();
    rs.setValue(f.spalte, f.geschrieben);
    rs.Update();
    rs.setBookmark(rs.LastModified());
    const Value v = rs(f.spalte);
    EXPECT_EQ(v, f.gelesen);
    // The kind is checked besides the value: "1,5" written to RNummer has to come back as a
    // number, not as text. 2.5 becomes 2 in BereichID, a result that fits cutting off as well as
    // rounding to even, so this case doesn't settle which one applies.
    EXPECT_EQ(v.art(), f.gelesen.art());
  }
  rs.AddNew();
  rs.setValue(4, true);
  rs.Update();
  rs.setBookmark(rs.LastModified());
  EXPECT_EQ(rs(4).toLongLong(), -1) << "true reads back as -1";
}

TEST(Tabelle, WertDerNichtPasstWirdAbgewiesen) {
  TestDb t;
  t.platz(1, T("a"), T("A"));
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  struct Fall {
    int spalte;
    Value wert;
  } faelle[] = {{1, T("abc")}, {4, T("vielleicht")}, {5, T("32.13.2015")}, {7, T("x1")}, {10, qint64(40000)}};
  // The value is refused by setValue itself, before any Update, and the message must name table
  // and field, such as "Platz.RNummer". ADD_FAILURE lets the remaining cases run.
  for (const Fall& f : faelle) {
    rs.Edit();
    try {
      rs.setValue(f.spalte, f.wert);
      ADD_FAILURE() << "accepted " << f.wert.debugText().toStdString();
    } catch (const db::Fehler& e) {
      EXPECT_TRUE(e.meldung().contains(T("Platz.") + rs.Fields(f.spalte).Name())) << e.meldung().toStdString();
    }
    // Leaves edit mode, so that the next Edit starts anew and the check after the loop really runs
    // outside Edit and AddNew.
    rs.CancelUpdate();
  }
  EXPECT_THROW(rs.setValue(0, 5), db::Fehler) << "no field can be set outside Edit/AddNew";
  rs.AddNew();
  EXPECT_THROW(rs.setValue(0, 5), db::Fehler) << "the counter is the database's";
  rs.CancelUpdate();
  EXPECT_EQ(rs(2).toString(), T("a"));
  EXPECT_EQ(rs.RecordCount(), 1);
}

TEST(Tabelle, DatumWirdSortierbarGespeichert) {
  TestDb t;
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  const QList<QDateTime> termine = {QDateTime(QDate(2015, 3, 1), QTime(14, 5)), QDateTime(QDate(2014, 12, 31), QTime(23, 0)),
                                    QDateTime(QDate(2015, 3, 1), QTime(9, 0))};
  for (const QDateTime& d : termine) {
    rs.AddNew();
    rs.setValue(6, d);
    rs.Update();
  }
  // Joining an empty text makes the column a plain text expression, so the stored characters come
  // back instead of a date. With year first and fixed widths, sorting the text sorts by time.
  db::Recordset roh = t.db.OpenRecordset(T("SELECT Termin || '' AS roh FROM Platz ORDER BY Termin"));
  EXPECT_EQ(testdb::werte(roh, 0),
            QStringList({T("2014-12-31 23:00:00"), T("2015-03-01 09:00:00"), T("2015-03-01 14:05:00")}));
  // The parameter must be bound in the stored form, with a blank between day and time. With a "T"
  // there, 14:05 of the same day would also compare as smaller, since the blank sorts before "T",
  // and the count would be 3 instead of 2.
  db::Recordset vor = t.db.OpenRecordset(T("SELECT count(*) FROM Platz WHERE Termin < ?1"),
                                         {QDateTime(QDate(2015, 3, 1), QTime(10, 0))});
  EXPECT_EQ(vor(0).toLongLong(), 2);
}

TEST(Tabelle, NamenMitUmlautenUndBindestrichen) {
  TestDb t;
  db::Recordset wl = t.db.OpenRecordset(T("wl-auswärtige"));
  EXPECT_EQ(wl.Name(), T("WL-Auswärtige"));
  wl.AddNew();
  wl.setValue(T("NAME"), T("Müller"));
  wl.setValue(T("Achtung"), false);
  wl.Update();
  wl.MoveFirst();
  EXPECT_EQ(wl.Fields(1).Name(), T("Name"));
  EXPECT_EQ(wl.Fields(T("name")).Value().toString(), T("Müller"));
  EXPECT_EQ(wl(T("Achtung")), Value(false));
  EXPECT_THROW(wl.Fields(T("Gibtsnicht")), db::Fehler);

  db::Recordset sz = t.db.OpenRecordset(T("SchlüsselZylinder"));
  sz.AddNew();
  // Ordinals follow the order of declaration: ID_Gruppe is 0, ID_Zylinder is 1 and the counter
  // comes last as 2.
  sz.setValue(0, 7);
  sz.setValue(1, 9);
  sz.Update();
  EXPECT_EQ(t.db.OpenRecordset(T("SchlüsselZylinder"))(1).toLongLong(), 9);
  EXPECT_EQ(t.db.Tabellennamen(), QStringList({T("Katalog"), T("Platz"), T("SchlüsselZylinder"), T("WL-Auswärtige")}));
}

TEST(Tabelle, TabelleOhneZaehlerUndFeldWerteMitAnfuehrungszeichen) {
  TestDb t;
  db::Recordset k = t.db.OpenRecordset(T("Katalog"));
  // Quotes and SQL words in a value must be stored as plain text. The table has no counter column,
  // so Delete has to find its row by other means and must remove just the second one.
  for (const QString& s : {T("O'Brien"), T("\"; DROP TABLE Platz; --"), T("B")}) {
    k.AddNew();
    k.setValue(0, s);
    k.Update();
  }
  k.MoveFirst();
  k.MoveNext();
  k.Delete();
  EXPECT_EQ(testdb::werte(k, 0), QStringList({T("O'Brien"), T("B")}));
  EXPECT_TRUE(t.db.HatTabelle(T("Platz")));

  // werte() left the cursor at its end, yet FindFirst searches from the first row.
  k.FindFirst(db::Kriterium(T("Bezeichnung"), T("="), T("o'brien")));
  EXPECT_FALSE(k.NoMatch());
  EXPECT_EQ(k(0).toString(), T("O'Brien"));
}

TEST(Tabelle, FindFirstUndFindNext) {
  TestDb t;
  fuenfPlaetzeUndEiner(t);
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  rs.setIndex(T("RNummer"));
  const db::Kriterium meier(T("Name"), T("="), T("MEIER"));
  rs.FindFirst(meier);
  EXPECT_EQ(rs(2).toString(), T("3"));
  rs.FindNext(meier);
  EXPECT_EQ(rs(2).toString(), T("4"));
  // This differs from Seek, where a miss leaves no current row to read.
  rs.FindNext(meier);
  EXPECT_TRUE(rs.NoMatch());
  EXPECT_EQ(rs(2).toString(), T("4")) << "no match keeps the row";
  // Berths 0, 1 and 2 lie below 100003, but berth 2 is in area 2, so the last match is berth 1.
  rs.FindLast(db::Kriterium(T("RNummer"), T("<"), 100003).und(T("BereichID"), T("="), 1));
  EXPECT_EQ(rs(2).toString(), T("1"));
  rs.FindFirst(db::Kriterium(T("Name"), T("Is Null")));
  EXPECT_EQ(rs(2).toString(), T("5"));
  // Berth 1 matches by "zimmermann" and berth 0 by its PlatzNr. The order of RNummer decides, not
  // the order of the conditions, so berth 0 comes first.
  rs.FindFirst(db::Kriterium(T("Name"), T("Like"), T("*mann")).oder(T("PlatzNr"), T("="), T("0")));
  EXPECT_EQ(rs(2).toString(), T("0"));
  // FindNext goes on from the current row even with a criterion other than the one used before.
  rs.FindNext(db::Kriterium(T("Name"), T("Like"), T("z*")));
  EXPECT_EQ(rs(2).toString(), T("1"));
  EXPECT_THROW(rs.FindFirst(db::Kriterium(T("Name"), T("~"), T("x"))), db::Fehler);
  EXPECT_THROW(rs.FindFirst(db::Kriterium(T("GibtEsNicht"), T("="), 1)), db::Fehler);
}

TEST(Tabelle, FehlerNennenTabelleUndFeld) {
  TestDb t;
  t.platz(1, T("a"), T("A"));
  try {
    t.db.OpenRecordset(T("Liegeplatz"));
    FAIL();
  } catch (const db::Fehler& e) {
    EXPECT_TRUE(e.meldung().contains(T("Liegeplatz"))) << e.meldung().toStdString();
    EXPECT_TRUE(e.meldung().contains(T("test.mdb"))) << e.meldung().toStdString();
  }
  // Both cursors stand on the only row, so the delete through b takes away the row that a is
  // editing. After the failed Update the edit is ended with CancelUpdate before the cursor moves
  // on.
  db::Recordset a = t.db.OpenRecordset(T("Platz"));
  db::Recordset b = t.db.OpenRecordset(T("Platz"));
  a.Edit();
  a.setValue(3, T("neu"));
  b.Delete();
  EXPECT_THROW(a.Update(), db::Fehler) << "the row was deleted by another cursor";
  a.CancelUpdate();
  a.MoveNext();
  EXPECT_TRUE(a.Eof());
  EXPECT_THROW(a.Edit(), db::Fehler);
  EXPECT_THROW(a.Update(), db::Fehler) << "Update without Edit";

  db::Recordset zu;
  EXPECT_FALSE(zu.isOpen());
  EXPECT_THROW(zu.MoveFirst(), db::Fehler);
  a.Close();
  EXPECT_FALSE(a.isOpen());
  EXPECT_THROW(a.MoveFirst(), db::Fehler);
}

TEST(Tabelle, EindeutigerIndexVerhindertDoppelteNummer) {
  TestDb t;
  t.platz(100001, T("1"), T("A"));
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  rs.AddNew();
  // Nothing is checked against the index while the field is set; the duplicate shows up at Update.
  // The refused row must leave no trace in the count.
  rs.setValue(1, 100001.0);
  try {
    rs.Update();
    FAIL();
  } catch (const db::Fehler& e) {
    EXPECT_TRUE(e.meldung().contains(T("RNummer"))) << e.meldung().toStdString();
  }
  rs.CancelUpdate();
  EXPECT_EQ(rs.RecordCount(), 1);
}

TEST(Tabelle, BreiteTabelleLiestJedeSpalteInJederReihenfolge) {
  // 40 columns: the cursor learns which ones are read; reading new ones in the middle of a
  // walk, and in another order on every row, must always give the row's own values.
  QTemporaryDir dir;
  QList<db::Spalte> spalten{db::Spalte::Counter(T("ID"))};
  for (int i = 1; i < 40; ++i) spalten << db::Spalte::Text(QStringLiteral("S%1").arg(i));
  db::Schema s(T("breit"), 1);
  s.tabelle(T("Breit"), spalten);
  // Declared after dir, so the database object is destroyed before the temporary directory is
  // removed.
  db::Database d = db::Database::Open(dir.filePath(T("breit.mdb")), s);
  db::Recordset rs = d.OpenRecordset(T("Breit"));
  for (int z = 0; z < 50; ++z) {
    rs.AddNew();
    // Each text holds its row and column, such as "4/17", so a value from a wrong column or from
    // the row before is noticed.
    for (int i = 1; i < 40; ++i) rs.setValue(i, QStringLiteral("%1/%2").arg(z).arg(i));
    rs.Update();
  }
  int z = 0;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++z) {
    for (int k = 0; k < 3; ++k) {
      // Gives ordinals from 1 to 39 and so leaves out the counter at 0. Row 0 reads 1, 14, 27 and
      // row 1 reads 8, 21, 34, while row 3 reads 22, 35, 9, which is not ascending. Columns not
      // read before thus keep turning up in the middle of the walk.
      const int i = 1 + (z * 7 + k * 13) % 39;
      ASSERT_EQ(rs(i).toString(), QStringLiteral("%1/%2").arg(z).arg(i));
    }
  }
  EXPECT_EQ(z, 50);
}

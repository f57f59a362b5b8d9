// Saved queries and SQL text: parameters, names, updatable results tied to the base table,
// snapshots, date parameters.
#include "DbTestHilfe.h"

using db::Value;
using testdb::TestDb;

namespace {
// Runs saved queries and plain SQL against a small test database and checks the rows, the
// write-through to the base table and the errors raised. Each test builds its own TestDb and fills
// it itself, so no state passes from one test to another. The usual path is a QueryDef fetched by
// name, its parameters set by position, then a Recordset opened from it and compared with the
// expected rows. Columns are addressed by their position in the open result, so one field has
// different numbers: Name is 3 in the table Platz but 1 in AbfPlatzNachName. T reads literals as
// UTF-8, which the umlauts in names and SQL depend on.
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TEST(Abfrage, NameOhneRuecksichtAufGrossUndKleinschreibung) {
  TestDb t;
  t.platz(100001, T("1"), T("Meier"));
  t.platz(100002, T("2"), T("Müller"));
  t.platz(100003, T("3"), T("meiser"));
  // The lookup ignores case, but Name() returns the spelling the query was declared with,
  // whichever spelling was asked for.
  for (const char* name : {"AbfPlatzNachName", "abfplatznachname", "ABFPLATZNACHNAME"}) {
    db::QueryDef q = t.db.QueryDefs(QString::fromLatin1(name));
    EXPECT_EQ(q.Name(), T("AbfPlatzNachName"));
    ASSERT_EQ(q.ParameterCount(), 1);
    for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, T("mei"));
    db::Recordset rs = q.OpenRecordset();
    EXPECT_EQ(rs.RecordCount(), 2);
    // "mei" finds "Meier" and "meiser" in either case, while "Müller" differs at its second letter
    // and stays out.
    EXPECT_EQ(testdb::werte(rs, 0), QStringList({T("1"), T("3")}));
  }
  try {
    t.db.QueryDefs(T("AbfGibtEsNicht"));
    FAIL();
  } catch (const db::Fehler& e) {
    EXPECT_TRUE(e.meldung().contains(T("AbfGibtEsNicht"))) << e.meldung().toStdString();
  }
  EXPECT_THROW(t.db.OpenRecordset(T("AbfPlatzNachName")), db::Fehler) << "a query with parameters needs its definition";
  // Parameters count from 0, so index 1 is already past the end of a query with one parameter, and
  // setting it throws.
  EXPECT_THROW(t.db.QueryDefs(T("AbfPlatzNachName")).setParameter(1, 0), db::Fehler);
  EXPECT_TRUE(t.db.HatAbfrage(T("abfnamenzaehlen")));
}

TEST(Abfrage, LeeresErgebnisIstKeinFehler) {
  TestDb t;
  db::Recordset rs = t.db.OpenRecordset(T("AbfNamenZaehlen"));
  EXPECT_TRUE(rs.Eof());
  EXPECT_TRUE(rs.Bof());
  EXPECT_EQ(rs.RecordCount(), 0);
  // Moving in an empty recordset must be harmless: neither call may throw, and the position stays
  // at Eof.
  rs.MoveLast();
  rs.MoveFirst();
  EXPECT_TRUE(rs.Eof());
  db::QueryDef q = t.db.QueryDefs(T("AbfPlatzNachName"));
  EXPECT_TRUE(q.OpenRecordset().Eof()) << "a parameter left unset is Null";
}

TEST(Abfrage, AktualisierbareZeilenSchreibenInDieTabelle) {
  TestDb t;
  const qint64 id1 = t.platz(100001, T("1"), T("Meier"));
  t.platz(100002, T("2"), T("Müller"));
  db::QueryDef q = t.db.QueryDefs(T("AbfPlatzNachName"));
  // An empty text matches every name here, so the query returns both rows and can stand in for the
  // whole table in the steps below.
  q.setParameter(0, T(""));
  db::Recordset rs = q.OpenRecordset();
  ASSERT_TRUE(rs.Updatable());
  rs.Edit();
  rs.setValue(1, T("Maier"));
  rs.Update();
  // The cursor stays on the edited row after Update and shows the stored value without being
  // reopened.
  EXPECT_EQ(rs(1).toString(), T("Maier"));

  db::Recordset tabelle = t.db.OpenRecordset(T("Platz"));
  tabelle.setIndex(T("PrimaryKey"));
  // The key kept from the insert finds the same row through the table, which proves that the query
  // wrote to Platz and not just to its own result.
  tabelle.Seek(T("="), {id1});
  EXPECT_EQ(tabelle(3).toString(), T("Maier"));

  // A change made through the table shows in the query's row when it is read again.
  tabelle.Edit();
  // Column 2 of the table is the field that the query returns as column 0.
  tabelle.setValue(2, T("1a"));
  tabelle.Update();
  // The move makes the recordset fetch the row again; the next check relies on that to see the
  // change made through the other cursor.
  rs.MoveFirst();
  EXPECT_EQ(rs(0).toString(), T("1a"));

  // Rows are added and deleted through the query.
  rs.AddNew();
  rs.setValue(0, T("9"));
  rs.setValue(1, T("Neu"));
  rs.setValue(2, 100009.0);
  rs.Update();
  EXPECT_EQ(rs.RecordCount(), 3);
  rs.MoveLast();
  EXPECT_EQ(rs(1).toString(), T("Neu"));
  // Column 3 of the query is the key, which was not set for the new row: the database assigned it,
  // and LastModifiedId reports the same number.
  EXPECT_EQ(rs(3).toLongLong(), rs.LastModifiedId());
  rs.MoveFirst();
  // This removes "Maier", the row the table cursor still stands on. Of the three rows "Müller" and
  // "Neu" remain, and both recordsets must count two.
  rs.Delete();
  EXPECT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(tabelle.RecordCount(), 2);
  rs.MoveFirst();
  EXPECT_EQ(rs(1).toString(), T("Müller"));
  EXPECT_THROW(rs.setValue(3, 5), db::Fehler) << "not in Edit";
  // With Edit open, the next refusal can only come from the column itself, not from the missing
  // edit mode checked just before.
  rs.Edit();
  EXPECT_THROW(rs.setValue(3, 5), db::Fehler) << "the key is the database's";
}

TEST(Abfrage, NurLesbareAbfrageUndSnapshot) {
  TestDb t;
  t.platz(100001, T("1"), T("Meier"));
  t.platz(100002, T("2"), T("meier"));
  db::Recordset zaehlen = t.db.OpenRecordset(T("abfnamenzaehlen"));
  EXPECT_FALSE(zaehlen.Updatable());
  // "Meier" and "meier" fall into one group, so the first row counts 2. Such a row stands for
  // several table rows, which leaves no single row that Edit could write to.
  EXPECT_EQ(zaehlen(1).toLongLong(), 2) << "texts compare without regard to case";
  EXPECT_THROW(zaehlen.Edit(), db::Fehler);

  db::QueryDef q = t.db.QueryDefs(T("AbfPlatzNachName"));
  q.setParameter(0, T("M"));
  // The same query is updatable when opened without an Art, so it is the Snapshot argument that
  // makes this result read-only.
  db::Recordset snap = q.OpenRecordset(db::Art::Snapshot);
  EXPECT_FALSE(snap.Updatable());
  db::Recordset tabelle = t.db.OpenRecordset(T("Platz"));
  tabelle.Edit();
  tabelle.setValue(3, T("Anders"));
  tabelle.Update();
  EXPECT_EQ(snap(1).toString(), T("Meier")) << "a snapshot is a copy";
  // Requery runs the query again with the parameter it was opened with. The first row is now
  // called "Anders" and no longer matches "M", which leaves one row of two.
  snap.Requery();
  EXPECT_EQ(snap.RecordCount(), 1);

  db::Recordset kopie = t.db.OpenRecordset(T("Platz"), db::Art::Snapshot);
  EXPECT_EQ(kopie.RecordCount(), 2);
  EXPECT_THROW(kopie.AddNew(), db::Fehler);
}

TEST(Abfrage, DatumsparameterAlsDatumOderText) {
  TestDb t;
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  // A fixed moment instead of the clock keeps the rows on their side of the limit: row 1 is due 60
  // seconds before it, row 2 60 seconds after.
  const QDateTime jetzt(QDate(2024, 5, 10), QTime(12, 0));
  const struct {
    double rnummer;
    Value termin;
    QDate einbuch;
  } zeilen[] = {{1, jetzt.addSecs(-60), QDate(1999, 12, 31)},
                {2, jetzt.addSecs(60), QDate(2000, 1, 1)},
                {3, Value(), QDate(2000, 6, 1)},
                {4, QDateTime(QDate(1999, 1, 1), QTime(8, 0)), QDate(2001, 1, 1)}};
  for (const auto& z : zeilen) {
    rs.AddNew();
    rs.setValue(1, z.rnummer);
    rs.setValue(6, z.termin);
    rs.setValue(5, z.einbuch);
    rs.Update();
  }
  db::QueryDef faellig = t.db.QueryDefs(T("AbfFaellig"));
  faellig.setParameter(0, jetzt);
  db::Recordset f = faellig.OpenRecordset();
  EXPECT_EQ(testdb::werte(f, 0), QStringList({T("4"), T("1")})) << "Termin < now; Null is never due";
  // Writing the due time through the query moves it out of the next result.
  f.MoveLast();
  // The cursor is on row 1, the later of the two due rows. Its new time is 15 minutes after the
  // limit, so the reopened query returns just row 4.
  f.Edit();
  f.setValue(2, jetzt.addSecs(15 * 60));
  f.Update();
  EXPECT_EQ(faellig.OpenRecordset().RecordCount(), 1);

  db::QueryDef zwischen = t.db.QueryDefs(T("AbfZwischen"));
  // One limit is typed text, the other a date with a time. Both must be compared as dates, and
  // both ends count: 1 January and 1 June 2000 are found, while 31 December 1999 and 1 January
  // 2001 are not.
  zwischen.setParameter(0, T("1.1.2000"));
  zwischen.setParameter(1, QDateTime(QDate(2000, 6, 1), QTime(18, 0)));
  db::Recordset z = zwischen.OpenRecordset();
  EXPECT_EQ(testdb::werte(z, 1), QStringList({T("01.01.2000"), T("01.06.2000")}));
  // The second parameter keeps its earlier value, so the empty result is due to the unreadable
  // first one alone.
  zwischen.setParameter(0, T("kein Datum"));
  EXPECT_TRUE(zwischen.OpenRecordset().Eof()) << "a text that is no date finds nothing";
}

TEST(Abfrage, SqlMitParameternUndZeileLoeschen) {
  TestDb t;
  db::Recordset sz = t.db.OpenRecordset(T("SchlüsselZylinder"));
  // The pair 2/10 is entered twice on purpose: equal links are allowed, and the delete below has
  // to tell them apart.
  for (auto [g, z] : std::initializer_list<std::pair<int, int>>{{1, 10}, {2, 10}, {1, 11}, {2, 10}}) {
    sz.AddNew();
    sz.setValue(0, g);
    sz.setValue(1, z);
    sz.Update();
  }
  // The statement the key return builds: the link of one person and key, values bound.
  db::Recordset rs = t.db.OpenRecordset(
      T("SELECT ID_Gruppe, ID_Zylinder, ID FROM \"SchlüsselZylinder\" WHERE ID_Gruppe = ?1 AND ID_Zylinder = ?2"), {2, 10});
  ASSERT_EQ(rs.RecordCount(), 2);
  ASSERT_TRUE(rs.Updatable());
  rs.MoveFirst();
  // Both rows found are equal except for ID. Delete must remove the current one alone, leaving
  // three of four rows; a delete by group and cylinder would leave two.
  rs.Delete();
  EXPECT_EQ(sz.RecordCount(), 3);

  // A query whose columns come in another order than the table's adds rows all the same.
  db::QueryDef q = t.db.QueryDefs(T("AbfZylinder"));
  q.setParameter(0, 10);
  db::Recordset m = q.OpenRecordset();
  EXPECT_EQ(m.RecordCount(), 2);
  m.AddNew();
  // Here column 0 is the cylinder and column 1 the group, the reverse of the table. Values stored
  // by position would give group 10 and cylinder 5, and the check below would miss the 5.
  m.setValue(0, 10);
  m.setValue(1, 5);
  m.Update();
  db::Recordset pruef = t.db.OpenRecordset(T("SELECT ID_Gruppe FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = 10 ORDER BY ID"));
  EXPECT_EQ(testdb::werte(pruef, 0), QStringList({T("1"), T("2"), T("5")}));

  // One text may hold one statement. The second must cause an error rather than be run or silently
  // dropped.
  EXPECT_THROW(t.db.OpenRecordset(T("SELECT * FROM Platz; DELETE FROM Platz")), db::Fehler);
}

TEST(Abfrage, BookmarkUndFind) {
  TestDb t;
  for (int i = 0; i < 5; ++i) t.platz(100000 + i, QString::number(i), i % 2 ? T("Ungerade") : T("Gerade"));
  db::QueryDef q = t.db.QueryDefs(T("AbfPlatzNachName"));
  q.setParameter(0, T(""));
  db::Recordset rs = q.OpenRecordset();
  rs.MoveFirst();
  rs.MoveNext();
  const QByteArray b = rs.Bookmark();
  const QString hier = rs(0).toString();
  rs.MoveLast();
  // The bookmark leads back to the row it was taken on, although the cursor has moved to the end
  // since.
  rs.setBookmark(b);
  EXPECT_EQ(rs(0).toString(), hier);
  // Odd numbers carry "Ungerade", so the matches are 1 and 3, and the criterion's "=" ignores
  // case.
  rs.FindFirst(db::Kriterium(T("Name"), T("="), T("ungerade")));
  EXPECT_EQ(rs(0).toString(), T("1"));
  rs.FindNext(db::Kriterium(T("Name"), T("="), T("ungerade")));
  EXPECT_EQ(rs(0).toString(), T("3"));
  // The numbers run from 0 to 4, so nothing matches. A failed search sets NoMatch and leaves the
  // cursor on the row where it stood, here 3.
  rs.FindPrevious(db::Kriterium(T("PlatzNr"), T(">="), 5));
  EXPECT_TRUE(rs.NoMatch());
  EXPECT_EQ(rs(0).toString(), T("3"));
}

TEST(Abfrage, LikeOhneRuecksichtAufGrossUndKleinschreibungAuchBeiUmlauten) {
  TestDb t;
  struct Fall {
    const char* text;    // nullptr: Null
    const char* muster;  // nullptr: Null
    const char* escape;  // nullptr: without ESCAPE
    int erwartet;        // 1, 0, or -1 for Null
  };
  // Folding joins upper and lower case of one letter and nothing more: "ẞ" equals "ß" but not
  // "SS", and "é" is not "e". "_" takes exactly one character, so "ac" fails against "a_c". In
  // "%N_A" the "%" takes the "A" of "Anna" and "_" its second "n". After the escape character, "%"
  // and "_" stand for themselves.
  const Fall faelle[] = {
      {"Müller", "MÜLLER", nullptr, 1},   {"MÜLLER", "müller", nullptr, 1},  {"Brändli", "BRÄ%", nullptr, 1},
      {"brändli", "Brä%", nullptr, 1},    {"Öl", "öL", nullptr, 1},          {"Übung", "üB%", nullptr, 1},
      {"Straße", "STRAẞE", nullptr, 1},   {"Straße", "STRASSE", nullptr, 0}, {"Café", "CAFÉ", nullptr, 1},
      {"Cafe", "CAFÉ", nullptr, 0},       {"Mueller", "Müller", nullptr, 0}, {"abc", "A_C", nullptr, 1},
      {"ac", "a_c", nullptr, 0},          {"Anna", "%N_A", nullptr, 1},      {"", "%", nullptr, 1},
      {"x", "", nullptr, 0},              {"ab%c", "AB!%C", "!", 1},         {"abXc", "ab!%c", "!", 0},
      {"a_b", "a!_b", "!", 1},            {"axb", "a!_b", "!", 0},           {"Zoë", "%Ë", nullptr, 1},
      {nullptr, "%", nullptr, -1},        {"Müller", nullptr, nullptr, -1},
  };
  // A null pointer becomes a Null value and not an empty text, because the two give different
  // results: "" LIKE "%" is 1, Null LIKE "%" is Null.
  auto wert = [](const char* s) { return s ? Value(QString::fromUtf8(s)) : Value(); };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.text ? f.text : "<Null>") + " LIKE " + (f.muster ? f.muster : "<Null>"));
    const QString sql = f.escape ? T("SELECT ?1 LIKE ?2 ESCAPE ?3") : T("SELECT ?1 LIKE ?2");
    QList<Value> parameter{wert(f.text), wert(f.muster)};
    // The third value is bound only when the statement contains ?3, so that values and parameters
    // match in number.
    if (f.escape) parameter << wert(f.escape);
    db::Recordset rs = t.db.OpenRecordset(sql, parameter, db::Art::Snapshot);
    ASSERT_FALSE(rs.Eof());
    if (f.erwartet < 0) EXPECT_TRUE(rs(0).isNull());
    else EXPECT_EQ(rs(0).toLongLong(), f.erwartet);
  }
  // A saved query with LIKE finds the name whatever case the user types.
  t.platz(100001, T("1"), T("Müller"));
  t.platz(100002, T("2"), T("Mühle"));
  t.platz(100003, T("3"), T("Muster"));
  for (const char* eingabe : {"MÜ", "mü", "Mü"}) {
    db::QueryDef q = t.db.QueryDefs(T("AbfPlatzNachName"));
    q.setParameter(0, T(eingabe));
    // "Mühle" precedes "Müller" because "h" sorts before "l", hence 2 before 1. "Muster" stays
    // out, since "u" and "ü" are different letters.
    EXPECT_EQ(testdb::werte(q.OpenRecordset(), 0), QStringList({T("2"), T("1")})) << eingabe;
  }
  // The criteria's "Like" with "*", "?" and "#": the same folding; "%" and "_" are plain there.
  t.platz(100004, T("4"), T("Platz7"));
  t.platz(100005, T("5"), T("PlatzA"));
  t.platz(100006, T("6"), T("100%_"));
  t.platz(100007, T("7"), Value());
  struct Kriteriumfall {
    const char* muster;
    QStringList treffer;  // PlatzNr in stored order
  };
  // "?" takes one character, the "ü" of "Mühle", and "#" one digit, so "Platz7" matches and
  // "PlatzA" does not. Even "*" leaves out row 7, whose name is Null.
  const Kriteriumfall kriterien[] = {
      {"*ÜLL*", {T("1")}},      {"M?HLE", {T("2")}},        {"platz#", {T("4")}},
      {"100%_", {T("6")}},      {"1000*", {}},              {"*", {T("1"), T("2"), T("3"), T("4"), T("5"), T("6")}},
  };
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  for (const Kriteriumfall& k : kriterien) {
    QStringList gefunden;
    const db::Kriterium kr(T("Name"), T("Like"), T(k.muster));
    // FindFirst searches from the start again for each pattern, so one recordset serves all cases
    // wherever the previous search ended.
    for (rs.FindFirst(kr); !rs.NoMatch(); rs.FindNext(kr)) gefunden << rs(2).toString();
    EXPECT_EQ(gefunden, k.treffer) << k.muster;
  }
}

// The text columns' NOCASE folds umlauts as LIKE does: "=", the index's range and Seek, ORDER
// BY, GROUP BY and the criteria's "=" treat "MÜLLER" and "Müller" as one text.
TEST(Abfrage, NocaseFaltetUmlauteWieLike) {
  TestDb t;
  double nummer = 100000;
  for (const char* name : {"Zander", "MÜLLER", "Mühle", "ärgerlich", "Müller", "Ärger", "abc", "ZÜ 1"})
    t.platz(++nummer, T(name), T(name));
  auto namen = [&](const QString& sql, const QList<Value>& parameter = {}) {
    return testdb::werte(t.db.OpenRecordset(sql, parameter, db::Art::Snapshot), 0);
  };
  // The text ends in AND so that each case can append its own condition; a bare "1" appended there
  // means no further restriction.
  const QString nachName = T("SELECT Name FROM Platz WHERE RNummer > 100000 AND ");
  struct Fall {
    const char* bedingung;
    const char* eingabe;
    QStringList treffer;
  };
  // char(1114111) is U+10FFFF, the highest code point, which puts the upper limit behind the texts
  // that continue the input. For "MÜL" the range takes in "MÜLLER" and "Müller", while "Mühle"
  // sorts before it. With "=" the input "ä" finds nothing, because equality does not match
  // beginnings.
  const Fall faelle[] = {
      {"Name = ?1 ORDER BY ID", "müller", {T("MÜLLER"), T("Müller")}},
      {"Name = ?1 ORDER BY ID", "ä", {}},
      {"Name = ?1 COLLATE NOCASE ORDER BY ID", "ärger", {T("Ärger")}},
      {"Name IN (?1) ORDER BY ID", "zü 1", {T("ZÜ 1")}},
      // the guest search's range over the index: what begins with the text
      {"Name >= ?1 AND Name < ?1 || char(1114111) ORDER BY ID", "MÜL", {T("MÜLLER"), T("Müller")}},
      {"Name >= ?1 AND Name < ?1 || char(1114111) ORDER BY ID", "zü", {T("ZÜ 1")}},
      {"Name >= ?1 AND Name < ?1 || char(1114111) ORDER BY ID", "ä", {T("ärgerlich"), T("Ärger")}},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(namen(nachName + T(f.bedingung), {T(f.eingabe)}), f.treffer) << f.bedingung << " / " << f.eingabe;
  // letters in folded order ("ä" after "z", as its code point), equal texts by key
  EXPECT_EQ(namen(nachName + T("1 ORDER BY Name, ID")),
            QStringList({T("abc"), T("Mühle"), T("MÜLLER"), T("Müller"), T("Zander"), T("ZÜ 1"), T("Ärger"),
                         T("ärgerlich")}));
  db::Recordset anzahl = t.db.OpenRecordset(T("SELECT count(*) FROM (SELECT DISTINCT Name FROM Platz WHERE RNummer > 100000)"));
  // Eight names were entered; "MÜLLER" and "Müller" count as one, which gives 7.
  EXPECT_EQ(anzahl(0).toLongLong(), 7);
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  rs.setIndex(T("Name"));
  rs.Seek(T("="), {T("mÜller")});
  ASSERT_FALSE(rs.NoMatch());
  // Two rows equal the key and Seek may stop on either, so the name is compared in folded form.
  EXPECT_EQ(rs(3).toString().toCaseFolded(), T("müller"));
  // No name is just "ä", so ">=" stops at the first one after it: "Ärger", which sorts before
  // "ärgerlich" because it ends where the other goes on.
  rs.Seek(T(">="), {T("ä")});
  ASSERT_FALSE(rs.NoMatch());
  EXPECT_EQ(rs(3).toString(), T("Ärger"));
  rs.setIndex(QString());
  rs.FindFirst(db::Kriterium(T("Name"), T("="), T("zü 1")));
  ASSERT_FALSE(rs.NoMatch());
  EXPECT_EQ(rs(3).toString(), T("ZÜ 1"));
  // SQLite's integrity check also compares the index entries with the column's collation, so "ok"
  // confirms that the index was built in the same order in which it is searched.
  EXPECT_EQ(namen(T("SELECT * FROM pragma_integrity_check")), QStringList{T("ok")});
}

// Texts that share a long beginning compare from the character where they first differ, also
// when that character is an umlaut whose bytes differ only in the second ("ü", "Ü" and "ä"),
// and a text that is the beginning of another comes first.
TEST(Abfrage, NocaseNachLangemGleichemAnfang) {
  TestDb t;
  double nummer = 100000;
  const char* namen[] = {"Hafenverwaltung Müller", "Hafenverwaltung Mü", "Hafenverwaltung MÜLLER",
                         "Hafenverwaltung Mühle",  "Hafenverwaltung",    "Hafenverwaltung Zürich",
                         "Hafenverwaltung MÜ",     "Hafenverwaltung Mä"};
  for (const char* name : namen) t.platz(++nummer, T(name), T(name));
  auto lesen = [&](const QString& sql, const QList<Value>& parameter = {}) {
    return testdb::werte(t.db.OpenRecordset(T("SELECT Name FROM Platz WHERE RNummer > 100000 AND ") + sql, parameter,
                                            db::Art::Snapshot),
                         0);
  };
  // "Hafenverwaltung Mü" is a beginning of the text sought but not equal to it, so it must not
  // appear.
  EXPECT_EQ(lesen(T("Name = ?1 ORDER BY ID"), {T("hafenverwaltung müller")}),
            QStringList({T("Hafenverwaltung Müller"), T("Hafenverwaltung MÜLLER")}));
  EXPECT_EQ(lesen(T("Name = ?1 ORDER BY ID"), {T("Hafenverwaltung mü")}),
            QStringList({T("Hafenverwaltung Mü"), T("Hafenverwaltung MÜ")}));
  // "Mä" has to come before both "Mü" and "MÜ". Unfolded bytes would put "MÜ" first, since the
  // second byte of "Ü" (9C) is lower than that of "ä" (A4). Equal texts follow their ID, hence
  // "Mü" before "MÜ".
  EXPECT_EQ(lesen(T("1 ORDER BY Name, ID")),
            QStringList({T("Hafenverwaltung"), T("Hafenverwaltung Mä"), T("Hafenverwaltung Mü"), T("Hafenverwaltung MÜ"),
                         T("Hafenverwaltung Mühle"), T("Hafenverwaltung Müller"), T("Hafenverwaltung MÜLLER"),
                         T("Hafenverwaltung Zürich")}));
}

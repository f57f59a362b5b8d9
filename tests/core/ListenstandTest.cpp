// The rows a computed list or a question was made from, compared with the rows another
// workstation left: changed values (as the columns store them), rows gone, rows added.
#include "core/model/Listenstand.h"
#include "support/Arbeitsplatz.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using core::Listenabweichung;
using core::Listenstand;
using db::Spalte;
using testing_support::AndererArbeitsplatz;
using Umfang = core::Listenstand::Umfang;

// Breite is a text column and Betrag a number column, so the cases can write one number in two
// ways and expect opposite answers. Offen takes part only in the query's filter and is not among
// the compared columns.
db::Schema KleinesSchema() {
  db::Schema s(QStringLiteral("listenstandtest"), 1);
  s.tabelle(QStringLiteral("Platz"), {Spalte::Counter(QStringLiteral("ID")), Spalte::Text(QStringLiteral("Status")),
                                      Spalte::Text(QStringLiteral("Breite")), Spalte::Double(QStringLiteral("Betrag")),
                                      Spalte::Date(QStringLiteral("Seit")), Spalte::Text(QStringLiteral("Offen"))});
  return s;
}

// These names stand in the order of the query's fields after ID, because a row is handed over as
// the key followed by its values.
const QStringList kSpalten = {QStringLiteral("Status"), QStringLiteral("Breite"), QStringLiteral("Betrag"),
                              QStringLiteral("Seit")};
// The key comes first. The filter on Offen lets a row leave the result without being deleted from
// the table.
const QString kAbfrage =
    QStringLiteral("SELECT ID, Status, Breite, Betrag, Seit FROM Platz WHERE Offen IS NULL ORDER BY ID");

// The order of the members matters: pfad is built from dir, and d is opened on pfad. The
// destructor's body runs before the members are destroyed, so the database is closed before the
// temporary directory goes.
class ListenstandTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString pfad = dir.filePath(QStringLiteral("plaetze.mdb"));
  db::Database d = db::Database::Open(pfad, KleinesSchema());

  ListenstandTest() { Anlegen(); }
  // the three rows of every case
  void Anlegen() {
    // Anlegen runs again for each case and inserts fixed IDs, so it first clears the table,
    // including a row 9 that an earlier case may have added.
    d.Execute(QStringLiteral("DELETE FROM Platz"));
    d.Execute(QStringLiteral("INSERT INTO Platz (ID, Status, Breite, Betrag, Seit) VALUES "
                             "(1, 'Einheimische', '5', 100.0, '2020-03-01'), (2, 'Einheimische', '3,5', 20, NULL), "
                             "(3, NULL, '4', 10.5, '2021-01-01')"));
  }
  ~ListenstandTest() override { d.Close(); }
};

// Each pass records the rows, lets the other workstation write, and then checks the record against
// the database. The two values of Umfang differ on added rows: the same INSERT of row 9 is
// reported with Genau and left out with Gelesene.
TEST_F(ListenstandTest, WasEinAndererArbeitsplatzAnDenZeilenAendert) {
  const struct {
    const char* fall;
    const char* sql;  // what the other workstation does ("" nothing)
    Umfang umfang;
    QList<qint64> geaendert;
    QStringList spalten;  // of the first changed row
    QList<qint64> weg, neu;
  } faelle[] = {
      {"nichts", "", Umfang::Genau, {}, {}, {}, {}},
      {"derselbe Wert noch einmal", "UPDATE Platz SET Status = 'Einheimische', Betrag = 100 WHERE ID = 1",
       Umfang::Genau, {}, {}, {}, {}},
      // a number column keeps a number whichever way it is written
      {"Zahl als Text in einer Zahlenspalte", "UPDATE Platz SET Betrag = '20.0' WHERE ID = 2", Umfang::Genau, {}, {},
       {}, {}},
      {"nur die Gross- und Kleinschreibung", "UPDATE Platz SET Status = 'einheimische' WHERE ID = 1", Umfang::Genau,
       {1}, {QStringLiteral("Status")}, {}, {}},
      // a text column holds what was written: "5,0" is not "5"
      {"Zahl anders geschrieben in einer Textspalte", "UPDATE Platz SET Breite = '5,0' WHERE ID = 1", Umfang::Genau,
       {1}, {QStringLiteral("Breite")}, {}, {}},
      {"zwei Spalten", "UPDATE Platz SET Status = 'Auswärtige', Seit = '2026-01-01' WHERE ID = 3", Umfang::Gelesene,
       {3}, {QStringLiteral("Status"), QStringLiteral("Seit")}, {}, {}},
      {"Null statt eines Wertes", "UPDATE Platz SET Seit = NULL WHERE ID = 1", Umfang::Genau, {1},
       {QStringLiteral("Seit")}, {}, {}},
      {"gelöscht", "DELETE FROM Platz WHERE ID = 2", Umfang::Gelesene, {}, {}, {2}, {}},
      // a row leaving the query's rows is gone from them
      {"nicht mehr offen", "UPDATE Platz SET Offen = 'JA' WHERE ID = 3", Umfang::Genau, {}, {}, {3}, {}},
      {"hinzugekommen, Liste", "INSERT INTO Platz (ID, Status) VALUES (9, 'Gast')", Umfang::Gelesene, {}, {}, {}, {}},
      {"hinzugekommen, Übertragung", "INSERT INTO Platz (ID, Status) VALUES (9, 'Gast')", Umfang::Genau, {}, {}, {},
       {9}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Anlegen();
    // The record has to be taken before the other workstation writes, otherwise it would already
    // hold the new values and show no difference.
    const Listenstand stand = Listenstand::Lesen(d, kSpalten, kAbfrage);
    ASSERT_EQ(stand.Anzahl(), 3);
    // An empty statement is skipped. The temporary object is gone at the end of this line, before
    // the transaction below begins.
    if (*f.sql) AndererArbeitsplatz(pfad).Ausfuehren(QString::fromUtf8(f.sql));
    Listenstand jetzt;
    // The check runs inside a transaction that lasts until the end of this pass, so it is over
    // before Anlegen writes for the next case.
    db::Transaktion t(d);
    const Listenabweichung a = stand.Pruefen(d, f.umfang, &jetzt);
    QList<qint64> geaendert, weg, neu;
    for (const auto& g : a.geaendert) geaendert << g.schluessel.toLongLong();
    for (const db::Value& s : a.weg) weg << s.toLongLong();
    for (const db::Value& s : a.neu) neu << s.toLongLong();
    EXPECT_EQ(geaendert, f.geaendert);
    // Cases without a changed row have no element 0 to look at. No case changes more than one row,
    // so the first one is enough.
    if (!a.geaendert.isEmpty()) {
      EXPECT_EQ(a.geaendert[0].spalten, f.spalten);
    }
    EXPECT_EQ(weg, f.weg);
    EXPECT_EQ(neu, f.neu);
    EXPECT_EQ(a.Leer(), f.geaendert.isEmpty() && f.weg.isEmpty() && f.neu.isEmpty());
    // The new record counts what the query returns now, not what was reported: after the INSERT
    // with Gelesene it holds 3 - 0 + 1 = 4 rows although a.neu is empty. When row 3 is no longer
    // open it holds 3 - 1 = 2.
    EXPECT_EQ(jetzt.Anzahl(), 3 - f.weg.size() + (QByteArray(f.sql).startsWith("INSERT") ? 1 : 0));
  }
}

// The record of the computation's own read; a write that takes some rows checks those alone.
TEST_F(ListenstandTest, ZeilenDerBerechnungUndEinTeil) {
  // The record knows the query for later checks, but its rows come from a read the caller makes
  // itself and passes on row by row.
  Listenstand stand(kSpalten, kAbfrage);
  d.Lesen(kAbfrage, {}, [&stand](const std::vector<db::Value>& z) { stand.Zeile(z); });
  stand.Zeile({db::Value(qint64(1)), db::Value(QStringLiteral("doppelt"))});  // a key twice: the first row stays
  EXPECT_EQ(stand.Anzahl(), 3);
  EXPECT_EQ(stand.Wert(db::Value(qint64(1)), QStringLiteral("Status")), db::Value(QStringLiteral("Einheimische")));
  EXPECT_EQ(stand.Wert(db::Value(qint64(2)), QStringLiteral("Betrag")), db::Value(20.0));
  // A key that was never recorded gives null instead of an error.
  EXPECT_TRUE(stand.Wert(db::Value(qint64(7)), QStringLiteral("Status")).isNull());

  AndererArbeitsplatz anderer(pfad);
  anderer.Ausfuehren(QStringLiteral("UPDATE Platz SET Status = 'Auswärtige' WHERE ID = 1"));
  anderer.Ausfuehren(QStringLiteral("DELETE FROM Platz WHERE ID = 3"));
  // Key 8 is not in the record and is dropped, so one row remains. Row 2 was not touched, and the
  // part therefore shows no deviation although rows 1 and 3 have changed in the database.
  const Listenstand teil = stand.Teil({db::Value(qint64(2)), db::Value(qint64(8))});
  EXPECT_EQ(teil.Anzahl(), 1);
  EXPECT_TRUE(teil.Pruefen(d, Umfang::Gelesene).Leer());
  const Listenabweichung a = stand.Pruefen(d, Umfang::Gelesene);
  ASSERT_EQ(a.geaendert.size(), 1);
  EXPECT_EQ(a.weg, QList<db::Value>{db::Value(qint64(3))});

  // a record without a query compares only with rows the caller read
  EXPECT_THROW(Listenstand(kSpalten).Pruefen(d, Umfang::Genau), db::Fehler);
  Listenstand ohne(kSpalten);
  // This form takes the key apart from the values. The key may be text, and one value for four
  // columns is accepted as long as both records are filled alike.
  ohne.Zeile(db::Value(QStringLiteral("A-1")), {db::Value(QStringLiteral("x"))});
  Listenstand ohneJetzt(kSpalten);
  ohneJetzt.Zeile(db::Value(QStringLiteral("A-1")), {db::Value(QStringLiteral("x"))});
  EXPECT_TRUE(ohne.Vergleichen(ohneJetzt, Umfang::Genau).Leer());
}

// With a limit of 2, the twelve changed rows give two names and "10 weitere", which is 12 - 2. Row
// 2 has a second column, so the list inside the brackets is covered as well.
TEST(Listenabweichung, TextNenntDieZeilen) {
  Listenabweichung a;
  for (int i = 1; i <= 12; ++i) a.geaendert << Listenabweichung::Aenderung{db::Value(qint64(i)), {QStringLiteral("Status")}};
  a.geaendert[1].spalten << QStringLiteral("Ad1Name");
  a.weg << db::Value(qint64(20));
  const auto name = [](const db::Value& s) { return QStringLiteral("Liegeplatz %1").arg(s.toString()); };
  EXPECT_EQ(a.Text(name, true, {}, 2),
            QStringLiteral("Geändert: Liegeplatz 1 (Status), Liegeplatz 2 (Status, Ad1Name) und 10 weitere.\n"
                           "Nicht mehr vorhanden: Liegeplatz 20."));
  // One changed row is left, and the row gone from the first part stays in place, so the second
  // text has all three sentences.
  a.geaendert.resize(1);
  a.neu << db::Value(qint64(30)) << db::Value(qint64(31));
  core::Abweichungswoerter w;
  w.weg = QStringLiteral("Nicht mehr offen");
  // With false the column names are left out, and only the wording for the rows gone is replaced;
  // the other two sentences keep their default words.
  EXPECT_EQ(a.Text(name, false, w),
            QStringLiteral("Geändert: Liegeplatz 1.\nNicht mehr offen: Liegeplatz 20.\n"
                           "Hinzugekommen: Liegeplatz 30, Liegeplatz 31."));
  EXPECT_TRUE(Listenabweichung().Text(name).isEmpty());
}

}  // namespace

// Database files: creation from a schema, refusing foreign files, upgrades, transactions
// (also over two files), compaction, several processes on one file.
#include "DbTestHilfe.h"
#include "platform/db/Sperrwarten.h"
#include "support/Arbeitsplatz.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <sqlite3.h>

#include <functional>

using db::Value;
using testdb::TestDb;

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

QByteArray dateiInhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(inhalt);
}

// Starts this test binary in its helper mode (test Hilfsprozess.Ausfuehren below).
QProcess* hilfeStarten(const QString& auftrag) {
  auto* p = new QProcess;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("VELMARO_DB_HILFE"), auftrag);
  p->setProcessEnvironment(env);
  p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Hilfsprozess.Ausfuehren")});
  return p;
}

bool warteAufDatei(const QString& pfad, int ms) {
  for (int i = 0; i < ms / 20; ++i) {
    if (QFile::exists(pfad)) return true;
    QThread::msleep(20);
  }
  return QFile::exists(pfad);
}

// What another workstation does at once: the helper runs to its end.
void hilfeAusfuehren(const QString& auftrag) {
  std::unique_ptr<QProcess> p(hilfeStarten(auftrag));
  ASSERT_TRUE(p->waitForFinished(60000));
  ASSERT_EQ(p->exitCode(), 0) << auftrag.toStdString();
}

qint64 zaehlerLesen(const db::Database& d) {
  db::Recordset rs = d.OpenRecordset(T("SELECT BereichID FROM Platz WHERE ID = 1"));
  return rs(0).toLongLong();
}

}  // namespace

// The helper mode: what a second workstation does with the same file.
//   zaehlen|pfad|n|nr   n turns, taking turns with the helper numbered 1 - nr through the
//                       turn file pfad.zug (the number of turns taken so far): on its turn,
//                       in one short transaction, counter + 1 and a new row named "P<nr>"
//   plus|pfad|n|id      adds n to BereichID of row id through Edit/Update
//   sperren|pfad|ms     holds a write transaction for ms milliseconds ("gesperrt" is
//                       written beside the file once the lock is held)
TEST(Hilfsprozess, Ausfuehren) {
  const QStringList auftrag = qEnvironmentVariable("VELMARO_DB_HILFE").split(u'|');
  if (auftrag.size() < 3) GTEST_SKIP() << "only as a helper process";
  db::Database d = db::Database::Open(auftrag[1], testdb::TestSchema());
  const int n = auftrag[2].toInt();
  if (auftrag[0] == u"zaehlen") {
    const int nr = auftrag[3].toInt();
    const QString zug = auftrag[1] + T(".zug");
    db::Recordset rs = d.OpenRecordset(T("Platz"));
    rs.setIndex(T("PrimaryKey"));
    for (int i = 0; i < n; ++i) {
      // Wait for this helper's turn.
      QElapsedTimer uhr;
      uhr.start();
      int stand = -1;
      while ((stand = dateiInhalt(zug).toInt()) % 2 != nr) {
        ASSERT_LT(uhr.elapsed(), 60000) << "the other helper did not take its turn";
        QThread::msleep(1);
      }
      db::Transaktion tr(d);
      rs.Seek(T("="), {1});
      ASSERT_FALSE(rs.NoMatch());
      rs.Edit();
      rs.setValue(7, rs(7).toLongLong() + 1);
      rs.Update();
      rs.AddNew();
      rs.setValue(3, QStringLiteral("P%1").arg(nr));
      rs.Update();
      tr.commit();
      QSaveFile f(zug);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray::number(stand + 1));
      ASSERT_TRUE(f.commit());
    }
  } else if (auftrag[0] == u"plus") {
    db::Recordset rs = d.OpenRecordset(T("Platz"));
    rs.setIndex(T("PrimaryKey"));
    rs.Seek(T("="), {auftrag[3].toLongLong()});
    ASSERT_FALSE(rs.NoMatch());
    rs.Edit();
    rs.setValue(7, rs(7).toLongLong() + n);
    rs.Update();
  } else if (auftrag[0] == u"sperren") {
    d.BeginTrans();
    d.Execute(T("UPDATE Platz SET Name = 'vom Helfer' WHERE ID = 1"));
    schreiben(auftrag[1] + T(".gesperrt"), "1");
    QThread::msleep(n);
    d.CommitTrans();
  }
}

TEST(Datenbank, WirdMitSchemaAngelegtUndSpaeterUnveraendertGeoeffnet) {
  QTemporaryDir dir;
  const QString pfad = dir.filePath(T("neu.mdb"));
  {
    db::Database d = db::Database::Open(pfad, testdb::TestSchema());
    EXPECT_EQ(d.Name(), T("neu.mdb"));
    EXPECT_EQ(d.Tabellennamen().size(), 4);
    EXPECT_EQ(d.Abfragenamen().size(), 5);
    d.Execute(T("INSERT INTO Platz (RNummer, Name) VALUES (?1, ?2)"), {100001.0, T("Meier")});
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({T("neu.mdb")})) << "no temporary file is left";
  const QByteArray kopf = dateiInhalt(pfad).left(100);
  EXPECT_TRUE(kopf.startsWith("SQLite format 3"));
  EXPECT_EQ(static_cast<unsigned char>(kopf[68]), 0x56u);  // application id "VELM"
  EXPECT_EQ(static_cast<unsigned char>(kopf[63]), 1u);     // user_version 1
  // the rollback journal, not WAL (the file format's write and read versions are 1, not 2):
  // several computers can share the file over a network share
  EXPECT_EQ(static_cast<unsigned char>(kopf[18]), 1u);
  EXPECT_EQ(static_cast<unsigned char>(kopf[19]), 1u);

  db::Database d = db::Database::Open(pfad);  // as it is, no schema
  EXPECT_EQ(d.OpenRecordset(T("Platz"))(3).toString(), T("Meier"));
  db::Database d2 = db::Database::Open(pfad, testdb::TestSchema());
  EXPECT_EQ(d2.OpenRecordset(T("Platz")).RecordCount(), 1) << "an existing file is opened, not created again";
}

TEST(Datenbank, FremdeDateiWirdAbgewiesenUndNichtVeraendert) {
  QTemporaryDir dir;
  // A file of another program that happens to be SQLite: made by a schema-less copy.
  const QString fremdSqlite = dir.filePath(T("fremd.db"));
  {
    const QString ok = dir.filePath(T("ok.mdb"));
    db::Database::Open(ok, testdb::TestSchema()).Close();
    QByteArray b = dateiInhalt(ok);
    b[68] = 0;
    b[69] = 0;
    b[70] = 0;
    b[71] = 0;
    schreiben(fremdSqlite, b);
  }
  const struct {
    const char* name;
    QByteArray inhalt;
  } faelle[] = {
      {"marina.mdb", QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, 'x')},
      {"leer.mdb", QByteArray()},
      {"text.mdb", QByteArray("Name;Vorname\r\nMeier;Hans\r\n")},
  };
  QStringList pfade{fremdSqlite};
  for (const auto& f : faelle) {
    pfade << dir.filePath(QString::fromLatin1(f.name));
    schreiben(pfade.last(), f.inhalt);
  }
  for (const QString& pfad : pfade) {
    SCOPED_TRACE(pfad.toStdString());
    const QByteArray vorher = dateiInhalt(pfad);
    for (int mitSchema = 0; mitSchema < 2; ++mitSchema) {
      try {
        if (mitSchema) db::Database::Open(pfad, testdb::TestSchema());
        else db::Database::Open(pfad);
        ADD_FAILURE() << "opened";
      } catch (const db::Fehler& e) {
        EXPECT_TRUE(e.meldung().contains(QFileInfo(pfad).fileName())) << e.meldung().toStdString();
        EXPECT_TRUE(e.meldung().contains(T("keine Datenbank dieses Programms"))) << e.meldung().toStdString();
      }
    }
    EXPECT_EQ(dateiInhalt(pfad), vorher);
  }
  EXPECT_THROW(db::Database::Open(dir.filePath(T("fehlt.mdb"))), db::Fehler);
  EXPECT_FALSE(QFile::exists(dir.filePath(T("fehlt.mdb"))));
  EXPECT_THROW(db::Database::Open(dir.filePath(T("kein/verzeichnis/x.mdb")), testdb::TestSchema()), db::Fehler);
}

TEST(Datenbank, AeltereVersionWirdErgaenztNeuereAbgewiesen) {
  QTemporaryDir dir;
  const QString pfad = dir.filePath(T("v.mdb"));
  {
    db::Database d = db::Database::Open(pfad, testdb::TestSchema(1));
    d.Execute(T("INSERT INTO Katalog (Bezeichnung) VALUES ('alt')"));
  }
  db::Schema v2 = testdb::TestSchema(2);
  QList<db::Spalte> katalog{db::Spalte::Text(T("Bezeichnung")), db::Spalte::Long(T("Sortierung"))};
  v2.tabelle(T("Neu"), {db::Spalte::Counter(T("ID")), db::Spalte::Text(T("Text"))},
             {db::Index{T("PrimaryKey"), {T("ID")}, true}})
      .abfrage(T("AbfNeu"), T("SELECT Text, ID FROM Neu ORDER BY ID"), T("Neu"));
  // The catalogue gains a column: declare it again with the added column.
  db::Schema v2b(T("test"), 2);
  for (const db::Tabelle& t : v2.tabellen())
    v2b.tabelle(t.name, t.name == u"Katalog" ? katalog : t.spalten, t.indizes);
  for (const db::Abfrage& a : v2.abfragen()) v2b.abfrage(a.name, a.sql, a.basisTabelle);
  {
    db::Database d = db::Database::Open(pfad, v2b);
    EXPECT_TRUE(d.HatTabelle(T("Neu")));
    EXPECT_TRUE(d.HatAbfrage(T("AbfNeu")));
    db::Recordset k = d.OpenRecordset(T("Katalog"));
    EXPECT_EQ(k.FieldCount(), 2);
    EXPECT_EQ(k(0).toString(), T("alt")) << "rows are kept";
    EXPECT_TRUE(k(1).isNull());
  }
  try {
    db::Database::Open(pfad, testdb::TestSchema(1));
    FAIL() << "a file of a newer version was opened";
  } catch (const db::Fehler& e) {
    EXPECT_TRUE(e.meldung().contains(T("neueren Programmversion"))) << e.meldung().toStdString();
  }
}

// A column or table declared without raising the version (which the test of the fingerprints
// stops before a release) still reaches a file of that version: reads never meet a missing
// column. A file this workstation may not write opens as it is.
TEST(Datenbank, DeklariertesOhneNeueVersionWirdDerDateiNachgetragen) {
  QTemporaryDir dir;
  const QString pfad = dir.filePath(T("g.mdb"));
  {
    db::Database d = db::Database::Open(pfad, testdb::TestSchema(1));
    d.Execute(T("INSERT INTO Katalog (Bezeichnung) VALUES ('alt')"));
  }
  db::Schema gleich(T("test"), 1);
  const db::Schema v1 = testdb::TestSchema(1);
  for (const db::Tabelle& t : v1.tabellen()) {
    QList<db::Spalte> spalten = t.spalten;
    if (t.name == u"Katalog") spalten << db::Spalte::Text(T("Sortierung"));
    gleich.tabelle(t.name, spalten, t.indizes);
  }
  gleich.tabelle(T("Neu"), {db::Spalte::Counter(T("ID")), db::Spalte::Text(T("Text"))});
  auto geschuetzt = [&](bool ja) {
    QFile::setPermissions(pfad, ja ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
    return !ja || !QFileInfo(pfad).isWritable();
  };
  if (geschuetzt(true)) {
    db::Database d = db::Database::Open(pfad, gleich);
    EXPECT_EQ(d.OpenRecordset(T("Katalog")).FieldCount(), 1);
  }
  geschuetzt(false);
  db::Database d = db::Database::Open(pfad, gleich);
  db::Recordset k = d.OpenRecordset(T("SELECT Bezeichnung, Sortierung FROM Katalog"), db::Art::Snapshot);
  EXPECT_EQ(k(0).toString(), T("alt")) << "rows are kept";
  EXPECT_TRUE(k(1).isNull());
  EXPECT_TRUE(d.HatTabelle(T("Neu")));
}

// The fingerprint of a declaration changes with whatever a file gets from it, and only then.
TEST(Datenbank, FingerabdruckFolgtDemWasDieDateiBekommt) {
  const QString basis = db::Fingerabdruck(testdb::TestSchema(1));
  EXPECT_EQ(basis.size(), 16);
  // the declaration of TestSchema again, with one thing changed in its first table "Platz"
  auto mit = [](const std::function<void(QList<db::Spalte>&, QList<db::Index>&)>& aendern,
                const std::function<void(db::Schema&)>& dazu = {}, const QString& name = T("test"), int version = 1) {
    db::Schema s(name, version);
    const db::Schema t = testdb::TestSchema(1);
    for (const db::Tabelle& tab : t.tabellen()) {
      QList<db::Spalte> spalten = tab.spalten;
      QList<db::Index> indizes = tab.indizes;
      if (tab.name == u"Platz") aendern(spalten, indizes);
      s.tabelle(tab.name, spalten, indizes);
    }
    for (const db::Abfrage& a : t.abfragen()) s.abfrage(a.name, a.sql, a.basisTabelle);
    for (const QString& z : t.zusaetze()) s.zusatz(z);
    if (dazu) dazu(s);
    return db::Fingerabdruck(s);
  };
  const auto nichts = [](QList<db::Spalte>&, QList<db::Index>&) {};
  const struct {
    const char* fall;
    QString abdruck;
    bool gleich;
  } faelle[] = {
      {"the same declaration", mit(nichts), true},
      {"another name and version", mit(nichts, {}, T("anders"), 7), true},
      {"a column added", mit([](auto& s, auto&) { s << db::Spalte::Text(T("Neu")); }), false},
      {"a width changed", mit([](auto& s, auto&) { s[2].groesse = 21; }), false},
      {"a type changed", mit([](auto& s, auto&) { s[10].typ = db::Typ::Long; }), false},
      {"two columns swapped", mit([](auto& s, auto&) { s.swapItemsAt(3, 8); }), false},
      {"an index made unique", mit([](auto&, auto& i) { i[2].eindeutig = true; }), false},
      {"a query changed", mit(nichts, [](db::Schema& s) { s.abfrage(T("AbfNeu"), T("SELECT ID FROM Platz")); }), false},
      {"an extra statement", mit(nichts, [](db::Schema& s) { s.zusatz(T("CREATE VIEW IF NOT EXISTS v AS SELECT 1")); }),
       false},
  };
  for (const auto& f : faelle) EXPECT_EQ(f.abdruck == basis, f.gleich) << f.fall;
}

TEST(Datenbank, NachgetragenerZeilenschluesselNummeriertAlteZeilenInIhrerReihenfolge) {
  QTemporaryDir dir;
  const QString pfad = dir.filePath(T("k.mdb"));
  {
    db::Schema v1(T("kat"), 1);
    v1.tabelle(T("Katalog"), {db::Spalte::Text(T("Name")), db::Spalte::Text(T("Preis"))});
    db::Database d = db::Database::Open(pfad, v1);
    for (const char* n : {"Kran", "Boje", "Kran"}) d.Execute(T("INSERT INTO Katalog (Name, Preis) VALUES (?, '5')"), {Value(T(n))});
    d.Execute(T("DELETE FROM Katalog WHERE Name = 'Boje'"));
    d.Execute(T("INSERT INTO Katalog (Name) VALUES ('Slip')"));
  }
  db::Schema v2(T("kat"), 2);
  v2.tabelle(T("Katalog"), {db::Spalte::Text(T("Name")), db::Spalte::Text(T("Preis")), db::Spalte::Counter(T("ID"))});
  db::Database d = db::Database::Open(pfad, v2);
  QStringList zeilen;
  for (db::Recordset rs = d.OpenRecordset(T("Katalog")); !rs.Eof(); rs.MoveNext())
    zeilen << rs(0).toString() + u'/' + rs(1).toString() + u'/' + rs(2).toString();
  EXPECT_EQ(zeilen, QStringList({T("Kran/5/1"), T("Kran/5/2"), T("Slip//3")}));
  d.Execute(T("INSERT INTO Katalog (Name) VALUES ('Neu')"));
  d.Execute(T("DELETE FROM Katalog WHERE ID = 4"));
  d.Execute(T("INSERT INTO Katalog (Name) VALUES ('Neu')"));
  db::Recordset rs = d.OpenRecordset(T("SELECT MAX(ID) FROM Katalog"), db::Art::Snapshot);
  EXPECT_EQ(rs(0).toLongLong(), 5) << "a key is never handed out twice";
}

TEST(Datenbank, FehlerhafteAbfrageImSchemaWirdBeimAnlegenGemeldet) {
  QTemporaryDir dir;
  db::Schema s = testdb::TestSchema();
  s.abfrage(T("AbfKaputt"), T("SELECT GibtEsNicht FROM Platz"));
  try {
    db::Database::Open(dir.filePath(T("k.mdb")), s);
    FAIL();
  } catch (const db::Fehler& e) {
    EXPECT_TRUE(e.meldung().contains(T("AbfKaputt"))) << e.meldung().toStdString();
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "nothing half-made is left";
}

TEST(Datenbank, TransaktionenUndWaechter) {
  TestDb t;
  t.platz(1, T("a"), T("A"));
  t.db.BeginTrans();
  t.db.Execute(T("UPDATE Platz SET Name = 'B'"));
  t.db.BeginTrans();  // nested
  t.platz(2, T("b"), T("C"));
  t.db.Rollback();
  EXPECT_EQ(t.db.OpenRecordset(T("Platz")).RecordCount(), 1);
  t.db.CommitTrans();
  EXPECT_EQ(t.db.OpenRecordset(T("Platz"))(3).toString(), T("B"));

  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  try {
    db::Transaktion tr(t.db);
    rs.Edit();
    rs.setValue(3, T("halb"));
    rs.Update();
    rs.AddNew();
    rs.setValue(1, 1.0);  // RNummer taken: the second step fails
    rs.Update();
    tr.commit();
    FAIL();
  } catch (const db::Fehler&) {
  }
  rs.CancelUpdate();
  EXPECT_EQ(t.db.TransaktionsTiefe(), 0);
  rs.MoveFirst();
  EXPECT_EQ(rs(3).toString(), T("B")) << "nothing half-written";
  EXPECT_THROW(t.db.CommitTrans(), db::Fehler);
  EXPECT_THROW(t.db.Rollback(), db::Fehler);
}

TEST(Datenbank, TransaktionUeberZweiDateien) {
  TestDb t;
  const QString zweite = t.datei(T("historie.mdb"));
  db::Database::Open(zweite, testdb::TestSchema()).Close();
  t.platz(1, T("a"), T("A"));
  t.db.Attach(zweite, T("hist"));
  EXPECT_TRUE(t.db.HatTabelle(T("hist.Platz")));

  for (int commit = 0; commit < 2; ++commit) {
    db::Transaktion tr(t.db);
    db::Recordset hier = t.db.OpenRecordset(T("Platz"));
    hier.Edit();
    hier.setValue(3, commit ? T("ausgebucht") : T("zurück"));
    hier.Update();
    db::Recordset dort = t.db.OpenRecordset(T("hist.Platz"));
    dort.AddNew();
    dort.setValue(3, T("A"));
    dort.Update();
    if (commit) tr.commit();
  }
  t.db.Detach(T("hist"));
  EXPECT_EQ(t.db.OpenRecordset(T("Platz"))(3).toString(), T("ausgebucht"));
  db::Database h = db::Database::Open(zweite);
  EXPECT_EQ(h.OpenRecordset(T("Platz")).RecordCount(), 1) << "the rolled-back row is in neither file";
  EXPECT_THROW(t.db.OpenRecordset(T("hist.Platz")), db::Fehler);
}

// Attaching and detaching change only the names of the attached file: the main file's tables
// stay known, a file attached after the names were read is found, and a detached one (or the
// other file attached later under the same alias) is not mistaken for it.
TEST(Datenbank, AnhaengenUndAbhaengenAendernNurDieNamenDerAngehaengtenDatei) {
  TestDb t;
  t.platz(1, T("a"), T("A"));
  const QString zweite = t.datei(T("historie.mdb"));
  db::Database::Open(zweite, testdb::TestSchema()).Close();
  const QString dritte = t.datei(T("leer.mdb"));
  {
    db::Schema leer(T("leer"), 1);
    leer.tabelle(T("Andere"), {db::Spalte::Counter(T("ID")), db::Spalte::Text(T("Wert"))});
    db::Database::Open(dritte, leer).Close();
  }
  ASSERT_TRUE(t.db.HatTabelle(T("Platz")));  // the names of the main file read
  for (int runde = 0; runde < 2; ++runde) {
    t.db.Attach(zweite, T("hist"));
    EXPECT_TRUE(t.db.HatTabelle(T("hist.Platz"))) << runde;
    EXPECT_FALSE(t.db.HatTabelle(T("hist.Andere"))) << runde;
    db::Recordset dort = t.db.OpenRecordset(T("hist.Platz"));
    dort.AddNew();
    dort.setValue(3, T("H"));
    dort.Update();
    t.db.Detach(T("hist"));
    EXPECT_FALSE(t.db.HatTabelle(T("hist.Platz"))) << runde;
    EXPECT_TRUE(t.db.HatTabelle(T("Platz"))) << runde;
    EXPECT_EQ(t.db.OpenRecordset(T("Platz"))(3).toString(), T("A")) << runde;

    t.db.Attach(dritte, T("hist"));  // the same alias, another file
    EXPECT_FALSE(t.db.HatTabelle(T("hist.Platz"))) << runde;
    EXPECT_TRUE(t.db.HatTabelle(T("hist.Andere"))) << runde;
    t.db.Detach(T("hist"));
  }
  EXPECT_EQ(db::Database::Open(zweite).OpenRecordset(T("Platz")).RecordCount(), 2);
}

// Under a read lock another workstation cannot commit until it ends, so what is read under it
// is one state of the file; inside a transaction it leaves the transaction alone.
TEST(Datenbank, LesesperreHaeltDieDateiBisZumEnde) {
  TestDb t;
  const qint64 id = t.platz(1, T("a"), T("A"));
  sqlite3* andere = nullptr;
  ASSERT_EQ(sqlite3_open_v2(t.pfad.toUtf8().constData(), &andere, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  const auto schreiben = [&](const char* name) {
    const QByteArray sql = "UPDATE Platz SET Name = '" + QByteArray(name) + "' WHERE ID = " + QByteArray::number(id);
    return sqlite3_exec(andere, sql.constData(), nullptr, nullptr, nullptr);
  };
  {
    const db::Lesesperre sperre(t.db);
    EXPECT_EQ(t.db.OpenRecordset(T("SELECT Name FROM Platz WHERE ID = ?"), {id}, db::Art::Snapshot)(0).toString(), T("A"));
    EXPECT_EQ(schreiben("B"), SQLITE_BUSY) << "no commit while the file is held for reading";
    EXPECT_EQ(t.db.OpenRecordset(T("SELECT Name FROM Platz WHERE ID = ?"), {id}, db::Art::Snapshot)(0).toString(), T("A"));
  }
  EXPECT_EQ(schreiben("B"), SQLITE_OK) << "the file is free again";
  {
    db::Transaktion tr(t.db);
    t.db.Execute(T("UPDATE Platz SET Name = 'C' WHERE ID = ?"), {id});
    {
      const db::Lesesperre sperre(t.db);  // inside the transaction: nothing of its own
      EXPECT_EQ(t.db.OpenRecordset(T("SELECT Name FROM Platz WHERE ID = ?"), {id}, db::Art::Snapshot)(0).toString(), T("C"));
    }
    EXPECT_EQ(t.db.TransaktionsTiefe(), 1);
    tr.commit();
  }
  EXPECT_EQ(t.db.OpenRecordset(T("SELECT Name FROM Platz WHERE ID = ?"), {id}, db::Art::Snapshot)(0).toString(), T("C"));
  sqlite3_close(andere);
}

TEST(Datenbank, ZweiHandlesTeilenEineVerbindungUndCloseSchliesstRecordsets) {
  TestDb t;
  t.platz(1, T("a"), T("A"));
  db::Database zweites = db::Database::Open(t.pfad);
  db::Recordset rs = zweites.OpenRecordset(T("Platz"));
  db::Recordset walk = t.db.OpenRecordset(T("Platz"));
  rs.Edit();
  rs.setValue(3, T("geändert"));
  rs.Update();
  EXPECT_EQ(walk(3).toString(), T("geändert"));
  zweites.Close();
  EXPECT_FALSE(rs.isOpen());
  EXPECT_THROW(rs.MoveFirst(), db::Fehler);
  EXPECT_TRUE(walk.isOpen()) << "the other handle's recordsets stay";
  EXPECT_EQ(walk(3).toString(), T("geändert"));
  EXPECT_THROW(zweites.OpenRecordset(T("Platz")), db::Fehler);

  // A recordset keeps its database: dropping the handle without Close leaves it working.
  db::Recordset ohneHandle = db::Database::Open(t.pfad).OpenRecordset(T("Platz"));
  EXPECT_EQ(ohneHandle(3).toString(), T("geändert"));
}

TEST(Datenbank, ExecuteMitParametern) {
  TestDb t;
  for (int i = 0; i < 3; ++i) t.platz(i, QString::number(i), T("A"));
  EXPECT_EQ(t.db.Execute(T("UPDATE Platz SET Name = ?1 WHERE RNummer >= ?2"), {T("O'Hara"), 1}), 2);
  db::Recordset rs = t.db.OpenRecordset(T("SELECT count(*) FROM Platz WHERE Name = ?1"), {T("o'hara")});
  EXPECT_EQ(rs(0).toLongLong(), 2);
  EXPECT_THROW(t.db.Execute(T("UPDATE Platz SET Name = ?1")), db::Fehler) << "parameter missing";
  EXPECT_THROW(t.db.Execute(T("DELETE FROM Platz; DELETE FROM Katalog")), db::Fehler) << "one statement per call";
  EXPECT_EQ(t.db.OpenRecordset(T("Platz")).RecordCount(), 3);
}

// Texts are bound as they are written, whatever their length and characters: umlauts,
// three-byte characters, a surrogate pair, a stray surrogate (as Qt encodes it), texts longer
// than the room kept for them, and more text in one statement than that room holds; the same
// statement run again with a Null binds no left-over text.
TEST(Datenbank, TexteWerdenUnverfaelschtGebunden) {
  TestDb t;
  const QString lang(5000, QChar(u'ä'));
  const QList<QString> texte = {T("Müller-Lüdenscheidt"), T("Œuvre € ✓"), QString::fromUtf8("Boot \U0001F6A4"), lang,
                                QString(QChar(0xD800)) + T("x"), QString(),  T("A'B\"\\")};
  for (int i = 0; i < texte.size(); ++i)
    t.db.Execute(T("INSERT INTO Platz (RNummer, Name, Bemerkung) VALUES (?, ?, ?)"), {i, texte[i], lang + texte[i]});
  QList<QString> namen, bemerkungen;
  t.db.Lesen(T("SELECT Name, Bemerkung FROM Platz WHERE Name = ? OR RNummer >= 0 ORDER BY RNummer"), {lang},
             [&](const std::vector<db::Value>& z) {
               namen << z[0].toString();
               bemerkungen << z[1].toString();
             });
  ASSERT_EQ(namen.size(), texte.size());
  for (int i = 0; i < texte.size(); ++i) {
    const QString erwartet = QString::fromUtf8(texte[i].toUtf8());  // a stray surrogate as Qt writes it
    EXPECT_EQ(namen[i], erwartet) << i;
    EXPECT_EQ(bemerkungen[i], lang + erwartet) << i;
  }
  EXPECT_EQ(t.db.Execute(T("UPDATE Platz SET Flag = ? WHERE RNummer = ?"), {db::Value(), 0}), 1);
  EXPECT_TRUE(t.db.OpenRecordset(T("SELECT Flag FROM Platz WHERE RNummer = 0"))(0).isNull());
}

// Reading row by row gives every row's values as a recordset of the same SQL does (dates,
// yes/no and numbers by the column's type), and refuses what is not a plain read.
TEST(Datenbank, ZeilenweiseLesenWieEinRecordset) {
  TestDb t;
  for (int i = 0; i < 4; ++i) t.platz(i, QString::number(i), i == 2 ? Value() : Value(T("N%1").arg(i)));
  t.db.Execute(T("UPDATE Platz SET Bezahlt = -1, Einbuch = ?1 WHERE RNummer = 1"), {Value(QDate(2026, 2, 28))});
  const QString sql = T("SELECT ID, RNummer, Name, Bezahlt, Einbuch FROM Platz WHERE RNummer >= ?1 ORDER BY RNummer");
  std::vector<std::vector<Value>> gelesen;
  t.db.Lesen(sql, {Value(1)}, [&](const std::vector<Value>& z) { gelesen.push_back(z); });
  db::Recordset rs = t.db.OpenRecordset(sql, {Value(1)}, db::Art::Snapshot);
  ASSERT_EQ(static_cast<qint64>(gelesen.size()), rs.RecordCount());
  for (const std::vector<Value>& z : gelesen) {
    ASSERT_EQ(z.size(), 5u);
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(z[static_cast<size_t>(c)].art(), rs(c).art()) << c;
      EXPECT_EQ(z[static_cast<size_t>(c)].toString(), rs(c).toString()) << c;
    }
    rs.MoveNext();
  }
  EXPECT_EQ(gelesen[0][4].art(), Value::Art::Datum);
  EXPECT_EQ(gelesen[0][3].art(), Value::Art::JaNein);
  EXPECT_TRUE(gelesen[1][2].isNull());

  // only the columns named are read, the others come as Null; a number beyond them is ignored
  std::vector<std::vector<Value>> teils;
  t.db.Lesen(sql, {Value(1)}, {4, 1, 9, 1}, [&](const std::vector<Value>& z) { teils.push_back(z); });
  ASSERT_EQ(teils.size(), gelesen.size());
  for (size_t r = 0; r < teils.size(); ++r) {
    ASSERT_EQ(teils[r].size(), 5u);
    for (int c = 0; c < 5; ++c)
      if (c == 1 || c == 4)
        EXPECT_EQ(teils[r][static_cast<size_t>(c)].toString(), gelesen[r][static_cast<size_t>(c)].toString()) << c;
      else
        EXPECT_TRUE(teils[r][static_cast<size_t>(c)].isNull()) << c;
  }

  auto nichts = [](const std::vector<Value>&) { ADD_FAILURE() << "no row expected"; };
  EXPECT_THROW(t.db.Lesen(sql, {}, nichts), db::Fehler) << "parameter missing";
  EXPECT_THROW(t.db.Lesen(T("Platz"), {}, nichts), db::Fehler) << "SQL text only";
  EXPECT_THROW(t.db.Lesen(T("WITH x AS (SELECT 1) DELETE FROM Platz"), {}, nichts), db::Fehler) << "reads only";
  EXPECT_EQ(t.db.OpenRecordset(T("Platz")).RecordCount(), 4);
}

// Counting the rows of a query leaves out its final ORDER BY and nothing else: the order term
// used here fails when it is evaluated (integer overflow), so a count that sorted would throw.
// An ORDER BY that a LIMIT follows, or that lies inside brackets, quotes or a comment, stays.
TEST(Datenbank, ZeilenanzahlOhneSchlussordnung) {
  TestDb t;
  for (int i = 0; i < 5; ++i) t.platz(i, QString::number(i), T("N%1").arg(i));
  const QString kaputt = T("abs(-9223372036854775807 - 1)");
  struct Fall {
    QString sql;
    qint64 anzahl;
  };
  const Fall faelle[] = {
      {T("SELECT Name FROM Platz ORDER BY ") + kaputt, 5},
      {T("select Name from Platz where RNummer >= ?1 order\n  by ") + kaputt + T(" DESC, Name"), 3},
      {T("WITH x AS (SELECT Name FROM Platz ORDER BY Name LIMIT 4) SELECT Name FROM x ORDER BY ") + kaputt, 4},
      {T("SELECT Name FROM Platz WHERE ID IN (SELECT ID FROM Platz ORDER BY ID LIMIT 2) ORDER BY ") + kaputt, 2},
      {T("SELECT Name, 'x ORDER BY y' AS \"ORDER BY\" FROM Platz -- ORDER BY ") + kaputt + T("\n"), 5},
      {T("SELECT Name FROM Platz ORDER BY Name LIMIT 2"), 2},
      {T("SELECT Name FROM Platz ORDER BY Name LIMIT 10 OFFSET 3"), 2},
      {T("SELECT count(*) OVER (ORDER BY Name) FROM Platz"), 5},
      {T("SELECT Name FROM Platz"), 5},
      {T("SELECT Name FROM Platz -- alle"), 5},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.sql.toStdString());
    const QList<Value> parameter = f.sql.contains(u'?') ? QList<Value>{Value(2)} : QList<Value>{};
    EXPECT_EQ(t.db.Zeilenanzahl(f.sql, parameter), f.anzahl);
  }
  EXPECT_THROW(t.db.Zeilenanzahl(T("SELECT Name FROM Platz ORDER BY ") + kaputt + T(" LIMIT 3")), db::Fehler)
      << "the order of a limited query counts";
  EXPECT_THROW(t.db.Zeilenanzahl(T("Platz")), db::Fehler) << "SQL text only";
}

TEST(Datenbank, KomprimierenErsetztDieDateiUndBehaeltDieDaten) {
  QTemporaryDir dir;
  const QString pfad = dir.filePath(T("k.mdb"));
  db::Recordset behalten;  // outlives its database: once closed it no longer holds the file
  {
    db::Database d = db::Database::Open(pfad, testdb::TestSchema());
    behalten = d.OpenRecordset(T("Platz"));
    db::Transaktion tr(d);
    for (int i = 0; i < 2000; ++i)
      d.Execute(T("INSERT INTO Platz (RNummer, Bemerkung) VALUES (?1, ?2)"), {i, QString(200, u'x')});
    tr.commit();
    d.Execute(T("DELETE FROM Platz WHERE RNummer >= 10"));
    QString fehler;
    EXPECT_FALSE(db::Database::Compact(pfad, &fehler)) << "refused while open";
    EXPECT_TRUE(fehler.contains(T("k.mdb"))) << fehler.toStdString();
    d.Close();
  }
  EXPECT_FALSE(behalten.isOpen());
  const qint64 vorher = QFileInfo(pfad).size();
  QString fehler;
  ASSERT_TRUE(db::Database::Compact(pfad, &fehler)) << fehler.toStdString();
  EXPECT_LT(QFileInfo(pfad).size(), vorher / 4);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({T("k.mdb")}));
  db::Database d = db::Database::Open(pfad, testdb::TestSchema());
  EXPECT_EQ(d.OpenRecordset(T("Platz")).RecordCount(), 10);
  EXPECT_TRUE(d.HatAbfrage(T("AbfFaellig")));

  const QString kopie = dir.filePath(T("kopie.mdb"));
  ASSERT_TRUE(db::Database::Compact(pfad, kopie, &fehler)) << fehler.toStdString();
  EXPECT_EQ(db::Database::Open(kopie).OpenRecordset(T("Platz")).RecordCount(), 10);
  EXPECT_FALSE(db::Database::Compact(pfad, kopie, &fehler)) << "an existing target is not overwritten";
}

TEST(Datenbank, SchreibgeschuetzteDateiMeldetStattZuVerlieren) {
  TestDb t;
  t.platz(1, T("a"), T("A"));
  t.db.Close();
  QFile::setPermissions(t.pfad, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  if (QFileInfo(t.pfad).isWritable()) GTEST_SKIP() << "the file system lets this user write anyway (root)";
  db::Database d = db::Database::Open(t.pfad);
  db::Recordset rs = d.OpenRecordset(T("Platz"));
  rs.Edit();
  rs.setValue(3, T("neu"));
  try {
    rs.Update();
    FAIL();
  } catch (const db::Fehler& e) {
    EXPECT_TRUE(e.meldung().contains(T("schreibgeschützt"))) << e.meldung().toStdString();
  }
}

TEST(Datenbank, GesperrteDateiMeldetOderWartet) {
  TestDb t;
  t.platz(1, T("a"), T("A"));
  std::unique_ptr<QProcess> hilfe(hilfeStarten(T("sperren|") + t.pfad + T("|1500")));
  ASSERT_TRUE(warteAufDatei(t.pfad + T(".gesperrt"), 20000)) << "helper did not take the lock";
  // Reading goes on while the other workstation writes.
  EXPECT_EQ(t.db.OpenRecordset(T("Platz"))(3).toString(), T("A"));
  t.db.setWartezeit(100);
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  rs.Edit();
  rs.setValue(2, T("meins"));
  try {
    rs.Update();
    FAIL() << "written through a lock";
  } catch (const db::Fehler& e) {
    EXPECT_TRUE(e.gesperrt());
    EXPECT_TRUE(e.meldung().contains(T("gesperrt"))) << e.meldung().toStdString();
    EXPECT_TRUE(e.meldung().contains(T("test.mdb"))) << e.meldung().toStdString();
  }
  // With the normal wait time the write waits for the other one, which changed the row
  // meanwhile: refused as a conflict; read again, the write succeeds.
  t.db.setWartezeit(10000);
  EXPECT_THROW(rs.Update(), db::Konflikt);
  ASSERT_TRUE(hilfe->waitForFinished(20000));
  EXPECT_EQ(hilfe->exitCode(), 0);
  rs.CancelUpdate();
  rs.Edit();
  rs.setValue(2, T("meins"));
  rs.Update();
  rs.MoveFirst();
  EXPECT_EQ(rs(2).toString(), T("meins"));
  EXPECT_EQ(rs(3).toString(), T("vom Helfer"));
}

// A lock held on an attached file is reported with that file's name, a lock on the main file
// with the main file's.
TEST(Datenbank, SperreEinerAngehaengtenDateiNenntDiese) {
  TestDb t;
  t.platz(1, T("a"), T("A"));
  const QString zweite = t.datei(T("notizen.mdb"));
  db::Database::Open(zweite, testdb::TestSchema()).Close();
  t.db.Attach(zweite, T("n"));
  t.db.setWartezeit(50);
  for (const QString& gesperrt : {zweite, t.pfad}) {
    testing_support::AndererArbeitsplatz anderer(gesperrt);
    anderer.Sperren();
    try {
      db::Transaktion tr(t.db);
      t.db.Execute(T("INSERT INTO n.Katalog (Bezeichnung) VALUES ('x')"));
      tr.commit();
      ADD_FAILURE() << "written through a lock";
    } catch (const db::Fehler& e) {
      EXPECT_TRUE(e.gesperrt());
      EXPECT_TRUE(e.meldung().startsWith(T("Die Datenbank %1 ist gesperrt").arg(QFileInfo(gesperrt).fileName())))
          << e.meldung().toStdString();
    }
  }
  t.db.Detach(T("n"));
}

TEST(Datenbank, ZweiProzesseAendernAbwechselndUndBeideGelingen) {
  TestDb t;
  t.platz(1, T("a"), T("Zähler"), 0);
  t.db.Close();
  schreiben(t.pfad + T(".zug"), "0");
  constexpr int n = 40;
  std::unique_ptr<QProcess> a(hilfeStarten(T("zaehlen|") + t.pfad + QStringLiteral("|%1|0").arg(n)));
  std::unique_ptr<QProcess> b(hilfeStarten(T("zaehlen|") + t.pfad + QStringLiteral("|%1|1").arg(n)));
  ASSERT_TRUE(a->waitForFinished(120000));
  ASSERT_TRUE(b->waitForFinished(120000));
  EXPECT_EQ(a->exitCode(), 0);
  EXPECT_EQ(b->exitCode(), 0);
  db::Database d = db::Database::Open(t.pfad);
  EXPECT_EQ(zaehlerLesen(d), 2 * n) << "no update was lost";
  // The rows were added turn by turn: P0, P1, P0, ...
  QStringList erwartet{T("Zähler")};
  for (int i = 0; i < 2 * n; ++i) erwartet << QStringLiteral("P%1").arg(i % 2);
  EXPECT_EQ(testdb::werte(d.OpenRecordset(T("Platz")), 3), erwartet);
}

// Edit takes the row as stored now; Update refuses to overwrite what another workstation
// committed after Edit and keeps the user's entries; this workstation's own changes in
// between are no conflict. The same for a table cursor and an updatable query.
TEST(Datenbank, KeinVerlorenesUpdateZwischenZweiArbeitsplaetzen) {
  for (const QString& quelle : {T("Platz"), T("SELECT ID, Name, BereichID FROM Platz ORDER BY ID")}) {
    SCOPED_TRACE(quelle.toStdString());
    TestDb t;
    const QString plus100 = T("plus|") + t.pfad + T("|100|1");
    const qint64 id = t.platz(1, T("a"), T("Zähler"), 0);
    const qint64 id2 = t.platz(2, T("b"), T("Zweiter"), 0);
    ASSERT_EQ(id, 1);
    db::Recordset rs = t.db.OpenRecordset(quelle);
    ASSERT_EQ(rs(T("BereichID")).toLongLong(), 0);

    // Read 0, the other one commits +100: Edit starts from 100.
    hilfeAusfuehren(plus100);
    rs.Edit();
    EXPECT_EQ(rs(T("BereichID")).toLongLong(), 100);
    rs.setValue(T("BereichID"), rs(T("BereichID")).toLongLong() + 1);
    rs.Update();
    EXPECT_EQ(zaehlerLesen(t.db), 101);

    // The other one commits between Edit and Update: refused, its value kept.
    rs.Edit();
    hilfeAusfuehren(plus100);
    rs.setValue(T("BereichID"), 102);
    rs.setValue(T("Name"), T("meins"));
    try {
      rs.Update();
      FAIL() << "the other workstation's change was overwritten";
    } catch (const db::Konflikt& e) {
      // named with the column the other one changed, not those this Edit set
      EXPECT_TRUE(e.meldung().contains(T("an einem anderen Arbeitsplatz geändert (Platz: BereichID).")))
          << e.meldung().toStdString();
    }
    EXPECT_EQ(zaehlerLesen(t.db), 201);
    EXPECT_EQ(rs.EditMode(), db::Recordset::EditModus::Bearbeiten);
    EXPECT_EQ(rs(T("Name")).toString(), T("meins")) << "the user's entries stay";
    EXPECT_THROW(rs.Update(), db::Konflikt) << "still refused until the row is read again";
    rs.CancelUpdate();
    rs.Edit();
    EXPECT_EQ(rs(T("BereichID")).toLongLong(), 201);
    rs.CancelUpdate();

    // Read, the other one commits, then a transaction: Edit inside it sees the commit.
    hilfeAusfuehren(plus100);
    t.db.BeginTrans();
    rs.Edit();
    rs.setValue(T("BereichID"), rs(T("BereichID")).toLongLong() + 1);
    rs.Update();
    t.db.CommitTrans();
    EXPECT_EQ(zaehlerLesen(t.db), 302);

    // This workstation changes the row between Edit and Update (and the other one a
    // different row): no conflict.
    rs.Edit();
    rs.setValue(T("Name"), T("Zähler neu"));
    db::Recordset anderes = t.db.OpenRecordset(T("Platz"));
    anderes.Edit();
    anderes.setValue(7, 303);
    anderes.Update();
    hilfeAusfuehren(T("plus|") + t.pfad + QStringLiteral("|100|%1").arg(id2));
    rs.Update();
    EXPECT_EQ(zaehlerLesen(t.db), 303);
    EXPECT_EQ(t.db.OpenRecordset(T("SELECT Name FROM Platz WHERE ID = 1"))(0).toString(), T("Zähler neu"));
  }
}

// Rows fetched ahead are fetched again once another workstation committed.
TEST(Datenbank, VorausGeleseneZeilenZeigenFremdeAenderungen) {
  TestDb t;
  for (int i = 1; i <= 5; ++i) t.platz(i, QString::number(i), T("x"), 0);
  db::Recordset rs = t.db.OpenRecordset(T("Platz"));
  ASSERT_EQ(rs(7).toLongLong(), 0);
  hilfeAusfuehren(T("plus|") + t.pfad + T("|100|2"));
  QThread::msleep(150);  // older than the rows are used unchecked
  rs.MoveNext();
  EXPECT_EQ(rs(7).toLongLong(), 100);
}

TEST(Datenbank, BeschaedigteDateiWirdMitEigenerMeldungAbgewiesen) {
  TestDb t;
  for (int i = 1; i <= 20; ++i) t.platz(i, QString::number(i), T("x"));
  t.db.Close();
  QByteArray inhalt = dateiInhalt(t.pfad);
  ASSERT_GT(inhalt.size(), 2000);
  for (int i = 100; i < 1000; ++i) inhalt[i] = static_cast<char>(0xA5);  // the table of tables on the first page
  schreiben(t.pfad, inhalt);
  for (const bool mitSchema : {false, true}) {
    try {
      db::Database d = mitSchema ? db::Database::Open(t.pfad, testdb::TestSchema()) : db::Database::Open(t.pfad);
      d.OpenRecordset(T("Platz"));
      FAIL() << "a damaged file was used";
    } catch (const db::Fehler& e) {
      EXPECT_TRUE(e.meldung().contains(T("beschädigt"))) << e.meldung().toStdString();
      EXPECT_TRUE(e.meldung().contains(QDir::toNativeSeparators(t.pfad))) << e.meldung().toStdString();
      EXPECT_FALSE(e.meldung().contains(T("malformed"))) << e.meldung().toStdString();
    }
  }
  EXPECT_EQ(dateiInhalt(t.pfad), inhalt) << "nothing was written to the damaged file";
}

// One design per file: the owner registers it, and whoever opens the file first, by
// whatever path, gets every table, index and saved query of it.
TEST(Datenbank, AngemeldetesSchemaGiltFuerJedenDerDieDateiOeffnet) {
  QTemporaryDir dir;
  db::Schema v1 = testdb::TestSchema(1);
  db::SchemaAnmelden(T("gaeste-anmeldung.mdb"), v1);
  db::SchemaAnmelden(T("Gaeste-Anmeldung.mdb"), v1);  // the same again: nothing happens

  // A part that does not own the file opens it first, under another spelling of its name.
  const QString pfad = dir.filePath(T("GAESTE-ANMELDUNG.mdb"));
  {
    db::Database d = db::Database::Open(pfad);
    for (const db::Tabelle& t : v1.tabellen()) EXPECT_TRUE(d.HatTabelle(t.name)) << t.name.toStdString();
    for (const db::Abfrage& a : v1.abfragen()) EXPECT_TRUE(d.HatAbfrage(a.name)) << a.name.toStdString();
    d.OpenRecordset(T("Platz")).setIndex(T("BereichName"));
    // A second handing of the same design while the file is open is fine.
    db::Database::Open(pfad, v1);
  }

  // A different declaration is refused loudly, and so is opening with another design;
  // the file stays as it was.
  db::Schema anders = testdb::TestSchema(1);
  anders.tabelle(T("Fremd"), {db::Spalte::Text(T("X"))});
  EXPECT_THROW(db::SchemaAnmelden(T("gaeste-anmeldung.mdb"), anders), db::Fehler);
  EXPECT_THROW(db::SchemaAnmelden(T("gaeste-anmeldung.mdb"), testdb::TestSchema(2)), db::Fehler);
  EXPECT_THROW(db::Database::Open(pfad, anders), db::Fehler);
  EXPECT_FALSE(db::Database::Open(pfad).HatTabelle(T("Fremd")));
  ASSERT_NE(db::AngemeldetesSchema(T("/irgendwo/gaeste-anmeldung.mdb")), nullptr);
  EXPECT_EQ(db::AngemeldetesSchema(T("gaeste-anmeldung.mdb"))->version(), 1);
  EXPECT_EQ(db::AngemeldetesSchema(T("andere.mdb")), nullptr);
}

TEST(Datenbank, ZweitesSchemaFuerEineOffeneDateiWirdNichtStillUebergangen) {
  QTemporaryDir dir;
  const QString pfad = dir.filePath(T("offen.mdb"));
  db::Database::Open(pfad, testdb::TestSchema(1)).Close();
  // Opened as it is first, the file then gets the design handed later.
  db::Database ohne = db::Database::Open(pfad);
  db::Schema v2 = testdb::TestSchema(2);
  v2.tabelle(T("Neu"), {db::Spalte::Counter(T("ID"))});
  db::Database mit = db::Database::Open(pfad, v2);
  EXPECT_TRUE(ohne.HatTabelle(T("Neu")));
  // A different design for the same open file is refused.
  db::Schema v3 = testdb::TestSchema(3);
  EXPECT_THROW(db::Database::Open(pfad, v3), db::Fehler);
  EXPECT_TRUE(mit.isOpen());
}

// The typed and the stored form, their near misses and impossible days, as date and date-time.
TEST(Datenbank, DatumsfunktionLiestDieUeblichenFormen) {
  testdb::TestDb t;
  const struct {
    const char* text;
    const char* datum;  // nullptr: NULL
  } faelle[] = {{"1.1.2000", "2000-01-01"},   {"01.02.2020", "2020-02-01"}, {"1.12.2020", "2020-12-01"},
                {"31.1.2020", "2020-01-31"},  {"2020-03-04", "2020-03-04"}, {"31.02.2020", nullptr},
                {"2020-02-30", nullptr},      {"00.01.2020", nullptr},      {"01.01.0000", nullptr},
                {" 1.1.2000", "2000-01-01"},  {"1.1.20", "2020-01-01"},     {"1.1.2000 12:30", "2000-01-01"},
                {"1.1.200", nullptr},         {"1..2000", nullptr},         {"1.a.2000", nullptr},
                {"123.1.2000", nullptr},      {"bald", nullptr},            {"", nullptr}};
  for (const auto& f : faelle) {
    db::Recordset rs = t.db.OpenRecordset(T("SELECT vm_datum(?1), vm_zeit(?1)"), {QString::fromUtf8(f.text)});
    if (f.datum) {
      EXPECT_EQ(rs(0).toString(), T(f.datum)) << f.text;
      EXPECT_TRUE(rs(1).toString().startsWith(T(f.datum) + u' ')) << f.text;
    } else {
      EXPECT_TRUE(rs(0).isNull()) << f.text;
      EXPECT_TRUE(rs(1).isNull()) << f.text;
    }
  }
}

TEST(Datenbank, DatumsfunktionLiestMonatsnamen) {
  testdb::TestDb t;
  const struct {
    const char* text;
    const char* erwartet;
  } faelle[] = {{"5.Jan.2024", "2024-01-05"}, {"5. Jan. 2024", "2024-01-05"}, {"05. März 2024", "2024-03-05"},
                {"5.Foo.2024", nullptr}};
  for (const auto& f : faelle) {
    db::Recordset rs = t.db.OpenRecordset(T("SELECT vm_datum(?1)"), {QString::fromUtf8(f.text)});
    if (f.erwartet) {
      EXPECT_EQ(rs(0).toString(), T(f.erwartet)) << f.text;
    } else {
      EXPECT_TRUE(rs(0).isNull()) << f.text;
    }
  }
}

// A file whose indexes were built in SQLite's own NOCASE order (which folds A-Z only; an
// older version of the program, or a tool) has them rebuilt once when it is opened or
// attached: searches then find umlauts in any case, the file is sound, and a plain SQLite
// tool still reads it.
TEST(Datenbank, IndizesInAlterOrdnungWerdenEinmalNeuGebaut) {
  TestDb t;
  const QString zweite = t.datei(T("zweite.mdb"));
  db::Database::Open(zweite, testdb::TestSchema()).Close();
  t.db.Close();
  auto roh = [](const QString& pfad, const std::function<void(sqlite3*)>& f) {
    sqlite3* d = nullptr;
    ASSERT_EQ(sqlite3_open_v2(pfad.toUtf8().constData(), &d, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    f(d);
    sqlite3_close(d);
  };
  auto ausfuehren = [](sqlite3* d, const char* sql) { EXPECT_EQ(sqlite3_exec(d, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; };
  for (const QString& pfad : {t.pfad, zweite})
    roh(pfad, [&](sqlite3* d) {
      ausfuehren(d, "DROP TABLE text_collation");
      ausfuehren(d, "INSERT INTO Platz (RNummer, Name) VALUES (1, 'MÜLLER'), (2, 'Mübe'), (3, 'Müller'), (4, 'müller')");
    });
  db::Database d = db::Database::Open(t.pfad, testdb::TestSchema());
  d.Attach(zweite, T("z"));
  for (const char* tabelle : {"Platz", "z.Platz"}) {
    db::Recordset rs = d.OpenRecordset(T("SELECT count(*) FROM %1 WHERE Name = ?1").arg(T(tabelle)), {T("MÜLLER")});
    EXPECT_EQ(rs(0).toLongLong(), 3) << tabelle;
  }
  EXPECT_EQ(testdb::werte(d.OpenRecordset(T("SELECT * FROM pragma_integrity_check")), 0), QStringList{T("ok")});
  EXPECT_FALSE(d.Tabellennamen().join(u' ').contains(T("text_collation")));
  d.Close();
  for (const QString& pfad : {t.pfad, zweite})
    roh(pfad, [&](sqlite3* r) {
      sqlite3_stmt* s = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(r, "SELECT (SELECT version FROM text_collation), count(*) FROM Platz", -1, &s, nullptr),
                SQLITE_OK);
      ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
      EXPECT_EQ(sqlite3_column_int(s, 0), 1);
      EXPECT_EQ(sqlite3_column_int(s, 1), 4);
      sqlite3_finalize(s);
    });
}

// Another workstation holds two files. Inside one action the first write waits the program's
// one wait time, with the display on, and fails with the lock message; the second fails at
// once, without a second wait. The next action waits again.
TEST(Datenbank, EineAktionWartetHoechstensEinmal) {
  TestDb t;
  const db::Database zweite = db::Database::Open(t.datei(T("zweite.mdb")), testdb::TestSchema());
  QStringList anzeige;
  db::SetzeSperrAnzeige([&](bool wartet) { anzeige << (wartet ? T("wartet") : T("Ende")); });
  struct Zuruecksetzen {
    ~Zuruecksetzen() {
      db::SetzeSperrAnzeige({});
      db::SetzeSperrWartezeit(db::kSperrWartezeitMs);
    }
  } zuruecksetzen;
  testing_support::AndererArbeitsplatz erster(t.pfad), zweiter(zweite.path());
  erster.Sperren();
  zweiter.Sperren();
  auto schreiben = [](const db::Database& d) {
    try {
      d.Execute(T("INSERT INTO Katalog (Bezeichnung) VALUES ('x')"));
      return T("geschrieben");
    } catch (const db::Fehler& e) {
      return e.gesperrt() ? e.meldung() : T("anderer Fehler: ") + e.meldung();
    }
  };
  QElapsedTimer uhr;
  uhr.start();
  {
    const db::Sperraktion aktion;
    EXPECT_TRUE(schreiben(t.db).startsWith(T("Die Datenbank test.mdb ist gesperrt")));
    EXPECT_EQ(anzeige, QStringList({T("wartet"), T("Ende")}));
    EXPECT_TRUE(schreiben(zweite).startsWith(T("Die Datenbank zweite.mdb ist gesperrt")));
    EXPECT_EQ(anzeige.size(), 2) << "a second wait";
  }
  // a sanity bound only: one wait of the setting, not two of ten seconds
  EXPECT_LT(uhr.elapsed(), 8000);
  db::SetzeSperrWartezeit(100);
  {
    const db::Sperraktion aktion;
    EXPECT_TRUE(schreiben(zweite).startsWith(T("Die Datenbank zweite.mdb ist gesperrt")));
  }
  EXPECT_EQ(anzeige.size(), 4);
  erster.Freigeben();
  zweiter.Freigeben();
  for (const db::Database& d : {t.db, zweite})
    EXPECT_EQ(d.OpenRecordset(T("SELECT count(*) FROM Katalog"))(0).toLongLong(), 0);
}

// A modal window runs a deeper event loop than the action that shows it. There a statement
// that no action of that loop encloses (a timer's tick) waits its own wait although the
// enclosing action's wait has run out, and does not use up anything; a scope opened there
// (a press in the window) is an action of its own with a fresh wait. When the loop ends, the
// enclosing action is as it was: its wait still used up.
TEST(Datenbank, EineTiefereEreignisschleifeWartetFuerSich) {
  TestDb t;
  int warten = 0;
  db::SetzeSperrAnzeige([&](bool wartet) { warten += wartet ? 1 : 0; });
  db::SetzeSperrWartezeit(150);
  struct Zuruecksetzen {
    ~Zuruecksetzen() {
      db::SetzeSperrAnzeige({});
      db::SetzeSperrWartezeit(db::kSperrWartezeitMs);
    }
  } zuruecksetzen;
  testing_support::AndererArbeitsplatz anderer(t.pfad);
  anderer.Sperren();
  auto gesperrt = [&] {
    try {
      t.db.Execute(T("INSERT INTO Katalog (Bezeichnung) VALUES ('x')"));
      return false;
    } catch (const db::Fehler& e) {
      return e.gesperrt();
    }
  };
  const db::Sperraktion menue;
  EXPECT_TRUE(gesperrt());
  EXPECT_EQ(warten, 1);
  EXPECT_TRUE(gesperrt());
  EXPECT_EQ(warten, 1) << "one action waits once";
  QList<int> imFenster;
  QEventLoop fenster;
  QTimer::singleShot(0, &fenster, [&] {
    EXPECT_TRUE(gesperrt());  // the tick
    imFenster << warten;
    {
      const db::Sperraktion druck;
      EXPECT_TRUE(gesperrt());
      EXPECT_TRUE(gesperrt());
      imFenster << warten;
    }
    {
      const db::Sperraktion naechsterDruck;
      EXPECT_TRUE(gesperrt());
      imFenster << warten;
    }
    fenster.quit();
  });
  fenster.exec();
  EXPECT_EQ(imFenster, QList<int>({2, 3, 4}));
  EXPECT_TRUE(gesperrt());
  EXPECT_EQ(warten, 4) << "the menu's action waited anew";
}

// A file another workstation holds while it commits (no reader either) cannot even be opened
// for reading: the wait runs out and the layer gives its lock message, the same as for a write.
TEST(Datenbank, EinGesperrtesOeffnenMeldetDieSperre) {
  QTemporaryDir dir;
  const QString pfad = dir.filePath(T("zu.mdb"));
  db::Database::Open(pfad, testdb::TestSchema()).Close();
  db::SetzeSperrWartezeit(100);
  struct Zuruecksetzen {
    ~Zuruecksetzen() { db::SetzeSperrWartezeit(db::kSperrWartezeitMs); }
  } zuruecksetzen;
  testing_support::AndererArbeitsplatz anderer(pfad);
  anderer.Sperren(true);
  try {
    db::Database d = db::Database::Open(pfad, testdb::TestSchema());
    d.OpenRecordset(T("SELECT count(*) FROM Platz"))(0).toLongLong();
    FAIL() << "read through a lock";
  } catch (const db::Fehler& e) {
    EXPECT_TRUE(e.gesperrt());
    EXPECT_TRUE(e.meldung().startsWith(T("Die Datenbank zu.mdb ist gesperrt"))) << e.meldung().toStdString();
  }
  anderer.Freigeben();
  EXPECT_EQ(db::Database::Open(pfad, testdb::TestSchema()).OpenRecordset(T("SELECT count(*) FROM Platz"))(0).toLongLong(), 0);
}

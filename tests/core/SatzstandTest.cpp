// The copy of a row a record window keeps from its fill to its write: another workstation's
// commit in a written column refuses the write, its own writes and untouched columns do not.
#include "core/model/Satzstand.h"
#include "support/Arbeitsplatz.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using core::Satzstand;
using db::Spalte;
using testing_support::AndererArbeitsplatz;

db::Schema KleinesSchema() {
  db::Schema s(QStringLiteral("satzstandtest"), 1);
  s.tabelle(QStringLiteral("Boot"), {Spalte::Counter(QStringLiteral("ID")), Spalte::Text(QStringLiteral("Name")),
                                     Spalte::Double(QStringLiteral("Laenge")), Spalte::Date(QStringLiteral("Seit"))})
      .tabelle(QStringLiteral("Schlüssel"), {Spalte::Text(QStringLiteral("Code")), Spalte::Text(QStringLiteral("Name")),
                                            Spalte::Double(QStringLiteral("Laenge")), Spalte::Date(QStringLiteral("Seit"))},
               {db::Index{QStringLiteral("PrimaryKey"), {QStringLiteral("Code")}, true}});
  return s;
}

class SatzstandTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString pfad = dir.filePath(QStringLiteral("boote.mdb"));
  QString anhang = dir.filePath(QStringLiteral("anhang.mdb"));
  db::Database d = db::Database::Open(pfad, KleinesSchema());

  SatzstandTest() {
    for (const QString& p : {pfad, anhang}) {
      db::Database x = db::Database::Open(p, KleinesSchema());
      x.Execute(QStringLiteral("INSERT INTO Boot (ID, Name, Laenge, Seit) VALUES (5000000000, 'Möwe', 7.5, '2020-03-01')"));
      x.Execute(QStringLiteral("INSERT INTO \"Schlüssel\" (Code, Name, Laenge, Seit) VALUES ('K-7', 'Möwe', 7.5, '2020-03-01')"));
      if (p != pfad) x.Close();
    }
  }
  ~SatzstandTest() override { d.Close(); }
};

struct Fall {
  const char* tabelle;     // as the window names it
  const char* sqlTabelle;  // for the other workstation
  const char* schluesselspalte;
  db::Value schluessel;
};

const Fall kFaelle[] = {
    {"Boot", "Boot", "ID", db::Value(static_cast<qint64>(5000000000))},
    {"Schlüssel", "\"Schlüssel\"", "Code", db::Value(QStringLiteral("K-7"))},
    {"a.Boot", "Boot", "ID", db::Value(static_cast<qint64>(5000000000))},  // a table of an attached file
};

TEST_F(SatzstandTest, FremdeAenderungWirdErkanntEigeneNicht) {
  for (const Fall& f : kFaelle) {
    const QString tabelle = QString::fromUtf8(f.tabelle);
    SCOPED_TRACE(f.tabelle);
    const bool angehaengt = tabelle.startsWith(u"a.");
    if (angehaengt) d.Attach(anhang, QStringLiteral("a"));
    AndererArbeitsplatz anderer(angehaengt ? anhang : pfad);
    const QString schluesselspalte = QString::fromUtf8(f.schluesselspalte);
    const QVariant schluessel = f.schluessel.art() == db::Value::Art::Text ? QVariant(f.schluessel.toString())
                                                                          : QVariant(f.schluessel.toLongLong());
    const auto fremd = [&](const char* spalte, const QVariant& wert) {
      anderer.Ausfuehren(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                             .arg(QString::fromUtf8(f.sqlTabelle), QString::fromUtf8(spalte), schluesselspalte),
                         {wert, schluessel});
    };
    const auto eigen = [&](const char* spalte, const db::Value& wert) {
      d.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(tabelle, QString::fromUtf8(spalte), schluesselspalte),
                {wert, f.schluessel});
    };
    const QByteArray zeileSql = QByteArray("SELECT * FROM ") + f.sqlTabelle;

    Satzstand s(tabelle, schluesselspalte, {QStringLiteral("Name"), QStringLiteral("Laenge"), QStringLiteral("Seit")});
    ASSERT_TRUE(s.Merken(d, f.schluessel));
    EXPECT_EQ(s.Wert(QStringLiteral("name")), db::Value(QStringLiteral("Möwe")));
    EXPECT_NO_THROW(s.Pruefen(d, QStringLiteral("Boot Möwe")));

    // Another window of this workstation changes Seit: no conflict.
    eigen("Seit", db::Value(QDate(2021, 4, 1)));
    EXPECT_NO_THROW(s.Pruefen(d, QStringLiteral("Boot Möwe")));

    // The other workstation changes Laenge: a write of Laenge is refused, one of Name is not.
    fremd("Laenge", 8.0);
    try {
      s.Pruefen(d, QStringLiteral("Boot Möwe"), {QStringLiteral("Laenge"), QStringLiteral("Name")});
      ADD_FAILURE() << "another workstation's change went unnoticed";
    } catch (const db::Konflikt& e) {
      EXPECT_TRUE(e.meldung().startsWith(
          QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert (Boot Möwe: Laenge).")))
          << e.meldung().toStdString();
    }
    const QByteArray vorher = anderer.Abdruck(QString::fromUtf8(zeileSql));
    EXPECT_THROW(s.Zurueckschreiben(d, QStringLiteral("Boot Möwe"), {},
                                    [&] { eigen("Name", db::Value(QStringLiteral("falsch"))); }),
                 db::Konflikt);
    EXPECT_EQ(anderer.Abdruck(QString::fromUtf8(zeileSql)), vorher) << "nothing written";
    EXPECT_EQ(s.Wert(QStringLiteral("Laenge")), db::Value(7.5)) << "a refused write keeps the copy";

    // Own writes of Name, twice: the first is no conflict for the second.
    for (const char* name : {"Seeadler", "Kormoran"}) {
      s.Zurueckschreiben(d, QStringLiteral("Boot Möwe"), {QStringLiteral("Name")},
                         [&] { eigen("Name", db::Value(QString::fromUtf8(name))); });
      EXPECT_EQ(s.Wert(QStringLiteral("Name")), db::Value(QString::fromUtf8(name)));
    }
    // Laenge stays refused until the row is read again.
    EXPECT_THROW(s.Pruefen(d, QStringLiteral("Boot Möwe"), {QStringLiteral("Laenge")}), db::Konflikt);
    ASSERT_TRUE(s.Merken(d, f.schluessel));
    EXPECT_EQ(s.Wert(QStringLiteral("Laenge")), db::Value(8.0));
    EXPECT_NO_THROW(s.Pruefen(d, QStringLiteral("Boot Möwe")));
    // Null after the empty text is a change too; so is one inside the caller's transaction.
    fremd("Name", QStringLiteral(""));
    {
      db::Transaktion t(d);
      EXPECT_THROW(s.Pruefen(d, QStringLiteral("Boot Möwe"), {QStringLiteral("Name")}), db::Konflikt);
    }
    ASSERT_TRUE(s.Merken(d, f.schluessel));
    fremd("Name", QVariant());
    EXPECT_THROW(s.Pruefen(d, QStringLiteral("Boot Möwe"), {QStringLiteral("Name")}), db::Konflikt);
    fremd("Name", QStringLiteral("Möwe"));
    fremd("Laenge", 7.5);
    fremd("Seit", QStringLiteral("2020-03-01"));
    if (angehaengt) d.Detach(QStringLiteral("a"));
  }
}

// A refused write names the columns changed since the fill, as the table names them and in the
// order the write names them: those the watch saw another workstation change, and those that
// differed already between the row as shown and as stored when the copy began.
TEST_F(SatzstandTest, AblehnungNenntDieGeaendertenSpalten) {
  const db::Value boot(static_cast<qint64>(5000000000));
  AndererArbeitsplatz anderer(pfad);
  struct {
    const char* fall;
    QList<db::Value> gezeigt;  // the row as a list showed it (empty: read by key)
    const char* fremd;         // the other workstation's change after the copy began
    const char* erwartet;      // how the message names the record
  } faelle[] = {
      {"watched", {}, "Laenge = 8, Seit = '2021-01-01'", "Boot Möwe: Seit, Laenge"},
      {"shown otherwise", {db::Value(QStringLiteral("Kranich")), db::Value(7.5), db::Value(QDate(2020, 3, 1))}, nullptr,
       "Boot Möwe: Name"},
      {"both", {db::Value(QStringLiteral("Kranich")), db::Value(7.5), db::Value(QDate(2020, 3, 1))}, "Laenge = 8",
       "Boot Möwe: Name, Laenge"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // the window names its columns in another letter case than the table
    Satzstand s(QStringLiteral("Boot"), QStringLiteral("ID"),
                {QStringLiteral("name"), QStringLiteral("LAENGE"), QStringLiteral("seit")});
    if (f.gezeigt.isEmpty()) ASSERT_TRUE(s.Merken(d, boot));
    else s.Merken(d, boot, f.gezeigt);
    if (f.fremd) anderer.Ausfuehren(QStringLiteral("UPDATE Boot SET %1").arg(QString::fromUtf8(f.fremd)));
    try {
      s.Pruefen(d, QStringLiteral("Boot Möwe"), {QStringLiteral("seit"), QStringLiteral("name"), QStringLiteral("laenge")});
      ADD_FAILURE() << "the change went unnoticed";
    } catch (const db::Konflikt& e) {
      EXPECT_EQ(e.meldung(), db::Konflikt::Bei(QString::fromUtf8(f.erwartet)).meldung());
    }
    anderer.Ausfuehren(QStringLiteral("UPDATE Boot SET Name = 'Möwe', Laenge = 7.5, Seit = '2020-03-01'"));
  }
  EXPECT_EQ(db::Konflikt::Bei(QStringLiteral("Boot Möwe"), {QStringLiteral("Name"), QStringLiteral("Laenge")}).meldung(),
            QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert (Boot Möwe: Name, "
                           "Laenge). Ihre Änderung wurde nicht gespeichert; Ihre Eingaben bleiben erhalten. Laden Sie "
                           "den Datensatz neu, um den geänderten Stand zu sehen."));
}

TEST_F(SatzstandTest, GezeigteZeileGeloeschteZeileUndNichtGeladen) {
  Satzstand s(QStringLiteral("Schlüssel"), QStringLiteral("Code"), {QStringLiteral("Name"), QStringLiteral("Seit")});
  EXPECT_THROW(s.Pruefen(d, QStringLiteral("K-7")), db::Fehler) << "nothing remembered: never written";
  EXPECT_FALSE(s.Merken(d, db::Value(QStringLiteral("K-8"))));
  EXPECT_FALSE(s.Gemerkt());

  // The window read its row, then the other workstation committed before the copy began:
  // the copy is what the window shows, and the other's change counts.
  db::Recordset r = d.OpenRecordset(QStringLiteral("SELECT Code, Name, Seit FROM \"Schlüssel\""), db::Art::Snapshot);
  AndererArbeitsplatz anderer(pfad);
  anderer.Ausfuehren(QStringLiteral("UPDATE \"Schlüssel\" SET Name = 'Kranich'"));
  s.Merken(d, r, db::Value(QStringLiteral("K-7")));
  EXPECT_EQ(s.Wert(QStringLiteral("Seit")), db::Value(QDate(2020, 3, 1)));
  EXPECT_EQ(s.Wert(QStringLiteral("Name")), db::Value(QStringLiteral("Möwe")));
  EXPECT_THROW(s.Pruefen(d, QStringLiteral("K-7"), {QStringLiteral("Name")}), db::Konflikt);
  EXPECT_NO_THROW(s.Pruefen(d, QStringLiteral("K-7"), {QStringLiteral("Seit")}));
  EXPECT_THROW(s.Pruefen(d, QStringLiteral("K-7"), {QStringLiteral("Laenge")}), db::Fehler) << "a column never shown";

  // Deleted by the other workstation: every check and write says so, none writes or re-creates.
  ASSERT_TRUE(s.Merken(d, db::Value(QStringLiteral("K-7"))));
  Satzstand boot(QStringLiteral("Boot"), QStringLiteral("ID"), {QStringLiteral("Name")});
  ASSERT_TRUE(boot.Merken(d, db::Value(static_cast<qint64>(5000000000))));
  anderer.Ausfuehren(QStringLiteral("DELETE FROM \"Schlüssel\""));
  anderer.Ausfuehren(QStringLiteral("DELETE FROM Boot"));
  try {
    s.Pruefen(d, QStringLiteral("K-7"));
    ADD_FAILURE() << "a vanished row went unnoticed";
  } catch (const db::Geloescht& e) {
    EXPECT_EQ(e.meldung(), QStringLiteral("Der Eintrag wurde inzwischen an einem anderen Arbeitsplatz gelöscht; es wurde "
                                          "nichts gespeichert."));
  }
  bool geschrieben = false;
  EXPECT_THROW(s.Zurueckschreiben(d, QStringLiteral("K-7"), {}, [&] { geschrieben = true; }), db::Geloescht);
  EXPECT_FALSE(geschrieben);
  {
    db::Transaktion t(d);  // inside the caller's transaction as well
    EXPECT_THROW(boot.Pruefen(d, QStringLiteral("Möwe")), db::Geloescht);
  }
  EXPECT_THROW(Satzstand::Vorhanden(d, QStringLiteral("Boot"), QStringLiteral("ID"), boot.Schluessel()), db::Geloescht);
  EXPECT_THROW(Satzstand::Loeschen(d, QStringLiteral("Schlüssel"), QStringLiteral("Code"), s.Schluessel()), db::Geloescht);
  EXPECT_EQ(anderer.Abdruck(QStringLiteral("SELECT * FROM Boot UNION ALL SELECT * FROM \"Schlüssel\"")), QByteArray());

  // A row that is there: found, and deleted once.
  d.Execute(QStringLiteral("INSERT INTO Boot (ID, Name) VALUES (7, 'Ente')"));
  EXPECT_NO_THROW(Satzstand::Vorhanden(d, QStringLiteral("Boot"), QStringLiteral("ID"), db::Value(qint64(7))));
  EXPECT_NO_THROW(Satzstand::Loeschen(d, QStringLiteral("Boot"), QStringLiteral("ID"), db::Value(qint64(7))));
  EXPECT_THROW(Satzstand::Loeschen(d, QStringLiteral("Boot"), QStringLiteral("ID"), db::Value(qint64(7))), db::Geloescht);

  // A counter key without a row remembers nothing; a row gone within the write is not taken
  // for written from the watch's copy: the write rolls back.
  EXPECT_FALSE(boot.Merken(d, db::Value(qint64(4711))));
  d.Execute(QStringLiteral("INSERT INTO Boot (ID, Name) VALUES (8, 'Taucher')"));
  ASSERT_TRUE(boot.Merken(d, db::Value(qint64(8))));
  EXPECT_THROW(boot.Zurueckschreiben(d, QStringLiteral("Taucher"), {QStringLiteral("Name")},
                                     [&] { d.Execute(QStringLiteral("DELETE FROM Boot WHERE ID = 8")); }),
               db::Geloescht);
  EXPECT_EQ(d.OpenRecordset(QStringLiteral("SELECT Name FROM Boot WHERE ID = 8"))(0), db::Value(QStringLiteral("Taucher")));
}

}  // namespace

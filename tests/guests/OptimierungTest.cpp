// "DB Optimieren": the fold of the guest receipts and crane bookings into gaesteT.mdb, the
// empty sources, a pass that fails, and the question that starts it.
#include "core/model/Programm.h"
#include "guests/infoBox.h"
#include "guests/model/Gastbeleg.h"
#include "guests/model/Optimierung.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;
using namespace guests;

namespace {

// Works on two databases: gast() and kran() fill the source opened by GaesteOeffnen(), while
// lookup() and zeilen() reach the target gaesteT.mdb. Both hold a table called Verrechnung, so the
// helper used decides which one a statement touches.
class Optimieren : public ::testing::Test {
 protected:
  Hafen hafen;
  // Declared after hafen, so it is built after the harbour and destroyed before it.
  ScriptedResponder antworten;

  // Opens the target anew on each call, so a check after a pass reads the file and not a handle
  // from before it.
  db::Database lookup() const {
    return db::Database::Open(vb::DateiFinden(hafen.dirs.daten, QStringLiteral("gaesteT.mdb")));
  }
  // Returns void because gtest's ASSERT macros need that.
  void gast(const char* vorname, const char* name, const char* kennzeichen, const char* platz, const QDate& anreise) {
    Gastbeleg b;
    b[gast::Vorname] = QString::fromUtf8(vorname);
    b[gast::Nachname] = QString::fromUtf8(name);
    b[gast::Adresse] = QStringLiteral("Seeweg 1");
    b[gast::Kennzeichen] = QString::fromUtf8(kennzeichen);
    b[gast::PlatzNr] = QString::fromUtf8(platz);
    // Arrival and departure share one day, so a single date describes the stay.
    b.anreise = b.abreise = anreise;
    // nullopt leaves the receipt number to the store, and key 0 ties the rental to no berth of the
    // plan; the berth number is plain text here.
    ASSERT_TRUE(VermietungSpeichern({b, std::nullopt, 0}, anreise));
  }
  static void kran(const char* name, const char* boot) {
    GaesteOeffnen().Execute(QStringLiteral("INSERT INTO Verrechnung (Name, Bootsnummer) VALUES (?, ?)"),
                            {db::Value(QString::fromUtf8(name)), db::Value(QString::fromUtf8(boot))});
  }
  // Gives each row as its fields joined by "|", so one list comparison checks content, row count
  // and order.
  QStringList zeilen(const char* sql) const {
    QStringList l;
    // The Database from lookup() is a temporary that ends with this statement; the loop reads on
    // from the recordset alone.
    db::Recordset rs = lookup().OpenRecordset(QString::fromUtf8(sql), {}, db::Art::Snapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList z;
      for (int c = 0; c < rs.FieldCount(); ++c) z << rs(c).toString();
      l << z.join(u'|');
    }
    return l;
  }
};

}  // namespace

TEST_F(Optimieren, FaltetGaesteUndKranbuchungen) {
  gast("Hans", "Muster", "ZH 1", "A1", QDate(2024, 3, 1));
  gast("Hans", "Muster", "ZH 1", "B7", QDate(2024, 4, 1));  // another date and berth: the same guest
  gast("Hans", "Muster", "ZH 1", "C2", QDate(2024, 5, 1));
  gast("hans", "Muster", "ZH 1", "A1", QDate(2024, 3, 1));  // letter case counts
  gast("", "", "ZH 1", "D4", QDate(2024, 3, 1));            // empty names: a guest of their own
  kran("Werft Nord", "BN 1");
  kran("Werft Nord", "BN 1");
  kran("Werft Nord", "BN 2");
  // A leftover in the target, which the pass must replace rather than add to.
  lookup().Execute(QStringLiteral("INSERT INTO Verrechnung (Name) VALUES ('alt')"));
  QStringList schritte;
  ASSERT_TRUE(DatenbankOptimieren([&](const QString& s) { schritte << s; }));
  EXPECT_EQ(schritte.value(0), QStringLiteral("Schritt 1 von 10"));
  EXPECT_EQ(schritte.last(), QStringLiteral("Schritt 9 von 10"));
  // Five receipts fold into three rows. The three of "Hans" become one with Uebertragen 3, keeping
  // berth A1 and the date of the first; "hans" counts 1, and the empty names appear as "-".
  EXPECT_EQ(zeilen("SELECT Vorname, Nachname, Kennzeichen, PlatzNr, Anreise, Uebertragen FROM Gaeste ORDER BY Beleg"),
            (QStringList{QStringLiteral("Hans|Muster|ZH 1|A1|01.03.2024|3"), QStringLiteral("hans|Muster|ZH 1|A1|01.03.2024|1"),
                         QStringLiteral("-|-|ZH 1|D4|01.03.2024|1")}));
  EXPECT_EQ(zeilen("SELECT Name, Bootsnummer FROM Verrechnung ORDER BY BelegNr"),
            (QStringList{QStringLiteral("Werft Nord|BN 1"), QStringLiteral("Werft Nord|BN 2")}));
}

// An empty source table still clears its counterpart, and the other table is filled as usual.
TEST_F(Optimieren, LeereQuelleLeertNurIhreTabelle) {
  lookup().Execute(QStringLiteral("INSERT INTO Gaeste (Nachname) VALUES ('alt')"));
  lookup().Execute(QStringLiteral("INSERT INTO Verrechnung (Name) VALUES ('alt')"));
  kran("Werft Nord", "BN 1");
  // The empty callback shows that progress reporting is optional.
  ASSERT_TRUE(DatenbankOptimieren({}));
  EXPECT_TRUE(zeilen("SELECT Nachname FROM Gaeste").isEmpty());
  EXPECT_EQ(zeilen("SELECT Name FROM Verrechnung"), QStringList{QStringLiteral("Werft Nord")});
  // and the other way round
  GaesteOeffnen().Execute(QStringLiteral("DELETE FROM Verrechnung"));
  gast("Hans", "Muster", "ZH 1", "A1", QDate(2024, 3, 1));
  ASSERT_TRUE(DatenbankOptimieren({}));
  EXPECT_EQ(zeilen("SELECT Nachname FROM Gaeste"), QStringList{QStringLiteral("Muster")});
  // The row cleared here is the "Werft Nord" that the first pass wrote.
  EXPECT_TRUE(zeilen("SELECT Name FROM Verrechnung").isEmpty());
}

TEST_F(Optimieren, GesperrteDateiBehaeltDieAlteTabelle) {
  gast("Hans", "Muster", "ZH 1", "A1", QDate(2024, 3, 1));
  lookup().Execute(QStringLiteral("INSERT INTO Gaeste (Nachname) VALUES ('alt')"));
  {
    // The inner block destroys anderer before the table is read below.
    testing_support::AndererArbeitsplatz anderer(vb::DateiFinden(hafen.dirs.daten, QStringLiteral("gaesteT.mdb")));
    anderer.Sperren();
    QString fehler;
    EXPECT_FALSE(DatenbankOptimieren({}, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
  }
  // Only "alt" remains: the failed pass neither removed the old row nor left "Muster" behind.
  EXPECT_EQ(zeilen("SELECT Nachname FROM Gaeste"), QStringList{QStringLiteral("alt")});
}

TEST_F(Optimieren, NurNachDerFrage) {
  gast("Hans", "Muster", "ZH 1", "A1", QDate(2024, 3, 1));
  // The answer is scripted before the call because the question comes up while the call runs.
  antworten.no(QStringLiteral("Wollen Sie die Datenbank jetzt Optimieren ?"));
  core::P().dienste.aufrufen(core::einstieg::DB_Optimieren);
  EXPECT_TRUE(zeilen("SELECT Nachname FROM Gaeste").isEmpty());
  antworten.yes(QStringLiteral("Wollen Sie die Datenbank jetzt Optimieren ?"));
  core::P().dienste.aufrufen(core::einstieg::DB_Optimieren);
  EXPECT_EQ(zeilen("SELECT Nachname FROM Gaeste"), QStringList{QStringLiteral("Muster")});
  // The info window must be unloaded again once the pass is over.
  EXPECT_FALSE(infoBox::Geladen());
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

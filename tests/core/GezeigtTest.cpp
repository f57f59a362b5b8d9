// What a list showed, checked where a press acts on one of its rows: another workstation's
// change since the showing refuses the delete (naming the row and its columns), a row gone
// is named as gone, an unchanged row is deleted; a panel's write from a list row compares
// with the row as the list showed it, not as it was stored at the click.
#include "core/model/Gezeigt.h"
#include "support/Arbeitsplatz.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using core::Gezeigt;
using db::Spalte;
using testing_support::AndererArbeitsplatz;

db::Schema KleinesSchema() {
  db::Schema s(QStringLiteral("gezeigttest"), 1);
  s.tabelle(QStringLiteral("Eintrag"), {Spalte::Counter(QStringLiteral("ID")), Spalte::Text(QStringLiteral("Name")),
                                        Spalte::Double(QStringLiteral("Betrag")), Spalte::Text(QStringLiteral("Offen"))});
  return s;
}

class GezeigtTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString pfad = dir.filePath(QStringLiteral("eintraege.mdb"));
  db::Database d = db::Database::Open(pfad, KleinesSchema());

  GezeigtTest() {
    d.Execute(QStringLiteral("INSERT INTO Eintrag (ID, Name, Betrag) VALUES (1, 'Muster', 50.0), (2, 'Beispiel', 20.0), "
                             "(3, 'Dritter', 10.0)"));
  }
  ~GezeigtTest() override { d.Close(); }
  // the list of the open entries, as a fill shows it
  Gezeigt Liste() const {
    db::Lesesperre sperre(d);
    return Gezeigt::Lesen(d, QStringLiteral("Eintrag"), QStringLiteral("ID"), QStringLiteral("Offen IS NULL"));
  }
  qint64 Anzahl() const {
    return d.OpenRecordset(QStringLiteral("SELECT count(*) FROM Eintrag"), db::Art::Snapshot)(0).toLongLong();
  }
};

TEST_F(GezeigtTest, LoeschenNurWieGezeigt) {
  const struct {
    const char* fall;
    const char* sql;  // what the other workstation does after the list showed the rows ("" nothing)
    bool geloescht;
    const char* meldung;  // a part of the refusal's message
  } faelle[] = {
      {"unverändert", "", true, ""},
      {"derselbe Wert noch einmal", "UPDATE Eintrag SET Betrag = 50 WHERE ID = 1", true, ""},
      {"Betrag geändert", "UPDATE Eintrag SET Betrag = 80 WHERE ID = 1", false, "(Buchung 1: Betrag); er wurde nicht"},
      {"zwei Spalten", "UPDATE Eintrag SET Name = 'Neu', Offen = 'JA' WHERE ID = 1", false, "(Buchung 1: Name, Offen)"},
      {"gelöscht", "DELETE FROM Eintrag WHERE ID = 1", false, "gelöscht (Buchung 1)"},
      // another row's change is none of this row's
      {"eine andere Zeile", "UPDATE Eintrag SET Betrag = 99 WHERE ID = 2", true, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    d.Execute(QStringLiteral("DELETE FROM Eintrag"));
    d.Execute(QStringLiteral("INSERT INTO Eintrag (ID, Name, Betrag) VALUES (1, 'Muster', 50.0), (2, 'Beispiel', 20.0)"));
    const Gezeigt liste = Liste();
    if (*f.sql) AndererArbeitsplatz(pfad).Ausfuehren(QString::fromUtf8(f.sql));
    const qint64 vorher = Anzahl();
    QString meldung;
    try {
      liste.Loeschen(d, db::Value(qint64(1)), QStringLiteral("Buchung 1"));
    } catch (const db::Fehler& e) {
      meldung = e.meldung();
      EXPECT_TRUE(dynamic_cast<const db::Konflikt*>(&e) || dynamic_cast<const db::Geloescht*>(&e));
    }
    if (f.geloescht) {
      EXPECT_EQ(meldung, QString());
      EXPECT_EQ(Anzahl(), vorher - 1);
    } else {
      EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.meldung))) << meldung.toStdString();
      EXPECT_EQ(Anzahl(), vorher) << "nothing deleted";
    }
  }
}

TEST_F(GezeigtTest, EineStornierungNenntIhreTatUndEinNieGezeigterEintragWirdAbgelehnt) {
  const Gezeigt liste = Liste();
  AndererArbeitsplatz(pfad).Ausfuehren(QStringLiteral("UPDATE Eintrag SET Betrag = 80 WHERE ID = 2"));
  try {
    liste.Pruefen(d, db::Value(qint64(2)), QStringLiteral("Beleg 2"), QStringLiteral("storniert"));
    ADD_FAILURE() << "a changed receipt is cancelled";
  } catch (const db::Konflikt& k) {
    EXPECT_TRUE(k.meldung().endsWith(QStringLiteral("(Beleg 2: Betrag); er wurde nicht storniert."))) << k.meldung().toStdString();
  }
  // a row that joined after the fill was never shown: nothing acts on it as if it had been
  AndererArbeitsplatz(pfad).Ausfuehren(QStringLiteral("INSERT INTO Eintrag (ID, Name) VALUES (7, 'Neu')"));
  EXPECT_THROW(liste.Pruefen(d, db::Value(qint64(7)), QStringLiteral("Buchung 7")), db::Konflikt);
  EXPECT_THROW(liste.Pruefen(d, db::Value(qint64(8)), QStringLiteral("Buchung 8")), db::Geloescht);
}

TEST_F(GezeigtTest, DerSatzEinesPanelsVergleichtMitDerGezeigtenZeile) {
  const Gezeigt liste = Liste();
  // another workstation changes the row after the fill and before the click on it
  AndererArbeitsplatz(pfad).Ausfuehren(QStringLiteral("UPDATE Eintrag SET Name = 'Anders' WHERE ID = 1"));
  core::Satzstand satz = liste.Satz(d, db::Value(qint64(1)), {QStringLiteral("name"), QStringLiteral("Betrag")});
  ASSERT_TRUE(satz.Gemerkt());
  EXPECT_EQ(satz.Wert(QStringLiteral("Name")).toString(), QStringLiteral("Muster")) << "the value as shown";
  EXPECT_THROW(satz.Pruefen(d, QStringLiteral("Eintrag 1"), {QStringLiteral("Name")}), db::Konflikt);
  EXPECT_NO_THROW(satz.Pruefen(d, QStringLiteral("Eintrag 1"), {QStringLiteral("Betrag")}))
      << "a column that is as shown may be written";
  // a row the list did not show gives no state to write with
  EXPECT_FALSE(liste.Satz(d, db::Value(qint64(9)), {QStringLiteral("Name")}).Gemerkt());
}

TEST_F(GezeigtTest, ZeilenMehrererAnzeigenUndEinTeil) {
  Gezeigt auswahl;
  {
    db::Lesesperre sperre(d);
    auswahl = Gezeigt::Lesen(d, QStringLiteral("Eintrag"), QStringLiteral("ID"), QStringLiteral("ID = ?"), {db::Value(qint64(1))});
  }
  // the second row is selected later, after the first changed: the first keeps its copy
  AndererArbeitsplatz(pfad).Ausfuehren(QStringLiteral("UPDATE Eintrag SET Betrag = 51 WHERE ID = 1"));
  auswahl.Aufnehmen(
      Gezeigt::Lesen(d, QStringLiteral("Eintrag"), QStringLiteral("ID"), QStringLiteral("ID IN (1, 2)")));
  ASSERT_EQ(auswahl.Anzahl(), 2);
  EXPECT_EQ(auswahl.Wert(db::Value(qint64(1)), QStringLiteral("Betrag")).toDouble(), 50.0);
  core::Listenabweichung a = auswahl.Abweichung(d, core::Listenstand::Umfang::Genau);
  ASSERT_EQ(a.geaendert.size(), 1);
  EXPECT_EQ(a.geaendert.front().schluessel.toLongLong(), 1);
  EXPECT_TRUE(a.neu.isEmpty());
  // the part of the second row alone is as shown
  EXPECT_TRUE(auswahl.Teil({db::Value(qint64(2))}).Abweichung(d, core::Listenstand::Umfang::Genau).Leer());
  // a given condition: a row it selects now that was not shown has joined
  a = auswahl.Abweichung(d, core::Listenstand::Umfang::Genau, QStringLiteral("Betrag < 60"));
  ASSERT_EQ(a.neu.size(), 1);
  EXPECT_EQ(a.neu.front().toLongLong(), 3);
}

// The copy taken from the fill's own read is the one a read of its own gives; a read whose rows
// are not the table's is refused. Through another connection that has the file attached, the
// check of a row reads it there.
TEST_F(GezeigtTest, AusDerEigenenLesungUndUeberEineAngehaengteDatei) {
  Gezeigt mit = Gezeigt::Mitlesen(d, QStringLiteral("Eintrag"), QStringLiteral("ID"), QStringLiteral("Offen IS NULL"));
  d.Lesen(QStringLiteral("SELECT * FROM Eintrag ORDER BY Name"), {}, [&](const std::vector<db::Value>& z) { mit.Zeile(z); });
  const Gezeigt liste = Liste();
  ASSERT_EQ(mit.Anzahl(), liste.Anzahl());
  for (const db::Value& k : liste.Stand().Schluesselliste())
    for (const QString& spalte : liste.Stand().Spalten()) EXPECT_EQ(mit.Wert(k, spalte), liste.Wert(k, spalte)) << spalte.toStdString();
  EXPECT_TRUE(mit.Abweichung(d, core::Listenstand::Umfang::Genau).Leer());
  EXPECT_THROW(mit.Zeile(std::vector<db::Value>{db::Value(qint64(4)), db::Value(QStringLiteral("Kurz"))}), db::Fehler);

  QTemporaryDir anderer;
  db::Database haupt = db::Database::Open(anderer.filePath(QStringLiteral("haupt.mdb")), KleinesSchema());
  haupt.Attach(pfad, QStringLiteral("liste"));
  const Gezeigt dort = mit.Angehaengt(QStringLiteral("liste"));
  EXPECT_NO_THROW(dort.Pruefen(haupt, db::Value(qint64(2)), QStringLiteral("Buchung 2")));
  AndererArbeitsplatz(pfad).Ausfuehren(QStringLiteral("UPDATE Eintrag SET Name = 'Neu' WHERE ID = 2"));
  EXPECT_THROW(dort.Pruefen(haupt, db::Value(qint64(2)), QStringLiteral("Buchung 2")), db::Konflikt);
  haupt.Detach(QStringLiteral("liste"));
  haupt.Close();
}

// A fill that reads every column but keeps only some takes each kept value from its place in
// the row (the key among them), with equal texts kept once; a column the read does not give,
// or a row of another width, is refused. The copy checks only what it kept.
TEST_F(GezeigtTest, AusEinerBreiterenLesungNurDieBehaltenenSpalten) {
  d.Execute(QStringLiteral("UPDATE Eintrag SET Name = 'Muster' WHERE ID = 3"));
  const QStringList alle{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Betrag"), QStringLiteral("Offen")};
  Gezeigt mit = Gezeigt::Mitlesen(d, QStringLiteral("Eintrag"), QStringLiteral("ID"), QStringLiteral("Offen IS NULL"),
                                  {}, {QStringLiteral("Betrag"), QStringLiteral("ID")}, 3, alle);
  mit.TexteTeilen();
  d.Lesen(QStringLiteral("SELECT * FROM Eintrag"), {}, [&](const std::vector<db::Value>& z) { mit.Zeile(z); });
  ASSERT_EQ(mit.Anzahl(), 3);
  EXPECT_EQ(mit.Wert(db::Value(qint64(2)), QStringLiteral("Betrag")), db::Value(20.0));
  EXPECT_EQ(mit.Wert(db::Value(qint64(2)), QStringLiteral("ID")), db::Value(qint64(2)));
  EXPECT_TRUE(mit.Wert(db::Value(qint64(2)), QStringLiteral("Name")).isNull()) << "a column not kept";
  EXPECT_THROW(mit.Zeile(std::vector<db::Value>{db::Value(qint64(4)), db::Value(10.0)}), db::Fehler);
  EXPECT_THROW(Gezeigt::Mitlesen(d, QStringLiteral("Eintrag"), QStringLiteral("ID"), QStringLiteral("1"), {},
                                 {QStringLiteral("Name")}, 0, {QStringLiteral("ID"), QStringLiteral("Betrag")}),
               db::Fehler);
  // a change in a column not kept refuses nothing; one in a kept column does
  AndererArbeitsplatz(pfad).Ausfuehren(QStringLiteral("UPDATE Eintrag SET Name = 'Neu' WHERE ID = 1"));
  EXPECT_NO_THROW(mit.Pruefen(d, db::Value(qint64(1)), QStringLiteral("Buchung 1")));
  AndererArbeitsplatz(pfad).Ausfuehren(QStringLiteral("UPDATE Eintrag SET Betrag = 51 WHERE ID = 1"));
  EXPECT_THROW(mit.Pruefen(d, db::Value(qint64(1)), QStringLiteral("Buchung 1")), db::Konflikt);

  // equal texts kept once still compare as stored
  Gezeigt namen = Gezeigt::Mitlesen(d, QStringLiteral("Eintrag"), QStringLiteral("ID"), QStringLiteral("1"), {},
                                    {QStringLiteral("ID"), QStringLiteral("Name")});
  namen.TexteTeilen();
  d.Lesen(QStringLiteral("SELECT ID, Name FROM Eintrag"), {}, [&](const std::vector<db::Value>& z) { namen.Zeile(z); });
  EXPECT_EQ(namen.Wert(db::Value(qint64(3)), QStringLiteral("Name")), db::Value(QStringLiteral("Muster")));
  EXPECT_EQ(namen.Wert(db::Value(qint64(2)), QStringLiteral("Name")), db::Value(QStringLiteral("Beispiel")));
  EXPECT_TRUE(namen.Abweichung(d, core::Listenstand::Umfang::Genau).Leer());
}

// Rows a list read from a file's own connection, checked inside a transaction of another
// connection the file is attached to (one transaction over both files).
TEST_F(GezeigtTest, LoeschenUeberEineAngehaengteDatei) {
  const Gezeigt liste = Liste();
  db::Schema leer(QStringLiteral("gezeigttest2"), 1);
  leer.tabelle(QStringLiteral("Anderes"), {Spalte::Counter(QStringLiteral("ID"))});
  db::Database haupt = db::Database::Open(dir.filePath(QStringLiteral("haupt.mdb")), leer);
  haupt.Attach(pfad, QStringLiteral("eintr"));
  const Gezeigt angehaengt = liste.Angehaengt(QStringLiteral("eintr"));
  EXPECT_EQ(angehaengt.Tabelle(), QStringLiteral("eintr.Eintrag"));
  EXPECT_EQ(liste.Tabelle(), QStringLiteral("Eintrag"));
  AndererArbeitsplatz(pfad).Ausfuehren(QStringLiteral("UPDATE Eintrag SET Betrag = 80 WHERE ID = 2"));
  {
    db::Transaktion t(haupt);
    EXPECT_NO_THROW(angehaengt.Pruefen(haupt, db::Value(qint64(1)), QStringLiteral("Beleg 1")));
    EXPECT_THROW(angehaengt.Pruefen(haupt, db::Value(qint64(2)), QStringLiteral("Beleg 2")), db::Konflikt);
    angehaengt.Loeschen(haupt, db::Value(qint64(1)), QStringLiteral("Beleg 1"));
    t.commit();
  }
  EXPECT_EQ(Anzahl(), 2);
  haupt.Detach(QStringLiteral("eintr"));
  haupt.Close();
}

// A long list keeps only the columns it shows and its press depends on: a change of another
// column is none of its business, one of a kept column refuses the press.
TEST_F(GezeigtTest, NurDieGenanntenSpalten) {
  Gezeigt liste;
  {
    db::Lesesperre sperre(d);
    liste = Gezeigt::Lesen(d, QStringLiteral("Eintrag"), QStringLiteral("ID"), QStringLiteral("Offen IS NULL"), {},
                           {QStringLiteral("Name"), QStringLiteral("Offen")});
  }
  EXPECT_EQ(liste.Stand().Spalten(), (QStringList{QStringLiteral("Name"), QStringLiteral("Offen")}));
  AndererArbeitsplatz(pfad).Ausfuehren(QStringLiteral("UPDATE Eintrag SET Betrag = 99 WHERE ID = 1"));
  EXPECT_NO_THROW(liste.Pruefen(d, db::Value(qint64(1)), QStringLiteral("Buchung 1")));
  AndererArbeitsplatz(pfad).Ausfuehren(QStringLiteral("UPDATE Eintrag SET Offen = 'JA' WHERE ID = 1"));
  try {
    liste.Pruefen(d, db::Value(qint64(1)), QStringLiteral("Buchung 1"));
    ADD_FAILURE() << "a kept column changed";
  } catch (const db::Konflikt& k) {
    EXPECT_TRUE(k.meldung().contains(QStringLiteral("(Buchung 1: Offen)"))) << k.meldung().toStdString();
  }
  // read again by the list's condition, the entry has left the open ones
  EXPECT_EQ(liste.Abweichung(d, core::Listenstand::Umfang::Gelesene).weg.size(), 1);
}

}  // namespace

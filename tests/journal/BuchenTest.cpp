// The one posting function: what it stores, the guard against posting a source twice, and
// posting inside a caller's transaction over an attached vrsg.mdb.
#include "db/Spalten.h"
#include "journal/model/Buchen.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/db/Database.h"
#include "support/TestVerzeichnisse.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using journal::Journalbuchung;
namespace jsp = journal::jsp;

namespace {

Journalbuchung Eintrag(const QString& name, const QString& quelle = {}) {
  Journalbuchung b;
  b.name = name;
  b.adresse = u"Seeweg 1"_s;
  b.datum = QDate(2026, 3, 15);
  b.position(4) = {u"4711"_s, db::Value(u"1"_s), db::Value(12.5), db::Value(12.5)};
  b.quelle = quelle;
  return b;
}

QList<QStringList> Zeilen(const QString& daten) {
  db::Database vrsg = journal::VrsgOeffnen(daten);
  db::Recordset rs = vrsg.OpenRecordset(u"Journal"_s);
  QList<QStringList> z;
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList s;
    for (int i = 0; i < spalten::vrsg::Journal::Spaltenanzahl; ++i) s << (rs(i).isNull() ? u"<Null>"_s : rs(i).toString());
    z << s;
  }
  return z;
}

}  // namespace

TEST(Buchen, SchreibtDieSpaltenDesEintragsAlsText) {
  testing_support::TestVerzeichnisse v;
  Journalbuchung b = Eintrag(u"Muster Hans"_s);
  b.flaeche = db::Value(2.5 * 8);
  b.stornoDatum = QDate(2026, 1, 2);
  b.exportiert = true;
  b.position(10) = {QString(), db::Value(), db::Value(), db::Value(-60)};
  const auto r = journal::Buchen(v.daten, {b});
  ASSERT_TRUE(r.ok()) << r.fehler.toStdString();
  const auto z = Zeilen(v.daten);
  ASSERT_EQ(z.size(), 1);
  EXPECT_EQ(z[0][jsp::NR], QString::number(r.nummern.value(0)));
  EXPECT_EQ(z[0][jsp::Name], u"Muster Hans"_s);
  EXPECT_EQ(z[0][1], u"<Null>"_s);  // nothing writes the salutation
  EXPECT_EQ(z[0][jsp::PFlaeche], u"20"_s);
  EXPECT_EQ(z[0][jsp::StornoDatum], u"02.01.2026"_s);
  EXPECT_EQ(z[0][jsp::Konto(4)], u"4711"_s);
  EXPECT_EQ(z[0][jsp::Menge(4)], u"1"_s);
  EXPECT_EQ(z[0][jsp::Einzelpreis(4)], u"12,5"_s);
  EXPECT_EQ(z[0][jsp::Betrag(4)], u"12,5"_s);
  EXPECT_EQ(z[0][jsp::Konto(10)], u"<Null>"_s);  // an empty account stays Null
  EXPECT_EQ(z[0][jsp::Betrag(10)], u"-60"_s);
  EXPECT_EQ(z[0][jsp::Konto(1)], u"<Null>"_s);   // positions not booked stay Null
  EXPECT_EQ(z[0][jsp::UebergabeDatum], u"15.03.2026"_s);
  EXPECT_EQ(z[0][jsp::VRSGExport], u"JA"_s);
}

TEST(Buchen, EineQuelleWirdNurEinmalGebucht) {
  testing_support::TestVerzeichnisse v;
  auto r1 = journal::Buchen(v.daten, {Eintrag(u"A"_s, u"WL:1:2026"_s), Eintrag(u"B"_s, u"WL:2:2026"_s), Eintrag(u"C"_s)});
  ASSERT_TRUE(r1.ok());
  EXPECT_EQ(r1.gebucht(), 3);
  // a second run: the two sources are skipped (also twice in one run), the entry without a
  // source is posted again
  auto r2 = journal::Buchen(v.daten, {Eintrag(u"A"_s, u"WL:1:2026"_s), Eintrag(u"D"_s, u"WL:3:2026"_s),
                                      Eintrag(u"D"_s, u"WL:3:2026"_s), Eintrag(u"C"_s)});
  ASSERT_TRUE(r2.ok());
  EXPECT_EQ(r2.uebersprungen, (QStringList{u"WL:1:2026"_s, u"WL:3:2026"_s}));
  ASSERT_EQ(r2.nummern.size(), 4);
  EXPECT_EQ(r2.nummern[0], 0);
  EXPECT_GT(r2.nummern[1], r1.nummern[2]);
  EXPECT_EQ(r2.nummern[2], 0);
  EXPECT_EQ(Zeilen(v.daten).size(), 5);
}

// Asking which sources are posted reads vrsg.mdb: without the file none is, and the question
// does not make the file.
TEST(Buchen, GebuchtOhneJournaldateiMachtKeine) {
  testing_support::TestVerzeichnisse v;
  EXPECT_TRUE(journal::Gebucht(v.daten, {u"WL:1:2026"_s}).isEmpty());
  EXPECT_FALSE(QFile::exists(journal::VrsgPfad(v.daten)));
  ASSERT_TRUE(journal::Buchen(v.daten, {Eintrag(u"A"_s, u"WL:1:2026"_s)}).ok());
  EXPECT_EQ(journal::Gebucht(v.daten, {u"WL:1:2026"_s, u"WL:2:2026"_s}), QSet<QString>{u"WL:1:2026"_s});
}

TEST(Buchen, ImTransaktionDesAufrufersMitAngehaengterDatei) {
  testing_support::TestVerzeichnisse v;
  db::Schema quelleSchema(u"quelle"_s, 1);
  quelleSchema.tabelle(u"Liste"_s, {db::Spalte::Counter(u"ID"_s), db::Spalte::YesNo(u"Uebertragen"_s)});
  db::Database quelle = db::Database::Open(v.daten + u"/quelle.mdb"_s, quelleSchema);
  quelle.Execute(u"INSERT INTO Liste (Uebertragen) VALUES (0)"_s);
  journal::VrsgAnhang anhang(quelle, v.daten);

  auto markierenUndBuchen = [&](bool bestaetigen) {
    db::Transaktion t(quelle);
    auto r = journal::Buchen(quelle, anhang.alias(), {Eintrag(u"A"_s, u"Liste:1"_s), Eintrag(u"B"_s, u"Liste:1b"_s)});
    EXPECT_TRUE(r.ok()) << r.fehler.toStdString();
    quelle.Execute(u"UPDATE Liste SET Uebertragen = -1 WHERE ID = 1"_s);
    if (bestaetigen) t.commit();
  };
  markierenUndBuchen(false);  // rolled back: neither the rows nor their sources nor the mark
  EXPECT_TRUE(Zeilen(v.daten).isEmpty());
  EXPECT_FALSE(quelle.OpenRecordset(u"Liste"_s)(1).toBool());
  markierenUndBuchen(true);
  EXPECT_EQ(Zeilen(v.daten).size(), 2);
  EXPECT_TRUE(quelle.OpenRecordset(u"Liste"_s)(1).toBool());
  // the sources are known now
  auto r = journal::Buchen(v.daten, {Eintrag(u"A"_s, u"Liste:1"_s)});
  EXPECT_EQ(r.gebucht(), 0);
}

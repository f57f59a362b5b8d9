// marina.mdb: the berth table's layout, and every saved query run with its parameters on an
// empty and on a small filled database, checked against the columns its callers read.
#include "core/schema/MarinaSchema.h"
#include "platform/db/DbTestHilfe.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using db::Value;

namespace {

// The source text is UTF-8, and table names, queries and values contain umlauts.
QString T(const char* s) { return QString::fromUtf8(s); }

// A single value is given to every parameter of the query, however many it has. Otherwise the
// values go by position, and a position without a value gets a default Value. A query without
// parameters skips the loop.
db::Recordset abfrage(const db::Database& d, const QString& name, const QList<Value>& werte = {}) {
  db::QueryDef q = d.QueryDefs(name);
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, werte.size() == 1 ? werte[0] : werte.value(i));
  return q.OpenRecordset();
}

// Columns are addressed by their position in the table, so the rows depend on the fixed column
// order. Columns not named are left unset. The returned ID belongs to the row just stored and can
// be read only after Update.
qint64 neu(const db::Database& d, const QString& tabelle, const QList<std::pair<int, Value>>& werte) {
  db::Recordset rs = d.OpenRecordset(tabelle);
  rs.AddNew();
  for (const auto& [i, w] : werte) rs.setValue(i, w);
  rs.Update();
  return rs.LastModifiedId();
}

// Each test gets its own empty database in a temporary directory, and those that need rows call
// fuellen first. Since dir is declared before d, the database object is destroyed before the
// directory is removed.
class MarinaSchema : public ::testing::Test {
 protected:
  void SetUp() override { d = db::Database::Open(dir.filePath(T("marina.mdb")), core::MarinaSchema()); }

  // Two plans, five berths, persons, key groups with copies, cylinders with own keys, the
  // matrix and keys held by persons.
  void fuellen() {
    // All rows are written in one transaction that the commit at the end concludes.
    db::Transaktion tr(d);
    planA = neu(d, T("Bereich"), {{1, T("Hafen Nord")}, {2, T("PLAN1.MPD")}, {3, T("HN")}});
    planB = neu(d, T("Bereich"), {{1, T("Hafen Süd")}, {2, T("PLAN2.MPD")}, {3, T("HS")}});
    // RNummer, BereichID, PlatzNr, Kennzeichen 4, BootsType 5, Schiffsart 6, Bootsname 7,
    // Bezahlt 15, Strom 32, PlatzArt 45, Steg 51, SegelNr 56, Zone 80, Ad1Vorname 87, Ad1Name 88
    auto platz = [&](double r, qint64 plan, const char* nr, const char* name, const char* steg, const char* art) {
      // A null name makes a berth without a tenant: no surname, no boat name, not paid, and null
      // for the power column. Column 56 takes the last three digits of the drawing number, so
      // 100120 gives 120 and the plate reads "TG 120".
      return neu(d, T("Liegeplatz"),
                 {{1, r}, {2, plan}, {3, T(nr)}, {88, name ? Value(T(name)) : Value()}, {87, T("Hans")}, {51, T(steg)},
                  {45, T(art)}, {4, T("TG")}, {56, QString::number(int(r) % 1000)}, {5, T("Sunbeam")}, {6, T("Segelschiff")},
                  {7, name ? Value(T("Möwe ") + T(nr)) : Value()}, {15, name != nullptr}, {32, name ? Value(T("-1")) : Value()},
                  {80, T("2.50")}, {35, T("2,50")}, {36, T("8,00")}});
    };
    // The berths are stored out of order on purpose. By value plan A sorts as 2, 10, 12, as text
    // it would be 10, 12, 2, and stored it is 10, 2, 12, so a wrong sort shows up. The lower-case
    // "meister" serves the searches that ignore letter case.
    platz(100010, planA, "10", "Meier", "Nordsteg", "0");
    platz(100002, planA, "2", "Müller", "Nordsteg", "1");
    platz(100012, planA, "12", nullptr, "Nordsteg", "0");
    platz(100120, planB, "120", "meister", "Südsteg", "0");
    platz(100003, planB, "3", nullptr, "Südsteg", "1");

    // Only Anna Keller gets keys below; Otto Bauer stays without.
    persA = neu(d, T("Person"), {{1, T("Keller")}, {2, T("Anna")}});
    persB = neu(d, T("Person"), {{1, T("Bauer")}, {2, T("Otto")}});
    // Key groups: running number 2, 1, and one without number (sorted last).
    g2 = neu(d, T("KeyGruppe"), {{1, 2}, {2, T("S-200")}, {3, T("Haupttor")}});
    g1 = neu(d, T("KeyGruppe"), {{1, 1}, {2, T("S-100")}, {3, T("Büro")}});
    g0 = neu(d, T("KeyGruppe"), {{2, T("S-300")}, {3, T("Neu")}});
    // Cylinders: on plan A (door 5001, running 2), plan B (door 5002, running 1), in stock.
    zA = neu(d, T("Zylinder"), {{1, 2}, {2, 5001.0}, {3, planA}, {4, T("Tor Nord")}, {5, T("PZ")}, {10, T("Sperre A")}});
    zB = neu(d, T("Zylinder"), {{1, 1}, {2, 5002.0}, {3, planB}, {4, T("Tor Süd")}, {5, T("PZ")}});
    // The stock cylinder has neither a plan nor a door number, which gives the lists their null
    // fields.
    zL = neu(d, T("Zylinder"), {{1, 3}, {4, T("Lager")}, {5, T("HZ")}, {9, T("Z-9")}});
    // Three copies of group 1, one of group 2; two own keys of cylinder A.
    for (int i = 0; i < 3; ++i) kopien << neu(d, T("KeyEinzel"), {{1, g1}, {3, 0}});
    // A copy carries its group in column 1, an own key its cylinder in column 2. In kopien the
    // indexes 0 to 2 belong to group 1 and index 3 to group 2.
    kopien << neu(d, T("KeyEinzel"), {{1, g2}, {3, 0}});
    eigen << neu(d, T("KeyEinzel"), {{2, zA}, {3, 0}}) << neu(d, T("KeyEinzel"), {{2, zA}, {3, 0}});
    // Matrix: group 1 opens A and B, group 2 opens B.
    neu(d, T("SchlüsselZylinder"), {{0, g1}, {1, zA}});
    // In this table column 0 is the group and column 1 the cylinder. The group without a number
    // opens nothing, and no group opens the stock cylinder.
    neu(d, T("SchlüsselZylinder"), {{0, g1}, {1, zB}});
    neu(d, T("SchlüsselZylinder"), {{0, g2}, {1, zB}});
    // Anna holds one copy of group 1 (issued) and one own key of A.
    d.Execute(T("UPDATE KeyEinzel SET Ausgegeben = 1 WHERE ID IN (?1, ?2)"), {kopien[0], eigen[0]});
    // A key handed out is entered in two places: as issued on the key itself, and here as a row
    // that links it to the person.
    neu(d, T("PersonSchlüssel"), {{0, persA}, {1, kopien[0]}});
    neu(d, T("PersonSchlüssel"), {{0, persA}, {1, eigen[0]}});
    tr.commit();
  }

  QTemporaryDir dir;
  db::Database d;
  // The IDs stay 0 until fuellen has run.
  qint64 planA = 0, planB = 0, persA = 0, persB = 0, g0 = 0, g1 = 0, g2 = 0, zA = 0, zB = 0, zL = 0;
  QList<qint64> kopien, eigen;
};

}  // namespace

TEST_F(MarinaSchema, LiegeplatzHat159SpaltenInFesterReihenfolge) {
  db::Recordset rs = d.OpenRecordset(T("Liegeplatz"));
  // The samples below go up to index 158, so the test stops here if the table is shorter.
  ASSERT_EQ(rs.FieldCount(), 159);
  // Rows are written and read by column number throughout. A column inserted in the middle would
  // shift the later ones and put values into the wrong fields, which these samples reveal.
  const std::pair<int, const char*> stichproben[] = {{0, "ID"},          {1, "RNummer"},     {3, "PlatzNr"},   {14, "GastBelegt"},
                                                     {23, "Belegung"},   {45, "PlatzArt"},   {64, "EinbuchDatum"},
                                                     {65, "FreigabeBis"}, {86, "Status"},    {88, "Ad1Name"},  {99, "Ad2Vorname"},
                                                     {110, "Ad2GebDatum"}, {113, "SanAnlage"}, {127, "LfdNr"}, {139, "TmEMail"},
                                                     {146, "Ad3GebDatum"}, {155, "Verrechnen"}, {158, "Res158"}};
  for (const auto& [i, name] : stichproben) EXPECT_EQ(rs.Fields(i).Name(), T(name)) << i;
  EXPECT_EQ(rs.Fields(14).Type(), db::Typ::YesNo);
  EXPECT_EQ(rs.Fields(64).Type(), db::Typ::Date);
  EXPECT_EQ(rs.Fields(82).Type(), db::Typ::Text) << "dates written as text stay text";
  // The exchange table has the same number of columns as the berth table.
  EXPECT_EQ(d.OpenRecordset(T("PlatzTausch")).FieldCount(), 159);
  for (const char* t : {"Bereich", "Übersicht", "Bootstypen", "RAUMBezeichnung", "kennzahlen", "Artikel", "Bootswerft", "autotext",
                        "Zylinder", "Person", "KeyGruppe", "KeyEinzel", "SchlüsselZylinder", "PersonSchlüssel", "ZylinderTyp",
                        "Zylindersperrtyp", "ZylinderFärbung", "ZylinderLänge", "ZylinderSonder", "TürBezeichnung", "KeyBezeichnung"})
    EXPECT_TRUE(d.HatTabelle(T(t))) << t;

  // The indexes the program seeks on.
  const std::pair<const char*, const char*> indizes[] = {{"Liegeplatz", "PrimaryKey"}, {"Liegeplatz", "RNummer"},
                                                         {"Bereich", "PrimaryKey"},   {"Übersicht", "PlanID"},
                                                         {"Zylinder", "PrimaryKey"},  {"Zylinder", "TNummer"},
                                                         {"Person", "PrimaryKey"},    {"KeyGruppe", "PrimaryKey"},
                                                         {"KeyEinzel", "PrimaryKey"}};
  for (const auto& [t, i] : indizes) EXPECT_NO_THROW(d.OpenRecordset(T(t)).setIndex(T(i))) << t << ":" << i;
}

TEST_F(MarinaSchema, LaufendeNummerVergibtDieDatenbank) {
  // These rows leave column 127 empty and receive 1, 2 and 3 there. The plan ID 1 is accepted
  // although no plan has been stored.
  for (int i = 0; i < 3; ++i) neu(d, T("Liegeplatz"), {{1, 100000.0 + i}, {2, 1}});
  neu(d, T("Liegeplatz"), {{1, 100100.0}, {2, 1}, {127, 2}});  // a copied row keeps its number
  // The 2 occurs twice, so this column is numbered by the database but not kept unique.
  EXPECT_EQ(testdb::werte(d.OpenRecordset(T("Liegeplatz")), 127), QStringList({T("1"), T("2"), T("3"), T("2")}));
  db::Recordset rs = d.OpenRecordset(T("Liegeplatz"));
  // The drawing number 100000 already belongs to the first row. Filling the new row is allowed,
  // and the conflict appears only when Update stores it.
  rs.AddNew();
  rs.setValue(1, 100000.0);
  EXPECT_THROW(rs.Update(), db::Fehler) << "RNummer is unique";
}

TEST_F(MarinaSchema, JedeAbfrageLaeuftLeerUndGefuellt) {
  // Every saved query of the main database with the parameter value its callers pass.
  const struct {
    // Where the parameter is the number 1, it means the first row stored in a fresh table: plan A,
    // Anna, cylinder A and, because it is inserted first, key group 2. The number of columns is a
    // lower bound, so a query may return more.
    const char* name;
    QList<Value> parameter;
    int mindestSpalten;
  } abfragen[] = {
      {"AbfRAUMsuche", {T("1")}, 5},          {"Abfraumsuche", {T("")}, 5},           {"AbfRAUMsuche2", {T("Nordsteg")}, 5},
      {"abfliegeplatznummer", {T("Südsteg")}, 1}, {"AbfVnummer", {T("TG")}, 5},        {"ABFZone", {T("2.50")}, 7},
      {"AbfAllRoom", {}, 7},                  {"AbfAllRoomBereich", {1}, 4},          {"Abfbootstype", {T("Segelschiff")}, 6},
      {"Abfbootstype2", {T("Sunbeam")}, 6},   {"Abfplatzsuchebootsname", {T("Mö")}, 6}, {"Abfplatzsuchepächter", {T("M")}, 8},
      {"liegeplatzkombiefrage", {T("-1"), T(""), T(""), T("-1"), T(""), Value()}, 6},
      {"abfplatzkombie", {}, 4},              {"ABF-Boot", {}, 2},                    {"abfEXPORT", {}, 25},
      {"Abfserienbrief", {T("10")}, 39},      {"AbfKranName", {T("Mei")}, 4},         {"AbfPersonLiegeplatz", {1}, 2},
      {"AbfSpKey", {}, 5},                    {"AbfSpZyl", {}, 13},                   {"AbfSPMatrAnzeige", {1}, 2},
      {"AbfSpMatrix", {1}, 2},                {"AbfSortZylinder", {}, 2},             {"AbfSortKeyGruppe", {}, 2},
      {"AbfFreeKey", {1}, 3},                 {"AbfFreeEKey", {1}, 3},                {"AbfEKey", {1}, 1},
      {"AbfZylDef", {1}, 13},                 {"AbfFreeZylinder", {}, 4},             {"AbfGroupZyl", {1}, 3},
      {"AbfGruppeZyl", {1}, 2},               {"AbfZylGruppe", {1}, 2},               {"AbfHSKeyGruppe", {1}, 1},
      {"AbfHSKeyEinzel", {1}, 1},             {"AbfKeyEinzelGruppe", {1}, 1},         {"AbfKeyEinzelZylinder", {1}, 1},
      {"AbfPersKey", {1}, 10},                {"AbfPersNachName", {T("")}, 15},       {"AbfPersZylinder", {1}, 3},
      {"AbfZylinderPerson", {1}, 1},          {"AbfAllGroupKey", {}, 6},              {"AbfAllEKey", {}, 7},
      {"AbfAllEKeyBereich", {1}, 7},          {"Abfsortkeybez", {T("")}, 6},          {"Abfsortkeynummer", {T("S")}, 6},
      {"Abfsortkeyfort", {T("1")}, 6},        {"Abfzylsuche", {T("Z")}, 7},           {"Abfzylsuche2", {T("Tor")}, 7},
  };
  // The empty pass has to come first, because both passes use the same database and fuellen only
  // adds rows.
  for (int gefuellt = 0; gefuellt < 2; ++gefuellt) {
    if (gefuellt) fuellen();
    for (const auto& a : abfragen) {
      SCOPED_TRACE(std::string(a.name) + (gefuellt ? " (gefüllt)" : " (leer)"));
      db::Recordset rs = abfrage(d, T(a.name), a.parameter);
      EXPECT_GE(rs.FieldCount(), a.mindestSpalten);
      if (!gefuellt) {
        // On an empty result both ends are reported at once, so a caller that tests only Eof is
        // served as well.
        EXPECT_TRUE(rs.Eof() && rs.Bof()) << "an empty table gives an empty result";
        EXPECT_EQ(rs.RecordCount(), 0);
      } else if (QByteArray(a.name) != "AbfEKey" && QByteArray(a.name) != "AbfPersonLiegeplatz") {
        // Two queries are left out of the row count; with filled tables they are only checked for
        // running and for their number of columns.
        EXPECT_GT(rs.RecordCount(), 0);
      }
    }
  }
  // With six parameters, abfrage passes the six values of the list by position and does not repeat
  // one value.
  EXPECT_EQ(d.QueryDefs(T("liegeplatzkombiefrage")).ParameterCount(), 6);
}

TEST_F(MarinaSchema, Liegeplatzsuchen) {
  fuellen();
  // AbfRAUMsuche and Abfraumsuche are one query: the beginning of the berth number.
  EXPECT_EQ(testdb::werte(abfrage(d, T("Abfraumsuche"), {T("1")}), 0), QStringList({T("10"), T("12"), T("120")}));
  // An empty beginning matches every berth. The order is plan first and then number, therefore 3
  // of plan B comes after 12 of plan A.
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfRAUMsuche"), {T("")}), 0), QStringList({T("2"), T("10"), T("12"), T("3"), T("120")}))
      << "plan by plan, numbers by value";
  db::Recordset r = abfrage(d, T("AbfRAUMsuche"), {T("120")});
  EXPECT_EQ(r(1).toString(), T("HS"));        // plan short code
  EXPECT_EQ(r(3).toDouble(), 100120.0);       // drawing number
  EXPECT_EQ(r(4).toLongLong(), planB);        // plan id
  // The expected ID is fetched by a separate statement, so the query is not compared with itself.
  EXPECT_EQ(r(2).toLongLong(), d.OpenRecordset(T("SELECT ID FROM Liegeplatz WHERE PlatzNr = '120'"))(0).toLongLong());
  // The sign is taken literally, and no berth number starts with it. As a wildcard it would have
  // returned all five berths.
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfRAUMsuche"), {T("%")}), 0), QStringList()) << "a typed % is no wildcard";

  // The name of the jetty is found in lower case too, and the berths again come by value.
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfRAUMsuche2"), {T("nordsteg")}), 0), QStringList({T("2"), T("10"), T("12")}));
  EXPECT_EQ(testdb::werte(abfrage(d, T("abfliegeplatznummer"), {T("Südsteg")}), 0), QStringList({T("3"), T("120")}));
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfVnummer"), {T("120")}), 0), QStringList({T("120")})) << "the number part of the plate";
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfAllRoomBereich"), {planB}), 0), QStringList({T("3"), T("120")}));
  db::Recordset alle = abfrage(d, T("AbfAllRoom"));
  // Column 6 is the berth type in the order 2, 10, 12, 3, 120. Only berths 2 and 3 were stored
  // with type "1".
  EXPECT_EQ(testdb::werte(alle, 6), QStringList({T("1"), T("0"), T("0"), T("1"), T("0")}));
  EXPECT_EQ(testdb::werte(alle, 5), QStringList({QString::number(planA), QString::number(planA), QString::number(planA),
                                           QString::number(planB), QString::number(planB)}));
  // "mei" finds Meier and meister but not Müller, and the two berths without a tenant do not
  // appear.
  db::Recordset p = abfrage(d, T("Abfplatzsuchepächter"), {T("mei")});
  EXPECT_EQ(testdb::werte(p, 0), QStringList({T("10"), T("120")}));
  EXPECT_EQ(testdb::werte(p, 4), QStringList({T("Meier"), T("meister")}));
  EXPECT_EQ(testdb::werte(p, 6), QStringList({T("TG"), T("TG")}));
  EXPECT_EQ(testdb::werte(p, 7), QStringList({T("Hans"), T("Hans")}));
  // Berth 12 would fit the beginning as well, but it has no tenant and therefore no boat name.
  EXPECT_EQ(testdb::werte(abfrage(d, T("Abfplatzsuchebootsname"), {T("möwe 1")}), 4), QStringList({T("Möwe 10"), T("Möwe 120")}));
  // Letter case is ignored for umlauts too; a typed "_" is no wildcard either.
  for (const char* text : {"MÖWE 1", "Möwe 1", "möWE 1"})
    EXPECT_EQ(testdb::werte(abfrage(d, T("Abfplatzsuchebootsname"), {T(text)}), 4), QStringList({T("Möwe 10"), T("Möwe 120")}))
        << text;
  EXPECT_EQ(testdb::werte(abfrage(d, T("abfliegeplatznummer"), {T("SÜDSTEG")}), 0), QStringList({T("3"), T("120")}));
  // As a wildcard the "_" would stand for the "ö" and find every boat.
  EXPECT_EQ(testdb::werte(abfrage(d, T("Abfplatzsuchebootsname"), {T("M_we")}), 4), QStringList());
  EXPECT_EQ(testdb::werte(abfrage(d, T("ABFZone"), {T("2.50")}), 6).size(), 5);
  EXPECT_EQ(testdb::werte(abfrage(d, T("ABF-Boot")), 1).first(), T("TG 10"));

  // The combined filter: six parameters by position.
  const struct {
    // Empty text and null both leave a parameter out of the filter, so six empty values return all
    // five berths. In the first position "-1" returns the three berths with a tenant and "0" the
    // other two.
    QList<Value> p;
    QStringList plaetze;
  } kombi[] = {
      {{T("-1"), T(""), T(""), T(""), T(""), T("")}, {T("2"), T("10"), T("120")}},
      {{T("0"), Value(), Value(), Value(), Value(), Value()}, {T("12"), T("3")}},
      {{T(""), T("-1"), T(""), T("-1"), T(""), T("")}, {T("2"), T("10"), T("120")}},
      {{T(""), T(""), T(""), T(""), T(""), T("-1")}, {}},
      {{T(""), T(""), T(""), T(""), T(""), T("")}, {T("2"), T("10"), T("12"), T("3"), T("120")}},
  };
  for (const auto& k : kombi) EXPECT_EQ(testdb::werte(abfrage(d, T("liegeplatzkombiefrage"), k.p), 0), k.plaetze);

  db::Recordset brief = abfrage(d, T("Abfserienbrief"), {T("10")});
  // The fields below are read from the current row, so the test ends here if there is none.
  ASSERT_EQ(brief.RecordCount(), 1);
  EXPECT_EQ(brief(0).toString(), T("10"));
  EXPECT_EQ(brief(1).toString(), T("Hafen Nord"));
  // The letters of the plate are in field 2 and its number in field 30; the caller joins them with
  // a blank.
  EXPECT_EQ(brief(2).toString() + u' ' + brief(30).toString(), T("TG 10"));
  EXPECT_EQ(brief(6).toString(), T("Meier"));
  EXPECT_EQ(brief(29).toString(), T("Nordsteg"));
  EXPECT_EQ(brief(39).toString(), testdb::werte(d.OpenRecordset(T("SELECT ID FROM Liegeplatz WHERE PlatzNr = '10'")), 0).value(0));
  // The export's first column carries the prefix its writer drops again.
  const QStringList nummern = testdb::werte(abfrage(d, T("abfEXPORT")), 0);
  EXPECT_TRUE(nummern.contains(T("LP-A10"))) << nummern.join(u',').toStdString();
  db::Recordset kran = abfrage(d, T("AbfKranName"), {T("Mül")});
  // Surname and first name come first, then the two parts of the plate, each in its own field.
  EXPECT_EQ(kran(0).toString() + u' ' + kran(1).toString(), T("Müller Hans"));
  EXPECT_EQ(kran(2).toString() + u' ' + kran(3).toString(), T("TG 2"));
}

TEST_F(MarinaSchema, SchliessplanAbfragen) {
  fuellen();
  // Cylinders in locking-plan order: running number 1 (B), 2 (A), 3 (stock).
  db::Recordset zyl = abfrage(d, T("AbfSpZyl"));
  // The stock cylinder is listed although it has no plan; its plan fields are null in the lines
  // below.
  EXPECT_EQ(testdb::werte(zyl, 0), QStringList({T("Tor Süd"), T("Tor Nord"), T("Lager")}));
  EXPECT_EQ(testdb::werte(zyl, 1), QStringList({T("HS"), T("HN"), T("<Null>")}));
  // Cylinder A counts 2 although one of its own keys is issued, so this column gives all own keys
  // and not the free ones.
  EXPECT_EQ(testdb::werte(zyl, 7), QStringList({T("0"), T("2"), T("0")})) << "own keys";
  EXPECT_EQ(testdb::werte(zyl, 9), QStringList({T("Hafen Süd"), T("Hafen Nord"), T("<Null>")}));
  EXPECT_EQ(testdb::werte(zyl, 11), QStringList({QString::number(zB), QString::number(zA), QString::number(zL)}));
  EXPECT_EQ(testdb::werte(zyl, 12), QStringList({T("<Null>"), T("Sperre A"), T("<Null>")}));
  // The query for one cylinder has the name in field 0 and the ID in field 11, at the same
  // positions as the list above.
  db::Recordset def = abfrage(d, T("AbfZylDef"), {zA});
  EXPECT_EQ(def(0).toString(), T("Tor Nord"));
  EXPECT_EQ(def(11).toLongLong(), zA);

  // Key groups: 1, 2, then the one without number.
  db::Recordset key = abfrage(d, T("AbfSpKey"));
  EXPECT_EQ(testdb::werte(key, 0), QStringList({T("Büro"), T("Haupttor"), T("Neu")}));
  EXPECT_EQ(testdb::werte(key, 1), QStringList({T("S-100"), T("S-200"), T("S-300")}));
  // Group 1 counts all three copies, including the one Anna holds. A group without copies shows 0
  // and not null.
  EXPECT_EQ(testdb::werte(key, 2), QStringList({T("3"), T("1"), T("0")}));
  EXPECT_EQ(testdb::werte(key, 4), QStringList({QString::number(g1), QString::number(g2), QString::number(g0)}));
  // There is one row for each key group, in the order of the key list above, with an X where the
  // group opens the cylinder and null where it does not. The rows can therefore be laid beside
  // that list one by one.
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfSPMatrAnzeige"), {zB}), 1), QStringList({T("X"), T("X"), T("<Null>")}));
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfSPMatrAnzeige"), {zA}), 1), QStringList({T("X"), T("<Null>"), T("<Null>")}));

  // The matrix of a cylinder is updatable: a cell is set and cleared through it.
  db::Recordset m = abfrage(d, T("AbfSpMatrix"), {zA});
  ASSERT_TRUE(m.Updatable());
  m.AddNew();
  // In this query column 0 is the cylinder and column 1 the group, the reverse of the table
  // itself. Swapping them would store a wrong pair of IDs.
  m.setValue(0, zA);
  m.setValue(1, g2);
  m.Update();
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfSPMatrAnzeige"), {zA}), 1), QStringList({T("X"), T("X"), T("<Null>")}));
  // The first row of cylinder A is still the one of group 1, so the deletion takes away that cross
  // and leaves the new one of group 2.
  m.MoveFirst();
  EXPECT_EQ(m(1).toLongLong(), g1);
  m.Delete();
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfSPMatrAnzeige"), {zA}), 1), QStringList({T("<Null>"), T("X"), T("<Null>")}));
  // Group 2 now opens B from the filling and A from the row added above. The loop removes both,
  // and the group 1 row for B is untouched.
  for (db::Recordset z = abfrage(d, T("AbfGruppeZyl"), {g2}); !z.Eof(); z.MoveNext()) z.Delete();
  EXPECT_EQ(abfrage(d, T("AbfZylGruppe"), {zB}).RecordCount(), 1) << "only group 1 still opens B";

  // Renumbering walks the sort queries and writes column 1 (ZylinderNeuReihen).
  d.Execute(T("UPDATE Zylinder SET FortlNr = FortlNr * 10"));
  for (const char* q : {"AbfSortZylinder", "AbfSortKeyGruppe"}) {
    db::Recordset s = abfrage(d, T(q));
    ASSERT_TRUE(s.Updatable()) << q;
    int n = 0;
    for (s.MoveFirst(); !s.Eof(); s.MoveNext()) {
      ++n;
      // A row that already has its number is not written again, and a row without a number stays
      // without one. It still counts in n, which does no harm because such rows sort last.
      if (s(1).isNull() || s(1).toLongLong() == n) continue;
      s.Edit();
      s.setValue(1, n);
      s.Update();
    }
  }
  // The cylinders went from 10, 20, 30 back to 1, 2, 3. The key groups already had 1 and 2 and
  // kept their null.
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfSpZyl")), 2), QStringList({T("1"), T("2"), T("3")}));
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfSpKey")), 3), QStringList({T("1"), T("2"), T("<Null>")}));
}

TEST_F(MarinaSchema, SchluesselUndPersonen) {
  fuellen();
  // Free copies: group 1 has three, one issued.
  db::Recordset frei = abfrage(d, T("AbfFreeKey"), {g1});
  EXPECT_EQ(testdb::werte(frei, 2), QStringList({QString::number(kopien[1]), QString::number(kopien[2])})) << "key id in field 2";
  // Own keys follow the same rule: cylinder A has two, the first is with Anna, and only the second
  // is free.
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfFreeEKey"), {zA}), 2), QStringList({QString::number(eigen[1])}));
  EXPECT_EQ(abfrage(d, T("AbfFreeEKey"), {zB}).RecordCount(), 0);
  // This query and the next return the same free keys, but with the key ID in field 0.
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfKeyEinzelGruppe"), {g1}), 0), QStringList({QString::number(kopien[1]), QString::number(kopien[2])}));
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfKeyEinzelZylinder"), {zA}), 0), QStringList({QString::number(eigen[1])}));
  // The number includes the issued key. A cylinder without own keys gives no row instead of a 0,
  // so a caller must test Eof before reading the field.
  EXPECT_EQ(abfrage(d, T("AbfEKey"), {zA})(0).toLongLong(), 2);
  EXPECT_TRUE(abfrage(d, T("AbfEKey"), {zB}).Eof()) << "no row when the cylinder has no own key";
  // These two queries list all keys, issued or not: three copies of group 1 and two own keys of
  // cylinder A.
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfHSKeyGruppe"), {g1}), 0).size(), 3);
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfHSKeyEinzel"), {zA}), 0).size(), 2);

  // The key lists: 3 free copies, 4 all copies; the issued count is 4 - 3.
  db::Recordset g = abfrage(d, T("AbfAllGroupKey"));
  EXPECT_EQ(testdb::werte(g, 1), QStringList({T("Büro"), T("Haupttor"), T("Neu")}));
  // For group 1 the lists give 2 free of 3 copies, which means 3 - 2 = 1 issued. The other two
  // groups have none issued.
  EXPECT_EQ(testdb::werte(g, 3), QStringList({T("2"), T("1"), T("0")}));
  EXPECT_EQ(testdb::werte(g, 4), QStringList({T("3"), T("1"), T("0")}));
  EXPECT_EQ(testdb::werte(abfrage(d, T("Abfsortkeybez"), {T("")}), 1), QStringList({T("Büro"), T("Haupttor"), T("Neu")}));
  // The search compares the beginning of the name and ignores letter case.
  EXPECT_EQ(testdb::werte(abfrage(d, T("Abfsortkeybez"), {T("h")}), 1), QStringList({T("Haupttor")}));
  EXPECT_EQ(testdb::werte(abfrage(d, T("Abfsortkeynummer"), {T("S-2")}), 2), QStringList({T("S-200")}));
  EXPECT_EQ(testdb::werte(abfrage(d, T("Abfsortkeyfort"), {T("2")}), 1), QStringList({T("Haupttor")}));
  db::Recordset e = abfrage(d, T("AbfAllEKey"));
  EXPECT_EQ(testdb::werte(e, 1), QStringList({T("Tor Süd"), T("Tor Nord"), T("Lager")}));
  // Cylinder A has 1 free of 2 own keys. The other two cylinders show 0 in both columns and are
  // still listed.
  EXPECT_EQ(testdb::werte(e, 3), QStringList({T("0"), T("1"), T("0")}));
  EXPECT_EQ(testdb::werte(e, 4), QStringList({T("0"), T("2"), T("0")}));
  // The door number is stored as 5002.0 but reads as text without decimals.
  EXPECT_EQ(testdb::werte(e, 6), QStringList({T("5002"), T("5001"), T("<Null>")}));
  EXPECT_EQ(testdb::werte(abfrage(d, T("AbfAllEKeyBereich"), {planA}), 1), QStringList({T("Tor Nord")}));
  // This search goes by the cylinder's number "Z-9", the next one by its name; "tor" finds both
  // doors but not the stock cylinder.
  EXPECT_EQ(testdb::werte(abfrage(d, T("Abfzylsuche"), {T("z-")}), 1), QStringList({T("Lager")}));
  EXPECT_EQ(testdb::werte(abfrage(d, T("Abfzylsuche2"), {T("tor")}), 1), QStringList({T("Tor Süd"), T("Tor Nord")}));
  db::Recordset lager = abfrage(d, T("AbfFreeZylinder"));
  // Only the cylinder without a plan counts as free.
  EXPECT_EQ(testdb::werte(lager, 2), QStringList({QString::number(zL)}));
  // The fields are read from the current row, so the set goes back to its first row after the list
  // was taken from it.
  lager.MoveFirst();
  EXPECT_EQ(lager(0).toString() + T(", ") + lager(3).toString() + T(", ") + lager(1).toString(), T("Lager, HZ, Z-9"));
  db::Recordset gz = abfrage(d, T("AbfGroupZyl"), {g1});
  // Group 1 opens both doors, and door 5002 comes first because its cylinder has running number 1.
  EXPECT_EQ(testdb::werte(gz, 0), QStringList({T("5002"), T("5001")}));
  EXPECT_EQ(testdb::werte(gz, 1), QStringList({QString::number(planB), QString::number(planA)}));
  // The field can be addressed by its name as well as by position 2.
  EXPECT_EQ(gz.Fields(T("Id")).Ordinal(), 2);

  // Persons: the key grid and the cylinders a person can open.
  db::Recordset p = abfrage(d, T("AbfPersNachName"), {T("kel")});
  EXPECT_EQ(p(0).toString(), T("Keller"));
  // The person's ID is in the last of the 15 fields the callers need.
  EXPECT_EQ(p(14).toLongLong(), persA);
  EXPECT_EQ(abfrage(d, T("AbfPersNachName"), {T("")}).RecordCount(), 2);
  db::Recordset k = abfrage(d, T("AbfPersKey"), {persA});
  ASSERT_EQ(k.RecordCount(), 2);
  // Field 1 tells the two kinds of key apart: it holds the group's ID for a copy and is null for
  // an own key. The group's details are in fields 2 to 4, and field 9 has the key's own ID in both
  // cases.
  EXPECT_EQ(k(1).toLongLong(), g1);  // a group key
  EXPECT_EQ(k(2).toLongLong(), 1);
  EXPECT_EQ(k(3).toString() + u'/' + k(4).toString(), T("Büro/S-100"));
  EXPECT_EQ(k(9).toLongLong(), kopien[0]);
  k.MoveNext();
  EXPECT_TRUE(k(1).isNull());  // an own key
  // For an own key, fields 6 to 8 describe the cylinder: its running number 2, its name and the
  // short code of its plan.
  EXPECT_EQ(k(6).toLongLong(), 2);
  EXPECT_EQ(k(7).toString() + u'/' + k(8).toString(), T("Tor Nord/HN"));
  EXPECT_EQ(k(9).toLongLong(), eigen[0]);
  db::Recordset pz = abfrage(d, T("AbfPersZylinder"), {persA});
  // Cylinder A is listed once although two of Anna's keys open it.
  EXPECT_EQ(testdb::werte(pz, 1), QStringList({T("5002"), T("5001")})) << "B through the group key, A through both";
  EXPECT_EQ(testdb::werte(pz, 2), QStringList({QString::number(planB), QString::number(planA)}));
  db::Recordset zp = abfrage(d, T("AbfZylinderPerson"), {zB});
  // Anna reaches cylinder B only through her copy of group 1, since B has no own keys.
  EXPECT_EQ(testdb::werte(zp, 1), QStringList({T("Keller")}));
  zp.MoveFirst();
  EXPECT_EQ(zp(T("Id")).toLongLong(), persA);
  // No key opens the stock cylinder, so the result is empty.
  EXPECT_TRUE(abfrage(d, T("AbfZylinderPerson"), {zL}).Eof());
}

// The locking plan's data: renumbering, the read of the three tables, the toggle and the four
// deletes, sp.ini and the layout.
#include "Schliessdaten.h"

#include "locking/model/Import.h"
#include "locking/model/Schliessplan.h"
#include "platform/vb/Dateien.h"

#include <QDir>
#include <QFile>

namespace locking_test {
namespace {

// The literals carry umlauts, as in the SchlüsselZylinder table name, so they are decoded
// explicitly as UTF-8.
QString T(const char* s) { return QString::fromUtf8(s); }
// On platforms where int64_t is long, it is a different type from qint64, which is long long. The
// cast picks the qint64 form explicitly.
db::Value Id(int64_t i) { return db::Value(static_cast<qint64>(i)); }

class SchliessplanTest : public SchliessTest {
 protected:
  // Counts link rows instead of asking whether one exists, so that a pair stored twice shows up as
  // 2.
  int64_t Marken(int64_t zyl, int64_t gruppe) const {
    return Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ? AND ID_Gruppe = ?"), {Id(zyl), Id(gruppe)});
  }
  // Returns FortlNr in ID order, so a list position stands for a row and the value for its place
  // in the plan. NULL comes back as -1. The table name goes into the SQL unquoted and must
  // therefore be a plain identifier.
  QList<qint64> Nummern(const char* tabelle) const {
    QList<qint64> n;
    for (db::Recordset rs = p.dbMarina.OpenRecordset(T("SELECT FortlNr FROM ") + T(tabelle) + T(" ORDER BY ID"), db::Art::Snapshot);
         !rs.Eof(); rs.MoveNext())
      n << (rs(0).isNull() ? -1 : rs(0).toLongLong());
    return n;
  }
};

TEST_F(SchliessplanTest, RenumberingWritesOnlyNumbersThatDifferAndKeepsANullsPlace) {
  // The numbers become 7, 2, 3 in ID order. Sorted by number that is ohneName, nebentuer, tor, so
  // each of the three rows has to be rewritten to close the gap at 1.
  p.dbMarina.Execute(T("UPDATE Zylinder SET FortlNr = 7 WHERE ID = ?"), {Id(d.tor)});  // tor moves last
  p.dbMarina.Execute(T("INSERT INTO Zylinder (FortlNr, Bezeichnung) VALUES (NULL, 'ohne')"));
  EXPECT_EQ(locking::ZylinderNeuReihen(p.dbMarina), 3);  // ohneName 2->1, nebentuer 3->2, tor 7->3
  // The row without a number stays NULL and takes up no number, hence -1 at the end and not 4.
  EXPECT_EQ(Nummern("Zylinder"), (QList<qint64>{3, 1, 2, -1}));
  // A second run finds 1, 2, 3 already in place and reports no writes, so the return value counts
  // changed rows and not rows visited.
  EXPECT_EQ(locking::ZylinderNeuReihen(p.dbMarina), 0);
  EXPECT_EQ(locking::GruppenNeuReihen(p.dbMarina), 0);
}

TEST_F(SchliessplanTest, TheReadGivesRowsColumnsAndMarksInPlanOrder) {
  // Stores the pair of haupt and tor a second time. The read must still yield one plain mark for
  // that cell.
  p.dbMarina.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"), {Id(d.haupt), Id(d.tor)});
  const locking::SchliessplanDaten s = locking::SchliessplanLaden(p.dbMarina);
  // The sizes are asserted, not just expected, because the lines below index into both lists.
  ASSERT_EQ(s.zylinder.size(), 3u);
  ASSERT_EQ(s.gruppen.size(), 2u);
  EXPECT_EQ(s.zylinder[0].felder[0], T("Tor"));
  EXPECT_EQ(s.zylinder[0].felder[1], T("HN"));
  EXPECT_EQ(s.zylinder[0].felder[7], T("2"));  // own keys
  EXPECT_EQ(s.zylinder[0].plan, T("Nord"));
  // A door without a designation reads as empty text. Qt compares a null and an empty QString as
  // equal, so this does not tell the two apart.
  EXPECT_EQ(s.zylinder[1].felder[0], QString());
  EXPECT_EQ(s.gruppen[0].felder[0], T("Haupteingang"));
  EXPECT_EQ(s.gruppen[0].felder[2], T("5"));
  EXPECT_EQ(s.gruppen[1].felder[1], QString());
  // Rows are cylinders and columns are key groups: tor is opened by the first group only, ohneName
  // by both, nebentuer by neither.
  const bool erwartet[3][2] = {{true, false}, {true, true}, {false, false}};
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = 0; j < 2; ++j) EXPECT_EQ(s.markiert(i, j), erwartet[i][j]) << i << "," << j;
}

// The key-combination query lists the cylinders that exactly N key groups open: a pair stored
// twice counts once, a link to a group that is gone counts not.
TEST_F(SchliessplanTest, KeyCombinationsAreTheCylindersOfExactlyNGroups) {
  p.dbMarina.Execute(T("INSERT INTO KeyGruppe (FortlNr, SNummer, Bezeichnung) VALUES (3, 'S-300', 'Alle')"));
  // The row just inserted has the highest ID, which is how the test gets hold of it.
  const int64_t alle = Zahl(T("SELECT max(ID) FROM KeyGruppe"));
  // The first element fixes the pair type, so the others can be bare braces. The group 999 has no
  // KeyGruppe row: if its link counted, nebentuer would have two groups and drop out of the case
  // for 1. Likewise the repeated haupt and tor pair would lift tor from 2 to 3.
  for (const auto& [gruppe, zylinder] : {std::pair{alle, d.tor}, {alle, d.ohneName}, {alle, d.nebentuer},
                                         {d.haupt, d.tor}, {int64_t{999}, d.nebentuer}})
    p.dbMarina.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"), {Id(gruppe), Id(zylinder)});
  // tor: Haupteingang (twice), Alle; ohneName: Haupteingang, Keller, Alle; nebentuer: Alle
  const struct {
    int n;
    std::vector<int64_t> zylinder;
    // A label is the group's number, its name and, after a slash, its SNummer. Keller has no
    // SNummer, so its label ends after the name without a slash.
    QStringList gruppen;  // of the first
  } faelle[] = {{1, {d.nebentuer}, {T("3 Alle / S-300")}},
                {2, {d.tor}, {T("1 Haupteingang / S-100"), T("3 Alle / S-300")}},
                {3, {d.ohneName}, {T("1 Haupteingang / S-100"), T("2 Keller"), T("3 Alle / S-300")}},
                {4, {}, {}}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.n);
    const std::vector<locking::Kombination> l = locking::KombinationenLesen(p.dbMarina, f.n);
    std::vector<int64_t> ids;
    for (const locking::Kombination& k : l) ids.push_back(k.zylinderId);
    EXPECT_EQ(ids, f.zylinder);
    // For four groups the list is empty, and l[0] must not be touched.
    if (!l.empty()) {
      EXPECT_EQ(l[0].gruppen, f.gruppen);
    }
  }
  // Uses at(0), which throws on an empty list and so fails the test instead of reading past the
  // end.
  const locking::Kombination tor = locking::KombinationenLesen(p.dbMarina, 2).at(0);
  EXPECT_EQ(tor.nummer, T("1"));
  EXPECT_EQ(tor.tuer, T("Tor"));
  EXPECT_EQ(tor.plan, T("Nord"));
}

TEST_F(SchliessplanTest, AToggleRemovesEveryDuplicateOrAddsOneRowAndLeavesAGoneCylinderAlone) {
  p.dbMarina.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"), {Id(d.haupt), Id(d.tor)});
  ASSERT_EQ(Marken(d.tor, d.haupt), 2);
  // The last argument matches the cell's state before the call: true with two rows present removes
  // both, false with none present adds a single row.
  EXPECT_EQ(locking::ZelleUmschalten(p.dbMarina, d.tor, d.haupt, true), locking::Umschaltung::Entfernt);
  EXPECT_EQ(Marken(d.tor, d.haupt), 0);
  EXPECT_EQ(locking::ZelleUmschalten(p.dbMarina, d.tor, d.haupt, false), locking::Umschaltung::Gesetzt);
  EXPECT_EQ(Marken(d.tor, d.haupt), 1);
  // Neither a missing cylinder nor a missing group may get a link. The count further down confirms
  // that no orphan row with 9999 was written.
  EXPECT_EQ(locking::ZelleUmschalten(p.dbMarina, 9999, d.haupt, false), locking::Umschaltung::Fehlt);
  EXPECT_EQ(locking::ZelleUmschalten(p.dbMarina, d.tor, 9999, false), locking::Umschaltung::Fehlt);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = 9999 OR ID_Gruppe = 9999")), 0);
}

TEST_F(SchliessplanTest, TheFourDeletes) {
  struct Fall {
    const char* name;
    bool gruppe;
    bool behalten;
  };
  // Both kinds of row are deleted once outright and once with the row kept, where only its
  // contents and dependants go.
  for (const Fall& f : {Fall{"cylinder", false, false}, Fall{"cylinder kept", false, true}, Fall{"group", true, false},
                        Fall{"group kept", true, true}}) {
    SCOPED_TRACE(f.name);
    // a fresh copy of the data for each case
    p.dbMarina.Execute(T("DELETE FROM \"SchlüsselZylinder\""));
    p.dbMarina.Execute(T("DELETE FROM KeyEinzel"));
    p.dbMarina.Execute(T("DELETE FROM Zylinder"));
    p.dbMarina.Execute(T("DELETE FROM KeyGruppe"));
    p.dbMarina.Execute(T("DELETE FROM \"PersonSchlüssel\""));
    // The plans are not among the cleared tables, so their IDs are taken from the old d and used
    // again. The rest of d is replaced, since the rows it pointed to are gone.
    d = SchliessdatenAnlegen(p, d.planA, d.planB);
    if (!f.gruppe) {
      // tor has an issued own key: refused, nothing changes
      EXPECT_EQ(locking::ZylinderLoeschen(p.dbMarina, d.tor, f.behalten, nullptr, locking::SchliessplanLesen(p.dbMarina).zylinderGezeigt), locking::LoeschErgebnis::Ausgegeben);
      EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ?"), {Id(d.tor)}), 2);
      EXPECT_EQ(Marken(d.tor, d.haupt), 1);
      // Receives the door number and plan that the cylinder had before the delete. When the row is
      // kept, both columns are NULL afterwards, so this is where the caller can still get them.
      locking::Tuersymbol s;
      EXPECT_EQ(locking::ZylinderLoeschen(p.dbMarina, d.ohneName, f.behalten, &s, locking::SchliessplanLesen(p.dbMarina).zylinderGezeigt), locking::LoeschErgebnis::Geloescht);
      EXPECT_EQ(s.nummer, T("40"));
      EXPECT_EQ(s.planId, d.planB);
      EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ?"), {Id(d.ohneName)}), 0);
      if (f.behalten) {
        // A kept row holds on to its number 2, so nothing behind it moves up.
        EXPECT_EQ(Nummern("Zylinder"), (QList<qint64>{1, 2, 3}));
        EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND TNummer IS NULL AND Ebene IS NULL"), {Id(d.ohneName)}), 1);
      } else {
        EXPECT_EQ(Nummern("Zylinder"), (QList<qint64>{1, 2}));  // nebentuer 3 -> 2
      }
      // An ID with no row is reported as Fehlt, distinct from a refusal because of issued keys.
      EXPECT_EQ(locking::ZylinderLoeschen(p.dbMarina, 9999, f.behalten, &s, locking::SchliessplanLesen(p.dbMarina).zylinderGezeigt), locking::LoeschErgebnis::Fehlt);
    } else {
      EXPECT_EQ(locking::GruppeLoeschen(p.dbMarina, d.haupt, f.behalten, locking::SchliessplanLesen(p.dbMarina).gruppenGezeigt), locking::LoeschErgebnis::Ausgegeben);
      EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE GruppenID = ?"), {Id(d.haupt)}), 5);
      // Swaps the two numbers so that keller comes first. Deleting it must then pull haupt from 2
      // to 1; with keller last, a missing renumbering would go unnoticed. In ID order the result
      // is 2, 1 when the row is kept and just 1 when it is removed.
      p.dbMarina.Execute(T("UPDATE KeyGruppe SET FortlNr = 1 WHERE ID = ?"), {Id(d.keller)});
      p.dbMarina.Execute(T("UPDATE KeyGruppe SET FortlNr = 2 WHERE ID = ?"), {Id(d.haupt)});
      EXPECT_EQ(locking::GruppeLoeschen(p.dbMarina, d.keller, f.behalten, locking::SchliessplanLesen(p.dbMarina).gruppenGezeigt), locking::LoeschErgebnis::Geloescht);
      // The group's copies and marks go in both cases, even when its row stays.
      EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE GruppenID = ?"), {Id(d.keller)}), 0);
      EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Gruppe = ?"), {Id(d.keller)}), 0);
      if (f.behalten)
        EXPECT_EQ(Nummern("KeyGruppe"), (QList<qint64>{2, 1}));
      else
        EXPECT_EQ(Nummern("KeyGruppe"), (QList<qint64>{1}));
    }
  }
}

TEST_F(SchliessplanTest, AFailedDeleteLeavesEverything) {
  // a trigger makes the final delete fail: the keys and marks deleted before come back
  p.dbMarina.Execute(T("CREATE TRIGGER nein BEFORE DELETE ON Zylinder BEGIN SELECT RAISE(ABORT, 'nein'); END"));
  // In SQLite, RAISE(ABORT) undoes only the statement that fired the trigger. Rows removed by
  // earlier statements return only if the delete runs in a transaction that is rolled back. The
  // error must also reach the caller.
  EXPECT_ANY_THROW(locking::ZylinderLoeschen(p.dbMarina, d.ohneName, false, nullptr, locking::SchliessplanLesen(p.dbMarina).zylinderGezeigt));
  // ohneName is marked for both groups, so 2 means that no mark was lost.
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ?"), {Id(d.ohneName)}), 2);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder")), 3);
}

TEST_F(SchliessplanTest, SpIniDefaultsSplitFloorAndLayout) {
  // missing: the defaults
  EXPECT_EQ(locking::SpIniLesen(p.sProgrammverzeichnis), locking::SpIniStandard());
  // empty items keep their defaults
  QFile f(vb::Pfad(p.sProgrammverzeichnis, T("sp.ini")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Two set values followed by 24 blank lines: indexes 0 and 1 come from the file, while 2 and 23
  // must fall back to their defaults.
  f.write("100\r\n90\r\n" + QByteArray("\r\n").repeated(24));
  f.close();
  QStringList w = locking::SpIniLesen(p.sProgrammverzeichnis);
  EXPECT_EQ(w.value(0), T("100"));
  EXPECT_EQ(w.value(1), T("90"));
  EXPECT_EQ(w.value(2), T("80"));
  EXPECT_EQ(w.value(23), T("8535"));
  // round trip, bare values
  w[15] = T("5");
  w[17] = T("255");
  QString fehler;
  ASSERT_TRUE(locking::SpIniSchreiben(p.sProgrammverzeichnis, w, &fehler)) << fehler.toStdString();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Splitting at the line feed leaves the carriage return on each piece, so the comparisons prove
  // CR LF line ends and values without quotes.
  const QList<QByteArray> zeilen = f.readAll().split('\n');
  f.close();
  EXPECT_EQ(zeilen.value(0), QByteArray("100\r"));
  EXPECT_EQ(zeilen.value(17), QByteArray("255\r"));
  EXPECT_EQ(locking::SpIniLesen(p.sProgrammverzeichnis), w);
  EXPECT_EQ(locking::TeilungAusText(w[15]), 10);
  EXPECT_EQ(locking::TeilungAusText(T("33")), 33);

  const locking::SchliessplanLayout l = locking::LayoutBerechnen(9000, 6960, 30, 30);
  EXPECT_DOUBLE_EQ(l.cell1.left(), 2723.5);
  EXPECT_DOUBLE_EQ(l.cell2.width(), 2623.5);
  // The button's lower right corner sits exactly on the upper left corner of cell1, so it marks
  // the point where the two splits cross.
  EXPECT_DOUBLE_EQ(l.btnSwap.right(), l.cell1.left());
  EXPECT_DOUBLE_EQ(l.btnSwap.bottom(), l.cell1.top());
  // A move of 300 in a width of 9000 is 3.3 percent, which takes the split from 30 to 33 as a
  // whole number.
  EXPECT_EQ(locking::TeilungNachZug(l.btnSwap.left(), 300, 9000), 33);
  // the split that leaves room above the button: that room at least, never below 30 or above 90
  for (const double raum : {1000.0, 3000.0, 4321.0}) {
    const int t = locking::TeilungFuerRaum(6960, raum);
    const locking::SchliessplanLayout m = locking::LayoutBerechnen(9000, 6960, 30, t);
    EXPECT_GE(m.btnSwap.top() - m.cell3.top(), raum) << raum;
    // At the lower bound of 30 a smaller split might do as well, so the check that one less is too
    // little applies only above it.
    if (t > 30) {  // and no more than it needs
      EXPECT_LT(locking::LayoutBerechnen(9000, 6960, 30, t - 1).btnSwap.top() - m.cell3.top(), raum) << raum;
    }
  }
  EXPECT_EQ(locking::TeilungFuerRaum(6960, 100), 30);
  EXPECT_EQ(locking::TeilungFuerRaum(6960, 20000), 90);
  // The same 100 that is met at 30 in a height of 6960 drives the split to its upper bound in a
  // height of 200.
  EXPECT_EQ(locking::TeilungFuerRaum(200, 100), 90);
}

TEST_F(SchliessplanTest, CylindersAndKeyGroupsGoOutAndComeBack) {
  const QString zyl = vb::Pfad(p.sProgrammverzeichnis, T("Zylinder.txt"));
  const QString grp = vb::Pfad(p.sProgrammverzeichnis, T("Schlüssel.txt"));
  int64_t n = 0;
  QString fehler;
  ASSERT_TRUE(locking::ZylinderExportieren(p.dbMarina, zyl, &n, &fehler)) << fehler.toStdString();
  EXPECT_EQ(n, 3);
  ASSERT_TRUE(locking::SchluesselgruppenExportieren(p.dbMarina, grp, &n, &fehler)) << fehler.toStdString();
  EXPECT_EQ(n, 2);
  QFile f(zyl);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray inhalt = f.readAll();
  f.close();
  // Fields are quoted and separated by tabs, and an empty one is still written as a pair of
  // quotes, so the column positions hold. The data starts in the first line, without a header.
  EXPECT_TRUE(inhalt.startsWith("\"Tor\"\t\"HN\"\t\"1\"\t\"\"\t")) << inhalt.constData();
  EXPECT_TRUE(inhalt.contains("\t\"2\"\t\"\"\t\"Nord\"\r\n"));  // ES, cylinder number, plan

  // cylinders back: designation from column 1, own keys from column 8 ("ES")
  locking::ImportForm form;
  const QString zylinder = locking::ImportText(inhalt, &fehler).value_or(QString());
  ASSERT_TRUE(locking::ImportScannen(zylinder, &form, &fehler, locking::kZylinderFelder)) << fehler.toStdString();
  EXPECT_EQ(form.spalten, 10);
  // The index is the target field and the value the zero-based source column. Fields left at
  // kNichtZugeordnet are not filled by the import.
  std::array<int, 7> z;
  z.fill(locking::kNichtZugeordnet);
  z[0] = 0;
  z[6] = 7;
  // The import adds to the existing rows, so the keys are measured as a difference.
  const int64_t vorher = Zahl(T("SELECT count(*) FROM KeyEinzel"));
  ASSERT_TRUE(locking::ZylinderImportieren(p.dbMarina, zylinder, form, z, &n, &fehler));
  EXPECT_EQ(n, 3);
  // The original Tor row has a number and a door number. The imported one has neither, because
  // those columns were not assigned, and that singles it out.
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE Bezeichnung = 'Tor' AND TNummer IS NULL AND FortlNr IS NULL")), 1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel")) - vorher, 2);  // Tor's two own keys, free

  // key groups back with their copies; the columns as the export wrote them
  QFile g(grp);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QString gruppen = locking::ImportText(g.readAll(), &fehler).value_or(QString());
  ASSERT_TRUE(locking::ImportScannen(gruppen, &form, &fehler, locking::kGruppenFelder)) << fehler.toStdString();
  EXPECT_EQ(form.spalten, 3);
  ASSERT_TRUE(locking::SchluesselgruppenImportieren(p.dbMarina, gruppen, form, {0, 1, 2}, &n, &fehler));
  // One is the original, the other the import: an equal name and SNummer do not merge into the
  // existing group.
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyGruppe WHERE Bezeichnung = 'Haupteingang' AND SNummer = 'S-100'")), 2);
  const int64_t neu = Zahl(T("SELECT max(ID) FROM KeyGruppe WHERE Bezeichnung = 'Haupteingang'"));
  // The copies come back as not issued, although the original group has issued ones, which is why
  // its delete is refused.
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE GruppenID = ? AND Ausgegeben = 0"), {Id(neu)}), 5);
}

TEST_F(SchliessplanTest, OwnKeyCountsOfAnImport) {
  const struct {
    const char* wert;
    int64_t schluessel;
  } faelle[] = {{"3", 3}, {"2.5", 2}, {"0", 0}, {"drei", 0}, {"", 0}, {"-2", 0}};
  QString text;
  for (const auto& f : faelle) text += T(f.wert) + T("\tZ\r\n");
  // The last row must count even without a line end, so six cylinders are expected.
  text.chop(2);  // the last line without CR LF
  locking::ImportForm form;
  QString fehler;
  ASSERT_TRUE(locking::ImportScannen(text, &form, &fehler, locking::kZylinderFelder)) << fehler.toStdString();
  std::array<int, 7> z;
  z.fill(locking::kNichtZugeordnet);
  // The columns are the other way round here: the count stands in the first and the designation in
  // the second.
  z[0] = 1;
  z[6] = 0;
  // Starts from an empty table so that the total of 5 is just the 3 from the first row plus the 2
  // from the second.
  p.dbMarina.Execute(T("DELETE FROM KeyEinzel"));
  int64_t n = 0;
  ASSERT_TRUE(locking::ZylinderImportieren(p.dbMarina, text, form, z, &n, &fehler)) << fehler.toStdString();
  EXPECT_EQ(n, 6);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel")), 5);
  // A count that is no usable number costs the cylinder its keys, not its row.
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE Bezeichnung = 'Z'")), 6);
  // Checks each value on its own, since the total of 5 could also come from errors that cancel
  // out. A fraction is cut off, so 2.5 gives 2, while text, empty and negative values give 0.
  for (const auto& f : faelle) EXPECT_EQ(locking::SchluesselAnzahl(T(f.wert)), f.schluessel) << f.wert;
}

}  // namespace
}  // namespace locking_test

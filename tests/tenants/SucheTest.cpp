// The tenant and contract search on the fixture harbour: the criteria, the result rows and
// their completion from BKP.mdb, the marks on the plans, and the search window around them.
#include "core/frmMain.h"
#include "platform/grid/FlexGrid.h"
#include "letters/Vorlagen4.h"
#include "support/Briefvorlage.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "tenants/HafenDatum2.h"
#include "plan/Markierung.h"
#include "tenants/Trefferplan.h"
#include "tenants/model/Trefferliste.h"
#include "tenants/sucheStatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <set>

using testing_support::Hafen;
using testing_support::ScriptedResponder;
using namespace tenants;

namespace {

// GoogleTest builds a new fixture object for each test, and with it a new Hafen, so a test can
// overwrite columns freely without the next one seeing it. The helpers write straight to the
// databases and read back rows and plan marks, the two places where a search shows its result.
class SucheTest : public ::testing::Test {
 protected:
  Hafen h;

  // The column name goes into the SQL text because a placeholder can bind only a value, not an
  // identifier. The value itself is bound, so a default db::Value() stores Null while an empty
  // QString stores empty text; several criteria tell the two apart.
  void Setzen(int32_t nummer, const QString& spalte, const db::Value& wert) {
    h.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE RNummer = ?").arg(spalte),
                               {wert, db::Value(static_cast<double>(nummer))});
  }
  // Column 0 holds the berth's number as text. Collecting it into a set makes comparisons
  // independent of the order in which a search returns its rows.
  static std::set<double> Nummern(const Treffer& t) {
    std::set<double> s;
    for (const Zeile& z : t.zeilen) s.insert(z[0].toDouble());
    return s;
  }
  // The numbers of the objects selected on plan i.
  std::set<QString> Markiert(int i) {
    std::set<QString> s;
    // Doors and other plan objects are walked too, not just berths, so a wrongly selected door
    // turns up in the set and breaks an exact comparison.
    for (map::MapObject o : h.plan(i)->Map1->Objects())
      if (o.IsSelected()) s.insert(o.PrimaryID());
    return s;
  }
  // The values of a row follow the INSERT: PlatzNr, BKP, PFL, BFL, Miete, MWST, Total. The result
  // row shows them in another order, with PFL and BFL before BKP.
  void SchreibeBkp(const QList<QList<db::Value>>& zeilen) {
    db::Database bkp = db::Database::Open(QDir(h.zustand.sDatenverzeichnis).filePath(QStringLiteral("BKP.mdb")));
    for (const auto& z : zeilen)
      bkp.Execute(QStringLiteral("INSERT INTO BKP (PlatzNr, BKP, PFL, BFL, Miete, MWST, Total) VALUES (?,?,?,?,?,?,?)"), z);
    bkp.Close();
  }
};

TEST_F(SucheTest, JedesKriteriumFindetGenauSeineWerte) {
  // One criterion with the stored values it must find (treffer) and those it must pass over
  // (keine). Both lists are written to the same column, spalte, each value on a berth of its own.
  struct Fall {
    const char* name;
    QString spalte;
    Suche suche;
    QList<db::Value> treffer, keine;
  };
  // The day itself still counts: 31.03.2015 is a hit and 01.04.2015 is not. Compared as text,
  // "01.04.2015" would sort before "31.03.2015" and be found, so this pair also proves that dates
  // are compared as dates.
  const QDate stichtag(2015, 3, 31);
  // The near misses fix the exact rules. Freigestellt means not Null, so empty text and "x" count.
  // OhneVertrag wants precisely "P-Frei", without a trailing blank or lower case; MitVertrag takes
  // other stored text, even empty. Null belongs to neither. An ISO date such as 2015-03-01 is no
  // hit although it lies before the day.
  const Fall faelle[] = {
      {"Vertragsende", QStringLiteral("VertragsEnde"), {Kriterium::Vertragsende, stichtag, {}},
       {QStringLiteral("31.03.2015"), QStringLiteral("1.1.2001")},
       {QStringLiteral("01.04.2015"), QStringLiteral("kein Datum"), db::Value()}},
      {"Vertragsbeginn", QStringLiteral("VertragsBeginn"), {Kriterium::Vertragsbeginn, stichtag, {}},
       {QStringLiteral("31.03.2015")}, {QStringLiteral("01.04.2015"), QStringLiteral("2015-03-01"), db::Value()}},
      {"Freigestellt", QStringLiteral("Freistellung"), {Kriterium::Freigestellt, {}, {}},
       {QStringLiteral("31.12.2010"), QString(), QStringLiteral("x")}, {db::Value()}},
      {"MitVertrag", QStringLiteral("Belegung"), {Kriterium::MitVertrag, {}, {}},
       {QStringLiteral("P-Belegt"), QString(), QStringLiteral("p-frei")}, {db::Value(), QStringLiteral("P-Frei")}},
      {"OhneVertrag", QStringLiteral("Belegung"), {Kriterium::OhneVertrag, {}, {}},
       {QStringLiteral("P-Frei")}, {db::Value(), QStringLiteral("P-Belegt"), QStringLiteral("p-frei"), QStringLiteral("P-Frei ")}},
      {"Verrechnen", QStringLiteral("Verrechnen"), {Kriterium::Verrechnen, {}, {}},
       {QStringLiteral("-1")}, {db::Value(), QStringLiteral("0"), QStringLiteral("ja")}},
      {"Kategorie", QStringLiteral("Status"), {Kriterium::Kategorie, {}, QStringLiteral("Einheimische")},
       {QStringLiteral("Einheimische")}, {QStringLiteral("Einheimischer"), QStringLiteral("Auswärtige"), db::Value()}},
  };
  // The longest case has five values, so nine numbers are enough; a case with more than nine
  // values would read past the end of the array.
  const int32_t nummern[] = {100001, 100002, 100003, 100004, 100005, 100006, 100101, 100102, 100103};
  for (const Fall& f : faelle) {
    // Clearing the column first removes the fixture's own values and those of an earlier case,
    // since Belegung is used twice. The remaining berths then hold Null, which no criterion here
    // may find.
    h.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = NULL").arg(f.spalte));
    std::set<double> erwartet;
    int i = 0;
    for (const db::Value& v : f.treffer) {
      Setzen(nummern[i], f.spalte, v);
      erwartet.insert(nummern[i++]);
    }
    // The counter i runs on from the hits, so no berth receives two values and a miss cannot
    // overwrite a hit.
    for (const db::Value& v : f.keine) Setzen(nummern[i++], f.spalte, v);
    const Treffer t = Suchen(f.suche);
    EXPECT_EQ(Nummern(t), erwartet) << f.name;
    // Treffer carries the numbers twice, in its rows and in a list of their own; both must name
    // the same berths.
    EXPECT_EQ(std::set<double>(t.nummern.begin(), t.nummern.end()), erwartet) << f.name;
  }
}

TEST_F(SucheTest, ErgebniszeileTraegtDieSpaltenDesLiegeplatzes) {
  // This column is set only to make the berth findable: the search below asks for Freigestellt,
  // which takes whatever is not Null.
  Setzen(100001, QStringLiteral("Freistellung"), QStringLiteral("31.12.2015"));
  Setzen(100001, QStringLiteral("Ad1Vorname"), QStringLiteral("Hans"));
  Setzen(100001, QStringLiteral("VertragsBeginn"), QStringLiteral("01.04.2010"));
  Setzen(100001, QStringLiteral("TmKennzeichen"), QStringLiteral("ZH 1"));
  Setzen(100001, QStringLiteral("BeKO"), QStringLiteral("120"));
  const Treffer t = Suchen({Kriterium::Freigestellt, {}, {}});
  // A fatal assertion, because the lines after it index the first row. It also relies on the
  // fixture leaving Freistellung Null for the other berths.
  ASSERT_EQ(t.zeilen.size(), 1u);
  const Zeile& z = t.zeilen[0];
  ASSERT_EQ(z.size(), kErgebnisSpalten);
  EXPECT_EQ(z[0], QStringLiteral("100001"));
  EXPECT_EQ(z[2], QStringLiteral("Hans"));
  EXPECT_EQ(z[43], Hafen::Plaetze()[0].platzNr);
  EXPECT_EQ(z[50], QStringLiteral("01.04.2010"));  // stored text, not reformatted
  EXPECT_EQ(z[52], QStringLiteral("31.12.2015"));
  EXPECT_EQ(z[65], QStringLiteral("ZH 1"));
  // The search delivers the plan as its bare id. Ergi2 later swaps it for the plan's short name,
  // so code between the two steps sees a number here.
  EXPECT_EQ(z[72], QString::number(h.planId(0)));
  EXPECT_EQ(z[73], QStringLiteral("120"));
  // These six columns stay empty after the search; Ergi fills them from BKP.mdb.
  for (int c = 66; c <= 71; ++c) EXPECT_TRUE(z[c].isEmpty());
  EXPECT_EQ(ErgebnisSpalte(0).kopf, u"ID");
  EXPECT_EQ(ErgebnisSpalte(50).kopf, u"Vetragsbeginn");
  EXPECT_EQ(ErgebnisSpalte(51).kopf, u"Vertragsende");
  EXPECT_EQ(ErgebnisSpalte(65).kopf, u"Kennzeichen");
  EXPECT_TRUE(ErgebnisSpalte(66).kopf.isEmpty());
}

TEST_F(SucheTest, ErgiHaengtDieBkpBetraegeAnUndFormatiert) {
  const QString datei = QDir(h.zustand.sDatenverzeichnis).filePath(QStringLiteral("BKP.mdb"));
  ASSERT_FALSE(QFile::exists(datei));
  // Builds a blank row of full width, so that any result column can be indexed, with the berth
  // number in 43 and a width to be formatted in 39.
  auto zeile = [](const QString& platz, const QString& breite) {
    Zeile z;
    for (int c = 0; c < kErgebnisSpalten; ++c) z << QString();
    z[43] = platz;
    z[39] = breite;
    return z;
  };
  std::vector<Zeile> leer{zeile(QStringLiteral("12"), QStringLiteral("3"))};
  QString fehler;
  // A missing BKP.mdb is a normal state and not an error: the call succeeds and still formats the
  // numbers, "3" becoming "3,00".
  EXPECT_TRUE(Ergi(leer, h.zustand.sDatenverzeichnis, &fehler));
  EXPECT_FALSE(QFile::exists(datei));  // without the file no amounts, and the read makes none
  EXPECT_EQ(leer[0][39], QStringLiteral("3,00"));
  EXPECT_TRUE(leer[0][66].isEmpty());

  // Number 12 is stored twice with different amounts, and the later row is the one expected to
  // show. The row without a number must match nobody, and the row for 13 has Null in BKP and
  // Miete.
  SchreibeBkp({{QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("20"), 7.5, db::Value(), QStringLiteral("8"), QStringLiteral("9")},
               {QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("21"), 7.5, QStringLiteral("900"), QStringLiteral("8"), QStringLiteral("9")},
               {db::Value(), QStringLiteral("5"), QStringLiteral("5"), 5.0, QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("5")},
               {QStringLiteral("13"), db::Value(), QStringLiteral("1"), 1.0, db::Value(), QStringLiteral("1"), QStringLiteral("1")}});
  std::vector<Zeile> zeilen{zeile(QStringLiteral("12"), QStringLiteral("2,345")), zeile(QStringLiteral("012"), QStringLiteral("breit")),
                            zeile(QStringLiteral("13"), QString()), zeile(QStringLiteral("12"), QString())};
  zeilen[0][49] = QStringLiteral("1200");
  zeilen[0][72] = QString::number(h.planId(1));
  // No plan has the id 999, so Ergi2 finds no short name and must leave the text as it is.
  zeilen[1][72] = QStringLiteral("999");
  ASSERT_TRUE(Ergi(zeilen, h.zustand.sDatenverzeichnis, &fehler));
  Ergi2(zeilen, Bereichskuerzel());
  // Read in result order this is PFL 21, BFL 7,5, BKP 2, Miete 900, MWST 8 and Total 9, taken from
  // the second stored row for number 12. The 7.5 stored as a number comes out with a decimal
  // comma.
  EXPECT_EQ(zeilen[0].mid(66, 6), QStringList({QStringLiteral("21"), QStringLiteral("7,5"), QStringLiteral("2"),
                                                QStringLiteral("900"), QStringLiteral("8"), QStringLiteral("9")}));
  EXPECT_EQ(zeilen[3][66], QStringLiteral("21"));  // every row of the number
  EXPECT_TRUE(zeilen[1][66].isEmpty());             // exact text: 012 is not 12
  EXPECT_EQ(zeilen[2][68], QStringLiteral("0"));    // Null gives "0"
  EXPECT_EQ(zeilen[2][69], QStringLiteral("0"));
  // 2,345 lies midway between 2,34 and 2,35, and the even last digit 4 wins; ordinary rounding up
  // would give 2,35.
  EXPECT_EQ(zeilen[0][39], QStringLiteral("2,34"));  // half to even
  // Text that is no number passes through unchanged, and an empty cell stays empty instead of
  // turning into 0,00.
  EXPECT_EQ(zeilen[1][39], QStringLiteral("breit"));
  EXPECT_TRUE(zeilen[2][39].isEmpty());
  EXPECT_EQ(zeilen[0][49], QStringLiteral("1200,00"));
  EXPECT_EQ(zeilen[0][72], QStringLiteral("HS"));
  EXPECT_EQ(zeilen[1][72], QStringLiteral("999"));
  // The second pass gets its own output as input: "2,34" has to be read with its comma, and "HS"
  // must not be taken for a plan id.
  const std::vector<Zeile> einmal = zeilen;
  Ergi(zeilen, h.zustand.sDatenverzeichnis, &fehler);
  Ergi2(zeilen, Bereichskuerzel());
  EXPECT_EQ(zeilen, einmal);  // run again, nothing changes
}

TEST_F(SucheTest, EinUnlesbaresBkpMeldetDieDateiUndFormatiertWeiter) {
  const QString datei = QDir(h.zustand.sDatenverzeichnis).filePath(QStringLiteral("BKP.mdb"));
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("kein Datenbankinhalt");
  // Closing writes the buffered text to disk; before that Ergi could find an empty file instead of
  // an unreadable one.
  f.close();
  Zeile z;
  for (int c = 0; c < kErgebnisSpalten; ++c) z << QString();
  z[46] = QStringLiteral("4");
  std::vector<Zeile> zeilen{z};
  QString fehler;
  // The return value reports only the reading of BKP.mdb. Formatting happens regardless, so a
  // caller that gets false still holds rows fit to show.
  EXPECT_FALSE(Ergi(zeilen, h.zustand.sDatenverzeichnis, &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("BKP.mdb"))) << fehler.toStdString();
  EXPECT_EQ(zeilen[0][46], QStringLiteral("4,00"));
  QFile g(datei);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_EQ(g.readAll(), QByteArray("kein Datenbankinhalt"));  // never written
}

TEST_F(SucheTest, MarkierenWaehltNurLiegeplaetzeNieTuerOderProvPunkt) {
  // A mark set beforehand on the second plan shows that marking replaces the old selection and
  // does not add to it.
  h.auswaehlen(1, {QStringLiteral("100101")});
  // 17 and 5001 are numbers of plan objects that are not berths. A hit list containing them must
  // leave those objects unselected.
  TrefferMarkieren({100001.0, 100102.0, 17.0, 5001.0});
  EXPECT_EQ(Markiert(0), std::set<QString>({QStringLiteral("100001")}));
  EXPECT_EQ(Markiert(1), std::set<QString>({QStringLiteral("100102")}));  // old marks gone
  // Showing a single number also clears the plans on which it does not occur: the first plan loses
  // its mark here.
  NummerAufPlaenen(100102);
  EXPECT_TRUE(Markiert(0).empty());
  EXPECT_EQ(Markiert(1), std::set<QString>({QStringLiteral("100102")}));
  plan::MarkierungAufheben();
  EXPECT_TRUE(Markiert(0).empty() && Markiert(1).empty());
}

class SuchfensterTest : public SucheTest {
 protected:
  // A derived destructor runs before the members of its base are destroyed, so the window is gone
  // while the harbour it works on still exists. It also gives the next test a newly loaded window.
  ~SuchfensterTest() override { sucheStatus::Entladen(); }
  sucheStatus* F() { return sucheStatus::Instanz(); }
};

TEST_F(SuchfensterTest, LadenGroessenUndJahreslisten) {
  sucheStatus* f = F();
  // The lists run to next year, but at least to 2019. In 2026 that is 2027, giving 17 entries from
  // 2011 and 22 from 2006.
  const int bis = std::max(2019, QDate::currentDate().year() + 1);
  EXPECT_EQ(f->List1->count(), bis - 2011 + 1);
  EXPECT_EQ(f->List2->count(), bis - 2006 + 1);
  EXPECT_EQ(f->List1->item(0)->text(), QStringLiteral("2011"));
  // isHidden reads the widget's own flag. isVisible would be false for every child here as long as
  // the window itself is not shown.
  EXPECT_TRUE(f->List1->isHidden() && f->List2->isHidden());
  EXPECT_EQ(f->Breite(), 3825);
  EXPECT_EQ(f->Hoehe(), 5055);
  // The grid keeps one blank row below the header when it has no hits. Two rows can therefore mean
  // none or one, and tests for a single hit also read the cell.
  EXPECT_EQ(f->Grid1->Rows(), 2);
  EXPECT_EQ(f->Grid1->Cols(), 74);
  EXPECT_EQ(f->Grid1->TextMatrix(0, 3), QStringLiteral("Ad1 Name"));
  // A width of 0 hides the number from the user, yet TextMatrix still reads it; clicks and tests
  // rely on this column.
  EXPECT_EQ(f->Grid1->ColWidth(0), 0);
  EXPECT_EQ(f->Grid1->ColWidth(70), 0);
  EXPECT_TRUE(f->Command24->isHidden());
  EXPECT_TRUE(f->Command3->isEnabled());  // the berth list shows the hits (DlgRaumAnz.TrefferZeigen)
  EXPECT_EQ(f->Combo1->count(), 2);
  EXPECT_TRUE(f->Combo1->currentText().isEmpty());
  // the settings frame shows whole or not at all, never its top below the hits
  const auto rahmen = [f] {
    // Gives 0 for hidden, 1 for wholly inside the window and -1 for shown but cut off, so a partly
    // visible frame fails either comparison.
    return f->Frame1->isHidden() ? 0 : f->rect().contains(f->Frame1->geometry()) ? 1 : -1;
  };
  EXPECT_EQ(rahmen(), 0);
  f->Command6->click();
  EXPECT_EQ(f->Breite(), 13620);
  EXPECT_TRUE(f->Command6->isHidden() && f->Command8->isHidden());
  EXPECT_EQ(rahmen(), 0);
  f->Command9->click();
  EXPECT_EQ(f->Hoehe(), 9270);
  EXPECT_EQ(rahmen(), 1);
  EXPECT_GE(f->Frame1->geometry().top(), f->Grid1->geometry().bottom());
  for (const QLabel* l : f->Frame1->findChildren<QLabel*>()) {  // every caption whole, within the frame
    EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    EXPECT_TRUE(f->Frame1->rect().contains(l->geometry())) << l->text().toStdString();
  }
  // One click undoes both steps, the widening by Command6 and the heightening by Command9, and
  // brings the opening button back.
  f->Command5->click();
  EXPECT_EQ(f->Breite(), 3825);
  EXPECT_EQ(f->Hoehe(), 5055);
  EXPECT_FALSE(f->Command6->isHidden());
  EXPECT_EQ(rahmen(), 0);
}

TEST_F(SuchfensterTest, JahreslisteSuchtUndMarkiertKlickWaehltDieZeile) {
  Setzen(100001, QStringLiteral("VertragsEnde"), QStringLiteral("31.03.2015"));
  Setzen(100101, QStringLiteral("VertragsEnde"), QStringLiteral("01.03.2015"));
  Setzen(100002, QStringLiteral("VertragsEnde"), QStringLiteral("01.04.2015"));
  Setzen(100001, QStringLiteral("Ad1Anrede"), QStringLiteral("Herr"));
  sucheStatus* f = F();
  // Filled in beforehand to show that a search by the end date empties the box of the other date.
  f->Text2->setText(QStringLiteral("01.01.2000"));
  // The list begins with 2011, so index 4 is 2015, and the window turns that year into the key
  // date 31 March.
  f->List1_Click(2015 - 2011);
  EXPECT_EQ(f->Text1->text(), QStringLiteral("31.03.2015"));
  EXPECT_TRUE(f->Text2->text().isEmpty());
  ASSERT_EQ(f->Grid1->Rows(), 3);
  EXPECT_EQ(Markiert(0), std::set<QString>({QStringLiteral("100001")}));
  EXPECT_EQ(Markiert(1), std::set<QString>({QStringLiteral("100101")}));
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(1), QStringLiteral(" Fertig "));
  EXPECT_TRUE(f->Command24->isHidden());
  // The order of the hits is not fixed here, so the test looks up which of the two rows belongs to
  // 100001.
  const int zeile = f->Grid1->TextMatrix(1, 0) == QStringLiteral("100001") ? 1 : 2;
  f->Grid1_Click(zeile, 3);
  EXPECT_EQ(f->Text3->text(), QStringLiteral("Herr  ") + Hafen::Plaetze()[0].mieter);
  EXPECT_FALSE(f->Command24->isHidden());
  EXPECT_TRUE(f->Command3->isHidden());
  // Clicking a row narrows the marks from all hits to that one berth, and clears the other plan as
  // well.
  EXPECT_EQ(Markiert(0), std::set<QString>({QStringLiteral("100001")}));
  EXPECT_TRUE(Markiert(1).empty());
  EXPECT_EQ(h.zustand.lVorlagenZeile, zeile);
}

TEST_F(SuchfensterTest, KeinDatumMeldetUndAendertNichts) {
  sucheStatus* f = F();
  h.auswaehlen(0, {QStringLiteral("100002")});
  ScriptedResponder r;
  r.ok(QStringLiteral("gültiges Datum"));
  // There is no month 13. The text must be refused before anything is cleared, which the mark on
  // 100002 and the untouched grid show afterwards.
  f->Text1->setText(QStringLiteral("31.13.2015"));
  f->datSuche();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(Markiert(0), std::set<QString>({QStringLiteral("100002")}));
  EXPECT_EQ(f->Grid1->Rows(), 2);
}

TEST_F(SuchfensterTest, KastenWechselUndLoeschzweig) {
  Setzen(100004, QStringLiteral("Freistellung"), QStringLiteral("31.12.2015"));
  sucheStatus* f = F();
  f->Check1->setChecked(true);
  // setChecked does not emit clicked, so the handler has to be called by hand after the box is
  // set.
  f->Check1_Click();
  ASSERT_EQ(f->Grid1->Rows(), 2);
  EXPECT_EQ(f->Grid1->TextMatrix(1, 0), QStringLiteral("100004"));
  f->Check55->setChecked(true);
  f->Check55_Click();
  EXPECT_FALSE(f->Check1->isChecked());
  const int mitVertrag = f->Grid1->Rows();
  EXPECT_GT(mitVertrag, 2);
  f->Check69->setChecked(true);
  f->Check69_Click();
  EXPECT_TRUE(f->Check55->isChecked());  // Check69 touches no other box
  f->Check55_Click();                    // run again on the same box: the rows of the search
  f->Check55->setChecked(false);
  f->Check55_Click();  // the clearing branch
  EXPECT_TRUE(Markiert(0).empty() && Markiert(1).empty());
  // Unchecking clears the marks and the criteria but not the grid, so the rows can outlive the
  // search they came from.
  EXPECT_EQ(f->Grid1->Rows(), mitVertrag);  // rows of the last search stay
  EXPECT_TRUE(f->Text1->text().isEmpty() && f->Combo1->currentText().isEmpty());
}

TEST_F(SuchfensterTest, AusgewaehltePlaetzeAufZweiPlaenen) {
  // the same berth number on both plans, and selections on doors and plan records without window
  h.plan(1)->Map1->zeichnung().setPrimaryId(h.objekt(1, QStringLiteral("100102")).hObject(), QStringLiteral("100001"));
  // A plan record for which no window is open: collecting the selection has to pass over it.
  h.zustand.dbMarina.Execute(QStringLiteral("INSERT INTO Bereich (Bezeichnung, Kuerzel) VALUES ('Ohne Fenster', 'OF')"));
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("17"), QStringLiteral("100002")});
  h.auswaehlen(1, {QStringLiteral("100001")});
  sucheStatus* f = F();
  f->Check1->setChecked(true);
  f->Command23_Click();
  EXPECT_FALSE(f->Check1->isChecked());
  EXPECT_EQ(f->Breite(), 13620);
  // The header plus three berths. Door 17 is dropped, while 100001 appears twice because each plan
  // contributes its own object; the numbers are not merged across plans.
  ASSERT_EQ(f->Grid1->Rows(), 4);
  EXPECT_EQ(f->Grid1->TextMatrix(1, 0), QStringLiteral("100001"));
  EXPECT_EQ(f->Grid1->TextMatrix(2, 0), QStringLiteral("100002"));
  EXPECT_EQ(f->Grid1->TextMatrix(3, 0), QStringLiteral("100001"));
  EXPECT_EQ(f->Grid1->TextMatrix(1, 72), QStringLiteral("HN"));
  EXPECT_EQ(Markiert(1), std::set<QString>({QStringLiteral("100001")}));  // the selection stays
}

TEST_F(SuchfensterTest, KalenderUebernimmtDatumUndSucht) {
  Setzen(100002, QStringLiteral("VertragsBeginn"), QStringLiteral("05.03.2015"));
  sucheStatus* f = F();
  f->Text1->setText(QStringLiteral("31.03.2016"));
  // Target 2 directs the calendar's date to Text2 and a search by start of contract. Text1 holds a
  // different date, so a search that used it would be noticed.
  h.zustand.lDatumZiel = 2;
  HafenDatum2* d = HafenDatum2::Instanz();
  d->Tag(QDate(2015, 3, 5));
  // The calendar writes day and month without leading zeros, and the search must accept that form:
  // 5.3.2015 finds the stored 05.03.2015.
  EXPECT_EQ(d->Text1->text(), QStringLiteral("5.3.2015"));
  d->Tag(QDate(2015, 11, 12));
  EXPECT_EQ(d->Text1->text(), QStringLiteral("12.11.2015"));
  const int bis = std::max(2030, QDate::currentDate().year() + 5);
  EXPECT_EQ(d->Combo1->count(), bis - 2011 + 1);
  d->Text1->setText(QStringLiteral("Montag"));
  {
    // The inner block ends the responder after the refused date, so it does not cover the accepted
    // one that follows.
    ScriptedResponder r;
    r.ok(QStringLiteral("gültiges Datum"));
    d->Uebernehmen();
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_TRUE(HafenDatum2::Geladen());
  d->Tag(QDate(2015, 3, 5));
  d->Uebernehmen();
  EXPECT_EQ(f->Text2->text(), QStringLiteral("5.3.2015"));
  ASSERT_EQ(f->Grid1->Rows(), 2);
  EXPECT_EQ(f->Grid1->TextMatrix(1, 0), QStringLiteral("100002"));
  // The fixture's destructor unloads only the search window, so the calendar has to be unloaded
  // here.
  HafenDatum2::Entladen();
}

}  // namespace

TEST_F(SuchfensterTest, BriefGehtAnDenAngeklicktenPlatzAuchNachDemSortieren) {
  sucheStatus* f = F();
  f->Check55->setChecked(true);
  f->Check55_Click();
  // With several hits the last row can change its place when sorted; with a single one the test
  // would prove nothing.
  ASSERT_GT(f->Grid1->Rows(), 3);
  const int letzte = f->Grid1->Rows() - 1;
  const QString platz = f->Grid1->TextMatrix(letzte, ergebnis::PlatzNr);
  // Emitting the signal runs whatever the window has connected to it, as a real click would, where
  // the other tests call the handler directly.
  Q_EMIT f->Grid1->Click(letzte, 1);
  EXPECT_FALSE(f->Command8->isHidden());
  // a header sort afterwards moves the row; the letter stays with the clicked berth
  Q_EMIT f->Grid1->Click(0, ergebnis::PlatzNr);
  // If the clicked berth is already last in the first sort order, a second click on the header
  // sorts again to move it away.
  if (f->Grid1->TextMatrix(letzte, ergebnis::PlatzNr) == platz) Q_EMIT f->Grid1->Click(0, ergebnis::PlatzNr);
  ASSERT_NE(f->Grid1->TextMatrix(letzte, ergebnis::PlatzNr), platz) << "the sort moved the row";
  const QString ordner = h.zustand.sDatenverzeichnis + QStringLiteral("/Briefe");
  QDir().mkpath(ordner);
  const QString vorlage =
      testing_support::BriefvorlageSchreiben(ordner + QStringLiteral("/Treffer.docx"), {QStringLiteral("Pnummer")});
  testing_support::Geoeffnet geoeffnet;
  // Has to be set up before the click on Command8, because that click does not return until the
  // modal dialog closes. The reject ends a dialog that is still open after OK, which would
  // otherwise hang the test.
  testing_support::WennModal<letters::Vorlagen4>([&](letters::Vorlagen4* v) {
    v->Text1->setText(vorlage);
    v->OKButton->click();
    if (v->isVisible()) v->reject();
  });
  f->Command8->click();
  ASSERT_EQ(geoeffnet.pfade.size(), 1);
  // The bookmark's text in the finished letter is compared with the berth read before sorting, not
  // with what now stands in that row.
  EXPECT_EQ(testing_support::Textmarkentexte(geoeffnet.pfade.first()).value(QStringLiteral("Pnummer")), platz);
}

// The table print control: page counts, heads, further tables, the locking-plan matrix,
// the printer it counts for, and what comes out on paper.
#include "platform/print/CrvPrint.h"
#include "platform/print/Drucker.h"

#include "DruckTestHilfe.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"

#include <QFontInfo>
#include <algorithm>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDir>
#include <gtest/gtest.h>

using print::CrvPrint;
using testing_support::PdfSeitentexte;

namespace {

class CrvPrintTest : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  print::PdfDrucker drucker{tmp.path(), {QStringLiteral("Liste"), QStringLiteral("Quer")}};
  CrvPrint rv;

  CrvPrintTest() {
    drucker.SetzeSeitenlayout(QStringLiteral("Quer"),
                              QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                          QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
  }

  // A list as the key list prints it: four columns, widths in twips divided by 4.
  void Liste(int zeilen, int kopfzeilen = 0) {
    rv.SetLayout(0);
    rv.ClearTable();
    rv.SetTitle(QStringLiteral("Schlüssel"));
    for (int i = 0; i < kopfzeilen; ++i) rv.AddHeadLine(QStringLiteral("Projektkopf Zeile ") + QString::number(i + 1));
    rv.AddColumn(200, QStringLiteral("Nr."));
    rv.AddColumn(700, QStringLiteral("Bezeichnung"));
    rv.AddColumn(400, QStringLiteral("S-Nummer"));
    rv.AddColumn(300, QStringLiteral("Anzahl"));
    for (int r = 1; r <= zeilen; ++r) {
      rv.AddCell(QString::number(r));
      rv.AddCell(QStringLiteral("Gruppe ") + QString::number(r));
      rv.AddCell(QStringLiteral("S-") + QString::number(1000 + r));
      rv.AddCell(QStringLiteral("2 / 3"));
    }
  }

  QStringList Drucken() {
    rv.PrintPages();
    return PdfSeitentexte(drucker.LetzterAuftrag(rv.Druckername()));
  }

  // The rows of the list on each printed page, by their "S-1xxx" numbers. How many rows a
  // page holds depends on the font's line height, so the tests read it from the layout
  // instead of expecting numbers that hold on one machine only.
  static std::vector<int> ZeilenJeSeite(const QStringList& seiten) {
    static const QRegularExpression nummer(QStringLiteral("\\bS-1\\d{3}\\b"));
    std::vector<int> zeilen;
    for (const QString& s : seiten) {
      int n = 0;
      for (auto it = nummer.globalMatch(s); it.hasNext(); it.next()) ++n;
      zeilen.push_back(n);
    }
    return zeilen;
  }
};

}  // namespace

TEST_F(CrvPrintTest, EmptyPrintHasNoPagesAndATitleAloneHasOne) {
  EXPECT_EQ(rv.PageCount(), 0);
  rv.ClearTable();
  EXPECT_EQ(rv.PageCount(), 0);
  rv.PrintPages();  // nothing to print, nothing printed
  EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Liste")).isEmpty());
  rv.SetTitle(QStringLiteral("Zylinder"));
  EXPECT_EQ(rv.PageCount(), 1);
  rv.ClearTable();
  EXPECT_EQ(rv.PageCount(), 0);
}

TEST_F(CrvPrintTest, TableWithoutRowsStillPrintsTitleAndHeadings) {
  Liste(0);
  EXPECT_EQ(rv.PageCount(), 1);
  const QStringList seiten = Drucken();
  ASSERT_EQ(seiten.size(), 1);
  for (const QString& t : {QStringLiteral("Schlüssel"), QStringLiteral("Bezeichnung"), QStringLiteral("Anzahl"),
                           QStringLiteral("Seite 1 von 1")})
    EXPECT_TRUE(seiten[0].contains(t)) << t.toStdString();
}

TEST(CrvPrintSchrift, ListsAskingForArialGetArialsMetrics) {
  // Arial itself or its metric twin from fonts-liberation: the same layout on every machine
  const QString familie = QFontInfo(QFont(QStringLiteral("Arial"))).family();
  EXPECT_TRUE(familie == QStringLiteral("Arial") || familie == QStringLiteral("Liberation Sans"))
      << familie.toStdString();
}

TEST_F(CrvPrintTest, HeadsOnEveryPageCostPagesAndRepeatTheHead) {
  // rows on the first page (under the head) and on a further page (without it)
  Liste(400, 7);
  const std::vector<int> probe = ZeilenJeSeite(Drucken());
  ASSERT_GT(probe.size(), 2u);
  const int ersteSeite = probe[0], weitereSeite = probe[1];
  ASSERT_GT(weitereSeite, ersteSeite);
  // as many rows as fill three pages exactly with the head on the first page only: a head
  // on every page must cost pages
  const int zeilen = ersteSeite + 2 * weitereSeite;
  Liste(zeilen, 7);
  const int nurErste = rv.PageCount();
  EXPECT_EQ(nurErste, 3);
  QStringList seiten = Drucken();
  ASSERT_EQ(seiten.size(), nurErste);
  EXPECT_TRUE(seiten[0].contains(QStringLiteral("Projektkopf Zeile 7")));
  EXPECT_FALSE(seiten[1].contains(QStringLiteral("Bezeichnung")));
  EXPECT_TRUE(seiten[1].contains(QStringLiteral("Seite 2 von ") + QString::number(nurErste)));

  rv.SetHeadsOn(1);
  const int jede = rv.PageCount();
  // every page now holds as many rows as the first one
  EXPECT_EQ(jede, (zeilen + ersteSeite - 1) / ersteSeite);
  EXPECT_GT(jede, nurErste);
  seiten = Drucken();
  ASSERT_EQ(seiten.size(), jede);
  EXPECT_TRUE(seiten[1].contains(QStringLiteral("Projektkopf Zeile 7")));
  EXPECT_TRUE(seiten[1].contains(QStringLiteral("Bezeichnung")));
  EXPECT_EQ(ZeilenJeSeite(seiten)[1], ersteSeite);
  // every row is printed once, in order
  const QString alles = seiten.join(QString());
  qsizetype pos = 0;
  for (int r = 1; r <= zeilen; ++r) {
    const qsizetype neu = alles.indexOf(QStringLiteral("S-") + QString::number(1000 + r), pos);
    ASSERT_GT(neu, pos) << r;
    pos = neu;
  }
  rv.SetHeadsOn(0);
  EXPECT_EQ(rv.PageCount(), nurErste);
  rv.ClearTable();  // a new print keeps the head setting
  rv.SetHeadsOn(1);
  Liste(zeilen, 7);
  EXPECT_EQ(rv.PageCount(), jede);
}

TEST_F(CrvPrintTest, FurtherTableFollowsOnTheSamePrint) {
  rv.SetLayout(0);
  rv.ClearTable();
  rv.SetTitle(QStringLiteral("selektierte Zylinder"));
  rv.AddColumn(1000, QStringLiteral("Zylinder"));
  rv.AddCells({QStringLiteral("Tor Nord")});
  rv.SetLayout(2);
  rv.ClearTable();
  rv.SetTitle(QStringLiteral("Ergebnisliste Abfrage Zylinder->Schlüssel"));
  for (const QString& k : {QStringLiteral("Nr."), QStringLiteral("Bezeichnung"), QStringLiteral("S-Nummer"),
                           QStringLiteral("Anzahl")})
    rv.AddColumn(400, k);
  // cells one by one and handed over whole follow each other
  rv.AddCell(QStringLiteral("1"));
  rv.AddCells({QStringLiteral("Hafenmeister"), QStringLiteral("S-77"), QStringLiteral("4")});
  ASSERT_EQ(rv.Inhalt().tabellen.size(), 2u);
  EXPECT_EQ(rv.Inhalt().tabellen[0].zellen, std::vector<QString>{QStringLiteral("Tor Nord")});
  EXPECT_EQ(rv.Inhalt().tabellen[1].zellen, (std::vector<QString>{QStringLiteral("1"), QStringLiteral("Hafenmeister"),
                                                                   QStringLiteral("S-77"), QStringLiteral("4")}));
  EXPECT_EQ(rv.PageCount(), 1);
  const QString seite = Drucken().value(0);
  EXPECT_LT(seite.indexOf(QStringLiteral("Tor Nord")), seite.indexOf(QStringLiteral("Ergebnisliste")));
  EXPECT_TRUE(seite.contains(QStringLiteral("Hafenmeister")));
  // layout 0 again starts afresh
  rv.SetLayout(0);
  rv.ClearTable();
  EXPECT_EQ(rv.Inhalt().tabellen.size(), 1u);
}

TEST_F(CrvPrintTest, LongTextsWrapInsteadOfBeingCut) {
  rv.ClearTable();
  rv.AddColumn(300, QStringLiteral("Bemerkung"));
  rv.AddColumn(300, QStringLiteral("Ende"));
  rv.AddCell(QStringLiteral("Schlüssel liegt beim Hafenmeister im Büro am Steg drei"));
  rv.AddCell(QStringLiteral("ok"));
  const QString seite = Drucken().value(0);
  for (const QString& wort : {QStringLiteral("Schlüssel"), QStringLiteral("Hafenmeister"), QStringLiteral("drei")})
    EXPECT_TRUE(seite.contains(wort)) << wort.toStdString();
}

// No heading and no value is broken inside a word: a column too narrow for its heading or its
// widest value is widened, taking the room from the page or, on a full page, from the columns
// wider than they need; a column that is wide enough keeps its place.
TEST_F(CrvPrintTest, ColumnsAreAsWideAsTheirHeadingAndWidestWord) {
  struct Fall {
    int breite;       // of the wide columns ("Name" and the remarks); nine at 1500 run far past the page
    int bemerkungen;  // how many remark columns
  };
  for (const Fall f : {Fall{300, 0}, Fall{1500, 8}}) {
    SCOPED_TRACE(f.breite);
    rv.ClearTable();
    rv.AddColumn(f.breite, QStringLiteral("Name"));
    rv.AddColumn(40, QStringLiteral("Gesamt"));  // narrower than its heading
    rv.AddColumn(40, QStringLiteral("Tag"));     // narrower than its dates
    for (int i = 0; i < f.bemerkungen; ++i) rv.AddColumn(f.breite, QStringLiteral("Bemerkung"));
    for (int r = 0; r < 2; ++r) {
      rv.AddCell(QStringLiteral("Muster"));
      rv.AddCell(r == 0 ? QStringLiteral("12,50") : QStringLiteral("Gesamt"));
      rv.AddCell(QStringLiteral("04.03.2024"));
      for (int i = 0; i < f.bemerkungen; ++i) rv.AddCell(QStringLiteral("liegt beim Hafenmeister am Steg drei"));
    }
    rv.PrintPages();
    std::vector<testing_support::PdfSeite> seiten;
    const auto woerter = testing_support::PdfWoerter(drucker.LetzterAuftrag(rv.Druckername()), &seiten);
    ASSERT_EQ(seiten.size(), 1u);
    auto finde = [&](const QString& text) {
      for (const auto& w : woerter)
        if (w.text == text) return &w;
      return static_cast<const testing_support::PdfWort*>(nullptr);
    };
    // heading and value whole, the remark wrapped at its blanks only
    const std::pair<QString, int> ganz[] = {{QStringLiteral("Gesamt"), 2},
                                            {QStringLiteral("04.03.2024"), 2},
                                            {QStringLiteral("Hafenmeister"), 2 * f.bemerkungen}};
    for (const auto& [t, n] : ganz)
      EXPECT_EQ(std::count_if(woerter.begin(), woerter.end(), [&](const auto& w) { return w.text == t; }), n)
          << t.toStdString();
    for (const auto& w : woerter) EXPECT_LE(w.x, seiten[0].breite) << w.text.toStdString();
    const auto* name = finde(QStringLiteral("Name"));
    const auto* gesamt = finde(QStringLiteral("Gesamt"));
    const auto* tag = finde(QStringLiteral("Tag"));
    ASSERT_TRUE(name && gesamt && tag);
    EXPECT_GT(tag->x, gesamt->x);
    // on a page with room the first column keeps its width (300 units are 1200 twips, 60 points)
    if (f.bemerkungen == 0) {
      EXPECT_NEAR(gesamt->x - name->x, 60.0, 0.5);
    }
  }
  // More than the page can hold at the list's font: the font gets smaller until every word
  // fits, down to 6 pt (a date of 8 pt is 40 points wide). Beyond that the columns that need
  // least keep their words and only the longest word breaks, but a date is never broken: it
  // prints smaller by itself.
  struct Enger {
    int tage;           // date columns
    bool langGanz;      // the long word prints whole
    double tagVon, tagBis;  // the width of a date, in points
  };
  const QString lang = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitän");
  for (const Enger f : {Enger{9, true, 30.0, 38.0}, Enger{20, false, 10.0, 29.5}}) {
    SCOPED_TRACE(f.tage);
    rv.ClearTable();
    rv.AddColumn(40, QStringLiteral("PLZ"));
    for (int i = 0; i < f.tage; ++i) rv.AddColumn(40, QStringLiteral("Tag"));
    rv.AddColumn(40, QStringLiteral("Rang"));
    rv.AddCell(QStringLiteral("8000"));
    for (int i = 0; i < f.tage; ++i) rv.AddCell(QStringLiteral("04.03.2024"));
    rv.AddCell(lang);
    rv.PrintPages();
    const auto woerter = testing_support::PdfWoerter(drucker.LetzterAuftrag(rv.Druckername()));
    auto anzahl = [&](const QString& t) {
      return std::count_if(woerter.begin(), woerter.end(), [&](const auto& w) { return w.text == t; });
    };
    EXPECT_EQ(anzahl(QStringLiteral("8000")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("04.03.2024")), f.tage);
    EXPECT_EQ(anzahl(lang), f.langGanz ? 1 : 0);
    for (const auto& w : woerter) {
      if (w.text == u"04.03.2024") {
        EXPECT_GE(w.rechts - w.x, f.tagVon);
        EXPECT_LE(w.rechts - w.x, f.tagBis);
      }
      // the list's font no smaller than 6 pt ("8000" is 17.8 points wide at 8 pt)
      if (w.text == u"8000") {
        EXPECT_GE(w.rechts - w.x, 13.0);
      }
    }
  }
}

TEST_F(CrvPrintTest, LockingPlanMatrixPrintsGroupRowsAndMarks) {
  rv.SetLayout(1);
  rv.ClearTable();
  rv.SetTitle(QStringLiteral("Schliessplan"));
  rv.AddHeadLine(QStringLiteral("Hafen Valmsee"));
  rv.AddColumn(3 * 80, QStringLiteral("Bezeichnung"));
  rv.AddColumn(3 * 40, QStringLiteral("Ebene"));
  rv.AddGroupRow(3 * 20, QStringLiteral("Nr."));
  rv.AddGroupRow(3 * 80, QStringLiteral("Bezeichnung"));
  for (const QString& g : {QStringLiteral("1"), QStringLiteral("Haupt"), QStringLiteral("2"), QStringLiteral("Steg")})
    rv.AddGroupCell(g);
  for (const QString& z : {QStringLiteral("Tor"), QStringLiteral("Nord")}) rv.AddCell(z);
  rv.AddMark(true);
  rv.AddMark(false);
  for (const QString& z : {QStringLiteral("Büro"), QStringLiteral("Süd")}) rv.AddCell(z);
  rv.AddMark(false);
  rv.AddMark(true);
  EXPECT_EQ(rv.Inhalt().tabellen[0].Gruppen(), 2);
  EXPECT_EQ(rv.Inhalt().tabellen[0].Zeilen(), 2);
  EXPECT_EQ(rv.PageCount(), 1);
  const QString seite = Drucken().value(0);
  for (const QString& t : {QStringLiteral("Hafen Valmsee"), QStringLiteral("Nr."), QStringLiteral("Nord"),
                           QStringLiteral("Süd")})
    EXPECT_TRUE(seite.contains(t)) << t.toStdString();
  EXPECT_EQ(seite.count(QStringLiteral("X")), 2);
}

TEST_F(CrvPrintTest, ManyKeyGroupsGoInBandsWithTheCylinderColumnsRepeated) {
  rv.SetLayout(1);
  rv.ClearTable();
  rv.SetTitle(QStringLiteral("Schliessplan"));
  rv.AddColumn(3 * 100, QStringLiteral("Bezeichnung"));
  rv.AddGroupRow(3 * 20, QStringLiteral("Nr."));
  const int gruppen = 120;
  for (int g = 1; g <= gruppen; ++g) rv.AddGroupCell(QString::number(g));
  rv.AddCell(QStringLiteral("Tor"));
  for (int g = 0; g < gruppen; ++g) rv.AddMark(true);
  const int seiten = rv.PageCount();
  EXPECT_GT(seiten, 1);
  const QStringList text = Drucken();
  ASSERT_EQ(text.size(), seiten);
  int marken = 0;
  for (const QString& s : text) {
    EXPECT_TRUE(s.contains(QStringLiteral("Tor")));
    marken += static_cast<int>(s.count(QStringLiteral("X")));
  }
  EXPECT_EQ(marken, gruppen);
}

TEST_F(CrvPrintTest, PagesAreCountedForTheCurrentPrinterOrTheOneSetUp) {
  // as many rows as fill the first upright page: the lower landscape page cannot hold them
  Liste(400);
  const int zeilen = ZeilenJeSeite(Drucken()).at(0);
  const auto probeDrucke = drucker.Auftraege(QStringLiteral("Liste")).size();
  Liste(zeilen);
  const int hoch = rv.PageCount();
  EXPECT_EQ(hoch, 1);
  print::SetzeAktuellenDrucker(QStringLiteral("Quer"));
  const int quer = rv.PageCount();
  EXPECT_GT(quer, hoch);
  EXPECT_EQ(rv.Druckername(), QStringLiteral("Quer"));
  EXPECT_EQ(Drucken().size(), quer);
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Quer")).size(), 1);

  // printer setup: the user turns the paper upright again
  print::SetzeAktuellenDrucker(QStringLiteral("Liste"));
  class Hochkant : public testing_support::ScriptedResponder {
    ui::Reply answer(const ui::Prompt& p) override {
      if (p.kind == ui::Prompt::Kind::Print) p.printer->setPageOrientation(QPageLayout::Landscape);
      return ScriptedResponder::answer(p);
    }
  } antworten;
  antworten.print();
  rv.PrinterSetup();
  EXPECT_EQ(rv.PageCount(), quer);
  print::SetzeAktuellenDrucker(QStringLiteral("Quer"));  // the setup stays with the control
  EXPECT_EQ(rv.Druckername(), QStringLiteral("Liste"));
  EXPECT_EQ(Drucken().size(), quer);
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Liste")).size(), probeDrucke + 1);
  EXPECT_TRUE(antworten.allUsed());
}

TEST_F(CrvPrintTest, WithoutPrintersThePreviewStillCountsAndPrintsIntoAPdfFile) {
  QTemporaryDir leer;
  print::PdfDrucker keine(leer.path(), {});
  testing_support::ScriptedResponder antworten;
  Liste(10);
  EXPECT_EQ(rv.PageCount(), 1);
  antworten.cancel(QStringLiteral("In PDF-Datei drucken"));
  rv.PrintPages();  // cancelled: nothing printed
  EXPECT_TRUE(QDir(leer.path()).entryList(QDir::Files).isEmpty());
  const QString gefragt = leer.filePath(QStringLiteral("gefragt.pdf"));
  antworten.file(QStringLiteral("In PDF-Datei drucken"), gefragt);
  rv.PrintPages();
  EXPECT_EQ(testing_support::PdfInfo(gefragt).seiten, 1);
  // a PDF file chosen in the set-up dialog takes the print without a question
  const QString datei = leer.filePath(QStringLiteral("liste.pdf"));
  antworten.print(QStringLiteral("Drucker einrichten"), [&](QPrinter& q) { q.setOutputFileName(datei); });
  rv.PrinterSetup();
  rv.PrintPages();
  EXPECT_EQ(testing_support::PdfInfo(datei).seiten, 1);
  EXPECT_EQ(antworten.texts(), (QStringList{QStringLiteral("In PDF-Datei drucken"), QStringLiteral("In PDF-Datei drucken"),
                                            QStringLiteral("Drucker einrichten")}));
}

// The printer object on PDF printers: positions in twips, lines advancing CurrentY, the
// page feed, abandoning a document, and the choice of printer by name.
#include "platform/print/Drucker.h"
#include "platform/print/Printer.h"

#include "DruckTestHilfe.h"
#include "support/Responder.h"
#include "platform/ui/Dialoge.h"
#include "support/TestVerzeichnisse.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace print;
using testing_support::PdfSeitentexte;
using testing_support::PdfWoerter;

namespace {

// 6.35 mm is a quarter of an inch, which makes 18 points. Word positions read back from a PDF
// count from the sheet's edge, so the checks add this to a position given in the printable area.
constexpr double kRandPunkte = 6.35 / 25.4 * 72;  // the PDF printers' margins

// Returns the first word whose text equals the search exactly, or null, so callers assert before
// they read it. The pointer leads into the vector passed in: keep that vector in a variable of its
// own and leave it unchanged while the pointer is used.
const testing_support::PdfWort* Finde(const std::vector<testing_support::PdfWort>& w, const QString& text) {
  for (const auto& x : w)
    if (x.text == text) return &x;
  return nullptr;
}

}  // namespace

TEST(Printer, PageInTwipsReadsBackWithTextsInOrderAndInPlace) {
  QTemporaryDir tmp;
  PdfDrucker drucker(tmp.path(), {QStringLiteral("Buero")});
  {
    Printer p;
    EXPECT_EQ(p.DeviceName(), QStringLiteral("Buero"));
    // an error list printed as the program prints it
    p.setCurrentX(1000);
    // Position and font have to be set before Print, which puts the text at the current position
    // and then moves on.
    p.setCurrentY(200);
    p.setFontBold(true);
    p.setFontSize(12);
    p.Print(QStringLiteral("Fehlerprotokoll  Datum: 01.03.2015"));
    // Print moves down by one line height of the font set now, here 12 points bold, and puts
    // CurrentX back to 0. That is why the loop below sets CurrentX again for each entry.
    EXPECT_NEAR(p.CurrentY(), 200 + p.TextHeight(QStringLiteral("X")), 0.01);
    EXPECT_EQ(p.CurrentX(), 0);
    p.setDrawWidth(5);
    p.Line(1000, 600, 10000, 600, 0);
    p.setDrawWidth(1);
    // An empty line, fed while the size is still 12 points; together with the title line it brings
    // the entries below the rule.
    p.Print();
    p.setFontSize(8);
    for (const QString& z : {QStringLiteral("PlatzNr.: A-12 ohne Tarif"), QStringLiteral("PlatzNr.: B-3 ohne Mieter")}) {
      p.setCurrentX(1000);
      p.setFontBold(false);
      p.Print(z);
    }
    EXPECT_TRUE(p.EndDoc());
  }
  const QString pdf = drucker.LetzterAuftrag(QStringLiteral("Buero"));
  ASSERT_FALSE(pdf.isEmpty());
  const QString text = testing_support::PdfText(pdf);
  const auto a = text.indexOf(QStringLiteral("Fehlerprotokoll"));
  const auto b = text.indexOf(QStringLiteral("A-12 ohne Tarif"));
  const auto c = text.indexOf(QStringLiteral("B-3 ohne Mieter"));
  // A text that is missing gives -1. Testing a alone against 0 is enough, since a missing b or c
  // then breaks the chain of comparisons.
  EXPECT_TRUE(a >= 0 && a < b && b < c) << text.toStdString();

  const auto woerter = PdfWoerter(pdf);
  const auto* titel = Finde(woerter, QStringLiteral("Fehlerprotokoll"));
  ASSERT_NE(titel, nullptr);
  // x = 1000 twips = 50 points from the printable area's left edge
  EXPECT_NEAR(titel->x, kRandPunkte + 50, 1.5);
  // y = 200 twips = 10 points; the glyphs begin a little below the line's top
  EXPECT_NEAR(titel->y, kRandPunkte + 10, 4);
  // Words are compared whole, so the search names just the berth and not the entry's full line.
  const auto* eintrag = Finde(woerter, QStringLiteral("A-12"));
  ASSERT_NE(eintrag, nullptr);
  // 600 twips are 30 points, so with the margin the rule lies 48 points below the sheet's top.
  EXPECT_GT(eintrag->y, kRandPunkte + 30);  // below the rule at 600 twips
}

TEST(Printer, MillimetresWidthsAndStayingOnTheLine) {
  QTemporaryDir tmp;
  PdfDrucker drucker(tmp.path(), {QStringLiteral("Buero")});
  Printer p;
  p.setScaleMode(vbMillimeters);
  // A4 less a margin on both sides: 210 - 12.7 = 197.3 mm wide and 297 - 12.7 = 284.3 mm high.
  EXPECT_NEAR(p.ScaleWidth(), 210 - 2 * 6.35, 0.1);
  EXPECT_NEAR(p.ScaleHeight(), 297 - 2 * 6.35, 0.1);
  p.setFontName(QStringLiteral("Arial"));
  p.setFontSize(12);
  // Measured in millimetres at 12 points; the later checks convert this one width to twips, so the
  // font and its size must be set before it.
  const double breite = p.TextWidth(QStringLiteral("Warteliste"));
  EXPECT_GT(breite, 15);
  EXPECT_LT(breite, 30);
  p.setCurrentX(10);
  p.setCurrentY(10);
  p.PrintOhneZeilenende(QStringLiteral("Warteliste"));
  EXPECT_NEAR(p.CurrentX(), 10 + breite, 0.01);
  EXPECT_EQ(p.CurrentY(), 10);
  p.setScaleMode(vbTwips);
  // One inch is 25.4 mm or 1440 twips, so 10 mm become about 566.9 twips.
  EXPECT_NEAR(p.CurrentY(), 10 * 1440 / 25.4, 0.01);  // the position stays, in the new unit
  EXPECT_NEAR(p.TextHeight(QStringLiteral("a\nb")), 2 * p.TextHeight(QStringLiteral("a")), 0.01);
  // the same text measured again after the unit and the font change, and the widest of its lines
  EXPECT_NEAR(p.TextWidth(QStringLiteral("Warteliste")), breite * 1440 / 25.4, 0.5);
  p.setFontSize(24);
  const double doppelt = p.TextWidth(QStringLiteral("Warteliste"));
  // Twice the font size need not give exactly twice the width, hence the factor 1.8. It still
  // catches a width remembered from the 12 point font.
  EXPECT_GT(doppelt, 1.8 * breite * 1440 / 25.4);
  // Both "\r\n" and "\n" end a line, and the middle line is the widest. A carriage return counted
  // as a character, or widths added up over the lines, would miss the tight tolerance.
  EXPECT_NEAR(p.TextWidth(QStringLiteral("Bo\r\nWarteliste\nx")), doppelt, 0.01);
  p.setFontSize(12);
  EXPECT_NEAR(p.TextWidth(QStringLiteral("Warteliste")), breite * 1440 / 25.4, 0.5);
  // The destructor would end the document and leave a job; what was printed here is dropped
  // instead.
  p.KillDoc();
}

TEST(Printer, LinesPastTheBottomContinueOnTheNextPage) {
  QTemporaryDir tmp;
  PdfDrucker drucker(tmp.path(), {QStringLiteral("Buero")});
  Printer p;
  p.setScaleMode(vbMillimeters);
  // Counted up before each print, so after the loop n is the number of the line that landed on
  // page 2, and n - 1 that of the last line on page 1.
  int n = 0;
  while (p.Page() == 1) p.Print(QStringLiteral("Zeile ") + QString::number(++n));
  // One line has been printed on the new page, so CurrentY stands about one line height down,
  // below the limit of two.
  EXPECT_LT(p.CurrentY(), 2 * p.TextHeight(QStringLiteral("X")));  // went on at the top
  p.Print(QStringLiteral("Schluss"));
  ASSERT_TRUE(p.EndDoc());
  const QStringList seiten = PdfSeitentexte(drucker.LetzterAuftrag(QStringLiteral("Buero")));
  ASSERT_EQ(seiten.size(), 2);
  EXPECT_TRUE(seiten[0].contains(QStringLiteral("Zeile ") + QString::number(n - 1)));
  EXPECT_TRUE(seiten[1].trimmed().startsWith(QStringLiteral("Zeile ") + QString::number(n)));
  EXPECT_TRUE(seiten[1].contains(QStringLiteral("Schluss")));
}

TEST(Printer, NewPageOrientationAndEmptyOrAbandonedDocuments) {
  QTemporaryDir tmp;
  PdfDrucker drucker(tmp.path(), {QStringLiteral("Buero")});
  {
    Printer p;
    p.Print(QStringLiteral("verworfen"));
    p.KillDoc();
    EXPECT_TRUE(p.EndDoc());  // nothing left to print
  }
  EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Buero")).isEmpty());
  {
    Printer p;
    // Set before anything is printed, so it already holds for the first page.
    p.setOrientation(vbPRORLandscape);
    EXPECT_GT(p.ScaleWidth(), p.ScaleHeight());
    p.Print(QStringLiteral("quer"));
    p.NewPage();
    // Page 2 has begun with NewPage and stays landscape; the third page is the first in portrait,
    // as the sizes read back below show.
    p.setOrientation(vbPRORPortrait);  // from the next page on
    p.Print(QStringLiteral("zwei"));
    p.NewPage();
    p.Print(QStringLiteral("hoch"));
  }  // the destructor ends the document
  std::vector<testing_support::PdfSeite> seiten;
  // The job can be read here because the block above has closed and its Printer has finished the
  // document.
  const auto woerter = PdfWoerter(drucker.LetzterAuftrag(QStringLiteral("Buero")), &seiten);
  ASSERT_EQ(seiten.size(), 3u);
  EXPECT_GT(seiten[0].breite, seiten[0].hoehe);
  EXPECT_GT(seiten[1].breite, seiten[1].hoehe);
  EXPECT_LT(seiten[2].breite, seiten[2].hoehe);
}

TEST(Printer, PicturesAndWindowsPrint) {
  QTemporaryDir tmp;
  PdfDrucker drucker(tmp.path(), {QStringLiteral("Buero")});
  QImage bild(40, 20, QImage::Format_RGB32);
  bild.fill(Qt::red);
  Printer p;
  // The 40 x 20 picture goes into 2000 x 1000 twips, the same proportion of two to one.
  p.PaintPicture(bild, 0, 0, 2000, 1000);
  EXPECT_TRUE(p.EndDoc());
  QWidget fenster;
  fenster.resize(200, 100);
  p.setZoom(120);
  // The same Printer serves a second document after EndDoc. PrintForm needs no EndDoc of its own:
  // both jobs are counted while p still exists.
  EXPECT_TRUE(p.PrintForm(&fenster));
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Buero")).size(), 2);
}

TEST(Drucker, ChoosingAndSwitchingTheCurrentPrinter) {
  QTemporaryDir tmp;
  // The name given twice is intended: it sits at index 0 and at index 2, which lets the lookup
  // show which of the two it takes.
  PdfDrucker drucker(tmp.path(), {QStringLiteral("Buero"), QStringLiteral("Liste"), QStringLiteral("Buero")});
  EXPECT_EQ(DruckerAnzahl(), 3);
  EXPECT_EQ(AktuellerDrucker(), QStringLiteral("Buero"));
  EXPECT_EQ(DruckerIndex(QStringLiteral("Buero")), 2);  // the last match counts
  EXPECT_EQ(DruckerIndex(QStringLiteral("liste")), -1);  // case counts
  {
    // Holds the other printer as the current one for this block and puts the former one back at
    // its end. The Printer is declared after it and so destroyed first, which ends its document
    // while "Liste" is still current.
    DruckerWechsel w(QStringLiteral("Liste"));
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(AktuellerDrucker(), QStringLiteral("Liste"));
    Printer p;  // prints on the current printer
    p.Print(QStringLiteral("Liste"));
  }
  EXPECT_EQ(AktuellerDrucker(), QStringLiteral("Buero"));
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Liste")).size(), 1);
  {
    DruckerWechsel w(QStringLiteral("Gibt es nicht"));  // falls back to the first printer
    EXPECT_EQ(AktuellerDrucker(), QStringLiteral("Buero"));
  }
  // Index 1 is "Liste". With that current, the unknown name below still yields "Buero", so the
  // fallback is not the current printer.
  SetzeAktuellenDrucker(1);
  {
    Printer p(QStringLiteral("Gibt es nicht"));
    EXPECT_EQ(p.DeviceName(), QStringLiteral("Buero"));
  }
  // With three printers the valid indexes are 0 to 2. A refused index leaves the choice as it was.
  EXPECT_FALSE(SetzeAktuellenDrucker(7));
  EXPECT_EQ(AktuellerDrucker(), QStringLiteral("Liste"));
}

// Without a printer a print still comes out: every job asks for a PDF file; a window's own
// "Kein Drucker installiert." comes first; a cancelled question prints nothing.
TEST(Drucker, WithoutAPrinterEveryJobAsksForAPdfFile) {
  QTemporaryDir tmp;
  PdfDrucker keine(tmp.path() + QStringLiteral("/drucker"), {});
  const QString ablage = tmp.filePath(QStringLiteral("ablage"));
  ASSERT_TRUE(QDir().mkpath(ablage));
  testing_support::ScriptedResponder antworten;
  EXPECT_EQ(AktuellerDrucker(), QString());
  // Answers are laid down before the question comes up; this one is used by the EndDoc below.
  antworten.cancel(QStringLiteral("In PDF-Datei drucken"));
  {
    DruckerWechsel w(QStringLiteral("Liste"));
    EXPECT_TRUE(w.ok());  // the print that follows goes into a file
    Printer p;
    p.Print(QStringLiteral("x"));
    // False tells the caller that the job was cancelled and nothing was written.
    EXPECT_FALSE(p.EndDoc());
  }
  EXPECT_EQ(AktuellerDrucker(), QString());
  EXPECT_EQ(antworten.texts(),
            (QStringList{QStringLiteral("Kein Drucker installiert."), QStringLiteral("In PDF-Datei drucken")}));
  EXPECT_TRUE(antworten.asked().back().filter.contains(QStringLiteral("*.pdf")));
  // Just files are listed, so the folders made in here do not count.
  EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(ablage).entryList(QDir::Files).isEmpty());

  // the name gets ".pdf"; the next question opens in the folder chosen last
  antworten.file(QStringLiteral("In PDF-Datei drucken"), ablage + QStringLiteral("/Fehlerprotokoll"));
  Printer p;
  p.Print(QStringLiteral("Fehlerprotokoll"));
  EXPECT_TRUE(p.EndDoc());
  EXPECT_TRUE(testing_support::PdfText(ablage + QStringLiteral("/Fehlerprotokoll.pdf"))
                  .contains(QStringLiteral("Fehlerprotokoll")));
  // The same Printer asks again for its second job; the file chosen for the first is not reused.
  antworten.cancel(QStringLiteral("In PDF-Datei drucken"));
  p.Print(QStringLiteral("y"));
  EXPECT_FALSE(p.EndDoc());
  EXPECT_EQ(antworten.asked().back().directory, ablage);
  EXPECT_EQ(QDir(ablage).entryList(QDir::Files), QStringList{QStringLiteral("Fehlerprotokoll.pdf")});
  EXPECT_TRUE(antworten.allUsed());
}

TEST(Drucker, PdfPrintersPutBackWhatWasThereBefore) {
  QTemporaryDir a, b;
  PdfDrucker aussen(a.path(), {QStringLiteral("A1"), QStringLiteral("A2")});
  // The second printer is chosen on purpose: falling back to the first one after the inner block
  // would give "A1" and be noticed.
  SetzeAktuellenDrucker(QStringLiteral("A2"));
  {
    PdfDrucker innen(b.path(), {QStringLiteral("B")});
    EXPECT_EQ(DruckerNamen(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(AktuellerDrucker(), QStringLiteral("B"));
  }
  EXPECT_EQ(DruckerNamen(), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
  EXPECT_EQ(AktuellerDrucker(), QStringLiteral("A2"));
}

TEST(Drucker, APdfFileChosenInThePrintDialogIsPrintedWithoutAnyPrinter) {
  QTemporaryDir tmp;
  PdfDrucker keine(tmp.path(), {});
  const QString datei = tmp.filePath(QStringLiteral("liste.pdf"));
  testing_support::ScriptedResponder antworten;
  // The function runs while the dialog is answered and holds the file name by reference, so the
  // name has to outlive the dialog call.
  antworten.print(QStringLiteral("Drucken"), [&](QPrinter& q) { q.setOutputFileName(datei); });
  Printer p;
  // The dialog works on the QPrinter inside p, before the first Print, so the output file it sets
  // applies to this document.
  ASSERT_TRUE(ui::DruckDialog(p.QtDrucker(), QStringLiteral("Drucken")));
  p.Print(QStringLiteral("Fehlerprotokoll"));
  EXPECT_TRUE(p.EndDoc());
  EXPECT_TRUE(testing_support::PdfText(datei).contains(QStringLiteral("Fehlerprotokoll")));
  EXPECT_TRUE(antworten.texts().filter(KeinDruckerText()).isEmpty()) << antworten.texts().join(u'|').toStdString();
}

TEST(Drucker, APrinterPickedInTheDialogIsTheDocumentsPrinter) {
  QTemporaryDir tmp;
  PdfDrucker drucker(tmp.path(), {QStringLiteral("Buero"), QStringLiteral("Liste")});
  testing_support::ScriptedResponder antworten;
  // Stands for the user's pick: it sets up the dialog's QPrinter for "Liste", and DeviceName then
  // follows that QPrinter.
  antworten.print(QStringLiteral("Drucken"), [](QPrinter& q) { Quelle().Einrichten(q, QStringLiteral("Liste")); });
  Printer p;
  ASSERT_EQ(p.DeviceName(), QStringLiteral("Buero"));
  ASSERT_TRUE(ui::DruckDialog(p.QtDrucker(), QStringLiteral("Drucken")));
  EXPECT_EQ(p.DeviceName(), QStringLiteral("Liste"));
  p.Print(QStringLiteral("x"));
  EXPECT_TRUE(p.EndDoc());
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Liste")).size(), 1);
  EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Buero")).isEmpty());
}

// "Drucker einrichten" for the whole program: the printer picked becomes current and keeps
// its paper, orientation for every later job; a cancel changes nothing.
TEST(Drucker, ThePrinterSetUpHoldsForLaterJobsOnIt) {
  QTemporaryDir tmp;
  PdfDrucker drucker(tmp.path(), {QStringLiteral("Buero"), QStringLiteral("Liste")});
  testing_support::ScriptedResponder antworten;
  antworten.print(QStringLiteral("Drucker einrichten"), [](QPrinter& q) {
    Quelle().Einrichten(q, QStringLiteral("Liste"));
    q.setPageSize(QPageSize(QPageSize::A5));
    q.setPageOrientation(QPageLayout::Landscape);
  });
  ASSERT_TRUE(DruckerEinrichten());
  EXPECT_EQ(AktuellerDrucker(), QStringLiteral("Liste"));
  // The layout is stored under the printer's name, which is how a Printer created later finds it.
  EXPECT_EQ(Seitenlayout(QStringLiteral("Liste")).pageSize().id(), QPageSize::A5);
  {
    Printer p;
    p.setCopies(2);
    EXPECT_EQ(p.Orientation(), vbPRORLandscape);
    p.Print(QStringLiteral("Liegeplatzliste"));
    ASSERT_TRUE(p.EndDoc());
  }
  const auto info = testing_support::PdfInfo(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  EXPECT_EQ(info.seiten, 2) << "two copies of one page";
  // A5 on its side is 210 x 148 mm, which makes about 595.3 x 419.5 points.
  EXPECT_NEAR(info.groesse.width(), 595.3, 1);
  EXPECT_NEAR(info.groesse.height(), 419.5, 1);
  EXPECT_EQ(Seitenlayout(QStringLiteral("Buero")).pageSize().id(), QPageSize::A4) << "the other printer keeps its own";

  antworten.cancel(QStringLiteral("Drucker einrichten"));
  // Moving away from "Liste" first lets the check after the cancel tell an unchanged choice from a
  // return to the printer set up before.
  SetzeAktuellenDrucker(QStringLiteral("Buero"));
  EXPECT_FALSE(DruckerEinrichten());
  EXPECT_EQ(AktuellerDrucker(), QStringLiteral("Buero"));
  EXPECT_TRUE(antworten.allUsed());
}

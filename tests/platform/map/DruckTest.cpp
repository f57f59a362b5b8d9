// Printing the print area onto a printer or a PDF file, the page setup, and the layer
// control dialog.
#include "KartenHilfe.h"

#include "support/Modal.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"
#include "platform/print/Drucker.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QComboBox>
#include <QDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace karten_test;
using testing_support::ScriptedResponder;
using testing_support::TestVerzeichnisse;
using testing_support::WennModal;

namespace {

// Two 5 x 12 berths side by side, one of them labelled, and two texts. The label and the texts are
// what the PDF check looks for.
void KleinerPlan(map::Zeichnung& z) {
  const int32_t lp = Layer(z, QStringLiteral("Liegeplatz"), 0x00FFFF, true);
  const int32_t text = Layer(z, QStringLiteral("TEXT"));
  const int32_t a = Flaeche(z, lp, Rechteck(0, 0, 5, 12), QStringLiteral("100001"));
  Flaeche(z, lp, Rechteck(5, 0, 5, 12), QStringLiteral("100002"));
  z.objektZumAendern(a)->beschriftung = QStringLiteral("A1");
  Text(z, text, QPointF(5, 14), QStringLiteral("Steg Nord"));
  Text(z, text, QPointF(80, 14), QStringLiteral("Werft"));  // far outside the print area
}

}  // namespace

TEST(MapDruck, ThePrintAreaGoesToAPdfWhoseTextsCanBeReadBack) {
  TestVerzeichnisse dirs;
  map::MapControl m;
  KleinerPlan(m.zeichnung());
  // the print preview's area: dragged from right to left gives the same area
  m.setPrintArea(map::Druckbereich{100, 16, -2, -1});
  const QString pdf = dirs.wurzel() + QStringLiteral("/plan.pdf");
  // With a file name set beforehand, the print goes there without asking.
  m.Drucker().setOutputFileName(pdf);
  ASSERT_TRUE(m.MapCommand(444));
  // The area is 16 high from y = -1, so Steg Nord at y = 14 is inside. Its width follows the page
  // and stays far short of Werft at x = 80.
  const QString text = testing_support::PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Steg Nord"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("A1"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Werft"))) << "only the print area is printed";
}

// Calls the renderer's calculation directly, without a printer. The return value is the section of
// the map in drawing units, and ziel receives the part of the page it fills, in pixels.
TEST(MapDruck, ThePrintAreaFillsThePageOrIsPrintedAtTheScaleOfThePageSetup) {
  map::Zeichnung z;
  z.druckbereich = map::Druckbereich{100, 30, 10, 20};
  map::Seiteneinrichtung seite;
  const QSizeF a4(2100, 2970);  // pixels at 254 dpi: 10 pixels a millimetre
  QRectF ziel;
  // fitted: the area's height fills the page, its width follows the page
  QRectF karte = map::Renderer::DruckRechteck(z, QRectF(), a4, 254, seite, &ziel);
  EXPECT_EQ(ziel, QRectF(0, 0, 2100, 2970));
  EXPECT_DOUBLE_EQ(karte.left(), 10);
  EXPECT_DOUBLE_EQ(karte.top(), 20);
  EXPECT_DOUBLE_EQ(karte.height(), 30);
  // About 21.2 units: the height of 30 is kept and the width takes the page's proportions.
  EXPECT_NEAR(karte.width(), 30 * 2100.0 / 2970.0, 1e-9);
  // 50 percent of the page
  z.druckbereich->prozent = 50;
  map::Renderer::DruckRechteck(z, QRectF(), a4, 254, seite, &ziel);
  // The percentage applies to each side, so half of it covers a quarter of the page.
  EXPECT_EQ(ziel, QRectF(0, 0, 1050, 1485));
  // at 1:500 a metre is 2 mm on paper: the page shows 105 m by 148.5 m from the area's top left
  seite.massstab = 500;
  karte = map::Renderer::DruckRechteck(z, QRectF(), a4, 254, seite, &ziel);
  // 210 mm of paper at 2 mm a metre gives 105. The 50 percent set above is still in place but does
  // not narrow the section shown at a fixed scale.
  EXPECT_NEAR(karte.width(), 105, 1e-9);
  EXPECT_NEAR(karte.height(), 148.5, 1e-9);
  EXPECT_NEAR(karte.left(), 10, 1e-9);
  // Map y grows upwards, so QRectF's bottom is the upper edge on paper: 20 + 30 = 50. The greater
  // height extends downwards, to y = -98.5.
  EXPECT_NEAR(karte.bottom(), 50, 1e-9);
  // a plan drawn in centimetres at the same scale shows a hundred times more units
  z.einheit.meterProEinheit = 0.01;
  karte = map::Renderer::DruckRechteck(z, QRectF(), a4, 254, seite, &ziel);
  EXPECT_NEAR(karte.width(), 10500, 1e-6);
}

TEST(MapDruck, WithoutPrinterOrFileThePrintAsksForAPdfFileEachTime) {
  QTemporaryDir tmp;
  // Has to stay in scope for the whole test; its empty list stands for a machine without printers.
  print::PdfDrucker keine(tmp.path(), {});
  map::MapControl m;
  KleinerPlan(m.zeichnung());
  ScriptedResponder r;
  r.cancel(QStringLiteral("In PDF-Datei drucken"));
  EXPECT_FALSE(m.Drucken());
  // A cancelled prompt must not leave a file behind, not even an empty one.
  EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
  const QString datei = tmp.filePath(QStringLiteral("plan.pdf"));
  r.file(QStringLiteral("In PDF-Datei drucken"), datei);
  EXPECT_TRUE(m.Drucken());
  EXPECT_EQ(testing_support::PdfInfo(datei).seiten, 1);
  EXPECT_TRUE(m.Drucker().outputFileName().isEmpty());  // the next print asks again
  // Had the map kept the chosen name, this print would run without asking, return true and leave
  // the queued cancel unused.
  r.cancel(QStringLiteral("In PDF-Datei drucken"));
  EXPECT_FALSE(m.Drucken());
  EXPECT_TRUE(r.allUsed());
}

TEST(MapDruck, PageSetupAndPrinterSetupAreTheMapsOwnDialogs) {
  TestVerzeichnisse dirs;
  map::MapControl m;
  KleinerPlan(m.zeichnung());
  // Has to be registered before the command, which opens the dialog modally and returns only once
  // it is closed. The widgets are found by object name, so renaming one breaks the test.
  WennModal<QDialog>([](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Seite einrichten"));
    d->findChild<QComboBox*>(QStringLiteral("papierformat"))->setCurrentText(QStringLiteral("A3"));
    d->findChild<QComboBox*>(QStringLiteral("ausrichtung"))->setCurrentIndex(1);
    d->findChild<QSpinBox*>(QStringLiteral("massstab"))->setValue(250);
    d->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
  });
  m.MapCommand(429);
  EXPECT_EQ(m.Seite().seite.pageSize().id(), QPageSize::A3);
  EXPECT_EQ(m.Seite().seite.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(m.Seite().massstab, 250);

  WennModal<QDialog>([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click(); });
  m.MapCommand(429);
  EXPECT_EQ(m.Seite().massstab, 250) << "cancelled: nothing changes";

  ScriptedResponder r;
  r.print(QStringLiteral("Drucker einrichten"));
  m.MapCommand(430);
  EXPECT_TRUE(r.allUsed());

  // the print follows the page setup
  const QString pdf = dirs.wurzel() + QStringLiteral("/a3.pdf");
  m.Drucker().setOutputFileName(pdf);
  ASSERT_TRUE(m.Drucken());
  // A3 landscape comes from the confirmed page setup; neither the cancelled second dialog nor the
  // printer setup in between has changed it.
  EXPECT_EQ(m.Drucker().pageLayout().pageSize().id(), QPageSize::A3);
  EXPECT_EQ(m.Drucker().pageLayout().orientation(), QPageLayout::Landscape);
}

// The paper and orientation chosen for the printer under 430 hold for the plan print; the page
// setup (429) only changes them when it is used.
TEST(MapDruck, ThePrintIsOnThePaperChosenForThePrinter) {
  TestVerzeichnisse dirs;
  // punkte is the page size in points, 72 to the inch: 297 mm / 25.4 * 72 = 841.9. A4 landscape
  // and A3 portrait share that width, so it is the height that tells the two cases apart.
  const struct {
    QPageSize::PageSizeId papier;
    QPageLayout::Orientation ausrichtung;
    QSizeF punkte;
  } faelle[] = {{QPageSize::A4, QPageLayout::Landscape, {841.9, 595.3}},
                {QPageSize::A3, QPageLayout::Portrait, {841.9, 1190.6}}};
  int n = 0;
  for (const auto& f : faelle) {
    // A new map for each case, so the paper of the first cannot carry over into the second.
    map::MapControl m;
    KleinerPlan(m.zeichnung());
    const QString pdf = dirs.wurzel() + QStringLiteral("/plan%1.pdf").arg(++n);
    ScriptedResponder r;
    // Plays the user's choices in the printer dialog. The file name is set here too, so that 444
    // prints without a prompt.
    r.print(QStringLiteral("Drucker einrichten"), [&](QPrinter& q) {
      q.setOutputFileName(pdf);
      q.setPageSize(QPageSize(f.papier));
      q.setPageOrientation(f.ausrichtung);
    });
    m.MapCommand(430);
    ASSERT_TRUE(m.MapCommand(444));
    const auto info = testing_support::PdfInfo(pdf);
    EXPECT_EQ(info.seiten, 1);
    // One point of tolerance, as page sizes in points are rounded; n names the failing case.
    EXPECT_NEAR(info.groesse.width(), f.punkte.width(), 1) << n;
    EXPECT_NEAR(info.groesse.height(), f.punkte.height(), 1) << n;
    EXPECT_EQ(m.Seite().seite.pageSize().id(), f.papier) << "the page setup shows the printer's paper";
  }
}

TEST(MapDruck, TheLayerControlWritesItsChangesBackOnlyOnOk) {
  map::MapControl m;
  map::Zeichnung& z = m.zeichnung();
  KleinerPlan(z);
  const int32_t lp = z.layerNachName(QStringLiteral("Liegeplatz"))->handle;
  ScriptedResponder r;
  // Queued before the dialog opens, because the click on fuellfarbe0 asks for the colour while the
  // dialog is still running.
  r.color(QStringLiteral("Füllfarbe"), 0x0000FF);
  WennModal<QDialog>([](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Layersteuerung"));
    // Row 0 is Liegeplatz and row 1 TEXT; column 1 holds visible and column 2 selectable. The
    // colour button and the order box carry the row number in their object names.
    auto* t = d->findChild<QTableWidget*>(QStringLiteral("tabelle"));
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("Liegeplatz"));
    t->item(0, 2)->setCheckState(Qt::Unchecked);  // not selectable
    t->item(1, 1)->setCheckState(Qt::Unchecked);  // TEXT hidden
    d->findChild<QPushButton*>(QStringLiteral("fuellfarbe0"))->click();
    d->findChild<QSpinBox*>(QStringLiteral("reihenfolge0"))->setValue(9);
    d->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
  });
  m.MapCommand(428);
  EXPECT_FALSE(z.layerNachHandle(lp)->auswaehlbar);
  EXPECT_EQ(z.layerNachHandle(lp)->fuellfarbe, 0x0000FF);
  EXPECT_EQ(z.layerNachHandle(lp)->reihenfolge, 9);
  EXPECT_FALSE(z.layerNachName(QStringLiteral("TEXT"))->sichtbar);

  WennModal<QDialog>([](QDialog* d) {
    // Ticks selectable again and then cancels. The layer was left unselectable by the first round,
    // so the final check would fail if the tick were written back.
    d->findChild<QTableWidget*>(QStringLiteral("tabelle"))->item(0, 2)->setCheckState(Qt::Checked);
    d->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
  });
  m.MapCommand(428);
  EXPECT_FALSE(z.layerNachHandle(lp)->auswaehlbar);
}

// Plan printing on the fixture harbour: the preview of the saved drawing with the plan's
// selection marked, the print area, printing to a PDF printer, the window print on the plan
// printer and the marking colour.
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "plan/DlgMapsPrint.h"
#include "plan/PlanHelfer.h"
#include "platform/map/MapControl.h"
#include "platform/print/Drucker.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QDir>
#include <gtest/gtest.h>

using plan::DlgMapsPrint;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The layer an object of the preview lies on.
map::Layer LayerVon(DlgMapsPrint* d, const char* id) {
  map::MapObject o = d->Map1->Objects().ItemByPrimaryID(QString::fromUtf8(id));
  return *d->Map1->zeichnung().layerNachHandle(o.hLayer());
}

}  // namespace

TEST(PlanDruck, ThePreviewShowsTheSavedPlanWithThePlansSelectionMarked) {
  Hafen h;
  auto& p = h.zustand;
  p.iAktPlan = 0;
  // selected on the plan: two saved berths, an object without PrimaryID and one not saved yet
  const int32_t neu = h.plan(0)->Map1->Objects().AddFlaeche({QPolygonF({QPointF(50, 0), QPointF(55, 0), QPointF(55, 5)})},
                                                          QStringLiteral("999"));
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002"), QStringLiteral("999")});
  h.objekt(0, QStringLiteral("17")).setIsSelected(false);
  ASSERT_EQ(plan::AktiverLayerTyp(), 2);

  DlgMapsPrint::Zeigen();
  DlgMapsPrint* d = DlgMapsPrint::Instanz();
  EXPECT_FALSE(d->Map1->Objects().ItemByPrimaryID(QStringLiteral("999")).gueltig()) << "not saved yet";
  const map::Layer markiert = LayerVon(d, "100001");
  EXPECT_EQ(markiert.fuellfarbe, 255) << "the berth layer is edited: filled";
  EXPECT_EQ(markiert.reihenfolge, 10);
  EXPECT_EQ(LayerVon(d, "100002").handle, markiert.handle);
  EXPECT_EQ(LayerVon(d, "100003").name, QStringLiteral("Liegeplatz"));
  EXPECT_EQ(d->Map1->Selection().Count(), 0);
  EXPECT_EQ(core::frmMain::KnopfFarbe(d->Command5), 255);
  EXPECT_EQ(p.sDruckMarkierungsfarbe, QStringLiteral("255"));
  d->close();
  Aufraeumen();
  (void)neu;

  // with another layer active the marked objects are outlined
  plan::LayerModusSetzen(3);
  h.auswaehlen(0, {QStringLiteral("100001")});
  DlgMapsPrint::Zeigen();
  d = DlgMapsPrint::Instanz();
  const map::Layer umrandet = LayerVon(d, "100001");
  EXPECT_EQ(umrandet.fuellfarbe, -1);
  EXPECT_EQ(umrandet.linie.farbe, 255);
}

TEST(PlanDruck, ThePrintAreaIsTheSameWhicheverWayItIsDraggedAndArmsOneDragOnly) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  DlgMapsPrint::Zeigen();
  DlgMapsPrint* d = DlgMapsPrint::Instanz();
  const struct {
    QPointF von, bis;
  } zuege[] = {{{5, 2}, {20, 8}}, {{20, 8}, {5, 2}}, {{20, 2}, {5, 8}}};
  for (const auto& z : zuege) {
    d->Map1->clearPrintArea();
    d->Command3->click();
    d->Command3->click();  // twice still gives one area
    d->Map1_MouseEvent(z.von.x(), z.von.y(), 513);
    d->Map1_MouseEvent(z.bis.x(), z.bis.y(), 514);
    ASSERT_TRUE(d->Map1->PrintArea().has_value());
    EXPECT_EQ(*d->Map1->PrintArea(), (map::Druckbereich{100, 6, 5, 2}));
    EXPECT_FALSE(d->Bereichsmodus());
  }
  // after the release the mouse works without area mode
  d->Map1_MouseEvent(30, 30, 513);
  d->Map1_MouseEvent(40, 40, 514);
  EXPECT_EQ(*d->Map1->PrintArea(), (map::Druckbereich{100, 6, 5, 2}));
}

TEST(PlanDruck, PrintingGoesToThePlanPrinterOrTheFirstPrinter) {
  Hafen h;
  auto& p = h.zustand;
  p.iAktPlan = 0;
  print::PdfDrucker drucker(h.dirs.wurzel() + QStringLiteral("/pdf"), {QStringLiteral("Allgemein"), QStringLiteral("Plaene")});
  drucker.SetzeSeitenlayout(QStringLiteral("Plaene"), QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape,
                                                                  QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
  p.sDruckerPlan = QStringLiteral("Plaene");
  DlgMapsPrint::Zeigen();
  DlgMapsPrint* d = DlgMapsPrint::Instanz();

  // "Drucken": the preview's drawing on the plan printer, on its paper
  d->Command7->click();  // "Ganze Seite": the whole plan
  d->OKButton->click();
  const QString plan = drucker.LetzterAuftrag(QStringLiteral("Plaene"));
  ASSERT_FALSE(plan.isEmpty());
  EXPECT_TRUE(testing_support::PdfText(plan).contains(QStringLiteral("Steg A")));
  EXPECT_NEAR(testing_support::PdfInfo(plan).groesse.width(), 1190.6, 1) << "A3 landscape";
  EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Allgemein")).isEmpty());

  // "Ansicht Drucken": the window as a picture; a plan printer that is not installed gives
  // the first printer, and the printer current before stays current
  p.sDruckerPlan = QStringLiteral("Fehlt");
  print::SetzeAktuellenDrucker(QStringLiteral("Plaene"));
  d->Command8->click();
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Allgemein")).size(), 1);
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Plaene")).size(), 1);
  EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Plaene"));
}

TEST(PlanDruck, WithoutRightPrinterOrPlanRowNothingIsPrinted) {
  Hafen h;
  auto& p = h.zustand;
  print::PdfDrucker keiner(h.dirs.wurzel() + QStringLiteral("/pdf"), {});
  ScriptedResponder r;
  // the menu entry needs the right "Drucken (Grafik)"
  QAction* menue = h.haupt()->Menue(QStringLiteral("Drucken"));
  p.Berechtigung[10] = false;
  r.ok(QStringLiteral("Ihnen fehlt die Berechtigung"));
  menue->trigger();
  EXPECT_FALSE(DlgMapsPrint::Geladen());
  p.Berechtigung[10] = true;
  // without a printer "Drucken" asks for a PDF file; "Ansicht Drucken" says so first
  r.cancel(QStringLiteral("In PDF-Datei drucken"));
  r.ok(QStringLiteral("Kein Drucker installiert.")).cancel(QStringLiteral("In PDF-Datei drucken"));
  menue->trigger();
  ASSERT_TRUE(DlgMapsPrint::Geladen());
  DlgMapsPrint* d = DlgMapsPrint::Instanz();
  d->OKButton->click();
  d->Command8->click();
  EXPECT_TRUE(QDir(h.dirs.wurzel() + QStringLiteral("/pdf")).entryList(QDir::Files).isEmpty());
  const QString datei = h.dirs.wurzel() + QStringLiteral("/plan.pdf");
  r.file(QStringLiteral("In PDF-Datei drucken"), datei);
  d->Command7->click();  // "Ganze Seite"
  d->OKButton->click();
  EXPECT_TRUE(testing_support::PdfText(datei).contains(QStringLiteral("Steg B")));  // the current plan
  d->close();
  Aufraeumen();

  p.lPlanTabelle[p.iAktPlan][0] = 4711;
  r.ok(QStringLiteral("Fehler, Ebene fehlt in der Datenbank"));
  DlgMapsPrint::Zeigen();
  EXPECT_EQ(DlgMapsPrint::Instanz()->Map1->Objects().Count(), 0);
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
  p.lPlanTabelle[p.iAktPlan][0] = h.planId(p.iAktPlan);
}

TEST(PlanDruck, TheMarkingColourChangesOnlyWhenChosenAndIsKeptForTheRun) {
  Hafen h;
  auto& p = h.zustand;
  p.iAktPlan = 0;
  h.auswaehlen(0, {QStringLiteral("100001")});
  ScriptedResponder r;
  DlgMapsPrint::Zeigen();
  DlgMapsPrint* d = DlgMapsPrint::Instanz();
  const size_t layer = d->Map1->zeichnung().layer().size();

  r.cancel(QString());
  d->Command5->click();
  EXPECT_EQ(d->Map1->zeichnung().layer().size(), layer) << "a cancelled choice changes nothing";
  EXPECT_EQ(p.sDruckMarkierungsfarbe, QStringLiteral("255"));

  r.color(QString(), 0x00FF00);
  d->Command5->click();
  EXPECT_EQ(d->Map1->zeichnung().layer().size(), layer) << "the drawing is loaded again";
  EXPECT_EQ(LayerVon(d, "100001").fuellfarbe, 0x00FF00);
  d->close();
  Aufraeumen();

  DlgMapsPrint::Zeigen();
  EXPECT_EQ(core::frmMain::KnopfFarbe(DlgMapsPrint::Instanz()->Command5), 0x00FF00);
  EXPECT_TRUE(r.allUsed());
}

TEST(PlanDruck, APdfFileChosenUnderPrinterSetupIsPrintedWithoutAnyPrinter) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  print::PdfDrucker keine(h.dirs.wurzel() + QStringLiteral("/pdf"), {});
  DlgMapsPrint::Zeigen();
  DlgMapsPrint* d = DlgMapsPrint::Instanz();
  d->Command7->click();
  ScriptedResponder r;
  r.cancel(QStringLiteral("In PDF-Datei drucken"));
  d->OKButton->click();
  EXPECT_EQ(r.texts(), QStringList{QStringLiteral("In PDF-Datei drucken")}) << "no printer and no file yet";

  const QString datei = h.dirs.wurzel() + QStringLiteral("/plan.pdf");
  r.print(QStringLiteral("Drucker einrichten"), [&](QPrinter& q) { q.setOutputFileName(datei); });
  d->Command1->click();
  d->OKButton->click();
  EXPECT_TRUE(testing_support::PdfText(datei).contains(QStringLiteral("Steg A")));
  EXPECT_EQ(r.texts().count(QStringLiteral("In PDF-Datei drucken")), 1);  // the file chosen there holds
  EXPECT_TRUE(r.allUsed());
}

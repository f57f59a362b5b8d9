// The table print preview: page label and scroll bar, the head switch, and the list
// printer made current while it is open and the one before put back on every way out.
#include "core/DlgRVPrint.h"

#include "core/model/Programm.h"
#include "platform/print/Drucker.h"

#include "support/Modal.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"

#include <QApplication>
#include <functional>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QPointer>
#include <QTemporaryDir>
#include "support/Desktop.h"
#include "support/Maus.h"
#include <QWindow>
#include <gtest/gtest.h>

using core::DlgRVPrint;

namespace {

class DlgRVPrintTest : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  print::PdfDrucker drucker{tmp.path(), {QStringLiteral("Buero"), QStringLiteral("Liste"), QStringLiteral("Plan")}};
  core::ProgrammZustand programm;
  QWidget haupt;

  DlgRVPrintTest() {
    programm.sDruckerAllgemein = QStringLiteral("Liste");
    core::SetzeProgramm(&programm);
    haupt.resize(300, 200);
    haupt.show();
  }
  ~DlgRVPrintTest() override {
    DlgRVPrint::Entladen();
    core::SetzeProgramm(nullptr);
  }

  // The key list's print: four columns, `zeilen` rows.
  static void Fuellen(DlgRVPrint* d, int zeilen) {
    d->rv->SetLayout(0);
    d->rv->ClearTable();
    d->rv->SetTitle(QStringLiteral("Schüssel"));
    for (const QString& k : {QStringLiteral("Nr."), QStringLiteral("Bezeichnung"), QStringLiteral("S-Nummer"),
                             QStringLiteral("Anzahl")})
      d->rv->AddColumn(400, k);
    for (int r = 1; r <= zeilen; ++r)
      for (const QString& z : {QString::number(r), QStringLiteral("Gruppe"), QStringLiteral("S-1"), QStringLiteral("1 / 1")})
        d->rv->AddCell(z);
    d->DatenAktualisieren();
  }

  // The most rows that fit on `seiten` pages, asked of the layout (how many rows a page
  // holds depends on the font's line height).
  static int MeisteZeilen(DlgRVPrint* d, int seiten) {
    int passt = 0, zuviel = 4000;
    while (zuviel - passt > 1) {
      const int mitte = (passt + zuviel) / 2;
      Fuellen(d, mitte);
      (d->rv->PageCount() <= seiten ? passt : zuviel) = mitte;
    }
    return passt;
  }
};

}  // namespace

TEST_F(DlgRVPrintTest, LabelAndScrollBarFollowThePageCount) {
  DlgRVPrint* d = DlgRVPrint::Zeigen(&haupt);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Druck Vorschau"));
  EXPECT_EQ(d->Check1->text(), QStringLiteral("Kopf auf jeder Seite drucken"));
  EXPECT_FALSE(d->Check1->isChecked());
  EXPECT_EQ(d->Command3->text(), QStringLiteral("Durcker einstellen"));

  d->rv->ClearTable();  // an empty print
  d->DatenAktualisieren();
  EXPECT_EQ(d->Label1->text(), QStringLiteral("Seite: 1 / 0"));
  EXPECT_FALSE(d->VScroll1->isEnabled());

  Fuellen(d, 0);  // no rows: still the title and the headings on one page
  EXPECT_EQ(d->Label1->text(), QStringLiteral("Seite: 1 / 1"));
  EXPECT_TRUE(d->VScroll1->isEnabled());

  // rows that fill four pages exactly with the head on the first page only, so that a head
  // on every page must cost pages
  const int erste = MeisteZeilen(d, 1);
  const int zeilen = erste + 3 * (MeisteZeilen(d, 2) - erste);
  Fuellen(d, zeilen);
  const int n = d->rv->PageCount();
  ASSERT_EQ(n, 4);
  EXPECT_EQ(d->Label1->text(), QStringLiteral("Seite: 1 / ") + QString::number(n));
  EXPECT_EQ(d->VScroll1->minimum(), 1);
  EXPECT_EQ(d->VScroll1->maximum(), n);

  d->VScroll1->setValue(3);
  EXPECT_EQ(d->rv->AngezeigteSeite(), 2);
  EXPECT_EQ(d->Label1->text(), QStringLiteral("Seite: 3 / ") + QString::number(n));

  d->Check1->setChecked(true);  // heads on every page: more pages, the bar keeps its place
  const int m = d->rv->PageCount();
  EXPECT_GT(m, n);
  EXPECT_EQ(d->Label1->text(), QStringLiteral("Seite: 1 / ") + QString::number(m));
  EXPECT_EQ(d->VScroll1->maximum(), m);
  EXPECT_EQ(d->VScroll1->value(), 3);

  // a further print into the open window keeps the head setting, and a check box a print
  // hid stays hidden
  d->Check1->hide();
  EXPECT_EQ(DlgRVPrint::Zeigen(&haupt), d);
  Fuellen(d, zeilen);
  EXPECT_TRUE(d->Check1->isChecked());
  EXPECT_FALSE(d->Check1->isVisible());
  EXPECT_EQ(d->rv->PageCount(), m);
}

TEST_F(DlgRVPrintTest, ListPrinterWhileOpenAndThePreviousOneBackOnEveryWayOfClosing) {
  enum Weg { Abbrechen, Drucken, Rahmen, Escape, Zerstoeren };
  for (Weg weg : {Abbrechen, Drucken, Rahmen, Escape, Zerstoeren}) {
    print::SetzeAktuellenDrucker(QStringLiteral("Plan"));
    DlgRVPrint* d = DlgRVPrint::Zeigen(&haupt);
    EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Liste")) << weg;
    EXPECT_EQ(d->iDruckerVorher(), 2);
    EXPECT_EQ(d->iDruckerListe(), 1);
    Fuellen(d, 5);
    switch (weg) {
      case Abbrechen: d->Command1->click(); break;
      case Drucken: d->Command2->click(); break;
      case Rahmen: d->close(); break;
      case Escape: {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &k);
        break;
      }
      case Zerstoeren: DlgRVPrint::Entladen(); break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closing unloads
    EXPECT_FALSE(DlgRVPrint::Geladen()) << weg;
    EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Plan")) << weg;
  }
  // only "Drucken" printed, on the list printer
  const QStringList auftraege = drucker.Auftraege(QStringLiteral("Liste"));
  ASSERT_EQ(auftraege.size(), 1);
  EXPECT_TRUE(testing_support::PdfText(auftraege[0]).contains(QStringLiteral("Schüssel")));
  EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Plan")).isEmpty());
}

TEST_F(DlgRVPrintTest, ReturningToTheOpenPreviewKeepsThePrinterNotedFirst) {
  print::SetzeAktuellenDrucker(QStringLiteral("Buero"));
  DlgRVPrint* d = DlgRVPrint::Zeigen(&haupt);
  Fuellen(d, 5);
  testing_support::Ereignisse();
  // another window makes its own printer current, then the user comes back
  QWidget anderes;
  anderes.show();
  anderes.activateWindow();
  testing_support::Ereignisse(20);
  print::SetzeAktuellenDrucker(QStringLiteral("Plan"));
  d->activateWindow();
  testing_support::Ereignisse(20);
  ASSERT_TRUE(d->isActiveWindow());
  EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Liste"));
  EXPECT_EQ(d->iDruckerVorher(), 0);
  d->Command1->click();
  EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Buero"));
}

TEST_F(DlgRVPrintTest, ListPrinterNotInstalledUsesTheFirstPrinter) {
  programm.sDruckerAllgemein = QStringLiteral("liste");  // the name must match exactly
  print::SetzeAktuellenDrucker(QStringLiteral("Plan"));
  DlgRVPrint* d = DlgRVPrint::Zeigen(&haupt);
  EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Buero"));
  Fuellen(d, 1);
  d->Command2->click();
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Buero")).size(), 1);
  EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Plan"));
}

TEST_F(DlgRVPrintTest, NoPrinterInstalledSaysSoOnceAndStillPreviews) {
  QTemporaryDir leer;
  print::PdfDrucker keine(leer.path(), {});
  testing_support::ScriptedResponder antworten;
  DlgRVPrint* d = DlgRVPrint::Zeigen(&haupt);
  Fuellen(d, 3);
  testing_support::Ereignisse(20);
  EXPECT_EQ(antworten.texts(), QStringList{QStringLiteral("Kein Drucker installiert.")});
  EXPECT_EQ(d->Label1->text(), QStringLiteral("Seite: 1 / 1"));
  // The press on "Abbrechen" activated the preview too; the window system may report that
  // activation only after the press closed it. It asks nothing: asking, its message's loop
  // would unload the closed preview under its own handler.
  const QPointer<DlgRVPrint> vorschau(d);
  testing_support::Klicken(*d->Command1);
  EXPECT_EQ(print::AktuellerDrucker(), QString());
  ASSERT_FALSE(vorschau.isNull());  // closed, unloaded once the event loop comes to it
  QApplication::setActiveWindow(d);
  EXPECT_EQ(antworten.texts(), QStringList{QStringLiteral("Kein Drucker installiert.")});
  testing_support::Ereignisse(20);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vorschau.isNull());
  testing_support::AufDemDesktop();  // the same once more on an X server
}


// A preview asked from a window over the main window (a list) stands over that window, is the
// active window also after its "Kein Drucker installiert." (a message asked from that list),
// and gives that window the focus back when it closes, not the main window that owns it.
TEST_F(DlgRVPrintTest, AufDemDesktopIstNachDerVorschauDasFensterAktivAusDemSieKam) {
  if (!testing_support::AufDemDesktop(QSize(1024, 768))) return;
  QTemporaryDir leer;
  print::PdfDrucker keine(leer.path(), {});
  testing_support::ScriptedResponder antworten;
  QWidget liste(&haupt, Qt::Window);
  liste.resize(300, 200);
  liste.show();
  liste.activateWindow();
  auto warten = [](const std::function<bool()>& bis) {
    for (int i = 0; i < 100 && !bis(); ++i) testing_support::Ereignisse(20);
    return bis();
  };
  ASSERT_TRUE(warten([&] { return QApplication::activeWindow() == &liste; }));
  DlgRVPrint* d = DlgRVPrint::Zeigen(&haupt);
  Fuellen(d, 3);
  EXPECT_EQ(antworten.texts(), QStringList{QStringLiteral("Kein Drucker installiert.")});
  ASSERT_NE(d->windowHandle(), nullptr);
  EXPECT_EQ(d->windowHandle()->transientParent(), liste.windowHandle());
  ASSERT_TRUE(warten([&] { return QApplication::activeWindow() == d; }));
  testing_support::Klicken(*d->Command1);  // "Abbrechen"
  EXPECT_TRUE(warten([&] { return QApplication::activeWindow() == &liste; }))
      << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
}

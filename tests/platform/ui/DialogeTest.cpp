#include "platform/ui/Anwendung.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Zeilenfortschritt.h"
#include "support/Desktop.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QWindow>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using testing_support::ScriptedResponder;

TEST(DialogSeam, ScriptedAnswersAreGivenInOrderAndRecorded) {
  ScriptedResponder r;
  r.yes(QStringLiteral("wirklich beenden")).input(QStringLiteral("Layerbezeichnung"), QStringLiteral("Stege"));
  EXPECT_EQ(ui::MsgBox(QStringLiteral("Wollen Sie das Programm wirklich beenden?"), ui::vbYesNo + ui::vbQuestion,
                       QStringLiteral("Sicherheitsabfrage")),
            ui::vbYes);
  ui::MsgBox(QStringLiteral("Fertig"));  // a plain message needs no script
  EXPECT_EQ(ui::InputBox(QStringLiteral("Layerbezeichnung eingeben:"), QStringLiteral("Neuen Layer Anlegen")),
            QStringLiteral("Stege"));
  ASSERT_EQ(r.asked().size(), 3u);
  EXPECT_EQ(r.asked()[0].title, QStringLiteral("Sicherheitsabfrage"));
  EXPECT_EQ(r.asked()[0].buttons(), ui::vbYesNo);
  EXPECT_EQ(r.asked()[1].title, QStringLiteral("Velmaro"));
  EXPECT_TRUE(r.allUsed());
}

TEST(DialogSeam, CancelledDialogsGiveEmptyResults) {
  ScriptedResponder r;
  r.cancel(QStringLiteral("Name")).cancel(QStringLiteral("Bild")).cancel(QStringLiteral("Farbe"));
  bool abgebrochen = false;
  EXPECT_EQ(ui::InputBox(QStringLiteral("Name"), QString(), QStringLiteral("vorgabe"), &abgebrochen), QString());
  EXPECT_TRUE(abgebrochen);
  EXPECT_EQ(ui::DateiOeffnen(QStringLiteral("Bild"), QStringLiteral("Bitmap (*.bmp)|*.bmp")), QString());
  EXPECT_FALSE(ui::FarbeWaehlen(255, QStringLiteral("Farbe")).has_value());
}

TEST(DialogSeam, AnUnscriptedQuestionFailsTheTestWithItsText) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedResponder r;
        EXPECT_EQ(ui::MsgBox(QStringLiteral("Datensatz wirklich löschen?"), ui::vbYesNo), ui::vbNo);
      },
      "Datensatz wirklich löschen?");
  // the default responder of every test is strict as well
  EXPECT_NONFATAL_FAILURE(ui::MsgBox(QStringLiteral("Speichern?"), ui::vbOKCancel), "Speichern?");
}

TEST(DialogSeam, RealMessageBoxShowsTitleTextAndGermanButtons) {
  ui::setResponder(nullptr);  // the real Qt dialog
  QString titel, text;
  QStringList knoepfe;
  testing_support::WennModal<QMessageBox>([&](QMessageBox* box) {
    titel = box->windowTitle();
    text = box->text();
    for (auto* b : box->buttons()) knoepfe << b->text();
    box->button(QMessageBox::No)->click();
  });
  const int antwort = ui::MsgBox(QStringLiteral("Wollen Sie den Layer Stege wirklich Löschen?"),
                                 ui::vbYesNo, QStringLiteral("ACHTUNG"));
  EXPECT_EQ(antwort, ui::vbNo);
  EXPECT_EQ(titel, QStringLiteral("ACHTUNG"));
  EXPECT_EQ(text, QStringLiteral("Wollen Sie den Layer Stege wirklich Löschen?"));
  knoepfe.sort();
  EXPECT_EQ(knoepfe, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
}

TEST(DialogSeam, FileFiltersAreTranslated) {
  EXPECT_EQ(ui::QtFilter(QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg")),
            QStringLiteral("Bitmap (*.bmp);;JPEG (*.jpg)"));
  EXPECT_EQ(ui::QtFilter(QStringLiteral("Textdateien|*.txt;*.csv")), QStringLiteral("Textdateien (*.txt *.csv)"));
  EXPECT_EQ(ui::QtFilter(QString()), QString());
}

namespace {
// An object whose event handler lets an exception through, as a window does that does not
// catch a database error.
class Werfer : public QObject {
 public:
  std::function<void()> wurf;
  int ereignisse = 0;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++ereignisse;
    if (wurf) wurf();
    return true;
  }
};
}  // namespace

TEST(EventBoundary, AnErrorAHandlerLetsThroughIsShownAndTheProgramGoesOn) {
  ASSERT_NE(dynamic_cast<ui::Anwendung*>(QCoreApplication::instance()), nullptr);
  const QString gesperrt =
      QStringLiteral("Die Datenbank marina.mdb ist gesperrt, weil ein anderer Arbeitsplatz sie gerade ändert.");
  const struct {
    std::function<void()> wurf;
    QString meldung;
  } faelle[] = {
      // the layers' own errors carry their German message
      {[gesperrt] { throw std::runtime_error(gesperrt.toStdString()); }, gesperrt},
      {[] { throw std::out_of_range("vector::_M_range_check"); },
       QStringLiteral("Bei dieser Aktion ist ein unerwarteter Fehler aufgetreten (vector::_M_range_check); sie "
                      "wurde abgebrochen.")},
      {[] { throw 42; }, QStringLiteral("Bei dieser Aktion ist ein unerwarteter Fehler aufgetreten; sie wurde "
                                        "abgebrochen.")},
  };
  for (const auto& f : faelle) {
    Werfer w;
    w.wurf = f.wurf;
    ScriptedResponder r;
    QEvent e(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&w, &e));
    // posted and delivered by the event loop as well
    QCoreApplication::postEvent(&w, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&w, QEvent::User);
    EXPECT_EQ(w.ereignisse, 2);
    ASSERT_EQ(r.asked().size(), 2u);
    for (const ui::Prompt& p : r.asked()) {
      EXPECT_EQ(p.text, f.meldung);
      EXPECT_EQ(p.title, QStringLiteral("Fehler!"));
      EXPECT_EQ(p.style, ui::vbCritical);
    }
    // the next event is handled as usual
    w.wurf = nullptr;
    EXPECT_TRUE(QCoreApplication::sendEvent(&w, &e));
  }
}

// The print dialog of a text: "selection" offered and preset only when text is selected, no
// page range, and the user's choice handed back to the caller.
TEST(DialogSeam, ThePrintDialogOffersTheSelectionAndReturnsTheChoice) {
  QTemporaryDir tmp;
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFileName(tmp.filePath(QStringLiteral("brief.pdf")));
  ui::setResponder(nullptr);  // the real Qt dialog
  struct Fall {
    bool auswahlVorhanden;
    const char* knopf;  // the range the user picks; nullptr: leaves it
    bool erwartet;
  } faelle[] = {{true, nullptr, true}, {true, "printAll", false}, {false, nullptr, false}};
  for (const Fall& f : faelle) {
    bool angeboten = false, vorbelegt = false, seitenbereich = true;
    testing_support::WennModal<QPrintDialog>([&](QPrintDialog* d) {
      angeboten = d->testOption(QAbstractPrintDialog::PrintSelection);
      seitenbereich = d->testOption(QAbstractPrintDialog::PrintPageRange);
      auto* auswahl = d->findChild<QRadioButton*>(QStringLiteral("printSelection"));
      vorbelegt = auswahl && auswahl->isEnabled() && auswahl->isChecked();
      if (f.knopf) d->findChild<QRadioButton*>(QString::fromUtf8(f.knopf))->setChecked(true);
      d->accept();
    });
    bool nurAuswahl = !f.erwartet;
    EXPECT_TRUE(ui::DruckDialog(&drucker, QStringLiteral("Drucken"), f.auswahlVorhanden, &nurAuswahl));
    EXPECT_EQ(angeboten, f.auswahlVorhanden);
    EXPECT_EQ(vorbelegt, f.auswahlVorhanden);
    EXPECT_FALSE(seitenbereich);
    EXPECT_EQ(nurAuswahl, f.erwartet) << f.auswahlVorhanden << (f.knopf ? f.knopf : "");
  }

  // cancelled: nothing to print, not even the selection
  testing_support::WennModal<QPrintDialog>([](QPrintDialog* d) { d->reject(); });
  bool nurAuswahl = true;
  EXPECT_FALSE(ui::DruckDialog(&drucker, QStringLiteral("Drucken"), true, &nurAuswahl));
  EXPECT_FALSE(nurAuswahl);
}

namespace {

// Waits on the X server until `bis` holds (at most two seconds).
bool Warten(const std::function<bool()>& bis) {
  for (int i = 0; i < 100 && !bis(); ++i) testing_support::Ereignisse(20);
  return bis();
}

}  // namespace

// A window the program opens over its maximised main window (a list, an editor) stays over it:
// its window is transient for the main window. A message that window asks is its own, and when
// the message closes the window that asked it is the active one again, not the main window.
TEST(DialogSeam, AufDemDesktopGehtDerFokusNachEinerMeldungZumFensterZurueck) {
  if (!testing_support::AufDemDesktop(QSize(1024, 768))) return;
  ui::setResponder(nullptr);  // the real Qt dialog
  QMainWindow haupt;
  haupt.setWindowTitle(QStringLiteral("Hauptfenster"));
  haupt.showMaximized();
  ui::setDialogParent(&haupt);
  QWidget liste(&haupt, Qt::Window);  // as the program opens its windows over the main window
  liste.resize(300, 200);
  liste.show();
  liste.activateWindow();
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &liste; }));
  ASSERT_NE(liste.windowHandle(), nullptr);
  EXPECT_EQ(liste.windowHandle()->transientParent(), haupt.windowHandle());
  // the kind of window the window system keeps over its owner (X11 writes the owner only for
  // it), while the widget stays a window of its own
  EXPECT_EQ(liste.windowHandle()->type(), Qt::Dialog);
  EXPECT_TRUE(liste.windowHandle()->flags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(liste.windowType(), Qt::Window);

  QWidget* eltern = nullptr;
  testing_support::WennModal<QMessageBox>([&](QMessageBox* box) {
    eltern = box->parentWidget();
    box->button(QMessageBox::Ok)->click();
  });
  ui::MsgBox(QStringLiteral("Keine Daten gefunden"));
  EXPECT_EQ(eltern, &liste);
  EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == &liste; }))
      << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
  ui::setDialogParent(nullptr);
}

// A window of its own shown without an owner is transient for the main window as well.
TEST(DialogSeam, AufDemDesktopStehtEinFensterOhneBesitzerUeberDemHauptfenster) {
  if (!testing_support::AufDemDesktop(QSize(1024, 768))) return;
  QMainWindow haupt;
  haupt.showMaximized();
  ui::setDialogParent(&haupt);
  QWidget ohne;
  ohne.resize(200, 100);
  ohne.show();
  ASSERT_NE(ohne.windowHandle(), nullptr);
  EXPECT_EQ(ohne.windowHandle()->transientParent(), haupt.windowHandle());
  EXPECT_EQ(ohne.windowHandle()->type(), Qt::Dialog);
  // a window opened from another window stands over that one
  QWidget davon(&ohne, Qt::Window);
  davon.resize(100, 80);
  davon.show();
  ASSERT_NE(davon.windowHandle(), nullptr);
  EXPECT_EQ(davon.windowHandle()->transientParent(), ohne.windowHandle());
  ui::setDialogParent(nullptr);
}

namespace {

QString Titel(const QWidget* w) { return w ? w->windowTitle() : QStringLiteral("none"); }

}  // namespace

// A dialog the program makes over the main window ("Voreinstellungen" of the berth list) while
// the user works in a list was asked from the list: it stands over the list, and when it closes
// the list is the active window again, not the main window.
TEST(DialogSeam, AufDemDesktopStehtEinDialogUeberDemFensterAusDemErGefragtWurde) {
  if (!testing_support::AufDemDesktop(QSize(1024, 768))) return;
  QMainWindow haupt;
  haupt.setWindowTitle(QStringLiteral("Hauptfenster"));
  haupt.showMaximized();
  ui::setDialogParent(&haupt);
  QWidget liste(&haupt, Qt::Window);
  liste.setWindowTitle(QStringLiteral("Liegeplätze"));
  liste.resize(300, 200);
  liste.show();
  liste.activateWindow();
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &liste; }));

  QDialog voreinstellungen(&haupt);
  voreinstellungen.setWindowTitle(QStringLiteral("Voreinstellungen"));
  QWindow* ueber = nullptr;
  testing_support::WennModal<QDialog>([&](QDialog* d) {
    ueber = d->windowHandle()->transientParent();
    d->reject();
  });
  voreinstellungen.exec();
  EXPECT_EQ(ueber, liste.windowHandle());
  EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == &liste; })) << Titel(QApplication::activeWindow()).toStdString();
  ui::setDialogParent(nullptr);
}

// The message after a long list job ("Tabelle > Excel" of the journal) comes from the window the
// job was asked from, also where the window manager makes the job's "Bitte warten..." window
// active and an earlier message gave the focus back to another window (the berth list): it stands
// over the journal, and the journal is the active window after it.
TEST(DialogSeam, AufDemDesktopKommtDieMeldungNachEinemFortschrittVomFensterDesAuftrags) {
  if (!testing_support::AufDemDesktop(QSize(1024, 768))) return;
  ui::setResponder(nullptr);  // the real Qt dialog
  QMainWindow haupt;
  haupt.showMaximized();
  ui::setDialogParent(&haupt);
  QWidget liste(&haupt, Qt::Window);
  liste.setWindowTitle(QStringLiteral("Liegeplätze"));
  QWidget journal(&haupt, Qt::Window);
  journal.setWindowTitle(QStringLiteral("Journal"));
  for (QWidget* w : {&liste, &journal}) {
    w->resize(300, 200);
    w->show();
  }
  auto bestaetigen = [](QWidget** eltern) {
    testing_support::WennModal<QMessageBox>([eltern](QMessageBox* box) {
      *eltern = box->parentWidget();
      box->button(QMessageBox::Ok)->click();
    });
  };
  liste.activateWindow();
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &liste; }));
  QWidget* eltern = nullptr;
  bestaetigen(&eltern);
  ui::MsgBox(QStringLiteral("Keine Daten gefunden"));
  ASSERT_EQ(eltern, &liste);
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &liste; }));

  journal.activateWindow();
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &journal; }));
  {
    ui::Zeilenfortschritt fortschritt(QStringLiteral("Journal"));
    fortschritt.zeilen(0, 2);
    QWidget* warten = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("Zeilenfortschritt") && w->isVisible()) warten = w;
    ASSERT_NE(warten, nullptr);
    EXPECT_EQ(warten->parentWidget(), &journal);
    // as a window manager may do with a window that shows
    warten->activateWindow();
    ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == warten; }));
    fortschritt.zeilen(2, 2);
  }
  eltern = nullptr;
  bestaetigen(&eltern);
  ui::MsgBox(QStringLiteral("2 Zeilen exportiert"));
  EXPECT_EQ(eltern, &journal) << Titel(eltern).toStdString();
  EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == &journal; }))
      << Titel(QApplication::activeWindow()).toStdString();
  ui::setDialogParent(nullptr);
}

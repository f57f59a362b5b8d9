// The RTF print preview: printing on the list printer, saving as RTF, closing.
#include "core/DlgPrintConf.h"
#include "core/model/Programm.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using core::DlgPrintConf;
using testing_support::ScriptedResponder;

namespace {

// A closed window is deleted once the deferred deletion runs.
bool Geschlossen() {
  // No event loop runs between the steps of a test, so a window closed with deferred deletion
  // would still count as loaded. This call delivers the pending deletions for all objects, so
  // asking also completes the unloading.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return !DlgPrintConf::Geladen();
}

class DlgPrintConfTest : public ::testing::Test {
 protected:
  // The window takes the list printer's name from this state, so it is set before a test asks for
  // an instance.
  void SetUp() override { core::SetzeProgramm(&zustand); }
  void TearDown() override {
    // Unloads the window while the program state is still set; zustand and tmp go only after this.
    DlgPrintConf::Entladen();
    core::SetzeProgramm(nullptr);
  }

  // The way the callers fill the window: a template with "$" placeholders.
  DlgPrintConf* Gefuellt() {
    // There is one window at a time: Instanz returns the loaded one or creates it. Setting the
    // text anew therefore also resets a window left open by an earlier round.
    DlgPrintConf* d = DlgPrintConf::Instanz();
    d->RTB->TextRTF("{\\rtf1\\ansi Liegeplatz {\\b $Nummer}\\par Mieter: $Name\\par}");
    // Find ignores case, selects the match and returns its position, negative if there is none;
    // SelText then replaces the selection. The number takes over the bold of its placeholder.
    if (d->RTB->Find(QStringLiteral("$nummer")) >= 0) d->RTB->SelText(QStringLiteral("100123"));
    if (d->RTB->Find(QStringLiteral("$name")) >= 0) d->RTB->SelText(QStringLiteral("Müller"));
    // Removes the selection, because with one only the selected part would be printed.
    d->RTB->SelStart(0);
    d->show();
    return d;
  }

  core::ProgrammZustand zustand;
  QTemporaryDir tmp;
};

}  // namespace

TEST_F(DlgPrintConfTest, FensterWieBeschrieben) {
  DlgPrintConf* d = DlgPrintConf::Instanz();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Datenblatt Drucken"));
  // Integer division, so 686.
  EXPECT_EQ(d->width(), 10300 / 15);
  EXPECT_EQ(d->minimumSize(), d->maximumSize());  // fixed border
  EXPECT_EQ(d->Command1->text(), QStringLiteral("Drucken"));
  EXPECT_EQ(d->Command2->text(), QStringLiteral("Speichern unter"));
  EXPECT_EQ(d->Command3->text(), QStringLiteral("Abbrechen"));
  EXPECT_EQ(d->findChild<RichTextBox*>(QStringLiteral("RTB")), d->RTB);
}

TEST_F(DlgPrintConfTest, DrucktAufDemListendruckerUndStelltDenVorigenWiederHer) {
  // The order matters: "Erster" comes first and is the printer used when the configured one is
  // empty or unknown.
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Erster"), QStringLiteral("Liste")});
  struct Fall {
    QString allgemein;
    QString erwartet;
  };
  const Fall faelle[] = {
      {QStringLiteral("Liste"), QStringLiteral("Liste")},
      {QString(), QStringLiteral("Erster")},                       // empty: the first printer
      {QStringLiteral("Nicht installiert"), QStringLiteral("Erster")},
  };
  for (const Fall& f : faelle) {
    zustand.sDruckerAllgemein = f.allgemein;
    print::SetzeAktuellenDrucker(QStringLiteral("Erster"));
    // Two cases print on "Erster", so its jobs add up and only the difference tells whether this
    // round printed.
    const int vorher = drucker.Auftraege(f.erwartet).size();
    Gefuellt()->Command1->click();
    ASSERT_EQ(drucker.Auftraege(f.erwartet).size(), vorher + 1) << f.allgemein.toStdString();
    const QString text = testing_support::PdfText(drucker.LetzterAuftrag(f.erwartet));
    EXPECT_TRUE(text.contains(QStringLiteral("Liegeplatz 100123"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Mieter: Müller")));
    // Printing on "Liste" has to switch the current printer, and the one before must be back
    // afterwards.
    EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Erster"));
    // Also needed for the next round: it deletes the closed window, so that Gefuellt starts with a
    // new one.
    EXPECT_TRUE(Geschlossen());  // printing closes the window
  }
  // The other way round: the program's printer is the list printer's neighbour.
  zustand.sDruckerAllgemein = QStringLiteral("Erster");
  // In the loop the current printer was "Erster" each time. With "Liste" current and "Erster"
  // printing, a window that simply returned to the first printer would fail.
  print::SetzeAktuellenDrucker(QStringLiteral("Liste"));
  Gefuellt()->Command1->click();
  EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Liste"));
  // Two jobs from the fallback cases and this one.
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Erster")).size(), 3);
}

TEST_F(DlgPrintConfTest, DrucktNurDieAuswahl) {
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  zustand.sDruckerAllgemein = QStringLiteral("Liste");
  DlgPrintConf* d = Gefuellt();
  // Called for its side effect: it selects the second line, which is then all that gets printed.
  d->RTB->Find(QStringLiteral("Mieter: Müller"));
  d->Command1->click();
  const QString text = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  EXPECT_TRUE(text.contains(QStringLiteral("Mieter: Müller")));
  EXPECT_FALSE(text.contains(QStringLiteral("Liegeplatz")));
}

TEST_F(DlgPrintConfTest, OhneDruckerMeldungDannPdfDateiAbgebrochenFensterBleibt) {
  // An empty list stands for a computer without printers. The window then reports this and offers
  // a PDF file instead; cancelling that must not close it.
  print::PdfDrucker keine(tmp.path(), {});
  ScriptedResponder r;
  r.ok(QStringLiteral("Kein Drucker installiert.")).cancel(QStringLiteral("In PDF-Datei drucken"));
  Gefuellt()->Command1->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(r.texts().size(), 2);  // no further message after the cancelled question
  EXPECT_FALSE(Geschlossen());
}

TEST_F(DlgPrintConfTest, SpeichernUnterSchreibtRtfMitEinerEndung) {
  struct Fall {
    QString eingabe;
    QString datei;
  };
  // Only a name that already ends in .rtf, in either case, stays as it is. The dots of a date are
  // no ending: "Quittung 01.03.2024" becomes "Quittung 01.03.2024.rtf".
  const Fall faelle[] = {
      {QStringLiteral("Liste"), QStringLiteral("Liste.rtf")},
      {QStringLiteral("Brief.rtf"), QStringLiteral("Brief.rtf")},
      {QStringLiteral("Alt.RTF"), QStringLiteral("Alt.RTF")},
      {QStringLiteral("Quittung 01.03.2024"), QStringLiteral("Quittung 01.03.2024.rtf")},
  };
  for (const Fall& f : faelle) {
    ScriptedResponder r;
    r.file(QStringLiteral("Speichern unter"), tmp.filePath(f.eingabe));
    DlgPrintConf* d = Gefuellt();
    d->Command2->click();
    ASSERT_TRUE(r.allUsed());
    EXPECT_TRUE(r.asked().front().filter.contains(QStringLiteral("*.rtf")));
    const QString datei = tmp.filePath(f.datei);
    ASSERT_TRUE(QFileInfo::exists(datei)) << f.datei.toStdString();
    // Catches a doubled ending such as Brief.rtf.rtf.
    EXPECT_FALSE(QFileInfo::exists(datei + QStringLiteral(".rtf")));
    // Loads the file into a separate box, so the checks see what was written and not what the
    // window still holds.
    RichTextBox gelesen;
    ASSERT_TRUE(gelesen.LoadFile(datei));
    // The closing \par of the template adds no empty line at the end.
    EXPECT_EQ(gelesen.Text(), QStringLiteral("Liegeplatz 100123\nMieter: Müller"));
    gelesen.Find(QStringLiteral("100123"));
    // The bold of the placeholder has survived both the replacement and the saving.
    EXPECT_EQ(gelesen.SelBold(), std::optional<bool>(true));
    EXPECT_FALSE(Geschlossen());  // saving leaves the window open
  }
  // a name completed to one that stands is asked about; after "Nein" the dialog comes again
  ScriptedResponder r;
  // "Liste" becomes Liste.rtf, which the first case above has written. The answers follow the
  // order of the questions: file name, refusal to overwrite, then cancelling the dialog that comes
  // again.
  r.file(QStringLiteral("Speichern unter"), tmp.filePath(QStringLiteral("Liste")))
      .no(QStringLiteral("Die Datei Liste.rtf existiert bereits.\nSoll sie überschrieben werden?"))
      .cancel(QStringLiteral("Speichern unter"));
  DlgPrintConf* d = Gefuellt();
  // A different text, so that overwriting in spite of "Nein" would be seen in the file read below.
  d->RTB->Text(QStringLiteral("anders"));
  d->Command2->click();
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
  RichTextBox gelesen;
  ASSERT_TRUE(gelesen.LoadFile(tmp.filePath(QStringLiteral("Liste.rtf"))));
  EXPECT_EQ(gelesen.Text(), QStringLiteral("Liegeplatz 100123\nMieter: Müller"));
}

TEST_F(DlgPrintConfTest, AbbrechenUndAbgebrochenesSpeichern) {
  ScriptedResponder r;
  r.cancel(QStringLiteral("Speichern unter"));
  DlgPrintConf* d = Gefuellt();
  d->Command2->click();
  // A cancelled dialog leaves no file behind, not even an empty one.
  EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(Geschlossen());
  d->Command3->click();
  // Deletes the cancelled window, so the Instanz call below has to create a new one; TearDown
  // unloads that.
  EXPECT_TRUE(Geschlossen());
  // A new load starts afresh.
  EXPECT_EQ(DlgPrintConf::Instanz()->RTB->Text(), QString());
}

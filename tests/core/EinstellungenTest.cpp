/*
 * Drives the settings dialogs as a user would and compares the files they leave on disk byte by
 * byte or item by item. The tests first put an ini file, a folder or damaged bytes in place, then
 * build the dialog, change its fields and click OK. A ScriptedResponder holds the expected
 * messages and answers in order, and allUsed() shows that they all came up. It has to exist before
 * the step that asks. The last test prints the shared error list into a PDF printer and searches
 * the text of the job.
 */
#include "core/Einstellungsdialoge.h"
#include "core/model/Programm.h"
#include "core/aktivhilfe.h"
#include "core/frmMain.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"
#include "support/Responder.h"
#include "KernTest.h"
#include "support/TestVerzeichnisse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::ScriptedResponder;

namespace {

// Gives empty bytes when the file cannot be opened, so a missing file and an empty one look alike
// here. The comparisons below expect content and therefore fail on both.
QByteArray lesen(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class EinstellungenTest : public KernTest {};

TEST_F(EinstellungenTest, DirectoriesDialogWritesDravexIniAndAsksForARestart) {
  core::dlgverzeichnisse dlg;
  EXPECT_EQ(dlg.Text1->text(), dirs.daten);
  EXPECT_EQ(dlg.Text2->text(), dirs.zeichnungen);
  ScriptedResponder r;
  // The two messages belong to the two clicks on OK: the missing folder is refused first, and the
  // restart notice follows the accepted one.
  r.ok(QStringLiteral("existiert nicht")).ok(QStringLiteral("ACHTUNG!! Dravex muß jetzt neu gestartet werden."));
  dlg.Text2->setText(dirs.wurzel() + QStringLiteral("/fehlt"));
  dlg.OKButton->click();  // refused: nothing written
  // The file already names the two starting folders, so the refusal shows in its unchanged
  // content: two quoted paths, one to a line, with CRLF ends.
  EXPECT_EQ(lesen(dirs.programm + QStringLiteral("/dravex.ini")),
            QStringLiteral("\"%1\"\r\n\"%2\"\r\n").arg(dirs.daten, dirs.zeichnungen).toUtf8());
  dlg.Text2->setText(dirs.programm);
  dlg.OKButton->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(lesen(dirs.programm + QStringLiteral("/dravex.ini")),
            QStringLiteral("\"%1\"\r\n\"%2\"\r\n").arg(dirs.daten, dirs.programm).toUtf8());
}

TEST_F(EinstellungenTest, PreferencesWriteVeSpAndPhIni) {
  dirs.schreiben(QStringLiteral("programm/ve.ini"), "1\r\n");
  // item 18 is the matrix colour, item 26 empty
  QByteArray sp;
  // Multiples of ten make a shifted line visible: item 5 must read 50, item 25 must read 250.
  for (int i = 1; i <= 26; ++i)
    sp += (i == 18 ? QByteArray("255") : i == 26 ? QByteArray() : QByteArray::number(i * 10)) + "\r\n";
  dirs.schreiben(QStringLiteral("programm/sp.ini"), sp);
  // Seven lines, two filled and five empty, one for each of Text[0] to Text[6].
  dirs.schreiben(QStringLiteral("daten/ph.ini"), "\"Hafen Tolm\"\r\n\"Seestraße 1\"\r\n" + QByteArray("\"\"\r\n").repeated(5));
  QList<std::pair<int, int32_t>> gefaerbt;
  // Replaces the recolouring service by a recorder, so the test sees which number and colour the
  // dialog passes on.
  zustand.dienste.ersetzen(core::einstieg::SchliessplanFaerben, [&](int t, int32_t f) { gefaerbt << std::make_pair(t, f); });

  core::DlgEigenschaften dlg;
  EXPECT_TRUE(dlg.Check1->isChecked());
  EXPECT_EQ(dlg.Text[0]->text(), QStringLiteral("Hafen Tolm"));
  EXPECT_EQ(dlg.Text[6]->text(), QString());
  EXPECT_EQ(core::frmMain::KnopfFarbe(dlg.Command1), 255);
  ScriptedResponder r;
  // Answers are used in order: the cancel goes to Command2, the colour to Command3.
  r.cancel(QString()).color(QString(), 0x00FF00);
  dlg.Command2->click();  // cancelled: nothing changes
  EXPECT_TRUE(gefaerbt.isEmpty());
  dlg.Command3->click();
  // A single pair shows that the cancelled choice made no call. 0x00FF00 is 65280 in decimal, the
  // number expected in item 22 after OK.
  EXPECT_EQ(gefaerbt, (QList<std::pair<int, int32_t>>{{3, 0x00FF00}}));
  dlg.Check1->setChecked(false);
  dlg.Check3->setChecked(true);
  EXPECT_TRUE(zustand.bSchluesselMarkieren);  // at once, not stored
  dlg.Text[1]->setText(QStringLiteral("Hafenstraße 2"));
  // Set by hand so that the false expected below can only come from the click on OK.
  zustand.bZoomAufAuswahl = true;
  dlg.OKButton->click();
  EXPECT_FALSE(zustand.bZoomAufAuswahl);
  EXPECT_EQ(lesen(dirs.programm + QStringLiteral("/ve.ini")), QByteArray("0\r\n"));
  const QList<QByteArray> spZeilen = lesen(dirs.programm + QStringLiteral("/sp.ini")).split('\n');
  // Splitting at the line feed leaves the CR on the pieces and an empty piece after the last
  // break. Item n stands at index n - 1, so 18, 22 and 26 are read at 17, 21 and 25. The ASSERT
  // guards these indexes.
  ASSERT_EQ(spZeilen.size(), 27);  // 26 lines and the end
  EXPECT_EQ(spZeilen[17], QByteArray("255\r"));
  EXPECT_EQ(spZeilen[21], QByteArray("65280\r"));
  EXPECT_EQ(spZeilen[25], QByteArray("\r"));
  // The literal is cut before the e because a hex escape takes in all hex digits that follow, and
  // e is one. C3 9F is the ß in UTF-8.
  EXPECT_EQ(lesen(dirs.daten + QStringLiteral("/ph.ini")),
            QByteArray("\"Hafen Tolm\"\r\n\"Hafenstra\xC3\x9F" "e 2\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"));
}

TEST_F(EinstellungenTest, PreferencesKeepEveryItemOrRefuseWhatTheFilesCannotHold) {
  dirs.schreiben(QStringLiteral("programm/ve.ini"), "0\r\n");
  // an item of the locking plan holding a comma; an out-of-range matrix colour
  QByteArray sp;
  // Item 2 is quoted, so its comma belongs to the text and does not split the item. 1e20 is a
  // number but far beyond 32 bits.
  for (int i = 1; i <= 26; ++i)
    sp += (i == 2 ? QByteArray("\"Breite, Höhe\"") : i == 18 ? QByteArray("1e20") : QByteArray::number(i)) + "\r\n";
  const QString spPfad = dirs.schreiben(QStringLiteral("programm/sp.ini"), sp);
  const QByteArray ph = "\"Hafen Tolm\"\r\n\"Seestraße 1\"\r\n" + QByteArray("\"\"\r\n").repeated(5);
  const QString phPfad = dirs.schreiben(QStringLiteral("daten/ph.ini"), ph);

  core::DlgEigenschaften dlg;
  EXPECT_EQ(core::frmMain::KnopfFarbe(dlg.Command1), vb::kButtonFace) << "1e20 is no colour";
  dlg.Text[0]->setText(QStringLiteral("Hafenamt \"Nord\", Kai 3"));
  ScriptedResponder r;
  r.ok(QStringLiteral("kein Anführungszeichen"));
  dlg.OKButton->click();  // refused: nothing written, the dialog stays open
  EXPECT_TRUE(r.allUsed());
  ASSERT_EQ(r.asked().size(), 1u);
  EXPECT_TRUE(r.asked()[0].text.contains(QStringLiteral("ph.ini"))) << r.asked()[0].text.toStdString();
  EXPECT_TRUE(r.asked()[0].text.contains(QStringLiteral("Hafenamt \"Nord\", Kai 3")));
  // Only a field of ph.ini was refused, yet sp.ini must be untouched too: one bad value stops the
  // writing of both.
  EXPECT_EQ(lesen(phPfad), ph);
  EXPECT_EQ(lesen(spPfad), sp);
  // An accepted QDialog would give 1 here.
  EXPECT_EQ(dlg.result(), 0);

  // Without the quotation marks the same text passes; its comma is no obstacle.
  dlg.Text[0]->setText(QStringLiteral("Hafenamt Nord, Kai 3"));
  dlg.OKButton->click();
  const auto kopf = vb::Einstellungsdatei::Lesen(phPfad);
  ASSERT_TRUE(kopf);
  EXPECT_EQ(kopf->value(0), QStringLiteral("Hafenamt Nord, Kai 3"));
  EXPECT_EQ(kopf->value(1), QStringLiteral("Seestraße 1"));
  const auto items = vb::Einstellungsdatei::Lesen(spPfad);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 26);
  EXPECT_EQ(items->at(1), QStringLiteral("Breite, Höhe"));
  EXPECT_EQ(items->at(2), QStringLiteral("3"));
  EXPECT_EQ(items->at(17), QStringLiteral("1e20")) << "written back as read";
}

// A settings file that is there but cannot be read (here: a folder of its name) is named in a
// message, and OK never writes it back empty.
TEST_F(EinstellungenTest, UnreadableSettingsFilesAreNamedAndNeverWrittenBackEmpty) {
  const QStringList dateien{dirs.daten + QStringLiteral("/ph.ini"), dirs.programm + QStringLiteral("/sp.ini"),
                            dirs.programm + QStringLiteral("/ve.ini"), dirs.programm + QStringLiteral("/printer.ini")};
  // mkpath fails if a plain file already has the name, so the ASSERT also makes sure that a folder
  // really stands there.
  for (const QString& d : dateien) ASSERT_TRUE(QDir().mkpath(d));
  {
    // Declared before the dialog so that a message shown while the dialog is being built finds its
    // answer too.
    ScriptedResponder r;
    r.ok(QStringLiteral("ph.ini")).ok(QStringLiteral("sp.ini")).ok(QStringLiteral("ve.ini"));
    core::DlgEigenschaften dlg;
    dlg.OKButton->click();
    EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
  }
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("printer.ini"));
    core::dlgAusgaben dlg;
    dlg.OKButton->click();
    EXPECT_TRUE(r.allUsed());
  }
  // Still being a folder shows that OK did not replace it by a file.
  for (const QString& d : dateien) EXPECT_TRUE(QFileInfo(d).isDir()) << d.toStdString();
}

// A settings file of binary bytes, or one larger than any settings file, holds nothing to
// keep: the dialog names it, shows the defaults and writes it anew; a first line of ve.ini
// that is no number is named too and written as the check box shows it.
TEST_F(EinstellungenTest, DamagedSettingsFilesAreNamedAndWrittenAnew) {
  const QStringList dateien{dirs.daten + QStringLiteral("/ph.ini"), dirs.programm + QStringLiteral("/sp.ini"),
                            dirs.programm + QStringLiteral("/ve.ini"), dirs.programm + QStringLiteral("/printer.ini")};
  // The first case gives the length 5 because the bytes contain a zero, at which a QByteArray made
  // from a plain literal would end. The second file is the limit of 16 MB plus 1 MB, hence the 17
  // MB in its message.
  const struct {
    QByteArray bytes;
    qint64 groesse;  // 0: as the bytes
    const char* fehler;
  } faelle[] = {
      {QByteArray("\xCD\xCB\x00\x01\xAF", 5), 0,
       "Zeile 1 enthält Zeichen, die in keinem Text stehen (Steuerzeichen oder Binärdaten)."},
      {"1\r\n", vb::Einstellungsdatei::kHoechstGroesse + 1024 * 1024,
       "sie ist 17 MB groß, eine Einstellungsdatei ist höchstens 16 MB groß."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fehler);
    for (const QString& d : dateien) {
      // Written again for both cases, since the dialogs of the first case have already replaced
      // the damaged files.
      ASSERT_TRUE(vb::DateiSchreiben(d, f.bytes));
      if (f.groesse) {
        // Grows the file past its three valid bytes, so that its size is what the message names.
        ASSERT_TRUE(QFile(d).resize(f.groesse));
      }
    }
    {
      ScriptedResponder r;
      for (const char* d : {"ph.ini", "sp.ini", "ve.ini"})
        r.ok(QStringLiteral("%1 ist beschädigt: %2 Die Vorgaben werden gezeigt; „Schliessen“ schreibt die Datei neu.")
                 .arg(QString::fromUtf8(d), QString::fromUtf8(f.fehler)));
      core::DlgEigenschaften dlg;
      EXPECT_TRUE(dlg.Text[0]->text().isEmpty());
      EXPECT_FALSE(dlg.Check1->isChecked());
      dlg.OKButton->click();
      EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
    }
    {
      ScriptedResponder r;
      r.ok(QStringLiteral("printer.ini ist beschädigt: %1 Die Vorgaben werden gezeigt; „OK“ schreibt die Datei neu.")
               .arg(QString::fromUtf8(f.fehler)));
      core::dlgAusgaben dlg;
      dlg.OKButton->click();
      EXPECT_TRUE(r.allUsed());
    }
    for (const QString& d : dateien) {
      const auto items = vb::Einstellungsdatei::Lesen(d);
      EXPECT_TRUE(items) << d.toStdString();
    }
    EXPECT_EQ(lesen(dirs.programm + QStringLiteral("/ve.ini")), QByteArray("0\r\n"));
  }

  // Cut after CB because the A would otherwise count as a further hex digit. With no zero or
  // control byte, unlike the first case above, the line passes as text and is refused only as a
  // number.
  dirs.schreiben(QStringLiteral("programm/ve.ini"), "\"\xCD\xCB" "A\xAF\"\r\n");
  ScriptedResponder r;
  r.ok(QStringLiteral("ve.ini ist beschädigt: Eintrag 1 („ÍËA¯“) ist keine Zahl."));
  core::DlgEigenschaften dlg;
  EXPECT_FALSE(dlg.Check1->isChecked());
  dlg.OKButton->click();
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
  EXPECT_EQ(lesen(dirs.programm + QStringLiteral("/ve.ini")), QByteArray("0\r\n"));
}

TEST_F(EinstellungenTest, PrinterDialogListsInstalledPrintersAndStoresFiveNames) {
  // Set up before the dialog, whose lists offer the two names given here.
  print::PdfDrucker drucker(dirs.wurzel(), {QStringLiteral("Buero"), QStringLiteral("Plotter")});
  dirs.schreiben(QStringLiteral("programm/printer.ini"),
                 "\"Buero\"\r\n\"Alter Drucker\"\r\n\"\"\r\n\"Buero\"\r\n\"Buero\"\r\n");
  core::dlgAusgaben dlg;
  // Buero is both stored and installed and must not be listed twice.
  EXPECT_EQ(dlg.Combo[0]->count(), 2);
  EXPECT_EQ(dlg.Combo[1]->currentText(), QStringLiteral("Alter Drucker"));  // shown as it stands
  dlg.Combo[1]->setCurrentText(QStringLiteral("Plotter"));
  dlg.Combo[2]->setCurrentText(QString());
  dlg.OKButton->click();
  EXPECT_EQ(lesen(dirs.programm + QStringLiteral("/printer.ini")),
            QByteArray("\"Buero\"\r\n\"Plotter\"\r\n\"\"\r\n\"Buero\"\r\n\"Buero\"\r\n"));
  // OK has to update the running program's state as well as the file.
  EXPECT_EQ(zustand.sDruckerPlan, QStringLiteral("Plotter"));
  EXPECT_EQ(zustand.sDruckerKran, QString());
}

TEST_F(EinstellungenTest, ErrorListPrintsHeadingRuleAndLines) {
  print::PdfDrucker drucker(dirs.wurzel(), {QStringLiteral("PDF")});
  // One shared instance, which is why the test unloads it at the end: its lines would otherwise
  // remain for later users.
  auto* liste = core::aktivhilfe::Instanz();
  liste->setWindowTitle(QStringLiteral("Fehlerprotokoll für die Gebührenberechnung"));
  liste->List1->addItem(QStringLiteral("PlatzNr.: 100004 keine Bootslänge"));
  liste->List1->addItem(QStringLiteral("PlatzNr.: 100009 kein Tarif"));
  {
    ScriptedResponder r;
    r.cancel(QStringLiteral("Drucken"));
    // A cancelled print returns false and leaves no job. The print answer is queued only
    // afterwards, so the second call alone makes one.
    EXPECT_FALSE(liste->Drucken());
    EXPECT_TRUE(drucker.Auftraege(QStringLiteral("PDF")).isEmpty());
    r.print(QStringLiteral("Drucken"));
    EXPECT_TRUE(liste->Drucken());
  }
  const QString text = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("PDF")));
  // The pattern allows any number of blanks between heading and date. The backslashes in the date
  // format come out as they stand, giving for example 16\.12\.2026, so the dots match only dots.
  const int kopf = text.indexOf(QRegularExpression(
      QStringLiteral("Fehlerprotokoll für die Gebührenberechnung +Datum: ") + QDate::currentDate().toString(QStringLiteral("dd\\.MM\\.yyyy"))));
  const int a = text.indexOf(QStringLiteral("PlatzNr.: 100004 keine Bootslänge"));
  const int b = text.indexOf(QStringLiteral("PlatzNr.: 100009 kein Tarif"));
  // indexOf gives -1 for text not found. With kopf at 0 or more, the two comparisons after it
  // prove both that the lines are there and that they follow in order.
  EXPECT_GE(kopf, 0) << text.toStdString();
  EXPECT_GT(a, kopf);
  EXPECT_GT(b, a);
  core::aktivhilfe::Entladen();
  EXPECT_FALSE(core::aktivhilfe::Geladen());
}

}  // namespace

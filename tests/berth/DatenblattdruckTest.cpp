// The printed berth data sheet: the fill rule of the placeholders, the preview over the
// template of the data directory, printed and read back, and the shipped template.
#include "berth/Liegeplatzdatendruck.h"
#include "berth/model/Datenblattdruck.h"
#include "core/DlgPrintConf.h"
#include "core/model/Programm.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/vb/Dateien.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QDir>
#include <gtest/gtest.h>

using berth::Platzhalterwerte;
using testing_support::ScriptedResponder;

namespace {

// Loads the RTF into a box that is not shown, fills the placeholders in its document and returns
// the plain text. The expectations therefore see a line break for a \par between paragraphs, none
// for the closing one, and no formatting.
QString Gefuellt(const QByteArray& rtf, const Platzhalterwerte& werte) {
  RichTextBox box;
  box.TextRTF(rtf);
  berth::PlatzhalterFuellen(box.document(), werte);
  return box.Text();
}

}  // namespace

TEST(Datenblattdruck, PlatzhalterGanzNurEinmalUndNieInEinemWert) {
  // "$Bemerkung" stands ahead of "$pname", so its value puts a second "$pname" in front of the
  // real one. A fill that searched inserted values would put "Muster" there and leave the real
  // placeholder unfilled.
  const QByteArray vorlage =
      "{\\rtf1\\ansi Bem $Bemerkung Name $pname\\par Nr $PLATZNUMMER und $platznummer\\par "
      "Tel $telefonP / $telefon\\par Ort $ort.\\par}";
  // The order of the entries matters: "$telefon" comes before "$telefonP" here, but after it in
  // the template. A plain text search would hit the longer name first and leave "555P".
  const Platzhalterwerte werte = {
      {QStringLiteral("$Bemerkung"), QStringLiteral("siehe $pname")},  // a value is never searched again
      {QStringLiteral("$pname"), QStringLiteral("Muster")},
      {QStringLiteral("$platznummer"), QStringLiteral("17")},          // letter case ignored, first only
      {QStringLiteral("$telefon"), QStringLiteral("555")},             // never the start of "$telefonP"
      {QStringLiteral("$gibtsnicht"), QStringLiteral("WEG")},          // missing: nothing inserted
      {QStringLiteral("$telefonP"), QStringLiteral("111")},
      {QStringLiteral("$ort"), QString()},                             // empty value, point stays
  };
  EXPECT_EQ(Gefuellt(vorlage, werte),
            QStringLiteral("Bem siehe $pname Name Muster\nNr 17 und $platznummer\nTel 111 / 555\nOrt ."));
}

TEST(Datenblattdruck, WertNimmtDieSchriftDesPlatzhalters) {
  RichTextBox box;
  // The braces limit bold to the placeholder, so the value must come out bold and the text after
  // it must not.
  box.TextRTF("{\\rtf1\\ansi Platz {\\b $platznummer} frei\\par}");
  berth::PlatzhalterFuellen(box.document(), {{QStringLiteral("$platznummer"), QStringLiteral("100123")}});
  // Find also selects its hit, and SelBold reads that selection. Without a hit the next check
  // would describe some other text, hence the ASSERT.
  ASSERT_GE(box.Find(QStringLiteral("100123"), 0), 0);
  EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
  box.Find(QStringLiteral("frei"), 0);
  EXPECT_EQ(box.SelBold(), std::optional<bool>(false));
}

TEST(Datenblattdruck, ListenDerBeidenBlaetter) {
  // Names and values are paired by position, so a name inserted or moved inside a list shifts the
  // values after it. The sizes and the sampled positions catch that.
  EXPECT_EQ(berth::PlatzhalterDatenblatt().size(), 36);
  EXPECT_EQ(berth::PlatzhalterDatenbankblatt().size(), 33);
  EXPECT_EQ(berth::PlatzhalterDatenblatt().front(), QStringLiteral("$datum"));
  EXPECT_EQ(berth::PlatzhalterDatenblatt().at(26), QStringLiteral("$telefonP"));
  EXPECT_EQ(berth::PlatzhalterDatenbankblatt().at(30), QStringLiteral("$betriebsbewilligung"));
  EXPECT_EQ(berth::PlatzhalterDatenblatt().back(), QStringLiteral("$jahresgeb"));
  // Two names but one value: the name left over gets an empty value instead of being dropped.
  const Platzhalterwerte p = berth::PlatzhalterZuordnen({QStringLiteral("$a"), QStringLiteral("$b")}, {QStringLiteral("1")});
  EXPECT_EQ(p.mid(0, 2), (Platzhalterwerte{{QStringLiteral("$a"), QStringLiteral("1")}, {QStringLiteral("$b"), QString()}}));
  // then every placeholder of both sheets once, empty
  EXPECT_EQ(p.size(), 2 + 36 + 2);  // the database sheet adds $telefon and $betriebsbewilligung
  // These empty entries make a placeholder without data print as blank. A name missing from the
  // list would stay on the page as written.
  EXPECT_TRUE(p.contains({QStringLiteral("$telefon"), QString()}));
  EXPECT_TRUE(p.contains({QStringLiteral("$telefonP"), QString()}));
  // The two helpers differ in wording and in letter case ("nein" against "Nein"), so one can't
  // replace the other.
  EXPECT_EQ(berth::Ausstattung(true), QStringLiteral("vorhanden"));
  EXPECT_EQ(berth::Ausstattung(false), QStringLiteral("nein"));
  EXPECT_EQ(berth::JaNein(false), QStringLiteral("Nein"));
}

class DatenblattDruckFenster : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetzeProgramm(&zustand);
    zustand.sDatenverzeichnis = daten.path();
    zustand.sDruckerAllgemein = QStringLiteral("Liste");
  }
  // The preview is unloaded while the program state is still set. The pointer is then cleared
  // because zustand dies with the fixture.
  void TearDown() override {
    core::DlgPrintConf::Entladen();
    core::SetzeProgramm(nullptr);
  }
  // Prints the preview that opens and returns the printed text.
  QString DruckenUndLesen(const Platzhalterwerte& werte) {
    QString titel;
    // Must be set up before the print call, which does not return until the modal preview closes.
    // The lambda runs during that call, so titel is filled by the time it is compared.
    testing_support::WennModal<core::DlgPrintConf>([&](core::DlgPrintConf* d) {
      titel = d->windowTitle();
      d->Command1->click();
    });
    EXPECT_TRUE(berth::LiegeplatzdatenDrucken(nullptr, werte));
    EXPECT_EQ(titel, QStringLiteral("Liegeplatzdaten - Druckvorschau"));
    return testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  }

  core::ProgrammZustand zustand;
  QTemporaryDir daten;
  QTemporaryDir pdf;
  // Declared after pdf because it takes that directory's path. It is also destroyed first, before
  // the directory is removed. The printer name must match sDruckerAllgemein, or the job is not
  // found under "Liste".
  print::PdfDrucker drucker{pdf.path(), {QStringLiteral("Liste")}};
};

TEST_F(DatenblattDruckFenster, VorlageDesDatenverzeichnissesGedrucktUndUnveraendert) {
  const QByteArray vorlage = "{\\rtf1\\ansi Platz: $PLATZNUMMER Steg: $stegbezeichnung\\par Tel: $telefonP\\par}";
  const QString pfad = daten.filePath(QStringLiteral("LiegeplatzDaten.rtf"));  // found whatever its case
  ASSERT_TRUE(vb::DateiSchreiben(pfad, vorlage));
  const QString text = DruckenUndLesen({{QStringLiteral("$platznummer"), QStringLiteral("17")},
                                        {QStringLiteral("$telefon"), QStringLiteral("555")},
                                        {QStringLiteral("$stegbezeichnung"), QStringLiteral("Steg A")}});
  EXPECT_TRUE(text.contains(QStringLiteral("Platz: 17 Steg: Steg A"))) << text.toStdString();
  // The values are passed directly, without PlatzhalterZuordnen, so "$telefonP" has no entry and
  // stays as written. The value 555 finds no place of its own and is not printed.
  EXPECT_TRUE(text.contains(QStringLiteral("Tel: $telefonP"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("555")));
  // Reads the template back byte for byte: filling and printing must work on a copy, not on the
  // user's file.
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), vorlage);
}

TEST_F(DatenblattDruckFenster, OhneDruckerNachDerMeldungInEinePdfDatei) {
  ASSERT_TRUE(vb::DateiSchreiben(daten.filePath(QStringLiteral("LiegeplatzDaten.rtf")),
                                 "{\\rtf1\\ansi Platz: $PLATZNUMMER\\par}"));
  QTemporaryDir ablage;
  // Created after the fixture's printer and with an empty list, so printing finds no printer.
  print::PdfDrucker keiner(ablage.path(), {});
  const QString datei = ablage.filePath(QStringLiteral("blatt.pdf"));
  ScriptedResponder r;
  // cancelled: nothing printed, the window stays open; then the page goes into the file
  r.ok(QStringLiteral("Kein Drucker installiert.")).cancel(QStringLiteral("In PDF-Datei drucken"));
  r.ok(QStringLiteral("Kein Drucker installiert.")).file(QStringLiteral("In PDF-Datei drucken"), datei);
  bool offen = false;
  // Both clicks happen in one opening of the window. The first uses up the message and the
  // cancelled file dialog, the second the message and the file name.
  testing_support::WennModal<core::DlgPrintConf>([&](core::DlgPrintConf* d) {
    d->Command1->click();
    offen = d->isVisible();
    d->Command1->click();
  });
  EXPECT_TRUE(berth::LiegeplatzdatenDrucken(nullptr, {{QStringLiteral("$platznummer"), QStringLiteral("17")}}));
  EXPECT_TRUE(offen);
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
  EXPECT_TRUE(testing_support::PdfText(datei).contains(QStringLiteral("Platz: 17")));
  // Exactly one file: the cancelled attempt left nothing behind.
  EXPECT_EQ(QDir(ablage.path()).entryList(QDir::Files), QStringList{QStringLiteral("blatt.pdf")});
}

TEST_F(DatenblattDruckFenster, FehlendeVorlageWirdAngelegtUndGemeldet) {
  ScriptedResponder r;
  r.ok(QStringLiteral("sie wurde aus der mitgelieferten Vorlage angelegt"));
  QStringList werte;
  // Each value is its own name in angle brackets, "$datum" giving "<datum>", so a missing one can
  // be told from the printed text.
  for (const QString& p : berth::PlatzhalterDatenblatt()) werte << QStringLiteral("<%1>").arg(p.mid(1));
  const QString text = DruckenUndLesen(berth::PlatzhalterZuordnen(berth::PlatzhalterDatenblatt(), werte));
  EXPECT_TRUE(r.allUsed());
  EXPECT_TRUE(QFileInfo::exists(daten.filePath(QStringLiteral("liegeplatzdaten.rtf"))));
  // every placeholder of the plans' sheet is in the shipped template; the database sheet's
  // own print empty, a placeholder of neither list stays as written
  for (const QString& w : werte) EXPECT_TRUE(text.contains(w)) << w.toStdString();
  // The name is escaped because "$" is an anchor in a regular expression. The word boundary keeps
  // "$telefon" from matching inside "$telefonP".
  for (const char* anderer : {"$telefon", "$betriebsbewilligung", "$strom"})
    EXPECT_FALSE(QRegularExpression(QRegularExpression::escape(QString::fromUtf8(anderer)) + QStringLiteral("\\b"))
                     .match(text)
                     .hasMatch())
        << anderer << "\n" << text.toStdString();
  RichTextBox box;
  box.TextRTF(berth::StandardvorlageLiegeplatzdaten());
  // Searches the unfilled template, as whole words, so that "$telefonP" can't stand in for a
  // missing "$telefon".
  for (const QString& p : berth::PlatzhalterDatenbankblatt())
    EXPECT_GE(box.Find(p, 0, -1, RichTextBox::rtfWholeWord), 0) << p.toStdString();
}

TEST_F(DatenblattDruckFenster, UnlesbareVorlageMeldungUndKeineVorschau) {
  // The file exists, so no shipped template is created in its place. Its content is not RTF, which
  // must give one message, a false result, no window and no print job.
  ASSERT_TRUE(vb::DateiSchreiben(daten.filePath(QStringLiteral("liegeplatzdaten.rtf")), "kein RTF"));
  ScriptedResponder r;
  EXPECT_FALSE(berth::LiegeplatzdatenDrucken(nullptr, {}));
  ASSERT_EQ(r.texts().size(), 1);
  EXPECT_FALSE(core::DlgPrintConf::Geladen());
  EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Liste")).isEmpty());
}

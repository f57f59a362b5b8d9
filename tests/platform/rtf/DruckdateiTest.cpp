// A letter printed into a PDF file is a print only once the whole file stands under its name:
// on a full disk and in a folder that cannot be made the print fails naming the file and the
// system's reason, leaves nothing behind and keeps the file that was there; a sound print
// replaces it whole and takes no draft a stopped print left for the file.
#include "Hilfen.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RtfDruck.h"
#include "platform/vb/Dateien.h"
#include "support/Vollplatte.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A letter of a few pages.
std::unique_ptr<QTextDocument> Brief() {
  auto doc = std::make_unique<QTextDocument>();
  QTextCursor c(doc.get());
  for (int i = 0; i < 120; ++i) c.insertText(QStringLiteral("Sehr geehrte Frau Muster, Zeile %1 des Briefs.\n").arg(i));
  return doc;
}

// The letter printed into `datei` as a print dialog leaves a PDF file chosen there.
bool InDatei(const QTextDocument& doc, const QString& datei, QString* fehler) {
  QPrinter p(QPrinter::HighResolution);
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(datei);
  return rtf::Drucken(doc, p, QString(), fehler);
}

QStringList Dateien(const QString& ordner) {
  return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

TEST(Druckdatei, AufVollerPlatteBleibtDieAlteDateiUndNichtsSonst) {
  QTemporaryDir tmp;
  testing_support::Vollplatte platte(tmp.filePath(QStringLiteral("voll")));
  const QString datei = platte.Ordner() + QStringLiteral("/brief.pdf");
  ASSERT_TRUE(vb::DateiSchreiben(datei, "alt"));
  const QStringList vorher = Dateien(platte.Ordner());
  const auto doc = Brief();
  QString fehler;
  bool ok;
  {
    testing_support::Vollplatte::Grenze grenze(platte, 8 * 1024);
    ok = InDatei(*doc, datei, &fehler);
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(fehler, QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(datei, platte.Grund()));
  QByteArray inhalt;
  EXPECT_TRUE(vb::DateiLesen(datei, &inhalt) && inhalt == "alt");
  EXPECT_EQ(Dateien(platte.Ordner()), vorher);  // no draft, nothing cut
}

TEST(Druckdatei, EinOrdnerDerNichtAngelegtWerdenKannWirdGenannt) {
  QTemporaryDir tmp;
  ASSERT_TRUE(vb::DateiSchreiben(tmp.filePath(QStringLiteral("akte")), "keine Mappe"));
  struct Fall {
    QString datei, grund;
  };
  for (const Fall& f : {Fall{tmp.filePath(QStringLiteral("akte/briefe/brief.pdf")), vb::Systemgrund(ENOTDIR)},
                        Fall{tmp.filePath(QStringLiteral("fehlt/brief.pdf")), vb::Systemgrund(ENOENT)}}) {
    QString fehler;
    EXPECT_FALSE(InDatei(*Brief(), f.datei, &fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(f.datei, f.grund));
  }
  EXPECT_EQ(Dateien(tmp.path()), QStringList{QStringLiteral("akte")});
  EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("fehlt"))));
}

TEST(Druckdatei, EinGanzerDruckErsetztDieDateiUndNimmtKeinenLiegengebliebenenEntwurf) {
  QTemporaryDir tmp;
  const QString datei = tmp.filePath(QStringLiteral("brief.pdf"));
  ASSERT_TRUE(vb::DateiSchreiben(datei, "alt"));
  // what a print stopped before its end left for the same file
  ASSERT_TRUE(vb::DateiSchreiben(print::Druckentwurf(datei), "%PDF-1.4 abgebrochen"));
  EXPECT_EQ(print::Druckentwurf(datei), tmp.filePath(QStringLiteral(".velmaro-druck-brief.pdf.entwurf")));
  QString fehler;
  ASSERT_TRUE(InDatei(*Brief(), datei, &fehler)) << fehler.toStdString();
  EXPECT_EQ(Dateien(tmp.path()), QStringList{QStringLiteral("brief.pdf")});
  EXPECT_TRUE(testing_support::PdfText(datei).contains(QStringLiteral("Zeile 119 des Briefs")));
  EXPECT_GE(testing_support::PdfInfo(datei).seiten, 2);
}

// A job whose caller puts the file in place later: the draft waits whole; abandoned it goes.
TEST(Druckdatei, EinOffenerDruckWirdErstMitEinsetzenZurDatei) {
  QTemporaryDir tmp;
  const QString datei = tmp.filePath(QStringLiteral("storno.pdf"));
  const auto doc = Brief();
  for (const bool einsetzen : {true, false}) {
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFileName(datei);
    print::Druckdatei offen;
    QString fehler;
    ASSERT_TRUE(rtf::Drucken(*doc, p, QString(), &fehler, &offen)) << fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(datei));
    EXPECT_TRUE(testing_support::PdfText(offen.Entwurf()).contains(QStringLiteral("Zeile 1 des Briefs")));
    if (einsetzen) {
      EXPECT_TRUE(offen.Einsetzen(&fehler)) << fehler.toStdString();
      EXPECT_EQ(Dateien(tmp.path()), QStringList{QStringLiteral("storno.pdf")});
      ASSERT_TRUE(QFile::remove(datei));
    } else {
      offen.Verwerfen();
      EXPECT_TRUE(Dateien(tmp.path()).isEmpty());
    }
    EXPECT_EQ(p.outputFileName(), datei);  // the printer is the user's file again
  }
}

// The cancellation of a guest receipt and its slip into a PDF file, killed at every step of
// putting the slip in place: afterwards either nothing is done (the receipt stands, its berth
// let, the file there before untouched, or the slip at the file's place, which is allowed: the
// receipt can be cancelled again), or the cancellation is done with its whole slip at the
// file's place. The file the slip replaced is never lost while the receipt stands: the next
// print into the file puts it back or keeps it for the user. Once with a file system that has
// second names (hard links), once without: there the file is renamed aside first, and a kill
// before the slip takes its name leaves the name empty until the next print puts it back.
#include "core/model/Programm.h"
#include "guests/DlgPrintConf2.h"
#include "guests/model/Gastbeleg.h"
#include "guests/model/Quittung.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Dateien.h"
#include "support/Dateihalt.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"
#include "Gaestehilfe.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace guests;

namespace {

QByteArray Inhalt(const QString& datei) {
  QByteArray inhalt;
  vb::DateiLesen(datei, &inhalt);
  return inhalt;
}

bool IstDerStorno(const QString& datei) { return testing_support::PdfText(datei).contains(QStringLiteral("ZH 12")); }

}  // namespace

TEST(Stornodruck, EinAbbruchBeimEinsetzenVerliertWederBelegNochStorno) {
  testing_support::Hafen hafen{testing_support::Hafen::Optionen{false, true}};
  const QString daten = hafen.zustand.sDatenverzeichnis;
  ASSERT_TRUE(VorlageSicherstellen(daten, kStornovorlage, nullptr, nullptr));
  QTemporaryDir tmp;
  const QString ordner = tmp.filePath(QStringLiteral("belege"));
  const QString datei = ordner + QStringLiteral("/storno.pdf");
  const QString entwurf = print::Druckentwurf(datei);
  const int64_t platz = gaeste_test::Id(hafen, 100001);
  int64_t beleg = 0;
  const auto vorbereiten = [&] {
    // the receipts of the runs before go, the berth is let anew; the folder holds the file alone
    GaesteOeffnen().Execute(QStringLiteral("DELETE FROM gaeste"));
    QDir(ordner).removeRecursively();
    QDir().mkpath(ordner);
    ASSERT_TRUE(vb::DateiSchreiben(datei, "alt"));
    Gastbeleg b;
    b[gast::Kennzeichen] = QStringLiteral("ZH 12");
    b.anreise = b.abreise = QDate(2026, 7, 1);
    const auto nr = VermietungSpeichern({b, std::nullopt, platz}, QDate(2026, 7, 1));
    ASSERT_TRUE(nr);
    beleg = *nr;
  };
  const auto kind = [&] {
    return testing_support::TestAlsKind(QStringLiteral("GaesteKind.Stornieren"), QStringLiteral("VELMARO_GAESTE_STORNO"),
                                        QStringLiteral("%1|%2|%3").arg(daten).arg(beleg).arg(datei));
  };
  int erledigt = 0, stehtMitStorno = 0;
  const auto pruefen = [&](const QString& halt) {
    SCOPED_TRACE(halt.toStdString());
    const bool storniert = !BelegLesen(beleg).has_value();
    EXPECT_EQ(gaeste_test::Belegt(hafen, 100001), !storniert) << "the berth as the receipt says";
    if (storniert) {
      ++erledigt;
      EXPECT_TRUE(IstDerStorno(datei)) << "cancelled without its whole slip";
    } else if (QFileInfo::exists(datei) && Inhalt(datei) != "alt") {
      ++stehtMitStorno;
      EXPECT_TRUE(IstDerStorno(datei));
    }
    testing_support::NaechsterDruckRaeumtAuf(datei, "alt", !storniert);
  };
  for (const bool ohneZweitnamen : {false, true}) {
    SCOPED_TRACE(ohneZweitnamen ? "ohne zweite Namen" : "mit zweiten Namen");
    erledigt = stehtMitStorno = 0;
    const QStringList schritte =
        testing_support::JedenSchrittAbbrechen(kind, ordner, tmp.path(), ohneZweitnamen, vorbereiten, pruefen);
    testing_support::UmbenennenGetroffen(schritte, entwurf, datei);
    EXPECT_GE(erledigt, 2) << "the run that ended by itself, and a kill after the commit";
    EXPECT_GE(stehtMitStorno, 1) << "a kill between the rename and the commit";
  }
}

// Run as a child process by the test above: "Stornierung Drucken" of the receipt, its slip into
// the PDF file chosen in the print dialog, no printer installed.
TEST(GaesteKind, Stornieren) {
  const QStringList a = qEnvironmentVariable("VELMARO_GAESTE_STORNO").split(u'|');
  if (a.size() != 3) GTEST_SKIP() << "nur als Kindprozess";
  testing_support::KindProgramm programm(a[0]);
  QTemporaryDir leer;
  print::PdfDrucker keinDrucker(leer.path(), {});
  testing_support::ScriptedResponder antworten;
  antworten.print(QStringLiteral("Drucken"), [&](QPrinter& q) { q.setOutputFileName(a[2]); });
  testing_support::WennModal<DlgPrintConf4>([](DlgPrintConf4* w) { w->Command1->click(); });
  BuchungStornieren(a[1].toLongLong(), gaeste_test::Gezeigt(), [] {});
  testing_support::Ereignisse();
  EXPECT_TRUE(antworten.allUsed());
  EXPECT_EQ(antworten.texts().size(), 1) << antworten.texts().join(u'|').toStdString();
  EXPECT_FALSE(BelegLesen(a[1].toLongLong()));
}

// The crane booking in cash and its receipt into a PDF file, killed at every step of putting
// the receipt in place: afterwards either nothing is booked (the file there before untouched,
// or the receipt at the file's place, which is allowed: the booking can be made again), or the
// booking is stored with its whole receipt at the file's place. The file the receipt replaced
// is never lost while nothing is booked: the next print into the file puts it back or keeps it
// for the user.
#include "core/model/Programm.h"
#include "crane/DlgPrintConf5.h"
#include "crane/model/Kranbeleg.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Dateien.h"
#include "support/Dateihalt.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"
#include "Kranhafen.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kran_test::T;
using namespace crane;

namespace {

class Kranbelegdruck : public kran_test::Kranhafen {
 protected:
  db::Database gaeste() const { return db::Database::Open(hafen.dirs.daten + T("/gaeste.mdb")); }
  int zeilen() const {
    return gaeste().OpenRecordset(T("SELECT COUNT(*) FROM Verrechnung"), {}, db::Art::Snapshot)(0).toInt();
  }
};

}  // namespace

TEST_F(Kranbelegdruck, EinAbbruchBeimEinsetzenVerliertWederBuchungNochBeleg) {
  ASSERT_TRUE(BelegvorlageSicherstellen(hafen.dirs.daten, nullptr, nullptr));
  QTemporaryDir tmp;
  const QString ordner = tmp.filePath(T("belege"));
  const QString datei = ordner + T("/kran.pdf");
  const QString entwurf = print::Druckentwurf(datei);
  const auto vorbereiten = [&] {
    gaeste().Execute(T("DELETE FROM Verrechnung"));
    QDir(ordner).removeRecursively();
    QDir().mkpath(ordner);
    ASSERT_TRUE(vb::DateiSchreiben(datei, "alt"));
  };
  const auto kind = [&] {
    return testing_support::TestAlsKind(T("KranKind.Buchen"), T("VELMARO_KRAN_BUCHEN"), hafen.dirs.daten + u'|' + datei);
  };
  int gebucht = 0, belegOhneBuchung = 0;
  const auto pruefen = [&](const QString& halt) {
    SCOPED_TRACE(halt.toStdString());
    const int n = zeilen();
    EXPECT_LE(n, 1);
    const bool beleg = testing_support::PdfText(datei).contains(T("ZH 77"));
    if (n == 1) {
      ++gebucht;
      EXPECT_TRUE(beleg) << "booked without its whole receipt";
    } else if (beleg) {
      ++belegOhneBuchung;
    }
    testing_support::NaechsterDruckRaeumtAuf(datei, "alt", n == 0);
  };
  const QStringList schritte =
      testing_support::JedenSchrittAbbrechen(kind, ordner, tmp.path(), false, vorbereiten, pruefen);
  testing_support::UmbenennenGetroffen(schritte, entwurf, datei);
  EXPECT_GE(gebucht, 2) << "the run that ended by itself, and a kill after the commit";
  EXPECT_GE(belegOhneBuchung, 1) << "a kill between the rename and the commit";
}

// Run as a child process by the test above: the receipt of a cash booking printed with
// "Drucken", no printer installed, into the PDF file asked for.
TEST(KranKind, Buchen) {
  const QStringList a = qEnvironmentVariable("VELMARO_KRAN_BUCHEN").split(u'|');
  if (a.size() != 2) GTEST_SKIP() << "nur als Kindprozess";
  testing_support::KindProgramm programm(a[0]);
  QTemporaryDir leer;
  print::PdfDrucker keinDrucker(leer.path(), {});
  testing_support::ScriptedResponder antworten;
  antworten.ok(T("Kein Drucker installiert.")).file(T("In PDF-Datei drucken"), a[1]);
  Kranbeleg b;
  b.name = T("Muster");
  b.bootsnummer = T("ZH 77");
  b.zeilen[0] = {T("Kran"), T("3"), T("12,5"), T("37,5"), T("10"), T("30")};
  b.chfGesamt = T("37,5");
  testing_support::WennModal<DlgPrintConf5>([](DlgPrintConf5* w) { w->Command1->click(); });
  EXPECT_TRUE(DlgPrintConf5::Zeigen(b));
  EXPECT_TRUE(antworten.allUsed()) << antworten.texts().join(u'|').toStdString();
}

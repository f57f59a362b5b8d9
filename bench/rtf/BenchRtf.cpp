// Printing a letter into a PDF file whose table of four columns has n = 50 and 10 n = 500 rows,
// each row exactly 280 twips high (\trrh-280), against the same letter whose rows are as high
// as their text. Printed at the end: the ratio with row heights / without at 10 n (goal: at
// most 2) and the growth from n to 10 n (goal: at most 1.25 times the growth of the print
// without row heights, or of the rows' ten times where that grows less).
#include "../Verhaeltnisse.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfDruck.h"
#include "platform/vb/Speicher.h"

#include <QApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

constexpr int kN = 50;

// A letter: a paragraph, the table of `zeilen` rows (each of `hoehe`, "\trrh-280" or none),
// two paragraphs after it.
QByteArray Brief(int zeilen, const QByteArray& hoehe) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Liberation Sans;}}"
                   "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1134\n"
                   "\\pard\\plain\\f0\\fs22 Wir stellen Ihnen die folgenden Leistungen in Rechnung:\\par\n";
  for (int z = 0; z < zeilen; ++z) {
    QByteArray definition = "\\trowd\\trgaph108\\trleft-108" + hoehe;
    for (const int rechts : {1905, 3607, 7371, 9072})
      definition += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10"
                    "\\cellx" + QByteArray::number(rechts);
    rtf += definition + "\n";
    const QByteArray nummer = QByteArray::number(z + 1);
    for (const QByteArray& text : {"0" + nummer + ".04.2024", "A-" + nummer, "Liegeplatzmiete Sommer " + nummer,
                                   nummer + "80,50"})
      rtf += "\\pard\\intbl\\plain\\f0\\fs20 " + text + "\\cell\n";
    rtf += "\\row\n";
  }
  return rtf + "\\pard\\plain\\f0\\fs22 Bitte begleichen Sie den Betrag innert dreissig Tagen.\\par\n"
               "Freundliche Gr\\'fcsse\\par}";
}

struct Umgebung {
  QTextDocument mit, ohne;

  explicit Umgebung(int zeilen) {
    if (!rtf::Lesen(Brief(zeilen, "\\trrh-280"), &mit) || !rtf::Lesen(Brief(zeilen, {}), &ohne))
      BenchAbbrechen(QStringLiteral("Der Brief ist kein RTF."));
  }
};

template <bool mitHoehen>
void BM_Brief(benchmark::State& state) {
  Umgebung& u = JeGroesse<Umgebung>::Zu(state.range(0));
  for (auto _ : state) {
    QString fehler;
    if (!rtf::Drucken(mitHoehen ? u.mit : u.ohne, QStringLiteral("Brief"), &fehler))
      state.SkipWithError(fehler.toStdString().c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // every job a PDF file in a folder of the benchmark's own
  const std::unique_ptr<QTemporaryDir> ordner = BenchOrdner();
  print::PdfDrucker drucker(ordner->path(), {QStringLiteral("Brief")});
  ImWechselBeiZweiGroessen("BM_Brief_Zeilenhoehen", BM_Brief<true>, "BM_Brief_ohne", BM_Brief<false>, kN);
  return JeGroesse<Umgebung>::Laufen(
      argc, argv, kN, "Ratios of this run at 10 n = 500 rows, and the growth from n = 50 (medians of 5 repetitions):",
      {PaarBei(10 * kN, "letter with a table: with row heights / without", "BM_Brief_Zeilenhoehen", "BM_Brief_ohne", 2.0),
       Wachstum("the letter with row heights", "BM_Brief_Zeilenhoehen", kN, "BM_Brief_ohne")});
}

/*
 * Reads a PDF back as positioned words, page sizes or page texts. PdfWoerter runs pdftotext itself
 * and matches its output line by line, while PdfSeitentexte cuts the result of PdfText at form
 * feeds. The two share no state.
 */
#include "DruckTestHilfe.h"

#include "support/TestVerzeichnisse.h"

#include <QProcess>
#include <QRegularExpression>

namespace testing_support {

std::vector<PdfWort> PdfWoerter(const QString& pfad, std::vector<PdfSeite>* seiten) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pfad, QStringLiteral("-")});
  std::vector<PdfWort> woerter;
  // A timeout or a failed start gives an empty list and leaves seiten untouched.
  if (!p.waitForFinished(30000)) return woerter;
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression seite(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
  // yMax is matched but not captured, so group 4 is the text.
  static const QRegularExpression wort(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
  // The first page line raises this to 0, so words carry zero-based page numbers.
  int nr = -1;
  for (const QString& zeile : html.split(u'\n')) {
    const auto s = seite.match(zeile);
    if (s.hasMatch()) {
      ++nr;
      if (seiten) seiten->push_back(PdfSeite{s.captured(1).toDouble(), s.captured(2).toDouble()});
      continue;
    }
    const auto w = wort.match(zeile);
    if (!w.hasMatch()) continue;
    QString text = w.captured(4);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    woerter.push_back(PdfWort{nr, text, w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble()});
  }
  return woerter;
}

QStringList PdfSeitentexte(const QString& pfad) {
  QStringList seiten = PdfText(pfad).split(u'\f');
  // "A\fB\f" splits into "A", "B" and ""; only that last blank piece goes.
  if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) seiten.removeLast();
  return seiten;
}

}  // namespace testing_support

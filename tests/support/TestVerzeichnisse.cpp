/*
 * Builds the directory tree a test works in, and reads PDF files back through the command-line
 * tools pdftotext and pdfinfo. The constructor makes three directories under the temporary root
 * and can write dravex.ini through schreiben, the method tests also use for their own files.
 * PdfText and PdfInfo each wait up to 30 seconds for their tool and return a default result when
 * it does not finish.
 */
#include "support/TestVerzeichnisse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace testing_support {

TestVerzeichnisse::TestVerzeichnisse(bool mitDravexIni) {
  programm = tmp_.path() + QStringLiteral("/programm");
  daten = tmp_.path() + QStringLiteral("/daten");
  zeichnungen = tmp_.path() + QStringLiteral("/zeichnungen");
  QDir().mkpath(programm);
  QDir().mkpath(daten);
  QDir().mkpath(zeichnungen);
  if (mitDravexIni) {
    const QString text = QStringLiteral("\"%1\"\r\n\"%2\"\r\n").arg(daten, zeichnungen);
    schreiben(QStringLiteral("programm/dravex.ini"), text.toUtf8());
  }
}

QString TestVerzeichnisse::schreiben(const QString& relativ, const QByteArray& inhalt) const {
  const QString pfad = tmp_.path() + u'/' + relativ;
  QDir().mkpath(QFileInfo(pfad).path());
  QFile f(pfad);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
  f.write(inhalt);
  // f closes as the function returns, so the content is flushed before the caller uses the path.
  return pfad;
}

QString PdfText(const QString& pfad, int seite) {
  QStringList argumente{QStringLiteral("-layout")};
  // Page 2 gives "-f 2 -l 2", first and last page alike; 0 leaves both out and reads the whole
  // document.
  if (seite > 0) argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l") << QString::number(seite);
  argumente << pfad << QStringLiteral("-");
  QProcess p;
  p.start(QStringLiteral("pdftotext"), argumente);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

PdfAngaben PdfInfo(const QString& pfad) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pfad});
  PdfAngaben a;
  if (!p.waitForFinished(30000)) return a;
  // "Pages:          2" and "Page size:      595.276 x 841.89 pts (A4)"
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  // MultilineOption lets ^ match at the start of each line, not just at the start of the output.
  const auto seiten = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(text);
  if (seiten.hasMatch()) a.seiten = seiten.captured(1).toInt();
  const auto groesse = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+)"),
                                          QRegularExpression::MultilineOption).match(text);
  if (groesse.hasMatch()) a.groesse = QSizeF(groesse.captured(1).toDouble(), groesse.captured(2).toDouble());
  return a;
}

QString Quellverzeichnis() { return qEnvironmentVariable("VELMARO_SOURCE_DIR"); }

}  // namespace testing_support

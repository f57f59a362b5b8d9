#include "support/TestVerzeichnisse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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
  return pfad;
}

QString PdfText(const QString& pfad) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString Quellverzeichnis() { return qEnvironmentVariable("VELMARO_SOURCE_DIR"); }

}  // namespace testing_support

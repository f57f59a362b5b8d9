// Helpers of the rtf and office tests.
#pragma once

#include "../grid/DruckTestHilfe.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/Suchen.h"
#include "support/TestVerzeichnisse.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

// gtest shows texts readably.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A committed fixture (a file, or a folder of files), copied into a folder of its own for each
// call: whatever a test (or the code it runs, such as the one-time conversion of a .doc beside
// it) writes next to it stays out of the checkout and out of the next test. A name without a
// fixture gives a path that does not exist.
inline QString Fixture(const QString& name) {
  static QTemporaryDir kopien;
  static int nummer = 0;
  const QString ordner = kopien.filePath(QString::number(++nummer));
  QDir().mkpath(ordner);
  const QString quelle = testing_support::Quellverzeichnis() + QStringLiteral("/tests/platform/rtf/fixtures/") + name;
  const QString ziel = ordner + u'/' + name;
  if (QFileInfo(quelle).isDir()) {
    QDir().mkpath(ziel);
    for (const QString& datei : QDir(quelle).entryList(QDir::Files))
      EXPECT_TRUE(QFile::copy(quelle + u'/' + datei, ziel + u'/' + datei)) << datei.toStdString();
  } else if (QFileInfo::exists(quelle)) {
    EXPECT_TRUE(QFile::copy(quelle, ziel)) << ziel.toStdString();
  }
  return ziel;
}

// Writes the file and gives its path.
inline QString DateiMit(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
  f.write(inhalt);
  return pfad;
}

inline QByteArray DateiInhalt(const QString& pfad) {
  QFile f(pfad);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
  return f.readAll();
}

// Converts the files with the installed LibreOffice, in one run with a profile of its own, into
// `format` ("pdf", "txt:Text (encoded):UTF8") in `ordner`; returns the converted files' paths.
// With `gebietsschema` ("de_DE.UTF-8") LibreOffice runs in that locale (its own locale data, so
// the system need not have it): its decimal sign is the one decimal stops align.
inline QStringList LibreOfficeUmwandeln(const QStringList& dateien, const QString& format, const QString& ordner,
                                        const QString& gebietsschema = QString()) {
  QProcess p;
  if (!gebietsschema.isEmpty()) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), gebietsschema);
    umgebung.insert(QStringLiteral("LANG"), gebietsschema);
    p.setProcessEnvironment(umgebung);
  }
  p.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
          QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(ordner + QStringLiteral("/profil")).toString(),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), ordner} +
              dateien);
  EXPECT_TRUE(p.waitForFinished(120000));
  QStringList ziele;
  for (const QString& datei : dateien)
    ziele << ordner + u'/' + QFileInfo(datei).completeBaseName() + u'.' + format.section(u':', 0, 0);
  return ziele;
}

// The paragraph of the first occurrence of `text`.
inline QTextBlock BlockMit(const QTextDocument& doc, const QString& text) {
  const QTextCursor c = rtf::Suchen(doc, text, 0, -1, rtf::GrossKlein);
  EXPECT_FALSE(c.isNull()) << text.toStdString();
  return doc.findBlock(c.selectionStart());
}

inline QString Familie(const QTextCharFormat& f) { return f.property(QTextFormat::FontFamilies).toStringList().value(0); }

// What a reader sees of a document: per block its alignment, page break and text, per run
// the text with its formatting (a page field and a font of the symbol character set too);
// tables by their shape.
inline QStringList Beschreibung(const QTextDocument& doc) {
  QStringList out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QTextBlockFormat bf = b.blockFormat();
    QString zeile = QStringLiteral("[%1%2]").arg(int(bf.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute))
                        .arg(bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? QStringLiteral(" neue Seite") : QString());
    if (auto* t = qobject_cast<QTextTable*>(QTextCursor(b).currentTable()))
      zeile += QStringLiteral("{Tabelle %1x%2}").arg(t->rows()).arg(t->columns());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      QString besonders;
      if (f.hasProperty(rtf::kSeitenfeld)) besonders += QStringLiteral(" Seitenfeld%1").arg(f.intProperty(rtf::kSeitenfeld));
      if (f.hasProperty(rtf::kSymbolzeichensatz)) besonders += QStringLiteral(" Symbolzeichensatz ") + f.stringProperty(rtf::kSymbolzeichensatz);
      zeile += QStringLiteral("<%1 %2pt%3%4%5 %6%7>%8")
                   .arg(Familie(f))
                   .arg(f.fontPointSize())
                   .arg(f.fontWeight() >= QFont::DemiBold ? QStringLiteral(" b") : QString())
                   .arg(f.fontItalic() ? QStringLiteral(" i") : QString())
                   .arg(f.fontUnderline() ? QStringLiteral(" u") : QString())
                   .arg(f.foreground().style() == Qt::NoBrush ? QStringLiteral("-") : f.foreground().color().name())
                   .arg(besonders)
                   .arg(it.fragment().text());
    }
    out << zeile;
  }
  return out;
}

// 1 mm in points.
constexpr double kMillimeter = 72 / 25.4;

// The lines of a PDF from top to bottom, each with its words from left to right; a list's
// bullet, drawn a little higher by LibreOffice (in another font), belongs to its item's line.
inline std::vector<std::vector<testing_support::PdfWort>> Zeilen(std::vector<testing_support::PdfWort> woerter) {
  std::sort(woerter.begin(), woerter.end(),
            [](const auto& a, const auto& b) { return std::tie(a.seite, a.y, a.x) < std::tie(b.seite, b.y, b.x); });
  std::vector<std::vector<testing_support::PdfWort>> zeilen;
  for (const auto& w : woerter) {
    if (zeilen.empty() || zeilen.back().front().seite != w.seite || w.y - zeilen.back().front().y > 3) zeilen.emplace_back();
    zeilen.back().push_back(w);
  }
  for (auto& z : zeilen) std::sort(z.begin(), z.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  return zeilen;
}

// The words of a line with their places, for messages.
inline QString Woerter(const std::vector<testing_support::PdfWort>& zeile) {
  QStringList texte;
  for (const auto& w : zeile) texte << QStringLiteral("%1@%2").arg(w.text).arg(w.x, 0, 'f', 1);
  return texte.join(u' ');
}

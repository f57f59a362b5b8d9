// Helpers of the rtf and office tests.
#pragma once

#include "support/TestVerzeichnisse.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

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

inline QByteArray DateiInhalt(const QString& pfad) {
  QFile f(pfad);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
  return f.readAll();
}

// Helpers of the rtf and office tests.
#pragma once

#include "support/TestVerzeichnisse.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// gtest shows texts readably.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline QString Fixture(const QString& name) {
  return testing_support::Quellverzeichnis() + QStringLiteral("/tests/platform/rtf/fixtures/") + name;
}

inline QByteArray DateiInhalt(const QString& pfad) {
  QFile f(pfad);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
  return f.readAll();
}

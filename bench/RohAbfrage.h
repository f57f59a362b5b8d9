// The plain work a benchmark compares with: a prepared SQLite statement over columns of the
// berth table, in the order of the key, read into a vector of texts.
#pragma once

#include <QString>
#include <QStringList>
#include <sqlite3.h>

#include <vector>

inline std::vector<QStringList> RohAbfrage(const QString& datei, const QString& spalten, int n) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, QStringLiteral("SELECT %1 FROM Liegeplatz ORDER BY ID").arg(spalten).toUtf8().constData(), -1, &st,
                     nullptr);
  std::vector<QStringList> zeilen;
  while (sqlite3_step(st) == SQLITE_ROW) {
    QStringList z;
    z.reserve(n);
    for (int c = 0; c < n; ++c)
      z << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
    zeilen.push_back(std::move(z));
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return zeilen;
}

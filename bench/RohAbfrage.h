// The plain work a benchmark compares with: a prepared SQLite statement read into a vector of
// texts (RohZeilen), or over columns of the berth table in the order of the key (RohAbfrage).
#pragma once

#include <QString>
#include <QStringList>
#include <sqlite3.h>

#include <cstdint>
#include <vector>

// The rows of `sql` on an open connection, `spalten` columns as texts; `werte` are bound as
// integers to the parameters in order.
inline std::vector<QStringList> RohZeilen(sqlite3* db, const char* sql, int spalten, const std::vector<int64_t>& werte = {}) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  for (size_t i = 0; i < werte.size(); ++i) sqlite3_bind_int64(st, static_cast<int>(i) + 1, werte[i]);
  std::vector<QStringList> zeilen;
  while (sqlite3_step(st) == SQLITE_ROW) {
    QStringList z;
    z.reserve(spalten);
    for (int c = 0; c < spalten; ++c)
      z << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
    zeilen.push_back(std::move(z));
  }
  sqlite3_finalize(st);
  return zeilen;
}

inline std::vector<QStringList> RohAbfrage(const QString& datei, const QString& spalten, int n) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  const QByteArray sql = QStringLiteral("SELECT %1 FROM Liegeplatz ORDER BY ID").arg(spalten).toUtf8();
  std::vector<QStringList> zeilen = RohZeilen(db, sql.constData(), n);
  sqlite3_close(db);
  return zeilen;
}

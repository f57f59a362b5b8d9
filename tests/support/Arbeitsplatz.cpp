/*
 * Runs statements, takes locks and reads rows over a SQLite connection of its own, so a test can
 * play a second writer beside the program. Statements go through one helper that prepares and
 * binds; locks are open transactions that end in ROLLBACK. Two free functions run a write with its
 * answers scripted beforehand and check which messages came up.
 */
#include "support/Arbeitsplatz.h"

#include "platform/db/Fehler.h"
#include "support/Responder.h"

#include "platform/db/Textvergleich.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_support {

namespace {

// Positions in `parameter` start at 0, SQLite's at 1, hence i + 1. A statement that does not
// compile fails the test and comes back null, so callers check before stepping; otherwise they own
// it and must finalize it.
sqlite3_stmt* vorbereiten(sqlite3* db, const QString& sql, const QList<QVariant>& parameter) {
  sqlite3_stmt* s = nullptr;
  const QByteArray text = sql.toUtf8();
  EXPECT_EQ(sqlite3_prepare_v2(db, text.constData(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  for (int i = 0; s && i < parameter.size(); ++i) {
    const QVariant& p = parameter[i];
    if (p.isNull()) {
      sqlite3_bind_null(s, i + 1);
    } else if (p.typeId() == QMetaType::Int || p.typeId() == QMetaType::LongLong) {
      sqlite3_bind_int64(s, i + 1, p.toLongLong());
    } else if (p.typeId() == QMetaType::Double) {
      sqlite3_bind_double(s, i + 1, p.toDouble());
    } else {
      const QByteArray t = p.toString().toUtf8();
      // SQLITE_TRANSIENT makes SQLite copy the bytes, as `t` is gone before the statement is
      // stepped.
      sqlite3_bind_text(s, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
  }
  return s;
}

}  // namespace

AndererArbeitsplatz::AndererArbeitsplatz(const QString& pfad) {
  EXPECT_EQ(sqlite3_open_v2(pfad.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_busy_timeout(db_, 10000);
  // the other workstation runs the program too: its texts go into the indexes in the same order
  EXPECT_EQ(db::TextvergleichAnmelden(db_), SQLITE_OK);
}

AndererArbeitsplatz::~AndererArbeitsplatz() {
  Freigeben();
  sqlite3_close(db_);
}

void AndererArbeitsplatz::Sperren(bool exklusiv) {
  EXPECT_EQ(sqlite3_exec(db_, exklusiv ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db_);
  gesperrt_ = true;
}

void AndererArbeitsplatz::LesendHalten() {
  // BEGIN alone takes no lock; the SELECT reads from the file, and the open transaction keeps that
  // read lock.
  EXPECT_EQ(sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db_);
  gesperrt_ = true;
}

void AndererArbeitsplatz::Freigeben() {
  if (gesperrt_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  gesperrt_ = false;
}

void AndererArbeitsplatz::Ausfuehren(const QString& sql, const QList<QVariant>& parameter) {
  sqlite3_stmt* s = vorbereiten(db_, sql, parameter);
  if (!s) return;
  int rc = SQLITE_ROW;
  while (rc == SQLITE_ROW) rc = sqlite3_step(s);
  EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db_);
  sqlite3_finalize(s);
}

QByteArray AndererArbeitsplatz::Abdruck(const QString& sql, const QList<QVariant>& parameter) {
  sqlite3_stmt* s = vorbereiten(db_, sql, parameter);
  if (!s) return {};
  QByteArray b;
  while (sqlite3_step(s) == SQLITE_ROW) {
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
      // The type is asked before the blob, because reading the blob may convert the value. The
      // length keeps neighbouring columns apart: integer 5 gives "11:5", text "ab" gives "32:ab",
      // Null gives "50:".
      b.append(static_cast<char>('0' + sqlite3_column_type(s, i)));
      const char* p = static_cast<const char*>(sqlite3_column_blob(s, i));
      const int n = sqlite3_column_bytes(s, i);
      b.append(QByteArray::number(n)).append(':');
      if (p) b.append(p, n);
    }
    b.append('\n');
  }
  sqlite3_finalize(s);
  return b;
}

void KonfliktBeantworten(const QString& teil, bool zeigen, const std::function<void()>& schreiben) {
  ScriptedResponder r;
  if (zeigen)
    r.yes(teil);
  else
    r.no(teil);
  schreiben();
  EXPECT_TRUE(r.allUsed()) << "asked: " << r.texts().join(u'|').toStdString();
}

void GeloeschtErwarten(const std::function<void()>& schreiben, const QString& frage) {
  ScriptedResponder r;
  QStringList erwartet;
  if (!frage.isEmpty()) {
    r.yes(frage);
    erwartet << frage;
  }
  r.ok(db::Geloescht::Text());
  erwartet << db::Geloescht::Text();
  schreiben();
  EXPECT_EQ(r.texts(), erwartet);
  // EXPECT_EQ lets the test go on, so back() needs a guard against an empty list.
  if (!r.asked().empty()) {
    EXPECT_EQ(r.asked().back().title, QStringLiteral("Datensatz gelöscht"));
  }
  EXPECT_TRUE(r.allUsed());
}

}  // namespace testing_support

// The database layer against plain prepared SQLite statements doing the same work on the
// same generated marina.mdb at two sizes, n = 500 and 10 n = 5,000 berths: a walk over all
// rows reading 10 columns by ordinal (stored order and RNummer order), a Seek on RNummer for
// every berth, Edit/Update of a fifth of them. Both sides turn texts into QString, as every
// caller of the program would, and open the file alike (page cache size, no per-call
// locking). At the end the ratios layer / plain at 10 n are printed (goal: at most 1.5), and
// the layer's growth from n to 10 n (goal: at most 1.25 times the plain SQLite work's growth).
#include "core/schema/MarinaSchema.h"
#include "platform/db/Database.h"

#include "../Verhaeltnisse.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

namespace {

constexpr int kN = 500;
// rounds of a measured iteration of the walks, so the plain side takes some milliseconds (Runden)
constexpr int kWalkRunden = 2;
// The ten columns read per row: RNummer, BereichID, PlatzNr, Kennzeichen, Schiffsart,
// Bootsname, Belegung, PlatzArt, Status, Ad1Name.
constexpr int kSpalten[10] = {1, 2, 3, 4, 6, 7, 23, 45, 86, 88};

QString T(const char* s) { return QString::fromUtf8(s); }

struct Umgebung {
  std::unique_ptr<QTemporaryDir> dir = BenchOrdner();
  int plaetze;
  int aenderungen;  // the rows edited in one run
  QString pfad;
  db::Database db;
  sqlite3* roh = nullptr;
  std::vector<double> schluessel;  // RNummer values in random order
  std::vector<qint64> ids;

  explicit Umgebung(int anzahl) : plaetze(anzahl), aenderungen(anzahl / 5), pfad(dir->filePath(T("marina.mdb"))) {
    db = db::Database::Open(pfad, core::MarinaSchema());
    std::mt19937 zufall(42);
    {
      db::Transaktion tr(db);
      db::Recordset rs = db.OpenRecordset(T("Liegeplatz"));
      std::vector<int> nummern(plaetze);
      for (int i = 0; i < plaetze; ++i) nummern[i] = i;
      std::shuffle(nummern.begin(), nummern.end(), zufall);  // stored order differs from RNummer order
      for (int i = 0; i < plaetze; ++i) {
        const int n = nummern[i];
        rs.AddNew();
        rs.setValue(1, 100000.0 + n);
        rs.setValue(2, 1 + n % 12);
        rs.setValue(3, QString::number(n + 1));
        rs.setValue(4, T("TG"));
        rs.setValue(6, T("Segelschiff"));
        rs.setValue(7, QStringLiteral("Möwe %1").arg(n));
        rs.setValue(23, n % 3 ? T("P-Belegt") : T("P-Frei"));
        rs.setValue(45, T("0"));
        rs.setValue(86, T("Einheimische"));
        rs.setValue(88, n % 3 ? QStringLiteral("Mieter %1").arg(n) : QString());
        for (int c : {5, 8, 9, 10, 16, 35, 36, 51, 56, 73, 74, 87, 89, 90, 91, 92, 93, 96})
          rs.setValue(c, QStringLiteral("Wert %1/%2").arg(n).arg(c));
        rs.setValue(14, true);
        rs.Update();
        ids.push_back(rs.LastModifiedId());
        schluessel.push_back(100000.0 + n);
      }
      tr.commit();
    }
    std::shuffle(schluessel.begin(), schluessel.end(), zufall);
    std::shuffle(ids.begin(), ids.end(), zufall);
    sqlite3_open_v2(pfad.toUtf8().constData(), &roh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(roh, 10000);
    sqlite3_exec(roh, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);  // as the layer configures it
  }
  ~Umgebung() { sqlite3_close(roh); }
};

Umgebung& umgebung(const benchmark::State& state) { return JeGroesse<Umgebung>::Zu(state.range(0)); }

sqlite3_stmt* vorbereiten(const Umgebung& u, const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(u.roh, sql, -1, &s, nullptr) != SQLITE_OK)
    BenchAbbrechen(QString::fromUtf8(sqlite3_errmsg(u.roh)));
  return s;
}

// What a plain program reads from a result column: texts as QString, numbers as numbers.
void rohLesen(sqlite3_stmt* s, int i, benchmark::State&) {
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_TEXT: {
      QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
      benchmark::DoNotOptimize(t);
      break;
    }
    case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(s, i)); break;
    case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(s, i)); break;
    default: break;
  }
}

void walkPlain(benchmark::State& state, const char* sql) {
  const Umgebung& u = umgebung(state);
  sqlite3_stmt* s = vorbereiten(u, sql);
  for (auto _ : state) {
    for (int runde = 0; runde < kWalkRunden; ++runde) {
      int n = 0;
      while (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0; i < 10; ++i) rohLesen(s, i, state);
        ++n;
      }
      sqlite3_reset(s);
      if (n != u.plaetze) state.SkipWithError("wrong row count");
    }
  }
  sqlite3_finalize(s);
}

void walkLayer(benchmark::State& state, const QString& index) {
  const Umgebung& u = umgebung(state);
  db::Recordset rs = u.db.OpenRecordset(T("Liegeplatz"));
  if (!index.isEmpty()) rs.setIndex(index);
  for (auto _ : state) {
    for (int runde = 0; runde < kWalkRunden; ++runde) {
      int n = 0;
      for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        for (int c : kSpalten) {
          db::Value v = rs(c);
          benchmark::DoNotOptimize(v);
        }
        ++n;
      }
      if (n != u.plaetze) state.SkipWithError("wrong row count");
    }
  }
}

void BM_Walk_Plain(benchmark::State& state) {
  walkPlain(state,
            "SELECT RNummer, BereichID, PlatzNr, Kennzeichen, Schiffsart, Bootsname, Belegung, PlatzArt, Status, Ad1Name "
            "FROM Liegeplatz ORDER BY rowid");
}
void BM_Walk_Layer(benchmark::State& state) { walkLayer(state, QString()); }
void BM_WalkIndex_Plain(benchmark::State& state) {
  walkPlain(state,
            "SELECT RNummer, BereichID, PlatzNr, Kennzeichen, Schiffsart, Bootsname, Belegung, PlatzArt, Status, Ad1Name "
            "FROM Liegeplatz ORDER BY RNummer");
}
void BM_WalkIndex_Layer(benchmark::State& state) { walkLayer(state, T("RNummer")); }

void BM_Seek_Plain(benchmark::State& state) {
  const Umgebung& u = umgebung(state);
  sqlite3_stmt* s = vorbereiten(u, "SELECT PlatzNr, Ad1Name FROM Liegeplatz WHERE RNummer = ?1");
  for (auto _ : state) {
    for (double k : u.schluessel) {
      sqlite3_bind_double(s, 1, k);
      if (sqlite3_step(s) == SQLITE_ROW) {
        rohLesen(s, 0, state);
        rohLesen(s, 1, state);
      }
      sqlite3_reset(s);
    }
  }
  sqlite3_finalize(s);
}

void BM_Seek_Layer(benchmark::State& state) {
  const Umgebung& u = umgebung(state);
  db::Recordset rs = u.db.OpenRecordset(T("Liegeplatz"));
  rs.setIndex(T("RNummer"));
  for (auto _ : state) {
    for (double k : u.schluessel) {
      rs.Seek(T("="), {k});
      if (!rs.NoMatch()) {
        db::Value a = rs(3), b = rs(88);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
      }
    }
  }
}

// Edits run in one transaction on both sides: measured is the work, not the disk sync of a
// commit per row (which both would pay alike).
void BM_Edit_Plain(benchmark::State& state) {
  const Umgebung& u = umgebung(state);
  sqlite3_stmt* s = vorbereiten(u, "UPDATE Liegeplatz SET Bemerkung = ?1, Bezahlt = ?2 WHERE ID = ?3");
  int runde = 0;
  for (auto _ : state) {
    sqlite3_exec(u.roh, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    ++runde;
    for (int i = 0; i < u.aenderungen; ++i) {
      const QByteArray text = QStringLiteral("Bemerkung %1").arg(runde).toUtf8();
      sqlite3_bind_text(s, 1, text.constData(), text.size(), SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 2, -1);
      sqlite3_bind_int64(s, 3, u.ids[i]);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_exec(u.roh, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(s);
}

void BM_Edit_Layer(benchmark::State& state) {
  const Umgebung& u = umgebung(state);
  db::Recordset rs = u.db.OpenRecordset(T("Liegeplatz"));
  rs.setIndex(T("PrimaryKey"));
  int runde = 0;
  for (auto _ : state) {
    db::Transaktion tr(u.db);
    ++runde;
    for (int i = 0; i < u.aenderungen; ++i) {
      rs.Seek(T("="), {u.ids[i]});
      rs.Edit();
      rs.setValue(16, QStringLiteral("Bemerkung %1").arg(runde));
      rs.setValue(15, true);
      rs.Update();
    }
    tr.commit();
  }
}

// Each one runs five times at each size; the median counts (a shared machine is noisy).
void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
BENCHMARK(BM_Walk_Plain)->Apply(Groessen);
BENCHMARK(BM_Walk_Layer)->Apply(Groessen);
BENCHMARK(BM_WalkIndex_Plain)->Apply(Groessen);
BENCHMARK(BM_WalkIndex_Layer)->Apply(Groessen);
BENCHMARK(BM_Seek_Plain)->Apply(Groessen);
BENCHMARK(BM_Seek_Layer)->Apply(Groessen);
BENCHMARK(BM_Edit_Plain)->Apply(Groessen);
BENCHMARK(BM_Edit_Layer)->Apply(Groessen);

}  // namespace

int main(int argc, char** argv) {
  // the databases are generated before any timing
  const int64_t zn = 10 * kN;
  return JeGroesse<Umgebung>::Laufen(
      argc, argv, kN,
      "Layer / plain SQLite at 10 n = 5,000 berths, and the layer's growth from n = 500 (medians of 5 repetitions):",
      {PaarBei(zn, "walk in stored order", "BM_Walk_Layer", "BM_Walk_Plain", 1.5),
       PaarBei(zn, "walk in RNummer order", "BM_WalkIndex_Layer", "BM_WalkIndex_Plain", 1.5),
       PaarBei(zn, "5,000 seeks on RNummer", "BM_Seek_Layer", "BM_Seek_Plain", 1.5),
       PaarBei(zn, "1,000 Edit/Update", "BM_Edit_Layer", "BM_Edit_Plain", 1.5),
       Wachstum("the walk in stored order", "BM_Walk_Layer", kN, "BM_Walk_Plain"),
       Wachstum("the walk in RNummer order", "BM_WalkIndex_Layer", kN, "BM_WalkIndex_Plain"),
       Wachstum("a seek for every berth", "BM_Seek_Layer", kN, "BM_Seek_Plain"),
       Wachstum("Edit/Update of a fifth of the berths", "BM_Edit_Layer", kN, "BM_Edit_Plain")});
}

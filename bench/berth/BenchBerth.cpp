// The berth data sheet's steps without widgets against plain prepared SQLite doing the same
// work on the same generated marina.mdb:
//  - a ">>" step: the write-back of the shown berth by key (119 columns, compared with the
//    fill's copy inside the write's transaction and read again after it), the look-up of the
//    next running number, the row read into the binding model (5,000 berths);
//  - the berth search by number and the number search dialog's cache of every berth number
//    (AbfRAUMsuche), each at two sizes, n = 500 and 10 n = 5,000 berths, with its growth from n
//    to 10 n (goal: at most 1.25 times the growth of the plain SQLite work).
// The ratios model / plain are printed at the end (at 10 n); the goal is at most 2.
#include "BenchPlaene.h"
#include "../Hafen.h"
#include "berth/model/Datenblatt.h"
#include "core/schema/MarinaSchema.h"
#include "platform/vb/Speicher.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace {

constexpr int kPlaetze = 5000;  // the step's harbour, 10 n of the others
constexpr int kN = kPlaetze / 10;
// rounds of a measured iteration, so the plain side takes some milliseconds (Runden)
constexpr int kSchrittRunden = 80;
constexpr int kSucheRunden = 60;
constexpr int kNummernRunden = 4;

struct Umgebung {
  std::unique_ptr<QTemporaryDir> dir = BenchOrdner();
  int plaetze;
  QString pfad;
  db::Database db;
  sqlite3* roh = nullptr;
  std::vector<qint64> ids;
  berth::Blattwerte werte;
  QString updateSql;

  explicit Umgebung(int anzahl) : plaetze(anzahl), pfad(dir->filePath(QStringLiteral("marina.mdb"))) {
    db = db::Database::Open(pfad, core::MarinaSchema());
    {
      db::Transaktion t(db);
      db::Recordset rs = db.OpenRecordset(QStringLiteral("Liegeplatz"));
      for (int n = 0; n < plaetze; ++n) {
        rs.AddNew();
        rs.setValue(1, 100000.0 + n);
        rs.setValue(2, 1 + n % 12);
        rs.setValue(3, QString::number(n + 1));
        rs.setValue(88, QStringLiteral("Mieter %1").arg(n));
        rs.setValue(14, true);
        rs.Update();
        ids.push_back(rs.LastModifiedId());
      }
      t.commit();
    }
    for (const berth::Bindung& b : berth::Datenblattbindungen()) {
      if (b.istHaken())
        werte.haken.insert(b.steuerelement.toString(), true);
      else
        werte.text.insert(b.steuerelement.toString(), QStringLiteral("Wert"));
    }
    QStringList sets{QStringLiteral("Belegung = ?")};
    for (const berth::Bindung& b : berth::Datenblattbindungen())
      if (b.saetze & berth::kRueckschreiben) sets << QStringLiteral("\"%1\" = ?").arg(b.spalte.name.toString());
    updateSql = QStringLiteral("UPDATE Liegeplatz SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ID = ?");
    sqlite3_open_v2(pfad.toUtf8().constData(), &roh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(roh, 10000);
    sqlite3_exec(roh, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
  }
  ~Umgebung() { sqlite3_close(roh); }
};

// The harbour of `plaetze` berths; the step's by default.
Umgebung& U(int64_t plaetze = kPlaetze) { return JeGroesse<Umgebung>::Zu(plaetze); }

void BM_Schritt_Modell(benchmark::State& state) {
  Umgebung& u = U();
  berth::Datenblattdaten d(u.db);
  size_t i = 0;
  std::optional<berth::Liegeplatzsatz> satz = d.Lesen(u.ids[0]);
  for (auto _ : state) {
    for (int runde = 0; runde < kSchrittRunden; ++runde) {
      const qint64 id = satz->id;
      ++i;
      d.Schreiben(satz->stand, u.werte, berth::kRueckschreiben, std::nullopt, QString(), nullptr);
      auto naechster = d.NachLfdNr(static_cast<int64_t>(i % kPlaetze) + 1);
      satz = d.Lesen(naechster.value_or(id));
      benchmark::DoNotOptimize(satz);
    }
  }
}

QString Spaltentext(sqlite3_stmt* s, int c) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
  return t ? QString::fromUtf8(t, sqlite3_column_bytes(s, c)) : QString();
}

void BM_Schritt_SQLite(benchmark::State& state) {
  Umgebung& u = U();
  sqlite3_stmt *up = nullptr, *lfd = nullptr, *zeile = nullptr;
  const QByteArray upSql = u.updateSql.toUtf8();
  sqlite3_prepare_v2(u.roh, upSql.constData(), -1, &up, nullptr);
  sqlite3_prepare_v2(u.roh, "SELECT ID FROM Liegeplatz WHERE LfdNr = ? ORDER BY ID LIMIT 1", -1, &lfd, nullptr);
  sqlite3_prepare_v2(u.roh, "SELECT * FROM Liegeplatz WHERE ID = ?", -1, &zeile, nullptr);
  const int spalten = sqlite3_bind_parameter_count(up);
  size_t i = 0;
  for (auto _ : state) {
    for (int runde = 0; runde < kSchrittRunden; ++runde) {
      const qint64 id = u.ids[i++ % u.ids.size()];
      // the same work as the sheet's write: the row compared with the fill's copy, written, and
      // read again for the copy of the next write
      const auto zeileLesen = [&](qint64 schluessel) {
        QStringList werte;
        sqlite3_bind_int64(zeile, 1, schluessel);
        if (sqlite3_step(zeile) == SQLITE_ROW)
          for (int c = 0; c < sqlite3_column_count(zeile); ++c) werte << Spaltentext(zeile, c);
        sqlite3_reset(zeile);
        return werte;
      };
      sqlite3_exec(u.roh, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      benchmark::DoNotOptimize(zeileLesen(id));
      sqlite3_bind_text(up, 1, "P-Belegt", -1, SQLITE_STATIC);
      for (int p = 2; p < spalten; ++p) sqlite3_bind_text(up, p, "Wert", -1, SQLITE_STATIC);
      sqlite3_bind_int64(up, spalten, id);
      sqlite3_step(up);
      sqlite3_reset(up);
      benchmark::DoNotOptimize(zeileLesen(id));
      sqlite3_exec(u.roh, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_bind_int64(lfd, 1, static_cast<qint64>(i % kPlaetze) + 1);
      qint64 naechster = id;
      if (sqlite3_step(lfd) == SQLITE_ROW) naechster = sqlite3_column_int64(lfd, 0);
      sqlite3_reset(lfd);
      benchmark::DoNotOptimize(zeileLesen(naechster));
    }
  }
  sqlite3_finalize(up);
  sqlite3_finalize(lfd);
  sqlite3_finalize(zeile);
}

void BM_Suche_Modell(benchmark::State& state) {
  const Umgebung& u = U(state.range(0));
  berth::Datenblattdaten d(u.db);
  int i = 0;
  for (auto _ : state)
    for (int runde = 0; runde < kSucheRunden; ++runde)
      benchmark::DoNotOptimize(d.NachPlatzNr(QString::number(i++ % u.plaetze + 1)));
}

void BM_Suche_SQLite(benchmark::State& state) {
  const Umgebung& u = U(state.range(0));
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(u.roh, "SELECT ID FROM Liegeplatz WHERE PlatzNr = ?", -1, &s, nullptr);
  int i = 0;
  for (auto _ : state) {
    for (int runde = 0; runde < kSucheRunden; ++runde) {
      const QByteArray nr = QString::number(i++ % u.plaetze + 1).toUtf8();
      sqlite3_bind_text(s, 1, nr.constData(), nr.size(), SQLITE_TRANSIENT);
      qint64 id = 0;
      if (sqlite3_step(s) == SQLITE_ROW) id = sqlite3_column_int64(s, 0);
      sqlite3_reset(s);
      benchmark::DoNotOptimize(id);
    }
  }
  sqlite3_finalize(s);
}

void BM_Nummern_Modell(benchmark::State& state) {
  berth::Datenblattdaten d(U(state.range(0)).db);
  for (auto _ : state)
    for (int runde = 0; runde < kNummernRunden; ++runde) benchmark::DoNotOptimize(d.Platznummern());
}

void BM_Nummern_SQLite(benchmark::State& state) {
  const Umgebung& u = U(state.range(0));
  db::QueryDef q = u.db.QueryDefs(QStringLiteral("AbfRAUMsuche"));
  const QByteArray sql = q.SQL().toUtf8();
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(u.roh, sql.constData(), -1, &s, nullptr);
  for (auto _ : state) {
    for (int runde = 0; runde < kNummernRunden; ++runde) {
      sqlite3_bind_text(s, 1, "", 0, SQLITE_STATIC);
      QStringList l;
      while (sqlite3_step(s) == SQLITE_ROW)
        if (sqlite3_column_type(s, 0) != SQLITE_NULL) l << Spaltentext(s, 0);
      sqlite3_reset(s);
      benchmark::DoNotOptimize(l);
    }
  }
  sqlite3_finalize(s);
}

void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
// one step is short and the machine's load varies: the median of 5 repetitions of each side
BENCHMARK(BM_Schritt_Modell)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Schritt_SQLite)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Suche_Modell)->Apply(Groessen);
BENCHMARK(BM_Suche_SQLite)->Apply(Groessen);
BENCHMARK(BM_Nummern_Modell)->Apply(Groessen);
BENCHMARK(BM_Nummern_SQLite)->Apply(Groessen);

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the plan windows and the berth list are widgets
  PlanbenchmarksAnmelden();
  std::vector<Paar> paare = {
      {"step through the sheet: model / SQLite", "BM_Schritt_Modell", "BM_Schritt_SQLite", 2.0},
      PaarBei(kPlaetze, "search: model / SQLite", "BM_Suche_Modell", "BM_Suche_SQLite", 2.0),
      PaarBei(kPlaetze, "berth numbers: model / SQLite", "BM_Nummern_Modell", "BM_Nummern_SQLite", 2.0)};
  for (Paar& p : Planpaare()) paare.push_back(std::move(p));
  paare.push_back(Wachstum("the search", "BM_Suche_Modell", kN, "BM_Suche_SQLite"));
  paare.push_back(Wachstum("the berth numbers", "BM_Nummern_Modell", kN, "BM_Nummern_SQLite"));
  for (Paar& p : Planwachstum()) paare.push_back(std::move(p));
  const int ende = BenchmarksLaufen(
      argc, argv, {},
      "Ratios of this run (the step on 5,000 berths, the others at 10 n = 5,000 berths), and the growth from\n"
      "n = 500 berths:",
      paare);
  PlaeneSchliessen();
  JeGroesse<Umgebung>::Schliessen();
  return ende;
}

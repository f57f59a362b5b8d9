// The berth data export (definition of 20 positions) at two sizes, n = 500 and 10 n = 5,000
// berths in a generated marina.mdb, against the plain work it cannot avoid: a prepared
// statement of abfEXPORT's SQL, the 20 column texts of every row joined with the separator
// into lines, written through QFile. Printed at the end: the ratio export / plain at 10 n (goal:
// at most 2) and the export's growth from n to 10 n (goal: at most 1.25 times the plain
// work's growth).
#include "../Verhaeltnisse.h"
#include "core/schema/MarinaSchema.h"
#include "letters/model/Datenexport.h"
#include "platform/vb/Speicher.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kN = 500;

struct Umgebung {
  std::unique_ptr<QTemporaryDir> dir = BenchOrdner();
  db::Database db;
  QStringList definition;
  QString sql;

  explicit Umgebung(int plaetze) {
    db = db::Database::Open(dir->filePath(QStringLiteral("marina.mdb")), core::MarinaSchema());
    db.Execute(QStringLiteral("INSERT INTO Bereich (Bezeichnung, Kuerzel) VALUES ('Hafen Nord', 'HN')"));
    {
      db::Transaktion t(db);
      for (int n = 0; n < plaetze; ++n)
        db.Execute(QStringLiteral("INSERT INTO Liegeplatz (BereichID, PlatzNr, Steg, Zone, PlatzBreite, PlatzLaenge, "
                                  "PlatzTiefgang, Status, Ad1Anrede, Ad1Vorname, Ad1Name, Ad1Strasse, Ad1PLZ, Ad1Ort, "
                                  "Ad1Land, Ad1TelP, Ad1Natel, Ad1EMail, Kennzeichen, SegelNr) "
                                  "VALUES (1, ?, 'A', 'Z1', '3,50', '12,00', '1,80', 'belegt', 'Herr', 'Hans', ?, "
                                  "'Seestrasse 12', '8590', 'Romanshorn', 'CH', '071 463 11 11', '079 555 22 33', "
                                  "'hans@example.ch', 'TG 1234', 'SUI 77')"),
                   {QString::number(n + 1), QStringLiteral("Müller %1").arg(n)});
      t.commit();
    }
    definition = QStringList(letters::kDefinitionsItems, QString());
    definition[0] = QStringLiteral("1");
    definition[1] = QStringLiteral(";");
    for (int k = 1; k <= letters::kPositionen; ++k) definition[letters::NummerItem(k)] = QString::number(k - 1);
    sql = db.QueryDefs(QStringLiteral("abfEXPORT")).SQL();
  }
};

Umgebung& U(const benchmark::State& st) { return JeGroesse<Umgebung>::Zu(st.range(0)); }

void BM_Export_Modell(benchmark::State& state) {
  Umgebung& u = U(state);
  const QString ziel = u.dir->filePath(QStringLiteral("Marina"));
  for (auto _ : state) {
    letters::Exportbericht bericht;
    QString fehler;
    // with a progress report, as the run drives its wait window
    int prozent = 0;
    if (!letters::LiegeplatzExport(u.db, u.definition, ziel, [&](int p) { prozent = p; }, &bericht, &fehler))
      state.SkipWithError(fehler.toStdString().c_str());
    benchmark::DoNotOptimize(bericht.zeilen);
    benchmark::DoNotOptimize(prozent);
  }
}

void BM_Export_SQLite(benchmark::State& state) {
  Umgebung& u = U(state);
  sqlite3* roh = nullptr;
  sqlite3_open_v2(u.db.path().toUtf8().constData(), &roh, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(roh, u.sql.toUtf8().constData(), -1, &st, nullptr);
  const QString ziel = u.dir->filePath(QStringLiteral("Roh"));
  for (auto _ : state) {
    QStringList zeilen;
    while (sqlite3_step(st) == SQLITE_ROW) {
      QStringList z;
      z.reserve(letters::kPositionen);
      for (int c = 0; c < letters::kPositionen; ++c)
        z << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
      zeilen << z.join(u';');
    }
    sqlite3_reset(st);
    QFile f(ziel);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(zeilen.join(QStringLiteral("\r\n")).toLatin1());
    f.close();
  }
  sqlite3_finalize(st);
  sqlite3_close(roh);
}

void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
BENCHMARK(BM_Export_Modell)->Apply(Groessen);
BENCHMARK(BM_Export_SQLite)->Apply(Groessen);

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  QCoreApplication app(argc, argv);
  return JeGroesse<Umgebung>::Laufen(
      argc, argv, kN,
      "Ratios of this run at 10 n = 5,000 berths, and the growth from n = 500 (medians of 5 repetitions):",
      {PaarBei(10 * kN, "berth data export: writer / plain query and QFile", "BM_Export_Modell", "BM_Export_SQLite",
               2.0),
       Wachstum("the berth data export", "BM_Export_Modell", kN, "BM_Export_SQLite")});
}

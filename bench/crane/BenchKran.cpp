// Speed of the crane overview on 20,000 bookings (2,000 a month) and 200 articles:
//  - the overview's lists at opening (every row of "Verrechnung" and the 37-column booking
//    list) against a plain prepared query of the 39 columns into a vector of texts (goal: 2 times);
//  - the article evaluation of a month of 2,000 bookings against one pass over them with a hash
//    of the article names (goal: 2 times).
#include "core/model/Datenbanken.h"
#include "core/model/Programm.h"
#include "core/model/Speicher.h"
#include "crane/model/Uebersicht.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include "../Verhaeltnisse.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

namespace {

constexpr int kBuchungen = 20000;
constexpr int kArtikel = 200;

struct Umgebung {
  QTemporaryDir dir;
  core::ProgrammZustand zustand;
  QStringList artikel;
  QList<QStringList> monat;
  Umgebung() {
    core::SetzeProgramm(&zustand);
    core::SchemataAnmelden();
    zustand.sDatenverzeichnis = dir.path();
    for (int a = 0; a < kArtikel; ++a) artikel << QStringLiteral("Artikel %1").arg(a);
    db::Database g = db::Database::Open(dir.filePath(QStringLiteral("gaeste.mdb")));
    db::Transaktion t(g);
    for (int i = 0; i < kBuchungen; ++i) {
      const QDate tag(2010 + i / 24000, 1 + (i / 2000) % 12, 1 + i % 28);
      g.Execute(QStringLiteral("INSERT INTO Verrechnung (Name, Bootsnummer, Artikel1, Artikel2, Menge1, Menge2, "
                               "CHTPreis1, CHTPreis2, EUTPreis1, EUTPreis2, CHGesPreis, Datum, Zeit) "
                               "VALUES (?,?,?,?,'2','1','25','12,5','20','10','37,5',?,?)"),
                {QStringLiteral("Kunde %1").arg(i % 400), QStringLiteral("BN %1").arg(i % 800), artikel[i % kArtikel],
                 artikel[(i * 7) % kArtikel], db::Value(tag), db::Value(QDateTime(tag, QTime(10, 0)))});
    }
    t.commit();
    QList<QStringList> liste;
    for (const QStringList& r : crane::BuchungenLesen(g)) liste << crane::Uebersichtszeile(r);
    monat = crane::Monatszeilen(liste, 5, QStringLiteral("2010"));
  }
};

Umgebung& U() {
  static Umgebung u;
  return u;
}

void BM_Uebersicht(benchmark::State& st) {
  const db::Database g = db::Database::Open(U().dir.filePath(QStringLiteral("gaeste.mdb")));
  for (auto _ : st) {
    const QList<QStringList> roh = crane::BuchungenLesen(g);
    QList<QStringList> liste;
    liste.reserve(roh.size());
    for (const QStringList& r : roh) liste << crane::Uebersichtszeile(r);
    if (liste.size() != kBuchungen) st.SkipWithError("falsche Zeilenzahl");
    benchmark::DoNotOptimize(liste);
  }
}

void BM_UebersichtRoh(benchmark::State& st) {
  const QByteArray pfad = U().dir.filePath(QStringLiteral("gaeste.mdb")).toUtf8();
  for (auto _ : st) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(pfad.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Verrechnung ORDER BY BelegNr", -1, &s, nullptr);
    std::vector<QStringList> zeilen;
    while (sqlite3_step(s) == SQLITE_ROW) {
      QStringList z;
      z.reserve(39);
      for (int c = 0; c < 39; ++c)
        z << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
      zeilen.push_back(std::move(z));
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    benchmark::DoNotOptimize(zeilen.data());
  }
}

void BM_Artikelauswertung(benchmark::State& st) {
  Umgebung& u = U();
  if (u.monat.size() != 2000) st.SkipWithError("falscher Monat");
  for (auto _ : st) benchmark::DoNotOptimize(crane::ArtikelAuswerten(u.artikel, u.monat));
}

// One pass over the month's lines with a hash of the article names, quantities and amounts
// read as numbers.
void BM_ArtikelauswertungRoh(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st) {
    QHash<QString, double> menge;
    for (const QString& a : u.artikel) menge.insert(a, 0);
    for (const QStringList& z : u.monat)
      for (int k = 0; k < 5; ++k) {
        const auto it = menge.find(z[5 + 6 * k]);
        if (it == menge.end()) continue;
        *it += z[6 + 6 * k].toDouble() + QString(z[8 + 6 * k]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
      }
    benchmark::DoNotOptimize(menge);
  }
}

BENCHMARK(BM_Uebersicht)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UebersichtRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Artikelauswertung)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ArtikelauswertungRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  core::SpeicherEinrichten();  // as the program sets its heap up
  QCoreApplication app(argc, argv);
  return BenchmarksLaufen(argc, argv, [] { U(); },
                          "Ratios of this run (20,000 bookings, 200 articles; medians of 5 repetitions):",
                          {{"crane overview lists / plain query of 39 columns", "BM_Uebersicht", "BM_UebersichtRoh", 2.0},
                           {"article evaluation of a month / one hashed pass", "BM_Artikelauswertung",
                            "BM_ArtikelauswertungRoh", 2.0}});
}

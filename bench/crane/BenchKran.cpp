// Speed of the crane overview on 20,000 bookings (2,000 a month) and 200 articles:
//  - the overview's lists at opening (every row of "Verrechnung" and the 37-column booking
//    list) against a plain prepared query of the 39 columns into a vector of texts (goal: 2 times);
//  - the article evaluation of a month of 2,000 bookings against one pass over them with a hash
//    of the article names (goal: 2 times);
//  - "Zeige FREIE Plätze" of the notes window on a plan of 5,000 berth objects (every second
//    berth free) against one pass over the objects with a hash set of the free numbers (goal:
//    2 times); the same press with the berth numbers read from marina.mdb against the plain pass
//    after a plain prepared query of them (goal: 2 times).
#include "core/model/Speicher.h"
#include "crane/model/Uebersicht.h"
#include "notes/model/Grundriss.h"
#include "plan/model/Nummernindex.h"
#include "platform/map/Zeichnung.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QHash>
#include "../Hafen.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

namespace {

constexpr int kBuchungen = 20000;
constexpr int kArtikel = 200;

struct Umgebung : BenchHafen {
  QStringList artikel;
  QList<QStringList> monat;
  Umgebung() {
    for (int a = 0; a < kArtikel; ++a) artikel << QStringLiteral("Artikel %1").arg(a);
    db::Database g = db::Database::Open(Datei(QStringLiteral("gaeste.mdb")));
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

constexpr int kPlaetze = 5000;

// A plan of 5,000 berth polygons on "Liegeplatz" (a door symbol on "TUER" among them) and
// marina.mdb with their berth rows, every second one released for guests.
struct Plan {
  map::Zeichnung z;
  notes::Liegeplatznummern nummern;
  db::Database marina;
  Plan() {
    map::Layer l;
    l.name = QStringLiteral("Liegeplatz");
    const int32_t layer = z.layerHinzufuegen(l);
    map::Layer t;
    t.name = QStringLiteral("TUER");
    const int32_t tuer = z.layerHinzufuegen(t);
    marina = db::Database::Open(U().Datei(QStringLiteral("marina.mdb")));
    db::Transaktion tr(marina);
    for (int i = 0; i < kPlaetze; ++i) {
      map::Objekt o;
      o.layer = i % 100 == 99 ? tuer : layer;
      o.primaryId = QString::number(100000 + i);
      o.ringe = {QPolygonF(QRectF(i % 100 * 10.0, i / 100 * 10.0, 8, 8))};
      z.objektHinzufuegen(o);
      marina.Execute(QStringLiteral("INSERT INTO Liegeplatz (RNummer, PlatzNr, GastBelegt) VALUES (?, ?, ?)"),
                     {db::Value(100000 + i), db::Value(QString::number(i)), db::Value(i % 2 == 1)});
    }
    tr.commit();
    nummern = notes::LiegeplatznummernLesen(marina);
  }
};

Plan& Grundplan() {
  static Plan p;
  return p;
}

void BM_FreiePlaetze(benchmark::State& st) {
  Plan& p = Grundplan();
  for (auto _ : st) {
    p.z.auswahlLeeren();
    benchmark::DoNotOptimize(notes::PlaetzeMarkieren(p.z, p.nummern, notes::Ansicht::FreiePlaetze));
  }
}

void BM_FreiePlaetzeMitAbfrage(benchmark::State& st) {
  Plan& p = Grundplan();
  for (auto _ : st) {
    p.z.auswahlLeeren();
    benchmark::DoNotOptimize(
        notes::PlaetzeMarkieren(p.z, notes::LiegeplatznummernLesen(p.marina), notes::Ansicht::FreiePlaetze));
  }
}

// The plain work: one pass over the objects, each number looked up in a hash set.
void BM_FreiePlaetzeRoh(benchmark::State& st) {
  Plan& p = Grundplan();
  for (auto _ : st) {
    p.z.auswahlLeeren();
    int n = 0;
    {
      const map::Zeichnung::Buendel b(p.z);
      std::vector<int32_t> diese;
      p.z.fuerJedesObjekt([&](const map::Objekt& o) {
        if (!o.primaryId.isEmpty() && p.nummern.frei.contains(plan::FuehrendeZahl(o.primaryId))) diese.push_back(o.handle);
      });
      for (int32_t h : diese) n += p.z.auswaehlen(h, true);
    }
    benchmark::DoNotOptimize(n);
  }
}

// The same plain pass with the free numbers read first by a plain prepared query.
void BM_FreiePlaetzeRohMitAbfrage(benchmark::State& st) {
  Plan& p = Grundplan();
  const QByteArray pfad = U().Pfad("marina.mdb");
  sqlite3* db = nullptr;
  sqlite3_open_v2(pfad.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT RNummer, GastBelegt FROM Liegeplatz WHERE RNummer IS NOT NULL", -1, &s, nullptr);
  for (auto _ : st) {
    QSet<double> frei;
    while (sqlite3_step(s) == SQLITE_ROW)
      if (sqlite3_column_type(s, 1) == SQLITE_NULL || sqlite3_column_int(s, 1) == 0) frei.insert(sqlite3_column_double(s, 0));
    sqlite3_reset(s);
    p.z.auswahlLeeren();
    int n = 0;
    {
      const map::Zeichnung::Buendel b(p.z);
      std::vector<int32_t> diese;
      p.z.fuerJedesObjekt([&](const map::Objekt& o) {
        if (!o.primaryId.isEmpty() && frei.contains(plan::FuehrendeZahl(o.primaryId))) diese.push_back(o.handle);
      });
      for (int32_t h : diese) n += p.z.auswaehlen(h, true);
    }
    benchmark::DoNotOptimize(n);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}

void BM_Uebersicht(benchmark::State& st) {
  const db::Database g = db::Database::Open(U().Datei(QStringLiteral("gaeste.mdb")));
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
  const QByteArray pfad = U().Pfad("gaeste.mdb");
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
BENCHMARK(BM_FreiePlaetze)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FreiePlaetzeMitAbfrage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FreiePlaetzeRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FreiePlaetzeRohMitAbfrage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  core::SpeicherEinrichten();  // as the program sets its heap up
  QCoreApplication app(argc, argv);
  return BenchmarksLaufen(argc, argv, [] { Grundplan(); },
                          "Ratios of this run (20,000 bookings, 200 articles, 5,000 berths; medians of 5 repetitions):",
                          {{"crane overview lists / plain query of 39 columns", "BM_Uebersicht", "BM_UebersichtRoh", 2.0},
                           {"article evaluation of a month / one hashed pass", "BM_Artikelauswertung",
                            "BM_ArtikelauswertungRoh", 2.0},
                           {"\"Zeige FREIE Plaetze\" on 5,000 berths / one hashed pass", "BM_FreiePlaetze",
                            "BM_FreiePlaetzeRoh", 2.0},
                           {"the same with the numbers read / plain query + hashed pass", "BM_FreiePlaetzeMitAbfrage",
                            "BM_FreiePlaetzeRohMitAbfrage", 2.0}});
}

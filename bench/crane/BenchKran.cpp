// Speed of the crane overview and the notes window's free berths at two sizes, n = 2,000 and
// 10 n = 20,000 bookings (a tenth of them a month) with 200 articles, and n = 500 and 10 n =
// 5,000 berths, each printed with its growth from n to 10 n (goal: at most 1.25 times the
// growth of its plain work):
//  - the overview's lists at opening (every row of "Verrechnung" and the 37-column booking
//    list) against a plain prepared query of the 39 columns into a vector of texts (goal: 2 times);
//  - the article evaluation of a month (a tenth of the bookings) against one pass over them
//    with a hash of the article names (goal: 2 times);
//  - "Zeige FREIE Plätze" of the notes window on a plan of the berth objects (every second
//    berth free) against one pass over the objects with a hash set of the free numbers (goal:
//    2 times); the same press with the berth numbers read from marina.mdb against the plain pass
//    after a plain prepared query of them (goal: 2 times).
// The ratios are printed for 10 n.
#include "crane/model/Uebersicht.h"
#include "notes/model/Grundriss.h"
#include "plan/model/Nummernindex.h"
#include "platform/map/Zeichnung.h"
#include "platform/db/Database.h"
#include "platform/vb/Speicher.h"

#include <QCoreApplication>
#include <QHash>
#include "../Hafen.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

namespace {

constexpr int kN = 2000;  // bookings; the berths are a quarter of them
constexpr int kArtikel = 200;
// rounds of a measured iteration, so the plain side takes some milliseconds (Runden)
constexpr int kArtikelRunden = 6;
constexpr int kFreieRunden = 80;
constexpr int kAbfrageRunden = 8;

// `buchungen` crane bookings in ten months of 2010 and a plan of a quarter as many berth
// polygons on "Liegeplatz" (one in a hundred a door symbol on "TUER") with their berth rows in
// marina.mdb, every second one released for guests.
struct Umgebung : BenchHafen {
  int buchungen;
  int plaetze;
  QStringList artikel;
  QList<QStringList> monat;
  map::Zeichnung z;
  notes::Liegeplatznummern nummern;
  explicit Umgebung(int anzahl) : buchungen(anzahl), plaetze(anzahl / 4) {
    for (int a = 0; a < kArtikel; ++a) artikel << QStringLiteral("Artikel %1").arg(a);
    db::Database g = db::Database::Open(Datei(QStringLiteral("gaeste.mdb")));
    db::Transaktion t(g);
    for (int i = 0; i < buchungen; ++i) {
      const QDate tag(2010, 1 + i / (buchungen / 10), 1 + i % 28);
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
    planAnlegen();
  }

 private:
  void planAnlegen() {
    map::Layer l;
    l.name = QStringLiteral("Liegeplatz");
    const int32_t layer = z.layerHinzufuegen(l);
    map::Layer t;
    t.name = QStringLiteral("TUER");
    const int32_t tuer = z.layerHinzufuegen(t);
    const db::Database& marina = zustand.dbMarina;
    db::Transaktion tr(marina);
    for (int i = 0; i < plaetze; ++i) {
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

Umgebung& U(const benchmark::State& st) { return JeGroesse<Umgebung>::Zu(st.range(0)); }

void BM_FreiePlaetze(benchmark::State& st) {
  Umgebung& p = U(st);
  for (auto _ : st) {
    for (int runde = 0; runde < kFreieRunden; ++runde) {
      p.z.auswahlLeeren();
      benchmark::DoNotOptimize(notes::PlaetzeMarkieren(p.z, p.nummern, notes::Ansicht::FreiePlaetze));
    }
  }
}

void BM_FreiePlaetzeMitAbfrage(benchmark::State& st) {
  Umgebung& p = U(st);
  for (auto _ : st) {
    for (int runde = 0; runde < kAbfrageRunden; ++runde) {
      p.z.auswahlLeeren();
      benchmark::DoNotOptimize(
          notes::PlaetzeMarkieren(p.z, notes::LiegeplatznummernLesen(p.zustand.dbMarina), notes::Ansicht::FreiePlaetze));
    }
  }
}

// The plain work: one pass over the objects, each number looked up in a hash set.
void BM_FreiePlaetzeRoh(benchmark::State& st) {
  Umgebung& p = U(st);
  for (auto _ : st) {
    for (int runde = 0; runde < kFreieRunden; ++runde) {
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
}

// The same plain pass with the free numbers read first by a plain prepared query.
void BM_FreiePlaetzeRohMitAbfrage(benchmark::State& st) {
  Umgebung& p = U(st);
  const QByteArray pfad = p.Pfad("marina.mdb");
  sqlite3* db = nullptr;
  sqlite3_open_v2(pfad.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT RNummer, GastBelegt FROM Liegeplatz WHERE RNummer IS NOT NULL", -1, &s, nullptr);
  for (auto _ : st) {
    for (int runde = 0; runde < kAbfrageRunden; ++runde) {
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
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}

void BM_Uebersicht(benchmark::State& st) {
  const Umgebung& u = U(st);
  const db::Database g = db::Database::Open(u.Datei(QStringLiteral("gaeste.mdb")));
  for (auto _ : st) {
    QList<QStringList> liste;
    const QList<QStringList> roh = crane::BuchungenLesen(g, &liste);
    if (liste.size() != u.buchungen) st.SkipWithError("falsche Zeilenzahl");
    benchmark::DoNotOptimize(liste);
  }
}

void BM_UebersichtRoh(benchmark::State& st) {
  const QByteArray pfad = U(st).Pfad("gaeste.mdb");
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
  Umgebung& u = U(st);
  if (u.monat.size() != u.buchungen / 10) st.SkipWithError("falscher Monat");
  for (auto _ : st)
    for (int runde = 0; runde < kArtikelRunden; ++runde)
      benchmark::DoNotOptimize(crane::ArtikelAuswerten(u.artikel, u.monat));
}

// One pass over the month's lines with a hash of the article names, quantities and amounts
// read as numbers.
void BM_ArtikelauswertungRoh(benchmark::State& st) {
  Umgebung& u = U(st);
  for (auto _ : st) {
    for (int runde = 0; runde < kArtikelRunden; ++runde) {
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
}

void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
BENCHMARK(BM_Uebersicht)->Apply(Groessen);
BENCHMARK(BM_UebersichtRoh)->Apply(Groessen);
BENCHMARK(BM_Artikelauswertung)->Apply(Groessen);
BENCHMARK(BM_ArtikelauswertungRoh)->Apply(Groessen);
BENCHMARK(BM_FreiePlaetze)->Apply(Groessen);
BENCHMARK(BM_FreiePlaetzeMitAbfrage)->Apply(Groessen);
BENCHMARK(BM_FreiePlaetzeRoh)->Apply(Groessen);
BENCHMARK(BM_FreiePlaetzeRohMitAbfrage)->Apply(Groessen);

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  QCoreApplication app(argc, argv);
  const int64_t zn = 10 * kN;
  return JeGroesse<Umgebung>::Laufen(
      argc, argv, kN,
      "Ratios of this run at 10 n = 20,000 bookings (2,000 a month, 200 articles) and 5,000 berths, and the growth\n"
      "from n = 2,000 bookings and 500 berths (medians of 5 repetitions):",
      {PaarBei(zn, "crane overview lists / plain query of 39 columns", "BM_Uebersicht", "BM_UebersichtRoh", 2.0),
       PaarBei(zn, "article evaluation of a month / one hashed pass", "BM_Artikelauswertung", "BM_ArtikelauswertungRoh",
               2.0),
       PaarBei(zn, "\"Zeige FREIE Plaetze\" on 5,000 berths / one hashed pass", "BM_FreiePlaetze", "BM_FreiePlaetzeRoh",
               2.0),
       PaarBei(zn, "the same with the numbers read / plain query + hashed pass", "BM_FreiePlaetzeMitAbfrage",
               "BM_FreiePlaetzeRohMitAbfrage", 2.0),
       Wachstum("the crane overview lists", "BM_Uebersicht", kN, "BM_UebersichtRoh"),
       Wachstum("the article evaluation of a month", "BM_Artikelauswertung", kN, "BM_ArtikelauswertungRoh"),
       Wachstum("\"Zeige FREIE Plaetze\"", "BM_FreiePlaetze", kN, "BM_FreiePlaetzeRoh"),
       Wachstum("\"Zeige FREIE Plaetze\" with the numbers read", "BM_FreiePlaetzeMitAbfrage", kN,
                "BM_FreiePlaetzeRohMitAbfrage")});
}

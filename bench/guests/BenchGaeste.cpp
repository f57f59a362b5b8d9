// Speed of the guest rental on 20,000 receipts (2,000 guests with ten receipts each):
//  - a keystroke of the surname search ("Name12": 1,110 receipts) against a plain indexed
//    prepared SELECT of the twelve columns into a vector (goal: 2 times);
//  - the departure list (the 2,000 unconfirmed rentals due) against a plain query of its
//    columns (goal: 2 times);
//  - "DB Optimieren" (both lookup tables emptied and refilled) against a plain GROUP BY of the
//    keys plus inserting the groups in one transaction (goal: 3 times);
//  - opening a guest overview (the total list and the hidden copy of the table read into the
//    grids' cells) against a plain prepared query of the 28 columns into vectors (goal: 2 times);
//  - one choice of the year statistics on the total list against one plain pass over the
//    list's issue-date cells (goal: 2 times).
#include "app/schema/Schemata.h"
#include "core/model/Programm.h"
#include "core/model/Speicher.h"
#include "guests/model/Gaestedaten.h"
#include "guests/model/Gastbeleg.h"
#include "guests/model/Optimierung.h"
#include "guests/model/Uebersicht.h"
#include "platform/grid/GridDaten.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include "../Verhaeltnisse.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kBelege = 20000;
const QDate kStichtag(2024, 6, 30);

struct Umgebung {
  QTemporaryDir dir;
  core::ProgrammZustand zustand;
  Umgebung() {
    core::SetzeProgramm(&zustand);
    app::SchemataAnmelden();
    zustand.sDatenverzeichnis = dir.path();
    db::Database g = guests::GaesteOeffnen();
    db::Transaktion t(g);
    for (int i = 0; i < kBelege; ++i) {
      const int gast = i % 2000;
      // one in ten still to depart, due by the key day
      const bool offen = i % 10 == 0;
      g.Execute(QStringLiteral("INSERT INTO gaeste (Vorname, Nachname, Adresse, Plz, Ort, Nation, Telefon, EMail, "
                               "Bootsname, Bootstype, Kennzeichen, KFZKennzeichen, PlatzNr, Anreise, Abreise, "
                               "Ausgestellt, PlatzID, Abgereist) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {QStringLiteral("Vorname%1").arg(gast), QStringLiteral("Name%1").arg(gast),
                 QStringLiteral("Weg %1").arg(gast), QStringLiteral("8590"), QStringLiteral("Romanshorn"),
                 QStringLiteral("CH"), QStringLiteral("071 000 00 00"), QStringLiteral("a@b.ch"),
                 QStringLiteral("Boot %1").arg(gast), QStringLiteral("SY"), QStringLiteral("SG %1").arg(gast),
                 QStringLiteral("SG 1"), QStringLiteral("Nr: %1").arg(i % 300), db::Value(kStichtag.addDays(-(i % 60))),
                 db::Value(kStichtag.addDays(-(i % 30))), db::Value(kStichtag), QString::number(100000 + i % 300),
                 db::Value(!offen)});
    }
    for (int i = 0; i < 2000; ++i)
      g.Execute(QStringLiteral("INSERT INTO Verrechnung (Name, Bootsnummer) VALUES (?, ?)"),
                {QStringLiteral("Kunde %1").arg(i % 400), QStringLiteral("BN %1").arg(i % 800)});
    t.commit();
  }
  QByteArray pfad(const char* datei) const { return dir.filePath(QString::fromLatin1(datei)).toUtf8(); }
};

Umgebung& U() {
  static Umgebung u;
  return u;
}

// The rows of a prepared statement read into a vector of texts.
std::vector<QStringList> Lesen(sqlite3_stmt* s, int spalten) {
  std::vector<QStringList> zeilen;
  while (sqlite3_step(s) == SQLITE_ROW) {
    QStringList z;
    z.reserve(spalten);
    for (int c = 0; c < spalten; ++c)
      z << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

void BM_Suche(benchmark::State& st) {
  U();
  for (auto _ : st) {
    const auto zeilen = guests::GaesteSuchen(false, QStringLiteral("Name12"));
    if (!zeilen || zeilen->size() != 1110) st.SkipWithError("falsche Trefferzahl");
    benchmark::DoNotOptimize(zeilen);
  }
}

// A plain prepared query on gaeste.mdb, its one text parameter bound when given.
std::vector<QStringList> Roh(const char* sql, int spalten, const char* parameter = nullptr) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(U().pfad("gaeste.mdb").constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (parameter) sqlite3_bind_text(s, 1, parameter, -1, SQLITE_STATIC);
  auto zeilen = Lesen(s, spalten);
  sqlite3_finalize(s);
  sqlite3_close(db);
  return zeilen;
}

void BM_SucheRoh(benchmark::State& st) {
  for (auto _ : st) {
    const auto zeilen = Roh("SELECT Vorname, Nachname, Adresse, Plz, Ort, Nation, Telefon, EMail, Bootsname, Bootstype, "
                            "Kennzeichen, KFZKennzeichen FROM gaeste WHERE Nachname >= ?1 AND Nachname < ?1 || "
                            "char(1114111) ORDER BY Beleg DESC",
                            12, "Name12");
    benchmark::DoNotOptimize(zeilen.data());
  }
}

void BM_Abreiseliste(benchmark::State& st) {
  U();
  for (auto _ : st) {
    const auto zeilen = guests::Abreiseliste(kStichtag, false);
    if (!zeilen || zeilen->size() != kBelege / 10) st.SkipWithError("falsche Zeilenzahl");
    benchmark::DoNotOptimize(zeilen);
  }
}

void BM_AbreiselisteRoh(benchmark::State& st) {
  for (auto _ : st) {
    const auto zeilen = Roh("SELECT Beleg, PlatzNr, Vorname, Nachname, Kennzeichen, Abreise FROM gaeste WHERE "
                            "Abgereist = 0 AND Abreise <= '2024-06-30' ORDER BY Beleg",
                            6);
    benchmark::DoNotOptimize(zeilen.data());
  }
}

void BM_Optimieren(benchmark::State& st) {
  U();
  for (auto _ : st)
    if (!guests::DatenbankOptimieren({})) st.SkipWithError("nicht optimiert");
}

void Ausfuehren(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The plain work: the groups by GROUP BY (first row's columns, count), inserted in one
// transaction, for both tables.
void BM_OptimierenRoh(benchmark::State& st) {
  Umgebung& u = U();
  const char* gastspalten =
      "Vorname, Nachname, Adresse, Plz, Ort, Nation, Telefon, EMail, Bootsname, Bootstype, Kennzeichen, Personen, "
      "\"Nächte\", \"TürCode\", KFZKennzeichen, Hafen, PlatzNr, GebuehrCHF, Anreise, Abreise, Ausgestellt, TarifCHF, "
      "TarifEUR, GebuehrEUR, PlatzID";
  const QByteArray einfuegen = QStringLiteral("INSERT INTO Gaeste (%1, Uebertragen) VALUES (%2?)")
                                   .arg(QString::fromUtf8(gastspalten), QStringLiteral("?,").repeated(25))
                                   .toUtf8();
  for (auto _ : st) {
    sqlite3* quelle = nullptr;
    sqlite3* ziel = nullptr;
    sqlite3_open_v2(u.pfad("gaeste.mdb").constData(), &quelle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(u.pfad("gaesteT.mdb").constData(), &ziel, SQLITE_OPEN_READWRITE, nullptr);
    Ausfuehren(ziel, "BEGIN IMMEDIATE");
    Ausfuehren(ziel, "DELETE FROM Gaeste; DELETE FROM Verrechnung;");
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(quelle,
                       QStringLiteral("SELECT %1, COUNT(*) FROM gaeste GROUP BY Vorname, Nachname, Adresse, Kennzeichen "
                                      "ORDER BY MIN(Beleg)")
                           .arg(QString::fromUtf8(gastspalten))
                           .toUtf8()
                           .constData(),
                       -1, &s, nullptr);
    sqlite3_stmt* e = nullptr;
    sqlite3_prepare_v2(ziel, einfuegen.constData(), -1, &e, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
      for (int c = 0; c < 26; ++c) sqlite3_bind_value(e, c + 1, sqlite3_column_value(s, c));
      sqlite3_step(e);
      sqlite3_reset(e);
    }
    sqlite3_finalize(e);
    sqlite3_finalize(s);
    sqlite3_prepare_v2(quelle, "SELECT Name, Bootsnummer FROM Verrechnung GROUP BY Name, Bootsnummer ORDER BY MIN(BelegNr)",
                       -1, &s, nullptr);
    sqlite3_prepare_v2(ziel, "INSERT INTO Verrechnung (Name, Bootsnummer) VALUES (?, ?)", -1, &e, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
      for (int c = 0; c < 2; ++c) sqlite3_bind_value(e, c + 1, sqlite3_column_value(s, c));
      sqlite3_step(e);
      sqlite3_reset(e);
    }
    sqlite3_finalize(e);
    sqlite3_finalize(s);
    Ausfuehren(ziel, "COMMIT");
    sqlite3_close(ziel);
    sqlite3_close(quelle);
  }
}

// The load of an overview: the list's texts and the table's copy into two grids' cells.
grid::GridDaten Gesamtliste(grid::GridDaten* roh = nullptr) {
  std::optional<guests::Gaesteliste> l = guests::GaestelisteLesen(roh != nullptr);
  grid::GridDaten g;
  if (!l) return g;
  g.setCols(guests::gesamtspalte::Anzahl);
  std::vector<QString> zellen;
  zellen.reserve(l->liste.size() + guests::gesamtspalte::Anzahl);
  for (const QString& k : guests::GesamtlisteKoepfe()) zellen.push_back(k);
  zellen.insert(zellen.end(), std::make_move_iterator(l->liste.begin()), std::make_move_iterator(l->liste.end()));
  g.zellenSetzen(std::move(zellen));
  if (roh) {
    roh->setCols(28);
    roh->zellenSetzen(std::move(l->roh));
  }
  return g;
}

void BM_Uebersicht(benchmark::State& st) {
  U();
  for (auto _ : st) {
    grid::GridDaten roh;
    const grid::GridDaten g = Gesamtliste(&roh);
    if (g.Rows() != kBelege + 1 || roh.Rows() != kBelege) st.SkipWithError("falsche Zeilenzahl");
    benchmark::DoNotOptimize(g);
  }
}

void BM_UebersichtRoh(benchmark::State& st) {
  for (auto _ : st) {
    const auto zeilen = Roh("SELECT * FROM gaeste", 28);
    benchmark::DoNotOptimize(zeilen.data());
  }
}

const grid::GridDaten& Liste() {
  static const grid::GridDaten g = Gesamtliste();
  return g;
}

void BM_Jahresstatistik(benchmark::State& st) {
  const grid::GridDaten& g = Liste();
  for (auto _ : st) {
    const auto t = guests::Jahresstatistik(g, QStringLiteral("2024"), true);
    if (t[6][1] != QString::number(kBelege)) st.SkipWithError("falsche Zahl");
    benchmark::DoNotOptimize(t);
  }
}

// One plain pass: each row's issue date compared with one key, its two fees read when it matches.
void BM_JahresstatistikRoh(benchmark::State& st) {
  const grid::GridDaten& g = Liste();
  const QString schluessel = QStringLiteral("30.06.2024");
  for (auto _ : st) {
    int n = 0;
    double s = 0;
    for (int r = 1; r < g.Rows(); ++r)
      if (g.text(r, guests::gesamtspalte::Ausgestellt) == schluessel) {
        ++n;
        s += guests::Zahl(g.text(r, guests::gesamtspalte::CHF)) + guests::Zahl(g.text(r, guests::gesamtspalte::EUR));
      }
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(s);
  }
}

BENCHMARK(BM_Suche)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SucheRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Abreiseliste)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AbreiselisteRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Optimieren)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OptimierenRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Uebersicht)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UebersichtRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Jahresstatistik)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_JahresstatistikRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  core::SpeicherEinrichten();  // as the program sets its heap up
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  U();
  Medianreporter s;
  benchmark::RunSpecifiedBenchmarks(&s);
  std::printf("\nRatios of this run (20,000 receipts; medians of 5 repetitions):\n");
  Verhaeltnis(s, "surname search keystroke / plain indexed query", "BM_Suche", "BM_SucheRoh", 2.0);
  Verhaeltnis(s, "departure list / plain query of its columns", "BM_Abreiseliste", "BM_AbreiselisteRoh", 2.0);
  Verhaeltnis(s, "DB Optimieren / plain GROUP BY and inserts", "BM_Optimieren", "BM_OptimierenRoh", 3.0);
  Verhaeltnis(s, "guest overview load / plain query of 28 columns", "BM_Uebersicht", "BM_UebersichtRoh", 2.0);
  Verhaeltnis(s, "year statistics choice / one plain pass over the list", "BM_Jahresstatistik", "BM_JahresstatistikRoh",
              2.0);
  return 0;
}

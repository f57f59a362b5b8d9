// Speed of the guest rental at two sizes, n = 4,000 and 10 n = 40,000 receipts (a guest for
// every ten receipts, issued over five years), each printed with its growth from n to 10 n
// (goal: at most 1.25 times the growth of its plain work):
//  - a keystroke of the surname search ("Name12") against a plain indexed prepared SELECT of
//    the twelve columns into a vector (goal: 2 times);
//  - the departure list (the 2,000 unconfirmed rentals due, with the copy of every column of
//    them that a confirmation acts on) against a plain query of its columns (goal: 2 times);
//  - "DB Optimieren" (both lookup tables emptied and refilled) against a plain GROUP BY of the
//    keys plus inserting the groups in one transaction (goal: 3 times);
//  - opening a guest overview (the total list and the hidden copy of the table read into the
//    grids' cells, and the copy of the receipts in the columns the list shows and its row
//    menu reads, which that menu acts on) against a plain prepared query of the 28 columns
//    into vectors (goal: 1.5 times);
//  - one choice of the year statistics on the total list against one plain pass over the
//    list's issue-date cells (goal: 2 times).
// The ratios are printed for 10 n. Then the memory the overview's copy of its receipts holds
// of its own at 10 n, beside the cells (goal: at most 30 MB): the heap in use with the list
// loaded, less the heap in use once the copy alone has gone, for each of the two windows (the
// first shows only the list, the second keeps the hidden copy of every column as well).
#include "core/model/Programm.h"
#include "guests/model/Gaestedaten.h"
#include "guests/model/Gastbeleg.h"
#include "guests/model/Optimierung.h"
#include "guests/model/Uebersicht.h"
#include "platform/grid/GridDaten.h"
#include "platform/vb/Speicher.h"

#include <QCoreApplication>
#include "../Hafen.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kN = 4000;
// rounds of a measured iteration of the search and the year statistics, so the plain side
// takes some milliseconds (Runden)
constexpr int kRunden = 4;
const QDate kStichtag(2024, 6, 30);

// Issued over five years up to the key day.
QDate Ausgestellt(int i) { return kStichtag.addDays(-(i % 1826)); }

struct Umgebung : BenchHafen {
  int belege;
  int im2024 = 0;  // receipts issued in 2024
  int treffer = 0;  // receipts the surname search "Name12" finds
  explicit Umgebung(int anzahl) : belege(anzahl) {
    db::Database g = guests::GaesteOeffnen();
    db::Transaktion t(g);
    for (int i = 0; i < belege; ++i) {
      const int gast = i % (belege / 10);
      im2024 += Ausgestellt(i).year() == 2024;
      treffer += QStringLiteral("Name%1").arg(gast).startsWith(QStringLiteral("Name12"));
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
                 db::Value(kStichtag.addDays(-(i % 30))), db::Value(Ausgestellt(i)), QString::number(100000 + i % 300),
                 db::Value(!offen)});
    }
    for (int i = 0; i < belege / 10; ++i)
      g.Execute(QStringLiteral("INSERT INTO Verrechnung (Name, Bootsnummer) VALUES (?, ?)"),
                {QStringLiteral("Kunde %1").arg(i % 400), QStringLiteral("BN %1").arg(i % 800)});
    t.commit();
  }
};

// The data of a size (the benchmark's argument), and the program's state set to it.
Umgebung& U(const benchmark::State& st) { return JeGroesse<Umgebung>::Zu(st.range(0)); }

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
  const Umgebung& u = U(st);
  for (auto _ : st) {
    for (int runde = 0; runde < kRunden; ++runde) {
      const auto zeilen = guests::GaesteSuchen(false, QStringLiteral("Name12"));
      if (!zeilen || zeilen->size() != static_cast<size_t>(u.treffer)) st.SkipWithError("falsche Trefferzahl");
      benchmark::DoNotOptimize(zeilen);
    }
  }
}

// A plain prepared query on gaeste.mdb, its one text parameter bound when given.
std::vector<QStringList> Roh(const benchmark::State& st, const char* sql, int spalten, const char* parameter = nullptr) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(U(st).Pfad("gaeste.mdb").constData(), &db, SQLITE_OPEN_READONLY, nullptr);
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
    for (int runde = 0; runde < kRunden; ++runde) {
      const auto zeilen = Roh(st, "SELECT Vorname, Nachname, Adresse, Plz, Ort, Nation, Telefon, EMail, Bootsname, Bootstype, "
                              "Kennzeichen, KFZKennzeichen FROM gaeste WHERE Nachname >= ?1 AND Nachname < ?1 || "
                              "char(1114111) ORDER BY Beleg DESC",
                              12, "Name12");
      benchmark::DoNotOptimize(zeilen.data());
    }
  }
}

void BM_Abreiseliste(benchmark::State& st) {
  const Umgebung& u = U(st);
  for (auto _ : st) {
    // as the window fills it: the rows and the copy of them a confirmation acts on
    core::Gezeigt gezeigt;
    const auto zeilen = guests::Abreiseliste(kStichtag, false, nullptr, &gezeigt);
    if (!zeilen || zeilen->size() != u.belege / 10 || gezeigt.Anzahl() != u.belege / 10)
      st.SkipWithError("falsche Zeilenzahl");
    benchmark::DoNotOptimize(zeilen);
  }
}

void BM_AbreiselisteRoh(benchmark::State& st) {
  for (auto _ : st) {
    const auto zeilen = Roh(st, "SELECT Beleg, PlatzNr, Vorname, Nachname, Kennzeichen, Abreise FROM gaeste WHERE "
                            "Abgereist = 0 AND Abreise <= '2024-06-30' ORDER BY Beleg",
                            6);
    benchmark::DoNotOptimize(zeilen.data());
  }
}

void BM_Optimieren(benchmark::State& st) {
  U(st);
  for (auto _ : st)
    if (!guests::DatenbankOptimieren({})) st.SkipWithError("nicht optimiert");
}

void Ausfuehren(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The plain work: the groups by GROUP BY (first row's columns, count), inserted in one
// transaction, for both tables.
void BM_OptimierenRoh(benchmark::State& st) {
  Umgebung& u = U(st);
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
    sqlite3_open_v2(u.Pfad("gaeste.mdb").constData(), &quelle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(u.Pfad("gaesteT.mdb").constData(), &ziel, SQLITE_OPEN_READWRITE, nullptr);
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

// The load of an overview: the total list and the table's copy, as the window takes them into its grids.
guests::Gaesteliste Gesamtliste(bool mitRoh) {
  std::optional<guests::Gaesteliste> l = guests::GaestelisteLesen(mitRoh);
  return l ? std::move(*l) : guests::Gaesteliste{};
}

void BM_Uebersicht(benchmark::State& st) {
  const Umgebung& u = U(st);
  for (auto _ : st) {
    const guests::Gaesteliste l = Gesamtliste(true);
    if (l.liste.Rows() != u.belege + 1 || l.roh.Rows() != u.belege || l.gezeigt.Anzahl() != u.belege)
      st.SkipWithError("falsche Zeilenzahl");
    benchmark::DoNotOptimize(l);
  }
}

void BM_UebersichtRoh(benchmark::State& st) {
  for (auto _ : st) {
    const auto zeilen = Roh(st, "SELECT * FROM gaeste", 28);
    benchmark::DoNotOptimize(zeilen.data());
  }
}

// The total list of a size, read once.
const grid::GridDaten& Liste(const benchmark::State& st) {
  static std::map<int64_t, grid::GridDaten> listen;
  const auto it = listen.find(st.range(0));
  if (it != listen.end()) return it->second;
  U(st);
  return listen[st.range(0)] = Gesamtliste(false).liste;
}

void BM_Jahresstatistik(benchmark::State& st) {
  const Umgebung& u = U(st);
  const grid::GridDaten& g = Liste(st);
  for (auto _ : st) {
    for (int runde = 0; runde < kRunden; ++runde) {
      const auto t = guests::Jahresstatistik(g, QStringLiteral("2024"), true);
      int belege = 0;
      for (int m = 1; m <= 12; ++m) belege += t[static_cast<size_t>(m)][1].toInt();
      if (belege != u.im2024) st.SkipWithError("falsche Zahl");
      benchmark::DoNotOptimize(t);
    }
  }
}

// One plain pass: each row's issue date compared with the year, its two fees read when it matches.
void BM_JahresstatistikRoh(benchmark::State& st) {
  const grid::GridDaten& g = Liste(st);
  const QString jahr = QStringLiteral(".2024");
  for (auto _ : st) {
    for (int runde = 0; runde < kRunden; ++runde) {
      int n = 0;
      double s = 0;
      for (int r = 1; r < g.Rows(); ++r)
        if (g.text(r, guests::gesamtspalte::Ausgestellt).endsWith(jahr)) {
          ++n;
          s += guests::Zahl(g.text(r, guests::gesamtspalte::CHF)) + guests::Zahl(g.text(r, guests::gesamtspalte::EUR));
        }
      benchmark::DoNotOptimize(n);
      benchmark::DoNotOptimize(s);
    }
  }
}

// The heap in use, in bytes, blocks of their own mapping included (0 where the C library does
// not tell).
double ImGebrauch() {
#if defined(__GLIBC__)
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
#else
  return 0;
#endif
}

// What the overview's copy of its receipts holds of its own at 10 n, in megabytes: the heap in
// use with the list loaded, less that once the copy has gone and the cells stay (a text the
// cells show too is the cells').
void KopieBerichten() {
  std::printf("\nThe memory the overview's copy of its receipts holds of its own (the cells stay):\n");
  JeGroesse<Umgebung>::Zu(10 * kN);
  for (const bool zweites : {false, true}) {
    guests::Gaesteliste l = Gesamtliste(zweites);
    const double mit = ImGebrauch();
    l.gezeigt = {};
    const double mb = (mit - ImGebrauch()) / (1024.0 * 1024.0);
    const std::string was = std::string("the copy of the shown receipts at 10 n, ") + (zweites ? "second" : "first") +
                            " window";
    std::printf("%-56s %8.1f MB  (goal <= 30 MB: %s)\n", was.c_str(), mb, mb <= 30 ? "met" : "NOT MET");
  }
}

void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
BENCHMARK(BM_Suche)->Apply(Groessen);
BENCHMARK(BM_SucheRoh)->Apply(Groessen);
BENCHMARK(BM_Abreiseliste)->Apply(Groessen);
BENCHMARK(BM_AbreiselisteRoh)->Apply(Groessen);
BENCHMARK(BM_Optimieren)->Apply(Groessen);
BENCHMARK(BM_OptimierenRoh)->Apply(Groessen);
BENCHMARK(BM_Jahresstatistik)->Apply(Groessen);
BENCHMARK(BM_JahresstatistikRoh)->Apply(Groessen);

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  QCoreApplication app(argc, argv);
  // the overview and its plain query in turns: a spell of the loaded machine meets both alike
  ImWechselBeiZweiGroessen("BM_Uebersicht", BM_Uebersicht, "BM_UebersichtRoh", BM_UebersichtRoh, kN);
  const int64_t zn = 10 * kN;
  const std::vector<Paar> paare{
      PaarBei(zn, "surname search keystroke / plain indexed query", "BM_Suche", "BM_SucheRoh", 2.0),
      PaarBei(zn, "departure list / plain query of its columns", "BM_Abreiseliste", "BM_AbreiselisteRoh", 2.0),
      PaarBei(zn, "DB Optimieren / plain GROUP BY and inserts", "BM_Optimieren", "BM_OptimierenRoh", 3.0),
      PaarBei(zn, "guest overview load / plain query of 28 columns", "BM_Uebersicht", "BM_UebersichtRoh", 1.5),
      PaarBei(zn, "year statistics choice / one plain pass over the list", "BM_Jahresstatistik",
              "BM_JahresstatistikRoh", 2.0),
      Wachstum("the surname search", "BM_Suche", kN, "BM_SucheRoh"),
      Wachstum("the departure list", "BM_Abreiseliste", kN, "BM_AbreiselisteRoh"),
      Wachstum("DB Optimieren", "BM_Optimieren", kN, "BM_OptimierenRoh"),
      Wachstum("the guest overview load", "BM_Uebersicht", kN, "BM_UebersichtRoh"),
      Wachstum("the year statistics choice", "BM_Jahresstatistik", kN, "BM_JahresstatistikRoh")};
  return JeGroesse<Umgebung>::Laufen(
      argc, argv, kN,
      "Ratios of this run at 10 n = 40,000 receipts, and the growth from n = 4,000 (medians of 5 repetitions):", paare,
      [zn](const Medianreporter& s) {
        Dauer(s, "guest overview load at 10 n", Bei("BM_Uebersicht", zn), 500.0);
        KopieBerichten();
      });
}

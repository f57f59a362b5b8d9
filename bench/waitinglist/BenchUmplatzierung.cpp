// Speed of the relocation lists on harbours of their own (every database of the program):
//  - the fill of relocation list 1 at two sizes, n = 200 and 10 n = 2,000 entries (its view
//    read anew), against a plain prepared query of its 22 columns into a vector of strings
//    (goal: 2 times at 10 n), with its growth from n to 10 n (goal: at most 1.25 times the
//    growth of the plain query);
//  - one move of a tenant (the old berth read, its release date moved, the history row, the
//    old berth cleared, the new berth given the tenant, the entry closed) against the same
//    statements as plain prepared SQLite in one transaction, with the history and the waiting
//    list attached for the move and detached after it as the move must (goal: 2.5 times); and,
//    for comparison only, against the same statements with both files attached once for all
//    moves, which the program cannot do: an attached file is taken for writing by every
//    transaction of marina.mdb.
#include "BenchUmplatzierung.h"
#include "../Hafen.h"

#include "core/model/Archiv.h"
#include "core/schema/MarinaSchema.h"
#include "waitinglist/model/Listensatz.h"
#include "waitinglist/model/Umplatzierung.h"
#include "waitinglist/model/Warteliste.h"

#include <QDate>
#include <QDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

namespace {

constexpr int kN = 200;              // entries of the list
constexpr int kEintraege = 10 * kN;  // and of the harbour the moves run in
// berth pairs: tenant i moves from berth 2i+1 to the free berth 2i+2, once per iteration
constexpr int kUmzuege = 900;
constexpr int kDurchlaeufe = 100;  // moves per repetition (5 repetitions each side)
// rounds of a measured iteration, so the plain side takes some milliseconds (Runden): the moves
// in rounds of ten, five iterations a repetition
constexpr int kUmzugRunden = 10;
constexpr int kListenRunden = 4;

struct Hafen : BenchHafen {
  int eintraege;
  int naechster = 0;  // the next pair the program's side moves
  int naechsterRoh = 300;  // the plain sides' next pair (both of them, one after the other)

  explicit Hafen(int anzahl) : eintraege(anzahl) {
    const db::Database& m = zustand.dbMarina;
    {
      db::Transaktion t(m);
      for (int i = 0; i < 2 * kUmzuege; ++i) {
        const bool belegt = i % 2 == 0;
        m.Execute(QStringLiteral("INSERT INTO Liegeplatz (RNummer, PlatzNr, Steg, Belegung, Ad1Anrede, Ad1Vorname, "
                                 "Ad1Name, Ad1Strasse, Ad1PLZ, Ad1Ort, Bootsname, Kennzeichen, FreigabeBis) "
                                 "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {db::Value(100001.0 + i), QString::number(i + 1), QStringLiteral("Steg 1"),
                   belegt ? QStringLiteral("P-Belegt") : QStringLiteral("P-Frei"),
                   belegt ? db::Value(QStringLiteral("Herr")) : db::Value(),
                   belegt ? db::Value(QStringLiteral("Hans %1").arg(i)) : db::Value(),
                   belegt ? db::Value(QStringLiteral("Muster %1").arg(i)) : db::Value(),
                   belegt ? db::Value(QStringLiteral("Weg %1").arg(i)) : db::Value(),
                   belegt ? db::Value(QStringLiteral("8590")) : db::Value(),
                   belegt ? db::Value(QStringLiteral("Romanshorn")) : db::Value(),
                   belegt ? db::Value(QStringLiteral("Boot %1").arg(i)) : db::Value(),
                   belegt ? db::Value(QStringLiteral("TG %1").arg(i)) : db::Value(),
                   belegt ? db::Value(QStringLiteral("31.12.2030")) : db::Value()});
      }
      t.commit();
    }
    const db::Database& w = zustand.dbWarteliste;
    db::Transaktion t(w);
    const waitinglist::Liste& liste = waitinglist::Umplatzierungen().liste(1);
    // the first kUmzuege entries are the movers (their berth 2i+1); the rest only fill the list
    for (int i = 0; i < eintraege; ++i)
      w.Execute(QStringLiteral("INSERT INTO \"%1\" (Anrede, Eingang, Vorname, Name, Adresse, PLZ, Ort, TelefonP, "
                               "Mobil, EMail, BootsBreite, \"BootsLänge\", Bootstyp, Tiefgang, StandortJetzt, "
                               "Bemerkung, Achtung, Land) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                    .arg(liste.tabelle),
                {QStringLiteral("Herr"), QDate(2000, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")),
                 QStringLiteral("Hans %1").arg(2 * i), QStringLiteral("Muster %1").arg(2 * i),
                 QStringLiteral("Weg %1").arg(i), QStringLiteral("8590"), QStringLiteral("Romanshorn"),
                 QStringLiteral("071"), QStringLiteral("079"), QStringLiteral("a@b.ch"), QStringLiteral("2,5"),
                 QStringLiteral("7,5"), QStringLiteral("Segelschiff"), QStringLiteral("1,2"),
                 QString::number(2 * (i % kUmzuege) + 1), QStringLiteral("Bemerkung %1").arg(i), db::Value(i % 10 == 0),
                 QStringLiteral("CH")});
    t.commit();
  }
};

// The harbour of `eintraege` entries (the waiting list's benchmarks have a harbour of their
// own); the moves' by default.
Hafen& H(int64_t eintraege = kEintraege) { return JeGroesse<Hafen>::Zu(eintraege); }

void BM_UmplatzierungFuellen(benchmark::State& st) {
  Hafen& h = H(st.range(0));
  const waitinglist::Liste& liste = waitinglist::Umplatzierungen().liste(1);
  for (auto _ : st) {
    for (int runde = 0; runde < kListenRunden; ++runde) {
      const waitinglist::Listeninhalt i = waitinglist::ListeLesen(h.zustand.dbWarteliste, liste);
      benchmark::DoNotOptimize(i.zeilen.data());
    }
  }
}

void BM_UmplatzierungFuellenRoh(benchmark::State& st) {
  Hafen& h = H(st.range(0));
  sqlite3* db = nullptr;
  sqlite3_open_v2(h.Pfad("warteliste.mdb").constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  // the waiting entries of the table (the plain connection has not the program's date functions
  // the view sorts with)
  sqlite3_prepare_v2(db, "SELECT * FROM \"UMP-Einheimische\" WHERE ZugewiesenPlatzNr IS NULL ORDER BY ID", -1, &s,
                     nullptr);
  const int n = sqlite3_column_count(s);
  for (auto _ : st) {
    for (int runde = 0; runde < kListenRunden; ++runde) {
      std::vector<QStringList> zeilen;
      while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList z;
        z.reserve(n);
        for (int c = 0; c < n; ++c)
          z << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
        zeilen.push_back(std::move(z));
      }
      sqlite3_reset(s);
      benchmark::DoNotOptimize(zeilen.data());
    }
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}

void BM_Umzug(benchmark::State& st) {
  Hafen& h = H();
  const waitinglist::Liste& liste = waitinglist::Umplatzierungen().liste(1);
  for (auto _ : st) {
    for (int runde = 0; runde < kUmzugRunden; ++runde) {
      const int i = h.naechster++;
      waitinglist::Umzug u;
      u.neuerPlatz = 2 * i + 2;
      u.eintragId = i + 1;
      u.angaben[3] = QStringLiteral("Hans %1").arg(2 * i);
      u.angaben[4] = QStringLiteral("Muster %1").arg(2 * i);
      u.angaben[16] = QString::number(2 * i + 1);  // the tenant's berth now
      // the question before the move, as the window asks it (not timed)
      st.PauseTiming();
      const waitinglist::Umzugspruefung pr =
          waitinglist::UmzugPruefen(core::P().dbMarina, core::P().dbWarteliste, liste, u);
      st.ResumeTiming();
      if (!pr.fehler.isEmpty()) {
        st.SkipWithError(qPrintable(pr.fehler));
        break;
      }
      const QString fehler = waitinglist::Umziehen(liste, u, pr, QDate(2026, 6, 1));
      if (!fehler.isEmpty()) {
        st.SkipWithError(qPrintable(fehler));
        break;
      }
    }
  }
}

// The same statements on a plain connection: the two files attached around each move (the
// statements, prepared once, are prepared again by SQLite after each detach, as the program's
// are), or attached once for all moves (`jeUmzug` false).
void UmzugRoh(benchmark::State& st, bool jeUmzug) {
  Hafen& h = H();
  sqlite3* db = nullptr;
  sqlite3_open_v2(h.Pfad("marina.mdb").constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_busy_timeout(db, 10000);
  const QByteArray anhaengen[] = {"ATTACH '" + h.Pfad("PlatzHistorie.mdb") + "' AS ph",
                                  "ATTACH '" + h.Pfad("warteliste.mdb") + "' AS wl"};
  const auto anhaengenAlle = [&] {
    for (const QByteArray& a : anhaengen) sqlite3_exec(db, a.constData(), nullptr, nullptr, nullptr);
  };
  const auto abhaengenAlle = [&] {
    sqlite3_exec(db, "DETACH wl", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "DETACH ph", nullptr, nullptr, nullptr);
  };
  anhaengenAlle();
  const QList<db::Spalte> spalten = core::LiegeplatzSpalten();
  QStringList ziel, quelle, leeren{QStringLiteral("Belegung = 'P-Frei'")}, setzen;
  for (int i = 1; i <= 158; ++i) {
    ziel << spalten.at(i).name;
    quelle << QStringLiteral("NULLIF(%1, '')").arg(spalten.at(i).name);
  }
  for (const db::Spaltenname& s : core::AusbuchungGeleerteSpalten()) leeren << s.name.toString() + QStringLiteral(" = NULL");
  for (const char* n : {"Ad1Anrede", "Ad1Vorname", "Ad1Name", "Ad1Strasse", "Ad1PLZ", "Ad1Ort", "Bootsname", "Kennzeichen"})
    setzen << QString::fromLatin1(n) + QStringLiteral(" = ?");
  setzen << QStringLiteral("Belegung = 'P-Belegt'") << QStringLiteral("EinbuchDatum = ?");
  const QByteArray sqls[] = {
      "SELECT * FROM Liegeplatz WHERE ID = ?1",
      "SELECT FreigabeBis FROM Liegeplatz WHERE ID = ?1",
      "UPDATE Liegeplatz SET FreigabeBis = NULL WHERE ID = ?1",
      "UPDATE Liegeplatz SET FreigabeBis = ?2 WHERE ID = ?1",
      QStringLiteral("INSERT INTO ph.Pachthistorie (%1, Ausbuchungsgrund, AusgebuchtAm) SELECT %2, ?2, ?3 FROM "
                     "Liegeplatz WHERE ID = ?1")
          .arg(ziel.join(u','), quelle.join(u','))
          .toUtf8(),
      QStringLiteral("UPDATE Liegeplatz SET %1 WHERE ID = ?1").arg(leeren.join(u',')).toUtf8(),
      QStringLiteral("UPDATE Liegeplatz SET %1 WHERE ID = ?11").arg(setzen.join(u", ")).toUtf8(),
      "UPDATE wl.\"UMP-Einheimische\" SET ZugewiesenPlatzNr = ?2, ZugewiesenAm = ?3 WHERE ID = ?1 AND "
      "ZugewiesenPlatzNr IS NULL"};
  std::vector<sqlite3_stmt*> s(std::size(sqls));
  for (size_t k = 0; k < s.size(); ++k)
    if (sqlite3_prepare_v2(db, sqls[k].constData(), -1, &s[k], nullptr) != SQLITE_OK) {
      st.SkipWithError(sqlite3_errmsg(db));
      return;
    }
  if (jeUmzug) abhaengenAlle();
  auto lauf = [](sqlite3_stmt* a) {
    while (sqlite3_step(a) == SQLITE_ROW) {
    }
    sqlite3_reset(a);
  };
  for (auto _ : st) {
    for (int runde = 0; runde < kUmzugRunden; ++runde) {
      const int i = h.naechsterRoh++;
      const sqlite3_int64 alt = 2 * i + 1, neu = 2 * i + 2;
      if (jeUmzug) anhaengenAlle();
      sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      // the tenant's columns, read before the booking out clears them
      sqlite3_bind_int64(s[0], 1, alt);
      std::vector<QByteArray> mieter;
      if (sqlite3_step(s[0]) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s[0]); ++c)
          mieter.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s[0], c)), sqlite3_column_bytes(s[0], c));
      sqlite3_reset(s[0]);
      sqlite3_bind_int64(s[1], 1, alt);
      QByteArray bis;
      if (sqlite3_step(s[1]) == SQLITE_ROW) bis = reinterpret_cast<const char*>(sqlite3_column_text(s[1], 0));
      sqlite3_reset(s[1]);
      sqlite3_bind_int64(s[2], 1, alt);
      lauf(s[2]);
      sqlite3_bind_int64(s[3], 1, neu);
      sqlite3_bind_text(s[3], 2, bis.constData(), -1, SQLITE_TRANSIENT);
      lauf(s[3]);
      sqlite3_bind_int64(s[4], 1, alt);
      sqlite3_bind_text(s[4], 2, "wegen Umplazierung Ausgebucht", -1, SQLITE_STATIC);
      sqlite3_bind_text(s[4], 3, "2026-06-01", -1, SQLITE_STATIC);
      lauf(s[4]);
      sqlite3_bind_int64(s[5], 1, alt);
      lauf(s[5]);
      for (int k = 0; k < 8; ++k) sqlite3_bind_text(s[6], k + 1, "Wert", -1, SQLITE_STATIC);
      sqlite3_bind_text(s[6], 9, "2026-06-01", -1, SQLITE_STATIC);
      sqlite3_bind_int64(s[6], 11, neu);
      lauf(s[6]);
      sqlite3_bind_int64(s[7], 1, i + 1);
      sqlite3_bind_text(s[7], 2, "2", -1, SQLITE_STATIC);
      sqlite3_bind_text(s[7], 3, "2026-06-01", -1, SQLITE_STATIC);
      lauf(s[7]);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      if (jeUmzug) abhaengenAlle();
      benchmark::DoNotOptimize(mieter.data());
    }
  }
  for (sqlite3_stmt* a : s) sqlite3_finalize(a);
  sqlite3_close(db);
}

void BM_UmzugRoh(benchmark::State& st) { UmzugRoh(st, true); }
void BM_UmzugRohAngehaengt(benchmark::State& st) { UmzugRoh(st, false); }

}  // namespace

void UmplatzierungsbenchmarksAnmelden() {
  for (auto* b : {benchmark::RegisterBenchmark("BM_UmplatzierungFuellen", BM_UmplatzierungFuellen),
                  benchmark::RegisterBenchmark("BM_UmplatzierungFuellenRoh", BM_UmplatzierungFuellenRoh)})
    BeiZweiGroessen(b, kN);
  for (auto* b : {benchmark::RegisterBenchmark("BM_Umzug", BM_Umzug),
                  benchmark::RegisterBenchmark("BM_UmzugRoh", BM_UmzugRoh),
                  benchmark::RegisterBenchmark("BM_UmzugRohAngehaengt", BM_UmzugRohAngehaengt)})
    b->Unit(benchmark::kMicrosecond)
        ->Iterations(kDurchlaeufe / 2 / kUmzugRunden)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

std::vector<Paar> Umplatzierungspaare() {
  return {PaarBei(kEintraege, "relocation list 1, 2,000 entries / plain query of its columns",
                  "BM_UmplatzierungFuellen", "BM_UmplatzierungFuellenRoh", 2.0),
          {"one move / its plain statements, files attached per move", "BM_Umzug", "BM_UmzugRoh", 2.5}};
}

std::vector<Paar> Umplatzierungswachstum() {
  return {Wachstum("the relocation list's fill", "BM_UmplatzierungFuellen", kN, "BM_UmplatzierungFuellenRoh")};
}

void UmplatzierungenSchliessen() { JeGroesse<Hafen>::Schliessen(); }

// Speed of the waiting lists:
//  - the load's four list fills (each reads its view anew) at two sizes, n = 4 x 100 and 10 n =
//    4 x 1,000 applicants, against a plain prepared query of the 21 columns of each table into a
//    vector of strings (goal: 2 times at 10 n), with their growth from n to 10 n (goal: at most
//    1.25 times the growth of the plain query);
//  - the journal transfer of all 4 x 1,000 applicants (read, check, post with source keys in one
//    transaction) against the same inserts as plain prepared statements in one transaction
//    (goal: 2.5 times).
// Both run on the water-berth list (warteliste.mdb, first argument 0) and on the dry-berth list
// (wartelisteT.mdb, 1): one implementation, two descriptions.
#include "BenchUmplatzierung.h"
#include "core/model/Programm.h"
#include "journal/model/Buchen.h"
#include "platform/vb/Speicher.h"
#include "waitinglist/model/Listensatz.h"
#include "waitinglist/model/Uebertragung.h"
#include "waitinglist/model/Warteliste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include "../Hafen.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kN = 100;            // applicants a list
constexpr int kJeListe = 10 * kN;  // the transfer's

struct Umgebung : BenchHafen {
  int jeListe;
  explicit Umgebung(int anzahl) : jeListe(anzahl) {
    for (const db::Database* d : {&zustand.dbWarteliste, &zustand.dbWartelisteT}) fuellen(*d);
    schreiben("kont.ini", "\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4711\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n\"8\"\r\n\"9\"\r\n\"10\"\r\n");
    schreiben("GebQ2.ini", "\"12.50\"\r\n\"20\"\r\n");
    schreiben("exvrsg2.ini", "\"01.01.2100\"\r\n\"01.01.2100\"\r\n");
  }
  void fuellen(const db::Database& d) const {
    db::Transaktion t(d);
    for (const waitinglist::Liste& l : waitinglist::Wasserliegeplaetze().listen)
      for (int i = 0; i < jeListe; ++i)
        d.Execute(
            QStringLiteral("INSERT INTO \"%1\" (Anrede, Eingang, Vorname, Name, Adresse, PLZ, Ort, Land, Mobil, "
                           "TelefonG, TelefonP, BootsBreite, \"BootsLänge\", Bootstyp, Tiefgang, EMail, Bemerkung, "
                           "Achtung) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                .arg(l.tabelle),
            {QStringLiteral("Herr"), QDate(2000, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")),
             QStringLiteral("Vorname %1").arg(i), QStringLiteral("Name %1").arg(i), QStringLiteral("Weg %1").arg(i),
             QStringLiteral("8590"), QStringLiteral("Romanshorn"), QStringLiteral("CH"), QStringLiteral("079"),
             QStringLiteral("071"), QStringLiteral("071"), QStringLiteral("2,5"), QStringLiteral("7,5"),
             QStringLiteral("Segelschiff"), QStringLiteral("1,2"), QStringLiteral("a@b.ch"),
             QStringLiteral("Bemerkung %1").arg(i), db::Value(i % 10 == 0)});
    t.commit();
  }
  void schreiben(const char* name, const QByteArray& inhalt) {
    QFile f(Datei(QString::fromLatin1(name)));
    f.open(QIODevice::WriteOnly);
    f.write(inhalt);
  }
};

// The harbour of `jeListe` applicants a list (the relocation benchmarks have a harbour of their
// own); the transfer's by default.
Umgebung& U(int64_t jeListe = kJeListe) { return JeGroesse<Umgebung>::Zu(jeListe); }

// The list set and its database of argument 0 (water) or 1 (dry).
const waitinglist::Listensatz& Satz(const benchmark::State& st) {
  return st.range(0) == 0 ? waitinglist::Wasserliegeplaetze() : waitinglist::Trockenliegeplaetze();
}
const db::Database& Datenbank(Umgebung& u, const benchmark::State& st) {
  return st.range(0) == 0 ? u.zustand.dbWarteliste : u.zustand.dbWartelisteT;
}

void Ausfuehren(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The list fills take the kind of list (0 water, 1 dry) and the applicants a list.
void BM_VierFuellungen(benchmark::State& st) {
  Umgebung& u = U(st.range(1));
  for (auto _ : st)
    for (const waitinglist::Liste& l : Satz(st).listen) {
      const waitinglist::Listeninhalt i = waitinglist::ListeLesen(Datenbank(u, st), l);
      benchmark::DoNotOptimize(i.zeilen.data());
    }
}

void BM_VierFuellungenRoh(benchmark::State& st) {
  Umgebung& u = U(st.range(1));
  for (auto _ : st) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(u.Pfad(st.range(0) == 0 ? "warteliste.mdb" : "wartelisteT.mdb").constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    for (const waitinglist::Liste& l : Satz(st).listen) {
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM \"%1\" ORDER BY ID").arg(l.tabelle).toUtf8().constData(), -1, &s,
                         nullptr);
      std::vector<QStringList> zeilen;
      while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList z;
        z.reserve(21);
        for (int c = 0; c < 21; ++c)
          z << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
        zeilen.push_back(std::move(z));
      }
      sqlite3_finalize(s);
      benchmark::DoNotOptimize(zeilen.data());
    }
    sqlite3_close(db);
  }
}

// Empties the journal and its source keys between two runs.
void JournalLeeren(Umgebung& u) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(u.Pfad("vrsg.mdb").constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  Ausfuehren(db, "DELETE FROM Journal; DELETE FROM Buchungsquelle;");
  sqlite3_close(db);
}

void BM_Uebertragung(benchmark::State& st) {
  Umgebung& u = U();
  journal::VrsgOeffnen(u.Ordner());  // created complete
  const waitinglist::Uebertragungsvorgaben v = waitinglist::UebertragungsvorgabenLesen(u.Ordner());
  // the four lists as the window shows them while its question stands
  waitinglist::GezeigteListen gezeigt;
  for (size_t i = 0; i < gezeigt.size(); ++i)
    gezeigt[i] = waitinglist::ListeLesen(Datenbank(u, st), Satz(st).listen[i]).gezeigt;
  for (auto _ : st) {
    st.PauseTiming();
    JournalLeeren(u);
    st.ResumeTiming();
    const waitinglist::Uebertragungsergebnis r =
        waitinglist::Uebertragen(Datenbank(u, st), u.Ordner(), Satz(st), v, QDate(2024, 1, 1), gezeigt);
    if (r.gebucht != 4 * kJeListe) st.SkipWithError("nicht alle gebucht");
  }
}

void BM_UebertragungRoh(benchmark::State& st) {
  Umgebung& u = U();
  journal::VrsgOeffnen(u.Ordner());
  for (auto _ : st) {
    st.PauseTiming();
    JournalLeeren(u);
    st.ResumeTiming();
    sqlite3* db = nullptr;
    sqlite3_open_v2(u.Pfad("vrsg.mdb").constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    Ausfuehren(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Journal (Name, Adresse, PLZ, Ort, KtoNR4, KtoNR4Menge, KtoNR4Einheit, KtoNR4Geb, "
                       "\"ÜbergabeDatum\") VALUES (?,?,?,?,?,?,?,?,?)",
                       -1, &s, nullptr);
    for (int i = 0; i < 4 * kJeListe; ++i) {
      const QByteArray name = QStringLiteral("Name %1 Vorname %1").arg(i).toUtf8();
      const QByteArray weg = QStringLiteral("Weg %1").arg(i).toUtf8();
      const char* texte[] = {name.constData(), weg.constData(), "8590", "Romanshorn", "4711", "1", "12.50", "12.50",
                             "01.01.2024"};
      for (int c = 0; c < 9; ++c) sqlite3_bind_text(s, c + 1, texte[c], -1, SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    Ausfuehren(db, "COMMIT");
    sqlite3_close(db);
  }
}

void Fuellungen(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{0, 1}, {kN, 10 * kN}})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_VierFuellungen)->Apply(Fuellungen);
BENCHMARK(BM_VierFuellungenRoh)->Apply(Fuellungen);
BENCHMARK(BM_Uebertragung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UebertragungRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  QCoreApplication app(argc, argv);
  UmplatzierungsbenchmarksAnmelden();
  std::vector<Paar> paare = {PaarBei(kJeListe, "water list: four list fills / plain query of the 21 columns",
                                     "BM_VierFuellungen/0", "BM_VierFuellungenRoh/0", 2.0),
                             PaarBei(kJeListe, "dry list: four list fills / plain query of the 21 columns",
                                     "BM_VierFuellungen/1", "BM_VierFuellungenRoh/1", 2.0),
                             {"water list: transfer of 4,000 / plain inserts in one transaction", "BM_Uebertragung/0",
                              "BM_UebertragungRoh", 2.5},
                             {"dry list: transfer of 4,000 / plain inserts in one transaction", "BM_Uebertragung/1",
                              "BM_UebertragungRoh", 2.5}};
  for (Paar& p : Umplatzierungspaare()) paare.push_back(std::move(p));
  paare.push_back(Wachstum("the water list's four list fills", "BM_VierFuellungen/0", kN, "BM_VierFuellungenRoh/0"));
  paare.push_back(Wachstum("the dry list's four list fills", "BM_VierFuellungen/1", kN, "BM_VierFuellungenRoh/1"));
  for (Paar& p : Umplatzierungswachstum()) paare.push_back(std::move(p));
  const int ende = BenchmarksLaufen(
      argc, argv, [] { U(kN), U(10 * kN); },
      "Ratios of this run (list fills at 10 n = 4 x 1,000 applicants, relocation list at 10 n = 2,000 entries), and\n"
      "the growth from n = 4 x 100 applicants and 200 entries (medians of 5 repetitions):",
      paare, [](const Medianreporter& s) {
        Vergleich(s, "one move / its plain statements, files attached once", "BM_Umzug", "BM_UmzugRohAngehaengt");
      });
  UmplatzierungenSchliessen();
  JeGroesse<Umgebung>::Schliessen();
  return ende;
}

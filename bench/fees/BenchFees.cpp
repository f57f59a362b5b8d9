// Speed of the harbour fee walks on a generated harbour of 5,000 berths:
//  - the Tolm yearly fee list (its own query and the calculation) against a plain prepared
//    query of its 13 columns into a vector (goal: 2 times);
//  - the Melvo yearly list loaded and computed against a plain query of its 22 columns
//    (goal: 2 times);
//  - storing the Melvo results (5,000 net rents by key, BKP.mdb emptied and 5,000 rows
//    added, one transaction) against the same prepared statements in one plain
//    transaction (goal: 2 times).
#include "berth/model/Gebuehren.h"
#include "core/model/Programm.h"
#include "core/model/Speicher.h"
#include "core/schema/MarinaSchema.h"
#include "fees/model/Melvotarif.h"
#include "fees/model/Tolmtarif.h"
#include "fees/schema/BKPSchema.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include "../RohAbfrage.h"
#include "../Verhaeltnisse.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int kBerths = 5000;

// Tenths as the office types them: "3,5", "12" (widths and lengths vary from berth to berth).
QString Dezimal(int zehntel) {
  return zehntel % 10 ? QStringLiteral("%1,%2").arg(zehntel / 10).arg(zehntel % 10) : QString::number(zehntel / 10);
}

struct Umgebung {
  QTemporaryDir dir;
  core::ProgrammZustand zustand;
  QStringList tarif;
  fees::MelvoSaetze saetze;
  std::vector<fees::MelvoZeile> zeilen;
  Umgebung() {
    core::SetzeProgramm(&zustand);
    core::SchemataAnmelden();
    zustand.sDatenverzeichnis = dir.path();
    zustand.dbMarina = db::Database::Open(dir.filePath(QStringLiteral("marina.mdb")), core::MarinaSchema());
    db::Transaktion t(zustand.dbMarina);
    static const char* const kKlassen[5] = {"2.00 K", "2.25 K", "2.50 K", "P", "T"};
    for (int i = 0; i < kBerths; ++i)
      zustand.dbMarina.Execute(
          QStringLiteral("INSERT INTO Liegeplatz (PlatzNr, BootsBreite, BootsLaenge, GebuehrenKennzahl, Belegung, POrt, "
                         "PNation, PlatzArt, Status, TarifBez, PlatzBreite, PlatzLaenge, Ad1Name) "
                         "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
          {QString::number(i), Dezimal(25 + i % 26), Dezimal(80 + 5 * (i % 15)), QString::number(71 + i % 9),
           QStringLiteral("Name%1").arg(i), i % 3 ? QStringLiteral("Tolm") : QStringLiteral("Linz"),
           i % 5 ? QStringLiteral("A") : QStringLiteral("D"), QString::number(i % 4 - 1),
           fees::Kategorien()[i % 6], QString::fromLatin1(kKlassen[i % 5]), Dezimal(25 + i % 31),
           Dezimal(80 + 5 * (i % 17)),
           QStringLiteral("Name%1").arg(i)});
    t.commit();
    tarif = QStringList{QStringLiteral("350"), QStringLiteral("400")};
    for (int r = 3; r <= 9; ++r) tarif << QStringLiteral("12");
    tarif << QStringLiteral("300") << QStringLiteral("500") << QStringLiteral("75");
    for (int k = 71; k <= 79; ++k) tarif << QString::number(k);
    saetze.items = QStringList(19, QStringLiteral("1,5"));
    zeilen = fees::MelvoZeilenLesen(zustand.dbMarina);
    fees::Berechnung(zeilen, saetze);
  }
};

Umgebung& U() {
  static Umgebung u;
  return u;
}

QString Pfad(const char* name) { return QDir(U().dir.path()).filePath(QString::fromUtf8(name)); }

std::vector<QStringList> Roh(const QString& spalten, int n) { return RohAbfrage(Pfad("marina.mdb"), spalten, n); }

void BM_TolmListe(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st)
    benchmark::DoNotOptimize(fees::JahresgebuehrenBerechnen(u.tarif, fees::TolmPlaetzeLesen(u.zustand.dbMarina)));
}

void BM_TolmRoh(benchmark::State& st) {
  U();
  const QString spalten = QStringLiteral(
      "PlatzNr, BootsBreite, BootsLaenge, AZuschlag, AbgNr, GebuehrenKennzahl, Belegung, PStrasse, PPlz, POrt, "
      "PTelefon, PNation, PlatzArt");
  for (auto _ : st) benchmark::DoNotOptimize(Roh(spalten, 13));
}

void BM_MelvoLadenUndBerechnung(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st) {
    std::vector<fees::MelvoZeile> z = fees::MelvoZeilenLesen(u.zustand.dbMarina);
    benchmark::DoNotOptimize(fees::Berechnung(z, u.saetze));
  }
}

void BM_MelvoRoh(benchmark::State& st) {
  U();
  const QString spalten = QStringLiteral(
      "Status, Ad1Anrede, Ad1Name, Ad1Vorname, Ad1Strasse, Ad1PLZ, Ad1Ort, Kennzeichen, SegelNr, Schiffsart, BootsType, "
      "BootsBreite, PS, Lage, Zone, Steg, PlatzNr, PlatzBreite, PlatzLaenge, TarifBez, Bemerkung2, BootsLaenge");
  for (auto _ : st) benchmark::DoNotOptimize(Roh(spalten, 22));
}

void BM_MelvoSpeichern(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st) {
    QString fehler;
    if (!fees::MelvoSpeichern(u.zustand.dbMarina, u.dir.path(), u.zeilen, &fehler))
      st.SkipWithError(fehler.toStdString().c_str());
  }
}

void BM_MelvoSpeichernRoh(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(Pfad("marina.mdb").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, QStringLiteral("ATTACH DATABASE '%1' AS b").arg(Pfad("BKP.mdb")).toUtf8().constData(), nullptr,
                 nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* upd = nullptr;
    sqlite3_prepare_v2(db, "UPDATE Liegeplatz SET Netto = ? WHERE ID = ?", -1, &upd, nullptr);
    for (const fees::MelvoZeile& z : u.zeilen) {
      const QByteArray m = z.zellen[fees::melvo::Miete].toUtf8();
      sqlite3_bind_text(upd, 1, m.constData(), static_cast<int>(m.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(upd, 2, z.id);
      sqlite3_step(upd);
      sqlite3_reset(upd);
    }
    sqlite3_finalize(upd);
    sqlite3_exec(db, "DELETE FROM b.BKP", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO b.BKP (PlatzNr, Kategorie, BKP, PFL, BFL, Miete, MWST, Total) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &ins, nullptr);
    static const int kSpalte[8] = {17, 1, 22, 20, -1, 21, 23, 24};
    for (const fees::MelvoZeile& z : u.zeilen) {
      for (int i = 0; i < 8; ++i) {
        if (kSpalte[i] < 0) {
          sqlite3_bind_double(ins, i + 1, 3.12);
          continue;
        }
        const QByteArray t = z.zellen[kSpalte[i]].toUtf8();
        sqlite3_bind_text(ins, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      }
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "DETACH DATABASE b", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
}

BENCHMARK(BM_TolmListe)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TolmRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MelvoLadenUndBerechnung)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MelvoRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MelvoSpeichern)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MelvoSpeichernRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  core::SpeicherEinrichten();  // as the program sets its heap up
  QCoreApplication app(argc, argv);
  return BenchmarksLaufen(
      argc, argv, [] { U(); }, "Ratios of this run (5,000 berths; medians of 5 repetitions):",
      {{"Tolm yearly fee list / plain query of 13 columns", "BM_TolmListe", "BM_TolmRoh", 2.0},
       {"Melvo list load + Berechnung / plain query of 22 columns", "BM_MelvoLadenUndBerechnung", "BM_MelvoRoh", 2.0},
       {"Melvo store (Netto + BKP) / plain prepared statements", "BM_MelvoSpeichern", "BM_MelvoSpeichernRoh", 2.0}});
}

// What the benchmark binaries share: a console reporter that also keeps the median real time
// of every benchmark run with repetitions, and the time of every one run without them (in
// milliseconds, by the benchmark's name), the printed ratio of two of them against their
// goal, the two sizes a benchmark with a size runs at and its growth from the one to the
// other, the data of each size (JeGroesse), the frame of every benchmark main around them
// (BenchmarksLaufen), its error exit and the folder a benchmark's files lie in.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Ends a benchmark binary whose data could not be prepared: the message on stderr, exit code 1.
[[noreturn]] inline void BenchAbbrechen(const QString& meldung) {
  std::fprintf(stderr, "Benchmark abgebrochen: %s\n", qPrintable(meldung));
  std::exit(1);
}

// A temporary folder for a benchmark's files, removed at the end. The files lie in memory where
// the machine offers it (/dev/shm): both sides of a comparison flush the same pages, and on a
// disk the time of those flushes varies more than the work compared.
inline std::unique_ptr<QTemporaryDir> BenchOrdner() {
  const QString shm = QStringLiteral("/dev/shm");
  const QString vorlage = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
  auto dir = std::make_unique<QTemporaryDir>(vorlage + QStringLiteral("/velmaro-bench-XXXXXX"));
  if (!dir->isValid())
    BenchAbbrechen(QStringLiteral("Kein Ordner für die Benchmarkdaten in %1: %2").arg(vorlage, dir->errorString()));
  return dir;
}

class Medianreporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // The median of a benchmark with repetitions; the one run of a benchmark without them.
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      const bool einzeln = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
      if (r.error_occurred || (!median && !einzeln)) continue;
      const std::string name = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
      zeiten[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1000.0;
    }
  }
  std::map<std::string, double> zeiten;  // milliseconds, median of the repetitions
};

// Prints "<was>  a ms / b ms = ratio  (goal <= ziel: met)"; nothing when one of them did not run.
inline void Verhaeltnis(const Medianreporter& s, const std::string& was, const std::string& a, const std::string& b,
                        double ziel) {
  const auto ia = s.zeiten.find(a), ib = s.zeiten.find(b);
  if (ia == s.zeiten.end() || ib == s.zeiten.end()) return;
  const double v = ia->second / ib->second;
  std::printf("%-56s %8.3f ms / %8.3f ms = %5.2f  (goal <= %.1f: %s)\n", was.c_str(), ia->second, ib->second, v, ziel,
              v <= ziel ? "met" : "NOT MET");
}

// Prints "<was>  a ms / b ms = ratio  (for comparison, no goal)"; nothing when one of them did
// not run.
inline void Vergleich(const Medianreporter& s, const char* was, const std::string& a, const std::string& b) {
  const auto ia = s.zeiten.find(a), ib = s.zeiten.find(b);
  if (ia == s.zeiten.end() || ib == s.zeiten.end()) return;
  std::printf("%-56s %8.3f ms / %8.3f ms = %5.2f  (for comparison, no goal)\n", was, ia->second, ib->second,
              ia->second / ib->second);
}

// Prints "<was>  a ms  (goal <= ziel ms: met)" for a time that has a goal of its own; nothing
// when the benchmark did not run.
inline void Dauer(const Medianreporter& s, const char* was, const std::string& a, double zielMs) {
  const auto ia = s.zeiten.find(a);
  if (ia == s.zeiten.end()) return;
  std::printf("%-56s %8.3f ms  (goal <= %.0f ms: %s)\n", was, ia->second, zielMs, ia->second <= zielMs ? "met" : "NOT MET");
}

// A benchmark that has a size runs at n and at 10 n (their ratio is its growth), in
// milliseconds, the median of 5 repetitions.
inline void BeiZweiGroessen(benchmark::internal::Benchmark* b, int64_t n) {
  b->Arg(n)->Arg(10 * n)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The name of a benchmark run at `anzahl`, as the reporter keeps it ("BM_Liste/5000").
inline std::string Bei(const std::string& name, int64_t anzahl) { return name + "/" + std::to_string(anzahl); }

// Prints the growth of a plain reference run at n and 10 n (BeiZweiGroessen), for comparison
// with a growth that has a goal: how much the machine's caches alone make the same plain work
// grow when its data no longer fits them (no goal).
inline void WachstumZumVergleich(const Medianreporter& s, const std::string& was, const std::string& name, int64_t n) {
  Vergleich(s, ("growth of " + was + ", 10 n / n").c_str(), Bei(name, 10 * n), Bei(name, n));
}

// One ratio a benchmark binary prints: benchmark a against benchmark b, and its goal.
struct Paar {
  std::string was;
  std::string a;
  std::string b;
  double ziel;
};

// The ratio of benchmark a against benchmark b, both run at `anzahl`.
inline Paar PaarBei(int64_t anzahl, const std::string& was, const std::string& a, const std::string& b, double ziel) {
  return {was, Bei(a, anzahl), Bei(b, anzahl), ziel};
}

// The growth of a benchmark run at n and at 10 n (BeiZweiGroessen), printed as "growth of
// <was>, 10 n / n": at most 12 times the time for ten times the data, so that no step of it
// grows faster than its data.
inline Paar Wachstum(const std::string& was, const std::string& name, int64_t n) {
  return {"growth of " + was + ", 10 n / n", Bei(name, 10 * n), Bei(name, n), 12.0};
}

// The frame of a benchmark main: reads the benchmark options, prepares the data before any
// timing (`vorbereiten`, may be empty), runs the registered benchmarks with the median
// reporter, prints `ueberschrift` and the ratio of every pair, then what `danach` prints from
// the times (may be empty), and shuts the library down. Returns the exit code of main; a
// preparation that throws ends the binary through BenchAbbrechen.
inline int BenchmarksLaufen(int argc, char** argv, const std::function<void()>& vorbereiten, const char* ueberschrift,
                            const std::vector<Paar>& paare,
                            const std::function<void(const Medianreporter&)>& danach = {}) {
  benchmark::Initialize(&argc, argv);
  try {
    if (vorbereiten) vorbereiten();
  } catch (const std::exception& e) {
    BenchAbbrechen(QString::fromUtf8(e.what()));
  }
  Medianreporter s;
  benchmark::RunSpecifiedBenchmarks(&s);
  std::printf("\n%s\n", ueberschrift);
  for (const Paar& p : paare) Verhaeltnis(s, p.was, p.a, p.b, p.ziel);
  if (danach) danach(s);
  benchmark::Shutdown();
  return 0;
}

// The data of a benchmark binary for each size it runs at (a benchmark's argument), each made
// from its size on first use. Data that can install itself as the program's harbour
// (Aktivieren) is installed whenever it is asked for. main closes them all (Schliessen) before
// the program's static state goes, the last made first (what one installs on top of the one
// before, such as a printer, is put back in order).
template <class Daten>
class JeGroesse {
 public:
  static Daten& Zu(int64_t anzahl) {
    for (const auto& [groesse, d] : Alle())
      if (groesse == anzahl) return Aktiviert(*d);
    Alle().emplace_back(anzahl, std::make_unique<Daten>(static_cast<int>(anzahl)));
    return Aktiviert(*Alle().back().second);
  }
  static void Schliessen() {
    while (!Alle().empty()) Alle().pop_back();
  }
  // The frame of a benchmark main whose data has a size: BenchmarksLaufen with the data of n
  // and of 10 n made before any timing, and closed afterwards.
  static int Laufen(int argc, char** argv, int64_t n, const char* ueberschrift, const std::vector<Paar>& paare,
                    const std::function<void(const Medianreporter&)>& danach = {}) {
    const int ende = BenchmarksLaufen(argc, argv, [n] { Zu(n), Zu(10 * n); }, ueberschrift, paare, danach);
    Schliessen();
    return ende;
  }

 private:
  static Daten& Aktiviert(Daten& d) {
    if constexpr (requires { d.Aktivieren(); }) d.Aktivieren();
    return d;
  }
  // in the order they were made
  static std::vector<std::pair<int64_t, std::unique_ptr<Daten>>>& Alle() {
    static std::vector<std::pair<int64_t, std::unique_ptr<Daten>>> alle;
    return alle;
  }
};

// What the benchmark binaries share: a console reporter that also keeps the median real time
// of every benchmark run with repetitions, and the time of every one run without them (in
// milliseconds, by the benchmark's name), the printed ratio of two of them against their
// goal, the two sizes a benchmark with a size runs at and its growth from the one to the
// other, judged against the growth of its plain reference (WachstumDrucken, the one place that
// prints a growth line), the data of each size (JeGroesse), the frame of every benchmark main
// around them (BenchmarksLaufen), its error exit and the folder a benchmark's files lie in.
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
#include <optional>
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
  std::printf("%-56s %8.3f ms / %8.3f ms = %5.2f  (goal <= %g: %s)\n", was.c_str(), ia->second, ib->second, v, ziel,
              v <= ziel ? "met" : "NOT MET");
}

// A measure at n and at 10 n (a time, a memory share).
struct Zweimal {
  double beiN;
  double bei10n;
  double wachstum() const { return bei10n / beiN; }
};

// The goals of a growth from n to 10 n: with a plain reference of its own, the program's growth
// at most a quarter above the reference's (the machine's caches spill alike for both at 10 n,
// so a loaded machine moves both); without one, at most 12 times for ten times the data.
constexpr double kWachstumGegenReferenz = 1.25;
constexpr double kWachstumAllein = 12.0;
// A plain reference that grows less than its data (10 times) shows its fixed costs at n (a
// connection opened, a statement prepared), not the machine: the growth is then judged against
// the data's own, 10.
constexpr double kWachstumDerDaten = 10.0;

// Prints the growth line "growth of <was>, 10 n / n". With a reference: the program's growth,
// the reference's and their quotient, against kWachstumGegenReferenz (the quotient taken against
// kWachstumDerDaten where the reference grows less, which the line says); without: the two
// measures (in `einheit`) and the growth, against kWachstumAllein. Every growth line of the
// benchmarks is printed here.
inline void WachstumDrucken(const std::string& was, const Zweimal& programm, const std::optional<Zweimal>& referenz,
                            const char* einheit = "ms") {
  const std::string zeile = "growth of " + was + ", 10 n / n";
  const double g = programm.wachstum();
  if (!referenz) {
    std::printf("%-56s %8.3f %s / %8.3f %s = %5.2f  (goal <= %g: %s)\n", zeile.c_str(), programm.bei10n, einheit,
                programm.beiN, einheit, g, kWachstumAllein, g <= kWachstumAllein ? "met" : "NOT MET");
    return;
  }
  const double r = referenz->wachstum();
  const bool unterDaten = r < kWachstumDerDaten;
  const double q = g / (unterDaten ? kWachstumDerDaten : r);
  std::printf("%-56s %8.2f x / %8.2f x plain%s = %5.2f  (goal <= %g: %s)\n", zeile.c_str(), g, r,
              unterDaten ? " (so / 10)" : "", q, kWachstumGegenReferenz, q <= kWachstumGegenReferenz ? "met" : "NOT MET");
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

// Runden. Work of a fraction of a millisecond makes a noisy ratio: its time moves with every
// spell of the machine, and a plain reference of 0.2 ms gave one line 1.97, 2.44 and 2.58 in
// three runs against its goal of 2. A benchmark whose plain reference takes less than about
// 5 ms at the size of its ratio therefore repeats its work a number of rounds inside each
// measured iteration (a constant k...Runden of its file), and the reference repeats its own as
// often, at n and at 10 n alike: the reference's iteration takes some milliseconds, the ratio
// and the growth stay those of one piece of work each, and the times printed are those of all
// the rounds.

// A benchmark that has a size runs at n and at 10 n (their ratio is its growth), in
// milliseconds, the median of 5 repetitions.
inline void BeiZweiGroessen(benchmark::internal::Benchmark* b, int64_t n) {
  b->Arg(n)->Arg(10 * n)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The same for a benchmark and its plain reference registered in turns, both at n and then both
// at 10 n, so that each side of a ratio runs right after the other and a spell of the machine
// meets them alike (registered one after the other, a long benchmark's reference runs a minute
// later than it).
inline void ImWechselBeiZweiGroessen(const char* name, void (*f)(benchmark::State&), const char* referenz,
                                     void (*r)(benchmark::State&), int64_t n) {
  for (const int64_t groesse : {n, 10 * n})
    for (auto* b : {benchmark::RegisterBenchmark(name, f), benchmark::RegisterBenchmark(referenz, r)})
      b->Arg(groesse)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The name of a benchmark run at `anzahl`, as the reporter keeps it ("BM_Liste/5000").
inline std::string Bei(const std::string& name, int64_t anzahl) { return name + "/" + std::to_string(anzahl); }

// One line a benchmark binary prints: the ratio of benchmark a against benchmark b and its
// goal, or a growth (Wachstum).
struct Paar {
  std::string was;
  std::string a;
  std::string b;
  double ziel;
  // A growth: `was` names what grows, a and b are its runs at 10 n and n, and these its plain
  // reference's (empty for a growth without a reference of its own).
  bool wachstum = false;
  std::string referenzA{};
  std::string referenzB{};
};

// The ratio of benchmark a against benchmark b, both run at `anzahl`.
inline Paar PaarBei(int64_t anzahl, const std::string& was, const std::string& a, const std::string& b, double ziel) {
  return {was, Bei(a, anzahl), Bei(b, anzahl), ziel};
}

// The growth of a benchmark run at n and at 10 n (BeiZweiGroessen), printed by WachstumDrucken
// as "growth of <was>, 10 n / n", judged against the growth of `referenz` (the plain work it is
// compared with, run at the same sizes); without a reference of its own at most 12 times for
// ten times the data.
inline Paar Wachstum(const std::string& was, const std::string& name, int64_t n, const std::string& referenz = {}) {
  Paar p{was, Bei(name, 10 * n), Bei(name, n), referenz.empty() ? kWachstumAllein : kWachstumGegenReferenz, true};
  if (!referenz.empty()) p.referenzA = Bei(referenz, 10 * n), p.referenzB = Bei(referenz, n);
  return p;
}

// Prints one line: a ratio, or a growth through WachstumDrucken; nothing when a benchmark it
// needs did not run.
inline void Drucken(const Medianreporter& s, const Paar& p) {
  if (!p.wachstum) {
    Verhaeltnis(s, p.was, p.a, p.b, p.ziel);
    return;
  }
  const auto zeit = [&s](const std::string& name) -> std::optional<double> {
    const auto i = s.zeiten.find(name);
    return i == s.zeiten.end() ? std::nullopt : std::optional<double>(i->second);
  };
  const auto a = zeit(p.a), b = zeit(p.b);
  if (!a || !b) return;
  std::optional<Zweimal> referenz;
  if (!p.referenzA.empty()) {
    const auto ra = zeit(p.referenzA), rb = zeit(p.referenzB);
    if (!ra || !rb) return;
    referenz = Zweimal{*rb, *ra};
  }
  WachstumDrucken(p.was, Zweimal{*b, *a}, referenz);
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
  for (const Paar& p : paare) Drucken(s, p);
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

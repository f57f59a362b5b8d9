// Stopping a test's child process at each step of its file operations in one folder, to see
// what a kill at that moment leaves.
//
// The child is a process of the test binary itself (a test that runs only as a child). Built
// into that binary (the object library velmaro_dateihalt), Dateihalt.cpp stands in for the
// system's rename, renameat, renameat2, link, linkat, unlink, unlinkat and remove: each call
// whose file lies in the folder given by VELMARO_DATEIHALT ("<folder>|<n>|vor" or "…|nach")
// is counted, and right before (vor) or right after (nach) the n-th the process kills itself
// with SIGKILL, as a kill from outside would stop it there: no destructor, no commit, no
// rollback of its own. Before it does, it says on stderr "halt <call> <file> [<file>]". With
// VELMARO_OHNE_ZWEITNAMEN=1 every link fails with EPERM, as on a file system without hard
// links. Without the variables each call goes to the system unchanged.
#pragma once

#include "core/model/Programm.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace testing_support {

// Runs the child `kind` makes once for every moment of its file operations in `ordner`:
// stopped right before and right after the first, then the second, and so on, until a run
// ends by itself. `vorbereiten` runs before each run; `pruefen` after it, with the step the
// stop hit ("halt rename …/.velmaro-druck-storno.pdf.entwurf …/storno.pdf nach"), empty for
// the run that ended by itself. The child's temporary files go into `tmp` (its home is left
// there when it is killed). Returns every step hit, in order. A child that ends with an error
// or outlives its time fails the test.
QStringList JedenSchrittAbbrechen(const std::function<std::unique_ptr<QProcess>()>& kind, const QString& ordner,
                                  const QString& tmp, bool ohneZweitnamen, const std::function<void()>& vorbereiten,
                                  const std::function<void(const QString& halt)>& pruefen);

// Whether a stop hit the rename of `von` onto `nach` right before and right after it.
void UmbenennenGetroffen(const QStringList& schritte, const QString& von, const QString& nach);

// The program state of a child process working on the data directory `daten` of the test that
// started it (marina.mdb open), installed while this lives.
class KindProgramm {
 public:
  explicit KindProgramm(const QString& daten);
  ~KindProgramm();
  KindProgramm(const KindProgramm&) = delete;
  KindProgramm& operator=(const KindProgramm&) = delete;

 private:
  core::ProgrammZustand zustand_;
};

// A process of this test binary that runs only the test `test` ("GaesteKind.Stornieren"),
// with the environment variable `variable` set to `wert` (the test runs only as a child then).
std::unique_ptr<QProcess> TestAlsKind(const QString& test, const QString& variable, const QString& wert);

// The next print into `datei` after a stop, as far as the question where it goes: what the stop
// left for the file is dealt with. No draft or kept file stays hidden beside it, and where the
// action did not happen (`nichtGeschehen`) the file that stood there before (`vorher` its
// content) stands there again or is kept for the user as "<name> (vorher).<ending>".
void NaechsterDruckRaeumtAuf(const QString& datei, const QByteArray& vorher, bool nichtGeschehen);

}  // namespace testing_support

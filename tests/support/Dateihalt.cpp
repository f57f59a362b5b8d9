/*
 * Kills the process at a chosen file operation and drives the runs that do so. In the child, the
 * replaced system functions pass through one counting step that compares the call's number with a
 * setting read once from the environment. In the parent, a loop starts a fresh child for each
 * moment, reads the step from its stderr and hands it to the caller's check. Further helpers start
 * such a child, give it its program state and inspect what the next print leaves.
 */
#include "support/Dateihalt.h"

#include "platform/print/Drucker.h"
#include "platform/vb/Dateien.h"
#include "support/Responder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <unistd.h>

namespace {

struct Halt {
  std::string ordner;  // empty: no stop
  long schritt = 0;
  bool vorher = true;
  bool ohneZweitnamen = false;
};

const Halt& Einstellung() {
  // Read at the first replaced call and then kept, so the variables must be in place before the
  // process starts. "/tmp/d|3|nach" gives folder /tmp/d, step 3, stop after the call; without both
  // bars the folder stays empty and nothing stops.
  static const Halt halt = [] {
    Halt h;
    const char* e = std::getenv("VELMARO_DATEIHALT");
    if (e && *e) {
      const std::string s(e);
      const size_t a = s.find('|'), b = s.find('|', a + 1);
      if (a != std::string::npos && b != std::string::npos) {
        h.ordner = s.substr(0, a);
        h.schritt = std::atol(s.substr(a + 1, b - a - 1).c_str());
        h.vorher = s.substr(b + 1) == "vor";
      }
    }
    const char* z = std::getenv("VELMARO_OHNE_ZWEITNAMEN");
    h.ohneZweitnamen = z && std::strcmp(z, "1") == 0;
    return h;
  }();
  return halt;
}

std::atomic<long> g_gezaehlt{0};

// Whether the file `pfad` lies in the watched folder (its own entry, not one below).
bool ImOrdner(const char* pfad) {
  const Halt& h = Einstellung();
  if (h.ordner.empty() || !pfad) return false;
  const char* schnitt = std::strrchr(pfad, '/');
  if (!schnitt) return false;
  // Compared as text: with /tmp/d as the folder, /tmp/d/a.pdf matches, but /tmp/d/x/a.pdf and the
  // bare name a.pdf do not.
  return std::string(pfad, size_t(schnitt - pfad)) == h.ordner;
}

void Sagen(const char* was, const char* a, const char* b, const char* wann) {
  std::fprintf(stderr, "halt %s %s%s%s %s\n", was, a, b ? " " : "", b ? b : "", wann);
  std::fflush(stderr);
}

// One step of the watched folder: the system's call, with the stop before or after it.
template <class Aufruf>
int Schritt(const char* was, const char* a, const char* b, Aufruf aufruf) {
  // One file in the folder is enough, and a call with both there still counts once.
  if (!ImOrdner(a) && !ImOrdner(b)) return aufruf();
  const Halt& h = Einstellung();
  const long n = ++g_gezaehlt;
  if (n == h.schritt && h.vorher) {
    // Said before the kill, since SIGKILL leaves no chance to write anything later.
    Sagen(was, a, b, "vor");
    ::kill(::getpid(), SIGKILL);
  }
  const int rc = aufruf();
  if (n == h.schritt && !h.vorher) {
    const int e = errno;
    Sagen(was, a, b, "nach");
    ::kill(::getpid(), SIGKILL);
    errno = e;
  }
  return rc;
}

template <class F>
F System(const char* name) {
  // RTLD_NEXT skips this binary's own definition; a plain call by name would come back here and
  // recurse without end.
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

// The rename variants report the same word "rename", so a check need not know which one the
// library called.
int rename(const char* alt, const char* neu) noexcept {
  static const auto f = System<int (*)(const char*, const char*)>("rename");
  return Schritt("rename", alt, neu, [&] { return f(alt, neu); });
}

int renameat(int altOrdner, const char* alt, int neuOrdner, const char* neu) noexcept {
  static const auto f = System<int (*)(int, const char*, int, const char*)>("renameat");
  return Schritt("rename", alt, neu, [&] { return f(altOrdner, alt, neuOrdner, neu); });
}

int renameat2(int altOrdner, const char* alt, int neuOrdner, const char* neu, unsigned int schalter) noexcept {
  static const auto f = System<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  return Schritt("rename", alt, neu, [&] { return f(altOrdner, alt, neuOrdner, neu, schalter); });
}

int link(const char* datei, const char* zweitname) noexcept {
  static const auto f = System<int (*)(const char*, const char*)>("link");
  return Schritt("link", datei, zweitname, [&] {
    // The refusal sits inside the step, so a failing link is still counted and can be stopped
    // before or after.
    if (!Einstellung().ohneZweitnamen) return f(datei, zweitname);
    errno = EPERM;
    return -1;
  });
}

int linkat(int ordner, const char* datei, int zweitOrdner, const char* zweitname, int schalter) noexcept {
  static const auto f = System<int (*)(int, const char*, int, const char*, int)>("linkat");
  return Schritt("link", datei, zweitname, [&] {
    if (!Einstellung().ohneZweitnamen) return f(ordner, datei, zweitOrdner, zweitname, schalter);
    errno = EPERM;
    return -1;
  });
}

int unlink(const char* datei) noexcept {
  static const auto f = System<int (*)(const char*)>("unlink");
  return Schritt("unlink", datei, nullptr, [&] { return f(datei); });
}

int unlinkat(int ordner, const char* datei, int schalter) noexcept {
  static const auto f = System<int (*)(int, const char*, int)>("unlinkat");
  return Schritt("unlink", datei, nullptr, [&] { return f(ordner, datei, schalter); });
}

int remove(const char* datei) noexcept {
  static const auto f = System<int (*)(const char*)>("remove");
  // Reported as unlink, like the other calls here that delete.
  return Schritt("unlink", datei, nullptr, [&] { return f(datei); });
}

}  // extern "C"

namespace testing_support {

QStringList JedenSchrittAbbrechen(const std::function<std::unique_ptr<QProcess>()>& kind, const QString& ordner,
                                  const QString& tmp, bool ohneZweitnamen, const std::function<void()>& vorbereiten,
                                  const std::function<void(const QString& halt)>& pruefen) {
  QStringList schritte;
  // With two renames in the folder the settings run 1 vor, 1 nach, 2 vor, 2 nach, and 3 vor finds
  // no third step: that run ends normally and four steps are returned. The limit of 99 steps
  // catches a child whose operations never run out.
  for (int schritt = 1; schritt < 100; ++schritt) {
    for (const char* wann : {"vor", "nach"}) {
      vorbereiten();
      const std::unique_ptr<QProcess> p = kind();
      // An empty environment means the child inherits the parent's; inserting into it directly
      // would leave the child only the variables added here.
      QProcessEnvironment env = p->processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment()
                                                                  : p->processEnvironment();
      env.insert(QStringLiteral("VELMARO_DATEIHALT"),
                 QStringLiteral("%1|%2|%3").arg(ordner).arg(schritt).arg(QString::fromLatin1(wann)));
      if (ohneZweitnamen) env.insert(QStringLiteral("VELMARO_OHNE_ZWEITNAMEN"), QStringLiteral("1"));
      env.insert(QStringLiteral("TMPDIR"), tmp);
      p->setProcessEnvironment(env);
      p->start();
      if (!p->waitForFinished(120000)) {
        p->kill();
        p->waitForFinished();
        ADD_FAILURE() << "the child did not end";
        return schritte;
      }
      const QString fehlerkanal = QString::fromUtf8(p->readAllStandardError());
      QString halt;
      for (const QString& z : fehlerkanal.split(u'\n'))
        if (z.startsWith(QStringLiteral("halt "))) halt = z;
      // SIGKILL shows as a crash exit, so a normal exit means no stop was hit: code 0 and no halt
      // line are required.
      if (p->exitStatus() == QProcess::NormalExit) {
        EXPECT_EQ(p->exitCode(), 0) << fehlerkanal.toStdString() << QString::fromUtf8(p->readAllStandardOutput()).toStdString();
        EXPECT_TRUE(halt.isEmpty()) << halt.toStdString();
        pruefen({});
        return schritte;
      }
      EXPECT_FALSE(halt.isEmpty()) << "killed elsewhere: " << fehlerkanal.toStdString();
      schritte << halt;
      pruefen(halt);
    }
  }
  ADD_FAILURE() << "the child never ended by itself";
  return schritte;
}

std::unique_ptr<QProcess> TestAlsKind(const QString& test, const QString& variable, const QString& wert) {
  auto p = std::make_unique<QProcess>();
  p->setProgram(QCoreApplication::applicationFilePath());
  p->setArguments({QStringLiteral("--gtest_filter=") + test});
  // The system environment is copied first, as a set environment replaces the inherited one.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(variable, wert);
  p->setProcessEnvironment(env);
  return p;
}

void NaechsterDruckRaeumtAuf(const QString& datei, const QByteArray& vorher, bool nichtGeschehen) {
  ScriptedResponder antworten;  // a message says where a kept file lies
  QPrinter p(QPrinter::HighResolution);
  p.setOutputFileName(datei);
  EXPECT_TRUE(print::ZielSichern(p));
  const QFileInfo fi(datei);
  // Names with a leading dot are left out of a listing unless Hidden is given.
  EXPECT_EQ(QDir(fi.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".velmaro")), QStringList{})
      << "a draft or a kept file left hidden";
  if (!nichtGeschehen) return;
  QByteArray steht, behalten;
  vb::DateiLesen(datei, &steht);
  // For storno.pdf this reads "storno (vorher).pdf"; either place may hold the old content.
  vb::DateiLesen(vb::Pfad(fi.path(), fi.completeBaseName() + QStringLiteral(" (vorher).") + fi.suffix()), &behalten);
  EXPECT_TRUE(steht == vorher || behalten == vorher) << "the file there before is lost";
}

// Lines are compared whole, in the form the child writes them, so `von` and `nach` must be the
// exact paths passed to the call.
void UmbenennenGetroffen(const QStringList& schritte, const QString& von, const QString& nach) {
  for (const char* wann : {"vor", "nach"})
    EXPECT_TRUE(schritte.contains(QStringLiteral("halt rename %1 %2 %3").arg(von, nach, QString::fromLatin1(wann))))
        << wann << '\n' << schritte.join(u'\n').toStdString();
}

KindProgramm::KindProgramm(const QString& daten) {
  zustand_.sDatenverzeichnis = daten;
  zustand_.dbMarina = db::Database::Open(vb::DateiFinden(daten, QStringLiteral("marina.mdb")));
  core::SetzeProgramm(&zustand_);
}

// The program was given the address of `zustand_`, so it is cleared before the member goes.
KindProgramm::~KindProgramm() { core::SetzeProgramm(nullptr); }

}  // namespace testing_support

// Waiting for locked files: the one wait time, the display hook, the scope of a user action
// and the busy handler every connection of the layer waits with.
#include "platform/db/Sperrwarten.h"

#include "platform/db/Intern.h"

#include <QThread>
#include <algorithm>
#include <iterator>
#include <vector>

namespace db {

namespace {

// One user action: the event-loop level it was opened at, its scopes open at that level, and
// whether one of its waits has run out.
struct Aktion {
  int ebene = 0;
  int scopes = 0;
  bool abgelaufen = false;
};

// The layer is used from the user-interface thread only, so one state serves every connection.
struct Zustand {
  int wartezeit = kSperrWartezeitMs;
  std::function<void(bool)> anzeige;
  std::vector<Aktion> aktionen;  // the open actions, the innermost last, each at a deeper level
  bool angezeigt = false;        // the hook was told of a wait and not yet of its end
};

Zustand& Z() {
  static Zustand z;
  return z;
}

// The hook runs inside SQLite's call: nothing it throws may cross SQLite.
void Melden(bool wartet) {
  Zustand& z = Z();
  z.angezeigt = wartet;
  if (!z.anzeige) return;
  try {
    z.anzeige(wartet);
  } catch (...) {
  }
}

void AnzeigeBeenden() {
  if (Z().angezeigt) Melden(false);
}

int Schleifenebene() { return QThread::currentThread()->loopLevel(); }

// The action a statement waits for: the innermost one when it was opened at the present
// loop level; none when the statement runs in a deeper loop (a modal window's timer or a
// handler without an action of its own), which then waits as outside every action.
Aktion* AktionHier() {
  auto& a = Z().aktionen;
  return !a.empty() && a.back().ebene == Schleifenebene() ? &a.back() : nullptr;
}

// SQLite's busy handler: `versuch` counts the calls for the one lock the statement meets.
// Returns 1 to try again, 0 to fail with SQLITE_BUSY. Sleeps in growing steps as SQLite's
// own busy timeout does, so a lock held for a moment costs a moment.
int Warten(void* p, int versuch) {
  auto* platz = static_cast<detail::Warteplatz*>(p);
  Zustand& z = Z();
  const int grenze = platz->eigeneWartezeit >= 0 ? platz->eigeneWartezeit : z.wartezeit;
  Aktion* aktion = AktionHier();
  if (versuch == 0) {
    if (grenze <= 0 || (aktion && aktion->abgelaufen)) return 0;
    platz->seit.start();
    Melden(true);
  }
  const qint64 vergangen = platz->seit.elapsed();
  if (vergangen >= grenze) {
    if (aktion) aktion->abgelaufen = true;
    AnzeigeBeenden();
    return 0;
  }
  static constexpr int kSchritte[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
  const int schritt = versuch < static_cast<int>(std::size(kSchritte)) ? kSchritte[versuch] : 100;
  sqlite3_sleep(static_cast<int>(std::min<qint64>(schritt, grenze - vergangen)));
  return 1;
}

}  // namespace

int SperrWartezeit() { return Z().wartezeit; }
void SetzeSperrWartezeit(int ms) { Z().wartezeit = std::max(0, ms); }
void SetzeSperrAnzeige(std::function<void(bool)> anzeige) { Z().anzeige = std::move(anzeige); }

Sperraktion::Sperraktion() {
  auto& a = Z().aktionen;
  const int ebene = Schleifenebene();
  // a scope in the loop of the innermost action is part of it; one in a deeper loop (a press
  // in a window that the action shows modally) is an action of its own
  if (a.empty() || ebene > a.back().ebene) a.push_back(Aktion{ebene, 0, false});
  ++a.back().scopes;
}

Sperraktion::~Sperraktion() {
  auto& a = Z().aktionen;
  if (a.empty() || --a.back().scopes > 0) return;
  // the enclosing action goes on with its own state
  a.pop_back();
  AnzeigeBeenden();
}

namespace detail {

void WartenEinrichten(sqlite3* db, Warteplatz* platz) { sqlite3_busy_handler(db, Warten, platz); }

}  // namespace detail

}  // namespace db

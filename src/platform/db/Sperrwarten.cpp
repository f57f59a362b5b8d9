// Waiting for locked files: the one wait time, the display hook, the scope of a user action
// and the busy handler every connection of the layer waits with.
#include "platform/db/Sperrwarten.h"

#include "platform/db/Intern.h"

#include <algorithm>
#include <iterator>

namespace db {

namespace {

// The layer is used from the user-interface thread only, so one state serves every connection.
struct Zustand {
  int wartezeit = kSperrWartezeitMs;
  std::function<void(bool)> anzeige;
  int aktionen = 0;         // Sperraktion scopes open
  bool abgelaufen = false;  // a wait of the current action has run out
  bool angezeigt = false;   // the hook was told of a wait and not yet of its end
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

// SQLite's busy handler: `versuch` counts the calls for the one lock the statement meets.
// Returns 1 to try again, 0 to fail with SQLITE_BUSY. Sleeps in growing steps as SQLite's
// own busy timeout does, so a lock held for a moment costs a moment.
int Warten(void* p, int versuch) {
  auto* platz = static_cast<detail::Warteplatz*>(p);
  Zustand& z = Z();
  const int grenze = platz->eigeneWartezeit >= 0 ? platz->eigeneWartezeit : z.wartezeit;
  if (versuch == 0) {
    if (grenze <= 0 || (z.aktionen > 0 && z.abgelaufen)) return 0;
    platz->seit.start();
    Melden(true);
  }
  const qint64 vergangen = platz->seit.elapsed();
  if (vergangen >= grenze) {
    if (z.aktionen > 0) z.abgelaufen = true;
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
  if (Z().aktionen++ == 0) Z().abgelaufen = false;
}

Sperraktion::~Sperraktion() {
  if (--Z().aktionen > 0) return;
  Z().abgelaufen = false;
  AnzeigeBeenden();
}

namespace detail {

void WartenEinrichten(sqlite3* db, Warteplatz* platz) { sqlite3_busy_handler(db, Warten, platz); }

}  // namespace detail

}  // namespace db

// Waiting for a file another workstation holds. A statement that finds its file locked waits
// for it, retrying, up to one wait time that every connection of the program takes from one
// setting (SperrWartezeit); when the file is still held then, the statement fails with the
// layer's lock message ("Die Datenbank … ist gesperrt …"). The wait is short, so a window
// answers within about three seconds either way.
//
// One user action waits at most once: inside a Sperraktion, once a wait has run out, every
// further lock the action meets, on any file and any connection, fails at once with the lock
// message instead of waiting again. Waits that ended because the file came free do not count.
//
// While a statement waits, the layer says so through a display hook the window layer
// installs (the wait cursor); the layer itself shows nothing.
#pragma once

#include <functional>

namespace db {

// The one setting: how long a statement waits for a locked file, in milliseconds.
constexpr int kSperrWartezeitMs = 2500;
int SperrWartezeit();
void SetzeSperrWartezeit(int millisekunden);

// Called with true when a statement begins to wait for a locked file and with false when the
// wait has run out and when the outermost Sperraktion ends. A wait that ends because the file
// came free is not reported (the statement just goes on); the hook ends its display by itself
// when the program next takes input. It must not use the databases. Empty: nothing shown.
void SetzeSperrAnzeige(std::function<void(bool wartet)> anzeige);

// The scope of one user action (core::AktionAusfuehren opens one). They nest; the outermost
// one begins and ends the action, each with a fresh wait.
class Sperraktion {
 public:
  Sperraktion();
  ~Sperraktion();
  Sperraktion(const Sperraktion&) = delete;
  Sperraktion& operator=(const Sperraktion&) = delete;
};

}  // namespace db

// Waiting for a file another workstation holds. A statement that finds its file locked waits
// for it, retrying, up to one wait time that every connection of the program takes from one
// setting (SperrWartezeit); when the file is still held then, the statement fails with the
// layer's lock message ("Die Datenbank … ist gesperrt …"). The wait is short, so a window
// answers within about three seconds either way.
//
// One user action waits at most once: inside a Sperraktion, once a wait has run out, every
// further lock the action meets, on any file and any connection, fails at once with the lock
// message instead of waiting again. Waits that ended because the file came free do not count.
// An action belongs to the event loop it was opened in: a window the action shows modally
// runs a deeper loop, and each press there is an action of its own with its own wait. A
// statement in a deeper loop that no action of that loop encloses (a timer's tick while a
// modal window is open) waits as outside every action: it is neither refused because the
// enclosing action's wait has run out nor does it use that wait up.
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
// wait has run out and when an action ends. A wait that ends because the file came free is
// not reported (the statement just goes on); the hook ends its display by itself when the
// program next takes input. It must not use the databases. Empty: nothing shown.
void SetzeSperrAnzeige(std::function<void(bool wartet)> anzeige);

// The scope of one user action (core::AktionAusfuehren opens one, and the application object
// one for each user input event). Scopes nest: inside the same event loop the outermost one
// begins and ends the action, with a fresh wait; one opened in a deeper loop than the
// innermost action (a press in a modal window) begins an action of its own, with a fresh
// wait, and the enclosing action goes on with its own state when it ends.
class Sperraktion {
 public:
  Sperraktion();
  ~Sperraktion();
  Sperraktion(const Sperraktion&) = delete;
  Sperraktion& operator=(const Sperraktion&) = delete;
};

}  // namespace db

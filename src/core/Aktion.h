// The boundary of a user action (a menu entry, a toolbar button, the login, saving the
// plans). A database or file error ends the action, not the program: whatever the action
// left open in the program's databases is rolled back, so nothing is half-written, and the
// error's own message is shown (for a database another workstation holds locked: that it
// is locked and to try again; for a row another workstation deleted meanwhile: that nothing
// was stored, as a notice rather than an error).
#pragma once

#include <functional>

namespace core {

// Runs `aktion` inside the boundary; false when it ended with an error (already shown).
// Boundaries may nest: an inner one rolls back only what was opened inside it. The action
// waits for a file another workstation holds once at most (db::Sperraktion): after a wait
// has run out, every further lock in it fails at once with its message. A window the action
// shows modally runs in a deeper event loop: each press there is an action of its own with
// its own wait (the application object delivers every user input inside one), and a timer's
// statement there neither is refused by nor uses up the action's wait.
bool AktionAusfuehren(const std::function<void()>& aktion);

// The display of a wait for a file another workstation holds (db::SetzeSperrAnzeige, set
// once at start): the wait cursor, from the wait's begin until it runs out or the program
// takes input again.
std::function<void(bool wartet)> Wartecursoranzeige();

// The same as a handler to connect to a signal.
std::function<void()> Abgesichert(std::function<void()> aktion);

// A press that deletes, cancels or writes rows as a list, a panel or a plan's selection showed
// them (core::Gezeigt), run as one action: true when it was done. Refused because a row
// changed (db::Konflikt) or went (db::Geloescht) elsewhere since it was shown: the refusal's
// message ("Datensatz geändert", "Datensatz gelöscht"), then `neuFuellen` (the rows shown
// anew, so that the next press acts on what is then shown), and false. Another error: the
// action's message, and false.
bool WieGezeigt(const std::function<void()>& tun, const std::function<void()>& neuFuellen);

// A press that writes a row as a list or panel showed it (a panel's change, an assignment, a
// move, an entry dialog over a list), run as one action: true when it was written. Refused
// because the row changed elsewhere since it was shown (db::Konflikt): the message with the
// offer to show the stored values (core::KonfliktMelden); gone (db::Geloescht): its message
// ("Datensatz gelöscht"). Either way nothing is written, the boxes keep the user's entries and
// `neuFuellen` runs (the list shown anew and the copy the next write compares with taken from
// it, the boxes untouched), so that the next press acts on what is then shown; after it
// `gespeichertZeigen` (the boxes filled with the stored values) when the user asked for them.
// Another error: the action's message, and false.
bool WieGezeigtSchreiben(const std::function<void()>& schreiben, const std::function<void()>& neuFuellen,
                         const std::function<void()>& gespeichertZeigen);

}  // namespace core

// The program's start: directories, settings, the four databases and the program-wide
// recordsets, the plan registry, the main window and the login; then the main loop. Every
// failure on the way ends in a message that names the file concerned and an orderly end.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace core {

struct ProgrammZustand;

// Runs the program; returns the exit status (0 after an orderly end). `registrieren` is
// called once the program state exists and before the main window is made: it wires the
// windows and procedures of every part into P().dienste (app::DiensteVerdrahten).
int Main(const QStringList& argumente, const std::function<void()>& registrieren);

// The start-up up to (not including) the main window, on the given state: directories,
// ve.ini, databases, recordsets, plan registry, first-start files. False with a message
// text naming the file when the program cannot start.
bool Starten(ProgrammZustand& p, const QStringList& argumente, QString* fehler);

// Reads ve.ini into sVeIni (at most 100 lines, then one empty text) and sets
// bZoomAufAuswahl; a missing, damaged or unreadable file, or a line 1 that is no number, gives
// no zoom. Returns the message naming the file when it is not sound, else empty.
QString VeIniLesen(ProgrammZustand& p);

// Writes the empty plan drawing every new plan starts from, with the layers the program
// works with.
bool PlanvorlageSchreiben(const QString& pfad, QString* fehler);

}  // namespace core

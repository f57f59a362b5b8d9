// Documents the program makes for the user (Word letters, Excel lists): where they are
// written, how they are opened in the desktop's program, and printing them without showing.
#pragma once

#include <QString>
#include <functional>

namespace office {

// A free path "<verzeichnis>/<name> <yyyy-MM-dd hh.mm.ss>.<endung>" (with " (2)", " (3)" ... when
// taken). Without a folder: "Velmaro" in the user's documents folder, created when missing.
QString NeuerDateipfad(const QString& name, const QString& endung, const QString& verzeichnis = QString());

// Writes a file through a temporary file in the same folder, which replaces `ziel` only when
// `schreiben` wrote it completely (for libraries that write to a path themselves), so a
// failure never leaves half a file. A new file gets the permissions the user's umask gives
// any new file; a replaced file keeps its own. False with the error text of `schreiben` or of
// the move.
using Schreiber = std::function<bool(const QString& pfad, QString* fehler)>;
bool UeberTemporaereDatei(const QString& ziel, const Schreiber& schreiben, QString* fehler = nullptr);

// What a file opened for the user is, as the message that no program opened it names it.
enum class Dokumentart {
  Liste,     // a list the program wrote (an Excel list)
  Dokument,  // a document the program wrote (a letter)
  Vorlage,   // a template the user opens to edit
};

// Makes a document for the user and opens it: `schreiben` writes it to `pfad`, then it is
// opened (GeschriebenesOeffnen). A failure to write is shown in a message box ("Hinweis").
// Returns the path, or the empty text when nothing was written; a document written that no
// program opened is written all the same.
QString ErstellenUndOeffnen(const QString& pfad, const Schreiber& schreiben, Dokumentart art = Dokumentart::Dokument);

// Opens a file for the user in the desktop's program for it, through the desktop's opener
// (xdg-open, the file its one argument). A program took it when the opener ends with 0 or is
// still running after three seconds (it runs the program it found); meanwhile the window
// keeps drawing and the user's input waits. When there is no opener on the PATH, or the opener
// ends with a failure within that time (no program found for the file, or it could not be
// started), the user is told where the file lies and that no program on this computer is set
// to open it; false then. Writing it did not fail: the message says so, it does not call the
// file's writing failed. Every file the program opens for the user is opened here. Tests switch
// opening off: while the test mode of QStandardPaths is on, nothing is started unless a test
// installs an opener (SetzeOeffner).
bool GeschriebenesOeffnen(const QString& pfad, Dokumentart art = Dokumentart::Dokument);
// That message: "Die Liste wurde unter „<path>“ gespeichert. Auf diesem Computer ist kein
// Programm eingerichtet, das sie öffnet." (a document: "Das Dokument …, das es öffnet."; a
// template: "Die Vorlage liegt unter „<path>“. …").
QString NichtGeoeffnetHinweis(const QString& pfad, Dokumentart art);
using Oeffner = std::function<bool(const QString&)>;
// Installs the function that opens files, true when it opened one (an empty one restores the
// desktop's opener); returns the one before.
Oeffner SetzeOeffner(Oeffner o);

// Prints a document without showing it, through LibreOffice in headless mode, on the named
// printer (the system's default printer when empty), `kopien` times as jobs of their own (none
// when below 1). When LibreOffice is not installed the user is told so and the document is
// opened instead (GeschriebenesOeffnen: when no program opens it, the user is told where it
// lies). False, with an error text, when the print failed or nothing opened the document.
bool DokumentDrucken(const QString& pfad, const QString& drucker = QString(), QString* fehler = nullptr,
                     int kopien = 1);
// Converts an old binary Word document into a .docx file `docx` through LibreOffice in headless
// mode. False with an empty error text when LibreOffice is not installed, with a message when
// the conversion failed (nothing is written then).
bool DocxUmwandeln(const QString& doc, const QString& docx, QString* fehler = nullptr);
// The LibreOffice program: the one set, else "soffice" or "libreoffice" on the PATH.
QString LibreOfficeProgramm();
void SetzeLibreOfficeProgramm(const QString& pfad);

}  // namespace office

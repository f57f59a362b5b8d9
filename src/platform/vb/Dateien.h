// File helpers: finding files regardless of letter case, reading text in the encodings
// found in settings files, and writing every file through one safe path.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vb {

// Joins a directory and a file name with "/".
QString Pfad(const QString& verzeichnis, const QString& name);

// The path of `name` inside `verzeichnis`, matched without regard to letter case
// ("EXVRSG.ini" finds "exvrsg.ini"). When no such file exists the path is built with
// `name` as given, so a file written anew takes that spelling.
QString DateiFinden(const QString& verzeichnis, const QString& name);

// Decodes file bytes. A file in UTF-16 is read as UTF-16: by its byte-order mark (FF FE little,
// FE FF big endian, as Excel's "Unicode text" and Notepad write it), or without one by its NUL
// bytes (in text of Latin script one byte of nearly every character is NUL, and a file in
// UTF-8 or Windows-1252 holds none). Any other file line by line: a line valid as UTF-8 is read
// as UTF-8, any other as Windows-1252, the encoding of files written by Windows programs (a
// UTF-8 BOM at the start is dropped). Line ends are kept as they stand; what is no character
// reads as U+FFFD.
QString TextDekodieren(const QByteArray& bytes);
// The same for files whose text is stored (imports): nullopt with a text naming the first line
// ("Zeile n ...", counted as vb::TextdatensaetzeLesen counts) that is not read soundly: a line
// that is not UTF-8 but holds a whole UTF-8 sequence (two encodings mixed in one line), a byte
// Windows-1252 lacks, or in UTF-16 a unit that is no whole character.
std::optional<QString> TextDekodierenEindeutig(const QByteArray& bytes, QString* fehler);
QByteArray Windows1252(const QString& text);  // characters outside the code page become '?'
// True when Windows-1252 holds the character ('?' included); a character it lacks is written as '?'.
bool InWindows1252(QChar c);
QString AusWindows1252(QByteArrayView bytes);

// Who may read a written file. `Ueblich`: a new file gets the permissions the user's umask
// gives any new file and a replaced file keeps its own; `NurEigentuemer`: read and write for
// the owner alone, also where the replaced file allowed more (for files holding secrets).
enum class Dateirechte { Ueblich, NurEigentuemer };

// Writes the whole file or nothing: the bytes go to a temporary file that replaces the old
// one only when everything was written. Returns false and an error text naming the file.
bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr,
                    Dateirechte rechte = Dateirechte::Ueblich);

// Whether a rename may take the place of a file that stands under the new name.
enum class Vorhandenes { Behalten, Ersetzen };

// Gives the file `von` the name `nach` in one step, in the same folder: the file is seen under
// exactly one of the two names at every moment and nothing is ever copied. An existing file
// `nach` is never replaced, unless `vorhandenes` is Ersetzen (a file the user agreed to
// replace): then it is replaced in the same step, never missing in between. The folder's
// entry is then forced to the disk (OrdnerSichern), so the new name survives a power cut.
// False and an error text naming both files otherwise.
bool DateiUmbenennen(const QString& von, const QString& nach, QString* fehler = nullptr,
                     Vorhandenes vorhandenes = Vorhandenes::Behalten);

// The name of a file of the program's own beside the file `pfad` (its draft, the file it
// replaces kept aside): in the same folder, `praefix` + the file's name + `endung`. Where that
// is longer than the folder's file system allows a name, the file's name is cut and a check
// sum of the whole name follows the cut, so that the name fits wherever the file's own fits and
// still belongs to this file alone.
QString Nebenname(const QString& pfad, const QString& praefix, const QString& endung);

// The file a path names: a symbolic link is followed to the file it points to (a link onto a
// link too, one that points nowhere to where it points), any other path is given as it is.
// The empty text with the system's reason (Systemgrund) for links that go round in a circle.
QString Verweisziel(const QString& pfad, QString* grund = nullptr);

// A file put in place of another one that is kept until the step the new one belongs to holds:
// Einsetzen gives `von` the name `nach` and keeps the file that stood there under `beiseite`
// (a second name of the same file where the file system has them, so that `nach` is never
// missing; else it is renamed there first). Bestaetigen lets the kept file go; Zuruecknehmen
// (or the destructor, when neither was called) puts it back under `nach` in one step, or removes
// the new file where nothing stood. Every step is forced to the disk.
//
// A process stopped in between leaves what Aufraeumen finishes before the next replacement of
// the same file: a kept file with nothing under `nach` (stopped before the new file got the
// name) goes back; a kept second name of the file that still stands goes; a kept file beside
// a new one is of a step that may or may not have held, and is given a name the user sees
// ("brief (vorher).pdf"), so it is never lost.
class Ersetzung {
 public:
  Ersetzung() = default;
  Ersetzung(Ersetzung&& andere) noexcept;
  Ersetzung& operator=(Ersetzung&& andere) noexcept;
  ~Ersetzung();

  // False with an error text naming the file: nothing changed (a folder under `nach`, a kept
  // file already under `beiseite`, a rename the system refuses).
  bool Einsetzen(const QString& von, const QString& nach, const QString& beiseite, QString* fehler = nullptr);
  // Whether a replacement waits for Bestaetigen or Zuruecknehmen.
  bool Offen() const { return offen_; }
  void Bestaetigen();
  // True when the file under `nach` is again the one that stood there (or none, as before);
  // false with the message saying where the files lie when that cannot be done, and false at
  // once when nothing waits.
  bool Zuruecknehmen(QString* fehler = nullptr);

  // What a stopped replacement of `nach` left under `beiseite`, finished as said above. The
  // path the kept file now lies under when it was given a name of its own, else empty.
  static QString Aufraeumen(const QString& nach, const QString& beiseite);

 private:
  QString nach_, beiseite_;
  bool offen_ = false;
  bool vorher_ = false;  // a file stood under `nach` and is kept under `beiseite`
};

// The system's reason for a failed file operation (an errno value) in German, as a message
// gives it after a colon: "Kein Speicherplatz auf dem Gerät" (without a closing full stop).
QString Systemgrund(int fehlernummer);

// Forces a written file's contents to the disk; false with the system's reason (Systemgrund)
// when the file cannot be opened or the system reports that its data did not all reach it.
bool DateiSichern(const QString& pfad, QString* grund = nullptr);

// Why the file `pfad` cannot be written now, found by trying: it is opened for appending
// (made when missing), a block of 64 KiB is appended and forced to the disk. The system's
// reason (Systemgrund), or empty when all of it went. The file is left longer than it was (or
// made): meant for a file that failed and is removed after.
QString Schreibgrund(const QString& pfad);

// Forces the entries of a folder (files created, renamed or removed in it) to the disk, where
// the system allows it; a folder that cannot be opened is passed over.
void OrdnerSichern(const QString& ordner);

// Reads the whole file; false with an error text naming the file when it cannot be read.
bool DateiLesen(const QString& pfad, QByteArray* inhalt, QString* fehler = nullptr);

// True for a path written for the old platform ("C:\...", "\\server\...").
bool IstWindowsPfad(const QString& pfad);

}  // namespace vb

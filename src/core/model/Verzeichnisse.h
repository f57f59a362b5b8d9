// The program directory (per-workstation settings) and the two working directories named
// by its dravex.ini: the data directory (databases, shared settings, templates) and the
// drawings directory (plan drawings).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace core {

// --program-dir DIR, else $VELMARO_HOME, else ~/.config/velmaro.
QString ProgrammverzeichnisBestimmen(const QStringList& argumente);

struct Arbeitsverzeichnisse {
  QString datenverzeichnis;
  QString zeichnungsverzeichnis;
  bool ersterStart = false;  // dravex.ini was just written
};

// Reads dravex.ini of the program directory. On a first start (no dravex.ini) the program
// directory is created when needed and the file is written, pointing at "daten" and
// "zeichnungen" beside it; both directories are created. A file with fewer than two items,
// a Windows path or a directory that does not exist gives nullopt and an error text naming
// the file.
std::optional<Arbeitsverzeichnisse> DravexIniLesenOderAnlegen(const QString& programmverzeichnis, QString* fehler);

// Writes dravex.ini (two quoted lines).
bool DravexIniSchreiben(const QString& programmverzeichnis, const QString& datenverzeichnis,
                        const QString& zeichnungsverzeichnis, QString* fehler);

// What the program does without a sound ve.ini: it does not zoom to the selection.
QString VeIniVorgabe();
// The zoom-to-selection flag of the lines of ve.ini read from `pfad`: true when line 1 is a
// number other than 0. An empty or missing line 1 is "0"; a line 1 that is no number (a
// damaged file's bytes) gives false and `meldung` naming the file and the item.
bool ZoomAusVeIni(const QStringList& zeilen, const QString& pfad, QString* meldung);

}  // namespace core

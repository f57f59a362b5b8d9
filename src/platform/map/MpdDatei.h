// The plan drawing file (.MPD): a versioned JSON document with the layers and then the
// objects with their geometry in map units. The format is described for people who
// generate plans from survey data in docs/mpd-format.md.
//
// Reading is strict: a file that is not JSON, not a plan drawing, of a newer version or
// inconsistent (an object on a layer that does not exist, a coordinate that is not a
// number, an area with fewer than three corners) is refused as a whole, with the reason.
// Writing goes through vb::DateiSchreiben, so a crash or a full disk never leaves half a
// plan: the old file stays until the new one is complete.
#pragma once

#include "platform/map/Zeichnung.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace map::mpd {

inline constexpr int kVersion = 1;
inline constexpr char kFormat[] = "Velmaro-Plan";

// Reads a document into an empty drawing; false with the reason when it is refused (the
// drawing may then hold part of it: callers read into a fresh drawing, see Laden).
bool Lesen(const QByteArray& daten, Zeichnung& z, QString* fehler);
QByteArray Schreiben(const Zeichnung& z);

// A drawing file as a workstation loaded or wrote it, to tell later whether another
// workstation has written it since: two states are the same file when both are missing or
// both have the same size and content hash. The modification time is shown in messages but
// not compared: clocks and network shares make it a poor witness, and a file rewritten with
// the same content holds nothing that could be lost.
struct Dateistand {
  bool vorhanden = false;
  qint64 groesse = 0;
  QDateTime zeit;
  QByteArray hash;  // SHA-256 of the content
  bool gleicheDatei(const Dateistand& o) const {
    return vorhanden == o.vorhanden && (!vorhanden || (groesse == o.groesse && hash == o.hash));
  }
};
// The file as it is on disk now; not `vorhanden` when it is missing or cannot be read.
Dateistand StandLesen(const QString& pfad);

// Loads the file into `z` only when all of it is sound; otherwise `z` is left empty and
// the error text names the file. `stand` gets the file as it was read (not `vorhanden`
// when the load failed). The loaded drawing counts as unchanged.
bool Laden(const QString& pfad, Zeichnung& z, QString* fehler, Dateistand* stand = nullptr);
// Writes the drawing; a drawing whose file would not load again is refused and the file
// on disk is left as it was. `stand` gets the file as written.
bool Speichern(const Zeichnung& z, const QString& pfad, QString* fehler, Dateistand* stand = nullptr);

}  // namespace map::mpd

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
#include <QString>

namespace map::mpd {

inline constexpr int kVersion = 1;
inline constexpr char kFormat[] = "Velmaro-Plan";

// Reads a document into an empty drawing; false with the reason when it is refused (the
// drawing may then hold part of it: callers read into a fresh drawing, see Laden).
bool Lesen(const QByteArray& daten, Zeichnung& z, QString* fehler);
QByteArray Schreiben(const Zeichnung& z);

// Loads the file into `z` only when all of it is sound; otherwise `z` is left empty and
// the error text names the file.
bool Laden(const QString& pfad, Zeichnung& z, QString* fehler);
bool Speichern(const Zeichnung& z, const QString& pfad, QString* fehler);

}  // namespace map::mpd

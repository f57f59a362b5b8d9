// The harbour ground plans of the notes window: the plans of Bereich by name and their
// drawings, and the marking of the berths in a drawing shown apart from the plan windows.
//
// The berth numbers are read once per marking in one query of marina.mdb; the program-wide
// recordsets (rsLiegeplatz, rsBereich) are not moved, since the berth data sheet and other
// windows read and write at their current records. A berth object is a drawing object filed
// by plan::Nummernindex (never one on "TUER" or "Liegeplatz_PR", never a blank PrimaryID); its
// berth is the Liegeplatz row whose RNummer equals the object's leading number.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

namespace db {
class Database;
}
namespace map {
class Zeichnung;
}

namespace notes {

struct Grundriss {
  int32_t id = 0;
  QString name;   // Bereich.Bezeichnung
  QString datei;  // Bereich.PlanDatei
};

// Every plan record of Bereich in stored order.
QList<Grundriss> GrundrisseLesen(const db::Database& marina);
// The plan of that name (exactly); of several with one name the last.
std::optional<Grundriss> GrundrissNachName(const QList<Grundriss>& plaene, const QString& name);
// The plan of that id.
std::optional<Grundriss> GrundrissNachId(const QList<Grundriss>& plaene, int32_t id);
// The drawing's path in the drawings directory.
QString Zeichnungspfad(const QString& zeichnungsverzeichnis, const Grundriss& plan);

// The berth numbers (RNummer) of marina.mdb: all, and those released for guests (GastBelegt
// False or Null).
struct Liegeplatznummern {
  QSet<double> alle;
  QSet<double> frei;
};
Liegeplatznummern LiegeplatznummernLesen(const db::Database& marina);

enum class Ansicht {
  FreiePlaetze,  // "Zeige FREIE Plätze": the berths released for guests
  Normal,        // "normale Ansicht": every berth that has a berth record
};

// Marks the berths of the view in the drawing: the marks of before are dropped, the berth
// objects of the view selected (in one bundle), and the layers "Liegeplatz" (both views) and
// "Liegeplatz_FREI" (free berths) made selectable and active. Returns how many objects are
// marked. The drawing's file is not touched.
int PlaetzeMarkieren(map::Zeichnung& z, const Liegeplatznummern& nummern, Ansicht ansicht);

}  // namespace notes

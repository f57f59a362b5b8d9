// The cylinders whose door symbols are selected on the plans, the persons who can open all of
// them, and the history of a key from the issue protocol.
#pragma once

#include "locking/model/Schluesselliste.h"
#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace map {
class Zeichnung;
}

namespace locking {

// A plan's drawing for the walk; plans without a drawing are skipped.
struct PlanZeichnung {
  int32_t planId = 0;
  const map::Zeichnung* zeichnung = nullptr;
};

struct ZylinderListe {
  QStringList zeilen;            // "designation / short code", "(NoName) / ...", "(undefiniert)"
  std::vector<int64_t> ids;      // the cylinder id of each line, 0 for "(undefiniert)"
  bool gekappt = false;          // the walk stopped at the cap
  int bereichFehlt = 0;          // cylinders whose plan record is missing (one message each)
};

// Walks the plan records by id and, on each plan's drawing, the selected objects of the layer
// "TUER" with a number, in the drawing's order; each gives one line. The line that makes
// `kappe` lines ends the walk (gekappt): the caller shows its message and stops. The program-wide
// bSelektionMelden is off during the walk and has its value back afterwards, also when it throws.
ZylinderListe SelektierteZylinderLesen(const db::Database& marina, const std::vector<PlanZeichnung>& plaene, int kappe);

// The key groups whose key opens every cylinder of `ids`: the rows of AbfAllGroupKey in its
// order, each kept when AbfGroupZyl of its group lists every id. None when `ids` is empty or
// holds a 0 (a door symbol without cylinder is opened by no key).
std::vector<SchluesselZeile> GruppenFuerZylinder(const db::Database& marina, const std::vector<int64_t>& ids);

// One person row of the person grids: the id and the 13 texts (Null as empty).
struct PersonZeile {
  int64_t id = 0;
  std::array<QString, 13> felder;
};

// The persons who can open every cylinder of `ids` (query AbfZylinderPerson per cylinder), in
// the order of the Person table; with no ids every person.
std::vector<PersonZeile> PersonenFuerZylinder(const db::Database& marina, const std::vector<int64_t>& ids);

// --- key history ---------------------------------------------------------------------------

// A row of the history's key grid.
struct HistorySchluessel {
  bool gruppe = true;
  int64_t id = 0;      // group id or cylinder id (column 5 of its query)
  QString typNr;       // "Gruppe 3", "Einzel 7"
  QString bezeichnung; // "designation / key number", "( ? ) / kein Eintrag"
};

// The group keys (AbfAllGroupKey) and then the own keys (AbfAllEKey).
std::vector<HistorySchluessel> HistorySchluesselLesen(const db::Database& marina);

enum class Zeitraum { Jetzt, Alle, Von, Bis, Zwischen };

// The bounds a period hands to the queries: "jetzt" AbfBisHeute with the lower bound, every
// other AbfNachDatum with both. A picked bound keeps its value; the others are the text
// "1.1.2000" (lower) or now (upper).
struct Periode {
  Zeitraum art = Zeitraum::Jetzt;
  QDateTime von;   // as picked; used by "von" and "zwischen"
  QDateTime bis;   // as picked; used by "bis" and "zwischen"
};

struct HistoryZeile {
  std::array<QString, 17> zellen;
  int64_t personId = 0;  // 0 when the person is no longer in the person table
};

// The issues of the key in the period, in the protocol query's order, with the person's data
// as stored now (or the name as at the issue when the person is gone).
std::vector<HistoryZeile> HistoryAnzeigen(const db::Database& marina, const db::Database& protocol,
                                          const HistorySchluessel& schluessel, const Periode& periode,
                                          const QDateTime& jetzt);

// A date and time of the history's date fields: "d. mmm. yyyy   h:mm Uhr".
QString HistoryDatumText(const QDateTime& d);

// A print width: the stored width divided by 4, halves to the even number.
int Druckbreite(int breite);

}  // namespace locking

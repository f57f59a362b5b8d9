// The rows of the key list: the group keys (all, or those a search finds) and the own keys of
// the cylinders (of all plans or of one), each with its free and total count.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace locking {

struct SchluesselZeile {
  std::array<QString, 4> spalten;      // "Nr.", designation, key number or plan, "Anzahl" (free/all)
  bool nullNummer = false;             // query column 0 is Null
  int64_t id = 0;                      // group id or cylinder id
  int64_t frei = 0;                    // keys not issued
  std::optional<double> tuer;          // own keys: the cylinder's door number
};

// The search of the key list.
enum class Schluesselsuche { Keine, Nummer, Fortlaufend, Bezeichnung };

// Group keys: AbfAllGroupKey, or with a search its query (Abfsortkeynummer, Abfsortkeyfort,
// Abfsortkeybez) with every parameter the text.
std::vector<SchluesselZeile> GruppenSchluesselLesen(const db::Database& marina, Schluesselsuche suche = Schluesselsuche::Keine,
                                                    const QString& text = QString());
// Own keys of the cylinders: AbfAllEKey, or of one plan (AbfAllEKeyBereich).
std::vector<SchluesselZeile> EinzelSchluesselLesen(const db::Database& marina, std::optional<int64_t> planId);

// "free/all", empty when a count is Null.
QString AnzahlText(const db::Value& frei, const db::Value& alle);

}  // namespace locking

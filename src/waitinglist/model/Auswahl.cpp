/*
 * Stores each row click twice, as the last click for change and delete and in a slot for
 * assignment, and answers by comparing list numbers.
 */
#include "waitinglist/model/Auswahl.h"

namespace waitinglist {

void Auswahl::Klick(int liste, qint64 id, const QString& eingang, const QString& name) {
  letzte_ = {liste, id, eingang, name};
  gemerkt_[static_cast<size_t>(Platz(liste))] = letzte_;
}

void Auswahl::Vergessen(int liste) {
  if (letzte_.liste == liste) letzte_ = {};
  GewaehlteZeile& z = gemerkt_[static_cast<size_t>(Platz(liste))];
  // Slot 2 may hold a row of the other list of the pair 3 and 4, which has to stay.
  if (z.liste == liste) z = {};
}

std::optional<qint64> Auswahl::FuerAenderung(int liste) const {
  if (letzte_.liste != liste) return std::nullopt;
  return letzte_.id;
}

std::optional<GewaehlteZeile> Auswahl::FuerZuweisung(int liste) const {
  const GewaehlteZeile& z = gemerkt_[static_cast<size_t>(Platz(liste))];
  if (z.liste != liste) return std::nullopt;
  return z;
}

}  // namespace waitinglist

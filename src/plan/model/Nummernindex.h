// The berth numbers of one plan drawing, found by their leading number: every drawing object
// with a PrimaryID is filed under vb::Val of that PrimaryID ("00123" and "123" are one number),
// so the lists that mark berths on the plans look each number up once instead of walking
// every object for every row.
//
// Objects on the layers "TUER" (cylinder numbers) and "Liegeplatz_PR" (receipt numbers of
// the provisional berth points) carry numbers of their own and are never filed.
#pragma once

#include "platform/map/Zeichnung.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

namespace plan {

// The leading number of a text as the marking compares it (vb::Val).
double FuehrendeZahl(const QString& text);

class Nummernindex {
 public:
  // Only notes the layers whose objects are never filed; the numbers are filed on first use.
  explicit Nummernindex(const map::Zeichnung& z);

  const map::Zeichnung& zeichnung() const { return z_; }
  // True for an object that is filed: a PrimaryID that is not blank, not on "TUER" or
  // "Liegeplatz_PR".
  bool gefuehrt(const map::Objekt& o) const;

  // The objects whose PrimaryID has this leading number, in list order.
  const std::vector<int32_t>& objekte(double nummer) const;
  // The objects whose trimmed PrimaryID equals the trimmed text exactly.
  std::vector<int32_t> objekteMitText(const QString& text) const;
  // The objects whose trimmed PrimaryID is one of these texts (already trimmed), in list
  // order: one pass over the drawing.
  std::vector<int32_t> objekteMitTexten(const QSet<QString>& getrimmt) const;
  // Every filed object, in list order.
  const std::vector<int32_t>& alle() const;

 private:
  void aufbauen() const;

  const map::Zeichnung& z_;
  std::vector<int32_t> ohne_;  // the layers whose objects are never filed
  mutable bool gebaut_ = false;
  mutable QHash<double, std::vector<int32_t>> nachZahl_;
  mutable std::vector<int32_t> alle_;
};

// What a marking does with the objects it does not select.
enum class Abwahl {
  Keine,        // every other object keeps its state
  Nummerierte,  // the other numbered objects of the index are deselected
  Alle,         // every other object of the drawing is deselected
};

// One plan's step of a marking: selects the objects `diese` and treats the others as `abwahl`
// says. The caller bundles the changes (map::Zeichnung::Buendel).
void AuswahlSetzen(map::Zeichnung& z, const Nummernindex& index, const std::vector<int32_t>& diese, Abwahl abwahl);

// The objects of the index whose leading number is among `zahlen` (any container of double),
// number after number.
template <class Zahlen>
std::vector<int32_t> ObjekteMitZahlen(const Nummernindex& index, const Zahlen& zahlen) {
  std::vector<int32_t> l;
  for (double n : zahlen) {
    const std::vector<int32_t>& o = index.objekte(n);
    l.insert(l.end(), o.begin(), o.end());
  }
  return l;
}

}  // namespace plan

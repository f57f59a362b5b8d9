#include "plan/model/Nummernindex.h"

#include "platform/vb/Vb.h"

#include <QSet>

namespace plan {

double FuehrendeZahl(const QString& text) { return vb::Val(text); }

Nummernindex::Nummernindex(const map::Zeichnung& z) : z_(z) {
  std::vector<int32_t> ohne;
  for (const char* name : {"TUER", "Liegeplatz_PR"})
    for (const map::Layer& l : z.layer())
      if (l.name == QString::fromUtf8(name)) ohne.push_back(l.handle);
  z.fuerJedesObjekt([&](const map::Objekt& o) {
    if (o.primaryId.trimmed().isEmpty()) return;
    for (int32_t h : ohne)
      if (o.layer == h) return;
    nachZahl_[FuehrendeZahl(o.primaryId)].push_back(o.handle);
    alle_.push_back(o.handle);
  });
}

const std::vector<int32_t>& Nummernindex::objekte(double nummer) const {
  static const std::vector<int32_t> leer;
  auto it = nachZahl_.constFind(nummer);
  return it == nachZahl_.constEnd() ? leer : *it;
}

std::vector<int32_t> Nummernindex::objekteMitText(const QString& text) const {
  const QString gesucht = text.trimmed();
  std::vector<int32_t> ergebnis;
  if (gesucht.isEmpty()) return ergebnis;
  for (int32_t h : objekte(FuehrendeZahl(gesucht))) {
    const map::Objekt* o = z_.objekt(h);
    if (o && o->primaryId.trimmed() == gesucht) ergebnis.push_back(h);
  }
  return ergebnis;
}

void AuswahlSetzen(map::Zeichnung& z, const Nummernindex& index, const std::vector<int32_t>& diese, Abwahl abwahl) {
  if (abwahl != Abwahl::Keine) {
    const QSet<int32_t> ja(diese.begin(), diese.end());
    std::vector<int32_t> weg;
    if (abwahl == Abwahl::Nummerierte) {
      for (int32_t h : index.alle())
        if (!ja.contains(h)) weg.push_back(h);
    } else {
      z.fuerJedesObjekt([&](const map::Objekt& o) {
        if (o.ausgewaehlt && !ja.contains(o.handle)) weg.push_back(o.handle);
      });
    }
    for (int32_t h : weg) z.auswaehlen(h, false);
  }
  for (int32_t h : diese) z.auswaehlen(h, true);
}

}  // namespace plan

/*
 * Finds drawing objects by number and turns such finds into a selection. Lookups by numeric value
 * go through a hash that is filled in one pass and then reused, while lookups by text walk the
 * drawing on each call. Both admit objects through the same test, gefuehrt. The index refers to
 * the drawing without owning it, so the drawing must outlive it.
 */
#include "plan/model/Nummernindex.h"

#include "platform/vb/Vb.h"


namespace plan {

double FuehrendeZahl(const QString& text) {
  // the berth numbers are plain digits: read them directly, everything else as vb::Val reads it
  const QStringView t = QStringView(text).trimmed();
  // Up to 15 digits fit both qint64 and double exactly, so the direct reading loses nothing;
  // "00123" gives 123.
  if (t.isEmpty() || t.size() > 15) return vb::Val(text);
  qint64 n = 0;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return vb::Val(text);
    n = n * 10 + (c.unicode() - u'0');
  }
  return static_cast<double>(n);
}

// Several layers may bear one of these names, so every match is noted. The handles are taken once,
// here.
Nummernindex::Nummernindex(const map::Zeichnung& z) : z_(z) {
  for (const char* name : {"TUER", "Liegeplatz_PR"})
    for (const map::Layer& l : z.layer())
      if (l.name == QString::fromUtf8(name)) ohne_.push_back(l.handle);
}

bool Nummernindex::gefuehrt(const map::Objekt& o) const {
  if (o.primaryId.isEmpty()) return false;
  for (int32_t h : ohne_)
    if (o.layer == h) return false;
  return !QStringView(o.primaryId).trimmed().isEmpty();  // read in place, no copy of the text
}

void Nummernindex::aufbauen() const {
  // Filing happens once per index; objects added or renumbered in the drawing afterwards do not
  // appear in alle() or objekte().
  if (gebaut_) return;
  gebaut_ = true;
  z_.fuerJedesObjekt([&](const map::Objekt& o) {
    if (!gefuehrt(o)) return;
    nachZahl_[FuehrendeZahl(o.primaryId)].push_back(o.handle);
    alle_.push_back(o.handle);
  });
}

const std::vector<int32_t>& Nummernindex::alle() const {
  aufbauen();
  return alle_;
}

const std::vector<int32_t>& Nummernindex::objekte(double nummer) const {
  static const std::vector<int32_t> leer;
  aufbauen();
  auto it = nachZahl_.constFind(nummer);
  return it == nachZahl_.constEnd() ? leer : *it;
}

std::vector<int32_t> Nummernindex::objekteMitText(const QString& text) const {
  const QString gesucht = text.trimmed();
  if (gesucht.isEmpty()) return {};
  return objekteMitTexten({gesucht});
}

std::vector<int32_t> Nummernindex::objekteMitTexten(const QSet<QString>& getrimmt) const {
  std::vector<int32_t> ergebnis;
  if (getrimmt.isEmpty()) return ergebnis;
  z_.fuerJedesObjekt([&](const map::Objekt& o) {
    if (!gefuehrt(o)) return;
    // a number without blanks around it, as nearly all are, is looked up as it is (no copy)
    const QString& id = o.primaryId;
    // Taking the first and last character is valid because gefuehrt has already turned away empty
    // texts.
    const bool rand = id.front().isSpace() || id.back().isSpace();
    const bool gefunden = rand ? getrimmt.contains(id.trimmed()) : getrimmt.contains(id);
    if (gefunden) ergebnis.push_back(o.handle);
  });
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
      // Handles are gathered first and deselected after the walk, so the drawing is not changed
      // while it is being iterated. Objects in both sets are never switched off in between.
      z.fuerJedesObjekt([&](const map::Objekt& o) {
        if (o.ausgewaehlt && !ja.contains(o.handle)) weg.push_back(o.handle);
      });
    }
    for (int32_t h : weg) z.auswaehlen(h, false);
  }
  for (int32_t h : diese) z.auswaehlen(h, true);
}

}  // namespace plan

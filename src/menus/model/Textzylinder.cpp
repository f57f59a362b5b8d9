#include "menus/model/Textzylinder.h"

#include "core/model/Programm.h"

namespace menus {

QString Trennzeichen(Textwahl eintrag) {
  switch (eintrag) {
    case Textwahl::MitPfeil: return QStringLiteral(" -> ");
    case Textwahl::MitLeerzeichen: return QStringLiteral(" ");
    case Textwahl::MitBackslash: return QStringLiteral(" \\ ");
    case Textwahl::MitStrich: return QStringLiteral(" - ");
    case Textwahl::TextZylinder:
    case Textwahl::Abbruch: break;
  }
  return {};
}

namespace {

// Takes the texts into texti one by one; the box gets texti after each.
Textwahlfolge Aufnehmen(Textzylinder& z, const QStringList& texte) {
  Textwahlfolge f;
  // textwei stays as it is during the walk: without it the last text wins, with it every
  // text is appended after the separator
  for (const QString& t : texte) {
    z.texti = z.textwei ? z.texti + z.trzei + t : t;
    f.bezeichnung = z.texti;
  }
  return f;
}

}  // namespace

Textwahlfolge Textzylinder::Waehlen(Textwahl eintrag, const QStringList& texte) {
  if (eintrag == Textwahl::Abbruch) return {std::nullopt, true};
  if (eintrag == Textwahl::TextZylinder) {
    Textwahlfolge f = Aufnehmen(*this, texte);
    textwei = false;
    f.beendet = true;
    return f;
  }
  trzei = Trennzeichen(eintrag);
  Textwahlfolge f = Aufnehmen(*this, texte);
  textwei = true;
  return f;
}

Textzylinder& TextzylinderZustand() { return core::Laufzustand<Textzylinder>(); }

}  // namespace menus

// What the installed fonts can draw: a sign for which no font has a glyph shows as an empty
// box, on a machine with only the fonts the setup installs.
#pragma once

#include "core/Knopfbild.h"

#include <QAction>
#include <QFont>
#include <QString>
#include <QToolBar>

namespace testhilfe {

// The characters of `text` that Qt, with its font fallback, draws as the missing-glyph box in
// `schrift`.
QString NichtDarstellbar(const QString& text, const QFont& schrift);
// Every button of the toolbar whose sign (property "zeichen") is not drawn whole, as
// "<button>: <characters>" lines; empty when every sign is drawn.
inline QString UndarstellbareKnoepfe(const QToolBar& leiste) {
  QString meldung;
  for (const QAction* a : leiste.actions()) {
    const QString zeichen = a->property("zeichen").toString();
    if (const QString fehlt = NichtDarstellbar(zeichen, core::KnopfSchrift(zeichen)); !fehlt.isEmpty())
      meldung += a->objectName() + QStringLiteral(": ") + fehlt + u'\n';
  }
  return meldung;
}

}  // namespace testhilfe

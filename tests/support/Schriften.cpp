#include "support/Schriften.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace testhilfe {

QString NichtDarstellbar(const QString& text, const QFont& schrift) {
  QString fehlt;
  // one character at a time, so that each missing glyph names its character
  for (const uint c : text.toUcs4()) {
    const QString zeichen = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    QTextLayout satz(zeichen, schrift);
    satz.beginLayout();
    satz.createLine();
    satz.endLayout();
    for (const QGlyphRun& lauf : satz.glyphRuns())
      for (const quint32 glyphe : lauf.glyphIndexes())
        if (glyphe == 0 && !fehlt.contains(zeichen)) fehlt += zeichen;  // glyph 0: the font's box
  }
  return fehlt;
}

}  // namespace testhilfe

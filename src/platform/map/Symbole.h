// Our own vector shapes for the symbols that plan drawings place as one character of a
// Windows symbol font: the camera ("Webdings" "¹"), the provisional berth point ("Marlett"
// "n", a filled square), and door symbols (circles, squares and a door with its swing).
// No font of the old platform is needed; a character of a symbol font we do not know is
// drawn as a small circle so it stays visible and clickable.
#pragma once

#include "platform/map/Zeichnung.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace map::symbole {

enum class Symbol { Keins, Kamera, Quadrat, QuadratOffen, Kreis, KreisGefuellt, Tuer };

// True for "Marlett", "Webdings", "Wingdings" (any case) and our own "Velmaro Symbole".
bool IstSymbolschrift(const QString& schrift);
// The symbol a text object stands for; Keins for an ordinary text.
Symbol FuerText(const Textteil& t);
// Draws the symbol to fill the square `rahmen` (device coordinates).
void Zeichnen(QPainter& p, Symbol s, const QRectF& rahmen, const QColor& farbe);

}  // namespace map::symbole

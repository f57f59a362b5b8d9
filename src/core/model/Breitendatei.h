// Column-width files of the list windows (wmelvo1.ini, wmelvo.ini, wmelvou.ini): N lines, each
// a column width in twips as a bare integer, CR LF after every line; 0 is a column switched
// off. The items are read as texts: a box shows its column off exactly when its item is the
// text "0".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace core {

// Reads the first `anzahl` items of the file. False when the file is missing, has fewer items
// or an item that is not a whole number: `items` then holds what could be read, the rest
// empty (a caller keeps its default width and ticks the box for an empty item).
bool BreitenLesen(const QString& pfad, int anzahl, QStringList* items);
// Writes the widths, one per line with CR LF, whole or not at all; false with a message
// naming the file.
bool BreitenSchreiben(const QString& pfad, const QList<int>& breiten, QString* fehler);
// The width a column gets from "Speichern": unticked 0; ticked its saved width, 500 twips
// when the saved item is the text "0" (a column switched on again).
int SpeichernBreite(bool angehakt, const QString& item);
// Whether a column's box shows ticked for its item.
inline bool BoxAngehakt(const QString& item) { return item != QStringLiteral("0"); }

}  // namespace core

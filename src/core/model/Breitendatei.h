// Column-width and column-switch files of the list windows. A width file (wmelvo1.ini,
// wmelvo.ini, wmelvou.ini, journal.ini, abre.ini, kranl.ini, pd.ini, hs.ini) holds N lines,
// each a column width in twips as a bare integer, CR LF after every line; 0 is a column
// switched off. The items are read as texts: a box shows its column off exactly when its item
// is the text "0". A switch file (journals.ini, gu.ini) holds N quoted items, "1" or "0".
//
// Both are read as settings files (vb::Einstellungsdatei: binary bytes, a quote left open, a
// file too large are damage), and their writer always writes all N items: a file with fewer,
// or with an item that is no width or no switch, is damaged too. A damaged file holds nothing
// to keep: its window takes its defaults for every column, says so naming the file, and its
// next save writes a sound file. A missing file takes the defaults without a word (a first
// start).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

// Reads the `anzahl` widths of the file. True when it holds them all; false when it is missing
// or damaged, `items` then holding `anzahl` empty texts (a caller keeps its default width and
// ticks the box for an empty item). For a damaged file `meldung` names it and the fault,
// followed by `folge`, what the window does instead (BreitenFolge). Items after the first
// `anzahl` are not read.
bool BreitenLesen(const QString& pfad, int anzahl, QStringList* items, QString* meldung = nullptr,
                  const QString& folge = QString());
// What a window does instead of a damaged width file: its default widths, until `schreibt`
// (the action that writes the file, „Beenden“) writes it anew.
QString BreitenFolge(const QString& schreibt);
// Writes the widths, one per line with CR LF, whole or not at all; false with a message
// naming the file.
bool BreitenSchreiben(const QString& pfad, const QList<int>& breiten, QString* fehler);
// The width a column gets from "Speichern": unticked 0; ticked its saved width, 500 twips
// when the saved item is the text "0" (a column switched on again).
int SpeichernBreite(bool angehakt, const QString& item);
// Whether a column's box shows ticked for its item.
inline bool BoxAngehakt(const QString& item) { return item != QStringLiteral("0"); }

// The `anzahl` switches of a switch file as its items stand, each a number ("1" on; an old
// file's "-1" and every other number off) or empty; nullopt when the file is missing, and when
// it is damaged, then with `meldung` naming it, followed by `folge`.
std::optional<QStringList> SchalterLesen(const QString& pfad, int anzahl, QString* meldung, const QString& folge);

}  // namespace core

// The Tab key walks each window in the order a person reads its form.
//
// Frame by frame (group boxes, frames, the pages of a tab strip, the content of a scroll area,
// and the plain widgets that hold controls shown together, each nested in the one around it):
// the controls of a frame are reached before Tab leaves it. Within a frame row by row, left to
// right (controls whose heights overlap stand in one row); where the frame's controls stand in
// columns (a vertical gap no control crosses splits them, and a column holds three rows or
// more), column by column. A button comes after the boxes left of it in its row and above it
// in its column (a row's button follows that row's boxes; a button directly beside a box, with no
// box above it, is read with that box, so a column of such buttons is no column of its own); the
// buttons below all boxes of their frame, with nothing below them, or right of all its boxes,
// with nothing right of them, after everything else in it (the boxes of a form first, then its
// "OK" and "Abbrechen", below the form or beside it). A control the window does not show (of no size, or
// placed outside what its frames and its window show) takes no Tab stop; one the window hides is
// left out by the Tab key anyway and keeps its place for when it shows.
//
// Shift+Tab walks the same stops back: the whole chain of the window is laid out with each
// control's inner parts (the edit of a combo, spin or date box, a list's or grid's viewport, a
// calendar's days, a tab strip's scroll buttons) directly after it, so no part of one control
// stands between the stops of others. A scroll area, or a window's frame in the main window,
// that holds controls takes no stop itself.
//
// A text box of a form (a remark, a note) passes Tab on to the next stop and Shift+Tab back;
// Ctrl+Tab types the character there. A box that takes Tab as a character, as a word processor
// does (a letter's text), says so with TabAlsZeichen.
//
// A window that walks its controls in an order of its own gives it with EigeneTabfolge: those
// controls come first, in that order, the others after them as the rule above places them.
//
// The application object orders each window as it shows, after it is fitted to the screen
// (FensterEinpassen may move its content into a scroll area, which would lose an order set
// before), and again once a frame of it shows or hides or the window changes its size.
#pragma once

#include <QList>

class QEvent;
class QObject;
class QWidget;

namespace ui {

// Orders the Tab chain of the window (above).
void TabfolgeOrdnen(QWidget* fenster);

// The text box (a QPlainTextEdit or QTextEdit) takes the Tab key as a character.
void TabAlsZeichen(QWidget* text);

// The window's own order of these controls; kept whenever the window is ordered.
void EigeneTabfolge(QWidget* fenster, const QList<QWidget*>& folge);
// The order a window gave itself (empty where it gave none).
QList<QWidget*> EigeneTabfolge(const QWidget* fenster);

// What the application object does with each event before it delivers it (after
// BildschirmEreignis): a window that shows is ordered, one whose frames show or hide or whose
// size changes is ordered anew once the change is done.
void TabfolgeEreignis(QObject* empfaenger, QEvent* ereignis);

}  // namespace ui

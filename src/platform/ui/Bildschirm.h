// Every window within the screen's available area (the screen less the desktop's panels), with
// every control in reach.
//
// The application object hands each window to FensterEinpassen as it shows (before its own
// show handling runs, so a dialog centres itself at the size it gets here). A window the
// available area holds is left as it is. One larger than the area but able to be made smaller
// (its layout's minimum fits) is made as large as the area holds. One whose content needs more
// than the area (a fixed size, or a layout whose minimum is larger) gets its content placed in
// a scroll area: the window is limited to the area and its content scrolls, every control
// reached by scrolling, instead of running off the screen where nobody can reach it. The
// window's frame counts too: the title bar and borders of the window manager, taken from the
// window itself once it has been shown, else from another window of the program.
//
// A window placed partly outside the area (by the program, or by the window manager before it
// knew the frame) is moved inside it once its frame is known. A window whose content grows
// beyond the area once it shows is fitted again; one the program makes larger while its
// content would fit smaller (a form given a page's size to print it) is left as it is.
#pragma once

class QEvent;
class QObject;
class QWidget;

namespace ui {

// A window of its own on the desktop: no menu, tooltip, splash screen or widget kept off the
// screen.
bool IstFenster(const QWidget* w);

// Fits the window to the available area of its screen (above). Called for every window as it
// shows; a window shown again is fitted again (its screen may have changed).
void FensterEinpassen(QWidget* fenster);

// Fits the window to its content once the program has shown or hidden part of it (a part folded
// away and back): as large as its content needs, no larger than the available area. Where the
// content scrolls, the window's size is the content's with the scroll bars it then needs (none
// where it fits), so folded away it leaves no empty room; otherwise its layout's size.
void InhaltAnpassen(QWidget* fenster);

// Whether FensterEinpassen placed the window's content in a scroll area.
bool Eingerollt(const QWidget* fenster);
// What the window shows, whole: the widget of its scroll area where its content scrolls, else
// the window itself (a form printed as it shows is printed from it).
QWidget* Inhalt(QWidget* fenster);

// What the application object does with each event before it delivers it: a window that shows
// is fitted (FensterEinpassen), and one whose frame first becomes known is moved inside.
void BildschirmEreignis(QObject* empfaenger, QEvent* ereignis);

}  // namespace ui

// The application object of the program and of the test binaries. Its event delivery is the
// last boundary of every user action: an exception that a handler let through (a database
// or file error a window did not catch) is shown as a message through the dialog seam and
// the program goes on with the next event, instead of ending. Each user input (a press of a
// mouse button or a key, a shortcut, a drop, a window's close box) is delivered inside a scope
// of the lock wait (db::Sperraktion), so every press, in whichever window and however the
// window was opened, waits for a file another workstation holds once at most, with a wait of
// its own. No event reaches a handler of a widget whose destruction has begun (Abbauwache),
// nor an activation a window whose closing has begun.
// Every window that shows is fitted to the screen's available area (Bildschirm.h); one shown
// without an owner stays over the main window (FensterstapelEreignis, Dialoge.h).
#pragma once

#include "platform/ui/Abbau.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <exception>

namespace ui {

// The text shown for an exception that ended an action. The errors of the program's own
// layers (std::runtime_error and derived, e.g. db::Fehler) carry a German message ready for
// the user and are shown as they are; anything else is named inside a general message.
QString AusnahmeText(const std::exception& e);
// The text for an exception that is no std::exception.
QString UnbekannteAusnahmeText();
// Shows such a text as the program shows errors (critical, title "Fehler!").
void FehlerAnzeigen(const QString& text);

// The program's font for every window: the windows are laid out in twips for an 8-point sans
// serif as a screen of 96 dots per inch shows it (11 pixels, 15 twips a pixel); Liberation
// Sans has the widths of that font. Given in pixels, so that it keeps its size against the
// twips of the layout whatever the screen's dots per inch.
QFont StandardSchrift();

// Whether a caption wraps onto further lines in a button or check box of this size: as in the
// forms' own windowing system, a caption wider than its room breaks at spaces when the control
// is tall enough for more than one line. `raum` is the room for the text.
bool BeschriftungUmbrechen(const QFontMetrics& fm, const QString& text, const QRect& raum);

// The program's application object; it sets the program's font (StandardSchrift) and the
// style that wraps captions of tall buttons and check boxes (BeschriftungUmbrechen).
class Anwendung : public QApplication {
 public:
  Anwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;

 private:
  Abbauwache abbau_;
};

}  // namespace ui

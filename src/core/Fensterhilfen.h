// Small helpers the windows of every part share.
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class QDialog;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace core {

// The main window, owner of the modeless windows (nullptr in tests without one).
QWidget* Hauptfenster();

// Gives the focus to the main window (after a window closed).
void HauptfensterFokus();

// Unloads every window but the main window (each window owned by the main window or by no
// window is deleted, with the windows it owns). The program's end calls it before it takes
// the main window down, so every window's unload runs while the program state, the
// databases and the plan windows it reaches are still there.
void FensterEntladen();

// Names a dialog (its control name) and gives it its caption, without the help button of
// the title bar.
void DialogEinrichten(QDialog* dialog, const char* name, const QString& titel);
// A control of a window, made with its control name (its objectName, by which tests and other
// windows find it): Element<QLineEdit>(this, "Text1"), Element<QLabel>(rahmen, "Label1", text).
// The arguments before the parent are the control's own (its caption, for most).
template <typename T, typename... Argumente>
T* Element(QWidget* eltern, const char* name, Argumente&&... argumente) {
  auto* w = new T(std::forward<Argumente>(argumente)..., eltern);
  w->setObjectName(QString::fromUtf8(name));
  return w;
}

// Twips of a window's design (1440 per inch) as screen pixels, 15 twips a pixel as the
// windows were laid out; and a control placed at a position and size given in twips.
int Pixel(double twips);
void TwipsSetzen(QWidget* w, int x, int y, int breite, int hoehe);
// A control made elsewhere, given its control name and placed in twips.
template <typename T>
T* Platziert(T* w, const char* name, int x, int y, int breite, int hoehe) {
  w->setObjectName(QString::fromUtf8(name));
  TwipsSetzen(w, x, y, breite, hoehe);
  return w;
}

// A push button with its control name and caption; it is never the default button.
QPushButton* Knopf(QWidget* eltern, const char* name, const char* text);
// The buttons at the right end of a row.
QHBoxLayout* KnopfZeile(std::initializer_list<QPushButton*> knoepfe);
// Shows a modeless window in front of the others (restored when it was minimised).
void FensterZeigen(QWidget* fenster);

// Shows `zeigen` in the place of the controls `statt` (frames that take turns in one place):
// those are hidden first. Shown first, the layout would need room for both at once, and the
// window grows to that height and never shrinks back.
void Tauschen(QWidget* zeigen, std::initializer_list<QWidget*> statt);

// The entry the user selected in a list, nullptr when none is. (A list that takes the focus
// gets a current entry without selecting it; only a selected entry counts.)
QListWidgetItem* GewaehlterEintrag(const QListWidget* liste);

}  // namespace core

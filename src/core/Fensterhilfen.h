// Small helpers the windows of every part share.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <utility>

class QDialog;
class QFontMetrics;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace core {

// The main window, owner of the modeless windows (nullptr in tests without one).
QWidget* Hauptfenster();

// Gives the focus to the main window (after a window closed), unless the window that closed
// was asked from another window of the program and gave the focus back to that one
// (ui::Zurueckgegeben): a dialog gives the focus back to the window it was asked from.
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
// window grows to that height and never shrinks back. The frames of one call take turns from
// then on: each is at least as wide as the widest of them needs and as high as the highest,
// kept so as their contents change, so the window keeps its size whichever of them shows; a
// frame higher than its content needs shows it at its top. A window calls it once as it is
// built, with the frame it shows first, so it opens at that size.
void Tauschen(QWidget* zeigen, std::initializer_list<QWidget*> statt);
void Tauschen(QWidget* zeigen, const QList<QWidget*>& statt);
// A control that shows at times keeps its place in the layout while hidden: its row or column
// as large whether it shows or not, so the window keeps its size.
void PlatzHalten(QWidget* w);
// A place of its own in a layout: a plain widget holding these controls one below the other,
// without margins. The frames that take turns in one place stand in one (several widgets in
// one cell of a grid layout get the spacing of the one added last), and controls shown
// together stand in one as the group that takes turns with another.
QWidget* Platz(QWidget* eltern, std::initializer_list<QWidget*> elemente);

// A list that opens beneath a box (a year list, the hits of a search) lies over the controls
// below the box while it shows, as a combo box's list does, instead of taking room in the
// window's layout: the window keeps its size whether the list shows or not. The list is taken
// out of its layout and belongs to the window; whenever it shows (and while it shows, as the
// box moves) it stands beneath `unter`, as wide as the box and `hoehe` pixels high, above the
// box where the window has no room below it. A press anywhere but on the list or its box
// closes it, and it closes with its box.
void Aufklappen(QWidget* liste, QWidget* unter, int hoehe);

// The widest values a box shows: each digit stands for the widest digit of the box's font, so
// every date, amount or number of the form fits in whatever font the desktop gives.
inline constexpr QStringView kDatumswert = u"00.00.0000";
inline constexpr QStringView kBetragswert = u"-0000000,00";  // seven places before the comma
// A box that shows a date, an amount or a number (a line edit, or an editable combo box) is
// never narrower than its widest value needs, whatever its layout gives it: it shows each value
// whole, and its window is made wide enough for it rather than cutting it. Kept so when the
// box's font or style changes.
void Wertbreite(QWidget* feld, QStringView breitesterWert);
// The same for a box whose widest value depends on the font (a month's name): the widest of these.
void Wertbreite(QWidget* feld, const QStringList& breitesteWerte);
// The text `muster` with each digit as the widest digit of these metrics.
QString MitBreitesterZiffer(const QFontMetrics& fm, QStringView muster);

// The entry the user selected in a list, nullptr when none is. (A list that takes the focus
// gets a current entry without selecting it; only a selected entry counts.)
QListWidgetItem* GewaehlterEintrag(const QListWidget* liste);

}  // namespace core

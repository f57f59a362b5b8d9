// Small helpers the plan management, overview and settings windows share.
#pragma once

class QDialog;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QString;
class QWidget;

namespace plan {

// The main window, owner of the modeless windows of the plan part (nullptr in tests
// without one).
QWidget* Hauptfenster();

// Gives the focus to the main window (after a window of the plan part closed).
void HauptfensterFokus();

// Names a dialog (its control name) and gives it its caption, without the help button of
// the title bar.
void DialogEinrichten(QDialog* dialog, const char* name, const QString& titel);
// A push button with its control name and caption; it is never the default button.
QPushButton* Knopf(QWidget* eltern, const char* name, const char* text);
// Shows a modeless window in front of the others.
void FensterZeigen(QWidget* fenster);

// The entry the user selected in a list, nullptr when none is. (A list that takes the focus
// gets a current entry without selecting it; only a selected entry counts.)
QListWidgetItem* GewaehlterEintrag(const QListWidget* liste);

}  // namespace plan

// The application object of the program and of the test binaries. Its event delivery is the
// last boundary of every user action: an exception that a handler let through (a database
// or file error a window did not catch) is shown as a message through the dialog seam and
// the program goes on with the next event, instead of ending.
#pragma once

#include <QApplication>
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

class Anwendung : public QApplication {
 public:
  Anwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

}  // namespace ui

#include "platform/ui/Anwendung.h"

#include "platform/ui/Dialoge.h"

#include <QtGlobal>
#include <stdexcept>

namespace ui {

QString AusnahmeText(const std::exception& e) {
  const QString text = QString::fromUtf8(e.what());
  if (dynamic_cast<const std::runtime_error*>(&e) && !text.trimmed().isEmpty()) return text;
  return QStringLiteral("Bei dieser Aktion ist ein unerwarteter Fehler aufgetreten (%1); sie wurde abgebrochen.")
      .arg(text);
}

QString UnbekannteAusnahmeText() {
  return QStringLiteral("Bei dieser Aktion ist ein unerwarteter Fehler aufgetreten; sie wurde abgebrochen.");
}

void FehlerAnzeigen(const QString& text) { MsgBox(text, vbCritical, QStringLiteral("Fehler!")); }

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  // While the message of one error is open, a further error (e.g. from a paint event the
  // message box caused) is only logged, so errors cannot pile up message boxes.
  static bool meldet = false;
  QString text;
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& e) {
    text = AusnahmeText(e);
  } catch (...) {
    text = UnbekannteAusnahmeText();
  }
  if (meldet) {
    qWarning("%s", qUtf8Printable(text));
    return false;
  }
  meldet = true;
  FehlerAnzeigen(text);
  meldet = false;
  return false;
}

}  // namespace ui

// Entry point: builds the application object, finds the program directory and starts.
#include "core/Verzeichnisse.h"
#include "platform/ui/Dialoge.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmaro"));
  QApplication::setOrganizationName(QStringLiteral("Velmaro"));

  const QString programmverzeichnis = core::ProgrammverzeichnisBestimmen(QApplication::arguments());
  QString fehler;
  const auto verzeichnisse = core::DravexIniLesenOderAnlegen(programmverzeichnis, &fehler);
  if (!verzeichnisse) {
    ui::MsgBox(fehler + QStringLiteral("\n\nDas Programm wird beendet."), ui::vbCritical, QStringLiteral("Fehler!"));
    return 1;
  }

  QMainWindow fenster;
  fenster.setWindowTitle(QStringLiteral("Velmaro"));
  fenster.resize(1024, 700);
  fenster.show();
  return app.exec();
}

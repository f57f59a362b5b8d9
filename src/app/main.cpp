// Entry point: builds the application object and runs the program.
#include "core/Main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmaro"));
  QApplication::setOrganizationName(QStringLiteral("Velmaro"));
  return core::Main(QApplication::arguments(), [] {});
}

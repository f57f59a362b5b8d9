// Entry point: builds the application object and runs the program.
#include "core/Main.h"
#include "app/Verdrahtung.h"
#include "app/schema/Schemata.h"
#include "platform/ui/Anwendung.h"
#include "platform/vb/Speicher.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
  vb::SpeicherEinrichten();
  // an error no window caught is shown, and the program goes on
  ui::Anwendung app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmaro"));
  QApplication::setOrganizationName(QStringLiteral("Velmaro"));
  // the program speaks German whatever the machine's language: Qt's own dialogs too
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QTranslator qtTexte;
  if (qtTexte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexte);
  app::SchemataAnmelden();
  return core::Main(QApplication::arguments(), app::DiensteVerdrahten);
}

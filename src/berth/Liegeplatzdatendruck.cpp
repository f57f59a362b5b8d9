/*
 * Passes the template name, the default template and a filling callback to core::VorlageZeigen;
 * the callback only borrows `werte`, which must outlive the preview.
 */
#include "berth/Liegeplatzdatendruck.h"

#include "core/DlgPrintConf.h"

namespace berth {

bool LiegeplatzdatenDrucken(QWidget* besitzer, const Platzhalterwerte& werte) {
  return core::VorlageZeigen(
      besitzer, QString::fromLatin1(kLiegeplatzdatenVorlage), StandardvorlageLiegeplatzdaten(),
      [&werte](QTextDocument* d) { PlatzhalterFuellen(d, werte); }, QStringLiteral("Liegeplatzdaten - Druckvorschau"));
}

}  // namespace berth

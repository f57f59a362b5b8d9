/*
 * Writes the given lines as text entries to dravnet.inf; an empty directory gives false and leaves
 * the error text untouched.
 */
#include "core/Praesenz.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

namespace core {

bool PraesenzSchreiben(const QString& verzeichnis, const QStringList& zeilen, QString* fehler) {
  if (verzeichnis.isEmpty()) return false;
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(verzeichnis, QStringLiteral("dravnet.inf")), zeilen,
                                               fehler);
}

}  // namespace core

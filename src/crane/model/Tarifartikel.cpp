/*
 * Reads and writes the eight article texts of one settings file as a block; both directions cut
 * the list to eight.
 */
#include "crane/model/Tarifartikel.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

namespace crane {

QStringList TarifartikelLesen(const QString& datenverzeichnis, QString* meldung) {
  // Where no list comes back, eight empty texts stand in, so indexes 0 to 7 exist.
  return vb::Einstellungsdatei::LesenFallsDa(vb::DateiFinden(datenverzeichnis, kKranIni), 8,
                                             QStringLiteral("die Artikel bleiben leer; „OK“ schreibt die Datei neu."),
                                             meldung)
      .value_or(QStringList(8, QString()))
      .mid(0, 8);
}

bool TarifartikelSchreiben(const QString& datenverzeichnis, const QStringList& items, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(datenverzeichnis, kKranIni), items.mid(0, 8), fehler);
}

}  // namespace crane

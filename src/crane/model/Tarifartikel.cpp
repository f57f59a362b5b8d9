#include "crane/model/Tarifartikel.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

namespace crane {

QStringList TarifartikelLesen(const QString& datenverzeichnis, QString* meldung) {
  QStringList items = vb::Einstellungsdatei::LesenFallsDa(vb::DateiFinden(datenverzeichnis, kKranIni),
                                                          QStringLiteral("die Artikel bleiben leer; „OK“ schreibt die "
                                                                         "Datei neu."),
                                                          meldung)
                          .value_or(QStringList{})
                          .mid(0, 8);
  while (items.size() < 8) items << QString();
  return items;
}

bool TarifartikelSchreiben(const QString& datenverzeichnis, const QStringList& items, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(datenverzeichnis, kKranIni), items.mid(0, 8), fehler);
}

}  // namespace crane

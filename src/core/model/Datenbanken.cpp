#include "core/model/Datenbanken.h"

#include "core/schema/ArchivSchema.h"
#include "core/schema/MarinaSchema.h"
#include "fees/schema/BKPSchema.h"
#include "journal/schema/VrsgSchema.h"
#include "locking/schema/ProtocolSchema.h"
#include "notes/schema/NotizenSchema.h"
#include "platform/vb/Dateien.h"
#include "waitinglist/schema/WartelisteSchema.h"

#include <QDir>

namespace core {

void SchemataAnmelden() {
  locking::ProtocolSchemaAnmelden();
  waitinglist::WartelisteSchemaAnmelden();
  notes::NotizenSchemaAnmelden();
  MarinaSchemaAnmelden();
  ArchivSchemataAnmelden();
  fees::BKPSchemaAnmelden();
  journal::VrsgSchemaAnmelden();
}

std::optional<Datenbanken> DatenbankenOeffnen(const QString& datenverzeichnis, QString* fehler) {
  if (!QDir(datenverzeichnis).exists()) {
    if (fehler) *fehler = QStringLiteral("Das Datenverzeichnis %1 gibt es nicht.").arg(QDir::toNativeSeparators(datenverzeichnis));
    return std::nullopt;
  }
  Datenbanken d;
  const struct {
    const char* datei;
    db::Schema (*schema)();
    db::Database Datenbanken::*ziel;
  } reihenfolge[] = {
      {"Protocol.mdb", &locking::ProtocolSchema, &Datenbanken::dbProtocol},
      {"warteliste.mdb", &waitinglist::WartelisteSchema, &Datenbanken::dbWarteliste},
      {"wartelisteT.mdb", &waitinglist::WartelisteSchema, &Datenbanken::dbWartelisteT},
      {"marina.mdb", &MarinaSchema, &Datenbanken::dbMarina},
  };
  try {
    SchemataAnmelden();
    for (const auto& r : reihenfolge)
      d.*r.ziel = db::Database::Open(vb::DateiFinden(datenverzeichnis, QString::fromLatin1(r.datei)), r.schema());
  } catch (const db::Fehler& e) {
    for (const auto& r : reihenfolge)
      if ((d.*r.ziel).isOpen()) (d.*r.ziel).Close();
    if (fehler) *fehler = e.meldung();
    return std::nullopt;
  }
  return d;
}

}  // namespace core

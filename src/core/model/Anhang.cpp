#include "core/model/Anhang.h"

#include "core/model/Programm.h"
#include "platform/db/Database.h"
#include "platform/vb/Dateien.h"

namespace core {

Anhang::Anhang(const QString& datei, const QString& alias) : alias_(alias) {
  const db::Database& marina = P().dbMarina;
  const QString pfad = vb::DateiFinden(P().sDatenverzeichnis, datei);
  db::Database::Open(pfad).Close();
  marina.Attach(pfad, alias);
}

Anhang::~Anhang() {
  try {
    P().dbMarina.Detach(alias_);
  } catch (const db::Fehler&) {
    // the connection keeps the attachment until it closes; nothing was written through it
  }
}

}  // namespace core

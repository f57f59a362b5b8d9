/*
 * Tests directories for write access and writes the lines of dravnet.inf. Both public checks run
 * the same probe and differ only in the message they wrap around its error text. Writing the
 * presence file does not run a check first.
 */
#include "core/model/Praesenz.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

#include <QDir>
#include <QTemporaryFile>

namespace core {

namespace {

// A file really created tells more than the permission bits (read-only shares and mounts).
bool Beschreibbar(const QString& verzeichnis, QString* grund) {
  // QTemporaryFile replaces XXXXXX with a unique part, so simultaneous probes from several
  // workstations do not collide, and it deletes the file again when probe goes out of scope.
  QTemporaryFile probe(QDir(verzeichnis).filePath(QStringLiteral("velmaro-probe-XXXXXX")));
  if (probe.open()) return true;
  if (grund) *grund = probe.errorString();
  return false;
}

}  // namespace

bool DatenverzeichnisBeschreibbar(const QString& verzeichnis, QString* fehler) {
  QString grund;
  if (Beschreibbar(verzeichnis, &grund)) return true;
  // The message is built only on failure and only for a caller that passed a pointer. Giving both
  // texts to one arg() call fills them in a single pass, so a "%2" inside the path stays as it is.
  if (fehler)
    *fehler = QStringLiteral("Im Datenverzeichnis %1 können keine Dateien geschrieben werden (%2). Ohne Schreibrecht "
                             "lassen sich weder Daten speichern noch die Anmeldung vermerken. Bitte lassen Sie das "
                             "Verzeichnis für diesen Arbeitsplatz freigeben.")
                  .arg(QDir::toNativeSeparators(verzeichnis), grund);
  return false;
}

bool ZeichnungsverzeichnisBeschreibbar(const QString& verzeichnis, QString* fehler) {
  QString grund;
  if (Beschreibbar(verzeichnis, &grund)) return true;
  if (fehler)
    *fehler = QStringLiteral("Im Zeichnungsverzeichnis %1 können keine Dateien geschrieben werden (%2). Ohne "
                             "Schreibrecht lassen sich die Pläne nicht speichern. Bitte lassen Sie das Verzeichnis "
                             "für diesen Arbeitsplatz freigeben.")
                  .arg(QDir::toNativeSeparators(verzeichnis), grund);
  return false;
}

bool PraesenzSchreiben(const QString& verzeichnis, const QStringList& zeilen, QString* fehler) {
  // An empty directory ends here, before a file name is formed from it.
  if (verzeichnis.isEmpty()) return false;
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(verzeichnis, QStringLiteral("dravnet.inf")), zeilen,
                                               fehler);
}

}  // namespace core

// The presence file dravnet.inf: who works with the shared data directory. Three quoted
// lines, "1", the user, "open" at login and "0", the user, "close" at the end; nothing in
// the program reads it.
#pragma once

#include <QString>
#include <QStringList>

namespace core {

// True when files can be created in the shared data directory (the presence file, the
// databases' journals); false with a message naming the directory.
bool DatenverzeichnisBeschreibbar(const QString& verzeichnis, QString* fehler);
// The same for the drawings directory, where every plan is saved.
bool ZeichnungsverzeichnisBeschreibbar(const QString& verzeichnis, QString* fehler);

// Replaces dravnet.inf in the directory with the quoted lines; false with an error text.
bool PraesenzSchreiben(const QString& verzeichnis, const QStringList& zeilen, QString* fehler = nullptr);

}  // namespace core

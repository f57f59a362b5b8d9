// kran.ini in the data directory: the four crane articles of the tariff list, eight quoted
// items (names 1-4, then prices 1-4), written only by the dialog Artikel_m.
#pragma once

#include <QString>
#include <QStringList>

namespace crane {

inline const QString kKranIni = QStringLiteral("kran.ini");

// The eight items; a missing or short file gives empty texts for what it lacks, no message; a
// damaged or unreadable one gives eight empty texts and `meldung` naming it.
QStringList TarifartikelLesen(const QString& datenverzeichnis, QString* meldung = nullptr);
// Writes the eight items whole; false with the error text (a double quote cannot be stored).
bool TarifartikelSchreiben(const QString& datenverzeichnis, const QStringList& items, QString* fehler);

}  // namespace crane

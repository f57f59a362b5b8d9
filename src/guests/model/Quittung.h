// The guest receipt page: the values of its placeholders for a rental (before it is stored, or
// read back from "gaeste" by number), filled into the template's document, and the default
// templates written when the data directory has none.
//
// One routine fills every receipt page (the rental's receipt, its reprint and the cancellation
// receipt): each placeholder is matched as a whole word, its first occurrence is replaced, an
// empty value removes it, and a placeholder the template lacks inserts nothing.
#pragma once

#include "guests/model/Gastbeleg.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

class QTextDocument;

namespace guests {

inline const QString kQuittungsvorlage = QStringLiteral("gaesteabrechnung.rtf");
inline const QString kStornovorlage = QStringLiteral("gaesteabrechnung2.rtf");

// The thirteen placeholders with their values, in the order they are filled. "#Name" is the
// first name, a blank and the surname when `mitName`, else empty (the rental's own receipt
// names no guest). "#Tarif" is the nightly rate without its currency, "#T2" the currency ("CHF"
// or "EUR"), so "#Tarif #T2" names it once; "#Datum" the issue date.
QList<std::pair<QString, QString>> Quittungswerte(const Gastbeleg& b, bool mitName);

// Fills the page (see above).
void QuittungFuellen(QTextDocument* doc, const Gastbeleg& b, bool mitName);

// The default receipt template with every placeholder (the cancellation's is titled so).
QByteArray StandardQuittung(bool storno);
// Writes the default template `datei` into the data directory when no file of that name is
// there; `angelegt` tells whether it did. False with the error text when it cannot be written.
bool VorlageSicherstellen(const QString& datenverzeichnis, const QString& datei, bool* angelegt, QString* fehler);

}  // namespace guests

// The rule for every text that goes into the accounting export file (semicolon-separated,
// one record a line, Windows-1252): it may hold no ";", no line break and no character
// Windows-1252 cannot hold. The file's writer checks every field with it, and every box whose
// text ends up in the file checks it where the text is typed, so that nothing stored blocks a
// later export.
#pragma once

#include <QString>

namespace core {

// The export's message naming `bezug` ("Buchung 17", "Platz 112"), the field and the
// character; empty when the file can hold the text.
QString ExportfeldPruefen(const QString& bezug, const QString& feld, const QString& wert);

}  // namespace core

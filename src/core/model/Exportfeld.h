// The rule for every text that goes into the accounting export file (semicolon-separated,
// one record a line, Windows-1252): it may hold no ";", no line break and no character
// Windows-1252 cannot hold. The file's writer checks every field with it, and every box whose
// text ends up in the file checks it where the text is typed, so that nothing stored blocks a
// later export.
#pragma once

#include <QString>
#include <initializer_list>

namespace core {

// The export's message naming `bezug` ("Buchung 17", "Platz 112"), the field and the
// character; empty when the file can hold the text.
QString ExportfeldPruefen(const QString& bezug, const QString& feld, const QString& wert);

// One field of a record that goes into the file: its name in the message and its text.
struct Exportfeld {
  const char16_t* feld;
  const QString& wert;
};
// The message of the first of `felder` the file cannot hold; empty when all fit.
QString ExportfelderPruefen(const QString& bezug, std::initializer_list<Exportfeld> felder);

}  // namespace core

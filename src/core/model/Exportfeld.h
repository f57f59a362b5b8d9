// The rule for every text that goes into the accounting export file (semicolon-separated,
// one record a line, Windows-1252): it may hold no ";", no line break and no character
// Windows-1252 cannot hold. The file's writer checks every field with it, and every path that
// writes such a text (typed, assigned, copied, reversed) checks it there, so that nothing stored
// blocks a later export. A window checks only the boxes the user changed: an old stored value
// never blocks an unrelated change (a new phone number).
#pragma once

#include <QString>
#include <initializer_list>
#include <span>

namespace core {

// The export's message naming `bezug` ("Buchung 17", "Platz 112"), the field and the
// character; empty when the file can hold the text.
QString ExportfeldPruefen(const QString& bezug, const QString& feld, const QString& wert);

// One field of a record that goes into the file: its name in the message and its text.
struct Exportfeld {
  const char16_t* feld;
  const QString& wert;
  // The text as the window showed it: a field that still holds it is not checked. Null: the
  // field is new (a registration, an assignment, a copy) and always checked.
  const QString* gezeigt = nullptr;
};
// The message of the first of `felder` the file cannot hold, among those the user changed;
// empty when all fit.
QString ExportfelderPruefen(const QString& bezug, std::initializer_list<Exportfeld> felder);
QString ExportfelderPruefen(const QString& bezug, std::span<const Exportfeld> felder);

}  // namespace core

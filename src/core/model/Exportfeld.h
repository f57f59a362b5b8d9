// The rule for every text that goes into the accounting export file (semicolon-separated,
// one record a line, Windows-1252): it may hold no ";", no line break and no character
// Windows-1252 cannot hold. The file's writer checks every field with it, and every path that
// writes such a text (typed, assigned, copied, reversed) checks it there, so that nothing stored
// blocks a later export. A window checks only the boxes the user changed: an old stored value
// never blocks an unrelated change (a new phone number).
#pragma once

#include <QString>
#include <QStringView>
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

// --- the stored columns the exports write --------------------------------------------------

// Where a stored column that goes into an export file lies.
enum class Exportquelle {
  Journal,        // vrsg.mdb, Journal: the journal's export (an entry's addressee, its positions)
  Liegeplatz,     // marina.mdb, Liegeplatz: the yearly fee export and the single invoice (the
                  // berth number, the tenant); the fee deductions post the tenant into the journal
  Bereich,        // marina.mdb, Bereich: the harbour's name, in the same text as the berth number
  Gesuchsteller,  // the applicants' tables of the waiting lists: the registration and the fee
                  // transfer post them into the journal, an assignment copies them onto the berth
  Umplatzierung,  // the entries of the relocation lists: the takeover copies them onto the berth
};

// One stored column an export writes and the field of the file it feeds, as the export's
// message names it.
struct Exportspalte {
  Exportquelle quelle;
  QString spalte;
  const char16_t* feld;
};

// Every stored column the exports write, in one list. Each place that writes one of them from
// what a person typed checks it with ExportfelderPruefen under the field named here, so that
// nothing stored blocks a later export.
std::span<const Exportspalte> Exportspalten();

// The export field the column `spalte` of `quelle` feeds; nullptr when no export writes it.
const char16_t* Exportfeldname(Exportquelle quelle, QStringView spalte);

}  // namespace core

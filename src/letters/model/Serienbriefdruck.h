// The serial letter of the berth list: an RTF letter whose "#" placeholders are filled, one
// letter per listed berth, with that berth's row of the saved query Abfserienbrief, and
// printed. Everything here works on plain values; the editor window hands in the letter, the
// list's rows and the way a letter is printed.
//
// Fill rule of one placeholder: its first occurrence in the letter as filled so far, found
// without regard to letter case (also inside a longer word), is replaced only when it is
// spelled exactly as the placeholder; otherwise the letter stays unchanged for it. Values
// inserted before are never searched again, so a town "#Ort" prints as it stands. The value
// takes the character format of the placeholder.
//
// Each row of the list keeps the berth key it had in the berth list: the query is opened with
// the row's number and the row whose key (column 39) is the row's berth gives the letter, so
// two berths sharing a number get a letter each, with their own data. Rows without a berth
// ("(NoName)", "(undefiniert)", an empty row) and berths the query no longer finds are skipped
// and named in the closing message, which counts the letters printed.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QTextDocument;

namespace db {
class Database;
}

namespace letters {

// Placeholder and value, in the order they are filled.
using Serienbriefwerte = QList<QPair<QString, QString>>;

// The 39 placeholders in their order ("#Liegeplatznummer" ... "#Datum").
const QStringList& SerienbriefPlatzhalter();

// The values of one letter from the 39 column texts of Abfserienbrief (positions 0 to 38;
// missing ones are empty) and the day: "#Kennzeichen" gets positions 2 and 30 joined by one
// blank, "#Datum" the day as dd.mm.yyyy.
Serienbriefwerte SerienbriefWerte(const QStringList& spalten, const QDate& heute);

// Fills the placeholders by the rule above.
void SerienbriefFuellen(QTextDocument* brief, const Serienbriefwerte& werte);

// One row of the berth list: the number as the list shows it and the berth key (0: none).
struct Serienbriefzeile {
  QString platzNr;
  int64_t id = 0;
};

// The 39 column texts (Null gives the empty text, other values their text) of the berth's
// row of Abfserienbrief; nullopt when the row has no berth or the query has no row of it.
std::optional<QStringList> SerienbriefSpalten(const db::Database& marina, const Serienbriefzeile& zeile);

// How a run ended.
struct Serienbrieflauf {
  int gedruckt = 0;             // letters sent to the printer
  QStringList uebersprungen;    // rows without a berth, as named in the message
  bool abgebrochen = false;     // a letter could not be printed: the run stopped there
  QString fehler;               // why (empty when the user cancelled the question for a file)
  QString abbruchZeile;         // the row it stopped at, as named in the message
};

// Prints one filled letter as one job; false with a text when it failed (false with an empty
// text: the user cancelled).
using BriefDrucken = std::function<bool(const QTextDocument& brief, QString* fehler)>;

// The run: for every row in order the letter `brief` (RTF) is filled with the row's berth and
// printed; `fortschritt` gets the number of rows done after each row, `heute` gives the day
// when each letter is filled.
Serienbrieflauf SerienbriefDrucken(const QByteArray& brief, const QList<Serienbriefzeile>& zeilen,
                                   const db::Database& marina, const BriefDrucken& drucken,
                                   const std::function<QDate()>& heute,
                                   const std::function<void(int)>& fortschritt = {});

// The closing message: "1 Brief wurde zum Drucker gesendet!" or "<n> Briefe wurden zum Drucker
// gesendet!", after a stop the reason before it, and the skipped rows after it.
QString Schlussmeldung(const Serienbrieflauf& lauf);

// The copies text as a number from 1 to 32767 (typed text allowed); nullopt otherwise.
std::optional<int> SerienbriefKopien(const QString& text);

// "Gew. Platznummern:" counts "1 Datensatz" or "<n> Datensätze".
QString Datensaetze(int anzahl);

// The standing letter written to the data directory when serienbrief.rtf is missing there:
// a letter with all 39 placeholders.
inline constexpr char kSerienbriefVorlage[] = "serienbrief.rtf";
inline constexpr char kArbeitskopie[] = "aktserienbrief.rtf";
QByteArray StandardSerienbrief();

}  // namespace letters

// The berth data export: the export definition (54 items) in kim.ini and in saved *.def
// files, and the writer of the export file from the rows of the saved query abfEXPORT.
//
// The definition, as a list of 54 texts (index 0 holds item 1):
//   0      file type code "1" TXT, "2" DAT, "3" BIN, "4" LST (only the save dialog's filter)
//   1      separator written between two position texts (any text, also empty)
//   2..13  fixed records 1 to 6: content (2, 4, ..., 12) and remark (3, 5, ..., 13)
//   14..33 number of positions 1 to 20: a column ordinal "0" to "24" of abfEXPORT or a
//          fixed-record code "100" to "105"; anything else writes nothing
//   34..53 the names the settings dialog shows for positions 1 to 20
// Definition files are settings files (one quoted item per line, UTF-8, CR LF; old
// Windows-1252 files are read too), read strictly: a damaged file is refused whole.
//
// The export file: one line per record in the query's order, Windows-1252, CR LF after every
// line, no header; 0 bytes without records. A line is the text of position 1, then for every
// later position with text the separator and that text. A column's text is its value in the
// German form ("1,5", "dd.mm.yyyy"), "0" for Null or the empty text; column 0 loses its first
// four characters (the query puts "LP-A" before the berth number). A line break inside a value
// becomes one blank, so a record stays one line. Nothing is quoted or escaped: values holding
// the separator are written as they are, and characters Windows-1252 lacks become "?"; both
// are listed in the run's report.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace letters {

inline constexpr int kDefinitionsItems = 54;
inline constexpr int kPositionen = 20;
inline constexpr int kFesteDatensaetze = 6;
inline constexpr int kExportSpalten = 25;  // ordinals 0 to 24 can be exported

// Index in the definition of the number and the shown name of position k (1 to 20), and of
// the content and remark of fixed record n (1 to 6).
constexpr int NummerItem(int k) { return 13 + k; }
constexpr int NameItem(int k) { return 33 + k; }
constexpr int InhaltItem(int n) { return 2 * n; }
constexpr int BemerkungItem(int n) { return 2 * n + 1; }

// "Die Exportdefinition kim.ini fehlt oder ist unvollständig."
QString KimIniFehltText();

// kim.ini in the program directory (found regardless of letter case).
QString KimIniPfad(const QString& programmverzeichnis);
// The default folder of saved definitions: "support" in the data directory.
QString DefinitionsOrdner(const QString& datenverzeichnis);

// The 54 items of a definition file; nullopt with the error text (naming the file and the
// fault) when it is missing or unreadable, or damaged: another number of lines, a line with
// more than one item, a quote left open. Every later item would stand in the wrong place.
std::optional<QStringList> DefinitionLesen(const QString& pfad, QString* fehler = nullptr);
// Writes the 54 items, all quoted, whole or not at all; false with the error text (a value
// holding a double quote cannot be written and is named).
bool DefinitionSchreiben(const QString& pfad, const QStringList& definition, QString* fehler = nullptr);

// The active definition for an export run: kim.ini read whole; nullopt when it is missing,
// damaged (see DefinitionLesen) or its item 1 is no number. `fehler` receives what is wrong
// with a kim.ini that exists (empty for a missing one).
std::optional<QStringList> KIMlesen(const QString& programmverzeichnis, QString* fehler = nullptr);

// The save dialog's filter for item 1: "Velmaro (*.txt)|*.txt" for 1, ".dat", ".bin", ".lst"
// for 2 to 4, empty for any other number.
QString ExportFilter(const QString& dateityp);

// What a run writes that the user should know: values holding the separator and values with
// characters Windows-1252 lacks, each as "Zeile n, POS. k: „text“" (a fixed record once, as
// "Datensatz n").
struct Exportbericht {
  qint64 zeilen = 0;
  QStringList mitTrennzeichen;
  QStringList ersetzt;
  QString trennzeichen;
  // One message for both lists, the empty text when there is nothing to report.
  QString Meldung() const;
};

// Turns records into lines by one definition.
class Exportschreiber {
 public:
  explicit Exportschreiber(const QStringList& definition);

  // The column count the definition needs: the highest ordinal named plus 1, 0 for none.
  int BenoetigteSpalten() const { return spaltenBedarf_; }
  // Appends the line of one record (its values by ordinal) with CR LF to `ausgabe`.
  void Zeile(const std::vector<db::Value>& werte, QByteArray* ausgabe);
  const Exportbericht& Bericht() const { return bericht_; }

 private:
  struct Position {
    int spalte = -1;     // ordinal, or -1
    QString fest;        // text of a fixed record (when spalte is -1)
  };
  // Notes a value holding the separator or characters Windows-1252 lacks: at `position` 1 to 20
  // of the current line, or fixed record -position.
  void Pruefen(const QString& text, int position);
  std::array<Position, kPositionen> positionen_;
  QString trennzeichen_;
  int spaltenBedarf_ = 0;
  Exportbericht bericht_;
  QString zeile_;
};

// The file's bytes for these records (values by ordinal).
QByteArray ExportBytes(const QStringList& definition, const std::vector<std::vector<db::Value>>& zeilen,
                       Exportbericht* bericht = nullptr);

// The export run's work: reads abfEXPORT of `marina` from the first record to the last and
// writes the file at `pfad` whole, or leaves it as it was. `fortschritt` gets the share of the
// records written (0 to 100) each time it grows. False with the error text when the query
// cannot be read, a position names a column the query lacks, or the file cannot be written.
bool LiegeplatzExport(const db::Database& marina, const QStringList& definition, const QString& pfad,
                      const std::function<void(int)>& fortschritt, Exportbericht* bericht, QString* fehler);

// The fixed records' codes: "Datensatz1" to "Datensatz6" give "100" to "105".
QString FesterDatensatzName(int n);
// The number a pick in a position list sets: the ordinal of the last of `spalten` (0 to 24
// only) named exactly `text`, then a fixed-record name wins; nullopt when nothing matches.
std::optional<QString> NummerFuerAuswahl(const QStringList& spalten, const QString& text);

}  // namespace letters

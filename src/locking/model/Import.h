// The text import of the locking part (persons, cylinders, key groups share it): the scan
// that detects the form of the file and its column count, the preview, and the walk that
// stores one new row per record.
//
// The file has one record per line; either every field in double quotes with a TAB between
// two fields (the form the export writes), or TAB-separated values without quotes, where any
// control character ends a field. Lines end with CR LF (LF or CR alone too); a last line
// without line end is a record too, an empty line is none. A quoted value never runs over a
// line end. Each line is read as UTF-8 when it is valid UTF-8, otherwise as Windows-1252 (the
// export's encoding), so a file of UTF-8 with one line of Windows-1252 keeps every name as
// written; a line that is sound in neither (both mixed in it) refuses the file.
//
// A damaged file is refused whole, before anything is stored: a record whose field count
// differs from the file's, a quote left open, text after a closing quote. The file's count is
// the one its format defines (the export's: kPersonFelder, kZylinderFelder, kGruppenFelder)
// when a record has it, else the count most records have (a file of another layout); so of a
// file whose first records are cut, the cut ones are named. The message names the line and
// the counts.
#pragma once

#include "platform/db/Database.h"
#include "platform/vb/Textdatensaetze.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace locking {

constexpr int kImportSpaltenMax = 20;
constexpr int kNichtZugeordnet = 255;

// The fields of one record of each export file (and so of each import's own format).
constexpr int kPersonFelder = 13;
constexpr int kZylinderFelder = 10;
constexpr int kGruppenFelder = 3;

struct ImportForm {
  int64_t datensaetze = 0;
  int spalten = 0;
  bool nurTabulator = false;
};

// Detects the form, reads every record and checks their field counts against the file's count
// (`feldzahl`: the count the import's format defines, see above). False with the message when
// the file has no record ("Die Datei enthält keinen Datensatz."), more than 20 columns
// ("unglültiges Format (max. 20 Spalten)") or is damaged (see above).
bool ImportScannen(const QString& text, ImportForm* form, QString* fehler, int feldzahl);

// Every record of the file in its form, each with `form.spalten` fields; nullopt with the
// message when the file is damaged.
std::optional<QList<vb::Textdatensatz>> ImportDatensaetze(const QString& text, const ImportForm& form, QString* fehler);

// The first `zeilen` records (fewer when the file ends) for the preview.
std::vector<QStringList> ImportVorschau(const QString& text, const ImportForm& form, int zeilen);

// Reads the bytes of an import file as text, each line in the encoding it is valid in (see
// the head of this file); nullopt with the message naming the line when a line is valid in
// neither: the file is refused whole.
std::optional<QString> ImportText(const QByteArray& bytes, QString* fehler);

// Reads every record of the file and hands it to `datensatz`, all in one transaction;
// `anzahl` receives the number of records. False with the message when the file is damaged;
// nothing is stored then.
bool DatensaetzeImportieren(const db::Database& marina, const QString& text, const ImportForm& form, int64_t* anzahl,
                            QString* fehler, const std::function<void(const QStringList&)>& datensatz);

// The number of keys a value asks for: the number it begins with, whole keys only ("3" 3,
// "2.5" 2); 0, a negative number, a word or an empty value give 0.
int64_t SchluesselAnzahl(const QString& wert);

// Every import stores each text held to the declared width of its column (db::AufBreite), as
// the person editor does.
//
// The cylinders' import: targets 0 to 5 (designation, type, colour, length, special equipment,
// cylinder number) take their file columns, target 6 the number of own keys; each record is a
// cylinder in stock (no plan, no running number) with its free own keys. One transaction.
bool ZylinderImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                         const std::array<int, 7>& zuordnung, int64_t* anzahl, QString* fehler);
// The key groups' import: target 0 the designation, 1 the key number, 2 the number of copies.
bool SchluesselgruppenImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                                  const std::array<int, 3>& zuordnung, int64_t* anzahl, QString* fehler);

// The persons' import: target k (0 to 12) takes the file column zuordnung[k] (kNichtZugeordnet:
// none) into Person column k + 1 (an empty value leaves it unset). All records are stored in
// one transaction. False with the message when the file is damaged (nothing is stored then).
// `anzahl` receives the number of new rows.
bool PersonenImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                         const std::array<int, 13>& zuordnung, int64_t* anzahl, QString* fehler);

}  // namespace locking

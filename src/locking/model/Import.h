// The text import of the locking part (persons, cylinders, key groups share it): the scan
// that counts records and detects the form of the file, the field reader, the preview, and
// the walk that stores one new row per record.
//
// The file has one record per line, ended by CR LF; either every field in double quotes with
// a TAB between two fields (the form the export writes), or TAB-separated values without
// quotes. A last line without CR LF is a record too. Files are read as UTF-8 when valid,
// otherwise as Windows-1252 (the export's encoding).
#pragma once

#include "platform/db/Database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace locking {

constexpr int kImportSpaltenMax = 20;
constexpr int kNichtZugeordnet = 255;

struct ImportForm {
  int64_t datensaetze = 0;
  int spalten = 0;
  bool nurTabulator = false;
};

// Counts and detects. False with the message when the file has no record ("Die Datei enthält
// keinen Datensatz.") or more than 20 columns ("unglültiges Format (max. 20 Spalten)").
bool ImportScannen(const QString& text, ImportForm* form, QString* fehler);

// Reads the fields of the file record by record in its form.
class ImportLeser {
 public:
  ImportLeser(const QString& text, const ImportForm& form) : text_(text), form_(form) {}
  // The next record's `spalten` fields; false when the file ends before the record is
  // complete.
  bool DatensatzLesen(QStringList* felder);

 private:
  bool FeldLesen(QString* wert, bool letztes);
  QString text_;
  ImportForm form_;
  qsizetype pos_ = 0;
};

// The first `zeilen` records (fewer when the file ends) for the preview.
std::vector<QStringList> ImportVorschau(const QString& text, const ImportForm& form, int zeilen);

// Reads the bytes of an import file as text.
QString ImportText(const QByteArray& bytes);

// Reads every record of the file and hands it to `datensatz`, all in one transaction. False
// with a message naming the record when the file ends inside one; nothing is stored then.
bool DatensaetzeImportieren(const db::Database& marina, const QString& text, const ImportForm& form, QString* fehler,
                            const std::function<void(const QStringList&)>& datensatz);

// The number of keys a value asks for: the number it begins with, whole keys only ("3" 3,
// "2.5" 2); 0, a negative number, a word or an empty value give 0.
int64_t SchluesselAnzahl(const QString& wert);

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
// one transaction. False with a message naming the record when the file ends inside one
// (nothing is stored then). `anzahl` receives the number of new rows.
bool PersonenImportieren(const db::Database& marina, const QString& text, const ImportForm& form,
                         const std::array<int, 13>& zuordnung, int64_t* anzahl, QString* fehler);

}  // namespace locking

// The berth master data "Liegeplatz Stammdaten" (number, dimensions, effective width, kind,
// jetty of one berth, bound to its key) and the designation catalogue RAUMBezeichnung whose
// entries it offers as berth numbers.
#pragma once

#include "core/model/Satzstand.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace berth {

// What the dialog shows and writes of a berth.
struct Stammdaten {
  int64_t id = 0;
  int64_t bereichId = 0;
  QString rNummer;
  QString platzNr;    // column 3
  QString breite;     // 35
  QString laenge;     // 36
  QString tiefgang;   // 37
  QString zone;       // 80, the effective width
  QString steg;       // 51
  QString platzArt;   // 45 as stored ("" for Null)
  std::array<QString, 5> fotos;
  core::Satzstand stand;  // the written columns as read, for the conflict check of the write
};

// The effective width for a width text: the width minus 0,2 in the general number form
// ("2,50" gives "2,3"); nullopt when the width is empty or no number (the box stays as it is).
std::optional<QString> EffektiveBreite(const QString& breite);
// Column 45 from the kind boxes: "0", "1" dry berth, "2" catamaran berth.
QString PlatzArtWert(bool trocken, bool katamaran);

std::optional<Stammdaten> StammdatenLesen(const db::Database& marina, int64_t id);
enum class StammdatenErgebnis { Geschrieben, Abgelehnt, Fehlt, Konflikt, Fehler };
// Writes columns 3, 35, 36, 37, 45, 51 and 80 of the berth with the key `d.id` (empty texts
// as Null) in one transaction, checked against the state `d.stand` StammdatenLesen read (none
// read: Fehler, nothing written). A changed berth number the accounting export cannot hold
// (it writes "<harbour> PLATZ <number>") gives Abgelehnt with the export's message in
// `fehler`. Another workstation's change of one of these columns since then gives Konflikt
// (its message in `fehler`), the berth deleted elsewhere Fehlt; nothing is written then.
// After the write `d.stand` holds the row as written.
StammdatenErgebnis StammdatenSchreiben(const db::Database& marina, Stammdaten& d, QString* fehler);

// The harbour designations of kennzahlen (field 1, empty and Null skipped), in table order.
QStringList Hafenbezeichnungen(const db::Database& marina);

// The catalogue on the recordset rsRAUMBezeichnung: every designation in recordset order
// (Null rows skipped); adding a row; deleting the first row equal to the text (exact, case
// counts). Loeschen: the entry as a list shows it, or nothing: no row holding the text (changed
// or deleted elsewhere since) throws db::Konflikt naming the entry.
QStringList Raumbezeichnungen(db::Recordset& rs);
void RaumbezeichnungAnfuegen(db::Recordset& rs, const QString& text);
void RaumbezeichnungLoeschen(db::Recordset& rs, const QString& text);

}  // namespace berth

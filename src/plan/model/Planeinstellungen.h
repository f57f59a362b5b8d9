// The two settings files of the plans in the data directory:
//
//   pla.ini  two quoted items: the size of the provisional berth symbol (a whole number as
//            text) and its colour (a colour number as decimal text);
//   ver.ini  three bare colour numbers: the colours of the status views "Zeige Plätze ohne
//            Vertrag", "Zeige gek. Plätze" and "Zeige Freistellungen".
//
// Colour numbers are Windows colour numbers in a signed 32-bit integer (0x00BBGGRR, or a
// system colour with the top bit set; button face marks a fill that is switched off).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace plan {

struct PlaIni {
  QString groesse;     // item 1, as written
  int32_t farbe = 0;   // item 2
};

// Reads pla.ini of the data directory; nullopt when the file is missing (the caller keeps what
// it shows). A damaged file (fewer than two items among them), a size or a colour that is no
// number, gives nullopt and `meldung` naming the file (without what the caller does instead).
std::optional<PlaIni> PlaIniLesen(const QString& datenverzeichnis, QString* meldung = nullptr);
bool PlaIniSchreiben(const QString& datenverzeichnis, const PlaIni& werte, QString* fehler = nullptr);

// Reads ver.ini of the data directory; nullopt when the file is missing, damaged (fewer than
// three items among them) or holds a line that is not a number; a damaged file or a line that
// is no colour number gives `meldung` naming the file too.
std::optional<std::array<int32_t, 3>> VerIniLesen(const QString& datenverzeichnis, QString* meldung = nullptr);
bool VerIniSchreiben(const QString& datenverzeichnis, const std::array<int32_t, 3>& farben, QString* fehler = nullptr);

}  // namespace plan

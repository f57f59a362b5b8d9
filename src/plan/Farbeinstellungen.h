// The colour and symbol settings of the plans, apart from their dialog: the two settings
// files of the data directory and the layer colours that every plan carries.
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

namespace map {
class MapControl;
}

namespace plan {

struct PlaIni {
  QString groesse;     // item 1, as written
  int32_t farbe = 0;   // item 2
};

// Reads pla.ini of the data directory; nullopt when the file is missing, has fewer than two
// items or a colour that is not a number (the caller keeps what it shows).
std::optional<PlaIni> PlaIniLesen(const QString& datenverzeichnis);
bool PlaIniSchreiben(const QString& datenverzeichnis, const PlaIni& werte, QString* fehler = nullptr);

// Reads ver.ini of the data directory; nullopt when the file is missing, short or holds a
// line that is not a number.
std::optional<std::array<int32_t, 3>> VerIniLesen(const QString& datenverzeichnis);
bool VerIniSchreiben(const QString& datenverzeichnis, const std::array<int32_t, 3>& farben, QString* fehler = nullptr);

// Contour and fill of one of the three berth layers.
struct Flaechenlayer {
  int32_t kontur = 0;
  int32_t fuellung = 0;
  int breite = 0;
  bool fuellen = false;  // "Flächenfüllung"
};

// What the settings dialog shows and writes back to every plan.
struct Planfarben {
  Flaechenlayer liegeplatz;  // "Liegeplatz"
  Flaechenlayer frei;        // "Liegeplatz_FREI"
  Flaechenlayer belegt;      // "Liegeplatz_BELEGT"
  int32_t provisorisch = 0;  // line colour of "Liegeplatz_PR"
  int symbolGroesse = 0;     // line width of "TUER"
  int32_t tuer = 0;          // line colour of "TUER"
  int32_t hilfslinien = 0;   // line colour of "Hilfslinien"
  int32_t markierung = 0;    // highlight style of the selection
  int markierungsBreite = 0;
};

// Reads the values from a plan, starting from `bisher`: a layer the plan lacks leaves its
// values as they were. A fill of -1 (none) leaves "Flächenfüllung" off and shows as button
// face, as does a provisional berth colour of -1; a marking colour above white becomes white.
Planfarben PlanfarbenLesen(map::MapControl& karte, Planfarben bisher);

// Writes the values to a plan: colours and widths of the layers by name, fill switched on
// with the colour or switched off keeping the layer's colour, and the marking style. Layers
// the plan lacks are skipped.
void PlanfarbenAnwenden(map::MapControl& karte, const Planfarben& werte);

}  // namespace plan

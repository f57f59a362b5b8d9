// The settings of the tenant status viewer, whose colours the waiting lists and the yearly
// fee list show too (so they live below all three):
//   status.ini   21 lines: the ten row colours (Picture1 to Picture10, bare signed numbers),
//                then the eleven start flags (Check13 to Check23, "1" or "0" in quotes);
//   ver.ini      three colours shared with the colour settings of the plans: Picture11,
//                Picture13, Picture12;
//   status2.ini  line 1: the berth layer's colour after "Alle Farben Ausblenden" of the
//                current plan.
// A missing file is a new data directory: the defaults are used without a message and
// "Beenden" creates the files. A short file or a colour line that is not a number gives a
// message naming the file and the line, and that line takes its default.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace core {

struct Statuseinstellungen {
  std::array<int32_t, 10> farben{};  // Picture1 .. Picture10
  std::array<bool, 11> start{};      // Check13 .. Check23
  std::array<int32_t, 3> ver{};      // Picture11, Picture13, Picture12
};

// Reads status.ini and ver.ini of the data directory; `vorgaben` gives the colours of lines
// that are missing or not numbers (its flags are not used: those default to "0").
Statuseinstellungen EinstellungenLesen(const QString& datenverzeichnis, const Statuseinstellungen& vorgaben,
                                       QStringList* meldungen);
// Only the start flags of status.ini (what PRGstarter tests); all false when the file is missing.
std::array<bool, 11> StartflagsLesen(const QString& datenverzeichnis, QStringList* meldungen);
// Writes status.ini whole (21 lines) and ver.ini; false with the reason.
bool StatusIniSchreiben(const QString& datenverzeichnis, const Statuseinstellungen& e, QString* fehler);
// Line 1 of status2.ini; nullopt when the file is missing (message in `meldung` when it is
// there but line 1 is not a number).
std::optional<int32_t> Status2Farbe(const QString& datenverzeichnis, QString* meldung);

}  // namespace core

// The price list of the Tolm tariffs: the template preisliste.rtf of the data directory with
// its 106 placeholders ("$ATS1" .. "$ATS12b", "$EURO1" .. "$EURO11b", "$Zeile1" .. "$Zeile12b",
// "$datum") filled from the boxes of the fee settings dialog as they stand. A placeholder
// matches only as a whole ("$ATS1" never inside "$ATS10" or "$ATS1a"), case ignored, at its
// first occurrence; one the template lacks inserts nothing.
#pragma once

#include "berth/model/Datenblattdruck.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace fees {

inline constexpr char kPreislisteVorlage[] = "preisliste.rtf";

// The placeholders with their values, in the order they are replaced. `steuerelemente`: the
// texts of the dialog's controls by name ("Text1", "Combo1", "Label1_1" .. "Label9_1",
// "Label24", "Label10_0", "Label11_0").
berth::Platzhalterwerte PreislisteWerte(const QHash<QString, QString>& steuerelemente, const QString& datum);

// The template shipped with the program: the three sections with every placeholder once.
QByteArray StandardvorlagePreisliste();

}  // namespace fees

// The tariff sheets: the crane fee sheet (13 prices of kran.ini in its own layout) and the
// tariff list (the four crane articles of kran.ini as the article settings write them, and
// three guest fees of gebuehren.ini). Values are shown as the files hold them.
#pragma once

#include <QString>
#include <QStringList>

namespace fees {

// The 13 prices of the crane fee sheet: items 1 to 13 of kran.ini when the file holds at
// least 13 items; else 13 empty texts and the message "kran.ini enthält nicht die 13 Preise
// des Krantarifs." (never the article designations of the 8-item layout as prices).
QStringList Kranpreise(const QString& datenverzeichnis, QString* meldung);

struct Tarifliste {
  QStringList artikel;   // items 1 .. 8 of kran.ini (designations 1-4, prices 5-8)
  QStringList gast;      // items 9, 14 and 15 of gebuehren.ini, empty when it holds fewer than 15
  QStringList meldungen;
};
Tarifliste TariflisteLesen(const QString& datenverzeichnis);

}  // namespace fees

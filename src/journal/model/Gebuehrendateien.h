// The fee settings files that the guest rental reads: GebQ.ini (twelve items, the Valmsee fee
// settings; items 8 to 11 are the guest berth rates) and gebuehren2.ini (seventeen items, the
// CHF fee settings; items 9, 10 and 12 to 17 are the guest rates per night). Both are settings
// files of one item a line, found without regard to the case of their names. The readers
// return every item the file holds, filled up with empty items to the full count, and a
// message naming the file when it is missing, unreadable or short.
#pragma once

#include <QString>
#include <QStringList>

namespace journal {

struct Gebuehrenposten {
  QStringList posten;  // always the full count of the file
  QString fehler;      // empty when the file was read whole
  // Item k (1-based); empty outside the file's count.
  QString item(int k) const { return k >= 1 && k <= posten.size() ? posten.at(k - 1) : QString(); }
};

// Any such file with `anzahl` items (kont.ini, the fee files).
Gebuehrenposten EinstellungspostenLesen(const QString& datenverzeichnis, const QString& name, int anzahl);

constexpr int kGebQPosten = 12;
constexpr int kGebuehren2Posten = 17;

Gebuehrenposten GebQLesen(const QString& datenverzeichnis);
Gebuehrenposten Gebuehren2Lesen(const QString& datenverzeichnis);

}  // namespace journal

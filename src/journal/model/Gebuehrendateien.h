// The fee settings files: GebQ.ini (twelve items, the Valmsee fee settings; items 8 to 11 are
// the guest berth rates) and gebuehren2.ini (the CHF fee settings: seventeen items, items 9,
// 10 and 12 to 17 the guest rates per night, items 1 to 8 and 11 the rates of the CHF yearly
// list; an eighteenth item, the postcode whose tenants get the residents' discount, follows
// them, so readers of seventeen items are unaffected). Both are settings files of one item a
// line, found without regard to the case of their names. The readers return the full count of
// items, and a message naming the file when it is missing, unreadable or damaged: a file with
// fewer items than the full count is damaged, and all its items are empty then. The writers write every item quoted, whole or not
// at all, and refuse an item holding a double quote.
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

// Writes the twelve items of GebQ.ini (fewer are filled up with empty items).
bool GebQSchreiben(const QString& datenverzeichnis, const QStringList& posten, QString* fehler);

// Item 18 of gebuehren2.ini: the postcode of the residents' discount ("RabattPostleitzahl");
// empty (nobody gets the discount) when the file has no such item or is damaged.
constexpr int kRabattPostleitzahlPosten = 18;
QString RabattPostleitzahlLesen(const QString& datenverzeichnis);
// Writes the seventeen items and the discount postcode as gebuehren2.ini.
bool Gebuehren2Schreiben(const QString& datenverzeichnis, const QStringList& posten, const QString& rabattPostleitzahl,
                         QString* fehler);

}  // namespace journal

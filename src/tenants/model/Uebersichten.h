// The lists of the two overviews: expiring contracts (VetragSuche) and exemptions
// (Freistellungen). Each list is ten columns, column 0 the berth number; a Null value gives
// an empty cell. The berth table is read through a recordset of its own, in the order of the
// program-wide berth cursor, which is left where it stands.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace tenants {

enum class Vertragsliste {
  BisDatum,           // kind "1": contract end on or before the date, no notice
  AmDatum,            // kind "2": contract end on the date, no notice
  FreiZurVermietung,  // Check1
  OhneVertragsende,   // Check2
  Gekuendet,          // Check3
};

enum class Freistellungsliste {
  Alle,       // kind "1"
  BisDatum,   // kind "2"
  Vermietet,  // kind "3"
  DreiJahre,  // "Zeige alle 3 J-Veträge": berths free for letting
};

// Headers of columns 0 to 9 (column 0 empty).
QStringList VertragslisteKoepfe();
QStringList FreistellungslisteKoepfe(Freistellungsliste art);

// The rows of a list; `datum` for the date lists (a stored date that is no date fails).
std::vector<QStringList> VertragslisteBauen(Vertragsliste art, const QDate& datum);
std::vector<QStringList> FreistellungslisteBauen(Freistellungsliste art, const QDate& datum);

// The same date one year later or earlier; a 29 February becomes the 28th in a year without it.
QDate JahrSchritt(const QDate& d, int jahre);

}  // namespace tenants

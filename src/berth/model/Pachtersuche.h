// The tenant search of the berth data sheet: the tenants of all berths whose surname begins
// with the typed text, through the saved query Abfplatzsuchepächter of marina.mdb.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace db {
class Database;
}

namespace berth {

// One hit, as the sheet's list `Grid1` shows it and its click needs it.
struct Pachtertreffer {
  QString name;         // the tenant's surname (field 4), "Name"
  QString kennzeichen;  // the plate (field 6), "Kennz."
  QString platzNr;      // the berth number (field 0), "Platznummer"
  int64_t schluessel = 0;  // the berth's key (field 2, Liegeplatz.ID)
};

// The hits for `text` in the query's order; every parameter of the query gets the text
// (bound, never spliced into the SQL). A Null field gives the empty text.
QList<Pachtertreffer> PaechterSuchen(const db::Database& dbMarina, const QString& text);

}  // namespace berth

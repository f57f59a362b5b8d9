// The look-ups of the berth data sheet: the tenants of all berths whose surname begins with
// the typed text, through the saved query Abfplatzsuchepächter of marina.mdb, and the former
// temporary tenants of freistellung.mdb.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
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

// The former temporary tenants of freistellung.mdb (in `datenverzeichnis`) for the sheet's
// list `GridX`: by surname (query ABFName) or, `nachKennzeichen`, by plate (ABFKennz). Each hit
// holds columns 0 to 13 of Mieter as text (a Null column gives the empty text). No archive
// yet: no hit (the search does not make the file). False with the reason when the archive
// cannot be read.
bool FruehereMieterSuchen(const QString& datenverzeichnis, const QString& text, bool nachKennzeichen,
                          QList<QStringList>& treffer, QString* fehler);

}  // namespace berth

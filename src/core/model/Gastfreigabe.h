// The guest-letting state of a berth: Liegeplatz.GastBelegt (True: not available for guests;
// False: released) and Liegeplatz.FreigabeBis (last day of a release, a text "d.m.yyyy", or
// Null for no end date). This module is the only code that writes the two columns: one
// function per operation of the program that changes them. Each takes the berth key(s)
// (Liegeplatz.ID), writes in one transaction of marina.mdb and returns false with a German
// error text when it wrote nothing. GastBelegt is stored as -1/0; a Null handed in is stored
// as False, and a Null found in the column reads as False (GastBelegtLesen, and in SQL
// `IFNULL(GastBelegt, 0) = 0`).
//
// The functions write the database only; the plans are recoloured by the callers (the layer
// move of the release dialog and the status views).
#pragma once

#include "platform/db/Value.h"

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

namespace core {

// The stored flag as the program reads it: True only for a true value, Null reads False.
bool GastBelegtLesen(const db::Value& wert);

// The SQL condition "released for guests" on the column GastBelegt of `tabelle` (an alias or
// the table name), Null counting as released.
QString FreiBedingung(const QString& tabelle = QStringLiteral("Liegeplatz"));

// An end date as the program reads FreigabeBis: d.m.yyyy or dd.mm.yyyy (day before month);
// an invalid date for any other text.
QDate FreigabeDatum(const QString& text);

// --- one function per change of the state -----------------------------------------------------

// Release dialog, "ständige Freigabe": GastBelegt False, FreigabeBis unchanged.
bool FreigabeStaendig(int64_t id, QString* fehler = nullptr);
// Release dialog with an end date: GastBelegt False, FreigabeBis := `bis` as given. A text
// that is no date is refused ("... ist kein gültiges Datum ..."); a past date is allowed.
bool FreigabeBisDatum(int64_t id, const QString& bis, QString* fehler = nullptr);
// Context entry "Freigabe Aufheben": GastBelegt True, FreigabeBis unchanged. Refused when the
// flag is True already: "Freigabe für Platz Nr: <PlatzNr> bereits aufgehoben !".
bool FreigabeAufheben(int64_t id, QString* fehler = nullptr);
// Context entry "Liegeplätze Freigeben": GastBelegt False on every berth, FreigabeBis unchanged.
bool PlaetzeFreigeben(const QList<int64_t>& ids, QString* fehler = nullptr);
// Context entry "Liegeplätze Belegen": GastBelegt True on every berth, FreigabeBis unchanged.
bool PlaetzeBelegen(const QList<int64_t>& ids, QString* fehler = nullptr);
// A guest rental's receipt stored: GastBelegt True on the rented berths.
bool GastVermietet(const QList<int64_t>& ids, QString* fehler = nullptr);
// A departure confirmed: GastBelegt False on the berths of the rental, FreigabeBis unchanged.
bool AbreiseBestaetigt(const QList<int64_t>& ids, QString* fehler = nullptr);
// A berth data sheet saved: GastBelegt True when its box is ticked, else False.
bool DatenblattGastBelegt(int64_t id, bool belegt, QString* fehler = nullptr);
// The tenant booked out: FreigabeBis Null (GastBelegt unchanged).
bool FreigabeDatumLoeschen(int64_t id, QString* fehler = nullptr);
// The tenant relocated from `von` to `nach`: FreigabeBis Null on `von`; `nach` takes the old
// text when it was not empty. GastBelegt unchanged on both.
bool FreigabeDatumUmziehen(int64_t von, int64_t nach, QString* fehler = nullptr);
// A booked-out tenant re-assigned: the target berth takes `bis` when it is not empty.
bool FreigabeDatumUebernehmen(int64_t id, const QString& bis, QString* fehler = nullptr);

// The login's expiry check: every berth whose end date lies before `heute` gets FreigabeBis
// Null and GastBelegt True. A release until today survives; a text that is no date is left
// alone. Returns how many berths were ended (-1 with the error text when nothing was written).
int GastfreigabenZuruecksetzen(const QDate& heute, QString* fehler = nullptr);
// The same for today (at the end of every login); throws the database's error.
void GastfreigabenZuruecksetzen();

}  // namespace core

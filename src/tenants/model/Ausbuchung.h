// Booking a tenant out and in again, and the lease history of a berth:
//  - the reasons of the booking-out dialog and the text each stores;
//  - the swap list PlatzTausch (tenants booked out for relocation) and booking one of its rows
//    in on a free berth;
//  - the lease history Pachthistorie of PlatzHistorie.mdb: the entries of one berth number
//    and deleting one entry.
// The writes go through the shared booking-out routine of core/model/Archiv or run in one
// transaction of their own; a failure writes nothing and returns its reason.
#pragma once

#include "core/model/Gezeigt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace tenants {

// The options of "Grund für Ausbuchung".
enum class Ausbuchungsgrund { Keiner, Umplatzierung, Erledigt, Verstorben, Andere };

// The text stored in Ausbuchungsgrund: the fixed texts, or `bemerkung` exactly as typed.
QString GrundText(Ausbuchungsgrund grund, const QString& bemerkung);

enum class Ausbuchungsergebnis {
  Nichts,      // no option chosen: nothing happens, nothing is shown
  Abgelehnt,   // nothing written; `meldung` says why
  Ausgebucht,  // written
};

// "Weiter >>" of the booking-out dialog for the berth with key `liegeplatzId`: the berth row
// is read again (gone, or "P-Frei" by now, refuses), then the history row, the swap row for a
// relocation and the cleared berth are written in one transaction. When `gezeigt` holds the
// berth as its opener showed it, a berth changed since throws db::Konflikt naming it and what
// changed (db::Geloescht when it went) and nothing is written (core::Ausbuchen).
Ausbuchungsergebnis MieterAusbuchen(int64_t liegeplatzId, Ausbuchungsgrund grund, const QString& bemerkung,
                                    QString* meldung, const core::Gezeigt& gezeigt = {});

// --- the swap list ---------------------------------------------------------------------------

// One row of PlatzTausch: its key and the text forms of every column after the key (index i =
// column i, index 0 unused; a Null column gives the empty text).
struct Tauschzeile {
  int64_t schluessel = 0;
  QStringList texte;
};

// Every row of the swap list in stored order; `gezeigt` (when given) gets every column of them,
// by their key, from the same state of the file: what booking one of them in compares with.
QList<Tauschzeile> TauschlisteLesen(core::Gezeigt* gezeigt = nullptr);

// The openers' test of a target berth: nullopt when it is "Gastliegeplatz" or "P-Frei", else
// the message "Platz ist derzeit an " + value + " Vermietet ...Bitte zuerst Ausbuchen!" (a
// berth gone gives its own message).
std::optional<QString> ZielPruefen(int64_t zielId);

// The question before booking in: first name, " ", surname (a missing one without its blank),
// " wird auf Platz Nr. " + the target's number (a berth without one yet: " wird auf Platz " +
// its core::Platzbezeichnung, "ohne Nummer mit der ID 100005"), " bei " + Steg, " eingebucht".
QString EinbuchenFrage(const Tauschzeile& zeile, int64_t zielId);

// Books the swap row with key `tauschId` in on the berth `zielId` in one transaction, as the
// list showed the row (`gezeigt`): a row changed at another workstation since throws
// db::Konflikt naming the tenant ("Pächter Hans Muster") and what changed, a row gone
// db::Geloescht naming him; the target is tested again (ZielPruefen), the row's tenant columns
// (those a booking out clears, but for the yearly fee) are written where they hold a value (a
// Yes/No column only when the row's column is set), Belegung "P-Belegt", EinbuchDatum today;
// then that swap row is removed. False with the reason when anything else refuses; nothing is
// written then.
bool Einbuchen(int64_t tauschId, const core::Gezeigt& gezeigt, int64_t zielId, QString* fehler);

// --- the lease history ----------------------------------------------------------------------

// One entry as DlgPachtHistorie lists it.
struct Historienzeile {
  QString name;        // surname, a blank and the first name (see PachtHistorieLesen)
  QString ausgebucht;  // AusgebuchtAm as text
  QString grund;       // Ausbuchungsgrund
  QString schluessel;  // the row's key as text
};

// The entries whose berth number equals `platzNr` exactly, in stored order. The name is
// surname + " " + first name; a Null surname gives " " + first name, a Null first name the
// surname alone. False with the reason when PlatzHistorie.mdb cannot be read. `gezeigt` (when
// given) gets every column of those entries from the same state of the file.
bool PachtHistorieLesen(const QString& platzNr, QList<Historienzeile>& zeilen, QString* fehler,
                        core::Gezeigt* gezeigt = nullptr);

// Deletes the entry whose key is `schluessel` as the list showed it (`gezeigt`): one changed at
// another workstation since throws db::Konflikt naming it ("Eintrag Muster Hans") and what
// changed, one gone db::Geloescht naming it; nothing is deleted then. False with the reason
// when PlatzHistorie.mdb cannot be written.
bool PachtHistorieLoeschen(const QString& schluessel, const core::Gezeigt& gezeigt, QString* fehler);

}  // namespace tenants

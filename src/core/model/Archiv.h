// The two archives of former tenants and the routines that write them, shared by the berth
// data sheet and the checks after login:
//  - appending a row to Mieter of freistellung.mdb (a temporary tenant whose exemption ended);
//  - booking a berth out: the berth row is copied into Pachthistorie of PlatzHistorie.mdb
//    (and, for a relocation, into PlatzTausch of marina.mdb), then its tenant part is cleared
//    and it is marked "P-Frei".
// The archive file is attached to marina.mdb's connection, so the archive row and the
// changed berth are written in one transaction: a failure writes nothing anywhere.
#pragma once

#include "core/model/Gezeigt.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace core {

// Opens a database file of the data directory once (so a missing one is created complete
// from its schema) and attaches it to marina.mdb's connection for the time of one action, so
// one transaction covers both files.
class DateiAnhang {
 public:
  DateiAnhang(const QString& datei, const QString& alias);
  ~DateiAnhang();
  DateiAnhang(const DateiAnhang&) = delete;
  DateiAnhang& operator=(const DateiAnhang&) = delete;

 private:
  QString alias_;
};

// The values of a Mieter row by its ordinals 1 to 14 (index 0 unused); a Null value or an
// empty text leaves the column unset. Column 15 (ArchiviertAm) is today's date.
using MieterWerte = std::array<db::Value, 15>;

// The Mieter values of the berth row with key `liegeplatzId` of marina.mdb (berth number and
// the temporary tenant's columns 128 to 139 in Mieter's order, the exemption's key date);
// false when the row is gone.
bool MieterWerteAusLiegeplatz(int64_t liegeplatzId, MieterWerte& werte);

// Appends a Mieter row to the table `tabelle` ("Mieter", or "alias.Mieter" of an attached
// freistellung.mdb) of `db`; runs inside the caller's transaction when one is open.
void MieterAnhaengen(const db::Database& db, const QString& tabelle, const MieterWerte& werte, const QDate& heute);

// Appends a Mieter row to freistellung.mdb on its own (the sheet's "<").
bool MieterArchivieren(const MieterWerte& werte, QString* fehler);

// Ends an exemption that has expired: the Mieter row from the berth row and the clearing of
// its exemption (Freistellung) and temporary tenant (TmAnrede to TmEMail), in one transaction
// over marina.mdb and freistellung.mdb, on the berth whose exemption date (Freistellung) is
// still `freistellung`, the date the question showed. False with the reason when anything
// fails or the date was changed at another workstation meanwhile; nothing is written then.
bool FreistellungBeenden(int64_t liegeplatzId, const db::Value& freistellung, QString* fehler);

// The reasons of a booking out and the text each stores in Ausbuchungsgrund.
inline constexpr char16_t kGrundUmplatzierung[] = u"wegen Umplatzierung Ausgebucht";
inline constexpr char16_t kGrundErledigt[] = u"Mietvertrag erledigt";
inline constexpr char16_t kGrundVerstorben[] = u"Mieter Verstorben";

struct Ausbuchung {
  int64_t liegeplatzId = 0;
  QString grund;              // the text stored in Ausbuchungsgrund
  bool tauschliste = false;   // also a row on the swap list PlatzTausch
  bool nurVermietet = false;  // refuse a berth that is "P-Frei" by now
  // a booking out a person confirmed on a question about this column's value (the notice
  // date): refused when the berth holds another value by now (changed at another workstation)
  std::optional<std::pair<db::Spaltenname, db::Value>> gezeigt;
  // the berth's row as the person saw it where the booking out was chosen (the plan's status
  // bar): refused when the berth changed since, naming what changed
  std::optional<Gezeigt> wieGezeigt = std::nullopt;
};

// Books the berth out (see above) in one transaction over marina.mdb and PlatzHistorie.mdb:
// the history row holds every berth column after the key as it is (an empty text becomes
// Null), the reason and today's date; the tenant's columns (AusbuchungGeleerteSpalten) become
// Null and Belegung "P-Frei", every other column keeps its value.
// False with the reason when the berth is gone, is free (nurVermietet), no longer holds the
// value shown (gezeigt) or a write fails; all checked in the transaction that writes, nothing
// is written then. A berth changed since `wieGezeigt` showed it throws db::Konflikt naming it
// and what changed (db::Geloescht when it went), for the press to show it anew
// (core::WieGezeigt); nothing is written then either.
bool Ausbuchen(const Ausbuchung& a, QString* fehler);

// The writes of a booking out inside the caller's transaction on marina.mdb, with
// PlatzHistorie.mdb attached as `historie` (a relocation adds its own writes to the same
// transaction); throws the database's error, the caller's transaction then writes nothing.
void AusbuchungSchreiben(const db::Database& marina, const QString& historie, const Ausbuchung& a);

// The berth columns a booking out clears: the tenant's, by name. A column added to the table
// is kept by a booking out until it is named here.
std::span<const db::Spaltenname> AusbuchungGeleerteSpalten();

}  // namespace core

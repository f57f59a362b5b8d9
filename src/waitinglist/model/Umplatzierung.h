// The rules of the relocation lists (the three relocation tables of warteliste.mdb) that are
// not the waiting lists' own: the registration with its per-list checks and stored columns, the
// berth check "Prüfen" and the move of a tenant from the berth he holds to the free berth the
// data sheet is bound to. Filling, changing and deleting are the waiting lists' (Warteliste.h)
// on the lists of `Umplatzierungen()`.
#pragma once

#include "core/model/Satzstand.h"
#include "platform/db/Database.h"
#include "waitinglist/model/Anmeldung.h"
#include "waitinglist/model/Listensatz.h"
#include "waitinglist/model/Warteliste.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace waitinglist {

// The fields of the registration dialog, by what they hold.
struct Umplatzierungsfelder {
  QString anrede, eingang, vorname, name, adresse, plz, ort, land, telefonP, mobil, telefonG, email, breite, laenge,
      bootstyp, tiefgang, platzwunsch, standort, bemerkung;
  bool achtung = false;
};

// The first required field of list n that is exactly empty, as its message; "" when all are
// filled. List 1 asks for the person, lists 2 and 3 for the boat, the wish and the surname.
QString UmplatzierungPflichtfelder(int liste, const Umplatzierungsfelder& f);
// The entry's values as list n stores them: list 1 keeps the e-mail (11), the draught (15)
// and the country (21); lists 2 and 3 the berth wish (15) and leave 11 empty.
Angaben UmplatzierungsAngaben(int liste, const Umplatzierungsfelder& f);
// Checks, then appends the entry to the list's table (columns 1 to 17, Achtung, list 1 also
// 21) in one transaction; an empty field is stored as Null. No fee.
Anmeldeergebnis UmplatzierungAnmelden(const db::Database& warteliste, const Liste& liste, const Umplatzierungsfelder& f);
// The berth kinds a relocation entry may wish for: the three chain widths, pile and dry berth.
QStringList Platzwuensche();

// "Prüfen": the message for the berth number as typed (exact, the lowest key on duplicates).
// Reads through a query of its own; the shared berth cursor stays where it is.
QString PlatzPruefen(const db::Database& marina, const QString& nummer);

// A move of a relocation entry's tenant to the berth the data sheet is bound to.
struct Umzug {
  int64_t neuerPlatz = 0;  // the sheet's berth key
  qint64 eintragId = 0;    // the entry the list's last row click remembered (0: none)
  Angaben angaben;         // the list's panel as it stands
  const core::Gezeigt* gezeigt = nullptr;  // the list's fill the entry was clicked in
};

struct Umzugspruefung {
  QString fehler;          // the refusal: nothing is asked, nothing written
  int64_t alterPlatz = 0;  // the berth the tenant holds now
  QString neueNr;          // the new berth's number
  QString frage;           // "<Vorname> <Name> wird auf Platz Nr. <n> eingebucht !"
  core::Satzstand alterStand;  // the old berth's carried columns and state as read for the question
};
// Resolves everything before the question: the name, the new berth (free, with a number),
// the old berth (by "jetztiger Standort", exact), the entry (still waiting), and the tenant's
// name and address the move carries (the export's message naming the old berth when the
// accounting export cannot hold them).
Umzugspruefung UmzugPruefen(const db::Database& marina, const db::Database& warteliste, const Liste& liste,
                            const Umzug& u);

// The move in one transaction over marina.mdb with PlatzHistorie.mdb and warteliste.mdb
// attached: the old berth booked out (history row, cleared, "P-Frei"), the new berth given the
// tenant's columns read before (a Null or empty value leaves the new berth's own), "P-Belegt"
// and today's booking date, the guest release date moved, and the entry closed by its key.
// The new berth, the entry and the carried name and address are checked again inside, and the
// old berth must still be as `pr` read it for the question (not booked out, let again or
// changed elsewhere: the layer's conflict message). "" on success, else the reason; nothing is
// written in any file then. With `u.gezeigt` an entry changed elsewhere since the list showed
// it (its present berth, its name) throws db::Konflikt naming it and the changed columns, and
// nothing is moved.
QString Umziehen(const Liste& liste, const Umzug& u, const Umzugspruefung& pr, const QDate& heute);

// The takeover of the panel into the new berth by key, in its own transaction: each filled
// box overwrites its column, then "P-Belegt", the list's category (lists 2 and 3) and today's
// booking date. "" on success, else the reason (a name or address the accounting export cannot
// hold: the export's message naming the berth; a berth no longer "P-Belegt", booked out at
// another workstation since the move); nothing is written then.
QString Uebernehmen(const db::Database& marina, const Liste& liste, int64_t neuerPlatz, const Angaben& a,
                    const QDate& heute);

}  // namespace waitinglist

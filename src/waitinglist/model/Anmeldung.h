// A new applicant's registration: the checks of the dialog, then the applicant's row and the
// registration fee's journal entry in one transaction.
#pragma once

#include "platform/db/Database.h"
#include "waitinglist/model/Listensatz.h"
#include "waitinglist/model/Warteliste.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace waitinglist {

// The first required field that is exactly empty, as its message; then the export check
// below; "" when all are filled and fit.
QString PflichtfelderPruefen(const Angaben& angaben);

// The applicant's name and address go into the accounting export with the waiting-list fees
// (and onto the berth an assignment or a relocation's takeover gives him): the export's
// message for the first of the boxes of `liste` that the exports' one list
// (core::Exportspalten) names and the file cannot hold (";", a line break, a character outside
// Windows-1252); "" when all fit. With `gezeigt` (the applicant as the panel showed him) only
// the boxes that differ from it are checked.
QString ExportfelderPruefen(const Liste& liste, const Angaben& angaben, const Angaben* gezeigt = nullptr);

// The fee for a new applicant (item 2 of GebQ2.ini) and the waiting-list account (item 4 of
// kont.ini), checked before anything is stored.
struct Anmeldegebuehr {
  double betrag = 0;
  QString konto;
  QString fehler;  // names the file and the item
};
Anmeldegebuehr AnmeldegebuehrLesen(const QString& datenverzeichnis);
// The same settings read when the registration form opens, so that a fresh office learns
// before typing what to set up: the reason for each of the two that is missing or unusable
// (a missing file names the dialog that writes it); empty when both are fine.
QStringList AnmeldeeinstellungenPruefen(const QString& datenverzeichnis);

struct Anmeldeergebnis {
  qint64 id = 0;   // the new applicant's key
  QString fehler;  // nothing was stored when set
};
// Stores the applicant into the list's table of `warteliste` (the list set's file) and posts
// the fee, both or neither.
Anmeldeergebnis Anmelden(const db::Database& warteliste, const QString& datenverzeichnis, const Liste& liste,
                         const Angaben& angaben, const QDate& heute);

}  // namespace waitinglist

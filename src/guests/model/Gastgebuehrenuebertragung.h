// ">> JOURNAL" of the second guest overview: the CHF fees of every receipt not yet transferred
// (gaeste.Uebertragen empty) go into one collective journal entry on position 5, and exactly
// those receipts are marked "JA".
//
// The question names the pending receipts, their CHF sum and the EUR receipts among them; the
// transfer posts exactly those. Posting and marking are one transaction on gaeste.mdb's
// connection with vrsg.mdb attached; inside it the pending receipts are read again, and when
// they are not exactly the receipts asked about with their fees (one taken by another
// workstation meanwhile, one added, a fee changed) nothing is posted or marked and the result
// says what changed and what is pending now. Receipts without a CHF fee (EUR receipts) are
// marked without adding anything; when the CHF sum is 0 no journal entry is written. The sum is
// added in whole cents. The date of the last transfer (vrsgexpdatg.ini, two bare lines) is
// written only after the commit.
#pragma once

#include "core/model/Listenstand.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace guests {

struct OffeneGastgebuehren {
  int belege = 0;       // pending receipts
  int euroBelege = 0;   // of those without a CHF fee
  int64_t rappen = 0;   // their CHF sum in cents
  core::Listenstand stand;  // each receipt by its number with its CHF fee, as read
};

// The pending receipts as they stand now; nullopt with the error text when gaeste.mdb cannot
// be read.
std::optional<OffeneGastgebuehren> OffeneGastgebuehrenLesen(QString* fehler = nullptr);

// The question before the transfer.
QString UebertragungsFrage(const OffeneGastgebuehren& o);

struct Gastuebertragung {
  QString fehler;         // the layer's message: nothing was posted or marked
  QString geaendert;      // the pending receipts are no longer those asked about: nothing posted or marked
  int belege = 0;         // receipts marked
  int64_t rappen = 0;     // CHF posted
  int64_t journalNr = 0;  // the new entry, 0 when none was written
  QString datumFehler;    // all done, but vrsgexpdatg.ini could not be written
  QString anschriftHinweis;  // all done, the administration's address the default: verwaltung.ini damaged
  bool ok() const { return fehler.isEmpty() && geaendert.isEmpty(); }
};

// Posts and marks the receipts of the question `gefragt`; see above.
Gastuebertragung GastgebuehrenUebertragen(const QString& datenverzeichnis, const QDate& heute,
                                          const OffeneGastgebuehren& gefragt);

// The date of the last transfer, item 1 of vrsgexpdatg.ini; empty while there is none.
QString LetzteUebertragungLesen(const QString& datenverzeichnis, QString* meldung = nullptr);

// A CHF amount in cents as text ("150,50").
QString Rappentext(int64_t rappen);

}  // namespace guests

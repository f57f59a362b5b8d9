// ">> JOURNAL" of the second guest overview: the CHF fees of every receipt not yet transferred
// (gaeste.Uebertragen empty) go into one collective journal entry on position 5, and exactly
// those receipts are marked "JA".
//
// Posting and marking are one transaction on gaeste.mdb's connection with vrsg.mdb attached;
// inside it the pending receipts are selected again, so receipts another workstation took
// meanwhile are neither posted nor marked twice. Receipts without a CHF fee (EUR receipts) are
// marked without adding anything; when the CHF sum is 0 no journal entry is written. The sum is
// added in whole cents. The date of the last transfer (vrsgexpdatg.ini, two bare lines) is
// written only after the commit.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace guests {

struct OffeneGastgebuehren {
  int belege = 0;       // pending receipts
  int euroBelege = 0;   // of those without a CHF fee
  int64_t rappen = 0;   // their CHF sum in cents
};

// The pending receipts as they stand now; nullopt with the error text when gaeste.mdb cannot
// be read.
std::optional<OffeneGastgebuehren> OffeneGastgebuehrenLesen(QString* fehler = nullptr);

// The question before the transfer.
QString UebertragungsFrage(const OffeneGastgebuehren& o);

struct Gastuebertragung {
  QString fehler;         // the layer's message: nothing was posted or marked
  int belege = 0;         // receipts marked
  int64_t rappen = 0;     // CHF posted
  int64_t journalNr = 0;  // the new entry, 0 when none was written
  QString datumFehler;    // all done, but vrsgexpdatg.ini could not be written
  QString anschriftHinweis;  // all done, the administration's address the default: verwaltung.ini damaged
  bool ok() const { return fehler.isEmpty(); }
};

// Posts and marks; see above. `belege` 0 without an error: nothing was pending any more.
Gastuebertragung GastgebuehrenUebertragen(const QString& datenverzeichnis, const QDate& heute);

// The date of the last transfer, item 1 of vrsgexpdatg.ini; empty while there is none.
QString LetzteUebertragungLesen(const QString& datenverzeichnis, QString* meldung = nullptr);

// A CHF amount in cents as text ("150,50").
QString Rappentext(int64_t rappen);

}  // namespace guests

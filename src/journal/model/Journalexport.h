// "VRSG Abrechnung >>": hands the open journal entries to the accounting system.
//
// In one write transaction on vrsg.mdb (so two workstations never export one entry twice and
// never pick one file name): the entries the window lists as open, in the window's order, are
// read again by NR; only those still open in the table are written, with the table's values;
// the file is named and written whole; exactly those entries get "JA" and the day of the
// export; commit. The file is handed over through journal::Exportuebergabe: it stands under
// its name only once its entries are marked, also when the program dies on the way. Any
// failure rolls back and leaves no file. vrsgexpdat.ini is written last.
//
// One document per entry, with one FP/BU pair for every filled position (an account number in
// its column), numbered on. An entry without a filled position is not written, stays open and
// is named in the result.
#pragma once

#include "journal/model/Exportdatei.h"
#include "platform/db/Value.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace journal {

struct JournalExportErgebnis {
  QString datei;               // the file written; empty when none
  QList<qint64> exportiert;    // the NR of every entry written and marked, in file order
  QStringList ohnePosition;    // the entries left open for want of a filled position ("Buchung 17")
  bool nichtsOffen = false;    // none of the entries was still open: nothing written
  QString fehler;              // nothing written, nothing marked
  QString ablageFehler;        // marked and written, but not under its name yet (the next export or start does it)
  QString datumFehler;         // the export succeeded but vrsgexpdat.ini could not be written
  bool ok() const { return fehler.isEmpty(); }
};

// The document of one journal row (its columns as the table holds them) with the number `nr`;
// a position for every filled account column, none when no account is filled.
ExportDokument Dokument(const std::vector<db::Value>& zeile, qint64 nr);

JournalExportErgebnis JournalExportieren(const QString& datenverzeichnis, const QList<qint64>& offeneNr,
                                         const QDateTime& jetzt);

}  // namespace journal

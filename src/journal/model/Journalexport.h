// "VRSG Abrechnung >>": hands the open journal entries to the accounting system.
//
// The question names how many entries the window lists as open; the export sends exactly
// those, as the list shows them. In one write transaction on vrsg.mdb (so two workstations
// never export one entry twice and never pick one file name): the open entries are read
// again; when they are not exactly those of the list, with the texts the list shows in every
// column the file carries (one exported, deleted or corrected elsewhere meanwhile, one posted
// since the list was filled), nothing is written and the result says what changed; otherwise
// the file is named and written whole, in the window's order; exactly those entries get "JA"
// and the day of the export; commit. The file is handed over through journal::Exportuebergabe: it stands under
// its name only once its entries are marked, also when the program dies on the way. Any
// failure rolls back and leaves no file. vrsgexpdat.ini is written last.
//
// One document per entry, with one FP/BU pair for every filled position (an account number in
// its column), numbered on. An entry without a filled position is not written, stays open and
// is named in the result.
#pragma once

#include "core/model/Listenstand.h"
#include "journal/model/Exportdatei.h"
#include "platform/db/Value.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace grid {
class GridDaten;
}

namespace journal {

// The entries a list of the journal's columns (Grid1 of the window, row 0 its headings) shows
// as open (no "VRSGExport"), in its order, each with the texts it shows in the columns the
// export writes: what the question counts and the export sends.
core::Listenstand OffeneBuchungenDerListe(const grid::GridDaten& liste);
// The same as a list filled now would show them, read from vrsg.mdb.
core::Listenstand OffeneBuchungenLesen(const db::Database& vrsg);

struct JournalExportErgebnis {
  QString geaendert;           // the open entries are not those of the list any more: nothing written, nothing marked
  QString datei;               // the file written; empty when none
  QList<qint64> exportiert;    // the NR of every entry written and marked, in file order
  QStringList ohnePosition;    // the entries left open for want of a filled position ("Buchung 17")
  bool nichtsOffen = false;    // nothing was open, nor listed: nothing written
  QString fehler;              // nothing written, nothing marked
  QString ablageFehler;        // marked and written, but not under its name yet (the next export or start does it)
  QString datumFehler;         // the export succeeded but vrsgexpdat.ini could not be written
  bool ok() const { return fehler.isEmpty() && geaendert.isEmpty(); }
};

// The document of one journal row (its columns as the table holds them) with the number `nr`;
// a position for every filled account column, none when no account is filled.
ExportDokument Dokument(const std::vector<db::Value>& zeile, qint64 nr);

// `gezeigt`: the open entries of the list (OffeneBuchungenDerListe).
JournalExportErgebnis JournalExportieren(const QString& datenverzeichnis, const core::Listenstand& gezeigt,
                                         const QDateTime& jetzt);

}  // namespace journal

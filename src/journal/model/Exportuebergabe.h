// Handing an accounting export file to the accounting system together with the marks of its
// entries, so that a crash or a power cut at any moment leaves either both or neither.
//
// A file and the rows of vrsg.mdb cannot change in one step, so the file goes through a draft:
//   1. under the write transaction on vrsg.mdb, the file is written whole under its draft
//      name in the export folder (".velmaro-export-" + its name + ".entwurf": hidden here, and
//      on a share seen from Windows, where a leading dot hides nothing, still a name the
//      accounting system does not pick up, neither by the export's prefix nor by its ending)
//      and forced to the disk;
//   2. in the same transaction the entries are marked (posted, "JA") and the file is recorded
//      in "Exportvormerkung" (its name and its draft); the transaction commits;
//   3. the draft is renamed to the file's name in one step (never replacing a file), the
//      folder forced to the disk;
//   4. the record is dropped.
// The file's name therefore never stands in the folder before its entries are marked. What a
// crash leaves is finished by ExportdateienAbschliessen before the next export and at the
// program's start: a recorded draft is renamed (its marks are committed), a record whose draft
// is gone is dropped (the rename had happened), and a draft without a record is removed (its
// transaction never committed, nothing is marked). Two workstations never meet in between:
// drafts are written and removed only under the write lock of vrsg.mdb, and a rename done by
// the other one counts as done.
#pragma once

#include "journal/model/Exportdatei.h"
#include "platform/db/Database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace journal {

// The start of every draft's name.
QString Entwurfspraefix();
// The draft of the export file `datei`: the same folder, the name behind the draft prefix and
// before ".entwurf", so that it neither begins nor ends as the file does (cut to fit wherever
// the file's name fits, vb::Nebenname).
QString Entwurfspfad(const QString& datei);

// Finishes every file recorded in "Exportvormerkung" and removes every draft without a record
// in `ordner` (the export folder; one that does not exist is passed over) and in the folders
// of the records. Runs inside the caller's write transaction on vrsg.mdb. Returns empty, or
// the message naming each file that could not be given its name (its record and draft stay,
// so its entries keep their file). Throws db::Fehler when vrsg.mdb cannot be read or written.
QString ExportdateienAbschliessen(const db::Database& vrsg, const QString& ordner);

// The same for the data directory, as the program does at its start, in a transaction of its
// own, with the export folder of exvrsg.ini (when it can be read); nothing is done, and no
// vrsg.mdb created, when the data directory has none. Returns empty or the message.
QString ExportdateienAbschliessen(const QString& datenverzeichnis);

// One export run's file and transaction. Usage, on a connection of vrsg.mdb without an open
// transaction:
//
//   Exportuebergabe u(vrsg, verweise->ordner);  // write transaction, earlier files finished
//   ... read the entries, post through journal::Buchen on `vrsg` ...
//   const auto pfad = u.anlegen(praefix, verweise->bezeichnung, dokumente, jetzt, &fehler);
//   if (!pfad) return ...;                         // rolled back, nothing left behind
//   ... mark the entries of the file ...
//   const QString hinweis = u.uebergeben();        // commit, then the file under its name
//
// Leaving the scope without uebergeben (a return, an exception) rolls the transaction back and
// removes the draft.
class Exportuebergabe {
 public:
  // Takes vrsg.mdb for writing and finishes what earlier runs left (ExportdateienAbschliessen
  // with `ordner`). Throws db::Fehler when the file cannot be taken, and with the message of
  // a file of an earlier run that cannot be given its name: the export then does nothing.
  Exportuebergabe(const db::Database& vrsg, const QString& ordner);
  ~Exportuebergabe();
  Exportuebergabe(const Exportuebergabe&) = delete;
  Exportuebergabe& operator=(const Exportuebergabe&) = delete;

  // The file of `dokumente` (ExportdateiBytes) named in the folder (ExportdateiPfad), written
  // whole under its draft name and recorded in the transaction; once per run. Its path, or
  // nullopt and the message (nothing written). Throws db::Fehler when the record cannot be
  // written.
  std::optional<QString> anlegen(const QString& praefix, const QString& bezeichnung,
                                 const QList<ExportDokument>& dokumente, const QDateTime& jetzt, QString* fehler);

  // Commits the transaction (throws db::Fehler when it cannot: then nothing is marked and the
  // draft is removed), then gives the file its name and drops the record. Returns empty, or
  // the message when the file could not be given its name yet: its entries are marked and it
  // stands whole under its draft name until the next export or start finishes it.
  QString uebergeben();

 private:
  db::Database vrsg_;
  QString ordner_;
  std::optional<db::Transaktion> transaktion_;
  QString datei_;
  QString entwurf_;
  bool uebergeben_ = false;
};

}  // namespace journal

// The Valmsee yearly billing to the accounting system: for every berth record one document of
// the accounting export file ("JG-") and one journal entry, born exported ("JA"). A billed
// berth (Verrechnen "-1") gets its rent, operating costs and parking cards as positions,
// priced from its own row of the fee list (found by the berth's key).
//
// Each berth is posted once per fee year: its journal entry carries the source key
// "JG" + year + Liegeplatz.ID, a berth posted already is left out, and the file holds exactly
// the berths posted in the run. Postings and file are one action: the rows are posted in one
// write transaction on vrsg.mdb, the file is written whole while it is held, then the
// transaction commits and the file takes its name (journal::Exportuebergabe: never before its
// berths are posted, also when the program dies on the way); vrsgexpdat.ini is written after
// that.
#pragma once

#include "fees/model/Valmseetarif.h"
#include "journal/model/Buchen.h"
#include "journal/model/Exportdatei.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace fees {

// The berth columns of the export; nullopt for a column without a value.
struct JahresexportPlatz {
  qint64 id = 0;
  std::optional<QString> BereichID, PlatzNr, Ad1Vorname, Ad1Name, Ad1Strasse, Ad1PLZ, Ad1Ort, Ad1Land, Verrechnen, RNummer;
};
// With `stand`, the record of what the export read of each berth, from the same read (with the
// name of its harbour, and RNummer to name a berth without a number).
std::vector<JahresexportPlatz> JahresexportPlaetzeLesen(const db::Database& marina, core::Listenstand* stand = nullptr);

// The source key of a berth's yearly posting.
QString JahresQuelle(int jahr, qint64 id);

constexpr int kArbeitsSpalten = 50;

struct JahresexportBerth {
  qint64 id = 0;
  QString platzNr;
  QString bezeichnung;  // the berth in messages, also without a number (core::Platzbezeichnung)
  bool verrechnet = false;
  bool unvollstaendig = false;  // billed, but no rent rate or account (or no row of the list)
  journal::ExportDokument dokument;
  journal::Journalbuchung buchung;
  QStringList arbeitszeile;     // the work grid's row (50 cells)
};

// Every berth's document, journal entry and work row. `zeilen`: the fee list's rows by berth
// key; `hafen`: plan id -> name; the accounts and prices of `v`.
std::vector<JahresexportBerth> JahresexportVorbereiten(const ValmseeVorgaben& v,
                                                       const std::vector<JahresexportPlatz>& plaetze,
                                                       const QHash<QString, QString>& hafen,
                                                       const QHash<qint64, QStringList>& zeilen, const QDate& heute);

// The berths of `alle` already posted for the year (their source keys), read from vrsg.mdb
// (none without the file, which the read does not make). Throws db::Fehler when vrsg.mdb
// cannot be read.
QSet<QString> JahresexportGebucht(const QString& datenverzeichnis, const std::vector<JahresexportBerth>& alle,
                                  int jahr);

struct JahresexportErgebnis {
  QString geaendert;              // berths changed or posted elsewhere since the question: no file, no row, no date
  QString datei;                  // the file written
  std::vector<QStringList> arbeitszeilen;  // the rows of the berths posted, in file order
  int gebucht = 0;
  bool nichtsNeu = false;         // every berth was posted already (also by another workstation meanwhile)
  QString fehler;                 // no file, no row, no date
  QString ablageFehler;           // posted and written, but not under its name yet (the next export or start does it)
  QString datumFehler;            // posted and written, but vrsgexpdat.ini not
  bool ok() const { return fehler.isEmpty() && geaendert.isEmpty(); }
};

// What the posting checks of the berths it posts, inside its transaction: the fee list's
// record (`berechnet`, for the billed berths, whose amounts come from their rows of the list)
// and the record of the export's own read (`gelesen`, for every berth posted), both on
// `marina`, which is held for reading from the check to the commit.
struct Jahrespruefung {
  const db::Database& marina;
  const core::Listenstand& berechnet;
  const core::Listenstand& gelesen;
};

// Posts and writes the berths `berths` (those chosen by the caller, the count its question
// named) as one action; their entries, documents and rows are moved out. With `pruefung`,
// nothing is posted when a berth posted is no longer as the list and the export read it, or
// when another workstation posted some of them meanwhile (`geaendert` says which; when it
// posted all of them, `nichtsNeu`).
JahresexportErgebnis JahresexportAusfuehren(const QString& datenverzeichnis, std::vector<JahresexportBerth> berths,
                                            const QDateTime& jetzt, const Jahrespruefung* pruefung = nullptr);

}  // namespace fees

// The harbour-master notes of notizen.mdb, table Protokoll (0 Nr, 1 PlatzNr, 2 Wer, 3 Notiz,
// 4 Datum, 5 Erledigt), as the notes window lists and writes them. Every function opens
// nothing itself: the caller hands in the open database (NotizenOeffnen) for one action.
#pragma once

#include "core/model/Gezeigt.h"
#include "core/model/Satzstand.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace db {
class Database;
}

namespace notes {

// notizen.mdb of the data directory (created complete when missing); a file that cannot be
// opened throws db::Fehler with a message naming it.
db::Database NotizenOeffnen(const QString& datenverzeichnis);

// The seven headers of the notes list: "Nr", "Datum", "PNr", "Erl.", "Wer", "Notiz" and the
// hidden key column.
QStringList Notizkoepfe();

// The notes as the list shows them, below the header: 0 the position number (1 to n in the
// stored order; empty when there is a single note), 1 Datum "dd.mm.yyyy", 2 PlatzNr, 3 "X"
// when done, 4 Wer, 5 Notiz, 6 Nr. Sorted by the position number, highest first, so the
// note stored last stands at the top. A Null field gives an empty cell. `gezeigt` (when given)
// gets every column of the notes listed, by their Nr, from the same state of the file: what
// the panel's save and delete of a listed note compare with.
QList<QStringList> Notizliste(const db::Database& notizen, core::Gezeigt* gezeigt = nullptr);

enum class Speicherung {
  Neu,        // a new row was added
  Geaendert,  // the loaded note was changed
  Geloescht,  // the loaded note is gone (deleted elsewhere): nothing was written
};

// A note as the list showed it (`gezeigt`), for the panel's boxes and the check of its save:
// the columns the panel writes (Notiz, Datum, Erledigt) and shows (PlatzNr, Wer) of the note
// `nr`; not remembered (Gemerkt() false) when the list did not show it.
core::Satzstand NotizStand(const db::Database& notizen, const core::Gezeigt& gezeigt, int64_t nr);

// "Speichern": with `nr` the note of that number gets text, today's date and the done flag
// (PlatzNr and Wer stay); without it a new row is added with the berth number (when not
// empty), the text, today's date and the flag, Wer left empty. `text` must not be empty.
// With `stand` (the note as the panel loaded it) another workstation's change since then of
// its text, date or flag throws db::Konflikt naming the note, and nothing is written.
Speicherung NotizSpeichern(const db::Database& notizen, std::optional<int64_t> nr, const QString& platzNr,
                           const QString& text, bool erledigt, const QDate& heute, const core::Satzstand* stand = nullptr);

// "Löschen": deletes the note of that number as the list showed it (`gezeigt`): changed at
// another workstation since, db::Konflikt naming it ("Notiz zu Platz 12") and what changed;
// gone, db::Geloescht naming it; nothing is deleted then.
void NotizLoeschen(const db::Database& notizen, int64_t nr, const core::Gezeigt& gezeigt);

// The note number a box holds ("17"), none for an empty box or a text that is no number.
std::optional<int64_t> Notiznummer(const QString& text);

// The key (Liegeplatz.ID) of the berth with exactly this berth number in marina.mdb, the
// lowest key when several rows carry it; none when no berth has it.
std::optional<int64_t> LiegeplatzMitNummer(const db::Database& marina, const QString& platzNr);

}  // namespace notes

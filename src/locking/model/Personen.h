// Persons of the locking part (table Person of marina.mdb): the writes of the person editor by
// the person's id, the text export of all persons, and the column-width files pd.ini and
// hs.ini of the person and history grids.
#pragma once

#include "core/model/Gezeigt.h"
#include "core/model/Satzstand.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace locking {

// The 13 text columns of a person in the order of the editor's boxes and of the grids.
const std::array<db::Spaltenname, 13>& PersonSpaltennamen();
const QStringList& PersonSpalten();  // their names
// The longest text of each of them, its declared width (50, the remarks 100).
int PersonLaenge(int feld);

// Adds a person named "(neu)" with every other column empty; returns its id.
int64_t PersonNeu(const db::Database& marina);

enum class PersonErgebnis { Ok, NichtGefunden, HatSchluessel };

// The columns the editor writes back: the 13 texts and Foto.
QStringList PersonSchreibspalten();
// The persons of the editor's list for the search text `suche` (the query AbfPersNachName: 0-12
// the texts, 13 the photo, 14 the id), each row to `zeile`; returns every column of them as
// this read gave them, which the list's delete and save compare with.
core::Gezeigt PersonenLesen(const db::Database& marina, const QString& suche,
                            const std::function<void(const std::vector<db::Value>&)>& zeile = {});
// The copy of a person's row as the list showed it (`gezeigt`), for the conflict check of the
// editor's save; one that remembers nothing for a person the list did not show.
core::Satzstand PersonStand(const core::Gezeigt& gezeigt, const db::Database& marina, int64_t id);

// Writes the 13 texts (an empty text as Null) and the photo path (empty: Null) into the row of
// person `id`, in one transaction; NichtGefunden when the row is gone (nothing written). With
// `stand` (the copy taken when the person was shown) another workstation's change since then
// throws db::Konflikt naming the person and writes nothing; after the write the copy is renewed.
PersonErgebnis PersonSpeichern(const db::Database& marina, int64_t id, const std::array<QString, 13>& felder,
                               const QString& foto, core::Satzstand* stand = nullptr);
// Adds a person as "NEU" does and writes the 13 texts and the photo path into it as the save
// does, both in one transaction (a failure leaves no "(neu)" row behind); returns its id.
int64_t PersonAnlegen(const db::Database& marina, const std::array<QString, 13>& felder, const QString& foto);

// Deletes person `id` unless the person holds a key (counted inside the transaction), and only
// as the list showed it (`gezeigt`, PersonenLesen of its fill): another workstation's change
// of the person since throws db::Konflikt naming the person and the changed columns, a person
// gone db::Geloescht naming it; nothing is deleted then.
PersonErgebnis PersonLoeschen(const db::Database& marina, int64_t id, const core::Gezeigt& gezeigt);

// Writes every person (columns 1 to 13 in table order) to `pfad` as the text export file:
// each value in double quotes, a TAB between two fields, CR LF after every line, Windows-1252.
// `anzahl` receives the number of lines. An empty table writes no file (true, anzahl 0).
// A value holding a double quote, a TAB, a line end or a character Windows-1252 cannot hold
// is refused with a message naming the person and the field; no file is written then.
bool PersonenExportieren(const db::Database& marina, const QString& pfad, int64_t* anzahl, QString* fehler);

// The text export's writer: one line of quoted fields (TAB between, CR LF at the end) in
// Windows-1252; false with the field's index when a value holds a quote, a TAB, a line end or
// a character the code page cannot hold.
bool TextExportZeile(const QStringList& felder, QByteArray* zeile, int* schlechtesFeld);
// Writes the first `felder` columns of every row of `sql` by that writer; no row writes no file
// (true, anzahl 0); a value that cannot be written gives the message of `unschreibbar` (the
// row, the field) and writes nothing.
bool TextExportieren(const db::Database& marina, const QString& sql, int felder, const QString& pfad, int64_t* anzahl,
                     QString* fehler, const std::function<QString(const std::vector<db::Value>&, int)>& unschreibbar);

// Column widths of a width file with `anzahl` lines (pd.ini 13, hs.ini 17): a missing or
// damaged file (core::BreitenLesen) gives 1200 twips for every column, a damaged one with
// `meldung` naming it, followed by `folge`.
QList<int> SpaltenbreitenLesen(const QString& pfad, int anzahl, QString* meldung = nullptr,
                               const QString& folge = QString());

}  // namespace locking

// The crane catalogues of marina.mdb: "Artikel" (0 name, 1 CHF price, 2 EUR price, 3 row
// key) and "Bootswerft" (0 customer, 1 place, 2 row key), read in the table's stored order,
// columns by position. A change appends the new values and deletes the marked row by its
// key in one transaction, so the entry moves to the end and, of two rows with one name, the
// marked one changes. The list keeps every column of the rows it shows from its fill
// (core::Gezeigt); the change and the delete of a row compare with the row as the list showed
// it: neither brings back a row deleted elsewhere, nor overwrites or deletes a row another
// workstation changed since the list showed it.
#pragma once

#include "core/model/Gezeigt.h"
#include "core/model/Satzstand.h"
#include "crane/model/Kranzeile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace db {
class Database;
}

namespace crane {

enum class Katalog { Artikel, Bootswerft };

struct Katalogzeile {
  int64_t id = 0;
  QStringList werte;  // the table's text columns (3 or 2), a Null as the empty text
};

QString Tabellenname(Katalog k);
int Spaltenzahl(Katalog k);
// The names of the text columns (3 or 2), in table order.
QStringList Katalogspalten(Katalog k);

// `gezeigt` (when given) gets every column of the rows read, by their key, from the same state
// of the file: what a list showing them keeps.
QList<Katalogzeile> KatalogLesen(const db::Database& marina, Katalog k, core::Gezeigt* gezeigt = nullptr);
// The article rows as the booking mask prices from them.
QList<Artikelpreis> Artikelpreise(const QList<Katalogzeile>& zeilen);
// The customer entry text: customer, ", " and place (a Null place gives "name, ").
QString Kundentext(const Katalogzeile& z);
// The customer list of the mask and the statement: one entry per row whose customer is not
// Null, in stored order.
QStringList Kundenliste(const db::Database& marina);

// A customer look-up through a saved query of the guest databases ("Bootsnummer",
// "Namenssuche2"): every parameter gets `text`; one pair of name and boat number per result
// row, in the query's order, a Null as the empty text.
QList<QStringList> Kundensuche(const db::Database& gaeste, const QString& abfrage, const QString& text);

// Appends a row (returns its key).
int64_t KatalogAnhaengen(const db::Database& marina, Katalog k, const QStringList& werte);
// The row `id` as the list showed it (`gezeigt`), kept for the check of its change: its text
// columns; not remembered (Gemerkt() false) when the list did not show it.
core::Satzstand KatalogStand(const db::Database& marina, Katalog k, const core::Gezeigt& gezeigt, int64_t id);
// Appends the new values and deletes the row `alt` (when not 0) in one transaction. A row `alt`
// gone meanwhile throws db::Geloescht: nothing written, the row is not created anew. With
// `stand` (the row as the list showed it) another workstation's change of the row since then
// throws db::Konflikt naming the entry and writes nothing.
int64_t KatalogAendern(const db::Database& marina, Katalog k, int64_t alt, const QStringList& werte,
                       const core::Satzstand* stand = nullptr);
// Deletes the row `id` as the list showed it (`gezeigt`): another workstation's change of it
// since throws db::Konflikt naming the entry ("Artikel Kran", "Kunde Werft Seeblick") and its
// changed columns, a row gone db::Geloescht naming it; nothing is deleted then.
void KatalogLoeschen(const db::Database& marina, Katalog k, int64_t id, const core::Gezeigt& gezeigt);

}  // namespace crane

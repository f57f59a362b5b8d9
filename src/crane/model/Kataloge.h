// The crane catalogues of marina.mdb: "Artikel" (0 name, 1 CHF price, 2 EUR price, 3 row
// key) and "Bootswerft" (0 customer, 1 place, 2 row key), read in the table's stored order,
// columns by position. A change appends the new values and deletes the marked row by its
// key in one transaction, so the entry moves to the end and, of two rows with one name, the
// marked one changes.
#pragma once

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

QList<Katalogzeile> KatalogLesen(const db::Database& marina, Katalog k);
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
// Appends the new values and deletes the row `alt` (when not 0) in one transaction; a row
// that is gone meanwhile is simply not there to delete.
int64_t KatalogAendern(const db::Database& marina, Katalog k, int64_t alt, const QStringList& werte);
// Deletes the row by its key; false when there was none.
bool KatalogLoeschen(const db::Database& marina, Katalog k, int64_t id);

}  // namespace crane

// The guest receipt as stored (a row of "gaeste" in gaeste.mdb) and every write on it:
// receipt numbers, storing a rental together with its berth mark, reading a receipt by number,
// cancellation and the confirmation of a departure.
//
// Receipt numbers. One routine hands them out, inside a write transaction on gaeste.mdb:
// 1 + the larger of the counter "Belegzaehler" and the highest stored "Beleg"; the counter is
// updated in the same transaction. A provisional berth point takes its number when it is
// placed; its rental later stores its row under exactly that number, so the point's
// PrimaryID, the row's PlatzID and its Beleg agree whatever other workstations store
// meanwhile. Every other rental takes its number in the transaction that stores its row. A
// discarded point leaves a gap in the numbers.
//
// Storing a rental, cancelling one and confirming a departure each run in one transaction
// of marina.mdb with gaeste.mdb attached: the receipt row and the berth's GastBelegt (through
// core/Gastfreigabe) are written together or not at all.
#pragma once

#include "db/Spalten.h"
#include "guests/schema/GaesteSchema.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace core {
class Gezeigt;
}

namespace guests {

// The text put into a receipt column for an empty dialog box.
inline const QString kLeer = QStringLiteral("-");
// The berth text of a rental on a provisional berth point.
inline const QString kProvisorisch = QStringLiteral("Provisorischer Liegeplatz");

struct Gastbeleg {
  int64_t beleg = 0;
  // columns 1 to 17 as text, by their ordinals (gast::Vorname ... gast::PlatzNr); the other
  // entries are unused
  std::array<QString, spalten::gaeste::gaeste::Spaltenanzahl> text;
  QDate anreise, abreise, ausgestellt;
  bool euro = false;
  QString gebuehrCHF, tarifCHF;  // CHF receipt: columns 18 and 22 (texts as the dialog shows them)
  QString tarifEUR;              // EUR receipt: column 23 ("12,5 EUR")
  double gebuehrEUR = 0;         // and column 24
  bool abgereist = false;
  QString platzID;               // column 26
  QString uebertragen;           // column 27

  QString operator[](int spalte) const { return text.at(static_cast<size_t>(spalte)); }
  QString& operator[](int spalte) { return text.at(static_cast<size_t>(spalte)); }
};

// What "Drucken" stores: the receipt's values and where the rental stands.
struct Vermietung {
  Gastbeleg beleg;
  // the number a provisional berth point took when it was placed; none for other rentals
  std::optional<int64_t> provisorischeNummer;
  // the bound berth (Liegeplatz.ID), 0 for none; its RNummer becomes the row's PlatzID and its
  // GastBelegt is set
  int64_t liegeplatzId = 0;
};

// What keeps a rental from being stored as the dialog holds it, as the message the user sees;
// empty when it can be stored. Arrival and departure must be dates, the nights a whole number,
// the departure the arrival plus the nights (not before the arrival, not elsewhere), and the
// total of a CHF receipt an amount of zero or more: a total that is no amount would be stored
// and never billed, one below zero would lower the fees transferred to the journal.
QString EingabenPruefen(const Gastbeleg& b);

// gaeste.mdb of the data directory (created with its schema when missing); throws db::Fehler.
db::Database GaesteOeffnen();

// Hands out the next receipt number (a provisional point's) in its own transaction;
// nullopt with the error text when gaeste.mdb cannot be written.
std::optional<int64_t> BelegnummerVergeben(QString* fehler = nullptr);

// Stores the rental; returns its receipt number, or nullopt with the error text when nothing
// was stored (a locked or missing file, a berth that is gone).
std::optional<int64_t> VermietungSpeichern(const Vermietung& v, const QDate& heute, QString* fehler = nullptr);

// The receipt with that number; nullopt when no row holds it (or the file cannot be read,
// with the error text).
std::optional<Gastbeleg> BelegLesen(int64_t beleg, QString* fehler = nullptr);
// The last receipt (highest number) whose PlatzID is `platzId`. `gezeigt` (when given) gets
// every column of it from the same state of the file: what a window showing it shows.
std::optional<Gastbeleg> LetzterBelegZuPlatz(const QString& platzId, QString* fehler = nullptr,
                                             core::Gezeigt* gezeigt = nullptr);

// --- what a list of receipts showed ----------------------------------------------------------
// The name of the receipt column with this ordinal (gast::).
QString Spaltenname(int ordinal);
// The columns a press on a listed receipt reads from the list's copy: the page of its reprint
// or its cancellation (the guest, the boat, the persons, the door code, the harbour and the
// berth, the days, the rate and the fee, the issue date) and what its cancellation tests and
// releases (transferred, departed, the berth's number). A
// long list keeps these and the columns it shows, no more.
inline constexpr std::array<int, 19> kBelegdruckSpalten{
    gast::Beleg,      gast::Vorname,    gast::Nachname,   gast::Kennzeichen, gast::Personen,
    gast::Naechte,    gast::TuerCode,   gast::Hafen,      gast::PlatzNr,     gast::GebuehrCHF,
    gast::Anreise,    gast::Abreise,    gast::Ausgestellt, gast::TarifCHF,   gast::TarifEUR,
    gast::GebuehrEUR, gast::Abgereist,  gast::PlatzID,    gast::Uebertragen};
// A list of receipts keeps every column of the receipts it shows (core::Gezeigt, by receipt
// number), made from the list's own read on gaeste.mdb's connection `g`: the receipts
// `bedingung` selects, each row given to `zeile` as read (every column by its ordinal, gast::),
// room for `erwartet` taken first. The list keeps it until it is filled again; a press on one
// of its receipts acts on the receipt only as the list showed it. With `spalten` only those
// columns are kept; they alone are read, each row given to `zeile` in their order, unless
// `alleLesen`: then every column is read and given to `zeile` by its ordinal (a list that
// shows them all elsewhere), and the copy still keeps only `spalten`.
core::Gezeigt BelegeMitlesen(const db::Database& g, const QString& bedingung, const QList<db::Value>& parameter,
                             qsizetype erwartet, const std::function<void(std::span<const db::Value>)>& zeile,
                             const QStringList& spalten = {}, bool alleLesen = false);
// How a message names a receipt: "Beleg 17".
QString Belegname(int64_t beleg);
// The receipt `beleg` as the list showed it, while it is stored so still (read now from
// gaeste.mdb): throws db::Konflikt naming it and its changed columns (`tat`: what was not done
// to it, "storniert"), db::Geloescht when it is gone, and db::Konflikt when the list never
// showed it. `solange` (when given) runs with the receipt once it passed, while gaeste.mdb is
// still held for reading, so that no other workstation cancels or changes it in between (the
// reprint of its confirmation).
Gastbeleg BelegWieGezeigt(const core::Gezeigt& gezeigt, int64_t beleg, const QString& tat,
                          const std::function<void(const Gastbeleg&)>& solange = {});

// Refuses receipts already transferred to the journal, with the message the user sees.
bool StornoErlaubt(const Gastbeleg& b, QString* fehler);
// Cancels the receipt `beleg` as the list showed it (`gezeigt`), in one transaction of
// marina.mdb with gaeste.mdb attached: the receipt checked against the copy shown (db::Konflikt
// naming "Beleg N" and its changed columns, "er wurde nicht storniert"; db::Geloescht when it is
// gone), deleted, and when its departure was not confirmed its berth released for guests again
// unless another unconfirmed rental holds the same berth; then `drucken` (the cancellation
// slip, printed while the transaction holds both files), and the transaction commits only
// when it returns true (a slip into a PDF file stands at its place by then, and the caller
// confirms it once this returned true, or takes it back when it throws: print::Druckdatei).
// False when `drucken` returned false: nothing changed. A transferred receipt, a locked file
// or a berth that cannot be written throws db::Fehler with the message: nothing changed and
// nothing printed.
bool BelegStornieren(int64_t beleg, const core::Gezeigt& gezeigt, const std::function<bool()>& drucken = {});

// The departure confirmed of the receipt `beleg` as the departure list showed it (`gezeigt`):
// Abgereist True and the berth(s) with the receipt's PlatzID released for guests (not for a
// provisional point), in one transaction of marina.mdb with gaeste.mdb attached. A receipt
// changed since it was shown (its departure confirmed, its day or berth changed, elsewhere)
// throws db::Konflikt naming it and its changed columns, one gone db::Geloescht: nothing is
// changed, the berth may be let to the next guest by then and stays as it is. Returns the
// receipt as confirmed. Throws db::Fehler for a locked file.
Gastbeleg AbreiseBestaetigen(int64_t beleg, const core::Gezeigt& gezeigt);

// --- the selection information of a provisional berth point ---------------------------------------
// The guest ("Vorname Nachname", a Null left out) of the last receipt (in receipt order) whose
// PlatzID is the point's number, and the departure day of the last such receipt that has one;
// both empty when no receipt holds it. Nullopt with the error text when gaeste.mdb cannot be read.
struct Punktinfo {
  QString gast, abreise;
};
std::optional<Punktinfo> ProvPunktInfo(const QString& nummer, QString* fehler = nullptr);

// --- departure control ------------------------------------------------------------------------
// One row of the departure list: the cells as the list shows them (a Null or empty column gives
// the empty text; the guest is the first name, then a blank and the surname when there is one).
struct Abreisezeile {
  int64_t beleg = 0;
  QString platzNr, gast, kennzeichen, abreise;
};
// The rentals whose departure was not confirmed and whose departure day is on or before `tag`
// (`nurAmTag`: exactly on `tag`), in receipt order. A row without a departure day is never
// listed. Nullopt with the error text when gaeste.mdb cannot be read. `gezeigt` (when given)
// gets the listed receipts' columns the list shows and those the confirmation depends on
// (Abgereist, PlatzID), from the same read.
std::optional<QList<Abreisezeile>> Abreiseliste(const QDate& tag, bool nurAmTag, QString* fehler = nullptr,
                                                core::Gezeigt* gezeigt = nullptr);

}  // namespace guests

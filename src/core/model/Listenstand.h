// The rows a computed list or a question was made from, so that what is written or posted
// later is what the person was shown and confirmed. One piece for every write of that shape:
// a list of fees computed from the berths and written back into them, a transfer that asks
// "2 Belege mit zusammen CHF 20,00 …?" and then posts, an export that names how many entries
// it sends.
//
// How a write uses it:
//  1. When the list is computed or the question is made: a Listenstand holding, for each row
//     the computation read, its key and the values of the columns it read, taken from the very
//     read the computation used (Zeile() in its loop, or Lesen() for a query of its own).
//  2. Inside the write's transaction, before anything is written: the rows read again (one
//     query for all of them: Pruefen() runs the record's own query, or the caller reads them
//     as it read them the first time and calls Vergleichen()). What differs comes back: rows
//     whose values are no longer those read (with the columns that changed), rows no longer
//     there, and for a transfer of "the open ones" the rows that have joined them. Anything
//     there: the write writes nothing, its transaction rolls back, and the window says what
//     changed (Listenabweichung::Text names the rows) and keeps the list it shows.
//
// Values compare as the columns store them (db::Value's equality): a text differing only in
// letter case or written "5,0" instead of "5" is another value; a number column holding 5
// and 5.0 holds the same value. A list of thousands of rows is compared in one walk: the keys
// of the record are found through a hash, built once.
#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace core {

// The labels of the three kinds of difference in a message.
struct Abweichungswoerter {
  QString geaendert = QStringLiteral("Geändert");
  QString weg = QStringLiteral("Nicht mehr vorhanden");
  QString neu = QStringLiteral("Hinzugekommen");
};

// What differs between a record and the rows read again.
struct Listenabweichung {
  struct Aenderung {
    db::Value schluessel;
    QStringList spalten;  // the columns whose values differ, in the record's order
  };
  QList<Aenderung> geaendert;  // rows whose values differ, in the record's order
  QList<db::Value> weg;        // rows of the record there no longer, in the record's order
  QList<db::Value> neu;        // rows there now that the record lacks (only for Umfang::Genau), as read

  bool Leer() const { return geaendert.isEmpty() && weg.isEmpty() && neu.isEmpty(); }
  // Takes in what a second record of the same rows found (a row changed in both is named once,
  // with the columns of both).
  void Hinzufuegen(const Listenabweichung& weitere);

  // One line for each kind there is, each row named by `name` (its key) and a changed row
  // followed by its columns in brackets when `spaltenNennen`; after `hoechstens` rows of a
  // kind the rest are counted: "Geändert: Liegeplatz A-12 (Status), Liegeplatz 3 (Steg) und
  // 4 weitere."
  QString Text(const std::function<QString(const db::Value&)>& name, bool spaltenNennen = true,
               const Abweichungswoerter& woerter = {}, int hoechstens = 10) const;
};

// The message of a transfer refused because the rows its question counted changed meanwhile:
// `was` names them ("Kranbuchungen"), `name` names a row ("Beleg 17"), `weg` says how a row
// left them ("Nicht mehr offen (übertragen oder gelöscht)"), `offen` what is open now ("2
// Kranbuchungen mit zusammen CHF 109,00").
QString UebertragungAbgelehnt(const Listenabweichung& a, const QString& was,
                              const std::function<QString(const db::Value&)>& name, const QString& weg,
                              const QString& offen);

// The message of a delete (a cancellation: `tat` "storniert") refused because its row changed
// at another workstation since it was shown: the row by `name` ("Buchung 17") and its changed
// columns, and that nothing was deleted.
QString LoeschungAbgelehntText(const QString& name, const QStringList& spalten,
                               const QString& tat = QStringLiteral("gelöscht"));

class Listenstand {
 public:
  // Which rows a comparison takes.
  enum class Umfang {
    Gelesene,  // the rows of the record: a row added since is none of the list's (a computed
               // list writes only its own rows)
    Genau,     // the exact set: a row added since is a difference too (a transfer of the rows a
               // question counted)
  };

  Listenstand() = default;
  // `spalten`: the names of a row's values, for the differences; `abfrage`: where the rows come
  // from, read again by Pruefen() (a SELECT whose first column is the key, then one column for
  // each name), with `parameter` bound to it. Without a query only Vergleichen() compares.
  explicit Listenstand(QStringList spalten, QString abfrage = QString(), QList<db::Value> parameter = {});

  // One row as the computation read it: the key first, then the values in the order of the
  // names (a longer row gives only as many). A key given twice keeps its first row.
  void Zeile(const std::vector<db::Value>& zeile);
  void Zeile(const db::Value& schluessel, const QList<db::Value>& werte);
  void Zeile(const db::Value& schluessel, std::span<const db::Value> werte);
  // The same from a wider row: its values at `plaetze`, one for each name, in their order.
  void Zeile(const db::Value& schluessel, std::span<const db::Value> werte, std::span<const qsizetype> plaetze);
  // Room for `zeilen` rows, when their number is known before the read.
  void Reservieren(qsizetype zeilen);
  // From now on equal texts of a column are kept once, as the list's cells keep them (a long
  // list whose texts repeat: a guest's name over his receipts, a berth); a column whose texts
  // rarely repeat is soon left as read.
  void TexteTeilen();

  // The rows of the query (see the constructor), read now.
  static Listenstand Lesen(const db::Database& db, QStringList spalten, const QString& abfrage,
                           const QList<db::Value>& parameter = {});
  // A computation's read of the rows of `abfrage` (without parameters): each row goes to
  // `zeile`; with `stand`, the record of them is made from the same read, room for `erwartet`
  // rows taken first.
  static void Mitlesen(const db::Database& db, const QStringList& spalten, const QString& abfrage, Listenstand* stand,
                       qsizetype erwartet, const std::function<void(const std::vector<db::Value>&)>& zeile);

  qsizetype Anzahl() const { return schluessel_.size(); }
  bool Leer() const { return schluessel_.isEmpty(); }
  const QStringList& Spalten() const { return spalten_; }
  const db::Value& Schluessel(qsizetype zeile) const { return schluessel_.at(zeile); }
  const QList<db::Value>& Schluesselliste() const { return schluessel_; }
  bool Enthaelt(const db::Value& schluessel) const { return stelle(schluessel) >= 0; }
  // The value the computation read (Null for a row or column the record does not hold).
  db::Value Wert(const db::Value& schluessel, const QString& spalte) const;
  db::Value Wert(qsizetype zeile, qsizetype spalte) const;

  // A record of the rows of `schluessel` alone (those it holds), for a write that takes some
  // rows of a list; the same query.
  Listenstand Teil(const QList<db::Value>& schluessel) const;

  // What differs from `jetzt` (the same columns, read inside the write's transaction).
  Listenabweichung Vergleichen(const Listenstand& jetzt, Umfang umfang) const;
  // Inside the write's transaction: the rows read again by the record's query and compared;
  // `jetzt` (when given) gets them, for the count and sum a message names. Throws db::Fehler
  // for a record without a query.
  Listenabweichung Pruefen(const db::Database& db, Umfang umfang, Listenstand* jetzt = nullptr) const;

 private:
  qsizetype stelle(const db::Value& schluessel) const;  // -1 when not there
  // Takes the key of a new row; false when the record holds it already.
  bool neuerSchluessel(const db::Value& schluessel);
  // Appends a row's value of column `spalte`, an equal text already held shared with it.
  void wertAnfuegen(size_t spalte, const db::Value& wert);

  QStringList spalten_;
  QString abfrage_;
  QList<db::Value> parameter_;
  QList<db::Value> schluessel_;
  QList<db::Value> werte_;  // Anzahl() rows of spalten_.size() values, row after row
  struct Verzeichnis;
  mutable std::shared_ptr<Verzeichnis> verzeichnis_;  // key -> row, built when first asked
  struct Textteilung;
  std::shared_ptr<Textteilung> teilung_;  // TexteTeilen: the texts held of each column
};

}  // namespace core

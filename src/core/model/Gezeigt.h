// What a list, a panel or a plan's selection showed the person, so that what a later press
// deletes, cancels or writes is the row the person saw, and nothing else. One piece for every
// such press: the journal's open entries, the waiting lists, the person list, the locking
// plan's cylinders and key groups, the guest overviews' receipts, the catalogues, the berths
// selected on a plan.
//
// How a window uses it:
//  1. When it shows its rows (the list's fill, the panel's fill, the selection that fills the
//     status bar): Gezeigt::Lesen with the rows' table, key column and the condition the fill
//     read them by, under the fill's read lock (db::Lesesperre), so that the copy is the state
//     the person sees: every column of each row, by its key. The window keeps this copy until
//     it shows its rows again. A panel filled from a list row takes that row's copy from it
//     (Satz() for the panel's writes), never the row as stored at the click.
//  2. Inside the transaction of the delete, cancellation or write, before anything is
//     written: Pruefen() (one row) or Abweichung() (all of them, a multiple selection). A row
//     changed since it was shown throws db::Konflikt naming the row and its changed columns, a
//     row gone throws db::Geloescht naming it; nothing is written and the transaction rolls
//     back. Loeschen() does both for a plain delete of one row.
//  3. The window runs the press through core::WieGezeigt (src/core/Aktion.h): the refusal is
//     shown and the list filled anew, so that the next press acts on what is then shown.
//
// Values compare as the columns store them (core::Listenstand): a change made and undone
// elsewhere in between is none, since the row is again what the person saw.
#pragma once

#include "core/model/Listenstand.h"
#include "core/model/Satzstand.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace core {

class Gezeigt {
 public:
  Gezeigt() = default;

  // Every column of the rows of `tabelle` ("Journal", or "alias.Table" of an attached file)
  // that `bedingung` selects (an SQL condition, `parameter` bound to it), by `schluesselspalte`,
  // as stored now: read it where the rows are shown, under the same read lock as the fill.
  // With `spalten`, only those: a long list whose press depends on no more than the columns it
  // shows (and those its press tests) keeps just them.
  static Gezeigt Lesen(const db::Database& db, const QString& tabelle, const QString& schluesselspalte,
                       const QString& bedingung, const QList<db::Value>& parameter = {},
                       const QStringList& spalten = {});
  // The same taken from the fill's own read, where that read gives every column of the rows
  // (the table's columns in the table's order, as SELECT * of it or of a view of all of them
  // gives them), or those of `spalten` in their order: no second read. Begin it before the
  // read, room for `erwartet` rows taken; give it each row the fill keeps, the rows `bedingung`
  // selects, with Zeile(). Throws db::Fehler for a row of another width. With `gelesen`, the
  // read gives these columns (more than `spalten`: a list that shows every column elsewhere),
  // and of each row only those of `spalten` are kept, taken from their places in it.
  static Gezeigt Mitlesen(const db::Database& db, const QString& tabelle, const QString& schluesselspalte,
                          const QString& bedingung, const QList<db::Value>& parameter = {},
                          const QStringList& spalten = {}, qsizetype erwartet = 0, const QStringList& gelesen = {});
  void Zeile(std::span<const db::Value> werte);
  // From now on equal texts of a column are kept once (Listenstand::TexteTeilen): a long list
  // whose texts repeat keeps each of them once, as its cells do.
  void TexteTeilen() { stand_.TexteTeilen(); }

  const QString& Tabelle() const { return tabelle_; }
  const Listenstand& Stand() const { return stand_; }
  bool Leer() const { return stand_.Leer(); }
  qsizetype Anzahl() const { return stand_.Anzahl(); }
  bool Enthaelt(const db::Value& schluessel) const { return stand_.Enthaelt(schluessel); }
  // The value of a column as shown (Null for a row or column not shown).
  db::Value Wert(const db::Value& schluessel, const QString& spalte) const { return stand_.Wert(schluessel, spalte); }

  // The row a record window shows, as its record state holds it (the columns it remembers): a
  // press the window hands on checks the row as the window showed it. Empty when the state
  // remembers nothing.
  static Gezeigt AusSatz(const Satzstand& satz);

  // Takes in the rows of another showing of the same table (a selection that grew: the rows
  // shown before keep the copy of when they were shown); a row held already stays as it is.
  void Aufnehmen(const Gezeigt& weitere);
  // Only the rows with these keys (the part of a list a press acts on, a selection that shrank).
  Gezeigt Teil(const QList<db::Value>& schluessel) const;
  // The same rows as read through a connection that has their file attached as `alias` (a
  // write whose transaction spans several files): its checks read "alias.Table".
  Gezeigt Angehaengt(const QString& alias) const;

  // For a panel that writes the row it shows: a record state of the columns `spalten` whose
  // copy is the row as shown, so that a column changed since it was shown refuses the write
  // (core::Satzstand). One that remembers nothing when the row was not shown.
  Satzstand Satz(const db::Database& db, const db::Value& schluessel, const QStringList& spalten) const;

  // Inside the transaction of a press on one row, before anything is written: returns when the
  // row `schluessel` is stored as shown. Throws db::Konflikt with LoeschungAbgelehntText(`name`,
  // the changed columns, `tat`) when it changed since it was shown or was not shown at all, and
  // db::Geloescht naming it when it is gone.
  void Pruefen(const db::Database& db, const db::Value& schluessel, const QString& name,
               const QString& tat = QStringLiteral("gelöscht")) const;
  // Inside the transaction of a press on all the rows shown: what differs between them and the
  // rows stored now, read by `bedingung` with `parameter` (by the condition they were read by
  // when none is given). With Umfang::Genau a row the condition selects now that was not shown
  // is a difference too. `jetzt` (when given) gets the rows read now, to name a row that joined.
  Listenabweichung Abweichung(const db::Database& db, Listenstand::Umfang umfang,
                              const QString& bedingung = QString(), const QList<db::Value>& parameter = {},
                              Listenstand* jetzt = nullptr) const;
  // Deletes the row only as shown, in one transaction (a savepoint inside the caller's):
  // Pruefen(), then the delete.
  void Loeschen(const db::Database& db, const db::Value& schluessel, const QString& name) const;

 private:
  Gezeigt(QString tabelle, QString schluesselspalte, QString bedingung, QList<db::Value> parameter, Listenstand stand);
  // The query of the columns of the rows `bedingung` selects, the key first.
  QString abfrage(const QString& bedingung) const;
  // The columns read: the table's own, or those the caller named.
  static QStringList spaltenliste(const db::Database& db, const QString& tabelle, const QStringList& spalten);

  QString tabelle_;
  QString schluesselspalte_;
  QString bedingung_;
  QList<db::Value> parameter_;
  bool alle_ = true;  // every column of the table (else only those of stand_)
  Listenstand stand_;
  qsizetype mitgelesenerSchluessel_ = -1;  // Mitlesen: where the key stands in a row of the read
  qsizetype mitgeleseneBreite_ = 0;        // and how many values a row of the read has
  std::vector<qsizetype> mitgelesenePlaetze_;  // where each kept column stands in it (empty: in order)
};

// The message of a press refused because the row it acts on was deleted at another
// workstation since it was shown: the row by `name` ("Buchung 17").
QString GezeigtGeloeschtText(const QString& name);

}  // namespace core

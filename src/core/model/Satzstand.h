// The state of one row as a record window showed it, so that a later write of the window
// never overwrites what another workstation committed meanwhile. One piece for every window
// that shows a row of a table and writes it back later (both berth sheets, and any other
// record window): no widgets, any table (also "alias.Table" of an attached file), any key
// column, a key of any kind (a 64-bit number, a text).
//
// How a window uses it:
//  1. At the fill: a Satzstand for the table, its key column and the columns the window
//     writes, filled with Merken(), so that the copy is exactly what the window shows: from
//     the very recordset row the controls were filled from, or by key when the window read
//     its row under the same read lock (db::Lesesperre), where the stored row is the one shown.
//  2. At the write, inside the write's transaction, before anything is written: Pruefen()
//     with the columns this write writes. Another workstation changed one of them since the
//     fill: db::Konflikt with the layer's message naming the record and the changed columns,
//     nothing written (the caller's transaction rolls back); the window keeps the user's
//     entries and offers to show the stored values (a refill takes a new copy). The row is gone: db::Geloescht,
//     nothing written either; the window says so and keeps the user's entries.
//  3. After the write, still inside the transaction: Nachgelesen() gives the copy with the
//     written columns as stored now; take it over once the transaction committed.
// Zurueckschreiben() does 2 and 3 around the caller's writing in a transaction of its own.
//
// What counts as a change: the row's stored columns are watched from the fill on through the
// database layer (db::Zeilenwache). Another workstation's commit that changes a watched
// column is a change, even one that later changes it back; this program's own writes (the
// window's earlier save, another window of this workstation) are none. A change of a column
// the write does not write is no conflict for that write; it stays one for a later write of
// that column.
//
// A row deleted elsewhere is never a quiet `false`: every check and write here throws
// db::Geloescht for it (a db::Fehler, so an action's boundary that nobody prepared shows its
// message and rolls back). No write of a record window creates a vanished row anew.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Zeilenwache.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace core {

class Satzstand {
 public:
  Satzstand() = default;
  // `tabelle`: a table of the database ("Liegeplatz", "notizen.Protokoll"); `schluesselspalte`:
  // the column that identifies one row; `spalten`: the columns the window writes back (names
  // as in the table, without regard to case).
  Satzstand(QString tabelle, QString schluesselspalte, QStringList spalten);

  // Remembers the stored values of the row with this key and begins watching it; false (and
  // nothing remembered) when there is no such row.
  [[nodiscard]] bool Merken(const db::Database& db, const db::Value& schluessel);
  // The same with the values of the row `zeile` (a recordset of `db`) stands on: the row the
  // window was filled from.
  void Merken(const db::Database& db, const db::Recordset& zeile, const db::Value& schluessel);
  // The same with the values a list or panel showed of the row (`gezeigt`, in the order of the
  // columns): a column stored otherwise by now was changed by another workstation since it was
  // shown, and the next write of it is refused.
  void Merken(const db::Database& db, const db::Value& schluessel, QList<db::Value> gezeigt);
  void Vergessen();
  // A copy of the row with this key, filled with the first Merken(): the copy a record window
  // keeps from its fill; one that remembers nothing (Gemerkt() false) when there is no such row.
  [[nodiscard]] static Satzstand Gelesen(const db::Database& db, QString tabelle, QString schluesselspalte,
                                         QStringList spalten, const db::Value& schluessel);

  bool Gemerkt() const { return gemerkt_; }
  const QString& Tabelle() const { return tabelle_; }
  const QString& Schluesselspalte() const { return schluesselspalte_; }
  const db::Value& Schluessel() const { return schluessel_; }
  const QStringList& Spalten() const { return spalten_; }
  // The remembered value of a column (Null when not remembered).
  db::Value Wert(const QString& spalte) const;

  // Before writing, inside the write's transaction (outside one it takes the file briefly):
  // returns when the columns `nur` (empty: every remembered column) may be written. Throws
  // db::Geloescht when the row is gone, db::Konflikt naming `bezeichnung` ("Liegeplatz A-12")
  // and those of the columns another workstation changed ("Liegeplatz A-12: Ort") when it
  // changed one of them, and db::Fehler when nothing was remembered or a column is not among
  // the remembered ones.
  void Pruefen(const db::Database& db, const QString& bezeichnung, const QStringList& nur = {}) const;
  // After the write, inside its transaction: this copy with the columns `nur` (empty: all)
  // as stored now. Throws db::Geloescht when the row is gone.
  Satzstand Nachgelesen(const db::Database& db, const QStringList& nur = {}) const;

  // In one transaction (a savepoint inside the caller's when one is open): Pruefen(`spalten`),
  // then `schreiben` (the caller's writes of the row), then the copy refreshed from the stored
  // row once the transaction committed. A vanished row (db::Geloescht), a conflict or a
  // database error throws: nothing written, the copy unchanged.
  void Zurueckschreiben(const db::Database& db, const QString& bezeichnung, const QStringList& spalten,
                        const std::function<void()>& schreiben);

  // For a write that acts on a row by its key without a kept copy (a delete, a reversal that
  // posts from the row): throws db::Geloescht unless `tabelle` holds the row.
  static void Vorhanden(const db::Database& db, const QString& tabelle, const QString& schluesselspalte,
                        const db::Value& schluessel);
  // Deletes the row by its key, after a check of its own (a delete of a row as a list or panel
  // showed it goes through core::Gezeigt); throws db::Geloescht when it was gone already
  // (deleted elsewhere).
  static void Loeschen(const db::Database& db, const QString& tabelle, const QString& schluesselspalte,
                       const db::Value& schluessel);

 private:
  // The stored values of `spalten` of the row; false when there is none.
  bool lesen(const db::Database& db, const QStringList& spalten, QList<db::Value>* werte) const;
  // Where each of the columns `nur` (empty: every remembered column) stands among the
  // remembered ones; throws db::Fehler when nothing was remembered or a column is not among
  // them. The last answer is kept (shared with copies): a window writes the same columns at
  // every step.
  const QList<qsizetype>& stellen(const QStringList& nur) const;

  QString tabelle_;
  QString schluesselspalte_;
  QStringList spalten_;
  db::Value schluessel_;
  // True when one of `spalten` (letter case aside) is among schonAnders_.
  bool schonAnders(const QStringList& spalten) const;
  // Those of `spalten` changed since the fill (by the watch: `geaendert`, or before it began),
  // in their order, as the table names them.
  QStringList geaenderteSpalten(const QStringList& spalten, const QStringList& geaendert) const;

  QList<db::Value> werte_;    // the remembered values, in the order of spalten_
  QStringList schonAnders_;   // changed by another between the window's read and the watch's start
  db::Zeilenwache wache_;
  bool gemerkt_ = false;
  struct Auswahl {
    QStringList spalten;
    QList<qsizetype> stellen;
  };
  mutable std::shared_ptr<Auswahl> auswahl_;  // the columns last asked for and where they stand
};

}  // namespace core

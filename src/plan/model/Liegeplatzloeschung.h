// What a delete or write of berth rows acted on, so that it deletes or writes only the rows the
// person saw: the berths selected on a plan (their rows taken when they were selected, the
// selection that fills the status bar, and kept with the plan window's selection), the berths
// of a plan deleted with it (taken at the question that names their count). Every column of
// each berth row is recorded by the row's key (ID, core::Gezeigt); inside the delete's
// transaction the rows are read again the same way and compared (Umfang::Genau). A row changed
// since (let, booked out, renamed), gone, or added under the same selection refuses the delete:
// nothing is deleted, the polygons stay, and the message names each berth and what changed.
#pragma once

#include "core/model/Gezeigt.h"
#include "platform/db/Database.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace plan {

// Every column of the berth rows `bedingung` selects (an SQL condition on Liegeplatz, with
// `parameter` bound), keyed by ID, as stored now.
core::Gezeigt LiegeplaetzeLesen(const db::Database& marina, const QString& bedingung,
                                    const QList<db::Value>& parameter);
// The berths of the plan with this key (BereichID).
core::Gezeigt LiegeplaetzeDesPlans(const db::Database& marina, qint64 bereichId);

// Inside the delete's transaction: empty when the rows of `gezeigt` are still as recorded,
// else the message naming the berths (changed with their columns, gone, joined), that
// nothing was deleted, and `folge` (what stays).
QString LoeschungPruefen(const db::Database& marina, const core::Gezeigt& gezeigt, const QString& folge);

// What kind of rows a plan's objects stand for: berths behind their polygons (Liegeplatz by
// RNummer), cylinders behind their door symbols (Zylinder by TNummer).
struct Auswahlart {
  QString tabelle;        // keyed by ID
  QString nummernspalte;  // the column holding the object's PrimaryID
  QString mehrzahl;       // how a message names several: "Liegeplätze"
  // how a message names one row of a record
  QString (*name)(const core::Listenstand& stand, const db::Value& schluessel);
};
const Auswahlart& Liegeplatzauswahl();
const Auswahlart& Tuerauswahl();

// What a plan window's selection showed of its berths (or door symbols): the numbers of the
// selected objects and every column of the rows behind them, each row as it stood when its
// object was selected. The window follows each change of its selection with it.
class GezeigteAuswahl {
 public:
  explicit GezeigteAuswahl(const Auswahlart& art = Liegeplatzauswahl()) : art_(&art) {}
  // The selection now holds the berth polygons `primaryIds`: the rows of the polygons newly
  // selected are read now (one query for all of them), those of polygons no longer selected
  // drop out, and a polygon selected before keeps the copy of when it was selected.
  void Folgen(const db::Database& marina, const QStringList& primaryIds);
  // Only the polygons among `primaryIds` stay; nothing is read (a selection that is no
  // showing, as the recolouring's).
  void Behalten(const QStringList& primaryIds);
  void Leeren();
  // The rows as shown.
  const core::Gezeigt& Zeilen() const { return zeilen_; }

 private:
  const Auswahlart* art_;
  QSet<double> nummern_;  // the numbers of the polygons shown, as their rows are found
  core::Gezeigt zeilen_;
};

// The rows of `gezeigt` behind the polygons with these PrimaryIDs.
core::Gezeigt ZeilenDerPolygone(const core::Gezeigt& gezeigt, const QStringList& primaryIds,
                                const Auswahlart& art = Liegeplatzauswahl());

// Inside the transaction of a press on the berth polygons `primaryIds` of a selection whose
// rows are `gezeigt` (GezeigteAuswahl::Zeilen): empty when the rows behind those polygons are
// stored as they were shown, else the message naming the berths (changed with their columns,
// gone, or added under a polygon since), that nothing was `tat` ("gelöscht"), and `folge`.
QString AuswahlPruefen(const db::Database& marina, const core::Gezeigt& gezeigt, const QStringList& primaryIds,
                       const QString& tat, const QString& folge, const Auswahlart& art = Liegeplatzauswahl());

}  // namespace plan

// What a delete of berth rows asked about, so that it deletes only the rows the person saw:
// the berths selected on a plan ("löschen"), the berths of a plan deleted with it. When the
// question is asked, every column of each berth row the delete takes is recorded by the row's
// key (ID); inside the delete's transaction the rows are read again the same way
// (core::Gezeigt::Pruefen with Umfang::Genau). A row changed since (let, booked out,
// renamed), gone, or added under the same selection refuses the delete: nothing is deleted,
// the polygons stay, and the message names each berth and what changed.
#pragma once

#include "core/model/Gezeigt.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace plan {

// Every column of the berth rows `bedingung` selects (an SQL condition on Liegeplatz, with
// `parameter` bound), keyed by ID, as stored now.
core::Gezeigt LiegeplaetzeLesen(const db::Database& marina, const QString& bedingung,
                                    const QList<db::Value>& parameter);
// The rows of the berth polygons with these PrimaryIDs (their numbers, RNummer).
core::Gezeigt LiegeplaetzeDerPolygone(const db::Database& marina, const QStringList& primaryIds);
// The berths of the plan with this key (BereichID).
core::Gezeigt LiegeplaetzeDesPlans(const db::Database& marina, qint64 bereichId);

// Inside the delete's transaction: empty when the rows of `gezeigt` are still as recorded,
// else the message naming the berths (changed with their columns, gone, joined), that
// nothing was deleted, and `folge` (what stays).
QString LoeschungPruefen(const db::Database& marina, const core::Gezeigt& gezeigt, const QString& folge);

}  // namespace plan

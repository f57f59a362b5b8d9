// Looks at the berths of the fixture harbour for the guest tests, and at the receipts as a
// list shows them.
#pragma once

#include "core/model/Gastfreigabe.h"
#include "core/model/Gezeigt.h"
#include "guests/model/Gastbeleg.h"
#include "support/Hafen.h"

namespace gaeste_test {

// Liegeplatz.ID of the berth with that RNummer (0 when none).
inline int64_t Id(const testing_support::Hafen& h, int rnummer) {
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"),
                                                      {db::Value(rnummer)}, db::Art::Snapshot);
  return rs.Eof() ? 0 : rs(0).toLongLong();
}

// The berth is not available for guests.
inline bool Belegt(const testing_support::Hafen& h, int rnummer) {
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(
      QStringLiteral("SELECT GastBelegt FROM Liegeplatz WHERE RNummer = ?"), {db::Value(rnummer)}, db::Art::Snapshot);
  return core::GastBelegtLesen(rs(0));
}

// Every receipt as a list shows it now (what a list's fill keeps).
inline core::Gezeigt Gezeigt() {
  return guests::BelegeMitlesen(guests::GaesteOeffnen(), QStringLiteral("1"), {}, 0, [](std::span<const db::Value>) {});
}

}  // namespace gaeste_test

// The berth checks of the tenant status part: the berths whose exemption or notice date has
// passed (the checks after a level-2 login ask about each of them, see
// src/tenants/Statuspruefungen.h). The occupancy marker rewrite `checker` is core's
// (core/model/Belegungspruefung.h).
#pragma once

#include "platform/db/Spaltenname.h"
#include "platform/db/Value.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace tenants {

struct FaelligerPlatz {
  int64_t id = 0;       // Liegeplatz.ID: the record asked about is the record changed
  QString bezeichnung;  // the berth as the questions name it (core::Platzbezeichnung)
  db::Value datum;      // the date column as read: the value the question is about
};

struct Faelligkeiten {
  QList<FaelligerPlatz> faellig;   // in table order
  QStringList ungueltig;           // the berths whose stored date is not a date, named so too
};

// The berths whose date column (Freistellung or Gekuendet) lies strictly before `heute`.
Faelligkeiten FaelligePlaetze(db::Spaltenname datumsspalte, const QDate& heute);

}  // namespace tenants

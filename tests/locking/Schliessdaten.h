// The locking data of the tests: persons, key groups with free and issued copies, a
// cylinder's own keys, the cylinders the groups open, and a fixture with the databases open
// and two plans whose drawings carry door symbols.
#pragma once

#include "core/model/Datenbanken.h"
#include "core/model/Programm.h"
#include "platform/map/Zeichnung.h"
#include "support/TestVerzeichnisse.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace locking_test {

// The rows made by SchliessdatenAnlegen.
//   persons: muster "Muster, Hans" (every field), leer "Leer" (all else Null), zweiter
//     "Zweiter, Eva"; muster holds one copy of haupt and one own key of tor;
//   haupt "Haupteingang" / "S-100", number 1: 5 copies, 1 issued (to muster);
//   keller "Keller" / Null key number, number 2: 2 free copies;
//   cylinders: tor "Tor" (door 17, plan a, number 1, 2 own keys, 1 issued to muster),
//     ohneName (door 40, plan b, designation Null), nebentuer "Nebentür" (door 41, plan b);
//   haupt opens tor and ohneName; keller opens ohneName.
struct Schliessdaten {
  int64_t planA = 0, planB = 0;
  int64_t muster = 0, leer = 0, zweiter = 0;
  int64_t haupt = 0, keller = 0;
  int64_t tor = 0, ohneName = 0, nebentuer = 0;
  int64_t musterHaupt = 0, musterTor = 0;  // the KeyEinzel ids muster holds
};

// Adds the rows to marina.mdb (plans a and b as given; with 0 two Bereich rows "HN", "B2" are
// added) and the protocol rows of muster's two keys to Protocol.mdb.
Schliessdaten SchliessdatenAnlegen(const core::ProgrammZustand& p, int64_t planA = 0, int64_t planB = 0);

// A drawing with the layers "Liegeplatz" and "TUER" and the given objects: door symbols
// (layer TUER) and berth polygons (layer Liegeplatz) by number; `gewaehlt` are selected.
std::unique_ptr<map::Zeichnung> Zeichnung(const QStringList& tueren, const QStringList& plaetze, const QStringList& gewaehlt);

// The databases of a temporary data directory open and the program state installed.
class SchliessTest : public ::testing::Test {
 protected:
  SchliessTest();
  ~SchliessTest() override;
  int64_t Zahl(const QString& sql, const QList<db::Value>& werte = {}) const;           // marina.mdb
  int64_t ProtokollZahl(const QString& sql, const QList<db::Value>& werte = {}) const;  // Protocol.mdb

  testing_support::TestVerzeichnisse dirs;
  core::ProgrammZustand p;
  Schliessdaten d;
};

}  // namespace locking_test

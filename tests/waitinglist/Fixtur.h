// The fixture harbour with applicants in both waiting-list databases, for the tests of the
// waiting lists.
//
// warteliste.mdb:
//   WL-Einheimische: "Muster" (01.02.2020, every column), "Rot" (15.03.2019, ACHTUNG),
//     "Vergeben" (assigned "7"), "Leer" (Eingang and Name only, Nulls elsewhere), two
//     "Meier" with the same Eingang 10.10.2020 ("Anna", "Beat"), "Leertext" (assigned "").
//   WL-Auswärtige: "Kanton" (05.05.2018) and "Zweiter" (no date "bald").
//   WL-Einkauf: empty.  WLAK: "Ausland" (01.01.2017).
// wartelisteT.mdb: WL-Einheimische "Trocken".
#pragma once

#include "core/model/Programm.h"
#include "platform/db/Database.h"
#include "support/Hafen.h"
#include "waitinglist/model/Listensatz.h"
#include "waitinglist/model/Uebertragung.h"
#include "waitinglist/model/Warteliste.h"

#include <QMap>
#include <gtest/gtest.h>
#include <memory>

namespace wl_test {

using waitinglist::Angaben;

// Values of a new applicant row by ordinal (1..20; missing = Null).
using Zeile = QMap<int, db::Value>;

qint64 Anlegen(const db::Database& db, const QString& tabelle, const Zeile& werte);
// Column `spalte` of the applicant `id` of `tabelle`.
db::Value Wert(const db::Database& db, const QString& tabelle, qint64 id, const QString& spalte);
qint64 Anzahl(const db::Database& db, const QString& sql, const QList<db::Value>& p = {});
// The four lists of the set as a window filled now shows them, for the journal transfer.
waitinglist::GezeigteListen Gezeigt(const db::Database& db, const waitinglist::Listensatz& satz);

class WartelisteTest : public ::testing::Test {
 protected:
  void SetUp() override;
  core::ProgrammZustand& p() { return hafen->zustand; }
  const db::Database& wl() { return hafen->zustand.dbWarteliste; }
  const waitinglist::Listensatz& satz() { return waitinglist::Wasserliegeplaetze(); }
  const waitinglist::Liste& liste(int n) { return satz().liste(n); }
  // A free berth with a number, and a let one.
  qint64 freierPlatz();
  qint64 belegterPlatz();
  // The settings files the journal steps read.
  void Einstellungen(const QByteArray& gebq2 = "\"12.50\"\r\n\"25,50\"\r\n",
                     const QByteArray& kont = "\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4711\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n\"8\"\r\n\"9\"\r\n\"10\"\r\n",
                     const QByteArray& exvrsg2 = "\"01.06.2020\"\r\n\"01.06.2020\"\r\n");
  void Datei(const QString& name, const QByteArray& inhalt);

  std::unique_ptr<testing_support::Hafen> hafen;
  qint64 muster = 0, rot = 0, vergeben = 0, leer = 0, meierAnna = 0, meierBeat = 0, leertext = 0;
  qint64 kanton = 0, zweiter = 0, ausland = 0, trocken = 0;
};

}  // namespace wl_test

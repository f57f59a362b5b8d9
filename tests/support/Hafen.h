// A small harbour for the tests of the plan windows and of everything built on them: the
// program, data and drawings directories, the four databases with their schemas, two plans
// in Bereich with their drawings and a berth row for every berth polygon, the program state
// installed with the global recordsets open, the plan registry filled as the start-up fills
// it, and the main window loaded with one plan window per plan. Start-up is finished
// (bStartFertig) and the administrator is logged in (level 0, every right), unless the
// options say otherwise. Everything goes away with the object, also the windows still open
// then, in the program's order (so make the harbour before any window of the test).
//
// The plans (Bereich rows in this order, ids given by the database):
//   0 "Hafen Nord" / "HN", PLAN<id>.MPD: berths 100001 to 100003 on "Liegeplatz",
//     100004 on "Liegeplatz_BELEGT", 100005 on "Liegeplatz_FREI", 100006 on "Status-1";
//     a path on "Hilfslinien", the text "Steg A" on "TEXT", the door symbol "17" on "TUER"
//     and the provisional berth point "5001" on "Liegeplatz_PR".
//   1 "Hafen Süd" / "HS": berths 100101 and 100102 on "Liegeplatz", 100103 on "Status-1";
//     a path and the text "Steg B".
// Every berth polygon has its row (RNummer, BereichID, PlatzNr, Belegung; the berths of the
// layers "Liegeplatz_BELEGT" and "Status-1" have a tenant in Ad1Name). The layers of both
// drawings are those of the program's empty plan (template.mpd, written to the program
// directory as well).
#pragma once

#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "support/TestVerzeichnisse.h"

#include <QEvent>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

namespace core {
class frmMain;
}  // namespace core

namespace testing_support {

class Hafen {
 public:
  struct Optionen {
    bool hauptfenster = true;   // make and load the main window with the plan windows
    bool startFertig = true;    // bStartFertig at the end (as after the login)
  };

  // One berth polygon of the fixture.
  struct Platz {
    int plan;          // registry position
    QString layer;
    int32_t nummer;    // PrimaryID and RNummer
    QString platzNr;
    QString mieter;    // Ad1Name, empty for a free berth
    QRectF flaeche;    // in map units
  };

  Hafen();
  explicit Hafen(const Optionen& optionen);
  ~Hafen();
  Hafen(const Hafen&) = delete;
  Hafen& operator=(const Hafen&) = delete;

  static const QList<Platz>& Plaetze();
  static QStringList PlanNamen();  // "Hafen Nord", "Hafen Süd"

  TestVerzeichnisse dirs;
  core::ProgrammZustand zustand;

  core::frmMain* haupt() const { return haupt_.get(); }
  // Plan window i of the registry.
  core::PlanFenster* plan(int i) const;
  // The plan id of registry position i.
  int32_t planId(int i) const;
  // The drawing object with this PrimaryID on plan i (an empty MapObject when none).
  map::MapObject objekt(int i, const QString& primaryId) const;
  // Selects exactly these objects of plan i (by PrimaryID), clearing its selection first.
  void auswaehlen(int i, const QStringList& primaryIds) const;
  // A mouse button event on plan i's map at a point in map units, as the user's mouse gives
  // it (a press, release or double click of `taste`).
  void maus(int i, QEvent::Type art, Qt::MouseButton taste, const QPointF& kartenpunkt) const;
  // A click of `taste` on the middle of berth `nummer`'s area on plan i, with the mouse as the
  // user's (testing_support::Klicken).
  void klicken(int i, int32_t nummer, Qt::MouseButton taste = Qt::LeftButton) const;
  // The path of plan i's drawing file.
  QString zeichnungsdatei(int i) const;

  // Makes and loads the main window (when the options left it out).
  void HauptfensterLaden();

  // Full berth rows for the tests of the berth data sheets, added on request (the other
  // tests keep the nine bare rows). Berth "1" of plan 0 gets flags of the yes/no kind, three
  // addresses with both billing ticks (118 and 119), photos and parking cards "0"/""; berth
  // "4" gets flags of the text kind ("-1", "1", "Wahr", "0"), an exemption with its temporary
  // tenant, a notice date and "free for letting"; berth "5" "free for letting" without a
  // notice date. Two rows are added: "22" on plan 0 with the running number 2 again (a
  // duplicate, higher key), and "30" with the running number 11 (10 is a gap) on a plan that
  // has no Bereich row. Afterwards there are 11 berths.
  struct Datenblattplaetze {
    int64_t jaNein;     // berth "1", plan 0
    int64_t textFlags;  // berth "4", plan 0
    int64_t frei;       // berth "5", plan 0
    int64_t doppelt;    // "22", running number 2
    int64_t ohnePlan;   // "30", running number 11
  };
  Datenblattplaetze VolleLiegeplaetze();

 private:
  void Aufbauen(const Optionen& o);
  std::unique_ptr<core::frmMain> haupt_;
};

}  // namespace testing_support

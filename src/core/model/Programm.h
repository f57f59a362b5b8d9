// The program-wide state: every value that more than one window shares, under the names the
// whole program uses for them. The program makes one at start and installs it with
// SetzeProgramm; every test makes a fresh one. P() is the way every window reaches it.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>

#include "core/model/Datenbankzustand.h"
#include "core/model/Dienste.h"
#include "core/model/Gezeigt.h"

namespace core {

class frmMain;
class PlanFenster;

constexpr int kMaxPlaene = 31;

struct ProgrammZustand : Datenbankzustand {
  // the entry points of the other parts of the program
  Dienste dienste;

  // --- start-up and life cycle ---
  QString sProgrammverzeichnis;
  QString sDatenverzeichnis;
  QString sZeichnungsverzeichnis;
  QStringList sVeIni;             // lines of ve.ini followed by one empty text
  bool bZoomAufAuswahl = false;
  int32_t lSPSpaltenMax = 256;
  int32_t lSPZeilenMax = 500;
  bool bStartFertig = false;
  bool bBeenden = false;
  bool bPlanLoeschen = false;
  frmMain* frmHaupt = nullptr;

  // --- plan registry ---
  // lPlanTabelle[i][0]: plan id; [i][1]: the window number of plan window i
  std::array<std::array<int32_t, 2>, kMaxPlaene> lPlanTabelle{};
  std::array<PlanFenster*, kMaxPlaene> frmPlan{};
  int16_t iPlanAnzahl = 0;
  int16_t iAktPlan = -1;

  // --- the logged-in user ---
  QString sBenutzer;
  bool bAngemeldet = false;  // a user has logged in (closing before that saves no plan)
  QString sDravnetBenutzer;
  int32_t lBenutzerstufe = 0;
  bool bAdministrator = false;
  std::array<bool, 14> Berechtigung{};

  // --- printers (printer.ini) ---
  QString sDruckerAllgemein;
  QString sDruckerPlan;
  QString sDruckerKran;
  QString sDruckerQuittung;
  QString sDruckerSerienbrief;

  // --- windows that are open or busy ---
  bool bZylAnzOffen = false;
  bool bRaumAnzOffen = false;
  bool bAllKeyOffen = false;
  bool bSchliessplanOffen = false;
  bool bPersAnzOffen = false;
  bool bPersonenDatenOffen = false;
  bool bPersonenDatenAktiv = false;
  bool bAbfTuerPersOffen = false;
  bool bAbfZylKeyOffen = false;
  bool bHistoryOffen = false;
  bool bDatenblattOffen = false;
  bool bFreiplatzsucherOffen = false;
  bool bAbrechnungCHOffen = false;
  QString sJournalOffen;

  // --- plan tools and modes ---
  bool bLiegeplatzZeichnen = false;
  bool bWegZeichnen = false;
  bool bTextZeichnen = false;
  bool bProvPunktSetzen = false;
  bool bPCSetzen = false;
  bool bTuerSetzen = false;
  bool bKameraSetzen = false;
  bool bTextRaumbezeichnung = false;
  bool bTextZylinder = false;
  bool bPlanUmfaerben = false;
  bool bSelektionMelden = true;
  bool bSchluesselMarkieren = false;
  QString sDruckMarkierungsfarbe;  // marking colour of the plan print preview, kept for the run

  // --- values handed from one window to the next ---
  bool bNeueKeyGruppe = false;
  bool bZylinderBearbeiten = false;
  bool bSchliessplanAusPlan = false;
  bool bOhneDatenblatt = false;
  bool bStammdatenZeigen = false;
  bool bZuweisungAusDatenblatt = false;
  bool bProvLiegeplatz = false;
  int32_t lPersonNr = 0;
  int32_t lPlatzID = 0;
  int32_t lZylinderID = 0;
  int32_t lHistoryKeyNr = 0;
  int32_t lZuweisKeyNr = 0;
  int16_t iSPZeile = 0;
  int16_t iSPSpalte = 0;
  int16_t iSPZylinder = 0;
  int16_t iSPKeyGruppe = 0;
  int32_t lListenNr = 0;
  double dNaechsteNr = 0;
  QVariant vPrimaryID;
  QString sGrafikID;
  QVariant vBelegNrAuswahl;
  QVariant vBelegNrNeu;
  int32_t hLiegeplatzLayer = 0;
  int32_t hAktLayer = 0;
  QString sDateiname;
  QString sFoto1, sFoto2, sFoto3, sFoto4, sFoto5;
  QString sGastZeile;
  // the row a guest overview's right press recorded before it popped its menu mnu2: the
  // receipt number (0: none), the receipt as the overview showed it, and the overview's
  // refresh after a cancellation or its refusal
  int64_t lGastBeleg = 0;
  Gezeigt gastBelegGezeigt;
  std::function<void()> gastUebersichtAuffrischen;
  QVariant vKlickX;
  QVariant vKlickY;
  QDateTime dDatum;               // invalid until the date dialog confirms a date
  int16_t iTimerZaehler = 0;
  int32_t lTuerGroesse = 0;

  // --- tenant and contract search ---
  int32_t lDatumZiel = 0;         // date box the search's date picker fills: 1 contract end, 2 begin
  int32_t lVorlagenZeile = 0;     // result row of sucheStatus last clicked (the letter's row), 0 none

  // --- berth data export ---
  QString sDateityp;              // file type code the export settings last wrote as item 1 ("1" to "4")
};

// The state of the running program (or of the current test).
ProgrammZustand& P();
// Installs the state; the caller keeps it alive while it is installed. nullptr uninstalls.
void SetzeProgramm(ProgrammZustand* p);
bool ProgrammGesetzt();
// Counts the installations of a program state: every SetzeProgramm with a state gives a new
// number, also when the new state lies where the previous one lay.
uint64_t Programmlauf();

// State a part of the program keeps for as long as one program state is installed (the status
// viewer's settings, the quick info): a fresh T for every newly installed state, so nothing of
// an earlier run (or test) carries over.
template <class T>
T& Laufzustand() {
  static T daten{};
  static uint64_t lauf = 0;
  if (lauf != Programmlauf()) {
    lauf = Programmlauf();
    daten = T{};
  }
  return daten;
}

}  // namespace core

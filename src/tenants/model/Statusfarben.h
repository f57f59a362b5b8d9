// The rows of the tenant status viewer as data: each colourable state with its test on the
// berth row, its status layer and its colour picture, and the state of the viewer while it
// is loaded (its colours and start flags; loading reads the settings and runs checker once).
#pragma once

#include "plan/model/Umfaerben.h"
#include "core/model/Statuseinstellungen.h"

#include <QList>
#include <QString>

namespace tenants {

struct Statuszeile {
  QString label;
  int bild;          // colour picture 1 .. 13
  QString layer;     // status layer
  plan::Pruefung pruefung;
};

// The rows in the order of the form: six categories ("Färben" tests the plural forms), then
// "gekündigte Plätze", "Frei zur Vermietung", "Freistellungen", "Freie Plätze (ohne Vertrag)",
// "ACHTUNG". The relocation row builds its test from warteliste.mdb (UmplatzierungsPruefung).
const QList<Statuszeile>& Statuszeilen();
// The category test of the check boxes and the start-up: the singular forms of rows 2 and 3.
plan::Pruefung KategoriePruefung(int kategorie /*0..5*/, bool einzahl);
// The present berths of the relocation tables of warteliste.mdb (column 16, in the order of
// UMP-Auswärtige, UMP-Einheimische, UMP-Einkauf).
QStringList Umplatzierungsliste();

// The colour of picture 1 .. 13 in the settings.
int32_t& Bildfarbe(core::Statuseinstellungen& e, int bild);

// The start-up colourings in the order PRGstarter runs them: index into the start flags and
// the row of Statuszeilen() (with the singular category test).
struct Startfaerbung {
  int flag;
  int zeile;
};
const QList<Startfaerbung>& Startreihenfolge();

// The viewer's state while loaded.
struct Statuszustand {
  bool geladen = false;
  core::Statuseinstellungen werte;
};
Statuszustand& StatusDaten();
// Loads the state once (settings and checker); messages of the settings files go to
// `meldungen`, a failure of checker to `fehler` (the settings stay loaded then).
bool StatusLaden(const core::Statuseinstellungen& vorgaben, QStringList* meldungen, QString* fehler);

}  // namespace tenants

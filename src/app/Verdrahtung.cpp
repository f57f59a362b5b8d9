/*
 * Runs the registration functions of the program's parts in one fixed sequence, without
 * conditions, from the core's windows to the waiting list's relocations.
 */
#include "app/Verdrahtung.h"

#include "berth/AktionenRegistrierung.h"
#include "berth/DatenbankblattRegistrierung.h"
#include "berth/DatenblattRegistrierung.h"
#include "berth/FreiplatzRegistrierung.h"
#include "berth/DlgRaumAnz.h"
#include "core/Einstellungsdialoge.h"
#include "crane/KranRegistrierung.h"
#include "journal/Journal.h"
#include "letters/Registrierung.h"
#include "fees/GebuehrenRegistrierung.h"
#include "guests/GaesteRegistrierung.h"
#include "locking/Registrierung.h"
#include "menus/Kontextmenues.h"
#include "notes/NotizenRegistrierung.h"
#include "berth/StatusRegistrierung.h"
#include "plan/Registrierung.h"
#include "tenants/Statuspruefungen.h"
#include "tenants/SucheRegistrierung.h"
#include "tenants/AusbuchungRegistrierung.h"
#include "waitinglist/Warteliste3.h"
#include "waitinglist/warteliste.h"

namespace app {

// Takes no state as an argument, so the program state that is to receive the entry points must be
// current before the call. main passes this function on uncalled and leaves the moment to
// core::Main. An exception from one registration would skip those after it.
void DiensteVerdrahten() {
  core::KernfensterRegistrieren();
  // Several parts name this function alike, so the namespace alone tells which one is registered.
  plan::DiensteRegistrieren();
  berth::AktionenRegistrieren();
  berth::FreiplatzRegistrieren();
  berth::DatenblattRegistrieren();
  berth::DatenbankblattRegistrieren();
  berth::ListeRegistrieren();
  tenants::DiensteRegistrieren();
  berth::StatusRegistrieren();
  tenants::SucheRegistrieren();
  guests::DiensteRegistrieren();
  crane::DiensteRegistrieren();
  notes::DiensteRegistrieren();
  menus::DiensteRegistrieren();
  tenants::AusbuchungRegistrieren();
  journal::JournalRegistrieren();
  letters::BriefeRegistrieren();
  fees::GebuehrenRegistrieren();
  locking::DiensteRegistrieren();
  waitinglist::WartelisteRegistrieren();
  waitinglist::UmplatzierungRegistrieren();
}

}  // namespace app

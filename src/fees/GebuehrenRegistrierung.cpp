/*
 * Ties the entry keys of the fee windows to functions that open them, so that callers reach a
 * window through the service table in core::P() without including its class. The key also settles
 * how the window opens, through ModalZeigen or through Vorholen.
 */
#include "fees/GebuehrenRegistrierung.h"

#include "core/model/Programm.h"
#include "fees/AbrechnungMelvo.h"
#include "fees/GebValm.h"
#include "fees/Gebuehrenberechnung.h"
#include "fees/Kostenangaben.h"
#include "fees/TarifMelvo.h"
#include "fees/VRSGST.h"
#include "fees/ValmVorgaben.h"
#include "fees/dlgKontonummern.h"
#include "fees/dlgabrechnung_ch.h"
#include "fees/Tarifblaetter.h"
#include "fees/Tarifrechner.h"

namespace fees {

// Must run before one of these keys is called. The lambdas capture nothing, so they depend on no
// object that could be gone by the time of the call.
void GebuehrenRegistrieren() {
  auto& d = core::P().dienste;
  d.registrieren(core::einstieg::Kostenangaben, [] { Kostenangaben::ModalZeigen(); });
  d.registrieren(core::einstieg::Gebuehrenberechnung, [] { Gebuehrenberechnung::Vorholen(); });
  d.registrieren(core::einstieg::Tarifrechner, [] { Tarifrechner::ModalZeigen(); });
  d.registrieren(core::einstieg::TarifMelvo2, [] { TarifMelvo2::ModalZeigen(); });
  d.registrieren(core::einstieg::TarifMelvo, [] { TarifMelvo::ModalZeigen(); });
  d.registrieren(core::einstieg::kostenausgabe3, [] { kostenausgabe3::ModalZeigen(); });
  d.registrieren(core::einstieg::kostenausgabe4, [] { kostenausgabe4::ModalZeigen(); });
  d.registrieren(core::einstieg::AbrechnungMelvo, [] { AbrechnungMelvo::Vorholen(); });
  d.registrieren(core::einstieg::dlgabrechnung_ch, [] { dlgabrechnung_ch::Vorholen(); });
  // ValmVorgaben has two keys, this one for Vorholen and the next for ModalZeigen; the caller
  // chooses by the key.
  d.registrieren(core::einstieg::ValmVorgaben, [] { ValmVorgaben::Vorholen(); });
  d.registrieren(core::einstieg::ValmVorgaben_modal, [] { ValmVorgaben::ModalZeigen(); });
  d.registrieren(core::einstieg::dlgKontonummern, [] { dlgKontonummern::Vorholen(); });
  d.registrieren(core::einstieg::VRSGST, [] { VRSGST::Vorholen(); });
  d.registrieren(core::einstieg::GebValm, [] { GebValm::Vorholen(); });
}

}  // namespace fees

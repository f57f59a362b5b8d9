#include "fees/GebuehrenRegistrierung.h"

#include "core/model/Programm.h"
#include "fees/AbrechnungMelvo.h"
#include "fees/Gebuehrenberechnung.h"
#include "fees/Kostenangaben.h"
#include "fees/TarifMelvo.h"
#include "fees/Tarifblaetter.h"
#include "fees/Tarifrechner.h"

namespace fees {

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
}

}  // namespace fees

// The entries of the berth list window in the registry.
#include "berth/DlgRaumAnz.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"

namespace berth {

namespace {

// The open list, or nullptr; the notifications never open it.
DlgRaumAnz* Offen() { return DlgRaumAnz::Geladen() ? DlgRaumAnz::Instanz() : nullptr; }

}  // namespace

void ListeRegistrieren() {
  core::Dienste& d = core::P().dienste;
  namespace e = core::einstieg;
  d.registrieren(e::DlgRaumAnz, [] { DlgRaumAnz::Zeigen(); });
  d.registrieren(e::DlgRaumAnz_platznummernsuche1, [] { DlgRaumAnz::Zeigen()->platznummernsuche1(); });
  d.registrieren(e::DlgRaumAnz_platzsuche1, [] { DlgRaumAnz::Zeigen()->platzsuche1(); });
  d.registrieren(e::DlgRaumAnz_bootsdatensuche1, [] { DlgRaumAnz::Zeigen()->bootsdatensuche1(); });
  d.registrieren(e::DlgRaumAnz_pachtersuche1, [] { DlgRaumAnz::Zeigen()->pachtersuche1(); });
  d.registrieren(e::DlgRaumAnz_pers1, [] { DlgRaumAnz::Zeigen()->pers1(); });
  d.registrieren(e::DlgRaumAnz_BeiSelektierung, [] {
    if (auto* w = Offen()) w->BeiSelektierung();
  });
  d.registrieren(e::DlgRaumAnz_DatenAktualisieren, [] {
    if (auto* w = Offen()) w->DatenAktualisieren();
  });
  d.registrieren(e::DlgRaumAnz_Entladen, [] { DlgRaumAnz::Entladen(); });
  d.registrieren(e::DlgRaumAnz_TrefferZeigen, [] { DlgRaumAnz::Zeigen()->TrefferZeigen(); });
  d.registrieren(e::DlgRaumAnz_AuswahlMarkieren, [] {
    if (auto* w = Offen()) w->AuswahlMarkieren();
  });
  // the listed berths for a serial letter; reading them loads the list without showing it
  d.registrieren(e::DlgRaumAnz_Platzliste, [] { return DlgRaumAnz::Instanz()->Platzliste(); });
}

}  // namespace berth

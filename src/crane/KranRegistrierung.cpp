/*
 * Fills the program's service registry with the crane windows and the catalogue menu commands, so
 * callers reach them through entry-point keys. Registration creates no window: each lambda runs
 * only when its key is called. The six menu entries share three functions, and the Katalog
 * argument decides which catalogue they act on.
 */
#include "crane/KranRegistrierung.h"

#include "core/model/Programm.h"
#include "crane/Artikel_m.h"
#include "crane/Kataloge.h"
#include "crane/Kranabrechnung.h"
#include "crane/Kranmaske1.h"
#include "crane/Kranuebersicht.h"

namespace crane {

void DiensteRegistrieren() {
  // Held by reference, so the entries land in the program's own registry and not in a copy.
  core::Dienste& d = core::P().dienste;
  namespace e = core::einstieg;
  d.registrieren(e::Kranmaske1, [] { Kranmaske1::Vorholen(); });
  d.registrieren(e::Artikel, [] { Artikel::Vorholen(); });
  d.registrieren(e::Awerft, [] { Awerft::Vorholen(); });
  d.registrieren(e::Kranuebersicht, [] { Kranuebersicht::Vorholen(); });
  d.registrieren(e::Kranabrechnung, [] { Kranabrechnung::Vorholen(); });
  d.registrieren(e::Artikel_m, [] { Artikel_m::ModalZeigen(); });
  // the catalogues' menus mnu3 and mnu4, on the entry marked in the open catalogue
  d.registrieren(e::mousemenu2_eaendr, [] { EintragAendern(Katalog::Artikel); });
  d.registrieren(e::mousemenu2_neintrag2, [] { EintragNeu(Katalog::Artikel); });
  d.registrieren(e::mousemenu2_elosch2, [] { EintragLoeschen(Katalog::Artikel); });
  d.registrieren(e::mousemenu2_eiaendr3, [] { EintragAendern(Katalog::Bootswerft); });
  d.registrieren(e::mousemenu2_nkunde, [] { EintragNeu(Katalog::Bootswerft); });
  d.registrieren(e::mousemenu2_loeku, [] { EintragLoeschen(Katalog::Bootswerft); });
}

}  // namespace crane

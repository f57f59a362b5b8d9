#include "core/model/Programm.h"
#include "menus/Eintraege.h"

namespace menus {

void GastEintraege(Aktionen& a) {
  namespace e = core::einstieg;
  // each runs the guest rental's entry on the recorded receipt; greyed until that is registered
  for (const auto& eintrag : {e::mousemenu2_busehen, e::mousemenu2_bustorno}) {
    a.insert(eintrag.name.toString(), Aktion{[eintrag] {
                                               auto& p = core::P();
                                               if (p.lGastBeleg == 0) return;
                                               p.dienste.aufrufen(eintrag, p.lGastBeleg, p.gastBelegGezeigt,
                                                                 p.gastUebersichtAuffrischen);
                                             },
                                             eintrag.name.toString()});
  }
}

}  // namespace menus

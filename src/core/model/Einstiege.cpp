#include "core/model/Einstiege.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

constexpr QStringView kAlle[] = {
#define VELMARO_EINSTIEG_NAME(id, sig, text) QStringView(u"" text),
    VELMARO_EINSTIEGE(VELMARO_EINSTIEG_NAME)
#undef VELMARO_EINSTIEG_NAME
};

// Entries no window answers (yet). Keep in step with the README ("What it does not do").
constexpr QStringView kNochNichtGebaut[] = {
    // actions of context menu entries of later parts (the entries stay greyed)
#define VELMARO_EINSTIEG_NAME(id, sig, text) QStringView(u"" text),
    VELMARO_EINSTIEGE_MENUEINTRAEGE(VELMARO_EINSTIEG_NAME)
#undef VELMARO_EINSTIEG_NAME
    // waiting lists, relocation, guest rental, fees, journal, crane
};

// Context-menu entries of the list above that are registered already (their menus' other
// entries still wait for their parts).
constexpr QStringView kSchonGebaut[] = {
    einstieg::mousemenu2_DLOE.name,               einstieg::mousemenu2_MBE.name,
    einstieg::mousemenu2_Storno.name,             einstieg::mousemenu2_datensatzbe2.name,
    einstieg::mousemenu2_hafbez.name,             einstieg::mousemenu2_newentry.name,
    einstieg::mousemenu2_haflosch.name,           einstieg::mousemenu2_eaendr.name,
    einstieg::mousemenu2_neintrag2.name,          einstieg::mousemenu2_elosch2.name,
    einstieg::mousemenu2_eiaendr3.name,           einstieg::mousemenu2_nkunde.name,
    einstieg::mousemenu2_loeku.name,
    einstieg::mousemenu_mnuAbfZylPers3.name,      einstieg::mousemenu_mnuAbfZylPers5.name,
    einstieg::mousemenu_hist.name,                einstieg::mousemenu_his.name,
    einstieg::mousemenu_mnuAllKeyGPersonen.name,  einstieg::mousemenu_mnuZylKeyHistory.name,
    einstieg::mousemenu_mnuPersonenDetailsAnzeigen1.name, einstieg::mousemenu_mnuZgwKeyDelete.name,
    einstieg::mousemenu_mnuZgwKeyAdd.name,        einstieg::mousemenu_mnuZgwKeyDialog.name,
    einstieg::mousemenu_mnuPersonDelete.name,     einstieg::mousemenu_mnuPShowZylinder.name,
    einstieg::mousemenu_mnuImportLoeschen.name,
    einstieg::mousemenu_mnuGruppenSchluessel.name,  einstieg::mousemenu_mnuSPzylinderErase.name,
    einstieg::mousemenu_mnuSPzylinderErase2.name, einstieg::mousemenu_mnuSPzylinderEdit.name,
    einstieg::mousemenu_mnuSPkeyErase.name,       einstieg::mousemenu_mnuSPkeyErase2.name,
    einstieg::mousemenu_mnuSPkeyEdit.name,       einstieg::mousemenu_mnuNewKeyGroup3.name,
    einstieg::mousemenu_mnuNewKeyGroup5.name,     einstieg::mousemenu_mnuAllKeyPropertyGruppe.name,
    einstieg::mousemenu_nachbest.name,           einstieg::mousemenu_mnuZylPropertyX.name,
    einstieg::mousemenu_mnuProperty3.name,        einstieg::mousemenu_mnuSymbolBearbeiten3.name,
    einstieg::mousemenu_textzal.name,             einstieg::mousemenu_trenn4.name,
    einstieg::mousemenu_text555.name,             einstieg::mousemenu_tttext.name,
    einstieg::mousemenu_tttzzz.name,              einstieg::mousemenu_abbbruch.name,
    einstieg::mousemenu_mnuAbfZylKey3.name,       einstieg::mousemenu_mnuAbfZylKey5.name,
    einstieg::mousemenu_mnuMove3.name,            einstieg::mousemenu_mnuDelete3.name,
    einstieg::mousemenu_mnuAbfWegZyl1.name,       einstieg::mousemenu_wegzylselect.name,
};

}  // namespace

std::span<const QStringView> alleNamen() { return kAlle; }
std::span<const QStringView> nochNichtGebaut() {
  static const std::vector<QStringView> liste = [] {
    std::vector<QStringView> l;
    for (QStringView n : kNochNichtGebaut)
      if (std::find(std::begin(kSchonGebaut), std::end(kSchonGebaut), n) == std::end(kSchonGebaut)) l.push_back(n);
    return l;
  }();
  return liste;
}

}  // namespace core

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

// The parts still to come. Keep in step with the README ("What it does not do yet").
constexpr QStringView kNochNichtGebaut[] = {
    // berth data sheets, berth list, free berths
    einstieg::serienbrief.name,
    // actions of context menu entries of later parts (the entries stay greyed)
#define VELMARO_EINSTIEG_NAME(id, sig, text) QStringView(u"" text),
    VELMARO_EINSTIEGE_MENUEINTRAEGE(VELMARO_EINSTIEG_NAME)
#undef VELMARO_EINSTIEG_NAME
    // tenants, contracts, notes
    einstieg::Notizen.name,
    // letters to berth tenants
    einstieg::Vorlagen6.name,
    // waiting lists, relocation, guest rental, fees, journal, crane
    einstieg::Gaesteuebersicht2.name, einstieg::Gaesteuebersicht2_Monatsauswertung.name,
    einstieg::ValmVorgaben.name, einstieg::GebValm.name,
    einstieg::dlgKontonummern.name, einstieg::VRSGST.name, einstieg::Kranmaske1.name, einstieg::Kranuebersicht.name,
    einstieg::Kranabrechnung.name, einstieg::Artikel.name, einstieg::Awerft.name,
    // locking system
    einstieg::DlgZylAnz.name,
    einstieg::DlgZylAnz_Entladen.name, einstieg::DlgZylAnz_BeiSelektierung.name,
    einstieg::DlgZylAnz_DatenAktualisieren.name, einstieg::DlgAllKey.name, einstieg::DlgAllKey_Entladen.name,
    einstieg::DlgAllKey_BeiSelektierung.name, einstieg::DlgAllKey_Deselect.name,
    einstieg::DlgAllKey_DatenAktualisieren.name, einstieg::DlgSchliessplan.name,
    einstieg::DlgAbfZylKey.name, einstieg::DlgAbfZylKey_Entladen.name, einstieg::SchliessplanFaerben.name,
};

// Context-menu entries of the list above that are registered already (their menus' other
// entries still wait for their parts).
constexpr QStringView kSchonGebaut[] = {
    einstieg::mousemenu2_DLOE.name,               einstieg::mousemenu2_MBE.name,
    einstieg::mousemenu2_Storno.name,             einstieg::mousemenu2_datensatzbe2.name,
    einstieg::mousemenu2_hafbez.name,             einstieg::mousemenu2_newentry.name,
    einstieg::mousemenu2_haflosch.name,
    einstieg::mousemenu_mnuAbfZylPers3.name,      einstieg::mousemenu_mnuAbfZylPers5.name,
    einstieg::mousemenu_hist.name,                einstieg::mousemenu_his.name,
    einstieg::mousemenu_mnuAllKeyGPersonen.name,  einstieg::mousemenu_mnuZylKeyHistory.name,
    einstieg::mousemenu_mnuPersonenDetailsAnzeigen1.name, einstieg::mousemenu_mnuZgwKeyDelete.name,
    einstieg::mousemenu_mnuZgwKeyAdd.name,        einstieg::mousemenu_mnuZgwKeyDialog.name,
    einstieg::mousemenu_mnuPersonDelete.name,     einstieg::mousemenu_mnuPShowZylinder.name,
    einstieg::mousemenu_mnuImportLoeschen.name,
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

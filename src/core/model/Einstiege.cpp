#include "core/model/Einstiege.h"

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
    einstieg::Vorlagen4.name, einstieg::Vorlagen6.name, einstieg::Vorlagen2.name, einstieg::Vorlagen2a.name,
    // waiting lists, relocation, guest rental, fees, journal, crane
    einstieg::wartelisteT.name, einstieg::Warteliste3.name, einstieg::dlgplatzmiete.name,
    einstieg::PlatzTimer1.name, einstieg::PlatzTimer1_owned.name, einstieg::ProvPunktSymbolSetzen.name,
    einstieg::SelektionsInfo_Liegeplatz_PR.name,
    einstieg::Gaesteuebersicht2.name, einstieg::Gaesteuebersicht2_Monatsauswertung.name,
    einstieg::Hafenkennzahlen1.name, einstieg::ValmVorgaben.name, einstieg::GebValm.name, einstieg::Tarifrechner.name, einstieg::Journal.name,
    einstieg::dlgKontonummern.name, einstieg::VRSGST.name, einstieg::Kranmaske1.name, einstieg::Kranuebersicht.name,
    einstieg::Kranabrechnung.name, einstieg::Artikel.name, einstieg::Awerft.name, einstieg::kostenausgabe4.name,
    einstieg::DB_Optimieren.name,
    // locking system
    einstieg::DlgPersAnz.name, einstieg::DlgPersAnz_Entladen.name, einstieg::DlgZylAnz.name,
    einstieg::DlgZylAnz_Entladen.name, einstieg::DlgZylAnz_BeiSelektierung.name,
    einstieg::DlgZylAnz_DatenAktualisieren.name, einstieg::DlgAllKey.name, einstieg::DlgAllKey_Entladen.name,
    einstieg::DlgAllKey_BeiSelektierung.name, einstieg::DlgAllKey_Deselect.name,
    einstieg::DlgAllKey_DatenAktualisieren.name, einstieg::DlgSchliessplan.name, einstieg::DlgAbfTuerPers.name,
    einstieg::DlgAbfTuerPers_Entladen.name, einstieg::DlgAbfZylKey.name, einstieg::DlgAbfZylKey_Entladen.name,
    einstieg::DlgHistory.name, einstieg::DlgHistory_Entladen.name, einstieg::DlgKeyErinnerung.name,
    einstieg::SchliessplanFaerben.name,
};

}  // namespace

std::span<const QStringView> alleNamen() { return kAlle; }
std::span<const QStringView> nochNichtGebaut() { return kNochNichtGebaut; }

}  // namespace core

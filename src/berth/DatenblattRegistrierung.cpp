/*
 * Connects the berth data sheet to the registry, so that other parts can reach it without its
 * class. Some entries open the sheet; the others act only on a sheet that is already open and
 * otherwise do nothing or return an empty result.
 */
#include "berth/DatenblattRegistrierung.h"

#include "berth/dlgLiegeplatzeigenschaft.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "platform/ui/Dialoge.h"
#include "core/model/Datenbankzustand.h"

namespace berth {

namespace {

// Callers must test for nullptr, which stands for a closed sheet; Instanz is asked only once
// Geladen has confirmed one.
dlgLiegeplatzeigenschaft* OffenesBlatt() {
  return dlgLiegeplatzeigenschaft::Geladen() ? dlgLiegeplatzeigenschaft::Instanz() : nullptr;
}

}  // namespace

void DatenblattRegistrieren() {
  auto& d = core::P().dienste;
  using namespace core::einstieg;
  d.registrieren(dlgLiegeplatzeigenschaft_modal, [] {
    // Without a current berth nothing opens and no message appears, unlike the non-modal entry
    // below.
    if (const auto id = core::AktuellerLiegeplatzSchluessel()) dlgLiegeplatzeigenschaft::Zeigen(*id, true, core::P().frmHaupt);
  });
  d.registrieren(core::einstieg::dlgLiegeplatzeigenschaft, [] {
    std::optional<int64_t> id = core::AktuellerLiegeplatzSchluessel();
    // With no current berth the sheet starts on the first one in the database; the message comes
    // only if that is missing too.
    if (!id) id = Datenblattdaten(core::P().dbMarina).Erster();
    if (!id) {
      ui::MsgBox(QStringLiteral("Es ist noch kein Liegeplatz angelegt."));
      return;
    }
    dlgLiegeplatzeigenschaft::Zeigen(*id, false, core::P().frmHaupt);
  });
  d.registrieren(dlgLiegeplatzeigenschaft_aufSchluessel,
                 [](int64_t id, bool modal, QWidget* besitzer) { dlgLiegeplatzeigenschaft::Zeigen(id, modal, besitzer); });
  d.registrieren(dlgLiegeplatzeigenschaft_Schluessel, []() -> int64_t {
    auto* w = OffenesBlatt();
    // 0 covers both a closed sheet and an open one without a key, so a caller cannot tell them
    // apart.
    return w && w->Schluessel() ? *w->Schluessel() : 0;
  });
  d.registrieren(dlgLiegeplatzeigenschaft_boxxer, [](int64_t id) {
    if (auto* w = OffenesBlatt()) w->boxxer(id);
  });
  d.registrieren(dlgLiegeplatzeigenschaft_Actu1, [](int64_t id) {
    if (auto* w = OffenesBlatt()) w->Actu1(id);
  });
  d.registrieren(dlgLiegeplatzeigenschaft_PlatzSucher2, [](QString platzNr) {
    if (auto* w = OffenesBlatt()) w->PlatzSucher2(platzNr);  // a closed sheet stays closed
  });
  d.registrieren(dlgLiegeplatzeigenschaft_Lesen, [](QString name) -> QString {
    auto* w = OffenesBlatt();
    // Empty text likewise means either a closed sheet or whatever empty content the control
    // returns.
    return w ? w->SteuerelementLesen(name) : QString();
  });
  d.registrieren(dlgLiegeplatzeigenschaft_Setzen, [](QString name, QString text) {
    if (auto* w = OffenesBlatt()) w->SteuerelementSetzen(name, text);
  });
}

}  // namespace berth

/*
 * Registers the entries that open the berth windows and the two that end picking a text in the
 * plan. Both of these run through AuswahlBeenden and differ only in whether a text is handed over.
 */
#include "berth/DatenbankblattRegistrierung.h"

#include "berth/DlgRaumProperty.h"
#include "berth/dlgLiegeplatzeigenschaft2.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "plan/PlanHelfer.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"

namespace berth {

namespace {

// The text of the selected text objects of the current plan (the last one wins).
std::optional<QString> AusgewaehlterText() {
  // No plan, no map and an empty selection all yield nullopt, which AuswahlBeenden receives just
  // as it does for a cancelled pick.
  core::PlanFenster* f = plan::AktuellerPlan();
  if (!f || !f->Map1) return std::nullopt;
  std::optional<QString> text;
  for (map::MapObject o : f->Map1->Selection().Objects()) text = o.TextPart().text;
  return text;
}

void AuswahlBeenden(const std::optional<QString>& text) {
  // With the master data window closed there is no instance to finish the pick, so the flag and
  // the layer mode are reset here instead.
  if (!DlgRaumProperty::Geladen()) {
    core::P().bTextRaumbezeichnung = false;
    plan::LayerModusSetzen(2);
    return;
  }
  DlgRaumProperty* d = DlgRaumProperty::Instanz();
  // The result is handed over before the window's action runs.
  d->AuswahlBeenden(text);
  d->Ausfuehren();
}

}  // namespace

void DatenbankblattRegistrieren() {
  auto& d = core::P().dienste;
  using namespace core::einstieg;
  d.registrieren(core::einstieg::dlgLiegeplatzeigenschaft2, [] { dlgLiegeplatzeigenschaft2::Zeigen(); });
  d.registrieren(core::einstieg::DlgRaumProperty, [] { DlgRaumProperty::Oeffnen(); });
  d.registrieren(core::einstieg::DlgRaumBezEinst, [] { DlgRaumBezEinst::ModalZeigen(); });
  d.registrieren(mousemenu_textraum, [] { AuswahlBeenden(AusgewaehlterText()); });
  d.registrieren(mousemenu_abb, [] { AuswahlBeenden(std::nullopt); });
}

}  // namespace berth

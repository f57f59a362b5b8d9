/*
 * Fills the service table core::P().dienste with the plan part's entries. Each entry is a small
 * lambda under a key of core::einstieg that forwards to a function of this namespace or to one of
 * its dialog classes, so a caller needs the key and no plan header. The lambdas capture nothing:
 * whatever state they need is looked up when the entry is called, not when it is registered. The
 * status views add their own entries in the same pass through StatusansichtenRegistrieren.
 */
#include "plan/Registrierung.h"

#include "core/model/Programm.h"
#include "plan/PlanHelfer.h"
#include "plan/Statusansichten.h"
#include "plan/frmDocument.h"
// plan management, layer browser, overview plan, colour settings, plan printing
#include "plan/DlgMapsPrint.h"
#include "plan/DlgShortCut.h"
#include "plan/Fensterhilfen.h"
#include "plan/Form12.h"
#include "plan/dlgebene.h"
#include "plan/dlgsymboleinstellung.h"
#include "plan/layerblatt1.h"

#include <QEventLoop>

namespace plan {

void DiensteRegistrieren() {
  core::Dienste& d = core::P().dienste;

  // plan windows, edit modes, drawing tools, berth records, plan drawings
  d.registrieren(core::einstieg::NeuesPlanFensterAnlegen, []() -> core::PlanFenster* { return new frmDocument; });
  d.registrieren(core::einstieg::LayerModusSetzen, [](int modus) { LayerModusSetzen(modus); });
  d.registrieren(core::einstieg::WerkzeugSchalten, [](int werkzeug, bool ein) { WerkzeugSchalten(werkzeug, ein); });
  d.registrieren(core::einstieg::PlaeneSpeichern, [](bool alle) { PlaeneSpeichern(alle); });
  // The cast fixes the entry's return type to int32_t; without it the lambda would return whatever
  // type SymbolGroesseLesen has.
  d.registrieren(core::einstieg::SymbolGroesseLesen, [] { return static_cast<int32_t>(SymbolGroesseLesen()); });
  d.registrieren(core::einstieg::IstTextSichtbar, [] { return IstTextSichtbar(); });
  d.registrieren(core::einstieg::IstHilfslinienSichtbar, [] { return IstHilfslinienSichtbar(); });
  d.registrieren(core::einstieg::TextSichtbarSetzen, [](bool zeigen) { TextSichtbarSetzen(zeigen); });
  d.registrieren(core::einstieg::HilfslinienSichtbarSetzen, [](bool zeigen) { HilfslinienSichtbarSetzen(zeigen); });
  d.registrieren(core::einstieg::AktiverLayerTyp, [] { return AktiverLayerTyp(); });
  d.registrieren(core::einstieg::LiegeplatzOeffnenDienst, [] { return LiegeplatzOeffnen(); });
  d.registrieren(core::einstieg::LiegeplatzDatenAnlegen, [] { LiegeplatzDatenAnlegen(); });
  d.registrieren(core::einstieg::LiegeplatzZeichnenNeu, [] { LiegeplatzZeichnenNeu(); });
  // berth status on the plans: status views, markings, selection information
  StatusansichtenRegistrieren();

  // plan management, layer browser, overview plan, colour settings, plan printing
  d.registrieren(core::einstieg::dlgebene, [] { dlgebene::Zeigen(); });
  d.registrieren(core::einstieg::layerblatt1, [] { layerblatt1::Zeigen(); });
  d.registrieren(core::einstieg::DlgShortCut, [] { DlgShortCut::Zeigen(); });
  d.registrieren(core::einstieg::dlgsymboleinstellung, [] { dlgsymboleinstellung::Vorholen(); });
  d.registrieren(core::einstieg::FarbeLesen2, [] { dlgsymboleinstellung::Instanz()->FarbeLesen2(); });
  d.registrieren(core::einstieg::DlgMapsPrint, [] { DlgMapsPrint::Zeigen(); });
  d.registrieren(core::einstieg::Form12, [] {
    // modal: the caller waits until the picture window is closed
    Form12* bild = Form12::Instanz();
    // Set before show(), because Qt does not apply a new modality to a window that is already
    // visible.
    bild->setWindowModality(Qt::ApplicationModal);
    // The local loop holds the caller here while the windows go on receiving their events. It ends
    // when the window is destroyed, not when it is hidden, so Form12 has to be deleted on closing;
    // otherwise exec() would not return.
    QEventLoop warten;
    QObject::connect(bild, &QObject::destroyed, &warten, &QEventLoop::quit);
    bild->show();
    warten.exec();
  });
}

}  // namespace plan

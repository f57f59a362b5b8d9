#include "plan/Registrierung.h"

#include "core/Programm.h"
#include "plan/PlanHelfer.h"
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
  d.NeuesPlanFenster = [] { return new frmDocument; };
  d.LayerModusSetzen = [](int modus) { LayerModusSetzen(modus); };
  d.WerkzeugSchalten = [](int werkzeug, bool ein) { WerkzeugSchalten(werkzeug, ein); };
  d.PlaeneSpeichern = [](bool alle) { PlaeneSpeichern(alle); };
  d.SymbolGroesseLesen = [] { return static_cast<int32_t>(SymbolGroesseLesen()); };
  d.IstTextSichtbar = [] { return IstTextSichtbar(); };
  d.IstHilfslinienSichtbar = [] { return IstHilfslinienSichtbar(); };
  d.TextSichtbarSetzen = [](bool zeigen) { TextSichtbarSetzen(zeigen); };
  d.HilfslinienSichtbarSetzen = [](bool zeigen) { HilfslinienSichtbarSetzen(zeigen); };
  d.AktiverLayerTyp = [] { return AktiverLayerTyp(); };
  d.LiegeplatzDatenAnlegen = [] { LiegeplatzDatenAnlegen(); };
  d.LiegeplatzZeichnenNeu = [] { LiegeplatzZeichnenNeu(); };

  // plan management, layer browser, overview plan, colour settings, plan printing
  d.registrieren(QStringLiteral("dlgebene"), [] { dlgebene::Zeigen(); });
  d.registrieren(QStringLiteral("layerblatt1"), [] { layerblatt1::Zeigen(); });
  d.registrieren(QStringLiteral("DlgShortCut"), [] { DlgShortCut::Zeigen(); });
  d.registrieren(QStringLiteral("dlgsymboleinstellung"), [] { dlgsymboleinstellung::Vorholen(); });
  d.FarbeLesen2 = [] { dlgsymboleinstellung::Instanz()->FarbeLesen2(); };
  d.registrieren(QStringLiteral("DlgMapsPrint"), [] { DlgMapsPrint::Zeigen(); });
  d.registrieren(QStringLiteral("Form12"), [] {
    // modal: the caller waits until the picture window is closed
    Form12* bild = Form12::Instanz();
    bild->setWindowModality(Qt::ApplicationModal);
    QEventLoop warten;
    QObject::connect(bild, &QObject::destroyed, &warten, &QEventLoop::quit);
    bild->show();
    warten.exec();
  });
}

}  // namespace plan

// The windows that other windows open, as those open them: opened after the registry's own by
// the tests that read every window.
#pragma once

#include "berth/DlgRaumProperty.h"
#include "core/Fensterhilfen.h"
#include "fees/dlgabrechnungvoreinstellung.h"
#include "journal/JournalBE.h"
#include "locking/DlgKeyZuweisung.h"
#include "locking/dlgkeybestellung.h"
#include "tenants/HafenDatum2.h"

#include <QString>
#include <functional>
#include <vector>

namespace testing_support {

inline std::vector<std::function<void()>> WeitereFenster() {
  return {
      [] { berth::DlgRaumProperty::Instanz()->show(); },
      [] { journal::JournalBE::Instanz()->show(); },
      [] { core::FensterZeigen(fees::dlgabrechnungvoreinstellung::Instanz()); },
      [] { tenants::HafenDatum2::Oeffnen(QString(), QStringLiteral("Datum")); },
      [] { locking::dlgkeybestellung::Zeigen(1); },
      [] { locking::DlgKeyZuweisung::Instanz()->show(); },
  };
}

}  // namespace testing_support

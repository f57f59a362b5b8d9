#include "guests/GaesteRegistrierung.h"

#include "core/model/Programm.h"
#include "guests/DlgPrintConf2.h"
#include "guests/dlgplatzmiete.h"
#include "guests/model/Gastbeleg.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

namespace guests {

void DiensteRegistrieren() {
  core::Dienste& d = core::P().dienste;
  namespace e = core::einstieg;
  d.registrieren(e::dlgplatzmiete, [](int64_t platz, bool modal, QWidget*) { dlgplatzmiete::Oeffnen(platz, modal); });
  // "Quittung Einsehen" on a provisional berth point: its latest receipt again
  d.registrieren(e::mousemenu2_Quiseh, [] {
    const QString nummer = core::P().vBelegNrAuswahl.toString().trimmed();
    QString fehler;
    const auto b = LetzterBelegZuPlatz(nummer, &fehler);
    if (!b) {
      ui::MsgBox(fehler.isEmpty() ? QStringLiteral("Zum Liegeplatz %1 gibt es keinen Beleg.").arg(nummer) : fehler,
                 ui::vbExclamation, QStringLiteral("Hinweis"));
      return;
    }
    BuchungEinsehen(b->beleg);
  });
}

}  // namespace guests

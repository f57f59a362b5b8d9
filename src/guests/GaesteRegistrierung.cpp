/*
 * Fills the program-wide service table with the guest windows and actions, so that other code can
 * reach them by an entry key without naming their classes. Registering runs none of them: each
 * lambda captures nothing and looks up windows, selection and receipts when it is called. The
 * receipt entries hand on the receipt, its state as shown and a refresh callback to the functions
 * that print or cancel it.
 */
#include "guests/GaesteRegistrierung.h"

#include "core/model/Programm.h"
#include "guests/DlgPrintConf2.h"
#include "guests/Gaesteuebersicht.h"
#include "guests/Hafenkennzahlen1.h"
#include "guests/ProvPunkt.h"
#include "guests/Tagessatz.h"
#include "guests/dlgplatzmiete.h"
#include "guests/infoBox.h"
#include "guests/model/Gastbeleg.h"
#include "guests/schluesselfrage.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

namespace guests {

void DiensteRegistrieren() {
  core::Dienste& d = core::P().dienste;
  namespace e = core::einstieg;
  d.registrieren(e::dlgplatzmiete, [](int64_t platz, bool modal, QWidget*) { dlgplatzmiete::Oeffnen(platz, modal); });
  d.registrieren(e::Hafenkennzahlen1, [] { Hafenkennzahlen1::ModalZeigen(); });
  d.registrieren(e::DB_Optimieren, [] { DatenbankOptimierenFragen(); });
  d.registrieren(e::schluesselfrage, [] { schluesselfrage::ModalZeigen(); });
  d.registrieren(e::Tagessatz, [] { Tagessatz::ModalZeigen(); });
  d.registrieren(e::mousemenu2_hafbez, [] { HafenbezeichnungAendern(); });
  d.registrieren(e::mousemenu2_newentry, [] { HafenkennzahlNeu(); });
  d.registrieren(e::mousemenu2_haflosch, [] { HafenkennzahlEntfernen(); });
  // the receipt entries of the overviews' menu mnu2, on the pressed row's receipt
  d.registrieren(e::mousemenu2_busehen,
                 [](int64_t beleg, const core::Gezeigt& gezeigt, std::function<void()> auffrischen) {
                   BuchungEinsehen(beleg, gezeigt, std::move(auffrischen));
                 });
  d.registrieren(e::mousemenu2_bustorno,
                 [](int64_t beleg, const core::Gezeigt& gezeigt, std::function<void()> auffrischen) {
                   BuchungStornieren(beleg, gezeigt, std::move(auffrischen));
                 });
  d.registrieren(e::Gaesteuebersicht, [] { Gaesteuebersicht::ModalZeigen(); });
  d.registrieren(e::Gaesteuebersicht2, [] { Gaesteuebersicht2::ModalZeigen(); });
  // opened in the month view, tab 1 still chosen
  d.registrieren(e::Gaesteuebersicht2_Monatsauswertung, [] {
    // zeiger() has to run before the modal show; it swaps the month list in without touching the
    // tab bar, so the window comes up in that state.
    Gaesteuebersicht2::Instanz()->zeiger();
    Gaesteuebersicht2::ModalZeigen();
  });
  d.registrieren(e::ProvPunktSymbolSetzen, [](core::PlanFenster* f) { ProvPunktSymbolSetzen(f); });
  d.registrieren(e::SelektionsInfo_Liegeplatz_PR, [](core::PlanFenster* f) { ProvPunktSelektionsInfo(f); });
  // "Quittung Einsehen" on a provisional berth point: its latest receipt again
  d.registrieren(e::mousemenu2_Quiseh, [] {
    // Read from the shared program state at the press, so the entry follows the current selection.
    const QString nummer = core::P().vBelegNrAuswahl.toString().trimmed();
    QString fehler;
    // the page shows the receipt as read now; its print checks it against this copy
    core::Gezeigt gezeigt;
    const auto b = LetzterBelegZuPlatz(nummer, &fehler, &gezeigt);
    // Two cases give no receipt: an empty `fehler` means the berth has none, a filled one that the
    // read failed. The message below tells them apart.
    if (!b) {
      ui::MsgBox(fehler.isEmpty() ? QStringLiteral("Zum Liegeplatz %1 gibt es keinen Beleg.").arg(nummer) : fehler,
                 ui::vbExclamation, QStringLiteral("Hinweis"));
      return;
    }
    // No list showed this receipt, so there is no callback to refresh one.
    BuchungEinsehen(b->beleg, gezeigt, nullptr);
  });
}

}  // namespace guests

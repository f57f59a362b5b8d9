#include "waitinglist/warteliste.h"

#include "core/model/Programm.h"
#include "platform/ui/Dialoge.h"

namespace waitinglist {

warteliste::warteliste()
    : Wartelistenfenster(Wasserliegeplaetze(), core::P().bZuweisungAusDatenblatt ? sZuweisungsplatz : 0) {}

void WartelisteRegistrieren() {
  auto& d = core::P().dienste;
  d.registrieren(core::einstieg::warteliste, [] {
    warteliste::sZuweisungsplatz = 0;
    warteliste::Vorholen();
  });
  // "ZW < WL" of the berth data sheet: the sheet has made sure the berth is free
  d.registrieren(core::einstieg::warteliste_Zuweisung, [](int64_t platz, const QString& titel) {
    if (warteliste::Geladen()) {
      ui::MsgBox(QStringLiteral("Die Warteliste ist bereits geöffnet; bitte zuerst schliessen."), ui::vbOKOnly);
      return;
    }
    core::P().bZuweisungAusDatenblatt = true;
    warteliste::sZuweisungsplatz = platz;
    warteliste::Instanz()->setWindowTitle(titel);
    warteliste::ModalZeigen();
    warteliste::sZuweisungsplatz = 0;
  });
  d.registrieren(core::einstieg::warteliste_Panel, [](QString steuerelement) {
    return warteliste::Geladen() ? warteliste::Instanz()->PanelText(steuerelement) : QString();
  });
  d.registrieren(core::einstieg::warteliste_Markiert, [](int liste) {
    return warteliste::Geladen() ? warteliste::Instanz()->MarkierteZeilen(liste) : QList<QStringList>();
  });
}

}  // namespace waitinglist

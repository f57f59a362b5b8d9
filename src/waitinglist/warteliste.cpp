#include "waitinglist/warteliste.h"

#include "core/model/Programm.h"
#include "platform/ui/Dialoge.h"

namespace waitinglist {

warteliste::warteliste()
    : Wartelistenfenster(Wasserliegeplaetze(), core::P().bZuweisungAusDatenblatt ? sZuweisungsplatz : 0) {}

wartelisteT::wartelisteT()
    : Wartelistenfenster(Trockenliegeplaetze(), core::P().bZuweisungAusDatenblatt ? sZuweisungsplatz : 0) {}

namespace {

struct Einstiege {
  core::Einstieg<core::signatur::Fenster> fenster;
  core::Einstieg<core::signatur::AufSchluesselMitTitel> zuweisung;
  core::Einstieg<core::signatur::TextLesen> panel;
  core::Einstieg<core::signatur::ListenZeilen> markiert;
};

template <class W>
void Registrieren(const Einstiege& e) {
  auto& d = core::P().dienste;
  d.registrieren(e.fenster, [] {
    W::sZuweisungsplatz = 0;
    W::Vorholen();
  });
  // "ZW < WL" of the berth data sheet: the sheet has made sure the berth is free
  d.registrieren(e.zuweisung, [](int64_t platz, const QString& titel) {
    if (W::Geladen()) {
      ui::MsgBox(QStringLiteral("Die Warteliste ist bereits geöffnet; bitte zuerst schliessen."), ui::vbOKOnly);
      return;
    }
    core::P().bZuweisungAusDatenblatt = true;
    W::sZuweisungsplatz = platz;
    W::Instanz()->setWindowTitle(titel);
    W::ModalZeigen();
    W::sZuweisungsplatz = 0;
  });
  // a control's text of the open window (never a null text); a null text when it is not open,
  // so a letter can tell an empty box from a closed window
  d.registrieren(e.panel, [](QString steuerelement) {
    if (!W::Geladen()) return QString();
    const QString text = W::Instanz()->PanelText(steuerelement);
    return text.isNull() ? QStringLiteral("") : text;
  });
  // the marked rows of the list the letters number `briefNr` (lListenNr), in the order shown
  d.registrieren(e.markiert, [](int briefNr) {
    if (!W::Geladen()) return QList<QStringList>();
    const int n = W::Instanz()->satz().ListeZumBrief(briefNr);
    return n ? W::Instanz()->MarkierteZeilen(n) : QList<QStringList>();
  });
}

}  // namespace

void WartelisteRegistrieren() {
  namespace e = core::einstieg;
  Registrieren<warteliste>({e::warteliste, e::warteliste_Zuweisung, e::warteliste_Panel, e::warteliste_Markiert});
  Registrieren<wartelisteT>(
      {e::wartelisteT, e::wartelisteT_Zuweisung, e::wartelisteT_Panel, e::wartelisteT_Markiert});
}

}  // namespace waitinglist

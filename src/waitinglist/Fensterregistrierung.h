// The four registry entries of a list window `W` (one instance, an EinzelFenster and a
// Listenfenster with a static `sZuweisungsplatz`): the window itself, its opening on a berth
// from the berth data sheet, a control's text and the marked rows for the letters.
#pragma once

#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "platform/ui/Dialoge.h"

#include <QString>

namespace waitinglist {

struct Fenstereinstiege {
  core::Einstieg<core::signatur::Fenster> fenster;
  core::Einstieg<core::signatur::AufSchluesselMitTitel> zuweisung;
  core::Einstieg<core::signatur::TextLesen> panel;
  core::Einstieg<core::signatur::ListenZeilen> markiert;
};

// `schonOffen`: the refusal of the berth sheet's opening while the window is open.
template <class W>
void FensterRegistrieren(const Fenstereinstiege& e, const QString& schonOffen) {
  auto& d = core::P().dienste;
  d.registrieren(e.fenster, [] {
    W::sZuweisungsplatz = 0;
    W::Vorholen();
  });
  // the berth data sheet's assignment: the sheet has made sure the berth is free
  d.registrieren(e.zuweisung, [schonOffen](int64_t platz, const QString& titel) {
    if (W::Geladen()) {
      ui::MsgBox(schonOffen, ui::vbOKOnly);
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

}  // namespace waitinglist

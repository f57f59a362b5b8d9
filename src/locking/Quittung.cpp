/*
 * Fills an RTF template with values and shows it: QuittungZeigen first makes sure the receipt
 * template exists, then VorlageZeigen loads, fills and brings up the window.
 */
#include "locking/Quittung.h"

#include "core/DlgPrintConf.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/ui/Dialoge.h"

namespace locking {

bool QuittungZeigen(bool ausgabe, const Platzhalter& werte) {
  QString pfad, meldung;
  const bool da = VorlageSicherstellen(core::P().sDatenverzeichnis, ausgabe, &pfad, &meldung);
  // A message can accompany success too, so `da` alone decides whether to go on.
  if (!meldung.isEmpty()) ui::MsgBox(meldung);
  if (!da) return false;
  return VorlageZeigen(pfad, werte);
}

bool VorlageZeigen(const QString& pfad, const Platzhalter& werte) {
  core::DlgPrintConf* d = core::DlgPrintConf::Instanz();
  QString fehler;
  if (!d->RTB->LoadFile(pfad, RichTextBox::rtfRTF, &fehler)) {
    core::DlgPrintConf::Entladen();
    ui::MsgBox(fehler);
    return false;
  }
  for (const auto& [platzhalter, wert] : werte) {
    if (d->RTB->Find(platzhalter, 0) < 0) continue;
    // Replaces the hit that Find has just selected.
    d->RTB->SelText(wert);
  }
  d->RTB->SelStart(0);
  core::DlgPrintConf::Vorholen();
  return true;
}

}  // namespace locking

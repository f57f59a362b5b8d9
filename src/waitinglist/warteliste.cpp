/*
 * Binds each waiting-list window to its set of lists and registers both under their four entries.
 */
#include "waitinglist/warteliste.h"

#include "core/model/Programm.h"
#include "waitinglist/Fensterregistrierung.h"

namespace waitinglist {

// The berth counts only while bZuweisungAusDatenblatt is set; otherwise 0 is passed, so a value
// left from an earlier opening has no effect.
warteliste::warteliste()
    : Wartelistenfenster(Wasserliegeplaetze(), core::P().bZuweisungAusDatenblatt ? sZuweisungsplatz : 0) {}

wartelisteT::wartelisteT()
    : Wartelistenfenster(Trockenliegeplaetze(), core::P().bZuweisungAusDatenblatt ? sZuweisungsplatz : 0) {}

void WartelisteRegistrieren() {
  namespace e = core::einstieg;
  const QString offen = QStringLiteral("Die Warteliste ist bereits geöffnet; bitte zuerst schliessen.");
  FensterRegistrieren<warteliste>({e::warteliste, e::warteliste_Zuweisung, e::warteliste_Panel, e::warteliste_Markiert},
                                  offen);
  FensterRegistrieren<wartelisteT>(
      {e::wartelisteT, e::wartelisteT_Zuweisung, e::wartelisteT_Panel, e::wartelisteT_Markiert}, offen);
}

}  // namespace waitinglist

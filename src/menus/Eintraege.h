// The actions of this part's context menu entries, by "<container>.<entry>" (internal to
// the menus part; Kontextmenues.cpp looks them up).
#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace menus {

struct Aktion {
  std::function<void()> ausfuehren;
  QString benoetigt;  // a registry entry the action opens: greyed while it is not registered
};
using Aktionen = QHash<QString, Aktion>;

// The entries acting on the plan drawing (layer, drawing tools, paths, texts, symbols,
// cameras, plan list, provisional berth points, marking).
void PlanEintraege(Aktionen& a);
// The berth entries of the plans and of the berth list.
void LiegeplatzEintraege(Aktionen& a);
// The layer menu of the layer browser.
void LayerEintraege(Aktionen& a);
// The receipt entries of mnu2 ("Buchung Einsehen", "Buchung Stornieren"): they act on the row
// the guest overview recorded before it popped the menu (lGastBeleg, the receipt as shown
// gastBelegGezeigt, its refresh).
void GastEintraege(Aktionen& a);

// Called by the popping step for menu4 and menu14: remembers the berth of the selected
// object (its Liegeplatz.ID, 0 when it has none).
void LiegeplatzMerken();

}  // namespace menus

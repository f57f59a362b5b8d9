// The pop-up menus of the two menu containers "mousemenu" and "mousemenu2" as data: every
// top-level menu with its entries in their order, their names, captions ("-" a separator
// line), submenus and whether an entry is shown without an action. Windows pop a menu by its
// full name "<container>.<menu>"; the action of an entry is found under
// "<container>.<entry>" (see menus/Kontextmenues.h).
//
// The check marks of the "Layer" submenus belong to the containers: they live as long as the
// program and are set anew by the opening step each time such a menu opens.
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

namespace menus {

struct Eintrag {
  QString name;            // empty for a separator
  QString caption;         // "-" for a separator
  bool ohneAktion = false; // shown and choosable, choosing it changes nothing
  std::vector<Eintrag> kinder;  // a submenu
  bool istTrenner() const { return caption == QStringLiteral("-"); }
};

struct Menue {
  QString container;  // "mousemenu" or "mousemenu2"
  QString name;       // "menu4"
  QString caption;    // internal caption, never shown
  std::vector<Eintrag> eintraege;
  QString vollerName() const { return container + u'.' + name; }
};

// Every top-level menu of both containers, in the containers' order.
const std::vector<Menue>& AlleMenues();
// The menu of that full name ("mousemenu.menu4"); nullptr when there is none.
const Menue* MenueFinden(QStringView vollerName);
// The entry of that name in the menu (submenus searched too); nullptr when there is none.
const Eintrag* EintragFinden(const Menue& m, QStringView name);

// The check marks of the containers' entries, by "<container>.<entry>".
class Haken {
 public:
  bool gesetzt(const QString& vollerName) const { return haken_.value(vollerName, false); }
  void setzen(const QString& vollerName, bool wert) { haken_.insert(vollerName, wert); }

 private:
  QHash<QString, bool> haken_;
};

// The number of a menu that carries the "Layer" submenu (1, 3, 5 to 9), 0 for any other.
int LayerMenueNummer(const Menue& m);
// Opening step: the four check marks of the menu's "Layer" submenu from the layer kind of
// the current plan (1 "TUER", 2 "Liegeplatz", 3 "Hilfslinien", 6 "TEXT", else none).
// menu1 leaves "Raum" alone for any other kind, menu3 leaves it alone for kind 1. A menu
// without a "Layer" submenu is left unchanged.
void Oeffnungsschritt(const Menue& m, int layerTyp, Haken& haken);
// A "Layer" entry chosen: its own check mark set, the other three of its submenu cleared.
void LayerHakenSetzen(const Menue& m, QStringView eintrag, Haken& haken);

}  // namespace menus

/*
 * Pops the context menus and runs the entry the user picks. Registration gives the service
 * registry one function per menu, which leads to Poppen. Poppen prepares the check marks, turns
 * the menu's entries into ui lines with their enabled and checked state, shows them and gets back
 * a path of captions. That path is resolved to the entry again, and its action comes from this
 * part's table or, failing that, from the registry. The action table and the check marks live in
 * function statics shared by all menus.
 */
#include "menus/Kontextmenues.h"

#include "core/Aktion.h"
#include "core/model/Dienste.h"
#include "core/model/Programm.h"
#include "menus/Eintraege.h"
#include "menus/model/Menues.h"
#include "plan/PlanHelfer.h"
#include "platform/ui/Dialoge.h"

namespace menus {

namespace {

const Aktionen& EigeneAktionen() {
  static const Aktionen a = [] {
    Aktionen x;
    PlanEintraege(x);
    LiegeplatzEintraege(x);
    LayerEintraege(x);
    GastEintraege(x);
    return x;
  }();
  return a;
}

// The check marks of both containers, kept while the program runs.
Haken& ContainerHaken() {
  static Haken h;
  return h;
}

// The edit mode of a "Layer" entry that acts (1, 3 or 6), 0 for any other entry.
int LayerModus(const Menue& m, const Eintrag& e) {
  // The menu's number is part of its entry names: in a menu with number 4, "mnuLayerText4" gives
  // 6, while "mnuLayerText3" gives 0.
  const int n = LayerMenueNummer(m);
  if (n == 0 || e.ohneAktion) return 0;
  const QString k = QString::number(n);
  if (e.name == QStringLiteral("mnuLayerZyl") + k) return 1;
  if (e.name == QStringLiteral("mnuLayerHilfslinie") + k) return 3;
  if (e.name == QStringLiteral("mnuLayerText") + k) return 6;
  return 0;
}

QString Voll(const Menue& m, const Eintrag& e) { return m.container + u'.' + e.name; }

bool Aktiv(const Menue& m, const Eintrag& e) {
  if (e.istTrenner() || e.ohneAktion || !e.kinder.empty() || LayerModus(m, e) != 0) return true;
  const QString name = Voll(m, e);
  const auto& eigen = EigeneAktionen();
  // An own action wins over a registered one of the same name. If it names a needed entry, that
  // entry decides: "mousemenu.platzmiete" stays grey until dlgplatzmiete is registered, while
  // "mousemenu.zupfen" names none and is enabled.
  if (auto it = eigen.constFind(name); it != eigen.constEnd())
    return it->benoetigt.isEmpty() || core::P().dienste.vorhanden(QStringView(it->benoetigt));
  return core::P().dienste.vorhanden(QStringView(name));
}

QList<ui::MenuePunkt> Punkte(const Menue& m, const std::vector<Eintrag>& eintraege) {
  QList<ui::MenuePunkt> l;
  for (const Eintrag& e : eintraege) {
    ui::MenuePunkt p;
    p.caption = e.caption;
    p.enabled = Aktiv(m, e);
    p.checked = !e.istTrenner() && ContainerHaken().gesetzt(Voll(m, e));
    p.kinder = Punkte(m, e.kinder);
    l << p;
  }
  return l;
}

// Searches depth first, with i as the level in pfad. On the last level the first matching caption
// wins; if a submenu holds no match, the search goes on with the next sibling.
const Eintrag* NachPfad(const std::vector<Eintrag>& eintraege, const QStringList& pfad, int i = 0) {
  if (i >= pfad.size()) return nullptr;
  for (const Eintrag& e : eintraege) {
    if (e.istTrenner() || e.caption != pfad[i]) continue;
    if (i + 1 == pfad.size()) return &e;
    if (const Eintrag* k = NachPfad(e.kinder, pfad, i + 1)) return k;
  }
  return nullptr;
}

void Ausfuehren(const Menue& m, const Eintrag& e) {
  if (const int modus = LayerModus(m, e)) {
    LayerHakenSetzen(m, e.name, ContainerHaken());
    plan::LayerModusSetzen(modus);
    return;
  }
  const QString name = Voll(m, e);
  const auto& eigen = EigeneAktionen();
  if (auto it = eigen.constFind(name); it != eigen.constEnd()) {
    core::AktionAusfuehren(it->ausfuehren);
    return;
  }
  core::AktionAusfuehren([&] { core::P().dienste.aufrufen(QStringView(name)); });
}

}  // namespace

void Poppen(QStringView vollerName) {
  const Menue* m = MenueFinden(vollerName);
  if (!m) return;
  // Must come before Punkte, which copies the check marks into the lines.
  if (LayerMenueNummer(*m) != 0) Oeffnungsschritt(*m, plan::AktiverLayerTyp(), ContainerHaken());
  if (m->name == QStringLiteral("menu4") || m->name == QStringLiteral("menu14")) LiegeplatzMerken();
  const QString pfad = ui::MenuePoppen(m->vollerName(), Punkte(*m, m->eintraege));
  if (pfad.isEmpty()) return;
  const Eintrag* e = NachPfad(m->eintraege, pfad.split(ui::kMenuePfadTrenner.toString()));
  // a greyed line, a submenu line or an entry without action does nothing
  if (!e || !e->kinder.empty() || e->ohneAktion || !Aktiv(*m, *e)) return;
  Ausfuehren(*m, *e);
}

bool ZeilenMenue(int zeile, core::Einstieg<core::signatur::Fenster> menue, bool kopfzeileMelden) {
  if (zeile < 1) {
    if (kopfzeileMelden) ui::MsgBox(QStringLiteral("Diese Zeile kann nicht gelöscht werden!"));
    return false;
  }
  return core::P().dienste.aufrufen(menue);
}

void DiensteRegistrieren() {
  auto& d = core::P().dienste;
  for (const Menue& m : AlleMenues()) {
    const QString name = m.vollerName();
    d.registrieren(core::Einstieg<core::signatur::Fenster>{QStringView(name)}, [name] { Poppen(name); });
  }
}

}  // namespace menus

// The entries acting on the plan drawing itself: drawing tools, paths, texts, PC and camera
// symbols, the plan list of the plan management, provisional berth points and the marking.
#include "core/Aktion.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "menus/Eintraege.h"
#include "plan/PlanHelfer.h"
#include "plan/dlgebene.h"
#include "platform/map/Map.h"
#include "platform/ui/Dialoge.h"

namespace menus {

namespace {

// Looks up the current plan at the moment of the call and does nothing when there is none, so an
// entry built from several commands asks for the plan again before each of them.
void Befehl(map::MapBefehl b) {
  if (core::PlanFenster* f = plan::AktuellerPlan()) f->MapCommand(b);
}

// Walks the first iPlanAnzahl slots of frmPlan and skips empty ones, so a gap among the plans does
// not stop the command from reaching those behind it.
void JedemPlan(map::MapBefehl b) {
  auto& p = core::P();
  for (int i = 0; i < p.iPlanAnzahl; ++i)
    if (core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)]) f->MapCommand(b);
}

// Any answer other than Yes counts as a refusal, including whatever the box returns when it is
// closed without a choice.
bool Sicher(const QString& frage) {
  return ui::MsgBox(frage, ui::vbYesNo + ui::vbQuestion, QStringLiteral("Sicherheitsabfrage")) == ui::vbYes;
}

// Puts the plan on the path layer (3) before switching on the path tool, which happens to have the
// number 3 as well.
void WegZeichnenStarten() {
  plan::LayerModusSetzen(3);
  plan::WerkzeugSchalten(3, true);
}

// Layer and tool numbers are separate series: the text layer is 6 while the text tool is 20, so
// neither can be derived from the other.
void TextZeichnenStarten() {
  plan::LayerModusSetzen(6);
  plan::WerkzeugSchalten(20, true);
}

// Deletes the selected symbols of the current plan after the question; berths among them only
// as the selection showed them when they were selected.
void SymboleLoeschen(const QString& frage) {
  if (!Sicher(frage)) return;
  core::WieGezeigt(
      [] {
        bool ok = true;
        // The result goes into the shared program state even when the deletion fails; success is
        // reported through ok alone.
        core::P().vPrimaryID = plan::LiegeplatzDatenLoeschen(plan::AusgewaehlteLiegeplaetze(), &ok);
        if (!ok) return;
        // The berth data goes first and the symbols after it, so a failed data deletion leaves the
        // drawing untouched and skips the saving.
        Befehl(map::MapBefehl::AuswahlLoeschen);
        plan::PlaeneSpeichern(false);
      },
      plan::AuswahlNeuZeigen);
}

}  // namespace

// Keys are "<container>.<entry>" and must match the names in the menu table letter for letter,
// because the name is the sole link between a shown entry and its action.
void PlanEintraege(Aktionen& a) {
  auto setze = [&a](const char* name, std::function<void()> f) {
    a.insert(QString::fromUtf8(name), Aktion{std::move(f), {}});
  };
  // "zeichnen": "Zylinder" is tool 1, the provisional berth point
  for (const char* n : {"mnuZylZeichnen1", "mnuZylinderZeichnen3", "mnuZylinderZeichnen5", "mnuZylinderZeichnen6",
                        "mnuZylinderZeichnen7", "mnuZylinderZeichnen8", "mnuZylinderZeichnen9", "mnuZylZeichnen3"})
    setze((std::string("mousemenu.") + n).c_str(), [] { plan::WerkzeugSchalten(1, true); });
  // The spelling differs from menu to menu ("mnuHilfslinenZeichnen1", "mnuWegeZeichnen8"), so the
  // names are listed instead of being built from a number. The last one is the direct entry of
  // menu1, outside its submenu.
  for (const char* n : {"mnuHilfslinenZeichnen1", "mnuHilfslinieZeichnen3", "mnuHilfslinienZeichnen5",
                        "mnuHilfslinienZeichnen6", "mnuHilfsZeichnen7", "mnuWegeZeichnen8", "mnuHilfslinienZeichnen9",
                        "mnuWegZeichnen"})
    setze((std::string("mousemenu.") + n).c_str(), WegZeichnenStarten);
  // These names are regular and can be built: 5 gives "mousemenu.mnuTextZeichnen5". Menu 4 is left
  // out because it has no drawing submenu.
  for (int n : {1, 3, 5, 6, 7, 8, 9})
    setze(("mousemenu.mnuTextZeichnen" + std::to_string(n)).c_str(), TextZeichnenStarten);

  // paths
  setze("mousemenu.weguzpf", [] {
    // The running operation and the selection are ended first, so that dragging a corner starts
    // from a clear state; "wegzu" starts the same dragging but keeps the selection.
    Befehl(map::MapBefehl::BeendenUndAuswahlAufheben);
    Befehl(map::MapBefehl::EckpunktZiehen);
  });
  setze("mousemenu.wegzu", [] { Befehl(map::MapBefehl::EckpunktZiehen); });
  setze("mousemenu.mnuErase", [] {
    plan::HilfslinienLoeschen(false);
    plan::PlaeneSpeichern(true);
  });
  setze("mousemenu.mnuEraseAll", [] {
    plan::HilfslinienLoeschen(true);
    plan::PlaeneSpeichern(true);
  });
  setze("mousemenu.mnuHilfslinienSichtbar", [] { plan::HilfslinienSichtbarSetzen(false); });

  // texts
  setze("mousemenu.mnuTextBearbeiten8", [] { Befehl(map::MapBefehl::TextSetzenOderBearbeiten); });
  setze("mousemenu.mnuTextLöschen8", [] {
    if (Sicher(QStringLiteral("Wollen Sie diesen Text wirklich löschen?"))) plan::TexteLoeschen();
  });
  setze("mousemenu.mnuTextMove9", [] { Befehl(map::MapBefehl::Verschieben); });
  // The order matters: the copy has to be remembered before it can be inserted, and moving comes
  // last, once the copy is on the plan.
  setze("mousemenu.textcopy", [] {
    Befehl(map::MapBefehl::KopieMerken);
    Befehl(map::MapBefehl::KopieEinfuegen);
    Befehl(map::MapBefehl::Verschieben);
  });
  setze("mousemenu.mnuTextLöschen9", [] {
    if (Sicher(QStringLiteral("Wollen Sie wirklich alle selektierten Texte löschen?"))) plan::TexteLoeschen();
  });
  setze("mousemenu.versch", [] { Befehl(map::MapBefehl::Verschieben); });

  // PC symbols
  setze("mousemenu.movepc", [] { Befehl(map::MapBefehl::Verschieben); });
  setze("mousemenu.symbeig", [] {
    Befehl(map::MapBefehl::TextSetzenOderBearbeiten);
    plan::PlaeneSpeichern(false);
  });
  // Goes to all open plans, unlike the neighbouring entries, which act on the current one.
  setze("mousemenu.markau", [] { JedemPlan(map::MapBefehl::BeendenUndAuswahlAufheben); });
  setze("mousemenu.mlo", [] { SymboleLoeschen(QStringLiteral("Wollen Sie diese Symbole wirklich löschen?")); });

  // cameras
  setze("mousemenu.kamzeich", [] { core::P().bKameraSetzen = true; });
  setze("mousemenu.vmove", [] { Befehl(map::MapBefehl::Verschieben); });
  setze("mousemenu.verase", [] { SymboleLoeschen(QStringLiteral("Wollen Sie dieses Symbol wirklich löschen?")); });

  // the plan list of the plan management
  setze("mousemenu.neueb", [] { plan::dlgebene::Instanz()->Command1_Click(); });
  setze("mousemenu.ebenumb", [] { plan::dlgebene::Instanz()->umbenennen_Click(); });
  setze("mousemenu.ebenlosch", [] { plan::dlgebene::Instanz()->Command5_Click(); });

  // provisional berth points and their marking (mnu8 is popped by the crane overview too)
  setze("mousemenu2.proschie", [] { Befehl(map::MapBefehl::Verschieben); });
  // Same command as "proschie"; the two names exist because the entry appears in two menus, mnu7
  // and mnu8, and each name has its own key.
  setze("mousemenu2.movexxx", [] { Befehl(map::MapBefehl::Verschieben); });
  setze("mousemenu2.markaud", [] { JedemPlan(map::MapBefehl::BeendenUndAuswahlAufheben); });
}

}  // namespace menus

// The main window and the login reach the windows and procedures of every other part of the
// program. Those parts sit above core, so core cannot call them directly: each part registers
// its entry points here when the program starts (app/main.cpp wires them), and core calls
// them by name. An entry that nobody registered is simply not there: its menu entry or
// toolbar button is disabled, and a start-up check is left out.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace core {

class PlanFenster;

class Dienste {
 public:
  // Procedures without arguments and windows to show, by the name the program uses for them
  // ("LiegeplaetzeAnzeigen", "PlatzTimer1", "BenutzerFRAGE", "DlgRaumAnz", ...).
  void registrieren(const QString& name, std::function<void()> f) { aktionen_.insert(name, std::move(f)); }
  bool vorhanden(const QString& name) const { return aktionen_.contains(name); }
  // Runs the entry; false when it is not registered.
  bool aufrufen(const QString& name) const {
    auto it = aktionen_.constFind(name);
    if (it == aktionen_.constEnd() || !*it) return false;
    (*it)();
    return true;
  }

  // Services of the plan windows, set by the plan part.
  std::function<PlanFenster*()> NeuesPlanFenster;           // one new plan window (not yet shown)
  std::function<void(int)> LayerModusSetzen;                // edit modes 1 to 6 on all plans
  std::function<void(int, bool)> WerkzeugSchalten;          // drawing tools and toolbar states
  std::function<void(bool)> PlaeneSpeichern;                // save the drawings of all plans
  std::function<int32_t()> SymbolGroesseLesen;
  std::function<void()> FarbeLesen2;                        // plan colours and symbol sizes
  std::function<bool()> IstTextSichtbar;
  std::function<bool()> IstHilfslinienSichtbar;
  std::function<void(bool)> TextSichtbarSetzen;
  std::function<void(bool)> HilfslinienSichtbarSetzen;
  std::function<int()> AktiverLayerTyp;
  std::function<void()> LiegeplatzDatenAnlegen;
  std::function<void()> LiegeplatzZeichnenNeu;

  // Called by a plan window when exactly one object of its plan is selected: the object's
  // data in the status bar and the quick-info window (berth status part).
  std::function<void(PlanFenster*)> SelektionsInfo;
  // The guest berth rental places a provisional berth point on the plan window that was
  // clicked (it owns the receipt numbers the point carries).
  std::function<void(PlanFenster*)> ProvPunktSymbolSetzen;

  // The locking plan recolours one of its tables at once (1 matrix, 2 cylinders, 3 key groups).
  std::function<void(int, int32_t)> SchliessplanFaerben;

 private:
  QHash<QString, std::function<void()>> aktionen_;
};

}  // namespace core

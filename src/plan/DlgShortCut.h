// "Übersicht": the overview plan ShortCut.mpd of the program directory, whose areas (polygons
// on the layer "ShortCut" with the PrimaryID "SC" & area number) lead to the plans. The table
// `Übersicht` of marina.mdb holds one row per assigned area: its number (counted by the
// database) and the plan id. A click on an area activates its plan window; a plan chosen in
// the list marks its areas. The setup window (DlgShortCutSetup) imports the drawing and draws,
// deletes and reassigns areas; the choice window (DlgShortCutZuweisen) picks a plan.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <cstdint>

class QComboBox;
class QPushButton;

namespace core {
struct PlanZeile;
}
namespace map {
class MapControl;
class MapObject;
}

namespace plan {

class DlgShortCut : public QDialog, public core::EinzelFenster<DlgShortCut> {
  Q_OBJECT
 public:
  DlgShortCut();
  ~DlgShortCut() override;

  // The menu entry "Übersicht" and the toolbar key "ShortCut".
  static void Zeigen();

  // The text of a plan in the plan lists: name " / " short code.
  static QString Bereichstext(const core::PlanZeile& z);

  // The area number of an overview object: its PrimaryID without "SC" read as a number;
  // 0 for a PrimaryID of two characters or fewer.
  static int32_t BereichNummer(const map::MapObject& o);

  // Positions the area table (rsUebersicht) on the area's row; false when it is not assigned.
  static bool BereichSuchen(int32_t nummer);
  // The one selected area; false, after the message "Es darf nur ein Bereich markiert sein",
  // when not exactly one object is selected.
  bool EinBereich(map::MapObject* gewaehlt);

  // Gives the one selected area a plan chosen anew (a new area number).
  void NeuZuweisen();
  // Shows the setup window, owned by this window.
  void SetupZeigen();

  bool bFlagDraw = false;    // an area is being drawn: the next selection change is its end
  int32_t lBNummer = 0;      // the plan id the choice window returned (-1: cancelled)
  QString sUebersichtsDatei;

  QComboBox* Combo1;
  map::MapControl* Map1;
  QPushButton* Command1;  // "einstellen"
  QPushButton* OKButton;  // "Schliessen"

  void Combo1_Click();
  void Map1_SelChange(int n);

 private:
  void OKButton_Click();
  // Appends an area row for the plan lBNummer; returns the new area number.
  int32_t BereichZuweisen();

  bool bAuswahlLaeuft = false;
  bool codeMarkiert_ = false;  // the list marks areas itself: not a choice of the user
};

}  // namespace plan

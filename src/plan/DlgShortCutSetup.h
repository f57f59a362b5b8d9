// "Übersicht einstellen": imports the overview drawing and draws, deletes and reassigns the
// areas on the map of the overview window that owns it.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QPushButton;

namespace plan {

class DlgShortCut;

class DlgShortCutSetup : public QDialog, public core::EinzelFenster<DlgShortCutSetup> {
  Q_OBJECT
 public:
  DlgShortCutSetup();
  ~DlgShortCutSetup() override;

  QPushButton* Command1;  // "Plan importieren"
  QPushButton* Command2;  // "zeichnen"
  QPushButton* Command3;  // "löschen"
  QPushButton* Command4;  // "neu zuweisen"
  QPushButton* OKButton;  // "Schliessen"

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  // Only the areas can be selected afterwards: every layer not selectable, the selection
  // cleared, and the layer "ShortCut" active, visible and selectable (created when missing:
  // outlines only, red, in front of everything).
  static void UebersichtsLayerVorbereiten(DlgShortCut* uebersicht);

 private:
  DlgShortCut* Uebersicht() const;
};

}  // namespace plan

// The plan window: one MDI child of the main window per plan, holding the plan's drawing in
// its map Map1. It makes itself the current plan when it is activated (only the current plan
// shows scroll bars), refreshes the open list windows of the current plan, zooms on the mouse
// wheel, turns a close by the user into minimising, and carries the buttons "C" (a picture of
// the plan window into the clipboard) and "P" (that picture printed on the plan printer).
//
// The map's events: mouse (the current plan under a drawing tool, symbol placing with the
// left button, the layer list of the layer browser, a double click on the door layer, panning
// with the middle button, the context menu of the right button), selection changed (status
// bar panels, the record of the selected berths, the open key, cylinder and berth lists,
// finishing a drawing tool), objects changed and focus.
//
// The selection's berths are recorded as the selection shows them: each change of the
// selection, by the mouse or by code (a search's marking, a drawing tool's new berth), reads
// the rows of the berth polygons it newly selects, under one read lock with the status bar's
// read, and drops those of polygons no longer selected; a single berth selected is read anew
// with the status bar that shows it. A delete or write of the selected berths compares with
// this record inside its transaction (AusgewaehlteLiegeplaetze, plan::AuswahlPruefen).
//
// The context menus belong to another part; the window chooses them (KontextMenues) and pops
// each chosen menu through P().dienste by its name, "mousemenu.menu1" or "mousemenu2.menu14".
// The list windows are told through P().dienste as "DlgAllKey.BeiSelektierung",
// "DlgAllKey.Deselect", "DlgZylAnz.BeiSelektierung", "DlgRaumAnz.BeiSelektierung" and
// "<Liste>.DatenAktualisieren"; their check boxes and option buttons are read by object name
// ("Check1", "Option2") in the open window of that name.
#pragma once

#include "core/Mausrad.h"
#include "core/PlanFenster.h"
#include "plan/Vorschau.h"
#include "plan/model/Liegeplatzloeschung.h"

#include <QImage>
#include <QStringList>
#include <cstdint>

class QPushButton;

namespace plan {

// The context menus popped for a right press, in the order they pop, by the layer name L of
// the selection (AuswahlLayerName), the number n of selected objects, the user level and the
// two flags of a dialog waiting for a text. Names are "mousemenu.<menu>" and
// "mousemenu2.<menu>".
QStringList KontextMenues(const QString& L, int n, int32_t benutzerstufe, bool bTextZylinder,
                          bool bTextRaumbezeichnung);

class frmDocument : public core::PlanFenster, public core::MausradFenster {
  Q_OBJECT
 public:
  explicit frmDocument(QWidget* parent = nullptr);
  ~frmDocument() override;

  QPushButton* Command1 = nullptr;  // "C"
  QPushButton* Command2 = nullptr;  // "P"

  // Makes this window the current plan: scroll bars here only, its caption in panel 1.
  void ActivateMe();
  // Redraws the plan and rebuilds the open list windows that show the current plan.
  void DiverseAktualisierungen();
  // One zoom step: in when Rotation > 1, else out.
  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;

  // The map's events (connected to Map1's signals; public so the program can raise them).
  void Map1_MouseEvent(double x, double y, int nachricht);
  void Map1_SelectionChanged(int n);

  // The status bar and the record of the selected berths, as the selection shows them now;
  // with `neu` every selected berth is read anew (after a press refused because a berth
  // changed since it was shown: the next press acts on what is then shown).
  void AuswahlZeigen(bool neu);
  // The record alone, without the status bar (the marks a recolouring walk leaves).
  void AuswahlAufnehmen(bool neu);
  // The rows of the selected berths as the selection showed them.
  const core::Gezeigt& GezeigteLiegeplaetze() const { return gezeigt_.Zeilen(); }
  // The cylinders of the selected door symbols as the selection showed them.
  const core::Gezeigt& GezeigteZylinder() const { return gezeigteTueren_.Zeilen(); }
  void Map1_Event18();
  void Map1_GotFocus();

  // "C": the picture of the plan window into the clipboard. "P": that picture printed on the
  // plan printer through gPrint.
  void Command1_Click();
  void Command2_Click();

  // The layer name of this plan's selection: empty when nothing is selected, "Not defined"
  // when the selected objects lie on more than one layer.
  QString AuswahlLayerName() const;

  // Symbol placing on a left press, at vKlickX, vKlickY (frmDocumentSymbole.cpp).
  void ProvPunktSymbolSetzen();
  void KameraSymbolSetzen();

  // Takes the focus: the window becomes the active plan window and its map gets the focus.
  void FokusNehmen();
  // Unloads the window (through its MDI frame when it has one); false when the close was
  // turned into minimising.
  bool Entladen();

  // The drawing tool for a new berth polygon starts: objects added from now on are new.
  void ZeichnenBeginnt();
  // Handles of objects added since ZeichnenBeginnt are at least this (0: not known).
  int32_t ErsterNeuerHandle() const { return neuAb_; }

  // The picture "C" and "P" take.
  QImage Bildschirmkopie();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void Form_Load();
  void RahmenVerbinden();
  // The status bar's panels for a selection of n objects.
  void StatusleisteFuellen(int n);

  // the middle-button drag pans the drawing as in the previews
  VorschauMaus mitteltaste_{Map1};
  bool aktivierungLaeuft_ = false;
  bool nachAktivierungAktualisieren_ = false;
  bool fokusLaeuft_ = false;
  int32_t neuAb_ = 0;
  GezeigteAuswahl gezeigt_;
  GezeigteAuswahl gezeigteTueren_{Tuerauswahl()};
  QObject* verbundenerRahmen_ = nullptr;
};

}  // namespace plan

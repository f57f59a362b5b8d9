// "Übersicht auslaufende Verträge": five lists of berths by the state of their contract, one
// at a time in one grid: ending by a cut-off date, ending on a date, free for letting,
// without contract end, with notice given.
#pragma once

#include "core/Fenster.h"
#include "core/Mausrad.h"
#include "tenants/model/Uebersichten.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace tenants {

class VetragSuche : public QDialog, public core::EinzelFenster<VetragSuche>, public core::MausradFenster {
  Q_OBJECT
 public:
  VetragSuche();

  // The five builds; false (list kept, message shown) when the date box holds no date.
  bool starter();   // kind "1" from Text1
  bool starterX();  // kind "2" from Text3
  void starter2();  // Check1: free for letting
  void starter3();  // Check2: without contract end
  void starter5();  // Check3: notice given
  // What the berth data sheet calls after a save: the list the window shows, built again.
  void Auffrischen();

  void JahrSchritt(QLineEdit* box, int jahre);  // the four arrow buttons
  void Box_Click(QCheckBox* box);
  void Grid1_Click(int zeile, int spalte);
  QStringList Titel() const;
  QString Blattname() const;

  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;

  QString sListenArt = QStringLiteral("1");
  QLineEdit *Text1, *Text2, *Text3;
  QCheckBox *Check1, *Check2, *Check3;
  grid::FlexGrid* Grid1;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8;

 private:
  bool datumsliste(Vertragsliste art, QLineEdit* box);
  void fuellen(Vertragsliste art, const std::vector<QStringList>& zeilen);
};

}  // namespace tenants

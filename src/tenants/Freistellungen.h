// "Übersicht Freistellungen": the berths under exemption (all, up to a key date stepped by
// whole years, let to a temporary tenant) and the three-year list of berths free for letting.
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

class Freistellungen : public QDialog, public core::EinzelFenster<Freistellungen>, public core::MausradFenster {
  Q_OBJECT
 public:
  Freistellungen();

  void starter();   // all exemptions, kind "1"
  void starter2();  // three-year list, kind unchanged
  bool starter3();  // up to the date in Text1, kind "2"
  void starter4();  // let exemptions, kind "3"

  void Check3_Click();  // "zeige Alle"
  void Check2_Click();  // "Zeige vermietete Freistellungen"
  void Check1_Click();  // "Zeige alle 3 J-Veträge"
  void JahrSchritt(int jahre);
  void Grid1_Click(int zeile, int spalte);
  QStringList Titel() const;
  QString Blattname() const;

  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;

  QString sListenArt = QStringLiteral("1");
  QLineEdit *Text1, *Text2;
  QCheckBox *Check1, *Check2, *Check3;
  grid::FlexGrid* Grid1;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;

 private:
  void fuellen(Freistellungsliste art, const QDate& datum);
  // Unticks a box; a box whose state changes runs its handler, as a click would.
  void abhaken(QCheckBox* box);
};

}  // namespace tenants

// "Suche Vermietung / Status": the tenant and contract search. Its criteria on the left (date
// boxes with year lists and calendar, the contract-state boxes, billing, category), the result
// grid of 74 columns beside them, the settings frame below, and the buttons that print,
// export, open a hit's data sheet and write letters.
#pragma once

#include "core/Fenster.h"
#include "core/Mausrad.h"
#include "tenants/model/Trefferliste.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace tenants {

class sucheStatus : public QDialog, public core::EinzelFenster<sucheStatus>, public core::MausradFenster {
  Q_OBJECT
 public:
  sucheStatus();
  ~sucheStatus() override;

  // Window size in twips.
  int Breite() const { return breite_; }
  int Hoehe() const { return hoehe_; }

  // The two date searches (on the texts of Text1 and Text2).
  void datSuche();
  void datSuche2();
  // The result grid's services.
  void zeiger1();
  // The hits as the grid shows them (sorted by a header click), every row all 74 cells; none
  // before the first search, when the grid holds its one empty row.
  QList<QStringList> Trefferzeilen() const;
  // Ergi and then Ergi2 over the rows the grid holds.
  void ErgiUndErgi2();
  void Breiter();
  void Breiter2();
  bool saver();

  // Handlers.
  void Check1_Click();
  void Check55_Click();
  void Check56_Click();
  void Check69_Click();
  void Combo1_Click();
  void Command23_Click();
  void Grid1_Click(int zeile, int spalte);
  void List1_Click(int jahrIndex);
  void List2_Click(int jahrIndex);
  void Kalender(int ziel);  // Command1 (1) and Command2 (2)
  void Speichern();         // Command10
  void Gruppe(int gruppe, bool ein);
  void Drucken();           // Command25
  void Excel(bool alle);    // Command7, Command29

  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;

  // The check box of result column 1 to 65.
  QCheckBox* SpaltenBox(int spalte) const { return boxen_.value(spalte - 1); }
  // The date box and the search the picker runs after it wrote it.
  void DatumUebernehmen(int ziel, const QString& text);

  QComboBox* Combo1;
  QCheckBox *Check1, *Check55, *Check56, *Check69;
  QLineEdit *Text1, *Text2, *Text3;
  QListWidget *List1, *List2;
  QPushButton *Command1, *Command2;
  grid::FlexGrid* Grid1;
  grid::FlexGrid* gridxxx;
  QPushButton *Command24, *Command3, *Command8, *Command28, *Command6, *Command5, *Command4, *Command7, *Command29,
      *Command25, *Command9, *Command23, *Command10;
  QGroupBox* Frame1;
  QStringList sSpaltenBreite;  // items of wmelvo1.ini, column 0 to 65

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void groesse(int breite, int hoehe);
  void knoepfeZuruecksetzen();
  void suchen(const Suche& s);
  void leeren();
  void kriterienLeeren();
  void knoepfeFreigeben();
  QString breitenDatei() const;

  int breite_ = 3825, hoehe_ = 5055;
  QList<QCheckBox*> boxen_;  // columns 1 to 65
  bool bkpGemeldet_ = false;
  bool breitenGemeldet_ = false;  // a damaged wmelvo1.ini is named once an opening
  bool gefuellt_ = false;  // the data rows are hits, not the empty row zeiger1 leaves
};

}  // namespace tenants

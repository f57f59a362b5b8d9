// "Zylinder anzeigen": the cylinder list. The cylinders of the current plan or of all plans,
// or only those whose door symbols are selected on the plans; rows of selected door symbols
// read red. A click on a row marks it and selects or drops its door symbol on its plan; a right
// click opens the cylinder menu. After a search the list stops following the plans until it is
// rebuilt or a row is clicked.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QString>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QMenuBar;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace locking {

class DlgZylAnz : public QDialog, public core::EinzelFenster<DlgZylAnz> {
  Q_OBJECT
 public:
  DlgZylAnz();
  ~DlgZylAnz() override;

  grid::FlexGrid* Grid1;
  QCheckBox* Check1;  // "alle Ebenen"
  QCheckBox* Check2;  // "nur Markierte"
  QComboBox* Combo1;  // search by designation
  QComboBox* Combo2;  // search by number
  QPushButton* OKButton;
  QMenuBar* menu;
  QAction *Zylsuche, *zylbez, *lidruck, *voreinst;

  void DatenAktualisieren();
  void BeiSelektierung();
  // Search by designation (Combo1, Abfzylsuche2) or by number (Combo2, Abfzylsuche).
  void Suchen(bool nachNummer, const QString& text);
  void ZeileGeklickt(int zeile, int spalte);
  void RechtsGedrueckt(int zeile);
  void ListeDrucken();
  bool FolgtPlaenen() const { return folgtPlaenen_; }

  static constexpr int32_t kRot = 255;

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Headings and rows (five cells each) into the grid, cell (1, 0) current, scrolled to the top.
  static std::vector<QString> Koepfe();
  void Einsetzen(std::vector<QString> zellen);
  void MarkierteListe();
  void AbfrageListe();
  void MarkierungAktuelleEbene();
  void MarkierungAlleEbenen();
  void PlanMarkieren(int index);
  void ZeileFaerben(int zeile, int32_t farbe);

  bool folgtPlaenen_ = true;
};

}  // namespace locking

// "Schlüssel": the key list. Group keys (one row per key group) or the own keys of the
// cylinders (of all plans or of the current one), each with "Anzahl" free/all. Choosing a row
// marks on the plans the doors the key opens (group keys only with "Schlüssel in Grundrissen
// markieren"); one door symbol selected on the current plan selects its cylinder's row. A row
// with free keys is dragged onto the person editor to issue one. After a search the list stops
// following the plans until it is refilled or a row is chosen.
#pragma once

#include "core/Fenster.h"
#include "locking/model/Schluesselliste.h"

#include <QDialog>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace locking {

class DlgAllKey : public QDialog, public core::EinzelFenster<DlgAllKey> {
  Q_OBJECT
 public:
  DlgAllKey();
  ~DlgAllKey() override;

  QGroupBox* Frame1;
  QRadioButton* Option1;  // "Gruppen-Schlüssel"
  QRadioButton* Option2;  // "Einzel-Schlüssel"
  QCheckBox* Check1;      // "alle anzeigen"
  QComboBox* Combo1;      // search by key number
  QComboBox* Combo2;      // by running number
  QComboBox* Combo3;      // by designation
  grid::FlexGrid* Grid1;
  QPushButton* OKButton;
  QMenuBar* menu;
  QAction *suchschluessel, *suchschluesselnummer, *suchefort, *druli, *voreinst;

  void DatenAktualisieren();
  void BeiSelektierung();
  void Deselect();
  void ZeileWaehlen(int zeile);
  void AuswahlGeaendert();
  void Suchen(Schluesselsuche art, const QString& text);
  void SucheWaehlen(Schluesselsuche art);
  void ListeDrucken();
  // A press of the left or right button on grid row `zeile` (the row under the mouse).
  void LinksGedrueckt(int zeile);
  void RechtsGedrueckt(int zeile);

  // The group or cylinder id of a grid row (0 outside the list) and whether it lists group keys.
  int64_t IdAn(int zeile) const;
  bool ZeigtGruppen() const { return zeigtGruppen_; }
  bool FolgtPlaenen() const { return folgtPlaenen_; }

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Fuellen(const std::vector<SchluesselZeile>& zeilen, bool gruppen);
  void EinzelMarkieren(const SchluesselZeile& z);
  void GruppenZylinderMarkieren();
  void Ziehen(int zeile);
  const SchluesselZeile* ZeileAn(int zeile) const;

  std::vector<SchluesselZeile> zeilen_;  // grid row r is zeilen_[r - 1]
  bool zeigtGruppen_ = true;
  bool bKlickErledigt = false;
  bool folgtPlaenen_ = true;
  bool laedt_ = false;
};

}  // namespace locking

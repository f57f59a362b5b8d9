// "Zylinder-Personen - Abfrage": the persons who can open every cylinder whose door symbol
// is selected on the plans.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QList>
#include <cstdint>
#include <vector>

class QListWidget;
class QPushButton;

namespace core {
class DlgRVPrint;
}
namespace grid {
class FlexGrid;
}

namespace locking {

class DlgAbfTuerPers : public QDialog, public core::EinzelFenster<DlgAbfTuerPers> {
  Q_OBJECT
 public:
  DlgAbfTuerPers();
  ~DlgAbfTuerPers() override;

  QListWidget* ListTuer;
  grid::FlexGrid* Tabelle1;
  QPushButton* Command3;  // "Drucken"
  QPushButton* Command2;  // "Aktualisieren"
  QPushButton* Command1;  // "Schließen"

  const std::vector<int64_t>& iZylinderID() const { return iZylinderID_; }
  const std::vector<int64_t>& lZeilenPersonNr() const { return lZeilenPersonNr_; }

  void Command2_Click();
  void Command3_Click();
  void ListTuer_Click(int k);
  void Tabelle1_MouseDown(int button, int row);

 private:
  std::vector<int64_t> iZylinderID_;
  std::vector<int64_t> lZeilenPersonNr_;  // person id of each result row (index 0: row 1)
  QList<int> breiten_;
};

// The click on a cylinder line of the two query windows: 400 to every plan for a line without
// cylinder; else the cylinder's door symbol selected on its plan.
void ZylinderAufPlanZeigen(int64_t zylinderId);

// The first half of the two query windows' refresh: the lines of the doors selected on the
// plans into `liste` and their cylinder ids into `ids` (a message for each cylinder whose plan
// record is missing). False when more than 500 are selected: the message is shown and no
// result is to be searched.
bool SelektierteZylinderZeigen(QListWidget* liste, std::vector<int64_t>& ids);

// The start of the two query windows' print: without the right "Drucken (Tabellen)" its
// message and nullptr; otherwise the print preview with the first table (the list's lines
// under "selektierte Zylinder") and the second table begun with its title.
core::DlgRVPrint* AbfrageDruckBeginnen(const QListWidget* liste, const QString& titel);

}  // namespace locking

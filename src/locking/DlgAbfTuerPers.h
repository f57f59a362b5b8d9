// "Zylinder-Personen - Abfrage": the persons who can open every cylinder whose door symbol
// is selected on the plans.
#pragma once

#include "core/Fenster.h"
#include "core/model/Programm.h"

#include <QDialog>
#include <QList>
#include <QString>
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

// The frame the two cylinder queries share: the selected cylinders (Frame1 with ListTuer) on
// the left; the result's label, the buttons and the result grid Tabelle1 on the right; the
// handlers wired. The open flag, the toolbar key, the grid's columns and the first refresh
// are each window's own.
class Zylinderabfrage : public QDialog {
  Q_OBJECT
 public:
  QListWidget* ListTuer;
  grid::FlexGrid* Tabelle1;
  QPushButton* Command3;  // "Drucken"
  QPushButton* Command2;  // "Aktualisieren"
  QPushButton* Command1;  // "Schließen"

  // The cylinder id of each ListTuer line, 0 for "(undefiniert)"; made afresh by every refresh.
  const std::vector<int64_t>& iZylinderID() const { return iZylinderID_; }

  virtual void Command2_Click() = 0;
  virtual void Command3_Click() = 0;
  virtual void Tabelle1_MouseDown(int button, int row) = 0;
  // Shows the cylinder of line i on its plan (ZylinderAufPlanZeigen).
  void ListTuer_Click(int i);

 protected:
  // `druckenZuerst`: "Drucken" stands left of "Aktualisieren"; the grid is `gitterBreite`
  // twips wide at least. While the window is loaded, the program-wide flag `offen` is set and
  // the toolbar key `werkzeug` pressed; the plans go to the door mode (1) unless the door
  // layer is active already.
  Zylinderabfrage(const char* name, const QString& titel, const QString& ergebnis, int gitterBreite, bool druckenZuerst,
                  bool core::ProgrammZustand::*offen, int werkzeug);
  ~Zylinderabfrage() override;

  std::vector<int64_t> iZylinderID_;

 private:
  bool core::ProgrammZustand::*offen_;
  int werkzeug_;
};

class DlgAbfTuerPers : public Zylinderabfrage, public core::EinzelFenster<DlgAbfTuerPers> {
  Q_OBJECT
 public:
  DlgAbfTuerPers();

  const std::vector<int64_t>& lZeilenPersonNr() const { return lZeilenPersonNr_; }

  void Command2_Click() override;
  void Command3_Click() override;
  void Tabelle1_MouseDown(int button, int row) override;

 private:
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

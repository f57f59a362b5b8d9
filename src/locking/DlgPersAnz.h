// "Personen": the compact person list. Selecting a person makes it the current person
// (lPersonNr) and marks on the plans the doors the person's keys open; "Details einblenden"
// switches to the person editor.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <cstdint>
#include <vector>

class QComboBox;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace locking {

class DlgPersAnz : public QDialog, public core::EinzelFenster<DlgPersAnz> {
  Q_OBJECT
 public:
  DlgPersAnz();
  ~DlgPersAnz() override;

  // The editor's "Details ausblenden": the list with that search text at that place.
  static void Oeffnen(const QString& suche, const QPoint& ort);

  QComboBox* Combo1;
  grid::FlexGrid* Tabelle1;
  QPushButton* Command7;  // "Details einblenden"
  QPushButton* Command1;  // "Drucken"
  QPushButton* Command8;  // "Schliessen"

  void PersonenlisteLaden();
  void Auswahl();
  void Command1_Click();
  void Command7_Click();
  void Command8_Click();

 protected:
  bool event(QEvent* e) override;

 private:
  std::vector<int64_t> zeilenPerson_;
  QList<int> breiten_;  // as read at load, for the print
  int64_t lMerkPersonNr = 0;
  bool laedt_ = false;
};

}  // namespace locking

// "History": who had a key and when. A key group or a cylinder's own key and a period are
// chosen; the issues of the protocol are listed with the persons' data.
#pragma once

#include "core/Fenster.h"
#include "locking/model/Zylinderwahl.h"

#include <QDialog>
#include <QList>
#include <array>
#include <cstdint>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace locking {

class DlgHistory : public QDialog, public core::EinzelFenster<DlgHistory> {
  Q_OBJECT
 public:
  DlgHistory();
  ~DlgHistory() override;

  QListWidget* ListTuer;
  grid::FlexGrid* Tabelle2;  // keys
  grid::FlexGrid* Tabelle1;  // history
  std::array<QRadioButton*, 5> Option{};  // "jetzt", "irgendwann (alle)", "von", "bis", "zwischen"
  std::array<QLineEdit*, 4> Text{};
  std::array<QPushButton*, 4> Datum{};    // Command3 .. Command6
  QPushButton* Command2;  // "Aktualisieren"
  QPushButton* Command7;  // "Drucken"
  QPushButton* Command1;  // "Schließen"

  int lZeilenAnzahl() const { return static_cast<int>(zeilenPerson_.size()); }
  const std::vector<int64_t>& iZylinderID() const { return iZylinderID_; }

  void Command2_Click();
  void Command7_Click();
  void OptionClick(int k);
  void DatumClick(int k);
  void HistoryAnzeigen(int zeile);
  void ListTuer_Click(int k);
  // The activation with lHistoryKeyNr: that key group's row and its history.
  void Vorauswahl();

 protected:
  bool event(QEvent* e) override;

 private:
  void HistoryGitterLeeren();
  void Tabelle1_MouseDown(int button, int row);
  bool Waehlen(QDateTime* ziel, QLineEdit* feld);
  std::vector<HistorySchluessel> schluessel_;
  std::vector<int64_t> iZylinderID_;
  std::vector<int64_t> zeilenPerson_;
  Periode periode_;
  QList<int> breiten_;
  bool laedt_ = false;
};

// hs.ini of the program directory.
QString HsIni();

}  // namespace locking

// "Gebührenberechnung - Valmsee": every berth's yearly rent, operating costs, surcharge and
// parking cards, computed once when the window opens, with a row of sums. From the list: the
// Excel list, the transfer of the fees into the berth records and the yearly billing to the
// accounting system (export file and journal entries).
#pragma once

#include "core/Fenster.h"
#include "core/Mausrad.h"
#include "fees/model/Valmseetarif.h"

#include <QDateTime>
#include <QDialog>
#include <array>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace fees {

class GebValm : public QDialog, public core::EinzelFenster<GebValm>, public core::MausradFenster {
  Q_OBJECT
 public:
  GebValm();

  // "Tabelle nach Excel" (Command1) and the hidden "Command7" (the work grid): the workbook's
  // path or empty.
  QString Command1_Click(const QString& verzeichnis = QString());
  QString Command7_Click(const QString& verzeichnis = QString());
  // "Gebühren in Datenbank übertragen": true when written.
  bool Command2_Click();
  // "VRSG Schnittstelle": true when a file was written and its berths posted.
  bool Command3_Click(const QDateTime& jetzt = QDateTime::currentDateTime());
  void Grid1_Click(int zeile, int spalte);
  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;

  // The berth key of a row of Grid1 (0 for the sums row and rows of no berth).
  qint64 Schluessel(int zeile) const;
  // How the messages name the berth of a row of Grid1, also one without a number.
  QString Platzname(int zeile) const;

  grid::FlexGrid *Grid1, *GridC;
  std::array<QLineEdit*, 14> Text{};  // Text1 .. Text14
  QGroupBox* Frame1;                  // "Datum VRSG Export"
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command7;

 private:
  bool Laden();
  void PlaeneNeuZeichnen();

  std::optional<ValmseeVorgaben> vorgaben_;
  // The index into the list of the row of Grid1 (by its LfNr, also after a sort).
  std::optional<size_t> Listenplatz(int zeile) const;

  std::vector<qint64> ids_;      // the key of the berth of LfNr n at n - 1
  std::vector<QString> namen_;   // its name in the messages
  core::Listenstand berechnet_;  // what the calculation read of each berth of the list
};

}  // namespace fees

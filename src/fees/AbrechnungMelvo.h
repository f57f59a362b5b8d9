// "Tarifberechnung     ( Jahresabrechnung ) Stadt Melvo": every berth record in one list with
// its tenant, boat and berth, priced by the Melvo tariff, coloured by tenant category, rows
// with missing data marked red. Filters narrow the list from the snapshot taken at opening;
// columns are shown, hidden and sized (abre.ini); the list prints and goes to Excel. After
// loading the window asks whether the rents are to be stored in the berth records and in
// BKP.mdb; nothing is written unless the user says yes.
#pragma once

#include "core/Fenster.h"
#include "core/Mausrad.h"
#include "fees/model/Melvotarif.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class CellGrid;
class FlexGrid;
}  // namespace grid

namespace fees {

class AbrechnungMelvo : public QDialog, public core::EinzelFenster<AbrechnungMelvo>, public core::MausradFenster {
  Q_OBJECT
 public:
  AbrechnungMelvo();

  void starter();
  void starter2();  // sets up the spare grid Cell1 (hidden button "Command2")
  void starter4();
  void Berechnung();
  void Sortierung();
  void Rechne();                  // "Rechne"
  void Neuladen();                // "Zeige Alle" and the "X" buttons
  void FilterSchritt(int spalte, const QString& wert, bool praefix);
  void Grid1_Click(int zeile, int spalte);
  void Einstellungen();           // "Einstellungen >>"
  void EinstellungenSpeichern();  // "Speichern" of the panel
  bool colSave();                 // abre.ini from the widths; false (with a message) when not written
  bool TabelleDrucken();
  QString ExcelExport(const QString& verzeichnis = QString());
  QString Command7_Click();  // the area check of row 4; the text shown
  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;

  // The rows as the last starter4 and Berechnung left them, with their berth keys.
  const std::vector<MelvoZeile>& Zeilen() const { return zeilen_; }
  const std::vector<MelvoZeile>& Snapshot() const { return snapshot_; }
  int32_t Kategoriefarbe(int kategorie) const { return farben_[kategorie]; }

  grid::FlexGrid* Grid1;
  QGroupBox *Frame1, *Frame2;
  QComboBox *Combo1, *Combo2, *Combo3;
  QLineEdit *Text13, *Text14, *Text15;
  QLineEdit* Rate[25];  // the rate boxes Text3 .. Text24 at their numbers
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8, *Command9,
      *Command10, *Command11, *Command12, *Command13;
  grid::CellGrid* Cell1;  // a spare grid, set up by starter2, never filled or shown
  QCheckBox* Check[29];  // Check1 .. Check28 at 1 .. 28
  QLabel* Shape[8];      // Shape1 .. Shape7 at 1 .. 7

 private:
  void farBe1();
  void ZeilenZeigen(const std::vector<MelvoZeile>& zeilen, bool farbig);
  MelvoSaetze Saetze() const;
  void Meldungen(const QStringList& m);
  // The question whether the computed rents are stored, and the store; after a refusal for
  // berths changed meanwhile, on request the list read and computed anew and the question again.
  void Speichern();

  QStringList sSpaltenBreite;
  std::vector<MelvoZeile> zeilen_, snapshot_;
  core::Listenstand gelesen_;  // the berths as the last starter4 read them
  std::array<int32_t, 6> farben_{};
};

}  // namespace fees

// The crane booking mask "Kranverrechnung": name and boat number (typed, or picked from the
// search lists on the right half that a search uncovers), five article lines priced from the
// article catalogue (only article and quantity are shown; the prices and amounts of both
// currencies are held in hidden boxes), cash or invoice mode, "EURO Beleg", the CHF total.
// "Beleg Drucken" checks name and boat number, refuses a line whose quantity or price is no
// number (naming the line), and opens the receipt dialog DlgPrintConf5.
#pragma once

#include "core/Fenster.h"
#include "crane/model/Kranbeleg.h"
#include "crane/model/Kranzeile.h"
#include "crane/Preiszeilen.h"
#include "platform/db/Database.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace crane {

class Kranmaske1 : public QDialog, public Kundenfelder, public core::EinzelFenster<Kranmaske1> {
  Q_OBJECT
 public:
  Kranmaske1();

  static constexpr int kSchmal = 5595;  // twips
  static constexpr int kBreit = 10965;

  grid::FlexGrid* namegrid1;
  grid::FlexGrid* namegrid2;
  QCheckBox* Check1;      // "EURO Beleg"
  QLineEdit* Text3;       // CHF total
  QLineEdit* Text16;      // EUR total (hidden)
  QPushButton* OKButton;
  QPushButton* CancelButton;

  // the five article lines (controls of line k: zeilen[k].artikel, ...)
  Preiszeilen zeilen;

  // The mask's contents as a booking.
  Kranbeleg Beleg() const;
  // The mask's width in twips as it was set last.
  int BreiteTwips() const { return breite_; }

  void OKButton_Click();
  void NamenSuchen();
  void BootsnummerSuchen();
  void ErgebnisUebernehmen(grid::FlexGrid* liste);

 private:
  void ListenFuellen();
  void Modus();
  void Breite(int twips);
  // Shows `liste` emptied with its headers and widens the mask; an empty search text hides
  // both lists and narrows it instead (false).
  bool ListeVorbereiten(grid::FlexGrid* liste, const QString& suchtext);
  int breite_ = kSchmal;
  int gedrueckt1_ = 0;
  int gedrueckt2_ = 0;
  db::Database gaesteT_;  // the boat-number search's database, opened once per mask
  QWidget* rechts_ = nullptr;
};

}  // namespace crane

// "Übersicht der Plätze die Frei werden": the guest rentals whose departure day has come and
// whose departure is not confirmed yet. A row picked in the list is marked on the plans; the
// confirmation marks the rental departed, gives its berth back to guest letting (both in one
// transaction) and removes a provisional rental's point from the plans; it acts on the rental
// only as the list showed it (one changed elsewhere since is refused, named with what changed,
// and the list filled anew). The list can be narrowed to another day and printed.
#pragma once

#include "core/Fenster.h"
#include "core/model/Gezeigt.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace berth {

class PlatzTimer1 : public QDialog, public core::EinzelFenster<PlatzTimer1> {
  Q_OBJECT
 public:
  PlatzTimer1();

  // Rebuilds the list by the filter; a box that holds no date keeps the list as it is.
  void Dater();
  void Grid1_Click(int zeile);
  void Command1_Click();  // "Freigabe Bestätigen (bereits Abgereist)"
  void Command2_Click();  // "Liste Drucken"
  void TagSchritt(int tage);  // the arrow buttons
  void Heute();               // ">"

  // The cells of the row picked by a click (empty: none); column 4 is its receipt number.
  const QStringList& GewaehlteZeile() const { return gewaehlt_; }

  QPushButton *Command1, *Command2, *Command3, *Command7, *Command8, *Command9;
  QRadioButton *Option1, *Option2;
  QLabel* Label17;
  QLineEdit* Text7;
  grid::FlexGrid* Grid1;

 private:
  void DatumSetzen(const QDate& d);
  QStringList gewaehlt_;
  core::Gezeigt gezeigt_;  // every column of the rentals the list shows, from its last fill
};

}  // namespace berth

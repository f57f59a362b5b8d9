// "Liegeplatz Freigabe": releases the berth that was current when the dialog opened for
// guests, until a date or for good, and moves its objects on the plans to "Liegeplatz_FREI".
// It releases the berth only as the dialog showed it: one changed at another workstation since
// (let, booked out, let to a guest) is refused, named with what changed, and shown anew.
#pragma once

#include "core/Fenster.h"
#include "core/model/Gezeigt.h"

#include <QDialog>
#include <cstdint>

class QCalendarWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace berth {

class dlgPlatzfreigabe : public QDialog, public core::EinzelFenster<dlgPlatzfreigabe> {
  Q_OBJECT
 public:
  explicit dlgPlatzfreigabe(QWidget* parent = nullptr);

  QLineEdit* Text1;  // "Hafen:"
  QLineEdit* Text2;  // "Platznummer:"
  QLineEdit* Text3;  // "Name:"
  QLabel* Label4;    // today
  QCalendarWidget* MonthView1;
  QCheckBox* Check1;  // "ständige Freigabe"
  QLineEdit* Text5;   // "Freigabe ab:"
  QPushButton* Command2;  // "<<heute"
  QLineEdit* Text4;   // "Platzfreigabe bis:"
  QLabel* Image1;     // green light
  QLabel* Image2;     // red light
  QPushButton* OKButton;
  QPushButton* CancelButton;
  QPushButton* Command1;  // "Drucken"

  // The berth the dialog works on (Liegeplatz.ID), 0 when none was current at its opening.
  int64_t PlatzId() const { return id_; }
  void MonthView1_DateClick(const QDate& datum);
  void OKButton_Click();

  // The layer moves after a change of the berth `id`: its objects go to "Liegeplatz_FREI"
  // (GrafikUPDATE) or back to "Liegeplatz" (GrafikUPDATE2) on every plan.
  static void GrafikUPDATE(int64_t id);
  static void GrafikUPDATE2(int64_t id);

 private:
  // The berth's row as the dialog shows it, and its occupancy in "Name:".
  void Zeigen();
  int64_t id_ = 0;
  core::Gezeigt gezeigt_;  // every column of the berth's row, from the dialog's fill
};

}  // namespace berth

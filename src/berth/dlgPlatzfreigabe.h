// "Liegeplatz Freigabe": releases the berth it was opened on for guests, until a date or for
// good, and moves its objects on the plans to "Liegeplatz_FREI". It releases the berth only as
// its opener showed it (the plan's selection, whose status bar gives "Hafen:" and
// "Platznummer:"): one changed at another workstation since (let, booked out, let to a guest)
// is refused, named with what changed, and the selection and the dialog show it anew.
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

  // Opens the dialog on the berth `id` (Liegeplatz.ID, 0 for none) with its row as the opener
  // showed it (`gezeigt`: the plan selection's record, plan::AusgewaehlteLiegeplaetze), and
  // "Hafen:" and "Platznummer:" from the status bar that selection filled. An open dialog comes
  // to the front as it is, on its own berth.
  static dlgPlatzfreigabe* Oeffnen(int64_t id, const core::Gezeigt& gezeigt);

  // The berth the dialog works on (Liegeplatz.ID), 0 when it was opened on none.
  int64_t PlatzId() const { return id_; }
  void MonthView1_DateClick(const QDate& datum);
  void OKButton_Click();

  // The layer moves after a change of the berth `id`: its objects go to "Liegeplatz_FREI"
  // (GrafikUPDATE) or back to "Liegeplatz" (GrafikUPDATE2) on every plan.
  static void GrafikUPDATE(int64_t id);
  static void GrafikUPDATE2(int64_t id);

 private:
  // The berth's row as shown (the part of `gezeigt` that is the berth), its occupancy in "Name:".
  void Anzeigen(const core::Gezeigt& gezeigt);
  // "Hafen:" and "Platznummer:" as the status bar shows them.
  void StatusleisteUebernehmen();
  // After a refusal: every plan's selection shown anew, and the berth with it, so that the next
  // OK releases what is shown then: the current plan's record of the berth when its selection
  // holds it, else the row as stored now.
  void NeuZeigen();
  int64_t id_ = 0;
  core::Gezeigt gezeigt_;  // every column of the berth's row, as its opener or NeuZeigen showed it
};

}  // namespace berth

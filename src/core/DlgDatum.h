// The date dialog "Datum auswählen": a month view and an hour:minute picker; "OK" confirms.
// DatumWaehlen shows it modally and returns the confirmed date and time, or nothing when the
// dialog was closed without "OK" (the caller then keeps its filter as it was).
#pragma once

#include <QDateTime>
#include <QDialog>
#include <optional>

class QCalendarWidget;
class QTimeEdit;
class QLabel;
class QPushButton;

namespace core {

class DlgDatum : public QDialog {
  Q_OBJECT
 public:
  explicit DlgDatum(QWidget* parent = nullptr);

  QCalendarWidget* Calendar1;
  QTimeEdit* DTPicker1;
  QLabel* Label1;
  QPushButton* Command1;

  // The value confirmed with "OK"; invalid when the dialog was closed otherwise.
  QDateTime bestaetigt() const { return bestaetigt_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Command1_Click();
  QDateTime bestaetigt_;
};

// Shows DlgDatum modally. On "OK" the program-wide dDatum takes the confirmed value (seconds 0,
// the full four-digit year) and it is returned; closed otherwise: nullopt, dDatum unchanged.
std::optional<QDateTime> DatumWaehlen();

}  // namespace core

// The reminder of an overdue key ("Erinnerung") that the main window's timer shows modally on
// the row of rsReminder it stopped on, and the dialog that moves or clears its due time
// ("Termin verschieben/aufheben"). Both keep the protocol row's key from the load and write
// that row, wherever rsReminder stands by then.
#pragma once

#include "core/Fenster.h"

#include <QDateTime>
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace grid {
class FlexGrid;
}

namespace locking {

class DlgKeyErinnerung : public QDialog, public core::EinzelFenster<DlgKeyErinnerung> {
  Q_OBJECT
 public:
  DlgKeyErinnerung();

  QLabel* Label1;
  grid::FlexGrid* Grid1;  // person
  grid::FlexGrid* Grid2;  // key
  QLineEdit* txtProtocol;
  QLineEdit* txtRemark;
  QPushButton* Command1;  // "Termin verschieben/aufheben"
  QPushButton* Command3;  // "Schlüssel retournieren"
  QPushButton* Command2;  // "Erneut erinnern"

  int64_t protokollId() const { return protokollId_; }
  // The clock of the answers (tests set it).
  static inline std::function<QDateTime()> uhr;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 private:
  void Laden();
  int64_t protokollId_ = 0;
  int64_t personId_ = 0;
  std::optional<QDateTime> termin_;  // the due time as the reminder read it
};

class DlgKeyDatum : public QDialog {
  Q_OBJECT
 public:
  DlgKeyDatum(int64_t protokollId, const QDateTime& termin, QWidget* parent);

  QRadioButton* Option1;  // "auf unbestimmte Zeit"
  QRadioButton* Option2;  // "Rückgabe-Termin festlegen"
  QCalendarWidget* Calendar1;
  QTimeEdit* DTPicker1;
  QPushButton* CancelButton;
  QPushButton* OKButton;

  void OKButton_Click();

 private:
  int64_t protokollId_;
  std::optional<QDateTime> gezeigt_;  // the due time the reminder showed
};

QDateTime Jetzt();

}  // namespace locking

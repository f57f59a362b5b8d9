// "Sicherheitsabfrage" before a plan is deleted, modal: "Ja" accepts, "Nein" rejects.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace plan {

class dlgebeneloschen : public QDialog {
  Q_OBJECT
 public:
  // `planname`: the text of "Aktuelle Planauswahl:" as it stands.
  explicit dlgebeneloschen(const QString& planname, QWidget* parent = nullptr);
  QLabel* lblloschanzeige;
  QLabel* Image1;
  QPushButton* OKButton;      // "Ja"
  QPushButton* CancelButton;  // "Nein"
};

}  // namespace plan

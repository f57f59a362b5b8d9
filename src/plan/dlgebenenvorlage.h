// "Plan als Vorlage wählen:": the drawings of the drawings directory with a preview;
// "Schließen" hands the chosen file name to the new-plan dialog.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace map {
class MapControl;
}

namespace plan {

class dlgebenenvorlage : public QDialog, public core::EinzelFenster<dlgebenenvorlage> {
  Q_OBJECT
 public:
  dlgebenenvorlage();

  // The file list shows the files of `verzeichnis` matching `muster` ("*.mpd", without
  // regard to case), sorted by name.
  void OrdnerSetzen(const QString& verzeichnis, const QString& muster);
  QString Verzeichnis() const { return verzeichnis_; }

  QListWidget* lblvorlagenauswahl;   // "Vorhandene Pläne:"
  QLineEdit* vorlagenbezeichnung;    // "ausgewählte Vorlage:"
  map::MapControl* maptemplate;
  QCheckBox* Checktemplate;          // "Scrollbalken in Voransicht"
  QLabel* Label5;
  QPushButton* Command1;  // "Schließen"
  QPushButton* Command2;  // "Abbruch"
  QPushButton* Command3;  // "Hilfe"

 private:
  void DateiGewaehlt();
  void Command1_Click();
  QString verzeichnis_;
};

}  // namespace plan

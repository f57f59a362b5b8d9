// "Tarifangaben Stadt Melvo": the rates of the Melvo tariff in melvo2.ini (TarifMelvo2, 19
// items, read by the tariff calculator and the yearly tariff window) and the earlier ten-item
// form melvo.ini (TarifMelvo, read by nothing else). Both show one box per item; "Speichern"
// writes the file whole and closes, "Abbruch" closes without writing.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace fees {

class Tarifangaben : public QDialog {
  Q_OBJECT
 public:
  QLineEdit* Box(int n) const { return text_.value(n - 1); }  // Text1 ..
  // "Speichern": false (window open) when the file could not be written.
  bool Command1_Click();

  QPushButton *Command1, *Command2;

 protected:
  // `beschriftungen`: the label of each item; `farbig`: the colours of TarifMelvo2.
  Tarifangaben(const char* name, QString datei, const QStringList& beschriftungen, bool farbig);

 private:
  QString datei_;
  QStringList beschriftungen_;
  QList<QLineEdit*> text_;
};

class TarifMelvo2 : public Tarifangaben, public core::EinzelFenster<TarifMelvo2> {
  Q_OBJECT
 public:
  TarifMelvo2();
};

class TarifMelvo : public Tarifangaben, public core::EinzelFenster<TarifMelvo> {
  Q_OBJECT
 public:
  TarifMelvo();
};

}  // namespace fees

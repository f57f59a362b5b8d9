// The date picker of the search window: a month calendar with year and month lists, " Heute"
// and a date box; "Datum Übernehmen" writes the date into the search window's box chosen by
// lDatumZiel and runs its search.
#pragma once

#include "core/Fenster.h"

#include <QDialog>

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tenants {

class HafenDatum2 : public QDialog, public core::EinzelFenster<HafenDatum2> {
  Q_OBJECT
 public:
  HafenDatum2();

  // Opens the picker modal with its caption, on the date `vorgabe` when it is one.
  static void Oeffnen(const QString& vorgabe, const QString& titel);

  void Tag(const QDate& d);   // a day clicked in the calendar
  void Heute();               // " Heute"
  void Uebernehmen();         // "Datum Übernehmen"

  QCalendarWidget* Dview;
  QComboBox *Combo1, *Combo2;
  QLineEdit* Text1;
  QPushButton *Command1, *Command2, *CancelButton, *OKButton;
};

}  // namespace tenants

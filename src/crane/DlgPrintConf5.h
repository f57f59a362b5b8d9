// The crane receipt dialog "Beleg Drucken" (modal over the booking mask): the filled receipt
// in RTB, "2 x Drucken", Command1 "Drucken" (cash: the receipt is printed and the booking
// stored as one step) or "Bestätigen" (invoice: stored, nothing printed), "Abbrechen" and
// "Speichern unter". After a stored booking the dialog closes and the caller closes the mask.
// Without a printer the cash receipt goes into a PDF file the user chooses (after "Kein Drucker
// installiert."); no file chosen stores nothing and leaves the dialog open.
#pragma once

#include "core/Fenster.h"
#include "crane/model/Kranbeleg.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class RichTextBox;

namespace crane {

class DlgPrintConf5 : public QDialog, public core::EinzelFenster<DlgPrintConf5> {
  Q_OBJECT
 public:
  DlgPrintConf5();

  RichTextBox* RTB;
  QCheckBox* Check1;      // "2 x Drucken"
  QPushButton* Command1;  // "Drucken" / "Bestätigen"
  QPushButton* Command2;  // "Abbrechen"
  QPushButton* Command3;  // "Speichern unter"

  // Fills the receipt for the booking (a missing template is written from the default one,
  // with a message); false with a message shown when the template cannot be read.
  bool Fuellen(const Kranbeleg& b);
  void Command1_Click();
  void Command3_Click();
  bool Gebucht() const { return gebucht_; }

  // Fills the dialog and shows it modally; true when the booking was stored.
  static bool Zeigen(const Kranbeleg& b);

 private:
  Kranbeleg beleg_;
  bool gebucht_ = false;
  bool laeuft_ = false;
};

}  // namespace crane

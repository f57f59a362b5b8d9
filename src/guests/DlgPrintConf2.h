// The print confirmations of the guest receipts, one shape: the page "RTB" filled by the
// caller, "Drucken", "Abbrechen", "Speichern unter" and "2 x Drucken" (two copies).
//   DlgPrintConf2 "Bestätigung Drucken": the rental's receipt; "Drucken" stores the rental
//     (dlgplatzmiete::Speichern), then prints; "Abbrechen" asks first.
//   DlgPrintConf3 "Bestätigung Drucken": a stored receipt again, as its list showed it;
//     "Drucken" asks where to print first, then checks that the receipt is still as shown and
//     prints it while no other workstation can change it, so that a receipt cancelled or
//     changed elsewhere is never printed as a valid confirmation; refused, the opener's list
//     is filled anew.
//   DlgPrintConf4 "Stornierung Drucken": the cancellation receipt of a receipt as its list
//     showed it; "Drucken" asks where to print first, then in one transaction checks that the
//     receipt is still as shown, cancels it and prints the slip, so that a slip is printed only
//     for a cancellation that holds and a receipt is cancelled only with its slip printed; the
//     opener's list is filled anew. A slip into a PDF file is written whole under its draft
//     name inside the transaction and given the file's name only once the cancellation has
//     committed: a file that cannot be written cancels nothing, and a cancellation that does
//     not commit leaves no slip.
#pragma once

#include "core/Fenster.h"
#include "core/model/Gezeigt.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class RichTextBox;

namespace print {
class Druckdatei;
}

namespace guests {

struct Gastbeleg;

class Quittungsdruck : public QDialog {
  Q_OBJECT
 public:
  Quittungsdruck(const char* name, const QString& titel, const QString& hinweis);

  RichTextBox* RTB;
  QPushButton* Command1;  // "Drucken"
  QPushButton* Command2;  // "Abbrechen"
  QPushButton* Command3;  // "Speichern unter"
  QCheckBox* Check1;      // "2 x Drucken"
  QLabel* Label1;         // the cancellation's note (hidden elsewhere)
  QLabel* Image1;

  // Loads the template of the data directory (writing the default one, with a message, when
  // it is missing) and fills it for the receipt; false with a message shown when it cannot.
  bool Fuellen(const QString& vorlage, const Gastbeleg& b, bool mitName);
  // The print step: the print dialog (cancelling counts as not printed), two copies when
  // ticked, the selection or the whole page. True when the page was printed; else `fehler`
  // gets why (empty when a question was cancelled).
  bool Drucken(QString* fehler = nullptr);
  // Its two halves. Where to print: the print dialog, two copies when ticked, and without a
  // printer the question for a PDF file; none when one of them was cancelled. `nurAuswahl`
  // gets whether only the selection is to be printed.
  std::unique_ptr<QPrinter> DruckerFragen(bool* nurAuswahl);
  // The page (or its selection) printed there; false with the error text when it was not.
  // With `offen` a PDF file waits there under its draft name to be put in place.
  bool Ausdrucken(QPrinter& drucker, bool nurAuswahl, QString* fehler, print::Druckdatei* offen = nullptr);
  void Command3_Click();  // "Speichern unter"

 protected:
  virtual void Command1_Click() = 0;
  virtual void Command2_Click();
};

class DlgPrintConf2 : public Quittungsdruck, public core::EinzelFenster<DlgPrintConf2> {
  Q_OBJECT
 public:
  DlgPrintConf2();
  void Command1_Click() override;
  void Command2_Click() override;
};

// The print of a stored receipt as its list showed it.
class GezeigterBelegdruck : public Quittungsdruck {
  Q_OBJECT
 public:
  using Quittungsdruck::Quittungsdruck;
  // The receipt, as its list showed it, and what fills that list anew (none where no list
  // showed it).
  int64_t beleg = 0;
  core::Gezeigt gezeigt;
  std::function<void()> aktualisieren;
};

class DlgPrintConf3 : public GezeigterBelegdruck, public core::EinzelFenster<DlgPrintConf3> {
  Q_OBJECT
 public:
  DlgPrintConf3();
  void Command1_Click() override;
};

class DlgPrintConf4 : public GezeigterBelegdruck, public core::EinzelFenster<DlgPrintConf4> {
  Q_OBJECT
 public:
  DlgPrintConf4();
  void Command1_Click() override;
};

// The context entries on a stored receipt: the reprint (DlgPrintConf3) and the cancellation
// (DlgPrintConf4), shown modal. The page shows the receipt as its list showed it (`gezeigt`);
// one changed or deleted elsewhere since is refused before the page is shown, naming it and
// its changed columns, and the list filled anew (`aktualisieren`), and so again at the press
// of "Drucken"; a cancellation of one transferred to the journal is refused too.
void BuchungEinsehen(int64_t beleg, const core::Gezeigt& gezeigt, std::function<void()> aktualisieren);
void BuchungStornieren(int64_t beleg, const core::Gezeigt& gezeigt, std::function<void()> aktualisieren);

}  // namespace guests

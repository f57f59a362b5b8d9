// The registration form of the list windows: the applicant's boxes in the frame "Daten zum
// Gesuchsteller", one "OK" button per list of which only the opener's list's shows, and
// "Abbrechen". A dialog names its boxes and their places (`Formularbild`), checks its required
// fields and stores what the boxes hold; the form runs the press of "OK": the check's message,
// the storing, the refresh of the opener's list.
#pragma once

#include "waitinglist/model/Anmeldung.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace waitinglist {

// A box of the form at its place; a labelled box has its label in the column left of it, a box
// without label ("ACHTUNG !") stands at the place itself.
struct Formularplatz {
  const char* beschriftung;  // nullptr: no label
  const char* name;          // "Combo<n>", "Text<n>" or "Check1"
  int zeile, spalte, breite = 1;
};

// The places every registration has: the person left, the boat right of the line, the remark.
std::vector<Formularplatz> Grundplaetze();

struct Formularbild {
  QString name;                  // the dialog's name
  QString titel;
  int listen = 4;                // one "OK" button per list
  // the "OK" buttons lie on top of each other above "Abbrechen"; else each has its row and
  // "Abbrechen" follows the first
  bool okGestapelt = true;
  const char* anmeldungFarbe = "";  // background of the registration date
  std::vector<Formularplatz> plaetze = Grundplaetze();
  QStringList anreden, bootsarten, wuensche;  // entries of Combo3, Combo1 and Combo2
};

class Anmeldeformular : public QDialog {
  Q_OBJECT
 public:
  // Shows the form modally, as its opener's "Neu Anmeldung" does. The settings the
  // registration needs are checked first: when any is missing, one message names every one
  // with the dialog that writes it, and the form does not open (nothing typed is lost).
  int Oeffnen();
  // The registration of the visible "OK" button; true when stored.
  bool Anmelden();

  // The boxes the form's places name; the others stay null.
  QComboBox *Combo3 = nullptr, *Combo1 = nullptr, *Combo2 = nullptr;
  QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
            *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr,
            *Text11 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr, *Text16 = nullptr;
  QPlainTextEdit* Text12 = nullptr;
  QCheckBox* Check1 = nullptr;
  std::vector<QPushButton*> ok;  // OKButton, Command1, Command2, Command3: one per list
  QPushButton* CancelButton = nullptr;

 protected:
  // `liste`: the opener's list; `auffrischen`: its refresh after a stored registration.
  Anmeldeformular(const Formularbild& bild, int liste, std::function<void()> auffrischen);

  // The message of the first required field left empty; "" when all are filled.
  virtual QString Pflichtfehler() const = 0;
  // Stores the entries (inside the action boundary).
  virtual Anmeldeergebnis Eintragen() const = 0;
  // The reason for each settings file the storing needs that is missing or unusable; none by
  // default.
  virtual QStringList FehlendeEinstellungen() const { return {}; }

  int liste_;

 private:
  std::function<void()> auffrischen_;
  bool laeuft_ = false;
};

}  // namespace waitinglist

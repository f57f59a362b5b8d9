/*
 * Registers a new applicant for one list of the list set it is given. The form is described as
 * data in a `Formularbild` and handed to `Anmeldeformular`; what this class adds is the reading of
 * the boxes and the check and storing calls. Both the check and the storing read the boxes anew
 * through `Eingaben`, so no copy of the entries is kept between them.
 */
#include "waitinglist/Warteliste2.h"

#include "core/model/Programm.h"
#include "waitinglist/Listenfenster.h"
#include "waitinglist/model/Anmeldung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace waitinglist {

namespace {

// The telephone and the e-mail of the applicant, the date below the tick box.
Formularbild Bild(const Listensatz& satz) {
  Formularbild b;
  b.name = satz.anmeldeDialog;
  b.titel = satz.anmeldeTitel;
  b.anmeldungFarbe = "#FFC0C0";
  // Appended, so places already in the description stay. Each entry gives label, control, row,
  // column and, where needed, width: the e-mail box sits in row 4, column 2, and is 3 wide.
  b.plaetze.insert(b.plaetze.end(), {{"Tel.P.", "Text15", 3, 0},
                                     {"E-Mail", "Text13", 4, 2, 3},
                                     {nullptr, "Check1", 5, 6},
                                     {"Anmeldung:", "Text14", 6, 6}});
  b.anreden = satz.anreden;
  b.bootsarten = satz.anmeldeBootsarten;
  return b;
}

}  // namespace

// `Bild` takes the parameter because the base is built before `satz_` is bound. `satz_` is a
// reference, so the list set must outlive the dialog.
Warteliste2::Warteliste2(const Listensatz& satz, int liste, std::function<void()> auffrischen)
    : Anmeldeformular(Bild(satz), liste, std::move(auffrischen)), satz_(satz) {}

Angaben Warteliste2::Eingaben() const {
  // The index is the entry's ordinal, not the control's number: Text15 (telephone) goes to 11,
  // Text13 (e-mail) to 16.
  Angaben a;
  a[1] = Combo3->currentText();
  a[2] = Text14->text();
  a[3] = Text1->text();
  a[4] = Text2->text();
  a[5] = Text3->text();
  a[6] = Text4->text();
  a[7] = Text5->text();
  a[8] = Text6->text();
  a[9] = Text7->text();
  a[10] = Text8->text();
  a[11] = Text15->text();
  a[12] = Text10->text();
  a[13] = Text11->text();
  a[14] = Combo1->currentText();
  a[15] = Text16->text();
  a[16] = Text13->text();
  a[17] = Text12->toPlainText();
  a.achtung = Check1->isChecked();
  return a;
}

QString Warteliste2::Pflichtfehler() const { return PflichtfelderPruefen(Eingaben()); }

Anmeldeergebnis Warteliste2::Eintragen() const {
  // Today's date is passed separately; the registration date in the form travels as `a[2]`.
  return waitinglist::Anmelden(ListenDatenbank(satz_), core::P().sDatenverzeichnis, satz_.liste(liste_), Eingaben(), QDate::currentDate());
}

QStringList Warteliste2::FehlendeEinstellungen() const {
  return AnmeldeeinstellungenPruefen(core::P().sDatenverzeichnis);
}

Warteliste2T::Warteliste2T(int liste, std::function<void()> auffrischen)
    : Warteliste2(Trockenliegeplaetze(), liste, std::move(auffrischen)) {}

}  // namespace waitinglist

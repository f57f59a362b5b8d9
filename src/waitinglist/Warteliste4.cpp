/*
 * Registers a tenant who wants another berth in one of the three relocation lists. It works on the
 * same base form as `Warteliste2` but gathers the boxes into named fields instead of ordinals, and
 * both the required-field check and the storing read them afresh. The list number given on opening
 * picks the list in both.
 */
#include "waitinglist/Warteliste4.h"

#include "core/model/Programm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace waitinglist {

namespace {

// Three lists, "Abbrechen" under the first "OK"; the wish and the berth the tenant holds now
// right of the line.
Formularbild Bild() {
  const Listensatz& satz = Umplatzierungen();
  Formularbild b;
  b.name = QStringLiteral("Warteliste4");
  b.titel = satz.anmeldeTitel;
  b.listen = 3;
  b.okGestapelt = false;
  b.anmeldungFarbe = "#FF8080";
  // Control names carry other meanings here than in `Warteliste2`: Text15 is the e-mail and Text13
  // the present berth, where that dialog has the telephone and the e-mail. Code reading a box by
  // name must know which dialog it has.
  b.plaetze.insert(b.plaetze.end(), {{"Tel.P", "Text9", 3, 0},
                                     {"E-Mail", "Text15", 4, 2, 3},
                                     {"Platztype Wunsch", "Combo2", 4, 6},
                                     {"jetztiger Standort", "Text13", 5, 6},
                                     {nullptr, "Check1", 6, 7},
                                     {"Anmeldung:", "Text14", 7, 6}});
  b.anreden = satz.anreden;
  b.bootsarten = satz.anmeldeBootsarten;
  // The same choices `Warteliste3` puts into its panels' wish boxes, so a wish registered here can
  // be found there too.
  b.wuensche = Platzwuensche();
  return b;
}

}  // namespace

Warteliste4::Warteliste4(int liste, std::function<void()> auffrischen)
    : Anmeldeformular(Bild(), liste, std::move(auffrischen)) {}

Umplatzierungsfelder Warteliste4::Eingaben() const {
  Umplatzierungsfelder f;
  f.anrede = Combo3->currentText();
  f.eingang = Text14->text();
  f.vorname = Text1->text();
  f.name = Text2->text();
  f.adresse = Text3->text();
  f.plz = Text4->text();
  f.ort = Text5->text();
  f.land = Text6->text();
  // The telephone numbers do not follow the box order: Text9 is the private one, Text7 the mobile
  // and Text8 `telefonG`.
  f.telefonP = Text9->text();
  f.mobil = Text7->text();
  f.telefonG = Text8->text();
  f.email = Text15->text();
  f.breite = Text10->text();
  f.laenge = Text11->text();
  f.bootstyp = Combo1->currentText();
  f.tiefgang = Text16->text();
  f.platzwunsch = Combo2->currentText();
  f.standort = Text13->text();
  f.bemerkung = Text12->toPlainText();
  f.achtung = Check1->isChecked();
  return f;
}

QString Warteliste4::Pflichtfehler() const { return UmplatzierungPflichtfelder(liste_, Eingaben()); }

Anmeldeergebnis Warteliste4::Eintragen() const {
  // Unlike `Warteliste2`, the storing gets neither a data directory nor today's date, just the
  // database, the list and the entries.
  return UmplatzierungAnmelden(core::P().dbWarteliste, Umplatzierungen().liste(liste_), Eingaben());
}

}  // namespace waitinglist

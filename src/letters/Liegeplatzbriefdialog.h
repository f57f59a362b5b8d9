// The berth letters of the berth data sheet: "Vorlagen" (the full letter, from the sheet's
// "Vorlagen") and "Vorlagen5" (its short form, from the button's menu). Both read the sheet's
// controls as they stand at OK, through the sheet's entry, and write nothing back; the chosen
// place is remembered in vorlage.ini. The address options below the file list are exclusive;
// "2. Adresse übernehmen", "Rechnungsadresse" and "Freistellung" are shown only when the sheet
// has that address (the surname of the second or billing address, the exemption date).
#pragma once

#include "core/Fenster.h"
#include "letters/model/Liegeplatzbrief.h"
#include "platform/ui/Vorlagenwahl.h"

#include <initializer_list>
#include <utility>

class QCheckBox;

namespace letters {

class Liegeplatzbriefdialog : public ui::VorlagenDialog {
  Q_OBJECT
 public:
  QCheckBox *Check1, *Check2, *Check3, *Check4;
  QCheckBox* Check5 = nullptr;  // "1.+2. Adresse übern.", the full letter only

  Adresse GewaehlteAdresse() const;

 protected:
  explicit Liegeplatzbriefdialog(Briefform form);
  bool Erstellen(const QString& vorlage) override;

 private:
  Briefform form_;
};

class Vorlagen : public Liegeplatzbriefdialog, public core::EinzelFenster<Vorlagen> {
  Q_OBJECT
 public:
  Vorlagen();
};

class Vorlagen5 : public Liegeplatzbriefdialog, public core::EinzelFenster<Vorlagen5> {
  Q_OBJECT
 public:
  Vorlagen5();
};

// The address option whose box is ticked (the first ticked one of `boxen`), Keine when none is.
Adresse AngehakteAdresse(std::initializer_list<std::pair<const QCheckBox*, Adresse>> boxen);

// The text of a control of the open berth data sheet.
QString Datenblatttext(const QString& steuerelement);

}  // namespace letters

// "Serienbrief" of the tenant and contract search: one letter to every hit of the result list,
// in the order the list shows, each printed in the number of copies "Anz. Kopie" says (each
// copy a job of its own) on the default printer. The address option chooses which address the
// letters go to and, for the second address, the billing address and the exemption, which
// rows get a letter at all (those that have that address). Templates: .docx, .dotx, .doc,
// .dot; the place is remembered in vorlage.ini.
#pragma once

#include "core/Fenster.h"
#include "letters/model/Liegeplatzbrief.h"
#include "platform/ui/Vorlagenwahl.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace letters {

class Vorlagen6 : public ui::VorlagenDialog, public core::EinzelFenster<Vorlagen6> {
  Q_OBJECT
 public:
  Vorlagen6();

  QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5;
  QLabel* Label2;
  QComboBox* Combo1;  // "Anz. Kopie": 1 to 5 or a typed number
  QLineEdit* Text2;   // the result row being written, out of sight

  Adresse GewaehlteAdresse() const;

 protected:
  bool Bereit() override;
  bool Erstellen(const QString& vorlage) override;
};

}  // namespace letters

// "Vorlagen" of the waiting lists: the letter to the applicant shown in the list's boxes
// (`Vorlagen2` for the water berths' `warteliste`, `Vorlagen2T` for the dry berths'
// `wartelisteT`), for the list lListenNr names. The place of the template is remembered in
// vorlage2.ini. The address options are shown and exclusive but change nothing: a waiting list
// holds one address per applicant.
#pragma once

#include "core/Fenster.h"
#include "core/model/Einstiege.h"
#include "platform/ui/Vorlagenwahl.h"

class QCheckBox;

namespace letters {

class Bewerberbriefdialog : public ui::VorlagenDialog {
  Q_OBJECT
 public:
  QCheckBox *Check1, *Check2, *Check3;

 protected:
  explicit Bewerberbriefdialog(core::Einstieg<core::signatur::TextLesen> liste);
  bool Erstellen(const QString& vorlage) override;

 private:
  core::Einstieg<core::signatur::TextLesen> liste_;
};

class Vorlagen2 : public Bewerberbriefdialog, public core::EinzelFenster<Vorlagen2> {
  Q_OBJECT
 public:
  Vorlagen2();
};

class Vorlagen2T : public Bewerberbriefdialog, public core::EinzelFenster<Vorlagen2T> {
  Q_OBJECT
 public:
  Vorlagen2T();
};

}  // namespace letters

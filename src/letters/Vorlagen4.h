// "Vorlagen" of the tenant and contract search: the letter to the hit the user clicked last,
// filled from the cells of its result row (kept with its berth when the list is sorted
// afterwards). The place of the template is remembered in vorlage.ini.
#pragma once

#include "core/Fenster.h"
#include "platform/ui/Vorlagenwahl.h"

class QCheckBox;

namespace letters {

class Vorlagen4 : public ui::VorlagenDialog, public core::EinzelFenster<Vorlagen4> {
  Q_OBJECT
 public:
  Vorlagen4();

  QLineEdit* Text2;  // the clicked row's number, out of sight
  QCheckBox *Check1, *Check2, *Check3, *Check4;

 protected:
  bool Bereit() override;
  bool Erstellen(const QString& vorlage) override;
};

}  // namespace letters

// "Vorlage wählen" of the journal's "Neue Rechnung": the invoice letter. The template is
// chosen in the letters' chooser, its place remembered in vorlage2.ini (shared with the
// letters to waiting-list applicants); OK fills a new document from the template with the
// invoice being prepared (the frame's fields as they stand at that moment) and the applicant
// shown in the waiting list's tab "Kantonale (TG)" when that window is open. Modeless; closing
// the journal closes it.
#pragma once

#include "core/Fenster.h"
#include "platform/ui/Vorlagenwahl.h"

class QCheckBox;

namespace journal {

class Vorlagen7 : public ui::VorlagenDialog, public core::EinzelFenster<Vorlagen7> {
  Q_OBJECT
 public:
  Vorlagen7();

  // the address options, out of sight and without effect on the letter
  QCheckBox *Check1, *Check2, *Check3;

 protected:
  bool Erstellen(const QString& vorlage) override;
};

}  // namespace journal

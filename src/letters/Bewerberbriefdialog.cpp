#include "letters/Bewerberbriefdialog.h"

#include "core/model/Programm.h"
#include "letters/model/Bewerberbrief.h"
#include "platform/office/WordVorlage.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>

namespace letters {

Bewerberbriefdialog::Bewerberbriefdialog(core::Einstieg<core::signatur::TextLesen> liste)
    : ui::VorlagenDialog(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("vorlage2.ini"))), liste_(liste) {
  Check1 = Option("Check1", QStringLiteral("1. Adresse übernehmen"));
  Check2 = Option("Check2", QStringLiteral("2. Adresse übernehmen"));
  Check3 = Option("Check3", QStringLiteral("Rechnungsadresse"));
  Ausschliessend({Check1, Check2, Check3});
  Check1->setChecked(true);
}

bool Bewerberbriefdialog::Erstellen(const QString& vorlage) {
  const auto box = [this](const QString& name) {
    return core::P().dienste.rufen(liste_, name).value_or(QString());
  };
  const Briefwerte werte = Bewerberbriefwerte(box, core::P().lListenNr, QDate::currentDate());
  return !office::BriefErstellen(vorlage, werte).isEmpty();
}

Vorlagen2::Vorlagen2() : Bewerberbriefdialog(core::einstieg::warteliste_Panel) {
  setObjectName(QStringLiteral("Vorlagen2"));
}

Vorlagen2T::Vorlagen2T() : Bewerberbriefdialog(core::einstieg::wartelisteT_Panel) {
  setObjectName(QStringLiteral("Vorlagen2T"));
}

}  // namespace letters

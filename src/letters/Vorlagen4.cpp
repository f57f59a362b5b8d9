#include "letters/Vorlagen4.h"

#include "core/model/Programm.h"
#include "letters/model/Liegeplatzbrief.h"
#include "platform/office/WordVorlage.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "tenants/model/Briefzeile.h"

#include <QCheckBox>
#include <QLineEdit>

namespace letters {

Vorlagen4::Vorlagen4()
    : ui::VorlagenDialog(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("vorlage.ini"))),
      Text2(new QLineEdit(this)) {
  setObjectName(QStringLiteral("Vorlagen4"));
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->hide();
  if (core::P().lVorlagenZeile > 0) Text2->setText(QString::number(core::P().lVorlagenZeile));
  // on screen: first, second, first and second, billing address; all offered for every row
  Check1 = Option("Check1", QStringLiteral("1. Adresse übernehmen"));
  Check2 = Option("Check2", QStringLiteral("2. Adresse übernehmen"));
  Check4 = Option("Check4", QStringLiteral("1.+2. Adresse übern."));
  Check3 = Option("Check3", QStringLiteral("Rechnungsadresse"));
  Ausschliessend({Check1, Check2, Check3, Check4});
  Check1->setChecked(true);
}

bool Vorlagen4::Bereit() {
  if (!tenants::GewaehlteBriefzeile().zellen.isEmpty()) return true;
  ui::MsgBox(QStringLiteral("Bitte zuerst einen Liegeplatz in der Trefferliste anklicken."), ui::vbExclamation);
  return false;
}

bool Vorlagen4::Erstellen(const QString& vorlage) {
  Adresse adresse = Adresse::Keine;
  if (Check1->isChecked())
    adresse = Adresse::Erste;
  else if (Check2->isChecked())
    adresse = Adresse::Zweite;
  else if (Check3->isChecked())
    adresse = Adresse::Rechnung;
  else if (Check4->isChecked())
    adresse = Adresse::ErsteUndZweite;
  const Briefwerte werte =
      Trefferbriefwerte(tenants::GewaehlteBriefzeile().zellen, adresse, QDate::currentDate());
  return !office::BriefErstellen(vorlage, werte).isEmpty();
}

}  // namespace letters

/*
 * Makes one letter from the search hit the user clicked: the constructor offers four exclusive
 * address options, Bereit checks that a row is there, and Erstellen maps the ticked box and the
 * row's cells to letter values. The row is fetched anew in both methods; the dialog itself keeps
 * just its number in the hidden Text2.
 */
#include "letters/Vorlagen4.h"

#include "core/model/Programm.h"
#include "letters/Liegeplatzbriefdialog.h"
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
  // Check4 means both addresses here, while in Liegeplatzbriefdialog it is the exemption. The
  // pairs in Erstellen follow this assignment and must change with it.
  Check4 = Option("Check4", QStringLiteral("1.+2. Adresse übern."));
  Check3 = Option("Check3", QStringLiteral("Rechnungsadresse"));
  Ausschliessend({Check1, Check2, Check3, Check4});
  Check1->setChecked(true);
}

bool Vorlagen4::Bereit() {
  // A row without cells counts as no row chosen.
  if (!tenants::GewaehlteBriefzeile().zellen.isEmpty()) return true;
  ui::MsgBox(QStringLiteral("Bitte zuerst einen Liegeplatz in der Trefferliste anklicken."), ui::vbExclamation);
  return false;
}

bool Vorlagen4::Erstellen(const QString& vorlage) {
  const Adresse adresse = AngehakteAdresse({{Check1, Adresse::Erste},
                                            {Check2, Adresse::Zweite},
                                            {Check3, Adresse::Rechnung},
                                            {Check4, Adresse::ErsteUndZweite}});
  const Briefwerte werte =
      Trefferbriefwerte(tenants::GewaehlteBriefzeile().zellen, adresse, QDate::currentDate());
  return !office::BriefErstellen(vorlage, werte).isEmpty();
}

}  // namespace letters

/*
 * Sets up the address options of the berth letter and turns the ticked one, with the texts of the
 * open data sheet, into the values of a Word letter. The constructor asks the sheet which options
 * to show; Erstellen reads it again when the letter is made, so the letter carries the values of
 * that moment. The two concrete dialogs at the end differ in the Briefform they hand over and in
 * their object name.
 */
#include "letters/Liegeplatzbriefdialog.h"

#include "core/model/Programm.h"
#include "platform/office/WordVorlage.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>

namespace letters {

QString Datenblatttext(const QString& steuerelement) {
  // A call that yields no value becomes the empty text, which the constructor takes as "the sheet
  // has no such address".
  return core::P().dienste.rufen(core::einstieg::dlgLiegeplatzeigenschaft_Lesen, steuerelement).value_or(QString());
}

Liegeplatzbriefdialog::Liegeplatzbriefdialog(Briefform form)
    : ui::VorlagenDialog(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("vorlage.ini"))), form_(form) {
  // on screen: first, second, (first and second,) billing address, exemption
  Check1 = Option("Check1", QStringLiteral("1. Adresse übernehmen"));
  Check2 = Option("Check2", QStringLiteral("2. Adresse übernehmen"));
  // In the short form Check5 stays null, so it joins the exclusive group only after a check.
  if (form == Briefform::Voll) Check5 = Option("Check5", QStringLiteral("1.+2. Adresse übern."));
  Check3 = Option("Check3", QStringLiteral("Rechnungsadresse"));
  Check4 = Option("Check4", QStringLiteral("Freistellung"));
  QList<QCheckBox*> boxen{Check1, Check2, Check3, Check4};
  if (Check5) boxen << Check5;
  Ausschliessend(boxen);
  // a blank counts as a name: only the exactly empty text hides the box
  Check4->setVisible(!Datenblatttext(QStringLiteral("Text67")).isEmpty());
  Check3->setVisible(!Datenblatttext(QStringLiteral("Text59")).isEmpty());
  Check2->setVisible(!Datenblatttext(QStringLiteral("Text44")).isEmpty());
  Check1->setChecked(true);
}

Adresse AngehakteAdresse(std::initializer_list<std::pair<const QCheckBox*, Adresse>> boxen) {
  // The null test lets GewaehlteAdresse list Check5 for both forms.
  for (const auto& [box, adresse] : boxen)
    if (box && box->isChecked()) return adresse;
  return Adresse::Keine;
}

Adresse Liegeplatzbriefdialog::GewaehlteAdresse() const {
  return AngehakteAdresse({{Check1, Adresse::Erste},
                           {Check2, Adresse::Zweite},
                           {Check3, Adresse::Rechnung},
                           {Check4, Adresse::Freistellung},
                           {Check5, Adresse::ErsteUndZweite}});
}

bool Liegeplatzbriefdialog::Erstellen(const QString& vorlage) {
  const Briefwerte werte = Liegeplatzbriefwerte(&Datenblatttext, GewaehlteAdresse(), QDate::currentDate(), form_);
  // An empty result of BriefErstellen is passed on as failure.
  return !office::BriefErstellen(vorlage, werte).isEmpty();
}

Vorlagen::Vorlagen() : Liegeplatzbriefdialog(Briefform::Voll) { setObjectName(QStringLiteral("Vorlagen")); }

Vorlagen5::Vorlagen5() : Liegeplatzbriefdialog(Briefform::Kurzform) { setObjectName(QStringLiteral("Vorlagen5")); }

}  // namespace letters

/*
 * Prints a serial letter to the hits of the search list. The constructor sets up the address
 * options and the copy count, Bereit rejects a count that cannot be read, and Erstellen fetches
 * the current hits, leaves out the rows without the chosen address and hands the collected letters
 * to SerienbriefDrucken in one go. Letters and their row names travel in two parallel lists.
 */
#include "letters/Vorlagen6.h"

#include "core/model/Platzname.h"
#include "core/model/Programm.h"
#include "letters/Bewerberbriefdialog.h"
#include "letters/Liegeplatzbriefdialog.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace letters {

Vorlagen6::Vorlagen6()
    : ui::VorlagenDialog(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("vorlage.ini"))),
      Label2(new QLabel(QStringLiteral("Anz. Kopie"), this)),
      Combo1(new QComboBox(this)),
      Text2(new QLineEdit(this)) {
  setObjectName(QStringLiteral("Vorlagen6"));
  Label1->setText(QStringLiteral("Vorlage wählen:"));
  // the old binary formats are converted by the office layer when they are filled
  File1->setPattern(QStringLiteral("*.docx;*.dotx;*.doc;*.dot"));
  Check1 = Option("Check1", QStringLiteral("1. Adresse übernehmen"));
  Check2 = Option("Check2", QStringLiteral("2. Adresse übernehmen"));
  Check3 = Option("Check3", QStringLiteral("Rechnungsadresse"));
  Check4 = Option("Check4", QStringLiteral("Adresse Freistellungen"));
  Check5 = Option("Check5", QStringLiteral("1.+2.Adresse übern."));
  Ausschliessend({Check1, Check2, Check3, Check4, Check5});
  Label2->setObjectName(QStringLiteral("Label2"));
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // Editable, so that counts beyond the five offered can be typed; that is why Bereit has to check
  // the text.
  Combo1->setEditable(true);
  Combo1->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                    QStringLiteral("5")});
  Combo1->setCurrentIndex(0);
  Anfuegen(Label2);
  Anfuegen(Combo1);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->hide();
  Check1->setChecked(true);
}

Adresse Vorlagen6::GewaehlteAdresse() const {
  return AngehakteAdresse({{Check1, Adresse::Erste},
                           {Check2, Adresse::Zweite},
                           {Check3, Adresse::Rechnung},
                           {Check4, Adresse::Freistellung},
                           {Check5, Adresse::ErsteUndZweite}});
}

bool Vorlagen6::Bereit() {
  // This asks whether Kopienzahl yields a number at all, not how large it is.
  if (Kopienzahl(Combo1->currentText())) return true;
  ui::MsgBox(QStringLiteral("Bitte bei \"Anz. Kopie\" eine ganze Zahl eingeben."), ui::vbExclamation);
  return false;
}

bool Vorlagen6::Erstellen(const QString& vorlage) {
  const QList<QStringList> treffer =
      core::P().dienste.rufen(core::einstieg::sucheStatus_Treffer).value_or(QList<QStringList>());
  // No hits, or a call that yields nothing, is told to the user and then returned as true, like a
  // finished run.
  if (treffer.isEmpty()) {
    ui::MsgBox(QStringLiteral("Die Trefferliste ist leer."), ui::vbInformation);
    return true;
  }
  // The fallback 0 stands for a text Kopienzahl cannot read, the case Bereit turns away.
  const int kopien = Kopienzahl(Combo1->currentText()).value_or(0);
  const Adresse adresse = GewaehlteAdresse();
  const QDate heute = QDate::currentDate();
  QList<Briefwerte> briefe;
  QStringList namen;
  for (qsizetype i = 0; i < treffer.size(); ++i) {
    const QStringList& zeile = treffer.at(i);
    Text2->setText(QString::number(i + 1));
    // Skipping before both appends keeps briefe and namen in step, so one index serves both. The
    // row number still counts skipped rows: if only rows 1 and 3 have the address, the names say
    // "Zeile 1" and "Zeile 3".
    if (!TrefferzeileHatAdresse(zeile, adresse)) continue;
    briefe << Trefferserienbriefwerte(zeile, adresse, heute);
    // the row as the list shows it and its berth ("Platz Nr.", while it has none its "ID")
    namen << QStringLiteral("Zeile %1 (Platz %2)").arg(i + 1).arg(core::Platzbezeichnung(zeile.value(43), zeile.value(0)));
  }
  // the run's outcome is told in its messages; the printed letters cannot be taken back
  SerienbriefDrucken(vorlage, briefe, namen, kopien);
  return true;
}

}  // namespace letters

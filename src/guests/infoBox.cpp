/*
 * Asks whether to optimise the database, runs that on a yes and shows the reported steps in a wait
 * window; a failure ends in a message.
 */
#include "guests/infoBox.h"

#include "core/Aktion.h"
#include "guests/model/Optimierung.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Wartecursor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace guests {

infoBox::infoBox() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "infoBox", QStringLiteral("Information"));
  Label1 = core::Element<QLabel>(this, "Label1", QStringLiteral("Bitte Warten...          Datenbank wird Optimiert"));
  Label2 = core::Element<QLabel>(this, "Label2");
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Label1);
  lay->addWidget(Label2);
}

void DatenbankOptimierenFragen() {
  if (ui::MsgBox(QStringLiteral("Wollen Sie die Datenbank jetzt Optimieren ?"), ui::vbYesNo, QStringLiteral("Hinweis")) !=
      ui::vbYes)
    return;
  infoBox* info = infoBox::Vorholen();
  ui::Wartecursor warten;
  QString fehler;
  const bool ok = DatenbankOptimieren(
      [info](const QString& schritt) {
        // The run holds the thread, so the label is painted by hand here; leaving out user input
        // keeps a click from starting another action halfway through.
        info->Label2->setText(schritt);
        info->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      },
      &fehler);
  // Unloaded on success and failure alike, before the message; info must not be used after this.
  infoBox::Entladen();
  if (!ok)
    ui::MsgBox(QStringLiteral("Die Datenbank konnte nicht optimiert werden; die betroffene Tabelle ist unverändert.\n") + fehler,
               ui::vbExclamation, QStringLiteral("Hinweis"));
}

}  // namespace guests

#include "crane/DlgPrintConf5.h"

#include "core/Aktion.h"
#include "core/DlgPrintConf.h"
#include "core/model/Programm.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/rtf/RtfDruck.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace crane {

DlgPrintConf5::DlgPrintConf5() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgPrintConf5", QStringLiteral("Beleg Drucken"));
  RTB = core::Element<RichTextBox>(this, "RTB");
  Check1 = core::Element<QCheckBox>(this, "Check1", QStringLiteral("2 x Drucken"));
  Command1 = core::Knopf(this, "Command1", "Drucken");
  Command1->setDefault(true);
  Command2 = core::Knopf(this, "Command2", "Abbrechen");
  Command3 = core::Knopf(this, "Command3", "Speichern unter");
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Check1);
  knoepfe->addStretch();
  knoepfe->addWidget(Command1);
  knoepfe->addWidget(Command2);
  knoepfe->addWidget(Command3);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(RTB, 1);
  lay->addLayout(knoepfe);
  resize(core::Pixel(10300), core::Pixel(8500));
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, &QDialog::close);
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { Command3_Click(); }));
}

bool DlgPrintConf5::Fuellen(const Kranbeleg& b) {
  beleg_ = b;
  Check1->setChecked(false);
  Command1->setText(b.rechnung ? QStringLiteral("Bestätigen") : QStringLiteral("Drucken"));
  const QString verzeichnis = core::P().sDatenverzeichnis;
  bool angelegt = false;
  QString fehler;
  if (!BelegvorlageSicherstellen(verzeichnis, &angelegt, &fehler)) {
    ui::MsgBox(QStringLiteral("Die Vorlage %1 fehlt im Datenverzeichnis und konnte nicht angelegt werden.\r%2")
                   .arg(kBelegvorlage, fehler),
               ui::vbExclamation, QStringLiteral("Hinweis"));
    return false;
  }
  if (angelegt)
    ui::MsgBox(QStringLiteral("Die Vorlage %1 fehlte im Datenverzeichnis; sie wurde aus der mitgelieferten Vorlage "
                              "angelegt und wird nun verwendet.")
                   .arg(kBelegvorlage),
               ui::vbInformation, QStringLiteral("Hinweis"));
  if (!RTB->LoadFile(vb::DateiFinden(verzeichnis, kBelegvorlage), RichTextBox::rtfRTF, &fehler)) {
    ui::MsgBox(QStringLiteral("Die Vorlage %1 kann nicht gelesen werden.\r%2").arg(kBelegvorlage, fehler),
               ui::vbExclamation, QStringLiteral("Hinweis"));
    return false;
  }
  BelegFuellen(RTB->document(), b, QDate::currentDate());
  return true;
}

void DlgPrintConf5::Command1_Click() {
  // a second press while the step runs, or after it stored the booking, stores nothing more
  if (gebucht_ || laeuft_) return;
  const bool drucken = !beleg_.rechnung;
  laeuft_ = true;
  Command1->setEnabled(false);
  Buchungsergebnis e;
  bool ohneZiel = false;
  {
    // the receipt printer is current while the receipt prints; the one before afterwards. With
    // no printer installed "Kein Drucker installiert." is shown and the receipt goes into a PDF
    // file, asked for here, before the booking's transaction begins.
    std::optional<print::DruckerWechsel> wechsel;
    std::unique_ptr<QPrinter> drucker;
    // a receipt into a PDF file stands at its place before the booking commits; the file it
    // replaced is kept until then, and comes back when the booking does not hold
    print::Druckdatei datei;
    QString name;
    if (drucken) {
      wechsel.emplace(Belegdrucker(core::P().sDruckerKran, core::P().sDruckerQuittung, print::DruckerNamen()));
      name = print::AktuellerDrucker();
      drucker = print::DruckerOeffnen(name);
      if (Check1->isChecked()) drucker->setCopyCount(2);
      ohneZiel = !print::ZielSichern(*drucker);
    }
    if (!ohneZiel) {
      std::function<bool(QString*)> druck;
      if (drucken)
        druck = [&](QString* fehler) { return rtf::Drucken(*RTB->document(), *drucker, name, fehler, &datei); };
      e = Buchen(core::P().sDatenverzeichnis, beleg_, QDateTime::currentDateTime(), druck);
      if (e.stand == Buchungsstand::Gebucht) {
        datei.Bestaetigen();
      } else if (e.stand == Buchungsstand::GedrucktAberNichtGebucht) {
        // a receipt into a PDF file taken back whole: nothing of it is out
        QString zurueck;
        if (datei.Zuruecknehmen(&zurueck)) {
          e.stand = Buchungsstand::NichtGebucht;
          e.meldung = NichtGebuchtMeldung(e.grund);
        } else if (!zurueck.isEmpty()) {
          e.meldung += u'\n' + zurueck;
        }
      }
    }
  }
  laeuft_ = false;
  Command1->setEnabled(true);
  if (ohneZiel) return;  // no PDF file chosen: nothing printed, nothing stored, the receipt stays
  if (e.stand == Buchungsstand::Gebucht) {
    gebucht_ = true;
    close();
    return;
  }
  ui::MsgBox(e.meldung, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
}

void DlgPrintConf5::Command3_Click() { core::DlgPrintConf::SpeichernUnter(RTB); }

bool DlgPrintConf5::Zeigen(const Kranbeleg& b) {
  DlgPrintConf5* d = Instanz();
  if (!d->Fuellen(b)) {
    Entladen();
    return false;
  }
  bool gebucht = false;
  connect(d, &QDialog::finished, d, [d, &gebucht] { gebucht = d->Gebucht(); });
  ModalZeigen();
  return gebucht;
}

}  // namespace crane

#include "guests/DlgPrintConf2.h"

#include "core/Aktion.h"
#include "core/DlgPrintConf.h"
#include "core/Fensterhilfen.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "guests/dlgplatzmiete.h"
#include "guests/model/Gastbeleg.h"
#include "guests/model/Quittung.h"
#include "plan/model/Schnellinfo.h"
#include "platform/db/Fehler.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace guests {

Quittungsdruck::Quittungsdruck(const char* name, const QString& titel, const QString& hinweis)
    : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, name, titel);
  RTB = core::Element<RichTextBox>(this, "RTB");
  Command1 = core::Knopf(this, "Command1", "Drucken");
  Command2 = core::Knopf(this, "Command2", "Abbrechen");
  Command3 = core::Knopf(this, "Command3", "Speichern unter");
  Check1 = core::Element<QCheckBox>(this, "Check1", QStringLiteral("2 x Drucken"));
  Label1 = core::Element<QLabel>(this, "Label1", hinweis);
  Label1->setVisible(!hinweis.isEmpty());
  Label1->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
  Image1 = core::Element<QLabel>(this, "Image1");
  Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Image1);
  knoepfe->addWidget(Check1);
  knoepfe->addStretch();
  knoepfe->addWidget(Command1);
  knoepfe->addWidget(Command2);
  knoepfe->addWidget(Command3);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Label1);
  lay->addWidget(RTB, 1);
  lay->addLayout(knoepfe);
  resize(core::Pixel(10300), core::Pixel(8500));
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { Command3_Click(); }));
}

bool Quittungsdruck::Fuellen(const QString& vorlage, const Gastbeleg& b, bool mitName) {
  const QString verzeichnis = core::P().sDatenverzeichnis;
  bool angelegt = false;
  QString fehler;
  if (!VorlageSicherstellen(verzeichnis, vorlage, &angelegt, &fehler)) {
    ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
    return false;
  }
  if (angelegt)
    ui::MsgBox(QStringLiteral("Die Vorlage %1 fehlte im Datenverzeichnis; eine Standardvorlage wurde angelegt.").arg(vorlage),
               ui::vbInformation, QStringLiteral("Hinweis"));
  if (!RTB->LoadFile(vb::DateiFinden(verzeichnis, vorlage), RichTextBox::rtfRTF, &fehler)) {
    ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
    return false;
  }
  QuittungFuellen(RTB->document(), b, mitName);
  return true;
}

std::unique_ptr<QPrinter> Quittungsdruck::DruckerFragen(bool* nurAuswahl) {
  std::unique_ptr<QPrinter> drucker = print::DruckerOeffnen(print::AktuellerDrucker());
  if (!drucker) return nullptr;
  if (!ui::DruckDialog(drucker.get(), QStringLiteral("Drucken"), RTB->textCursor().hasSelection(), nurAuswahl))
    return nullptr;
  if (Check1->isChecked()) drucker->setCopyCount(2);
  if (!print::ZielSichern(*drucker)) return nullptr;  // no printer, and no PDF file chosen
  return drucker;
}

bool Quittungsdruck::Ausdrucken(QPrinter& drucker, bool nurAuswahl, QString* fehler, print::Druckdatei* offen) {
  return RTB->SelPrint(drucker, print::AktuellerDrucker(), nurAuswahl, fehler, offen);
}

bool Quittungsdruck::Drucken(QString* fehler) {
  bool nurAuswahl = false;
  const std::unique_ptr<QPrinter> drucker = DruckerFragen(&nurAuswahl);
  return drucker && Ausdrucken(*drucker, nurAuswahl, fehler);
}

void Quittungsdruck::Command2_Click() { close(); }

void Quittungsdruck::Command3_Click() { core::DlgPrintConf::SpeichernUnter(RTB); }

// --- the rental's receipt ------------------------------------------------------------------------

DlgPrintConf2::DlgPrintConf2() : Quittungsdruck("DlgPrintConf2", QStringLiteral("Bestätigung Drucken"), QString()) {}

void DlgPrintConf2::Command1_Click() {
  if (!dlgplatzmiete::Geladen()) {
    close();
    return;
  }
  dlgplatzmiete* dialog = dlgplatzmiete::Instanz();
  const std::optional<int64_t> nummer = dialog->Speichern();
  if (!nummer) return;  // the message was shown; both dialogs stay open, nothing is stored
  // the quick-info window shows the berth as taken by a guest, open or not
  plan::Schnellinfo& info = plan::SchnellinfoDaten();
  info.hoehe = 3000;
  if (core::frmMain* h = core::P().frmHaupt) info.Shape1 = core::frmMain::KnopfFarbe(h->Command5);
  plan::SchnellinfoMelden();
  QString fehler;
  if (!Drucken(&fehler))
    ui::MsgBox(QStringLiteral("Beleg Nr. %1 ist gespeichert, wurde aber nicht gedruckt.").arg(*nummer) +
                   (fehler.isEmpty() ? QString() : QStringLiteral("\n\n") + fehler),
               ui::vbExclamation, QStringLiteral("Hinweis"));
  dialog->Abschliessen();
}

void DlgPrintConf2::Command2_Click() {
  if (ui::MsgBox(QStringLiteral("Vorgang Abbrechen?"), ui::vbYesNo, QStringLiteral("Hinweis")) == ui::vbYes) close();
}

// --- reprint and cancellation --------------------------------------------------------------------

DlgPrintConf3::DlgPrintConf3()
    : GezeigterBelegdruck("DlgPrintConf3", QStringLiteral("Bestätigung Drucken"), QString()) {}

void DlgPrintConf3::Command1_Click() {
  // where to print is asked first, while nothing is held; then the receipt is checked against
  // the copy shown and printed while gaeste.mdb is held for reading: one cancelled or changed
  // elsewhere since the list showed it is not printed as a valid confirmation
  bool nurAuswahl = false;
  const std::unique_ptr<QPrinter> drucker = DruckerFragen(&nurAuswahl);
  if (drucker) {
    QString fehler;
    core::WieGezeigt(
        [&] {
          BelegWieGezeigt(gezeigt, beleg, QStringLiteral("gedruckt"),
                          [&](const Gastbeleg&) { Ausdrucken(*drucker, nurAuswahl, &fehler); });
        },
        aktualisieren);
    if (!fehler.isEmpty()) ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
  }
  close();
}

DlgPrintConf4::DlgPrintConf4()
    : GezeigterBelegdruck("DlgPrintConf4", QStringLiteral("Stornierung Drucken"),
                          QStringLiteral("ACHTUNG: Stornierung wird nur durchgeführt wenn Storno gedruckt wird!!")) {}

void DlgPrintConf4::Command1_Click() {
  // where to print is asked first, while nothing is held: a question left standing keeps no
  // file from the other workstations, and cancelled it cancels nothing
  bool nurAuswahl = false;
  const std::unique_ptr<QPrinter> drucker = DruckerFragen(&nurAuswahl);
  if (drucker) {
    bool gedruckt = false;
    QString druckfehler;
    // a slip into a PDF file stands at its place before the cancellation commits; the file it
    // replaced is kept until then, and comes back when the cancellation does not hold
    print::Druckdatei datei;
    core::WieGezeigt(
        [&] {
          try {
            const auto drucken = [&] { return gedruckt = Ausdrucken(*drucker, nurAuswahl, &druckfehler, &datei); };
            if (BelegStornieren(beleg, gezeigt, drucken)) {
              datei.Bestaetigen();
              return;
            }
          } catch (const db::Fehler& e) {
            // a refusal comes before the slip, and a slip into a PDF file is taken back with the
            // cancellation: only a slip on paper, or one that cannot be taken back, is out
            QString zurueck;
            if (!gedruckt || datei.Zuruecknehmen(&zurueck)) throw;
            throw db::Fehler(QStringLiteral("Die Stornierung wurde gedruckt, aber der %1 wurde nicht storniert: %2")
                                 .arg(Belegname(beleg), e.meldung()) +
                             (zurueck.isEmpty() ? QString() : u' ' + zurueck));
          }
          ui::MsgBox((druckfehler.isEmpty() ? QStringLiteral("Die Stornierung wurde nicht gedruckt.") : druckfehler) +
                         QStringLiteral(" Der %1 wurde nicht storniert.").arg(Belegname(beleg)),
                     ui::vbExclamation, QStringLiteral("Hinweis"));
        },
        nullptr);
  }
  // the list as it is now: without the receipt, or showing what changed it
  if (aktualisieren) aktualisieren();
  close();
}

namespace {

// The receipt `beleg` as its list showed it (`gezeigt`), shown in the print dialog `D` filled
// from `vorlage`; a receipt changed or gone since is refused (`tat`: what was not done to it)
// and the list filled anew, and `erlaubt` may refuse it with its message.
template <class D>
void Zeigen(int64_t beleg, const core::Gezeigt& gezeigt, std::function<void()> aktualisieren, const QString& tat,
            const QString& vorlage, bool (*erlaubt)(const Gastbeleg&, QString*) = nullptr) {
  std::optional<Gastbeleg> b;
  if (!core::WieGezeigt([&] { b = BelegWieGezeigt(gezeigt, beleg, tat); }, aktualisieren) || !b) return;
  QString fehler;
  if (erlaubt && !erlaubt(*b, &fehler)) {
    ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
    return;
  }
  D* d = D::Instanz();
  if (!d->Fuellen(vorlage, *b, true)) {
    D::Entladen();
    return;
  }
  d->beleg = beleg;
  d->gezeigt = gezeigt;
  d->aktualisieren = std::move(aktualisieren);
  D::ModalZeigen();
}

}  // namespace

void BuchungEinsehen(int64_t beleg, const core::Gezeigt& gezeigt, std::function<void()> aktualisieren) {
  Zeigen<DlgPrintConf3>(beleg, gezeigt, std::move(aktualisieren), QStringLiteral("gedruckt"), kQuittungsvorlage);
}

void BuchungStornieren(int64_t beleg, const core::Gezeigt& gezeigt, std::function<void()> aktualisieren) {
  // the slip shows the receipt as the list showed it, and only while it is stored so
  Zeigen<DlgPrintConf4>(beleg, gezeigt, std::move(aktualisieren), QStringLiteral("storniert"), kStornovorlage,
                        &StornoErlaubt);
}

}  // namespace guests

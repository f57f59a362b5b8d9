/*
 * Previews a filled RTF template and lets the user print or save it. VorlageZeigen drives the
 * sequence: VorlageBereitstellen makes sure the template file exists, the shared window loads it,
 * the caller's function fills in the document, and the window opens modally. The buttons then work
 * on the text in RTB, so the template file itself stays unfilled.
 */
#include "core/DlgPrintConf.h"

#include "core/model/Programm.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Speicherdialog.h"
#include "platform/vb/Dateien.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace core {

DlgPrintConf::DlgPrintConf() {
  setObjectName(QStringLiteral("DlgPrintConf"));
  setWindowTitle(QStringLiteral("Datenblatt Drucken"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  RTB = new RichTextBox(this);
  RTB->setObjectName(QStringLiteral("RTB"));
  Command1 = new QPushButton(QStringLiteral("Drucken"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("Speichern unter"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command3 = new QPushButton(QStringLiteral("Abbrechen"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Image1);
  knoepfe->addStretch();
  knoepfe->addWidget(Command1);
  knoepfe->addWidget(Command2);
  knoepfe->addWidget(Command3);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(RTB, 1);
  lay->addLayout(knoepfe);
  // 10300 twips wide, a fixed border: the user cannot resize the window.
  setFixedSize(10300 / 15, 7500 / 15);

  connect(Command1, &QPushButton::clicked, this, &DlgPrintConf::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &DlgPrintConf::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &DlgPrintConf::Command3_Click);
}

// Closes the window only after a successful print; after an error or a cancelled file question it
// stays open for another try. The inner block ends before close(), so the former printer is
// current again by then.
void DlgPrintConf::Command1_Click() {
  // The list printer is current while the page prints; the one before is current again after.
  QString fehler;
  {
    print::DruckerWechsel wechsel(P().sDruckerAllgemein);
    if (!wechsel.ok()) return;
    // without a printer "Kein Drucker installiert." was shown and the page goes into a PDF file
    if (!RTB->SelPrint(print::AktuellerDrucker(), &fehler)) {
      // cancelled question for the file: nothing printed, the window stays
      if (!fehler.isEmpty()) ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
      return;
    }
  }
  close();
}

void DlgPrintConf::Command2_Click() { SpeichernUnter(RTB); }

// Works only on the box it is given and on no other state of the window. An empty file name means
// that nothing was chosen, and nothing is written.
void DlgPrintConf::SpeichernUnter(const RichTextBox* rtb) {
  const QString gewaehlt = ui::DateiSpeichernMitEndung(QStringLiteral("Speichern unter"),
                                                      QStringLiteral("RTF-Dokument (*.rtf)|*.rtf"), QString(),
                                                      QString(), QStringLiteral(".rtf"));
  if (gewaehlt.isEmpty()) return;
  QString fehler;
  if (!rtb->SaveFile(gewaehlt, RichTextBox::rtfRTF, &fehler))
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
}

void DlgPrintConf::Command3_Click() { close(); }

// Gives the path of the template, or an empty string when it was missing and could not be created.
// An existing file is used as it is and never replaced by `standard`, so a template adapted by the
// user is kept.
QString VorlageBereitstellen(const QString& name, const QByteArray& standard) {
  const QString pfad = vb::DateiFinden(P().sDatenverzeichnis, name);
  if (!QFileInfo::exists(pfad)) {
    QString fehler;
    if (!vb::DateiSchreiben(pfad, standard, &fehler)) {
      ui::MsgBox(QStringLiteral("Die Vorlage %1 fehlt im Datenverzeichnis und konnte nicht angelegt werden.\r%2")
                     .arg(name, fehler));
      return QString();
    }
    ui::MsgBox(QStringLiteral("Die Vorlage %1 fehlte im Datenverzeichnis; sie wurde aus der mitgelieferten Vorlage "
                              "angelegt und wird nun verwendet.")
                   .arg(name));
  }
  return pfad;
}

// True means that the window was shown, not that anything was printed or saved. `fuellen` must be
// callable; it runs after loading, because it works on the loaded document.
bool VorlageZeigen(QWidget* besitzer, const QString& name, const QByteArray& standard,
                   const std::function<void(QTextDocument*)>& fuellen, const QString& titel) {
  const QString pfad = VorlageBereitstellen(name, standard);
  if (pfad.isEmpty()) return false;
  DlgPrintConf* d = DlgPrintConf::Instanz();
  QString fehler;
  if (!d->RTB->LoadFile(pfad, RichTextBox::rtfRTF, &fehler)) {
    DlgPrintConf::Entladen();
    ui::MsgBox(fehler);
    return false;
  }
  fuellen(d->RTB->document());
  d->RTB->SelStart(0);
  if (!titel.isEmpty()) d->setWindowTitle(titel);
  // The flags are passed along because setParent without them would turn the dialog into a plain
  // child widget inside `besitzer` instead of a window of its own.
  if (besitzer) d->setParent(besitzer, d->windowFlags());
  DlgPrintConf::ModalZeigen();
  return true;
}

}  // namespace core

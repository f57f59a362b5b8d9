#include "berth/Liegeplatzdatendruck.h"

#include "core/DlgPrintConf.h"
#include "core/model/Programm.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QFileInfo>

namespace berth {

namespace {

// The template in the data directory, written from the shipped one when it is missing there.
// The empty text when it could not be written (the message was shown).
QString VorlageBereitstellen() {
  const QString name = QString::fromLatin1(kLiegeplatzdatenVorlage);
  const QString pfad = vb::DateiFinden(core::P().sDatenverzeichnis, name);
  if (QFileInfo::exists(pfad)) return pfad;
  QString fehler;
  if (!vb::DateiSchreiben(pfad, StandardvorlageLiegeplatzdaten(), &fehler)) {
    ui::MsgBox(QStringLiteral("Die Vorlage %1 fehlt im Datenverzeichnis und konnte nicht angelegt werden.\r%2")
                   .arg(name, fehler));
    return QString();
  }
  ui::MsgBox(QStringLiteral("Die Vorlage %1 fehlte im Datenverzeichnis; sie wurde aus der mitgelieferten Vorlage "
                            "angelegt und wird nun verwendet.")
                 .arg(name));
  return pfad;
}

}  // namespace

bool LiegeplatzdatenDrucken(QWidget* besitzer, const Platzhalterwerte& werte) {
  const QString pfad = VorlageBereitstellen();
  if (pfad.isEmpty()) return false;
  core::DlgPrintConf* d = core::DlgPrintConf::Instanz();
  QString fehler;
  if (!d->RTB->LoadFile(pfad, RichTextBox::rtfRTF, &fehler)) {
    core::DlgPrintConf::Entladen();
    ui::MsgBox(fehler);
    return false;
  }
  PlatzhalterFuellen(d->RTB->document(), werte);
  d->RTB->SelStart(0);
  d->setWindowTitle(QStringLiteral("Liegeplatzdaten - Druckvorschau"));
  if (besitzer) d->setParent(besitzer, d->windowFlags());
  core::DlgPrintConf::ModalZeigen();
  return true;
}

}  // namespace berth

// The print preview of the RTF pages ("Datenblatt Drucken"): a caller loads a template into
// RTB, replaces its placeholders and shows the window; the user prints the page on the list
// printer, saves it as an RTF file or closes the window.
//
//   auto* d = core::DlgPrintConf::Instanz();
//   d->RTB->LoadFile(vb::DateiFinden(P().sDatenverzeichnis, QStringLiteral("preisliste.rtf")));
//   if (d->RTB->Find(QStringLiteral("$Name")) >= 0) d->RTB->SelText(name);
//   d->exec();
//
// "Drucken" prints the selection, or the whole page when nothing is selected, on the general
// printer for lists (sDruckerAllgemein; the first installed printer when that one is not
// installed), puts the printer that was current back and closes the window. "Speichern unter"
// saves the page as RTF under the name typed, with ".rtf" added unless the name ends with it,
// and leaves the window open. "Abbrechen" closes it.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <functional>

class QLabel;
class QTextDocument;
class QPushButton;
class RichTextBox;

namespace core {

class DlgPrintConf : public QDialog, public EinzelFenster<DlgPrintConf> {
  Q_OBJECT
 public:
  DlgPrintConf();

  RichTextBox* RTB;
  QPushButton* Command1;  // "Drucken"
  QPushButton* Command2;  // "Speichern unter"
  QPushButton* Command3;  // "Abbrechen"
  QLabel* Image1;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  // "Speichern unter" of every receipt page: the save dialog, then the page as RTF under the
  // name chosen, ".rtf" added unless it ends with it (a file under the completed name asked
  // about, ui::DateiSpeichernMitEndung); a cancelled dialog saves nothing.
  static void SpeichernUnter(const RichTextBox* rtb);
};

// Loads the template `name` of the data directory into the preview, lets `fuellen` replace its
// placeholders, gives the preview the caption `titel` (its own when empty) and shows it
// modally over `besitzer`; returns once it is closed. A template missing in the data
// directory is first written there from `standard`, and the user is told so. False, with a
// message, when the template cannot be written or read (no preview opens then).
// The path of the template `name` in the data directory; when it is missing there it is first
// written from `standard` and the user is told so. Empty, with a message, when it cannot be
// written.
QString VorlageBereitstellen(const QString& name, const QByteArray& standard);

bool VorlageZeigen(QWidget* besitzer, const QString& name, const QByteArray& standard,
                   const std::function<void(QTextDocument*)>& fuellen, const QString& titel = QString());

}  // namespace core

/*
 * Edits the export file's name and folder and the waiting list's cut-off date, which live in two
 * settings files. The constructor builds the dialog and loads both files, reporting each one that
 * exists but cannot be read. Command1_Click changes nothing but the folder box; Command2_Click
 * checks the boxes, writes both files and closes the dialog.
 */
#include "fees/VRSGST.h"

#include "core/Aktion.h"
#include "core/model/Programm.h"
#include "fees/Vorgabenhilfen.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Wartelisteneinstellungen.h"
#include "platform/ui/Dialoge.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fees {

VRSGST::VRSGST() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "VRSGST", QStringLiteral("VRSG-Exportverweise"));
  setModal(false);
  auto* l = new QGridLayout(this);
  Label1 = core::Element<QLabel>(this, "Label1", QStringLiteral("Dateibezeichnung"));
  Text1 = core::Element<QLineEdit>(this, "Text1");
  Label2 = core::Element<QLabel>(this, "Label2", QStringLiteral("Pfad für Datenexport"));
  Command1 = core::Knopf(this, "Command1", "Zeigen");
  Text2 = core::Element<QLineEdit>(this, "Text2");
  Text2->setMinimumWidth(core::Pixel(5000));
  Label3 = core::Element<QLabel>(this, "Label3", QStringLiteral("Stichtag für Datenexport aus Warteliste"));
  Text3 = core::Element<QLineEdit>(this, "Text3");
  Command2 = core::Knopf(this, "Command2", "Speichern");
  Command3 = core::Knopf(this, "Command3", "Abbrechen");
  l->addWidget(Label1, 0, 0, 1, 2);
  l->addWidget(Text1, 0, 2);
  l->addWidget(Label2, 1, 0, 1, 3);
  l->addWidget(Command1, 2, 0);
  l->addWidget(Text2, 2, 1, 1, 2);
  auto* linie = new QFrame(this);
  linie->setFrameShape(QFrame::HLine);
  l->addWidget(linie, 3, 0, 1, 3);
  l->addWidget(Label3, 4, 0, 1, 2);
  l->addWidget(Text3, 4, 2);
  l->addLayout(core::KnopfZeile({Command2, Command3}), 5, 0, 1, 3);

  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command3, &QPushButton::clicked, this, &QWidget::close);

  // load: a missing file leaves its boxes empty
  const QString d = core::P().sDatenverzeichnis;
  QString fehler;
  if (const auto v = journal::ExportVerweiseLesen(d, &fehler)) {
    Text1->setText(v->bezeichnung);
    Text2->setText(v->ordner);
  } else {
    LesefehlerMelden(d, QStringLiteral("exvrsg.ini"), fehler);
  }
  // The variable serves both reads, so a text left by the first must not be reported under the
  // second file's name.
  fehler.clear();
  if (const auto s = journal::WartelistenstichtagLesen(d, &fehler)) Text3->setText(*s);
  else LesefehlerMelden(d, QStringLiteral("exvrsg2.ini"), fehler);
}

void VRSGST::Command1_Click() {
  const QString ordner = ui::VerzeichnisWaehlen(QStringLiteral("Ordner wählen"), Text2->text());
  // cleanPath tidies the chosen path, so "C:/a//b/../c" becomes "C:/a/c".
  if (!ordner.isEmpty()) Text2->setText(QDir::cleanPath(ordner));
}

bool VRSGST::Command2_Click() {
  // None of the three is marked as a number, so this looks for double quotes; folder and date get
  // their own checks below.
  if (!VorgabenPruefen({{Label1->text(), Text1, false}, {Label2->text(), Text2, false}, {Label3->text(), Text3, false}}))
    return false;
  // Returns false so that a refusal can show its message and leave the function in one statement.
  auto melden = [](const QString& m) {
    ui::MsgBox(m, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
    return false;
  };
  // the exports write into this folder and the waiting lists need a real cut-off date
  const QString ordner = Text2->text().trimmed();
  // Tests the trimmed path, which is also the one written. An empty path is named as "" in the
  // message, so that the sentence does not show a gap.
  if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
    return melden(QStringLiteral("Der Ordner %1 besteht nicht.").arg(ordner.isEmpty() ? QStringLiteral("\"\"") : ordner));
  // What is stored is the value StichtagPruefen returns, not the text of the box.
  const std::optional<QString> stichtag = journal::StichtagPruefen(Text3->text());
  if (!stichtag)
    return melden(QStringLiteral("Der Stichtag \"%1\" ist kein Datum (TT.MM.JJJJ).").arg(Text3->text()));
  const QString d = core::P().sDatenverzeichnis;
  QString fehler;
  // The second file is written after the first has succeeded. If the second fails, the first
  // already holds the new values; the dialog stays open and another "Speichern" writes both.
  if (!journal::ExportVerweiseSchreiben(d, {Text1->text(), ordner}, &fehler) ||
      !journal::WartelistenstichtagSchreiben(d, *stichtag, &fehler)) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbCritical, QStringLiteral("Hinweis"));
    return false;
  }
  close();
  return true;
}

}  // namespace fees

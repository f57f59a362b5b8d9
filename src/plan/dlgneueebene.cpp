/*
 * Collects name, code and template for a new plan and has PlanAnlegen create it. The check box
 * decides where the template comes from: ticked means template.mpd from the program directory,
 * unticked means the file named in lblvorlagenanzeige. That label is shared state: this dialog
 * writes status texts into it, dlgebenenvorlage writes the chosen file name, and Command1_Click
 * has to tell the two apart. After a success an open dlgebene is refreshed.
 */
#include "plan/dlgneueebene.h"

#include "core/model/Programm.h"
#include "plan/Fensterhilfen.h"
#include "plan/Planverwaltung.h"
#include "plan/dlgebene.h"
#include "plan/dlgebenenvorlage.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace plan {

namespace {
// These texts appear in the label that otherwise carries a file name, and Command1_Click compares
// against all three. A new status text has to be added to that comparison, or it would be taken
// for a file.
const char* const kKeineVorlage = "keine Vorlage";
const char* const kKeineVorlageVerwenden = "keine Vorlage verwenden";
const char* const kNochKeine = "noch keine Vorlage gewählt";
}  // namespace

dlgneueebene::dlgneueebene() : QDialog(Hauptfenster()) {
  DialogEinrichten(this, "dlgneueebene", QStringLiteral("Neuen Hafengrundriss Anlegen"));
  lblneufile = new QLineEdit(this);
  lblneufile->setObjectName(QStringLiteral("lblneufile"));
  lblneufile->setToolTip(QStringLiteral("Achtung, keine Sonderzeichen verwenden!!"));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Check1 = new QCheckBox(QStringLiteral("keine Vorlage "), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  VorlageWaehlen = new QPushButton(QStringLiteral("Vorlage Wählen"), this);
  VorlageWaehlen->setObjectName(QStringLiteral("dlgneueebene"));
  // Keeps Enter from setting off the template choice by making this the dialog's default button.
  VorlageWaehlen->setAutoDefault(false);
  lblvorlagenanzeige = new QLabel(this);
  lblvorlagenanzeige->setObjectName(QStringLiteral("lblvorlagenanzeige"));
  Command1 = Knopf(this, "Command1", "Speichern");
  Command2 = Knopf(this, "Command2", "Abbrechen");
  Command3 = Knopf(this, "Command3", "Hilfe");

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Hafen Bezeichnung:"), lblneufile);
  form->addRow(QStringLiteral("HafenNr.:"), Text1);
  auto* vorlage = new QHBoxLayout;
  vorlage->addWidget(Check1);
  vorlage->addWidget(VorlageWaehlen);
  vorlage->addStretch();
  form->addRow(vorlage);
  form->addRow(QStringLiteral("Vorlagezeichnung:"), lblvorlagenanzeige);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  for (QPushButton* b : {Command1, Command2, Command3}) knoepfe->addWidget(b);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(form);
  lay->addLayout(knoepfe);

  // Replaces the label's content at each change of the tick, so a file name chosen earlier is
  // dropped when the box is ticked.
  connect(Check1, &QCheckBox::toggled, this, [this](bool an) {
    lblvorlagenanzeige->setText(QString::fromUtf8(an ? kKeineVorlageVerwenden : kNochKeine));
  });
  connect(VorlageWaehlen, &QPushButton::clicked, this, &dlgneueebene::VorlageWaehlen_Click);
  connect(Command1, &QPushButton::clicked, this, &dlgneueebene::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::close);

  // Has to come after the connect above, because the change from unticked to ticked is what puts
  // the first text into the label.
  Check1->setChecked(true);
}

void dlgneueebene::Zeigen() {
  // Changes the label only. Whether a template is used is decided by the tick in Check1 when
  // saving.
  Instanz()->lblvorlagenanzeige->setText(QString::fromUtf8(kKeineVorlage));
  Vorholen();
}

void dlgneueebene::VorlageWaehlen_Click() {
  dlgebenenvorlage* v = dlgebenenvorlage::Instanz();
  // Reads the directory at each click, before the dialog is brought up, so drawings added since
  // the last time are listed.
  v->OrdnerSetzen(core::P().sZeichnungsverzeichnis, QStringLiteral("*.mpd"));
  dlgebenenvorlage::Vorholen();
  v->vorlagenbezeichnung->setText(QString::fromUtf8(kNochKeine));
  // If the box was ticked, this sets the label to "noch keine Vorlage gewählt". If it was already
  // unticked no signal is sent, and a file chosen earlier stays in the label.
  Check1->setChecked(false);
  v->Checktemplate->setChecked(false);
  v->maptemplate->ScrollBars(false);
}

// Checks the input, settles the template path, then creates the plan. Each early return leaves the
// dialog open with its entries, so the user can correct them and save again.
void dlgneueebene::Command1_Click() {
  const auto& p = core::P();
  const QString name = lblneufile->text();
  const QString kuerzel = Text1->text();
  if (name.isEmpty() || kuerzel.isEmpty()) return;
  QString vorlage;
  if (Check1->isChecked()) {
    // The empty plan lies in the program directory, unlike the drawings offered by
    // dlgebenenvorlage, which come from the drawings directory.
    vorlage = vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("template.mpd"));
  } else {
    const QString datei = lblvorlagenanzeige->text();
    // the state texts of the label name no file
    if (datei.isEmpty() || datei == QString::fromUtf8(kNochKeine) || datei == QString::fromUtf8(kKeineVorlage) ||
        datei == QString::fromUtf8(kKeineVorlageVerwenden)) {
      ui::MsgBox(QStringLiteral("Bitte eine Vorlage wählen oder \"keine Vorlage\" ankreuzen."), ui::vbOKOnly,
                 QStringLiteral("Hinweis"));
      return;
    }
    vorlage = vb::DateiFinden(p.sZeichnungsverzeichnis, datei);
  }
  QString meldung;
  const auto id = PlanAnlegen(name, kuerzel, vorlage, &meldung);
  // An empty result means that no plan was created; the message then tells why.
  if (!id) {
    ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
    return;
  }
  // Asks first whether the plan management is loaded, so that only an existing dialog is
  // refreshed.
  if (dlgebene::Geladen()) {
    dlgebene* verwaltung = dlgebene::Instanz();
    verwaltung->ListeFuellen();
    // ListeFuellen leaves nothing selected, so no selection handler would load the new drawing. It
    // is loaded directly, under the file name derived from the new id.
    verwaltung->Mapvoransicht->MapLoad(vb::Pfad(p.sZeichnungsverzeichnis, PlanDateiname(*id)));
    verwaltung->activateWindow();
    verwaltung->setFocus();
  }
  close();
}

}  // namespace plan

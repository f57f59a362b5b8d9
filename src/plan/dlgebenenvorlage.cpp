/*
 * Lets the user pick an existing drawing as the template for a new plan and previews the selected
 * one. OrdnerSetzen has to run first: it fills the list and remembers the directory that
 * DateiGewaehlt needs to build the path for the preview. Closing with Command1 writes the bare
 * file name into the label of the dlgneueebene instance, which reads it when saving; "Abbruch"
 * leaves that label alone.
 */
#include "plan/dlgebenenvorlage.h"

#include "plan/Fensterhilfen.h"
#include "plan/Vorschau.h"
#include "plan/dlgneueebene.h"
#include "platform/map/MapControl.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace plan {

dlgebenenvorlage::dlgebenenvorlage() : QDialog(Hauptfenster()) {
  DialogEinrichten(this, "dlgebenenvorlage", QStringLiteral("Plan als Vorlage wählen:"));
  lblvorlagenauswahl = new QListWidget(this);
  lblvorlagenauswahl->setObjectName(QStringLiteral("lblvorlagenauswahl"));
  vorlagenbezeichnung = new QLineEdit(this);
  vorlagenbezeichnung->setObjectName(QStringLiteral("vorlagenbezeichnung"));
  maptemplate = new map::MapControl(this);
  maptemplate->setObjectName(QStringLiteral("maptemplate"));
  maptemplate->setMinimumSize(320, 240);
  Checktemplate = new QCheckBox(QStringLiteral("Scrollbalken in Voransicht"), this);
  Checktemplate->setObjectName(QStringLiteral("Checktemplate"));
  Label5 = new QLabel(QStringLiteral("wenn Sie in das Fenster klicken, kann mit den +/- Tasten gezoomt werden."), this);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label5->setWordWrap(true);
  Command1 = Knopf(this, "Command1", "Schließen");
  Command2 = Knopf(this, "Command2", "Abbruch");
  Command3 = Knopf(this, "Command3", "Hilfe");

  auto* links = new QVBoxLayout;
  links->addWidget(new QLabel(QStringLiteral("Vorhandene Pläne:"), this));
  links->addWidget(lblvorlagenauswahl, 1);
  links->addWidget(new QLabel(QStringLiteral("ausgewählte Vorlage:"), this));
  links->addWidget(vorlagenbezeichnung);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(new QLabel(QStringLiteral("Planvoransicht:"), this));
  rechts->addWidget(maptemplate, 1);
  rechts->addWidget(Checktemplate);
  rechts->addWidget(Label5);
  auto* oben = new QHBoxLayout;
  oben->addLayout(links, 1);
  oben->addLayout(rechts, 2);
  auto* unten = new QHBoxLayout;
  unten->addStretch();
  for (QPushButton* b : {Command1, Command2, Command3}) unten->addWidget(b);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben, 1);
  lay->addLayout(unten);

  VorschauMausAnschliessen(maptemplate);
  connect(lblvorlagenauswahl, &QListWidget::itemSelectionChanged, this, [this] { DateiGewaehlt(); });
  VorschauSteuerung(maptemplate, Checktemplate);
  connect(Command1, &QPushButton::clicked, this, &dlgebenenvorlage::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::close);
}

// Can be called again for a new listing: the old entries are dropped and the directory is read
// afresh. A directory without matching files gives an empty list and no message.
void dlgebenenvorlage::OrdnerSetzen(const QString& verzeichnis, const QString& muster) {
  verzeichnis_ = verzeichnis;
  // Keeps clearing and refilling from reaching DateiGewaehlt, which would otherwise react to
  // selections that are about to vanish.
  const QSignalBlocker sperre(lblvorlagenauswahl);
  lblvorlagenauswahl->clear();
  QDir ordner(verzeichnis);
  ordner.setNameFilters({muster});
  // Leaves out subdirectories, even one whose name fits the pattern.
  ordner.setFilter(QDir::Files);
  ordner.setSorting(QDir::Name | QDir::IgnoreCase);
  lblvorlagenauswahl->addItems(ordner.entryList());
  lblvorlagenauswahl->clearSelection();
}

void dlgebenenvorlage::DateiGewaehlt() {
  const QListWidgetItem* e = GewaehlterEintrag(lblvorlagenauswahl);
  // Without a selection the last preview and name stay in place.
  if (!e) return;
  // The entries are bare file names, so the remembered directory is put in front of them here.
  maptemplate->MapLoad(vb::Pfad(verzeichnis_, e->text()));
  vorlagenbezeichnung->setText(e->text());
}

// What counts is the selected entry, not the text in vorlagenbezeichnung, which can be edited.
// With nothing selected the label becomes empty, and dlgneueebene then asks for a template when
// the user saves.
void dlgebenenvorlage::Command1_Click() {
  const QListWidgetItem* e = GewaehlterEintrag(lblvorlagenauswahl);
  dlgneueebene::Instanz()->lblvorlagenanzeige->setText(e ? e->text() : QString());
  close();
  HauptfensterFokus();
}

}  // namespace plan

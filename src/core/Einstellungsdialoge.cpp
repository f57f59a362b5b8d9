/*
 * Builds three settings dialogs over small ini files and registers them, with two other windows,
 * in the program's service table. Each constructor fills its controls through lesenOderMelden,
 * which also sets a flag per file when that file exists but cannot be read. The OK handlers test
 * these flags before writing, so an unreadable file stays as it is on disk. A write that fails is
 * reported and leaves the dialog open with the user's input. DlgEigenschaften edits ve.ini and
 * sp.ini in the lists veIni_ and spIni_, and its control handlers must keep these in step because
 * the writers take their values from there.
 */
#include "core/Einstellungsdialoge.h"

#include "core/DlgBerechtigung.h"
#include "core/Fensterhilfen.h"
#include "core/Meldungen.h"
#include "core/aktivhilfe.h"
#include "core/model/Programm.h"
#include "core/model/Verzeichnisse.h"
#include "core/frmMain.h"
#include "platform/print/Drucker.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace core {

namespace {

// The items of a settings file the dialog shows and writes back with its button `knopf`, whose
// writer writes `eintraege`: a missing file has none; a damaged one (too large, cut short, with
// fewer items among them) none either, named in a message, and the button writes it anew; one
// that is there but cannot be read is named in a message and marked in *unlesbar, so the
// dialog never writes it back empty.
QStringList lesenOderMelden(const QString& pfad, int eintraege, const char* knopf, bool* unlesbar) {
  QString meldung;
  // The button's caption goes into the text in place of %1, so it must match the button that
  // really writes the file, for example "Schliessen" in DlgEigenschaften.
  const QStringList items = vb::Einstellungsdatei::LesenZumBearbeiten(
      pfad, eintraege, QStringLiteral("die Vorgaben werden gezeigt; „%1“ schreibt die Datei neu.").arg(QString::fromUtf8(knopf)),
      &meldung, unlesbar);
  // The callers are the dialogs' constructors, so this message comes before the dialog itself is
  // visible.
  if (!meldung.isEmpty()) FehlerMelden(meldung);
  return items;
}

}  // namespace

// --- Verzeichnisse -------------------------------------------------------------

dlgverzeichnisse::dlgverzeichnisse(QWidget* parent) : QDialog(parent ? parent : Hauptfenster()) {
  setObjectName(QStringLiteral("dlgverzeichnisse"));
  setWindowTitle(QStringLiteral("Verzeichnisse"));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  auto* rahmen = new QGroupBox(QStringLiteral("Suchpfade für Netzwerk"), this);
  auto* form = new QVBoxLayout(rahmen);
  form->addWidget(new QLabel(QStringLiteral("Datenbank (dravdata)"), rahmen));
  form->addWidget(Text1);
  form->addWidget(new QLabel(QStringLiteral("Zeichnungen (Ebenen)"), rahmen));
  form->addWidget(Text2);
  OKButton = Knopf(this, "OKButton", "OK");
  CancelButton = Knopf(this, "CancelButton", "Abbrechen");
  auto* knoepfe = KnopfZeile({OKButton, CancelButton});
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(rahmen);
  lay->addLayout(knoepfe);
  setMinimumWidth(480);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  // value() gives an empty string for an item the list does not have, so a missing or damaged file
  // leaves both fields empty and OKButton_Click refuses them until they are filled.
  const QStringList items =
      lesenOderMelden(vb::DateiFinden(P().sProgrammverzeichnis, QStringLiteral("dravex.ini")), 2, "OK", &unlesbar_);
  Text1->setText(items.value(0));
  Text2->setText(items.value(1));
}

// Checks both paths, writes them and closes. The new paths go only into the file, not into the
// running program state, which is why a restart is asked for at the end.
void dlgverzeichnisse::OKButton_Click() {
  if (unlesbar_) {  // named at the load; never written back
    reject();
    return;
  }
  // a directory that does not exist would stop the next start: say so now
  for (QLineEdit* t : {Text1, Text2}) {
    // The path is tested trimmed, just as it is written below. The first bad field gets the focus
    // and ends the check, so when both are wrong the second is reported on the next OK.
    const QString pfad = t->text().trimmed();
    if (pfad.isEmpty() || !QFileInfo(pfad).isDir()) {
      ui::MsgBox(QStringLiteral("Das Verzeichnis \"%1\" existiert nicht.").arg(pfad), ui::vbExclamation,
                 QStringLiteral("Hinweis"));
      t->setFocus();
      return;
    }
  }
  QString fehler;
  if (!DravexIniSchreiben(P().sProgrammverzeichnis, Text1->text().trimmed(), Text2->text().trimmed(), &fehler)) {
    FehlerMelden(fehler);
    return;
  }
  // Closing comes first, so the restart message appears only after the file was written and the
  // dialog has gone.
  accept();
  ui::MsgBox(QStringLiteral("ACHTUNG!! Dravex muß jetzt neu gestartet werden."));
}

// --- Voreinstellungen ----------------------------------------------------------

DlgEigenschaften::DlgEigenschaften(QWidget* parent) : QDialog(parent ? parent : Hauptfenster()) {
  setObjectName(QStringLiteral("DlgEigenschaften"));
  setWindowTitle(QStringLiteral("Voreinstellungen"));
  auto& p = P();
  TabStrip1 = new QTabWidget(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));

  auto* allgemein = new QWidget;
  allgemein->setObjectName(QStringLiteral("Frame1_0"));
  Check1 = new QCheckBox(QStringLiteral("Zoom auf selektierte Objekte"), allgemein);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check2 = new QCheckBox(QStringLiteral("Aktive Hilfe"), allgemein);
  Check2->setObjectName(QStringLiteral("Check2"));
  Check3 = new QCheckBox(QStringLiteral("Schlüssel in Grundrissen markieren (Geschwindigkeitsverlust) "), allgemein);
  Check3->setObjectName(QStringLiteral("Check3"));
  auto* l0 = new QVBoxLayout(allgemein);
  l0->addWidget(Check1);
  l0->addWidget(Check2);
  l0->addWidget(Check3);
  l0->addStretch();

  auto* schliessplan = new QWidget;
  schliessplan->setObjectName(QStringLiteral("Frame1_1"));
  Command1 = Knopf(schliessplan, "Command1", "Matrix");
  Command2 = Knopf(schliessplan, "Command2", "Zylinder Tabelle");
  Command3 = Knopf(schliessplan, "Command3", "Gruppen-Schlüssel Tabelle");
  auto* l1 = new QVBoxLayout(schliessplan);
  l1->addWidget(new QLabel(QStringLiteral("Schliessplan Farben"), schliessplan));
  l1->addWidget(Command1);
  l1->addWidget(Command2);
  l1->addWidget(Command3);
  l1->addStretch();

  auto* kopf = new QWidget;
  kopf->setObjectName(QStringLiteral("Frame2"));
  auto* l2 = new QVBoxLayout(kopf);
  for (int i = 0; i < 7; ++i) {
    Text[i] = new QLineEdit(kopf);
    Text[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    l2->addWidget(Text[i]);
  }
  TabStrip1->addTab(allgemein, QStringLiteral("Allgemein"));
  TabStrip1->addTab(schliessplan, QStringLiteral("Schliessplan"));
  TabStrip1->addTab(kopf, QStringLiteral("Projektkopf"));

  OKButton = Knopf(this, "OKButton", "Schliessen");
  Command4 = Knopf(this, "Command4", "Abbrechen");
  auto* knoepfe = KnopfZeile({OKButton, Command4});
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(TabStrip1);
  lay->addLayout(knoepfe);

  // Connected before the load below, so that ticking the box there also passes through here. Only
  // the list changes; the file is written by VEspeichern on OK. The guard keeps index 0 valid
  // should the list be empty.
  connect(Check1, &QCheckBox::toggled, this, [this](bool an) {
    if (veIni_.isEmpty()) veIni_ << QString();
    veIni_[0] = an ? QStringLiteral("1") : QStringLiteral("0");
  });
  // Unlike the zoom box, this one changes the program state the moment it is toggled and touches
  // neither of the lists that OK writes.
  connect(Check3, &QCheckBox::toggled, this, [](bool an) { P().bSchluesselMarkieren = an; });
  // The second argument is the item's number in sp.ini counted from 1, the third the number of the
  // table to colour. The item numbers must match those in `farben` at the end of this constructor.
  connect(Command1, &QPushButton::clicked, this, [this] { FarbeWaehlen(Command1, 18, 1); });
  connect(Command2, &QPushButton::clicked, this, [this] { FarbeWaehlen(Command2, 20, 2); });
  connect(Command3, &QPushButton::clicked, this, [this] { FarbeWaehlen(Command3, 22, 3); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] {
    reject();
    HauptfensterFokus();
  });

  // load
  Check3->setChecked(p.bSchluesselMarkieren);
  const QStringList kopfzeilen =
      lesenOderMelden(vb::DateiFinden(p.sDatenverzeichnis, QStringLiteral("ph.ini")), 7, "Schliessen", &phUnlesbar_);
  for (int i = 0; i < 7; ++i) Text[i]->setText(kopfzeilen.value(i));
  spIni_ = lesenOderMelden(vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("sp.ini")), 26, "Schliessen",
                           &spUnlesbar_);
  spIni_ << QString();
  const QString ve = vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("ve.ini"));
  veIni_ = lesenOderMelden(ve, 1, "Schliessen", &veUnlesbar_);
  QString meldung;
  // Judged on the list as it was read; the default for an empty list is filled in only afterwards.
  const bool zoom = ZoomAusVeIni(veIni_, ve, &meldung);
  if (veIni_.isEmpty()) veIni_ << QStringLiteral("0");
  if (!meldung.isEmpty()) {
    FehlerMelden(meldung);
    veIni_[0] = QStringLiteral("0");  // what the dialog shows is what it writes
  }
  // The box starts unticked, so toggled fires only when zoom is true and then sets item 1 to "1".
  // When zoom is false, the item stays as it was read or as set above.
  Check1->setChecked(zoom);
  // Items count from 1 and the list from 0: item 18 is spIni_[17]. Text that yields no colour
  // number leaves the button's look unchanged.
  const std::pair<QPushButton*, int> farben[] = {{Command1, 18}, {Command2, 20}, {Command3, 22}};
  for (const auto& [b, item] : farben)
    if (const auto farbe = vb::FarbzahlAusText(spIni_.value(item - 1))) frmMain::SetzeKnopfFarbe(b, *farbe);
}

// Lets the user pick a colour, starting from the one the button shows, and takes it over in three
// places: the button, spIni_ and the locking plan. The list is padded first, because after a
// missing file it holds a single empty item: for item 18 it grows to 18 entries before index 17 is
// set. The plan is told at once, while sp.ini waits for OK.
void DlgEigenschaften::FarbeWaehlen(QPushButton* knopf, int item, int tabelle) {
  const auto farbe = ui::FarbeWaehlen(frmMain::KnopfFarbe(knopf));
  if (!farbe) return;  // cancelled: nothing changes
  frmMain::SetzeKnopfFarbe(knopf, *farbe);
  while (spIni_.size() < item) spIni_ << QString();
  spIni_[item - 1] = QString::number(*farbe);
  P().dienste.aufrufen(einstieg::SchliessplanFaerben, tabelle, *farbe);
}

// Returns false only when writing failed. An unreadable file counts as done, so that OK can go on
// to ve.ini. Exactly 26 items are written whatever the list's length: value(i) supplies empty ones
// past the end, and entries from index 26 on are left out.
bool DlgEigenschaften::SPINIspeichern() {
  if (spUnlesbar_) return true;  // named at the load; never written back empty
  QList<vb::EinstellungsEintrag> items;
  for (int i = 0; i < 26; ++i) items << vb::EinstellungsEintrag::Zahl(spIni_.value(i));
  QString fehler;
  if (!vb::Einstellungsdatei::Schreiben(vb::DateiFinden(P().sProgrammverzeichnis, QStringLiteral("sp.ini")), items,
                                        &fehler)) {
    FehlerMelden(fehler);
    return false;
  }
  return true;
}

// Writes a single item, the zoom setting. It follows the same convention as SPINIspeichern: true
// also when the unreadable file was skipped.
bool DlgEigenschaften::VEspeichern() {
  if (veUnlesbar_) return true;  // named at the load; never written back empty
  QString fehler;
  if (!vb::Einstellungsdatei::Schreiben(vb::DateiFinden(P().sProgrammverzeichnis, QStringLiteral("ve.ini")),
                                        {vb::EinstellungsEintrag::Zahl(veIni_.value(0))}, &fehler)) {
    FehlerMelden(fehler);
    return false;
  }
  return true;
}

// Writes ph.ini, sp.ini and ve.ini in this order and stops at the first failure. Files written
// before that stay written, and the next OK writes them again.
void DlgEigenschaften::OKButton_Click() {
  auto& p = P();
  // the project head first: it is the free text a user may type a character into that the
  // file cannot hold; refused, nothing is written and the dialog stays open
  QStringList kopf;
  for (auto* t : Text) kopf << t->text();
  QString fehler;
  if (!phUnlesbar_ &&
      !vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(p.sDatenverzeichnis, QStringLiteral("ph.ini")), kopf,
                                             &fehler)) {
    FehlerMelden(fehler);
    return;
  }
  // The || skips VEspeichern once SPINIspeichern has failed, so the user gets one message, not
  // two.
  if (!SPINIspeichern() || !VEspeichern()) return;
  // The running program takes the zoom setting only after the writers have succeeded. It comes
  // from the list, so it follows the box even when ve.ini was unreadable and left alone. The null
  // pointer asks for no message text here.
  p.bZoomAufAuswahl = ZoomAusVeIni(veIni_, vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("ve.ini")), nullptr);
  accept();
  HauptfensterFokus();
}

// --- Standard-Drucker ----------------------------------------------------------

dlgAusgaben::dlgAusgaben(QWidget* parent) : QDialog(parent ? parent : Hauptfenster()) {
  setObjectName(QStringLiteral("dlgAusgaben"));
  setWindowTitle(QStringLiteral("Definition der Standard Drucker"));
  const char* beschriftung[5] = {"Drucker - Allgemein, für Listen und Tabellen:", "Drucker für Planausgaben:",
                                 "Drucker für Quittung - Kranmodul:", "Drucker für Quittung - Liegeplatzvermietung:",
                                 "Drucker für Serienbriefe:"};
  auto* lay = new QVBoxLayout(this);
  const QStringList drucker = print::DruckerNamen();
  const QStringList items =
      lesenOderMelden(vb::DateiFinden(P().sProgrammverzeichnis, QStringLiteral("printer.ini")), 5, "OK", &unlesbar_);
  for (int i = 0; i < 5; ++i) {
    Combo[i] = new QComboBox(this);
    Combo[i]->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
    // Must be editable: setCurrentText on a fixed list can only select an entry that exists. It
    // also has to follow addItems, because filling an empty box selects the first printer; set
    // afterwards, an empty line of the file shows as empty and is not replaced by that printer.
    Combo[i]->setEditable(true);
    Combo[i]->addItems(drucker);
    // a name no installed printer has is shown as it stands
    Combo[i]->setCurrentText(items.value(i));
    lay->addWidget(new QLabel(QString::fromUtf8(beschriftung[i]), this));
    lay->addWidget(Combo[i]);
  }
  OKButton = Knopf(this, "OKButton", "OK");
  CancelButton = Knopf(this, "CancelButton", "Abbrechen");
  auto* knoepfe = KnopfZeile({OKButton, CancelButton});
  lay->addLayout(knoepfe);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
}

// Writes the five names as they stand in the boxes, without checking that such a printer is
// installed. If the file was unreadable at the load, the window just closes and the program keeps
// the printer names it has.
void dlgAusgaben::OKButton_Click() {
  auto& p = P();
  QStringList namen;
  for (auto* c : Combo) namen << c->currentText();
  const QString pfad = vb::DateiFinden(p.sProgrammverzeichnis, QStringLiteral("printer.ini"));
  if (unlesbar_) {  // named at the load; never written back empty
    close();
    return;
  }
  QString fehler;
  if (!vb::Einstellungsdatei::SchreibenTexte(pfad, namen, &fehler)) {
    FehlerMelden(fehler);
    return;
  }
  // the printers as the program reads them at its start, from the file just written
  DruckernamenLesen(p);
  close();
}

// --- registration ---------------------------------------------------------------

void KernfensterRegistrieren() {
  // The lambdas put off building the windows until an entry point is called, so their constructors
  // read the ini files then and not at registration. FarbeWaehlen calls the locking plan through
  // this same table.
  auto& d = P().dienste;
  d.registrieren(einstieg::DlgEigenschaften, [] { DlgEigenschaften::ModalZeigen(); });
  d.registrieren(einstieg::dlgverzeichnisse, [] { dlgverzeichnisse::ModalZeigen(); });
  d.registrieren(einstieg::dlgAusgaben, [] { dlgAusgaben::Vorholen(); });
  d.registrieren(einstieg::infzerb2, [] { infzerb2::Vorholen(); });
  d.registrieren(einstieg::DlgBerechtigung, [] { DlgBerechtigung::Vorholen(); });
}

}  // namespace core

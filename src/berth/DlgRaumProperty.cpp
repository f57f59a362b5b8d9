/*
 * Edits the master data of one berth and maintains the catalogue of designations offered for it.
 * Oeffnen() takes the current berth's key, Laden() reads the record into daten_ and the boxes, and
 * Ausfuehren() runs the dialog modally. OK writes the boxes back, relabels the berth on its plan
 * and refreshes an open berth list. "zeigen" hides the dialog for a pick on the plans; wartet_
 * then keeps the instance until AuswahlBeenden() takes the result. The second dialog adds and
 * deletes designations through the same shared recordset that fills Combo2.
 */
#include "berth/DlgRaumProperty.h"

#include "berth/model/Datenblatt.h"
#include "berth/model/Datenbankblatt.h"
#include "berth/model/Liegeplatzsuche.h"
#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "plan/Markierung.h"
#include "plan/PlanHelfer.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "core/model/Datenbankzustand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace berth {

namespace {

QComboBox* Auswahl(QWidget* eltern, const char* name) {
  auto* c = new QComboBox(eltern);
  c->setObjectName(QString::fromLatin1(name));
  c->setEditable(true);
  // Pressing Enter in a box must not add the typed text to its choices.
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

}  // namespace

DlgRaumProperty::DlgRaumProperty() {
  core::DialogEinrichten(this, "DlgRaumProperty", QStringLiteral("Liegeplatz Stammdaten"));
  Combo1 = Auswahl(this, "Combo1");
  // The harbour belongs to the plan the berth lies on; it is shown but not changed here.
  Combo1->setEnabled(false);
  Combo2 = Auswahl(this, "Combo2");
  Combo3 = Auswahl(this, "Combo3");
  Combo4 = Auswahl(this, "Combo4");
  Combo5 = Auswahl(this, "Combo5");
  Combo6 = Auswahl(this, "Combo6");
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setStyleSheet(QStringLiteral("background-color: rgb(255,255,192);"));
  Check1 = new QCheckBox(QStringLiteral("Trockenliegeplatz"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check3 = new QCheckBox(QStringLiteral("Katamaranplatz"), this);
  Check3->setObjectName(QStringLiteral("Check3"));
  Command1 = core::Knopf(this, "Command1", "OK");
  Command2 = core::Knopf(this, "Command2", "Abbrechen");
  Command3 = core::Knopf(this, "Command3", "zeigen");
  Command4 = core::Knopf(this, "Command4", "Fotos >>");

  // the berth's number beside its button and its measures whole, however narrow the window is made
  core::Wertbreite(Combo2, u"000000");
  for (QWidget* mass : std::initializer_list<QWidget*>{Combo3, Text1, Combo4, Combo5}) core::Wertbreite(mass, u"000,00");
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Hafen:"), Combo1);
  form->addRow(QStringLiteral("StegBez:"), Combo6);
  auto* nummer = new QHBoxLayout;
  nummer->addWidget(Combo2, 1);
  nummer->addWidget(Command3);
  form->addRow(QStringLiteral("Platznummer:"), nummer);
  form->addRow(Check1);
  form->addRow(Check3);
  form->addRow(QStringLiteral("PlatzBreite:"), Combo3);
  form->addRow(QStringLiteral("eff. Breite:"), Text1);
  form->addRow(QStringLiteral("PlatzLänge:"), Combo4);
  form->addRow(QStringLiteral("mögl. Tiefgang:"), Combo5);
  auto* haupt = new QVBoxLayout(this);
  haupt->addLayout(form);
  haupt->addWidget(Command4);
  haupt->addLayout(core::KnopfZeile({Command2, Command1}));

  // Typing or picking a width recalculates the effective width. If none can be derived, Text1
  // keeps its content, and the user can overwrite it until the width changes again.
  connect(Combo3, &QComboBox::editTextChanged, this, [this](const QString& t) {
    if (const std::optional<QString> eff = EffektiveBreite(t)) Text1->setText(*eff);
  });
  // The two kinds of place exclude each other, but both may be off. Only switching on acts on the
  // other box, so the two handlers do not call each other in a circle.
  connect(Check1, &QCheckBox::toggled, this, [this](bool an) {
    if (an) Check3->setChecked(false);
  });
  connect(Check3, &QCheckBox::toggled, this, [this](bool an) {
    if (an) Check1->setChecked(false);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  auto& d = core::P().dienste;
  // A button whose service is not registered stays disabled instead of calling into nothing.
  Command3->setEnabled(d.vorhanden(core::einstieg::mousemenu_menu11));
  Command4->setEnabled(d.vorhanden(core::einstieg::DLGliegefoto));
}

// Takes back the flags set by Laden() and Command3_Click(), so the program does not go on
// believing in an open dialog or a pending pick.
DlgRaumProperty::~DlgRaumProperty() {
  core::P().bDatenblattOffen = false;
  if (wartet_) core::P().bTextRaumbezeichnung = false;
}

void DlgRaumProperty::Oeffnen() {
  auto& p = core::P();
  // A dialog hidden for a pick still exists. Refilling it with another berth would put the picked
  // number into the wrong record.
  if (Geladen() && Instanz()->WartetAufAuswahl()) {
    ui::MsgBox(QStringLiteral("Bitte zuerst die Auswahl der Platznummer auf dem Plan beenden."));
    return;
  }
  if (!p.bStammdatenZeigen) return;
  const std::optional<int64_t> id = core::AktuellerLiegeplatzSchluessel();
  if (!id) return;
  // Laden() has already marked the data sheet as open, so a failure must unload the dialog, whose
  // destructor clears that mark.
  if (!Instanz()->Laden(*id)) {
    Entladen();
    return;
  }
  Instanz()->Ausfuehren();
}

// Fills the choice lists first and the berth's values second, because adding items to an empty box
// makes the first one current. Also used to read the record again after a conflict. False means
// that no berth is loaded and the caller has to close.
bool DlgRaumProperty::Laden(int64_t id) {
  auto& p = core::P();
  Text1->clear();
  p.bDatenblattOffen = true;
  Combo6->clear();
  Combo6->addItems(Hafenbezeichnungen(p.dbMarina));
  Combo3->clear();
  Combo3->addItems(BreitenListe());
  Combo4->clear();
  Combo4->addItems(Bootslaengen());
  Combo5->clear();
  Combo5->addItems(TiefgangListe());
  daten_ = StammdatenLesen(p.dbMarina, id);
  if (!daten_) return false;
  const std::optional<Planzeile> plan = Datenblattdaten(p.dbMarina).Plan(daten_->bereichId);
  if (!plan) {
    // nothing taken from the berth: the dialog closes, nothing is written
    ui::MsgBox(QStringLiteral("Fehler (keine Ebene vorhanden)"));
    daten_.reset();
    return false;
  }
  Combo1->setEditText(plan->bezeichnung);
  // The change of text also sets Text1 through the signal connected in the constructor. The stored
  // zone is not shown; the effective width is derived anew.
  Combo3->setEditText(daten_->breite);
  if (daten_->breite.isEmpty()) Text1->clear();  // no width, no effective width
  Combo4->setEditText(daten_->laenge);
  Combo5->setEditText(daten_->tiefgang);
  Combo6->setEditText(daten_->steg);
  // Any value other than these two leaves both boxes off.
  Check1->setChecked(daten_->platzArt == u"1");
  Check3->setChecked(daten_->platzArt == u"2");
  // The photo names go into the program state, not into boxes of this dialog.
  QString* fotos[] = {&p.sFoto1, &p.sFoto2, &p.sFoto3, &p.sFoto4, &p.sFoto5};
  for (size_t i = 0; i < 5; ++i) *fotos[i] = daten_->fotos[i];
  Combo2->clear();
  Combo2->addItems(Raumbezeichnungen(p.rsRAUMBezeichnung));
  // Set after the list is filled, or the first designation would stand in place of the berth's own
  // number.
  Combo2->setEditText(daten_->platzNr);
  Combo2->setFocus();
  return true;
}

void DlgRaumProperty::Ausfuehren() {
  ModalBehalten();  // the pick on the plans hides it; its result needs the dialog
  // The modal run also ends when the dialog is hidden for a pick. It is unloaded only if no pick
  // is pending, since AuswahlBeenden() still needs Combo2.
  if (!wartet_) Entladen();
}

void DlgRaumProperty::Command1_Click() {
  if (!daten_) return;
  auto& p = core::P();
  // Works on a copy, so fields without a box keep the values read. daten_ stays as loaded until
  // the write succeeds, and the messages below name the berth by its old number.
  Stammdaten d = *daten_;
  d.platzNr = Combo2->currentText();
  d.breite = Combo3->currentText();
  d.laenge = Combo4->currentText();
  d.tiefgang = Combo5->currentText();
  // The effective width is kept in the field zone.
  d.zone = Text1->text();
  d.platzArt = PlatzArtWert(Check1->isChecked(), Check3->isChecked());
  d.steg = Combo6->currentText();
  QString fehler;
  // Only a completed write gets past the switch. The other results return with the plan label and
  // the berth list untouched.
  switch (StammdatenSchreiben(p.dbMarina, d, &fehler)) {
    case StammdatenErgebnis::Geschrieben: break;
    case StammdatenErgebnis::Abgelehnt:
      // the entries stay for the correction
      ui::MsgBox(fehler, ui::vbExclamation);
      Combo2->setFocus();
      return;
    case StammdatenErgebnis::Fehlt:
      ui::MsgBox(QStringLiteral("Der Liegeplatz %1 ist nicht mehr in der Datenbank; nichts wurde gespeichert.")
                     .arg(Platzbezeichnung(daten_->platzNr, daten_->rNummer)));
      return;
    // Laden() runs only if KonfliktMelden() returns true, and the dialog closes only if that
    // reading fails.
    case StammdatenErgebnis::Konflikt:
      // changed at another workstation since the dialog was filled: nothing written, the
      // boxes keep the user's entries unless the user asks for the stored values
      if (core::KonfliktMelden(fehler) && !Laden(d.id)) close();
      return;
    case StammdatenErgebnis::Fehler:
      ui::MsgBox(QStringLiteral("Die Stammdaten des Liegeplatzes %1 konnten nicht gespeichert werden.\r%2")
                     .arg(Platzbezeichnung(daten_->platzNr, daten_->rNummer), fehler));
      return;
  }
  daten_ = d;
  PlatzNrAufPlanSetzen(d.platzNr);
  close();
  // The list is refreshed through a service entry and only while it is open; otherwise there is
  // nothing to update.
  if (p.bRaumAnzOffen) p.dienste.aufrufen(core::einstieg::DlgRaumAnz_DatenAktualisieren);
}

// Changes the label on the drawing to match the saved number. It ends quietly if the plan has no
// window, no map or no such layer, as the record is already written by then.
void DlgRaumProperty::PlatzNrAufPlanSetzen(const QString& text) {
  if (!daten_) return;
  const int i = plan::PlanPosition(static_cast<int32_t>(daten_->bereichId));
  core::PlanFenster* f = plan::Plan(i);
  if (!f || !f->Map1) return;
  const int32_t layer = plan::LayerHandle(f->Map1, QStringLiteral("Liegeplatz"));
  if (layer == 0) return;
  const QString nummer = daten_->rNummer.trimmed();
  for (map::MapObject o : f->Map1->Objects()) {
    // Only selected objects are considered, so a berth that is not selected on the plan keeps its
    // old label.
    if (o.hLayer() != layer || o.PrimaryID().isEmpty() || !o.IsSelected()) continue;
    // The drawing number is the link, compared without outer blanks on both sides. The loop goes
    // on after a match, so several objects with that number are all relabelled.
    if (o.PrimaryID().trimmed() == nummer) o.setBeschriftung(text);
  }
}

void DlgRaumProperty::Command2_Click() {
  plan::PlaeneSpeichern(false);
  close();
}

void DlgRaumProperty::Command3_Click() {
  // Set before hide(), because Ausfuehren() tests it as soon as the modal run ends and would
  // otherwise unload the dialog.
  wartet_ = true;
  core::P().bTextRaumbezeichnung = true;
  plan::LayerModusSetzen(6);
  hide();
}

// Counterpart of Command3_Click(): takes back the flag and the waiting state and sets the layer
// mode to 2 in place of 6. Without a text the number in the box stays as it was.
void DlgRaumProperty::AuswahlBeenden(const std::optional<QString>& text) {
  if (text) Combo2->setEditText(*text);
  core::P().bTextRaumbezeichnung = false;
  wartet_ = false;
  plan::LayerModusSetzen(2);
}

void DlgRaumProperty::Command4_Click() {
  if (!daten_) return;
  // The caption uses the boxes as they stand, so a number not yet saved already appears in it; the
  // key is that of the loaded record.
  core::P().dienste.aufrufen(core::einstieg::DLGliegefoto, daten_->id,
                             QStringLiteral("Liegeplatz: ") + Combo2->currentText() + QStringLiteral(" beim ") +
                                 Combo1->currentText());
}

// --- designation catalogue ---------------------------------------------------------------

DlgRaumBezEinst::DlgRaumBezEinst() {
  core::DialogEinrichten(this, "DlgRaumBezEinst", QStringLiteral("Bootstypen Bezeichnung"));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  Command1 = core::Knopf(this, "Command1", "übernehmen");
  Command2 = core::Knopf(this, "Command2", "Markiertes Objekt löschen");
  Command3 = core::Knopf(this, "Command3", "Schließen");
  auto* haupt = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Bezeichnung:"), Text1);
  haupt->addLayout(form);
  haupt->addWidget(Command1);
  haupt->addWidget(new QLabel(QStringLiteral("Vorhandene Bezeichnungen"), this));
  haupt->addWidget(List1);
  haupt->addWidget(Command2);
  haupt->addWidget(Command3);
  Command3->setFocus();  // the dialog opens on "Schließen"
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { Text1->setText(e->text()); });
  // Any change of the text, a click on a list entry included, makes "übernehmen" the default, so
  // Enter then adds the designation.
  connect(Text1, &QLineEdit::textChanged, this, [this] { Command1->setDefault(true); });
  Laden();
  Command3->setFocus();
}

void DlgRaumBezEinst::Laden() {
  List1->clear();
  List1->addItems(Raumbezeichnungen(core::P().rsRAUMBezeichnung));
}

void DlgRaumBezEinst::Command1_Click() {
  const QString text = Text1->text();
  if (text.isEmpty()) return;
  try {
    // The list follows only after the database has accepted the entry. On an error the text stays
    // in the field for another try.
    RaumbezeichnungAnfuegen(core::P().rsRAUMBezeichnung, text);
  } catch (const db::Fehler& f) {
    ui::MsgBox(QStringLiteral("Die Bezeichnung \"%1\" konnte nicht gespeichert werden.\r%2").arg(text, f.meldung()));
    return;
  }
  List1->addItem(text);
  Text1->clear();
}

void DlgRaumBezEinst::Command2_Click() {
  QListWidgetItem* e = List1->currentItem();
  // A list can have a current entry that is not selected; deleting needs the visible selection.
  if (!e || !e->isSelected()) return;
  // the entry as the list shows it, or nothing: one changed or deleted elsewhere since is said
  // so, and the list shows what is stored now
  core::WieGezeigt(
      [&] {
        try {
          RaumbezeichnungLoeschen(core::P().rsRAUMBezeichnung, e->text());
        } catch (const db::Konflikt&) {
          // A conflict is passed on to WieGezeigt(), which has the reload at hand. Other database
          // errors are reported here and leave the entry in the list.
          throw;
        } catch (const db::Fehler& f) {
          ui::MsgBox(
              QStringLiteral("Die Bezeichnung \"%1\" konnte nicht gelöscht werden.\r%2").arg(e->text(), f.meldung()));
          return;
        }
        // Deleting the item also takes it out of the list widget. It comes last, since its text is
        // needed for the database call and the message.
        delete e;
      },
      [this] { Laden(); });
}

void DlgRaumBezEinst::Command3_Click() {
  close();
  core::HauptfensterFokus();
}

}  // namespace berth

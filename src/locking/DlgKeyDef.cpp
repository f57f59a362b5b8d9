/*
 * Lets the user define or change a key group in one form shared by a modal and a modeless dialog.
 * Zeigen calls Laden, which fills the boxes and keeps the row's state in stand_; OK collects the
 * boxes and hands them to GruppeSpeichern with that state, so a change made elsewhere shows up as
 * a conflict. The derived dialogs hook in through VorSpeichern, Tueren and Gespeichert, which deal
 * with the doors and with refreshing the other windows.
 */
#include "locking/DlgKeyDef.h"
#include "core/Fensterhilfen.h"

#include "berth/model/Stammdaten.h"
#include "core/Aktion.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "locking/DlgAllKey.h"
#include "locking/DlgSchliessplan.h"
#include "locking/Gitter.h"
#include "locking/model/Schliessplan.h"
#include "platform/map/Zeichnung.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

}  // namespace

Gruppenformular::Gruppenformular(const char* name) : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, name, T("Schlüsselgruppe definieren"));
  Label9 = core::Element<QLabel>(this, "Label9");
  Combo2 = core::Element<QComboBox>(this, "Combo2");
  Combo1 = core::Element<QComboBox>(this, "Combo1");
  for (QComboBox* c : {Combo1, Combo2}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
  }
  core::Wertbreite(Combo2, u"000");  // how many keys
  Text1 = core::Element<QLineEdit>(this, "Text1");
  Command1 = core::Knopf(this, "Command1", "OK");
  Command2 = core::Knopf(this, "Command2", "Abbrechen");
  auto* raster = new QGridLayout;
  raster->addWidget(new QLabel(T("fortl. Nr.:"), this), 0, 0);
  raster->addWidget(Label9, 0, 1);
  raster->addWidget(new QLabel(T("Anzahl:"), this), 0, 2);
  raster->addWidget(Combo2, 0, 3);
  raster->addWidget(new QLabel(T("Bezeichnung:"), this), 1, 0);
  raster->addWidget(Combo1, 1, 1, 1, 3);
  raster->addWidget(new QLabel(T("Schlüssel-Nr.:"), this), 2, 0);
  raster->addWidget(Text1, 2, 1, 1, 3);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(raster);
  lay->addLayout(core::KnopfZeile({Command2, Command1}));
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

DlgKeyDef::DlgKeyDef() : Gruppenformular("DlgKeyDef") {}

// Covers the ways out that never reach done(), such as a dialog destroyed after Laden failed.
DlgKeyDef::~DlgKeyDef() { core::P().bNeueKeyGruppe = false; }

// accept() and reject() both end here. The flag is already cleared when Command1_Click goes on to
// Gespeichert, which is why that method asks verbinden_ instead.
void DlgKeyDef::done(int r) {
  core::P().bNeueKeyGruppe = false;
  QDialog::done(r);
}

int DlgKeyDef::Zeigen(int64_t gruppeId, int zeile) {
  DlgKeyDef* d = Instanz();
  bool offen = false;
  if (!core::AktionAusfuehren([&] {
        // The flag outranks the id: with it set, an id of 12 is ignored and a new group is
        // defined. An id of 0 without the flag also means a new group, but one without doors, as
        // verbinden_ stays false.
        const bool neu = core::P().bNeueKeyGruppe || gruppeId == 0;
        d->verbinden_ = neu && core::P().bNeueKeyGruppe;
        offen = d->Laden(gruppeId, neu, zeile);
      }) ||
      !offen) {
    Entladen();
    return 0;
  }
  return ModalZeigen();
}

std::vector<double> DlgKeyDef::Tueren() const { return verbinden_ ? GewaehlteTueren() : std::vector<double>{}; }

void DlgKeyDef::Gespeichert(int64_t id) {
  // a group tied to the plans' doors leaves the locking plan as it is (its next opening shows it)
  if (!verbinden_ && DlgSchliessplan::Geladen()) DlgSchliessplan::Instanz()->SPKeyAktualisieren(id);
}

DlgKeyDef2::DlgKeyDef2() : Gruppenformular("DlgKeyDef2") { setWindowFlag(Qt::Window); }

DlgKeyDef2* DlgKeyDef2::Zeigen(int64_t gruppeId) {
  DlgKeyDef2* d = Instanz();
  bool offen = false;
  if (!core::AktionAusfuehren([&] { offen = d->Laden(gruppeId, false, 0); }) || !offen) {
    Entladen();
    return nullptr;
  }
  core::FensterZeigen(d);
  return d;
}

// Signals are blocked so that emptying the search boxes does not set off the combo boxes' handlers
// while the save is still pending.
void DlgKeyDef2::VorSpeichern() {
  if (!DlgAllKey::Geladen()) return;
  for (QComboBox* c : {DlgAllKey::Instanz()->Combo1, DlgAllKey::Instanz()->Combo2, DlgAllKey::Instanz()->Combo3}) {
    const QSignalBlocker block(c);
    c->setEditText(QString());
  }
}

void DlgKeyDef2::Gespeichert(int64_t) {
  // the key list afresh: all group keys, no search
  if (DlgAllKey::Geladen()) {
    DlgAllKey::Entladen();
    DlgAllKey::Vorholen();
  }
}

// Can run again on an open form: after a conflict Command1_Click calls it to replace the boxes and
// stand_ with the stored values.
bool Gruppenformular::Laden(int64_t gruppeId, bool neu, int zeile) {
  auto& p = core::P();
  zeile_ = zeile;
  neu_ = neu;
  gruppeId_ = neu_ ? 0 : gruppeId;
  {
    // the boxes and the kept row come from one state of the file
    const db::Lesesperre lesen(p.dbMarina);
    // A new group has no row to compare with, so its state stays empty; for an existing group an
    // empty state afterwards means the row is gone.
    stand_ = neu_ ? core::Satzstand() : GruppeStand(p.dbMarina, gruppeId_);
    if (neu_ || stand_.Gemerkt()) FelderLaden();
  }
  // Checked outside the block above, so the read lock is not held while the message waits for the
  // user.
  if (!neu_ && !stand_.Gemerkt()) {
    // deleted elsewhere since the locking plan or the key list showed it
    ui::MsgBox(T("Fehler! - Datensatz nicht gefunden!"));
    return false;
  }
  // A new group or row 1 starts in the key number, row 2 in the count, any other row in the
  // designation.
  QWidget* fokus = zeile_ == 1 || neu_ ? static_cast<QWidget*>(Text1) : zeile_ == 2 ? static_cast<QWidget*>(Combo2) : Combo1;
  fokus->setFocus();
  Command1->setDefault(true);
  return true;
}

void Gruppenformular::FelderLaden() {
  auto& p = core::P();
  Combo1->clear();
  if (p.rsKeyBezeichnung.isOpen()) Combo1->addItems(berth::Raumbezeichnungen(p.rsKeyBezeichnung));
  Combo1->setEditText(QString());
  Combo2->clear();
  if (neu_) {
    Combo2->addItems(EigenschluesselListe(0));
    // Has to follow addItems: filling an empty combo box selects its first entry and puts that
    // into the edit field.
    Combo2->setEditText(QString());
    // A proposal read at fill time: with 41 as the highest number the label shows 42.
    Label9->setText(QString::number(HoechsteGruppenNummer(p.dbMarina) + 1));
  } else {
    const Eigenschluessel k = GruppenschluesselZaehlen(p.dbMarina, gruppeId_);
    Combo2->addItems(EigenschluesselListe(k.ausgegeben));
    db::Recordset rs = p.dbMarina.OpenRecordset(T("SELECT FortlNr, SNummer, Bezeichnung FROM KeyGruppe WHERE ID = ?"),
                                                {db::Value(static_cast<qint64>(gruppeId_))}, db::Art::Snapshot);
    if (!rs.Eof()) {
      Label9->setText(rs(0).isNull() ? QString() : rs(0).toString());
      Text1->setText(rs(1).isNull() ? QString() : rs(1).toString());
      Combo1->setEditText(rs(2).isNull() ? QString() : rs(2).toString());
    }
    Combo2->setEditText(QString::number(k.alle));
  }
  // Read last, once the box has its final text, since Command1_Click compares against it to detect
  // an edit.
  anzahlText_ = Combo2->currentText();
}

// If count, key number and designation are all empty, OK does nothing and the form stays open; the
// running number does not count as input.
void Gruppenformular::Command1_Click() {
  VorSpeichern();
  if (Combo2->currentText().isEmpty() && Text1->text().isEmpty() && Combo1->currentText().isEmpty()) return;
  GruppeEingabe e;
  e.id = gruppeId_;
  if (!Label9->text().isEmpty()) e.fortlNr = Label9->text().toLongLong();
  e.sNummer = Text1->text();
  e.bezeichnung = Combo1->currentText();
  e.anzahl = ZahlAmAnfang(Combo2->currentText());
  // With "5" shown at the fill, an untouched "5" leaves the copies alone even if their number has
  // changed since; "7" asks for seven. A new group always passes its count.
  e.anzahlAendern = neu_ || Combo2->currentText() != anzahlText_;
  if (neu_) e.tueren = Tueren();
  int64_t id = 0;
  ZylinderErgebnis ergebnis = ZylinderErgebnis::Ok;
  try {
    ergebnis = GruppeSpeichern(core::P().dbMarina, e, &id, &stand_);
  } catch (const db::Konflikt& k) {
    // changed at another workstation since the fill: nothing written; the boxes keep the
    // user's entries unless the user asks for the stored values
    if (core::KonfliktMelden(k.meldung())) core::AktionAusfuehren([this] { Laden(gruppeId_, false, zeile_); });
    return;
  }
  // Both error results return before accept(), so the form stays open with the user's entries.
  switch (ergebnis) {
    case ZylinderErgebnis::Fehlt: ui::MsgBox(T("Fehler! - Datensatz nicht gefunden!")); return;
    case ZylinderErgebnis::AnzahlZuKlein: ui::MsgBox(T("Anzahl zu klein")); return;
    case ZylinderErgebnis::Ok: break;
  }
  // The dialog closes first and the other windows are refreshed afterwards, from the id
  // GruppeSpeichern delivered.
  accept();
  Gespeichert(id);
}

}  // namespace locking

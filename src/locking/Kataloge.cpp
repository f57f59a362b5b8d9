/*
 * Lets the user maintain small one-column catalogues, each shown as a list with a text box, an add
 * button and a delete button. Katalogspalte holds the behaviour of one catalogue; the dialogs
 * build the widgets, hand them over and then call Laden, which must run before adding or deleting
 * because both work on the recordset it opens. DlgZylEinst places five such columns side by side,
 * while BezeichnungsDialog carries one and its two subclasses supply merely names, recordset and
 * table. The recordsets live in core::P(), so what Laden opens here is what the rest of the
 * program reads through them.
 */
#include "locking/Kataloge.h"

#include "berth/model/Stammdaten.h"
#include "core/Aktion.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// The dialog is the QObject parent and deletes this object with itself, so the widget pointers
// need no cleanup here. `rs` is kept as a pointer and must outlive the dialog.
Katalogspalte::Katalogspalte(QDialog* dialog, db::Recordset* rs, QString tabelle, QListWidget* liste, QLineEdit* text,
                             QPushButton* uebernehmen, QPushButton* loeschen)
    : QObject(dialog), dialog_(dialog), rs_(rs), tabelle_(std::move(tabelle)), liste_(liste), text_(text),
      uebernehmen_(uebernehmen) {
  // Push buttons in a QDialog are auto-default from the start and would take Enter when focused;
  // switched off, the default is decided by the text box alone.
  uebernehmen->setAutoDefault(false);
  loeschen->setAutoDefault(false);
  // typing (or picking from the list) makes this column's add button the default: Enter adds
  connect(text, &QLineEdit::textChanged, this, [this] { uebernehmen_->setDefault(true); });
  // setText reports a change only if the text differs, so picking the entry already in the box
  // does not move the default button.
  connect(liste, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { text_->setText(e->text()); });
  connect(uebernehmen, &QPushButton::clicked, this, core::Abgesichert([this] { Hinzufuegen(); }));
  connect(loeschen, &QPushButton::clicked, this, core::Abgesichert([this] { Loeschen(); }));
}

void Katalogspalte::Laden() {
  *rs_ = core::P().dbMarina.OpenRecordset(tabelle_);
  liste_->clear();
  liste_->addItems(berth::Raumbezeichnungen(*rs_));
}

// The table comes first: an append that throws leaves list and text box as they were. Empty text
// is ignored, but blanks are not trimmed. The new entry stands at the end of the list.
void Katalogspalte::Hinzufuegen() {
  const QString text = text_->text();
  if (text.isEmpty()) return;
  berth::RaumbezeichnungAnfuegen(*rs_, text);
  liste_->addItem(text);
  text_->clear();
}

void Katalogspalte::Loeschen() {
  QListWidgetItem* e = liste_->currentItem();
  // A list can have a current entry that is not selected; such an entry is not deleted.
  if (!e || !e->isSelected()) return;
  // the entry as the list shows it, or nothing: one changed or deleted elsewhere since is said
  // so, and the list shows what is stored now
  core::WieGezeigt(
      [&] {
        // The row is deleted while the entry still exists to supply its text. Deleting a
        // QListWidgetItem also takes it out of its list.
        berth::RaumbezeichnungLoeschen(*rs_, e->text());
        delete e;
      },
      [this] { Laden(); });
}

DlgZylEinst::DlgZylEinst() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgZylEinst", T("Zylinder Typen-Definition"));
  auto& p = core::P();
  // One row of the table below per catalogue: widget names, recordset, table name, and the
  // addresses of the dialog's members that the loop fills. The widget numbers do not follow the
  // column order: the second column uses List4, Text4, Command9 and Command4.
  struct Spalte {
    const char* titel;
    const char* liste;
    const char* text;
    const char* plus;
    const char* plusText;
    const char* minus;
    db::Recordset* rs;
    const char* tabelle;
    QLineEdit** t;
    QListWidget** l;
    QPushButton** a;
    QPushButton** d;
  };
  const Spalte spalten[] = {
      {"Typ", "List1", "Text1", "Command1", "übernehmen", "Command6", &p.rsZylinderTyp, "ZylinderTyp", &Text1, &List1, &Command1, &Command6},
      {"Sperrtyp (Art)", "List4", "Text4", "Command9", "übernehmen", "Command4", &p.rsZylindersperrtyp, "Zylindersperrtyp", &Text4,
       &List4, &Command9, &Command4},
      {"Färbung", "List2", "Text2", "Command2", "übernehmen", "Command7", &p.rsZylinderFaerbung, "ZylinderFärbung", &Text2, &List2,
       &Command2, &Command7},
      {"Länge", "List3", "Text3", "Command3", "übern.", "Command8", &p.rsZylinderLaenge, "ZylinderLänge", &Text3, &List3, &Command3,
       &Command8},
      {"Sonderausstattung", "List5", "Text5", "Command5", "übernehmen", "Command10", &p.rsZylinderSonder, "ZylinderSonder", &Text5,
       &List5, &Command5, &Command10},
  };
  auto* raster = new QGridLayout;
  std::vector<Katalogspalte*> k;
  int c = 0;
  for (const Spalte& s : spalten) {
    *s.t = core::Element<QLineEdit>(this, s.text);
    *s.l = core::Element<QListWidget>(this, s.liste);
    *s.a = core::Knopf(this, s.plus, s.plusText);
    *s.d = core::Knopf(this, s.minus, "löschen");
    raster->addWidget(new QLabel(T(s.titel), this), 0, c);
    raster->addWidget(*s.t, 1, c);
    raster->addWidget(*s.a, 2, c);
    // the lock-type list has no heading of its own
    if (c != 1) raster->addWidget(new QLabel(T(s.titel), this), 3, c);
    raster->addWidget(*s.l, 4, c);
    raster->addWidget(*s.d, 5, c);
    // Only the pointer is stored in `k`; the dialog owns the object. The index in `k` equals the
    // column's place in `spalten`.
    k.push_back(new Katalogspalte(this, s.rs, T(s.tabelle), *s.l, *s.t, *s.a, *s.d));
    ++c;
  }
  Command11 = core::Knopf(this, "Command11", "Schließen");
  Command11->setAutoDefault(false);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(raster, 1);
  auto* unten = new QHBoxLayout;
  unten->addStretch();
  unten->addWidget(Command11);
  unten->addStretch();
  lay->addLayout(unten);
  connect(Command11, &QPushButton::clicked, this, [this] {
    close();
    core::HauptfensterFokus();
  });
  // opened in the order types, colours, locking types, lengths, special equipment
  core::AktionAusfuehren([&] {
    // The numbers are places in `spalten`, where locking types stand at 1 and colours at 2, hence
    // 2 before 1.
    for (int i : {0, 2, 1, 3, 4}) k[static_cast<size_t>(i)]->Laden();
  });
}

BezeichnungsDialog::BezeichnungsDialog(const char* name, const QString& titel, const QString& beschriftung, db::Recordset* rs,
                                       const QString& tabelle)
    : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, name, titel);
  Text1 = core::Element<QLineEdit>(this, "Text1");
  List1 = core::Element<QListWidget>(this, "List1");
  Command1 = core::Knopf(this, "Command1", "übernehmen");
  Command2 = core::Knopf(this, "Command2", "Mark. löschen");
  Command3 = core::Knopf(this, "Command3", "Schließen");
  Command3->setAutoDefault(false);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(new QLabel(beschriftung, this));
  lay->addWidget(Text1);
  lay->addWidget(Command1);
  lay->addWidget(new QLabel(beschriftung, this));
  lay->addWidget(List1, 1);
  lay->addWidget(Command2);
  lay->addWidget(Command3);
  // Created once the four widgets exist, as its constructor connects their signals at once.
  auto* spalte = new Katalogspalte(this, rs, tabelle, List1, Text1, Command1, Command2);
  connect(Command3, &QPushButton::clicked, this, [this] {
    close();
    core::HauptfensterFokus();
  });
  core::AktionAusfuehren([spalte] { spalte->Laden(); });
}

// Differs from the key dialog below in titles, recordset and table name only; the base class does
// the rest.
DlgTuerBezEinst::DlgTuerBezEinst()
    : BezeichnungsDialog("DlgTürBezEinst", T("Türbezeichnung"), T("Tür Bezeichnung"), &core::P().rsTuerBezeichnung,
                         T("TürBezeichnung")) {}

DlgKeyBezEinst::DlgKeyBezEinst()
    : BezeichnungsDialog("DlgKeyBezEinst", T("Schlüssel-Bezeichnung"), T("Schlüssel-Bezeichnung"), &core::P().rsKeyBezeichnung,
                         T("KeyBezeichnung")) {}

}  // namespace locking

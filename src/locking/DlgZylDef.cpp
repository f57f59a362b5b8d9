#include "locking/DlgZylDef.h"

#include "berth/model/Stammdaten.h"
#include "core/Aktion.h"
#include "core/model/Programm.h"
#include "locking/DlgSchliessplan.h"
#include "locking/model/Schliessplan.h"
#include "platform/ui/Dialoge.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
QString Text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }
}  // namespace

QLayout* Zylinderfelder::FelderAnlegen(QDialog* d) {
  auto* form = new QFormLayout;
  const std::pair<QComboBox**, const char*> felder[] = {
      {&Combo1, "Ebene:"}, {&Combo2, "Bezeichnung:"}, {&Combo3, "Länge:"},  {&Combo4, "Farbe:"},
      {&Combo5, "Typ:"},   {&Combo6, "Sonderausst.:"}, {&Combo7, "Anzahl Eigenschlüssel:"},
      {&Combo8, "Zylinder-Nr.:"}, {&Combo9, "Sperrtyp:"}};
  int i = 1;
  for (const auto& [box, text] : felder) {
    *box = core::Element<QComboBox>(d, QStringLiteral("Combo%1").arg(i++).toUtf8().constData());
    (*box)->setEditable(true);
    (*box)->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(T(text), *box);
  }
  Label9 = core::Element<QLabel>(d, "Label9", T("1"));
  form->addRow(core::Element<QLabel>(d, "Label8", T("fortl. Nr.:")), Label9);
  Command1 = core::Knopf(d, "Command1", "OK");
  Command2 = core::Knopf(d, "Command2", "Abbrechen");
  return form;
}

DlgZylDef::DlgZylDef() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgZylDef", T("Zylinder-Definition"));
  QLayout* form = FelderAnlegen(this);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(form);
  lay->addLayout(core::KnopfZeile({Command1, Command2}));
  connect(Combo1, &QComboBox::activated, this, [this] { planGewaehlt_ = true; });
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

int DlgZylDef::Zeigen(int64_t zylinderId, int fortlNr, int spalte) {
  DlgZylDef* d = Instanz();
  if (!core::AktionAusfuehren([&] { d->Laden(zylinderId, fortlNr, spalte); })) {
    Entladen();
    return 0;
  }
  return ModalZeigen();
}

void Zylinderfelder::FelderLaden(int64_t zylinderId, int fortlNr) {
  auto& p = core::P();
  planIds_.clear();
  Combo1->clear();
  p.dbMarina.Lesen(T("SELECT ID, Bezeichnung FROM Bereich ORDER BY ID"), {}, [&](const std::vector<db::Value>& z) {
    planIds_.push_back(z[0].toLongLong());
    Combo1->addItem(Text(z[1]));
  });
  Combo1->setCurrentIndex(-1);
  const std::pair<QComboBox*, db::Recordset*> kataloge[] = {{Combo2, &p.rsTuerBezeichnung}, {Combo3, &p.rsZylinderLaenge},
                                                            {Combo4, &p.rsZylinderFaerbung}, {Combo5, &p.rsZylinderTyp},
                                                            {Combo6, &p.rsZylinderSonder},   {Combo9, &p.rsZylindersperrtyp}};
  for (const auto& [box, rs] : kataloge) {
    box->clear();
    if (rs->isOpen()) box->addItems(berth::Raumbezeichnungen(*rs));
    box->setCurrentIndex(-1);
    box->setEditText(QString());
  }
  Combo7->clear();
  Combo8->clear();
  Label9->setText(QString::number(fortlNr));
  if (zylinderId != 0) {
    const Eigenschluessel k = EigenschluesselZaehlen(p.dbMarina, zylinderId);
    Combo7->addItems(EigenschluesselListe(k.ausgegeben));
    db::QueryDef q = p.dbMarina.QueryDefs(T("AbfZylDef"));
    for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(static_cast<qint64>(zylinderId)));
    db::Recordset rs = q.OpenRecordset(db::Art::Snapshot);
    if (!rs.Eof()) {
      const std::pair<QComboBox*, int> zuordnung[] = {{Combo1, 9}, {Combo2, 0}, {Combo3, 3}, {Combo4, 4}, {Combo5, 5},
                                                      {Combo6, 6}, {Combo7, 7}, {Combo8, 8}, {Combo9, 12}};
      for (const auto& [box, feld] : zuordnung)
        if (const QString t = Text(rs(feld)); !t.isEmpty()) box->setEditText(t);
    }
  } else {
    Combo7->addItems(EigenschluesselListe(0));
    Combo7->setEditText(QString());
  }
}

bool Zylinderfelder::EingabeLesen(ZylinderEingabe& e) const {
  bool alleLeer = true;
  for (QComboBox* b : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7}) alleLeer &= b->currentText().isEmpty();
  if (alleLeer) return false;
  if (!Label9->text().isEmpty()) e.fortlNr = Label9->text().toLongLong();
  e.bezeichnung = Combo2->currentText();
  e.typ = Combo5->currentText();
  e.farbe = Combo4->currentText();
  e.laenge = Combo3->currentText();
  e.sonderausst = Combo6->currentText();
  e.zylinderNr = Combo8->currentText();
  e.sperrtyp = Combo9->currentText();
  e.eigenschluessel = ZahlAmAnfang(Combo7->currentText());
  return true;
}

void DlgZylDef::Laden(int64_t zylinderId, int fortlNr, int spalte) {
  zylinderId_ = zylinderId;
  FelderLaden(zylinderId, fortlNr);
  if (zylinderId == 0) spalte = 1;
  planGewaehlt_ = false;
  QComboBox* fokus = Combo1;
  switch (spalte) {
    case 0: fokus = Combo2; break;
    case 3: fokus = Combo3; break;
    case 4: fokus = Combo4; break;
    case 5: fokus = Combo5; break;
    case 6: fokus = Combo6; break;
    case 7: fokus = Combo7; break;
    case 8: fokus = Combo8; break;
    default: break;
  }
  fokus->setFocus();
  Command1->setDefault(true);
}

void DlgZylDef::Command1_Click() {
  ZylinderEingabe e;
  if (!EingabeLesen(e)) return;
  e.id = zylinderId_;
  const int plan = Combo1->currentIndex();
  if (planGewaehlt_ && plan >= 0 && plan < static_cast<int>(planIds_.size()) && Combo1->currentText() == Combo1->itemText(plan))
    e.planId = planIds_[static_cast<size_t>(plan)];
  int64_t id = 0;
  switch (ZylinderSpeichern(core::P().dbMarina, e, &id)) {
    case ZylinderErgebnis::Fehlt: ui::MsgBox(T("Fehler! - Datensatz nicht gefunden!")); return;
    case ZylinderErgebnis::AnzahlZuKlein: ui::MsgBox(T("Anzahl zu klein")); return;
    case ZylinderErgebnis::Ok: break;
  }
  core::P().iSPZylinder = static_cast<int16_t>(e.fortlNr.value_or(1) - 1);
  if (DlgSchliessplan::Geladen()) DlgSchliessplan::Instanz()->SPZylAktualisieren(id);
  accept();
}

DlgZylDef3::DlgZylDef3() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgZylDef3", T("Zylinder-Definition"));
  QLayout* form = FelderAnlegen(this);
  auto* rahmen = core::Element<QGroupBox>(this, "Frame2");
  rahmen->setTitle(T("Gruppen-Schlüssel"));
  List2 = core::Element<QListWidget>(rahmen, "List2");
  List2->setSelectionMode(QAbstractItemView::MultiSelection);
  auto* r = new QVBoxLayout(rahmen);
  r->addWidget(core::Element<QLabel>(rahmen, "Label12", T("Hier wird festgesetzt, welche Gruppen-Schlüssel auf diesen Zylinder passen")));
  r->addWidget(core::Element<QLabel>(rahmen, "Label13", T("vorhandene Gruppen-Schlüssel")));
  r->addWidget(List2);
  auto* lay = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  oben->addLayout(form);
  oben->addWidget(rahmen);
  lay->addLayout(oben);
  lay->addLayout(core::KnopfZeile({Command1, Command2}));
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

int DlgZylDef3::Zeigen(int64_t zylinderId) {
  if (core::P().dbMarina.OpenRecordset(T("SELECT count(*) FROM Zylinder WHERE ID = ?"), {db::Value(static_cast<qint64>(zylinderId))},
                                       db::Art::Snapshot)(0)
          .toLongLong() == 0) {
    ui::MsgBox(T("Zylinder Positionsfehler"));
    return 0;
  }
  DlgZylDef3* d = Instanz();
  if (!core::AktionAusfuehren([&] { d->Laden(zylinderId); })) {
    Entladen();
    return 0;
  }
  return ModalZeigen();
}

void DlgZylDef3::Laden(int64_t zylinderId) {
  auto& p = core::P();
  zylinderId_ = zylinderId;
  db::Recordset rs = p.dbMarina.OpenRecordset(T("SELECT FortlNr FROM Zylinder WHERE ID = ?"),
                                              {db::Value(static_cast<qint64>(zylinderId))}, db::Art::Snapshot);
  FelderLaden(zylinderId, rs.Eof() || rs(0).isNull() ? 0 : static_cast<int>(rs(0).toLongLong()));
  Combo1->setEnabled(false);
  List2->clear();
  gruppenIds_.clear();
  for (const ZylinderGruppe& g : ZylinderGruppenLesen(p.dbMarina, zylinderId)) {
    List2->addItem(g.text);
    List2->item(List2->count() - 1)->setSelected(g.passt);
    gruppenIds_.push_back(g.id);
  }
  Combo2->setFocus();
  Command1->setDefault(true);
}

void DlgZylDef3::Command1_Click() {
  ZylinderEingabe e;
  if (!EingabeLesen(e)) return;
  e.id = zylinderId_;
  e.leerBehalten = true;
  e.gruppen.emplace();
  for (int i = 0; i < List2->count() && i < static_cast<int>(gruppenIds_.size()); ++i)
    e.gruppen->emplace_back(gruppenIds_[static_cast<size_t>(i)], List2->item(i)->isSelected());
  switch (ZylinderSpeichern(core::P().dbMarina, e, nullptr)) {
    case ZylinderErgebnis::Fehlt: ui::MsgBox(T("Zylinder Positionsfehler")); return;
    case ZylinderErgebnis::AnzahlZuKlein: ui::MsgBox(T("Anzahl zu klein")); return;
    case ZylinderErgebnis::Ok: break;
  }
  if (DlgSchliessplan::Geladen()) DlgSchliessplan::Instanz()->DBneuEinlesen();
  accept();
}

}  // namespace locking

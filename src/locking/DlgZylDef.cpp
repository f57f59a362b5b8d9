/*
 * Fills the boxes of three modal cylinder dialogs from the database, keeps the row as it was
 * shown, and writes back what the user entered. The shared bases create and fill the boxes and the
 * key-group list, collect them into one input and save it. Each dialog decides which cylinder,
 * door and plan that input belongs to. The path is the same throughout: load under a read lock,
 * keep the row and the own-key text, wait for OK, collect, save, then refresh an open locking
 * plan. The own-key text has to be kept after its box is filled, or an untouched box would count
 * as changed.
 */
#include "locking/DlgZylDef.h"

#include "berth/model/Stammdaten.h"
#include "core/Aktion.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "locking/DlgSchliessplan.h"
#include "core/model/Planregister.h"
#include "core/PlanFenster.h"
#include "locking/model/Schliessplan.h"
#include "plan/PlanHelfer.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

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
// A database null becomes an empty string, so the code that fills the boxes treats null and empty
// text alike.
QString Text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }
}  // namespace

// Has to run before a dialog connects signals or builds its layout, because the box, label and
// button pointers have no value until then.
QLayout* Zylinderfelder::FelderAnlegen(QDialog* d) {
  auto* form = new QFormLayout;
  // Holds the addresses of the member pointers, so that the loop can create each box and store it
  // in its member.
  const std::pair<QComboBox**, const char*> felder[] = {
      {&Combo1, "Ebene:"}, {&Combo2, "Bezeichnung:"}, {&Combo3, "Länge:"},  {&Combo4, "Farbe:"},
      {&Combo5, "Typ:"},   {&Combo6, "Sonderausst.:"}, {&Combo7, "Anzahl Eigenschlüssel:"},
      {&Combo8, "Zylinder-Nr.:"}, {&Combo9, "Sperrtyp:"}};
  // The object name comes from the position in the table: the third entry is named "Combo3". A row
  // moved or inserted in between would separate the names from the members.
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
  // Qt sends activated only for a choice made by the user, not for setCurrentIndex or setEditText,
  // so filling the box never counts as choosing a plan.
  connect(Combo1, &QComboBox::activated, this, [this] { planGewaehlt_ = true; });
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns 0, the value of QDialog::Rejected, when the load fails or throws the action off; the
// instance is then unloaded without having been shown.
int DlgZylDef::Zeigen(int64_t zylinderId, int fortlNr, int spalte) {
  DlgZylDef* d = Instanz();
  bool offen = false;
  if (!core::AktionAusfuehren([&] { offen = d->Laden(zylinderId, fortlNr, spalte); }) || !offen) {
    Entladen();
    return 0;
  }
  return ModalZeigen();
}

// planIds_ grows in step with the entries of Combo1, so an index in the box is also the index of
// the plan's id. Sorting or filtering the box alone would assign cylinders to the wrong plan.
void Zylinderfelder::PlaeneUndKatalogeLaden() {
  auto& p = core::P();
  planIds_.clear();
  Combo1->clear();
  p.dbMarina.Lesen(T("SELECT ID, Bezeichnung FROM Bereich ORDER BY ID"), {}, [&](const std::vector<db::Value>& z) {
    planIds_.push_back(z[0].toLongLong());
    Combo1->addItem(Text(z[1]));
  });
  // Qt makes the first entry current when items are added to an empty box; -1 takes that back, so
  // no plan appears chosen.
  Combo1->setCurrentIndex(-1);
  const std::pair<QComboBox*, db::Recordset*> kataloge[] = {{Combo2, &p.rsTuerBezeichnung}, {Combo3, &p.rsZylinderLaenge},
                                                            {Combo4, &p.rsZylinderFaerbung}, {Combo5, &p.rsZylinderTyp},
                                                            {Combo6, &p.rsZylinderSonder},   {Combo9, &p.rsZylindersperrtyp}};
  for (const auto& [box, rs] : kataloge) {
    box->clear();
    // A catalogue whose recordset is not open leaves its list empty; the box can still be typed
    // into.
    if (rs->isOpen()) box->addItems(berth::Raumbezeichnungen(*rs));
    box->setCurrentIndex(-1);
    box->setEditText(QString());
  }
  Combo7->clear();
  Combo7->setEditText(QString());
  Combo8->clear();
  Combo8->setEditText(QString());
}

// Starts from emptied boxes and puts in only the values that are not empty. With id 0 the
// catalogues and the running number are all that is shown. It does not keep the row for the later
// comparison; the callers do that through StandMerken.
void Zylinderfelder::FelderLaden(int64_t zylinderId, int fortlNr) {
  auto& p = core::P();
  PlaeneUndKatalogeLaden();
  Label9->setText(QString::number(fortlNr));
  if (zylinderId != 0) {
    const Eigenschluessel k = EigenschluesselZaehlen(p.dbMarina, zylinderId);
    Combo7->addItems(EigenschluesselListe(k.ausgegeben));
    db::QueryDef q = p.dbMarina.QueryDefs(T("AbfZylDef"));
    // The id goes into every parameter the query declares, so a parameter with another meaning
    // cannot be added to AbfZylDef without changing this loop.
    for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(static_cast<qint64>(zylinderId)));
    db::Recordset rs = q.OpenRecordset(db::Art::Snapshot);
    if (!rs.Eof()) {
      // The numbers are column positions in the result of AbfZylDef: Combo2 takes column 0, Combo9
      // column 12. A change to the query's column order has to be repeated here.
      const std::pair<QComboBox*, int> zuordnung[] = {{Combo1, 9}, {Combo2, 0}, {Combo3, 3}, {Combo4, 4}, {Combo5, 5},
                                                      {Combo6, 6}, {Combo7, 7}, {Combo8, 8}, {Combo9, 12}};
      // setEditText changes the text but not the current index, so Combo1 can show the stored plan
      // while its index is still -1.
      for (const auto& [box, feld] : zuordnung)
        if (const QString t = Text(rs(feld)); !t.isEmpty()) box->setEditText(t);
    }
  } else {
    Combo7->addItems(EigenschluesselListe(0));
    // Adding the list to the empty box made its first entry current; clearing the text keeps that
    // number from looking like an entry of the user.
    Combo7->setEditText(QString());
  }
}

// Column 3 gives index 0 and so Combo3, column 8 gives index 5 and so Combo8. For other columns
// the caller chooses the box to fall back on.
QComboBox* Zylinderfelder::BoxDerSpalte(int spalte) const {
  QComboBox* const boxen[] = {Combo3, Combo4, Combo5, Combo6, Combo7, Combo8};
  return spalte >= 3 && spalte <= 8 ? boxen[spalte - 3] : nullptr;
}

QWidget* Zylindergruppen::GruppenRahmenAnlegen(QDialog* d) {
  auto* rahmen = core::Element<QGroupBox>(d, "Frame2");
  rahmen->setTitle(T("Gruppen-Schlüssel"));
  List2 = core::Element<QListWidget>(rahmen, "List2");
  // In this mode a click toggles one entry and leaves the others, so the selection can serve as an
  // independent mark for each group.
  List2->setSelectionMode(QAbstractItemView::MultiSelection);
  auto* r = new QVBoxLayout(rahmen);
  auto* hinweis =
      core::Element<QLabel>(rahmen, "Label12", T("Hier wird festgesetzt, welche Gruppen-Schlüssel auf diesen Zylinder passen"));
  hinweis->setWordWrap(true);
  r->addWidget(hinweis);
  r->addWidget(core::Element<QLabel>(rahmen, "Label13", T("vorhandene Gruppen-Schlüssel")));
  r->addWidget(List2);
  return rahmen;
}

// Fills the list, the ids and the loaded marks in the same order. GeaenderteMarken matches them by
// position, so the list must not be sorted or filtered afterwards.
void Zylindergruppen::GruppenLaden(int64_t zylinderId) {
  List2->clear();
  gruppenIds_.clear();
  gruppenGeladen_.clear();
  for (const ZylinderGruppe& g : ZylinderGruppenLesen(core::P().dbMarina, zylinderId)) {
    // Without a cylinder no group is marked, whatever the read reports for id 0.
    const bool passt = zylinderId != 0 && g.passt;
    List2->addItem(g.text);
    // The mark is set after adding, because an item's selection is kept by the list it belongs to.
    List2->item(List2->count() - 1)->setSelected(passt);
    gruppenIds_.push_back(g.id);
    gruppenGeladen_.push_back(passt);
  }
}

// Compares each mark with the one the fill set. If groups A and B were loaded as marked and
// unmarked and the user clears A, the result is the single pair of A's id and false.
std::vector<std::pair<int64_t, bool>> Zylindergruppen::GeaenderteMarken() const {
  // a mark the user left as it was is not written: another workstation's change of it stays
  std::vector<std::pair<int64_t, bool>> l;
  for (int i = 0; i < List2->count() && i < static_cast<int>(gruppenIds_.size()); ++i) {
    const bool jetzt = List2->item(i)->isSelected();
    if (jetzt != gruppenGeladen_[static_cast<size_t>(i)]) l.emplace_back(gruppenIds_[static_cast<size_t>(i)], jetzt);
  }
  return l;
}

// Leaves the id, door, plan and groups to the caller. On false the callers return without a
// message and the dialog stays open.
bool Zylinderfelder::EingabeLesen(ZylinderEingabe& e, int letzteBox) const {
  bool alleLeer = true;
  // Combo9 is not among the boxes tested, so a locking type alone does not make an input. Combo8
  // counts only when the caller passes 8.
  for (QComboBox* b : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7}) alleLeer &= b->currentText().isEmpty();
  if (letzteBox >= 8) alleLeer &= Combo8->currentText().isEmpty();
  if (alleLeer) return false;
  // An empty label leaves the running number unset instead of turning it into 0.
  if (!Label9->text().isEmpty()) e.fortlNr = Label9->text().toLongLong();
  e.bezeichnung = Combo2->currentText();
  e.typ = Combo5->currentText();
  e.farbe = Combo4->currentText();
  e.laenge = Combo3->currentText();
  e.sonderausst = Combo6->currentText();
  e.zylinderNr = Combo8->currentText();
  e.sperrtyp = Combo9->currentText();
  e.eigenschluessel = ZahlAmAnfang(Combo7->currentText());
  // With "3" shown by the fill and "3" still in the box the flag is false; with "5" it is true.
  // Without a kept row it is true in either case.
  e.eigenschluesselAendern = !stand_.Gemerkt() || Combo7->currentText() != schluesselText_;
  return true;
}

// Reads the row anew and copies the text Combo7 has at this moment. A caller that runs it before
// filling the boxes has to set schluesselText_ again afterwards.
void Zylinderfelder::StandMerken(int64_t zylinderId) {
  stand_ = zylinderId != 0 ? ZylinderStand(core::P().dbMarina, zylinderId) : core::Satzstand();
  schluesselText_ = Combo7->currentText();
}

// Passes the kept row along so that the write can detect a conflict. After a conflict the result
// is nullopt whatever the user answers, so the callers leave the dialog open and a second OK is
// needed to save.
std::optional<ZylinderErgebnis> Zylinderfelder::Speichern(const ZylinderEingabe& e, int64_t* id,
                                                          const std::function<void()>& zeigen) {
  try {
    return ZylinderSpeichern(core::P().dbMarina, e, id, &stand_);
  } catch (const db::Konflikt& k) {
    // changed at another workstation since the fill: nothing written; the boxes keep the
    // user's entries unless the user asks for the stored values
    if (core::KonfliktMelden(k.meldung())) core::AktionAusfuehren(zeigen);
    return std::nullopt;
  }
}

bool DlgZylDef::Laden(int64_t zylinderId, int fortlNr, int spalte) {
  zylinderId_ = zylinderId;
  fortlNr_ = fortlNr;
  spalte_ = spalte;
  {
    // the boxes and the kept row come from one state of the file
    const db::Lesesperre lesen(core::P().dbMarina);
    // Runs before the fill because it also shows whether the row exists; the boxes are filled only
    // for a new cylinder or a row that was found.
    StandMerken(zylinderId);
    if (zylinderId == 0 || stand_.Gemerkt()) FelderLaden(zylinderId, fortlNr);
    // Taken again because StandMerken ran before Combo7 was filled.
    schluesselText_ = Combo7->currentText();
  }
  // Tested outside the block, so the read lock is released before the message waits for the user.
  if (zylinderId != 0 && !stand_.Gemerkt()) {
    // deleted elsewhere since the locking plan showed it
    ui::MsgBox(T("Fehler! - Datensatz nicht gefunden!"));
    return false;
  }
  // Only the local value changes; spalte_ keeps the caller's column for a refill after a conflict.
  // BoxDerSpalte has no box for 1, so a new cylinder starts in Combo1.
  if (zylinderId == 0) spalte = 1;
  // A refill after a conflict comes through here too, and a plan chosen before it must not be
  // written with the newly shown values.
  planGewaehlt_ = false;
  // Column 0 leads to Combo2, column 4 to Combo4, and a column without a box, such as 1, to
  // Combo1.
  QComboBox* fokus = spalte == 0 ? Combo2 : BoxDerSpalte(spalte);
  (fokus ? fokus : Combo1)->setFocus();
  Command1->setDefault(true);
  return true;
}

void DlgZylDef::Command1_Click() {
  ZylinderEingabe e;
  if (!EingabeLesen(e)) return;
  e.id = zylinderId_;
  const int plan = Combo1->currentIndex();
  // The plan is written only if the user chose it from the list and the text still matches that
  // entry. Text typed over the choice leaves planId unset.
  if (planGewaehlt_ && plan >= 0 && plan < static_cast<int>(planIds_.size()) && Combo1->currentText() == Combo1->itemText(plan))
    e.planId = planIds_[static_cast<size_t>(plan)];
  int64_t id = 0;
  const auto ergebnis = Speichern(e, &id, [this] { Laden(zylinderId_, fortlNr_, spalte_); });
  if (!ergebnis) return;
  // The two failures return before accept, so the dialog stays open with the user's entries.
  switch (*ergebnis) {
    case ZylinderErgebnis::Fehlt: ui::MsgBox(T("Fehler! - Datensatz nicht gefunden!")); return;
    case ZylinderErgebnis::AnzahlZuKlein: ui::MsgBox(T("Anzahl zu klein")); return;
    case ZylinderErgebnis::Ok: break;
  }
  // Turns the running number, counted from 1, into a position counted from 0: number 5 gives 4,
  // and a missing number gives 0.
  core::P().iSPZylinder = static_cast<int16_t>(e.fortlNr.value_or(1) - 1);
  if (DlgSchliessplan::Geladen()) DlgSchliessplan::Instanz()->SPZylAktualisieren(id);
  accept();
}

// --- the cylinder on a door symbol ------------------------------------------------------------

DlgZylDef2::DlgZylDef2() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgZylDef2", T("Zylinder-Definition"));
  QLayout* form = FelderAnlegen(this);
  Command3 = core::Knopf(this, "Command3", "zeigen");

  auto* rahmen1 = core::Element<QGroupBox>(this, "Frame1");
  rahmen1->setTitle(T("Zylinder-Auswahl"));
  List1 = core::Element<QListWidget>(rahmen1, "List1");
  auto* r1 = new QVBoxLayout(rahmen1);
  auto* label10 = core::Element<QLabel>(
      rahmen1, "Label10",
      T("Hier kann ein Zylinder aus dem vorhandenen Schließplan zugewiesen werden.                (auf Lager)"));
  label10->setWordWrap(true);
  r1->addWidget(label10);
  r1->addWidget(core::Element<QLabel>(rahmen1, "Label11", T("nicht zugewiesene Zylinder")));
  r1->addWidget(List1);

  QWidget* rahmen2 = GruppenRahmenAnlegen(this);

  auto* links = new QVBoxLayout;
  links->addLayout(form);
  links->addWidget(Command3, 0, Qt::AlignRight);
  auto* oben = new QHBoxLayout;
  oben->addLayout(links);
  oben->addWidget(rahmen1);
  oben->addWidget(rahmen2);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben);
  lay->addLayout(core::KnopfZeile({Command1, Command2}));

  // The signal also comes when code fills the list or sets its row; List1_Click ignores those
  // calls as long as geladen_ is false.
  connect(List1, &QListWidget::currentRowChanged, this, core::Abgesichert([this] { List1_Click(); }));
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

// wartet_ is still true here only if the dialog goes away during a pick; the program-wide flag of
// the pick is then taken back as well.
DlgZylDef2::~DlgZylDef2() {
  auto& p = core::P();
  p.bZylinderBearbeiten = false;
  if (wartet_) p.bTextZylinder = false;
}

void DlgZylDef2::Oeffnen() {
  auto& p = core::P();
  if (Geladen()) {
    // one dialog at a time: a pending pick is ended first, a dialog shown again comes forward
    if (Instanz()->WartetAufText())
      ui::MsgBox(T("Bitte zuerst die Auswahl der Zylinderbezeichnung auf dem Plan beenden."));
    else
      core::FensterZeigen(Instanz());
    return;
  }
  DlgZylDef2* d = Instanz();
  bool offen = false;
  if (!core::AktionAusfuehren([&] { offen = d->Laden(); }) || !offen) {
    Entladen();
    p.bZylinderBearbeiten = false;
    return;
  }
  d->Ausfuehren();
}

// The first selected object on the layer TUER with a number that is not blank decides; further
// selected symbols are ignored. With no plan window or map the number stays empty and the same
// message appears. The door and plan members are set before Fuellen, which reads them.
bool DlgZylDef2::Laden() {
  const core::PlanEintrag akt = core::AktuellerPlanEintrag();
  QString nummer;
  if (akt.fenster && akt.fenster->Map1) {
    int32_t layer = 0;
    const std::vector<map::MapObject> symbole = plan::AusgewaehlteAufLayer(akt.fenster->Map1, T("TUER"), true, layer);
    for (const map::MapObject& o : symbole)
      if (!o.PrimaryID().trimmed().isEmpty()) {
        nummer = o.PrimaryID().trimmed();
        break;
      }
  }
  if (nummer.isEmpty()) {
    // without a number no cylinder belongs to the symbol, and none may be changed for it
    ui::MsgBox(T("Das markierte Türsymbol hat keine Nummer."));
    return false;
  }
  tuer_ = nummer;
  tuerWert_ = vb::Val(nummer);
  planId_ = akt.id;
  Fuellen();
  return true;
}

void DlgZylDef2::Fuellen() {
  auto& p = core::P();
  // Stays false until the end of the fill, so that clearing List1 or setting its row does not run
  // List1_Click and change the cylinder.
  geladen_ = false;
  std::optional<int64_t> zylinder;
  {
    // the boxes and the kept row come from one state of the file
    const db::Lesesperre lesen(p.dbMarina);
    zylinder = FuellenAusDatei();
  }
  // Outside the block, so the read lock does not last while the message is open. Box and kept text
  // are emptied together to stay equal.
  if (!zylinder) {
    ui::MsgBox(T("NEUER EINTRAG! - Zylinder ist in der Datenbank nicht vorhanden!"));
    Combo7->clear();
    Combo7->setEditText(QString());
    schluesselText_.clear();
    List1->setCurrentRow(0);
  }
  geladen_ = true;
}

// Expects the caller to hold the read lock. Starts over completely: a release noted earlier is
// dropped, and the cylinder is looked up by the door's number.
std::optional<int64_t> DlgZylDef2::FuellenAusDatei() {
  auto& p = core::P();
  freigabe_.reset();
  freigabeGemerkt_ = false;
  const std::optional<int64_t> zylinder = ZylinderAnTuer(p.dbMarina, tuerWert_);
  zylinderId_ = zylinder.value_or(0);
  // Proposed number for a cylinder that has none: with 41 as the highest, the label shows 42.
  const int64_t naechste = HoechsteZylinderNummer(p.dbMarina) + 1;
  std::optional<int64_t> fortlNr;
  if (zylinder)
    if (const std::optional<Zylinderwerte> w = ZylinderwerteLesen(p.dbMarina, *zylinder)) fortlNr = w->fortlNr;
  FelderLaden(zylinderId_, static_cast<int>(fortlNr.value_or(naechste)));
  // "Ebene:" holds the plan of the symbol (the first plan when it has no entry)
  if (Combo1->currentText().isEmpty() && Combo1->count() > 0) {
    int i = 0;
    for (size_t k = 0; k < planIds_.size(); ++k)
      if (planIds_[k] == planId_) i = static_cast<int>(k);
    // Display only: OK takes the plan from planId_, not from this box, which is why the box is
    // disabled below.
    Combo1->setCurrentIndex(i);
  }
  Combo1->setEnabled(false);

  GruppenLaden(zylinderId_);
  List1->clear();
  lagerIds_.clear();
  // Row 0 has no id in lagerIds_, so list row r belongs to lagerIds_[r - 1].
  List1->addItem(T("(neu)"));
  for (const Lagerzylinder& l : LagerzylinderLesen(p.dbMarina)) {
    List1->addItem(l.text);
    lagerIds_.push_back(l.id);
  }
  // Comes after the boxes are filled, so the own-key text it keeps is the one shown.
  StandMerken(zylinderId_);
  return zylinder;
}

void DlgZylDef2::datensetzen() {
  if (!tuer_.isEmpty()) Fuellen();
}

// Runs at each showing, also on the return from a pick. An existing cylinder sets the column to 1,
// which has no box, and the focus goes to Combo2. A new one uses the column already set; 9 is
// handled here because BoxDerSpalte ends at 8.
void DlgZylDef2::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  auto& p = core::P();
  if (zylinderId_ != 0) p.iSPSpalte = 1;
  QComboBox* fokus = p.iSPSpalte == 9 ? Combo9 : BoxDerSpalte(p.iSPSpalte);
  (fokus ? fokus : Combo2)->setFocus();
  Command1->setDefault(true);
}

void DlgZylDef2::Ausfuehren() {
  ModalBehalten();  // "zeigen" hides it for a pick; its result needs the dialog
  if (!wartet_) Entladen();
}

void DlgZylDef2::List1_Click() {
  if (!geladen_) return;
  auto& p = core::P();
  // the cylinder the symbol carried goes to stock on OK, whatever is chosen after it
  if (zylinderId_ != 0 && !freigabeGemerkt_) {
    freigabe_ = zylinderId_;
    freigabeGemerkt_ = true;
  }
  const int zeile = List1->currentRow();
  // Row 0, no current row (-1) and a row beyond the ids all lead to a new cylinder.
  if (zeile <= 0 || zeile > static_cast<int>(lagerIds_.size())) {
    for (QComboBox* b : {Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8}) b->setEditText(QString());
    zylinderId_ = 0;
    // After the boxes are emptied, so the kept own-key text is empty too.
    StandMerken(0);
    GruppenLaden(0);
    Label9->setText(QString::number(HoechsteZylinderNummer(p.dbMarina) + 1));
    return;
  }
  ZylinderZeigen(lagerIds_[static_cast<size_t>(zeile - 1)]);
}

// Also refills the boxes after a conflict. If the row is gone, the boxes, zylinderId_ and the kept
// row stay as they were and only the message appears.
void DlgZylDef2::ZylinderZeigen(int64_t zylinderId) {
  std::optional<Zylinderwerte> w;
  {
    // the boxes and the kept row come from one state of the file
    const db::Lesesperre lesen(core::P().dbMarina);
    w = ZylinderwerteLesen(core::P().dbMarina, zylinderId);
    if (w) ZylinderEintragen(zylinderId, *w);
  }
  if (!w) ui::MsgBox(T("Fehler 001 - Datensatz nicht gefunden!"));
}

// Runs under the caller's read lock, so values, kept row and groups match each other.
void DlgZylDef2::ZylinderEintragen(int64_t zylinderId, const Zylinderwerte& w) {
  if (w.fortlNr) Label9->setText(QString::number(*w.fortlNr));
  const std::pair<QComboBox*, const QString*> boxen[] = {{Combo2, &w.bezeichnung}, {Combo3, &w.laenge},
                                                        {Combo4, &w.farbe},       {Combo5, &w.typ},
                                                        {Combo6, &w.sonderausst}, {Combo8, &w.zylinderNr},
                                                        {Combo9, &w.sperrtyp}};
  // Empty values are written too, unlike in FelderLaden, because the boxes may still show the
  // cylinder chosen before.
  for (const auto& [box, text] : boxen) box->setEditText(*text);
  Combo7->clear();
  Combo7->addItems(EigenschluesselListe(w.schluessel.ausgegeben));
  // Set after addItems, which makes the first entry of an emptied box current and would replace
  // the text. The list depends on the issued keys, the text on the count of all keys.
  Combo7->setEditText(QString::number(w.schluessel.alle));
  zylinderId_ = zylinderId;
  StandMerken(zylinderId);
  GruppenLaden(zylinderId);
}

void DlgZylDef2::Command1_Click() {
  ZylinderEingabe e;
  if (!EingabeLesen(e, 8)) return;
  e.id = zylinderId_;
  e.leerBehalten = true;
  if (planId_ != 0) e.planId = planId_;
  e.tuer = tuerWert_;
  e.freigeben = freigabe_;
  e.gruppen = GeaenderteMarken();
  int64_t id = 0;
  // Refills the chosen cylinder and not the whole dialog: Fuellen would go back to the cylinder
  // stored for the door and drop the noted release.
  const auto ergebnis = Speichern(e, &id, [this] { ZylinderZeigen(zylinderId_); });
  if (!ergebnis) return;
  switch (*ergebnis) {
    case ZylinderErgebnis::Fehlt: ui::MsgBox(T("ZylinderPositionierungsfehler")); return;
    case ZylinderErgebnis::AnzahlZuKlein: ui::MsgBox(T("Anzahl zu klein")); return;
    case ZylinderErgebnis::Ok: break;
  }
  // A new cylinder has its id from here on, so NeuerZylinder and ZylinderId answer for the written
  // row.
  zylinderId_ = id;
  freigabe_.reset();
  if (core::P().bSchliessplanOffen && DlgSchliessplan::Geladen()) DlgSchliessplan::Instanz()->DBneuEinlesen();
  Schliessen(QDialog::Accepted);
  // the drawing itself is not changed; the current plan is saved as after every cylinder edit
  plan::PlaeneSpeichern(false);
}

// Common end for OK, "Abbrechen" and Esc. It calls QDialog::done directly, since reject() is
// overridden to come back here.
void DlgZylDef2::Schliessen(int ergebnis) {
  core::P().bZylinderBearbeiten = false;
  const bool modal = isModal();  // a modal run unloads it when it returns
  QDialog::done(ergebnis);
  // Without a modal run nobody unloads the dialog. The deletion is deferred because this can run
  // inside a signal of one of its own buttons.
  if (!modal) deleteLater();  // shown again after a pick
}

void DlgZylDef2::reject() { Schliessen(QDialog::Rejected); }
void DlgZylDef2::Command2_Click() { Schliessen(QDialog::Rejected); }
void DlgZylDef2::abbort() { Command2_Click(); }

void DlgZylDef2::Command3_Click() {
  // Has to be true when hide() ends the modal run, because Ausfuehren reads it next and would
  // otherwise unload the dialog with the user's entries.
  wartet_ = true;
  core::P().bTextZylinder = true;
  plan::LayerModusSetzen(6);
  hide();
}

void DlgZylDef2::BezeichnungSetzen(const QString& text) { Combo2->setEditText(text); }

// Takes back what Command3_Click set before showing the dialog again. With wartet_ false, Oeffnen
// brings the dialog forward instead of asking for the pick to be ended.
void DlgZylDef2::TextwahlBeenden() {
  wartet_ = false;
  core::P().bTextZylinder = false;
  plan::LayerModusSetzen(1);
  // back without blocking the plans
  show();
  raise();
  activateWindow();
}

DlgZylDef3::DlgZylDef3() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgZylDef3", T("Zylinder-Definition"));
  QLayout* form = FelderAnlegen(this);
  QWidget* rahmen = GruppenRahmenAnlegen(this);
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
  DlgZylDef3* d = Instanz();
  bool offen = false;
  if (!core::AktionAusfuehren([&] { offen = d->Laden(zylinderId); }) || !offen) {
    Entladen();
    return 0;
  }
  return ModalZeigen();
}

// Keeps the row first and fills only if it exists. After a conflict it serves as the refill, so
// the kept row and the boxes are renewed together.
bool DlgZylDef3::Laden(int64_t zylinderId) {
  zylinderId_ = zylinderId;
  {
    // the boxes and the kept row come from one state of the file
    const db::Lesesperre lesen(core::P().dbMarina);
    StandMerken(zylinderId);
    if (stand_.Gemerkt()) FelderUndGruppenLaden(zylinderId);
  }
  if (!stand_.Gemerkt()) {
    ui::MsgBox(T("Zylinder Positionsfehler"));
    return false;
  }
  Combo2->setFocus();
  Command1->setDefault(true);
  return true;
}

void DlgZylDef3::FelderUndGruppenLaden(int64_t zylinderId) {
  auto& p = core::P();
  db::Recordset rs = p.dbMarina.OpenRecordset(T("SELECT FortlNr FROM Zylinder WHERE ID = ?"),
                                              {db::Value(static_cast<qint64>(zylinderId))}, db::Art::Snapshot);
  // A missing or null running number is shown as 0.
  FelderLaden(zylinderId, rs.Eof() || rs(0).isNull() ? 0 : static_cast<int>(rs(0).toLongLong()));
  Combo1->setEnabled(false);
  GruppenLaden(zylinderId);
  // Needed because Laden calls StandMerken before this fill, when Combo7 still has its earlier
  // text.
  schluesselText_ = Combo7->currentText();
}

void DlgZylDef3::Command1_Click() {
  ZylinderEingabe e;
  if (!EingabeLesen(e)) return;
  e.id = zylinderId_;
  e.leerBehalten = true;
  e.gruppen = GeaenderteMarken();
  // No id is asked back, because this dialog only changes a cylinder that already exists.
  const auto ergebnis = Speichern(e, nullptr, [this] { Laden(zylinderId_); });
  if (!ergebnis) return;
  switch (*ergebnis) {
    case ZylinderErgebnis::Fehlt: ui::MsgBox(T("Zylinder Positionsfehler")); return;
    case ZylinderErgebnis::AnzahlZuKlein: ui::MsgBox(T("Anzahl zu klein")); return;
    case ZylinderErgebnis::Ok: break;
  }
  if (DlgSchliessplan::Geladen()) DlgSchliessplan::Instanz()->DBneuEinlesen();
  accept();
}

}  // namespace locking

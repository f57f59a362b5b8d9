/*
 * Edits the definition of the berth data export as a list of 54 texts. DefinitionLesen fills
 * sDefinition from the file named by sDefinitionsdatei and DefinitionAnzeigen spreads it over the
 * controls; on the way back Steuerwerte collects the controls in the same item order and
 * DefinitionSchreiben writes them. The buttons mostly differ in which file they set before
 * starting one of these paths. sDefinition holds what was last loaded, not what the user has typed
 * since.
 */
#include "letters/KIMEINST.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "letters/model/Datenexport.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace letters {

namespace {

// Combo and number box of positions 1 to 10; positions 11 to 20 use Combo<k> and Text<k + 12>.
constexpr int kCombo[10] = {1, 2, 5, 8, 3, 4, 6, 7, 9, 10};
// Position 4 uses Combo8 and Text16. The gap from Text4 to Text15 belongs to the fixed records,
// which fill two boxes each.
constexpr int kNummer[10] = {1, 2, 3, 16, 17, 18, 19, 20, 21, 22};

// This colour is also the record of a pick: Markiert compares the background with it, so a combo
// must not get it for another reason.
const QColor kMarke(224, 224, 224);

QString T(const char* s) { return QString::fromUtf8(s); }

// A button of the bottom row in its colour (none: the default button colour).
QPushButton* Farbknopf(QWidget* eltern, const char* name, const char* text, const char* farbe) {
  QPushButton* b = core::Knopf(eltern, name, text);
  if (farbe) b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(T(farbe)));
  return b;
}

}  // namespace

KIMEINST::KIMEINST() : QDialog(nullptr) {
  setObjectName(T("KIMEINST"));
  setWindowTitle(T("Vorgaben DatenEXPORT (Liegeplatzdaten)"));
  // Closing destroys the dialog, so unsaved entries are gone and the next opening starts from
  // kim.ini again.
  setAttribute(Qt::WA_DeleteOnClose);
  // The arrays count from 0, the object names from 1: text_[0] is Text1. Text() and Combo() make
  // the same shift.
  for (int i = 0; i < 32; ++i) {
    text_[i] = new QLineEdit(this);
    text_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
  }
  for (int i = 0; i < 21; ++i) {
    combo_[i] = new QComboBox(this);
    combo_[i]->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
    combo_[i]->setEditable(true);
    // Free text may be typed, but it does not become a new entry of the list.
    combo_[i]->setInsertPolicy(QComboBox::NoInsert);
  }
  Combo21 = combo_[20];

  // top row: file type and separator
  auto* oben = new QHBoxLayout;
  oben->addWidget(new QLabel(T("Dateityp:"), this));
  // Addresses of the members, so that the loop can create the buttons and store them in Option1 to
  // Option4.
  QRadioButton** optionen[] = {&Option1, &Option2, &Option3, &Option4};
  const char* typen[] = {"TXT", "DAT", "BIN", "LST"};
  for (int i = 0; i < 4; ++i) {
    *optionen[i] = new QRadioButton(T(typen[i]), this);
    (*optionen[i])->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    oben->addWidget(*optionen[i]);
  }
  oben->addSpacing(24);
  oben->addWidget(new QLabel(T("Trennzeichen für Datensätze"), this));
  Combo21->setMaximumWidth(60);
  oben->addWidget(Combo21);
  oben->addStretch();

  // fixed records: content left and narrower, remark right and wider
  auto* fest = new QGroupBox(T("Feste Datenfelder"), this);
  auto* festGitter = new QGridLayout(fest);
  festGitter->addWidget(new QLabel(T("Inhalt:"), fest), 0, 1);
  festGitter->addWidget(new QLabel(T("Bemerkung:"), fest), 0, 2);
  // Record 1 takes Text4 and Text10, record 6 takes Text9 and Text15.
  for (int n = 1; n <= kFesteDatensaetze; ++n) {
    festGitter->addWidget(new QLabel(QStringLiteral("Datensatz %1").arg(n), fest), n, 0);
    festGitter->addWidget(Text(3 + n), n, 1);
    festGitter->addWidget(Text(9 + n), n, 2);
  }
  festGitter->setColumnStretch(1, 1);
  festGitter->setColumnStretch(2, 2);

  // positions: 1 to 10 left, 11 to 20 right; the number box stays out of sight, as the
  // dialog shows the names
  auto* pos = new QGroupBox(T("Definition der Spaltenposition für die Datensätze"), this);
  auto* posGitter = new QGridLayout(pos);
  for (int k = 1; k <= kPositionen; ++k) {
    // Ten rows, two grid columns per half: position 13 gets row 2, its label in column 2 and its
    // combo in column 3.
    const int zeile = (k - 1) % 10, spalte = (k - 1) / 10 * 2;
    posGitter->addWidget(new QLabel(QStringLiteral("POS. %1").arg(k), pos), zeile, spalte);
    posGitter->addWidget(PositionsCombo(k), zeile, spalte + 1);
    Nummernbox(k)->hide();
    // The signal activated comes from a pick by the user, not from setEditText, so showing a
    // definition neither changes numbers nor marks combos.
    connect(PositionsCombo(k), &QComboBox::activated, this, core::Abgesichert([this, k] { Auswahl(k); }));
  }
  posGitter->setColumnStretch(1, 1);
  posGitter->setColumnStretch(3, 1);
  // a separator pick only marks its combo
  connect(Combo21, &QComboBox::activated, this, [this] {
    QPalette p = Combo21->palette();
    p.setColor(QPalette::Base, kMarke);
    Combo21->setPalette(p);
  });

  Command2 = Farbknopf(this, "Command2", "Holen", "rgb(128, 255, 128)");
  Command3 = Farbknopf(this, "Command3", "Speichern unter", "rgb(255, 255, 192)");
  Command4 = Farbknopf(this, "Command4", "Rücksetzen", nullptr);
  Command1 = Farbknopf(this, "Command1", "Übernehmen", "rgb(255, 128, 0)");
  auto* unten = new QHBoxLayout;
  for (QPushButton* b : {Command2, Command3, Command4, Command1}) unten->addWidget(b);
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { Command3_Click(); }));
  connect(Command4, &QPushButton::clicked, this, core::Abgesichert([this] { Command4_Click(); }));

  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben);
  lay->addWidget(fest);
  lay->addWidget(pos);
  lay->addLayout(unten);

  // opening: the separators, the column lists, kim.ini
  for (const char* t : {".", ",", ";", ":", "-", "*", "'", "#", "/", "&", "%", "§"}) Combo21->addItem(T(t));
  // The lists are filled before the definition is read, because adding the first items to an empty
  // combo selects one of them; the texts of the definition then replace that selection, in Combo21
  // as well.
  core::AktionAusfuehren([this] { FeldlistenFuellen(); });
  sDefinitionsdatei = KimIniPfad(core::P().sProgrammverzeichnis);
  DefinitionLesen();
}

// k must lie between 1 and 20. Up to 10 the table decides, so position 3 is Combo5; from 11 on the
// number is the combo's own.
QComboBox* KIMEINST::PositionsCombo(int k) const { return Combo(k <= 10 ? kCombo[k - 1] : k); }
// From position 11 on the boxes follow without a gap: position 11 is Text23, position 20 is
// Text32.
QLineEdit* KIMEINST::Nummernbox(int k) const { return Text(k <= 10 ? kNummer[k - 1] : k + 12); }

bool KIMEINST::Markiert(const QComboBox* c) { return c->palette().color(QPalette::Base) == kMarke; }

void KIMEINST::FeldlistenFuellen() {
  auto& p = core::P();
  p.rsAbfrage = p.dbMarina.OpenRecordset(QStringLiteral("abfEXPORT"));
  QStringList eintraege;
  // Limited by both the fixed column count and the fields really there, so a narrower query is not
  // read past its end.
  for (int i = 0; i < kExportSpalten && i < p.rsAbfrage.FieldCount(); ++i) eintraege << p.rsAbfrage.Fields(i).Name();
  for (int n = 1; n <= kFesteDatensaetze; ++n) eintraege << FesterDatensatzName(n);
  for (int k = 1; k <= kPositionen; ++k) {
    // The text is kept and put back, since adding items to an empty combo would otherwise show the
    // first column name.
    const QString text = PositionsCombo(k)->currentText();
    PositionsCombo(k)->addItems(eintraege);
    PositionsCombo(k)->setEditText(text);
  }
}

void KIMEINST::DefinitionLesen() {
  // all 54 items or nothing: a damaged or missing file leaves the controls as they are (a
  // damaged one is named); a missing kim.ini shows empty controls (there is no default
  // definition)
  QString fehler;
  // The qualifier is needed: without it the name would mean this method, not the function that
  // reads the file.
  auto d = letters::DefinitionLesen(sDefinitionsdatei, &fehler);
  if (!d) {
    const bool kim = sDefinitionsdatei == KimIniPfad(core::P().sProgrammverzeichnis);
    if (QFileInfo::exists(sDefinitionsdatei))
      ui::MsgBox(vb::MitFolge(fehler, kim ? QStringLiteral("die Felder bleiben leer; „Übernehmen“ schreibt die Datei neu.")
                                          : QStringLiteral("die gezeigte Definition bleibt.")),
                 ui::vbExclamation);
    // Only for kim.ini is the display emptied. After a failed read of another file sDefinition and
    // the controls stay as they were.
    if (kim) {
      sDefinition = QStringList(kDefinitionsItems, QString());
      DefinitionAnzeigen();
    }
    return;
  }
  sDefinition = *d;
  DefinitionAnzeigen();
}

void KIMEINST::DefinitionAnzeigen() {
  // An empty or non-numeric item gives 0, which matches none of the four types, so no button is
  // checked.
  const double typ = vb::Val(sDefinition.value(0));
  QRadioButton* optionen[] = {Option1, Option2, Option3, Option4};
  for (int k = 1; k <= 4; ++k) {
    // an exclusive button cannot be cleared while it is the checked one
    optionen[k - 1]->setAutoExclusive(false);
    optionen[k - 1]->setChecked(typ == k);
    optionen[k - 1]->setAutoExclusive(true);
  }
  Combo21->setEditText(sDefinition.value(1));
  for (int n = 1; n <= kFesteDatensaetze; ++n) {
    Text(3 + n)->setText(sDefinition.value(InhaltItem(n)));
    Text(9 + n)->setText(sDefinition.value(BemerkungItem(n)));
  }
  // setting a text is not a pick: no number is recomputed, no combo marked
  for (int k = 1; k <= kPositionen; ++k) {
    Nummernbox(k)->setText(sDefinition.value(NummerItem(k)));
    PositionsCombo(k)->setEditText(sDefinition.value(NameItem(k)));
  }
}

// The order is the file's item order: type and separator, six pairs of content and remark, 20
// numbers, 20 names, thus 2 + 12 + 20 + 20 = 54. With no type button checked, sDateityp keeps its
// former value and that one is written.
QStringList KIMEINST::Steuerwerte() {
  QRadioButton* optionen[] = {Option1, Option2, Option3, Option4};
  for (int k = 1; k <= 4; ++k)
    if (optionen[k - 1]->isChecked()) core::P().sDateityp = QString::number(k);
  QStringList items{core::P().sDateityp, Combo21->currentText()};
  for (int n = 1; n <= kFesteDatensaetze; ++n) items << Text(3 + n)->text() << Text(9 + n)->text();
  for (int k = 1; k <= kPositionen; ++k) items << Nummernbox(k)->text();
  for (int k = 1; k <= kPositionen; ++k) items << PositionsCombo(k)->currentText();
  return items;
}

bool KIMEINST::DefinitionSchreiben() {
  QString fehler;
  if (letters::DefinitionSchreiben(sDefinitionsdatei, Steuerwerte(), &fehler)) return true;
  ui::MsgBox(fehler, ui::vbExclamation);
  return false;
}

// Translates the picked name into the number for the hidden box. A text for which
// NummerFuerAuswahl finds no number leaves the old number in place, yet the combo is marked all
// the same.
void KIMEINST::Auswahl(int k) {
  // the column names are read afresh at every pick
  auto& p = core::P();
  p.rsAbfrage = p.dbMarina.OpenRecordset(QStringLiteral("abfEXPORT"));
  QStringList spalten;
  for (int i = 0; i < kExportSpalten && i < p.rsAbfrage.FieldCount(); ++i) spalten << p.rsAbfrage.Fields(i).Name();
  QComboBox* c = PositionsCombo(k);
  if (auto nummer = NummerFuerAuswahl(spalten, c->currentText())) Nummernbox(k)->setText(*nummer);
  QPalette pal = c->palette();
  pal.setColor(QPalette::Base, kMarke);
  c->setPalette(pal);
}

void KIMEINST::MarkenEntfernen() {
  // An empty palette sets nothing of its own, so the combos take on the default colours again; the
  // separator combo is among them.
  for (QComboBox* c : combo_) c->setPalette(QPalette());
}

void KIMEINST::Command1_Click() {
  // "Übernehmen": the values become the active definition; a failed write keeps the dialog open
  sDefinitionsdatei = KimIniPfad(core::P().sProgrammverzeichnis);
  // The dialog deletes itself on close, so nothing may follow that touches its members.
  if (DefinitionSchreiben()) close();
}

void KIMEINST::Command2_Click() {
  // "Holen"
  auto& p = core::P();
  p.sDateiname.clear();
  const QString pfad =
      ui::DateiOeffnen(QString(), QStringLiteral("Definition (*.def)|*.def"), DefinitionsOrdner(p.sDatenverzeichnis));
  if (pfad.isEmpty()) return;
  p.sDateiname = pfad;
  // A path that is not a file ends the action without a message and clears sDateiname again.
  if (!QFileInfo(pfad).isFile()) {
    p.sDateiname.clear();
    return;
  }
  QString fehler;
  // Read into a local value first: a file that cannot be read changes neither the shown definition
  // nor sDefinitionsdatei.
  auto d = letters::DefinitionLesen(pfad, &fehler);
  if (!d) {
    ui::MsgBox(fehler, ui::vbExclamation);
    return;
  }
  sDefinitionsdatei = pfad;
  sDefinition = *d;
  DefinitionAnzeigen();
  // Needed as a step of its own, since DefinitionAnzeigen sets texts only and would leave old
  // marks standing.
  MarkenEntfernen();
}

void KIMEINST::Command3_Click() {
  // "Speichern unter": proposes the number of "POS. 1" as the name, adds no extension
  auto& p = core::P();
  p.sDateiname.clear();
  // Text1 is the hidden number box of position 1, so the proposal is a number and not the column
  // name shown in the combo.
  const QString pfad = ui::DateiSpeichern(QString(), QStringLiteral("Definition (*.def)|*.def"),
                                          DefinitionsOrdner(p.sDatenverzeichnis), Text(1)->text());
  if (pfad.isEmpty()) return;
  p.sDateiname = pfad;
  sDefinitionsdatei = pfad;
  // The result is not needed here: a failure has already been reported, and the dialog stays open
  // either way.
  DefinitionSchreiben();
}

void KIMEINST::Command4_Click() {
  // "Rücksetzen": kim.ini again, marks removed
  sDefinitionsdatei = KimIniPfad(core::P().sProgrammverzeichnis);
  // When kim.ini cannot be read, this shows empty controls, as at opening; the marks are removed
  // in that case too.
  DefinitionLesen();
  MarkenEntfernen();
}

}  // namespace letters

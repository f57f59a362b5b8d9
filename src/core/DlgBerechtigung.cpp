/*
 * Edits the accounts of the user file on a copy in memory: names, passwords and rights. The
 * constructor loads the copy and fills both lists; the row chosen in List1 then decides whose
 * rights List2 shows and whose password the boxes change. One position p ties the state together:
 * row p of List1, entry p of neuesPasswort_ and account p of datei_ belong to the same user, with
 * 0 for the administrator and datei_.benutzer[p - 1] for the others. Typed passwords wait in
 * neuesPasswort_ until OKButton_Click hashes them and writes the file.
 */
#include "core/DlgBerechtigung.h"

#include "core/Meldungen.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

namespace {
QString benutzerdateiPfad() { return vb::DateiFinden(P().sProgrammverzeichnis, Benutzerdatei::Dateiname()); }

QString nameAbfragen() {
  return ui::InputBox(QStringLiteral("Bitte neue Benutzer-Bezeichnung eingeben \n(max.16 Zeichen)"))
      .left(kNamePasswortLaenge);
}
}  // namespace

// The position decides the bit: "Schliessplan" stands in row 5 and so means bit 32. A text moved
// or inserted further up would give the permission words already stored another meaning.
QStringList DlgBerechtigung::RechteTexte() {
  return {QStringLiteral("Personen hinzufügen"),
          QStringLiteral("Personen löschen"),
          QStringLiteral("Personen-Daten ändern"),
          QStringLiteral("Schlüssel zuweisen"),
          QStringLiteral("Schlüssel zurücknehmen"),
          QStringLiteral("Schliessplan"),
          QStringLiteral("History"),
          QStringLiteral("Abfrage Zylinder->Schlüssel"),
          QStringLiteral("Abfrage Zylinder->Person"),
          QStringLiteral("Drucken (Tabellen)"),
          QStringLiteral("Drucken (Grafik)"),
          QStringLiteral("Text zeichnen"),
          QStringLiteral("Liegeplatz zeichnen"),
          QStringLiteral("Zeige Punkt für provisorischen Liegeplatz")};
}

DlgBerechtigung::DlgBerechtigung(QWidget* parent) : QDialog(parent ? parent : Hauptfenster()) {
  setObjectName(QStringLiteral("DlgBerechtigung"));
  setWindowTitle(QStringLiteral("Berechtigungen"));
  List1 = Element<QListWidget>(this, "List1");
  List2 = Element<QListWidget>(this, "List2");
  List2->setSelectionMode(QAbstractItemView::MultiSelection);
  Text3 = Element<QLineEdit>(this, "Text3");
  Text1 = Element<QLineEdit>(this, "Text1");
  Text2 = Element<QLineEdit>(this, "Text2");
  for (auto* t : {Text3, Text1, Text2}) t->setEchoMode(QLineEdit::Password);
  Label1 = Element<QLabel>(this, "Label1", QStringLiteral("Neuse Passwort"));
  Label2 = Element<QLabel>(this, "Label2", QStringLiteral("Passwort (Wiederholung)"));
  // no button is a default button: Enter in a password box must not add a user or write
  Command3 = Knopf(this, "Command3", "anlegen (neu)");
  Command2 = Knopf(this, "Command2", "umbenennen");
  Command1 = Knopf(this, "Command1", "entfernen");
  OKButton = Knopf(this, "OKButton", "OK");

  auto* links = new QVBoxLayout;
  links->addWidget(new QLabel(QStringLiteral("Benutzer"), this));
  links->addWidget(List1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Command3);
  knoepfe->addWidget(Command2);
  knoepfe->addWidget(Command1);
  links->addLayout(knoepfe);
  links->addWidget(new QLabel(QStringLiteral("Altes Passwort:"), this));
  links->addWidget(Text3);
  links->addWidget(Label1);
  links->addWidget(Text1);
  links->addWidget(Label2);
  links->addWidget(Text2);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(new QLabel(QStringLiteral("Berechtigungen"), this));
  rechts->addWidget(List2);
  rechts->addWidget(OKButton, 0, Qt::AlignRight);
  auto* lay = new QHBoxLayout(this);
  lay->addLayout(links);
  lay->addLayout(rechts, 1);

  connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
  connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
  connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { NeuesPasswort_Change(); });
  connect(Text2, &QLineEdit::textChanged, this, [this] { NeuesPasswort_Change(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });

  // load
  QString fehler;
  auto d = Benutzerdatei::Lesen(benutzerdateiPfad(), &fehler);
  if (d) {
    datei_ = *d;
    gelesen_ = true;
  } else {
    ui::MsgBox(fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
  }
  // One entry more than there are users, since 0 is the administrator: three users give entries 0
  // to 3. NeuesPasswort_Change writes by index and needs the entry to exist.
  neuesPasswort_.fill(QString(), datei_.anzahl() + 1);
  fuellen_ = true;
  List2->addItems(RechteTexte());
  fuellen_ = false;
  List1->addItem(QStringLiteral("Administrator"));
  for (int p = 1; p <= datei_.anzahl(); ++p) List1->addItem(datei_.name(p));
  // The signals are connected by now, so this runs List1_Click for the administrator; the data and
  // both lists must therefore be filled before it.
  List1->setCurrentRow(0);
  // After a failed read datei_ holds none of the stored users, and writing it would replace them;
  // "OK" stays disabled then.
  OKButton->setEnabled(gelesen_);
}

int DlgBerechtigung::gewaehlt() const { return List1->currentRow(); }

void DlgBerechtigung::PasswortfelderZeigen(bool an) {
  // in places kept for them: the dialog as large with them as without
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Label1, Label2}) {
    core::PlatzHalten(w);
    w->setVisible(an);
  }
}

void DlgBerechtigung::AlleRechteMarkieren() {
  fuellen_ = true;
  for (int i = 0; i < List2->count(); ++i) List2->item(i)->setSelected(true);
  List2->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  fuellen_ = false;
}

// Clearing Text3 can run Text3_Change, which may show the boxes for the new password, so they are
// hidden only afterwards. The check at the end then shows them again for an account with neither a
// stored hash nor a newly typed password.
void DlgBerechtigung::List1_Click() {
  const int p = gewaehlt();
  Text3->clear();
  Text1->blockSignals(true);
  Text2->blockSignals(true);
  Text1->clear();
  Text2->clear();
  Text1->blockSignals(false);
  Text2->blockSignals(false);
  PasswortfelderZeigen(false);
  if (p < 0) return;
  if (p == 0) {
    AlleRechteMarkieren();
  } else {
    BenutzerAnzeigen(p);
  }
  // a user without any password yet gets the boxes for a new one at once
  if (datei_.hash(p).isEmpty() && neuesPasswort_.value(p).isEmpty()) PasswortfelderZeigen(true);
}

// Marks row i when bit i of the permission word is set: the word 5 (binary 101) marks rows 0 and
// 2.
void DlgBerechtigung::BenutzerAnzeigen(int p) {
  const quint32 w = datei_.berechtigungswort(p);
  fuellen_ = true;
  for (int i = 0; i < List2->count(); ++i) List2->item(i)->setSelected((w >> i) & 1u);
  List2->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  fuellen_ = false;
}

// A password already changed in this dialog counts as the old one from then on, so the entry is
// compared with that text, ignoring trailing blanks; otherwise it is checked against the stored
// hash. An account with neither keeps its boxes visible whatever is typed here.
void DlgBerechtigung::Text3_Change() {
  const int p = gewaehlt();
  if (p < 0) return;
  const QString neu = neuesPasswort_.value(p);
  const bool passt = neu.isEmpty() ? Benutzerdatei::PasswortPasst(Text3->text(), datei_.hash(p))
                                   : RechtsTrimmen(Text3->text()) == RechtsTrimmen(neu);
  PasswortfelderZeigen(passt || (datei_.hash(p).isEmpty() && neu.isEmpty()));
}

// Takes the password over only when both boxes hold the same non-empty text: with "abc" in the
// first, typing "a" and "ab" in the second changes nothing, and "abc" stores it.
void DlgBerechtigung::NeuesPasswort_Change() {
  const int p = gewaehlt();
  if (p < 0 || Text1->text() != Text2->text() || Text1->text().isEmpty()) return;
  neuesPasswort_[p] = Text1->text().left(kNamePasswortLaenge);
}

void DlgBerechtigung::List2_Click() {
  if (fuellen_) return;
  const int p = gewaehlt();
  if (p < 0) return;
  if (p == 0) {
    AlleRechteMarkieren();  // the administrator always has every right
    return;
  }
  const int d = List2->currentRow();
  if (d < 0) return;
  // The click has already toggled the row, so its mark is the new state. Row 3 gives bit 8:
  // marked, it is added; unmarked, the word is masked with kAlleRechte less 8, which leaves the
  // other rights as they were.
  const quint32 bit = 1u << d;
  auto& b = datei_.benutzer[p - 1];
  if (List2->item(d)->isSelected()) {
    b.berechtigungen |= bit;
  } else {
    b.berechtigungen &= (kAlleRechte - bit);
  }
}

void DlgBerechtigung::Command3_Click() {
  const QString name = nameAbfragen();
  if (name.isEmpty()) return;
  Benutzer b;
  b.name = NameAuf16(name);
  // Computed before the user is appended, hence the + 1: with two users present the new one gets
  // position 3, its row in List1.
  b.stufe = Benutzerdatei::StufeFuerPosition(datei_.anzahl() + 1);
  b.berechtigungen = 0;
  datei_.benutzer << b;
  neuesPasswort_ << QString();
  List1->addItem(b.name);
  Text1->clear();
  Text2->clear();
}

void DlgBerechtigung::Command2_Click() {
  const int p = gewaehlt();
  if (p <= 0) return;
  const QString name = nameAbfragen();
  if (name.isEmpty()) return;
  datei_.benutzer[p - 1].name = NameAuf16(name);
  List1->item(p)->setText(datei_.benutzer[p - 1].name);
}

void DlgBerechtigung::Command1_Click() {
  const int p = gewaehlt();
  if (p < 0) {
    ui::MsgBox(QStringLiteral("kein Benutzer ausgewählt!"));
    return;
  }
  if (p == 0) return;
  const QString frage =
      QStringLiteral("Soll  '") + RechtsTrimmen(datei_.name(p)) + QStringLiteral("'  wirklich gelöscht werden?");
  if (ui::MsgBox(frage, ui::vbYesNo) != ui::vbYes) return;
  // The two lists count differently: for row 2 this removes benutzer[1], the next line
  // neuesPasswort_[2], because only the latter has an entry for the administrator.
  datei_.benutzer.removeAt(p - 1);
  neuesPasswort_.removeAt(p);
  delete List1->takeItem(p);
}

// Checks every account, the administrator included, before anything is hashed or written. The
// first one without a password is selected, so that the user can enter it at once.
void DlgBerechtigung::OKButton_Click() {
  for (int p = 0; p <= datei_.anzahl(); ++p) {
    if (datei_.hash(p).isEmpty() && neuesPasswort_.value(p).isEmpty()) {
      ui::MsgBox(QStringLiteral("Der Benutzer '%1' hat noch kein Passwort. Bitte vergeben Sie zuerst ein Passwort.")
                     .arg(RechtsTrimmen(datei_.name(p))),
                 ui::vbExclamation, QStringLiteral("Hinweis"));
      List1->setCurrentRow(p);
      return;
    }
  }
  // Hashes go into a copy, so an error at a later user or while writing leaves datei_ and the
  // typed passwords as they were and "OK" can be pressed again. Accounts without a new password
  // keep their stored hash.
  Benutzerdatei neu = datei_;
  for (int p = 0; p <= neu.anzahl(); ++p) {
    if (neuesPasswort_.value(p).isEmpty()) continue;
    const QString hash = Benutzerdatei::PasswortHash(neuesPasswort_[p]);
    if (hash.isEmpty()) {  // no memory for the hash: never stored as an account without password
      FehlerMelden(QStringLiteral("Das Passwort des Benutzers '%1' konnte nicht verschlüsselt werden (zu wenig "
                                  "Arbeitsspeicher). Es wurde nichts gespeichert; bitte versuchen Sie es noch einmal.")
                       .arg(RechtsTrimmen(neu.name(p))));
      return;
    }
    neu.setzeHash(p, hash);
  }
  QString fehler;
  if (!neu.Schreiben(benutzerdateiPfad(), &fehler)) {
    FehlerMelden(fehler);
    return;
  }
  datei_ = neu;
  accept();
  HauptfensterFokus();
}

}  // namespace core

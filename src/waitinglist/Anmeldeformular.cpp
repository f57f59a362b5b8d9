/*
 * Builds a registration dialog from a Formularbild and takes it from opening to storing. The
 * constructor creates the boxes that the places name, lays them out by those places, adds the OK
 * buttons and empties the selections. Oeffnen lets the form run only when no setting is missing. A
 * press of OK runs Anmelden, which asks the derived dialog first for Pflichtfehler and then for
 * Eintragen, and closes the form only when both succeed; laeuft_ keeps a second press out
 * meanwhile.
 */
#include "waitinglist/Anmeldeformular.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "platform/ui/Dialoge.h"
#include "waitinglist/model/Warteliste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace waitinglist {

// A labelled entry uses two columns, one for the label and one for the box. "Adresse" at column 0
// with width 5 puts its box on columns 1 to 5, and the boat pairs start clear of it at column 6.
std::vector<Formularplatz> Grundplaetze() {
  return {{"Anrede", "Combo3", 0, 0},       {"Vorname", "Text1", 0, 2},       {"Name", "Text2", 0, 4},
          {"Bootstype", "Combo1", 0, 6},    {"Adresse", "Text3", 1, 0, 5},    {"BootsBreite", "Text10", 1, 6},
          {"PLZ", "Text4", 2, 0},           {"Ort", "Text5", 2, 2},           {"Land", "Text6", 2, 4},
          {"BootsLänge", "Text11", 2, 6},   {"Mobil", "Text7", 3, 2},         {"Tiefgang", "Text16", 3, 6},
          {"Tel.G", "Text8", 4, 0},         {"Bemerkung", "Text12", 5, 0, 5}};
}

Anmeldeformular::Anmeldeformular(const Formularbild& bild, int liste, std::function<void()> auffrischen)
    : QDialog(core::Hauptfenster()), liste_(liste), auffrischen_(std::move(auffrischen)) {
  core::DialogEinrichten(this, bild.name.toLatin1().constData(), bild.titel);
  auto* rahmen = new QGroupBox(QStringLiteral("Daten zum Gesuchsteller"), this);
  auto platziert = [&bild](const QString& name) {
    return std::any_of(bild.plaetze.begin(), bild.plaetze.end(),
                       [&name](const Formularplatz& p) { return QString::fromLatin1(p.name) == name; });
  };
  // the boxes in the order the tab key walks them: the combo boxes, the lines by number
  auto box = [&]<class W>(W*& w, const QString& name) {
    // A box without a place is not created and its member stays null, which is why the combo boxes
    // are tested before use.
    if (!platziert(name)) return;
    w = new W(rahmen);
    w->setObjectName(name);
  };
  box(Combo3, QStringLiteral("Combo3"));
  box(Combo1, QStringLiteral("Combo1"));
  box(Combo2, QStringLiteral("Combo2"));
  for (QComboBox* c : {Combo3, Combo1, Combo2})
    if (c) c->setEditable(true);
  // The index is the number in the box's name. Number 12 is skipped because Text12 is a
  // QPlainTextEdit and is created apart.
  QLineEdit** zeilen[17] = {nullptr, &Text1, &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7, &Text8,
                            &Text9,  &Text10, &Text11, nullptr, &Text13, &Text14, &Text15, &Text16};
  for (int k = 1; k <= 16; ++k)
    if (zeilen[k]) box(*zeilen[k], QStringLiteral("Text%1").arg(k));
  Text14->setStyleSheet(QStringLiteral("background-color: ") + QString::fromLatin1(bild.anmeldungFarbe));
  Text12 = new QPlainTextEdit(rahmen);
  Text12->setObjectName(QStringLiteral("Text12"));
  Check1 = new QCheckBox(QStringLiteral("ACHTUNG !"), rahmen);
  Check1->setObjectName(QStringLiteral("Check1"));

  auto* g = new QGridLayout(rahmen);
  for (const Formularplatz& p : bild.plaetze) {
    QWidget* w = rahmen->findChild<QWidget*>(QString::fromLatin1(p.name), Qt::FindDirectChildrenOnly);
    if (!p.beschriftung) {
      g->addWidget(w, p.zeile, p.spalte, 1, p.breite);
      continue;
    }
    g->addWidget(new QLabel(QString::fromUtf8(p.beschriftung), rahmen), p.zeile, p.spalte);
    g->addWidget(w, p.zeile, p.spalte + 1, 1, p.breite);
  }

  // one "OK" per list, only the opener's list's shown
  const char* namen[4] = {"OKButton", "Command1", "Command2", "Command3"};
  const char* farben[4] = {"#80FF80", "#FFC0FF", "#C0FFFF", "#FF8000"};
  auto* rechts = new QVBoxLayout;
  QStackedLayout* stapel = nullptr;
  if (bild.okGestapelt) {
    auto* stapelWidget = new QWidget(this);
    stapel = new QStackedLayout(stapelWidget);
    stapel->setStackingMode(QStackedLayout::StackAll);
    rechts->addWidget(stapelWidget);
  }
  auto abbrechen = [&] {
    CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    rechts->addWidget(CancelButton);
  };
  for (int i = 0; i < bild.listen; ++i) {
    QPushButton* k = core::Knopf(stapel ? stapel->parentWidget() : this, namen[i], "OK");
    k->setStyleSheet(QStringLiteral("background-color: %1").arg(QString::fromLatin1(farben[i])));
    if (stapel)
      stapel->addWidget(k);
    else
      rechts->addWidget(k);
    // liste counts from 1: for list 3 the button at index 2, Command2, is the one shown. StackAll
    // would otherwise display all of them at once.
    k->setVisible(i == liste - 1);
    connect(k, &QPushButton::clicked, this, core::Abgesichert([this] { Anmelden(); }));
    ok.push_back(k);
    if (i == 0 && !stapel) abbrechen();
  }
  if (stapel) abbrechen();
  rechts->addStretch();
  auto* haupt = new QGridLayout(this);
  haupt->addWidget(rahmen, 0, 0);
  haupt->addLayout(rechts, 0, 1);

  connect(Text12, &QPlainTextEdit::textChanged, this, [this] {
    const QString t = Text12->toPlainText();
    if (t.size() > kBemerkungMax) Text12->setPlainText(t.left(kBemerkungMax));
  });

  // load
  Text14->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  Combo3->addItems(bild.anreden);
  if (Combo2) Combo2->addItems(bild.wuensche);
  Combo1->addItems(bild.bootsarten);
  for (QComboBox* c : {Combo3, Combo2, Combo1}) {
    if (!c) continue;
    // addItems selects the first entry of an empty combo box, so the choice is taken back to let
    // the box start out empty.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
}

int Anmeldeformular::Oeffnen() {
  // The virtual call belongs here and not in the constructor, where the derived dialog's override
  // would not yet be in effect.
  const QStringList fehlt = FehlendeEinstellungen();
  if (!fehlt.isEmpty()) {
    ui::MsgBox(QStringLiteral("Für die Anmeldung fehlen diese Einstellungen:\r\r") +
                   fehlt.join(QStringLiteral("\r")),
               ui::vbOKOnly + ui::vbExclamation, windowTitle());
    return QDialog::Rejected;
  }
  return exec();
}

bool Anmeldeformular::Anmelden() {
  if (laeuft_) return false;  // a second press while the first one runs
  // Cleared again when the check or the storing fails, but left set after success, so one form
  // object stores no second registration.
  laeuft_ = true;
  const QString pflicht = Pflichtfehler();
  if (!pflicht.isEmpty()) {
    ui::MsgBox(pflicht, ui::vbOKOnly);
    laeuft_ = false;
    return false;
  }
  Anmeldeergebnis e;
  const bool gespeichert = core::AktionAusfuehren([&] { e = Eintragen(); });
  // Two failures meet here: the action itself fails, and no message is shown at this point, or it
  // runs and Eintragen hands back a message, which is shown. Either way the form stays open with
  // its entries.
  if (!gespeichert || !e.fehler.isEmpty()) {
    if (gespeichert) ui::MsgBox(e.fehler, ui::vbOKOnly);
    laeuft_ = false;
    return false;
  }
  if (auffrischen_) auffrischen_();
  accept();
  return true;
}

}  // namespace waitinglist

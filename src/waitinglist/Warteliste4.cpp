#include "waitinglist/Warteliste4.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "platform/ui/Dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace waitinglist {

Warteliste4::Warteliste4(int liste, std::function<void()> auffrischen)
    : QDialog(core::Hauptfenster()), liste_(liste), auffrischen_(std::move(auffrischen)) {
  const Listensatz& satz = Umplatzierungen();
  core::DialogEinrichten(this, "Warteliste4", satz.anmeldeTitel);
  auto* rahmen = new QGroupBox(QStringLiteral("Daten zum Gesuchsteller"), this);
  auto zeile = [rahmen](const char* name) {
    auto* t = new QLineEdit(rahmen);
    t->setObjectName(QString::fromLatin1(name));
    return t;
  };
  auto combo = [rahmen](const char* name) {
    auto* c = new QComboBox(rahmen);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    return c;
  };
  Combo3 = combo("Combo3");
  Combo1 = combo("Combo1");
  Combo2 = combo("Combo2");
  Text1 = zeile("Text1");
  Text2 = zeile("Text2");
  Text3 = zeile("Text3");
  Text4 = zeile("Text4");
  Text5 = zeile("Text5");
  Text6 = zeile("Text6");
  Text7 = zeile("Text7");
  Text8 = zeile("Text8");
  Text9 = zeile("Text9");
  Text10 = zeile("Text10");
  Text11 = zeile("Text11");
  Text13 = zeile("Text13");
  Text14 = zeile("Text14");
  Text15 = zeile("Text15");
  Text16 = zeile("Text16");
  Text14->setStyleSheet(QStringLiteral("background-color: #FF8080"));
  Text12 = new QPlainTextEdit(rahmen);
  Text12->setObjectName(QStringLiteral("Text12"));
  Check1 = new QCheckBox(QStringLiteral("ACHTUNG !"), rahmen);
  Check1->setObjectName(QStringLiteral("Check1"));

  // the person left, the boat right of the line
  auto* g = new QGridLayout(rahmen);
  auto setze = [&](const char* text, QWidget* w, int r, int c, int span = 1) {
    g->addWidget(new QLabel(QString::fromUtf8(text), rahmen), r, c);
    g->addWidget(w, r, c + 1, 1, span);
  };
  setze("Anrede", Combo3, 0, 0);
  setze("Vorname", Text1, 0, 2);
  setze("Name", Text2, 0, 4);
  setze("Bootstype", Combo1, 0, 6);
  setze("Adresse", Text3, 1, 0, 5);
  setze("BootsBreite", Text10, 1, 6);
  setze("PLZ", Text4, 2, 0);
  setze("Ort", Text5, 2, 2);
  setze("Land", Text6, 2, 4);
  setze("BootsLänge", Text11, 2, 6);
  setze("Tel.P", Text9, 3, 0);
  setze("Mobil", Text7, 3, 2);
  setze("Tiefgang", Text16, 3, 6);
  setze("Tel.G", Text8, 4, 0);
  setze("E-Mail", Text15, 4, 2, 3);
  setze("Platztype Wunsch", Combo2, 4, 6);
  setze("Bemerkung", Text12, 5, 0, 5);
  setze("jetztiger Standort", Text13, 5, 6);
  g->addWidget(Check1, 6, 7);
  setze("Anmeldung:", Text14, 7, 6);

  const char* namen[3] = {"OKButton", "Command1", "Command2"};
  const char* farben[3] = {"#80FF80", "#FFC0FF", "#C0FFFF"};
  auto* rechts = new QVBoxLayout;
  for (int i = 0; i < 3; ++i) {
    QPushButton*& k = ok[static_cast<size_t>(i)];
    k = core::Knopf(this, namen[i], "OK");
    k->setStyleSheet(QStringLiteral("background-color: %1").arg(QString::fromLatin1(farben[i])));
    k->setVisible(i == liste - 1);  // the opener's list alone
    connect(k, &QPushButton::clicked, this, core::Abgesichert([this] { Anmelden(); }));
    rechts->addWidget(k);
    if (i == 0) {
      CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
      connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
      rechts->addWidget(CancelButton);
    }
  }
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
  Combo3->addItems(satz.anreden);
  Combo2->addItems({QStringLiteral("2.00 K"), QStringLiteral("2.25 K"), QStringLiteral("2.50 K"), QStringLiteral("P"),
                    QStringLiteral("T")});
  Combo1->addItems(satz.anmeldeBootsarten);
  for (QComboBox* c : {Combo3, Combo2, Combo1}) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
}

Umplatzierungsfelder Warteliste4::Eingaben() const {
  Umplatzierungsfelder f;
  f.anrede = Combo3->currentText();
  f.eingang = Text14->text();
  f.vorname = Text1->text();
  f.name = Text2->text();
  f.adresse = Text3->text();
  f.plz = Text4->text();
  f.ort = Text5->text();
  f.land = Text6->text();
  f.telefonP = Text9->text();
  f.mobil = Text7->text();
  f.telefonG = Text8->text();
  f.email = Text15->text();
  f.breite = Text10->text();
  f.laenge = Text11->text();
  f.bootstyp = Combo1->currentText();
  f.tiefgang = Text16->text();
  f.platzwunsch = Combo2->currentText();
  f.standort = Text13->text();
  f.bemerkung = Text12->toPlainText();
  f.achtung = Check1->isChecked();
  return f;
}

bool Warteliste4::Anmelden() {
  if (laeuft_) return false;  // a second press while the first one runs
  laeuft_ = true;
  const Umplatzierungsfelder f = Eingaben();
  const QString pflicht = UmplatzierungPflichtfelder(liste_, f);
  if (!pflicht.isEmpty()) {
    ui::MsgBox(pflicht, ui::vbOKOnly);
    laeuft_ = false;
    return false;
  }
  Anmeldeergebnis e;
  const bool gespeichert = core::AktionAusfuehren(
      [&] { e = UmplatzierungAnmelden(core::P().dbWarteliste, Umplatzierungen().liste(liste_), f); });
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

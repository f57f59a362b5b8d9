#include "waitinglist/Warteliste2.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "platform/ui/Dialoge.h"
#include "waitinglist/model/Anmeldung.h"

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

namespace waitinglist {

Warteliste2::Warteliste2(const Listensatz& satz, int liste, std::function<void()> auffrischen)
    : QDialog(core::Hauptfenster()), satz_(satz), liste_(liste), auffrischen_(std::move(auffrischen)) {
  core::DialogEinrichten(this, satz.anmeldeDialog.toLatin1().constData(), satz.anmeldeTitel);
  auto* rahmen = new QGroupBox(QStringLiteral("Daten zum Gesuchsteller"), this);
  auto zeile = [rahmen](const char* name) {
    auto* t = new QLineEdit(rahmen);
    t->setObjectName(QString::fromLatin1(name));
    return t;
  };
  Combo3 = new QComboBox(rahmen);
  Combo3->setObjectName(QStringLiteral("Combo3"));
  Combo1 = new QComboBox(rahmen);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  for (QComboBox* c : {Combo3, Combo1}) c->setEditable(true);
  Text1 = zeile("Text1");
  Text2 = zeile("Text2");
  Text3 = zeile("Text3");
  Text4 = zeile("Text4");
  Text5 = zeile("Text5");
  Text6 = zeile("Text6");
  Text7 = zeile("Text7");
  Text8 = zeile("Text8");
  Text10 = zeile("Text10");
  Text11 = zeile("Text11");
  Text13 = zeile("Text13");
  Text14 = zeile("Text14");
  Text15 = zeile("Text15");
  Text16 = zeile("Text16");
  Text14->setStyleSheet(QStringLiteral("background-color: #FFC0C0"));
  Text12 = new QPlainTextEdit(rahmen);
  Text12->setObjectName(QStringLiteral("Text12"));
  Check1 = new QCheckBox(QStringLiteral("ACHTUNG !"), rahmen);
  Check1->setObjectName(QStringLiteral("Check1"));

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
  setze("Tel.P.", Text15, 3, 0);
  setze("Mobil", Text7, 3, 2);
  setze("Tiefgang", Text16, 3, 6);
  setze("Tel.G", Text8, 4, 0);
  setze("E-Mail", Text13, 4, 2, 3);
  setze("Bemerkung", Text12, 5, 0, 5);
  g->addWidget(Check1, 5, 6);
  setze("Anmeldung:", Text14, 6, 6);

  // the four "OK" buttons lie on top of each other; only the list's own is shown
  const char* namen[4] = {"OKButton", "Command1", "Command2", "Command3"};
  const char* farben[4] = {"#80FF80", "#FFC0FF", "#C0FFFF", "#FF8000"};
  auto* stapel = new QWidget(this);
  auto* stapelLayout = new QStackedLayout(stapel);
  stapelLayout->setStackingMode(QStackedLayout::StackAll);
  for (int i = 0; i < 4; ++i) {
    ok[static_cast<size_t>(i)] = core::Knopf(stapel, namen[i], "OK");
    ok[static_cast<size_t>(i)]->setStyleSheet(QStringLiteral("background-color: %1").arg(QString::fromLatin1(farben[i])));
    stapelLayout->addWidget(ok[static_cast<size_t>(i)]);
    ok[static_cast<size_t>(i)]->setVisible(i == liste - 1);
    connect(ok[static_cast<size_t>(i)], &QPushButton::clicked, this, core::Abgesichert([this] { Anmelden(); }));
  }
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(stapel);
  rechts->addWidget(CancelButton);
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
  Combo1->addItems(satz.anmeldeBootsarten);
  for (QComboBox* c : {Combo3, Combo1}) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
}

Angaben Warteliste2::Eingaben() const {
  Angaben a;
  a[1] = Combo3->currentText();
  a[2] = Text14->text();
  a[3] = Text1->text();
  a[4] = Text2->text();
  a[5] = Text3->text();
  a[6] = Text4->text();
  a[7] = Text5->text();
  a[8] = Text6->text();
  a[9] = Text7->text();
  a[10] = Text8->text();
  a[11] = Text15->text();
  a[12] = Text10->text();
  a[13] = Text11->text();
  a[14] = Combo1->currentText();
  a[15] = Text16->text();
  a[16] = Text13->text();
  a[17] = Text12->toPlainText();
  a.achtung = Check1->isChecked();
  return a;
}

bool Warteliste2::Anmelden() {
  if (laeuft_) return false;  // a second press while the first one runs
  laeuft_ = true;
  const Angaben a = Eingaben();
  const QString pflicht = PflichtfelderPruefen(a);
  if (!pflicht.isEmpty()) {
    ui::MsgBox(pflicht, ui::vbOKOnly);
    laeuft_ = false;
    return false;
  }
  const db::Database& db =
      satz_.datenbank == QStringLiteral("wartelisteT.mdb") ? core::P().dbWartelisteT : core::P().dbWarteliste;
  Anmeldeergebnis e;
  const bool ok = core::AktionAusfuehren(
      [&] { e = waitinglist::Anmelden(db, core::P().sDatenverzeichnis, satz_.liste(liste_), a, QDate::currentDate()); });
  if (!ok || !e.fehler.isEmpty()) {
    if (ok) ui::MsgBox(e.fehler, ui::vbOKOnly);
    laeuft_ = false;
    return false;
  }
  if (auffrischen_) auffrischen_();
  accept();
  return true;
}

Warteliste2T::Warteliste2T(int liste, std::function<void()> auffrischen)
    : Warteliste2(Trockenliegeplaetze(), liste, std::move(auffrischen)) {}

}  // namespace waitinglist

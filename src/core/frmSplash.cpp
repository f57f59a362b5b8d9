/*
 * Handles signing in, from the user list to the state the rest of the program reads. The dialog
 * loads the user file once in its constructor, and a list position then serves as the key into
 * that file for the hash, level and rights. When the password matches, the dialog closes first and
 * NachDerAnmeldung then fills the shared program state from P(). AdministratorPasswortVergeben
 * stands apart from the dialog: it creates a user file holding just the administrator's hash.
 */
#include "core/frmSplash.h"

#include "core/Aktion.h"
#include "core/model/Datenbankzustand.h"
#include "core/model/Gastfreigabe.h"
#include "core/PlanFenster.h"
#include "core/model/Praesenz.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace core {

frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(QString());
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setEchoMode(QLineEdit::Password);
  // Hidden and in no layout: it carries the chosen name from the list to the login.
  Text3 = new QLineEdit(this);
  Text3->setObjectName(QStringLiteral("Text3"));
  Text3->hide();
  Command1 = new QPushButton(QStringLiteral("weiter"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command2 = new QPushButton(QStringLiteral("Abbruch"), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  auto* titel = new QLabel(QStringLiteral("Velmaro"), this);
  QFont f = titel->font();
  f.setPointSize(f.pointSize() + 8);
  f.setBold(true);
  titel->setFont(f);
  auto* form = new QVBoxLayout;
  form->addWidget(new QLabel(QStringLiteral("Benutzer:"), this));
  form->addWidget(Combo1);
  form->addWidget(new QLabel(QStringLiteral("Kennwort:"), this));
  form->addWidget(Text1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(Command1);
  knoepfe->addWidget(Command2);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(titel);
  lay->addLayout(form);
  lay->addLayout(knoepfe);

  // Connected before the list is filled, so adding the first entry already runs Combo1_Click.
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

  // load
  QString fehler;
  // If reading fails, datei_ stays as constructed and gelesen_ stays false. The dialog still
  // opens, but "weiter" is disabled and only "Abbruch" leads on.
  const auto d = Benutzerdatei::Lesen(vb::DateiFinden(P().sProgrammverzeichnis, Benutzerdatei::Dateiname()), &fehler);
  if (d) {
    datei_ = *d;
    gelesen_ = true;
  } else {
    FehlerMelden(fehler);
  }
  Combo1->addItem(QStringLiteral("Administrator"));
  // The list index must equal the position in datei_: 0 is the administrator, users start at 1.
  // With three users the list has indexes 0 to 3. Sorting the list or inserting an entry would
  // check the password against another user's hash.
  for (int p = 1; p <= datei_.anzahl(); ++p) Combo1->addItem(datei_.name(p));
  // position 1 when there is a user besides the administrator
  Combo1->setCurrentIndex(datei_.anzahl() >= 1 ? 1 : 0);
  Combo1_Click();
  Command1->setEnabled(gelesen_);
  Text1->setFocus();
}

void frmSplash::Combo1_Click() {
  Text3->setText(Combo1->currentText());
  update();
}

void frmSplash::Command1_Click() {
  const int p = Combo1->currentIndex();
  // An index of -1 means nothing is selected, and without a file there is no hash to compare.
  if (p < 0 || !gelesen_) return;
  if (!Benutzerdatei::PasswortPasst(Text1->text(), datei_.hash(p))) {
    ui::MsgBox(QStringLiteral("Falsches Passwort"), ui::vbOKOnly, QStringLiteral("Meldung!"));
    Text1->clear();
    return;
  }
  // The action captures p and name by reference, so it has to finish before this method returns.
  const QString name = Text3->text();
  // Sets the dialog result before the follow-up work, so a failing step there does not turn the
  // login into a rejected one.
  accept();
  AktionAusfuehren([&] { NachDerAnmeldung(p, datei_, name); });
}

void frmSplash::Command2_Click() {
  auto& pz = P();
  PraesenzSchreiben(pz.sProgrammverzeichnis, {QStringLiteral("0"), pz.sDravnetBenutzer});
  if (ui::MsgBox(QStringLiteral("Wollen Sie das Programm wirklich beenden?"), ui::vbYesNo,
                 QStringLiteral("Hinweis")) != ui::vbYes)
    return;
  beenden_ = true;
  // The base class is named explicitly: a plain reject() would run the override, which calls this
  // method again and asks once more.
  QDialog::reject();
  if (pz.frmHaupt) pz.frmHaupt->close();
}

void frmSplash::reject() { Command2_Click(); }

void NachDerAnmeldung(int position, const Benutzerdatei& datei, const QString& name) {
  auto& p = P();
  // level and rights only now that the password matched
  p.lBenutzerstufe = datei.stufe(position);
  // Depends on the list position alone, not on the level stored in the file.
  p.bAdministrator = position == 0;
  const auto rechte = RechteAusWort(datei.berechtigungswort(position));
  // Overwrites each of the kAnzahlRechte entries, so no right of a previously logged-in user
  // remains.
  for (int i = 0; i < kAnzahlRechte; ++i) p.Berechtigung[i] = rechte[i];

  if (p.frmHaupt) p.frmHaupt->Toolbar1->show();
  PraesenzSchreiben(p.sDatenverzeichnis, {QStringLiteral("1"), name, QStringLiteral("open")});
  p.sDravnetBenutzer = name;
  p.dienste.aufrufen(einstieg::LayerModusSetzen, 2);
  p.dienste.aufrufen(einstieg::FarbeLesen2);
  // The order of the tests matters: the index is checked against both bounds before it is used,
  // then the plan and its frame for null.
  if (p.iAktPlan >= 0 && p.iAktPlan < p.iPlanAnzahl && p.frmPlan[p.iAktPlan] && p.frmPlan[p.iAktPlan]->Rahmen())
    p.frmPlan[p.iAktPlan]->Rahmen()->showMaximized();
  p.lListenNr = 0;
  if (p.frmHaupt) p.frmHaupt->MenuesNachStufe(p.lBenutzerstufe);
  // each start-up check is an action of its own: one that fails leaves the others and the
  // rest of the login to run
  const auto pruefen = [&p](Einstieg<signatur::Fenster> e) { AktionAusfuehren([&p, e] { p.dienste.aufrufen(e); }); };
  // Levels other than 1 and 2 run no checks.
  switch (p.lBenutzerstufe) {
    case 1:
      pruefen(einstieg::PlatzTimer1);
      break;
    case 2:
      for (auto e : {einstieg::BenutzerFRAGE, einstieg::PRGstarter, einstieg::Freisteller, einstieg::GeKundigt,
                     einstieg::Notizen})
        pruefen(e);
      break;
    default:
      break;
  }
  p.sBenutzer = name;
  // Set after the checks above, which therefore still see the earlier values of sBenutzer and
  // bAngemeldet.
  p.bAngemeldet = true;
  p.bProvLiegeplatz = false;
  // a database another workstation holds locked leaves the releases for the next login;
  // the user is logged in all the same
  AktionAusfuehren([] { GastfreigabenZuruecksetzen(); });
  if (p.frmHaupt) p.frmHaupt->ErinnerungStarten();
}

bool AdministratorPasswortVergeben(const QString& programmverzeichnis) {
  const QString titel = QStringLiteral("Erster Start");
  // Any refused entry starts again at the first prompt; cancelling either prompt leaves without
  // writing a file.
  for (;;) {
    const auto eins = ui::PasswortEingabe(
        QStringLiteral("Willkommen bei Velmaro.\nBitte vergeben Sie das Passwort des Administrators "
                       "(höchstens 16 Zeichen):"),
        titel);
    if (!eins) return false;
    if (RechtsTrimmen(*eins).isEmpty()) {
      ui::MsgBox(QStringLiteral("Das Passwort darf nicht leer sein."), ui::vbExclamation, QStringLiteral("Hinweis"));
      continue;
    }
    // Counts the entry untrimmed, so 16 characters followed by a blank are refused.
    if (eins->size() > kNamePasswortLaenge) {
      ui::MsgBox(QStringLiteral("Das Passwort darf höchstens 16 Zeichen lang sein."), ui::vbExclamation,
                 QStringLiteral("Hinweis"));
      continue;
    }
    const auto zwei = ui::PasswortEingabe(QStringLiteral("Bitte wiederholen Sie das Passwort:"), titel);
    if (!zwei) return false;
    if (RechtsTrimmen(*zwei) != RechtsTrimmen(*eins)) {
      ui::MsgBox(QStringLiteral("Die beiden Eingaben stimmen nicht überein."), ui::vbExclamation,
                 QStringLiteral("Hinweis"));
      continue;
    }
    Benutzerdatei d;
    d.adminHash = Benutzerdatei::PasswortHash(*eins);
    QString fehler;
    // An empty hash skips the writing. In that case fehler is still empty too, and the general
    // message is shown.
    if (d.adminHash.isEmpty() || !d.Schreiben(vb::Pfad(programmverzeichnis, Benutzerdatei::Dateiname()), &fehler)) {
      FehlerMelden(fehler.isEmpty() ? QStringLiteral("Das Passwort konnte nicht gespeichert werden.") : fehler);
      return false;
    }
    return true;
  }
}

}  // namespace core

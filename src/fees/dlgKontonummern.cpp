/*
 * Edits the account number of each booking position and prints the numbers as a Word list.
 * Position k, counted from 1, links the box at index k - 1, the designation from Kontobezeichnung
 * and two bookmarks in the template. The constructor loads the numbers and keeps a copy of them,
 * Command1_Click passes that copy along when it saves, and Command3_Click prints the boxes as they
 * stand.
 */
#include "fees/dlgKontonummern.h"

#include "core/Aktion.h"
#include "core/model/Programm.h"
#include "fees/Vorgabenhilfen.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "platform/office/Docx.h"
#include "platform/ui/Dialoge.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fees {

namespace {

// The shipped list: each position's designation and account number.
office::ZipEintraege Kontenvorlage() {
  int id = 0;
  QString t = QStringLiteral(
      "<w:p><w:r><w:rPr><w:b/><w:sz w:val=\"32\"/></w:rPr><w:t>Kontonummern</w:t></w:r></w:p>");
  // Two paragraphs per position, designation first, both drawing on the same id counter: position
  // 3 gets id 4 for Kto3B and id 5 for Kto3.
  for (int k = 1; k <= journal::kPositionen; ++k) {
    t += office::TextmarkenAbsatz(QString(), QStringLiteral("Kto%1B").arg(k), id++, QStringLiteral("-"), true);
    t += office::TextmarkenAbsatz(QStringLiteral("Konto: "), QStringLiteral("Kto%1").arg(k), id++, QStringLiteral("-"),
                                  false);
  }
  return office::DocxPaket(t);
}

}  // namespace

dlgKontonummern::dlgKontonummern() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "dlgKontonummern", QStringLiteral("Kontoanzeige - Übersicht"));
  setModal(false);
  auto* l = new QGridLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Kontonummer"), this), 0, 0);
  int zeile = 1;
  for (int k = 1; k <= journal::kPositionen; ++k) {
    // The line takes a grid row of its own, so positions 1 and 2 lie in rows 1 and 2, the line in
    // row 3 and position 3 in row 4.
    if (k == 3) {
      // the two rent accounts apart from the others
      auto* linie = new QFrame(this);
      linie->setFrameShape(QFrame::HLine);
      l->addWidget(linie, zeile++, 0, 1, 2);
    }
    Text[k - 1] = core::Element<QLineEdit>(this, QStringLiteral("Text%1").arg(k).toLatin1().constData());
    Label[k - 1] = core::Element<QLabel>(this, QStringLiteral("Label%1").arg(k).toLatin1().constData(),
                                         journal::Kontobezeichnung(k));
    l->addWidget(Text[k - 1], zeile, 0);
    l->addWidget(Label[k - 1], zeile++, 1);
  }
  Command1 = core::Knopf(this, "Command1", "Speichern");
  Command3 = core::Knopf(this, "Command3", "Drucken");
  Command2 = core::Knopf(this, "Command2", "Abbruch");
  l->addLayout(core::KnopfZeile({Command1, Command3, Command2}), zeile, 0, 1, 2);

  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { Command3_Click(); }));
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);

  // load
  const QString d = core::P().sDatenverzeichnis;
  const journal::Kontonummern konten = journal::KontenLesen(d);
  LesefehlerMelden(d, QStringLiteral("kont.ini"), konten.fehler);
  for (int k = 1; k <= journal::kPositionen; ++k) Text[k - 1]->setText(konten.nummer(k));
  // Keeps the numbers as loaded, not as edited, because KontenSchreiben receives them beside the
  // new ones.
  gezeigt_ = konten.nummern;
}

bool dlgKontonummern::Command1_Click() {
  QList<Vorgabefeld> felder;
  QStringList nummern;
  for (int k = 1; k <= journal::kPositionen; ++k) {
    // Not marked as a number, so an account number may hold letters or dots; a double quote is
    // still refused.
    felder.append({journal::Kontobezeichnung(k), Text[k - 1], false});
    nummern << Text[k - 1]->text();
  }
  if (!VorgabenPruefen(felder)) return false;
  QString fehler;
  // On failure the dialog stays open with the user's entries, so saving can be tried again.
  if (!journal::KontenSchreiben(core::P().sDatenverzeichnis, nummern, &fehler, &gezeigt_)) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbCritical, QStringLiteral("Hinweis"));
    return false;
  }
  close();
  return true;
}

QString dlgKontonummern::Command3_Click() {
  office::Textmarkenwerte werte;
  for (int k = 1; k <= journal::kPositionen; ++k) {
    // Both names must match the bookmarks in Kontenvorlage: for position 1, Kto1 takes the number
    // and Kto1B the designation.
    werte.append({QStringLiteral("Kto%1").arg(k), Text[k - 1]->text()});
    werte.append({QStringLiteral("Kto%1B").arg(k), journal::Kontobezeichnung(k)});
  }
  return VorlageAusfuellen(QStringLiteral("KtoNrn"), Kontenvorlage(), werte);
}

}  // namespace fees

/*
 * Builds two dialogs in code: a list that can be printed, and a page about the maker with a
 * contact text. Drucken reads the entries from List1 when it is pressed, so the printout matches
 * the list as it stands then.
 */
#include "core/aktivhilfe.h"

#include "platform/print/Printer.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

aktivhilfe::aktivhilfe() {
  setObjectName(QStringLiteral("aktivhilfe"));
  setWindowTitle(QStringLiteral("Fehlerprotokoll"));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setSortingEnabled(false);
  Command1 = new QPushButton(QStringLiteral("Drucken"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("Beenden"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(Command1);
  knoepfe->addWidget(Command2);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(List1);
  lay->addLayout(knoepfe);
  resize(640, 420);
  connect(Command1, &QPushButton::clicked, this, [this] { Drucken(); });
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool aktivhilfe::Drucken() {
  print::Printer p;
  p.setCopies(1);
  // The dialog works on the same printer object that prints afterwards, so its choice applies to
  // this job; on cancel KillDoc ends the job before any text is sent.
  if (!ui::DruckDialog(p.QtDrucker(), QStringLiteral("Drucken"))) {
    p.KillDoc();
    return false;
  }
  // The coordinates below count in twips, 1440 to the inch, so the scale mode comes first: the
  // left edge of 1000 is about 1.8 cm.
  p.setScaleMode(print::vbTwips);
  p.setCurrentX(1000);
  p.setCurrentY(200);
  p.setFontBold(true);
  p.setFontSize(12);
  p.Print(windowTitle() + QStringLiteral("  Datum: ") + vb::FormatDatum(QDate::currentDate()));
  p.setDrawWidth(5);
  p.Line(1000, 600, 10000, 600, 0);
  p.setDrawWidth(1);
  p.Print();
  p.setFontSize(8);
  // Setting CurrentX for each entry starts it at the heading's left edge; an empty list still
  // prints the heading and the rule.
  for (int i = 0; i < List1->count(); ++i) {
    p.setCurrentX(1000);
    p.setFontBold(false);
    p.Print(List1->item(i)->text());
  }
  // The result of EndDoc is the answer, so false can also follow a confirmed dialog.
  return p.EndDoc();
}

infzerb2::infzerb2() {
  setObjectName(QStringLiteral("infzerb2"));
  setWindowTitle(QStringLiteral("Information zum Hersteller"));
  auto* name = new QLabel(QStringLiteral("Velmaro"), this);
  QFont f = name->font();
  // Ten points above the label's own size, so the heading grows with the default font.
  f.setPointSize(f.pointSize() + 10);
  f.setBold(true);
  name->setFont(f);
  Label1 = new QLabel(QStringLiteral("Hafenverwaltung für Liegeplätze, Wartelisten, Gebühren und Schliessanlage\n\n"
                                     "Betreuung und Support:\nIhr Systembetreuer\n(Anschrift, Telefon und E-Mail "
                                     "Ihres Systembetreuers)"),
                      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(name);
  lay->addWidget(Label1);
  lay->addWidget(OKButton, 0, Qt::AlignRight);
  connect(OKButton, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace core

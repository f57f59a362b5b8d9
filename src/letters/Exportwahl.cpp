/*
 * Builds two small windows for choosing an export target, one with plain buttons and one with a
 * billing period. All the work is done in the constructors: they create the controls, lay them out
 * and connect the buttons to closing the window. No choice is stored or passed on.
 */
#include "letters/Exportwahl.h"

#include "core/Fensterhilfen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace letters {

expo2::expo2() : QDialog(nullptr) {
  setObjectName(QStringLiteral("expo2"));
  setWindowTitle(QStringLiteral("Export"));
  // Closing deletes the window and with it the child controls, so pointers such as Command1 must
  // not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  Command1 = core::Knopf(this, "Command1", "ASCI Text-Datei");
  Command2 = core::Knopf(this, "Command2", "MS-Excel");
  Command3 = core::Knopf(this, "Command3", "KIM");
  auto* lay = new QVBoxLayout(this);
  for (QPushButton* b : {Command1, Command2, Command3}) {
    lay->addWidget(b);
    // All three buttons share one reaction; which of them was pressed makes no difference.
    connect(b, &QPushButton::clicked, this, &QDialog::close);
  }
}

expot2::expot2() : QDialog(nullptr) {
  setObjectName(QStringLiteral("expot2"));
  setWindowTitle(QStringLiteral("Abrechnung"));
  setAttribute(Qt::WA_DeleteOnClose);
  Text1 = new QLineEdit(QStringLiteral("04.03.2005"), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text2 = new QLineEdit(QStringLiteral("04.04.2005"), this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Command1 = core::Knopf(this, "Command1", "ASCI Text - Datei");
  Command2 = core::Knopf(this, "Command2", "MS-Excel");
  Command3 = core::Knopf(this, "Command3", "KIM");
  auto* lay = new QGridLayout(this);
  // The heading spans the two columns of labels and boxes; the third column is left to the
  // buttons, one per row.
  lay->addWidget(new QLabel(QStringLiteral("Abrechnung von bis:"), this), 0, 0, 1, 2);
  lay->addWidget(new QLabel(QStringLiteral("vom:"), this), 1, 0);
  lay->addWidget(Text1, 1, 1);
  lay->addWidget(new QLabel(QStringLiteral("bis:"), this), 2, 0);
  lay->addWidget(Text2, 2, 1);
  lay->addWidget(Command1, 0, 2);
  lay->addWidget(Command2, 1, 2);
  lay->addWidget(Command3, 2, 2);
  // "ASCI Text - Datei" does nothing; the other two close (no file is written, so no message)
  connect(Command2, &QPushButton::clicked, this, &QDialog::close);
  connect(Command3, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace letters

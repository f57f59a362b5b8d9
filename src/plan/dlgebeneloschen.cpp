/*
 * Builds the yes/no question that dlgebene::Command5_Click runs with exec() before it deletes a
 * plan. The dialog deletes nothing itself: its buttons end it as accepted or rejected, and the
 * caller acts on that result.
 */
#include "plan/dlgebeneloschen.h"

#include "plan/Fensterhilfen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace plan {

dlgebeneloschen::dlgebeneloschen(const QString& planname, QWidget* parent) : QDialog(parent) {
  DialogEinrichten(this, "dlgebeneloschen", QStringLiteral("Sicherheitsabfrage"));
  setModal(true);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  // The name goes into the text unchanged: "Nordhafen" gives "Ebene: Nordhafen, wirklich
  // Löschen?".
  lblloschanzeige = new QLabel(QStringLiteral("Ebene: ") + planname + QStringLiteral(", wirklich Löschen?"), this);
  lblloschanzeige->setObjectName(QStringLiteral("lblloschanzeige"));
  // Lets a long plan name break into several lines instead of stretching the dialog.
  lblloschanzeige->setWordWrap(true);
  OKButton = new QPushButton(QStringLiteral("Ja"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  CancelButton = new QPushButton(QStringLiteral("Nein"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  // Makes "Nein" the answer to Enter when the question opens, so deleting takes a deliberate
  // choice.
  CancelButton->setDefault(true);

  auto* oben = new QHBoxLayout;
  oben->addWidget(Image1, 0, Qt::AlignTop);
  oben->addWidget(lblloschanzeige, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(OKButton);
  knoepfe->addWidget(CancelButton);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(oben);
  lay->addLayout(knoepfe);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace plan

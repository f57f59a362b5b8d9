/*
 * Lists the plans and hands the chosen id back through lBNummer of the overview window, which is
 * also the dialog's parent. Both ways out store their result before the dialog closes, so the
 * caller can read it as soon as the modal call returns.
 */
#include "plan/DlgShortCutZuweisen.h"

#include "core/model/Programm.h"
#include "plan/DlgShortCut.h"
#include "plan/Fensterhilfen.h"
#include "platform/ui/Dialoge.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plan {

DlgShortCutZuweisen::DlgShortCutZuweisen(DlgShortCut* uebersicht) : QDialog(uebersicht), uebersicht_(uebersicht) {
  DialogEinrichten(this, "DlgShortCutZuweisen", QStringLiteral("Ebene zuweisen"));
  setModal(true);
  Label1 = new QLabel(QStringLiteral("Ebene"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  CancelButton = new QPushButton(QStringLiteral("Abbrechen"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));

  auto* zeile = new QHBoxLayout;
  zeile->addWidget(Label1);
  zeile->addWidget(Combo1, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(OKButton);
  knoepfe->addWidget(CancelButton);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(zeile);
  lay->addLayout(knoepfe);

  // every plan row in the table's order; the entry keeps the plan's id
  for (const core::PlanZeile& z : core::BereichZeilen())
    Combo1->addItem(DlgShortCut::Bereichstext(z), z.id);
  // Qt selects the first entry added to an empty list; this undoes it, so that OK demands a real
  // choice.
  Combo1->setCurrentIndex(-1);

  connect(OKButton, &QPushButton::clicked, this, &DlgShortCutZuweisen::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &DlgShortCutZuweisen::reject);
}

void DlgShortCutZuweisen::OKButton_Click() {
  if (Combo1->currentIndex() < 0) {
    ui::MsgBox(QStringLiteral("Keine Ebene ausgewählt"), ui::vbOKOnly);
    return;
  }
  // The id kept with the entry counts, not its position in the list.
  if (uebersicht_) uebersicht_->lBNummer = Combo1->currentData().toInt();
  accept();
}

// Escape and the close box reach this override through QDialog too, so each of them leaves -1 just
// as the button does.
void DlgShortCutZuweisen::reject() {
  if (uebersicht_) uebersicht_->lBNummer = -1;
  QDialog::reject();
}

}  // namespace plan

#include "tenants/HafenDatum2.h"
#include "core/Fensterhilfen.h"

#include "core/model/Programm.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"
#include "tenants/model/Trefferliste.h"
#include "tenants/sucheStatus.h"
#include "platform/ui/Kalender.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tenants {

HafenDatum2::HafenDatum2() : QDialog(sucheStatus::Geladen() ? static_cast<QWidget*>(sucheStatus::Instanz()) : nullptr) {
  core::DialogEinrichten(this, "HafenDatum2", QStringLiteral("d"));
  OKButton = core::Knopf(this, "OKButton", "OK");
  OKButton->hide();  // kept out of view; closes like "Abbrechen"
  Dview = new ui::Kalender(this);
  Dview->setObjectName(QStringLiteral("Dview"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo2 = new QComboBox(this);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  Command1 = core::Knopf(this, "Command1", " Heute");
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  core::Wertbreite(Text1, core::kDatumswert);
  Command2 = core::Knopf(this, "Command2", "Datum Übernehmen");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  auto* lay = new QGridLayout(this);
  lay->addWidget(Dview, 0, 0, 6, 1);
  lay->addWidget(new QLabel(QStringLiteral("Jahr"), this), 0, 1);
  lay->addWidget(Combo1, 0, 2);
  lay->addWidget(new QLabel(QStringLiteral("Monat"), this), 1, 1);
  lay->addWidget(Combo2, 1, 2);
  lay->addWidget(Command1, 2, 2);
  lay->addWidget(new QLabel(QStringLiteral("Datum"), this), 3, 1);
  lay->addWidget(Text1, 3, 2);
  lay->addWidget(CancelButton, 4, 1);
  lay->addWidget(Command2, 4, 2);

  // load: today, the years to the later of 2030 and five years ahead, the months
  Dview->setSelectedDate(QDate::currentDate());
  const int bis = std::max(2030, QDate::currentDate().year() + 5);
  for (int j = 2011; j <= bis; ++j) Combo1->addItem(QString::number(j));
  for (int m = 1; m <= 12; ++m) Combo2->addItem(vb::Monatsname(m, false));
  Combo1->setCurrentIndex(-1);
  Combo2->setCurrentIndex(-1);

  connect(Combo1, &QComboBox::activated, this, [this] {
    const QDate d = Dview->selectedDate();
    QDate neu(Combo1->currentText().toInt(), d.month(), 1);
    Dview->setSelectedDate(QDate(neu.year(), neu.month(), std::min(d.day(), neu.daysInMonth())));
  });
  connect(Combo2, &QComboBox::activated, this, [this](int i) {
    const QDate d = Dview->selectedDate();
    QDate neu(d.year(), i + 1, 1);
    Dview->setSelectedDate(QDate(neu.year(), neu.month(), std::min(d.day(), neu.daysInMonth())));
  });
  connect(Dview, &QCalendarWidget::clicked, this, &HafenDatum2::Tag);
  connect(Command1, &QPushButton::clicked, this, &HafenDatum2::Heute);
  connect(Command2, &QPushButton::clicked, this, &HafenDatum2::Uebernehmen);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::reject);
}

void HafenDatum2::Oeffnen(const QString& vorgabe, const QString& titel) {
  HafenDatum2* d = Instanz();
  d->setWindowTitle(titel);
  const QDate datum = DatumLesen(vorgabe);
  if (!vorgabe.isEmpty()) {
    d->Text1->setText(vorgabe);
    if (datum.isValid()) d->Dview->setSelectedDate(datum);
  }
  ModalZeigen();
}

void HafenDatum2::Tag(const QDate& d) {
  Text1->setText(QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year()));
  Command2->setFocus();
}

void HafenDatum2::Heute() {
  Dview->setSelectedDate(QDate::currentDate());
  Text1->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  Command2->setFocus();
}

void HafenDatum2::Uebernehmen() {
  if (!DatumLesen(Text1->text()).isValid()) {
    ui::MsgBox(DatumFehlertext(), ui::vbOKOnly);
    return;  // the picker stays open
  }
  const QString text = Text1->text();
  if (sucheStatus::Geladen()) sucheStatus::Instanz()->DatumUebernehmen(core::P().lDatumZiel, text);
  accept();
}

}  // namespace tenants

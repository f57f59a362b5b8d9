/*
 * Asks for a date and a time of day. The dialog keeps the confirmed value in bestaetigt_, which
 * only Command1_Click sets; DatumWaehlen runs the dialog and copies that value into the program
 * state.
 */
#include "core/DlgDatum.h"

#include "core/model/Programm.h"
#include "platform/ui/Kalender.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace core {

DlgDatum::DlgDatum(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DlgDatum"));
  setWindowTitle(QStringLiteral("Datum auswählen"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  Calendar1 = new ui::Kalender(this);
  Calendar1->setObjectName(QStringLiteral("Calendar1"));
  Label1 = new QLabel(QStringLiteral("Uhrzeit:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  DTPicker1 = new QTimeEdit(this);
  DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
  DTPicker1->setDisplayFormat(QStringLiteral("HH:mm"));
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);

  auto* zeit = new QHBoxLayout;
  zeit->addWidget(Label1);
  zeit->addWidget(DTPicker1);
  zeit->addStretch();
  zeit->addWidget(Command1);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Calendar1);
  lay->addLayout(zeit);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // every opening starts at today, 00:00
  Calendar1->setSelectedDate(QDate::currentDate());
  DTPicker1->setTime(QTime(0, 0));

  // Choosing a day moves the focus to "OK", so the keyboard can confirm at once. Connected after
  // the start date is set, so that setting it does not move the focus.
  connect(Calendar1, &QCalendarWidget::selectionChanged, this, [this] { Command1->setFocus(); });
  connect(Calendar1, &QCalendarWidget::activated, this, [this] { Command1->setFocus(); });
  connect(Command1, &QPushButton::clicked, this, &DlgDatum::Command1_Click);
}

void DlgDatum::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  activateWindow();
  Calendar1->setFocus();
}

void DlgDatum::Command1_Click() {
  const QTime t = DTPicker1->time();
  // Built from hour and minute alone, so that the seconds are 0: a picker at 14:30 gives 14:30:00.
  bestaetigt_ = QDateTime(Calendar1->selectedDate(), QTime(t.hour(), t.minute(), 0));
  accept();
}

std::optional<QDateTime> DatumWaehlen() {
  DlgDatum dlg;
  // bestaetigt_ is invalid until "OK" was pressed, so P().dDatum is never overwritten with an
  // empty value.
  if (dlg.exec() != QDialog::Accepted || !dlg.bestaetigt().isValid()) return std::nullopt;
  P().dDatum = dlg.bestaetigt();
  return P().dDatum;
}

}  // namespace core

/*
 * Reminds the user of a key that is due back and lets the due time be moved, lifted or followed by
 * the person's key editor. Laden copies the current row of rsReminder into members, and the
 * buttons work from those copies alone. Each write goes through TerminSetzen with the due time as
 * it was shown and the new one, so a row changed elsewhere is reported or left alone instead of
 * being overwritten. DlgKeyDatum is the second step for choosing a date or none, and Jetzt is the
 * clock for both dialogs.
 */
#include "locking/DlgKeyErinnerung.h"

#include "core/Aktion.h"
#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "locking/DlgPersonenDaten.h"
#include "locking/Gitter.h"
#include "locking/model/Schluessel.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Kalender.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }

// The content is created as a child of the dialog; adding it to the box's layout makes the box its
// parent.
QGroupBox* Rahmen(QWidget* eltern, const char* name, const char* titel, QWidget* inhalt) {
  auto* r = core::Element<QGroupBox>(eltern, name, T(titel));
  auto* lay = new QVBoxLayout(r);
  lay->addWidget(inhalt);
  return r;
}

// A due time not written: a row gone with the old message, a row changed elsewhere as such.
void TerminNichtGesetzt(TerminErgebnis e) {
  if (e == TerminErgebnis::Fehlt)
    ui::MsgBox(TerminMeldung(e));
  else
    core::GeaendertMelden(TerminMeldung(e));
}
}  // namespace

// A function set in uhr replaces the system clock, so new due times and the check of a chosen one
// follow the same time.
QDateTime Jetzt() { return DlgKeyErinnerung::uhr ? DlgKeyErinnerung::uhr() : QDateTime::currentDateTime(); }

DlgKeyErinnerung::DlgKeyErinnerung() : QDialog(nullptr) {
  core::DialogEinrichten(this, "DlgKeyErinnerung", T("Erinnerung"));
  Label1 = core::Element<QLabel>(this, "Label1", T("Erinnerung an Schlüsselrückgabe..."));
  QFont f = Label1->font();
  f.setPointSize(14);
  f.setBold(true);
  Label1->setFont(f);
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Grid2 = core::Element<grid::FlexGrid>(this, "Grid2");
  txtProtocol = core::Element<QLineEdit>(this, "txtProtocol");
  txtRemark = core::Element<QLineEdit>(this, "txtRemark");
  for (QLineEdit* e : {txtProtocol, txtRemark}) e->setReadOnly(true);
  Command1 = core::Knopf(this, "Command1", "Termin verschieben/aufheben");
  Command3 = core::Knopf(this, "Command3", "Schlüssel retournieren");
  Command2 = core::Knopf(this, "Command2", "Erneut erinnern");
  Grid1->setMinimumSize(core::Pixel(4215), core::Pixel(975));
  Grid2->setMinimumSize(core::Pixel(4215), core::Pixel(975));

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Label1);
  lay->addWidget(Rahmen(this, "Frame2", "Person", Grid1));
  lay->addWidget(Rahmen(this, "Frame3", "Schlüssel", Grid2));
  lay->addWidget(Rahmen(this, "Frame4", "Protokoll", txtProtocol));
  lay->addWidget(Rahmen(this, "Frame6", "Bemerkung", txtRemark));
  auto* knoepfe = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command3, Command2}) knoepfe->addWidget(b);
  lay->addLayout(knoepfe);

  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { Command3_Click(); }));
  core::AktionAusfuehren([this] { Laden(); });
}

// The captions are set before the recordset is looked at, so without a current row the dialog
// shows labelled but empty grids and the ids keep their initial values.
void DlgKeyErinnerung::Laden() {
  const int breite = 4215;
  BeschriftungsGitter(Grid1, {T("Name"), T("Adresse"), T("Plz/Ort"), T("Tel. priv."), T("Tel. gesch.")}, breite);
  BeschriftungsGitter(Grid2, {T("Typ"), T("Bezeichnung"), T("Nummer"), QString()}, breite);
  auto& p = core::P();
  const db::Recordset& rs = p.rsReminder;
  if (!rs.isOpen() || rs.Eof()) return;
  // the row the timer stopped on; every answer writes this row by its key
  const Erinnerung e = ErinnerungLesen(p.dbMarina, rs);
  // The ids and the due time are stored before the error check below, so the buttons still have
  // their row when the person or key data came with an error.
  protokollId_ = e.protokollId;
  personId_ = e.personId;
  // An empty optional stands for a row without a due time. TerminSetzen gets this value as the
  // expected old state, so null must not turn into some date.
  termin_ = rs(3).isNull() ? std::nullopt : std::optional<QDateTime>(rs(3).toDateTime());
  for (int r = 0; r < 5; ++r) Grid1->setTextMatrix(r, 1, e.person[static_cast<size_t>(r)]);
  for (int r = 0; r < 3; ++r) Grid2->setTextMatrix(r, 1, e.schluessel[static_cast<size_t>(r)]);
  // The grids keep what was read; only the protocol and remark boxes stay empty.
  if (!e.fehler.isEmpty()) {
    ui::MsgBox(e.fehler);
    return;
  }
  txtProtocol->setText(e.protokoll);
  txtRemark->setText(e.bemerkung);
}

// A missing due time travels as an invalid QDateTime, which DlgKeyDatum turns back into an empty
// optional. Cancelling there leaves the reminder open, OK closes both.
void DlgKeyErinnerung::Command1_Click() {
  DlgKeyDatum datum(protokollId_, termin_.value_or(QDateTime()), this);
  if (datum.exec() == QDialog::Accepted) close();
}

// The 15 minutes count from the click, not from the old due time: due at 10:00 and answered at
// 10:20, the key is due again at 10:35. If the row is gone or changed, the user is told and the
// reminder closes all the same.
void DlgKeyErinnerung::Command2_Click() {
  if (const TerminErgebnis e = TerminSetzen(core::P().dbProtocol, protokollId_, termin_, Jetzt().addSecs(15 * 60));
      e != TerminErgebnis::Gesetzt) {
    TerminNichtGesetzt(e);
    close();
    return;
  }
  ui::MsgBox(T("Der Rückgabe-Termin wurde um 15 Minuten verschoben"));
  close();
}

// The result is ignored on purpose of the flow: the person's data opens whether or not the due
// time could be moved by five minutes from now.
void DlgKeyErinnerung::Command3_Click() {
  // a row changed elsewhere meanwhile keeps its due time; the editor shows the keys as they are
  TerminSetzen(core::P().dbProtocol, protokollId_, termin_, Jetzt().addSecs(5 * 60));
  // Copied before close() so that nothing after it reads a member; lPersonNr is then set before
  // the person dialog is fetched.
  const int64_t person = personId_;
  close();
  core::P().lPersonNr = static_cast<int32_t>(person);
  DlgPersonenDaten::Vorholen();
}

// gezeigt_ keeps the full due time for the comparison on saving, while the controls show it only
// to the minute.
DlgKeyDatum::DlgKeyDatum(int64_t protokollId, const QDateTime& termin, QWidget* parent)
    : QDialog(parent), protokollId_(protokollId), gezeigt_(termin.isValid() ? std::optional<QDateTime>(termin) : std::nullopt) {
  core::DialogEinrichten(this, "DlgKeyDatum", T("Termin verschieben/aufheben"));
  Option1 = core::Element<QRadioButton>(this, "Option1", T("auf unbestimmte Zeit"));
  Option2 = core::Element<QRadioButton>(this, "Option2", T("Rückgabe-Termin festlegen"));
  auto* rahmen = core::Element<QGroupBox>(this, "Frame5", T("Datum, Uhrzeit"));
  Calendar1 = core::Element<ui::Kalender>(rahmen, "Calendar1");
  DTPicker1 = core::Element<QTimeEdit>(rahmen, "DTPicker1");
  DTPicker1->setDisplayFormat(T("HH:mm"));
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  OKButton = core::Knopf(this, "OKButton", "OK");
  auto* zeit = new QHBoxLayout;
  zeit->addWidget(core::Element<QLabel>(rahmen, "Label1", T("Uhrzeit:")));
  zeit->addWidget(DTPicker1);
  zeit->addStretch();
  auto* rl = new QVBoxLayout(rahmen);
  rl->addWidget(Calendar1);
  rl->addLayout(zeit);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Option1);
  lay->addWidget(Option2);
  lay->addWidget(rahmen);
  lay->addLayout(core::KnopfZeile({CancelButton, OKButton}));

  // the dialog opens on the due day, hour and minute; the focus selects "Rückgabe-Termin festlegen"
  if (termin.isValid()) {
    Calendar1->setSelectedDate(termin.date());
    // Seconds are dropped: 14:35:20 appears as 14:35:00. An invalid due time leaves calendar and
    // clock at their defaults.
    DTPicker1->setTime(QTime(termin.time().hour(), termin.time().minute()));
  }
  Option2->setChecked(true);
  Option2->setFocus();
  // clicked also fires for the day already selected, which selectionChanged does not report. A
  // click moves the focus on to OK, while a change by keyboard only selects the option and leaves
  // the focus in the calendar.
  connect(Calendar1, &QCalendarWidget::clicked, this, [this] {
    Option2->setChecked(true);
    OKButton->setFocus();
  });
  connect(Calendar1, &QCalendarWidget::selectionChanged, this, [this] { Option2->setChecked(true); });
  connect(DTPicker1, &QTimeEdit::timeChanged, this, [this] { Option2->setChecked(true); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { OKButton_Click(); }));
}

void DlgKeyDatum::OKButton_Click() {
  const QTime t = DTPicker1->time();
  const QDateTime termin = TerminZusammensetzen(Calendar1->selectedDate(), t.hour(), t.minute());
  // Only a fixed date is checked against the clock; for "auf unbestimmte Zeit" the calendar's
  // value plays no part. A rejected date keeps the dialog open for correction.
  if (Option2->isChecked()) {
    const QString fehler = TerminPruefen(termin, Jetzt());
    if (!fehler.isEmpty()) {
      ui::MsgBox(fehler);
      return;
    }
  }
  // Option1 writes an empty due time, which lifts the date; otherwise the composed one is stored,
  // provided the row still has the due time in gezeigt_.
  if (const TerminErgebnis e = TerminSetzen(core::P().dbProtocol, protokollId_, gezeigt_,
                                           Option1->isChecked() ? std::nullopt : std::optional<QDateTime>(termin));
      e != TerminErgebnis::Gesetzt)
    TerminNichtGesetzt(e);
  // Also reached after a failed write: the due time shown is out of date then, so this dialog
  // closes and Command1_Click closes the reminder with it.
  accept();
}

}  // namespace locking

/*
 * Releases a berth, either up to a date or permanently. Oeffnen binds the dialog to a key and to
 * the values the selection on the plan had shown for it, and a click in the calendar fills in the
 * dates. OKButton_Click compares the row with those values and writes the release within one
 * transaction, then closes the dialog and moves the berth's objects to another layer on the plans.
 * If the row has changed meanwhile, nothing is released and NeuZeigen shows the berth anew.
 */
#include "berth/dlgPlatzfreigabe.h"

#include "core/Aktion.h"
#include "core/frmMain.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Platzname.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "plan/Markierung.h"
#include "plan/PlanHelfer.h"
#include "plan/Statusansichten.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"
#include "core/Fensterhilfen.h"
#include "platform/ui/Kalender.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace berth {

namespace {

namespace L = spalten::marina::Liegeplatz;

// Draws a round light: a circle of 20 pixels in a square of 24, which leaves 2 pixels on each side
// so that outline and smoothed edge are not cut off.
QPixmap Ampel(const QColor& farbe) {
  QPixmap pm(24, 24);
  // A new pixmap has undefined contents, so it must be filled before painting; transparent lets
  // the dialog show through the corners.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(farbe);
  p.setPen(Qt::black);
  p.drawEllipse(QRectF(2, 2, 20, 20));
  return pm;
}

QLineEdit* Feld(QWidget* eltern, const char* name, bool nurLesen) {
  auto* e = core::Element<QLineEdit>(eltern, name);
  e->setReadOnly(nurLesen);
  return e;
}

// The berth number of the row `id` (empty when there is none).
QString Nummer(int64_t id) {
  const db::Database& d = core::P().dbMarina;
  // Key 0 stands for no berth, as in OKButton_Click.
  if (!d.isOpen() || id == 0) return {};
  db::Recordset rs = d.OpenRecordset(QStringLiteral("SELECT RNummer FROM Liegeplatz WHERE ID = ?"), {db::Value(id)},
                                     db::Art::Snapshot);
  // A missing row and an empty RNummer both give an empty text. Otherwise the number goes through
  // an integer, so 57 becomes "57" without separators or decimals and can be compared with the
  // texts on the plan.
  return rs.Eof() || rs(0).isNull() ? QString() : QString::number(rs(0).toLongLong());
}

// The layer move: on every plan the marking is cleared and the objects of the berth's number
// (trimmed PrimaryID equal to it) are selected; then they go onto the layer `ziel` with the
// recolouring walk's layer pass (a plan without that layer keeps them where they are) and
// "Liegeplatz" is made selectable and active again.
void LayerVerschieben(const QString& ziel, const QString& nummer) {
  plan::Markierlauf lauf;
  lauf.aufheben = true;
  lauf.sperren = false;
  plan::NummernMarkieren({nummer}, lauf);
  plan::Umfaerbung u;
  u.wartehinweis = false;
  u.fertig = false;
  // The objects have already been selected by NummernMarkieren above, so the two calls must keep
  // their order.
  u.markieren = false;
  u.ziel = ziel;
  u.nurMitZiel = true;
  plan::Umfaerben(plan::RegistrierteKarten(), u);
}

}  // namespace

dlgPlatzfreigabe::dlgPlatzfreigabe(QWidget* parent) : QDialog(parent ? parent : core::Hauptfenster()) {
  setWindowFlag(Qt::Window);
  core::DialogEinrichten(this, "dlgPlatzfreigabe", QStringLiteral("Liegeplatz Freigabe"));
  // These three show which berth is meant and cannot be edited; only the two date boxes further
  // down take input.
  Text1 = Feld(this, "Text1", true);
  Text2 = Feld(this, "Text2", true);
  Text3 = Feld(this, "Text3", true);
  Label4 = new QLabel(this);
  Label4->setObjectName(QStringLiteral("Label4"));
  MonthView1 = new ui::Kalender(this);
  MonthView1->setObjectName(QStringLiteral("MonthView1"));
  Check1 = new QCheckBox(QStringLiteral("ständige Freigabe"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Text5 = Feld(this, "Text5", false);
  Command2 = core::Knopf(this, "Command2", "<<heute");
  Text4 = Feld(this, "Text4", false);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(Ampel(Qt::green));
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setPixmap(Ampel(Qt::red));
  OKButton = core::Knopf(this, "OKButton", "OK");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  Command1 = core::Knopf(this, "Command1", "Drucken");

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Hafen:"), Text1);
  form->addRow(QStringLiteral("Platznummer:"), Text2);
  form->addRow(QStringLiteral("Name:"), Text3);
  form->addRow(QStringLiteral("Datum Heute:"), Label4);
  auto* ab = new QHBoxLayout;
  ab->addWidget(Text5);
  ab->addWidget(Command2);
  form->addRow(QStringLiteral("Freigabe ab:"), ab);
  form->addRow(QStringLiteral("Platzfreigabe bis:                (einschließlich)"), Text4);
  form->addRow(QString(), Check1);
  auto* ampel = new QHBoxLayout;
  ampel->addWidget(Image1);
  ampel->addWidget(Image2);
  ampel->addStretch();
  auto* knoepfe = new QVBoxLayout;
  knoepfe->addWidget(OKButton);
  knoepfe->addWidget(CancelButton);
  knoepfe->addWidget(Command1);
  knoepfe->addStretch();
  auto* links = new QVBoxLayout;
  links->addLayout(form);
  links->addWidget(MonthView1);
  links->addLayout(ampel);
  auto* lay = new QHBoxLayout(this);
  lay->addLayout(links, 1);
  lay->addLayout(knoepfe);
  // Ties the window to the size its layout needs; the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Label4->setText(vb::FormatDatum(QDate::currentDate()));
  MonthView1->setSelectedDate(QDate::currentDate());
  core::Tauschen(Image2, {Image1});  // the lights take turns in one place

  connect(MonthView1, &QCalendarWidget::clicked, this, [this](QDate d) { MonthView1_DateClick(d); });
  // Copies the date label, which is set once when the dialog is built.
  connect(Command2, &QPushButton::clicked, this, [this] { Text5->setText(Label4->text()); });
  connect(Command1, &QPushButton::clicked, this, [] { ui::MsgBox(QStringLiteral("kein Drucker angeschlossen")); });
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
}

// Takes the clicked day as the end of the release and swaps the two lights.
void dlgPlatzfreigabe::MonthView1_DateClick(const QDate& datum) {
  core::Tauschen(Image1, {Image2});
  // Written without leading zeros: day 5 of month 3 gives "5.3." followed by the year.
  Text4->setText(QStringLiteral("%1.%2.%3").arg(datum.day()).arg(datum.month()).arg(datum.year()));
  // Only an empty start is filled in with today's date; one the user has entered stays.
  if (Text5->text().isEmpty()) Text5->setText(Label4->text());
  const QDate bis = core::FreigabeDatum(Text4->text());
  const QDate ab = core::FreigabeDatum(Text5->text());
  // Both texts can be typed by hand, so they are compared only if both can be read as dates. An
  // equal start and end passes, as the end day is included.
  if (bis.isValid() && ab.isValid() && bis < ab) {
    ui::MsgBox(QStringLiteral("Datum liegt in der Vergangenheit!"));
    // Falls back to the shortest span, with the end on the day of the start.
    Text4->setText(Text5->text());
  }
  CancelButton->setFocus();
  // The focus ends on OK, so the picked date can be confirmed from the keyboard.
  OKButton->setFocus();
}

// While a dialog is loaded, it is only brought to the front and keeps its own berth; the key and
// values passed in are then not used.
dlgPlatzfreigabe* dlgPlatzfreigabe::Oeffnen(int64_t id, const core::Gezeigt& gezeigt) {
  if (!Geladen()) {
    dlgPlatzfreigabe* d = Instanz();
    // Must be set before Anzeigen, which builds its key from it.
    d->id_ = id;
    d->Anzeigen(gezeigt);
    d->StatusleisteUebernehmen();
  }
  return Vorholen();
}

// Keeps only this berth's share of the values shown, so that the later check concerns this row
// alone. The name comes from those values and not from a fresh read, so the dialog shows exactly
// what will be compared.
void dlgPlatzfreigabe::Anzeigen(const core::Gezeigt& gezeigt) {
  const db::Value schluessel{static_cast<qint64>(id_)};
  gezeigt_ = gezeigt.Teil({schluessel});
  Text3->setText(gezeigt_.Wert(schluessel, L::Belegung.name.toString()).toString());
}

// Takes harbour and berth number from the status bar of the main window. Without a main window the
// boxes keep their contents.
void dlgPlatzfreigabe::StatusleisteUebernehmen() {
  if (core::frmMain* h = core::P().frmHaupt) {
    Text1->setText(h->sbStatusBar->Text(1));
    Text2->setText(h->sbStatusBar->Text(3));
  }
}

// Runs after the check has found the berth changed. The selection on the plan is refreshed first,
// because the values for the dialog are then taken from it; afterwards a new OK compares against
// the fresh values.
void dlgPlatzfreigabe::NeuZeigen() {
  plan::AuswahlNeuZeigen();
  const db::Value schluessel{static_cast<qint64>(id_)};
  const core::Gezeigt auswahl = plan::AusgewaehlteLiegeplaetze();
  if (auswahl.Enthaelt(schluessel)) {
    Anzeigen(auswahl);
    // the status bar names this berth only when it is the one selected object
    if (plan::AusgewaehlterLiegeplatz(plan::AktuellerPlan()) == id_) StatusleisteUebernehmen();
    return;
  }
  // selected no more: the dialog shows the berth as it reads it now
  Anzeigen(core::Gezeigt::Lesen(core::P().dbMarina, QStringLiteral("Liegeplatz"), L::ID.name.toString(),
                                QStringLiteral("ID = ?"), {schluessel}));
}

void dlgPlatzfreigabe::OKButton_Click() {
  if (id_ == 0) {
    ui::MsgBox(QStringLiteral("Kein Liegeplatz ausgewählt."));
    return;
  }
  // A permanent release needs no end date, and one that is filled in is then ignored.
  if (!Check1->isChecked() && Text4->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("kein Zeitraum angegeben !"));
    return;
  }
  QString fehler;
  bool ok = false;
  // the berth as the plan's selection showed it when it was selected, or nothing: one let or
  // changed elsewhere since is not released, the selection and the dialog show it anew
  const bool wieGezeigt = core::WieGezeigt(
      [&] {
        const db::Database& marina = core::P().dbMarina;
        const db::Value schluessel{static_cast<qint64>(id_)};
        // Opened before the check, so that comparison and release belong to the same transaction;
        // it is committed only if the release reports success.
        db::Transaktion t(marina);
        gezeigt_.Pruefen(marina, schluessel, core::Liegeplatzname(gezeigt_.Stand(), schluessel),
                         QStringLiteral("freigegeben"));
        ok = Check1->isChecked() ? core::FreigabeStaendig(id_, &fehler)
                                 : core::FreigabeBisDatum(id_, Text4->text().trimmed(), &fehler);
        if (ok) t.commit();
      },
      [this] { NeuZeigen(); });
  // The berth was not as shown; NeuZeigen has refreshed the dialog, which stays open for another
  // decision.
  if (!wieGezeigt) return;
  if (!ok) {
    ui::MsgBox(fehler, ui::vbExclamation);
    return;
  }
  // Copied first, because after close() the members of the dialog should no longer be relied on.
  const int64_t id = id_;
  close();
  GrafikUPDATE(id);
}

// Moves the berth's objects to the layer for released berths. It needs only the key and reads the
// number from the database itself.
void dlgPlatzfreigabe::GrafikUPDATE(int64_t id) {
  LayerVerschieben(QStringLiteral("Liegeplatz_FREI"), Nummer(id));
}

// The way back: returns the objects to the ordinary berth layer.
void dlgPlatzfreigabe::GrafikUPDATE2(int64_t id) {
  LayerVerschieben(QStringLiteral("Liegeplatz"), Nummer(id));
}

}  // namespace berth

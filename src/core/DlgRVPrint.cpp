#include "core/DlgRVPrint.h"

#include <QWindow>

#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Drucker.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

namespace core {

DlgRVPrint::DlgRVPrint() {
  setObjectName(QStringLiteral("DlgRVPrint"));
  setWindowTitle(QStringLiteral("Druck Vorschau"));
  setModal(false);

  rv = new print::CrvPrint(this);
  rv->setObjectName(QStringLiteral("rv"));
  rv->setMinimumSize(401, 441);  // 6015 x 6615 twips
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  VScroll1->setRange(1, 1);
  VScroll1->setPageStep(1);
  Check1 = new QCheckBox(QStringLiteral("Kopf auf jeder Seite drucken"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Label1 = new QLabel(QStringLiteral("Seite:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setMinimumWidth(137);
  Command1 = new QPushButton(QStringLiteral("Abbrechen"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command3 = new QPushButton(QStringLiteral("Durcker einstellen"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command2 = new QPushButton(QStringLiteral("Drucken"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* b : {Command1, Command3, Command2}) {
    b->setAutoDefault(false);
    b->setMinimumHeight(33);
  }

  auto* seite = new QHBoxLayout;
  seite->addWidget(rv, 1);
  seite->addWidget(VScroll1);
  auto* mitte = new QHBoxLayout;
  mitte->addWidget(Check1);
  mitte->addStretch();
  mitte->addWidget(Label1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Command1);
  knoepfe->addWidget(Command3);
  knoepfe->addWidget(Command2);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(seite, 1);
  lay->addLayout(mitte);
  lay->addLayout(knoepfe);

  connect(VScroll1, &QScrollBar::valueChanged, this, &DlgRVPrint::VScroll1_Change);
  connect(Check1, &QCheckBox::toggled, this, &DlgRVPrint::Check1_Click);
  connect(Command3, &QPushButton::clicked, this, &DlgRVPrint::Command3_Click);
  connect(Command2, &QPushButton::clicked, this, &DlgRVPrint::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &DlgRVPrint::Command1_Click);
}

DlgRVPrint::~DlgRVPrint() { DruckerZurueck(); }

DlgRVPrint* DlgRVPrint::Zeigen(QWidget* besitzer) {
  const bool neu = !Geladen();
  DlgRVPrint* d = Instanz();
  if (neu && besitzer) d->setParent(besitzer, d->windowFlags() | Qt::Dialog);
  const bool warSichtbar = d->isVisible();
  if (!warSichtbar) d->ersteAktivierung_ = true;
  // the window the preview was asked from gets the focus back when it closes
  if (QWidget* herkunft = ui::Herkunft(); herkunft != d) d->herkunft_ = herkunft;
  // and stands over it: a message the preview asks, or that window given the focus back, never
  // puts that window over the preview
  if (!warSichtbar && d->herkunft_ && d->herkunft_->windowHandle()) {
    d->createWinId();
    if (QWindow* eigen = d->windowHandle()) eigen->setTransientParent(d->herkunft_->windowHandle());
  }
  Vorholen();
  // the printer choice is made now, before the caller fills the print control; the
  // activation the window system reports for this showing is then left out
  d->Aktivieren();
  // a message of that choice gave the focus back to the window the preview came from: the
  // preview is the window the user works in now
  if (!warSichtbar) ui::Zurueckgeben(d);
  d->aktivierungErledigt_ = !d->isActiveWindow();
  return d;
}

bool DlgRVPrint::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    if (aktivierungErledigt_)
      aktivierungErledigt_ = false;
    else
      Aktivieren();
  } else if (e->type() == QEvent::WindowDeactivate) {
    aktivierungErledigt_ = false;
  }
  return QDialog::event(e);
}

void DlgRVPrint::Aktivieren() {
  const QStringList drucker = print::DruckerNamen();
  if (drucker.isEmpty()) {
    ersteAktivierung_ = false;
    print::KeinDruckerMelden();
    return;
  }
  const QString aktuell = print::AktuellerDrucker();
  const QString allgemein = core::ProgrammGesetzt() ? core::P().sDruckerAllgemein : QString();
  for (int i = 0; i < drucker.size(); ++i) {
    if (ersteAktivierung_ && drucker[i] == aktuell) iDruckerVorher_ = static_cast<int16_t>(i);
    if (drucker[i] == allgemein) iDruckerListe_ = static_cast<int16_t>(i);
  }
  if (ersteAktivierung_) druckerVorher_ = drucker.value(iDruckerVorher_, drucker.first());
  ersteAktivierung_ = false;
  print::SetzeAktuellenDrucker(drucker.value(iDruckerListe_, drucker.first()));
}

void DlgRVPrint::DruckerZurueck() {
  if (!druckerVorher_.isEmpty()) print::SetzeAktuellenDrucker(druckerVorher_);
}

void DlgRVPrint::DatenAktualisieren() {
  const int16_t n = rv->PageCount();
  Label1->setText(QStringLiteral("Seite: 1 / ") + QString::number(n));
  VScroll1->setEnabled(n != 0);
  // a scroll bar cannot run from 1 to 0: without pages it stays at 1, disabled
  VScroll1->setRange(1, std::max<int>(1, n));
  rv->Refresh();
}

void DlgRVPrint::VScroll1_Change(int k) {
  rv->ShowPage(static_cast<int16_t>(k - 1));
  Label1->setText(QStringLiteral("Seite: ") + QString::number(k) + QStringLiteral(" / ") +
                  QString::number(rv->PageCount()));
  rv->Refresh();
}

void DlgRVPrint::Check1_Click() {
  rv->SetHeadsOn(Check1->isChecked() ? 1 : 0);
  DatenAktualisieren();
}

void DlgRVPrint::Command3_Click() {
  rv->PrinterSetup();
  DatenAktualisieren();
}

void DlgRVPrint::Command2_Click() {
  rv->PrintPages();
  DruckerZurueck();
  close();
}

void DlgRVPrint::Command1_Click() {
  DruckerZurueck();
  close();
}

// Escape closes the window like its frame does.
void DlgRVPrint::reject() { close(); }

void DlgRVPrint::closeEvent(QCloseEvent* e) {
  DruckerZurueck();
  ui::Zurueckgeben(herkunft_ ? herkunft_.data() : parentWidget());
  e->accept();  // a modeless preview closes (QDialog would reject, which closes again)
}

void ListeVorschauen(const grid::FlexGrid& g, int spalten, const QString& titel) {
  if (!P().Berechtigung[9]) return KeineBerechtigung();
  DlgRVPrint* d = DlgRVPrint::Zeigen(Hauptfenster());
  print::CrvPrint* rv = d->rv;
  rv->SetLayout(0);
  rv->ClearTable();
  rv->SetTitle(titel);
  for (int c = 0; c < spalten; ++c) rv->AddColumn(vb::CLng(g.ColWidth(c) / 4.0), g.TextMatrix(0, c));
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 0; c < spalten; ++c) rv->AddCell(g.TextMatrix(r, c));
  d->DatenAktualisieren();
}

}  // namespace core

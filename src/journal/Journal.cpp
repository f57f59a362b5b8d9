#include "journal/Journal.h"

#include "core/Aktion.h"
#include "core/Listenhilfen.h"
#include "core/model/Breitendatei.h"
#include "core/model/Programm.h"
#include "journal/model/Eintrag.h"
#include "journal/model/Journalexport.h"
#include "journal/model/Journalliste.h"
#include "journal/model/Buchen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace journal {

namespace {

constexpr int32_t kRot = 255;

grid::FlexGrid* Liste(QWidget* eltern, const char* name) {
  auto* g = core::Platziert(new grid::FlexGrid(eltern), name, 120, 600, 15000, 6600);
  g->setFixedRows(1);
  g->setFixedCols(1);
  return g;
}

}  // namespace

Journal::Journal() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "Journal", QStringLiteral("Journal"));
  setModal(false);
  Grid1 = Liste(this, "Grid1");
  Grid10 = Liste(this, "Grid10");
  Text14 = core::Platziert(new QLineEdit(this), "Text14", 14040, 120, 1080, 315);
  Text14->setReadOnly(true);
  Check20 = core::Platziert(new QCheckBox(QStringLiteral("Zeige nicht Erledigte"), this), "Check20", 120, 120, 2500, 315);
  Command2 = core::Platziert(core::Knopf(this, "Command2", "VRSG Abrechnung >>"), "Command2", 2760, 120, 2200, 375);
  OKButton = core::Platziert(core::Knopf(this, "OKButton", "Beenden"), "OKButton", 13800, 7320, 1320, 375);
  Command12 = core::Platziert(core::Knopf(this, "Command12", "Command12"), "Command12", 120, 7320, 1320, 375);
  core::TwipsSetzen(this, 0, 0, 15360, 8250);

  connect(Grid1, &grid::FlexGrid::Click, this, &Journal::Grid1_Click);
  connect(Grid10, &grid::FlexGrid::Click, this, &Journal::Grid10_Click);
  connect(Grid1, &grid::FlexGrid::MouseDown, this, [this](int b, int, int r, int) { Grid1_MouseDown(b, r); });
  connect(Grid10, &grid::FlexGrid::MouseDown, this, [this](int b, int, int r, int) { Grid10_MouseDown(b, r); });
  connect(Check20, &QCheckBox::toggled, this, core::Abgesichert([this] { Check20_Click(); }));
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command12, &QPushButton::clicked, this, [this] { Color(); });
  connect(OKButton, &QPushButton::clicked, this, &QDialog::close);

  // the load
  core::P().sJournalOffen = QStringLiteral("True");
  konten_ = KontenLesen(core::P().sDatenverzeichnis);
  Grid10->hide();
  core::AktionAusfuehren([this] {
    Fuellen(false);
    Color();
  });
}

Journal::~Journal() { core::P().sJournalOffen = QStringLiteral("False"); }

void Journal::closeEvent(QCloseEvent* e) {
  // the berth data sheet fills itself again as soon as the journal is closed, whichever way
  core::P().sJournalOffen = QStringLiteral("False");
  QDialog::closeEvent(e);
}

QString Journal::journalIni() const { return vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("journal.ini")); }

void Journal::BreitenLesen() {
  QStringList items;
  core::BreitenLesen(journalIni(), kGridSpalten, &items);
  for (int c = 0; c < kGridSpalten; ++c)
    if (!items.value(c).isEmpty()) Grid1->setColWidth(c, items.value(c).toInt());
}

void Journal::BreitenSchreiben() {
  QList<int> breiten;
  for (int c = 0; c < kGridSpalten; ++c) breiten << Grid1->ColWidth(c);
  QString fehler;
  core::BreitenSchreiben(journalIni(), breiten, &fehler);
}

void Journal::Fuellen(bool nachLaden) {
  db::Database vrsg = VrsgOeffnen(core::P().sDatenverzeichnis);
  const QList<QStringList> zeilen = JournalZeilen(vrsg);
  Grid1->setRedraw(false);
  Grid1->Clear();
  Grid1->setCols(kGridSpalten);
  Grid1->setRows(1 + std::max<qsizetype>(zeilen.size(), 1));
  BreitenLesen();
  const QStringList titel = Spaltentitel(nachLaden);
  for (int c = 0; c < kGridSpalten; ++c) Grid1->setTextMatrix(0, c, titel.at(c));
  for (int r = 0; r < zeilen.size(); ++r)
    for (int c = 0; c < kGridSpalten; ++c) Grid1->setTextMatrix(r + 1, c, zeilen[r][c]);
  if (zeilen.isEmpty()) Grid1->setRows(1);
  Grid1->setRedraw(true);
  Grid1->setVisible(!zeilen.isEmpty() || nachLaden);
  Grid10->hide();
}

void Journal::Actu1() { Fuellen(true); }

void Journal::Color() {
  for (int r = 1; r < Grid1->Rows(); ++r)
    if (Grid1->TextMatrix(r, 59).isEmpty())
      for (int c = 1; c < kGridSpalten; ++c) Grid1->setCellBackColor(r, c, kRot);
}

void Journal::Check20_Click() {
  if (!Check20->isChecked()) {
    Grid10->hide();
    Grid1->show();
    return;
  }
  Grid1->hide();
  Grid10->show();
  Grid10->Clear();
  Grid10->setCols(Grid1->Cols());
  Grid10->setRows(1);
  for (int c = 0; c < Grid1->Cols(); ++c) {
    Grid10->setTextMatrix(0, c, Grid1->TextMatrix(0, c));
    Grid10->setColWidth(c, Grid1->ColWidth(c));
  }
  for (int r = 1; r < Grid1->Rows(); ++r) {
    if (!Grid1->TextMatrix(r, 59).isEmpty()) continue;
    const int z = Grid10->Rows();
    Grid10->setRows(z + 1);
    for (int c = 0; c < Grid1->Cols(); ++c) Grid10->setTextMatrix(z, c, Grid1->TextMatrix(r, c));
  }
}

void Journal::Grid1_Click(int zeile, int spalte) {
  if (zeile == 0) {
    core::KopfSortieren(Grid1, spalte == 1 ? 0 : spalte);
    return;
  }
  if (zeile >= Grid1->Rows()) return;
  Grid1->setFocus();
  Grid1->setRow(zeile);
  Grid1->setCol(0);
  // the mark: the number in the background colour; a second click takes it away again
  const int32_t text = Grid1->ForeColor();
  Grid1->setCellForeColor(zeile, 0, Grid1->CellForeColor(zeile, 0) == text ? Grid1->BackColor() : text);
  Text14->setText(Grid1->TextMatrix(zeile, 0));
}

void Journal::Grid10_Click(int zeile, int spalte) {
  if (zeile == 0) {
    core::KopfSortieren(Grid10, spalte == 1 ? 0 : spalte);
    return;
  }
  if (zeile < Grid10->Rows()) Text14->setText(Grid10->TextMatrix(zeile, 0));
}

void Journal::Grid1_MouseDown(int button, int zeile) {
  BreitenSchreiben();
  auto& d = core::P().dienste;
  if (zeile > 0 && button == 2 && d.vorhanden(core::einstieg::mousemenu2_mnu16)) d.aufrufen(core::einstieg::mousemenu2_mnu16);
}

void Journal::Grid10_MouseDown(int button, int zeile) {
  auto& d = core::P().dienste;
  if (zeile > 0 && button == 2 && d.vorhanden(core::einstieg::mousemenu2_mnu15)) d.aufrufen(core::einstieg::mousemenu2_mnu15);
}

void Journal::Command2_Click() {
  QList<qint64> offen;
  for (int r = 1; r < Grid1->Rows(); ++r)
    if (Grid1->TextMatrix(r, 59).isEmpty() && !Grid1->TextMatrix(r, 0).isEmpty()) offen << Grid1->TextMatrix(r, 0).toLongLong();
  if (offen.isEmpty()) {
    ui::MsgBox(QStringLiteral("Es sind keine offenen Buchungen vorhanden."));
    return;
  }
  if (ui::MsgBox(QStringLiteral("%1 offene Buchungen an VRSG übertragen?").arg(offen.size()), ui::vbYesNo + ui::vbQuestion) !=
      ui::vbYes)
    return;
  const JournalExportErgebnis e = JournalExportieren(core::P().sDatenverzeichnis, offen, QDateTime::currentDateTime());
  if (!e.ok()) {
    ui::MsgBox(e.fehler, ui::vbExclamation);
    return;
  }
  if (e.nichtsOffen) {
    ui::MsgBox(QStringLiteral("Es sind keine offenen Buchungen vorhanden."));
    Actu1();
    return;
  }
  if (!e.ohnePosition.isEmpty())
    ui::MsgBox(QStringLiteral("Ohne ausgefüllte Kontoposition nicht übertragen (bleiben offen): %1")
                   .arg(e.ohnePosition.join(QStringLiteral(", "))),
               ui::vbExclamation);
  if (!e.exportiert.isEmpty()) ui::MsgBox(QStringLiteral("Daten wurden an VRSG übertragen !"));
  if (!e.datumFehler.isEmpty()) ui::MsgBox(e.datumFehler, ui::vbExclamation);
  Actu1();
}

void JournalRegistrieren() {
  auto& d = core::P().dienste;
  d.registrieren(core::einstieg::Journal, [] { Journal::Vorholen(); });
  // "markierten Datensatz Löschen" of the open-entries list: only an entry not yet exported
  d.registrieren(core::einstieg::mousemenu2_DLOE, [] {
    if (!Journal::Geladen()) return;
    Journal* j = Journal::Instanz();
    if (j->Text14->text().isEmpty()) return;
    if (ui::MsgBox(QStringLiteral("Wollen Sie den Datendatz wirklich Löschen?"), ui::vbYesNo, QStringLiteral("Hinweis")) !=
        ui::vbYes)
      return;
    core::AktionAusfuehren([j] {
      const Loeschergebnis e = EintragLoeschen(VrsgOeffnen(core::P().sDatenverzeichnis), j->Text14->text().toLongLong());
      if (e != Loeschergebnis::Geloescht) ui::MsgBox(LoeschMeldung(e), ui::vbExclamation);
      j->Actu1();
      j->Check20->setChecked(false);
      j->Check20->setChecked(true);
    });
  });
}

}  // namespace journal

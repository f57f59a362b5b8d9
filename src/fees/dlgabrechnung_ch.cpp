/*
 * Fills a grid with the yearly CHF fees of the berths, once from the constructor and again
 * whenever DatenEinlesen is called. Each load takes the same path: settings from gebuehren2.ini,
 * berths from the database, the computation in Chftarif, then one flat vector of cells for the
 * grid. The flag bAbrechnungCHOffen in core::P() tells the settings dialog that a list is there to
 * recompute; it is set before the first load and dropped on closing. The Excel export takes its
 * rows from the grid, so it hands over what the last load left there.
 */
#include "fees/dlgabrechnung_ch.h"

#include "core/Aktion.h"
#include "core/model/Programm.h"
#include "fees/dlgabrechnungvoreinstellung.h"
#include "fees/model/Chftarif.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPushButton>

namespace fees {

dlgabrechnung_ch::dlgabrechnung_ch() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "dlgabrechnung_ch", QStringLiteral("Jahresgebührenberechnung"));
  setModal(false);
  // opens at its design's size where the screen holds it; the list scrolls in a smaller window
  resize(core::Pixel(16200), core::Pixel(9450));
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Grid1->setMinimumSize(core::Pixel(4500), core::Pixel(2250));
  Command1 = core::Knopf(this, "Command1", "Beenden");
  Command2 = core::Knopf(this, "Command2", "Voreinstellungen");
  Command3 = core::Knopf(this, "Command3", "Daten an Excel übergeben");
  auto* l = new QGridLayout(this);
  const int rand = core::Pixel(120);
  l->setContentsMargins(rand, rand, rand, rand);
  l->addWidget(Grid1, 0, 0, 1, 4);
  l->addWidget(Command1, 1, 0);
  l->addWidget(Command2, 1, 1);
  l->addWidget(Command3, 1, 2);
  l->setColumnStretch(3, 1);
  l->setRowStretch(0, 1);

  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { Command3_Click(); }));

  // load
  core::P().bAbrechnungCHOffen = true;
  core::AktionAusfuehren([this] { DatenEinlesen(); });
  core::MausradAnmelden(this);
}

// Covers a window that is destroyed without a close event, so the flag cannot outlive the object.
dlgabrechnung_ch::~dlgabrechnung_ch() { core::P().bAbrechnungCHOffen = false; }

void dlgabrechnung_ch::closeEvent(QCloseEvent* e) {
  // however the window closes, the settings dialog no longer computes into it
  core::P().bAbrechnungCHOffen = false;
  QDialog::closeEvent(e);
}

bool dlgabrechnung_ch::DatenEinlesen() {
  // Redrawing stays off until the grid is complete; both message boxes come after it is on again,
  // so the list is already up to date behind them.
  Grid1->setRedraw(false);
  Grid1->Clear();
  Grid1->setFixedRows(0);
  Grid1->setFixedCols(0);
  Grid1->setCols(kChfSpalten);
  QString meldung;
  const std::optional<ChfEinstellungen> e = ChfEinstellungenLesen(core::P().sDatenverzeichnis, &meldung);
  // Row by row: 19 header cells, then 19 per berth, so two berths make 57 cells.
  std::vector<QString> zellen;
  ChfListe liste;
  if (e) {
    liste = ChfZeilenBerechnen(*e, ChfPlaetzeLesen(core::P().dbMarina));
    zellen.reserve((liste.zeilen.size() + 1) * kChfSpalten);
    for (const QString& k : ChfKopf(*e)) zellen.push_back(k);
    for (QStringList& z : liste.zeilen)
      for (QString& c : z) zellen.push_back(std::move(c));
  } else {
    // One row of empty cells replaces the old list, so no outdated fees stay visible beside the
    // message.
    zellen.resize(kChfSpalten);
  }
  Grid1->ZellenSetzen(std::move(zellen));
  // A header without berths, or the blank row after a failed read, stays an ordinary row.
  if (Grid1->Rows() > 1) Grid1->setFixedRows(1);
  for (int c = 0; c < kChfSpalten; ++c) {
    if (kChfBreiten[c] > 0) Grid1->setColWidth(c, kChfBreiten[c]);
    Grid1->setColAlignment(c, grid::flexAlignLeftCenter);
  }
  Grid1->setRedraw(true);
  if (!e) {
    ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
    return false;
  }
  if (!liste.meldungen.isEmpty())
    ui::MsgBox(liste.meldungen.join(u'\n'), ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
  return true;
}

void dlgabrechnung_ch::Command2_Click() {
  dlgabrechnungvoreinstellung* d = dlgabrechnungvoreinstellung::Instanz();
  // The window flags are passed along because setParent without them would turn the dialog into an
  // embedded child. setParent also hides the widget, so showing it has to come afterwards.
  if (d->parentWidget() != this) d->setParent(this, d->windowFlags());
  core::FensterZeigen(d);
}

QString dlgabrechnung_ch::Command3_Click(const QString& verzeichnis) {
  return office::ExcelListeExportieren(QStringLiteral("Jahresgebühren-Valmsee"),
                                       office::Liste(*Grid1, office::Spaltenwahl::Alle), verzeichnis);
}

void dlgabrechnung_ch::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

}  // namespace fees

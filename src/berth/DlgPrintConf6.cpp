/*
 * Lists the free berths in a grid and passes them on to the printer or to Excel. ZeilenAufbauen is
 * the shared source: it fills the grid at opening and again before each output, so the output
 * follows the data and the column selection of that moment. Printing copies the grid, fills one
 * document per page from an RTF template and sends all pages as a single job.
 */
#include "berth/DlgPrintConf6.h"

#include "berth/model/Freiplatz.h"
#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfDruck.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Wartecursor.h"
#include "platform/vb/Dateien.h"
#include "core/Fensterhilfen.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace berth {

namespace {


void KeineMelden() { ui::MsgBox(QStringLiteral("keine freien Liegeplätze gefunden !")); }

}  // namespace

DlgPrintConf6::DlgPrintConf6(QWidget* parent) : QDialog(parent ? parent : core::Hauptfenster()) {
  setWindowFlag(Qt::Window);
  core::DialogEinrichten(this, "DlgPrintConf6", QStringLiteral("Übersicht FREIE Liegeplätze"));
  setFixedSize(core::Pixel(10500), core::Pixel(6165));
  grid1 = new grid::FlexGrid(this);
  grid1->setObjectName(QStringLiteral("grid1"));
  grid1->setGeometry(core::Pixel(120), core::Pixel(120), core::Pixel(8295), core::Pixel(5655));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(core::Pixel(120), core::Pixel(5880), core::Pixel(3375), core::Pixel(255));
  Command6 = core::Knopf(this, "Command6", "Liste Drucken");
  Command6->setGeometry(core::Pixel(8520), core::Pixel(120), core::Pixel(1815), core::Pixel(495));
  Command7 = core::Knopf(this, "Command7", "Liste an MS-Excel");
  Command7->setGeometry(core::Pixel(8520), core::Pixel(720), core::Pixel(1815), core::Pixel(495));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(core::Pixel(8520), core::Pixel(4920), core::Pixel(1815), core::Pixel(975));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));

  // load
  const int b = grid1->width() * 15;
  grid1->setFixedRows(1);
  grid1->setFixedCols(0);
  grid1->setCol(0);  // the rows are sorted by the jetty until the user moves the cell cursor
  grid1->setColSel(0);
  // Runs before the widths are set because it gives the grid its five columns.
  const int n = ZeilenAufbauen();
  // Shares of the grid width in percent: at 553 pixels b is 8295, so the first column gets 3318
  // and the next three 1659 each. The fifth gets width 0 and stays out of sight, though its text
  // is still in the grid for printing and export.
  const int anteil[5] = {40, 20, 20, 20, 0};
  for (int c = 0; c < 5; ++c) grid1->setColWidth(c, b * anteil[c] / 100);
  Label1->setText(AnzahlText(n));
  if (n == 0) KeineMelden();

  connect(Command6, &QPushButton::clicked, this, [this] { mach_freiplatzliste(); });
  connect(Command7, &QPushButton::clicked, this, [this] { mach_Freiplatzliste2(); });
}

// Rebuilds the grid and returns the number of berths without the heading in row 0: 13 rows mean 12
// berths.
int DlgPrintConf6::ZeilenAufbauen() {
  // The selected columns, which determine the sorting, are read before the grid is resized below.
  const grid::GridDaten zeilen = UebersichtZeilen(grid1->Col(), grid1->ColSel());
  // Shrinking to the heading row first discards the old rows, so none survives when the new list
  // is shorter.
  grid1->setRows(1);
  grid1->setCols(5);
  grid1->setRows(zeilen.Rows());
  for (int r = 0; r < zeilen.Rows(); ++r)
    for (int c = 0; c < 5; ++c) grid1->setTextMatrix(r, c, zeilen.text(r, c));
  for (int c = 0; c < 5; ++c) grid1->setColAlignment(c, 1);
  return zeilen.Rows() - 1;
}

QString DlgPrintConf6::mach_Freiplatzliste2() {
  // Fetches the list again, since it may have become empty while the window was open; the window
  // stays open either way.
  if (ZeilenAufbauen() == 0) {
    KeineMelden();
    return {};
  }
  return office::ExcelListeExportieren(QStringLiteral("Krangebühren-Quelmund"),
                                       office::Liste(*grid1, office::Spaltenwahl::Alle));
}

// Every way out of this method closes the window, including an empty list and an error.
void DlgPrintConf6::mach_freiplatzliste() {
  auto& p = core::P();
  const int n = ZeilenAufbauen();
  if (n == 0) {
    KeineMelden();
    close();
    return;
  }
  grid::GridDaten zeilen;
  zeilen.setCols(5);
  // One row more than there are berths, because row 0 carries the headings.
  zeilen.setRows(n + 1);
  for (int r = 0; r <= n; ++r)
    for (int c = 0; c < 5; ++c) zeilen.setText(r, c, grid1->TextMatrix(r, c));

  QString pfad, fehler;
  QByteArray vorlage;
  // The template is read only once it is known to exist; whichever step fails leaves its reason in
  // fehler.
  if (!ListenvorlageSicherstellen(p.sDatenverzeichnis, &pfad, &fehler) || !vb::DateiLesen(pfad, &vorlage, &fehler)) {
    ui::MsgBox(fehler, ui::vbExclamation);
    close();
    return;
  }
  const int seiten = Seitenzahl(n);
  const QDate heute = QDate::currentDate();
  QStringList fehlend;
  {
    // The wait cursor lasts until the end of this block, so it is gone before the messages below
    // appear.
    ui::Wartecursor warten;
    // every page filled from the template, then all of them as one job: one printout, and
    // without a printer one PDF file
    std::vector<std::unique_ptr<QTextDocument>> blaetter;
    for (int s = 1; s <= seiten; ++s) {
      auto doc = std::make_unique<QTextDocument>();
      // A failed page ends the loop with fewer documents than pages, and the count check below
      // then prevents a partial printout.
      if (!rtf::Lesen(vorlage, doc.get(), &fehler)) break;
      ListenseiteFuellen(doc.get(), zeilen, s, seiten, heute, &fehlend);
      blaetter.push_back(std::move(doc));
    }
    if (static_cast<int>(blaetter.size()) == seiten) {
      print::DruckerWechsel wechsel(p.sDruckerAllgemein);  // "Kein Drucker installiert." when there is none
      // These pointers are only borrowed: blaetter owns the documents and must live until printing
      // is done.
      std::vector<const QTextDocument*> docs;
      for (const auto& b : blaetter) docs.push_back(b.get());
      // On success any text left in fehler is dropped, as it would otherwise be shown as an error.
      if (wechsel.ok() && rtf::Drucken(docs, QString(), &fehler)) fehler.clear();
    }
  }
  if (!fehler.isEmpty()) ui::MsgBox(fehler, ui::vbExclamation);
  // Placeholders missing from the template do not stop the printout; they are collected over all
  // pages and reported afterwards.
  if (!fehlend.isEmpty())
    ui::MsgBox(QStringLiteral("In der Vorlage %1 fehlen die Platzhalter: %2").arg(pfad, fehlend.join(QStringLiteral(", "))),
               ui::vbExclamation);
  close();
}

}  // namespace berth

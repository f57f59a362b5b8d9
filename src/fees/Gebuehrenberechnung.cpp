/*
 * Computes the yearly fees of the Tolm berths on request and shows them in a table, with a panel
 * of ten totals that can be opened and closed. Each run reads the rates and the berths afresh,
 * replaces the table and lists the problems found in the shared helper window. Printing and the
 * Excel list take the table as the last run left it and compute nothing themselves.
 */
#include "fees/Gebuehrenberechnung.h"

#include "berth/model/Gebuehren.h"
#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/aktivhilfe.h"
#include "core/model/Programm.h"
#include "fees/Kostenangaben.h"
#include "fees/model/Tolmtarif.h"
#include "platform/grid/CellGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace fees {

namespace {
QString Hintergrund(int r, int g, int b) { return QStringLiteral("background-color: rgb(%1,%2,%3)").arg(r).arg(g).arg(b); }
}  // namespace

Gebuehrenberechnung::Gebuehrenberechnung() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "Gebührenberechnung", QStringLiteral("Gebührenberechnung (Jahresabrechnung)"));
  Tabelle1 = core::Element<grid::FlexGrid>(this, "Tabelle1");
  Tabelle1->setMinimumSize(core::Pixel(9255), core::Pixel(5055));
  ProgressBar1 = core::Element<QProgressBar>(this, "ProgressBar1");
  ProgressBar1->setTextVisible(false);
  Command2 = core::Knopf(this, "Command2", "Gebühren Vorgaben");
  Command2->setStyleSheet(Hintergrund(255, 255, 192));
  Command1 = core::Knopf(this, "Command1", "Alle Berechnen");
  Command1->setStyleSheet(Hintergrund(255, 192, 192));
  Command6 = core::Knopf(this, "Command6", "Gesamtzahlen >>");
  Command6->setStyleSheet(Hintergrund(255, 192, 192));
  Command5 = core::Knopf(this, "Command5", "Liste Drucken");
  Frame1 = core::Element<QGroupBox>(this, "Frame1", QStringLiteral("Exportfunktion"));
  Command3 = core::Knopf(Frame1, "Command3", "MS-Excel");
  Command3->setStyleSheet(Hintergrund(192, 255, 192));
  Command4 = core::Knopf(Frame1, "Command4", "KIM (ASCII)");
  Command4->setStyleSheet(Hintergrund(192, 192, 255));
  Command4->setEnabled(false);  // the export has no action
  auto* fl = new QVBoxLayout(Frame1);
  fl->addWidget(Command3);
  fl->addWidget(Command4);
  OKButton = core::Knopf(this, "OKButton", "Beenden");
  // Stays hidden: it is the work grid that ListeDrucken hands to the print function.
  Cell1 = core::Element<grid::CellGrid>(this, "Cell1");
  Cell1->hide();
  Command8 = core::Knopf(this, "Command8", "Command8");
  Command8->hide();

  summen_ = new QWidget(this);
  auto* sl = new QGridLayout(summen_);
  sl->setContentsMargins(0, 0, 0, 0);
  // Slot 0 stays empty so that the index equals the number in the widget's name.
  Label[0] = nullptr;
  Text[0] = nullptr;
  for (int i = 1; i <= 10; ++i) {
    Label[i] = core::Element<QLabel>(summen_, QStringLiteral("Label%1").arg(i).toUtf8().constData());
    Label[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text[i] = core::Element<QLineEdit>(summen_, QStringLiteral("Text%1").arg(i).toUtf8().constData());
    Text[i]->setStyleSheet(i == 10 ? Hintergrund(255, 0, 0) : Hintergrund(255, 224, 192));
    Text[i]->setMaximumWidth(core::Pixel(1095) + 20);
    core::Wertbreite(Text[i], core::kBetragswert);
    // Two blocks of five rows, each a label with its box to the right. For i = 7 the label goes to
    // row 1, column 2 and the box to column 3.
    const int spalte = i <= 5 ? 0 : 2, zeile = (i - 1) % 5;
    sl->addWidget(Label[i], zeile, spalte);
    sl->addWidget(Text[i], zeile, spalte + 1);
  }
  Label[11] = core::Element<QLabel>(summen_, "Label11", QStringLiteral("ACHTUNG, ATS - Preise !!"));
  Command7 = core::Knopf(summen_, "Command7", "Gesamtzahlen weg <<");
  sl->addWidget(Label[11], 3, 4);
  sl->addWidget(Command7, 4, 4);

  auto* lay = new QGridLayout(this);
  lay->addWidget(Tabelle1, 0, 0, 8, 1);
  lay->addWidget(Command2, 0, 1);
  lay->addWidget(Command1, 1, 1);
  lay->addWidget(Command6, 2, 1);
  lay->addWidget(Command5, 3, 1);
  lay->setRowStretch(4, 1);
  lay->addWidget(Frame1, 5, 1);
  lay->addWidget(ProgressBar1, 8, 0);
  lay->addWidget(OKButton, 8, 1);
  lay->addWidget(summen_, 9, 0, 1, 2);

  connect(Command1, &QPushButton::clicked, this, [this] { Berechnen(false); });
  connect(Command6, &QPushButton::clicked, this, [this] { Berechnen(true); });
  connect(Command7, &QPushButton::clicked, this, [this] { SummenZeigen(false); });
  connect(Command2, &QPushButton::clicked, this, [] { Kostenangaben::ModalZeigen(); });
  connect(Command5, &QPushButton::clicked, this, [this] { ListeDrucken(); });
  connect(Command3, &QPushButton::clicked, this, [this] { ExcelExport(); });
  connect(Command8, &QPushButton::clicked, this, [this] { Cell1->RedrawGrid(); });
  connect(OKButton, &QPushButton::clicked, this, &QWidget::close);

  // load
  Tabelle1->setRows(2);
  // There are two rows by now, so one fixed row still leaves an ordinary row below it.
  Tabelle1->setFixedRows(1);
  GebuehrenlisteKopfSetzen();
  // Comes after the headings, because GebuehrenlisteKopfSetzen sets the number of columns from
  // which two are fixed.
  Tabelle1->setFixedCols(2);
  Tabelle1->setBackColorFixed(vb::RGB(0, 255, 64));
  SummenZeigen(false);
}

// Needed on opening and again in each calculation, where Clear empties the table first.
void Gebuehrenberechnung::GebuehrenlisteKopfSetzen() {
  Tabelle1->setCols(kTolmSpalten);
  const QStringList kopf = TolmKopf();
  // the shares of the grid's design width (9255 twips): the list is about twice as wide
  for (int c = 0; c < kTolmSpalten; ++c) {
    // kTolmBreiten holds percentages of the design width: a share of 4 gives 370.2 twips, rounded
    // to 370.
    Tabelle1->setColWidth(c, vb::CLng(9255 / 100.0 * kTolmBreiten[c]));
    Tabelle1->setTextMatrix(0, c, kopf[c]);
  }
}

// Asks for the panel's own hidden flag, since isVisible would also be false while the dialog
// itself is not shown.
bool Gebuehrenberechnung::SummenSichtbar() const { return !summen_->isHidden(); }

// The window is fitted again after each change, as the panel takes up or frees a row of the
// layout.
void Gebuehrenberechnung::SummenZeigen(bool an) {
  summen_->setVisible(an);
  ui::InhaltAnpassen(this);
}

// Shared by both buttons: "Alle Berechnen" leaves the panel as it is, "Gesamtzahlen >>" opens it
// first. The totals are filled either way, so a panel opened later shows those of its own new run.
void Gebuehrenberechnung::Berechnen(bool mitSummen) {
  if (mitSummen) SummenZeigen(true);
  core::AktionAusfuehren([&] {
    QString fehler;
    // Read on every run, so rates changed under "Gebühren Vorgaben" take effect with the next
    // calculation.
    tarif_ = berth::GebuehrenLesen(core::P().sDatenverzeichnis, &fehler);
    const QStringList beschriftung = SummenBeschriftungen(tarif_);
    for (int i = 1; i <= 10; ++i) Label[i]->setText(beschriftung[i - 1]);
    core::aktivhilfe* hilfe = core::aktivhilfe::Instanz();
    // The helper is a single shared window. Passing its own flags keeps it a separate window, as
    // setParent without them would embed it in this dialog. Changing the parent also hides it, so
    // it has to be shown afterwards.
    hilfe->setParent(this, hilfe->windowFlags());
    core::FensterZeigen(hilfe);
    hilfe->List1->clear();
    hilfe->setWindowTitle(QStringLiteral("Fehlerprotokoll für die Gebührenberechnung"));
    if (!fehler.isEmpty()) {
      ui::MsgBox(fehler + QStringLiteral("\nBitte legen Sie die Gebühren unter \"Gebühren Vorgaben\" fest."),
                 ui::vbOKOnly + ui::vbExclamation);
      // Leaves only the lambda. The table has not been touched yet, so the former list stays; the
      // same holds for the return below.
      return;
    }
    const TolmListe liste = JahresgebuehrenBerechnen(tarif_, TolmPlaetzeLesen(core::P().dbMarina));
    if (!liste.meldung.isEmpty()) {
      ui::MsgBox(liste.meldung, ui::vbOKOnly + ui::vbExclamation);
      return;
    }
    Tabelle1->setRedraw(false);
    Tabelle1->Clear();
    for (int c = 0; c < kTolmSpalten; ++c) Tabelle1->setColAlignment(c, 1);
    // Clear has removed the headings, so they are set again before the rows are filled.
    GebuehrenlisteKopfSetzen();
    ProgressBar1->setMaximum(static_cast<int>(liste.zeilen.size()) + 1);
    // One row more for the heading: 100 berths make 101 rows, and zeilen[0] lands in row 1.
    Tabelle1->setRows(static_cast<int>(liste.zeilen.size()) + 1);
    for (size_t i = 0; i < liste.zeilen.size(); ++i)
      for (int c = 0; c < kTolmSpalten; ++c) Tabelle1->setTextMatrix(static_cast<int>(i) + 1, c, liste.zeilen[i][c]);
    Tabelle1->setRedraw(true);
    // Problems from the calculation do not stop the list; they appear in the helper window beside
    // it.
    hilfe->List1->addItems(liste.fehler);
    for (int i = 1; i <= 10; ++i) Text[i]->setText(liste.summenTexte[i - 1]);
    ProgressBar1->setValue(0);
  });
}

// Prints Tabelle1 as it stands. Before the first calculation that is the heading and one blank
// row.
bool Gebuehrenberechnung::ListeDrucken() {
  return grid::TabelleDrucken(*Cell1, *Tabelle1, QStringLiteral("Jahresgebühen - Gesamtliste"),
                              QStringLiteral("Tolm, am &D"));
}

QString Gebuehrenberechnung::ExcelExport(const QString& verzeichnis) {
  return office::ExcelListeExportieren(QStringLiteral("Jahresgebühren-Liegeplätze-Tolm"),
                                       office::Liste(*Tabelle1, office::Spaltenwahl::Alle), verzeichnis);
}

}  // namespace fees

/*
 * Shows one customer's crane bookings for a month in a grid and hands that grid to Excel. The
 * month box drives it: a picked or typed month runs Kopf, which rebuilds the two header rows,
 * stores month and year in monat_ and jahr_, and then calls monatsfrage to read the bookings and
 * append the total. The export takes whatever the grid holds at that moment, so it depends on Kopf
 * having run before.
 */
#include "crane/Kranabrechnung.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "crane/model/Kataloge.h"
#include "crane/model/Monatsabrechnung.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace crane {

Kranabrechnung::Kranabrechnung() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "Kranabrechnung", QStringLiteral("Kranbetrieb -  Monatsabrechnung"));
  setModal(false);
  Label1 = core::Element<QLabel>(this, "Label1", QStringLiteral("Kunde:"));
  Combo1 = core::Element<QComboBox>(this, "Combo1");
  Label2 = core::Element<QLabel>(this, "Label2", QStringLiteral("Abrechnungsmonat:"));
  Combo2 = core::Element<QComboBox>(this, "Combo2");
  Label3 = core::Element<QLabel>(this, "Label3", QStringLiteral("Abrechnungsjahr:"));
  Combo3 = core::Element<QComboBox>(this, "Combo3");
  for (QComboBox* c : {Combo1, Combo2, Combo3}) {
    c->setEditable(true);
    // Typed text can select or name an entry but is never added to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
  }
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Grid1->setMinimumSize(core::Pixel(11895), core::Pixel(6615));
  listenexpo = core::Knopf(this, "listenexpo", "Listean MS-Excel Übergeben");
  CancelButton = core::Knopf(this, "CancelButton", "Beenden");
  auto* lay = new QGridLayout(this);
  lay->addWidget(Label1, 0, 0);
  lay->addWidget(Combo1, 1, 0);
  lay->addWidget(Label2, 0, 1);
  lay->addWidget(Combo2, 1, 1);
  lay->addWidget(Label3, 0, 3);
  lay->addWidget(Combo3, 1, 3);
  lay->setColumnStretch(2, 1);
  lay->addWidget(Grid1, 2, 0, 1, 4);
  lay->addLayout(core::KnopfZeile({listenexpo, CancelButton}), 3, 0, 1, 4);

  // loading
  Grid1->setCols(0);
  Grid1->setRows(1);
  const int jahr = QDate::currentDate().year();
  Combo3->addItems(Jahresliste(jahr));
  Combo3->setEditText(QString::number(jahr));
  Combo2->addItems(Monatsnamen());
  // An index of -1 leaves the box without a month, so nothing looks chosen before the user picks
  // one.
  Combo2->setCurrentIndex(-1);
  core::AktionAusfuehren([this] { Combo1->addItems(Kundenliste(core::P().dbMarina)); });
  Combo1->setCurrentIndex(-1);
  // the month and the year show once a customer is chosen, in places kept for them
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, Combo2, Label3, Combo3}) {
    // The place has to be reserved before the widget is hidden, otherwise the layout would shift
    // when the boxes appear.
    core::PlatzHalten(w);
    w->hide();
  }

  connect(Combo1, &QComboBox::activated, this, [this] {
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Combo2, Label3, Combo3}) w->show();
  });
  // textEdited reports user typing only; emptying the customer box takes the month and year boxes
  // away again.
  connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t.isEmpty())
      for (QWidget* w : std::initializer_list<QWidget*>{Label2, Combo2, Label3, Combo3}) w->hide();
  });
  connect(Combo2, &QComboBox::activated, this, core::Abgesichert([this] { Kopf(); }));
  // Typing counts as well as picking, so Kopf runs at each edit of the month text, also while the
  // name is still incomplete.
  connect(Combo2->lineEdit(), &QLineEdit::textEdited, this, core::Abgesichert([this] { Kopf(); }));
  connect(listenexpo, &QPushButton::clicked, this, core::Abgesichert([this] { listenexpo_Click(); }));
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
}

// Reads all three boxes afresh. The grid is cleared first so that no text of the previous month
// survives, and monat_ and jahr_ must be set before monatsfrage uses them.
void Kranabrechnung::Kopf() {
  Grid1->Clear();
  Grid1->setRows(3);
  Grid1->setFixedRows(2);
  Grid1->setFixedCols(0);
  Grid1->setBackColorFixed(65280);
  monat_ = Monatsnummer(Combo2->currentText());
  // toInt gives 0 for text that is no number, which monatsfrage treats as no year.
  jahr_ = Combo3->currentText().trimmed().toInt();
  Grid1->setCols(16);
  const double breite = Grid1->Width();
  const int anteile[9] = {7, 20, 7, 14, 7, 12, 10, 10, 12};
  for (int c = 0; c < 16; ++c) {
    Grid1->setColAlignment(c, grid::flexAlignLeftCenter);
    // The first nine columns take percentages of the grid width, 99 in all; the other seven have a
    // fixed width. With a width of 11895, column 1 gets 20 percent, which is 2379.
    Grid1->setColWidth(c, c < 9 ? static_cast<int>(vb::Round(breite * anteile[c] / 100)) : 1400);
  }
  Grid1->setTextMatrix(0, 0, QStringLiteral("Kranbetrieb Monat: ") + Combo2->currentText() + QStringLiteral(", ") +
                                 Combo3->currentText() + QStringLiteral(", ") + Combo1->currentText());
  const QStringList koepfe = Abrechnungskoepfe();
  // The headings are indexed without a check, so Abrechnungskoepfe must deliver at least 16.
  for (int c = 0; c < 16; ++c) Grid1->setTextMatrix(1, c, koepfe[c]);
  monatsfrage();
}

void Kranabrechnung::monatsfrage() {
  Monatsabrechnung a;
  // Without a usable month and year no database is opened, and the grid shows just its headers and
  // a total of 0.
  if (monat_ > 0 && jahr_ > 0) {
    const db::Database gaeste =
        db::Database::Open(vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("gaeste.mdb")));
    a = MonatsabrechnungLesen(gaeste, Combo1->currentText(), monat_, jahr_);
  } else {
    a.summe = QStringLiteral("0");
  }
  // Two header rows, one row per booking and the total row: 5 bookings give 8 rows, with bookings
  // in rows 2 to 6 and the total in row 7.
  Grid1->setRows(2 + static_cast<int>(a.zeilen.size()) + 1);
  for (int r = 0; r < a.zeilen.size(); ++r)
    for (int c = 0; c < 16; ++c) Grid1->setTextMatrix(2 + r, c, a.zeilen[r].value(c));
  const int letzte = Grid1->Rows() - 1;
  Grid1->setTextMatrix(letzte, 14, QStringLiteral("Gesamt(CHF):"));
  Grid1->setTextMatrix(letzte, 15, a.summe);
  // Reported last, so the grid is already complete behind the message.
  if (!a.fehler.isEmpty()) ui::MsgBox(a.fehler, ui::vbExclamation, QStringLiteral("Hinweis"));
}

void Kranabrechnung::listenexpo_Click() {
  // The constructor leaves the grid without columns and Kopf gives it 16, so zero columns means no
  // month has been entered yet.
  if (Grid1->Cols() == 0) {
    ui::MsgBox(QStringLiteral("Bitte zuerst einen Kunden und einen Monat wählen."), ui::vbOKOnly, QStringLiteral("Hinweis"));
    return;
  }
  office::ExcelOptionen o;
  // Row 0 holds the title line; the column headings are in row 1.
  o.kopfzeile = 1;
  letzteExcelDatei = office::ExcelListeExportieren(QStringLiteral("Krangebühren-Serwin"),
                                                   office::Liste(*Grid1, office::Spaltenwahl::Alle), exportVerzeichnis, o);
}

}  // namespace crane

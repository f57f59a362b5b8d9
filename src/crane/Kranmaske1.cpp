/*
 * Takes in a crane booking and passes it to the receipt dialog. Typing in the name or boat-number
 * box searches at once and widens the window to show the hits in that box's own grid; clicking a
 * hit hands its row over to the two boxes and narrows the window again. ListeVorbereiten is the
 * common gate of both searches, and Breite ties the window width to the visibility of the right
 * half. For printing, Beleg gathers the controls into one Kranbeleg, which is checked and then
 * shown in DlgPrintConf5.
 */
#include "crane/Kranmaske1.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "crane/DlgPrintConf5.h"
#include "crane/model/Kataloge.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace crane {

// The totals callback writes to Text3 and Text16, which do not exist yet when zeilen is
// constructed. The article lines may therefore be loaded only after both boxes have been created.
// The signals are connected last, so setting the opening state starts no search.
Kranmaske1::Kranmaske1()
    : QDialog(core::Hauptfenster()), zeilen(this, kZeilen, [this](const Gesamtpreise& g) {
        Text3->setText(g.chf);
        Text16->setText(g.eur);
      }) {
  core::DialogEinrichten(this, "Kranmaske1", QStringLiteral("Kranverrechnung"));
  setModal(false);
  auto* links = new QWidget(this);
  KundenfelderAnlegen(links);
  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Check1 = core::Element<QCheckBox>(links, "Check1", QStringLiteral("EURO Beleg"));
  auto* Label1 = core::Element<QLabel>(links, "Label1", QStringLiteral("Artikel:"));
  auto* Label2 = core::Element<QLabel>(links, "Label2", QStringLiteral("Menge:"));
  auto* Label3 = core::Element<QLabel>(links, "Label3", QStringLiteral("Gesamtpreis in CHF:"));
  Text3 = core::Element<QLineEdit>(links, "Text3");
  Text3->setReadOnly(true);
  Text16 = VerborgenesFeld(links, "Text16");
  OKButton = core::Knopf(links, "OKButton", "Beleg Drucken");
  CancelButton = core::Knopf(links, "CancelButton", "Abbrechen");

  auto* l = new QGridLayout(links);
  KundenfelderEinsetzen(l);
  l->addWidget(Check1, 2, 2);
  l->addWidget(Combo1, 3, 1, 1, 2);
  l->addWidget(Label1, 4, 0, 1, 2);
  l->addWidget(Label2, 4, 2);
  // The lines take layout rows 5 to 9, directly above the total in row 10; a larger kZeilen would
  // run into it.
  for (int k = 0; k < kZeilen; ++k) {
    l->addWidget(zeilen[k].artikel, 5 + k, 0, 1, 2);
    l->addWidget(zeilen[k].menge, 5 + k, 2);
  }
  l->addWidget(Label3, 10, 0, 1, 2);
  l->addWidget(Text3, 10, 2);
  l->setRowStretch(11, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(OKButton);
  knoepfe->addWidget(CancelButton);
  l->addLayout(knoepfe, 12, 0, 1, 3);

  rechts_ = new QWidget(this);
  namegrid1 = core::Element<grid::FlexGrid>(rechts_, "namegrid1");
  namegrid2 = core::Element<grid::FlexGrid>(rechts_, "namegrid2");
  auto* r = new QVBoxLayout(rechts_);
  r->setContentsMargins(0, 0, 0, 0);
  r->addWidget(namegrid1);
  r->addWidget(namegrid2);
  auto* haupt = new QHBoxLayout(this);
  haupt->addWidget(links);
  haupt->addWidget(rechts_, 1);

  // opening, in the mask's order
  for (QLineEdit* t : {Text3, Text16}) t->clear();
  Combo1->clear();
  Option1->setChecked(true);
  // Called directly because the toggled signal of Option1 is not connected yet.
  Modus();
  core::AktionAusfuehren([this] { ListenFuellen(); });
  namegrid1->hide();
  namegrid2->hide();
  rechts_->hide();
  Breite(kSchmal);

  connect(Option1, &QRadioButton::toggled, this, [this] { Modus(); });
  connect(Text1, &QLineEdit::textChanged, this, core::Abgesichert([this] { NamenSuchen(); }));
  connect(Text2, &QLineEdit::textChanged, this, core::Abgesichert([this] { BootsnummerSuchen(); }));
  for (grid::FlexGrid* g : {namegrid1, namegrid2}) {
    // The click handler is given no row, so the row of the preceding mouse press is remembered,
    // separately for each grid.
    connect(g, &grid::FlexGrid::MouseDown, this, [this, g](int, int, int row, int) {
      (g == namegrid1 ? gedrueckt1_ : gedrueckt2_) = row;
    });
    connect(g, &grid::FlexGrid::Click, this, core::Abgesichert([this, g] { ErgebnisUebernehmen(g); }));
  }
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { OKButton_Click(); }));
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
  Text1->setFocus();
}

void Kranmaske1::ListenFuellen() {
  const db::Database& marina = core::P().dbMarina;
  zeilen.laden(Artikelpreise(KatalogLesen(marina, Katalog::Artikel)));
  Combo1->addItems(Kundenliste(marina));
  // Qt selects the first item added to an empty combo box; without this reset a customer would be
  // preselected.
  Combo1->setCurrentIndex(-1);
  Combo1->setEditText(QString());
}

void Kranmaske1::Modus() {
  // the customer of a bill, in a place kept for it: the window as large either way
  const bool rechnung = Option2->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Label4)}) {
    core::PlatzHalten(w);
    w->setVisible(rechnung);
  }
}

// Any width above kSchmal uncovers the right half. The value is kept in twips, since the pixel
// size set here is a conversion.
void Kranmaske1::Breite(int twips) {
  breite_ = twips;
  rechts_->setVisible(twips > kSchmal);
  resize(core::Pixel(twips), height());
}

// Both searches must stop on false, because the lists are then hidden. On true, `liste` has one
// header row and two columns, ready for hits to be appended from row 1.
bool Kranmaske1::ListeVorbereiten(grid::FlexGrid* liste, const QString& suchtext) {
  if (suchtext.isEmpty()) {
    namegrid1->hide();
    namegrid2->hide();
    Breite(kSchmal);
    return false;
  }
  Breite(kBreit);
  (liste == namegrid1 ? namegrid2 : namegrid1)->hide();
  liste->show();
  liste->setFixedCols(0);
  liste->setRows(1);
  liste->setCols(2);
  liste->setTextMatrix(0, 0, QStringLiteral("Name"));
  liste->setTextMatrix(0, 1, QStringLiteral("Bootsnummer"));
  // Half of the uncovered width less a margin of 300: (10965 - 5595 - 300) / 2 = 2535 twips per
  // column.
  const int halb = (kBreit - kSchmal - 300) / 2;
  liste->setColWidth(0, halb);
  liste->setColWidth(1, halb);
  return true;
}

// Runs on every change of the name. The hits are collected first because their number is known
// only at the end of the recordset; the grid is then sized once.
void Kranmaske1::NamenSuchen() {
  const QString text = Text1->text();
  if (!ListeVorbereiten(namegrid1, text)) return;
  db::QueryDef q = core::P().dbMarina.QueryDefs(QStringLiteral("AbfKranName"));
  // Every parameter of the stored query receives the same search text, however many it declares.
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(text));
  std::vector<QString> zellen;
  db::Recordset rs = q.OpenRecordset(db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    QString name = rs(0).toString();
    // The second part is joined with a space only when it is not null, so a single name gets no
    // trailing blank.
    if (!rs(1).isNull()) name += u' ' + rs(1).toString();
    QString boot = rs(2).toString();
    if (!rs(3).isNull()) boot += u' ' + rs(3).toString();
    zellen.push_back(name);
    zellen.push_back(boot);
  }
  // Two cells make one row below the header: 3 hits are 6 cells and give 4 rows, and cell 5 goes
  // to row 3, column 1.
  namegrid1->setRows(1 + static_cast<int>(zellen.size() / 2));
  for (size_t i = 0; i < zellen.size(); ++i)
    namegrid1->setTextMatrix(1 + static_cast<int>(i / 2), static_cast<int>(i % 2), zellen[i]);
}

void Kranmaske1::BootsnummerSuchen() {
  const QString text = Text2->text();
  if (!ListeVorbereiten(namegrid2, text)) return;
  // Opened at the first non-empty search and kept in the member, so further keystrokes reuse the
  // connection.
  if (!gaesteT_.isOpen()) {
    const QString pfad = vb::DateiFinden(core::P().sDatenverzeichnis, QStringLiteral("gaesteT.mdb"));
    gaesteT_ = db::Database::Open(pfad);
  }
  // the list was emptied to its header above
  TrefferZeigen(namegrid2, Kundensuche(gaesteT_, QStringLiteral("Bootsnummer"), text));
}

// The lists are put away only after a row was accepted. This comes last because textChanged also
// fires when code sets a box, which can bring a list up again.
void Kranmaske1::ErgebnisUebernehmen(grid::FlexGrid* liste) {
  const int zeile = liste == namegrid1 ? gedrueckt1_ : gedrueckt2_;
  if (KundeUebernehmen(liste, zeile, liste == namegrid1, Text1, Text2)) ListeVorbereiten(liste, QString());
}

// The totals are taken as the texts shown in the boxes, not calculated again here.
Kranbeleg Kranmaske1::Beleg() const {
  Kranbeleg b;
  b.name = Text1->text();
  b.bootsnummer = Text2->text();
  b.rechnung = Option2->isChecked();
  b.werft = Combo1->currentText();
  b.euro = Check1->isChecked();
  b.zeilen = zeilen.alle();
  b.chfGesamt = Text3->text();
  b.eurGesamt = Text16->text();
  return b;
}

void Kranmaske1::OKButton_Click() {
  if (Text1->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("kein Name Eingegeben!"), ui::vbOKOnly);
    return;
  }
  if (Text2->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Bootsnummer Eingegeben!"), ui::vbOKOnly);
    return;
  }
  // One snapshot serves both the check and the dialog, so what is printed is what was checked.
  const Kranbeleg b = Beleg();
  if (const QString fehler = ZeilenPruefen(b.zeilen); !fehler.isEmpty()) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
    return;
  }
  // The mask closes only when the dialog returns true; otherwise it stays open with its entries.
  if (DlgPrintConf5::Zeigen(b)) close();
}

}  // namespace crane

/*
 * Builds the dialog that lists the berths with their computed yearly fees, coloured by category,
 * with red cells for missing data. The constructor does the whole load: colours, then the rates
 * into hidden text boxes, then starter for headers and widths, starter4 for the rows and
 * Berechnung for the amounts. `zeilen_` holds the computed rows and `gelesen_` what was read with
 * them; Speichern hands over both. `snapshot_` is the computed copy from which the filters pick
 * their rows, so filtering changes only what the grid shows.
 */
#include "fees/AbrechnungMelvo.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/Listendruck.h"
#include "core/Listenhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Breitendatei.h"
#include "core/model/Programm.h"
#include "fees/model/Tarifdateien.h"
#include "platform/grid/CellGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/ExcelListe.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"
#include "core/model/Statuseinstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fees {

namespace {

// Colour numbers carry red in the lowest byte, as in VB, so 255 is pure red.
constexpr int32_t kRot = 255;
constexpr int32_t kWeiss = 0xFFFFFF;
const QString kZeigeAlle = QStringLiteral("Zeige Alle");

// The rate boxes of the items of melvo2.ini 1 .. 19.
constexpr int kRatenbox[19] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 24, 23};

// The check box captions of Check1 .. Check28.
const char* const kHaken[28] = {"Kategorie",   "Nachname",  "Vorname",        "Straße",       "PLZ",
                                "Ort",         "Anrede",    "Kanton",         "Boots-Nr.",    "Bootsart",
                                "Bootstype",   "Bootsbreite", "PS",           "Lage",         "Zone",
                                "Steg",        "Platz-Nr.", "PlatzBreite",    "PlatzLänge",   "PlatzFläche",
                                "Miete (Netto)", "BK-P",    "MwSt.",          "Total (Brutto)", "Tarif Kennz.",
                                "Bemerkung",   "Berechnung", "BootsLänge"};

QString Hintergrund(int32_t farbe) {
  const QColor c = vb::FarbeAusZahl(farbe);
  return QStringLiteral("background-color: %1").arg(c.name());
}

}  // namespace

AbrechnungMelvo::AbrechnungMelvo() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "AbrechnungMelvo", QStringLiteral("Tarifberechnung     ( Jahresabrechnung ) Stadt Melvo"));
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Grid1->setMinimumSize(core::Pixel(11415), core::Pixel(5415));

  Frame1 = core::Element<QGroupBox>(this, "Frame1", QStringLiteral("Filter"));
  Combo1 = core::Element<QComboBox>(Frame1, "Combo1");
  Combo2 = core::Element<QComboBox>(Frame1, "Combo2");
  Combo3 = core::Element<QComboBox>(Frame1, "Combo3");
  // Editable because setEditText, which blanks the boxes during loading, works only on an editable
  // combo box.
  for (QComboBox* c : {Combo1, Combo2, Combo3}) c->setEditable(true);
  Text13 = core::Element<QLineEdit>(Frame1, "Text13");
  Text14 = core::Element<QLineEdit>(Frame1, "Text14");
  Text15 = core::Element<QLineEdit>(Frame1, "Text15");
  Command8 = core::Knopf(Frame1, "Command8", "X");
  Command9 = core::Knopf(Frame1, "Command9", "X");
  Command10 = core::Knopf(Frame1, "Command10", "X");
  auto* fl = new QGridLayout(Frame1);
  // Each position takes two grid rows, label above field, and two columns, field and its X button.
  // Text14 at row 2, column 0 thus has its label in grid row 4, the field in row 5 and the button
  // beside it in column 1.
  auto feld = [&](const char* label, QWidget* w, QPushButton* x, int zeile, int spalte) {
    fl->addWidget(new QLabel(QString::fromUtf8(label), Frame1), zeile * 2, spalte * 2);
    fl->addWidget(w, zeile * 2 + 1, spalte * 2);
    if (x) fl->addWidget(x, zeile * 2 + 1, spalte * 2 + 1);
  };
  feld("Kategorie", Combo1, nullptr, 0, 0);
  feld("Platztype", Combo2, nullptr, 0, 1);
  feld("Name", Text13, Command8, 1, 0);
  feld("Bootsart", Combo3, nullptr, 1, 1);
  feld("Platz Nr", Text14, Command9, 2, 0);
  feld("Boots Nr.", Text15, Command10, 2, 1);

  auto* legende = new QGridLayout;
  const char* namen[6] = {"Enkäufer", "Einheimische", "Auswärtige", "Eignergemeinschaft EE", "Eignergemeinschaft AE",
                          "Gewerbler"};
  // The array is indexed by the number in the object name, so slot 0 stays null and must not be
  // used.
  Shape[0] = nullptr;
  for (int i = 1; i <= 7; ++i) {
    Shape[i] = core::Element<QLabel>(this, QStringLiteral("Shape%1").arg(i).toUtf8().constData());
    Shape[i]->setFixedSize(core::Pixel(615), core::Pixel(255));
    Shape[i]->setFrameShape(QFrame::Box);
  }
  // Shape2 to Shape7 form the legend, hence i - 2 for the caption; Shape1 is the red sample placed
  // beside the buttons.
  for (int i = 2; i <= 7; ++i) {
    legende->addWidget(Shape[i], i - 2, 0);
    legende->addWidget(core::Element<QLabel>(this, QStringLiteral("Label%1").arg(i).toUtf8().constData(),
                                             QString::fromUtf8(namen[i - 2])),
                       i - 2, 1);
  }
  Shape[1]->setStyleSheet(Hintergrund(kRot));

  Command4 = core::Knopf(this, "Command4", "Erzeuge Excel - Tabelle");
  Command13 = core::Knopf(this, "Command13", "Tabelle Drucken");
  Command11 = core::Knopf(this, "Command11", "Einstellungen >>");
  Command11->setStyleSheet(QStringLiteral("background-color: rgb(255,255,192)"));
  Command6 = core::Knopf(this, "Command6", "Beenden");
  auto* knoepfe = new QGridLayout;
  knoepfe->addWidget(Shape[1], 0, 0);
  knoepfe->addWidget(core::Element<QLabel>(this, "Label1", QStringLiteral("Fehlende Angaben!")), 0, 1);
  knoepfe->addWidget(Command4, 1, 0, 1, 2);
  knoepfe->addWidget(Command13, 2, 0, 1, 2);
  knoepfe->addWidget(Command11, 3, 0, 1, 2);
  knoepfe->addWidget(Command6, 4, 0, 1, 2);

  Frame2 = core::Element<QGroupBox>(this, "Frame2", QStringLiteral("Sichtbarbeit Steuerung"));
  auto* f2 = new QVBoxLayout(Frame2);
  // Index k serves three things at once: the object name, item k of the stored widths and
  // AbreSpalte(k). Item 0 has no box, so loops over the boxes start at 1.
  Check[0] = nullptr;
  for (int k = 1; k <= 28; ++k)
    Check[k] = core::Element<QCheckBox>(Frame2, QStringLiteral("Check%1").arg(k).toUtf8().constData(),
                                        QString::fromUtf8(kHaken[k - 1]));
  // the boxes in the order of the columns, "BootsLänge" after "Bootsbreite"
  for (int k : {1, 7, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 28, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})
    f2->addWidget(Check[k]);
  Command12 = core::Knopf(this, "Command12", "Speichern");
  Command12->setStyleSheet(QStringLiteral("background-color: rgb(255,255,192)"));
  auto* panel = new QVBoxLayout;
  panel->addWidget(Frame2);
  panel->addWidget(Command12);

  // work fields and buttons outside the window
  for (int n = 0; n < 25; ++n) Rate[n] = nullptr;
  // Only the numbers in kRatenbox get a box. The other slots stay null, among them 13 to 15, whose
  // object names belong to the filter fields.
  for (int n : kRatenbox) {
    Rate[n] = core::Element<QLineEdit>(this, QStringLiteral("Text%1").arg(n).toUtf8().constData());
    Rate[n]->hide();
  }
  Command1 = core::Knopf(this, "Command1", "starter");
  Command2 = core::Knopf(this, "Command2", "Command2");
  Command3 = core::Knopf(this, "Command3", "Command3");
  Command5 = core::Knopf(this, "Command5", "Rechne");
  Command7 = core::Knopf(this, "Command7", "Command7");
  // Hidden, yet connected below, so a click() from code still runs their handlers.
  for (QPushButton* k : {Command1, Command2, Command3, Command5, Command7}) k->hide();
  Cell1 = core::Element<grid::CellGrid>(this, "Cell1");
  Cell1->hide();

  auto* lay = new QGridLayout(this);
  lay->addWidget(Grid1, 0, 0, 1, 3);
  lay->addLayout(legende, 1, 0);
  lay->addWidget(Frame1, 1, 1);
  lay->addLayout(knoepfe, 1, 2);
  lay->addLayout(panel, 0, 3, 2, 1);
  // The settings panel stays out of sight until Einstellungen shows it.
  Frame2->hide();
  Command12->hide();

  connect(Command1, &QPushButton::clicked, this, [this] {
    starter();
    starter4();
  });
  connect(Command5, &QPushButton::clicked, this, [this] { Rechne(); });
  connect(Command2, &QPushButton::clicked, this, [this] { starter2(); });
  connect(Command3, &QPushButton::clicked, this, [this] { colSave(); });
  connect(Command7, &QPushButton::clicked, this, [this] { ui::MsgBox(Command7_Click(), ui::vbOKOnly); });
  connect(Command6, &QPushButton::clicked, this, [this] {
    // The window closes only once the widths are stored; after a failed write it stays open.
    if (colSave()) close();
  });
  connect(Command11, &QPushButton::clicked, this, [this] { Einstellungen(); });
  connect(Command12, &QPushButton::clicked, this, [this] { EinstellungenSpeichern(); });
  connect(Command13, &QPushButton::clicked, this, [this] { TabelleDrucken(); });
  connect(Command4, &QPushButton::clicked, this, [this] { ExcelExport(); });
  connect(Grid1, &grid::FlexGrid::Click, this, &AbrechnungMelvo::Grid1_Click);
  // activated comes only from a choice by the user, so filling and blanking the boxes during
  // loading starts no filter.
  connect(Combo1, &QComboBox::activated, this, [this](int i) {
    const QString t = Combo1->itemText(i);
    if (t == kZeigeAlle) Neuladen();
    else if (!t.isEmpty()) FilterSchritt(melvo::Kategorie, t, false);
  });
  connect(Combo2, &QComboBox::activated, this, [this](int i) {
    const QString t = Combo2->itemText(i);
    // The list shows readable captions, while the column is compared with the code that
    // Klassencode returns for them.
    if (t == kZeigeAlle) Neuladen();
    else if (!t.isEmpty()) FilterSchritt(melvo::TKennz, Klassencode(t), false);
  });
  connect(Combo3, &QComboBox::activated, this, [this](int i) {
    const QString t = Combo3->itemText(i);
    if (t == kZeigeAlle) Neuladen();
    else FilterSchritt(10, t, false);
  });
  const std::pair<QLineEdit*, int> texte[3] = {{Text13, 3}, {Text14, melvo::PlatzNr}, {Text15, 9}};
  for (const auto& [box, spalte] : texte)
    connect(box, &QLineEdit::textChanged, this, [this, spalte](const QString& t) {
      // An emptied field starts no filter, so the clear() of an X button does not filter just
      // before its Neuladen.
      if (!t.isEmpty()) FilterSchritt(spalte, t, true);
    });
  const std::pair<QPushButton*, QLineEdit*> xe[3] = {{Command8, Text13}, {Command9, Text14}, {Command10, Text15}};
  for (const auto& [knopf, box] : xe)
    connect(knopf, &QPushButton::clicked, this, [this, box] {
      box->clear();
      Neuladen();
    });

  // load
  Combo3->clear();
  Combo3->addItems({QStringLiteral("SY"), QStringLiteral("MB"), QStringLiteral("SJ"), QStringLiteral("MG"),
                    QStringLiteral("HB"), QStringLiteral("SY/MB"), kZeigeAlle});
  Combo3->setEditText(QString());
  Text15->clear();
  Text14->clear();
  Text13->clear();
  Combo1->addItems(Kategorien());
  Combo1->addItem(kZeigeAlle);
  Combo1->setEditText(QString());
  Combo2->addItems({QStringLiteral("2.00 m Kettenplatz"), QStringLiteral("2.25 m Kettenplatz"),
                    QStringLiteral("2.50 m Kettenplatz"), QStringLiteral("Pfahlplatz"), QStringLiteral("Trockenliegeplatz"),
                    kZeigeAlle});
  Combo2->setEditText(QString());
  // Must run before the first rows are shown, because ZeilenZeigen paints with farben_.
  farBe1();
  QString meldung;
  const QStringList items = Melvo2Lesen(core::P().sDatenverzeichnis, &meldung);
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation);
  // Saetze reads the boxes back in the same order. Item 0 goes to Text3 and item 10 to Text16; the
  // last two cross over, item 17 to Text24 and item 18 to Text23. All 19 items must be present.
  for (int i = 0; i < 19; ++i) Rate[kRatenbox[i]]->setText(items[i]);
  starter();
  starter4();
  Berechnung();
  // Taken after Berechnung, so filtered rows carry the computed amounts.
  snapshot_ = zeilen_;
  core::MausradAnmelden(this);
  Sortierung();
  // The question whether to save comes from inside the constructor, once the list is complete.
  Speichern();
}

void AbrechnungMelvo::Speichern() {
  // Asks again only after a conflict that the user resolved by recomputing. "No", a finished
  // write, an error and a declined recomputation all end the loop.
  while (ui::MsgBox(kSpeicherFrage, ui::vbYesNo + ui::vbQuestion, QStringLiteral("Sicherheitsabfrage")) == ui::vbYes) {
    const Listenschreibung e = MelvoSpeichern(core::P().dbMarina, core::P().sDatenverzeichnis, zeilen_, gelesen_);
    if (e.geaendert.isEmpty()) {
      if (!e.ok()) ui::MsgBox(e.fehler, ui::vbOKOnly + ui::vbCritical);
      return;
    }
    // the list stays as computed, unless the user wants it computed from the berths as stored
    if (!core::KonfliktMelden(e.geaendert)) return;
    // Reading again renews `zeilen_` and `gelesen_` together, so the next attempt starts from the
    // stored state. Berechnung has to follow, as the fresh rows replace the computed ones, and the
    // snapshot comes last so that the filters show the same amounts.
    starter4();
    Berechnung();
    snapshot_ = zeilen_;
  }
}

void AbrechnungMelvo::starter2() {
  // The spare grid's set-up in its fixed order: 26 columns, the font, header row and column
  // shown, the untitled key column, the widths of the first three columns, then the column
  // titles.
  Cell1->SetCols(26);
  QFont schrift = Cell1->Raster()->font();
  schrift.setFamily(QStringLiteral("arial"));
  Cell1->Raster()->setFont(schrift);
  Cell1->ShowHeaderRow(true);
  Cell1->ShowHeaderCol(true);
  Cell1->SetCellText(0, -1, QString());
  Cell1->SetColWidth(1, 30);
  Cell1->SetColWidth(2, 40);
  Cell1->SetColWidth(3, 55);
  for (const auto& [spalte, titel] : Zweitgitterkopf()) Cell1->SetCellText(spalte, -1, titel);
}

QString AbrechnungMelvo::Command7_Click() {
  // row 4 of the list: berth number and berth width (empty when the list is shorter)
  auto zelle = [this](int spalte) { return Grid1->Rows() > 4 ? Grid1->TextMatrix(4, spalte) : QString(); };
  return Produktprobe(zelle(melvo::PlatzNr), zelle(melvo::PlatzBreite));
}

void AbrechnungMelvo::farBe1() {
  core::Statuseinstellungen vorgaben;
  // White is handed over as the default for the colours.
  vorgaben.farben.fill(kWeiss);
  QStringList meldungen;
  const core::Statuseinstellungen e = core::EinstellungenLesen(core::P().sDatenverzeichnis, vorgaben, &meldungen);
  // Colour i belongs to category i of Kategorien(), which ZeilenZeigen uses as index, and to Shape
  // i + 2 in the legend. The three orders must stay the same, or the legend explains the wrong
  // colour.
  for (int i = 0; i < 6; ++i) {
    farben_[i] = e.farben[i];
    Shape[i + 2]->setStyleSheet(Hintergrund(farben_[i]));
  }
  Meldungen(meldungen);
}

void AbrechnungMelvo::Meldungen(const QStringList& m) {
  if (!m.isEmpty()) ui::MsgBox(m.join(u'\n'), ui::vbOKOnly + ui::vbExclamation);
}

MelvoSaetze AbrechnungMelvo::Saetze() const {
  MelvoSaetze s;
  // Takes the current text of the boxes, not the file, so a changed box counts at the next
  // calculation.
  for (int n : kRatenbox) s.items << Rate[n]->text();
  return s;
}

void AbrechnungMelvo::starter() {
  Grid1->setCols(kMelvoSpalten);
  Grid1->setRows(2);
  Grid1->setFixedRows(1);
  Grid1->setFixedCols(1);
  const QStringList kopf = MelvoKopf();
  for (int c = 0; c < kMelvoSpalten; ++c) Grid1->setTextMatrix(0, c, kopf[c]);
  QString meldung;
  // Kept as a member because EinstellungenSpeichern needs the stored widths later. The list must
  // reach index 28 even when the file gave nothing, since the boxes below index it directly.
  sSpaltenBreite = AbreLesen(core::P().sDatenverzeichnis, &meldung);
  // Position i in the file is not the grid column itself; AbreSpalte translates it, here and in
  // colSave alike, so both must use the same mapping.
  for (int i = 0; i < kAbreEintraege; ++i) Grid1->setColWidth(AbreSpalte(i), static_cast<int>(vb::Val(sSpaltenBreite[i])));
  for (int k = 1; k <= 28; ++k) Check[k]->setChecked(core::BoxAngehakt(sSpaltenBreite[k]));
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbOKOnly + ui::vbExclamation);
}

void AbrechnungMelvo::ZeilenZeigen(const std::vector<MelvoZeile>& zeilen, bool farbig) {
  // Holds back repainting while the cells are filled one by one; the matching call at the end must
  // be reached on every path.
  Grid1->setRedraw(false);
  // empty the grid (texts and colours), keep its columns and headers
  const QStringList kopf = MelvoKopf();
  // Cutting the grid down to the header row drops the old rows along with their colours, so none
  // shine through under the new ones.
  Grid1->setRows(1);
  Grid1->setRows(static_cast<int>(zeilen.size()) + 1);
  for (int c = 0; c < kMelvoSpalten; ++c) Grid1->setTextMatrix(0, c, kopf[c]);
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    const MelvoZeile& z = zeilen[i];
    for (int c = 0; c < kMelvoSpalten; ++c) Grid1->setTextMatrix(r, c, z.zellen.value(c));
    if (farbig) {
      // A category outside the list gives -1 and leaves the row uncoloured.
      const qsizetype k = Kategorien().indexOf(z.zellen.value(melvo::Kategorie));
      if (k >= 0)
        for (int c = 1; c < kMelvoSpalten; ++c) Grid1->setCellBackColor(r, c, farben_[k]);
    }
    // Painted after the category colour, which would otherwise cover it, and also when `farbig` is
    // false, so missing data stays visible in a filtered list.
    for (int c : z.rot) Grid1->setCellBackColor(r, c, kRot);
  }
  Grid1->setRedraw(true);
}

void AbrechnungMelvo::starter4() {
  core::AktionAusfuehren([this] {
    // Fills `zeilen_` and `gelesen_` in one read; Speichern relies on the two belonging together.
    zeilen_ = MelvoZeilenLesen(core::P().dbMarina, &gelesen_);
    ZeilenZeigen(zeilen_, true);
  });
}

void AbrechnungMelvo::Berechnung() {
  // The qualification is needed: inside the class the plain name finds this method, which hides
  // the free function.
  const QStringList m = fees::Berechnung(zeilen_, Saetze());
  // The grid is refreshed before the messages appear, so the user already sees the red cells
  // behind them.
  ZeilenZeigen(zeilen_, true);
  Meldungen(m);
}

// Gives every column the same alignment and leaves the order of the rows alone; sorting happens in
// Grid1_Click.
void AbrechnungMelvo::Sortierung() {
  for (int c = 0; c < Grid1->Cols(); ++c) Grid1->setColAlignment(c, 1);
}

// Calculates from the texts now in the grid, so after a filter only from the rows shown. The
// results go back into the grid alone; `zeilen_` and `snapshot_` keep their amounts, and the next
// filter or reload replaces what is written here.
void AbrechnungMelvo::Rechne() {
  std::vector<MelvoZeile> z;
  for (int r = 1; r < Grid1->Rows(); ++r) {
    MelvoZeile zeile;
    for (int c = 0; c < kMelvoSpalten; ++c) zeile.zellen << Grid1->TextMatrix(r, c);
    z.push_back(std::move(zeile));
  }
  const QStringList m = fees::Berechnung(z, Saetze(), true);
  for (size_t i = 0; i < z.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    // Only these six result columns are written back; the other cells stay as they are in the
    // grid.
    for (int c : {20, 21, 22, 23, 24, 27}) Grid1->setTextMatrix(r, c, z[i].zellen[c]);
    for (int c : z[i].rot) Grid1->setCellBackColor(r, c, kRot);
  }
  Meldungen(m);
}

// Starts over from the stored widths and the database, so column widths changed but not saved are
// lost. The rates are not read again but taken from the boxes.
void AbrechnungMelvo::Neuladen() {
  starter();
  starter4();
  Berechnung();
  Sortierung();
}

void AbrechnungMelvo::FilterSchritt(int spalte, const QString& wert, bool praefix) {
  // Each filter starts from the full snapshot, so a new one replaces the previous one instead of
  // narrowing it, and deleting a character in a field widens the list again. The rows appear
  // without category colours.
  ZeilenZeigen(Filtern(snapshot_, spalte, wert, praefix), false);
  Sortierung();
}

void AbrechnungMelvo::Grid1_Click(int zeile, int spalte) {
  Grid1->setFixedRows(1);
  // Row 0 is the header, so only a click there sorts.
  if (zeile == 0) core::KopfSortieren(Grid1, spalte);
  if (Grid1->Rows() > 1) {
    Sortierung();
    // Sorting carries the old row numbers along, so column 0 is numbered afresh from 1 at the top.
    for (int r = 1; r < Grid1->Rows(); ++r) Grid1->setTextMatrix(r, 0, QString::number(r));
  }
}

void AbrechnungMelvo::Einstellungen() {
  Frame2->show();
  Command12->show();
  // Set from the widths in the grid, not from the file, so a column now at width 0 appears
  // unticked.
  for (int k = 1; k <= 28; ++k) Check[k]->setChecked(Grid1->ColWidth(AbreSpalte(k)) != 0);
}

void AbrechnungMelvo::EinstellungenSpeichern() {
  // The width comes from the tick and the stored text, not from the grid, so a width dragged by
  // hand does not survive this step. Nothing is written to the file here; colSave does that when
  // the window is closed by its button.
  for (int k = 1; k <= 28; ++k)
    Grid1->setColWidth(AbreSpalte(k), core::SpeichernBreite(Check[k]->isChecked(), sSpaltenBreite.value(k)));
  Frame2->hide();
  Command12->hide();
}

// Stores the widths as the grid has them now, hidden columns as 0. On failure it shows the error
// itself, so callers need only the result.
bool AbrechnungMelvo::colSave() {
  QList<int> breiten;
  for (int i = 0; i < kAbreEintraege; ++i) breiten << Grid1->ColWidth(AbreSpalte(i));
  QString fehler;
  if (AbreSchreiben(core::P().sDatenverzeichnis, breiten, &fehler)) return true;
  ui::MsgBox(fehler, ui::vbOKOnly + ui::vbCritical);
  return false;
}

bool AbrechnungMelvo::TabelleDrucken() {
  // Passes the grid itself, so a filter or sorting in force also shapes the printout.
  return core::ListeDrucken(*Grid1, {QStringLiteral("Tarifübersicht Valmsee, vom ") + vb::FormatDatum(QDate::currentDate())});
}

QString AbrechnungMelvo::ExcelExport(const QString& verzeichnis) {
  office::ExcelOptionen o;
  o.kopfLinks = QStringLiteral("Hafenverwaltung der Stadt Valmsee");
  o.kopfRechts = QStringLiteral("Auszug Jahresgebühren, ");
  o.ausrichtenUndEinpassen = true;
  // Exports only the visible columns: what is unticked in the settings panel and applied is
  // missing from the table.
  return office::ExcelListeExportieren(QStringLiteral("Auszug Jahresgebühren"),
                                       office::Liste(*Grid1, office::Spaltenwahl::Sichtbare), verzeichnis, o);
}

void AbrechnungMelvo::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  core::ListenMausrad(this, MouseKeys, Rotation, Xpos, Ypos);
}

}  // namespace fees

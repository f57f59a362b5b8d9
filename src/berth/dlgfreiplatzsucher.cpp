/*
 * Reads the berths once into master_, shows them in the grid and filters them by boat width or by
 * date. Each filter starts again from master_, so a width search and a date filter replace each
 * other and do not add up. The grid is filled first, and then the numbers it holds are marked on
 * the plans. A row click looks up the berth's key and keeps it in gewaehlt_, which the hand-over
 * to the rental needs.
 */
#include "berth/dlgfreiplatzsucher.h"

#include "berth/model/Freiplatz.h"
#include "core/Listenhilfen.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "platform/grid/FlexGrid.h"
#include "plan/Markierung.h"
#include "plan/Statusansichten.h"
#include "platform/ui/Dialoge.h"
#include "core/Fensterhilfen.h"
#include "platform/ui/Kalender.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace berth {

namespace {


// On every plan exactly the objects whose trimmed PrimaryID equals the trimmed number are
// selected, every other object is deselected; no plan zooms.
void NurNummerMarkieren(const QString& nummer) {
  plan::Markierlauf lauf;
  lauf.sperren = false;
  lauf.abwahl = plan::Abwahl::Alle;
  plan::NummernMarkieren({nummer}, lauf);
}

}  // namespace

// The signals are connected last, so filling the boxes and moving or sorting the grid during
// set-up reaches no handler here.
dlgfreiplatzsucher::dlgfreiplatzsucher(QWidget* parent) : QDialog(parent ? parent : core::Hauptfenster()) {
  setWindowFlag(Qt::Window);
  core::DialogEinrichten(this, "dlgfreiplatzsucher", QStringLiteral("Freien Liegeplatz Finden"));
  Label6 = core::Platziert(new QLabel(QStringLiteral("Bootsbreite"), this), "Label6", 120, 120, 1200, 255);
  Text5 = core::Platziert(new QLineEdit(this), "Text5", 120, 420, 900, 315);
  Command5 = core::Platziert(new QPushButton(QStringLiteral("X"), this), "Command5", 1080, 420, 315, 315);
  Grid1 = core::Platziert(new grid::FlexGrid(this), "Grid1", 1560, 120, 6855, 3855);
  Progre1 = core::Platziert(new QProgressBar(this), "Progre1", 1560, 4080, 6855, 255);
  Progre1->setTextVisible(false);
  Command2 = core::Platziert(new QPushButton(QStringLiteral("Erweiterte Suche >>"), this), "Command2", 120, 3600, 1335, 735);
  Frame1 = core::Platziert(new QGroupBox(QStringLiteral("Optionen für die Suche"), this), "Frame1", 8520, 0, 3135, 3975);
  Label3 = core::Platziert(new QLabel(QStringLiteral("SchiffsBreite +(m)"), Frame1), "Label3", 120, 300, 1800, 255);
  Text3 = core::Platziert(new QLineEdit(QStringLiteral("0,00"), Frame1), "Text3", 120, 600, 1200, 315);
  Command3 = core::Platziert(new QPushButton(QStringLiteral("▲"), Frame1), "Command3", 1380, 540, 315, 210);
  Command4 = core::Platziert(new QPushButton(QStringLiteral("▼"), Frame1), "Command4", 1380, 750, 315, 210);
  Label4 = core::Platziert(new QLabel(QStringLiteral("Zeige nur Plätze die frei sind bis zum:"), Frame1), "Label4", 120, 1080,
                   2900, 255);
  MonthView1 = core::Platziert(new ui::Kalender(Frame1), "MonthView1", 120, 1380, 2900, 2500);
  Command1 = core::Platziert(new QPushButton(QStringLiteral("<< Normale Suche"), this), "Command1", 8520, 4080, 3135, 315);
  Command6 = core::Platziert(new QPushButton(QStringLiteral("Platz Vermieten"), this), "Command6", 120, 4560, 1800, 375);
  Text4 = core::Platziert(new QLineEdit(this), "Text4", 2040, 4560, 6375, 375);
  Text4->setReadOnly(true);
  // QDialog makes its push buttons auto-default, so without this Enter in Text5 or Text3 would
  // press one of them.
  for (QPushButton* k : {Command5, Command2, Command3, Command4, Command1, Command6}) k->setAutoDefault(false);

  auto& p = core::P();
  // opening
  MonthView1->setSelectedDate(QDate::currentDate());
  normAnsi();
  QString meldung;
  Text3->setText(LpsMargeLesen(p.sProgrammverzeichnis, &meldung));
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, QStringLiteral("Hinweis"));
  p.bFreiplatzsucherOffen = true;
  Groesse(kNormalBreite, kNormalHoehe);
  Progre1->setValue(0);
  master_ = SucherListe();
  Zeilen(master_, false);
  for (int c = 0; c < 6; ++c) Grid1->setColAlignment(c, 1);
  core::MausradAnmelden(this);
  Grid1->setCol(kSPlatzNr);
  Grid1->setColSel(kSPlatzNr);
  // The sort works on the column selected just before. An empty list and a single berth both give
  // 2 rows, so there is nothing to sort; two berths give 3. master_ keeps its own order.
  if (Grid1->Rows() > 2) Grid1->Sort(grid::flexSortGenericAscending);
  // guest rental is another part: greyed until it is there
  Command6->setEnabled(p.dienste.vorhanden(core::einstieg::dlgplatzmiete));

  connect(Text5, &QLineEdit::textChanged, this, [this] { TextGeaendert(); });
  // Clearing the box fires textChanged, TextGeaendert then puts in "0", and that second change
  // runs the search. If the box is already empty, no signal comes and the list stays as it is.
  connect(Command5, &QPushButton::clicked, this, [this] {
    Groesse(breite_, kNormalHoehe);
    Text5->clear();
  });
  connect(Command3, &QPushButton::clicked, this, [this] { Marge(0.1); });
  connect(Command4, &QPushButton::clicked, this, [this] { Marge(-0.1); });
  connect(MonthView1, &QCalendarWidget::clicked, this, [this](QDate d) { DatumFiltern(d); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    Groesse(kErweitertBreite, kNormalHoehe);
    Command2->hide();
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    Groesse(kNormalBreite, kNormalHoehe);
    Command2->show();
  });
  connect(Command6, &QPushButton::clicked, this, [this] { PlatzVermieten(); });
  connect(Grid1, &grid::FlexGrid::Click, this, [this](int r, int) { ZeileKlicken(r); });
  connect(Grid1, &grid::FlexGrid::RowColChange, this, [this] { ZeileMarkieren(Grid1->Row()); });
  connect(Grid1, &grid::FlexGrid::MouseDown, this, [this](int taste, int, int zeile, int) {
    if (taste == 2) RechteTaste(zeile);
  });
}

dlgfreiplatzsucher::~dlgfreiplatzsucher() {
  auto& p = core::P();
  LpsSchreiben(p.sProgrammverzeichnis, Text3->text(), Text5->text());
  p.bFreiplatzsucherOffen = false;
}

// Keeps the size last set, so that a caller can pass breite_ and change the height alone.
void dlgfreiplatzsucher::Groesse(int breiteTwips, int hoeheTwips) {
  breite_ = breiteTwips;
  hoehe_ = hoeheTwips;
  Frame1->setVisible(breiteTwips == kErweitertBreite);
  Command1->setVisible(breiteTwips == kErweitertBreite);
  setFixedSize(core::Pixel(breiteTwips), core::Pixel(hoeheTwips));
}

void dlgfreiplatzsucher::Spaltenbreiten() {
  const int b = Grid1->width() * 15;  // the list's width in twips
  // The shares add up to 100, and the fifth column gets width 0. A grid of 457 pixels gives b =
  // 6855 and widths of 1850, 1850, 959, 959, 0 and 1233; integer division rounds down, so the sum,
  // 6851, stays within the grid.
  const int anteil[6] = {27, 27, 14, 14, 0, 18};
  for (int c = 0; c < 6; ++c) Grid1->setColWidth(c, b * anteil[c] / 100);
}

void dlgfreiplatzsucher::Kopf(int zeilen) {
  Grid1->Clear();
  Grid1->setCols(6);
  Grid1->setRows(zeilen);
  Grid1->setFixedRows(1);
  Grid1->setFixedCols(0);
  Spaltenbreiten();
  const QStringList kopf = SucherKopf();
  for (int c = 0; c < 6; ++c) Grid1->setTextMatrix(0, c, kopf[c]);
}

void dlgfreiplatzsucher::Zeilen(const QList<QStringList>& zeilen, bool leereZeileBehalten) {
  const int n = static_cast<int>(zeilen.size());
  // Three berths give 4 rows, or 5 when the trailing empty row is kept; no berths give 2 rows in
  // either case. The extra row is not written below and stays blank.
  Kopf(1 + n + (leereZeileBehalten || n == 0 ? 1 : 0));
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < 6; ++c) Grid1->setTextMatrix(r + 1, c, zeilen[r].value(c));
}

void dlgfreiplatzsucher::normAnsi() { plan::ansiNorm(); }

// Takes the numbers from the grid as it stands, so Zeilen must have run before; a number listed
// twice counts once. Since this run leaves other objects selected, both filters call
// MarkierungAufheben first.
void dlgfreiplatzsucher::Markieren() {
  QSet<QString> nummern;
  for (int r = 1; r < Grid1->Rows(); ++r)
    if (const QString n = Grid1->TextMatrix(r, kSNummer).trimmed(); !n.isEmpty()) nummern.insert(n);
  auto& p = core::P();
  // At least 1, because a QProgressBar whose minimum and maximum are both 0 turns into a busy
  // indicator.
  Progre1->setMaximum(std::max(1, static_cast<int>(p.iPlanAnzahl)));
  // each number is selected where an object's trimmed PrimaryID equals it; nothing else changes
  plan::Markierlauf lauf;
  lauf.sperren = false;
  lauf.nachPlan = [this](int i) { Progre1->setValue(i + 1); };
  plan::NummernMarkieren(nummern, lauf);
}

void dlgfreiplatzsucher::suchBreite2() {
  plan::MarkierungAufheben();
  const QList<QStringList> treffer = BreitenSuche(master_, Text5->text(), Text3->text());
  // no hit: the header and one empty row
  Zeilen(treffer, false);
  Markieren();
  Progre1->setValue(0);
}

void dlgfreiplatzsucher::TextGeaendert() {
  Groesse(breite_, kNormalHoehe);
  Progre1->setValue(0);
  // The early return leaves the search to the nested call that setText triggers; without it the
  // search would run twice. Deleting the 3 from "3" gives "", then "0", and one search.
  if (Text5->text().isEmpty()) {
    Text5->setText(QStringLiteral("0"));  // a change of its own, which searches
    return;
  }
  suchBreite2();
}

void dlgfreiplatzsucher::Marge(double schritt) {
  Groesse(breite_, kNormalHoehe);
  Text3->setText(MargeVerschieben(Text3->text(), schritt));
  suchBreite2();
}

void dlgfreiplatzsucher::DatumFiltern(const QDate& datum) {
  Groesse(breite_, kNormalHoehe);
  Zeilen(DatumsFilter(master_, datum), true);  // the trailing empty row stays
  plan::MarkierungAufheben();
  Markieren();
}

// A click outside the data rows sets the rental height but keeps the berth chosen before. A click
// on the blank row ends with gewaehlt_ at 0, so PlatzVermieten asks for a choice.
void dlgfreiplatzsucher::ZeileKlicken(int zeile) {
  if (zeile >= 1 && zeile < Grid1->Rows()) {
    auto t = [this, zeile](int c) { return Grid1->TextMatrix(zeile, c); };
    Text4->setText(t(kSAnlegestelle) + QStringLiteral(", PNr: ") + t(kSPlatzNr) + QStringLiteral(", PB: ") +
                   t(kSBreite) + QStringLiteral("m, PL: ") + t(kSLaenge) + QStringLiteral("m"));
  }
  Groesse(breite_, kMietHoehe);
  if (zeile < 1 || zeile >= Grid1->Rows()) return;
  const QString nummer = Grid1->TextMatrix(zeile, kSNummer).trimmed();
  NurNummerMarkieren(nummer);
  // the berth cursor on the row's berth, found by its number (unique), for the rental
  gewaehlt_ = 0;
  if (nummer.isEmpty()) return;
  // A reference to the program's shared recordset: Seek moves its cursor, and the index set here
  // stays in force afterwards.
  db::Recordset& rs = core::P().rsLiegeplatz;
  if (!rs.isOpen()) return;
  rs.setIndex(QStringLiteral("RNummer"));
  rs.Seek(QStringLiteral("="), {db::Value(nummer.toDouble())});
  if (!rs.NoMatch()) gewaehlt_ = rs(spalten::marina::Liegeplatz::ID).toLongLong();
}

// Moving through the grid changes only the marking on the plans; the berth to rent stays the one
// set by ZeileKlicken.
void dlgfreiplatzsucher::ZeileMarkieren(int zeile) {
  if (zeile < 1 || zeile >= Grid1->Rows()) return;
  NurNummerMarkieren(Grid1->TextMatrix(zeile, kSNummer));
}

void dlgfreiplatzsucher::RechteTaste(int zeile) {
  // "Platz Vermieten" rents the berth of the pressed row: it becomes the chosen one first;
  // below the rows no menu opens, so it never rents the row chosen before
  if (!core::Datenzeile(Grid1, zeile)) return;
  Grid1->setRow(zeile);
  ZeileKlicken(zeile);
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_mnu5);
}

void dlgfreiplatzsucher::PlatzVermieten() {
  auto& p = core::P();
  if (gewaehlt_ == 0) {
    ui::MsgBox(QStringLiteral("Bitte wählen Sie zuerst einen Liegeplatz in der Liste aus."));
    return;
  }
  // the plan's name into panel 2 of the status bar
  db::Recordset rs = p.dbMarina.OpenRecordset(
      QStringLiteral("SELECT B.Bezeichnung FROM Liegeplatz AS L JOIN Bereich AS B ON B.ID = L.BereichID WHERE L.ID = ?"),
      {db::Value(gewaehlt_)}, db::Art::Snapshot);
  if (!rs.Eof() && p.frmHaupt) p.frmHaupt->sbStatusBar->setText(2, rs(0).toString());
  // Copied before Entladen, so that nothing after it reads a member of this dialog; the rental is
  // likewise given the main window and not this one.
  const int64_t platz = gewaehlt_;
  Entladen();
  // Command6 is greyed without the rental, but the context menu entry gets here too, so the check
  // is repeated.
  if (p.dienste.vorhanden(core::einstieg::dlgplatzmiete))
    p.dienste.aufrufen(core::einstieg::dlgplatzmiete, platz, true, core::Hauptfenster());
}

void dlgfreiplatzsucher::MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) {
  if (core::PunktImFenster(Grid1, Xpos, Ypos)) core::GridRollen(Grid1, MouseKeys, Rotation, Xpos, Ypos);
}

}  // namespace berth

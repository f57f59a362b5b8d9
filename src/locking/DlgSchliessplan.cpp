/*
 * Shows which key group opens which cylinder: Cell1 is the matrix of marks, Cell2 holds the
 * cylinders as its rows, Cell3 the key groups as its columns. Laden reads the plan into daten_ and
 * the settings into sSPWerte, then SchliessplanFuellen writes the grids and keeps the ids in
 * iZylinderID and lGruppenID, whose index is the grid row or column. Clicks are turned into ids
 * through these lists, the database is changed first, and the screen follows its answer. Row
 * refreshes and deletes also keep what the user was shown, because a delete compares with it.
 * ScrollVerbinden keeps the grids in step, and closing writes sizes, splits and window state back
 * to sp.ini.
 */
#include "locking/DlgSchliessplan.h"

#include "locking/DlgKeyDef.h"
#include "locking/DlgZylDef.h"

#include "core/Aktion.h"
#include "core/DlgDBStatus.h"
#include "core/DlgRVPrint.h"
#include "core/Fensterhilfen.h"
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Planregister.h"
#include "core/model/Programm.h"
#include "platform/grid/CellGrid.h"
#include "platform/map/MapControl.h"
#include "platform/map/Zeichnung.h"
#include "platform/print/CrvPrint.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

const char* const kZylinderKoepfe[] = {"Bezeichnung", "Ebene", "Nr.", "Länge", "Farbe", "Typ", "Sonderausst.", "ES",
                                       "Zylinder-Nr.", "Sperrtyp"};
const char* const kGruppenKoepfe[] = {"Bezeichnung", "S-Nummer", "Anz", "Nr."};
// SchliessplanGitterFuellen writes cylinder texts to columns 0 to 8 and headings to 0 to 9; the
// index tests there keep the wider grid from reading past the arrays.
constexpr int kZylinderSpalten = 11;
// Rows 0 to 3 have a heading and a text per group, row 4 stays empty.
constexpr int kGruppenZeilen = 5;
// Used as column width and as row height, so matrix cells are square and line up with both
// neighbouring grids.
constexpr int kMatrixPixel = 23;

// Sets every text of a cell grid at once: `text(spalte, zeile)` from -1 (the headers) to
// spalten - 1 and zeilen - 1.
template <class F>
void GitterFuellen(grid::CellGrid* g, int spalten, int zeilen, F&& text) {
  g->SetCols(spalten);
  // Room for the header row and header column as well: 2 columns and 3 rows need 3 * 4 = 12 texts.
  // They are stored row by row, header row first and header column first in each row.
  std::vector<QString> zellen(static_cast<size_t>(zeilen + 1) * static_cast<size_t>(spalten + 1));
  size_t i = 0;
  for (int r = -1; r < zeilen; ++r)
    for (int c = -1; c < spalten; ++c) zellen[i++] = text(c, r);
  g->Raster()->ZellenSetzen(std::move(zellen));
}

// Closes the wait window however the action ends.
struct WarteFensterSchliessen {
  ~WarteFensterSchliessen() { core::DlgDBStatus::Entladen(); }
};

// The door symbol of a deleted cylinder taken off the plan whose id it carried; that plan
// alone is saved, and only when a symbol was removed.
void TuersymbolEntfernen(const Tuersymbol& s) {
  // No door number or no plan id means there is no symbol to look for.
  if (s.nummer.isEmpty() || s.planId == 0) return;
  auto& p = core::P();
  for (const core::PlanEintrag& e : core::Plaene()) {
    // Only a plan that is open with a map is handled; for a plan without a window nothing is
    // removed or saved.
    if (e.id != s.planId || !e.fenster || !e.fenster->Map1) continue;
    map::Zeichnung& z = e.fenster->Map1->zeichnung();
    const map::Layer* tuer = z.layerNachName(T("TUER"));
    if (!tuer) return;
    // Compared as numbers, so a symbol stored as "007" matches the door number "7".
    const double nummer = vb::Val(s.nummer);
    // The handles are collected first and removed after the walk, so the drawing does not change
    // while its objects are being visited.
    std::vector<int32_t> weg;
    z.fuerJedesObjekt([&](const map::Objekt& o) {
      if (o.layer == tuer->handle && !o.primaryId.isEmpty() && vb::Val(o.primaryId) == nummer) weg.push_back(o.handle);
    });
    if (weg.empty()) return;
    z.objekteEntfernen(weg);
    db::Recordset b = p.dbMarina.OpenRecordset(T("SELECT PlanDatei FROM Bereich WHERE ID = ?"),
                                               {db::Value(static_cast<qint64>(s.planId))}, db::Art::Snapshot);
    // Without a stored file name there is nowhere to save to; the symbol is then gone from the
    // open drawing only.
    if (b.Eof() || b(0).isNull() || b(0).toString().trimmed().isEmpty()) return;
    e.fenster->Map1->MapSave(vb::DateiFinden(p.sZeichnungsverzeichnis, b(0).toString()), e.fenster->windowTitle());
    return;
  }
}

}  // namespace

// Builds the widgets, connects them and loads the plan last, because Laden sizes, fills and places
// the grids created here.
DlgSchliessplan::DlgSchliessplan() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgSchliessplan", T("Schliessplan"));
  setWindowFlag(Qt::Window);
  menu = new QMenuBar(this);
  mnuDrucken = menu->addAction(T("Drucken"));
  mnuNeueGruppe = menu->addAction(T("Neue Schlüsselgruppe"));
  mnuEinstellungen = menu->addAction(T("Einstellungen"));
  mnuSchliessen = menu->addAction(T("Schliessen"));
  // The grids, bars and splitter button lie on this area without a layout; LayoutAnwenden places
  // them. The menu bar stays outside, so the client sizes measured from the area do not include
  // it.
  flaeche_ = new QWidget(this);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->setMenuBar(menu);
  lay->addWidget(flaeche_, 1);
  Cell1 = core::Element<grid::CellGrid>(flaeche_, "Cell1");
  Cell2 = core::Element<grid::CellGrid>(flaeche_, "Cell2");
  Cell3 = core::Element<grid::CellGrid>(flaeche_, "Cell3");
  BtnSwap = core::Element<QPushButton>(flaeche_, "BtnSwap");
  BtnSwap->setCursor(Qt::SizeAllCursor);
  HScroll1 = core::Element<QScrollBar>(flaeche_, "HScroll1", Qt::Horizontal);
  VScroll1 = core::Element<QScrollBar>(flaeche_, "VScroll1", Qt::Vertical);
  HScroll2 = core::Element<QScrollBar>(flaeche_, "HScroll2", Qt::Horizontal);
  VScroll2 = core::Element<QScrollBar>(flaeche_, "VScroll2", Qt::Vertical);
  Image1 = core::Element<QLabel>(flaeche_, "Image1", T("Schliessplan"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setStyleSheet(T("font-weight: bold;"));
  // the grids' own scroll bars give way to the window's, which keep the three in step
  for (grid::CellGrid* g : {Cell1, Cell2, Cell3}) {
    g->Raster()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->Raster()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // The splitter is an ordinary button; its press and release are caught in eventFilter.
  BtnSwap->installEventFilter(this);
  resize(core::Pixel(8535), core::Pixel(6960));

  connect(mnuDrucken, &QAction::triggered, this, core::Abgesichert([this] { SchliessplanDrucken(); }));
  connect(mnuNeueGruppe, &QAction::triggered, this, core::Abgesichert([] {
            core::P().bNeueKeyGruppe = true;
            DlgKeyDef::Zeigen(0, 1);
          }));
  connect(mnuEinstellungen, &QAction::triggered, this,
          core::Abgesichert([] { core::P().dienste.aufrufen(core::einstieg::DlgEigenschaften); }));
  connect(mnuSchliessen, &QAction::triggered, this, [this] { close(); });

  connect(Cell1, &grid::CellGrid::CellDblClick, this,
          [this](int c, int r) { core::AktionAusfuehren([&] { ZelleUmschalten(c, r); }); });
  // A single click changes the mark only when the grid sends a flag other than 0; a toggle writes
  // to the database at once, so a plain click must not do it.
  connect(Cell1, &grid::CellGrid::CellClick, this, [this](int c, int r, int flag) {
    if (flag != 0) core::AktionAusfuehren([&] { ZelleUmschalten(c, r); });
  });
  connect(Cell2, &grid::CellGrid::CellDblClick, this, [this](int c, int r) {
    // -1 is the header row or column, which stands for no cylinder. The cell is stored before the
    // action because ZylinderBearbeiten takes its row from lMenueZeile and not from a parameter.
    if (c == -1 || r == -1) return;
    MenueZelleSetzen(c, r);
    core::AktionAusfuehren([&] { ZylinderBearbeiten(); });
  });
  connect(Cell3, &grid::CellGrid::CellDblClick, this, [this](int c, int r) {
    if (c == -1 || r == -1) return;
    MenueZelleSetzen(c, r);
    core::AktionAusfuehren([&] { GruppeBearbeiten(); });
  });
  connect(Cell2, &grid::CellGrid::CellRightClick, this, [this](int c, int r, int flag) {
    if (flag == 0 || c == -1 || r == -1) return;
    // The commands of the menu act on the stored cell, as LoeschenAusfuehren does, so it has to be
    // set before the menu opens.
    MenueZelleSetzen(c, r);
    core::AktionAusfuehren([] { core::P().dienste.aufrufen(core::einstieg::mousemenu_SPzylinder); });
  });
  connect(Cell3, &grid::CellGrid::CellRightClick, this, [this](int c, int r, int flag) {
    if (flag == 0 || c == -1 || r == -1) return;
    MenueZelleSetzen(c, r);
    core::AktionAusfuehren([] { core::P().dienste.aufrufen(core::einstieg::mousemenu_SPkey); });
  });
  for (grid::CellGrid* g : {Cell1, Cell2, Cell3})
    connect(g, &grid::CellGrid::GotFocus, this, [this, g] { Fokus(g); });
  ScrollVerbinden();

  core::AktionAusfuehren([this] { Laden(); });
}

DlgSchliessplan::~DlgSchliessplan() {
  auto& p = core::P();
  // Still set only if the window goes away without closeEvent, which clears the flag; the tool is
  // then switched off here instead.
  if (p.bSchliessplanOffen) {
    p.bSchliessplanOffen = false;
    p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 11, false);
  }
}

// The order matters: SPINIanwenden measures the numbers in daten_ and sets heights on rows that
// GitterEinrichten creates, and LayoutAnwenden needs the splits SPINIanwenden works out.
void DlgSchliessplan::Laden() {
  auto& p = core::P();
  WarteFensterSchliessen warte;
  p.bSchliessplanOffen = true;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 11, true);
  core::Progress(1);
  daten_ = SchliessplanLaden(p.dbMarina);
  bScrollSperre = false;
  // No cell chosen yet; ZylinderIdAn and GruppeIdAn answer 0 for -1, so an edit or delete finds no
  // record.
  lMenueSpalte = lMenueZeile = -1;
  core::Progress(10);
  GitterEinrichten();
  core::Progress(40);
  SPINIlesen();
  SPINIanwenden();
  core::Progress(60);
  SchliessplanFuellen();
  // The stored size is that of the area below the menu, in twips, which is why the menu's height
  // is added on top. A missing or zero value leaves the size set in the constructor.
  normalGroesse_ = QSize(static_cast<int>(vb::Val(sSPWerte.value(23))), static_cast<int>(vb::Val(sSPWerte.value(24))));
  if (normalGroesse_.width() > 0 && normalGroesse_.height() > 0)
    resize(core::Pixel(normalGroesse_.width()), core::Pixel(normalGroesse_.height()) + menu->sizeHint().height());
  // The same codes SPINIschreiben writes: 0 normal, 1 minimised, 2 maximised.
  const int zustand = vb::CLng(vb::Val(sSPWerte.value(25)));
  if (zustand == 2) setWindowState(Qt::WindowMaximized);
  if (zustand == 1) setWindowState(Qt::WindowMinimized);
  LayoutAnwenden();
  if (p.bSchliessplanAusPlan) PlanAuswahlZeigen();
  core::Progress(100);
}

// Cell1 shares its row count with Cell2 and its column count with Cell3; it needs no headers,
// since those two label its rows and columns.
void DlgSchliessplan::GitterEinrichten() {
  const auto& p = core::P();
  Cell1->SetCols(p.lSPSpaltenMax);
  Cell1->SetRows(p.lSPZeilenMax);
  Cell2->SetCols(kZylinderSpalten);
  Cell2->SetRows(p.lSPZeilenMax);
  Cell3->SetCols(p.lSPSpaltenMax);
  Cell3->SetRows(kGruppenZeilen);
  for (int c = 0; c < p.lSPSpaltenMax; ++c) {
    Cell1->SetColWidth(c, kMatrixPixel);
    Cell3->SetColWidth(c, kMatrixPixel);
  }
  Cell1->ShowHeaderRow(false);
  Cell1->ShowHeaderCol(false);
  Cell1->ShowCursor(true);
  Cell2->ShowHeaderRow(true);
  Cell2->ShowHeaderCol(false);
  Cell2->SetRowHeight(-1, 18);
  Cell2->ShowCursor(false);
  Cell3->ShowHeaderRow(false);
  Cell3->ShowHeaderCol(true);
  Cell3->SetColWidth(-1, 18);
  Cell3->ShowCursor(false);
  // every text of the key-group table stands turned, read from the bottom up: the grid gives the
  // angle to every cell, also to the columns a larger plan adds and to the cells a fill writes
  Cell3->SetGridTextAngle(90);
  // HScroll1 steps through Cell2's columns 0 to 8, the ones with cylinder texts. The LeftColChange
  // handler in ScrollVerbinden stops at the same 8, so the two limits must change together.
  HScroll1->setRange(0, 8);
  VScroll1->setRange(0, 8);
}

// Works on the grids and data passed in and touches no window state, so the ids belonging to the
// rows and columns are kept by the caller, SchliessplanFuellen.
void SchliessplanGitterFuellen(grid::CellGrid* matrix, grid::CellGrid* zylinder, grid::CellGrid* gruppen,
                               const SchliessplanDaten& d, int zeilenMax, int spaltenMax) {
  const int n = static_cast<int>(d.zylinder.size());
  const int m = static_cast<int>(d.gruppen.size());
  // At least one empty row stays below the last cylinder, because a double click there defines a
  // new one. With a minimum of 100 rows, 30 cylinders give 100 rows and 120 give 121. The columns
  // follow the same rule for key groups.
  const int zeilen = std::max<int>(zeilenMax, n + 1);
  const int spalten = std::max<int>(spaltenMax, m + 1);
  const QString x = T("X");
  // Cells beyond the data get an empty text too, so marks of a plan that has become smaller do not
  // stay behind.
  GitterFuellen(matrix, spalten, zeilen, [&](int c, int r) {
    return (c >= 0 && r >= 0 && r < n && c < m && d.markiert(static_cast<size_t>(r), static_cast<size_t>(c))) ? x : QString();
  });
  GitterFuellen(zylinder, kZylinderSpalten, zeilen, [&](int c, int r) {
    if (r == -1) return c >= 0 && c < 10 ? T(kZylinderKoepfe[c]) : QString();
    return (c >= 0 && c < 9 && r < n) ? d.zylinder[static_cast<size_t>(r)].felder[static_cast<size_t>(c)] : QString();
  });
  GitterFuellen(gruppen, spalten, kGruppenZeilen, [&](int c, int r) {
    if (c == -1) return r >= 0 && r < 4 ? T(kGruppenKoepfe[r]) : QString();
    return (r >= 0 && r < 4 && c < m) ? d.gruppen[static_cast<size_t>(c)].felder[static_cast<size_t>(r)] : QString();
  });
  // a matrix row stands beside its cylinder row and a matrix column below its key group: every
  // row and column of both gets the same size, those the grids had before as well
  for (int c = 0; c < spalten; ++c) {
    matrix->SetColWidth(c, kMatrixPixel);
    gruppen->SetColWidth(c, kMatrixPixel);
  }
  for (int r = 0; r < zeilen; ++r) {
    matrix->SetRowHeight(r, kMatrixPixel);
    zylinder->SetRowHeight(r, kMatrixPixel);
  }
}

// The id lists and the grid texts are rebuilt from the same daten_ in one go. Anything that
// changes the order or number of cylinders or groups has to come through here, or a click would
// act on the wrong record.
void DlgSchliessplan::SchliessplanFuellen() {
  const auto& p = core::P();
  iZylinderID.clear();
  lGruppenID.clear();
  for (const PlanZylinder& z : daten_.zylinder) iZylinderID.push_back(z.id);
  for (const PlanGruppe& g : daten_.gruppen) lGruppenID.push_back(g.id);
  SchliessplanGitterFuellen(Cell1, Cell2, Cell3, daten_, p.lSPZeilenMax, p.lSPSpaltenMax);
  // Must follow each change of daten_: a longer running number may need a higher row.
  ZahlenGanz();
  HScroll2->setRange(0, Cell1->Cols());
  VScroll2->setRange(0, Cell1->Rows());
}

// Answers 0 for the header (-1) and for the empty rows below the last cylinder. With 3 cylinders,
// rows 0 to 2 give an id and row 3 gives 0, which callers read as "nothing here" or "new".
int64_t DlgSchliessplan::ZylinderIdAn(int zeile) const {
  return zeile >= 0 && zeile < ZylinderAnzahl() ? iZylinderID[static_cast<size_t>(zeile)] : 0;
}

int64_t DlgSchliessplan::GruppeIdAn(int spalte) const {
  return spalte >= 0 && spalte < GruppenAnzahl() ? lGruppenID[static_cast<size_t>(spalte)] : 0;
}

// Reads everything again, including the rows the next delete compares with; from then on the newly
// displayed state counts as seen by the user.
void DlgSchliessplan::DBneuEinlesen() {
  daten_ = SchliessplanLesen(core::P().dbMarina);
  SchliessplanFuellen();
  Cell1->RedrawGrid();
  Cell2->RedrawGrid();
  Cell3->RedrawGrid();
}

// Refreshes one cylinder's row after an edit without refilling the plan, as long as that cylinder
// still stands in the row where the window has it.
void DlgSchliessplan::SPZylAktualisieren(int64_t zylinderId) {
  // The old state is set aside because its shown rows are still needed: grid rows not rewritten
  // below keep their old texts, and a delete must compare with those and not with the fresh
  // reading.
  SchliessplanDaten vorher = std::move(daten_);
  daten_ = SchliessplanLesen(core::P().dbMarina);
  // The place found in the fresh data has to match the window's own list: a cylinder now at index
  // 4 must also be iZylinderID[4]. The equal sizes are tested before that access, which keeps the
  // index within the list.
  const auto it = std::find_if(daten_.zylinder.begin(), daten_.zylinder.end(), [&](const PlanZylinder& z) { return z.id == zylinderId; });
  // a new cylinder or another order: the whole plan
  if (it == daten_.zylinder.end() || daten_.zylinder.size() != iZylinderID.size() ||
      iZylinderID[static_cast<size_t>(it - daten_.zylinder.begin())] != zylinderId)
    return DBneuEinlesen();
  const int r = static_cast<int>(it - daten_.zylinder.begin());
  for (int c = 0; c < 9; ++c) Cell2->SetCellText(c, r, it->felder[static_cast<size_t>(c)]);
  // shown anew: this cylinder's row; every other row and group as before
  daten_.zylinderGezeigt = daten_.zylinderGezeigt.Teil({db::Value(static_cast<qint64>(zylinderId))});
  daten_.zylinderGezeigt.Aufnehmen(vorher.zylinderGezeigt);
  daten_.gruppenGezeigt = std::move(vorher.gruppenGezeigt);
}

// The counterpart of SPZylAktualisieren for a column: four texts in Cell3 are rewritten, and a
// new, missing or moved group leads to a full reread.
void DlgSchliessplan::SPKeyAktualisieren(int64_t gruppeId) {
  SchliessplanDaten vorher = std::move(daten_);
  daten_ = SchliessplanLesen(core::P().dbMarina);
  const auto it = std::find_if(daten_.gruppen.begin(), daten_.gruppen.end(), [&](const PlanGruppe& g) { return g.id == gruppeId; });
  if (it == daten_.gruppen.end() || daten_.gruppen.size() != lGruppenID.size() ||
      lGruppenID[static_cast<size_t>(it - daten_.gruppen.begin())] != gruppeId)
    return DBneuEinlesen();
  const int c = static_cast<int>(it - daten_.gruppen.begin());
  for (int r = 0; r < 4; ++r) Cell3->SetCellText(c, r, it->felder[static_cast<size_t>(r)]);
  // shown anew: this group's column; every other group and cylinder as before
  daten_.gruppenGezeigt = daten_.gruppenGezeigt.Teil({db::Value(static_cast<qint64>(gruppeId))});
  daten_.gruppenGezeigt.Aufnehmen(vorher.gruppenGezeigt);
  daten_.zylinderGezeigt = std::move(vorher.zylinderGezeigt);
}

// Changes the mark in the database and then draws what the answer says, so a refused change never
// appears on screen. An "X" in the cell is passed as true, an empty cell as false, and the
// database side can compare this with what is stored.
void DlgSchliessplan::ZelleUmschalten(int spalte, int zeile) {
  const int64_t zylinder = ZylinderIdAn(zeile), gruppe = GruppeIdAn(spalte);
  // Header cells and the spare row and column have no id on one side, so there is no assignment to
  // change.
  if (zylinder == 0 || gruppe == 0) return;
  // the press acts on the mark the cell shows
  switch (locking::ZelleUmschalten(core::P().dbMarina, zylinder, gruppe, !Cell1->CellText(spalte, zeile).isEmpty())) {
    case Umschaltung::Gesetzt: Cell1->SetCellText(spalte, zeile, T("X")); break;
    case Umschaltung::Entfernt: Cell1->ClearCell(spalte, zeile, 1); break;
    case Umschaltung::Fehlt:
      // removed at another workstation meanwhile: the plan as it is now
      ui::MsgBox(T("Datensatz nicht vorhanden!"));
      DBneuEinlesen();
      return;
    case Umschaltung::Geaendert:
      core::GeaendertMelden(T("Diese Zuordnung wurde inzwischen an einem anderen Arbeitsplatz umgestellt; es wurde nichts "
                              "geändert."));
      DBneuEinlesen();
      return;
  }
  // Reached only after a mark was set or removed; the other two results have already redrawn all
  // three grids.
  Cell1->RedrawCell(spalte, zeile);
}

// Scrolls to the cylinders of the doors selected in the current plan. With several doors the last
// one that has a running number decides, as each hit overwrites the position.
void DlgSchliessplan::PlanAuswahlZeigen() {
  auto& p = core::P();
  const core::PlanEintrag akt = core::AktuellerPlanEintrag();
  if (!akt.fenster || !akt.fenster->Map1) return;
  const map::Zeichnung& z = akt.fenster->Map1->zeichnung();
  const map::Layer* tuer = z.layerNachName(T("TUER"));
  if (!tuer) return;
  // The numbers are gathered before any query, so no message box opens while the drawing is being
  // walked.
  std::vector<QString> nummern;
  z.fuerJedesObjekt([&](const map::Objekt& o) {
    if (o.layer == tuer->handle && !o.primaryId.isEmpty() && z.istAusgewaehlt(o.handle)) nummern.push_back(o.primaryId);
  });
  // Holds the result of the latest lookup. It starts as true so that an empty selection brings no
  // message at the end.
  bool gefunden = true;
  int pos = 0;
  for (const QString& nummer : nummern) {
    db::Recordset rs = p.dbMarina.OpenRecordset(T("SELECT FortlNr FROM Zylinder WHERE TNummer = ? ORDER BY ID"),
                                                {db::Value(vb::Val(nummer))}, db::Art::Snapshot);
    gefunden = !rs.Eof();
    if (!gefunden) {
      ui::MsgBox(T("NEUER EINTRAG! - Zylinder ist in der Datenbank nicht vorhanden!"));
      continue;
    }
    if (!rs(0).isNull()) {
      // Running numbers start at 1 and grid rows at 0: FortlNr 12 is row 11.
      pos = static_cast<int>(rs(0).toLongLong()) - 1;
      Cell1->SetTopRow(pos);
      Cell2->SetTopRow(pos);
      // Kept for showEvent, which repeats the scroll: at load time the window is not shown yet and
      // the grids lack their final size.
      scrollZiel_ = pos;
    }
  }
  if (!gefunden) ui::MsgBox(T("Neuer Datensatz!"));
}

// With 20 cylinders, a double click on row 4 opens the existing cylinder as number 5; on row 20 or
// row 60 the id is 0 and the dialog gets number 21, so new cylinders follow on without a gap.
void DlgSchliessplan::ZylinderBearbeiten() {
  const int64_t id = ZylinderIdAn(lMenueZeile);
  auto& p = core::P();
  p.iSPZeile = static_cast<int16_t>(lMenueZeile);
  p.iSPSpalte = static_cast<int16_t>(lMenueSpalte);
  // a row below the last defines a new cylinder with the next running number
  DlgZylDef::Zeigen(id, id != 0 ? lMenueZeile + 1 : ZylinderAnzahl() + 1, lMenueSpalte);
}

// A column to the right of the last group gives id 0, the same id the menu entry for a new key
// group passes.
void DlgSchliessplan::GruppeBearbeiten() {
  auto& p = core::P();
  p.iSPZeile = static_cast<int16_t>(lMenueZeile);
  p.iSPSpalte = static_cast<int16_t>(lMenueSpalte);
  DlgKeyDef::Zeigen(GruppeIdAn(lMenueSpalte), lMenueZeile);
}

// positionBehalten is handed on to the database delete; as the wait texts say, without it the
// remaining cylinders are put in sequence again.
void DlgSchliessplan::ZylinderLoeschen(bool positionBehalten) { LoeschenAusfuehren(false, positionBehalten); }
void DlgSchliessplan::GruppeLoeschen(bool positionBehalten) { LoeschenAusfuehren(true, positionBehalten); }

// Deletes the record of the stored menu cell in a fixed order: database, then door symbol, then
// reread. Messages come at the very end.
void DlgSchliessplan::LoeschenAusfuehren(bool gruppe, bool positionBehalten) {
  const int64_t id = gruppe ? GruppeIdAn(lMenueSpalte) : ZylinderIdAn(lMenueZeile);
  if (id == 0) return;  // nothing at the clicked place
  auto& p = core::P();
  LoeschErgebnis ergebnis = LoeschErgebnis::Fehlt;
  Tuersymbol symbol;
  {
    // The inner block ends before the message boxes, so the wait window is gone when they open; it
    // also closes on the early return and on an exception.
    WarteFensterSchliessen warte;
    if (gruppe)
      core::WarteFensterZeigen(T("Gruppe wird gelöscht und Datenbank wird neu gereiht"));
    else
      core::WarteFensterZeigen(positionBehalten ? T("Zylinder wird gelöscht und Datenbank wird gereinigt")
                                                : T("Zylinder wird gelöscht und Datenbank wird neu gereiht"));
    core::Progress(10);
    // the row as the plan's fill showed it, or nothing: changed elsewhere since, it is said so
    // and the plan shows what is stored
    if (!core::WieGezeigt(
            [&] {
              ergebnis = gruppe ? locking::GruppeLoeschen(p.dbMarina, id, positionBehalten, daten_.gruppenGezeigt)
                                : locking::ZylinderLoeschen(p.dbMarina, id, positionBehalten, &symbol,
                                                            daten_.zylinderGezeigt);
            },
            [this] { DBneuEinlesen(); }))
      return;
    if (ergebnis == LoeschErgebnis::Geloescht) {
      core::Progress(40);
      // Only after the database has deleted the cylinder, so a refused delete leaves the drawing
      // as it was. The symbol was filled in by ZylinderLoeschen, as the record can no longer be
      // asked for it.
      if (!gruppe) TuersymbolEntfernen(symbol);
      core::Progress(60);
      DBneuEinlesen();
      core::Progress(100);
    }
  }
  if (ergebnis == LoeschErgebnis::Ausgegeben)
    ui::MsgBox(gruppe ? GruppeAusgegebenText() : ZylinderAusgegebenText(), ui::vbOKOnly, T("Hinweis!"));
  if (ergebnis == LoeschErgebnis::Fehlt) {
    ui::MsgBox(T("Datensatz nicht vorhanden!"));
    DBneuEinlesen();
  }
}

// --- print ---------------------------------------------------------------------------------

void DlgSchliessplan::SchliessplanDrucken() {
  if (!core::P().Berechtigung[9]) return core::KeineBerechtigung();
  core::DlgRVPrint* d = core::DlgRVPrint::Zeigen(core::Hauptfenster());
  DruckFuellen(d->rv);
  d->DatenAktualisieren();
}

// Prints daten_ as last read and does not query the plan again; only the project heading is read
// now. A problem with the heading is reported, but the print goes on.
void DlgSchliessplan::DruckFuellen(print::CrvPrint* rv) const {
  QString meldung;
  const QStringList kopf = ProjektkopfLesen(core::P().sDatenverzeichnis, &meldung);
  if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, T("Hinweis"));
  SchliessplanDruckFuellen(rv, daten_, sSPWerte, kopf);
}

// The calls follow the table's structure: columns and group rows first, then the heading texts
// group by group, then each cylinder with its nine texts and one mark per group.
void SchliessplanDruckFuellen(print::CrvPrint* rv, const SchliessplanDaten& d, const QStringList& spWerte,
                              const QStringList& kopf) {
  rv->SetLayout(1);
  rv->ClearTable();
  rv->SetTitle(T("Schliessplan"));
  // value(i) gives an empty text for a missing entry, so there are always seven heading lines.
  for (int i = 0; i < 7; ++i) rv->AddHeadLine(kopf.value(i));
  // Widths come from the screen sizes in sp.ini, three times as large: "60" becomes 180, an empty
  // entry 0. Index 10 + r is the height of group row r, which is why SPINIanwenden and ZahlenGanz
  // keep those entries up to date.
  auto breite = [&spWerte](int i) { return 3 * vb::CLng(vb::Val(spWerte.value(i))); };
  for (int c = 0; c < 9; ++c) rv->AddColumn(breite(c), T(kZylinderKoepfe[c]));
  // The group rows run from the last to the first, and the same list drives headings and cells; a
  // different order in one of them would put texts under the wrong heading.
  const int zeilen[] = {3, 2, 1, 0};
  for (int r : zeilen) rv->AddGroupRow(breite(10 + r), T(kGruppenKoepfe[r]));
  for (const PlanGruppe& g : d.gruppen)
    for (int r : zeilen) rv->AddGroupCell(g.felder[static_cast<size_t>(r)]);
  for (size_t i = 0; i < d.zylinder.size(); ++i) {
    for (size_t c = 0; c < 9; ++c) rv->AddCell(d.zylinder[i].felder[c]);
    // Empty crossings are passed as well, so each cylinder has as many marks as there are groups
    // and the columns stay aligned.
    for (size_t j = 0; j < d.gruppen.size(); ++j) rv->AddMark(d.markiert(i, j));
  }
}

// --- colours, sp.ini ----------------------------------------------------------------------

void DlgSchliessplan::Faerben(int tabelle, int32_t farbe) {
  // Any table number other than 1 to 3 is ignored.
  grid::CellGrid* g = tabelle == 1 ? Cell1 : tabelle == 2 ? Cell2 : tabelle == 3 ? Cell3 : nullptr;
  if (!g) return;
  g->SetGridColor(farbe);
  g->RedrawGrid();
}

// Lets other code recolour a grid while the window is open; false means there was no window to
// take the colour.
bool SchliessplanFaerben(int tabelle, int32_t farbe) {
  if (!core::P().bSchliessplanOffen || !DlgSchliessplan::Geladen()) return false;
  DlgSchliessplan::Instanz()->Faerben(tabelle, farbe);
  return true;
}

// spIniUnlesbar_ remembers a file that could not be read, and SPINIschreiben then leaves that file
// alone.
void DlgSchliessplan::SPINIlesen() {
  QString fehler;
  sSPWerte = SpIniLesen(core::P().sProgrammverzeichnis, &spIniUnlesbar_, &fehler);
  if (!fehler.isEmpty()) core::FehlerMelden(fehler);
}

// The places in sSPWerte are fixed: 0 to 9 column widths of Cell2, 10 to 14 row heights of Cell3,
// 15 and 16 the vertical and horizontal split, 17, 19 and 21 the grid colours, 23 and 24 the
// client size in twips, 25 the window state. SPINIschreiben uses the same places.
void DlgSchliessplan::SPINIanwenden() {
  lTeilungX = TeilungAusText(sSPWerte.value(16));
  for (int c = 0; c < 10; ++c) Cell2->SetColWidth(c, vb::CLng(vb::Val(sSPWerte.value(c))));
  // a row sp.ini gives no height (no file, a short one, an empty line): a heading's row as high
  // as its turned text needs in the grid's font, the fifth row (no heading) the grid's own; the
  // heights stand in sSPWerte too, where the print takes them from
  // heights, and a row is never lower than its widest number needs (ZahlenGanz)
  int koepfe = 0;
  for (int r = 0; r < 5; ++r) {
    const QString wert = sSPWerte.value(10 + r);
    // A stored height counts as a minimum wish: "40" with numbers that need 52 pixels gives 52.
    // Row 4 needs 0, so its stored height is taken as it is.
    if (!wert.isEmpty())
      Cell3->SetRowHeight(r, std::max(vb::CLng(vb::Val(wert)), Zahlenhoehe(r)));
    else if (r < 4)
      Cell3->SetRowHeight(r, std::max(Cell3->Raster()->LaengeGedreht(T(kGruppenKoepfe[r])), Zahlenhoehe(r)));
    int px = 0;
    if (!Cell3->GetRowHeight(r, px)) continue;
    if (wert.isEmpty()) sSPWerte[10 + r] = QString::number(px);
    if (r < 4) koepfe += px;
  }
  // no split given: the key-group table reaches so far down that its four headings stand above
  // the splitter button in its corner, in the client height the load gives the window (a pixel
  // more for the rounding of the places)
  if (sSPWerte.value(15).isEmpty()) {
    // The stored height is preferred because Laden resizes the window only after this step; the
    // present height is a stand-by for a missing or zero entry.
    const double hoehe = vb::Val(sSPWerte.value(24));
    lTeilungY =
        TeilungFuerRaum(hoehe > 0 ? hoehe : ClientTwipsHoehe(), (koepfe + 1) * 1440.0 / std::max(1, logicalDpiY()));
  } else {
    lTeilungY = TeilungAusText(sSPWerte.value(15));
  }
  // Pairs of table number and place in sSPWerte. An entry that is not a colour number leaves the
  // grid its own colour.
  const std::pair<int, int> farben[] = {{1, 17}, {2, 19}, {3, 21}};
  for (const auto& [tabelle, index] : farben)
    if (const auto f = vb::FarbzahlAusText(sSPWerte.value(index))) Faerben(tabelle, *f);
}

// The height a row of the key-group table needs to show its widest number whole, standing
// turned (the count, the running number of three digits and more): each digit as the font's
// widest; 0 for a row without numbers.
int DlgSchliessplan::Zahlenhoehe(int zeile) const {
  // Groups have texts for rows 0 to 3 only; this also keeps the index into felder in range.
  if (zeile < 0 || zeile >= 4) return 0;
  const grid::FlexGrid* raster = Cell3->Raster();
  const QFontMetrics fm = raster->fontMetrics();
  int noetig = 0;
  for (const PlanGruppe& g : daten_.gruppen) {
    const QString& wert = g.felder[static_cast<size_t>(zeile)];
    // Other texts are passed over and do not raise the row. Since digits count as the widest one,
    // "117" and "888" need the same height, and a changed number of equal length does not make the
    // row jump.
    if (!wert.isEmpty() && vb::IstZahltext(wert))
      noetig = std::max(noetig, raster->LaengeGedreht(core::MitBreitesterZiffer(fm, wert)));
  }
  return noetig;
}

// After a fill: a row lower than its widest number needs is made as high; the height stands in
// sSPWerte too, where the print takes it from.
void DlgSchliessplan::ZahlenGanz() {
  for (int r = 0; r < 4; ++r) {
    int px = 0;
    const int noetig = Zahlenhoehe(r);
    // Rows are only ever raised here: 30 pixels with 44 needed become 44, while 60 stay 60, so a
    // height chosen larger is kept.
    if (!Cell3->GetRowHeight(r, px) || px >= noetig) continue;
    Cell3->SetRowHeight(r, noetig);
    sSPWerte[10 + r] = QString::number(noetig);
  }
}

void DlgSchliessplan::SPINIschreiben() {
  if (spIniUnlesbar_) return;  // named at the load; never written back with defaults
  const QString dir = core::P().sProgrammverzeichnis;
  for (int c = 0; c < 10; ++c) {
    int px = 0;
    sSPWerte[c] = Cell2->GetColWidth(c, px) ? QString::number(px) : T("0");
  }
  for (int r = 0; r < 5; ++r) {
    int px = 0;
    sSPWerte[10 + r] = Cell3->GetRowHeight(r, px) ? QString::number(px) : T("0");
  }
  sSPWerte[15] = QString::number(lTeilungY);
  sSPWerte[16] = QString::number(lTeilungX);
  // the colours as the settings dialog may have written them meanwhile
  const QStringList jetzt = SpIniLesen(dir);
  sSPWerte[17] = jetzt.value(17);
  sSPWerte[19] = jetzt.value(19);
  sSPWerte[21] = jetzt.value(21);
  sSPWerte[18] = sSPWerte[20] = sSPWerte[22] = T("0");
  const Qt::WindowStates s = windowState();
  // Minimised is tested first, because a window minimised from the maximised state carries both
  // flags and is stored as 1.
  const int zustand = s & Qt::WindowMinimized ? 1 : s & Qt::WindowMaximized ? 2 : 0;
  // Only a normal window gives a size worth keeping. Otherwise the values from the load stay, so
  // the next start knows the normal size and not that of the full screen.
  if (zustand == 0) {
    sSPWerte[23] = QString::number(qRound(ClientTwipsBreite()));
    sSPWerte[24] = QString::number(qRound(ClientTwipsHoehe()));
  }
  sSPWerte[25] = QString::number(zustand);
  QString fehler;
  if (!SpIniSchreiben(dir, sSPWerte, &fehler)) core::FehlerMelden(fehler);
}

// --- layout, splitter, scrolling ----------------------------------------------------------

double DlgSchliessplan::ClientTwipsBreite() const { return flaeche_->width() * 1440.0 / std::max(1, logicalDpiX()); }
// A twip is 1/1440 inch: 480 pixels at 96 dpi are 480 * 1440 / 96 = 7200. The lower limit of 1
// prevents a division by zero.
double DlgSchliessplan::ClientTwipsHoehe() const { return flaeche_->height() * 1440.0 / std::max(1, logicalDpiY()); }

// Works out all places from the area's size and the two splits, so it can be repeated at any time:
// after the load, on showing, on resizing and after a splitter move.
void DlgSchliessplan::LayoutAnwenden() {
  const SchliessplanLayout l = LayoutBerechnen(ClientTwipsBreite(), ClientTwipsHoehe(), lTeilungX, lTeilungY);
  auto setzen = [](QWidget* w, const QRectF& r) {
    // In a very small window a computed width or height can fall below 0; the widget then keeps
    // its previous place.
    if (r.width() < 0 || r.height() < 0) return;  // a place that cannot be applied is skipped
    w->setGeometry(core::Pixel(r.left()), core::Pixel(r.top()), core::Pixel(r.width()), core::Pixel(r.height()));
  };
  setzen(Cell2, l.cell2);
  setzen(Cell3, l.cell3);
  setzen(Cell1, l.cell1);
  setzen(BtnSwap, l.btnSwap);
  setzen(HScroll1, l.hScroll1);
  setzen(VScroll1, l.vScroll1);
  setzen(HScroll2, l.hScroll2);
  setzen(VScroll2, l.vScroll2);
  setzen(Image1, l.image1);
  // The button has to lie above the grids to stay visible and catch the mouse.
  BtnSwap->raise();
}

// Starts from the place the button has in the current layout and adds the distance dragged;
// TeilungNachZug turns the result into a split for the window's present size.
void DlgSchliessplan::SplitterZiehen(double wegX, double wegY) {
  const SchliessplanLayout l = LayoutBerechnen(ClientTwipsBreite(), ClientTwipsHoehe(), lTeilungX, lTeilungY);
  lTeilungX = TeilungNachZug(l.btnSwap.left(), wegX, ClientTwipsBreite());
  lTeilungY = TeilungNachZug(l.btnSwap.top(), wegY, ClientTwipsHoehe());
  LayoutAnwenden();
}

void DlgSchliessplan::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayoutAnwenden();
}

// The panes move once, on release, not during the drag. Returning true keeps both events from the
// button, so it does not react as a pushed button.
bool DlgSchliessplan::eventFilter(QObject* o, QEvent* e) {
  if (o == BtnSwap && e->type() == QEvent::MouseButtonPress) {
    zugStart_ = static_cast<QMouseEvent*>(e)->position();
    return true;
  }
  if (o == BtnSwap && e->type() == QEvent::MouseButtonRelease) {
    // Both positions are relative to the button, which stays put until the release, so their
    // difference is the distance dragged.
    const QPointF weg = static_cast<QMouseEvent*>(e)->position() - zugStart_;
    // 20 pixels at 96 dpi become 300 twips, the unit of the layout.
    SplitterZiehen(weg.x() * 1440.0 / std::max(1, logicalDpiX()), weg.y() * 1440.0 / std::max(1, logicalDpiY()));
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// Cell1 leads: Cell2 follows its rows, Cell3 its columns, and HScroll2 and VScroll2 show its
// position. HScroll1 and VScroll1 move Cell2 and Cell3 in the direction Cell1 does not share.
void DlgSchliessplan::ScrollVerbinden() {
  connect(Cell1, &grid::CellGrid::LeftColChange, this, [this](int, int v) {
    // While the lock is set, the scroll bar handlers return at once. Without it, setting the bar
    // would run its handler, which moves the grids again and takes the focus to Cell1.
    bScrollSperre = true;
    Cell3->SetLeftCol(v);
    HScroll2->setValue(v);
    bScrollSperre = false;
  });
  connect(Cell1, &grid::CellGrid::TopRowChange, this, [this](int, int v) {
    bScrollSperre = true;
    Cell2->SetTopRow(v);
    VScroll2->setValue(v);
    bScrollSperre = false;
  });
  connect(Cell2, &grid::CellGrid::TopRowChange, this, [this](int, int v) {
    // The comparison ends the circle: Cell1 moves Cell2, Cell2 reports the same row back, and
    // nothing more happens.
    if (Cell1->TopRow() != v) Cell1->SetTopRow(v);
  });
  connect(Cell3, &grid::CellGrid::LeftColChange, this, [this](int, int v) {
    if (Cell1->LeftCol() != v) Cell1->SetLeftCol(v);
  });
  connect(Cell2, &grid::CellGrid::LeftColChange, this, [this](int, int v) {
    if (bScrollSperre) return;
    bScrollSperre = true;
    // Column 8 is the last with cylinder texts. A scroll to 9 is taken back to 8 for the bar, the
    // left column and the current cell; the lock makes signals raised by these calls return
    // without effect.
    if (v > 8) {
      HScroll1->setValue(8);
      Cell2->SetLeftCol(8);
      Cell2->SetCurrentCell(8, Cell2->CurrentRow());
    } else {
      HScroll1->setValue(v);
    }
    bScrollSperre = false;
  });
  connect(Cell3, &grid::CellGrid::TopRowChange, this, [this](int, int v) {
    if (bScrollSperre) return;
    bScrollSperre = true;
    if (v > 8) {
      VScroll1->setValue(8);
      Cell3->SetTopRow(8);
      Cell3->SetCurrentCell(Cell3->CurrentCol(), 8);
    } else {
      VScroll1->setValue(v);
    }
    bScrollSperre = false;
  });
  connect(HScroll2, &QScrollBar::valueChanged, this, [this](int v) {
    if (bScrollSperre) return;
    Cell1->SetLeftCol(v);
    Cell3->SetLeftCol(v);
    // A move of the bar by the user hands the keyboard to the matrix, so the arrow keys continue
    // from there.
    Cell1->setFocus();
  });
  connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) {
    if (bScrollSperre) return;
    Cell1->SetTopRow(v);
    Cell2->SetTopRow(v);
    Cell1->setFocus();
  });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    if (bScrollSperre) return;
    // Without a current row the value can be negative, which would name the header; row 0 is taken
    // then.
    Cell2->SetCurrentCell(v, std::max(0, Cell2->CurrentRow()));
    Cell2->SetLeftCol(v);
    Cell2->setFocus();
  });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    if (bScrollSperre) return;
    Cell3->SetCurrentCell(std::max(0, Cell3->CurrentCol()), v);
    Cell3->SetTopRow(v);
    Cell3->setFocus();
  });
}

// Only the grid with the focus shows a cursor, so the user can see which of the three the keys act
// on.
void DlgSchliessplan::Fokus(grid::CellGrid* g) {
  for (grid::CellGrid* h : {Cell1, Cell2, Cell3}) {
    h->ShowCursor(h == g);
    h->RedrawGrid();
  }
}

bool DlgSchliessplan::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) core::P().dienste.aufrufen(core::einstieg::WerkzeugSchalten, 11, true);
  return QDialog::event(e);
}

void DlgSchliessplan::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  LayoutAnwenden();
  // the scroll to a door's cylinder once the grids have their size
  if (scrollZiel_ >= 0)
    QTimer::singleShot(0, this, [this] {
      Cell1->SetTopRow(scrollZiel_);
      Cell2->SetTopRow(scrollZiel_);
      scrollZiel_ = -1;
    });
}

void DlgSchliessplan::closeEvent(QCloseEvent* e) {
  auto& p = core::P();
  // Cleared first, so SchliessplanFaerben no longer reaches the closing window and the destructor
  // does not switch the tool off a second time.
  p.bSchliessplanOffen = false;
  // Written before the window closes, while its size, state and column widths can still be read.
  core::AktionAusfuehren([this] { SPINIschreiben(); });
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 11, false);
  core::HauptfensterFokus();
  QDialog::closeEvent(e);
}

}  // namespace locking

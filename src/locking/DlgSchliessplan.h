// "Schliessplan": the locking plan. A matrix of cylinders (rows) and key groups (columns), the
// cylinder table left of it and the key-group table above it, scrolling in step; a double
// click (or Space) on a matrix cell sets or clears the mark in the database at once. Split,
// column widths, row heights, colours, size and state live in sp.ini of the program directory;
// where it gives no row heights or split, the key-group table's rows are as high as their turned
// headings need and the table reaches down far enough to show all four above the splitter button.
//
// The grids hold the setting lSPZeilenMax rows and lSPSpaltenMax columns, grown by what the
// data needs plus one empty row or column, so every cylinder and group shows and a new one
// can be defined below or right of the last. Rows and columns stand for the ids read at the
// last fill; every action finds its cylinder or group by that id.
#pragma once

#include "core/Fenster.h"
#include "locking/model/Schliessplan.h"

#include <QDialog>
#include <QPointF>
#include <QStringList>
#include <cstdint>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace grid {
class CellGrid;
}
namespace print {
class CrvPrint;
}

namespace locking {

class DlgSchliessplan : public QDialog, public core::EinzelFenster<DlgSchliessplan> {
  Q_OBJECT
 public:
  DlgSchliessplan();
  ~DlgSchliessplan() override;

  grid::CellGrid* Cell1;  // the matrix
  grid::CellGrid* Cell2;  // the cylinder table
  grid::CellGrid* Cell3;  // the key-group table
  QPushButton* BtnSwap;
  QScrollBar* HScroll1;
  QScrollBar* VScroll1;
  QScrollBar* HScroll2;
  QScrollBar* VScroll2;
  QLabel* Image1;
  QMenuBar* menu;
  QAction* mnuDrucken;
  QAction* mnuNeueGruppe;
  QAction* mnuEinstellungen;
  QAction* mnuSchliessen;

  // The ids behind a row or column of the last fill; 0 outside the data.
  int64_t ZylinderIdAn(int zeile) const;
  int64_t GruppeIdAn(int spalte) const;
  int ZylinderAnzahl() const { return static_cast<int>(iZylinderID.size()); }
  int GruppenAnzahl() const { return static_cast<int>(lGruppenID.size()); }

  // Reads the plan anew and fills the three grids.
  void DBneuEinlesen();
  // After a definition dialog saved a cylinder or group: the data read anew, its row or
  // column rewritten.
  void SPZylAktualisieren(int64_t zylinderId);
  void SPKeyAktualisieren(int64_t gruppeId);

  // Sets or clears the mark of a matrix cell; cells outside the data are ignored.
  void ZelleUmschalten(int spalte, int zeile);
  // Scrolls to the cylinder of the door symbols selected on the current plan.
  void PlanAuswahlZeigen();

  // The context menus' actions on the cell noted at the last right click.
  void ZylinderBearbeiten();
  void GruppeBearbeiten();
  // The cylinder (the key group) at the cell of the menu, deleted only as the plan's last fill
  // showed it; one changed or deleted elsewhere since is refused and the plan read anew.
  void ZylinderLoeschen(bool positionBehalten);
  void GruppeLoeschen(bool positionBehalten);
  // The cell the last context menu was opened on (-1, -1 after load).
  void MenueZelleSetzen(int spalte, int zeile) {
    lMenueSpalte = spalte;
    lMenueZeile = zeile;
  }

  // "Drucken": the plan through the table print preview.
  void SchliessplanDrucken();
  // Fills the print control in the locking-plan layout.
  void DruckFuellen(print::CrvPrint* rv) const;

  // Colours every cell of grid 1 (matrix), 2 (cylinder table) or 3 (key-group table).
  void Faerben(int tabelle, int32_t farbe);

  // Layout and splitter.
  int TeilungX() const { return lTeilungX; }
  int TeilungY() const { return lTeilungY; }
  void LayoutAnwenden();
  // The splitter button dragged by (x, y) twips.
  void SplitterZiehen(double wegX, double wegY);
  const QStringList& SPWerte() const { return sSPWerte; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Laden();
  void GitterEinrichten();
  void SchliessplanFuellen();
  void SPINIlesen();
  void SPINIanwenden();
  int Zahlenhoehe(int zeile) const;
  void ZahlenGanz();
  void SPINIschreiben();
  void ScrollVerbinden();
  void Fokus(grid::CellGrid* g);
  double ClientTwipsBreite() const;
  double ClientTwipsHoehe() const;
  void LoeschenAusfuehren(bool gruppe, bool positionBehalten);

  SchliessplanDaten daten_;
  std::vector<int64_t> iZylinderID;  // row -> cylinder id
  std::vector<int64_t> lGruppenID;   // column -> group id
  int lMenueSpalte = -1, lMenueZeile = -1;
  QStringList sSPWerte;
  bool spIniUnlesbar_ = false;
  int lTeilungX = 30, lTeilungY = 30;
  bool bScrollSperre = false;
  QPointF zugStart_;
  QWidget* flaeche_ = nullptr;  // the client area below the menu bar
  QSize normalGroesse_;         // the last size in the normal state, in twips
  int scrollZiel_ = -1;  // opened from a plan: the first row once the window shows
};

// The colouring entry: false when the locking plan is not open.
bool SchliessplanFaerben(int tabelle, int32_t farbe);

// The three grids filled from the plan's data: the marks into `matrix`, the cylinder rows into
// `zylinder`, the group rows into `gruppen`; at least `zeilenMax` rows and `spaltenMax` columns,
// grown by what the data needs plus one. Rows and columns the grids gained get their sizes.
void SchliessplanGitterFuellen(grid::CellGrid* matrix, grid::CellGrid* zylinder, grid::CellGrid* gruppen,
                               const SchliessplanDaten& d, int zeilenMax, int spaltenMax);
// The print of the plan in layout 1: title, the head lines `kopf` (ph.ini), the cylinder
// columns and group rows with the widths of sp.ini (`spWerte`), the cells and marks.
void SchliessplanDruckFuellen(print::CrvPrint* rv, const SchliessplanDaten& d, const QStringList& spWerte,
                              const QStringList& kopf);

}  // namespace locking

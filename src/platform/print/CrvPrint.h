// CrvPrint: the table print control. A printing window fills it with one print of one or
// more tables (layout, title, head lines, columns, cells and, for the locking-plan matrix,
// key-group rows, key-group values and marks); the control lays the print out on the pages
// of the current printer, shows one page at a time and prints them.
//
// Width unit: 4 twips, so a list that passes its screen column widths in twips divided by 4
// prints its columns as wide as they are on the screen (narrowed together when the table is
// wider than the page). Key-group row heights come in the same unit. Page look, heads and
// the matrix bands: Tabellendruck.h. Every page carries the date at the left of its footer
// and "Seite p von n" at the right.
//
// The pages are counted for the printer the control prints on: the one chosen in
// PrinterSetup once the user has chosen one there, until then the program's current printer
// as it is at the moment of asking (with no printer installed, A4 paper).
#pragma once

#include "platform/print/Tabellendruck.h"

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

class QPrinter;

namespace print {

class CrvPrint : public QWidget {
  Q_OBJECT
 public:
  static constexpr double kTwipsProEinheit = 4.0;

  explicit CrvPrint(QWidget* parent = nullptr);
  ~CrvPrint() override;

  // The layout of the table the next ClearTable starts: 0 table, 1 locking-plan matrix,
  // 2 further table. A new control is in layout 0.
  void SetLayout(int16_t layout);
  // Layout 0 or 1: discards the print and starts an empty one; layout 2: starts a further
  // table after the tables filled so far.
  void ClearTable();
  void SetTitle(const QString& text);
  void AddHeadLine(const QString& text);
  void AddColumn(int32_t breite, const QString& ueberschrift);
  // The next cell, row by row from the left. A text handed over (a temporary, or moved) is
  // kept as it is: a list of thousands of rows then neither copies nor touches its texts.
  void AddCell(QString text);
  // The next cells, row by row from the left, handed over whole (the first cells of a table
  // are taken as they are, without a copy).
  void AddCells(std::vector<QString> zellen);
  // Layout 1: a key-group row (its height and its label).
  void AddGroupRow(int32_t breite, const QString& bezeichnung);
  // Layout 1: the next key-group value, group after group, one per key-group row.
  void AddGroupCell(const QString& text);
  // Layout 1: the next matrix cell of the current row, one per key group.
  void AddMark(bool gesetzt);

  // Pages for the printer and page settings in use and the head setting; 0 when nothing is
  // filled.
  int16_t PageCount();
  // Shows page `seite` (from 0).
  void ShowPage(int16_t seite);
  void Refresh();
  // The print dialog: printer, paper and orientation for this control's prints.
  void PrinterSetup();
  // 1: the head on every page; 0 (a new control): on the first page only.
  void SetHeadsOn(int16_t an);
  // Prints every page.
  void PrintPages();

  const Tabellendruck& Inhalt() const { return druck_; }
  int16_t AktuellesLayout() const { return static_cast<int16_t>(layout_); }
  int AngezeigteSeite() const { return seite_; }
  // The printer the control prints on now.
  QString Druckername() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Tabelle& tabelle();
  Seitenmasse masse() const;
  const Tabellensatz& satz();

  Tabellendruck druck_;
  int layout_ = 0;
  int seite_ = 0;
  std::unique_ptr<QPrinter> eingerichtet_;  // chosen in PrinterSetup
  QString eingerichtetName_;
  std::optional<Tabellensatz> satz_;
  bool geaendert_ = true;
};

}  // namespace print

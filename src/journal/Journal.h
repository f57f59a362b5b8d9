// "Journal": every entry of the invoice journal in Grid1 (one table column a grid column),
// the open entries red, "Zeige nicht Erledigte" listing only those in Grid10 (same place),
// the marked entry's number in Text14 for the context menus, and "VRSG Abrechnung >>".
#pragma once

#include "core/Fenster.h"
#include "journal/model/Abrechnungseinstellungen.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace journal {

class Journal : public QDialog, public core::EinzelFenster<Journal> {
  Q_OBJECT
 public:
  Journal();
  ~Journal() override;

  // Refills Grid1 from the table and shows it (captions 13 to 15 "Res1".."Res3").
  void Actu1();
  // Paints the cells 1 to 59 of every open entry of Grid1 red.
  void Color();
  // "Zeige nicht Erledigte" on: the open entries of Grid1, in its order, in Grid10.
  void Check20_Click();
  // "VRSG Abrechnung >>".
  void Command2_Click();
  void Grid1_Click(int zeile, int spalte);
  void Grid1_MouseDown(int button, int zeile);
  void Grid10_Click(int zeile, int spalte);
  void Grid10_MouseDown(int button, int zeile);

  grid::FlexGrid* Grid1;
  grid::FlexGrid* Grid10;
  QLineEdit* Text14;
  QCheckBox* Check20;
  QPushButton *Command2, *Command12, *OKButton;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Fuellen(bool nachLaden);
  void BreitenLesen();
  void BreitenSchreiben();
  QString journalIni() const;

  Kontonummern konten_;
};

// Registers "Journal" and the journal's context menu entries.
void JournalRegistrieren();

}  // namespace journal

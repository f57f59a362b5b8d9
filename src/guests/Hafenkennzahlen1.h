// "Hafenkennzahl Definition": the harbour codes (kennzahlen of marina.mdb) in a list, printed
// on request; "Bezeichnung Ändern" (hbezaendern) types a new or a changed entry. The list's
// menu mnu1 acts on the entry marked by the last click on a row (Text1 to Text3), as the list
// showed it: an entry another workstation changed since the fill is neither changed nor
// deleted, the refusal names it with what changed and the list is filled anew.
#pragma once

#include "core/Fenster.h"
#include "core/model/Gezeigt.h"
#include "core/model/Satzstand.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace guests {

class Hafenkennzahlen1 : public QDialog, public core::EinzelFenster<Hafenkennzahlen1> {
  Q_OBJECT
 public:
  Hafenkennzahlen1();

  // Refills the list from the table; the marked entry stays as it is.
  void refresher();
  // A mouse button pressed on a row: the right one pops mnu1 first (on the header row it
  // refuses), then the row becomes the marked entry.
  void Tabelle1_MouseDown(int knopf, int zeile);
  void Command5_Click();  // "Liste Drucken"
  // Parked beyond the right edge (the keyboard reaches them): "Neu" asks for a name and a
  // code and adds the row; Command1 refills with the code column at 10 %; Command2 colours the
  // list's background; Command3 does nothing.
  void Command4_Click();
  void Command1_Click();
  void Command2_Click();
  // The marked entry empty again (after an entry was stored).
  void AuswahlLeeren();
  // The marked entry's row as the list showed it; the change refuses another workstation's
  // edit since.
  const core::Satzstand& Stand() const { return stand_; }
  // Every column of the entries the list shows, from its last fill.
  const core::Gezeigt& Gezeigte() const { return gezeigt_; }
  // Marks the entry whose key Text3 holds afresh as the list shows it (after a refill: a
  // refused change shows the stored values).
  void NeuMarkieren();

  grid::FlexGrid* Tabelle1;
  QPushButton *OKButton, *CancelButton, *Command5;
  QPushButton *Command4, *Command1, *Command2, *Command3;
  QLabel *Label1, *Label2, *Label3;
  QLineEdit *Text1, *Text2, *Text3;

 private:
  void fuellen(double kennzahlAnteil);
  core::Gezeigt gezeigt_;
  core::Satzstand stand_;
};

// "Bezeichnung Ändern": the name and the code of a harbour. New-entry mode (Command1 shown):
// "OK" adds a row; change mode: "OK" (OKButton) replaces the marked entry.
class hbezaendern : public QDialog, public core::EinzelFenster<hbezaendern> {
  Q_OBJECT
 public:
  hbezaendern();

  void newentry();  // empty boxes, new-entry mode
  void refresh2();  // the marked entry of the list into the boxes
  void Command1_Click();
  void OKButton_Click();

  QLabel *Label1, *Label2;
  QLineEdit *Text1, *Text2;
  QPushButton *OKButton, *Command1, *CancelButton;

 private:
  bool Pruefen();
  void Gespeichert();
};

// The entries of the list's menu mnu1, on the marked entry.
void HafenbezeichnungAendern();  // "Bezeichnung Ändern"
void HafenkennzahlNeu();         // "Neuer Eintrag"
void HafenkennzahlEntfernen();   // "Eintrag Löschen"

}  // namespace guests

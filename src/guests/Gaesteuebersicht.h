// The guest overviews, "Gästeliegeplatz - Übersicht" (Gaesteuebersicht) and "Gästeliegeplatz -
// Übersicht2" (Gaesteuebersicht2): one window class with a setting for the second window, not
// two copies. Four tabs: the total list of every receipt ("Gesamtübersicht"), the receipts of
// a month ("Monatsauswertung"), the year statistics with the comparison of two years
// ("Monatsübersicht") and the annual overview ("Jahresübersicht"); every table prints and
// goes to Excel. The settings band below holds the column switches of gu.ini, shared by both
// windows.
//
// The second window shows the revenue of the year tables in CHF and EUR, the month's CHF total
// in Text1, sorts its total list by receipt number when it opens, keeps a hidden copy of the
// whole table (GridH) and posts the CHF fees to the journal (">> JOURNAL").
//
// The evaluations are computed from the texts of the total list (guests/model/Uebersicht.h);
// the windows show what those functions return.
#pragma once

#include "core/Fenster.h"
#include "core/model/Gezeigt.h"
#include "guests/model/Uebersicht.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QWidget;

namespace grid {
class CellGrid;
class FlexGrid;
}  // namespace grid

namespace guests {

class GaesteuebersichtFenster : public QDialog {
  Q_OBJECT
 public:
  // `zweites`: the second window's layout and behaviour.
  GaesteuebersichtFenster(const char* name, const QString& titel, bool zweites);
  // The lists' cells and the copy of the receipts go with the window, and the heap they took
  // is given back to the system: a closed overview keeps none of its receipts' memory.
  ~GaesteuebersichtFenster() override;

  bool Zweites() const { return zweites_; }

  // --- the window's public operations
  void anzgri();            // gu.ini read anew, the total list's widths
  void anzgri2();           // gu.ini read anew, the month list's widths
  bool SPini();             // the 27 check boxes into gu.ini (false: not written, message shown)
  void schaltersetzen20();  // the check boxes from sSchalter
  void monatsfrage();       // the month list from the query "Monatsauswertung" (nothing calls it)
  void monatsfrage2();      // its step-by-step variant with messages (nothing calls it)
  void aktualisierung10();  // the total list emptied and filled again (after a cancellation or its refusal)
  void monatsfrage3();      // the month list from the total list
  void zeiger();            // the month controls shown, the tab left as it is
  void anzgri20();          // the annual overview's headings

  // --- handlers
  void TabStrip1_Click(int index);  // 1..4
  void Command6_Click();            // "Einstellungen"
  void Command7_Click();            // "Speichern"
  void Combo1_Click();              // a month chosen
  void Combo4_Click();              // year statistics
  void Combo5_Click();              // year comparison
  void Combo6_Click();              // annual overview
  void Command2_Click();            // "Aktualisierung 1": the nine-column refill (parked)
  // A mouse press on the total list (button 1 left, 2 right) on a row.
  void Grid1_MouseDown(int knopf, int zeile);
  // The print buttons; true when printed.
  bool Command5_Click();   // "Gesamtliste Drucken"
  bool Command1_Click();   // "Liste Drucken"
  bool Command9_Click();   // year statistics
  bool Command11_Click();  // comparison
  bool Command13_Click();  // annual overview
  // The Excel buttons; the file written, empty when none.
  QString Command4_Click();   // total list
  QString Command3_Click();   // month list, after its check
  QString Command8_Click();   // year statistics
  QString Command10_Click();  // comparison
  QString Command12_Click();  // annual overview
  QString Command15_Click();  // GridH (parked)
  void Command14_Click();     // ">> JOURNAL"

  // The grid copied to a new workbook with that sheet name; the file written.
  QString exceltabelle(const grid::FlexGrid& g, const QString& blatt);
  // Where the workbooks go (empty: the user's documents); tests set it.
  QString exportVerzeichnis;

  bool EinstellungenOffen() const;
  QString vMonatJahr;
  Schalter sSchalter;

  QTabBar* TabStrip1;
  grid::FlexGrid *Grid1, *Grid2, *Grid10, *Grid11, *Grid20, *GridH;
  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
  QPushButton *OKButton, *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7;
  QPushButton *Command8, *Command9, *Command10, *Command11, *Command12, *Command13, *Command14, *Command15;
  QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6;
  QLabel *Image1, *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
  QLineEdit *Text1, *Text2, *Text16, *Text17;
  std::array<QLineEdit*, 13> Differenzfelder;  // Text3 .. Text15
  std::array<QCheckBox*, kSchalterAnzahl> Check;  // item k: Check<k + 1>
  grid::CellGrid* Cell1;

 private:
  void gesamtliste();
  void gesamtlisteFuellen(bool mitRoh);
  void jahrestabelle(grid::FlexGrid* g, const std::vector<QStringList>& t);
  void feldSetzen(QLineEdit* feld, const Differenzfeld& f);
  void monatslisteVorbereiten();
  bool drucken(const grid::FlexGrid& g, const QString& titel);

  const bool zweites_;
  QWidget* einstellungen_;  // the settings band
  // the controls of the total list, of the monthly evaluation, and none (the other tabs)
  QWidget *knoepfeGesamt_, *knoepfeMonat_, *knoepfeLeer_;
  // the receipts the total list shows, from its last fill, in the columns it shows and those
  // the row menu's entries read: what those entries act on
  core::Gezeigt belege_;
};

class Gaesteuebersicht : public GaesteuebersichtFenster, public core::EinzelFenster<Gaesteuebersicht> {
  Q_OBJECT
 public:
  Gaesteuebersicht();
};

class Gaesteuebersicht2 : public GaesteuebersichtFenster, public core::EinzelFenster<Gaesteuebersicht2> {
  Q_OBJECT
 public:
  Gaesteuebersicht2();
};

}  // namespace guests

// "Journal": every entry of the invoice journal in Grid1 (one table column a grid column),
// the open entries red; in the same place Grid10, the entries a filter chose (name, account,
// harbour, "Zeige nicht Erledigte", the period of "DatumFilter" with its total row); the
// marked entry's number in Text14 for the context menus; the column switches, the Excel
// export, the frame "Neue Rechnung", the import of the fee deductions and "VRSG Abrechnung >>".
#pragma once

#include "core/Fenster.h"
#include "core/Mausrad.h"
#include "core/model/Gezeigt.h"
#include "journal/model/Abrechnungseinstellungen.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>
#include <functional>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
class Zeilenansicht;
}

namespace journal {

class Journal : public QDialog, public core::EinzelFenster<Journal>, public core::MausradFenster {
  Q_OBJECT
 public:
  Journal();
  ~Journal() override;

  // Refills Grid1 from the table and shows it (captions 13 to 15 "Res1".."Res3").
  void Actu1();
  // Paints the cells 1 to 59 of every open entry of Grid1 red.
  void Color();
  // The column switches: applied to the widths, and loaded from journals.ini (never one off).
  void Blende();
  void Blende2();
  // Every list of the window under the cursor scrolls one page.
  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;
  // The fee of "Neue Rechnung": quantity times unit price.
  void berexx();

  // "Zeige nicht Erledigte" on: the open entries of Grid1, in its order, in Grid10.
  void Check20_Click();
  void Command2_Click();   // "VRSG Abrechnung >>"
  void Command5_Click();   // reload
  void Command9_Click();   // "Anwenden" of the period
  void Command13_Click();  // "Speichern" of "Neue Rechnung"
  void Command17_Click();  // the fee deductions
  // "Tabelle > Excel" of Grid1 or Grid10: the file written (empty when nothing was exported).
  QString Excel(bool gefiltert);
  void Grid1_Click(int zeile, int spalte);
  void Grid1_MouseDown(int button, int zeile);
  void Grid10_Click(int zeile, int spalte);
  void Grid10_MouseDown(int button, int zeile);
  // Makes the pressed row the entry a right-button menu acts on; false outside the rows.
  bool MenueZeile(grid::FlexGrid* g, int zeile);
  // "markierten Datensatz Löschen": the entry `nr` of the open entries, asked first; one
  // changed or deleted elsewhere since the fill is refused and the lists filled anew.
  void OffenenEintragLoeschen(qint64 nr);
  void Grid6_Click(int zeile, int spalte);
  void NeueRechnungOeffnen();  // "Neue Rechnung Erstellen"

  grid::FlexGrid *Grid1, *Grid10;
  QLineEdit* Text14;
  QCheckBox* Check20;
  QPushButton *Command2, *Command12, *OKButton;
  // the filter bar
  QPushButton *Command5, *Command4, *Command6, *Command8;
  QLineEdit* Text1;
  QComboBox *Combo1, *Combo2;
  // the Excel buttons of Grid1 and of Grid10
  QPushButton *Command3, *Command11;
  // Where the Excel lists go (empty: the user's documents); tests set it.
  QString exportVerzeichnis;
  // "DatumFilter"
  QGroupBox* Frame2;
  QCalendarWidget *MonthView1, *MonthView2;
  QLineEdit *Text16, *Text15;
  QPushButton *Command14, *Command16, *Command9;
  // the column switches "Anrede" .. "KontoNr 10" (Schalter[1] .. Schalter[19], named Check1..Check19)
  QGroupBox* Frame1;
  std::array<QCheckBox*, 20> Schalter{};
  QPushButton *Command10, *Command1;
  // "Neue Rechnung"
  QGroupBox *Frame3, *Frame4;
  grid::FlexGrid *Grid5, *Grid6;
  QLineEdit *Text11, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text13, *Text2, *Text12, *Text3, *Text4;
  QComboBox* Combo4;
  QPushButton *Command7, *Command15, *Command18, *Command13, *Command17;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  int Fuellen(bool nachLaden);
  void BreitenLesen();
  void BreitenSchreiben();
  // A damaged journal.ini or journals.ini is named once an opening, not at every refill.
  void DateiMelden(const QString& meldung);
  QStringList gemeldet_;
  QString journalIni() const;
  // Grid1 or Grid10 in view, with its Excel button; "Anrede" off.
  void Ansicht(bool gefiltert);
  // Grid10 rebuilt from Grid1: the captions, the widths and every row the test passes.
  void Grid10Aufbauen(const std::function<bool(const grid::Zeilenansicht&)>& test);
  QStringList Zeile(int r) const;
  void NameFiltern();
  void ListenFiltern(const QString& text, bool (*test)(const grid::Zeilenansicht&, const QString&));
  void Zurueck();
  void KundenSuchen();
  // A date typed into a box of the period moves its month view; false (with the message)
  // when the text is no date.
  bool DatumUebernehmen(QLineEdit* box, QCalendarWidget* ansicht);
  void Zusammenstellung(const std::array<double, 10>& summen, double gesamt);

  Kontonummern konten_;
  // every column of the open entries, read with Grid1's fill from the same state of the file
  core::Gezeigt offen_;
  // Grid1's open entries are red since its last fill (sorts move the colours with the rows).
  bool gefaerbt_ = false;
};

// Registers "Journal", "Journal.Actu1" and the journal's context menu entries.
void JournalRegistrieren();

}  // namespace journal

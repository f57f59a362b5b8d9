// "Liegeplätze anzeigen": the berth list beside the plans. The left part holds the list Grid1
// (berth number and plan; the drawing number and the row key in columns 2 and 3 beyond the
// visible width) with "alle Pläne" and "nur Markierte"; widened, the window shows four search
// frames ("Allgemein", "Detailsuche", "Bootsdaten", "Mieter") whose searches fill the list,
// and "Zeige auf Plan" marks the hits of the last search on every plan. The menu "Optionen"
// prints the list and the berths' data and starts a serial letter.
//
// The list follows the selection on the plans (BeiSelektierung, red rows), a click on a row
// selects or deselects its polygon. It never moves the program-wide rsLiegeplatz: its lookups
// use queries of their own. While it changes plan selections, bSelektionMelden is cleared and
// given back afterwards; after a query search the list stops following the plans' selection
// until its next refill or row click.
//
// Event rules of the boxes: emptying other boxes before a search is a reset (their handlers
// do not run); the "C" buttons' emptying of a value box runs that box's change handling;
// check boxes set by the program run their click handling; a combo box's pick runs its Click.
#pragma once

#include "berth/model/Liegeplatzsuche.h"
#include "core/Fenster.h"
#include "core/Mausrad.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTabBar;

namespace grid {
class FlexGrid;
}

namespace berth {

class DlgRaumAnz : public QWidget, public core::EinzelFenster<DlgRaumAnz>, public core::MausradFenster {
  Q_OBJECT
 public:
  DlgRaumAnz();
  ~DlgRaumAnz() override;

  // Shows the window modeless over the main window (loading it when it is not open).
  static DlgRaumAnz* Zeigen();

  // --- list part
  grid::FlexGrid* Grid1;
  QCheckBox* Check1;        // "alle Pläne"
  QCheckBox* Check2;        // "nur Markierte"
  QPushButton* Command1;    // "SUCHE >>"
  QPushButton* OKButton;    // "Schließen"
  QLabel* Label19;          // "<n> Datensätze"
  QProgressBar* ProgressBar1;
  // --- search panel
  QTabBar* TabStrip1;
  QGroupBox *allgemein, *Platzdaten, *Bootsdaten, *Pachter;
  QPushButton* Command2;    // "<< Ausblenden"
  QPushButton* Command3;    // "Hilfe"
  QPushButton* Command4;    // "Zeige auf Plan"
  // "Algemeine Suche"
  QComboBox *Combo10, *Combo1, *Combo14, *Combo16, *Combo17;
  QLineEdit *Text1, *Text2;
  // "Platzdaten"
  QCheckBox *Check3, *Check9, *Check7, *Check8, *Check5, *Check4, *Check10, *Check6;
  QComboBox *Combo11, *Combo12, *Combo13, *Combo3, *Combo4, *Combo5, *Combo2;
  QPushButton *Command6, *Command7, *Command8;
  // "Bootsdaten", "Mieterinformation"
  QComboBox *Combo6, *Combo7, *Combo8, *Combo15, *Combo9;
  QListWidget *List1, *List2;
  QLineEdit *Text3, *Text4;
  // menu "Optionen"
  QMenuBar* menu;
  QAction *serienbiref3, *listdruck, *platzdruck, *voreinst;

  // --- state
  QString sSuchart = QStringLiteral("1");
  QString sTrefferPlatzNr, sTrefferPlan;
  bool bMassAngabe = false;
  std::optional<Kriterien> kriterien;                 // the eight criteria, unset until a click
  std::vector<std::pair<QString, QString>> GridMM;    // tenant hits: berth number, hit text
  std::vector<std::pair<Listenzeile, QString>> GridMMZeilen;  // each hit's own row and plan id
  std::vector<Kombizeile> grid7;                      // header, hits, one empty row
  std::vector<Masszeile> Grid2, Grid3, Grid4, Grid5;  // dimension list and stage lists
  bool folgtAuswahl() const { return folgtAuswahl_; }

  // --- public procedures
  void platznummernsuche1();
  void platzsuche1();
  void bootsdatensuche1();
  void pachtersuche1();
  void pers1();
  void DatenAktualisieren();
  void BeiSelektierung();
  void checker();
  void TrefferZeigen();     // "nur Markierte", then "alle Pläne"
  void AuswahlMarkieren();  // marks the selected row range and selects its berths
  // The rows after the header: the berth number as shown (column 0) and the berth key of
  // column 3 (0 for a row without a berth record, such as "(undefiniert)" or an empty row).
  QList<QPair<QString, int64_t>> Platzliste() const;
  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;

  // --- handlers (public so the program's tests can raise them)
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void TabStrip1_Click();
  void Grid1_Click(int row, int col);
  void Grid1_MouseDown(int button, int row);
  void Grid1_Scroll();
  void listdruck_Click();
  void platzdruck_Click();
  void serienbiref3_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  // A pick from a combo box's or list's entries (as the user's pick does).
  void Waehlen(QComboBox* box, const QString& text);
  void Waehlen(QListWidget* liste, int zeile);
  // Typing: sets the text of a box as the user's typing does (its Change runs).
  void Tippen(QComboBox* box, const QString& text);
  void Tippen(QLineEdit* box, const QString& text);

  int BreiteTwips() const;
  int HoeheTwips() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void Laden();
  void Entladen_();
  void Verbinden();
  void Breite(int twips);
  void Hoehe(int twips);
  void RahmenZeigen(QGroupBox* sichtbar);
  void ModusSchalten(QGroupBox* rahmen, int tab, const QString& art);
  void ListeLeeren(int spaltenbisSel);
  void ZeilenMarkieren(bool alle);
  std::vector<int> PlanPositionen(bool alle) const;
  void Meldung(const QString& text);

  // the query search of every search frame
  using Treffer = std::function<void(const db::Recordset&, int r)>;
  void Abfragesuche(const QString& abfrage, const QString& wert, const Treffer& jeTreffer = {},
                    const std::function<void()>& vorLauf = {});
  void ZeileSchreiben(int r, const Listenzeile& z);
  // the handlers of the search frames
  void Combo1_Click();
  void Combo1_Change();
  void Combo10_Suche(bool klick);
  void Combo14_Suche();
  void Text1_Change();
  void Text1_Click();
  void Combo16_Click();
  void Combo17_Click();
  void Kennzeichen2_Suche(const QString& text);
  void Combo6_Click();
  void Combo7_Click();
  void Combo8_Change();
  void List2_Click();
  void Combo9_Change();
  void List1_Click();
  void KriterienKlick(QCheckBox* box);
  void KombiSuche();
  void KombiSucheMitMass();
  void Grid7Bauen();
  void PlatzdatenLaden();
  void PlatzMassFilter(QComboBox* operatorBox);
  void MassC(QComboBox* op, QComboBox* wert);
  // "Zeige auf Plan"
  bool AbfrageMarkieren(const QString& abfrage, const std::optional<QString>& wert, int spalteB, int spalteP,
                        bool panels, const std::function<bool(const db::Recordset&)>& bedingung = {});
  void HafenSucheAufPlan();
  void PaechterAufPlan();
  void BegriffAufPlan(QComboBox* box, const QString& abfrage, int spalteP, const QString& meldung, bool panels);
  void BootsnameAufPlan();
  void FilterlisteAufPlan();
  void ZeigPType();
  void KombiSucheAufPlan();
  void StatusPanels(bool beide);

  bool folgtAuswahl_ = true;
  bool laedt_ = false;
  // the measure rows of "Platzdaten", laid out from the font once the window is built
  struct MassZeile {
    QComboBox* op;
    QComboBox* wert;
    QLabel* beschriftung;
  };
  std::vector<MassZeile> massZeilen_;
  void MassZeilenLegen();
  int breitPx_ = 0;          // the wide window's width (the search panel shown)
  int fortschrittMehr_ = 0;  // what the progress bar may grow beyond its laid-out width
  QString caption_;
};

// Registers the berth list's entries in P().dienste.
void ListeRegistrieren();

}  // namespace berth

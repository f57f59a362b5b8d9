// The waiting-list window: four lists of applicants on four tabs, each with its grid, its
// details panel "Daten zum Gesuchsteller" and its buttons, and the shared controls (journal
// transfer, table view, "Beenden"). One window for every list set: the water-berth list
// `warteliste` and the dry-berth list are this window on their own database.
#pragma once

#include "core/Mausrad.h"
#include "waitinglist/model/Auswahl.h"
#include "waitinglist/model/Listensatz.h"
#include "waitinglist/model/Uebertragung.h"
#include "waitinglist/model/Warteliste.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace waitinglist {

// Pieces every list window of this folder uses.
// Fills a list grid: row 0 the headers (as many columns as `koepfe`), then one row per entry
// with its running number, red from column 1 for a flagged entry, every row unmarked; a
// relocation list 1 holds its country in column 21.
void ListeInGrid(grid::FlexGrid* g, const Listeninhalt& inhalt, const QStringList& koepfe);
// The mark walk: every numbered row gets `farbe` in column 0.
void ZeilenFaerben(grid::FlexGrid* g, int32_t farbe);
// For the letters: the text of a window's control by name (a tick box "-1"/"0"; the empty text
// for no such control), and the cells of a grid's marked rows in the order shown.
QString SteuerelementText(const QWidget* fenster, const QString& name);
QList<QStringList> MarkierteGridZeilen(const grid::FlexGrid* g);
// The remark counter "<n> von 255 Zeichen"; a longer remark is cut to 255 (which counts anew).
void BemerkungZaehlen(QPlainTextEdit* bemerkung, QLabel* zaehler);
// The header colours of the status viewer's categories (status.ini items 1 to 3); without the
// file the grids keep theirs.
void KategorieFarbenSetzen(grid::FlexGrid* einheimische, grid::FlexGrid* auswaertige, grid::FlexGrid* einkauf);
// The widths "<< Speichern" stores: columns 0 and 1 as list 1 shows them, a switched-on column
// its remembered width (500 when it was read hidden), a switched-off one 0.
QList<int> SchalterBreiten(const grid::FlexGrid* g1, const std::array<QCheckBox*, 16>& schalter, const QStringList& items);
// The widths of columns 0 to 17 as the grid shows them ("Beenden").
QList<int> GridBreiten(const grid::FlexGrid* g);
// Writes the list set's width file; a failure is reported and gives false.
bool BreitenSichern(const Listensatz& satz, const QList<int>& breiten);

class Wartelistenfenster : public QDialog, public core::MausradFenster {
  Q_OBJECT
 public:
  // The controls of one list, by the names of the window.
  struct Listenteil {
    QGroupBox* rahmen = nullptr;       // Frame1, Frame3, Frame6, Frame8
    QGroupBox* details = nullptr;      // Frame2, Frame4, Frame7, Frame9
    grid::FlexGrid* grid = nullptr;
    QComboBox* anrede = nullptr;
    QComboBox* bootstyp = nullptr;
    std::array<QLineEdit*, 18> text{};  // by applicant ordinal 2..16 (1, 14, 17 are not line edits)
    QPlainTextEdit* bemerkung = nullptr;
    QCheckBox* achtung = nullptr;
    QLabel* zaehler = nullptr;          // Label57, Label55, Label56, Label58
    QPushButton *neu = nullptr, *aendern = nullptr, *loeschen = nullptr, *drucken = nullptr, *excel = nullptr,
                *vorlagen = nullptr, *einstellungen = nullptr, *alleMarkieren = nullptr, *markierungAufheben = nullptr,
                *serienbrief = nullptr, *zuweisen = nullptr;
    QLineEdit* eingangKopie = nullptr;  // Text15, Text30, Text60 (lists 3 and 4)
    QLineEdit* nameKopie = nullptr;     // Text14, Text29, Text59 (lists 3 and 4)
  };

  // `liegeplatzId` != 0: opened from the berth data sheet for this berth.
  Wartelistenfenster(const Listensatz& satz, int64_t liegeplatzId);

  // The refresh of list n (tabZeiger, tabZeiger2, ...).
  void ListeFuellen(int n);
  void tabZeiger() { ListeFuellen(1); }
  void tabZeiger2() { ListeFuellen(2); }
  void tabZeiger3() { ListeFuellen(3); }
  void tabZeiger4() { ListeFuellen(4); }
  void Breiter();
  void finner();
  void TabWaehlen(int n);
  void GridKlick(int n, int zeile, int spalte);
  void DatenAendern(int n);
  void Loeschen(int n);
  void Zuweisen(int n);
  void JournalUebertragen();
  void Drucken(int n);
  QString Excel(int n);
  void EinstellungenZeigen();
  void Speichern();
  void Markieren(int n, bool markiert);
  void NeuAnmeldung(int n);
  void Vorlagen(int n);
  void Serienbrief(int n);
  void Beenden();
  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;

  // The panel as the letter dialogs read it: the text of a control by name, and the marked
  // rows of list n (their grid texts).
  QString PanelText(const QString& steuerelement) const;
  QList<QStringList> MarkierteZeilen(int n) const;

  Angaben PanelAngaben(int n) const;
  const Listenteil& teil(int n) const { return teile_.at(static_cast<size_t>(n - 1)); }
  const Auswahl& auswahl() const { return auswahl_; }
  const Listensatz& satz() const { return satz_; }
  int32_t Markierfarbe(int n) const;

  QTabBar* TabStrip1 = nullptr;
  QPushButton* Command47 = nullptr;  // ">> JOURNAL"
  QLineEdit* Text79 = nullptr;       // date of the last transfer
  QLineEdit* Text64 = nullptr;       // selection key
  QPushButton* OKButton = nullptr;   // "Beenden"
  QGroupBox* Frame5 = nullptr;       // "Tabellenansicht"
  std::array<QCheckBox*, 16> schalter{};  // Check3 .. Check18
  QPushButton* Command11 = nullptr;  // "<< Speichern"
  QStringList sSpaltenbreite;
  Uebertragungsvorgaben vorgaben;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  const Listensatz& satz_;

 private:
  void Aufbauen();
  void Laden();
  void PanelLeeren(int n);
  void PanelFuellen(int n, int zeile);
  void BemerkungGeaendert(int n);
  const db::Database& datenbank() const;

  int64_t liegeplatzId_ = 0;
  std::array<Listenteil, 4> teile_;
  // Each list's clicked applicant as the click showed it: "Daten Ändern" refuses another
  // workstation's change since.
  std::array<berth::Satzstand, 4> staende_;
  Auswahl auswahl_;
  bool fuellt_ = false;
};

}  // namespace waitinglist

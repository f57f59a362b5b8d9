// The frame every list window of this folder stands on: its lists on tabs, each list with its
// grid, its details panel "Daten zum Gesuchsteller" and its buttons, and at the right the table
// view "Tabellenansicht", "<< Speichern" and "Beenden". A window describes its lists in a
// `Fensterbild` (the names of their controls, the panel's labels and places, the grid headers);
// the water- and dry-berth lists (`Wartelistenfenster`) and the relocation lists (`Warteliste3`)
// are two such descriptions on their list sets.
#pragma once

#include "core/model/Gezeigt.h"
#include "core/model/Satzstand.h"
#include "core/Mausrad.h"
#include "waitinglist/model/Auswahl.h"
#include "waitinglist/model/Listensatz.h"
#include "waitinglist/model/Warteliste.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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
// The open database of the list set: wartelisteT.mdb or warteliste.mdb.
const db::Database& ListenDatenbank(const Listensatz& satz);

// Panel controls that are no applicant field (those are placed by their ordinal 1 to 17).
enum Panelsonder : int {
  kPanelLand = 18,     // the country box (with its label)
  kPanelWunsch,        // the place-wish box (labelled as ordinal 15)
  kPanelZaehler,       // the remark counter (no label)
  kPanelAchtung,       // "ACHTUNG !" (no label)
  kPanelPruefen,       // "Prüfen" (no label)
};

// A control's place in a panel's grid; a labelled control has its label in the column left of it.
struct Panelplatz {
  int was;  // ordinal 1..17 or a Panelsonder
  int zeile, spalte, breite = 1;
};

// The names of one control in each list (nullptr: the list has none).
using Listennamen = std::array<const char*, 4>;

struct Knopfbild {
  Listennamen namen;
  const char* text;
};

// What a list window looks like: its lists' controls by name, the panels and the grid headers.
struct Fensterbild {
  int listen = 4;
  std::array<Listennamen, 18> felder{};  // by ordinal: 1 and 14 combo boxes, 17 the remark, the rest line edits
  Listennamen wunsch{}, land{};          // the place-wish combo box and the country box
  Listennamen rahmen{}, details{}, zaehler{}, achtung{};
  Listennamen eingangKopie{}, nameKopie{};  // hidden copies of the clicked row's date and name; a name
                                            // an earlier list uses is that list's control
  Knopfbild neu, aendern, loeschen, drucken, excel, vorlagen, serienbrief, einstellungen, alle, aufheben, zuweisen;
  Knopfbild pruefen{};                     // in the panel; no names: none
  std::array<const char*, 4> pruefenFarbe{};
  std::array<std::vector<Panelplatz>, 4> plaetze;
  // the window's own panel labels; a null text for the label every list window gives the ordinal
  std::function<QString(int ordinal, const Liste& liste)> beschriftung;
  std::function<QStringList(const Liste& liste)> koepfe;
  std::array<int, 4> briefName{4, 4, 4, 4};  // the ordinal of the box "Vorlagen" wants filled
  std::vector<int> aenderungsfelder;         // list 1's boxes whose edit shows its "Daten Ändern" again
  bool markierenRechts = false;              // "Alle Markieren" and "Markierung aufheben" at the right
  bool zuweisenOben = false;                 // the assign button heads the button column
  QString excelKopf;                         // left page header of the workbook
};

class Listenfenster : public QDialog, public core::MausradFenster {
  Q_OBJECT
 public:
  // The controls of one list, by the names of the window.
  struct Listenteil {
    QGroupBox* rahmen = nullptr;
    QGroupBox* details = nullptr;
    grid::FlexGrid* grid = nullptr;
    QComboBox* anrede = nullptr;
    QComboBox* bootstyp = nullptr;
    QComboBox* wunsch = nullptr;
    std::array<QLineEdit*, 18> text{};  // by ordinal 2..16 (1, 14, 17 are not line edits)
    QLineEdit* land = nullptr;
    QPlainTextEdit* bemerkung = nullptr;
    QCheckBox* achtung = nullptr;
    QLabel* zaehler = nullptr;
    QLineEdit* eingangKopie = nullptr;
    QLineEdit* nameKopie = nullptr;
    QPushButton *neu = nullptr, *aendern = nullptr, *loeschen = nullptr, *drucken = nullptr, *excel = nullptr,
                *vorlagen = nullptr, *serienbrief = nullptr, *einstellungen = nullptr, *alleMarkieren = nullptr,
                *markierungAufheben = nullptr, *zuweisen = nullptr, *pruefen = nullptr;
  };

  // The refresh of list n: its entries read anew, every list's widths from the width file.
  void ListeFuellen(int n);
  void Breiter();
  void finner();
  void TabWaehlen(int n);
  void DatenAendern(int n);
  void Loeschen(int n);
  void Drucken(int n);
  QString Excel(int n);
  void EinstellungenZeigen();
  void Speichern();
  void Markieren(int n, bool markiert);
  void Vorlagen(int n);
  void Serienbrief(int n);
  void Beenden();
  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;
  virtual void GridKlick(int n, int zeile, int spalte) = 0;
  virtual void NeuAnmeldung(int n) = 0;
  virtual void Zuweisen(int n) = 0;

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
  QLineEdit* Text64 = nullptr;      // selection key
  QPushButton* OKButton = nullptr;  // "Beenden"
  QGroupBox* Frame5 = nullptr;      // "Tabellenansicht"
  std::array<QCheckBox*, 16> schalter{};  // Check3 .. Check18
  QPushButton* Command11 = nullptr;       // "<< Speichern"
  QStringList sSpaltenbreite;
  bool breitenGemeldet_ = false;  // a damaged width file is named once an opening

 protected:
  Listenfenster(const Listensatz& satz, const Fensterbild& bild, int64_t liegeplatzId);

  // The tab bar, the selection key and the lists with their panels and buttons.
  void ListenAufbauen();
  // The right column: `oben` first, then the table view (switch k shows grid column k + 1,
  // captioned `schalterTexte[k]`), "<< Speichern" and "Beenden"; then the window's layout.
  void SeiteAufbauen(const QList<QWidget*>& oben, const std::array<const char16_t*, 16>& schalterTexte);
  bool eventFilter(QObject* o, QEvent* e) override;
  void PanelLeeren(int n);
  // Row `zeile` of list n into its panel and the selection: the panel's boxes, the selection
  // key, the state the change check compares with and the remembered row.
  void ZeileUebernehmen(int n, int zeile);
  // List n refilled, and the state the panel's next write of entry `id` compares with taken
  // from the row it now shows, the panel's boxes untouched: that row, or 0 (and nothing left
  // to change) when the list no longer holds the entry.
  int NeuGefuellt(int n, qint64 id);
  // Row `zeile` of list n into its panel (an empty panel for 0).
  void PanelZeigen(int n, int zeile);
  // List n refilled and the entry `id` shown in its panel as stored now (after a refused delete).
  void GespeichertZeigen(int n, qint64 id);
  // A write of the panel's entry `id` of list n (a change, an assignment, a move), run as one
  // action (core::WieGezeigtSchreiben): refused by another workstation's change or delete since
  // the list's fill, nothing is written, the list is filled anew (NeuGefuellt) and the panel
  // keeps the entries unless the user asks for the stored values. False when it was not written.
  bool PanelSchreiben(int n, qint64 id, const std::function<void()>& schreiben);
  // Each list's applicants as its last fill showed them (Listeninhalt::angezeigt).
  const core::Gezeigt& angezeigt(int n) const { return angezeigt_.at(static_cast<size_t>(n - 1)); }
  // Row `zeile`'s mark switched (column 0 in the list's mark colour or back).
  void MarkeUmschalten(int n, int zeile);
  const db::Database& datenbank() const { return ListenDatenbank(satz_); }
  Listenteil& teilRef(int n) { return teile_.at(static_cast<size_t>(n - 1)); }

  const Listensatz& satz_;
  const Fensterbild& bild_;
  int64_t liegeplatzId_ = 0;
  std::vector<Listenteil> teile_;
  // Each list's clicked entry as the list's fill showed it: "Daten Ändern" refuses another
  // workstation's change since.
  std::vector<core::Satzstand> staende_;
  // Each list's waiting applicants as its last fill showed them (Listeninhalt::gezeigt).
  std::vector<core::Listenstand> gezeigt_;
  std::vector<core::Gezeigt> angezeigt_;
  Auswahl auswahl_;

 private:
  void PanelAufbauen(int n);
  void KnoepfeAufbauen(int n);

  QWidget* listen_ = nullptr;  // the lists' frames, one shown at a time
};

}  // namespace waitinglist

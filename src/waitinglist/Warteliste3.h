// "Umplatzierung - Verwaltung" (`Warteliste3`): the three relocation lists of warteliste.mdb on
// three tabs, each with its grid, its panel "Daten zum Gesuchsteller" and its buttons, the
// table view and "Beenden". One instance: from the menu it is modeless; for the berth data
// sheet's "ZW < UMP" it opens modal on the sheet's berth with the sheet's caption and the assign
// buttons that move a tenant to that berth.
#pragma once

#include "core/Fenster.h"
#include "core/Mausrad.h"
#include "waitinglist/model/Auswahl.h"
#include "waitinglist/model/Umplatzierung.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace grid {
class FlexGrid;
}

namespace waitinglist {

class Warteliste3 : public QDialog, public core::MausradFenster, public core::EinzelFenster<Warteliste3> {
  Q_OBJECT
 public:
  // The controls of one list, by the names of the window.
  struct Teil {
    QGroupBox* rahmen = nullptr;   // Frame1, Frame3, Frame6
    QGroupBox* details = nullptr;  // Frame2, Frame4, Frame7
    grid::FlexGrid* grid = nullptr;
    QComboBox* anrede = nullptr;
    QComboBox* bootstyp = nullptr;
    QComboBox* wunsch = nullptr;    // Combo2 (list 1, hidden: the draught for the letters), Combo3, Combo9
    std::array<QLineEdit*, 18> text{};  // by entry ordinal 2..16 (1, 14 combos; 15 only list 1: Text65)
    QLineEdit* land = nullptr;          // Text66 (list 1)
    QPlainTextEdit* bemerkung = nullptr;
    QCheckBox* achtung = nullptr;
    QLabel* zaehler = nullptr;
    QLineEdit* eingangKopie = nullptr;  // Text15, Text30, Text60
    QLineEdit* nameKopie = nullptr;     // Text14, Text29, Text59
    QPushButton *neu = nullptr, *aendern = nullptr, *loeschen = nullptr, *drucken = nullptr, *excel = nullptr,
                *vorlagen = nullptr, *serienbrief = nullptr, *alleMarkieren = nullptr, *markierungAufheben = nullptr,
                *einstellungen = nullptr, *zuweisen = nullptr, *pruefen = nullptr;
  };

  Warteliste3();
  // The berth the next loading assigns to (0: opened from the menu).
  static inline int64_t sZuweisungsplatz = 0;

  void ListeFuellen(int n);
  void tabZeiger() { ListeFuellen(1); }
  void tabZeiger2() { ListeFuellen(2); }
  void tabZeiger3() { ListeFuellen(3); }
  void Breiter();
  void finner();
  void TabWaehlen(int n);
  void GridKlick(int n, int zeile, int spalte);
  void Pruefen(int n);
  void DatenAendern(int n);
  void Loeschen(int n);
  void Zuweisen(int n);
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

  // For the letters: a control's text by name, and the marked rows of list n (grid texts).
  QString PanelText(const QString& steuerelement) const;
  QList<QStringList> MarkierteZeilen(int n) const;
  Angaben PanelAngaben(int n) const;
  const Teil& teil(int n) const { return teile_.at(static_cast<size_t>(n - 1)); }
  int32_t Markierfarbe(int n) const;

  QTabBar* TabStrip1 = nullptr;
  QLineEdit* Text64 = nullptr;      // selection key
  QPushButton* OKButton = nullptr;  // "Beenden"
  QGroupBox* Frame5 = nullptr;      // "Tabellenansicht"
  std::array<QCheckBox*, 16> schalter{};  // Check3 .. Check18
  QPushButton* Command11 = nullptr;       // "<< Speichern"
  QStringList sSpaltenbreite;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Aufbauen();
  void Laden();
  void PanelLeeren(int n);
  const Liste& liste(int n) const;

  int64_t liegeplatzId_ = 0;
  std::array<Teil, 3> teile_;
  std::array<berth::Satzstand, 3> staende_;
  Auswahl auswahl_;
};

// The entries "Warteliste3", "Warteliste3.Zuweisung", "Warteliste3.Panel" and
// "Warteliste3.Markiert" in the registry.
void UmplatzierungRegistrieren();

}  // namespace waitinglist

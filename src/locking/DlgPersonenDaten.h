// The person editor "Personendaten": persons found by name, the details and photo of the
// person shown, the keys the person holds (dropped on from a key list, taken back with a
// receipt), new, save, delete, print.
//
// Every write acts on the person the window shows (its id, kept with every grid row) and on
// the key ids held with the key grid's rows, never on where a shared cursor stands.
#pragma once

#include "core/model/Gezeigt.h"
#include "core/model/Satzstand.h"
#include "core/Fenster.h"
#include "locking/model/Schluessel.h"
#include "platform/grid/FlexGrid.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace locking {

// The key grid of the editor: it takes the drop of a key list's payload.
class SchluesselGitter : public grid::FlexGrid {
  Q_OBJECT
 public:
  using grid::FlexGrid::FlexGrid;
 Q_SIGNALS:
  void SchluesselAbgelegt(const locking::SchluesselPaket& paket);

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
};

class DlgPersonenDaten : public QDialog, public core::EinzelFenster<DlgPersonenDaten> {
  Q_OBJECT
 public:
  DlgPersonenDaten();
  ~DlgPersonenDaten() override;

  std::array<QLineEdit*, 13> Text{};  // Text1 .. Text13
  QLabel* Image1;
  QComboBox* Combo1;
  grid::FlexGrid* Tabelle1;
  SchluesselGitter* Grid2;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8, *Command9,
      *Command10;

  // The person shown (0: nobody) and its row's photo path.
  int64_t AngezeigtePerson() const { return angezeigt_; }
  const std::vector<GehaltenerSchluessel>& Schluessel() const { return schluessel_; }
  std::array<QString, 13> Boxen() const;

  void PersonLoeschen();
  void ZeileAktualisieren();
  void ZylinderZeigen();
  void DeleteKey();
  void AddKey();
  void ShowKey();
  // The drop of a key on Grid2: counts the free copies and opens the issue dialog bound to
  // this person and that key.
  void ZuweisungVorbereiten(const SchluesselPaket& paket);
  // Refills the key grid of the person shown.
  void SchluesselAktualisieren();

  // `eintraegeBehalten`: after a refused save the list shows what is stored and the next save
  // compares with it, while the boxes keep the user's entries.
  void PersonenlisteLaden(bool eintraegeBehalten = false);
  void PersonAnzeigen();

  void Command1_Click();  // "Foto zuweisen"
  void Command2_Click();  // "Daten übernehmen"
  void Command4_Click();  // "NEU"
  void Command6_Click();  // "Schlüssel entfernen"
  void Command7_Click();  // "Details ausblenden"
  void Command8_Click();  // "Schliessen"
  void Command10_Click(); // "Drucken"

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  bool Speichern();
  bool AlsNeuePersonSpeichern();
  void Grid2_MouseDown(int button, int row);
  void Tabelle1_MouseDown(int button, int row);
  void FotoZeigen(const QString& pfad);

  std::vector<int64_t> zeilenPerson_;   // person id of each grid row (index 0: row 1)
  std::vector<QString> zeilenFoto_;
  std::vector<GehaltenerSchluessel> schluessel_;
  int64_t lMerkPersonNr = 0;
  int64_t angezeigt_ = 0;
  // Every column of the persons of the list's last fill: what the delete compares with.
  core::Gezeigt gezeigt_;
  // The shown person's row as the list showed it: the save refuses another workstation's change
  // since the fill.
  core::Satzstand stand_;
  QString sFotoPfad;
  bool laedt_ = false;
};

}  // namespace locking

// The five photo slots of a berth (columns Foto1 to Foto5 of its row, full paths of image
// files the program never copies or deletes): show one photo, assign a file to the chosen
// slot, remove a slot's photo, print the window. Every assignment and removal is written to
// the row of the berth the window was opened for at once, and sFoto1 to sFoto5 are kept
// equal to that row.
//
// The window keeps the slots as it showed them (the row-state piece): a slot another
// workstation changed meanwhile is not written over (the question of a changed record, Yes
// shows the stored slots), a berth deleted there gets the message of a deleted record.
#pragma once

#include "core/model/Satzstand.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace berth {

class DLGliegefoto : public QDialog {
  Q_OBJECT
 public:
  // The window for the berth with this key (Liegeplatz.ID); its slots start from the row.
  explicit DLGliegefoto(int64_t schluessel, QWidget* parent = nullptr);

  // How the berth windows open it: with the caption "Liegeplatz: " + number + " beim " +
  // harbour, modally; returns when it is closed. A berth that is not in the database any more
  // gets the message of a deleted record instead.
  static void Zeigen(int64_t schluessel, const QString& titel);

  std::array<QPushButton*, 5> anzeigen{};   // Command1 to Command5: show slot 1 to 5
  std::array<QPushButton*, 5> entfernen{};  // Command8 to Command12: "Entf"
  QPushButton* Command7;                    // "Foto zuweisen"
  QPushButton* Command6;                    // "Drucken"
  QPushButton* CancelButton;                // "Beenden"
  QLabel* Image1;
  QLabel* Label1;
  QGroupBox* Frame1;

  void Anzeigen(int slot);    // 1 to 5
  void Zuweisen();
  void Entfernen(int slot);   // 1 to 5
  void Drucken();

  int gewaehlt() const { return gewaehlt_; }
  bool istBelegt(int slot) const;  // the show button's colour says "Belegt"

 private:
  // The berth's slots as stored into sFoto1 to sFoto5 and the kept state; false when the
  // berth's row is gone.
  bool Lesen();
  // Writes the slot's column of the berth's row (Null for the empty text); false after the
  // question when another workstation changed the slot (Yes: the stored slots shown). A row
  // gone throws db::Geloescht: the action's boundary says so.
  bool Schreiben(int slot, const QString& pfad);
  void Faerben(int slot, bool belegt);
  void BildZeigen(const QImage& bild);
  void BildVerbergen();

  int64_t schluessel_;
  int gewaehlt_ = 0;
  core::Satzstand stand_;
};

}  // namespace berth

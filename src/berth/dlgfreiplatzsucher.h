// "Freien Liegeplatz Finden": lists the berths released for guests, narrows the list to the
// berths that fit a boat's width (with a margin) or that stay released until a date, marks the
// listed berths on every plan and hands the chosen berth over to the guest rental.
#pragma once

#include "core/Fenster.h"
#include "core/Mausrad.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace berth {

class dlgfreiplatzsucher : public QDialog,
                           public core::EinzelFenster<dlgfreiplatzsucher>,
                           public core::MausradFenster {
  Q_OBJECT
 public:
  // Sizes in twips: normal and extended width, normal height and height with the rental strip.
  static constexpr int kNormalBreite = 8610, kErweitertBreite = 11775, kNormalHoehe = 5055, kMietHoehe = 5505;

  explicit dlgfreiplatzsucher(QWidget* parent = nullptr);
  ~dlgfreiplatzsucher() override;

  grid::FlexGrid* Grid1;
  QLabel* Label6;
  QLineEdit* Text5;       // "Bootsbreite"
  QPushButton* Command5;  // "X"
  QProgressBar* Progre1;
  QPushButton* Command2;  // "Erweiterte Suche >>"
  QGroupBox* Frame1;      // "Optionen für die Suche"
  QLabel* Label3;
  QLineEdit* Text3;       // margin
  QPushButton* Command3;  // margin + 0,1
  QPushButton* Command4;  // margin - 0,1
  QLabel* Label4;
  QCalendarWidget* MonthView1;
  QPushButton* Command1;  // "<< Normale Suche"
  QPushButton* Command6;  // "Platz Vermieten"
  QLineEdit* Text4;       // summary line

  // The master list: every berth row of the opening, in the order the berths were read.
  const QList<QStringList>& Master() const { return master_; }

  void suchBreite2();                 // the width search on the visible box
  // The normal plan view, run at opening: the main window's normal view step.
  static void normAnsi();
  void DatumFiltern(const QDate& datum);
  void ZeileKlicken(int zeile);
  void ZeileMarkieren(int zeile);     // selection change: the row's berth marked alone
  void RechteTaste(int zeile);       // a right press on grid row `zeile`: that berth chosen, its menu
  // Hands the chosen berth to the guest rental (button and context menu entry).
  void PlatzVermieten();
  void Marge(double schritt);
  // The berth the last row click positioned rsLiegeplatz on (Liegeplatz.ID), 0 for none.
  int64_t GewaehlterPlatz() const { return gewaehlt_; }

  void MouseWheel(int32_t& MouseKeys, int32_t& Rotation, int32_t& Xpos, int32_t& Ypos) override;

 private:
  void Groesse(int breiteTwips, int hoeheTwips);
  void Kopf(int zeilen);
  void Spaltenbreiten();
  void Zeilen(const QList<QStringList>& zeilen, bool leereZeileBehalten);
  void Markieren();
  void TextGeaendert();

  QList<QStringList> master_;
  int64_t gewaehlt_ = 0;
  int breite_ = kNormalBreite;
  int hoehe_ = kNormalHoehe;
};

}  // namespace berth

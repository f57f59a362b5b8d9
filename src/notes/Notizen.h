// "NotizModul", the harbour master's window: four panels, one in view at a time, switched by
// the panel buttons "Übersicht", "Verrechnung", "Hafengrundriss" and "Notizen":
//  - the notes of notizen.mdb (Frame4, in view when the window opens, with the focus);
//  - the harbour ground plans in a map of the window's own (Frame3 with Map1): a plan by name
//    or the current one, the berths free for guests or all berths marked; the drawing is only
//    shown, never saved;
//  - a crane price calculator in euros (Frame1): customer look-ups in gaeste.mdb, three
//    article lines priced as the crane billing prices them; it stores, prints and books
//    nothing (that is the crane billing's booking mask);
//  - the crane bookings of gaeste.mdb in euros (Frame6), rebuilt on every press of
//    "Übersicht".
// "Abbrechen" closes the window; the exit button ends the program after one question.
#pragma once

#include "core/Fenster.h"
#include "core/model/Gezeigt.h"
#include "core/model/Satzstand.h"
#include "crane/Preiszeilen.h"
#include "notes/model/Grundriss.h"
#include "platform/db/Database.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}
namespace map {
class MapControl;
}

namespace notes {

class Notizen : public QDialog, public crane::Kundenfelder, public core::EinzelFenster<Notizen> {
  Q_OBJECT
 public:
  Notizen();
  ~Notizen() override;

  static constexpr int kPreiszeilen = 3;

  // panels and window buttons
  QGroupBox* Frame4;  // notes
  QGroupBox* Frame3;  // "Hafen Grundrisse - Osterfell"
  QGroupBox* Frame1;  // "Verrechnung"
  QGroupBox* Frame6;  // "Übersicht - Verrechnungen"
  map::MapControl* Map1;
  QPushButton* Command29;  // "Übersicht"
  QPushButton* Command30;  // "Verrechnung"
  QPushButton* Command31;  // "Hafengrundriss"
  QPushButton* Command32;  // "Notizen"
  QPushButton* CancelButton;
  QPushButton* Command2;   // ends the program

  // notes panel
  grid::FlexGrid* grid100;
  QPlainTextEdit* Text17;  // note text
  QLineEdit* Text18;       // number of the loaded note (not shown)
  QLineEdit* Text19;       // berth number
  QPushButton* Command43;  // "<<"
  QLineEdit* Text20;       // author
  QCheckBox* Check2;       // "Erledigt"
  QPushButton* Command38;  // "Speichern"
  QPushButton* Command39;  // "Löschen"
  QPushButton* Command40;  // "Neue Notiz"

  // ground-plan panel
  QComboBox* Combo8;
  QPushButton* Command33;  // "Zeige FREIE Plätze"
  QPushButton* Command34;  // "normale Ansicht"
  QPushButton* Command35;  // "Grösser"
  QPushButton* Command36;  // "Kleiner"
  QPushButton* Command37;  // "Ganze Seite"

  // crane price panel
  // (the customer boxes Text1, Text2, Option1, Option2, Combo1 with their labels: Kundenfelder)
  grid::FlexGrid* namegrid1;
  grid::FlexGrid* namegrid2;
  QPushButton* Command1;  // "Buchen" (disabled)
  QCheckBox* Check1;      // "EURO Beleg" (disabled)
  QGroupBox* Frame2;      // "A" to "Z" (disabled)
  QLineEdit* Text3;       // EUR total
  QLineEdit* Text16;      // CHF total (not shown)
  QPushButton* OKButton;  // "Beleg Drucken"
  // the three article lines, priced as the crane billing prices them
  crane::Preiszeilen zeilen;

  // overview panel
  grid::FlexGrid* grid101;
  grid::FlexGrid* grid102;
  QPushButton* Command41;  // "Storno" (disabled)
  QPushButton* Command42;  // "Beleg nochmal Drucken" (disabled)

  // public procedures
  void datenbanklesen();
  void monatsfrage();

  // handlers
  void PanelZeigen(QGroupBox* frame);
  void Command29_Click();
  void Command31_Click();
  void Command2_Click();
  void grid100_Click(int zeile);
  void Command38_Click();
  void Command39_Click();
  void Command40_Click();
  void Command43_Click();
  void Combo8_Click();
  void Markieren(Ansicht ansicht);
  void Suchen(grid::FlexGrid* liste);
  void ErgebnisUebernehmen(grid::FlexGrid* liste);
  void Modus();
  void OKButton_Click();

 private:
  void NotizenAufbauen(QGroupBox* f);
  void GrundrissAufbauen(QGroupBox* f);
  void PreiseAufbauen(QGroupBox* f);
  void UebersichtAufbauen(QGroupBox* f);
  void PreiseLaden();
  bool Laden(const Grundriss& plan);
  // gaeste.mdb, opened on first use and kept while the window is open; false (after a
  // message naming it) when it cannot be opened
  bool GaesteOeffnen();
  // notizen.mdb; false after a message naming it. The file is opened on first use and kept
  // while the window is open, so that a loaded note is watched until its save.
  bool NotizenOeffnen(db::Database& d);
  // The boxes from the note `nr` as the list shows it and its kept state; false when it is gone.
  bool NotizZeigen(int64_t nr);

  db::Database gaeste_;
  db::Database notizen_;
  core::Gezeigt gezeigt_;  // every column of the notes the list shows, from its last fill
  core::Satzstand stand_;  // the loaded note as the boxes show it
  int gedrueckt1_ = 0;
  int gedrueckt2_ = 0;
};

}  // namespace notes

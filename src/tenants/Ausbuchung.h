// Booking out and in again, and the lease history of a berth:
//  - DLGAusbuchen "Grund für Ausbuchung": modeless, bound to the berth it was opened for (and
//    to the berth's row as its opener showed it, when it showed one);
//  - DLGPlatzbuchung "Übersicht Ausgebuchte Pächter": the swap list, booking a marked tenant
//    in on the berth the opener passed;
//  - DlgPachtHistorie: the earlier tenants of one berth number, deleting a marked entry.
// Both lists act on a row only as they showed it: one changed or gone elsewhere since is
// refused, named with what changed, and the list is filled anew.
#pragma once

#include "core/Fenster.h"
#include "tenants/model/Ausbuchung.h"

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace tenants {

class DLGAusbuchen : public QDialog {
  Q_OBJECT
 public:
  // `gezeigt`: the berth's row as the opener showed it (the plan's status bar, the berth sheet);
  // the booking out refuses a berth changed since, names it and what changed, closes the
  // dialog and shows the plans' selections anew. Empty: the opener showed none.
  explicit DLGAusbuchen(int64_t liegeplatzId, QWidget* besitzer = nullptr, core::Gezeigt gezeigt = {});
  // Shows a new dialog for the berth, modeless, owned by `besitzer`.
  static DLGAusbuchen* Zeigen(int64_t liegeplatzId, QWidget* besitzer, const core::Gezeigt& gezeigt = {});

  int64_t Schluessel() const { return schluessel_; }
  Ausbuchungsgrund Grund() const;

  QRadioButton* Option1;  // "wegen Umplatzierung (Mieter kommt auf Tauschliste)"
  QRadioButton* Option2;  // "Mietvertrag erledigt"
  QRadioButton* Option3;  // "Mieter Verstorben"
  QRadioButton* Option4;  // "andere Bemerkung"
  QLineEdit* Text1;
  QPushButton* Command1;  // "Weiter >>"
  QPushButton* Command2;  // "Abbrechen"

  void Command1_Click();

 private:
  int64_t schluessel_;
  core::Gezeigt gezeigt_;
};

class DLGPlatzbuchung : public QDialog, public core::EinzelFenster<DLGPlatzbuchung> {
  Q_OBJECT
 public:
  DLGPlatzbuchung();
  // Shows the list modeless for the target berth `zielId` (an open list keeps its rows).
  static void Zeigen(int64_t zielId);

  grid::FlexGrid* Grid1;
  grid::FlexGrid* Grid2;
  QPushButton* Command1;  // "markierten Datensatz auf Platz zuweisen"
  QPushButton* Command2;  // "Abbruch"

  void Fuellen();
  void Markieren(int zeile);
  void Command1_Click();
  int64_t Ziel() const { return ziel_; }

 private:
  QList<Tauschzeile> zeilen_;
  core::Gezeigt gezeigt_;  // every column of the rows the list shows, from its last fill
  int markiert_ = 0;       // list row of the marked tenant, 0 for none
  int64_t ziel_ = 0;
};

class DlgPachtHistorie : public QDialog {
  Q_OBJECT
 public:
  explicit DlgPachtHistorie(const QString& platzNr, QWidget* eltern = nullptr);
  // The sheet's "Historie": filled for the berth number and shown modally.
  static void Zeigen(const QString& platzNr);

  grid::FlexGrid* Grid1;
  QPushButton* Command1;  // "markierten Eintrag Löschen"
  QLineEdit* Text1;       // key of the marked entry
  QLineEdit* Text2;       // its list row

  void doIt();
  void Markieren(int zeile);
  void Command1_Click();

 private:
  QString platzNr_;
  core::Gezeigt gezeigt_;  // every column of the entries the list shows, from its last fill
  int mausZeile_ = -1;     // the list row of the last click
};

}  // namespace tenants

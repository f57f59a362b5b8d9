// The crane catalogues: the article catalogue `Artikel` ("Artikel Definition") with its entry
// dialog `Artikelaendern` ("Artikel Ändern"), and the boat-yard customer catalogue `Awerft`
// ("Kundenübersicht") with `AWerftaendern` ("Kundendaten Ändern"). Both windows are one
// design (Katalogfenster, Katalogeintrag) on their table of marina.mdb: a click marks a row
// (its texts under "Aktuelle Auswahl:" and its row key), a right click pops the catalogue's
// menu of mousemenu2, whose entries change, add or delete the marked row by its key (a right
// click below the rows empties the mark first), as the list showed it: a row another
// workstation changed since the fill is neither changed nor deleted, the refusal names it
// with what changed and the list is filled anew. Two
// list prints: the table print through the list print, the simple print on one printer.
#pragma once

#include "core/Fenster.h"
#include "crane/model/Kataloge.h"

#include <QDialog>
#include <QList>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace crane {

class Katalogfenster : public QDialog {
  Q_OBJECT
 public:
  Katalogfenster(Katalog k, const char* name, const QString& titel, const QString& druckTitel);

  grid::FlexGrid* Tabelle1;
  QPushButton* OKButton;
  QPushButton* CancelButton;
  QPushButton* Command6;  // table print
  QPushButton* Command5;  // simple print
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Text1;            // the marked entry's name (yellow)
  QLineEdit* Text2;            // CHF price / place (green)
  QLineEdit* Text4 = nullptr;  // EUR price (blue; articles only)

  Katalog katalog() const { return katalog_; }
  // The row key of the marked entry, 0 when nothing is marked.
  int64_t Markiert() const { return markiert_; }
  // The marked entry as the list showed it: what the change compares the stored row with.
  const core::Satzstand& Stand() const { return stand_; }

  void refresher();
  void AuswahlLeeren();
  // The marked entry marked again as the list, filled anew, shows it (after a refused change,
  // to show the stored values); the selection is emptied when the entry is gone.
  void NeuMarkieren();
  // True when nothing is marked or the marked entry is still stored; else false after the
  // message of an entry deleted elsewhere, the list refilled and the selection emptied.
  bool MarkierteVorhanden();
  void Tabelle1_MouseDown(int knopf, int zeile);
  void Command6_Click();
  void Command5_Click();
  // "Eintrag Löschen" / "Kunde Löschen" of the menu: asks, deletes the marked row as the list
  // showed it, refills.
  void EintragLoeschen();

 private:
  Katalog katalog_;
  QString druckTitel_;
  // Marks the row of key `id` as the list showed it; false (nothing marked) when the list
  // does not show it.
  bool Markieren(int64_t id);
  QList<int64_t> ids_;  // row key of grid row r at r - 1
  core::Gezeigt gezeigt_;  // every column of the rows the list shows, from its last fill
  int64_t markiert_ = 0;
  core::Satzstand stand_;
};

class Katalogeintrag : public QDialog {
  Q_OBJECT
 public:
  Katalogeintrag(Katalogfenster* liste, const char* name, const QString& titel);

  QLineEdit* Text1;
  QLineEdit* Text2;
  QLineEdit* Text3 = nullptr;  // EUR price (articles only)
  QPushButton* Command1;       // "OK" of a new entry
  QPushButton* OKButton;       // "OK" of a change
  QPushButton* CancelButton;

  void newentry();
  void refresh2();
  void Command1_Click();
  void OKButton_Click();

 private:
  bool Pruefen(bool neu);
  void Gespeichert();
  QStringList Werte() const;
  Katalogfenster* liste_;
  bool eurGetippt_ = false;
};

class Artikel : public Katalogfenster, public core::EinzelFenster<Artikel> {
  Q_OBJECT
 public:
  Artikel();
};

class Awerft : public Katalogfenster, public core::EinzelFenster<Awerft> {
  Q_OBJECT
 public:
  Awerft();
};

class Artikelaendern : public Katalogeintrag, public core::EinzelFenster<Artikelaendern> {
  Q_OBJECT
 public:
  Artikelaendern();
};

class AWerftaendern : public Katalogeintrag, public core::EinzelFenster<AWerftaendern> {
  Q_OBJECT
 public:
  AWerftaendern();
};

// The menu entries of mnu3 (articles) and mnu4 (customers).
void EintragAendern(Katalog k);
void EintragNeu(Katalog k);
void EintragLoeschen(Katalog k);

}  // namespace crane

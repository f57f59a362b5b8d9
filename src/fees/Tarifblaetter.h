// The printed tariff sheets "Hafengebühren Ausdruck": the crane fee sheet kostenausgabe3 and
// the tariff list kostenausgabe4. Each is laid out as one white page; when it is shown it asks
// "Wollen Sie die Liste jetzt Drucken?" and on Yes prints its page image at 120 percent on the
// current printer. The sheets write nothing.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <QHash>

class QLabel;

namespace grid {
class FlexGrid;
}

namespace fees {

class Tarifblatt : public QDialog {
  Q_OBJECT
 public:
  QLabel *Label1, *Label2, *Image1;
  // The print question and, on Yes, the print; true when a page was printed.
  bool ListeDruckenFragen();

 protected:
  // `hoehe`, `breite`: the page's client area in twips; `zoom`: the print scale in percent.
  Tarifblatt(const char* name, int breite, int hoehe = 9135, int zoom = 120);
  void showEvent(QShowEvent* e) override;
  grid::FlexGrid* Raster(const char* name, int oben, int zeilen, int spalten, bool kopf);
  // Widths of a grid's columns as shares of its width (in thirds or percent).
  static void Breiten(grid::FlexGrid* g, std::initializer_list<double> anteile);

 private:
  bool gefragt_ = false;
  int zoom_;
};

// The fee list print-out of the fee settings dialog: its three tariff tables as the boxes and
// row captions stand (`steuerelemente`: texts by control name, as for the price list), printed
// at 100 percent.
class kostenausgabe1 : public Tarifblatt {
  Q_OBJECT
 public:
  explicit kostenausgabe1(const QHash<QString, QString>& steuerelemente);
  QLabel *Label14, *Label15, *Label16;
  grid::FlexGrid *Tabelle1, *Tabelle2, *Tabelle3;
};

class kostenausgabe3 : public Tarifblatt, public core::EinzelFenster<kostenausgabe3> {
  Q_OBJECT
 public:
  kostenausgabe3();
  grid::FlexGrid *kopf1, *kopf2, *kopf3, *Tabelle1, *Tabelle2, *Tabelle3;
};

class kostenausgabe4 : public Tarifblatt, public core::EinzelFenster<kostenausgabe4> {
  Q_OBJECT
 public:
  kostenausgabe4();
  void gpreise();
  QLabel *Label3, *Label4;
  grid::FlexGrid *Tabelle1, *Tabelle2;
};

}  // namespace fees

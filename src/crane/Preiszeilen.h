// The article lines of a crane pricing form: per line an article and a quantity list (shown)
// and the CHF and EUR unit prices and amounts (held in hidden boxes), priced by the rules of
// crane/model/Kranzeile. The crane booking mask has five lines, the price panel of the
// harbour master's window three; both use this one set of controls and handlers.
//
// Handlers: an article chosen from the list prices the line (an empty quantity becomes "1");
// an article typed away empties the line; a quantity chosen without article says "Bitte
// zuerst Artikel wählen!"; a quantity typed follows the CHF price. After each one the form
// hears the two totals.
#pragma once

#include "crane/model/Kranzeile.h"

#include <QList>
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace crane {

struct Preiszeile {
  QComboBox* artikel;
  QComboBox* menge;
  QLineEdit* chfPreis;
  QLineEdit* chfBetrag;
  QLineEdit* eurPreis;
  QLineEdit* eurBetrag;
};

class Preiszeilen {
 public:
  // Makes `anzahl` lines (1 to 5) in `eltern`, the controls named as in the booking mask
  // (line 1: Combo2, Combo5, Text4, Text7, Text10, Text13); `summen` hears the totals after
  // every handler. The form holds it as a member (its handlers live as long as `eltern`).
  Preiszeilen(QWidget* eltern, int anzahl, std::function<void(const Gesamtpreise&)> summen);
  Preiszeilen(const Preiszeilen&) = delete;
  Preiszeilen& operator=(const Preiszeilen&) = delete;

  int size() const { return static_cast<int>(zeilen_.size()); }
  const Preiszeile& operator[](int k) const { return zeilen_[static_cast<size_t>(k)]; }

  Kranzeile lesen(int k) const;
  void schreiben(int k, const Kranzeile& z);
  // Every line; the lines a form does not have are empty.
  Kranzeilen alle() const;

  // Empties every line and its lists, then gives the quantity lists "1" to "20" and the
  // article lists the names of the catalogue (rows without a name left out).
  void laden(const QList<Artikelpreis>& preise);
  const QList<Artikelpreis>& preise() const { return preise_; }

  void ArtikelClick(int k);
  void ArtikelChange(int k);
  void MengeClick(int k);
  void MengeChange(int k);

 private:
  void summen();
  std::vector<Preiszeile> zeilen_;
  QList<Artikelpreis> preise_;
  std::function<void(const Gesamtpreise&)> summen_;
};

// The customer boxes of both pricing forms, named as in the booking mask: name, boat number,
// cash or invoice and the invoiced customer with their labels. `KundenfelderAnlegen` makes
// them in `eltern`, and `KundenfelderEinsetzen` lays out what both forms place alike.
class Kundenfelder {
 public:
  QLineEdit* Text1 = nullptr;  // name
  QLineEdit* Text2 = nullptr;  // boat number
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QRadioButton* Option1 = nullptr;  // "Barzahlung"
  QRadioButton* Option2 = nullptr;  // "Rechnung"
  QComboBox* Combo1 = nullptr;      // customer billed (invoice mode)
  QLabel* Label4 = nullptr;

 protected:
  void KundenfelderAnlegen(QWidget* eltern);
  // Name and boat number in rows 0 and 1 over columns 1-2, the options in row 2 (columns 0 and
  // 1), the customer's label at row 3, column 0; the form places the rest.
  void KundenfelderEinsetzen(QGridLayout* l) const;
};

// A box a pricing form holds but does not show (prices, amounts, the second total).
QLineEdit* VerborgenesFeld(QWidget* eltern, const char* name);

// The customer look-up lists beside the forms (name, boat number):
// the hits of a search in rows 1 to n (`Kundensuche`); none leaves the rows as they are.
void TrefferZeigen(grid::FlexGrid* liste, const QList<QStringList>& treffer);
// A hit chosen from row `zeile` (0 or none: false, nothing changes): from the name list the
// boat number is set first, from the boat-number list the name, so each box's search runs
// for the chosen values.
bool KundeUebernehmen(const grid::FlexGrid* liste, int zeile, bool namensliste, QLineEdit* name, QLineEdit* boot);

}  // namespace crane

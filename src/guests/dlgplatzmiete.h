// "Angaben für die Liegeplatzbenützung": the guest rental dialog. It shows the harbour and the
// berth, takes the guest's and the boat's data, arrival and nights, computes the fee from the
// guest rates, holds the door code, finds returning guests by surname or registration, prints
// the receipt and stores the rental ("Beleg Drucken" with DlgPrintConf2).
//
// The berth. The dialog keeps the key (Liegeplatz.ID) its opener passed: the berth of a
// context menu, the quick-info window, the berth list or the free-berth finder; from the main
// menu the berth the plan selection stands on (when status panel 3 shows a berth). Combo3
// shows that berth's own number (its PlatzNr), stored and printed with the receipt; without a
// bound berth it starts empty. A berth picked from the berth list of Combo3 binds that berth;
// a typed text that is no berth of the list unbinds it. Only the bound berth is marked as let to a guest when the receipt is
// stored; its RNummer becomes the receipt's PlatzID. A rental on a provisional berth point
// (bProvLiegeplatz) stores its row under the point's number (vBelegNrNeu) and marks no berth.
//
// The harbour (Combo4) is the caption of the plan window of the bound berth's plan, without a
// bound berth that of the current plan window, whatever the status bar shows; a provisional
// point's rental shows the caption of the plan it was placed on.
//
// "Beleg Drucken" refuses, with a message and before anything is stored, dates that are no
// dates, a departure other than the arrival plus the nights, and a CHF total that is no amount
// or below zero.
#pragma once

#include "core/Fenster.h"

#include <QDate>
#include <QDialog>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace guests {

struct Gastbeleg;

class dlgplatzmiete : public QDialog, public core::EinzelFenster<dlgplatzmiete> {
  Q_OBJECT
 public:
  dlgplatzmiete();
  ~dlgplatzmiete() override;

  // Opens the dialog for a berth (0: none), modal or modeless, as the entry "dlgplatzmiete".
  static void Oeffnen(int64_t liegeplatzId, bool modal);
  // Opens it modal for the provisional berth point just placed on the plan `planname`.
  static void ProvisorischOeffnen(const QString& planname);

  // top row
  QLabel* Label16;  // "Hafen:" / "Steg:"
  QComboBox* Combo4;
  QLabel* Label15;
  QComboBox* Combo3;
  QCheckBox* Check5;  // "Hauptsaison"
  // "Stammdaten "
  QGroupBox* Frame1;
  QLineEdit* Text6;   // "Kennzeichen:"
  QComboBox* Combo1;  // "Schiffsart:"
  QCheckBox* Check2;  // " Länge > 8m"
  QLabel* Label36;    // "SchiffsLänge zus. Meter > 8m"
  QComboBox* Combo5;
  QLineEdit* Text23;  // "Bootsname:"
  QLineEdit* Text1;   // "Name:"
  QLineEdit* Text2;   // "Vorname:"
  QComboBox* Combo2;  // "Anz. Personen:"
  QLineEdit* Text16;  // "Adresse:"
  QLineEdit* Text19;  // nation
  QListWidget* List1;
  QLineEdit* Text17;  // "Plz:"
  QLineEdit* Text18;  // "Ort:"
  QLineEdit* Text20;  // "Telefon:"
  QLineEdit* Text21;  // "e-Mail:"
  QLineEdit* Text22;  // "KFZ Kennz.:"
  QCheckBox* Check3;  // "Länge > 15m"
  QCheckBox* Check4;  // "Gondel"
  // right column
  QLabel* Label27;
  QLineEdit* Text9;  // "TürCODE:"
  grid::FlexGrid* namentabelle;
  grid::FlexGrid* Kennztabelle;
  QPushButton* Command1;  // "Voreinstellungen"
  QPushButton* Command2;  // "Hilfe"
  QPushButton* Command3;  // "Beleg Drucken"
  QPushButton* OKButton;  // "Platzvermietung  Beenden"
  // "Gebührenaberechnung"
  QGroupBox* Frame2;
  QLineEdit* Text7;  // "Ankunft:"
  QToolButton* Command7;
  QToolButton* Command8;
  QPushButton* Command9;  // "<"
  QLineEdit* Text14;      // today
  QLabel* Label17;
  QLineEdit* Text12;  // nights
  QToolButton* UpDown2Hoch;
  QToolButton* UpDown2Runter;
  QLineEdit* Text13;  // "Abreise:"
  QToolButton* Command10;
  QToolButton* Command11;
  QLabel* Label13;
  QLabel* Label14;    // nightly rate + " CHF"
  QLineEdit* Text8;   // "Gesamt:"
  QCheckBox* Check1;  // "EURO-Beleg"
  // hidden holders of the rates
  QLineEdit* Text24;
  QLineEdit* Text25;
  QLineEdit* Text26;
  QLineEdit* Text27;
  QLineEdit* Text28;
  QLineEdit* Text29;
  QLineEdit* Text30;
  QLineEdit* Text31;
  QLineEdit* Text32;
  QLineEdit* Text33;
  QLineEdit* Text34;
  QLineEdit* Text35;
  // key panel
  QGroupBox* Frame3;  // "Schlüsselausgabe"
  QLabel* Label3;
  QLineEdit* Text3;
  QPushButton* Command4;  // ">>"
  QPushButton* Command6;  // "Löschen"
  QFrame* Schluesselleiste;
  QLabel* Label20;
  grid::FlexGrid* keytabelle;
  QLabel* Label26;
  QPushButton* Command5;  // "<< Minimieren"

  double dTagessatzCHF = 0, dTagessatzEUR = 0, dBreiteEUR = 0, dLaenge15CHF = 0, dLaenge15EUR = 0, dGondelCHF = 0,
         dGondelEUR = 0;

  // The bound berth (Liegeplatz.ID), 0 for none.
  int64_t Liegeplatz() const { return liegeplatz_; }
  void LiegeplatzBinden(int64_t id) { liegeplatz_ = id; }

  // procedures other windows call
  void DatenAktualisieren() {}
  void refresher3();
  void codelesen();
  void bereT();

  // the handlers
  void SaisonBestimmen();
  void SaisonSchritt(bool mitGebuehr = true);
  void Combo4_Click();
  void Command3_Click();  // "Beleg Drucken"
  void OKButton_Click();  // "Platzvermietung  Beenden"
  void Suchen(bool nachKennzeichen);
  // The row of a result grid last pressed (the row a click takes over).
  void ZeileMerken(bool nachKennzeichen, int zeile) { (nachKennzeichen ? gewaehltKennz_ : gewaehltName_) = zeile; }
  void Uebernehmen(bool nachKennzeichen);

  // The receipt as the dialog holds it now (not yet numbered).
  Gastbeleg Beleg() const;
  // The store step of "Drucken": the receipt row with the berth mark in one transaction; the
  // number, or nullopt after the message (nothing stored, the dialogs stay open).
  std::optional<int64_t> Speichern();
  // After "Drucken": the provisional state cleared, the plans redrawn in berth mode, the
  // receipt page and the dialog unloaded.
  void Abschliessen();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Aufbauen();
  void Verbinden();
  void Laden();
  void RatenLesen();
  std::optional<int> Naechte() const;
  std::optional<QDate> Ankunft() const;
  void AbreiseSetzen();
  void GesamtSetzen(const QString& text);
  void NaechteGeaendert();
  void AnkunftVerschieben(int tage);
  void AbreiseVerschieben(int tage);
  void Schluesselleiste_(bool zeigen);
  void GitterLeeren(grid::FlexGrid* g);

  int64_t liegeplatz_ = 0;
  QString letzteNaechte_ = QStringLiteral("1");
  QString letzteMeter_ = QStringLiteral("0");
  QString letzteAnkunft_;
  int gewaehltName_ = 0;
  int gewaehltKennz_ = 0;
  bool laedt_ = true;
  bool setzt_ = false;
};

// "Gastinformation": the returning-guest notice.
class gaesteinfo : public QDialog {
  Q_OBJECT
 public:
  explicit gaesteinfo(QWidget* parent);
  QLabel* Label4;  // the count
  QLabel* Label5;  // surname and first name
  QLabel* Label6;  // registration
  QPushButton* cmdOK;
};

}  // namespace guests

// The berth data sheet "Liegeplatz - Datenblatt aus Grafik": one berth row with its plan,
// boat, tenant addresses, contract and temporary tenant. The sheet is bound to the key of the
// berth it shows (Liegeplatz.ID); only a complete fill changes that key, and every write
// ("Speichern", boxrefresh, speiQui) finds that row by the key, whatever the shared cursor
// rsLiegeplatz stands on. After a move or a save the sheet puts rsLiegeplatz on its berth, so
// the readers of the cursor keep working; it never reads the cursor after opening.
//
// Which control shows which column, and how it is filled and saved, is the binding table of
// berth/model/Datenblatt.h; the sheet only applies it in its order, so that the controls'
// handlers (address copies, the Check17 guard, the remark markers) run as they do for a
// user's change.
#pragma once

#include "berth/model/Datenblatt.h"
#include "core/Fenster.h"
#include "ui_dlgLiegeplatzeigenschaft.h"

#include <QDialog>
#include <QTabBar>
#include <array>
#include <optional>

namespace grid {
class FlexGrid;
}

namespace berth {

class dlgLiegeplatzeigenschaft : public QDialog,
                                 public core::EinzelFenster<dlgLiegeplatzeigenschaft>,
                                 public Ui::dlgLiegeplatzeigenschaft {
  Q_OBJECT
 public:
  dlgLiegeplatzeigenschaft();
  ~dlgLiegeplatzeigenschaft() override;

  // Shows the sheet on berth `id`: loaded and filled when closed; an open sheet on another
  // berth first writes its berth back and then moves there. Modal or modeless (owned by
  // `besitzer`).
  static void Zeigen(int64_t id, bool modal, QWidget* besitzer);

  // The key of the berth the sheet is bound to (none when unbound).
  std::optional<int64_t> Schluessel() const { return schluessel_; }

  // --- the opening ---
  void Laden(int64_t id);
  void BenFrager();

  // --- refills ---
  void boxxer(int64_t id);
  void Actu1(int64_t id);
  void datenbanklesen(int64_t id);
  void PlatzSucher(const QString& platzNr);   // number from the search dialog
  void PlatzSucher2(const QString& platzNr);  // number from the notes window

  // --- writes ---
  // Writes the sheet into its berth (119 columns). True: the caller may move on (written, or
  // nothing bound, or the berth gone, which unbinds the sheet after a message); false: the
  // database refused, the message named berth and reason, the edits stay.
  bool boxrefresh();
  void speiQui();
  void GrafikUPDATE();
  void leerer();

  // --- buttons and handlers ---
  void OKButton_Click();
  void CancelButton_Click();
  void Command6_Click();  // ">>"
  void Command7_Click();  // "<<"
  void Command18_Click();  // "Ausbuchen"
  void Command16_Click();  // "ZW < WL"
  void Command17_Click();  // "ZW < UMP"
  void Command25_Click();  // "Einzelrechnung"
  void Command1_Click();   // "Berechnen"
  void Command2_Click();   // "Drucken"
  void Command4_Click();   // "Fotos  >>"
  void Command11_Click();  // "Historie"
  void Command24_Click();  // "B. Karte"
  void Command14_Click();  // "Freistellung"
  void Command19_Click();  // "<": ends the exemption, archived by the next store
  // --- look-ups ---
  void Text24_Change();            // tenants of all berths into Grid1
  void Grid1_Click(int zeile);     // stores the sheet, shows the hit's berth
  void FruehereMieter(bool nachKennzeichen);  // former temporary tenants into GridX
  void GridX_Click(int zeile);     // copies the person into Frame9
  // The values of the printed sheet, in the order of its placeholders.
  QStringList DruckWerte() const;

  // The text of a bound control, and setting it as other windows do (letters, Tarifrechner,
  // HafenDatum); false for a name that is no box of the sheet.
  QString SteuerelementLesen(const QString& name) const;
  bool SteuerelementSetzen(const QString& name, const QString& text);

  // --- form state ---
  int32_t lBemerkungGeaendert = 0;
  bool bLfdNrGefunden = true;
  QString sLfdNr;
  std::array<QString, 30> sGebuehren;
  int gebuehrenGelesen = 0;  // how many items gebuehren.def held at the last load or refill
  QString gebuehrenFehler_;  // why it is not whole (damaged, unreadable, short); "Berechnen" says it
  std::array<QString, 21> sTarif;  // sTarif1 .. sTarif21 at index 0 .. 20
  QString sPlatzArt;
  QPushButton* Command3 = nullptr;  // "Zeige Hauptmieter"
  QPushButton* Command21 = nullptr;  // "Zeige Daten vom Hauptmieter" (in Frame9)
  QPushButton* Command9 = nullptr;   // "Speichern" of Frame9
  QPushButton* Command8 = nullptr;   // "Abbruch" of Frame9
  // The temporary tenant "<" took off the sheet: written to freistellung.mdb with the next
  // store of the sheet, in its transaction; dropped when the sheet is refilled unsaved.
  std::optional<core::MieterWerte> archivAusstehend;
  QList<int64_t> Grid1Schluessel;  // the berth key of each hit of Grid1 (row 1 at index 0)
  QTabBar* TabStrip1 = nullptr;
  grid::FlexGrid* Grid1 = nullptr;
  grid::FlexGrid* GridX = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  enum class Mitglied { Weiter, Zurueck, Suche, Actu1, Oeffnen };
  void ListenFuellen();
  void GebuehrenLesen();
  void Verbinden();
  // The fill of the bound controls from the row; `waechter`: Check17's guard judges Text30.
  void Fuellen(const Liegeplatzsatz& s, bool waechter);
  void Schlussschritte(const Liegeplatzsatz& s, bool mitRahmen);
  void PlanZeigen(const Liegeplatzsatz& s);
  void Vorbereiten(Mitglied m);
  // Runs the family's steps after its berth is found; false when the berth is gone.
  bool Nachfuellen(int64_t id, Mitglied m);
  void ZurLaufnummer(qint64 anzahl, Mitglied m);
  // A move that ended without a fill: the shown berth's values again.
  void Wiederherstellen();
  void CursorSetzen(int64_t id);
  void Suchen(const QString& platzNr);
  Blattwerte Werte() const;
  // The check before every write (OK, boxrefresh, speiQui): a cancellation date or a birth
  // date changed since the fill must be a day that exists. False after the date message with
  // the focus in the box; nothing is written then and the entries stay.
  bool DatenGueltig();
  // One write of the sheet into its berth with the result's message (a berth gone unbinds
  // the sheet; a conflict offers the stored values).
  Datenblattdaten::Ergebnis Schreiben(Schreibsatz satz, const std::optional<Notizzeile>& notiz);
  QWidget* Steuerelement(const QString& name) const;
  void TextSetzen(const QString& name, const QString& text);
  void HakenSetzen(const QString& name, bool an);
  void Check15_Click();
  void Check16_Click();
  void RechnungsadresseUebernehmen(QCheckBox* box, QCheckBox* andere, QComboBox* anrede, int ersteSpalte);
  void Check17_Click();
  void TabStrip1_Click(int index);
  void HauptmieterZeigen();
  void JahrVerschieben(int jahre);
  QString Position(const Liegeplatzsatz& s) const;

  Datenblattdaten daten_;
  std::optional<int64_t> schluessel_;
  core::Satzstand stand_;  // the berth as the fill showed it (the columns the sheet writes)
  QString lfdNrGezeigt_;   // running number of the shown berth, as text
  QString platzNrGezeigt_;
  QString rNummerGezeigt_;  // the drawing number, which names a berth without a number
  QString text30Gefuellt_;
  bool fuellt_ = false;     // a fill sets the controls (Check17 unguarded at load and boxxer)
};

// The berth number search "Platznummer Suche": picks a number from the berth numbers of the
// saved query AbfRAUMsuche and moves the open sheet there.
class Platznummer : public QDialog {
  Q_OBJECT
 public:
  explicit Platznummer(QWidget* eltern = nullptr);
  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;
  grid::FlexGrid* Grid2 = nullptr;
  QStringList Grid1;  // every berth number of the query, the dialog's cache
  void Filtern();
};

}  // namespace berth

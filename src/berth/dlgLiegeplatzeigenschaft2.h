// The database berth sheet "Liegeplatz - Datenblatt aus Datenbank": pages through the whole
// berth table in the order rsLiegeplatz has when the sheet opens, one berth at a time, and
// writes each berth back before it moves. It keeps its own list of keys for that order (the
// plans and the status bar move the shared cursor meanwhile) and binds every write to the
// key of the berth shown; on closing it leaves rsLiegeplatz on the last berth shown.
//
// Which control shows which column is the binding table of berth/model/Datenbankblatt.h.
#pragma once

#include "berth/model/Datenblatt.h"
#include "core/Fenster.h"

#include <QDialog>
#include <QHash>
#include <QSize>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace berth {

class dlgLiegeplatzeigenschaft2 : public QDialog, public core::EinzelFenster<dlgLiegeplatzeigenschaft2> {
  Q_OBJECT
 public:
  dlgLiegeplatzeigenschaft2();
  ~dlgLiegeplatzeigenschaft2() override;

  // The menu entry: loads the sheet and shows it modally (nothing when the table is empty).
  static void Zeigen();
  // The load; false after "Es sind keine Liegeplätze in der Datenbank." (the sheet stays shut).
  bool Laden();

  // Writes the shown berth ("OK" set or paging set). True when written (or nothing to write);
  // false after a message naming the berth, the entries stay.
  bool Speichern(unsigned satz);
  bool boxrefresh();
  static void GrafikUPDATE();

  void OKButton_Click();
  void CancelButton_Click();
  void Command5_Click();     // ">>"
  void Command5_KeyPress();  // a key on ">>" (not Space or Enter)
  void Command6_Click();     // "<<"
  void Command1_Click();     // "Berechnen"
  void Command2_Click();     // "Drucken"
  void Command3_Click();     // "Hilfe"
  void Command4_Click();     // "Fotos  >>"
  void Command7_Click();     // "Minimieren"
  void Command8_Click();     // "Details ...."
  void Command9_Click();     // "Rechnen"
  void Text24_Change();
  void GesperrtKlick(QWidget* box);

  // The text or tick of a control of the sheet by its name (texts of boxes; "-1"/"" no).
  QString Wert(const QString& name) const;
  void WertSetzen(const QString& name, const QString& text);
  bool Haken(const QString& name) const;
  void HakenSetzen(const QString& name, bool an);

  std::optional<int64_t> Schluessel() const { return schluessel_; }
  int32_t lDatensatzZaehler = 0;
  QStringList sGebuehren;  // items of gebuehren.def read at the load
  QString gebuehrenFehler_;  // why it is not whole (damaged, unreadable, short); "Berechnen" says it

  QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
  QLineEdit *Text10 = nullptr, *Text24 = nullptr;
  QLabel* Label26 = nullptr;
  QPushButton *OKButton = nullptr, *CancelButton = nullptr, *Command1 = nullptr, *Command2 = nullptr,
              *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr,
              *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr, *Image3 = nullptr;
  grid::FlexGrid* grid1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* Steuerelement(const QString& name) const;
  QLineEdit* Zeile(QWidget* eltern, const char* name);
  QComboBox* Auswahl(QWidget* eltern, const char* name, bool liste = true);
  QCheckBox* Haken(QWidget* eltern, const char* name, const char* text);
  void Aufbauen();
  void Ladelisten();
  void Schrittlisten(bool beimLaden);
  // Moves to position `pos` of the paging order (passing over rows deleted meanwhile in the
  // direction `richtung`); false when there is none.
  bool Gehe(int pos, int richtung, bool planschritt);
  void Fuellen(const Liegeplatzsatz& s, bool planschritt);
  void Planschritt(const Liegeplatzsatz& s);
  Blattwerte Werte() const;
  void CursorSetzen();

  Datenblattdaten daten_;
  QList<int64_t> folge_;
  int pos_ = 0;
  std::optional<int64_t> schluessel_;
  core::Satzstand satzstand_;  // the berth as the fill showed it (the columns the sheet writes)
  QString rNummerGezeigt_;     // its drawing number, which names a berth without a number
  Blattwerte gefuellt_;
  QHash<QString, quint64> stand_;
  quint64 zaehler_ = 0;
  bool fuellt_ = false;
  QSize vollGroesse_;  // the full sheet's size when it was last folded away
  QWidget* rechteSpalte_ = nullptr;  // printing, help, the berth's kind, photos: out of view in the strip
};

}  // namespace berth

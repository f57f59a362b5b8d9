// The main window "Velmaro": the MDI frame of the plan windows, the menus, the toolbar, the
// status bar with its five panels and the key reminder timer. Every other window is reached
// from here. Its load opens one plan window per plan and tiles them once the window is
// shown; every way of closing it
// ends in the same sequence (geometry stored, presence file written, program ended).
#pragma once

#include "core/model/Einstiege.h"
#include "platform/map/Map.h"

#include <QHash>
#include <QDateTime>
#include <QMainWindow>
#include <QRectF>
#include <array>
#include <functional>

class QAction;
class QCalendarWidget;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class QToolButton;

namespace core {

class PlanFenster;
struct ProgrammZustand;

// printer.ini of the program directory: its five printer names into the program state; a
// missing or damaged file leaves them empty (the system's default printer is used then). The
// message naming a damaged file with what is done instead; empty otherwise.
QString DruckernamenLesen(ProgrammZustand& p);
// The two fixed texts of the receipt template's bookmarks "x1" and "x2" (verrechnung.ini of
// the data directory, two lines); its defaults for a missing or damaged file, which `meldung`
// names then.
QStringList VerrechnungstexteLesen(const QString& datenverzeichnis, QString* meldung);

// The status bar with its five panels, numbered 1 to 5 as everywhere in the program.
class StatusLeiste : public QWidget {
  Q_OBJECT
 public:
  explicit StatusLeiste(QWidget* parent = nullptr);
  QString Text(int panel) const;
  void setText(int panel, const QString& text);

 private:
  std::array<QLabel*, 5> panels_{};
};

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  frmMain();
  ~frmMain() override;

  // The load: geometry, plan windows, tiling, timer, printer and colour settings.
  void Load();

  QMdiArea* mdiArea = nullptr;
  QToolBar* Toolbar1 = nullptr;
  StatusLeiste* sbStatusBar = nullptr;
  QTimer* Timer1 = nullptr;
  QPushButton* Command1 = nullptr;  // "Bild"
  QPushButton* Command2 = nullptr;  // "Zeige Freie Plätze"
  QPushButton* Command3 = nullptr;  // "Normale Ansicht"
  QPushButton* Command4 = nullptr;  // "Zeige Plätze ohne Vertrag"
  QPushButton* Command5 = nullptr;  // "Zeige Belegung"
  QPushButton* Command6 = nullptr;  // "Zeige gek. Plätze"
  QPushButton* Command7 = nullptr;  // "Zeige Freistellungen"
  QCalendarWidget* dview = nullptr;

  // A menu entry by its control name ("mnuClose", "zoomf"); top-level menus too.
  QAction* Menue(const QString& name) const;
  // A toolbar button by its key ("Deselect", "Rooms").
  QAction* Button(const QString& key) const;
  QToolButton* ButtonWidget(const QString& key) const;
  // The keys of the toolbar's buttons in their order.
  QStringList ButtonKeys() const;
  // The toolbar's click handler: dispatches by key.
  void ButtonClick(const QString& key);

  // The back colour of one of the status buttons as a colour number.
  static void SetzeKnopfFarbe(QPushButton* knopf, int32_t farbe);
  static int32_t KnopfFarbe(const QPushButton* knopf);

  // Disables the top-level menus a user level may not use (the login calls it).
  void MenuesNachStufe(int stufe);

  // Tiling of the plan windows ("Anordnen").
  void mnuFensterAnordnen_Click();
  // The rectangles of n windows over an area W x H, row by row.
  static QList<QRectF> Kachelung(int n, double W, double H);

  // "Beenden": saves the plans unless the user is "Verwaltung", then closes.
  void mnuClose_Click();

  // One tick of the key reminder timer.
  void Timer1_Timer();
  // Opens the reminder query again.
  void ReminderNeuOeffnen();
  // The tick is switched on only after a successful login.
  void ErinnerungStarten();

  // The clock the reminder compares with (tests set their own).
  std::function<QDateTime()> uhr;

  // Main-window procedures of other parts, reached by the toolbar and the login.
  void LiegeplaetzeAnzeigen();

 Q_SIGNALS:
  // The main window has unloaded: the program ends.
  void beendet();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void MenuesAnlegen();
  void ToolbarAnlegen();
  void StatusknoepfeAnlegen();
  void Entladen();
  void GeometrieLesen();
  void GeometrieSchreiben();
  void EinstellungenLesen();
  void AnsichtMenueOeffnen();
  void ZeichnenMenueOeffnen();
  void LayerHaken(const QString& nurDieser);
  void AnFreiePlaene(map::MapBefehl befehl);
  void AnAktuellenPlan(map::MapBefehl befehl, bool fokus);
  void Neuzeichnen();
  void PlanExportieren();
  void AktivesFensterDrucken();
  void MarkiertenTextBearbeiten();
  void ListenFenster(Einstieg<signatur::Fenster> fenster, bool offen, bool wiederherstellen, bool fokus, int werkzeug,
                     int recht);
  void Fenster(Einstieg<signatur::Fenster> e);
  void LiegeplatzSuche(Einstieg<signatur::Fenster> suche);
  void VorlageOeffnen(const QString& datei, bool lesezeichen);
  PlanFenster* aktuellerPlan() const;

  QHash<QString, QAction*> menue_;
  QHash<QString, QAction*> knoepfe_;
  bool entladen_ = false;
  bool anordnenNachZeigen_ = false;  // the load waits for the first show to tile
  bool tickLaeuft_ = false;
  bool erinnerungAn_ = false;
};

// The berth (Liegeplatz.ID) selected alone on the current plan, 0 when it selects no berth or
// several objects (the rental then opens without a berth, on the current plan's harbour).
int64_t PlanAuswahlSchluessel();

// Panel 1 of the main window's status bar.
void StatusText(const QString& text);

}  // namespace core

// MapControl: the widget that shows and edits one plan drawing, in place of the map control
// of the old platform. Its public members carry the map's properties as the plan windows use
// them (numbers in the comments), its signals the map's events.
//
// How it is built (model apart from view):
//   Zeichnung      the drawing: layers, objects, selection, print area (no widgets)
//   MpdDatei       the .MPD file format (JSON), saved through QSaveFile
//   Renderer       draws a drawing on screen, on paper and into a picture
//   Ansicht        centre, scale, zoom history, scroll positions
//   Werkzeug(e)    one class per interactive tool (select, zoom window, draw, corners, move,
//                  text)
//   Bearbeitung    the edits without mouse (414, 419, union/punch/difference, reduce points)
//   Map.h          the facade in the plan windows' vocabulary (MapObject, MapLayer, ...)
//
// Events, as the plan windows expect them:
//  - MausEreignis carries map coordinates and the old message numbers (see `maus`); a press
//    is reported after the map has handled it (a left click has selected, a right press on an
//    unselected object has made it the selection, on free space has cleared it).
//  - AuswahlGeaendert fires synchronously whenever the selection really changes, also when
//    code sets IsSelected, and once at the end of a command that changes it. A drawing
//    command (403, 404, 423) ends by making its new object the selection.
//  - ObjekteGeaendert (the old event 18) after the user reshaped or moved objects.
//  - FokusErhalten when the map gets the keyboard focus.
// The mouse wheel is left to the window around the map (the plan windows zoom with it);
// Esc cancels a running command, + and - zoom one step.
#pragma once

#include "platform/map/Ansicht.h"
#include "platform/map/Map.h"
#include "platform/map/MpdDatei.h"
#include "platform/map/Renderer.h"
#include "platform/map/Werkzeug.h"
#include "platform/map/Zeichnung.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

namespace map {

// Mouse message numbers of MausEreignis, and the key state of its fourth argument.
namespace maus {
inline constexpr int Bewegt = 512;
inline constexpr int LinksUnten = 513;
inline constexpr int LinksOben = 514;
inline constexpr int LinksDoppelklick = 515;
inline constexpr int RechtsUnten = 516;
inline constexpr int RechtsOben = 517;
inline constexpr int RechtsDoppelklick = 518;
inline constexpr int MitteUnten = 519;
inline constexpr int MitteOben = 520;
inline constexpr int MitteDoppelklick = 521;
inline constexpr int TasteLinks = 1, TasteRechts = 2, TasteUmschalt = 4, TasteStrg = 8, TasteMitte = 16;
}  // namespace maus

class MapControl : public QAbstractScrollArea, private WerkzeugKontext, private ZeichnungsBeobachter {
  Q_OBJECT

 public:
  explicit MapControl(QWidget* parent = nullptr);
  ~MapControl() override;

  // --- the map's properties ----------------------------------------------------------
  MapObjects Objects();        // 1: the drawing objects
  MapObjects LayerEntries();   // 2: the layer list, one entry of type 17 per layer
  MapSelection Selection();    // 3
  std::optional<Druckbereich> PrintArea() const;  // 4
  void setPrintArea(const Druckbereich& b);
  void clearPrintArea();
  double ScrollX() const;      // 10: map x of the left edge
  void setScrollX(double x);
  double ScrollY() const;      // 11: map y of the top edge
  void setScrollY(double y);
  // 14: loads a drawing by full path and shows all of it; that file is the drawing's own
  // file from now on. A missing, damaged or foreign file is refused with a message naming
  // it, and the map is left empty: an empty stand-in that never writes over that file.
  bool MapLoad(const QString& pfad);
  // 34: saves the drawing; the old file stays whole when saving fails (message). To its own
  // file the drawing is written only when it changed here since it was loaded or saved, and
  // never over a file that could not be loaded or that another workstation has written
  // since: then the user is told (naming `planName`, else the file) and may save this
  // drawing under another name. `zumSchluss`: the program ends, so a drawing whose file
  // cannot be written (a full disk, a folder without write access) is offered under another
  // name too instead of being lost. True when the file now holds this drawing.
  bool MapSave(const QString& pfad, const QString& planName = QString(), bool zumSchluss = false);
  // The drawing's own file (loaded or last saved), empty when there is none.
  const QString& Datei() const { return datei_; }
  // True when the own file could not be loaded, so nothing is ever written over it.
  bool DateiGesperrt() const { return gesperrt_; }
  // 15: scroll bars on or off; the second value (false only before a window is printed)
  // is kept for the callers and changes nothing here.
  void ScrollBars(bool zeigen, bool nichtFuerDruck = true);
  bool ScrollBarsShown() const { return scrollLeisten_; }
  // 33: one zoom step in or out around the middle of the window (or around `um`).
  void ZoomStep(bool hinein, std::optional<QPointF> um = std::nullopt);
  // 29: exports the view as a picture file chosen by the user (argument 0).
  bool Export(int art = 0);
  // 26: the map commands; false for a number the map does not know.
  bool MapCommand(MapBefehl befehl);
  bool MapCommand(int nummer);

  // --- beyond the old properties -----------------------------------------------------
  Zeichnung& zeichnung() override { return z_; }
  const Zeichnung& zeichnung() const { return z_; }
  Ansicht& ansicht() override { return ansicht_; }
  const Ansicht& ansicht() const { return ansicht_; }
  // The present view as a picture of the given size (for copies of the window).
  QImage Bild(const QSize& groesse) const;
  // The printer that 444 prints on and 430 sets up; callers choose a printer by name or a
  // PDF file here. The paper and orientation are the printer's: its own, those chosen for it
  // under 430, or those set under 429 (page setup), whichever came last. A printer that is
  // none of the system's (a PDF file) starts with A4 portrait.
  QPrinter& Drucker();
  Seiteneinrichtung& Seite() { return seite_; }
  // Prints the print area (the view when there is none) on Drucker(); message on failure.
  bool Drucken();
  // Tolerance of 427 in map units.
  double punkteReduzierenToleranz = 0.05;
  // The command whose tool is running, 0 when the map is selecting.
  int laufenderBefehl() const { return laufend_; }
  // Distance in map units within which a click hits (4 pixels at the present zoom).
  double toleranz() const override;

 Q_SIGNALS:
  void MausEreignis(double x, double y, int nachricht, int tasten);  // event 16
  void AuswahlGeaendert(int anzahl);                                 // event 17
  void ObjekteGeaendert();                                           // event 18
  void AnsichtGeaendert();                                           // event 15
  void FokusErhalten();                                              // GotFocus

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  WerkzeugKontext& kontext() { return *this; }
  // WerkzeugKontext
  int32_t objektBei(const QPointF& karte) const override;
  std::vector<int32_t> objekteIn(const QRectF& karte) const override;
  void neuZeichnen() override;
  void ansichtGeaendert() override;
  void objekteGeaendert() override;
  void neuesObjekt(int32_t handle) override;
  void werkzeugFertig() override;
  // ZeichnungsBeobachter
  void inhaltGeaendert() override;
  void auswahlGeaendert(int anzahl) override;

  void setWerkzeug(std::unique_ptr<Werkzeug> w, int befehl);
  void zeigen(const QRectF& karte);
  void scrollLeistenAbgleichen();
  QRectF scrollGesamt() const;
  bool trifft(const Objekt& o, const QPointF& karte, double tol) const;
  Darstellung bildschirm() const;
  void textBearbeiten(int32_t handle);
  void idAendern();
  void mausMelden(QMouseEvent* e, const QPointF& karte, int nachricht);
  // A button pressed, released or double-clicked, with its message for each button.
  void mausTaste(QMouseEvent* e, int links, int rechts, int mitte);

  // Tools that ended stay alive until the outermost event or command returns.
  class Ebene {
   public:
    explicit Ebene(MapControl& m) : m_(m) { ++m_.tiefe_; }
    ~Ebene();
    Ebene(const Ebene&) = delete;
    Ebene& operator=(const Ebene&) = delete;

   private:
    MapControl& m_;
  };

  // The own file was written (or removed) elsewhere: never overwritten; the user may save
  // this drawing under another name. False: the own file does not hold this drawing.
  bool anderswoGeaendert(const QString& pfad, const QString& planName, const mpd::Dateistand& jetzt);
  // Asks for another file (never `pfad`) until the drawing is written there or the user
  // cancels; the drawing then counts as saved. Always false: `pfad` does not hold it.
  bool unterAnderemNamen(const QString& pfad, const QString& zusatz);

  Zeichnung z_;
  QString datei_;              // the drawing's own file
  mpd::Dateistand stand_;      // that file as this workstation loaded or last wrote it
  bool gesperrt_ = false;      // its load failed: the file is never written over
  bool gesperrtGemeldet_ = false;
  Ansicht ansicht_;
  Seiteneinrichtung seite_;
  std::unique_ptr<QPrinter> drucker_;
  std::unique_ptr<Werkzeug> werkzeug_;
  std::vector<std::unique_ptr<Werkzeug>> ausgedient_;
  int laufend_ = 0;
  int tiefe_ = 0;
  bool linksUnten_ = false;
  QPointF druckPunkt_;
  Qt::KeyboardModifiers druckTasten_;
  bool scrollLeisten_ = false;
  bool scrollAbgleich_ = false;
  std::vector<int32_t> kopie_;   // 415
  bool einfuegenBereit_ = false;  // 448
  std::optional<QRectF> gehalten_;  // shown by a command; kept in view on resizing
};

}  // namespace map

/*
 * Shows a plan drawing in a scroll area and turns mouse, keys and numbered commands into changes
 * of the drawing, the view or the running tool. One tool is current at a time: mouse input goes to
 * it, it reports back through the tool context (hit tests, new object, finished), and a command or
 * Escape swaps it. The drawing answers changes through observer calls, which repaint and pass a
 * new selection on as a signal. Loading remembers the path and the state of the file, and saving
 * compares both before it overwrites. Code that may retire a tool which is still running opens an
 * Ebene first.
 */
#include "platform/map/MapControl.h"

#include "platform/map/Bearbeitung.h"
#include "platform/map/Geometrie.h"
#include "platform/map/MapDialoge.h"
#include "platform/map/MpdDatei.h"
#include "platform/map/Werkzeuge.h"
#include "platform/print/Drucker.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <functional>
#include <cmath>

namespace map {

namespace {
// How far, in screen pixels, a click may miss an object and still hit it. toleranz() divides this
// by the scale, so the distance looks the same at any zoom: at 2 pixels per map unit it is 2 map
// units.
constexpr double kTrefferPixel = 4.0;

// Turns a pixel distance into a scroll bar value: -3.2 gives 0 and 17.6 gives 18. The clamp comes
// before the cast because a double beyond the range of int has no defined result there, which a
// small drawing seen at a high zoom could otherwise reach.
int Begrenzt(double v) { return static_cast<int>(std::clamp(std::round(v), 0.0, static_cast<double>(INT_MAX / 2))); }
}  // namespace

// tiefe_ counts the nested levels. Retired tools are destroyed only when the outermost one ends,
// since a tool that caused its own replacement may still be running one of its methods further up
// the stack.
MapControl::Ebene::~Ebene() {
  if (--m_.tiefe_ == 0) m_.ausgedient_.clear();
}

namespace {

// Tells the map when a modal window opens (a message, an input box, a data sheet): the
// release of a button pressed on the map then goes to that window and never to the map.
class ModalWaechter : public QObject {
 public:
  // The filter sits on the application, because Qt sends WindowBlocked to the blocked window and
  // not to this widget. As a child of the map it is deleted together with it, and Qt then drops
  // the filter by itself.
  ModalWaechter(QObject* eltern, std::function<void()> f) : QObject(eltern), f_(std::move(f)) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
  }
  // Returning false lets every event go on to its receiver; the filter only watches.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowBlocked) f_();
    return false;
  }

 private:
  std::function<void()> f_;
};

}  // namespace

MapControl::MapControl(QWidget* parent) : QAbstractScrollArea(parent) {
  // a press whose release was lost must not start the next drawing command
  new ModalWaechter(this, [this] { linksUnten_ = false; });
  setFrameShape(QFrame::NoFrame);
  // Moves must arrive without a pressed button too: tools follow the pointer between clicks, and
  // MausEreignis reports each move.
  viewport()->setMouseTracking(true);
  // Qt then leaves the background alone, so paintEvent has to fill the whole viewport itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  z_.setBeobachter(this);
  // werkzeug_ must never be empty: the event handlers and setWerkzeug use it without a check.
  werkzeug_ = std::make_unique<AuswahlWerkzeug>(kontext());
}

// The members are destroyed after this body, so the drawing lets go of its observer first and
// cannot call into a map that is half gone.
MapControl::~MapControl() { z_.setBeobachter(nullptr); }

// --- properties -------------------------------------------------------------------

MapObjects MapControl::Objects() { return MapObjects(&z_, MapObjects::Art::Objekte); }
MapObjects MapControl::LayerEntries() { return MapObjects(&z_, MapObjects::Art::Layer); }
MapSelection MapControl::Selection() { return MapSelection(&z_); }

std::optional<Druckbereich> MapControl::PrintArea() const { return z_.druckbereich; }

// Compares before it assigns, so setting the same area again does not mark the drawing as changed.
// With no area set so far, any area counts as different.
void MapControl::setPrintArea(const Druckbereich& b) {
  if (z_.druckbereich != b) z_.setVeraendert();
  z_.druckbereich = b;
  viewport()->update();
}

// Clearing an area that was not set leaves the changed mark as it is.
void MapControl::clearPrintArea() {
  if (z_.druckbereich) z_.setVeraendert();
  z_.druckbereich.reset();
  viewport()->update();
}

double MapControl::ScrollX() const { return ansicht_.scrollX(); }
double MapControl::ScrollY() const { return ansicht_.scrollY(); }

// Takes map units. Through ansichtGeaendert this also gives up the rectangle held by zeigen(), so
// a later resize keeps the position set here.
void MapControl::setScrollX(double x) {
  ansicht_.setScrollX(x);
  ansichtGeaendert();
}

void MapControl::setScrollY(double y) {
  ansicht_.setScrollY(y);
  ansichtGeaendert();
}

// Replaces the drawing by the content of a file. The running tool and the remembered copy go
// first, because both may hold handles of the old drawing. On failure the map stays bound to the
// path but locked, so that MapSave refuses to write over a file whose content was never read.
bool MapControl::MapLoad(const QString& pfad) {
  Ebene e(*this);
  setWerkzeug(std::make_unique<AuswahlWerkzeug>(kontext()), 0);
  kopie_.clear();
  einfuegenBereit_ = false;
  QString fehler;
  const bool ok = mpd::Laden(pfad, z_, &fehler, &stand_);
  datei_ = pfad;
  gesperrt_ = !ok;
  gesperrtGemeldet_ = false;
  if (!ok) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Fehler!"));
  } else if (z_.anzahlObjekte() > 0) {
    zeigen(z_.huelle());
  }
  ansichtGeaendert();
  return ok;
}

namespace {

// Tells whether two spellings name the same file. The canonical path also resolves links, but Qt
// returns an empty one for a missing file, and two missing files would then look equal; in that
// case the cleaned absolute paths are compared, so "x/../a.mpd" matches "a.mpd".
bool GleicheDatei(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

}  // namespace

// True means that pfad holds the drawing, either written now or unchanged since the last load or
// save. False also covers a drawing that went into a file of another name. The checks for a
// locked, unchanged or elsewhere changed file apply only to the map's own file; any other path is
// written directly. zumSchluss makes a failed write offer another name instead of just reporting
// the error.
bool MapControl::MapSave(const QString& pfad, const QString& planName, bool zumSchluss) {
  const bool eigene = !datei_.isEmpty() && GleicheDatei(pfad, datei_);
  if (eigene && gesperrt_) {
    // The message appears once per load; later attempts return false silently.
    if (!gesperrtGemeldet_) {
      gesperrtGemeldet_ = true;
      ui::MsgBox(QStringLiteral("Die Plandatei \"%1\" wurde nicht gespeichert: Sie konnte beim Öffnen des Plans nicht "
                                "geladen werden und bleibt unverändert, damit ihr Inhalt nicht verloren geht. Änderungen "
                                "an diesem Plan werden nicht gespeichert; stellen Sie die Datei wieder her und starten "
                                "Sie das Programm neu.")
                     .arg(QDir::toNativeSeparators(pfad)),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
    }
    return false;
  }
  if (eigene) {
    // nothing changed here: the file stays as it is, whoever wrote it last
    if (!z_.veraendert()) return true;
    // Compared only after the test for own changes, so a user with nothing to lose is not asked
    // about someone else's save.
    if (const mpd::Dateistand jetzt = mpd::StandLesen(pfad); !jetzt.gleicheDatei(stand_))
      return anderswoGeaendert(pfad, planName, jetzt);
  }
  QString fehler;
  mpd::Dateistand neu;
  if (!mpd::Speichern(z_, pfad, &fehler, &neu)) {
    if (!zumSchluss) {
      ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Fehler!"));
      return false;
    }
    const QString plan = planName.isEmpty() ? QFileInfo(pfad).fileName() : planName;
    if (ui::MsgBox(QStringLiteral("%1\n\nMöchten Sie die Zeichnung des Plans \"%2\" unter einem anderen Namen "
                                  "speichern, bevor das Programm endet? Sonst gehen ihre Änderungen verloren.")
                       .arg(fehler, plan),
                   ui::vbYesNo + ui::vbExclamation, QStringLiteral("Fehler!")) != ui::vbYes)
      return false;
    return unterAnderemNamen(pfad, QStringLiteral("_Kopie"));
  }
  // A successful save binds the map to this path, so after saving elsewhere the new file is its
  // own one, and a lock from a failed load ends.
  datei_ = pfad;
  // The state just written becomes the base of the next comparison. Without it the map would take
  // its own save for one made at another workplace.
  stand_ = neu;
  gesperrt_ = false;
  z_.setVeraendert(false);
  return true;
}

// Asks what to do when the plan file was saved or removed elsewhere since it was last read or
// written here. The file itself is left alone whatever the answer. The result is false in either
// case, because pfad does not receive this drawing.
bool MapControl::anderswoGeaendert(const QString& pfad, const QString& planName, const mpd::Dateistand& jetzt) {
  const QString plan = planName.isEmpty() ? QFileInfo(pfad).fileName() : planName;
  // Stays empty when the file is gone or has no valid time; otherwise it brings its own leading
  // space, so the sentence reads correctly with and without it.
  const QString wann =
      jetzt.vorhanden && jetzt.zeit.isValid()
          ? QStringLiteral(" (zuletzt am %1)").arg(jetzt.zeit.toLocalTime().toString(QStringLiteral("dd.MM.yyyy 'um' HH:mm")))
          : QString();
  const QString was = jetzt.vorhanden
                         ? QStringLiteral("gespeichert%1, seit er hier geladen oder gespeichert wurde. Die Plandatei "
                                          "\"%2\" wird nicht überschrieben, damit die Zeichnung des anderen "
                                          "Arbeitsplatzes erhalten bleibt.")
                               .arg(wann, QDir::toNativeSeparators(pfad))
                         : QStringLiteral("entfernt, seit er hier geladen oder gespeichert wurde. Die Plandatei \"%1\" "
                                          "wird nicht neu angelegt.")
                               .arg(QDir::toNativeSeparators(pfad));
  // Both texts go into one arg() call, which replaces in a single pass. A plan name or path that
  // contains "%2" is therefore not taken for a place to fill.
  const int antwort = ui::MsgBox(
      QStringLiteral("Der Plan \"%1\" wurde an einem anderen Arbeitsplatz %2\n\nMöchten Sie die Zeichnung dieses "
                     "Arbeitsplatzes unter einem anderen Namen speichern? Sonst werden ihre Änderungen nicht "
                     "gespeichert.")
          .arg(plan, was),
      ui::vbYesNo + ui::vbExclamation, QStringLiteral("Hinweis"));
  if (antwort != ui::vbYes) return false;
  return unterAnderemNamen(pfad, QStringLiteral("_Arbeitsplatz"));
}

// Asks for a name until the drawing is written or the user cancels. For Hafen.mpd and "_Kopie" the
// suggestion is Hafen_Kopie.mpd. It returns false even after a successful write, since the
// caller's question is whether pfad itself was saved.
bool MapControl::unterAnderemNamen(const QString& pfad, const QString& zusatz) {
  const QFileInfo info(pfad);
  const QString vorschlag = info.completeBaseName() + zusatz + u'.' + info.suffix();
  for (;;) {
    const QString ziel = ui::DateiSpeichern(QStringLiteral("Zeichnung speichern unter"),
                                            QStringLiteral("Plandatei (*.mpd)|*.mpd"), info.absolutePath(), vorschlag);
    if (ziel.isEmpty()) return false;
    // The original file may be chosen in the dialog under another spelling, so the paths are
    // compared as files and not as text.
    if (GleicheDatei(ziel, pfad)) {
      ui::MsgBox(QStringLiteral("Bitte wählen Sie einen anderen Namen: Die Plandatei \"%1\" wird nicht überschrieben.")
                     .arg(QDir::toNativeSeparators(pfad)),
                 ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
      continue;
    }
    QString fehler;
    // No file state is requested here, so stand_ keeps describing the plan file and not the copy.
    if (!mpd::Speichern(z_, ziel, &fehler)) {
      ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Fehler!"));
      continue;
    }
    // the drawing is safe in the copy; it stays bound to its plan file, whose new content
    // is not overwritten later either (a further change asks again)
    z_.setVeraendert(false);
    return false;
  }
}

void MapControl::ScrollBars(bool zeigen, bool) {
  // Set before the policies, because changing them can resize the viewport, and resizeEvent aligns
  // the bars only while this flag is set.
  scrollLeisten_ = zeigen;
  const auto politik = zeigen ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  setHorizontalScrollBarPolicy(politik);
  setVerticalScrollBarPolicy(politik);
  scrollLeistenAbgleichen();
}

// The view is remembered before it changes, so command 402 can return to it. Zooming out uses the
// reciprocal factor, so one step in and one step out give the same scale again.
void MapControl::ZoomStep(bool hinein, std::optional<QPointF> um) {
  ansicht_.merken();
  ansicht_.zoomen(hinein ? Ansicht::kZoomSchritt : 1.0 / Ansicht::kZoomSchritt, um);
  ansichtGeaendert();
}

// Saves the visible part at twice the viewport's width and height: 800 x 600 becomes 1600 x 1200.
// QImage takes the format from the file extension, so an unknown extension ends in the error
// message. Cancelling returns false without one.
bool MapControl::Export(int) {
  const QString pfad = ui::DateiSpeichern(QStringLiteral("Plan exportieren"),
                                          QStringLiteral("PNG-Bild (*.png)|*.png|BMP-Bild (*.bmp)|*.bmp|JPEG-Bild (*.jpg)|*.jpg"));
  if (pfad.isEmpty()) return false;
  const QSize groesse = viewport()->size() * 2;
  if (Bild(groesse).save(pfad)) return true;
  ui::MsgBox(QStringLiteral("Das Bild \"%1\" konnte nicht gespeichert werden.").arg(pfad), ui::vbOKOnly + ui::vbExclamation,
             QStringLiteral("Fehler!"));
  return false;
}

// Draws what the view shows at the moment, but without the print frame, which belongs to the
// screen only.
QImage MapControl::Bild(const QSize& groesse) const {
  Darstellung d = bildschirm();
  d.druckRahmen.reset();
  return Renderer::Bild(z_, ansicht_.sichtbar(), groesse, d);
}

// Created at first use and then kept, so that what commands 429 and 430 set on it still holds when
// 444 prints.
QPrinter& MapControl::Drucker() {
  if (!drucker_) {
    drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // a file has no paper of its own (Qt would take the locale's): the page setup's default
    if (drucker_->outputFormat() != QPrinter::NativeFormat) drucker_->setPageLayout(seite_.seite);
  }
  return *drucker_;
}

// Prints the drawing and reports a failure itself. Cancelling the choice of a PDF file returns
// false without a message.
bool MapControl::Drucken() {
  QPrinter& d = Drucker();
  // without a printer and without a file chosen for it, the print asks for a PDF file (for
  // this print only)
  const bool gefragt = d.outputFileName().isEmpty() && print::DruckerAnzahl() == 0;
  if (gefragt && !print::ZielSichern(d)) return false;
  // the paper and orientation the printer has now (set up by the caller, 429 or 430) hold
  seite_.seite = d.pageLayout();
  // The block below limits the life of the print job: it is over before the file name is reset and
  // before a message opens. Beenden runs only if drawing succeeded, so a failed page is not
  // finished as a valid print.
  QString fehler;
  bool ok = false;
  {
    // one job: a PDF file is a print only once it is written whole and in place; a drawing
    // with nothing to print leaves no file
    print::Druckauftrag auftrag(d, print::GewaehlterDrucker(d, print::AktuellerDrucker()));
    if (!auftrag.ok())
      fehler = !auftrag.Fehler().isEmpty() ? auftrag.Fehler() : QStringLiteral("Der Drucker kann nicht angesprochen werden.");
    else
      ok = Renderer::Drucken(auftrag.Maler(), &d, z_, ansicht_.sichtbar(), seite_, &fehler) && auftrag.Beenden(&fehler);
  }
  // Clears the file chosen for this print; otherwise the next one would find a name set and
  // overwrite that file without asking.
  if (gefragt) d.setOutputFileName(QString());
  if (ok) return true;
  ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Fehler!"));
  return false;
}

double MapControl::toleranz() const { return kTrefferPixel / ansicht_.massstab(); }

// --- commands ---------------------------------------------------------------------

bool MapControl::MapCommand(int nummer) {
  // Lets through only numbers that exist in MapBefehl, so 409 returns false. A bare cast would
  // accept any number, run no case and still report true. A new command therefore has to be added
  // here as well as in the enum.
  switch (nummer) {
    case 400: case 401: case 402: case 403: case 404: case 405: case 406: case 407: case 408: case 410:
    case 411: case 414: case 415: case 416: case 418: case 419: case 421: case 423: case 427: case 428:
    case 429: case 430: case 431: case 432: case 433: case 434: case 435: case 444: case 448: case 471:
    case 472:
      return MapCommand(static_cast<MapBefehl>(nummer));
    default:
      return false;
  }
}

// Runs one command. True says that the command is known, not that it changed anything: an empty
// selection or a cancelled dialog gives true as well.
bool MapControl::MapCommand(MapBefehl befehl) {
  Ebene e(*this);
  const int nummer = static_cast<int>(befehl);
  // A copy waits for the move that follows 415 and 448; any other command drops it.
  if (befehl != MapBefehl::KopieEinfuegen && befehl != MapBefehl::Verschieben) einfuegenBereit_ = false;

  switch (befehl) {
    case MapBefehl::BeendenUndAuswahlAufheben:
      // Command number 0 stands for the selection tool, that is, for no running command.
      setWerkzeug(std::make_unique<AuswahlWerkzeug>(kontext()), 0);
      z_.auswahlLeeren();
      viewport()->update();
      break;
    case MapBefehl::ZoomFenster:
      setWerkzeug(std::make_unique<ZoomFensterWerkzeug>(kontext()), nummer);
      break;
    case MapBefehl::ZoomZurueck:
      if (ansicht_.zurueck()) ansichtGeaendert();
      break;
    case MapBefehl::WegZeichnen:
      setWerkzeug(std::make_unique<ZeichenWerkzeug>(kontext(), ObjektTyp::Linienzug), nummer);
      break;
    case MapBefehl::FlaecheZeichnen:
      setWerkzeug(std::make_unique<ZeichenWerkzeug>(kontext(), ObjektTyp::Flaeche), nummer);
      break;
    case MapBefehl::Vereinigen:
    case MapBefehl::Ausstanzen:
    case MapBefehl::Differenz: {
      const auto op = befehl == MapBefehl::Vereinigen   ? bearbeitung::FlaechenOperation::Vereinigen
                      : befehl == MapBefehl::Ausstanzen ? bearbeitung::FlaechenOperation::Ausstanzen
                                                        : bearbeitung::FlaechenOperation::Differenz;
      QString meldung;
      // Only a successful operation reports changed objects; otherwise the reason is shown to the
      // user.
      if (bearbeitung::Flaechenoperation(z_, op, &meldung)) Q_EMIT ObjekteGeaendert();
      else ui::MsgBox(meldung, ui::vbOKOnly + ui::vbInformation, QStringLiteral("Hinweis"));
      break;
    }
    case MapBefehl::EckpunktZiehen:
      setWerkzeug(std::make_unique<EckpunktZiehenWerkzeug>(kontext()), nummer);
      break;
    case MapBefehl::PunktLoeschen:
      setWerkzeug(std::make_unique<PunktLoeschenWerkzeug>(kontext()), nummer);
      break;
    case MapBefehl::PunkteVerschieben:
      setWerkzeug(std::make_unique<PunkteVerschiebenWerkzeug>(kontext()), nummer);
      break;
    case MapBefehl::AufAktivenLayer:
      bearbeitung::AufAktivenLayer(z_);
      viewport()->update();
      break;
    case MapBefehl::KopieMerken:
      // Only the handles are kept here. The objects are duplicated at the move, so the copy shows
      // them as they are then.
      kopie_ = z_.auswahl();
      break;
    case MapBefehl::KopieEinfuegen:
      einfuegenBereit_ = !kopie_.empty();
      break;
    case MapBefehl::Verschieben: {
      // A copy of the list, because the selection itself is cleared below when a copy is inserted.
      // With objects 5 and 7 selected, 415, 448 and 416 duplicate both, select the duplicates and
      // move those, while 5 and 7 stay in place.
      std::vector<int32_t> objekte = z_.auswahl();
      if (einfuegenBereit_) {
        // Used up at once, so a second 416 moves the selection instead of duplicating again.
        // kopie_ remains, and another 448 makes a further copy possible.
        einfuegenBereit_ = false;
        objekte = bearbeitung::Kopieren(z_, kopie_);
        Zeichnung::Buendel b(z_);
        z_.auswahlLeeren();
        for (int32_t h : objekte) z_.auswaehlen(h, true);
      }
      // With nothing to move, the tool that is running stays.
      if (!objekte.empty()) setWerkzeug(std::make_unique<VerschiebenWerkzeug>(kontext(), objekte), nummer);
      break;
    }
    case MapBefehl::IdAendern:
      idAendern();
      break;
    case MapBefehl::AuswahlLoeschen:
      if (bearbeitung::AuswahlLoeschen(z_) > 0) Q_EMIT ObjekteGeaendert();
      break;
    case MapBefehl::EntlangWegenAuswaehlen:
      // The tolerance comes from the screen scale, so what counts as touching a path depends on
      // the current zoom.
      bearbeitung::EntlangWegeAuswaehlen(z_, toleranz());
      break;
    case MapBefehl::TextSetzenOderBearbeiten: {
      const auto& auswahl = z_.auswahl();
      // Only a single selected text is edited; with several objects or another type the text tool
      // starts. If it is already running it is left alone, since a restart would cancel it and
      // could hand it the pressed button a second time.
      if (auswahl.size() == 1 && z_.objekt(auswahl.front())->typ == ObjektTyp::Text) textBearbeiten(auswahl.front());
      else if (laufend_ != nummer) setWerkzeug(std::make_unique<TextWerkzeug>(kontext()), nummer);
      break;
    }
    case MapBefehl::PunkteReduzieren:
      if (bearbeitung::PunkteReduzieren(z_, punkteReduzierenToleranz) > 0) Q_EMIT ObjekteGeaendert();
      break;
    case MapBefehl::LayerSteuerung:
      if (dialoge::LayerSteuerung(this, z_)) viewport()->update();
      break;
    case MapBefehl::SeiteEinrichten:
      // the dialog starts from the printer's paper and sets what it chose on the printer
      seite_.seite = Drucker().pageLayout();
      if (dialoge::SeiteEinrichten(this, seite_, &Drucker())) Drucker().setPageLayout(seite_.seite);
      viewport()->update();
      break;
    case MapBefehl::DruckerEinrichten:
      if (ui::DruckDialog(&Drucker(), QStringLiteral("Drucker einrichten"))) seite_.seite = Drucker().pageLayout();
      viewport()->update();
      break;
    case MapBefehl::Projektion:
      if (dialoge::Projektion(this, z_)) viewport()->update();
      break;
    case MapBefehl::AlleObjekte:
      // An empty drawing has no extent to show, and the view before the last zoom stays
      // remembered.
      if (z_.anzahlObjekte() == 0) break;
      ansicht_.merken();
      zeigen(z_.huelle());
      break;
    case MapBefehl::GanzeSeite:
      if (!z_.seite && z_.anzahlObjekte() == 0) break;
      ansicht_.merken();
      zeigen(z_.seite.value_or(z_.huelle()));
      break;
    case MapBefehl::ZoomAufAuswahl: {
      QRectF r;
      bool erstes = true;
      for (int32_t h : z_.auswahl()) {
        const QRectF g = z_.objekt(h)->grenzen;
        // Joined by hand because QRectF::united ignores a rectangle without width and height,
        // which is what a point has. Points at (10, 10) and (50, 30) give the rectangle between
        // them.
        r = erstes ? g : QRectF(QPointF(std::min(r.left(), g.left()), std::min(r.top(), g.top())),
                                QPointF(std::max(r.right(), g.right()), std::max(r.bottom(), g.bottom())));
        erstes = false;
      }
      // Asks the flag and not the rectangle, since a single selected point leaves a rectangle of
      // no size that still has to be shown.
      if (!erstes) {
        ansicht_.merken();
        zeigen(r);
      }
      break;
    }
    case MapBefehl::NeuZeichnen:
      viewport()->update();
      break;
    case MapBefehl::Drucken:
      Drucken();
      break;
    case MapBefehl::UebersichtAuswahlLeeren:
      // The quiet variant, so marks cleared by the program do not come back to the plan window as
      // a choice of the user.
      z_.auswahlStillLeeren();
      break;
    case MapBefehl::UebersichtZeichnenBeenden:
      setWerkzeug(std::make_unique<AuswahlWerkzeug>(kontext()), 0);
      z_.auswahlStillLeeren();
      break;
  }
  return true;
}

// Gives all selected objects the same ID, trimmed. The box starts with the ID of the first one. An
// empty entry is accepted and clears the IDs; only cancelling leaves them.
void MapControl::idAendern() {
  const auto auswahl = z_.auswahl();
  if (auswahl.empty()) return;
  bool abgebrochen = false;
  const QString id = ui::InputBox(QStringLiteral("Neue ID eingeben:"), QStringLiteral("ID ändern"),
                                  z_.objekt(auswahl.front())->primaryId, &abgebrochen);
  if (abgebrochen) return;
  for (int32_t h : auswahl) z_.setPrimaryId(h, vb::Trim(id));
  Q_EMIT ObjekteGeaendert();
}

void MapControl::textBearbeiten(int32_t handle) {
  bool abgebrochen = false;
  const QString text = ui::InputBox(QStringLiteral("Text ändern:"), QStringLiteral("Text bearbeiten"),
                                    z_.objekt(handle)->text.text, &abgebrochen);
  // An emptied text counts as cancelled, so a text object never becomes blank and invisible this
  // way.
  if (abgebrochen || text.isEmpty()) return;
  Objekt* o = z_.objektZumAendern(handle);
  if (o->text.text == text) return;
  o->text.text = text;
  // The text was written straight into the object, so the drawing has to be told about the change.
  z_.geaendert(handle);
  Q_EMIT ObjekteGeaendert();
}

// Cancels the running tool and puts the new one in its place. The old one moves to ausgedient_
// instead of being destroyed, because it may be the caller; callers hold an Ebene, which clears
// that list at its end.
void MapControl::setWerkzeug(std::unique_ptr<Werkzeug> w, int befehl) {
  werkzeug_->abbrechen();
  ausgedient_.push_back(std::move(werkzeug_));
  werkzeug_ = std::move(w);
  laufend_ = befehl;
  viewport()->setCursor(werkzeug_->zeiger());
  viewport()->update();
  // A command given while the left button is down (a plan window answering the press)
  // takes that press as its own start.
  if (befehl != 0 && linksUnten_) werkzeug_->druecken(druckPunkt_, druckTasten_);
}

// Fits a map rectangle into the view. gehalten_ is set last because ansichtGeaendert clears it.
void MapControl::zeigen(const QRectF& karte) {
  ansicht_.zeigen(karte);
  ansichtGeaendert();
  // the rectangle stays in view when the window changes its size (a plan is often fitted
  // before its window has its final size), until the user zooms or pans
  gehalten_ = karte;
}

// --- tool context -----------------------------------------------------------------

bool MapControl::trifft(const Objekt& o, const QPointF& karte, double tol) const {
  switch (o.typ) {
    case ObjektTyp::Flaeche: {
      // The bounding box, widened by the tolerance, rules out most objects before the costlier
      // test of the rings. The outline counts too, so a click just outside an edge still hits.
      if (!o.grenzen.adjusted(-tol, -tol, tol, tol).contains(karte)) return false;
      if (geo::Innen(o.ringe, karte)) return true;
      for (const QPolygonF& r : o.ringe)
        if (geo::AbstandZuRing(karte, r, true) <= tol) return true;
      return false;
    }
    case ObjektTyp::Linienzug:
      return o.grenzen.adjusted(-tol, -tol, tol, tol).contains(karte) && !o.ringe.isEmpty() &&
             geo::AbstandZuWeg(karte, o.ringe.first()) <= tol;
    case ObjektTyp::Punkt:
      return !o.ringe.isEmpty() && !o.ringe.first().isEmpty() && geo::AbstandZuRing(karte, o.ringe.first(), false) <= tol;
    case ObjektTyp::Text: {
      // A text is tested in screen pixels, because its outline is built from points and screen
      // resolution without the map scale: at 96 dpi one point is 96 / 72 = 1.33 pixels at any
      // zoom. For the same reason the pixel distance is used below and not tol.
      const QPolygonF umriss = Renderer::TextUmriss(o.text, ansicht_.zuGeraet(o.text.position), logicalDpiY() / 72.0);
      const QPointF g = ansicht_.zuGeraet(karte);
      return umriss.containsPoint(g, Qt::OddEvenFill) || geo::AbstandZuRing(g, umriss, true) <= kTrefferPixel;
    }
    case ObjektTyp::LayerEintrag: break;
  }
  return false;
}

int32_t MapControl::objektBei(const QPointF& karte) const {
  // front to back: display order first, then list order
  const auto& layer = z_.layer();
  std::vector<size_t> folge(layer.size());
  for (size_t i = 0; i < folge.size(); ++i) folge[i] = i;
  // The stable sort keeps list order among equal display orders. Layers A (2), B (1) and C (2) get
  // the ranks B 0, A 1, C 2, so an object on C lies in front of one on A.
  std::stable_sort(folge.begin(), folge.end(),
                   [&layer](size_t a, size_t b) { return layer[a].reihenfolge < layer[b].reihenfolge; });
  QHash<int32_t, int> rang;
  for (size_t r = 0; r < folge.size(); ++r) {
    const Layer& l = layer[folge[r]];
    // Hidden and unselectable layers get no rank, which takes their objects out of the search.
    if (l.sichtbar && l.auswaehlbar) rang.insert(l.handle, static_cast<int>(r));
  }
  const double tol = toleranz();
  int32_t treffer = 0;
  int besterRang = -1;
  z_.fuerJedesObjekt([&](const Objekt& o) {
    const auto it = rang.constFind(o.layer);
    // Skips objects behind the best hit before testing their geometry. An equal rank passes, so of
    // two objects on one layer the later in the list wins.
    if (it == rang.constEnd() || *it < besterRang) return;
    if (trifft(o, karte, tol)) {
      treffer = o.handle;
      besterRang = *it;
    }
  });
  // 0 means that nothing was hit.
  return treffer;
}

// Finds the objects that lie completely inside the rectangle, on visible and selectable layers.
// The rectangle is normalized because the user may drag it in any direction.
std::vector<int32_t> MapControl::objekteIn(const QRectF& karte) const {
  std::vector<int32_t> drin;
  const QRectF r = karte.normalized();
  z_.fuerJedesObjekt([&](const Objekt& o) {
    const Layer* l = z_.layerNachHandle(o.layer);
    if (!l || !l->sichtbar || !l->auswaehlbar) return;
    const QRectF& g = o.grenzen;
    // Compared edge by edge because QRectF::contains rejects rectangles without width or height;
    // points and exactly horizontal or vertical paths would never be found. Touching the border
    // counts as inside.
    if (r.left() <= g.left() && g.right() <= r.right() && r.top() <= g.top() && g.bottom() <= r.bottom())
      drin.push_back(o.handle);
  });
  return drin;
}

void MapControl::neuZeichnen() { viewport()->update(); }

// The common end of a deliberate view change: the held rectangle is given up, then the bars, the
// picture and the listeners follow.
void MapControl::ansichtGeaendert() {
  gehalten_.reset();
  scrollLeistenAbgleichen();
  viewport()->update();
  Q_EMIT AnsichtGeaendert();
}

void MapControl::objekteGeaendert() {
  viewport()->update();
  Q_EMIT ObjekteGeaendert();
}

// Called with an object that a tool has just made. The tool ends first, then the new object
// becomes the only selected one. The Ebene keeps the retired tool alive until this call is over.
void MapControl::neuesObjekt(int32_t handle) {
  Ebene e(*this);
  werkzeugFertig();
  Zeichnung::Buendel b(z_);
  z_.auswahlLeeren();
  z_.auswaehlen(handle, true);
}

// Returns to the selection tool without abbrechen(), unlike setWerkzeug, because the tool has
// completed its work and has nothing to cancel.
void MapControl::werkzeugFertig() {
  ausgedient_.push_back(std::move(werkzeug_));
  werkzeug_ = std::make_unique<AuswahlWerkzeug>(kontext());
  laufend_ = 0;
  viewport()->setCursor(werkzeug_->zeiger());
  viewport()->update();
}

void MapControl::inhaltGeaendert() { viewport()->update(); }

void MapControl::auswahlGeaendert(int anzahl) {
  viewport()->update();
  Q_EMIT AuswahlGeaendert(anzahl);
}

// --- scroll bars ------------------------------------------------------------------

QRectF MapControl::scrollGesamt() const {
  // The scrollable extent joins the page, or the objects if there is no page, with the visible
  // part. Including the latter keeps the scroll position valid when the user has panned beyond the
  // drawing. With neither page nor objects there is nothing to scroll.
  const QRectF s = ansicht_.sichtbar();
  if (!z_.seite && z_.anzahlObjekte() == 0) return s;
  const QRectF inhalt = z_.seite.value_or(z_.huelle());
  return QRectF(QPointF(std::min(s.left(), inhalt.left()), std::min(s.top(), inhalt.top())),
                QPointF(std::max(s.right(), inhalt.right()), std::max(s.bottom(), inhalt.bottom())));
}

void MapControl::scrollLeistenAbgleichen() {
  if (!scrollLeisten_) return;
  // Setting the bars calls scrollContentsBy; the flag stops it from writing the rounded pixel
  // values back into the view.
  scrollAbgleich_ = true;
  const QRectF s = ansicht_.sichtbar();
  const QRectF g = scrollGesamt();
  const double m = ansicht_.massstab();
  horizontalScrollBar()->setRange(0, Begrenzt((g.width() - s.width()) * m));
  horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
  horizontalScrollBar()->setValue(Begrenzt((s.left() - g.left()) * m));
  verticalScrollBar()->setRange(0, Begrenzt((g.height() - s.height()) * m));
  verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
  // Map y grows upwards while the bar grows downwards, so the distance is measured from the
  // largest y, which QRectF calls bottom. For a total of 0 to 1000, a visible part of 200 to 600
  // and scale 2, the range is 1200 and the value (1000 - 600) * 2 = 800.
  verticalScrollBar()->setValue(Begrenzt((g.bottom() - s.bottom()) * m));
  scrollAbgleich_ = false;
}

// The user moved a bar: the reverse of scrollLeistenAbgleichen. It reads the bar values and
// ignores the given distances; 800 at scale 2 leads back to 1000 - 400 = 600 as the upper edge.
// ansichtGeaendert is not used, because it would readjust the bars while they are being dragged.
void MapControl::scrollContentsBy(int, int) {
  if (scrollAbgleich_) return;
  gehalten_.reset();
  const QRectF g = scrollGesamt();
  const double m = ansicht_.massstab();
  ansicht_.setScrollX(g.left() + horizontalScrollBar()->value() / m);
  ansicht_.setScrollY(g.bottom() - verticalScrollBar()->value() / m);
  viewport()->update();
  Q_EMIT AnsichtGeaendert();
}

// --- painting and events ----------------------------------------------------------

Darstellung MapControl::bildschirm() const {
  Darstellung d;
  d.punktInPixel = logicalDpiY() / 72.0;
  if (z_.druckbereich && z_.druckbereich->hoehe > 0) {
    // Takes the paper of the printer only if one has been created already; otherwise the page
    // setup serves, so that painting the screen does not create a printer.
    const QSizeF seite = (drucker_ ? drucker_->pageLayout() : seite_.seite).paintRectPixels(96).size();
    d.druckRahmen = Renderer::DruckRechteck(z_, ansicht_.sichtbar(), seite, 96, seite_, nullptr);
  }
  return d;
}

void MapControl::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  Renderer::Zeichnen(p, z_, ansicht_.transform(), ansicht_.sichtbar(), bildschirm());
  // The tool draws last, so its preview lies over the drawing.
  werkzeug_->ueberlagerung(p);
}

void MapControl::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  // The new size must be known before the held rectangle is fitted into it.
  ansicht_.setGroesse(viewport()->size());
  if (gehalten_) {
    // Goes to the view directly and not through ansichtGeaendert, so the rectangle stays held for
    // the next resize.
    ansicht_.zeigen(*gehalten_);
    viewport()->update();
  }
  scrollLeistenAbgleichen();
}

// Emits a mouse message with map coordinates and the state of buttons and keys. Qt leaves the
// released button out of buttons(), so the release of the left button arrives without TasteLinks.
void MapControl::mausMelden(QMouseEvent* e, const QPointF& karte, int nachricht) {
  int tasten = 0;
  if (e->buttons() & Qt::LeftButton) tasten |= maus::TasteLinks;
  if (e->buttons() & Qt::RightButton) tasten |= maus::TasteRechts;
  if (e->buttons() & Qt::MiddleButton) tasten |= maus::TasteMitte;
  if (e->modifiers() & Qt::ShiftModifier) tasten |= maus::TasteUmschalt;
  if (e->modifiers() & Qt::ControlModifier) tasten |= maus::TasteStrg;
  Q_EMIT MausEreignis(karte.x(), karte.y(), nachricht, tasten);
}

void MapControl::mousePressEvent(QMouseEvent* e) { mausTaste(e, maus::LinksUnten, maus::RechtsUnten, maus::MitteUnten); }
void MapControl::mouseReleaseEvent(QMouseEvent* e) { mausTaste(e, maus::LinksOben, maus::RechtsOben, maus::MitteOben); }
void MapControl::mouseDoubleClickEvent(QMouseEvent* e) {
  mausTaste(e, maus::LinksDoppelklick, maus::RechtsDoppelklick, maus::MitteDoppelklick);
}

// Common path of press, release and double click. The tool acts first and the signal follows, so a
// listener already sees the resulting selection and may answer with a command.
void MapControl::mausTaste(QMouseEvent* e, int links, int rechts, int mitte) {
  Ebene ebene(*this);
  const QPointF k = ansicht_.zuKarte(e->position());
  int nachricht = 0;
  switch (e->button()) {
    case Qt::LeftButton: nachricht = links; break;
    case Qt::RightButton: nachricht = rechts; break;
    case Qt::MiddleButton: nachricht = mitte; break;
    default: return;
  }
  switch (nachricht) {
    case maus::LinksUnten:
      // Noted before the tool and the listeners run: a command they give in answer finds the press
      // here and starts from this point.
      linksUnten_ = true;
      druckPunkt_ = k;
      druckTasten_ = e->modifiers();
      werkzeug_->druecken(k, e->modifiers());
      break;
    case maus::LinksOben:
      linksUnten_ = false;
      werkzeug_->loslassen(k, e->modifiers());
      break;
    case maus::LinksDoppelklick:
      // Qt sends the second press of a double click as this event instead of a press, so the
      // button has to be marked as down here too.
      linksUnten_ = true;
      druckPunkt_ = k;
      werkzeug_->doppelklick(k);
      break;
    case maus::RechtsUnten:
      if (werkzeug_->waehltMitRechts()) {
        // the plan menus follow the selection: an object that is not selected becomes the
        // selection, free space clears it, a selected object keeps the selection as it is
        const int32_t h = objektBei(k);
        if (h == 0) {
          z_.auswahlLeeren();
        } else if (!z_.istAusgewaehlt(h)) {
          Zeichnung::Buendel b(z_);
          z_.auswahlLeeren();
          z_.auswaehlen(h, true);
        }
      }
      break;
    default: break;
  }
  mausMelden(e, k, nachricht);
}

void MapControl::mouseMoveEvent(QMouseEvent* e) {
  Ebene ebene(*this);
  if (!(e->buttons() & Qt::LeftButton)) linksUnten_ = false;  // its release went elsewhere
  const QPointF k = ansicht_.zuKarte(e->position());
  // Tools receive moves without a pressed button as well, and the flag tells them the difference.
  werkzeug_->bewegen(k, e->buttons() & Qt::LeftButton);
  mausMelden(e, k, maus::Bewegt);
}

// The wheel is not used here; ignoring the event passes it on to the parent widget.
void MapControl::wheelEvent(QWheelEvent* e) { e->ignore(); }

void MapControl::keyPressEvent(QKeyEvent* e) {
  Ebene ebene(*this);
  switch (e->key()) {
    case Qt::Key_Escape:
      einfuegenBereit_ = false;
      // Escape ends a running command. Without one, the selection tool stays and only drops what
      // it has begun.
      if (laufend_ != 0) setWerkzeug(std::make_unique<AuswahlWerkzeug>(kontext()), 0);
      else werkzeug_->abbrechen();
      return;
    case Qt::Key_Plus:
      ZoomStep(true);
      return;
    case Qt::Key_Minus:
      ZoomStep(false);
      return;
    default:
      // The tool sees other keys first; what it does not use goes to the scroll area.
      if (werkzeug_->taste(e->key())) return;
      QAbstractScrollArea::keyPressEvent(e);
  }
}

void MapControl::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  Q_EMIT FokusErhalten();
}

}  // namespace map

/*
 * Records a document as pages of elements and replays them through a QPainter only when EndDoc
 * runs. The print and draw calls convert their arguments to twips at once, so a later change of
 * scale mode leaves recorded elements where they are. Text moves a shared cursor, x_ and y_, and
 * each element keeps its own copy of the font and colour it needs. Pages open lazily: an empty
 * seiten_ means there is nothing to send. EndDoc then turns twips into device dots, page by page
 * and once more for each further pass.
 */
#include "platform/print/Printer.h"

#include "platform/print/Drucker.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QWidget>

namespace print {

namespace {
constexpr double kTwipsProZoll = 1440.0;
constexpr double kLinienpunkteProZoll = 600.0;
}  // namespace

// One recorded drawing step; art decides which fields count. Text uses only a as its top-left
// corner, while Linie and Bild span from a to b.
struct Printer::Element {
  enum Art { Text, Linie, Bild, Fenster } art = Text;
  QPointF a, b;  // twips from the top-left corner of the printable area
  QString text;
  QFont schrift;
  QColor farbe;
  int breite = 1;
  Linienart linienart = Linienart::Linie;
  QImage bild;
  // Becomes null when the window is destroyed before the document is sent; the element is then
  // skipped.
  QPointer<QWidget> fenster;
  int zoom = 100;
};

// The orientation is kept per page because the printer's own setting may change again before the
// pages are replayed.
struct Printer::Seite {
  QPageLayout::Orientation ausrichtung = QPageLayout::Portrait;
  std::vector<Element> elemente;
};

Printer::Printer() : Printer(AktuellerDrucker()) {}

Printer::Printer(const QString& drucker) {
  name_ = DruckerIndex(drucker) >= 0 ? drucker : DruckerName(0);
  drucker_ = DruckerOeffnen(name_);
  schrift_ = QFont(QStringLiteral("Arial"));
  schrift_.setPointSizeF(10);
}

QString Printer::DeviceName() const { return GewaehlterDrucker(*drucker_, name_); }

// EndDoc and KillDoc both leave seiten_ empty, so a finished or abandoned document is not sent a
// second time here.
Printer::~Printer() {
  if (!seiten_.empty()) EndDoc();
}

int Printer::Page() const { return seiten_.empty() ? 1 : static_cast<int>(seiten_.size()); }
int Printer::OffeneSeiten() const { return static_cast<int>(seiten_.size()); }

// Twips in one unit of the current scale mode. For vbPixels it depends on the printer: at 600 dpi
// a dot is 1440 / 600 = 2.4 twips.
double Printer::twipsProEinheit() const {
  switch (einheit_) {
    case vbPoints: return 20.0;
    case vbPixels: return kTwipsProZoll / drucker_->resolution();
    case vbInches: return kTwipsProZoll;
    case vbMillimeters: return kTwipsProZoll / 25.4;
    case vbCentimeters: return kTwipsProZoll / 2.54;
    default: return 1.0;
  }
}

void Printer::setScaleMode(int einheit) {
  switch (einheit) {
    case vbTwips:
    case vbPoints:
    case vbPixels:
    case vbInches:
    case vbMillimeters:
    case vbCentimeters: einheit_ = einheit; break;
    default: break;  // other modes are not used for printers
  }
}

QSizeF Printer::druckbereichTwips() const {
  return drucker_->pageLayout().paintRect(QPageLayout::Point).size() * 20.0;
}

double Printer::ScaleWidth() const { return ausTwips(druckbereichTwips().width()); }
double Printer::ScaleHeight() const { return ausTwips(druckbereichTwips().height()); }

void Printer::setFontSize(double punkte) {
  if (punkte > 0) schrift_.setPointSizeF(punkte);
}

int Printer::Orientation() const {
  return drucker_->pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape : vbPRORPortrait;
}

// Changes only the printer's setting. Pages copy it when they are created, in seite() or NewPage,
// so a page already begun keeps its own.
void Printer::setOrientation(int ausrichtung) {
  if (ausrichtung != vbPRORPortrait && ausrichtung != vbPRORLandscape) return;
  drucker_->setPageOrientation(ausrichtung == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int Printer::Copies() const { return drucker_->copyCount(); }
void Printer::setCopies(int anzahl) { drucker_->setCopyCount(anzahl < 1 ? 1 : anzahl); }

const QFontMetricsF& Printer::masse() const {
  // the printer chosen in a print dialog may have another resolution
  if (!masse_ || masseSchrift_ != schrift_ || masseAufloesung_ != drucker_->resolution()) {
    // Made for the printer as device, so the metrics come in its dots: an advance of 50 dots at
    // 600 dpi is 50 * 1440 / 600 = 120 twips.
    masse_.emplace(schrift_, drucker_.get());
    masseSchrift_ = schrift_;
    masseAufloesung_ = drucker_->resolution();
    // The kept width belongs to the old font and resolution and must go with them.
    breiteText_.reset();
  }
  return *masse_;
}

double Printer::zeilenhoeheTwips() const {
  return masse().lineSpacing() * kTwipsProZoll / drucker_->resolution();
}

double Printer::TextWidth(const QString& text) const {
  // Must come before the look at breiteText_, because masse() drops the kept width when the font
  // or resolution has changed.
  const QFontMetricsF& fm = masse();
  // The width last measured is kept: a cell fitted into its column is measured and then
  // printed, and printing moves on by the same width.
  if (!breiteText_ || *breiteText_ != text) {
    double breite = 0;
    if (!text.contains(u'\n') && !text.contains(u'\r')) {
      breite = fm.horizontalAdvance(text);
    } else {
      for (const QString& zeile : text.split(u'\n')) {
        QString z = zeile;
        z.remove(u'\r');
        breite = std::max(breite, fm.horizontalAdvance(z));
      }
    }
    breiteText_ = text;
    // Kept in twips, so a change of scale mode needs no new measurement.
    breiteTwips_ = breite * kTwipsProZoll / drucker_->resolution();
  }
  return ausTwips(breiteTwips_);
}

double Printer::TextHeight(const QString& text) const {
  return ausTwips(zeilenhoeheTwips() * (text.count(u'\n') + 1));
}

// The current page, opening the first one on demand.
Printer::Seite& Printer::seite() {
  if (seiten_.empty()) seiten_.push_back(Seite{drucker_->pageLayout().orientation(), {}});
  return seiten_.back();
}

void Printer::zeileDrucken(const QString& text) {
  // the printer's own page feed: a line that does not fit goes to the top of the next page
  if (y_ > 0 && y_ + zeilenhoeheTwips() > druckbereichTwips().height()) {
    // NewPage puts x_ back to 0, but the text has to go on in its own column.
    const double x = x_;
    NewPage();
    x_ = x;
  }
  // Opens the page even for an empty text.
  Seite& s = seite();
  if (text.isEmpty()) return;
  Element e;
  e.art = Element::Text;
  e.a = QPointF(x_, y_);
  e.text = text;
  e.schrift = schrift_;
  e.farbe = vb::FarbeAusZahl(farbe_);
  s.elemente.push_back(std::move(e));
  x_ += inTwips(TextWidth(text));
}

void Printer::Print(const QString& text) {
  PrintOhneZeilenende(text);
  x_ = 0;
  y_ += zeilenhoeheTwips();
}

// Each line break moves down by one line height: "A\n\nB" puts B two lines below A, at x = 0. An
// empty first part is not passed on, so Print() alone only moves the cursor and opens no page.
void Printer::PrintOhneZeilenende(const QString& text) {
  const QStringList zeilen = text.split(u'\n');
  for (int i = 0; i < zeilen.size(); ++i) {
    if (i > 0) {
      x_ = 0;
      y_ += zeilenhoeheTwips();
    }
    QString z = zeilen[i];
    z.remove(u'\r');
    if (!z.isEmpty() || i > 0) zeileDrucken(z);
  }
}

void Printer::Line(double x1, double y1, double x2, double y2, std::optional<int32_t> farbe, Linienart art) {
  Element e;
  e.art = Element::Linie;
  e.a = QPointF(inTwips(x1), inTwips(y1));
  e.b = QPointF(inTwips(x2), inTwips(y2));
  e.farbe = vb::FarbeAusZahl(farbe.value_or(farbe_));
  e.breite = linienbreite_;
  e.linienart = art;
  x_ = e.b.x();
  y_ = e.b.y();
  seite().elemente.push_back(std::move(e));
}

void Printer::PaintPicture(const QImage& bild, double x, double y, double breite, double hoehe) {
  if (bild.isNull()) return;
  Element e;
  e.art = Element::Bild;
  e.bild = bild;
  e.a = QPointF(inTwips(x), inTwips(y));
  // the picture's own size: its resolution, or 96 dots to the inch when it has none
  const double dpiX = bild.dotsPerMeterX() > 0 ? bild.dotsPerMeterX() * 0.0254 : 96.0;
  const double dpiY = bild.dotsPerMeterY() > 0 ? bild.dotsPerMeterY() * 0.0254 : 96.0;
  // Each side falls back by itself when negative: 300 pixels at 96 dpi become 300 * 1440 / 96 =
  // 4500 twips.
  const double b = breite >= 0 ? inTwips(breite) : bild.width() * kTwipsProZoll / dpiX;
  const double h = hoehe >= 0 ? inTwips(hoehe) : bild.height() * kTwipsProZoll / dpiY;
  e.b = e.a + QPointF(b, h);
  seite().elemente.push_back(std::move(e));
}

void Printer::NewPage() {
  // Makes sure there is a page to leave, so NewPage on an empty document yields a blank first
  // page.
  seite();
  seiten_.push_back(Seite{drucker_->pageLayout().orientation(), {}});
  x_ = 0;
  y_ = 0;
}

void Printer::zuruecksetzen() {
  seiten_.clear();
  x_ = 0;
  y_ = 0;
}

void Printer::KillDoc() { zuruecksetzen(); }

bool Printer::EndDoc() {
  fehler_.clear();
  if (seiten_.empty()) return true;
  // Has to be read before ZielSichern, which may set the target.
  const bool gefragt = !Druckziel(*drucker_);
  if (!ZielSichern(*drucker_)) {  // no printer and no PDF file chosen: nothing is printed
    zuruecksetzen();
    return false;
  }
  // a PDF file asked for holds for this job only: the next one asks again
  struct Zuruecksetzen {
    // Runs on every return below. Being declared before auftrag, it is destroyed after it, so the
    // file name stays set until the job object is gone.
    QPrinter* d;
    ~Zuruecksetzen() {
      if (d) d->setOutputFileName(QString());
    }
  } nurDieserAuftrag{gefragt ? drucker_.get() : nullptr};
  // Taken out first, so the document is already empty whichever way the job ends.
  const std::vector<Seite> seiten = std::move(seiten_);
  zuruecksetzen();

  const QPageLayout::Orientation jetzt = drucker_->pageLayout().orientation();
  // The first page's orientation must be set before the job starts; the setting found here is put
  // back on both ways out.
  drucker_->setPageOrientation(seiten.front().ausrichtung);
  Druckauftrag auftrag(*drucker_, DeviceName());
  // a PDF file that cannot be written is said here: many callers only go on or stop
  const auto dateifehler = [this](const QString& text) {
    fehler_ = text;
    if (!fehler_.isEmpty()) ui::MsgBox(fehler_, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Fehler!"));
  };
  if (!auftrag.ok()) {
    drucker_->setPageOrientation(jetzt);
    dateifehler(auftrag.Fehler());
    return false;
  }
  QPainter& p = auftrag.Maler();
  const double d = drucker_->resolution() / kTwipsProZoll;  // device dots per twip
  const int durchgaenge = auftrag.Durchgaenge();
  QFont letzteSchrift;
  bool schriftGesetzt = false;
  double oberkante = 0;
  // Whole passes follow each other: 3 pages in 2 passes give i = 0, 1, 2, 0, 1, 2.
  for (size_t n = 0; n < seiten.size() * static_cast<size_t>(durchgaenge); ++n) {
    const size_t i = n % seiten.size();
    if (n > 0) {
      // Set before the page is started, so that it applies to that page.
      drucker_->setPageOrientation(seiten[i].ausrichtung);
      auftrag.NeueSeite();
      schriftGesetzt = false;
    }
    for (const Element& e : seiten[i].elemente) {
      switch (e.art) {
        case Element::Text: {
          // a list prints thousands of texts in one font: the font is set up once per change
          if (!schriftGesetzt || e.schrift != letzteSchrift) {
            letzteSchrift = e.schrift;
            const QFont f(e.schrift, drucker_.get());
            p.setFont(f);
            // drawText takes the baseline, but elements store the top of the text, so the ascent
            // is added.
            oberkante = QFontMetricsF(f, drucker_.get()).ascent();
            schriftGesetzt = true;
          }
          p.setPen(e.farbe);
          p.drawText(QPointF(e.a.x() * d, e.a.y() * d + oberkante), e.text);
          break;
        }
        case Element::Linie: {
          const double breite = e.breite * drucker_->resolution() / kLinienpunkteProZoll;
          // Corners may come in any order, so boxes and fills need the normalized rectangle. A
          // plain line uses the raw points, since normalizing could flip its slant.
          const QRectF r = QRectF(e.a * d, e.b * d).normalized();
          if (e.linienart == Linienart::Flaeche) {
            p.fillRect(r, e.farbe);
          } else {
            p.setPen(QPen(e.farbe, breite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            if (e.linienart == Linienart::Rahmen)
              p.drawRect(r);
            else
              p.drawLine(e.a * d, e.b * d);
          }
          break;
        }
        case Element::Bild: p.drawImage(QRectF(e.a * d, e.b * d), e.bild); break;
        case Element::Fenster: {
          if (!e.fenster) break;
          const double s = drucker_->resolution() / e.fenster->logicalDpiX() * e.zoom / 100.0;
          // Restoring also brings back the painter's font, so schriftGesetzt still holds for the
          // texts that follow.
          p.save();
          p.translate(e.a * d);
          p.scale(s, s);
          // the whole form, also where a small screen scrolls it
          ui::Inhalt(e.fenster)->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
          p.restore();
          break;
        }
      }
    }
  }
  QString fehler;
  const bool ok = auftrag.Beenden(&fehler);
  drucker_->setPageOrientation(jetzt);
  if (!ok) dateifehler(fehler);
  return ok;
}

// The window is rendered inside this call, by EndDoc, together with whatever was collected before
// it.
bool Printer::PrintForm(QWidget* fenster) {
  if (!fenster) return false;
  Element e;
  e.art = Element::Fenster;
  e.fenster = fenster;
  e.zoom = zoom_;
  seite().elemente.push_back(std::move(e));
  return EndDoc();
}

}  // namespace print

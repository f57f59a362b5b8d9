/*
 * Collects the contents of a print, lays them out for a printer's page and draws one page as a
 * preview. The filling calls work on the last table and mark the layout as stale; it is rebuilt
 * when pages are next counted or painted, so thousands of cells cost one layout. A window
 * therefore sets the layout, clears the table and fills it before it asks for pages. Printing
 * passes the collected contents on with the printer instead of using the preview's layout.
 */
#include "platform/print/CrvPrint.h"

#include "platform/print/Drucker.h"
#include "platform/ui/Dialoge.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <iterator>
#include <limits>

namespace print {

CrvPrint::CrvPrint(QWidget* parent) : QWidget(parent) {
  druck_.fusszeile = Seitentext{QStringLiteral("&D"), QString(), QStringLiteral("Seite &P von &S")};
  setMinimumSize(120, 160);
}

CrvPrint::~CrvPrint() = default;

// Each access counts as a change, so reading through this would force a new layout. Filling
// without a prior ClearTable creates the first table here; layout 2 then becomes 0, as there is no
// earlier table to follow.
Tabelle& CrvPrint::tabelle() {
  geaendert_ = true;
  if (druck_.tabellen.empty()) {
    druck_.tabellen.emplace_back();
    druck_.tabellen.back().layout = layout_ == 1 ? 1 : 0;
  }
  return druck_.tabellen.back();
}

// Other values are ignored. Tables already started keep the layout they have.
void CrvPrint::SetLayout(int16_t layout) {
  if (layout >= 0 && layout <= 2) layout_ = layout;
}

void CrvPrint::ClearTable() {
  geaendert_ = true;
  if (layout_ != 2) druck_.tabellen.clear();
  druck_.tabellen.emplace_back();
  druck_.tabellen.back().layout = layout_;
}

void CrvPrint::SetTitle(const QString& text) { tabelle().titel = text; }
void CrvPrint::AddHeadLine(const QString& text) { tabelle().kopfzeilen << text; }
void CrvPrint::AddColumn(int32_t breite, const QString& ueberschrift) {
  // A width of 300 units is stored as 1200 twips.
  tabelle().spalten.push_back(Tabelle::Spalte{breite * kTwipsProEinheit, ueberschrift});
}
void CrvPrint::AddCell(QString text) { tabelle().zellen.push_back(std::move(text)); }
void CrvPrint::AddCells(std::vector<QString> zellen) {
  std::vector<QString>& z = tabelle().zellen;
  if (z.empty()) {
    z = std::move(zellen);
    return;
  }
  z.insert(z.end(), std::make_move_iterator(zellen.begin()), std::make_move_iterator(zellen.end()));
}
void CrvPrint::AddGroupRow(int32_t breite, const QString& bezeichnung) {
  tabelle().gruppenzeilen.push_back(Tabelle::Gruppenzeile{breite * kTwipsProEinheit, bezeichnung});
}
void CrvPrint::AddGroupCell(const QString& text) { tabelle().gruppenzellen.push_back(text); }
void CrvPrint::AddMark(bool gesetzt) { tabelle().marken.push_back(gesetzt ? 1 : 0); }

void CrvPrint::SetHeadsOn(int16_t an) {
  // Compared as on or off, so going from 1 to 2 changes nothing and the finished layout is kept.
  if (druck_.kopfAufJederSeite == (an != 0)) return;
  druck_.kopfAufJederSeite = an != 0;
  geaendert_ = true;
}

QString CrvPrint::Druckername() const { return eingerichtet_ ? eingerichtetName_ : AktuellerDrucker(); }

Seitenmasse CrvPrint::masse() const {
  return Seitenmasse::Aus(eingerichtet_ ? eingerichtet_->pageLayout() : Seitenlayout(AktuellerDrucker()));
}

// Rebuilds the layout when the contents changed, none exists yet or the page measures differ,
// which also catches a change of the current printer. The returned reference holds only until the
// next rebuild.
const Tabellensatz& CrvPrint::satz() {
  const Seitenmasse m = masse();
  if (geaendert_ || !satz_ || !(satz_->Masse() == m)) {
    satz_.emplace(druck_, m);
    geaendert_ = false;
  }
  return *satz_;
}

int16_t CrvPrint::PageCount() {
  if (druck_.Leer()) return 0;
  // Held at 32767, since a larger count would not fit the return type.
  return static_cast<int16_t>(std::min(satz().Seiten(), static_cast<int>(std::numeric_limits<int16_t>::max())));
}

void CrvPrint::ShowPage(int16_t seite) {
  // Only the lower end is limited here; the page count can still change, so the upper end is
  // applied when painting.
  seite_ = seite < 0 ? 0 : seite;
  update();
}

// Paints at once, unlike the update() in ShowPage, which waits for the event loop.
void CrvPrint::Refresh() { repaint(); }

void CrvPrint::PrinterSetup() {
  // also without an installed printer: the dialog can send the print into a PDF file
  const QString name = Druckername();
  // The dialog works on a new printer that takes over the earlier choice, so cancelling leaves the
  // settings in use untouched.
  auto drucker = DruckerOeffnen(name);
  if (eingerichtet_) {
    drucker->setPageLayout(eingerichtet_->pageLayout());
    drucker->setCopyCount(eingerichtet_->copyCount());
  }
  if (!ui::DruckDialog(drucker.get(), QStringLiteral("Drucker einrichten"))) return;
  // The name must be read before the next line moves the printer away. When the choice is no
  // listed printer, such as a PDF file, the previous name stays.
  eingerichtetName_ = GewaehlterDrucker(*drucker, name);
  eingerichtet_ = std::move(drucker);
  geaendert_ = true;
  update();
}

void CrvPrint::PrintPages() {
  if (PageCount() == 0) return;
  // A printer chosen earlier is used only while it still has a file name or is still listed;
  // otherwise the job goes to the program's current printer.
  const bool eingerichtet = eingerichtet_ && Druckziel(*eingerichtet_);
  bool ok;
  QString fehler;  // a PDF file that could not be written, named with the reason
  if (eingerichtet) {
    ok = TabellenDrucken(druck_, *eingerichtet_, eingerichtetName_, &fehler);
  } else {
    const QString name = AktuellerDrucker();
    auto drucker = DruckerOeffnen(name);
    if (!ZielSichern(*drucker)) return;  // no printer and no PDF file chosen: nothing printed
    ok = TabellenDrucken(druck_, *drucker, name, &fehler);
  }
  if (!ok)
    ui::MsgBox(!fehler.isEmpty() ? fehler
                                 : QStringLiteral("Der Druck auf \"") + Druckername() +
                                       QStringLiteral("\" ist fehlgeschlagen."),
               ui::vbOKOnly + ui::vbCritical, QStringLiteral("Fehler!"));
}

void CrvPrint::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(128, 128, 128));
  if (PageCount() == 0) return;
  const Tabellensatz& s = satz();
  const QSizeF papier = s.Masse().papier;
  const QRectF platz = QRectF(rect()).adjusted(6, 6, -6, -6);
  // The smaller ratio makes the whole sheet fit. In a widget of 212 by 162, 200 by 150 remain
  // inside the border; paper of 200 by 300 gets min(1, 0.5) = 0.5 and appears as 100 by 150,
  // centred.
  const double massstab = std::min(platz.width() / papier.width(), platz.height() / papier.height());
  const QSizeF groesse = papier * massstab;
  const QRectF blatt(platz.center() - QPointF(groesse.width() / 2, groesse.height() / 2), groesse);
  p.fillRect(blatt.translated(3, 3), QColor(60, 60, 60));
  p.fillRect(blatt, Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setClipRect(blatt);
  // Moving before scaling keeps the offset in widget pixels; afterwards the page is drawn in paper
  // units from the sheet's corner.
  p.translate(blatt.topLeft());
  p.scale(massstab, massstab);
  // A page number past the end shows the last page: 5 with three pages draws index 2. The check
  // for zero pages above keeps the index from becoming -1.
  s.Zeichnen(p, std::min(seite_, s.Seiten() - 1), QDate::currentDate());
}

}  // namespace print

/*
 * Finds the line edits whose text a person could not read whole. For a box with a number-like
 * text, or one named by the caller, it rebuilds the style option that QLineEdit paints with and
 * compares the room left for text with the text's width. Separately it walks up the parents to see
 * how much of the box can be brought into view. Either shortfall puts the box into the report.
 */
#include "support/Feldblick.h"

#include "platform/vb/Vb.h"

#include <QtMath>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace testing_support {

// versatz sums the parent positions and the scrolling applied to r, so taking it off at the end
// leads back to w's own coordinates.
QRect Erreichbar(const QWidget& w, QRect r, QRect* imFenster) {
  r &= w.rect();
  QPoint versatz;  // from w's coordinates to those of the parent reached
  for (const QWidget* p = &w; p && !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
    const QWidget* eltern = p->parentWidget();
    r.translate(p->pos());
    versatz += p->pos();
    const auto* bereich = qobject_cast<const QAbstractScrollArea*>(eltern->parentWidget());
    if (bereich && bereich->viewport() == eltern) {
      // scrolled so that r lies in the viewport, its top left first where it is larger
      const QRect sicht = eltern->rect();
      // Right and bottom are settled first, then left and top with that shift counted in. In a
      // viewport of 0 to 99, an r of 120 to 149 moves by -50; an r of 0 to 199 would move by -100,
      // but its left edge sets this back to 0.
      QPoint schieben;
      if (r.right() > sicht.right()) schieben.rx() = sicht.right() - r.right();
      if (r.left() + schieben.x() < sicht.left()) schieben.rx() = sicht.left() - r.left();
      if (r.bottom() > sicht.bottom()) schieben.ry() = sicht.bottom() - r.bottom();
      if (r.top() + schieben.y() < sicht.top()) schieben.ry() = sicht.top() - r.top();
      r.translate(schieben);
      versatz += schieben;
    }
    r &= eltern->rect();
  }
  if (imFenster) *imFenster = r;
  return r.translated(-versatz);
}

namespace {

// The edit inside an editable combo box goes by the name of the combo box.
QString Name(const QLineEdit* e) {
  if (auto* c = qobject_cast<const QComboBox*>(e->parentWidget())) return c->objectName();
  return e->objectName();
}

}  // namespace

std::string AbgeschnitteneFelder(const QWidget& fenster, const QStringList& auchDiese) {
  QStringList fehler;
  for (const QLineEdit* e : fenster.findChildren<QLineEdit*>()) {
    const QString text = e->displayText();
    if (!e->isVisibleTo(&fenster) || text.isEmpty()) continue;
    if (!vb::IstZahltext(text) && !auchDiese.contains(Name(e))) continue;
    // the text's line as QLineEdit::paintEvent lays it out
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    const QRect inhalt = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    // QLineEdit keeps 2 pixels of its own free on either side of the text.
    const int zeile = inhalt.width() - 2 * 2;
    const QFontMetrics fm(e->font());
    // The 1 is for the cursor, and a bearing counts only when negative: an advance of 61.2 with
    // bearings -2 and 1 needs 62 + 1 + 2 + 0 = 65.
    const int noetig = qCeil(QFontMetricsF(e->font()).horizontalAdvance(text)) + 1 +
                       std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
    const int sichtbar = Erreichbar(*e, e->rect()).width();
    if (noetig > zeile || sichtbar < e->width())
      fehler << QStringLiteral("%1: „%2“ needs %3 px, has %4 px (%5 of %6 px of the box on screen)")
                    .arg(Name(e), text)
                    .arg(noetig)
                    .arg(zeile)
                    .arg(sichtbar)
                    .arg(e->width());
  }
  return fehler.join(u'\n').toStdString();
}

}  // namespace testing_support

#include "support/Feldblick.h"

#include "platform/vb/Vb.h"

#include <QtMath>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace testing_support {

namespace {

// The width of `r` (in w's coordinates) that lies within w's parents up to its window.
int SichtbareBreite(const QWidget* w, QRect r) {
  QPoint versatz;
  for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
    versatz += p->pos();
    if (const QWidget* eltern = p->parentWidget()) r &= eltern->rect().translated(-versatz);
  }
  return std::max(0, r.width());
}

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
    const int zeile = inhalt.width() - 2 * 2;
    const QFontMetrics fm(e->font());
    const int noetig = qCeil(QFontMetricsF(e->font()).horizontalAdvance(text)) + 1 +
                       std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
    const int sichtbar = SichtbareBreite(e, e->rect());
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

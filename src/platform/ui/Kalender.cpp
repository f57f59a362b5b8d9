#include "platform/ui/Kalender.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QStyle>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>

namespace ui {

Kalender::Kalender(QWidget* parent) : QCalendarWidget(parent) {
  setLocale(QLocale(QLocale::German, QLocale::Germany));
  setFirstDayOfWeek(Qt::Monday);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  mindestgroesseSetzen();
}

void Kalender::changeEvent(QEvent* e) {
  QCalendarWidget::changeEvent(e);
  // the calendar has forgotten its measured size by now (it does so before the change reaches here)
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange || e->type() == QEvent::LocaleChange)
    mindestgroesseSetzen();
}

// A place or a layout smaller than this is widened to it (QWidget bounds every size by it).
// QCalendarWidget's size hint measures the headings of its columns 1 to 7, column 0 being the
// week numbers': without them it leaves out Monday's heading, which is the widest in some
// fonts; and it rounds each text's width, where a cell shortens a text a fraction of a pixel too
// wide. So the seven names are measured here, in the headings' font, to the next whole pixel
// with the margin a cell keeps on either side of its text, and the calendar is at least seven
// of the widest wide.
void Kalender::mindestgroesseSetzen() {
  const QFontMetricsF fm(headerTextFormat().font().resolve(font()));
  const int rand = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  int spalte = 0;
  for (int tag = Qt::Monday; tag <= Qt::Sunday; ++tag)
    spalte = std::max(spalte, static_cast<int>(std::ceil(fm.horizontalAdvance(locale().dayName(tag, QLocale::ShortFormat)))) + rand);
  const QMargins rahmen = contentsMargins();
  const QSize hinweis = minimumSizeHint();
  setMinimumSize(std::max(hinweis.width(), 7 * spalte + rahmen.left() + rahmen.right()), hinweis.height());
}

}  // namespace ui

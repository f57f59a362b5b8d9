/*
 * Compares the weekday headings a month calendar holds with what its inner table view paints.
 * Wochentagskoepfe gathers the painted text of the top row per column and pairs it with the
 * model's text, the width that text needs and the width its column has. AbgeschnitteneWochentage
 * turns the mismatches into lines of text, after first checking that the calendar itself can be
 * reached whole.
 */
#include "support/Kalenderblick.h"

#include "support/Feldblick.h"
#include "support/Gemalt.h"

#include <QCalendarWidget>
#include <QFontMetricsF>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <cmath>
#include <map>

namespace testing_support {

std::vector<Wochentagskopf> Wochentagskoepfe(QCalendarWidget& k) {
  std::vector<Wochentagskopf> koepfe;
  auto* ansicht = k.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
  if (!ansicht || k.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader) return koepfe;
  const QAbstractItemModel* modell = ansicht->model();
  std::map<int, QString> gemalt;  // column -> text drawn in the heading row
  for (const GemalterText& t : GemalteTexte(*ansicht->viewport())) {
    const QModelIndex i = ansicht->indexAt(t.anfang.toPoint());
    // Texts are joined per column, so a heading painted in several pieces still comes out as one;
    // texts that start in lower rows, the day numbers, are left out.
    if (i.isValid() && i.row() == 0) gemalt[i.column()] += t.text;
  }
  // the item delegate keeps a margin on either side of a text
  const int rand = 2 * (ansicht->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ansicht) + 1);
  // When week numbers are shown they take column 0, and the weekdays begin at column 1.
  const int erste = k.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
  for (int c = erste; c < modell->columnCount(); ++c) {
    const QModelIndex i = modell->index(0, c);
    const QVariant schrift = i.data(Qt::FontRole);
    const QFontMetricsF fm(schrift.isValid() ? schrift.value<QFont>() : ansicht->font());
    Wochentagskopf kopf;
    kopf.text = i.data(Qt::DisplayRole).toString();
    kopf.gezeigt = gemalt.count(c) ? gemalt.at(c) : QString();
    // Rounded up so that a fraction counts as a full pixel: an advance of 17.2 with a rand of 6
    // needs 24.
    kopf.braucht = static_cast<int>(std::ceil(fm.horizontalAdvance(kopf.text))) + rand;
    kopf.hat = ansicht->columnWidth(c);
    koepfe.push_back(kopf);
  }
  return koepfe;
}

std::string AbgeschnitteneWochentage(QCalendarWidget& k) {
  QStringList fehler;
  const QRect sichtbar = Erreichbar(k, k.rect());
  if (sichtbar != k.rect())
    fehler << QStringLiteral("the calendar shows %1 x %2 of its %3 x %4 px")
                  .arg(sichtbar.width())
                  .arg(sichtbar.height())
                  .arg(k.width())
                  .arg(k.height());
  for (const Wochentagskopf& kopf : Wochentagskoepfe(k))
    if (kopf.gezeigt != kopf.text || kopf.braucht > kopf.hat)
      fehler << QStringLiteral("„%1“ drawn „%2“, needs %3 px in %4 px").arg(kopf.text, kopf.gezeigt).arg(kopf.braucht).arg(kopf.hat);
  return fehler.join(u'\n').toStdString();
}

}  // namespace testing_support

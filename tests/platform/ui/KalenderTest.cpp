// The program's month calendar: placed at a window's design size that is too narrow for its
// headings in the font at hand, it still draws every weekday heading whole.
#include "platform/ui/Kalender.h"

#include "support/Kalenderblick.h"

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString Koepfe(QCalendarWidget& k) {
  QStringList texte;
  for (const testing_support::Wochentagskopf& kopf : testing_support::Wochentagskoepfe(k)) texte << kopf.text;
  return texte.join(u' ');
}

// The program's font, a wider one and a large serif one (the fonts the setup installs); the
// calendar placed at 193 x 167 pixels (2900 x 2500 twips, the free-berth finder's); then the
// window's font changed once the calendar is shown.
TEST(Kalender, EveryWeekdayHeadingIsDrawnWholeInGermanInAnyFont) {
  const std::pair<const char*, int> schriften[] = {{"Liberation Sans", 11}, {"DejaVu Sans", 12}, {"DejaVu Serif", 17}};
  for (const auto& [familie, pixel] : schriften) {
    SCOPED_TRACE(familie);
    QWidget fenster;
    fenster.resize(700, 600);
    QFont schrift{QString::fromUtf8(familie)};
    schrift.setPixelSize(pixel);
    fenster.setFont(schrift);
    auto* k = new ui::Kalender(&fenster);
    k->setGeometry(8, 8, 193, 167);
    fenster.show();
    QApplication::processEvents();
    EXPECT_EQ(Koepfe(*k).toStdString(), "Mo. Di. Mi. Do. Fr. Sa. So.");
    EXPECT_EQ(testing_support::AbgeschnitteneWochentage(*k), "");
    schrift.setPixelSize(pixel + 6);
    fenster.setFont(schrift);
    QApplication::processEvents();
    EXPECT_EQ(testing_support::AbgeschnitteneWochentage(*k), "") << "after the font grew";
  }
}

}  // namespace

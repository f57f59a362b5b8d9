// What a month calendar shows of its weekday headings, read from its painting.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QCalendarWidget;

namespace testing_support {

struct Wochentagskopf {
  QString text;     // as the calendar holds it ("Mo.")
  QString gezeigt;  // as it is drawn ("Mo." or "…"; empty when not drawn)
  int braucht = 0;  // pixels the text needs in the heading's font (to the next whole one) with the cell's margins
  int hat = 0;      // pixels its column has on screen
};

// The seven weekday headings, in the order shown (empty when the calendar shows none).
std::vector<Wochentagskopf> Wochentagskoepfe(QCalendarWidget& k);

// The headings that do not show whole (drawn otherwise than held, or a column narrower than
// the text needs), and the calendar itself when its window cuts it off; one line each, empty
// when everything shows (a std::string, so a failing test prints it readably).
std::string AbgeschnitteneWochentage(QCalendarWidget& k);

}  // namespace testing_support

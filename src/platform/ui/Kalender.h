// The month calendar of the program's windows, as its month view shows one: the German day and
// month names with Monday first, no week numbers, and never narrower than its seven weekday
// headings need in its own font (nor smaller than its size hint). A calendar placed at the size
// of a window's design (in twips) would otherwise keep a width that fits one font and cut the
// headings of another ("…" for "Mo."). The size follows a change of font, style or locale.
#pragma once

#include <QCalendarWidget>

namespace ui {

class Kalender : public QCalendarWidget {
  Q_OBJECT
 public:
  explicit Kalender(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void mindestgroesseSetzen();
};

}  // namespace ui

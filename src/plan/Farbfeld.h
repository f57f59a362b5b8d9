// A small colour swatch: a frame whose back colour shows a Windows colour number (system
// colours such as button face included), or, as a "fore colour" field, a symbol drawn in the
// colour on the face of the dialog. A click on it is reported, as the picture boxes of the
// settings windows report theirs.
#pragma once

#include <QFrame>
#include <QString>
#include <cstdint>

namespace plan {

class Farbfeld : public QFrame {
  Q_OBJECT
 public:
  // With `symbol` the field shows that character in the colour (fore colour) instead of
  // filling itself with it (back colour).
  explicit Farbfeld(QWidget* parent = nullptr, const QString& symbol = QString());

  int32_t Farbe() const { return farbe_; }
  void setFarbe(int32_t farbe);

  QSize sizeHint() const override;

 Q_SIGNALS:
  void Click();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int32_t farbe_ = 0;
  QString symbol_;
};

}  // namespace plan

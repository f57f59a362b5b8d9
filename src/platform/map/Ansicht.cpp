/*
 * Derives the mappings, the visible rectangle and the scroll positions from three values: the map
 * point at the window's centre, the scale and the window's size. Nothing derived is stored, so a
 * change of one value shows at the next call. merken and zurueck work as a stack of centre and
 * scale; the window's size is not part of it.
 */
#include "platform/map/Ansicht.h"

#include <algorithm>
#include <cmath>

namespace map {

namespace {
constexpr double kMinMassstab = 1e-9;
constexpr double kMaxMassstab = 1e9;
constexpr size_t kVerlaufMax = 50;
}  // namespace

void Ansicht::setMitteUndMassstab(const QPointF& mitte, double massstab) {
  mitte_ = mitte;
  if (std::isfinite(massstab) && massstab > 0) massstab_ = std::clamp(massstab, kMinMassstab, kMaxMassstab);
}

QTransform Ansicht::transform() const {
  return QTransform(massstab_, 0, 0, -massstab_, groesse_.width() / 2 - mitte_.x() * massstab_,
                    groesse_.height() / 2 + mitte_.y() * massstab_);
}

QPointF Ansicht::zuKarte(const QPointF& g) const {
  return QPointF(mitte_.x() + (g.x() - groesse_.width() / 2) / massstab_,
                 mitte_.y() - (g.y() - groesse_.height() / 2) / massstab_);
}

QPointF Ansicht::zuGeraet(const QPointF& k) const { return transform().map(k); }

QRectF Ansicht::sichtbar() const {
  const double w = groesse_.width() / massstab_, h = groesse_.height() / massstab_;
  return QRectF(mitte_.x() - w / 2, mitte_.y() - h / 2, w, h);
}

void Ansicht::zeigen(const QRectF& karte) {
  mitte_ = karte.center();
  if (karte.width() <= 0 && karte.height() <= 0) return;
  // The floor of 1e-9 keeps a flat rectangle, such as a level line, from a division by zero; its
  // longer side then decides the scale.
  const double w = std::max(karte.width(), 1e-9) * 1.05, h = std::max(karte.height(), 1e-9) * 1.05;
  setMitteUndMassstab(mitte_, std::min(groesse_.width() / w, groesse_.height() / h));
}

void Ansicht::zoomen(double faktor, std::optional<QPointF> um) {
  if (!(faktor > 0)) return;
  const QPointF fest = um.value_or(mitte_);
  const double neu = std::clamp(massstab_ * faktor, kMinMassstab, kMaxMassstab);
  const double f = neu / massstab_;
  // f comes from the clamped scale, so at a limit the centre stays put. With fest at 10, the
  // centre at 0 and the scale going from 1 to 2, the centre becomes 5, and fest stays 10 pixels
  // from it.
  mitte_ = fest + (mitte_ - fest) / f;
  massstab_ = neu;
}

void Ansicht::verschieben(const QPointF& karte) { mitte_ += karte; }

double Ansicht::scrollX() const { return mitte_.x() - groesse_.width() / 2 / massstab_; }
double Ansicht::scrollY() const { return mitte_.y() + groesse_.height() / 2 / massstab_; }
void Ansicht::setScrollX(double x) { mitte_.setX(x + groesse_.width() / 2 / massstab_); }
void Ansicht::setScrollY(double y) { mitte_.setY(y - groesse_.height() / 2 / massstab_); }

void Ansicht::merken() {
  // A full history loses its oldest view.
  if (verlauf_.size() >= kVerlaufMax) verlauf_.erase(verlauf_.begin());
  verlauf_.emplace_back(mitte_, massstab_);
}

bool Ansicht::zurueck() {
  if (verlauf_.empty()) return false;
  mitte_ = verlauf_.back().first;
  massstab_ = verlauf_.back().second;
  verlauf_.pop_back();
  return true;
}

}  // namespace map

// N(t) and T(x) of the fee rules: a box or cell text as a number (decimal comma, a single
// point as decimal separator; nullopt when it is none) and a number in the general text form
// ("262,5", "300").
#pragma once

#include "berth/model/Gebuehren.h"
#include "platform/vb/Vb.h"

#include <optional>

namespace fees {

inline std::optional<double> N(const QString& t) { return berth::GebuehrenZahl(t); }
inline QString T(double v) { return vb::CStr(v); }

}  // namespace fees

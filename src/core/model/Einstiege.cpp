#include "core/model/Einstiege.h"

namespace core {

namespace {

constexpr QStringView kAlle[] = {
#define VELMARO_EINSTIEG_NAME(id, sig, text) QStringView(u"" text),
    VELMARO_EINSTIEGE(VELMARO_EINSTIEG_NAME)
#undef VELMARO_EINSTIEG_NAME
};

}  // namespace

std::span<const QStringView> alleNamen() { return kAlle; }
// Every declared entry has its window or action now: none waits for a part to come, and the
// README's "What it does not do" names none.
std::span<const QStringView> nochNichtGebaut() { return {}; }

}  // namespace core

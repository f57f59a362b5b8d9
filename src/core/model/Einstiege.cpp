/*
 * Turns the entry lists of the header into one constant array of names and exposes it as a
 * read-only span.
 */
#include "core/model/Einstiege.h"

namespace core {

namespace {

// Each entry contributes its text and a trailing comma; the id and the signature are dropped.
constexpr QStringView kAlle[] = {
#define VELMARO_EINSTIEG_NAME(id, sig, text) QStringView(u"" text),
    VELMARO_EINSTIEGE(VELMARO_EINSTIEG_NAME)
#undef VELMARO_EINSTIEG_NAME
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const QStringView> alleNamen() { return kAlle; }

}  // namespace core

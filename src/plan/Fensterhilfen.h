// The shared window helpers, as the windows of the plan part use them.
#pragma once

#include "core/Fensterhilfen.h"

namespace plan {
using core::DialogEinrichten;
using core::Element;
using core::FensterZeigen;
using core::GewaehlterEintrag;
using core::Hauptfenster;
using core::HauptfensterFokus;
using core::Knopf;
using core::KnopfZeile;
}  // namespace plan

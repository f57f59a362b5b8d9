// Registers the berth quick-info window LP_QUICK.
#pragma once

namespace berth {

void StatusRegistrieren();

}  // namespace berth

// Registers the entry points of the guest berth rental (core/model/Einstiege.h).
#pragma once

namespace guests {

void DiensteRegistrieren();

}  // namespace guests

// The four databases opened at start and the program-wide recordsets, in the order they
// are opened. Filled by the start-up; part of the program state.
#pragma once

namespace core {

struct Datenbankzustand {};

}  // namespace core

// How the program's heap keeps memory it has freed. The lists refill whole tables again and
// again (thousands of rows each time); returning the freed heap to the system after every fill
// makes the next fill fault every page in anew, which costs more than the fill itself.
#pragma once

namespace core {

// Keeps freed heap memory (up to a few dozen megabytes) for reuse instead of returning it to
// the system after each fill. Called once at program start.
void SpeicherEinrichten();

}  // namespace core

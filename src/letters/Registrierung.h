#pragma once

namespace letters {

// Registers the letter dialogs: "Vorlagen", "Vorlagen4", "Vorlagen5", "Vorlagen2", "Vorlagen2T",
// and the serial-letter editor "serienbrief".
void BriefeRegistrieren();

}  // namespace letters

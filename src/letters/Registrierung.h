#pragma once

namespace letters {

// Registers the letter dialogs: "Vorlagen", "Vorlagen4", "Vorlagen5", "Vorlagen6", "Vorlagen2",
// "Vorlagen2T", "Vorlagen3", the mail merges of the lists and the serial-letter editor
// "serienbrief".
void BriefeRegistrieren();

}  // namespace letters

#pragma once

namespace letters {

// Registers the letter dialogs: "Vorlagen", "Vorlagen4", "Vorlagen5", "Vorlagen6", "Vorlagen2",
// "Vorlagen2T", "Vorlagen3" and the mail merges of the lists.
void BriefeRegistrieren();

}  // namespace letters

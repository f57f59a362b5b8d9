#pragma once

namespace letters {

// Registers the letter dialogs: "Vorlagen", "Vorlagen4", "Vorlagen5", "Vorlagen2", "Vorlagen2T".
void BriefeRegistrieren();

}  // namespace letters

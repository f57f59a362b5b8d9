#pragma once

namespace letters {

// Registers the letter dialogs: "Vorlagen", "Vorlagen4", "Vorlagen5", "Vorlagen6", "Vorlagen2",
// "Vorlagen2T", "Vorlagen3", the mail merges of the lists, the serial-letter editor
// "serienbrief", the berth data export run "liegeplatzdaten", its settings "KIMEINST", and
// "expo2", "expot2".
void BriefeRegistrieren();

}  // namespace letters

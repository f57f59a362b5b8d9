// Messages every window shows the same way.
#pragma once

#include <QString>

namespace core {

// "Ihnen fehlt die Berechtigung für diese Funktion!" / "Bitte wenden Sie sich an Ihren
// System-Administrator", title "Hinweis!", OK only. The caller tests the right first.
void KeineBerechtigung();

// The text of that message (the two lines joined by a carriage return).
QString KeineBerechtigungText();

// Shows a database or file error of an action in the program's style ("Fehler!").
void FehlerMelden(const QString& text);

}  // namespace core

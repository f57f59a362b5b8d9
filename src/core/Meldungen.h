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

// After a record window's write was refused because another workstation changed the record
// (db::Konflikt): the layer's message `meldung` with the offer to show the stored values,
// title "Datensatz geändert", Yes/No. True: the user wants the stored values (the window
// fills itself from the record again); false: the window stays with the user's entries.
bool KonfliktMelden(const QString& meldung);
QString KonfliktFrage();  // the offer's text after the message

// After a record window's write found its row deleted by another workstation (db::Geloescht):
// the message `meldung`, title "Datensatz gelöscht", OK only. The window keeps its entries.
void GeloeschtMelden(const QString& meldung);

// After a write that found the row it acts on no longer as the window showed it (changed or
// taken over at another workstation), or a transfer whose rows are no longer those its
// question counted, and so changed nothing, with nothing to offer: the message `meldung`,
// title "Datensatz geändert", OK only. A record window then shows what is stored; a transfer
// asks again with the rows as they are at its next press.
void GeaendertMelden(const QString& meldung);

}  // namespace core

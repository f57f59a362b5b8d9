// The save dialog for files of one kind, whose name the program completes with the kind's
// ending ("brief" becomes "brief.pdf").
#pragma once

#include <QString>

namespace ui {

// The save dialog (DateiSpeichern) whose name gets `endung` (".pdf") when it lacks it (in any
// letter case). The dialog asked about the name as typed; a completed name under which a file
// stands is asked about as the dialog asks ("Die Datei alt.pdf existiert bereits.\nSoll sie
// überschrieben werden?", the dialog's title), and after "Nein" the dialog comes again with
// that name. The empty text when the dialog was cancelled.
QString DateiSpeichernMitEndung(const QString& titel, const QString& filter, const QString& verzeichnis,
                                const QString& vorgabe, const QString& endung);

// The question DateiSpeichernMitEndung asks about a file that stands under `pfad`.
QString UeberschreibenFrage(const QString& pfad);

}  // namespace ui

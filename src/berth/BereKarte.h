// "B. Karte" of the berth data sheet: the parking permit card, the berth number and up to four
// car plates filled into the Word template Vorlagen/BereKarte.docx of the data directory, as a
// new document that opens in the word processor.
#pragma once

#include <QString>
#include <QStringList>

namespace berth {

// The template's bookmarks: "Liegepl" gets "Nr. " and the berth number (`Text12`), "KNumm1"
// to "KNumm4" the plates (`Text86` to `Text89`; an empty plate empties its bookmark); a
// bookmark the template lacks is skipped. Without plate 1: "kein Kennzeichen angegeben!" and
// nothing else. A missing BereKarte.docx is first written from the template shipped with the
// program, unless an old BereKarte.doc is there (the office layer then says what to do with
// it). Returns the new document's path, or the empty text (a message was shown).
// `verzeichnis`: where the document is written (empty: the usual documents folder).
QString BKarteErstellen(const QString& platzNr, const QStringList& kennzeichen,
                        const QString& verzeichnis = QString());

// The template's place and the template shipped with the program (a .docx with the five
// bookmarks), for the data directory `datenverzeichnis`. The path of the template to use
// (written when missing, see above), or the empty text when it could not be written (the
// message was shown).
QString BKarteVorlage(const QString& datenverzeichnis);

}  // namespace berth

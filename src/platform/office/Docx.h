// The small Word documents the program ships as its default templates: a package with one
// body of paragraphs (A4, ordinary margins), paragraphs with a bookmark around a placeholder,
// and the lookup that writes the default where the user has no template of that name yet.
#pragma once

#include "platform/office/Zip.h"

#include <QString>

namespace office {

// A .docx package whose body holds the WordprocessingML paragraphs `koerper`.
ZipEintraege DocxPaket(const QString& koerper);

// A paragraph: the text `beschriftung`, then the bookmark `textmarke` (id `id`) around the
// placeholder `inhalt`; `fett` bold 14 point.
QString TextmarkenAbsatz(const QString& beschriftung, const QString& textmarke, int id, const QString& inhalt, bool fett);

// The template `name` + ".docx" in the folder `ordner` (found without regard to case); when
// only an old `name` + ".doc" is there, that one (the office layer converts it); when neither,
// the default `standard` written there first. The empty text, after a message naming the
// folder, when the default cannot be written.
QString VorlageOderStandard(const QString& ordner, const QString& name, const ZipEintraege& standard);

}  // namespace office

// Bookmarks of an RTF file ({\*\bkmkstart name} ... {\*\bkmkend name}) filled in the RTF
// text itself, so everything else of the file stays exactly as its word processor wrote it.
#pragma once

#include <QByteArray>
#include <QString>

namespace rtf {

// True when the RTF text has a bookmark of that name (names compare without regard to case).
bool HatTextmarke(const QByteArray& rtf, const QString& name);

// Replaces what the bookmark covers by the text (escaped for RTF: Windows-1252 and \u
// escapes, braces and backslashes quoted); the bookmark stays around the new text. False when
// the file has no such bookmark (the text is then unchanged).
bool TextmarkeFuellen(QByteArray* rtf, const QString& name, const QString& wert);

// The text written as RTF characters.
QByteArray RtfText(const QString& text);

}  // namespace rtf

// What a window's boxes show, read as a person reads them: a date, an amount or a number that a
// box shows only in part (scrolled, or cut by the window) is a wrong value on screen.
#pragma once

#include <string>

#include <QRect>
#include <QStringList>
class QWidget;

namespace testing_support {

// The part of `r` (in w's coordinates) that w's window shows or brings into view: clipped by
// w's parents up to its window, where the content of a scroll area counts as far as the
// scroll area reaches (scrolled to show as much of `r` as its viewport holds). In w's
// coordinates; `imFenster` gets the same part in the window's coordinates, as it shows once
// scrolled there.
QRect Erreichbar(const QWidget& w, QRect r, QRect* imFenster = nullptr);

// The visible line edits of the window (those of editable combo boxes included) whose text is a
// date, an amount or a number (vb::IstZahltext) and does not show whole: its width in the box's
// font, with the cursor and the font's overhangs, is more than the box's contents less its
// frame, text margins and the edit's own margins (QLineEdit then scrolls the text), or the box
// lies partly outside what its parents show or bring into view (Erreichbar). One line each,
// "Text67: „31.12.2026“ needs n px, has m px"; empty when every one shows whole (a std::string,
// so a failing test prints it readably).
// `auchDiese` names boxes read whatever their text (a moment with its month's name).
std::string AbgeschnitteneFelder(const QWidget& fenster, const QStringList& auchDiese = {});

}  // namespace testing_support

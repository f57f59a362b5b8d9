// RTF reading and writing between RTF bytes and a QTextDocument.
//
// The reader understands the RTF that word processors write for letters and forms: font
// and colour tables, font, size, bold, italic, underline, strike-out, super- and subscript,
// text and background colour, paragraph alignment, indents, spacing, line spacing, tab
// stops (left, right, centred, decimal; not their leaders) and the default tab distance, tabs,
// line and page breaks, tables (\trowd, \cellx, \cell, \row) laid out as word processors lay them
// out: their columns are the union of all their rows' cell edges (\trleft, \cellx), and each cell
// spans the columns between its edges (a title or total row of fewer, wider cells, a row beginning
// further right stands empty before its first cell), with the space around a cell's text (\trgaph,
// \trpadd..., \clpad...), rows of a given height (\trrh), cells' border lines and backgrounds,
// cells merged across (\clmgf, \clmrg) and down (\clvmgf, \clvmrg: one cell), PNG, JPEG
// and bitmap pictures, the page size and margins (the document's, or those its first section
// gives), "\'xx" escapes in the document's or the font's code page (the double-byte ones of
// Japanese, Chinese and Korean too) and "\u" Unicode escapes.
// Characters of the Symbol and Wingdings fonts that lists use as bullets become their Unicode
// characters (by the font's name or the symbol character set), shown in the document's text
// font: a symbol font has no "•" to print. Lists whose paragraphs carry no bullet text of
// their own get it from the list table; blanks before a paragraph's own bullet text follow it.
// The text of text frames (\shptxt) stands in the flow where the frame is anchored, in
// paragraphs of its own. Of two copies of a text (\upr) the Unicode one is read; a SYMBOL
// field without a result shows its character. Destinations it does not know (marked "\*", and
// the stylesheet, info, footnotes, field instructions, the text for readers without nested
// tables) are skipped. Headers and footers (\header, \footer and their left, right and
// first-page kinds) are read into Kopfzeilen beside the text, written back and printed on every
// page, their page numbers (\chpgn, the fields PAGE and NUMPAGES) counting that page. A font
// of the ANSI character set (\fcharset0) reads as Windows-1252 whatever the document's
// \ansicpg; Macintosh documents (\mac, \ansicpg10000 to 10008) read in their code pages.
// Old-style paragraph numbering ({\*\pn ...}) shows its bullets and numbers. Hidden text (\v)
// is left out. As word processors read it, the \par before the document's closing brace ends
// the last paragraph and begins no empty one. Not shown: WMF and EMF pictures (Qt cannot draw
// them; a PNG copy beside them is used, else a frame of the picture's size
// stands in its place and keeps the original data, which the writer puts back unchanged),
// tables inside table cells (their cells become tab-separated text of the outer cell, also
// those a writer put into the nested row's definition, \nesttableprops). Broken input never
// hangs or crashes the reader: groups may be unbalanced, numbers out of range are clamped, and
// groups nested too deep share the state of the deepest one kept, their text is still read (a
// fuzzer checks this: see tests/platform/rtf/fuzz).
//
// The writer produces RTF that LibreOffice and Word open: Windows-1252 with "\'xx" escapes and
// "\u" escapes for everything outside the code page, a symbol font's text as "\u" escapes in
// a font of the symbol character set; every run is a group with its whole
// character format, pictures are PNG (a picture the reader could not show is written back as it
// was read); a table's cells stand at their own edges, one spanning columns at its right edge and
// one merged down as \clvmgf and \clvmrg. Reading what it wrote gives the same document.
//
// Tab stops stand where word processors put them: counted from the margin, with a stop at the
// left indent of a paragraph whose first line hangs out (the text of a list item after its
// bullet), the default ones every \deftab twips; the reader turns them into Qt's, which Qt
// counts from where the line begins, and the writer back.
//
// Lengths: RTF counts in twips (1440 per inch); a QTextDocument in pixels of 96 per inch,
// so one pixel is 15 twips. Font sizes are points in both.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTextFormat>
#include <QTextOption>
#include <array>
#include <memory>

class QTextDocument;
class QTextCursor;

namespace rtf {

// Paper and margins of a document, in twips. RTF keeps them per document (\paperw,
// \paperh, \margl, \margr, \margt, \margb) and per section (\pgwsxn ... \margbsxn, where a
// section gives its own); a document has one page, its first section's. Printing uses it.
// Defaults: A4, 2 cm margins.
struct Seite {
  int papierBreite = 11906;
  int papierHoehe = 16838;
  int randLinks = 1134;
  int randRechts = 1134;
  int randOben = 1134;
  int randUnten = 1134;
  bool operator==(const Seite&) const = default;
};

Seite SeiteVon(const QTextDocument& doc);
void SeiteSetzen(QTextDocument* doc, const Seite& seite);

// The headers and footers of a document (a letter's letterhead), each an RTF document of its
// own (empty: none): for every page, for left and right pages (used when the document has
// facing pages, \facingp) and for the first page (used when it has a first page of its own,
// \titlepg). Their distances from the paper's top and bottom edge in twips (\headery,
// \footery). Like Seite they belong to the document: reading sets them, writing and printing
// use them.
struct Kopfzeilen {
  enum Art { Kopf, KopfLinks, KopfRechts, KopfErste, Fuss, FussLinks, FussRechts, FussErste, kArten };
  std::array<QByteArray, kArten> rtf;
  bool ersteSeiteEigen = false;
  bool gegenueber = false;
  int kopfAbstand = 720;
  int fussAbstand = 720;
  bool leer() const;
  // The header (kopf) or footer of page `seite` (from 0); empty when that page has none.
  QByteArray FuerSeite(bool kopf, int seite) const;
  bool operator==(const Kopfzeilen&) const = default;
};

Kopfzeilen KopfzeilenVon(const QTextDocument& doc);
void KopfzeilenSetzen(QTextDocument* doc, const Kopfzeilen& kopfzeilen);

// A copy of the document that prints as it does: its text and pictures, its paper and margins
// (SeiteVon), its headers and footers (KopfzeilenVon).
std::unique_ptr<QTextDocument> Kopie(const QTextDocument& doc);

// A font whose characters are pictures (Symbol, Wingdings): the reader takes its bytes as
// those pictures whatever character set a font table gives it, the writer gives it the symbol
// character set and writes its text as "\u" escapes.
bool IstSymbolschrift(const QString& familie);

// True when the bytes begin (after blanks) with "{\rtf".
bool IstRtf(const QByteArray& daten);

// Replaces the content of `doc` by the RTF document. Returns false, with an error text, only
// when the bytes are not RTF at all; broken RTF is read as far as it makes sense.
bool Lesen(const QByteArray& daten, QTextDocument* doc, QString* fehler = nullptr);

// Inserts the RTF at the cursor (replacing its selection), with its formatting.
bool Einfuegen(QTextCursor& cursor, const QByteArray& daten);

// The whole document as RTF.
QByteArray Schreiben(const QTextDocument& doc);
// The cursor's selection as RTF (an empty document when nothing is selected).
QByteArray SchreibenAuswahl(const QTextCursor& cursor);

// Pictures are resources of their document: copies those of `von` that the text of `nach`
// shows into `nach` (after text was moved between documents).
void BilderUebernehmen(const QTextDocument& von, QTextDocument* nach);

// A picture the reader cannot show (WMF, EMF, a broken PNG): its image format carries the
// picture's original data and the control words of its kind and size ("\wmetafile8\picw...");
// the document shows a frame of its size.
constexpr int kBildDaten = QTextFormat::UserProperty + 0x7201;
constexpr int kBildArt = QTextFormat::UserProperty + 0x7202;
// The text is a page field: 1 the page number (PAGE, \chpgn), 2 the number of pages
// (NUMPAGES); in a header or footer the print shows each page's own numbers there. A field
// without a stored result reads as "1"; the writer writes every one back as a field.
constexpr int kSeitenfeld = QTextFormat::UserProperty + 0x7203;
// The text's font, by the name this property holds, is of the symbol character set (\fcharset2)
// though its name is none of IstSymbolschrift's: its characters are the font's pictures, and
// the writer keeps that character set for it. It holds the name, so a run given another font
// leaves the mark behind.
constexpr int kSymbolzeichensatz = QTextFormat::UserProperty + 0x7204;

// A paragraph whose first line does not begin on a default tab stop has those stops (\deftab,
// counted from the margin) among its tab positions, after its own: this property of its block
// format holds the number of its own, the stops the writer writes (\tx). The positions are
// Qt's, counted from where the paragraph's first line begins; RTF counts them from the margin.
constexpr int kEigeneTabs = QTextFormat::UserProperty + 0x7205;
// The height of a table cell's row (\trrh) in pixels: at least this high, or exactly the amount
// of a height below 0; the print lays the row out so. Every cell of the row has it.
constexpr int kZeilenhoehe = QTextFormat::UserProperty + 0x7206;
// A decimal stop (\tqdec) stands among a paragraph's tab positions as a tab with a delimiter:
// a DelimiterTab that aligns that character at the stop, or a RightTab (its text has no decimal
// sign: it ends at the stop) whose delimiter only marks it. Dezimalstopps gives a paragraph's
// tab positions with each decimal stop made one or the other for the text it takes: the n-th
// tab of the paragraph goes to its n-th stop, as a letter's columns place them, and the text
// after it up to the next tab or line end is scanned as word processors scan it. Its decimal
// sign is the comma of a German or Swiss letter, or "." where that text has no comma but a
// point ("1234.50"); the sign stands at the stop, also with a word after the number ("1246,00
// CHF"). Without it the first sign that ends a number does ("12 Stk.": the number ends at the
// stop), and a text with neither ends at the stop ("1234", "Fender"). The digit group marks
// ("." beside a comma, "," and "'" beside a point) belong to the number. The reader sets them
// so; DezimalstoppsAnpassen sets them anew for text that changed (the print does it).
inline bool IstDezimalstopp(const QTextOption::Tab& t) {
  return t.type == QTextOption::DelimiterTab || (t.type == QTextOption::RightTab && !t.delimiter.isNull());
}
QList<QTextOption::Tab> Dezimalstopps(const QList<QTextOption::Tab>& tabs, const QString& text);
void DezimalstoppsAnpassen(QTextDocument* doc);

// The distance of the default tab stops when a document gives none (\deftab), in twips. A
// document read keeps its own as its default text option's tab stop distance.
constexpr int kStandardTab = 720;

// Twips and pixels of the document (96 per inch).
constexpr double kTwipsProPixel = 15.0;
inline double TwipsZuPixel(double twips) { return twips / kTwipsProPixel; }
inline int PixelZuTwips(double pixel) { return static_cast<int>(pixel * kTwipsProPixel + (pixel < 0 ? -0.5 : 0.5)); }

}  // namespace rtf

Q_DECLARE_METATYPE(rtf::Seite)
Q_DECLARE_METATYPE(rtf::Kopfzeilen)

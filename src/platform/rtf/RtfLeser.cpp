// The RTF reader: a byte scanner with a stack of group states and a writer into a
// QTextDocument through one cursor. See Rtf.h for what it understands.
#include "platform/rtf/Rtf.h"

#include "platform/vb/Dateien.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>
#include <QCryptographicHash>
#include <algorithm>
#include <cctype>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace rtf {

namespace {

constexpr int kMaxTiefe = 256;        // deeper groups share the deepest group's state
constexpr int kMaxUeberlauf = 4096;   // ... which is saved and restored for this many of them
constexpr int kMaxSpalten = 64;       // cells per table row, as Word allows; columns per table
constexpr int kMinBreite = 15;        // twips: the narrowest table cell
constexpr int kZellbreite = 1440;     // twips: a table cell without its right edge (\cellx)
constexpr int kMaxBildBytes = 64 << 20;

// Numbers of control words are clamped to this range, so no arithmetic overflows.
constexpr int kMaxZahl = 1 << 24;

enum class Ziel { Text, Schriften, Farben, Bild, Feldbefehl, Listen, Listentext, Absatznummer, Absatznummertext, Ueberspringen };

struct Zeichen {
  int schrift = -1;      // -1: the default font (\deff)
  int halbpunkte = 24;   // \fs, 12 pt
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;
  bool durchgestrichen = false;
  bool versteckt = false;
  int hochTief = 0;      // 1 superscript, -1 subscript
  int vordergrund = 0;   // index into the colour table, 0: automatic
  int hintergrund = 0;
  int seitenfeld = 0;    // the result of a page field (kSeitenfeld): 1 page number, 2 page count
  // a symbol font's character read as its Unicode meaning: it is shown in the document's text
  // font, as the symbol font has no glyph for that character (its "•" prints as a blank)
  bool textschrift = false;
  bool operator==(const Zeichen&) const = default;
};

struct Tab {
  int position = 0;  // twips
  QTextOption::TabType typ = QTextOption::LeftTab;
};

// The old-style numbering of a paragraph ({\*\pn ...}, before list tables existed): a bullet
// (\pnlvlblt) or a number (\pnlvlbody, \pnlvlN) with the texts before and after it (\pntxtb,
// \pntxta); a continuation paragraph (\pnlvlcont) has no label.
struct Absatznummer {
  enum Art { Keine, Aufzaehlung, Nummer, Fortsetzung } art = Keine;
  int format = 0;    // as Zahlformat: 0 decimal, 1 and 2 Roman, 3 and 4 letters
  int start = 1;     // \pnstart
  int ebene = 0;     // \pnlvlN, 0 for the body level
  int schrift = -1;  // \pnf: the font of the texts
  QString vor, nach;
};

struct Absatz {
  Qt::Alignment ausrichtung = Qt::AlignLeft;
  int links = 0, rechts = 0, ersteZeile = 0, davor = 0, danach = 0;  // twips
  int zeilenabstand = 0;
  bool zeilenMehrfach = false;
  bool seiteDavor = false;
  bool inTabelle = false;
  int liste = 0;  // \ls: the list (by its override number), 0: none
  int ebene = 0;  // \ilvl
  Absatznummer pn;
  QList<Tab> tabs;
  QTextOption::TabType naechsterTab = QTextOption::LeftTab;
};

struct Zustand {
  Zeichen zeichen;
  Absatz absatz;
  Ziel ziel = Ziel::Text;
  int uc = 1;
  bool stern = false;           // "\*" seen: the next control word names an optional destination
  bool bilderErlaubt = false;   // a skipped destination whose pictures are still shown (\shpinst)
  bool bildBeginn = false;      // this group opened a picture
  bool rahmenText = false;      // the text of a text frame (\shptxt)
  bool rahmenInZelle = false;   // ... anchored in a table cell: its paragraphs stay in the cell
  bool upr = false;             // \upr: the ANSI copy is skipped, the Unicode copy (\ud) shown
  Ziel uprZiel = Ziel::Text;
  bool feldBeginn = false;      // this group opened a field
  int seitenfeld = 0;           // inside the result of a PAGE (1) or NUMPAGES (2) field
  int feld = -1;                // the innermost field, index into the reader's fields
  bool pnNach = false;          // Ziel::Absatznummertext: the text after the number (\pntxta)
  bool markengruppe = false;    // the paragraph's own bullet or number text (\listtext, \pntext)
  bool verschachtelteZeile = false;  // inside \nesttableprops: the definition of a nested row
  qsizetype anfang = 0;         // where the group's "{" stands in the input
};

// Fonts whose characters are pictures; lists take their bullets from them.
enum class Symbolschrift { Keine, Symbol, Wingdings };

Symbolschrift SymbolschriftVonName(const QString& name) {
  if (name.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive)) return Symbolschrift::Wingdings;
  if (name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0) return Symbolschrift::Symbol;
  return Symbolschrift::Keine;
}

struct Schrift {
  QString name;
  int codepage = 0;  // 0: the document's
  bool zeichensatzSymbol = false;  // \fcharset2
  // A font named Symbol or Wingdings has bytes that are pictures whatever character set the
  // font table gives it, as word processors read it (some writers give it the ANSI one); so
  // has any font of the symbol character set. This program's writer puts text in such a font
  // as "\u" escapes, so its own documents read back as they were.
  Symbolschrift symbol() const {
    const Symbolschrift art = SymbolschriftVonName(name);
    if (art != Symbolschrift::Keine || !zeichensatzSymbol) return art;
    return Symbolschrift::Symbol;
  }
};

// The Unicode character of a byte of a symbol font, as far as lists use them as bullets; null
// when it has none here. For a font that is no symbol font (a "\u" in the private area
// U+F0xx names a symbol font's byte) the Symbol font's bullets come first, then Wingdings'.
QChar SymbolZeichen(Symbolschrift art, unsigned char b) {
  if (art != Symbolschrift::Wingdings && b == 0xB7) return QChar(0x2022);  // bullet
  if (art == Symbolschrift::Symbol) return {};
  switch (b) {
    case 0xA7: return QChar(0x25AA);  // small square
    case 0x6C: return QChar(0x25CF);  // black circle
    case 0x6E: return QChar(0x25A0);  // black square
    case 0x71: return QChar(0x2751);  // shadowed square
    case 0x76: return QChar(0x2756);  // diamond
    case 0xD8: return QChar(0x27A2);  // arrowhead
    case 0xFC: return QChar(0x2714);  // check mark
    default: return {};
  }
}

// Code pages of two bytes per character (Japanese, simplified Chinese, Korean, traditional
// Chinese) and their lead bytes.
// The Macintosh ones (Japanese 10001, traditional Chinese 10002, Korean 10003, simplified Chinese
// 10008) share the lead bytes of their Windows twins.
bool IstDoppelbyte(int cp) {
  return cp == 932 || cp == 936 || cp == 949 || cp == 950 || cp == 10001 || cp == 10002 || cp == 10003 || cp == 10008;
}
bool IstFuehrByte(int cp, unsigned char b) {
  if (cp == 932 || cp == 10001) return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  return b >= 0x81 && b <= 0xFE;
}

// A level of a list of the list table: its number format (\levelnfc: 0 decimal, 1 and 2 Roman,
// 3 and 4 letters, 23 bullet, 255 none), first number, what follows the bullet, and its text:
// Unicode characters, bytes (as -1 - byte, read in the level's font) and the numbers of the
// levels (\'00 to \'08) after the leading length.
struct Listenebene {
  int format = 0;
  int start = 1;
  int folge = 0;  // \levelfollow: 0 tab, 1 blank, 2 nothing
  int schrift = -1;
  QList<int> text;
};

struct Liste {
  int id = 0;
  std::vector<Listenebene> ebenen;
};

QString Zahlformat(int zahl, int format) {
  auto roemisch = [](int n) {
    static const std::pair<int, const char*> kTeile[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                          {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                          {5, "v"},    {4, "iv"},   {1, "i"}};
    QString r;
    for (const auto& [wert, text] : kTeile)
      while (n >= wert && r.size() < 40) r += QLatin1String(text), n -= wert;
    return r;
  };
  auto buchstaben = [](int n) {  // a..z, aa..zz, ...
    const int runde = (n - 1) / 26;
    return QString(std::min(runde, 20) + 1, QChar(u'a' + (n - 1) % 26));
  };
  switch (format) {
    case 1: return zahl > 0 ? roemisch(zahl).toUpper() : QString::number(zahl);
    case 2: return zahl > 0 ? roemisch(zahl) : QString::number(zahl);
    case 3: return zahl > 0 ? buchstaben(zahl).toUpper() : QString::number(zahl);
    case 4: return zahl > 0 ? buchstaben(zahl) : QString::number(zahl);
    case 22: return QStringLiteral("%1").arg(zahl, 2, 10, QLatin1Char('0'));
    default: return QString::number(zahl);
  }
}

struct Feld {
  QString befehl;      // the field instruction (\fldinst)
  qint64 textStand = 0;  // characters of text read before the field
};

// The space between a table cell's edges and its text, in twips, by side (kLinks, kOben, kRechts,
// kUnten); -1 where the row definition does not give it.
using Polster = std::array<int, 4>;
constexpr int kLinks = 0, kOben = 1, kRechts = 2, kUnten = 3;
// The width of a cell's border line that gives none (\brdrw), twips: half a point.
constexpr int kRahmenbreite = 10;

struct Zelle {
  int rechts = 0;  // \cellx, twips
  std::array<int, 4> rahmen{};  // the widths of its border lines by side, twips; 0: none
  int hintergrund = 0;
  Polster polster{-1, -1, -1, -1};  // \clpad...
  // Merged across: the first cell of cells merged (\clmgf), or one merged into the cell before
  // it (\clmrg).
  enum Verbund { Allein, Erste, Verbunden } verbund = Allein;
  // Merged down: the first cell of cells merged (\clvmgf), or one merged into the cell above it
  // (\clvmrg).
  Verbund senkrecht = Allein;
};

// A table row as \trowd defines it.
struct Zeilendefinition {
  QList<Zelle> zellen;
  int links = 0;    // \trleft: the left edge of the first cell from the margin
  int abstand = 0;  // \trgaph: half the space between two cells' texts
  Polster polster{-1, -1, -1, -1};  // \trpadd...: the row's cells' own
  int hoehe = 0;    // \trrh: at least (above 0) or exactly (below 0) this high; 0: as its text
  bool zentriert = false;
  // The space around the text of cell `c` on `seite`: the cell's own, else the row's, else beside
  // the text half the space between cells and none above and below it; for `c` below 0 the row's.
  int PolsterVon(int c, int seite) const {
    const int eigen = c >= 0 && c < zellen.size() ? zellen[c].polster[seite] : -1;
    if (eigen >= 0) return eigen;
    if (polster[seite] >= 0) return polster[seite];
    return seite == kLinks || seite == kRechts ? std::max(0, abstand) : 0;
  }
};

struct Bild {
  enum Art { Unbekannt, Png, Jpeg, Dib } art = Unbekannt;
  QByteArray daten;
  QByteArray kopf;  // the control words of kind and size, as read (without the shown size)
  int halbesByte = -1;
  int picw = 0, pich = 0, goalW = 0, goalH = 0, scaleX = 100, scaleY = 100;
};

int Begrenzt(long long v) { return static_cast<int>(std::clamp<long long>(v, -kMaxZahl, kMaxZahl)); }

// Lengths on paper (indents, spacing, cell edges) stay within the largest paper Word knows.
constexpr int kMaxLaenge = 31680;
int Laenge(int twips) { return std::clamp(twips, -kMaxLaenge, kMaxLaenge); }

// Control characters, and the characters a document uses for its own structure (paragraph,
// frame and object marks), are no text.
bool IstText(char16_t u) {
  return (u >= 0x20 || u == '\t') && u != QChar::ParagraphSeparator && u != QChar::ObjectReplacementCharacter &&
         u != 0xFDD0 && u != 0xFDD1 && u != 0xFEFF && u != 0xFFFF;
}

int HexWert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code page of a font's character set. The ANSI character set is Windows-1252 whatever the
// document's \ansicpg says (as Word reads it), except in a Macintosh document (\mac), whose
// fonts use the Macintosh character set.
int CodepageVonZeichensatz(int charset, bool macDokument) {
  switch (charset) {
    case 0: return macDokument ? 0 : 1252;
    case 77: return 10000;
    case 78: return 10001;
    case 79: return 10003;
    case 80: return 10008;
    case 81: return 10002;
    case 83: return 10005;
    case 84: return 10004;
    case 85: return 10006;
    case 86: return 10081;
    case 88: return 10029;
    case 89: return 10007;
    case 161: return 1253;
    case 162: return 1254;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    default: return 0;  // default and symbol fonts use the document's code page
  }
}

// One table of 256 characters per single-byte code page; Windows-1252 when a code page is
// not known here.
class Codepages {
 public:
  const std::array<QChar, 256>& tabelle(int cp) {
    auto it = tabellen_.find(cp);
    if (it != tabellen_.end()) return *it->second;
    auto t = std::make_unique<std::array<QChar, 256>>();
    QByteArray alle(256, 0);
    for (int i = 0; i < 256; ++i) alle[i] = static_cast<char>(i);
    const QString windows = vb::AusWindows1252(alle);
    if (cp == 10004 || cp == 10005) {
      MacArabischHebraeisch(cp, *t);
      return *tabellen_.emplace(cp, std::move(t)).first->second;
    }
    QStringDecoder dec;
    if (cp != 1252 && cp != 0) dec = QStringDecoder(EinbyteName(cp).constData(), QStringConverter::Flag::Stateless);
    // Byte by byte: a byte the code page leaves undefined keeps its Windows-1252 character.
    for (int i = 0; i < 256; ++i) {
      QString c;
      if (dec.isValid()) {
        c = dec.decode(alle.mid(i, 1));
        if (dec.hasError()) c.clear();
        dec.resetState();
      }
      (*t)[i] = c.size() == 1 && c.at(0) != QChar::ReplacementCharacter ? c.at(0) : windows.at(i);
    }
    return *tabellen_.emplace(cp, std::move(t)).first->second;
  }

  // One character of a double-byte code page (one or two bytes); empty when the code page is
  // not available here.
  QString doppelbyte(int cp, const QByteArray& bytes) {
    auto it = decoder_.find(cp);
    if (it == decoder_.end()) {
      QStringDecoder dec;
      for (const char* name : DecoderNamen(cp)) {
        dec = QStringDecoder(name, QStringConverter::Flag::Stateless);
        if (dec.isValid()) break;
      }
      it = decoder_.emplace(cp, std::move(dec)).first;
    }
    if (!it->second.isValid()) return {};
    return it->second.decode(bytes);
  }

 private:
  static std::vector<const char*> DecoderNamen(int cp) {
    switch (cp) {
      case 932: return {"windows-31j", "Shift_JIS"};
      case 936: return {"GBK", "windows-936", "GB18030"};
      case 949: return {"windows-949", "EUC-KR"};
      case 950: return {"windows-950", "Big5"};
      case 10001: return {"x-mac-japanese", "Shift_JIS", "windows-31j"};
      case 10002: return {"x-mac-chinesetrad", "Big5", "windows-950"};
      case 10003: return {"x-mac-korean", "EUC-KR", "windows-949"};
      case 10008: return {"x-mac-chinesesimp", "GB2312", "GBK"};
      default: return {};
    }
  }

  // The Macintosh Arabic and Hebrew code pages, which the converters here do not know. Hebrew
  // shares the Latin letters of Mac Roman from 0x80 to 0x9F (but for its ligature at 0x81), has
  // right-to-left copies of the ASCII punctuation from 0xA0 to 0xBF and its letters from 0xE0
  // to 0xFA; the rest of it reads as Mac Roman.
  static void MacArabischHebraeisch(int cp, std::array<QChar, 256>& t) {
    static const char16_t kArabisch[128] = {
        0x00C4, 0x00A0, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x06BA, 0x00AB,
        0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x2026, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00BB, 0x00F4,
        0x00F6, 0x00F7, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x066A, 0x0026,
        0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x060C, 0x002D, 0x002E, 0x002F, 0x0660, 0x0661, 0x0662, 0x0663,
        0x0664, 0x0665, 0x0666, 0x0667, 0x0668, 0x0669, 0x003A, 0x061B, 0x003C, 0x003D, 0x003E, 0x061F, 0x274A,
        0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, 0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D,
        0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x0637, 0x0638, 0x0639, 0x063A,
        0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0640, 0x0641, 0x0642, 0x0643, 0x0644, 0x0645, 0x0646, 0x0647,
        0x0648, 0x0649, 0x064A, 0x064B, 0x064C, 0x064D, 0x064E, 0x064F, 0x0650, 0x0651, 0x0652, 0x067E, 0x0679,
        0x0686, 0x06D5, 0x06A4, 0x06AF, 0x0688, 0x0691, 0x007B, 0x007C, 0x007D, 0x0698, 0x06D2};
    QByteArray alle(256, 0);
    for (int i = 0; i < 256; ++i) alle[i] = static_cast<char>(i);
    QStringDecoder roman("macintosh", QStringConverter::Flag::Stateless);
    const QString mac = roman.isValid() ? roman.decode(alle) : QString();
    const QString windows = vb::AusWindows1252(alle);
    for (int i = 0; i < 256; ++i) {
      char16_t c = i < 0x80 ? char16_t(i) : (mac.size() == 256 ? mac.at(i).unicode() : windows.at(i).unicode());
      if (i >= 0x80 && cp == 10004) c = kArabisch[i - 0x80];
      if (i == 0x81 && cp == 10005) c = 0xFB1F;
      if (i >= 0xA0 && i < 0xC0 && cp == 10005) c = char16_t(i - 0x80);
      if (i >= 0xE0 && i <= 0xFA && cp == 10005) c = char16_t(0x05D0 + i - 0xE0);
      t[static_cast<size_t>(i)] = QChar(c);
    }
  }

  static QByteArray EinbyteName(int cp) {
    switch (cp) {
      case 10000: return "macintosh";
      case 10006: return "x-mac-greek";
      case 10007: return "x-mac-cyrillic";
      case 10029: return "x-mac-centraleurroman";
      case 10081: return "x-mac-turkish";
      default: return "windows-" + QByteArray::number(cp);
    }
  }

  std::map<int, std::unique_ptr<std::array<QChar, 256>>> tabellen_;
  std::map<int, QStringDecoder> decoder_;
};

// The tab stops of a paragraph as Qt lays them out. RTF counts a stop from the margin (in a
// table cell from the cell's left edge), Qt from where the line begins: for the first line the
// left indent plus the first-line indent, never left of the margin. A first line that hangs out
// (\fi below 0) stops at the left indent, as word processors read it: the text after a list's
// bullet and its tab begins there. The default stops stand every `standardTab` twips from the
// margin after the paragraph's own; where the first line does not begin on one of them, Qt would
// count them from the line's start, so they are set as stops after the paragraph's own, whose
// number `eigene` gets. A decimal stop is marked by its delimiter; Dezimalstopps makes it align
// the decimal sign of the text it takes once the paragraph's text is read. The lines
// after the first count from the left indent in Qt: where a paragraph's first line hangs out or
// is indented, a tab in a later line stands that much off (word processors put tabs after the
// first line rarely).
QList<QTextOption::Tab> Tabstopps(const Absatz& a, int standardTab, int* eigene) {
  QList<Tab> stopps = a.tabs;
  if (a.ersteZeile < 0 && a.links > 0) stopps.append(Tab{a.links, QTextOption::LeftTab});
  std::stable_sort(stopps.begin(), stopps.end(), [](const Tab& x, const Tab& y) { return x.position < y.position; });
  // of two stops at one place the first given counts (the hanging indent's comes last)
  stopps.erase(std::unique(stopps.begin(), stopps.end(), [](const Tab& x, const Tab& y) { return x.position == y.position; }),
               stopps.end());
  const int anfang = std::max(0, a.links + a.ersteZeile);
  QList<QTextOption::Tab> tabs;
  for (const Tab& t : stopps)
    tabs.append(QTextOption::Tab(TwipsZuPixel(t.position - anfang), t.typ,
                                 t.typ == QTextOption::DelimiterTab ? QChar(u',') : QChar()));
  *eigene = static_cast<int>(tabs.size());
  if (anfang % standardTab != 0) {
    constexpr int kMaxTabs = 64;
    const int letzter = std::max(anfang, stopps.isEmpty() ? 0 : stopps.back().position);
    for (int p = (letzter / standardTab + 1) * standardTab; p <= kMaxLaenge && tabs.size() < kMaxTabs; p += standardTab)
      tabs.append(QTextOption::Tab(TwipsZuPixel(p - anfang), QTextOption::LeftTab));
  }
  return tabs;
}

}  // namespace

QList<QTextOption::Tab> Dezimalstopps(const QList<QTextOption::Tab>& tabs, const QString& text) {
  QList<QTextOption::Tab> ergebnis = tabs;
  qsizetype stopp = 0;
  for (qsizetype i = text.indexOf(u'\t'); i >= 0 && stopp < ergebnis.size(); i = text.indexOf(u'\t', i + 1)) {
    while (stopp < ergebnis.size() && ergebnis[stopp].position <= 0) ++stopp;  // none where the line begins
    if (stopp >= ergebnis.size()) break;
    QTextOption::Tab& t = ergebnis[stopp++];
    if (!IstDezimalstopp(t)) continue;
    qsizetype ende = i + 1;
    while (ende < text.size() && text[ende] != u'\t' && text[ende] != QChar::LineSeparator) ++ende;
    const QStringView teil = QStringView(text).sliced(i + 1, ende - i - 1);
    const QChar zeichen = teil.contains(u',') || !teil.contains(u'.') ? QChar(u',') : QChar(u'.');
    QChar haken;
    bool zahl = false;
    for (const QChar c : teil) {
      if (c == zeichen) {
        haken = c;
        break;
      }
      const bool gruppe = zeichen == u',' ? c == u'.' : (c == u',' || c == u'\'');
      if (c.isDigit() || (zahl && gruppe)) {
        zahl = true;
      } else if (zahl) {
        haken = c;
        break;
      }
    }
    t.type = haken.isNull() ? QTextOption::RightTab : QTextOption::DelimiterTab;
    t.delimiter = haken.isNull() ? zeichen : haken;
  }
  return ergebnis;
}

void DezimalstoppsAnpassen(QTextDocument* doc) {
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat f = b.blockFormat();
    const QList<QTextOption::Tab> tabs = f.tabPositions();
    if (std::none_of(tabs.begin(), tabs.end(), IstDezimalstopp)) continue;
    const QList<QTextOption::Tab> neu = Dezimalstopps(tabs, b.text());
    if (neu == tabs) continue;
    f.setTabPositions(neu);
    QTextCursor(b).setBlockFormat(f);
  }
}

namespace {

// Writes text, paragraphs, tables and pictures into the document.
class Ausgabe {
 public:
  explicit Ausgabe(QTextDocument* doc) : doc_(doc), cur_(doc) {}

  std::map<int, Schrift> schriften;
  QList<QColor> farben;  // index 0 may be invalid: automatic
  int standardSchrift = 0;
  int standardTab = kStandardTab;  // \deftab: the distance of the default tab stops, twips

  void text(const QString& s, const Zeichen& z, const Absatz& a) {
    if (s.isEmpty()) return;
    tabelleAbstimmen(a);
    neuerAbsatzLeer_ = false;
    if (!puffer_.isEmpty() && !(z == pufferZeichen_)) leeren();
    pufferZeichen_ = z;
    puffer_ += s;
  }

  void absatzEnde(const Absatz& a, const Zeichen& z) {
    tabelleAbstimmen(a);
    leeren();
    blockAbschliessen(a, z);
    cur_.insertBlock();
    neuerAbsatzLeer_ = !a.inTabelle;
  }

  // Ends the current paragraph when it has text (a text frame's text begins and ends a
  // paragraph of its own).
  void absatzEndeWennBegonnen(const Absatz& a, const Zeichen& z) {
    tabelleAbstimmen(a);
    if (!puffer_.isEmpty() || cur_.block().length() > 1) absatzEnde(a, z);
  }

  void seitenumbruch(const Absatz& a, const Zeichen& z) {
    tabelleAbstimmen(a);
    leeren();
    if (cur_.block().length() > 1) absatzEnde(a, z);
    umbruchVorBlock_ = true;
  }

  // A picture; `original` (data and kind) is kept with a picture the document cannot show, which
  // `img` then only stands in for.
  void bild(const QImage& img, double breitePx, double hoehePx, const Zeichen& z, const Absatz& a,
            const Bild* original = nullptr) {
    tabelleAbstimmen(a);
    leeren();
    neuerAbsatzLeer_ = false;
    // Named by content, so pictures pasted from other documents never collide.
    const QByteArray inhalt = original ? original->kopf + original->daten
                                       : QByteArray::fromRawData(reinterpret_cast<const char*>(img.constBits()),
                                                                 img.sizeInBytes());
    const QString name = QStringLiteral("rtfbild:") +
                         QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Md5).toHex());
    doc_->addResource(QTextDocument::ImageResource, QUrl(name), img);
    QTextImageFormat f;
    f.merge(zeichenFormat(z));
    if (original) {
      f.setProperty(kBildDaten, original->daten);
      f.setProperty(kBildArt, original->kopf);
    }
    f.setName(name);
    f.setWidth(breitePx);
    f.setHeight(hoehePx);
    cur_.insertImage(f);
  }

  // \trowd starts a new row definition.
  void zeilenDefinition() {
    definition_ = Zeilendefinition();
    naechsteZelle_ = Zelle();
  }
  Zeilendefinition& zeile() { return definition_; }
  Zelle& neueZelle() { return naechsteZelle_; }
  void zelleDefiniert(int rechts) {
    naechsteZelle_.rechts = rechts;
    if (definition_.zellen.size() < kMaxSpalten) definition_.zellen.append(naechsteZelle_);
    naechsteZelle_ = Zelle();
  }

  void zelleEnde(Absatz a, const Zeichen& z) {
    a.inTabelle = true;
    tabelleAbstimmen(a);
    leeren();
    blockAbschliessen(a, z);
    ++spalte_;
    zelleBereit_ = false;
  }

  void zeileEnde() {
    if (!tabelle_) return;
    leeren();
    zellenVerbinden();
    zeileOffen_ = false;
    zelleBereit_ = false;
  }

  // A section break that begins a new page: the next paragraph starts on a new page.
  void seiteVorBlock() { umbruchVorBlock_ = true; }

  void ende(const Absatz& a, const Zeichen& z) {
    leeren();
    if (tabelle_) {
      tabelleSchliessen();
    } else if (neuerAbsatzLeer_ && !umbruchVorBlock_ && cur_.block().length() == 1) {
      // The \par before the document's closing brace ends the last paragraph; it does not
      // begin another one (as word processors read it).
      const QTextBlock davor = cur_.block().previous();
      if (davor.isValid() && QTextCursor(davor).currentFrame() == cur_.currentFrame()) {
        cur_.deletePreviousChar();
        return;
      }
    }
    Absatz letzter = a;
    letzter.inTabelle = false;
    blockAbschliessen(letzter, z);
  }

 private:
  QTextCharFormat zeichenFormat(const Zeichen& z) const {
    QTextCharFormat f;
    auto s = schriften.find(z.schrift < 0 ? standardSchrift : z.schrift);
    if (s == schriften.end()) s = schriften.find(standardSchrift);
    if (s != schriften.end() && z.textschrift && s->second.symbol() != Symbolschrift::Keine) {
      s = schriften.find(standardSchrift);  // none when the default font is a symbol font itself
      if (s != schriften.end() && s->second.symbol() != Symbolschrift::Keine) s = schriften.end();
    }
    if (s != schriften.end() && !s->second.name.isEmpty()) {
      f.setFontFamilies(QStringList{s->second.name});
      // what the font's name does not tell
      if (s->second.symbol() != Symbolschrift::Keine && SymbolschriftVonName(s->second.name) == Symbolschrift::Keine)
        f.setProperty(kSymbolzeichensatz, s->second.name);
    }
    f.setFontPointSize(std::clamp(z.halbpunkte, 2, 3276) / 2.0);
    f.setFontWeight(z.fett ? QFont::Bold : QFont::Normal);
    f.setFontItalic(z.kursiv);
    f.setFontUnderline(z.unterstrichen);
    f.setFontStrikeOut(z.durchgestrichen);
    if (z.hochTief > 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (z.hochTief < 0) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (z.vordergrund > 0 && z.vordergrund < farben.size() && farben[z.vordergrund].isValid())
      f.setForeground(farben[z.vordergrund]);
    if (z.hintergrund > 0 && z.hintergrund < farben.size() && farben[z.hintergrund].isValid())
      f.setBackground(farben[z.hintergrund]);
    if (z.seitenfeld != 0) f.setProperty(kSeitenfeld, z.seitenfeld);
    return f;
  }

  QTextBlockFormat blockFormat(const Absatz& a) const {
    QTextBlockFormat f;
    f.setAlignment(a.ausrichtung);
    f.setLeftMargin(TwipsZuPixel(a.links));
    f.setRightMargin(TwipsZuPixel(a.rechts));
    f.setTextIndent(TwipsZuPixel(a.ersteZeile));
    f.setTopMargin(TwipsZuPixel(a.davor));
    f.setBottomMargin(TwipsZuPixel(a.danach));
    if (a.zeilenabstand != 0) {
      if (a.zeilenMehrfach && a.zeilenabstand > 0)
        f.setLineHeight(a.zeilenabstand * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
      else if (a.zeilenabstand < 0)
        f.setLineHeight(TwipsZuPixel(-a.zeilenabstand), QTextBlockFormat::FixedHeight);
      else
        f.setLineHeight(TwipsZuPixel(a.zeilenabstand), QTextBlockFormat::MinimumHeight);
    }
    int eigene = 0;
    const QList<QTextOption::Tab> tabs = Tabstopps(a, standardTab, &eigene);
    if (!tabs.isEmpty()) f.setTabPositions(tabs);
    if (eigene < tabs.size()) f.setProperty(kEigeneTabs, eigene);
    if (a.seiteDavor || umbruchVorBlock_) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
  }

  void blockAbschliessen(const Absatz& a, const Zeichen& z) {
    QTextBlockFormat f = blockFormat(a);
    if (f.hasProperty(QTextFormat::TabPositions)) f.setTabPositions(Dezimalstopps(f.tabPositions(), cur_.block().text()));
    cur_.setBlockFormat(f);
    QTextCharFormat zeichen = zeichenFormat(z);
    // The character format of a cell's first paragraph is the cell's: it keeps the cell's padding,
    // borders and background.
    const QTextTable* tabelle = cur_.currentTable();
    if (tabelle && tabelle->cellAt(cur_.block().position()).firstPosition() == cur_.block().position()) {
      const QTextCharFormat zelle = tabelle->cellAt(cur_.block().position()).format();
      const auto eigenschaften = zelle.properties();
      for (auto it = eigenschaften.begin(); it != eigenschaften.end(); ++it)
        if ((it.key() >= QTextFormat::TableCellRowSpan && it.key() <= QTextFormat::TableCellRightBorderBrush) ||
            it.key() == QTextFormat::BackgroundBrush || it.key() == QTextFormat::ObjectType || it.key() == kZeilenhoehe)
          zeichen.setProperty(it.key(), it.value());
    }
    cur_.setBlockCharFormat(zeichen);
    umbruchVorBlock_ = false;
  }

  void leeren() {
    if (puffer_.isEmpty()) return;
    cur_.insertText(puffer_, zeichenFormat(pufferZeichen_));
    puffer_.clear();
  }

  // Opens a table for table paragraphs, starts a new row after "\\row", puts the cursor into
  // the current cell, and closes the table before the first paragraph after it.
  void tabelleAbstimmen(const Absatz& a) {
    if (!a.inTabelle) {
      if (tabelle_) {
        leeren();
        tabelleSchliessen();
      }
      return;
    }
    if (!tabelle_) {
      tabelleOeffnen();
    } else if (!zeileOffen_) {
      leeren();
      // Rows are added in growing steps (each insertion walks the whole table); the rows
      // left over are removed when the table ends.
      if (zeile_ + 1 >= tabelle_->rows()) tabelle_->appendRows(std::min(tabelle_->rows(), 256));
      ++zeile_;
      spalte_ = 0;
      zeileOffen_ = true;
      zelleBereit_ = false;
      zeileAnlegen();
    }
    if (zelleBereit_) return;
    leeren();
    if (spalte_ >= lage_.size()) weitereZelle();
    // a cell that finds no column of its own runs into the row's last one
    const bool anhaengen = lage_[spalte_].anfang < 0;
    const QTextTableCell zelle = tabelle_->cellAt(zeile_, anhaengen ? tabelle_->columns() - 1 : lage_[spalte_].anfang);
    cur_ = anhaengen ? zelle.lastCursorPosition() : zelle.firstCursorPosition();
    zelleBereit_ = true;
  }

  void tabelleOeffnen() {
    leeren();
    // The first row's edges; a row without cells has one column.
    kanten_ = {definition_.links};
    for (const Zelle& z : definition_.zellen) kanten_.append(std::max(z.rechts, kanten_.back() + kMinBreite));
    if (kanten_.size() == 1) kanten_.append(kanten_.back() + kZellbreite);
    QTextTableFormat f;
    f.setCellSpacing(0);
    f.setCellPadding(0);  // each cell has its own (zellenFormatieren)
    // Each cell draws its own border lines (zellenFormatieren), centred on the cell's edges.
    f.setBorderCollapse(true);
    f.setBorder(0);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    if (definition_.zentriert) f.setAlignment(Qt::AlignHCenter);
    // The first cell's text starts at the row's left edge (\trleft), as LibreOffice lays out a
    // table of Word: the table stands the row's left padding further left. Word writes
    // \trleft-108 with a padding of 108, so the text lines up with the text around the table.
    // The layout puts half the first cell's left border before its edge, which the table's
    // place takes back. A later row that begins further left moves the table so far.
    versatz_ = definition_.zentriert ? 0
                                     : -definition_.PolsterVon(-1, kLinks) -
                                           (definition_.zellen.isEmpty() ? 0 : definition_.zellen[0].rahmen[kLinks] / 2.0);
    spaltenbreitenSetzen(f);
    // Qt keeps a block before every table. When the paragraph before the table has just
    // ended, the table goes right after it instead of after the new empty block, and the
    // empty block left over behind the table is merged away.
    const QTextBlock leer = cur_.block();
    const QTextBlock davor = leer.previous();
    const bool anschliessen = leer.length() == 1 && davor.isValid() &&
                              QTextCursor(davor).currentFrame() == cur_.currentFrame() &&
                              QTextCursor(davor).currentTable() == nullptr;
    const int spalten = static_cast<int>(kanten_.size()) - 1;
    if (anschliessen) {
      const QTextBlockFormat bf = leer.blockFormat();
      const QTextCharFormat cf = leer.charFormat();
      QTextCursor hinter(davor);
      hinter.movePosition(QTextCursor::EndOfBlock);
      tabelle_ = hinter.insertTable(1, spalten, f);
      QTextCursor rest(doc_);
      rest.setPosition(tabelle_->lastPosition() + 1);
      rest.deleteChar();
      rest.setBlockFormat(bf);
      rest.setBlockCharFormat(cf);
    } else {
      tabelle_ = cur_.insertTable(1, spalten, f);
    }
    zeile_ = 0;
    spalte_ = 0;
    zeileOffen_ = true;
    zelleBereit_ = false;
    senkrechtDavor_.clear();
    zeileAnlegen();
  }

  // The table's column widths from its edges, and its place from its left edge.
  void spaltenbreitenSetzen(QTextTableFormat& f) const {
    QList<QTextLength> breiten;
    breiten.reserve(kanten_.size() - 1);
    for (qsizetype k = 1; k < kanten_.size(); ++k)
      breiten.append(QTextLength(QTextLength::FixedLength, TwipsZuPixel(kanten_[k] - kanten_[k - 1])));
    f.setColumnWidthConstraints(breiten);
    if (!(f.alignment() & Qt::AlignHCenter)) f.setLeftMargin(TwipsZuPixel(kanten_[0] + versatz_));
  }

  // Lays the current row out on the table's columns: its edges join the table's, and each of
  // its cells spans the columns between its edges (merged in the empty row, before its text).
  void zeileAnlegen() {
    zeilenDefinition_ = definition_;
    const QList<Zelle>& zellen = zeilenDefinition_.zellen;
    QList<int> rechts;
    rechts.reserve(zellen.size());
    int links = zeilenDefinition_.links;
    for (const Zelle& z : zellen) rechts.append(links = std::max(z.rechts, links + kMinBreite));
    const qsizetype vorher = kanten_.size();
    kanteSichern(zeilenDefinition_.links);
    for (const int r : rechts) kanteSichern(r);
    if (kanten_.size() != vorher) {
      QTextTableFormat f = tabelle_->format();
      spaltenbreitenSetzen(f);
      tabelle_->setFormat(f);
    }
    lage_.clear();
    const int spalten = tabelle_->columns();
    int ende = kanteBei(zeilenDefinition_.links);
    for (const int r : rechts) {
      const int anfang = ende;
      ende = std::min(std::max(kanteBei(r), anfang + 1), spalten);
      lage_.append(anfang < spalten ? Lage{anfang, ende} : Lage{-1, -1});
      if (anfang < spalten && ende - anfang > 1) tabelle_->mergeCells(zeile_, anfang, 1, ende - anfang);
    }
    zellenFormatieren();
  }

  // The index of the table's edge at `x` twips, or of the nearest where the table has no room
  // for another column.
  int kanteBei(int x) const {
    const auto it = std::lower_bound(kanten_.begin(), kanten_.end(), x);
    if (it == kanten_.end()) return static_cast<int>(kanten_.size()) - 1;
    if (it != kanten_.begin() && x - *(it - 1) < *it - x) return static_cast<int>(it - kanten_.begin()) - 1;
    return static_cast<int>(it - kanten_.begin());
  }

  // Makes `x` an edge of the table (when it has room for another column). A new edge inside
  // a column splits it, and the cells of the rows before across it span both of its parts; one
  // beyond the table's left or right end adds a column there, empty in the rows before.
  void kanteSichern(int x) {
    const auto it = std::lower_bound(kanten_.begin(), kanten_.end(), x);
    if ((it != kanten_.end() && *it == x) || kanten_.size() > kMaxSpalten) return;
    const int k = static_cast<int>(it - kanten_.begin());
    kanten_.insert(k, x);
    if (k == 0 || k == kanten_.size() - 1) {
      const int spalte = k == 0 ? 0 : tabelle_->columns();
      tabelle_->insertColumns(spalte, 1);
      for (int r = 0; r < zeile_; ++r)
        leereZelle(r, spalte, tabelle_->cellAt(r, k == 0 ? 1 : spalte - 1).format().property(kZeilenhoehe));
      return;
    }
    // in one edit: the document sorts out its frames (each cell is one) once, not at every merge
    QTextCursor bearbeitung(doc_);
    bearbeitung.beginEditBlock();
    tabelle_->insertColumns(k, 1);
    for (int r = 0; r < zeile_; ++r) {
      const QTextTableCell zelle = tabelle_->cellAt(r, k - 1);
      if (zelle.row() == r && zelle.column() + zelle.columnSpan() == k)
        tabelle_->mergeCells(r, zelle.column(), zelle.rowSpan(), zelle.columnSpan() + 1);
    }
    bearbeitung.endEditBlock();
  }

  // A cell of row `r` that none of the row's own covers: no lines, background or padding, so it
  // shows nothing and widens no column. It holds the row's height as every cell of the row does
  // (kZeilenhoehe; none: an invalid value).
  void leereZelle(int r, int c, const QVariant& hoehe) {
    QTextTableCell zelle = tabelle_->cellAt(r, c);
    if (zelle.row() != r || zelle.column() != c) return;
    QTextTableCellFormat f = zelle.format().toTableCellFormat();
    f.setPadding(0);
    for (const int eigenschaft : {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellTopBorder,
                                  QTextFormat::TableCellRightBorder, QTextFormat::TableCellBottomBorder}) {
      f.setProperty(eigenschaft, 0.0);
      f.setProperty(eigenschaft + (QTextFormat::TableCellTopBorderStyle - QTextFormat::TableCellTopBorder),
                    QTextFrameFormat::BorderStyle_None);
    }
    f.clearBackground();
    f.setProperty(kZeilenhoehe, hoehe);
    zelle.setFormat(f);
  }

  // The current row's height for its cells (kZeilenhoehe), invalid for a row as high as its text.
  QVariant zeilenhoehe() const {
    return zeilenDefinition_.hoehe != 0 ? QVariant(TwipsZuPixel(zeilenDefinition_.hoehe)) : QVariant();
  }

  // A cell the row's definition does not give (more \cell than \cellx) takes the next column
  // after the row's cells, a new one at the table's right end where there is none.
  void weitereZelle() {
    const int anfang = lage_.isEmpty() ? kanteBei(zeilenDefinition_.links) : lage_.back().ende;
    if (anfang < 0 || anfang >= kMaxSpalten) return void(lage_.append(Lage{-1, -1}));
    if (anfang >= tabelle_->columns()) {
      kanteSichern(kanten_.back() + kZellbreite);
      QTextTableFormat f = tabelle_->format();
      spaltenbreitenSetzen(f);
      tabelle_->setFormat(f);
      leereZelle(zeile_, anfang, zeilenhoehe());
    }
    lage_.append(Lage{anfang, anfang + 1});
  }

  // The cells of the current row get the padding, borders and background of its definition. A
  // border line stands centred on the cell's edge and, as word processors lay it out, takes room
  // above and below the text (half of it from each of the two cells it parts) but none beside it:
  // the layout adds half of it to the padding on every side, which the padding beside the text
  // gives back. The columns that none of its cells covers stay empty (leereZelle).
  void zellenFormatieren() {
    const Zeilendefinition& d = zeilenDefinition_;
    std::vector<int> zelleAb(static_cast<size_t>(tabelle_->columns()), -1);
    for (int i = 0; i < lage_.size(); ++i)
      if (lage_[i].anfang >= 0) zelleAb[static_cast<size_t>(lage_[i].anfang)] = i;
    for (int c = 0; c < tabelle_->columns(); ++c) {
      const int i = zelleAb[static_cast<size_t>(c)];
      if (i < 0) {
        leereZelle(zeile_, c, zeilenhoehe());
        continue;
      }
      QTextTableCell zelle = tabelle_->cellAt(zeile_, c);
      const Zelle z = d.zellen.value(i);
      QTextTableCellFormat f = zelle.format().toTableCellFormat();
      const double breit = TwipsZuPixel(std::max(z.rahmen[kLinks], z.rahmen[kRechts]) / 2.0);
      f.setLeftPadding(std::max(0.0, TwipsZuPixel(d.PolsterVon(i, kLinks)) - breit));
      f.setRightPadding(std::max(0.0, TwipsZuPixel(d.PolsterVon(i, kRechts)) - breit));
      f.setTopPadding(TwipsZuPixel(d.PolsterVon(i, kOben)));
      f.setBottomPadding(TwipsZuPixel(d.PolsterVon(i, kUnten)));
      const std::pair<int, int> seiten[] = {{kLinks, QTextFormat::TableCellLeftBorder},
                                            {kOben, QTextFormat::TableCellTopBorder},
                                            {kRechts, QTextFormat::TableCellRightBorder},
                                            {kUnten, QTextFormat::TableCellBottomBorder}};
      for (const auto& [seite, eigenschaft] : seiten) {
        const int breite = z.rahmen[seite];
        f.setProperty(eigenschaft, TwipsZuPixel(breite));
        f.setProperty(eigenschaft + (QTextFormat::TableCellTopBorderStyle - QTextFormat::TableCellTopBorder),
                      breite > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
        f.setProperty(eigenschaft + (QTextFormat::TableCellTopBorderBrush - QTextFormat::TableCellTopBorder), QBrush(Qt::black));
      }
      if (z.hintergrund > 0 && z.hintergrund < farben.size() && farben[z.hintergrund].isValid())
        f.setBackground(farben[z.hintergrund]);
      else
        f.clearBackground();
      f.setProperty(kZeilenhoehe, zeilenhoehe());
      zelle.setFormat(f);
    }
  }

  // The cells of the row just ended that its definition merges become one: those merged across
  // (\clmgf, \clmrg) with their text in the first one's (Word leaves a merged cell empty), and a
  // cell merged down (\clvmrg) with the cell above it, when that one is merged down too (\clvmgf,
  // \clvmrg) and both span the same columns; the cell merged so ends with this row's bottom line.
  void zellenVerbinden() {
    const QList<Zelle>& zellen = zeilenDefinition_.zellen;
    for (int i = 0; i < lage_.size(); ++i) {
      if (zellen.value(i).verbund != Zelle::Erste || lage_[i].anfang < 0) continue;
      int j = i;
      while (j + 1 < lage_.size() && zellen.value(j + 1).verbund == Zelle::Verbunden && lage_[j + 1].anfang >= 0) ++j;
      if (j > i) tabelle_->mergeCells(zeile_, lage_[i].anfang, 1, lage_[j].ende - lage_[i].anfang);
      i = j;
    }
    QList<int> senkrecht;  // the left edges of this row's cells merged down
    for (int i = 0; i < lage_.size(); ++i) {
      if (zellen.value(i).senkrecht == Zelle::Allein || lage_[i].anfang < 0) continue;
      senkrecht.append(kanten_[lage_[i].anfang]);
      if (zellen.value(i).senkrecht != Zelle::Verbunden || !senkrechtDavor_.contains(kanten_[lage_[i].anfang])) continue;
      const QTextTableCell unten = tabelle_->cellAt(zeile_, lage_[i].anfang);
      const QTextTableCell oben = tabelle_->cellAt(zeile_ - 1, lage_[i].anfang);
      if (unten.row() != zeile_ || unten.column() != lage_[i].anfang || oben.column() != unten.column() ||
          oben.columnSpan() != unten.columnSpan())
        continue;
      const QTextTableCellFormat untenFormat = unten.format().toTableCellFormat();
      QTextTableCell block = oben;
      QTextTableCellFormat f = block.format().toTableCellFormat();
      for (const int eigenschaft : {int(QTextFormat::TableCellBottomBorder), int(QTextFormat::TableCellBottomBorderStyle),
                                    int(QTextFormat::TableCellBottomBorderBrush), int(QTextFormat::TableCellBottomPadding)})
        f.setProperty(eigenschaft, untenFormat.property(eigenschaft));
      block.setFormat(f);
      tabelle_->mergeCells(oben.row(), oben.column(), oben.rowSpan() + 1, oben.columnSpan());
    }
    senkrechtDavor_ = std::move(senkrecht);
  }

  void tabelleSchliessen() {
    if (tabelle_->rows() > zeile_ + 1) tabelle_->removeRows(zeile_ + 1, tabelle_->rows() - zeile_ - 1);
    cur_ = QTextCursor(doc_);
    cur_.setPosition(tabelle_->lastPosition() + 1);
    tabelle_ = nullptr;
    zeileOffen_ = false;
    zelleBereit_ = false;
  }

  QTextDocument* doc_;
  QTextCursor cur_;
  QString puffer_;
  Zeichen pufferZeichen_;
  bool umbruchVorBlock_ = false;
  bool neuerAbsatzLeer_ = false;  // the current block was begun by \par and has nothing yet

  QTextTable* tabelle_ = nullptr;
  int zeile_ = 0, spalte_ = 0;
  bool zeileOffen_ = false;
  bool zelleBereit_ = false;
  Zeilendefinition definition_;  // the last row definition read (\trowd ...)
  Zelle naechsteZelle_;
  // The table's columns are the union of its rows' cell edges, as LibreOffice reads Word's
  // tables: twips from the margin, as \trleft and \cellx give them, sorted. Its left margin is
  // its first edge and versatz_.
  QList<int> kanten_;
  double versatz_ = 0;
  // The current row: its definition as the row began (Word writes it again before \row), and
  // the columns of each of its cells, from `anfang` to before `ende` (-1: the cell runs into the
  // row's last one).
  struct Lage {
    int anfang, ende;
  };
  Zeilendefinition zeilenDefinition_;
  QList<Lage> lage_;
  QList<int> senkrechtDavor_;  // the left edges of the row before's cells merged down
};

class Leser {
 public:
  // A header or footer is read by a reader of its own, which reads no headers itself.
  Leser(const QByteArray& daten, QTextDocument* doc, bool kopfzeilenLesen = true)
      : d_(daten), doc_(doc), aus_(doc), kopfzeilenLesen_(kopfzeilenLesen) {}

  void lesen() {
    stapel_.reserve(64);
    stapel_.push_back(Zustand());
    const qsizetype n = d_.size();
    qsizetype i = 0;
    // The document is the first group; anything before its "{" is ignored.
    while (i < n && d_[i] != '{') ++i;
    bool begonnen = false;
    while (i < n) {
      const char c = d_[i];
      if (c == '{') {
        ++i;
        ueberspringenUc_ = 0;
        gruppeAuf(i - 1);
        begonnen = true;
        continue;
      }
      if (c == '}') {
        ++i;
        ueberspringenUc_ = 0;
        pos_ = i;
        if (!gruppeZu(begonnen)) break;
        continue;
      }
      if (c == '\\') {
        i = steuerung(i);
        continue;
      }
      ++i;
      if (c == '\r' || c == '\n' || c == 0) continue;
      if (ueberspringenUc_ > 0) {
        --ueberspringenUc_;
        continue;
      }
      if (z().ziel == Ziel::Bild) {
        bildByte(c);
        continue;
      }
      if (c == '\t') {
        zeichenText(QStringLiteral("\t"));
        continue;
      }
      textByte(static_cast<unsigned char>(c));
    }
    pos_ = n;
    while (stapel_.size() > 1) gruppeZu(true);
    absatzTextAbschliessen();
    aus_.ende(endeAbsatz_, endeZeichen_);
    Seite seite = seite_;
    for (int Seite::*feld : {&Seite::papierBreite, &Seite::papierHoehe, &Seite::randLinks, &Seite::randRechts,
                             &Seite::randOben, &Seite::randUnten})
      if (abschnittSeite_.*feld >= 0) seite.*feld = abschnittSeite_.*feld;
    SeiteSetzen(doc_, seite);
    KopfzeilenSetzen(doc_, kopfzeilen_);
    QFont standard = doc_->defaultFont();
    auto s = aus_.schriften.find(aus_.standardSchrift);
    if (s != aus_.schriften.end() && !s->second.name.isEmpty()) standard.setFamilies(QStringList{s->second.name});
    standard.setPointSizeF(12);
    doc_->setDefaultFont(standard);
    QTextOption option = doc_->defaultTextOption();
    option.setTabStopDistance(TwipsZuPixel(aus_.standardTab));
    doc_->setDefaultTextOption(option);
  }

 private:
  Zustand& z() { return stapel_.back(); }

  void gruppeAuf(qsizetype anfang) {
    textLeeren();
    if (ueberlauf_ > 0 || static_cast<int>(stapel_.size()) >= kMaxTiefe) {
      // Groups deeper than the stack share the deepest state, whose copies are kept for the
      // first few thousand of them to be restored as they close; their text is read all the same.
      if (ueberlauf_++ < kMaxUeberlauf) ueberlaufZustaende_.push_back(stapel_.back());
      return;
    }
    Zustand neu = stapel_.back();
    neu.stern = false;
    neu.bildBeginn = false;
    neu.upr = false;
    neu.feldBeginn = false;
    neu.anfang = anfang;
    stapel_.push_back(neu);
  }

  // Returns false when the outermost group closed: the document ends there.
  bool gruppeZu(bool begonnen) {
    textLeeren();
    if (ueberlauf_ > 0) {
      if (--ueberlauf_ < kMaxUeberlauf) {
        stapel_.back() = ueberlaufZustaende_.back();
        ueberlaufZustaende_.pop_back();
      }
      return true;
    }
    if (stapel_.size() <= 1) return !begonnen;
    Zustand alt = stapel_.back();
    stapel_.pop_back();
    // The document's group: its last paragraph ends with the formats in force here.
    if (stapel_.size() == 1) {
      endeAbsatz_ = alt.absatz;
      endeZeichen_ = alt.zeichen;
    }
    if (alt.ziel == Ziel::Schriften) schriftnameAbschliessen();
    // The font and colour tables as they stand in the input, for the headers and footers.
    if (alt.ziel == Ziel::Schriften && z().ziel != Ziel::Schriften) schriftTabelle_ = d_.mid(alt.anfang, pos_ - alt.anfang);
    if (alt.ziel == Ziel::Farben && z().ziel != Ziel::Farben) farbTabelle_ = d_.mid(alt.anfang, pos_ - alt.anfang);
    // The numbering of a paragraph is read in groups of its own and holds for the paragraph.
    if (alt.ziel == Ziel::Absatznummer || alt.ziel == Ziel::Absatznummertext) z().absatz.pn = alt.absatz.pn;
    if (alt.bildBeginn) bildAbschliessen();
    // The frame's last paragraph ends with the frame; the text after it begins a new one.
    if (alt.rahmenText && !z().rahmenText) aus_.absatzEndeWennBegonnen(alt.absatz, alt.zeichen);
    if (alt.feldBeginn) feldAbschliessen(alt);
    return stapel_.size() > 1;
  }

  qsizetype steuerung(qsizetype i) {
    const qsizetype n = d_.size();
    if (i + 1 >= n) return n;
    const char c = d_[i + 1];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      qsizetype j = i + 1;
      while (j < n && j - (i + 1) < 32 && std::isalpha(static_cast<unsigned char>(d_[j]))) ++j;
      const QByteArray wort = d_.mid(i + 1, j - (i + 1));
      bool hatZahl = false;
      long long zahl = 0;
      bool negativ = false;
      if (j < n && d_[j] == '-' && j + 1 < n && std::isdigit(static_cast<unsigned char>(d_[j + 1]))) {
        negativ = true;
        ++j;
      }
      int ziffern = 0;
      while (j < n && std::isdigit(static_cast<unsigned char>(d_[j]))) {
        if (ziffern < 12) zahl = zahl * 10 + (d_[j] - '0');
        ++ziffern;
        hatZahl = true;
        ++j;
      }
      if (negativ) zahl = -zahl;
      if (j < n && d_[j] == ' ') ++j;
      if (wort == "bin" && hatZahl) return binaer(j, zahl);
      if (ueberspringenUc_ > 0) {
        --ueberspringenUc_;
        return j;
      }
      pos_ = j;
      steuerwort(wort, hatZahl, zahl);
      if (sprung_ >= 0) {
        j = sprung_;
        sprung_ = -1;
      }
      return j;
    }
    if (c == '\'') {
      qsizetype j = i + 2;
      int wert = 0, gelesen = 0;
      while (gelesen < 2 && j < n && HexWert(d_[j]) >= 0) {
        wert = wert * 16 + HexWert(d_[j]);
        ++j;
        ++gelesen;
      }
      if (ueberspringenUc_ > 0) {
        --ueberspringenUc_;
        // The copy of a "\u" character in a double-byte code page has two bytes, even where
        // \uc counts one.
        if (gelesen > 0 && IstDoppelbyte(aktuelleCodepage())) {
          if (ueberspringenFuehr_) ueberspringenFuehr_ = false;
          else if (IstFuehrByte(aktuelleCodepage(), static_cast<unsigned char>(wert))) ueberspringenFuehr_ = true;
          if (ueberspringenUc_ == 0 && ueberspringenFuehr_) {
            ueberspringenUc_ = 1;
            ueberspringenFuehr_ = false;
          }
        }
        return j;
      }
      if (gelesen > 0) {
        if (z().ziel == Ziel::Bild) return j;  // not picture data
        textByte(static_cast<unsigned char>(wert));
      }
      return j;
    }
    // Control symbols.
    const qsizetype j = i + 2;
    if (c == '{' || c == '}' || c == '\\') {
      if (ueberspringenUc_ > 0) {
        --ueberspringenUc_;
        return j;
      }
      zeichenText(QString(QChar::fromLatin1(c)));
      return j;
    }
    if (ueberspringenUc_ > 0) {
      --ueberspringenUc_;
      return j;
    }
    switch (c) {
      case '*': z().stern = true; break;
      case '~': zeichenText(QString(QChar(0x00A0))); break;
      case '_': zeichenText(QString(QChar(0x2011))); break;
      case '-': zeichenText(QString(QChar(0x00AD))); break;  // optional hyphen
      case '\r':
      case '\n': steuerwort("par", false, 0); break;
      case '\t': zeichenText(QStringLiteral("\t")); break;
      default: break;
    }
    return j;
  }

  qsizetype binaer(qsizetype j, long long anzahl) {
    const qsizetype n = d_.size();
    const qsizetype ende = anzahl < 0 ? j : std::min<qsizetype>(n, j + static_cast<qsizetype>(std::min<long long>(anzahl, n)));
    if (z().ziel == Ziel::Bild && bild_ && bild_->daten.size() + (ende - j) <= kMaxBildBytes)
      bild_->daten.append(d_.constData() + j, ende - j);
    return ende;
  }

  void ueberspringen() {
    const bool bilder = z().ziel == Ziel::Ueberspringen && z().bilderErlaubt;
    z().ziel = Ziel::Ueberspringen;
    z().bilderErlaubt = bilder;
  }

  void steuerwort(const QByteArray& w, bool hatZahl, long long zahlRoh) {
    const int zahl = Begrenzt(zahlRoh);
    Zustand& s = z();
    const bool stern = s.stern;
    s.stern = false;

    // Destinations.
    if (w == "fonttbl" || w == "colortbl") {
      textLeeren();
      if (s.ziel != Ziel::Text) return ueberspringen();
      s.ziel = w == "fonttbl" ? Ziel::Schriften : Ziel::Farben;
      farbeAngefangen_ = false;
      return;
    }
    if (w == "pict") {
      textLeeren();
      if (s.ziel == Ziel::Text || (s.ziel == Ziel::Ueberspringen && s.bilderErlaubt)) {
        s.ziel = Ziel::Bild;
        s.bildBeginn = true;
        bild_ = std::make_unique<Bild>();
      } else {
        ueberspringen();
      }
      return;
    }
    if (w == "shpinst") {
      textLeeren();
      if (s.ziel == Ziel::Text) {
        s.ziel = Ziel::Ueberspringen;
        s.bilderErlaubt = true;
      }
      return;
    }
    if (w == "shptxt") {
      // The text of a text frame (an address frame of a letter) stands where the frame is
      // anchored, in paragraphs of its own.
      textLeeren();
      if (s.ziel == Ziel::Ueberspringen && s.bilderErlaubt) {
        const Zustand& aussen = stapel_[stapel_.size() - 2];
        aus_.absatzEndeWennBegonnen(aussen.absatz, aussen.zeichen);
        s.ziel = Ziel::Text;
        s.bilderErlaubt = false;
        s.rahmenText = true;
        s.rahmenInZelle = s.absatz.inTabelle;
      } else if (s.ziel != Ziel::Text) {
        ueberspringen();
      }
      return;
    }
    if (w == "listtable" || w == "listoverridetable") {
      textLeeren();
      if (s.ziel == Ziel::Text) s.ziel = Ziel::Listen;
      else ueberspringen();
      return;
    }
    if (w == "listtext" || w == "pntext") {
      absatzHatMarke_ = true;  // the paragraph brings its bullet or number along
      s.markengruppe = true;
      return;
    }
    if (const int art = KopfzeilenArt(w); art >= 0) {
      textLeeren();
      if (s.ziel == Ziel::Text && kopfzeilenLesen_) kopfzeileLesen(art);
      ueberspringen();
      return;
    }
    if (w == "pn") {
      textLeeren();
      if (s.ziel != Ziel::Text) return ueberspringen();
      s.ziel = Ziel::Absatznummer;
      s.absatz.pn = Absatznummer();
      s.absatz.pn.art = Absatznummer::Nummer;
      return;
    }
    if (w == "pntxta" || w == "pntxtb") {
      if (s.ziel != Ziel::Absatznummer) return ueberspringen();
      s.ziel = Ziel::Absatznummertext;
      s.pnNach = w == "pntxta";
      QString& text = s.pnNach ? s.absatz.pn.nach : s.absatz.pn.vor;
      text.clear();
      return;
    }
    if (s.ziel == Ziel::Absatznummer || s.ziel == Ziel::Absatznummertext) {
      absatznummerWort(w, hatZahl, zahl);
      return;
    }
    if (s.ziel == Ziel::Listen || s.ziel == Ziel::Listentext) {
      listenWort(w, zahl);
      return;
    }
    if (w == "upr") {
      textLeeren();
      s.upr = true;
      s.uprZiel = s.ziel;
      ueberspringen();
      return;
    }
    if (w == "ud") {
      if (stapel_.size() > 2 && stapel_[stapel_.size() - 2].upr) s.ziel = stapel_[stapel_.size() - 2].uprZiel;
      else ueberspringen();
      return;
    }
    if (w == "field") {
      if (s.ziel == Ziel::Text && felder_.size() < kMaxTiefe) {
        s.feldBeginn = true;
        s.feld = static_cast<int>(felder_.size());
        felder_.push_back(Feld{QString(), textZaehler_});
      }
      return;
    }
    if (w == "fldinst") {
      textLeeren();
      if (s.ziel == Ziel::Text && s.feld >= 0 && s.feld < static_cast<int>(felder_.size())) s.ziel = Ziel::Feldbefehl;
      else ueberspringen();
      return;
    }
    if (w == "fldrslt" && s.feld >= 0 && s.feld < static_cast<int>(felder_.size())) {
      // the result of a page field is printed as each page's own number
      if (const int feld = Seitenfeld(felder_[static_cast<size_t>(s.feld)].befehl)) s.seitenfeld = feld;
      return;
    }
    if (w == "shppict" || w == "fldrslt" || w == "result" || w == "listtext" || w == "pntext" || w == "field" ||
        w == "object" || w == "shp" || w == "rtf") {
      return;  // their text is shown (a picture's Word 97 form, a field's result)
    }
    static const char* const kUeberspringen[] = {
        "stylesheet", "info",     "footnote", "annotation", "fldinst", "nonshppict", "objdata", "objclass",
        "objname",    "shprslt",  "xe",       "tc",       "txe",
        "ftnsep",     "ftnsepc",  "ftncn",    "aftnsep",  "aftnsepc", "aftncn",   "template", "do",
        "revtbl", "rsidtbl", "generator", "datafield", "atnid", "atnauthor",
        "pgdsctbl",   "filetbl",  "falt",     "panose",   "bkmkstart", "bkmkend", "sp",      "picprop",
        "blipuid",    "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "mmathPr",
        "fchars",     "lchars",   "userprops", "docvar",  "wgrffmtfilter", "listpicture", "pnseclvl",
        "nonesttables"};
    for (const char* u : kUeberspringen)
      if (w == u) {
        textLeeren();
        ueberspringen();
        return;
      }
    if (w == "nesttableprops") {
      // The definition of a nested row, which some writers give the row's cells too: as word
      // processors read it, its text is the nested row's and its table words are the nested
      // row's own (the outer row keeps its definition).
      textLeeren();
      if (s.ziel != Ziel::Text) return ueberspringen();
      s.verschachtelteZeile = true;
      return;
    }
    if (stern) {
      textLeeren();
      ueberspringen();
      return;
    }

    if (s.ziel == Ziel::Ueberspringen) return;
    if (s.ziel == Ziel::Feldbefehl) {
      if (w == "u" && hatZahl) {
        zeichenText(QString(QChar(char16_t(zahl < 0 ? zahl + 65536 : zahl))));
        ueberspringenUc_ = s.uc;
      }
      return;
    }
    if (s.ziel == Ziel::Bild) {
      bildWort(w, hatZahl, zahl);
      return;
    }
    if (s.ziel == Ziel::Farben) {
      if (w == "red") farbe_.setRed(std::clamp(zahl, 0, 255)), farbeAngefangen_ = true;
      if (w == "green") farbe_.setGreen(std::clamp(zahl, 0, 255)), farbeAngefangen_ = true;
      if (w == "blue") farbe_.setBlue(std::clamp(zahl, 0, 255)), farbeAngefangen_ = true;
      return;
    }
    if (s.ziel == Ziel::Schriften) {
      if (w == "f") {
        schriftnameAbschliessen();
        schriftNummer_ = zahl;
        aus_.schriften[zahl];
      } else if (w == "fcharset") {
        aus_.schriften[schriftNummer_].codepage = CodepageVonZeichensatz(zahl, macDokument_);
        aus_.schriften[schriftNummer_].zeichensatzSymbol = zahl == 2;
      } else if (w == "cpg") {
        aus_.schriften[schriftNummer_].codepage = zahl;
      }
      return;
    }

    // Document.
    if (w == "ansi") return void(codepage_ = 1252);
    if (w == "ansicpg") return void(codepage_ = zahl > 0 ? zahl : 1252);
    if (w == "mac") {
      macDokument_ = true;
      return void(codepage_ = 10000);
    }
    if (w == "facingp") return void(kopfzeilen_.gegenueber = true);
    if (w == "titlepg") return void(kopfzeilen_.ersteSeiteEigen = true);
    if (w == "headery" && hatZahl) return void(kopfzeilen_.kopfAbstand = std::clamp(zahl, 0, 14400));
    if (w == "footery" && hatZahl) return void(kopfzeilen_.fussAbstand = std::clamp(zahl, 0, 14400));
    if (w == "pc") return void(codepage_ = 437);
    if (w == "pca") return void(codepage_ = 850);
    if (w == "deff") return void(aus_.standardSchrift = zahl);
    if (w == "deftab") return void(aus_.standardTab = zahl > 0 ? std::clamp(zahl, 15, kMaxLaenge) : kStandardTab);
    if (w == "uc") return void(s.uc = std::clamp(zahl, 0, 10));
    // The page: the document's (\paperw ... \margb), which a section may give its own
    // (\pgwsxn ... \margbsxn). The document has one page, the first section's.
    static const std::tuple<const char*, const char*, int Seite::*, int> kSeite[] = {
        {"paperw", "pgwsxn", &Seite::papierBreite, 1440}, {"paperh", "pghsxn", &Seite::papierHoehe, 1440},
        {"margl", "marglsxn", &Seite::randLinks, 0},      {"margr", "margrsxn", &Seite::randRechts, 0},
        {"margt", "margtsxn", &Seite::randOben, 0},       {"margb", "margbsxn", &Seite::randUnten, 0}};
    for (const auto& [dokument, abschnitt, feld, kleinste] : kSeite) {
      const int wert = std::clamp(zahl, kleinste, kleinste > 0 ? 31680 * 2 : 14400);
      if (w == dokument) return void(seite_.*feld = wert);
      if (w == abschnitt) {
        if (abschnitte_ == 0) abschnittSeite_.*feld = wert;
        return;
      }
    }

    // Characters.
    Zeichen& ch = s.zeichen;
    const bool an = !hatZahl || zahl != 0;
    if (w == "plain") {
      textLeeren();
      ch = Zeichen();
      return;
    }
    if (w == "b") return format([&] { ch.fett = an; });
    if (w == "i") return format([&] { ch.kursiv = an; });
    if (w == "strike" || w == "striked") return format([&] { ch.durchgestrichen = an; });
    if (w == "v") return format([&] { ch.versteckt = an; });
    if (w == "ulnone") return format([&] { ch.unterstrichen = false; });
    if (w.startsWith("ul") && w != "ulc") return format([&] { ch.unterstrichen = an; });
    if (w == "super") return format([&] { ch.hochTief = 1; });
    if (w == "sub") return format([&] { ch.hochTief = -1; });
    if (w == "nosupersub") return format([&] { ch.hochTief = 0; });
    if (w == "up") return format([&] { ch.hochTief = zahl > 0 ? 1 : 0; });
    if (w == "dn") return format([&] { ch.hochTief = zahl > 0 ? -1 : 0; });
    if (w == "f") return format([&] { ch.schrift = zahl; });
    if (w == "fs") return format([&] { ch.halbpunkte = hatZahl ? std::clamp(zahl, 2, 3276) : 24; });
    if (w == "cf") return format([&] { ch.vordergrund = zahl; });
    if (w == "cb" || w == "chcbpat" || w == "highlight") return format([&] { ch.hintergrund = zahl; });

    // Paragraphs.
    Absatz& a = s.absatz;
    if (w == "ls") return void(a.liste = std::max(0, zahl));
    if (w == "ilvl") return void(a.ebene = std::clamp(zahl, 0, 8));
    if (w == "pard") {
      // Word begins a paragraph's bullet text (\listtext) with \pard of its own: the bullet stays
      // in the paragraph's table cell.
      const bool inZelle = s.markengruppe && a.inTabelle;
      a = Absatz();
      a.inTabelle = inZelle || s.rahmenInZelle || s.verschachtelteZeile;
      return;
    }
    if (w == "ql") return void(a.ausrichtung = Qt::AlignLeft);
    if (w == "qr") return void(a.ausrichtung = Qt::AlignRight);
    if (w == "qc") return void(a.ausrichtung = Qt::AlignHCenter);
    if (w == "qj" || w == "qd") return void(a.ausrichtung = Qt::AlignJustify);
    if (w == "li" || w == "lin") return void(a.links = Laenge(zahl));
    if (w == "ri" || w == "rin") return void(a.rechts = Laenge(zahl));
    if (w == "fi") return void(a.ersteZeile = Laenge(zahl));
    if (w == "sb") return void(a.davor = std::max(0, Laenge(zahl)));
    if (w == "sa") return void(a.danach = std::max(0, Laenge(zahl)));
    if (w == "sl") return void(a.zeilenabstand = Laenge(zahl));
    if (w == "slmult") return void(a.zeilenMehrfach = zahl != 0);
    if (w == "pagebb") return void(a.seiteDavor = an);
    if (w == "intbl") return void(a.inTabelle = true);
    if (w == "itap") return void(a.inTabelle = zahl > 0 || s.rahmenInZelle);
    if (w == "tqr") return void(a.naechsterTab = QTextOption::RightTab);
    if (w == "tqc") return void(a.naechsterTab = QTextOption::CenterTab);
    if (w == "tqdec") return void(a.naechsterTab = QTextOption::DelimiterTab);
    if (w == "tx") {
      if (a.tabs.size() < 64) a.tabs.append(Tab{std::clamp(zahl, 0, kMaxLaenge), a.naechsterTab});
      a.naechsterTab = QTextOption::LeftTab;
      return;
    }

    // Tables.
    if (s.verschachtelteZeile) {
      static const char* const kZeilenwoerter[] = {"trowd", "trleft", "trqc",  "trgaph", "trrh",   "cellx", "clcbpat",
                                                   "clmgf", "clmrg",  "clvmgf", "clvmrg", "cell",   "row"};
      for (const char* u : kZeilenwoerter)
        if (w == u) return;
      if (w.startsWith("clbrdr") || w.startsWith("brdr") || w.startsWith("trpadd") || w.startsWith("clpad")) return;
    }
    if (w == "trowd") {
      randBreite_ = randSeite_ = -1;
      return void(aus_.zeilenDefinition());
    }
    Zeilendefinition& zeile = aus_.zeile();
    if (w == "trleft") return void(zeile.links = Laenge(zahl));
    if (w == "trqc") return void(zeile.zentriert = true);
    if (w == "trgaph") return void(zeile.abstand = std::max(0, Laenge(zahl)));
    if (w == "trrh") return void(zeile.hoehe = Laenge(zahl));
    // The paddings in twips; their units (\trpaddf..., \clpadf...) are read as twips whatever
    // they say, as LibreOffice reads them. Word writes a cell's left padding as \clpadt and its
    // top padding as \clpadl, and reads them so.
    static const std::pair<const char*, int> kPolster[] = {{"trpaddl", kLinks}, {"trpaddt", kOben}, {"trpaddr", kRechts},
                                                           {"trpaddb", kUnten}, {"clpadt", kLinks}, {"clpadl", kOben},
                                                           {"clpadr", kRechts}, {"clpadb", kUnten}};
    for (const auto& [wort, seite] : kPolster)
      if (w == wort) {
        Polster& polster = w.startsWith("tr") ? zeile.polster : aus_.neueZelle().polster;
        return void(polster[seite] = std::max(0, Laenge(zahl)));
      }
    if (w == "cellx") {
      zellenrandAbschliessen();
      return void(aus_.zelleDefiniert(Laenge(zahl)));
    }
    if (w == "clcbpat") return void(aus_.neueZelle().hintergrund = zahl);
    if (w == "clmgf") return void(aus_.neueZelle().verbund = Zelle::Erste);
    if (w == "clmrg") return void(aus_.neueZelle().verbund = Zelle::Verbunden);
    if (w == "clvmgf") return void(aus_.neueZelle().senkrecht = Zelle::Erste);
    if (w == "clvmrg") return void(aus_.neueZelle().senkrecht = Zelle::Verbunden);
    static const std::pair<const char*, int> kRaender[] = {
        {"clbrdrl", kLinks}, {"clbrdrt", kOben}, {"clbrdrr", kRechts}, {"clbrdrb", kUnten}};
    for (const auto& [wort, seite] : kRaender)
      if (w == wort) {
        zellenrandAbschliessen();
        randSeite_ = seite;
        randArt_ = true;
        return;
      }
    if (randArt_ && w.startsWith("brdr") && w != "brdrw" && w != "brdrcf" && w != "brdrsp") {
      // a line without a width of its own is as wide as Word draws it
      if (w != "brdrnone" && w != "brdrnil") randBreite_ = kRahmenbreite;
      randArt_ = false;
      return;
    }
    if (w == "brdrw" && randBreite_ >= 0) return void(randBreite_ = std::clamp(zahl, 1, 1440));
    if (w == "cell") {
      absatzTextAbschliessen();
      aus_.zelleEnde(a, ch);
      return;
    }
    if (w == "nestcell") return zeichenText(QStringLiteral("\t"));
    if (w == "row") {
      textLeeren();
      aus_.zeileEnde();
      return;
    }

    // Breaks and special characters.
    if (w == "par" || w == "nestrow") {
      absatzTextAbschliessen();
      if (a.pn.art != Absatznummer::Nummer && a.pn.art != Absatznummer::Fortsetzung) pnZaehler_.begonnen.fill(false);
      abschnittsbeginnPruefen();
      aus_.absatzEnde(a, ch);
      return;
    }
    if (w == "sect") {
      absatzTextAbschliessen();
      aus_.absatzEnde(a, ch);
      abschnittNeu_ = true;
      ++abschnitte_;
      return;
    }
    if (w == "sectd") {
      // the section's page is the document's again
      if (abschnitte_ == 0) abschnittSeite_ = Seite{-1, -1, -1, -1, -1, -1};
      return void(abschnittUmbruch_ = true);
    }
    if (w == "sbknone" || w == "sbkcol") return void(abschnittUmbruch_ = false);
    if (w == "sbkpage" || w == "sbkodd" || w == "sbkeven") return void(abschnittUmbruch_ = true);
    if (w == "page") {
      textLeeren();
      aus_.seitenumbruch(a, ch);
      return;
    }
    if (w == "chpgn") {
      // the current page's number (in a header or footer): a page field of its own
      textLeeren();
      Zeichen seite = ch;
      seite.seitenfeld = 1;
      return ausgeben(QStringLiteral("1"), seite);
    }
    if (w == "line") return zeichenText(QString(QChar::LineSeparator));
    if (w == "tab") return zeichenText(QStringLiteral("\t"));
    if (w == "emdash") return zeichenText(QString(QChar(0x2014)));
    if (w == "endash") return zeichenText(QString(QChar(0x2013)));
    if (w == "emspace") return zeichenText(QString(QChar(0x2003)));
    if (w == "enspace") return zeichenText(QString(QChar(0x2002)));
    if (w == "qmspace") return zeichenText(QString(QChar(0x2005)));
    if (w == "bullet") return zeichenText(QString(QChar(0x2022)));
    if (w == "lquote") return zeichenText(QString(QChar(0x2018)));
    if (w == "rquote") return zeichenText(QString(QChar(0x2019)));
    if (w == "ldblquote") return zeichenText(QString(QChar(0x201C)));
    if (w == "rdblquote") return zeichenText(QString(QChar(0x201D)));
    if (w == "u" && hatZahl) {
      int code = zahl;
      if (code < 0) code += 65536;
      // A symbol font's character in the private area (U+F020 to U+F0FF): its Unicode bullet.
      QChar symbol;
      if (code >= 0xF020 && code <= 0xF0FF)
        symbol = SymbolZeichen(symbolschrift(s.zeichen), static_cast<unsigned char>(code & 0xFF));
      if (!symbol.isNull()) symbolzeichenText(symbol);
      else if (code > 0 && code <= 0xFFFF) zeichenText(QString(QChar(char16_t(code))));
      ueberspringenUc_ = s.uc;
      ueberspringenFuehr_ = false;
      return;
    }
  }

  // The list table (\listtable) and the list numbers of the paragraphs (\listoverridetable).
  void listenWort(const QByteArray& w, int zahl) {
    Zustand& s = z();
    Listenebene* ebene = listenArt_ == 1 && !listen_.empty() && !listen_.back().ebenen.empty()
                             ? &listen_.back().ebenen.back()
                             : nullptr;
    if (w == "list" && listen_.size() < 1000) {
      listen_.emplace_back();
      listenArt_ = 1;
    } else if (w == "listoverride") {
      listenArt_ = 2;
      ueberschreibungListe_ = 0;
    } else if (w == "listid") {
      if (listenArt_ == 1 && !listen_.empty()) listen_.back().id = zahl;
      if (listenArt_ == 2) ueberschreibungListe_ = zahl;
    } else if (w == "ls" && listenArt_ == 2) {
      if (listenNummern_.size() < 1000) listenNummern_[zahl] = ueberschreibungListe_;
    } else if (w == "listlevel" && listenArt_ == 1 && !listen_.empty() && listen_.back().ebenen.size() < 9) {
      listen_.back().ebenen.emplace_back();
    } else if (ebene && (w == "levelnfc" || w == "levelnfcn")) {
      ebene->format = zahl;
    } else if (ebene && w == "levelstartat") {
      ebene->start = zahl;
    } else if (ebene && w == "levelfollow") {
      ebene->folge = zahl;
    } else if (ebene && w == "f") {
      ebene->schrift = zahl;
    } else if (ebene && w == "leveltext") {
      ebene->text.clear();
      s.ziel = Ziel::Listentext;
    } else if (w == "u" && s.ziel == Ziel::Listentext) {
      if (ebene && ebene->text.size() < 64) ebene->text.append(zahl < 0 ? zahl + 65536 : zahl);
      ueberspringenUc_ = s.uc;
    } else if (w == "listname" || w == "levelnumbers" || w == "leveltemplateid") {
      if (w != "leveltemplateid") ueberspringen();
    }
  }

  void listenByte(unsigned char b) {
    if (listenArt_ != 1 || listen_.empty() || listen_.back().ebenen.empty()) return;
    QList<int>& text = listen_.back().ebenen.back().text;
    if (b != ';' && text.size() < 64) text.append(-1 - b);
  }

  // The bullet or number of a list paragraph that brings none along, from the list table;
  // counts the paragraphs of the list's levels.
  QString listenMarke(const Absatz& a) {
    const auto nummer = listenNummern_.find(a.liste);
    if (nummer == listenNummern_.end()) return {};
    const auto liste = std::find_if(listen_.begin(), listen_.end(), [&](const Liste& l) { return l.id == nummer->second; });
    if (liste == listen_.end() || liste->ebenen.empty()) return {};
    const int stufe = std::min<int>(a.ebene, static_cast<int>(liste->ebenen.size()) - 1);
    Zaehler& z = listenZaehler_[a.liste];
    for (int k = 0; k < stufe; ++k)
      if (!z.begonnen[k]) z.wert[k] = liste->ebenen[k].start, z.begonnen[k] = true;
    z.wert[stufe] = z.begonnen[stufe] ? z.wert[stufe] + 1 : liste->ebenen[stufe].start;
    z.begonnen[stufe] = true;
    for (int k = stufe + 1; k < 9; ++k) z.begonnen[k] = false;
    const Listenebene& ebene = liste->ebenen[stufe];
    if (ebene.format == 255 || ebene.text.isEmpty()) return {};
    Zeichen zeichen;
    zeichen.schrift = ebene.schrift;
    const Schrift* f = schrift(zeichen);
    const Symbolschrift art = f ? f->symbol() : Symbolschrift::Keine;
    const int cp = f && f->codepage != 0 ? f->codepage : codepage_;
    // The first character is the text's length.
    const int laenge = ebene.text.constFirst() < 0 ? -1 - ebene.text.constFirst() : ebene.text.constFirst();
    QString marke;
    for (int i = 1; i < ebene.text.size() && i <= laenge; ++i) {
      const int c = ebene.text[i];
      if (c < 0 && -1 - c < 9) {  // the number of a level
        const int k = std::min(-1 - c, stufe);
        marke += Zahlformat(z.wert[k], liste->ebenen[k].format);
        continue;
      }
      QChar zeichenU;
      if (c < 0) {
        const auto b = static_cast<unsigned char>(-1 - c);
        if (art != Symbolschrift::Keine) zeichenU = SymbolZeichen(art, b);
        if (zeichenU.isNull()) zeichenU = b < 0x80 ? QChar(char16_t(b)) : codepages_.tabelle(cp)[b];
      } else {
        if (c >= 0xF020 && c <= 0xF0FF) zeichenU = SymbolZeichen(art, static_cast<unsigned char>(c & 0xFF));
        if (zeichenU.isNull()) zeichenU = QChar(char16_t(c));
      }
      if (IstText(zeichenU.unicode())) marke += zeichenU;
    }
    if (marke.isEmpty()) return {};
    if (ebene.folge == 0) marke += u'\t';
    if (ebene.folge == 1) marke += u' ';
    return marke;
  }

  // The kind of a header or footer destination (Kopfzeilen::Art), -1 for any other word.
  static int KopfzeilenArt(const QByteArray& w) {
    static const char* const kNamen[Kopfzeilen::kArten] = {"header",  "headerl",  "headerr",  "headerf",
                                                            "footer",  "footerl",  "footerr",  "footerf"};
    for (int i = 0; i < Kopfzeilen::kArten; ++i)
      if (w == kNamen[i]) return i;
    return -1;
  }

  // Where the group that is open at `ab` closes: the index of its "}" (the input's end when it
  // never closes). Escaped braces and binary data (\binN) do not count.
  qsizetype gruppenEnde(qsizetype ab) const {
    const qsizetype n = d_.size();
    int tiefe = 1;
    for (qsizetype i = ab; i < n; ++i) {
      const char c = d_[i];
      if (c == '\\') {
        if (i + 1 < n && !std::isalpha(static_cast<unsigned char>(d_[i + 1]))) {
          ++i;
          continue;
        }
        if (d_.mid(i + 1, 3) == "bin" && i + 4 < n && std::isdigit(static_cast<unsigned char>(d_[i + 4]))) {
          qsizetype j = i + 4;
          long long anzahl = 0;
          while (j < n && std::isdigit(static_cast<unsigned char>(d_[j])) && anzahl < kMaxBildBytes)
            anzahl = anzahl * 10 + (d_[j++] - '0');
          if (j < n && d_[j] == ' ') ++j;
          i = std::min<qsizetype>(n, j + anzahl) - 1;
        }
        continue;
      }
      if (c == '{') ++tiefe;
      if (c == '}' && --tiefe == 0) return i;
    }
    return n;
  }

  // A header or footer: its group, with the document's code page and its font and colour
  // tables, is read as a document of its own and kept as RTF; the first of each kind counts.
  // The main reader goes on after the group.
  void kopfzeileLesen(int art) {
    const qsizetype ende = gruppenEnde(pos_);
    sprung_ = ende;
    QByteArray& ziel = kopfzeilen_.rtf[static_cast<size_t>(art)];
    if (!ziel.isEmpty()) return;
    QByteArray teil = QByteArray(macDokument_ ? "{\\rtf1\\mac" : "{\\rtf1\\ansi") + "\\ansicpg" +
                      QByteArray::number(codepage_) + "\\deff" + QByteArray::number(aus_.standardSchrift) +
                      "\\deftab" + QByteArray::number(aus_.standardTab) + "\n" +
                      schriftTabelle_ + farbTabelle_ + "\n\\pard\\plain " + d_.mid(pos_, ende - pos_) + "\n}";
    QTextDocument doc;
    Leser leser(teil, &doc, false);
    leser.lesen();
    if (!doc.isEmpty()) ziel = Schreiben(doc);
  }

  // The control words of an old-style paragraph numbering.
  void absatznummerWort(const QByteArray& w, bool hatZahl, int zahl) {
    Absatznummer& pn = z().absatz.pn;
    if (w == "pnlvlblt") pn.art = Absatznummer::Aufzaehlung;
    else if (w == "pnlvlbody") pn.art = Absatznummer::Nummer, pn.ebene = 0;
    else if (w == "pnlvlcont") pn.art = Absatznummer::Fortsetzung;
    else if (w == "pnlvl" && hatZahl) pn.art = Absatznummer::Nummer, pn.ebene = std::clamp(zahl, 0, 9);
    else if (w == "pndec" || w == "pnord" || w == "pncard" || w == "pnordt" || w == "pncardt") pn.format = 0;
    else if (w == "pnucrm") pn.format = 1;
    else if (w == "pnlcrm") pn.format = 2;
    else if (w == "pnucltr") pn.format = 3;
    else if (w == "pnlcltr") pn.format = 4;
    else if (w == "pnstart" && hatZahl) pn.start = std::clamp(zahl, 0, 32767);
    else if (w == "pnf" && hatZahl) pn.schrift = zahl;
    else if (w == "u" && hatZahl && z().ziel == Ziel::Absatznummertext) {
      absatznummerZeichen(0, zahl < 0 ? zahl + 65536 : zahl);
      ueberspringenUc_ = z().uc;
    }
  }

  // A character of the text before or after the number: a byte in the numbering's font (`code`
  // below 0), else a Unicode character.
  void absatznummerZeichen(unsigned char b, int code) {
    Zustand& s = z();
    QString& text = s.pnNach ? s.absatz.pn.nach : s.absatz.pn.vor;
    if (text.size() >= 32) return;
    Zeichen zeichen = s.zeichen;
    if (s.absatz.pn.schrift >= 0) zeichen.schrift = s.absatz.pn.schrift;
    const Schrift* f = schrift(zeichen);
    const Symbolschrift art = f ? f->symbol() : Symbolschrift::Keine;
    QChar c;
    if (code < 0) {
      if (art != Symbolschrift::Keine) c = SymbolZeichen(art, b);
      if (c.isNull()) c = b < 0x80 ? QChar(char16_t(b)) : codepages_.tabelle(f && f->codepage != 0 ? f->codepage : codepage_)[b];
    } else {
      if (code >= 0xF020 && code <= 0xF0FF) c = SymbolZeichen(art, static_cast<unsigned char>(code & 0xFF));
      if (c.isNull() && code > 0 && code <= 0xFFFF) c = QChar(char16_t(code));
    }
    if (!c.isNull() && IstText(c.unicode())) text += c;
  }

  // The label of a paragraph with old-style numbering: the bullet, or the number counted over
  // the numbered paragraphs that follow each other (continuation paragraphs in between keep
  // the count, a number of another format or text begins anew), each followed by a tab.
  QString absatznummerMarke(const Absatznummer& pn) {
    QString marke;
    if (pn.art == Absatznummer::Aufzaehlung) {
      marke = pn.vor + pn.nach;
      if (marke.isEmpty()) marke = QString(QChar(0x2022));
    } else if (pn.art == Absatznummer::Nummer) {
      const auto e = static_cast<size_t>(pn.ebene);
      // A number of another kind begins a list of its own.
      const QString art = QString::number(pn.format) + u'|' + pn.vor + u'|' + pn.nach;
      if (pnZaehler_.art[e] != art) pnZaehler_.begonnen[e] = false;
      pnZaehler_.art[e] = art;
      pnZaehler_.wert[e] = pnZaehler_.begonnen[e] ? pnZaehler_.wert[e] + 1 : pn.start;
      pnZaehler_.begonnen[e] = true;
      for (size_t k = e + 1; k < pnZaehler_.begonnen.size(); ++k) pnZaehler_.begonnen[k] = false;
      marke = pn.vor + Zahlformat(pnZaehler_.wert[e], pn.format) + pn.nach;
    }
    return marke.isEmpty() ? marke : marke + u'\t';
  }

  template <class F>
  void format(F aendern) {
    textLeeren();
    aendern();
  }

  // The border line being defined belongs to the next cell.
  void zellenrandAbschliessen() {
    if (randBreite_ > 0 && randSeite_ >= 0) aus_.neueZelle().rahmen[randSeite_] = randBreite_;
    randBreite_ = -1;
    randSeite_ = -1;
  }

  // A section break that starts a new page puts the next paragraph on a new page.
  void abschnittsbeginnPruefen() {
    if (!abschnittNeu_) return;
    abschnittNeu_ = false;
    if (abschnittUmbruch_) aus_.seiteVorBlock();
  }

  void bildWort(const QByteArray& w, bool hatZahl, int zahl) {
    if (!bild_) return;
    // Everything but the shown size describes the picture's data and is kept with it.
    if (w != "picwgoal" && w != "pichgoal" && w != "picscalex" && w != "picscaley" && bild_->kopf.size() < 4096)
      bild_->kopf += "\\" + w + (hatZahl ? QByteArray::number(zahl) : QByteArray());
    if (w == "pngblip") bild_->art = Bild::Png;
    else if (w == "jpegblip") bild_->art = Bild::Jpeg;
    else if (w == "dibitmap") bild_->art = Bild::Dib;
    else if (w == "emfblip" || w == "wmetafile" || w == "macpict" || w == "wbitmap") bild_->art = Bild::Unbekannt;
    else if (w == "picw") bild_->picw = std::max(0, zahl);
    else if (w == "pich") bild_->pich = std::max(0, zahl);
    else if (w == "picwgoal") bild_->goalW = std::max(0, zahl);
    else if (w == "pichgoal") bild_->goalH = std::max(0, zahl);
    else if (w == "picscalex" && hatZahl) bild_->scaleX = std::clamp(zahl, 1, 1000);
    else if (w == "picscaley" && hatZahl) bild_->scaleY = std::clamp(zahl, 1, 1000);
  }

  void bildByte(char c) {
    if (!bild_) return;
    const int h = HexWert(c);
    if (h < 0) return;
    if (bild_->halbesByte < 0) {
      bild_->halbesByte = h;
    } else {
      if (bild_->daten.size() < kMaxBildBytes) bild_->daten.append(static_cast<char>(bild_->halbesByte * 16 + h));
      bild_->halbesByte = -1;
    }
  }

  void bildAbschliessen() {
    std::unique_ptr<Bild> b = std::move(bild_);
    // A picture of a shape instruction (a floating picture) is shown where the shape stands.
    const bool zeigen = z().ziel == Ziel::Text || (z().ziel == Ziel::Ueberspringen && z().bilderErlaubt);
    if (!b || b->daten.isEmpty() || !zeigen) return;
    ++textZaehler_;  // a picture is content too (the result of a field, say)
    QImage img;
    switch (b->art) {
      case Bild::Png: img.loadFromData(b->daten, "PNG"); break;
      case Bild::Jpeg: img.loadFromData(b->daten, "JPG"); break;
      case Bild::Dib: img = DibLesen(b->daten); break;
      case Bild::Unbekannt: break;
    }
    if (img.isNull()) {
      // Not shown (a metafile, or data no reader here understands): a frame of its size stands
      // in for it, and the picture itself is kept to be written back unchanged. The size of a
      // metafile (\picw, \pich) counts in hundredths of a millimetre.
      double breite = b->goalW > 0 ? TwipsZuPixel(b->goalW) : (b->picw > 0 ? b->picw * 96.0 / 2540.0 : 96.0);
      double hoehe = b->goalH > 0 ? TwipsZuPixel(b->goalH) : (b->pich > 0 ? b->pich * 96.0 / 2540.0 : 96.0);
      breite = std::clamp(breite * b->scaleX / 100.0, 1.0, 10000.0);
      hoehe = std::clamp(hoehe * b->scaleY / 100.0, 1.0, 10000.0);
      aus_.bild(Rahmenbild(breite, hoehe), breite, hoehe, z().zeichen, z().absatz, b.get());
      return;
    }
    double breite = b->goalW > 0 ? TwipsZuPixel(b->goalW) : (b->picw > 0 ? b->picw : img.width());
    double hoehe = b->goalH > 0 ? TwipsZuPixel(b->goalH) : (b->pich > 0 ? b->pich : img.height());
    breite = std::clamp(breite * b->scaleX / 100.0, 1.0, 10000.0);
    hoehe = std::clamp(hoehe * b->scaleY / 100.0, 1.0, 10000.0);
    aus_.bild(img, breite, hoehe, z().zeichen, z().absatz);
  }

  // A thin grey frame of the picture's size (at most 1200 pixels a side; it is scaled to fit).
  static QImage Rahmenbild(double breite, double hoehe) {
    QImage img(static_cast<int>(std::clamp(breite, 2.0, 1200.0)), static_cast<int>(std::clamp(hoehe, 2.0, 1200.0)),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const QRgb grau = qRgb(0xa0, 0xa0, 0xa0);
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, 0, grau), img.setPixel(x, img.height() - 1, grau);
    for (int y = 0; y < img.height(); ++y) img.setPixel(0, y, grau), img.setPixel(img.width() - 1, y, grau);
    return img;
  }

  // A device-independent bitmap without its file header: the header is put in front.
  static QImage DibLesen(const QByteArray& dib) {
    if (dib.size() < 40) return {};
    auto u32 = [&](int o) {
      return static_cast<quint32>(static_cast<unsigned char>(dib[o])) |
             static_cast<quint32>(static_cast<unsigned char>(dib[o + 1])) << 8 |
             static_cast<quint32>(static_cast<unsigned char>(dib[o + 2])) << 16 |
             static_cast<quint32>(static_cast<unsigned char>(dib[o + 3])) << 24;
    };
    const quint32 kopf = u32(0);
    if (kopf < 40 || kopf > 1024 || kopf > static_cast<quint32>(dib.size())) return {};
    const int bits = static_cast<unsigned char>(dib[14]) | static_cast<unsigned char>(dib[15]) << 8;
    quint32 farben = u32(32);
    if (farben == 0 && bits <= 8) farben = 1u << bits;
    if (farben > 256) return {};
    const quint32 versatz = 14 + kopf + farben * 4;
    QByteArray datei("BM");
    const quint32 groesse = 14 + static_cast<quint32>(dib.size());
    for (quint32 v : {groesse, 0u, versatz})
      for (int k = 0; k < 4; ++k) datei.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    datei.append(dib);
    QImage img;
    img.loadFromData(datei, "BMP");
    return img;
  }

  void textByte(unsigned char b) {
    Zustand& s = z();
    if (s.ziel == Ziel::Farben) {
      if (b == ';') {
        aus_.farben.append(farbeAngefangen_ ? farbe_ : QColor());
        farbe_ = QColor(0, 0, 0);
        farbeAngefangen_ = false;
      }
      return;
    }
    if (s.ziel == Ziel::Schriften) {
      if (b == ';') {
        schriftnameAbschliessen();
      } else {
        schriftname_ += codepages_.tabelle(codepage_)[b];
      }
      return;
    }
    if (s.ziel == Ziel::Listentext) return listenByte(b);
    if (s.ziel == Ziel::Absatznummertext) return absatznummerZeichen(b, -1);
    if (s.ziel != Ziel::Text && s.ziel != Ziel::Feldbefehl) return;
    const int cp = aktuelleCodepage();
    const Schrift* f = schrift(s.zeichen);
    QString c;
    if (IstDoppelbyte(cp) && (fuehrByte_ >= 0 || b >= 0x80)) {
      // Two bytes make one character; a single byte above 0x7F is one too (half-width kana).
      if (fuehrByte_ < 0 && IstFuehrByte(cp, b)) {
        fuehrByte_ = b;
        return;
      }
      QByteArray bytes;
      if (fuehrByte_ >= 0) bytes.append(static_cast<char>(fuehrByte_));
      bytes.append(static_cast<char>(b));
      fuehrByte_ = -1;
      c = codepages_.doppelbyte(cp, bytes);
      if (c.isEmpty()) c = QString(QChar(0xFFFD));
    } else {
      const QChar symbol = f && b >= 0x20 ? SymbolZeichen(f->symbol(), b) : QChar();
      if (f && f->symbol() != Symbolschrift::Keine && !symbol.isNull()) return symbolzeichenText(symbol);
      c = b < 0x80 ? QChar(char16_t(b)) : codepages_.tabelle(cp)[b];
    }
    zeichenText(c);
  }

  // The code page of the text: the font's, else the document's.
  int aktuelleCodepage() const {
    const Schrift* f = schrift(stapel_.back().zeichen);
    return f && f->codepage != 0 ? f->codepage : codepage_;
  }

  const Schrift* schrift(const Zeichen& zeichen) const {
    auto f = aus_.schriften.find(zeichen.schrift < 0 ? aus_.standardSchrift : zeichen.schrift);
    return f == aus_.schriften.end() ? nullptr : &f->second;
  }
  Symbolschrift symbolschrift(const Zeichen& zeichen) const {
    const Schrift* f = schrift(zeichen);
    return f ? f->symbol() : Symbolschrift::Keine;
  }

  void zeichenText(const QString& t) {
    if (z().ziel == Ziel::Schriften) {
      schriftname_ += t;
      return;
    }
    if (z().ziel == Ziel::Feldbefehl) {
      QString& befehl = felder_[z().feld].befehl;
      if (befehl.size() < 1000) befehl += t;
      return;
    }
    if (z().ziel != Ziel::Text) return;
    for (QChar c : t)
      if (IstText(c.unicode())) text_ += c;
  }

  // A symbol font's character read as its Unicode meaning: a run of its own in the text font.
  void symbolzeichenText(QChar c) {
    if (z().ziel != Ziel::Text) return zeichenText(QString(c));
    textLeeren();
    Zeichen zeichen = z().zeichen;
    zeichen.seitenfeld = z().seitenfeld;
    zeichen.textschrift = true;
    ausgeben(QString(c), zeichen);
  }

  void textLeeren() {
    fuehrByte_ = -1;
    if (text_.isEmpty()) return;
    Zeichen zeichen = z().zeichen;
    zeichen.seitenfeld = z().seitenfeld;
    ausgeben(std::exchange(text_, QString()), zeichen);
  }

  // Text of the current paragraph in the format `zeichen`: a list paragraph's first text comes
  // after its bullet or number. Blanks before a paragraph's own bullet text (a "\ls1 " in front
  // of its \listtext group) wait for it and follow it, so it gets one bullet, not that of
  // the list table as well.
  void ausgeben(const QString& text, const Zeichen& zeichen) {
    if (zeichen.versteckt) return;
    const Zustand& s = z();
    abschnittsbeginnPruefen();
    if (!s.markengruppe && !absatzHatMarke_ && Listenabsatz(s.absatz) &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; })) {
      blanksVorMarke_ += text;
      blanksZeichen_ = zeichen;
      return;
    }
    markeAusgeben();
    if (!s.markengruppe) blanksAusgeben();
    aus_.text(text, zeichen, s.absatz);
    textZaehler_ += text.size();
  }

  static bool Listenabsatz(const Absatz& a) { return a.liste > 0 || a.pn.art != Absatznummer::Keine; }

  // The bullet or number of a list paragraph before its first text, unless it brought its own.
  void markeAusgeben() {
    const Zustand& s = z();
    if (absatzHatMarke_ || !Listenabsatz(s.absatz)) return;
    absatzHatMarke_ = true;
    const QString marke = s.absatz.liste > 0 ? listenMarke(s.absatz) : absatznummerMarke(s.absatz.pn);
    // Unicode characters (a symbol font's bullet among them): in the text font, should the
    // paragraph begin in a symbol font
    Zeichen zeichen = s.zeichen;
    zeichen.textschrift = true;
    if (!marke.isEmpty()) aus_.text(marke, zeichen, s.absatz);
  }

  void blanksAusgeben() {
    if (blanksVorMarke_.isEmpty()) return;
    aus_.text(blanksVorMarke_, blanksZeichen_, z().absatz);
    textZaehler_ += blanksVorMarke_.size();
    blanksVorMarke_.clear();
  }

  // The paragraph's text ends (\par, \cell, \sect): blanks that waited for a bullet text that
  // never came are text after the list's bullet.
  void absatzTextAbschliessen() {
    textLeeren();
    if (!blanksVorMarke_.isEmpty()) {
      markeAusgeben();
      blanksAusgeben();
    }
    absatzHatMarke_ = false;
  }

  // A field ends. A SYMBOL field whose result is empty shows its character (as word processors
  // do when they update the field).
  void feldAbschliessen(const Zustand& feldGruppe) {
    const auto nr = static_cast<size_t>(feldGruppe.feld);
    if (feldGruppe.feld < 0 || nr >= felder_.size()) return;
    const Feld feld = felder_[nr];
    felder_.resize(nr);  // with any field left open inside it
    if (textZaehler_ != feld.textStand || feldGruppe.zeichen.versteckt) return;
    if (const int seitenfeld = Seitenfeld(feld.befehl)) {
      // a page field without a stored result: its placeholder, which the print numbers
      Zeichen zeichen = feldGruppe.zeichen;
      zeichen.seitenfeld = seitenfeld;
      return ausgeben(QStringLiteral("1"), zeichen);
    }
    static const QRegularExpression kSymbol(
        QStringLiteral(R"(^\s*SYMBOL\s+(0x[0-9a-f]+|\d+)(.*)$)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kSymbol.match(feld.befehl);
    if (!m.hasMatch()) return;
    bool ok = false;
    const QString zahlText = m.captured(1);
    const uint code = zahlText.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? zahlText.mid(2).toUInt(&ok, 16)
                                                                                     : zahlText.toUInt(&ok);
    if (!ok || code == 0 || code > 0xFFFF) return;
    const QString schalter = m.captured(2);
    static const QRegularExpression kSchrift(QStringLiteral(R"re(\\f\s*(?:"([^"]*)"|(\S+)))re"));
    const QRegularExpressionMatch sm = kSchrift.match(schalter);
    const Symbolschrift art =
        sm.hasMatch() ? SymbolschriftVonName(sm.captured(1) + sm.captured(2)) : symbolschrift(feldGruppe.zeichen);
    QChar c;
    if (code <= 0xFF && art != Symbolschrift::Keine) c = SymbolZeichen(art, static_cast<unsigned char>(code));
    if (c.isNull() && code >= 0xF020 && code <= 0xF0FF) c = SymbolZeichen(art, static_cast<unsigned char>(code & 0xFF));
    Zeichen zeichen = feldGruppe.zeichen;
    zeichen.textschrift = !c.isNull();  // a bullet in the field's symbol font prints in the text font
    if (c.isNull()) c = code < 0x80 || code > 0xFF || schalter.contains(QLatin1String("\\u"))
                            ? QChar(char16_t(code))
                            : codepages_.tabelle(codepage_)[code];
    if (!IstText(c.unicode())) return;
    ausgeben(QString(c), zeichen);
  }

  // A page field's kind by its instruction: 1 the page number (PAGE), 2 the number of pages
  // (NUMPAGES, SECTIONPAGES), 0 another field. Switches (\* MERGEFORMAT) do not matter.
  static int Seitenfeld(const QString& befehl) {
    static const QRegularExpression kSeite(QStringLiteral(R"(^\s*(PAGE|NUMPAGES|SECTIONPAGES)\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kSeite.match(befehl);
    if (!m.hasMatch()) return 0;
    return m.captured(1).compare(QLatin1String("PAGE"), Qt::CaseInsensitive) == 0 ? 1 : 2;
  }

  void schriftnameAbschliessen() {
    const QString name = schriftname_.trimmed();
    schriftname_.clear();
    if (name.isEmpty()) return;
    Schrift& s = aus_.schriften[schriftNummer_];
    if (s.name.isEmpty()) s.name = name;
  }

  const QByteArray& d_;
  QTextDocument* doc_;
  Ausgabe aus_;
  std::vector<Zustand> stapel_;
  int ueberlauf_ = 0;
  std::vector<Zustand> ueberlaufZustaende_;
  int ueberspringenUc_ = 0;
  int codepage_ = 1252;
  Codepages codepages_;
  QString text_;
  QString schriftname_;
  int schriftNummer_ = 0;
  QColor farbe_{0, 0, 0};
  bool farbeAngefangen_ = false;
  bool randArt_ = false;
  // The width of the cell's border line being defined (its \brdrw may follow), twips; -1: none.
  int randBreite_ = -1;
  int randSeite_ = -1;  // ... and its side (kLinks, kOben, kRechts, kUnten)
  bool abschnittNeu_ = false;
  bool abschnittUmbruch_ = true;
  std::unique_ptr<Bild> bild_;
  std::vector<Feld> felder_;
  std::vector<Liste> listen_;
  std::map<int, int> listenNummern_;  // \ls of the paragraphs -> \listid
  struct Zaehler {
    std::array<int, 9> wert{};
    std::array<bool, 9> begonnen{};
  };
  std::map<int, Zaehler> listenZaehler_;
  int listenArt_ = 0;  // 1 in a list, 2 in a list override
  int ueberschreibungListe_ = 0;
  bool absatzHatMarke_ = false;  // the paragraph has its bullet or number
  QString blanksVorMarke_;       // blanks of a list paragraph before its bullet text
  Zeichen blanksZeichen_;
  qint64 textZaehler_ = 0;  // characters of text given to the document so far
  int fuehrByte_ = -1;      // the lead byte of a double-byte character
  bool ueberspringenFuehr_ = false;  // the copy of a "\u" being skipped ended on a lead byte
  Seite seite_;
  Seite abschnittSeite_{-1, -1, -1, -1, -1, -1};  // the first section's own, -1: the document's
  int abschnitte_ = 0;  // the sections ended (\sect)
  Absatz endeAbsatz_;
  Zeichen endeZeichen_;
  qsizetype pos_ = 0;       // the input position after the last control word or "}"
  qsizetype sprung_ = -1;   // set by a control word: go on reading there
  bool kopfzeilenLesen_ = true;
  Kopfzeilen kopfzeilen_;
  QByteArray schriftTabelle_, farbTabelle_;
  bool macDokument_ = false;
  struct {
    std::array<int, 10> wert{};
    std::array<bool, 10> begonnen{};
    std::array<QString, 10> art;
  } pnZaehler_;
};

}  // namespace

bool IstSymbolschrift(const QString& familie) { return SymbolschriftVonName(familie) != Symbolschrift::Keine; }

bool IstRtf(const QByteArray& daten) {
  qsizetype i = 0;
  if (daten.startsWith("\xEF\xBB\xBF")) i = 3;
  while (i < daten.size() && std::isspace(static_cast<unsigned char>(daten[i]))) ++i;
  return daten.mid(i, 5) == "{\\rtf";
}

bool Lesen(const QByteArray& daten, QTextDocument* doc, QString* fehler) {
  if (!IstRtf(daten)) {
    if (fehler) *fehler = QStringLiteral("Die Datei enthält keinen RTF-Text.");
    return false;
  }
  doc->clear();
  Leser leser(daten, doc);
  leser.lesen();
  return true;
}

bool Einfuegen(QTextCursor& cursor, const QByteArray& daten) {
  QTextDocument stueck;
  if (!Lesen(daten, &stueck)) return false;
  cursor.insertFragment(QTextDocumentFragment(&stueck));
  // Pictures live as resources of their document; the target document gets them too.
  if (QTextDocument* ziel = cursor.document()) BilderUebernehmen(stueck, ziel);
  return true;
}

Seite SeiteVon(const QTextDocument& doc) {
  const QVariant v = doc.property("velmaroRtfSeite");
  return v.canConvert<Seite>() ? v.value<Seite>() : Seite();
}

void SeiteSetzen(QTextDocument* doc, const Seite& seite) { doc->setProperty("velmaroRtfSeite", QVariant::fromValue(seite)); }

std::unique_ptr<QTextDocument> Kopie(const QTextDocument& doc) {
  // a clone takes the text, the default font and the pictures, not what the reader keeps beside
  std::unique_ptr<QTextDocument> kopie(doc.clone());
  SeiteSetzen(kopie.get(), SeiteVon(doc));
  KopfzeilenSetzen(kopie.get(), KopfzeilenVon(doc));
  return kopie;
}

bool Kopfzeilen::leer() const {
  return std::all_of(rtf.begin(), rtf.end(), [](const QByteArray& r) { return r.isEmpty(); });
}

QByteArray Kopfzeilen::FuerSeite(bool kopf, int seite) const {
  const int basis = kopf ? Kopf : Fuss;
  auto teil = [&](int art) -> const QByteArray& { return rtf[static_cast<size_t>(basis + art)]; };
  if (seite == 0 && ersteSeiteEigen) return teil(KopfErste);
  if (gegenueber) {
    const QByteArray& eigen = teil(seite % 2 == 0 ? KopfRechts : KopfLinks);  // page 1 is a right page
    return eigen.isEmpty() ? teil(Kopf) : eigen;
  }
  return teil(Kopf).isEmpty() ? teil(KopfRechts) : teil(Kopf);
}

Kopfzeilen KopfzeilenVon(const QTextDocument& doc) {
  const QVariant v = doc.property("velmaroRtfKopfzeilen");
  return v.canConvert<Kopfzeilen>() ? v.value<Kopfzeilen>() : Kopfzeilen();
}

void KopfzeilenSetzen(QTextDocument* doc, const Kopfzeilen& kopfzeilen) {
  doc->setProperty("velmaroRtfKopfzeilen", QVariant::fromValue(kopfzeilen));
}

}  // namespace rtf

/*
 * Wraps a QTextEdit in an interface of overloaded getters and setters that loads, saves, formats,
 * searches and prints RTF text. RTF parsing, writing, searching and printing go to the rtf
 * functions, while the methods here work out ranges, cursors and fallbacks. The setters act on the
 * current selection through a copy of the text cursor or Qt's merge calls, and the format getters
 * answer nullopt when the selection is mixed. When the lines are to break as printed, the
 * document's page width comes from its paper and margins and has to be set again whenever the box
 * puts its own width there.
 */
#include "platform/rtf/RichTextBox.h"

#include "platform/rtf/Rtf.h"
#include "platform/rtf/RtfDruck.h"
#include "platform/rtf/Suchen.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

namespace {

// The screen's spacing of the text (see RichTextBox.h): each run's characters spaced by the
// ratio of its font's size in pixels of the screen to the whole pixels Qt gives it. Formats
// of the layout only, as a highlighter sets them: the document, its undo and what is copied
// or printed stay as they are.
class Bildschirmbreiten : public QSyntaxHighlighter {
 public:
  // The document becomes the highlighter's parent and deletes it; the widget is only read for its
  // resolution and must live as long as blocks are laid out.
  Bildschirmbreiten(QTextDocument* doc, const QWidget* bild) : QSyntaxHighlighter(doc), bild_(bild) {}

 protected:
  void highlightBlock(const QString&) override {
    const QTextBlock b = currentBlock();
    const QTextDocument* doc = b.document();
    const double dpi = bild_->logicalDpiY();
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.isValid()) continue;
      const QTextCharFormat format = f.charFormat();
      // A run with a size in pixels has nothing to correct, and a letter spacing of its own must
      // not be overwritten.
      if (format.hasProperty(QTextFormat::FontPixelSize) || format.hasProperty(QTextFormat::FontLetterSpacing)) continue;
      const double punkte = format.fontPointSize() > 0 ? format.fontPointSize() : doc->defaultFont().pointSizeF();
      if (!(punkte > 0)) continue;
      // the pixel size as Qt makes it from the points: rounded to hundredths, then to a whole one
      const double pixel = punkte * dpi / 72;
      // Both roundings are needed: 13.496 becomes 13.5 and then 14, where rounding once would give
      // 13 and a wrong ratio.
      const double ganz = qRound(std::floor(pixel * 100 + 0.5) / 100);
      if (ganz <= 0 || std::abs(ganz - pixel) < 1e-6) continue;
      QTextCharFormat breite;
      breite.setFontLetterSpacingType(QFont::PercentageSpacing);
      // 10 pt at 96 dpi is 13.33 pixels drawn as 13, so the spacing becomes about 102.56 percent;
      // 12 pt is exactly 16 and was passed over above.
      breite.setFontLetterSpacing(100 * pixel / ganz);
      // Fragments count their position from the start of the document, setFormat from the start of
      // the block.
      setFormat(f.position() - b.position(), f.length(), breite);
    }
  }

 private:
  const QWidget* bild_;
};

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(true);
  setTabChangesFocus(false);
  document()->setUseDesignMetrics(true);
  new Bildschirmbreiten(document(), viewport());
  // A decimal stop follows the text its tab takes as it is typed: once the edit is done, as
  // part of it (one undo takes both back).
  connect(
      document(), &QTextDocument::contentsChange, this,
      [this] {
        // Queued, this runs after the edit has returned, when its edit block is closed and can be
        // joined. A change made here announces itself again, so the adjusting has to settle on a
        // second pass.
        QTextCursor c(document());
        c.joinPreviousEditBlock();
        rtf::DezimalstoppsAnpassen(document());
        c.endEditBlock();
      },
      Qt::QueuedConnection);
}

void RichTextBox::ZeilenWieGedruckt(bool an) {
  wieGedruckt_ = an;
  Umbruchbreite();
}

void RichTextBox::Umbruchbreite() {
  if (!wieGedruckt_) {
    setLineWrapMode(WidgetWidth);
    return;
  }
  // The box gives the text a whole number of pixels, the page's text is rarely as wide: the
  // document gets the page's width itself, after the box has set its own (and again after the
  // box lays the text out anew, as it does for an alignment), so the lines break exactly where
  // they break on paper. The layout counts in 64ths of a pixel: one of them more keeps a word
  // that ends at the margin on its line.
  const rtf::Seite s = rtf::SeiteVon(*document());
  // Margins that use up the paper still leave 1080 twips, three quarters of an inch, so the width
  // never becomes zero or negative. Paper of 11906 twips with margins of 1134 each gives 9638.
  const double text = rtf::TwipsZuPixel(std::max(1080, s.papierBreite - s.randLinks - s.randRechts));
  const double breite = text + 2 * document()->documentMargin() + 1.0 / 64;
  setLineWrapMode(FixedPixelWidth);
  // Rounded up, so that the box is never narrower than the text. This call makes the box set its
  // whole-pixel width on the document, so the exact page size has to follow it.
  setLineWrapColumnOrWidth(static_cast<int>(std::ceil(breite)));
  seitenbreite_ = breite;
  // The height of -1 leaves the text unpaged, as one continuous column.
  document()->setPageSize(QSizeF(breite, -1));
}

// The base class lays the document out at its own width first; the exact width is then put back,
// but only if it differs, which spares a second layout.
void RichTextBox::resizeEvent(QResizeEvent* e) {
  QTextEdit::resizeEvent(e);
  if (wieGedruckt_ && seitenbreite_ > 0 && document()->pageSize().width() != seitenbreite_)
    document()->setPageSize(QSizeF(seitenbreite_, -1));
}

// Any type other than rtfText is read as RTF. The check for RTF stands here because TextRTF would
// take other data as plain text instead of failing; on failure the present text stays.
bool RichTextBox::LoadFile(const QString& pfad, int typ, QString* fehler) {
  QByteArray daten;
  if (!vb::DateiLesen(pfad, &daten, fehler)) return false;
  if (typ == rtfText) {
    Text(vb::TextDekodieren(daten).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return true;
  }
  if (!rtf::IstRtf(daten)) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 ist keine RTF-Datei.").arg(pfad);
    return false;
  }
  TextRTF(daten);
  return true;
}

bool RichTextBox::SaveFile(const QString& pfad, int typ, QString* fehler) const {
  // toPlainText separates paragraphs with a bare line feed; the file gets CR LF, which LoadFile
  // turns back.
  if (typ == rtfText) return vb::DateiSchreiben(pfad, Text().replace(u'\n', QStringLiteral("\r\n")).toUtf8(), fehler);
  return vb::DateiSchreiben(pfad, TextRTF(), fehler);
}

QString RichTextBox::Text() const { return document()->toPlainText(); }

void RichTextBox::Text(const QString& text) { setPlainText(text); }

QByteArray RichTextBox::TextRTF() const { return rtf::Schreiben(*document()); }

void RichTextBox::TextRTF(const QByteArray& rtf) {
  if (!rtf::IstRtf(rtf)) {
    Text(vb::TextDekodieren(rtf));
    return;
  }
  QTextDocument* doc = document();
  // Switching undo off also clears its history, so no undo can lead back from the loaded text to
  // the one before.
  doc->setUndoRedoEnabled(false);
  rtf::Lesen(rtf, doc);
  doc->setUndoRedoEnabled(true);
  setTextCursor(QTextCursor(doc));
  // The loaded text may bring another paper or other margins, from which the wrap width is
  // derived.
  Umbruchbreite();
}

QByteArray RichTextBox::SelRTF() const { return rtf::SchreibenAuswahl(textCursor()); }

void RichTextBox::SelRTF(const QByteArray& rtf) {
  QTextCursor c = textCursor();
  if (rtf::IstRtf(rtf)) {
    rtf::Einfuegen(c, rtf);
  } else {
    c.insertText(vb::TextDekodieren(rtf));
  }
  setTextCursor(c);
}

// A negative start or end counts as not given. With neither, the selection is searched, or the
// whole text if there is none; with only an end, the search begins at the caret, so caret 30 and
// end 50 give 30 to 50. A hit becomes the selection, so a repeated call without a range looks only
// inside it; without a hit the selection stays and the result is -1.
int RichTextBox::Find(const QString& text, int start, int ende, int optionen) {
  const QTextCursor c = textCursor();
  int von = 0;
  int bis = -1;
  if (start < 0 && ende < 0) {
    if (c.hasSelection()) {
      von = c.selectionStart();
      bis = c.selectionEnd();
    }
  } else if (ende < 0) {
    von = start;
  } else {
    von = start < 0 ? c.position() : start;
    bis = ende;
  }
  const QTextCursor treffer = rtf::Suchen(*document(), text, von, bis, optionen);
  if (treffer.isNull()) return -1;
  setTextCursor(treffer);
  return treffer.selectionStart();
}

int RichTextBox::SelStart() const { return textCursor().selectionStart(); }

void RichTextBox::SelStart(int pos) {
  QTextCursor c = textCursor();
  // characterCount includes the closing paragraph mark: "abc" counts 4, and 3 is the last position
  // a cursor can take.
  c.setPosition(std::clamp(pos, 0, std::max(0, document()->characterCount() - 1)));
  setTextCursor(c);
}

int RichTextBox::SelLength() const {
  const QTextCursor c = textCursor();
  return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::SelLength(int laenge) {
  QTextCursor c = textCursor();
  const int start = c.selectionStart();
  // Collapsing to the start first puts the anchor there, even if the selection was drawn
  // backwards. In "Hallo", start 3 and length 10 are then cut to position 5, selecting two
  // characters.
  c.setPosition(start);
  c.setPosition(std::clamp(start + std::max(0, laenge), 0, std::max(0, document()->characterCount() - 1)),
                QTextCursor::KeepAnchor);
  setTextCursor(c);
}

QString RichTextBox::SelText() const {
  QString t = textCursor().selectedText();
  // Qt returns Unicode separators for paragraph and line breaks. They are replaced one for one, so
  // the length still agrees with SelLength.
  for (QChar& ch : t)
    if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator) ch = u'\n';
  return t;
}

void RichTextBox::SelText(const QString& text) {
  QTextCursor c = textCursor();
  rtf::AuswahlErsetzen(c, text);
  setTextCursor(c);
}

// Asks `wert` for each run of text that the selection touches and gives up with nullopt at the
// first difference. Without a selection, or when it covers only empty paragraphs and so no run,
// the cursor's own format answers.
template <class F>
auto RichTextBox::Einheitlich(F wert) const -> std::optional<decltype(wert(QTextCharFormat()))> {
  using T = decltype(wert(QTextCharFormat()));
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) return wert(c.charFormat());
  std::optional<T> ergebnis;
  const int von = c.selectionStart();
  const int bis = c.selectionEnd();
  for (QTextBlock b = document()->findBlock(von); b.isValid() && b.position() < bis; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // The ranges are half open: a bold run at 0 to 5 does not count for a selection that begins
      // at 5.
      if (f.position() + f.length() <= von || f.position() >= bis) continue;
      const T w = wert(f.charFormat());
      if (ergebnis && !(*ergebnis == w)) return std::nullopt;
      ergebnis = w;
    }
  }
  if (!ergebnis) return wert(c.charFormat());
  return ergebnis;
}

// Merging changes only the properties set in `f`, which is why each setter starts from an empty
// format: making text bold keeps its font and colour. Without a selection it applies to what is
// typed next.
void RichTextBox::FormatAnwenden(const QTextCharFormat& f) { mergeCurrentCharFormat(f); }

std::optional<bool> RichTextBox::SelBold() const {
  return Einheitlich([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
}
void RichTextBox::SelBold(bool an) {
  QTextCharFormat f;
  f.setFontWeight(an ? QFont::Bold : QFont::Normal);
  FormatAnwenden(f);
}

std::optional<bool> RichTextBox::SelItalic() const {
  return Einheitlich([](const QTextCharFormat& f) { return f.fontItalic(); });
}
void RichTextBox::SelItalic(bool an) {
  QTextCharFormat f;
  f.setFontItalic(an);
  FormatAnwenden(f);
}

std::optional<bool> RichTextBox::SelUnderline() const {
  return Einheitlich([](const QTextCharFormat& f) { return f.fontUnderline(); });
}
void RichTextBox::SelUnderline(bool an) {
  QTextCharFormat f;
  f.setFontUnderline(an);
  FormatAnwenden(f);
}

std::optional<bool> RichTextBox::SelStrikeThru() const {
  return Einheitlich([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}
void RichTextBox::SelStrikeThru(bool an) {
  QTextCharFormat f;
  f.setFontStrikeOut(an);
  FormatAnwenden(f);
}

std::optional<QString> RichTextBox::SelFontName() const {
  const QString standard = document()->defaultFont().family();
  return Einheitlich([&standard](const QTextCharFormat& f) {
    // A run may name several families, the later ones as substitutes; only the first is reported,
    // and the document's default where the run names none.
    const QStringList familien = f.property(QTextFormat::FontFamilies).toStringList();
    return familien.isEmpty() ? standard : familien.constFirst();
  });
}
void RichTextBox::SelFontName(const QString& name) {
  QTextCharFormat f;
  f.setFontFamilies(QStringList{name});
  FormatAnwenden(f);
}

std::optional<double> RichTextBox::SelFontSize() const {
  const double standard = document()->defaultFont().pointSizeF();
  return Einheitlich([standard](const QTextCharFormat& f) { return f.fontPointSize() > 0 ? f.fontPointSize() : standard; });
}
bool RichTextBox::SelFontSize(double punkte) {
  // Written as a negated range so that NaN is refused too; a refused size leaves the format
  // untouched.
  if (!(punkte >= 1 && punkte <= 1638)) return false;
  QTextCharFormat f;
  f.setFontPointSize(punkte);
  FormatAnwenden(f);
  return true;
}

std::optional<int32_t> RichTextBox::SelColor() const {
  return Einheitlich([](const QTextCharFormat& f) {
    // A run without a colour of its own has no brush and is reported as 0.
    return f.foreground().style() == Qt::NoBrush ? int32_t(0) : vb::ZahlAusFarbe(f.foreground().color());
  });
}
void RichTextBox::SelColor(int32_t farbe) {
  QTextCharFormat f;
  f.setForeground(vb::FarbeAusZahl(farbe));
  FormatAnwenden(f);
}

// Compares whole paragraphs, and justified text counts as left. Unlike in Einheitlich, a paragraph
// beginning exactly at the selection's end is included: with one starting at 10, a selection from
// 3 to 10 looks at both.
std::optional<int> RichTextBox::SelAlignment() const {
  auto art = [](const QTextBlock& b) {
    const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter) return int(rtfCenter);
    if (a & (Qt::AlignRight | Qt::AlignTrailing)) return int(rtfRight);
    return int(rtfLeft);
  };
  const QTextCursor c = textCursor();
  const QTextBlock erster = document()->findBlock(c.selectionStart());
  const int ergebnis = art(erster);
  for (QTextBlock b = erster; b.isValid() && b.position() <= c.selectionEnd(); b = b.next())
    if (art(b) != ergebnis) return std::nullopt;
  return ergebnis;
}
void RichTextBox::SelAlignment(int ausrichtung) {
  switch (ausrichtung) {
    // AlignAbsolute keeps right on the right in right-to-left paragraphs as well, where Qt would
    // otherwise mirror it.
    case rtfRight: setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
    case rtfCenter: setAlignment(Qt::AlignHCenter); break;
    default: setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
  }
  if (wieGedruckt_) Umbruchbreite();  // the box has laid the text out at its own width
}

// Builds a separate document owned by the caller. A fragment carries text and formats but not the
// document's defaults, so font, tab stops, page and header lines are copied over; runs without a
// font of their own would otherwise print in another one.
std::unique_ptr<QTextDocument> RichTextBox::AuswahlDokument() const {
  auto auswahl = std::make_unique<QTextDocument>();
  auswahl->setDefaultFont(document()->defaultFont());
  auswahl->setDefaultTextOption(document()->defaultTextOption());  // its default tab stops
  rtf::SeiteSetzen(auswahl.get(), rtf::SeiteVon(*document()));
  rtf::KopfzeilenSetzen(auswahl.get(), rtf::KopfzeilenVon(*document()));  // the letterhead prints too
  QTextCursor(auswahl.get()).insertFragment(textCursor().selection());
  rtf::BilderUebernehmen(*document(), auswahl.get());
  return auswahl;
}

bool RichTextBox::SelPrint(const QString& drucker, QString* fehler) const {
  if (!textCursor().hasSelection()) return rtf::Drucken(*document(), drucker, fehler);
  // The temporary document lives until Drucken has returned.
  return rtf::Drucken(*AuswahlDokument(), drucker, fehler);
}

bool RichTextBox::SelPrint(QPrinter& drucker, const QString& name, bool nurAuswahl, QString* fehler,
                           print::Druckdatei* offen) const {
  // Asking for the selection only when nothing is selected prints the whole document.
  if (!nurAuswahl || !textCursor().hasSelection()) return rtf::Drucken(*document(), drucker, name, fehler, offen);
  return rtf::Drucken(*AuswahlDokument(), drucker, name, fehler, offen);
}

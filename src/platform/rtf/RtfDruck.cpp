#include "platform/rtf/RtfDruck.h"

#include "platform/print/Drucker.h"
#include "platform/rtf/Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <vector>

namespace rtf {

namespace {
// The layout runs on a device of 96 pixels per inch, the unit of the document's lengths, on a
// copy of the document fifteen times as large: a pixel of the copy is a twip. Qt gives a font
// a whole number of pixels: at 96 pixels per inch an 11-point font would be 15 pixels instead
// of 14.67 and every word 2 % wider than the font's own widths, with which word processors lay
// the text out and which the printer prints. A font of any half-point size is a whole number
// of pixels of the copy (20 to the point), so the text runs as wide as on paper, and fonts,
// indents, tables and pictures keep their proportions whatever the screen.
constexpr double kFaktor = kTwipsProPixel;

QImage& Layoutgeraet() {
  static QImage geraet = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    const int proMeter = qRound(96 / 0.0254);
    i.setDotsPerMeterX(proMeter);
    i.setDotsPerMeterY(proMeter);
    return i;
  }();
  return geraet;
}

QTextCharFormat Vergroessert(QTextCharFormat f) {
  if (f.hasProperty(QTextFormat::FontPointSize)) f.setFontPointSize(f.fontPointSize() * kFaktor);
  if (f.hasProperty(QTextFormat::FontPixelSize)) f.setProperty(QTextFormat::FontPixelSize, qRound(f.intProperty(QTextFormat::FontPixelSize) * kFaktor));
  if (f.hasProperty(QTextFormat::FontLetterSpacing) && f.fontLetterSpacingType() == QFont::AbsoluteSpacing)
    f.setFontLetterSpacing(f.fontLetterSpacing() * kFaktor);
  if (f.hasProperty(QTextFormat::FontWordSpacing)) f.setFontWordSpacing(f.fontWordSpacing() * kFaktor);
  if (f.isImageFormat()) {
    QTextImageFormat bild = f.toImageFormat();
    if (bild.hasProperty(QTextFormat::ImageWidth)) bild.setWidth(bild.width() * kFaktor);
    if (bild.hasProperty(QTextFormat::ImageHeight)) bild.setHeight(bild.height() * kFaktor);
    return bild;
  }
  if (f.isTableCellFormat()) {
    QTextTableCellFormat zelle = f.toTableCellFormat();
    for (const int p : std::initializer_list<int>{QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding,
                                                  QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding,
                                                  QTextFormat::TableCellTopBorder, QTextFormat::TableCellBottomBorder,
                                                  QTextFormat::TableCellLeftBorder, QTextFormat::TableCellRightBorder,
                                                  kZeilenhoehe})
      if (zelle.hasProperty(p)) zelle.setProperty(p, zelle.doubleProperty(p) * kFaktor);
    return zelle;
  }
  return f;
}

QTextLength Vergroessert(const QTextLength& l) {
  return l.type() == QTextLength::FixedLength ? QTextLength(QTextLength::FixedLength, l.rawValue() * kFaktor) : l;
}

void Vergroessern(QTextFrame* rahmen) {
  QTextFrameFormat f = rahmen->frameFormat();
  for (const int p : {QTextFormat::FrameTopMargin, QTextFormat::FrameBottomMargin, QTextFormat::FrameLeftMargin,
                      QTextFormat::FrameRightMargin, QTextFormat::FrameBorder, QTextFormat::FramePadding,
                      QTextFormat::TableCellSpacing, QTextFormat::TableCellPadding})
    if (f.hasProperty(p)) f.setProperty(p, f.doubleProperty(p) * kFaktor);
  if (f.hasProperty(QTextFormat::FrameWidth)) f.setWidth(Vergroessert(f.width()));
  if (f.hasProperty(QTextFormat::FrameHeight)) f.setHeight(Vergroessert(f.height()));
  if (f.isTableFormat()) {
    QTextTableFormat t = f.toTableFormat();
    QList<QTextLength> breiten = t.columnWidthConstraints();
    for (QTextLength& l : breiten) l = Vergroessert(l);
    t.setColumnWidthConstraints(breiten);
    f = t;
  }
  rahmen->setFrameFormat(f);
  if (auto* tabelle = qobject_cast<QTextTable*>(rahmen))
    for (int z = 0; z < tabelle->rows(); ++z)
      for (int s = 0; s < tabelle->columns(); ++s) {
        QTextTableCell zelle = tabelle->cellAt(z, s);
        if (zelle.row() == z && zelle.column() == s) zelle.setFormat(Vergroessert(zelle.format()));
      }
  for (QTextFrame* kind : rahmen->childFrames()) Vergroessern(kind);
}

// Makes the copy `doc` fifteen times as large (see kFaktor): every length of its text,
// paragraphs, tables and pictures, and its default font and tab distance.
void Vergroessern(QTextDocument* doc) {
  QFont standard = doc->defaultFont();
  if (standard.pointSizeF() > 0) standard.setPointSizeF(standard.pointSizeF() * kFaktor);
  else if (standard.pixelSize() > 0) standard.setPixelSize(qRound(standard.pixelSize() * kFaktor));
  doc->setDefaultFont(standard);
  QTextOption option = doc->defaultTextOption();
  option.setTabStopDistance(option.tabStopDistance() * kFaktor);
  QList<QTextOption::Tab> standardTabs = option.tabs();
  for (QTextOption::Tab& t : standardTabs) t.position *= kFaktor;
  option.setTabs(standardTabs);
  doc->setDefaultTextOption(option);
  doc->setIndentWidth(doc->indentWidth() * kFaktor);
  doc->setDocumentMargin(doc->documentMargin() * kFaktor);
  QTextCursor c(doc);
  c.beginEditBlock();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat f = b.blockFormat();
    for (const int p : {QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin, QTextFormat::BlockTopMargin,
                        QTextFormat::BlockBottomMargin, QTextFormat::TextIndent})
      if (f.hasProperty(p)) f.setProperty(p, f.doubleProperty(p) * kFaktor);
    if (f.hasProperty(QTextFormat::LineHeight) && f.lineHeightType() != QTextBlockFormat::ProportionalHeight)
      f.setLineHeight(f.lineHeight() * kFaktor, f.lineHeightType());
    if (f.hasProperty(QTextFormat::TabPositions)) {
      QList<QTextOption::Tab> tabs = f.tabPositions();
      for (QTextOption::Tab& t : tabs) t.position *= kFaktor;
      f.setTabPositions(tabs);
    }
    QTextCursor(b).setBlockFormat(f);
    // the first block of a table cell keeps its character format in the cell's, made larger below
    const QTextTable* tabelle = QTextCursor(b).currentTable();
    if (!tabelle || tabelle->cellAt(b.position()).firstPosition() != b.position())
      QTextCursor(b).setBlockCharFormat(Vergroessert(b.charFormat()));
    struct Lauf {
      int anfang, laenge;
      QTextCharFormat format;
    };
    std::vector<Lauf> laeufe;
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid())
        laeufe.push_back({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
    for (const Lauf& l : laeufe) {
      QTextCursor lauf(doc);
      lauf.setPosition(l.anfang);
      lauf.setPosition(l.anfang + l.laenge, QTextCursor::KeepAnchor);
      lauf.setCharFormat(Vergroessert(l.format));
    }
  }
  for (QTextFrame* kind : doc->rootFrame()->childFrames()) Vergroessern(kind);
  c.endEditBlock();
}

// The layout gives a paragraph the space above it only after another paragraph, and the space
// below it only before another: the space after the paragraph before a table and before the one
// after it, and the space above a cell's first and below its last paragraph, would be lost. Word
// processors keep them. An empty paragraph between the table and the paragraph beside it, which
// the layout hides, makes the layout keep that paragraph's space; a cell's padding takes the
// space of its paragraphs.
void AbstaendeUmTabellen(QTextFrame* rahmen) {
  for (QTextFrame* kind : rahmen->childFrames()) {
    AbstaendeUmTabellen(kind);
    auto* tabelle = qobject_cast<QTextTable*>(kind);
    if (!tabelle) continue;
    QTextDocument* doc = tabelle->document();
    for (int z = 0; z < tabelle->rows(); ++z)
      for (int s = 0; s < tabelle->columns(); ++s) {
        QTextTableCell zelle = tabelle->cellAt(z, s);
        if (zelle.row() != z || zelle.column() != s) continue;
        const double oben = doc->findBlock(zelle.firstPosition()).blockFormat().topMargin();
        const double unten = doc->findBlock(zelle.lastPosition()).blockFormat().bottomMargin();
        if (oben <= 0 && unten <= 0) continue;
        QTextTableCellFormat f = zelle.format().toTableCellFormat();
        f.setTopPadding(f.topPadding() + oben);
        f.setBottomPadding(f.bottomPadding() + unten);
        zelle.setFormat(f);
      }
    const QTextBlock davor = doc->findBlock(tabelle->firstPosition() - 1);
    const bool amAnfang = davor.position() == rahmen->firstPosition();
    if (davor.isValid() && QTextCursor(davor).currentFrame() == rahmen && (davor.length() > 1 || !amAnfang)) {
      QTextCursor c(davor);
      c.movePosition(QTextCursor::EndOfBlock);
      c.insertBlock(QTextBlockFormat(), davor.charFormat());
    }
    // An empty paragraph right after the table, which the layout hides too, is a line of its own
    // where more follows it (the space between two tables, an empty line before the text).
    const QTextBlock danach = doc->findBlock(tabelle->lastPosition() + 1);
    const bool leereZeile = danach.length() == 1 && danach.position() < rahmen->lastPosition();
    if (danach.isValid() && QTextCursor(danach).currentFrame() == rahmen &&
        (danach.blockFormat().topMargin() > 0 || leereZeile)) {
      QTextCursor c(danach);
      c.insertBlock();
      c.movePosition(QTextCursor::PreviousBlock);
      c.setBlockFormat(QTextBlockFormat());
    }
  }
}

// The tables of the frame and the frames inside it, in document order.
void TabellenIn(QTextFrame* rahmen, std::vector<QTextTable*>* tabellen) {
  for (QTextFrame* kind : rahmen->childFrames()) {
    if (auto* t = qobject_cast<QTextTable*>(kind)) tabellen->push_back(t);
    TabellenIn(kind, tabellen);
  }
}

// The height a row's definition gives it (kZeilenhoehe, below 0 exactly so high; 0: as its text),
// held by each of its cells: by the first that begins in the row (a cell merged down from the
// row above holds that row's).
double Zeilenhoehe(const QTextTable* t, int z) {
  for (int s = 0; s < t->columns(); ++s) {
    const QTextTableCell zelle = t->cellAt(z, s);
    if (zelle.row() == z && zelle.column() == s) return zelle.format().doubleProperty(kZeilenhoehe);
  }
  return 0;
}

// A row of a given height (kZeilenhoehe) gets it once the document is laid out: its cells'
// padding below the text grows by what the text leaves of the height, or, for an exact height,
// shrinks by what the text needs more (the text then runs into the next row, where word
// processors cut it off). A row across a page end keeps what its text needs.
// The rows are measured on the whole layout: Qt lays a document out only as far as it is asked,
// and a layout left unfinished and then changed never lays out what follows the change (the
// text after the table would not be drawn). The paddings then change in one edit block, so the
// layout follows them once, not once for every cell (each change lays the whole table out anew).
void Zeilenhoehen(QTextDocument* doc) {
  std::vector<QTextTable*> tabellen;
  TabellenIn(doc->rootFrame(), &tabellen);
  struct Zugabe {
    QTextTable* tabelle;
    int zeile;
    double hoehe;
  };
  std::vector<Zugabe> zugaben;
  QAbstractTextDocumentLayout* layout = doc->documentLayout();
  layout->pageCount();  // lays the whole document out
  const double seite = doc->pageSize().height();
  auto seiteVon = [&](double y) { return seite > 0 ? std::floor(y / seite) : 0.0; };
  for (QTextTable* t : tabellen)
    for (int z = 0; z < t->rows(); ++z) {
      const double soll = Zeilenhoehe(t, z);
      if (soll == 0) continue;
      double ist = 0;
      bool geteilt = false;
      for (int s = 0; s < t->columns(); ++s) {
        const QTextTableCell zelle = t->cellAt(z, s);
        if (zelle.row() != z || zelle.column() != s || zelle.rowSpan() > 1) continue;
        const QRectF oben = layout->blockBoundingRect(doc->findBlock(zelle.firstPosition()));
        const QRectF unten = layout->blockBoundingRect(doc->findBlock(zelle.lastPosition()));
        const QTextTableCellFormat f = zelle.format().toTableCellFormat();
        ist = std::max(ist, unten.bottom() - oben.top() + f.topPadding() + f.bottomPadding() +
                                (f.topBorder() + f.bottomBorder()) / 2);
        geteilt = geteilt || seiteVon(oben.top()) != seiteVon(unten.bottom() - 1);
      }
      double hoehe = std::abs(soll) - ist;
      if (soll > 0) hoehe = std::max(0.0, hoehe);
      if (std::abs(hoehe) > 0.01 && !(geteilt && hoehe < 0)) zugaben.push_back({t, z, hoehe});
    }
  if (zugaben.empty()) return;
  QTextCursor block(doc);
  block.beginEditBlock();
  for (const Zugabe& z : zugaben)
    for (int s = 0; s < z.tabelle->columns(); ++s) {
      QTextTableCell zelle = z.tabelle->cellAt(z.zeile, s);
      // a cell merged down takes its height from the rows it spans
      if (zelle.row() != z.zeile || zelle.column() != s || zelle.rowSpan() > 1) continue;
      QTextTableCellFormat f = zelle.format().toTableCellFormat();
      f.setBottomPadding(f.bottomPadding() + z.hoehe);
      zelle.setFormat(f);
    }
  block.endEditBlock();
}

// A table that runs on over a page end begins again on the next page with its top line whole below
// the page's top, as word processors print it, and so each page holds the rows they put on it: the
// layout begins a table's rows on every page at the table's top margin, here half the widest top
// line of its cells (the other half lies inside the row).
void TabellenFortsetzen(QTextDocument* doc) {
  std::vector<QTextTable*> tabellen;
  TabellenIn(doc->rootFrame(), &tabellen);
  for (QTextTable* t : tabellen) {
    double linie = 0;
    for (int z = 0; z < t->rows(); ++z)
      for (int s = 0; s < t->columns(); ++s) {
        const QTextTableCell zelle = t->cellAt(z, s);
        if (zelle.row() == z && zelle.column() == s) linie = std::max(linie, zelle.format().toTableCellFormat().topBorder());
      }
    if (linie <= 0) continue;
    QTextTableFormat f = t->format();
    f.setTopMargin(f.topMargin() + linie / 2);
    t->setFormat(f);
  }
}

// A copy of the header, footer or text ready for the layout: the decimal stops for its text,
// the space around its tables (and, for the text, which runs over pages, where its tables begin
// on a page), no margin around it, fifteen times as large, laid out on the layout device.
void Vorbereiten(QTextDocument* doc, bool seiten) {
  DezimalstoppsAnpassen(doc);
  AbstaendeUmTabellen(doc->rootFrame());
  // before the layout: a table's changed margin lays it out anew
  if (seiten) TabellenFortsetzen(doc);
  doc->setDocumentMargin(0);
  Vergroessern(doc);
  doc->documentLayout()->setPaintDevice(&Layoutgeraet());
}

// A copy of a header or footer whose page fields show page `seite` (from 0) of `seiten`;
// nullptr when it has no page field (it prints as it is).
std::unique_ptr<QTextDocument> MitSeitenzahlen(const QTextDocument& teil, int seite, int seiten) {
  struct Feld {
    int anfang, laenge, art;
  };
  std::vector<Feld> felder;
  for (QTextBlock b = teil.begin(); b.isValid(); b = b.next())
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.isValid() && f.charFormat().hasProperty(kSeitenfeld))
        felder.push_back({f.position(), f.length(), f.charFormat().intProperty(kSeitenfeld)});
    }
  if (felder.empty()) return nullptr;
  std::unique_ptr<QTextDocument> kopie(teil.clone());
  // from the back, so the positions of the fields before stay valid
  for (auto it = felder.rbegin(); it != felder.rend(); ++it) {
    QTextCursor c(kopie.get());
    c.setPosition(it->anfang);
    c.setPosition(it->anfang + it->laenge, QTextCursor::KeepAnchor);
    const QTextCharFormat format = c.charFormat();
    c.insertText(QString::number(it->art == 1 ? seite + 1 : seiten), format);
  }
  return kopie;
}

}  // namespace

// A line across the bottom of a table cell on a page, in the pixels of the copy laid out.
struct Seiten::Linie {
  int seite;
  QRectF flaeche;
  QBrush pinsel;
};

Seiten::Seiten(const QTextDocument& doc, int papierBreite, int papierHoehe)
    : doc_(doc.clone()), kz_(std::make_unique<Kopfzeilen>(KopfzeilenVon(doc))) {
  const Seite s = SeiteVon(doc);
  // lengths of the copies, in twips (kFaktor)
  constexpr double kZoll = 1440;
  papierHoehe_ = papierHoehe;
  kopfAbstand_ = kz_->kopfAbstand;
  fussAbstand_ = kz_->fussAbstand;
  links_ = s.randLinks;
  breite_ = std::max(kZoll * 0.75, double(papierBreite - s.randLinks - s.randRechts));
  papierBreite_ = std::max(links_ + breite_, double(papierBreite));
  for (const QByteArray& rtf : kz_->rtf) {
    if (rtf.isEmpty() || kopfzeilen_.count(rtf)) continue;
    auto teil = std::make_unique<QTextDocument>();
    if (!Lesen(rtf, teil.get())) continue;
    Vorbereiten(teil.get(), false);
    teil->setTextWidth(breite_);
    Zeilenhoehen(teil.get());
    kopfzeilen_.emplace(rtf, std::move(teil));
  }
  // The text of a page lies between the margins and, as word processors place it, below a
  // header that reaches further down than the top margin and above a footer that reaches
  // further up than the bottom margin. The layout gives every page the same height: that of
  // the pages from the second (their headers may alternate, so the larger one counts). The
  // first page may have a header or footer of its own: its text ends no lower than its own
  // bottom, and a first header taller than the others pushes its text down by space before
  // the document's first table or, when it begins with a paragraph, by an empty line of that
  // height before it (the layout ignores the space above a document's first paragraph).
  const double randOben = s.randOben;
  const double randUnten = papierHoehe_ - s.randUnten;
  auto oben = [&](int seite) {
    const QTextDocument* kopf = kopfzeile(true, seite);
    return std::max(randOben, kopf ? kopfAbstand_ + kopf->documentLayout()->documentSize().height() : 0.0);
  };
  auto unten = [&](int seite) {
    const QTextDocument* fuss = kopfzeile(false, seite);
    return std::min(randUnten, fuss ? papierHoehe_ - fussAbstand_ - fuss->documentLayout()->documentSize().height()
                                    : papierHoehe_);
  };
  oben_ = std::max(oben(1), oben(2));
  hoehe_ = std::max(kZoll * 0.75, std::min(unten(1), unten(2)) - oben_);
  obenErste_ = std::min(oben(0), unten(0) - hoehe_);
  const double vorlauf = std::clamp(oben(0) - obenErste_, 0.0, hoehe_ - kZoll * 0.75);
  Vorbereiten(doc_, true);
  if (vorlauf > 0) {
    // the first block's or, when the document begins with a table, the table's space above
    QTextCursor c(doc_);
    QTextFrame* rahmen = c.currentFrame();
    while (rahmen && rahmen->parentFrame() && rahmen->parentFrame() != doc_->rootFrame()) rahmen = rahmen->parentFrame();
    if (rahmen && rahmen != doc_->rootFrame()) {
      QTextFrameFormat f = rahmen->frameFormat();
      f.setTopMargin(f.topMargin() + vorlauf);
      rahmen->setFrameFormat(f);
    } else {
      QTextBlockFormat leer;
      leer.setLineHeight(vorlauf, QTextBlockFormat::FixedHeight);
      c.insertBlock();
      c.movePosition(QTextCursor::PreviousBlock);
      c.setBlockFormat(leer);
    }
  }
  doc_->setPageSize(QSizeF(breite_, hoehe_));
  Zeilenhoehen(doc_);
  linienSammeln();
  ueberhangMessen();
}

// A line set closer than its font's height (an exact line spacing, a proportional one below
// single) has glyphs below the place the layout gives it: the last one of a page reaches into
// the next, where the layout's clip would draw it again (a second copy of its text in a PDF).
// Each page's clip begins below what the lines of the page before reach into it.
void Seiten::ueberhangMessen() {
  QAbstractTextDocumentLayout* layout = doc_->documentLayout();
  for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) {
    const QTextBlockFormat f = b.blockFormat();
    const bool enger = f.lineHeightType() == QTextBlockFormat::FixedHeight ||
                       (f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() < 100);
    const QTextLayout* zeilen = b.layout();
    if (!enger || !zeilen || zeilen->lineCount() == 0) continue;
    const double oben = layout->blockBoundingRect(b).top() - zeilen->boundingRect().top();
    for (int i = 0; i < zeilen->lineCount(); ++i) {
      const QTextLine z = zeilen->lineAt(i);
      const double anfang = oben + z.y();
      const int seite = static_cast<int>(std::floor(anfang / hoehe_)) + 1;
      const double hinein = anfang + z.height() - seite * hoehe_;
      if (hinein <= 0) continue;
      if (static_cast<int>(ueberhang_.size()) <= seite) ueberhang_.resize(seite + 1, 0.0);
      ueberhang_[seite] = std::max(ueberhang_[seite], hinein);
    }
  }
}

// The layout draws the line between two table rows with the lower one, so a row followed by one
// on the next page would end its page without its bottom line, which word processors draw. Each
// cell ending in such a row gives that line: across the cell (its text's width, the padding and
// half the lines beside it), centred on the row's bottom edge (the lowest of its cells' text,
// padding and half their bottom lines). The rows that end a page are found by halving, a few
// for each page a table runs over: measuring every row would cost as much as a layout.
void Seiten::linienSammeln() {
  std::vector<QTextTable*> tabellen;
  TabellenIn(doc_->rootFrame(), &tabellen);
  QAbstractTextDocumentLayout* layout = doc_->documentLayout();
  layout->pageCount();  // lays the whole document out
  auto seiteVon = [&](double y) { return static_cast<int>(std::floor(y / hoehe_)); };
  auto rahmen = [&](const QTextTableCell& zelle, bool letzter) {
    return layout->blockBoundingRect(doc_->findBlock(letzter ? zelle.lastPosition() : zelle.firstPosition()));
  };
  for (QTextTable* t : tabellen) {
    // the top of row z's text (of a row whose cells all come from above: that of the row above's)
    auto oben = [&](int z) {
      for (int s = 0; s < t->columns(); ++s) {
        const QTextTableCell zelle = t->cellAt(z, s);
        if (zelle.row() == z && zelle.column() == s) return rahmen(zelle, false).top();
      }
      return rahmen(t->cellAt(z, 0), false).top();
    };
    const int letzteSeite = seiteVon(oben(t->rows() - 1));
    for (int seite = seiteVon(oben(0)); seite < letzteSeite; ++seite) {
      // the first row whose text begins after this page, and the row before it
      int von = 1, bis = t->rows() - 1;
      while (von < bis) {
        const int mitte = (von + bis) / 2;
        if (seiteVon(oben(mitte)) > seite) bis = mitte; else von = mitte + 1;
      }
      const int z = von - 1;
      if (seiteVon(oben(von)) <= seite) continue;
      double unten = -1;
      for (int s = 0; s < t->columns(); ++s) {
        const QTextTableCell zelle = t->cellAt(z, s);
        if (zelle.row() != z || zelle.column() != s || zelle.rowSpan() > 1) continue;
        const QTextTableCellFormat f = zelle.format().toTableCellFormat();
        unten = std::max(unten, rahmen(zelle, true).bottom() + f.bottomPadding() + f.bottomBorder() / 2);
      }
      if (unten < 0 || seiteVon(unten - 1) != seite) continue;  // none measured, or parted by the page end
      for (int s = 0; s < t->columns(); ++s) {
        const QTextTableCell zelle = t->cellAt(z, s);
        if (zelle.column() != s || zelle.row() + zelle.rowSpan() - 1 != z) continue;
        const QTextTableCellFormat f = zelle.format().toTableCellFormat();
        if (f.bottomBorder() <= 0 || f.bottomBorderStyle() == QTextFrameFormat::BorderStyle_None) continue;
        const QRectF text = rahmen(zelle, false);
        const double links = text.left() - f.leftPadding() - f.leftBorder() / 2;
        const double rechts = text.right() + f.rightPadding() + f.rightBorder() / 2;
        const QBrush pinsel = f.bottomBorderBrush().style() == Qt::NoBrush ? QBrush(Qt::black) : f.bottomBorderBrush();
        linien_.push_back({seite, QRectF(links, unten - f.bottomBorder() / 2, rechts - links, f.bottomBorder()), pinsel});
      }
    }
  }
}

const QTextDocument* Seiten::kopfzeile(bool kopf, int seite) const {
  const auto it = kopfzeilen_.find(kz_->FuerSeite(kopf, seite));
  return it == kopfzeilen_.end() ? nullptr : it->second.get();
}

Seiten::~Seiten() { delete doc_; }

int Seiten::Anzahl() const { return std::max(1, doc_->pageCount()); }

void Seiten::Zeichnen(QPainter& maler, int seite, double pixelProZoll) const {
  const double faktor = pixelProZoll / (96.0 * kFaktor);
  maler.save();
  maler.scale(faktor, faktor);
  maler.translate(links_, (seite == 0 ? obenErste_ : oben_) - seite * hoehe_);
  // Across: the whole paper, so what reaches into the margins prints. Down: the page's part
  // of the text. The layout moves every line that would cross a page end onto the next page,
  // so a line lies on exactly one page; the layout's clip, a hair inside the page, makes it
  // skip the lines that end where this page begins (and what their glyphs reach into it,
  // ueberhangMessen) and those that begin where it ends: drawn and clipped, they would still
  // be text of this page in a PDF.
  const QRectF ausschnitt(-links_, seite * hoehe_, papierBreite_, hoehe_);
  maler.setClipRect(ausschnitt);
  constexpr double haar = 0.5 * kFaktor;
  const double ueberhang = seite < static_cast<int>(ueberhang_.size()) ? ueberhang_[seite] : 0.0;
  QAbstractTextDocumentLayout::PaintContext ctx;
  ctx.clip = ausschnitt.adjusted(0, haar + ueberhang, 0, -haar);
  ctx.palette.setColor(QPalette::Text, Qt::black);
  doc_->documentLayout()->draw(&maler, ctx);
  for (const Linie& l : linien_)
    if (l.seite == seite) maler.fillRect(l.flaeche, l.pinsel);
  maler.restore();
  for (const bool kopf : {true, false}) {
    const QTextDocument* teil = kopfzeile(kopf, seite);
    if (!teil) continue;
    const std::unique_ptr<QTextDocument> nummeriert = MitSeitenzahlen(*teil, seite, Anzahl());
    if (nummeriert) {
      // a copy of a copy already made larger
      nummeriert->setDocumentMargin(0);
      // a page number behind a decimal stop stands as a number at it
      DezimalstoppsAnpassen(nummeriert.get());
      nummeriert->documentLayout()->setPaintDevice(&Layoutgeraet());
      nummeriert->setTextWidth(breite_);
      teil = nummeriert.get();
    }
    const double hoehe = teil->documentLayout()->documentSize().height();
    maler.save();
    maler.scale(faktor, faktor);
    maler.translate(links_, kopf ? kopfAbstand_ : std::max(0.0, papierHoehe_ - fussAbstand_ - hoehe));
    QAbstractTextDocumentLayout::PaintContext teilCtx;
    teilCtx.palette.setColor(QPalette::Text, Qt::black);
    teil->documentLayout()->draw(&maler, teilCtx);
    maler.restore();
  }
}

bool Drucken(const QTextDocument& doc, const QString& drucker, QString* fehler) {
  const QString name = drucker.isEmpty() ? print::AktuellerDrucker() : drucker;
  return Drucken(doc, *print::DruckerOeffnen(name), name, fehler);
}

bool Drucken(const QTextDocument& doc, QPrinter& geraet, const QString& drucker, QString* fehler,
             print::Druckdatei* offen) {
  return Drucken(std::vector<const QTextDocument*>{&doc}, geraet, drucker, fehler, offen);
}

bool Drucken(const std::vector<const QTextDocument*>& docs, const QString& drucker, QString* fehler) {
  const QString name = drucker.isEmpty() ? print::AktuellerDrucker() : drucker;
  return Drucken(docs, *print::DruckerOeffnen(name), name, fehler);
}

bool Drucken(const std::vector<const QTextDocument*>& docs, QPrinter& geraet, const QString& drucker,
             QString* fehler, print::Druckdatei* offen) {
  if (!print::ZielSichern(geraet)) {  // no printer, and the question for a PDF file was cancelled
    if (fehler) fehler->clear();
    return false;
  }
  const QString name = print::GewaehlterDrucker(geraet, drucker);
  const QPageLayout layout = geraet.pageLayout();
  // The paper in twips from its millimetres: its size in points is rounded to whole points (A4
  // would lose 0.28 of its 595.28), and a stop at the right margin (a letter's right-aligned
  // date or amount) needs the text's whole width.
  const QRectF papier = layout.fullRect(QPageLayout::Millimeter);
  constexpr double kTwipsProMillimeter = 1440 / 25.4;
  std::vector<std::unique_ptr<Seiten>> alle;
  for (const QTextDocument* doc : docs)
    alle.push_back(std::make_unique<Seiten>(*doc, qRound(papier.width() * kTwipsProMillimeter),
                                            qRound(papier.height() * kTwipsProMillimeter)));
  print::Druckauftrag auftrag(geraet, name);
  if (!auftrag.ok()) {
    // a PDF file that cannot be made is named with the reason; a printer by its name
    if (fehler)
      *fehler = !auftrag.Fehler().isEmpty() ? auftrag.Fehler()
                                            : QStringLiteral("Der Drucker %1 kann nicht drucken.").arg(name);
    return false;
  }
  // The painter starts at the printable area; the pages are drawn from the paper's corner.
  // Copies the job does not make itself are passes over all documents.
  const QRect druckbar = layout.paintRectPixels(geraet.resolution());
  bool erste = true;
  for (int d = 0; d < auftrag.Durchgaenge(); ++d)
    for (const auto& seiten : alle)
      for (int n = 0; n < seiten->Anzahl(); ++n) {
        if (!erste) auftrag.NeueSeite();
        erste = false;
        QPainter& maler = auftrag.Maler();
        maler.save();
        maler.translate(-druckbar.left(), -druckbar.top());
        seiten->Zeichnen(maler, n, geraet.resolution());
        maler.restore();
      }
  QString dateifehler;
  if (!(offen ? auftrag.Fertigstellen(offen, &dateifehler) : auftrag.Beenden(&dateifehler))) {
    if (fehler)
      *fehler = !dateifehler.isEmpty() ? dateifehler : QStringLiteral("Der Druck auf %1 ist fehlgeschlagen.").arg(name);
    return false;
  }
  return true;
}

}  // namespace rtf

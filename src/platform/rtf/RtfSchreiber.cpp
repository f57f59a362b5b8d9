// The RTF writer: walks the document's frames, tables and blocks and writes each text
// fragment as a group with its full character format, so every run stands on its own.
#include "platform/rtf/Rtf.h"

#include "platform/vb/Dateien.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace rtf {

namespace {

int Runden(double v) { return static_cast<int>(std::lround(v)); }

// A table cell's padding in twips by side (left, top, right, bottom) as the reader reads it:
// beside the text the cell's format holds it less half the cell's border. A cell without its own
// has the table's.
using Zellpolster = std::array<int, 4>;
Zellpolster Polster(const QTextTableCellFormat& f, const QTextTableFormat& tabelle) {
  auto wert = [&](int eigenschaft) { return f.hasProperty(eigenschaft) ? f.doubleProperty(eigenschaft) : tabelle.cellPadding(); };
  const double rand = std::max(f.leftBorder(), f.rightBorder()) / 2;
  return {PixelZuTwips(wert(QTextFormat::TableCellLeftPadding) + rand), PixelZuTwips(wert(QTextFormat::TableCellTopPadding)),
          PixelZuTwips(wert(QTextFormat::TableCellRightPadding) + rand), PixelZuTwips(wert(QTextFormat::TableCellBottomPadding))};
}

class Schreiber {
 public:
  explicit Schreiber(const QTextDocument& doc) : doc_(&doc) {
    standardFamilie_ = doc.defaultFont().family();
    standardGroesse_ = doc.defaultFont().pointSizeF() > 0 ? doc.defaultFont().pointSizeF() : 12.0;
    schriften_.append({standardFamilie_, IstSymbolschrift(standardFamilie_)});
  }

  QByteArray schreiben() {
    const Seite seite = SeiteVon(*doc_);
    textbreite_ = std::max(1440, seite.papierBreite - seite.randLinks - seite.randRechts);
    rahmen(doc_->rootFrame(), false);
    // Headers and footers in the section's head, in the font and colour tables of the whole.
    const Kopfzeilen kz = KopfzeilenVon(*doc_);
    static const char* const kNamen[Kopfzeilen::kArten] = {"header", "headerl", "headerr", "headerf",
                                                            "footer", "footerl", "footerr", "footerf"};
    QByteArray kopfzeilen;
    for (int art = 0; art < Kopfzeilen::kArten; ++art) {
      const QByteArray& rtf = kz.rtf[static_cast<size_t>(art)];
      if (rtf.isEmpty()) continue;
      QTextDocument teil;
      if (!Lesen(rtf, &teil)) continue;
      kopfzeilen += QByteArray("{\\") + kNamen[art] + "\n" + rumpfVon(teil) + "}\n";
    }

    QByteArray kopf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < schriften_.size(); ++i) {
      kopf += "{\\f" + QByteArray::number(i) + (schriften_[i].symbol ? "\\fnil\\fcharset2 " : "\\fnil\\fcharset0 ");
      kopf += text(schriften_[i].familie);
      kopf += ";}";
    }
    kopf += "}\n{\\colortbl;";
    for (const QColor& c : farben_)
      kopf += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
              QByteArray::number(c.blue()) + ";";
    kopf += "}\n";
    kopf += "\\paperw" + QByteArray::number(seite.papierBreite) + "\\paperh" + QByteArray::number(seite.papierHoehe) +
            "\\margl" + QByteArray::number(seite.randLinks) + "\\margr" + QByteArray::number(seite.randRechts) +
            "\\margt" + QByteArray::number(seite.randOben) + "\\margb" + QByteArray::number(seite.randUnten) +
            "\\deftab" + QByteArray::number(std::max(1, PixelZuTwips(doc_->defaultTextOption().tabStopDistance()))) +
            (kz.gegenueber ? "\\facingp" : "") + "\\sectd\\sbknone";
    if (!kopfzeilen.isEmpty())
      kopf += (kz.ersteSeiteEigen ? "\\titlepg" : "") + QByteArray("\\headery") + QByteArray::number(kz.kopfAbstand) +
              "\\footery" + QByteArray::number(kz.fussAbstand) + "\n" + kopfzeilen;
    kopf += "\n";
    return kopf + rumpf_ + "}\n";
  }

 private:
  // Writes the blocks and tables of a frame. Every block ends with \par, the last one too (as
  // word processors write it: the \par before the closing brace begins no further paragraph);
  // table cells end their last block with \cell instead.
  void rahmen(QTextFrame* f, bool inTabelle) {
    for (QTextFrame::iterator it = f->begin(); !it.atEnd(); ++it) {
      if (QTextFrame* kind = it.currentFrame()) {
        if (auto* t = qobject_cast<QTextTable*>(kind); t && !inTabelle) {
          tabelle(t);
        } else {
          rahmen(kind, inTabelle);  // nested tables and frames inside a cell: their paragraphs
        }
        continue;
      }
      const QTextBlock b = it.currentBlock();
      block(b, inTabelle);
      if (!inTabelle) rumpf_ += "\\par\n";
      if (inTabelle && !istLetzterBlockDerZelle(b)) rumpf_ += "\\par\n";
    }
  }

  // The blocks and tables of another document (a header), written as this document's.
  QByteArray rumpfVon(const QTextDocument& teil) {
    const QTextDocument* vorher = doc_;
    QByteArray eigen = std::exchange(rumpf_, QByteArray());
    doc_ = &teil;
    rahmen(teil.rootFrame(), false);
    doc_ = vorher;
    return std::exchange(rumpf_, std::move(eigen));
  }

  bool istLetzterBlockDerZelle(const QTextBlock& b) const { return b.position() + b.length() > zellenEnde_; }

  void tabelle(QTextTable* t) {
    const QTextTableFormat tf = t->format();
    const QList<QTextLength> vorgaben = tf.columnWidthConstraints();
    QList<int> breiten;
    for (int c = 0; c < t->columns(); ++c) {
      int b = textbreite_ / std::max(1, t->columns());
      if (c < vorgaben.size()) {
        const QTextLength& l = vorgaben[c];
        if (l.type() == QTextLength::FixedLength) b = PixelZuTwips(l.rawValue());
        if (l.type() == QTextLength::PercentageLength) b = Runden(textbreite_ * l.rawValue() / 100.0);
      }
      breiten.append(std::max(b, 30));
    }
    const double tabellenLinien = tf.borderStyle() != QTextFrameFormat::BorderStyle_None ? tf.border() : 0;
    // Every row begins at the table's left edge, where the first row's first cell's text stands
    // (\trleft): its cells stand at the table's column edges, as the reader reads them.
    const QTextTableCellFormat ursprung = t->cellAt(0, 0).format().toTableCellFormat();
    const int zeilenLinks =
        PixelZuTwips(tf.leftMargin()) + Polster(ursprung, tf)[0] + PixelZuTwips(ursprung.leftBorder() / 2);
    for (int r = 0; r < t->rows(); ++r) {
      // The paddings as the reader reads them: the row's are its first cell's, a cell whose own
      // differ gives them (Word's \clpadt is the left, \clpadl the top padding). Beside the
      // text the cell's format holds the padding less half the border.
      const QTextTableCellFormat erste = t->cellAt(r, 0).format().toTableCellFormat();
      const Zellpolster zeilenPolster = Polster(erste, tf);
      QByteArray zeile = "\\trowd\\trgaph" + QByteArray::number(zeilenPolster[0]) + "\\trleft" + QByteArray::number(zeilenLinks);
      if (tf.alignment() & Qt::AlignHCenter) zeile += "\\trqc";
      static const char* const kZeilenPolster[] = {"\\trpaddl", "\\trpaddt", "\\trpaddr", "\\trpaddb"};
      static const char* const kZellPolster[] = {"\\clpadt", "\\clpadl", "\\clpadr", "\\clpadb"};
      static const char* const kEinheit[] = {"\\trpaddfl3", "\\trpaddft3", "\\trpaddfr3", "\\trpaddfb3"};
      static const char* const kZellEinheit[] = {"\\clpadft3", "\\clpadfl3", "\\clpadfr3", "\\clpadfb3"};
      for (size_t i = 0; i < zeilenPolster.size(); ++i)
        zeile += kZeilenPolster[i] + QByteArray::number(zeilenPolster[i]) + kEinheit[i];
      // the row's height, held by each of its cells (a cell merged down from above holds its first
      // row's)
      for (int c = 0; c < t->columns(); ++c) {
        const QTextTableCell zelle = t->cellAt(r, c);
        if (zelle.row() != r || zelle.column() != c) continue;
        if (zelle.format().hasProperty(kZeilenhoehe))
          zeile += "\\trrh" + QByteArray::number(PixelZuTwips(zelle.format().doubleProperty(kZeilenhoehe)));
        break;
      }
      QList<QTextTableCell> zellen;
      int rechts = zeilenLinks;
      for (int c = 0; c < t->columns(); ++c) {
        const QTextTableCell zelle = t->cellAt(r, c);
        rechts += breiten[c];
        if (zelle.column() + zelle.columnSpan() - 1 > c) continue;  // the spanning cell ends further right
        if (zelle.row() != r) zeile += "\\clvmrg";
        else if (zelle.rowSpan() > 1) zeile += "\\clvmgf";
        const QTextTableCellFormat zf = zelle.format().toTableCellFormat();
        const Zellpolster polster = Polster(zf, tf);
        for (size_t i = 0; i < polster.size(); ++i)
          if (polster[i] != zeilenPolster[i]) zeile += kZellPolster[i] + QByteArray::number(polster[i]) + kZellEinheit[i];
        // a cell's own border lines, else those of a table with lines
        const std::pair<const char*, int> raender[] = {{"\\clbrdrt", QTextFormat::TableCellTopBorder},
                                                       {"\\clbrdrl", QTextFormat::TableCellLeftBorder},
                                                       {"\\clbrdrb", QTextFormat::TableCellBottomBorder},
                                                       {"\\clbrdrr", QTextFormat::TableCellRightBorder}};
        for (const auto& [wort, eigenschaft] : raender) {
          const double breite = zf.hasProperty(eigenschaft) ? zf.doubleProperty(eigenschaft) : tabellenLinien;
          if (breite > 0) zeile += wort + QByteArray("\\brdrs\\brdrw") + QByteArray::number(std::max(1, PixelZuTwips(breite)));
        }
        const QBrush hg = zelle.format().background();
        if (hg.style() != Qt::NoBrush) zeile += "\\clcbpat" + QByteArray::number(farbe(hg.color()));
        zeile += "\\cellx" + QByteArray::number(rechts);
        zellen.append(zelle.row() == r ? zelle : QTextTableCell());
      }
      rumpf_ += zeile + "\n";
      for (const QTextTableCell& zelle : zellen) {
        if (zelle.isValid()) {
          zellenEnde_ = zelle.lastPosition();
          const int vorher = rumpf_.size();
          for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it) {
            if (QTextFrame* kind = it.currentFrame()) {
              rahmen(kind, true);
              continue;
            }
            block(it.currentBlock(), true);
            if (!istLetzterBlockDerZelle(it.currentBlock())) rumpf_ += "\\par\n";
          }
          if (rumpf_.size() == vorher) rumpf_ += "\\pard\\intbl";
        } else {
          rumpf_ += "\\pard\\intbl";
        }
        rumpf_ += "\\cell\n";
      }
      rumpf_ += "\\row\n";
    }
  }

  void block(const QTextBlock& b, bool inTabelle) {
    const QTextBlockFormat f = b.blockFormat();
    QByteArray a = "\\pard";
    if (inTabelle) a += "\\intbl";
    const Qt::Alignment aus = f.alignment() & Qt::AlignHorizontal_Mask;
    if (aus & Qt::AlignHCenter) a += "\\qc";
    else if (aus & Qt::AlignJustify) a += "\\qj";
    else if (aus & (Qt::AlignRight | Qt::AlignTrailing)) a += "\\qr";
    else a += "\\ql";
    auto laenge = [&](const char* wort, double px) {
      const int tw = PixelZuTwips(px);
      if (tw != 0) a += QByteArray(wort) + QByteArray::number(tw);
    };
    const double links = f.leftMargin() + f.indent() * doc_->indentWidth();
    laenge("\\li", links);
    laenge("\\ri", f.rightMargin());
    laenge("\\fi", f.textIndent());
    laenge("\\sb", f.topMargin());
    laenge("\\sa", f.bottomMargin());
    switch (f.lineHeightType()) {
      case QTextBlockFormat::ProportionalHeight:
        if (Runden(f.lineHeight()) != 100) a += "\\sl" + QByteArray::number(Runden(f.lineHeight() * 240 / 100)) + "\\slmult1";
        break;
      case QTextBlockFormat::FixedHeight: a += "\\sl-" + QByteArray::number(PixelZuTwips(f.lineHeight())) + "\\slmult0"; break;
      case QTextBlockFormat::MinimumHeight: a += "\\sl" + QByteArray::number(PixelZuTwips(f.lineHeight())) + "\\slmult0"; break;
      default: break;
    }
    // Qt counts the tab positions from where the first line begins (never left of the margin),
    // RTF from the margin; the default stops the reader set after the paragraph's own are left
    // to \deftab.
    const int anfang = std::max(0, PixelZuTwips(links) + PixelZuTwips(f.textIndent()));
    const QList<QTextOption::Tab> tabs = f.tabPositions();
    const qsizetype eigene = f.hasProperty(kEigeneTabs) ? std::clamp<qsizetype>(f.intProperty(kEigeneTabs), 0, tabs.size())
                                                        : tabs.size();
    for (qsizetype i = 0; i < eigene; ++i) {
      const QTextOption::Tab& t = tabs[i];
      const int position = PixelZuTwips(t.position) + anfang;
      if (position < 0) continue;
      if (IstDezimalstopp(t))
        a += "\\tqdec";
      else if (t.type == QTextOption::RightTab)
        a += "\\tqr";
      else if (t.type == QTextOption::CenterTab)
        a += "\\tqc";
      a += "\\tx" + QByteArray::number(position);
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) a += "\\pagebb";
    rumpf_ += a + "\n";
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      const QTextCharFormat cf = frag.charFormat();
      if (cf.isImageFormat()) {
        for (int i = 0; i < frag.length(); ++i) bild(cf.toImageFormat());
        continue;
      }
      const QByteArray lauf = "{" + zeichen(cf) + " " + text(frag.text(), symbolschrift(cf)) + "}";
      // a page field stays a field, so every print shows its page's number
      if (const int feld = cf.intProperty(kSeitenfeld); feld == 1 || feld == 2)
        rumpf_ += "{\\field{\\*\\fldinst " + QByteArray(feld == 1 ? "PAGE" : "NUMPAGES") + "}{\\fldrslt " + lauf + "}}";
      else
        rumpf_ += lauf;
    }
    // The paragraph mark carries the block's character format (the height of an empty line),
    // but never raised or lowered: LibreOffice joins a paragraph whose mark is written
    // superscript with the next one.
    QTextCharFormat marke = b.charFormat();
    marke.clearProperty(QTextFormat::TextVerticalAlignment);
    rumpf_ += zeichen(marke);
  }

  QString familie(const QTextCharFormat& f) const {
    QString familie;
    const QVariant fam = f.property(QTextFormat::FontFamilies);
    if (fam.isValid() && !fam.toStringList().isEmpty()) familie = fam.toStringList().constFirst();
    if (familie.isEmpty() && f.hasProperty(QTextFormat::FontFamily)) familie = f.stringProperty(QTextFormat::FontFamily);
    return familie.isEmpty() ? standardFamilie_ : familie;
  }

  // The run's font is a symbol font: by its name, or as the reader found it in the font table.
  bool symbolschrift(const QTextCharFormat& f) const {
    const QString name = familie(f);
    return IstSymbolschrift(name) || (!name.isEmpty() && f.stringProperty(kSymbolzeichensatz) == name);
  }

  QByteArray zeichen(const QTextCharFormat& f) {
    QByteArray z = "\\plain";
    z += "\\f" + QByteArray::number(schrift(familie(f), symbolschrift(f)));
    const double groesse = f.fontPointSize() > 0 ? f.fontPointSize() : standardGroesse_;
    z += "\\fs" + QByteArray::number(std::max(2, Runden(groesse * 2)));
    if (f.fontWeight() >= QFont::DemiBold) z += "\\b";
    if (f.fontItalic()) z += "\\i";
    if (f.fontUnderline()) z += "\\ul";
    if (f.fontStrikeOut()) z += "\\strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) z += "\\super";
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) z += "\\sub";
    if (f.foreground().style() != Qt::NoBrush) z += "\\cf" + QByteArray::number(farbe(f.foreground().color()));
    if (f.background().style() != Qt::NoBrush) z += "\\chcbpat" + QByteArray::number(farbe(f.background().color()));
    return z;
  }

  void bild(const QTextImageFormat& f) {
    // A picture the reader could not show goes back as it came, at the size it is shown.
    if (f.hasProperty(kBildDaten)) {
      rumpf_ += "{\\pict" + f.property(kBildArt).toByteArray() + "\\picwgoal" +
                QByteArray::number(PixelZuTwips(f.width())) + "\\pichgoal" + QByteArray::number(PixelZuTwips(f.height())) +
                "\n";
      hexZeilen(f.property(kBildDaten).toByteArray());
      rumpf_ += "}";
      return;
    }
    const QVariant r = doc_->resource(QTextDocument::ImageResource, QUrl(f.name()));
    QImage img;
    if (r.canConvert<QImage>()) img = r.value<QImage>();
    if (img.isNull() && r.canConvert<QPixmap>()) img = r.value<QPixmap>().toImage();
    if (img.isNull() && r.typeId() == QMetaType::QByteArray) img.loadFromData(r.toByteArray());
    if (img.isNull()) return;
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    img.save(&puffer, "PNG");
    const double breite = f.width() > 0 ? f.width() : img.width();
    const double hoehe = f.height() > 0 ? f.height() : img.height();
    rumpf_ += "{\\pict\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich" + QByteArray::number(img.height()) +
              "\\picwgoal" + QByteArray::number(PixelZuTwips(breite)) + "\\pichgoal" +
              QByteArray::number(PixelZuTwips(hoehe)) + "\n";
    hexZeilen(png);
    rumpf_ += "}";
  }

  void hexZeilen(const QByteArray& daten) {
    const QByteArray hex = daten.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128) rumpf_ += hex.mid(i, 128) + "\n";
  }

  int schrift(const QString& familie, bool symbol) {
    const Schriftname name{familie, symbol};
    const int i = static_cast<int>(schriften_.indexOf(name));
    if (i >= 0) return i;
    schriften_.append(name);
    return static_cast<int>(schriften_.size() - 1);
  }

  int farbe(const QColor& c) {
    const QColor rgb = c.toRgb();
    for (int i = 0; i < farben_.size(); ++i)
      if (farben_[i].rgb() == rgb.rgb()) return i + 1;
    farben_.append(rgb);
    return static_cast<int>(farben_.size());
  }

  // Text in Windows-1252 with escapes; everything outside the code page as "\u". In a symbol
  // font every character but the blank is a "\u": a reader takes that font's bytes as its
  // pictures (and a "\u" of the private area as the byte it stands for, in that font).
  static QByteArray text(const QString& s, bool symbolschrift = false) {
    QByteArray out;
    out.reserve(s.size());
    for (QChar ch : s) {
      const char16_t u = ch.unicode();
      if (u == '\\' || u == '{' || u == '}') {
        out += '\\';
        out += static_cast<char>(u);
      } else if (u == '\t') {
        out += "\\tab ";
      } else if (u == QChar::LineSeparator || u == '\n' || u == QChar::ParagraphSeparator) {
        out += "\\line ";
      } else if (u == 0x00A0) {
        out += "\\~";
      } else if (u == 0x2011) {
        out += "\\_";
      } else if (u == 0x00AD) {
        out += "\\-";
      } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
        continue;
      } else if (symbolschrift && u != ' ') {
        out += "\\u" + QByteArray::number(static_cast<int16_t>(u)) + "?";
      } else if (u < 0x80) {
        out += static_cast<char>(u);
      } else {
        const QByteArray cp = vb::Windows1252(QString(ch));
        if (cp != "?") {
          out += "\\'" + cp.toHex();
        } else {
          out += "\\u" + QByteArray::number(static_cast<int16_t>(u)) + "?";
        }
      }
    }
    return out;
  }

  const QTextDocument* doc_;
  QString standardFamilie_;
  double standardGroesse_ = 12;
  // the font table: a family, and whether it is of the symbol character set
  struct Schriftname {
    QString familie;
    bool symbol = false;
    bool operator==(const Schriftname&) const = default;
  };
  QList<Schriftname> schriften_;
  QList<QColor> farben_;
  QByteArray rumpf_;
  int textbreite_ = 9638;
  int zellenEnde_ = 0;
};

}  // namespace

QByteArray Schreiben(const QTextDocument& doc) { return Schreiber(doc).schreiben(); }

void BilderUebernehmen(const QTextDocument& von, QTextDocument* nach) {
  for (QTextBlock b = nach->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      const QUrl name(f.toImageFormat().name());
      const QVariant bild = von.resource(QTextDocument::ImageResource, name);
      if (bild.isValid()) nach->addResource(QTextDocument::ImageResource, name, bild);
    }
}

QByteArray SchreibenAuswahl(const QTextCursor& cursor) {
  QTextDocument stueck;
  if (const QTextDocument* quelle = cursor.document()) {
    stueck.setDefaultFont(quelle->defaultFont());
    stueck.setDefaultTextOption(quelle->defaultTextOption());  // its default tab stops
    SeiteSetzen(&stueck, SeiteVon(*quelle));
  }
  if (cursor.hasSelection()) {
    QTextCursor ziel(&stueck);
    ziel.insertFragment(cursor.selection());
    if (const QTextDocument* quelle = cursor.document()) BilderUebernehmen(*quelle, &stueck);
  }
  return Schreiben(stueck);
}

}  // namespace rtf

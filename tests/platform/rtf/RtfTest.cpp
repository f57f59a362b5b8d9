// The RTF reader and writer on files LibreOffice saved, the placeholder filling and the
// reader's behaviour on broken input.
#include "platform/rtf/Rtf.h"
#include "platform/rtf/Suchen.h"
#include "Hilfen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QAbstractTextDocumentLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The format of the first character of the first occurrence of `text`.
QTextCharFormat FormatVon(const QTextDocument& doc, const QString& text) {
  const QTextCursor c = rtf::Suchen(doc, text, 0, -1, rtf::GrossKlein);
  EXPECT_FALSE(c.isNull()) << text.toStdString();
  if (c.isNull()) return {};
  const QTextBlock b = doc.findBlock(c.selectionStart());
  for (auto it = b.begin(); !it.atEnd(); ++it)
    if (it.fragment().contains(c.selectionStart())) return it.fragment().charFormat();
  return {};
}

}  // namespace

// --- reading what LibreOffice wrote -------------------------------------------------

TEST(RtfLesen, FormatierungAusLibreOffice) {
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen(DateiInhalt(Fixture(QStringLiteral("formatierung.rtf"))), &doc));
  const QStringList absaetze = doc.toPlainText().split(u'\n');
  ASSERT_GE(absaetze.size(), 5);
  EXPECT_EQ(absaetze[0], QStringLiteral("Normaler Text mit fett, kursiv, unterstrichen und rot."));
  // Umlauts come as "\u252\'fc" (Unicode with a code-page fallback), a Polish name only as \u.
  EXPECT_EQ(absaetze[1], QStringLiteral("Grüße aus Überlingen"));
  EXPECT_EQ(absaetze[2], QStringLiteral("Straße – „Anführung“ € 12,50 Łódź"));
  EXPECT_EQ(absaetze[3], QStringLiteral("Sehr geehrte(r) $Name, Ihr Platz #PlatzNR am $datum."));
  EXPECT_EQ(absaetze[4], QStringLiteral("Zweite Seite"));

  EXPECT_GE(FormatVon(doc, QStringLiteral("fett")).fontWeight(), QFont::Bold);
  EXPECT_LT(FormatVon(doc, QStringLiteral("Normaler")).fontWeight(), QFont::DemiBold);
  EXPECT_TRUE(FormatVon(doc, QStringLiteral("kursiv")).fontItalic());
  EXPECT_TRUE(FormatVon(doc, QStringLiteral("unterstrichen")).fontUnderline());
  EXPECT_FALSE(FormatVon(doc, QStringLiteral(" und ")).fontUnderline());
  EXPECT_EQ(FormatVon(doc, QStringLiteral("rot")).foreground().color(), QColor(0xc0, 0, 0));
  EXPECT_EQ(FormatVon(doc, QStringLiteral("Normaler")).fontPointSize(), 12);
  EXPECT_EQ(Familie(FormatVon(doc, QStringLiteral("Normaler"))), QStringLiteral("DejaVu Sans"));
  const QTextCharFormat titel = FormatVon(doc, QStringLiteral("Grüße"));
  EXPECT_EQ(titel.fontPointSize(), 16);
  EXPECT_EQ(Familie(titel), QStringLiteral("DejaVu Serif"));
  EXPECT_TRUE(BlockMit(doc, QStringLiteral("Grüße")).blockFormat().alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(BlockMit(doc, QStringLiteral("Straße")).blockFormat().alignment() & Qt::AlignRight);
  EXPECT_EQ(FormatVon(doc, QStringLiteral("Straße")).fontPointSize(), 10);
  EXPECT_TRUE(BlockMit(doc, QStringLiteral("Zweite Seite")).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
  EXPECT_FALSE(BlockMit(doc, QStringLiteral("Straße")).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
  // The page: A4 with the margins LibreOffice wrote.
  const rtf::Seite s = rtf::SeiteVon(doc);
  EXPECT_EQ(s.papierBreite, 11906);
  EXPECT_EQ(s.papierHoehe, 16838);
  EXPECT_EQ(s.randLinks, 1134);
  EXPECT_EQ(s.randRechts, 567);
}

TEST(RtfLesen, TabelleAusLibreOffice) {
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen(DateiInhalt(Fixture(QStringLiteral("tabelle.rtf"))), &doc));
  const QTextBlock vor = BlockMit(doc, QStringLiteral("Vor der Tabelle"));
  const QTextBlock nach = BlockMit(doc, QStringLiteral("Nach der Tabelle"));
  EXPECT_EQ(QTextCursor(vor).currentTable(), nullptr);
  EXPECT_EQ(QTextCursor(nach).currentTable(), nullptr);
  QTextTable* t = QTextCursor(BlockMit(doc, QStringLiteral("Steg"))).currentTable();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->rows(), 3);
  ASSERT_EQ(t->columns(), 3);
  auto zelle = [&](int r, int c) {
    QTextCursor a = t->cellAt(r, c).firstCursorPosition();
    a.setPosition(t->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return a.selectedText();
  };
  EXPECT_EQ(zelle(0, 2), QStringLiteral("Länge"));
  EXPECT_EQ(zelle(1, 1), QStringLiteral("#z1a"));
  EXPECT_EQ(zelle(2, 0), QStringLiteral("B"));
  EXPECT_EQ(zelle(2, 2), QStringLiteral("9,00"));
  EXPECT_GE(FormatVon(doc, QStringLiteral("Platz Nr.")).fontWeight(), QFont::Bold);
  EXPECT_GT(t->cellAt(0, 0).format().toTableCellFormat().topBorder(), 0);
  // Column widths from \cellx: 2999, 5987, 9000 twips.
  const auto breiten = t->format().columnWidthConstraints();
  ASSERT_EQ(breiten.size(), 3);
  EXPECT_NEAR(breiten[0].rawValue(), 2999 / 15.0, 0.5);
  EXPECT_NEAR(breiten[2].rawValue(), (9000 - 5987) / 15.0, 0.5);
}

// --- writing and reading back ------------------------------------------------------

TEST(RtfSchreiben, RundreiseBehaeltTextFormateUndTabellen) {
  for (const QString& name : {QStringLiteral("formatierung.rtf"), QStringLiteral("tabelle.rtf")}) {
    SCOPED_TRACE(name.toStdString());
    QTextDocument erst, zweit;
    ASSERT_TRUE(rtf::Lesen(DateiInhalt(Fixture(name)), &erst));
    const QByteArray geschrieben = rtf::Schreiben(erst);
    ASSERT_TRUE(rtf::Lesen(geschrieben, &zweit));
    EXPECT_EQ(Beschreibung(zweit), Beschreibung(erst));
    EXPECT_EQ(rtf::SeiteVon(zweit), rtf::SeiteVon(erst));
    // Only ASCII in the file: umlauts as \'xx, the rest as \u.
    EXPECT_TRUE(std::all_of(geschrieben.begin(), geschrieben.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  }
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen(DateiInhalt(Fixture(QStringLiteral("formatierung.rtf"))), &doc));
  const QByteArray rtf = rtf::Schreiben(doc);
  EXPECT_TRUE(rtf.contains("Gr\\'fc\\'dfe"));
  EXPECT_TRUE(rtf.contains("\\u321?"));  // Ł is not in Windows-1252
}

TEST(RtfSchreiben, SonderzeichenEinzugTabsUndBild) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextBlockFormat bf;
  bf.setLeftMargin(rtf::TwipsZuPixel(720));
  bf.setTextIndent(rtf::TwipsZuPixel(-360));
  bf.setTabPositions({QTextOption::Tab(rtf::TwipsZuPixel(2880), QTextOption::RightTab)});
  c.setBlockFormat(bf);
  c.insertText(QStringLiteral("a\\b{c}\td") + QChar(QChar::LineSeparator) + QStringLiteral("e\u00A0f 😀"));
  c.insertBlock(QTextBlockFormat());
  QImage bild(8, 4, QImage::Format_RGB32);
  bild.fill(Qt::red);
  doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild")), bild);
  QTextImageFormat bf2;
  bf2.setName(QStringLiteral("bild"));
  bf2.setWidth(80);
  bf2.setHeight(40);
  c.insertImage(bf2);

  // Qt counts the stop from where the first line begins (360 twips), RTF from the margin; read
  // back, it stands where it stood (beside the stop at the hanging indent and the default ones).
  const QByteArray geschrieben = rtf::Schreiben(doc);
  EXPECT_TRUE(geschrieben.contains("\\tqr\\tx3240")) << geschrieben.toStdString();
  QTextDocument zurueck;
  ASSERT_TRUE(rtf::Lesen(geschrieben, &zurueck));
  const QTextBlock erster = zurueck.begin();
  EXPECT_EQ(erster.text(), QStringLiteral("a\\b{c}\td") + QChar(QChar::LineSeparator) + QStringLiteral("e\u00A0f 😀"));
  EXPECT_EQ(rtf::PixelZuTwips(erster.blockFormat().leftMargin()), 720);
  EXPECT_EQ(rtf::PixelZuTwips(erster.blockFormat().textIndent()), -360);
  const QList<QTextOption::Tab> tabs = erster.blockFormat().tabPositions();
  EXPECT_EQ(std::count_if(tabs.begin(), tabs.end(), [](const QTextOption::Tab& t) { return t.type == QTextOption::RightTab; }), 1);
  EXPECT_TRUE(tabs.contains(QTextOption::Tab(rtf::TwipsZuPixel(2880), QTextOption::RightTab)));

  const QTextBlock zweiter = erster.next();
  const QTextCharFormat f = zweiter.begin().fragment().charFormat();
  ASSERT_TRUE(f.isImageFormat());
  const QTextImageFormat img = f.toImageFormat();
  EXPECT_DOUBLE_EQ(img.width(), 80);
  EXPECT_DOUBLE_EQ(img.height(), 40);
  const QImage gelesen = zurueck.resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
  ASSERT_FALSE(gelesen.isNull());
  EXPECT_EQ(gelesen.size(), QSize(8, 4));
  EXPECT_EQ(QColor(gelesen.pixel(3, 2)), QColor(Qt::red));
}

TEST(RtfSchreiben, LetzterAbsatzBehaeltSeinFormatUndDasLetztePar) {
  // The \par before the closing brace ends the last paragraph; it begins no empty one.
  for (const QByteArray& rtf : {QByteArray("{\\rtf1 a\\par b\\par}"), QByteArray("{\\rtf1 a\\par b}")}) {
    QTextDocument doc;
    ASSERT_TRUE(rtf::Lesen(rtf, &doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a\nb")) << rtf.toStdString();
  }
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}} a\\par\\qc\\fs40 {\\b b}}", &doc));
  ASSERT_EQ(doc.blockCount(), 2);
  EXPECT_TRUE(doc.lastBlock().blockFormat().alignment() & Qt::AlignHCenter);
  EXPECT_EQ(doc.lastBlock().charFormat().fontPointSize(), 20);
  QTextDocument zurueck;
  ASSERT_TRUE(rtf::Lesen(rtf::Schreiben(doc), &zurueck));
  EXPECT_EQ(Beschreibung(zurueck), Beschreibung(doc));
}

// What we write must open in LibreOffice (checked where it is installed).
TEST(RtfSchreiben, LibreOfficeOeffnetDasGeschriebene) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  QTemporaryDir tmp;
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen(DateiInhalt(Fixture(QStringLiteral("tabelle.rtf"))), &doc));
  QTextCursor c(&doc);
  c.movePosition(QTextCursor::End);
  c.insertBlock();
  c.insertText(QStringLiteral("Grüße Łódź"));
  // A paragraph whose mark is superscript stays apart from the next one.
  QTextCharFormat hoch;
  hoch.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  c.insertBlock();
  c.insertText(QStringLiteral("m"));
  c.insertText(QStringLiteral("2"), hoch);
  c.setBlockCharFormat(hoch);
  c.insertBlock(QTextBlockFormat(), QTextCharFormat());
  c.insertText(QStringLiteral("Fläche"));
  QFile f(tmp.filePath(QStringLiteral("geschrieben.rtf")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(rtf::Schreiben(doc));
  f.close();
  const QString text = QString::fromUtf8(
      DateiInhalt(LibreOfficeUmwandeln({f.fileName()}, QStringLiteral("txt:Text (encoded):UTF8"), tmp.path()).value(0)));
  EXPECT_TRUE(text.contains(QStringLiteral("Vor der Tabelle"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Länge")));
  EXPECT_TRUE(text.contains(QStringLiteral("#z2a")));
  EXPECT_TRUE(text.contains(QStringLiteral("Grüße Łódź")));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("m2\\r?\\nFläche")))) << text.toStdString();
}

// --- placeholders --------------------------------------------------------------------

TEST(RtfPlatzhalter, ErsetzenBehaeltDasZeichenformat) {
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen(DateiInhalt(Fixture(QStringLiteral("formatierung.rtf"))), &doc));
  // "$Name" is bold, "#PlatzNR" italic in the template; the search ignores letter case.
  EXPECT_TRUE(rtf::Ersetzen(&doc, QStringLiteral("$name"), QStringLiteral("Müller")));
  EXPECT_TRUE(rtf::Ersetzen(&doc, QStringLiteral("#PLATZnr"), QStringLiteral("100123")));
  EXPECT_TRUE(rtf::Ersetzen(&doc, QStringLiteral("$datum"), QStringLiteral("01.02.2024")));
  EXPECT_FALSE(rtf::Ersetzen(&doc, QStringLiteral("$fehlt"), QStringLiteral("x")));
  EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Sehr geehrte(r) Müller, Ihr Platz 100123 am 01.02.2024.")));
  EXPECT_GE(FormatVon(doc, QStringLiteral("Müller")).fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatVon(doc, QStringLiteral("100123")).fontItalic());
  EXPECT_LT(FormatVon(doc, QStringLiteral("100123")).fontWeight(), QFont::DemiBold);
  EXPECT_EQ(Familie(FormatVon(doc, QStringLiteral("Müller"))), QStringLiteral("DejaVu Sans"));
  // The filled page writes and reads back with its formats.
  QTextDocument zurueck;
  ASSERT_TRUE(rtf::Lesen(rtf::Schreiben(doc), &zurueck));
  EXPECT_GE(FormatVon(zurueck, QStringLiteral("Müller")).fontWeight(), QFont::Bold);
}

TEST(RtfPlatzhalter, GanzesWortUndGrossKlein) {
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen("{\\rtf1\\ansi #z13a #z13 #z1 #Z1x\\par}", &doc));
  struct Fall {
    const char* text;
    int optionen;
    int position;  // -1: not found
  };
  const Fall faelle[] = {
      {"#z1", 0, 0},                            // anywhere: the start of "#z13a"
      {"#z1", rtf::GanzesWort, 11},             // whole word: neither "#z13a" nor "#z13"
      {"#z13", rtf::GanzesWort, 6},
      {"#z1x", rtf::GrossKlein, -1},            // "#Z1x" differs in case
      {"#z1x", 0, 15},
      {"#Z1", rtf::GrossKlein | rtf::GanzesWort, -1},
  };
  for (const Fall& f : faelle) {
    const QTextCursor c = rtf::Suchen(doc, QString::fromUtf8(f.text), 0, -1, f.optionen);
    EXPECT_EQ(c.isNull() ? -1 : c.selectionStart(), f.position) << f.text << " " << f.optionen;
  }
  // In a table cell, and every occurrence.
  ASSERT_TRUE(rtf::Lesen(DateiInhalt(Fixture(QStringLiteral("tabelle.rtf"))), &doc));
  EXPECT_TRUE(rtf::Ersetzen(&doc, QStringLiteral("#z2a"), QStringLiteral("100002")));
  QTextTable* t = QTextCursor(BlockMit(doc, QStringLiteral("100002"))).currentTable();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->cellAt(QTextCursor(BlockMit(doc, QStringLiteral("100002")))).row(), 2);
  QTextDocument mehrfach;
  mehrfach.setPlainText(QStringLiteral("#a #a #A"));
  EXPECT_EQ(rtf::AlleErsetzen(&mehrfach, QStringLiteral("#a"), QStringLiteral("#a#a")), 3);
  EXPECT_EQ(mehrfach.toPlainText(), QStringLiteral("#a#a #a#a #a#a"));
}

// --- broken input ------------------------------------------------------------------------

TEST(RtfLesen, KaputteEingabenHaengenUndAbstuerzenNicht) {
  const QByteArray tief(200000, '{');
  const QByteArray faelle[] = {
      "",
      "kein rtf",
      "{\\rtf",
      "{\\rtf1",
      "{\\rtf1 }}}}}} Text dahinter",
      "{\\rtf1 {\\b offen",
      "{\\rtf1 \\'",
      "{\\rtf1 \\'4",
      "{\\rtf1 \\",
      "{\\rtf1 \\u-32768? \\u99999999999999999 \\uc999 \\u65 AB}",
      "{\\rtf1 \\fs-5 a\\fs999999999999 b\\f-3 c\\cf99999 d\\highlight-1 e}",
      "{\\rtf1 \\bin99999999999 abc}",
      "{\\rtf1 {\\pict\\pngblip\\bin5 ab}}",
      "{\\rtf1 {\\pict\\pngblip 89504e470d0a1a0a0000}}",
      "{\\rtf1 {\\pict\\dibitmap0 28000000ffffffffffffffff0100080000000000}}",
      "{\\rtf1 \\cell\\cell\\row\\row \\intbl x\\cell y}",
      "{\\rtf1 \\trowd\\cellx-99999999\\cellx0\\cellx0 \\intbl a\\cell b\\cell c\\cell d\\row\\pard e}",
      "{\\rtf1 {\\fonttbl{\\f0 A;}{\\f0 B;}{\\f\\fcharset204;}}{\\colortbl;\\red300\\green-1;;} \\f0 x}",
      "{\\rtf1 \\page\\page\\sect\\sect\\par\\line\\tab}",
      "{\\rtf1 {\\*\\unbekannt {\\b geheim}} sichtbar {\\v versteckt}}",
      "{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz12345678901234567890 x}",
      "{\\rtf1 " + tief + "tief",
  };
  for (const QByteArray& f : faelle) {
    QElapsedTimer uhr;
    uhr.start();
    QTextDocument doc;
    rtf::Lesen(f, &doc);
    rtf::Schreiben(doc);
    EXPECT_LT(uhr.elapsed(), 5000) << f.left(60).toStdString();
  }
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen("{\\rtf1 {\\*\\unbekannt {\\b geheim}} sichtbar {\\v versteckt}}", &doc));
  EXPECT_EQ(doc.toPlainText(), QStringLiteral(" sichtbar "));
  QString fehler;
  EXPECT_FALSE(rtf::Lesen("kein rtf", &doc, &fehler));
  EXPECT_FALSE(fehler.isEmpty());
}

// Inputs the fuzzer made (tests/platform/rtf/fuzz): unusual tables, pictures, escapes and
// groups, and any input that ever crashed the reader. Each must read and write back.
TEST(RtfLesen, FuzzerEingaben) {
  const QDir dir(Fixture(QStringLiteral("fuzz")));
  const QStringList namen = dir.entryList(QDir::Files);
  EXPECT_FALSE(namen.isEmpty());
  for (const QString& name : namen) {
    SCOPED_TRACE(name.toStdString());
    QTextDocument doc;
    rtf::Lesen(DateiInhalt(dir.filePath(name)), &doc);
    QTextDocument zurueck;
    rtf::Lesen(rtf::Schreiben(doc), &zurueck);
    EXPECT_EQ(zurueck.toPlainText(), doc.toPlainText());
  }
}

// --- input from other word processors ---------------------------------------------------

namespace {

// The pictures of a document the reader kept without showing them: their data and kind.
struct Behalten {
  QByteArray daten, art;
  double breite, hoehe;
};
std::vector<Behalten> BehalteneBilder(const QTextDocument& doc) {
  std::vector<Behalten> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.isImageFormat() && f.hasProperty(rtf::kBildDaten))
        out.push_back({f.property(rtf::kBildDaten).toByteArray(), f.property(rtf::kBildArt).toByteArray(),
                       f.toImageFormat().width(), f.toImageFormat().height()});
    }
  return out;
}

QString GelesenerText(const QByteArray& rtf) {
  QTextDocument doc;
  EXPECT_TRUE(rtf::Lesen(rtf, &doc));
  return doc.toPlainText();
}

}  // namespace

TEST(RtfFremd, MetafileBleibenBeimSpeichernByteFuerByte) {
  const QByteArray wmf = QByteArray::fromHex(
      "010009000003130000000000070000000000070000001b04f401e80300000000030000000000");
  const QByteArray emf = QByteArray::fromHex("0100000084000000000000000000000064000000320000000000000000000000");
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen(DateiInhalt(Fixture(QStringLiteral("bild-wmf.rtf"))), &doc));
  // The WMF and the EMF stand as frames of their size; the WMF copy for old readers is not shown.
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("Logo:") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("\n") +
                                   QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" Ende"));
  std::vector<Behalten> bilder = BehalteneBilder(doc);
  ASSERT_EQ(bilder.size(), 2u);
  EXPECT_EQ(bilder[0].daten, wmf);
  EXPECT_EQ(bilder[0].art, QByteArray("\\wmetafile8\\picw1000\\pich500"));
  EXPECT_DOUBLE_EQ(bilder[0].breite, rtf::TwipsZuPixel(567));
  EXPECT_EQ(bilder[1].daten, emf);
  EXPECT_DOUBLE_EQ(bilder[1].hoehe, rtf::TwipsZuPixel(720));
  // Written and read again (twice): the same bytes, kind and size.
  QByteArray geschrieben = rtf::Schreiben(doc);
  for (int runde = 0; runde < 2; ++runde) {
    QTextDocument zurueck;
    ASSERT_TRUE(rtf::Lesen(geschrieben, &zurueck));
    const std::vector<Behalten> wieder = BehalteneBilder(zurueck);
    ASSERT_EQ(wieder.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(wieder[i].daten, bilder[i].daten);
      EXPECT_EQ(wieder[i].art, bilder[i].art);
      EXPECT_DOUBLE_EQ(wieder[i].breite, bilder[i].breite);
      EXPECT_DOUBLE_EQ(wieder[i].hoehe, bilder[i].hoehe);
    }
    geschrieben = rtf::Schreiben(zurueck);
  }
  EXPECT_TRUE(geschrieben.contains("{\\pict\\wmetafile8\\picw1000\\pich500\\picwgoal567\\pichgoal283\n" + wmf.toHex() + "\n}"));
  EXPECT_TRUE(geschrieben.contains("\\emfblip"));
}

TEST(RtfFremd, TextrahmenStehtImText) {
  QTextDocument doc;
  QByteArray vorlage = DateiInhalt(Fixture(QStringLiteral("textrahmen.rtf")));
  ASSERT_TRUE(rtf::Lesen(vorlage, &doc));
  // The frame's paragraphs where it is anchored; the old drawing-object copy is not read.
  EXPECT_EQ(doc.toPlainText(),
            QStringLiteral("An\nNAME\nSTRASSE\nBetreff: Liegeplatz\nSehr geehrte Damen und Herren,"));
  EXPECT_EQ(FormatVon(doc, QStringLiteral("STRASSE")).fontPointSize(), 10);
  EXPECT_EQ(FormatVon(doc, QStringLiteral("Betreff")).fontPointSize(), 12);
  // Text before and after a frame anchored inside a paragraph, and a frame in a table cell.
  EXPECT_EQ(GelesenerText("{\\rtf1 vor{\\shp{\\*\\shpinst{\\shptxt \\pard A\\par B}}{\\shprslt C}}nach\\par}"),
            QStringLiteral("vor\nA\nB\nnach"));
  QTextDocument zelle;
  ASSERT_TRUE(rtf::Lesen("{\\rtf1 \\trowd\\cellx2000\\cellx4000\\pard\\intbl "
                         "{\\shp{\\*\\shpinst{\\shptxt \\pard\\itap0 A\\par B\\par}}}x\\cell y\\cell\\row\\pard nach\\par}",
                         &zelle));
  QTextTable* t = QTextCursor(BlockMit(zelle, QStringLiteral("A"))).currentTable();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->columns(), 2);
  EXPECT_EQ(t->rows(), 1);
  EXPECT_EQ(QTextCursor(BlockMit(zelle, QStringLiteral("y"))).currentTable(), t);
}

TEST(RtfFremd, TabellenEinzugUndVerschachtelt) {
  // The first cell's text starts at the row's left edge (\trleft), as LibreOffice lays out a
  // table of Word: the table stands its padding (\trgaph) further left.
  auto tabelle = [](QTextDocument* doc, const QByteArray& links) {
    EXPECT_TRUE(rtf::Lesen("{\\rtf1 vor\\par\\trowd\\trgaph108\\trleft" + links +
                               "\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\\pard nach\\par}",
                           doc));
    doc->setDocumentMargin(20);
    QTextTable* t = QTextCursor(BlockMit(*doc, QStringLiteral("a"))).currentTable();
    EXPECT_NE(t, nullptr);
    return t;
  };
  QTextDocument doc, ohne;
  QTextTable* t = tabelle(&doc, "-108");
  QTextTable* ohneEinzug = tabelle(&ohne, "0");
  ASSERT_TRUE(t && ohneEinzug);
  EXPECT_EQ(rtf::PixelZuTwips(t->format().leftMargin()), -216);
  EXPECT_EQ(rtf::PixelZuTwips(t->cellAt(0, 0).format().toTableCellFormat().leftPadding()), 108);
  EXPECT_EQ(rtf::PixelZuTwips(t->format().columnWidthConstraints().value(0).rawValue()), 2108);
  EXPECT_NEAR(doc.documentLayout()->frameBoundingRect(t).left(),
              ohne.documentLayout()->frameBoundingRect(ohneEinzug).left() - rtf::TwipsZuPixel(108), 1.0);
  EXPECT_TRUE(rtf::Schreiben(doc).contains("\\trleft-108"));

  // The text for readers without nested tables is not read besides the nested cells.
  const QString text = GelesenerText(
      "{\\rtf1 \\trowd\\cellx4000\\pard\\intbl\\itap1 aussen\\par"
      "\\pard\\intbl\\itap2 innen1\\nestcell innen2\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}"
      "{\\nonesttables innen1\\tab innen2\\par}\\pard\\intbl\\itap1 \\cell\\row\\pard nach\\par}");
  EXPECT_EQ(text.count(QStringLiteral("innen1")), 1) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("nach")));

  // Cells a writer put into the nested row's definition are the nested row's; its table words
  // leave the outer row as it is.
  QTextDocument innen;
  ASSERT_TRUE(rtf::Lesen("{\\rtf1 \\trowd\\cellx3000\\cellx6000"
                         "\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\cellx500\\clbrdrt\\brdrs\\cellx1000 "
                         "\\pard\\intbl\\itap2 innen1\\nestcell innen2\\nestcell\\nestrow}{\\nonesttables innen1\\tab innen2\\par}"
                         "\\pard\\intbl\\itap1 links\\cell rechts\\cell\\row\\pard nach\\par}",
                         &innen));
  ASSERT_EQ(innen.toPlainText().count(QStringLiteral("innen1")), 1) << innen.toPlainText().toStdString();
  QTextTable* aussen = QTextCursor(BlockMit(innen, QStringLiteral("links"))).currentTable();
  ASSERT_NE(aussen, nullptr);
  EXPECT_EQ(aussen->rows(), 1);
  EXPECT_EQ(aussen->columns(), 2);
  EXPECT_EQ(rtf::PixelZuTwips(aussen->format().columnWidthConstraints().value(1).rawValue()), 3000);
  EXPECT_EQ(QTextCursor(BlockMit(innen, QStringLiteral("innen2"))).currentTable(), aussen);
  EXPECT_EQ(aussen->cellAt(BlockMit(innen, QStringLiteral("innen2")).position()).column(), 0);
  EXPECT_EQ(aussen->cellAt(BlockMit(innen, QStringLiteral("rechts")).position()).column(), 1);
  EXPECT_EQ(BlockMit(innen, QStringLiteral("innen2")).text(), QStringLiteral("innen1\tinnen2\t"));
  EXPECT_EQ(QTextCursor(BlockMit(innen, QStringLiteral("nach"))).currentTable(), nullptr);
}

namespace {

// The shape of the document's first table, a row a line: each cell that begins in the row by its
// column, its columns spanned after "x", its rows after "v", and its text in brackets, the row's
// height (kZeilenhoehe) after "h"; then its column widths in twips.
QString Tabellengestalt(const QTextDocument& doc) {
  QTextTable* t = nullptr;
  for (QTextFrame* f : doc.rootFrame()->childFrames())
    if ((t = qobject_cast<QTextTable*>(f))) break;
  if (!t) return QStringLiteral("keine Tabelle");
  QStringList zeilen;
  for (int z = 0; z < t->rows(); ++z) {
    QStringList zellen;
    for (int s = 0; s < t->columns(); ++s) {
      const QTextTableCell c = t->cellAt(z, s);
      if (c.row() != z || c.column() != s) continue;
      QTextCursor text = c.firstCursorPosition();
      text.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      zellen << QString::number(s) + (c.columnSpan() > 1 ? QStringLiteral("x%1").arg(c.columnSpan()) : QString()) +
                    (c.rowSpan() > 1 ? QStringLiteral("v%1").arg(c.rowSpan()) : QString()) + u'[' + text.selectedText() + u']';
    }
    for (int s = 0; s < t->columns(); ++s) {
      const QTextTableCell c = t->cellAt(z, s);
      if (c.row() != z || c.column() != s) continue;
      if (c.format().hasProperty(rtf::kZeilenhoehe))
        zellen << QStringLiteral("h%1").arg(rtf::PixelZuTwips(c.format().doubleProperty(rtf::kZeilenhoehe)));
      break;
    }
    zeilen << zellen.join(u' ');
  }
  QStringList breiten;
  for (const QTextLength& l : t->format().columnWidthConstraints()) breiten << QString::number(rtf::PixelZuTwips(l.rawValue()));
  return zeilen.join(QStringLiteral(" | ")) + QStringLiteral(" / ") + breiten.join(u' ');
}

}  // namespace

// A table's columns are the union of its rows' cell edges and each cell spans the columns it
// covers; a cell merged down below one merged down (\clvmgf, \clvmrg) is one cell with it; what
// the writer writes reads back as the same table.
TEST(RtfLesen, TabellenspaltenAusAllenZeilen) {
  const struct {
    const char* name;
    QByteArray zeilen;
    QString gestalt;
  } faelle[] = {
      {"title over four columns, total row",
       "\\trowd\\cellx4000\\pard\\intbl T\\cell\\row\\trowd\\cellx1000\\cellx2000\\cellx3000\\cellx4000"
       "\\pard\\intbl a\\cell b\\cell c\\cell d\\cell\\row\\trowd\\cellx3000\\cellx4000\\pard\\intbl S\\cell E\\cell\\row",
       QStringLiteral("0x4[T] | 0[a] 1[b] 2[c] 3[d] | 0x3[S] 3[E] / 1000 1000 1000 1000")},
      {"a later row brings an edge",
       "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\\trowd\\cellx1000\\cellx2000\\cellx4000"
       "\\pard\\intbl c\\cell d\\cell e\\cell\\row",
       QStringLiteral("0x2[a] 2[b] | 0[c] 1[d] 2[e] / 1000 1000 2000")},
      {"a row beginning further right",
       "\\trowd\\trgaph108\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row"
       "\\trowd\\trgaph108\\trleft1000\\trrh400\\cellx4000\\pard\\intbl c\\cell\\row",
       QStringLiteral("0x2[a] 2[b] | 0[] 1x2[c] h400 / 1000 1000 2000")},
      {"merged down over three rows",
       "\\trowd\\clvmgf\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\\trowd\\clvmrg\\cellx2000\\cellx4000"
       "\\pard\\intbl \\cell c\\cell\\row\\trowd\\clvmrg\\cellx2000\\cellx4000\\pard\\intbl \\cell d\\cell\\row",
       QStringLiteral("0v3[a] 1[b] | 1[c] | 1[d] / 2000 2000")},
      {"merged down without a first",
       "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\\trowd\\clvmrg\\cellx2000\\cellx4000"
       "\\pard\\intbl x\\cell c\\cell\\row",
       QStringLiteral("0[a] 1[b] | 0[x] 1[c] / 2000 2000")},
      {"more cells than edges",
       "\\trowd\\cellx2000\\pard\\intbl a\\cell b\\cell\\row", QStringLiteral("0[a] 1[b] / 2000 1440")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    QTextDocument doc;
    ASSERT_TRUE(rtf::Lesen("{\\rtf1 " + f.zeilen + "\\pard nach\\par}", &doc));
    EXPECT_EQ(Tabellengestalt(doc), f.gestalt);
    QTextDocument wieder;
    ASSERT_TRUE(rtf::Lesen(rtf::Schreiben(doc), &wieder));
    EXPECT_EQ(Tabellengestalt(wieder), f.gestalt);
  }
}

TEST(RtfFremd, SymbolzeichenCodepagesUndUnicodeKopien) {
  const QByteArray schriften =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\ftech\\fcharset2 Symbol;}"
      "{\\f2\\fnil\\fcharset2 Wingdings;}{\\f3\\fnil\\fcharset128 MS Mincho;}{\\f4\\fnil\\fcharset136 MingLiU;}"
      "{\\f5\\fnil\\fcharset0 Symbol;}{\\f6\\fnil Wingdings;}}";
  struct Fall {
    const char* rtf;
    const char16_t* text;
  };
  const Fall faelle[] = {
      {"{\\f1 \\'b7}", u"•"},                               // bullet of the Symbol font
      {"{\\f2 \\'a7 \\'a7}", u"▪ ▪"},                       // small square of Wingdings
      {"{\\f0 \\'b7}", u"·"},                               // in a text font: the middle dot
      {"{\\f5 \\'b7}", u"•"},                               // named Symbol, of the ANSI character set
      {"{\\listtext\\f5 \\'b7\\tab}x", u"•\tx"},
      {"{\\f6 \\'a7}", u"▪"},                               // named Wingdings, of no character set
      {"{\\listtext\\f1 \\u-3913\\'b7\\tab}x", u"•\tx"},   // \u in the private area of the symbol font
      {"\\u61623?", u"•"},
      {"\\u-3929?", u"▪"},
      {"{\\f2 \\u-3929?}", u"▪"},
      {"a{\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt }}b", u"a•b"},  // empty result
      {"{\\field{\\*\\fldinst {SYMBOL 167 \\\\f \"Wingdings\"}}{\\fldrslt}}", u"▪"},
      {"{\\field{\\*\\fldinst SYMBOL 65}{\\fldrslt }}", u"A"},
      {"{\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Symbol\"}{\\fldrslt {\\f1 \\'b7}}}", u"•"},  // the result only once
      {"{\\field{\\*\\fldinst PAGE}{\\fldrslt }}x", u"1x"},  // a page field without result: its placeholder
      {"{\\field{\\*\\fldinst { NUMPAGES \\\\* MERGEFORMAT }}}/\\chpgn x", u"1/1x"},
      {"{\\upr{\\f0 Lodz}{\\*\\ud{\\f0 \\u321?\\'f3d\\u378?}}} x", u"Łódź x"},
      {"{\\f3 \\'93\\'fa\\'96\\'7b\\'8c\\'ea\\'b1}", u"日本語ｱ"},  // Shift-JIS by the font's character set
      {"{\\f4 \\uc2\\u20013\\'a4\\'a4\\uc1 \\'a4\\'e5}", u"中文"},   // Big5, with and without Unicode copy
      {"{\\f4 \\u20013\\'a4\\'a4\\u25991\\'a4\\'e5 a}", u"中文 a"},  // \uc1, yet copies of two bytes
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(GelesenerText(schriften + f.rtf + "}"), QString::fromUtf16(f.text)) << f.rtf;
  // Code pages of the document: Big5, GBK, Korean.
  EXPECT_EQ(GelesenerText("{\\rtf1\\ansi\\ansicpg950 \\'a4\\'a4\\'a4\\'e5 a}"), QStringLiteral("中文 a"));
  EXPECT_EQ(GelesenerText("{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\'ce\\'c4}"), QStringLiteral("中文"));
  EXPECT_EQ(GelesenerText("{\\rtf1\\ansi\\ansicpg949 \\'c7\\'d1\\'b1\\'b9}"), QStringLiteral("한국"));
  EXPECT_EQ(GelesenerText("{\\rtf1\\ansi\\ansicpg932 \\'93\\par x}"), QStringLiteral("\nx"));  // a lone lead byte
}

TEST(RtfFremd, TiefVerschachtelterTextBleibt) {
  const QByteArray tief = QByteArray(300, '{') + "{\\b tief}" + QByteArray(300, '}');
  EXPECT_EQ(GelesenerText("{\\rtf1 vor " + tief + " nach}"), QStringLiteral("vor tief nach"));
  // Formats of the deep groups end with them.
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen("{\\rtf1 " + QByteArray(260, '{') + "a{\\b b}c" + QByteArray(260, '}') + "}", &doc));
  EXPECT_EQ(doc.toPlainText(), QStringLiteral("abc"));
  EXPECT_GE(FormatVon(doc, QStringLiteral("b")).fontWeight(), QFont::Bold);
  EXPECT_LT(FormatVon(doc, QStringLiteral("c")).fontWeight(), QFont::DemiBold);
  EXPECT_EQ(GelesenerText("{\\rtf1 vor " + QByteArray(1000, '{') + "offen"), QStringLiteral("vor offen"));
}

TEST(RtfSchreiben, HochgestellteAbsatzmarkeTrenntDieAbsaetze) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextCharFormat hoch;
  hoch.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  c.insertText(QStringLiteral("m"));
  c.insertText(QStringLiteral("2"), hoch);
  c.setBlockCharFormat(hoch);
  c.insertBlock(QTextBlockFormat(), QTextCharFormat());
  c.insertText(QStringLiteral("Fläche"));
  const QByteArray geschrieben = rtf::Schreiben(doc);
  // The superscript ends with its run; the paragraph mark is written upright.
  EXPECT_FALSE(QString::fromLatin1(geschrieben).contains(QRegularExpression(QStringLiteral(R"(\\super[^}]*\\par)"))))
      << geschrieben.toStdString();
  QTextDocument zurueck;
  ASSERT_TRUE(rtf::Lesen(geschrieben, &zurueck));
  EXPECT_EQ(zurueck.toPlainText(), QStringLiteral("m2\nFläche"));
  EXPECT_EQ(FormatVon(zurueck, QStringLiteral("2")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(FormatVon(zurueck, QStringLiteral("Fläche")).verticalAlignment(), QTextCharFormat::AlignNormal);
}

TEST(RtfFremd, ListenOhneEigeneMarkeAusDerListentabelle) {
  const QByteArray rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\n"
      "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23\\levelfollow0\\levelstartat1"
      "{\\leveltext\\leveltemplateid5\\'01\\u-3913 ?;}{\\levelnumbers;}\\f1\\fi-360\\li720}"
      "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'02\\'01);}{\\levelnumbers\\'01;}}{\\listname ;}\\listid100}\n"
      "{\\list{\\listlevel\\levelnfc0\\levelfollow1\\levelstartat3{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid200}}\n"
      "{\\*\\listoverridetable{\\listoverride\\listid100\\listoverridecount0\\ls1}"
      "{\\listoverride\\listid200\\listoverridecount0\\ls2}}\n"
      "\\pard\\ls1\\ilvl0 Eins\\par\\pard\\ls1\\ilvl1 Unter\\par\\pard\\ls1\\ilvl1 Unter2\\par\\pard\\ls1\\ilvl0 Zwei\\par"
      "\\pard\\ls2 Drei\\par\\pard\\ls2 Vier\\par\\pard Normal\\par"
      "{\\listtext\\f1 \\'b7\\tab}\\pard\\ls1\\ilvl0 Mit eigener\\par"
      // blanks before the paragraph's own bullet text follow it; without one, the list's bullet
      "\\pard\\ls1\\ilvl0  {\\listtext\\f1 \\'b7\\tab}Blank davor\\par\\pard\\ls1\\ilvl0  {\\b fett}\\par}";
  EXPECT_EQ(GelesenerText(rtf), QStringLiteral("•\tEins\na)\tUnter\nb)\tUnter2\n•\tZwei\n3. Drei\n4. Vier\nNormal\n•\tMit eigener\n"
                                               "•\t Blank davor\n•\t fett"));
}

// Bullets from a font named Symbol that a writer gave no symbol character set: from the list
// table and from the old-style numbering. Text this program puts in such a font reads back as
// it was.
TEST(RtfFremd, SymbolschriftOhneSymbolzeichensatz) {
  const QByteArray rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fnil\\fcharset0 Symbol;}}\n"
      "{\\*\\listtable{\\list{\\listlevel\\levelnfc23\\levelfollow0{\\leveltext\\'01\\'b7;}{\\levelnumbers;}\\f1}"
      "\\listid100}}{\\*\\listoverridetable{\\listoverride\\listid100\\listoverridecount0\\ls1}}\n"
      "\\pard\\ls1 Eins\\par\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}Zwei\\par}";
  EXPECT_EQ(GelesenerText(rtf), QStringLiteral("•\tEins\n•\tZwei"));

  QTextDocument doc;
  QTextCursor c(&doc);
  for (const QString& familie : {QStringLiteral("Symbol"), QStringLiteral("Wingdings")}) {
    QTextCharFormat f;
    f.setFontFamilies({familie});
    f.setFontPointSize(12);
    c.insertText(QStringLiteral("·l§ü\\{x}"), f);
  }
  QTextDocument zurueck;
  ASSERT_TRUE(rtf::Lesen(rtf::Schreiben(doc), &zurueck));
  EXPECT_EQ(Beschreibung(zurueck), Beschreibung(doc));
}

// A symbol font's bullet reads as its Unicode character in the text font (the symbol font has
// no glyph for it); a character that stays the symbol font's keeps its font's symbol character
// set when written, and page fields stay fields: reading what was written gives the same.
TEST(RtfSchreiben, SymbolzeichenUndSeitenfelderLesenSichWieGeschrieben) {
  const QByteArray kopf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\ftech\\fcharset2 Symbol;}"
      "{\\f2\\fnil\\fcharset2 Wingdings;}{\\f3\\fnil\\fcharset2 Webdings;}}\\pard ";
  struct Fall {
    const char* rtf;
    const char16_t* text;
    const char* familie;      // of the first character
    const char* geschrieben;  // a part of what the writer writes
  };
  const Fall faelle[] = {
      {"{\\listtext\\f1 \\'b7\\tab}x", u"•\tx", "Arial", "\\'95"},
      {"{\\f2 \\'6c}", u"●", "Arial", "\\u9679?"},
      {"{\\f1 \\u-3913?}", u"•", "Arial", "\\'95"},
      {"{\\field\\f1{\\*\\fldinst SYMBOL 183}{\\fldrslt }}", u"•", "Arial", "\\'95"},
      {"{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}{\\f1 \\'b7x}", u"•\t•x", "Arial", "\\u120?"},  // begins in Symbol
      {"{\\f3 \\u-3988?}", u"\uF06C", "Webdings", "\\fcharset2 Webdings;"},  // no bullet: the font's own
      {"{\\f1 \\u-3988?}", u"\uF06C", "Symbol", "\\fcharset2 Symbol;"},
      {"{\\f3 l}", u"l", "Webdings", "\\u108?"},
      {"Seite \\chpgn  von {\\field{\\*\\fldinst NUMPAGES}}", u"Seite 1 von 1", "Arial",
       "{\\field{\\*\\fldinst PAGE}{\\fldrslt "},
      {"{\\field{\\*\\fldinst PAGE \\\\* MERGEFORMAT}{\\fldrslt 4}}", u"4", "Arial", "{\\field{\\*\\fldinst PAGE}"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.rtf);
    QTextDocument erst, zweit;
    ASSERT_TRUE(rtf::Lesen(kopf + f.rtf + "\\par}", &erst));
    EXPECT_EQ(erst.toPlainText(), QString::fromUtf16(f.text));
    EXPECT_EQ(Familie(erst.begin().begin().fragment().charFormat()), QString::fromLatin1(f.familie));
    const QByteArray geschrieben = rtf::Schreiben(erst);
    EXPECT_TRUE(geschrieben.contains(f.geschrieben)) << geschrieben.toStdString();
    ASSERT_TRUE(rtf::Lesen(geschrieben, &zweit));
    EXPECT_EQ(Beschreibung(zweit), Beschreibung(erst));
  }
}

TEST(RtfFremd, CodepagesDerSchriftenUndDesMacintosh) {
  struct Fall {
    const char* rtf;
    const char16_t* text;
  };
  const Fall faelle[] = {
      // A font of the ANSI character set is Windows-1252 whatever \ansicpg says.
      {"{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}J\\'e4rvi}", u"Järvi"},
      {"{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
       "\\'e4{\\f1 \\'e4}}",
       u"äд"},
      {"{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\'93\\'fa}", u"日"},  // no character set
      // Macintosh documents and fonts.
      {"{\\rtf1\\mac\\deff0{\\fonttbl{\\f0\\fnil Times;}}M\\'9fller \\'80\\'a7}", u"Müller Äß"},
      {"{\\rtf1\\mac\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times;}}M\\'9fller}", u"Müller"},
      {"{\\rtf1\\ansi\\ansicpg10000 M\\'9fller}", u"Müller"},
      {"{\\rtf1\\ansi\\ansicpg10001 \\'93\\'fa\\'96\\'7b}", u"日本"},
      {"{\\rtf1\\ansi\\ansicpg10002 \\'a4\\'a4\\'a4\\'e5}", u"中文"},
      {"{\\rtf1\\ansi\\ansicpg10003 \\'c7\\'d1\\'b1\\'b9}", u"한국"},
      {"{\\rtf1\\ansi\\ansicpg10004 \\'c7\\'c8}", u"اب"},
      {"{\\rtf1\\ansi\\ansicpg10005 \\'e0\\'e1}", u"אב"},
      {"{\\rtf1\\ansi\\ansicpg10006 \\'e1\\'e2}", u"αβ"},
      {"{\\rtf1\\ansi\\ansicpg10007 \\'8c\\'ee\\'f1\\'ea\\'e2\\'e0}", u"Москва"},
      {"{\\rtf1\\ansi\\ansicpg10008 \\'d6\\'d0\\'ce\\'c4}", u"中文"},
      {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset89 Times CY;}}\\'8c\\'ee}", u"Мо"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(GelesenerText(f.rtf), QString::fromUtf16(f.text)) << f.rtf;
}

TEST(RtfFremd, AlteAbsatznummernZeigenAufzaehlungUndZahlen) {
  const QByteArray rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\n"
      "\\pard{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li360 Apfel\\par"
      "\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}Birne\\par"
      "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\u8211 ?}}Strich\\par"
      "\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}} {\\pntext\\f1 \\'b7\\tab}Blanks\\par"
      "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}Eins\\par"
      "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}Zwei\\par"
      "\\pard{\\*\\pn\\pnlvlcont}weiter\\par"
      "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}Drei\\par"
      "\\pard Normal\\par"
      "\\pard{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart1{\\pntxtb (}{\\pntxta )}}Punkt\\par"
      "\\pard{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart1{\\pntxtb (}{\\pntxta )}}Punkt\\par"
      "\\pard{\\*\\pn\\pnlvlbody\\pnucrm\\pnstart4{\\pntxta .}}R\\'f6misch\\par"
      "{\\pntext\\f0 9.\\tab}\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}Eigene\\par}";
  // Numbers count over numbered and continuation paragraphs; a paragraph of its own label
  // (\pntext) keeps it.
  EXPECT_EQ(GelesenerText(rtf), QStringLiteral("•\tApfel\n•\tBirne\n–\tStrich\n•\t Blanks\n1.\tEins\n2.\tZwei\nweiter\n3.\tDrei\n"
                                               "Normal\n(a)\tPunkt\n(b)\tPunkt\nIV.\tRömisch\n9.\tEigene"));
}

TEST(RtfFremd, KopfUndFusszeilenBleibenBeimLesenUndSchreiben) {
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen(DateiInhalt(Fixture(QStringLiteral("briefkopf.rtf"))), &doc));
  EXPECT_FALSE(doc.toPlainText().contains(QStringLiteral("Hafenverwaltung")));  // not in the letter's text
  auto pruefen = [](const QTextDocument& d) {
    const rtf::Kopfzeilen k = rtf::KopfzeilenVon(d);
    QTextDocument kopf, fuss;
    ASSERT_TRUE(rtf::Lesen(k.rtf[rtf::Kopfzeilen::Kopf], &kopf));
    ASSERT_TRUE(rtf::Lesen(k.rtf[rtf::Kopfzeilen::Fuss], &fuss));
    EXPECT_EQ(kopf.toPlainText(), QStringLiteral("Hafenverwaltung Seewinkel\nHafenstrasse 1, 8000 Zürich"));
    EXPECT_EQ(fuss.toPlainText(), QStringLiteral("Seebank Zürich, Konto 80-1234-5"));
    const QTextCharFormat f = FormatVon(kopf, QStringLiteral("Hafenverwaltung"));
    EXPECT_GE(f.fontWeight(), QFont::Bold);
    EXPECT_EQ(f.foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(Familie(f), QStringLiteral("Arial"));
    EXPECT_EQ(BlockMit(kopf, QStringLiteral("Hafenstrasse")).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(k.kopfAbstand, 709);
    EXPECT_EQ(k.fussAbstand, 567);
    EXPECT_TRUE(d.toPlainText().startsWith(QStringLiteral("Frau\nErika Müller")));
  };
  pruefen(doc);
  QTextDocument zurueck;
  ASSERT_TRUE(rtf::Lesen(rtf::Schreiben(doc), &zurueck));
  pruefen(zurueck);
  EXPECT_EQ(rtf::KopfzeilenVon(zurueck), rtf::KopfzeilenVon(doc));
  // Reading a document without them leaves none behind.
  ASSERT_TRUE(rtf::Lesen("{\\rtf1 ohne}", &zurueck));
  EXPECT_TRUE(rtf::KopfzeilenVon(zurueck).leer());
}

// Letters with tables as Word writes them, and a page that a section gives, printed by the
// program as LibreOffice prints them: every word on its page and within 1 mm of LibreOffice's
// place, across and down.
#include "Hilfen.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/rtf/RtfDruck.h"

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QMap>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <iterator>
#include <vector>

namespace {

// The beginning of a letter as German Word writes it, in Liberation Sans (which both renderers
// have), with its page; its normal style has no space after a paragraph or between lines, as in
// the Word of many an office's templates. Its list table holds a bullet list (\ls1) of the
// Symbol font (f1), its items indented 360 twips with the bullet hanging out.
QByteArray WordKopf(const QByteArray& seite) {
  return R"({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff0\deff0\deflang2055\deflangfe2055{\fonttbl{\f0\fbidi \fswiss\fcharset0\fprq2 Liberation Sans;}
{\f1\fbidi \froman\fcharset2\fprq2 Symbol;}}
{\colortbl;\red0\green0\blue0;}
{\stylesheet{\ql \li0\ri0\widctlpar\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af0\afs24\alang1025 \ltrch\fcs0 \fs24\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 \snext0 Normal;}}
{\*\listtable{\list\listtemplateid-1545412566\listhybrid{\listlevel\levelnfc23\levelnfcn23\leveljc0\leveljcn0\levelfollow0\levelstartat1\levelspace0\levelindent0{\leveltext\leveltemplateid134676481\'01\u-3913 ?;}{\levelnumbers;}\f1\fbias0\hres0\chhres0 \fi-360\li360\lin360 }{\listname ;}\listid1404177722}}
{\*\listoverridetable{\listoverride\listid1404177722\listoverridecount0\ls1}}
)" + seite + R"(\gutter0\ltrsect
\deftab708\widowctrl\ftnbj\aenddoc\hyphhotz425\trackmoves0\trackformatting1\donotembedsysfont1\relyonvml0\donotembedlingdata0\grfdocevents0\validatexml1\showplaceholdtext0\ignoremixedcontent0\saveinvalidxml0\showxmlerrors1\noxlattoyen
\sectd \ltrsect\linex0\headery708\footery708\colsx708\endnhere\sectlinegrid360\sectdefaultcl\sftnbj
)";
}

const QByteArray kA4 = "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1134";

// A paragraph of 11 pt text; `woerter` gives its spacing (\sa120 and the like).
QByteArray WordAbsatz(const QByteArray& text, const QByteArray& woerter = "\\sa120") {
  return "\\pard\\plain \\ltrpar\\ql \\li0\\ri0" + woerter +
         "\\widctlpar\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 \\rtlch\\fcs1 \\af0\\afs22\\alang1025 "
         "\\ltrch\\fcs0 \\f0\\fs22\\lang2055\\langfe2055\\cgrid\\langnp2055\\langfenp2055 {\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 "
         "\\insrsid1 " +
         text + "\\par }\n";
}

// What a row has beside Word's own words.
struct Zeilenart {
  QByteArray zeile;   // of the row (\trrh, \trpaddt ...)
  QByteArray zelle;   // of each cell (\clpadt ...)
  QByteArray absatz;  // of each cell's paragraph (\sb, \sa)
  bool fett = false;
  int rechtsbuendig = -1;  // the column whose text stands at the cell's right edge
  bool polster = true;     // the row gives its padding (\trpaddl ...), as Word since 2000 does
  int verbunden = -1;      // the cell merged with the next (\clmgf, \clmrg); that one's text is empty
  std::vector<QByteArray> jeZelle;  // words of the cell of that place (\clvmgf ...)
};

// A table row as Word writes it: its definition before its cells and once more at its end
// (\row), half the space between cells 108 twips (\trgaph108) with the row's edge that much
// before the margin (\trleft-108) and the padding in twips as well (\trpaddl108), lines of half
// a point round every cell, 10 pt text.
QByteArray WordZeile(int nummer, const std::vector<int>& rechts, const std::vector<QByteArray>& zellen, const Zeilenart& art = {}) {
  QByteArray definition = "\\trowd \\irow" + QByteArray::number(nummer) + "\\irowband" + QByteArray::number(nummer) +
                          "\\ltrrow\\trgaph108\\trleft-108\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
                          "\\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 \\trbrdrv\\brdrs\\brdrw10 \n"
                          "\\trftsWidth1\\trftsWidthB3\\trftsWidthA3\\trautofit1" +
                          QByteArray(art.polster ? "\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddft3\\trpaddfb3\\trpaddfr3" : "") +
                          art.zeile + "\\tblrsid1\\tbllkhdrrows\\tbllkhdrcols\\tbllknocolband\\tblind0\\tblindtype3 ";
  int links = -108;
  for (size_t i = 0; i < rechts.size(); ++i) {
    const int r = rechts[i];
    if (int(i) == art.verbunden) definition += "\\clmgf";
    if (int(i) == art.verbunden + 1 && art.verbunden >= 0) definition += "\\clmrg";
    if (i < art.jeZelle.size()) definition += art.jeZelle[i];
    definition += "\\clvertalt\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 " +
                  art.zelle + "\\cltxlrtb\\clftsWidth3\\clwWidth" + QByteArray::number(r - links) + "\\clshdrawnil \\cellx" +
                  QByteArray::number(r) + "\n";
    links = r;
  }
  const QByteArray fett = art.fett ? "\\b" : "";
  QByteArray zeile = definition;
  for (size_t i = 0; i < zellen.size(); ++i)
    zeile += "\\pard\\plain \\ltrpar\\" + QByteArray(int(i) == art.rechtsbuendig ? "qr" : "ql") + " \\li0\\ri0" + art.absatz +
             "\\widctlpar\\intbl\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0 \\rtlch\\fcs1 \\af0\\afs20\\alang1025 "
             "\\ltrch\\fcs0 \\f0\\fs20\\lang2055\\langfe2055\\cgrid\\langnp2055\\langfenp2055 {\\rtlch\\fcs1 " +
             fett + "\\af0 \\ltrch\\fcs0 " + fett + "\\insrsid1 " + zellen[i] + "}{\\rtlch\\fcs1 " + fett +
             "\\af0 \\ltrch\\fcs0 " + fett + "\\insrsid1 \\cell }\n";
  return zeile +
         "\\pard\\plain \\ltrpar\\ql \\li0\\ri0\\sa120\\widctlpar\\intbl\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0 "
         "\\rtlch\\fcs1 \\af0\\afs22\\alang1025 \\ltrch\\fcs0 \\f0\\fs22\\lang2055\\langfe2055\\cgrid\\langnp2055\\langfenp2055 "
         "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\insrsid1 " +
         definition + "\\row }\n";
}

// The cells' right edges of a bill's table: date, berth, service, amount.
const std::vector<int> kRechnungsspalten{1905, 3607, 7371, 9072};

// A bill: its table (of kRechnungsspalten) between the letter's opening paragraphs and its two
// closing ones.
QByteArray Rechnungsbrief(const QByteArray& tabelle) {
  QByteArray rtf = WordKopf(kA4);
  for (const char* text : {"Hafenverwaltung Seewinkel", "Herrn Peter Muster, Uferweg 12, 8880 Walenstadt", "Rechnung 2024-117",
                           "Sehr geehrter Herr Muster", "Wir stellen Ihnen die folgenden Leistungen der Saison in Rechnung:"})
    rtf += WordAbsatz(text);
  rtf += tabelle;
  rtf += WordAbsatz("Bitte begleichen Sie den Betrag innert dreissig Tagen.");
  rtf += WordAbsatz("Freundliche Gr\\'fcsse");
  return rtf + "}";
}

// The bold heading row of a bill's table, the amount at the cell's right edge; `zeile` of the
// row (\trrh ...).
QByteArray Rechnungskopf(const QByteArray& zeile = {}) {
  Zeilenart kopf;
  kopf.fett = true;
  kopf.rechtsbuendig = 3;
  kopf.zeile = zeile;
  return WordZeile(0, kRechnungsspalten, {"Datum", "Platz", "Leistung", "Betrag"}, kopf);
}

// The item rows `von` to `bis` (from 1) of a bill's table, the amounts at the cells' right edge;
// `hoehe(nummer)` of each row (\trrh ...).
QByteArray Rechnungsposten(int von, int bis, const std::function<QByteArray(int)>& hoehe = {}) {
  const char* const posten[][4] = {
      {"02.04.2024", "A-12", "Liegeplatzmiete Sommer", "1'250,00"}, {"15.04.2024", "A-12", "Kran einwassern", "180,50"},
      {"30.04.2024", "A-12", "Strom April", "23,40"},                {"31.05.2024", "A-12", "Strom Mai", "31,85"},
      {"12.06.2024", "B-03", "Gastliegeplatz", "45,00"},             {"30.06.2024", "A-12", "Wasser", "12,10"},
      {"01.07.2024", "A-12", "Winterlager Anzahlung", "400,00"},     {"15.08.2024", "A-12", "Slipanlage", "60,00"},
      {"30.09.2024", "A-12", "Kran auswassern", "180,50"}};
  QByteArray rtf;
  for (int nummer = von; nummer <= bis; ++nummer) {
    Zeilenart zeile;
    zeile.rechtsbuendig = 3;
    if (hoehe) zeile.zeile = hoehe(nummer);
    const auto& p = posten[(nummer - 1) % std::size(posten)];
    rtf += WordZeile(nummer, kRechnungsspalten, {p[0], p[1], p[2], p[3]}, zeile);
  }
  return rtf;
}

// A bill: a table of four columns and ten rows, its heading row bold, the amounts at the cells'
// right edge.
QByteArray Rechnung() { return Rechnungsbrief(Rechnungskopf() + Rechnungsposten(1, 9)); }

// The text of a table cell holding a bullet list as Word writes it: each item a paragraph of the
// list (\ls1) with its bullet text of its own, a group that begins anew with \pard.
QByteArray WordListe(const std::vector<QByteArray>& punkte) {
  QByteArray rtf = "}";  // out of the cell's group: the items' paragraphs are the cell's
  for (size_t i = 0; i < punkte.size(); ++i) {
    if (i > 0) rtf += "\\par }\n";
    rtf += "\\pard\\plain \\ltrpar\\ql \\fi-360\\li360\\ri0\\widctlpar\\intbl\\wrapdefault\\aspalpha\\aspnum\\faauto\\ls1\\adjustright"
           "\\rin0\\lin360 \\rtlch\\fcs1 \\af0\\afs20\\alang1025 \\ltrch\\fcs0 \\f0\\fs20\\lang2055\\langfe2055\\cgrid\\langnp2055"
           "\\langfenp2055 {\\listtext\\pard\\plain\\ltrpar \\rtlch\\fcs1 \\af0\\afs20 \\ltrch\\fcs0 \\f1\\fs20\\lang2055\\langfe2055"
           "\\langnp2055\\langfenp2055\\insrsid1 \\loch\\af1\\hich\\af1\\dbch\\af0\\sbasedon10 \\'b7\\tab}{\\rtlch\\fcs1 \\af0 "
           "\\ltrch\\fcs0 \\insrsid1 " +
           punkte[i];
  }
  return rtf;
}

// A data sheet: a table of two columns and 36 rows after eight paragraphs, so the page ends in
// the middle of its 26th row.
QByteArray Datenblatt() {
  QByteArray rtf = WordKopf(kA4) + WordAbsatz("Hafenverwaltung Seewinkel") + WordAbsatz("Datenblatt Liegeplatz A-12", "\\sa240");
  for (int i = 0; i < 8; ++i)
    rtf += WordAbsatz("Die folgenden Angaben zum Liegeplatz und zum Boot wurden aus der Liegeplatzkartei der Hafenverwaltung "
                      "zusammengestellt. Bitte pr\\'fcfen Sie die Angaben und melden Sie uns \\'c4nderungen bis Ende Monat.");
  const std::vector<int> rechts{3402, 9072};
  Zeilenart kopf;
  kopf.fett = true;
  rtf += WordZeile(0, rechts, {"Angabe", "Wert"}, kopf);
  for (int i = 1; i < 36; ++i)
    rtf += WordZeile(i, rechts, {"Merkmal " + QByteArray::number(i), "Wert " + QByteArray::number(i) + " der Liste"});
  return rtf + WordAbsatz("Freundliche Gr\\'fcsse") + "}";
}

// What the program prints of the document, as a PDF file.
QString Gedruckt(const QTextDocument& doc, const QString& ordner) {
  print::PdfDrucker drucker(ordner, {QStringLiteral("Liste")});
  QString fehler;
  EXPECT_TRUE(rtf::Drucken(doc, QString(), &fehler)) << fehler.toStdString();
  return drucker.LetzterAuftrag(QStringLiteral("Liste"));
}

// What the program prints of the RTF, as a PDF file.
QString Gedruckt(const QByteArray& rtf, const QString& ordner) {
  QTextDocument doc;
  EXPECT_TRUE(rtf::Lesen(rtf, &doc));
  return Gedruckt(doc, ordner);
}

// Every word of the PDF `ist` stands on the page of `soll`'s, line for line, and within 1 mm of
// its place there, across and down. LibreOffice names a bullet of the Symbol font by the font's
// code in the private area (U+F0B7): there the program prints "•".
void WieLibreOffice(const QString& ist, const QString& soll, const char* was) {
  SCOPED_TRACE(was);
  const auto a = Zeilen(testing_support::PdfWoerter(ist)), b = Zeilen(testing_support::PdfWoerter(soll));
  ASSERT_FALSE(b.empty());
  for (size_t z = 0; z < std::min(a.size(), b.size()); ++z) {
    SCOPED_TRACE(QStringLiteral("%1 | %2").arg(Woerter(a[z]), Woerter(b[z])).toStdString());
    ASSERT_EQ(a[z].size(), b[z].size()) << "line " << z;
    for (size_t i = 0; i < a[z].size(); ++i) {
      EXPECT_EQ(a[z][i].text, b[z][i].text == QChar(0xF0B7) ? QStringLiteral("•") : b[z][i].text) << "line " << z;
      ASSERT_EQ(a[z][i].seite, b[z][i].seite) << "line " << z << ", word " << i;
      EXPECT_NEAR(a[z][i].x, b[z][i].x, kMillimeter) << "line " << z << ", word " << i;
      EXPECT_NEAR(a[z][i].y, b[z][i].y, kMillimeter) << "line " << z << ", word " << i;
    }
  }
  EXPECT_EQ(a.size(), b.size());
}

}  // namespace

// A bill with a Word table of four columns (a bold heading, the amounts at the right) and a data
// sheet whose table of 36 rows runs onto a second page print as LibreOffice prints them: the
// cells' text at the row's edges less the padding Word gives them, the rows as high as their
// text and lines, the page ending after the same row. Saved and read again they print the
// same, and LibreOffice reads what was saved as it read the letters.
TEST(RtfTabellen, WordTabellenStehenWieInLibreOffice) {
  if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  QTemporaryDir tmp;
  const QByteArray briefe[] = {Rechnung(), Datenblatt()};
  QStringList dateien, gedruckt, gespeichertGedruckt;
  for (int i = 0; i < 2; ++i) {
    QTextDocument doc;
    ASSERT_TRUE(rtf::Lesen(briefe[i], &doc));
    const QByteArray gespeichert = rtf::Schreiben(doc);
    dateien << DateiMit(tmp.filePath(QStringLiteral("brief%1.rtf").arg(i)), briefe[i])
            << DateiMit(tmp.filePath(QStringLiteral("gespeichert%1.rtf").arg(i)), gespeichert);
    gedruckt << Gedruckt(briefe[i], tmp.filePath(QStringLiteral("druck%1").arg(i)));
    gespeichertGedruckt << Gedruckt(gespeichert, tmp.filePath(QStringLiteral("gespeichert%1").arg(i)));
  }
  const QStringList pdf = LibreOfficeUmwandeln(dateien, QStringLiteral("pdf"), tmp.path(), QStringLiteral("de_DE.UTF-8"));
  std::vector<testing_support::PdfSeite> seiten;
  testing_support::PdfWoerter(pdf[2], &seiten);
  ASSERT_EQ(seiten.size(), 2u) << "the data sheet runs onto a second page";
  for (int i = 0; i < 2; ++i) {
    WieLibreOffice(gedruckt[i], pdf[2 * i], i == 0 ? "the bill" : "the data sheet");
    WieLibreOffice(gespeichertGedruckt[i], gedruckt[i], "saved and read again");
    WieLibreOffice(pdf[2 * i + 1], pdf[2 * i], "saved, by LibreOffice");
  }
}

// Bills whose tables Word writes with more than rows of text print whole as LibreOffice prints
// them, the paragraphs after the table too: 25 rows each exactly (\trrh-) or at least (\trrh)
// so high, or only the last one exactly; a cell holding a bullet list (each item's bullet at the
// cell's edge, its text after it, the row as high as its three lines); a cell merged with the
// one beside it (\clmgf, \clmrg), its text on one line across both.
TEST(RtfTabellen, ZeilenhoehenListenUndVerbundeneZellenWieInLibreOffice) {
  if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  auto alle = [](const QByteArray& hoehe) {
    return Rechnungsbrief(Rechnungskopf(hoehe) + Rechnungsposten(1, 24, [=](int) { return hoehe; }));
  };
  Zeilenart liste;
  liste.rechtsbuendig = 3;
  Zeilenart verbunden;
  verbunden.rechtsbuendig = 3;
  verbunden.verbunden = 1;
  const struct {
    const char* name;
    QByteArray rtf;
  } faelle[] = {
      {"exakt", alle("\\trrh-280")},
      {"mindestens", alle("\\trrh280")},
      {"letzte", Rechnungsbrief(Rechnungskopf() + Rechnungsposten(1, 24, [](int n) { return n == 24 ? "\\trrh-280" : ""; }))},
      {"liste", Rechnungsbrief(Rechnungskopf() + Rechnungsposten(1, 3) +
                               WordZeile(4, kRechnungsspalten,
                                         {"31.05.2024", "A-12", WordListe({"Strom am Steg", "Wasser", "Abfallentsorgung"}), "85,00"}, liste) +
                               Rechnungsposten(5, 7))},
      {"verbunden", Rechnungsbrief(Rechnungskopf() + Rechnungsposten(1, 2) +
                                   WordZeile(3, kRechnungsspalten, {"15.05.2024", "Pauschale Liegeplatz A-12 mit Strom", "", "950,00"},
                                             verbunden) +
                                   Rechnungsposten(4, 6))},
  };
  QTemporaryDir tmp;
  QStringList dateien, gedruckt;
  for (const auto& f : faelle) {
    dateien << DateiMit(tmp.filePath(QStringLiteral("%1.rtf").arg(QLatin1String(f.name))), f.rtf);
    gedruckt << Gedruckt(f.rtf, tmp.filePath(QStringLiteral("druck_%1").arg(QLatin1String(f.name))));
  }
  const QStringList pdf = LibreOfficeUmwandeln(dateien, QStringLiteral("pdf"), tmp.path(), QStringLiteral("de_DE.UTF-8"));
  for (int i = 0; i < dateien.size(); ++i) {
    const QString schluss = testing_support::PdfSeitentexte(gedruckt[i]).join(u' ');
    EXPECT_TRUE(schluss.contains(QStringLiteral("Freundliche Grüsse"))) << faelle[i].name;
    WieLibreOffice(gedruckt[i], pdf[i], faelle[i].name);
  }
}

// The row and cell words Word writes, each in a table of its own, print as LibreOffice prints
// them: half the space between cells without a padding of its own (\trgaph), the padding above
// and below the text (\trpaddt, \trpaddb), a row at least (\trrh) and exactly (\trrh-) so high,
// a cell's own padding (Word writes the left one as \clpadt, the top one as \clpadl), the space
// above and below a cell's paragraph and around the table, a row centred between the margins.
TEST(RtfTabellen, ZeilenUndZellenWieInLibreOffice) {
  if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  struct Fall {
    const char* name;
    Zeilenart art;
  };
  auto art = [](const char* zeile, const char* zelle, const char* absatz, bool polster = true) {
    Zeilenart a;
    a.zeile = zeile;
    a.zelle = zelle;
    a.absatz = absatz;
    a.rechtsbuendig = 1;
    a.polster = polster;
    return a;
  };
  const Fall faelle[] = {
      {"Abstand", art("\\trgaph200\\trleft0", "", "", false)},
      {"Mindestens", art("\\trrh600", "", "")},
      {"Genau", art("\\trrh-160", "", "")},
      {"Zelle", art("", "\\clpadt300\\clpadft3\\clpadl120\\clpadfl3", "")},
      {"Absatz", art("", "", "\\sb100\\sa140")},
      {"Mitte", art("\\trqc", "", "")},
      // last: LibreOffice gives the first row of the table after it this padding too
      {"Oben", art("\\trpaddt100\\trpaddb60", "", "")},
  };
  QByteArray rtf = WordKopf(kA4) + WordAbsatz("Tabellen", "\\sa200");
  int nummer = 0;
  for (const Fall& f : faelle) {
    const std::vector<int> rechts{2835, 5670};
    for (int z = 0; z < 2; ++z)
      rtf += WordZeile(nummer++, rechts,
                       {f.name + (" " + QByteArray::number(z)) + " links", f.name + (" " + QByteArray::number(z)) + " rechts"}, f.art);
    rtf += WordAbsatz(QByteArray("Nach ") + f.name, "\\sb160\\sa100");
  }
  rtf += "}";
  QTemporaryDir tmp;
  const QString gedruckt = Gedruckt(rtf, tmp.filePath(QStringLiteral("druck")));
  WieLibreOffice(gedruckt,
                 LibreOfficeUmwandeln({DateiMit(tmp.filePath(QStringLiteral("faelle.rtf")), rtf)}, QStringLiteral("pdf"),
                                      tmp.path(), QStringLiteral("de_DE.UTF-8"))[0],
                 "row and cell words");
}

// The RTF read into a rich-text box, taken out of it again (TextRTF) and read into another: the
// letter as the program saves and opens it.
QByteArray DurchDieTextbox(const QByteArray& rtf) {
  RichTextBox hin;
  hin.TextRTF(rtf);
  RichTextBox her;
  her.TextRTF(hin.TextRTF());
  return her.TextRTF();
}

// The horizontal lines that a vertical at `x` points crosses on page `seite` (from 0) of the PDF,
// as drawn: the middle of each, in points from the paper's top edge.
std::vector<double> WaagrechteLinien(const QString& pdf, double x, int seite = 0) {
  constexpr int kProPunkt = 10;  // 720 dpi
  const QString bild = QFileInfo(pdf).absolutePath() + QStringLiteral("/linien_") + QFileInfo(pdf).completeBaseName();
  QProcess p;
  p.start(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(72 * kProPunkt), QStringLiteral("-f"), QString::number(seite + 1),
           QStringLiteral("-l"), QString::number(seite + 1), QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-x"),
           QString::number(qRound(x * kProPunkt)), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
           QStringLiteral("1"), QStringLiteral("-H"), QString::number(842 * kProPunkt), pdf, bild});
  EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << pdf.toStdString();
  const QImage spalte(bild + QStringLiteral(".pgm"));
  EXPECT_FALSE(spalte.isNull()) << bild.toStdString();
  std::vector<double> linien;
  int anfang = -1;
  for (int y = 0; y <= spalte.height(); ++y) {
    const bool dunkel = y < spalte.height() && qGray(spalte.pixel(0, y)) < 128;
    if (dunkel && anfang < 0) anfang = y;
    if (!dunkel && anfang >= 0) {
      linien.push_back((anfang + y) / 2.0 / kProPunkt);
      anfang = -1;
    }
  }
  return linien;
}

// The PDF `ist` draws the lines across at `x` on page `seite` that `soll` draws there, each within
// 1 mm of its place.
void LinienWie(const QString& ist, const QString& soll, double x, int seite = 0) {
  SCOPED_TRACE(QStringLiteral("lines across at %1 pt on page %2").arg(x).arg(seite + 1).toStdString());
  const std::vector<double> a = WaagrechteLinien(ist, x, seite), b = WaagrechteLinien(soll, x, seite);
  ASSERT_EQ(a.size(), b.size());
  for (size_t l = 0; l < b.size(); ++l) EXPECT_NEAR(a[l], b[l], kMillimeter) << "line " << l;
}

// Prints each letter, and each taken through a rich-text box and read again, as LibreOffice
// prints the letter; LibreOffice prints what the box saved as it prints the letter. Where a case
// names a place across (linienBei, points), the lines its table draws there lie as LibreOffice's.
struct Brieffall {
  const char* name;
  QByteArray rtf;
  double linienBei = 0;
};
void AlleWieLibreOffice(const std::vector<Brieffall>& faelle) {
  QTemporaryDir tmp;
  QStringList dateien, gedruckt, gespeichertGedruckt;
  for (const Brieffall& f : faelle) {
    const QString name = QLatin1String(f.name);
    RichTextBox box;
    box.TextRTF(f.rtf);
    const QByteArray gespeichert = DurchDieTextbox(f.rtf);
    dateien << DateiMit(tmp.filePath(name + QStringLiteral(".rtf")), f.rtf)
            << DateiMit(tmp.filePath(name + QStringLiteral("_gespeichert.rtf")), gespeichert);
    gedruckt << Gedruckt(f.rtf, tmp.filePath(QStringLiteral("druck_") + name));
    gespeichertGedruckt << Gedruckt(*box.document(), tmp.filePath(QStringLiteral("box_") + name))
                        << Gedruckt(gespeichert, tmp.filePath(QStringLiteral("gespeichert_") + name));
  }
  const QStringList pdf = LibreOfficeUmwandeln(dateien, QStringLiteral("pdf"), tmp.path(), QStringLiteral("de_DE.UTF-8"));
  for (size_t i = 0; i < faelle.size(); ++i) {
    SCOPED_TRACE(faelle[i].name);
    const QString& libreOffice = pdf[int(2 * i)];
    WieLibreOffice(gedruckt[int(i)], libreOffice, "read");
    WieLibreOffice(gespeichertGedruckt[int(2 * i)], libreOffice, "read by the rich-text box");
    WieLibreOffice(gespeichertGedruckt[int(2 * i + 1)], libreOffice, "saved by the rich-text box and read again");
    WieLibreOffice(pdf[int(2 * i + 1)], libreOffice, "saved by the rich-text box, by LibreOffice");
    if (faelle[i].linienBei <= 0) continue;
    for (const QString& ist : {gedruckt[int(i)], gespeichertGedruckt[int(2 * i)], gespeichertGedruckt[int(2 * i + 1)]})
      LinienWie(ist, libreOffice, faelle[i].linienBei);
  }
}

// A table's rows with cells of their own print as LibreOffice prints them: its columns are the
// union of every row's cell edges, each cell across the columns it covers. A bill's title row of
// one cell and its total row of two over rows of four; a row of one cell between rows of three;
// cells merged down over three rows (\clvmgf, \clvmrg: one cell, no line through it); cells
// merged across (\clmgf, \clmrg); two tables with an empty paragraph between them. Each letter
// prints so also once it went through the rich-text box and was read again.
TEST(RtfTabellen, ZeilenMitEigenenZellenWieInLibreOffice) {
  if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  Zeilenart fett;
  fett.fett = true;
  Zeilenart rechts = fett;
  rechts.rechtsbuendig = 3;
  Zeilenart betrag;
  betrag.rechtsbuendig = 3;

  const std::vector<int> vier{2268, 4536, 6804, 9072};
  Zeilenart total = fett;
  total.rechtsbuendig = 1;
  QByteArray rechnung = WordZeile(0, {9072}, {"Rechnung Liegeplatz A-12, Saison 2024"}, fett) +
                        WordZeile(1, vier, {"Leistung", "Menge", "Preis", "Betrag"}, rechts);
  const char* const posten[][4] = {{"Liegeplatzmiete", "1", "1'250,00", "1'250,00"},
                                   {"Kran einwassern", "1", "180,50", "180,50"},
                                   {"Strom (kWh)", "120", "0,35", "42,00"}};
  for (int i = 0; i < 3; ++i)
    rechnung += WordZeile(2 + i, vier, {posten[i][0], posten[i][1], posten[i][2], posten[i][3]}, betrag);
  rechnung += WordZeile(5, {6804, 9072}, {"Total", "1'472,50"}, total);

  const std::vector<int> drei{3024, 6048, 9072};
  const QByteArray einzeln =
      WordZeile(0, drei, {"Platz", "Boot", "L\\'e4nge"}, fett) + WordZeile(1, drei, {"A-12", "Seeschwalbe", "7,20 m"}) +
      WordZeile(2, {9072}, {"Die Pl\\'e4tze am Steg B werden im Winter f\\'fcr Arbeiten am Steg ger\\'e4umt; bitte holen Sie "
                           "Ihr Boot bis Ende Oktober ab."}) +
      WordZeile(3, drei, {"B-03", "Albatros", "9,80 m"});

  auto senkrecht = [](const char* wort) {
    Zeilenart a;
    a.jeZelle = {wort};
    return a;
  };
  const QByteArray untereinander =
      WordZeile(0, drei, {"Platz", "Monat", "Strom"}, fett) +
      WordZeile(1, drei, {"A-12 Seeschwalbe", "April", "23,40"}, senkrecht("\\clvmgf")) +
      WordZeile(2, drei, {"", "Mai", "31,85"}, senkrecht("\\clvmrg")) + WordZeile(3, drei, {"", "Juni", "28,10"}, senkrecht("\\clvmrg")) +
      WordZeile(4, drei, {"B-03", "April", "12,00"});

  Zeilenart verbunden;
  verbunden.rechtsbuendig = 3;
  verbunden.verbunden = 1;
  const QByteArray nebeneinander =
      Rechnungskopf() + Rechnungsposten(1, 2) +
      WordZeile(3, kRechnungsspalten, {"15.05.2024", "Pauschale Liegeplatz A-12 mit Strom", "", "950,00"}, verbunden) +
      Rechnungsposten(4, 5);

  const QByteArray zweiTabellen = Rechnungskopf() + Rechnungsposten(1, 2) + WordAbsatz("") +
                                  WordZeile(0, drei, {"Platz", "Boot", "L\\'e4nge"}, fett) +
                                  WordZeile(1, drei, {"A-12", "Seeschwalbe", "7,20 m"});

  AlleWieLibreOffice({{"titel_und_total", Rechnungsbrief(rechnung)},
                      {"eine_zelle", Rechnungsbrief(einzeln)},
                      // across the cell merged down, right of its text
                      {"untereinander", Rechnungsbrief(untereinander), 190},
                      {"nebeneinander", Rechnungsbrief(nebeneinander)},
                      {"zwei_tabellen", Rechnungsbrief(zweiTabellen)}});
}

// A table of 500 rows each exactly 280 twips high fills every page with the rows LibreOffice
// puts there, page by page, and prints each row once: no line before a page's end comes again
// at the top of the next. The last row on a page has its bottom line, the first on the next its
// top line below the page's top, as LibreOffice draws them.
TEST(RtfTabellen, LangeTabelleFuelltDieSeitenWieLibreOffice) {
  if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  Zeilenart zeile;
  zeile.rechtsbuendig = 3;
  zeile.zeile = "\\trrh-280";
  QByteArray tabelle = Rechnungskopf("\\trrh-280");
  for (int nummer = 1; nummer <= 500; ++nummer) {
    const QByteArray n = QByteArray::number(nummer);
    tabelle += WordZeile(nummer, kRechnungsspalten, {"Posten-" + n, "A-12", "Liegeplatzmiete Sommer", n + ",50"}, zeile);
  }
  const QByteArray rtf = Rechnungsbrief(tabelle);
  QTemporaryDir tmp;
  const QString gedruckt = Gedruckt(rtf, tmp.filePath(QStringLiteral("druck")));
  const QString libreOffice = LibreOfficeUmwandeln({DateiMit(tmp.filePath(QStringLiteral("lang.rtf")), rtf)}, QStringLiteral("pdf"),
                                                   tmp.path(), QStringLiteral("de_DE.UTF-8"))[0];
  std::vector<testing_support::PdfSeite> seiten;
  testing_support::PdfWoerter(libreOffice, &seiten);
  ASSERT_GT(seiten.size(), 3u);
  WieLibreOffice(gedruckt, libreOffice, "500 rows");
  std::map<QString, int> anzahl;
  for (const auto& w : testing_support::PdfWoerter(gedruckt))
    if (w.text.startsWith(QStringLiteral("Posten-"))) ++anzahl[w.text];
  ASSERT_EQ(anzahl.size(), 500u);
  for (const auto& [text, n] : anzahl) EXPECT_EQ(n, 1) << text.toStdString();
  for (int seite = 0; seite < 2; ++seite) LinienWie(gedruckt, libreOffice, 140, seite);  // beside "Posten-…"
}

// A section gives the page its own size and margins (\pgwsxn ... \margbsxn); the document's
// (\paperw ... \margb) hold where it gives none. The document has one page, its first section's:
// the text prints at that section's margins, as LibreOffice prints it.
TEST(RtfSeite, AbschnittGibtDieSeite) {
  const QByteArray text = WordAbsatz("Sehr geehrte Damen und Herren") +
                          WordAbsatz("Wir freuen uns, Ihnen den Liegeplatz im Hafen f\\'fcr die kommende Saison wieder anbieten zu "
                                     "k\\'f6nnen. Die Liegeplatzmiete wird wie im Vorjahr berechnet.") +
                          WordAbsatz("Freundliche Gr\\'fcsse");
  const QByteArray abschnitt = "\\sectd\\marglsxn2268\\margrsxn1134\\margtsxn1985\\margbsxn1134\\pgwsxn11906\\pghsxn16838\n";
  // the document's page, then the section's own after \sectd; a later section's page is not the document's
  const QByteArray rtf = WordKopf("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\marglsxn500") +
                         abschnitt + text + "\\sect\\sectd\\sbkpage\\marglsxn3000\\margtsxn500\n" + WordAbsatz("Zweiter Abschnitt") + "}";
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen(rtf, &doc));
  EXPECT_EQ(rtf::SeiteVon(doc), (rtf::Seite{11906, 16838, 2268, 1134, 1985, 1134}));
  QTextDocument ohne;
  ASSERT_TRUE(rtf::Lesen(WordKopf("\\paperw12240\\paperh15840\\margl1440\\margr1800\\margt1000\\margb900") + text + "}", &ohne));
  EXPECT_EQ(rtf::SeiteVon(ohne), (rtf::Seite{12240, 15840, 1440, 1800, 1000, 900}));

  if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  QTemporaryDir tmp;
  // the first section alone: LibreOffice gives the second its own page
  const QByteArray erster = WordKopf("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134") + abschnitt + text + "}";
  WieLibreOffice(Gedruckt(erster, tmp.filePath(QStringLiteral("druck"))),
                 LibreOfficeUmwandeln({DateiMit(tmp.filePath(QStringLiteral("abschnitt.rtf")), erster)}, QStringLiteral("pdf"),
                                      tmp.path(), QStringLiteral("de_DE.UTF-8"))[0],
                 "a section's margins");
}

// Lines set closer than their font's height (exact spacing, proportional below single) print on
// one page each: the glyphs of a page's last line reach below its place, but the next page does
// not draw that line again, so each line's text stands once in the PDF (search and copy find it
// once), and none is left out.
TEST(RtfSeite, EngeZeilenStehenAufEinerSeite) {
  QTemporaryDir tmp;
  for (const char* abstand : {"\\sl-180\\slmult0", "\\sl160\\slmult1"}) {
    SCOPED_TRACE(abstand);
    QByteArray rtf = WordKopf(kA4);
    for (int i = 0; i < 300; ++i) rtf += WordAbsatz("Zeile" + QByteArray::number(i) + " der Liste", abstand);
    const QString pdf = Gedruckt(rtf + "}", tmp.filePath(QString::fromLatin1(QByteArray(abstand).toHex())));
    std::vector<testing_support::PdfSeite> seiten;
    QMap<QString, QList<int>> auf;  // the pages each line stands on
    for (const auto& w : testing_support::PdfWoerter(pdf, &seiten))
      if (w.text.startsWith(QStringLiteral("Zeile"))) auf[w.text] << w.seite;
    EXPECT_GE(seiten.size(), 3u);
    EXPECT_EQ(auf.size(), 300);
    for (auto it = auf.cbegin(); it != auf.cend(); ++it) EXPECT_EQ(it.value().size(), 1) << it.key().toStdString();
  }
}

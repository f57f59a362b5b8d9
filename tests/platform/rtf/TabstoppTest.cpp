// Tab stops and list indents as word processors put them: a letter made in Word with bulleted
// and numbered lists and stops of every kind, printed by the program and by LibreOffice, saved
// through the rich-text box and read again, and shown in the box on the screen; a letter page
// of full lines, amounts at a decimal stop and two-line items, laid out as LibreOffice does,
// line by line and word by word, on paper and in the box.
#include "Hilfen.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "support/Desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// A letter as German Word writes it, with default stops every centimetre (\deftab567): a list
// whose bullets are the Symbol font's (once as "\'b7", once as "\u61623"), its second level in
// Courier New, a numbered list and an old-style bullet (\pntext); every item hangs by 360 twips,
// with and without a stop at its indent, and one has more tabs that go to the default stops.
// Below them a form line with a stop of its own, centred, right and decimal stops, a first-line
// indent and a hanging "Betreff:" paragraph. Each line has a word of its own that finds it.
const QByteArray kBrief = R"({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff0\deff0\deflang2055\deflangfe2055{\fonttbl{\f0\fbidi \fswiss\fcharset0\fprq2 Arial;}
{\f1\fbidi \froman\fcharset2\fprq2 Symbol;}{\f2\fbidi \fmodern\fcharset0\fprq1 Courier New;}}
{\colortbl;\red0\green0\blue0;}
{\stylesheet{\ql \li0\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 \snext0 \sqformat \spriority0 Normal;}
{\s15\ql \fi-360\li720\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin720\itap0\contextualspace \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 \sbasedon0 \snext15 \sqformat \spriority34 List Paragraph;}}
{\*\listtable{\list\listtemplateid-1127416730\listhybrid{\listlevel\levelnfc23\levelnfcn23\leveljc0\leveljcn0\levelfollow0\levelstartat1\levelspace0\levelindent0{\leveltext\leveltemplateid134676481\'01\u-3913 ?;}{\levelnumbers;}\f1\fbias0\hres0\chhres0 \fi-360\li720\lin720 }
{\listlevel\levelnfc23\levelnfcn23\leveljc0\leveljcn0\levelfollow0\levelstartat1\lvltentative\levelspace0\levelindent0{\leveltext\leveltemplateid134676483\'01o;}{\levelnumbers;}\f2\fbias0\hres0\chhres0 \fi-360\li1440\lin1440 }{\listname ;}\listid311721}
{\list\listtemplateid-906571220\listhybrid{\listlevel\levelnfc0\levelnfcn0\leveljc0\leveljcn0\levelfollow0\levelstartat1\levelspace0\levelindent0{\leveltext\leveltemplateid134676495\'02\'00.;}{\levelnumbers\'01;}\rtlch\fcs1 \af0 \ltrch\fcs0 \fbias0\hres0\chhres0 \fi-360\li720\lin720 }{\listname ;}\listid855462}}
{\*\listoverridetable{\listoverride\listid311721\listoverridecount0\ls1}{\listoverride\listid855462\listoverridecount0\ls2}}
{\*\rsidtbl \rsid1574210}
\paperw11906\paperh16838\margl1417\margr1417\margt1417\margb1134\gutter0\ltrsect
\deftab567\widowctrl\ftnbj\aenddoc\hyphhotz425\trackmoves0\trackformatting1\donotembedsysfont1\relyonvml0\donotembedlingdata0\grfdocevents0\validatexml1\showplaceholdtext0\ignoremixedcontent0\saveinvalidxml0\showxmlerrors1\noxlattoyen
\sectd \ltrsect\linex0\headery708\footery708\colsx708\endnhere\sectlinegrid360\sectdefaultcl\sftnbj
\pard\plain \ltrpar\ql \li0\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Sehr geehrte Damen und Herren
\par }{\listtext\pard\plain\ltrpar \s15 \rtlch\fcs1 \af0\afs22 \ltrch\fcs0 \f1\fs22\lang2055\langfe2055\langnp2055\langfenp2055\insrsid1574210 \loch\af1\dbch\af31505\hich\f1 \'b7\tab}\pard\plain \ltrpar\s15\ql \fi-360\li720\ri0\sa160\sl259\slmult1\widctlpar\tx720\wrapdefault\aspalpha\aspnum\faauto\ls1\adjustright\rin0\lin720\itap0\pararsid1574210\contextualspace \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Mietvertrag
\par }{\listtext\pard\plain\ltrpar \s15 \rtlch\fcs1 \af0\afs22 \ltrch\fcs0 \f1\fs22\lang2055\langfe2055\langnp2055\langfenp2055\insrsid1574210 \loch\af1\dbch\af31505\hich\f1 \u61623\'b7\tab}\pard\plain \ltrpar\s15\ql \fi-360\li720\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\ls1\adjustright\rin0\lin720\itap0\pararsid1574210\contextualspace \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Hafenordnung\tab Steg\tab Kran
\par }{\listtext\pard\plain\ltrpar \s15 \rtlch\fcs1 \af2\afs22 \ltrch\fcs0 \f2\fs22\lang2055\langfe2055\langnp2055\langfenp2055\insrsid1574210 \loch\af2\dbch\af31505\hich\f2 o\tab}\pard\plain \ltrpar\s15\ql \fi-360\li1440\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\ls1\ilvl1\adjustright\rin0\lin1440\itap0\pararsid1574210\contextualspace \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Anhang Stege
\par }{\listtext\pard\plain\ltrpar \s15 \rtlch\fcs1 \af0\afs22 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\langnp2055\langfenp2055\insrsid1574210 \hich\af0\dbch\af31505\loch\f0 1.\tab}\pard\plain \ltrpar\s15\ql \fi-360\li720\ri0\sa160\sl259\slmult1\widctlpar\tx720\wrapdefault\aspalpha\aspnum\faauto\ls2\adjustright\rin0\lin720\itap0\pararsid1574210\contextualspace \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Liegeplatzmiete
\par }{\listtext\pard\plain\ltrpar \s15 \rtlch\fcs1 \af0\afs22 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\langnp2055\langfenp2055\insrsid1574210 \hich\af0\dbch\af31505\loch\f0 2.\tab}\pard\plain \ltrpar\s15\ql \fi-360\li720\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\ls2\adjustright\rin0\lin720\itap0\pararsid1574210\contextualspace \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Nebenkosten
\par }{\pntext\pard\plain\ltrpar \rtlch\fcs1 \af0\afs22 \ltrch\fcs0 \f1\fs22\insrsid1574210 \loch\af1\dbch\af31505\hich\f1 \'b7\tab}\pard\plain \ltrpar\ql \fi-360\li720\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin720\itap0\pararsid1574210 {\*\pn \pnlvlblt\ltrpar \pnf1\pnindent360\pnhang {\pntxtb \'b7}}\rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Kranordnung
\par }\pard\plain \ltrpar\ql \li567\ri0\sa160\sl259\slmult1\widctlpar\tx3402\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin567\itap0\pararsid1574210 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Platznummer\tab 117
\par }\pard\plain \ltrpar\ql \li0\ri0\sa160\sl259\slmult1\widctlpar\tqc\tx4536\tqr\tx9072\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0\pararsid1574210 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Links\tab Mitte\tab Rechts
\par }\pard\plain \ltrpar\ql \li720\ri0\sa160\sl259\slmult1\widctlpar\tqdec\tx6804\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin720\itap0\pararsid1574210 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Summe\tab 1234.50
\par }\pard\plain \ltrpar\ql \fi567\li0\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0\pararsid1574210 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1574210 Einzug\tab erste Zeile
\par }\pard\plain \ltrpar\ql \fi-1134\li1134\ri0\sa160\sl259\slmult1\widctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin1134\itap0\pararsid1574210 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \f0\fs22\lang2055\langfe2055\cgrid\langnp2055\langfenp2055 {\rtlch\fcs1 \b\af0 \ltrch\fcs0 \b\insrsid1574210 Betreff:\tab Liegeplatz 117
\par }})";

// The lines compared, by a word of their own.
const char* const kZeilen[] = {"Mietvertrag", "Hafenordnung", "Anhang", "Liegeplatzmiete", "Nebenkosten", "Kranordnung",
                               "Platznummer", "Links", "Summe", "Einzug", "Betreff:"};

// The words of the line of `wort` (its first one), from left to right.
std::vector<testing_support::PdfWort> Zeile(const std::vector<testing_support::PdfWort>& woerter, const QString& wort) {
  const auto it = std::find_if(woerter.begin(), woerter.end(), [&](const auto& w) { return w.text == wort; });
  if (it == woerter.end()) return {};
  std::vector<testing_support::PdfWort> zeile;
  for (const auto& w : woerter)
    if (w.seite == it->seite && std::abs(w.y - it->y) < 1) zeile.push_back(w);
  std::sort(zeile.begin(), zeile.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  return zeile;
}

// Every word of every compared line stands within 1 mm of where `soll` has it.
void WieGedruckt(const QString& ist, const QString& soll, const char* was) {
  SCOPED_TRACE(was);
  const auto istWoerter = testing_support::PdfWoerter(ist), sollWoerter = testing_support::PdfWoerter(soll);
  for (const char* wort : kZeilen) {
    const auto a = Zeile(istWoerter, QString::fromUtf8(wort)), b = Zeile(sollWoerter, QString::fromUtf8(wort));
    SCOPED_TRACE(QStringLiteral("%1 | %2").arg(Woerter(a), Woerter(b)).toStdString());
    ASSERT_EQ(a.size(), b.size()) << wort;
    ASSERT_FALSE(a.empty()) << wort;
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i].x, b[i].x, kMillimeter) << wort << ", word " << i;
  }
}

// Shows the box at that size on the screen, once the window system has it there.
bool Gezeigt(RichTextBox& box, int breite, int hoehe) {
  box.resize(breite, hoehe);
  box.show();
  QElapsedTimer uhr;
  uhr.start();
  while (!(box.windowHandle() && box.windowHandle()->isExposed()) && uhr.elapsed() < 10000) QApplication::processEvents();
  QApplication::processEvents();
  return box.windowHandle() && box.windowHandle()->isExposed();
}

// Where each word of the lines stands in the box, in points from the left edge of the text (the
// start of the letter's first line, which has no indent; the box's pixels are the document's,
// 96 to the inch), and in the box's print.
void ImTextfeldWieGedruckt() {
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox box;
  box.TextRTF(kBrief);
  ASSERT_TRUE(Gezeigt(box, 1000, 900));  // wider than the text, so no line breaks
  ASSERT_TRUE(box.SelPrint());
  const auto gedruckt = testing_support::PdfWoerter(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  auto x = [&](int position) {
    QTextCursor c(box.document());
    c.setPosition(position);
    return box.cursorRect(c).left();
  };
  const double rand = x(0);
  const auto sehr = Zeile(gedruckt, QStringLiteral("Sehr"));
  ASSERT_FALSE(sehr.empty());
  static const QRegularExpression kWort(QStringLiteral("[^ \\t]+"));
  for (const char* wort : kZeilen) {
    const auto zeile = Zeile(gedruckt, QString::fromUtf8(wort));
    const QTextBlock b = BlockMit(*box.document(), QString::fromUtf8(wort));
    SCOPED_TRACE(b.text().toStdString() + " | " + Woerter(zeile).toStdString());
    std::vector<double> imFeld;
    for (auto it = kWort.globalMatch(b.text()); it.hasNext();) imFeld.push_back((x(b.position() + it.next().capturedStart()) - rand) * 0.75);
    ASSERT_EQ(imFeld.size(), zeile.size());
    for (size_t i = 0; i < zeile.size(); ++i) EXPECT_NEAR(imFeld[i], zeile[i].x - sehr.front().x, kMillimeter) << wort << ", word " << i;
  }
}

}  // namespace

// The text after a list's bullet or number starts at the item's indent, every tab stop counts
// from the margin, the default stops stand every \deftab: each word stands within 1 mm of where
// LibreOffice prints it. Saved through the box (the stops and indents as the writer writes
// them), the letter reads back to the same places, and LibreOffice puts it there too.
TEST(RtfTabstopps, WordBriefStehtWieInLibreOffice) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox box;
  box.TextRTF(kBrief);
  ASSERT_TRUE(box.SelPrint());
  const QString gedruckt = drucker.LetzterAuftrag(QStringLiteral("Liste"));
  const QByteArray geschrieben = box.TextRTF();
  RichTextBox zurueck;
  zurueck.TextRTF(geschrieben);
  ASSERT_TRUE(zurueck.SelPrint());
  const QString zurueckGedruckt = drucker.LetzterAuftrag(QStringLiteral("Liste"));

  const QStringList pdf = LibreOfficeUmwandeln({DateiMit(tmp.filePath(QStringLiteral("brief.rtf")), kBrief),
                                                DateiMit(tmp.filePath(QStringLiteral("gespeichert.rtf")), geschrieben)},
                                               QStringLiteral("pdf"), tmp.path());
  WieGedruckt(gedruckt, pdf[0], "printed by the program and by LibreOffice");
  WieGedruckt(zurueckGedruckt, gedruckt, "saved and read again");
  WieGedruckt(pdf[1], pdf[0], "saved, by LibreOffice");
}

namespace {

// A letter page as Word writes it, in fonts both renderers have (Liberation Sans and Serif):
// full lines of 11 and 12 pt text, items with their counts at a left stop and their amounts at
// a decimal stop (a decimal comma, a word after the amount, a number without a decimal sign),
// and bulleted items of two lines. The first item ends just before its stop, as LibreOffice
// lays it out.
const QByteArray kSatz = R"({\rtf1\ansi\ansicpg1252\uc1\deff0\deflang2055{\fonttbl{\f0\fswiss\fcharset0 Liberation Sans;}{\f1\froman\fcharset0 Liberation Serif;}{\f2\froman\fcharset2 Symbol;}}
{\*\listtable{\list\listtemplateid1\listhybrid{\listlevel\levelnfc23\levelnfcn23\leveljc0\leveljcn0\levelfollow0\levelstartat1{\leveltext\'01\u-3913 ?;}{\levelnumbers;}\f2\fi-360\li720\lin720 }{\listname ;}\listid7}}
{\*\listoverridetable{\listoverride\listid7\listoverridecount0\ls1}}
\paperw11906\paperh16838\margl1417\margr1417\margt1417\margb1134\deftab567
\pard\plain\ql\sa160\f0\fs22\lang2055 Sehr geehrte Damen und Herren\par
\pard\plain\ql\sa160\f0\fs22\lang2055 Wir freuen uns, Ihnen den Liegeplatz im Hafen f\'fcr die kommende Saison wieder anbieten zu k\'f6nnen. Die Liegeplatzmiete wird wie im Vorjahr berechnet, die Nebenkosten f\'fcr Strom und Wasser werden nach dem Verbrauch abgerechnet. Bitte beachten Sie die neue Hafenordnung, die ab dem ersten April gilt und die Benutzung der Stege, des Krans und der Slipanlage regelt.\par
\pard\plain\ql\sa160\f1\fs24\lang2055 Die Rechnung f\'fcr die Ausr\'fcstung, die Sie bei der Hafenverwaltung bestellt haben, legen wir diesem Schreiben bei. Wir bitten Sie, den Betrag innert dreissig Tagen auf das angegebene Konto zu \'fcberweisen, und danken Ihnen f\'fcr Ihre Treue.\par
\pard\plain\ql\tx2581\tqdec\tx6237\f0\fs22\lang2055 Schwimmweste f\'fcr Kinder\tab 2 Stk.\tab 1234,50\par
\pard\plain\ql\tx2581\tqdec\tx6237\f0\fs22\lang2055 Fender\tab 12 Stk.\tab 1246,00 CHF\par
\pard\plain\ql\tx2581\tqdec\tx6237\f0\fs22\lang2055 Leine\tab 4 Stk.\tab 85,00\par
\pard\plain\ql\sa160\tx2581\tqdec\tx6237\f0\fs22\lang2055 Kran\tab 1\tab 3200\par
{\listtext\pard\plain\f2\fs22 \'b7\tab}\pard\plain\ql\fi-360\li720\sa80\tx720\ls1\f0\fs22\lang2055 Der Steg B wird im M\'e4rz neu gebaut; w\'e4hrend der Arbeiten liegen die Boote der Mieter am Steg C, der Kran steht wie gewohnt bereit.\par
{\listtext\pard\plain\f2\fs22 \'b7\tab}\pard\plain\ql\fi-360\li720\sa80\tx720\ls1\f0\fs22\lang2055 Schl\'fcssel f\'fcr die Duschen und die Toiletten erhalten Sie gegen ein Depot im Hafenb\'fcro, das von Montag bis Freitag ge\'f6ffnet ist.\par
\pard\plain\ql\sa160\f0\fs22\lang2055 Freundliche Gr\'fcsse\par
})";

// A letter with a text as wide as no whole number of pixels (2.5 cm left, 1.75 cm right): the
// place and date and a berth's state stand at a right stop at the margin, where their last word
// ends; a closing line stands at the margin.
const QByteArray kZeilenende = R"({\rtf1\ansi\ansicpg1252\uc1\deff0\deflang2055{\fonttbl{\f0\fswiss\fcharset0 Liberation Sans;}}
\paperw11906\paperh16838\margl1417\margr992\margt1417\margb1134\deftab708
\pard\plain\ql\sa160\tqr\tx9497\f0\fs22\lang2055 Hafenverwaltung Seewinkel\tab Walenstadt, 12. M\'e4rz 2024\par
\pard\plain\ql\sa160\tx2268\tqr\tx9497\f0\fs22\lang2055 Liegeplatz 117\tab Steg B\tab frei\par
\pard\plain\ql\sa160\f0\fs22\lang2055 Der Liegeplatz ist ab dem ersten April frei. Bitte teilen Sie uns bis Ende M\'e4rz mit, ob Sie ihn f\'fcr die kommende Saison mieten m\'f6chten.\par
\pard\plain\qr\sa160\f0\fs22\lang2055 Freundliche Gr\'fcsse\par
})";

// The letter page in the box with the lines of the print: every word on the line it prints on
// and within 1 mm of its place there, from the left edge of the text (the box's pixels are the
// document's, 96 to the inch).
void ImTextfeldZeilenWieGedruckt(const QByteArray& rtf, int hoehe = 1200) {
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox box;
  box.ZeilenWieGedruckt(true);
  box.TextRTF(rtf);
  ASSERT_TRUE(Gezeigt(box, 900, hoehe));
  ASSERT_TRUE(box.SelPrint());
  const auto zeilen = Zeilen(testing_support::PdfWoerter(drucker.LetzterAuftrag(QStringLiteral("Liste"))));
  ASSERT_FALSE(zeilen.empty());
  const QTextDocument& doc = *box.document();
  const double rand = box.cursorRect(QTextCursor(box.document())).left();
  static const QRegularExpression kWort(QStringLiteral("[^ \\t]+"));
  size_t zeile = 0, wort = 0;
  int letzteZeile = -1;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = kWort.globalMatch(b.text()); it.hasNext();) {
      const int pos = it.next().capturedStart();
      const int imBlock = b.layout()->lineForTextPosition(pos).lineNumber();
      QTextCursor c(box.document());
      c.setPosition(b.position() + pos);
      const int linie = b.blockNumber() * 1000 + imBlock;
      if (letzteZeile >= 0 && linie != letzteZeile) {
        EXPECT_EQ(wort, zeilen[zeile].size()) << "line " << zeile << " ends elsewhere in the box: " << Woerter(zeilen[zeile]).toStdString();
        ++zeile;
        wort = 0;
      }
      letzteZeile = linie;
      ASSERT_LT(zeile, zeilen.size());
      ASSERT_LT(wort, zeilen[zeile].size()) << "line " << zeile << " goes on in the box: " << Woerter(zeilen[zeile]).toStdString();
      EXPECT_NEAR((box.cursorRect(c).left() - rand) * 0.75, zeilen[zeile][wort].x - zeilen[0][0].x, kMillimeter)
          << b.text().mid(pos, 20).toStdString() << ", line " << zeile << ", word " << wort;
      ++wort;
    }
  }
  EXPECT_EQ(zeile + 1, zeilen.size());
}

}  // namespace

// Printed by the program, the letter page stands as LibreOffice lays it out in a German locale
// (whose decimal sign is the comma): every line breaks at the same word, every word stands
// within 1 mm of where LibreOffice puts it (an amount with its decimal comma at the stop, a
// number without one ending there), and a word that fits before its stop stays there.
TEST(RtfTabstopps, BriefseiteStehtWieInLibreOffice) {
  if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox box;
  box.TextRTF(kSatz);
  ASSERT_TRUE(box.SelPrint());
  const auto ist = Zeilen(testing_support::PdfWoerter(drucker.LetzterAuftrag(QStringLiteral("Liste"))));
  const auto soll = Zeilen(testing_support::PdfWoerter(
      LibreOfficeUmwandeln({DateiMit(tmp.filePath(QStringLiteral("brief.rtf")), kSatz)}, QStringLiteral("pdf"), tmp.path(),
                           QStringLiteral("de_DE.UTF-8"))[0]));
  ASSERT_EQ(ist.size(), soll.size());
  for (size_t z = 0; z < ist.size(); ++z) {
    SCOPED_TRACE(QStringLiteral("%1 | %2").arg(Woerter(ist[z]), Woerter(soll[z])).toStdString());
    ASSERT_EQ(ist[z].size(), soll[z].size()) << "line " << z;
    for (size_t i = 0; i < ist[z].size(); ++i) {
      // the bullet is LibreOffice's symbol font's character, the program's the text font's
      if (soll[z][i].text.size() > 1) {
        EXPECT_EQ(ist[z][i].text, soll[z][i].text) << "line " << z;
      }
      EXPECT_NEAR(ist[z][i].x, soll[z][i].x, kMillimeter) << "line " << z << ", word " << i;
    }
  }
}

// A decimal stop aligns the decimal sign of the text its tab takes (up to the next tab): the
// comma of a German or Swiss letter, a point where the number has one and no comma; without a
// sign, the first character that ends a number; without a number, the text ends at the stop.
// The n-th tab goes to the paragraph's n-th stop (none at the line's start).
TEST(RtfTabstopps, DezimalstoppRichtetDasDezimalzeichenAus) {
  struct Fall {
    const char16_t* text;
    QTextOption::TabType typ;
    char16_t zeichen;  // the delimiter: aligned, or for a right tab the mark of a decimal stop
  };
  const Fall faelle[] = {
      {u"1234,50", QTextOption::DelimiterTab, u','},     {u"1234.50", QTextOption::DelimiterTab, u'.'},
      {u"1246,00 CHF", QTextOption::DelimiterTab, u','}, {u"1.234,50", QTextOption::DelimiterTab, u','},
      {u"1'234.50", QTextOption::DelimiterTab, u'.'},    {u"CHF 1234,50", QTextOption::DelimiterTab, u','},
      {u"12 Stk.", QTextOption::DelimiterTab, u' '},     {u"1234", QTextOption::RightTab, u','},
      {u"Fender", QTextOption::RightTab, u','},          {u"", QTextOption::RightTab, u','},
  };
  const QList<QTextOption::Tab> stopps{QTextOption::Tab(0, QTextOption::LeftTab), QTextOption::Tab(100, QTextOption::LeftTab),
                                       QTextOption::Tab(300, QTextOption::DelimiterTab, u',')};
  for (const Fall& f : faelle) {
    const QString text = QStringLiteral("Posten\t2\t") + QString::fromUtf16(f.text) + QStringLiteral("\tx.5");
    SCOPED_TRACE(text.toStdString());
    const QList<QTextOption::Tab> tabs = rtf::Dezimalstopps(stopps, text);
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs[1], stopps[1]);
    EXPECT_EQ(tabs[2].type, f.typ);
    EXPECT_EQ(tabs[2].delimiter, QChar(f.zeichen));
    EXPECT_TRUE(rtf::IstDezimalstopp(tabs[2]));
  }
  // a paragraph with fewer tabs leaves the stop as it is
  EXPECT_EQ(rtf::Dezimalstopps(stopps, QStringLiteral("Posten\t2")), stopps);
}

// Both kinds of decimal stop are written as one (\tqdec) and read back as the stop for their
// text; the text typed at a stop is aligned in the box once the edit's events are done (one
// undo takes it back with the text), and printed as the same text read from the file.
TEST(RtfTabstopps, DezimalstoppNachDerEingabe) {
  const QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Liberation Sans;}}\pard\tqdec\tx4536\f0\fs22 Summe\tab 1234\par})";
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox box;
  box.TextRTF(rtf);
  const QByteArray geschrieben = box.TextRTF();
  EXPECT_TRUE(geschrieben.contains("\\tqdec\\tx4536")) << geschrieben.toStdString();
  auto stopp = [&box] { return box.document()->begin().blockFormat().tabPositions().value(0); };
  EXPECT_EQ(stopp().type, QTextOption::RightTab);
  box.Find(QStringLiteral("1234"));
  box.SelText(QStringLiteral("1234,50"));
  QApplication::processEvents();
  EXPECT_EQ(stopp().type, QTextOption::DelimiterTab);
  EXPECT_EQ(stopp().delimiter, QChar(u','));
  box.undo();
  QApplication::processEvents();
  EXPECT_EQ(box.Text(), QStringLiteral("Summe\t1234"));
  EXPECT_EQ(stopp().type, QTextOption::RightTab);
  box.redo();
  QApplication::processEvents();
  ASSERT_TRUE(box.SelPrint());
  const auto getippt = Zeile(testing_support::PdfWoerter(drucker.LetzterAuftrag(QStringLiteral("Liste"))), QStringLiteral("Summe"));
  RichTextBox gelesen;
  gelesen.TextRTF(QByteArray(rtf).replace("1234", "1234,50"));
  EXPECT_TRUE(gelesen.TextRTF().contains("\\tqdec\\tx4536"));
  ASSERT_TRUE(gelesen.SelPrint());
  const auto soll = Zeile(testing_support::PdfWoerter(drucker.LetzterAuftrag(QStringLiteral("Liste"))), QStringLiteral("Summe"));
  ASSERT_EQ(getippt.size(), 2u);
  ASSERT_EQ(soll.size(), 2u);
  EXPECT_NEAR(getippt[1].x, soll[1].x, 0.1);
  // the comma at the stop, 8 cm from the margin: "1234" before it
  EXPECT_LT(soll[1].x, soll[0].x + 4536 / 20.0 - 10);
}

// The serial-letter editor's box shows the words where they print, here and on an X server,
// and breaks its lines where the print breaks them: a word that ends at the margin stays on its
// line.
TEST(RtfTabstopps, ImTextfeldWieGedruckt) {
  ImTextfeldWieGedruckt();
  ImTextfeldZeilenWieGedruckt(kSatz);
  ImTextfeldZeilenWieGedruckt(kZeilenende);
  ImTextfeldZeilenWieGedruckt(kZeilenende, 60);  // a box lower than the text: its scroll bar shows
  {
    // the scroll bar that comes takes the text area's width, not the page's
    RichTextBox hoch, niedrig;
    for (RichTextBox* b : {&hoch, &niedrig}) {
      b->ZeilenWieGedruckt(true);
      b->TextRTF(kZeilenende);
    }
    ASSERT_TRUE(Gezeigt(hoch, 900, 1200));
    ASSERT_TRUE(Gezeigt(niedrig, 900, 60));
    ASSERT_TRUE(niedrig.verticalScrollBar()->isVisible());
    EXPECT_EQ(niedrig.document()->pageSize().width(), hoch.document()->pageSize().width());
  }
  testing_support::AufDemDesktop();  // the same once more on an X server
}

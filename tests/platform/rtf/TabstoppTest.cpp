// Tab stops and list indents as word processors put them: a letter made in Word with bulleted
// and numbered lists and stops of every kind, printed by the program and by LibreOffice, saved
// through the rich-text box and read again, and shown in the box on the screen.
#include "Hilfen.h"
#include "../grid/DruckTestHilfe.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "support/Desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// 1 mm in points.
constexpr double kMillimeter = 72 / 25.4;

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

QString Woerter(const std::vector<testing_support::PdfWort>& zeile) {
  QStringList texte;
  for (const auto& w : zeile) texte << QStringLiteral("%1@%2").arg(w.text).arg(w.x, 0, 'f', 1);
  return texte.join(u' ');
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

QString DateiMit(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
  f.write(inhalt);
  return pfad;
}

// Where each word of the lines stands in the box, in points from the left edge of the text (the
// start of the letter's first line, which has no indent; the box's pixels are the document's,
// 96 to the inch), and in the box's print.
void ImTextfeldWieGedruckt() {
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox box;
  box.TextRTF(kBrief);
  box.resize(1000, 900);  // wider than the text, so no line breaks
  box.show();
  QElapsedTimer uhr;
  uhr.start();
  while (!(box.windowHandle() && box.windowHandle()->isExposed()) && uhr.elapsed() < 10000) QApplication::processEvents();
  ASSERT_TRUE(box.windowHandle()->isExposed());
  QApplication::processEvents();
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

// The serial-letter editor's box shows the words where they print, here and on an X server.
TEST(RtfTabstopps, ImTextfeldWieGedruckt) {
  ImTextfeldWieGedruckt();
  testing_support::AufDemDesktop();  // the same once more on an X server
}

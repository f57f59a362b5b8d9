// The rich-text box as the windows use it: load, find, replace, format, save and print.
#include "Hilfen.h"
#include "../grid/DruckTestHilfe.h"
#include "support/Responder.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/rtf/RtfDruck.h"
#include "platform/ui/Dialoge.h"
#include "platform/rtf/Textmarken.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A box with "Sehr geehrte(r) $Name" and so on, from LibreOffice's file.
void Laden(RichTextBox& box) { ASSERT_TRUE(box.LoadFile(Fixture(QStringLiteral("formatierung.rtf")))); }

}  // namespace

TEST(RichTextBox, FindUndSelTextFuellenPlatzhalterImFormat) {
  RichTextBox box;
  Laden(box);
  const int pos = box.Find(QStringLiteral("$NAME"));
  ASSERT_GE(pos, 0);
  EXPECT_EQ(box.SelStart(), pos);
  EXPECT_EQ(box.SelLength(), 5);
  EXPECT_EQ(box.SelText(), QStringLiteral("$Name"));
  EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
  box.SelText(QStringLiteral("Müller"));
  EXPECT_EQ(box.SelLength(), 0);  // nothing stays selected
  box.SelStart(pos);
  box.SelLength(6);
  EXPECT_EQ(box.SelText(), QStringLiteral("Müller"));
  EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
  EXPECT_EQ(box.SelFontName(), std::optional<QString>(QStringLiteral("DejaVu Sans")));

  // Not found: -1 and the selection as it was.
  EXPECT_EQ(box.Find(QStringLiteral("$gibtsnicht")), -1);
  EXPECT_EQ(box.SelStart(), pos);
  EXPECT_EQ(box.SelLength(), 6);
}

TEST(RichTextBox, FindSuchbereiche) {
  RichTextBox box;
  box.Text(QStringLiteral("#a x #a y #a"));
  // With a selection and no bounds, the search stays in the selection.
  box.SelStart(3);
  box.SelLength(5);
  EXPECT_EQ(box.Find(QStringLiteral("#a")), 5);
  box.SelStart(6);
  box.SelLength(3);
  EXPECT_EQ(box.Find(QStringLiteral("#a")), -1);
  // Start only: from there to the end; start and end: within them.
  EXPECT_EQ(box.Find(QStringLiteral("#a"), 6), 10);
  EXPECT_EQ(box.Find(QStringLiteral("#a"), 1, 6), -1);
  EXPECT_EQ(box.Find(QStringLiteral("#a"), 1, 7), 5);
  // End only: from the caret.
  box.SelStart(2);
  EXPECT_EQ(box.Find(QStringLiteral("#a"), -1, 12), 5);
  // Nothing selected: the whole text; options as the old control numbered them.
  box.SelStart(0);
  EXPECT_EQ(box.Find(QStringLiteral("#A"), -1, -1, RichTextBox::rtfMatchCase), -1);
  box.Text(QStringLiteral("#z13 #z1"));
  EXPECT_EQ(box.Find(QStringLiteral("#z1"), -1, -1, RichTextBox::rtfWholeWord), 5);
}

TEST(RichTextBox, AuswahlFormateGemischtUndGesetzt) {
  RichTextBox box;
  box.TextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 normal {\\b fett}\\par\\qc Mitte\\par}");
  box.SelStart(0);
  box.SelLength(11);  // "normal fett"
  EXPECT_EQ(box.SelBold(), std::nullopt);  // mixed: the old control's Null
  EXPECT_EQ(box.SelFontSize(), std::optional<double>(10));
  EXPECT_EQ(box.SelAlignment(), std::optional<int>(RichTextBox::rtfLeft));
  box.SelBold(true);
  EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
  EXPECT_TRUE(box.SelFontSize(11));
  EXPECT_FALSE(box.SelFontSize(0.5));  // refused, as the old control refused it
  EXPECT_EQ(box.SelFontSize(), std::optional<double>(11));
  box.SelColor(vb::RGB(255, 0, 0));
  EXPECT_EQ(box.SelColor(), std::optional<int32_t>(255));
  box.SelItalic(true);
  box.SelUnderline(true);
  EXPECT_EQ(box.SelItalic(), std::optional<bool>(true));
  EXPECT_EQ(box.SelUnderline(), std::optional<bool>(true));
  box.SelFontName(QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(box.SelFontName(), std::optional<QString>(QStringLiteral("DejaVu Serif")));

  // Alignment over two paragraphs: mixed, then set for both.
  box.SelStart(0);
  box.SelLength(14);
  EXPECT_EQ(box.SelAlignment(), std::nullopt);
  box.SelAlignment(RichTextBox::rtfRight);
  EXPECT_EQ(box.SelAlignment(), std::optional<int>(RichTextBox::rtfRight));

  // Everything survives the RTF text.
  RichTextBox kopie;
  kopie.TextRTF(box.TextRTF());
  kopie.SelStart(0);
  kopie.SelLength(11);
  EXPECT_EQ(kopie.SelBold(), std::optional<bool>(true));
  EXPECT_EQ(kopie.SelColor(), std::optional<int32_t>(255));
  EXPECT_EQ(kopie.SelFontSize(), std::optional<double>(11));
  EXPECT_EQ(kopie.SelAlignment(), std::optional<int>(RichTextBox::rtfRight));
}

TEST(RichTextBox, SelRtfKopiertMitFormat) {
  RichTextBox quelle;
  quelle.TextRTF("{\\rtf1\\ansi Brief an {\\b\\i Frau Gr\\'fcn}.\\par}");
  ASSERT_GE(quelle.Find(QStringLiteral("Frau Grün")), 0);
  const QByteArray stueck = quelle.SelRTF();
  EXPECT_TRUE(stueck.startsWith("{\\rtf1"));

  RichTextBox ziel;
  ziel.Text(QStringLiteral("[]"));
  ziel.SelStart(1);
  ziel.SelRTF(stueck);
  EXPECT_EQ(ziel.Text(), QStringLiteral("[Frau Grün]"));
  ziel.Find(QStringLiteral("Grün"));
  EXPECT_EQ(ziel.SelBold(), std::optional<bool>(true));
  EXPECT_EQ(ziel.SelItalic(), std::optional<bool>(true));
  // Plain text pasted as RTF stays plain text.
  ziel.SelStart(0);
  ziel.SelRTF("nur Text");
  EXPECT_TRUE(ziel.Text().startsWith(QStringLiteral("nur Text[")));
}

TEST(RichTextBox, LadenUndSpeichern) {
  QTemporaryDir tmp;
  RichTextBox box;
  Laden(box);
  const QString vorher = box.Text();

  // A file that is not RTF is refused as RTF; the box keeps its content.
  const QString text = tmp.filePath(QStringLiteral("brief.txt"));
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Zeile 1\r\nZeile 2 \xe4\r\n");  // Windows-1252 as old files are
  f.close();
  QString fehler;
  EXPECT_FALSE(box.LoadFile(text, RichTextBox::rtfRTF, &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("keine RTF-Datei")));
  EXPECT_EQ(box.Text(), vorher);
  EXPECT_FALSE(box.LoadFile(tmp.filePath(QStringLiteral("fehlt.rtf")), RichTextBox::rtfRTF, &fehler));
  EXPECT_EQ(box.Text(), vorher);

  ASSERT_TRUE(box.LoadFile(text, RichTextBox::rtfText));
  EXPECT_EQ(box.Text(), QStringLiteral("Zeile 1\nZeile 2 ä\n"));
  ASSERT_TRUE(box.SaveFile(tmp.filePath(QStringLiteral("kopie.txt")), RichTextBox::rtfText));
  EXPECT_EQ(DateiInhalt(tmp.filePath(QStringLiteral("kopie.txt"))), QByteArray("Zeile 1\r\nZeile 2 \xc3\xa4\r\n"));

  Laden(box);
  box.Find(QStringLiteral("$Name"));
  box.SelText(QStringLiteral("Meier"));
  ASSERT_TRUE(box.SaveFile(tmp.filePath(QStringLiteral("seite.rtf"))));
  RichTextBox zurueck;
  ASSERT_TRUE(zurueck.LoadFile(tmp.filePath(QStringLiteral("seite.rtf"))));
  EXPECT_EQ(zurueck.Text(), box.Text());
  zurueck.Find(QStringLiteral("Meier"));
  EXPECT_EQ(zurueck.SelBold(), std::optional<bool>(true));
}

// An old template's logo (a WMF) stays through editing and saving; the address frame of a
// letter, filled at its bookmark, is in the text and on paper.
TEST(RichTextBox, VorlageMitLogoUndAnschriftrahmen) {
  QTemporaryDir tmp;
  RichTextBox box;
  ASSERT_TRUE(box.LoadFile(Fixture(QStringLiteral("bild-wmf.rtf"))));
  box.Find(QStringLiteral("Ende"));
  box.SelText(QStringLiteral("Schluss"));
  ASSERT_TRUE(box.SaveFile(tmp.filePath(QStringLiteral("logo.rtf"))));
  QByteArray gespeichert = DateiInhalt(tmp.filePath(QStringLiteral("logo.rtf")));
  gespeichert.replace('\n', "");
  EXPECT_TRUE(gespeichert.contains("\\wmetafile8\\picw1000\\pich500\\picwgoal567\\pichgoal283"
                                   "010009000003130000000000070000000000070000001b04f401e80300000000030000000000}"));
  EXPECT_TRUE(gespeichert.contains("\\emfblip"));
  EXPECT_TRUE(gespeichert.contains("Schluss"));

  QByteArray brief = DateiInhalt(Fixture(QStringLiteral("textrahmen.rtf")));
  ASSERT_TRUE(rtf::TextmarkeFuellen(&brief, QStringLiteral("Name"), QStringLiteral("Hafenmeisterei Müller")));
  box.TextRTF(brief);
  EXPECT_TRUE(box.Text().startsWith(QStringLiteral("An\nHafenmeisterei Müller\nSTRASSE\nBetreff")));
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  ASSERT_TRUE(box.SelPrint());
  const QString gedruckt = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  EXPECT_TRUE(gedruckt.contains(QStringLiteral("Hafenmeisterei Müller"))) << gedruckt.toStdString();
  EXPECT_TRUE(gedruckt.contains(QStringLiteral("STRASSE")));
  EXPECT_TRUE(gedruckt.contains(QStringLiteral("Betreff: Liegeplatz")));
}

TEST(RichTextBox, DrucktAuswahlOderAlles) {
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox box;
  Laden(box);
  ASSERT_TRUE(box.SelPrint());
  const QString alles = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  EXPECT_TRUE(alles.contains(QStringLiteral("Grüße aus Überlingen")));
  EXPECT_TRUE(alles.contains(QStringLiteral("Zweite Seite")));
  EXPECT_EQ(alles.count(u'\f'), 2);  // the page break of the template

  box.Find(QStringLiteral("Grüße aus Überlingen"));
  ASSERT_TRUE(box.SelPrint(QStringLiteral("Liste")));
  const QString auswahl = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  EXPECT_TRUE(auswahl.contains(QStringLiteral("Grüße aus Überlingen")));
  EXPECT_FALSE(auswahl.contains(QStringLiteral("Normaler Text")));
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Liste")).size(), 2);

  // Long text runs over onto further pages.
  QString lang;
  for (int i = 1; i <= 120; ++i) lang += QStringLiteral("Zeile %1\n").arg(i);
  box.Text(lang);
  ASSERT_TRUE(box.SelPrint());
  const QString seiten = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Liste")));
  EXPECT_GE(seiten.count(u'\f'), 2);
  EXPECT_TRUE(seiten.contains(QStringLiteral("Zeile 120")));
}

TEST(RichTextBox, DruckenOhneDrucker) {
  QTemporaryDir tmp;
  print::PdfDrucker keine(tmp.path(), {});
  RichTextBox box;
  box.Text(QStringLiteral("x"));
  testing_support::ScriptedResponder antworten;
  antworten.cancel(QStringLiteral("In PDF-Datei drucken"));
  QString fehler = QStringLiteral("alt");
  EXPECT_FALSE(box.SelPrint(QString(), &fehler));
  EXPECT_EQ(fehler, QString());  // cancelled: nothing printed, nothing to report
  EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
  const QString datei = tmp.filePath(QStringLiteral("brief.pdf"));
  antworten.file(QStringLiteral("In PDF-Datei drucken"), datei);
  EXPECT_TRUE(box.SelPrint(QString(), &fehler));
  EXPECT_EQ(testing_support::PdfText(datei).trimmed(), QStringLiteral("x"));
  EXPECT_TRUE(antworten.allUsed());
}

// The print dialog's choices hold for the rich-text print: paper, orientation and copies in
// one job, the selection or the whole text as the user chose.
TEST(RichTextBox, DrucktMitDenEinstellungenDesDruckdialogs) {
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox box;
  box.Text(QStringLiteral("Sehr geehrte Frau Meier,\nanbei die Rechnung."));
  box.Find(QStringLiteral("anbei die Rechnung."));
  testing_support::ScriptedResponder antworten;
  const auto a5quer = [](QPrinter& q) {
    q.setPageSize(QPageSize(QPageSize::A5));
    q.setPageOrientation(QPageLayout::Landscape);
    q.setCopyCount(2);
  };
  struct Fall {
    bool auswahlGewaehlt;
    bool anredeGedruckt;
  } faelle[] = {{false, true}, {true, false}};
  for (const Fall& f : faelle) {
    antworten.print(QStringLiteral("Drucken"), a5quer, f.auswahlGewaehlt);
    auto q = print::DruckerOeffnen(print::AktuellerDrucker());
    bool nurAuswahl = false;
    ASSERT_TRUE(ui::DruckDialog(q.get(), QStringLiteral("Drucken"), box.SelLength() > 0, &nurAuswahl));
    QString fehler;
    ASSERT_TRUE(box.SelPrint(*q, print::AktuellerDrucker(), nurAuswahl, &fehler)) << fehler.toStdString();
    const QString pdf = drucker.LetzterAuftrag(QStringLiteral("Liste"));
    const auto info = testing_support::PdfInfo(pdf);
    EXPECT_EQ(info.seiten, 2) << "two copies of one page in one file";
    EXPECT_NEAR(info.groesse.width(), 595.3, 1);
    EXPECT_NEAR(info.groesse.height(), 419.5, 1);
    for (int seite : {1, 2}) {
      const QString text = testing_support::PdfText(pdf, seite);
      EXPECT_TRUE(text.contains(QStringLiteral("anbei die Rechnung.")));
      EXPECT_EQ(text.contains(QStringLiteral("Frau Meier")), f.anredeGedruckt);
    }
  }
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Liste")).size(), 2);
}

// A page prints what lies on the paper, also past the right margin: the last column of a table
// that ends in the margin is not cut off.
TEST(RtfDruck, WasUeberDenRechtenRandReichtWirdGedruckt) {
  RichTextBox box;
  ASSERT_TRUE(box.LoadFile(Fixture(QStringLiteral("breite_tabelle.rtf"))));
  // A4 at 72 dpi; the text area ends at 11906 - 1417 twips, the table at 1417 + 10300
  const rtf::Seiten seiten(*box.document(), 11906, 16838);
  QImage seite(595, 842, QImage::Format_RGB32);
  seite.fill(Qt::white);
  QPainter maler(&seite);
  seiten.Zeichnen(maler, 0, 72);
  maler.end();
  const int randLinks = (11906 - 1417) / 20 + 2, tabelleRechts = (1417 + 10300) / 20;
  int dunkel = 0;
  for (int x = randLinks; x < tabelleRechts + 3; ++x)
    for (int y = 0; y < 200; ++y) dunkel += qGray(seite.pixel(x, y)) < 128;
  EXPECT_GT(dunkel, 20) << "the end of the last column and its border lie in the margin";
  for (int x = tabelleRechts + 3; x < seite.width(); ++x)
    for (int y = 0; y < seite.height(); ++y) ASSERT_GT(qGray(seite.pixel(x, y)), 200) << x << "," << y;
}

// A table's rows are as tall with their cells empty as with text in them (the font of an empty
// cell is its mark's, the text's font as the reader gives it): a list of 40 rows fits its page.
TEST(RtfDruck, LeereTabellenzellenSindSoHochWieBeschriebene) {
  auto liste = [](bool leer) {
    QByteArray r = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\margt851\\margb851\\pard\\fs18 Kopf\\par\n";
    for (int k = 0; k < 40; ++k) {
      r += "\\trowd\\trgaph70\\clbrdrt\\brdrs\\cellx3400\\clbrdrt\\brdrs\\cellx5600\n";
      for (int c = 0; c < 2; ++c) r += QByteArray("\\pard\\intbl\\fs18 ") + (leer && k > 0 ? "" : "z") + "\\cell ";
      r += "\\row\n";
    }
    return r + "\\pard\\par\\fs18 Ende\\par\n}";
  };
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  double ende[2] = {0, 0};
  for (const bool leer : {false, true}) {
    RichTextBox box;
    box.TextRTF(liste(leer));
    ASSERT_TRUE(box.SelPrint());
    const QString pdf = drucker.LetzterAuftrag(QStringLiteral("Liste"));
    EXPECT_EQ(testing_support::PdfInfo(pdf).seiten, 1) << leer;
    for (const auto& w : testing_support::PdfWoerter(pdf))
      if (w.text == QStringLiteral("Ende")) ende[leer] = w.y;
  }
  EXPECT_GT(ende[0], 0);
  EXPECT_NEAR(ende[1], ende[0], 1);
}

// A PDF page holds its own text only: the text after a page break is no hidden part of the
// page before.
TEST(RtfDruck, EinePdfSeiteEnthaeltNurIhrenText) {
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox box;
  box.TextRTF(QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Seite eins\\par\\page Seite zwei\\par"
                         "\\pard\\pagebb Seite drei\\par}"));
  ASSERT_TRUE(box.SelPrint());
  const QString pdf = drucker.LetzterAuftrag(QStringLiteral("Liste"));
  ASSERT_EQ(testing_support::PdfInfo(pdf).seiten, 3);
  const QString seiten[] = {QStringLiteral("Seite eins"), QStringLiteral("Seite zwei"), QStringLiteral("Seite drei")};
  for (int i = 0; i < 3; ++i) {
    const QString text = testing_support::PdfText(pdf, i + 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(text.contains(seiten[k]), k == i) << "page " << i + 1 << ": " << text.toStdString();
  }
}

// A letter keeps its letterhead: saved through the box and printed, every page shows the header
// and the footer, and the text of its own page only.
TEST(RtfDruck, BriefkopfUndFusszeileAufJederSeite) {
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox geladen;
  ASSERT_TRUE(geladen.LoadFile(Fixture(QStringLiteral("briefkopf.rtf"))));
  const QString gespeichert = tmp.filePath(QStringLiteral("brief.rtf"));
  ASSERT_TRUE(geladen.SaveFile(gespeichert));
  RichTextBox box;
  ASSERT_TRUE(box.LoadFile(gespeichert));
  ASSERT_TRUE(box.SelPrint());
  const QString pdf = drucker.LetzterAuftrag(QStringLiteral("Liste"));
  ASSERT_EQ(testing_support::PdfInfo(pdf).seiten, 2);
  for (int seite = 1; seite <= 2; ++seite) {
    const QString text = testing_support::PdfText(pdf, seite);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("Hafenverwaltung Seewinkel")));
    EXPECT_TRUE(text.contains(QStringLiteral("Hafenstrasse 1, 8000 Zürich")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seebank Zürich, Konto 80-1234-5")));
    EXPECT_EQ(text.contains(QStringLiteral("Sehr geehrte Frau Müller")), seite == 1);
    EXPECT_EQ(text.contains(QStringLiteral("Zweite Seite des Briefes")), seite == 2);
    // The header stands above the text, the footer below it.
    const auto kopf = text.indexOf(QStringLiteral("Hafenverwaltung")), fuss = text.indexOf(QStringLiteral("Seebank"));
    const auto brief = text.indexOf(seite == 1 ? QStringLiteral("Erika") : QStringLiteral("Zweite Seite"));
    EXPECT_LT(kopf, brief);
    EXPECT_GT(fuss, brief);
  }
}

// The page fields of a header or footer show each page's number and the number of pages, not
// the result the word processor stored nor "1" where it stored none; they are written back as
// fields, so the letter saved through the box and read again prints the same.
TEST(RtfDruck, SeitenfelderZaehlenDieSeiten) {
  const QByteArray anfang = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\sectd";
  const QByteArray seiten = "\\pard Eins\\par\\page Zwei\\par}";
  struct Fall {
    const char* name;
    QByteArray rtf;
  };
  const Fall faelle[] = {
      {"stored results, in the footer",
       anfang + "{\\footer Seite {\\field{\\*\\fldinst PAGE }{\\fldrslt {\\plain 9}}} von {\\field{\\*\\fldinst { NUMPAGES "
                "\\\\* MERGEFORMAT }}{\\fldrslt 9}} - {\\field{\\*\\fldinst DATE}{\\fldrslt 1.1.2020}}\\par}" + seiten},
      {"no results, in the header",
       anfang + "{\\header Seite {\\field{\\*\\fldinst PAGE}} von {\\field{\\*\\fldinst NUMPAGES \\\\* MERGEFORMAT}}"
                " - 1.1.2020\\par}" + seiten},
      {"empty results",
       anfang + "{\\footer Seite {\\field{\\*\\fldinst {PAGE}}{\\fldrslt }} von {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt }}"
                " - 1.1.2020\\par}" + seiten},
      {"\\chpgn", anfang + "{\\header Seite \\chpgn  von {\\field{\\*\\fldinst NUMPAGES}} - 1.1.2020\\par}" + seiten},
  };
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    RichTextBox box;
    box.TextRTF(f.rtf);
    const QByteArray geschrieben = box.TextRTF();
    EXPECT_TRUE(geschrieben.contains("{\\field{\\*\\fldinst PAGE}{\\fldrslt ")) << geschrieben.toStdString();
    EXPECT_TRUE(geschrieben.contains("{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt ")) << geschrieben.toStdString();
    RichTextBox zurueck;
    zurueck.TextRTF(geschrieben);
    EXPECT_EQ(rtf::KopfzeilenVon(*zurueck.document()), rtf::KopfzeilenVon(*box.document()));
    for (RichTextBox* gedruckt : {&box, &zurueck}) {
      ASSERT_TRUE(gedruckt->SelPrint());
      const QString pdf = drucker.LetzterAuftrag(QStringLiteral("Liste"));
      ASSERT_EQ(testing_support::PdfInfo(pdf).seiten, 2);
      for (int i = 0; i < 2; ++i) {
        const QString text = testing_support::PdfText(pdf, i + 1).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von 2 - 1.1.2020").arg(i + 1))) << text.toStdString();
      }
    }
  }
}

// A bulleted letter as Word writes it (Symbol, Courier New and Wingdings bullets in their
// \listtext, an old-style \pntext item, blanks before an item's bullet text, "Seite {PAGE} von
// {NUMPAGES}" in the header): every item prints its bullet once. The bullets are text in the
// letter's font, which has them (a symbol font prints its "•" as a blank). Saved through the
// box and read again, it is the same document and prints the same.
TEST(RtfDruck, WordBriefDrucktJedenAufzaehlungspunktEinmal) {
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  RichTextBox geladen;
  ASSERT_TRUE(geladen.LoadFile(Fixture(QStringLiteral("aufzaehlung_word.rtf"))));
  for (QTextBlock b = geladen.document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(u'•') || it.fragment().text().contains(u'▪')) {
        EXPECT_EQ(Familie(it.fragment().charFormat()), QStringLiteral("Arial")) << b.text().toStdString();
      }
  RichTextBox zurueck;
  zurueck.TextRTF(geladen.TextRTF());
  EXPECT_EQ(Beschreibung(*zurueck.document()), Beschreibung(*geladen.document()));
  EXPECT_EQ(rtf::KopfzeilenVon(*zurueck.document()), rtf::KopfzeilenVon(*geladen.document()));

  const QStringList punkte[] = {
      {QStringLiteral("• Mietvertrag"), QStringLiteral("• Hafenordnung"), QStringLiteral("o Anhang Stege"),
       QStringLiteral("▪ Plan Steg Ost"), QStringLiteral("• Gebührentarif"), QStringLiteral("• Kranordnung")},
      {QStringLiteral("• Liegeplatzmiete")}};
  static const QRegularExpression kPunkt(QStringLiteral("^[•▪o] "));
  for (RichTextBox* box : {&geladen, &zurueck}) {
    ASSERT_TRUE(box->SelPrint());
    const QString pdf = drucker.LetzterAuftrag(QStringLiteral("Liste"));
    ASSERT_EQ(testing_support::PdfInfo(pdf).seiten, 2);
    for (int i = 0; i < 2; ++i) {
      const QString text = testing_support::PdfText(pdf, i + 1);
      SCOPED_TRACE(text.toStdString());
      QStringList zeilen;
      for (const QString& zeile : text.split(u'\n')) zeilen << zeile.simplified();
      EXPECT_EQ(zeilen.filter(kPunkt), punkte[i]);
      EXPECT_EQ(text.count(u'•') + text.count(u'▪'), punkte[i].size() - punkte[i].filter(QStringLiteral("o ")).size());
      EXPECT_TRUE(zeilen.contains(QStringLiteral("Seite %1 von 2").arg(i + 1)));
    }
  }
}

// Headers of the first page (\titlepg) and of left and right pages (\facingp).
TEST(RtfDruck, KopfzeilenDerErstenUndDerLinkenUndRechtenSeiten) {
  const QByteArray kopf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}";
  const QByteArray seiten = "\\pard Eins\\par\\page Zwei\\par\\page Drei\\par}";
  struct Fall {
    QByteArray rtf;
    QStringList erwartet;  // the header of pages 1 to 3
  };
  const Fall faelle[] = {
      {kopf + "\\sectd\\titlepg{\\headerf KopfErste\\par}{\\header KopfAlle\\par}" + seiten,
       {QStringLiteral("KopfErste"), QStringLiteral("KopfAlle"), QStringLiteral("KopfAlle")}},
      {kopf + "\\facingp\\sectd{\\headerl KopfLinks\\par}{\\headerr KopfRechts\\par}" + seiten,
       {QStringLiteral("KopfRechts"), QStringLiteral("KopfLinks"), QStringLiteral("KopfRechts")}},
      {kopf + "\\sectd\\titlepg{\\header KopfAlle\\par}" + seiten,
       {QString(), QStringLiteral("KopfAlle"), QStringLiteral("KopfAlle")}},
  };
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.rtf.toStdString());
    RichTextBox box;
    box.TextRTF(f.rtf);
    // Written and read again, the kinds stay.
    RichTextBox zurueck;
    zurueck.TextRTF(box.TextRTF());
    ASSERT_TRUE(zurueck.SelPrint());
    const QString pdf = drucker.LetzterAuftrag(QStringLiteral("Liste"));
    ASSERT_EQ(testing_support::PdfInfo(pdf).seiten, 3);
    for (int i = 0; i < 3; ++i) {
      const QString text = testing_support::PdfText(pdf, i + 1);
      for (const QString& k : {QStringLiteral("KopfErste"), QStringLiteral("KopfAlle"), QStringLiteral("KopfLinks"),
                               QStringLiteral("KopfRechts")})
        EXPECT_EQ(text.contains(k), k == f.erwartet[i]) << "page " << i + 1 << ": " << text.toStdString();
    }
  }
}

// A letterhead that reaches below the top margin pushes the letter's text down below it on
// every page it heads, and a footer that reaches above the bottom margin ends the text above
// it; no line of the letter is lost. A first page of its own keeps the later pages' text at
// their own top.
TEST(RtfDruck, HoheKopfUndFusszeilenVerdraengenDenText) {
  const QByteArray anfang = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                            "\\margt1417\\margb1417\\sectd\\headery709\\footery709";
  const QByteArray vier = "\\pard\\f0\\fs24 Kopf1\\par Kopf2\\par Kopf3\\par Kopf4\\par}";
  const QByteArray vierFuss = "\\pard\\f0\\fs24 Fuss1\\par Fuss2\\par Fuss3\\par Fuss4\\par}";
  const QByteArray fuss = "{\\footer" + vierFuss;
  QByteArray zeilen = "\\pard\\f0\\fs24 ";
  for (int i = 1; i <= 120; ++i) zeilen += "Zeile" + QByteArray::number(i) + "\\par ";
  const QByteArray tabelle = "\\trowd\\cellx4000\\pard\\intbl\\f0\\fs24 Zeile0\\cell\\row ";
  struct Fall {
    const char* name;
    QByteArray rtf;
    int zeilen;              // lines of the letter ("Zeile…")
    bool kopf, fuss;                                 // the four-line header, footer on every page
    bool ersteKopfEigen = false, ersteFussEigen = false;  // ... on the first page only
  };
  const Fall faelle[] = {
      {"Kopfzeile", anfang + "{\\header" + vier + zeilen + "}", 120, true, false},
      {"Fusszeile", anfang + fuss + zeilen + "}", 120, false, true},
      {"beide", anfang + "{\\header" + vier + fuss + zeilen + "}", 120, true, true},
      {"erste Seite eigen, Brief beginnt mit Tabelle",
       anfang + "\\titlepg{\\headerf" + vier + "{\\header\\pard\\f0\\fs24 Folgekopf\\par}" + tabelle + zeilen + "}", 121,
       false, false, true},
      {"erste Seite eigen, Brief beginnt mit Absatz",
       anfang + "\\titlepg{\\headerf" + vier + "{\\header\\pard\\f0\\fs24 Folgekopf\\par}" + zeilen + "}", 120, false,
       false, true},
      {"erste Seite mit eigener hoher Fusszeile",
       anfang + "\\titlepg{\\footerf" + vierFuss + "{\\footer\\pard\\f0\\fs24 Folgefuss\\par}" + zeilen + "}", 120,
       false, false, false, true},
  };
  QTemporaryDir tmp;
  print::PdfDrucker drucker(tmp.path(), {QStringLiteral("Liste")});
  const double margt = 1417 / 20.0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    RichTextBox box;
    box.TextRTF(f.rtf);
    ASSERT_TRUE(box.SelPrint());
    std::vector<testing_support::PdfSeite> seiten;
    const auto woerter = testing_support::PdfWoerter(drucker.LetzterAuftrag(QStringLiteral("Liste")), &seiten);
    ASSERT_GE(seiten.size(), 3u);
    QSet<QString> gedruckt;
    int anzahl = 0;
    for (int s = 0; s < static_cast<int>(seiten.size()); ++s) {
      double kopfUnten = -1, fussOben = 1e9, textOben = 1e9, textUnten = -1;
      for (const auto& w : woerter) {
        if (w.seite != s) continue;
        if (w.text.startsWith(u"Kopf") || w.text == u"Folgekopf") kopfUnten = std::max(kopfUnten, w.y);
        if (w.text.startsWith(u"Fuss")) fussOben = std::min(fussOben, w.y);
        if (!w.text.startsWith(u"Zeile")) continue;
        textOben = std::min(textOben, w.y);
        textUnten = std::max(textUnten, w.y);
        gedruckt.insert(w.text);
        ++anzahl;
      }
      SCOPED_TRACE(s + 1);
      ASSERT_GE(textUnten, 0) << "the page has lines of the letter";
      if (f.kopf || (f.ersteKopfEigen && s == 0)) {
        EXPECT_GT(textOben, kopfUnten + 10) << "the letter's first line stands below the letterhead's last";
      } else {
        EXPECT_GE(textOben, margt - 1) << "without a header below the margin the text begins at the top margin";
        EXPECT_LT(textOben, margt + 6) << "without a header below the margin the text begins at the top margin";
      }
      if (f.fuss || (f.ersteFussEigen && s == 0)) {
        EXPECT_LT(textUnten + 10, fussOben) << "the letter's last line stands above the footer's first";
      }
    }
    EXPECT_EQ(anzahl, f.zeilen) << "every line printed once";
    EXPECT_EQ(gedruckt.size(), static_cast<size_t>(f.zeilen));
  }
}

// Word templates filled through bookmarks, the mail merge, opening and printing documents, and
// the Excel list export read back from the .xlsx file.
#include "Hilfen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Dokumente.h"
#include "platform/office/ExcelListe.h"
#include "platform/office/WordVorlage.h"
#include "platform/office/XmlBaum.h"
#include "platform/office/Zip.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "support/Desktop.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using testing_support::ScriptedResponder;

namespace {

QString Attr(const QXmlStreamReader& r, const char* name) {
  return r.attributes().value(QString::fromLatin1(name)).toString();
}

QByteArray Teil(const QString& paket, const QString& name) {
  const auto eintraege = office::ZipLesen(paket);
  EXPECT_TRUE(eintraege.has_value()) << paket.toStdString();
  if (eintraege)
    for (const auto& [n, inhalt] : *eintraege)
      if (n == name) return inhalt;
  return {};
}

// Records what would have been opened in the desktop's programs.
class Geoeffnet {
 public:
  Geoeffnet() {
    vorher_ = office::SetzeOeffner([this](const QString& p) {
      pfade << p;
      return true;
    });
  }
  ~Geoeffnet() { office::SetzeOeffner(vorher_); }
  QStringList pfade;

 private:
  office::Oeffner vorher_;
};

// Points the office layer at another LibreOffice program (a missing one switches it off) for
// as long as it lives; afterwards the program is looked up on the PATH again.
class Buero {
 public:
  explicit Buero(const QString& programm) { office::SetzeLibreOfficeProgramm(programm); }
  ~Buero() { office::SetzeLibreOfficeProgramm(QString()); }
  Buero(const Buero&) = delete;
  Buero& operator=(const Buero&) = delete;
};

// --- Word ----------------------------------------------------------------------------------

// The paragraphs of a Word part as text, and whether a text stands in a bold run.
struct Wordtext {
  QStringList absaetze;
  QStringList fett;     // texts of bold runs
  QStringList kursiv;   // texts of italic runs
  int textmarken = 0;
  int abschnitte = 0;           // w:sectPr elements
  QStringList abschnittsarten;  // w:type of every section
  QStringList ausrichtungen;    // w:jc per paragraph

  explicit Wordtext(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    QString absatz, lauf, ausrichtung;
    bool b = false, i = false, inAbsatz = false;
    while (!r.atEnd()) {
      r.readNext();
      const auto name = r.qualifiedName();
      if (r.isStartElement()) {
        if (name == u"w:p") absatz.clear(), ausrichtung.clear(), inAbsatz = true;
        if (name == u"w:r") lauf.clear(), b = false, i = false;
        if (name == u"w:b") b = true;
        if (name == u"w:i") i = true;
        if (name == u"w:jc" && inAbsatz) ausrichtung = Attr(r, "w:val");
        if (name == u"w:br") absatz += u'\n';
        if (name == u"w:tab") absatz += u'\t';
        if (name == u"w:t") {
          const QString t = r.readElementText();
          absatz += t;
          lauf += t;
        }
        if (name == u"w:bookmarkStart") ++textmarken;
        if (name == u"w:sectPr") ++abschnitte;
        if (name == u"w:type") abschnittsarten << Attr(r, "w:val");
      }
      if (r.isEndElement()) {
        if (name == u"w:r" && b && !lauf.isEmpty()) fett << lauf;
        if (name == u"w:r" && i && !lauf.isEmpty()) kursiv << lauf;
        if (name == u"w:p") absaetze << absatz, ausrichtungen << ausrichtung, inAbsatz = false;
      }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  }
};

const office::Textmarkenwerte kWerte = {
    {QStringLiteral("Pnummer"), QStringLiteral("100123")},
    {QStringLiteral("Pnummer2"), QStringLiteral("100123")},
    {QStringLiteral("Pnummer3"), QStringLiteral("100123")},
    {QStringLiteral("Steg"), QStringLiteral("A")},
    {QStringLiteral("Steg2"), QStringLiteral("A")},  // the template lacks these two
    {QStringLiteral("Steg3"), QStringLiteral("A")},
    {QStringLiteral("Anrede"), QStringLiteral("Frau")},
    {QStringLiteral("vorname"), QStringLiteral("Erika")},  // names are found without regard to case
    {QStringLiteral("Name"), QStringLiteral("Mustermann")},
    {QStringLiteral("Anrede_2"), QStringLiteral("Herr")},
    {QStringLiteral("Name_2"), QStringLiteral("Beispiel & Söhne <GmbH>")},
    {QStringLiteral("TDat"), QDate(2024, 3, 31)},
    {QStringLiteral("Bemerkung"), QStringLiteral("neu")},
    {QStringLiteral("Absatz"), QStringLiteral("ersetzt")},
    {QStringLiteral("Zone"), QStringLiteral("Z3")},
    {QStringLiteral("Netto"), QStringLiteral("")},
    {QStringLiteral("Hafen"), QStringLiteral("Nordhafen\tWest")},
};

void PruefeGefuellt(const QString& dokument) {
  const Wordtext text(Teil(dokument, QStringLiteral("word/document.xml")));
  ASSERT_GE(text.absaetze.size(), 9);
  EXPECT_EQ(text.absaetze[0], QStringLiteral("Liegeplatz 100123 am Steg A"));
  EXPECT_EQ(text.absaetze[1], QStringLiteral("Wiederholung: 100123 und 100123"));
  EXPECT_EQ(text.absaetze[2], QStringLiteral("An Frau Erika Mustermann"));
  EXPECT_EQ(text.absaetze[3], QStringLiteral("Zweite Adresse: Herr Beispiel & Söhne <GmbH>"));
  EXPECT_EQ(text.absaetze[4], QStringLiteral("Datum: 31.03.2024"));
  // A bookmark over two paragraphs: the value joins them.
  EXPECT_EQ(text.absaetze[5], QStringLiteral("Bemerkung: neu Ende"));
  EXPECT_EQ(text.absaetze[6], QStringLiteral("ersetzt"));
  EXPECT_EQ(text.ausrichtungen[6], QStringLiteral("center"));
  EXPECT_EQ(text.absaetze[7], QStringLiteral("Zone Z3"));
  EXPECT_EQ(text.absaetze[8], QStringLiteral("Netto "));
  // The value takes the format at the bookmark's start: bold "XXXX", italic "Vor".
  EXPECT_TRUE(text.fett.contains(QStringLiteral("100123")));
  EXPECT_TRUE(text.kursiv.contains(QStringLiteral("Erika")));
  EXPECT_FALSE(text.fett.contains(QStringLiteral("Erika")));
  EXPECT_TRUE(text.kursiv.contains(QStringLiteral("ersetzt")));
  const Wordtext kopf(Teil(dokument, QStringLiteral("word/header1.xml")));
  EXPECT_EQ(kopf.absaetze.value(0), QStringLiteral("Hafen: Nordhafen\tWest"));
  // A filled document is a document, whatever the template was.
  EXPECT_FALSE(Teil(dokument, QStringLiteral("[Content_Types].xml")).contains("template.main+xml"));
}

// A letter from an old .doc template that is converted on the way: the conversion's message
// names the copy, the letter is written into `verzeichnis` and opened. Returns its path.
QString BriefAusDoc(const QString& doc, const QString& kopie, const QString& verzeichnis) {
  Geoeffnet geoeffnet;
  ScriptedResponder r;
  r.ok(QStringLiteral("einmalig in %1 umgewandelt").arg(kopie));
  const QString pfad = office::BriefErstellen(doc, kWerte, verzeichnis);
  EXPECT_FALSE(pfad.isEmpty());
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(geoeffnet.pfade, QStringList{pfad});
  return pfad;
}

}  // namespace

TEST(WordVorlage, FuelltBeideFamilienUndLaesstDieVorlageUnveraendert) {
  QTemporaryDir tmp;
  for (const QString& name : {QStringLiteral("vorlage.docx"), QStringLiteral("vorlage_lo.docx"), QStringLiteral("vorlage.dotx")}) {
    SCOPED_TRACE(name.toStdString());
    const QString vorlage = tmp.filePath(name);
    ASSERT_TRUE(QFile::copy(Fixture(name), vorlage));
    const QByteArray vorher = DateiInhalt(vorlage);
    const QDateTime geaendert = QFileInfo(vorlage).lastModified();

    office::WordVorlage v;
    ASSERT_TRUE(v.Laden(vorlage));
    EXPECT_TRUE(v.HatTextmarke(QStringLiteral("PNUMMER2")));
    EXPECT_FALSE(v.HatTextmarke(QStringLiteral("Steg2")));
    EXPECT_FALSE(v.Fuellen(QStringLiteral("Steg3"), QStringLiteral("A")));  // skipped silently
    v.Fuellen(kWerte);
    EXPECT_EQ(v.TextVon(QStringLiteral("Pnummer")), QStringLiteral("100123"));
    // The bookmark stays around its value, so a second fill replaces it again.
    EXPECT_TRUE(v.Fuellen(QStringLiteral("Anrede"), QStringLiteral("Frau Dr.")));
    EXPECT_TRUE(v.Fuellen(QStringLiteral("Anrede"), QStringLiteral("Frau")));
    const QString ziel = tmp.filePath(QStringLiteral("brief-") + QFileInfo(name).completeBaseName() + QStringLiteral(".docx"));
    ASSERT_TRUE(v.Speichern(ziel));
    PruefeGefuellt(ziel);

    EXPECT_EQ(DateiInhalt(vorlage), vorher);
    EXPECT_EQ(QFileInfo(vorlage).lastModified(), geaendert);
  }
}

TEST(WordVorlage, AlteDocDateiUndFremdeDateienWerdenAbgelehnt) {
  // Without LibreOffice (switched off before any call, whether or not this machine has it) an
  // old .doc cannot be converted and is refused.
  QTemporaryDir tmp;
  const Buero ohne(tmp.filePath(QStringLiteral("fehlt")));
  struct Fall {
    QString datei;
    QString meldung;
  };
  const Fall faelle[] = {
      {Fixture(QStringLiteral("alt.doc")), QStringLiteral("als Word-Dokument (.docx)")},
      {Fixture(QStringLiteral("formatierung.rtf")), QStringLiteral("keine Word-Vorlage")},
      {Fixture(QStringLiteral("gibt-es-nicht.docx")), QStringLiteral("nicht gefunden")},
  };
  for (const Fall& f : faelle) {
    office::WordVorlage v;
    QString fehler;
    EXPECT_FALSE(v.Laden(f.datei, &fehler));
    EXPECT_TRUE(fehler.contains(f.meldung)) << fehler.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(faelle[0].datei).path() + QStringLiteral("/alt.docx")));
  // The letter shows the message and writes no document.
  Geoeffnet geoeffnet;
  ScriptedResponder r;
  r.ok(QStringLiteral("altes Word-Dokument"));
  EXPECT_EQ(office::BriefErstellen(Fixture(QStringLiteral("alt.doc")), kWerte, tmp.path()), QString());
  EXPECT_TRUE(r.allUsed());
  EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(geoeffnet.pfade.isEmpty());
}

TEST(WordVorlage, AlteDocDateiWirdMitLibreOfficeUmgewandelt) {
  // The real LibreOffice converts the .doc once into a .docx beside it, which is filled.
  if (office::LibreOfficeProgramm().isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  QTemporaryDir tmp;
  const QString doc = Fixture(QStringLiteral("alt.doc"));
  const QByteArray original = DateiInhalt(doc);
  const QString pfad = BriefAusDoc(doc, QStringLiteral("alt.docx"), tmp.path());
  ASSERT_FALSE(pfad.isEmpty());
  const Wordtext text(Teil(pfad, QStringLiteral("word/document.xml")));
  EXPECT_TRUE(text.absaetze.contains(QStringLiteral("Liegeplatz 100123 am Steg A"))) << text.absaetze.join(u'|').toStdString();
  EXPECT_TRUE(QFileInfo(QFileInfo(doc).path() + QStringLiteral("/alt.docx")).isFile());
  EXPECT_EQ(DateiInhalt(doc), original);
}

TEST(WordVorlage, BriefWirdNeuesDokumentUndGeoeffnet) {
  QTemporaryDir tmp;
  Geoeffnet geoeffnet;
  const QString pfad = office::BriefErstellen(Fixture(QStringLiteral("vorlage.dotx")), kWerte, tmp.path());
  ASSERT_FALSE(pfad.isEmpty());
  EXPECT_TRUE(pfad.startsWith(tmp.path() + QStringLiteral("/vorlage ")));
  EXPECT_TRUE(pfad.endsWith(QStringLiteral(".docx")));
  EXPECT_EQ(geoeffnet.pfade, QStringList{pfad});
  PruefeGefuellt(pfad);
  // A second letter in the same second gets a name of its own.
  const QString zweiter = office::BriefErstellen(Fixture(QStringLiteral("vorlage.dotx")), kWerte, tmp.path());
  EXPECT_NE(zweiter, pfad);
  EXPECT_TRUE(QFileInfo::exists(zweiter));
}

TEST(WordVorlage, SerienbriefMitDreiDatensaetzen) {
  QTemporaryDir tmp;
  QList<office::Textmarkenwerte> datensaetze;
  for (const char* nr : {"100001", "100002", "100003"})
    datensaetze.append({{QStringLiteral("Pnummer"), QString::fromLatin1(nr)},
                        {QStringLiteral("Pnummer3"), QString::fromLatin1(nr)},
                        {QStringLiteral("Name"), QStringLiteral("Mieter ") + QString::fromLatin1(nr)},
                        {QStringLiteral("TDat"), QDate(2024, 1, 2)}});
  const QString ziel = tmp.filePath(QStringLiteral("serienbrief.docx"));
  const QByteArray vorher = DateiInhalt(Fixture(QStringLiteral("vorlage_lo.docx")));
  ASSERT_TRUE(office::WordVorlage::Serienbrief(Fixture(QStringLiteral("vorlage_lo.docx")), datensaetze, ziel));
  EXPECT_EQ(DateiInhalt(Fixture(QStringLiteral("vorlage_lo.docx"))), vorher);

  const Wordtext text(Teil(ziel, QStringLiteral("word/document.xml")));
  QStringList ersteZeilen;
  for (const QString& a : text.absaetze)
    if (a.startsWith(QStringLiteral("Liegeplatz "))) ersteZeilen << a;
  EXPECT_EQ(ersteZeilen, (QStringList{QStringLiteral("Liegeplatz 100001 am Steg S"), QStringLiteral("Liegeplatz 100002 am Steg S"),
                                      QStringLiteral("Liegeplatz 100003 am Steg S")}));
  EXPECT_EQ(text.absaetze.filter(QStringLiteral("Datum: 02.01.2024")).size(), 3);
  EXPECT_EQ(text.absaetze.filter(QStringLiteral("An Herr Vorname Mieter 100002")).size(), 1);
  EXPECT_EQ(text.textmarken, 0);  // a merged document has no bookmarks
  // Each record's copy ends a section that starts a new page; the template's own last section closes.
  EXPECT_EQ(text.abschnitte, 3);
  EXPECT_GE(text.abschnittsarten.size(), 2);
  EXPECT_EQ(text.abschnittsarten.filter(QStringLiteral("nextPage")).size(), text.abschnittsarten.size());

  // Where LibreOffice is installed: the document opens and has one page per record.
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice ist nicht installiert";
  const QString pdf = testing_support::PdfText(LibreOfficeUmwandeln({ziel}, QStringLiteral("pdf"), tmp.path()).value(0));
  EXPECT_EQ(pdf.count(u'\f'), 3) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("Mieter 100003")));
}

TEST(Dokumente, DruckenUeberLibreOfficeOderOeffnen) {
  QTemporaryDir tmp;
  const QString dokument = tmp.filePath(QStringLiteral("brief.docx"));
  ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("vorlage.docx")), dokument));
  // A stand-in for LibreOffice that notes its arguments.
  const QString protokoll = tmp.filePath(QStringLiteral("aufruf.txt"));
  const QString programm = tmp.filePath(QStringLiteral("soffice"));
  QFile skript(programm);
  ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
  skript.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" + protokoll.toUtf8() + "'; done\n");
  skript.close();
  skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  office::SetzeLibreOfficeProgramm(programm);
  ASSERT_TRUE(office::DokumentDrucken(dokument, QStringLiteral("Drucker \"Büro\"; rm -rf /"), nullptr, 2));
  const QStringList argumente = QString::fromUtf8(DateiInhalt(protokoll)).split(u'\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(argumente.contains(QStringLiteral("--headless")));
  const auto pt = argumente.indexOf(QStringLiteral("--pt"));
  ASSERT_GE(pt, 0);
  EXPECT_EQ(argumente.value(pt + 1), QStringLiteral("Drucker \"Büro\"; rm -rf /"));  // one argument, no shell
  EXPECT_EQ(argumente.last(), dokument);
  EXPECT_EQ(argumente.count(QStringLiteral("--headless")), 2);  // two copies, two jobs

  // A failing print is reported, not taken for done.
  const QString kaputt = tmp.filePath(QStringLiteral("kaputt"));
  QFile k(kaputt);
  ASSERT_TRUE(k.open(QIODevice::WriteOnly));
  k.write("#!/bin/sh\nexit 3\n");
  k.close();
  k.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  office::SetzeLibreOfficeProgramm(kaputt);
  QString fehler;
  EXPECT_FALSE(office::DokumentDrucken(dokument, QString(), &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("nicht gedruckt"))) << fehler.toStdString();

  // Without LibreOffice the user is told, and the document opens instead.
  office::SetzeLibreOfficeProgramm(tmp.filePath(QStringLiteral("fehlt")));
  {
    Geoeffnet geoeffnet;
    ScriptedResponder r;
    r.ok(QStringLiteral("LibreOffice"));
    EXPECT_TRUE(office::DokumentDrucken(dokument));
    EXPECT_TRUE(r.allUsed());
    EXPECT_EQ(geoeffnet.pfade, QStringList{dokument});
  }
  // ... and when no program opens it either, where it lies
  const office::Oeffner vorher = office::SetzeOeffner([](const QString&) { return false; });
  ScriptedResponder r;
  r.ok(QStringLiteral("LibreOffice"));
  r.ok(office::NichtGeoeffnetHinweis(dokument, office::Dokumentart::Dokument));
  EXPECT_FALSE(office::DokumentDrucken(dokument));
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  office::SetzeOeffner(vorher);
  office::SetzeLibreOfficeProgramm(QString());
}

// --- Excel -----------------------------------------------------------------------------------

namespace {

struct Zelle {
  QString wert;  // the text, or the number as written
  QString typ;   // "s" text (shared or inline string), "n" number (and dates), "" blank
  bool fett = false;
  QString farbe;  // fill colour "FFFFFF99", empty for none
  bool rahmen = false;  // thin on all four sides
  bool zentriert = false;
  bool datum = false;
  QString ausrichtung;  // "horizontal/vertical", "+umbruch" when wrapped
};

// An .xlsx file read back: its sheet name, the cells by reference, the height of row 1, the
// page set-up and the column widths.
struct Mappe {
  QStringList blaetter;
  std::map<QString, Zelle> zellen;
  QString hoeheZeile1;
  std::map<QString, QString> hoehen;  // row number -> height
  QString kopf, fuss, skalierung;
  QStringList breiten;  // "min-max:width" per <col>

  explicit Mappe(const QString& pfad) {
    QXmlStreamReader wb(Teil(pfad, QStringLiteral("xl/workbook.xml")));
    while (!wb.atEnd())
      if (wb.readNext() == QXmlStreamReader::StartElement && wb.name() == u"sheet")
        blaetter << Attr(wb, "name");
    QStringList texte;
    QXmlStreamReader ss(Teil(pfad, QStringLiteral("xl/sharedStrings.xml")));
    while (!ss.atEnd())
      if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t") texte << ss.readElementText();
    // Styles: fonts, fills, borders and the cell formats that combine them.
    QList<bool> fontFett;
    QStringList fuellungen;
    QList<bool> rahmenDuenn;
    struct Xf {
      int font, fill, border, numFmt;
      bool zentriert;
      QString ausrichtung;
    };
    QList<Xf> xfs;
    QXmlStreamReader st(Teil(pfad, QStringLiteral("xl/styles.xml")));
    QString bereich;
    int duenneSeiten = 0;
    while (!st.atEnd()) {
      st.readNext();
      const auto n = st.name();
      if (st.isStartElement()) {
        if (n == u"fonts" || n == u"fills" || n == u"borders" || n == u"cellXfs" || n == u"cellStyleXfs") bereich = n.toString();
        if (bereich == u"fonts" && n == u"font") fontFett << false;
        if (bereich == u"fonts" && n == u"b") fontFett.last() = true;
        if (bereich == u"fills" && n == u"fill") fuellungen << QString();
        if (bereich == u"fills" && n == u"fgColor") fuellungen.last() = Attr(st, "rgb");
        if (bereich == u"borders" && n == u"border") rahmenDuenn << false, duenneSeiten = 0;
        if (bereich == u"borders" && (n == u"left" || n == u"right" || n == u"top" || n == u"bottom") &&
            Attr(st, "style") == u"thin")
          rahmenDuenn.last() = ++duenneSeiten == 4;
        if (bereich == u"cellXfs" && n == u"xf") {
          xfs.append({Attr(st, "fontId").toInt(), Attr(st, "fillId").toInt(), Attr(st, "borderId").toInt(),
                      Attr(st, "numFmtId").toInt(), false, QString()});
        }
        if (bereich == u"cellXfs" && n == u"alignment") {
          xfs.last().zentriert = Attr(st, "horizontal") == u"center" && Attr(st, "vertical") == u"center";
          xfs.last().ausrichtung = Attr(st, "horizontal") + u'/' + Attr(st, "vertical") +
                                   (Attr(st, "wrapText") == u"1" ? QStringLiteral("+umbruch") : QString());
        }
      }
    }
    QXmlStreamReader ws(Teil(pfad, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    while (!ws.atEnd()) {
      ws.readNext();
      if (!ws.isStartElement()) continue;
      if (ws.name() == u"row" && Attr(ws, "r") == u"1") hoeheZeile1 = Attr(ws, "ht");
      if (ws.name() == u"row" && !Attr(ws, "ht").isEmpty()) hoehen[Attr(ws, "r")] = Attr(ws, "ht");
      if (ws.name() == u"col") breiten << Attr(ws, "min") + u'-' + Attr(ws, "max") + u':' + Attr(ws, "width");
      if (ws.name() == u"pageSetup") skalierung = Attr(ws, "scale");
      if (ws.name() == u"oddHeader") kopf = ws.readElementText();
      if (ws.name() == u"oddFooter") fuss = ws.readElementText();
      if (ws.name() == u"c") {
        ref = Attr(ws, "r");
        Zelle& z = zellen[ref];
        z.typ = Attr(ws, "t");
        if (z.typ == u"inlineStr") z.typ = QStringLiteral("s");
        const int s = Attr(ws, "s").toInt();
        if (s > 0 && s < xfs.size()) {
          const Xf& x = xfs[s];
          z.fett = fontFett.value(x.font);
          z.farbe = fuellungen.value(x.fill);
          z.rahmen = rahmenDuenn.value(x.border);
          z.zentriert = x.zentriert;
          z.datum = x.numFmt >= 164;
          z.ausrichtung = x.ausrichtung;
        }
      }
      if (ws.name() == u"is") {  // an inline string's text, in one run
        ws.readNextStartElement();
        zellen[ref].wert = ws.readElementText();
      }
      if (ws.name() == u"v") {
        Zelle& z = zellen[ref];
        const QString v = ws.readElementText();
        z.wert = z.typ == u"s" ? texte.value(v.toInt()) : v;
        if (z.typ.isEmpty()) z.typ = QStringLiteral("n");
      }
    }
  }

  const Zelle& operator[](const char* ref) const {
    static const Zelle leer;
    auto it = zellen.find(QString::fromLatin1(ref));
    return it == zellen.end() ? leer : it->second;
  }
  bool hat(const char* ref) const { return zellen.count(QString::fromLatin1(ref)) > 0; }
};

const QString kGelb = QStringLiteral("FFFFFF99");
const QString kGruen = QStringLiteral("FFCCFFCC");

}  // namespace

TEST(ExcelListe, ZweiSichtbareSpaltenDerSuche) {
  // The search grid: hidden key column 0, two visible columns, a switched-off column.
  const office::Werteblock grid = {
      {QStringLiteral("Platz Nr."), QStringLiteral("Ad1 Name"), QStringLiteral("Ad1 Ort"), QStringLiteral("Ad2 Name")},
      {QStringLiteral("100001"), QStringLiteral("Müller"), QStringLiteral("Tolm"), QStringLiteral("x")},
      {QStringLiteral("100002"), QStringLiteral("Meier"), QStringLiteral("Serwin"), QStringLiteral("y")},
      {QStringLiteral("100003"), QStringLiteral("Schulz"), QStringLiteral(""), QStringLiteral("z")},
  };
  const office::Werteblock block = office::SichtbareSpalten(grid, {0, 1500, 1200, 0});
  ASSERT_EQ(block.size(), 4);
  EXPECT_EQ(block[0], (QStringList{QStringLiteral("Ad1 Name"), QStringLiteral("Ad1 Ort")}));
  // The same staging on a list grid, and the export of every column.
  grid::FlexGrid g;
  g.setCols(4);
  g.setRows(4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) g.setTextMatrix(r, c, grid[r][c]);
  g.setColWidth(0, 0);
  g.setColWidth(3, 0);
  EXPECT_EQ(office::SichtbareSpalten(g), block);
  EXPECT_EQ(office::AlleSpalten(g), grid);

  QTemporaryDir tmp;
  Geoeffnet geoeffnet;
  const QString pfad = office::ExcelListeExportieren(QStringLiteral("Mieter aus Abfrage"), block, tmp.path());
  ASSERT_FALSE(pfad.isEmpty());
  EXPECT_EQ(geoeffnet.pfade, QStringList{pfad});
  const Mappe m(pfad);
  EXPECT_EQ(m.blaetter, QStringList{QStringLiteral("Mieter aus Abfrage")});
  EXPECT_EQ(m["A1"].wert, QStringLiteral("Ad1 Name"));
  EXPECT_EQ(m["B1"].wert, QStringLiteral("Ad1 Ort"));
  EXPECT_EQ(m["A4"].wert, QStringLiteral("Schulz"));
  // A1 has neither the header nor the key format, only its border.
  EXPECT_FALSE(m["A1"].fett);
  EXPECT_EQ(m["A1"].farbe, QString());
  EXPECT_TRUE(m["A1"].rahmen);
  EXPECT_TRUE(m["B1"].fett);
  EXPECT_EQ(m["B1"].farbe, kGelb);
  EXPECT_TRUE(m["B1"].zentriert);
  for (const char* a : {"A2", "A3", "A4"}) {
    EXPECT_TRUE(m[a].fett) << a;
    EXPECT_EQ(m[a].farbe, kGruen) << a;
    EXPECT_TRUE(m[a].rahmen) << a;
  }
  EXPECT_FALSE(m["B2"].fett);
  EXPECT_TRUE(m["B2"].rahmen);
  EXPECT_TRUE(m["B4"].rahmen);  // the empty last cell is bordered too: n hits give n + 1 rows
  EXPECT_FALSE(m.hat("A5"));
  EXPECT_FALSE(m.hat("C1"));
  EXPECT_EQ(m.hoeheZeile1, QStringLiteral("20"));
}

TEST(ExcelListe, NurKopfzeileUndEineSpalte) {
  QTemporaryDir tmp;
  // Header only: the key range A2..A1 is A1:A2; B1 and C1 carry the header format.
  const QString nurKopf = tmp.filePath(QStringLiteral("kopf.xlsx"));
  ASSERT_TRUE(office::ExcelListeSchreiben(nurKopf, QStringLiteral("Liste"),
                                          {{QStringLiteral("Steg"), QStringLiteral("Platz"), QStringLiteral("Länge")}}));
  const Mappe k(nurKopf);
  EXPECT_TRUE(k["A1"].fett);
  EXPECT_EQ(k["A1"].farbe, kGruen);
  EXPECT_FALSE(k["A1"].zentriert);
  EXPECT_TRUE(k["A1"].rahmen);
  EXPECT_TRUE(k["A2"].fett);
  EXPECT_EQ(k["A2"].farbe, kGruen);
  EXPECT_FALSE(k["A2"].rahmen);  // outside the block: no border
  EXPECT_EQ(k["C1"].farbe, kGelb);
  EXPECT_FALSE(k.hat("A3"));

  // One column: the header range B1..A1 is A1:B1.
  const QString eineSpalte = tmp.filePath(QStringLiteral("spalte.xlsx"));
  ASSERT_TRUE(office::ExcelListeSchreiben(eineSpalte, QStringLiteral("Liste"),
                                          {{QStringLiteral("Name")}, {QStringLiteral("Müller")}, {QStringLiteral("Meier")}}));
  const Mappe s(eineSpalte);
  EXPECT_EQ(s["A1"].farbe, kGelb);
  EXPECT_TRUE(s["A1"].zentriert);
  EXPECT_TRUE(s["A1"].rahmen);
  EXPECT_EQ(s["B1"].farbe, kGelb);
  EXPECT_TRUE(s["B1"].fett);
  EXPECT_FALSE(s["B1"].rahmen);
  EXPECT_EQ(s["A2"].farbe, kGruen);
  EXPECT_EQ(s["A3"].wert, QStringLiteral("Meier"));

  // Both at once: A1 is in both ranges, the key column's colour is set last.
  const QString beides = tmp.filePath(QStringLiteral("beides.xlsx"));
  ASSERT_TRUE(office::ExcelListeSchreiben(beides, QStringLiteral("Liste"), {{QStringLiteral("Name")}}));
  const Mappe b(beides);
  EXPECT_EQ(b["A1"].farbe, kGruen);
  EXPECT_TRUE(b["A1"].zentriert);
  EXPECT_EQ(b["B1"].farbe, kGelb);
  EXPECT_EQ(b["A2"].farbe, kGruen);
}

TEST(ExcelListe, BlattnamenUndWerte) {
  struct Fall {
    QString name, erwartet;
  };
  const Fall faelle[] = {
      {QStringLiteral("Ausl.Vetr.bis 31.03.2016"), QStringLiteral("Ausl.Vetr.bis 31.03.2016")},
      {QStringLiteral("Vermietete Freistellungen "), QStringLiteral("Vermietete Freistellungen ")},
      {QStringLiteral("Gek. Plätze Frei zur Vermietung"), QStringLiteral("Gek. Plätze Frei zur Vermietung")},
      {QStringLiteral("Freistellungen bis 31/03/2016 [alle]: *?"), QStringLiteral("Freistellungen bis 31-03-2016 (")},
      {QStringLiteral("'Zitat'"), QStringLiteral("Zitat")},
      {QString(), QStringLiteral("Tabelle1")},
  };
  QTemporaryDir tmp;
  for (const Fall& f : faelle) {
    EXPECT_EQ(office::Blattname(f.name), f.erwartet);
    const QString pfad = tmp.filePath(QStringLiteral("blatt.xlsx"));
    ASSERT_TRUE(office::ExcelListeSchreiben(pfad, f.name, {{QStringLiteral("a"), QStringLiteral("b")}}));
    EXPECT_EQ(Mappe(pfad).blaetter, QStringList{f.erwartet});
  }
  EXPECT_LE(office::Blattname(QStringLiteral("Freistellungen bis 31/03/2016 [alle]: *?")).size(), 31);

  // Texts go in as Excel reads typed input.
  const QString pfad = tmp.filePath(QStringLiteral("werte.xlsx"));
  ASSERT_TRUE(office::ExcelListeSchreiben(pfad, QStringLiteral("Werte"),
                                          {{QStringLiteral("K"), QStringLiteral("Zahl"), QStringLiteral("Betrag"),
                                            QStringLiteral("Datum"), QStringLiteral("Null"), QStringLiteral("Kein Datum")},
                                           {QStringLiteral("x"), QStringLiteral("100001"), QStringLiteral("12,50"),
                                            QStringLiteral("31.03.2016"), QStringLiteral("007"), QStringLiteral("31.02.2016")}}));
  const Mappe m(pfad);
  EXPECT_EQ(m["B2"].typ, QStringLiteral("n"));
  EXPECT_EQ(m["B2"].wert, QStringLiteral("100001"));
  EXPECT_EQ(m["C2"].wert.toDouble(), 12.5);
  EXPECT_EQ(m["D2"].typ, QStringLiteral("n"));
  EXPECT_EQ(m["D2"].wert, QStringLiteral("42460"));  // Excel's serial day of 31.03.2016
  EXPECT_TRUE(m["D2"].datum);
  EXPECT_EQ(m["E2"].typ, QStringLiteral("s"));
  EXPECT_EQ(m["E2"].wert, QStringLiteral("007"));
  EXPECT_EQ(m["F2"].wert, QStringLiteral("31.02.2016"));
}

TEST(ExcelListe, OhneSichtbareSpalteKeinExport) {
  QTemporaryDir tmp;
  Geoeffnet geoeffnet;
  ScriptedResponder r;
  r.ok(QStringLiteral("keine sichtbare Spalte"));
  const office::Werteblock block = office::SichtbareSpalten({{QStringLiteral("ID")}, {QStringLiteral("1")}}, {0});
  EXPECT_EQ(office::ExcelListeExportieren(QStringLiteral("Liste"), block, tmp.path()), QString());
  EXPECT_TRUE(r.allUsed());
  EXPECT_TRUE(geoeffnet.pfade.isEmpty());
  EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

namespace {

// A block of every kind of cell the lists hold: numbers, decimal commas and dates with the
// texts next to them that only look like them, texts Excel has to escape or cut, short rows
// and empty cells. The fixtures excel-gemischt*.xlsx hold it as the export wrote it before it
// read lists row by row.
office::Werteblock GemischterBlock() {
  const QString zuLang = QString(32767, u'x') + QStringLiteral("yz");
  const QString paarAmSchnitt = QString(32766, u'a') + QString::fromUtf16(u"\U0001F600");
  return {
      {u"Nr"_s, u"Name"_s, u"Betrag"_s, u"Datum"_s, u"Menge"_s, u"Notiz"_s, u"Leer"_s, u"Kurz"_s},
      {u"1"_s, u"Müller"_s, u"12,50"_s, u"31.03.2016"_s, u"0"_s, u"a\nbb\nccc"_s, QString(), u"x"_s},
      {u"007"_s, u"Meier & Söhne <AG>"_s, u"-0,5"_s, u"1.2.2016"_s, u"-0"_s, u"\t Tab"_s},
      {u"-12"_s, u"\"Zitat\" 'x'"_s, u"1,"_s, u"31.02.2016"_s, u"123456789012345"_s, u"1234567890123456"_s, QString(),
       u"y"_s},
      {u"K 1100"_s, QString(), u",5"_s, u"31.12.1899"_s, u"01.01.1900"_s, u"29.02.1900"_s, u"01.03.1900"_s, QString()},
      {u"0,1234567890123456"_s, u"1,123456789012345"_s, u"1.5"_s, u"1.1.16"_s, u" 12"_s, u"12 "_s, u"1,5,5"_s,
       u"\u22123"_s},
      {QString(), u"\x01steuer"_s, QString(QChar(0xD800)) + u"allein"_s, u"\U0001F600 Gesicht"_s, zuLang, paarAmSchnitt,
       u"31.3.2016"_s, u"999999999999999,999999999999999"_s},
      {u"2"_s, u"Zeile ohne Ende"_s},
  };
}

// The options of the second fixture: page set-up, fitted columns, a heading row above the header.
office::ExcelOptionen GemischteOptionen() {
  office::ExcelOptionen o;
  o.kopfLinks = u"Hafenverwaltung & Co"_s;
  o.kopfRechts = u"Liste, "_s;
  o.datum = QDate(2024, 3, 5);
  o.ausrichtenUndEinpassen = true;
  o.kopfzeile = 1;
  return o;
}

// Every cell of a workbook read back, a line each: its place, type, value (a long text by its
// length and hash) and format; then the row heights, the columns, the page set-up and the sheets.
QStringList Inhalt(const Mappe& m) {
  QStringList zeilen;
  for (const auto& [ref, z] : m.zellen) {
    const QString wert = z.wert.size() > 100 ? u"(%1 Zeichen, %2)"_s.arg(z.wert.size()).arg(qHash(z.wert)) : z.wert;
    zeilen << u"%1 %2 [%3] fett=%4 farbe=%5 rahmen=%6 zentriert=%7 datum=%8 %9"_s.arg(ref, z.typ, wert)
                  .arg(z.fett)
                  .arg(z.farbe)
                  .arg(z.rahmen)
                  .arg(z.zentriert)
                  .arg(z.datum)
                  .arg(z.ausrichtung);
  }
  for (const auto& [zeile, hoehe] : m.hoehen) zeilen << u"Zeile %1 hoch %2"_s.arg(zeile, hoehe);
  zeilen << u"Spalten "_s + m.breiten.join(u' ') << u"Kopf "_s + m.kopf << u"Fuss "_s + m.fuss
         << u"Skalierung "_s + m.skalierung << u"Blätter "_s + m.blaetter.join(u',');
  return zeilen;
}

}  // namespace

TEST(ExcelListe, ZeilenweiseGeschriebenWieVorher) {
  // The same block, plain and with every option, gives the same cells, types and formats as
  // the fixtures written by the export that kept the whole sheet until it closed the file.
  QTemporaryDir tmp;
  for (const bool optionen : {false, true}) {
    const QString vorher = Fixture(optionen ? u"excel-gemischt-optionen.xlsx"_s : u"excel-gemischt.xlsx"_s);
    const QString jetzt = tmp.filePath(u"jetzt.xlsx"_s);
    QStringList gekuerzt;
    ASSERT_TRUE(office::ExcelListeSchreiben(jetzt, u"Gemischt"_s, GemischterBlock(), nullptr,
                                            optionen ? GemischteOptionen() : office::ExcelOptionen{}, &gekuerzt));
    const QStringList erwartet = Inhalt(Mappe(vorher));
    ASSERT_GT(erwartet.size(), 60) << optionen;
    EXPECT_EQ(Inhalt(Mappe(jetzt)), erwartet) << optionen;
    EXPECT_EQ(gekuerzt, (QStringList{u"E7"_s, u"F7"_s}));
  }
}

TEST(ExcelListe, EingabeWieExcelSieLiest) {
  using Art = office::Eingabe::Art;
  const struct {
    const char16_t* text;
    Art art;
    double zahl;
    QDate datum;
  } faelle[] = {
      {u"0", Art::Zahl, 0, {}},
      {u"-17", Art::Zahl, -17, {}},
      {u"123456789012345", Art::Zahl, 123456789012345.0, {}},
      {u"1234567890123456", Art::Text, 0, {}},
      {u"007", Art::Text, 0, {}},
      {u"12,5", Art::Zahl, 12.5, {}},
      {u"-0,125", Art::Zahl, -0.125, {}},
      {u"0,123456789012345", Art::Zahl, 0.123456789012345, {}},
      {u"0,1234567890123456", Art::Text, 0, {}},
      {u"12.5", Art::Text, 0, {}},
      {u"1.234", Art::Text, 0, {}},
      {u"\u0661\u0662", Art::Text, 0, {}},  // digits of another script
      {u"31.03.2016", Art::Datum, 0, QDate(2016, 3, 31)},
      {u"1.2.1900", Art::Datum, 0, QDate(1900, 2, 1)},
      {u"31.12.1899", Art::Text, 0, {}},
      {u"29.02.2015", Art::Text, 0, {}},
      {u"1.1.16", Art::Text, 0, {}},
      {u"001.1.2016", Art::Text, 0, {}},
      // a line break or blank around it keeps the text as it is
      {u"12\n", Art::Text, 0, {}},
      {u"31.03.2016\n", Art::Text, 0, {}},
      {u" 12", Art::Text, 0, {}},
      {u"", Art::Text, 0, {}},
  };
  for (const auto& f : faelle) {
    const QString text = QString::fromUtf16(f.text);
    const office::Eingabe e = office::AlsEingabe(text);
    EXPECT_EQ(e.art, f.art) << text.toStdString();
    if (f.art == Art::Zahl) {
      EXPECT_EQ(e.zahl, f.zahl) << text.toStdString();
    }
    if (f.art == Art::Datum) {
      EXPECT_EQ(e.datum, f.datum) << text.toStdString();
    }
  }

  // Texts built of the pieces numbers and dates are made of: each is read as the patterns of
  // typed input and QString's number reading take it.
  const QRegularExpression ganz(u"\\A-?(0|[1-9][0-9]{0,14})\\z"_s);
  const QRegularExpression komma(u"\\A-?(0|[1-9][0-9]{0,14}),[0-9]{1,15}\\z"_s);
  const QRegularExpression datum(u"\\A[0-9]{1,2}\\.[0-9]{1,2}\\.[0-9]{4}\\z"_s);
  QRandomGenerator zufall(55);
  const QString teile[] = {u"0"_s, u"1"_s, u"9"_s, u"12345"_s, u"00"_s, u"-"_s, u","_s, u"."_s, u"x"_s, u"\n"_s};
  for (int i = 0; i < 20000; ++i) {
    QString text;
    for (int n = zufall.bounded(1, 9); n > 0; --n) text += teile[zufall.bounded(10)];
    const office::Eingabe e = office::AlsEingabe(text);
    if (ganz.match(text).hasMatch() || komma.match(text).hasMatch()) {
      ASSERT_EQ(e.art, Art::Zahl) << text.toStdString();
      ASSERT_EQ(e.zahl, QString(text).replace(u',', u'.').toDouble()) << text.toStdString();
    } else if (datum.match(text).hasMatch() && vb::ParseDatum(text).isValid() && vb::ParseDatum(text) >= QDate(1900, 1, 1)) {
      ASSERT_EQ(e.art, Art::Datum) << text.toStdString();
      ASSERT_EQ(e.datum, vb::ParseDatum(text)) << text.toStdString();
    } else {
      ASSERT_EQ(e.art, Art::Text) << text.toStdString();
    }
  }
}

TEST(ExcelListe, ExportZeigtWartecursorUndZaehltDieZeilen) {
  office::Werteblock block{{u"Nr"_s, u"Name"_s}};
  for (int i = 1; i <= 3000; ++i) block << QStringList{QString::number(i), u"Name %1"_s.arg(i)};
  QTemporaryDir tmp;

  // The writer tells every row, in order, up to the list's rows.
  QList<int> gezaehlt;
  ASSERT_TRUE(office::ExcelListeSchreiben(tmp.filePath(u"liste.xlsx"_s), u"Liste"_s, office::Liste(block), nullptr, {},
                                          nullptr, [&](int geschrieben, int gesamt) {
                                            EXPECT_EQ(gesamt, 3001);
                                            gezaehlt << geschrieben;
                                          }));
  ASSERT_EQ(gezaehlt.size(), 3001);
  for (int i = 0; i < gezaehlt.size(); ++i) ASSERT_EQ(gezaehlt[i], i + 1);

  // The export of a grid shows the wait cursor and the window with the count while it writes.
  // The window lets posted events run: one that shortens the grid meanwhile changes nothing
  // of the list being written.
  grid::FlexGrid g;
  g.setCols(2);
  g.setRows(static_cast<int>(block.size()));
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < 2; ++c) g.setTextMatrix(r, c, block[r][c]);
  QTimer::singleShot(0, &g, [&g] {
    g.setRows(1);
    g.setTextMatrix(0, 1, u"Anders"_s);
  });
  struct Blick {
    bool warten = false;
    int wert = -1, hoechstens = -1;
    QString text;
  };
  QList<Blick> blicke;
  QTimer schauen;
  schauen.setInterval(0);
  QObject::connect(&schauen, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != u"Zeilenfortschritt"_s || !w->isVisible()) continue;
      const QCursor* c = QGuiApplication::overrideCursor();
      const auto* balken = w->findChild<QProgressBar*>(u"ProgressBar1"_s);
      blicke << Blick{c && c->shape() == Qt::WaitCursor, balken->value(), balken->maximum(),
                      w->findChild<QLabel*>(u"Label1"_s)->text()};
    }
  });
  Geoeffnet geoeffnet;
  schauen.start();
  const QString pfad =
      office::ExcelListeExportieren(u"Liste"_s, office::Liste(g, office::Spaltenwahl::Alle), tmp.path());
  schauen.stop();
  EXPECT_EQ(g.Rows(), 1);
  ASSERT_FALSE(pfad.isEmpty());
  ASSERT_FALSE(blicke.isEmpty());
  for (const Blick& b : blicke) EXPECT_TRUE(b.warten);
  EXPECT_EQ(blicke.last().wert, 3001);
  EXPECT_EQ(blicke.last().hoechstens, 3001);
  EXPECT_EQ(blicke.last().text, u"Excel-Liste: 3.001 von 3.001 Zeilen geschrieben"_s);
  // afterwards the cursor is back and the window gone
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), u"Zeilenfortschritt"_s);
  const Mappe m(pfad);
  EXPECT_EQ(m["B1"].wert, u"Name"_s);
  EXPECT_EQ(m["B3001"].wert, u"Name 3000"_s);
}

// --- Edge cases of real templates and lists ------------------------------------------------

namespace {

const QByteArray kNamensraeume =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
    "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" "
    "xmlns:v=\"urn:schemas-microsoft-com:vml\"";

// A hand-made .docx: the body of the document part, and numbering and styles parts when given.
void Docx(const QString& pfad, const QByteArray& body, const QByteArray& numbering = {}, const QByteArray& stile = {}) {
  office::ZipEintraege e{
      {QStringLiteral("[Content_Types].xml"),
       "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
      {QStringLiteral("word/document.xml"), "<?xml version=\"1.0\"?><w:document " + kNamensraeume + "><w:body>" + body +
                                                "<w:sectPr/></w:body></w:document>"}};
  if (!numbering.isEmpty())
    e.emplace_back(QStringLiteral("word/numbering.xml"), "<?xml version=\"1.0\"?><w:numbering " + kNamensraeume + ">" + numbering + "</w:numbering>");
  if (!stile.isEmpty())
    e.emplace_back(QStringLiteral("word/styles.xml"), "<?xml version=\"1.0\"?><w:styles " + kNamensraeume + ">" + stile + "</w:styles>");
  ASSERT_TRUE(office::ZipSchreiben(pfad, e));
}

// The number Word shows before each numbered paragraph of a document: the instances of one
// list share its counter, an instance's start override restarts it where the instance is first
// used. Returns "text=number" per numbered paragraph.
QStringList Nummern(const QString& dokument) {
  struct Instanz {
    QString liste;
    int neustart = -1;
  };
  std::map<QString, Instanz> instanzen;
  std::map<QString, int> starts;  // list -> start of level 0
  QXmlStreamReader n(Teil(dokument, QStringLiteral("word/numbering.xml")));
  QString liste, instanz, ebene;
  while (!n.atEnd()) {
    if (n.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = n.qualifiedName();
    if (name == u"w:abstractNum") liste = Attr(n, "w:abstractNumId"), instanz.clear();
    if (name == u"w:num") instanz = Attr(n, "w:numId");
    if (name == u"w:lvl" || name == u"w:lvlOverride") ebene = Attr(n, "w:ilvl");
    if (name == u"w:start" && instanz.isEmpty() && ebene == u"0") starts[liste] = Attr(n, "w:val").toInt();
    if (name == u"w:abstractNumId" && !instanz.isEmpty()) instanzen[instanz].liste = Attr(n, "w:val");
    if (name == u"w:startOverride" && ebene == u"0") instanzen[instanz].neustart = Attr(n, "w:val").toInt();
  }
  // Paragraphs numbered by their style "Liste" use the style's instance 2.
  std::map<QString, int> zaehler;
  QStringList gesehen, ergebnis;
  QXmlStreamReader d(Teil(dokument, QStringLiteral("word/document.xml")));
  QString text, numId;
  while (!d.atEnd()) {
    d.readNext();
    const auto name = d.qualifiedName();
    if (d.isStartElement() && name == u"w:p") text.clear(), numId.clear();
    if (d.isStartElement() && name == u"w:pStyle" && Attr(d, "w:val") == u"Liste" && numId.isEmpty()) numId = QStringLiteral("2");
    if (d.isStartElement() && name == u"w:numId") numId = Attr(d, "w:val");
    if (d.isStartElement() && name == u"w:t") text += d.readElementText();
    if (d.isEndElement() && name == u"w:p" && !numId.isEmpty()) {
      const Instanz& i = instanzen[numId];
      if (!gesehen.contains(numId) && i.neustart >= 0) zaehler[i.liste] = i.neustart - 1;
      if (!zaehler.count(i.liste)) zaehler[i.liste] = starts[i.liste] - 1;
      gesehen << numId;
      ergebnis << text + u'=' + QString::number(++zaehler[i.liste]);
    }
  }
  return ergebnis;
}

}  // namespace

TEST(WordVorlage, SerienbriefZaehltNummerierteListenInJedemBriefNeu) {
  QTemporaryDir tmp;
  const QString vorlage = tmp.filePath(QStringLiteral("liste.docx"));
  const QByteArray nummeriert = "<w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>";
  Docx(vorlage,
       "<w:p><w:r><w:t>Brief an </w:t></w:r><w:bookmarkStart w:id=\"1\" w:name=\"Name\"/><w:bookmarkEnd w:id=\"1\"/></w:p>"
       "<w:p>" + nummeriert + "<w:r><w:t>erstens</w:t></w:r></w:p>"
       "<w:p>" + nummeriert + "<w:r><w:t>zweitens</w:t></w:r></w:p>"
       "<w:p><w:pPr><w:pStyle w:val=\"Liste\"/></w:pPr><w:r><w:t>Punkt</w:t></w:r></w:p>",
       // list 0 counts 1, 2, ...; list 1 (through the style) starts at 3
       "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/></w:lvl></w:abstractNum>"
       "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"3\"/><w:numFmt w:val=\"decimal\"/></w:lvl></w:abstractNum>"
       "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num><w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num>",
       "<w:style w:type=\"paragraph\" w:styleId=\"ListeBasis\"><w:pPr><w:numPr><w:numId w:val=\"2\"/></w:numPr></w:pPr></w:style>"
       "<w:style w:type=\"paragraph\" w:styleId=\"Liste\"><w:basedOn w:val=\"ListeBasis\"/></w:style>");
  // The template alone numbers as written.
  EXPECT_EQ(Nummern(vorlage), (QStringList{QStringLiteral("erstens=1"), QStringLiteral("zweitens=2"), QStringLiteral("Punkt=3")}));

  const QString ziel = tmp.filePath(QStringLiteral("serie.docx"));
  QList<office::Textmarkenwerte> datensaetze;
  for (const char* name : {"Meier", "Müller", "Schulz"}) datensaetze.append({{QStringLiteral("Name"), QString::fromUtf8(name)}});
  ASSERT_TRUE(office::WordVorlage::Serienbrief(vorlage, datensaetze, ziel));
  QStringList erwartet;
  for (int i = 0; i < 3; ++i) erwartet << QStringLiteral("erstens=1") << QStringLiteral("zweitens=2") << QStringLiteral("Punkt=3");
  EXPECT_EQ(Nummern(ziel), erwartet);
  EXPECT_EQ(Wordtext(Teil(ziel, QStringLiteral("word/document.xml"))).absaetze.filter(QStringLiteral("Brief an ")).size(), 3);
}

TEST(WordVorlage, SteuerzeichenInWertenWerdenUmbruchTabOderWeggelassen) {
  const struct {
    QString wert, text;
    bool gemeldet;
  } faelle[] = {
      {QStringLiteral("Frau\vDr."), QStringLiteral("Frau\nDr."), false},  // Word's own line break
      {QStringLiteral("Frau\r\nDr."), QStringLiteral("Frau\nDr."), false},
      {QStringLiteral("Frau\tDr."), QStringLiteral("Frau\tDr."), false},
      {QStringLiteral("Fr\x01" "au\x1F" " Dr.\x7F"), QStringLiteral("Frau Dr."), true},
  };
  for (const auto& f : faelle) {
    office::WordVorlage v;
    ASSERT_TRUE(v.Laden(Fixture(QStringLiteral("vorlage.docx"))));
    ASSERT_TRUE(v.Fuellen(QStringLiteral("Anrede"), f.wert));
    EXPECT_EQ(v.TextVon(QStringLiteral("Anrede")), f.text);
    EXPECT_EQ(v.FelderMitSteuerzeichen(), f.gemeldet ? QStringList{QStringLiteral("Anrede")} : QStringList());
  }
  // The letter is a valid document with the break, and the dropped characters are reported.
  QTemporaryDir tmp;
  Geoeffnet geoeffnet;
  ScriptedResponder r;
  r.ok(QStringLiteral("Textmarke \"Name\" enthielt Steuerzeichen"));
  const QString pfad = office::BriefErstellen(Fixture(QStringLiteral("vorlage.docx")),
                                              {{QStringLiteral("Anrede"), QStringLiteral("Frau\vDr.")},
                                               {QStringLiteral("Name"), QStringLiteral("Muster\x02mann")}},
                                              tmp.path());
  ASSERT_FALSE(pfad.isEmpty());
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  EXPECT_EQ(Wordtext(Teil(pfad, QStringLiteral("word/document.xml"))).absaetze.value(2),
            QStringLiteral("An Frau\nDr. Vorname Mustermann"));
}

TEST(WordVorlage, TextmarkeImTextfeldWirdInBeidenFassungenGefuellt) {
  QTemporaryDir tmp;
  const QString vorlage = tmp.filePath(QStringLiteral("textfeld.docx"));
  const QByteArray feld =
      "<w:txbxContent><w:p><w:bookmarkStart w:id=\"7\" w:name=\"Adresse\"/><w:r><w:t>An / NAME</w:t></w:r>"
      "<w:bookmarkEnd w:id=\"7\"/></w:p></w:txbxContent>";
  Docx(vorlage, "<w:p><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing><wps:wsp><wps:txbx>" + feld +
                    "</wps:txbx></wps:wsp></w:drawing></mc:Choice><mc:Fallback><w:pict><v:shape><v:textbox>" + feld +
                    "</v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r></w:p>");
  office::WordVorlage v;
  ASSERT_TRUE(v.Laden(vorlage));
  EXPECT_EQ(v.Textmarken(), QStringList{QStringLiteral("Adresse")});
  ASSERT_TRUE(v.Fuellen(QStringLiteral("adresse"), QStringLiteral("Frau Erika Muster")));
  const QString ziel = tmp.filePath(QStringLiteral("brief.docx"));
  ASSERT_TRUE(v.Speichern(ziel));
  const QByteArray xml = Teil(ziel, QStringLiteral("word/document.xml"));
  EXPECT_EQ(xml.count("Frau Erika Muster"), 2);
  EXPECT_FALSE(xml.contains("NAME"));
  // The merge fills both copies too.
  ASSERT_TRUE(office::WordVorlage::Serienbrief(vorlage, {{{QStringLiteral("Adresse"), QStringLiteral("Herr Beispiel")}}}, ziel));
  EXPECT_EQ(Teil(ziel, QStringLiteral("word/document.xml")).count("Herr Beispiel"), 2);
}

TEST(WordVorlage, WerteAlsTextDerTextmarke) {
  const struct {
    QVariant wert;
    QString text;
  } faelle[] = {
      {1234.5, QStringLiteral("1234,5")}, {0.1, QStringLiteral("0,1")},     {-3.0, QStringLiteral("-3")},
      {42, QStringLiteral("42")},         {QDate(2024, 3, 31), QStringLiteral("31.03.2024")},
      {QStringLiteral("1.5"), QStringLiteral("1.5")},  // a text stays as it is
  };
  for (const auto& f : faelle) EXPECT_EQ(office::WordVorlage::WertAlsText(f.wert), f.text) << f.wert.toString().toStdString();
}

TEST(WordVorlage, RtfVorlageWirdUeberDieRtfTextmarkenGefuellt) {
  QTemporaryDir tmp;
  const QByteArray rtf = "{\\rtf1\\ansi An {\\*\\bkmkstart Name}XX{\\*\\bkmkend Name}, Betrag "
                         "{\\*\\bkmkstart Betrag}{\\*\\bkmkend Betrag} am {\\*\\bkmkstart TDat}{\\*\\bkmkend TDat}\\par}";
  // Word also saves RTF under the name .doc: the content decides.
  for (const QString& name : {QStringLiteral("brief.rtf"), QStringLiteral("BereKarte.doc")}) {
    const QString vorlage = tmp.filePath(name);
    ASSERT_TRUE(vb::DateiSchreiben(vorlage, rtf));
    Geoeffnet geoeffnet;
    const QString pfad = office::BriefErstellen(
        vorlage, {{QStringLiteral("Name"), QStringLiteral("Müller")}, {QStringLiteral("Betrag"), 12.5},
                  {QStringLiteral("TDat"), QDate(2024, 3, 31)}, {QStringLiteral("Fehlt"), QStringLiteral("x")}},
        tmp.path());
    ASSERT_TRUE(pfad.endsWith(QStringLiteral(".rtf"))) << pfad.toStdString();
    EXPECT_EQ(geoeffnet.pfade, QStringList{pfad});
    const QByteArray brief = DateiInhalt(pfad);
    EXPECT_TRUE(brief.contains("{\\*\\bkmkstart Name}M\\'fcller{\\*\\bkmkend Name}")) << brief.constData();
    EXPECT_TRUE(brief.contains("12,5"));
    EXPECT_TRUE(brief.contains("31.03.2024"));
    EXPECT_EQ(DateiInhalt(vorlage), rtf);
  }
}

TEST(WordVorlage, DocWirdEinmalMitLibreOfficeUmgewandelt) {
  QTemporaryDir tmp;
  const QString doc = tmp.filePath(QStringLiteral("BereKarte.doc"));
  ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("alt.doc")), doc));
  const QByteArray original = DateiInhalt(doc);
  // A stand-in for LibreOffice: it notes each call and writes the converted file into --outdir.
  const QString protokoll = tmp.filePath(QStringLiteral("aufrufe.txt"));
  auto skript = [&](const QString& name, const QByteArray& rumpf) {
    const QString pfad = tmp.filePath(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho \"$@\" >> '" + protokoll.toUtf8() + "'\n" + rumpf);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pfad;
  };
  office::SetzeLibreOfficeProgramm(skript(
      QStringLiteral("soffice"),
      "while [ $# -gt 1 ]; do [ \"$1\" = --outdir ] && aus=\"$2\"; shift; done\n"
      "cp '" + Fixture(QStringLiteral("vorlage.docx")).toUtf8() + "' \"$aus/$(basename \"$1\" .doc).docx\"\n"));
  const QString pfad = BriefAusDoc(doc, QStringLiteral("BereKarte.docx"), tmp.path());
  ASSERT_FALSE(pfad.isEmpty());
  PruefeGefuellt(pfad);
  EXPECT_TRUE(QFileInfo(tmp.filePath(QStringLiteral("BereKarte.docx"))).isFile());
  EXPECT_EQ(DateiInhalt(doc), original);
  const QStringList aufrufe = QString::fromUtf8(DateiInhalt(protokoll)).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(aufrufe.size(), 1);
  EXPECT_TRUE(aufrufe[0].contains(QStringLiteral("--headless"))) << aufrufe[0].toStdString();
  EXPECT_TRUE(aufrufe[0].contains(QStringLiteral("--convert-to docx")));
  // From then on the copy is used: no second conversion, no second message.
  office::WordVorlage v;
  ASSERT_TRUE(v.Laden(doc));
  EXPECT_TRUE(v.HatTextmarke(QStringLiteral("Pnummer")));
  EXPECT_EQ(QString::fromUtf8(DateiInhalt(protokoll)).count(u'\n'), 1);

  // A conversion that fails says so and asks for the .docx; nothing is written.
  const QString zweites = tmp.filePath(QStringLiteral("Gebuehren.doc"));
  ASSERT_TRUE(QFile::copy(Fixture(QStringLiteral("alt.doc")), zweites));
  office::SetzeLibreOfficeProgramm(skript(QStringLiteral("kaputt"), "exit 1\n"));
  QString fehler;
  EXPECT_FALSE(v.Laden(zweites, &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("nicht in ein Word-Dokument (.docx) umgewandelt"))) << fehler.toStdString();
  EXPECT_TRUE(fehler.contains(QStringLiteral("als Word-Dokument (.docx)")));
  EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("Gebuehren.docx"))));
  office::SetzeLibreOfficeProgramm(QString());
}

TEST(ExcelListe, ZuLangeZelleWirdGekuerztUndGemeldet) {
  QTemporaryDir tmp;
  Geoeffnet geoeffnet;
  ScriptedResponder r;
  r.ok(QStringLiteral("Die Zelle B2 wurde deshalb gekürzt"));
  const QString lang(40000, u'x');
  const QString pfad = office::ExcelListeExportieren(
      QStringLiteral("Notizen"), {{QStringLiteral("Nr"), QStringLiteral("Notiz")}, {QStringLiteral("1"), lang}}, tmp.path());
  ASSERT_FALSE(pfad.isEmpty());
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(geoeffnet.pfade, QStringList{pfad});
  const Mappe m(pfad);
  EXPECT_EQ(m["B2"].wert, QString(32767, u'x'));
  EXPECT_EQ(m["A2"].wert, QStringLiteral("1"));
}

TEST(ExcelListe, DatumVor1900BleibtText) {
  QTemporaryDir tmp;
  const QString pfad = tmp.filePath(QStringLiteral("daten.xlsx"));
  ASSERT_TRUE(office::ExcelListeSchreiben(
      pfad, QStringLiteral("Daten"),
      {{QStringLiteral("K"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
       {QStringLiteral("x"), QStringLiteral("31.12.1899"), QStringLiteral("01.01.1900"), QStringLiteral("01.03.1900")}}));
  const Mappe m(pfad);
  EXPECT_EQ(m["B2"].typ, QStringLiteral("s"));
  EXPECT_EQ(m["B2"].wert, QStringLiteral("31.12.1899"));
  EXPECT_EQ(m["C2"].wert, QStringLiteral("1"));   // Excel's first day
  EXPECT_EQ(m["D2"].wert, QStringLiteral("61"));  // after Excel's 29.02.1900
  EXPECT_TRUE(m["D2"].datum);
}

TEST(ExcelListe, SeiteEinrichtenAusrichtenUndUeberschrift) {
  QTemporaryDir tmp;
  const office::Werteblock block = {
      {QString(), QStringLiteral("Name"), QStringLiteral("Ort")},
      {QStringLiteral("1"), QStringLiteral("Müller"), QStringLiteral("Kreuzlingen am See")},
      {QStringLiteral("2"), QStringLiteral("Meier"), QString()},
  };
  office::ExcelOptionen o;
  o.kopfLinks = QStringLiteral("Hafenverwaltung Valmsee");
  o.kopfRechts = QStringLiteral("Wartelistet Einheimische & Co, ");
  o.datum = QDate(2024, 3, 5);
  o.ausrichtenUndEinpassen = true;
  const QString pfad = tmp.filePath(QStringLiteral("liste.xlsx"));
  ASSERT_TRUE(office::ExcelListeSchreiben(pfad, QStringLiteral("Warteliste-Einheimische"), block, nullptr, o));
  const Mappe m(pfad);
  EXPECT_EQ(m.kopf, QStringLiteral("&LHafenverwaltung Valmsee&RWartelistet Einheimische && Co, 05.03.2024"));
  EXPECT_EQ(m.fuss, QStringLiteral("&R&10Seite: &P von &N"));
  EXPECT_EQ(m.skalierung, QStringLiteral("85"));
  // Left, top and wrapped everywhere, the header cells too; their bold and fill stay.
  for (const char* a : {"A1", "B1", "C1", "A2", "B2", "C3"}) EXPECT_EQ(m[a].ausrichtung, QStringLiteral("left/top+umbruch")) << a;
  EXPECT_TRUE(m["B1"].fett);
  EXPECT_EQ(m["B1"].farbe, kGelb);
  EXPECT_EQ(m["A2"].farbe, kGruen);
  EXPECT_EQ(m.hoeheZeile1, QStringLiteral("20"));
  // Fitted widths grow with the texts: the empty corner column is narrowest, "Ort" widest.
  ASSERT_EQ(m.breiten.size(), 3);
  const auto breite = [&](int i) { return m.breiten[i].section(u':', 1).toDouble(); };
  EXPECT_LT(breite(0), breite(1));
  EXPECT_LT(breite(1), breite(2));
  EXPECT_GE(breite(2), 18.0);

  // Without options the page and the columns stay as the program creates them.
  const QString schlicht = tmp.filePath(QStringLiteral("schlicht.xlsx"));
  ASSERT_TRUE(office::ExcelListeSchreiben(schlicht, QStringLiteral("Liste"), block));
  const Mappe s(schlicht);
  EXPECT_TRUE(s.kopf.isEmpty());
  EXPECT_TRUE(s.skalierung.isEmpty());
  EXPECT_TRUE(s.breiten.isEmpty());
  EXPECT_TRUE(s["B1"].zentriert);

  // A heading in A1 with the header row in row 2.
  office::ExcelOptionen u;
  u.kopfzeile = 1;
  const office::Werteblock abrechnung = {
      {QStringLiteral("Kranbetrieb Monat: März, 2024, Werft")},
      {QString(), QStringLiteral("Datum"), QStringLiteral("Betrag")},
      {QStringLiteral("1"), QStringLiteral("04.03.2024"), QStringLiteral("150,5")},
  };
  const QString kran = tmp.filePath(QStringLiteral("kran.xlsx"));
  ASSERT_TRUE(office::ExcelListeSchreiben(kran, QStringLiteral("Krangebühren-Serwin"), abrechnung, nullptr, u));
  Mappe k(kran);
  EXPECT_EQ(k["A1"].wert, QStringLiteral("Kranbetrieb Monat: März, 2024, Werft"));
  EXPECT_FALSE(k["A1"].fett);
  EXPECT_EQ(k["A1"].farbe, QString());
  EXPECT_TRUE(k["A1"].rahmen);
  EXPECT_FALSE(k["B1"].fett);
  for (const char* a : {"B2", "C2"}) {
    EXPECT_EQ(k[a].farbe, kGelb) << a;
    EXPECT_TRUE(k[a].zentriert) << a;
  }
  EXPECT_EQ(k["A2"].farbe, kGruen);  // the first-column format, not the header's
  EXPECT_EQ(k["A3"].farbe, kGruen);
  EXPECT_EQ(k.hoehen[QStringLiteral("2")], QStringLiteral("20"));
  EXPECT_EQ(k.hoehen.count(QStringLiteral("1")), 0u);
}

TEST(Dateien, NeueDateienErhaltenDieRechteDerUmask) {
  QTemporaryDir tmp;
  const mode_t vorher = ::umask(022);
  const auto rechte = [](const QString& pfad) { return static_cast<int>(QFileInfo(pfad).permissions() & 0x0777); };
  constexpr int k644 = 0x0644;  // Qt's owner/group/other digits: read and write, read, read
  // Every way the program writes a file.
  const QString excel = tmp.filePath(QStringLiteral("liste.xlsx"));
  const QString word = tmp.filePath(QStringLiteral("brief.docx"));
  const QString text = tmp.filePath(QStringLiteral("einstellungen.ini"));
  EXPECT_TRUE(office::ExcelListeSchreiben(excel, QStringLiteral("Liste"), {{QStringLiteral("a")}}));
  EXPECT_TRUE(office::VorlageFuellen(Fixture(QStringLiteral("vorlage.docx")), kWerte, word));
  EXPECT_TRUE(vb::DateiSchreiben(text, "[Drucker]\n"));
  for (const QString& p : {excel, word, text}) EXPECT_EQ(rechte(p), k644) << p.toStdString();
  EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".tmp")).isEmpty());

  // A replaced file keeps its permissions; a secret is for its owner only.
  const auto nurGruppe = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  for (const QString& p : {excel, text}) ASSERT_TRUE(QFile::setPermissions(p, nurGruppe | QFile::ReadUser | QFile::WriteUser));
  EXPECT_TRUE(office::ExcelListeSchreiben(excel, QStringLiteral("Liste"), {{QStringLiteral("b")}}));
  EXPECT_TRUE(vb::DateiSchreiben(text, "[Drucker]\nName=x\n"));
  for (const QString& p : {excel, text}) EXPECT_EQ(rechte(p), 0x0640) << p.toStdString();
  const QString geheim = tmp.filePath(QStringLiteral("data.pwd"));
  EXPECT_TRUE(vb::DateiSchreiben(geheim, "x", nullptr, vb::Dateirechte::NurEigentuemer));
  EXPECT_EQ(rechte(geheim), 0x0600);
  EXPECT_TRUE(vb::DateiSchreiben(geheim, "y", nullptr, vb::Dateirechte::NurEigentuemer));
  EXPECT_EQ(DateiInhalt(geheim), QByteArray("y"));
  ::umask(vorher);
}

// A computer without a program for the file: the list or letter was written, and the message
// says where it was saved and that no program is set to open it, never that the file could not
// be opened as if the export had failed.
TEST(Dokumente, OhneProgrammSagtDieMeldungWoDieDateiGespeichertWurde) {
  QTemporaryDir tmp;
  QStringList versucht;
  const office::Oeffner vorher = office::SetzeOeffner([&](const QString& p) {
    versucht << p;
    return false;
  });
  const QString kein = QStringLiteral("Auf diesem Computer ist kein Programm eingerichtet, das %1 öffnet.");
  const auto gespeichert = [](const QString& pfad) { return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(pfad)); };
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Die Liste wurde unter "));
    const QString pfad = office::ExcelListeExportieren(QStringLiteral("Mieter"), office::Werteblock{{QStringLiteral("a")}},
                                                       tmp.path());
    ASSERT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    ASSERT_FALSE(pfad.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(pfad));
    EXPECT_EQ(r.texts().value(0), QStringLiteral("Die Liste wurde unter %1 gespeichert. ").arg(gespeichert(pfad)) +
                                      kein.arg(QStringLiteral("sie")));
    EXPECT_EQ(versucht.value(0), pfad);
  }
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Das Dokument wurde unter "));
    const QString pfad = office::BriefErstellen(Fixture(QStringLiteral("vorlage.dotx")), kWerte, tmp.path());
    ASSERT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    ASSERT_FALSE(pfad.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(pfad));
    EXPECT_EQ(r.texts().value(0), QStringLiteral("Das Dokument wurde unter %1 gespeichert. ").arg(gespeichert(pfad)) +
                                      kein.arg(QStringLiteral("es")));
  }
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Die Vorlage liegt unter "));
    const QString vorlage = Fixture(QStringLiteral("vorlage.dotx"));
    EXPECT_FALSE(office::GeschriebenesOeffnen(vorlage, office::Dokumentart::Vorlage));
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  office::SetzeOeffner(vorher);
  // opened: nothing to say
  Geoeffnet geoeffnet;
  ScriptedResponder r;
  EXPECT_TRUE(office::GeschriebenesOeffnen(tmp.filePath(QStringLiteral("x.xlsx")), office::Dokumentart::Liste));
  EXPECT_TRUE(r.texts().isEmpty());
}

// The desktop's own opener on a real X server (the xcb platform, test mode off, no opener
// installed by the test): a stand-in xdg-open on the PATH plays the desktop. One that ends with
// a failure (no program found for the file, or it died), or none on the PATH at all, leaves the
// list or letter where the message says; one that ends with 0 (a desktop environment handed
// the file over), or one still running (it runs the program it found, as xdg-open does without
// a desktop environment), opens it without a word, even when that program ends with a failure
// later. The file reaches the opener as its one argument, whole, however its folder is named.
// The test runs itself again under xvfb-run for this.
TEST(Dokumente, AufDemDesktopSagtNurEinOeffnerOhneProgrammWoDieDateiLiegt) {
  if (!testing_support::AufDemDesktop()) return;
  QStandardPaths::setTestModeEnabled(false);
  ui::setResponder(nullptr);  // the program's own message boxes, on the X server
  const QByteArray pathVorher = qgetenv("PATH");
  QTemporaryDir tmp;
  const QString ordner = tmp.filePath(u"Listen $(touch x) 'a' \"b\"; c"_s);
  ASSERT_TRUE(QDir().mkpath(ordner));
  const QString argumente = tmp.filePath(u"argumente"_s), ende = tmp.filePath(u"ende"_s),
                fertig = tmp.filePath(u"fertig"_s);
  const QString mitschreiben = u"#!/bin/sh\nprintf '%s\\n' \"$@\" > '"_s + argumente + u"'\n"_s;
  struct Fall {
    const char* name;
    QString skript;  // empty: no xdg-open on the PATH
    bool meldung;
    bool laeuftWeiter = false;
  };
  const std::vector<Fall> faelle = {
      {"scheitert", mitschreiben + u"exit 4\n"_s, true},
      {"stirbt", mitschreiben + u"kill -9 $$\n"_s, true},
      {"keiner", {}, true},
      {"gelingt", mitschreiben + u"exit 0\n"_s, false},
      {"laeuft", mitschreiben + u"i=0\nwhile [ ! -e '"_s + ende + u"' ] && [ $i -lt 600 ]; do /bin/sleep 0.05; i=$((i+1)); done\n: > '"_s +
                     fertig + u"'\nexit 1\n"_s,
       false, true},
  };
  struct Aufruf {
    const char* name;
    office::Dokumentart art;
    std::function<QString()> erstellen;
  };
  const std::vector<Aufruf> aufrufe = {
      {"Excel-Liste", office::Dokumentart::Liste,
       [&] { return office::ExcelListeExportieren(u"Mieter"_s, office::Werteblock{{u"a"_s}}, ordner); }},
      {"Brief", office::Dokumentart::Dokument,
       [&] { return office::BriefErstellen(Fixture(u"vorlage.dotx"_s), kWerte, ordner); }},
  };
  for (const Fall& fall : faelle) {
    const QString bin = tmp.filePath(QString::fromLatin1(fall.name));
    ASSERT_TRUE(QDir().mkpath(bin));
    if (!fall.skript.isEmpty()) {
      const QString oeffner = vb::Pfad(bin, u"xdg-open"_s);
      ASSERT_TRUE(vb::DateiSchreiben(oeffner, fall.skript.toUtf8()));
      ASSERT_TRUE(QFile::setPermissions(oeffner, QFile::permissions(oeffner) | QFile::ExeOwner));
    }
    qputenv("PATH", QFile::encodeName(bin));
    for (const Aufruf& aufruf : aufrufe) {
      SCOPED_TRACE(std::string(fall.name) + " / " + aufruf.name);
      for (const QString& f : {argumente, ende, fertig}) QFile::remove(f);
      QString pfad;
      QString text;
      const bool gezeigt = testing_support::ModalGezeigt(
          [&] {
            pfad = aufruf.erstellen();
            if (!fall.laeuftWeiter) return;
            // the program the opener runs is still showing the file; then it ends with a failure
            EXPECT_FALSE(QFileInfo::exists(fertig));
            vb::DateiSchreiben(ende, "");
            for (int i = 0; i < 200 && !QFileInfo::exists(fertig); ++i) testing_support::Ereignisse(50);
            EXPECT_TRUE(QFileInfo::exists(fertig));
            testing_support::Ereignisse(500);
          },
          [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << w->metaObject()->className();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
          });
      ASSERT_FALSE(pfad.isEmpty());
      EXPECT_TRUE(QFileInfo::exists(pfad));
      EXPECT_EQ(gezeigt, fall.meldung) << text.toStdString();
      if (fall.meldung) {
        EXPECT_EQ(text, office::NichtGeoeffnetHinweis(pfad, aufruf.art));
      }
      if (!fall.skript.isEmpty()) {
        EXPECT_EQ(QString::fromUtf8(DateiInhalt(argumente)), pfad + u'\n');
      }
    }
  }
  qputenv("PATH", pathVorher);
  QStandardPaths::setTestModeEnabled(true);
}

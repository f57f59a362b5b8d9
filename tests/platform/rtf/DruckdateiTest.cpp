// A letter printed into a PDF file is a print only once the whole file stands under its name:
// on a full disk, in a folder that cannot be made and onto a folder the print fails naming the
// file and the system's reason, leaves nothing behind and keeps the file that was there; a
// sound print replaces it whole (through a link, the file it points to) and takes no draft a
// stopped print left for the file. A print an action depends on stands at its place before the
// action commits and comes out again when it does not; what a stopped one left is dealt with
// by the next print into the file. Names as long as the file system allows print too, and a
// name the question for a PDF file completes is asked about when a file stands under it.
#include "Hilfen.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RtfDruck.h"
#include "platform/ui/Speicherdialog.h"
#include "platform/vb/Dateien.h"
#include "support/Responder.h"
#include "support/Vollplatte.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A letter of a few pages.
std::unique_ptr<QTextDocument> Brief() {
  auto doc = std::make_unique<QTextDocument>();
  QTextCursor c(doc.get());
  for (int i = 0; i < 120; ++i) c.insertText(QStringLiteral("Sehr geehrte Frau Muster, Zeile %1 des Briefs.\n").arg(i));
  return doc;
}

// The letter printed into `datei` as a print dialog leaves a PDF file chosen there.
bool InDatei(const QTextDocument& doc, const QString& datei, QString* fehler) {
  QPrinter p(QPrinter::HighResolution);
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(datei);
  return rtf::Drucken(doc, p, QString(), fehler);
}

QStringList Dateien(const QString& ordner) {
  return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray Inhalt(const QString& datei) {
  QByteArray inhalt;
  vb::DateiLesen(datei, &inhalt);
  return inhalt;
}

bool IstDerBrief(const QString& datei) {
  return testing_support::PdfText(datei).contains(QStringLiteral("Zeile 119 des Briefs"));
}

}  // namespace

TEST(Druckdatei, AufVollerPlatteBleibtDieAlteDateiUndNichtsSonst) {
  QTemporaryDir tmp;
  testing_support::Vollplatte platte(tmp.filePath(QStringLiteral("voll")));
  const QString datei = platte.Ordner() + QStringLiteral("/brief.pdf");
  ASSERT_TRUE(vb::DateiSchreiben(datei, "alt"));
  const QStringList vorher = Dateien(platte.Ordner());
  const auto doc = Brief();
  QString fehler;
  bool ok;
  {
    testing_support::Vollplatte::Grenze grenze(platte, 8 * 1024);
    ok = InDatei(*doc, datei, &fehler);
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(fehler, QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(datei, platte.Grund()));
  QByteArray inhalt;
  EXPECT_TRUE(vb::DateiLesen(datei, &inhalt) && inhalt == "alt");
  EXPECT_EQ(Dateien(platte.Ordner()), vorher);  // no draft, nothing cut
}

TEST(Druckdatei, EinOrdnerDerNichtAngelegtWerdenKannWirdGenannt) {
  QTemporaryDir tmp;
  ASSERT_TRUE(vb::DateiSchreiben(tmp.filePath(QStringLiteral("akte")), "keine Mappe"));
  struct Fall {
    QString datei, grund;
  };
  for (const Fall& f : {Fall{tmp.filePath(QStringLiteral("akte/briefe/brief.pdf")), vb::Systemgrund(ENOTDIR)},
                        Fall{tmp.filePath(QStringLiteral("fehlt/brief.pdf")), vb::Systemgrund(ENOENT)}}) {
    QString fehler;
    EXPECT_FALSE(InDatei(*Brief(), f.datei, &fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(f.datei, f.grund));
  }
  EXPECT_EQ(Dateien(tmp.path()), QStringList{QStringLiteral("akte")});
  EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("fehlt"))));
}

TEST(Druckdatei, EinGanzerDruckErsetztDieDateiUndNimmtKeinenLiegengebliebenenEntwurf) {
  QTemporaryDir tmp;
  const QString datei = tmp.filePath(QStringLiteral("brief.pdf"));
  ASSERT_TRUE(vb::DateiSchreiben(datei, "alt"));
  // what a print stopped before its end left for the same file
  ASSERT_TRUE(vb::DateiSchreiben(print::Druckentwurf(datei), "%PDF-1.4 abgebrochen"));
  EXPECT_EQ(print::Druckentwurf(datei), tmp.filePath(QStringLiteral(".velmaro-druck-brief.pdf.entwurf")));
  QString fehler;
  ASSERT_TRUE(InDatei(*Brief(), datei, &fehler)) << fehler.toStdString();
  EXPECT_EQ(Dateien(tmp.path()), QStringList{QStringLiteral("brief.pdf")});
  EXPECT_TRUE(testing_support::PdfText(datei).contains(QStringLiteral("Zeile 119 des Briefs")));
  EXPECT_GE(testing_support::PdfInfo(datei).seiten, 2);
}

// A print an action depends on stands at its place when the job ends, the file there before
// kept aside: confirmed (the action committed) that file goes; taken back, or abandoned when
// the print goes unconfirmed, it is back, and where none stood nothing stands.
TEST(Druckdatei, EinDruckFuerEineAktionStehtBisZurBestaetigungUndKommtZurueck) {
  enum class Ende { Bestaetigen, Zuruecknehmen, Verlassen };
  const struct {
    const char* fall;
    bool vorher;
    Ende ende;
  } faelle[] = {{"bestätigt, eine Datei stand", true, Ende::Bestaetigen},
                {"bestätigt, keine Datei", false, Ende::Bestaetigen},
                {"zurückgenommen, eine Datei stand", true, Ende::Zuruecknehmen},
                {"zurückgenommen, keine Datei", false, Ende::Zuruecknehmen},
                {"unbestätigt verlassen", true, Ende::Verlassen}};
  const auto doc = Brief();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("storno.pdf"));
    if (f.vorher) {
      ASSERT_TRUE(vb::DateiSchreiben(datei, "alt"));
    }
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFileName(datei);
    {
      print::Druckdatei offen;
      QString fehler;
      ASSERT_TRUE(rtf::Drucken(*doc, p, QString(), &fehler, &offen)) << fehler.toStdString();
      EXPECT_TRUE(offen.Eingesetzt());
      EXPECT_TRUE(IstDerBrief(datei)) << "the print stands before the action commits";
      EXPECT_EQ(p.outputFileName(), datei);  // the printer is the user's file again
      if (f.ende == Ende::Bestaetigen) offen.Bestaetigen();
      if (f.ende == Ende::Zuruecknehmen) {
        EXPECT_TRUE(offen.Zuruecknehmen(&fehler)) << fehler.toStdString();
      }
    }
    if (f.ende == Ende::Bestaetigen) {
      EXPECT_TRUE(IstDerBrief(datei));
    } else if (f.vorher) {
      EXPECT_EQ(Inhalt(datei), "alt");
    } else {
      EXPECT_FALSE(QFileInfo::exists(datei));
    }
    const bool steht = f.vorher || f.ende == Ende::Bestaetigen;
    EXPECT_EQ(Dateien(tmp.path()), steht ? QStringList{QStringLiteral("storno.pdf")} : QStringList{});
  }
  // a print on a printer is out: nothing to take back
  print::Druckdatei drucker;
  EXPECT_FALSE(drucker.Zuruecknehmen());
}

// What a print stopped between its steps left for a file is dealt with before the next print
// into it (here at the question where it goes): a draft goes; the file it was to replace comes
// back when nothing stands under the name, and its second name goes when it still stands
// there; beside a print that took its place (whose action may or may not have committed) it is
// kept under a name the user sees, and a message says where.
TEST(Druckdatei, WasEinAbgebrochenerDruckLiessRaeumtDerNaechsteAuf) {
  const QString entwurf = QStringLiteral(".velmaro-druck-storno.pdf.entwurf");
  const QString beiseite = QStringLiteral(".velmaro-druck-storno.pdf.vorher");
  const struct {
    const char* fall;
    QList<std::pair<QString, QByteArray>> dateien;  // a second name of storno.pdf: "=" as the content
    QByteArray danach;                              // storno.pdf afterwards
    QList<std::pair<QString, QByteArray>> behalten;
  } faelle[] = {
      {"ein Entwurf", {{QStringLiteral("storno.pdf"), "alt"}, {entwurf, "%PDF halb"}}, "alt", {}},
      {"beiseite, der Name leer", {{beiseite, "alt"}}, "alt", {}},
      {"beiseite als zweiter Name", {{QStringLiteral("storno.pdf"), "alt"}, {beiseite, "="}}, "alt", {}},
      {"beiseite neben dem Druck", {{QStringLiteral("storno.pdf"), "neu"}, {beiseite, "alt"}}, "neu",
       {{QStringLiteral("storno (vorher).pdf"), "alt"}}},
      {"beiseite neben dem Druck, ein früherer behalten",
       {{QStringLiteral("storno.pdf"), "neu"}, {beiseite, "alt"}, {QStringLiteral("storno (vorher).pdf"), "älter"}},
       "neu",
       {{QStringLiteral("storno (vorher).pdf"), "älter"}, {QStringLiteral("storno (vorher 2).pdf"), "alt"}}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("storno.pdf"));
    for (const auto& [name, inhalt] : f.dateien) {
      if (inhalt == "=")
        ASSERT_EQ(::link(QFile::encodeName(datei).constData(), QFile::encodeName(tmp.filePath(name)).constData()), 0);
      else
        ASSERT_TRUE(vb::DateiSchreiben(tmp.filePath(name), inhalt));
    }
    testing_support::ScriptedResponder antworten;
    if (!f.behalten.isEmpty())
      antworten.ok(QStringLiteral("Ein früherer Druck in die Datei %1 wurde unterbrochen. Die Datei, die dort vorher "
                                  "stand, liegt nun unter %2.")
                       .arg(datei, tmp.filePath(f.behalten.back().first)));
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFileName(datei);  // as the print dialog leaves a file chosen there
    EXPECT_TRUE(print::ZielSichern(p));
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
    EXPECT_EQ(Inhalt(datei), f.danach);
    QStringList erwartet{QStringLiteral("storno.pdf")};
    for (const auto& [name, inhalt] : f.behalten) {
      erwartet << name;
      EXPECT_EQ(Inhalt(tmp.filePath(name)), inhalt) << name.toStdString();
    }
    erwartet.sort();
    EXPECT_EQ(Dateien(tmp.path()), erwartet);
  }
}

// A name that cannot take the print is refused before anything is drawn, naming the file and
// the reason: a folder under the name, links that go round in a circle. Nothing is left.
TEST(Druckdatei, EinZielDasDenDruckNichtAufnehmenKannWirdAbgelehnt) {
  QTemporaryDir tmp;
  ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("storno.pdf")));
  ASSERT_TRUE(QFile::link(tmp.filePath(QStringLiteral("b.pdf")), tmp.filePath(QStringLiteral("a.pdf"))));
  ASSERT_TRUE(QFile::link(tmp.filePath(QStringLiteral("a.pdf")), tmp.filePath(QStringLiteral("b.pdf"))));
  const QStringList vorher = Dateien(tmp.path());
  const struct {
    QString datei;
    int grund;
  } faelle[] = {{tmp.filePath(QStringLiteral("storno.pdf")), EISDIR}, {tmp.filePath(QStringLiteral("a.pdf")), ELOOP}};
  for (const auto& f : faelle) {
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFileName(f.datei);
    print::Druckdatei offen;
    QString fehler;
    EXPECT_FALSE(rtf::Drucken(*Brief(), p, QString(), &fehler, &offen));
    EXPECT_EQ(fehler, QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.")
                          .arg(f.datei, vb::Systemgrund(f.grund)));
    EXPECT_FALSE(offen.Eingesetzt());
  }
  EXPECT_EQ(Dateien(tmp.path()), vorher);
  EXPECT_TRUE(QFileInfo(tmp.filePath(QStringLiteral("storno.pdf"))).isDir());
}

// A name that is a symbolic link prints into the file it points to (through links onto links,
// relative ones from their own folder, one pointing nowhere yet); the links stay links, and a
// print taken back puts that file back.
TEST(Druckdatei, EinVerweisBleibtUndSeinZielWirdErsetzt) {
  QTemporaryDir tmp;
  QDir(tmp.path()).mkdir(QStringLiteral("akte"));
  const QString ziel = tmp.filePath(QStringLiteral("akte/storno.pdf"));
  const struct {
    const char* fall;
    QStringList kette;  // link, what it points to, ...; the last names the file
    bool zurueck;
  } faelle[] = {
      {"ein Verweis", {QStringLiteral("storno.pdf"), ziel}, false},
      {"ein relativer Verweis auf einen Verweis",
       {QStringLiteral("storno.pdf"), QStringLiteral("akte/zwischen.pdf"), QStringLiteral("storno.pdf")}, false},
      {"zurückgenommen", {QStringLiteral("storno.pdf"), ziel}, true},
  };
  for (const bool vorher : {true, false}) {
    for (const auto& f : faelle) {
      SCOPED_TRACE(std::string(f.fall) + (vorher ? ", die Datei steht" : ", der Verweis zeigt ins Leere"));
      QFile::remove(ziel);
      if (vorher) {
        ASSERT_TRUE(vb::DateiSchreiben(ziel, "alt"));
      }
      QString ort = tmp.path();
      for (qsizetype i = 0; i + 1 < f.kette.size(); ++i) {
        const QString link = vb::Pfad(ort, f.kette[i]);
        QFile::remove(link);
        ASSERT_EQ(::symlink(QFile::encodeName(f.kette[i + 1]).constData(), QFile::encodeName(link).constData()), 0);
        ort = QFileInfo(link).path();
      }
      const QString datei = tmp.filePath(f.kette[0]);
      QPrinter p(QPrinter::HighResolution);
      p.setOutputFileName(datei);
      {
        print::Druckdatei offen;
        QString fehler;
        ASSERT_TRUE(rtf::Drucken(*Brief(), p, QString(), &fehler, &offen)) << fehler.toStdString();
        if (f.zurueck) {
          EXPECT_TRUE(offen.Zuruecknehmen(&fehler)) << fehler.toStdString();
        } else {
          offen.Bestaetigen();
        }
      }
      EXPECT_TRUE(QFileInfo(datei).isSymLink());
      if (!f.zurueck) {
        EXPECT_TRUE(IstDerBrief(ziel));
      } else if (vorher) {
        EXPECT_EQ(Inhalt(ziel), "alt");
      } else {
        EXPECT_FALSE(QFileInfo::exists(ziel));
      }
      EXPECT_EQ(Dateien(tmp.filePath(QStringLiteral("akte"))).filter(QStringLiteral(".velmaro")), QStringList{});
    }
  }
}

// A name as long as the file system allows (255 bytes on most) prints, also in place of a file
// and taken back: its draft and the name the file there is kept under are cut to fit, and two
// long names that begin alike keep drafts of their own.
TEST(Druckdatei, EinNameBisZurGrenzeDesDateisystemsWirdGedruckt) {
  QTemporaryDir tmp;
  const struct {
    const char* fall;
    QString name;
  } faelle[] = {{"250 Zeichen", QString(246, u'a') + QStringLiteral(".pdf")},
                {"255 Bytes in Umlauten", QString(125, u'ä') + QStringLiteral("b.pdf")}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const QString datei = tmp.filePath(f.name);
    ASSERT_TRUE(vb::DateiSchreiben(datei, "alt")) << "the file system takes the name";
    EXPECT_LE(QFile::encodeName(QFileInfo(print::Druckentwurf(datei)).fileName()).size(), 255);
    for (const bool zurueck : {true, false}) {
      QPrinter p(QPrinter::HighResolution);
      p.setOutputFileName(datei);
      print::Druckdatei offen;
      QString fehler;
      ASSERT_TRUE(rtf::Drucken(*Brief(), p, QString(), &fehler, &offen)) << fehler.toStdString();
      EXPECT_TRUE(IstDerBrief(datei));
      if (zurueck) {
        EXPECT_TRUE(offen.Zuruecknehmen(&fehler)) << fehler.toStdString();
        EXPECT_EQ(Inhalt(datei), "alt");
      } else {
        offen.Bestaetigen();
        EXPECT_TRUE(IstDerBrief(datei));
      }
    }
    EXPECT_EQ(Dateien(tmp.path()), QStringList{f.name});
    QFile::remove(datei);
  }
  const QString a = tmp.filePath(QString(246, u'a') + QStringLiteral(".pdf"));
  const QString b = tmp.filePath(QString(246, u'a') + QStringLiteral(".PDF"));
  EXPECT_NE(print::Druckentwurf(a), print::Druckentwurf(b));
  // a short name keeps its draft readable
  EXPECT_EQ(print::Druckentwurf(tmp.filePath(QStringLiteral("brief.pdf"))),
            tmp.filePath(QStringLiteral(".velmaro-druck-brief.pdf.entwurf")));
}

// The question for a PDF file adds ".pdf" to a name typed without it; when a file stands under
// the completed name it is asked about as the dialog asks, and after "Nein" the dialog comes
// again with that name: cancelled, nothing is to be printed and the file stays.
TEST(Druckdatei, EinErgaenzterNameDerSchonStehtWirdErstGefragt) {
  QTemporaryDir tmp;
  print::PdfDrucker keinDrucker(tmp.filePath(QStringLiteral("drucker")), {});
  const QString alt = tmp.filePath(QStringLiteral("alt.pdf"));
  ASSERT_TRUE(vb::DateiSchreiben(alt, "alt"));
  const QString frage = QStringLiteral("Die Datei alt.pdf existiert bereits.\nSoll sie überschrieben werden?");
  EXPECT_EQ(ui::UeberschreibenFrage(alt), frage);
  {
    testing_support::ScriptedResponder antworten;
    antworten.file(QStringLiteral("In PDF-Datei drucken"), tmp.filePath(QStringLiteral("alt")))
        .no(frage)
        .cancel(QStringLiteral("In PDF-Datei drucken"));
    QPrinter p(QPrinter::HighResolution);
    print::FuerDruckerEinrichten(p, QString());
    EXPECT_FALSE(print::ZielSichern(p));
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
    ASSERT_EQ(antworten.asked().size(), 3u);
    EXPECT_EQ(antworten.asked()[1].title, QStringLiteral("In PDF-Datei drucken"));
    EXPECT_EQ(antworten.asked()[2].directory, tmp.path());
    EXPECT_EQ(antworten.asked()[2].defaultText, QStringLiteral("alt.pdf"));
    EXPECT_EQ(Inhalt(alt), "alt");
  }
  const struct {
    const char* fall;
    QString getippt;
    bool gefragt;
  } faelle[] = {{"Ja zum ergänzten Namen", QStringLiteral("alt"), true},
                {"ein neuer Name", QStringLiteral("neu"), false},
                {"mit Endung getippt", QStringLiteral("alt.PDF"), false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    testing_support::ScriptedResponder antworten;
    antworten.file(QStringLiteral("In PDF-Datei drucken"), tmp.filePath(f.getippt));
    if (f.gefragt) antworten.yes(frage);
    QPrinter p(QPrinter::HighResolution);
    print::FuerDruckerEinrichten(p, QString());
    EXPECT_TRUE(print::ZielSichern(p));
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
    EXPECT_EQ(antworten.asked().size(), f.gefragt ? 2u : 1u);
    EXPECT_EQ(p.outputFileName(), f.getippt.endsWith(QStringLiteral(".PDF")) ? tmp.filePath(f.getippt)
                                                                              : tmp.filePath(f.getippt + QStringLiteral(".pdf")));
  }
}

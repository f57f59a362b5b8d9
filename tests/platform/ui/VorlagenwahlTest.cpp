// The template chooser's couplings (drive to folder to files, pattern, full path on click,
// missing drives and folders) and the wait cursor.
#include "platform/ui/Vorlagenwahl.h"
#include "platform/ui/Wartecursor.h"
#include "support/Responder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

void anlegen(const QString& pfad) {
  QDir().mkpath(QFileInfo(pfad).path());
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Two drives: A with the folder "briefe" (templates and a subfolder), B with "vorlagen".
class Vorlagenwahl : public ::testing::Test {
 protected:
  void SetUp() override {
    a = dir.filePath(T("a"));
    b = dir.filePath(T("b"));
    for (const char* f : {"a/briefe/Mahnung.dot", "a/briefe/ANGEBOT.DOT", "a/briefe/alt.doc", "a/briefe/liesmich",
                          "a/briefe/unter/x.dot", "b/vorlagen/Kuendigung.dot"})
      anlegen(dir.filePath(T(f)));
    w.Drive1->setLaufwerke({a, b});
    w.Drive1->setDrive(a);
    w.Dir1->setPath(a);
  }
  QTemporaryDir dir;
  QString a, b;
  ui::VorlagenWahl w;
};

TEST_F(Vorlagenwahl, DriveMovesTheFolderAndTheFolderTheFiles) {
  EXPECT_EQ(w.Drive1->objectName(), T("Drive1"));
  EXPECT_EQ(w.Dir1->objectName(), T("Dir1"));
  EXPECT_EQ(w.File1->objectName(), T("File1"));
  ASSERT_TRUE(w.Dir1->setPath(a + T("/briefe")));
  EXPECT_EQ(w.File1->Path(), a + T("/briefe"));
  EXPECT_EQ(w.File1->Dateien(), QStringList({T("alt.doc"), T("ANGEBOT.DOT"), T("liesmich"), T("Mahnung.dot")}));

  // Another drive: the folder list moves to it, the files follow.
  ASSERT_TRUE(w.Drive1->setDrive(b));
  EXPECT_EQ(w.Dir1->Path(), b);
  EXPECT_EQ(w.File1->Path(), b);
  w.Dir1->setPath(b + T("/vorlagen"));
  EXPECT_EQ(w.File1->Dateien(), QStringList({T("Kuendigung.dot")}));
  // Back on the first drive: its folder is the one last shown there.
  w.Drive1->setCurrentIndex(0);  // as a click or key in the list does
  EXPECT_EQ(w.Dir1->Path(), a + T("/briefe"));
  EXPECT_EQ(w.File1->Path(), a + T("/briefe"));

  // The folder list shows the way down and the subfolders; a double click opens one.
  const auto unter = w.Dir1->findItems(T("unter"), Qt::MatchEndsWith);
  ASSERT_EQ(unter.size(), 1);
  Q_EMIT w.Dir1->itemDoubleClicked(unter.first());
  EXPECT_EQ(w.Dir1->Path(), a + T("/briefe/unter"));
  EXPECT_EQ(w.File1->Dateien(), QStringList({T("x.dot")}));
  EXPECT_EQ(w.Dir1->currentItem()->text().trimmed(), T("unter"));
}

TEST_F(Vorlagenwahl, PatternAndFullPathOnClick) {
  w.File1->setPattern(T("*.dot"));
  w.Dir1->setPath(a + T("/briefe"));
  EXPECT_EQ(w.File1->Dateien(), QStringList({T("ANGEBOT.DOT"), T("Mahnung.dot")})) << "patterns ignore case";
  w.File1->setPattern(T("*.dot;*.doc"));
  EXPECT_EQ(w.File1->Dateien().size(), 3);
  w.File1->setPattern(T("*.*"));
  EXPECT_TRUE(w.File1->Dateien().contains(T("liesmich"))) << "*.* means every file";

  QStringList gewaehlt;
  QObject::connect(&w, &ui::VorlagenWahl::Gewaehlt, [&](const QString& p) { gewaehlt << p; });
  EXPECT_EQ(w.Vorlage(), QString());
  auto klicken = [&](const QString& name) {
    const auto it = w.File1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(it.size(), 1);
    w.File1->setCurrentItem(it.first());
    Q_EMIT w.File1->itemClicked(it.first());
  };
  klicken(T("Mahnung.dot"));
  EXPECT_EQ(w.Vorlage(), a + T("/briefe/Mahnung.dot"));
  klicken(T("alt.doc"));
  EXPECT_EQ(w.Vorlage(), a + T("/briefe/alt.doc"));
  ASSERT_EQ(gewaehlt.count(), 2);
  EXPECT_EQ(gewaehlt.last(), a + T("/briefe/alt.doc"));
  // Changing the folder afterwards keeps the chosen template.
  w.Drive1->setDrive(b);
  EXPECT_EQ(w.Vorlage(), a + T("/briefe/alt.doc"));
}

TEST_F(Vorlagenwahl, MissingDriveOrFolderLeavesTheListsWhereTheyWere) {
  w.Dir1->setPath(a + T("/briefe"));
  int ordner = 0;
  QObject::connect(w.Dir1, &ui::Ordnerliste::Change, [&] { ++ordner; });
  const struct {
    const char* laufwerk;
    const char* ordner;
  } faelle[] = {{"c:", "c:\\Vorlagen"}, {"", ""}, {"/gibt/es/nicht", "/gibt/es/nicht"}};
  for (const auto& f : faelle) {
    EXPECT_FALSE(w.Drive1->setDrive(T(f.laufwerk))) << f.laufwerk;
    EXPECT_FALSE(w.Dir1->setPath(T(f.ordner))) << f.ordner;
    w.Wiederherstellen(T(f.laufwerk), T(f.ordner));
    EXPECT_EQ(w.Drive1->Drive(), a);
    EXPECT_EQ(w.Dir1->Path(), a + T("/briefe"));
    EXPECT_EQ(w.File1->Path(), a + T("/briefe"));
  }
  EXPECT_EQ(ordner, 0);
  // A drive that was listed but has gone.
  QDir(b).removeRecursively();
  EXPECT_FALSE(w.Drive1->setDrive(b));
  EXPECT_EQ(w.Drive1->Drive(), a);

  // A valid drive with a missing folder: the drive is taken, the folder stays its current one.
  w.Drive1->setLaufwerke({a, dir.path()});
  w.Wiederherstellen(dir.path(), dir.path() + T("/weg"));
  EXPECT_EQ(w.Drive1->Drive(), dir.path());
  EXPECT_EQ(w.Dir1->Path(), dir.path());
  // Both there: drive, then folder.
  w.Wiederherstellen(a, a + T("/briefe/unter"));
  EXPECT_EQ(w.Drive1->Drive(), a);
  EXPECT_EQ(w.File1->Dateien(), QStringList({T("x.dot")}));
}

// A letter dialog whose letter is recorded instead of made.
class Brief : public ui::VorlagenDialog {
 public:
  using ui::VorlagenDialog::VorlagenDialog;
  QStringList gemacht;
  bool gelingt = true;
  QCheckBox* Box(const char* name) { return Option(name, QString::fromLatin1(name)); }
  using ui::VorlagenDialog::Ausschliessend;

 protected:
  bool Erstellen(const QString& vorlage) override {
    gemacht << vorlage;
    return gelingt;
  }
};

QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DateiKlicken(ui::Dateiliste* liste, const QString& name) {
  const auto it = liste->findItems(name, Qt::MatchExactly);
  ASSERT_EQ(it.size(), 1) << name.toStdString();
  liste->setCurrentItem(it.first());
  Q_EMIT liste->itemClicked(it.first());
}

TEST(VorlagenDialog, EinstellungsdateiFehltAltOderGilt) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(T("vorlage.ini"));
  const QString briefe = dir.filePath(T("briefe"));
  anlegen(briefe + T("/Mahnung.docx"));
  const QString heim = QDir::cleanPath(QDir::homePath());

  // missing, written by the old Windows program, or cut short: the chooser starts at home;
  // all but the missing one are named with what is done instead
  const struct {
    const char* alt;
    const char* meldung;
  } alte[] = {
      {nullptr, nullptr},
      {"\"c: [DATA]\"\r\n\"C:\\Vorlagen\\Briefe\"\r\n",
       "vorlage.ini nennt in Eintrag 1 den Windows-Pfad „c: [DATA]“, den es auf diesem Rechner nicht gibt; die Wahl "
       "beginnt, wo sie ohne die Datei beginnt."},
      {"\"\"\r\n\"C:\\Vorlagen\\Briefe\"\r\n", "vorlage.ini nennt in Eintrag 2 den Windows-Pfad „C:\\Vorlagen\\Briefe“"},
      {"\"d:\"\r\n", "vorlage.ini ist beschädigt: sie enthält 1 Eintrag statt 2. Die Wahl beginnt"},
  };
  for (const auto& [alt, meldung] : alte) {
    if (alt) {
      QFile f(ini);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(alt);
    }
    testing_support::ScriptedResponder antworten;
    if (meldung) antworten.ok(T(meldung));
    Brief b(ini);
    EXPECT_EQ(b.windowTitle(), T("Vorlage wählen"));
    EXPECT_EQ(b.Dir1->Path(), heim) << (alt ? alt : "(fehlt)");
    EXPECT_EQ(antworten.asked().size(), meldung ? 1u : 0u) << antworten.texts().join(u'\n').toStdString();
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'\n').toStdString();
    const ui::Vorlagenort ort = ui::VorlagenortLesen(ini);
    EXPECT_TRUE(ort.laufwerk.isEmpty() && ort.ordner.isEmpty());
  }

  // OK without a template: the message, nothing written, nothing made, the dialog stays
  QFile::remove(ini);
  {
    testing_support::ScriptedResponder antworten;
    antworten.ok(T("keine Vorlage gewählt!"));
    Brief b(ini);
    b.show();
    b.OKButton->click();
    EXPECT_TRUE(antworten.allUsed());
    EXPECT_TRUE(b.gemacht.isEmpty());
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_TRUE(b.isVisible());
  }

  // A file clicked, then the folder moved: the clicked file is made, the settings file keeps
  // the lists' drive and folder at the moment of OK; the next dialog opens there.
  QDir().mkpath(dir.filePath(T("anderswo")));
  {
    Brief b(ini);
    b.show();
    b.Dir1->setPath(briefe);
    DateiKlicken(b.File1, T("Mahnung.docx"));
    EXPECT_EQ(b.Text1->text(), briefe + T("/Mahnung.docx"));
    EXPECT_TRUE(b.Text1->isHidden());
    b.Dir1->setPath(dir.filePath(T("anderswo")));
    b.gelingt = false;  // a letter that fails leaves the dialog open, the place is remembered
    b.OKButton->click();
    EXPECT_EQ(b.gemacht, QStringList{briefe + T("/Mahnung.docx")});
    EXPECT_TRUE(b.isVisible());
    const QByteArray erwartet = "\"" + b.Drive1->Drive().toUtf8() + "\"\r\n\"" +
                                dir.filePath(T("anderswo")).toUtf8() + "\"\r\n";
    EXPECT_EQ(Inhalt(ini), erwartet);
    b.gelingt = true;
    b.OKButton->click();
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(b.result(), QDialog::Accepted);
  }
  Brief wieder(ini);
  EXPECT_EQ(wieder.Dir1->Path(), dir.filePath(T("anderswo")));
  EXPECT_TRUE(wieder.Text1->text().isEmpty());
}

TEST(VorlagenDialog, AdressoptionenSchliessenEinanderAus) {
  QTemporaryDir dir;
  Brief b(dir.filePath(T("vorlage.ini")));
  QCheckBox* eins = b.Box("Check1");
  QCheckBox* zwei = b.Box("Check2");
  QCheckBox* drei = b.Box("Check3");
  Brief::Ausschliessend({eins, zwei, drei});
  eins->setChecked(true);
  drei->click();
  EXPECT_TRUE(drei->isChecked());
  EXPECT_FALSE(eins->isChecked());
  EXPECT_FALSE(zwei->isChecked());
  drei->click();  // unticking leaves all unticked
  EXPECT_FALSE(eins->isChecked() || zwei->isChecked() || drei->isChecked());
}

TEST(Laufwerke, HomeAndRootAreListed) {
  const QStringList l = ui::Laufwerksliste::VerfuegbareLaufwerke();
  EXPECT_TRUE(l.contains(QDir::cleanPath(QDir::homePath())));
  EXPECT_TRUE(l.contains(T("/")));
}

TEST(Wartecursor, RestoredOnEveryWayOut) {
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  {
    ui::Wartecursor w;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    {
      ui::Wartecursor innen;
    }
    EXPECT_NE(QApplication::overrideCursor(), nullptr) << "the outer one still holds";
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  try {
    ui::Wartecursor w;
    throw std::runtime_error("Abbruch");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

/*
 * Checks how the program finds its program directory and how it reads or creates dravex.ini, which
 * names the data directory and the drawing directory in that order. DravexIniLesenOderAnlegen
 * returns both paths and whether this was the first start, or nothing and a message in fehler. The
 * ini tests run in temporary directories; the first test calls a function on argument lists and an
 * environment variable only.
 */
#include "core/model/Verzeichnisse.h"
#include "support/TestVerzeichnisse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using testing_support::TestVerzeichnisse;

TEST(Programmverzeichnis, OptionThenEnvironmentThenHome) {
  // Stays set during both option checks, in the separate and the "=" form, which shows that the
  // option wins over it.
  qputenv("VELMARO_HOME", "/tmp/velmaro-env");
  EXPECT_EQ(core::ProgrammverzeichnisBestimmen({QStringLiteral("velmaro"), QStringLiteral("--program-dir"),
                                                QStringLiteral("/tmp/prog")}),
            QStringLiteral("/tmp/prog"));
  EXPECT_EQ(core::ProgrammverzeichnisBestimmen({QStringLiteral("velmaro"), QStringLiteral("--program-dir=/tmp/p2")}),
            QStringLiteral("/tmp/p2"));
  EXPECT_EQ(core::ProgrammverzeichnisBestimmen({QStringLiteral("velmaro")}), QStringLiteral("/tmp/velmaro-env"));
  // Needed for the last step, the fallback to the home directory, and keeps the variable out of
  // later tests.
  qunsetenv("VELMARO_HOME");
  EXPECT_EQ(core::ProgrammverzeichnisBestimmen({QStringLiteral("velmaro")}),
            QDir::homePath() + QStringLiteral("/.config/velmaro"));
}

TEST(DravexIni, FirstStartWritesItAndCreatesBothDirectories) {
  TestVerzeichnisse t(false);
  // This directory does not exist yet, so the call has to create it along with the file.
  const QString prog = t.wurzel() + QStringLiteral("/neu");
  QString fehler;
  const auto v = core::DravexIniLesenOderAnlegen(prog, &fehler);
  ASSERT_TRUE(v) << fehler.toStdString();
  EXPECT_TRUE(v->ersterStart);
  EXPECT_TRUE(QFileInfo(v->datenverzeichnis).isDir());
  EXPECT_TRUE(QFileInfo(v->zeichnungsverzeichnis).isDir());
  QFile f(prog + QStringLiteral("/dravex.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()),
            QStringLiteral("\"%1\"\r\n\"%2\"\r\n").arg(v->datenverzeichnis, v->zeichnungsverzeichnis));
  // the second start reads what the first wrote
  const auto w = core::DravexIniLesenOderAnlegen(prog, &fehler);
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->ersterStart);
  EXPECT_EQ(w->datenverzeichnis, v->datenverzeichnis);
}

// Each case needs a different part of the message, from a missing entry or an open quotation mark
// to a Windows path. Bytes above 127 without control characters count as text: CD CB 41 AF is
// shown as ÍËA¯ and reported as a directory that does not exist.
TEST(DravexIni, BadFilesGiveAMessageNamingTheFile) {
  const struct {
    const char* inhalt;
    const char* imText;
  } faelle[] = {
      {"\"/nur/eins\"\r\n", "ist beschädigt: sie enthält 1 Eintrag statt 2."},
      {"", "ist beschädigt: sie ist leer."},
      {"\"/daten\"\r\n\"/zeich", "ist beschädigt: In Zeile 2 ist das Anführungszeichen von Feld 1 nicht geschlossen."},
      {"\"/gibt/es/nicht\"\r\n\"/auch/nicht\"\r\n", "existiert nicht"},
      {"\"C:\\Dravex\\Daten\"\r\n\"C:\\Dravex\\Plaene\"\r\n", "Windows-Pfad"},
      {"\"\"\r\n\"\"\r\n", "kein Datenverzeichnis"},
      // binary bytes are named as such, not taken for a directory that does not exist
      {"\xCD\xCB\x01\xAF\x1B\r\n\x02", "ist beschädigt: Zeile 1 enthält Zeichen, die in keinem Text stehen"},
      {"\"\xCD\xCB" "A\xAF\"\r\n\"\xAF\"\r\n", "nennt als Datenverzeichnis \"ÍËA¯\"; dieses Verzeichnis existiert nicht"},
  };
  for (const auto& f : faelle) {
    TestVerzeichnisse t(false);
    // Written in capitals, and the message must name the file as it is spelled on disk.
    t.schreiben(QStringLiteral("programm/DRAVEX.INI"), f.inhalt);
    QString fehler;
    EXPECT_FALSE(core::DravexIniLesenOderAnlegen(t.programm, &fehler)) << f.inhalt;
    EXPECT_TRUE(fehler.contains(QStringLiteral("DRAVEX.INI"))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.imText))) << fehler.toStdString();
  }
}

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/TestVerzeichnisse.h"

#include <QFile>
#include <gtest/gtest.h>

using vb::Einstellungsdatei;
using vb::EinstellungsEintrag;

TEST(Einstellungsdatei, ReadsItemsAsTheOldInputStatementDid) {
  const struct {
    const char* text;
    QStringList items;
  } faelle[] = {
      {"\"C:\\Daten\"\r\n\"D:\\Plaene\"\r\n", {QStringLiteral("C:\\Daten"), QStringLiteral("D:\\Plaene")}},
      {"\"a\"\n\"b\"\n", {QStringLiteral("a"), QStringLiteral("b")}},
      {"1\r\n-16777216\r\n", {QStringLiteral("1"), QStringLiteral("-16777216")}},
      {"  42  \r\n", {QStringLiteral("42")}},
      {"a,b\r\nc", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
      {"\"x, y\"\r\n", {QStringLiteral("x, y")}},
      {"\"quoted\" rest\r\nnext", {QStringLiteral("quoted"), QStringLiteral("next")}},
      {"\r\n\"\"\r\n", {QString(), QString()}},
      {"\"open\r\nnext\r\n", {QStringLiteral("open"), QStringLiteral("next")}},
      {"last", {QStringLiteral("last")}},
      {"", {}},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Einstellungsdatei::ItemsAusText(QString::fromUtf8(f.text)), f.items) << f.text;
}

TEST(Einstellungsdatei, WritesQuotedAndBareItemsWithCrLfAndReadsThemBack) {
  testing_support::TestVerzeichnisse dirs(false);
  const QString pfad = dirs.programm + QStringLiteral("/ver.ini");
  ASSERT_TRUE(Einstellungsdatei::Schreiben(pfad, {EinstellungsEintrag::Text(QStringLiteral("Hafenbüro Süd")),
                                                  EinstellungsEintrag::Zahl(-2147483633),
                                                  EinstellungsEintrag::Text(QStringLiteral("zwei\r\nZeilen"))}));
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\"Hafenb\xC3\xBCro S\xC3\xBC" "d\"\r\n-2147483633\r\n\"zwei Zeilen\"\r\n"));
  const auto items = Einstellungsdatei::Lesen(pfad);
  ASSERT_TRUE(items);
  EXPECT_EQ(*items, (QStringList{QStringLiteral("Hafenbüro Süd"), QStringLiteral("-2147483633"),
                                 QStringLiteral("zwei Zeilen")}));
}

TEST(Einstellungsdatei, ReadsWindows1252FilesWrittenByWindowsPrograms) {
  testing_support::TestVerzeichnisse dirs(false);
  // "Gebühr", "Größe", "€ 5" in Windows-1252
  const QString pfad = dirs.schreiben(QStringLiteral("alt.ini"), QByteArray("\"Geb\xFChr\"\r\n\"Gr\xF6\xDF" "e\"\r\n\"\x80 5\"\r\n"));
  const auto items = Einstellungsdatei::Lesen(pfad);
  ASSERT_TRUE(items);
  EXPECT_EQ(*items, (QStringList{QStringLiteral("Gebühr"), QStringLiteral("Größe"), QStringLiteral("€ 5")}));
  EXPECT_EQ(vb::Windows1252(QStringLiteral("Größe €")), QByteArray("Gr\xF6\xDF" "e \x80"));
}

TEST(Einstellungsdatei, MissingOrShortFileNamesItself) {
  testing_support::TestVerzeichnisse dirs(false);
  QString fehler;
  EXPECT_FALSE(Einstellungsdatei::Lesen(dirs.programm + QStringLiteral("/fehlt.ini"), &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("fehlt.ini")));
  const QString kurz = dirs.schreiben(QStringLiteral("kurz.ini"), "\"nur eins\"\r\n");
  EXPECT_FALSE(Einstellungsdatei::Lesen(kurz, 2, &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("kurz.ini"))) << fehler.toStdString();
  EXPECT_TRUE(fehler.contains(QStringLiteral("1 Einträge"))) << fehler.toStdString();
}

TEST(Dateien, FoundRegardlessOfLetterCaseAndNewFilesKeepTheGivenSpelling) {
  testing_support::TestVerzeichnisse dirs(false);
  dirs.schreiben(QStringLiteral("daten2/exvrsg.ini"), "x");
  const QString d = dirs.wurzel() + QStringLiteral("/daten2");
  EXPECT_EQ(vb::DateiFinden(d, QStringLiteral("EXVRSG.ini")), d + QStringLiteral("/exvrsg.ini"));
  EXPECT_EQ(vb::DateiFinden(d, QStringLiteral("Neu.INI")), d + QStringLiteral("/Neu.INI"));
  EXPECT_EQ(vb::Pfad(d + u'/', QStringLiteral("a")), d + QStringLiteral("/a"));
}

TEST(Dateien, SavingIsWholeOrNothing) {
  testing_support::TestVerzeichnisse dirs(false);
  const QString pfad = dirs.schreiben(QStringLiteral("alt.txt"), "alter Inhalt");
  QString fehler;
  // a directory that does not exist: nothing written, old file untouched, error names the path
  EXPECT_FALSE(vb::DateiSchreiben(dirs.wurzel() + QStringLiteral("/nicht/da.txt"), "x", &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("da.txt")));
  ASSERT_TRUE(vb::DateiSchreiben(pfad, "neu", &fehler));
  QByteArray inhalt;
  ASSERT_TRUE(vb::DateiLesen(pfad, &inhalt));
  EXPECT_EQ(inhalt, QByteArray("neu"));
}

TEST(Dateien, WindowsPathsAreRecognised) {
  EXPECT_TRUE(vb::IstWindowsPfad(QStringLiteral("C:\\Dravex\\Daten")));
  EXPECT_TRUE(vb::IstWindowsPfad(QStringLiteral("\\\\server\\share")));
  EXPECT_TRUE(vb::IstWindowsPfad(QStringLiteral("d:/daten")));
  EXPECT_FALSE(vb::IstWindowsPfad(QStringLiteral("/home/hafen/daten")));
}

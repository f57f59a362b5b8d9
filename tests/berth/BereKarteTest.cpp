// "B. Karte": the parking permit card filled from the berth number and the car plates.
#include "berth/BereKarte.h"
#include "core/model/Programm.h"
#include "platform/office/WordVorlage.h"
#include "support/Responder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::ScriptedResponder;

namespace {

// Creates permit cards in a fresh data folder and reads them back from disk. Each test points the
// program state at its own temporary folder, so no template exists until card creation puts one
// there. One test checks that a missing first plate stops everything before a file is written; the
// other reads the bookmarks of two successive cards and compares the template's bytes around the
// second.
class BereKarte : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetzeProgramm(&zustand);
    zustand.sDatenverzeichnis = daten.path();
  }
  // Runs before the fixture's members are destroyed, so the global pointer never outlives zustand.
  void TearDown() override { core::SetzeProgramm(nullptr); }
  QString vorlage() const { return daten.filePath(QStringLiteral("Vorlagen/BereKarte.docx")); }

  core::ProgrammZustand zustand;
  QTemporaryDir daten;
  QTemporaryDir ziel;
};

// A file that cannot be opened yields the same empty array as an empty file, so existence is
// asserted before the call.
QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(BereKarte, OhneKennzeichen1NurDieMeldung) {
  ScriptedResponder r;
  // Plates 2 to 4 are filled, so only the empty first one can cause the refusal.
  EXPECT_TRUE(berth::BKarteErstellen(QStringLiteral("17"), {QString(), QStringLiteral("ZH 2"), QStringLiteral("ZH 3"),
                                                            QStringLiteral("ZH 4")},
                                     ziel.path())
                  .isEmpty());
  EXPECT_EQ(r.texts(), QStringList{QStringLiteral("kein Kennzeichen angegeben!")});
  EXPECT_FALSE(QFileInfo::exists(vorlage()));
  EXPECT_TRUE(QDir(ziel.path()).isEmpty());
}

TEST_F(BereKarte, MitgelieferteVorlageGefuelltUndUnveraendert) {
  const QString dok =
      berth::BKarteErstellen(QStringLiteral("17"), {QStringLiteral("ZH 1"), QString(), QString(), QString()}, ziel.path());
  ASSERT_FALSE(dok.isEmpty());
  ASSERT_TRUE(QFileInfo::exists(vorlage()));
  // Taken after the first card, because that call creates the template.
  const QByteArray vorher = Inhalt(vorlage());
  office::WordVorlage gelesen;
  ASSERT_TRUE(gelesen.Laden(dok));
  EXPECT_EQ(gelesen.TextVon(QStringLiteral("Liegepl")), QStringLiteral("Nr. 17"));
  EXPECT_EQ(gelesen.TextVon(QStringLiteral("KNumm1")), QStringLiteral("ZH 1"));
  for (const char* leer : {"KNumm2", "KNumm3", "KNumm4"})
    EXPECT_EQ(gelesen.TextVon(QString::fromLatin1(leer)), QString()) << leer;  // an empty plate empties it

  // A second card uses the written template as it is, and leaves it so.
  const QString zweites = berth::BKarteErstellen(
      QStringLiteral("4a"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, ziel.path());
  ASSERT_FALSE(zweites.isEmpty());
  // Both cards go into the same folder, so equal paths would mean the second overwrote the first.
  EXPECT_NE(zweites, dok);
  ASSERT_TRUE(gelesen.Laden(zweites));
  // KNumm4 was empty on the first card, so "D" can only come from the second.
  EXPECT_EQ(gelesen.TextVon(QStringLiteral("KNumm4")), QStringLiteral("D"));
  EXPECT_EQ(Inhalt(vorlage()), vorher);
}

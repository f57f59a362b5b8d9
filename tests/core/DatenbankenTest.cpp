// The four databases of the data directory at start-up.
#include "core/model/Datenbanken.h"
#include "support/TestVerzeichnisse.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Turns a UTF-8 literal into a QString.
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TEST(Datenbanken, ErsterStartLegtAlleVierVollstaendigAn) {
  testing_support::TestVerzeichnisse v;
  QString fehler;
  auto d = core::DatenbankenOeffnen(v.daten, &fehler);
  ASSERT_TRUE(d) << fehler.toStdString();
  QStringList dateien = QDir(v.daten).entryList(QDir::Files);
  dateien.sort();
  // The sort goes by character code: capital P comes before the small letters, and the dot in
  // warteliste.mdb before the T in wartelisteT.mdb.
  EXPECT_EQ(dateien, QStringList({T("Protocol.mdb"), T("marina.mdb"), T("warteliste.mdb"), T("wartelisteT.mdb")}));
  EXPECT_TRUE(d->dbProtocol.HatAbfrage(T("Reminder")));
  EXPECT_TRUE(d->dbWarteliste.HatTabelle(T("UMP-Einheimische")));
  EXPECT_TRUE(d->dbWartelisteT.HatAbfrage(T("WLE")));
  EXPECT_TRUE(d->dbMarina.HatTabelle(T("Liegeplatz")));
  EXPECT_TRUE(d->dbMarina.HatAbfrage(T("AbfSpKey")));
  EXPECT_TRUE(d->dbMarina.OpenRecordset(T("Bereich")).Eof()) << "created empty";
}

TEST(Datenbanken, VorhandeneWerdenUnveraendertGeoeffnetAuchInAndererSchreibweise) {
  testing_support::TestVerzeichnisse v;
  QString fehler;
  {
    // The inner block closes the databases before marina.mdb is renamed; the row written here
    // marks the file.
    auto d = core::DatenbankenOeffnen(v.daten, &fehler);
    ASSERT_TRUE(d) << fehler.toStdString();
    d->dbMarina.Execute(T("INSERT INTO Bereich (Bezeichnung) VALUES ('Hafen')"));
  }
  ASSERT_TRUE(QFile::rename(v.daten + T("/marina.mdb"), v.daten + T("/MARINA.MDB")));
  auto d = core::DatenbankenOeffnen(v.daten, &fehler);
  ASSERT_TRUE(d) << fehler.toStdString();
  EXPECT_EQ(d->dbMarina.Name(), T("MARINA.MDB"));
  // Finding the marker row shows that the renamed file itself was opened and not a fresh one.
  EXPECT_EQ(d->dbMarina.OpenRecordset(T("Bereich"))(1).toString(), T("Hafen"));
  EXPECT_EQ(QDir(v.daten).entryList(QDir::Files).size(), 4) << "no second marina.mdb";
}

TEST(Datenbanken, FremdeDateiWirdMitNamenGemeldetUndNichtAngetastet) {
  testing_support::TestVerzeichnisse v;
  // The length 20 is given because the header contains zero bytes; without it QByteArray would
  // stop at the first and be empty. It counts 4 bytes, 15 letters and blanks, and the closing
  // zero.
  const QByteArray jet = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(4000, '\x11');
  // schreiben takes a path relative to the root, hence the conversion of v.daten, and returns the
  // path that is read again below.
  const QString pfad = v.schreiben(QStringLiteral("%1/marina.mdb").arg(QDir(v.wurzel()).relativeFilePath(v.daten)), jet);
  QString fehler;
  EXPECT_FALSE(core::DatenbankenOeffnen(v.daten, &fehler));
  EXPECT_TRUE(fehler.contains(T("marina.mdb"))) << fehler.toStdString();
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), jet);
  // The databases opened before were closed again: they can be compacted.
  EXPECT_TRUE(db::Database::Compact(v.daten + T("/Protocol.mdb"), &fehler)) << fehler.toStdString();

  // A missing directory is an error as well, reported by its name.
  EXPECT_FALSE(core::DatenbankenOeffnen(v.wurzel() + T("/gibtsnicht"), &fehler));
  EXPECT_TRUE(fehler.contains(T("gibtsnicht"))) << fehler.toStdString();
}

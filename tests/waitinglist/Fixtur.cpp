/*
 * Fills the waiting-list databases with a fixed set of applicants before each test and gives the
 * tests helpers to insert rows, read back single values and write settings files. SetUp inserts
 * through Anlegen and keeps every returned id in a member, which tests later pass to Wert to see
 * what the window stored. Anlegen, Wert and Anzahl take the database as an argument, so they serve
 * the marina data as well as the waiting lists.
 */
#include "Fixtur.h"

#include "platform/vb/Dateien.h"

#include <QFile>
#include <QStringList>

namespace wl_test {

namespace {
// The position is the key used in Zeile: {4, "Muster"} fills Name, {18, "7"} ZugewiesenPlatzNr.
// Inserting a name in the middle would shift every row built in SetUp.
const char16_t* const kNamen[] = {u"ID",       u"Anrede",   u"Eingang",     u"Vorname",    u"Name",     u"Adresse",
                                  u"PLZ",      u"Ort",      u"Land",        u"Mobil",      u"TelefonG", u"TelefonP",
                                  u"BootsBreite", u"BootsLänge", u"Bootstyp", u"Tiefgang", u"EMail",    u"Bemerkung",
                                  u"ZugewiesenPlatzNr", u"ZugewiesenAm", u"Achtung"};
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// Columns left out of werte are not named in the INSERT; werte needs at least one entry, or the
// column list is empty. Keys 2 and 4 give ("Eingang","Name") VALUES (?,?).
qint64 Anlegen(const db::Database& db, const QString& tabelle, const Zeile& werte) {
  QStringList namen, fragen;
  QList<db::Value> p;
  for (auto it = werte.begin(); it != werte.end(); ++it) {
    namen << u'"' + QString::fromUtf16(kNamen[it.key()]) + u'"';
    fragen << QStringLiteral("?");
    p << it.value();
  }
  db.Execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(tabelle, namen.join(u','), fragen.join(u',')), p);
  // The highest ID is the new row's only while ids ascend and nobody else inserts in between.
  return db.OpenRecordset(QStringLiteral("SELECT MAX(ID) FROM \"%1\"").arg(tabelle), db::Art::Snapshot)(0).toLongLong();
}

// A missing row and a NULL column both come back as a null value, so a test for deletion should
// ask for a column that was filled.
db::Value Wert(const db::Database& db, const QString& tabelle, qint64 id, const QString& spalte) {
  db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE ID = ?").arg(spalte, tabelle),
                                      {db::Value(id)}, db::Art::Snapshot);
  return rs.Eof() ? db::Value() : rs(0);
}

waitinglist::GezeigteListen Gezeigt(const db::Database& db, const waitinglist::Listensatz& satz) {
  waitinglist::GezeigteListen g;
  for (size_t i = 0; i < g.size(); ++i) g[i] = waitinglist::ListeLesen(db, satz.listen[i]).gezeigt;
  return g;
}

qint64 Anzahl(const db::Database& db, const QString& sql, const QList<db::Value>& p) {
  return db.OpenRecordset(sql, p, db::Art::Snapshot)(0).toLongLong();
}

void WartelisteTest::SetUp() {
  testing_support::Hafen::Optionen o;
  o.hauptfenster = false;
  hafen = std::make_unique<testing_support::Hafen>(o);
  const QString e = T("WL-Einheimische");
  muster = Anlegen(wl(), e,
                   {{1, T("Herr")}, {2, T("01.02.2020")}, {3, T("Hans")}, {4, T("Muster")}, {5, T("Seeweg 1")},
                    {6, T("8590")}, {7, T("Romanshorn")}, {8, T("CH")}, {9, T("079 1")}, {10, T("071 2")},
                    {11, T("071 3")}, {12, T("2,5")}, {13, T("7,2")}, {14, T("Segelschiff")}, {15, T("1,1")},
                    {16, T("h@m.ch")}, {17, T("Bemerkung")}, {20, db::Value(false)}});
  rot = Anlegen(wl(), e, {{2, T("15.03.2019")}, {3, T("Rita")}, {4, T("Rot")}, {20, db::Value(true)}});
  // Carries a berth number and the oldest date, yet the window test expects Rot in the first row
  // and five rows from these seven applicants.
  vergeben = Anlegen(wl(), e, {{2, T("01.01.2015")}, {4, T("Vergeben")}, {18, T("7")}});
  leer = Anlegen(wl(), e, {{2, T("02.02.2021")}, {4, T("Leer")}});
  meierAnna = Anlegen(wl(), e, {{2, T("10.10.2020")}, {3, T("Anna")}, {4, T("Meier")}});
  meierBeat = Anlegen(wl(), e, {{2, T("10.10.2020")}, {3, T("Beat")}, {4, T("Meier")}});
  leertext = Anlegen(wl(), e, {{2, T("03.03.2016")}, {4, T("Leertext")}, {18, QString()}});
  kanton = Anlegen(wl(), T("WL-Auswärtige"), {{2, T("05.05.2018")}, {3, T("Karl")}, {4, T("Kanton")}, {7, T("Arbon")}});
  zweiter = Anlegen(wl(), T("WL-Auswärtige"), {{2, T("bald")}, {4, T("Zweiter")}});
  ausland = Anlegen(wl(), T("WLAK"), {{2, T("01.01.2017")}, {3, T("Hugo")}, {4, T("Ausland")}});
  // This id belongs to dbWartelisteT and may equal one from wl().
  trocken = Anlegen(p().dbWartelisteT, e, {{2, T("01.01.2018")}, {4, T("Trocken")}});
}

qint64 WartelisteTest::freierPlatz() {
  return Anzahl(p().dbMarina, T("SELECT MIN(ID) FROM Liegeplatz WHERE Belegung = 'P-Frei' AND PlatzNr IS NOT NULL"));
}

qint64 WartelisteTest::belegterPlatz() {
  return Anzahl(p().dbMarina, T("SELECT MIN(ID) FROM Liegeplatz WHERE Belegung = 'P-Belegt'"));
}

void WartelisteTest::Datei(const QString& name, const QByteArray& inhalt) {
  QFile f(vb::Pfad(p().sDatenverzeichnis, name));
  // A failed ASSERT leaves only this function; the caller runs on. Without text mode the bytes are
  // stored as given, so line ends are the caller's.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(inhalt);
}

void WartelisteTest::Einstellungen(const QByteArray& gebq2, const QByteArray& kont, const QByteArray& exvrsg2) {
  Datei(T("GebQ2.ini"), gebq2);
  Datei(T("kont.ini"), kont);
  Datei(T("exvrsg2.ini"), exvrsg2);
}

}  // namespace wl_test

// The relocation lists on plain data: fill, registration, change and delete across lists,
// the berth check and the move of a tenant to the free berth of the data sheet.
#include "Fixtur.h"
#include "support/Arbeitsplatz.h"
#include "support/Maus.h"

#include "berth/dlgLiegeplatzeigenschaft.h"
#include "db/Spalten.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Zip.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Dateien.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "waitinglist/Warteliste3.h"
#include "waitinglist/Warteliste4.h"
#include "waitinglist/model/Umplatzierung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace wl_test {
namespace {

using namespace waitinglist;
using namespace Qt::StringLiterals;
namespace L = spalten::marina::Liegeplatz;

// Fixture with one let berth, one free berth and waiting entries in all three lists. The tests
// drive the list functions and then read the tables directly through the helpers below, so a wrong
// list reader cannot hide a wrong write.
class Umplatzierung : public WartelisteTest {
 protected:
  // The base SetUp has to come first, because the berths are filled through hafen and each later
  // statement works on its databases. The move test runs this method again after resetting hafen,
  // so everything here must be assigned afresh and nothing may depend on an earlier run.
  void SetUp() override {
    WartelisteTest::SetUp();
    plaetze = hafen->VolleLiegeplaetze();
    // The waiting entries below carry "1" in column 16, their present berth, and that is how a
    // move finds this berth as the one to book out. Changing its number or those values breaks the
    // link.
    alt = plaetze.jaNein;  // berth "1" of plan 0 (lowest key of the two "1")
    neu = plaetze.frei;    // berth "5", free
    // the tenant's berth: a temporary tenant, parking cards, car plates, a release date, a fee
    setzen(alt, {{L::TmName, u"Gast"_s}, {L::ParkKarte3, u"P3"_s}, {L::PKWKennz1, u"TG 1"_s},
                 {L::Verrechnen, db::Value(true)}, {L::FreigabeBis, u"31.12.2030"_s}, {L::Jahresgebuehr, db::Value(500.0)},
                 {L::StegBatch, db::Value(false)}, {L::Ad1EMail, u"alt@see.ch"_s}, {L::Ad1Natel, u"079 alt"_s},
                 {L::LfdNr, db::Value(qint64(41))}});
    // Fee, running number and boat type differ from the old berth on purpose: 700 against 500 and
    // 42 against 41 show after a move whether a value was carried over or belongs to the new
    // berth.
    setzen(neu, {{L::Jahresgebuehr, db::Value(700.0)}, {L::KranBatch, db::Value(true)}, {L::LfdNr, db::Value(qint64(42))},
                 {L::Schiffsart, u"eigene"_s}});
    // The map keys are positions in the list's column array, not field names. The same position
    // can mean different things: 11 is the e-mail in list 1 but the check remark in lists 2 and 3,
    // and 15 is the draught in list 1 but the berth wish in the others.
    e1 = eintrag(1, {{2, u"01.03.2021"_s}, {3, u"Hans"_s}, {4, u"Seeger"_s}, {5, u"Neuweg 2"_s}, {9, u"079 neu"_s},
                     {11, u"h@s.ch"_s}, {15, u"1,2"_s}, {16, u"1"_s}, {21, u"CH"_s}, {20, db::Value(false)}});
    eintrag(1, {{2, u"02.03.2021"_s}, {4, u"Achtung"_s}, {16, u"2"_s}, {20, db::Value(true)}});
    // Column 18 holds the assigned berth number. With it filled the entry counts as closed, so the
    // list leaves it out and a move with its key is refused.
    eintrag(1, {{2, u"03.03.2021"_s}, {4, u"Zugewiesen"_s}, {18, u"9"_s}});
    // The two entries share date, surname and present berth and differ in first name and key. An
    // update that looked for the applicant by those shared values would close both, which the move
    // test would notice.
    doppelA = eintrag(1, {{2, u"05.05.2020"_s}, {3, u"A"_s}, {4, u"Doppel"_s}, {16, u"1"_s}});
    doppelB = eintrag(1, {{2, u"05.05.2020"_s}, {3, u"B"_s}, {4, u"Doppel"_s}, {16, u"1"_s}});
    // This is the first insert into list 2, as e1 is the first into list 1, and so both get the
    // same key. Several tests need that equality to prove that an action stays in its own table; a
    // row inserted before either one would break them.
    e2 = eintrag(2, {{2, u"01.01.2020"_s}, {3, u"Karl"_s}, {4, u"Kantonal"_s}, {9, u"078 k"_s}, {11, u"ok"_s},
                     {15, u"P"_s}, {16, u"1"_s}});
    e3 = eintrag(3, {{2, u"01.01.2019"_s}, {3, u"Urs"_s}, {4, u"Ausser"_s}, {9, u"077 a"_s}, {11, u"geprüft 1.1."_s},
                     {16, u"1"_s}, {20, db::Value(true)}});
  }
  const Listensatz& U() { return Umplatzierungen(); }
  // Inserts one entry from column positions and values and returns its key. QMap walks its keys in
  // ascending order, so names, question marks and parameters are gathered in step. Columns not
  // given stay out of the statement. The key is read back as the highest ID, which relies on new
  // rows getting ascending keys.
  qint64 eintrag(int n, const QMap<int, db::Value>& werte) {
    QStringList namen, fragen;
    QList<db::Value> p;
    for (auto it = werte.begin(); it != werte.end(); ++it) {
      namen << u'"' + U().liste(n).spalten.at(it.key()) + u'"';
      fragen << u"?"_s;
      p << it.value();
    }
    // For the positions 2 and 4 this becomes INSERT INTO "table" ("column 2","column 4") VALUES
    // (?,?) with two parameters. Table names such as UMP-Einkauf contain a hyphen, so the double
    // quotes are needed.
    wl().Execute(u"INSERT INTO \"%1\" (%2) VALUES (%3)"_s.arg(U().liste(n).tabelle, namen.join(u','), fragen.join(u',')), p);
    return Anzahl(wl(), u"SELECT MAX(ID) FROM \"%1\""_s.arg(U().liste(n).tabelle));
  }
  // Reads one stored field past the list reader, so closed entries can be checked too. The delete
  // tests also use it on a key that is gone and expect Null there.
  db::Value eintragWert(int n, qint64 id, int ordinal) {
    return Wert(wl(), U().liste(n).tabelle, id, U().liste(n).spalten.at(ordinal));
  }
  // Writes one UPDATE per column. A column name cannot be bound as a parameter, so it goes into
  // the text in quotes, while value and key are bound in the order in which the question marks
  // stand.
  void setzen(int64_t id, const QList<std::pair<db::Spaltenname, db::Value>>& werte) {
    for (const auto& [s, w] : werte)
      p().dbMarina.Execute(u"UPDATE Liegeplatz SET \"%1\" = ? WHERE ID = ?"_s.arg(s.name.toString()), {w, db::Value(qint64(id))});
  }
  db::Value platz(int64_t id, db::Spaltenname s) {
    return p().dbMarina.OpenRecordset(u"SELECT \"%1\" FROM Liegeplatz WHERE ID = ?"_s.arg(s.name.toString()),
                                      {db::Value(qint64(id))}, db::Art::Snapshot)(0);
  }
  QString historie() { return vb::Pfad(p().sDatenverzeichnis, u"PlatzHistorie.mdb"_s); }
  // Everything a move could write, byte for byte.
  QByteArray abdruck() {
    testing_support::AndererArbeitsplatz m(vb::Pfad(p().sDatenverzeichnis, u"marina.mdb"_s));
    testing_support::AndererArbeitsplatz w(vb::Pfad(p().sDatenverzeichnis, u"warteliste.mdb"_s));
    QByteArray a = m.Abdruck(u"SELECT * FROM Liegeplatz ORDER BY ID"_s);
    // Elements of the array whose nr is zero stand for no list and are passed over, since there is
    // no table to read for them.
    for (const Liste& l : U().listen)
      if (l.nr) a += w.Abdruck(u"SELECT * FROM \"%1\" ORDER BY ID"_s.arg(l.tabelle));
    // The history file need not exist before the first move, so it is added when present. A move
    // that created it and wrote a row would therefore change the result as well.
    if (QFile::exists(historie())) a += testing_support::AndererArbeitsplatz(historie()).Abdruck(u"SELECT * FROM Pachthistorie"_s);
    return a;
  }
  // Builds the same values a row click puts into the panel, starting from the list row. The entry
  // must still be waiting: a closed one is not listed, which records a test failure and returns
  // empty values. Tests therefore call this before they move or close the entry.
  Angaben panel(int n, qint64 id) {
    for (const Listenzeile& z : ListeLesen(wl(), U().liste(n)).zeilen)
      if (z.id == id) {
        Angaben a = AngabenAusZeile(z);
        // The country is kept beside the cells of a row, not among them, so it is copied on its
        // own.
        a.land = z.land;
        return a;
      }
    ADD_FAILURE() << "kein Eintrag " << id;
    return {};
  }


 public:
  testing_support::Hafen::Datenblattplaetze plaetze{};
  int64_t alt = 0, neu = 0;
  // These have to be public because the move test forms pointers such as &Umplatzierung::e2. C++
  // refuses that for a protected member named through the base class, even inside a derived test.
  qint64 e1 = 0, e2 = 0, e3 = 0, doppelA = 0, doppelB = 0;
};

// Packs each row into one string: surname, running number, then "rot" for an attention row and the
// country if there is one. An attention row with number 4 and no country gives "Achtung|4|rot", so
// one comparison covers order, numbering and both marks.
QStringList Namen(const Listeninhalt& l) {
  QStringList n;
  for (const Listenzeile& z : l.zeilen)
    n << z.zellen[4] + u'|' + z.zellen[0] + (z.achtung ? u"|rot"_s : QString()) + (z.land.isEmpty() ? QString() : u'|' + z.land);
  return n;
}

TEST_F(Umplatzierung, FillListsWaitingEntriesOfEachTableWithCountryOnlyInList1) {
  // The expected order is by date, not by key or text: both entries of 05.05.2020 were inserted
  // last but come before 01.03.2021 and 02.03.2021. Sorted as text, "01.03.2021" would be first.
  // The entry with an assigned berth is missing and takes no running number.
  EXPECT_EQ(Namen(ListeLesen(wl(), U().liste(1))),
            (QStringList{u"Doppel|1"_s, u"Doppel|2"_s, u"Seeger|3|CH"_s, u"Achtung|4|rot"_s}));
  EXPECT_EQ(Namen(ListeLesen(wl(), U().liste(2))), QStringList{u"Kantonal|1"_s});
  EXPECT_EQ(Namen(ListeLesen(wl(), U().liste(3))), QStringList{u"Ausser|1|rot"_s});
  const Listenzeile z = ListeLesen(wl(), U().liste(2)).zeilen.at(0);
  // Cell positions and column positions are not the same everywhere. The date is column 2 in the
  // table but cell 1 here, and cell 19 holds the key, while column 19 of the table takes the date
  // of assignment.
  EXPECT_EQ(z.zellen[1], u"01.01.2020"_s);
  EXPECT_EQ(z.zellen[11], u"ok"_s);  // "Geprüft"
  EXPECT_EQ(z.zellen[15], u"P"_s);   // "Platzwunsch"
  EXPECT_EQ(z.zellen[16], u"1"_s);   // "j.Standort"
  EXPECT_EQ(z.zellen[19], QString::number(e2));
  EXPECT_EQ(e2, e1);  // the same key in two tables
  wl().Execute(u"DELETE FROM \"UMP-Einkauf\""_s);
  const Listeninhalt leer = ListeLesen(wl(), U().liste(3));
  EXPECT_TRUE(leer.zeilen.isEmpty());
  EXPECT_FALSE(leer.leereZeile);  // the header alone
}

TEST_F(Umplatzierung, RegistrationChecksPerListInOrderAndStoresItsOwnColumns) {
  // Every box is filled, each with a value of its own, and the order must match the members of the
  // struct. The distinct values matter later: column 15 must receive "1,5" in list 1 and "2.50 K"
  // in the other two.
  Umplatzierungsfelder voll{u"Herr"_s, u"17.12.2026"_s, u"Vera"_s, u"Voll"_s, u"Weg 1"_s, u"8590"_s, u"Ort"_s,
                            u"DE"_s, u"071 p"_s, u"079 m"_s, u"071 g"_s, u"v@v.ch"_s, u"3"_s, u"9"_s, u"SY"_s,
                            u"1,5"_s, u"2.50 K"_s, u"4"_s, u"Bem"_s, true};
  struct Fall {
    int liste;
    // A pointer to member names the box to empty, so one loop can blank a different field of a
    // fresh copy in each case while everything else stays valid.
    QString Umplatzierungsfelder::*leer;
    QString meldung;
  };
  const Fall faelle[] = {
      {1, &Umplatzierungsfelder::vorname, u"kein Vorname angegeben!"_s},
      {1, &Umplatzierungsfelder::ort, u"kein Ort angegeben!"_s},
      {2, &Umplatzierungsfelder::breite, u"keine BootsBreite angegeben!"_s},
      {2, &Umplatzierungsfelder::platzwunsch, u"keine Platzwunsch angegeben!"_s},
      {3, &Umplatzierungsfelder::bootstyp, u"keine Bootstype angegeben!"_s},
      {3, &Umplatzierungsfelder::name, u"kein Name angegeben!"_s},
  };
  // Taken before the refused registrations and compared after them, so a row inserted ahead of the
  // mandatory check would be noticed in any of the three tables.
  const QByteArray vorher = abdruck();
  for (const Fall& f : faelle) {
    Umplatzierungsfelder x = voll;
    x.*f.leer = QString();
    EXPECT_EQ(UmplatzierungAnmelden(wl(), U().liste(f.liste), x).fehler, f.meldung) << f.liste;
  }
  // only the first empty one is named: list 1 without first and surname, list 2 without beam and name
  Umplatzierungsfelder zwei = voll;
  zwei.vorname = zwei.name = QString();
  EXPECT_EQ(UmplatzierungPflichtfelder(1, zwei), u"kein Vorname angegeben!"_s);
  zwei.breite = QString();
  EXPECT_EQ(UmplatzierungPflichtfelder(2, zwei), u"keine BootsBreite angegeben!"_s);
  EXPECT_EQ(abdruck(), vorher);

  // list 1: the person only; list 2: the boat, wish and surname only (no first name, no address)
  Umplatzierungsfelder person;
  // These are the person fields and nothing about the boat. The registration must pass, which
  // shows that list 1 does not demand beam, length or boat type.
  person.vorname = u"P"_s, person.name = u"Person"_s, person.adresse = u"A"_s, person.plz = u"1"_s, person.ort = u"O"_s;
  person.eingang = u"17.12.2026"_s;
  const qint64 id1 = UmplatzierungAnmelden(wl(), U().liste(1), person).id;
  ASSERT_GT(id1, 0);
  EXPECT_EQ(eintragWert(1, id1, 2).toString(), u"17.12.2026"_s);
  EXPECT_FALSE(eintragWert(1, id1, 20).toBool());
  // Boxes left empty must arrive as Null and not as empty text. For column 18 this matters most,
  // since a new entry has to count as waiting. Column 20 is missing from the loop because the
  // attention mark is stored as False.
  for (int o : {1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21}) EXPECT_TRUE(eintragWert(1, id1, o).isNull()) << o;
  Umplatzierungsfelder boot;
  // No entry date is given either, and list 2 still accepts the registration.
  boot.breite = u"3"_s, boot.laenge = u"9"_s, boot.platzwunsch = u"P"_s, boot.name = u"Boot"_s, boot.bootstyp = u"MB"_s;
  EXPECT_TRUE(UmplatzierungAnmelden(wl(), U().liste(2), boot).fehler.isEmpty());

  // everything typed: list 1 stores e-mail, draught and country, lists 2 and 3 the wish and not those
  for (int n = 1; n <= 3; ++n) {
    const qint64 id = UmplatzierungAnmelden(wl(), U().liste(n), voll).id;
    ASSERT_GT(id, 0) << n;
    EXPECT_EQ(eintragWert(n, id, 11).toString(), n == 1 ? u"v@v.ch"_s : QString()) << n;
    // The text check above it cannot tell Null from an empty string, so Null is tested separately:
    // lists 2 and 3 must drop the typed e-mail and not put it into their check remark.
    EXPECT_EQ(eintragWert(n, id, 11).isNull(), n != 1) << n;
    EXPECT_EQ(eintragWert(n, id, 15).toString(), n == 1 ? u"1,5"_s : u"2.50 K"_s) << n;
    EXPECT_EQ(eintragWert(n, id, 8).toString(), u"071 p"_s);
    EXPECT_EQ(eintragWert(n, id, 16).toString(), u"4"_s);
    EXPECT_TRUE(eintragWert(n, id, 20).toBool());
    if (n == 1) {
      EXPECT_EQ(eintragWert(1, id, 21).toString(), u"DE"_s);
    }
  }
  // Three rows: the fixture's one waiting entry, the registration with boat data alone and the
  // fully filled one.
  EXPECT_EQ(Namen(ListeLesen(wl(), U().liste(2))).size(), 3);  // listed at once
}

TEST_F(Umplatzierung, ChangeAndDeleteActOnTheirOwnTableByKey) {
  // The rest of the test rests on this equality. With different keys, a change or delete sent to
  // the wrong table would find no row and go unnoticed.
  ASSERT_EQ(e1, e2);
  Angaben a = panel(2, e2);
  a[11] = u"geprüft"_s;
  // An emptied box has to clear the stored value to Null, where an update that skipped empty boxes
  // would leave the old first name standing.
  a[3] = QString();
  a.achtung = true;
  a.land = u"XX"_s;  // lists 2 and 3 have no country
  Aendern(wl(), U().liste(2), e2, a);
  EXPECT_EQ(eintragWert(2, e2, 11).toString(), u"geprüft"_s);
  EXPECT_TRUE(eintragWert(2, e2, 3).isNull());
  EXPECT_TRUE(eintragWert(2, e2, 20).toBool());
  EXPECT_EQ(eintragWert(1, e1, 3).toString(), u"Hans"_s);  // the same key in list 1 untouched

  Angaben b = panel(1, e1);
  EXPECT_EQ(b.land, u"CH"_s);
  b.land = u"FL"_s;
  b[15] = QString();
  Aendern(wl(), U().liste(1), e1, b);
  EXPECT_EQ(eintragWert(1, e1, 21).toString(), u"FL"_s);
  EXPECT_TRUE(eintragWert(1, e1, 15).isNull());
  // A change must leave the assignment column alone; a value written there would close the entry
  // and take it off the list.
  EXPECT_TRUE(eintragWert(1, e1, 18).isNull());

  // the conflict check covers the country too
  core::Satzstand stand = AenderungsStand(ListeLesen(wl(), U().liste(1)).angezeigt, wl(), U().liste(1), e1);
  // The state was taken from the list before this update. The country is now AT in the table while
  // the state still says FL, so the change that follows must be refused and AT must survive it.
  testing_support::AndererArbeitsplatz(vb::Pfad(p().sDatenverzeichnis, u"warteliste.mdb"_s))
      .Ausfuehren(u"UPDATE \"UMP-Einheimische\" SET Land = 'AT' WHERE ID = ?"_s, {QVariant(e1)});
  EXPECT_THROW(Aendern(wl(), U().liste(1), e1, b, &stand), db::Konflikt);
  EXPECT_EQ(eintragWert(1, e1, 21).toString(), u"AT"_s);

  // The shown state is kept for both deletes. The first one matches it and removes the row; the
  // second still knows what was shown but finds no row, which is reported as deleted and not as a
  // conflict.
  const core::Gezeigt liste3 = ListeLesen(wl(), U().liste(3)).angezeigt;
  Loeschen(wl(), U().liste(3), e3, liste3);
  EXPECT_THROW(Loeschen(wl(), U().liste(3), e3, liste3), db::Geloescht);  // the second time finds nothing
  EXPECT_EQ(eintragWert(1, e1, 4).toString(), u"Seeger"_s);
  EXPECT_EQ(eintragWert(2, e2, 4).toString(), u"Kantonal"_s);
}

TEST_F(Umplatzierung, BerthCheckFindsTheExactNumberAndNamesTheTenant) {
  // A mixed number and a missing first name on one berth serve two cases at once: "A7" must be
  // found, while "a7" must not, so the comparison respects upper and lower case.
  setzen(plaetze.doppelt, {{L::PlatzNr, u"A7"_s}, {L::Ad1Name, u"Kurz"_s}});
  setzen(neu, {{L::Ad1Vorname, u"Nur"_s}});
  // The message is put together from surname, then a blank and the first name if there is one.
  // With a first name alone this leaves two blanks after the colon, and with neither name the text
  // ends after the colon's own blank. "1 " fails because the number is not trimmed.
  const struct {
    QString nummer;
    QString meldung;
  } faelle[] = {
      {u"1"_s, u"Liegeplatz gefunden! ... Nummer OK, Pächter : Seeger Hans"_s},
      {u"A7"_s, u"Liegeplatz gefunden! ... Nummer OK, Pächter : Kurz"_s},  // no first name: no blank
      {u"5"_s, u"Liegeplatz gefunden! ... Nummer OK, Pächter :  Nur"_s},   // no surname
      {u"2"_s, u"Liegeplatz gefunden! ... Nummer OK, Pächter : "_s},       // neither
      {u"a7"_s, u"konnte Liegeplatz nicht finden! ... Bitte Nummer prüfen"_s},
      {u"1 "_s, u"konnte Liegeplatz nicht finden! ... Bitte Nummer prüfen"_s},
      {QString(), u"konnte Liegeplatz nicht finden! ... Bitte Nummer prüfen"_s},
  };
  for (const auto& f : faelle) EXPECT_EQ(PlatzPruefen(p().dbMarina, f.nummer), f.meldung) << f.nummer.toStdString();
}

TEST_F(Umplatzierung, MoveBooksOutCarriesTheTenantClosesTheEntryAndTakesOverPerList) {
  const struct {
    int liste;
    // The key is named through a pointer to member and not by value, because SetUp runs again for
    // lists 2 and 3 and assigns new keys after this table has been built.
    qint64 Umplatzierung::*eintrag;
    QString frage;
    QString status;  // after the takeover
  } faelle[] = {
      {1, &Umplatzierung::doppelA, u"A Doppel wird auf Platz Nr. 5 eingebucht !"_s, u"Einheimische"_s},
      {2, &Umplatzierung::e2, u"Karl Kantonal wird auf Platz Nr. 5 eingebucht !"_s, u"Auswärtiger"_s},
      {3, &Umplatzierung::e3, u"Urs Ausser wird auf Platz Nr. 5 eingebucht !"_s, u"Einkäufer"_s},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.liste);
    if (f.liste > 1) {  // each case starts from the fixture's berths again
      // The old harbour is released before SetUp builds the next one. Without a fresh start the
      // second case would find the new berth let and the old one empty from the first move.
      hafen.reset();
      SetUp();
    }
    const qint64 id = this->*f.eintrag;
    const Umzug u{neu, id, panel(f.liste, id)};
    // Checking and moving are two steps. The check delivers the question for the user and the key
    // of the old berth, and its result is handed on to the move, which can then tell whether
    // anything changed in between.
    const Umzugspruefung pr = UmzugPruefen(p().dbMarina, wl(), U().liste(f.liste), u);
    ASSERT_EQ(pr.fehler, QString());
    EXPECT_EQ(pr.frage, f.frage);
    EXPECT_EQ(pr.alterPlatz, alt);
    // The date is read once and passed to both calls, so the expected and stored days agree even
    // if the test runs over midnight.
    const QDate heute = QDate::currentDate();
    ASSERT_EQ(Umziehen(U().liste(f.liste), u, pr, heute), QString());

    // the history row: the old lease, the reason and today
    const db::Database ph = db::Database::Open(historie());
    db::Recordset h = ph.OpenRecordset(u"SELECT Ad1Name, TmName, ParkKarte3, Ausbuchungsgrund, AusgebuchtAm, Jahresgebuehr "
                                       "FROM Pachthistorie"_s, db::Art::Snapshot);
    ASSERT_FALSE(h.Eof());
    EXPECT_EQ(h(0).toString(), u"Seeger"_s);
    EXPECT_EQ(h(1).toString(), u"Gast"_s);
    EXPECT_EQ(h(2).toString(), u"P3"_s);
    EXPECT_EQ(h(3).toString(), u"wegen Umplazierung Ausgebucht"_s);
    EXPECT_EQ(h(4).toDate(), heute);
    EXPECT_EQ(h(5).toDouble(), 500.0);
    // Stepping on once must reach the end: one move writes a single history row.
    h.MoveNext();
    EXPECT_TRUE(h.Eof());

    // the old berth: free, tenant part gone, its own columns kept
    EXPECT_EQ(platz(alt, L::Belegung).toString(), u"P-Frei"_s);
    // The yearly fee is cleared along with the tenant although it is not handed on. The 500 live
    // on in the history row, while the new berth keeps its 700.
    for (db::Spaltenname s : {L::Ad1Name, L::TmName, L::ParkKarte1, L::PKWKennz1, L::Verrechnen, L::Jahresgebuehr,
                              L::FreigabeBis, L::Bezahlt, L::Status})
      EXPECT_TRUE(platz(alt, s).isNull()) << s.name.toString().toStdString();
    EXPECT_EQ(platz(alt, L::LfdNr).toLongLong(), 41);
    EXPECT_EQ(platz(alt, L::PlatzNr).toString(), u"1"_s);

    // the new berth: the tenant's columns, its own fee and number, flags as they were
    EXPECT_EQ(platz(neu, L::Belegung).toString(), u"P-Belegt"_s);
    EXPECT_EQ(platz(neu, L::EinbuchDatum).toDate(), heute);
    EXPECT_EQ(platz(neu, L::Ad1Name).toString(), u"Seeger"_s);
    EXPECT_EQ(platz(neu, L::TmName).toString(), u"Gast"_s);
    EXPECT_EQ(platz(neu, L::ParkKarte1).toString(), u"0"_s);
    EXPECT_EQ(platz(neu, L::ParkKarte3).toString(), u"P3"_s);
    EXPECT_EQ(platz(neu, L::PKWKennz1).toString(), u"TG 1"_s);
    EXPECT_TRUE(platz(neu, L::Verrechnen).toBool());
    EXPECT_EQ(platz(neu, L::FreigabeBis).toString(), u"31.12.2030"_s);
    EXPECT_EQ(platz(neu, L::Jahresgebuehr).toDouble(), 700.0);
    EXPECT_EQ(platz(neu, L::LfdNr).toLongLong(), 42);
    EXPECT_EQ(platz(neu, L::PlatzNr).toString(), u"5"_s);
    // The yes/no columns follow a rule with three states: True or False on the old berth
    // overwrites the new one, Null leaves the new berth's own value. KranBatch shows why, as Null
    // on the old berth must not wipe out the True already there.
    EXPECT_TRUE(platz(neu, L::SanAnlage).toBool());   // True carried
    EXPECT_TRUE(platz(neu, L::KranBatch).toBool());   // Null on the old berth: the new one's own
    EXPECT_FALSE(platz(neu, L::StegBatch).toBool());  // False carried
    // Needed beside the line above to tell a stored False from a Null, which may read the same as
    // a yes/no value.
    EXPECT_FALSE(platz(neu, L::StegBatch).isNull());
    EXPECT_TRUE(platz(neu, L::KranSchluessel).isNull());  // Null stays Null, never True
    EXPECT_EQ(platz(neu, L::Status).toString(), u"Einheimische"_s);  // carried until the takeover

    // the entry closed by its key alone
    EXPECT_EQ(eintragWert(f.liste, id, 18).toString(), u"5"_s);
    EXPECT_EQ(eintragWert(f.liste, id, 19).toDate(), heute);
    if (f.liste == 1) {
      // This twin differs from the moved entry in first name and key, so it stays open if the
      // entry is closed by key and not by applicant data.
      EXPECT_TRUE(eintragWert(1, doppelB, 18).isNull());
    }
    for (int n = 1; n <= 3; ++n) {
      // The other lists hold entries under the same low keys, and those must remain unassigned.
      // Entry e1 stands for list 1 here, as doppelA belongs to that list's own case.
      if (n != f.liste) {
        EXPECT_TRUE(eintragWert(n, n == 1 ? e1 : n == 2 ? e2 : e3, 18).isNull()) << n;
      }
    }

    // the takeover: filled boxes, the category, the mobile number; the e-mail stays carried
    ASSERT_EQ(Uebernehmen(p().dbMarina, U().liste(f.liste), neu, u.angaben, heute), QString());
    EXPECT_EQ(platz(neu, L::Status).toString(), f.status);
    EXPECT_EQ(platz(neu, L::Ad1Vorname).toString(), u.angaben[3]);
    // The entry used for list 1 has no mobile number, and an empty box must not erase what the
    // move carried. Lists 2 and 3 have one, so there the typed number replaces "079 alt".
    EXPECT_EQ(platz(neu, L::Ad1Natel).toString(), f.liste == 1 ? u"079 alt"_s : u.angaben[9]);  // empty box: carried
    // In lists 2 and 3 box 11 holds the check remark, for example "ok". Taking the boxes over by
    // position for every list would put that remark into the e-mail field.
    EXPECT_EQ(platz(neu, L::Ad1EMail).toString(), u"alt@see.ch"_s);
    EXPECT_EQ(platz(neu, L::Ad1Strasse).toString(), u"Uferweg 1"_s);  // empty box: carried
    EXPECT_EQ(platz(neu, L::Schiffsart).toString(), u"eigene"_s);     // neither carried nor typed
  }
}

TEST_F(Umplatzierung, MoveOntoTheTenantsOwnBerthBooksOutAndInAgain) {
  // A target must be marked free, so the berth is released here while its tenant data stay in
  // place. Old and new berth are then the same row, and booking out clears what booking in has to
  // write back.
  setzen(alt, {{L::Belegung, u"P-Frei"_s}});
  const Umzug u{alt, e1, panel(1, e1)};
  const Umzugspruefung pr = UmzugPruefen(p().dbMarina, wl(), U().liste(1), u);
  ASSERT_EQ(pr.fehler, QString());
  ASSERT_EQ(Umziehen(U().liste(1), u, pr, QDate::currentDate()), QString());
  // Compares a count with the constant 1 through the same reader, so exactly one history row is
  // required without depending on how the bytes are laid out.
  EXPECT_EQ(testing_support::AndererArbeitsplatz(historie()).Abdruck(u"SELECT count(*) FROM Pachthistorie"_s),
            testing_support::AndererArbeitsplatz(historie()).Abdruck(u"SELECT 1"_s));
  // The fee shows the order of the two steps: booking out cleared it and booking in does not carry
  // it, so it ends as Null. The release date is carried and comes back, which needs the tenant's
  // values from before the clearing.
  EXPECT_TRUE(platz(alt, L::Jahresgebuehr).isNull());
  EXPECT_EQ(platz(alt, L::EinbuchDatum).toDate(), QDate::currentDate());
  EXPECT_EQ(platz(alt, L::Ad1Name).toString(), u"Seeger"_s);
  EXPECT_EQ(platz(alt, L::FreigabeBis).toString(), u"31.12.2030"_s);
  EXPECT_EQ(platz(alt, L::Belegung).toString(), u"P-Belegt"_s);
}

TEST_F(Umplatzierung, RefusedMovesWriteNothingInAnyFile) {
  const Umzug gut{neu, e1, panel(1, e1)};
  struct Fall {
    const char* was;
    // Each preparation runs inside the loop and not when the table is built, because some of them
    // change the database. The semicolon case stands last, since the surname it writes stays on
    // the old berth and would reach every later case.
    std::function<Umzug()> vorbereiten;
    QString meldung;
    bool auchImUmzug = false;  // the move refuses it too, with the same berths and entry
  };
  const Fall pruefung[] = {
      {"kein Name", [&] { Umzug u = gut; u.angaben[4] = QString(); return u; }, u"kein Mieter gewählt!"_s},
      {"Standort unbekannt", [&] { Umzug u = gut; u.angaben[16] = u"1 "_s; return u; },
       u"konnte derzeitigen Liegeplatz nicht finden! ... Bitte Nummer prüfen"_s},
      {"Platz belegt", [&] { Umzug u = gut; u.neuerPlatz = plaetze.textFlags; return u; },
       u"Platz muss zuerst Freigestellt werden !"_s},
      {"ohne Nummer", [&] { setzen(plaetze.doppelt, {{L::PlatzNr, db::Value()}}); Umzug u = gut; u.neuerPlatz = plaetze.doppelt; return u; },
       u"Der Liegeplatz hat keine Platznummer; es wurde nichts zugewiesen."_s},
      {"zugewiesen", [&] { Umzug u = gut; u.eintragId = Anzahl(wl(), u"SELECT ID FROM \"UMP-Einheimische\" WHERE Name = 'Zugewiesen'"_s); return u; },
       u"Dieser Eintrag ist bereits zugewiesen oder gelöscht."_s},
      {"keine Zeile", [&] { Umzug u = gut; u.eintragId = 0; return u; }, u"Dieser Eintrag ist bereits zugewiesen oder gelöscht."_s},
      // the tenant's name the move carries goes into the yearly export on the new berth
      {"Name mit Semikolon", [&] { setzen(alt, {{L::Ad1Name, u"See;ger"_s}}); return gut; },
       u"Platz 1 kann nicht exportiert werden: Das Feld „Name“ enthält das Zeichen „;“, das die VRSG-Exportdatei "
       "nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag."_s,
       true},
  };
  // the old berth as a question asked before each case read it (this workstation's own
  // changes below are no change made elsewhere)
  const Umzugspruefung gefragt = UmzugPruefen(p().dbMarina, wl(), U().liste(1), gut);
  ASSERT_EQ(gefragt.fehler, QString());
  for (const Fall& f : pruefung) {
    const Umzug u = f.vorbereiten();
    // Taken after the preparation, so the rows it changed are part of the expected state and only
    // writes by the check or the move would make a difference.
    const QByteArray vorher = abdruck();
    EXPECT_EQ(UmzugPruefen(p().dbMarina, wl(), U().liste(1), u).fehler, f.meldung) << f.was;
    // what the move itself checks again inside its transaction
    if (f.auchImUmzug || u.neuerPlatz != neu || u.eintragId != e1) {
      // Cases that alter just the panel are left out here, as the move receives the good question
      // made beforehand. "kein Name" keeps berth and entry and is skipped; "Platz belegt" names
      // another berth and must be refused by the move too.
      EXPECT_EQ(Umziehen(U().liste(1), u, gefragt, QDate::currentDate()), f.meldung) << f.was;
    }
    EXPECT_EQ(abdruck(), vorher) << f.was;
  }
  // the takeover writes the panel's boxes into the new berth: the same check
  Angaben panel = gut.angaben;
  // Box 7 is the town. The new berth was not let in this test, so the answer expected below shows
  // that the text is checked before anything is written.
  panel[7] = u"Ort;2"_s;
  const QByteArray vorher = abdruck();
  EXPECT_EQ(Uebernehmen(p().dbMarina, U().liste(1), neu, panel, QDate::currentDate()),
            u"Platz 5 kann nicht exportiert werden: Das Feld „Ort“ enthält das Zeichen „;“, das die VRSG-Exportdatei "
            "nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag."_s);
  EXPECT_EQ(abdruck(), vorher);
}

TEST_F(Umplatzierung, BerthLetOrEntryClosedAfterTheQuestionOrLockedHistoryWriteNothing) {
  // The same request and the same question result are used for every obstacle below. Each block
  // therefore has to undo its change, or the next refusal would come from the wrong cause.
  const Umzug u{neu, e1, panel(1, e1)};
  const Umzugspruefung pr = UmzugPruefen(p().dbMarina, wl(), U().liste(1), u);
  ASSERT_EQ(pr.fehler, QString());
  // meanwhile another workstation lets the new berth
  {
    // The berth is let through another connection after the question was answered. The move may
    // not trust the earlier check and has to read the berth again.
    testing_support::AndererArbeitsplatz(vb::Pfad(p().sDatenverzeichnis, u"marina.mdb"_s))
        .Ausfuehren(u"UPDATE Liegeplatz SET Belegung = 'P-Belegt' WHERE ID = ?"_s, {QVariant(qint64(neu))});
    const QByteArray vorher = abdruck();
    EXPECT_EQ(Umziehen(U().liste(1), u, pr, QDate::currentDate()), u"Platz muss zuerst Freigestellt werden !"_s);
    EXPECT_EQ(abdruck(), vorher);
    setzen(neu, {{L::Belegung, u"P-Frei"_s}});
  }
  // or assigns the entry
  {
    wl().Execute(u"UPDATE \"UMP-Einheimische\" SET ZugewiesenPlatzNr = '3' WHERE ID = ?"_s, {db::Value(e1)});
    const QByteArray vorher = abdruck();
    EXPECT_EQ(Umziehen(U().liste(1), u, pr, QDate::currentDate()),
              u"Dieser Eintrag ist bereits zugewiesen oder gelöscht."_s);
    EXPECT_EQ(abdruck(), vorher);
    // Opens the entry again, because the successful move further down needs a waiting entry.
    wl().Execute(u"UPDATE \"UMP-Einheimische\" SET ZugewiesenPlatzNr = NULL WHERE ID = ?"_s, {db::Value(e1)});
  }
  // the lease history is held by another workstation: the layer's message, nothing anywhere
  db::Database::Open(historie()).Close();
  // Taken after the history file has been opened and closed once, so the file is there to be
  // locked and is already part of the expected state.
  const QByteArray vorher = abdruck();
  // Set before the lock is taken, as it governs how long the move waits for the history file
  // before it gives up.
  p().dbMarina.setWartezeit(100);
  {
    testing_support::AndererArbeitsplatz sperre(historie());
    // The lock ends with the block. The comparison after it has to stand outside, since it reads
    // the history file too and could run into the lock itself.
    sperre.Sperren(true);
    const QString m = Umziehen(U().liste(1), u, pr, QDate::currentDate());
    EXPECT_TRUE(m.endsWith(u"Es wurde nichts umgebucht."_s)) << m.toStdString();
  }
  EXPECT_EQ(abdruck(), vorher);
  // This succeeds with the old question result, which proves that the refusals left nothing
  // behind: the berth is free, the entry open and the old berth as it was when asked.
  EXPECT_EQ(Umziehen(U().liste(1), u, pr, QDate::currentDate()), QString());  // free again: it goes through
  // booked out at another workstation while the takeover's question stands: nothing taken over
  testing_support::AndererArbeitsplatz(vb::Pfad(p().sDatenverzeichnis, u"marina.mdb"_s))
      .Ausfuehren(u"UPDATE Liegeplatz SET Belegung = 'P-Frei', Ad1Name = NULL WHERE ID = ?"_s, {QVariant(qint64(neu))});
  // Taken after the other workstation's booking out, so a takeover that wrote the applicant onto
  // the empty berth would be noticed.
  const QByteArray ausgebucht = abdruck();
  EXPECT_EQ(Uebernehmen(p().dbMarina, U().liste(1), neu, u.angaben, QDate::currentDate()),
            u"Der Liegeplatz wurde inzwischen an einem anderen Arbeitsplatz ausgebucht; es wurde nichts übernommen."_s);
  EXPECT_EQ(abdruck(), ausgebucht);
}

TEST_F(Umplatzierung, TheOldBerthLetAgainElsewhereSinceTheQuestionMovesNothing) {
  const Umzug u{neu, e1, panel(1, e1)};
  const Umzugspruefung pr = UmzugPruefen(p().dbMarina, wl(), U().liste(1), u);
  ASSERT_EQ(pr.fehler, QString());
  // while the question stands another workstation books the tenant out of the old berth and
  // lets it to someone else: the move would carry that person and book him out
  testing_support::AndererArbeitsplatz(vb::Pfad(p().sDatenverzeichnis, u"marina.mdb"_s))
      .Ausfuehren(u"UPDATE Liegeplatz SET Ad1Name = 'Anders', Ad1Vorname = 'Eva' WHERE ID = ?"_s,
                  {QVariant(qint64(pr.alterPlatz))});
  const QByteArray vorher = abdruck();
  // The result still describes the former tenant. The berth key in it is valid and the berth is
  // let, so the move can notice the exchange only by comparing what was read for the question with
  // what is stored now.
  const QString m = Umziehen(U().liste(1), u, pr, QDate::currentDate());
  EXPECT_TRUE(m.contains(u"anderen Arbeitsplatz"_s) && m.endsWith(u"Es wurde nichts umgebucht."_s)) << m.toStdString();
  EXPECT_EQ(abdruck(), vorher);
  // asked again on what the berth holds now, the move goes through
  const Umzugspruefung wieder = UmzugPruefen(p().dbMarina, wl(), U().liste(1), u);
  ASSERT_EQ(wieder.fehler, QString());
  // The new question was asked with the other person on the berth, and that is enough: the move
  // compares against what the question saw, not against the applicant's name in the panel.
  EXPECT_EQ(Umziehen(U().liste(1), u, wieder, QDate::currentDate()), QString());
}

// --- the window ---------------------------------------------------------------------------------

using testing_support::ScriptedResponder;

// Adds the window to the data fixture. Tests reach its controls directly and compare with the
// tables through the inherited helpers.
class Fenster3 : public Umplatzierung {
 protected:
  // The window is a shared instance, so it has to be gone before the next test opens one on
  // another harbour.
  void TearDown() override { Warteliste3::Entladen(); }
  // Flag and berth are set before Instanz because opening depends on them: a berth key stands for
  // the call from the data sheet, zero for the menu. An instance that is already open is not what
  // a test wants here, so tests unload it before they open it in the other mode.
  Warteliste3* Oeffnen(int64_t platz = 0) {
    p().bZuweisungAusDatenblatt = platz != 0;
    Warteliste3::sZuweisungsplatz = platz;
    return Warteliste3::Instanz();
  }
  static grid::FlexGrid* G(Warteliste3* w, int n) { return w->teil(n).grid; }
  // Starts at row 1 because row 0 is the header. It returns the first match, or -1 when the name
  // is not listed, and tests use the -1 to show that an entry has gone.
  static int Zeile(Warteliste3* w, int n, const QString& name) {
    for (int r = 1; r < G(w, n)->Rows(); ++r)
      if (G(w, n)->TextMatrix(r, 4) == name) return r;
    return -1;
  }
  // Looks a control up by its object name, first as a line edit and then as a combo box. An
  // unknown name gives "?", so a misspelt name fails the comparison and does not pass as an empty
  // box.
  static QString Text(Warteliste3* w, const char* name) {
    if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
    if (auto* c = w->findChild<QComboBox*>(QString::fromLatin1(name))) return c->currentText();
    return u"?"_s;
  }
  // Returns the bytes as stored, line ends included, or an empty array when the file cannot be
  // opened.
  QByteArray breitenDatei() {
    QFile f(vb::Pfad(p().sDatenverzeichnis, u"wmelvou.ini"_s));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(Fenster3, OpensWithThreeListsTheirColumnsRedRowsAndButtons) {
  Warteliste3* w = Oeffnen();
  EXPECT_EQ(w->windowTitle(), u"Umplatzierung - Verwaltung"_s);
  // List 1 has two columns more than the others, 20 for the attention mark and 21 for the country.
  EXPECT_EQ(G(w, 1)->Cols(), 22);
  EXPECT_EQ(G(w, 2)->Cols(), 20);
  EXPECT_EQ(G(w, 1)->TextMatrix(0, 11), u"Mail"_s);
  EXPECT_EQ(G(w, 3)->TextMatrix(0, 15), u"Platzwunsch"_s);
  const int r = Zeile(w, 1, u"Seeger"_s);
  EXPECT_EQ(G(w, 1)->TextMatrix(r, 21), u"CH"_s);
  EXPECT_EQ(G(w, 1)->TextMatrix(r, 20), QString());
  // The four last columns have width zero: they carry values of the row, such as the country,
  // without showing them.
  for (int c : {18, 19, 20, 21}) EXPECT_EQ(G(w, 1)->ColWidth(c), 0) << c;
  const int a = Zeile(w, 1, u"Achtung"_s);
  EXPECT_EQ(G(w, 1)->CellBackColor(a, 1), 255);
  // The red colour runs to the hidden last column but leaves out column 0, as the next check
  // shows.
  EXPECT_EQ(G(w, 1)->CellBackColor(a, 21), 255);
  EXPECT_NE(G(w, 1)->CellBackColor(a, 0), 255);
  EXPECT_EQ(G(w, 3)->CellBackColor(1, 5), 255);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(w->teil(n).zuweisen->isHidden()) << n;
    EXPECT_TRUE(w->teil(n).vorlagen->isEnabled());  // the letter and the mail merge
    EXPECT_TRUE(w->teil(n).serienbrief->isEnabled());
  }
  EXPECT_TRUE(w->teil(1).aendern->isHidden());
  EXPECT_EQ(w->teil(1).bootstyp->count(), 7);
  EXPECT_EQ(w->teil(2).bootstyp->itemText(0), u"SY"_s);
  // the letters number the lists otherwise: their list 2 is the first tab, their list 1 the second
  w->teil(1).alleMarkieren->click();
  auto& d = core::P().dienste;
  // The header is a row of the grid, hence the minus one. Number 2 of the letters must return all
  // rows of the first tab; numbers 1 and 4 must return nothing, the latter because there is no
  // such list.
  EXPECT_EQ(d.rufen(core::einstieg::Warteliste3_Markiert, 2).value_or(QList<QStringList>()).size(), G(w, 1)->Rows() - 1);
  EXPECT_TRUE(d.rufen(core::einstieg::Warteliste3_Markiert, 1).value_or(QList<QStringList>()).isEmpty());
  EXPECT_TRUE(d.rufen(core::einstieg::Warteliste3_Markiert, 4).value_or(QList<QStringList>()).isEmpty());
  w->teil(1).markierungAufheben->click();
  // the tab bar reaches every list
  w->TabStrip1->setCurrentIndex(2);
  // The window has not been shown, so isVisible would be false for every child. isVisibleTo asks
  // whether the frame would be visible if the window were, which is what the tab decides.
  EXPECT_TRUE(w->teil(3).rahmen->isVisibleTo(w));
  EXPECT_FALSE(w->teil(1).rahmen->isVisibleTo(w));
  // Opening mode and user level are set for a fresh window, so the first one is unloaded before
  // both are changed.
  Warteliste3::Entladen();
  p().lBenutzerstufe = 1;
  w = Oeffnen(neu);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FALSE(w->teil(n).zuweisen->isHidden()) << n;
    EXPECT_FALSE(w->teil(n).neu->isEnabled());
    EXPECT_FALSE(w->teil(n).loeschen->isEnabled());
    EXPECT_TRUE(w->teil(n).pruefen->isEnabled());
  }
}

TEST_F(Fenster3, RowClickFillsItsOwnPanelSortsChecksTheBerthAndCopiesWidths) {
  Warteliste3* w = Oeffnen();
  const int r = Zeile(w, 1, u"Seeger"_s);
  G(w, 1)->Click(r, 3);
  EXPECT_EQ(G(w, 1)->CellForeColor(r, 0), 33023);
  EXPECT_EQ(Text(w, "Text1"), u"Hans"_s);
  EXPECT_EQ(Text(w, "Text66"), u"CH"_s);
  EXPECT_EQ(Text(w, "Text65"), u"1,2"_s);
  EXPECT_EQ(Text(w, "Combo2"), u"1,2"_s);
  EXPECT_EQ(Text(w, "Text9"), u"h@s.ch"_s);
  EXPECT_EQ(Text(w, "Text15"), u"01.03.2021"_s);
  EXPECT_EQ(Text(w, "Text14"), u"Seeger"_s);
  // This box holds the key of the row clicked last, whichever list it was in. The click in list 3
  // below replaces it although list 1's panel stays filled.
  EXPECT_EQ(w->Text64->text(), QString::number(e1));
  EXPECT_TRUE(w->teil(1).aendern->isVisibleTo(w));  // "jetztiger Standort" changed on the way
  // list 3: its own panel, the key moves, list 1's panel stays
  G(w, 3)->Click(1, 3);
  EXPECT_EQ(G(w, 3)->CellForeColor(1, 0), grid::kFensterHintergrund);
  EXPECT_EQ(Text(w, "Text54"), u"geprüft 1.1."_s);
  EXPECT_TRUE(w->teil(3).achtung->isChecked());
  EXPECT_EQ(Text(w, "Text1"), u"Hans"_s);
  EXPECT_EQ(w->Text64->text(), QString::number(e3));
  // a click on a marked row unmarks it and still fills the panel
  G(w, 1)->Click(r, 3);
  // The second click takes the mark away and the normal text colour returns, so marking works as a
  // switch while the panel is filled either way.
  EXPECT_EQ(G(w, 1)->CellForeColor(r, 0), grid::kFensterText);
  EXPECT_EQ(Text(w, "Text66"), u"CH"_s);
  // header: "Name" sorts, "Eingang" restores the running order; the panel stays
  G(w, 1)->Click(0, 4);
  EXPECT_EQ(G(w, 1)->TextMatrix(1, 4), u"Achtung"_s);
  // Sorting by name moves rows but not their running numbers. That is why number 1 in the first
  // row proves that the original order is back.
  G(w, 1)->Click(0, 1);
  EXPECT_EQ(G(w, 1)->TextMatrix(1, 0), u"1"_s);
  EXPECT_EQ(Text(w, "Text2"), u"Seeger"_s);
  // the remark counter
  w->teil(2).bemerkung->setPlainText(QString(300, u'x'));
  // Of 300 characters 255 remain, so the remark is cut while it is set and the counter shows the
  // cut length.
  EXPECT_EQ(w->teil(2).bemerkung->toPlainText().size(), 255);
  EXPECT_EQ(w->findChild<QLabel*>(u"Label54"_s)->text(), u"255 von 255 Zeichen"_s);
  // "Prüfen" on the panel's box; the shared berth cursor stays
  p().rsLiegeplatz.MoveFirst();
  // The cursor is placed on the second berth, so a check that searched with this shared recordset,
  // or reset it to the start, would leave it elsewhere.
  p().rsLiegeplatz.MoveNext();
  const qint64 cursor = p().rsLiegeplatz(L::ID).toLongLong();
  {
    ScriptedResponder resp;
    w->teil(1).pruefen->click();
    // The added blank makes the number unknown. It also shows that the check reads the box as it
    // stands now and not the entry clicked before.
    w->teil(1).text[16]->setText(u"1 "_s);
    w->teil(1).pruefen->click();
    EXPECT_EQ(resp.texts(), (QStringList{u"Liegeplatz gefunden! ... Nummer OK, Pächter : Seeger Hans"_s,
                                         u"konnte Liegeplatz nicht finden! ... Bitte Nummer prüfen"_s}));
  }
  EXPECT_EQ(p().rsLiegeplatz(L::ID).toLongLong(), cursor);
  // list 1's grid loses the focus: lists 2 and 3 take its widths
  G(w, 1)->setColWidth(5, 3333);
  // The event is sent by hand because the grid in a window that is not shown has no focus to lose.
  // The new width reaches lists 2 and 3 through this event.
  QFocusEvent weg(QEvent::FocusOut);
  QCoreApplication::sendEvent(G(w, 1), &weg);
  EXPECT_EQ(G(w, 2)->ColWidth(5), 3333);
  EXPECT_EQ(G(w, 3)->ColWidth(5), 3333);
}

TEST_F(Fenster3, WidthFileDecidesWidthsAndSwitchesAndIsWrittenWhole) {
  QByteArray zeilen;
  // Eighteen lines, 100 to 117, where line i is the width of column i counted from zero. Column 2
  // therefore reads 102, and each case changes that line or the shape of the file.
  for (int i = 0; i < 18; ++i) zeilen += QByteArray::number(100 + i) + "\r\n";
  struct Fall {
    const char* was;
    QByteArray inhalt;  // empty: no file
    bool haken3;
    int breite2;
  };
  // The switch looks at the text and the width at the number: "0" turns the column off, while "00"
  // gives width zero with the switch still on. Too few lines or one unreadable line discard the
  // whole file, so a bad line for column 5 also sends column 2 back to its design width. Lines
  // beyond 18 are ignored.
  const Fall faelle[] = {
      {"fehlt", {}, true, Entwurfsbreiten().at(2)},
      {"0", QByteArray(zeilen).replace("102\r\n", "0\r\n"), false, 0},
      {"00", QByteArray(zeilen).replace("102\r\n", "00\r\n"), true, 0},
      {"mehr als 18", zeilen + "999\r\n777\r\n", true, 102},
      {"kurz", "100\r\n200\r\n", true, Entwurfsbreiten().at(2)},
      {"keine Zahl", QByteArray(zeilen).replace("105", "x5"), true, Entwurfsbreiten().at(2)},
  };
  for (const Fall& f : faelle) {
    // Each case starts without the file of the case before, which the "fehlt" case relies on.
    QFile::remove(vb::Pfad(p().sDatenverzeichnis, u"wmelvou.ini"_s));
    if (!f.inhalt.isEmpty()) Datei(u"wmelvou.ini"_s, f.inhalt);
    Warteliste3* w = Oeffnen();
    EXPECT_EQ(w->schalter[0]->isChecked(), f.haken3) << f.was;
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(G(w, n)->ColWidth(2), f.breite2) << f.was << n;
    EXPECT_EQ(G(w, 1)->ColWidth(18), 0) << f.was;
    // The widths are read when the window opens, so it must be unloaded for the next file to take
    // effect.
    Warteliste3::Entladen();
  }
  // "0" on line 3, switched on and saved: 500 in every grid and in the file, 18 lines
  Datei(u"wmelvou.ini"_s, QByteArray(zeilen).replace("102\r\n", "0\r\n") + "999\r\n");
  Warteliste3* w = Oeffnen();
  w->teil(2).einstellungen->click();
  EXPECT_TRUE(w->Frame5->isVisibleTo(w));
  // The first switch belongs to column 2 and the third to column 4, two places further on. Nothing
  // reaches the grids or the file until Command11 is pressed.
  w->schalter[0]->setChecked(true);
  w->schalter[2]->setChecked(false);  // "Name" off
  w->Command11->click();
  EXPECT_FALSE(w->Frame5->isVisibleTo(w));
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(G(w, n)->ColWidth(2), 500) << n;
    EXPECT_EQ(G(w, n)->ColWidth(4), 0) << n;
  }
  QList<QByteArray> l = breitenDatei().split('\n');
  // Splitting at the line feed yields 18 pieces plus an empty one after the last line end, and
  // each piece keeps its carriage return. The extra "999" line is gone after saving.
  EXPECT_EQ(l.size(), 19);  // 18 lines ending in CR LF
  EXPECT_EQ(l.value(2), QByteArray("500\r"));
  EXPECT_EQ(l.value(4), QByteArray("0\r"));
  // switched on again before a fill: the remembered width, not 500
  w->schalter[2]->setChecked(true);
  w->Command11->click();
  // The file holds "0" for this column by now, but 104 was read when the window opened and is used
  // again. Column 2 had no such width, since its line was "0" from the start, and got 500.
  EXPECT_EQ(G(w, 1)->ColWidth(4), 104);
  // "Beenden" keeps a dragged width of list 1, never one of list 2
  G(w, 1)->setColWidth(6, 2222);
  G(w, 2)->setColWidth(7, 3333);
  // Closing writes the widths of list 1's grid. The 3333 set in list 2 is lost, because the
  // copying goes from list 1 to the others and not back.
  w->OKButton->click();
  l = breitenDatei().split('\n');
  EXPECT_EQ(l.value(6), QByteArray("2222\r"));
  EXPECT_EQ(l.value(7), QByteArray("107\r"));
}

TEST_F(Fenster3, ChangeAndDeleteOnlyForTheirOwnListsClick) {
  Warteliste3* w = Oeffnen();
  {
    ScriptedResponder r;
    w->teil(1).aendern->click();
    w->teil(1).loeschen->click();
    EXPECT_EQ(r.texts(), (QStringList{u"nichts zum Ändern!"_s, u"nichts zum Löschen gewählt!"_s}));
  }
  // The key box now holds a number that exists in list 1 as well. List 1's buttons must still
  // answer that nothing is chosen, or they would change or delete an applicant nobody clicked.
  G(w, 2)->Click(1, 2);  // "Kantonal" carries the same key as "Seeger" of list 1
  {
    ScriptedResponder r;
    w->teil(1).aendern->click();
    w->teil(1).loeschen->click();
    EXPECT_EQ(r.texts(), (QStringList{u"nichts zum Ändern!"_s, u"nichts zum Löschen gewählt!"_s}));
  }
  w->teil(2).text[11]->setText(u"am 2.2. geprüft"_s);
  w->teil(2).text[9]->clear();
  w->teil(2).achtung->setChecked(true);
  w->teil(2).aendern->click();
  EXPECT_EQ(eintragWert(2, e2, 11).toString(), u"am 2.2. geprüft"_s);
  EXPECT_TRUE(eintragWert(2, e2, 9).isNull());
  // The colour must follow the stored attention mark at once, without the window being opened
  // again.
  EXPECT_EQ(G(w, 2)->CellBackColor(1, 3), 255);
  EXPECT_EQ(eintragWert(1, e1, 11).toString(), u"h@s.ch"_s);
  // list 1 writes its country
  G(w, 1)->Click(Zeile(w, 1, u"Seeger"_s), 2);
  w->teil(1).land->setText(u"FL"_s);
  w->teil(1).aendern->click();
  EXPECT_EQ(eintragWert(1, e1, 21).toString(), u"FL"_s);
  // The click in list 1 took over the choice, so list 2's entry is clicked again before its delete
  // is tried.
  G(w, 2)->Click(1, 2);
  {
    ScriptedResponder r;
    // No must leave the row in place, which is read from the table and not from the grid.
    r.no(u"Sind Sie Sicher?"_s);
    w->teil(2).loeschen->click();
  }
  EXPECT_FALSE(eintragWert(2, e2, 4).isNull());
  {
    ScriptedResponder r;
    r.yes(u"Sind Sie Sicher?"_s);
    w->teil(2).loeschen->click();
    EXPECT_TRUE(r.allUsed());
  }
  {  // the deleted applicant is chosen no more
    ScriptedResponder r;
    // Both buttons must notice that the choice ended with the delete. A key kept by the window
    // would lead them to a row that no longer exists.
    w->teil(2).loeschen->click();
    w->teil(2).aendern->click();
    EXPECT_EQ(r.texts(), (QStringList{u"nichts zum Löschen gewählt!"_s, u"nichts zum Ändern!"_s}));
  }
  EXPECT_TRUE(eintragWert(2, e2, 4).isNull());
  EXPECT_EQ(G(w, 2)->Rows(), 1);
  EXPECT_EQ(eintragWert(1, e1, 4).toString(), u"Seeger"_s);
}

// Another workstation deletes the clicked entry before "Daten Ändern" or "Löschen": each says
// so, writes nothing, re-creates nothing, and the panel keeps what the user typed.
TEST_F(Fenster3, ChangeOfAnEntryDeletedElsewhereSaysItAndKeepsThePanel) {
  Warteliste3* w = Oeffnen();
  testing_support::AndererArbeitsplatz anderer(wl().path());
  const QString abfrage = u"SELECT * FROM \"%1\" ORDER BY ID"_s.arg(U().liste(1).tabelle);
  G(w, 1)->Click(Zeile(w, 1, u"Seeger"_s), 2);
  ASSERT_EQ(w->teil(1).text[4]->text(), u"Seeger"_s);
  // a press into the panel shows list 1's "Daten Ändern" again
  QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // Sent straight to the box, since pressing into the panel is what brings the change button back.
  // The test needs that button before it can try the change.
  QCoreApplication::sendEvent(w->teil(1).text[3], &druck);
  EXPECT_FALSE(w->teil(1).aendern->isHidden());
  w->teil(1).text[3]->setText(u"Getippt"_s);
  w->teil(1).land->setText(u"FL"_s);
  anderer.Ausfuehren(u"DELETE FROM \"%1\" WHERE ID = ?"_s.arg(U().liste(1).tabelle), {e1});
  // Taken after the foreign delete, so the comparison below would notice a change that inserted
  // the entry again.
  const QByteArray vorher = anderer.Abdruck(abfrage);
  testing_support::GeloeschtErwarten([&] { w->teil(1).aendern->click(); });
  EXPECT_EQ(anderer.Abdruck(abfrage), vorher);
  EXPECT_EQ(w->teil(1).text[3]->text(), u"Getippt"_s);
  EXPECT_EQ(w->teil(1).land->text(), u"FL"_s);
  EXPECT_EQ(w->teil(1).text[4]->text(), u"Seeger"_s);
}

// Another workstation changes the entry's present berth after the list was filled (before the
// row is pressed) or deletes it while "Sind Sie Sicher?" stands: "Löschen" deletes nothing and
// names the entry, the list is filled anew, and a second press acts on what it then shows.
TEST_F(Fenster3, ADeleteTakesTheEntryOnlyAsTheListShowedIt) {
  // Names of table and column come from the list description, so the statements of the other
  // workstation hit the same column 16 that the panel shows as the present berth.
  const QString tabelle = U().liste(1).tabelle, standort = U().liste(1).spalten.at(16);
  const QString abfrage = u"SELECT * FROM \"%1\" ORDER BY ID"_s.arg(tabelle);
  const struct {
    bool waehrendDerFrage;
    QString sql, meldung;
    bool bleibt;
  } faelle[] = {
      {false, u"UPDATE \"%1\" SET \"%2\" = '7' WHERE ID = ?"_s.arg(tabelle, standort),
       u"(Gesuchsteller Seeger Hans: StandortJetzt); er wurde nicht gelöscht."_s, true},
      {true, u"DELETE FROM \"%1\" WHERE ID = ?"_s.arg(tabelle), u"gelöscht (Gesuchsteller Seeger Hans)."_s, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.waehrendDerFrage ? "while the question stands" : "before the press");
    Warteliste3* w = Oeffnen();
    w->show();
    testing_support::AndererArbeitsplatz anderer(wl().path());
    QByteArray vorher;
    // The state is recorded right after the foreign change, at whatever moment that runs. The
    // comparison then accepts the foreign change but nothing done by the delete button.
    auto aendern = [&] {
      anderer.Ausfuehren(f.sql, {e1});
      vorher = anderer.Abdruck(abfrage);
    };
    if (!f.waehrendDerFrage) aendern();
    // The click goes through the grid's real cell area, which is why the window is shown first.
    // The panel still gives berth "1", as the list was filled before the change to "7".
    testing_support::ZelleKlicken(*G(w, 1), Zeile(w, 1, u"Seeger"_s), 2);
    ASSERT_EQ(w->teil(1).text[16]->text(), u"1"_s);  // as the list showed it
    ScriptedResponder r;
    r.yes(u"Sind Sie Sicher?"_s);
    // Attaches the foreign change to the question just scripted, so it happens after the press but
    // before Yes is evaluated. The answers are used in this order, and the message scripted next
    // must follow the question.
    if (f.waehrendDerFrage) r.dabei(aendern);
    r.ok(f.meldung);
    testing_support::Klicken(*w->teil(1).loeschen);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_EQ(anderer.Abdruck(abfrage), vorher);
    EXPECT_EQ(Zeile(w, 1, u"Seeger"_s) > 0, f.bleibt);
    if (f.bleibt) {
      // After the refusal the list is read anew and the panel shows "7". The second press
      // therefore starts from the stored state and goes through.
      EXPECT_EQ(w->teil(1).text[16]->text(), u"7"_s);
      r.yes(u"Sind Sie Sicher?"_s);
      testing_support::Klicken(*w->teil(1).loeschen);
      EXPECT_TRUE(eintragWert(1, e1, 4).isNull());
    } else {
      EXPECT_EQ(w->teil(1).text[4]->text(), QString());
      r.ok(u"nichts zum Löschen gewählt!"_s);
      testing_support::Klicken(*w->teil(1).loeschen);
    }
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_EQ(Zeile(w, 1, u"Seeger"_s), -1);
    Warteliste3::Entladen();
    // The first case ends with the entry deleted, so it is created again with a new key for the
    // second. The window is already unloaded and will list it on opening.
    if (f.bleibt) e1 = eintrag(1, {{2, u"01.03.2021"_s}, {3, u"Hans"_s}, {4, u"Seeger"_s}, {16, u"1"_s}});
  }
}

// Another workstation changes the clicked entry before "Daten Ändern": nothing is written, and
// Yes shows the stored values in the panel, the country of list 1 too.
TEST_F(Fenster3, ChangeRefusedByAnotherWorkstationsChangeShowsTheStoredValuesOnYes) {
  Warteliste3* w = Oeffnen();
  G(w, 1)->Click(Zeile(w, 1, u"Seeger"_s), 2);
  w->teil(1).text[3]->setText(u"Getippt"_s);
  testing_support::AndererArbeitsplatz anderer(wl().path());
  // The other workstation changes address and country while the user typed a first name. The boxes
  // do not overlap, yet the change must be refused, because the entry as a whole is compared with
  // what was shown.
  anderer.Ausfuehren(u"UPDATE \"%1\" SET \"%2\" = 'Neuweg 9', \"%3\" = 'FL' WHERE ID = ?"_s.arg(
                         U().liste(1).tabelle, U().liste(1).spalten.at(5), U().liste(1).spalten.at(21)),
                     {e1});
  const QString abfrage = u"SELECT * FROM \"%1\" ORDER BY ID"_s.arg(U().liste(1).tabelle);
  const QByteArray vorher = anderer.Abdruck(abfrage);
  testing_support::KonfliktBeantworten(u"anderen Arbeitsplatz"_s, true, [&] { w->teil(1).aendern->click(); });
  EXPECT_EQ(anderer.Abdruck(abfrage), vorher);
  // Yes gives up the typed text for the stored entry, so the first name is back to its old value.
  EXPECT_EQ(w->teil(1).text[3]->text(), u"Hans"_s);
  EXPECT_EQ(w->teil(1).text[5]->text(), u"Neuweg 9"_s);
  EXPECT_EQ(w->teil(1).land->text(), u"FL"_s);
  // The entry stays chosen after the refusal, so the user can go on from the stored values.
  EXPECT_EQ(w->Text64->text(), QString::number(e1));
}

TEST_F(Fenster3, RegistrationDialogStoresIntoItsListAndRefreshesIt) {
  Warteliste3* w = Oeffnen();
  // The handler is set up before the button is pressed, because the click opens a modal dialog and
  // does not return until that is closed.
  testing_support::WennModal<Warteliste4>([](Warteliste4* d) {
    // The dialog has separate confirm buttons, and opened from list 2 it must offer the second
    // one, which stores into that list.
    EXPECT_FALSE(d->ok[0]->isVisibleTo(d));
    EXPECT_TRUE(d->ok[1]->isVisibleTo(d));
    EXPECT_EQ(d->windowTitle(), u"Anmeldung für Umplatzierung"_s);
    EXPECT_EQ(d->Text14->text(), QDate::currentDate().toString(u"dd.MM.yyyy"_s));
    d->Text10->setText(u"3"_s);
    d->Text11->setText(u"9"_s);
    {
      ScriptedResponder r;
      // Beam and length are filled by now, so the first empty mandatory box is the berth wish. The
      // dialog stays open after the refusal and the test goes on filling it.
      d->ok[1]->click();
      EXPECT_EQ(r.texts(), QStringList{u"keine Platzwunsch angegeben!"_s});
    }
    d->Combo2->setEditText(u"T"_s);
    d->Text2->setText(u"Neu"_s);
    d->Combo1->setEditText(u"SY"_s);
    d->Text6->setText(u"DE"_s);    // not stored for list 2
    d->Text15->setText(u"n@n"_s);  // not stored for list 2
    d->ok[1]->click();
  });
  w->teil(2).neu->click();
  // Header, the fixture's entry and the new one. List 1 keeps its five rows, the header and four
  // waiting entries, so the registration went into one list.
  ASSERT_EQ(G(w, 2)->Rows(), 3);
  const int r = Zeile(w, 2, u"Neu"_s);
  ASSERT_GT(r, 0);
  EXPECT_EQ(G(w, 2)->TextMatrix(r, 15), u"T"_s);
  EXPECT_EQ(G(w, 2)->TextMatrix(r, 11), QString());
  EXPECT_EQ(G(w, 1)->Rows(), 5);
}

TEST_F(Fenster3, MoveFromTheSheetAsksStoresAndTakesOverOnYes) {
  Warteliste3* w = Oeffnen(neu);
  {
    ScriptedResponder r;
    w->teil(2).zuweisen->click();
    EXPECT_EQ(r.texts(), QStringList{u"kein Mieter gewählt!"_s});
  }
  G(w, 2)->Click(1, 2);
  {
    ScriptedResponder r;
    // The answer No must end the action before anything is written, so both the entry and the free
    // berth are checked afterwards.
    r.no(u"Karl Kantonal wird auf Platz Nr. 5 eingebucht !"_s);
    w->teil(2).zuweisen->click();
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_TRUE(eintragWert(2, e2, 18).isNull());
  EXPECT_EQ(platz(neu, L::Belegung).toString(), u"P-Frei"_s);
  {
    ScriptedResponder r;
    r.yes(u"Karl Kantonal wird auf Platz Nr. 5 eingebucht !"_s);
    // Move and takeover are confirmed separately. With No here the move stands, and the category
    // remains the one carried from the old berth.
    r.no(u"Daten von Umbuchungstabelle übernehmen ?"_s);
    w->teil(2).zuweisen->click();
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_TRUE(w->isVisible() || Warteliste3::Geladen());
  EXPECT_EQ(eintragWert(2, e2, 18).toString(), u"5"_s);
  EXPECT_EQ(platz(neu, L::Status).toString(), u"Einheimische"_s);  // carried
  EXPECT_EQ(Zeile(w, 2, u"Kantonal"_s), 1);                        // listed until the next fill
  // a second move of the closed entry is refused before anything is asked
  {
    ScriptedResponder r;
    // By now the berth is let and the entry closed, so either could be named. The message shows
    // that the berth is checked first.
    w->teil(2).zuweisen->click();
    EXPECT_EQ(r.texts(), QStringList{u"Platz muss zuerst Freigestellt werden !"_s});
  }
  Warteliste3::Entladen();
  // list 3 with the takeover: the window closes
  setzen(plaetze.doppelt, {{L::Belegung, u"P-Frei"_s}});
  setzen(plaetze.textFlags, {{L::PlatzNr, u"1"_s}});  // a later duplicate "1" is not the tenant's berth
  w = Oeffnen(plaetze.doppelt);
  G(w, 3)->Click(1, 2);
  w->teil(1).text[16]->setText(u"99"_s);  // list 1's panel takes no part
  // The guarded pointer becomes null when the window is destroyed. A plain pointer could not be
  // tested after the window has closed.
  QPointer<Warteliste3> offen(w);
  {
    ScriptedResponder r;
    r.yes(u"Urs Ausser wird auf Platz Nr. 22 eingebucht !"_s);
    r.yes(u"Daten von Umbuchungstabelle übernehmen ?"_s);
    w->teil(3).zuweisen->click();
    EXPECT_TRUE(r.allUsed());
  }
  // Deferred deletions wait for an event loop, which the test does not run, so they are carried
  // out here before the window is looked at.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(offen.isNull() || !offen->isVisible());
  EXPECT_EQ(platz(plaetze.doppelt, L::Status).toString(), u"Einkäufer"_s);
  EXPECT_EQ(platz(plaetze.doppelt, L::Ad1Natel).toString(), u"077 a"_s);
  EXPECT_EQ(platz(plaetze.textFlags, L::Belegung).toString(), u"P-Belegt"_s);  // untouched
}

// Another workstation corrects the entry's present berth after the list was filled and before
// its row is pressed: the move asks on what the list showed, then books nobody out or in, and
// Yes shows the entry as stored; pressed again, the move takes the tenant from the berth stored.
TEST_F(Fenster3, AMoveTakesTheEntryOnlyAsTheListShowedIt) {
  Warteliste3* w = Oeffnen(neu);
  w->show();
  // The entry's present berth becomes "4", whose row is plaetze.textFlags. A move based on the old
  // list would book out berth "1" and its wrong tenant.
  testing_support::AndererArbeitsplatz(wl().path())
      .Ausfuehren(u"UPDATE \"%1\" SET \"%2\" = '4' WHERE ID = ?"_s.arg(U().liste(2).tabelle, U().liste(2).spalten.at(16)),
                  {e2});
  const QByteArray vorher = abdruck();
  // List 2 is the second tab. It must be in front before a real mouse click can reach its grid.
  w->TabStrip1->setCurrentIndex(1);
  testing_support::ZelleKlicken(*G(w, 2), Zeile(w, 2, u"Kantonal"_s), 2);
  ASSERT_EQ(w->teil(2).text[16]->text(), u"1"_s);  // as the list showed it
  {
    ScriptedResponder r;
    r.yes(u"Karl Kantonal wird auf Platz Nr. 5 eingebucht !"_s);
    // The second Yes answers the refusal and asks for the stored entry to be shown. Nothing may
    // have been written up to then, in berths, lists or history.
    r.yes(u"(Gesuchsteller Kantonal Karl: StandortJetzt); er wurde nicht umgebucht."_s);
    testing_support::Klicken(*w->teil(2).zuweisen);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  EXPECT_EQ(abdruck(), vorher);
  EXPECT_EQ(w->teil(2).text[16]->text(), u"4"_s);  // the entry as stored, in the panel
  {
    ScriptedResponder r;
    r.yes(u"Karl Kantonal wird auf Platz Nr. 5 eingebucht !"_s);
    r.no(u"Daten von Umbuchungstabelle übernehmen ?"_s);
    testing_support::Klicken(*w->teil(2).zuweisen);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  // The second attempt follows the corrected number: berth "4" is booked out, while berth "1",
  // which the list showed at first, keeps its tenant.
  EXPECT_EQ(platz(plaetze.textFlags, L::Belegung).toString(), u"P-Frei"_s);
  EXPECT_EQ(platz(alt, L::Belegung).toString(), u"P-Belegt"_s);
  EXPECT_EQ(eintragWert(2, e2, 18).toString(), u"5"_s);
}

TEST_F(Fenster3, PrintsEachListWithItsTitleAndExportsTheWorkbook) {
  Warteliste3* w = Oeffnen();
  print::PdfDrucker drucker(p().sDatenverzeichnis, {u"Liste"_s});
  {
    ScriptedResponder r;
    // Cancelling the print dialog must leave no job behind. This runs before the first real print,
    // so an empty answer cannot be confused with an earlier one.
    r.cancel(QString());
    w->teil(2).drucken->click();
    EXPECT_TRUE(drucker.LetzterAuftrag(u"Liste"_s).isEmpty());
  }
  const struct {
    int liste;
    QString titel, name;
  } drucke[] = {{1, u"Umplatzierungsliste, vom "_s, u"Seeger"_s},
                {2, u"Umplatzierung Auswärtige, vom "_s, u"Kantonal"_s},
                {3, u"Umplatzierung Einkäufer, vom "_s, u"Ausser"_s}};
  for (const auto& d : drucke) {
    {
      ScriptedResponder r;
      r.print();
      w->teil(d.liste).drucken->click();
    }
    const QString text = testing_support::PdfText(drucker.LetzterAuftrag(u"Liste"_s), 1);
    EXPECT_TRUE(text.contains(d.titel + QDate::currentDate().toString(u"dd.MM.yyyy"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(d.name)) << d.liste;
  }
  const struct {
    int liste;
    QByteArray blatt, kopf;
  } mappen[] = {{1, "Umplatzierung-Einheimische", "Auszug Umplatzierung, "},
                {2, "Umplatzierung-Auswärtige", "Auszug Umplatzierungsliste Auswärtige, "},
                {3, "Umplatzierungsliste-Einkäufer", "Auszug Umplatzierungsliste Einkäufer, "}};
  for (const auto& m : mappen) {
    const QString pfad = w->Excel(m.liste);
    ASSERT_FALSE(pfad.isEmpty());
    const auto eintraege = office::ZipLesen(pfad);
    ASSERT_TRUE(eintraege.has_value());
    QByteArray alles;
    // The workbook is a ZIP archive, and sheet name, header and cell text can sit in different
    // entries. Joining all contents lets the checks search without knowing which entry holds what.
    for (const auto& [name, inhalt] : *eintraege) alles += inhalt;
    EXPECT_TRUE(alles.contains(m.blatt)) << m.liste;
    EXPECT_TRUE(alles.contains(m.kopf)) << m.liste;
    EXPECT_TRUE(alles.contains("Hafenverwaltung der Stadt Valmsee")) << m.liste;
    QFile::remove(pfad);
  }
}

TEST_F(Fenster3, SheetOpensTheListsModalOnItsFreeBerthAndKeepsItsCursorAfterTheMove) {
  using berth::dlgLiegeplatzeigenschaft;
  dlgLiegeplatzeigenschaft::Zeigen(alt, false, nullptr);  // a let berth
  dlgLiegeplatzeigenschaft* blatt = dlgLiegeplatzeigenschaft::Instanz();
  ASSERT_TRUE(blatt->Command17->isEnabled());
  {
    ScriptedResponder r;
    r.ok(u"Platz muss zuerst Freigestellt werden !"_s);
    blatt->Command17->click();
    EXPECT_TRUE(r.allUsed());
  }
  // The refusal for a let berth must come before the list window is created, not after it.
  EXPECT_FALSE(Warteliste3::Geladen());
  // opened from the menu meanwhile: the sheet is refused until it is closed
  Oeffnen();
  dlgLiegeplatzeigenschaft::Zeigen(neu, false, nullptr);
  // The sheet has been shown for another berth since, so its instance is fetched again before the
  // button is used.
  blatt = dlgLiegeplatzeigenschaft::Instanz();
  {
    ScriptedResponder r;
    r.ok(u"Die Umplatzierungsliste ist bereits geöffnet; bitte zuerst schliessen."_s);
    blatt->Command17->click();
    EXPECT_TRUE(r.allUsed());
  }
  Warteliste3::Entladen();
  QString titel;
  bool zuweisenSichtbar = false;
  // Title and button state are copied into outer variables because the window closes inside this
  // handler and cannot be asked afterwards. The handler has to be in place before the sheet's
  // button opens the list modally.
  testing_support::WennModal<Warteliste3>([&](Warteliste3* w) {
    titel = w->windowTitle();
    zuweisenSichtbar = !w->teil(2).zuweisen->isHidden();
    w->TabStrip1->setCurrentIndex(1);
    G(w, 2)->Click(1, 2);
    ScriptedResponder r;
    r.yes(u"Karl Kantonal wird auf Platz Nr. 5 eingebucht !"_s);
    r.yes(u"Daten von Umbuchungstabelle übernehmen ?"_s);
    w->teil(2).zuweisen->click();
    EXPECT_TRUE(r.allUsed());
  });
  blatt->Command17->click();
  EXPECT_TRUE(titel.startsWith(u"Zeige Mieter aus Umplazierung für PlatzNr. 5 > "_s)) << titel.toStdString();
  EXPECT_TRUE(zuweisenSichtbar);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Warteliste3::Geladen() && Warteliste3::Instanz()->isVisible());
  // the sheet shows the new berth with the moved tenant; the shared cursor stands on it
  EXPECT_EQ(p().rsLiegeplatz(L::ID).toLongLong(), neu);
  // The sheet keeps its own key apart from the shared cursor. Both must point to the new berth,
  // although the move also wrote to the old one.
  EXPECT_EQ(blatt->Schluessel(), std::optional<int64_t>(neu));
  EXPECT_EQ(platz(neu, L::Status).toString(), u"Auswärtiger"_s);
  EXPECT_EQ(platz(alt, L::Belegung).toString(), u"P-Frei"_s);
  // The fixture's TearDown unloads the list window and not the sheet, so the test closes the sheet
  // itself.
  dlgLiegeplatzeigenschaft::Entladen();
}

}  // namespace
}  // namespace wl_test

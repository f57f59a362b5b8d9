// Fill of the four lists, the stored column widths, the selection by list, change, delete
// and the assignment of an applicant to the berth of the data sheet.
#include "Fixtur.h"
#include "support/Arbeitsplatz.h"

#include "platform/vb/Dateien.h"
#include "waitinglist/model/Anmeldung.h"
#include "waitinglist/model/Auswahl.h"

#include <QFile>
#include <functional>
#include <optional>

namespace wl_test {
namespace {

using namespace waitinglist;
using namespace Qt::StringLiterals;

// Sums up a row as Name, running number and, for a flagged one, "rot": the first row of list 1
// becomes "Rot|1|rot". One comparison thus covers selection, order, numbering and flag.
QStringList Namen(const Listeninhalt& l) {
  QStringList n;
  for (const Listenzeile& z : l.zeilen) n << z.zellen[4] + u'|' + z.zellen[0] + (z.achtung ? QStringLiteral("|rot") : QString());
  return n;
}

TEST_F(WartelisteTest, FillShowsWaitingApplicantsInViewOrderNumberedAndFlagged) {
  struct Fall {
    int liste;
    QStringList namen;
    // Whether an empty list shows a blank row below its header; lists 3 and 4 do, list 1 does not.
    bool leereZeile;
  };
  const Fall faelle[] = {
      // assigned rows ("7" and the empty text "") are left out; the view orders by date
      {1, {u"Rot|1|rot"_s, u"Muster|2"_s, u"Meier|3"_s, u"Meier|4"_s, u"Leer|5"_s}, false},
      {2, {u"Kanton|1"_s, u"Zweiter|2"_s}, false},
      {3, {}, true},  // empty list 3: header and one empty row
      {4, {u"Ausland|1"_s}, false},
  };
  for (const Fall& f : faelle) {
    const Listeninhalt l = ListeLesen(wl(), liste(f.liste));
    EXPECT_EQ(Namen(l), f.namen) << f.liste;
    EXPECT_EQ(l.leereZeile, f.leereZeile) << f.liste;
  }
  wl().Execute(u"DELETE FROM \"WL-Einheimische\""_s);
  wl().Execute(u"DELETE FROM WLAK"_s);
  EXPECT_FALSE(ListeLesen(wl(), liste(1)).leereZeile);  // empty list 1: header alone
  EXPECT_TRUE(ListeLesen(wl(), liste(4)).leereZeile);
}

TEST_F(WartelisteTest, FillPutsColumnsInGridLayoutAndLeavesNullsEmpty) {
  const Listeninhalt l = ListeLesen(wl(), liste(1));
  // Row positions follow from the view's order: 0 is Rot, 1 is Muster and 4 is Leer, which has
  // Nulls everywhere but in Eingang and Name. A changed fixture date can shift them.
  const Listenzeile& m = l.zeilen.at(1);
  EXPECT_EQ(m.zellen[1], u"01.02.2020"_s);  // Eingang first, salutation second
  EXPECT_EQ(m.zellen[2], u"Herr"_s);
  EXPECT_EQ(m.zellen[14], u"Segelschiff"_s);
  EXPECT_EQ(m.zellen[17], u"Bemerkung"_s);
  EXPECT_EQ(m.zellen[18], QString());
  EXPECT_EQ(m.zellen[19], QString::number(muster));
  const Listenzeile& r = l.zeilen.at(0);
  EXPECT_EQ(r.zellen[18], u"X"_s);
  const Listenzeile& n = l.zeilen.at(4);
  // Cells 1 and 4 are left out because Eingang and Name are the two columns Leer has filled.
  for (int c : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) EXPECT_TRUE(n.zellen[size_t(c)].isEmpty()) << c;
  EXPECT_EQ(Kopfzeile().at(17), u"Bemerkung                         []"_s);
  // the panel a click fills reads the row back column by column
  const Angaben a = AngabenAusZeile(m);
  // The grid has Eingang in cell 1 and the salutation in cell 2, while Angaben has them at
  // ordinals 2 and 1, so AngabenAusZeile has to swap the two.
  EXPECT_EQ(a[1], u"Herr"_s);
  EXPECT_EQ(a[2], u"01.02.2020"_s);
  EXPECT_EQ(a[16], u"h@m.ch"_s);
  EXPECT_FALSE(a.achtung);
  EXPECT_TRUE(AngabenAusZeile(r).achtung);
}

TEST_F(WartelisteTest, WidthFileItemsDecideWidthsAndSwitches) {
  QByteArray achtzehn;
  for (int i = 0; i < 18; ++i) achtzehn += QByteArray::number(100 + i) + "\r\n";
  struct Fall {
    const char* name;
    std::optional<QByteArray> inhalt;
    bool ausDatei;
    int breite2;   // column 2 ("Anrede")
    // The switch is off for the exact text "0" alone. "00" gives the same width of 0 but leaves
    // the switch on, since the text is compared and not the number.
    bool haken2;   // its switch
    const char* meldung = "";  // how a damaged file is named
  };
  QByteArray null = achtzehn;
  null.replace("102\r\n", "0\r\n");
  QByteArray nullnull = achtzehn;
  nullnull.replace("102\r\n", "00\r\n");
  QByteArray lang = achtzehn + "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n";  // 25 lines: the first 18 count
  QByteArray kurz = achtzehn.left(achtzehn.indexOf("110"));
  QByteArray text = achtzehn;
  // 105 is at index 5; the message counts from 1 and speaks of Eintrag 6.
  text.replace("105", "abc");
  const Fall faelle[] = {
      {"0", null, true, 0, false},
      {"00", nullnull, true, 0, true},
      {"25 Zeilen", lang, true, 102, true},
      {"fehlt", std::nullopt, false, Entwurfsbreiten().at(2), true},
      {"kurz", kurz, false, Entwurfsbreiten().at(2), true, "ist beschädigt: sie enthält 10 Einträge statt 18."},
      {"keine Zahl", text, false, Entwurfsbreiten().at(2), true,
       "ist beschädigt: Eintrag 6 („abc“) ist keine Spaltenbreite."},
      {"binär", achtzehn + QByteArray("\0\x01", 2), false, Entwurfsbreiten().at(2), true,
       "ist beschädigt: Zeile 19 enthält Zeichen"},
  };
  const QString pfad = vb::Pfad(p().sDatenverzeichnis, u"wmelvo.ini"_s);
  for (const Fall& f : faelle) {
    QFile::remove(pfad);
    if (f.inhalt) Datei(u"wmelvo.ini"_s, *f.inhalt);
    QString meldung;
    const Spaltenbreiten b = BreitenLaden(p().sDatenverzeichnis, satz(), &meldung);
    ASSERT_EQ(b.items.size(), kBreiten) << f.name;
    // An empty expectation means that no message may come, which covers the good files and the
    // absent one.
    if (*f.meldung)
      EXPECT_TRUE(meldung.startsWith(u"Die Einstellungsdatei "_s + pfad + u' ' + QString::fromUtf8(f.meldung)) &&
                  meldung.endsWith(u"Es gelten die vorgegebenen Spaltenbreiten; „Beenden“ schreibt die Datei neu."_s))
          << f.name << ": " << meldung.toStdString();
    else
      EXPECT_EQ(meldung, QString()) << f.name;
    EXPECT_EQ(b.ausDatei, f.ausDatei) << f.name;
    EXPECT_EQ(b.breiten.at(2), f.breite2) << f.name;
    EXPECT_EQ(b.items.at(2) != u"0"_s, f.haken2) << f.name;
  }
  // written whole: 18 bare lines with CR LF, read back as written
  QList<int> breiten = Entwurfsbreiten();
  // A width of 0 must survive writing and reading; it is the fourth line of the file, as the
  // expected start shows.
  breiten[3] = 0;
  QString fehler;
  ASSERT_TRUE(BreitenSpeichern(p().sDatenverzeichnis, satz(), breiten, &fehler)) << fehler.toStdString();
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray inhalt = f.readAll();
  EXPECT_EQ(inhalt.count("\r\n"), 18);
  EXPECT_TRUE(inhalt.startsWith("400\r\n1000\r\n700\r\n0\r\n"));
  EXPECT_EQ(BreitenLaden(p().sDatenverzeichnis, satz()).breiten, breiten);
}

// Auswahl keeps two things: the last click, which FuerAenderung gives only to the list it was made
// in, and a remembered row for assignment, where list 1 has its own and lists 3 and 4 share one. A
// click in list 2 therefore ends the change in list 1 but not its assignment.
TEST(WartelisteAuswahl, KeysActOnlyInTheListThatSetThem) {
  Auswahl a;
  EXPECT_FALSE(a.FuerAenderung(1));
  EXPECT_EQ(a.Schluesseltext(), QString());
  a.Klick(1, 5, u"01.01.2020"_s, u"A"_s);
  a.Klick(2, 5, u"02.01.2020"_s, u"B"_s);
  EXPECT_FALSE(a.FuerAenderung(1));  // the same key names another applicant in list 2
  EXPECT_EQ(a.FuerAenderung(2), 5);
  ASSERT_TRUE(a.FuerZuweisung(1));   // list 1 keeps its remembered row
  EXPECT_EQ(a.FuerZuweisung(1)->name, u"A"_s);
  a.Klick(3, 7, {}, u"C"_s);
  a.Klick(4, 8, {}, u"D"_s);
  EXPECT_FALSE(a.FuerZuweisung(3));  // lists 3 and 4 share one remembered row
  EXPECT_EQ(a.FuerZuweisung(4)->id, 8);
  a.Klick(3, 7, {}, u"C"_s);
  EXPECT_FALSE(a.FuerZuweisung(4));
  EXPECT_EQ(a.FuerZuweisung(3)->id, 7);
  // list 3's applicant deleted: list 3 has nothing chosen, list 1 keeps its row
  a.Vergessen(3);
  EXPECT_FALSE(a.FuerAenderung(3));
  EXPECT_FALSE(a.FuerZuweisung(3));
  EXPECT_EQ(a.FuerZuweisung(1)->name, u"A"_s);
}

// Aendern writes although the Vorname and other boxes are empty, so the required fields of a
// registration are not asked for here. Cleared boxes become Null, while an unticked Achtung is
// stored as false.
TEST_F(WartelisteTest, ChangeWritesPanelWithEmptyBoxesAsNullAndDeleteRemovesOneRow) {
  Angaben a = AngabenAusZeile(ListeLesen(wl(), liste(1)).zeilen.at(1));
  for (int o = 1; o <= 17; ++o) a[o].clear();
  a[4] = u"  "_s;  // blanks are text
  a.achtung = false;
  Aendern(wl(), liste(1), muster, a);
  const QString e = u"WL-Einheimische"_s;
  EXPECT_TRUE(Wert(wl(), e, muster, u"Vorname"_s).isNull());
  EXPECT_TRUE(Wert(wl(), e, muster, u"Eingang"_s).isNull());
  EXPECT_EQ(Wert(wl(), e, muster, u"Name"_s).toString(), u"  "_s);
  EXPECT_FALSE(Wert(wl(), e, muster, u"Achtung"_s).toBool());
  EXPECT_FALSE(Wert(wl(), e, muster, u"Achtung"_s).isNull());
  a.achtung = true;
  Aendern(wl(), liste(1), muster, a);
  EXPECT_TRUE(Wert(wl(), e, muster, u"Achtung"_s).toBool());
  // list 2's row with the same key stays as it is
  EXPECT_EQ(Wert(wl(), u"WL-Auswärtige"_s, kanton, u"Name"_s).toString(), u"Kanton"_s);

  // Read once and used for both deletions: the second is given the same picture of the list but
  // finds the row gone, and must throw rather than pass as done.
  const core::Gezeigt gezeigt = ListeLesen(wl(), liste(1)).angezeigt;
  Loeschen(wl(), liste(1), rot, gezeigt);
  EXPECT_THROW(Loeschen(wl(), liste(1), rot, gezeigt), db::Geloescht);
  EXPECT_THROW(Aendern(wl(), liste(1), rot, a), db::Geloescht);  // gone: nothing written, never re-created
  // The fixture puts seven rows into this table, assigned ones included; one was deleted, and the
  // refused change added none.
  EXPECT_EQ(Anzahl(wl(), u"SELECT COUNT(*) FROM \"WL-Einheimische\""_s), 6);
}

// The applicant's name and address go into the accounting export with the waiting-list fees:
// registration and "Daten Ändern" refuse a ";" in them with the export's message, and write
// nothing.
TEST_F(WartelisteTest, RegistrationAndChangeRefuseWhatTheExportCannotHold) {
  // Ordinals 3 and 4 both report the field "Name", because the journal holds surname and first
  // name together in one column.
  const struct {
    int ordinal;
    const char* feld;
  } faelle[] = {{3, "Name"}, {4, "Name"}, {5, "Straße"}, {6, "PLZ"}, {7, "Ort"}};
  const QString e = u"WL-Einheimische"_s;
  const QByteArray vorher = testing_support::AndererArbeitsplatz(wl().path()).Abdruck(u"SELECT * FROM \"WL-Einheimische\""_s);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.feld);
    Angaben a = AngabenAusZeile(ListeLesen(wl(), liste(1)).zeilen.at(1));
    // Empty boxes are filled first, as an empty one could bring a message about a required field
    // instead of the one about ";".
    for (int o = 3; o <= 7; ++o)
      if (a[o].isEmpty()) a[o] = u"x"_s;
    a[f.ordinal] = u"a;b"_s;
    const QString meldung = u"Der Gesuchsteller kann nicht exportiert werden: Das Feld „%1“ enthält das Zeichen „;“, "
                            "das die VRSG-Exportdatei nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag."_s
                                .arg(QString::fromUtf8(f.feld));
    EXPECT_EQ(PflichtfelderPruefen(a), meldung);
    // The refusal must not depend on whether the row click's copy is given. "a;b" differs from the
    // stored text, so the copy does not excuse it.
    for (const bool mitStand : {false, true}) {
      core::Satzstand stand = AenderungsStand(ListeLesen(wl(), liste(1)).angezeigt, wl(), liste(1), muster);
      try {
        Aendern(wl(), liste(1), muster, a, mitStand ? &stand : nullptr);
        ADD_FAILURE() << "written";
      } catch (const db::Fehler& x) {
        EXPECT_EQ(x.meldung(), meldung);
      }
    }
  }
  EXPECT_EQ(testing_support::AndererArbeitsplatz(wl().path()).Abdruck(u"SELECT * FROM \"WL-Einheimische\""_s), vorher);

  // a name stored before the check was there blocks no change of another box once the row
  // click's copy is given; a box changed to such a text is refused all the same
  wl().Execute(u"UPDATE \"WL-Einheimische\" SET Name = 'Alt;Muster' WHERE ID = ?"_s, {db::Value(muster)});
  // Taken after the UPDATE, so the copy holds "Alt;Muster" and the name counts as unchanged when
  // only TelefonG (ordinal 10) differs.
  core::Satzstand stand = AenderungsStand(ListeLesen(wl(), liste(1)).angezeigt, wl(), liste(1), muster);
  Angaben a;
  for (const Listenzeile& z : ListeLesen(wl(), liste(1)).zeilen)
    if (z.id == muster) a = AngabenAusZeile(z);
  ASSERT_EQ(a[4], u"Alt;Muster"_s);
  a[10] = u"044 222 22 22"_s;
  Aendern(wl(), liste(1), muster, a, &stand);
  EXPECT_EQ(Wert(wl(), e, muster, u"TelefonG"_s).toString(), u"044 222 22 22"_s);
  // Same copy, but the Adresse now differs from it, so its ";" is refused although the one in the
  // name passes.
  a[5] = u"Weg;1"_s;
  EXPECT_THROW(Aendern(wl(), liste(1), muster, a, &stand), db::Fehler);
  EXPECT_NE(Wert(wl(), e, muster, u"Adresse"_s).toString(), u"Weg;1"_s);
}

// "Daten Ändern" never writes over what another workstation changed since the row click; the
// user's own earlier change is no conflict.
TEST_F(WartelisteTest, ChangeRefusesAnotherWorkstationsChangeSinceTheClick) {
  const QString e = u"WL-Einheimische"_s;
  // Aendern takes the copy by pointer and brings it up to date after writing; without that the
  // second change below would meet the user's own first one as a conflict.
  core::Satzstand stand = AenderungsStand(ListeLesen(wl(), liste(1)).angezeigt, wl(), liste(1), muster);
  ASSERT_TRUE(stand.Gemerkt());
  Angaben a = AngabenAusZeile(ListeLesen(wl(), liste(1)).zeilen.at(1));
  a[8] = u"Tolm"_s;
  Aendern(wl(), liste(1), muster, a, &stand);
  a[9] = u"079 000 00 00"_s;
  Aendern(wl(), liste(1), muster, a, &stand);

  testing_support::AndererArbeitsplatz anderer(wl().path());
  // The two users touch different boxes, Ort here and TelefonG below, and it is still a conflict:
  // the panel holds the old Ort, and writing it whole would undo "Nerrau".
  anderer.Ausfuehren(u"UPDATE \"WL-Einheimische\" SET Ort = 'Nerrau' WHERE ID = ?"_s, {QVariant::fromValue<qlonglong>(muster)});
  const QByteArray vorher =
      anderer.Abdruck(u"SELECT * FROM \"WL-Einheimische\" WHERE ID = ?"_s, {QVariant::fromValue<qlonglong>(muster)});
  a[10] = u"044 111 11 11"_s;
  EXPECT_THROW(Aendern(wl(), liste(1), muster, a, &stand), db::Konflikt);
  EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM \"WL-Einheimische\" WHERE ID = ?"_s, {QVariant::fromValue<qlonglong>(muster)}),
            vorher);
  EXPECT_EQ(Wert(wl(), e, muster, u"Ort"_s).toString(), u"Nerrau"_s);
}

class Zuweisen_ : public WartelisteTest {
 protected:
  QString Zuweisen_an(qint64 platz, int l, qint64 id, const Angaben& a) {
    Zuweisung z{platz, id, a, QDate(2024, 5, 6)};
    return Zuweisen(p().dbMarina, p().sDatenverzeichnis, satz(), liste(l), z);
  }
  db::Value Platz(qint64 id, const QString& spalte) {
    return p().dbMarina.OpenRecordset(u"SELECT \"%1\" FROM Liegeplatz WHERE ID = ?"_s.arg(spalte), {db::Value(id)},
                                      db::Art::Snapshot)(0);
  }
};

TEST_F(Zuweisen_, WritesTheBerthByKeyAndStampsOnlyTheClickedApplicant) {
  const qint64 platz = freierPlatz();
  // The berth starts with leftovers of an earlier holder: the panel's Name replaces "Alt", but the
  // EMail box is empty for Beat, so the old address shows whether empty boxes are passed over.
  p().dbMarina.Execute(u"UPDATE Liegeplatz SET Ad1EMail = 'alt@x.ch', Ad1Name = 'Alt' WHERE ID = ?"_s, {db::Value(platz)});
  // Anna stands at index 2 and Beat at 3, with the same Eingang and Name; the assertion on the
  // Vorname makes sure the right one of the two is taken.
  Angaben a = AngabenAusZeile(ListeLesen(wl(), liste(1)).zeilen.at(3));  // Meier Beat
  ASSERT_EQ(a[3], u"Beat"_s);
  // Corrections made in the panel go to the berth; the waiting-list row keeps "Beat", as checked
  // further down.
  a[3] = u"Beat Korr"_s;
  a[6] = u"8580"_s;
  ASSERT_EQ(Zuweisen_an(platz, 1, meierBeat, a), QString());
  EXPECT_EQ(Platz(platz, u"Ad1Vorname"_s).toString(), u"Beat Korr"_s);
  EXPECT_EQ(Platz(platz, u"Ad1Name"_s).toString(), u"Meier"_s);
  EXPECT_EQ(Platz(platz, u"Ad1PLZ"_s).toString(), u"8580"_s);
  EXPECT_EQ(Platz(platz, u"Ad1EMail"_s).toString(), u"alt@x.ch"_s);  // empty box leaves the berth's value
  EXPECT_EQ(Platz(platz, u"Belegung"_s).toString(), u"P-Belegt"_s);
  EXPECT_EQ(Platz(platz, u"Status"_s).toString(), u"Einheimischer"_s);
  EXPECT_EQ(Platz(platz, u"EinbuchDatum"_s).toDate(), QDate(2024, 5, 6));
  const QString e = u"WL-Einheimische"_s;
  EXPECT_EQ(Wert(wl(), e, meierBeat, u"ZugewiesenPlatzNr"_s).toString(), Platz(platz, u"PlatzNr"_s).toString());
  EXPECT_EQ(Wert(wl(), e, meierBeat, u"ZugewiesenAm"_s).toDate(), QDate(2024, 5, 6));
  EXPECT_TRUE(Wert(wl(), e, meierAnna, u"ZugewiesenPlatzNr"_s).isNull());  // same Eingang and Name
  EXPECT_EQ(Wert(wl(), e, meierBeat, u"Vorname"_s).toString(), u"Beat"_s);
  // lists 2 to 4 write the other category
  Angaben k = AngabenAusZeile(ListeLesen(wl(), liste(4)).zeilen.at(0));
  // The first berth is P-Belegt by now and no longer counts, so the highest remaining free one is
  // different. Anzahl serves here to fetch a key, not a count.
  const qint64 zweiterPlatz = Anzahl(p().dbMarina, u"SELECT MAX(ID) FROM Liegeplatz WHERE Belegung = 'P-Frei'"_s);
  ASSERT_NE(zweiterPlatz, platz);
  ASSERT_EQ(Zuweisen_an(zweiterPlatz, 4, ausland, k), QString());
  EXPECT_EQ(Platz(zweiterPlatz, u"Status"_s).toString(), u"Auswärtige"_s);
}

TEST_F(Zuweisen_, RefusalsWriteNothing) {
  const qint64 frei = freierPlatz();
  const Angaben a = AngabenAusZeile(ListeLesen(wl(), liste(1)).zeilen.at(1));
  struct Fall {
    const char* name;
    std::function<void()> vorher;
    qint64 platz;
    qint64 id;
    QString meldung;
    std::function<void(Angaben&)> panel = {};  // what the panel shows instead
  };
  // the berth's number after the cases before
  auto export_ = [](const char* feld, const char* zeichen) {
    return u"Platz 77 kann nicht exportiert werden: Das Feld „%1“ enthält das Zeichen %2, das die VRSG-Exportdatei "
           "nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag."_s.arg(QString::fromUtf8(feld), QString::fromUtf8(zeichen));
  };
  const QString nichtMehr = u"Der Gesuchsteller ist nicht mehr in der Warteliste (gelöscht oder bereits zugewiesen)."_s;
  // The cases build on each other and must keep their order: frei is let, then free without a
  // number, then numbered 77, and stays so. From there on the berth is in order, and the refusals
  // come from the applicant or the panel.
  const Fall faelle[] = {
      {"Platz belegt", [] {}, belegterPlatz(), muster, u"Platz muss zuerst Freigestellt werden !"_s},
      {"inzwischen belegt",
       [&] { p().dbMarina.Execute(u"UPDATE Liegeplatz SET Belegung = 'P-Belegt' WHERE ID = ?"_s, {db::Value(frei)}); },
       frei, muster, u"Platz muss zuerst Freigestellt werden !"_s},
      {"ohne PlatzNr",
       [&] { p().dbMarina.Execute(u"UPDATE Liegeplatz SET Belegung = 'P-Frei', PlatzNr = NULL WHERE ID = ?"_s, {db::Value(frei)}); },
       frei, muster, u"Der Liegeplatz hat keine Platznummer; es wurde nichts zugewiesen."_s},
      {"bereits zugewiesen",
       [&] { p().dbMarina.Execute(u"UPDATE Liegeplatz SET PlatzNr = '77' WHERE ID = ?"_s, {db::Value(frei)}); },
       frei, vergeben, nichtMehr},
      {"gelöscht", [&] { Loeschen(wl(), liste(1), rot, ListeLesen(wl(), liste(1)).angezeigt); }, frei, rot, nichtMehr},
      {"Schlüssel einer anderen Liste", [] {}, frei, kanton + 100, nichtMehr},
      // the panel's name and address go into the berth and from there into the yearly export
      {"Semikolon im Namen", [] {}, frei, muster, export_("Name", "„;“"), [](Angaben& x) { x[4] = u"Muster; Hans"_s; }},
      {"Zeilenumbruch im Vornamen", [] {}, frei, muster, export_("Name", "Zeilenumbruch"),
       [](Angaben& x) { x[3] = u"Hans\nPeter"_s; }},
      {"Land ausserhalb Windows-1252", [] {}, frei, muster, export_("Land", "„Ω“ (U+03A9)"),
       [](Angaben& x) { x[8] = u"CHΩ"_s; }},
  };
  for (const Fall& f : faelle) {
    f.vorher();
    Angaben panel = a;
    if (f.panel) f.panel(panel);
    // Read after f.vorher, so that the preparation of a case is not taken for a write by the
    // refused assignment.
    const QString vorherName = Platz(f.platz, u"Ad1Name"_s).toString();
    EXPECT_EQ(Zuweisen_an(f.platz, 1, f.id, panel), f.meldung) << f.name;
    EXPECT_EQ(Platz(f.platz, u"Ad1Name"_s).toString(), vorherName) << f.name;
    // Checked on Muster in each case, also where another key was given, so a stamp on the wrong
    // row would show.
    EXPECT_TRUE(Wert(wl(), u"WL-Einheimische"_s, muster, u"ZugewiesenPlatzNr"_s).isNull()) << f.name;
  }
}

}  // namespace
}  // namespace wl_test

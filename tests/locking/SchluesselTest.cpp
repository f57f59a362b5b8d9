// Key issue and return with their protocol rows, the reminder's reading and writing, the due
// time helpers and the drag payload.
#include "Schliessdaten.h"
#include "locking/model/Schluessel.h"
#include "platform/vb/Vb.h"

#include <QFile>
#include <QMimeData>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace locking;

namespace {

// Exercises key issue and return against two databases that must change together: the main one
// with copies and person links, and the protocol with one row per issue. The fixture tests start
// from the same small stock and compare row counts before and after, so a refused or failed call
// must leave both as they were. Keys read with SchluesselDerPerson feed the return and its
// receipt, and rows of the Reminder query feed the reminder. The remaining tests cover the count
// list, the due time helpers, the drag payload and the receipt templates.
QString T(const char* s) { return QString::fromUtf8(s); }
// int64_t may be a different type from qint64 on some platforms even at the same width, so the
// cast settles which type db::Value is built from.
db::Value V(int64_t v) { return db::Value(static_cast<qint64>(v)); }

// The tests rely on the base's starting stock: muster holds one copy of the group haupt and one
// own key of tor, and Protocol has two rows, one for each.
class SchluesselTest : public locking_test::SchliessTest {
 protected:
  // A fixed time passed into the calls instead of the clock, so stored issue and return times can
  // be compared exactly.
  const QDateTime jetzt{QDate(2026, 12, 17), QTime(10, 0)};
  int64_t Frei(int64_t gruppe) const {
    return FreieSchluesselZaehlen(p.dbMarina, SchluesselArt::Gruppe, gruppe);
  }
  int64_t Verknuepfungen(int64_t person) const {
    return Zahl(T("SELECT count(*) FROM \"PersonSchlüssel\" WHERE ID_Person = ?"), {V(person)});
  }
  int64_t Protokollzeilen() const { return ProtokollZahl(T("SELECT count(*) FROM Protocol")); }
};

TEST_F(SchluesselTest, IssueClaimsCopiesInQueryOrderAndWritesBothDatabases) {
  struct Fall {
    SchluesselArt art;
    bool gruppeHaupt;  // haupt (group) or tor (own keys)
    int64_t anzahl;
    std::optional<QDateTime> termin;
    QString bemerkung;
    AusgabeErgebnis erwartet;
  };
  // The order matters: the cases share one database and use up its stock. The group starts with 4
  // free copies, so 2 and 2 succeed and the next request for 1 is refused. The single own key
  // survives the requests for 2 and 0 and goes out in the last case.
  const Fall faelle[] = {
      {SchluesselArt::Gruppe, true, 2, std::nullopt, QString(), AusgabeErgebnis::Ausgegeben},  // "auf unbestimmte Zeit"
      {SchluesselArt::Gruppe, true, 2, QDateTime(QDate(2031, 3, 4), QTime(14, 5)), T("Handwerker"), AusgabeErgebnis::Ausgegeben},
      {SchluesselArt::Gruppe, true, 1, std::nullopt, QString(), AusgabeErgebnis::ZuWenigFrei},   // none left
      {SchluesselArt::Eigen, false, 2, std::nullopt, QString(), AusgabeErgebnis::ZuWenigFrei},   // only 1 free
      {SchluesselArt::Eigen, false, 0, std::nullopt, QString(), AusgabeErgebnis::ZuWenigFrei},   // a count below 1
      {SchluesselArt::Eigen, false, 1, std::nullopt, QString(), AusgabeErgebnis::Ausgegeben},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.anzahl);
    // Counted anew for each case, because the rows written by earlier cases stay.
    const int64_t protokollVorher = Protokollzeilen();
    const int64_t linksVorher = Verknuepfungen(d.zweiter);
    Ausgabe a{d.zweiter, f.art, f.gruppeHaupt ? d.haupt : d.tor, f.anzahl, f.termin, f.bemerkung, jetzt};
    std::vector<int64_t> ids;
    EXPECT_EQ(SchluesselAusgeben(a, &ids), f.erwartet);
    // A refusal must leave no protocol row and no link; there are no issued copies to look at, so
    // the case ends here.
    if (f.erwartet != AusgabeErgebnis::Ausgegeben) {
      EXPECT_EQ(Protokollzeilen(), protokollVorher);
      EXPECT_EQ(Verknuepfungen(d.zweiter), linksVorher);
      continue;
    }
    ASSERT_EQ(static_cast<int64_t>(ids.size()), f.anzahl);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));  // the free-key query's order
    for (int64_t k : ids) {
      EXPECT_EQ(Zahl(T("SELECT Ausgegeben FROM KeyEinzel WHERE ID = ?"), {V(k)}), 1);
      // The query has no order and only its first row is read. That is enough because each copy is
      // issued only once across these cases.
      db::Recordset r = p.dbProtocol.OpenRecordset(
          T("SELECT ID_Person, Name, Vorname, Ausgabe, Termin, Bemerkung, \"Rückgabe\" FROM Protocol WHERE \"ID_Schlüssel\" = ?"),
          {V(k)}, db::Art::Snapshot);
      ASSERT_FALSE(r.Eof());
      EXPECT_EQ(r(0).toLongLong(), d.zweiter);
      EXPECT_EQ(r(1).toString(), T("Zweiter"));
      EXPECT_EQ(r(2).toString(), T("Eva"));
      EXPECT_EQ(r(3).toDateTime(), jetzt);
      // An issue without a due time must store Null rather than some substitute date.
      EXPECT_EQ(r(4).isNull(), !f.termin);
      if (f.termin) {
        EXPECT_EQ(r(4).toDateTime(), *f.termin);  // 2031 stays 2031, seconds 0
      }
      EXPECT_EQ(r(5).isNull(), f.bemerkung.isEmpty());      // an empty remark is Null
      EXPECT_TRUE(r(6).isNull());
    }
    EXPECT_EQ(Protokollzeilen(), protokollVorher + f.anzahl);
    EXPECT_EQ(Verknuepfungen(d.zweiter), linksVorher + f.anzahl);
  }
  // 4 copies less 2 and 2; the refused third request took none.
  EXPECT_EQ(Frei(d.haupt), 0);
}

TEST_F(SchluesselTest, AnIssueRefusesWhenAnotherWorkstationTookACopyOrThePersonIsGone) {
  ASSERT_EQ(Frei(d.haupt), 4);
  // another workstation claims one of the four copies counted at the drop
  p.dbMarina.Execute(T("UPDATE KeyEinzel SET Ausgegeben = 1 WHERE ID = (SELECT max(ID) FROM KeyEinzel WHERE GruppenID = ?)"),
                     {V(d.haupt)});
  // Asks for 4 when 3 are left. The issue is all or nothing: the 3 stay free and no link is
  // written.
  EXPECT_EQ(SchluesselAusgeben({d.zweiter, SchluesselArt::Gruppe, d.haupt, 4, std::nullopt, QString(), jetzt}),
            AusgabeErgebnis::ZuWenigFrei);
  EXPECT_EQ(Frei(d.haupt), 3);
  EXPECT_EQ(Verknuepfungen(d.zweiter), 0);
  p.dbMarina.Execute(T("DELETE FROM Person WHERE ID = ?"), {V(d.zweiter)});
  // One copy would be available here, so the refusal can only come from the deleted person.
  EXPECT_EQ(SchluesselAusgeben({d.zweiter, SchluesselArt::Gruppe, d.haupt, 1, std::nullopt, QString(), jetzt}),
            AusgabeErgebnis::PersonFehlt);
  EXPECT_EQ(Frei(d.haupt), 3);
  // Still the two rows of the starting stock: neither refusal added one.
  EXPECT_EQ(Protokollzeilen(), 2);
}

// Another workstation holds Protocol.mdb: neither the keys nor the links change.
TEST_F(SchluesselTest, NothingIsHalfWrittenWhileTheProtocolIsLocked) {
  sqlite3* fremd = nullptr;
  ASSERT_EQ(sqlite3_open_v2(p.dbProtocol.path().toUtf8().constData(), &fremd, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // A separate connection takes the write lock on the protocol file and keeps it until the
  // ROLLBACK below, so neither call can write its protocol part.
  ASSERT_EQ(sqlite3_exec(fremd, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  p.dbMarina.setWartezeit(50);
  EXPECT_THROW(SchluesselAusgeben({d.zweiter, SchluesselArt::Gruppe, d.keller, 1, std::nullopt, QString(), jetzt}), db::Fehler);
  // Listing the keys still works under the lock, since it reads only the main database.
  const auto schluessel = SchluesselDerPerson(p.dbMarina, d.muster);
  ASSERT_EQ(schluessel.size(), 2u);
  // Entry 1 is the own key of tor, whose Ausgegeben must still be 1 at the end.
  EXPECT_THROW(SchluesselZuruecknehmen(schluessel[1], jetzt), db::Fehler);
  sqlite3_exec(fremd, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(fremd);
  // Both copies of keller are free again or still, so a claim made before the protocol write
  // failed would show here as 1.
  EXPECT_EQ(Frei(d.keller), 2);
  EXPECT_EQ(Verknuepfungen(d.zweiter), 0);
  EXPECT_EQ(Verknuepfungen(d.muster), 2);
  EXPECT_EQ(Zahl(T("SELECT Ausgegeben FROM KeyEinzel WHERE ID = ?"), {V(d.musterTor)}), 1);
}

TEST_F(SchluesselTest, TheReturnActsOnExactlyTheRowOfTheGridAndItsReceiptNamesTheKind) {
  // a second issue of the same group to muster: the return of row 2 must not touch row 1
  ASSERT_EQ(SchluesselAusgeben({d.muster, SchluesselArt::Gruppe, d.haupt, 1, std::nullopt, QString(), jetzt}),
            AusgabeErgebnis::Ausgegeben);
  auto liste = SchluesselDerPerson(p.dbMarina, d.muster);
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0].typNr(), T("G 1"));
  EXPECT_EQ(liste[0].bezeichnung(), T("Haupteingang/S-100"));
  EXPECT_EQ(liste[1].typNr(), T("E 1"));
  EXPECT_EQ(liste[1].bezeichnung(), T("Tor/HN"));

  // A copy, not a reference: liste is filled anew below, and the receipt is built from this entry
  // after its link is gone.
  const auto zweite = liste[1];  // the own key of the gate
  // An hour after the issue, so the return time cannot be mistaken for the issue time in the
  // protocol.
  const QDateTime spaeter = jetzt.addSecs(3600);
  EXPECT_EQ(SchluesselZuruecknehmen(zweite, spaeter), RueckgabeErgebnis::Zurueckgenommen);
  EXPECT_EQ(Zahl(T("SELECT Ausgegeben FROM KeyEinzel WHERE ID = ?"), {V(d.musterTor)}), 0);
  liste = SchluesselDerPerson(p.dbMarina, d.muster);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].schluesselId, d.musterHaupt);
  // Exactly one row may carry the return time; the next check shows that it belongs to the
  // returned key, so muster's other issues stay open.
  EXPECT_EQ(ProtokollZahl(T("SELECT count(*) FROM Protocol WHERE \"Rückgabe\" = ?"), {db::Value(spaeter)}), 1);
  EXPECT_EQ(ProtokollZahl(T("SELECT \"ID_Schlüssel\" FROM Protocol WHERE \"Rückgabe\" IS NOT NULL")), d.musterTor);

  const Platzhalter eigen = RueckgabePlatzhalter(zweite);
  const Platzhalter gruppe = RueckgabePlatzhalter(liste[0]);
  // Looks a placeholder up by name. A missing one yields "?", which matches none of the expected
  // texts, so it fails visibly instead of passing as empty.
  const auto wert = [](const Platzhalter& ph, const char* name) {
    for (const auto& [n, w] : ph)
      if (n == QString::fromUtf8(name)) return w;
    return T("?");
  };
  // The third label changes with the kind of key: a level for an own key, an S number for a group
  // key. $S3 holds the matching value.
  EXPECT_EQ(wert(eigen, "$B3"), T("Ebene"));
  EXPECT_EQ(wert(eigen, "$S1"), T("Einzel-Schlüssel"));
  EXPECT_EQ(wert(eigen, "$S2") + u'|' + wert(eigen, "$S3") + u'|' + wert(eigen, "$S4"), T("Tor|HN|1"));
  EXPECT_EQ(wert(gruppe, "$B3"), T("S-Nummer"));
  EXPECT_EQ(wert(gruppe, "$S1"), T("Gruppen-Schlüssel"));
  EXPECT_EQ(wert(gruppe, "$S2") + u'|' + wert(gruppe, "$S3") + u'|' + wert(gruppe, "$S4"), T("Haupteingang|S-100|1"));
}

TEST_F(SchluesselTest, AReturnOfAKeyMissingInKeyEinzelWritesNothing) {
  // Read before the delete, so the entry names a key whose row in KeyEinzel no longer exists when
  // the return runs.
  const auto liste = SchluesselDerPerson(p.dbMarina, d.muster);
  p.dbMarina.Execute(T("DELETE FROM KeyEinzel WHERE ID = ?"), {V(d.musterHaupt)});
  EXPECT_EQ(SchluesselZuruecknehmen(liste[0], jetzt), RueckgabeErgebnis::SchluesselFehlt);
  // The link stays as well, although its key is gone: the return stops before changing anything.
  EXPECT_EQ(Verknuepfungen(d.muster), 2);
  EXPECT_EQ(ProtokollZahl(T("SELECT count(*) FROM Protocol WHERE \"Rückgabe\" IS NOT NULL")), 0);
}

TEST_F(SchluesselTest, TheReminderReadsItsRowAndWritesItByKey) {
  const QDateTime termin(QDate(2026, 3, 2), QTime(14, 0));
  // Without a WHERE both protocol rows get the due time, so the Reminder query yields two rows to
  // step through.
  p.dbProtocol.Execute(T("UPDATE Protocol SET Termin = ?, Bemerkung = 'bald'"), {db::Value(termin)});
  db::Recordset rs = p.dbProtocol.QueryDefs(T("Reminder")).OpenRecordset();
  ASSERT_FALSE(rs.Eof());
  Erinnerung e = ErinnerungLesen(p.dbMarina, rs);
  EXPECT_EQ(e.person[0], T("Muster Hans"));
  EXPECT_EQ(e.person[1], T("Seestraße 4a"));
  EXPECT_EQ(e.person[2], T("8000 Zürich"));
  EXPECT_EQ(e.schluessel[0], T("Gruppen-Schlüssel"));
  EXPECT_EQ(e.schluessel[1], T("Haupteingang"));
  EXPECT_EQ(e.protokoll, T("Ausgabe-Datum: 05. Januar 2026  09:30 Uhr Rückgabe-Termin: 02. März 2026  14:00 Uhr"));
  EXPECT_EQ(e.bemerkung, T("bald"));
  EXPECT_TRUE(e.fehler.isEmpty());

  // the person gone: the name as at the issue; the cylinder gone; the key gone
  p.dbMarina.Execute(T("DELETE FROM Person WHERE ID = ?"), {V(d.muster)});
  rs.MoveNext();
  e = ErinnerungLesen(p.dbMarina, rs);
  // The address is empty but the name is still there, because the protocol row keeps the name
  // itself while the address came from the deleted person.
  EXPECT_EQ(e.person[0], T("Muster Hans"));
  EXPECT_EQ(e.person[1], QString());
  EXPECT_EQ(e.schluessel[0], T("Einzel-Schlüssel"));
  EXPECT_EQ(e.schluessel[1] + u'|' + e.schluessel[2], T("Tor|1"));
  p.dbMarina.Execute(T("DELETE FROM Zylinder WHERE ID = ?"), {V(d.tor)});
  EXPECT_EQ(ErinnerungLesen(p.dbMarina, rs).fehler, T("Fehler, Zylinder ist in der Datenbank nicht mehr vorhanden"));
  p.dbMarina.Execute(T("DELETE FROM KeyEinzel WHERE ID = ?"), {V(d.musterTor)});
  // Cylinder and key are both missing now, and the message names the key, so a missing key takes
  // precedence.
  EXPECT_EQ(ErinnerungLesen(p.dbMarina, rs).fehler, T("Fehler, Schlüssel ist in der Datenbank nicht mehr vorhanden"));

  // the write goes to the row the reminder read, wherever the cursor stands by then
  const int64_t zweiteZeile = e.protokollId;
  rs.MoveFirst();
  EXPECT_EQ(TerminSetzen(p.dbProtocol, zweiteZeile, termin, std::nullopt), TerminErgebnis::Gesetzt);
  EXPECT_EQ(ProtokollZahl(T("SELECT count(*) FROM Protocol WHERE Termin IS NULL")), 1);
  EXPECT_EQ(ProtokollZahl(T("SELECT \"ID_Schlüssel\" FROM Protocol WHERE Termin IS NULL")), d.musterTor);
  // The third argument repeats the due time now stored, the fourth is the new one. The call before
  // cleared it, so here the stored value is none.
  EXPECT_EQ(TerminSetzen(p.dbProtocol, zweiteZeile, std::nullopt, jetzt.addSecs(900)), TerminErgebnis::Gesetzt);
  EXPECT_EQ(TerminSetzen(p.dbProtocol, 9999, std::nullopt, jetzt), TerminErgebnis::Fehlt);
  EXPECT_EQ(TerminMeldung(TerminErgebnis::Fehlt), T("Datensatz nicht gefunden! (fehler)"));
}

TEST(Ausgabehilfen, CountsDueTimesAndTexts) {
  EXPECT_EQ(AnzahlListe(4), (QStringList{T("1"), T("2"), T("3"), T("4")}));
  // Single steps run to 10 and tens follow, so 15 ends at 10 because 20 would exceed it.
  EXPECT_EQ(AnzahlListe(15).size(), 10);
  EXPECT_EQ(AnzahlListe(15).last(), T("10"));
  const QStringList viele = AnzahlListe(120);
  // 1 to 10 gives ten entries and 20 to 100 nine more; the list stops at 100 even though 120 are
  // free.
  EXPECT_EQ(viele.size(), 19);
  EXPECT_EQ(viele.mid(9, 3), (QStringList{T("10"), T("20"), T("30")}));
  EXPECT_EQ(viele.last(), T("100"));
  EXPECT_TRUE(AnzahlListe(0).isEmpty());

  EXPECT_EQ(TerminZusammensetzen(QDate(2031, 1, 2), 14, 5), QDateTime(QDate(2031, 1, 2), QTime(14, 5, 0)));
  // An invalid date must stay invalid when the time is added, so that TerminPruefen can answer it
  // with its own message.
  EXPECT_FALSE(TerminZusammensetzen(QDate(), 14, 5).isValid());
  const QDateTime jetzt(QDate(2026, 12, 17), QTime(14, 0, 0));
  EXPECT_EQ(TerminPruefen(QDateTime(), jetzt), T("Ungültiges Datum!"));
  EXPECT_EQ(TerminPruefen(jetzt.addSecs(-60), jetzt), T("Datum/Uhrzeit ist in der Vergangenheit!"));
  EXPECT_EQ(TerminPruefen(jetzt, jetzt), QString());  // 14:00:00 at 14:00:00 is not past

  const QDate heute = jetzt.date();
  // "Heute" needs both the flag and today's date: the next line has the date without the flag, the
  // last one the flag with another date, and both write the date out.
  EXPECT_EQ(TerminText(heute, 12, 0, heute, true), T("Rückgabe-Termin: Heute, 12:00 Uhr"));
  EXPECT_EQ(TerminText(heute, 14, 30, heute, false), T("Rückgabe-Termin: 17. Dezember 2026  14:30 Uhr"));
  EXPECT_EQ(TerminText(QDate(2027, 3, 1), 8, 5, heute, true), T("Rückgabe-Termin: 01. März 2027  08:05 Uhr"));
}

TEST(Ausgabehilfen, TheDragPayloadCarriesKindIdAndTexts) {
  QMimeData mime;
  // The id is above 4294967295, so passing it through 32 bits anywhere would change it; the
  // umlauts do the same for the text encoding.
  SchluesselPaketSetzen(mime, {SchluesselArt::Eigen, 5000000000LL, {T("3"), T("Tür Süd"), T("B2")}});
  const auto p = SchluesselPaketLesen(&mime);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->art, SchluesselArt::Eigen);
  EXPECT_EQ(p->id, 5000000000LL);
  EXPECT_EQ(p->spalten[1], T("Tür Süd"));
  QMimeData kaputt;
  // The right type with unreadable content must give no payload rather than a half-filled one.
  kaputt.setData(SchluesselPaketTyp(), "xy");
  EXPECT_FALSE(SchluesselPaketLesen(&kaputt).has_value());
  QMimeData text;
  // Plain text is refused too, even when it looks like a key number, because only the payload's
  // own type counts.
  text.setText(T("3"));
  EXPECT_FALSE(SchluesselPaketLesen(&text).has_value());
}

TEST_F(SchluesselTest, AMissingReceiptTemplateIsWrittenWithEveryPlaceholder) {
  // Once for the issue template and once for the return template.
  for (bool ausgabe : {true, false}) {
    QString pfad, meldung;
    ASSERT_TRUE(VorlageSicherstellen(p.sDatenverzeichnis, ausgabe, &pfad, &meldung));
    // The message is filled only when a template was created; the second call below must empty it
    // again.
    EXPECT_FALSE(meldung.isEmpty());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    for (const char* ph : {"$Name", "$Vorname", "$Strasse", "$Hnr", "$PLZ", "$Ort", "$Tel1", "$Tel2", "$Fax", "$Email",
                           "$Firma", "$Abt", "$Bem", "$B1", "$B2", "$B3", "$B4", "$S1", "$S2", "$S3", "$S4", "$DatumRetour"})
      EXPECT_TRUE(rtf.contains(ph)) << ph;
    // The issue receipt needs these four in addition to the shared ones.
    if (ausgabe) {
      for (const char* ph : {"$B5", "$S5", "$KeyBemerkung", "$DatumAusgabe"}) EXPECT_TRUE(rtf.contains(ph)) << ph;
    }
    // a template that is there stays as it is
    ASSERT_TRUE(VorlageSicherstellen(p.sDatenverzeichnis, ausgabe, &pfad, &meldung));
    EXPECT_TRUE(meldung.isEmpty());
  }
}

}  // namespace

// The crane overview: the booking list and its turnover, month lists and their totals, the
// article evaluation (lines 4 and 5 counted), kranl.ini, the window's tabs and header sort,
// and the journal transfer of the window's copy (one posting, exact marks, failures write
// nothing).
#include "core/model/Programm.h"
#include "crane/Kranuebersicht.h"
#include "crane/model/Kranbeleg.h"
#include "crane/model/Uebersicht.h"
#include "journal/model/Buchen.h"
#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Dokumente.h"
#include "platform/office/Zip.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"
#include "support/TestVerzeichnisse.h"
#include "Kranhafen.h"
#include "support/Arbeitsplatz.h"
#include "support/Maus.h"
#include "support/Rasterblick.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kran_test::T;
using namespace crane;

namespace {

// Day comes before month, the reverse of QDate: Am(5, 11) is 5 November 2010, not 11 May. The
// tests rely on such pairs to tell a day from a month.
QDateTime Am(int tag, int monat, int jahr = 2010) { return QDateTime(QDate(jahr, monat, tag), QTime(10, 0)); }

// Test bookings go in through BelegAnhaengen. The reading helpers open the databases anew by path
// at each call, so they show what is stored at that moment and not the copy a window or an
// OffeneKranbuchungen value still holds. A transfer is judged from two sides: journal() for what
// was posted, offen() for what is still unmarked. einstellungen() has to run before a transfer
// that is meant to succeed.
class Uebersicht : public kran_test::Kranhafen {
 protected:
  QString dir() const { return hafen.dirs.daten; }
  db::Database gaeste() const { return db::Database::Open(dir() + T("/gaeste.mdb")); }
  // A CHF booking (or an EUR one) of "Kran" 3 x 12,5/10, optionally with lines 4 and 5.
  int64_t buchen(const QDateTime& zeit, bool euro = false, const char* name = "Muster", bool fuenf = false,
                 const char* gesamt = nullptr) {
    Kranbeleg b;
    b.name = T(name);
    b.bootsnummer = T("ZH 1");
    b.euro = euro;
    b.zeilen[0] = {T("Kran"), T("3"), T("12,5"), T("37,5"), T("10"), T("30")};
    // Index 3 is the receipt's fourth line. The second and third stay empty, so readers have to
    // get across a gap to reach it.
    if (fuenf) b.zeilen[3] = {T("Slip"), T("2"), T("5"), T("10"), T("4"), T("8")};
    // Only one of the two totals is filled, although the line carries amounts in both currencies;
    // this alone makes the booking a CHF or an EUR one. With the fourth line the CHF total is 37,5
    // + 10 = 47,5. A given total replaces this without changing the lines, so total and lines may
    // differ.
    b.chfGesamt = euro ? QString() : T(gesamt ? gesamt : (fuenf ? "47,5" : "37,5"));
    b.eurGesamt = euro ? T(gesamt ? gesamt : "30") : QString();
    // The value returned is the booking's BelegNr; the transfer tests look for it in the lists of
    // numbers and in the messages.
    return BelegAnhaengen(gaeste(), b, zeit);
  }
  QList<QStringList> liste() const {
    QList<QStringList> l;
    // BuchungenLesen returns the raw rows and, given a list, fills it with the display rows in the
    // same pass. Each call of this helper thus also checks that both ways of building the display
    // rows agree.
    const QList<QStringList> roh = BuchungenLesen(gaeste(), &l);
    // the list built while reading is the list of the raw rows
    QList<QStringList> ausRoh;
    for (const QStringList& r : roh) ausRoh << Uebersichtszeile(r);
    EXPECT_EQ(l, ausRoh);
    return l;
  }
  void einstellungen() {
    QStringList konten;
    // Ten different accounts, 3001 to 3010, so that a posting shows which line of the file it
    // took: the journal row expected below has 3008, the eighth.
    for (int k = 1; k <= 10; ++k) konten << QString::number(3000 + k);
    ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(vb::Pfad(dir(), T("kont.ini")), konten));
    // Street, postcode and place, in this order, come back as the address fields of the journal
    // row.
    ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(vb::Pfad(dir(), T("verwaltung.ini")),
                                                      {T("Seestrasse 1"), T("8999"), T("Valmsee")}));
  }
  QStringList journal() const {
    QStringList z;
    // This opens the journal database, so tests that expect no journal file to exist look for its
    // path with QFile::exists instead of calling this.
    db::Database v = journal::VrsgOeffnen(dir());
    for (db::Recordset rs = v.OpenRecordset(T("SELECT Name, Adresse, PLZ, Ort, KtoNR8, KtoNR8Menge, KtoNR8Einheit, "
                                              "KtoNR8Geb, \"ÜbergabeDatum\", VRSGExport FROM Journal ORDER BY NR"),
                                            db::Art::Snapshot);
         !rs.Eof(); rs.MoveNext()) {
      QStringList f;
      // A Null field becomes an empty text but keeps its separator. A row whose last field,
      // VRSGExport, is unset therefore ends in "|".
      for (int c = 0; c < 10; ++c) f << rs(c).toString();
      z << f.join(u'|');
    }
    return z;
  }
  QStringList offen() const {
    QStringList z;
    // Null and the empty text both count as open; any other text, such as 'JA', takes the booking
    // off this list.
    gaeste().Lesen(T("SELECT BelegNr FROM Verrechnung WHERE Uebertragen IS NULL OR Uebertragen = '' ORDER BY BelegNr"),
                   {}, [&](const std::vector<db::Value>& r) { z << r[0].toString(); });
    return z;
  }
};

// Presses an export button and returns the sheet name of the workbook written.
QString blatt(Kranuebersicht* w, QPushButton* knopf) {
  // The folder is deleted with its contents when this function returns, so the workbook has to be
  // read before that. A later export needs a new folder, which the next call sets.
  QTemporaryDir xl;
  w->exportVerzeichnis = xl.path();
  const office::Oeffner vorher = office::SetzeOeffner([](const QString&) { return true; });
  knopf->click();
  office::SetzeOeffner(vorher);
  const auto teile = office::ZipLesen(w->letzteExcelDatei);
  // A text that is no sheet name, so that a missing workbook fails the caller's comparison with a
  // readable reason.
  if (!teile) return QStringLiteral("(keine Datei)");
  for (const auto& [name, inhalt] : *teile) {
    if (!name.endsWith(QStringLiteral("workbook.xml"))) continue;
    const QString t = QString::fromUtf8(inhalt);
    // 13 is the length of the searched text, so the position lands on the first character of the
    // name; the name then runs to the next quotation mark. Only the first sheet is looked at.
    const qsizetype a = t.indexOf(QStringLiteral("<sheet name=\"")) + 13;
    return t.mid(a, t.indexOf(u'"', a) - a);
  }
  return {};
}

}  // namespace

TEST_F(Uebersicht, ListeUmsatzUndMonate) {
  buchen(Am(5, 5));
  buchen(Am(31, 5), true);
  buchen(Am(1, 6));
  buchen(Am(5, 5, 2011));
  buchen(Am(5, 11));
  const QList<QStringList> l = liste();
  ASSERT_EQ(l.size(), 5);
  const QStringList& z = l[0];
  ASSERT_EQ(z.size(), kUebersichtSpalten);
  EXPECT_EQ(z[1], T("05.05.2010"));
  // Each receipt line takes six columns: article, quantity, CHF unit price and amount, EUR unit
  // price and amount. The first starts at 5, the fourth at 5 + 3 x 6 = 23, and after five lines
  // the CHF and EUR totals follow at 35 and 36.
  EXPECT_EQ(z.mid(5, 6), (QStringList{T("Kran"), T("3"), T("12,5"), T("37,5"), T("10"), T("30")}));
  EXPECT_EQ(z[35], T("37,5"));
  EXPECT_TRUE(z[36].isEmpty());
  EXPECT_TRUE(l[1][35].isEmpty());
  // Four CHF bookings of 37,5 make 150. The EUR booking has an empty cell in column 35 and adds
  // nothing.
  EXPECT_EQ(Umsatztext(l, 35), T("150,-"));
  EXPECT_EQ(Umsatztext(l, 36), T("30,-"));
  // An empty list has the turnover "0,-", unlike a month without bookings, whose totals are "-".
  EXPECT_EQ(Umsatztext({}, 35), T("0,-"));

  // May 2010: the booking of 5.5. and the EUR one of 31.5.; not 1.6., not 2011, not 5.11.
  const QList<QStringList> mai = Monatszeilen(l, 5, T("2010"));
  ASSERT_EQ(mai.size(), 2);
  const Monatsumsatz u = MonatsumsatzBerechnen(mai);
  EXPECT_EQ(u.chf, T("37,5,-"));
  EXPECT_EQ(u.eur, T("30,-"));
  // one booking is enough for totals; none gives "-"
  EXPECT_EQ(MonatsumsatzBerechnen(Monatszeilen(l, 6, T("2010"))).chf, T("37,5,-"));
  EXPECT_EQ(MonatsumsatzBerechnen(Monatszeilen(l, 7, T("2010"))).chf, T("-"));
  // The year has to match as a whole: "10" does not find 2010, although the dates end in it.
  EXPECT_TRUE(Monatszeilen(l, 5, T("10")).isEmpty());
  // Month 0 belongs to no month and gives no rows, not the whole year.
  EXPECT_TRUE(Monatszeilen(l, 0, T("2010")).isEmpty());
  QList<QStringList> kurz{l[0]};
  // The same day without its leading zeros is not found: the month lists count on dates written as
  // "05.05.2010", which is how the booking list delivers them.
  kurz[0][1] = T("5.5.2010");
  EXPECT_TRUE(Monatszeilen(kurz, 5, T("2010")).isEmpty());
}

TEST_F(Uebersicht, ArtikelauswertungNachWaehrungUndAllenZeilen) {
  // Rows are built by hand with every column present, because the evaluation reads them by index
  // up to the totals in 35 and 36.
  QList<QStringList> m(3, QStringList(kUebersichtSpalten));
  // CHF booking: Kran on lines 1 and 4 (line 4 counts), EUR amounts ignored
  m[0][5] = T("Kran"), m[0][6] = T("3"), m[0][8] = T("37,5"), m[0][10] = T("30");
  m[0][23] = T("Kran"), m[0][24] = T("1"), m[0][26] = T("12,5"), m[0][28] = T("10");
  // The filled CHF total decides the currency of the whole row. Kran therefore gets 37,5 + 12,5 =
  // 50 CHF, and the 30 and 10 EUR of its lines are left out.
  m[0][35] = T("50");
  // EUR booking: only its EUR amounts
  m[1][5] = T("Slip"), m[1][6] = T("0"), m[1][8] = T("5"), m[1][10] = T("4");
  m[1][36] = T("4");
  // another case: counts for no article
  m[2][5] = T("kran"), m[2][6] = T("9"), m[2][8] = T("99");
  // The names come back sorted, the empty one first. A name given twice keeps both rows, and each
  // gets the full sum, so adding up the rows of the result would count Kran twice.
  const QList<Artikelsumme> a = ArtikelAuswerten({T("Slip"), T("Kran"), T("Kran"), QString()}, m);
  ASSERT_EQ(a.size(), 4);
  EXPECT_TRUE(a[0].name.isEmpty());
  for (int i : {1, 2}) {
    EXPECT_EQ(a[i].name, T("Kran"));
    EXPECT_DOUBLE_EQ(a[i].menge, 4);
    EXPECT_DOUBLE_EQ(a[i].chf, 50);
    EXPECT_DOUBLE_EQ(a[i].eur, 0);
  }
  EXPECT_EQ(a[3].name, T("Slip"));
  EXPECT_DOUBLE_EQ(a[3].menge, 0);
  EXPECT_DOUBLE_EQ(a[3].chf, 0);
  EXPECT_DOUBLE_EQ(a[3].eur, 4);
}

TEST_F(Uebersicht, SpaltenansichtInKranlIni) {
  // Without a file the result is an empty list, which a caller can tell from a view with all
  // columns hidden.
  EXPECT_TRUE(SpaltenansichtLesen(dir()).isEmpty());
  QList<int> breiten(kAnsichtsspalten, 800);
  breiten[2] = 1500;
  breiten[3] = 0;
  QList<bool> an(kAnsichtsspalten, true);
  an[4] = false;
  ASSERT_TRUE(SpaltenansichtSchreiben(dir(), breiten, an, nullptr));
  QFile f(vb::Pfad(dir(), T("kranl.ini")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The lines end in CR LF; splitting at LF leaves the CR at the end of each piece, hence the "\r"
  // in the expected values.
  const QList<QByteArray> zeilen = f.readAll().split('\n');
  // Column 0 is stored as hidden although it was passed ticked and 800 wide.
  EXPECT_EQ(zeilen[0], QByteArray("\"0\"\r"));
  EXPECT_EQ(zeilen[1], QByteArray("800\r"));
  EXPECT_EQ(zeilen[2], QByteArray("1500\r"));
  // A ticked column that is 0 wide is stored as 800, or it would stay invisible although switched
  // on. The next line is the opposite case: 800 wide but not ticked, stored as 0. Both are quoted,
  // while real widths are plain numbers; reading accepts either form.
  EXPECT_EQ(zeilen[3], QByteArray("\"800\"\r"));
  EXPECT_EQ(zeilen[4], QByteArray("\"0\"\r"));
  const QList<int> gelesen = SpaltenansichtLesen(dir());
  ASSERT_EQ(gelesen.size(), kAnsichtsspalten);
  EXPECT_EQ(gelesen[2], 1500);
  EXPECT_EQ(gelesen[3], 800);
  EXPECT_EQ(gelesen[4], 0);
}

TEST_F(Uebersicht, UebertragungBuchtSummeUndMarkiertGenauDieOffenen) {
  einstellungen();
  const int64_t a = buchen(Am(5, 5), false, "A", false, "35,5");
  const int64_t b = buchen(Am(6, 5), false, "B", false, "20");
  const int64_t e = buchen(Am(7, 5), true);
  // The day is handed to the transfer, so the journal text and the date file can be compared with
  // fixed values.
  const QDate heute(2026, 12, 17);
  // The copy the question is asked about. The transfer gets this same value and compares it with
  // what is stored by then, so it has to be taken before anything else changes.
  const OffeneKranbuchungen o = OffeneKranbuchungenDerKopie(BuchungenLesen(gaeste()));
  EXPECT_EQ(o.nummern, (QList<int64_t>{a, b, e}));
  // Only the CHF totals are added, 35,5 + 20 = 55,50, but the count of 3 includes the EUR booking,
  // which the second sentence then explains.
  EXPECT_EQ(KranuebertragungsFrage(o),
            T("3 Kranbuchungen mit zusammen CHF 55,50 ins Journal übertragen?\n\n"
              "1 EUR-Belege werden ohne Buchung als übertragen markiert."));
  const Kranuebertragung r = KranbuchungenUebertragen(dir(), heute, o);
  ASSERT_TRUE(r.ok()) << r.fehler.toStdString() << r.geaendert.toStdString();
  EXPECT_EQ(r.markiert, (QList<int64_t>{a, b, e}));
  // One row carries the whole sum: account 3008, quantity 1, and 55,5 as both unit price and
  // amount.
  EXPECT_EQ(journal().join(u'#').toStdString(),
            "HM-Kranabrechnung vom 17.12.2026|Seestrasse 1|8999|Valmsee|3008|1|55,5|55,5|17.12.2026|");
  EXPECT_TRUE(offen().isEmpty());
  QFile d(vb::Pfad(dir(), T("vrsgexpdatk.ini")));
  ASSERT_TRUE(d.open(QIODevice::ReadOnly));
  EXPECT_EQ(d.readAll(), QByteArray("17.12.2026\r\n17.12.2026\r\n"));
  EXPECT_EQ(LetzteKranuebertragung(dir()), T("17.12.2026"));
  // a second transfer of the same, now stale copy posts nothing, writes no date file and says
  // that the bookings were transferred meanwhile
  d.close();
  // Removed so that its absence after the second transfer proves that run wrote none. The handle
  // is closed first because Windows does not delete an open file.
  ASSERT_TRUE(d.remove());
  const Kranuebertragung zwei = KranbuchungenUebertragen(dir(), heute.addDays(1), o);
  EXPECT_FALSE(zwei.ok());
  EXPECT_TRUE(zwei.geaendert.contains(T("Nicht mehr offen (übertragen oder gelöscht): Beleg %1, Beleg %2, Beleg %3.")
                                          .arg(a)
                                          .arg(b)
                                          .arg(e)))
      << zwei.geaendert.toStdString();
  EXPECT_TRUE(zwei.geaendert.contains(T("Offen sind jetzt 0 Kranbuchungen mit zusammen CHF 0,00.")));
  EXPECT_TRUE(zwei.markiert.isEmpty());
  EXPECT_EQ(journal().size(), 1);
  EXPECT_FALSE(QFile::exists(vb::Pfad(dir(), T("vrsgexpdatk.ini"))));
}

// The copy of the question against what another workstation did meanwhile: each difference
// refuses the transfer, names the bookings, and says what is open now; nothing is posted or
// marked, and a copy whose bookings are gone makes no journal file.
TEST_F(Uebersicht, UebertragungNurDerGefragtenBuchungen) {
  einstellungen();
  const int64_t a = buchen(Am(5, 5), false, "A", false, "10");
  const int64_t b = buchen(Am(6, 5), false, "B", false, "10");
  // Each case is a change made between question and transfer, with the part of the message it has
  // to cause. Both bookings start at 10: one raised to 99 leaves 109 open. Rewriting '10' as
  // '10,00' leaves the sum at 20 and is still refused, because the stored texts are compared and
  // not their values.
  const struct {
    const char* fall;
    const char* sql;
    const char* meldung;
  } faelle[] = {
      {"Betrag geändert", "UPDATE Verrechnung SET CHGesPreis = '99,00' WHERE BelegNr = %2",
       "Geändert: Beleg %2 (CHGesPreis).\nOffen sind jetzt 2 Kranbuchungen mit zusammen CHF 109,00."},
      {"als Text anders geschrieben", "UPDATE Verrechnung SET CHGesPreis = '10,00' WHERE BelegNr = %1",
       "Geändert: Beleg %1 (CHGesPreis).\nOffen sind jetzt 2 Kranbuchungen mit zusammen CHF 20,00."},
      {"zum EUR-Beleg", "UPDATE Verrechnung SET CHGesPreis = NULL WHERE BelegNr = %1",
       "Offen sind jetzt 2 Kranbuchungen mit zusammen CHF 10,00, davon 1 EUR-Belege."},
      {"übertragen", "UPDATE Verrechnung SET Uebertragen = 'JA' WHERE BelegNr = %1",
       "Nicht mehr offen (übertragen oder gelöscht): Beleg %1.\nOffen sind jetzt 1 Kranbuchungen mit zusammen CHF 10,00."},
      {"gelöscht", "DELETE FROM Verrechnung WHERE BelegNr = %2", "Nicht mehr offen (übertragen oder gelöscht): Beleg %2."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // The reset restores amounts and marks but cannot bring back a deleted booking. The deleting
    // case therefore has to stay last, or the next round would fail at the question about 2
    // bookings.
    gaeste().Execute(T("DELETE FROM Verrechnung WHERE BelegNr NOT IN (?, ?)"), {db::Value(qlonglong(a)), db::Value(qlonglong(b))});
    gaeste().Execute(T("UPDATE Verrechnung SET CHGesPreis = '10', Uebertragen = NULL"));
    const OffeneKranbuchungen o = OffeneKranbuchungenDerKopie(BuchungenLesen(gaeste()));
    ASSERT_EQ(KranuebertragungsFrage(o), T("2 Kranbuchungen mit zusammen CHF 20,00 ins Journal übertragen?"));
    const QString sql = T(f.sql).arg(a).arg(b);
    testing_support::AndererArbeitsplatz(dir() + T("/gaeste.mdb")).Ausfuehren(sql);
    // Taken after the other workstation's change and before the transfer, so that the comparison
    // below shows only what the transfer itself did.
    const QByteArray vorher = testing_support::AndererArbeitsplatz(dir() + T("/gaeste.mdb"))
                                  .Abdruck(T("SELECT * FROM Verrechnung ORDER BY BelegNr"));
    const Kranuebertragung r = KranbuchungenUebertragen(dir(), QDate(2026, 12, 17), o);
    // A changed copy is not an error: fehler stays empty and the reason is in geaendert. A caller
    // has to look at both, or at ok().
    EXPECT_TRUE(r.fehler.isEmpty()) << r.fehler.toStdString();
    EXPECT_TRUE(r.geaendert.startsWith(T("Die offenen Kranbuchungen sind nicht mehr die, nach denen gefragt wurde; es "
                                         "wurde nichts übertragen.")))
        << r.geaendert.toStdString();
    EXPECT_TRUE(r.geaendert.contains(T(f.meldung).arg(a).arg(b))) << r.geaendert.toStdString();
    EXPECT_TRUE(r.markiert.isEmpty());
    EXPECT_EQ(testing_support::AndererArbeitsplatz(dir() + T("/gaeste.mdb"))
                  .Abdruck(T("SELECT * FROM Verrechnung ORDER BY BelegNr")),
              vorher);
    EXPECT_FALSE(QFile::exists(journal::VrsgPfad(dir())));
    EXPECT_FALSE(QFile::exists(vb::Pfad(dir(), T("vrsgexpdatk.ini"))));
  }
  // a booking added elsewhere is one the question did not count
  gaeste().Execute(T("UPDATE Verrechnung SET CHGesPreis = '10', Uebertragen = NULL"));
  const OffeneKranbuchungen o = OffeneKranbuchungenDerKopie(BuchungenLesen(gaeste()));
  // Stored after the copy was taken, so the copy lacks it. The deleting case left one booking of
  // 10, and with this 5 the message names 2 bookings and CHF 15,00.
  const int64_t neu = buchen(Am(7, 5), false, "C", false, "5");
  const Kranuebertragung r = KranbuchungenUebertragen(dir(), QDate(2026, 12, 17), o);
  EXPECT_TRUE(r.geaendert.contains(T("Hinzugekommen: Beleg %1.\nOffen sind jetzt 2 Kranbuchungen mit zusammen CHF 15,00.")
                                       .arg(neu)))
      << r.geaendert.toStdString();
  EXPECT_EQ(offen().size(), 2);
}

TEST_F(Uebersicht, UebertragungsfehlerSchreibenNichts) {
  // einstellungen() is left out on purpose until the first failure has been checked.
  const int64_t n = buchen(Am(5, 5));
  // kont.ini missing
  Kranuebertragung r = KranbuchungenUebertragen(dir(), QDate(2026, 12, 17), OffeneKranbuchungenDerKopie(BuchungenLesen(gaeste())));
  EXPECT_TRUE(r.fehler.startsWith(T("kont.ini"))) << r.fehler.toStdString();
  EXPECT_EQ(offen().size(), 1);
  EXPECT_TRUE(journal().isEmpty());
  EXPECT_FALSE(QFile::exists(vb::Pfad(dir(), T("vrsgexpdatk.ini"))));
  // a total that is no number, named by its receipt number
  einstellungen();
  gaeste().Execute(T("UPDATE Verrechnung SET CHGesPreis = 'zwölf'"));
  const OffeneKranbuchungen o = OffeneKranbuchungenDerKopie(BuchungenLesen(gaeste()));
  // The unreadable total is noticed while the copy is built; the transfer below reports it again
  // and writes nothing.
  EXPECT_TRUE(o.fehler.contains(T("Belegs %1").arg(n))) << o.fehler.toStdString();
  r = KranbuchungenUebertragen(dir(), QDate(2026, 12, 17), o);
  EXPECT_TRUE(r.fehler.contains(T("zwölf")));
  EXPECT_EQ(offen().size(), 1);
  EXPECT_TRUE(journal().isEmpty());
  // only EUR receipts: marked, no journal row
  gaeste().Execute(T("UPDATE Verrechnung SET CHGesPreis = NULL, EUGesPreis = '30'"));
  r = KranbuchungenUebertragen(dir(), QDate(2026, 12, 17), OffeneKranbuchungenDerKopie(BuchungenLesen(gaeste())));
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.markiert.size(), 1);
  // 0 stands for no journal row: EUR receipts are only marked, so the transfer succeeds without a
  // posting.
  EXPECT_EQ(r.journalNr, 0);
  EXPECT_TRUE(journal().isEmpty());
  EXPECT_TRUE(offen().isEmpty());
}

// The window's ">> JOURNAL" pressed with the mouse while another workstation changes an amount:
// nothing is posted, the message says what is open now; asked to show the stored bookings,
// the overview reads them anew and the next press transfers them.
TEST_F(Uebersicht, FensterUebertraegtNurWasEsGefragtHat) {
  einstellungen();
  buchen(Am(5, 5), false, "A", false, "10");
  const int64_t b = buchen(Am(6, 5), false, "B", false, "10");
  auto* w = Kranuebersicht::Vorholen();
  testing_support::AndererArbeitsplatz anderer(dir() + T("/gaeste.mdb"));
  QByteArray vorher;
  // The callback runs while the question is open, after the window has built its copy and before
  // the transfer compares it. This is the gap in which another workstation's change has to be
  // noticed.
  antworten.yes(T("2 Kranbuchungen mit zusammen CHF 20,00 ins Journal übertragen?")).dabei([&] {
    anderer.Ausfuehren(T("UPDATE Verrechnung SET CHGesPreis = '99,00' WHERE BelegNr = ?"), {QVariant(qlonglong(b))});
    vorher = anderer.Abdruck(T("SELECT * FROM Verrechnung ORDER BY BelegNr"));
  });
  antworten.no(T("Die offenen Kranbuchungen sind nicht mehr die"));
  testing_support::Klicken(*w->Command15);
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  // Index 0 is the question, index 1 the refusal that followed it.
  const QString meldung = antworten.texts().value(1);
  EXPECT_TRUE(meldung.contains(T("Geändert: Beleg %1 (CHGesPreis).\nOffen sind jetzt 2 Kranbuchungen mit zusammen CHF "
                                 "109,00.")
                                   .arg(b)))
      << meldung.toStdString();
  EXPECT_EQ(anderer.Abdruck(T("SELECT * FROM Verrechnung ORDER BY BelegNr")), vorher);
  EXPECT_FALSE(QFile::exists(journal::VrsgPfad(dir())));
  EXPECT_EQ(w->Text4->text(), T("20,-"));  // the overview as it was

  // The "no" left the window with its old copy, so it asks about CHF 20,00 again and is refused
  // again. This time "yes" makes it read the stored bookings.
  antworten.yes(T("2 Kranbuchungen mit zusammen CHF 20,00 ins Journal übertragen?"));
  antworten.yes(T("Die offenen Kranbuchungen sind nicht mehr die"));
  testing_support::Klicken(*w->Command15);
  EXPECT_EQ(w->Text4->text(), T("109,-"));
  // Reading anew transfers nothing by itself; it takes another press, with a question that names
  // 109,00.
  EXPECT_EQ(offen().size(), 2);
  antworten.yes(T("2 Kranbuchungen mit zusammen CHF 109,00 ins Journal übertragen?"));
  testing_support::Klicken(*w->Command15);
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  EXPECT_TRUE(offen().isEmpty());
  ASSERT_EQ(journal().size(), 1);
  EXPECT_TRUE(journal()[0].contains(T("|109|109|"))) << journal()[0].toStdString();
  delete w;
}

TEST_F(Uebersicht, FensterTabsSortierungMonatUndJournal) {
  einstellungen();
  buchen(Am(5, 5), false, "Zeller");
  buchen(Am(6, 5), true, "Amman");
  buchen(Am(1, 6), false, "Berger");
  auto* w = Kranuebersicht::Vorholen();
  ASSERT_EQ(w->Grid1->Rows(), 4);
  EXPECT_EQ(w->Grid1->ColWidth(0), 0);
  EXPECT_EQ(w->Text4->text(), T("75,-"));
  EXPECT_EQ(w->Text5->text(), T("30,-"));
  EXPECT_TRUE(w->Text6->text().isEmpty());
  EXPECT_EQ(w->focusWidget(), w->OKButton);
  EXPECT_FALSE(w->Command16->isVisibleTo(w)) << "the export of the last transfer has no place on the window";

  // header sort by name
  testing_support::ZelleKlicken(*w->Grid1, 0, 2);
  EXPECT_EQ(w->Grid1->TextMatrix(1, 2), T("Amman"));
  EXPECT_EQ(w->Grid1->TextMatrix(3, 2), T("Zeller"));
  // a right press on a booking row pops the plans' menu; on the headings nothing
  int planmenue = 0;
  // The menu's entry point is replaced by a counter. Of the three right presses that follow, only
  // the one on row 2 may raise it.
  core::P().dienste.ersetzen(core::einstieg::mousemenu2_mnu8, [&] { ++planmenue; });
  testing_support::ZelleKlicken(*w->Grid1, 0, 2, Qt::RightButton);
  testing_support::ZelleKlicken(*w->Grid1, 2, 2, Qt::RightButton);
  testing_support::UnterDenZeilenKlicken(*w->Grid1, Qt::RightButton);  // below the rows: nothing
  EXPECT_EQ(planmenue, 1);

  w->TabStrip1->setCurrentIndex(1);
  EXPECT_TRUE(w->Grid3->isVisibleTo(w));
  EXPECT_FALSE(w->Grid1->isVisibleTo(w));
  w->Combo1->setEditText(T("2010"));
  w->Combo2->setCurrentIndex(4);
  // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so the test
  // sends it itself. Index 4 is May, as the list starts at 0.
  w->Combo2->activated(4);
  ASSERT_EQ(w->Grid3->Rows(), 3);
  EXPECT_EQ(w->Grid3->TextMatrix(1, 2), T("Amman"));  // in Grid1's sorted order
  EXPECT_EQ(w->Text1->text(), T("37,5,-"));
  EXPECT_EQ(w->Text2->text(), T("30,-"));
  EXPECT_EQ(blatt(w, w->Command3), T("Kranbetrieb, vom Mai2010"));
  EXPECT_EQ(blatt(w, w->Command2), T("Krangebühren-Serwin"));
  w->TabStrip1->setCurrentIndex(0);
  w->TabStrip1->setCurrentIndex(1);
  // Leaving the tab and coming back empties the month list down to two columns, but the month's
  // totals stay in their boxes.
  EXPECT_EQ(w->Grid3->Cols(), 2);
  EXPECT_EQ(w->Text1->text(), T("37,5,-"));

  // article evaluation of May in the left panel
  w->TabStrip1->setCurrentIndex(2);
  w->Combo3->setEditText(T("2010"));
  w->Combo4->setCurrentIndex(4);
  w->Combo4->activated(4);
  // The heading and the three catalogue articles. Slip is listed with 0 although May has no
  // booking of it, and both rows named Kran are kept.
  ASSERT_EQ(w->GridA1->Rows(), 4);
  EXPECT_EQ(w->GridA1->TextMatrix(1, 0), T("Kran"));
  // Quantities are added across currencies, 3 from the CHF and 3 from the EUR booking, while the
  // amounts stay apart in their columns.
  EXPECT_EQ(w->GridA1->TextMatrix(1, 1), T("6"));
  EXPECT_EQ(w->GridA1->TextMatrix(1, 2), T("37,5"));
  EXPECT_EQ(w->GridA1->TextMatrix(1, 3), T("30"));
  EXPECT_EQ(w->GridA1->TextMatrix(3, 0), T("Slip"));
  EXPECT_EQ(w->GridA1->TextMatrix(3, 1), T("0"));
  EXPECT_EQ(w->GridA2->Rows(), 2);  // the other panel untouched
  EXPECT_EQ(blatt(w, w->Command13), T("Artikelauswertung, Mai2010"));

  // the transfer: asked, posted, the copy marked; a second press finds nothing
  antworten.yes(T("3 Kranbuchungen mit zusammen CHF 75,00 ins Journal übertragen?"));
  w->Command15->click();
  EXPECT_EQ(journal().size(), 1);
  EXPECT_TRUE(offen().isEmpty());
  // The window keeps the bookings it has just transferred; the export by Command16 below needs
  // them.
  EXPECT_EQ(w->GridV.size(), 3);
  EXPECT_EQ(w->Text6->text(), vb::FormatDatum(QDate::currentDate()));
  EXPECT_EQ(blatt(w, w->Command16), T("Kranbetrieb"));
  antworten.ok(T("Es gibt keine Kranbuchungen, die noch nicht übertragen sind."));
  w->Command15->click();
  EXPECT_EQ(journal().size(), 1);
  EXPECT_TRUE(antworten.allUsed());
  delete w;
}

// The booking list gives its columns 800 twips: a date shows whole ("20.12.2010", never
// "20.12.201"), as do the amounts and the headings ("CH-GesPreis"), in the month list too.
TEST_F(Uebersicht, DatenUndBetraegeGanz) {
  buchen(Am(20, 12), false, "Muster", true, "12345,75");
  buchen(Am(21, 12), true);
  auto* w = Kranuebersicht::Vorholen();
  w->show();
  QCoreApplication::processEvents();
  ASSERT_EQ(w->Grid1->Rows(), 3);
  const int datum = 1;
  EXPECT_EQ(w->Grid1->TextMatrix(1, datum), T("20.12.2010"));
  EXPECT_EQ(w->Grid1->GezeigterText(1, datum), T("20.12.2010"));
  // Guards the point of the test: 800 twips are about 53 pixels at 15 twips each, too narrow for
  // the date. If the column were wide enough, the check above would pass without proving anything.
  EXPECT_LT(w->Grid1->ColWidth(datum) / 15,
            w->Grid1->fontMetrics().horizontalAdvance(T("20.12.2010")) + grid::FlexGrid::kZellrand);
  EXPECT_EQ(testing_support::AbgeschnitteneWerte(*w->Grid1), "");
  w->TabStrip1->setCurrentIndex(1);
  w->Combo1->setEditText(T("2010"));
  w->Combo2->setCurrentIndex(11);
  w->Combo2->activated(11);
  ASSERT_EQ(w->Grid3->Rows(), 3);
  EXPECT_EQ(testing_support::AbgeschnitteneWerte(*w->Grid3), "");
  delete w;
}

TEST_F(Uebersicht, SpaltenansichtImFenster) {
  buchen(Am(5, 5));
  QStringList items(26, T("1200"));
  items[0] = T("0");
  items[4] = T("0");
  ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(vb::Pfad(dir(), T("kranl.ini")), items));
  auto* w = Kranuebersicht::Vorholen();
  // The check boxes start at column 1, so Check[3] belongs to column 4 and Check[4] to column 5.
  EXPECT_FALSE(w->Check[3]->isChecked());
  EXPECT_EQ(w->Grid1->ColWidth(4), 0);
  EXPECT_EQ(w->Grid1->ColWidth(5), 1200);
  EXPECT_EQ(w->Grid1->ColWidth(30), w->Grid1->ColWidth(31));  // beyond the view: untouched
  // ticking a column hidden when read keeps it 0 wide until saved; "x" of article 2 hides 11-16
  w->Check[3]->click();
  EXPECT_EQ(w->Grid1->ColWidth(4), 0);
  // Article 2 takes the six columns after article 1's, 5 + 6 = 11 up to 16.
  w->Gruppenknoepfe[3]->click();
  for (int c = 11; c <= 16; ++c) EXPECT_EQ(w->Grid1->ColWidth(c), 0) << c;
  w->Check[4]->click();  // cleared and ticked again: back at its width
  w->Check[4]->click();
  EXPECT_EQ(w->Grid1->ColWidth(5), 1200);
  w->Command12->click();
  EXPECT_TRUE(w->Frame1->isVisibleTo(w));
  w->Command5->click();
  EXPECT_FALSE(w->Frame1->isVisibleTo(w));
  // Saving gives the ticked column, still 0 wide, the default of 800, in the grid as well as in
  // the file.
  EXPECT_EQ(w->Grid1->ColWidth(4), 800);
  const std::optional<QStringList> gelesen = vb::Einstellungsdatei::Lesen(vb::Pfad(dir(), T("kranl.ini")));
  ASSERT_TRUE(gelesen);
  EXPECT_EQ(gelesen->value(4), T("800"));
  EXPECT_EQ(gelesen->value(11), T("0"));
  EXPECT_EQ(gelesen->value(5), T("1200"));
  delete w;
}

TEST_F(Uebersicht, UnlesbareGaestedatenbank) {
  {
    QFile f(vb::Pfad(dir(), T("gaeste.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Bytes that form no database, so opening has to fail although the file exists.
    f.write(QByteArray(4096, 'x'));
  }
  // Scripted before the window is made, because the message already appears while it loads its
  // list. The window still opens, with only its heading row and a turnover of zero.
  antworten.ok(T("gaeste.mdb kann nicht gelesen werden"));
  auto* w = Kranuebersicht::Vorholen();
  EXPECT_EQ(w->Grid1->Rows(), 1);
  EXPECT_EQ(w->Text4->text(), T("0,-"));
  EXPECT_TRUE(antworten.allUsed());
  delete w;
}

TEST_F(Uebersicht, MonatslisteDruckenMitSpaltenansicht) {
  buchen(Am(5, 5), false, "Zeller");
  auto* w = Kranuebersicht::Vorholen();
  w->Check[2]->click();  // "Bootsnummer" switched off: neither in the month list nor printed
  w->TabStrip1->setCurrentIndex(1);
  w->Combo1->setEditText(T("2010"));
  w->Combo2->setCurrentIndex(4);
  w->Combo2->activated(4);
  // The hidden state is carried over from the booking list to the month list, where the column
  // keeps its index and is only 0 wide.
  EXPECT_EQ(w->Grid3->ColWidth(3), 0);
  antworten.cancel(QString());
  w->Command4->click();  // cancelled: nothing printed
  const QString pdf = dir() + T("/monat.pdf");
  // The scripted answer to the print dialog sends the output to a PDF file, whose text can then be
  // read back.
  antworten.print(QString(), [&](QPrinter& q) { q.setOutputFileName(pdf); });
  w->Command4->click();
  const QString text = testing_support::PdfText(pdf);
  EXPECT_TRUE(text.contains(T("Kranbetrieb, vom Mai2010"))) << text.toStdString();
  // 36 columns share the page: the list prints at its smallest size and the texts are cut to
  // their columns, but a date prints whole; no boat-number column
  EXPECT_TRUE(text.contains(QRegularExpression(T("Dat\\w*\\s+Na\\w*\\s+Wer")))) << text.toStdString();
  EXPECT_TRUE(text.contains(T("05.05.2010"))) << text.toStdString();
  // Only the start of "Zeller" is expected, since the narrow column may cut the rest. "ZH", the
  // start of the boat number, has to be missing altogether.
  EXPECT_TRUE(text.contains(T("Zell")));
  EXPECT_FALSE(text.contains(T("ZH")));
  EXPECT_TRUE(antworten.allUsed());
  delete w;
}

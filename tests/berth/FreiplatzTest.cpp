// The guest-letting state, the release dialog, the free-berth finder, the overview with its
// Excel export and the list print, on the fixture harbour.
#include "berth/DlgPrintConf6.h"
#include "berth/dlgPlatzfreigabe.h"
#include "berth/dlgfreiplatzsucher.h"
#include "berth/model/Freiplatz.h"
#include "core/frmMain.h"
#include "core/model/Gastfreigabe.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Dokumente.h"
#include "platform/office/Zip.h"
#include "platform/rtf/Rtf.h"
#include "db/Spalten.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"
#include "support/Arbeitsplatz.h"
#include "support/Desktop.h"
#include "support/Hafen.h"
#include "support/Kalenderblick.h"
#include "support/Maus.h"
#include "support/Responder.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QScreen>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

// Follows the guest release of a berth from the two columns that hold it, GastBelegt and
// FreigabeBis, to the dialogs, plans, export and print that show it. A flag of -1 means taken, 0
// or Null means free, and the date can limit the release. Tests seed rows with setzen or
// freiePlaetze, act through the core functions or a dialog, and compare what is stored as a
// Zustand. The seeding has to come before a dialog is opened, since the lists are filled on
// opening. The dialogs live as single instances, so tests unload them or deliver their pending
// deletion before asking Geladen.
struct Zustand {
  db::Value gast;
  db::Value bis;
  // Null is compared apart from the content, so {Null, x} and {0, x} are different states even if
  // toInt gives the same number for both.
  bool operator==(const Zustand& o) const {
    return gast.isNull() == o.gast.isNull() && gast.toInt() == o.gast.toInt() && bis.isNull() == o.bis.isNull() &&
           bis.toString() == o.bis.toString();
  }
};
// Lets a failed comparison print the pair readably, such as "0/5.7.2031" or "-1/Null".
std::ostream& operator<<(std::ostream& os, const Zustand& z) {
  return os << (z.gast.isNull() ? std::string("Null") : std::to_string(z.gast.toInt())) << "/"
            << (z.bis.isNull() ? std::string("Null") : z.bis.toString().toStdString());
}

class FreiplatzTest : public ::testing::Test {
 protected:
  Hafen hafen;
  const db::Database& marina() const { return hafen.zustand.dbMarina; }

  // Gives 0 for a number without a row, the same key the release dialog is opened with when there
  // is no berth.
  int64_t id(int nummer) const {
    db::Recordset rs = marina().OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"),
                                              {db::Value(nummer)}, db::Art::Snapshot);
    return rs.Eof() ? 0 : rs(0).toLongLong();
  }
  // The column order of the SELECT has to match the member order of Zustand, because the result is
  // built by position. The row must exist.
  Zustand zustand(int nummer) const {
    db::Recordset rs = marina().OpenRecordset(
        QStringLiteral("SELECT GastBelegt, FreigabeBis FROM Liegeplatz WHERE RNummer = ?"), {db::Value(nummer)},
        db::Art::Snapshot);
    return {rs(0), rs(1)};
  }
  // Overwrites more than the two state columns: without further arguments jetty, width and length
  // become Null, while PlatzNr is kept by the IFNULL. With a width given, the length becomes "8".
  // Calling setzen(100001, F, N) after freiePlaetze therefore takes that berth's jetty and width
  // away again.
  void setzen(int nummer, const db::Value& gast, const db::Value& bis, const QString& steg = QString(),
              const QString& platzNr = QString(), const db::Value& breite = db::Value()) const {
    marina().Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = ?, FreigabeBis = ?, Steg = ?, "
                                    "PlatzNr = IFNULL(?, PlatzNr), PlatzBreite = ?, PlatzLaenge = ? WHERE RNummer = ?"),
                     {gast, bis, steg.isNull() ? db::Value() : db::Value(steg),
                      platzNr.isNull() ? db::Value() : db::Value(platzNr), breite,
                      breite.isNull() ? db::Value() : db::Value(QStringLiteral("8")), db::Value(nummer)});
  }
  // Free berths: 100001 (jetty "10", no. "9", 2,5 m, for good), 100002 (jetty "2", no. "10",
  // 3 m, until 1.1.2099, flag Null), 100003 (jetty "B", no. "11", 3,5 m, empty end date),
  // 100101 (no jetty, no. "12", no width, until 5.7.2006); 100102 has no. "9" too but is
  // taken; every other berth is taken.
  void freiePlaetze() const {
    // Everything is taken first, so the free berths are exactly those set below.
    marina().Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = -1"));
    setzen(100001, db::Value(false), db::Value(), QStringLiteral("10"), QStringLiteral("9"), db::Value(QStringLiteral("2,5")));
    setzen(100002, db::Value(), db::Value(QStringLiteral("1.1.2099")), QStringLiteral("2"), QStringLiteral("10"),
           db::Value(QStringLiteral("3")));
    setzen(100003, db::Value(false), db::Value(QString()), QStringLiteral("B"), QStringLiteral("11"),
           db::Value(QStringLiteral("3,5")));
    setzen(100101, db::Value(false), db::Value(QStringLiteral("5.7.2006")), QString(), QStringLiteral("12"));
    setzen(100102, db::Value(true), db::Value(), QStringLiteral("2"), QStringLiteral("9"), db::Value(QStringLiteral("2,4")));
  }
  // The PrimaryIDs of the selected objects of plan i.
  QStringList markiert(int i) const {
    QStringList ids;
    for (map::MapObject o : hafen.plan(i)->Map1->Objects())
      if (o.IsSelected()) ids << o.PrimaryID();
    // Sorted, so that the comparison doesn't depend on the order of the objects in the plan.
    ids.sort();
    return ids;
  }
  // A berth's colour on the plan is tested through its layer: "Liegeplatz_FREI" when released,
  // "Liegeplatz" otherwise.
  QString layer(int i, const QString& id) const { return hafen.objekt(i, id).layer().Name(); }
  // Starts at row 1 because row 0 is the header. A list without hits that keeps one blank row
  // gives one empty string, not an empty list.
  static QStringList spalte(const grid::FlexGrid* g, int c) {
    QStringList s;
    for (int r = 1; r < g->Rows(); ++r) s << g->TextMatrix(r, c);
    return s;
  }
  // The release dialog on the berth, with its row as its opener showed it: as stored now.
  berth::dlgPlatzfreigabe* freigabe(int nummer) const {
    // qint64 and int64_t can be different C++ types of the same size, hence the cast. The row read
    // here is what OK later compares with the database.
    const db::Value k(static_cast<qint64>(id(nummer)));
    return berth::dlgPlatzfreigabe::Oeffnen(
        id(nummer), core::Gezeigt::Lesen(marina(), QStringLiteral("Liegeplatz"), QStringLiteral("ID"),
                                         QStringLiteral("ID = ?"), {k}));
  }
  // Qt holds back a deleteLater until control returns to an event loop, and a test runs none.
  // Delivering these events by hand makes the closed dialog really go, so that Geladen can turn
  // false.
  static void aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// --- the guest-letting state -------------------------------------------------------------------

TEST_F(FreiplatzTest, EveryChangeOfTheStateWritesItsColumns) {
  // The flag's three stored forms: taken, released and never set.
  const db::Value T(-1), F(0), N;
  const db::Value alt(QStringLiteral("3.4.2020"));
  // One change of state: tun runs it and reports success, with a reason in the QString on failure.
  struct Fall {
    const char* name;
    Zustand vorher;
    std::function<bool(QString*)> tun;
    Zustand nachher;
  };
  const int64_t a = id(100001), b = id(100002);
  // Most cases turn the flag and leave the date alone. The exceptions are the release until a
  // date, which writes both columns, and the last two, which write the date and leave the flag.
  // "release the selected" starts from Null to show that 0 is really stored and not just read as
  // free.
  const std::vector<Fall> faelle = {
      {"release for good keeps the date", {T, alt}, [&](QString* f) { return core::FreigabeStaendig(a, f); }, {F, alt}},
      {"release until a date", {T, N}, [&](QString* f) { return core::FreigabeBisDatum(a, QStringLiteral("5.7.2006"), f); },
       {F, db::Value(QStringLiteral("5.7.2006"))}},
      {"cancel a release", {F, alt}, [&](QString* f) { return core::FreigabeAufheben(a, f); }, {T, alt}},
      {"release the selected", {N, alt}, [&](QString* f) { return core::PlaetzeFreigeben({a}, f); }, {F, alt}},
      {"occupy the selected", {F, N}, [&](QString* f) { return core::PlaetzeBelegen({a}, f); }, {T, N}},
      {"guest rental", {F, alt}, [&](QString* f) { return core::GastVermietet({a}, f); }, {T, alt}},
      {"departure confirmed", {T, alt}, [&](QString* f) { return core::AbreiseBestaetigt({a}, f); }, {F, alt}},
      {"data sheet ticked", {F, N}, [&](QString* f) { return core::DatenblattGastBelegt(a, true, f); }, {T, N}},
      {"data sheet clear", {T, N}, [&](QString* f) { return core::DatenblattGastBelegt(a, false, f); }, {F, N}},
      {"tenant booked out", {F, alt}, [&](QString* f) { return core::FreigabeDatumLoeschen(a, f); }, {F, N}},
      {"re-assigned from the swap list", {T, N},
       [&](QString* f) { return core::FreigabeDatumUebernehmen(a, QStringLiteral("1.2.2030"), f); },
       {T, db::Value(QStringLiteral("1.2.2030"))}},
  };
  for (const Fall& fall : faelle) {
    // Each case starts from its own state, so neither the order of the table nor an earlier
    // failure affects the next one.
    setzen(100001, fall.vorher.gast, fall.vorher.bis);
    QString fehler;
    EXPECT_TRUE(fall.tun(&fehler)) << fall.name << ": " << fehler.toStdString();
    EXPECT_EQ(zustand(100001), fall.nachher) << fall.name;
  }

  // relocation: the date moves with the tenant, the flags stay
  setzen(100001, F, alt);
  // The two berths start with different flags, {0, 3.4.2020} and {-1, Null}, so a flag moved along
  // with the date would show up in the comparison.
  setzen(100002, T, N);
  ASSERT_TRUE(core::FreigabeDatumUmziehen(a, b));
  EXPECT_EQ(zustand(100001), (Zustand{F, N}));
  EXPECT_EQ(zustand(100002), (Zustand{T, alt}));
}

TEST_F(FreiplatzTest, RefusedChangesWriteNothing) {
  hafen.zustand.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET PlatzNr = '7' WHERE RNummer = 100001"));
  // Leaves PlatzNr at '7', because setzen keeps the number when none is passed; the message below
  // names it.
  setzen(100001, db::Value(-1), db::Value(QStringLiteral("3.4.2020")));
  QString fehler;
  EXPECT_FALSE(core::FreigabeAufheben(id(100001), &fehler));
  EXPECT_EQ(fehler, QStringLiteral("Freigabe für Platz Nr: 7 bereits aufgehoben !"));
  // A word, a day that February doesn't have, a date in year-first notation and an empty text:
  // each is refused with the same reason.
  for (const char* kein : {"morgen", "31.2.2024", "2024-01-05", ""}) {
    EXPECT_FALSE(core::FreigabeBisDatum(id(100001), QString::fromUtf8(kein), &fehler)) << kein;
    EXPECT_TRUE(fehler.contains(QStringLiteral("kein gültiges Datum"))) << fehler.toStdString();
  }
  EXPECT_EQ(zustand(100001), (Zustand{db::Value(-1), db::Value(QStringLiteral("3.4.2020"))}));
  // a group with an unknown key is refused whole
  setzen(100002, db::Value(0), db::Value());
  // The known berth stands first in the group, so a function that wrote key by key would already
  // have set it to -1 before it met 999999.
  EXPECT_FALSE(core::PlaetzeBelegen({id(100002), 999999}, &fehler));
  EXPECT_EQ(zustand(100002).gast.toInt(), 0);
  // a stored Null reads as released
  EXPECT_FALSE(core::GastBelegtLesen(db::Value()));
  EXPECT_TRUE(core::GastBelegtLesen(db::Value(-1)));
}

TEST_F(FreiplatzTest, LoginEndsReleasesWhoseDayHasPassed) {
  // The day is passed in, so the result doesn't depend on the clock.
  const QDate heute(2024, 6, 10);
  setzen(100001, db::Value(0), db::Value(QStringLiteral("10.6.2024")));   // today: survives
  setzen(100002, db::Value(0), db::Value(QStringLiteral("09.06.2024")));  // yesterday: ends
  setzen(100003, db::Value(0), db::Value());                               // no date: left alone
  setzen(100101, db::Value(-1), db::Value(QStringLiteral("1.1.2020")));   // let to a guest: date cleared
  setzen(100102, db::Value(0), db::Value(QStringLiteral("irgendwann")));  // no date: left alone
  // Two rows change: 100002 loses its release and its date, 100101 is taken already and loses just
  // the date. The day of the end date still counts as released, so 100001 stays.
  EXPECT_EQ(core::GastfreigabenZuruecksetzen(heute), 2);
  EXPECT_EQ(zustand(100001), (Zustand{db::Value(0), db::Value(QStringLiteral("10.6.2024"))}));
  EXPECT_EQ(zustand(100002), (Zustand{db::Value(-1), db::Value()}));
  EXPECT_EQ(zustand(100003), (Zustand{db::Value(0), db::Value()}));
  EXPECT_EQ(zustand(100101), (Zustand{db::Value(-1), db::Value()}));
  EXPECT_EQ(zustand(100102).bis.toString(), QStringLiteral("irgendwann"));
}

// --- the release dialog ------------------------------------------------------------------------

TEST_F(FreiplatzTest, ReleaseDialogWritesTheBerthItOpenedOn) {
  // Both berths start as taken; 100002 is the one that must not change.
  setzen(100001, db::Value(-1), db::Value());
  setzen(100002, db::Value(-1), db::Value());
  // Set before the dialog opens, which takes its Text2 from this panel of the status bar.
  hafen.haupt()->sbStatusBar->setText(3, QStringLiteral("Nr: 1 bei A"));
  auto* dlg = freigabe(100001);
  EXPECT_EQ(dlg->Text2->text(), QStringLiteral("Nr: 1 bei A"));
  EXPECT_EQ(dlg->Label4->text(), vb::FormatDatum(QDate::currentDate()));
  EXPECT_TRUE(dlg->Image2->isVisible());
  EXPECT_FALSE(dlg->Image1->isVisible());

  {
    ScriptedResponder r;
    // Check1 is clear and Text4 is empty, so OK has no period to write and the dialog stays open.
    dlg->OKButton->click();  // neither for good nor a date
    dlg->Command1->click();
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("kein Zeitraum angegeben !"), QStringLiteral("kein Drucker angeschlossen")}));
  }
  // a day before the start date: message, the end date becomes the start date
  dlg->Text5->setText(QStringLiteral("10.6.2030"));
  {
    ScriptedResponder r;
    // The clicked day is measured against the start date in Text5: 5 June 2030 lies before 10 June
    // 2030 and is refused.
    dlg->MonthView1_DateClick(QDate(2030, 6, 5));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Datum liegt in der Vergangenheit!")});
  }
  EXPECT_EQ(dlg->Text4->text(), QStringLiteral("10.6.2030"));
  EXPECT_TRUE(dlg->Image1->isVisible());
  // With no start date the click can't be too early; today's date from Label4 is filled in as the
  // start.
  dlg->Text5->clear();
  dlg->MonthView1_DateClick(QDate(2031, 7, 5));
  EXPECT_EQ(dlg->Text4->text(), QStringLiteral("5.7.2031"));  // no leading zeros
  EXPECT_EQ(dlg->Text5->text(), dlg->Label4->text());
  dlg->Text5->clear();
  dlg->Command2->click();
  EXPECT_EQ(dlg->Text5->text(), dlg->Label4->text());

  // a typed text that is no date: message, nothing written, still open
  dlg->Text4->setText(QStringLiteral("bald"));
  {
    ScriptedResponder r;
    dlg->OKButton->click();
    // The number of messages is checked and not the wording.
    ASSERT_EQ(r.asked().size(), 1u);
  }
  EXPECT_TRUE(berth::dlgPlatzfreigabe::Geladen());
  EXPECT_EQ(zustand(100001).gast.toInt(), -1);

  // another berth selected meanwhile: OK still writes the opened one and recolours it alone
  auto& rs = hafen.zustand.rsLiegeplatz;
  // Moves the shared recordset, and the next lines the plan selection, to 100002. Code that took
  // its berth from either of them instead of from the opened dialog would now release the wrong
  // one. The index has to be set before Seek, which searches by it.
  rs.setIndex(QStringLiteral("RNummer"));
  rs.Seek(QStringLiteral("="), {db::Value(100002)});
  hafen.auswaehlen(0, {QStringLiteral("100002")});
  dlg->Text4->setText(QStringLiteral("5.7.2031"));
  dlg->OKButton->click();
  // The dialog is deleted with a delay, so without this call Geladen would still be true.
  aufraeumen();
  EXPECT_FALSE(berth::dlgPlatzfreigabe::Geladen());
  EXPECT_EQ(zustand(100001), (Zustand{db::Value(0), db::Value(QStringLiteral("5.7.2031"))}));
  EXPECT_EQ(zustand(100002).gast.toInt(), -1);
  EXPECT_EQ(layer(0, QStringLiteral("100001")), QStringLiteral("Liegeplatz_FREI"));
  EXPECT_EQ(layer(0, QStringLiteral("100002")), QStringLiteral("Liegeplatz"));
  // OK has also cleared the selection, which was on 100002.
  EXPECT_TRUE(markiert(0).isEmpty());

  // cancelling the release puts the objects back
  ASSERT_TRUE(core::FreigabeAufheben(id(100001)));
  // Recolours by the stored state, so it has to run after the release was cancelled. It is static
  // and works although the dialog is gone by now.
  berth::dlgPlatzfreigabe::GrafikUPDATE2(id(100001));
  EXPECT_EQ(layer(0, QStringLiteral("100001")), QStringLiteral("Liegeplatz"));
}

// Another workstation lets the berth while the release dialog shows it: OK releases nothing,
// names the berth and what changed, and the dialog shows the berth as it is now; the next OK
// releases it as then shown.
TEST_F(FreiplatzTest, ReleaseDialogReleasesTheBerthOnlyAsItShowedIt) {
  setzen(100001, db::Value(-1), db::Value());
  auto* dlg = freigabe(100001);
  // Kept to show further down that the text really changed and was not "P-Belegt" from the start.
  const QString vorher = dlg->Text3->text();
  // Written after the dialog took its picture of the row. The temporary workstation ends with this
  // statement, before OK is pressed.
  testing_support::AndererArbeitsplatz(marina().path())
      .Ausfuehren(
          QStringLiteral("UPDATE Liegeplatz SET Belegung = 'P-Belegt', Ad1Name = 'Neu' WHERE RNummer = 100001"));
  dlg->Check1->setChecked(true);
  {
    ScriptedResponder r;
    // The message has to list the two changed columns by name; the flag was not changed and is not
    // among them.
    r.ok(QStringLiteral("(Liegeplatz 1: Belegung, Ad1Name); er wurde nicht freigegeben."));
    testing_support::Klicken(*dlg->OKButton);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  EXPECT_NE(vorher, QStringLiteral("P-Belegt"));
  EXPECT_EQ(dlg->Text3->text(), QStringLiteral("P-Belegt")) << "the berth as it is now";
  EXPECT_EQ(zustand(100001).gast.toInt(), -1);
  EXPECT_TRUE(berth::dlgPlatzfreigabe::Geladen());
  // No message is scripted this time: the dialog has reread the row, so what it shows and what is
  // stored agree. Check1 is still ticked, so the berth is released for good.
  testing_support::Klicken(*dlg->OKButton);
  aufraeumen();
  EXPECT_EQ(zustand(100001).gast.toInt(), 0);
  EXPECT_FALSE(berth::dlgPlatzfreigabe::Geladen());
}

TEST_F(FreiplatzTest, ReleaseDialogOnNoBerthWritesNothing) {
  // With each flag at -1, a 0 found at the end could come from nowhere but the dialog.
  marina().Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = -1"));
  auto* dlg = berth::dlgPlatzfreigabe::Oeffnen(0, {});  // opened on no berth
  EXPECT_EQ(dlg->PlatzId(), 0);
  EXPECT_EQ(dlg->Text3->text(), QString());
  // Gives a valid period, so that the refusal is due to the lacking berth and not to "kein
  // Zeitraum angegeben !".
  dlg->Check1->setChecked(true);
  ScriptedResponder r;
  dlg->OKButton->click();
  EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Kein Liegeplatz ausgewählt.")});
  db::Recordset frei = marina().OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Liegeplatz WHERE GastBelegt = 0"));
  EXPECT_EQ(frei(0).toInt(), 0);
  // The refused OK leaves the dialog loaded, so the test has to unload it.
  berth::dlgPlatzfreigabe::Entladen();
}

// --- the finder --------------------------------------------------------------------------------

TEST(FreiplatzSuche, WidthSearchDateFilterAndMargin) {
  // Builds a row in the layout of the master list: the width is at index 2 and the end of the
  // release at index 5.
  auto zeile = [](const char* breite, const char* freigabe) {
    return QStringList{QString(), QString(), QString::fromUtf8(breite), QString(), QString(), QString::fromUtf8(freigabe)};
  };
  const QList<QStringList> master = {zeile("2,4", "ständig"), zeile("2,5", "1.1.2030"), zeile("3", ""),
                                     zeile("", "31.12.2029"), zeile("3,01", "x"), zeile("breit", "ständig")};
  // The widths in the master differ from each other, so they are enough to tell which rows were
  // hit, and in which order.
  auto breiten = [](const QList<QStringList>& z) {
    QStringList b;
    for (const QStringList& r : z) b << r[2];
    return b;
  };
  struct Fall {
    const char* breite;
    const char* marge;
    QStringList erwartet;
  };
  // The margin spans a range from the width to width plus margin, in either direction: 3 with -0,5
  // and 2,5 with 0,5 both mean 2,5 to 3. The row with 3,01 is just outside. Input that is no
  // number finds nothing.
  const Fall faelle[] = {
      {"3", "-0,5", {QStringLiteral("2,5"), QStringLiteral("3")}},  // both bounds, master order
      {"2,5", "0,5", {QStringLiteral("2,5"), QStringLiteral("3")}},
      {"3", "0,00", {QStringLiteral("3")}},
      {"0", "0", {}},                                               // an empty width never
      {"drei", "0", {}},
      {"3", "viel", {}},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(breiten(berth::BreitenSuche(master, QString::fromUtf8(f.breite), QString::fromUtf8(f.marge))), f.erwartet)
        << f.breite << " " << f.marge;
  // The day itself passes, so 1.1.2030 stays while 31.12.2029 goes. "ständig" passes for any day;
  // an empty text and "x" don't. The width plays no part, which is why "breit" is kept.
  EXPECT_EQ(breiten(berth::DatumsFilter(master, QDate(2030, 1, 1))), (QStringList{QStringLiteral("2,4"), QStringLiteral("2,5"), QStringLiteral("breit")}));
  // The result is the next start value, so errors would add up: in binary floating point 0.2 + 0.1
  // is 0.30000000000000004, but the box must show "0,3". Zero comes out as "0", not as "0,00".
  EXPECT_EQ(berth::MargeVerschieben(QStringLiteral("0,00"), 0.1), QStringLiteral("0,1"));
  EXPECT_EQ(berth::MargeVerschieben(QStringLiteral("0,1"), 0.1), QStringLiteral("0,2"));
  EXPECT_EQ(berth::MargeVerschieben(QStringLiteral("0,2"), 0.1), QStringLiteral("0,3"));
  EXPECT_EQ(berth::MargeVerschieben(QStringLiteral("0,1"), -0.1), QStringLiteral("0"));
  EXPECT_EQ(berth::MargeVerschieben(QStringLiteral("0"), -0.1), QStringLiteral("-0,1"));
}

TEST_F(FreiplatzTest, FinderListsSearchesMarksAndKeepsTheMargin) {
  freiePlaetze();
  // a short lps.ini is damaged: named, margin "0,00"
  hafen.dirs.schreiben(QStringLiteral("programm/lps.ini"), "\"0,7\"\r\n");
  berth::dlgfreiplatzsucher* f = nullptr;
  {
    // Has to exist before Vorholen, because the damaged file is reported while the finder opens.
    ScriptedResponder kurz;
    kurz.ok(QStringLiteral("lps.ini ist beschädigt: sie enthält 1 Eintrag statt 2. Die Marge ist „0,00“."));
    f = berth::dlgfreiplatzsucher::Vorholen();
    EXPECT_TRUE(kurz.allUsed()) << kurz.texts().join(u'|').toStdString();
  }
  EXPECT_TRUE(hafen.zustand.bFreiplatzsucherOffen);
  EXPECT_EQ(f->Text3->text(), QStringLiteral("0,00"));
  // 8610 / 15 is 574 pixels; after a row click the height is 5505 / 15, which is 367.
  EXPECT_EQ(f->width(), 8610 / 15);
  EXPECT_TRUE(f->Command6->isEnabled());  // the guest rental is registered
  // opening: sorted by number, numbers as numbers; "ständig" for no end date
  EXPECT_EQ(spalte(f->Grid1, 1), (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")}));
  // Row 1 is berth no. "9": sorted as text, "10" would have come first. Its end date is Null,
  // which is shown as "ständig".
  EXPECT_EQ(f->Grid1->TextMatrix(1, 5), QStringLiteral("ständig"));
  EXPECT_EQ(f->Grid1->TextMatrix(1, 4), QStringLiteral("100001"));
  EXPECT_EQ(f->Grid1->TextMatrix(0, 4), QString());
  // The four free berths of freiePlaetze, including 100002 with its Null flag and 100003 with an
  // empty end date.
  EXPECT_EQ(f->Master().size(), 4);
  EXPECT_EQ(f->Master()[0][4], QStringLiteral("100001"));  // master keeps the stored order

  // width search with margin -0,5: 2,5 and 3, both plans marked
  f->Text3->setText(QStringLiteral("-0,5"));
  // Changing the width box starts the search at once, so the margin has to be set before it.
  f->Text5->setText(QStringLiteral("3"));
  // The range is 2,5 to 3, so 100003 with 3,5 m is out and so is 100101, which has no width.
  EXPECT_EQ(spalte(f->Grid1, 4), (QStringList{QStringLiteral("100001"), QStringLiteral("100002")}));
  EXPECT_EQ(markiert(0), (QStringList{QStringLiteral("100001"), QStringLiteral("100002")}));
  EXPECT_TRUE(markiert(1).isEmpty());
  // no hit: header and one empty row, nothing marked
  f->Text5->setText(QStringLiteral("7"));
  EXPECT_EQ(f->Grid1->Rows(), 2);
  EXPECT_EQ(f->Grid1->TextMatrix(1, 4), QString());
  EXPECT_TRUE(markiert(0).isEmpty());
  // emptying the box searches with "0"
  f->Command5->click();
  EXPECT_EQ(f->Text5->text(), QStringLiteral("0"));

  // margin arrows search the visible box
  f->Text3->setText(QStringLiteral("0,00"));
  // With margin 0,1 the range is 2,3 to 2,4. The berth with 2,4 m is taken and not in the list, so
  // there is no hit. The second press widens the range to 2,5 and finds 100001.
  f->Text5->setText(QStringLiteral("2,3"));
  f->Command3->click();
  EXPECT_EQ(f->Text3->text(), QStringLiteral("0,1"));
  EXPECT_EQ(f->Grid1->Rows(), 2);
  f->Command3->click();
  EXPECT_EQ(f->Text3->text(), QStringLiteral("0,2"));
  EXPECT_EQ(spalte(f->Grid1, 4), QStringList{QStringLiteral("100001")});

  // date filter: "ständig" and a later date pass, empty and earlier ones not; trailing row stays
  f->DatumFiltern(QDate(2030, 1, 1));
  // The filter works on the master list and not on the last hits, so 100002 is back. 100003 has an
  // empty end date and 100101 ended in 2006; the empty string is the trailing row.
  EXPECT_EQ(spalte(f->Grid1, 4), (QStringList{QStringLiteral("100001"), QStringLiteral("100002"), QString()}));

  // row click: summary, rental strip, the berth of the row's number (not the other "9")
  f->ZeileKlicken(1);
  EXPECT_EQ(f->Text4->text(), QStringLiteral("10, PNr: 9, PB: 2,5m, PL: 8m"));
  EXPECT_EQ(f->height(), 5505 / 15);
  EXPECT_EQ(f->GewaehlterPlatz(), id(100001));
  // The click also moves the shared recordset to the berth, so code that reads the current berth
  // from there sees the same one.
  EXPECT_EQ(hafen.zustand.rsLiegeplatz(spalten::marina::Liegeplatz::RNummer).toInt(), 100001);
  EXPECT_EQ(markiert(0), QStringList{QStringLiteral("100001")});
  EXPECT_TRUE(markiert(1).isEmpty());

  // closing keeps the margin and the width box in lps.ini
  f->Text3->setText(QStringLiteral("0,4"));
  // Unloading is what writes lps.ini, so the file is read after it.
  berth::dlgfreiplatzsucher::Entladen();
  EXPECT_FALSE(hafen.zustand.bFreiplatzsucherOffen);
  const auto lps = vb::Einstellungsdatei::Lesen(hafen.dirs.programm + QStringLiteral("/lps.ini"));
  // Stops the test here, since the next line dereferences the result.
  ASSERT_TRUE(lps);
  // Two entries in fixed order: the margin, then the last content of the width box.
  EXPECT_EQ(*lps, (QStringList{QStringLiteral("0,4"), QStringLiteral("2,3")}));
  f = berth::dlgfreiplatzsucher::Vorholen();
  EXPECT_EQ(f->Text3->text(), QStringLiteral("0,4"));
  // The width is stored but not put back into the box; the margin is.
  EXPECT_EQ(f->Text5->text(), QString());
  // "Platz Vermieten" without a chosen row: a message, the finder stays
  {
    ScriptedResponder r;
    // The finder was opened anew, so the row clicked earlier is no longer chosen.
    f->PlatzVermieten();
    EXPECT_EQ(r.asked().size(), 1u);
  }
  EXPECT_TRUE(berth::dlgfreiplatzsucher::Geladen());
  berth::dlgfreiplatzsucher::Entladen();
}

// "Erweiterte Suche >>" pressed: the calendar of the date filter shows every weekday heading
// whole, in the German short form and Monday first, and lies whole in its frame. On the desktop
// as well (the xcb platform under Xvfb); with VELMARO_BILD_FREIPLATZSUCHER naming a PNG file the
// extended finder's picture is kept there for looking at.
TEST_F(FreiplatzTest, TheExtendedSearchsCalendarShowsEveryWeekdayHeadingWhole) {
  for (bool desktop : {false, true}) {
    SCOPED_TRACE(desktop ? "desktop" : "offscreen");
    // Leaving the test is enough here, because the desktop pass is the last of the two.
    if (desktop && !testing_support::AufDemDesktop()) return;
    // The offscreen pass is left out when the tests run on X11.
    if (!desktop && qEnvironmentVariableIsSet("VELMARO_TEST_X11")) continue;
    freiePlaetze();
    auto* f = berth::dlgfreiplatzsucher::Vorholen();
    f->show();
    QCoreApplication::processEvents();
    testing_support::Klicken(*f->Command2);
    // A real desktop answers with a delay, so this pass gives it 20 rounds of 20 ms, at least 400
    // ms, to lay out the enlarged window. Offscreen two rounds do.
    for (int i = 0; i < (desktop ? 20 : 2); ++i) {
      QCoreApplication::processEvents();
      if (desktop) QThread::msleep(20);
    }
    ASSERT_TRUE(f->MonthView1->isVisible());
    const std::vector<testing_support::Wochentagskopf> koepfe = testing_support::Wochentagskoepfe(*f->MonthView1);
    QStringList texte;
    for (const auto& k : koepfe) texte << k.text;
    // Joined into one string, so that the wording, the number and the order of the headings are
    // checked together.
    EXPECT_EQ(texte.join(u' ').toStdString(), "Mo. Di. Mi. Do. Fr. Sa. So.");
    // The helper returns the headings that are cut off, so an empty string means that all are
    // whole.
    EXPECT_EQ(testing_support::AbgeschnitteneWochentage(*f->MonthView1), "");
    if (desktop) {
      if (const QString ziel = qEnvironmentVariable("VELMARO_BILD_FREIPLATZSUCHER"); !ziel.isEmpty()) {
        EXPECT_TRUE(f->screen()->grabWindow(f->winId()).toImage().save(ziel));
      }
    }
    // Each pass opens a finder of its own, which starts without the extended search.
    berth::dlgfreiplatzsucher::Entladen();
  }
}

// "Platz Vermieten" of the list's menu rents the berth of the row under the right press, not
// the row clicked before; below the rows it does not open.
TEST_F(FreiplatzTest, TheFindersMenuRentsTheBerthOfThePressedRow) {
  freiePlaetze();
  auto* f = berth::dlgfreiplatzsucher::Vorholen();
  // Pins which berth is in rows 1 and 2, since the clicks below go by row.
  ASSERT_EQ(spalte(f->Grid1, 4).mid(0, 2), (QStringList{QStringLiteral("100001"), QStringLiteral("100002")}));
  QList<int64_t> vermietet;  // the berth the menu's entry would rent, at each pop-up
  // Puts a recorder in place of the rental, so no further dialog opens. It notes the berth at the
  // moment the menu entry runs, which is when a real rental would read it.
  hafen.zustand.dienste.ersetzen(core::einstieg::mousemenu2_mnu5, [&] { vermietet << f->GewaehlterPlatz(); });
  // The left click chooses row 1 first, so a menu that ignored the pressed row would record
  // 100001.
  testing_support::ZelleKlicken(*f->Grid1, 1, 1);
  EXPECT_EQ(f->GewaehlterPlatz(), id(100001));
  testing_support::ZelleKlicken(*f->Grid1, 2, 1, Qt::RightButton);
  EXPECT_EQ(vermietet, QList<int64_t>{id(100002)});
  EXPECT_EQ(f->Grid1->Row(), 2);
  // below the last row the menu does not open, so it never rents the row chosen before
  testing_support::UnterDenZeilenKlicken(*f->Grid1, Qt::RightButton);
  // The list still has its one entry, so the recorder did not run again.
  EXPECT_EQ(vermietet, QList<int64_t>{id(100002)});
  berth::dlgfreiplatzsucher::Entladen();
}

TEST_F(FreiplatzTest, FinderOpensFromTheMainMenuExceptForLevelThree) {
  QAction* eintrag = hafen.haupt()->Menue(QStringLiteral("freiplatzsuche"));
  ASSERT_NE(eintrag, nullptr);
  // The entry isn't greyed out for anyone here; the level is checked when it is triggered. That is
  // why changing lBenutzerstufe afterwards takes effect without building the menu anew.
  EXPECT_TRUE(eintrag->isEnabled());
  hafen.zustand.lBenutzerstufe = 3;
  {
    ScriptedResponder r;
    eintrag->trigger();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("keine Berechtigung !!")});
  }
  EXPECT_FALSE(berth::dlgfreiplatzsucher::Geladen());
  hafen.zustand.lBenutzerstufe = 0;
  eintrag->trigger();
  EXPECT_TRUE(berth::dlgfreiplatzsucher::Geladen());
  berth::dlgfreiplatzsucher::Entladen();
}

// --- the overview and its export ---------------------------------------------------------------

TEST(FreiplatzUebersicht, CountTexts) {
  // Zero takes the singular form too, and the overview without free berths shows exactly this
  // text.
  EXPECT_EQ(berth::AnzahlText(0), QStringLiteral("0 Freier Liegeplatz Gefunden"));
  EXPECT_EQ(berth::AnzahlText(1), QStringLiteral("1 Freier Liegeplatz Gefunden"));
  EXPECT_EQ(berth::AnzahlText(7), QStringLiteral("7 Freie Liegeplätze Gefunden"));
}

TEST_F(FreiplatzTest, OverviewSortsByJettyAndExportsAllFiveColumns) {
  freiePlaetze();
  auto* o = berth::DlgPrintConf6::Vorholen();
  EXPECT_EQ(o->Label1->text(), QStringLiteral("4 Freie Liegeplätze Gefunden"));
  // Sorted by jetty: the berth without one comes first, then 2 before 10 as numbers, then the
  // letter.
  EXPECT_EQ(spalte(o->grid1, 0), (QStringList{QString(), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("B")}));
  EXPECT_EQ(o->grid1->TextMatrix(0, 0), QStringLiteral("Steg"));
  EXPECT_EQ(o->grid1->TextMatrix(1, 2), QString());  // a Null width stays empty

  QTemporaryDir home;
  // Both the home directory and the opener hold for the whole process. They are put back before
  // the first ASSERT, because a failing ASSERT leaves the test at once and would pass the changed
  // settings on to later tests.
  const QByteArray vorherHome = qgetenv("HOME");
  qputenv("HOME", home.path().toUtf8());
  // Reports success without starting a program for the exported file.
  const office::Oeffner vorher = office::SetzeOeffner([](const QString&) { return true; });
  const QString pfad = o->mach_Freiplatzliste2();
  office::SetzeOeffner(vorher);
  qputenv("HOME", vorherHome);
  ASSERT_FALSE(pfad.isEmpty());
  // An Excel workbook is a zip archive of XML parts. The sheet name is looked for in
  // xl/workbook.xml, the headings in all parts together, so it doesn't matter which part holds the
  // texts.
  const auto teile = office::ZipLesen(pfad);
  ASSERT_TRUE(teile);
  QByteArray mappe, alles;
  for (const auto& [name, inhalt] : *teile) {
    if (name == QStringLiteral("xl/workbook.xml")) mappe = inhalt;
    alles += inhalt;
  }
  EXPECT_TRUE(QString::fromUtf8(mappe).contains(QStringLiteral("Krangebühren-Quelmund")));
  for (const char* kopf : {"Steg", "Platz Nr.", "P. Breite", "P. Länge", "Gast"})
    EXPECT_TRUE(QString::fromUtf8(alles).contains(QString::fromUtf8(kopf))) << kopf;
  // E is the fifth column, the one for "Gast".
  EXPECT_TRUE(alles.contains("E1")) << "the empty Gast column is part of the block";
  berth::DlgPrintConf6::Entladen();
}

TEST_F(FreiplatzTest, OverviewWithoutFreeBerthsSaysSo) {
  marina().Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = -1"));
  // Created before the overview, since the message already appears while it is opened.
  ScriptedResponder r;
  auto* o = berth::DlgPrintConf6::Vorholen();
  EXPECT_EQ(r.texts(), QStringList{QStringLiteral("keine freien Liegeplätze gefunden !")});
  EXPECT_EQ(o->Label1->text(), QStringLiteral("0 Freier Liegeplatz Gefunden"));
  // Just the header is left; unlike the finder, the overview keeps no blank row.
  EXPECT_EQ(o->grid1->Rows(), 1);
  EXPECT_EQ(o->mach_Freiplatzliste2(), QString());
  // One message from opening and one from the export, which gives up with an empty path.
  EXPECT_EQ(r.asked().size(), 2u);
  berth::DlgPrintConf6::Entladen();
}

// --- the list print ----------------------------------------------------------------------------

class Listendruck : public FreiplatzTest {
 protected:
  // n free berths numbered "P1".."Pn", on jetty "S" with widths 1..n
  void berthen(int n) {
    // Takes the fixture's own berths out of the list, so that the n new ones are the whole of it.
    marina().Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = -1"));
    // One commit for up to 241 inserts instead of one for each. The new numbers start at 200001,
    // above the fixture's, so a test can remove them by RNummer > 200000.
    db::Transaktion t(marina());
    for (int i = 1; i <= n; ++i)
      marina().Execute(QStringLiteral("INSERT INTO Liegeplatz (RNummer, PlatzNr, Steg, PlatzBreite, PlatzLaenge, GastBelegt) "
                                      "VALUES (?, ?, 'S', ?, '9', 0)"),
                       {db::Value(200000 + i), db::Value(QStringLiteral("P%1").arg(i)), db::Value(QString::number(i))});
    t.commit();
  }
};

TEST_F(Listendruck, PagesOfFortyRowsWithEveryMarkerGone) {
  QTemporaryDir pdf;
  // Two printers, of which "Erster" is the current one. The list must go to "Liste" and leave the
  // current printer as it was.
  print::PdfDrucker drucker(pdf.path(), {QStringLiteral("Erster"), QStringLiteral("Liste")});
  hafen.zustand.sDruckerAllgemein = QStringLiteral("Liste");
  struct Fall {
    int zeilen;
    int seiten;
  };
  // Forty rows fit a page, so the cases lie on the edges: 40 rows still fill one page, 41 need a
  // second, and 241 need seven, as 6 * 40 is 240.
  for (const Fall f : {Fall{1, 1}, Fall{40, 1}, Fall{41, 2}, Fall{241, 7}}) {
    berthen(f.zeilen);
    marina().Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE RNummer > ?"), {db::Value(200000 + f.zeilen)});
    // The jobs of the earlier cases stay in the list, so the difference is what counts.
    const int vorher = static_cast<int>(drucker.Auftraege(QStringLiteral("Liste")).size());
    berth::DlgPrintConf6::Instanz()->mach_freiplatzliste();
    aufraeumen();
    EXPECT_FALSE(berth::DlgPrintConf6::Geladen());
    // all pages in one job
    const QStringList auftraege = drucker.Auftraege(QStringLiteral("Liste"));
    ASSERT_EQ(auftraege.size() - vorher, 1) << f.zeilen;
    const QString datei = auftraege.last();
    // Has to stop the test on a mismatch, since the loop below reads as many pages as expected.
    ASSERT_EQ(testing_support::PdfInfo(datei).seiten, f.seiten) << f.zeilen;
    EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Erster")).isEmpty());
    EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Erster"));  // the one before is back
    QStringList alle;
    for (int s = 0; s < f.seiten; ++s) {
      const QString text = testing_support::PdfText(datei, s + 1);
      alle << text;
      EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von %2 Seite(n)").arg(s + 1).arg(f.seiten))) << f.zeilen;
      // Markers begin with '#', and neither the data nor the page text contains one, so any '#'
      // left is a marker that was not replaced.
      EXPECT_FALSE(text.contains(u'#')) << f.zeilen << " page " << s + 1 << ": " << text.toStdString();
      EXPECT_TRUE(text.contains(vb::FormatDatum(QDate::currentDate())));
    }
    // the last row is on the last page; slot 13 holds its own row, not "#z1"'s
    EXPECT_TRUE(alle.last().contains(QStringLiteral("P%1").arg(f.zeilen))) << f.zeilen << alle.last().toStdString();
    // "#z1" is also the beginning of "#z13". Replacing it carelessly would turn row 13's jetty
    // marker into "S3" and spoil its row.
    if (f.zeilen >= 13) {
      EXPECT_TRUE(alle.first().contains(QStringLiteral("P13")));
    }
    // The next case inserts from 200001 again and must not meet the old rows.
    marina().Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE RNummer > 200000"));
  }
}

TEST_F(Listendruck, TemplateMarkersAndPrinterName) {
  QTemporaryDir pdf;
  print::PdfDrucker drucker(pdf.path(), {QStringLiteral("Erster"), QStringLiteral("Liste")});
  hafen.zustand.sDruckerAllgemein = QStringLiteral("LISTE");  // differs in case only: the first printer
  berthen(2);
  marina().Execute(QStringLiteral("UPDATE Liegeplatz SET PlatzBreite = NULL WHERE RNummer = 200002"));
  // a template with "#Datum" twice and without the markers of slot 2
  hafen.dirs.schreiben(QStringLiteral("daten/Liste_PL-Frei.rtf"),
                       "{\\rtf1\\ansi #Datum und #Datum\\par #z1 #z1a #z1b #z1c\\par #z13 #z13a\\par #Seite\\par}");
  ScriptedResponder r;
  berth::DlgPrintConf6::Instanz()->mach_freiplatzliste();
  aufraeumen();
  // An unmatched printer name doesn't stop the print; the job goes to the first printer.
  ASSERT_EQ(drucker.Auftraege(QStringLiteral("Erster")).size(), 1);
  const QString text = testing_support::PdfText(drucker.LetzterAuftrag(QStringLiteral("Erster")));
  // One occurrence of a marker is replaced, the first; the second "#Datum" stays as text.
  EXPECT_TRUE(text.contains(vb::FormatDatum(QDate::currentDate()) + QStringLiteral(" und #Datum"))) << text.toStdString();
  // Slot 1 in the order jetty, number, width, length: the row that berthen made for i = 1.
  EXPECT_TRUE(text.contains(QStringLiteral("S P1 1 9"))) << text.toStdString();
  // Markers of slots without a row, such as "#z13" here, are removed as well.
  EXPECT_FALSE(text.contains(QStringLiteral("#z"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("P2")));  // slot 2 is missing: its value is dropped
  ASSERT_EQ(r.asked().size(), 1u);
  // The message lists the four markers of slot 2, with "#z2-" for the jetty.
  EXPECT_TRUE(r.asked()[0].text.contains(QStringLiteral("#z2-, #z2a, #z2b, #z2c"))) << r.asked()[0].text.toStdString();
}

TEST_F(Listendruck, DefaultTemplateIsWrittenAndWithoutPrinterTheListGoesIntoAPdfFile) {
  berthen(45);  // two pages: one question, one file
  const QString pfad = hafen.dirs.daten + QStringLiteral("/Liste_PL-Frei.rtf");
  // Makes sure that the template found at the end was written by this print.
  ASSERT_FALSE(QFile::exists(pfad));
  // the default template holds every marker once, in slot order, each slot's jetty marker first
  QTextDocument doc;
  ASSERT_TRUE(rtf::Lesen(berth::StandardListenvorlage(), &doc));
  const QString t = doc.toPlainText();
  int stelle = 0;
  for (int k = 1; k <= 40; ++k)
    for (int c = 0; c < 4; ++c) {
      // The search starts at the last hit, so a marker that is absent or stands too early gives
      // -1. The ASSERT_GE then fails for either reason and names slot and column.
      const int hier = t.indexOf(berth::SlotMarker(k, c), stelle);
      ASSERT_GE(hier, stelle) << k << " " << c;
      stelle = hier;
    }
  {
    QTemporaryDir pdf;
    // An empty list of names stands for a computer without printers.
    print::PdfDrucker keiner(pdf.path(), {});
    const QString datei = pdf.filePath(QStringLiteral("frei.pdf"));
    ScriptedResponder r;
    // One picker is scripted for two pages, so asking again for the second page would not be
    // covered by the script.
    r.ok(QStringLiteral("Kein Drucker installiert.")).file(QStringLiteral("In PDF-Datei drucken"), datei);
    berth::DlgPrintConf6::Instanz()->mach_freiplatzliste();
    aufraeumen();
    EXPECT_TRUE(r.allUsed()) << r.unused().join(u'|').toStdString();
    const QString text = testing_support::PdfText(datei);
    EXPECT_TRUE(text.contains(QStringLiteral("P1")) && text.contains(QStringLiteral("P45"))) << text.toStdString();
    // 45 rows make 40 on the first page and 5 on the second, both in the same file.
    EXPECT_EQ(testing_support::PdfInfo(datei).seiten, 2);
  }
  EXPECT_TRUE(QFile::exists(pfad));
}

}  // namespace

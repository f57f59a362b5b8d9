// The departure control on the fixture harbour: which rentals the list shows, the date
// buttons, marking the picked rental on the plans, confirming a departure (regular berth and
// provisional point) and the printed list.
#include "berth/PlatzTimer1.h"
#include "core/model/Gastfreigabe.h"
#include "core/model/Programm.h"
#include "guests/model/Gastbeleg.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/vb/Vb.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Responder.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using berth::PlatzTimer1;
using testing_support::Hafen;
using testing_support::ScriptedResponder;
namespace gast = guests::gast;

namespace {

class Abreisekontrolle : public ::testing::Test {
 protected:
  Hafen hafen;
  ScriptedResponder antworten;

  int64_t id(int rnummer) const {
    db::Recordset rs = hafen.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"),
                                                            {db::Value(rnummer)}, db::Art::Snapshot);
    return rs(0).toLongLong();
  }
  bool belegt(int rnummer) const {
    db::Recordset rs = hafen.zustand.dbMarina.OpenRecordset(
        QStringLiteral("SELECT GastBelegt FROM Liegeplatz WHERE RNummer = ?"), {db::Value(rnummer)}, db::Art::Snapshot);
    return core::GastBelegtLesen(rs(0));
  }
  // a stored rental; `platz` an RNummer (0: none), `provisorisch` the point's number
  int64_t vermieten(const QString& kennzeichen, const QDate& abreise, int platz = 0,
                    std::optional<int64_t> provisorisch = std::nullopt) {
    guests::Gastbeleg b;
    b[gast::Vorname] = QStringLiteral("Hans");
    b[gast::Nachname] = QStringLiteral("Muster");
    b[gast::Kennzeichen] = kennzeichen;
    b[gast::PlatzNr] = provisorisch ? guests::kProvisorisch : QStringLiteral("Nr: %1").arg(platz);
    b.anreise = abreise.addDays(-1);
    b.abreise = abreise;
    const auto n = guests::VermietungSpeichern({b, provisorisch, platz ? id(platz) : 0}, abreise.addDays(-1));
    EXPECT_TRUE(n);
    return n.value_or(0);
  }
  static void sql(const QString& s) { guests::GaesteOeffnen().Execute(s); }
  // the registration numbers the list shows, top to bottom
  static QStringList liste(const PlatzTimer1* w) {
    QStringList l;
    for (int r = 1; r < w->Grid1->Rows() - 1; ++r) l << w->Grid1->TextMatrix(r, 2);
    return l;
  }
  PlatzTimer1* oeffnen() {
    core::P().dienste.aufrufen(core::einstieg::PlatzTimer1_owned);
    return PlatzTimer1::Instanz();
  }
  int zeile(const PlatzTimer1* w, const QString& kennzeichen) const {
    for (int r = 1; r < w->Grid1->Rows(); ++r)
      if (w->Grid1->TextMatrix(r, 2) == kennzeichen) return r;
    return -1;
  }
};

}  // namespace

TEST_F(Abreisekontrolle, ListeNachFilterUndDatum) {
  const QDate heute = QDate::currentDate();
  vermieten(QStringLiteral("HEUTE"), heute);
  vermieten(QStringLiteral("MORGEN"), heute.addDays(1));
  vermieten(QStringLiteral("WEG"), heute.addDays(-2));
  sql(QStringLiteral("UPDATE gaeste SET Abgereist = 1 WHERE Kennzeichen = 'WEG'"));
  vermieten(QStringLiteral("M30"), QDate(2024, 3, 30));
  vermieten(QStringLiteral("A05"), QDate(2024, 4, 5));
  vermieten(QStringLiteral("M03"), QDate(2024, 5, 3));
  PlatzTimer1* w = oeffnen();
  // at opening: today, "Zeige Alle bis", every departure up to today
  EXPECT_EQ(w->Text7->text(), vb::FormatDatum(heute));
  EXPECT_TRUE(w->Option1->isChecked());
  EXPECT_EQ(w->Label17->text(), QStringLiteral("Abreisetag (heute)"));
  EXPECT_EQ(liste(w), (QStringList{QStringLiteral("HEUTE"), QStringLiteral("M30"), QStringLiteral("A05"),
                                   QStringLiteral("M03")}));
  EXPECT_EQ(w->Grid1->TextMatrix(0, 0), QStringLiteral("PlatzNr."));
  EXPECT_EQ(w->Grid1->ColWidth(4), 0);  // the receipt number is hidden

  struct Fall {
    const char* datum;
    bool nurAmTag;
    QStringList erwartet;
  };
  const Fall faelle[] = {
      {"05.04.2024", false, {QStringLiteral("M30"), QStringLiteral("A05")}},
      {"05.04.2024", true, {QStringLiteral("A05")}},
      {"01.01.2020", false, {}},
  };
  for (const Fall& f : faelle) {
    (f.nurAmTag ? w->Option2 : w->Option1)->click();
    w->Text7->setText(QString::fromLatin1(f.datum));
    EXPECT_EQ(liste(w), f.erwartet) << f.datum << ' ' << f.nurAmTag;
    EXPECT_EQ(w->Grid1->TextMatrix(w->Grid1->Rows() - 1, 2), QString());  // one empty row at the end
  }
  // a box that holds no date (while typing) keeps the list
  w->Text7->setText(QStringLiteral("05.04."));
  EXPECT_EQ(liste(w), (QStringList{}));
  PlatzTimer1::Entladen();
}

TEST_F(Abreisekontrolle, GastnameAusVorUndNachname) {
  const QDate heute = QDate::currentDate();
  vermieten(QStringLiteral("BEIDE"), heute);
  vermieten(QStringLiteral("NACH"), heute);
  vermieten(QStringLiteral("VOR"), heute);
  sql(QStringLiteral("UPDATE gaeste SET Vorname = NULL WHERE Kennzeichen = 'NACH'"));
  sql(QStringLiteral("UPDATE gaeste SET Nachname = '' WHERE Kennzeichen = 'VOR'"));
  PlatzTimer1* w = oeffnen();
  EXPECT_EQ(w->Grid1->TextMatrix(zeile(w, QStringLiteral("BEIDE")), 1), QStringLiteral("Hans Muster"));
  EXPECT_EQ(w->Grid1->TextMatrix(zeile(w, QStringLiteral("NACH")), 1), QStringLiteral(" Muster"));
  EXPECT_EQ(w->Grid1->TextMatrix(zeile(w, QStringLiteral("VOR")), 1), QStringLiteral("Hans"));
  EXPECT_EQ(w->Grid1->TextMatrix(zeile(w, QStringLiteral("VOR")), 3), vb::FormatDatum(heute));
  PlatzTimer1::Entladen();
}

TEST_F(Abreisekontrolle, Datumsknoepfe) {
  PlatzTimer1* w = oeffnen();
  w->Text7->setText(QStringLiteral("31.12.2024"));
  w->Command7->click();
  EXPECT_EQ(w->Text7->text(), QStringLiteral("01.01.2025"));
  EXPECT_EQ(w->Label17->text(), QStringLiteral("Abreisetag"));
  w->Command9->click();
  w->Command8->click();
  EXPECT_EQ(w->Label17->text(), QStringLiteral("Abreisetag"));
  w->Command7->click();
  EXPECT_EQ(w->Text7->text(), vb::FormatDatum(QDate::currentDate()));
  EXPECT_EQ(w->Label17->text(), QStringLiteral("Abreisetag (heute)"));
  // a box without a date: the buttons say so and change nothing
  w->Text7->setText(QStringLiteral("gestern"));
  antworten.ok(QStringLiteral("gültiges Datum"));
  w->Command7->click();
  EXPECT_EQ(w->Text7->text(), QStringLiteral("gestern"));
  EXPECT_TRUE(antworten.allUsed());
  PlatzTimer1::Entladen();
}

TEST_F(Abreisekontrolle, AbreiseAufRegulaeremPlatzBestaetigen) {
  const QDate heute = QDate::currentDate();
  const int64_t beleg = vermieten(QStringLiteral("ZH 1"), heute, 100001);
  vermieten(QStringLiteral("ZH 2"), heute, 100002);
  ASSERT_TRUE(belegt(100001));
  PlatzTimer1* w = oeffnen();
  // no row picked yet
  antworten.ok(QStringLiteral("Keine Zeile markiert"));
  w->Command1->click();
  // a click on the header row picks nothing; on a data row the berth is marked on the plans
  w->Grid1_Click(0);
  EXPECT_TRUE(w->GewaehlteZeile().isEmpty());
  w->Grid1_Click(zeile(w, QStringLiteral("ZH 1")));
  EXPECT_EQ(w->GewaehlteZeile().value(4), QString::number(beleg));
  EXPECT_TRUE(hafen.objekt(0, QStringLiteral("100001")).IsSelected());
  EXPECT_FALSE(hafen.objekt(0, QStringLiteral("100002")).IsSelected());
  EXPECT_FALSE(hafen.objekt(0, QStringLiteral("5001")).IsSelected());
  w->Command1->click();
  const auto b = guests::BelegLesen(beleg);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->abgereist);
  EXPECT_FALSE(belegt(100001));
  EXPECT_TRUE(belegt(100002));
  EXPECT_FALSE(hafen.objekt(0, QStringLiteral("100001")).IsSelected());
  EXPECT_TRUE(hafen.objekt(0, QStringLiteral("100001")).gueltig());  // no plan object removed
  EXPECT_TRUE(hafen.objekt(0, QStringLiteral("5001")).gueltig());
  EXPECT_EQ(liste(w), QStringList{QStringLiteral("ZH 2")});
  // pressed again without a new pick
  antworten.ok(QStringLiteral("Keine Zeile markiert"));
  w->Command1->click();
  // the empty last row is no rental
  w->Grid1_Click(w->Grid1->Rows() - 1);
  antworten.ok(QStringLiteral("Keine Zeile markiert"));
  w->Command1->click();
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  PlatzTimer1::Entladen();
}

// The list shows ZH 1's departure; another workstation confirms it and lets the berth to the
// next guest. The confirmation from the stale list says so and leaves the berth let.
TEST_F(Abreisekontrolle, EineAnderswoBestaetigteAbreiseGibtDenPlatzNichtNochmalsFrei) {
  const int64_t beleg = vermieten(QStringLiteral("ZH 1"), QDate::currentDate(), 100001);
  PlatzTimer1* w = oeffnen();
  w->show();
  testing_support::ZelleKlicken(*w->Grid1, zeile(w, QStringLiteral("ZH 1")), 1);
  ASSERT_EQ(w->GewaehlteZeile().value(4), QString::number(beleg));
  testing_support::AndererArbeitsplatz gaeste(guests::GaesteOeffnen().path());
  testing_support::AndererArbeitsplatz marina(hafen.zustand.dbMarina.path());
  gaeste.Ausfuehren(QStringLiteral("UPDATE gaeste SET Abgereist = -1 WHERE Beleg = ?"), {QVariant(qlonglong(beleg))});
  marina.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = -1 WHERE RNummer = 100001"));  // let again there
  const QByteArray vorher = gaeste.Abdruck(QStringLiteral("SELECT * FROM gaeste ORDER BY Beleg")) +
                            marina.Abdruck(QStringLiteral("SELECT ID, GastBelegt, FreigabeBis FROM Liegeplatz ORDER BY ID"));
  antworten.ok(QStringLiteral("(Beleg %1: Abgereist); er wurde nicht als abgereist bestätigt.").arg(beleg));
  w->Command1->click();
  EXPECT_TRUE(antworten.allUsed()) << antworten.texts().join(u'|').toStdString();
  EXPECT_EQ(gaeste.Abdruck(QStringLiteral("SELECT * FROM gaeste ORDER BY Beleg")) +
                marina.Abdruck(QStringLiteral("SELECT ID, GastBelegt, FreigabeBis FROM Liegeplatz ORDER BY ID")),
            vorher);
  EXPECT_TRUE(belegt(100001));
  EXPECT_EQ(liste(w), QStringList{}) << "the list as stored now";
  PlatzTimer1::Entladen();
}

// The list shows ZH 1 leaving today; another workstation changes the rental after the list
// showed it (the stay extended, the berth text changed): the confirmation names the receipt
// and what changed, confirms nothing, leaves the berth let and shows the list as stored; a
// rental the list still shows is then confirmed by the next press, one it no longer shows is
// picked no more.
TEST_F(Abreisekontrolle, EineAnderswoGeaenderteVermietungWirdNichtBestaetigt) {
  const struct {
    const char* fall;
    const char* sql;
    const char* spalte;
    bool bleibt;  // still listed once changed
  } faelle[] = {
      {"verlängert",
       "UPDATE gaeste SET Abreise = (SELECT Abreise FROM gaeste WHERE Kennzeichen = 'ZH 2') WHERE Beleg = ?", "Abreise",
       false},
      {"anderer Platztext", "UPDATE gaeste SET PlatzNr = 'Nr: 9' WHERE Beleg = ?", "PlatzNr", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    sql(QStringLiteral("DELETE FROM gaeste"));
    const int64_t beleg = vermieten(QStringLiteral("ZH 1"), QDate::currentDate(), 100001);
    vermieten(QStringLiteral("ZH 2"), QDate::currentDate().addDays(1), 100002);
    PlatzTimer1* w = oeffnen();
    w->show();
    testing_support::ZelleKlicken(*w->Grid1, zeile(w, QStringLiteral("ZH 1")), 1);
    testing_support::AndererArbeitsplatz(guests::GaesteOeffnen().path())
        .Ausfuehren(QString::fromUtf8(f.sql), {QVariant(qlonglong(beleg))});
    antworten.ok(QStringLiteral("(Beleg %1: %2); er wurde nicht als abgereist bestätigt.")
                     .arg(beleg)
                     .arg(QString::fromUtf8(f.spalte)));
    w->Command1->click();
    EXPECT_TRUE(antworten.allUsed()) << antworten.texts().join(u'|').toStdString();
    EXPECT_FALSE(guests::BelegLesen(beleg)->abgereist);
    EXPECT_TRUE(belegt(100001));
    EXPECT_EQ(liste(w), f.bleibt ? QStringList{QStringLiteral("ZH 1")} : QStringList{}) << "the list as stored now";
    if (!f.bleibt) antworten.ok(QStringLiteral("Keine Zeile markiert"));
    w->Command1->click();
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
    EXPECT_EQ(guests::BelegLesen(beleg)->abgereist, f.bleibt);
    EXPECT_EQ(belegt(100001), !f.bleibt);
    PlatzTimer1::Entladen();
  }
}

TEST_F(Abreisekontrolle, ProvisorischeVermietungEntferntNurIhrenPunkt) {
  const int64_t beleg = vermieten(QStringLiteral("PR 1"), QDate::currentDate(), 0, 5001);
  ASSERT_EQ(beleg, 5001);
  core::P().bProvLiegeplatz = true;
  PlatzTimer1* w = oeffnen();
  hafen.auswaehlen(0, {QStringLiteral("100003")});
  w->Grid1_Click(1);
  // the point alone is marked, on its layer only
  EXPECT_TRUE(hafen.objekt(0, QStringLiteral("5001")).IsSelected());
  EXPECT_FALSE(hafen.objekt(0, QStringLiteral("100003")).IsSelected());
  w->Command1->click();
  EXPECT_TRUE(guests::BelegLesen(5001)->abgereist);
  EXPECT_FALSE(core::P().bProvLiegeplatz);
  EXPECT_FALSE(hafen.objekt(0, QStringLiteral("5001")).gueltig());
  EXPECT_TRUE(hafen.objekt(0, QStringLiteral("17")).gueltig());
  QFile f(hafen.zeichnungsdatei(0));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_FALSE(f.readAll().contains("\"5001\""));  // the plan was saved without it
  EXPECT_TRUE(liste(w).isEmpty());
  PlatzTimer1::Entladen();
}

TEST_F(Abreisekontrolle, ListeDrucken) {
  vermieten(QStringLiteral("SG 44"), QDate::currentDate(), 100001);
  sql(QStringLiteral("UPDATE gaeste SET Beleg = 987654"));
  PlatzTimer1* w = oeffnen();
  const QString pdf = hafen.dirs.daten + QStringLiteral("/abreise.pdf");
  antworten.print(QString(), [&](QPrinter& q) { q.setOutputFileName(pdf); });
  antworten.ok(QStringLiteral("Liste wird gedruckt!"));
  w->Command2->click();
  const QString text = testing_support::PdfText(pdf);
  for (const char* t : {"Kontrolliste für Gästeabreise", "PlatzNr.", "Kennzeichen", "SG 44", "Hans Muster"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << '\n' << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("987654"))) << text.toStdString();  // the hidden column
  // a cancelled print dialog prints nothing and reports nothing
  antworten.cancel(QString());
  w->Command2->click();
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  PlatzTimer1::Entladen();
}

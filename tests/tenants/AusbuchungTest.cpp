// Booking out through its dialog, booking in from the swap list, the lease history window.
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "core/model/Archiv.h"
#include "core/model/Gezeigt.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "core/schema/MarinaSchema.h"
#include "db/Spalten.h"
#include "platform/grid/FlexGrid.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Responder.h"
#include "tenants/Ausbuchung.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <gtest/gtest.h>

namespace {

namespace L = spalten::marina::Liegeplatz;
namespace PH = spalten::platzhistorie::Pachthistorie;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

class Ausbuchung : public ::testing::Test {
 protected:
  Hafen h;
  core::ProgrammZustand& p = h.zustand;

  int64_t Id(int32_t nummer) {
    db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"),
                                                {db::Value(static_cast<double>(nummer))}, db::Art::Snapshot);
    return rs(0).toLongLong();
  }
  void Setzen(int32_t nummer, db::Spaltenname s, const db::Value& v) {
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE RNummer = ?").arg(s.name.toString()),
                       {v, db::Value(static_cast<double>(nummer))});
  }
  db::Value Lesen(int32_t nummer, int spalte) {
    db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT * FROM Liegeplatz WHERE RNummer = ?"),
                                                {db::Value(static_cast<double>(nummer))}, db::Art::Snapshot);
    return rs(spalte);
  }
  QList<db::Value> Zeile(int32_t nummer) {
    QList<db::Value> z;
    for (int i = 0; i < L::Spaltenanzahl; ++i) z << Lesen(nummer, i);
    return z;
  }
  db::Database Historie() { return db::Database::Open(vb::Pfad(h.dirs.daten, QStringLiteral("PlatzHistorie.mdb"))); }
  int Anzahl(const db::Database& db, const QString& tabelle) {
    return db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle, db::Art::Snapshot)(0).toInt();
  }
  // A let berth with values of every kind the copy must keep.
  void Mieter(int32_t nummer, const QString& name) {
    Setzen(nummer, L::Ad1Name, db::Value(name));
    Setzen(nummer, L::Ad1Vorname, db::Value(QStringLiteral("Hans")));
    Setzen(nummer, L::Belegung, db::Value(QStringLiteral("P-Belegt")));
    Setzen(nummer, L::Bezahlt, db::Value(true));
    Setzen(nummer, L::Bemerkung, db::Value(QStringLiteral("Wahr")));
    Setzen(nummer, L::BootsBreite, db::Value(QStringLiteral("2,50")));
    Setzen(nummer, L::Kennzeichen, db::Value(QString()));
    Setzen(nummer, L::VertragsBeginn, db::Value(QDate(2015, 3, 1)));
    Setzen(nummer, L::GastBelegt, db::Value(true));
    Setzen(nummer, L::LfdNr, db::Value(QStringLiteral("44")));
    Setzen(nummer, L::Steg, db::Value(QStringLiteral("A")));
    Setzen(nummer, L::Freistellung, db::Value(QStringLiteral("01.01.2030")));
    Setzen(nummer, L::TmName, db::Value(QStringLiteral("Temporär")));
    Setzen(nummer, L::PKWKennz1, db::Value(QStringLiteral("SG 5")));
    // the berth row's last column, whichever it is
    const QString letzte = core::LiegeplatzSpalten().at(L::Spaltenanzahl - 1).name;
    Setzen(nummer, db::Spaltenname{letzte, L::Spaltenanzahl - 1}, db::Value(QStringLiteral("zuletzt")));
  }
  QPointer<tenants::DLGAusbuchen> Dialog(int32_t nummer) {
    return tenants::DLGAusbuchen::Zeigen(Id(nummer), nullptr);
  }
  // A reason chosen with the mouse, on its round button (the line is wider than its text).
  static void Waehlen(QRadioButton& o) {
    testing_support::Klicken(o, QPoint(6, o.height() / 2));
    ASSERT_TRUE(o.isChecked()) << o.objectName().toStdString();
  }
  // The reason dialog an opener showed (none: nullptr).
  static tenants::DLGAusbuchen* OffenerDialog() {
    tenants::DLGAusbuchen* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* a = qobject_cast<tenants::DLGAusbuchen*>(w); a && a->isVisible()) d = a;
    return d;
  }
};

TEST_F(Ausbuchung, JederGrundSchreibtSeineZeilen) {
  const struct {
    tenants::Ausbuchungsgrund grund;
    QString text;      // typed for "andere Bemerkung"
    QString gespeichert;
    bool tausch;
  } faelle[] = {
      {tenants::Ausbuchungsgrund::Umplatzierung, {}, QStringLiteral("wegen Umplatzierung Ausgebucht"), true},
      {tenants::Ausbuchungsgrund::Erledigt, {}, QStringLiteral("Mietvertrag erledigt"), false},
      {tenants::Ausbuchungsgrund::Verstorben, {}, QStringLiteral("Mieter Verstorben"), false},
      {tenants::Ausbuchungsgrund::Andere, QStringLiteral("  umgezogen "), QStringLiteral("  umgezogen "), false},
  };
  // a column the file holds after the declared ones: the booking out empties only the tenant's
  // columns it names, so a column added to the table keeps its value
  p.dbMarina.Execute(QStringLiteral("ALTER TABLE Liegeplatz ADD COLUMN Zusatz TEXT"));
  QSet<int> geleert;
  for (const db::Spaltenname& s : core::AusbuchungGeleerteSpalten()) geleert << s.nr;
  int historie = 0;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gespeichert.toStdString());
    Mieter(100004, QStringLiteral("Muster"));
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Zusatz = 'bleibt' WHERE RNummer = 100004"));
    const QList<db::Value> vorher = Zeile(100004);
    const int tauschVorher = Anzahl(p.dbMarina, QStringLiteral("PlatzTausch"));
    QPointer<tenants::DLGAusbuchen> d = Dialog(100004);
    QRadioButton* o = f.grund == tenants::Ausbuchungsgrund::Umplatzierung ? d->Option1
                      : f.grund == tenants::Ausbuchungsgrund::Erledigt   ? d->Option2
                      : f.grund == tenants::Ausbuchungsgrund::Verstorben ? d->Option3
                                                                         : d->Option4;
    o->click();
    EXPECT_EQ(d->Text1->isVisible(), f.grund == tenants::Ausbuchungsgrund::Andere);
    d->Text1->setText(f.text);
    d->Command1->click();
    QApplication::processEvents();
    EXPECT_TRUE(d.isNull() || !d->isVisible());

    db::Recordset ph = Historie().OpenRecordset(QStringLiteral("SELECT * FROM Pachthistorie ORDER BY ID DESC"),
                                                db::Art::Snapshot);
    ASSERT_EQ(Anzahl(Historie(), QStringLiteral("Pachthistorie")), ++historie);
    for (int i = 1; i < L::Spaltenanzahl; ++i) {
      const bool leer = vorher[i].isNull() || vorher[i].toString().isEmpty();
      if (leer)
        EXPECT_TRUE(ph(i).isNull()) << i;
      else
        EXPECT_EQ(ph(i).toString(), vorher[i].toString()) << i;
    }
    EXPECT_EQ(ph(L::Bemerkung.nr).toString(), QStringLiteral("Wahr"));  // a text stays a text
    EXPECT_EQ(ph(L::Spaltenanzahl - 1).toString(), QStringLiteral("zuletzt"));
    EXPECT_TRUE(ph(PH::Res159).isNull());
    EXPECT_EQ(ph(PH::Ausbuchungsgrund).toString(), f.gespeichert);
    EXPECT_EQ(ph(PH::AusgebuchtAm).toDate(), QDate::currentDate());
    EXPECT_EQ(Anzahl(p.dbMarina, QStringLiteral("PlatzTausch")), tauschVorher + (f.tausch ? 1 : 0));

    const QList<db::Value> nachher = Zeile(100004);
    EXPECT_EQ(nachher[L::Belegung.nr].toString(), QStringLiteral("P-Frei"));
    for (int i = 0; i < L::Spaltenanzahl; ++i) {
      if (i == L::Belegung.nr) continue;
      if (geleert.contains(i))
        EXPECT_TRUE(nachher[i].isNull()) << i;
      else
        EXPECT_EQ(nachher[i], vorher[i]) << i;
    }
    for (int i : {0, 1, 2, 3, 14, 51, 127}) EXPECT_FALSE(geleert.contains(i)) << i;
    EXPECT_EQ(Lesen(100004, L::Spaltenanzahl).toString(), QStringLiteral("bleibt"));
  }
}

TEST_F(Ausbuchung, WeiterSchreibtNurMitGrundUndAufDemEigenenPlatz) {
  Mieter(100004, QStringLiteral("Muster"));
  QPointer<tenants::DLGAusbuchen> d = Dialog(100004);
  {
    ScriptedResponder r;  // no option: nothing, not even a message
    d->Command1->click();
    EXPECT_TRUE(r.asked().empty());
  }
  d->Option4->click();
  ScriptedResponder r;
  r.ok(QStringLiteral("Bitte Grund angeben :"));
  d->Command1->click();
  EXPECT_TRUE(r.allUsed());
  ASSERT_FALSE(d.isNull());
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(Anzahl(Historie(), QStringLiteral("Pachthistorie")), 0);

  // another berth selected on a plan meanwhile: the dialog stays on its own
  p.rsLiegeplatz.FindFirst(db::Kriterium(QStringLiteral("ID"), QStringLiteral("="), db::Value(static_cast<qint64>(Id(100006)))));
  d->Option2->click();
  d->Command1->click();
  EXPECT_EQ(Lesen(100004, L::Belegung.nr).toString(), QStringLiteral("P-Frei"));
  EXPECT_EQ(Lesen(100006, L::Ad1Name.nr).toString(), QStringLiteral("Brändli"));
  EXPECT_EQ(p.rsLiegeplatz(L::ID).toLongLong(), Id(100004));
}

TEST_F(Ausbuchung, FreiGewordenOderArchivUnbrauchbarSchreibtNichts) {
  Mieter(100004, QStringLiteral("Muster"));
  QPointer<tenants::DLGAusbuchen> d = Dialog(100004);
  d->Option2->click();
  Setzen(100004, L::Belegung, db::Value(QStringLiteral("P-Frei")));
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("Platz ist derzeit nicht Vermietet!"));
    d->Command1->click();
    EXPECT_TRUE(r.allUsed());
  }
  Setzen(100004, L::Belegung, db::Value(QStringLiteral("P-Belegt")));
  h.dirs.schreiben(QStringLiteral("daten/PlatzHistorie.mdb"), "keine Datenbank");
  d->Option1->click();
  ScriptedResponder r;
  r.ok(QStringLiteral("PlatzHistorie.mdb"));
  d->Command1->click();
  EXPECT_TRUE(r.allUsed());
  ASSERT_FALSE(d.isNull());
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(Lesen(100004, L::Ad1Name.nr).toString(), QStringLiteral("Muster"));
  EXPECT_EQ(Anzahl(p.dbMarina, QStringLiteral("PlatzTausch")), 0);
}

// Opened from the plan with the berth as the status bar showed it: a tenant changed at another
// workstation while the dialog stands is not booked out, the message names the berth and the
// column, nothing is written, the dialog closes and the status bar shows the berth anew; the
// next booking out acts on the berth as it is shown then.
TEST_F(Ausbuchung, EinSeitDemZeigenGeaenderterPlatzWirdNichtAusgebucht) {
  Mieter(100004, QStringLiteral("Muster"));
  p.iAktPlan = 0;
  h.haupt()->show();
  h.klicken(0, 100004);
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Muster Hans"));
  // "Mieter Ausbuchen" of the berth's menu: the reason dialog, bound to the berth as shown
  const auto oeffnen = [&] {
    ScriptedResponder r;
    r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Mieter Ausbuchen/Freistellung"))
        .yes(QStringLiteral("....Sind Sie Sicher ?"));
    h.klicken(0, 100004, Qt::RightButton);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    return OffenerDialog();
  };
  QPointer<tenants::DLGAusbuchen> d = oeffnen();
  ASSERT_FALSE(d.isNull());
  testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
  anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Ad1Name = 'Nachmieter' WHERE RNummer = 100004"));
  const QByteArray danach = anderer.Abdruck(QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID"));
  Waehlen(*d->Option2);
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("(Liegeplatz 4: Ad1Name); er wurde nicht ausgebucht."));
    testing_support::Klicken(*d->Command1);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    ASSERT_FALSE(r.asked().empty());
    EXPECT_EQ(r.asked().back().title, QStringLiteral("Datensatz geändert"));
  }
  EXPECT_EQ(anderer.Abdruck(QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID")), danach);
  EXPECT_EQ(Anzahl(Historie(), QStringLiteral("Pachthistorie")), 0);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(d.isNull()) << "nothing is left to book out as shown";
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Nachmieter Hans"));
  // the next booking out takes the berth as the status bar shows it now
  QPointer<tenants::DLGAusbuchen> neu = oeffnen();
  ASSERT_FALSE(neu.isNull());
  Waehlen(*neu->Option2);
  testing_support::Klicken(*neu->Command1);
  EXPECT_EQ(Lesen(100004, L::Belegung.nr).toString(), QStringLiteral("P-Frei"));
  db::Recordset ph = Historie().OpenRecordset(QStringLiteral("SELECT Ad1Name FROM Pachthistorie"), db::Art::Snapshot);
  ASSERT_FALSE(ph.Eof());
  EXPECT_EQ(ph(0).toString(), QStringLiteral("Nachmieter"));
  EXPECT_EQ(Anzahl(Historie(), QStringLiteral("Pachthistorie")), 1);
}

TEST_F(Ausbuchung, DatenblattAusbuchenOeffnetDenDialogAufSeinemPlatz) {
  Mieter(100004, QStringLiteral("Muster"));
  berth::dlgLiegeplatzeigenschaft::Zeigen(Id(100004), false, nullptr);
  auto* blatt = berth::dlgLiegeplatzeigenschaft::Instanz();
  ASSERT_TRUE(blatt->Command18->isEnabled());
  ScriptedResponder r;
  r.yes(QStringLiteral("....Sind Sie Sicher ?"));
  blatt->Command18->click();
  EXPECT_TRUE(r.allUsed());
  tenants::DLGAusbuchen* d = OffenerDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Schluessel(), Id(100004));
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Grund für Ausbuchung"));
  EXPECT_FALSE(d->isModal());
  d->close();
}

// From the berth sheet: the tenant as the sheet showed it is the one booked out. Changed at
// another workstation after the sheet's fill or while "....Sind Sie Sicher ?" stands, nothing
// is booked out, the message names the berth and the column, and the dialog closes; the sheet
// opened again books out the tenant it shows then.
TEST_F(Ausbuchung, DatenblattBuchtNurDenGezeigtenMieterAus) {
  int historie = 0;
  for (const bool waehrendDerFrage : {false, true}) {
    SCOPED_TRACE(waehrendDerFrage ? "while the question stands" : "after the fill");
    Mieter(100004, QStringLiteral("Muster"));
    testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
    const QString aendern = QStringLiteral("UPDATE Liegeplatz SET Ad1Name = 'Nachmieter' WHERE RNummer = 100004");
    // "Mieter Ausbuchen" of a sheet opened on the berth: the reason dialog
    const auto ausbuchen = [&](bool abgelehnt) {
      berth::dlgLiegeplatzeigenschaft::Zeigen(Id(100004), false, nullptr);
      auto* blatt = berth::dlgLiegeplatzeigenschaft::Instanz();
      if (abgelehnt && !waehrendDerFrage) anderer.Ausfuehren(aendern);
      {
        ScriptedResponder r;
        r.yes(QStringLiteral("....Sind Sie Sicher ?"));
        if (abgelehnt && waehrendDerFrage) r.dabei([&] { anderer.Ausfuehren(aendern); });
        testing_support::Klicken(*blatt->Command18);
        EXPECT_TRUE(r.allUsed());
      }
      QPointer<tenants::DLGAusbuchen> d = OffenerDialog();
      ASSERT_FALSE(d.isNull());
      Waehlen(*d->Option2);
      ScriptedResponder r;
      if (abgelehnt) r.ok(QStringLiteral("(Liegeplatz 4: Ad1Name); er wurde nicht ausgebucht."));
      testing_support::Klicken(*d->Command1);
      EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(d.isNull()) << "the dialog closes either way";
    };
    ausbuchen(true);
    EXPECT_EQ(Lesen(100004, L::Ad1Name.nr).toString(), QStringLiteral("Nachmieter"));
    EXPECT_EQ(Anzahl(Historie(), QStringLiteral("Pachthistorie")), historie);
    ausbuchen(false);
    EXPECT_EQ(Lesen(100004, L::Belegung.nr).toString(), QStringLiteral("P-Frei"));
    EXPECT_EQ(Anzahl(Historie(), QStringLiteral("Pachthistorie")), ++historie);
  }
}

TEST_F(Ausbuchung, EinbuchenAusDerTauschliste) {
  // two tenants booked out of berth 4 at different times, the second without a Bezahlt value
  Mieter(100004, QStringLiteral("Erster"));
  ASSERT_EQ(tenants::MieterAusbuchen(Id(100004), tenants::Ausbuchungsgrund::Umplatzierung, {}, nullptr),
            tenants::Ausbuchungsergebnis::Ausgebucht);
  Mieter(100004, QStringLiteral("Zweiter"));
  Setzen(100004, L::Bezahlt, db::Value());
  Setzen(100004, L::Bemerkung, db::Value());
  ASSERT_EQ(tenants::MieterAusbuchen(Id(100004), tenants::Ausbuchungsgrund::Umplatzierung, {}, nullptr),
            tenants::Ausbuchungsergebnis::Ausgebucht);
  // the target: free, with its own remark, paid flag and running number
  Setzen(100005, L::Steg, db::Value(QStringLiteral("B")));
  Setzen(100005, L::Bemerkung, db::Value(QStringLiteral("eigene")));
  Setzen(100005, L::Bezahlt, db::Value(true));
  Setzen(100005, L::LfdNr, db::Value(QStringLiteral("77")));

  tenants::DLGPlatzbuchung::Zeigen(Id(100005));
  auto* w = tenants::DLGPlatzbuchung::Instanz();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Übersicht Ausgebuchte Pächter"));
  ASSERT_EQ(w->Grid1->Rows(), 3);
  EXPECT_EQ(w->Grid1->TextMatrix(0, 88), QStringLiteral("Name"));
  EXPECT_EQ(w->Grid1->TextMatrix(2, 88), QStringLiteral("Zweiter"));
  EXPECT_EQ(w->Grid1->ColWidth(1), 0);
  EXPECT_FALSE(w->Command1->isVisible());
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("keine Auswahl"));
    w->Command1_Click();
    EXPECT_TRUE(r.allUsed());
  }
  w->Grid1->Click(0, 1);  // the header marks nothing
  EXPECT_FALSE(w->Command1->isVisible());
  w->Grid1->Click(2, 1);
  EXPECT_TRUE(w->Command1->isVisible());
  EXPECT_EQ(w->Grid2->TextMatrix(0, 88), QStringLiteral("Zweiter"));
  EXPECT_EQ(w->Grid2->TextMatrix(0, L::Spaltenanzahl - 1), QStringLiteral("zuletzt"));
  {
    ScriptedResponder r;
    r.no(QStringLiteral("Hans Zweiter wird auf Platz Nr. 5 bei B eingebucht"));
    w->Command1->click();
    EXPECT_TRUE(r.allUsed());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Lesen(100005, L::Belegung.nr).toString(), QStringLiteral("P-Frei"));
  }
  {
    ScriptedResponder r;
    r.yes(QStringLiteral("Mieter Einbuchen"));
    w->Command1->click();
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_EQ(Lesen(100005, L::Belegung.nr).toString(), QStringLiteral("P-Belegt"));
  EXPECT_EQ(Lesen(100005, L::EinbuchDatum.nr).toDate(), QDate::currentDate());
  EXPECT_EQ(Lesen(100005, L::Ad1Name.nr).toString(), QStringLiteral("Zweiter"));
  EXPECT_EQ(Lesen(100005, L::VertragsBeginn.nr).toDate(), QDate(2015, 3, 1));
  EXPECT_EQ(Lesen(100005, L::Bemerkung.nr).toString(), QStringLiteral("eigene"));  // Null keeps the target's
  EXPECT_TRUE(Lesen(100005, L::Bezahlt.nr).toBool());                                // Null Yes/No: untouched
  EXPECT_EQ(Lesen(100005, L::LfdNr.nr).toString(), QStringLiteral("77"));
  EXPECT_EQ(Lesen(100005, L::PlatzNr.nr).toString(), QStringLiteral("5"));
  EXPECT_EQ(Lesen(100005, L::Spaltenanzahl - 1).toString(), QStringLiteral("zuletzt"));
  db::Recordset rest = p.dbMarina.OpenRecordset(QStringLiteral("SELECT Ad1Name FROM PlatzTausch"), db::Art::Snapshot);
  ASSERT_FALSE(rest.Eof());
  EXPECT_EQ(rest(0).toString(), QStringLiteral("Erster"));  // the marked row went, not the first of its berth
  rest.MoveNext();
  EXPECT_TRUE(rest.Eof());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(tenants::DLGPlatzbuchung::Geladen());

  // the next target is let meanwhile: refused with the openers' message, nothing written
  tenants::DLGPlatzbuchung::Zeigen(Id(100003));
  w = tenants::DLGPlatzbuchung::Instanz();
  w->Grid1->Click(1, 1);
  Setzen(100003, L::Belegung, db::Value(QStringLiteral("P-Belegt")));
  ScriptedResponder r;
  r.ok(QStringLiteral("Platz ist derzeit an P-Belegt Vermietet ...Bitte zuerst Ausbuchen!"));
  w->Command1->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(Anzahl(p.dbMarina, QStringLiteral("PlatzTausch")), 1);
  EXPECT_TRUE(Lesen(100003, L::Ad1Name.nr).isNull());
  w->close();
}

// The question before booking in names the target with "Nr." once, one without a number by its
// drawing's, as the other messages do, and puts the tenant's first name and surname before it
// without a stray blank.
TEST_F(Ausbuchung, EinbuchenFrageNenntDenPlatzAuchOhneNummer) {
  Setzen(100005, L::Steg, db::Value(QStringLiteral("B")));
  const struct {
    const char* was;
    db::Value platzNr;
    const char *vorname, *name, *frage;
  } faelle[] = {
      {"with a number", db::Value(QStringLiteral("5")), "Hans", "Zweiter",
       "Hans Zweiter wird auf Platz Nr. 5 bei B eingebucht"},
      {"number Null", db::Value(), "Hans", "Zweiter",
       "Hans Zweiter wird auf Platz ohne Nummer mit der ID 100005 bei B eingebucht"},
      {"number empty", db::Value(QStringLiteral(" ")), "Hans", "Zweiter",
       "Hans Zweiter wird auf Platz ohne Nummer mit der ID 100005 bei B eingebucht"},
      {"no first name", db::Value(QStringLiteral("5")), "", "Werft AG", "Werft AG wird auf Platz Nr. 5 bei B eingebucht"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Setzen(100005, L::PlatzNr, f.platzNr);
    tenants::Tauschzeile zeile;
    zeile.texte = QStringList(L::Spaltenanzahl);
    zeile.texte[L::Ad1Vorname.nr] = QString::fromUtf8(f.vorname);
    zeile.texte[L::Ad1Name.nr] = QString::fromUtf8(f.name);
    EXPECT_EQ(tenants::EinbuchenFrage(zeile, Id(100005)).toStdString(), f.frage);
  }
}

TEST_F(Ausbuchung, PachtHistorieListetLoeschtUndFragt) {
  {
    const db::Database ph = Historie();
    const struct {
      const char* platz;
      const char* name;
      const char* vorname;
      const char* grund;
    } zeilen[] = {{"1", "Muster", "Hans", "Mietvertrag erledigt"},
                  {"10", "Muster", "Hans", "Mieter Verstorben"},
                  {"1", nullptr, "Hans", "andere"},
                  {"1", "Meier", nullptr, "wegen Umplatzierung Ausgebucht"}};
    for (const auto& z : zeilen)
      ph.Execute(QStringLiteral("INSERT INTO Pachthistorie (PlatzNr, Ad1Name, Ad1Vorname, Ausbuchungsgrund, AusgebuchtAm) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {db::Value(QString::fromUtf8(z.platz)), z.name ? db::Value(QString::fromUtf8(z.name)) : db::Value(),
                  z.vorname ? db::Value(QString::fromUtf8(z.vorname)) : db::Value(), db::Value(QString::fromUtf8(z.grund)),
                  db::Value(QDate(2016, 4, 1))});
  }
  tenants::DlgPachtHistorie d(QStringLiteral("1"));
  d.doIt();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Übersicht der vorigen Mieter auf PlatzNr. 1"));
  ASSERT_EQ(d.Grid1->Rows(), 4);
  EXPECT_EQ(d.Grid1->TextMatrix(0, 1), QStringLiteral("Ausgebucht am"));
  EXPECT_EQ(d.Grid1->TextMatrix(1, 0), QStringLiteral("Muster Hans"));
  EXPECT_EQ(d.Grid1->TextMatrix(1, 1), QStringLiteral("01.04.2016"));
  EXPECT_EQ(d.Grid1->TextMatrix(2, 0), QStringLiteral(" Hans"));
  EXPECT_EQ(d.Grid1->TextMatrix(3, 0), QStringLiteral("Meier"));
  EXPECT_EQ(d.Grid1->TextMatrix(3, 2), QStringLiteral("wegen Umplatzierung Ausgebucht"));
  {
    ScriptedResponder r;
    r.ok(QStringLiteral("kein Eintrag zum Löschen gewählt!"));
    d.Command1->click();
    EXPECT_TRUE(r.allUsed());
  }
  d.Grid1->Click(1, 0);
  {
    ScriptedResponder r;
    r.no(QStringLiteral("Wollen Sie wirklich den Eintrag: Muster Hans/01.04.2016 Löschen?"));
    d.Command1->click();
    EXPECT_TRUE(r.allUsed());
    EXPECT_EQ(d.Grid1->Rows(), 4);
  }
  d.Grid1->Click(0, 0);  // the header: no marking, and the button does nothing
  {
    ScriptedResponder r;
    d.Command1->click();
    EXPECT_TRUE(r.asked().empty());
  }
  d.Grid1->Click(1, 0);
  {
    ScriptedResponder r;
    r.yes(QStringLiteral("Hinweis"));
    d.Command1->click();
    EXPECT_TRUE(r.allUsed());
  }
  ASSERT_EQ(d.Grid1->Rows(), 3);
  EXPECT_EQ(d.Grid1->TextMatrix(1, 0), QStringLiteral(" Hans"));
  EXPECT_EQ(Anzahl(Historie(), QStringLiteral("Pachthistorie")), 3);  // the berth 10 row stays
  ScriptedResponder r;
  r.ok(QStringLiteral("kein Eintrag zum Löschen gewählt!"));
  d.Command1->click();
  EXPECT_TRUE(r.allUsed());
}

// Another workstation changes the marked swap row after the list showed it (before the click)
// or while "… eingebucht" stands: nobody is booked in, the row stays, the message names the
// tenant and what changed, and the list shows the rows as stored, so the next press books in
// the tenant as now shown.
TEST_F(Ausbuchung, EinbuchenNurWieDieTauschlisteIhnZeigte) {
  Mieter(100004, QStringLiteral("Zweiter"));
  ASSERT_EQ(tenants::MieterAusbuchen(Id(100004), tenants::Ausbuchungsgrund::Umplatzierung, {}, nullptr),
            tenants::Ausbuchungsergebnis::Ausgebucht);
  testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
  for (const bool vorDemKlick : {true, false}) {
    SCOPED_TRACE(vorDemKlick ? "vor dem Klick" : "bei der Frage");
    anderer.Ausfuehren(QStringLiteral("UPDATE PlatzTausch SET Ad1Name = 'Zweiter'"));
    tenants::DLGPlatzbuchung::Zeigen(Id(100005));
    auto* w = tenants::DLGPlatzbuchung::Instanz();
    w->Fuellen();
    const auto aendern = [&] { anderer.Ausfuehren(QStringLiteral("UPDATE PlatzTausch SET Ad1Name = 'Dritter'")); };
    if (vorDemKlick) aendern();
    testing_support::ZelleKlicken(*w->Grid1, 1, 88);
    ScriptedResponder r;
    r.yes(QStringLiteral("Hans Zweiter wird auf Platz"));
    if (!vorDemKlick) r.dabei(aendern);
    r.ok(QStringLiteral("(Pächter Hans Zweiter: Ad1Name); er wurde nicht eingebucht."));
    w->Command1->click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    ASSERT_FALSE(r.asked().empty());
    EXPECT_EQ(r.asked().back().title, QStringLiteral("Datensatz geändert"));
    EXPECT_EQ(Lesen(100005, L::Belegung.nr).toString(), QStringLiteral("P-Frei"));
    EXPECT_EQ(Anzahl(p.dbMarina, QStringLiteral("PlatzTausch")), 1);
    EXPECT_EQ(w->Grid1->TextMatrix(1, 88), QStringLiteral("Dritter")) << "the list as stored";
    EXPECT_TRUE(w->isVisible());
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  tenants::DLGPlatzbuchung::Zeigen(Id(100005));
  auto* w = tenants::DLGPlatzbuchung::Instanz();
  testing_support::ZelleKlicken(*w->Grid1, 1, 88);
  ScriptedResponder r;
  r.yes(QStringLiteral("Hans Dritter wird auf Platz"));
  w->Command1->click();
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  EXPECT_EQ(Lesen(100005, L::Ad1Name.nr).toString(), QStringLiteral("Dritter"));
  EXPECT_EQ(Anzahl(p.dbMarina, QStringLiteral("PlatzTausch")), 0);
}

// Another workstation changes the marked history entry after the list showed it or while the
// question stands: it is not deleted, the message names it and what changed, the list shows the
// entries as stored and none is marked; the next press deletes the entry as now shown.
TEST_F(Ausbuchung, PachtHistorieLoeschtNurWieGezeigt) {
  Historie().Execute(QStringLiteral("INSERT INTO Pachthistorie (PlatzNr, Ad1Name, Ad1Vorname, Ausbuchungsgrund) "
                                    "VALUES ('1', 'Muster', 'Hans', 'Mietvertrag erledigt')"));
  testing_support::AndererArbeitsplatz anderer(vb::Pfad(h.dirs.daten, QStringLiteral("PlatzHistorie.mdb")));
  tenants::DlgPachtHistorie d(QStringLiteral("1"));
  d.show();
  for (const bool vorDemKlick : {true, false}) {
    SCOPED_TRACE(vorDemKlick ? "vor dem Klick" : "bei der Frage");
    d.doIt();
    const QString grund = vorDemKlick ? QStringLiteral("andere") : QStringLiteral("Mieter Verstorben");
    const auto aendern = [&] {
      anderer.Ausfuehren(QStringLiteral("UPDATE Pachthistorie SET Ausbuchungsgrund = ?"), {QVariant(grund)});
    };
    if (vorDemKlick) aendern();
    testing_support::ZelleKlicken(*d.Grid1, 1, 0);
    ScriptedResponder r;
    r.yes(QStringLiteral("Wollen Sie wirklich den Eintrag: Muster Hans/"));
    if (!vorDemKlick) r.dabei(aendern);
    r.ok(QStringLiteral("(Eintrag Muster Hans: Ausbuchungsgrund); er wurde nicht gelöscht."));
    d.Command1->click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_EQ(Anzahl(Historie(), QStringLiteral("Pachthistorie")), 1);
    EXPECT_EQ(d.Grid1->TextMatrix(1, 2), grund) << "the list as stored";
    EXPECT_TRUE(d.Text1->text().isEmpty());
  }
  testing_support::ZelleKlicken(*d.Grid1, 1, 0);
  ScriptedResponder r;
  r.yes(QStringLiteral("Wollen Sie wirklich den Eintrag: Muster Hans/"));
  d.Command1->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(Anzahl(Historie(), QStringLiteral("Pachthistorie")), 0);
}

}  // namespace

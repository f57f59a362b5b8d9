// The berth data sheet: the binding rules, the key-bound writes, paging and search, the
// refills other windows call, the level locks.
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "berth/model/Datenblatt.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "support/Hafen.h"
#include "support/Responder.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

namespace L = spalten::marina::Liegeplatz;
using berth::dlgLiegeplatzeigenschaft;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

TEST(DatenblattRegeln, WahrheitstestUndSpeicherwerte) {
  const struct {
    db::Value wert;
    bool wahr;
  } faelle[] = {{db::Value(true), true},   {db::Value(-1), true},  {db::Value(QStringLiteral("-1")), true},
                {db::Value(1), true},      {db::Value(QStringLiteral("1")), true},
                {db::Value(QStringLiteral("Wahr")), true},        {db::Value(0), false},
                {db::Value(QStringLiteral("0")), false},          {db::Value(false), false},
                {db::Value(), false},      {db::Value(QStringLiteral("X")), false}};
  for (const auto& f : faelle) EXPECT_EQ(berth::IstWahr(f.wert), f.wahr) << f.wert.debugText().toStdString();

  using S = berth::Speicherregel;
  EXPECT_EQ(berth::Speicherwert(S::X, QString(), true), db::Value(QStringLiteral("X")));
  EXPECT_EQ(berth::Speicherwert(S::Ausruf, QString(), true), db::Value(QStringLiteral("!")));
  EXPECT_EQ(berth::Speicherwert(S::Eins, QString(), true), db::Value(QStringLiteral("1")));
  EXPECT_EQ(berth::Speicherwert(S::MinusEins, QString(), true), db::Value(QStringLiteral("-1")));
  EXPECT_TRUE(berth::Speicherwert(S::MinusEins, QString(), false).isNull());
  EXPECT_TRUE(berth::Speicherwert(S::Text, QString(), false).isNull());

  EXPECT_EQ(berth::ZweiStellen(QStringLiteral("2.5")), QStringLiteral("2,50"));
  EXPECT_EQ(berth::ZweiStellen(QStringLiteral("2,5")), QStringLiteral("2,50"));
  EXPECT_EQ(berth::ZweiStellen(QString()), QString());
  EXPECT_EQ(berth::ZweiStellen(QStringLiteral("breit")), QStringLiteral("breit"));

  EXPECT_EQ(berth::SpaltenImSatz(berth::kSpeichern), 120);
  EXPECT_EQ(berth::SpaltenImSatz(berth::kRueckschreiben), 119);
  EXPECT_EQ(berth::SpaltenImSatz(berth::kKurz), 86);
}

TEST(DatenblattRegeln, Kuendigungsdatum) {
  const struct {
    const char* text;
    bool gut;
  } faelle[] = {{"", true},           {"01.03.2015", true},  {"1.3.2015", false}, {"01.03.15", false},
                {"01-03-2015", false}, {"01.03.2015 ", false}, {"99.99.9999", false}, {"31.02.2015", false}};
  for (const auto& f : faelle) EXPECT_EQ(berth::KuendigungsdatumGueltig(QString::fromUtf8(f.text)), f.gut) << f.text;
}

class Datenblatt : public ::testing::Test {
 protected:
  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;

  int64_t Id(const QString& platzNr, int plan = 0) {
    db::Recordset r = p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE PlatzNr = ? AND BereichID = ?"),
                                               {db::Value(platzNr), db::Value(hafen.planId(plan))}, db::Art::Snapshot);
    return r(0).toLongLong();
  }
  db::Value Spalte(int64_t id, db::Spaltenname s) {
    db::Recordset r = p.dbMarina.OpenRecordset(QStringLiteral("SELECT \"%1\" FROM Liegeplatz WHERE ID = ?").arg(s.name.toString()),
                                               {db::Value(static_cast<qint64>(id))}, db::Art::Snapshot);
    return r(0);
  }
  void Setzen(int64_t id, db::Spaltenname s, const db::Value& v) {
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET \"%1\" = ? WHERE ID = ?").arg(s.name.toString()),
                       {v, db::Value(static_cast<qint64>(id))});
  }
  dlgLiegeplatzeigenschaft* Oeffnen(int64_t id) {
    dlgLiegeplatzeigenschaft::Zeigen(id, false, nullptr);
    return dlgLiegeplatzeigenschaft::Instanz();
  }
  qint64 Notizzeilen() {
    db::Database n = db::Database::Open(p.sDatenverzeichnis + QStringLiteral("/notizen.mdb"));
    db::Recordset r = n.OpenRecordset(QStringLiteral("SELECT count(*) FROM Protokoll"), {}, db::Art::Snapshot);
    return r(0).toLongLong();
  }
  void TearDown() override { dlgLiegeplatzeigenschaft::Entladen(); }
};

TEST_F(Datenblatt, FuellenNachDenRegeln) {
  const int64_t id = Id(QStringLiteral("1"));
  Setzen(id, L::Bezahlt, db::Value(true));
  Setzen(id, L::Strom, db::Value(QStringLiteral("1")));
  Setzen(id, L::WLAN, db::Value(QStringLiteral("0")));
  Setzen(id, L::Schifferpatent, db::Value(QStringLiteral("0")));
  Setzen(id, L::Achtung, db::Value(QString()));
  Setzen(id, L::BootsBreite, db::Value(QStringLiteral("2.5")));
  Setzen(id, L::ReGleichAd1, db::Value(true));
  Setzen(id, L::ReGleichAd2, db::Value(true));
  Setzen(id, L::Ad2Name, db::Value(QStringLiteral("Zweit")));
  Setzen(id, L::Ad1Name, db::Value(QStringLiteral("Erst")));
  Setzen(id, L::FreiZurVermietung, db::Value(QStringLiteral("1")));  // no notice date: set all the same at load
  Setzen(id, L::PlatzArt, db::Value(QStringLiteral("1")));
  auto* w = Oeffnen(id);
  EXPECT_TRUE(w->Check4->isChecked());
  EXPECT_TRUE(w->Check1->isChecked());
  EXPECT_TRUE(w->Combo12->isVisibleTo(w));
  EXPECT_FALSE(w->Check7->isChecked());
  EXPECT_TRUE(w->Check8->isChecked());
  EXPECT_TRUE(w->Check18->isChecked());
  EXPECT_TRUE(w->Check17->isChecked());
  EXPECT_EQ(w->Text14->text(), QStringLiteral("TG"));
  EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("2,50"));
  EXPECT_TRUE(w->Check16->isChecked());
  EXPECT_FALSE(w->Check15->isChecked());
  EXPECT_EQ(w->Text59->text(), QStringLiteral("Zweit"));
  EXPECT_EQ(w->Label26->text(), QStringLiteral("Trocken- Liegeplatz"));
  EXPECT_EQ(w->Text2->text(), QStringLiteral("Hafen Nord"));
  EXPECT_EQ(w->Text10->text(), QStringLiteral("1 von 9"));
  EXPECT_EQ(w->lBemerkungGeaendert, 0);
  EXPECT_EQ(w->Schluessel(), id);
}

TEST_F(Datenblatt, SpeichernSchreibtNurDenGezeigtenPlatz) {
  const int64_t a = Id(QStringLiteral("1")), b = Id(QStringLiteral("2"));
  Setzen(b, L::Bezahlt, db::Value(true));
  auto* w = Oeffnen(a);
  w->Check8->setChecked(true);
  w->Check18->setChecked(true);
  w->Text32->setText(QStringLiteral(" "));
  w->Text3->setText(QString());
  // another window moves the shared cursor before the save
  p.rsLiegeplatz.FindFirst(db::Kriterium(QStringLiteral("ID"), QStringLiteral("="), db::Value(static_cast<qint64>(b))));
  w->OKButton_Click();
  EXPECT_EQ(Spalte(a, L::Schifferpatent), db::Value(QStringLiteral("X")));
  EXPECT_EQ(Spalte(a, L::Achtung), db::Value(QStringLiteral("!")));
  EXPECT_EQ(Spalte(a, L::Belegung), db::Value(QStringLiteral("P-Belegt")));
  EXPECT_TRUE(Spalte(a, L::Bootsname).isNull());
  EXPECT_EQ(Spalte(a, L::Kennzeichen), db::Value(QStringLiteral("TG")));
  EXPECT_TRUE(Spalte(b, L::Schifferpatent).isNull());
  EXPECT_TRUE(berth::IstWahr(Spalte(b, L::Bezahlt)));
  EXPECT_EQ(p.rsLiegeplatz(L::ID).toLongLong(), a);  // the cursor back on the saved berth
}

TEST_F(Datenblatt, BlaetternUndSuchen) {
  const int64_t erster = Id(QStringLiteral("1"));
  auto* w = Oeffnen(erster);
  w->Command6_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2 von 9"));
  EXPECT_EQ(w->Text12->text(), QStringLiteral("2"));
  w->Command7_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("1 von 9"));
  {
    w->Command7_Click();  // seeks 0
    EXPECT_EQ(w->Text10->text(), QStringLiteral("0 nicht vorh."));
    ScriptedResponder r;
    r.ok(QStringLiteral("Erste Position in der Datenbank!"));
    w->Command7_Click();
    EXPECT_TRUE(r.allUsed());
    EXPECT_EQ(w->Text10->text(), QStringLiteral("0 nicht vorh."));
  }
  // a gap in the running numbers
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET LfdNr = 20 WHERE LfdNr = 3"));
  w->PlatzSucher(QStringLiteral("2"));
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2 von 9"));
  w->Command6_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("3 nicht vorh."));
  w->Command6_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("4 von 9"));
  // a number with a blank is another number
  w->PlatzSucher(QStringLiteral(" 4"));
  EXPECT_EQ(w->Text10->text(), QStringLiteral(" 4 nicht vorh."));
  EXPECT_EQ(w->Text12->text(), QStringLiteral("4"));  // the sheet still shows its berth
}

TEST_F(Datenblatt, NachFehlschritteBleibenDieHakenGespeichert) {
  const int64_t id = Id(QStringLiteral("6"));  // running number 6
  Setzen(id, L::Bezahlt, db::Value(true));
  Setzen(id, L::Strom, db::Value(QStringLiteral("-1")));
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET LfdNr = LfdNr + 100 WHERE ID <> ?"), {db::Value(static_cast<qint64>(id))});
  auto* w = Oeffnen(id);
  w->Command6_Click();
  EXPECT_EQ(w->Text10->text(), QStringLiteral("7 nicht vorh."));
  w->OKButton_Click();
  EXPECT_TRUE(berth::IstWahr(Spalte(id, L::Bezahlt)));
  EXPECT_EQ(Spalte(id, L::Strom), db::Value(QStringLiteral("-1")));
}

TEST_F(Datenblatt, NotizzeileEinmalProAenderung) {
  auto* w = Oeffnen(Id(QStringLiteral("1")));
  w->OKButton_Click();
  EXPECT_EQ(Notizzeilen(), 0);
  w->Text79->setText(QStringLiteral("Leine prüfen"));
  w->OKButton_Click();
  w->OKButton_Click();
  EXPECT_EQ(Notizzeilen(), 1);
}

TEST_F(Datenblatt, Kuendigungsdatum) {
  const int64_t id = Id(QStringLiteral("1"));
  Setzen(id, L::Gekuendet, db::Value(QStringLiteral("1.3.2015")));  // stored: never blocks
  auto* w = Oeffnen(id);
  w->Text3->setText(QStringLiteral("Möwe"));
  w->OKButton_Click();
  EXPECT_EQ(Spalte(id, L::Bootsname), db::Value(QStringLiteral("Möwe")));
  w->Text30->setText(QStringLiteral("99.99.9999"));
  w->Text3->setText(QStringLiteral("Adler"));
  ScriptedResponder r;
  r.ok(QStringLiteral("Fehler bei Datumseingabe > Kündigungsdatum > Bsp. 01.03.2015 < !!"));
  w->OKButton_Click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(Spalte(id, L::Bootsname), db::Value(QStringLiteral("Möwe")));
}

TEST_F(Datenblatt, GeloeschterPlatzWirdNichtGeschrieben) {
  const int64_t id = Id(QStringLiteral("1"));
  auto* w = Oeffnen(id);
  p.dbMarina.Execute(QStringLiteral("DELETE FROM Liegeplatz WHERE ID = ?"), {db::Value(static_cast<qint64>(id))});
  ScriptedResponder r;
  r.ok(QStringLiteral("nicht mehr in der Datenbank"));
  w->Command6_Click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(w->Text10->text(), QStringLiteral("2 von 8"));
}

TEST_F(Datenblatt, GeschlossenesBlattBleibtZu) {
  const int64_t id = Id(QStringLiteral("1"));
  p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_boxxer, id);
  p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_Actu1, id);
  EXPECT_FALSE(dlgLiegeplatzeigenschaft::Geladen());
  EXPECT_EQ(p.dienste.rufen(core::einstieg::dlgLiegeplatzeigenschaft_Schluessel), int64_t{0});
}

TEST_F(Datenblatt, BoxxerFuelltAuchDieVomLadenGefuelltenSpalten) {
  const int64_t id = Id(QStringLiteral("1"));
  auto* w = Oeffnen(id);
  Setzen(id, L::TmName, db::Value(QStringLiteral("Gast")));
  Setzen(id, L::FreiZurVermietung, db::Value(QStringLiteral("1")));
  p.dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_boxxer, id);
  EXPECT_EQ(w->Text69->text(), QStringLiteral("Gast"));
  w->OKButton_Click();
  EXPECT_EQ(Spalte(id, L::TmName), db::Value(QStringLiteral("Gast")));
  EXPECT_EQ(Spalte(id, L::FreiZurVermietung), db::Value(QStringLiteral("1")));
}

TEST_F(Datenblatt, SperrenNachStufe) {
  const struct {
    int stufe;
    const char* gesperrt;
    const char* offen;
  } faelle[] = {{0, "Text12", "Text29"}, {1, "Text30", "Text3"}, {3, "Combo1", "Text30"}, {2, "Combo15", "Combo1"}};
  for (const auto& f : faelle) {
    p.lBenutzerstufe = f.stufe;
    auto* w = Oeffnen(Id(QStringLiteral("1")));
    EXPECT_FALSE(w->findChild<QWidget*>(QString::fromUtf8(f.gesperrt))->isEnabled()) << f.stufe;
    EXPECT_TRUE(w->findChild<QWidget*>(QString::fromUtf8(f.offen))->isEnabled()) << f.stufe;
    dlgLiegeplatzeigenschaft::Entladen();
  }
}

}  // namespace

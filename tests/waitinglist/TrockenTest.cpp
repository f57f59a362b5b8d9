// The dry-berth list `wartelisteT` next to the water-berth list: the same window on its own
// database with its own texts, opened from the menu and from the berth data sheet, and its
// changes, assignments and transfers kept to wartelisteT.mdb and its own date file.
#include "Fixtur.h"

#include "berth/dlgLiegeplatzeigenschaft.h"
#include "core/model/Programm.h"
#include "journal/model/Buchen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Zip.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Maus.h"
#include "support/Responder.h"
#include "waitinglist/model/Uebertragung.h"
#include "waitinglist/warteliste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace wl_test {
namespace {

using namespace waitinglist;
using namespace Qt::StringLiterals;
using testing_support::ScriptedResponder;

class TrockenTest : public WartelisteTest {
 protected:
  void SetUp() override {
    WartelisteTest::SetUp();
    const db::Database& t = p().dbWartelisteT;
    kantonT = Anlegen(t, u"WL-Auswärtige"_s, {{2, u"02.02.2019"_s}, {3, u"Karin"_s}, {4, u"TrockenKanton"_s}});
    einkaufT = Anlegen(t, u"WL-Einkauf"_s, {{2, u"03.03.2019"_s}, {4, u"TrockenEinkauf"_s}, {16, u"e@t.ch"_s}});
    auslandT = Anlegen(t, u"WLAK"_s, {{2, u"04.04.2019"_s}, {3, u"Jan"_s}, {4, u"TrockenAusland"_s}});
  }
  void TearDown() override {
    warteliste::Entladen();
    wartelisteT::Entladen();
    berth::dlgLiegeplatzeigenschaft::Entladen();
  }
  // The window of the list set opened from the menu.
  Wartelistenfenster* Menue(bool trocken) {
    p().bZuweisungAusDatenblatt = false;
    if (trocken) {
      p().dienste.aufrufen(core::einstieg::wartelisteT);
      return wartelisteT::Instanz();
    }
    p().dienste.aufrufen(core::einstieg::warteliste);
    return warteliste::Instanz();
  }
  // A new applicant "Konflikt" of list 2 of the water or dry list, its row pressed by the mouse
  // in the window opened from the menu (`fenster`); `vorDemKlick` runs (with its key) between
  // the list's fill and the press.
  qint64 KonfliktKlicken(bool trocken, Wartelistenfenster** fenster,
                         const std::function<void(qint64)>& vorDemKlick = {}) {
    const db::Database& d = trocken ? p().dbWartelisteT : wl();
    const qint64 id =
        Anlegen(d, u"WL-Auswärtige"_s, {{2, u"06.06.2019"_s}, {3, u"Eva"_s}, {4, u"Konflikt"_s}, {7, u"Tolm"_s}});
    Wartelistenfenster* w = *fenster = Menue(trocken);
    w->TabStrip1->setCurrentIndex(1);
    if (vorDemKlick) vorDemKlick(id);
    testing_support::ZelleKlicken(*w->teil(2).grid, Zeile(w, 2, u"Konflikt"_s), 2);
    EXPECT_EQ(w->teil(2).text[4]->text(), u"Konflikt"_s);
    return id;
  }
  // Every applicant row of warteliste.mdb, to show it untouched.
  QStringList WasserAbdruck() {
    QStringList zeilen;
    for (const Liste& l : Wasserliegeplaetze().listen)
      for (db::Recordset rs = wl().OpenRecordset(u"SELECT * FROM \"%1\" ORDER BY ID"_s.arg(l.tabelle), db::Art::Snapshot);
           !rs.Eof(); rs.MoveNext()) {
        QStringList z;
        for (int c = 0; c < rs.FieldCount(); ++c) z << rs(c).toString();
        zeilen << z.join(u'|');
      }
    return zeilen;
  }
  static QStringList Beschriftungen(const Wartelistenfenster* w, int n) {
    QStringList texte;
    for (const QLabel* l : w->teil(n).details->findChildren<QLabel*>()) texte << l->text();
    return texte;
  }
  static int Zeile(const Wartelistenfenster* w, int n, const QString& name) {
    for (int r = 1; r < w->teil(n).grid->Rows(); ++r)
      if (w->teil(n).grid->TextMatrix(r, 4) == name) return r;
    return -1;
  }
  qint64 kantonT = 0, einkaufT = 0, auslandT = 0;
};

TEST_F(TrockenTest, EachListSetOpensFromTheMenuWithItsOwnTextsAndData) {
  const QStringList lang{u"Segelschiff"_s, u"Motorschiff"_s, u"Motorgondel"_s, u"Ruderboot"_s,
                         u"Arbeitsschiff"_s, u"Fähri-Boot"_s, u"unbekannt"_s};
  const QStringList kurz{u"SY"_s, u"MB"_s, u"SJ"_s, u"MG"_s, u"HB"_s, u"SY/MB"_s};
  const struct {
    bool trocken;
    QString name, titel, ersteZeile;
    std::array<QStringList, 4> boote;
    QString telP2, email2, telG3;
  } faelle[] = {
      {false, u"warteliste"_s, u"Warteliste - Verwaltung"_s, u"Rot"_s, {lang, lang, lang, lang}, u"Tel P."_s,
       u"e-Mail"_s, u"Tel.G"_s},
      {true, u"wartelisteT"_s, u"Warteliste Trockenliegeplätze - Verwaltung"_s, u"Trocken"_s, {kurz, kurz, kurz, {}},
       u"Tel.P."_s, u"E-Mail"_s, u"Tel.G."_s},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name.toStdString());
    Wartelistenfenster* w = Menue(f.trocken);
    EXPECT_EQ(w->objectName(), f.name);
    EXPECT_EQ(w->windowTitle(), f.titel);
    EXPECT_EQ(w->teil(1).grid->TextMatrix(1, 4), f.ersteZeile);
    for (int n = 1; n <= 4; ++n) {
      const QComboBox* c = w->teil(n).bootstyp;
      QStringList eintraege;
      for (int i = 0; i < c->count(); ++i) eintraege << c->itemText(i);
      EXPECT_EQ(eintraege, f.boote.at(static_cast<size_t>(n - 1))) << n;
      EXPECT_EQ(w->teil(n).anrede->count(), n < 4 ? 5 : 0) << n;
      EXPECT_TRUE(w->teil(n).zuweisen->isHidden()) << n;
      EXPECT_TRUE(w->teil(n).vorlagen->isEnabled()) << n;  // the letter to one applicant and the mail merge
      EXPECT_TRUE(w->teil(n).serienbrief->isEnabled()) << n;
      if (n < 4) {
        EXPECT_EQ(w->teil(n).zaehler->text(), u"0 von 255 Zeichen"_s) << n;
      }
    }
    const QStringList l2 = Beschriftungen(w, 2), l3 = Beschriftungen(w, 3), l1 = Beschriftungen(w, 1);
    EXPECT_TRUE(l2.contains(f.telP2) && l2.contains(f.email2)) << l2.join(u',').toStdString();
    EXPECT_TRUE(l3.contains(f.telG3)) << l3.join(u',').toStdString();
    EXPECT_TRUE(l1.contains(u"Tel.G."_s) && l1.contains(u"Tel.P."_s) && l1.contains(u"E-Mail"_s));
    // settled for both: list 1's "Daten Ändern" hidden, the key box empty, the switches' captions
    EXPECT_TRUE(w->teil(1).aendern->isHidden());
    EXPECT_FALSE(w->teil(2).aendern->isHidden());
    EXPECT_EQ(w->Text64->text(), QString());
    EXPECT_EQ(w->findChild<QCheckBox*>(u"Check10"_s)->text(), u"Mobil"_s);
    EXPECT_EQ(w->findChild<QCheckBox*>(u"Check12"_s)->text(), u"Telefon P."_s);
    EXPECT_EQ(w->findChild<QCheckBox*>(u"Check15"_s)->text(), u"BootsType"_s);
  }
  // two windows at once, each on its own list
  EXPECT_TRUE(warteliste::Geladen());
  EXPECT_TRUE(wartelisteT::Geladen());
  // level 1: the twelve storing buttons disabled, the rest usable
  wartelisteT::Entladen();
  p().lBenutzerstufe = 1;
  Wartelistenfenster* w = Menue(true);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_FALSE(w->teil(n).neu->isEnabled() || w->teil(n).aendern->isEnabled() || w->teil(n).loeschen->isEnabled());
    EXPECT_TRUE(w->teil(n).drucken->isEnabled() && w->teil(n).excel->isEnabled());
  }
  EXPECT_TRUE(w->Command47->isEnabled());
}

// "ZW < WL" on the sheet opens the list of the berth's kind, modal, with the sheet's caption
// and the assign buttons; the assignment writes the berth and the applicant of that list only.
TEST_F(TrockenTest, SheetOpensTheListOfTheBerthsKindAndAssignsFromIt) {
  const struct {
    const char* platzArt;
    bool trocken;
    const char* titel;
    int liste;
    const char* name;
  } faelle[] = {{"1", true, "Zeige neuen Mieter aus Trockenplatz Warteliste für PlatzNr. ", 3, "TrockenEinkauf"},
                {"0", false, "Zeige neuen Mieter aus Warteliste für PlatzNr. ", 2, "Kanton"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.platzArt);
    const qint64 platz = freierPlatz();
    ASSERT_NE(platz, 0);
    p().dbMarina.Execute(u"UPDATE Liegeplatz SET PlatzArt = ? WHERE ID = ?"_s,
                         {db::Value(QString::fromUtf8(f.platzArt)), db::Value(platz)});
    const QStringList wasserVorher = WasserAbdruck();
    berth::dlgLiegeplatzeigenschaft::Zeigen(platz, false, nullptr);
    auto* blatt = berth::dlgLiegeplatzeigenschaft::Instanz();
    const QString nummer = blatt->findChild<QLineEdit*>(u"Text12"_s)->text() + u" > "_s +
                           blatt->findChild<QLineEdit*>(u"Text29"_s)->text();
    QString titel;
    bool modal = false, knopf = false, andereGeladen = true;
    QTimer::singleShot(0, [&] {
      Wartelistenfenster* w = f.trocken ? static_cast<Wartelistenfenster*>(wartelisteT::Instanz())
                                        : static_cast<Wartelistenfenster*>(warteliste::Instanz());
      titel = w->windowTitle();
      modal = w->isModal();
      knopf = !w->teil(f.liste).zuweisen->isHidden();
      andereGeladen = f.trocken ? warteliste::Geladen() : wartelisteT::Geladen();
      const int r = Zeile(w, f.liste, QString::fromUtf8(f.name));
      w->teil(f.liste).grid->Click(r, 2);
      w->teil(f.liste).zuweisen->click();
      if (w->isVisible()) w->reject();  // never leave the modal loop running
    });
    blatt->Command16_Click();
    EXPECT_EQ(titel, QString::fromUtf8(f.titel) + nummer);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(knopf);
    EXPECT_FALSE(andereGeladen);
    EXPECT_EQ(p().dbMarina.OpenRecordset(u"SELECT Ad1Name, Belegung FROM Liegeplatz WHERE ID = ?"_s, {db::Value(platz)},
                                         db::Art::Snapshot)(0).toString(),
              QString::fromUtf8(f.name));
    const db::Database& db = f.trocken ? p().dbWartelisteT : wl();
    const QString tabelle = f.trocken ? u"WL-Einkauf"_s : u"WL-Auswärtige"_s;
    EXPECT_EQ(Anzahl(db, u"SELECT COUNT(*) FROM \"%1\" WHERE Name = ? AND ZugewiesenAm IS NOT NULL"_s.arg(tabelle),
                     {db::Value(QString::fromUtf8(f.name))}),
              1);
    if (f.trocken) {
      EXPECT_EQ(WasserAbdruck(), wasserVorher);
    }
    berth::dlgLiegeplatzeigenschaft::Entladen();
  }
}

TEST_F(TrockenTest, ChangeDeleteAndSettledClicksActOnTheDryDatabaseOnly) {
  const QStringList wasser = WasserAbdruck();
  Wartelistenfenster* w = Menue(true);
  // a row in list 1 without e-mail leaves "Daten Ändern" hidden; "Tiefgang" shows it
  w->teil(1).grid->Click(Zeile(w, 1, u"Trocken"_s), 2);
  EXPECT_TRUE(w->teil(1).aendern->isHidden());
  QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w->findChild<QLineEdit*>(u"Text83"_s), &druck);
  EXPECT_FALSE(w->teil(1).aendern->isHidden());
  w->teil(1).text[9]->setText(u"079 9"_s);
  w->teil(1).aendern->click();
  EXPECT_EQ(Wert(p().dbWartelisteT, u"WL-Einheimische"_s, trocken, u"Mobil"_s).toString(), u"079 9"_s);

  // a click in list 4 empties only list 4's panel; list 3's keeps its applicant
  w->teil(3).grid->Click(1, 2);
  EXPECT_EQ(w->teil(3).text[4]->text(), u"TrockenEinkauf"_s);
  w->teil(4).grid->Click(1, 2);
  EXPECT_EQ(w->teil(4).text[4]->text(), u"TrockenAusland"_s);
  EXPECT_EQ(w->teil(3).text[4]->text(), u"TrockenEinkauf"_s);
  {
    ScriptedResponder r;
    r.yes(u"Sind Sie Sicher?"_s);
    w->teil(4).loeschen->click();
  }
  EXPECT_TRUE(Wert(p().dbWartelisteT, u"WLAK"_s, auslandT, u"Name"_s).isNull());
  EXPECT_EQ(WasserAbdruck(), wasser);
}

// Another workstation deletes the clicked applicant before "Daten Ändern", in the water list
// and in the dry list: it says so, writes nothing, re-creates nothing, and the panel keeps what
// the user typed.
TEST_F(TrockenTest, ChangeOfAnApplicantDeletedElsewhereSaysItAndKeepsThePanel) {
  const QString tabelle = u"WL-Auswärtige"_s;
  for (const bool trocken : {false, true}) {
    SCOPED_TRACE(trocken ? "dry" : "water");
    const db::Database& d = trocken ? p().dbWartelisteT : wl();
    const qint64 id = Anlegen(d, tabelle, {{2, u"06.06.2019"_s}, {3, u"Eva"_s}, {4, u"Weg1"_s}});
    Wartelistenfenster* w = Menue(trocken);
    testing_support::AndererArbeitsplatz anderer(d.path());
    w->teil(2).grid->Click(Zeile(w, 2, u"Weg1"_s), 2);
    ASSERT_EQ(w->teil(2).text[4]->text(), u"Weg1"_s);
    w->teil(2).text[3]->setText(u"Getippt"_s);
    anderer.Ausfuehren(u"DELETE FROM \"WL-Auswärtige\" WHERE ID = ?"_s, {id});
    const QByteArray vorher = anderer.Abdruck(u"SELECT * FROM \"WL-Auswärtige\" ORDER BY ID"_s);
    testing_support::GeloeschtErwarten([&] { w->teil(2).aendern->click(); });
    EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM \"WL-Auswärtige\" ORDER BY ID"_s), vorher);
    EXPECT_EQ(w->teil(2).text[3]->text(), u"Getippt"_s);
    EXPECT_EQ(w->teil(2).text[4]->text(), u"Weg1"_s);
  }
}

// Another workstation changes the clicked applicant before "Daten Ändern", in the water list
// and in the dry list: nothing is written; No keeps what the user typed and the list shows what
// is stored, so the next press writes; Yes shows the stored values in the panel, and a change
// from them is written.
TEST_F(TrockenTest, ChangeRefusedByAnotherWorkstationsChangeShowsTheStoredValuesOnYes) {
  const QString tabelle = u"WL-Auswärtige"_s;
  for (const bool trocken : {false, true}) {
    SCOPED_TRACE(trocken ? "dry" : "water");
    const db::Database& d = trocken ? p().dbWartelisteT : wl();
    Wartelistenfenster* w = nullptr;
    const qint64 id = KonfliktKlicken(trocken, &w);
    const auto& t = w->teil(2);
    t.text[3]->setText(u"Getippt"_s);
    testing_support::AndererArbeitsplatz anderer(d.path());
    anderer.Ausfuehren(u"UPDATE \"WL-Auswärtige\" SET Ort = 'Nerrau', Vorname = 'Eva Maria' WHERE ID = ?"_s, {id});
    const QByteArray vorher = anderer.Abdruck(u"SELECT * FROM \"WL-Auswärtige\" ORDER BY ID"_s);
    testing_support::KonfliktBeantworten(u"anderen Arbeitsplatz"_s, false, [&] { t.aendern->click(); });
    EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM \"WL-Auswärtige\" ORDER BY ID"_s), vorher) << "nothing written";
    EXPECT_EQ(t.text[3]->text(), u"Getippt"_s);
    EXPECT_EQ(t.grid->TextMatrix(Zeile(w, 2, u"Konflikt"_s), 3), u"Eva Maria"_s) << "the list as stored";
    {
      ScriptedResponder r;
      t.aendern->click();  // acts on the applicant as the list now shows him
      EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(u'|').toStdString();
    }
    EXPECT_EQ(Wert(d, tabelle, id, u"Vorname"_s).toString(), u"Getippt"_s);

    testing_support::ZelleKlicken(*t.grid, Zeile(w, 2, u"Konflikt"_s), 2);
    t.text[3]->setText(u"Wieder getippt"_s);
    anderer.Ausfuehren(u"UPDATE \"WL-Auswärtige\" SET Ort = 'Nerrau', Vorname = 'Eva Maria' WHERE ID = ?"_s, {id});
    const QByteArray davor = anderer.Abdruck(u"SELECT * FROM \"WL-Auswärtige\" ORDER BY ID"_s);
    testing_support::KonfliktBeantworten(u"anderen Arbeitsplatz"_s, true, [&] { t.aendern->click(); });
    EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM \"WL-Auswärtige\" ORDER BY ID"_s), davor);
    EXPECT_EQ(t.text[3]->text(), u"Eva Maria"_s);
    EXPECT_EQ(t.text[7]->text(), u"Nerrau"_s);
    EXPECT_EQ(t.text[4]->text(), u"Konflikt"_s);
    EXPECT_EQ(w->Text64->text(), QString::number(id));
    t.text[9]->setText(u"079 333 33 33"_s);
    {
      ScriptedResponder r;
      t.aendern->click();
      EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(u'|').toStdString();
    }
    EXPECT_EQ(Wert(d, tabelle, id, u"Mobil"_s).toString(), u"079 333 33 33"_s);
    EXPECT_EQ(Wert(d, tabelle, id, u"Ort"_s).toString(), u"Nerrau"_s);
  }
}

// Another workstation changes the applicant, gives him a berth or deletes him after the list
// was filled: before the row is pressed or while "Sind Sie Sicher?" stands, in the water list and
// in the dry list. "Löschen" deletes nothing and names the applicant and what changed, the list
// is filled anew, and a second press acts on what it then shows: the applicant as stored now,
// or nothing when he left the list.
TEST_F(TrockenTest, ADeleteTakesTheApplicantOnlyAsTheListShowedIt) {
  const QString tabelle = u"WL-Auswärtige"_s;
  const struct {
    const char* fall;
    bool trocken;
    bool waehrendDerFrage;
    const char* sql;
    QString meldung, titel;
    bool bleibt;  // still waiting: listed after the refusal
  } faelle[] = {
      {"changed before the press", false, false, "UPDATE \"WL-Auswärtige\" SET Vorname = 'Eva Maria', Ort = 'Nerrau'",
       u"(Gesuchsteller Konflikt Eva: Vorname, Ort); er wurde nicht gelöscht."_s, u"Datensatz geändert"_s, true},
      {"given a berth before the press", true, false, "UPDATE \"WL-Auswärtige\" SET ZugewiesenPlatzNr = '12'",
       u"(Gesuchsteller Konflikt Eva: ZugewiesenPlatzNr); er wurde nicht gelöscht."_s, u"Datensatz geändert"_s, false},
      {"changed while the question stands", true, true, "UPDATE \"WL-Auswärtige\" SET Ort = 'Nerrau'",
       u"(Gesuchsteller Konflikt Eva: Ort); er wurde nicht gelöscht."_s, u"Datensatz geändert"_s, true},
      {"given a berth while the question stands", false, true, "UPDATE \"WL-Auswärtige\" SET ZugewiesenPlatzNr = '12'",
       u"(Gesuchsteller Konflikt Eva: ZugewiesenPlatzNr); er wurde nicht gelöscht."_s, u"Datensatz geändert"_s, false},
      {"deleted while the question stands", false, true, "DELETE FROM \"WL-Auswärtige\"",
       u"gelöscht (Gesuchsteller Konflikt Eva)."_s, u"Datensatz gelöscht"_s, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.fall) + (f.trocken ? ", dry" : ", water"));
    const db::Database& d = f.trocken ? p().dbWartelisteT : wl();
    testing_support::AndererArbeitsplatz anderer(d.path());
    const QString abfrage = u"SELECT * FROM \"WL-Auswärtige\" ORDER BY ID"_s;
    QByteArray vorher;
    auto aendern = [&](qint64 id) {
      anderer.Ausfuehren(QString::fromUtf8(f.sql) + u" WHERE ID = ?"_s, {id});
      vorher = anderer.Abdruck(abfrage);
    };
    Wartelistenfenster* w = nullptr;
    qint64 id = 0;
    id = KonfliktKlicken(f.trocken, &w, [&](qint64 neu) {
      if (!f.waehrendDerFrage) aendern(neu);
    });
    const auto& t = w->teil(2);
    {
      ScriptedResponder r;
      r.yes(u"Sind Sie Sicher?"_s);
      if (f.waehrendDerFrage) r.dabei([&] { aendern(id); });
      r.ok(f.meldung);
      testing_support::Klicken(*t.loeschen);
      EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
      EXPECT_EQ(r.asked().back().title, f.titel);
    }
    EXPECT_EQ(anderer.Abdruck(abfrage), vorher);
    // the list as stored now; the panel shows the applicant as stored, or nobody
    EXPECT_EQ(Zeile(w, 2, u"Konflikt"_s) > 0, f.bleibt);
    ScriptedResponder r;
    if (f.bleibt) {
      EXPECT_EQ(t.text[7]->text(), u"Nerrau"_s);
      r.yes(u"Sind Sie Sicher?"_s);
      testing_support::Klicken(*t.loeschen);
      EXPECT_TRUE(Wert(d, tabelle, id, u"Name"_s).isNull());
      EXPECT_EQ(Zeile(w, 2, u"Konflikt"_s), -1);
    } else {
      EXPECT_EQ(t.text[4]->text(), QString());
      r.ok(u"nichts zum Löschen gewählt!"_s);
      testing_support::Klicken(*t.loeschen);
      EXPECT_EQ(anderer.Abdruck(abfrage), vorher);
    }
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    TearDown();  // the next case opens the window anew
  }
}

// Another workstation changes the applicant, or gives him a berth, after the list was filled and
// before his row is pressed: "Daten Ändern" writes nothing over it, and Yes shows the stored
// values in the panel.
TEST_F(TrockenTest, ChangeRefusesAChangeMadeElsewhereBetweenTheFillAndThePress) {
  const struct {
    bool trocken;
    const char* sql;
    bool bleibt;
  } faelle[] = {{false, "UPDATE \"WL-Auswärtige\" SET Ort = 'Nerrau' WHERE ID = ?", true},
                {true, "UPDATE \"WL-Auswärtige\" SET ZugewiesenPlatzNr = '12' WHERE ID = ?", false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.sql);
    const db::Database& d = f.trocken ? p().dbWartelisteT : wl();
    testing_support::AndererArbeitsplatz anderer(d.path());
    const QString abfrage = u"SELECT * FROM \"WL-Auswärtige\" ORDER BY ID"_s;
    QByteArray vorher;
    Wartelistenfenster* w = nullptr;
    KonfliktKlicken(f.trocken, &w, [&](qint64 id) {
      anderer.Ausfuehren(QString::fromUtf8(f.sql), {id});
      vorher = anderer.Abdruck(abfrage);
    });
    const auto& t = w->teil(2);
    EXPECT_EQ(t.text[7]->text(), u"Tolm"_s);  // as the list showed it
    t.text[9]->setText(u"079 333 33 33"_s);
    testing_support::KonfliktBeantworten(u"anderen Arbeitsplatz"_s, true, [&] { t.aendern->click(); });
    EXPECT_EQ(anderer.Abdruck(abfrage), vorher);
    EXPECT_EQ(Zeile(w, 2, u"Konflikt"_s) > 0, f.bleibt);
    EXPECT_EQ(t.text[7]->text(), f.bleibt ? u"Nerrau"_s : QString());
    TearDown();
  }
}

// The print titles and the workbook's right headers are the dry list's; the sheet names are
// the same in both.
TEST_F(TrockenTest, PrintTitlesAndWorkbookHeadersAreTheDryLists) {
  Wartelistenfenster* w = Menue(true);
  const QString heute = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
  print::PdfDrucker drucker(p().sDatenverzeichnis, {u"Liste"_s});
  const struct {
    int n;
    const char* titel;
    const char* rechts;
    const char* blatt;
  } faelle[] = {{1, "WL-Trockenl Einh., vom ", "WL-TR Einheimische, ", "Warteliste-Einheimische"},
                {2, "Warteliste Kantonale, vom ", "Wartelistet Kantonale, ", "Warteliste-Auswärtige"},
                {3, "WL-TR Ausserk., vom ", "WL-TR Ausserk., ", "Warteliste-Einkäufer"},
                {4, "WL-TR Ausländer, vom ", "WL-TR Ausländer, ", "Warteliste-Einkäufer"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.n);
    {
      ScriptedResponder r;
      r.print();
      w->teil(f.n).drucken->click();
    }
    const QString text = testing_support::PdfText(drucker.LetzterAuftrag(u"Liste"_s), 1);
    EXPECT_TRUE(text.contains(QString::fromUtf8(f.titel) + heute)) << text.toStdString();
    const QString pfad = w->Excel(f.n);
    ASSERT_FALSE(pfad.isEmpty());
    const auto eintraege = office::ZipLesen(pfad);
    ASSERT_TRUE(eintraege.has_value());
    QByteArray alles;
    for (const auto& [name, inhalt] : *eintraege) alles += inhalt;
    EXPECT_TRUE(alles.contains(QByteArray(f.rechts))) << f.rechts;
    EXPECT_TRUE(alles.contains(QByteArray(f.blatt))) << f.blatt;
    QFile::remove(pfad);
  }
}

// The transfer of the dry list posts under its own source keys, so an applicant with the same
// table and ID as one of the water list is charged in both, once per fee year each, and it
// writes vrsgexpdatWT.ini while vrsgexpdatW.ini stays as it was.
TEST_F(TrockenTest, TransferPostsOncePerYearUnderItsOwnKeysAndWritesItsOwnDateFile) {
  Einstellungen();
  ASSERT_EQ(trocken, muster);  // same table and ID in both databases
  const Uebertragungsvorgaben v = UebertragungsvorgabenLesen(p().sDatenverzeichnis);
  ASSERT_EQ(v.fehler, QString());
  const Uebertragungsergebnis wasser = Uebertragen(wl(), p().sDatenverzeichnis, satz(), v, QDate(2020, 7, 1), Gezeigt(wl(), satz()));
  ASSERT_EQ(wasser.fehler, QString());
  const Uebertragungsergebnis erst =
      Uebertragen(p().dbWartelisteT, p().sDatenverzeichnis, Trockenliegeplaetze(), v, QDate(2020, 7, 1),
                  Gezeigt(p().dbWartelisteT, Trockenliegeplaetze()));
  ASSERT_EQ(erst.fehler, QString());
  EXPECT_EQ(erst.gebucht, 4);  // one in each list
  EXPECT_EQ(Quellschluessel(Trockenliegeplaetze(), Trockenliegeplaetze().liste(1), 5, 2020), u"WLTWL-Einheimische52020"_s);
  const Uebertragungsergebnis zweit =
      Uebertragen(p().dbWartelisteT, p().sDatenverzeichnis, Trockenliegeplaetze(), v, QDate(2020, 7, 2),
                  Gezeigt(p().dbWartelisteT, Trockenliegeplaetze()));
  EXPECT_EQ(zweit.gebucht, 0);
  EXPECT_EQ(zweit.bereits, 4);
  // the second run posted nothing: its date file keeps the day of the first
  QFile t(vb::Pfad(p().sDatenverzeichnis, u"vrsgexpdatWT.ini"_s));
  ASSERT_TRUE(t.open(QIODevice::ReadOnly));
  EXPECT_EQ(t.readAll(), QByteArray("01.07.2020\r\n01.07.2020\r\n"));
  QFile w(vb::Pfad(p().sDatenverzeichnis, u"vrsgexpdatW.ini"_s));
  ASSERT_TRUE(w.open(QIODevice::ReadOnly));
  // the water transfer wrote its own file before; the dry runs left it
  EXPECT_EQ(w.readAll(), QByteArray("01.07.2020\r\n01.07.2020\r\n"));
  // the window shows its own file's date
  EXPECT_EQ(Menue(true)->Text79->text(), u"01.07.2020"_s);
}

// wmelvo.ini is one file: a layout saved in one window holds in the other's next fill.
TEST_F(TrockenTest, WidthsSavedInOneWindowHoldInTheOther) {
  const struct {
    bool speichern, lesen;
  } faelle[] = {{false, true}, {true, false}};
  for (const auto& f : faelle) {
    Wartelistenfenster* a = Menue(f.speichern);
    a->teil(1).einstellungen->click();
    a->schalter[2]->setChecked(false);  // "Name" off
    a->Command11->click();
    Wartelistenfenster* b = Menue(f.lesen);
    b->tabZeiger();
    EXPECT_EQ(b->teil(1).grid->ColWidth(4), 0) << f.speichern;
    EXPECT_FALSE(b->schalter[2]->isChecked());
    a->schalter[2]->setChecked(true);
    a->Command11->click();
    warteliste::Entladen();
    wartelisteT::Entladen();
  }
}

}  // namespace
}  // namespace wl_test

// The cylinder and key-group dialogs beside another workstation on the same marina.mdb: a
// change made there since the dialog's fill is asked about and never written over (Yes shows
// the stored values), own keys and key-group marks the user left alone stay as the other
// workstation left them, a row deleted there is named and not created anew, and a dialog
// opened on a row already gone says so at once. A key return, a reminder's answer and a mark of
// the locking plan act only on what the window showed: changed there since, they say so and
// write nothing.
#include "Schliessdaten.h"
#include "core/DlgPrintConf.h"
#include "core/model/Einstiege.h"
#include "locking/DlgAllKey.h"
#include "locking/DlgKeyDef.h"
#include "locking/DlgKeyErinnerung.h"
#include "locking/DlgPersonenDaten.h"
#include "locking/DlgSchliessplan.h"
#include "locking/DlgZylDef.h"
#include "platform/grid/CellGrid.h"
#include "platform/grid/FlexGrid.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

using namespace locking;
using testing_support::AndererArbeitsplatz;
using testing_support::Hafen;
using testing_support::KonfliktBeantworten;
using testing_support::ScriptedResponder;

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
QVariant V(int64_t v) { return QVariant(static_cast<qlonglong>(v)); }

class ZweiArbeitsplaetze : public ::testing::Test {
 public:  // the ways into the dialogs below drive the fixture
  ZweiArbeitsplaetze()
      : d(locking_test::SchliessdatenAnlegen(hafen.zustand, hafen.planId(0), hafen.planId(1))),
        anderer(hafen.zustand.dbMarina.path()) {}
  ~ZweiArbeitsplaetze() override {
    DlgKeyErinnerung::Entladen();
    DlgKeyErinnerung::uhr = nullptr;
    DlgPersonenDaten::Entladen();
    core::DlgPrintConf::Entladen();
    DlgKeyDef2::Entladen();
    DlgAllKey::Entladen();
    DlgSchliessplan::Entladen();
  }
  int64_t Zahl(const QString& sql, const QList<db::Value>& w = {}) const {
    return p.dbMarina.OpenRecordset(sql, w, db::Art::Snapshot)(0).toLongLong();
  }
  // Everything the dialogs may write.
  QByteArray Alles() {
    return anderer.Abdruck(T("SELECT * FROM Zylinder ORDER BY ID")) + anderer.Abdruck(T("SELECT * FROM KeyGruppe ORDER BY ID")) +
           anderer.Abdruck(T("SELECT * FROM KeyEinzel ORDER BY ID")) +
           anderer.Abdruck(T("SELECT * FROM \"SchlüsselZylinder\" ORDER BY ID_Gruppe, ID_Zylinder"));
  }
  DlgSchliessplan* Schliessplan() {
    p.dienste.aufrufen(core::einstieg::DlgSchliessplan);
    return DlgSchliessplan::Geladen() ? DlgSchliessplan::Instanz() : nullptr;
  }

  // The key tables and the protocol as stored, read by the other workstation.
  QByteArray Schluesselstand(AndererArbeitsplatz& protokoll) {
    return anderer.Abdruck(T("SELECT * FROM KeyEinzel ORDER BY ID")) +
           anderer.Abdruck(T("SELECT * FROM \"PersonSchlüssel\" ORDER BY ID")) +
           protokoll.Abdruck(T("SELECT * FROM Protocol ORDER BY ID"));
  }

  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;
  locking_test::Schliessdaten d;
  AndererArbeitsplatz anderer;
};

// One way into a cylinder dialog on the cylinder "Tor" (door 17 on plan 0).
struct Zylinderweg {
  const char* name;
  const char* fehlt;  // the dialog's own text for a cylinder gone at OK
  // opens the dialog; `aktion` runs with it once it is shown
  std::function<void(ZweiArbeitsplaetze&, std::function<void(QDialog*, Zylinderfelder*)>)> oeffnen;
};

void PrintTo(const Zylinderweg& w, std::ostream* os) { *os << w.name; }

void Modal(std::function<void(QDialog*, Zylinderfelder*)> aktion) {
  testing_support::WennModal([](QWidget* w) { return dynamic_cast<Zylinderfelder*>(w) != nullptr; },
                             [aktion](QWidget* w) { aktion(qobject_cast<QDialog*>(w), dynamic_cast<Zylinderfelder*>(w)); });
}

class Zylinderdialoge : public ZweiArbeitsplaetze, public ::testing::WithParamInterface<Zylinderweg> {};

TEST_P(Zylinderdialoge, AnotherWorkstationsChangeIsAskedAboutAndItsDeleteNamed) {
  ScriptedResponder antworten;
  p.dbMarina.Execute(T("UPDATE Zylinder SET Farbe = 'blau' WHERE ID = ?"), {db::Value(static_cast<qint64>(d.tor))});
  QStringList gezeigt;
  GetParam().oeffnen(*this, [&](QDialog* dlg, Zylinderfelder* z) {
    ASSERT_EQ(z->Combo4->currentText(), T("blau"));
    z->Combo5->setEditText(T("Profil X"));
    anderer.Ausfuehren(T("UPDATE Zylinder SET Farbe = 'rot' WHERE ID = ?"), {V(d.tor)});
    const QByteArray vorher = Alles();
    KonfliktBeantworten(T("(Zylinder Tor: Farbe)."), false, [&] { z->Command1->click(); });
    EXPECT_EQ(Alles(), vorher);
    EXPECT_TRUE(dlg->isVisible());
    gezeigt << z->Combo5->currentText() << z->Combo4->currentText();
    KonfliktBeantworten(T("(Zylinder Tor: Farbe)."), true, [&] { z->Command1->click(); });
    EXPECT_EQ(Alles(), vorher);
    gezeigt << z->Combo5->currentText() << z->Combo4->currentText();
    // a free own key and a group mark added there meanwhile: the user changes neither box
    anderer.Ausfuehren(T("INSERT INTO KeyEinzel (ZylinderID, Ausgegeben) VALUES (?, 0)"), {V(d.tor)});
    anderer.Ausfuehren(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"), {V(d.keller), V(d.tor)});
    z->Combo5->setEditText(T("Profil X"));
    z->Command1->click();
  });
  EXPECT_EQ(gezeigt, (QStringList{T("Profil X"), T("blau"), QString(), T("rot")}));
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND Farbe = 'rot' AND Typ = 'Profil X'"),
                 {db::Value(static_cast<qint64>(d.tor))}),
            1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ?"), {db::Value(static_cast<qint64>(d.tor))}), 3);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Gruppe = ? AND ID_Zylinder = ?"),
                 {db::Value(static_cast<qint64>(d.keller)), db::Value(static_cast<qint64>(d.tor))}),
            1);

  // deleted there while the dialog is open: the dialog's message, nothing written, the entries stay
  QString typ;
  GetParam().oeffnen(*this, [&](QDialog* dlg, Zylinderfelder* z) {
    z->Combo5->setEditText(T("Profil Y"));
    anderer.Ausfuehren(T("DELETE FROM Zylinder WHERE ID = ?"), {V(d.tor)});
    const QByteArray vorher = Alles();
    antworten.ok(T(GetParam().fehlt));
    z->Command1->click();
    EXPECT_EQ(Alles(), vorher);
    EXPECT_TRUE(dlg->isVisible());
    typ = z->Combo5->currentText();
    dlg->reject();
  });
  EXPECT_EQ(typ, T("Profil Y"));
  EXPECT_EQ(antworten.texts().last(), T(GetParam().fehlt));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    DreiWege, Zylinderdialoge,
    ::testing::Values(
        Zylinderweg{"Schliessplan", "Fehler! - Datensatz nicht gefunden!",
                    [](ZweiArbeitsplaetze& t, std::function<void(QDialog*, Zylinderfelder*)> aktion) {
                      DlgSchliessplan* w = t.Schliessplan();
                      ASSERT_TRUE(w);
                      ASSERT_EQ(w->ZylinderIdAn(0), t.d.tor);
                      Modal(std::move(aktion));
                      Q_EMIT w->Cell2->CellDblClick(5, 0);
                    }},
        Zylinderweg{"Tuersymbol", "ZylinderPositionierungsfehler",
                    [](ZweiArbeitsplaetze& t, std::function<void(QDialog*, Zylinderfelder*)> aktion) {
                      t.hafen.auswaehlen(0, {T("17")});
                      t.p.iAktPlan = 0;
                      Modal(std::move(aktion));
                      t.p.dienste.aufrufen(core::einstieg::mousemenu_mnuProperty3);
                    }},
        Zylinderweg{"Zylinderliste", "Zylinder Positionsfehler",
                    [](ZweiArbeitsplaetze& t, std::function<void(QDialog*, Zylinderfelder*)> aktion) {
                      t.p.lZylinderID = static_cast<int32_t>(t.d.tor);
                      Modal(std::move(aktion));
                      t.p.dienste.aufrufen(core::einstieg::mousemenu_mnuZylPropertyX);
                    }}),
    [](const ::testing::TestParamInfo<Zylinderweg>& i) { return std::string(i.param.name); });

// The key group "Keller" from the locking plan (modal) and from the key list (modeless).
TEST_F(ZweiArbeitsplaetze, TheKeyGroupDialogsAskAboutAChangeElsewhereAndKeepCopiesAddedThere) {
  ScriptedResponder antworten;
  auto pruefen = [&](Gruppenformular* k) {
    ASSERT_EQ(k->Combo1->currentText(), T("Keller"));
    k->Text1->setText(T("S-7"));
    anderer.Ausfuehren(T("UPDATE KeyGruppe SET Bezeichnung = 'Keller Nord' WHERE ID = ?"), {V(d.keller)});
    const QByteArray vorher = Alles();
    KonfliktBeantworten(T("(Schlüsselgruppe Keller: Bezeichnung)."), false, [&] { k->Command1->click(); });
    EXPECT_EQ(Alles(), vorher);
    EXPECT_EQ(k->Text1->text(), T("S-7"));
    KonfliktBeantworten(T("(Schlüsselgruppe Keller: Bezeichnung)."), true, [&] { k->Command1->click(); });
    EXPECT_EQ(Alles(), vorher);
    EXPECT_EQ(k->Combo1->currentText(), T("Keller Nord"));
    EXPECT_EQ(k->Text1->text(), QString());
    // a copy added there meanwhile stays: "Anzahl:" was not changed
    anderer.Ausfuehren(T("INSERT INTO KeyEinzel (GruppenID, Ausgegeben) VALUES (?, 0)"), {V(d.keller)});
    k->Text1->setText(T("S-7"));
    k->Command1->click();
    EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyGruppe WHERE ID = ? AND SNummer = 'S-7' AND Bezeichnung = 'Keller Nord'"),
                   {db::Value(static_cast<qint64>(d.keller))}),
              1);
    EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE GruppenID = ?"), {db::Value(static_cast<qint64>(d.keller))}), 3);
    // back to the fixture's state for the next way
    anderer.Ausfuehren(T("UPDATE KeyGruppe SET Bezeichnung = 'Keller', SNummer = NULL WHERE ID = ?"), {V(d.keller)});
    anderer.Ausfuehren(T("DELETE FROM KeyEinzel WHERE ID = (SELECT max(ID) FROM KeyEinzel WHERE GruppenID = ?)"), {V(d.keller)});
  };
  DlgSchliessplan* w = Schliessplan();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->GruppeIdAn(1), d.keller);
  testing_support::WennModal<DlgKeyDef>([&](DlgKeyDef* k) { pruefen(k); });
  Q_EMIT w->Cell3->CellDblClick(1, 1);
  EXPECT_FALSE(DlgKeyDef::Geladen());

  p.lHistoryKeyNr = static_cast<int32_t>(d.keller);
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuAllKeyPropertyGruppe);
  ASSERT_TRUE(DlgKeyDef2::Geladen());
  pruefen(DlgKeyDef2::Instanz());

  // deleted there while the dialog is open: its message, nothing created anew, the entries stay
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuAllKeyPropertyGruppe);
  ASSERT_TRUE(DlgKeyDef2::Geladen());
  DlgKeyDef2* k = DlgKeyDef2::Instanz();
  k->Text1->setText(T("S-8"));
  anderer.Ausfuehren(T("DELETE FROM KeyGruppe WHERE ID = ?"), {V(d.keller)});
  const QByteArray vorher = Alles();
  antworten.ok(T("Fehler! - Datensatz nicht gefunden!"));
  k->Command1->click();
  EXPECT_EQ(Alles(), vorher);
  EXPECT_TRUE(DlgKeyDef2::Geladen());
  EXPECT_EQ(k->Text1->text(), T("S-8"));
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// A dialog opened on a cylinder or group another workstation deleted since the locking plan or
// the key list showed it: the dialog's own message at once; it does not open, nothing is written.
TEST_F(ZweiArbeitsplaetze, ADialogOpenedOnARowDeletedElsewhereSaysSoAtOnce) {
  ScriptedResponder antworten;
  DlgSchliessplan* w = Schliessplan();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->ZylinderIdAn(2), d.nebentuer);
  anderer.Ausfuehren(T("DELETE FROM Zylinder WHERE ID = ?"), {V(d.nebentuer)});
  anderer.Ausfuehren(T("DELETE FROM KeyGruppe WHERE ID = ?"), {V(d.keller)});
  const QByteArray vorher = Alles();
  const QString fehlt = T("Fehler! - Datensatz nicht gefunden!");
  const std::function<void()> wege[] = {
      [&] { Q_EMIT w->Cell2->CellDblClick(0, 2); },  // the cylinder's row of the locking plan
      [&] { Q_EMIT w->Cell3->CellDblClick(1, 0); },  // the group's column
      [&] {                                           // the group's row of the key list
        p.lHistoryKeyNr = static_cast<int32_t>(d.keller);
        p.dienste.aufrufen(core::einstieg::mousemenu_mnuAllKeyPropertyGruppe);
      },
  };
  int i = 0;
  for (const auto& weg : wege) {
    SCOPED_TRACE(i++);
    antworten.ok(fehlt);
    EXPECT_FALSE(testing_support::ModalGezeigt(weg));
    EXPECT_FALSE(DlgKeyDef2::Geladen());
    EXPECT_EQ(antworten.texts().last(), fehlt);
  }
  EXPECT_EQ(Alles(), vorher);
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

// The person editor shows muster's keys; meanwhile the other workstation takes the gate's own
// key back and issues it to Eva Zweiter, whose link row gets the number muster's had. The
// stale return from muster's list says so and changes nothing: the copy stays issued to her,
// her protocol row open, muster's other key untouched; the list shows what muster holds now.
TEST_F(ZweiArbeitsplaetze, AStaleKeyReturnSaysTheKeyWasReturnedElsewhereAndChangesNothing) {
  ScriptedResponder antworten;
  AndererArbeitsplatz protokoll(p.dbProtocol.path());
  p.lPersonNr = static_cast<int32_t>(d.muster);
  DlgPersonenDaten* e = DlgPersonenDaten::Vorholen();
  ASSERT_EQ(e->Grid2->TextMatrix(2, 0), T("E 1"));
  const int64_t link = Zahl(T("SELECT ID FROM \"PersonSchlüssel\" WHERE \"ID_Schlüssel\" = ?"), {db::Value(static_cast<qint64>(d.musterTor))});
  anderer.Ausfuehren(T("DELETE FROM \"PersonSchlüssel\" WHERE ID = ?"), {V(link)});
  anderer.Ausfuehren(T("UPDATE KeyEinzel SET Ausgegeben = 0 WHERE ID = ?"), {V(d.musterTor)});
  protokoll.Ausfuehren(T("UPDATE Protocol SET \"Rückgabe\" = '2026-07-01 08:00:00' WHERE \"ID_Schlüssel\" = ?"), {V(d.musterTor)});
  anderer.Ausfuehren(T("UPDATE KeyEinzel SET Ausgegeben = 1 WHERE ID = ?"), {V(d.musterTor)});
  anderer.Ausfuehren(T("INSERT INTO \"PersonSchlüssel\" (ID, ID_Person, \"ID_Schlüssel\") VALUES (?, ?, ?)"),
                     {V(link), V(d.zweiter), V(d.musterTor)});
  protokoll.Ausfuehren(T("INSERT INTO Protocol (ID_Person, Name, Vorname, \"ID_Schlüssel\", Ausgabe) "
                         "VALUES (?, 'Zweiter', 'Eva', ?, '2026-07-01 09:00:00')"),
                       {V(d.zweiter), V(d.musterTor)});
  const QByteArray vorher = Schluesselstand(protokoll);

  testing_support::ZelleKlicken(*e->Grid2, 2, 0);
  ASSERT_EQ(e->Grid2->Row(), 2);
  antworten.yes(T("Wollen sie diesen Schlüssel wirklich entfernen?"));
  antworten.ok(AndersZurueckgegebenText());
  testing_support::Klicken(*e->Command6);
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
  EXPECT_EQ(antworten.asked().back().title, T("Datensatz geändert"));
  EXPECT_EQ(Schluesselstand(protokoll), vorher);
  EXPECT_EQ(Zahl(T("SELECT Ausgegeben FROM KeyEinzel WHERE ID = ?"), {db::Value(static_cast<qint64>(d.musterTor))}), 1);
  EXPECT_EQ(Zahl(T("SELECT ID_Person FROM \"PersonSchlüssel\" WHERE ID = ?"), {db::Value(static_cast<qint64>(link))}), d.zweiter);
  EXPECT_EQ(p.dbProtocol
                .OpenRecordset(T("SELECT count(*) FROM Protocol WHERE ID_Person = ? AND \"Rückgabe\" IS NULL"),
                               {db::Value(static_cast<qint64>(d.zweiter))}, db::Art::Snapshot)(0)
                .toLongLong(),
            1);
  EXPECT_FALSE(core::DlgPrintConf::Geladen()) << "no receipt";
  EXPECT_EQ(e->Grid2->TextMatrix(1, 0), T("G 1"));
  EXPECT_EQ(e->Grid2->TextMatrix(2, 0), QString());
}

// The reminder on muster's own key of the gate; the other workstation returns the key, or sets
// another due time, while it stands: "Erneut erinnern" says so and writes nothing.
TEST_F(ZweiArbeitsplaetze, AReminderAnsweredAfterAChangeElsewhereWritesNothing) {
  AndererArbeitsplatz protokoll(p.dbProtocol.path());
  const QDateTime jetzt(QDate(2026, 12, 17), QTime(14, 0));
  DlgKeyErinnerung::uhr = [jetzt] { return jetzt; };
  const int64_t zeile =
      p.dbProtocol.OpenRecordset(T("SELECT ID FROM Protocol WHERE \"ID_Schlüssel\" = ?"), {db::Value(static_cast<qint64>(d.musterTor))},
                                 db::Art::Snapshot)(0)
          .toLongLong();
  struct Fall {
    const char* was;
    const char* dort;
    QString meldung;
  };
  const Fall faelle[] = {
      {"returned there", "UPDATE Protocol SET \"Rückgabe\" = '2026-12-17 13:30:00' WHERE ID = ?", AndersZurueckgegebenText()},
      {"due time set there", "UPDATE Protocol SET Termin = '2026-12-18 08:00:00' WHERE ID = ?",
       TerminMeldung(TerminErgebnis::Geaendert)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ScriptedResponder antworten;
    p.dbProtocol.Execute(T("UPDATE Protocol SET Termin = ?, \"Rückgabe\" = NULL WHERE ID = ?"),
                         {db::Value(jetzt.addSecs(-3600)), db::Value(static_cast<qint64>(zeile))});
    p.rsReminder = p.dbProtocol.QueryDefs(T("Reminder")).OpenRecordset();  // the one row with a due time
    DlgKeyErinnerung* w = DlgKeyErinnerung::Instanz();
    ASSERT_EQ(w->protokollId(), zeile);
    protokoll.Ausfuehren(T(f.dort), {V(zeile)});
    const QByteArray vorher = protokoll.Abdruck(T("SELECT * FROM Protocol ORDER BY ID"));
    antworten.ok(f.meldung);
    w->Command2->click();
    EXPECT_TRUE(antworten.allUsed()) << antworten.texts().join(u'|').toStdString();
    EXPECT_EQ(antworten.asked().back().title, T("Datensatz geändert"));
    EXPECT_EQ(protokoll.Abdruck(T("SELECT * FROM Protocol ORDER BY ID")), vorher);
    DlgKeyErinnerung::Entladen();
  }
}

// A double click on a mark of the locking plan toggles what the cell shows. The other
// workstation cleared that mark, or set one on an empty cell, since the plan was read: the
// click says so, writes nothing and the plan shows the marks as stored.
TEST_F(ZweiArbeitsplaetze, AMarkChangedElsewhereSinceThePlanShowedItIsNotToggledBack) {
  DlgSchliessplan* w = Schliessplan();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->ZylinderIdAn(0), d.tor);
  ASSERT_EQ(w->GruppeIdAn(0), d.haupt);
  ASSERT_EQ(w->GruppeIdAn(1), d.keller);
  struct Fall {
    const char* was;
    int spalte;
    const char* dort;
    QString danach;  // the cell and the stored mark afterwards
  };
  const Fall faelle[] = {
      {"cleared there", 0, "DELETE FROM \"SchlüsselZylinder\" WHERE ID_Gruppe = ? AND ID_Zylinder = ?", QString()},
      {"set there", 1, "INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)", T("X")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    ScriptedResponder antworten;
    const QString gezeigt = w->Cell1->CellText(f.spalte, 0);
    ASSERT_NE(gezeigt, f.danach);
    anderer.Ausfuehren(T(f.dort), {V(w->GruppeIdAn(f.spalte)), V(d.tor)});
    const QByteArray vorher = Alles();
    antworten.ok(T("Diese Zuordnung wurde inzwischen an einem anderen Arbeitsplatz umgestellt"));
    testing_support::ZelleKlicken(*w->Cell1->Raster(), 1, f.spalte + 1, Qt::LeftButton, true);
    EXPECT_TRUE(antworten.allUsed()) << antworten.texts().join(u'|').toStdString();
    EXPECT_EQ(Alles(), vorher);
    EXPECT_EQ(w->Cell1->CellText(f.spalte, 0), f.danach);
  }
}

}  // namespace

// The cylinder dialog of a door symbol, opened through the symbol's context menu on the
// fixture harbour with the locking data, and the pick of its designation from the plans' texts.
#include "Schliessdaten.h"
#include "core/model/Einstiege.h"
#include "locking/DlgZylDef.h"
#include "menus/model/Textzylinder.h"
#include "plan/PlanHelfer.h"
#include "plan/frmDocument.h"
#include "platform/map/MapControl.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace locking;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
db::Value V(int64_t v) { return db::Value(static_cast<qint64>(v)); }

QStringList Eintraege(const QListWidget* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
  return t;
}

QList<bool> Marken(const QListWidget* l) {
  QList<bool> m;
  for (int i = 0; i < l->count(); ++i) m << l->item(i)->isSelected();
  return m;
}

class ZylinderdialogTest : public ::testing::Test {
 protected:
  ZylinderdialogTest() : d(locking_test::SchliessdatenAnlegen(hafen.zustand, hafen.planId(0), hafen.planId(1))) {
    // a cylinder in stock: running number 4, one free own key, opened by "Keller"
    p.dbMarina.Execute(T("INSERT INTO Zylinder (FortlNr, Bezeichnung, Typ, ZylinderNr, Sperrtyp) "
                         "VALUES (4, 'Lager', 'Profil', 'Z-9', 'S1')"));
    lager = Zahl(T("SELECT max(ID) FROM Zylinder"));
    p.dbMarina.Execute(T("INSERT INTO KeyEinzel (ZylinderID, Ausgegeben) VALUES (?, 0)"), {V(lager)});
    p.dbMarina.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"), {V(d.keller), V(lager)});
  }
  ~ZylinderdialogTest() override { DlgZylDef2::Entladen(); }

  int64_t Zahl(const QString& sql, const QList<db::Value>& w = {}) const {
    return p.dbMarina.OpenRecordset(sql, w, db::Art::Snapshot)(0).toLongLong();
  }
  int64_t Schluessel(int64_t zyl) const { return Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ?"), {V(zyl)}); }
  int64_t Marke(int64_t zyl, int64_t gruppe) const {
    return Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ? AND ID_Gruppe = ?"), {V(zyl), V(gruppe)});
  }
  int64_t AnTuer(int tuer) const { return Zahl(T("SELECT count(*) FROM Zylinder WHERE TNummer = ?"), {V(tuer)}); }
  // A snapshot of everything the dialog may write.
  QString Stand() const {
    QString s;
    p.dbMarina.Lesen(T("SELECT ID, FortlNr, TNummer, Ebene, Bezeichnung, Typ, Laenge, ZylinderNr FROM Zylinder ORDER BY ID"), {},
                     [&](const std::vector<db::Value>& z) {
                       for (const db::Value& v : z) s += (v.isNull() ? T("-") : v.toString()) + u'|';
                       s += u'\n';
                     });
    s += QString::number(Zahl(T("SELECT count(*) FROM KeyEinzel"))) + u'/' +
         QString::number(Zahl(T("SELECT count(*) FROM \"SchlüsselZylinder\"")));
    return s;
  }
  // "Eigenschaften" of the door symbol `tuer` selected on plan 0; `aktion` drives the dialog.
  void Eigenschaften(const QString& tuer, std::function<void(DlgZylDef2*)> aktion) {
    hafen.auswaehlen(0, {tuer});
    p.iAktPlan = 0;
    if (aktion) testing_support::WennModal<DlgZylDef2>(std::move(aktion));
    p.dienste.aufrufen(core::einstieg::mousemenu_mnuProperty3);
  }
  // A door symbol on plan 0 (an empty number too); its handle.
  int32_t Tuersymbol(const QString& nummer) {
    map::Zeichnung& z = hafen.plan(0)->Map1->zeichnung();
    map::Objekt o;
    o.layer = z.layerNachName(T("TUER"))->handle;
    o.typ = map::ObjektTyp::Punkt;
    o.primaryId = nummer;
    o.ringe = {QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)})};
    return z.objektHinzufuegen(o);
  }

  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;
  locking_test::Schliessdaten d;
  int64_t lager = 0;
};

TEST_F(ZylinderdialogTest, AStockCylinderTakesTheSymbolWithItsKeysAndGroupsAndTheOldOneGoesToStock) {
  ScriptedResponder antworten;
  Eigenschaften(T("17"), [&](DlgZylDef2* z) {
    EXPECT_TRUE(p.bZylinderBearbeiten);
    // opened on tor: its values, its plan, its own keys from the one issued, haupt marked
    EXPECT_FALSE(z->NeuerZylinder());
    EXPECT_EQ(z->Label9->text(), T("1"));
    EXPECT_EQ(z->Combo2->currentText(), T("Tor"));
    EXPECT_EQ(z->Combo1->currentText(), T("Hafen Nord"));
    EXPECT_FALSE(z->Combo1->isEnabled());
    EXPECT_EQ(z->Combo7->currentText(), T("2"));
    EXPECT_EQ(z->Combo7->itemText(0), T("1"));
    EXPECT_EQ(Eintraege(z->List1), (QStringList{T("(neu)"), T("Lager, Profil, Z-9")}));
    EXPECT_EQ(Eintraege(z->List2), (QStringList{T("1 Haupteingang, S-100, "), T("2 Keller, keine S-Nr. definiert")}));
    EXPECT_EQ(Marken(z->List2), (QList<bool>{true, false}));
    EXPECT_EQ(z->focusWidget(), z->Combo2);
    // the stock cylinder: its values, keys from 0, its group marks
    z->List1->setCurrentRow(1);
    EXPECT_EQ(z->ZylinderId(), lager);
    EXPECT_EQ(z->Label9->text(), T("4"));
    EXPECT_EQ(z->Combo2->currentText(), T("Lager"));
    EXPECT_EQ(z->Combo5->currentText(), T("Profil"));
    EXPECT_EQ(z->Combo9->currentText(), T("S1"));
    EXPECT_EQ(z->Combo7->currentText(), T("1"));
    EXPECT_EQ(z->Combo7->itemText(0), T("0"));
    EXPECT_EQ(Marken(z->List2), (QList<bool>{false, true}));
    z->List2->item(0)->setSelected(true);
    z->Combo3->setEditText(T("30/35"));
    z->Combo5->setEditText(QString());  // an empty box keeps the column
    z->Combo7->setEditText(T("3"));
    z->Command1->click();
  });
  EXPECT_FALSE(DlgZylDef2::Geladen());
  EXPECT_FALSE(p.bZylinderBearbeiten);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND TNummer = 17 AND Ebene = ? AND FortlNr = 4 AND "
                   "Bezeichnung = 'Lager' AND Typ = 'Profil' AND Laenge = '30/35'"),
                 {V(lager), V(hafen.planId(0))}),
            1);
  EXPECT_EQ(Schluessel(lager), 3);
  EXPECT_EQ(Marke(lager, d.haupt), 1);
  EXPECT_EQ(Marke(lager, d.keller), 1);
  // tor went to stock with its keys and its group
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND TNummer IS NULL AND Bezeichnung = 'Tor'"), {V(d.tor)}), 1);
  EXPECT_EQ(Schluessel(d.tor), 2);
  EXPECT_EQ(Marke(d.tor, d.haupt), 1);
  EXPECT_TRUE(antworten.texts().isEmpty());
}

TEST_F(ZylinderdialogTest, OwnKeysNewCylindersChoicesAndCancel) {
  ScriptedResponder antworten;
  // own keys: one of tor's two is issued; 0 is refused and the dialog stays, 1 deletes the free one
  Eigenschaften(T("17"), [&](DlgZylDef2* z) {
    const QString vorher = Stand();
    z->Combo7->setEditText(QString());  // counts as 0
    antworten.ok(T("Anzahl zu klein"));
    z->Command1->click();
    EXPECT_TRUE(z->isVisible());
    EXPECT_EQ(Stand(), vorher);
    z->Combo7->setEditText(T("1"));
    z->Command1->click();
  });
  EXPECT_EQ(Schluessel(d.tor), 1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ? AND Ausgegeben = 1"), {V(d.tor)}), 1);
  EXPECT_TRUE(antworten.allUsed());

  // two stock choices, then "Abbrechen": nothing written
  p.dbMarina.Execute(T("INSERT INTO Zylinder (FortlNr, Bezeichnung) VALUES (5, 'Reserve')"));
  QString vorher = Stand();
  Eigenschaften(T("17"), [&](DlgZylDef2* z) {
    ASSERT_EQ(z->List1->count(), 3);
    z->List1->setCurrentRow(1);
    z->List1->setCurrentRow(2);
    z->List1->setCurrentRow(0);
    EXPECT_TRUE(z->NeuerZylinder());
    EXPECT_EQ(z->Combo2->currentText(), QString());
    EXPECT_EQ(z->Label9->text(), T("6"));
    EXPECT_EQ(Marken(z->List2), (QList<bool>{false, false}));
    z->Command2->click();
  });
  EXPECT_FALSE(DlgZylDef2::Geladen());
  EXPECT_FALSE(p.bZylinderBearbeiten);
  EXPECT_EQ(Stand(), vorher);

  // two stock choices and OK: only the last is written, only tor is released
  Eigenschaften(T("17"), [&](DlgZylDef2* z) {
    z->List1->setCurrentRow(2);
    z->List1->setCurrentRow(1);
    z->Command1->click();
  });
  const int64_t reserve = Zahl(T("SELECT ID FROM Zylinder WHERE Bezeichnung = 'Reserve'"));
  EXPECT_EQ(Zahl(T("SELECT TNummer FROM Zylinder WHERE ID = ?"), {V(lager)}), 17);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID IN (?, ?) AND TNummer IS NULL"), {V(reserve), V(d.tor)}), 2);
  EXPECT_EQ(AnTuer(17), 1);

  // "(neu)" on a symbol with a cylinder: a new one for the symbol, the old one to stock
  Eigenschaften(T("17"), [&](DlgZylDef2* z) {
    z->List1->setCurrentRow(0);
    z->Combo2->setEditText(T("Ersatz"));
    z->Command1->click();
  });
  const int64_t ersatz = Zahl(T("SELECT max(ID) FROM Zylinder"));
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND Bezeichnung = 'Ersatz' AND TNummer = 17 AND FortlNr = 6"),
                 {V(ersatz)}),
            1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND TNummer IS NULL"), {V(lager)}), 1);
  EXPECT_EQ(Schluessel(ersatz), 0);

  // a symbol no cylinder carries: the message, a new cylinder with the symbol, plan and own keys
  Tuersymbol(T("99"));
  antworten.ok(T("NEUER EINTRAG! - Zylinder ist in der Datenbank nicht vorhanden!"));
  p.iSPSpalte = 5;  // a new cylinder keeps the locking plan's column for the focus
  Eigenschaften(T("99"), [&](DlgZylDef2* z) {
    EXPECT_TRUE(z->NeuerZylinder());
    EXPECT_EQ(z->List1->currentRow(), 0);
    EXPECT_EQ(z->Label9->text(), T("7"));
    EXPECT_EQ(z->Combo7->count(), 0);
    EXPECT_EQ(z->focusWidget(), z->Combo5);
    z->Combo2->setEditText(T("Werkstatt"));
    z->Combo7->setEditText(T("2"));
    z->List2->item(1)->setSelected(true);
    z->Command1->click();
  });
  const int64_t werkstatt = Zahl(T("SELECT max(ID) FROM Zylinder"));
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND TNummer = 99 AND Ebene = ? AND FortlNr = 7 AND Typ IS NULL"),
                 {V(werkstatt), V(hafen.planId(0))}),
            1);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM KeyEinzel WHERE ZylinderID = ? AND Ausgegeben = 0"), {V(werkstatt)}), 2);
  EXPECT_EQ(Marke(werkstatt, d.keller), 1);
  EXPECT_EQ(Marke(werkstatt, d.haupt), 0);
  EXPECT_TRUE(antworten.allUsed());
}

TEST_F(ZylinderdialogTest, ASymbolWithoutNumberOrACylinderGoneMeanwhileChangesNothing) {
  ScriptedResponder antworten;
  // without a number the dialog does not open
  const int32_t ohne = Tuersymbol(QString());
  hafen.auswaehlen(0, {});
  hafen.plan(0)->Map1->zeichnung().auswaehlen(ohne, true);
  p.iAktPlan = 0;
  antworten.ok(T("Das markierte Türsymbol hat keine Nummer."));
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuProperty3);
  EXPECT_FALSE(DlgZylDef2::Geladen());
  EXPECT_FALSE(p.bZylinderBearbeiten);
  EXPECT_TRUE(antworten.allUsed());

  // a chosen stock cylinder gone: the message, the dialog stays on tor
  Eigenschaften(T("17"), [&](DlgZylDef2* z) {
    p.dbMarina.Execute(T("DELETE FROM Zylinder WHERE ID = ?"), {V(lager)});
    antworten.ok(T("Fehler 001 - Datensatz nicht gefunden!"));
    z->List1->setCurrentRow(1);
    EXPECT_EQ(z->ZylinderId(), d.tor);
    EXPECT_EQ(z->Combo2->currentText(), T("Tor"));
    // tor itself gone before OK: the message, nothing written, the dialog stays
    p.dbMarina.Execute(T("DELETE FROM Zylinder WHERE ID = ?"), {V(d.tor)});
    const QString ohneTor = Stand();
    antworten.ok(T("ZylinderPositionierungsfehler"));
    z->Combo7->setEditText(T("9"));
    z->List2->item(1)->setSelected(true);
    z->Command1->click();
    EXPECT_TRUE(z->isVisible());
    EXPECT_EQ(Stand(), ohneTor);
    z->reject();
  });
  EXPECT_FALSE(DlgZylDef2::Geladen());
  EXPECT_FALSE(p.bZylinderBearbeiten);
  EXPECT_EQ(AnTuer(17), 0);
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
}

TEST_F(ZylinderdialogTest, TheDesignationIsPickedFromTextsOnTwoPlans) {
  ScriptedResponder antworten;
  auto rechtsAufText = [&](int plan, const QString& eintrag) {
    hafen.auswaehlen(plan, {});
    map::Zeichnung& z = hafen.plan(plan)->Map1->zeichnung();
    z.fuerJedesObjekt([&](const map::Objekt& o) {
      if (o.layer == z.layerNachName(T("TEXT"))->handle) z.auswaehlen(o.handle, true);
    });
    antworten.menu(T("mousemenu.mousemenu10"), eintrag);
    dynamic_cast<plan::frmDocument*>(hafen.plan(plan))->Map1_MouseEvent(0, 0, map::maus::RechtsUnten);
  };
  Eigenschaften(T("17"), [&](DlgZylDef2* z) { z->Command3->click(); });
  ASSERT_TRUE(DlgZylDef2::Geladen());
  DlgZylDef2* z = DlgZylDef2::Instanz();
  EXPECT_FALSE(z->isVisible());
  EXPECT_TRUE(p.bTextZylinder);
  EXPECT_EQ(plan::AktiverLayerTyp(), 6);

  rechtsAufText(0, T("2. Text mit -> Trennung"));
  EXPECT_EQ(z->Combo2->currentText(), T("Steg A"));
  EXPECT_FALSE(z->isVisible());
  EXPECT_TRUE(p.bTextZylinder);
  rechtsAufText(1, T("Text -> Zylinder"));
  EXPECT_EQ(z->Combo2->currentText(), T("Steg A -> Steg B"));
  EXPECT_TRUE(z->isVisible());
  EXPECT_FALSE(z->isModal());  // back without blocking the plans
  EXPECT_FALSE(p.bTextZylinder);
  EXPECT_NE(plan::AktiverLayerTyp(), 6);  // texts no longer the active layer
  EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();

  // OK writes the symbol's plan, though plan 1 is current now
  ASSERT_EQ(p.iAktPlan, 1);
  z->Command1->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(DlgZylDef2::Geladen());
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Zylinder WHERE ID = ? AND Bezeichnung = 'Steg A -> Steg B' AND Ebene = ?"),
                 {V(d.tor), V(hafen.planId(0))}),
            1);
}

// The text pick's state through sequences of entries, each on the texts selected then.
TEST(Textzylinder, EntriesJoinReplaceAndCarryTheirState) {
  using menus::Textwahl;
  struct Schritt {
    Textwahl eintrag;
    QStringList texte;
  };
  struct Fall {
    const char* name;
    std::vector<Schritt> schritte;
    const char* box;  // the designation box after the last step that wrote it (nullptr: never written)
    bool beendet;     // the last step ended the wait
    bool textwei;
  };
  const Fall faelle[] = {
      {"one text", {{Textwahl::TextZylinder, {T("A")}}}, "A", true, false},
      {"arrow then take", {{Textwahl::MitPfeil, {T("A")}}, {Textwahl::TextZylinder, {T("B")}}}, "A -> B", true, false},
      {"the first separator is never used",
       {{Textwahl::MitStrich, {T("A")}}, {Textwahl::MitLeerzeichen, {T("B")}}, {Textwahl::TextZylinder, {T("C")}}},
       "A B C", true, false},
      {"backslash twice",
       {{Textwahl::MitBackslash, {T("A")}}, {Textwahl::MitBackslash, {T("B")}}, {Textwahl::TextZylinder, {T("C")}}},
       "A \\ B \\ C", true, false},
      {"a separator entry goes on waiting", {{Textwahl::MitPfeil, {T("A")}}}, "A", false, true},
      {"cancel alone", {{Textwahl::Abbruch, {T("A")}}}, nullptr, true, false},
      {"cancel keeps the joining for the next pick",
       {{Textwahl::MitStrich, {T("A")}}, {Textwahl::Abbruch, {}}, {Textwahl::TextZylinder, {T("B")}}}, "A - B", true, false},
      {"several texts: the last wins", {{Textwahl::TextZylinder, {T("A"), T("B")}}}, "B", true, false},
      {"several texts appended", {{Textwahl::MitPfeil, {T("A")}}, {Textwahl::MitLeerzeichen, {T("B"), T("C")}}}, "A B C",
       false, true},
  };
  for (const Fall& f : faelle) {
    menus::Textzylinder z;
    std::optional<QString> box;
    menus::Textwahlfolge letzte;
    for (const Schritt& s : f.schritte) {
      letzte = z.Waehlen(s.eintrag, s.texte);
      if (letzte.bezeichnung) box = letzte.bezeichnung;
    }
    EXPECT_EQ(box.has_value(), f.box != nullptr) << f.name;
    if (f.box) {
      EXPECT_EQ(box.value_or(QString()), T(f.box)) << f.name;
    }
    EXPECT_EQ(letzte.beendet, f.beendet) << f.name;
    EXPECT_EQ(z.textwei, f.textwei) << f.name;
  }
}

}  // namespace

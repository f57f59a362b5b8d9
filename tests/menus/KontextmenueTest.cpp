// The context menus on the fixture harbour: the menus popped by right presses on the plans,
// the check marks of the "Layer" submenus, greyed entries, and the entries of the drawing,
// berth, layer and provisional-berth menus chosen through the dialog seam.
#include "berth/dlgPlatzfreigabe.h"
#include "core/PlanFenster.h"
#include "core/frmMain.h"
#include "core/model/Dienste.h"
#include "core/model/Gastfreigabe.h"
#include "db/Spalten.h"
#include "core/model/Programm.h"
#include "menus/Kontextmenues.h"
#include "menus/model/Menues.h"
#include "plan/PlanHelfer.h"
#include "plan/dlgebene.h"
#include "plan/dlgebeneloschen.h"
#include "plan/frmDocument.h"
#include "plan/Markierung.h"
#include "plan/layerblatt1.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

// The pop-up menus asked through the seam, by name.
QStringList Gepoppt(const ScriptedResponder& r) {
  QStringList l;
  for (const ui::Prompt& p : r.asked())
    if (p.kind == ui::Prompt::Kind::Menu) l << p.title;
  return l;
}

// The line of a caption path in the last menu asked.
const ui::MenuePunkt* Punkt(const ScriptedResponder& r, const QString& pfad) {
  const ui::Prompt* letzt = nullptr;
  for (const ui::Prompt& p : r.asked())
    if (p.kind == ui::Prompt::Kind::Menu) letzt = &p;
  if (!letzt) return nullptr;
  const QList<ui::MenuePunkt>* ebene = &letzt->menue;
  const ui::MenuePunkt* treffer = nullptr;
  for (const QString& teil : pfad.split(QStringLiteral(" > "))) {
    treffer = nullptr;
    for (const ui::MenuePunkt& m : *ebene)
      if (m.caption == teil) treffer = &m;
    if (!treffer) return nullptr;
    ebene = &treffer->kinder;
  }
  return treffer;
}

// Chooses a line of the menu and returns the text of the last dialog asked.
QString waehleText(ScriptedResponder& r, QStringView menue, const QString& pfad) {
  r.menu(menue.toString(), pfad);
  menus::Poppen(menue);
  return r.texts().last();
}

void Rechts(const Hafen& h, int i, const QPointF& punkt) {
  h.maus(i, QEvent::MouseButtonPress, Qt::RightButton, punkt);
  h.maus(i, QEvent::MouseButtonRelease, Qt::RightButton, punkt);
}

QPointF Mitte(int32_t nummer) {
  for (const Hafen::Platz& p : Hafen::Plaetze())
    if (p.nummer == nummer) return p.flaeche.center();
  return {};
}

// Selects every object of plan i on the layer.
int AufLayerAuswaehlen(const Hafen& h, int i, const QString& layer) {
  int n = 0;
  for (map::MapObject o : h.plan(i)->Map1->Objects())
    if (o.layer().Name() == layer) {
      o.setIsSelected(true);
      ++n;
    }
  return n;
}

db::Value Wert(const Hafen& h, const QString& spalte, int32_t nummer) {
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(
      QStringLiteral("SELECT ") + spalte + QStringLiteral(" FROM Liegeplatz WHERE RNummer = ?"),
      {db::Value(static_cast<double>(nummer))}, db::Art::Snapshot);
  return rs.Eof() ? db::Value() : rs(0);
}

int64_t Schluessel(const Hafen& h, int32_t nummer) { return Wert(h, QStringLiteral("ID"), nummer).toLongLong(); }

QString LayerVon(const Hafen& h, int i, int32_t nummer) {
  return h.objekt(i, QString::number(nummer)).layer().Name();
}

// Stand-ins for the windows of other parts, recording the berth key they get.
struct Fenster {
  explicit Fenster(core::Dienste& d) {
    namespace e = core::einstieg;
    d.ersetzen(e::DlgRaumProperty, [this] { aufrufe << QStringLiteral("DlgRaumProperty"); });
    d.ersetzen(e::DLGAusbuchen, [this](int64_t id, const core::Gezeigt& gezeigt) {
      aufrufe << QStringLiteral("DLGAusbuchen %1").arg(id);
      ausbuchenGezeigt = gezeigt;
    });
    d.ersetzen(e::DLGPlatzbuchung, [this](int64_t id) { aufrufe << QStringLiteral("DLGPlatzbuchung %1").arg(id); });
    d.ersetzen(e::dlgplatzmiete, [this](int64_t, bool, QWidget*) { aufrufe << QStringLiteral("dlgplatzmiete"); });
    d.ersetzen(e::dlgLiegeplatzeigenschaft_aufSchluessel, [this](int64_t id, bool modal, QWidget*) {
      aufrufe << QStringLiteral("Datenblatt %1 %2").arg(id).arg(modal);
    });
    d.ersetzen(e::dlgfreiplatzsucher_PlatzVermieten, [this] { aufrufe << QStringLiteral("PlatzVermieten"); });
  }
  QStringList aufrufe;
  core::Gezeigt ausbuchenGezeigt;  // the berth as shown, handed to the booking out
};

}  // namespace

TEST(Kontextmenue, EveryDeclaredEntryActionBelongsToAMenuAndEveryMenuIsRegistered) {
  Hafen h;
  auto& d = h.zustand.dienste;
  for (const menus::Menue& m : menus::AlleMenues())
    EXPECT_TRUE(d.vorhanden(QStringView(m.vollerName()))) << m.vollerName().toStdString();
  // every declared name "<container>.<entry>" not being a menu names an entry of the tables
  for (QStringView n : core::alleNamen()) {
    if (!n.startsWith(u"mousemenu") || menus::MenueFinden(n)) continue;
    const qsizetype punkt = n.indexOf(u'.');
    bool gefunden = false;
    for (const menus::Menue& m : menus::AlleMenues())
      if (m.container == n.left(punkt) && menus::EintragFinden(m, n.mid(punkt + 1))) gefunden = true;
    EXPECT_TRUE(gefunden) << n.toString().toStdString();
  }
}

TEST(Kontextmenue, WithEveryActionRegisteredNoEntryIsGreyed) {
  Hafen h;
  auto& d = h.zustand.dienste;
  Fenster f(d);
  for (QStringView n : core::alleNamen())
    if (n.startsWith(u"mousemenu") && !menus::MenueFinden(n)) d.ersetzen(n, [] {});
  d.ersetzen(core::einstieg::dlgPlatzfreigabe, [](int64_t, const core::Gezeigt&) {});
  ScriptedResponder r;
  std::function<void(const QList<ui::MenuePunkt>&, const QString&)> pruefen = [&](const QList<ui::MenuePunkt>& l,
                                                                                   const QString& menue) {
    for (const ui::MenuePunkt& m : l) {
      EXPECT_TRUE(m.enabled) << menue.toStdString() << ": " << m.caption.toStdString();
      pruefen(m.kinder, menue);
    }
  };
  for (const menus::Menue& m : menus::AlleMenues()) {
    r.menu(m.vollerName(), QString());
    menus::Poppen(m.vollerName());
    ASSERT_FALSE(r.asked().empty());
    pruefen(r.asked().back().menue, m.vollerName());
  }
}

TEST(Kontextmenue, LaterPartsEntriesAreGreyedUntilRegisteredAndThenRun) {
  Hafen h;
  auto& d = h.zustand.dienste;
  d.entfernen(core::einstieg::mousemenu_keykombie);  // as before its window is registered
  ScriptedResponder r;
  const QString kombination = QStringLiteral("Abfrage > Zylinder --> Schlüsselkombinationsabfrage");
  r.menu(QStringLiteral("mousemenu.menu5"), kombination);
  menus::Poppen(u"mousemenu.menu5");
  ASSERT_NE(Punkt(r, kombination), nullptr);
  EXPECT_FALSE(Punkt(r, kombination)->enabled);
  EXPECT_TRUE(Punkt(r, QStringLiteral("Abfrage > History (Einzel/Gruppenabfrage)"))->enabled);  // registered
  EXPECT_TRUE(Punkt(r, QStringLiteral("zeichnen > Raum"))->enabled);  // without action: enabled
  // this part's entries whose dialog is missing are greyed too
  d.entfernen(core::einstieg::DlgRaumProperty);
  d.entfernen(core::einstieg::DLGPlatzbuchung);
  r.menu(QStringLiteral("mousemenu.menu4"), QString());
  menus::Poppen(u"mousemenu.menu4");
  EXPECT_FALSE(Punkt(r, QStringLiteral("Stammdaten"))->enabled);
  EXPECT_FALSE(Punkt(r, QStringLiteral("Mieter Zuweisen > aus Platztausch"))->enabled);
  EXPECT_TRUE(Punkt(r, QStringLiteral("Datenblatt"))->enabled);
  EXPECT_TRUE(Punkt(r, QStringLiteral("Mieter Zuweisen > aus Warteliste"))->enabled);

  int gerufen = 0;
  d.ersetzen(u"mousemenu.keykombie", [&] { ++gerufen; });
  r.menu(QStringLiteral("mousemenu.menu5"), kombination);
  menus::Poppen(u"mousemenu.menu5");
  EXPECT_TRUE(Punkt(r, kombination)->enabled);
  EXPECT_EQ(gerufen, 1);
  EXPECT_TRUE(r.allUsed());
}

TEST(Kontextmenue, RightPressesOnThePlanPopTheChosenMenus) {
  Hafen h;
  auto& p = h.zustand;
  ScriptedResponder r;
  auto rechts = [&](const QPointF& punkt, const QStringList& erwartet) {
    for (const QString& m : erwartet) r.menu(m, QString());
    const size_t vorher = r.asked().size();
    Rechts(h, 0, punkt);
    QStringList neu;
    for (size_t k = vorher; k < r.asked().size(); ++k) neu << r.asked()[k].title;
    return neu;
  };
  const QPointF leer(300, 300);
  EXPECT_EQ(rechts(leer, {QStringLiteral("mousemenu.menu1")}), QStringList{QStringLiteral("mousemenu.menu1")});
  // a berth on the status layer "Status-7" at levels 1 and 2
  h.plan(0)->Map1->LayerEntries().Add([] {
    map::MapLayer l;
    l.setName(QStringLiteral("Status-7"));
    return l;
  }());
  map::MapObject b = h.objekt(0, QStringLiteral("100006"));
  map::MapLayer s7;
  for (map::MapObject e : h.plan(0)->Map1->LayerEntries())
    if (e.layer().Name() == QStringLiteral("Status-7")) s7 = e.layer();
  b.setLayer(s7);
  p.lBenutzerstufe = 1;
  EXPECT_EQ(rechts(Mitte(100006), {QStringLiteral("mousemenu.menu4")}), QStringList{QStringLiteral("mousemenu.menu4")});
  p.lBenutzerstufe = 2;
  EXPECT_EQ(rechts(Mitte(100006), {QStringLiteral("mousemenu2.menu14")}),
            QStringList{QStringLiteral("mousemenu2.menu14")});
  // two berths: menu6 at every level; a door symbol: menu3
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002")});
  EXPECT_EQ(rechts(Mitte(100001), {QStringLiteral("mousemenu.menu6")}), QStringList{QStringLiteral("mousemenu.menu6")});
  p.lBenutzerstufe = 0;
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002")});
  EXPECT_EQ(rechts(Mitte(100001), {QStringLiteral("mousemenu.menu6")}), QStringList{QStringLiteral("mousemenu.menu6")});
  r.menu(QStringLiteral("mousemenu.menu3"), QString());
  h.auswaehlen(0, {QStringLiteral("17")});
  const map::MapObject tuer = h.objekt(0, QStringLiteral("17"));
  ASSERT_EQ(h.plan(0)->Map1->Selection().Count(), 1);
  dynamic_cast<plan::frmDocument*>(h.plan(0))->Map1_MouseEvent(0, 0, map::maus::RechtsUnten);
  EXPECT_EQ(Gepoppt(r).last(), QStringLiteral("mousemenu.menu3"));
  (void)tuer;
  // nothing while the plans are recoloured
  p.bPlanUmfaerben = true;
  EXPECT_TRUE(rechts(Mitte(100001), {}).isEmpty());
  p.bPlanUmfaerben = false;
  // a text awaited for a berth designation and for a cylinder: menu11, then mousemenu10
  h.auswaehlen(0, {});
  AufLayerAuswaehlen(h, 0, QStringLiteral("TEXT"));
  p.bTextZylinder = true;
  p.bTextRaumbezeichnung = true;
  r.menu(QStringLiteral("mousemenu.menu11"), QString()).menu(QStringLiteral("mousemenu.mousemenu10"), QString());
  const size_t vorher = r.asked().size();
  menus::Poppen(u"mousemenu.menu11");  // the plan's choice is tested with the plan window
  menus::Poppen(u"mousemenu.mousemenu10");
  EXPECT_EQ(r.asked().size(), vorher + 2);
  EXPECT_TRUE(r.allUsed());
}

TEST(Kontextmenue, OpeningStepSetsTheLayerCheckMarksPerLayerKind) {
  struct Fall {
    const char* menue;
    int typ;
    bool raumVorher;
    bool zyl, raum, wege, text;
  };
  const Fall faelle[] = {
      {"menu7", 6, true, false, false, false, true},  {"menu5", 1, true, true, false, false, false},
      {"menu5", 2, false, false, true, false, false}, {"menu9", 3, true, false, false, true, false},
      {"menu6", 0, true, false, false, false, false},
      // menu1 leaves "Raum" alone for another kind, menu3 for kind 1
      {"menu1", 0, true, false, true, false, false},  {"menu1", 2, false, false, true, false, false},
      {"menu3", 1, true, true, true, false, false},   {"menu3", 3, true, false, false, true, false},
  };
  for (const Fall& f : faelle) {
    const menus::Menue* m = menus::MenueFinden(QStringLiteral("mousemenu.") + QString::fromUtf8(f.menue));
    ASSERT_NE(m, nullptr);
    const QString k = m->name.mid(4);
    menus::Haken h;
    h.setzen(QStringLiteral("mousemenu.mnuLayerRaum") + k, f.raumVorher);
    h.setzen(QStringLiteral("mousemenu.mnuLayerText") + k, true);
    menus::Oeffnungsschritt(*m, f.typ, h);
    EXPECT_EQ(h.gesetzt(QStringLiteral("mousemenu.mnuLayerZyl") + k), f.zyl) << f.menue << " " << f.typ;
    EXPECT_EQ(h.gesetzt(QStringLiteral("mousemenu.mnuLayerRaum") + k), f.raum) << f.menue << " " << f.typ;
    EXPECT_EQ(h.gesetzt(QStringLiteral("mousemenu.mnuLayerHilfslinie") + k), f.wege) << f.menue << " " << f.typ;
    EXPECT_EQ(h.gesetzt(QStringLiteral("mousemenu.mnuLayerText") + k), f.text) << f.menue << " " << f.typ;
  }
  // menu4 has no "Layer" submenu: nothing changes
  menus::Haken h;
  menus::Oeffnungsschritt(*menus::MenueFinden(u"mousemenu.menu4"), 1, h);
  EXPECT_FALSE(h.gesetzt(QStringLiteral("mousemenu.mnuLayerZyl4")));
}

TEST(Kontextmenue, LayerEntriesSwitchTheModeAndMoveTheCheckMarkRaumDoesNothing) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  ASSERT_TRUE(plan::LayerModusSetzen(6));
  ScriptedResponder r;
  r.menu(QStringLiteral("mousemenu.menu7"), QStringLiteral("Layer > Raum"));
  menus::Poppen(u"mousemenu.menu7");
  EXPECT_TRUE(Punkt(r, QStringLiteral("Layer > Text"))->checked);
  EXPECT_FALSE(Punkt(r, QStringLiteral("Layer > Wege"))->checked);
  EXPECT_EQ(plan::AktiverLayerTyp(), 6);  // "Raum" changed nothing

  r.menu(QStringLiteral("mousemenu.menu7"), QStringLiteral("Layer > Wege"));
  menus::Poppen(u"mousemenu.menu7");
  EXPECT_EQ(plan::AktiverLayerTyp(), 3);
  r.menu(QStringLiteral("mousemenu.menu7"), QString());
  menus::Poppen(u"mousemenu.menu7");
  EXPECT_TRUE(Punkt(r, QStringLiteral("Layer > Wege"))->checked);
  EXPECT_FALSE(Punkt(r, QStringLiteral("Layer > Text"))->checked);
  // "Text" of menu8 has no action
  r.menu(QStringLiteral("mousemenu.menu8"), QStringLiteral("Layer > Text"));
  menus::Poppen(u"mousemenu.menu8");
  EXPECT_EQ(plan::AktiverLayerTyp(), 3);
  EXPECT_TRUE(r.allUsed());
}

TEST(Kontextmenue, DrawingTextAndPathEntries) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  auto& p = h.zustand;
  ScriptedResponder r;
  // text delete: "Nein" keeps it, "Ja" removes it
  ASSERT_EQ(AufLayerAuswaehlen(h, 0, QStringLiteral("TEXT")), 1);
  r.menu(QStringLiteral("mousemenu.menu8"), QStringLiteral("löschen")).no(QStringLiteral("Wollen Sie diesen Text wirklich löschen?"));
  menus::Poppen(u"mousemenu.menu8");
  EXPECT_EQ(AufLayerAuswaehlen(h, 0, QStringLiteral("TEXT")), 1);
  r.menu(QStringLiteral("mousemenu.menu8"), QStringLiteral("löschen")).yes(QStringLiteral("Wollen Sie diesen Text wirklich löschen?"));
  menus::Poppen(u"mousemenu.menu8");
  EXPECT_EQ(AufLayerAuswaehlen(h, 0, QStringLiteral("TEXT")), 0);
  EXPECT_EQ(r.asked()[1].title, QStringLiteral("Sicherheitsabfrage"));

  // "alle löschen": every path of every plan, no question
  r.menu(QStringLiteral("mousemenu.menu7"), QStringLiteral("alle löschen"));
  menus::Poppen(u"mousemenu.menu7");
  EXPECT_EQ(AufLayerAuswaehlen(h, 0, QStringLiteral("Hilfslinien")), 0);
  EXPECT_EQ(AufLayerAuswaehlen(h, 1, QStringLiteral("Hilfslinien")), 0);

  // "Weg" and "Text" first switch the mode, then start their tool
  r.menu(QStringLiteral("mousemenu.menu1"), QStringLiteral("zeichnen > Weg"));
  menus::Poppen(u"mousemenu.menu1");
  EXPECT_EQ(plan::AktiverLayerTyp(), 3);
  EXPECT_TRUE(p.bWegZeichnen);
  plan::ZeichenModusBeenden(false);
  r.menu(QStringLiteral("mousemenu.menu1"), QStringLiteral("zeichnen > Text"));
  menus::Poppen(u"mousemenu.menu1");
  EXPECT_EQ(plan::AktiverLayerTyp(), 6);
  plan::ZeichenModusBeenden(false);

  // "Zylinder" is the provisional berth point, refused without right 13
  p.Berechtigung[13] = false;
  r.menu(QStringLiteral("mousemenu.menu1"), QStringLiteral("zeichnen > Zylinder"));
  menus::Poppen(u"mousemenu.menu1");
  EXPECT_FALSE(p.bProvPunktSetzen);
  EXPECT_TRUE(r.texts().last().contains(QStringLiteral("Ihnen fehlt die Berechtigung")));
  EXPECT_TRUE(r.allUsed());
}

TEST(Kontextmenue, BerthEntriesRefuseLevelThreeAndShowTheirMessages) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  auto& p = h.zustand;
  Fenster f(p.dienste);
  ScriptedResponder r;
  auto waehle = [&](const QString& menue, const QString& pfad) {
    r.menu(menue, pfad);
    menus::Poppen(menue);
    return r.texts().last();
  };
  h.auswaehlen(0, {QStringLiteral("100002")});
  p.lBenutzerstufe = 3;
  for (const char* pfad : {"Bearbeiten > Ecke Zupfen", "Bearbeiten > verschieben", "Bearbeiten > löschen",
                           "Neuen Liegeplatz zeichnen", "Platz Vermieten", "Freigabe Aufheben",
                           "Mieter Ausbuchen/Freistellung", "Mieter Zuweisen > aus Warteliste",
                           "Mieter Zuweisen > aus Umplazierungstabelle", "Mieter Zuweisen > aus Platztausch"})
    EXPECT_EQ(waehle(QStringLiteral("mousemenu.menu4"), QString::fromUtf8(pfad)), QStringLiteral("keine Berechtigung !!"))
        << pfad;
  EXPECT_EQ(waehle(QStringLiteral("mousemenu.menu6"), QStringLiteral("Platzbelegung > Liegeplätze Belegen")),
            QStringLiteral("keine Berechtigung !!"));
  EXPECT_TRUE(f.aufrufe.isEmpty());
  EXPECT_EQ(h.objekt(0, QStringLiteral("100002")).layer().Name(), QStringLiteral("Liegeplatz"));

  // level 3 may still see the ID and open the sheet
  p.sGrafikID = QStringLiteral("100002");
  EXPECT_EQ(waehle(QStringLiteral("mousemenu.menu4"), QStringLiteral("ID-Anzeigen")), QStringLiteral("Graphik ID: 100002"));
  waehle(QStringLiteral("mousemenu.menu4"), QStringLiteral("Datenblatt"));
  EXPECT_EQ(f.aufrufe.last(), QStringLiteral("Datenblatt %1 1").arg(Schluessel(h, 100002)));

  p.lBenutzerstufe = 1;
  EXPECT_EQ(waehle(QStringLiteral("mousemenu.menu4"), QStringLiteral("Mieter Zuweisen > aus Umplazierungstabelle")),
            QStringLiteral("Bitte Funktion im Datenblatt ausführen!"));
  // a free berth: no booking out; the swap list opens on its key
  EXPECT_EQ(waehle(QStringLiteral("mousemenu.menu4"), QStringLiteral("Mieter Ausbuchen/Freistellung")),
            QStringLiteral("Platz ist derzeit nicht Vermietet!"));
  waehle(QStringLiteral("mousemenu.menu4"), QStringLiteral("Mieter Zuweisen > aus Platztausch"));
  EXPECT_EQ(f.aufrufe.last(), QStringLiteral("DLGPlatzbuchung %1").arg(Schluessel(h, 100002)));
  // a Null occupancy: two blanks in the message, the booking out asks
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Belegung = NULL WHERE RNummer = 100002"));
  h.auswaehlen(0, {QStringLiteral("100002")});  // selected again: the status bar shows it as it is now
  EXPECT_EQ(waehle(QStringLiteral("mousemenu.menu4"), QStringLiteral("Mieter Zuweisen > aus Platztausch")),
            QStringLiteral("Platz ist derzeit an  Vermietet ...Bitte zuerst Ausbuchen!"));
  r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Mieter Ausbuchen/Freistellung"))
      .yes(QStringLiteral("....Sind Sie Sicher ?"));
  menus::Poppen(u"mousemenu.menu4");
  EXPECT_EQ(r.asked().back().title, QStringLiteral("Mieter Ausbuchen"));
  EXPECT_EQ(f.aufrufe.last(), QStringLiteral("DLGAusbuchen %1").arg(Schluessel(h, 100002)));
  EXPECT_TRUE(r.allUsed());
}

TEST(Kontextmenue, FreigabeAufhebenRefusesTrueAsksOnFalseAndKeepsTheEndDate) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  auto& p = h.zustand;
  p.dienste.ersetzen(core::einstieg::dlgPlatzfreigabe_GrafikUPDATE2, [](int64_t) {});
  ScriptedResponder r;
  h.auswaehlen(0, {QStringLiteral("100003")});
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = -1, FreigabeBis = '1.8.2030' WHERE RNummer = 100003"));
  r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Freigabe Aufheben"));
  menus::Poppen(u"mousemenu.menu4");
  EXPECT_EQ(r.texts().last(), QStringLiteral("Freigabe für Platz Nr: 3 bereits aufgehoben !"));

  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = 0 WHERE RNummer = 100003"));
  h.auswaehlen(0, {QStringLiteral("100003")});  // selected again: the status bar shows it released
  r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Freigabe Aufheben"))
      .no(QStringLiteral("Wollen Sie die Freigabe für Platz Nr: 3 wirklich aufheben?"));
  menus::Poppen(u"mousemenu.menu4");
  EXPECT_FALSE(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), 100003)));
  r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Freigabe Aufheben"))
      .yes(QStringLiteral("Wollen Sie die Freigabe für Platz Nr: 3 wirklich aufheben?"));
  menus::Poppen(u"mousemenu.menu4");
  EXPECT_EQ(r.asked().back().title, QStringLiteral("Hinweis"));
  EXPECT_TRUE(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), 100003)));
  EXPECT_EQ(Wert(h, QStringLiteral("FreigabeBis"), 100003).toString(), QStringLiteral("1.8.2030"));
  EXPECT_TRUE(r.allUsed());

  // a berth whose number was emptied is named by its drawing's number
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET PlatzNr = '' WHERE RNummer = 100003"));
  r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Freigabe Aufheben"));
  menus::Poppen(u"mousemenu.menu4");
  EXPECT_EQ(r.texts().last(), QStringLiteral("Freigabe für Platz Nr: ohne Nummer mit der ID 100003 bereits aufgehoben !"));
  EXPECT_TRUE(r.allUsed());
}

TEST(Kontextmenue, BelegenAndFreigebenWriteEverySelectedBerthAndMoveTheLayers) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  auto& p = h.zustand;
  ScriptedResponder r;
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002")});
  r.menu(QStringLiteral("mousemenu.menu6"), QStringLiteral("Platzbelegung > Liegeplätze Belegen"));
  menus::Poppen(u"mousemenu.menu6");
  for (int32_t n : {100001, 100002}) {
    EXPECT_TRUE(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), n))) << n;
    EXPECT_EQ(LayerVon(h, 0, n), QStringLiteral("Liegeplatz_BELEGT")) << n;
  }
  EXPECT_FALSE(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), 100003)));
  EXPECT_EQ(h.plan(0)->Map1->Selection().Count(), 0);

  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002")});
  r.menu(QStringLiteral("mousemenu.menu6"), QStringLiteral("Platzbelegung > Liegeplätze Freigeben"));
  menus::Poppen(u"mousemenu.menu6");
  for (int32_t n : {100001, 100002}) {
    EXPECT_FALSE(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), n))) << n;
    EXPECT_EQ(LayerVon(h, 0, n), QStringLiteral("Liegeplatz_FREI")) << n;
  }
  EXPECT_EQ(plan::AktiverLayerTyp(), 2);  // "Liegeplatz" active again

  // an object on another layer names no berth, whatever number it carries
  h.plan(0)->Map1->LayerEntries().Add([] {
    map::MapLayer l;
    l.setName(QStringLiteral("TEXT"));
    return l;
  }());
  for (map::MapObject e : h.plan(0)->Map1->LayerEntries())
    if (e.layer().Name() == QStringLiteral("TEXT")) h.objekt(0, QStringLiteral("100003")).setLayer(e.layer());
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100003")});
  r.menu(QStringLiteral("mousemenu.menu6"), QStringLiteral("Platzbelegung > Liegeplätze Belegen"));
  menus::Poppen(u"mousemenu.menu6");
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  EXPECT_TRUE(r.texts().filter(QStringLiteral("Datensatz")).isEmpty()) << r.texts().join(u'|').toStdString();
  EXPECT_TRUE(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), 100001)));
  EXPECT_FALSE(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), 100003)));
  (void)p;
}

TEST(Kontextmenue, TheRememberedBerthIsUsedEvenWhenTheCursorMovedAndAMissingOneIsReported) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  auto& p = h.zustand;
  Fenster f(p.dienste);
  h.auswaehlen(0, {QStringLiteral("100001")});
  // the cursor moves while the menu is open
  struct Verschieber : ScriptedResponder {
    core::ProgrammZustand* z = nullptr;
    ui::Reply answer(const ui::Prompt& pr) override {
      if (pr.kind == ui::Prompt::Kind::Menu) {
        z->rsLiegeplatz.setIndex(QStringLiteral("RNummer"));
        z->rsLiegeplatz.Seek(QStringLiteral("="), {db::Value(100003.0)});
      }
      return ScriptedResponder::answer(pr);
    }
  } r;
  r.z = &p;
  r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Mieter Zuweisen > aus Platztausch"));
  menus::Poppen(u"mousemenu.menu4");
  EXPECT_EQ(f.aufrufe.last(), QStringLiteral("DLGPlatzbuchung %1").arg(Schluessel(h, 100001)));

  // the berth list's row with a key no row has: the message and no dialog
  p.lPlatzID = 999999;
  f.aufrufe.clear();
  for (const char* pfad : {"Stammdaten", "Datenblatt"}) {
    r.menu(QStringLiteral("mousemenu.mnuRaumProperty"), QString::fromUtf8(pfad));
    menus::Poppen(u"mousemenu.mnuRaumProperty");
    EXPECT_EQ(r.texts().last(), QStringLiteral("Fehler (Liegeplatz ist in der DB nicht vorhanden)"));
  }
  EXPECT_TRUE(f.aufrufe.isEmpty());
  // with a key: the master data, and the flag is back at 0 afterwards
  p.lPlatzID = static_cast<int32_t>(Schluessel(h, 100002));
  r.menu(QStringLiteral("mousemenu.mnuRaumProperty"), QStringLiteral("Stammdaten"));
  menus::Poppen(u"mousemenu.mnuRaumProperty");
  EXPECT_EQ(f.aufrufe, QStringList{QStringLiteral("DlgRaumProperty")});
  EXPECT_TRUE(p.bOhneDatenblatt);
  EXPECT_FALSE(p.bStammdatenZeigen);
  EXPECT_EQ(p.rsLiegeplatz(spalten::marina::Liegeplatz::ID).toLongLong(), Schluessel(h, 100002));
}

TEST(Kontextmenue, DeletingABerthOnAStatusLayerDeletesNothing) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  ScriptedResponder r;
  h.auswaehlen(0, {QStringLiteral("100006")});
  r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Bearbeiten > löschen"))
      .yes(QStringLiteral("Wollen Sie diesen Liegeplatz wirklich löschen?"));
  menus::Poppen(u"mousemenu.menu4");
  EXPECT_NE(Schluessel(h, 100006), 0);
  EXPECT_EQ(LayerVon(h, 0, 100006), QStringLiteral("Status-1"));

  h.auswaehlen(0, {QStringLiteral("100003")});
  r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Bearbeiten > löschen"))
      .yes(QStringLiteral("Wollen Sie diesen Liegeplatz wirklich löschen?"));
  menus::Poppen(u"mousemenu.menu4");
  EXPECT_EQ(Schluessel(h, 100003), 0);
  EXPECT_TRUE(h.objekt(0, QStringLiteral("100003")).layer().Name().isEmpty());
  EXPECT_TRUE(r.allUsed());
}

// What a delete takes is what the selection showed: another workstation lets the free berth
// the person selected, or deletes its row, after the selection and before the right press, or
// while the delete's question stands. "Ja" deletes no berth row and takes no polygon off the
// plan or out of its drawing, the message names the berth and what changed, and the selection
// is shown anew, so that the next "Ja" deletes the berths as they are shown then. Both entries
// that delete berth rows: "Bearbeiten > löschen" on a berth selected by a click, and "Markierte
// Objekte Löschen" with two berths marked by a search among the marked objects.
TEST(Kontextmenue, ADeleteTakesOnlyTheBerthsAsTheSelectionShowedThem) {
  const struct {
    const char* fall;
    const char* sql;
    const char* meldung;
    const char* mieter;  // panel 2 once the berth is shown anew
  } aenderungen[] = {
      {"vermietet", "UPDATE Liegeplatz SET Belegung = 'P-Belegt', Ad1Name = 'Neumieter' WHERE RNummer = 100001",
       "Geändert: Liegeplatz 1 (Belegung, Ad1Name).", "Mieter: Neumieter"},
      {"gelöscht", "DELETE FROM Liegeplatz WHERE RNummer = 100001", "Nicht mehr vorhanden: Liegeplatz 1.", nullptr},
  };
  for (const bool symbole : {false, true}) {
    for (const bool waehrendDerFrage : {false, true}) {
      for (const auto& a : aenderungen) {
        SCOPED_TRACE(std::string(symbole ? "Markierte Objekte Löschen, " : "Bearbeiten > löschen, ") +
                     (waehrendDerFrage ? "während der Frage, " : "nach der Auswahl, ") + a.fall);
        Hafen h;
        h.zustand.iAktPlan = 0;
        h.haupt()->show();
        testing_support::AndererArbeitsplatz anderer(h.zustand.dbMarina.path());
        ScriptedResponder r;
        QFile datei(h.zeichnungsdatei(0));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray zeichnung = datei.readAll();
        datei.close();
        QByteArray danach;  // the berth table as the other workstation left it
        const auto anderswo = [&] {
          anderer.Ausfuehren(QString::fromUtf8(a.sql));
          danach = anderer.Abdruck(QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID"));
        };
        // the berths shown: one selected by a click, or two marked by a search
        if (symbole) {
          plan::NummernMarkieren({QStringLiteral("100001"), QStringLiteral("100002")}, plan::Markierlauf{});
        } else {
          h.klicken(0, 100001, Qt::LeftButton);
          EXPECT_EQ(h.haupt()->sbStatusBar->Text(3), QStringLiteral("Nr: 1 bei "));
        }
        ASSERT_EQ(h.plan(0)->Map1->Selection().Count(), symbole ? 2 : 1);
        if (!waehrendDerFrage) anderswo();
        const auto loeschen = [&](bool abgelehnt) {
          if (symbole) {
            r.menu(QStringLiteral("mousemenu.pcmenu2"), QStringLiteral("Markierte Objekte Löschen"))
                .yes(QStringLiteral("Wollen Sie diese Symbole wirklich löschen?"));
          } else {
            r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Bearbeiten > löschen"))
                .yes(QStringLiteral("Wollen Sie diesen Liegeplatz wirklich löschen?"));
          }
          if (abgelehnt && waehrendDerFrage) r.dabei(anderswo);
          if (abgelehnt) r.ok(QString::fromUtf8(a.meldung));
          if (symbole) menus::Poppen(u"mousemenu.pcmenu2");
          else h.klicken(0, 100001, Qt::RightButton);  // the selected berth keeps the selection
          EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
        };
        loeschen(true);
        ASSERT_FALSE(r.asked().empty());
        EXPECT_EQ(r.asked().back().title, QStringLiteral("Datensatz geändert"));
        EXPECT_TRUE(r.texts().last().contains(QStringLiteral("es wurde nichts gelöscht")));
        EXPECT_EQ(anderer.Abdruck(QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID")), danach);
        EXPECT_EQ(LayerVon(h, 0, 100001), QStringLiteral("Liegeplatz"));
        EXPECT_EQ(LayerVon(h, 0, 100002), QStringLiteral("Liegeplatz"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), zeichnung);
        datei.close();
        // shown anew: the status bar names the new tenant, and the next "Ja" deletes what it shows
        if (!symbole && a.mieter) {
          EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), QString::fromUtf8(a.mieter));
        }
        const size_t gefragt = r.asked().size();
        loeschen(false);
        EXPECT_NE(r.asked()[r.asked().size() - 1].title, QStringLiteral("Datensatz geändert"));
        EXPECT_GT(r.asked().size(), gefragt);
        EXPECT_EQ(Schluessel(h, 100001), 0);
        EXPECT_FALSE(h.objekt(0, QStringLiteral("100001")).gueltig());
        EXPECT_EQ(Schluessel(h, 100002) == 0, symbole);
        EXPECT_EQ(h.objekt(0, QStringLiteral("100002")).gueltig(), !symbole);
      }
    }
  }
}

// "Freigabe Aufheben" and "Liegeplätze Belegen"/"Freigeben" write the berths only as the
// selection showed them: a berth let at another workstation after it was selected (or, for
// "Freigabe Aufheben", while its question stands) is named, nothing is written, the layers stay,
// and the selection is shown anew, so that the next press writes what is shown then.
TEST(Kontextmenue, BerthWritesAfterTheSelectionTakeTheBerthsAsShown) {
  const char* const vermieten =
      "UPDATE Liegeplatz SET Belegung = 'P-Belegt', Ad1Name = 'Neumieter' WHERE RNummer = 100002";
  const struct {
    const char* fall;
    bool freigabe;  // "Freigabe Aufheben" on one berth; else "Liegeplätze Freigeben" on two
    bool waehrendDerFrage;
    const char* meldung;
  } faelle[] = {
      {"Freigabe Aufheben nach der Auswahl", true, false, "(Liegeplatz 2: Belegung, Ad1Name); er wurde nicht geändert."},
      {"Freigabe Aufheben während der Frage", true, true, "(Liegeplatz 2: Belegung, Ad1Name); er wurde nicht geändert."},
      {"Liegeplätze Freigeben", false, false, "es wurde nichts geändert.\nGeändert: Liegeplatz 2 (Belegung, Ad1Name)."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Hafen h;
    auto& p = h.zustand;
    h.zustand.iAktPlan = 0;
    h.haupt()->show();
    p.dienste.ersetzen(core::einstieg::dlgPlatzfreigabe_GrafikUPDATE2, [](int64_t) {});
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = -1 WHERE RNummer IN (100001, 100002)"));
    testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
    ScriptedResponder r;
    if (f.freigabe) {
      p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = 0 WHERE RNummer = 100002"));
      h.klicken(0, 100002, Qt::LeftButton);
    } else {
      h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002")});
    }
    const auto druecken = [&](bool abgelehnt) {
      if (f.freigabe) {
        r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Freigabe Aufheben"))
            .yes(QStringLiteral("Wollen Sie die Freigabe für Platz Nr: 2 wirklich aufheben?"));
        if (abgelehnt && f.waehrendDerFrage)
          r.dabei([&] { anderer.Ausfuehren(QString::fromUtf8(vermieten)); });
      } else {
        r.menu(QStringLiteral("mousemenu.menu6"), QStringLiteral("Platzbelegung > Liegeplätze Freigeben"));
      }
      if (abgelehnt) r.ok(QString::fromUtf8(f.meldung));
      h.klicken(0, 100002, Qt::RightButton);
      EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    };
    if (!f.waehrendDerFrage) anderer.Ausfuehren(QString::fromUtf8(vermieten));
    const QByteArray danach = [&] {
      if (f.waehrendDerFrage) return QByteArray();
      return anderer.Abdruck(QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID"));
    }();
    druecken(true);
    EXPECT_EQ(r.asked().back().title, QStringLiteral("Datensatz geändert"));
    if (!f.waehrendDerFrage) {
      EXPECT_EQ(anderer.Abdruck(QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID")), danach);
    }
    EXPECT_EQ(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), 100002)), !f.freigabe);
    EXPECT_TRUE(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), 100001)));
    EXPECT_EQ(LayerVon(h, 0, 100002), QStringLiteral("Liegeplatz"));
    if (f.freigabe) {
      EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Neumieter"));
    } else {
      EXPECT_EQ(h.haupt()->sbStatusBar->Text(3), QStringLiteral("Mehrfachauswahl"));
    }
    // the next press writes the berths as they are shown now
    druecken(false);
    EXPECT_NE(r.asked().back().title, QStringLiteral("Datensatz geändert"));
    EXPECT_EQ(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), 100002)), f.freigabe);
    if (!f.freigabe) {
      EXPECT_FALSE(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), 100001)));
      EXPECT_EQ(LayerVon(h, 0, 100002), QStringLiteral("Liegeplatz_FREI"));
    }
  }
}

// "PlatzFreigabe" opens the release dialog on the berth as the status bar showed it when it was
// selected: a berth let at another workstation after the selection, before the dialog opened or
// while it stands, is not released at OK, the message names it and what changed, and the
// selection and the dialog show it anew; the next OK releases it as shown then.
TEST(Kontextmenue, ReleaseDialogTakesTheBerthAsTheSelectionShowedIt) {
  for (const bool imDialog : {false, true}) {
    SCOPED_TRACE(imDialog ? "while the dialog stands" : "before the dialog opened");
    Hafen h;
    auto& p = h.zustand;
    p.iAktPlan = 0;
    h.haupt()->show();
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET GastBelegt = -1 WHERE RNummer = 100002"));
    const QString belegung = Wert(h, QStringLiteral("Belegung"), 100002).toString();
    testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
    const auto vermieten = [&] {
      anderer.Ausfuehren(
          QStringLiteral("UPDATE Liegeplatz SET Belegung = 'P-Belegt', Ad1Name = 'Neumieter' WHERE RNummer = 100002"));
    };
    ScriptedResponder r;
    h.klicken(0, 100002, Qt::LeftButton);
    EXPECT_EQ(h.haupt()->sbStatusBar->Text(3), QStringLiteral("Nr: 2 bei "));
    if (!imDialog) vermieten();
    r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("PlatzFreigabe"));
    h.klicken(0, 100002, Qt::RightButton);  // the selected berth keeps the selection
    ASSERT_TRUE(berth::dlgPlatzfreigabe::Geladen());
    QPointer<berth::dlgPlatzfreigabe> dlg = berth::dlgPlatzfreigabe::Instanz();
    EXPECT_EQ(dlg->PlatzId(), Schluessel(h, 100002));
    EXPECT_EQ(dlg->Text2->text(), QStringLiteral("Nr: 2 bei "));
    EXPECT_EQ(dlg->Text3->text(), belegung) << "the berth as the selection showed it";
    if (imDialog) vermieten();
    const QByteArray danach = anderer.Abdruck(QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID"));
    testing_support::Klicken(*dlg->Check1);
    ASSERT_TRUE(dlg->Check1->isChecked());
    r.ok(QStringLiteral("(Liegeplatz 2: Belegung, Ad1Name); er wurde nicht freigegeben."));
    testing_support::Klicken(*dlg->OKButton);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_EQ(r.asked().back().title, QStringLiteral("Datensatz geändert"));
    EXPECT_EQ(anderer.Abdruck(QStringLiteral("SELECT * FROM Liegeplatz ORDER BY ID")), danach);
    EXPECT_EQ(LayerVon(h, 0, 100002), QStringLiteral("Liegeplatz"));
    // shown anew: the status bar names the new tenant, the dialog the berth as it is now
    EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Neumieter"));
    ASSERT_FALSE(dlg.isNull());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->Text3->text(), QStringLiteral("P-Belegt"));
    // the next OK releases the berth as it is shown then
    const size_t gefragt = r.asked().size();
    testing_support::Klicken(*dlg->OKButton);
    EXPECT_EQ(r.asked().size(), gefragt) << r.texts().join(u'|').toStdString();
    EXPECT_FALSE(core::GastBelegtLesen(Wert(h, QStringLiteral("GastBelegt"), 100002)));
    EXPECT_EQ(LayerVon(h, 0, 100002), QStringLiteral("Liegeplatz_FREI"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(berth::dlgPlatzfreigabe::Geladen());
  }
}

// "Mieter Ausbuchen" books out the tenant the status bar showed when the berth was selected: a
// tenant changed at another workstation after the selection or while "....Sind Sie Sicher ?"
// stands is named, the reason dialog does not open, and the status bar shows the berth anew;
// the next press opens it with the berth as shown then, for its booking out to check.
TEST(Kontextmenue, BookingOutTakesTheTenantAsTheStatusBarShowedIt) {
  for (const bool waehrendDerFrage : {false, true}) {
    SCOPED_TRACE(waehrendDerFrage ? "während der Frage" : "nach der Auswahl");
    Hafen h;
    auto& p = h.zustand;
    p.iAktPlan = 0;
    h.haupt()->show();
    Fenster f(p.dienste);
    testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
    p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Belegung = 'P-Belegt' WHERE RNummer = 100004"));
    ScriptedResponder r;
    h.klicken(0, 100004, Qt::LeftButton);
    EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Muster"));
    const auto nachmieter = [&] {
      anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Ad1Name = 'Nachmieter' WHERE RNummer = 100004"));
    };
    if (!waehrendDerFrage) nachmieter();
    const auto ausbuchen = [&](bool abgelehnt) {
      r.menu(QStringLiteral("mousemenu.menu4"), QStringLiteral("Mieter Ausbuchen/Freistellung"))
          .yes(QStringLiteral("....Sind Sie Sicher ?"));
      if (abgelehnt && waehrendDerFrage) r.dabei(nachmieter);
      if (abgelehnt) r.ok(QStringLiteral("(Liegeplatz 4: Ad1Name); er wurde nicht ausgebucht."));
      h.klicken(0, 100004, Qt::RightButton);
      EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    };
    ausbuchen(true);
    EXPECT_EQ(r.asked().back().title, QStringLiteral("Datensatz geändert"));
    EXPECT_TRUE(f.aufrufe.isEmpty()) << f.aufrufe.join(u'|').toStdString();
    EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Nachmieter"));
    ausbuchen(false);
    EXPECT_EQ(f.aufrufe, QStringList{QStringLiteral("DLGAusbuchen %1").arg(Schluessel(h, 100004))});
    EXPECT_EQ(f.ausbuchenGezeigt.Wert(db::Value(static_cast<qint64>(Schluessel(h, 100004))), QStringLiteral("Ad1Name"))
                  .toString(),
              QStringLiteral("Nachmieter"));
  }
}

// A refused press shows every plan's selection anew, but only the current plan's fills the
// status bar: a berth selected on another plan does not take panel 2 over.
TEST(Kontextmenue, ShownAnewTheStatusBarKeepsTheCurrentPlansBerth) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  h.haupt()->show();
  h.auswaehlen(1, {QStringLiteral("100103")});  // Keller, on the other plan
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Keller"));
  h.klicken(0, 100004);
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Muster"));
  plan::AuswahlNeuZeigen();
  EXPECT_EQ(h.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Muster"));
  h.auswaehlen(0, {});
  plan::AuswahlNeuZeigen();
  EXPECT_NE(h.haupt()->sbStatusBar->Text(2), QStringLiteral("Mieter: Keller"));
  EXPECT_EQ(plan::AusgewaehlteLiegeplaetze(h.plan(1)).Anzahl(), 1);  // recorded anew all the same
}

TEST(Kontextmenue, Menu14EntriesAndTheFinderMenu) {
  Hafen h;
  h.zustand.iAktPlan = 0;
  auto& p = h.zustand;
  ScriptedResponder r;
  h.auswaehlen(0, {QStringLiteral("100006")});  // a tenant's berth on "Status-1"
  // greyed without their windows
  p.dienste.entfernen(core::einstieg::DlgRaumProperty);
  p.dienste.entfernen(core::einstieg::DLGAusbuchen);
  p.dienste.entfernen(core::einstieg::DLGPlatzbuchung);
  r.menu(QStringLiteral("mousemenu2.menu14"), QString());
  menus::Poppen(u"mousemenu2.menu14");
  EXPECT_FALSE(Punkt(r, QStringLiteral("Stammdaten"))->enabled);
  EXPECT_FALSE(Punkt(r, QStringLiteral("Mieter Ausbuchen"))->enabled);
  Fenster f(p.dienste);
  // "Stammdaten": the berth back on "Liegeplatz", the master data alone, the flag cleared after
  r.menu(QStringLiteral("mousemenu2.menu14"), QStringLiteral("Stammdaten"));
  menus::Poppen(u"mousemenu2.menu14");
  EXPECT_EQ(f.aufrufe, QStringList{QStringLiteral("DlgRaumProperty")});
  EXPECT_EQ(LayerVon(h, 0, 100006), QStringLiteral("Liegeplatz"));
  EXPECT_TRUE(p.bOhneDatenblatt);
  EXPECT_FALSE(p.bStammdatenZeigen);
  EXPECT_EQ(waehleText(r, u"mousemenu2.menu14", QStringLiteral("Mieter Zuweisen > aus Platztauschliste")),
            QStringLiteral("Platz ist derzeit an P-Belegt Vermietet ...Bitte zuerst Ausbuchen!"));
  r.menu(QStringLiteral("mousemenu2.menu14"), QStringLiteral("Mieter Ausbuchen")).no(QStringLiteral("....Sind Sie Sicher ?"));
  menus::Poppen(u"mousemenu2.menu14");
  EXPECT_EQ(f.aufrufe.size(), 1);
  // mnu5 runs the finder's own "Platz Vermieten"
  r.menu(QStringLiteral("mousemenu2.mnu5"), QStringLiteral("Platz Vermieten"));
  menus::Poppen(u"mousemenu2.mnu5");
  EXPECT_EQ(f.aufrufe.last(), QStringLiteral("PlatzVermieten"));
  EXPECT_TRUE(r.allUsed());
}

TEST(Kontextmenue, HeaderRowsOfTheCatalogueListsAreAnsweredWithAMessage) {
  Hafen h;
  ScriptedResponder r;
  int gepoppt = 0;
  h.zustand.dienste.ersetzen(core::einstieg::mousemenu2_mnu3, [&] { ++gepoppt; });
  EXPECT_FALSE(menus::ZeilenMenue(0, core::einstieg::mousemenu2_mnu3, true));
  EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Diese Zeile kann nicht gelöscht werden!")});
  EXPECT_FALSE(menus::ZeilenMenue(0, core::einstieg::mousemenu2_mnu3, false));
  EXPECT_EQ(r.texts().size(), 1);
  EXPECT_TRUE(menus::ZeilenMenue(2, core::einstieg::mousemenu2_mnu3, true));
  EXPECT_EQ(gepoppt, 1);
}

TEST(Kontextmenue, PlanListEntriesActOnThePlanChosenInThePlanManagement) {
  Hafen h;
  ScriptedResponder r;
  plan::dlgebene::Zeigen();
  plan::dlgebene* v = plan::dlgebene::Instanz();
  // nothing chosen: "umbenennen" and "löschen" do nothing
  for (const char* pfad : {"umbenennen", "löschen"}) {
    r.menu(QStringLiteral("mousemenu.menu13"), QString::fromUtf8(pfad));
    menus::Poppen(u"mousemenu.menu13");
  }
  EXPECT_EQ(r.asked().size(), 2u);
  // the question names the chosen plan, each time
  v->lblEbene->setCurrentRow(0);
  for (int mal = 0; mal < 2; ++mal) {
    QString frage;
    testing_support::WennModal<plan::dlgebeneloschen>([&frage](plan::dlgebeneloschen* d) {
      frage = d->lblloschanzeige->text();
      d->CancelButton->click();
    });
    r.menu(QStringLiteral("mousemenu.menu13"), QStringLiteral("löschen"));
    menus::Poppen(u"mousemenu.menu13");
    EXPECT_EQ(frage, QStringLiteral("Ebene: Hafen Nord, wirklich Löschen?"));
  }
  // renaming with a short code alone keeps the designation
  r.menu(QStringLiteral("mousemenu.menu13"), QStringLiteral("umbenennen"))
      .input(QStringLiteral("Bitte neue Bezeichnung eingeben:"), QString())
      .input(QStringLiteral("Bitte neues Kürzel eingeben:"), QStringLiteral("NN"));
  menus::Poppen(u"mousemenu.menu13");
  db::Recordset rs = h.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT Bezeichnung, Kuerzel FROM Bereich WHERE ID = ?"),
                                                      {db::Value(static_cast<qint64>(h.planId(0)))}, db::Art::Snapshot);
  EXPECT_EQ(rs(0).toString(), QStringLiteral("Hafen Nord"));
  EXPECT_EQ(rs(1).toString(), QStringLiteral("NN"));
  EXPECT_TRUE(r.allUsed());
}

// The plan window on the fixture harbour: activation and scroll bars, closing, wheel and
// middle-button pan, the context-menu choice, the selection and focus events, "C" and "P".
#include "core/frmMain.h"
#include "plan/PlanHelfer.h"
#include "plan/Statusansichten.h"
#include "plan/frmDocument.h"
#include "plan/model/Schnellinfo.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/print/Drucker.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QDir>
#include <QRadioButton>
#include <gtest/gtest.h>

using plan::frmDocument;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

// The cast gives null if the window is not a frmDocument, and the tests use the result unchecked,
// so i must be the index of a plan that the fixture opened.
frmDocument* Dok(const Hafen& h, int i) { return dynamic_cast<frmDocument*>(h.plan(i)); }

// Registers entries of other parts that record their calls.
struct Aufrufe {
  // Each replaced entry keeps a pointer to this object. It must therefore stay where it is,
  // neither copied nor moved, and live until the last call of those entries.
  explicit Aufrufe(core::Dienste& d, const QStringList& namen) {
    for (const QString& n : namen) d.ersetzen(n, [this, n] { liste << n; });
  }
  // The names in the order of the calls, repeats included. Tests clear it between steps, so that a
  // comparison covers one step.
  QStringList liste;
};

// Holds the 16 menu entries that the table of the choice test expects somewhere. Recording them
// all makes a wrong or an additional menu show up in the list, not just a lacking one.
QStringList AlleMenues() {
  QStringList namen;
  for (const char* m : {"menu1", "menu3", "menu4", "menu5", "menu6", "menu7", "menu8", "menu9", "menu11",
                        "mousemenu10", "pcmenu", "pcmenu2", "video1"})
    namen << QStringLiteral("mousemenu.") + QString::fromUtf8(m);
  for (const char* m : {"menu14", "mnu7", "mnu8"}) namen << QStringLiteral("mousemenu2.") + QString::fromUtf8(m);
  return namen;
}

QString Panel(const Hafen& h, int i) { return h.haupt()->sbStatusBar->Text(i); }

}  // namespace

// The fixture starts with plan 1 current, so activating plan 0 first is a real change. Both
// directions are checked, because the plan that loses the activation must also hide its scroll
// bars.
TEST(PlanFenster, ActivationMakesThePlanCurrentWithScrollBarsAndCaption) {
  Hafen h;
  auto& p = h.zustand;
  ASSERT_EQ(p.iPlanAnzahl, 2);
  QMdiArea* mdi = h.haupt()->mdiArea;

  mdi->setActiveSubWindow(h.plan(0)->Rahmen());
  EXPECT_EQ(p.iAktPlan, 0);
  EXPECT_TRUE(h.plan(0)->Map1->ScrollBarsShown());
  EXPECT_FALSE(h.plan(1)->Map1->ScrollBarsShown());
  EXPECT_EQ(Panel(h, 1), QStringLiteral("Hafen Nord"));

  mdi->setActiveSubWindow(h.plan(1)->Rahmen());
  EXPECT_EQ(p.iAktPlan, 1);
  EXPECT_FALSE(h.plan(0)->Map1->ScrollBarsShown());
  EXPECT_TRUE(h.plan(1)->Map1->ScrollBarsShown());
  EXPECT_EQ(Panel(h, 1), QStringLiteral("Hafen Süd"));
}

TEST(PlanFenster, ActivationBeforeTheEndOfStartUpChangesNothing) {
  Hafen h(Hafen::Optionen{true, false});
  h.haupt()->sbStatusBar->setText(1, QStringLiteral("Status"));
  // Called directly instead of through the window area. Plan 1 must stay current and the marker
  // text "Status" must stay in the panel, where an activation would write the plan's name.
  Dok(h, 0)->ActivateMe();
  EXPECT_EQ(h.zustand.iAktPlan, 1);
  EXPECT_FALSE(h.plan(0)->Map1->ScrollBarsShown());
  EXPECT_EQ(Panel(h, 1), QStringLiteral("Status"));
}

// Three ways to close: a plain close is refused and minimises the frame, a plan marked for
// deletion unloads, and at the end of the program the close goes through.
TEST(PlanFenster, CloseMinimisesUnlessTheProgramEndsOrThePlanIsDeleted) {
  Hafen h;
  auto& p = h.zustand;
  QMdiSubWindow* rahmen = h.plan(0)->Rahmen();
  EXPECT_FALSE(rahmen->close());
  EXPECT_TRUE(rahmen->isMinimized());
  EXPECT_TRUE(core::MausradAngemeldet(h.plan(0)));  // the wheel still zooms after restoring

  // The mark serves one unload: Entladen must clear it again, so that it does not carry over to
  // the next window.
  p.bPlanLoeschen = true;
  EXPECT_TRUE(Dok(h, 0)->Entladen());
  EXPECT_FALSE(p.bPlanLoeschen);

  p.bBeenden = true;
  // The other plan is used here, since the first has already been unloaded.
  QMdiSubWindow* zweiter = h.plan(1)->Rahmen();
  EXPECT_TRUE(zweiter->close());
}

// The border lies between 1 and 2: a rotation of 1 still zooms out, 2 zooms in. The rows run on
// one window, so each compares with the scale just before its own turn of the wheel.
TEST(PlanFenster, WheelZoomsInAboveOneAndOutOtherwise) {
  Hafen h;
  frmDocument* d = Dok(h, 0);
  for (const auto& [rotation, hinein] : {std::pair{120, true}, {-120, false}, {1, false}, {2, true}}) {
    const double vorher = d->Map1->ansicht().massstab();
    int32_t tasten = 0, rot = rotation, x = 0, y = 0;
    d->MouseWheel(tasten, rot, x, y);
    if (hinein) EXPECT_GT(d->Map1->ansicht().massstab(), vorher) << rotation;
    else EXPECT_LT(d->Map1->ansicht().massstab(), vorher) << rotation;
  }
}

// Press and release are enough, with no move event between them. The pointer goes from (100, 100)
// to (130, 90), that is +30 and -10, and the scroll position moves the opposite way, -30 and +10,
// so the drawing follows the pointer.
TEST(PlanFenster, MiddleButtonDragPansTheDrawing) {
  Hafen h;
  frmDocument* d = Dok(h, 0);
  const double x = d->Map1->ScrollX(), y = d->Map1->ScrollY();
  d->Map1_MouseEvent(100, 100, map::maus::MitteUnten);
  d->Map1_MouseEvent(130, 90, map::maus::MitteOben);
  EXPECT_NEAR(d->Map1->ScrollX(), x - 30, 1e-6);
  EXPECT_NEAR(d->Map1->ScrollY(), y + 10, 1e-6);
}

// The choice is tested as a plain function, with no window. The count decides between the menu for
// one object and that for several, and level 2 matters for a single berth: it gives menu14, level
// 1 gives menu4. With both text flags set, two menus come back and their order counts. An empty
// list means no menu, as for two "VIDEO" objects or "Status-16".
TEST(Kontextmenue, ChoiceByLayerCountLevelAndWaitingDialogs) {
  const struct {
    const char* L;
    int n;
    int stufe;
    // These flags change the choice for a single text: with two texts selected, textZylinder is
    // ignored and menu9 comes.
    bool textZylinder, textRaum;
    QStringList menues;
  } faelle[] = {
      {"TUER", 1, 0, false, false, {QStringLiteral("mousemenu.menu3")}},
      {"TUER", 2, 0, false, false, {QStringLiteral("mousemenu.menu5")}},
      {"Liegeplatz", 1, 2, false, false, {QStringLiteral("mousemenu2.menu14")}},
      {"Liegeplatz", 1, 1, false, false, {QStringLiteral("mousemenu.menu4")}},
      {"Status-15", 1, 0, false, false, {QStringLiteral("mousemenu.menu4")}},
      {"Liegeplatz_BELEGT", 3, 2, false, false, {QStringLiteral("mousemenu.menu6")}},
      {"Liegeplatz_PR", 1, 0, false, false, {QStringLiteral("mousemenu2.mnu7")}},
      {"Liegeplatz_PR", 2, 0, false, false, {QStringLiteral("mousemenu2.mnu8")}},
      {"PC", 1, 0, false, false, {QStringLiteral("mousemenu.pcmenu")}},
      {"PC", 4, 0, false, false, {QStringLiteral("mousemenu.pcmenu2")}},
      {"Hilfslinien", 1, 0, false, false, {QStringLiteral("mousemenu.menu7")}},
      {"Hilfslinien", 5, 0, false, false, {QStringLiteral("mousemenu.menu7")}},
      {"VIDEO", 1, 0, false, false, {QStringLiteral("mousemenu.video1")}},
      {"VIDEO", 2, 0, false, false, {}},
      {"TEXT", 1, 0, false, false, {QStringLiteral("mousemenu.menu8")}},
      {"TEXT", 1, 0, false, true, {QStringLiteral("mousemenu.menu11")}},
      {"TEXT", 1, 0, true, false, {QStringLiteral("mousemenu.mousemenu10")}},
      {"TEXT", 1, 0, true, true, {QStringLiteral("mousemenu.menu11"), QStringLiteral("mousemenu.mousemenu10")}},
      {"TEXT", 2, 0, true, false, {QStringLiteral("mousemenu.menu9")}},
      {"Not defined", 2, 0, false, false, {QStringLiteral("mousemenu.menu1")}},
      {"", 0, 2, false, false, {QStringLiteral("mousemenu.menu1")}},
      {"RAUM", 1, 0, false, false, {}},
      {"Status-16", 1, 0, false, false, {}},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(plan::KontextMenues(QString::fromUtf8(f.L), f.n, f.stufe, f.textZylinder, f.textRaum), f.menues)
        << f.L << " n=" << f.n;
}

TEST(Kontextmenue, RightPressOnPlanPopsTheMenuOfTheSelection) {
  Hafen h;
  auto& p = h.zustand;
  Aufrufe menues(p.dienste, AlleMenues());
  frmDocument* d = Dok(h, 0);
  // Sends a real press and release to the map of plan 0 and returns the menus they called. The
  // list is cleared first, so each call gives the result of one click.
  auto rechts = [&](const QPointF& punkt) {
    menues.liste.clear();
    h.maus(0, QEvent::MouseButtonPress, Qt::RightButton, punkt);
    h.maus(0, QEvent::MouseButtonRelease, Qt::RightButton, punkt);
    return menues.liste;
  };
  const QPointF berth1 = Hafen::Plaetze()[0].flaeche.center();

  // one berth (the press selects it): the level decides
  p.lBenutzerstufe = 2;
  // Nothing has been selected by code before this click, so the menu also proves that the press
  // selected the berth under it.
  EXPECT_EQ(rechts(berth1), QStringList{QStringLiteral("mousemenu2.menu14")});
  EXPECT_EQ(p.iAktPlan, 0);
  p.lBenutzerstufe = 0;
  EXPECT_EQ(rechts(berth1), QStringList{QStringLiteral("mousemenu.menu4")});

  // two berths: menu6 once; a berth and the door symbol: "Not defined"
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002")});
  // The click lands on a berth that is already selected and must keep the whole selection;
  // narrowing it to the one berth would bring menu4.
  EXPECT_EQ(rechts(berth1), QStringList{QStringLiteral("mousemenu.menu6")});
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("17")});
  EXPECT_EQ(d->AuswahlLayerName(), QStringLiteral("Not defined"));
  EXPECT_EQ(rechts(berth1), QStringList{QStringLiteral("mousemenu.menu1")});

  // free water: nothing selected, the plan menu
  EXPECT_EQ(rechts(QPointF(15, 40)), QStringList{QStringLiteral("mousemenu.menu1")});
  EXPECT_EQ(d->AuswahlLayerName(), QString());
}

// The point tool's flag serves as a probe: a right press normally switches the tool off, so a flag
// still set shows that the press was ignored altogether while recolouring.
TEST(Kontextmenue, NoMenuWhileRecolouringOrOnAnUnregisteredWindow) {
  Hafen h;
  auto& p = h.zustand;
  Aufrufe menues(p.dienste, AlleMenues());
  p.bProvPunktSetzen = true;
  p.bPlanUmfaerben = true;
  Dok(h, 0)->Map1_MouseEvent(1, 1, map::maus::RechtsUnten);
  EXPECT_TRUE(menues.liste.isEmpty());
  EXPECT_TRUE(p.bProvPunktSetzen);  // the tool was not switched off

  p.bPlanUmfaerben = false;
  // A window that is not among the program's plans. Its right press still ends the tool, but it
  // shows no menu and leaves plan 1 current.
  frmDocument fremd;
  fremd.ZeichnungLaden(h.zeichnungsdatei(0));
  fremd.Map1_MouseEvent(1, 1, map::maus::RechtsUnten);
  EXPECT_TRUE(menues.liste.isEmpty());
  EXPECT_FALSE(p.bProvPunktSetzen);
  EXPECT_EQ(p.iAktPlan, 1);
}

TEST(Auswahl, StatusPanelsAndTheOpenListsFollowTheSelection) {
  Hafen h;
  auto& p = h.zustand;
  Aufrufe listen(p.dienste, {QStringLiteral("DlgAllKey.BeiSelektierung"), QStringLiteral("DlgAllKey.Deselect"),
                             QStringLiteral("DlgZylAnz.BeiSelektierung"), QStringLiteral("DlgRaumAnz.BeiSelektierung")});
  QList<core::PlanFenster*> info;
  // This entry is called with the plan window as its argument, so it gets its own recorder, which
  // also shows which plan reported.
  p.dienste.ersetzen(core::einstieg::SelektionsInfo, [&info](core::PlanFenster* f) { info << f; });
  // The flags alone mark the three lists as open; no list window is created here.
  p.bAllKeyOffen = p.bZylAnzOffen = p.bRaumAnzOffen = true;

  h.auswaehlen(0, {QStringLiteral("17")});
  EXPECT_EQ(info, QList<core::PlanFenster*>{h.plan(0)});
  EXPECT_EQ(listen.liste, (QStringList{QStringLiteral("DlgAllKey.BeiSelektierung"), QStringLiteral("DlgZylAnz.BeiSelektierung"),
                                       QStringLiteral("DlgRaumAnz.BeiSelektierung")}));

  listen.liste.clear();
  // Three objects give one round of calls, not three. For several objects the key list is told to
  // deselect, while the other two lists still get their normal call.
  h.auswaehlen(0, {QStringLiteral("17"), QStringLiteral("100001"), QStringLiteral("100002")});
  for (int panel = 3; panel <= 5; ++panel) EXPECT_EQ(Panel(h, panel), QStringLiteral("Mehrfachauswahl"));
  EXPECT_EQ(listen.liste, (QStringList{QStringLiteral("DlgAllKey.Deselect"), QStringLiteral("DlgZylAnz.BeiSelektierung"),
                                       QStringLiteral("DlgRaumAnz.BeiSelektierung")}));

  // An empty selection clears panel 3 and leaves the text in panel 4 as it was.
  h.auswaehlen(0, {});
  EXPECT_EQ(Panel(h, 3), QString());
  EXPECT_EQ(Panel(h, 4), QStringLiteral("Mehrfachauswahl"));

  // code that selects itself does not call the lists back; recolouring stops everything
  listen.liste.clear();
  p.bSelektionMelden = false;
  h.auswaehlen(0, {QStringLiteral("100001")});
  EXPECT_TRUE(listen.liste.isEmpty());
  p.bSelektionMelden = true;
  p.bPlanUmfaerben = true;
  // A probe as well: a handled selection would end the text tool, so the flag must still be set
  // after the selection made while recolouring.
  p.bTextZeichnen = true;
  info.clear();
  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002")});
  EXPECT_TRUE(info.isEmpty());
  EXPECT_TRUE(listen.liste.isEmpty());
  EXPECT_EQ(Panel(h, 3), QString());
  EXPECT_TRUE(p.bTextZeichnen);
}

// The berths the selection shows are recorded as each was shown: a berth selected earlier
// keeps the copy of when it was selected while the selection grows (by code, as a search's
// marking), one deselected drops out, a single berth is read anew with the status bar that
// shows it, and the recolouring's selections read nothing.
TEST(Auswahl, TheSelectedBerthsAreRecordedAsEachWasShown) {
  Hafen h;
  auto& p = h.zustand;
  // A second workstation on the same database file: its changes reach the data without this
  // program's plan window hearing of them.
  testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
  // The records are kept under the ID of the table, while the tests name berths by RNummer, so the
  // number is translated first.
  auto schluessel = [&](int32_t nummer) {
    return p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE RNummer = ?"),
                                    {db::Value(static_cast<double>(nummer))})(0);
  };
  // Reads the tenant's name from the recorded copy, not from the database. Null becomes "-", which
  // makes a copy taken before the change easy to tell from one with "Neu".
  auto mieter = [&](int32_t nummer) {
    const db::Value v = Dok(h, 0)->GezeigteLiegeplaetze().Wert(schluessel(nummer), QStringLiteral("Ad1Name"));
    return v.isNull() ? QStringLiteral("-") : v.toString();
  };
  auto gezeigt = [&](int32_t nummer) { return Dok(h, 0)->GezeigteLiegeplaetze().Enthaelt(schluessel(nummer)); };

  h.auswaehlen(0, {QStringLiteral("100001"), QStringLiteral("100002")});
  // Changes all three berths after 100001 and 100002 were recorded and before 100003 is. The two
  // early copies must keep "-" and the late one must hold "Neu".
  anderer.Ausfuehren(QStringLiteral("UPDATE Liegeplatz SET Ad1Name = 'Neu' WHERE RNummer IN (100001, 100002, 100003)"));
  h.objekt(0, QStringLiteral("100003")).setIsSelected(true);
  EXPECT_EQ(mieter(100001), QStringLiteral("-"));
  EXPECT_EQ(mieter(100002), QStringLiteral("-"));
  EXPECT_EQ(mieter(100003), QStringLiteral("Neu"));
  // The check compares the recorded copies with the database. It must name berths 1 and 2, whose
  // copies are out of date, with the field that differs, and leave out berth 3.
  const QString abgelehnt =
      plan::AuswahlPruefen(p.dbMarina, Dok(h, 0)->GezeigteLiegeplaetze(),
                           {QStringLiteral("100001"), QStringLiteral("100002"), QStringLiteral("100003")},
                           QStringLiteral("gelöscht"), QString());
  EXPECT_TRUE(abgelehnt.contains(QStringLiteral("Geändert: Liegeplatz 1 (Ad1Name), Liegeplatz 2 (Ad1Name).")))
      << abgelehnt.toStdString();

  h.objekt(0, QStringLiteral("100001")).setIsSelected(false);
  EXPECT_FALSE(gezeigt(100001));
  EXPECT_EQ(mieter(100002), QStringLiteral("-"));
  // The copy of 100003 matches the database, so the check answers with an empty text, which means
  // no objection.
  EXPECT_TRUE(plan::AuswahlPruefen(p.dbMarina, Dok(h, 0)->GezeigteLiegeplaetze(), {QStringLiteral("100003")},
                                   QStringLiteral("gelöscht"), QString())
                  .isEmpty());

  // Selected alone, the berth is read again: the copy that held "-" now holds "Neu".
  h.auswaehlen(0, {QStringLiteral("100002")});
  EXPECT_EQ(mieter(100002), QStringLiteral("Neu"));
  EXPECT_FALSE(gezeigt(100003));

  p.bPlanUmfaerben = true;
  h.auswaehlen(0, {QStringLiteral("100002"), QStringLiteral("100003")});
  EXPECT_FALSE(gezeigt(100003));
  // Deselecting still drops the record while recolouring, although selecting adds none.
  h.auswaehlen(0, {});
  EXPECT_FALSE(gezeigt(100002));
  p.bPlanUmfaerben = false;

  // the marks a recolouring walk leaves (the berths without contract) are shown when it ends
  p.dbMarina.Execute(QStringLiteral("UPDATE Liegeplatz SET Belegung = 'P-Belegt' WHERE RNummer = 100002"));
  plan::Vertragsmarkierung(false, false);
  EXPECT_TRUE(h.objekt(0, QStringLiteral("100001")).IsSelected());
  EXPECT_TRUE(gezeigt(100001));
  EXPECT_TRUE(gezeigt(100003));
  EXPECT_FALSE(gezeigt(100002));
}

TEST(Auswahl, FinishingATextSavesTheCurrentPlanFinishingAPathDoesNot) {
  Hafen h;
  auto& p = h.zustand;
  h.haupt()->mdiArea->setActiveSubWindow(h.plan(0)->Rahmen());
  // The text is saved to the file of the current plan, and dateiInhalt reads the file of plan 0,
  // so the two must be the same plan.
  ASSERT_EQ(p.iAktPlan, 0);
  map::MapControl* karte = h.plan(0)->Map1;
  auto dateiInhalt = [&] {
    QFile f(h.zeichnungsdatei(0));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };

  plan::LayerModusSetzen(3);
  plan::WerkzeugSchalten(3, true);
  ASSERT_TRUE(p.bWegZeichnen);
  // Read before the path is added, so that an unchanged file afterwards proves that finishing the
  // path did not save.
  const QByteArray vorher = dateiInhalt();
  const int32_t weg = karte->Objects().AddWeg(QPolygonF({QPointF(0, 20), QPointF(10, 20)}), QStringLiteral("W1"));
  // Selecting the new object is what ends the tool: the selection event finds the drawing flag
  // set, clears it, releases the button and empties the selection.
  karte->Objects().Item(weg).setIsSelected(true);
  EXPECT_FALSE(p.bWegZeichnen);
  EXPECT_FALSE(h.haupt()->Button(QStringLiteral("WegDraw"))->isChecked());
  EXPECT_EQ(karte->Selection().Count(), 0);
  EXPECT_EQ(dateiInhalt(), vorher);

  // The layer mode is changed along with the tool: 3 goes with the path tool 3 here, 6 with the
  // text tool 20.
  plan::LayerModusSetzen(6);
  plan::WerkzeugSchalten(20, true);
  ASSERT_TRUE(p.bTextZeichnen);
  map::Textteil t;
  t.text = QStringLiteral("Kran");
  const int32_t text = karte->Objects().Add(t);
  karte->Objects().Item(text).setIsSelected(true);
  EXPECT_FALSE(p.bTextZeichnen);
  // The new text is looked for in the file itself, since the map would hold it even without a
  // save.
  EXPECT_TRUE(dateiInhalt().contains("Kran"));
}

TEST(Fokus, MapFocusMakesItsPlanCurrentAndAStrangeMapHandsItOn) {
  Hafen h;
  auto& p = h.zustand;
  Dok(h, 0)->Map1_GotFocus();
  EXPECT_EQ(p.iAktPlan, 0);

  // another plan window comes to the front without becoming current
  p.bStartFertig = false;
  h.haupt()->mdiArea->setActiveSubWindow(h.plan(1)->Rahmen());
  p.bStartFertig = true;
  ASSERT_EQ(p.iAktPlan, 0);

  frmDocument fremd;
  // The strange window is no plan of the program, so it must not become current. It brings the
  // current plan, 0, to the front instead.
  fremd.Map1_GotFocus();
  EXPECT_EQ(p.iAktPlan, 0);
  EXPECT_EQ(h.haupt()->mdiArea->activeSubWindow(), h.plan(0)->Rahmen());
}

TEST(PlanFenster, ActivationRebuildsTheListsOfTheCurrentPlanOnly) {
  Hafen h;
  auto& p = h.zustand;
  Aufrufe listen(p.dienste, {QStringLiteral("DlgAllKey.DatenAktualisieren"), QStringLiteral("DlgZylAnz.DatenAktualisieren"),
                             QStringLiteral("DlgRaumAnz.DatenAktualisieren")});
  // the key list of another part, open in single-key mode
  QWidget keys;
  keys.setObjectName(QStringLiteral("DlgAllKey"));
  auto* einzel = new QRadioButton(&keys);
  einzel->setObjectName(QStringLiteral("Option2"));
  einzel->setChecked(true);
  auto* alle = new QCheckBox(&keys);
  alle->setObjectName(QStringLiteral("Check1"));
  QWidget raum;
  raum.setObjectName(QStringLiteral("DlgRaumAnz"));
  auto* allePlaene = new QCheckBox(&raum);
  allePlaene->setObjectName(QStringLiteral("Check1"));
  // With this box checked the berth list must not be rebuilt on a change of plan, although it is
  // marked as open.
  allePlaene->setChecked(true);
  p.bAllKeyOffen = p.bRaumAnzOffen = true;

  h.haupt()->mdiArea->setActiveSubWindow(h.plan(0)->Rahmen());
  // One call is left of three: the berth list has its box checked, and bZylAnzOffen was never set.
  EXPECT_EQ(listen.liste, QStringList{QStringLiteral("DlgAllKey.DatenAktualisieren")});

  listen.liste.clear();
  // Now the key list's box is checked too, so the change to plan 1 must rebuild nothing.
  alle->setChecked(true);
  h.haupt()->mdiArea->setActiveSubWindow(h.plan(1)->Rahmen());
  EXPECT_TRUE(listen.liste.isEmpty());
}

TEST(PlanFenster, CopyButtonPutsAPictureOfThePlanWindowIntoTheClipboard) {
  Hafen h;
  // Emptied first, so that a picture found afterwards can only come from the click.
  QGuiApplication::clipboard()->clear();
  Dok(h, 0)->Command1->click();
  const QImage bild = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(bild.isNull());
  // The picture counts device pixels and the frame logical ones: at a ratio of 2, a frame of 400
  // by 300 gives a picture of 800 by 600.
  EXPECT_EQ(bild.size(), h.plan(0)->Rahmen()->size() * h.plan(0)->devicePixelRatio());
}

TEST(PlanFenster, PrintButtonPrintsOnThePlanPrinterAndSwitchesBack) {
  Hafen h;
  QTemporaryDir ablage;
  print::PdfDrucker drucker(ablage.path(), {QStringLiteral("Buero"), QStringLiteral("Plotter")});
  // Names the second printer on purpose. "Buero" is the current one after the job, so a print that
  // ignored this setting or did not switch back would be noticed.
  h.zustand.sDruckerPlan = QStringLiteral("Plotter");
  Dok(h, 0)->Command2->click();
  EXPECT_EQ(drucker.Auftraege(QStringLiteral("Plotter")).size(), 1);
  EXPECT_TRUE(drucker.Auftraege(QStringLiteral("Buero")).isEmpty());
  EXPECT_EQ(print::AktuellerDrucker(), QStringLiteral("Buero"));
  EXPECT_FALSE(h.plan(0)->Map1->ScrollBarsShown());
}

TEST(PlanFenster, PrintButtonWithoutPrinterSaysSoAndPrintsIntoAPdfFile) {
  Hafen h;
  QTemporaryDir ablage;
  print::PdfDrucker keine(ablage.path(), {});
  ScriptedResponder r;
  // The answers are used in this order: first the message, then the file dialog. Cancelling the
  // dialog must leave the folder empty.
  r.ok(QStringLiteral("Kein Drucker installiert.")).cancel(QStringLiteral("In PDF-Datei drucken"));
  Dok(h, 0)->Command2->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_TRUE(QDir(ablage.path()).entryList(QDir::Files).isEmpty());
  const QString datei = ablage.filePath(QStringLiteral("plan.pdf"));
  // The same click with a file chosen. The responder is used again, and allUsed proves that both
  // questions were asked this time as well.
  r.ok(QStringLiteral("Kein Drucker installiert.")).file(QStringLiteral("In PDF-Datei drucken"), datei);
  Dok(h, 0)->Command2->click();
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(testing_support::PdfInfo(datei).seiten, 1);
}

TEST(PlanFenster, MouseOverAPlanUnderADrawingToolMakesItCurrent) {
  Hafen h;
  auto& p = h.zustand;
  QList<int> liste;
  p.bRaumAnzOffen = true;
  // Records which plan is current at the moment of the call. The single 0 at the end therefore
  // proves the order: the plan becomes current first, then the list is rebuilt, and just once.
  p.dienste.ersetzen(core::einstieg::DlgRaumAnz_DatenAktualisieren, [&] { liste << p.iAktPlan; });
  Dok(h, 0)->Map1_MouseEvent(1, 1, map::maus::Bewegt);
  EXPECT_EQ(p.iAktPlan, 1);  // no tool: moving changes nothing
  p.bWegZeichnen = true;
  Dok(h, 0)->Map1_MouseEvent(1, 1, map::maus::Bewegt);
  EXPECT_EQ(p.iAktPlan, 0);
  EXPECT_EQ(plan::SchnellinfoDaten().Label7, QStringLiteral("Hafen Nord"));  // the quick info's jetty line
  // the plan came to the front, and the berth list followed it to this plan
  EXPECT_EQ(h.haupt()->mdiArea->activeSubWindow(), h.plan(0)->Rahmen());
  EXPECT_EQ(liste, QList<int>{0});
}

// The same double-click is sent twice with the door symbol "17" selected. In the first mode the
// selection of 1 stays; with the door layer active it drops to 0.
TEST(PlanFenster, DoubleClickOnTheDoorLayerEndsTheCommand) {
  Hafen h;
  auto& p = h.zustand;
  h.haupt()->mdiArea->setActiveSubWindow(h.plan(0)->Rahmen());
  frmDocument* d = Dok(h, 0);
  h.auswaehlen(0, {QStringLiteral("17")});
  d->Map1_MouseEvent(2, 13, map::maus::LinksDoppelklick);  // berth mode: nothing
  EXPECT_EQ(d->Map1->Selection().Count(), 1);
  plan::LayerModusSetzen(1);
  // Setting the mode is followed by activating the door layer in the map. The change is made on
  // the local l and handed back through setLayer.
  for (map::MapObject e : d->Map1->LayerEntries()) {
    map::MapLayer l = e.layer();
    if (l.Name() == QStringLiteral("TUER")) {
      l.setActive(true);
      e.setLayer(l);
    }
  }
  // The second double-click depends on this layer type, so the test stops here if the set-up did
  // not take effect.
  ASSERT_EQ(plan::AktiverLayerTyp(), 1);
  h.auswaehlen(0, {QStringLiteral("17")});
  d->Map1_MouseEvent(2, 13, map::maus::LinksDoppelklick);
  EXPECT_EQ(d->Map1->Selection().Count(), 0);
  EXPECT_EQ(p.iAktPlan, 0);
}

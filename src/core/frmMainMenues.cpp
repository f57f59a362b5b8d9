// The menu bar and the toolbar of the main window.
#include "core/Aktion.h"
#include "core/model/Benutzerdatei.h"
#include "core/model/Datenbankzustand.h"
#include "core/DlgDBStatus.h"
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "core/Knopfbild.h"
#include "platform/map/MapControl.h"
#include "platform/office/Dokumente.h"
#include "platform/print/Printer.h"
#include "platform/rtf/Textmarken.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Dateien.h"
#include "core/model/Planregister.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include <initializer_list>
#include <vector>

namespace core {

namespace {

// One entry of the menu tree: control name, caption, design state ("H" hidden, "D" disabled,
// "HD" both), the action, and a submenu. A caption "-" is a separator.
struct Eintrag {
  // Key of the entry in menue_ and object name of its action, so Menue("zoomf") finds it.
  // Separators and submenus go into the same table. A name used twice would leave only the later
  // entry reachable there.
  QString name;
  QString text;
  // The letters are searched for one by one, so "HD" and "DH" mean the same and an empty text
  // leaves the entry visible and enabled.
  QString zustand;
  // May be empty: the entry is then created without a connection, which is also the case for
  // separators and submenus.
  std::function<void()> aktion;
  // A filled list turns the entry into a submenu, and its own action is then not connected. The
  // vector may hold the still incomplete Eintrag here, which std::vector permits since C++17.
  std::vector<Eintrag> unter;
  // entries whose window belongs to another part: enabled only when that part registered it
  QString benoetigt;
  // Qt flips the check mark of such an entry before its action runs, so the action or the opening
  // of the menu has to set the mark to the real state.
  bool abhakbar = false;
};

// The texts are UTF-8 literals with umlauts, hence the explicit conversion. The needed registry
// name arrives as a view and is copied into the entry, so the entry does not depend on the life of
// the viewed text.
Eintrag E(const char* name, const char* text, const char* zustand = "", std::function<void()> aktion = {},
          QStringView benoetigt = {}) {
  return Eintrag{QString::fromUtf8(name), QString::fromUtf8(text), QString::fromUtf8(zustand), std::move(aktion), {},
                 benoetigt.toString()};
}
// An entry that opens another part's window: its action calls the registry entry, and it is
// enabled only when that entry is registered.
struct Registriert {
  // Runs at the click. It may do more than open the window, for instance set a flag or check a
  // right first.
  std::function<void()> aktion;
  // Only its name is used for the entry; it decides in MenuesAnlegen whether the entry is enabled.
  Einstieg<signatur::Fenster> einstieg;
};
// Takes the registry name from the same object as the action, so the window that is opened and the
// one whose registration is tested cannot drift apart. Moving the action out leaves the name
// beside it untouched.
Eintrag E(const char* name, const char* text, const char* zustand, Registriert r) {
  return E(name, text, zustand, std::move(r.aktion), r.einstieg.name);
}
// A separator carries a name too, because it is entered into the lookup table like the others and
// can be hidden with "H", as "x50" is.
Eintrag S(const char* name, const char* zustand = "") { return E(name, "-", zustand); }
// The state applies to the submenu's own action: hiding or disabling it closes the way to the
// entries below without changing their states.
Eintrag U(const char* name, const char* text, const char* zustand, std::vector<Eintrag> unter) {
  Eintrag e = E(name, text, zustand);
  e.unter = std::move(unter);
  return e;
}
// Wraps a finished entry, so a check mark can be combined with each form of E without further
// parameters.
Eintrag H(Eintrag e) {
  e.abhakbar = true;
  return e;
}

}  // namespace

// An empty answer from the registry call becomes 0, so the caller of the rental does not have to
// tell "nobody answered" from "no single berth selected".
int64_t PlanAuswahlSchluessel() {
  // the plan's own selection: the shared berth cursor stands where the sheets' paging or the
  // booking out left it, which need not be the berth the plan shows selected
  return P().dienste.rufen(einstieg::AusgewaehlterLiegeplatz).value_or(0);
}

namespace {

void keineBerechtigungKurz() { ui::MsgBox(QStringLiteral("keine Berechtigung")); }
// Level 3 gives false here. Its refusal comes from MenuesNachStufe, which disables the whole menu
// "einstellungen" that holds the four entries using this test.
bool stufe12() { return P().lBenutzerstufe == 1 || P().lBenutzerstufe == 2; }

}  // namespace

// An unknown name gives nullptr. Some callers test for it; others use the result directly and so
// rely on the name being in the tree of MenuesAnlegen.
QAction* frmMain::Menue(const QString& name) const { return menue_.value(name); }
QAction* frmMain::Button(const QString& key) const { return knoepfe_.value(key); }
// Toolbar1 is touched only after the key was found, and keys exist only once ToolbarAnlegen has
// created the bar. The result is nullptr for an unknown key.
QToolButton* frmMain::ButtonWidget(const QString& key) const {
  QAction* a = Button(key);
  return a ? qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a)) : nullptr;
}

// Separators are actions of the bar as well but have no "key" property, which is how they are left
// out. Hidden and disabled buttons are included.
QStringList frmMain::ButtonKeys() const {
  QStringList keys;
  for (QAction* a : Toolbar1->actions())
    if (a->property("key").isValid()) keys << a->property("key").toString();
  return keys;
}

// Common way to the registry for menu entries, toolbar buttons and ListenFenster. Rights are not
// checked here, so a caller that needs a check has to make it first.
void frmMain::Fenster(Einstieg<signatur::Fenster> e) { P().dienste.aufrufen(e); }

// Reaches the plan windows of the whole register, not just the current one. An entry may have no
// window at the moment and is then skipped.
void frmMain::AnFreiePlaene(map::MapBefehl befehl) {
  for (const PlanEintrag& eintrag : Plaene())
    if (eintrag.fenster) eintrag.fenster->MapCommand(befehl);
}

// With `fokus` the plan window gets the keyboard focus before the command runs, so the command
// already finds it focused. The layer control asks for this, the page setup and the whole-page
// zoom do not.
void frmMain::AnAktuellenPlan(map::MapBefehl befehl, bool fokus) {
  PlanFenster* f = aktuellerPlan();
  if (!f) return;  // no plan window: the entry does nothing
  if (fokus) f->setFocus();
  f->MapCommand(befehl);
}

// The entries below act on the current plan; without a plan window they do nothing.

void frmMain::PlanExportieren() {
  if (PlanFenster* f = aktuellerPlan()) f->Map1->Export(0);
}

void frmMain::AktivesFensterDrucken() {
  PlanFenster* f = aktuellerPlan();
  if (!f) return;
  // Has to come before PrintForm, which gets the whole plan window: the scroll bars are to be
  // switched off by the time it is printed.
  f->Map1->ScrollBars(false, false);
  print::Printer drucker;
  drucker.PrintForm(f);
}

// Counts the selected objects of the current plan first, because the text command is given for
// exactly one. With 0 or with 2 and more nothing is changed or saved, and the message says which
// of the two cases it was.
void frmMain::MarkiertenTextBearbeiten() {
  PlanFenster* f = aktuellerPlan();
  if (!f) return;
  int markiert = 0;
  for (const map::MapObject o : f->Map1->Objects())
    if (o.IsSelected()) ++markiert;
  if (markiert == 1) {
    f->MapCommand(map::MapBefehl::TextSetzenOderBearbeiten);
    // Saving belongs to the successful branch only and follows the command; a refused selection
    // leaves the stored plans alone.
    P().dienste.aufrufen(einstieg::PlaeneSpeichern, false);
  } else {
    ui::MsgBox(markiert == 0 ? QStringLiteral("Bitte zuerst Text/Symbol markieren")
                             : QStringLiteral("Bitte nur 1 Objekt markieren"),
               ui::vbOKOnly, QStringLiteral("Hinweis"));
  }
}

// Takes the plans from BereichZeilen and looks up their windows by id, so the order of redrawing
// is that of the rows. A row without an open window is skipped, and an open window whose id is not
// among the rows is not redrawn, unlike in AnFreiePlaene.
void frmMain::Neuzeichnen() {
  for (const PlanZeile& z : BereichZeilen())
    for (const PlanEintrag& eintrag : Plaene())
      if (eintrag.id == z.id && eintrag.fenster) eintrag.fenster->MapCommand(map::MapBefehl::NeuZeichnen);
}

// Keeps the four layer entries exclusive, since they are not in an action group. It also repairs
// Qt's own flip: a click on the already checked "mnuLayerText" unchecks it first, and this sets it
// again. setChecked does not emit triggered, so the entries' actions are not started from here.
void frmMain::LayerHaken(const QString& nurDieser) {
  for (const char* n : {"mnuLayerZylinder", "mnuLayerRaum", "mnuLayerHilfslinien", "mnuLayerText"})
    if (QAction* a = Menue(QString::fromUtf8(n))) a->setChecked(QString::fromUtf8(n) == nurDieser);
}

// Brings a list window forward or opens it. `offen` is the program state's flag for that window,
// read by the caller at the click; `recht` is an index into Berechtigung, or negative for no
// check. Example "mnuZylKey" with 13 and 7: if closed, Berechtigung[7] decides about opening; if
// open, the window is raised and tool 13 switched on without asking for the right again.
void frmMain::ListenFenster(Einstieg<signatur::Fenster> fenster, bool offen, bool wiederherstellen, bool fokus, int werkzeug,
                            int recht) {
  auto& p = P();
  if (offen) {
    // The window is recognised by its object name, which therefore has to equal its registry name.
    // Only top-level widgets are searched, so a window embedded in another one would not be found.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != fenster.name || !w->isVisible()) continue;
      // Qt counts a minimized window as visible, so it passes the test above. It has to be
      // restored before it is activated, otherwise it would stay an icon.
      if (wiederherstellen && w->isMinimized()) w->showNormal();
      if (fokus) {
        w->activateWindow();
        w->raise();
      }
    }
    // Runs after the loop whether or not a window was found in it, so the tool is switched on
    // whenever the flag says the list is open.
    p.dienste.aufrufen(einstieg::WerkzeugSchalten, werkzeug, true);
    return;
  }
  // 0 is a valid index, hence the comparison with >= 0; the callers pass -1 where no right is
  // needed. The index must not be used before that test.
  if (recht >= 0 && !p.Berechtigung[recht]) {
    KeineBerechtigung();
    return;
  }
  Fenster(fenster);
}

// Opens the berth list, or only switches tool 8 on when the list is already open. Unlike
// ListenFenster it neither raises nor restores the window and checks no right; the toolbar refuses
// level 3 before calling it.
void frmMain::LiegeplaetzeAnzeigen() {
  auto& p = P();
  if (p.bRaumAnzOffen) {
    p.dienste.aufrufen(einstieg::WerkzeugSchalten, 8, true);
  } else {
    Fenster(einstieg::DlgRaumAnz);
  }
}

// The order matters: the old selection is cleared on the plans first, then the berth list is
// brought up, and only then does the search start, so that it finds the list open.
void frmMain::LiegeplatzSuche(Einstieg<signatur::Fenster> suche) {
  AnFreiePlaene(map::MapBefehl::BeendenUndAuswahlAufheben);
  LiegeplaetzeAnzeigen();
  Fenster(suche);
}

// Runs each time the menu is about to open and asks for the current visibility, because it can be
// changed by other ways than these entries. Without an answer the mark is cleared.
void frmMain::AnsichtMenueOeffnen() {
  const auto& d = P().dienste;
  if (QAction* a = Menue(QStringLiteral("mnuHilfslinienSichtbar")))
    a->setChecked(d.rufen(einstieg::IstHilfslinienSichtbar).value_or(false));
  if (QAction* a = Menue(QStringLiteral("mnuTextSichtbar"))) a->setChecked(d.rufen(einstieg::IstTextSichtbar).value_or(false));
}

// Brings the layer marks in line with the active layer type before "Zeichnen" opens. Type 2 checks
// only "mnuLayerRaum", types 1 and 3 check their entry and clear that one. For another value, such
// as 0 without an answer, "mnuLayerRaum" keeps its mark while the other two are cleared.
void frmMain::ZeichnenMenueOeffnen() {
  const auto& d = P().dienste;
  const int art = d.rufen(einstieg::AktiverLayerTyp).value_or(0);
  QAction* zyl = Menue(QStringLiteral("mnuLayerZylinder"));
  QAction* raum = Menue(QStringLiteral("mnuLayerRaum"));
  QAction* wege = Menue(QStringLiteral("mnuLayerHilfslinien"));
  // The three entries are used without a null test, so their names here and in the tree of
  // MenuesAnlegen have to be changed together.
  zyl->setChecked(art == 1);
  wege->setChecked(art == 3);
  if (art == 1 || art == 3) raum->setChecked(false);
  if (art == 2) raum->setChecked(true);
}

// Only switches off and does not switch anything on again, so a second call with a lower level
// does not give menus back. It must run after MenuesAnlegen, because names not yet in the table
// are silently skipped.
void frmMain::MenuesNachStufe(int stufe) {
  auto aus = [this](const char* n) {
    if (QAction* a = Menue(QString::fromUtf8(n))) a->setEnabled(false);
  };
  // Applies in addition to the lines below: level 1 loses "mnuZeichnen" and "Verwaltung", level 2
  // "mnuZeichnen" and "Hafenmeister", level 3 "mnuZeichnen" and the six of the list. Level 0 keeps
  // the menus as they were built.
  if (stufe != 0) aus("mnuZeichnen");
  if (stufe == 1) aus("Verwaltung");
  if (stufe == 2) aus("Hafenmeister");
  if (stufe == 3)
    for (const char* n : {"Verwaltung", "mnuView", "aendern", "einstellungen", "datenbank", "Hafenmeister"}) aus(n);
}

// Describes the whole menu bar as a tree of Eintrag first and then turns it into Qt menus in one
// pass. The registry is asked here, during building, so the parts have to be registered before;
// one that comes later leaves its entry disabled unless something else enables it.
void frmMain::MenuesAnlegen() {
  auto& d = P().dienste;
  // The entry is captured by value, because the action runs long after this method and its local
  // variables are gone.
  auto fenster = [this](Einstieg<signatur::Fenster> e) { return Registriert{[this, e] { Fenster(e); }, e}; };
  // Returns an action instead of performing one: the numbers are fixed while the tree is built,
  // the registry is looked up only at the click. Calling it directly therefore takes a second pair
  // of parentheses, as in werkzeug(3, true)().
  auto werkzeug = [](int nr, bool an) {
    return [nr, an] {
      P().dienste.aufrufen(einstieg::WerkzeugSchalten, nr, an);
    };
  };
  auto modus = [](int m) {
    return [m] {
      P().dienste.aufrufen(einstieg::LayerModusSetzen, m);
    };
  };
  // Resets the assignment flag before the waiting list opens, so a list opened from the menu does
  // not inherit the state of an earlier assignment from a data sheet. The flag has to be false by
  // the time the window is opened.
  auto browsen = [this](Einstieg<signatur::Fenster> e) {
    return Registriert{[this, e] {
                         P().bZuweisungAusDatenblatt = false;
                         Fenster(e);
                       },
                       e};
  };
  // The action keeps only the pointer to the file name. That works because the callers pass string
  // literals, which live as long as the program; a temporary text must not be passed here.
  auto vorlage = [this](const char* datei, bool lesezeichen) {
    return [this, datei, lesezeichen] { VorlageOeffnen(QString::fromUtf8(datei), lesezeichen); };
  };
  // "Datenbank" > "Personen", "Abfragen" > "Person --> Schlüssel" and the toolbar button
  // Persons: one handler, the person list
  const Registriert personenliste{[this] { ListenFenster(einstieg::DlgPersAnz, P().bPersAnzOffen, true, true, 7, -1); },
                                  einstieg::DlgPersAnz};

  // The tree is a local value that ends with this method; the connections made below hold their
  // own copies of the actions. Flags such as bPersAnzOffen stand inside the lambdas, so they are
  // read at the click and not while building.
  std::vector<Eintrag> baum = {
      U("mnuFile", "&Datei", "",
        {E("open", "Ö&ffnen...", "HD"),
         E("sichern", "Speichern", "",
           [] {
             // For level 2 the entry does nothing and gives no message.
             if (P().lBenutzerstufe != 2) P().dienste.aufrufen(einstieg::PlaeneSpeichern, true);
           }),
         U("mnuImport", "Import", "",
           {E("mnuImportPersons", "Personen Daten", "", fenster(einstieg::PersonenImportieren)),
            E("mnuImportZylinder", "Zylinder", "", fenster(einstieg::ZylinderImportieren)),
            E("mnuImportKeys", "Schlüssel-Gruppen", "", fenster(einstieg::SchluesselImportieren))}),
         E("planexp", "Plan Exportieren", "", [this] { PlanExportieren(); }),
         U("export", "Export", "",
           {E("liegeplatzdaten", "Liegeplatzdaten", "", fenster(einstieg::liegeplatzdaten)),
            E("einstkim", "Export Einstellungen", "", fenster(einstieg::KIMEINST)), S("jjjjj"),
            E("geabre", "Gästeabrechnung", "D"), E("mnuExportSchliessplan", "Schließplan", "HD"),
            E("mnuExportPersons", "Personen Daten", "", fenster(einstieg::PersonenExportieren)), E("mnuExportZylinder", "Zylinder", "", fenster(einstieg::ZylinderExportieren)),
            E("mnuExportKeys", "Schlüssel-Gruppen", "", fenster(einstieg::SchluesselExportieren))}),
         S("tt"),
         E("graphexport", "Grafik", "", [this] { PlanExportieren(); }),
         S("x22"),
         E("Ebenenverwaltung", "Planverwaltung", "", fenster(einstieg::dlgebene)),
         S("mnu1"),
         E("einrichten", "Seite einrichten", "HD"),
         E("seiteeinrichten", "Seite Einrichten", "", [this] { AnAktuellenPlan(map::MapBefehl::SeiteEinrichten, false); }),
         S("uuuu"),
         E("Drucker_einrichten", "Drucker einrichten", "HD"),
         E("Drucken", "Drucken", "",
           [this] {
             // The right is checked at the click, so this entry cannot use the plain `fenster`
             // helper. That is why its registry name is handed over separately below, which keeps
             // the test for a registered window.
             if (P().Berechtigung[10]) {
               Fenster(einstieg::DlgMapsPrint);
             } else {
               KeineBerechtigung();
             }
           },
           einstieg::DlgMapsPrint.name),
         E("aktfedrucken", "Aktives Fenster Drucken", "", [this] { AktivesFensterDrucken(); }),
         S("mnuFileBar1"),
         E("benu", "Benutzer Abmelden", "D"),
         E("mnuClose", "Beenden", "", [this] { mnuClose_Click(); })}),
      U("mnuView", "&Ansicht", "",
        {E("markaufheben", "Markierung aufheben", "", [this] { AnFreiePlaene(map::MapBefehl::BeendenUndAuswahlAufheben); }),
         E("neuzeich", "Neuzeichnen", "", [this] { Neuzeichnen(); }),
         S("mnuViewBar0"),
         U("mnuZoom", "Zoom", "",
           {E("zoomf", "Fenster", "", werkzeug(15, true)), E("zoomraus", "zurück", "", werkzeug(16, true)),
            E("zoom_markierung", "markierte Objekte", "", werkzeug(17, true)),
            E("zoomalle", "alle Objekte", "", werkzeug(18, false)),
            E("zoomseite", "ganze Seite", "H", [this] { AnAktuellenPlan(map::MapBefehl::GanzeSeite, false); })}),
         S("mnu100"),
         E("mnuÜbersicht", "Übersicht", "", fenster(einstieg::DlgShortCut)),
         S("mnu100a"),
         H(E("mnuHilfslinienSichtbar", "Wege", "",
             [] {
               const auto& d = P().dienste;
               // The value is inverted only if the registry call returned one; an unknown state is
               // not guessed. The mark Qt flipped at the click is set from the real state when the
               // menu opens again.
               if (auto sichtbar = d.rufen(einstieg::IstHilfslinienSichtbar))
                 d.aufrufen(einstieg::HilfslinienSichtbarSetzen, !*sichtbar);
             })),
         H(E("mnuTextSichtbar", "Text", "", [] {
           const auto& d = P().dienste;
           if (auto sichtbar = d.rufen(einstieg::IstTextSichtbar)) d.aufrufen(einstieg::TextSichtbarSetzen, !*sichtbar);
         }))}),
      U("mnuZeichnen", "Zeichnen", "",
        {U("mnuLayer", "Layer", "",
           {H(E("mnuLayerZylinder", "Zylinder", "HD",
                [this, modus] {
                  // Marks first, then the mode. The second parentheses in modus(1)() run the
                  // action that modus(1) has just built.
                  LayerHaken(QStringLiteral("mnuLayerZylinder"));
                  modus(1)();
                })),
            H(E("mnuLayerRaum", "Liegeplatz")),
            H(E("mnuLayerHilfslinien", "Wege", "",
                [this, modus] {
                  LayerHaken(QStringLiteral("mnuLayerHilfslinien"));
                  modus(3)();
                })),
            H(E("mnuLayerText", "Text", "", [this, modus] {
              LayerHaken(QStringLiteral("mnuLayerText"));
              modus(6)();
            }))}),
         S("mnu72"),
         E("test_tuer", "Zylinder zeichnen", "HD", werkzeug(1, true)),
         E("raumzeichnen", "Liegeplatz zeichnen"),
         E("hliniezeichnen", "Weg zeichnen", "",
           [modus, werkzeug] {
             // The layer mode is set before the drawing tool is switched on, so the tool starts
             // with the mode of the ways already active.
             modus(3)();
             werkzeug(3, true)();
           }),
         E("text", "Text zeichnen", "",
           [modus, werkzeug] {
             // Modes and tools are counted separately: text is mode 6 but tool 20, while the ways
             // happen to have 3 in both.
             modus(6)();
             werkzeug(20, true)();
           }),
         E("marktextedit", "mark. Text bearbeiten", "", [this] { MarkiertenTextBearbeiten(); })}),
      U("aendern", "Ändern", "H",
        {E("objekteloschen", "Markierte Objekte Löschen"), E("mnumove", "Verschieben"),
         E("mnu_vereinig", "Objekte Vereinigen"), E("mnu_pointmove", "Punkte ziehen"),
         U("boolsch", "Boolsche Operationen", "",
           {E("vereinig", "Vereinigen"), E("differenz", "Differenz"), E("Stanzen", "Stanzen")}),
         E("Puzieh", "Punkte Ziehen"), E("ploschen", "Punkt Löschen"), E("punktereduzieren", "Punkte Reduzieren"),
         E("textedit", "Text Ändern")}),
      U("einstellungen", "Einstellungen", "",
        {E("mnuEigenschaften", "&Voreinstellungen", "", fenster(einstieg::DlgEigenschaften)),
         E("verz", "&Verzeichnisse", "", fenster(einstieg::dlgverzeichnisse)),
         E("ausgaben", "Ausgabe", "", fenster(einstieg::dlgAusgaben)),
         S("mnu35"),
         E("projektion", "&Projektion", "HD"),
         E("mnuRaumLayerEinlesen", "Liegeplatz-Layer einlesen", "",
           [] {
             if (stufe12()) {
               keineBerechtigungKurz();
             } else {
               P().dienste.aufrufen(einstieg::LiegeplatzDatenAnlegen);
             }
           }),
         S("x33"),
         E("layer", "&LayerSteuerung", "",
           [this] {
             if (stufe12()) {
               keineBerechtigungKurz();
             } else {
               // The last argument asks for the focus, so the plan window is focused before the
               // layer control is started on it.
               AnAktuellenPlan(map::MapBefehl::LayerSteuerung, true);
             }
           }),
         E("layerblatt", "Layer Blättern", "",
           [this] {
             if (stufe12()) {
               keineBerechtigungKurz();
             } else {
               Fenster(einstieg::layerblatt1);
             }
           },
           einstieg::layerblatt1.name),
         E("mnuSymboldarstellung", "Farbeinstellungen", "", fenster(einstieg::dlgsymboleinstellung)),
         S("x50", "H"),
         E("mnuZylinderDef", "Zylinder-Typen", "", fenster(einstieg::DlgZylEinst)),
         E("mnuTürbezeichnung", "Tür Bezeichnungen", "", fenster(einstieg::DlgTuerBezEinst)),
         E("mnuRaumBezeichnung", "Raum Bezeichungen", "",
           [this] {
             if (stufe12()) {
               keineBerechtigungKurz();
             } else {
               Fenster(einstieg::DlgRaumBezEinst);
             }
           },
           einstieg::DlgRaumBezEinst.name),
         E("mnuKeyBezeichnung", "Schlüssel Bezeichnungen", "", fenster(einstieg::DlgKeyBezEinst)),
         S("x52"),
         E("mnuProjectHead", "Projekt-Kopf editieren", "HD"),
         E("schlüsseldienst", "Schlüsseldienst ", "", fenster(einstieg::dlgschluesseldienst)),
         E("hafenkennzahlen", "Hafenkennzahlen", "", fenster(einstieg::Hafenkennzahlen1)),
         E("tagessatz", "Voreinstellungen für Liegeplatzvermietung", "", fenster(einstieg::Tagessatz)),
         E("vorghafengeb", "Vorgaben Hafengebühr", "", fenster(einstieg::Kostenangaben)),
         E("gebührenberechnung1", "Gebührenberechnung", "", fenster(einstieg::Gebuehrenberechnung)),
         S("x51", "H"),
         E("mnuBerechtigungen", "Berechtigungen", "HD")}),
      U("datenbank", "Datenbank", "",
        {E("Liegeblättern", "Liegeplätze Blättern", "",
           [this] {
             // levels 1 and 3 are locked out of nearly every column this sheet writes
             if (P().lBenutzerstufe == 1 || P().lBenutzerstufe == 3) {
               ui::MsgBox(QStringLiteral("keine Berechtigung !!"));
             } else {
               Fenster(einstieg::dlgLiegeplatzeigenschaft2);
             }
           },
           einstieg::dlgLiegeplatzeigenschaft2.name),
         E("personenfestlegen", "Personen", "", personenliste),
         E("mnuRaumAnzeigen", "Liegeplätze anzeigen", "", [this] { LiegeplaetzeAnzeigen(); }, einstieg::DlgRaumAnz.name),
         E("mnuZylAnzeigen", "Zylinder anzeigen", "",
           [this] { ListenFenster(einstieg::DlgZylAnz, P().bZylAnzOffen, false, true, 9, -1); }, einstieg::DlgZylAnz.name),
         E("mnuKeyAnzeigen", "Schlüssel anzeigen", "",
           [this] { ListenFenster(einstieg::DlgAllKey, P().bAllKeyOffen, false, true, 10, -1); }, einstieg::DlgAllKey.name),
         S("x19"),
         E("liegeblätter", "Liegeplatz Blättern", "", fenster(einstieg::dlgLiegeplatzeigenschaft)),
         E("mnuschliessplan", "Schliessplan", "",
           [this] {
             auto& p = P();
             // Set before the window opens, so the locking plan does not take over a value left by
             // an earlier call from a plan.
             p.bSchliessplanAusPlan = false;
             // the locking plan unloads the wait window when it has been computed
             if (!p.bSchliessplanOffen && p.Berechtigung[5] && p.dienste.vorhanden(einstieg::DlgSchliessplan))
               WarteFensterZeigen(QStringLiteral("Schliessplan wird berechnet..."));
             // The last argument is the same right 5 as in the condition for the wait window, and
             // the open flag is the same too. They must stay equal: a wait window shown when
             // ListenFenster then refuses or only raises the plan would have nobody to unload it.
             ListenFenster(einstieg::DlgSchliessplan, p.bSchliessplanOffen, true, true, 11, 5);
           },
           einstieg::DlgSchliessplan.name),
         S("x61", "H"),
         E("mnuNewKeyGroup", "neue Schlüsselgruppe", "", fenster(einstieg::DlgKeyDef)),
         E("mnuKeyGroupEdit", "Schlüsselgruppe ändern", "", fenster(einstieg::DlgGroupEdit))}),
      U("x20", "Abfragen", "",
        {E("türpers", "Zylinder --> Person", "",
           [this] { ListenFenster(einstieg::DlgAbfTuerPers, P().bAbfTuerPersOffen, true, true, 12, 8); },
           einstieg::DlgAbfTuerPers.name),
         E("mnuZylKey", "Zylinder -->Schlüssel", "",
           [this] { ListenFenster(einstieg::DlgAbfZylKey, P().bAbfZylKeyOffen, true, true, 13, 7); },
           einstieg::DlgAbfZylKey.name),
         E("perskey", "Person --> Schlüssel", "", personenliste),
         E("mnuHistory", "Schlüssel --> History", "",
           [this] { ListenFenster(einstieg::DlgHistory, P().bHistoryOffen, true, true, 14, 6); },
           einstieg::DlgHistory.name),
         E("mnuWegMarkieren", "Weg --> Zylinder selektieren"),
         S("x21", "H"),
         E("kamanz", "Kamera anzeigen", "H")}),
      U("x34", "Fenster", "", {E("mnuFensterAnordnen", "Anordnen", "", [this] { mnuFensterAnordnen_Click(); })}),
      U("progwahl", "RBX-Programme", "HD",
        {E("raumverwaltung", "raumverwaltung"), E("key", "key"), E("pc", "pc"), E("video", "video"),
         E("progend", "progend")}),
      U("test", "Testcontainer", "HD", {E("id", "id"), E("fff", "fff")}),
      U("profi", "Profi", "HD",
        {E("marko", "marko"), E("t123", "t123"), E("oo", "oo"), E("dummxy", "dummxy"), E("dum2", "dum2")}),
      U("Hafenmeister", "Hafenmeister", "",
        {E("noz4555", "Notizen", "", fenster(einstieg::Notizen)),
         S("fffddtr"),
         E("stvv", "StatusViewer (Verträge)", "", fenster(einstieg::StatusViewer)),
         S("gg65656"),
         E("WListe", "Warteliste", "", browsen(einstieg::warteliste)),
         E("umplii", "Umplatzierung", "", browsen(einstieg::Warteliste3)),
         S("h1"),
         E("platzvermietung", "Platzvermietung", "",
           [] { P().dienste.aufrufen(einstieg::dlgplatzmiete, PlanAuswahlSchluessel(), true, Hauptfenster()); },
           einstieg::dlgplatzmiete.name),
         E("Platzpunkt", "Provisorische Platzvermietung", "",
           [this, werkzeug] {
             // The hint goes to panel 1 before the tool is switched on, so the user already reads
             // what the next step on the plan is for.
             sbStatusBar->setText(1, QStringLiteral("Zeige Punkt für Provisorischen Liegeplatz"));
             werkzeug(1, true)();
           },
           einstieg::ProvPunktSymbolSetzen.name),
         S("h7"),
         E("Platztimer", "Abreisekontrolle", "", fenster(einstieg::PlatzTimer1_owned)),
         S("tzuztu"),
         E("gästeabrechnung", "Gästeabrechnung", "", fenster(einstieg::Gaesteuebersicht)),
         E("platzmietenübersicht", "Übersicht Platzvermietung", "", fenster(einstieg::Gaesteuebersicht2)),
         E("plamonat", "Platzvermietung > Monatsauswertung", "", fenster(einstieg::Gaesteuebersicht2_Monatsauswertung)),
         S("h99"),
         U("freiplatzliste", "FreiePlätze", "",
           {E("freiplatzsuche", "Freien Liegeplatz Suchen", "",
              [this] {
                // refused for level 3, as the toolbar button is
                if (P().lBenutzerstufe == 3) {
                  ui::MsgBox(QStringLiteral("keine Berechtigung !!"));
                  return;
                }
                Fenster(einstieg::dlgfreiplatzsucher);
              },
              einstieg::dlgfreiplatzsucher.name),
            E("freiplatzdialog", "Übersicht Freie Liegeplätze", "", fenster(einstieg::DlgPrintConf6)),
            S("rztzt"),
            E("liplatzfreidru", "Liste Freie Liegeplätze drucken", "", fenster(einstieg::DlgPrintConf6_mach_freiplatzliste)),
            E("liegplatzfreiexcel", "Liste Freie Liegeplätze an Excel", "",
              fenster(einstieg::DlgPrintConf6_mach_Freiplatzliste2))}),
         S("oiii"),
         E("listenvorlage", "Vorlage für Listendruck bearbeiten", "", vorlage("Liste_PL-Frei.rtf", false)),
         S("jhjhj"),
         E("keyfrager", "Schlüsselfrage", "", fenster(einstieg::schluesselfrage)),
         E("serien", "Serienbrief erstellen", "HD"),
         E("suchev", "Suche Vertrag / Status", "", fenster(einstieg::sucheStatus)),
         U("anzp", "Anzeige Verpachtung", "HD",
           {E("zeigplaverp", "Zeige Plätze mit Pachtvertrag", "", fenster(einstieg::zeigplaverp_Click)),
            E("zeigopa", "Zeige Plätze ohne Pachtvertrag", "", fenster(einstieg::zeigopa_Click))}),
         S("tzuii"),
         E("xxx", "xxx", "HD"),
         E("platzfreigeben", "Platzfreigabe", "HD"),
         S("jjjj", "H"),
         E("vorlgaebe", "Vorlage für GästeQuittung Bearbeiten", "", vorlage("gaesteabrechnung.rtf", false)),
         S("ererere"),
         E("gebvor", "Voreinstellung Gebühren", "", fenster(einstieg::ValmVorgaben)),
         E("hafmelvo", "Hafengebühren Melvo", "", fenster(einstieg::TarifMelvo2)),
         E("hafmelvo1", "Hafengebühren Melvo (melvo.ini)", "", fenster(einstieg::TarifMelvo)),
         E("jahresgeb", "Jahresgebührenberechnung", "", fenster(einstieg::dlgabrechnung_ch)),
         E("jmelvo", "Jahresgebührenberechnung Melvo", "", fenster(einstieg::AbrechnungMelvo))}),
      U("Verwaltung", "Verwaltung", "",
        {E("nozzzz", "Notizen", "", fenster(einstieg::Notizen)),
         S("tretretret"),
         E("vertr", "Übersicht Vertragsablauf", "", fenster(einstieg::VetragSuche)),
         E("freist", "Übersicht Freistellungen", "", fenster(einstieg::Freistellungen)),
         S("erer"),
         U("v1", "Anzeige Vermietung", "",
           {E("v2", "zeige Plätze mit Vertrag", "", fenster(einstieg::v2_Click)),
            E("v4", "zeige Plätze ohne Vertrag", "", fenster(einstieg::v4_Click))}),
         E("v9", "Suche Vertrag / Status", "", fenster(einstieg::sucheStatus)),
         S("vx1"),
         E("hgneu", "Hafengebühren Neu", "HD"),
         E("hvalm", "Hafengebühren Valmsee", "", fenster(einstieg::GebValm)),
         E("Valmvorga", "Vorgaben Gebühren Valmsee", "", fenster(einstieg::ValmVorgaben)),
         E("v5", "Hafengebühren", "HD"),
         E("v6", "Jahresgebührenberechnung", "HD"),
         E("Journal1", "Journal", "", fenster(einstieg::Journal)),
         S("vx2"),
         E("v7", "Warteliste Wasserliegeplätze", "", browsen(einstieg::warteliste)),
         E("wt", "Warteliste Trockenliegeplätze", "", browsen(einstieg::wartelisteT)),
         E("v8", "Umplazierungen", "", browsen(einstieg::Warteliste3)),
         S("vx4"),
         E("v12", "StatusViewer (Liegeplatzmieter)", "", fenster(einstieg::StatusViewer)),
         S("sdfdf"),
         E("sfsfs", "Vorgaben Kontonummern", "", fenster(einstieg::dlgKontonummern)),
         E("rrrr", "VRSG-Exportverweise", "", fenster(einstieg::VRSGST))}),
      U("Kranmodul", "KranModul", "",
        {E("kranmaske", "Verrechnung", "", fenster(einstieg::Kranmaske1)),
         S("jhkhjk"),
         E("gesamtüb", "Gesamtübersicht", "", fenster(einstieg::Kranuebersicht)),
         E("monater", "Monatsauswertung", "", fenster(einstieg::Kranuebersicht)),
         S("utzutzutz"),
         E("monatsabrechnung", "Bootswerft > Monatsabrechnung", "", fenster(einstieg::Kranabrechnung)),
         S("rtrtr"),
         E("grundeinst1", "Artikelstamm", "", fenster(einstieg::Artikel)),
         E("kundan", "Kundendaten", "", fenster(einstieg::Awerft)),
         S("rtrtrt"),
         E("vorquitbe", "Vorlage für Quittung Bearbeiten", "", vorlage("verrechnung1.rtf", true)),
         S("trtrt"),
         E("tarifliste", "Tarifliste Drucken", "", fenster(einstieg::kostenausgabe4)),
         // the four articles of kran.ini that the tariff list prints (nothing else opens it)
         E("artikelm", "Artikel für Tarifliste", "", fenster(einstieg::Artikel_m)),
         S("fghg"),
         E("dbo", "DB Optimieren", "", fenster(einstieg::DB_Optimieren))}),
      U("extras", "Extras", "",
        {E("bere111", "Passwörter setzen", "",
           [this] {
             // Depends on the administrator flag and not on the user level or an entry of
             // Berechtigung, so a change to the levels does not open the password window.
             if (P().bAdministrator) {
               Fenster(einstieg::DlgBerechtigung);
             } else {
               KeineBerechtigung();
             }
           },
           einstieg::DlgBerechtigung.name),
         E("ben", "Benutzer", "HD"),
         E("druckerinst", "Druckereinstellung", "", fenster(einstieg::dlgAusgaben)),
         E("dbox", "dummy_box", "H"),
         E("GebTarife3", "gebührentarife", "", fenster(einstieg::kostenausgabe3)),
         E("grafitest", "grafitest", "HD"),
         E("lpquick", "LP-Quick", "", fenster(einstieg::LP_QUICK)),
         E("statusv", "StatusViewer (Liegeplatzmieter)", "D"),
         E("Platzbeschriftung", "Automatische Platzbeschriftung", "HD")}),
      U("Terminal", "Terminal", "HD", {}),
      U("mnuHlp", "?", "", {E("infzerb", "Info über den Hersteller", "", fenster(einstieg::infzerb2))}),
  };

  // Creates the entries of one level and calls itself for submenus. It is a std::function because
  // a lambda held by `auto` cannot name itself. The captures by reference hold because it runs
  // only within this method.
  std::function<void(QMenu*, const std::vector<Eintrag>&)> fuellen = [&](QMenu* menu, const std::vector<Eintrag>& es) {
    for (const Eintrag& e : es) {
      QAction* a = nullptr;
      if (e.text == QStringLiteral("-")) {
        a = menu->addSeparator();
      } else if (!e.unter.empty() || e.name == QStringLiteral("Terminal")) {
        // A submenu is normally recognised by its filled list. "Terminal" has an empty one and is
        // therefore tested by name; otherwise it would become a plain entry.
        QMenu* m = menu->addMenu(e.text);
        m->setObjectName(e.name);
        a = m->menuAction();
        fuellen(m, e.unter);
      } else {
        a = menu->addAction(e.text);
        // every entry is a user action of its own: an error ends it, not the program
        if (e.aktion) connect(a, &QAction::triggered, this, Abgesichert(e.aktion));
        // Set after the connection, which makes no difference, but it has to happen before
        // LayerHaken or the opening handlers run: setChecked has no effect on an action that is
        // not checkable.
        a->setCheckable(e.abhakbar);
      }
      // For a submenu this names the action that stands for it in the parent menu; the QMenu
      // itself got the same name above. Both can be found by the name.
      a->setObjectName(e.name);
      if (e.zustand.contains(u'H')) a->setVisible(false);
      if (e.zustand.contains(u'D')) a->setEnabled(false);
      if (!e.benoetigt.isEmpty()) {
        // Stored whether or not the part is registered, so the connection between entry and part
        // can still be read from the action later.
        a->setProperty("einstieg", e.benoetigt);  // the registry entry the menu entry needs
        // Can only switch off. An entry designed with "D" stays disabled even if its window is
        // registered.
        if (!d.vorhanden(e.benoetigt)) a->setEnabled(false);
      }
      menue_.insert(e.name, a);
    }
  };
  // The top level needs its own loop, because it is added to the menu bar and not to a QMenu. Here
  // just the name, caption, state and sub-entries count; an action or a needed registry name on a
  // top-level entry would be ignored.
  for (const Eintrag& top : baum) {
    QMenu* m = menuBar()->addMenu(top.text);
    m->setObjectName(top.name);
    QAction* a = m->menuAction();
    a->setObjectName(top.name);
    if (top.zustand.contains(u'H')) a->setVisible(false);
    if (top.zustand.contains(u'D')) a->setEnabled(false);
    menue_.insert(top.name, a);
    fuellen(m, top.unter);
  }
  // the provisional berth point is placed by the guest berth rental
  if (!d.vorhanden(einstieg::ProvPunktSymbolSetzen)) Menue(QStringLiteral("Platzpunkt"))->setEnabled(false);
  Menue(QStringLiteral("Platzpunkt"))->setProperty("einstieg", einstieg::ProvPunktSymbolSetzen.name.toString());
  Menue(QStringLiteral("open"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  // The check marks are refreshed on opening instead of at each change, so the code that switches
  // the visibility need not know about the menu.
  connect(qobject_cast<QMenu*>(Menue(QStringLiteral("mnuView"))->menu()), &QMenu::aboutToShow, this,
          [this] { AnsichtMenueOeffnen(); });
  // Connected to the outer menu, although the marks sit in its submenu "mnuLayer": the outer one
  // opens first, so they are right before the submenu can be seen.
  connect(Menue(QStringLiteral("mnuZeichnen"))->menu(), &QMenu::aboutToShow, this, [this] { ZeichnenMenueOeffnen(); });
  // "Fenster" lists the open plan windows below its own entry, the active one checked
  QMenu* fensterMenue = Menue(QStringLiteral("x34"))->menu();
  // The window list is rebuilt at each opening, so titles, closed windows and the active window
  // need no tracking in between.
  connect(fensterMenue, &QMenu::aboutToShow, this, [this, fensterMenue] {
    // A copy of the list, because removing actions changes the menu's own list while the loop is
    // running.
    const auto alte = fensterMenue->actions();
    // Only actions marked by this handler go; "Anordnen" lacks the property and stays.
    // removeAction merely takes an action out of the menu, so it has to be deleted as well, or the
    // old ones would pile up with each opening.
    for (QAction* a : alte)
      if (a->property("fensterliste").toBool()) fensterMenue->removeAction(a), a->deleteLater();
    QMdiSubWindow* aktiv = mdiArea->activeSubWindow();
    for (QMdiSubWindow* w : mdiArea->subWindowList()) {
      QAction* a = fensterMenue->addAction(w->windowTitle());
      a->setProperty("fensterliste", true);
      a->setCheckable(true);
      a->setChecked(w == aktiv);
      // Holds the bare window pointer, which is valid only while that window exists. Rebuilding
      // the list before each display is what keeps windows closed in the meantime out of it.
      connect(a, &QAction::triggered, this, [this, w] { mdiArea->setActiveSubWindow(w); });
    }
  });
}

// --- toolbar ------------------------------------------------------------------

void frmMain::ToolbarAnlegen() {
  // ButtonWidget and ButtonKeys rely on this pointer, so the bar has to be created before buttons
  // are asked for.
  Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setMovable(false);
  // One row of the button table. The order of the rows is the order on the bar and also the order
  // ButtonKeys returns.
  struct K {
    const char* key;
    // Makes the button stay pressed after a click; one-off commands such as "Redraw" have false.
    bool check;
    // Name of an icon in the icon theme, or nullptr for buttons that have only their characters;
    // it is then handed on as an empty text.
    const char* thema;
    const char* zeichen;
    // Same letters as in the menu tree: "H" hidden, "D" disabled, empty for neither. It is nullptr
    // only in separator rows, which are left before it is read.
    const char* zustand;
    const char* tipp;
  };
  // nullptr key: separator
  const K knoepfe[] = {
      {"Deselect", false, "edit-clear", "×", "", "Markierung aufheben"},
      {"Redraw", false, "view-refresh", "↻", "", "Neuzeichnen"},
      {nullptr, false, nullptr, nullptr, nullptr, nullptr},
      {"zoomWindow", true, "zoom-fit-best", "▢", "", "Zoom Fenster"},
      {"zoomBack", true, "zoom-previous", "◁", "", "Zoom zurück"},
      {"zoomSelection", false, "zoom-in", "⊕", "", "Zoom Auswahl"},
      {"zoomObjects", false, "zoom-original", "▣", "", "Zoom auf alle Objekte"},
      {nullptr, false, nullptr, nullptr, nullptr, nullptr},
      {"ZylActivate", true, nullptr, "P", "", "Provisorischer Liegeplatz aktivieren"},
      {"RoomActivate", true, nullptr, "L", "", "Layer Liegeplatz aktivieren"},
      {"WegActivate", true, nullptr, "W", "H", "Layer Wege aktivieren"},
      {"TextActivate", true, nullptr, "T", "", "Layer Text aktivieren"},
      {nullptr, false, nullptr, nullptr, nullptr, nullptr},
      {"ZylDraw", true, nullptr, "Z+", "H", "Zylinder zeichnen"},
      {"RoomDraw", true, "draw-polygon", "L+", "", "Liegeplatz zeichnen"},
      {"WegDraw", true, "draw-path", "W+", "H", "Weg zeichnen"},
      {"TextDraw", true, "draw-text", "T+", "", "Text zeichnen"},
      {nullptr, false, nullptr, nullptr, nullptr, nullptr},
      {"Persons", true, nullptr, "Pe", "H", "Personenverwaltung"},
      {"Rooms", true, nullptr, "LP", "", "Liegeplatzverwaltung"},
      {"Zylinder", true, nullptr, "Zy", "H", "Zylinderverwaltung"},
      {"freiplatzsucher", false, nullptr, "F?", "D", "Freien Liegeplatz Suchen"},
      {nullptr, false, nullptr, nullptr, nullptr, nullptr},
      {"platznummer", false, nullptr, "#", "", "Suche nach Liegeplatznummer"},
      {"pächter", false, nullptr, "M", "", "Suche nach Mieter"},
      {"Keys", true, nullptr, "S", "H", "Schlüsselverwaltung"},
      {"bootsdaten", false, nullptr, "B", "", "Suche nach Bootsdaten"},
      {"Schliessplan", true, nullptr, "SP", "H", "Schliessplan"},
      {"Platzdaten", false, nullptr, "D", "", "Suche nach Liegeplatzdaten"},
      {nullptr, false, nullptr, nullptr, nullptr, nullptr},
      {"AbfZylPers", true, nullptr, "ZP", "H", "Abfrage Zylinder-->Person"},
      {"AbfZylKey", true, nullptr, "ZS", "H", "Abfrage Zylinder --> Schlüssel"},
      {"History", true, nullptr, "H", "H", "Schlüssel - History"},
      {nullptr, false, nullptr, nullptr, nullptr, nullptr},
      {"ArrangeWindows", false, "window-new", "▦", "", "Fenster anordnen"},
      {"ShortCut", false, "go-home", "Ü", "", "Übersichtsfenster"},
  };
  // buttons that open a window of another part: enabled only when that part registered it,
  // as the menu entries are (the berth searches and "Rooms" open the berth list)
  const std::pair<const char*, Einstieg<signatur::Fenster>> benoetigt[] = {
      {"platznummer", einstieg::DlgRaumAnz_platznummernsuche1}, {"pächter", einstieg::DlgRaumAnz_pers1},
      {"bootsdaten", einstieg::DlgRaumAnz_bootsdatensuche1},    {"Platzdaten", einstieg::DlgRaumAnz_platzsuche1},
      {"Rooms", einstieg::DlgRaumAnz},                          {"ShortCut", einstieg::DlgShortCut}};
  const auto& d = P().dienste;
  for (const K& k : knoepfe) {
    // Has to be the first test in the loop, because the other pointers of a separator row are
    // nullptr too.
    if (!k.key) {
      Toolbar1->addSeparator();
      continue;
    }
    // Keys may contain umlauts, as "pächter" does. ButtonClick converts its table in the same way,
    // which is what makes the two texts equal.
    const QString key = QString::fromUtf8(k.key);
    QAction* a = KnopfAnfuegen(Toolbar1, k.thema ? QString::fromUtf8(k.thema) : QString(), QString::fromUtf8(k.zeichen),
                               QString::fromUtf8(k.tipp));
    a->setObjectName(key);
    // ButtonKeys recognises the real buttons by this property, so a button added without it would
    // be missing from that list.
    a->setProperty("key", key);
    a->setToolTip(QString::fromUtf8(k.tipp));
    a->setCheckable(k.check);
    const QString zustand = QString::fromUtf8(k.zustand);
    if (zustand.contains(u'H')) a->setVisible(false);
    if (zustand.contains(u'D')) a->setEnabled(false);
    // Buttons not in this list are not tested against the registry. "Rooms", for example, is
    // switched off if DlgRaumAnz is missing, whereas "Redraw" works without another part and stays
    // enabled.
    for (const auto& [knopf, e] : benoetigt) {
      if (key != QString::fromUtf8(knopf)) continue;
      a->setProperty("einstieg", e.name.toString());
      // Only disables: "freiplatzsucher" with its "D" is not touched here, and a registered window
      // does not lift a design state.
      if (!d.vorhanden(e)) a->setEnabled(false);
    }
    // The key is captured by value, since the loop variable is gone by the time of the click. The
    // wrapper is the same as for menu entries, so an error ends the click and not the program.
    connect(a, &QAction::triggered, this, Abgesichert([this, key] { ButtonClick(key); }));
    knoepfe_.insert(key, a);
  }
}

// Looks up the key in a table and runs its action after the level check. It is public and
// independent of the buttons: "Mieter" has a row here but no button on the bar and is reached only
// by a direct call.
void frmMain::ButtonClick(const QString& key) {
  auto& p = P();
  auto menueAktion = [this](const char* name) {
    // the entries' own actions run even where the entry itself is hidden or disabled
    if (QAction* a = Menue(QString::fromUtf8(name))) {
      // QAction::trigger does nothing on a disabled action, so the entry is enabled for the moment
      // of the call and then gets its previous value back. Example: "ZylActivate" is a visible
      // button, while its entry "mnuLayerZylinder" is built hidden and disabled.
      const bool war = a->isEnabled();
      a->setEnabled(true);
      a->trigger();
      a->setEnabled(war);
    }
  };
  auto werkzeug = [&p](int nr, bool an) {
    p.dienste.aufrufen(einstieg::WerkzeugSchalten, nr, an);
  };
  struct Z {
    const char* key;
    // Concerns level 3 alone. Other levels pass this table, and further checks lie in the actions
    // themselves, such as the rights in ListenFenster.
    bool stufe3Verboten;
    std::function<void()> aktion;
  };
  // Built anew for each click. The lambdas may capture by reference because the chosen one runs
  // before this method returns; they must not be stored or run later.
  const Z tabelle[] = {
      {"Deselect", false, [&] { AnFreiePlaene(map::MapBefehl::BeendenUndAuswahlAufheben); }},
      {"Redraw", false, [&] { Neuzeichnen(); }},
      {"platznummer", true, [&] { LiegeplatzSuche(einstieg::DlgRaumAnz_platznummernsuche1); }},
      {"pächter", true,
       [&] {
         // Differs from LiegeplatzSuche in one point: the selection on the plans is kept. The list
         // still has to come before the search.
         LiegeplaetzeAnzeigen();
         Fenster(einstieg::DlgRaumAnz_pers1);
       }},
      {"Platzdaten", true, [&] { LiegeplatzSuche(einstieg::DlgRaumAnz_platzsuche1); }},
      {"bootsdaten", true, [&] { LiegeplatzSuche(einstieg::DlgRaumAnz_bootsdatensuche1); }},
      {"zoomWindow", false, [&] { werkzeug(15, true); }},
      {"zoomBack", false, [&] { werkzeug(16, true); }},
      {"zoomSelection", false, [&] { werkzeug(17, true); }},
      {"zoomObjects", false, [&] { werkzeug(18, false); }},
      {"ZylActivate", false, [&] { menueAktion("mnuLayerZylinder"); }},
      {"RoomActivate", false,
       [&] {
         // Calls the layer functions directly, because "mnuLayerRaum" has no action of its own and
         // triggering it would set no mode. Afterwards the marks and mode 2 are set, the value
         // that ZeichnenMenueOeffnen assigns to this entry.
         Fenster(einstieg::layACTY);
         LayerHaken(QStringLiteral("mnuLayerRaum"));
         p.dienste.aufrufen(einstieg::LayerModusSetzen, 2);
       }},
      {"Mieter", false, [&] { LiegeplatzSuche(einstieg::DlgRaumAnz_pachtersuche1); }},
      {"WegActivate", false, [&] { menueAktion("mnuLayerHilfslinien"); }},
      {"TextActivate", false, [&] { menueAktion("mnuLayerText"); }},
      {"ZylDraw", true, [&] { werkzeug(1, true); }},
      {"RoomDraw", true,
       [&] {
         p.dienste.aufrufen(einstieg::LiegeplatzZeichnenNeu);
       }},
      {"WegDraw", true, [&] { menueAktion("hliniezeichnen"); }},
      {"TextDraw", true, [&] { menueAktion("text"); }},
      {"Persons", false, [&] { menueAktion("personenfestlegen"); }},
      {"freiplatzsucher", true, [&] { Fenster(einstieg::dlgfreiplatzsucher); }},
      {"Rooms", true, [&] { LiegeplaetzeAnzeigen(); }},
      {"Zylinder", true, [&] { menueAktion("mnuZylAnzeigen"); }},
      {"Keys", true, [&] { menueAktion("mnuKeyAnzeigen"); }},
      {"Schliessplan", false, [&] { menueAktion("mnuschliessplan"); }},
      {"AbfZylPers", true, [&] { menueAktion("türpers"); }},
      {"AbfZylKey", true, [&] { menueAktion("mnuZylKey"); }},
      {"History", false, [&] { menueAktion("mnuHistory"); }},
      {"ArrangeWindows", false, [&] { mnuFensterAnordnen_Click(); }},
      {"ShortCut", false, [&] { Fenster(einstieg::DlgShortCut); }},
  };
  for (const Z& z : tabelle) {
    if (key != QString::fromUtf8(z.key)) continue;
    // The refusal comes before the action, so nothing has been opened or switched for level 3 yet.
    // The return also keeps the message for an unknown key from appearing.
    if (z.stufe3Verboten && p.lBenutzerstufe == 3) {
      ui::MsgBox(QStringLiteral("keine Berechtigung !!"));
      return;
    }
    z.aktion();
    return;
  }
  // Reached only when no row matches. A button added to the bar needs a row in the table with
  // exactly the same key, otherwise a click ends here.
  ui::MsgBox(QStringLiteral("Button ist nicht definiert!"));
}

QStringList VerrechnungstexteLesen(const QString& datenverzeichnis, QString* meldung) {
  // Serves twice: as the result when the file yields nothing usable and as the text of the
  // message, so the message names exactly what is used.
  const QStringList vorgaben{QStringLiteral("BYQQH"), QStringLiteral("5967UIUXB")};
  // The callers take entries 0 and 1 without looking at the length. The two defaults meet that,
  // the file is read with 2 as the required number of lines, and further lines are cut off at the
  // end.
  return vb::Einstellungsdatei::LesenFallsDa(vb::DateiFinden(datenverzeichnis, QStringLiteral("verrechnung.ini")), 2,
                                             QStringLiteral("die Vorlage erhält die Vorgaben „%1“ und „%2“.")
                                                 .arg(vorgaben[0], vorgaben[1]),
                                             meldung)
      .value_or(vorgaben)
      .mid(0, 2);
}

// Opens a template for editing, after filling two bookmarks if `lesezeichen` is set. The steps are
// find, create if possible, fill, open; each failure ends the method with a message, so a template
// that could not be read or written is not opened.
void frmMain::VorlageOeffnen(const QString& datei, bool lesezeichen) {
  auto& p = P();
  const QString pfad = vb::DateiFinden(p.sDatenverzeichnis, datei);
  // the free-berth list's template is written by its part when it is missing
  if (!QFileInfo::exists(pfad) && datei == QStringLiteral("Liste_PL-Frei.rtf"))
    p.dienste.aufrufen(einstieg::DlgPrintConf6_VorlageAnlegen);
  // A second look at the disk after the attempt to create the file. It catches other missing
  // templates as well as a free-berth template that was not created.
  if (!QFileInfo::exists(pfad)) {
    ui::MsgBox(QStringLiteral("Die Vorlage %1 wurde nicht gefunden.").arg(pfad), ui::vbExclamation,
               QStringLiteral("Hinweis"));
    return;
  }
  if (lesezeichen) {
    // the receipt template carries two fixed texts in its bookmarks "x1" and "x2"
    QString meldung;
    const QStringList texte = VerrechnungstexteLesen(p.sDatenverzeichnis, &meldung);
    // Only informs: the texts are then the defaults and the filling goes on.
    if (!meldung.isEmpty()) ui::MsgBox(meldung, ui::vbExclamation, QStringLiteral("Hinweis"));
    const QString& x1 = texte[0];
    const QString& x2 = texte[1];
    QByteArray inhalt;
    QString fehler;
    if (!vb::DateiLesen(pfad, &inhalt, &fehler)) {
      FehlerMelden(fehler);
      return;
    }
    // Kept for the comparison below. QByteArray shares its data until one side is changed, so the
    // copy costs little when nothing is filled in.
    const QByteArray vorher = inhalt;
    rtf::TextmarkeFuellen(&inhalt, QStringLiteral("x1"), x1);
    rtf::TextmarkeFuellen(&inhalt, QStringLiteral("x2"), x2);
    // Writes only when filling has changed the bytes. If both bookmarks already hold these texts
    // and the content stays the same, the file is not touched, which also lets a write-protected
    // template be opened. The order of the condition matters: DateiSchreiben must not run for
    // equal content.
    if (inhalt != vorher && !vb::DateiSchreiben(pfad, inhalt, &fehler)) {
      FehlerMelden(fehler);
      return;
    }
  }
  // Comes last, so that the program opening the template reads the file with the bookmarks already
  // filled. Templates without bookmarks get here directly.
  office::GeschriebenesOeffnen(pfad, office::Dokumentart::Vorlage);
}

}  // namespace core

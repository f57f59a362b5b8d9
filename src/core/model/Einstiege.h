// The names of every entry point one part of the program calls in another part through the
// registry (core::Dienste): windows to show, procedures to run, the list windows' notifications
// and the context menus. Each name is written here once, as a typed constant in the namespace
// of the part that registers it; callers and registrations both use the constant, so a name is
// never typed twice and a call with the wrong arguments does not compile.
//
// A constant carries the entry's call signature: `Fenster` (no arguments) for windows and
// plain procedures, `AufSchluessel` for windows shown on a berth (its key Liegeplatz.ID), and
// the signatures of the plan services. Names with a dot keep the dot in the text
// ("DlgRaumAnz.Entladen"); the constant spells it with an underscore.
//
// The lists below are X-macros so that `alleNamen()` can enumerate every declared name: the
// registry test checks that the program's wiring registers each of them and nothing else.
#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <span>

namespace core {

// A forward declaration is enough because the signatures below take it only by const reference.
// This keeps the header, which the registry includes, free of the type's own header. Code that
// creates such an object for a call, or reads from it inside a registered function, must include
// the full definition itself. For AufSchluesselWieGezeigt and AufBeleg the argument is borrowed
// for the duration of the call: an entry that needs the row later, for instance in a window that
// stays open, must keep its own copy and not the reference.
class Gezeigt;
// Used only as a pointer, as argument in AufPlanFenster and as result in NeuesPlanFenster, so the
// incomplete type suffices here. A file that calls members through the pointer, or converts it to
// a base class, needs the full definition. When NeuesPlanFensterAnlegen is run through
// Dienste::rufen, the result is an optional around the pointer, which gives two different empty
// cases: nullopt means that nobody registered the entry, while an optional holding a null pointer
// means that the entry ran and returned null. Testing the optional alone does not cover the second
// case.
class PlanFenster;

}  // namespace core
// Declared outside core on purpose, which is why the namespace is closed above and opened again
// below. Inside core this line would declare a separate type core::QWidget, and the owner argument
// of AufSchluesselZeigen would then not accept the Qt widget. Only a pointer is needed here, so
// the widget header stays out of this file.
class QWidget;
namespace core {

// A typed name: the registry keeps the signature with the entry and refuses a call or a
// registration under another signature.
template <typename Signatur>
struct Einstieg {
  // A view, not a copy: it must point at text that outlives the constant. The constants below meet
  // this because they view string literals, which exist for the whole run; an Einstieg built from
  // a temporary QString would be left dangling. The registry turns the view into a QString for its
  // key, so the stored entry does not depend on it. The signature is not a member, it exists only
  // in the type. A lookup by bare name therefore has no type to go by:
  // Dienste::aufrufen(u"PlaeneSpeichern") expects void(), finds an entry registered as void(bool)
  // and throws std::logic_error instead of returning false.
  QStringView name;
};

namespace signatur {
using Fenster = void();
using AufSchluessel = void(int64_t);          // a berth's key (Liegeplatz.ID)
// a berth's key and its row as the opener showed it (an empty record: the opener showed none)
using AufSchluesselWieGezeigt = void(int64_t, const Gezeigt&);
using AufSchluesselMitTitel = void(int64_t, const QString&);  // a berth's key and the window's caption
using MitZahl = void(int);
using MitSchalter = void(bool);
using ZahlUndSchalter = void(int, bool);
using LiefertZahl = int32_t();
using LiefertSchalter = bool();
using AufPlanFenster = void(PlanFenster*);
using NeuesPlanFenster = PlanFenster*();
using TabelleUndFarbe = void(int, int32_t);
using AufSchluesselZeigen = void(int64_t, bool, QWidget*);  // berth key, modal, owner window
using LiefertSchluessel = int64_t();                        // a berth key, 0 for none
using MitText = void(QString);
using TextLesen = QString(QString);
using TextSetzen = void(QString, QString);
using ListenZeilen = QList<QStringList>(int);                 // the rows of a window's list n
using Zeilen = QList<QStringList>();                          // the rows of a window's list, in shown order
// a guest receipt number, the receipt as its list showed it, the list's refresh
using AufBeleg = void(int64_t, const Gezeigt&, std::function<void()>);
using MitFeldwerten = void(const QMap<QString, QString>&);    // a window's controls by name: their texts
using Platzliste = QList<QPair<QString, int64_t>>();         // a list's berths: number as shown, key (0: none)
}  // namespace signatur

// X(constant, signature, "name")
// --- core: settings, users, the maker window ---------------------------------------------------
#define VELMARO_EINSTIEGE_CORE(X)                                  \
  X(DlgEigenschaften, Fenster, "DlgEigenschaften")                 \
  X(dlgverzeichnisse, Fenster, "dlgverzeichnisse")                 \
  X(dlgAusgaben, Fenster, "dlgAusgaben")                           \
  X(infzerb2, Fenster, "infzerb2")                                 \
  X(DlgBerechtigung, Fenster, "DlgBerechtigung")

// --- plan windows: plan services, plan management, layer browser, overview, colours, printing --
#define VELMARO_EINSTIEGE_PLAN(X)                                  \
  X(NeuesPlanFensterAnlegen, NeuesPlanFenster, "NeuesPlanFenster") \
  X(LayerModusSetzen, MitZahl, "LayerModusSetzen")                 \
  X(WerkzeugSchalten, ZahlUndSchalter, "WerkzeugSchalten")         \
  X(PlaeneSpeichern, MitSchalter, "PlaeneSpeichern")               \
  X(SymbolGroesseLesen, LiefertZahl, "SymbolGroesseLesen")         \
  X(FarbeLesen2, Fenster, "FarbeLesen2")                           \
  X(IstTextSichtbar, LiefertSchalter, "IstTextSichtbar")           \
  X(IstHilfslinienSichtbar, LiefertSchalter, "IstHilfslinienSichtbar") \
  X(TextSichtbarSetzen, MitSchalter, "TextSichtbarSetzen")         \
  X(HilfslinienSichtbarSetzen, MitSchalter, "HilfslinienSichtbarSetzen") \
  X(AktiverLayerTyp, LiefertZahl, "AktiverLayerTyp")               \
  X(LiegeplatzOeffnenDienst, LiefertSchalter, "LiegeplatzOeffnen") \
  X(LiegeplatzDatenAnlegen, Fenster, "LiegeplatzDatenAnlegen")     \
  X(LiegeplatzZeichnenNeu, Fenster, "LiegeplatzZeichnenNeu")       \
  X(dlgebene, Fenster, "dlgebene")                                 \
  X(layerblatt1, Fenster, "layerblatt1")                           \
  X(DlgShortCut, Fenster, "DlgShortCut")                           \
  X(dlgsymboleinstellung, Fenster, "dlgsymboleinstellung")         \
  X(DlgMapsPrint, Fenster, "DlgMapsPrint")                         \
  X(Form12, Fenster, "Form12")

// --- berth status on the plans ------------------------------------------------------------------
#define VELMARO_EINSTIEGE_STATUS(X)                                \
  X(SelektionsInfo, AufPlanFenster, "SelektionsInfo")              \
  X(AusgewaehlterLiegeplatz, LiefertSchluessel, "AusgewaehlterLiegeplatz") \
  X(Command1_Click, Fenster, "Command1_Click")                     \
  X(Command2_Click, Fenster, "Command2_Click")                     \
  X(Command3_Click, Fenster, "Command3_Click")                     \
  X(Command4_Click, Fenster, "Command4_Click")                     \
  X(Command5_Click, Fenster, "Command5_Click")                     \
  X(Command6_Click, Fenster, "Command6_Click")                     \
  X(Command7_Click, Fenster, "Command7_Click")                     \
  X(layACTY, Fenster, "layACTY")                                   \
  X(v2_Click, Fenster, "v2_Click")                                 \
  X(v4_Click, Fenster, "v4_Click")                                 \
  X(zeigplaverp_Click, Fenster, "zeigplaverp_Click")               \
  X(zeigopa_Click, Fenster, "zeigopa_Click")                       \
  X(LP_QUICK, Fenster, "LP_QUICK")                                 \
  X(BenutzerFRAGE, Fenster, "BenutzerFRAGE")                       \
  X(PRGstarter, Fenster, "PRGstarter")                             \
  X(Freisteller, Fenster, "Freisteller")                           \
  X(GeKundigt, Fenster, "GeKundigt")                               \
  X(StatusViewer, Fenster, "StatusViewer")

// --- berth data sheets, berth list, free berths -------------------------------------------------
#define VELMARO_EINSTIEGE_BERTH(X)                                           \
  X(dlgLiegeplatzeigenschaft, Fenster, "dlgLiegeplatzeigenschaft")           \
  X(dlgLiegeplatzeigenschaft_modal, Fenster, "dlgLiegeplatzeigenschaft.modal") \
  X(dlgLiegeplatzeigenschaft_aufSchluessel, AufSchluesselZeigen, "dlgLiegeplatzeigenschaft.aufSchluessel") \
  X(dlgLiegeplatzeigenschaft_Schluessel, LiefertSchluessel, "dlgLiegeplatzeigenschaft.Schluessel") \
  X(dlgLiegeplatzeigenschaft_boxxer, AufSchluessel, "dlgLiegeplatzeigenschaft.boxxer") \
  X(dlgLiegeplatzeigenschaft_Actu1, AufSchluessel, "dlgLiegeplatzeigenschaft.Actu1") \
  X(dlgLiegeplatzeigenschaft_PlatzSucher2, MitText, "dlgLiegeplatzeigenschaft.PlatzSucher2") \
  X(dlgLiegeplatzeigenschaft_Lesen, TextLesen, "dlgLiegeplatzeigenschaft.Lesen") \
  X(dlgLiegeplatzeigenschaft_Setzen, TextSetzen, "dlgLiegeplatzeigenschaft.Setzen") \
  X(DlgRaumProperty, Fenster, "DlgRaumProperty")                             \
  X(dlgLiegeplatzeigenschaft2, Fenster, "dlgLiegeplatzeigenschaft2")         \
  X(DlgRaumBezEinst, Fenster, "DlgRaumBezEinst")                             \
  X(mousemenu_textraum, Fenster, "mousemenu.textraum")                       \
  X(mousemenu_abb, Fenster, "mousemenu.abb")                                 \
  X(DlgRaumAnz, Fenster, "DlgRaumAnz")                                       \
  X(DlgRaumAnz_platznummernsuche1, Fenster, "DlgRaumAnz.platznummernsuche1") \
  X(DlgRaumAnz_platzsuche1, Fenster, "DlgRaumAnz.platzsuche1")               \
  X(DlgRaumAnz_bootsdatensuche1, Fenster, "DlgRaumAnz.bootsdatensuche1")     \
  X(DlgRaumAnz_pachtersuche1, Fenster, "DlgRaumAnz.pachtersuche1")           \
  X(DlgRaumAnz_pers1, Fenster, "DlgRaumAnz.pers1")                           \
  X(DlgRaumAnz_BeiSelektierung, Fenster, "DlgRaumAnz.BeiSelektierung")       \
  X(DlgRaumAnz_DatenAktualisieren, Fenster, "DlgRaumAnz.DatenAktualisieren") \
  X(DlgRaumAnz_Entladen, Fenster, "DlgRaumAnz.Entladen")                     \
  X(DlgRaumAnz_TrefferZeigen, Fenster, "DlgRaumAnz.TrefferZeigen")           \
  X(DlgRaumAnz_AuswahlMarkieren, Fenster, "DlgRaumAnz.AuswahlMarkieren")     \
  X(DlgRaumAnz_Platzliste, Platzliste, "DlgRaumAnz.Platzliste")             \
  X(serienbrief, Fenster, "serienbrief")                                     \
  X(dlgfreiplatzsucher, Fenster, "dlgfreiplatzsucher")                       \
  X(DlgPrintConf6, Fenster, "DlgPrintConf6")                                 \
  X(DlgPrintConf6_mach_freiplatzliste, Fenster, "DlgPrintConf6.mach_freiplatzliste") \
  X(DlgPrintConf6_mach_Freiplatzliste2, Fenster, "DlgPrintConf6.mach_Freiplatzliste2") \
  X(DLGliegefoto, AufSchluesselMitTitel, "DLGliegefoto") \
  X(DlgPrintConf6_VorlageAnlegen, Fenster, "DlgPrintConf6.VorlageAnlegen")   \
  X(dlgfreiplatzsucher_Entladen, Fenster, "dlgfreiplatzsucher.Entladen")     \
  X(dlgfreiplatzsucher_PlatzVermieten, Fenster, "dlgfreiplatzsucher.PlatzVermieten") \
  X(dlgPlatzfreigabe, AufSchluesselWieGezeigt, "dlgPlatzfreigabe")           \
  X(dlgPlatzfreigabe_GrafikUPDATE2, AufSchluessel, "dlgPlatzfreigabe.GrafikUPDATE2")

// --- context menus of plans and lists -----------------------------------------------------------
#define VELMARO_EINSTIEGE_MENUS(X)                                 \
  X(mousemenu_menu1, Fenster, "mousemenu.menu1")                   \
  X(mousemenu_menu3, Fenster, "mousemenu.menu3")                   \
  X(mousemenu_menu4, Fenster, "mousemenu.menu4")                   \
  X(mousemenu_menu5, Fenster, "mousemenu.menu5")                   \
  X(mousemenu_menu6, Fenster, "mousemenu.menu6")                   \
  X(mousemenu_menu7, Fenster, "mousemenu.menu7")                   \
  X(mousemenu_menu8, Fenster, "mousemenu.menu8")                   \
  X(mousemenu_menu9, Fenster, "mousemenu.menu9")                   \
  X(mousemenu_menu11, Fenster, "mousemenu.menu11")                 \
  X(mousemenu_menu13, Fenster, "mousemenu.menu13")                 \
  X(mousemenu_mousemenu10, Fenster, "mousemenu.mousemenu10")       \
  X(mousemenu_pcmenu, Fenster, "mousemenu.pcmenu")                 \
  X(mousemenu_pcmenu2, Fenster, "mousemenu.pcmenu2")               \
  X(mousemenu_video1, Fenster, "mousemenu.video1")                 \
  X(mousemenu2_menu14, Fenster, "mousemenu2.menu14")               \
  X(mousemenu2_mnu5, Fenster, "mousemenu2.mnu5")                   \
  X(mousemenu2_mnu6, Fenster, "mousemenu2.mnu6")                   \
  X(mousemenu2_mnu7, Fenster, "mousemenu2.mnu7")                   \
  X(mousemenu2_mnu8, Fenster, "mousemenu2.mnu8")                   \
  X(mousemenu_mnuRaumProperty, Fenster, "mousemenu.mnuRaumProperty")   \
  X(mousemenu_SPzylinder, Fenster, "mousemenu.SPzylinder")         \
  X(mousemenu_SPkey, Fenster, "mousemenu.SPkey")                   \
  X(mousemenu_mnuImport, Fenster, "mousemenu.mnuImport")           \
  X(mousemenu_mnuAllKeyG, Fenster, "mousemenu.mnuAllKeyG")         \
  X(mousemenu_mnuZylPers, Fenster, "mousemenu.mnuZylPers")         \
  X(mousemenu_mnuZylinderProperty, Fenster, "mousemenu.mnuZylinderProperty") \
  X(mousemenu_mnuAbfZylKey, Fenster, "mousemenu.mnuAbfZylKey")     \
  X(mousemenu_mnuZgwKey, Fenster, "mousemenu.mnuZgwKey")           \
  X(mousemenu_mnuPersList, Fenster, "mousemenu.mnuPersList")       \
  X(mousemenu2_mnu1, Fenster, "mousemenu2.mnu1")                   \
  X(mousemenu2_mnu2, Fenster, "mousemenu2.mnu2")                   \
  X(mousemenu2_mnu3, Fenster, "mousemenu2.mnu3")                   \
  X(mousemenu2_mnu4, Fenster, "mousemenu2.mnu4")                   \
  X(mousemenu2_mnu15, Fenster, "mousemenu2.mnu15")                 \
  X(mousemenu2_mnu16, Fenster, "mousemenu2.mnu16")

// --- actions of context menu entries that the other parts register under "<container>.<entry>";
// --- an entry whose action is not registered is greyed ----------------------------------------
#define VELMARO_EINSTIEGE_MENUEINTRAEGE(X)                                        \
  X(mousemenu_mnuAbfWegZyl1, Fenster, "mousemenu.mnuAbfWegZyl1")                  \
  X(mousemenu_wegzylselect, Fenster, "mousemenu.wegzylselect")                    \
  X(mousemenu_mnuMove3, Fenster, "mousemenu.mnuMove3")                            \
  X(mousemenu_mnuDelete3, Fenster, "mousemenu.mnuDelete3")                        \
  X(mousemenu_mnuGruppenSchluessel, Fenster, "mousemenu.mnuGruppenSchlüssel")     \
  X(mousemenu_mnuAbfZylPers3, Fenster, "mousemenu.mnuAbfZylPers3")                \
  X(mousemenu_mnuAbfZylKey3, Fenster, "mousemenu.mnuAbfZylKey3")                  \
  X(mousemenu_hist, Fenster, "mousemenu.hist")                                    \
  X(mousemenu_mnuNewKeyGroup3, Fenster, "mousemenu.mnuNewKeyGroup3")              \
  X(mousemenu_mnuSymbolBearbeiten3, Fenster, "mousemenu.mnuSymbolBearbeiten3")    \
  X(mousemenu_mnuProperty3, Fenster, "mousemenu.mnuProperty3")                    \
  X(mousemenu_mnuNewKeyGroup5, Fenster, "mousemenu.mnuNewKeyGroup5")              \
  X(mousemenu_mnuAbfZylPers5, Fenster, "mousemenu.mnuAbfZylPers5")                \
  X(mousemenu_mnuAbfZylKey5, Fenster, "mousemenu.mnuAbfZylKey5")                  \
  X(mousemenu_his, Fenster, "mousemenu.his")                                      \
  X(mousemenu_keykombie, Fenster, "mousemenu.keykombie")                          \
  X(mousemenu_mnuSPzylinderErase, Fenster, "mousemenu.mnuSPzylinderErase")        \
  X(mousemenu_mnuSPzylinderErase2, Fenster, "mousemenu.mnuSPzylinderErase2")      \
  X(mousemenu_mnuSPzylinderEdit, Fenster, "mousemenu.mnuSPzylinderEdit")          \
  X(mousemenu_mnuSPkeyErase, Fenster, "mousemenu.mnuSPkeyErase")                  \
  X(mousemenu_mnuSPkeyErase2, Fenster, "mousemenu.mnuSPkeyErase2")                \
  X(mousemenu_mnuSPkeyEdit, Fenster, "mousemenu.mnuSPkeyEdit")                    \
  X(mousemenu_mnuImportLoeschen, Fenster, "mousemenu.mnuImportLöschen")           \
  X(mousemenu_mnuAllKeyPropertyGruppe, Fenster, "mousemenu.mnuAllKeyPropertyGruppe") \
  X(mousemenu_nachbest, Fenster, "mousemenu.nachbest")                            \
  X(mousemenu_mnuAllKeyGPersonen, Fenster, "mousemenu.mnuAllKeyGPersonen")        \
  X(mousemenu_mnuPersonenDetailsAnzeigen1, Fenster, "mousemenu.mnuPersonenDetailsAnzeigen1") \
  X(mousemenu_mnuZylPropertyX, Fenster, "mousemenu.mnuZylPropertyX")              \
  X(mousemenu_mnuZylKeyHistory, Fenster, "mousemenu.mnuZylKeyHistory")            \
  X(mousemenu_mnuZgwKeyDelete, Fenster, "mousemenu.mnuZgwKeyDelete")              \
  X(mousemenu_mnuZgwKeyAdd, Fenster, "mousemenu.mnuZgwKeyAdd")                    \
  X(mousemenu_mnuZgwKeyDialog, Fenster, "mousemenu.mnuZgwKeyDialog")              \
  X(mousemenu_mnuPersonDelete, Fenster, "mousemenu.mnuPersonDelete")              \
  X(mousemenu_mnuPShowZylinder, Fenster, "mousemenu.mnuPShowZylinder")            \
  X(mousemenu_textzal, Fenster, "mousemenu.textzal")                              \
  X(mousemenu_trenn4, Fenster, "mousemenu.trenn4")                                \
  X(mousemenu_text555, Fenster, "mousemenu.text555")                              \
  X(mousemenu_tttext, Fenster, "mousemenu.tttext")                                \
  X(mousemenu_tttzzz, Fenster, "mousemenu.tttzzz")                                \
  X(mousemenu_abbbruch, Fenster, "mousemenu.abbbruch")                            \
  X(mousemenu2_hafbez, Fenster, "mousemenu2.hafbez")                              \
  X(mousemenu2_newentry, Fenster, "mousemenu2.newentry")                          \
  X(mousemenu2_haflosch, Fenster, "mousemenu2.haflosch")                          \
  X(mousemenu2_eaendr, Fenster, "mousemenu2.eändr")                               \
  X(mousemenu2_neintrag2, Fenster, "mousemenu2.neintrag2")                        \
  X(mousemenu2_elosch2, Fenster, "mousemenu2.elosch2")                            \
  X(mousemenu2_eiaendr3, Fenster, "mousemenu2.eiändr3")                           \
  X(mousemenu2_nkunde, Fenster, "mousemenu2.nkunde")                              \
  X(mousemenu2_loeku, Fenster, "mousemenu2.löku")                                 \
  X(mousemenu2_DLOE, Fenster, "mousemenu2.DLOE")                                  \
  X(mousemenu2_MBE, Fenster, "mousemenu2.MBE")                                    \
  X(mousemenu2_Storno, Fenster, "mousemenu2.Storno")                              \
  X(mousemenu2_datensatzbe2, Fenster, "mousemenu2.datensatzbe2")

// --- tenants, contracts, booking out, notes, start-up checks of level 1 -------------------------
#define VELMARO_EINSTIEGE_TENANTS(X)                               \
  X(sucheStatus, Fenster, "sucheStatus")                           \
  X(sucheStatus_Treffer, Zeilen, "sucheStatus.Treffer")           \
  X(VetragSuche, Fenster, "VetragSuche")                           \
  X(VetragSuche_starter, Fenster, "VetragSuche.starter")           \
  X(DLGAusbuchen, AufSchluesselWieGezeigt, "DLGAusbuchen")         \
  X(DLGPlatzbuchung, AufSchluessel, "DLGPlatzbuchung")             \
  X(DlgPachtHistorie, MitText, "DlgPachtHistorie")                 \
  X(Freistellungen, Fenster, "Freistellungen")                     \
  X(Notizen, Fenster, "Notizen")

// --- letters to berth tenants -------------------------------------------------------------------
#define VELMARO_EINSTIEGE_LETTERS(X)                               \
  X(Vorlagen, Fenster, "Vorlagen")                                 \
  X(Vorlagen5, Fenster, "Vorlagen5")                               \
  X(Vorlagen4, Fenster, "Vorlagen4")                               \
  X(Vorlagen6, Fenster, "Vorlagen6")                               \
  X(Vorlagen2, Fenster, "Vorlagen2")                               \
  X(Vorlagen2a, Fenster, "Vorlagen2a")                             \
  X(Vorlagen3, Fenster, "Vorlagen3")                               \
  X(Vorlagen3a, Fenster, "Vorlagen3a")                             \
  X(Vorlagen2T, Fenster, "Vorlagen2T")                             \
  X(Vorlagen2aT, Fenster, "Vorlagen2aT")                           \
  X(liegeplatzdaten, Fenster, "liegeplatzdaten")                   \
  X(KIMEINST, Fenster, "KIMEINST")                                 \
  X(expo2, Fenster, "expo2")                                       \
  X(expot2, Fenster, "expot2")

// --- waiting lists, relocation, guest rental, fees, journal, crane ------------------------------
#define VELMARO_EINSTIEGE_VERWALTUNG(X)                                       \
  X(warteliste, Fenster, "warteliste")                                        \
  X(warteliste_Zuweisung, AufSchluesselMitTitel, "warteliste.Zuweisung")      \
  X(warteliste_Panel, TextLesen, "warteliste.Panel")                          \
  X(warteliste_Markiert, ListenZeilen, "warteliste.Markiert")                 \
  X(wartelisteT, Fenster, "wartelisteT")                                      \
  X(wartelisteT_Zuweisung, AufSchluesselMitTitel, "wartelisteT.Zuweisung")    \
  X(wartelisteT_Panel, TextLesen, "wartelisteT.Panel")                        \
  X(wartelisteT_Markiert, ListenZeilen, "wartelisteT.Markiert")               \
  X(Warteliste3, Fenster, "Warteliste3")                                      \
  X(Warteliste3_Zuweisung, AufSchluesselMitTitel, "Warteliste3.Zuweisung")    \
  X(Warteliste3_Panel, TextLesen, "Warteliste3.Panel")                        \
  X(Warteliste3_Markiert, ListenZeilen, "Warteliste3.Markiert")               \
  X(dlgplatzmiete, AufSchluesselZeigen, "dlgplatzmiete")                      \
  X(PlatzTimer1, Fenster, "PlatzTimer1")                                      \
  X(PlatzTimer1_owned, Fenster, "PlatzTimer1.owned")                          \
  X(ProvPunktSymbolSetzen, AufPlanFenster, "ProvPunktSymbolSetzen")           \
  X(SelektionsInfo_Liegeplatz_PR, AufPlanFenster, "SelektionsInfo.Liegeplatz_PR") \
  X(Gaesteuebersicht, Fenster, "Gästeübersicht")                              \
  X(Gaesteuebersicht2, Fenster, "Gästeübersicht2")                            \
  X(Gaesteuebersicht2_Monatsauswertung, Fenster, "Gästeübersicht2.Monatsauswertung") \
  X(Hafenkennzahlen1, Fenster, "Hafenkennzahlen1")                            \
  X(Tagessatz, Fenster, "Tagessatz")                                          \
  X(schluesselfrage, Fenster, "schlüsselfrage")                               \
  X(ValmVorgaben, Fenster, "ValmVorgaben")                                    \
  X(ValmVorgaben_modal, Fenster, "ValmVorgaben.modal")                        \
  X(GebValm, Fenster, "GebValm")                                              \
  X(Tarifrechner, Fenster, "Tarifrechner")                                    \
  X(Kostenangaben, Fenster, "Kostenangaben")                                  \
  X(Gebuehrenberechnung, Fenster, "Gebührenberechnung")                       \
  X(kostenausgabe3, Fenster, "kostenausgabe3")                                \
  X(TarifMelvo2, Fenster, "TarifMelvo2")                                      \
  X(TarifMelvo, Fenster, "TarifMelvo")                                        \
  X(AbrechnungMelvo, Fenster, "AbrechnungMelvo")                              \
  X(dlgabrechnung_ch, Fenster, "dlgabrechnung_ch")                            \
  X(Journal, Fenster, "Journal")                                              \
  X(Journal_Actu1, Fenster, "Journal.Actu1")                                  \
  X(Einzelrechnung, MitFeldwerten, "Einzelrechnung")                          \
  X(ExportdateienAbschliessen, Fenster, "ExportdateienAbschliessen")          \
  X(dlgKontonummern, Fenster, "dlgKontonummern")                              \
  X(VRSGST, Fenster, "VRSGST")                                                \
  X(Kranmaske1, Fenster, "Kranmaske1")                                        \
  X(Kranuebersicht, Fenster, "Kranuebersicht")                                \
  X(Kranabrechnung, Fenster, "Kranabrechnung")                                \
  X(Artikel, Fenster, "Artikel")                                              \
  X(Awerft, Fenster, "Awerft")                                                \
  X(Artikel_m, Fenster, "Artikel_m")                                          \
  X(kostenausgabe4, Fenster, "kostenausgabe4")                                \
  X(DB_Optimieren, Fenster, "DB Optimieren")                                  \
  X(mousemenu2_Quiseh, Fenster, "mousemenu2.Quiseh")                          \
  X(mousemenu2_busehen, AufBeleg, "mousemenu2.busehen")                       \
  X(mousemenu2_bustorno, AufBeleg, "mousemenu2.bustorno")

// --- locking system -------------------------------------------------------------------------------
#define VELMARO_EINSTIEGE_LOCKING(X)                                    \
  X(DlgPersAnz, Fenster, "DlgPersAnz")                                  \
  X(DlgPersAnz_Entladen, Fenster, "DlgPersAnz.Entladen")                \
  X(DlgZylAnz, Fenster, "DlgZylAnz")                                    \
  X(DlgZylAnz_Entladen, Fenster, "DlgZylAnz.Entladen")                  \
  X(DlgZylAnz_BeiSelektierung, Fenster, "DlgZylAnz.BeiSelektierung")    \
  X(DlgZylAnz_DatenAktualisieren, Fenster, "DlgZylAnz.DatenAktualisieren") \
  X(DlgAllKey, Fenster, "DlgAllKey")                                    \
  X(DlgAllKey_Entladen, Fenster, "DlgAllKey.Entladen")                  \
  X(DlgAllKey_BeiSelektierung, Fenster, "DlgAllKey.BeiSelektierung")    \
  X(DlgAllKey_Deselect, Fenster, "DlgAllKey.Deselect")                  \
  X(DlgAllKey_DatenAktualisieren, Fenster, "DlgAllKey.DatenAktualisieren") \
  X(DlgSchliessplan, Fenster, "DlgSchliessplan")                        \
  X(DlgAbfTuerPers, Fenster, "DlgAbfTürPers")                           \
  X(DlgAbfTuerPers_Entladen, Fenster, "DlgAbfTürPers.Entladen")         \
  X(DlgAbfZylKey, Fenster, "DlgAbfZylKey")                              \
  X(DlgAbfZylKey_Entladen, Fenster, "DlgAbfZylKey.Entladen")            \
  X(DlgHistory, Fenster, "DlgHistory")                                  \
  X(DlgHistory_Entladen, Fenster, "DlgHistory.Entladen")                \
  X(DlgKeyErinnerung, Fenster, "DlgKeyErinnerung")                      \
  X(PersonenImportieren, Fenster, "PersonenImportieren")                \
  X(PersonenExportieren, Fenster, "PersonenExportieren")                \
  X(SchliessplanFaerben, TabelleUndFarbe, "SchliessplanFaerben")        \
  X(DlgKeyDef, Fenster, "DlgKeyDef")                                    \
  X(DlgGroupEdit, Fenster, "DlgGroupEdit")                              \
  X(DlgZylEinst, Fenster, "DlgZylEinst")                                \
  X(DlgTuerBezEinst, Fenster, "DlgTürBezEinst")                         \
  X(DlgKeyBezEinst, Fenster, "DlgKeyBezEinst")                          \
  X(dlgschluesseldienst, Fenster, "dlgschlüsseldienst")                 \
  X(ZylinderImportieren, Fenster, "ZylinderImportieren")                \
  X(SchluesselImportieren, Fenster, "SchlüsselImportieren")             \
  X(ZylinderExportieren, Fenster, "ZylinderExportieren")                \
  X(SchluesselExportieren, Fenster, "SchlüsselExportieren")

// Joins the group lists into one, and everything generated from the names goes through it. An
// entry added to an existing group needs no change here, but a new group must be added, or its
// entries get neither a constant nor a place in alleNamen(). The groups follow each other without
// a separator, so the macro passed as X has to end each item itself, with a comma for an array or
// a semicolon for declarations. The order here is also the order of alleNamen(): the core group
// fills positions 0 to 4, so "NeuesPlanFenster", first of the plan group, is at position 5.
#define VELMARO_EINSTIEGE(X)     \
  VELMARO_EINSTIEGE_CORE(X)      \
  VELMARO_EINSTIEGE_PLAN(X)      \
  VELMARO_EINSTIEGE_STATUS(X)    \
  VELMARO_EINSTIEGE_BERTH(X)     \
  VELMARO_EINSTIEGE_MENUS(X)     \
  VELMARO_EINSTIEGE_MENUEINTRAEGE(X) \
  VELMARO_EINSTIEGE_TENANTS(X)   \
  VELMARO_EINSTIEGE_LETTERS(X)   \
  VELMARO_EINSTIEGE_VERWALTUNG(X) \
  VELMARO_EINSTIEGE_LOCKING(X)

namespace einstieg {
// Makes one constant from one list entry. X(DlgRaumAnz_Entladen, Fenster, "DlgRaumAnz.Entladen")
// becomes an Einstieg<signatur::Fenster> named DlgRaumAnz_Entladen whose name views
// u"DlgRaumAnz.Entladen". The prefix signatur:: is added here, so a list gives the bare alias, and
// a new call shape needs an alias in that namespace before an entry can use it. The empty u""
// joins with the plain literal after it and makes the whole text UTF-16, which QStringView needs;
// this also carries the umlauts in names such as "Gästeübersicht". `inline` lets many source files
// include the header and still share one object per constant.
#define VELMARO_EINSTIEG_KONSTANTE(id, sig, text) inline constexpr Einstieg<signatur::sig> id{QStringView(u"" text)};
// All groups land in this one namespace, so an id used twice, even in different groups, does not
// compile. The compiler does not compare the texts: two ids with the same text build, and the
// second registration throws at run time. Id and text may also differ by more than the dot:
// LiegeplatzOeffnenDienst carries "LiegeplatzOeffnen", mousemenu2_eaendr carries
// "mousemenu2.eändr" and DB_Optimieren carries "DB Optimieren" with a space. Code that looks an
// entry up by string must use the text, in exact case; asking for u"DB_Optimieren" finds nothing
// and returns false. The helper macro is removed afterwards, while the lists stay defined because
// Einstiege.cpp expands them again.
VELMARO_EINSTIEGE(VELMARO_EINSTIEG_KONSTANTE)
#undef VELMARO_EINSTIEG_KONSTANTE
}  // namespace einstieg

// Every declared name, in the order above.
std::span<const QStringView> alleNamen();

}  // namespace core

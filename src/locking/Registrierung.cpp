/*
 * Connects the locking windows to the rest of the program: DiensteRegistrieren files one callable
 * per entry key in core::P().dienste, and menus and other parts call by key without knowing the
 * dialog classes. The helpers above it hold what several entries share: asking for a right,
 * bringing an open window forward, acting on a loaded window, importing and exporting. State
 * passes through fields of core::P(), such as the chosen cylinder or key group and the flags for
 * open windows, which an entry reads or sets before it opens a dialog. Registration has to run
 * before the first call of an entry.
 */
#include "locking/Registrierung.h"

#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "menus/model/Textzylinder.h"
#include "plan/PlanHelfer.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "locking/DlgAbfTuerPers.h"
#include "locking/DlgAllKey.h"
#include "locking/DlgZylAnz.h"
#include "locking/DlgZylDef.h"
#include "locking/DlgGroupEdit.h"
#include "locking/DlgHistory.h"
#include "locking/DlgImportPersons.h"
#include "locking/DlgKeyKombi.h"
#include "locking/DlgKeyErinnerung.h"
#include "locking/DlgPersAnz.h"
#include "locking/DlgPersonenDaten.h"
#include "locking/DlgKeyDef.h"
#include "locking/DlgSchliessplan.h"
#include "locking/Kataloge.h"
#include "locking/Tuereintraege.h"
#include "locking/dlgkeybestellung.h"
#include "locking/dlgschluesseldienst.h"
#include "locking/model/Personen.h"
#include "locking/model/Schliessplan.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QFileInfo>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

// The opening of the history from the query windows' menus: the open window only comes
// forward, and takes the handed-over key group.
void HistoryMitSchluessel() {
  // The right is checked even if the history is already open, unlike in HistoryAusPlan.
  if (!core::P().Berechtigung[6]) return core::KeineBerechtigung();
  DlgHistory::Vorholen()->Vorauswahl();
}

// The plan menus' "History": an open window comes forward with its toolbar key pressed.
void HistoryAusPlan() {
  auto& p = core::P();
  // An open history comes forward without a check of right 6; the check applies when the window
  // has to be opened. Flag and loaded window must both agree, otherwise it is treated as closed.
  if (p.bHistoryOffen && DlgHistory::Geladen()) {
    DlgHistory::Vorholen();
    p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 14, true);
    return;
  }
  if (!p.Berechtigung[6]) return core::KeineBerechtigung();
  DlgHistory::Vorholen();
}

void AbfrageAusPlan() {
  if (!core::P().Berechtigung[8]) return core::KeineBerechtigung();
  DlgAbfTuerPers::Vorholen();
}

template <class F>
void AmEditor(F f) {
  // Without a loaded editor the menu entry does nothing, rather than opening one.
  if (DlgPersonenDaten::Geladen()) f(DlgPersonenDaten::Instanz());
}

// The locking plan from the main window or from a door symbol: an open one comes forward.
void SchliessplanOeffnen(bool ausPlan) {
  auto& p = core::P();
  // Set before all else, so the flag shows where the latest call came from even if the window is
  // already open or the right is missing.
  p.bSchliessplanAusPlan = ausPlan;
  if (p.bSchliessplanOffen && DlgSchliessplan::Geladen()) {
    DlgSchliessplan::Vorholen();
    // A call from a door symbol leaves the toolbar key as it is; one from the main window presses
    // it.
    if (!ausPlan) p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 11, true);
    return;
  }
  if (!p.Berechtigung[5]) return core::KeineBerechtigung();
  DlgSchliessplan::Vorholen();
}

bool Sicherheitsabfrage(const QString& frage) {
  // Anything but "yes" counts as no.
  return ui::MsgBox(frage, ui::vbYesNo + ui::vbQuestion, T("Sicherheitsabfrage")) == ui::vbYes;
}

template <class F>
void AmSchliessplan(F f) {
  if (DlgSchliessplan::Geladen()) f(DlgSchliessplan::Instanz());
}

// "löschen" of a cylinder's or key group's menu on the locking plan: the row as the plan's fill
// showed it is the row deleted, or nothing.
void SchliessplanLoeschen(bool gruppe, bool positionBehalten) {
  if (!Sicherheitsabfrage(gruppe ? T("Wollen Sie diese Schlüsselgruppe wirklich löschen?")
                                 : T("Wollen Sie diesen Zylinder wirklich löschen?")))
    return;
  // The window is looked up after the question is answered, so one closed in the meantime is not
  // touched and no pointer to it is held while the box is open.
  AmSchliessplan([&](DlgSchliessplan* w) {
    if (gruppe)
      w->GruppeLoeschen(positionBehalten);
    else
      w->ZylinderLoeschen(positionBehalten);
  });
}

// The texts of the selected objects of the current plan, in the selection's order.
QStringList AusgewaehlteTexte() {
  QStringList texte;
  // With no current plan, or one without a map, the list stays empty.
  if (core::PlanFenster* f = plan::AktuellerPlan(); f && f->Map1)
    for (map::MapObject o : f->Map1->Selection().Objects()) texte << o.TextPart().text;
  return texte;
}

// An entry of the text pick "mousemenu10": the picked text into the waiting cylinder dialog's
// "Bezeichnung:"; at the end of the pick the plans go back to mode 1 and the dialog comes back.
void TextFuerZylinder(menus::Textwahl eintrag) {
  // Waehlen decides both what the pick yields and whether it is over. A name goes into the dialog
  // first, then the end is handled, so an entry that does both loses nothing.
  const menus::Textwahlfolge f = menus::TextzylinderZustand().Waehlen(eintrag, AusgewaehlteTexte());
  // The dialog may have gone while the user was picking on the plan, so each use below allows for
  // null.
  DlgZylDef2* d = DlgZylDef2::Geladen() ? DlgZylDef2::Instanz() : nullptr;
  if (f.bezeichnung && d) d->BezeichnungSetzen(*f.bezeichnung);
  // Until the pick is over the mode stays on and further entries can follow.
  if (!f.beendet) return;
  if (d) {
    d->TextwahlBeenden();
    return;
  }
  // With no dialog left to wind up the pick through TextwahlBeenden, the flag and the layer mode
  // are reset here; otherwise the plans would stay in the picking mode.
  core::P().bTextZylinder = false;
  plan::LayerModusSetzen(1);
}

}  // namespace

namespace {

// The imports of the menu "Import": the file chosen (sDateiname) and, when it exists, the
// dialog. Persons need the right "Personen hinzufügen", cylinders and key groups "Schliessplan".
template <class D>
void Importieren(int recht, const QString& titel, const QString& name) {
  auto& p = core::P();
  // The right comes before the file box, so a user without it is not asked for a file first.
  if (!p.Berechtigung[static_cast<size_t>(recht)]) return core::KeineBerechtigung();
  const QString pfad = ui::DateiOeffnen(titel, T("Text (*.txt)|*.txt|Alle (*.*)|*.*"), p.sProgrammverzeichnis, name);
  // The shared path is set for the dialog to find and emptied again if the choice was cancelled or
  // names a file that does not exist, so no earlier import's path remains.
  p.sDateiname = pfad;
  if (pfad.isEmpty() || !QFileInfo::exists(pfad)) {
    p.sDateiname.clear();
    return;
  }
  // Each dialog type used as D must offer a static Oeffnen that takes the path.
  D::Oeffnen(pfad);
}

}  // namespace

void PersonenImportierenStarten() { Importieren<DlgImportPersons>(0, T("Personen Daten importieren"), T("Personen")); }

namespace {

// The text exports of the menu "Export": the file chosen, the rows written, the count shown.
void Exportieren(const QString& titel, const QString& name,
                 bool (*schreiben)(const db::Database&, const QString&, int64_t*, QString*)) {
  // `schreiben` is the function that fetches and writes the rows; all three exports share its
  // signature, so they differ in title, suggested name and this pointer.
  auto& p = core::P();
  const QString pfad = ui::DateiSpeichern(titel, T("Text (*.txt)|*.txt"), p.sProgrammverzeichnis, name);
  if (pfad.isEmpty()) return;
  int64_t anzahl = 0;
  QString fehler;
  // On failure the error text is shown and the count is not looked at.
  if (!schreiben(p.dbMarina, pfad, &anzahl, &fehler)) {
    ui::MsgBox(fehler);
    return;
  }
  // An export without rows ends without a message; twelve rows give "12 Datensätze wurden
  // exportiert".
  if (anzahl > 0) ui::MsgBox(QString::number(anzahl) + T(" Datensätze wurden exportiert"));
}

}  // namespace

void PersonenExportierenStarten() { Exportieren(T("Personen Daten exportieren"), T("Personen"), &PersonenExportieren); }

// Stores callables and opens nothing itself. The lambdas read rights, flags and ids when they are
// called, not when they are registered, so they see the state of that moment.
void DiensteRegistrieren() {
  namespace e = core::einstieg;
  auto& d = core::P().dienste;
  d.registrieren(e::DlgKeyErinnerung, [] { locking::DlgKeyErinnerung::ModalZeigen(); });
  d.registrieren(e::DlgPersAnz, [] { locking::DlgPersAnz::Vorholen(); });
  d.registrieren(e::DlgPersAnz_Entladen, [] { locking::DlgPersAnz::Entladen(); });
  d.registrieren(e::DlgAbfTuerPers, [] { locking::DlgAbfTuerPers::Vorholen(); });
  d.registrieren(e::DlgAbfTuerPers_Entladen, [] { locking::DlgAbfTuerPers::Entladen(); });
  // The door entries are registered by a function of their own, into the same program.
  TuerEintraegeRegistrieren();
  d.registrieren(e::DlgHistory, [] { locking::DlgHistory::Vorholen(); });
  d.registrieren(e::DlgHistory_Entladen, [] { locking::DlgHistory::Entladen(); });
  d.registrieren(e::PersonenImportieren, [] { PersonenImportierenStarten(); });
  d.registrieren(e::PersonenExportieren, [] { PersonenExportierenStarten(); });

  d.registrieren(e::mousemenu_mnuAbfZylPers3, [] { AbfrageAusPlan(); });
  d.registrieren(e::mousemenu_mnuAbfZylPers5, [] { AbfrageAusPlan(); });
  // the key-combination query reads what the cylinder-to-key query reads, under its right
  d.registrieren(e::mousemenu_keykombie, [] {
    if (!core::P().Berechtigung[7]) return core::KeineBerechtigung();
    DlgKeyKombi::Vorholen();
  });
  d.registrieren(e::mousemenu_hist, [] { HistoryAusPlan(); });
  d.registrieren(e::mousemenu_his, [] { HistoryAusPlan(); });
  d.registrieren(e::mousemenu_mnuAllKeyGPersonen, [] { HistoryMitSchluessel(); });
  d.registrieren(e::mousemenu_mnuZylKeyHistory, [] { HistoryMitSchluessel(); });
  d.registrieren(e::mousemenu_mnuPersonenDetailsAnzeigen1, [] {
    auto& p = core::P();
    // An open editor is kept and just refreshes its row, so it is not opened a second time.
    if (p.bPersonenDatenOffen && locking::DlgPersonenDaten::Geladen()) {
      locking::DlgPersonenDaten::Instanz()->ZeileAktualisieren();
      return;
    }
    // The person list is unloaded before the editor opens, so the two do not stand open together.
    if (p.bPersAnzOffen) locking::DlgPersAnz::Entladen();
    locking::DlgPersonenDaten::Vorholen();
  });
  // This entry and the next four act on the loaded editor through AmEditor and have no effect
  // without one.
  d.registrieren(e::mousemenu_mnuZgwKeyDelete, [] { AmEditor([](locking::DlgPersonenDaten* w) { w->DeleteKey(); }); });
  d.registrieren(e::mousemenu_mnuZgwKeyAdd, [] { AmEditor([](locking::DlgPersonenDaten* w) { w->AddKey(); }); });
  d.registrieren(e::mousemenu_mnuZgwKeyDialog, [] { AmEditor([](locking::DlgPersonenDaten* w) { w->ShowKey(); }); });
  d.registrieren(e::mousemenu_mnuPersonDelete, [] { AmEditor([](locking::DlgPersonenDaten* w) { w->PersonLoeschen(); }); });
  d.registrieren(e::mousemenu_mnuPShowZylinder, [] { AmEditor([](locking::DlgPersonenDaten* w) { w->ZylinderZeigen(); }); });
  d.registrieren(e::DlgSchliessplan, [] { SchliessplanOeffnen(false); });
  d.registrieren(e::ZylinderExportieren, [] { Exportieren(T("Zylinder exportieren"), T("Zylinder"), &ZylinderExportieren); });
  d.registrieren(e::SchluesselExportieren, [] {
    Exportieren(T("Schlüssel-Gruppen exportieren"), T("Schlüssel"), &SchluesselgruppenExportieren);
  });
  // The flag is set before the dialog opens, so the dialog can already see that a new group is
  // wanted. The lambda captures nothing and serves three entries.
  auto neueGruppe = [] {
    core::P().bNeueKeyGruppe = true;
    DlgKeyDef::Zeigen(0, 1);
  };
  d.registrieren(e::DlgKeyDef, neueGruppe);
  d.registrieren(e::mousemenu_mnuZylPropertyX, [] {
    // the cylinder of the cylinder list's pressed row
    if (core::P().lZylinderID > 0) DlgZylDef3::Zeigen(core::P().lZylinderID);
  });
  // An id of 0 or less means no key group was picked, and nothing opens; the next entry keeps the
  // same rule.
  d.registrieren(e::mousemenu_nachbest, [] {
    if (core::P().lHistoryKeyNr > 0) dlgkeybestellung::Zeigen(core::P().lHistoryKeyNr);
  });
  d.registrieren(e::mousemenu_mnuAllKeyPropertyGruppe, [] {
    if (core::P().lHistoryKeyNr > 0) DlgKeyDef2::Zeigen(core::P().lHistoryKeyNr);
  });
  d.registrieren(e::mousemenu_mnuNewKeyGroup3, neueGruppe);
  d.registrieren(e::mousemenu_mnuNewKeyGroup5, neueGruppe);
  // Cylinders and key groups ask for right 5, the one that also guards the locking plan; persons
  // ask for right 0.
  d.registrieren(e::ZylinderImportieren, [] { Importieren<DlgImportZylinder>(5, T("Zylinder importieren"), T("Zylinder")); });
  d.registrieren(e::SchluesselImportieren,
                 [] { Importieren<DlgImportKeys>(5, T("Schlüssel-Gruppen importieren"), T("Schlüssel")); });
  d.registrieren(e::DlgAllKey, [] { DlgAllKey::Vorholen(); });
  d.registrieren(e::DlgAllKey_Entladen, [] { DlgAllKey::Entladen(); });
  // This and the next two entries pass events to a window that is already loaded; they do not open
  // it, so callers need not ask first. DlgZylAnz below is handled alike.
  d.registrieren(e::DlgAllKey_BeiSelektierung, [] {
    if (DlgAllKey::Geladen()) DlgAllKey::Instanz()->BeiSelektierung();
  });
  d.registrieren(e::DlgAllKey_Deselect, [] {
    if (DlgAllKey::Geladen()) DlgAllKey::Instanz()->Deselect();
  });
  d.registrieren(e::DlgAllKey_DatenAktualisieren, [] {
    if (DlgAllKey::Geladen()) DlgAllKey::Instanz()->DatenAktualisieren();
  });
  d.registrieren(e::DlgZylAnz, [] { DlgZylAnz::Vorholen(); });
  d.registrieren(e::DlgZylAnz_Entladen, [] { DlgZylAnz::Entladen(); });
  d.registrieren(e::DlgZylAnz_BeiSelektierung, [] {
    if (DlgZylAnz::Geladen()) DlgZylAnz::Instanz()->BeiSelektierung();
  });
  d.registrieren(e::DlgZylAnz_DatenAktualisieren, [] {
    if (DlgZylAnz::Geladen()) DlgZylAnz::Instanz()->DatenAktualisieren();
  });
  d.registrieren(e::DlgGroupEdit, [] { DlgGroupEdit::Vorholen(); });
  d.registrieren(e::dlgschluesseldienst, [] { dlgschluesseldienst::ModalZeigen(); });
  d.registrieren(e::DlgZylEinst, [] { DlgZylEinst::ModalZeigen(); });
  d.registrieren(e::DlgTuerBezEinst, [] { DlgTuerBezEinst::ModalZeigen(); });
  d.registrieren(e::DlgKeyBezEinst, [] { DlgKeyBezEinst::ModalZeigen(); });
  d.registrieren(e::SchliessplanFaerben, [](int tabelle, int32_t farbe) { locking::SchliessplanFaerben(tabelle, farbe); });
  // Opens the same window as the entry DlgSchliessplan, but marked as coming from a plan.
  d.registrieren(e::mousemenu_mnuGruppenSchluessel, [] { SchliessplanOeffnen(true); });
  // The first argument chooses key group (true) or cylinder (false), the second whether the
  // position is kept: the entries ending in 2 pass true there.
  d.registrieren(e::mousemenu_mnuSPzylinderErase, [] { SchliessplanLoeschen(false, false); });
  d.registrieren(e::mousemenu_mnuSPzylinderErase2, [] { SchliessplanLoeschen(false, true); });
  d.registrieren(e::mousemenu_mnuSPzylinderEdit, [] { AmSchliessplan([](DlgSchliessplan* w) { w->ZylinderBearbeiten(); }); });
  d.registrieren(e::mousemenu_mnuSPkeyErase, [] { SchliessplanLoeschen(true, false); });
  d.registrieren(e::mousemenu_mnuSPkeyErase2, [] { SchliessplanLoeschen(true, true); });
  d.registrieren(e::mousemenu_mnuSPkeyEdit, [] { AmSchliessplan([](DlgSchliessplan* w) { w->GruppeBearbeiten(); }); });
  // The flag must be set before Oeffnen, so that the dialog starts in the editing state.
  d.registrieren(e::mousemenu_mnuProperty3, [] {
    core::P().bZylinderBearbeiten = true;
    DlgZylDef2::Oeffnen();
  });
  d.registrieren(e::mousemenu_mnuSymbolBearbeiten3, [] {
    if (core::PlanFenster* f = plan::AktuellerPlan()) f->MapCommand(map::MapBefehl::TextSetzenOderBearbeiten);
    // Runs even if there was no current plan to send the command to.
    plan::PlaeneSpeichern(false);
  });
  // The six text entries differ only in the Textwahl value; TextFuerZylinder does the work,
  // including the cancel entry.
  d.registrieren(e::mousemenu_textzal, [] { TextFuerZylinder(menus::Textwahl::TextZylinder); });
  d.registrieren(e::mousemenu_trenn4, [] { TextFuerZylinder(menus::Textwahl::MitPfeil); });
  d.registrieren(e::mousemenu_text555, [] { TextFuerZylinder(menus::Textwahl::MitLeerzeichen); });
  d.registrieren(e::mousemenu_tttext, [] { TextFuerZylinder(menus::Textwahl::MitBackslash); });
  d.registrieren(e::mousemenu_tttzzz, [] { TextFuerZylinder(menus::Textwahl::MitStrich); });
  d.registrieren(e::mousemenu_abbbruch, [] { TextFuerZylinder(menus::Textwahl::Abbruch); });
  d.registrieren(e::mousemenu_mnuImportLoeschen, [] {
    // MenueQuelle may give null, in which case no column is deleted.
    if (locking::DlgImport* q = locking::DlgImport::MenueQuelle()) q->SpalteLoeschen();
  });
}

}  // namespace locking

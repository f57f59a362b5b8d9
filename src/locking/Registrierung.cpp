#include "locking/Registrierung.h"

#include "core/Meldungen.h"
#include "core/model/Programm.h"
#include "locking/DlgAbfTuerPers.h"
#include "locking/DlgHistory.h"
#include "locking/DlgImportPersons.h"
#include "locking/DlgKeyErinnerung.h"
#include "locking/DlgPersAnz.h"
#include "locking/DlgPersonenDaten.h"
#include "locking/model/Personen.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QFileInfo>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

// The opening of the history from the query windows' menus: the open window only comes
// forward, and takes the handed-over key group.
void HistoryMitSchluessel() {
  if (!core::P().Berechtigung[6]) return core::KeineBerechtigung();
  DlgHistory::Vorholen()->Vorauswahl();
}

// The plan menus' "History": an open window comes forward with its toolbar key pressed.
void HistoryAusPlan() {
  auto& p = core::P();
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
  if (DlgPersonenDaten::Geladen()) f(DlgPersonenDaten::Instanz());
}

}  // namespace

void PersonenImportierenStarten() {
  auto& p = core::P();
  if (!p.Berechtigung[0]) return core::KeineBerechtigung();
  const QString pfad = ui::DateiOeffnen(T("Personen Daten importieren"), T("Text (*.txt)|*.txt|Alle (*.*)|*.*"),
                                        p.sProgrammverzeichnis, T("Personen"));
  p.sDateiname = pfad;
  if (pfad.isEmpty() || !QFileInfo::exists(pfad)) {
    p.sDateiname.clear();
    return;
  }
  DlgImportPersons::Oeffnen(pfad);
}

void PersonenExportierenStarten() {
  auto& p = core::P();
  const QString pfad = ui::DateiSpeichern(T("Personen Daten exportieren"), T("Text (*.txt)|*.txt"),
                                    p.sProgrammverzeichnis, T("Personen"));
  if (pfad.isEmpty()) return;
  int64_t anzahl = 0;
  QString fehler;
  if (!PersonenExportieren(p.dbMarina, pfad, &anzahl, &fehler)) {
    ui::MsgBox(fehler);
    return;
  }
  if (anzahl > 0) ui::MsgBox(QString::number(anzahl) + T(" Datensätze wurden exportiert"));
}

void DiensteRegistrieren() {
  namespace e = core::einstieg;
  auto& d = core::P().dienste;
  d.registrieren(e::DlgKeyErinnerung, [] { locking::DlgKeyErinnerung::ModalZeigen(); });
  d.registrieren(e::DlgPersAnz, [] { locking::DlgPersAnz::Vorholen(); });
  d.registrieren(e::DlgPersAnz_Entladen, [] { locking::DlgPersAnz::Entladen(); });
  d.registrieren(e::DlgAbfTuerPers, [] { locking::DlgAbfTuerPers::Vorholen(); });
  d.registrieren(e::DlgAbfTuerPers_Entladen, [] { locking::DlgAbfTuerPers::Entladen(); });
  d.registrieren(e::DlgHistory, [] { locking::DlgHistory::Vorholen(); });
  d.registrieren(e::DlgHistory_Entladen, [] { locking::DlgHistory::Entladen(); });
  d.registrieren(e::PersonenImportieren, [] { PersonenImportierenStarten(); });
  d.registrieren(e::PersonenExportieren, [] { PersonenExportierenStarten(); });

  d.registrieren(e::mousemenu_mnuAbfZylPers3, [] { AbfrageAusPlan(); });
  d.registrieren(e::mousemenu_mnuAbfZylPers5, [] { AbfrageAusPlan(); });
  d.registrieren(e::mousemenu_hist, [] { HistoryAusPlan(); });
  d.registrieren(e::mousemenu_his, [] { HistoryAusPlan(); });
  d.registrieren(e::mousemenu_mnuAllKeyGPersonen, [] { HistoryMitSchluessel(); });
  d.registrieren(e::mousemenu_mnuZylKeyHistory, [] { HistoryMitSchluessel(); });
  d.registrieren(e::mousemenu_mnuPersonenDetailsAnzeigen1, [] {
    auto& p = core::P();
    if (p.bPersonenDatenOffen && locking::DlgPersonenDaten::Geladen()) {
      locking::DlgPersonenDaten::Instanz()->ZeileAktualisieren();
      return;
    }
    if (p.bPersAnzOffen) locking::DlgPersAnz::Entladen();
    locking::DlgPersonenDaten::Vorholen();
  });
  d.registrieren(e::mousemenu_mnuZgwKeyDelete, [] { AmEditor([](locking::DlgPersonenDaten* w) { w->DeleteKey(); }); });
  d.registrieren(e::mousemenu_mnuZgwKeyAdd, [] { AmEditor([](locking::DlgPersonenDaten* w) { w->AddKey(); }); });
  d.registrieren(e::mousemenu_mnuZgwKeyDialog, [] { AmEditor([](locking::DlgPersonenDaten* w) { w->ShowKey(); }); });
  d.registrieren(e::mousemenu_mnuPersonDelete, [] { AmEditor([](locking::DlgPersonenDaten* w) { w->PersonLoeschen(); }); });
  d.registrieren(e::mousemenu_mnuPShowZylinder, [] { AmEditor([](locking::DlgPersonenDaten* w) { w->ZylinderZeigen(); }); });
  d.registrieren(e::mousemenu_mnuImportLoeschen, [] {
    if (locking::DlgImportPersons* q = locking::DlgImportPersons::MenueQuelle()) q->SpalteLoeschen();
  });
}

}  // namespace locking

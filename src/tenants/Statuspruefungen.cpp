/*
 * Runs the berth checks around a login and enters the tenant services in the program's registry.
 * The two due-date checks share one path: a trial opening of the archive file, a list of berths
 * due by today, a question for each berth, and a call into the core for the confirmed ones. Berths
 * whose date could not be read are reported together at the end. The start-up colouring reads its
 * flags first and loads the viewer's state only when at least one is set.
 */
#include "tenants/Statuspruefungen.h"

#include "core/model/Archiv.h"
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "tenants/StatusViewer.h"
#include "tenants/model/Statusfarben.h"
#include "tenants/model/Statuspruefung.h"

namespace tenants {

namespace {

namespace L = spalten::marina::Liegeplatz;

// The archive file opens (and is created when missing); else a message and the check is skipped.
bool ArchivBereit(const char* datei) {
  // The database is closed again at once, as this is only a trial: a failure shows up before the
  // first question instead of after a Yes.
  try {
    db::Database::Open(vb::DateiFinden(core::P().sDatenverzeichnis, QString::fromUtf8(datei))).Close();
    return true;
  } catch (const db::Fehler& e) {
    ui::MsgBox(e.meldung() + QStringLiteral("\nDie Prüfung nach der Anmeldung wird übergangen."));
    return false;
  }
}

// The text in was becomes the subject of the sentence, so it must be singular, such as "Das
// Kündigungsdatum".
void Ungueltige(const QStringList& plaetze, const QString& was) {
  if (plaetze.isEmpty()) return;
  ui::MsgBox(QStringLiteral("%1 ist bei folgenden Plätzen kein gültiges Datum; sie wurden übergangen: %2")
                 .arg(was, plaetze.join(QStringLiteral(", "))));
}

bool Frage(const QString& text) { return ui::MsgBox(text, ui::vbYesNo, QStringLiteral("Hinweis")) == ui::vbYes; }

}  // namespace

// Asks and acts in the same pass, unlike GeKundigt(), which collects the answers first. A No
// leaves the berth as it is, and a failure is reported without ending the loop.
void Freisteller() {
  if (!ArchivBereit("freistellung.mdb")) return;
  const Faelligkeiten f = FaelligePlaetze(L::Freistellung, QDate::currentDate());
  for (const FaelligerPlatz& platz : f.faellig) {
    if (!Frage(QStringLiteral("Freistellung für PlatzNr: ") + platz.bezeichnung + QStringLiteral(" ist Abgelaufen! > Ausbuchen ?")))
      continue;
    QString fehler;
    if (!core::FreistellungBeenden(platz.id, platz.datum, &fehler))
      ui::MsgBox(QStringLiteral("Die Freistellung von Platz %1 konnte nicht beendet werden:\n%2").arg(platz.bezeichnung, fehler));
  }
  Ungueltige(f.ungueltig, QStringLiteral("Das Datum der Freistellung"));
}

void GeKundigt() {
  if (!ArchivBereit("PlatzHistorie.mdb")) return;
  const Faelligkeiten f = FaelligePlaetze(L::Gekuendet, QDate::currentDate());
  // every question first; the confirmed records are known by their key
  QList<FaelligerPlatz> bestaetigt;
  for (const FaelligerPlatz& platz : f.faellig)
    if (Frage(QStringLiteral("Kündigungsdatum für PlatzNr: ") + platz.bezeichnung +
              QStringLiteral(" ist Überschritten! > Ausbuchen ?")))
      bestaetigt << platz;
  // Each berth is booked out by its own call, so one failure gives a message and the remaining
  // berths are still tried.
  for (const FaelligerPlatz& platz : bestaetigt) {
    QString fehler;
    core::Ausbuchung a;
    a.liegeplatzId = platz.id;
    a.grund = QString::fromUtf16(core::kGrundErledigt);
    a.gezeigt = {{L::Gekuendet, platz.datum}};  // the notice date the question named
    if (!core::Ausbuchen(a, &fehler))
      ui::MsgBox(QStringLiteral("Platz %1 konnte nicht ausgebucht werden:\n%2").arg(platz.bezeichnung, fehler));
  }
  Ungueltige(f.ungueltig, QStringLiteral("Das Kündigungsdatum"));
}

void PRGstarter() {
  QStringList meldungen;
  const std::array<bool, 11> start = core::StartflagsLesen(core::P().sDatenverzeichnis, &meldungen);
  // Messages from reading the flags appear even when no flag is set.
  if (!meldungen.isEmpty()) ui::MsgBox(meldungen.join(u'\n'));
  bool eine = false;
  for (bool s : start) eine = eine || s;
  if (!eine) return;  // nothing flagged: nothing loads, no checker
  // the viewer's settings and the occupancy marker before the first walk
  if (!StatusViewerLaden()) return;
  // The walks follow the order of Startreihenfolge(), not that of the flags; s.flag indexes the
  // start flags, s.zeile the viewer's rows.
  for (const Startfaerbung& s : Startreihenfolge()) {
    if (!start[static_cast<size_t>(s.flag)]) continue;
    const Statuszeile& z = Statuszeilen().at(s.zeile);
    // Rows 0 to 5 get a category test built from the row number, later rows bring their own: row 5
    // uses KategoriePruefung(5, true), row 6 its z.pruefung.
    StatusFaerben(s.zeile < 6 ? KategoriePruefung(s.zeile, true) : z.pruefung, z.layer,
                  Bildfarbe(StatusDaten().werte, z.bild), false);
  }
}

// Registering runs none of the checks; each lambda does its work only when its entry is called.
void DiensteRegistrieren() {
  core::Dienste& d = core::P().dienste;
  d.registrieren(core::einstieg::Freisteller, [] { Freisteller(); });
  d.registrieren(core::einstieg::GeKundigt, [] { GeKundigt(); });
  d.registrieren(core::einstieg::PRGstarter, [] { PRGstarter(); });
  d.registrieren(core::einstieg::StatusViewer, [] { StatusViewer::Zeigen(); });
}

}  // namespace tenants

/*
 * Exports the berth data in two steps: the first reads the definition and asks for the target, the
 * second writes the file and reports. The path travels between them in the shared sDateiname, the
 * definition as an argument, so sDateiname must be set before mach_Liegeplatzexport is called.
 */
#include "letters/Datenexportlauf.h"

#include "core/DlgDBStatus.h"
#include "core/model/Programm.h"
#include "letters/model/Datenexport.h"
#include "platform/ui/Dialoge.h"

#include <QLabel>
#include <QStringList>

namespace letters {

void LiegeplatzdatenExportieren() {
  auto& p = core::P();
  QString fehler;
  const auto definition = KIMlesen(p.sProgrammverzeichnis, &fehler);
  if (!definition) {
    ui::MsgBox(fehler.isEmpty() ? KimIniFehltText() : KimIniFehltText() + QStringLiteral("\n\n") + fehler, ui::vbExclamation);
    return;
  }
  const QString filter = ExportFilter(definition->at(0));
  // Cleared before the dialog, so a cancelled choice leaves it empty and not on the file of an
  // earlier run.
  p.sDateiname.clear();
  // no title and no default extension: the name is taken as typed ("Marina" stays without one)
  const QString pfad =
      ui::DateiSpeichern(QString(), filter, DefinitionsOrdner(p.sDatenverzeichnis), QStringLiteral("Marina"));
  if (pfad.isEmpty()) return;
  p.sDateiname = pfad;
  mach_Liegeplatzexport(*definition);
}

void mach_Liegeplatzexport(const QStringList& definition) {
  auto& p = core::P();
  core::WarteFensterZeigen(QStringLiteral("Daten werden Geschrieben........."));
  core::DlgDBStatus::Instanz()->Progress(0);
  Exportbericht bericht;
  QString fehler;
  // the bar shows the share of the records written
  const bool ok = LiegeplatzExport(
      p.dbMarina, definition, p.sDateiname, [](int prozent) { core::DlgDBStatus::Instanz()->Progress(prozent); },
      &bericht, &fehler);
  // The wait window goes before the outcome is examined, so it is closed on failure too and does
  // not stand beside the message boxes.
  core::DlgDBStatus::Entladen();
  if (!ok) {
    ui::MsgBox(fehler, ui::vbCritical);
    return;
  }
  ui::MsgBox(QStringLiteral("Datei wurde Erfolgreich Generiert!"));
  const QString hinweis = bericht.Meldung();
  if (!hinweis.isEmpty()) ui::MsgBox(hinweis, ui::vbInformation);
}

}  // namespace letters

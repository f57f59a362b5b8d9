// The berth data export run of the main menu's "Liegeplatzdaten": reads the active definition
// (kim.ini), asks for the target file, writes it behind the wait window and confirms.
#pragma once

#include <QStringList>

namespace letters {

// "Liegeplatzdaten": the whole run, one user action.
void LiegeplatzdatenExportieren();
// Writes the file named by sDateiname from the definition; the run calls it after the dialog.
void mach_Liegeplatzexport(const QStringList& definition);

}  // namespace letters

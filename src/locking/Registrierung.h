// The locking part's entries in the registry: the person windows, the queries, the key
// reminder, the person import and export, and the context-menu entries acting on them.
#pragma once

namespace locking {

void DiensteRegistrieren();

// "Datei" > "Import" > "Personen Daten": the file chosen (sDateiname) and, when it exists,
// the import dialog. Persons need the right "Personen hinzufügen".
void PersonenImportierenStarten();
// "Datei" > "Export" > "Personen Daten": the export file chosen and written.
void PersonenExportierenStarten();

}  // namespace locking

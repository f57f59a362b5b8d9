// "Personen Daten importieren": the import dialog of persons. The file's columns are dragged
// from the preview (Grid1) onto the target fields (Grid2); "OK" stores one person per record.
// The file is read once when the dialog opens (the path is captured then).
#pragma once

#include "locking/model/Import.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace locking {

class DlgImportPersons : public QDialog {
  Q_OBJECT
 public:
  // Reads and scans the file; a file without records or with more than 20 columns gets its
  // message and no dialog (nullptr).
  static DlgImportPersons* Oeffnen(const QString& pfad);
  // The import dialog whose target grid popped the menu "Import" last.
  static DlgImportPersons* MenueQuelle() { return s_menueQuelle.data(); }

  grid::FlexGrid* Grid1;  // the file's columns
  grid::FlexGrid* Grid2;  // the target fields
  QPushButton* OKButton;
  QPushButton* CancelButton;

  int iSpalte = 0;
  const std::array<int, 13>& iZuordnung() const { return zuordnung_; }

  // Assigns file column `iSpalte` to target `ziel` (as the drop does).
  void Zuordnen(int ziel);
  // Clears target `iSpalte`'s rows and assignment.
  void SpalteLoeschen();
  void OKButton_Click();

 private:
  DlgImportPersons(const QString& text, const ImportForm& form);
  QString text_;
  ImportForm form_;
  std::array<int, 13> zuordnung_{};
  static inline QPointer<DlgImportPersons> s_menueQuelle;
};

}  // namespace locking

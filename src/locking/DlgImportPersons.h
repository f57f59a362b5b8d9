// The import dialogs of the locking part: "Personen Daten importieren", "Zylinder importieren"
// and "Schlüssel-Gruppen importieren". The file's columns are dragged from the preview (Grid1)
// onto the target fields (Grid2); "OK" stores one row per record, all in one transaction. The
// file is read once when the dialog opens (the path is captured then).
#pragma once

#include "locking/model/Import.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <vector>

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace locking {

class DlgImport : public QDialog {
  Q_OBJECT
 public:
  // The import dialog whose target grid popped the menu "Import" last.
  static DlgImport* MenueQuelle() { return s_menueQuelle.data(); }

  grid::FlexGrid* Grid1;  // the file's columns
  grid::FlexGrid* Grid2;  // the target fields
  QPushButton* OKButton;
  QPushButton* CancelButton;

  int iSpalte = 0;
  const std::vector<int>& iZuordnung() const { return zuordnung_; }

  // Assigns file column `iSpalte` to target `ziel` (as the drop does).
  void Zuordnen(int ziel);
  // Clears target `iSpalte`'s rows and assignment.
  void SpalteLoeschen();
  void OKButton_Click();

 protected:
  DlgImport(const char* name, const QString& titel, const QStringList& ziele, const QString& text, const ImportForm& form);
  // Stores the records; false with the message when the file is damaged (nothing stored).
  virtual bool Importieren(int64_t* anzahl, QString* fehler) = 0;
  // The message after the import comes once the dialog is closed (key groups).
  bool schliessenVorMeldung_ = false;
  // Reads and scans the file against the field count of its format; false after the message
  // for a file without records, with more than 20 columns or damaged.
  static bool Lesen(const QString& pfad, int feldzahl, QString* text, ImportForm* form);
  template <class D>
  static D* Zeigen(const QString& pfad) {
    QString text;
    ImportForm form;
    if (!Lesen(pfad, D::kFeldzahl, &text, &form)) return nullptr;
    auto* d = new D(text, form);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->zeigen();
    return d;
  }

  QString text_;
  ImportForm form_;
  std::vector<int> zuordnung_;

 private:
  void zeigen();
  static inline QPointer<DlgImport> s_menueQuelle;
};

class DlgImportPersons : public DlgImport {
  Q_OBJECT
 public:
  static constexpr int kFeldzahl = kPersonFelder;
  static DlgImportPersons* Oeffnen(const QString& pfad) { return Zeigen<DlgImportPersons>(pfad); }
  DlgImportPersons(const QString& text, const ImportForm& form);

 protected:
  bool Importieren(int64_t* anzahl, QString* fehler) override;
};

class DlgImportZylinder : public DlgImport {
  Q_OBJECT
 public:
  static constexpr int kFeldzahl = kZylinderFelder;
  static DlgImportZylinder* Oeffnen(const QString& pfad) { return Zeigen<DlgImportZylinder>(pfad); }
  DlgImportZylinder(const QString& text, const ImportForm& form);

 protected:
  bool Importieren(int64_t* anzahl, QString* fehler) override;
};

class DlgImportKeys : public DlgImport {
  Q_OBJECT
 public:
  static constexpr int kFeldzahl = kGruppenFelder;
  static DlgImportKeys* Oeffnen(const QString& pfad) { return Zeigen<DlgImportKeys>(pfad); }
  DlgImportKeys(const QString& text, const ImportForm& form);

 protected:
  bool Importieren(int64_t* anzahl, QString* fehler) override;
};

}  // namespace locking

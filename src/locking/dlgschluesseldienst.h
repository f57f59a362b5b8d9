// "Schlüsseldienst Information": the locksmith's address in lieferant.bez of the data
// directory, eight quoted items (firm, address, postcode, town, telephone, fax, e-mail,
// contact). A missing or short file shows empty fields.
#pragma once

#include "core/Fenster.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace locking {

class dlgschluesseldienst : public QDialog, public core::EinzelFenster<dlgschluesseldienst> {
  Q_OBJECT
 public:
  dlgschluesseldienst();
  std::array<QLineEdit*, 8> Text{};  // Text1 .. Text8
  QPushButton* OKButton;
  QPushButton* CancelButton;
  void OKButton_Click();

 private:
  bool unlesbar_ = false;  // the file could not be read: it is not overwritten
};

// The eight items of lieferant.bez; `unlesbar` when the file exists but cannot be read;
// `fehler` naming it then, and when it is damaged (fewer than eight items among them; all
// eight then empty).
QStringList LieferantLesen(const QString& datenverzeichnis, bool* unlesbar = nullptr, QString* fehler = nullptr);

}  // namespace locking

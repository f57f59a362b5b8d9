/*
 * Lets the user map the columns of an import file to target fields by dragging, then stores the
 * records as persons, cylinders or key groups. The base dialog handles reading, preview, mapping
 * and OK; the derived classes supply the target headings and the import call. The text and form
 * that Lesen delivers feed the preview and, on OK, the import together with zuordnung_. iSpalte
 * carries a column from a mouse press to the later drop or menu action, so it means a file column
 * after a press in Grid1 and a target after one in Grid2.
 */
#include "locking/DlgImportPersons.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/model/Programm.h"
#include "locking/Gitter.h"
#include "locking/model/Personen.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QPushButton>
#include <algorithm>
#include <QVBoxLayout>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
constexpr int32_t kZielFarbe = 0xC0FFC0;
}  // namespace

// Reading, decoding and scanning must all succeed before *text is set; a failure at any stage
// shows its message and makes Zeigen return nullptr without building a dialog.
bool DlgImport::Lesen(const QString& pfad, int feldzahl, QString* text, ImportForm* form) {
  QByteArray bytes;
  QString fehler;
  if (!vb::DateiLesen(pfad, &bytes, &fehler)) {
    ui::MsgBox(fehler);
    return false;
  }
  const std::optional<QString> gelesen = ImportText(bytes, &fehler);
  if (!gelesen || !ImportScannen(*gelesen, form, &fehler, feldzahl)) {
    ui::MsgBox(fehler);
    return false;
  }
  *text = *gelesen;
  return true;
}

void DlgImport::zeigen() { core::FensterZeigen(this); }

DlgImport::DlgImport(const char* name, const QString& titel, const QStringList& ziele, const QString& text,
                     const ImportForm& form)
    : QDialog(nullptr), text_(text), form_(form) {
  core::DialogEinrichten(this, name, titel);
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Grid2 = core::Element<grid::FlexGrid>(this, "Grid2");
  Grid1->setMinimumSize(core::Pixel(9000), core::Pixel(1900));
  Grid2->setMinimumSize(core::Pixel(9000), core::Pixel(1900));
  OKButton = core::Knopf(this, "OKButton", "OK");
  CancelButton = core::Knopf(this, "CancelButton", "Abbrechen");
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Grid1);
  lay->addWidget(Grid2);
  lay->addLayout(core::KnopfZeile({OKButton, CancelButton}));
  const int n = static_cast<int>(ziele.size());
  // The index is the target's position in the headings, the value a file column counted from 0.
  zuordnung_.assign(static_cast<size_t>(n), kNichtZugeordnet);

  // the targets
  Grid2->setCols(n);
  // One heading row plus the six rows Zuordnen fills: the column title and five preview records.
  Grid2->setRows(7);
  Grid2->setFixedCols(0);
  Grid2->setFixedRows(1);
  for (int k = 0; k < n; ++k) {
    Grid2->setTextMatrix(0, k, ziele.at(k));
    Grid2->setCellBackColor(0, k, kZielFarbe);
  }
  // the preview: 20 columns whatever the file has, at most 5 records
  Grid1->setCols(kImportSpaltenMax);
  Grid1->setFixedCols(0);
  Grid1->setFixedRows(1);
  const auto vorschau = ImportVorschau(text_, form_, 5);
  // Five records need only 6 rows, so the minimum of 7 applies, and Zuordnen can read rows 0 to 5
  // even if the file holds a single record.
  Grid1->setRows(std::max<int>(7, static_cast<int>(vorschau.size()) + 1));
  for (int c = 1; c <= form_.spalten; ++c) Grid1->setTextMatrix(0, c - 1, QStringLiteral("Spalte %1").arg(c));
  for (size_t r = 0; r < vorschau.size(); ++r)
    for (int c = 0; c < vorschau[r].size(); ++c) Grid1->setTextMatrix(static_cast<int>(r) + 1, c, vorschau[r].at(c));

  connect(Grid1, &grid::FlexGrid::MouseDown, this, [this](int button, int, int, int col) {
    iSpalte = col;
    if (button == 1) Grid1->Drag();
  });
  // Only a drag from Grid1 counts, because only then does iSpalte hold a file column.
  connect(Grid2, &grid::FlexGrid::DragDrop, this, [this](QWidget* quelle, int, int col) {
    if (quelle == Grid1) Zuordnen(col);
  });
  // Every press on a column notes the target; button 2 also opens the menu. s_menueQuelle is set
  // before the call so that MenueQuelle() already names this dialog while the menu runs.
  connect(Grid2, &grid::FlexGrid::MouseDown, this, [this](int button, int, int, int col) {
    if (col < 0) return;
    iSpalte = col;
    if (button != 2) return;
    s_menueQuelle = this;
    core::P().dienste.aufrufen(core::einstieg::mousemenu_mnuImport);
  });
  connect(OKButton, &QPushButton::clicked, this, core::Abgesichert([this] { OKButton_Click(); }));
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    close();
    core::HauptfensterFokus();
  });
}

// Example: iSpalte 2 dropped on target 0 sets zuordnung_[0] to 2 and copies Grid1's rows 0 to 5
// into Grid2's rows 1 to 6, so "Spalte 3" appears under the heading. A later drop on the same
// target replaces the earlier one, and one file column may serve several targets.
void DlgImport::Zuordnen(int ziel) {
  if (ziel < 0 || ziel >= static_cast<int>(zuordnung_.size()) || iSpalte < 0 || iSpalte >= kImportSpaltenMax) return;
  zuordnung_[static_cast<size_t>(ziel)] = iSpalte;
  for (int y = 0; y < 6; ++y) Grid2->setTextMatrix(y + 1, ziel, Grid1->TextMatrix(y, iSpalte));
}

// iSpalte is read as a target here, hence the bound is the number of targets and not
// kImportSpaltenMax.
void DlgImport::SpalteLoeschen() {
  if (iSpalte < 0 || iSpalte >= static_cast<int>(zuordnung_.size())) return;
  for (int y = 1; y <= 6; ++y) Grid2->setTextMatrix(y, iSpalte, QString());
  zuordnung_[static_cast<size_t>(iSpalte)] = kNichtZugeordnet;
}

// With no target assigned OK simply closes. A failed import leaves the dialog open with its
// mapping intact.
void DlgImport::OKButton_Click() {
  if (std::all_of(zuordnung_.begin(), zuordnung_.end(), [](int j) { return j == kNichtZugeordnet; })) {
    close();
    return;
  }
  int64_t anzahl = 0;
  QString fehler;
  if (!Importieren(&anzahl, &fehler)) {
    ui::MsgBox(fehler);
    return;
  }
  const QString meldung = QString::number(anzahl) + T(" Datensätze wurden importiert");
  // Taken into a local because Zeigen sets WA_DeleteOnClose: after close() only locals are used.
  const bool danach = schliessenVorMeldung_;
  if (!danach) ui::MsgBox(meldung);
  close();
  if (danach) ui::MsgBox(meldung);
  core::HauptfensterFokus();
}

// Position is the only link between a heading and its field, so N has to match the number of
// headings the constructor passes, and their order the field order of the import function.
template <size_t N>
std::array<int, N> Feldzuordnung(const std::vector<int>& z) {
  std::array<int, N> a{};
  for (size_t i = 0; i < N; ++i) a[i] = i < z.size() ? z[i] : kNichtZugeordnet;
  return a;
}

DlgImportPersons::DlgImportPersons(const QString& text, const ImportForm& form)
    : DlgImport("DlgImportPersons", T("Personen Daten importieren"), PersonKoepfe().mid(0, 13), text, form) {}

bool DlgImportPersons::Importieren(int64_t* anzahl, QString* fehler) {
  return PersonenImportieren(core::P().dbMarina, text_, form_, Feldzuordnung<13>(zuordnung_), anzahl, fehler);
}

DlgImportZylinder::DlgImportZylinder(const QString& text, const ImportForm& form)
    : DlgImport("DlgImportZylinder", T("Zylinder importieren"),
                {T("Bezeichnung"), T("Typ"), T("Färbung"), T("Länge"), T("Sonderausst."), T("Zylinder-Nr."), T("Eigenschlüssel")},
                text, form) {}

bool DlgImportZylinder::Importieren(int64_t* anzahl, QString* fehler) {
  return ZylinderImportieren(core::P().dbMarina, text_, form_, Feldzuordnung<7>(zuordnung_), anzahl, fehler);
}

DlgImportKeys::DlgImportKeys(const QString& text, const ImportForm& form)
    : DlgImport("DlgImportKeys", T("Schlüssel-Gruppen importieren"), {T("Bezeichnung"), T("Schlüssel-Nr."), T("Anzahl")}, text,
                form) {
  schliessenVorMeldung_ = true;
}

bool DlgImportKeys::Importieren(int64_t* anzahl, QString* fehler) {
  return SchluesselgruppenImportieren(core::P().dbMarina, text_, form_, Feldzuordnung<3>(zuordnung_), anzahl, fehler);
}

}  // namespace locking

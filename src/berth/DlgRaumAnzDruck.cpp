// The menu "Optionen" of DlgRaumAnz: "Liste Drucken", "Platzdaten Drucken" and
// "Serienbrief Erstellen".
#include "berth/DlgRaumAnz.h"

#include "core/DlgRVPrint.h"
#include "core/Fensterhilfen.h"
#include "core/Meldungen.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>

namespace berth {

// Rebuilds the preview's table from the grid as it stands. The old table is cleared first, the
// columns are set before the cells, and the preview is refreshed at the end.
void DlgRaumAnz::listdruck_Click() {
  if (!core::P().Berechtigung[9]) {
    core::KeineBerechtigung();
    return;
  }
  core::DlgRVPrint* vorschau = core::DlgRVPrint::Zeigen(core::Hauptfenster());
  print::CrvPrint* rv = vorschau->rv;
  rv->SetLayout(0);
  rv->ClearTable();
  rv->SetTitle(QStringLiteral("Liegeplätze"));
  // Columns 2 and 3 hold internal keys and stay out of the print.
  for (int c = 0; c < 2; ++c) {
    Grid1->setCol(c);
    // A quarter of the width on screen: 1200 becomes 300.
    rv->AddColumn(vb::CLng(Grid1->ColWidth(c) / 4.0), Grid1->TextMatrix(0, c));
  }
  for (int r = 1; r < Grid1->Rows(); ++r) {
    rv->AddCell(Grid1->TextMatrix(r, 0));
    rv->AddCell(Grid1->TextMatrix(r, 1));
  }
  vorschau->DatenAktualisieren();
}

void DlgRaumAnz::platzdruck_Click() {
  if (Grid1->TextMatrix(1, 0).isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Liegeplätze in Tabelle!"), ui::vbOKOnly);
    return;
  }
  if (!core::P().Berechtigung[9]) {
    core::KeineBerechtigung();
    return;
  }
  // each row's berth by its key column
  std::vector<QString> ids;
  // Taken from the key column, not the displayed number; a row without a berth contributes
  // whatever its key cell holds, possibly an empty text.
  for (int r = 1; r < Grid1->Rows(); ++r) ids.push_back(Grid1->TextMatrix(r, 3));

  core::DlgRVPrint* vorschau = core::DlgRVPrint::Zeigen(core::Hauptfenster());
  vorschau->Check1->hide();
  print::CrvPrint* rv = vorschau->rv;
  rv->SetLayout(0);
  rv->ClearTable();
  rv->SetTitle(QStringLiteral("Liegeplatzliste"));
  static const char* const kKoepfe[9] = {"PlatzNr", "Hafen", "Mieter", "Strasse", "Nat.",
                                         "Plz",     "Ort",   "Schiffstype", "Kennzeichen"};
  // Divisors of the standard column width, in step with kKoepfe: a larger one makes a narrower
  // column, so "Strasse" gets a half and "Nat." a sixth.
  static const int kTeiler[9] = {5, 4, 2, 2, 6, 6, 4, 4, 4};
  for (int c = 0; c < 9; ++c)
    rv->AddColumn(vb::CLng(static_cast<double>(grid::FlexGrid::kStandardSpaltenbreite) / kTeiler[c]),
                  QString::fromUtf8(kKoepfe[c]));
  // the cells go into the print whole, as they were read (thousands of rows)
  rv->AddCells(PlatzdatenDruck(ids));
  vorschau->DatenAktualisieren();
}

QList<QPair<QString, int64_t>> DlgRaumAnz::Platzliste() const {
  QList<QPair<QString, int64_t>> zeilen;
  for (int r = 1; r < Grid1->Rows(); ++r) {
    bool ok = false;
    // A key of " 17 " gives 17; an empty, non-numeric or negative one gives 0. The row is kept
    // either way, so the result matches the grid row for row.
    const qlonglong id = Grid1->TextMatrix(r, 3).trimmed().toLongLong(&ok);
    zeilen.append({Grid1->TextMatrix(r, 0), ok && id > 0 ? static_cast<int64_t>(id) : 0});
  }
  return zeilen;
}

void DlgRaumAnz::serienbiref3_Click() {
  if (Grid1->TextMatrix(1, 0).isEmpty()) {
    ui::MsgBox(QStringLiteral("keine Liegeplätze gewählt!"), ui::vbOKOnly);
    return;
  }
  // Hidden just when the service was run, and not closed: no closeEvent follows, so the list and
  // the open flag remain.
  if (core::P().dienste.aufrufen(core::einstieg::serienbrief)) hide();
}

}  // namespace berth

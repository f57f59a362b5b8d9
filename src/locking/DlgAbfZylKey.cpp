/*
 * Searches the key groups for the cylinders selected on the plans and shows them in a grid of four
 * columns, inside the frame that Zylinderabfrage provides. Command2_Click fills the grid and
 * lGruppenID_ in the same order; a right click uses that order to find the group's id and hands it
 * to the menu in p.lHistoryKeyNr. Printing takes the grid's cells as they stand.
 */
#include "locking/DlgAbfZylKey.h"

#include "core/Aktion.h"
#include "core/DlgRVPrint.h"
#include "core/model/Programm.h"
#include "locking/DlgAbfTuerPers.h"
#include "locking/Gitter.h"
#include "locking/model/Zylinderwahl.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/CrvPrint.h"

#include <QEvent>
#include <QListWidget>
#include <cmath>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

// The result grid's width in twips; its columns take 1, 4, 3 and 2 tenths of it.
constexpr int kGitterBreite = 4935;
// The shares add up to 10, so the columns together fill the grid.
constexpr int kZehntel[4] = {1, 4, 3, 2};

const QStringList& Koepfe() {
  static const QStringList k{T("Nr."), T("Bezeichnung"), T("S-Nummer"), T("Anzahl")};
  return k;
}

}  // namespace

DlgAbfZylKey::DlgAbfZylKey()
    : Zylinderabfrage("DlgAbfZylKey", T("Zylinder - Schlüssel - Abfrage"), T("Gruppen-Schlüssel"), kGitterBreite, false,
                      &core::ProgrammZustand::bAbfZylKeyOffen, 13) {
  KopfzeileSetzen(Tabelle1, Koepfe());
  // The widths come out as 494 (from 493.5), 1974, 1480 (from 1480.5) and 987, which is exactly
  // 4935 again.
  for (int c = 0; c < 4; ++c) {
    Tabelle1->setColAlignment(c, grid::flexAlignLeftCenter);
    // tenths of the width, halves to the even number
    Tabelle1->setColWidth(c, static_cast<int>(std::nearbyint(kGitterBreite * kZehntel[c] / 10.0)));
  }
  core::AktionAusfuehren([this] { Command2_Click(); });
}

// Each return to the window puts the mark on row 1. The event is still passed on, because QDialog
// does its own work with it.
bool DlgAbfZylKey::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) ZeileMarkieren(Tabelle1, 1, 3);
  return QDialog::event(e);
}

void DlgAbfZylKey::Command2_Click() {
  auto& p = core::P();
  p.lPersonNr = 0;
  ListTuer->clear();
  KopfzeileSetzen(Tabelle1, Koepfe());
  iZylinderID_.clear();
  lGruppenID_.clear();
  if (!SelektierteZylinderZeigen(ListTuer, iZylinderID_)) return;
  const std::vector<SchluesselZeile> gruppen = GruppenFuerZylinder(p.dbMarina, iZylinderID_);
  // Without groups the grid keeps what KopfzeileSetzen left, and lGruppenID_ stays empty.
  if (gruppen.empty()) return;
  std::vector<QString> zellen(Koepfe().begin(), Koepfe().end());
  // The cells run row by row with the headings first: two groups need (2 + 1) * 4 = 12 strings.
  zellen.reserve((gruppen.size() + 1) * 4);
  for (size_t k = 0; k < gruppen.size(); ++k) {
    const SchluesselZeile& g = gruppen[k];
    // a group without running number shows the added row's first text "0" from row 2 on
    zellen.push_back(g.nullNummer ? (k == 0 ? QString() : T("0")) : g.spalten[0]);
    for (size_t c = 1; c < 4; ++c) zellen.push_back(g.spalten[c]);
    lGruppenID_.push_back(g.id);
  }
  Tabelle1->ZellenSetzen(std::move(zellen));
  ZeileMarkieren(Tabelle1, 1, 3);
}

void DlgAbfZylKey::Tabelle1_MouseDown(int button, int row) {
  // Only the right button opens the menu, and row 0 holds the headings.
  if (button != 2 || row < 1) return;
  ZeileMarkieren(Tabelle1, row, 3);
  // Data rows start at 1 and the ids at 0, so row 1 reads the first id.
  const size_t k = static_cast<size_t>(Tabelle1->Row() - 1);
  auto& p = core::P();
  // the empty row of a result without groups hands over no group
  p.lHistoryKeyNr = k < lGruppenID_.size() ? static_cast<int32_t>(lGruppenID_[k]) : 0;
  if (p.lHistoryKeyNr < 1) return;
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuAbfZylKey);
}

void DlgAbfZylKey::Command3_Click() {
  core::DlgRVPrint* d = AbfrageDruckBeginnen(ListTuer, T("Ergebnisliste Abfrage Zylinder->Schlüssel"));
  if (!d) return;
  print::CrvPrint* rv = d->rv;
  const char* const koepfe[4] = {"Nr", "Bezeichnung", "S-Nummer", "Anzahl"};
  for (int c = 0; c < 4; ++c) rv->AddColumn(Druckbreite(Tabelle1->ColWidth(c)), T(koepfe[c]));
  // Starts at row 1, because the headings were already given with AddColumn.
  for (int r = 1; r < Tabelle1->Rows(); ++r)
    for (int c = 0; c < 4; ++c) rv->AddCell(Tabelle1->TextMatrix(r, c));
  d->DatenAktualisieren();
}

}  // namespace locking

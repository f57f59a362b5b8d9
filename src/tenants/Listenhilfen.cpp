#include "tenants/Listenhilfen.h"

#include "core/Aktion.h"
#include "core/Listenhilfen.h"
#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"
#include "tenants/Trefferplan.h"
#include "tenants/model/Trefferliste.h"

#include <QLineEdit>
#include <QPushButton>

namespace tenants {

void DatenblattZuNummer(const QString& nummer) {
  if (nummer.trimmed().isEmpty()) return;
  core::AktionAusfuehren([&] {
    int64_t id = 0;
    if (!LiegeplatzSchluessel(vb::Val(nummer), &id)) {
      ui::MsgBox(QStringLiteral("Liegeplatz ist in der Datenbank nicht vorhanden"), ui::vbOKOnly);
      return;
    }
    core::P().dienste.aufrufen(core::einstieg::dlgLiegeplatzeigenschaft_aufSchluessel, id, true, nullptr);
  });
}

void UebersichtFuellen(grid::FlexGrid& g, const QStringList& koepfe, const QList<int>& prozente,
                       const std::vector<QStringList>& zeilen) {
  g.Clear();
  g.setCols(10);
  g.setRows(2);
  g.setFixedRows(1);
  g.setFixedCols(1);
  for (int c = 1; c < 10; ++c) g.setTextMatrix(0, c, koepfe.value(c));
  g.setColWidth(0, 0);
  const double breite = g.Width();
  for (int c = 1; c < 10; ++c) g.setColWidth(c, vb::CLng(breite / 100 * prozente.value(c - 1)));
  ZeilenEintragen(g, zeilen);
}

QString UebersichtKlick(grid::FlexGrid& g, int zeile, int spalte) {
  if (zeile == 0) {
    core::KopfSortieren(&g, spalte);
    return QString();
  }
  if (zeile < 1 || zeile >= g.Rows()) return QString();
  const QString nummer = g.TextMatrix(zeile, 0).trimmed();
  double n = 0;
  if (!nummer.isEmpty() && vb::ParseBetrag(nummer, &n)) NummerAufPlaenen(n);
  return nummer;
}

void UebersichtZeileKlicken(grid::FlexGrid& g, int zeile, int spalte, QLineEdit* nummernfeld, QPushButton* knopf) {
  knopf->hide();
  nummernfeld->clear();
  const QString nummer = UebersichtKlick(g, zeile, spalte);
  if (zeile > 0) {
    nummernfeld->setText(nummer);
    if (!nummer.isEmpty()) knopf->show();
  }
}

void ZeilenEintragen(grid::FlexGrid& g, const std::vector<QStringList>& zeilen) {
  g.setRedraw(false);
  g.setRows(static_cast<int>(zeilen.size()) + 1);
  for (size_t r = 0; r < zeilen.size(); ++r)
    for (int c = 0; c < zeilen[r].size() && c < g.Cols(); ++c) g.setTextMatrix(static_cast<int>(r) + 1, c, zeilen[r][c]);
  g.setRedraw(true);
}

std::vector<QStringList> ZeilenLesen(const grid::FlexGrid& g) {
  std::vector<QStringList> zeilen;
  for (int r = 1; r < g.Rows(); ++r) {
    QStringList z;
    for (int c = 0; c < g.Cols(); ++c) z << g.TextMatrix(r, c);
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

}  // namespace tenants

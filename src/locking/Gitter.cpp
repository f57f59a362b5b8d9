/*
 * Sets up, fills and measures the flex grids of the locking windows and finds door symbols on the
 * open plans. For a person grid, KopfzeileSetzen creates the columns and PersonenEintragen then
 * writes thirteen fields per row by index, so the headers must come first. BreitenLaden,
 * BreitenSetzen and BreitenSpeichern carry column widths between a file and a grid.
 * TuerenMarkieren, GewaehlteTueren and TuerAufPlanMarkieren take the plans from the shared state
 * core::P() and know a door by its layer "TUER" and the numeric value of its PrimaryID.
 */
#include "locking/Gitter.h"

#include "core/PlanFenster.h"
#include "core/model/Breitendatei.h"
#include "core/model/Programm.h"
#include "locking/model/Personen.h"
#include "plan/Markierung.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/print/CrvPrint.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <algorithm>
#include <cmath>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

void BeschriftungsGitter(grid::FlexGrid* g, const QStringList& beschriftungen, int breite) {
  g->setCols(2);
  g->setRows(static_cast<int>(beschriftungen.size()));
  g->setFixedRows(0);
  g->setFixedCols(1);
  // the labels head their rows: their column a quarter of the width, or as wide as the widest
  // label needs in the grid's font (15 twips a pixel), never cut; the values take the rest
  int kopf = static_cast<int>(std::lround(breite / 4.0));
  for (const QString& b : beschriftungen)
    kopf = std::max(kopf, (g->fontMetrics().horizontalAdvance(b) + grid::FlexGrid::kZellrand) * 15);
  g->setColWidth(0, kopf);
  // The values keep at least half of `breite`, even if both columns together then exceed it: with
  // 6000 twips and short labels the split is 1500 and 4500, but a label needing 3600 leaves the
  // values 3000, not 2400.
  g->setColWidth(1, std::max(breite - kopf, static_cast<int>(std::lround(breite / 2.0))));
  g->setColAlignment(1, 1);
  for (int r = 0; r < beschriftungen.size(); ++r) g->setTextMatrix(r, 0, beschriftungen.at(r));
}

const QStringList& PersonKoepfe() {
  static const QStringList k = {T("Name"),      T("Vorname"),    T("Straße"), T("HNr"),   T("PLZ"),
                                T("Ort"),       T("Durchwahl"),  T("Tel. Sekr."), T("FAX"), T("Email"),
                                T("ZimmerNr."), T("Abteilung"),  T("Bemerkungen")};
  return k;
}

const QStringList& AbfrageKoepfe() {
  static const QStringList k = {T("Name"),       T("Vorname"), T("Straße"), T("HNr"),   T("PLZ"),
                                T("Ort"),        T("Tel.gesch."), T("Tel.privat"), T("FAX"), T("Email"),
                                T("Firma"),      T("Abteilung"), T("Bemerkungen")};
  return k;
}

void KopfzeileSetzen(grid::FlexGrid* g, const QStringList& koepfe) {
  g->setRedraw(false);
  g->setCols(static_cast<int>(koepfe.size()));
  g->setRows(2);
  g->setFixedCols(0);
  g->setFixedRows(1);
  // Clear runs before the header texts are written, since it would wipe them again.
  g->Clear();
  for (int c = 0; c < koepfe.size(); ++c) g->setTextMatrix(0, c, koepfe.at(c));
  g->setRedraw(true);
}

void ZeileMarkieren(grid::FlexGrid* g, int n, int bisSpalte) {
  // the grid reports every step as a selection change, whose handler marks the row again
  static bool laeuft = false;
  // The latch is static and so shared by all grids: a call for another grid made from inside the
  // handler is dropped too.
  if (laeuft) return;
  if (n <= 0) n = 1;
  // A row past the end leaves the selection as it is; a grid with nothing but its header row ends
  // here as well.
  if (n >= g->Rows()) return;
  bisSpalte = std::min(bisSpalte, g->Cols() - 1);
  // A row already marked in full is left alone, so no further selection change is reported.
  if (g->Row() == n && g->RowSel() == n && g->Col() == 0 && g->ColSel() == bisSpalte) return;
  laeuft = true;
  g->setRow(n);
  g->setRowSel(n);
  g->setCol(0);
  g->setColSel(bisSpalte);
  laeuft = false;
}

void PersonenEintragen(grid::FlexGrid* g, const std::vector<PersonZeile>& personen) {
  g->setRedraw(false);
  // One row more than there are persons, for the header, and at least two: 3 persons give 4 rows
  // with the first person in row 1, none give 2. The grid must already have 13 columns.
  g->setRows(std::max<int>(2, static_cast<int>(personen.size()) + 1));
  for (size_t r = 0; r < personen.size(); ++r)
    for (int c = 0; c < 13; ++c) g->setTextMatrix(static_cast<int>(r) + 1, c, personen[r].felder[static_cast<size_t>(c)]);
  g->setRedraw(true);
}

QString PdIni() { return vb::DateiFinden(core::P().sProgrammverzeichnis, T("pd.ini")); }

QList<int> BreitenLaden(const QString& pfad, int anzahl, const QString& schreibt) {
  QString meldung;
  const QList<int> breiten = SpaltenbreitenLesen(pfad, anzahl, &meldung, core::BreitenFolge(schreibt));
  // The message does not end the load: the widths SpaltenbreitenLesen returned are handed on
  // either way.
  if (!meldung.isEmpty()) ui::MsgBox(meldung);
  return breiten;
}

void BreitenSetzen(grid::FlexGrid* g, const QList<int>& breiten) {
  // Stops at the shorter of the two: surplus widths are ignored, surplus columns keep the width
  // they have.
  for (int c = 0; c < breiten.size() && c < g->Cols(); ++c) g->setColWidth(c, breiten.at(c));
}

void BreitenSpeichern(const grid::FlexGrid* g, int anzahl, const QString& pfad) {
  QList<int> breiten;
  // `anzahl` is not compared with Cols(), so the caller must not ask for more columns than the
  // grid has.
  for (int c = 0; c < anzahl; ++c) breiten << g->ColWidth(c);
  QString fehler;
  if (!core::BreitenSchreiben(pfad, breiten, &fehler)) ui::MsgBox(fehler);
}

void PersonZylinderMarkieren(int64_t personId) {
  db::QueryDef q = core::P().dbMarina.QueryDefs(T("AbfPersZylinder"));
  // The query's parameters are set by position, each to the same person id, so their names and
  // number do not matter here.
  for (int k = 0; k < q.ParameterCount(); ++k) q.setParameter(k, db::Value(static_cast<qint64>(personId)));
  std::vector<plan::Markiertreffer> treffer;
  for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext())
    if (!rs(1).isNull()) treffer.push_back({vb::CStr(rs(1).toDouble()), static_cast<int32_t>(rs(2).toLongLong())});
  plan::TrefferMarkieren(treffer);
}

void PersonenDrucken(print::CrvPrint* rv, const grid::FlexGrid* g, const QStringList& koepfe, const QList<int>& breiten) {
  // A column without a stored width counts as 1200 before Druckbreite converts it. `koepfe` needs
  // at least ten entries, and the cells below follow in the same column order.
  for (int c = 0; c < 10; ++c) rv->AddColumn(Druckbreite(breiten.value(c, 1200)), koepfe.at(c));
  for (int r = 1; r < g->Rows(); ++r)
    for (int c = 0; c < 10; ++c) rv->AddCell(g->TextMatrix(r, c));
}

std::vector<PlanZeichnung> PlanZeichnungen() {
  auto& p = core::P();
  std::vector<PlanZeichnung> plaene;
  for (int i = 0; i < p.iPlanAnzahl; ++i) {
    core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)];
    // Positions without a window or map are skipped, so an index into the result is not a plan
    // position. The drawing pointers belong to the plan windows and hold only as long as those do.
    if (f && f->Map1) plaene.push_back({p.lPlanTabelle[static_cast<size_t>(i)][0], &f->Map1->zeichnung()});
  }
  return plaene;
}

void TuerenMarkieren(const std::vector<std::pair<int32_t, double>>& tueren) {
  auto& p = core::P();
  plan::Markierlauf lauf;
  lauf.aufheben = true;
  lauf.zoom = plan::Zoom::Immer;
  plan::ObjekteMarkieren(lauf, [&](int i, const plan::Nummernindex& index) {
    std::vector<int32_t> treffer;
    const map::Zeichnung& z = index.zeichnung();
    const map::Layer* tuer = z.layerNachName(QStringLiteral("TUER"));
    if (!tuer) return treffer;
    const int32_t planId = p.lPlanTabelle[static_cast<size_t>(i)][0];
    z.fuerJedesObjekt([&](const map::Objekt& o) {
      if (o.layer != tuer->handle || o.primaryId.isEmpty()) return;
      // Val compares by number, not by text, so a PrimaryID "012" matches door 12.
      const double nummer = vb::Val(o.primaryId);
      for (const auto& [plan, tuerNummer] : tueren)
        if (plan == planId && tuerNummer == nummer) {
          treffer.push_back(o.handle);
          // Leaves the visit of this object only; its handle is entered once even if the list
          // names the door twice.
          return;
        }
    });
    return treffer;
  });
}

std::vector<double> GewaehlteTueren() {
  std::vector<double> tueren;
  for (const PlanZeichnung& pz : PlanZeichnungen()) {
    const map::Layer* tuer = pz.zeichnung->layerNachName(QStringLiteral("TUER"));
    if (!tuer) continue;
    pz.zeichnung->fuerJedesObjekt([&](const map::Objekt& o) {
      // Only the number is kept, not the plan, so a door number selected on two plans appears
      // twice.
      if (o.layer == tuer->handle && !o.primaryId.isEmpty() && pz.zeichnung->istAusgewaehlt(o.handle))
        tueren.push_back(vb::Val(o.primaryId));
    });
  }
  return tueren;
}

void TuerAufPlanMarkieren(int i, double nummer) {
  auto& p = core::P();
  if (i < 0 || i >= p.iPlanAnzahl) return;
  core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)];
  if (!f || !f->Map1) return;
  plan::SelektionsSperre sperre;
  // The old selection goes before the layer is looked up, so a plan without "TUER" ends with
  // nothing selected.
  f->Map1->MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
  map::Zeichnung& z = f->Map1->zeichnung();
  // a door number names a door symbol: objects of other layers that carry the same number stay
  const map::Layer* tuer = z.layerNachName(QStringLiteral("TUER"));
  if (!tuer) return;
  std::vector<int32_t> treffer;
  z.fuerJedesObjekt([&](const map::Objekt& o) {
    if (o.layer == tuer->handle && !o.primaryId.isEmpty() && vb::Val(o.primaryId) == nummer) treffer.push_back(o.handle);
  });
  map::Zeichnung::Buendel buendel(z);
  // Selecting starts after the walk over the objects has ended, so the selection does not change
  // while they are being visited.
  for (int32_t h : treffer) z.auswaehlen(h, true);
}

}  // namespace locking

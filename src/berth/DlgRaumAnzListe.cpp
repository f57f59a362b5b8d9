// The berth list Grid1 of DlgRaumAnz: refill, following the plan selection, the row click,
// the right button and the row range of "Auswahl Markieren".
#include "berth/DlgRaumAnz.h"

#include "core/Listenhilfen.h"
#include "core/PlanFenster.h"
#include "core/model/Einstiege.h"
#include "core/model/Programm.h"
#include "plan/Markierung.h"
#include "plan/model/Nummernindex.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>

namespace berth {

namespace {
const QString kKopf0 = QStringLiteral("PlatzNr.");
const QString kKopf1 = QStringLiteral("Plan (Blatt)");
}  // namespace

// Leaves the header and one blank data row, so row 1 exists for the first hit and can be made
// current. The last selected column is cut to the grid's width: a request for column 3 on a grid
// of three columns ends at 2.
void DlgRaumAnz::ListeLeeren(int spaltenbisSel) {
  Grid1->Clear();
  Grid1->setRows(2);
  Grid1->setTextMatrix(0, 0, kKopf0);
  Grid1->setTextMatrix(0, 1, kKopf1);
  Grid1->setRow(1);
  Grid1->setCol(0);
  Grid1->setColSel(std::min(spaltenbisSel, Grid1->Cols() - 1));
  Grid1->setTopRow(1);
}

// The column layout is a contract with the rest of the class: ZeilenMarkieren() matches on column
// 2, and Grid1_Click() finds the plan through column 3. Row r has to exist already; nothing is
// grown here.
void DlgRaumAnz::ZeileSchreiben(int r, const Listenzeile& z) {
  Grid1->setTextMatrix(r, 0, z.platzNr);
  Grid1->setTextMatrix(r, 1, z.plan);
  Grid1->setTextMatrix(r, 2, z.rNummer);
  Grid1->setTextMatrix(r, 3, z.id);
}

std::vector<int> DlgRaumAnz::PlanPositionen(bool alle) const {
  auto& p = core::P();
  std::vector<int> positionen;
  if (!alle) {
    // With no valid current plan the result is empty, and the callers' loops simply do nothing.
    if (p.iAktPlan >= 0 && p.iAktPlan < p.iPlanAnzahl) positionen.push_back(p.iAktPlan);
    return positionen;
  }
  // the plans in the order of the plan table; a plan record without a plan window is skipped
  db::Recordset rs = p.dbMarina.OpenRecordset(QStringLiteral("SELECT ID FROM Bereich ORDER BY rowid"), {});
  for (; !rs.Eof(); rs.MoveNext()) {
    const int i = plan::PlanPosition(static_cast<int32_t>(rs(0).toLongLong()));
    if (i >= 0) positionen.push_back(i);
  }
  return positionen;
}

void DlgRaumAnz::DatenAktualisieren() {
  auto& p = core::P();
  if (p.iPlanAnzahl == 0) return;
  folgtAuswahl_ = true;
  const bool alle = Check1->isChecked();
  {
    // Covers the emptying and the refill only; it ends with this block, and ZeilenMarkieren()
    // below takes its own.
    plan::SelektionsSperre sperre;
    ListeLeeren(2);
    if (Check2->isChecked()) {
      // the berths selected on the plans, in the order of each plan's objects
      int n = 0;
      for (int i : PlanPositionen(alle)) {
        for (const plan::Nummernstand& s : plan::NummernAufLayer(i, QStringLiteral("Liegeplatz"))) {
          p.vPrimaryID = s.primaryId;
          if (!s.ausgewaehlt) continue;
          // The first hit uses the blank row ListeLeeren() left. With n = 1 the grid grows from 2
          // to 3 rows and the hit goes to row 2.
          if (n > 0) Grid1->setRows(Grid1->Rows() + 1);
          const int r = n + 1;
          double nummer = 0;
          const bool istZahl = grid::AlsZahl(s.primaryId, &nummer);
          // A number that is not numeric is not looked up. Its row reads "(undefiniert)" with
          // columns 1 to 3 blank, so ZeilenMarkieren() passes over it and a click on it reaches no
          // plan.
          const std::optional<Platzsatz> satz = istZahl ? PlatzNachRNummer(nummer) : std::nullopt;
          if (!satz) {
            Grid1->setTextMatrix(r, 0, QStringLiteral("(undefiniert)"));
          } else {
            if (!satz->kuerzel) {
              ui::MsgBox(QStringLiteral("Fehler: Bereich in der DB fehlt"), ui::vbOKOnly);
            } else {
              Grid1->setTextMatrix(r, 1, *satz->kuerzel);
            }
            Grid1->setTextMatrix(r, 0, satz->platzNr);
            Grid1->setTextMatrix(r, 3, satz->id);
            Grid1->setTextMatrix(r, 2, satz->rNummer);
          }
          ++n;
        }
      }
    } else {
      QString fehler;
      // Without a current plan the negative index is raised to 0, so the query for one plan runs
      // with the first entry of the plan table.
      std::optional<db::Recordset> rs =
          alle ? AbfrageOeffnen(QStringLiteral("AbfAllRoom"), std::nullopt, &fehler)
               : AbfrageOeffnen(QStringLiteral("AbfAllRoomBereich"),
                                QString::number(p.lPlanTabelle[static_cast<size_t>(std::max<int>(p.iAktPlan, 0))][0]),
                                &fehler);
      if (!rs) {
        ui::MsgBox(fehler, ui::vbOKOnly);
        return;
      }
      const qint64 anzahl = rs->RecordCount();
      // Zero or one record fits into the two rows already there; three records need four rows.
      if (anzahl > 1) Grid1->setRows(static_cast<int>(anzahl) + 1);
      int r = 1;
      for (; !rs->Eof(); rs->MoveNext(), ++r) ZeileSchreiben(r, ZeileAusAbfrage(*rs));
      Grid1->setRow(1);
      Grid1->setCol(0);
      Grid1->setColSel(2);
      Grid1->setTopRow(1);
    }
  }
  ZeilenMarkieren(alle);
}

// Carries the selection state of the plans over to the rows without changing the list's contents.
// Rows whose number is on none of the visited plans keep the marking they had.
void DlgRaumAnz::ZeilenMarkieren(bool alle) {
  plan::SelektionsSperre sperre;
  // rows by their trimmed drawing number
  QHash<QString, std::vector<int>> zeilen;
  for (int r = 1; r < Grid1->Rows(); ++r) {
    const QString n = Grid1->TextMatrix(r, 2).trimmed();
    if (!n.isEmpty()) zeilen[n].push_back(r);
  }
  auto& p = core::P();
  int letzte = -1;
  for (int i : PlanPositionen(alle)) {
    for (const plan::Nummernstand& s : plan::NummernAufLayer(i, QStringLiteral("Liegeplatz"))) {
      p.vPrimaryID = s.primaryId;
      const auto it = zeilen.constFind(s.primaryId.trimmed());
      if (it == zeilen.constEnd()) continue;
      // Several rows can carry one number, and all of them are set. If two plans hold the same
      // number, the plan visited later decides.
      for (int r : *it) {
        core::ZeileMarkieren(Grid1, r, s.ausgewaehlt);
        letzte = r;
      }
    }
  }
  // Makes the last matched row current; with no match the row stays where it was.
  if (letzte > 0) Grid1->setRow(letzte);
}

void DlgRaumAnz::BeiSelektierung() {
  if (!folgtAuswahl_) return;  // after a query search the list shows the search's hits
  // When the list shows the selected berths, a new selection changes its contents and needs a
  // refill; otherwise new markings are enough.
  if (Check2->isChecked()) {
    DatenAktualisieren();
  } else {
    ZeilenMarkieren(Check1->isChecked());
  }
}

void DlgRaumAnz::Grid1_Click(int row, int col) {
  Grid1->setFixedRows(1);
  if (row == 0) {
    core::KopfSortieren(Grid1, col);
    return;
  }
  const int r = Grid1->RowSel();
  if (r < 1 || r >= Grid1->Rows()) return;
  // The click of a mouse drag's release works on the end row; the dragged range stays
  // selected for "Auswahl Markieren" (making a row current would collapse it).
  struct Bereich {
    grid::FlexGrid* g;
    int anker, ende, spalteSel;
    // Runs on every way out below, the early returns included. After a drag from row 3 to 6, anker
    // is 3 and ende 6: row 6 is toggled, then rows 3 to 6 are selected again. A plain click has
    // equal ends and restores nothing.
    ~Bereich() {
      if (anker == ende || anker < 1 || anker >= g->Rows() || ende >= g->Rows()) return;
      g->setRow(anker);
      g->setRowSel(ende);
      g->setColSel(spalteSel);
    }
  } bereich{Grid1, Grid1->Row(), r, Grid1->ColSel()};
  Grid1->setRow(r);
  // The click toggles: the new state is the opposite of the row's present marking, and the same
  // value goes to the plan below.
  const bool rot = !core::ZeileMarkiert(Grid1, r);
  core::ZeileMarkieren(Grid1, r, rot);
  folgtAuswahl_ = true;
  const QString id = Grid1->TextMatrix(r, 3);
  if (id.trimmed().isEmpty()) return;
  const std::optional<int32_t> planId = PlanVonPlatz(id);
  if (!planId) return;
  const int i = plan::PlanPosition(*planId);
  if (i < 0) return;
  Grid1->setCol(0);
  plan::NummerAufPlanSetzen(i, Grid1->TextMatrix(r, 2), rot);
}

void DlgRaumAnz::Grid1_MouseDown(int button, int row) {
  if (button != 2 || row < 1 || row >= Grid1->Rows()) return;
  auto& p = core::P();
  // A blank id gives 0, and the property menu entry is not called.
  const double wert = vb::Val(Grid1->TextMatrix(row, 3));
  p.lPlatzID = vb::CLng(wert);
  if (p.lPlatzID > 0) p.dienste.aufrufen(core::einstieg::mousemenu_mnuRaumProperty);
}

void DlgRaumAnz::Grid1_Scroll() {
  Label19->setText(QString::number(Grid1->Rows() - 1) + QStringLiteral(" Datensätze"));
}

void DlgRaumAnz::AuswahlMarkieren() {
  auto& p = core::P();
  // held from the clearing on: the list must not refill itself from the emptied plans
  plan::SelektionsSperre sperre;
  for (int i = 0; i < p.iPlanAnzahl; ++i)
    if (core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)]) f->MapCommand(400);
  // Read before the loop, because setRow() inside it moves the selection. A drag upwards from row
  // 7 to 4 gives 4 to 7 just like one downwards.
  const int a = std::min(Grid1->Row(), Grid1->RowSel());
  const int b = std::max(Grid1->Row(), Grid1->RowSel());
  for (int r = std::max(a, 1); r <= b && r < Grid1->Rows(); ++r) {
    Grid1->setRow(r);
    core::ZeileMarkieren(Grid1, r, true);
    Grid1->setCol(0);
    // The row's own plan is not looked up as in Grid1_Click(); the number is offered to all plan
    // positions.
    for (int i = 0; i < p.iPlanAnzahl; ++i) plan::NummerAufPlanSetzen(i, Grid1->TextMatrix(r, 2), true);
  }
}

}  // namespace berth

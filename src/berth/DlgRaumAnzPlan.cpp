// "Zeige auf Plan" of DlgRaumAnz: the hits of the last search marked on every plan.
#include "berth/DlgRaumAnz.h"

#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "plan/Markierung.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Dialoge.h"

#include <QComboBox>
#include <QListWidget>

namespace berth {

namespace {

// Text that is not a number gives no id; a fraction is cut off, so 12.7 becomes 12.
std::optional<int32_t> Planid(const QString& text) {
  double wert = 0;
  if (!grid::AlsZahl(text, &wert)) return std::nullopt;
  return static_cast<int32_t>(wert);
}

// Without a main window the text is dropped silently.
void Panel(int panel, const QString& text) {
  if (core::frmMain* h = core::P().frmHaupt) h->sbStatusBar->setText(panel, text);
}

const QString kBitte = QStringLiteral("Bitte Suchbegriff eingeben");
const QString kKein = QStringLiteral("Kein Suchbegriff eingeben");

}  // namespace

// Repeats the last search for the plans: sSuchart holds the code the search handlers left, and the
// boxes are read again now, not as they were at search time. A code that is no number, or one
// outside the cases, does nothing.
void DlgRaumAnz::Command4_Click() {
  bool ok = false;
  const int art = sSuchart.toInt(&ok);
  if (!ok) return;
  switch (art) {
    case 9: FilterlisteAufPlan(); break;
    case 1: HafenSucheAufPlan(); break;
    case 2: KombiSucheAufPlan(); break;
    case 4: PaechterAufPlan(); break;
    case 3: BegriffAufPlan(Combo6, QStringLiteral("Abfbootstype"), 5, kBitte, false); break;
    case 5: BegriffAufPlan(Combo7, QStringLiteral("Abfbootstype2"), 5, kBitte, false); break;
    case 6: BegriffAufPlan(Combo14, QStringLiteral("AbfVnummer"), 4, kKein, true); break;
    case 7: BegriffAufPlan(Combo15, QStringLiteral("AbfVnummer"), 4, kKein, false); break;
    case 8: BootsnameAufPlan(); break;
    case 30: AbfrageMarkieren(QStringLiteral("Abfraumsuche"), Combo1->currentText(), 3, 4, true); break;
    case 31: AbfrageMarkieren(QStringLiteral("ABFZone"), Combo16->currentText(), 3, 4, true); break;
    case 32: ZeigPType(); break;
    default: break;
  }
}

// Gathers the hits of a query and hands them over in one call. False means only that the query
// could not be opened; a query without records still passes an empty list and returns true.
// spalteB is the column of the drawing number and spalteP that of the plan id, which differs
// between the queries.
bool DlgRaumAnz::AbfrageMarkieren(const QString& abfrage, const std::optional<QString>& wert, int spalteB, int spalteP,
                                  bool panels, const std::function<bool(const db::Recordset&)>& bedingung) {
  QString fehler;
  std::optional<db::Recordset> rs = AbfrageOeffnen(abfrage, wert, &fehler);
  if (!rs) {
    ui::MsgBox(fehler, ui::vbOKOnly);
    return false;
  }
  std::vector<plan::Markiertreffer> treffer;
  for (; !rs->Eof(); rs->MoveNext()) {
    if (panels) {
      // Taken before the filters below, so the panels show the last record with a value even if
      // that record is not marked. A null leaves the earlier value standing.
      if (!(*rs)(0).isNull()) sTrefferPlatzNr = Text(*rs, 0);
      if (!(*rs)(1).isNull()) sTrefferPlan = Text(*rs, 1);
    }
    if (bedingung && !bedingung(*rs)) continue;
    if ((*rs)(spalteB).isNull()) continue;
    const std::optional<int32_t> planId = Planid(Text(*rs, spalteP));
    // A record without a numeric plan id is passed over, as is one without a drawing number.
    if (!planId) continue;
    treffer.push_back({Text(*rs, spalteB), planId});
  }
  plan::TrefferMarkieren(treffer);
  if (panels) StatusPanels(true);
  return true;
}

void DlgRaumAnz::StatusPanels(bool) {
  Panel(2, sTrefferPlan);
  Panel(3, sTrefferPlatzNr);
}

void DlgRaumAnz::HafenSucheAufPlan() {
  const QString hafen = Combo10->currentText();
  if (hafen.isEmpty()) {
    ui::MsgBox(QStringLiteral("bitte zuerst Suchbegriff eingeben!"), ui::vbOKOnly);
    return;
  }
  // Both runs leave the panels alone, because the chosen harbour and number are written there at
  // the end instead of a hit's values. If the harbour query fails, neither the second run nor the
  // panels follow.
  if (!AbfrageMarkieren(QStringLiteral("AbfRAUMsuche2"), hafen, 3, 4, false)) return;
  const QString nummer = Combo1->currentText();
  if (!nummer.isEmpty()) AbfrageMarkieren(QStringLiteral("AbfRAUMsuche"), nummer, 3, 4, false);
  Panel(2, hafen);
  Panel(3, nummer);
}

void DlgRaumAnz::BegriffAufPlan(QComboBox* box, const QString& abfrage, int spalteP, const QString& meldung, bool panels) {
  const QString begriff = box->currentText();
  if (begriff.isEmpty()) {
    ui::MsgBox(meldung, ui::vbOKOnly);
    return;
  }
  AbfrageMarkieren(abfrage, begriff, 3, spalteP, panels);
}

void DlgRaumAnz::BootsnameAufPlan() {
  const QListWidgetItem* it = List2->currentItem();
  // A picked list entry goes before the typed name; the box counts only when no entry with text is
  // current.
  const QString begriff = it && !it->text().isEmpty() ? it->text() : Combo8->currentText();
  if (begriff.isEmpty()) {
    ui::MsgBox(kBitte, ui::vbOKOnly);
    return;
  }
  AbfrageMarkieren(QStringLiteral("Abfplatzsuchebootsname"), begriff, 3, 5, false);
}

void DlgRaumAnz::PaechterAufPlan() {
  // The row index leads into GridMM and GridMMZeilen, which run parallel to the tenant hits in
  // List1. Other searches refill List1 without touching these two, so the text has to agree as
  // well before the index is trusted.
  const int zeile = List1->currentRow();
  const QListWidgetItem* it = List1->currentItem();
  // a picked tenant hit marks exactly its own berth
  if (it && !it->text().isEmpty() && zeile < static_cast<int>(GridMMZeilen.size()) &&
      GridMM[static_cast<size_t>(zeile)].second == it->text()) {
    const auto& [z, planId] = GridMMZeilen[static_cast<size_t>(zeile)];
    plan::TrefferMarkieren({{z.rNummer, Planid(planId)}});
    sTrefferPlatzNr = z.platzNr;
    sTrefferPlan = z.plan;
    StatusPanels(true);
    return;
  }
  // Otherwise the tenant's text is turned into a berth number through GridMM. With equal texts the
  // last one wins, and a text not found there ends in the same prompt as an empty one.
  const QString begriff = it && !it->text().isEmpty() ? it->text() : Combo9->currentText();
  QString nummer;
  if (!begriff.isEmpty())
    for (const auto& [n, t] : GridMM)
      if (t == begriff) nummer = n;
  if (nummer.isEmpty()) {
    ui::MsgBox(kBitte, ui::vbOKOnly);
    return;
  }
  AbfrageMarkieren(QStringLiteral("Abfraumsuche"), nummer, 3, 4, true);
}

void DlgRaumAnz::FilterlisteAufPlan() {
  std::vector<plan::Markiertreffer> treffer;
  // Entry 0 is the header and the last entry the empty closing row, so five entries give rows 1 to
  // 3. Writing r + 1 instead of size() - 1 keeps an empty grid7 from wrapping around to a huge
  // limit.
  for (size_t r = 1; r + 1 < grid7.size(); ++r) {
    const Kombizeile& z = grid7[r];
    double nummer = 0;
    if (z[2].isEmpty() || !grid::AlsZahl(z[2], &nummer)) continue;
    const std::optional<int32_t> planId = Planid(z[4]);
    if (!planId) continue;
    treffer.push_back({z[2], planId});
  }
  plan::TrefferMarkieren(treffer);
}

void DlgRaumAnz::ZeigPType() {
  const std::optional<Platztyp> typ = PlatztypZuText(Combo17->currentText());
  if (!typ) return;
  // The place type is tested record by record here, since the query takes no value. The lambda
  // refers to the local typ, which is fine because it is called only while AbfrageMarkieren()
  // runs.
  AbfrageMarkieren(QStringLiteral("AbfAllRoom"), std::nullopt, 3, 5, false,
                   [&typ](const db::Recordset& rs) { return PlatztypPasst(*typ, rs); });
}

void DlgRaumAnz::KombiSucheAufPlan() {
  std::vector<plan::Markiertreffer> treffer;
  // Takes the numbers from the list as it stands instead of running a query again. The list rows
  // are not asked for a plan, so the hits go out without a plan id.
  for (int r = 1; r < Grid1->Rows(); ++r) {
    const QString n = Grid1->TextMatrix(r, 2);
    if (!n.isEmpty()) treffer.push_back({n, std::nullopt});
  }
  plan::TrefferMarkieren(treffer);
}

}  // namespace berth

/*
 * Contains the frame shared by the two cylinder queries and the query for persons. A refresh reads
 * the selected doors into ListTuer and iZylinderID_, searches the persons for those ids, and fills
 * Tabelle1 and lZeilenPersonNr_ in the same order. Clicks turn a line or row back into an id
 * purely by its position, so each list and its vector must be filled and emptied together. The
 * frame's constructor leaves the first refresh to the derived class, because a virtual call from a
 * base constructor would not reach it.
 */
#include "locking/DlgAbfTuerPers.h"

#include "core/Listenhilfen.h"
#include "core/Aktion.h"
#include "core/DlgRVPrint.h"
#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "locking/Gitter.h"
#include "locking/model/Personen.h"
#include "plan/Markierung.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace locking {

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// Every outcome but the last marks nothing: no cylinder lifts the marking, a missing record gives
// a message, a plan without a window is passed over, and a cylinder without a door number is
// handled on its own plan.
void ZylinderAufPlanZeigen(int64_t zylinderId) {
  auto& p = core::P();
  if (zylinderId <= 0) {
    plan::MarkierungAufheben();
    return;
  }
  db::Recordset z = p.dbMarina.OpenRecordset(T("SELECT Ebene, TNummer FROM Zylinder WHERE ID = ?"),
                                             {db::Value(static_cast<qint64>(zylinderId))}, db::Art::Snapshot);
  if (z.Eof()) {
    ui::MsgBox(T("Fehler Zylinder nicht gefunden"));
    return;
  }
  const int i = plan::PlanPosition(static_cast<int32_t>(z(0).toLongLong()));
  if (i < 0) return;  // no plan window for the cylinder's plan
  // Without a door number there is no symbol to mark. The selection on that plan is lifted, so
  // that a door marked earlier is not taken for this cylinder's.
  if (z(1).isNull()) {
    p.frmPlan[static_cast<size_t>(i)]->Map1->MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
    return;
  }
  TuerAufPlanMarkieren(i, z(1).toDouble());
}

// Lines are appended to liste but ids is replaced, so the caller has to clear the list first to
// keep the two in step. Both are handed over even when the selection is too large; only the return
// value tells the caller to stop.
bool SelektierteZylinderZeigen(QListWidget* liste, std::vector<int64_t>& ids) {
  const ZylinderListe l = SelektierteZylinderLesen(core::P().dbMarina, PlanZeichnungen(), 501);
  for (int i = 0; i < l.bereichFehlt; ++i) ui::MsgBox(T("Fehler: Bereich in der DB fehlt"));
  liste->addItems(l.zeilen);
  ids = l.ids;
  if (l.gekappt) ui::MsgBox(T("Selektierung zu groß  (max. 500)"));
  return !l.gekappt;
}

core::DlgRVPrint* AbfrageDruckBeginnen(const QListWidget* liste, const QString& titel) {
  // The right is checked before the preview opens, so a user without it sees the message and no
  // empty window.
  if (!core::P().Berechtigung[9]) {
    core::KeineBerechtigung();
    return nullptr;
  }
  core::DlgRVPrint* d = core::DlgRVPrint::Zeigen(core::Hauptfenster());
  print::CrvPrint* rv = d->rv;
  rv->SetLayout(0);
  rv->ClearTable();
  rv->SetTitle(T("selektierte Zylinder"));
  rv->AddColumn(1000, T("Bezeichnung / Ebene"));
  for (int i = 0; i < liste->count(); ++i) rv->AddCell(liste->item(i)->text());
  // From here on, columns and cells belong to the second table. The caller adds them and then
  // calls DatenAktualisieren on the returned window.
  rv->SetLayout(2);
  rv->ClearTable();
  rv->SetTitle(titel);
  return d;
}

Zylinderabfrage::Zylinderabfrage(const char* name, const QString& titel, const QString& ergebnis, int gitterBreite,
                                 bool druckenZuerst, bool core::ProgrammZustand::*offen, int werkzeug)
    : QDialog(core::Hauptfenster()), offen_(offen), werkzeug_(werkzeug) {
  core::DialogEinrichten(this, name, titel);
  setWindowFlag(Qt::Window);
  auto* frame1 = core::Element<QGroupBox>(this, "Frame1", T("Selektierte Zylinder"));
  ListTuer = core::Element<QListWidget>(frame1, "ListTuer");
  (new QVBoxLayout(frame1))->addWidget(ListTuer);
  Tabelle1 = core::Element<grid::FlexGrid>(this, "Tabelle1");
  Tabelle1->setMinimumSize(core::Pixel(gitterBreite), core::Pixel(3015));
  Command3 = core::Knopf(this, "Command3", "Drucken");
  Command2 = core::Knopf(this, "Command2", "Aktualisieren");
  Command1 = core::Knopf(this, "Command1", "Schließen");
  auto* rechts = new QGridLayout;
  rechts->addWidget(core::Element<QLabel>(this, "Label1", ergebnis), 0, 0);
  rechts->addLayout(druckenZuerst ? core::KnopfZeile({Command3, Command2, Command1})
                                  : core::KnopfZeile({Command2, Command3, Command1}),
                    0, 1);
  rechts->addWidget(Tabelle1, 1, 0, 1, 2);
  auto* lay = new QHBoxLayout(this);
  lay->addWidget(frame1);
  lay->addLayout(rechts, 1);

  connect(Command1, &QPushButton::clicked, this, [this] {
    close();
    core::HauptfensterFokus();
  });
  // The lambda calls the virtual handler at the time of the click, when the derived window is
  // complete, so wiring it here in the base is enough for both queries.
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  connect(Command3, &QPushButton::clicked, this, core::Abgesichert([this] { Command3_Click(); }));
  connect(ListTuer, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* it) { core::AktionAusfuehren([&] { ListTuer_Click(ListTuer->row(it)); }); });
  connect(Tabelle1, &grid::FlexGrid::MouseDown, this,
          [this](int button, int, int row, int) { core::AktionAusfuehren([&] { Tabelle1_MouseDown(button, row); }); });

  auto& p = core::P();
  // The pointer to member lets each query name its own flag without the frame knowing which. The
  // destructor clears the same flag and releases the same toolbar key, so both last exactly as
  // long as the window.
  p.*offen_ = true;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, werkzeug_, true);
  // No answer counts as 0, so the door mode is then set as well.
  if (p.dienste.rufen(core::einstieg::AktiverLayerTyp).value_or(0) != 1)
    p.dienste.aufrufen(core::einstieg::LayerModusSetzen, 1);
}

Zylinderabfrage::~Zylinderabfrage() {
  core::P().*offen_ = false;
  core::P().dienste.aufrufen(core::einstieg::WerkzeugSchalten, werkzeug_, false);
}

void Zylinderabfrage::ListTuer_Click(int i) {
  // A line without a matching id is ignored rather than read past the end of the vector.
  if (i < 0 || static_cast<size_t>(i) >= iZylinderID_.size()) return;
  ZylinderAufPlanZeigen(iZylinderID_[static_cast<size_t>(i)]);
}

DlgAbfTuerPers::DlgAbfTuerPers()
    : Zylinderabfrage("DlgAbfTürPers", T("Zylinder-Personen - Abfrage"), T("Personen"), 7815, true,
                      &core::ProgrammZustand::bAbfTuerPersOffen, 12) {
  KopfzeileSetzen(Tabelle1, AbfrageKoepfe());
  // The widths are kept in breiten_ because the print uses them again.
  breiten_ = BreitenLaden(PdIni(), 13, T("„Schliessen“ im Fenster „Personen“"));
  BreitenSetzen(Tabelle1, breiten_);
  // This also marks the row when the selection moves without a mouse click, for example by
  // keyboard.
  connect(Tabelle1, &grid::FlexGrid::SelChange, this, [this] { ZeileMarkieren(Tabelle1, Tabelle1->Row(), 12); });
  core::AktionAusfuehren([this] { Command2_Click(); });
}

// Everything from the last result is cleared before the selection is read. If too many doors are
// selected, the early return leaves an empty result and no person ids, not the old rows beside a
// new list.
void DlgAbfTuerPers::Command2_Click() {
  auto& p = core::P();
  p.lPersonNr = 0;
  ListTuer->clear();
  KopfzeileSetzen(Tabelle1, AbfrageKoepfe());
  lZeilenPersonNr_.clear();
  if (!SelektierteZylinderZeigen(ListTuer, iZylinderID_)) return;
  const std::vector<PersonZeile> personen = PersonenFuerZylinder(p.dbMarina, iZylinderID_);
  // The ids are stored in the order in which the rows are entered, so grid row 1 belongs to index
  // 0.
  for (const PersonZeile& z : personen) lZeilenPersonNr_.push_back(z.id);
  PersonenEintragen(Tabelle1, personen);
}

void DlgAbfTuerPers::Tabelle1_MouseDown(int button, int row) {
  if (button != 2 || !core::Datenzeile(Tabelle1, row)) return;  // below the rows: no row's menu
  ZeileMarkieren(Tabelle1, row, 12);
  const size_t i = static_cast<size_t>(Tabelle1->Row() - 1);
  auto& p = core::P();
  // The chosen person is handed on through the program-wide lPersonNr, so it must be set before
  // the menu is called. A row without an id gives 0, and no menu opens.
  p.lPersonNr = i < lZeilenPersonNr_.size() ? static_cast<int32_t>(lZeilenPersonNr_[i]) : 0;
  if (p.lPersonNr < 1) return;
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuZylPers);
}

// Prints the rows now in the grid without a new search; after a changed selection, "Aktualisieren"
// has to come first.
void DlgAbfTuerPers::Command3_Click() {
  core::DlgRVPrint* d = AbfrageDruckBeginnen(ListTuer, T("Ergebnisliste Abfrage Zylinder->Personen"));
  if (!d) return;
  PersonenDrucken(d->rv, Tabelle1, AbfrageKoepfe(), breiten_);
  d->DatenAktualisieren();
}

}  // namespace locking

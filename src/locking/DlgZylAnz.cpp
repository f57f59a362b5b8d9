/*
 * Shows the cylinders in a grid and keeps the red rows in step with the door symbols selected on
 * the plans. Every fill builds one flat list of five cells a row, three for reading, then the door
 * number in cell 3 and the cylinder id in cell 4, and hands it to Einsetzen. Selections on a plan
 * reach the grid by the door number, and clicks in the grid reach the database by the id. The two
 * check boxes choose between query and selection and between the current plan and all plans. A
 * search puts its own rows in the grid and clears folgtPlaenen_, which stops the following until a
 * refill or a row click sets it again.
 */
#include "locking/DlgZylAnz.h"

#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/DlgRVPrint.h"
#include "core/PlanFenster.h"
#include "core/model/Planregister.h"
#include "core/model/Programm.h"
#include "plan/Markierung.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/map/Zeichnung.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
// Null, as a LEFT JOIN gives for a missing partner, becomes an empty cell.
QString Text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }

// Null when the plan has no window or the window no Map1, so a caller holding a drawing may use
// both without testing them again.
map::Zeichnung* ZeichnungAn(int index) {
  core::PlanFenster* f = core::PlanAn(index).fenster;
  return f && f->Map1 ? &f->Map1->zeichnung() : nullptr;
}

// The registry positions of the plans of Bereich in its key order (plans without window left out).
std::vector<int> AllePlaene() {
  std::vector<int> plaene;
  core::P().dbMarina.Lesen(T("SELECT ID FROM Bereich ORDER BY ID"), {}, [&](const std::vector<db::Value>& r) {
    const int i = core::PlanIndexVonId(static_cast<int32_t>(r[0].toLongLong()));
    if (i >= 0) plaene.push_back(i);
  });
  return plaene;
}

}  // namespace

DlgZylAnz::DlgZylAnz() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgZylAnz", T("Zylinder anzeigen"));
  setWindowFlag(Qt::Window);
  menu = new QMenuBar(this);
  QMenu* verwaltung = menu->addMenu(T("Optionen"));
  verwaltung->setObjectName(T("verwaltung"));
  Zylsuche = verwaltung->addAction(T("Zylinder Suche nach Bezeichnung"));
  zylbez = verwaltung->addAction(T("Zylinder Suche nach Nummer"));
  verwaltung->addSeparator();
  lidruck = verwaltung->addAction(T("Liste Drucken"));
  verwaltung->addSeparator();
  voreinst = verwaltung->addAction(T("Voreinstellungen"));

  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  Check1 = core::Element<QCheckBox>(this, "Check1", T("alle Ebenen"));
  Check2 = core::Element<QCheckBox>(this, "Check2", T("nur Markierte"));
  Combo1 = core::Element<QComboBox>(this, "Combo1");
  Combo2 = core::Element<QComboBox>(this, "Combo2");
  OKButton = core::Knopf(this, "OKButton", "Schließen");
  auto* lay = new QVBoxLayout(this);
  lay->setMenuBar(menu);
  lay->addWidget(Grid1, 1);
  auto* unten = new QHBoxLayout;
  auto* haken = new QVBoxLayout;
  haken->addWidget(Check1);
  haken->addWidget(Check2);
  unten->addLayout(haken);
  unten->addStretch();
  auto* rechts = new QVBoxLayout;
  // The boxes serve as plain search fields: NoInsert keeps Enter from adding the typed text to
  // their lists, and they stay hidden until a menu entry shows one.
  for (QComboBox* c : {Combo1, Combo2}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->hide();
    rechts->addWidget(c);
  }
  rechts->addWidget(OKButton);
  unten->addLayout(rechts);
  lay->addLayout(unten);
  setMinimumSize(core::Pixel(3000), core::Pixel(1500));
  resize(core::Pixel(3000), core::Pixel(3500));

  Grid1->setCols(5);
  Grid1->setRows(2);
  Grid1->setFixedCols(0);
  Grid1->setFixedRows(1);
  for (int c = 0; c < 4; ++c) Grid1->setColAlignment(c, grid::flexAlignLeftCenter);

  auto& p = core::P();
  p.bZylAnzOffen = true;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 9, true);
  // No answer leaves the layer mode as it is, and a layer already of type 1 is not set again.
  if (const auto typ = p.dienste.rufen(core::einstieg::AktiverLayerTyp); typ && *typ != 1)
    p.dienste.aufrufen(core::einstieg::LayerModusSetzen, 1);

  // Builds the handler for both check boxes, which also ends a search by hiding its box and
  // refilling. The pointer `titel` is kept, not its text, so pass only string literals.
  auto haken_ = [this](const char* titel) {
    return core::Abgesichert([this, titel] {
      setWindowTitle(T(titel));
      Combo1->hide();
      Combo2->hide();
      DatenAktualisieren();
    });
  };
  // `clicked` comes from the user alone; a setChecked in code would not refill the list.
  connect(Check1, &QCheckBox::clicked, this, haken_("Zeigt alle Zylinder"));
  connect(Check2, &QCheckBox::clicked, this, haken_("Zeige nur Markierte"));
  connect(Zylsuche, &QAction::triggered, this, [this] {
    setWindowTitle(T("Suche nach Bezeichnung"));
    core::Tauschen(Combo1, {Combo2});  // the search boxes take turns
  });
  // Despite its name, zylbez opens the search by number: Combo2 calls Suchen with true, Combo1
  // with false.
  connect(zylbez, &QAction::triggered, this, [this] {
    setWindowTitle(T("Suche nach Nummer"));
    core::Tauschen(Combo2, {Combo1});
  });
  // Fires on each change of the text, so every keystroke runs the query and replaces the rows.
  connect(Combo1, &QComboBox::editTextChanged, this,
          [this](const QString& text) { core::AktionAusfuehren([&] { Suchen(false, text); }); });
  connect(Combo2, &QComboBox::editTextChanged, this,
          [this](const QString& text) { core::AktionAusfuehren([&] { Suchen(true, text); }); });
  connect(Grid1, &grid::FlexGrid::MouseDown, this, [this](int knopf, int, int zeile, int spalte) {
    core::AktionAusfuehren([&] {
      if (knopf == 1) ZeileGeklickt(zeile, spalte);
      if (knopf == 2) RechtsGedrueckt(zeile);
    });
  });
  connect(lidruck, &QAction::triggered, this, core::Abgesichert([this] { ListeDrucken(); }));
  connect(voreinst, &QAction::triggered, this,
          core::Abgesichert([] { core::P().dienste.aufrufen(core::einstieg::DlgEigenschaften); }));
  connect(OKButton, &QPushButton::clicked, this, [this] {
    close();
    core::HauptfensterFokus();
  });
  core::AktionAusfuehren([this] { DatenAktualisieren(); });
}

// The flag and tool 9 are taken back here and not on closing, so they hold as long as the object
// lives.
DlgZylAnz::~DlgZylAnz() {
  auto& p = core::P();
  p.bZylAnzOffen = false;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 9, false);
}

bool DlgZylAnz::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) core::P().dienste.aufrufen(core::einstieg::WerkzeugSchalten, 9, true);
  return QDialog::event(e);
}

// Column widths are in twips, 1440 to the inch: a grid 200 pixels wide at 96 dpi has 3000, which
// gives 300, 1500 and 900 and leaves a tenth over. The division comes first and drops the
// remainder, so 3009 gives the same widths.
void DlgZylAnz::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int g = static_cast<int>(Grid1->width() * 1440.0 / std::max(1, logicalDpiX()));
  Grid1->setColWidth(0, g / 10);
  Grid1->setColWidth(1, g / 10 * 5);
  Grid1->setColWidth(2, g / 10 * 3);
}

// These five cells begin every list, so a size of 5 means that no data row has been added yet;
// Einsetzen and AbfrageListe test for that.
std::vector<QString> DlgZylAnz::Koepfe() { return {T("Nr."), T("Bezeichnung"), T("Ebene"), QString(), QString()}; }

// Takes heading and rows in one run, 15 cells being the heading and two rows. Row 1 must exist for
// the selection set below, hence the filling up of a bare heading.
void DlgZylAnz::Einsetzen(std::vector<QString> zellen) {
  if (zellen.size() == 5) zellen.resize(10);  // no rows: one empty data row
  Grid1->ZellenSetzen(std::move(zellen));
  Grid1->setRow(1);
  Grid1->setCol(0);
  Grid1->setColSel(3);
  Grid1->setTopRow(1);
}

// With no plan open it returns before touching the grid or folgtPlaenen_. Otherwise it fills first
// and colours afterwards, because PlanMarkieren looks for its door numbers in the rows already
// there.
void DlgZylAnz::DatenAktualisieren() {
  if (core::P().iPlanAnzahl == 0) return;
  folgtPlaenen_ = true;
  {
    plan::SelektionsSperre sperre;
    // The old rows go before the reading starts, so a fill that breaks off leaves an empty row and
    // not an outdated list.
    Einsetzen(Koepfe());
    if (Check2->isChecked())
      MarkierteListe();
    else
      AbfrageListe();
  }
  if (Check1->isChecked())
    MarkierungAlleEbenen();
  else
    MarkierungAktuelleEbene();
}

// Lists the selected door symbols, one row for each, including those without a cylinder in the
// database.
void DlgZylAnz::MarkierteListe() {
  auto& p = core::P();
  std::vector<int> plaene;
  if (Check1->isChecked())
    plaene = AllePlaene();
  else if (p.iAktPlan >= 0)
    plaene.push_back(p.iAktPlan);
  std::vector<QString> zellen = Koepfe();
  for (int i : plaene) {
    const map::Zeichnung* z = ZeichnungAn(i);
    if (!z) continue;
    const map::Layer* tuer = z->layerNachName(T("TUER"));
    if (!tuer) continue;
    // Gathered first, so that the queries and the message box below run after the walk over the
    // drawing has ended.
    std::vector<QString> nummern;
    z->fuerJedesObjekt([&](const map::Objekt& o) {
      if (o.layer == tuer->handle && !o.primaryId.isEmpty() && z->istAusgewaehlt(o.handle)) nummern.push_back(o.primaryId);
    });
    for (const QString& nummer : nummern) {
      std::array<QString, 5> zeile;
      // Should several cylinders share a door number, the one with the lowest id is shown.
      db::Recordset rs = p.dbMarina.OpenRecordset(
          T("SELECT Z.ID, Z.FortlNr, Z.TNummer, Z.Ebene, Z.Bezeichnung, B.ID, B.Kuerzel FROM Zylinder AS Z "
            "LEFT JOIN Bereich AS B ON B.ID = Z.Ebene WHERE Z.TNummer = ? ORDER BY Z.ID LIMIT 1"),
          {db::Value(vb::Val(nummer))}, db::Art::Snapshot);
      if (rs.Eof()) {
        // Cells 3 and 4 stay empty, so PlanMarkieren never matches this row and a click on it
        // reaches no plan.
        zeile[1] = T("(undefiniert)");
      } else {
        // The LEFT JOIN still returns a cylinder whose Bereich is gone, with B.ID null; it is
        // reported and listed with an empty level.
        if (rs(5).isNull())
          ui::MsgBox(T("Fehler: Bereich in der DB fehlt"));
        else
          zeile[2] = Text(rs(6));
        zeile[1] = Text(rs(4)).isEmpty() ? T("(NoName)") : Text(rs(4));
        zeile[0] = Text(rs(1));
        zeile[4] = Text(rs(0));
        zeile[3] = Text(rs(2));
      }
      zellen.insert(zellen.end(), zeile.begin(), zeile.end());
    }
  }
  Einsetzen(std::move(zellen));
}

void DlgZylAnz::AbfrageListe() {
  auto& p = core::P();
  db::QueryDef q = p.dbMarina.QueryDefs(Check1->isChecked() ? T("AbfAllEKey") : T("AbfAllEKeyBereich"));
  QList<db::Value> parameter;
  // Every parameter the query has gets the current plan's id; a query without parameters runs as
  // it is.
  for (int i = 0; i < q.ParameterCount(); ++i) parameter << db::Value(static_cast<qint64>(core::AktuellerPlanEintrag().id));
  std::vector<QString> zellen = Koepfe();
  p.dbMarina.Lesen(q.SQL(), parameter, [&](const std::vector<db::Value>& r) {
    // a later row's first cell reads "0" until a value replaces it
    const bool erste = zellen.size() == 5;
    zellen.push_back(r[0].isNull() ? (erste ? QString() : T("0")) : Text(r[0]));
    zellen.push_back(Text(r[1]));
    zellen.push_back(Text(r[2]));
    // The order turns round here: result column 6 is the door number for cell 3, column 5 the id
    // for cell 4.
    zellen.push_back(Text(r[6]));
    zellen.push_back(Text(r[5]));
  });
  Einsetzen(std::move(zellen));
}

// Colours just the three reading columns; ZeileGeklickt reads the state back from column 0.
void DlgZylAnz::ZeileFaerben(int zeile, int32_t farbe) {
  for (int c = 0; c < 3; ++c) Grid1->setCellForeColor(zeile, c, farbe);
}

// Sets both states, red for a selected door and 0 for one no longer selected. Rows whose number is
// not on this plan keep their colour, and if several rows carry the number, all of them change.
// Symbols without a number are skipped, as they would match the rows with an empty cell 3.
void DlgZylAnz::PlanMarkieren(int index) {
  const map::Zeichnung* z = ZeichnungAn(index);
  if (!z) return;
  const map::Layer* tuer = z->layerNachName(T("TUER"));
  if (!tuer) return;
  z->fuerJedesObjekt([&](const map::Objekt& o) {
    if (o.layer != tuer->handle || o.primaryId.isEmpty()) return;
    const bool gewaehlt = z->istAusgewaehlt(o.handle);
    for (int r = 1; r < Grid1->Rows(); ++r)
      if (Grid1->TextMatrix(r, 3) == o.primaryId) {
        Grid1->setRow(r);
        ZeileFaerben(r, gewaehlt ? kRot : 0);
      }
  });
}

void DlgZylAnz::MarkierungAktuelleEbene() {
  plan::SelektionsSperre sperre;
  if (core::P().iAktPlan >= 0) PlanMarkieren(core::P().iAktPlan);
}

void DlgZylAnz::MarkierungAlleEbenen() {
  plan::SelektionsSperre sperre;
  for (int i : AllePlaene()) PlanMarkieren(i);
}

// With "nur Markierte" the selection decides which rows exist, so the list is filled anew;
// otherwise the rows stay and only their colours change.
void DlgZylAnz::BeiSelektierung() {
  if (!folgtPlaenen_) return;
  if (Check2->isChecked())
    DatenAktualisieren();
  else if (Check1->isChecked())
    MarkierungAlleEbenen();
  else
    MarkierungAktuelleEbene();
}

void DlgZylAnz::Suchen(bool nachNummer, const QString& text) {
  auto& p = core::P();
  if (p.iPlanAnzahl == 0) return;
  // the list alone stops following the plans; the program-wide flag stays as it is
  folgtPlaenen_ = false;
  db::QueryDef q = p.dbMarina.QueryDefs(nachNummer ? T("Abfzylsuche") : T("Abfzylsuche2"));
  QList<db::Value> parameter;
  for (int i = 0; i < q.ParameterCount(); ++i) parameter << db::Value(text);
  std::vector<QString> zellen = Koepfe();
  p.dbMarina.Lesen(q.SQL(), parameter, [&](const std::vector<db::Value>& r) {
    for (size_t c = 0; c < 3; ++c) zellen.push_back(Text(r[c]));
    QString drei;
    // The pair counts only when both parts are there, and a value in column 6 replaces it: 2 and
    // 15 give "2/15", but with 118 in column 6 the cell reads "118".
    if (!r[3].isNull() && !r[4].isNull()) drei = Text(r[3]) + u'/' + Text(r[4]);
    if (!r[6].isNull()) drei = Text(r[6]);
    zellen.push_back(drei);
    zellen.push_back(Text(r[5]));
  });
  Einsetzen(std::move(zellen));
}

// Turns the row's mark over and carries the new state to the door symbols on the cylinder's own
// plan, which need not be the current one.
void DlgZylAnz::ZeileGeklickt(int zeile, int spalte) {
  if (zeile < 1 || zeile >= Grid1->Rows()) return;
  Grid1->setRow(zeile);
  const int32_t farbe = Grid1->CellForeColor(zeile, std::clamp(spalte, 0, 4)) == kRot ? 0 : kRot;
  ZeileFaerben(zeile, farbe);
  // After a search this ties the found rows to the plans again: the next call of BeiSelektierung
  // recolours them or, with "nur Markierte", replaces them.
  folgtPlaenen_ = true;
  auto& p = core::P();
  const QString schluessel = Grid1->TextMatrix(zeile, 4);
  // An empty or undefined row changes colour but has no cylinder to look up.
  if (schluessel.isEmpty()) return;
  db::Recordset rs = p.dbMarina.OpenRecordset(T("SELECT Ebene FROM Zylinder WHERE ID = ?"),
                                              {db::Value(static_cast<qint64>(vb::Val(schluessel)))}, db::Art::Snapshot);
  if (rs.Eof() || rs(0).isNull()) return;
  const int i = core::PlanIndexVonId(static_cast<int32_t>(rs(0).toLongLong()));
  map::Zeichnung* z = ZeichnungAn(i);
  if (!z) return;
  Grid1->setCol(0);
  plan::SelektionsSperre sperre;
  const QString tuer = Grid1->TextMatrix(zeile, 3).trimmed();
  // Reads the colour set above, so a row just turned red selects its symbols and one turned back
  // deselects them.
  const bool ja = Grid1->CellForeColor(zeile, 0) == kRot;
  std::vector<int32_t> treffer;
  z->fuerJedesObjekt([&](const map::Objekt& o) {
    if (!o.primaryId.isEmpty() && o.primaryId.trimmed() == tuer) treffer.push_back(o.handle);
  });
  {
    // Handles were collected beforehand, so no selection changes during the walk; the inner block
    // closes the bundle before the zoom command runs.
    map::Zeichnung::Buendel buendel(*z);
    for (int32_t h : treffer) z->auswaehlen(h, ja);
  }
  if (p.bZoomAufAuswahl) core::PlanAn(i).fenster->Map1->MapCommand(map::MapBefehl::ZoomAufAuswahl);
}

// The call carries no argument; the cylinder is left in the program-wide lZylinderID, which must
// therefore be set first. An empty id cell gives 0 and opens nothing.
void DlgZylAnz::RechtsGedrueckt(int zeile) {
  if (zeile < 1 || zeile >= Grid1->Rows()) return;
  auto& p = core::P();
  p.lZylinderID = vb::CLng(vb::Val(Grid1->TextMatrix(zeile, 4)));
  if (p.lZylinderID > 0) p.dienste.aufrufen(core::einstieg::mousemenu_mnuZylinderProperty);
}

void DlgZylAnz::ListeDrucken() { core::ListeVorschauen(*Grid1, 3, T("Zylinder")); }

}  // namespace locking

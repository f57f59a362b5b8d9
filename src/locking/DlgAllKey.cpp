/*
 * Fills the key grid from the database and keeps it in step with the door symbols on the plans, in
 * both directions. Choosing a row marks its doors, while BeiSelektierung takes a plan's selection
 * back into the list. Three flags keep the directions apart: laedt_ mutes the handlers while the
 * window loads or fills, bKlickErledigt stops one click from marking twice, and folgtPlaenen_ says
 * whether plan selections may change the list. A refill by DatenAktualisieren turns following on,
 * a search turns it off. Mouse presses also start the drag of a free key or open the group key
 * menu.
 */
#include "locking/DlgAllKey.h"

#include "core/Listenhilfen.h"
#include "core/Aktion.h"
#include "core/Fensterhilfen.h"
#include "core/DlgRVPrint.h"
#include "core/PlanFenster.h"
#include "core/model/Planregister.h"
#include "core/model/Programm.h"
#include "locking/Gitter.h"
#include "locking/model/Schliessplan.h"
#include "locking/model/Schluessel.h"
#include "plan/Markierung.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/map/Zeichnung.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace locking {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

// Both sets have four headings because Fuellen indexes them with 0 to 3; the fifth grid column
// gets an empty heading there.
const char* const kGruppenKoepfe[] = {"Nr.", "Bezeichnung", "S-Nummer", "Anzahl"};
const char* const kEinzelKoepfe[] = {"Nr.", "Schlüssel-Bezeichnung", "Ebene", "Anzahl"};

}  // namespace

DlgAllKey::DlgAllKey() : QDialog(core::Hauptfenster()) {
  core::DialogEinrichten(this, "DlgAllKey", T("Schlüssel"));
  setWindowFlag(Qt::Window);
  laedt_ = true;
  menu = new QMenuBar(this);
  QMenu* optionen = menu->addMenu(T("Optionen"));
  optionen->setObjectName(T("optionen"));
  suchschluessel = optionen->addAction(T("Suche nach Schlüsselbezeichnung"));
  suchschluesselnummer = optionen->addAction(T("Suche nach Schlüsselnummer"));
  suchefort = optionen->addAction(T("Suche nach fortlaufender Nummer"));
  optionen->addSeparator();
  druli = optionen->addAction(T("Liste Drucken"));
  optionen->addSeparator();
  voreinst = optionen->addAction(T("Voreinstellungen"));

  Frame1 = core::Element<QGroupBox>(this, "Frame1");
  Option1 = core::Element<QRadioButton>(Frame1, "Option1", T("Gruppen-Schlüssel"));
  Option2 = core::Element<QRadioButton>(Frame1, "Option2", T("Einzel-Schlüssel"));
  Check1 = core::Element<QCheckBox>(Frame1, "Check1", T("alle anzeigen"));
  Combo1 = core::Element<QComboBox>(Frame1, "Combo1");
  Combo2 = core::Element<QComboBox>(Frame1, "Combo2");
  Combo3 = core::Element<QComboBox>(Frame1, "Combo3");
  auto* rahmen = new QGridLayout(Frame1);
  rahmen->addWidget(Option1, 0, 0);
  rahmen->addWidget(Option2, 1, 0);
  rahmen->addWidget(Check1, 2, 0);
  // The three search boxes share grid cell (0, 1), so no more than one of them should be visible
  // at a time. NoInsert keeps typed search text from becoming a list entry.
  for (QComboBox* c : {Combo1, Combo2, Combo3}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->hide();
    rahmen->addWidget(c, 0, 1);
  }
  Grid1 = core::Element<grid::FlexGrid>(this, "Grid1");
  OKButton = core::Knopf(this, "OKButton", "Schliessen");
  auto* lay = new QVBoxLayout(this);
  lay->setMenuBar(menu);
  lay->addWidget(Frame1);
  lay->addWidget(Grid1, 1);
  auto* unten = new QHBoxLayout;
  unten->addStretch();
  unten->addWidget(OKButton);
  lay->addLayout(unten);
  setMinimumSize(core::Pixel(3700), core::Pixel(3000));
  resize(core::Pixel(3700), core::Pixel(5500));

  Grid1->setCols(5);
  Grid1->setRows(10);
  Grid1->setFixedCols(0);
  Grid1->setFixedRows(1);
  for (int c = 0; c < 5; ++c) Grid1->setColAlignment(c, grid::flexAlignLeftCenter);

  auto& p = core::P();
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 10, true);
  p.bAllKeyOffen = true;
  // The layer mode is set only if the service answers with a type other than 1; no answer leaves
  // the plan as it is.
  if (const auto typ = p.dienste.rufen(core::einstieg::AktiverLayerTyp); typ && *typ != 1)
    p.dienste.aufrufen(core::einstieg::LayerModusSetzen, 1);

  // Shared by both option buttons. It hangs on clicked, which Qt sends for user clicks but not for
  // setChecked, so BeiSelektierung can switch the option without running this refill as well.
  auto modus = [this](bool einzel) {
    return core::Abgesichert([this, einzel] {
      if (laedt_) return;
      Check1->setEnabled(einzel);
      Combo1->hide();
      Combo2->hide();
      DatenAktualisieren();
      AuswahlGeaendert();
    });
  };
  connect(Option1, &QRadioButton::clicked, this, modus(false));
  connect(Option2, &QRadioButton::clicked, this, modus(true));
  connect(Check1, &QCheckBox::toggled, this, core::Abgesichert([this] {
            if (!laedt_) DatenAktualisieren();
          }));
  // Every change of the text runs the search again, so the list narrows while the user types.
  const std::pair<QComboBox*, Schluesselsuche> suchen[] = {
      {Combo1, Schluesselsuche::Nummer}, {Combo2, Schluesselsuche::Fortlaufend}, {Combo3, Schluesselsuche::Bezeichnung}};
  for (const auto& [box, art] : suchen)
    connect(box, &QComboBox::editTextChanged, this, [this, a = art](const QString& text) {
      core::AktionAusfuehren([&] { Suchen(a, text); });
    });
  connect(suchschluessel, &QAction::triggered, this, [this] { SucheWaehlen(Schluesselsuche::Bezeichnung); });
  connect(suchschluesselnummer, &QAction::triggered, this, [this] { SucheWaehlen(Schluesselsuche::Nummer); });
  connect(suchefort, &QAction::triggered, this, [this] { SucheWaehlen(Schluesselsuche::Fortlaufend); });
  connect(druli, &QAction::triggered, this, core::Abgesichert([this] { ListeDrucken(); }));
  connect(voreinst, &QAction::triggered, this,
          core::Abgesichert([] { core::P().dienste.aufrufen(core::einstieg::DlgEigenschaften); }));
  connect(Grid1, &grid::FlexGrid::SelChange, this, core::Abgesichert([this] {
            if (!laedt_) AuswahlGeaendert();
          }));
  // a press acts on the row under the mouse: the grid reports it before it moves its current row
  connect(Grid1, &grid::FlexGrid::MouseDown, this, [this](int knopf, int, int zeile, int) {
    core::AktionAusfuehren([&] {
      if (knopf == 1) LinksGedrueckt(zeile);
      if (knopf == 2) RechtsGedrueckt(zeile);
    });
  });
  connect(OKButton, &QPushButton::clicked, this, [this] {
    close();
    core::HauptfensterFokus();
  });
  Option1->setChecked(true);
  Check1->setEnabled(false);
  // Must come before the first fill: from here on the handlers react to the user.
  laedt_ = false;
  core::AktionAusfuehren([this] { DatenAktualisieren(); });
}

DlgAllKey::~DlgAllKey() {
  auto& p = core::P();
  p.bAllKeyOffen = false;
  p.dienste.aufrufen(core::einstieg::WerkzeugSchalten, 10, false);
}

bool DlgAllKey::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    core::P().dienste.aufrufen(core::einstieg::WerkzeugSchalten, 10, true);
    // Each activation of the window puts the choice back on row 1, whatever row was chosen before.
    ZeileWaehlen(1);
  }
  return QDialog::event(e);
}

void DlgAllKey::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // column shares of the usable width (the scroll bar taken off)
  const double u = std::max(0.0, Grid1->width() * 1440.0 / std::max(1, logicalDpiX()) - 255);
  // Widths are in twips, 1440 to the inch. A grid 400 pixels wide at 96 dpi gives 400 * 1440 / 96
  // = 6000, less 255 is 5745, so the group designation (0.4) gets 2298. Each set of shares adds up
  // to 1.
  const double gruppen[] = {0.1, 0.4, 0.3, 0.2}, einzel[] = {0.1, 0.5, 0.2, 0.2};
  for (int c = 0; c < 4; ++c) Grid1->setColWidth(c, qRound(u * (zeigtGruppen_ ? gruppen[c] : einzel[c])));
  // Column 4 stays in the grid with no width; Deselect uses it to park the selection out of sight.
  Grid1->setColWidth(4, 0);
}

// Row 0 is the heading, so row r belongs to zeilen_[r - 1]. With three keys, rows 1 to 3 give an
// entry, while 0 and 4 give nullptr. The pointer goes stale as soon as Fuellen replaces zeilen_.
const SchluesselZeile* DlgAllKey::ZeileAn(int zeile) const {
  return zeile >= 1 && zeile <= static_cast<int>(zeilen_.size()) ? &zeilen_[static_cast<size_t>(zeile - 1)] : nullptr;
}

int64_t DlgAllKey::IdAn(int zeile) const {
  const SchluesselZeile* z = ZeileAn(zeile);
  return z ? z->id : 0;
}

// Replaces list and grid together, so that ZeileAn and the visible rows agree. The cells go over
// as one flat list, five per row, heading first: two keys make 15 cells. A row short of a cell
// would shift all the following ones.
void DlgAllKey::Fuellen(const std::vector<SchluesselZeile>& zeilen, bool gruppen) {
  zeilen_ = zeilen;
  zeigtGruppen_ = gruppen;
  // The old value is kept rather than assuming false, so a fill within a loading phase doesn't end
  // that phase early.
  const bool vorher = laedt_;
  laedt_ = true;
  std::vector<QString> zellen;
  zellen.reserve((zeilen.size() + 2) * 5);
  for (int c = 0; c < 4; ++c) zellen.push_back(T(gruppen ? kGruppenKoepfe[c] : kEinzelKoepfe[c]));
  zellen.emplace_back();
  for (size_t r = 0; r < zeilen.size(); ++r) {
    const SchluesselZeile& z = zeilen[r];
    // a Null number reads "0" from the second row on (the added row's first text)
    zellen.push_back(z.nullNummer ? (r == 0 ? QString() : T("0")) : z.spalten[0]);
    for (size_t c = 1; c < 4; ++c) zellen.push_back(z.spalten[c]);
    zellen.emplace_back();
  }
  // An empty list still gets ten cells, the heading and one blank row. ZeileAn finds no key for
  // that row, so choosing it marks nothing.
  if (zeilen.empty()) zellen.resize(10);
  Grid1->ZellenSetzen(std::move(zellen));
  // The column shares depend on the kind of key just set, so they are worked out again although
  // the window kept its size.
  resizeEvent(nullptr);
  // Put back before row 1 is chosen, so a selection change coming from that choice is no longer
  // muted by the fill.
  laedt_ = vorher;
  ZeileWaehlen(1);
}

void DlgAllKey::DatenAktualisieren() {
  auto& p = core::P();
  folgtPlaenen_ = true;
  if (Option1->isChecked()) {
    Fuellen(GruppenSchluesselLesen(p.dbMarina), true);
    return;
  }
  // An empty plan asks for the single keys of all plans; otherwise the current plan's id limits
  // them.
  std::optional<int64_t> plan;
  if (!Check1->isChecked()) plan = core::AktuellerPlanEintrag().id;
  Fuellen(EinzelSchluesselLesen(p.dbMarina, plan), false);
}

void DlgAllKey::ZeileWaehlen(int zeile) {
  ZeileMarkieren(Grid1, zeile, 4);
}

void DlgAllKey::AuswahlGeaendert() {
  ZeileWaehlen(Grid1->Row());
  // LinksGedrueckt has already marked the doors for this click. The flag is used up here, so it
  // swallows one change of selection and the next one is handled normally.
  if (bKlickErledigt) {
    bKlickErledigt = false;
    return;
  }
  folgtPlaenen_ = true;
  // Goes by what the grid shows, not by the option buttons, because a search lists group keys even
  // while Option2 is checked.
  if (zeigtGruppen_) {
    if (core::P().bSchluesselMarkieren) GruppenZylinderMarkieren();
  } else if (const SchluesselZeile* z = ZeileAn(Grid1->Row())) {
    EinzelMarkieren(*z);
  }
}

void DlgAllKey::EinzelMarkieren(const SchluesselZeile& z) {
  plan::SelektionsSperre sperre;
  // The row doesn't say which plan its cylinder is on, so the plan is looked up by the cylinder's
  // id. A deleted cylinder, a Null plan or a plan not in the register ends the method with nothing
  // marked.
  db::Recordset rs = core::P().dbMarina.OpenRecordset(T("SELECT Ebene FROM Zylinder WHERE ID = ?"),
                                                      {db::Value(static_cast<qint64>(z.id))}, db::Art::Snapshot);
  if (rs.Eof() || rs(0).isNull()) return;
  const int i = core::PlanIndexVonId(static_cast<int32_t>(rs(0).toLongLong()));
  if (i < 0) return;
  // A cylinder without a door number has no symbol to mark; its plan window, if open, gets the
  // command to drop the selection instead.
  if (z.tuer)
    TuerAufPlanMarkieren(i, *z.tuer);
  else if (core::PlanFenster* f = core::PlanAn(i).fenster)
    f->MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
}

void DlgAllKey::GruppenZylinderMarkieren() {
  const SchluesselZeile* z = ZeileAn(Grid1->Row());
  if (!z) return;
  std::vector<std::pair<int32_t, double>> tueren;
  core::P().dbMarina.Lesen(T("SELECT Z.TNummer, Z.Ebene FROM Zylinder AS Z WHERE Z.TNummer IS NOT NULL AND Z.ID IN "
                             "(SELECT ID_Zylinder FROM \"SchlüsselZylinder\" WHERE ID_Gruppe = ?)"),
                           {db::Value(static_cast<qint64>(z->id))}, [&](const std::vector<db::Value>& r) {
                             // The query gives door, then plan, but TuerenMarkieren takes plan,
                             // then door, hence the swapped indexes.
                             tueren.emplace_back(static_cast<int32_t>(r[1].toLongLong()), r[0].toDouble());
                           });
  TuerenMarkieren(tueren);
}

// Brings the list to the door selected on the current plan. It switches to single keys of that
// plan first, since only those rows carry a door number to compare with. After a search it does
// nothing until following is on again.
void DlgAllKey::BeiSelektierung() {
  if (!folgtPlaenen_) return;
  plan::SelektionsSperre sperre;
  if (!Option2->isChecked()) {
    Option2->setChecked(true);
    Check1->setEnabled(true);
    Combo1->hide();
    Combo2->hide();
  }
  const bool vorher = laedt_;
  // Muted because unchecking Check1 would otherwise fill the list through its toggled handler,
  // just before DatenAktualisieren fills it anyway.
  laedt_ = true;
  Check1->setChecked(false);
  laedt_ = vorher;
  DatenAktualisieren();
  const core::PlanEintrag akt = core::AktuellerPlanEintrag();
  if (!akt.fenster || !akt.fenster->Map1) return;
  const map::Zeichnung& z = akt.fenster->Map1->zeichnung();
  const map::Layer* tuer = z.layerNachName(T("TUER"));
  if (!tuer) return;
  z.fuerJedesObjekt([&](const map::Objekt& o) {
    if (o.layer != tuer->handle || !z.istAusgewaehlt(o.handle) || o.primaryId.isEmpty()) return;
    // Object ids are text and the rows hold door numbers, so the id is converted before comparing.
    // The search doesn't stop at a match: with several doors selected, the last match found is the
    // row chosen last.
    const double nummer = vb::Val(o.primaryId);
    for (size_t r = 0; r < zeilen_.size(); ++r)
      if (zeilen_[r].tuer && *zeilen_[r].tuer == nummer) {
        ZeileWaehlen(static_cast<int>(r) + 1);
        Grid1->setTopRow(Grid1->Row());
      }
  });
}

void DlgAllKey::Deselect() {
  if (!folgtPlaenen_) return;
  if (Option2->isChecked() && !Check1->isChecked()) {
    // Start and end of the selection both move to the zero-width column 4, so no visible column is
    // left in it. The row itself stays current.
    Grid1->setCol(4);
    Grid1->setColSel(4);
  }
}

void DlgAllKey::SucheWaehlen(Schluesselsuche art) {
  for (QComboBox* c : {Combo1, Combo2, Combo3}) {
    // Emptying a box would send editTextChanged and start a search for an empty text, so its
    // signals are blocked meanwhile.
    const QSignalBlocker block(c);
    c->clear();
    c->setEditText(QString());
  }
  // the search boxes take turns in one place
  core::Tauschen(art == Schluesselsuche::Nummer        ? Combo1
                 : art == Schluesselsuche::Fortlaufend ? Combo2
                                                       : Combo3,
                 {Combo1, Combo2, Combo3});
  QAction* a = art == Schluesselsuche::Nummer ? suchschluesselnummer : art == Schluesselsuche::Fortlaufend ? suchefort : suchschluessel;
  setWindowTitle(a->text());
}

void DlgAllKey::Suchen(Schluesselsuche art, const QString& text) {
  if (core::P().iPlanAnzahl == 0) return;
  // the list alone stops following the plans; the program-wide flag stays as it is
  Fuellen(GruppenSchluesselLesen(core::P().dbMarina, art, text), true);
  // Has to follow Fuellen: choosing row 1 there can reach AuswahlGeaendert, which turns following
  // on again.
  folgtPlaenen_ = false;
  Grid1->setTopRow(1);
}

void DlgAllKey::LinksGedrueckt(int zeile) {
  auto& p = core::P();
  const SchluesselZeile* z = ZeileAn(zeile);
  if (!zeigtGruppen_) {
    // Marks at once on the press, even if the row is already current and no selection change
    // follows. The flag tells AuswahlGeaendert not to repeat the marking when one does.
    bKlickErledigt = true;
    folgtPlaenen_ = true;
    if (z) EinzelMarkieren(*z);
  }
  // Only a key with at least one free copy can be issued, and only while person data is active.
  // The key number is stored before the permission check, so it is set even when no drag may
  // start.
  if (!z || !p.bPersonenDatenAktiv || z->frei <= 0) return;
  p.lZuweisKeyNr = static_cast<int32_t>(z->id);
  if (p.Berechtigung[3]) Ziehen(zeile);
}

void DlgAllKey::Ziehen(int zeile) {
  const SchluesselZeile* z = ZeileAn(zeile);
  if (!z) return;
  SchluesselPaket paket;
  paket.art = zeigtGruppen_ ? SchluesselArt::Gruppe : SchluesselArt::Eigen;
  paket.id = z->id;
  // Number, designation and third column go along as the grid shows them, including the "0" that
  // Fuellen writes for a Null number.
  for (size_t c = 0; c < 3; ++c) paket.spalten[c] = Grid1->TextMatrix(zeile, static_cast<int>(c));
  ui::Ziehen(Grid1, {{SchluesselPaketTyp(), SchluesselPaketDaten(paket)}});
}

void DlgAllKey::RechtsGedrueckt(int zeile) {
  if (!core::Datenzeile(Grid1, zeile)) return;  // below the rows: no row's menu
  ZeileWaehlen(zeile);
  AuswahlGeaendert();
  if (!zeigtGruppen_) return;
  auto& p = core::P();
  // Counted from 0, so grid row 5 gives 4.
  p.iSPSpalte = static_cast<int16_t>(Grid1->Row() - 1);
  // DlgHistory::Vorauswahl picks this id up when the history window is next activated. Both fields
  // must be set before the menu opens.
  p.lHistoryKeyNr = static_cast<int32_t>(IdAn(Grid1->Row()));
  p.dienste.aufrufen(core::einstieg::mousemenu_mnuAllKeyG);
}

// The 4 leaves out the zero-width fifth column.
void DlgAllKey::ListeDrucken() { core::ListeVorschauen(*Grid1, 4, T("Schüssel")); }

}  // namespace locking

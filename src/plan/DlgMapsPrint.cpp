/*
 * Shows the current plan's drawing file in a map of its own and prints from there, so marking and
 * zooming leave the open plan untouched. Laden empties the map, loads the file and calls
 * Markieren, which copies the plan's selection onto an added layer; a new marking colour takes the
 * same path again. Mouse events first serve the area mode and then go to maus_. The marking colour
 * lives in the shared program state and so outlasts the window.
 */
#include "plan/DlgMapsPrint.h"

#include "core/Meldungen.h"
#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "plan/Fensterhilfen.h"
#include "plan/PlanHelfer.h"
#include "platform/map/MapControl.h"
#include "platform/print/Drucker.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "db/Spalten.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace plan {

DlgMapsPrint::DlgMapsPrint() : QDialog(Hauptfenster()), maus_(nullptr) {
  DialogEinrichten(this, "DlgMapsPrint", QStringLiteral("Druck Vorschau"));
  auto* Frame1 = new QGroupBox(QStringLiteral("Voransicht"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Map1 = new map::MapControl(Frame1);
  Map1->setObjectName(QStringLiteral("Map1"));
  Map1->setMinimumSize(480, 360);
  Check1 = new QCheckBox(QStringLiteral("Scrollbalken"), Frame1);
  Check1->setObjectName(QStringLiteral("Check1"));
  Command4 = Knopf(Frame1, "Command4", "EINzoomen");
  Command6 = Knopf(Frame1, "Command6", "AUSzoomen");
  Command7 = Knopf(Frame1, "Command7", "Ganze Seite");
  OKButton = Knopf(this, "OKButton", "Drucken");
  Command1 = Knopf(this, "Command1", "Drucker einrichten");
  Command2 = Knopf(this, "Command2", "Seite einrichten");
  Command3 = Knopf(this, "Command3", "Druckbereich");
  Command5 = Knopf(this, "Command5", "Farbe Markierung");
  Command8 = Knopf(this, "Command8", "Ansicht Drucken");
  CancelButton = Knopf(this, "CancelButton", "Beenden");

  auto* v = new QVBoxLayout(Frame1);
  v->addWidget(Map1, 1);
  auto* zoom = new QHBoxLayout;
  zoom->addWidget(Check1);
  zoom->addStretch();
  for (QPushButton* b : {Command4, Command6, Command7}) zoom->addWidget(b);
  v->addLayout(zoom);
  auto* rechts = new QVBoxLayout;
  for (QPushButton* b : {OKButton, Command1, Command2, Command3, Command5, Command8}) rechts->addWidget(b);
  rechts->addStretch();
  rechts->addWidget(CancelButton);
  auto* lay = new QHBoxLayout(this);
  lay->addWidget(Frame1, 1);
  lay->addLayout(rechts);

  // maus_ starts with a null map because Map1 is created only in the constructor body. It must get
  // the real map before the connection below, whose handler uses it.
  maus_ = VorschauMaus(Map1);
  connect(Map1, &map::MapControl::MausEreignis, this,
          [this](double x, double y, int nachricht, int) { Map1_MouseEvent(x, y, nachricht); });
  VorschauSteuerung(Map1, Check1, Command7, Command4, Command6);
  connect(OKButton, &QPushButton::clicked, this, &DlgMapsPrint::OKButton_Click);
  connect(Command1, &QPushButton::clicked, this, [this] { Map1->MapCommand(map::MapBefehl::DruckerEinrichten); });
  connect(Command2, &QPushButton::clicked, this, [this] { Map1->MapCommand(map::MapBefehl::SeiteEinrichten); });
  // Only arms the mode; the next press and release of the left button in the map set the area.
  connect(Command3, &QPushButton::clicked, this, [this] { bereichsmodus_ = true; });
  connect(Command5, &QPushButton::clicked, this, &DlgMapsPrint::Command5_Click);
  connect(Command8, &QPushButton::clicked, this, &DlgMapsPrint::Command8_Click);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);

  // the preview prints on the plan printer until the user sets up another
  const QString plan = core::P().sDruckerPlan;
  // A negative index means the plan printer is not installed. If the fallback name is empty too,
  // the map's printer keeps its own settings.
  drucker_ = print::DruckerIndex(plan) >= 0 ? plan : print::AktuellerDrucker();
  if (!drucker_.isEmpty()) print::FuerDruckerEinrichten(Map1->Drucker(), drucker_);

  // Comes last because loading already uses Map1, Check1 and the colour of Command5.
  Laden();
}

DlgMapsPrint::~DlgMapsPrint() {
  HauptfensterFokus();
  core::MausradAbmelden(this);
}

void DlgMapsPrint::Zeigen() {
  // Has to be asked before Vorholen, since afterwards a new window cannot be told from one that
  // was already there.
  const bool neu = !Geladen();
  DlgMapsPrint* d = Vorholen();
  // the drawing was loaded before the window had its size: show all of it in the window
  if (neu) d->Map1->MapCommand(map::MapBefehl::AlleObjekte);
}

void DlgMapsPrint::Laden() {
  auto& p = core::P();
  Check1->setChecked(false);
  Map1->ScrollBars(false, false);
  bereichsmodus_ = false;
  Map1->zeichnung().leeren();
  // Without a current plan the key is -1, so the search still runs and is expected to end in the
  // message about the missing plan.
  const int32_t id = AktuellerPlan() ? p.lPlanTabelle[p.iAktPlan][0] : -1;
  try {
    db::Recordset& rs = p.rsBereich;
    // Seek searches by the index set here; rsBereich is shared, so its current index must not be
    // relied on.
    rs.setIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), {db::Value(static_cast<qint64>(id))});
    if (rs.NoMatch()) {
      ui::MsgBox(QStringLiteral("Fehler, Ebene fehlt in der Datenbank"), ui::vbOKOnly);
    } else if (const QString datei = rs(spalten::marina::Bereich::PlanDatei).toString(); !datei.isEmpty()) {
      // the plan as last saved: changes since are not in the file
      Map1->MapLoad(vb::DateiFinden(p.sZeichnungsverzeichnis, datei));
    }
  } catch (const db::Fehler& f) {
    core::FehlerMelden(f.meldung());
  }
  // Runs after a failed load too, so the marking layer and the mouse wheel registration exist in
  // every case.
  Markieren();
  for (map::MapObject o : Map1->Objects()) o.setIsSelected(false);
}

void DlgMapsPrint::Markieren() {
  // A reference into the program state: the default set below is stored there, and the colour
  // dialog later starts from it.
  QString& farbtext = core::P().sDruckMarkierungsfarbe;
  if (farbtext.isEmpty()) farbtext = QStringLiteral("255");
  const int32_t farbe = vb::CLng(vb::Val(farbtext));
  core::frmMain::SetzeKnopfFarbe(Command5, farbe);
  map::MapLayer markierung;
  if (AktiverLayerTyp() == 2) {  // berths are edited: the marked berths print filled
    markierung.setFillColor(farbe);
    markierung.setDisplayOrder(10);
  } else {
    // LineStyle is changed through a local value and set back whole, so its other properties stay
    // as they were.
    map::LinienStil linie = markierung.LineStyle();
    linie.farbe = farbe;
    markierung.setLineStyle(linie);
  }
  // The layer must be in the map first, because its handle is what the objects are assigned to.
  const int32_t handle = Map1->LayerEntries().Add(markierung);
  if (core::PlanFenster* plan = AktuellerPlan()) {
    for (map::MapObject o : plan->Map1->Objects()) {
      // The PrimaryID is the only link between the two maps, so a selected object without one
      // cannot be marked in the preview.
      const QString id = o.PrimaryID();
      if (id.isEmpty() || !o.IsSelected()) continue;
      // An object drawn since the plan was last saved is not in the file; the lookup then gives an
      // invalid object, which is skipped.
      map::MapObject vorschau = Map1->Objects().ItemByPrimaryID(id);
      if (vorschau.gueltig()) vorschau.sethLayer(handle);
    }
  }
  // Pairs with the MausradAbmelden in Command5_Click and in the destructor: each reload ends
  // registered once more.
  core::MausradAnmelden(this);
}

bool DlgMapsPrint::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Aktivieren();
  return QDialog::event(e);
}

// Called on each activation of the window: with its layers not selectable and the selection
// cleared, the preview shows the marking layer and no selection on top of it. The layer is read,
// changed and written back through its entry.
void DlgMapsPrint::Aktivieren() {
  for (map::MapObject e : Map1->LayerEntries()) {
    map::MapLayer l = e.layer();
    l.setSelectable(false);
    e.setLayer(l);
  }
  for (map::MapObject o : Map1->Objects()) o.setIsSelected(false);
}

void DlgMapsPrint::Map1_MouseEvent(double x, double y, int nachricht) {
  if (bereichsmodus_ && nachricht == map::maus::LinksUnten) {
    startX_ = x;
    startY_ = y;
  }
  if (bereichsmodus_ && nachricht == map::maus::LinksOben) {
    // Starts from the area already set, so values not assigned here are kept. A drag from (10, 40)
    // to (30, 15) gives x 10, y 15 and height 25, whatever the direction of the drag.
    map::Druckbereich bereich = Map1->PrintArea().value_or(map::Druckbereich{});
    bereich.x = std::min(x, startX_);
    bereich.prozent = 100;
    bereich.y = std::min(y, startY_);
    bereich.hoehe = std::abs(y - startY_);
    // One drag ends the mode; another area needs the button again.
    bereichsmodus_ = false;
    Map1->setPrintArea(bereich);
    Map1->MapCommand(map::MapBefehl::NeuZeichnen);
  }
  // maus_ gets the events of the area mode as well.
  maus_.Ereignis(x, y, nachricht);
}

void DlgMapsPrint::MouseWheel(int32_t&, int32_t& Rotation, int32_t&, int32_t&) { Map1->ZoomStep(Rotation > 1); }

void DlgMapsPrint::OKButton_Click() {
  // a PDF file chosen under "Drucker einrichten" needs no installed printer; without one and
  // without such a file the print asks for a PDF file, for this print only
  QPrinter& drucker = Map1->Drucker();
  // Must be noted before ZielSichern, which may set a file name and so hide that there was no
  // target before.
  const bool gefragt = !print::Druckziel(drucker);
  if (!print::ZielSichern(drucker)) return;
  Map1->MapCommand(map::MapBefehl::Drucken);
  // Forgets the file name asked for, so the next print asks again; a file chosen in the printer
  // setup is kept.
  if (gefragt) drucker.setOutputFileName(QString());
}

void DlgMapsPrint::Command5_Click() {
  const auto farbe = ui::FarbeWaehlen(vb::CLng(vb::Val(core::P().sDruckMarkierungsfarbe)));
  if (!farbe) return;  // cancelled: the colour and the marking stay as they are
  core::P().sDruckMarkierungsfarbe = QString::number(*farbe);
  // The wheel is released first because Laden registers it again through Markieren. The full
  // reload puts the objects back on the layers of the file before the new colour is applied.
  core::MausradAbmelden(this);
  Laden();
}

void DlgMapsPrint::Command8_Click() {
  // the plan printer (the first printer when it is not installed) for this print only
  print::DruckerWechsel wechsel(core::P().sDruckerPlan);
  // wechsel must be in force before the Printer is created and stay alive until PrintForm returns.
  if (!wechsel.ok()) return;
  print::Printer drucker;
  drucker.PrintForm(this);
}

}  // namespace plan

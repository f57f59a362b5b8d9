/*
 * Switches and recolours the layers of whichever plan is current, looked up afresh at each action.
 * Choosing a list entry hides every layer, brings back the chosen one as active and puts its name
 * into Combo1. That text is the link to the colour fields: a picked colour goes to the layers
 * whose name equals it, not to the list's selection. Layers are changed as local values and take
 * effect when handed back with setLayer. Without a current plan no layer is touched.
 */
#include "plan/layerblatt1.h"

#include "core/PlanFenster.h"
#include "core/model/Programm.h"
#include "plan/Farbfeld.h"
#include "plan/Fensterhilfen.h"
#include "plan/PlanHelfer.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace plan {

namespace {
constexpr int32_t kWeiss = 0xFFFFFF;

map::MapControl* AktuelleKarte() {
  core::PlanFenster* f = AktuellerPlan();
  return f ? f->Map1 : nullptr;
}
}  // namespace

layerblatt1::layerblatt1() : QDialog(Hauptfenster()) {
  DialogEinrichten(this, "layerblatt1", QStringLiteral("Layer Blättern"));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setEditable(true);
  Combo1->setEditText(QStringLiteral("Combo1"));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  // Copied by hand because the connection that keeps Text1 in step is made further down, after
  // Combo1 already has its text.
  Text1->setText(Combo1->currentText());
  Picture1 = new Farbfeld(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture2 = new Farbfeld(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Label2 = new QLabel(QStringLiteral("FAR FÜLL"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Command1 = Knopf(this, "Command1", "Alle Layer EINSCHALTEN");

  auto* g = new QGridLayout(this);
  g->addWidget(List1, 0, 0, 5, 1);
  g->addWidget(new QLabel(QStringLiteral("Aktiver Layer:"), this), 0, 1, 1, 2);
  g->addWidget(Combo1, 1, 1, 1, 2);
  g->addWidget(Label2, 2, 1, 1, 2);
  g->addWidget(Picture1, 3, 1);
  g->addWidget(Picture2, 3, 2);
  g->addWidget(Command1, 5, 0, 1, 3);
  g->addWidget(Text1, 6, 0, 1, 3);
  Text1->hide();
  g->setRowStretch(4, 1);

  connect(Combo1, &QComboBox::editTextChanged, Text1, &QLineEdit::setText);
  // a click, and a selection set from code, browse to the layer
  connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
  // Selection changes cover the keyboard and code; itemClicked is needed as well, since clicking
  // the entry already selected changes no selection. A click on another entry can therefore run
  // the handler twice, which ends in the same layer state.
  connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
  connect(Command1, &QPushButton::clicked, this, &layerblatt1::Command1_Click);
  connect(Picture1, &Farbfeld::Click, this, &layerblatt1::Picture1_Click);
  connect(Picture2, &Farbfeld::Click, this, &layerblatt1::Picture2_Click);
  // Mouse presses in a list arrive at its viewport, so a filter on List1 itself would not see
  // them.
  List1->viewport()->installEventFilter(this);
}

void layerblatt1::Zeigen() {
  Vorholen();
}

void layerblatt1::ListeFuellen(const QStringList& namen) {
  List1->clear();
  List1->addItems(namen);
}

void layerblatt1::List1_Click() {
  map::MapControl* karte = AktuelleKarte();
  const QListWidgetItem* gewaehlt = GewaehlterEintrag(List1);
  // Refilling the list can leave no entry selected; the layers then keep their state.
  if (!karte || !gewaehlt) return;
  const QString name = gewaehlt->text();
  // All layers are hidden first, so that only those bearing the chosen name are visible and
  // selectable after the next pass. Their active flags are left alone here.
  for (map::MapObject e : karte->LayerEntries()) {
    map::MapLayer l = e.layer();
    l.setVisible(false);
    l.setSelectable(false);
    e.setLayer(l);
  }
  karte->MapCommand(map::MapBefehl::NeuZeichnen);
  for (map::MapObject e : karte->LayerEntries()) {
    map::MapLayer l = e.layer();
    if (l.Name() != name) continue;
    Picture1->setFarbe(l.LineStyle().farbe);
    // A fill colour of -1 means no fill and is not a colour that the field could show, so white
    // stands in.
    Picture2->setFarbe(l.FillColor() == -1 ? kWeiss : l.FillColor());
    l.setActive(true);
    l.setVisible(true);
    l.setSelectable(true);
    e.setLayer(l);
  }
  // with several active layers the last one in the plan's order is shown
  for (map::MapObject e : karte->LayerEntries()) {
    const map::MapLayer l = e.layer();
    if (!l.Active()) continue;
    Picture1->setFarbe(l.LineStyle().farbe);
    // This also decides which layer a later colour change reaches, because LayerAendern compares
    // names with this text.
    Combo1->setEditText(l.Name());
  }
}

void layerblatt1::Command1_Click() {
  map::MapControl* karte = AktuelleKarte();
  if (!karte) return;
  for (map::MapObject e : karte->LayerEntries()) {
    map::MapLayer l = e.layer();
    l.setVisible(true);
    e.setLayer(l);
  }
  karte->MapCommand(map::MapBefehl::NeuZeichnen);
}

void layerblatt1::Picture1_Click() {
  const auto farbe = ui::FarbeWaehlen(Picture1->Farbe());
  if (!farbe) return;  // cancelled: no colour and no layer change
  Picture1->setFarbe(*farbe);
  LayerAendern([farbe](map::MapLayer& l) {
    map::LinienStil s = l.LineStyle();
    s.farbe = *farbe;
    l.setLineStyle(s);
  });
}

void layerblatt1::Picture2_Click() {
  const auto farbe = ui::FarbeWaehlen(Picture2->Farbe());
  if (!farbe) return;
  Picture2->setFarbe(*farbe);
  LayerAendern([farbe](map::MapLayer& l) {
    // Picking a colour also turns filling on, so a layer that had no fill gets one.
    l.setNoFill(false);
    l.setFillColor(*farbe);
  });
}

void layerblatt1::LayerAendern(const std::function<void(map::MapLayer&)>& aendern) {
  map::MapControl* karte = AktuelleKarte();
  if (!karte) return;
  for (map::MapObject e : karte->LayerEntries()) {
    map::MapLayer l = e.layer();
    // The match is exact and Combo1 is editable, so typed text counts too. Layers sharing the name
    // all change; with no match, none does.
    if (l.Name() == Combo1->currentText()) aendern(l);
    e.setLayer(l);
  }
  karte->MapCommand(map::MapBefehl::NeuZeichnen);
}

bool layerblatt1::eventFilter(QObject* o, QEvent* e) {
  // a right press pops the layer menu, which works on this window's controls
  if (o == List1->viewport() && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    core::P().dienste.aufrufen(core::einstieg::mousemenu2_mnu6);
    // The press is consumed here, so a right click does not reach the list and leaves its
    // selection as it was.
    return true;
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace plan

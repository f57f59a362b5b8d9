/*
 * Builds a plan window around one map control that fills it, and passes loading and commands
 * straight to that control.
 */
#include "core/PlanFenster.h"

#include "platform/map/MapControl.h"

#include <QVBoxLayout>

namespace core {

namespace {
int32_t g_naechsteNummer = 1000;
}

// The counter is raised before use, so the first window gets 1001 and no later one repeats a
// number.
PlanFenster::PlanFenster(QWidget* parent) : QWidget(parent), nummer_(++g_naechsteNummer) {
  setObjectName(QStringLiteral("frmDocument"));
  Map1 = new map::MapControl(this);
  Map1->setObjectName(QStringLiteral("Map1"));
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(Map1);
}

PlanFenster::~PlanFenster() = default;

bool PlanFenster::ZeichnungLaden(const QString& pfad) { return Map1->MapLoad(pfad); }

void PlanFenster::MapCommand(int befehl) { Map1->MapCommand(befehl); }

void PlanFenster::SteuerelementeSichtbar(bool an) {
  // Direct children suffice, since Qt hides nested controls along with their parent.
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setVisible(an);
}

}  // namespace core

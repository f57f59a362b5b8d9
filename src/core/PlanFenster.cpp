#include "core/PlanFenster.h"

namespace core {

namespace {
int32_t g_naechsteNummer = 1000;
}

PlanFenster::PlanFenster(QWidget* parent) : QWidget(parent), nummer_(++g_naechsteNummer) {
  setObjectName(QStringLiteral("frmDocument"));
}

PlanFenster::~PlanFenster() = default;

bool PlanFenster::ZeichnungLaden(const QString&, QString*) { return true; }

void PlanFenster::MapCommand(int) {}

void PlanFenster::SteuerelementeSichtbar(bool an) {
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setVisible(an);
}

}  // namespace core

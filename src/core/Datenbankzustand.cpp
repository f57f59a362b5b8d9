#include "core/Datenbankzustand.h"

namespace core {

QList<PlanZeile> BereichZeilen() { return {}; }

}  // namespace core

namespace core {
void GastfreigabenZuruecksetzen() {}
}  // namespace core

#include "guests/model/Gastraten.h"

namespace guests {

Gastraten GastratenLesen(const QString&, QStringList*) { return {}; }

}  // namespace guests

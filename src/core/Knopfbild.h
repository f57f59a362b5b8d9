// The picture of a toolbar button: the desktop theme's icon of that name, else a small tile
// of our own with the button's sign on it (so a toolbar never shows empty buttons).
#pragma once

#include <QIcon>
#include <QString>

namespace core {

QIcon KnopfBild(const QString& themenname, const QString& zeichen);

}  // namespace core

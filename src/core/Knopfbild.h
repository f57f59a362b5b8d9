// The picture of a toolbar button: the desktop theme's icon of that name, else a small tile
// of our own with the button's sign on it (so a toolbar never shows empty buttons).
#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

class QAction;
class QToolBar;

namespace core {

QIcon KnopfBild(const QString& themenname, const QString& zeichen);
// The font the tile's sign is drawn in.
QFont KnopfSchrift(const QString& zeichen);
// A button at the end of `leiste` with that picture and text; the action keeps its sign in the
// property "zeichen".
QAction* KnopfAnfuegen(QToolBar* leiste, const QString& themenname, const QString& zeichen, const QString& text);

}  // namespace core

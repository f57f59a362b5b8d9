/*
 * Pushes a wait cursor onto Qt's override stack and pops one entry on destruction.
 */
#include "platform/ui/Wartecursor.h"

#include <QGuiApplication>

namespace ui {

Wartecursor::Wartecursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

Wartecursor::~Wartecursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace ui

/*
 * Adds toolbar actions whose icon comes from the desktop theme or, when the theme has none, is
 * painted here as a tile lettered in KnopfSchrift's font.
 */
#include "core/Knopfbild.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QToolBar>

namespace core {

QIcon KnopfBild(const QString& themenname, const QString& zeichen) {
  QIcon thema = QIcon::fromTheme(themenname);
  if (!thema.isNull()) return thema;
  // our own small picture: the button's sign on a light tile
  QPixmap pm(24, 24);
  // A new pixmap starts with undefined content, so without this the corners outside the rounded
  // tile could show stray pixels.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0xE8, 0xEE, 0xF4));
  p.setPen(QColor(0x50, 0x60, 0x70));
  p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
  p.setFont(KnopfSchrift(zeichen));
  p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, zeichen);
  return QIcon(pm);
}

QFont KnopfSchrift(const QString& zeichen) {
  QFont f;
  // Longer signs shrink to fit the 24 pixel tile: "A" gets 14 pixels, "AB" gets 9.
  f.setPixelSize(zeichen.size() > 1 ? 9 : 14);
  f.setBold(true);
  return f;
}

QAction* KnopfAnfuegen(QToolBar* leiste, const QString& themenname, const QString& zeichen, const QString& text) {
  QAction* a = leiste->addAction(KnopfBild(themenname, zeichen), text);
  a->setProperty("zeichen", zeichen);
  return a;
}

}  // namespace core

#include "core/Fensterhilfen.h"

#include <cmath>

#include "core/model/Programm.h"
#include "core/frmMain.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace core {

QWidget* Hauptfenster() { return ProgrammGesetzt() ? P().frmHaupt : nullptr; }

void HauptfensterFokus() {
  if (QWidget* h = Hauptfenster()) {
    h->activateWindow();
    h->setFocus();
  }
}

void FensterEntladen() {
  QWidget* haupt = Hauptfenster();
  // guarded: deleting one window also deletes the windows it owns
  QList<QPointer<QWidget>> offen;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == haupt) continue;
    const bool fenster = w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
    if (!w->parentWidget() || (fenster && w->parentWidget() == haupt)) offen << w;
  }
  for (const QPointer<QWidget>& w : offen) delete w.data();
}

void DialogEinrichten(QDialog* dialog, const char* name, const QString& titel) {
  dialog->setObjectName(QString::fromUtf8(name));
  dialog->setWindowTitle(titel);
  dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

int Pixel(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

void TwipsSetzen(QWidget* w, int x, int y, int breite, int hoehe) {
  w->setGeometry(Pixel(x), Pixel(y), Pixel(breite), Pixel(hoehe));
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text) {
  auto* b = Element<QPushButton>(eltern, name, QString::fromUtf8(text));
  b->setAutoDefault(false);
  return b;
}

QHBoxLayout* KnopfZeile(std::initializer_list<QPushButton*> knoepfe) {
  auto* zeile = new QHBoxLayout;
  zeile->addStretch();
  for (auto* k : knoepfe) zeile->addWidget(k);
  return zeile;
}

void FensterZeigen(QWidget* fenster) {
  if (fenster->isMinimized()) fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
  fenster->show();
  fenster->raise();
  fenster->activateWindow();
}

void Tauschen(QWidget* zeigen, std::initializer_list<QWidget*> statt) {
  for (QWidget* w : statt)
    if (w != zeigen) w->hide();
  zeigen->show();
}

QListWidgetItem* GewaehlterEintrag(const QListWidget* liste) {
  const QList<QListWidgetItem*> gewaehlt = liste->selectedItems();
  return gewaehlt.isEmpty() ? nullptr : gewaehlt.front();
}

}  // namespace core

/*
 * Handles modal windows from inside the nested event loop in which they block their caller. Timers
 * look up the active modal widget every 10 ms, so they are started before the window opens and
 * fire only while events are processed.
 */
#include "support/Modal.h"

#include <QElapsedTimer>
#include <QPointer>
#include <gtest/gtest.h>

namespace testing_support {

void WennModal(std::function<bool(QWidget*)> passt, std::function<void(QWidget*)> aktion, int zeitMs) {
  // Owned by the application, because this function returns before the timer fires; the timer
  // deletes itself after a match or the timeout.
  auto* timer = new QTimer(qApp);
  auto uhr = std::make_shared<QElapsedTimer>();
  uhr->start();
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [=]() {
    QWidget* w = QApplication::activeModalWidget();
    if (w && w->isVisible() && passt(w)) {
      // Stopped first, since aktion may run an event loop of its own, where another tick would
      // call it again.
      timer->stop();
      timer->deleteLater();
      aktion(w);
      return;
    }
    if (uhr->elapsed() > zeitMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "No matching modal window appeared within " << zeitMs << " ms";
      // close whatever is modal so the test does not hang
      if (QWidget* m = QApplication::activeModalWidget()) m->close();
    }
  });
  timer->start();
}

void WennModalMitTitel(const QString& titel, std::function<void(QWidget*)> aktion, int zeitMs) {
  WennModal([titel](QWidget* w) { return w->windowTitle() == titel; }, std::move(aktion), zeitMs);
}

bool ModalGezeigt(const std::function<void()>& aktion, const std::function<void(QWidget*)>& dann) {
  bool gezeigt = false;
  QTimer wache;
  wache.setInterval(10);
  QObject::connect(&wache, &QTimer::timeout, &wache, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    gezeigt = true;
    wache.stop();
    // dann may close and delete the window; the QPointer is then null and the deleted widget is
    // not touched.
    QPointer<QWidget> offen(w);
    if (dann) dann(w);
    if (offen && offen->isVisible()) offen->close();
  });
  wache.start();
  aktion();
  return gezeigt;
}

void Ereignisse(int ms) {
  QElapsedTimer t;
  t.start();
  // Makes at least one pass, also for 0 ms.
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (t.elapsed() < ms);
}

}  // namespace testing_support

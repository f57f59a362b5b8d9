#include "platform/ui/Bildschirm.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <vector>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

constexpr const char* kRollbereich = "velmaroRollbereich";
// set while the window's frame is not known yet (the window manager gives it once it shows)
constexpr const char* kRahmenOffen = "velmaroRahmenOffen";
// set while a fit after a resize waits to run
constexpr const char* kNachpassen = "velmaroNachpassen";
// set while the mechanism resizes the window itself
constexpr const char* kEigeneGroesse = "velmaroEigeneGroesse";

QMargins Groesster(const QMargins& a, const QMargins& b) {
  return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
          std::max(a.bottom(), b.bottom())};
}

// The window's frame: its own once the window manager has given it, else the largest frame of
// the program's other windows on the screen (a window manager frames them alike); none on a
// screen without a window manager.
QMargins Rahmen(const QWidget* fenster, bool* eigener = nullptr) {
  if (const QWindow* f = fenster->windowHandle(); f && !f->frameMargins().isNull()) {
    if (eigener) *eigener = true;
    return f->frameMargins();
  }
  if (eigener) *eigener = false;
  QMargins m;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != fenster && w->isVisible() && IstFenster(w) && w->windowHandle())
      m = Groesster(m, w->windowHandle()->frameMargins());
  return m;
}

QRect Verfuegbar(const QWidget* fenster) {
  const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
  return schirm ? schirm->availableGeometry() : QRect();
}

// The room the available area leaves the window inside its frame.
QSize Raum(const QWidget* fenster, const QMargins& rahmen) {
  const QRect frei = Verfuegbar(fenster);
  return {std::max(1, frei.width() - rahmen.left() - rahmen.right()),
          std::max(1, frei.height() - rahmen.top() - rahmen.bottom())};
}

int Leiste(const QWidget* w) { return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w); }

// The size a window shows its content in, `inhalt` large, within `raum`: with a scroll bar for
// each direction the content needs more than the room gives.
QSize MitLeisten(QSize inhalt, const QSize& raum, int leiste) {
  bool breit = inhalt.width() > raum.width();
  const bool hoch = inhalt.height() > raum.height();
  if (hoch) inhalt.rwidth() += leiste;
  if (!breit && inhalt.width() > raum.width()) breit = true;  // the vertical bar takes the width
  if (breit) inhalt.rheight() += leiste;
  return inhalt.boundedTo(raum);
}

// The scroll area that holds a window's content: it asks for the content's own size, so a
// window that fits its content to it (adjustSize) is as large as the content with it, where
// the screen holds that.
class Rollbereich final : public QScrollArea {
  Q_OBJECT
 public:
  explicit Rollbereich(QWidget* eltern) : QScrollArea(eltern) {
    setObjectName(QString::fromLatin1(kRollbereich));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
  }
  static Rollbereich* Von(const QWidget* fenster) {
    return fenster->findChild<Rollbereich*>(QString::fromLatin1(kRollbereich), Qt::FindDirectChildrenOnly);
  }
  QSize sizeHint() const override {
    const QWidget* inhalt = widget();
    if (!inhalt) return QScrollArea::sizeHint();
    return inhalt->sizeHint().expandedTo(inhalt->minimumSize()).expandedTo(inhalt->minimumSizeHint());
  }
};

// Moves the content of the window into a scroll area that fills it: the window's layout with
// its controls, and the controls it places itself, each shown or hidden as before. A main
// window's central widget scrolls, its menu and tool bars stay.
QScrollArea* Einrollen(QWidget* fenster) {
  auto* bereich = new Rollbereich(fenster);
  if (auto* haupt = qobject_cast<QMainWindow*>(fenster)) {
    if (QWidget* mitte = haupt->takeCentralWidget()) {
      mitte->setMinimumSize(mitte->minimumSize().expandedTo(mitte->minimumSizeHint()));
      bereich->setWidget(mitte);
    }
    haupt->setCentralWidget(bereich);
    return bereich;
  }
  const QPointer<QWidget> fokus = fenster->focusWidget();  // the control the window gives the focus
  std::vector<std::pair<QPointer<QWidget>, bool>> kinder;  // with whether each is hidden
  for (QObject* o : fenster->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && w != bereich && !w->isWindow()) kinder.emplace_back(w, w->isHidden());
  auto* inhalt = new QWidget;
  inhalt->setObjectName(QStringLiteral("velmaroRollinhalt"));
  // the window's background behind its controls, as before
  inhalt->setBackgroundRole(fenster->backgroundRole());
  inhalt->setAutoFillBackground(fenster->autoFillBackground());
  if (QLayout* l = fenster->layout()) {
    const QSize mindest = fenster->minimumSize();  // the layout's, or the window's own
    const QSize eigenes = l->totalMinimumSize();
    inhalt->setLayout(l);  // the layout moves with the controls it holds
    // a minimum the window set itself beyond its layout's stays the content's; the layout's own
    // follows its controls as they show and hide (the scroll area keeps the content no smaller)
    if (mindest.width() > eigenes.width()) inhalt->setMinimumWidth(mindest.width());
    if (mindest.height() > eigenes.height()) inhalt->setMinimumHeight(mindest.height());
  } else {
    inhalt->setMinimumSize(fenster->size());  // the controls lie where the window placed them
  }
  for (auto& [w, verborgen] : kinder) {
    if (!w) continue;
    if (w->parentWidget() != inhalt) w->setParent(inhalt);
    w->setVisible(!verborgen);
  }
  bereich->setWidget(inhalt);
  auto* fuellen = new QVBoxLayout(fenster);
  fuellen->setContentsMargins(0, 0, 0, 0);
  fuellen->addWidget(bereich);
  bereich->show();
  if (fokus) fokus->setFocus();
  return bereich;
}

// Moves the window (its frame) inside the available area where it lies partly outside.
void Hineinschieben(QWidget* fenster, const QMargins& rahmen) {
  const QRect frei = Verfuegbar(fenster);
  if (frei.isEmpty()) return;
  const QSize aussen = fenster->size().grownBy(rahmen);
  const QPoint vorher = fenster->pos();  // a window's position is its frame's
  const QPoint p(std::clamp(vorher.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - aussen.width())),
                 std::clamp(vorher.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - aussen.height())));
  if (p != vorher) fenster->move(p);
}

// What the window's content needs: the minimum its layout gives it (or the window sets itself,
// as one does that lays out its controls itself); for a window that places its controls
// without a layout, the size it gives itself (smaller, it would cut them).
QSize Bedarf(const QWidget* fenster) {
  if (fenster->layout() || !fenster->minimumSize().isNull()) return fenster->minimumSize();
  return fenster->size();
}

// A size the mechanism gives the window itself (not the program's): not taken as what the
// content needs.
void EigeneGroesse(QWidget* fenster, const QSize& groesse) {
  fenster->setProperty(kEigeneGroesse, true);
  fenster->resize(groesse);
  fenster->setProperty(kEigeneGroesse, false);
}

// The window's size within the room its frame leaves on the available area: its content in a
// scroll area where it needs more than the room, else no larger than the room.
void Groesse(QWidget* fenster, const QMargins& rahmen) {
  const QSize raum = Raum(fenster, rahmen);
  const QSize bedarf = Bedarf(fenster);
  if (!Eingerollt(fenster) && (bedarf.width() > raum.width() || bedarf.height() > raum.height())) {
    // as large as the content with its scroll bars, no larger than the area, and no larger
    // than that where the window had a fixed size
    const QSize vorher = fenster->size();
    const QSize altMax = fenster->maximumSize();
    QScrollArea* bereich = Einrollen(fenster);
    const int leiste = Leiste(bereich);
    fenster->setMinimumSize(0, 0);
    fenster->setMaximumSize(altMax.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : altMax.width() + leiste,
                            altMax.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : altMax.height() + leiste);
    if (QLayout* l = fenster->layout()) l->activate();
    EigeneGroesse(fenster, MitLeisten(vorher, raum, leiste));
  } else if (Rollbereich* bereich = Rollbereich::Von(fenster)) {
    // a size the program gives the window once its content scrolls (a fixed one too) is the
    // content's; the window stays within the area
    if (fenster->width() <= raum.width() && fenster->height() <= raum.height()) return;
    const QWidget* inhalt = bereich->widget();
    const QSize ziel =
        MitLeisten(inhalt ? inhalt->minimumSize().expandedTo(inhalt->minimumSizeHint()) : raum, raum, Leiste(bereich));
    fenster->setMinimumSize(fenster->minimumSize().boundedTo(ziel));
    fenster->setMaximumSize(fenster->maximumSize().expandedTo(ziel));
    EigeneGroesse(fenster, ziel);
  } else if (fenster->width() > raum.width() || fenster->height() > raum.height()) {
    EigeneGroesse(fenster, fenster->size().boundedTo(raum).expandedTo(fenster->minimumSize()));
  }
}

}  // namespace

bool IstFenster(const QWidget* w) {
  if (!w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen)) return false;
  switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
      return true;
    default:
      return false;
  }
}

QWidget* Inhalt(QWidget* fenster) {
  if (const Rollbereich* bereich = Rollbereich::Von(fenster); bereich && bereich->widget()) return bereich->widget();
  return fenster;
}

bool Eingerollt(const QWidget* fenster) { return Rollbereich::Von(fenster) != nullptr; }

void InhaltAnpassen(QWidget* fenster) {
  const QSize raum = Raum(fenster, Rahmen(fenster));
  Rollbereich* bereich = Rollbereich::Von(fenster);
  QWidget* inhalt = bereich ? bereich->widget() : nullptr;
  if (!inhalt) {
    // the layout's size (adjustSize would hold a window to two thirds of the screen)
    if (QLayout* l = fenster->layout()) l->activate();
    EigeneGroesse(fenster, fenster->sizeHint().expandedTo(fenster->minimumSize()).boundedTo(raum));
    return;
  }
  // the content's layout as its controls now show; the scroll area's size asked anew
  if (QLayout* l = inhalt->layout()) l->activate();
  bereich->updateGeometry();
  const QSize bedarf = inhalt->sizeHint().expandedTo(inhalt->minimumSizeHint()).expandedTo(inhalt->minimumSize());
  // what the window holds beside the scroll area (a main window's menu and tool bars)
  const QSize daneben = fenster->size() - bereich->size();
  const QSize ziel = MitLeisten(bedarf, raum - daneben, Leiste(bereich)) + daneben;
  fenster->setMinimumSize(fenster->minimumSize().boundedTo(ziel));
  fenster->setMaximumSize(fenster->maximumSize().expandedTo(ziel));
  EigeneGroesse(fenster, ziel);
}

void FensterEinpassen(QWidget* fenster) {
  if (!IstFenster(fenster)) return;
  bool eigenerRahmen = false;
  const QMargins rahmen = Rahmen(fenster, &eigenerRahmen);
  fenster->setProperty(kRahmenOffen, !eigenerRahmen);
  Groesse(fenster, rahmen);
  // a dialog not placed by the program centres itself over its owner inside the area as it
  // shows; any other window placed partly outside is moved inside
  if (fenster->testAttribute(Qt::WA_Moved) || !qobject_cast<const QDialog*>(fenster)) Hineinschieben(fenster, rahmen);
}

void BildschirmEreignis(QObject* empfaenger, QEvent* ereignis) {
  const QEvent::Type art = ereignis->type();
  if ((art != QEvent::Show && art != QEvent::Move && art != QEvent::Resize) || !empfaenger->isWidgetType()) return;
  auto* fenster = static_cast<QWidget*>(empfaenger);
  if (!fenster->isWindow()) return;
  if (art == QEvent::Show) {
    FensterEinpassen(fenster);
    return;
  }
  if (art == QEvent::Resize) {
    if (!fenster->isVisible() || !IstFenster(fenster)) return;
    // a window scrolling the controls it places itself, made larger by the program (to show
    // more of them): its content needs that much from then on
    if (auto* bereich = Rollbereich::Von(fenster);
        bereich && !ereignis->spontaneous() && !fenster->property(kEigeneGroesse).toBool()) {
      QWidget* inhalt = bereich->widget();
      if (inhalt && !inhalt->layout())
        inhalt->setMinimumSize(inhalt->minimumSize().expandedTo(static_cast<QResizeEvent*>(ereignis)->size()));
    }
    // its content grown beyond the area once it shows: fitted again once the change that made
    // it so is done (a layout may be at work). A window the program makes larger whose content
    // would fit smaller (a form given a page's size to print) is left as the program made it.
    if (fenster->property(kNachpassen).toBool()) return;
    const QSize raum = Raum(fenster, Rahmen(fenster));
    const QSize bedarf = Eingerollt(fenster) ? fenster->size() : Bedarf(fenster);
    if (bedarf.width() <= raum.width() && bedarf.height() <= raum.height()) return;
    fenster->setProperty(kNachpassen, true);
    QMetaObject::invokeMethod(
        fenster,
        [f = QPointer<QWidget>(fenster)] {
          if (!f) return;
          f->setProperty(kNachpassen, false);
          if (!f->isVisible()) return;
          const QMargins rahmen = Rahmen(f);
          Groesse(f, rahmen);
          Hineinschieben(f, rahmen);
        },
        Qt::QueuedConnection);
    return;
  }
  // the window manager has framed and placed the window: inside the area with its frame
  if (ereignis->spontaneous() && fenster->property(kRahmenOffen).toBool() && IstFenster(fenster)) {
    bool eigener = false;
    const QMargins rahmen = Rahmen(fenster, &eigener);
    if (!eigener) return;
    fenster->setProperty(kRahmenOffen, false);
    Groesse(fenster, rahmen);
    Hineinschieben(fenster, rahmen);
  }
}

}  // namespace ui

#include "Bildschirm.moc"

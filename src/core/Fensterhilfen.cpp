#include "core/Fensterhilfen.h"

#include <cmath>

#include "core/model/Programm.h"
#include "core/frmMain.h"
#include "platform/ui/Dialoge.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

namespace core {

QWidget* Hauptfenster() { return ProgrammGesetzt() ? P().frmHaupt : nullptr; }

void HauptfensterFokus() {
  QWidget* h = Hauptfenster();
  if (!h) return;
  if (QWidget* zurueck = ui::Zurueckgegeben(); zurueck && zurueck != h) return;
  h->activateWindow();
  h->setFocus();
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

namespace {

// The frames that take turns in one place: each as wide as the widest needs and as high as the
// highest, a frame's content at its top where the frame is higher than it needs (its rows do not
// spread apart). It watches each frame's layout requests (a box grew, a button showed), hidden
// frames included, and belongs to the widget that holds the place, so it outlives the frames.
class Tauschgruppe final : public QObject {
 public:
  explicit Tauschgruppe(const QList<QWidget*>& rahmen)
      : QObject(rahmen.front()->parentWidget() ? rahmen.front()->parentWidget() : rahmen.front()) {
    for (QWidget* r : rahmen) {
      rahmen_ << r;
      r->installEventFilter(this);
      r->setProperty(kEigenschaft, QVariant::fromValue(static_cast<QObject*>(this)));
    }
    Angleichen();
  }
  static Tauschgruppe* Von(const QWidget* w) {
    return static_cast<Tauschgruppe*>(w->property(kEigenschaft).value<QObject*>());
  }
  bool Umfasst(const QList<QWidget*>& rahmen) const {
    return std::all_of(rahmen.begin(), rahmen.end(), [this](QWidget* r) { return rahmen_.contains(r); });
  }
  void Angleichen() {
    // in a window whose size follows its content (a fixed-size layout), each frame as large as
    // the largest would be; else as large as the largest needs at least
    const QWidget* fenster = rahmen_.isEmpty() || !rahmen_.front() ? nullptr : rahmen_.front()->window();
    const bool folgt = fenster && fenster->layout() && fenster->layout()->sizeConstraint() == QLayout::SetFixedSize;
    // a frame never shown yet is measured in the style and font it will show in
    QSize groesse;
    for (const QPointer<QWidget>& r : rahmen_) {
      if (!r) continue;
      r->ensurePolished();
      groesse = groesse.expandedTo(folgt ? r->sizeHint() : r->minimumSizeHint());
    }
    for (const QPointer<QWidget>& r : rahmen_) {
      if (!r) continue;
      if (r->minimumSize() != groesse) r->setMinimumSize(groesse);
      // the room a lower frame gets below its rows (a layout whose content grows in height,
      // a list, takes it all the same)
      if (QLayout* l = r->layout(); l && !(l->alignment() & Qt::AlignVertical_Mask))
        l->setAlignment(l->alignment() | Qt::AlignTop);
    }
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::LayoutRequest) Angleichen();
    return QObject::eventFilter(o, e);
  }

 private:
  static constexpr const char* kEigenschaft = "velmaroTauschgruppe";
  QList<QPointer<QWidget>> rahmen_;
};

}  // namespace

void Tauschen(QWidget* zeigen, std::initializer_list<QWidget*> statt) { Tauschen(zeigen, QList<QWidget*>(statt)); }

void Tauschen(QWidget* zeigen, const QList<QWidget*>& statt) {
  QList<QWidget*> gruppe{zeigen};
  for (QWidget* w : statt)
    if (w != zeigen) gruppe << w;
  Tauschgruppe* bisher = Tauschgruppe::Von(zeigen);
  if (!bisher || !bisher->Umfasst(gruppe)) new Tauschgruppe(gruppe);
  for (QWidget* w : statt)
    if (w != zeigen) w->hide();
  zeigen->show();
}

namespace {

// The layout of `l`'s tree that holds `w` itself.
QLayout* HaltendesLayout(QLayout* l, const QWidget* w) {
  for (int i = 0; l && i < l->count(); ++i) {
    QLayoutItem* e = l->itemAt(i);
    if (e->widget() == w) return l;
    if (QLayout* innen = HaltendesLayout(e->layout(), w)) return innen;
  }
  return nullptr;
}

// Places an opening list beneath its box each time it shows, and again as the box moves.
class Aufklappliste final : public QObject {
 public:
  Aufklappliste(QWidget* liste, QWidget* unter, int hoehe)
      : QObject(liste), liste_(liste), unter_(unter), hoehe_(hoehe) {
    liste->installEventFilter(this);
    unter->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    const bool boxBewegt = o == unter_ && (t == QEvent::Move || t == QEvent::Resize);
    if ((o == liste_ && t == QEvent::Show) || (boxBewegt && liste_->isVisible())) Platzieren();
    // while it shows, a press anywhere but on the list and its box closes it, as a combo box's
    // list closes
    if (o == liste_ && t == QEvent::Show) qApp->installEventFilter(this);
    if (o == liste_ && t == QEvent::Hide) qApp->removeEventFilter(this);
    if (t == QEvent::MouseButtonPress && o->isWidgetType() && liste_->isVisible()) {
      auto* w = static_cast<QWidget*>(o);
      const bool dabei = w == liste_ || liste_->isAncestorOf(w) || w == unter_ || (unter_ && unter_->isAncestorOf(w));
      if (!dabei) liste_->hide();
    }
    // closed with its box (the frame of the box gives way to another)
    if (o == unter_ && t == QEvent::Hide) liste_->hide();
    return QObject::eventFilter(o, e);
  }

 private:
  void Platzieren() {
    QWidget* eltern = liste_->parentWidget();
    if (!eltern || !unter_) return;
    const QPoint oben = unter_->mapTo(eltern, QPoint(0, 0));
    const int breite = std::min(std::max(unter_->width(), liste_->minimumWidth()), eltern->width());
    const int hoehe = std::min(hoehe_, eltern->height());
    int y = oben.y() + unter_->height();
    if (y + hoehe > eltern->height() && oben.y() - hoehe >= 0) y = oben.y() - hoehe;  // no room below
    const int x = std::clamp(oben.x(), 0, std::max(0, eltern->width() - breite));
    liste_->setGeometry(x, std::clamp(y, 0, std::max(0, eltern->height() - hoehe)), breite, hoehe);
    liste_->raise();
  }
  QWidget* liste_;
  QPointer<QWidget> unter_;
  int hoehe_;
};

}  // namespace

void Aufklappen(QWidget* liste, QWidget* unter, int hoehe) {
  if (QWidget* eltern = liste->parentWidget())
    if (QLayout* l = HaltendesLayout(eltern->layout(), liste)) l->removeWidget(liste);
  const bool verborgen =
      liste->testAttribute(Qt::WA_WState_ExplicitShowHide) && liste->testAttribute(Qt::WA_WState_Hidden);
  if (QWidget* fenster = unter->window(); liste->parentWidget() != fenster) liste->setParent(fenster);
  new Aufklappliste(liste, unter, hoehe);
  if (verborgen) liste->hide();
  else if (liste->parentWidget()->isVisible()) liste->show();
}

void PlatzHalten(QWidget* w) {
  QSizePolicy regel = w->sizePolicy();
  regel.setRetainSizeWhenHidden(true);
  w->setSizePolicy(regel);
}

QWidget* Platz(QWidget* eltern, std::initializer_list<QWidget*> elemente) {
  auto* platz = new QWidget(eltern);
  auto* l = new QVBoxLayout(platz);
  l->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : elemente) l->addWidget(w);
  return platz;
}

QString MitBreitesterZiffer(const QFontMetrics& fm, QStringView muster) {
  QChar breiteste = u'0';
  for (char16_t z = u'1'; z <= u'9'; ++z)
    if (fm.horizontalAdvance(QChar(z)) > fm.horizontalAdvance(breiteste)) breiteste = QChar(z);
  QString text = muster.toString();
  for (QChar& c : text)
    if (c >= u'0' && c <= u'9') c = breiteste;
  return text;
}

namespace {

// The width a line edit needs to show `text` without scrolling it, as QLineEdit lays its text
// out: the text, its cursor and the font's overhangs, the edit's horizontal margins (2 px a
// side), its text margins, contents margins and the style's frame.
int Zeilenbreite(const QLineEdit* e, const QString& text) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = QRect(0, 0, 1000, std::max(e->height(), 30));
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  const int rahmen = opt.rect.width() - e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width();
  const QFontMetrics fm(e->font());
  const int ueberhang = std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
  const QMargins tm = e->textMargins();
  const QMargins cm = e->contentsMargins();
  return qCeil(QFontMetricsF(e->font()).horizontalAdvance(text)) + 1 + ueberhang + 2 * 2 + tm.left() + tm.right() +
         cm.left() + cm.right() + rahmen;
}

int Feldbreite(QWidget* feld, const QStringList& werte) {
  feld->ensurePolished();
  auto breitester = [&werte](const QLineEdit* e) {
    int breite = 0;
    for (const QString& w : werte) breite = std::max(breite, Zeilenbreite(e, MitBreitesterZiffer(e->fontMetrics(), w)));
    return breite;
  };
  if (auto* e = qobject_cast<QLineEdit*>(feld)) return breitester(e);
  auto* c = qobject_cast<QComboBox*>(feld);
  if (!c || !c->lineEdit()) return 0;
  QLineEdit* e = c->lineEdit();
  e->ensurePolished();
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.rect = QRect(0, 0, 1000, std::max(c->height(), 30));
  opt.editable = true;
  opt.frame = c->hasFrame();
  opt.subControls = QStyle::SC_All;
  const QRect feldteil = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
  return breitester(e) + opt.rect.width() - feldteil.width();
}

// Keeps a box's minimum width at what its widest value needs as its font or style changes.
class Wertbreitenhalter final : public QObject {
 public:
  explicit Wertbreitenhalter(QWidget* feld) : QObject(feld), feld_(feld) {
    setObjectName(QStringLiteral("velmaroWertbreite"));
    feld->installEventFilter(this);
    if (auto* c = qobject_cast<QComboBox*>(feld); c && c->lineEdit()) c->lineEdit()->installEventFilter(this);
  }
  void Setzen(const QStringList& werte) {
    werte_ = werte;
    Anwenden();
  }
  void Anwenden() {
    const int breite = Feldbreite(feld_, werte_);
    if (breite <= 0) return;
    if (feld_->maximumWidth() < breite) feld_->setMaximumWidth(breite);
    if (feld_->minimumWidth() != breite) feld_->setMinimumWidth(breite);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) Anwenden();
    return QObject::eventFilter(o, e);
  }

 private:
  QWidget* feld_;
  QStringList werte_;
};

}  // namespace

void Wertbreite(QWidget* feld, const QStringList& breitesteWerte) {
  auto* halter = static_cast<Wertbreitenhalter*>(
      feld->findChild<QObject*>(QStringLiteral("velmaroWertbreite"), Qt::FindDirectChildrenOnly));
  if (!halter) halter = new Wertbreitenhalter(feld);
  halter->Setzen(breitesteWerte);
}

void Wertbreite(QWidget* feld, QStringView breitesterWert) { Wertbreite(feld, QStringList{breitesterWert.toString()}); }

QListWidgetItem* GewaehlterEintrag(const QListWidget* liste) {
  const QList<QListWidgetItem*> gewaehlt = liste->selectedItems();
  return gewaehlt.isEmpty() ? nullptr : gewaehlt.front();
}

}  // namespace core

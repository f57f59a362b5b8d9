#include "core/Fensterhilfen.h"

#include <cmath>

#include "core/model/Programm.h"
#include "core/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>
#include <algorithm>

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

namespace {

// The frames that take turns in one place: each as wide as the widest needs. It watches each
// frame's layout requests (a box grew, a button showed), hidden frames included, and belongs to
// the widget that holds the place, so it outlives the frames.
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
    int breite = 0;
    for (const QPointer<QWidget>& r : rahmen_)
      if (r) breite = std::max(breite, r->minimumSizeHint().width());
    for (const QPointer<QWidget>& r : rahmen_)
      if (r && r->minimumWidth() != breite) r->setMinimumWidth(breite);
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

void Tauschen(QWidget* zeigen, std::initializer_list<QWidget*> statt) {
  QList<QWidget*> gruppe{zeigen};
  for (QWidget* w : statt)
    if (w != zeigen) gruppe << w;
  Tauschgruppe* bisher = Tauschgruppe::Von(zeigen);
  if (!bisher || !bisher->Umfasst(gruppe)) new Tauschgruppe(gruppe);
  for (QWidget* w : statt)
    if (w != zeigen) w->hide();
  zeigen->show();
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

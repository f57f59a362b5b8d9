#include "platform/ui/Anwendung.h"

#include "platform/db/Sperrwarten.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Dialoge.h"
#include "platform/ui/Tabfolge.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QtGlobal>
#include <stdexcept>

namespace ui {

QString AusnahmeText(const std::exception& e) {
  const QString text = QString::fromUtf8(e.what());
  if (dynamic_cast<const std::runtime_error*>(&e) && !text.trimmed().isEmpty()) return text;
  return QStringLiteral("Bei dieser Aktion ist ein unerwarteter Fehler aufgetreten (%1); sie wurde abgebrochen.")
      .arg(text);
}

QString UnbekannteAusnahmeText() {
  return QStringLiteral("Bei dieser Aktion ist ein unerwarteter Fehler aufgetreten; sie wurde abgebrochen.");
}

void FehlerAnzeigen(const QString& text) { MsgBox(text, vbCritical, QStringLiteral("Fehler!")); }

QFont StandardSchrift() {
  QFont f;
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(11);
  return f;
}

bool BeschriftungUmbrechen(const QFontMetrics& fm, const QString& text, const QRect& raum) {
  return !text.contains(u'\n') && fm.size(Qt::TextShowMnemonic, text).width() > raum.width() &&
         raum.height() >= 2 * fm.height();
}

namespace {

// What the user does: input events (mouse, keys, wheel, context menu), shortcuts, drops and the
// close box. Other events (paint, timers, layout) run inside whatever action is under way, or
// outside every action.
bool IstEingabe(const QEvent* e) {
  const QEvent::Type t = e->type();
  return e->isInputEvent() || t == QEvent::Shortcut || t == QEvent::Drop || t == QEvent::Close;
}

// The platform's style, with captions of tall buttons and check boxes wrapped at spaces where
// one line is too wide (BeschriftungUmbrechen), and narrow tabs.
class Fensterstil final : public QProxyStyle {
 public:
  // tabs as narrow as the forms' tab strips: the caption with a few pixels on either side
  int pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const override {
    if (metrik == PM_TabBarTabHSpace) return 12;
    return QProxyStyle::pixelMetric(metrik, option, widget);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                   const QWidget* widget) const override {
    const auto* knopf = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool beschriftung =
        element == CE_PushButtonLabel || element == CE_CheckBoxLabel || element == CE_RadioButtonLabel;
    if (!beschriftung || !knopf || !knopf->icon.isNull() ||
        !BeschriftungUmbrechen(knopf->fontMetrics, knopf->text, knopf->rect)) {
      QProxyStyle::drawControl(element, option, maler, widget);
      return;
    }
    int ausrichtung = Qt::TextWordWrap | Qt::TextShowMnemonic;
    ausrichtung |= element == CE_PushButtonLabel ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    if (!proxy()->styleHint(SH_UnderlineShortcut, knopf, widget)) ausrichtung |= Qt::TextHideMnemonic;
    QRect raum = knopf->rect;
    if (element == CE_PushButtonLabel && (knopf->state & (State_On | State_Sunken)))
      raum.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                     proxy()->pixelMetric(PM_ButtonShiftVertical, option, widget));
    proxy()->drawItemText(maler, raum, ausrichtung, knopf->palette, knopf->state & State_Enabled, knopf->text,
                          element == CE_PushButtonLabel ? QPalette::ButtonText : QPalette::WindowText);
  }
};

}  // namespace

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
  QApplication::setFont(StandardSchrift());
  QApplication::setStyle(new Fensterstil);
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
  // While the message of one error is open, a further error (e.g. from a paint event the
  // message box caused) is only logged, so errors cannot pile up message boxes.
  static bool meldet = false;
  QString text;
  // The window system may report a window's activation after the window closed (the press
  // that activated it closed it). It is not delivered: the window's handlers would act for a
  // window that is gone (switch its tools on, ask for a printer), and a message they showed
  // would run the loop in which the closed window is unloaded under them.
  if (ereignis->type() == QEvent::WindowActivate && empfaenger->isWidgetType()) {
    const auto* fenster = static_cast<const QWidget*>(empfaenger);
    if (fenster->isWindow() && !fenster->isVisible()) return true;
  }
  try {
    abbau_.Ereignis(empfaenger, ereignis);
    BildschirmEreignis(empfaenger, ereignis);
    TabfolgeEreignis(empfaenger, ereignis);
    FensterstapelEreignis(empfaenger, ereignis);
    if (IstEingabe(ereignis)) {
      const db::Sperraktion eingabe;
      return QApplication::notify(empfaenger, ereignis);
    }
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& e) {
    text = AusnahmeText(e);
  } catch (...) {
    text = UnbekannteAusnahmeText();
  }
  if (meldet) {
    qWarning("%s", qUtf8Printable(text));
    return false;
  }
  meldet = true;
  FehlerAnzeigen(text);
  meldet = false;
  return false;
}

}  // namespace ui

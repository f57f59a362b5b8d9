// Every caption fits its control: each window the registry of entry points opens (and the main
// window with its plan windows) is shown on the fixture harbour in the program's font, and every
// visible button, label, check box, option button, frame title and tab caption is measured
// against the room its control gives it on screen. Controls parked outside their window are
// not on screen and are not measured.
#include "app/Verdrahtung.h"
#include "core/frmMain.h"
#include "core/model/Dienste.h"
#include "core/model/Einstiege.h"
#include "platform/ui/Anwendung.h"
#include "platform/ui/Dialoge.h"
#include "support/Feldblick.h"
#include "support/Fensteraufrufe.h"
#include "support/Hafen.h"
#include "support/Kalenderblick.h"
#include "support/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using testing_support::Hafen;

QString Name(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
}

// The part of `r` (in w's coordinates) that is on screen or a scroll area brings into view.
QRect Sichtbar(const QWidget* w, QRect r) { return testing_support::Erreichbar(*w, r); }

int TextBreite(const QWidget* w, const QString& text) {
  return w->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

struct Befund {
  QString fenster, element, text;
  int braucht = 0, hat = 0;
  bool operator<(const Befund& b) const {
    return std::tie(fenster, element, text) < std::tie(b.fenster, b.element, b.text);
  }
};

class Pruefer {
 public:
  std::set<Befund> befunde;
  QStringList gepruefteFenster;
  QStringList gepruefteKalender;

  void Fenster(QWidget* fenster) {
    if (!fenster->isVisible()) return;
    const QString fname = Name(fenster) + QStringLiteral(" \"") + fenster->windowTitle() + u'"';
    if (!gepruefteFenster.contains(fname)) gepruefteFenster << fname;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(fenster) || w->window() != fenster) continue;
      const QRect sichtbar = Sichtbar(w, w->rect());
      if (sichtbar.isEmpty()) continue;  // parked outside the window
      if (auto* k = qobject_cast<QPushButton*>(w)) Knopf(fname, k);
      else if (auto* c = qobject_cast<QCheckBox*>(w)) Schalter(fname, c, QStyle::SE_CheckBoxContents);
      else if (auto* o = qobject_cast<QRadioButton*>(w)) Schalter(fname, o, QStyle::SE_RadioButtonContents);
      else if (auto* l = qobject_cast<QLabel*>(w)) Beschriftung(fname, l);
      else if (auto* g = qobject_cast<QGroupBox*>(w)) Rahmen(fname, g);
      else if (auto* t = qobject_cast<QTabBar*>(w)) Reiter(fname, t);
      else if (auto* k = qobject_cast<QCalendarWidget*>(w)) Kalender(fname, k);
    }
  }

 private:
  void Melden(const QString& fenster, const QWidget* w, const QString& text, int braucht, int hat) {
    if (braucht > hat) befunde.insert({fenster, Name(w), text, braucht, hat});
  }
  void Knopf(const QString& f, QPushButton* k) {
    if (k->text().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(k);
    opt.text = k->text();
    opt.icon = k->icon();
    opt.iconSize = k->iconSize();
    if (k->isFlat()) opt.features |= QStyleOptionButton::Flat;
    if (k->autoDefault() || k->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (k->menu()) opt.features |= QStyleOptionButton::HasMenu;
    const QRect inhalt = k->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, k);
    if (k->icon().isNull() && Umgebrochen(f, k, k->text(), inhalt)) return;
    int braucht = TextBreite(k, k->text());
    if (!k->icon().isNull()) braucht += k->iconSize().width() + 4;
    Melden(f, k, k->text(), braucht, Sichtbar(k, inhalt).width());
  }
  // A caption the program's style wraps in a tall control: each line must fit, and all lines
  // must fit in the height.
  bool Umgebrochen(const QString& f, const QWidget* w, const QString& text, const QRect& inhalt) {
    if (!ui::BeschriftungUmbrechen(w->fontMetrics(), text, inhalt)) return false;
    const QRect sichtbar = Sichtbar(w, inhalt);
    const QRect noetig = w->fontMetrics().boundingRect(QRect(0, 0, inhalt.width(), 100000),
                                                      Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    Melden(f, w, text, noetig.width(), sichtbar.width());
    Melden(f, w, text + QStringLiteral(" (height)"), noetig.height(), sichtbar.height());
    return true;
  }
  void Schalter(const QString& f, QAbstractButton* s, QStyle::SubElement inhaltArt) {
    if (s->text().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(s);
    opt.text = s->text();
    opt.icon = s->icon();
    opt.iconSize = s->iconSize();
    const QRect inhalt = s->style()->subElementRect(inhaltArt, &opt, s);
    if (s->icon().isNull() && Umgebrochen(f, s, s->text(), inhalt)) return;
    Melden(f, s, s->text(), TextBreite(s, s->text()), Sichtbar(s, inhalt).width());
  }
  void Beschriftung(const QString& f, QLabel* l) {
    if (l->text().isEmpty()) return;
    const int rand = 2 * l->margin() + std::max(0, l->indent());
    const QRect inhalt = Sichtbar(l, l->contentsRect()).adjusted(0, 0, -rand, 0);
    const bool reich = l->textFormat() == Qt::RichText ||
                       (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (reich) {
      QTextDocument doc;
      doc.setDefaultFont(l->font());
      doc.setDocumentMargin(0);
      doc.setHtml(l->text());
      if (l->wordWrap()) {
        doc.setTextWidth(inhalt.width());
        Melden(f, l, l->text(), qCeil(doc.size().height()), l->contentsRect().height());
      } else {
        Melden(f, l, l->text(), qCeil(doc.idealWidth()), inhalt.width());
      }
      return;
    }
    const int mnemonik = l->buddy() ? Qt::TextShowMnemonic : 0;
    if (l->wordWrap()) {
      // a wrapped caption is cut when its lines need more height than the label has, or when
      // one word alone is wider than the label
      const QRect noetig = l->fontMetrics().boundingRect(QRect(0, 0, std::max(1, inhalt.width()), 100000),
                                                        Qt::TextWordWrap | mnemonik, l->text());
      Melden(f, l, l->text(), noetig.width(), inhalt.width());
      Melden(f, l, l->text() + QStringLiteral(" (height)"), noetig.height(), Sichtbar(l, l->contentsRect()).height());
      return;
    }
    Melden(f, l, l->text(), l->fontMetrics().size(mnemonik, l->text()).width(), inhalt.width());
  }
  void Rahmen(const QString& f, QGroupBox* g) {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // the title needs its own width from where it starts; the frame gives what lies on screen
    const QRect platz = Sichtbar(g, QRect(titel.left(), titel.top(), g->width() - titel.left(), titel.height()));
    Melden(f, g, g->title(), TextBreite(g, g->title()), platz.width());
  }
  // the weekday headings as drawn, and the calendar itself as its window shows it
  void Kalender(const QString& f, QCalendarWidget* k) {
    const QString name = f + QStringLiteral(", ") + Name(k);
    if (!gepruefteKalender.contains(name)) gepruefteKalender << name;
    Melden(f, k, QStringLiteral("(the calendar's width)"), k->width(), Sichtbar(k, k->rect()).width());
    Melden(f, k, QStringLiteral("(the calendar's height)"), k->height(), Sichtbar(k, k->rect()).height());
    for (const testing_support::Wochentagskopf& kopf : testing_support::Wochentagskoepfe(*k)) {
      if (kopf.gezeigt != kopf.text)
        befunde.insert({f, Name(k), kopf.text + QStringLiteral(" (drawn \"") + kopf.gezeigt + QStringLiteral("\")"),
                        kopf.braucht, kopf.hat});
      Melden(f, k, kopf.text, kopf.braucht, kopf.hat);
    }
  }
  void Reiter(const QString& f, QTabBar* t) {
    for (int i = 0; i < t->count(); ++i) {
      if (t->tabText(i).isEmpty() || !t->isTabVisible(i)) continue;
      QStyleOptionTab opt;
      opt.initFrom(t);
      opt.rect = t->tabRect(i);
      opt.text = t->tabText(i);
      opt.shape = t->shape();
      opt.documentMode = t->documentMode();
      opt.iconSize = t->iconSize();
      const QRect text = t->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, t);
      Melden(f, t, t->tabText(i), TextBreite(t, t->tabText(i)), Sichtbar(t, text).width());
    }
  }
};

TEST(Beschriftungen, DasProgrammZeigtSeineFensterInDerSchriftIhrerMasse) {
  // the font the forms were designed for; both the program and the tests get it from their
  // application object
  const QFontInfo schrift(QApplication::font());
  EXPECT_EQ(schrift.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(schrift.pixelSize(), 11);
  EXPECT_EQ(ui::StandardSchrift(), QApplication::font());
}

TEST(Beschriftungen, JedeBeschriftungPasstInIhrElement) {
  Hafen h;
  Pruefer pruefer;
  testing_support::JedesFensterLesen(h, [&](QWidget* w) { pruefer.Fenster(w); });
  EXPECT_GT(pruefer.gepruefteFenster.size(), 1);

  QStringList zeilen;
  for (const Befund& b : pruefer.befunde)
    zeilen << QStringLiteral("window %1, control %2: caption \"%3\" needs %4 px, the control shows %5 px")
                  .arg(b.fenster, b.element, b.text)
                  .arg(b.braucht)
                  .arg(b.hat);
  EXPECT_TRUE(zeilen.isEmpty()) << zeilen.size() << " captions do not fit:\n"
                                << zeilen.join(u'\n').toStdString() << "\n\nwindows checked:\n"
                                << pruefer.gepruefteFenster.join(u'\n').toStdString() << "\n\ncalendars checked:\n"
                                << pruefer.gepruefteKalender.join(u'\n').toStdString();
}

}  // namespace

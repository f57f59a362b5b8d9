// Every window within the screen's available area (here the offscreen screen, smaller than the
// windows made for it): a window whose content needs more scrolls it, every control in
// reach, hidden ones hidden and the focus where it was; one whose content fits smaller is made
// as large as the area holds; a form printed as it shows is printed whole.
#include "platform/ui/Bildschirm.h"
#include "support/Feldblick.h"
#include "support/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QRect Frei() { return QGuiApplication::primaryScreen()->availableGeometry(); }

void Zeigen(QWidget& w) {
  w.show();
  testing_support::Ereignisse(20);
}

// The control whole on the screen once its scroll area brings it into view.
bool InReichweite(const QWidget& w) {
  QRect imFenster;
  testing_support::Erreichbar(w, w.rect(), &imFenster);
  return imFenster.size() == w.size() && Frei().contains(imFenster.translated(w.window()->geometry().topLeft()));
}

TEST(Bildschirm, EinFensterFesterGroesseRolltSeinenInhalt) {
  QDialog d;
  d.setFixedSize(1000, 900);  // its controls placed by the window, as a form's
  auto* unten = new QPushButton(QStringLiteral("Sticht."), &d);
  unten->setGeometry(900, 860, 90, 24);
  auto* feld = new QLineEdit(&d);
  feld->setGeometry(10, 10, 200, 22);
  auto* verborgen = new QLabel(QStringLiteral("später"), &d);
  verborgen->setGeometry(10, 40, 100, 20);
  verborgen->hide();
  feld->setFocus();
  Zeigen(d);
  ASSERT_LE(Frei().width(), 800);
  EXPECT_TRUE(Frei().contains(d.frameGeometry())) << d.width() << " x " << d.height();
  EXPECT_TRUE(ui::Eingerollt(&d));
  EXPECT_TRUE(InReichweite(*unten));
  EXPECT_TRUE(InReichweite(*feld));
  EXPECT_FALSE(verborgen->isVisible());
  EXPECT_EQ(d.focusWidget(), feld);
  // printed as it shows: the whole form
  EXPECT_EQ(ui::Inhalt(&d)->size(), QSize(1000, 900));
  EXPECT_EQ(ui::Inhalt(&d)->grab().size(), QSize(1000, 900));
  // the program makes the window larger to show more of its controls: they are reached too
  auto* mehr = new QPushButton(QStringLiteral("mehr"), unten->parentWidget());
  mehr->setGeometry(10, 1150, 90, 24);
  mehr->show();
  d.setFixedSize(1000, 1200);
  testing_support::Ereignisse(20);
  EXPECT_TRUE(Frei().contains(d.frameGeometry())) << d.width() << " x " << d.height();
  EXPECT_TRUE(InReichweite(*mehr));
  // shown again: as it was
  d.hide();
  Zeigen(d);
  EXPECT_TRUE(Frei().contains(d.frameGeometry()));
  EXPECT_TRUE(InReichweite(*unten));
}

TEST(Bildschirm, EinLayoutDasKleinerPasstWirdSoGrossWieDerBildschirm) {
  QDialog d;
  auto* l = new QVBoxLayout(&d);
  l->addWidget(new QLineEdit(&d));
  l->addStretch();
  d.resize(1200, 900);
  Zeigen(d);
  EXPECT_FALSE(ui::Eingerollt(&d));
  EXPECT_EQ(d.frameGeometry(), Frei());
  // a page's size for printing, the content fitting smaller: as the program made it
  d.resize(1100, 800);
  testing_support::Ereignisse(20);
  EXPECT_EQ(d.size(), QSize(1100, 800));
  EXPECT_FALSE(ui::Eingerollt(&d));
}

TEST(Bildschirm, EinLayoutDasMehrBrauchtRolltAuchWennEsSpaeterWaechst) {
  for (const bool spaeter : {false, true}) {
    SCOPED_TRACE(spaeter ? "grown once shown" : "from the start");
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* oben = new QLineEdit(&d);
    auto* gross = new QLabel(QStringLiteral("Seite"), &d);
    gross->setMinimumSize(500, 900);
    auto* unten = new QPushButton(QStringLiteral("Minimieren"), &d);
    l->addWidget(oben);
    l->addWidget(gross);
    l->addWidget(unten);
    if (spaeter) gross->hide();
    Zeigen(d);
    EXPECT_EQ(ui::Eingerollt(&d), !spaeter);
    if (spaeter) {
      gross->show();
      testing_support::Ereignisse(20);
    }
    EXPECT_TRUE(ui::Eingerollt(&d));
    EXPECT_TRUE(Frei().contains(d.frameGeometry())) << d.width() << " x " << d.height();
    for (QWidget* w : {static_cast<QWidget*>(oben), static_cast<QWidget*>(unten)})
      EXPECT_TRUE(InReichweite(*w)) << w->metaObject()->className();
    // no wider than the content with its scroll bar
    EXPECT_LT(d.width(), 700);
    // the content follows its layout once it scrolls: a page that grows is reached whole, one
    // that goes ("Minimieren") leaves no empty room to scroll through
    gross->setMinimumSize(500, 1400);
    testing_support::Ereignisse(20);
    EXPECT_GE(ui::Inhalt(&d)->height(), 1400);
    EXPECT_TRUE(InReichweite(*unten));
    gross->hide();
    testing_support::Ereignisse(20);
    const auto* bereich = d.findChild<QScrollArea*>();
    ASSERT_TRUE(bereich);
    EXPECT_EQ(bereich->verticalScrollBar()->maximum(), 0) << ui::Inhalt(&d)->height();
    EXPECT_TRUE(InReichweite(*unten));
  }
}

}  // namespace

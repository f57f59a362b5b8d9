/*
 * Shows the shared quick-info values of a berth in a small tool window and starts the data sheet
 * or the guest rental from there. The constructor builds the controls, puts Anzeigen into the
 * `geaendert` callback of plan::SchnellinfoDaten and fills the window once; after that the
 * callback refreshes texts, colour and height. The window keeps no values of its own beyond what
 * the controls display. The registered entry attaches the window to the main window before
 * bringing it up.
 */
#include "berth/LP_QUICK.h"

#include "berth/StatusRegistrierung.h"
#include "core/Aktion.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "plan/model/Schnellinfo.h"
#include "plan/model/Umfaerben.h"
#include "platform/vb/Vb.h"
#include "core/Fensterhilfen.h"

#include <QLabel>
#include <QPushButton>

namespace berth {

namespace {


// The frame around the client area of a tool window, in twips (outer height minus client).
constexpr int kRahmen = 2985 - 2640;

}  // namespace

LP_QUICK::LP_QUICK() {
  setObjectName(QStringLiteral("LP_QUICK"));
  setWindowTitle(QStringLiteral("Liegeplatz                          Quick - INFO"));
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 255));
  setPalette(pal);
  auto label = [this](const char* name, const QString& text, int x, int y, int b, int h) {
    return core::Platziert(new QLabel(text, this), name, x, y, b, h);
  };
  label("Label1", QStringLiteral("PlatzNR:"), 480, 120, 1215, 255);
  Label6 = label("Label6", {}, 1200, 120, 975, 255);
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setGeometry(core::Pixel(2280), core::Pixel(120), core::Pixel(255), core::Pixel(255));
  // Without a filled background this child frame would not paint the palette colour that Anzeigen
  // sets.
  Shape1->setAutoFillBackground(true);
  Label11 = label("Label11", {}, 2520, 120, 735, 255);
  label("Label2", QStringLiteral("auf Steg:"), 450, 480, 855, 255);
  Label7 = label("Label7", {}, 1200, 480, 2055, 255);
  label("Label3", QStringLiteral("PlatzBreite:"), 300, 840, 855, 255);
  Label8 = label("Label8", {}, 1200, 840, 975, 255);
  label("Label4", QStringLiteral("PlatzLänge:"), 240, 1200, 975, 255);
  Label9 = label("Label9", {}, 1200, 1200, 975, 255);
  label("Label5", QStringLiteral("Pächter:"), 480, 1560, 735, 255);
  Label10 = label("Label10", {}, 1200, 1560, 2055, 495);
  Label10->setWordWrap(true);
  for (int y : {720, 1440, 2040}) {
    auto* linie = new QFrame(this);
    linie->setFrameShape(QFrame::HLine);
    linie->setGeometry(0, core::Pixel(y), core::Pixel(3240), 2);
  }
  Command1 = new QPushButton(QStringLiteral("Datenblatt Einsehen"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(core::Pixel(120), core::Pixel(2160), core::Pixel(3135), core::Pixel(375));
  Command2 = new QPushButton(QStringLiteral("Platzvermietung"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(core::Pixel(120), core::Pixel(2640), core::Pixel(3135), core::Pixel(375));
  // Decided once, here: an entry for dlgplatzmiete registered after the window is built leaves the
  // button disabled.
  Command2->setEnabled(core::P().dienste.vorhanden(core::einstieg::dlgplatzmiete));
  connect(Command1, &QPushButton::clicked, this, core::Abgesichert([this] { Command1_Click(); }));
  connect(Command2, &QPushButton::clicked, this, core::Abgesichert([this] { Command2_Click(); }));
  // Replaces whatever callback was set before. It captures this window, so the destructor has to
  // clear it.
  plan::SchnellinfoDaten().geaendert = [this] { Anzeigen(); };
  Anzeigen();
}

LP_QUICK::~LP_QUICK() {
  if (core::ProgrammGesetzt()) plan::SchnellinfoDaten().geaendert = nullptr;
}

void LP_QUICK::Anzeigen() {
  const plan::Schnellinfo& d = plan::SchnellinfoDaten();
  Label6->setText(d.Label6);
  Label7->setText(d.Label7);
  Label8->setText(d.Label8);
  Label9->setText(d.Label9);
  Label10->setText(d.Label10);
  Label11->setText(d.Label11);
  QPalette pal = Shape1->palette();
  pal.setColor(QPalette::Window, vb::FarbeAusZahl(d.Shape1));
  Shape1->setPalette(pal);
  // `hoehe` is an outer height in twips, so the frame comes off: 2985 gives a client height of
  // 2640, which ends where Command2 begins and hides it, while 3360 gives 3015 and shows it whole.
  setFixedSize(core::Pixel(3360), core::Pixel(d.hoehe - kRahmen));
}

void LP_QUICK::Command1_Click() {
  auto& p = core::P();
  plan::LiegeplatzLayerAktivieren(plan::FensterKarten(), true);
  // Cleared before the call, so that the service already finds it false.
  p.bOhneDatenblatt = false;
  p.dienste.rufen(core::einstieg::LiegeplatzOeffnenDienst);
}

void LP_QUICK::Command2_Click() {
  auto& p = core::P();
  if (p.bFreiplatzsucherOffen) p.dienste.aufrufen(core::einstieg::dlgfreiplatzsucher_Entladen);
  // the berth the labels show, as the selection information wrote them: the sheets' paging
  // and the booking out move the shared berth cursor to other berths meanwhile
  p.dienste.aufrufen(core::einstieg::dlgplatzmiete, plan::SchnellinfoDaten().liegeplatz, false, core::Hauptfenster());
}

void StatusRegistrieren() {
  core::P().dienste.registrieren(core::einstieg::LP_QUICK, [] {
    LP_QUICK* w = LP_QUICK::Instanz();
    // The constructor sets no parent, so it is given here once the main window exists. setParent
    // hides the widget, and without the flags argument it would drop the tool window style; the
    // comparison spares an attached window from being hidden again at each call.
    if (core::P().frmHaupt && w->parentWidget() != core::P().frmHaupt) w->setParent(core::P().frmHaupt, w->windowFlags());
    LP_QUICK::Vorholen();
  });
}

}  // namespace berth

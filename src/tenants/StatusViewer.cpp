#include "tenants/StatusViewer.h"

#include "core/Aktion.h"
#include "core/PlanFenster.h"
#include "core/frmMain.h"
#include "core/model/Programm.h"
#include "plan/Farbeinstellungen.h"
#include "platform/map/Map.h"
#include "platform/map/MapControl.h"
#include "platform/ui/Dialoge.h"
#include "platform/vb/Vb.h"
#include "tenants/model/Statusfarben.h"
#include "tenants/model/Statuspruefung.h"
#include "core/Fensterhilfen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace tenants {

namespace {

constexpr int32_t kWeiss = 16777215;

core::PlanFenster* AktuellerPlan() {
  const auto& p = core::P();
  if (p.iAktPlan < 0 || p.iAktPlan >= p.iPlanAnzahl) return nullptr;
  return p.frmPlan[static_cast<size_t>(p.iAktPlan)];
}

int32_t Knopf(QPushButton* core::frmMain::*k) {
  core::frmMain* h = core::P().frmHaupt;
  return core::frmMain::KnopfFarbe(h ? h->*k : nullptr);
}

// The fill colour of a layer on the current plan; white when the plan has none.
int32_t LayerFarbe(const QString& name) {
  core::PlanFenster* f = AktuellerPlan();
  const map::Layer* l = f ? f->Map1->zeichnung().layerNachName(name) : nullptr;
  return l && l->fuellfarbe != -1 ? l->fuellfarbe : kWeiss;
}

core::Statuseinstellungen Vorgaben() {
  core::Statuseinstellungen v;
  for (const Statuszeile& z : Statuszeilen())
    if (z.bild <= 10) Bildfarbe(v, z.bild) = LayerFarbe(z.layer);
  v.ver = {Knopf(&core::frmMain::Command4), Knopf(&core::frmMain::Command6), Knopf(&core::frmMain::Command7)};
  return v;
}

const QString kLayerDesBildes[14] = {{},
                                     QStringLiteral("Status-1"),
                                     QStringLiteral("Status-2"),
                                     QStringLiteral("Status-3"),
                                     QStringLiteral("Status-4"),
                                     QStringLiteral("Status-5"),
                                     QStringLiteral("Status-6"),
                                     QStringLiteral("Status-10"),
                                     QStringLiteral("Status-12"),
                                     QStringLiteral("Status-11"),
                                     QStringLiteral("Status-13"),
                                     QStringLiteral("Status-7"),
                                     QStringLiteral("Status-8"),
                                     {}};

void AnAllePlaene(int befehl) {
  const plan::Karten k = plan::FensterKarten();
  for (int i = 0; i < k.anzahl; ++i) k.befehl(i, befehl);
}

void AktuellerPlanBefehl(int befehl) {
  if (core::PlanFenster* f = AktuellerPlan()) f->MapCommand(befehl);
}

}  // namespace

bool StatusViewerLaden() {
  QStringList meldungen;
  QString fehler;
  const bool ok = StatusLaden(Vorgaben(), &meldungen, &fehler);
  if (!meldungen.isEmpty()) ui::MsgBox(meldungen.join(u'\n'));
  if (!ok) ui::MsgBox(fehler);
  return ok;
}

void StatusFaerben(const plan::Pruefung& test, const QString& layer, int32_t farbe, bool flagSetzen) {
  plan::Umfaerbung u;
  u.flagSetzen = flagSetzen;
  u.pruefung = test;
  u.ziel = layer;
  u.farbe = farbe;
  u.flagAmEndeLoeschen = true;
  plan::Umfaerben(plan::FensterKarten(), u);
}

void StatusEntfaerben(const plan::Pruefung& test) {
  plan::Umfaerbung u;
  u.wartehinweis = false;
  u.pruefung = test;
  u.zurueckZumLiegeplatz = true;
  u.wiederherstellen = false;
  u.flagAmEndeLoeschen = true;
  plan::Umfaerben(plan::FensterKarten(), u);
}

StatusViewer::StatusViewer() {
  setObjectName(QStringLiteral("StatusViewer"));
  setWindowTitle(QStringLiteral("Liegeplatzmieter STATUS Zeigen"));
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(core::Pixel(5610), core::Pixel(5535));
  auto knopf = [this](int nr, const QString& text, int x, int y, int b = 735) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(QStringLiteral("Command%1").arg(nr));
    k->setGeometry(core::Pixel(x), core::Pixel(y), core::Pixel(b), core::Pixel(315));
    Command[static_cast<size_t>(nr)] = k;
    return k;
  };
  auto bild = [this](int nr, int x, int y) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Picture%1").arg(nr));
    l->setGeometry(core::Pixel(x), core::Pixel(y), core::Pixel(495), core::Pixel(315));
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    Picture[static_cast<size_t>(nr)] = l;
    l->installEventFilter(this);
    return l;
  };
  auto box = [this](int nr, const QString& text, int x, int y) {
    auto* c = new QCheckBox(text, this);
    c->setObjectName(QStringLiteral("Check%1").arg(nr));
    c->setGeometry(core::Pixel(x), core::Pixel(y), core::Pixel(1335), core::Pixel(315));
    Check[static_cast<size_t>(nr)] = c;
    return c;
  };
  // the visible rows: tops in twips, and their controls (row of Statuszeilen())
  struct Reihe {
    int zeile, oben, faerben, x, start;
  };
  const Reihe reihen[] = {{0, 120, 8, 9, 13},     {1, 480, 10, 11, 14},   {2, 840, 12, 13, 15},
                          {3, 1200, 14, 15, 16},  {4, 1560, 16, 17, 17},  {5, 1920, 18, 19, 18},
                          {6, 2400, 20, 21, 19},  {7, 2760, 24, 25, 21},  {8, 3120, 22, 23, 20},
                          {9, 3600, 28, 31, 23},  {10, 4440, 26, 27, 22}};
  for (const Reihe& r : reihen) {
    const Statuszeile& z = Statuszeilen().at(r.zeile);
    auto* l = new QLabel(z.label, this);
    l->setGeometry(core::Pixel(120), core::Pixel(r.oben), core::Pixel(2025), core::Pixel(315));
    bild(z.bild, 2160, r.oben);
    const int zeile = r.zeile;
    connect(knopf(r.faerben, QStringLiteral("Färben"), 2760, r.oben), &QPushButton::clicked, this,
            core::Abgesichert([this, zeile] { Faerben(zeile); }));
    connect(knopf(r.x, QStringLiteral("X"), 3600, r.oben, 375), &QPushButton::clicked, this,
            core::Abgesichert([this, zeile] { Entfaerben(zeile); }));
    box(r.start, QStringLiteral("PrgStart"), 4200, r.oben);
  }
  auto* ump = new QLabel(QStringLiteral("Umplatzierung"), this);
  ump->setGeometry(core::Pixel(120), core::Pixel(3960), core::Pixel(2000), core::Pixel(315));
  bild(12, 2160, 3960);
  connect(knopf(30, QStringLiteral("Färben"), 2760, 3960), &QPushButton::clicked, this,
          core::Abgesichert([this] { Umplatzierung(true); }));
  connect(knopf(33, QStringLiteral("X"), 3600, 3960, 375), &QPushButton::clicked, this,
          core::Abgesichert([this] { Umplatzierung(false); }));
  // the lines between the category rows, the contract rows, the free and relocation rows and "ACHTUNG"
  for (int y : {2310, 3510, 4350}) {
    auto* linie = new QFrame(this);
    linie->setFrameShape(QFrame::HLine);
    linie->setGeometry(core::Pixel(120), core::Pixel(y), core::Pixel(5370), 2);
  }
  auto* aus = knopf(7, QStringLiteral("Alle Farben Ausblenden"), 120, 5040, 2400);
  aus->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
  connect(aus, &QPushButton::clicked, this, core::Abgesichert([this] { Command7_Click(); }));
  connect(knopf(1, QStringLiteral("Beenden"), 3600, 5040, 1695), &QPushButton::clicked, this,
          core::Abgesichert([this] { Command1_Click(); }));

  // beyond the right edge: names and handlers kept, hidden and out of the tab order
  QList<QWidget*> verborgen;
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setGeometry(core::Pixel(5760), core::Pixel(4920), core::Pixel(2400), core::Pixel(315));
  connect(Combo1, &QComboBox::activated, this, core::Abgesichert([this] { Combo1_Click(); }));
  verborgen << Combo1;
  for (int k = 0; k < 6; ++k) {
    const QString text = Statuszeilen().at(k).label;
    QCheckBox* a = box(k + 1, text, 5760, 120 + 360 * k);
    QCheckBox* b = box(k + 7, text, 6960, 120 + 360 * k);
    connect(a, &QCheckBox::clicked, this, core::Abgesichert([this, k] { Check1bis6(k); }));
    connect(b, &QCheckBox::clicked, this, core::Abgesichert([this, k] { Check7bis12(k); }));
    verborgen << a << b;
  }
  verborgen << knopf(2, QStringLiteral("Command2"), 5760, 2400) << knopf(3, QStringLiteral("Command3"), 5760, 2760)
            << knopf(5, QStringLiteral("Command5"), 5760, 3120) << knopf(4, QStringLiteral("Alle Farben Ausblenden"), 5760, 3480)
            << knopf(6, QStringLiteral("Neuzeichnen"), 5760, 3840) << knopf(29, QStringLiteral("Färben"), 5760, 4200)
            << knopf(32, QStringLiteral("X"), 6600, 4200) << bild(13, 6960, 4200);
  auto* belegt = new QLabel(QStringLiteral("Belegte Plätze (mit Vertrag)"), this);
  belegt->setObjectName(QStringLiteral("Label13"));
  belegt->setGeometry(core::Pixel(5760), core::Pixel(4560), core::Pixel(2000), core::Pixel(315));
  verborgen << belegt;
  Command[4]->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
  Command[6]->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));
  connect(Command[2], &QPushButton::clicked, this, core::Abgesichert([this] { delStatus(0); }));
  connect(Command[3], &QPushButton::clicked, this, core::Abgesichert([this] { stsetNO(); }));
  connect(Command[4], &QPushButton::clicked, this, core::Abgesichert([this] { Command4_Click(); }));
  connect(Command[5], &QPushButton::clicked, this, core::Abgesichert([this] { xxte(); }));
  connect(Command[6], &QPushButton::clicked, this, core::Abgesichert([this] { xxte(); }));
  for (QWidget* w : verborgen) {
    w->hide();
    w->setFocusPolicy(Qt::NoFocus);
  }

  // the load
  auto& p = core::P();
  for (int nr = 13; nr <= 23; ++nr) Check[static_cast<size_t>(nr)]->setVisible(p.lBenutzerstufe != 1);
  for (int i = 0; i < p.iPlanAnzahl; ++i)
    if (core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)]) Combo1->addItem(f->windowTitle());
  if (core::PlanFenster* f = AktuellerPlan()) Combo1->setCurrentText(f->windowTitle());
  StatusViewerLaden();
  FarbenZeigen();
  for (int i = 0; i < 11; ++i) Check[static_cast<size_t>(13 + i)]->setChecked(StatusDaten().werte.start[static_cast<size_t>(i)]);
}

void StatusViewer::Zeigen() {
  StatusViewer* w = Instanz();
  if (core::P().frmHaupt && w->parentWidget() != core::P().frmHaupt) w->setParent(core::P().frmHaupt, w->windowFlags());
  Vorholen();
}

bool StatusViewer::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease)
    for (int nr = 1; nr <= 12; ++nr)
      if (o == Picture[static_cast<size_t>(nr)]) {
        core::AktionAusfuehren([this, nr] { PictureClick(nr); });
        return true;
      }
  return QDialog::eventFilter(o, e);
}

void StatusViewer::FarbenZeigen() {
  for (int nr = 1; nr <= 13; ++nr) {
    QPalette pal = Picture[static_cast<size_t>(nr)]->palette();
    pal.setColor(QPalette::Window, vb::FarbeAusZahl(Bildfarbe(StatusDaten().werte, nr)));
    Picture[static_cast<size_t>(nr)]->setPalette(pal);
  }
}

void StatusViewer::PictureClick(int bild) {
  int32_t& farbe = Bildfarbe(StatusDaten().werte, bild);
  const auto neu = ui::FarbeWaehlen(farbe);
  if (!neu) return;  // cancelled: nothing changes
  farbe = *neu;
  FarbenZeigen();
  if (core::PlanFenster* f = AktuellerPlan()) {
    plan::LayerAendern(f->Map1->zeichnung(), kLayerDesBildes[bild], [&](map::Layer& l) {
      l.ohneFuellung = false;
      l.fuellfarbe = *neu;
    });
    f->MapCommand(static_cast<int>(map::MapBefehl::NeuZeichnen));
  }
}

void StatusViewer::Faerben(int zeile) {
  const Statuszeile& z = Statuszeilen().at(zeile);
  // "Freie Plätze (ohne Vertrag)" keeps the plan windows quiet while it colours
  StatusFaerben(z.pruefung, z.layer, Bildfarbe(StatusDaten().werte, z.bild), z.layer == QStringLiteral("Status-7"));
}

void StatusViewer::Entfaerben(int zeile) { StatusEntfaerben(Statuszeilen().at(zeile).pruefung); }

void StatusViewer::Umplatzierung(bool faerben) {
  const QStringList liste = Umplatzierungsliste();
  if (liste.isEmpty()) return;
  if (faerben) StatusFaerben(plan::PlatzNrIn(liste), QStringLiteral("Status-8"), Bildfarbe(StatusDaten().werte, 12), false);
  else StatusEntfaerben(plan::PlatzNrIn(liste));
}

void StatusViewer::Check1bis6(int k) {
  auto& p = core::P();
  core::PlanFenster* f = AktuellerPlan();
  const QString caption = f ? f->windowTitle() : QString();
  const char* const praefix[6] = {"Keine Einkäufer im ", "Kein Einheimischer im ", "Kein Auswärtiger im ",
                                  "Keine Eignergemeinschaft EE ", "Keine Eignergemeinschaft AE ", "Keine Gewerbler "};
  // the category's berths on the current plan (the plan row of that caption, the last one)
  const plan::Pruefung test = KategoriePruefung(k, true);
  db::Recordset rs = p.dbMarina.OpenRecordset(
      QStringLiteral("SELECT count(*) FROM Liegeplatz AS L WHERE (%1) AND CAST(L.BereichID AS TEXT) = "
                     "(SELECT CAST(ID AS TEXT) FROM Bereich WHERE Bezeichnung = ? COLLATE BINARY ORDER BY ID DESC LIMIT 1)")
          .arg(test.bedingung),
      QList<db::Value>(test.werte) << db::Value(caption), db::Art::Snapshot);
  if (rs(0).toLongLong() == 0) {
    ui::MsgBox(QString::fromUtf8(praefix[k]) + caption + QStringLiteral(" gefunden!"));
    return;
  }
  if (!f) return;
  const QString s = QStringLiteral("Status-%1").arg(k + 1);
  map::Zeichnung& z = f->Map1->zeichnung();
  const int anzahl = static_cast<int>(z.layer().size());
  if (z.layerNachName(s)) delStatus(k);
  if (Check[static_cast<size_t>(k + 1)]->isChecked()) {
    plan::Markieren(plan::FensterKarten(), test.Nummern());
    map::Layer neu;
    neu.fuellfarbe = Bildfarbe(StatusDaten().werte, k + 1);
    neu.reihenfolge = anzahl;
    neu.name = s;
    neu.aktiv = true;
    z.layerHinzufuegen(neu);
    f->MapCommand(static_cast<int>(map::MapBefehl::AufAktivenLayer));
  } else {
    delStatus(k);
  }
  AnAllePlaene(static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
  AnAllePlaene(static_cast<int>(map::MapBefehl::NeuZeichnen));
  if (k > 0) AnAllePlaene(static_cast<int>(map::MapBefehl::AlleObjekte));
  hovoplatz();
  hovonummer();
  Plafuell();
  stsetNO();
}

void StatusViewer::Check7bis12(int k) {
  const Statuszeile& z = Statuszeilen().at(k);
  if (Check[static_cast<size_t>(k + 7)]->isChecked())
    StatusFaerben(KategoriePruefung(k, true), z.layer, Bildfarbe(StatusDaten().werte, z.bild), false);
  else
    StatusEntfaerben(KategoriePruefung(k, true));
}

void StatusViewer::Command1_Click() {
  core::Statuseinstellungen& e = StatusDaten().werte;
  for (int i = 0; i < 11; ++i) e.start[static_cast<size_t>(i)] = Check[static_cast<size_t>(13 + i)]->isChecked();
  QString fehler;
  const QString dir = core::P().sDatenverzeichnis;
  if (!core::StatusIniSchreiben(dir, e, &fehler) || !plan::VerIniSchreiben(dir, e.ver, &fehler)) {
    ui::MsgBox(fehler);
    return;
  }
  StatusDaten().geladen = false;  // unloaded: the next opening loads again
  close();
}

void StatusViewer::Command4_Click() {
  for (int k = 0; k < 6; ++k)
    if (Check[static_cast<size_t>(k + 1)]->isChecked()) {
      Check[static_cast<size_t>(k + 1)]->setChecked(false);
      Check1bis6(k);
    }
  AnAllePlaene(static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return;
  map::Zeichnung& z = f->Map1->zeichnung();
  for (const char* n : {"Status-1", "Status-2", "Status-3", "Status-4", "Status-5", "Status-6", "Status-F", "Status-FR",
                        "Status-B"})
    z.layerEntfernen(QString::fromUtf8(n));
  QString meldung;
  const auto farbe = core::Status2Farbe(core::P().sDatenverzeichnis, &meldung);
  if (!meldung.isEmpty()) ui::MsgBox(meldung);
  const int32_t f2 = farbe.value_or(Knopf(&core::frmMain::Command3));
  plan::LayerAendern(z, QStringLiteral("Liegeplatz"), [f2](map::Layer& l) {
    l.ohneFuellung = false;
    l.fuellfarbe = f2;
  });
  f->MapCommand(static_cast<int>(map::MapBefehl::NeuZeichnen));
}

void StatusViewer::Command7_Click() {
  plan::Umfaerbung u;
  u.pruefung = plan::JederPlatz();
  u.ziel = QStringLiteral("Liegeplatz");
  u.farbe = core::P().lBenutzerstufe == 2 ? kWeiss : Knopf(&core::frmMain::Command3);
  u.wiederherstellen = false;
  plan::Umfaerben(plan::FensterKarten(), u);
}

void StatusViewer::Combo1_Click() {
  const auto& p = core::P();
  for (int i = 0; i < p.iPlanAnzahl; ++i)
    if (core::PlanFenster* f = p.frmPlan[static_cast<size_t>(i)])
      if (f->windowTitle() == Combo1->currentText()) {
        if (QMdiSubWindow* r = f->Rahmen()) r->showMaximized();
        else f->showMaximized();
      }
}

void StatusViewer::xxte() {
  if (core::PlanFenster* f = AktuellerPlan()) {
    f->Map1->setFocus();
    f->MapCommand(static_cast<int>(map::MapBefehl::NeuZeichnen));
  }
}

void StatusViewer::delStatus(int k) {
  AnAllePlaene(static_cast<int>(map::MapBefehl::BeendenUndAuswahlAufheben));
  if (core::PlanFenster* f = AktuellerPlan()) f->Map1->zeichnung().layerEntfernen(QStringLiteral("Status-%1").arg(k + 1));
}

void StatusViewer::hovoplatz() {
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return;
  map::Zeichnung& z = f->Map1->zeichnung();
  const int n = static_cast<int>(z.layer().size());
  plan::LayerAendern(z, QStringLiteral("Liegeplatz"), [n](map::Layer& l) { l.reihenfolge = n; });
  AktuellerPlanBefehl(static_cast<int>(map::MapBefehl::NeuZeichnen));
  for (map::Layer l : std::vector<map::Layer>(z.layer())) {
    l.sichtbar = true;
    z.layerSetzen(l);
  }
  AktuellerPlanBefehl(static_cast<int>(map::MapBefehl::NeuZeichnen));
}

void StatusViewer::hovonummer() {
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return;
  map::Zeichnung& z = f->Map1->zeichnung();
  const int n = static_cast<int>(z.layer().size());
  plan::LayerAendern(z, QStringLiteral("Bootsplätze Nummer"), [n](map::Layer& l) { l.reihenfolge = n; });
  AktuellerPlanBefehl(static_cast<int>(map::MapBefehl::NeuZeichnen));
  for (map::Layer l : std::vector<map::Layer>(z.layer())) {
    l.sichtbar = true;
    l.auswaehlbar = false;
    z.layerSetzen(l);
  }
  AktuellerPlanBefehl(static_cast<int>(map::MapBefehl::NeuZeichnen));
}

void StatusViewer::Plafuell() {
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return;
  plan::LayerAendern(f->Map1->zeichnung(), QStringLiteral("Liegeplatz"), [](map::Layer& l) { l.ohneFuellung = true; });
  AktuellerPlanBefehl(static_cast<int>(map::MapBefehl::NeuZeichnen));
}

void StatusViewer::stsetNO() {
  core::PlanFenster* f = AktuellerPlan();
  if (!f) return;
  map::Zeichnung& z = f->Map1->zeichnung();
  for (int k = 1; k <= 6; ++k)
    plan::LayerAendern(z, QStringLiteral("Status-%1").arg(k), [](map::Layer& l) { l.auswaehlbar = false; });
  plan::LayerAendern(z, QStringLiteral("Liegeplatz"), [](map::Layer& l) { l.auswaehlbar = true; });
  AktuellerPlanBefehl(static_cast<int>(map::MapBefehl::NeuZeichnen));
}

}  // namespace tenants

// Speed of the map on a generated plan of berth polygons of 6 to 12 corners on 20 layers, each
// measured against the plain work it cannot avoid:
//  - drawing the whole plan against a plain QPainter loop over the same polygons into the
//    same picture (goal: at most 1.5 times), at n = 200 and 10 n = 2,000 berths drawn at the
//    same scale, with the growth from n to 10 n (goal: at most 1.25 times the loop's growth);
//  - loading the plan file against parsing the same file with QJsonDocument alone (goal: at
//    most 2 times), at the same two sizes with its growth (against the parse's, the same goal);
//  - selecting n berths by PrimaryID and moving them onto another layer with 414, at n = 100
//    and 10 n = 1,000 (no plain work of its own: at most 12 times for ten times the berths, so
//    no walk is quadratic).
// The ratios are printed after the table, from the times of this one run (at 10 n).
#include "platform/map/MapControl.h"
#include "platform/map/MpdDatei.h"
#include "platform/map/Renderer.h"
#include "platform/vb/Vb.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include "../Verhaeltnisse.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>

namespace {

constexpr int kN = 200;  // berths of the plan drawn and loaded
constexpr int kBerths = 10 * kN;  // and of the plan the selection runs on
constexpr int kLayer = 20;
const QSize kBild(1600, 1200);

// Berths on a grid of 50 x 40 cells of 12 m, each an irregular polygon of 6 to 12 corners.
void PlanErzeugen(map::Zeichnung& z, int berths) {
  for (int l = 0; l < kLayer; ++l) {
    map::Layer layer;
    layer.name = l == 0 ? QStringLiteral("Liegeplatz") : QStringLiteral("Status-%1").arg(l);
    layer.fuellfarbe = vb::RGB(60 + 9 * l, 255 - 7 * l, 120 + 5 * (l % 7));
    layer.linie.farbe = vb::RGB(20, 20, 20 + l);
    layer.reihenfolge = l;
    layer.aktiv = l == 0;
    z.layerHinzufuegen(layer);
  }
  for (int i = 0; i < berths; ++i) {
    const QPointF mitte(12.0 * (i % 50), 12.0 * (i / 50));
    const int ecken = 6 + i % 7;
    QPolygonF ring;
    for (int k = 0; k < ecken; ++k) {
      const double w = 2 * M_PI * k / ecken;
      const double r = 4.0 + 1.5 * std::sin(3 * w + i);
      ring << mitte + QPointF(r * std::cos(w), r * std::sin(w));
    }
    map::Objekt o;
    o.typ = map::ObjektTyp::Flaeche;
    o.layer = z.layer()[static_cast<size_t>(i % kLayer)].handle;
    o.ringe << ring;
    o.primaryId = QString::number(100001 + i);
    z.objektHinzufuegen(std::move(o));
  }
}

struct Umgebung {
  std::unique_ptr<QTemporaryDir> dir = BenchOrdner();
  QString pfad;
  map::Zeichnung plan;
  explicit Umgebung(int berths) {
    PlanErzeugen(plan, berths);
    pfad = dir->filePath(QStringLiteral("PLAN1.MPD"));
    QString fehler;
    if (!map::mpd::Speichern(plan, pfad, &fehler)) BenchAbbrechen(fehler);
  }
};

// The plan of `berths` berths and its file; the selection's by default.
Umgebung& U(int64_t berths = kBerths) { return JeGroesse<Umgebung>::Zu(berths); }

// The whole plan of 10 n in the picture; a smaller one is drawn at the same scale (its berths
// the same size, in the first rows of the grid).
QTransform Abbildung() {
  return map::Renderer::Abbildung(U().plan.huelle(), QRectF(QPointF(0, 0), QSizeF(kBild)));
}

void BM_DarstellungPlan(benchmark::State& state) {
  const map::Zeichnung& z = U(state.range(0)).plan;
  QImage bild(kBild, QImage::Format_ARGB32_Premultiplied);
  const QTransform t = Abbildung();
  const QRectF sichtbar = t.inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(kBild)));
  map::Darstellung d;
  for (auto _ : state) {
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    map::Renderer::Zeichnen(p, z, t, sichtbar, d);
  }
}

// The same polygons with their layers' pens and brushes, drawn in a plain loop.
void BM_DarstellungQPainterSchleife(benchmark::State& state) {
  const map::Zeichnung& z = U(state.range(0)).plan;
  std::vector<std::pair<const QPolygonF*, int>> polygone;
  QHash<int32_t, int> index;
  std::vector<QPen> stifte;
  std::vector<QBrush> pinsel;
  for (const map::Layer& l : z.layer()) {
    index.insert(l.handle, static_cast<int>(stifte.size()));
    QPen stift(vb::FarbeAusZahl(l.linie.farbe), 1);
    stift.setCosmetic(true);
    stifte.push_back(stift);
    pinsel.emplace_back(vb::FarbeAusZahl(l.fuellfarbe));
  }
  z.fuerJedesObjekt([&](const map::Objekt& o) { polygone.emplace_back(&o.ringe.first(), index.value(o.layer)); });
  QImage bild(kBild, QImage::Format_ARGB32_Premultiplied);
  const QTransform t = Abbildung();
  for (auto _ : state) {
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setWorldTransform(t);
    for (const auto& [polygon, l] : polygone) {
      p.setPen(stifte[static_cast<size_t>(l)]);
      p.setBrush(pinsel[static_cast<size_t>(l)]);
      p.drawPolygon(*polygon, Qt::OddEvenFill);
    }
  }
}

void BM_LadenPlan(benchmark::State& state) {
  const QString pfad = U(state.range(0)).pfad;
  for (auto _ : state) {
    map::Zeichnung z;
    QString fehler;
    if (!map::mpd::Laden(pfad, z, &fehler)) state.SkipWithError(qPrintable(fehler));
    benchmark::DoNotOptimize(z.anzahlObjekte());
  }
}

void BM_LadenNurQJsonDocument(benchmark::State& state) {
  const QString pfad = U(state.range(0)).pfad;
  for (auto _ : state) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    benchmark::DoNotOptimize(doc.isObject());
  }
}

// The recolouring of the status views: make the target layer selectable and active through
// the layer list (layers by name), select n berths by PrimaryID, 414, 400, and make
// "Liegeplatz" selectable and active again. The target alternates, so every round really
// moves the berths.
void LayerAktivieren(map::MapControl& m, const QString& name) {
  for (map::MapObject e : m.LayerEntries()) {
    map::MapLayer l = e.layer();
    if (l.Name() != name) continue;
    l.setSelectable(true);
    l.setActive(true);
    e.setLayer(l);
  }
}

void BM_AufAktivenLayer(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  map::MapControl m;
  QString fehler;
  map::mpd::Laden(U().pfad, m.zeichnung(), &fehler);
  std::vector<QString> ids;
  for (int i = 0; i < n; ++i) ids.push_back(QString::number(100001 + (i * 7919) % kBerths));
  const QString ziele[2] = {QStringLiteral("Status-7"), QStringLiteral("Liegeplatz")};
  int runde = 0;
  for (auto _ : state) {
    LayerAktivieren(m, ziele[runde++ % 2]);
    for (const QString& id : ids) m.Objects().ItemByPrimaryID(id).setIsSelected(true);
    m.MapCommand(map::MapBefehl::AufAktivenLayer);
    m.MapCommand(map::MapBefehl::BeendenUndAuswahlAufheben);
    LayerAktivieren(m, QStringLiteral("Liegeplatz"));
  }
}

// Medians of five repetitions, so that other work on the machine disturbs the ratios less.
void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
BENCHMARK(BM_DarstellungPlan)->Apply(Groessen);
BENCHMARK(BM_DarstellungQPainterSchleife)->Apply(Groessen);
BENCHMARK(BM_LadenPlan)->Apply(Groessen);
BENCHMARK(BM_LadenNurQJsonDocument)->Apply(Groessen);
BENCHMARK(BM_AufAktivenLayer)->Apply([](benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, 100); });

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // the plans generated and saved before timing
  return JeGroesse<Umgebung>::Laufen(
      argc, argv, kN,
      "Ratios of this run at 10 n = 2,000 berths on 20 layers, and the growth from n = 200 (medians of 5 repetitions):",
      {PaarBei(kBerths, "draw whole plan / plain QPainter loop", "BM_DarstellungPlan", "BM_DarstellungQPainterSchleife",
               1.5),
       PaarBei(kBerths, "load plan file / QJsonDocument parse", "BM_LadenPlan", "BM_LadenNurQJsonDocument", 2.0),
       Wachstum("drawing the whole plan", "BM_DarstellungPlan", kN, "BM_DarstellungQPainterSchleife"),
       Wachstum("loading the plan file", "BM_LadenPlan", kN, "BM_LadenNurQJsonDocument"),
       Wachstum("selecting n + 414 (n = 100)", "BM_AufAktivenLayer", 100)});
}

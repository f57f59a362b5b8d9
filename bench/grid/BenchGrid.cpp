// Speed of the list grid and the table print against what they are built on, each at two
// sizes:
//  - filling a FlexGrid with n = 1,000 and 10 n = 10,000 rows by 20 columns, against filling a
//    plain QAbstractTableModel over a vector with the same strings (row inserted, cells set);
//  - sorting it by a numeric column (generic sort), against std::stable_sort of the same
//    rows by their parsed numbers, 16 lists a measured iteration;
//  - the widths its columns are shown at after a fill (their dates, numbers and headings
//    measured), of texts and of database values, against measuring every cell's text with
//    QFontMetrics (goal: at most 0.25);
//  - laying out a table of n = 200 and 10 n = 2,000 rows for an A4 page, against measuring the
//    same cell texts with QFontMetricsF alone.
// Prints the absolute times and, at the end, each ratio at 10 n (goal: at most 2 unless given
// above) and each growth from n to 10 n (goal: at most 1.25 times the growth of its plain work).
#include "platform/grid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "platform/print/CrvPrint.h"
#include "platform/print/Tabellendruck.h"
#include "platform/vb/Speicher.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include "../Verhaeltnisse.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>

namespace {

constexpr int kN = 1000, kZeilen = 10 * kN, kSpalten = 20, kZahlSpalte = 3;
constexpr int kDruckN = 200, kDruckSpalten = 6;

// The same texts for every run, for the rows of 10 n (a smaller run takes the first rows): a
// running number, words, amounts, dates.
const std::vector<QString>& Texte() {
  static const std::vector<QString> texte = [] {
    std::vector<QString> t;
    t.reserve(static_cast<size_t>(kZeilen) * kSpalten);
    QRandomGenerator zufall(42);
    for (int r = 0; r < kZeilen; ++r)
      for (int c = 0; c < kSpalten; ++c) {
        switch (c % 5) {
          case 0: t.push_back(QString::number(r + 1)); break;
          case 1: t.push_back(QStringLiteral("Mieter ") + QString::number(zufall.bounded(5000))); break;
          case 2: t.push_back(QStringLiteral("%1,%2").arg(zufall.bounded(9000)).arg(zufall.bounded(100), 2, 10, QChar(u'0'))); break;
          case 3: t.push_back(QString::number(zufall.bounded(100000))); break;
          default: t.push_back(QStringLiteral("%1.%2.2024").arg(1 + zufall.bounded(28), 2, 10, QChar(u'0')).arg(1 + zufall.bounded(12), 2, 10, QChar(u'0')));
        }
      }
    return t;
  }();
  return texte;
}

// --- filling ---------------------------------------------------------------------------------

class Modell : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& = {}) const override { return zeilen_; }
  int columnCount(const QModelIndex& = {}) const override { return kSpalten; }
  QVariant data(const QModelIndex& i, int rolle) const override {
    return rolle == Qt::DisplayRole ? QVariant(texte_[static_cast<size_t>(i.row()) * kSpalten + i.column()]) : QVariant();
  }
  void zeileAnhaengen() {
    beginInsertRows({}, zeilen_, zeilen_);
    texte_.resize(texte_.size() + kSpalten);
    ++zeilen_;
    endInsertRows();
  }
  void setzen(int r, int c, const QString& t) {
    texte_[static_cast<size_t>(r) * kSpalten + c] = t;
    const QModelIndex i = index(r, c);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
  }

 private:
  int zeilen_ = 0;
  std::vector<QString> texte_;
};

void FuellenModell(benchmark::State& state) {
  const auto& texte = Texte();
  const int zeilen = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto* m = new Modell;
    state.ResumeTiming();
    for (int r = 0; r < zeilen; ++r) {
      m->zeileAnhaengen();
      for (int c = 0; c < kSpalten; ++c) m->setzen(r, c, texte[static_cast<size_t>(r) * kSpalten + c]);
    }
    benchmark::DoNotOptimize(m->rowCount());
    state.PauseTiming();
    delete m;
    state.ResumeTiming();
  }
}

// The rows of the texts from row `ab` on (round from the last to the first).
size_t Textzeile(int r, int ab) { return static_cast<size_t>((r + ab) % kZeilen) * kSpalten; }

// A sort of the very same rows again and again is not what it measures: the processor learns
// the comparisons' outcomes of a short list by heart (a list of 1,000 rows then sorts many
// times faster than one sorted once). Each sort takes the rows from another place.
int NaechsterAnfang() {
  static int lauf = 0;
  return static_cast<int>((++lauf * 7919LL) % kZeilen);
}

void FlexGridFuellen(grid::FlexGrid& g, int zeilen, int ab = 0) {
  const auto& texte = Texte();
  g.setRows(1);
  g.setCols(kSpalten);
  for (int r = 0; r < zeilen; ++r) {
    g.setRows(r + 2);  // as the lists fill: one more row, then its cells
    for (int c = 0; c < kSpalten; ++c) g.setTextMatrix(r + 1, c, texte[Textzeile(r, ab) + c]);
  }
}

void FuellenFlexGrid(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto* g = new grid::FlexGrid;
    g->resize(800, 600);
    state.ResumeTiming();
    FlexGridFuellen(*g, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(g->Rows());
    state.PauseTiming();
    delete g;
    state.ResumeTiming();
  }
}

// --- sorting ---------------------------------------------------------------------------------

// A sort of 1,000 rows takes some tens of microseconds: timed alone, its figure moves with
// every spell of the machine. Each measured iteration sorts this many lists, each filled
// beforehand (untimed) from another place, on both sides and at both sizes (Runden).
constexpr int kSortierRunden = 16;

void SortierenStableSort(benchmark::State& state) {
  const auto& texte = Texte();
  const int n = static_cast<int>(state.range(0));
  std::vector<std::vector<std::vector<QString>>> listen(kSortierRunden);
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& zeilen : listen) {
      const int ab = NaechsterAnfang();
      zeilen.assign(n, {});
      for (int r = 0; r < n; ++r)
        zeilen[r].assign(texte.begin() + Textzeile(r, ab), texte.begin() + Textzeile(r, ab) + kSpalten);
    }
    state.ResumeTiming();
    for (auto& zeilen : listen) {
      std::vector<double> zahl(n);
      for (int r = 0; r < n; ++r) zahl[r] = zeilen[r][kZahlSpalte].toDouble();
      std::vector<int> ordnung(n);
      std::iota(ordnung.begin(), ordnung.end(), 0);
      std::stable_sort(ordnung.begin(), ordnung.end(), [&](int a, int b) { return zahl[a] < zahl[b]; });
      std::vector<std::vector<QString>> sortiert(n);
      for (int i = 0; i < n; ++i) sortiert[i] = std::move(zeilen[ordnung[i]]);
      benchmark::DoNotOptimize(sortiert.data());
      zeilen = std::move(sortiert);
    }
    state.PauseTiming();
    for (auto& zeilen : listen) zeilen.clear();
    state.ResumeTiming();
  }
}

void SortierenFlexGrid(benchmark::State& state) {
  std::vector<std::unique_ptr<grid::FlexGrid>> grids;
  for (int i = 0; i < kSortierRunden; ++i) {
    grids.push_back(std::make_unique<grid::FlexGrid>());
    grids.back()->resize(800, 600);
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& g : grids) {
      FlexGridFuellen(*g, static_cast<int>(state.range(0)), NaechsterAnfang());
      g->setCol(kZahlSpalte);
    }
    state.ResumeTiming();
    for (auto& g : grids) {
      g->Sort(grid::flexSortGenericAscending);
      benchmark::DoNotOptimize(g->TextMatrix(1, kZahlSpalte));
    }
  }
}

// --- column widths ---------------------------------------------------------------------------

// The widths a filled list's columns are shown at (its dates, numbers and headings measured,
// once after a fill), against measuring every cell's text with QFontMetrics. Once with the
// cells set as texts, once filled from database values (whole numbers, amounts, dates), as
// the journal fills its 50,000 rows.
void FlexGridFuellenWerte(grid::FlexGrid& g, int zeilen) {
  const auto& texte = Texte();
  grid::GridDaten d;
  d.setCols(kSpalten);
  d.setRows(1);
  for (int c = 0; c < kSpalten; ++c) d.setText(0, c, QStringLiteral("Spalte ") + QString::number(c));
  grid::GridDaten::Fuellung f(d, zeilen);
  for (int r = 0; r < zeilen; ++r) {
    f.neueZeile();
    for (int c = 0; c < kSpalten; ++c) {
      const QString& t = texte[Textzeile(r, 0) + c];
      switch (c % 5) {
        case 0:
        case 3: f.setzen(c, db::Value(t.toLongLong())); break;
        case 2: f.setzen(c, db::Value(vb::Val(QString(t).replace(u',', u'.')))); break;
        case 4: f.setzen(c, db::Value(vb::DatumPunkt(t))); break;
        default: f.setzen(c, t);
      }
    }
  }
  g.setCols(kSpalten);
  g.ZellenSetzen(std::move(d));
}

// A grid of the size's rows, of texts or of values.
template <bool kWerte>
std::unique_ptr<grid::FlexGrid> BreitenGrid(const benchmark::State& state) {
  auto g = std::make_unique<grid::FlexGrid>();
  g->resize(800, 600);
  if (kWerte) FlexGridFuellenWerte(*g, static_cast<int>(state.range(0)));
  else FlexGridFuellen(*g, static_cast<int>(state.range(0)));
  return g;
}

template <bool kWerte>
void BreitenQFontMetrics(benchmark::State& state) {
  const std::unique_ptr<grid::FlexGrid> g = BreitenGrid<kWerte>(state);
  for (auto _ : state) {
    const QFontMetrics fm(g->font());
    std::array<int, kSpalten> breiteste{};
    for (int r = 0; r < g->Rows(); ++r)
      for (int c = 0; c < kSpalten; ++c)
        breiteste[static_cast<size_t>(c)] = std::max(breiteste[static_cast<size_t>(c)], fm.horizontalAdvance(g->TextMatrix(r, c)));
    benchmark::DoNotOptimize(breiteste.data());
  }
}

template <bool kWerte>
void BreitenFlexGrid(benchmark::State& state) {
  const std::unique_ptr<grid::FlexGrid> g = BreitenGrid<kWerte>(state);
  // Two sizes of the grid's font in turns: a change of the font measures every column anew (a
  // change that leaves the cells and the font as they are measures nothing).
  QFont schriften[2] = {g->font(), g->font()};
  if (schriften[1].pixelSize() > 0)
    schriften[1].setPixelSize(schriften[1].pixelSize() + 1);
  else
    schriften[1].setPointSizeF(schriften[1].pointSizeF() + 1);
  int lauf = 0;
  for (auto _ : state) {
    g->setFont(schriften[++lauf % 2]);
    int summe = 0;
    for (int c = 0; c < kSpalten; ++c) summe += g->BreiteImBild(c);
    benchmark::DoNotOptimize(summe);
  }
}

// --- table print layout ----------------------------------------------------------------------

// The table print of a size (its rows).
struct Druckdaten {
  print::CrvPrint rv;
  explicit Druckdaten(int zeilen) {
    rv.ClearTable();
    rv.SetTitle(QStringLiteral("Liegeplatzliste"));
    const int breiten[kDruckSpalten] = {200, 500, 400, 300, 300, 500};
    for (int c = 0; c < kDruckSpalten; ++c) rv.AddColumn(breiten[c], QStringLiteral("Spalte ") + QString::number(c));
    const auto& texte = Texte();
    for (int r = 0; r < zeilen; ++r)
      for (int c = 0; c < kDruckSpalten; ++c) rv.AddCell(texte[static_cast<size_t>(r) * kSpalten + c]);
  }
};

print::CrvPrint& Druck(const benchmark::State& state) { return JeGroesse<Druckdaten>::Zu(state.range(0)).rv; }

print::Seitenmasse A4() {
  return print::Seitenmasse::Aus(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
}

void LayoutMessen(benchmark::State& state) {
  const print::Tabelle& t = Druck(state).Inhalt().tabellen.front();
  QFont f(QStringLiteral("Arial"));  // the cells' font
  f.setPixelSize(160);
  f.setHintingPreference(QFont::PreferNoHinting);
  for (auto _ : state) {
    const QFontMetricsF fm(f);
    double summe = 0;
    for (const QString& z : t.zellen) summe += fm.horizontalAdvance(z);
    benchmark::DoNotOptimize(summe);
  }
}

void LayoutCrvPrint(benchmark::State& state) {
  const print::Seitenmasse a4 = A4();
  const print::CrvPrint& druck = Druck(state);
  int seiten = 0;
  for (auto _ : state) {
    const print::Tabellensatz satz(druck.Inhalt(), a4);
    seiten = satz.Seiten();
    benchmark::DoNotOptimize(seiten);
  }
  state.counters["Seiten"] = seiten;
}

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const auto anmelden = [](const char* name, void (*f)(benchmark::State&), int64_t n) {
    BeiZweiGroessen(benchmark::RegisterBenchmark(name, f), n);
  };
  anmelden("Fuellen/QAbstractTableModel", FuellenModell, kN);
  anmelden("Fuellen/FlexGrid", FuellenFlexGrid, kN);
  anmelden("Sortieren/std::stable_sort", SortierenStableSort, kN);
  anmelden("Sortieren/FlexGrid", SortierenFlexGrid, kN);
  ImWechselBeiZweiGroessen("Breiten/FlexGrid/Texte", BreitenFlexGrid<false>, "Breiten/QFontMetrics/Texte",
                           BreitenQFontMetrics<false>, kN);
  ImWechselBeiZweiGroessen("Breiten/FlexGrid/Werte", BreitenFlexGrid<true>, "Breiten/QFontMetrics/Werte",
                           BreitenQFontMetrics<true>, kN);
  anmelden("Layout/QFontMetricsF", LayoutMessen, kDruckN);
  anmelden("Layout/CrvPrint", LayoutCrvPrint, kDruckN);
  const int ende = BenchmarksLaufen(
      argc, argv, {}, "Ratios of this run at 10 n, and the growth from n (medians of 5 repetitions):",
      {PaarBei(kZeilen, "fill 10,000 x 20", "Fuellen/FlexGrid", "Fuellen/QAbstractTableModel", 2.0),
       PaarBei(kZeilen, "sort 16 lists of 10,000 rows by numbers", "Sortieren/FlexGrid", "Sortieren/std::stable_sort", 2.0),
       PaarBei(kZeilen, "column widths of 10,000 x 20 texts", "Breiten/FlexGrid/Texte", "Breiten/QFontMetrics/Texte", 0.25),
       PaarBei(kZeilen, "column widths of 10,000 x 20 values", "Breiten/FlexGrid/Werte", "Breiten/QFontMetrics/Werte", 0.25),
       PaarBei(10 * kDruckN, "lay out 2,000 rows on A4", "Layout/CrvPrint", "Layout/QFontMetricsF", 2.0),
       Wachstum("filling the grid", "Fuellen/FlexGrid", kN, "Fuellen/QAbstractTableModel"),
       Wachstum("sorting the grid by numbers", "Sortieren/FlexGrid", kN, "Sortieren/std::stable_sort"),
       Wachstum("measuring the column widths of texts", "Breiten/FlexGrid/Texte", kN, "Breiten/QFontMetrics/Texte"),
       Wachstum("measuring the column widths of values", "Breiten/FlexGrid/Werte", kN, "Breiten/QFontMetrics/Werte"),
       Wachstum("laying out the table on A4", "Layout/CrvPrint", kDruckN, "Layout/QFontMetricsF")});
  JeGroesse<Druckdaten>::Schliessen();
  return ende;
}

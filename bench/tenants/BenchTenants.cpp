// Speed of the tenant search on a generated harbour of 5,000 berths on 31 plans:
//  - the contract-end search with every berth a hit, its marks on all plans and the
//    completion of the rows (Ergi, Ergi2), against a plain prepared query of the 68 columns
//    into a vector plus selecting the hits through Zeichnung::objekteMitId (goal: 3 times);
//  - an expiring-contracts build against a plain query of its ten columns (goal: 2 times);
//  - printing 2,000 rows of 10 columns to PDF through PrintRow against drawing the same
//    texts with QPainter on a QPdfWriter (goal: 2 times);
//  - the lease history of one berth from 20,000 Pachthistorie rows, as DlgPachtHistorie
//    fills it, against a plain indexed prepared query of its columns into a vector, both
//    opening PlatzHistorie.mdb (goal: 2 times).
#include "core/model/Programm.h"
#include "core/schema/MarinaSchema.h"
#include "plan/model/Nummernindex.h"
#include "platform/map/Zeichnung.h"
#include "platform/print/Drucker.h"
#include "platform/print/Listendruck.h"
#include "platform/print/Printer.h"
#include "tenants/model/Ausbuchung.h"
#include "tenants/model/Trefferliste.h"
#include "tenants/model/Uebersichten.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include "../RohAbfrage.h"
#include "../Hafen.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kBerths = 5000;
constexpr int kPlaene = 31;

struct Umgebung : BenchHafen {
  std::vector<std::unique_ptr<map::Zeichnung>> plaene;
  std::unique_ptr<print::PdfDrucker> drucker;
  Umgebung() {
    db::Transaktion t(zustand.dbMarina);
    for (int p = 0; p < kPlaene; ++p)
      zustand.dbMarina.Execute(QStringLiteral("INSERT INTO Bereich (Bezeichnung, Kuerzel) VALUES (?, ?)"),
                               {QStringLiteral("Plan %1").arg(p), QStringLiteral("P%1").arg(p)});
    for (int i = 0; i < kBerths; ++i)
      zustand.dbMarina.Execute(
          QStringLiteral("INSERT INTO Liegeplatz (RNummer, BereichID, PlatzNr, VertragsEnde, Ad1Name, Ad1Vorname, "
                         "Ad1Ort, BootsBreite, PlatzBreite, Netto, Status) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
          {db::Value(100001.0 + i), db::Value(1 + i % kPlaene), QString::number(i), QStringLiteral("31.03.2015"),
           QStringLiteral("Name%1").arg(i), QStringLiteral("Vorname"), QStringLiteral("Ort"), QStringLiteral("3,5"),
           QStringLiteral("4"), QStringLiteral("1200"), QStringLiteral("Einheimische")});
    t.commit();
    db::Database bkp = db::Database::Open(Datei(QStringLiteral("BKP.mdb")));
    db::Transaktion tb(bkp);
    for (int i = 0; i < kBerths; i += 2)
      bkp.Execute(QStringLiteral("INSERT INTO BKP (PlatzNr, BKP, PFL, BFL, Miete, MWST, Total) VALUES (?,?,?,?,?,?,?)"),
                  {QString::number(i), QStringLiteral("1"), QStringLiteral("2"), db::Value(3.0), QStringLiteral("4"),
                   QStringLiteral("5"), QStringLiteral("6")});
    tb.commit();
    bkp.Close();
    for (int p = 0; p < kPlaene; ++p) {
      auto z = std::make_unique<map::Zeichnung>();
      map::Layer l;
      l.name = QStringLiteral("Liegeplatz");
      const int32_t h = z->layerHinzufuegen(l);
      for (int i = p; i < kBerths; i += kPlaene) {
        map::Objekt o;
        o.layer = h;
        o.ringe << QPolygonF(QRectF(i % 100 * 10.0, i / 100 * 10.0, 8, 8));
        o.primaryId = QString::number(100001 + i);
        z->objektHinzufuegen(std::move(o));
      }
      plaene.push_back(std::move(z));
    }
    drucker = std::make_unique<print::PdfDrucker>(Datei(QString()), QStringList{QStringLiteral("Liste")});
  }
};

Umgebung& U() {
  static Umgebung u;
  return u;
}

void BM_SucheMitMarkenUndErgi(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st) {
    tenants::Treffer t = tenants::Suchen({tenants::Kriterium::Vertragsende, QDate(2099, 1, 1), {}});
    for (auto& z : u.plaene) {
      z->auswahlLeeren();
      map::Zeichnung::Buendel b(*z);
      for (int32_t h : plan::ObjekteMitZahlen(plan::Nummernindex(*z), t.nummern)) z->auswaehlen(h, true);
    }
    QString fehler;
    tenants::Ergi(t.zeilen, u.Ordner(), &fehler);
    tenants::Ergi2(t.zeilen, tenants::Bereichskuerzel());
    benchmark::DoNotOptimize(t.zeilen.data());
  }
}

// A plain prepared statement over the given columns into a vector of texts.
std::vector<QStringList> Roh(const QString& spalten, int n) {
  return RohAbfrage(U().Datei(QStringLiteral("marina.mdb")), spalten, n);
}

QString Spaltenliste68() {
  QStringList l;
  for (int c = 0; c < tenants::kErgebnisSpalten; ++c)
    if (!tenants::ErgebnisSpalte(c).quelle.isEmpty()) l << QStringLiteral("\"%1\"").arg(tenants::ErgebnisSpalte(c).quelle.toString());
  return l.join(QLatin1Char(','));
}

void BM_SucheRohMitObjekteMitId(benchmark::State& st) {
  Umgebung& u = U();
  const QString spalten = Spaltenliste68();
  for (auto _ : st) {
    std::vector<QStringList> zeilen = Roh(spalten, 68);
    for (auto& z : u.plaene) {
      z->auswahlLeeren();
      map::Zeichnung::Buendel b(*z);
      for (const QStringList& r : zeilen)
        for (int32_t h : z->objekteMitId(r[0])) z->auswaehlen(h, true);
    }
    benchmark::DoNotOptimize(zeilen.data());
  }
}

void BM_Vertragsliste(benchmark::State& st) {
  U();
  for (auto _ : st) benchmark::DoNotOptimize(tenants::VertragslisteBauen(tenants::Vertragsliste::BisDatum, QDate(2099, 1, 1)));
}

void BM_VertragslisteRoh(benchmark::State& st) {
  U();
  const QString spalten = QStringLiteral(
      "RNummer, PlatzNr, Steg, PlatzBreite, PlatzLaenge, Ad1Vorname, Ad1Name, Status, VertragsBeginn, VertragsEnde");
  for (auto _ : st) benchmark::DoNotOptimize(Roh(spalten, 10));
}

QString Zelle(int r, int c) { return QStringLiteral("Zelle %1/%2").arg(r).arg(c); }

void BM_Listendruck(benchmark::State& st) {
  U();
  QString layout;
  print::SpaltenlayoutBauen(QList<int>(10, 1000), QList<int>(10, 1), 190, &layout);
  for (auto _ : st) {
    print::Printer p;
    p.setScaleMode(print::vbMillimeters);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    for (int r = 0; r < 2000; ++r) {
      QStringList texte;
      for (int c = 0; c < 10; ++c) texte << Zelle(r, c);
      print::PrintRow(p, 10, layout, texte.join(QLatin1Char('|')));
    }
    p.EndDoc();
  }
}

void BM_ListendruckQPainter(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st) {
    QPdfWriter w(u.Datei(QStringLiteral("roh.pdf")));
    w.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&w);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    p.setFont(f);
    const double mm = w.resolution() / 25.4;
    const double zeile = p.fontMetrics().height();
    double y = 0;
    for (int r = 0; r < 2000; ++r) {
      if (y + zeile > w.height()) {
        w.newPage();
        y = 0;
      }
      for (int c = 0; c < 10; ++c) p.drawText(QPointF((10 + 19 * c) * mm, y + p.fontMetrics().ascent()), Zelle(r, c));
      y += zeile;
    }
  }
}

constexpr int kHistorie = 20000;
constexpr int kHistorienPlaetze = 500;

// PlatzHistorie.mdb with 20,000 rows: 40 former tenants for each of 500 berth numbers.
void HistorieAnlegen() {
  static bool angelegt = false;
  if (angelegt) return;
  angelegt = true;
  db::Database ph = db::Database::Open(U().Datei(QStringLiteral("PlatzHistorie.mdb")));
  db::Transaktion t(ph);
  for (int i = 0; i < kHistorie; ++i)
    ph.Execute(QStringLiteral("INSERT INTO Pachthistorie (PlatzNr, Ad1Name, Ad1Vorname, Ausbuchungsgrund, AusgebuchtAm) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {QString::number(i % kHistorienPlaetze), QStringLiteral("Name%1").arg(i), QStringLiteral("Vorname"),
                QStringLiteral("Mietvertrag erledigt"), db::Value(QDate(2010, 1, 1).addDays(i % 3000))});
  t.commit();
}

void BM_PachtHistorie(benchmark::State& state) {
  HistorieAnlegen();
  QList<tenants::Historienzeile> zeilen;
  for (auto _ : state) {
    tenants::PachtHistorieLesen(QStringLiteral("123"), zeilen, nullptr);
    benchmark::DoNotOptimize(zeilen.data());
  }
  if (zeilen.size() != kHistorie / kHistorienPlaetze) state.SkipWithError("wrong number of rows");
}

void BM_PachtHistorieRoh(benchmark::State& state) {
  HistorieAnlegen();
  const QByteArray pfad = U().Datei(QStringLiteral("PlatzHistorie.mdb")).toUtf8();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(pfad.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT ID, Ad1Name, Ad1Vorname, AusgebuchtAm, Ausbuchungsgrund FROM Pachthistorie "
                       "WHERE PlatzNr = ? ORDER BY ID",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, "123", -1, SQLITE_STATIC);
    std::vector<QStringList> zeilen;
    while (sqlite3_step(st) == SQLITE_ROW) {
      QStringList z;
      for (int c = 0; c < 5; ++c)
        z << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
      zeilen.push_back(std::move(z));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    benchmark::DoNotOptimize(zeilen.data());
  }
}

BENCHMARK(BM_SucheMitMarkenUndErgi)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SucheRohMitObjekteMitId)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Vertragsliste)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VertragslisteRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Listendruck)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ListendruckQPainter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PachtHistorie)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PachtHistorieRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return BenchmarksLaufen(
      argc, argv, [] { U(); }, "Ratios of this run (5,000 berths on 31 plans; medians of 5 repetitions):",
      {{"search + marks + Ergi/Ergi2 / plain query + objekteMitId", "BM_SucheMitMarkenUndErgi", "BM_SucheRohMitObjekteMitId",
        3.0},
       {"expiring-contracts build / plain query of 10 columns", "BM_Vertragsliste", "BM_VertragslisteRoh", 2.0},
       {"list print 2,000 x 10 to PDF / QPainter on QPdfWriter", "BM_Listendruck", "BM_ListendruckQPainter", 2.0},
       {"lease history of one berth of 20,000 / plain query", "BM_PachtHistorie", "BM_PachtHistorieRoh", 2.0}});
}

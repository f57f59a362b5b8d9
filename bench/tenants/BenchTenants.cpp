// Speed of the tenant search on a generated harbour of berths on 31 plans at two sizes, n = 500
// and 10 n = 5,000 berths, each printed with its growth from n to 10 n (goal: at most 1.25
// times the growth of its plain work); the ratios are printed for 10 n:
//  - the contract-end search with every berth a hit, its marks on all plans and the
//    completion of the rows (Ergi, Ergi2), against a plain prepared query of the 68 columns
//    into a vector plus selecting the hits through Zeichnung::objekteMitId (goal: 3 times);
//  - an expiring-contracts build against a plain query of its ten columns (goal: 2 times);
//  - printing n = 200 and 10 n = 2,000 rows of 10 columns to PDF through PrintRow against
//    drawing the same texts with QPainter on a QPdfWriter (goal: 2 times);
//  - the lease history of one berth (40 rows) from four Pachthistorie rows a berth (2,000 and
//    20,000 rows), as DlgPachtHistorie fills it, against a plain indexed prepared query of its
//    columns into a vector, both opening PlatzHistorie.mdb (goal: 2 times).
#include "core/model/Programm.h"
#include "core/schema/MarinaSchema.h"
#include "plan/model/Nummernindex.h"
#include "platform/map/Zeichnung.h"
#include "platform/print/Drucker.h"
#include "platform/print/Listendruck.h"
#include "platform/print/Printer.h"
#include "platform/vb/Speicher.h"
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

constexpr int kN = 500;  // berths
constexpr int kPlaene = 31;
constexpr int kDruckN = 200;          // printed rows
constexpr int kHistorieJePlatz = 40;  // former tenants of a berth number in the lease history
// rounds of a measured iteration of the lease history, so the plain side takes some
// milliseconds (Runden)
constexpr int kHistorieRunden = 30;

struct Umgebung : BenchHafen {
  int plaetze;
  std::vector<std::unique_ptr<map::Zeichnung>> plaene;
  std::unique_ptr<print::PdfDrucker> drucker;
  explicit Umgebung(int anzahl) : plaetze(anzahl) {
    db::Transaktion t(zustand.dbMarina);
    for (int p = 0; p < kPlaene; ++p)
      zustand.dbMarina.Execute(QStringLiteral("INSERT INTO Bereich (Bezeichnung, Kuerzel) VALUES (?, ?)"),
                               {QStringLiteral("Plan %1").arg(p), QStringLiteral("P%1").arg(p)});
    for (int i = 0; i < plaetze; ++i)
      zustand.dbMarina.Execute(
          QStringLiteral("INSERT INTO Liegeplatz (RNummer, BereichID, PlatzNr, VertragsEnde, Ad1Name, Ad1Vorname, "
                         "Ad1Ort, BootsBreite, PlatzBreite, Netto, Status) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
          {db::Value(100001.0 + i), db::Value(1 + i % kPlaene), QString::number(i), QStringLiteral("31.03.2015"),
           QStringLiteral("Name%1").arg(i), QStringLiteral("Vorname"), QStringLiteral("Ort"), QStringLiteral("3,5"),
           QStringLiteral("4"), QStringLiteral("1200"), QStringLiteral("Einheimische")});
    t.commit();
    db::Database bkp = db::Database::Open(Datei(QStringLiteral("BKP.mdb")));
    db::Transaktion tb(bkp);
    for (int i = 0; i < plaetze; i += 2)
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
      for (int i = p; i < plaetze; i += kPlaene) {
        map::Objekt o;
        o.layer = h;
        o.ringe << QPolygonF(QRectF(i % 100 * 10.0, i / 100 * 10.0, 8, 8));
        o.primaryId = QString::number(100001 + i);
        z->objektHinzufuegen(std::move(o));
      }
      plaene.push_back(std::move(z));
    }
    drucker = std::make_unique<print::PdfDrucker>(Datei(QString()), QStringList{QStringLiteral("Liste")});
    historieAnlegen();
  }

 private:
  // PlatzHistorie.mdb with four rows a berth: 40 former tenants for each of a tenth of the
  // berth numbers.
  void historieAnlegen() {
    db::Database ph = db::Database::Open(Datei(QStringLiteral("PlatzHistorie.mdb")));
    db::Transaktion t(ph);
    for (int i = 0; i < kHistorieJePlatz * plaetze / 10; ++i)
      ph.Execute(
          QStringLiteral("INSERT INTO Pachthistorie (PlatzNr, Ad1Name, Ad1Vorname, Ausbuchungsgrund, AusgebuchtAm) "
                         "VALUES (?, ?, ?, ?, ?)"),
          {QString::number(i % (plaetze / 10)), QStringLiteral("Name%1").arg(i), QStringLiteral("Vorname"),
           QStringLiteral("Mietvertrag erledigt"), db::Value(QDate(2010, 1, 1).addDays(i % 3000))});
    t.commit();
  }
};

Umgebung& U(const benchmark::State& st) { return JeGroesse<Umgebung>::Zu(st.range(0)); }
// The harbour the list print runs in (its printer), whatever the rows printed.
Umgebung& Druckhafen() { return JeGroesse<Umgebung>::Zu(10 * kN); }

void BM_SucheMitMarkenUndErgi(benchmark::State& st) {
  Umgebung& u = U(st);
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
std::vector<QStringList> Roh(const Umgebung& u, const QString& spalten, int n) {
  return RohAbfrage(u.Datei(QStringLiteral("marina.mdb")), spalten, n);
}

QString Spaltenliste68() {
  QStringList l;
  for (int c = 0; c < tenants::kErgebnisSpalten; ++c)
    if (!tenants::ErgebnisSpalte(c).quelle.isEmpty()) l << QStringLiteral("\"%1\"").arg(tenants::ErgebnisSpalte(c).quelle.toString());
  return l.join(QLatin1Char(','));
}

void BM_SucheRohMitObjekteMitId(benchmark::State& st) {
  Umgebung& u = U(st);
  const QString spalten = Spaltenliste68();
  for (auto _ : st) {
    std::vector<QStringList> zeilen = Roh(u, spalten, 68);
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
  U(st);
  for (auto _ : st) benchmark::DoNotOptimize(tenants::VertragslisteBauen(tenants::Vertragsliste::BisDatum, QDate(2099, 1, 1)));
}

void BM_VertragslisteRoh(benchmark::State& st) {
  const Umgebung& u = U(st);
  const QString spalten = QStringLiteral(
      "RNummer, PlatzNr, Steg, PlatzBreite, PlatzLaenge, Ad1Vorname, Ad1Name, Status, VertragsBeginn, VertragsEnde");
  for (auto _ : st) benchmark::DoNotOptimize(Roh(u, spalten, 10));
}

QString Zelle(int r, int c) { return QStringLiteral("Zelle %1/%2").arg(r).arg(c); }

void BM_Listendruck(benchmark::State& st) {
  Druckhafen();
  const int zeilen = static_cast<int>(st.range(0));
  QString layout;
  print::SpaltenlayoutBauen(QList<int>(10, 1000), QList<int>(10, 1), 190, &layout);
  for (auto _ : st) {
    print::Printer p;
    p.setScaleMode(print::vbMillimeters);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    for (int r = 0; r < zeilen; ++r) {
      QStringList texte;
      for (int c = 0; c < 10; ++c) texte << Zelle(r, c);
      print::PrintRow(p, 10, layout, texte.join(QLatin1Char('|')));
    }
    p.EndDoc();
  }
}

void BM_ListendruckQPainter(benchmark::State& st) {
  const Umgebung& u = Druckhafen();
  const int zeilen = static_cast<int>(st.range(0));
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
    for (int r = 0; r < zeilen; ++r) {
      if (y + zeile > w.height()) {
        w.newPage();
        y = 0;
      }
      for (int c = 0; c < 10; ++c) p.drawText(QPointF((10 + 19 * c) * mm, y + p.fontMetrics().ascent()), Zelle(r, c));
      y += zeile;
    }
  }
}

void BM_PachtHistorie(benchmark::State& state) {
  U(state);
  QList<tenants::Historienzeile> zeilen;
  for (auto _ : state) {
    for (int runde = 0; runde < kHistorieRunden; ++runde) {
      tenants::PachtHistorieLesen(QStringLiteral("12"), zeilen, nullptr);
      benchmark::DoNotOptimize(zeilen.data());
    }
  }
  if (zeilen.size() != kHistorieJePlatz) state.SkipWithError("wrong number of rows");
}

void BM_PachtHistorieRoh(benchmark::State& state) {
  const QByteArray pfad = U(state).Datei(QStringLiteral("PlatzHistorie.mdb")).toUtf8();
  for (auto _ : state) {
    for (int runde = 0; runde < kHistorieRunden; ++runde) {
      sqlite3* db = nullptr;
      sqlite3_open_v2(pfad.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db,
                         "SELECT ID, Ad1Name, Ad1Vorname, AusgebuchtAm, Ausbuchungsgrund FROM Pachthistorie "
                         "WHERE PlatzNr = ? ORDER BY ID",
                         -1, &st, nullptr);
      sqlite3_bind_text(st, 1, "12", -1, SQLITE_STATIC);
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
}

void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
void Druckgroessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kDruckN); }
BENCHMARK(BM_SucheMitMarkenUndErgi)->Apply(Groessen);
BENCHMARK(BM_SucheRohMitObjekteMitId)->Apply(Groessen);
BENCHMARK(BM_Vertragsliste)->Apply(Groessen);
BENCHMARK(BM_VertragslisteRoh)->Apply(Groessen);
BENCHMARK(BM_Listendruck)->Apply(Druckgroessen);
BENCHMARK(BM_ListendruckQPainter)->Apply(Druckgroessen);
BENCHMARK(BM_PachtHistorie)->Apply(Groessen);
BENCHMARK(BM_PachtHistorieRoh)->Apply(Groessen);

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int64_t zn = 10 * kN, zd = 10 * kDruckN;
  return JeGroesse<Umgebung>::Laufen(
      argc, argv, kN,
      "Ratios of this run at 10 n = 5,000 berths on 31 plans (2,000 printed rows), and the growth from n = 500\n"
      "(200 printed rows) (medians of 5 repetitions):",
      {PaarBei(zn, "search + marks + Ergi/Ergi2 / plain query + objekteMitId", "BM_SucheMitMarkenUndErgi",
               "BM_SucheRohMitObjekteMitId", 3.0),
       PaarBei(zn, "expiring-contracts build / plain query of 10 columns", "BM_Vertragsliste", "BM_VertragslisteRoh",
               2.0),
       PaarBei(zd, "list print 2,000 x 10 to PDF / QPainter on QPdfWriter", "BM_Listendruck", "BM_ListendruckQPainter",
               2.0),
       PaarBei(zn, "lease history of one berth of 20,000 / plain query", "BM_PachtHistorie", "BM_PachtHistorieRoh",
               2.0),
       Wachstum("the search + marks + Ergi/Ergi2", "BM_SucheMitMarkenUndErgi", kN, "BM_SucheRohMitObjekteMitId"),
       Wachstum("the expiring-contracts build", "BM_Vertragsliste", kN, "BM_VertragslisteRoh"),
       Wachstum("the list print", "BM_Listendruck", kDruckN, "BM_ListendruckQPainter"),
       Wachstum("the lease history of one berth", "BM_PachtHistorie", kN, "BM_PachtHistorieRoh")});
}

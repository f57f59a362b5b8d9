// The berth windows that work on the plans, on a generated harbour on 31 plan windows at two
// sizes, n = 500 and 10 n = 5,000 berths (about 16 and 160 berth objects a plan), against the
// plain work they cannot avoid, each with its growth from n to 10 n printed (goal: at most 1.25
// times the growth of its plain work); the ratios are printed for 10 n:
//  - the free-berth finder's list and the free-berth overview against a plain prepared
//    query of the same columns into a vector, both warmed up, the median of seven runs
//    (goal: 2 times each);
//  - marking the width-search hits of the finder on all plans (a fifth of the berths) against
//    one plain pass over every plan object setting the selection from a hash set (goal: 2 times);
//  - the berth list's refill with "alle Pläne" (query, list and row marks) against the same
//    query with plain prepared statements into a vector of texts (goal: 2 times);
//  - "Zeige auf Plan" of the number search with an empty term (every berth marked) against
//    that query plus selecting the same objects through Zeichnung::objekteMitId (goal: 3 times);
//  - "Platzdaten Drucken" of every berth against a plain query of its nine columns (goal: 2 times);
//  - every berth of every plan selected on the program's plan windows, which record every column
//    of the rows of the berths a selection change selects, against the same selections on plain
//    windows with one plain prepared query a plan of every column of those rows (goal: 2 times).
#include "BenchPlaene.h"
#include "../Hafen.h"

#include "berth/DlgRaumAnz.h"
#include "berth/model/Freiplatz.h"
#include "core/DlgRVPrint.h"
#include "core/PlanFenster.h"
#include "plan/Markierung.h"
#include "plan/frmDocument.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/print/Drucker.h"
#include "platform/ui/Dialoge.h"

#include <QComboBox>
#include <QCheckBox>
#include <QHash>
#include <QSet>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kN = 500;  // berths
constexpr int kPlaene = 31;
// rounds of a measured iteration of the marking and of the free-berth lists, so the plain side
// takes some milliseconds (Runden); the print's plain query takes 5 ms and more on its own
constexpr int kTrefferRunden = 60;
constexpr int kFreieRunden = 2;

// Answers every dialog with its first button (none is expected).
class Antworten : public ui::Responder {
 public:
  ui::Reply answer(const ui::Prompt&) override { return {}; }
};

struct Hafen : BenchHafen {
  int plaetze;
  std::vector<std::unique_ptr<core::PlanFenster>> fenster;
  // the same drawings in the program's plan windows (not registered as the plans)
  std::vector<std::unique_ptr<plan::frmDocument>> programmfenster;
  std::unique_ptr<print::PdfDrucker> drucker;

  explicit Hafen(int anzahl) : plaetze(anzahl) {
    static Antworten antworten;
    ui::setResponder(&antworten);
    drucker = std::make_unique<print::PdfDrucker>(Datei(QString()), QStringList{QStringLiteral("Liste")});
    {
      db::Transaktion t(zustand.dbMarina);
      for (int p = 0; p < kPlaene; ++p)
        zustand.dbMarina.Execute(QStringLiteral("INSERT INTO Bereich (Bezeichnung, Kuerzel) VALUES (?, ?)"),
                                 {QStringLiteral("Plan %1").arg(p), QStringLiteral("P%1").arg(p)});
      for (int i = 0; i < plaetze; ++i)
        zustand.dbMarina.Execute(
            QStringLiteral("INSERT INTO Liegeplatz (RNummer, BereichID, PlatzNr, Steg, PlatzBreite, PlatzLaenge, "
                           "GastBelegt, FreigabeBis, Ad1Name, Ad1Ort, BootsType, Kennzeichen) "
                           "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
            {db::Value(100001.0 + i), db::Value(1 + i % kPlaene), QString::number(i + 1),
             QStringLiteral("Steg %1").arg(i % 40), QStringLiteral("%1,5").arg(2 + i % 5),
             QStringLiteral("%1,0").arg(8 + i % 7), db::Value(i % 2 == 1),
             i % 3 == 0 ? db::Value() : db::Value(QStringLiteral("31.12.2030")), QStringLiteral("Mieter %1").arg(i),
             QStringLiteral("Ort"), QStringLiteral("Jolle"), QStringLiteral("BE %1").arg(i)});
      t.commit();
    }
    zustand.RecordsetsOeffnen();
    zustand.Berechtigung.fill(true);
    zustand.bAngemeldet = true;
    const auto zeichnen = [this](map::Zeichnung& z, int p) {
      map::Layer l;
      l.name = QStringLiteral("Liegeplatz");
      l.aktiv = true;
      l.auswaehlbar = true;
      const int32_t h = z.layerHinzufuegen(l);
      for (int i = p; i < plaetze; i += kPlaene) {
        map::Objekt o;
        o.layer = h;
        o.ringe << QPolygonF(QRectF(i % 100 * 10.0, i / 100 * 10.0, 8, 8));
        o.primaryId = QString::number(100001 + i);
        z.objektHinzufuegen(std::move(o));
      }
    };
    for (int p = 0; p < kPlaene; ++p) {
      auto f = std::make_unique<core::PlanFenster>();
      zeichnen(f->Map1->zeichnung(), p);
      auto d = std::make_unique<plan::frmDocument>();
      zeichnen(d->Map1->zeichnung(), p);
      programmfenster.push_back(std::move(d));
      zustand.frmPlan[static_cast<size_t>(p)] = f.get();
      zustand.lPlanTabelle[static_cast<size_t>(p)][0] = p + 1;
      fenster.push_back(std::move(f));
    }
    zustand.iPlanAnzahl = kPlaene;
    zustand.iAktPlan = 0;
  }

  void AuswahlLeeren() {
    for (auto& f : fenster) f->Map1->zeichnung().auswahlLeeren();
  }
};

Hafen& H(const benchmark::State& st) { return JeGroesse<Hafen>::Zu(st.range(0)); }

QString Zelle(sqlite3_stmt* s, int c) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
  return t ? QString::fromUtf8(t, sqlite3_column_bytes(s, c)) : QString();
}

// The rows of a prepared statement as texts; the statement is reset for its next run.
std::vector<QStringList> Zeilen(sqlite3_stmt* st) {
  std::vector<QStringList> zeilen;
  const int n = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW) {
    QStringList z;
    z.reserve(n);
    for (int c = 0; c < n; ++c) z << Zelle(st, c);
    zeilen.push_back(std::move(z));
  }
  sqlite3_reset(st);
  return zeilen;
}

// A plain prepared statement into a vector of texts.
std::vector<QStringList> Roh(const Hafen& h, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(h.Pfad("marina.mdb").constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  std::vector<QStringList> zeilen = Zeilen(st);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return zeilen;
}

const char* const kFreieSql =
    "SELECT ID, RNummer, PlatzNr, Steg, PlatzBreite, PlatzLaenge, FreigabeBis FROM Liegeplatz "
    "WHERE IFNULL(GastBelegt, 0) = 0 ORDER BY rowid";

void BM_SucherListe(benchmark::State& st) {
  H(st);
  for (auto _ : st) {
    for (int runde = 0; runde < kFreieRunden; ++runde) {
      QList<QStringList> master = berth::SucherListe();
      benchmark::DoNotOptimize(master.data());
    }
  }
}

void BM_Uebersicht(benchmark::State& st) {
  H(st);
  for (auto _ : st)
    for (int runde = 0; runde < kFreieRunden; ++runde) benchmark::DoNotOptimize(berth::UebersichtZeilen());
}

// The plain side of the finder list and the overview, warmed up as the program's side is: one
// connection with its page cache and one prepared statement for all runs, as the program's
// connection keeps its statements.
void BM_FreieRoh(benchmark::State& st) {
  const Hafen& h = H(st);
  sqlite3* db = nullptr;
  sqlite3_open_v2(h.Pfad("marina.mdb").constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, kFreieSql, -1, &s, nullptr);
  for (auto _ : st)
    for (int runde = 0; runde < kFreieRunden; ++runde) benchmark::DoNotOptimize(Zeilen(s));
  sqlite3_finalize(s);
  sqlite3_close(db);
}

// The width search's hits: two of the five widths, about a fifth of the berths (the free ones).
QSet<QString> Breitentreffer() {
  const QList<QStringList> master = berth::SucherListe();
  QSet<QString> nummern;
  for (const QStringList& r : berth::BreitenSuche(master, QStringLiteral("3,5"), QStringLiteral("1")))
    nummern.insert(r[berth::kSNummer].trimmed());
  return nummern;
}

void BM_TrefferMarkieren(benchmark::State& st) {
  Hafen& h = H(st);
  const QSet<QString> nummern = Breitentreffer();
  st.counters["treffer"] = nummern.size();
  for (auto _ : st) {
    for (int runde = 0; runde < kTrefferRunden; ++runde) {
      st.PauseTiming();
      h.AuswahlLeeren();
      st.ResumeTiming();
      // as the finder marks its rows: nothing deselected, progress after each plan
      plan::Markierlauf lauf;
      lauf.sperren = false;
      int fortschritt = 0;
      lauf.nachPlan = [&](int i) { fortschritt = i + 1; };
      plan::NummernMarkieren(nummern, lauf);
      benchmark::DoNotOptimize(fortschritt);
    }
  }
}

void BM_TrefferRoh(benchmark::State& st) {
  Hafen& h = H(st);
  const QSet<QString> nummern = Breitentreffer();
  for (auto _ : st) {
    for (int runde = 0; runde < kTrefferRunden; ++runde) {
      st.PauseTiming();
      h.AuswahlLeeren();
      st.ResumeTiming();
      for (auto& f : h.fenster) {
        map::Zeichnung& z = f->Map1->zeichnung();
        map::Zeichnung::Buendel b(z);
        std::vector<int32_t> ja;
        z.fuerJedesObjekt([&](const map::Objekt& o) {
          if (nummern.contains(o.primaryId)) ja.push_back(o.handle);
        });
        for (int32_t o : ja) z.auswaehlen(o, true);
      }
    }
  }
}

// The berth list window on the harbour of the benchmark's size: loaded anew when the one open
// was loaded on the harbour of the other size.
berth::DlgRaumAnz* Liste(const benchmark::State& st) {
  static int64_t geladenFuer = -1;
  H(st);
  if (geladenFuer != st.range(0)) berth::DlgRaumAnz::Entladen();
  geladenFuer = st.range(0);
  return berth::DlgRaumAnz::Zeigen();
}

void BM_ListeAllePlaene(benchmark::State& st) {
  berth::DlgRaumAnz* w = Liste(st);
  w->Check1->setChecked(true);
  for (auto _ : st) w->DatenAktualisieren();
  st.counters["zeilen"] = w->Grid1->Rows() - 1;
}

std::vector<QStringList> AlleRaeumeRoh(const Hafen& h) {
  const db::QueryDef q = h.zustand.dbMarina.QueryDefs(QStringLiteral("AbfAllRoom"));
  return Roh(h, q.SQL().toUtf8().constData());
}

void BM_ListeRoh(benchmark::State& st) {
  const Hafen& h = H(st);
  for (auto _ : st) benchmark::DoNotOptimize(AlleRaeumeRoh(h));
}

void BM_ZeigeAufPlan30(benchmark::State& st) {
  berth::DlgRaumAnz* w = Liste(st);
  w->Combo1->setEditText(QString());
  w->sSuchart = QStringLiteral("30");
  for (auto _ : st) w->Command4_Click();
  int markiert = 0;
  for (auto& f : H(st).fenster)
    f->Map1->zeichnung().fuerJedesObjekt([&](const map::Objekt& o) { markiert += o.ausgewaehlt ? 1 : 0; });
  st.counters["markiert"] = markiert;
}

void BM_ZeigeAufPlanRoh(benchmark::State& st) {
  Hafen& h = H(st);
  const db::QueryDef q = h.zustand.dbMarina.QueryDefs(QStringLiteral("Abfraumsuche"));
  const QByteArray sql = q.SQL().toUtf8();
  sqlite3* db = nullptr;
  sqlite3_open_v2(h.Pfad("marina.mdb").constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
  for (auto _ : st) {
    for (int p = 1; p <= sqlite3_bind_parameter_count(s); ++p) sqlite3_bind_text(s, p, "", 0, SQLITE_STATIC);
    std::vector<QStringList> zeilen;
    const int n = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
      QStringList z;
      for (int c = 0; c < n; ++c) z << Zelle(s, c);
      zeilen.push_back(std::move(z));
    }
    sqlite3_reset(s);
    QHash<int32_t, std::vector<QString>> nachPlan;
    for (const QStringList& z : zeilen) nachPlan[z.value(4).toInt()].push_back(z.value(3));
    for (int i = 0; i < kPlaene; ++i) {
      map::Zeichnung& z = h.fenster[static_cast<size_t>(i)]->Map1->zeichnung();
      map::Zeichnung::Buendel b(z);
      z.auswahlLeeren();
      for (const QString& id : nachPlan.value(i + 1))
        for (int32_t o : z.objekteMitId(id)) z.auswaehlen(o, true);
    }
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}

void BM_Platzdatendruck(benchmark::State& st) {
  berth::DlgRaumAnz* w = Liste(st);
  w->Check1->setChecked(true);
  w->DatenAktualisieren();
  st.counters["zeilen"] = w->Grid1->Rows() - 1;
  for (auto _ : st) w->platzdruck_Click();
}

void BM_PlatzdatendruckRoh(benchmark::State& st) {
  const Hafen& h = H(st);
  for (auto _ : st)
    benchmark::DoNotOptimize(Roh(h,
                                 "SELECT L.PlatzNr, B.Bezeichnung, L.Belegung, L.PStrasse, L.PNation, L.PPlz, "
                                 "L.POrt, L.Schiffsart, L.Kennzeichen FROM Liegeplatz AS L LEFT JOIN Bereich AS B "
                                 "ON B.ID = L.BereichID ORDER BY L.ID"));
}

void BM_AlleAuswaehlen(benchmark::State& st) {
  Hafen& h = H(st);
  for (auto _ : st) {
    for (auto& f : h.programmfenster) {
      map::Zeichnung& z = f->Map1->zeichnung();
      {
        map::Zeichnung::Buendel b(z);  // one selection change a plan, as a "select all"
        z.auswaehlenWenn([](const map::Objekt&) { return true; });
      }
      z.auswahlLeeren();
    }
  }
}

db::Value Spaltenwert(sqlite3_stmt* s, int c) {
  switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER: return db::Value(static_cast<qint64>(sqlite3_column_int64(s, c)));
    case SQLITE_FLOAT: return db::Value(sqlite3_column_double(s, c));
    case SQLITE_TEXT: return db::Value(Zelle(s, c));
    case SQLITE_BLOB:
      return db::Value(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, c)), sqlite3_column_bytes(s, c)));
    default: return db::Value();
  }
}

void BM_AlleAuswaehlenRoh(benchmark::State& st) {
  Hafen& h = H(st);
  sqlite3* db = nullptr;
  sqlite3_open_v2(h.Pfad("marina.mdb").constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM Liegeplatz WHERE RNummer IN (SELECT value FROM json_each(?))", -1, &s, nullptr);
  const int spalten = sqlite3_column_count(s);
  for (auto _ : st) {
    for (auto& f : h.fenster) {
      map::Zeichnung& z = f->Map1->zeichnung();
      QStringList nummern;
      {
        map::Zeichnung::Buendel b(z);
        z.auswaehlenWenn([&nummern](const map::Objekt& o) {
          nummern << o.primaryId;
          return true;
        });
      }
      const QByteArray json = '[' + nummern.join(u',').toUtf8() + ']';
      sqlite3_bind_text(s, 1, json.constData(), static_cast<int>(json.size()), SQLITE_STATIC);
      std::vector<db::Value> werte;
      while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < spalten; ++c) werte.push_back(Spaltenwert(s, c));
      sqlite3_reset(s);
      benchmark::DoNotOptimize(werte.data());
      z.auswahlLeeren();
    }
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}

}  // namespace

void PlanbenchmarksAnmelden() {
  // The free-berth pairs are short and close to their goal: both sides are warmed up and the
  // median of seven repetitions counts.
  for (auto* b : {benchmark::RegisterBenchmark("BM_SucherListe", BM_SucherListe),
                  benchmark::RegisterBenchmark("BM_Uebersicht", BM_Uebersicht),
                  benchmark::RegisterBenchmark("BM_FreieRoh", BM_FreieRoh)}) {
    BeiZweiGroessen(b, kN);
    b->MinWarmUpTime(0.5)->Repetitions(7);
  }
  for (auto* b : {benchmark::RegisterBenchmark("BM_TrefferMarkieren", BM_TrefferMarkieren),
                  benchmark::RegisterBenchmark("BM_TrefferRoh", BM_TrefferRoh),
                  benchmark::RegisterBenchmark("BM_ListeAllePlaene", BM_ListeAllePlaene),
                  benchmark::RegisterBenchmark("BM_ListeRoh", BM_ListeRoh),
                  benchmark::RegisterBenchmark("BM_ZeigeAufPlan30", BM_ZeigeAufPlan30),
                  benchmark::RegisterBenchmark("BM_ZeigeAufPlanRoh", BM_ZeigeAufPlanRoh),
                  benchmark::RegisterBenchmark("BM_Platzdatendruck", BM_Platzdatendruck),
                  benchmark::RegisterBenchmark("BM_PlatzdatendruckRoh", BM_PlatzdatendruckRoh),
                  benchmark::RegisterBenchmark("BM_AlleAuswaehlen", BM_AlleAuswaehlen),
                  benchmark::RegisterBenchmark("BM_AlleAuswaehlenRoh", BM_AlleAuswaehlenRoh)})
    BeiZweiGroessen(b, kN);
}

std::vector<Paar> Planpaare() {
  const int64_t zn = 10 * kN;
  return {
      PaarBei(zn, "finder list / plain query", "BM_SucherListe", "BM_FreieRoh", 2.0),
      PaarBei(zn, "free-berth overview / plain query", "BM_Uebersicht", "BM_FreieRoh", 2.0),
      PaarBei(zn, "marking 1,000 finder hits / one plain pass", "BM_TrefferMarkieren", "BM_TrefferRoh", 2.0),
      PaarBei(zn, "berth list refill, all plans / plain query", "BM_ListeAllePlaene", "BM_ListeRoh", 2.0),
      PaarBei(zn, "show on plan, kind 30, empty term / query + objekteMitId", "BM_ZeigeAufPlan30", "BM_ZeigeAufPlanRoh",
              3.0),
      PaarBei(zn, "berth data print, 5,000 rows / plain query", "BM_Platzdatendruck", "BM_PlatzdatendruckRoh", 2.0),
      PaarBei(zn, "selecting every berth, with its record / selection + plain query", "BM_AlleAuswaehlen",
              "BM_AlleAuswaehlenRoh", 2.0)};
}

std::vector<Paar> Planwachstum() {
  return {Wachstum("the finder list", "BM_SucherListe", kN, "BM_FreieRoh"),
          Wachstum("the free-berth overview", "BM_Uebersicht", kN, "BM_FreieRoh"),
          Wachstum("marking the finder hits", "BM_TrefferMarkieren", kN, "BM_TrefferRoh"),
          Wachstum("the berth list refill", "BM_ListeAllePlaene", kN, "BM_ListeRoh"),
          Wachstum("show on plan, kind 30", "BM_ZeigeAufPlan30", kN, "BM_ZeigeAufPlanRoh"),
          Wachstum("the berth data print", "BM_Platzdatendruck", kN, "BM_PlatzdatendruckRoh"),
          Wachstum("selecting every berth", "BM_AlleAuswaehlen", kN, "BM_AlleAuswaehlenRoh")};
}

void PlaeneSchliessen() {
  berth::DlgRaumAnz::Entladen();
  JeGroesse<Hafen>::Schliessen();
}

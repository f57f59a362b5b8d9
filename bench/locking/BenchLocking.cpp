// Speed of the locking system's big reads and of the locking plan, each at two sizes with its
// growth from n to 10 n printed (goal: at most 1.25 times the growth of its reference; the
// load's fill of the grids, which has none, at most 12 times for ten times the data); the
// ratios are printed for 10 n:
//  - the history of a key group of 100 copies (of 2,000) over n = 2,000 and 10 n = 20,000
//    protocol rows (all periods), against one indexed SQL join of the same rows with their
//    persons into a vector (goal: 2 times);
//  - "Aktualisieren" of the cylinder-to-persons query with 50 selected door symbols and n = 200
//    and 10 n = 2,000 persons (the walk over the drawing and the intersection), against one SQL
//    intersection of the same persons into a vector (goal: 2 times);
//  - the person editor's list of every person, n = 200 and 10 n = 2,000 (the list, the copy of
//    its rows its delete and save compare with, the first person shown with its keys), against
//    one plain query of the list's 15 columns into a vector (goal: 2 times);
//  - the locking plan of n = 50 and 10 n = 500 cylinders and 256 key groups: its load
//    (renumbering, the reads, the texts of the three grids) against plain reads and a plain
//    array (goal: 3 times), the print's fill against the grids' fill and the colouring against
//    filling a plain array; one mark set and cleared (one step, on the plan of 500 cylinders)
//    against its plain statements (goal: 2 times).
#include "core/model/Programm.h"
#include "locking/DlgPersonenDaten.h"
#include "locking/DlgSchliessplan.h"
#include "locking/model/Schliessplan.h"
#include "locking/model/Zylinderwahl.h"
#include "platform/grid/CellGrid.h"
#include "platform/map/Zeichnung.h"
#include "platform/print/CrvPrint.h"
#include "platform/vb/Speicher.h"

#include <QApplication>
#include <QDir>
#include "../RohAbfrage.h"
#include "../Hafen.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kN = 200;  // persons; the protocol holds ten rows a person
constexpr int kZylinder = 50;
constexpr int kSchluessel = 2000;  // copies in all; the measured group holds the first 100
// rounds of a measured iteration of the history, so the plain side takes some milliseconds (Runden)
constexpr int kHistoryRunden = 6;

QString T(const char* s) { return QString::fromUtf8(s); }

struct Umgebung : BenchHafen {
  int personen;
  int protokoll;
  std::unique_ptr<map::Zeichnung> zeichnung = std::make_unique<map::Zeichnung>();
  locking::HistorySchluessel gruppe;
  std::vector<int64_t> zylinder;
  int64_t planId = 0;
  explicit Umgebung(int anzahl) : personen(anzahl), protokoll(10 * anzahl) {
    const db::Database& m = zustand.dbMarina;
    auto id = [&m] { return m.OpenRecordset(T("SELECT last_insert_rowid()"), db::Art::Snapshot)(0).toLongLong(); };
    db::Transaktion t(m);
    m.Execute(T("INSERT INTO Bereich (Bezeichnung, Kuerzel) VALUES ('Plan', 'P')"));
    planId = id();
    for (int i = 0; i < personen; ++i)
      m.Execute(T("INSERT INTO Person (naMe, Vorname, oRt) VALUES (?, 'Vorname', 'Ort')"), {QStringLiteral("Name%1").arg(i)});
    // 20 groups of 100 copies; group 1 opens every cylinder, the others one each
    std::vector<int64_t> gruppen;
    for (int g = 0; g < kSchluessel / 100; ++g) {
      m.Execute(T("INSERT INTO KeyGruppe (FortlNr, Bezeichnung, SNummer) VALUES (?, 'Gruppe', 'S')"), {g + 1});
      gruppen.push_back(id());
      for (int k = 0; k < 100; ++k) m.Execute(T("INSERT INTO KeyEinzel (GruppenID, Ausgegeben) VALUES (?, 0)"), {gruppen.back()});
    }
    map::Layer tuer;
    tuer.name = T("TUER");
    const int32_t hTuer = zeichnung->layerHinzufuegen(tuer);
    for (int z = 0; z < kZylinder; ++z) {
      m.Execute(T("INSERT INTO Zylinder (FortlNr, TNummer, Ebene, Bezeichnung) VALUES (?, ?, ?, 'Tür')"),
                {z + 1, 1000.0 + z, planId});
      zylinder.push_back(id());
      m.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"), {gruppen[0], zylinder.back()});
      m.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"),
                {gruppen[1 + z % (gruppen.size() - 1)], zylinder.back()});
      map::Objekt o;
      o.layer = hTuer;
      o.typ = map::ObjektTyp::Punkt;
      o.primaryId = QString::number(1000 + z);
      o.ringe = {QPolygonF({QPointF(z, 0)})};
      zeichnung->auswaehlen(zeichnung->objektHinzufuegen(o), true);
    }
    // every person holds one copy: every fourth one of group 1, the others of the other groups
    for (int i = 0; i < personen; ++i)
      m.Execute(T("INSERT INTO \"PersonSchlüssel\" (ID_Person, \"ID_Schlüssel\") VALUES (?, ?)"), {i + 1, (i % 4 == 0 ? i / 4 % 100 : 100 + i % 1900) + 1});
    t.commit();
    db::Transaktion tp(zustand.dbProtocol);
    for (int i = 0; i < protokoll; ++i)
      zustand.dbProtocol.Execute(
          T("INSERT INTO Protocol (ID_Person, Name, Vorname, \"ID_Schlüssel\", Ausgabe, \"Rückgabe\") VALUES (?, 'N', "
            "'V', ?, ?, ?)"),
          {1 + i % personen, 1 + i % kSchluessel, db::Value(QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(i * 600)),
           db::Value(QDateTime(QDate(2020, 1, 1), QTime(9, 0)).addSecs(i * 600))});
    tp.commit();
    gruppe.gruppe = true;
    gruppe.id = gruppen[0];
    gruppe.typNr = T("Gruppe 1");
    gruppe.bezeichnung = T("Gruppe / S");
  }
};

Umgebung& U(const benchmark::State& st) { return JeGroesse<Umgebung>::Zu(st.range(0)); }

struct Roh {
  sqlite3* db = nullptr;
  explicit Roh(const Umgebung& u) {
    sqlite3_open_v2(u.Datei(T("marina.mdb")).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray attach = "ATTACH DATABASE '" + u.Datei(T("Protocol.mdb")).toUtf8() + "' AS p";
    sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr);
  }
  ~Roh() { sqlite3_close(db); }
  std::vector<QStringList> lesen(const char* sql, const std::vector<int64_t>& werte, int spalten) const {
    return RohZeilen(db, sql, spalten, werte);
  }
};

void BM_History(benchmark::State& state) {
  auto& u = U(state);
  std::vector<locking::HistoryZeile> zeilen;
  for (auto _ : state) {
    for (int runde = 0; runde < kHistoryRunden; ++runde) {
      zeilen = locking::HistoryAnzeigen(u.zustand.dbMarina, u.zustand.dbProtocol, u.gruppe,
                                        locking::Periode{locking::Zeitraum::Alle, {}, {}}, QDateTime::currentDateTime());
      benchmark::DoNotOptimize(zeilen.data());
    }
  }
  if (zeilen.size() != static_cast<size_t>(u.protokoll / kSchluessel * 100))
    state.SkipWithError("wrong number of rows");
}

void BM_HistoryRoh(benchmark::State& state) {
  const Umgebung& u = U(state);
  const int64_t gruppe = u.gruppe.id;
  Roh roh(u);
  for (auto _ : state) {
    for (int runde = 0; runde < kHistoryRunden; ++runde) {
      auto zeilen = roh.lesen(
          "SELECT PR.Ausgabe, PR.\"Rückgabe\", P.naMe, P.Vorname, P.\"Straße\", P.HNr, P.plZ, P.oRt, P.Tel_gesch, P.Tel_privat, "
          "P.FAX, P.Email, P.Firma, P.Abteilung, P.Bemerkungen FROM p.Protocol AS PR JOIN KeyEinzel AS K ON K.ID = "
          "PR.\"ID_Schlüssel\" LEFT JOIN Person AS P ON P.ID = PR.ID_Person WHERE K.GruppenID = ? ORDER BY PR.Ausgabe, PR.ID",
          {gruppe}, 15);
      benchmark::DoNotOptimize(zeilen.data());
    }
  }
}

void BM_Abfrage(benchmark::State& state) {
  auto& u = U(state);
  std::vector<locking::PersonZeile> personen;
  for (auto _ : state) {
    const locking::ZylinderListe l =
        locking::SelektierteZylinderLesen(u.zustand.dbMarina, {{static_cast<int32_t>(u.planId), u.zeichnung.get()}}, 501);
    personen = locking::PersonenFuerZylinder(u.zustand.dbMarina, l.ids);
    benchmark::DoNotOptimize(personen.data());
  }
  if (personen.size() != static_cast<size_t>(u.personen / 4)) state.SkipWithError("wrong number of persons");
}

void BM_AbfrageRoh(benchmark::State& state) {
  const Umgebung& u = U(state);
  const std::vector<int64_t> ids = u.zylinder;
  std::string sql =
      "SELECT naMe, Vorname, \"Straße\", HNr, plZ, oRt, Tel_gesch, Tel_privat, FAX, Email, Firma, Abteilung, Bemerkungen, ID "
      "FROM Person WHERE ID IN (";
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) sql += " INTERSECT ";
    sql += "SELECT PS.ID_Person FROM \"PersonSchlüssel\" AS PS JOIN KeyEinzel AS K ON K.ID = PS.\"ID_Schlüssel\" WHERE "
           "K.ZylinderID = ?" + std::to_string(i + 1) + " OR K.GruppenID IN (SELECT ID_Gruppe FROM \"SchlüsselZylinder\" "
           "WHERE ID_Zylinder = ?" + std::to_string(i + 1) + ")";
  }
  sql += ") ORDER BY ID";
  Roh roh(u);
  for (auto _ : state) {
    auto zeilen = roh.lesen(sql.c_str(), ids, 14);
    benchmark::DoNotOptimize(zeilen.data());
    if (zeilen.size() != static_cast<size_t>(u.personen / 4)) state.SkipWithError("wrong number of persons");
  }
}

void BM_Personenliste(benchmark::State& state) {
  const Umgebung& u = U(state);
  locking::DlgPersonenDaten* e = locking::DlgPersonenDaten::Vorholen();
  for (auto _ : state) {
    e->PersonenlisteLaden();
    benchmark::DoNotOptimize(e->Tabelle1->Rows());
  }
  const int zeilen = e->Tabelle1->Rows() - 1;
  locking::DlgPersonenDaten::Entladen();
  if (zeilen != u.personen) state.SkipWithError("wrong number of persons");
}

void BM_PersonenlisteRoh(benchmark::State& state) {
  const Umgebung& u = U(state);
  Roh roh(u);
  for (auto _ : state) {
    auto zeilen = roh.lesen(
        "SELECT naMe, Vorname, \"Straße\", HNr, plZ, oRt, Tel_gesch, Tel_privat, FAX, Email, Firma, Abteilung, Bemerkungen, "
        "Foto, ID FROM Person ORDER BY naMe, Vorname, ID",
        {}, 15);
    benchmark::DoNotOptimize(zeilen.data());
    if (zeilen.size() != static_cast<size_t>(u.personen)) state.SkipWithError("wrong number of persons");
  }
}

void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
BENCHMARK(BM_History)->Apply(Groessen);
BENCHMARK(BM_HistoryRoh)->Apply(Groessen);
BENCHMARK(BM_Abfrage)->Apply(Groessen);
BENCHMARK(BM_AbfrageRoh)->Apply(Groessen);
BENCHMARK(BM_Personenliste)->Apply(Groessen);
BENCHMARK(BM_PersonenlisteRoh)->Apply(Groessen);

}  // namespace

namespace {

// --- the locking plan: cylinders x 256 key groups, 10 % of the cells marked -----------------

constexpr int kPlanN = 50;  // cylinders
constexpr int kPlanGruppen = 256;
// rounds of a measured iteration, so the reference takes some milliseconds (Runden)
constexpr int kUmschaltRunden = 50;
constexpr int kFuellRunden = 8;
constexpr int kFaerbeRunden = 1000;

struct Matrix : BenchHafen {
  int zylinderzahl;
  int64_t zylinder = 0, gruppe = 0;  // the toggled cell
  explicit Matrix(int anzahl) : zylinderzahl(anzahl) {
    const db::Database& m = zustand.dbMarina;
    db::Transaktion t(m);
    m.Execute(T("INSERT INTO Bereich (Bezeichnung, Kuerzel) VALUES ('Plan', 'P')"));
    for (int g = 0; g < kPlanGruppen; ++g)
      m.Execute(T("INSERT INTO KeyGruppe (FortlNr, SNummer, Bezeichnung) VALUES (?, ?, 'Gruppe')"), {g + 1, QString::number(g)});
    for (int z = 0; z < zylinderzahl; ++z) {
      m.Execute(T("INSERT INTO Zylinder (FortlNr, TNummer, Ebene, Bezeichnung, Typ, Farbe, Laenge) VALUES (?, ?, 1, 'Tür', 'T', 'F', 'L')"),
                {z + 1, 1000.0 + z});
      for (int g = 0; g < kPlanGruppen; ++g)
        if ((z * 7 + g * 3) % 10 == 0)
          m.Execute(T("INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)"), {g + 1, z + 1});
    }
    t.commit();
    zylinder = 3;
    gruppe = 5;
  }
};

// The plan of a size (the benchmark's argument, its cylinders); a mark is toggled on the plan of
// 10 n.
Matrix& M(int64_t zylinder) { return JeGroesse<Matrix>::Zu(zylinder); }
Matrix& M(const benchmark::State& state) { return M(state.range(0)); }

// The three grids of a window being opened, filled as the window fills them.
struct Gitter {
  grid::CellGrid matrix, zylinder, gruppen;
  void fuellen(const locking::SchliessplanDaten& d, int zylinderzahl) {
    locking::SchliessplanGitterFuellen(&matrix, &zylinder, &gruppen, d, zylinderzahl, kPlanGruppen);
  }
};

// Opening the locking plan: renumbering, both queries and the fill of all three grids.
void BM_SchliessplanLaden(benchmark::State& state) {
  const Matrix& m = M(state);
  for (auto _ : state) {
    Gitter g;
    g.fuellen(locking::SchliessplanLaden(m.zustand.dbMarina), m.zylinderzahl);
    benchmark::DoNotOptimize(g.matrix.Rows());
  }
}

// The load's fill alone (fresh grids, the data read once beforehand) ...
void BM_GitterFuellen(benchmark::State& state) {
  const Matrix& m = M(state);
  const locking::SchliessplanDaten d = locking::SchliessplanLaden(m.zustand.dbMarina);
  for (auto _ : state) {
    for (int runde = 0; runde < kFuellRunden; ++runde) {
      Gitter g;
      g.fuellen(d, m.zylinderzahl);
      benchmark::DoNotOptimize(g.matrix.Rows());
    }
  }
}

// ... and the matrix print's fill of the same data.
void BM_DruckFuellen(benchmark::State& state) {
  const locking::SchliessplanDaten d = locking::SchliessplanLaden(M(state).zustand.dbMarina);
  QStringList sp;
  for (int i = 0; i < 26; ++i) sp << T("80");
  print::CrvPrint rv;
  for (auto _ : state) {
    for (int runde = 0; runde < kFuellRunden; ++runde) {
      locking::SchliessplanDruckFuellen(&rv, d, sp, {});
      benchmark::DoNotOptimize(&rv);
    }
  }
}

// Colouring the matrix: the colour of the whole grid set at once and one repaint asked for.
void BM_Faerben(benchmark::State& state) {
  const Matrix& m = M(state);
  Gitter g;
  g.fuellen(locking::SchliessplanLaden(m.zustand.dbMarina), m.zylinderzahl);
  int32_t farbe = 0xFFFFFF;
  for (auto _ : state) {
    for (int runde = 0; runde < kFaerbeRunden; ++runde) {
      farbe ^= 0x0000FF;
      g.matrix.SetGridColor(farbe);
      g.matrix.RedrawGrid();
    }
  }
  benchmark::DoNotOptimize(g.matrix.GridColor());
}

// Plain: a std::vector<int32_t> of the matrix's cell count filled with the colour.
void BM_FaerbenRoh(benchmark::State& state) {
  std::vector<int32_t> zellen(static_cast<size_t>(state.range(0) + 1) * (kPlanGruppen + 1));
  int32_t farbe = 0xFFFFFF;
  for (auto _ : state) {
    for (int runde = 0; runde < kFaerbeRunden; ++runde) {
      farbe ^= 0x0000FF;
      std::fill(zellen.begin(), zellen.end(), farbe);
      benchmark::DoNotOptimize(zellen.data());
    }
  }
}

// Plain: prepared reads of the cylinder rows, the group rows and every SchlüsselZylinder row
// into vectors, and the same texts written into a plain cylinders x 256 array.
void BM_SchliessplanRoh(benchmark::State& state) {
  const Matrix& m = M(state);
  sqlite3* db = nullptr;
  sqlite3_open_v2(m.Datei(T("marina.mdb")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  auto lesen = [db](const char* sql, int spalten) { return RohZeilen(db, sql, spalten); };
  for (auto _ : state) {
    const auto zyl = lesen("SELECT ID, Bezeichnung, Ebene, FortlNr, Laenge, Farbe, Typ, Sonderausst, ZylinderNr FROM Zylinder ORDER BY FortlNr", 9);
    const auto grp = lesen("SELECT ID, Bezeichnung, SNummer, FortlNr FROM KeyGruppe ORDER BY FortlNr", 4);
    const auto sz = lesen("SELECT ID_Zylinder, ID_Gruppe FROM \"SchlüsselZylinder\"", 2);
    std::vector<QString> feld(static_cast<size_t>(m.zylinderzahl) * kPlanGruppen);
    const QString x = T("X");
    for (const QStringList& r : sz) feld[static_cast<size_t>(r[0].toInt() - 1) * kPlanGruppen + static_cast<size_t>(r[1].toInt() - 1)] = x;
    benchmark::DoNotOptimize(feld.data());
    benchmark::DoNotOptimize(zyl.size() + grp.size());
  }
  sqlite3_close(db);
}

// One toggle there and back.
void BM_Umschalten(benchmark::State& state) {
  const Matrix& m = M(10 * kPlanN);
  // each toggle from the state the plan shows, as the window passes it
  const auto umschalten = [&m](bool gezeigt) {
    return locking::ZelleUmschalten(m.zustand.dbMarina, m.zylinder, m.gruppe, gezeigt);
  };
  locking::Umschaltung erste = umschalten(false);
  if (erste == locking::Umschaltung::Geaendert) erste = umschalten(true);
  bool markiert = erste == locking::Umschaltung::Gesetzt;
  for (auto _ : state) {
    for (int runde = 0; runde < kUmschaltRunden; ++runde) {
      for (int i = 0; i < 2; ++i) markiert = umschalten(markiert) == locking::Umschaltung::Gesetzt;
    }
  }
}

void BM_UmschaltenRoh(benchmark::State& state) {
  const Matrix& m = M(10 * kPlanN);
  sqlite3* db = nullptr;
  sqlite3_open_v2(m.Datei(T("marina.mdb")).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt *weg = nullptr, *neu = nullptr;
  sqlite3_prepare_v2(db, "DELETE FROM \"SchlüsselZylinder\" WHERE ID_Zylinder = ? AND ID_Gruppe = ?", -1, &weg, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO \"SchlüsselZylinder\" (ID_Gruppe, ID_Zylinder) VALUES (?, ?)", -1, &neu, nullptr);
  for (auto _ : state) {
    for (int runde = 0; runde < kUmschaltRunden; ++runde) {
      for (int i = 0; i < 2; ++i) {
        sqlite3_reset(weg);
        sqlite3_bind_int64(weg, 1, m.zylinder);
        sqlite3_bind_int64(weg, 2, m.gruppe);
        sqlite3_step(weg);
        if (sqlite3_changes(db) == 0) {
          sqlite3_reset(neu);
          sqlite3_bind_int64(neu, 1, m.gruppe);
          sqlite3_bind_int64(neu, 2, m.zylinder);
          sqlite3_step(neu);
        }
      }
    }
  }
  sqlite3_finalize(weg);
  sqlite3_finalize(neu);
  sqlite3_close(db);
}

void Plangroessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kPlanN); }
BENCHMARK(BM_SchliessplanLaden)->Apply(Plangroessen);
BENCHMARK(BM_SchliessplanRoh)->Apply(Plangroessen);
BENCHMARK(BM_GitterFuellen)->Apply(Plangroessen);
BENCHMARK(BM_DruckFuellen)->Apply(Plangroessen);
BENCHMARK(BM_Faerben)->Apply(Plangroessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaerbenRoh)->Apply(Plangroessen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Umschalten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UmschaltenRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int64_t zn = 10 * kN, zp = 10 * kPlanN;
  const int ende = BenchmarksLaufen(
      argc, argv,
      [] {
        JeGroesse<Umgebung>::Zu(kN), JeGroesse<Umgebung>::Zu(10 * kN);
        JeGroesse<Matrix>::Zu(kPlanN), JeGroesse<Matrix>::Zu(10 * kPlanN);
      },
      "Ratios of this run at 10 n (2,000 persons, 20,000 protocol rows; a plan of 500 cylinders), and the growth\n"
      "from n (200 persons, 2,000 protocol rows; 50 cylinders) (medians of 5 repetitions):",
      {PaarBei(zn, "history of 100 keys over 20,000 protocol rows / one SQL join", "BM_History", "BM_HistoryRoh", 2.0),
       PaarBei(zn, "cylinder query, 50 doors, 2,000 persons / one SQL intersection", "BM_Abfrage", "BM_AbfrageRoh",
               2.0),
       PaarBei(zn, "person editor's list, 2,000 persons / one plain query", "BM_Personenliste", "BM_PersonenlisteRoh",
               2.0),
       PaarBei(zp, "locking plan load 500 x 256 / plain reads and array", "BM_SchliessplanLaden", "BM_SchliessplanRoh",
               3.0),
       {"one toggle there and back / its plain statements", "BM_Umschalten", "BM_UmschaltenRoh", 2.0},
       PaarBei(zp, "matrix print's fill / the load's fill of the grids", "BM_DruckFuellen", "BM_GitterFuellen", 2.0),
       PaarBei(zp, "colouring the matrix / filling a vector<int32_t>", "BM_Faerben", "BM_FaerbenRoh", 5.0),
       Wachstum("the history of 100 keys", "BM_History", kN, "BM_HistoryRoh"),
       Wachstum("the cylinder query", "BM_Abfrage", kN, "BM_AbfrageRoh"),
       Wachstum("the person editor's list", "BM_Personenliste", kN, "BM_PersonenlisteRoh"),
       Wachstum("the locking plan load", "BM_SchliessplanLaden", kPlanN, "BM_SchliessplanRoh"),
       Wachstum("the load's fill of the grids", "BM_GitterFuellen", kPlanN),
       Wachstum("the matrix print's fill", "BM_DruckFuellen", kPlanN, "BM_GitterFuellen"),
       Wachstum("colouring the matrix", "BM_Faerben", kPlanN, "BM_FaerbenRoh")});
  JeGroesse<Matrix>::Schliessen();
  JeGroesse<Umgebung>::Schliessen();
  return ende;
}

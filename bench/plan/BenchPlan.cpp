// One colour walk (plan::Umfaerben) on 31 plans of n = 30 and 10 n = 300 berth polygons each
// against the plain work it has to do: one prepared query of RNummer and the tested column
// into a hash set, one pass over all objects setting the selection, 414 and 400 per plan.
// Prints the ratios at 10 n (goal: at most 3 for one walk and for eleven walks in a row, the
// start-up colouring) and the growth of both from n to 10 n (goal: at most 1.25 times the
// growth of their plain work).
#include "core/model/Programm.h"
#include "plan/model/Umfaerben.h"
#include "platform/vb/Speicher.h"
#include "platform/vb/Vb.h"

#include <QCoreApplication>
#include "../Hafen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kPlaene = 31;
constexpr int kN = 30;  // berths a plan

struct Umgebung : BenchHafen {
  std::vector<std::unique_ptr<map::Zeichnung>> plaene;
  plan::Karten karten;

  explicit Umgebung(int plaetze) {
    db::Transaktion t(zustand.dbMarina);
    for (int i = 0; i < kPlaene; ++i) {
      zustand.dbMarina.Execute(QStringLiteral("INSERT INTO Bereich (Bezeichnung) VALUES (?)"), {db::Value(QStringLiteral("Plan %1").arg(i))});
      const qint64 id = zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT max(ID) FROM Bereich"))(0).toLongLong();
      zustand.lPlanTabelle[static_cast<size_t>(i)][0] = static_cast<int32_t>(id);
      auto z = std::make_unique<map::Zeichnung>();
      map::Layer lp;
      lp.name = QStringLiteral("Liegeplatz");
      lp.aktiv = true;
      const int32_t hl = z->layerHinzufuegen(lp);
      map::Layer s;
      s.name = QStringLiteral("Status-1");
      z->layerHinzufuegen(s);
      for (int k = 0; k < plaetze; ++k) {
        const int nummer = 100000 + i * plaetze + k;
        map::Objekt o;
        o.layer = hl;
        o.primaryId = QString::number(nummer);
        o.ringe = {QPolygonF({QPointF(k, 0), QPointF(k + 1, 0), QPointF(k + 1, 5), QPointF(k, 5)})};
        z->objektHinzufuegen(o);
        zustand.dbMarina.Execute(QStringLiteral("INSERT INTO Liegeplatz (RNummer, BereichID, Status) VALUES (?, ?, ?)"),
                           {db::Value(static_cast<double>(nummer)), db::Value(id),
                            db::Value(k % 3 == 0 ? QStringLiteral("Einkäufer") : QStringLiteral("Gewerbler"))});
      }
      plaene.push_back(std::move(z));
    }
    t.commit();
    zustand.iPlanAnzahl = kPlaene;
    karten.anzahl = kPlaene;
    karten.zeichnung = [this](int i) { return plaene[static_cast<size_t>(i)].get(); };
  }
};

Umgebung& U(const benchmark::State& st) { return JeGroesse<Umgebung>::Zu(st.range(0)); }

void Walk(const Umgebung& umgebung) {
  plan::Umfaerbung u;
  u.pruefung = plan::SpalteGleich(QStringLiteral("Status"), QStringLiteral("Einkäufer"));
  u.ziel = QStringLiteral("Status-1");
  u.farbe = 255;
  u.flagAmEndeLoeschen = true;
  plan::Umfaerben(umgebung.karten, u);
}

void Basis(Umgebung& u) {
  QSet<double> nummern;
  db::Recordset rs = u.zustand.dbMarina.OpenRecordset(QStringLiteral("SELECT RNummer, Status FROM Liegeplatz WHERE Status = ?"),
                                                {db::Value(QStringLiteral("Einkäufer"))}, db::Art::Snapshot);
  for (; !rs.Eof(); rs.MoveNext()) nummern.insert(rs(0).toDouble());
  for (auto& z : u.plaene) {
    z->fuerJedesObjekt([&](const map::Objekt& o) {
      if (nummern.contains(vb::Val(o.primaryId))) z->auswaehlen(o.handle, true);
    });
    z->auswahlAufLayer(z->layerNachName(QStringLiteral("Status-1"))->handle);
    z->auswahlLeeren();
  }
}

void BM_Umfaerben(benchmark::State& st) {
  const Umgebung& u = U(st);
  for (auto _ : st) Walk(u);
}
void BM_Basis(benchmark::State& st) {
  Umgebung& u = U(st);
  for (auto _ : st) Basis(u);
}
void BM_ElfWalks(benchmark::State& st) {
  const Umgebung& u = U(st);
  for (auto _ : st)
    for (int i = 0; i < 11; ++i) Walk(u);
}
void BM_ElfBasen(benchmark::State& st) {
  Umgebung& u = U(st);
  for (auto _ : st)
    for (int i = 0; i < 11; ++i) Basis(u);
}
void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
BENCHMARK(BM_Umfaerben)->Apply(Groessen);
BENCHMARK(BM_Basis)->Apply(Groessen);
BENCHMARK(BM_ElfWalks)->Apply(Groessen);
BENCHMARK(BM_ElfBasen)->Apply(Groessen);

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  QCoreApplication app(argc, argv);
  const int64_t zn = 10 * kN;
  return JeGroesse<Umgebung>::Laufen(
      argc, argv, kN,
      "Ratios of this run at 10 n = 31 plans x 300 berths, and the growth from n = 31 x 30 (medians of 5 repetitions):",
      {PaarBei(zn, "one StatusFaerben / plain work", "BM_Umfaerben", "BM_Basis", 3.0),
       PaarBei(zn, "eleven walks / eleven plain", "BM_ElfWalks", "BM_ElfBasen", 3.0),
       Wachstum("one StatusFaerben", "BM_Umfaerben", kN, "BM_Basis"),
       Wachstum("eleven walks", "BM_ElfWalks", kN, "BM_ElfBasen")});
}

// Speed of the journal on 20,000 entries:
//  - the refresh (the table read into the texts of the 60-column grid, which takes them over)
//    against a plain prepared query of the 60 columns into a vector of strings (goal: 2 times);
//  - the export of 5,000 open entries (read again, checked, formatted, the file written, the
//    entries marked, in one transaction) against a plain SELECT, the same string building,
//    the file written and one UPDATE (goal: 2 times);
//  - a name-filter keystroke (one pass over the loaded rows, the matches copied) against one
//    plain pass over the loaded rows (goal: 2 times).
#include "core/model/Speicher.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Journalexport.h"
#include "journal/model/Journalfilter.h"
#include "journal/model/Journalliste.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/grid/FlexGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "../Verhaeltnisse.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kEintraege = 20000;
constexpr int kOffen = 5000;

struct Umgebung {
  QTemporaryDir dir;
  QString ordner = dir.filePath(QStringLiteral("export"));
  QList<qint64> offen;
  QList<QStringList> zeilen;
  Umgebung() {
    QDir().mkpath(ordner);
    QList<journal::Journalbuchung> bs;
    for (int i = 0; i < kEintraege; ++i) {
      journal::Journalbuchung b;
      b.name = QStringLiteral("%1 Name %2").arg(QChar(u'A' + i % 26)).arg(i);
      b.adresse = QStringLiteral("Weg %1").arg(i);
      b.plz = QStringLiteral("8590");
      b.ort = QStringLiteral("Romanshorn");
      b.hafen = QStringLiteral("Bootshafen Nerrau");
      b.flaeche = db::Value(20.5);
      b.position(1) = {QStringLiteral("1100"), db::Value(1), db::Value(12.5), db::Value(256.25)};
      b.position(10) = {QStringLiteral("2000"), db::Value(1), db::Value(40), db::Value(40)};
      b.datum = QDate(2026, 1, 1);
      b.exportiert = i >= kOffen;
      bs << b;
    }
    const journal::Buchungsergebnis r = journal::Buchen(dir.path(), bs);
    if (!r.ok()) std::fprintf(stderr, "%s\n", qPrintable(r.fehler));
    offen = r.nummern.mid(0, kOffen);
    journal::ExportVerweiseSchreiben(dir.path(), {QStringLiteral(".txt"), ordner}, nullptr);
    const std::vector<QString> zellen = journal::JournalZellen(journal::VrsgOeffnen(dir.path()), {});
    for (size_t i = journal::kGridSpalten; i < zellen.size(); i += journal::kGridSpalten)
      zeilen << QStringList(zellen.begin() + i, zellen.begin() + i + journal::kGridSpalten);
  }
  QByteArray pfad() const { return journal::VrsgPfad(dir.path()).toUtf8(); }
  void zuruecksetzen() const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(pfad().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, QStringLiteral("UPDATE Journal SET VRSGExport = NULL WHERE NR <= %1").arg(offen.last()).toUtf8().constData(),
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    for (const QString& f : QDir(ordner).entryList(QDir::Files)) QFile::remove(ordner + u'/' + f);
  }
};

Umgebung& U() {
  static Umgebung u;
  return u;
}

std::vector<QStringList> Roh(sqlite3* db, const char* sql, int spalten) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  std::vector<QStringList> zeilen;
  while (sqlite3_step(s) == SQLITE_ROW) {
    QStringList z;
    z.reserve(spalten);
    for (int c = 0; c < spalten; ++c)
      z << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
    zeilen.push_back(std::move(z));
  }
  sqlite3_finalize(s);
  return zeilen;
}

void BM_Auffrischen(benchmark::State& st) {
  Umgebung& u = U();
  grid::FlexGrid g;
  for (auto _ : st) {
    std::vector<QString> zellen =
        journal::JournalZellen(journal::VrsgOeffnen(u.dir.path()), journal::Spaltentitel(true));
    g.setRedraw(false);
    g.Clear();
    g.setCols(journal::kGridSpalten);
    g.ZellenSetzen(std::move(zellen));
    g.setRedraw(true);
    benchmark::DoNotOptimize(g.Rows());
  }
}

void BM_AuffrischenRoh(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(u.pfad().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto zeilen = Roh(db, "SELECT * FROM Journal ORDER BY NR", journal::kGridSpalten);
    sqlite3_close(db);
    benchmark::DoNotOptimize(zeilen.data());
  }
}

void BM_Export(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st) {
    st.PauseTiming();
    u.zuruecksetzen();
    st.ResumeTiming();
    const journal::JournalExportErgebnis e =
        journal::JournalExportieren(u.dir.path(), u.offen, QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    if (e.exportiert.size() != kOffen) st.SkipWithError("nicht alle exportiert");
  }
}

void BM_ExportRoh(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st) {
    st.PauseTiming();
    u.zuruecksetzen();
    st.ResumeTiming();
    sqlite3* db = nullptr;
    sqlite3_open_v2(u.pfad().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const auto zeilen = Roh(db, "SELECT * FROM Journal WHERE VRSGExport IS NULL ORDER BY NR", journal::kGridSpalten);
    QString text;
    int nr = 0;
    for (const QStringList& z : zeilen) {
      const QString dok = QString::number(++nr).rightJustified(6, u'0');
      text += dok + QStringLiteral(";00001;FK;IET;901;;;2026;;;;\r\n");
      text += dok + QStringLiteral(";00002;PE;I;;") + z[3] + u';' + z[7] + QStringLiteral(";;;;;;") + z[4] +
              QStringLiteral(";;;;") + z[5] + u';' + z[6] + u';' + z[7] + QStringLiteral(" ;\r\n");
      for (int k : {1, 10}) {
        const int p = 18 + 4 * (k - 1);
        text += dok + QStringLiteral(";00003;FP;901;Text;;;;;;;;;;;Z;") + z[p + 2] + QStringLiteral(";;;") + z[p + 1] +
                QStringLiteral(";m2;100.000;;;;;;;;\r\n");
        text += dok + QStringLiteral(";00004;BU; 3;P;100;") + z[p] + QStringLiteral(";;U80;E;;;H;\r\n");
      }
    }
    QFile f(u.ordner + QStringLiteral("/roh.txt"));
    f.open(QIODevice::WriteOnly);
    f.write(text.toLatin1());
    f.close();
    sqlite3_exec(db, "UPDATE Journal SET VRSGExport = 'JA', \"ÜbergabeDatum\" = '01.06.2026' WHERE VRSGExport IS NULL",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
}

void BM_Namensfilter(benchmark::State& st) {
  Umgebung& u = U();
  for (auto _ : st) {
    const QString text = journal::NamensfilterText(QStringLiteral("m"));
    QList<QStringList> treffer;
    for (const QStringList& z : u.zeilen)
      if (journal::NamePasst(z, text)) treffer << z;
    benchmark::DoNotOptimize(treffer.data());
  }
}

void BM_NamensfilterRoh(benchmark::State& st) {
  Umgebung& u = U();
  const QString text = QStringLiteral("M");
  for (auto _ : st) {
    int n = 0;
    for (const QStringList& z : u.zeilen) n += z.at(3).startsWith(text) ? 1 : 0;
    benchmark::DoNotOptimize(n);
  }
}

BENCHMARK(BM_Auffrischen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AuffrischenRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Namensfilter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NamensfilterRoh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  core::SpeicherEinrichten();  // as the program sets its heap up
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  U();
  Medianreporter s;
  benchmark::RunSpecifiedBenchmarks(&s);
  std::printf("\nRatios of this run (20,000 entries, 5,000 open; medians of 5 repetitions):\n");
  Verhaeltnis(s, "refresh into the grid / plain query of the 60 columns", "BM_Auffrischen", "BM_AuffrischenRoh", 2.0);
  Verhaeltnis(s, "export of 5,000 open entries / plain select, text, file, update", "BM_Export", "BM_ExportRoh", 2.0);
  Verhaeltnis(s, "name-filter keystroke / one plain pass over the rows", "BM_Namensfilter", "BM_NamensfilterRoh", 2.0);
  return 0;
}

// Speed of the journal at two sizes, n = 5,000 and 10 n = 50,000 entries (a quarter of them
// open), each printed with its growth from n to 10 n (goal: at most 1.25 times the growth of
// its plain work):
//  - opening the journal window: the table read into Grid1 and the open entries coloured, the
//    whole load of the real window, against a plain prepared query of the same 60 columns into
//    vectors of texts (goal: 2 times); and the window opened and shown until it has handled
//    every event its load brought (its grid laid out and painted: its columns measured);
//  - the window's refill after the accounting export (Actu1) against the same plain query
//    (goal: 2 times);
//  - a keystroke into the name filter of the open window (Grid10 rebuilt, Grid1 coloured again)
//    against one plain pass over the names of the rows read (goal: under 20 ms at 10 n);
//  - a key typed into the name filter of the shown window, until the window has handled every
//    event it brought (both grids laid out, the list painted), against the same plain pass
//    (goal: under 15 ms at 10 n);
//  - the export of the open entries (read again, checked, formatted, the file written, the
//    entries marked, in one transaction) against a plain SELECT, the same string building, the
//    file written and one UPDATE (goal: 2 times);
//  - "Tabelle > Excel" of the open window, all 60 columns in view, against libxlsxwriter alone
//    in its constant-memory mode writing the same cells, typed and formatted beforehand (goal:
//    1.25 times at n and at 10 n); in a process of its own, the memory the list adds to the
//    peak (goal: under 50 MB at 10 n) and the resident memory after it against before (goal:
//    at most 20 MB more), beside the plain loop's;
//  - the peak resident memory of a process that opens the window, filters it, refills it and
//    filters it again, against the same process that does not open it (the journal's share;
//    goal: under 45 MB at 10 n, which keeps the program, 115 MB with a small journal open, under
//    160 MB).
#include "core/model/Programm.h"
#include "db/Spalten.h"
#include "journal/Journal.h"
#include "journal/model/Buchen.h"
#include "journal/model/Journalexport.h"
#include "journal/model/Journalliste.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/grid/FlexGrid.h"
#include "platform/db/Schema.h"
#include "platform/office/Dokumente.h"
#include "platform/office/ExcelListe.h"
#include "platform/vb/Speicher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include "../RohAbfrage.h"
#include "../Hafen.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kN = 5000;

// A data directory with `anzahl` journal entries, the first quarter of them open.
struct Journaldaten : BenchHafen {
  QString ordner = Datei(QStringLiteral("export"));
  QString excel = Datei(QStringLiteral("excel"));  // where the Excel lists go
  QList<qint64> offen;
  core::Listenstand gezeigt;  // the open entries as the window's list shows them
  explicit Journaldaten(int anzahl) : BenchHafen(Datenbanken::Keine) {
    QDir().mkpath(ordner);
    QDir().mkpath(excel);
    QList<journal::Journalbuchung> bs;
    for (int i = 0; i < anzahl; ++i) {
      journal::Journalbuchung b;
      b.name = QStringLiteral("%1 Name %2").arg(QChar(u'A' + i % 26)).arg(i);
      b.adresse = QStringLiteral("Weg %1").arg(i);
      b.plz = QStringLiteral("8590");
      b.ort = QStringLiteral("Romanshorn");
      b.hafen = QStringLiteral("Bootshafen Nerrau");
      b.platzNr = QString::number(i % 300 + 1);
      b.flaeche = db::Value(20.5);
      b.position(1) = {QStringLiteral("1100"), db::Value(1), db::Value(12.5), db::Value(256.25)};
      b.position(10) = {QStringLiteral("2000"), db::Value(1), db::Value(40), db::Value(40)};
      b.datum = QDate(2021, 1, 1).addDays(i % 1800);
      b.exportiert = i >= anzahl / 4;
      bs << b;
    }
    const journal::Buchungsergebnis r = journal::Buchen(Ordner(), bs);
    if (!r.ok()) BenchAbbrechen(r.fehler);
    offen = r.nummern.mid(0, anzahl / 4);
    gezeigt = journal::OffeneBuchungenLesen(journal::VrsgOeffnen(Ordner()));
    journal::ExportVerweiseSchreiben(Ordner(), {QStringLiteral(".txt"), ordner}, nullptr);
  }
  QByteArray pfad() const { return journal::VrsgPfad(Ordner()).toUtf8(); }
  // The open entries open again, the export files gone.
  void zuruecksetzen() const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(pfad().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, QStringLiteral("UPDATE Journal SET VRSGExport = NULL WHERE NR <= %1").arg(offen.last()).toUtf8().constData(),
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    for (const QString& f : QDir(ordner).entryList(QDir::Files)) QFile::remove(ordner + u'/' + f);
  }
};

// The data of a size, and the program's data directory set to it.
Journaldaten& D(int anzahl) { return JeGroesse<Journaldaten>::Zu(anzahl); }

// The 60 grid columns of "Journal", as the plain query names them.
QByteArray Spaltenliste() {
  QStringList namen;
  for (int c = 0; c < journal::kGridSpalten; ++c) namen << db::Bezeichner(journal::JournalSpaltennamen().at(c));
  return namen.join(u',').toUtf8();
}

std::vector<QStringList> Roh(const Journaldaten& d, const QByteArray& bedingung = {}) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(d.pfad().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  const QByteArray sql = "SELECT " + Spaltenliste() + " FROM Journal " + bedingung + " ORDER BY NR";
  std::vector<QStringList> zeilen = RohZeilen(db, sql.constData(), journal::kGridSpalten);
  sqlite3_close(db);
  return zeilen;
}

void BM_Oeffnen(benchmark::State& st) {
  D(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    journal::Journal* j = journal::Journal::Instanz();
    benchmark::DoNotOptimize(j->Grid1->Rows());
    st.PauseTiming();
    journal::Journal::Entladen();
    st.ResumeTiming();
  }
}

// Lets the shown window handle what it was given: the events posted, then those they posted in
// turn (the scroll bars laid out, shown and painted).
void Abarbeiten() {
  for (int runde = 0; runde < 3; ++runde) QCoreApplication::processEvents();
}

void BM_OeffnenGezeigt(benchmark::State& st) {
  D(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    journal::Journal* j = journal::Journal::Instanz();
    j->show();
    Abarbeiten();
    benchmark::DoNotOptimize(j->Grid1->Rows());
    st.PauseTiming();
    journal::Journal::Entladen();
    Abarbeiten();
    st.ResumeTiming();
  }
}

void BM_Roh(benchmark::State& st) {
  const Journaldaten& d = D(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    const auto zeilen = Roh(d);
    benchmark::DoNotOptimize(zeilen.data());
  }
}

void BM_Auffrischen(benchmark::State& st) {
  D(static_cast<int>(st.range(0)));
  journal::Journal* j = journal::Journal::Instanz();
  for (auto _ : st) {
    j->Actu1();
    benchmark::DoNotOptimize(j->Grid1->Rows());
  }
  journal::Journal::Entladen();
}

void BM_Namensfilter(benchmark::State& st) {
  D(static_cast<int>(st.range(0)));
  journal::Journal* j = journal::Journal::Instanz();
  const QString tasten[] = {QStringLiteral("m"), QStringLiteral("n")};
  int i = 0;
  for (auto _ : st) {
    j->Text1->setText(tasten[i++ % 2]);  // a key replaces the one before
    benchmark::DoNotOptimize(j->Grid10->Rows());
  }
  journal::Journal::Entladen();
}

// A key typed into the name filter of the shown window, as a person types it: the filter box has
// the focus, its text is selected (the key replaces the one before), the key goes to it, and
// the window handles what the key brought (the grids laid out, the list painted) before the
// next one.
void BM_Filtertaste(benchmark::State& st) {
  D(static_cast<int>(st.range(0)));
  journal::Journal* j = journal::Journal::Instanz();
  j->show();
  Abarbeiten();
  j->Text1->setFocus();
  const std::pair<Qt::Key, QString> tasten[] = {{Qt::Key_M, QStringLiteral("m")}, {Qt::Key_N, QStringLiteral("n")}};
  int i = 0;
  for (auto _ : st) {
    const auto& [taste, text] = tasten[i++ % 2];
    j->Text1->selectAll();
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(j->Text1, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(j->Text1, &los);
    Abarbeiten();
    benchmark::DoNotOptimize(j->Grid10->Rows());
  }
  if (j->Text1->text() != QStringLiteral("M") && j->Text1->text() != QStringLiteral("N"))
    st.SkipWithError("die Tasten kamen nicht im Namensfilter an");
  journal::Journal::Entladen();
}

void BM_NamensfilterRoh(benchmark::State& st) {
  const auto zeilen = Roh(D(static_cast<int>(st.range(0))));
  const QString text = QStringLiteral("M");
  for (auto _ : st) {
    int n = 0;
    for (const QStringList& z : zeilen) n += z.at(journal::jsp::Name).startsWith(text) ? 1 : 0;
    benchmark::DoNotOptimize(n);
  }
}

void BM_Export(benchmark::State& st) {
  const Journaldaten& d = D(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    st.PauseTiming();
    d.zuruecksetzen();
    st.ResumeTiming();
    const journal::JournalExportErgebnis e =
        journal::JournalExportieren(d.Ordner(), d.gezeigt, QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    if (e.exportiert.size() != d.offen.size()) st.SkipWithError("nicht alle exportiert");
  }
}

void BM_ExportRoh(benchmark::State& st) {
  const Journaldaten& d = D(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    st.PauseTiming();
    d.zuruecksetzen();
    st.ResumeTiming();
    sqlite3* db = nullptr;
    sqlite3_open_v2(d.pfad().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const auto zeilen = RohZeilen(db, "SELECT * FROM Journal WHERE VRSGExport IS NULL ORDER BY NR", spalten::vrsg::Journal::Spaltenanzahl);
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
    QFile f(d.ordner + QStringLiteral("/roh.txt"));
    f.open(QIODevice::WriteOnly);
    f.write(text.toLatin1());
    f.close();
    sqlite3_exec(db, "UPDATE Journal SET VRSGExport = 'JA', \"ÜbergabeDatum\" = '01.06.2026' WHERE VRSGExport IS NULL",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
}

// "Tabelle > Excel" of the open window, every column in view: the list written as the button
// writes it, into the benchmark's folder (nothing is opened).
QString ExcelListe(journal::Journal* j, const QString& ordner) {
  j->exportVerzeichnis = ordner;
  const office::Oeffner vorher = office::SetzeOeffner([](const QString&) { return true; });
  const QString pfad = j->Excel(false);
  office::SetzeOeffner(vorher);
  return pfad;
}

// The cells of the journal's Excel list as the plain loop hands them to the library: the kind,
// the format and the value of each, made before any timing from the window's grid, its visible
// columns and the export's reading of typed input, so the loop does nothing but write them.
struct Excelzellen {
  enum Art : uint8_t { Leer, Zahl, Datum, Text };
  // bit 0 the header format, bit 1 the key column's, bit 2 the date format; all of them bordered
  struct Zelle {
    Art art;
    uint8_t format;
    uint32_t text;  // of a text: where it begins in `texte`
    double zahl;    // of a number; of a date yyyymmdd
  };
  int zeilen = 0, spalten = 0;
  std::vector<Zelle> zellen;
  std::vector<char> texte;  // in UTF-8, each ending in a zero

  explicit Excelzellen(const grid::FlexGrid& g) {
    QList<int> breiten;
    for (int c = 0; c < g.Cols(); ++c) breiten << g.ColWidth(c);
    const journal::Excelspalten s = journal::ExcelSpalten(breiten);
    zeilen = g.Rows();
    spalten = static_cast<int>(s.spalten.size());
    for (int r = 0; r < zeilen; ++r)
      for (int c = 0; c < spalten; ++c) {
        const QString text = s.text(r, c, g.Daten().text(r, s.spalten[c]));
        Zelle z{Leer, static_cast<uint8_t>((r == 0 && c > 0 ? 1 : 0) | (r > 0 && c == 0 ? 2 : 0)), 0, 0};
        const office::Eingabe e = office::AlsEingabe(text);
        if (text.isEmpty()) {
        } else if (e.art == office::Eingabe::Art::Zahl) {
          z.art = Zahl, z.zahl = e.zahl;
        } else if (e.art == office::Eingabe::Art::Datum) {
          z.art = Datum, z.format |= 4, z.zahl = e.datum.year() * 10000 + e.datum.month() * 100 + e.datum.day();
        } else {
          z.art = Text, z.text = static_cast<uint32_t>(texte.size());
          const QByteArray utf8 = text.toUtf8();
          texte.insert(texte.end(), utf8.constData(), utf8.constData() + utf8.size() + 1);
        }
        zellen.push_back(z);
      }
  }
};

// The plain loop: libxlsxwriter alone in its constant-memory mode, the cells row by row.
void ExcelRohSchreiben(const Excelzellen& z, const QByteArray& pfad) {
  lxw_workbook_options optionen{};
  optionen.constant_memory = LXW_TRUE;
  lxw_workbook* wb = workbook_new_opt(pfad.constData(), &optionen);
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Jahresgebühren-Valmsee");
  lxw_format* formate[8];
  for (int i = 0; i < 8; ++i) {
    lxw_format* f = formate[i] = workbook_add_format(wb);
    if (i & 3) {
      format_set_bold(f);
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, i & 2 ? 0xCCFFCC : 0xFFFF99);
    }
    if ((i & 3) == 1) {
      format_set_align(f, LXW_ALIGN_CENTER);
      format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    }
    format_set_border(f, LXW_BORDER_THIN);
    if (i & 4) format_set_num_format(f, "dd.mm.yyyy");
  }
  worksheet_set_row(ws, 0, 20, nullptr);
  const Excelzellen::Zelle* zelle = z.zellen.data();
  for (int r = 0; r < z.zeilen; ++r)
    for (int c = 0; c < z.spalten; ++c, ++zelle) {
      const auto zeile = static_cast<lxw_row_t>(r);
      const auto spalte = static_cast<lxw_col_t>(c);
      lxw_format* f = formate[zelle->format];
      switch (zelle->art) {
        case Excelzellen::Leer: worksheet_write_blank(ws, zeile, spalte, f); break;
        case Excelzellen::Zahl: worksheet_write_number(ws, zeile, spalte, zelle->zahl, f); break;
        case Excelzellen::Datum: {
          const auto tag = static_cast<int>(zelle->zahl);
          lxw_datetime dt{tag / 10000, tag / 100 % 100, tag % 100, 0, 0, 0.0};
          worksheet_write_datetime(ws, zeile, spalte, &dt, f);
          break;
        }
        case Excelzellen::Text: worksheet_write_string(ws, zeile, spalte, z.texte.data() + zelle->text, f); break;
      }
    }
  workbook_close(wb);
}

// The cells of the open window's list (opened for it and closed), as "Tabelle > Excel" writes them.
Excelzellen ExcelzellenDesFensters() {
  const Excelzellen z(*journal::Journal::Instanz()->Grid1);
  journal::Journal::Entladen();
  return z;
}

void BM_ExcelRoh(benchmark::State& st) {
  const Journaldaten& d = D(static_cast<int>(st.range(0)));
  const Excelzellen z = ExcelzellenDesFensters();
  st.counters["spalten"] = z.spalten;
  const QByteArray pfad = QFile::encodeName(d.excel + QStringLiteral("/roh.xlsx"));
  for (auto _ : st) {
    ExcelRohSchreiben(z, pfad);
    st.PauseTiming();
    QFile::remove(QFile::decodeName(pfad));
    st.ResumeTiming();
  }
}

void BM_Excel(benchmark::State& st) {
  const Journaldaten& d = D(static_cast<int>(st.range(0)));
  journal::Journal* j = journal::Journal::Instanz();
  for (auto _ : st) {
    const QString pfad = ExcelListe(j, d.excel);
    st.PauseTiming();
    if (pfad.isEmpty()) st.SkipWithError("keine Excel-Liste geschrieben");
    QFile::remove(pfad);
    st.ResumeTiming();
  }
  journal::Journal::Entladen();
}

void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
BENCHMARK(BM_Oeffnen)->Apply(Groessen);
BENCHMARK(BM_OeffnenGezeigt)->Apply(Groessen);
BENCHMARK(BM_Roh)->Apply(Groessen);
BENCHMARK(BM_Auffrischen)->Apply(Groessen);
BENCHMARK(BM_Namensfilter)->Apply(Groessen);
BENCHMARK(BM_Filtertaste)->Apply(Groessen);
BENCHMARK(BM_NamensfilterRoh)->Apply(Groessen);
BENCHMARK(BM_Export)->Apply(Groessen);
BENCHMARK(BM_ExportRoh)->Apply(Groessen);

// --- peak memory ------------------------------------------------------------------------

// A line of /proc/self/status in kilobytes: "VmHWM" the peak resident memory, "VmRSS" the
// resident memory now.
long Status(const char* feld) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray name = QByteArray(feld) + ':';
  for (const QByteArray& z : f.readAll().split('\n'))
    if (z.startsWith(name)) return z.mid(name.size()).trimmed().split(' ').value(0).toLong();
  return -1;
}
long Spitze() { return Status("VmHWM"); }

// The child: the program state on the data directory, the window opened when asked, its
// peak resident memory printed.
int Kind(const QString& verzeichnis, bool oeffnen) {
  BenchHafen hafen(BenchHafen::Datenbanken::Keine);
  hafen.zustand.sDatenverzeichnis = verzeichnis;  // the parent's data
  if (oeffnen) {
    // opened, filtered, refilled as after an export, and filtered again
    journal::Journal* j = journal::Journal::Instanz();
    j->Text1->setText(QStringLiteral("m"));
    j->Actu1();
    j->Text1->setText(QStringLiteral("n"));
    std::printf("%d\n", j->Grid10->Rows());
  }
  std::printf("%ld\n", Spitze());
  return 0;
}

// The child of the Excel list: the window opened, then its Excel list written ("--excel"), or
// the window's cells made and then written by the plain loop ("--excelroh"); prints the
// resident memory and the peak before and after the list, in kilobytes.
int ExcelKind(const QString& verzeichnis, bool roh) {
  BenchHafen hafen(BenchHafen::Datenbanken::Keine);
  hafen.zustand.sDatenverzeichnis = verzeichnis;
  const QString ordner = verzeichnis + QStringLiteral("/excel");
  std::unique_ptr<Excelzellen> zellen;
  if (roh) zellen = std::make_unique<Excelzellen>(ExcelzellenDesFensters());
  journal::Journal* j = roh ? nullptr : journal::Journal::Instanz();
  const long vorher = Status("VmRSS"), spitzeVorher = Spitze();
  QString pfad = ordner + QStringLiteral("/roh.xlsx");
  if (roh) ExcelRohSchreiben(*zellen, QFile::encodeName(pfad));
  else pfad = ExcelListe(j, ordner);
  const long nachher = Status("VmRSS"), spitzeNachher = Spitze();
  const bool geschrieben = QFile::remove(pfad);
  std::printf("%ld %ld %ld %ld\n", vorher, nachher, spitzeVorher, spitzeNachher);
  return geschrieben ? 0 : 1;
}

// The child's four figures on the data of `anzahl` entries, in megabytes.
std::vector<double> KindZahlen(const QString& art, int anzahl) {
  QProcess p;
  p.start(QCoreApplication::applicationFilePath(), {art, D(anzahl).Ordner()});
  p.waitForFinished(300000);
  std::vector<double> mb;
  for (const QByteArray& z : p.readAllStandardOutput().trimmed().split('\n').last().split(' '))
    mb.push_back(z.toDouble() / 1024.0);
  return mb;
}

void ExcelSpeicherBerichten() {
  std::printf("\nThe Excel list of the open journal (the plain loop's on the cells made beforehand):\n"
              "resident memory before and after it, the peak before and while it is written:\n");
  for (const int anzahl : {kN, 10 * kN}) {
    const std::vector<double> roh = KindZahlen(QStringLiteral("--excelroh"), anzahl);
    const std::vector<double> p = KindZahlen(QStringLiteral("--excel"), anzahl);
    if (p.size() != 4 || roh.size() != 4) {
      std::printf("%6d entries: the child gave no figures\n", anzahl);
      continue;
    }
    std::printf("%6d entries: resident %7.1f MB before, %7.1f MB after; peak %7.1f MB before, %7.1f MB after\n"
                "       plain loop: resident %7.1f MB before, %7.1f MB after; peak %7.1f MB before, %7.1f MB after\n",
                anzahl, p[0], p[1], p[2], p[3], roh[0], roh[1], roh[2], roh[3]);
    if (anzahl == 10 * kN) {
      std::printf("%-56s %8.1f MB  (goal < 50 MB: %s)\n", "the Excel list's addition to the peak at 10 n", p[3] - p[2],
                  p[3] - p[2] < 50 ? "met" : "NOT MET");
      std::printf("%-56s %8.1f MB  (goal <= 20 MB: %s)\n", "resident memory after the list - before, 10 n", p[1] - p[0],
                  p[1] - p[0] <= 20 ? "met" : "NOT MET");
    }
  }
}

// The peak of a child on the data of `anzahl` entries, in megabytes.
double KindSpitze(int anzahl, bool oeffnen) {
  QProcess p;
  p.start(QCoreApplication::applicationFilePath(),
          {QStringLiteral("--speicher"), D(anzahl).Ordner(), oeffnen ? QStringLiteral("1") : QStringLiteral("0")});
  p.waitForFinished(120000);
  const QList<QByteArray> zeilen = p.readAllStandardOutput().trimmed().split('\n');
  return zeilen.last().toDouble() / 1024.0;
}

void SpeicherBerichten() {
  std::printf("\nPeak resident memory of a process opening, filtering, refilling and filtering again the\n"
              "journal window (the same process without it):\n");
  double anteil[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const int anzahl = i == 0 ? kN : 10 * kN;
    const double ohne = KindSpitze(anzahl, false), mit = KindSpitze(anzahl, true);
    anteil[i] = mit - ohne;
    std::printf("%6d entries: %7.1f MB (%7.1f MB without the window): the journal's share %6.1f MB\n", anzahl, mit,
                ohne, anteil[i]);
    if (i == 1) {
      std::printf("%-56s %8.1f MB  (goal < 160 MB: %s)\n", "peak with the journal open at 10 n", mit,
                  mit < 160 ? "met" : "NOT MET");
      std::printf("%-56s %8.1f MB  (goal <= 45 MB: %s)\n", "the journal's share at 10 n", anteil[i],
                  anteil[i] <= 45 ? "met" : "NOT MET");
    }
  }
  WachstumDrucken("the journal's share", Zweimal{anteil[0], anteil[1]}, std::nullopt, "MB");
}

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  // offscreen unless a platform is asked for (xcb under Xvfb: the key typed on a desktop)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 4 && qstrcmp(argv[1], "--speicher") == 0) return Kind(QString::fromLocal8Bit(argv[2]), argv[3][0] == '1');
  if (argc == 3 && qstrcmp(argv[1], "--excel") == 0) return ExcelKind(QString::fromLocal8Bit(argv[2]), false);
  if (argc == 3 && qstrcmp(argv[1], "--excelroh") == 0) return ExcelKind(QString::fromLocal8Bit(argv[2]), true);
  ImWechselBeiZweiGroessen("BM_Excel", BM_Excel, "BM_ExcelRoh", BM_ExcelRoh, kN);
  const int64_t zn = 10 * kN;
  return JeGroesse<Journaldaten>::Laufen(
      argc, argv, kN,
      "Ratios of this run (n = 5,000 and 10 n = 50,000 entries, a quarter open; medians of 5 repetitions):",
      {PaarBei(zn, "opening the window, 10 n / plain query of the 60 columns", "BM_Oeffnen", "BM_Roh", 2.0),
       PaarBei(zn, "refill after the export, 10 n / plain query of the 60 columns", "BM_Auffrischen", "BM_Roh", 2.0),
       PaarBei(zn, "export of the open entries, 10 n / plain select, text, file, update", "BM_Export", "BM_ExportRoh",
               2.0),
       PaarBei(kN, "Excel list, n / libxlsxwriter alone, constant memory", "BM_Excel", "BM_ExcelRoh", 1.25),
       PaarBei(zn, "Excel list, 10 n / libxlsxwriter alone, constant memory", "BM_Excel", "BM_ExcelRoh", 1.25),
       Wachstum("opening the window", "BM_Oeffnen", kN, "BM_Roh"),
       Wachstum("opening the shown window", "BM_OeffnenGezeigt", kN, "BM_Roh"),
       Wachstum("the refill", "BM_Auffrischen", kN, "BM_Roh"),
       Wachstum("a name-filter keystroke", "BM_Namensfilter", kN, "BM_NamensfilterRoh"),
       Wachstum("a key typed into the shown window's name filter", "BM_Filtertaste", kN, "BM_NamensfilterRoh"),
       Wachstum("the export", "BM_Export", kN, "BM_ExportRoh"),
       Wachstum("the Excel list", "BM_Excel", kN, "BM_ExcelRoh")},
      [zn](const Medianreporter& s) {
        Dauer(s, "opening the window at 10 n", Bei("BM_Oeffnen", zn), 1000.0);
        Dauer(s, "opening the shown window at 10 n", Bei("BM_OeffnenGezeigt", zn), 1000.0);
        Dauer(s, "refill after the export at 10 n", Bei("BM_Auffrischen", zn), 500.0);
        Dauer(s, "name-filter keystroke at 10 n", Bei("BM_Namensfilter", zn), 20.0);
        Dauer(s, "a key typed into the shown window's filter at 10 n", Bei("BM_Filtertaste", zn), 15.0);
        SpeicherBerichten();
        ExcelSpeicherBerichten();
      });
}

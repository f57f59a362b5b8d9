// Speed of the harbour fee walks on a generated harbour at two sizes, n = 500 and 10 n = 5,000
// berths, each printed with its growth from n to 10 n (goal: at most 1.25 times the growth of
// its plain work); the ratios are printed for 10 n:
//  - the Tolm yearly fee list (its own query and the calculation) against a plain prepared
//    query of its 13 columns into a vector (goal: 2 times);
//  - the Melvo yearly list loaded and computed, with the record of what it read, against a
//    plain query of its 23 columns (goal: 2 times);
//  - storing the Melvo results (the berths read again and compared with the record, the net
//    rents by key, BKP.mdb emptied and a row a berth added, one transaction) against the same
//    plain read and prepared statements in one plain transaction (goal: 2 times);
//  - the Valmsee fee calculation (its query, the plan names, the fee rules and the record of
//    what it read) against a plain prepared query of its 19 columns into a vector plus a map
//    of the 31 plans (goal: 2 times);
//  - the Valmsee yearly export (the berths read again and compared with both records,
//    documents, journal rows, file) against the same plain reads, writing the same lines with
//    QFile and the same prepared INSERTs in one plain transaction (goal: 2 times);
//  - the transfer of the Valmsee fees into the berths (the berths read again and compared
//    with the record first) against the same plain read and plain UPDATEs by key (goal: 2
//    times).
#include "berth/model/Gebuehren.h"
#include "core/model/Programm.h"
#include "core/schema/MarinaSchema.h"
#include "fees/model/Jahresexport.h"
#include "fees/model/Melvotarif.h"
#include "fees/model/Valmseetarif.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Gebuehrendateien.h"
#include "fees/model/Tolmtarif.h"
#include "fees/schema/BKPSchema.h"
#include "platform/db/Database.h"
#include "platform/vb/Speicher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include "../RohAbfrage.h"
#include "../Hafen.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int kN = 500;

// Tenths as the office types them: "3,5", "12" (widths and lengths vary from berth to berth).
QString Dezimal(int zehntel) {
  return zehntel % 10 ? QStringLiteral("%1,%2").arg(zehntel / 10).arg(zehntel % 10) : QString::number(zehntel / 10);
}

struct Umgebung : BenchHafen {
  int plaetze;
  QStringList tarif;
  fees::MelvoSaetze saetze;
  std::vector<fees::MelvoZeile> zeilen;
  fees::ValmseeVorgaben valmsee;
  fees::ValmseeListe valmListe;
  core::Listenstand valmStand, melvoStand;  // what the calculations read, as the windows keep it
  QHash<qint64, QStringList> valmZeilen;
  explicit Umgebung(int anzahl) : plaetze(anzahl) {
    db::Transaktion t(zustand.dbMarina);
    static const char* const kKlassen[5] = {"2.00 K", "2.25 K", "2.50 K", "P", "T"};
    for (int i = 0; i < plaetze; ++i)
      zustand.dbMarina.Execute(
          QStringLiteral("INSERT INTO Liegeplatz (PlatzNr, BootsBreite, BootsLaenge, GebuehrenKennzahl, Belegung, POrt, "
                         "PNation, PlatzArt, Status, TarifBez, PlatzBreite, PlatzLaenge, Ad1Name) "
                         "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
          {QString::number(i), Dezimal(25 + i % 26), Dezimal(80 + 5 * (i % 15)), QString::number(71 + i % 9),
           QStringLiteral("Name%1").arg(i), i % 3 ? QStringLiteral("Tolm") : QStringLiteral("Linz"),
           i % 5 ? QStringLiteral("A") : QStringLiteral("D"), QString::number(i % 4 - 1),
           fees::Kategorien()[i % 6], QString::fromLatin1(kKlassen[i % 5]), Dezimal(25 + i % 31),
           Dezimal(80 + 5 * (i % 17)),
           QStringLiteral("Name%1").arg(i)});
    // 31 plans; the Valmsee columns, every other berth billed, with a tenant
    for (int b = 1; b <= 31; ++b)
      zustand.dbMarina.Execute(QStringLiteral("INSERT INTO Bereich (ID, Bezeichnung) VALUES (?, ?)"),
                               {db::Value(qint64(b)), b == 1   ? QStringLiteral("Nerrau")
                                                      : b == 2 ? QStringLiteral("Kursschifffahrtshafen")
                                                               : QStringLiteral("Plan %1").arg(b)});
    zustand.dbMarina.Execute(QStringLiteral(
        "UPDATE Liegeplatz SET BereichID = ID % 3 + 1, Steg = 'Steg ' || (ID % 12 + 1), ParkKarte1 = '1', "
        "Verrechnen = CASE WHEN ID % 2 = 0 THEN '-1' ELSE NULL END, Ad1Vorname = 'Hans', "
        "Ad1Strasse = 'Seeweg ' || ID, Ad1PLZ = '8000', Ad1Ort = 'Valmsee', Ad1Land = 'CH'"));
    t.commit();
    QString f;
    journal::GebQSchreiben(Ordner(), QStringList(12, QStringLiteral("12,5")), &f);
    QStringList konten;
    for (int k = 1; k <= 10; ++k) konten << QStringLiteral("K%1").arg(k);
    journal::KontenSchreiben(Ordner(), konten, &f);
    QDir(Ordner()).mkpath(QStringLiteral("Export"));
    journal::ExportVerweiseSchreiben(Ordner(), {QStringLiteral(".txt"), Datei(QStringLiteral("Export"))}, &f);
    valmsee = *fees::ValmseeVorgabenLesen(Ordner(), &f);
    valmListe = fees::ValmseeBerechnen(valmsee, fees::ValmseePlaetzeLesen(zustand.dbMarina, &valmStand),
                                       fees::Hafennamen(zustand.dbMarina));
    for (size_t i = 0; i < valmListe.zeilen.size(); ++i) valmZeilen.insert(valmListe.ids[i], valmListe.zeilen[i]);
    tarif = QStringList{QStringLiteral("350"), QStringLiteral("400")};
    for (int r = 3; r <= 9; ++r) tarif << QStringLiteral("12");
    tarif << QStringLiteral("300") << QStringLiteral("500") << QStringLiteral("75");
    for (int k = 71; k <= 79; ++k) tarif << QString::number(k);
    saetze.items = QStringList(19, QStringLiteral("1,5"));
    zeilen = fees::MelvoZeilenLesen(zustand.dbMarina, &melvoStand);
    fees::Berechnung(zeilen, saetze);
  }
};

Umgebung& U(const benchmark::State& st) { return JeGroesse<Umgebung>::Zu(st.range(0)); }

std::vector<QStringList> Roh(const Umgebung& u, const QString& spalten, int n) {
  return RohAbfrage(u.Datei(QStringLiteral("marina.mdb")), spalten, n);
}

// The columns the Melvo list and the Valmsee calculation read of every berth, their records
// included, and the columns of the yearly export's own read, as plain SQL.
const char* const kMelvoSpaltenRoh =
    "ID, Status, Ad1Anrede, Ad1Name, Ad1Vorname, Ad1Strasse, Ad1PLZ, Ad1Ort, Kennzeichen, SegelNr, Schiffsart, "
    "BootsType, BootsBreite, PS, Lage, Zone, Steg, PlatzNr, PlatzBreite, PlatzLaenge, TarifBez, Bemerkung2, BootsLaenge, RNummer";
const char* const kValmseeSpaltenRoh =
    "ID, BereichID, PlatzNr, PlatzBreite, PlatzLaenge, PlatzArt, Steg, Status, ParkKarte1, ParkKarte2, ParkKarte3, "
    "ParkKarte4, Verrechnen, (SELECT Bezeichnung FROM Bereich WHERE Bereich.ID = Liegeplatz.BereichID), Belegung, "
    "Ad1Name, Ad1Vorname, EinbuchDatum, RNummer";
const char* const kJahresexportSpaltenRoh =
    "ID, BereichID, PlatzNr, Ad1Vorname, Ad1Name, Ad1Strasse, Ad1PLZ, Ad1Ort, Ad1Land, Verrechnen, (SELECT "
    "Bezeichnung FROM Bereich WHERE Bereich.ID = Liegeplatz.BereichID), RNummer";

// The same columns read on an open connection, as a check inside a transaction reads them.
std::vector<QStringList> NochmalLesen(sqlite3* db, const char* spalten, int n) {
  const QByteArray sql = QByteArray("SELECT ") + spalten + " FROM Liegeplatz ORDER BY ID";
  return RohZeilen(db, sql.constData(), n);
}

void BM_TolmListe(benchmark::State& st) {
  Umgebung& u = U(st);
  for (auto _ : st)
    benchmark::DoNotOptimize(fees::JahresgebuehrenBerechnen(u.tarif, fees::TolmPlaetzeLesen(u.zustand.dbMarina)));
}

void BM_TolmRoh(benchmark::State& st) {
  const Umgebung& u = U(st);
  const QString spalten = QStringLiteral(
      "PlatzNr, BootsBreite, BootsLaenge, AZuschlag, AbgNr, GebuehrenKennzahl, Belegung, PStrasse, PPlz, POrt, "
      "PTelefon, PNation, PlatzArt");
  for (auto _ : st) benchmark::DoNotOptimize(Roh(u, spalten, 13));
}

void BM_MelvoLadenUndBerechnung(benchmark::State& st) {
  Umgebung& u = U(st);
  for (auto _ : st) {
    core::Listenstand stand;
    std::vector<fees::MelvoZeile> z = fees::MelvoZeilenLesen(u.zustand.dbMarina, &stand);
    benchmark::DoNotOptimize(fees::Berechnung(z, u.saetze));
  }
}

void BM_MelvoRoh(benchmark::State& st) {
  const Umgebung& u = U(st);
  for (auto _ : st) benchmark::DoNotOptimize(Roh(u, QString::fromLatin1(kMelvoSpaltenRoh), 24));
}

void BM_MelvoSpeichern(benchmark::State& st) {
  Umgebung& u = U(st);
  for (auto _ : st) {
    const fees::Listenschreibung e = fees::MelvoSpeichern(u.zustand.dbMarina, u.Ordner(), u.zeilen, u.melvoStand);
    if (!e.ok()) st.SkipWithError((e.fehler + e.geaendert).toStdString().c_str());
  }
}

void BM_MelvoSpeichernRoh(benchmark::State& st) {
  Umgebung& u = U(st);
  for (auto _ : st) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(u.Pfad("marina.mdb").constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(
        db, QStringLiteral("ATTACH DATABASE '%1' AS b").arg(u.Datei(QStringLiteral("BKP.mdb"))).toUtf8().constData(),
        nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(NochmalLesen(db, kMelvoSpaltenRoh, 24));
    sqlite3_stmt* upd = nullptr;
    sqlite3_prepare_v2(db, "UPDATE Liegeplatz SET Netto = ? WHERE ID = ?", -1, &upd, nullptr);
    for (const fees::MelvoZeile& z : u.zeilen) {
      const QByteArray m = z.zellen[fees::melvo::Miete].toUtf8();
      sqlite3_bind_text(upd, 1, m.constData(), static_cast<int>(m.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(upd, 2, z.id);
      sqlite3_step(upd);
      sqlite3_reset(upd);
    }
    sqlite3_finalize(upd);
    sqlite3_exec(db, "DELETE FROM b.BKP", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO b.BKP (PlatzNr, Kategorie, BKP, PFL, BFL, Miete, MWST, Total) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &ins, nullptr);
    static const int kSpalte[8] = {17, 1, 22, 20, -1, 21, 23, 24};
    for (const fees::MelvoZeile& z : u.zeilen) {
      for (int i = 0; i < 8; ++i) {
        if (kSpalte[i] < 0) {
          sqlite3_bind_double(ins, i + 1, 3.12);
          continue;
        }
        const QByteArray t = z.zellen[kSpalte[i]].toUtf8();
        sqlite3_bind_text(ins, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      }
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "DETACH DATABASE b", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
}

void BM_ValmseeBerechnung(benchmark::State& st) {
  Umgebung& u = U(st);
  for (auto _ : st) {
    core::Listenstand stand;
    benchmark::DoNotOptimize(fees::ValmseeBerechnen(u.valmsee, fees::ValmseePlaetzeLesen(u.zustand.dbMarina, &stand),
                                                    fees::Hafennamen(u.zustand.dbMarina)));
  }
}

void BM_ValmseeRoh(benchmark::State& st) {
  const Umgebung& u = U(st);
  for (auto _ : st) {
    std::vector<QStringList> z = Roh(u, QString::fromLatin1(kValmseeSpaltenRoh), 19);
    QHash<QString, QString> plaene;
    sqlite3* db = nullptr;
    sqlite3_open_v2(u.Pfad("marina.mdb").constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT ID, Bezeichnung FROM Bereich", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
      plaene.insert(QString::number(sqlite3_column_int64(s, 0)),
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
    sqlite3_finalize(s);
    sqlite3_close(db);
    benchmark::DoNotOptimize(z);
    benchmark::DoNotOptimize(plaene);
  }
}

// A fresh vrsg.mdb and an empty export folder for each run (not timed).
void JahresexportAufraeumen(const Umgebung& u) {
  QFile::remove(u.Datei(QStringLiteral("vrsg.mdb")));
  QDir ordner(u.Datei(QStringLiteral("Export")));
  for (const QString& f : ordner.entryList(QDir::Files)) ordner.remove(f);
}

void BM_ValmseeJahresexport(benchmark::State& st) {
  Umgebung& u = U(st);
  const QDateTime jetzt(QDate(2026, 3, 15), QTime(9, 5));
  for (auto _ : st) {
    st.PauseTiming();
    JahresexportAufraeumen(u);
    // the office's vrsg.mdb exists before the run, as in the comparison below
    journal::VrsgOeffnen(u.Ordner()).Close();
    st.ResumeTiming();
    core::Listenstand gelesen;
    std::vector<fees::JahresexportBerth> alle =
        fees::JahresexportVorbereiten(u.valmsee, fees::JahresexportPlaetzeLesen(u.zustand.dbMarina, &gelesen),
                                      fees::Hafennamen(u.zustand.dbMarina), u.valmZeilen, jetzt.date());
    const fees::Jahrespruefung pruefung{u.zustand.dbMarina, u.valmStand, gelesen};
    const fees::JahresexportErgebnis e = fees::JahresexportAusfuehren(u.Ordner(), std::move(alle), jetzt, &pruefung);
    if (!e.ok() || e.gebucht != u.plaetze) st.SkipWithError((e.fehler + e.geaendert).toStdString().c_str());
  }
}

void BM_ValmseeJahresexportRoh(benchmark::State& st) {
  Umgebung& u = U(st);
  // the lines and the journal values as the export makes them, taken once beforehand
  JahresexportAufraeumen(u);
  const QDateTime jetzt(QDate(2026, 3, 15), QTime(9, 5));
  const std::vector<fees::JahresexportBerth> alle =
      fees::JahresexportVorbereiten(u.valmsee, fees::JahresexportPlaetzeLesen(u.zustand.dbMarina),
                                    fees::Hafennamen(u.zustand.dbMarina), u.valmZeilen, jetzt.date());
  QList<journal::ExportDokument> dokumente;
  for (const auto& b : alle) dokumente << b.dokument;
  QString f;
  const QByteArray bytes = *journal::ExportdateiBytes(dokumente, jetzt, &f);
  journal::VrsgOeffnen(u.Ordner()).Close();
  for (auto _ : st) {
    st.PauseTiming();
    JahresexportAufraeumen(u);
    journal::VrsgOeffnen(u.Ordner()).Close();
    st.ResumeTiming();
    // the berths as the export and the list read them, again
    sqlite3* marina = nullptr;
    sqlite3_open_v2(u.Pfad("marina.mdb").constData(), &marina, SQLITE_OPEN_READONLY, nullptr);
    benchmark::DoNotOptimize(NochmalLesen(marina, kJahresexportSpaltenRoh, 12));
    benchmark::DoNotOptimize(NochmalLesen(marina, kValmseeSpaltenRoh, 19));
    sqlite3_close(marina);
    sqlite3* db = nullptr;
    sqlite3_open_v2(u.Pfad("vrsg.mdb").constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Journal (Name, Nation, Adresse, PLZ, Ort, Hafen, PlatzNr, \"PFläche\", GebJahr, "
                       "Status, Res4, KtoNR1, KtoNR1Menge, KtoNR1Einheit, KtoNR10, KtoNR10Menge, KtoNR10Einheit, "
                       "KtoNR10Geb, KtoNR3, KtoNR3Menge, KtoNR3Einheit, KtoNR3Geb, \"ÜbergabeDatum\", VRSGExport, "
                       "PlatzSchluessel) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &ins, nullptr);
    sqlite3_stmt* quelle = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Buchungsquelle (Quelle, NR) VALUES (?, ?)", -1, &quelle, nullptr);
    for (const auto& b : alle) {
      const QStringList& a = b.arbeitszeile;
      const int felder[22] = {1, 2, 3, 4, 5, 7, 8, 10, 6, 19, 20, 11, 15, 9, 12, 15, 17, 13, 16, 15, 14, 14};
      for (int i = 0; i < 22; ++i) {
        const QByteArray t = a[felder[i]].toUtf8();
        sqlite3_bind_text(ins, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      }
      sqlite3_bind_text(ins, 23, "15.03.2026", -1, SQLITE_STATIC);
      sqlite3_bind_text(ins, 24, "JA", -1, SQLITE_STATIC);
      sqlite3_bind_int64(ins, 25, b.id);
      sqlite3_step(ins);
      sqlite3_reset(ins);
      const QByteArray q = b.buchung.quelle.toUtf8();
      sqlite3_bind_text(quelle, 1, q.constData(), static_cast<int>(q.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(quelle, 2, sqlite3_last_insert_rowid(db));
      sqlite3_step(quelle);
      sqlite3_reset(quelle);
    }
    sqlite3_finalize(ins);
    sqlite3_finalize(quelle);
    QFile datei(u.Datei(QStringLiteral("Export")) + QStringLiteral("/JG-15.03.2026.txt"));
    datei.open(QIODevice::WriteOnly);
    datei.write(bytes);
    datei.close();
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
}

void BM_ValmseeUebertragung(benchmark::State& st) {
  Umgebung& u = U(st);
  std::vector<fees::Gebuehrenuebertrag> werte;
  for (size_t i = 0; i < u.valmListe.zeilen.size(); ++i)
    werte.push_back(*fees::UebertragAusZeile(u.valmListe.ids[i], u.valmListe.namen[i], u.valmListe.zeilen[i]));
  for (auto _ : st) {
    const fees::Listenschreibung e = fees::GebuehrenUebertragen(u.zustand.dbMarina, werte, u.valmStand);
    if (!e.ok()) st.SkipWithError((e.fehler + e.geaendert).toStdString().c_str());
  }
}

void BM_ValmseeUebertragungRoh(benchmark::State& st) {
  Umgebung& u = U(st);
  std::vector<fees::Gebuehrenuebertrag> werte;
  for (size_t i = 0; i < u.valmListe.zeilen.size(); ++i)
    werte.push_back(*fees::UebertragAusZeile(u.valmListe.ids[i], u.valmListe.namen[i], u.valmListe.zeilen[i]));
  for (auto _ : st) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(u.Pfad("marina.mdb").constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(NochmalLesen(db, kValmseeSpaltenRoh, 19));
    sqlite3_stmt* upd = nullptr;
    sqlite3_prepare_v2(db, "UPDATE Liegeplatz SET Netto = ?, AZuschlag = ?, BeKO = ? WHERE ID = ?", -1, &upd, nullptr);
    for (const fees::Gebuehrenuebertrag& w : werte) {
      const QByteArray n = w.netto.toUtf8(), z = w.zuschlag.toUtf8(), b = w.beko.toUtf8();
      sqlite3_bind_text(upd, 1, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(upd, 2, z.constData(), static_cast<int>(z.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(upd, 3, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(upd, 4, w.id);
      sqlite3_step(upd);
      sqlite3_reset(upd);
    }
    sqlite3_finalize(upd);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
}

void Groessen(benchmark::internal::Benchmark* b) { BeiZweiGroessen(b, kN); }
BENCHMARK(BM_TolmListe)->Apply(Groessen);
BENCHMARK(BM_TolmRoh)->Apply(Groessen);
BENCHMARK(BM_MelvoLadenUndBerechnung)->Apply(Groessen);
BENCHMARK(BM_MelvoRoh)->Apply(Groessen);
BENCHMARK(BM_MelvoSpeichern)->Apply(Groessen);
BENCHMARK(BM_MelvoSpeichernRoh)->Apply(Groessen);
BENCHMARK(BM_ValmseeBerechnung)->Apply(Groessen);
BENCHMARK(BM_ValmseeRoh)->Apply(Groessen);
BENCHMARK(BM_ValmseeJahresexport)->Apply(Groessen);
BENCHMARK(BM_ValmseeJahresexportRoh)->Apply(Groessen);
BENCHMARK(BM_ValmseeUebertragung)->Apply(Groessen);
BENCHMARK(BM_ValmseeUebertragungRoh)->Apply(Groessen);

}  // namespace

int main(int argc, char** argv) {
  vb::SpeicherEinrichten();  // as the program sets its heap up
  QCoreApplication app(argc, argv);
  const int64_t zn = 10 * kN;
  return JeGroesse<Umgebung>::Laufen(
      argc, argv, kN,
      "Ratios of this run at 10 n = 5,000 berths, and the growth from n = 500 (medians of 5 repetitions):",
      {PaarBei(zn, "Tolm yearly fee list / plain query of 13 columns", "BM_TolmListe", "BM_TolmRoh", 2.0),
       PaarBei(zn, "Melvo list load + Berechnung / plain query of 23 columns", "BM_MelvoLadenUndBerechnung",
               "BM_MelvoRoh", 2.0),
       PaarBei(zn, "Melvo store (check, Netto, BKP) / plain read + statements", "BM_MelvoSpeichern",
               "BM_MelvoSpeichernRoh", 2.0),
       PaarBei(zn, "Valmsee calculation / plain query of 19 columns + plans", "BM_ValmseeBerechnung", "BM_ValmseeRoh",
               2.0),
       PaarBei(zn, "Valmsee yearly export / plain reads + QFile + INSERTs", "BM_ValmseeJahresexport",
               "BM_ValmseeJahresexportRoh", 2.0),
       PaarBei(zn, "Valmsee transfer to the berths / plain read + UPDATEs", "BM_ValmseeUebertragung",
               "BM_ValmseeUebertragungRoh", 2.0),
       Wachstum("the Tolm yearly fee list", "BM_TolmListe", kN, "BM_TolmRoh"),
       Wachstum("the Melvo list load + Berechnung", "BM_MelvoLadenUndBerechnung", kN, "BM_MelvoRoh"),
       Wachstum("the Melvo store", "BM_MelvoSpeichern", kN, "BM_MelvoSpeichernRoh"),
       Wachstum("the Valmsee calculation", "BM_ValmseeBerechnung", kN, "BM_ValmseeRoh"),
       Wachstum("the Valmsee yearly export", "BM_ValmseeJahresexport", kN, "BM_ValmseeJahresexportRoh"),
       Wachstum("the Valmsee transfer to the berths", "BM_ValmseeUebertragung", kN, "BM_ValmseeUebertragungRoh")});
}

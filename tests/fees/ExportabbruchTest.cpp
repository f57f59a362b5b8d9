// Every export that writes an accounting file and marks its entries, killed at random moments:
// the journal's "VRSG Abrechnung", the Valmsee yearly export and the berth sheet's single
// invoice. A helper process (tests/support/exportlaeufer_main.cpp) runs the export again and
// again and is killed with SIGKILL; then both sides are read: at the moment of the kill no
// file stands under its name whose entries are not marked, and after the start's finishing
// step every file has exactly its entries marked, every marked entry is in one file, no entry
// is in two, no draft is left. A last export repeats none and leaves none behind.
#include "fees/model/Jahresexport.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Einzelrechnung.h"
#include "journal/model/Exportuebergabe.h"
#include "journal/model/Journalexport.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/TestVerzeichnisse.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

namespace {

constexpr int kAbbrueche = 30;  // kills per export
const QDateTime kJetzt(QDate(2024, 3, 15), QTime(14, 5));

enum class Art { Journal, Jahr, Einzel };

// What a kill left, before the finishing step.
struct Lagen {
  int sauber = 0;           // no draft, no record: before the file was written, or between runs
  int entwurf = 0;          // a draft without a record: killed before the commit
  int vorgemerkt = 0;       // a record and its draft: killed between the commit and the rename
  int umbenannt = 0;        // a record whose draft has its name: killed before the record went
};

class Abbruch {
 public:
  Abbruch(Art art, int jeLauf) : art_(art), jeLauf_(jeLauf) {
    ordner_ = v_.wurzel() + QStringLiteral("/export");
    QDir().mkpath(ordner_);
    EXPECT_TRUE(journal::ExportVerweiseSchreiben(v_.daten, {QStringLiteral(".txt"), ordner_}, nullptr));
    EXPECT_TRUE(vb::Einstellungsdatei::SchreibenTexte(
        v_.daten + QStringLiteral("/GebQ.ini"),
        {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("8"), {}, {}, {}, {}, {}, {}, {}, {},
         QStringLiteral("25")}));
    QStringList konten;
    for (int k = 1; k <= 10; ++k) konten << QString::number(1000 + k);
    EXPECT_TRUE(journal::KontenSchreiben(v_.daten, konten, nullptr));
  }

  // Kills the helper kAbbrueche times at random moments within a few of its runs, each time
  // checking the folder and vrsg.mdb before and after the start's finishing step.
  void Abbrechen(Lagen* lagen) {
    // the length of a run on this machine, so that the kills are spread over whole runs
    qint64 dauer = 1;
    {
      QProcess p;
      Starten(p, 2);
      EXPECT_TRUE(p.waitForFinished(60000));
      ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
      for (const QByteArray& z : p.readAllStandardOutput().split('\n'))
        if (z.startsWith("lauf ")) dauer = std::max(dauer, z.mid(5).toLongLong());
      Pruefen(true);
    }
    QRandomGenerator zufall(58);
    for (int k = 0; k < kAbbrueche; ++k) {
      QProcess p;
      Starten(p, 0);
      ASSERT_TRUE(Warten(p, "bereit")) << p.readAllStandardError().toStdString();
      // half the kills at a random moment of a few runs; the others right after the draft was
      // written, just before a rename and just after one (the helper waits at each)
      switch (k % 6) {
        case 0:
          ASSERT_TRUE(Warten(p, "ordner")) << p.readAllStandardError().toStdString();
          break;
        case 1:
          ASSERT_TRUE(Warten(p, "umbenennen")) << p.readAllStandardError().toStdString();
          break;
        case 2:
          ASSERT_TRUE(Warten(p, "umbenannt")) << p.readAllStandardError().toStdString();
          break;
        default:
          QThread::msleep(static_cast<unsigned long>(zufall.bounded(static_cast<int>(dauer * 2 + 1))));
          ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
      }
      p.kill();
      ASSERT_TRUE(p.waitForFinished(10000));

      const auto vormerkungen = Vormerkungen();
      const bool entwuerfe = !Entwuerfe().isEmpty();
      if (vormerkungen.isEmpty()) ++(entwuerfe ? lagen->entwurf : lagen->sauber);
      for (const auto& [datei, entwurf] : vormerkungen) ++(QFileInfo::exists(entwurf) ? lagen->vorgemerkt : lagen->umbenannt);
      Pruefen(false);
      EXPECT_EQ(journal::ExportdateienAbschliessen(v_.daten), QString());
      Pruefen(true);
      if (::testing::Test::HasFailure()) return;
    }
  }

  // One more export run to its end, in this process: it writes exactly what is still open.
  void Abschliessen() {
    const int vorher = static_cast<int>(Dateien().size());
    QString fehler;
    if (art_ == Art::Journal) {
      // one new entry beside those a killed run left open
      journal::Journalbuchung b;
      b.name = QStringLiteral("Zuletzt");
      b.position(4) = {QStringLiteral("4400"), db::Value(QStringLiteral("1")), db::Value(QStringLiteral("50")),
                       db::Value(QStringLiteral("50"))};
      EXPECT_TRUE(journal::Buchen(v_.daten, {b}).ok());
      const core::Listenstand offen = journal::OffeneBuchungenLesen(Vrsg());
      const auto e = journal::JournalExportieren(v_.daten, offen, kJetzt);
      fehler = e.fehler + e.geaendert;
      EXPECT_EQ(e.exportiert.size(), offen.Anzahl());
      qint64 nochOffen = -1;
      Vrsg().Lesen(QStringLiteral("SELECT count(*) FROM Journal WHERE VRSGExport IS NULL"), {},
                   [&nochOffen](const std::vector<db::Value>& z) { nochOffen = z[0].toLongLong(); });
      EXPECT_EQ(nochOffen, 0);
    } else if (art_ == Art::Jahr) {
      // every berth up to the last one a run took, as the window offers them: those posted already left out
      const qint64 bis = Markiert().size() + jeLauf_;
      std::vector<fees::JahresexportPlatz> plaetze;
      for (qint64 id = 1; id <= bis; ++id) {
        fees::JahresexportPlatz p;
        p.id = id;
        p.BereichID = QStringLiteral("Seeplatz");
        p.PlatzNr = QString::number(id);
        plaetze.push_back(p);
      }
      auto alle = fees::JahresexportVorbereiten({}, plaetze, {}, {}, kJetzt.date());
      const QSet<QString> gebucht = fees::JahresexportGebucht(v_.daten, alle, kJetzt.date().year());
      std::erase_if(alle, [&](const fees::JahresexportBerth& b) { return gebucht.contains(b.buchung.quelle); });
      EXPECT_EQ(alle.size(), static_cast<size_t>(jeLauf_));
      fehler = fees::JahresexportAusfuehren(v_.daten, std::move(alle), kJetzt).fehler;
      EXPECT_EQ(Markiert().size(), bis);  // every berth once, none lost
    } else {
      fehler = journal::EinzelrechnungErstellen(v_.daten, {{QStringLiteral("Text2"), QStringLiteral("Nerrau")},
                                                           {QStringLiteral("Text12"), QStringLiteral("7")},
                                                           {QStringLiteral("Combo9"), QStringLiteral("3")},
                                                           {QStringLiteral("Combo10"), QStringLiteral("10")},
                                                           {QStringLiteral("Text90"), QStringLiteral("40")},
                                                           {QStringLiteral("Text17"), QStringLiteral("150")}},
                                               kJetzt)
                   .fehler;
    }
    EXPECT_EQ(fehler, QString());
    EXPECT_EQ(Dateien().size(), vorher + 1);
    Pruefen(true);
  }

 private:
  void Starten(QProcess& p, int laeufe) {
    QStringList argumente{art_ == Art::Journal ? QStringLiteral("journal")
                          : art_ == Art::Jahr  ? QStringLiteral("jahr")
                                               : QStringLiteral("einzel"),
                          v_.daten, QString::number(jeLauf_)};
    if (laeufe > 0) argumente << QString::number(laeufe);
    p.start(QStringLiteral(VELMARO_EXPORTLAEUFER), argumente);
    ASSERT_TRUE(p.waitForStarted(10000));
  }

  // Reads the helper's lines up to `zeile`; false when it ended or did not say it in time.
  static bool Warten(QProcess& p, const char* zeile) {
    for (;;) {
      while (p.canReadLine())
        if (p.readLine().trimmed() == zeile) return true;
      if (!p.waitForReadyRead(20000)) return false;
    }
  }

  db::Database Vrsg() const { return journal::VrsgOeffnen(v_.daten); }

  QList<std::pair<QString, QString>> Vormerkungen() const {
    QList<std::pair<QString, QString>> l;
    Vrsg().Lesen(QStringLiteral("SELECT Datei, Entwurf FROM Exportvormerkung"), {},
                 [&l](const std::vector<db::Value>& z) { l.push_back({z[0].toString(), z[1].toString()}); });
    return l;
  }
  // The files the accounting system sees: every file ending in the designation it picks up,
  // hidden ones too (a share read from Windows hides no name beginning with a dot); and the
  // hidden ones (drafts).
  QStringList Dateien() const {
    return QDir(ordner_).entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden, QDir::Name);
  }
  QStringList Entwuerfe() const {
    QStringList l = QDir(ordner_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    l.removeIf([](const QString& n) { return !n.startsWith(u'.'); });
    return l;
  }

  // The entries a file holds: the names of the journal's documents, the berth keys of the
  // yearly export, the file's own name for a single invoice. nullopt for a file that is not
  // whole (its closing record missing or counting other records).
  std::optional<QStringList> Eintraege(const QString& name) const {
    QByteArray bytes;
    if (!vb::DateiLesen(vb::Pfad(ordner_, name), &bytes) || !bytes.endsWith("\r\n")) return std::nullopt;
    QList<QByteArray> zeilen = bytes.split('\n');
    zeilen.removeLast();
    if (zeilen.isEmpty()) return std::nullopt;
    const QList<QByteArray> ko = zeilen.last().split(';');
    if (ko.value(2) != "KO" || ko.value(3).toInt() != zeilen.size() - 1) return std::nullopt;
    QStringList l;
    for (const QByteArray& z : zeilen) {
      const QList<QByteArray> f = z.split(';');
      if (art_ == Art::Journal && f.value(2) == "PE") l << QString::fromLatin1(f.value(5));
      if (art_ == Art::Jahr && f.value(2) == "TX") l << QString::fromLatin1(f.value(7)).section(u' ', -1);
    }
    if (art_ == Art::Einzel) l << name;
    return l;
  }
  // The entries marked in vrsg.mdb, in the same terms.
  QStringList Markiert() const {
    QStringList l;
    const QString sql =
        art_ == Art::Journal ? QStringLiteral("SELECT Name FROM Journal WHERE VRSGExport = 'JA'")
        : art_ == Art::Jahr  ? QStringLiteral("SELECT PlatzSchluessel FROM Journal WHERE VRSGExport = 'JA'")
                             : QStringLiteral("SELECT substr(Quelle, 16) FROM Buchungsquelle WHERE Quelle NOT LIKE '%:Abzug'");
    Vrsg().Lesen(sql, {}, [&l](const std::vector<db::Value>& z) { l << z[0].toString(); });
    if (art_ == Art::Einzel) {
      // each invoice posts its deduction with it, never alone
      QStringList abzug;
      Vrsg().Lesen(QStringLiteral("SELECT substr(Quelle, 16, length(Quelle) - 21) FROM Buchungsquelle "
                                  "WHERE Quelle LIKE '%:Abzug'"),
                   {}, [&abzug](const std::vector<db::Value>& z) { abzug << z[0].toString(); });
      std::sort(abzug.begin(), abzug.end());
      QStringList s = l;
      std::sort(s.begin(), s.end());
      EXPECT_EQ(abzug, s);
    }
    return l;
  }

  // Both sides. Always: every file the accounting system sees is whole and its entries are
  // marked, no entry is in two files. After the finishing step also: every marked entry is in
  // a file, no draft and no record is left.
  void Pruefen(bool abgeschlossen) const {
    QHash<QString, int> inDateien;
    for (const QString& d : Dateien()) {
      const auto e = Eintraege(d);
      EXPECT_TRUE(e) << d.toStdString() << " is not whole";
      if (!e) continue;
      for (const QString& s : *e) ++inDateien[s];
    }
    const QStringList markiert = Markiert();
    const QSet<QString> markiertMenge(markiert.cbegin(), markiert.cend());
    EXPECT_EQ(markiertMenge.size(), markiert.size()) << "an entry is marked twice";
    int ohneMarke = 0, doppelt = 0, ohneDatei = 0;
    for (auto it = inDateien.cbegin(); it != inDateien.cend(); ++it) {
      if (!markiertMenge.contains(it.key())) ++ohneMarke;
      if (it.value() > 1) ++doppelt;
    }
    for (const QString& m : markiert)
      if (!inDateien.contains(m)) ++ohneDatei;
    EXPECT_EQ(ohneMarke, 0) << "entries in a file under its name but not marked";
    EXPECT_EQ(doppelt, 0) << "entries in two files";
    if (!abgeschlossen) return;
    EXPECT_EQ(ohneDatei, 0) << "entries marked but in no file";
    EXPECT_EQ(Entwuerfe(), QStringList());
    EXPECT_TRUE(Vormerkungen().isEmpty());
  }

  Art art_;
  int jeLauf_;
  testing_support::TestVerzeichnisse v_;
  QString ordner_;
};

void Durchlauf(Art art, int jeLauf) {
  Abbruch a(art, jeLauf);
  Lagen l;
  a.Abbrechen(&l);
  if (::testing::Test::HasFailure()) return;
  a.Abschliessen();
  // the aimed kills found the moments between the steps
  EXPECT_GT(l.entwurf, 0);
  EXPECT_GT(l.vorgemerkt, 0);
  EXPECT_GT(l.umbenannt, 0);
  std::cout << "kills: " << l.sauber << " between runs, " << l.entwurf << " before the commit, " << l.vorgemerkt
            << " before the rename, " << l.umbenannt << " before the record went\n";
}

}  // namespace

TEST(Exportabbruch, JournalExport) { Durchlauf(Art::Journal, 150); }
TEST(Exportabbruch, Jahresexport) { Durchlauf(Art::Jahr, 200); }
TEST(Exportabbruch, Einzelrechnung) { Durchlauf(Art::Einzel, 2); }

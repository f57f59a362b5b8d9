// The helper process of the export crash test: runs one kind of export again and again on a
// prepared data directory until it is killed (or has run `laeufe` times).
//   exportlaeufer journal <data directory> <entries a run> [laeufe]
//       posts that many new open entries, then exports every open entry, as "VRSG Abrechnung"
//   exportlaeufer jahr <data directory> <berths a run> [laeufe]
//       the yearly export of the next berths not yet posted (keys 1, 2, ... in order)
//   exportlaeufer einzel <data directory> <invoices a run> [laeufe]
//       that many single invoices of berth 7 with a deduction, one after the other
// Says "bereit" on stdout once it has started, and "lauf <milliseconds>" after every run.
// Exit code 1 with the message on stderr when an export fails.
//
// The moments between the steps of handing the export file over last microseconds; so that
// kills land there too, this process stands in for two calls of the system: renameat2 says
// "umbenennen" and waits 10 to 20 milliseconds before the real call, says "umbenannt" and
// waits as long after it; fsync of the export folder (made after the draft is written, and
// after the rename) says "ordner" and waits as long before the real call. A test can kill it
// right after any of these words.
#include "fees/model/Jahresexport.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Einzelrechnung.h"
#include "journal/model/Journalexport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

void Sagen(const char* text) {
  std::fputs(text, stdout);
  std::fflush(stdout);
}

void Warten() { QThread::usleep(QRandomGenerator::global()->bounded(10000, 20000)); }

struct stat exportordner {};
bool exportordnerBekannt = false;

}  // namespace

extern "C" int fsync(int fd) {
  struct stat s {};
  if (exportordnerBekannt && ::fstat(fd, &s) == 0 && S_ISDIR(s.st_mode) && s.st_dev == exportordner.st_dev &&
      s.st_ino == exportordner.st_ino) {
    Sagen("ordner\n");
    Warten();
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int renameat2(int altOrdner, const char* alt, int neuOrdner, const char* neu, unsigned int schalter) noexcept {
  Sagen("umbenennen\n");
  Warten();
  const int rc = static_cast<int>(::syscall(SYS_renameat2, altOrdner, alt, neuOrdner, neu, schalter));
  Sagen("umbenannt\n");
  Warten();
  return rc;
}

namespace {

const QDateTime kJetzt(QDate(2024, 3, 15), QTime(14, 5));

int Scheitern(const QString& fehler) {
  std::fprintf(stderr, "exportlaeufer: %s\n", fehler.toUtf8().constData());
  return 1;
}

// Posts `anzahl` new open entries, each with a name of its own, then exports every open one.
QString JournalLauf(const QString& daten, int anzahl, int lauf) {
  QList<journal::Journalbuchung> neu;
  for (int i = 0; i < anzahl; ++i) {
    journal::Journalbuchung b;
    b.name = QStringLiteral("E%1-%2-%3").arg(QCoreApplication::applicationPid()).arg(lauf).arg(i);
    b.adresse = QStringLiteral("Seeweg 1");
    b.plz = QStringLiteral("8000");
    b.ort = QStringLiteral("Valmsee");
    b.datum = QDate(2024, 3, 1);
    b.position(4) = {QStringLiteral("4400"), db::Value(QStringLiteral("1")), db::Value(QStringLiteral("50")),
                     db::Value(QStringLiteral("50"))};
    neu << b;
  }
  const journal::Buchungsergebnis r = journal::Buchen(daten, neu);
  if (!r.ok()) return r.fehler;
  // the open entries as the journal's list would show them
  const journal::JournalExportErgebnis e =
      journal::JournalExportieren(daten, journal::OffeneBuchungenLesen(journal::VrsgOeffnen(daten)), kJetzt);
  return e.fehler + e.geaendert;
}

// The yearly export of the `anzahl` berths after the highest key posted.
QString JahrLauf(const QString& daten, int anzahl) {
  qint64 hoechster = 0;
  journal::VrsgOeffnen(daten).Lesen(QStringLiteral("SELECT max(CAST(PlatzSchluessel AS INTEGER)) FROM Journal"), {},
                                    [&hoechster](const std::vector<db::Value>& z) { hoechster = z[0].toLongLong(); });
  std::vector<fees::JahresexportPlatz> plaetze;
  for (qint64 id = hoechster + 1; id <= hoechster + anzahl; ++id) {
    fees::JahresexportPlatz p;
    p.id = id;
    p.BereichID = QStringLiteral("Seeplatz");
    p.PlatzNr = QString::number(id);
    p.Ad1Name = QStringLiteral("Mieter %1").arg(id);
    plaetze.push_back(p);
  }
  auto berths = fees::JahresexportVorbereiten({}, plaetze, {}, {}, kJetzt.date());
  return fees::JahresexportAusfuehren(daten, std::move(berths), kJetzt).fehler;
}

QString EinzelLauf(const QString& daten, int anzahl) {
  const journal::Datenblattwerte w{
      {QStringLiteral("Text2"), QStringLiteral("Nerrau")},   {QStringLiteral("Text12"), QStringLiteral("7")},
      {QStringLiteral("Combo9"), QStringLiteral("3")},       {QStringLiteral("Combo10"), QStringLiteral("10")},
      {QStringLiteral("Text90"), QStringLiteral("40")},      {QStringLiteral("Text17"), QStringLiteral("150")},
      {QStringLiteral("Combo16"), QStringLiteral("Einheimische")}, {QStringLiteral("Text32"), QStringLiteral("Muster")},
      {QStringLiteral("Text31"), QStringLiteral("Hans")},    {QStringLiteral("sPlatzArt"), QStringLiteral("0")}};
  for (int i = 0; i < anzahl; ++i)
    if (const auto e = journal::EinzelrechnungErstellen(daten, w, kJetzt); !e.ok()) return e.fehler;
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() < 4) {
    std::fputs("usage: exportlaeufer journal|jahr|einzel <data directory> <count a run> [runs]\n", stderr);
    return 2;
  }
  const QString art = a[1], daten = a[2];
  const int anzahl = a[3].toInt();
  const int laeufe = a.size() > 4 ? a[4].toInt() : 100000;
  journal::VrsgOeffnen(daten).Close();  // created or brought up before the first kill can come
  QString ohne;
  if (const auto v = journal::ExportVerweiseLesen(daten, &ohne))
    exportordnerBekannt = ::stat(QFile::encodeName(v->ordner).constData(), &exportordner) == 0;
  Sagen("bereit\n");
  for (int lauf = 0; lauf < laeufe; ++lauf) {
    QElapsedTimer uhr;
    uhr.start();
    QString fehler;
    try {
      if (art == u"journal") fehler = JournalLauf(daten, anzahl, lauf);
      else if (art == u"jahr") fehler = JahrLauf(daten, anzahl);
      else if (art == u"einzel") fehler = EinzelLauf(daten, anzahl);
      else fehler = QStringLiteral("unbekannte Art ") + art;
    } catch (const db::Fehler& f) {
      fehler = f.meldung();
    }
    if (!fehler.isEmpty()) return Scheitern(fehler);
    std::printf("lauf %lld\n", static_cast<long long>(uhr.elapsed()));
    std::fflush(stdout);
  }
  return 0;
}

#include "platform/office/Dokumente.h"

#include "platform/ui/Dialoge.h"
#include "platform/ui/Wartecursor.h"
#include "platform/vb/Dateien.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QTemporaryDir>
#include <QFile>
#include <QUrl>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
#include <QDesktopServices>
#endif

namespace office {

namespace {
Oeffner& AktuellerOeffner() {
  static Oeffner o;
  return o;
}
QString& GesetztesLibreOffice() {
  static QString p;
  return p;
}
}  // namespace

QString NeuerDateipfad(const QString& name, const QString& endung, const QString& verzeichnis) {
  QString ordner = verzeichnis;
  if (ordner.isEmpty()) {
    ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty()) ordner = QDir::tempPath();
    ordner = vb::Pfad(ordner, QStringLiteral("Velmaro"));
  }
  QDir().mkpath(ordner);
  const QString basis = name + u' ' + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
  QString pfad = vb::Pfad(ordner, basis + u'.' + endung);
  for (int n = 2; QFileInfo::exists(pfad); ++n) pfad = vb::Pfad(ordner, QStringLiteral("%1 (%2).%3").arg(basis).arg(n).arg(endung));
  return pfad;
}

bool UeberTemporaereDatei(const QString& ziel, const Schreiber& schreiben, QString* fehler) {
  const QFileInfo zielInfo(ziel);
  // The temporary file is created as any new file (a QTemporaryFile would be owner-only), so
  // the document gets the permissions the user's umask gives; a file it replaces keeps its own.
  constexpr auto kNeueDatei = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  QFile tmp;
  bool offen = false;
  for (int versuch = 0; versuch < 100 && !offen; ++versuch) {
    tmp.setFileName(zielInfo.absolutePath() +
                    QStringLiteral("/.velmaro-%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    offen = tmp.open(QIODevice::WriteOnly | QIODevice::NewOnly, kNeueDatei);
    if (!offen && !tmp.exists()) break;  // not a name taken: the folder cannot be written
  }
  if (!offen) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(ziel, tmp.errorString());
    return false;
  }
  tmp.close();
  const QString tmpName = tmp.fileName();
  if (!schreiben(tmpName, fehler)) {
    QFile::remove(tmpName);
    return false;
  }
  if (zielInfo.exists()) QFile::setPermissions(tmpName, QFile::permissions(ziel));
  // rename() replaces the target in one step: there is never a moment without the file.
  if (std::rename(QFile::encodeName(tmpName).constData(), QFile::encodeName(ziel).constData()) != 0) {
    const QString grund = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(tmpName);
    if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(ziel, grund);
    return false;
  }
  return true;
}

QString ErstellenUndOeffnen(const QString& pfad, const Schreiber& schreiben, Dokumentart art) {
  QString fehler;
  if (!schreiben(pfad, &fehler)) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
    return {};
  }
  GeschriebenesOeffnen(pfad, art);
  return pfad;
}

QString NichtGeoeffnetHinweis(const QString& pfad, Dokumentart art) {
  const QString ort = QStringLiteral("„%1“").arg(QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath()));
  const QString kein = QStringLiteral("Auf diesem Computer ist kein Programm eingerichtet, das %1 öffnet.");
  switch (art) {
    case Dokumentart::Liste:
      return QStringLiteral("Die Liste wurde unter %1 gespeichert. ").arg(ort) + kein.arg(QStringLiteral("sie"));
    case Dokumentart::Vorlage:
      return QStringLiteral("Die Vorlage liegt unter %1. ").arg(ort) + kein.arg(QStringLiteral("sie"));
    case Dokumentart::Dokument: break;
  }
  return QStringLiteral("Das Dokument wurde unter %1 gespeichert. ").arg(ort) + kein.arg(QStringLiteral("es"));
}

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// How long the opener has to say that it found no program.
constexpr int kOeffnerFristMs = 3000;

// Openers still running after the wait: they have found their program, which shows the file
// (xdg-open without a desktop environment runs it in the foreground). One that has ended since
// goes at the next opening; one still running when the program ends is left running, never
// killed, so closing the program does not close the user's document. The list itself is never
// destroyed, so what it holds at the end is not taken for a leak.
QList<QProcess*>& LaufendeOeffner() {
  static auto* laufende = new QList<QProcess*>;
  return *laufende;
}

// Opens the file with the desktop's opener xdg-open, the file as its one argument (no shell).
// A desktop environment's opener hands the file over and ends with 0; without one, xdg-open
// runs the program it found and ends only with it; with none found, or when the program could
// not be started, it ends with a failure within moments. So the opener is given
// kOeffnerFristMs, with the event loop running (the window keeps drawing; the user's input
// waits): ended with 0, or still running, the file is open; ended otherwise, it is not.
bool MitXdgOpen(const QString& datei) {
  LaufendeOeffner().removeIf([](QProcess* p) {
    if (p->state() != QProcess::NotRunning) return false;
    delete p;
    return true;
  });
  const QString oeffner = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (oeffner.isEmpty()) return false;
  ui::Wartecursor warten;
  auto p = std::make_unique<QProcess>();
  p->setProgram(oeffner);
  p->setArguments({datei});
  p->setStandardInputFile(QProcess::nullDevice());
  p->setStandardOutputFile(QProcess::nullDevice());
  p->setStandardErrorFile(QProcess::nullDevice());
  p->start();
  if (!p->waitForStarted()) return false;
  QEventLoop schleife;
  QTimer frist;
  frist.setSingleShot(true);
  QObject::connect(&frist, &QTimer::timeout, &schleife, &QEventLoop::quit);
  QObject::connect(p.get(), &QProcess::finished, &schleife, &QEventLoop::quit);
  frist.start(kOeffnerFristMs);
  if (p->state() != QProcess::NotRunning) schleife.exec(QEventLoop::ExcludeUserInputEvents);
  if (p->state() == QProcess::NotRunning) return p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
  LaufendeOeffner().append(p.release());
  return true;
}
#endif

// Opens a file in the desktop's program; true when a program took it (GeschriebenesOeffnen).
bool Oeffnen(const QString& pfad) {
  if (AktuellerOeffner()) return AktuellerOeffner()(pfad);
  if (QStandardPaths::isTestModeEnabled()) return true;
  const QString datei = QFileInfo(pfad).absoluteFilePath();
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  return MitXdgOpen(datei);
#else
  return QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
#endif
}

}  // namespace

bool GeschriebenesOeffnen(const QString& pfad, Dokumentart art) {
  if (Oeffnen(pfad)) return true;
  ui::MsgBox(NichtGeoeffnetHinweis(pfad, art), ui::vbOKOnly + ui::vbInformation, QStringLiteral("Hinweis"));
  return false;
}

Oeffner SetzeOeffner(Oeffner o) {
  Oeffner vorher = std::move(AktuellerOeffner());
  AktuellerOeffner() = std::move(o);
  return vorher;
}

QString LibreOfficeProgramm() {
  if (!GesetztesLibreOffice().isEmpty()) return GesetztesLibreOffice();
  for (const QString& name : {QStringLiteral("soffice"), QStringLiteral("libreoffice")}) {
    const QString p = QStandardPaths::findExecutable(name);
    if (!p.isEmpty()) return p;
  }
  return {};
}

void SetzeLibreOfficeProgramm(const QString& pfad) { GesetztesLibreOffice() = pfad; }

namespace {

bool LibreOfficeDa(const QString& programm) { return !programm.isEmpty() && QFileInfo(programm).isExecutable(); }

// LibreOffice without a window, on a profile of its own, so it never joins (or waits for) a
// LibreOffice the user has open.
QStringList KopflosArgumente(const QTemporaryDir& profil) {
  return {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profil.path()).toString(),
          QStringLiteral("--headless"), QStringLiteral("--norestore")};
}

// Runs the program to its end; true when it ended by itself with exit code 0.
bool Ausfuehren(const QString& programm, const QStringList& argumente) {
  QProcess p;
  p.start(programm, argumente);
  const bool ok = p.waitForStarted(30000) && p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit &&
                  p.exitCode() == 0;
  if (!ok && p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished(5000);
  }
  return ok;
}

}  // namespace

bool DocxUmwandeln(const QString& doc, const QString& docx, QString* fehler) {
  const QString programm = LibreOfficeProgramm();
  if (!LibreOfficeDa(programm)) return false;
  QTemporaryDir profil;
  QTemporaryDir ausgabe;
  QStringList argumente = KopflosArgumente(profil);
  argumente << QStringLiteral("--convert-to") << QStringLiteral("docx:MS Word 2007 XML") << QStringLiteral("--outdir")
            << ausgabe.path() << QFileInfo(doc).absoluteFilePath();
  const QString ergebnis = vb::Pfad(ausgabe.path(), QFileInfo(doc).completeBaseName() + QStringLiteral(".docx"));
  QByteArray inhalt;
  if (!Ausfuehren(programm, argumente) || !QFileInfo(ergebnis).isFile() || !vb::DateiLesen(ergebnis, &inhalt) ||
      inhalt.isEmpty()) {
    if (fehler)
      *fehler = QStringLiteral("Die Vorlage %1 konnte nicht in ein Word-Dokument (.docx) umgewandelt werden.")
                    .arg(QFileInfo(doc).fileName());
    return false;
  }
  return vb::DateiSchreiben(docx, inhalt, fehler);
}

bool DokumentDrucken(const QString& pfad, const QString& drucker, QString* fehler, int kopien) {
  const QString programm = LibreOfficeProgramm();
  if (!LibreOfficeDa(programm)) {
    ui::MsgBox(QStringLiteral("Zum Drucken ohne Anzeige wird LibreOffice benötigt; es ist auf diesem Rechner nicht "
                              "installiert.\nDas Dokument wird stattdessen geöffnet."),
               ui::vbOKOnly + ui::vbInformation, QStringLiteral("Hinweis"));
    if (GeschriebenesOeffnen(pfad)) return true;
    if (fehler) *fehler = QStringLiteral("Das Dokument %1 konnte nicht geöffnet werden.").arg(pfad);
    return false;
  }
  QTemporaryDir profil;
  QStringList argumente = KopflosArgumente(profil);
  if (drucker.isEmpty()) {
    argumente << QStringLiteral("-p");
  } else {
    argumente << QStringLiteral("--pt") << drucker;
  }
  argumente << QFileInfo(pfad).absoluteFilePath();
  for (int i = 0; i < kopien; ++i) {
    if (!Ausfuehren(programm, argumente)) {
      if (fehler) *fehler = QStringLiteral("Das Dokument %1 konnte nicht gedruckt werden.").arg(QFileInfo(pfad).fileName());
      return false;
    }
  }
  return true;
}

}  // namespace office

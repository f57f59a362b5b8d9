#include "platform/office/Dokumente.h"

#include "platform/ui/Dialoge.h"
#include "platform/vb/Dateien.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QFile>
#include <QUrl>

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
  QTemporaryFile tmp(QFileInfo(ziel).absolutePath() + QStringLiteral("/.velmaro-XXXXXX.tmp"));
  if (!tmp.open()) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(ziel, tmp.errorString());
    return false;
  }
  tmp.close();
  if (!schreiben(tmp.fileName(), fehler)) return false;
  QFile::remove(ziel);
  if (!tmp.rename(ziel)) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(ziel, tmp.errorString());
    return false;
  }
  tmp.setAutoRemove(false);
  return true;
}

QString ErstellenUndOeffnen(const QString& pfad, const Schreiber& schreiben) {
  QString fehler;
  if (!schreiben(pfad, &fehler)) {
    ui::MsgBox(fehler, ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Hinweis"));
    return {};
  }
  if (!Oeffnen(pfad))
    ui::MsgBox(QStringLiteral("Die Datei %1 konnte nicht geöffnet werden.").arg(pfad), ui::vbOKOnly + ui::vbExclamation,
               QStringLiteral("Hinweis"));
  return pfad;
}

bool Oeffnen(const QString& pfad) {
  if (AktuellerOeffner()) return AktuellerOeffner()(pfad);
  if (QStandardPaths::isTestModeEnabled()) return true;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()));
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

bool DokumentDrucken(const QString& pfad, const QString& drucker, QString* fehler, int kopien) {
  const QString programm = LibreOfficeProgramm();
  if (programm.isEmpty() || !QFileInfo(programm).isExecutable()) {
    ui::MsgBox(QStringLiteral("Zum Drucken ohne Anzeige wird LibreOffice benötigt; es ist auf diesem Rechner nicht "
                              "installiert.\nDas Dokument wird stattdessen geöffnet."),
               ui::vbOKOnly + ui::vbInformation, QStringLiteral("Hinweis"));
    if (Oeffnen(pfad)) return true;
    if (fehler) *fehler = QStringLiteral("Das Dokument %1 konnte nicht geöffnet werden.").arg(pfad);
    return false;
  }
  // A profile of its own, so the print never joins (or waits for) a LibreOffice the user has open.
  QTemporaryDir profil;
  QStringList argumente{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profil.path()).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--norestore")};
  if (drucker.isEmpty()) {
    argumente << QStringLiteral("-p");
  } else {
    argumente << QStringLiteral("--pt") << drucker;
  }
  argumente << QFileInfo(pfad).absoluteFilePath();
  for (int i = 0; i < kopien; ++i) {
    QProcess p;
    p.start(programm, argumente);
    const bool ok = p.waitForStarted(30000) && p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit &&
                    p.exitCode() == 0;
    if (!ok) {
      if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
      }
      if (fehler) *fehler = QStringLiteral("Das Dokument %1 konnte nicht gedruckt werden.").arg(QFileInfo(pfad).fileName());
      return false;
    }
  }
  return true;
}

}  // namespace office

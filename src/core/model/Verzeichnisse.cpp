/*
 * Works out where the program keeps its settings and turns dravex.ini into two checked working
 * directories. The program directory comes from the arguments, the environment or the home
 * directory, and the functions for dravex.ini take it as a parameter. Reading either sets up a
 * first start or validates the existing file, and the writer serves the first start too. The
 * ve.ini flag is separate: it is judged from lines already read. Nothing is cached between calls,
 * and failures are reported through optional text pointers that may be null.
 */
#include "core/model/Verzeichnisse.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace core {

QString ProgrammverzeichnisBestimmen(const QStringList& argumente) {
  for (int i = 0; i < argumente.size(); ++i) {
    const QString& a = argumente[i];
    // As the last argument, with no value after it, the option is skipped and the search falls
    // through to the environment variable.
    if (a == QStringLiteral("--program-dir") && i + 1 < argumente.size())
      return QDir::cleanPath(QDir(argumente[i + 1]).absolutePath());
    // 14 is the length of "--program-dir=", so "--program-dir=/tmp/x" yields "/tmp/x".
    if (a.startsWith(QStringLiteral("--program-dir=")))
      return QDir::cleanPath(QDir(a.mid(14)).absolutePath());
  }
  const QString env = qEnvironmentVariable("VELMARO_HOME");
  if (!env.isEmpty()) return QDir::cleanPath(QDir(env).absolutePath());
  return QDir::homePath() + QStringLiteral("/.config/velmaro");
}

QString VeIniVorgabe() {
  return QStringLiteral("„Zoom auf selektierte Objekte“ bleibt aus; unter Einstellungen › Voreinstellungen gespeichert, "
                        "wird die Datei neu geschrieben.");
}

bool ZoomAusVeIni(const QStringList& zeilen, const QString& pfad, QString* meldung) {
  // value(0) gives an empty string for an empty list, so a missing line takes the same path as a
  // blank one.
  const QString eins = zeilen.value(0).trimmed();
  if (eins.isEmpty()) return false;
  if (!vb::IsNumeric(eins)) {
    if (meldung)
      *meldung = vb::Einstellungsdatei::EintragFalsch(pfad, 1, zeilen.value(0), QStringLiteral("keine Zahl"),
                                                      VeIniVorgabe());
    return false;
  }
  return vb::Val(eins) != 0;
}

bool DravexIniSchreiben(const QString& programmverzeichnis, const QString& datenverzeichnis,
                        const QString& zeichnungsverzeichnis, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(programmverzeichnis, QStringLiteral("dravex.ini")),
                                               {datenverzeichnis, zeichnungsverzeichnis}, fehler);
}

std::optional<Arbeitsverzeichnisse> DravexIniLesenOderAnlegen(const QString& programmverzeichnis, QString* fehler) {
  const QString ini = vb::DateiFinden(programmverzeichnis, QStringLiteral("dravex.ini"));
  Arbeitsverzeichnisse v;
  // Only a missing file counts as a first start; an existing one, however damaged, is not
  // overwritten here.
  if (!QFileInfo::exists(ini)) {
    if (!QDir().mkpath(programmverzeichnis)) {
      if (fehler) *fehler = QStringLiteral("Das Programmverzeichnis %1 kann nicht angelegt werden.").arg(programmverzeichnis);
      return std::nullopt;
    }
    v.datenverzeichnis = vb::Pfad(programmverzeichnis, QStringLiteral("daten"));
    v.zeichnungsverzeichnis = vb::Pfad(programmverzeichnis, QStringLiteral("zeichnungen"));
    if (!QDir().mkpath(v.datenverzeichnis) || !QDir().mkpath(v.zeichnungsverzeichnis)) {
      if (fehler)
        *fehler = QStringLiteral("Die Verzeichnisse %1 und %2 können nicht angelegt werden.")
                      .arg(v.datenverzeichnis, v.zeichnungsverzeichnis);
      return std::nullopt;
    }
    // Written last: if creating a directory fails, no dravex.ini is left behind and the next start
    // runs this setup again.
    if (!DravexIniSchreiben(programmverzeichnis, v.datenverzeichnis, v.zeichnungsverzeichnis, fehler))
      return std::nullopt;
    v.ersterStart = true;
    return v;
  }
  const auto items = vb::Einstellungsdatei::Lesen(ini, 2, fehler);
  if (!items) return std::nullopt;
  v.datenverzeichnis = items->at(0).trimmed();
  v.zeichnungsverzeichnis = items->at(1).trimmed();
  // The entries refer to the strings in v, and their order decides which error is reported first.
  const struct {
    const QString& pfad;
    const char* art;
  } pruefen[] = {{v.datenverzeichnis, "Datenverzeichnis"}, {v.zeichnungsverzeichnis, "Zeichnungsverzeichnis"}};
  for (const auto& p : pruefen) {
    const QString art = QString::fromUtf8(p.art);
    if (p.pfad.isEmpty()) {
      if (fehler) *fehler = QStringLiteral("In der Datei %1 ist kein %2 eingetragen.").arg(ini, art);
      return std::nullopt;
    }
    // Tested before existence, so that "C:\Daten" gets the hint about Windows paths rather than
    // the message for a missing directory.
    if (vb::IstWindowsPfad(p.pfad)) {
      if (fehler)
        *fehler = QStringLiteral("Die Datei %1 nennt als %2 den Windows-Pfad \"%3\". Bitte tragen Sie einen Pfad "
                                 "dieses Rechners ein.")
                      .arg(ini, art, p.pfad);
      return std::nullopt;
    }
    if (!QFileInfo(p.pfad).isDir()) {
      if (fehler)
        *fehler = QStringLiteral("Die Datei %1 nennt als %2 \"%3\"; dieses Verzeichnis existiert nicht.")
                      .arg(ini, art, p.pfad);
      return std::nullopt;
    }
  }
  return v;
}

}  // namespace core

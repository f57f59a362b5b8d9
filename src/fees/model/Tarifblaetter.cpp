#include "fees/model/Tarifblaetter.h"

#include "fees/model/Tarifdateien.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

#include <QFileInfo>

namespace fees {

namespace {

// All items of the file; empty when it is missing or unreadable.
QStringList Alle(const QString& datenverzeichnis, const QString& name) {
  const QString pfad = vb::DateiFinden(datenverzeichnis, name);
  if (!QFileInfo::exists(pfad)) return {};
  return vb::Einstellungsdatei::Lesen(pfad).value_or(QStringList());
}

}  // namespace

QStringList Kranpreise(const QString& datenverzeichnis, QString* meldung) {
  const QStringList items = Alle(datenverzeichnis, QStringLiteral("kran.ini"));
  if (items.size() >= 13) return items.mid(0, 13);
  if (meldung) *meldung = QStringLiteral("kran.ini enthält nicht die 13 Preise des Krantarifs.");
  return QStringList(13, QString());
}

Tarifliste TariflisteLesen(const QString& datenverzeichnis) {
  Tarifliste t;
  QString m;
  t.artikel = TarifdateiLesen(datenverzeichnis, QStringLiteral("kran.ini"), 8, &m);
  if (!m.isEmpty()) t.meldungen << m;
  const QStringList g = Alle(datenverzeichnis, QStringLiteral("gebuehren.ini"));
  if (g.size() >= 15) {
    t.gast = {g[8], g[13], g[14]};
  } else {
    t.gast = QStringList(3, QString());
    t.meldungen << QStringLiteral("Die Datei gebuehren.ini enthält nicht die 15 Einträge der Gästetaxen; "
                                  "die Gästetaxen bleiben leer.");
  }
  return t;
}

}  // namespace fees

#include "journal/model/Gebuehrendateien.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

namespace journal {

Gebuehrenposten EinstellungspostenLesen(const QString& datenverzeichnis, const QString& name, int anzahl) {
  Gebuehrenposten g;
  const QString pfad = vb::DateiFinden(datenverzeichnis, name);
  if (auto items = vb::Einstellungsdatei::Lesen(pfad, &g.fehler)) {
    g.posten = *items;
    if (items->size() < anzahl)
      g.fehler = QStringLiteral("Die Einstellungsdatei %1 enthält %2 Einträge, erwartet werden %3.")
                     .arg(pfad)
                     .arg(items->size())
                     .arg(anzahl);
  }
  while (g.posten.size() < anzahl) g.posten << QString();
  g.posten = g.posten.mid(0, anzahl);
  return g;
}

Gebuehrenposten GebQLesen(const QString& datenverzeichnis) {
  return EinstellungspostenLesen(datenverzeichnis, QStringLiteral("GebQ.ini"), kGebQPosten);
}

Gebuehrenposten Gebuehren2Lesen(const QString& datenverzeichnis) {
  return EinstellungspostenLesen(datenverzeichnis, QStringLiteral("gebuehren2.ini"), kGebuehren2Posten);
}

}  // namespace journal

/*
 * Builds the German names of berths and other records for messages, with a substitute where the
 * number or designation is empty. The berth names all end in Platzbezeichnung, so the fallback is
 * decided in one place.
 */
#include "core/model/Platzname.h"

namespace core {

QString Platzbezeichnung(const QString& platzNr, const QString& rNummer) {
  // Trimming only decides whether the number is blank; the number itself is returned with its
  // spaces.
  if (!platzNr.trimmed().isEmpty()) return platzNr;
  if (rNummer.trimmed().isEmpty()) return QStringLiteral("ohne Nummer");
  return QStringLiteral("ohne Nummer mit der ID %1").arg(rNummer.trimmed());
}

QString Liegeplatzname(const QString& platzNr, const QString& rNummer) {
  return QStringLiteral("Liegeplatz ") + Platzbezeichnung(platzNr, rNummer);
}

QString Liegeplatzname(const Listenstand& stand, const db::Value& schluessel) {
  return Liegeplatzname(stand.Wert(schluessel, QStringLiteral("PlatzNr")).toString(),
                        stand.Wert(schluessel, QStringLiteral("RNummer")).toString());
}

QString Eintragsname(const Listenstand& stand, const db::Value& schluessel, const QString& art) {
  const QString bezeichnung = stand.Wert(schluessel, QStringLiteral("Bezeichnung")).toString();
  // With art "Zylinder", an empty designation and FortlNr 7 this gives "Zylinder Nr. 7".
  return art + u' ' +
         (bezeichnung.isEmpty() ? QStringLiteral("Nr. ") + stand.Wert(schluessel, QStringLiteral("FortlNr")).toString()
                                : bezeichnung);
}

}  // namespace core

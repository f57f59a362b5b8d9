/*
 * Reads and writes the fee settings files as lists of fixed length. The readers of whole lists
 * share one helper, which yields either the items up to the full count or that many empty texts
 * with a message. The writers share another, which brings the list to its full count before
 * storing it. The discount postcode stands behind the rates in gebuehren2.ini and is read on its
 * own, but rates and postcode are written together, so a caller changing one must pass the other
 * too.
 */
#include "journal/model/Gebuehrendateien.h"

#include "journal/model/Abrechnungseinstellungen.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

namespace journal {

// Items past `anzahl` are cut off: a gebuehren2.ini of eighteen items yields its seventeen rates
// here.
Gebuehrenposten EinstellungspostenLesen(const QString& datenverzeichnis, const QString& name, int anzahl) {
  Gebuehrenposten g;
  // a short file is damaged: none of its items is kept
  if (auto items = EinstellungsdateiLesen(datenverzeichnis, name, anzahl, &g.fehler)) g.posten = items->mid(0, anzahl);
  else g.posten = QStringList(anzahl, QString());
  return g;
}

Gebuehrenposten GebQLesen(const QString& datenverzeichnis) {
  return EinstellungspostenLesen(datenverzeichnis, QStringLiteral("GebQ.ini"), kGebQPosten);
}

Gebuehrenposten Gebuehren2Lesen(const QString& datenverzeichnis) {
  return EinstellungspostenLesen(datenverzeichnis, QStringLiteral("gebuehren2.ini"), kGebuehren2Posten);
}

namespace {
bool PostenSchreiben(const QString& datenverzeichnis, const QString& name, QStringList posten, int anzahl,
                     QString* fehler) {
  posten = posten.mid(0, anzahl);
  while (posten.size() < anzahl) posten << QString();
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(datenverzeichnis, name), posten, fehler);
}
}  // namespace

bool GebQSchreiben(const QString& datenverzeichnis, const QStringList& posten, QString* fehler) {
  return PostenSchreiben(datenverzeichnis, QStringLiteral("GebQ.ini"), posten, kGebQPosten, fehler);
}

QString RabattPostleitzahlLesen(const QString& datenverzeichnis) {
  // a file without the seventeen rates is damaged (Gebuehren2Lesen names it): no postcode then
  const auto items = vb::Einstellungsdatei::Lesen(vb::DateiFinden(datenverzeichnis, QStringLiteral("gebuehren2.ini")),
                                                  kGebuehren2Posten, nullptr);
  // Index 17 lies past the end of a file with just the seventeen rates; value() then gives an
  // empty text, where at() would fail.
  return items ? items->value(kRabattPostleitzahlPosten - 1) : QString();
}

bool Gebuehren2Schreiben(const QString& datenverzeichnis, const QStringList& posten, const QString& rabattPostleitzahl,
                         QString* fehler) {
  // The rates are filled up before the postcode is appended: with fifteen rates given it would
  // otherwise land at item 16 and be read as a rate.
  QStringList alle = posten.mid(0, kGebuehren2Posten);
  while (alle.size() < kGebuehren2Posten) alle << QString();
  alle << rabattPostleitzahl;
  return PostenSchreiben(datenverzeichnis, QStringLiteral("gebuehren2.ini"), alle, kRabattPostleitzahlPosten, fehler);
}

}  // namespace journal

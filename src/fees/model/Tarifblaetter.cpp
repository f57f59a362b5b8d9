/*
 * Reads the values of the two tariff sheets from kran.ini and gebuehren.ini and gives empty texts
 * in full number where a file does not supply them, so callers can index the lists without
 * checking sizes. Reader messages for damaged files take precedence over the messages about too
 * few items.
 */
#include "fees/model/Tarifblaetter.h"

#include "fees/model/Tarifdateien.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

#include <QFileInfo>

namespace fees {

namespace {

// All items of the file; empty when it is missing, and when it is damaged or unreadable, then
// with `meldung` naming it, followed by `folge`.
QStringList Alle(const QString& datenverzeichnis, const QString& name, const QString& folge, QString* meldung) {
  return vb::Einstellungsdatei::LesenFallsDa(vb::DateiFinden(datenverzeichnis, name), folge, meldung)
      .value_or(QStringList());
}

}  // namespace

QStringList Kranpreise(const QString& datenverzeichnis, QString* meldung) {
  QString beschaedigt;
  const QStringList items =
      Alle(datenverzeichnis, QStringLiteral("kran.ini"), QStringLiteral("die Preise bleiben leer."), &beschaedigt);
  // Items past the 13th are dropped, and `meldung` is left untouched on this path.
  if (items.size() >= 13) return items.mid(0, 13);
  // A missing file also ends here: Alle gives no items and no message for it, so the text about
  // the 13 prices is reported.
  if (meldung)
    *meldung = beschaedigt.isEmpty() ? QStringLiteral("kran.ini enthält nicht die 13 Preise des Krantarifs.") : beschaedigt;
  return QStringList(13, QString());
}

Tarifliste TariflisteLesen(const QString& datenverzeichnis) {
  Tarifliste t;
  QString m;
  // Unlike the guest fees below, a missing kran.ini adds no message here; the eight articles are
  // just empty.
  t.artikel = TarifdateiLesen(datenverzeichnis, QStringLiteral("kran.ini"), 8, &m);
  if (!m.isEmpty()) t.meldungen << m;
  const QString leer = QStringLiteral("die Gästetaxen bleiben leer.");
  QString beschaedigt;
  const QStringList g = Alle(datenverzeichnis, QStringLiteral("gebuehren.ini"), leer, &beschaedigt);
  if (g.size() >= 15) {
    // Indexes count from 0, so these are items 9, 14 and 15; the size check above covers the
    // highest one.
    t.gast = {g[8], g[13], g[14]};
  } else {
    t.gast = QStringList(3, QString());
    t.meldungen << (beschaedigt.isEmpty()
                        ? QStringLiteral("Die Datei gebuehren.ini enthält nicht die 15 Einträge der Gästetaxen; ") + leer
                        : beschaedigt);
  }
  return t;
}

}  // namespace fees

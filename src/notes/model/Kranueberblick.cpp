/*
 * Walks the saved query once and fills both lists in step: a booking's line rows go to the
 * detailed list while their amounts add up to its single overview row. The booking sums feed the
 * grand total. Both total rows are appended after the catch, so they also close a list whose walk
 * broke off.
 */
#include "notes/model/Kranueberblick.h"

#include "crane/model/Kranzeile.h"
#include "crane/model/Monatsabrechnung.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace notes {

QStringList Detailkoepfe() {
  QStringList k = crane::Abrechnungskoepfe();
  k[1] = QStringLiteral("Datum/Zeit");
  k << QStringLiteral("Werft");
  return k;
}

QStringList Ueberblickkoepfe() {
  return {QStringLiteral("Datum"), QStringLiteral("Name"), QStringLiteral("Bootsnummer"),
          QStringLiteral("Werft(bei Rechnung)"), QStringLiteral("Betrag")};
}

Kranueberblick KranueberblickLesen(const db::Database& gaeste) {
  Kranueberblick u;
  double gesamt = 0;
  try {
    int nummer = 0;
    db::Recordset rs = gaeste.QueryDefs(QStringLiteral("Kranuebersicht")).OpenRecordset(db::Art::Snapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString werft = rs(16).toString();
      double betrag = 0;
      const QList<QStringList> zeilen = crane::Buchungszeilen(rs, QString::number(++nummer), 17);
      for (QStringList z : zeilen) {
        crane::BetraegeAddieren(z, betrag, &u.fehler);
        // Only a row with a running number shows the yard; a continuation row gets an empty cell,
        // so both kinds end at column 16.
        z << (z[0].isEmpty() ? QString() : werft);
        u.details << z;
      }
      const QStringList& k = zeilen.first();
      u.ueberblick << QStringList{k[1], k[2], k[3], werft, crane::Zahltext(vb::AufCent(betrag))};
      // Adds the unrounded sum, as rounding happens only for display: two bookings of 0.004 each
      // show 0, yet together give 0.01.
      gesamt += betrag;
    }
  } catch (const db::Fehler& e) {
    u.fehler = QStringLiteral("Die Übersicht ist unvollständig: ") + e.meldung();
  }
  u.gesamt = crane::Zahltext(vb::AufCent(gesamt));
  QStringList summe(kDetailspalten);
  summe[14] = QStringLiteral("Gesamt(EUR):");
  summe[15] = u.gesamt;
  u.details << summe;
  u.ueberblick << QStringList{QString(), QString(), QString(), QStringLiteral("Gesamt(EUR):"), u.gesamt};
  return u;
}

}  // namespace notes

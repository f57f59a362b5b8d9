/*
 * Builds a customer's monthly statement by running a saved query once per day and keeping the
 * bookings of that customer. Buchungszeilen lays each booking out as one or two rows of cells, and
 * BetraegeAddieren adds their amount cells to a running sum that is rounded once at the end. Both
 * rely on the same fixed cell positions, which also have to agree with Abrechnungskoepfe.
 */
#include "crane/model/Monatsabrechnung.h"

#include "crane/model/Kranzeile.h"
#include "crane/model/Uebersicht.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

#include <QDate>
#include <algorithm>

namespace crane {

QStringList Monatsnamen() {
  return {QStringLiteral("Jänner"), QStringLiteral("Februar"), QStringLiteral("März"),     QStringLiteral("April"),
          QStringLiteral("Mai"),    QStringLiteral("Juni"),    QStringLiteral("Juli"),     QStringLiteral("August"),
          QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
}

// indexOf gives -1 for an unknown name, which the added 1 turns into 0.
int Monatsnummer(const QString& name) { return static_cast<int>(Monatsnamen().indexOf(name)) + 1; }

QStringList Jahresliste(int aktuellesJahr) {
  QStringList l;
  // For 2019 the list ends at 2020, for 2025 at 2026.
  for (int j = 2000; j <= std::max(2020, aktuellesJahr + 1); ++j) l << QString::number(j);
  return l;
}

QStringList Abrechnungskoepfe() {
  return {QString(),
          QStringLiteral("Datum"),
          QStringLiteral("Name od. Bootsname"),
          QStringLiteral("Bootsnummer"),
          QStringLiteral("Artikel1"),
          QStringLiteral("Tarif"),
          QStringLiteral("Anzahl"),
          QStringLiteral("Betrag"),
          QStringLiteral("Artikel2"),
          QStringLiteral("Tarif"),
          QStringLiteral("Anzahl"),
          QStringLiteral("Betrag"),
          QStringLiteral("Artikel3"),
          QStringLiteral("Tarif"),
          QStringLiteral("Anzahl"),
          QStringLiteral("Betrag")};
}

QList<QStringList> Buchungszeilen(const db::Recordset& rs, const QString& nummer, int fortsetzung) {
  QStringList z{nummer};
  for (int k = 0; k < 15; ++k) z << Zellentext(rs(k));
  QList<QStringList> zeilen{z};
  QStringList f(16);
  bool belegt = false;
  for (int k = 0; k < 8; ++k) {
    f[4 + k] = Zellentext(rs(fortsetzung + k));
    belegt = belegt || !f[4 + k].isEmpty();
  }
  // One non-empty cell among the eight is enough to keep the continuation row.
  if (belegt) zeilen << f;
  return zeilen;
}

// A continuation row has no date in cell 1, so its message names only the amount. An earlier
// message in fehler is kept.
void BetraegeAddieren(const QStringList& zeile, double& summe, QString* fehler) {
  for (int c : {7, 11, 15}) {
    if (zeile[c].isEmpty()) continue;
    double v = 0;
    if (Zahl(zeile[c], &v))
      summe += v;
    else if (fehler && fehler->isEmpty())
      *fehler = zeile[1].isEmpty()
                    ? QStringLiteral("Der Betrag \"%1\" ist keine Zahl und wurde nicht gezählt.").arg(zeile[c])
                    : QStringLiteral("Der Betrag \"%1\" vom %2 (%3) ist keine Zahl und wurde nicht gezählt.")
                          .arg(zeile[c], zeile[1], zeile[2]);
  }
}

Monatsabrechnung MonatsabrechnungLesen(const db::Database& gaeste, const QString& kunde, int monat, int jahr) {
  Monatsabrechnung a;
  double summe = 0;
  // A month of 0, as Monatsnummer returns for an unknown name, makes this date invalid. The loop
  // then runs for no day and the result is an empty list with the sum "0".
  const QDate erster(jahr, monat, 1);
  int nummer = 0;
  try {
    for (int tag = 1; erster.isValid() && tag <= erster.daysInMonth(); ++tag) {
      db::QueryDef q = gaeste.QueryDefs(QStringLiteral("Kranmonat"));
      for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(QDate(jahr, monat, tag)));
      for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext()) {
        // The customer is compared here in code, since the query's parameters all receive the day.
        if (rs(15).isNull() || rs(15).toString() != kunde) continue;
        // lines 4 and 5 (query columns 16-23) in a continuation row
        for (const QStringList& z : Buchungszeilen(rs, QString::number(++nummer), 16)) {
          // The number rises once per booking, not per row, because the loop's list is built a
          // single time.
          a.zeilen << z;
          BetraegeAddieren(z, summe, &a.fehler);
        }
      }
    }
  } catch (const db::Fehler& e) {
    // This replaces any message about a bad amount, since missing days matter more to the total.
    // The sum below then covers the rows read so far.
    a.fehler = QStringLiteral("Die Monatsliste ist unvollständig: ") + e.meldung();
  }
  a.summe = Zahltext(vb::AufCent(summe));
  return a;
}

}  // namespace crane

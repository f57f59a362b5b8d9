/*
 * Builds the headings and rows of the contract and exemption lists from the Liegeplatz table. Each
 * builder names ten columns to show and three to test, then hands Lesen a predicate; Lesen runs
 * one query, lets the predicate judge the tested values and turns the accepted rows into text.
 * Nothing is kept between calls. The headings are separate from the queries, so a change of column
 * order has to be made in both.
 */
#include "tenants/model/Uebersichten.h"

#include "core/model/Programm.h"
#include "platform/db/Database.h"
#include "tenants/model/Trefferliste.h"

#include <span>

namespace tenants {

namespace {

// Reads the ten shown columns and the tested ones; `nimmt` gets the tested values. The list is
// read once and shown: each row is taken or left as it is read, and only the rows taken are
// kept (a copy of every row first would hold the whole table twice).
template <class F>
std::vector<QStringList> Lesen(const QStringList& spalten, const QStringList& tests, F&& nimmt) {
  // The tested columns follow the shown ones and may repeat one of them, as VertragsEnde does;
  // this works because the values are taken by position, not by name.
  QStringList alle;
  for (const QString& s : spalten + tests) alle << QStringLiteral("\"%1\"").arg(s);
  std::vector<QStringList> zeilen;
  const size_t n = static_cast<size_t>(spalten.size());
  core::P().dbMarina.Lesen(
      QStringLiteral("SELECT %1 FROM Liegeplatz ORDER BY %2").arg(alle.join(QLatin1Char(',')), Reihenfolge()), {},
      [&](const std::vector<db::Value>& w) {
        // The predicate gets the raw values, so it can still tell Null from text. The span is a
        // view of w and must not outlive this call.
        if (!nimmt(std::span<const db::Value>(w).subspan(n))) return;
        QStringList z;
        z.reserve(static_cast<qsizetype>(n));
        for (size_t c = 0; c < n; ++c) z << FeldText(w[c]);
        zeilen.push_back(std::move(z));
      });
  return zeilen;
}

// Null gives an invalid date, which callers have to rule out before they compare.
QDate Datum(const db::Value& v) { return v.isNull() ? QDate() : DatumLesen(v.toString()); }

}  // namespace

QStringList VertragslisteKoepfe() {
  return {QString(), QStringLiteral("PlatzNr."), QStringLiteral("Steg"), QStringLiteral("PBreite"),
          QStringLiteral("PLänge"), QStringLiteral("Vorname"), QStringLiteral("Name"), QStringLiteral("Status"),
          QStringLiteral("Vertragsbeginn"), QStringLiteral("Vertragsende")};
}

QStringList FreistellungslisteKoepfe(Freistellungsliste art) {
  if (art == Freistellungsliste::DreiJahre)
    return {QString(), QStringLiteral("PlatzNr."), QStringLiteral("Steg"), QStringLiteral("PBreite"),
            QStringLiteral("PLÄnge"), QStringLiteral("Vorname"), QStringLiteral("Name"), QStringLiteral("Status"),
            QStringLiteral("Vertragsbeginn"), QStringLiteral("Freistellung ab")};
  return {QString(), QStringLiteral("PlatzNr."), QStringLiteral("Steg"), QStringLiteral("PBreite"),
          QStringLiteral("PLänge"), QStringLiteral("Vorname"), QStringLiteral("Name"), QStringLiteral("Kennzeichen"),
          QStringLiteral("Freistellungsbeginn"),
          art == Freistellungsliste::BisDatum ? QStringLiteral("Stichtag für Ablauf") : QStringLiteral("Freistellung")};
}

std::vector<QStringList> VertragslisteBauen(Vertragsliste art, const QDate& datum) {
  const QStringList spalten{QStringLiteral("RNummer"),     QStringLiteral("PlatzNr"),      QStringLiteral("Steg"),
                            QStringLiteral("PlatzBreite"), QStringLiteral("PlatzLaenge"),  QStringLiteral("Ad1Vorname"),
                            QStringLiteral("Ad1Name"),     QStringLiteral("Status"),       QStringLiteral("VertragsBeginn"),
                            QStringLiteral("VertragsEnde")};
  // The order here fixes the indexes t[0] to t[2] in the predicate below.
  const QStringList tests{QStringLiteral("VertragsEnde"), QStringLiteral("Gekuendet"),
                          QStringLiteral("FreiZurVermietung")};
  return Lesen(spalten, tests, [&](std::span<const db::Value> t) {
    const db::Value &ende = t[0], &gekuendet = t[1], &frei = t[2];
    switch (art) {
      case Vertragsliste::BisDatum: {
        const QDate d = Datum(ende);
        // An invalid QDate sorts before every valid one, so without isValid a berth with no
        // contract end would pass. With datum 31.03.2024, an end on that day is taken and one on
        // 01.04.2024 is not.
        return gekuendet.isNull() && d.isValid() && d <= datum;
      }
      // Two invalid dates compare equal; the test of datum keeps berths without an end from
      // matching when no valid date was given.
      case Vertragsliste::AmDatum: return gekuendet.isNull() && Datum(ende) == datum && datum.isValid();
      case Vertragsliste::FreiZurVermietung: return !frei.isNull();
      case Vertragsliste::OhneVertragsende: return ende.isNull();
      case Vertragsliste::Gekuendet: return !gekuendet.isNull();
    }
    return false;
  });
}

std::vector<QStringList> FreistellungslisteBauen(Freistellungsliste art, const QDate& datum) {
  QStringList spalten{QStringLiteral("RNummer"), QStringLiteral("PlatzNr"), QStringLiteral("Steg"),
                      QStringLiteral("PlatzBreite"), QStringLiteral("PlatzLaenge")};
  // The first five columns are shared; the last five come from the contract tenant here and from
  // the temporary tenant otherwise.
  if (art == Freistellungsliste::DreiJahre)
    spalten << QStringLiteral("Ad1Vorname") << QStringLiteral("Ad1Name") << QStringLiteral("Status")
            << QStringLiteral("VertragsBeginn") << QStringLiteral("VertragsEnde");
  else
    spalten << QStringLiteral("TmVorname") << QStringLiteral("TmName") << QStringLiteral("TmKennzeichen")
            << QStringLiteral("FreistellungBeginn") << QStringLiteral("Freistellung");
  const QStringList tests{QStringLiteral("Freistellung"), QStringLiteral("TmName"), QStringLiteral("FreiZurVermietung")};
  return Lesen(spalten, tests, [&](std::span<const db::Value> t) {
    const db::Value &stichtag = t[0], &tmName = t[1], &frei = t[2];
    switch (art) {
      case Freistellungsliste::Alle: return !stichtag.isNull();
      case Freistellungsliste::BisDatum: {
        const QDate d = Datum(stichtag);
        return d.isValid() && d <= datum;
      }
      case Freistellungsliste::Vermietet: return !stichtag.isNull() && !tmName.isNull();
      case Freistellungsliste::DreiJahre: return !frei.isNull();
    }
    return false;
  });
}

QDate JahrSchritt(const QDate& d, int jahre) {
  // An invalid date stays invalid. A step there and back can lose a day: 29.02.2024 plus one year
  // is 28.02.2025, and minus one year from there is 28.02.2024.
  if (!d.isValid()) return {};
  return d.addYears(jahre);  // Qt puts 29 February on the 28th in a year without it
}

}  // namespace tenants

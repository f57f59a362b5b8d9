/*
 * Computes the yearly CHF fee list without any window: settings and berth records go in, rows of
 * text cells and messages come out. ChfEinstellungenLesen gives either a complete set of rates or
 * a message, and the caller computes nothing in the second case. ChfPlaetzeLesen fetches the
 * berths, ChfKopf and ChfZeilenBerechnen then build header and rows with the same nineteen
 * columns, addressed by number. A bad width or length does not stop the run; it counts as 0 and is
 * reported with the rows.
 */
#include "fees/model/Chftarif.h"

#include "core/model/Platzname.h"
#include "fees/model/Tarifdateien.h"
#include "fees/model/Tolmtarif.h"
#include "fees/model/Zahlen.h"
#include "journal/model/Gebuehrendateien.h"
#include "platform/db/Database.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"


namespace fees {

namespace {

const QString kNull = QStringLiteral("0,00");

}  // namespace

std::optional<ChfEinstellungen> ChfEinstellungenLesen(const QString& datenverzeichnis, QString* meldung) {
  const journal::Gebuehrenposten g = journal::Gebuehren2Lesen(datenverzeichnis);
  if (!g.fehler.isEmpty()) {
    if (meldung) *meldung = g.fehler;
    return std::nullopt;
  }
  ChfEinstellungen e;
  // The items are written straight into e through the pointers. If one is no number, the
  // half-filled e is dropped and the returned text becomes the start of the message.
  const std::optional<QString> keineZahl = PostenAlsZahlen(
      vb::DateiFinden(datenverzeichnis, QStringLiteral("gebuehren2.ini")), g.posten,
      {{1, &e.rate}, {2, &e.rabatt}, {3, &e.gd1}, {4, &e.gd2}, {5, &e.betrieb}, {6, &e.faktor[0]}, {7, &e.faktor[1]},
       {8, &e.faktor[2]}, {11, &e.mwst}});
  if (keineZahl) {
    if (meldung)
      *meldung = *keineZahl + QStringLiteral(" Es wurde nichts berechnet.\nBitte korrigieren Sie ihn unter "
                                             "\"Voreinstellungen\".");
    return std::nullopt;
  }
  e.rabattPostleitzahl = journal::RabattPostleitzahlLesen(datenverzeichnis);
  return e;
}

std::vector<ChfPlatz> ChfPlaetzeLesen(const db::Database& marina) {
  // the second berth number ("PlatzNr.") is column 59 of the berth table, which the schema
  // keeps under the name Res59
  std::vector<ChfPlatz> l;
  l.reserve(Liegeplatzanzahl(marina));
  // The order of the columns must match both the indexes below and the member order of ChfPlatz.
  // All members have the same type, so a swapped pair would compile and show up as wrong cells.
  marina.Lesen(QStringLiteral("SELECT Schiffsart, Bemerkung, Belegung, PStrasse, PPlz, POrt, PlatzBreite, PlatzLaenge, "
                              "TarifBez, Steg, PAnrede, Res59, PlatzNr, RNummer FROM Liegeplatz ORDER BY ID"),
               {}, [&l](const std::vector<db::Value>& w) {
                 auto wert = [&w](int i) { return Spaltentext(w[static_cast<size_t>(i)]); };
                 l.push_back({wert(0), wert(1), wert(2), wert(3), wert(4), wert(5), wert(6), wert(7), wert(8), wert(9),
                              wert(10), wert(11), wert(12), wert(13)});
               });
  return l;
}

// The position of each text is the column number that ChfZeilenBerechnen writes to. The tax header
// appears twice, at 13 for the berth fee and at 16 for the operating fee.
QStringList ChfKopf(const ChfEinstellungen& e) {
  const QString mwst = QStringLiteral("MwSt (") + T(e.mwst) + QStringLiteral("%)");
  return {QStringLiteral("Name"),
          QStringLiteral("Strasse"),
          QStringLiteral("Ort"),
          QStringLiteral("Anrede"),
          QStringLiteral("PlatzBreite"),
          QStringLiteral("PlatzLänge"),
          QStringLiteral("qm"),
          QStringLiteral("Kat. A,B,C"),
          QStringLiteral("Steg"),
          QStringLiteral("PlatzNr."),
          QStringLiteral("Bemerkung"),
          QStringLiteral("Platzgebühr (") + T(e.rate) + QStringLiteral("CHF/qm)"),
          QStringLiteral("Rabatt (") + T(e.rabatt) + QStringLiteral("%)"),
          mwst,
          QStringLiteral("Total Liegeplätze (CHF)"),
          QStringLiteral("Betriebsgebühr (") + T(e.betrieb) + QStringLiteral("CHF/qm)"),
          mwst,
          QStringLiteral("Total Gebühren"),
          QStringLiteral("Gesamttotal")};
}

ChfListe ChfZeilenBerechnen(const ChfEinstellungen& e, const std::vector<ChfPlatz>& plaetze) {
  ChfListe liste;
  liste.zeilen.reserve(plaetze.size());
  for (const ChfPlatz& p : plaetze) {
    QStringList z(kChfSpalten);
    auto setzen = [&z](int c, const std::optional<QString>& v) {
      if (v) z[c] = *v;
    };
    setzen(0, p.Belegung);
    setzen(1, p.PStrasse);
    setzen(2, p.PPlz);
    // Without a town the cell holds the postcode alone, with no trailing blank.
    if (p.POrt) z[2] += u' ' + *p.POrt;
    setzen(3, p.PAnrede);
    setzen(4, p.PlatzBreite);
    setzen(5, p.PlatzLaenge);
    setzen(8, p.Steg);
    setzen(9, p.PlatzNr2);
    setzen(10, p.Bemerkung);
    // a Null width or length counts as 0; one that is no number too, and the berth is named
    auto mass = [&](const std::optional<QString>& t, const char16_t* was) {
      // A missing or blank measure is 0 without a message.
      if (!t || t->trimmed().isEmpty()) return 0.0;
      if (const std::optional<double> v = N(*t)) return *v;
      // The message names the berth by its second number, which the list shows, and falls back on
      // the designation where that is blank.
      const QString nr2 = p.PlatzNr2.value_or(QString());
      const QString name = nr2.trimmed().isEmpty()
                               ? core::Platzbezeichnung(p.PlatzNr.value_or(QString()), p.RNummer.value_or(QString()))
                               : nr2;
      liste.meldungen << QStringLiteral("Platz %1: %2 \"%3\" ist keine Zahl (als 0 gerechnet).")
                             .arg(name, QString::fromUtf16(was), *t);
      return 0.0;
    };
    // Both measures are read before the kind of fee is decided, so a bad one is reported even for
    // a gondola or a berth without a street, whose fees do not depend on the area.
    const double breite = mass(p.PlatzBreite, u"PlatzBreite");
    const double laenge = mass(p.PlatzLaenge, u"PlatzLänge");
    const double flaeche = laenge * breite;
    z[6] = T(flaeche);
    // a category other than "A", "B", "C" takes the operating fee unweighted
    double faktor = 1;
    if (p.TarifBez) {
      // The comparison is exact: "a" or "A " finds no category, and column 7 stays blank.
      const int k = *p.TarifBez == u"A" ? 0 : *p.TarifBez == u"B" ? 1 : *p.TarifBez == u"C" ? 2 : -1;
      if (k >= 0) {
        // The rounded factor is both shown and charged, so a stored 1.125 counts as 1.12 in
        // columns 7 and 15 alike.
        faktor = vb::Round(e.faktor[k], 2);
        z[7] = T(faktor);
      }
    }
    if (!p.PStrasse) {
      // A berth whose street has no value is listed but charged nothing. A street that is present
      // as empty text does not come here and is charged.
      for (int c = 11; c <= 18; ++c) z[c] = kNull;
    } else if (p.Schiffsart && (*p.Schiffsart == u"Gondel" || *p.Schiffsart == u"Gondel_R")) {
      // A flat tax whatever the area: 200 at 8 per cent gives 16 tax and 216 in columns 14 and 18.
      // The discount column stays blank.
      const double g = *p.Schiffsart == u"Gondel" ? e.gd1 : e.gd2;
      const double mwst1 = g / 100 * e.mwst;
      const double total = mwst1 + g;
      z[11] = T(g);
      z[13] = T(mwst1);
      z[14] = T(total);
      z[15] = z[16] = z[17] = kNull;
      z[18] = T(total);
    } else {
      const double basis = flaeche * e.rate;
      double mwst1 = 0, total = 0;
      // The postcode must match exactly. With 30 square metres at 3, 10 per cent discount and 8
      // per cent tax: 90 less 9 is 81, tax 6.48, total 87.48. The tax is taken after the discount.
      if (!e.rabattPostleitzahl.isEmpty() && p.PPlz && *p.PPlz == e.rabattPostleitzahl) {
        const double rabatt = flaeche * e.rate / 100 * e.rabatt;
        mwst1 = (basis - rabatt) / 100 * e.mwst;
        total = basis - rabatt + mwst1;
        z[12] = u'-' + T(rabatt);
      } else {
        mwst1 = flaeche * e.rate / 100 * e.mwst;
        total = basis + mwst1;
      }
      // The column shows the fee before the discount, which stands in column 12 with its minus
      // sign.
      z[11] = T(basis);
      z[13] = T(mwst1);
      z[14] = T(total);
      // The discount does not touch the operating fee: 30 square metres, factor 1.5 and rate 2
      // give 90, with 8 per cent tax 97.2.
      const double betrieb = flaeche * faktor * e.betrieb;
      const double mwst2 = flaeche * faktor * e.betrieb / 100 * e.mwst;
      const double betriebTotal = mwst2 + betrieb;
      z[15] = T(betrieb);
      z[16] = T(mwst2);
      z[17] = T(betriebTotal);
      z[18] = T(total + betriebTotal);
    }
    liste.zeilen.push_back(std::move(z));
  }
  return liste;
}

}  // namespace fees

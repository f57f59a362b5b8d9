/*
 * Moves the CHF fees of pending guest receipts into the journal in one collective entry and marks
 * those receipts. OffeneGastgebuehrenLesen takes a snapshot, UebertragungsFrage words the question
 * from it, and the same snapshot must come back as `gefragt`, because GastgebuehrenUebertragen
 * compares it with fresh reads before it writes. Entry and marks share one transaction; the export
 * date file follows after the commit.
 */
#include "guests/model/Gastgebuehrenuebertragung.h"

#include "guests/model/Gastbeleg.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Vb.h"

#include <cmath>

namespace guests {

namespace {

const QString kDatumsdatei = QStringLiteral("vrsgexpdatg.ini");
constexpr int kGebuehrenposition = 5;

// Null and the empty text both mean pending, so a receipt leaves this set as soon as the transfer
// writes 'JA'.
const QString kOffen = QStringLiteral("(Uebertragen IS NULL OR Uebertragen = '')");

// A CHF fee text in whole cents (rounded to two decimals); no number counts 0.
int64_t Rappen(const db::Value& v) {
  if (v.isNull()) return 0;
  double d = 0;
  if (!vb::ParseBetrag(v.toString(), &d) || !std::isfinite(d)) return 0;
  // llround is needed because the product can fall just under the whole cent: 1.15 * 100 gives
  // 114.99999999999999, which a plain cast would turn into 114.
  return static_cast<int64_t>(std::llround(vb::Round(d, 2) * 100.0));
}

// The pending receipts and their CHF fees, read once.
OffeneGastgebuehren OffeneLesen(const db::Database& g) {
  OffeneGastgebuehren o;
  // Beleg is the key of each entry and GebuehrCHF its only compared value, hence column 0 in Wert
  // below. The fixed order makes two reads comparable.
  o.stand = core::Listenstand::Lesen(g, {QStringLiteral("GebuehrCHF")},
                                     QStringLiteral("SELECT Beleg, GebuehrCHF FROM gaeste WHERE ") + kOffen +
                                         QStringLiteral(" ORDER BY Beleg"));
  o.belege = static_cast<int>(o.stand.Anzahl());
  for (qsizetype i = 0; i < o.stand.Anzahl(); ++i) {
    const db::Value chf = o.stand.Wert(i, 0);
    // Only a Null or blank fee makes a EUR receipt; a fee of "0,00" is a CHF receipt that adds
    // nothing.
    if (chf.isNull() || chf.toString().trimmed().isEmpty())
      ++o.euroBelege;
    else
      o.rappen += Rappen(chf);
  }
  return o;
}

// The pending receipts as the question names them.
QString Offenbestand(const OffeneGastgebuehren& o) {
  QString t = QStringLiteral("%1 Belege mit zusammen CHF %2").arg(o.belege).arg(Rappentext(o.rappen));
  if (o.euroBelege > 0) t += QStringLiteral(", davon %1 EUR-Belege").arg(o.euroBelege);
  return t;
}

}  // namespace

QString Rappentext(int64_t rappen) { return vb::FormatBetrag(static_cast<double>(rappen) / 100.0); }

std::optional<OffeneGastgebuehren> OffeneGastgebuehrenLesen(QString* fehler) {
  try {
    return OffeneLesen(GaesteOeffnen());
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
    return std::nullopt;
  }
}

QString UebertragungsFrage(const OffeneGastgebuehren& o) {
  QString t = QStringLiteral("%1 Belege mit zusammen CHF %2 ins Journal übertragen?").arg(o.belege).arg(Rappentext(o.rappen));
  if (o.euroBelege > 0)
    t += QStringLiteral("\n\n%1 EUR-Belege werden ohne Buchung als übertragen markiert.").arg(o.euroBelege);
  return t;
}

Gastuebertragung GastgebuehrenUebertragen(const QString& datenverzeichnis, const QDate& heute,
                                          const OffeneGastgebuehren& gefragt) {
  Gastuebertragung e;
  try {
    db::Database g = GaesteOeffnen();
    // the receipts as asked about, or nothing: `o` holds them as they are now
    OffeneGastgebuehren o;
    // Each call replaces `o` with the current state and, on a difference, fills e.geaendert, so
    // the caller only has to return `e`.
    const auto pruefen = [&] {
      o = OffeneLesen(g);
      const core::Listenabweichung a = gefragt.stand.Vergleichen(o.stand, core::Listenstand::Umfang::Genau);
      if (!a.Leer()) {
        const auto name = [](const db::Value& n) { return QStringLiteral("Beleg ") + n.toString(); };
        e.geaendert = core::UebertragungAbgelehnt(a, QStringLiteral("Belege"), name,
                                                  QStringLiteral("Nicht mehr offen (übertragen oder storniert)"),
                                                  Offenbestand(o)) +
                      QStringLiteral(" Bitte übertragen Sie erneut.");
      }
      return a.Leer();
    };
    // before the journal's file is opened (or made where there is none)
    if (!pruefen() || o.belege == 0) return e;
    // Declared before the transaction, so it is destroyed after it on every way out of the block.
    journal::VrsgAnhang vrsg(g, datenverzeichnis);
    db::Transaktion t(g);
    // again inside the transaction: what another workstation did meanwhile refuses the transfer
    if (!pruefen()) return e;
    // A sum of 0 skips the entry, leaving journalNr at 0, but the receipts below are still marked.
    if (o.rappen != 0) {
      const journal::Sammelbuchung b = journal::SammelbuchungBuchen(
          g, vrsg.alias(), datenverzeichnis, kGebuehrenposition,
          QStringLiteral("kont.ini, Eintrag 5 (Gebühren Gästeliegeplätze): "), QStringLiteral("HM-Gästeabrechnung vom "),
          QStringLiteral("Gästeabrechnung:"), o.stand.Schluesselliste(), o.rappen, heute);
      e.anschriftHinweis = b.anschriftHinweis;
      // Returning here skips the commit, so neither an entry nor a mark remains.
      if (!b.fehler.isEmpty()) {
        e.fehler = b.fehler;
        return e;
      }
      e.journalNr = b.journalNr;
      e.rappen = o.rappen;
    }
    // exactly the receipts asked about, by their numbers
    QStringList nummern;
    for (const db::Value& n : o.stand.Schluesselliste()) nummern << QString::number(n.toLongLong());
    // The numbers travel as one JSON array in a single parameter, such as [12,15], so the
    // statement stays the same for any number of receipts. Selecting by number instead of by
    // kOffen ties the marks to the list that was summed.
    g.Execute(QStringLiteral("UPDATE gaeste SET Uebertragen = 'JA' WHERE Beleg IN (SELECT value FROM json_each(?))"),
              {db::Value(u'[' + nummern.join(u',') + u']')});
    t.commit();
    e.belege = o.belege;
  } catch (const db::Fehler& f) {
    // Drops a journal number and sum already filled in, since without the commit they describe
    // nothing stored.
    e = Gastuebertragung{};
    e.fehler = f.meldung();
    return e;
  }
  QString fehler;
  // The transfer is already committed here, so a failure goes to datumFehler and leaves ok() true.
  if (!journal::ExportdatumSchreiben(datenverzeichnis, kDatumsdatei, heute, &fehler)) e.datumFehler = fehler;
  return e;
}

QString LetzteUebertragungLesen(const QString& datenverzeichnis, QString* meldung) {
  return journal::ExportdatumLesen(datenverzeichnis, kDatumsdatei, meldung);
}

}  // namespace guests

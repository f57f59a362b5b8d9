#include "guests/model/Gastgebuehrenuebertragung.h"

#include "guests/model/Gastbeleg.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Vb.h"

#include <QCryptographicHash>
#include <cmath>
#include <vector>

namespace guests {

namespace {

const QString kDatumsdatei = QStringLiteral("vrsgexpdatg.ini");
constexpr int kGebuehrenposition = 5;

const QString kOffen = QStringLiteral("(Uebertragen IS NULL OR Uebertragen = '')");

// A CHF fee text in whole cents (rounded to two decimals); no number counts 0.
int64_t Rappen(const db::Value& v) {
  if (v.isNull()) return 0;
  double d = 0;
  if (!vb::ParseBetrag(v.toString(), &d) || !std::isfinite(d)) return 0;
  return static_cast<int64_t>(std::llround(vb::Round(d, 2) * 100.0));
}

struct Offen {
  OffeneGastgebuehren summe;
  std::vector<int64_t> belege;
};

Offen OffeneLesen(const db::Database& g) {
  Offen o;
  g.Lesen(QStringLiteral("SELECT Beleg, GebuehrCHF FROM gaeste WHERE ") + kOffen + QStringLiteral(" ORDER BY Beleg"),
          {}, [&](const std::vector<db::Value>& z) {
            o.belege.push_back(z[0].toLongLong());
            ++o.summe.belege;
            if (z[1].isNull() || z[1].toString().trimmed().isEmpty())
              ++o.summe.euroBelege;
            else
              o.summe.rappen += Rappen(z[1]);
          });
  return o;
}

}  // namespace

QString Rappentext(int64_t rappen) { return vb::FormatBetrag(static_cast<double>(rappen) / 100.0); }

std::optional<OffeneGastgebuehren> OffeneGastgebuehrenLesen(QString* fehler) {
  try {
    return OffeneLesen(GaesteOeffnen()).summe;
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

Gastuebertragung GastgebuehrenUebertragen(const QString& datenverzeichnis, const QDate& heute) {
  Gastuebertragung e;
  try {
    db::Database g = GaesteOeffnen();
    // no receipt open: the journal's file is not opened (nor made where there is none)
    if (OffeneLesen(g).belege.empty()) return e;
    journal::VrsgAnhang vrsg(g, datenverzeichnis);
    db::Transaktion t(g);
    // again inside the transaction: what another workstation transferred meanwhile is gone
    const Offen o = OffeneLesen(g);
    if (o.belege.empty()) return e;
    if (o.summe.rappen != 0) {
      const journal::Kontonummern konten = journal::KontenLesen(datenverzeichnis);
      if (!konten.fehler.isEmpty()) {
        e.fehler = journal::MitFolge(QStringLiteral("kont.ini, Eintrag 5 (Gebühren Gästeliegeplätze): ") + konten.fehler,
                                     QStringLiteral("es wurde nichts übertragen."));
        return e;
      }
      const journal::Verwaltungsanschrift a = journal::VerwaltungsanschriftLesen(datenverzeichnis, &e.anschriftHinweis);
      journal::Journalbuchung b;
      b.name = QStringLiteral("HM-Gästeabrechnung vom ") + vb::FormatDatum(heute);
      b.adresse = a.strasse;
      b.plz = a.plz;
      b.ort = a.ort;
      const double summe = static_cast<double>(o.summe.rappen) / 100.0;
      b.position(kGebuehrenposition) = {konten.nummer(kGebuehrenposition), db::Value(QStringLiteral("1")),
                                        db::Value(summe), db::Value(summe)};
      b.datum = heute;
      // the source is the set of receipts the entry covers
      QByteArray nummern;
      for (int64_t n : o.belege) nummern += QByteArray::number(static_cast<qlonglong>(n)) + ',';
      b.quelle = QStringLiteral("Gästeabrechnung:") +
                 QString::fromLatin1(QCryptographicHash::hash(nummern, QCryptographicHash::Sha1).toHex());
      const journal::Buchungsergebnis r = journal::Buchen(g, vrsg.alias(), {b});
      if (!r.ok()) {
        e.fehler = r.fehler;
        return e;
      }
      e.journalNr = r.nummern.value(0);
      e.rappen = o.summe.rappen;
    }
    // the transaction holds the file since the selection: the same rows are still pending
    g.Execute(QStringLiteral("UPDATE gaeste SET Uebertragen = 'JA' WHERE ") + kOffen);
    t.commit();
    e.belege = static_cast<int>(o.belege.size());
  } catch (const db::Fehler& f) {
    e = Gastuebertragung{};
    e.fehler = f.meldung();
    return e;
  }
  QString fehler;
  if (!journal::ExportdatumSchreiben(datenverzeichnis, kDatumsdatei, heute, &fehler)) e.datumFehler = fehler;
  return e;
}

QString LetzteUebertragungLesen(const QString& datenverzeichnis, QString* meldung) {
  return journal::ExportdatumLesen(datenverzeichnis, kDatumsdatei, meldung);
}

}  // namespace guests

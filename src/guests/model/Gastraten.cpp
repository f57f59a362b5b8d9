#include "guests/model/Gastraten.h"

#include "journal/model/Gebuehrendateien.h"

namespace guests {

namespace {

// A rate item as a number; a missing item or one that is no number counts 0.
double Satz(const journal::Gebuehrenposten& g, int k) { return ZahlAusText(g.item(k).trimmed()).value_or(0.0); }

}  // namespace

Gastraten GastratenLesen(const QString& datenverzeichnis, QStringList* meldungen) {
  Gastraten r;
  const journal::Gebuehrenposten gebq = journal::GebQLesen(datenverzeichnis);
  r.gast.vorsaison = Satz(gebq, 8);
  r.gast.vorsaisonUeber8 = Satz(gebq, 9);
  r.gast.hauptsaison = Satz(gebq, 10);
  r.gast.proMeter = Satz(gebq, 11);
  const journal::Gebuehrenposten geb2 = journal::Gebuehren2Lesen(datenverzeichnis);
  r.tagessatzCHF = Satz(geb2, 9);
  r.breiteCHF = Satz(geb2, 10);
  r.euro.tagessatz = Satz(geb2, 12);
  r.euro.breite = Satz(geb2, 13);
  r.laenge15CHF = Satz(geb2, 14);
  r.euro.laenge15 = Satz(geb2, 15);
  r.gondelCHF = Satz(geb2, 16);
  r.euro.gondel = Satz(geb2, 17);
  if (meldungen) {
    if (!gebq.fehler.isEmpty()) *meldungen << gebq.fehler;
    if (!geb2.fehler.isEmpty()) *meldungen << geb2.fehler;
  }
  return r;
}

}  // namespace guests

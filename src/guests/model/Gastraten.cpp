/*
 * Collects the guest rates from two fee files into one Gastraten value. Each item goes through the
 * same conversion, which yields 0 where no number can be read, so the caller gets a complete set
 * of rates and learns of problems only through `meldungen`.
 */
#include "guests/model/Gastraten.h"

#include "journal/model/Gebuehrendateien.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"

namespace guests {

Gastraten GastratenLesen(const QString& datenverzeichnis, QStringList* meldungen) {
  Gastraten r;
  const QString nullFolge = QStringLiteral("der Satz zählt als 0.");
  // A rate item as a number; a missing or empty item counts 0, so does one that is no number,
  // which is named (a damaged file's bytes are no rate)
  auto satz = [&](const journal::Gebuehrenposten& g, const char16_t* datei, int k) {
    // Trimming first makes an item of blanks count as empty, which gives 0 without a message. With
    // `meldungen` null a bad item also becomes 0 silently.
    const QString text = g.item(k).trimmed();
    if (const std::optional<double> z = ZahlAusText(text)) return *z;
    if (!text.isEmpty() && meldungen)
      *meldungen << vb::Einstellungsdatei::EintragFalsch(vb::DateiFinden(datenverzeichnis, QString::fromUtf16(datei)), k,
                                                        text, QStringLiteral("keine Zahl"), nullFolge);
    return 0.0;
  };
  const journal::Gebuehrenposten gebq = journal::GebQLesen(datenverzeichnis);
  r.gast.vorsaison = satz(gebq, u"GebQ.ini", 8);
  r.gast.vorsaisonUeber8 = satz(gebq, u"GebQ.ini", 9);
  r.gast.hauptsaison = satz(gebq, u"GebQ.ini", 10);
  r.gast.proMeter = satz(gebq, u"GebQ.ini", 11);
  const journal::Gebuehrenposten geb2 = journal::Gebuehren2Lesen(datenverzeichnis);
  // CHF and EUR items alternate irregularly: 9 and 10 are CHF, 12 and 13 EUR, then 14/15 and 16/17
  // are CHF/EUR pairs. Item 11 is not read here.
  r.tagessatzCHF = satz(geb2, u"gebuehren2.ini", 9);
  r.breiteCHF = satz(geb2, u"gebuehren2.ini", 10);
  r.euro.tagessatz = satz(geb2, u"gebuehren2.ini", 12);
  r.euro.breite = satz(geb2, u"gebuehren2.ini", 13);
  r.laenge15CHF = satz(geb2, u"gebuehren2.ini", 14);
  r.euro.laenge15 = satz(geb2, u"gebuehren2.ini", 15);
  r.gondelCHF = satz(geb2, u"gebuehren2.ini", 16);
  r.euro.gondel = satz(geb2, u"gebuehren2.ini", 17);
  if (meldungen) {
    const QString folge = QStringLiteral("die Sätze aus ihr zählen als 0.");
    // File errors are appended after the messages about single items.
    if (!gebq.fehler.isEmpty()) *meldungen << vb::MitFolge(gebq.fehler, folge);
    if (!geb2.fehler.isEmpty()) *meldungen << vb::MitFolge(geb2.fehler, folge);
  }
  return r;
}

}  // namespace guests

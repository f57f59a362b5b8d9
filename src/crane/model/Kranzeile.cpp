/*
 * Holds the arithmetic of the booking mask, working on texts. Zahl decides what counts as a
 * number, and Betrag, ZeilenPruefen and Gesamt all rely on it, so a text refused there is neither
 * priced nor summed. The four functions for chosen and typed input each update one line after a
 * user action. Gesamt adds the stored amounts, so it has to run after the lines are updated.
 */
#include "crane/model/Kranzeile.h"

#include "platform/vb/Vb.h"

#include <cmath>

namespace crane {

// wert is written only on success, so callers keep their preset value after a false.
bool Zahl(const QString& text, double* wert) {
  if (!vb::IsNumeric(text)) return false;
  double v = 0;
  if (!vb::ParseBetrag(text, &v)) {
    // an exponent form ParseBetrag does not take ("1,5E-05"); one whose exponent does not fit
    // ("1e309") is no number (read by its leading part it would bill "1")
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    v = t.toDouble(&ok);
    if (!ok) return false;
  }
  if (!std::isfinite(v)) return false;
  *wert = v;
  return true;
}

QString Zahltext(double wert) { return vb::CStr(wert); }

QString Betrag(const QString& menge, const QString& preis) {
  double m = 0;
  double p = 0;
  if (!Zahl(menge, &m) || !Zahl(preis, &p)) return {};
  return Zahltext(m * p);
}

namespace {

void Betraege(Kranzeile& z) {
  z.chfBetrag = Betrag(z.menge, z.chfPreis);
  z.eurBetrag = Betrag(z.menge, z.eurPreis);
}

}  // namespace

void ArtikelGewaehlt(Kranzeile& z, const QList<Artikelpreis>& katalog) {
  // The quantity is filled in even when no catalogue row matches. The amounts are recalculated
  // only on a match.
  if (z.menge.isEmpty()) z.menge = QStringLiteral("1");
  for (const Artikelpreis& a : katalog) {
    if (a.name != z.artikel) continue;
    z.chfPreis = a.chf;
    z.eurPreis = a.eur;
    Betraege(z);
  }
}

void ArtikelGetippt(Kranzeile& z) {
  if (!z.artikel.isEmpty()) return;
  // Resetting the whole line clears both currencies at once, including any field added to
  // Kranzeile later.
  z = Kranzeile{};
}

bool MengeGewaehlt(Kranzeile& z) {
  if (z.artikel.isEmpty()) {
    z.menge.clear();
    return false;
  }
  Betraege(z);
  return true;
}

void MengeGetippt(Kranzeile& z) {
  if (z.chfPreis.isEmpty()) return;
  if (z.menge.isEmpty()) z.menge = QStringLiteral("1");
  Betraege(z);
}

QString ZeilenPruefen(const Kranzeilen& zeilen) {
  // Fields are tested in the order quantity, CHF, EUR, and the first bad one ends the search. A
  // quantity "x" for "Kran" on the second line is reported as "Zeile 2 (Kran): Die Menge „x“ ist
  // keine Zahl".
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const Kranzeile& z = zeilen[i];
    const std::pair<QString, QString> felder[] = {{QStringLiteral("Die Menge"), z.menge},
                                                  {QStringLiteral("Der CHF-Preis"), z.chfPreis},
                                                  {QStringLiteral("Der EUR-Preis"), z.eurPreis}};
    for (const auto& [was, text] : felder) {
      double wert = 0;
      if (text.isEmpty() || Zahl(text, &wert)) continue;
      const QString zeile = z.artikel.isEmpty() ? QStringLiteral("Zeile %1").arg(i + 1)
                                                : QStringLiteral("Zeile %1 (%2)").arg(i + 1).arg(z.artikel);
      return QStringLiteral("%1: %2 „%3“ ist keine Zahl; es wurde nichts gebucht.").arg(zeile, was, text);
    }
  }
  return {};
}

Gesamtpreise Gesamt(const Kranzeilen& zeilen) {
  double chf = 0;
  double eur = 0;
  for (const Kranzeile& z : zeilen) {
    double v = 0;
    if (Zahl(z.chfBetrag, &v)) chf += v;
    if (Zahl(z.eurBetrag, &v)) eur += v;
  }
  // Rounding comes after adding: two amounts of 2,475 give 4,95, not the sum of two rounded
  // values. It also comes before the test for 0, so a sum that rounds to nothing gives the empty
  // text.
  chf = vb::AufCent(chf);
  eur = vb::AufCent(eur);
  return {chf == 0 ? QString() : Zahltext(chf), eur == 0 ? QString() : Zahltext(eur)};
}

}  // namespace crane

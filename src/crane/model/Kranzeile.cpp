#include "crane/model/Kranzeile.h"

#include "platform/vb/Vb.h"

namespace crane {

bool Zahl(const QString& text, double* wert) {
  if (!vb::IsNumeric(text)) return false;
  double v = 0;
  if (!vb::ParseBetrag(text, &v)) {
    // an exponent form ParseBetrag does not take ("1,5E-05")
    QString t = text.trimmed();
    t.replace(u',', u'.');
    v = vb::Val(t);
  }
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

Gesamtpreise Gesamt(const Kranzeilen& zeilen) {
  double chf = 0;
  double eur = 0;
  for (const Kranzeile& z : zeilen) {
    double v = 0;
    if (Zahl(z.chfBetrag, &v)) chf += v;
    if (Zahl(z.eurBetrag, &v)) eur += v;
  }
  return {chf == 0 ? QString() : Zahltext(chf), eur == 0 ? QString() : Zahltext(eur)};
}

}  // namespace crane

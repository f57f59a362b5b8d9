/*
 * Works out season, fee and nights of a guest stay as pure functions on values passed in, with no
 * state kept between calls. IstHauptsaison picks the season that Gastgebuehr then takes as a flag,
 * while EuroSatz picks the rate that EuroGebuehr multiplies.
 */
#include "guests/model/Gastgebuehr.h"

#include "platform/vb/Vb.h"

#include <QRegularExpression>

namespace guests {

bool IstHauptsaison(const QDate& ankunft, const QDate& heute) {
  // The bounds take their year from heute: with heute 30 Dec 2024, an arrival on 1 June 2025 lies
  // after 30 Sep 2024 and counts as off-season.
  const QDate von(heute.year(), 5, 1);
  const QDate bis(heute.year(), 9, 30);
  return ankunft >= von && ankunft <= bis;
}

double Gastgebuehr(const Gastsaetze& s, bool hauptsaison, bool ueber8m, int naechte, int zusatzMeter) {
  double gebuehr = 0;
  if (hauptsaison) {
    gebuehr = vb::Round(s.hauptsaison * naechte, 2);
  } else {
    gebuehr = s.vorsaison * naechte;
    if (ueber8m) gebuehr += s.vorsaisonUeber8;
    gebuehr = vb::Round(gebuehr, 2);
  }
  // With vorsaison 10, vorsaisonUeber8 5 and proMeter 4, three off-season nights over 8 m and 2
  // extra metres give 35 + 8 = 43.
  return vb::Round(gebuehr + s.proMeter * zusatzMeter, 2);
}

QString BetragText(double betrag) { return vb::Format(betrag, QStringLiteral("0.00")); }

std::optional<double> ZahlAusText(const QString& text) {
  double wert = 0;
  if (!vb::ParseBetrag(text, &wert)) return std::nullopt;
  return wert;
}

std::optional<int> GanzzahlAusText(const QString& text) {
  // At most five digits, so toInt cannot overflow; a sign or a decimal part is refused.
  static const QRegularExpression muster(QStringLiteral("^\\s*\\d{1,5}\\s*$"));
  if (!muster.match(text).hasMatch()) return std::nullopt;
  return text.trimmed().toInt();
}

double EuroSatz(const Eurosaetze& s, bool ueber8m, bool ueber15m, bool gondel) {
  double r = s.tagessatz;
  if (ueber8m) r = s.breite;
  if (ueber15m) r = s.laenge15;
  if (gondel) r = s.gondel;
  return r;
}

QString ZahlText(double wert) { return vb::CStr(wert); }

double EuroGebuehr(int naechte, double satz) { return vb::Round(naechte * satz, 2); }

QDate Abreise(const QDate& ankunft, int naechte) { return ankunft.addDays(naechte); }

int NaechteBis(const QDate& ankunft, const QDate& abreise) {
  const qint64 tage = ankunft.daysTo(abreise);
  return tage >= 1 ? static_cast<int>(tage) : 0;
}

}  // namespace guests

#include "journal/model/Journalfilter.h"

#include "berth/model/Gebuehren.h"
#include "journal/schema/VrsgSchema.h"
#include "platform/vb/Vb.h"

namespace journal {

namespace {

const QString kVerechnen = QStringLiteral("Verechnen");

// A cell that is no number counts as empty.
bool Zahl(const QString& text, double* wert) { return !text.isEmpty() && vb::ParseBetrag(text, wert); }
double Wert(const QString& text) {
  double w = 0;
  return Zahl(text, &w) ? w : 0;
}
// An empty cell (or one that is no number) becomes "0".
double Auffuellen(QStringList& z, int spalte) {
  double w = 0;
  if (!Zahl(z[spalte], &w)) z[spalte] = QStringLiteral("0");
  return w;
}
QString Gerundet(double betrag) { return vb::Format(vb::Round(betrag, 2), QStringLiteral("0.00")); }
double Aufschlag(const QStringList& z, double betrag) { return berth::IstEinheimisch(z[jsp::Status]) ? betrag : betrag / 100 * 120; }
void Addieren(const QString& betrag, double& summe) { summe += Wert(betrag); }

}  // namespace

QString NamensfilterText(const QString& eingabe) {
  static const QString klein = QStringLiteral("qwertzuiopüasdfghjklöäyxcvbnm");
  if (eingabe.size() == 1 && klein.contains(eingabe[0])) return eingabe.toUpper();
  return eingabe;
}

QStringList Filterhaefen() { return {QStringLiteral("Bootshafen Nerrau"), QStringLiteral("Kursschifffahrtshafen")}; }

void BetraegeNeuRechnen(QStringList& z, std::array<double, 10>& summen) {
  while (z.size() < jsp::VRSGExport + 1) z << QString();
  const bool verechnen = z[jsp::Res4] == kVerechnen;
  for (int k = 1; k <= 10; ++k) {
    const int m = jsp::Menge(k), p = jsp::Einzelpreis(k), b = jsp::Betrag(k);
    double gespeichert = 0;
    const bool hatBetrag = Zahl(z[b], &gespeichert);
    const QString vorher = hatBetrag ? z[b] : QString();
    if (k == 1) {
      const double berechnet = Auffuellen(z, jsp::PFlaeche) * Auffuellen(z, p) * Auffuellen(z, m);
      z[b] = verechnen ? Gerundet(Aufschlag(z, berechnet)) : QStringLiteral("0");
      if (vorher != QStringLiteral("0")) z[b] = vorher;
    } else if (k == 2 || k == 7) {
      // position 7, the dry berths: without the area; a stored "0" counts as empty there
      const double berechnet = k == 2 ? Auffuellen(z, jsp::PFlaeche) * Auffuellen(z, p) * Auffuellen(z, m)
                                      : Auffuellen(z, p) * Auffuellen(z, m);
      const bool leer = vorher.isEmpty() || (k == 7 && vorher == QStringLiteral("0"));
      if (!leer) z[b] = verechnen ? vorher : QStringLiteral("0");
      else z[b] = verechnen ? Gerundet(Aufschlag(z, berechnet)) : QString();
    } else {
      const double betrag = Auffuellen(z, m) * Auffuellen(z, p);
      z[b] = vb::CStr(betrag);
    }
    Addieren(z[b], summen[static_cast<size_t>(k - 1)]);
  }
}

double Periodenauswertung::gesamt() const {
  double s = 0;
  for (double t : summen) s += t;
  // ten totals of whole cents: their double sum carries noise; to the cent as the journal
  // rounds its amounts (a half to the even digit)
  return vb::Round(s, 2);
}

Periodenauswertung PeriodeAuswerten(const QList<QStringList>& journal, const QDate& von, const QDate& bis) {
  Periodenauswertung a;
  const QDateTime anfang(von, QTime(0, 0)), ende(bis, QTime(0, 0));
  for (const QStringList& z : journal) {
    const QString datum = z.value(jsp::UebergabeDatum);
    if (datum == QStringLiteral("0")) continue;
    const QDateTime d = vb::ParseDatumZeit(datum);
    if (!d.isValid() || d < anfang || d > ende) continue;
    a.zeilen << z;
  }
  if (a.zeilen.isEmpty()) return a;
  QStringList gesamt;
  for (int c = 0; c <= jsp::VRSGExport; ++c) gesamt << QString();
  a.zeilen << gesamt;
  std::array<double, 10> summen{};
  for (QStringList& z : a.zeilen) BetraegeNeuRechnen(z, summen);
  QStringList& summenzeile = a.zeilen.last();
  summenzeile[jsp::Name] = QStringLiteral("Gesamt");
  for (int k = 1; k <= 10; ++k) {
    // to the cent with the tie to the even digit (0.125 gives 0.12), as the period list rounds
    a.summen[static_cast<size_t>(k - 1)] = vb::Round(summen[static_cast<size_t>(k - 1)], 2);
    summenzeile[jsp::Betrag(k)] = vb::CStr(a.summen[static_cast<size_t>(k - 1)]);
  }
  return a;
}

}  // namespace journal

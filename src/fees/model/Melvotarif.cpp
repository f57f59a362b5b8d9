#include "fees/model/Melvotarif.h"

#include "berth/model/Gebuehren.h"
#include "fees/model/Tolmtarif.h"
#include "fees/model/Zahlen.h"
#include "fees/schema/BKPSchema.h"
#include "platform/db/Database.h"
#include "platform/db/Fehler.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>
#include <QSet>
#include <array>
#include <charconv>
#include <cmath>

namespace fees {

namespace {

const QString kKA = QStringLiteral("k.A.");
const QString kT = QStringLiteral("T");
const QString kP = QStringLiteral("P");
const QString kFehlend = QStringLiteral("Fehlende Angaben");

// The class factor's box of the calculator, or empty for a class without one.
QString Faktorbox(const QString& klasse) {
  if (klasse == QStringLiteral("2.00 K")) return QStringLiteral("Text2");
  if (klasse == QStringLiteral("2.25 K")) return QStringLiteral("Text3");
  if (klasse == QStringLiteral("2.50 K")) return QStringLiteral("Text4");
  if (klasse == kP) return QStringLiteral("Text5");
  return {};
}

// The pile berths' band of an area: under 40, 40 up to under 50, 50 and more.
int Band(double flaeche) { return flaeche < 40 ? 0 : (flaeche < 50 ? 1 : 2); }

// The rent of a base amount by the category's factor, in the order of operations of the
// tariff: twice, the mean of twice and once, or once.
double Miete(double basis, double faktor) {
  if (faktor == 2) return basis * 2;
  if (faktor == 1.5) return (basis * 2 + basis) / 2;
  return basis;
}

// What the general text form of v reads back as (15 significant digits), without the text;
// nullopt where that text is no number (infinity, NaN).
// - Shortest digits of 15 or fewer read back as v itself.
// - Otherwise v rounded to 15 digits. Where v lies exactly halfway between two 15-digit
//   values (its exact digits are 16, the last a 5), the text form rounds the half up and the
//   library's rounding to even would differ: that rare value takes the way through the text.
std::optional<double> ZurueckGelesen(double v) {
  if (!std::isfinite(v)) return N(T(v));
  if (v == 0) return 0.0;
  if ((std::fabs(v) < 1e15 && v == std::trunc(v)) || vb::Hundertstel(v)) return v;
  char puffer[40];
  auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::scientific);
  int ziffern = 0;
  char letzte = 0;
  for (const char* p = puffer; p < r.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') {
      ++ziffern;
      letzte = *p;
    }
  if (ziffern <= 15) return v;
  if (ziffern == 16 && letzte == '5') return N(T(v));
  r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::scientific, 14);
  double gelesen = v;
  std::from_chars(puffer, r.ptr, gelesen);
  return gelesen;
}

// An amount of the yearly list: rounded to two places, with two decimals ("262,50").
QString Betragstext(double v) { return vb::FormatBetrag(vb::Round(v, 2)); }

}  // namespace

const QStringList& Kategorien() {
  static const QStringList k = {QStringLiteral("Einkäufer"),          QStringLiteral("Einheimischer"),
                                QStringLiteral("Auswärtiger"),        QStringLiteral("Eignergemeinschaft EE"),
                                QStringLiteral("Eignergemeinschaft AE"), QStringLiteral("Gewerbler")};
  return k;
}

std::optional<double> Kategoriefaktor(const QString& kategorie) {
  static const double f[6] = {2, 1, 2, 1, 1.5, 1};
  // a resident pays the residents' factor in either form the berth table holds
  const qsizetype i = berth::IstEinheimisch(kategorie) ? 1 : Kategorien().indexOf(kategorie);
  if (i < 0) return std::nullopt;
  return f[i];
}

QString Boxbeschriftung(const QString& box) {
  static const QHash<QString, QString> l = {
      {QStringLiteral("Text1"), QStringLiteral("Mietzins/m2 WasserPlatzfläche generell:")},
      {QStringLiteral("Text2"), QStringLiteral("2.00 m Kettenplatz")},
      {QStringLiteral("Text3"), QStringLiteral("2.25 m Kettenplatz")},
      {QStringLiteral("Text4"), QStringLiteral("2.50 m Kettenplatz")},
      {QStringLiteral("Text5"), QStringLiteral("sämtliche Pfahlplätze")},
      {QStringLiteral("Text6"), QStringLiteral("Trockenliegeplätze/cm Bootsbreite")},
      {QStringLiteral("Text8"), QStringLiteral("Betriebspauschale für Kettenliegeplätze")},
      {QStringLiteral("Text12"), QStringLiteral("PlatzLänge:")},
      {QStringLiteral("Text13"), QStringLiteral("PlatzBreite:")},
      {QStringLiteral("Text20"), QStringLiteral("Bootsbreite")},
      {QStringLiteral("Text24"), QStringLiteral("Betriebspauschale Pfahlplätze 0-39,99m2")},
      {QStringLiteral("Text39"), QStringLiteral("Betriebspauschale Pfahlplätze 40-49,99m2")},
      {QStringLiteral("Text40"), QStringLiteral("Betriebspauschale Pfahlplätze 50-55,99m2")},
      {QStringLiteral("Text27"), QStringLiteral("Total exkl. MwSt.")},
      {QStringLiteral("Text29"), QStringLiteral("Gesamt ohne BP.")},
      {QStringLiteral("Text38"), QStringLiteral("MwSt in %")},
  };
  return l.value(box, box);
}

QString Ortsangabe(const QString& ort) {
  if (ort.isEmpty()) return kKA;
  return ort == QStringLiteral("Valmsee") ? QStringLiteral("Einheimisch") : QStringLiteral("Auswärtig");
}

RechnerErgebnis Berechne(Boxen& b) {
  RechnerErgebnis r;
  auto nur = [&r](const QString& m) {
    r.meldungen << m;
    return r;
  };
  const QString klasse = b.value(QStringLiteral("Text18"));
  if (klasse == kKA) return nur(kFehlendeAngaben);
  QString noetig;
  if (klasse == kT) {
    noetig = QStringLiteral("Text20");
  } else {
    if (b.value(QStringLiteral("Text25")) == kKA || b.value(QStringLiteral("Text12")) == kKA)
      return nur(kFehlendeAngaben);
    noetig = QStringLiteral("Text13");
  }
  if (b.value(noetig) == kKA) return nur(kFehlendeAngaben);

  const QString kategorie = b.value(QStringLiteral("Text25"));
  const std::optional<double> faktor = Kategoriefaktor(kategorie);
  const QString faktorbox = Faktorbox(klasse);
  const bool bekannt = klasse == kT || !faktorbox.isEmpty();

  // every box the rule reads must hold a number before anything changes
  QHash<QString, double> n;
  auto zahlen = [&](const QStringList& boxen) -> bool {
    for (const QString& box : boxen) {
      const std::optional<double> v = N(b.value(box));
      if (!v) {
        r.meldungen << QStringLiteral("Bei \"%1\" steht keine Zahl (\"%2\"); es wurde nichts berechnet.")
                           .arg(Boxbeschriftung(box), b.value(box));
        return false;
      }
      n[box] = *v;
    }
    return true;
  };
  const QStringList flaechenboxen = {QStringLiteral("Text13"), QStringLiteral("Text12")};
  static const QString kBand[3] = {QStringLiteral("Text24"), QStringLiteral("Text39"), QStringLiteral("Text40")};
  if (klasse == kT) {
    if (faktor && !zahlen({QStringLiteral("Text6"), QStringLiteral("Text20")})) return r;
  } else if (!faktorbox.isEmpty()) {
    if ((klasse == kP || faktor) && !zahlen(flaechenboxen)) return r;
    if (faktor && !zahlen({QStringLiteral("Text1"), faktorbox})) return r;
    if (klasse == kP) {
      if (!zahlen({kBand[Band(n[QStringLiteral("Text13")] * n[QStringLiteral("Text12")])]})) return r;
    } else if (faktor && !zahlen({QStringLiteral("Text8")})) {
      return r;
    }
  }

  if (klasse == kT) {
    double miete = 0;
    if (faktor) {
      const double d = n[QStringLiteral("Text6")], w = n[QStringLiteral("Text20")] * 100;
      miete = Miete(d * w, *faktor);
      b[QStringLiteral("Text27")] = T(miete);
      b[QStringLiteral("Text19")] = b.value(QStringLiteral("Text6"));
      b[QStringLiteral("Text21")] = T(w);
      b[QStringLiteral("Text22")] = T(d * w);
    }
    b[QStringLiteral("Text29")] = T(miete);
  } else if (!faktorbox.isEmpty()) {
    b[QStringLiteral("Label32")] = QStringLiteral("(+ Faktor ") + b.value(faktorbox) + u')';
    double pauschale = 0;
    if (klasse == kP) {
      const int band = Band(n[QStringLiteral("Text13")] * n[QStringLiteral("Text12")]);
      r.band = band;
      pauschale = n[kBand[band]];
    } else if (faktor) {
      pauschale = n[QStringLiteral("Text8")];
    }
    if (faktor) {
      const double a = n[QStringLiteral("Text13")] * n[QStringLiteral("Text12")];
      const double satz = n[QStringLiteral("Text1")];
      double miete = 0;
      if (*faktor == 2) miete = a * (2 * satz);
      else if (*faktor == 1.5) miete = (a * (2 * satz) + a * satz) / 2;
      else miete = a * satz;
      miete *= n[faktorbox];
      b[QStringLiteral("Text29")] = T(miete);
      b[QStringLiteral("Text27")] = T(pauschale + miete);
      b[QStringLiteral("Text14")] = T(a);
      b[QStringLiteral("Text15")] = b.value(QStringLiteral("Text1"));
      b[QStringLiteral("Text16")] = b.value(QStringLiteral("Text14"));
      b[QStringLiteral("Text17")] =
          T(N(b.value(QStringLiteral("Text16"))).value_or(0) * N(b.value(QStringLiteral("Text15"))).value_or(0));
    }
  }
  if (bekannt && !faktor)
    r.meldungen << QStringLiteral("Für die Kategorie \"%1\" gibt es keinen Tarif.").arg(kategorie);

  if (b.value(QStringLiteral("Text27")).isEmpty()) return r;
  if (!zahlen({QStringLiteral("Text29"), QStringLiteral("Text27"), QStringLiteral("Text38")})) return r;
  auto runden = [&b](const QString& box, int stellen) {
    b[box] = T(vb::Round(N(b.value(box)).value_or(0), stellen));
  };
  runden(QStringLiteral("Text29"), 2);
  runden(QStringLiteral("Text27"), 2);
  runden(QStringLiteral("Text27"), 0);
  runden(QStringLiteral("Text29"), 0);
  const double netto = N(b.value(QStringLiteral("Text27"))).value_or(0);
  QString brutto = T(n[QStringLiteral("Text38")] * (netto / 100));
  brutto = T(N(brutto).value_or(0) + netto);
  b[QStringLiteral("Text28")] = brutto;
  runden(QStringLiteral("Text28"), 0);
  return r;
}

// --- the yearly list ----------------------------------------------------------------------

QStringList MelvoKopf() {
  return {QString(),
          QStringLiteral("Kategorie"),
          QStringLiteral("Anrede"),
          QStringLiteral("Name"),
          QStringLiteral("Vorname"),
          QStringLiteral("Strasse"),
          QStringLiteral("PLZ"),
          QStringLiteral("Ort"),
          QStringLiteral("Kanton"),
          QStringLiteral("Boots-Nr."),
          QStringLiteral("Bootsart"),
          QStringLiteral("Bootstype"),
          QStringLiteral("BootsBreite"),
          QStringLiteral("PS"),
          QStringLiteral("Lage"),
          QStringLiteral("Zone"),
          QStringLiteral("Steg"),
          QStringLiteral("Platz-NR"),
          QStringLiteral("PlatzBreite"),
          QStringLiteral("PlatzLänge"),
          QStringLiteral("Fläche"),
          QStringLiteral("Miete"),
          QStringLiteral("BK-P"),
          QStringLiteral("MwSt"),
          QStringLiteral("Total"),
          QStringLiteral("T.Kennz."),
          QStringLiteral("Bemerkung"),
          QStringLiteral("Berechnung"),
          QStringLiteral("BootsLänge")};
}

std::vector<MelvoZeile> MelvoZeilenLesen(const db::Database& marina, core::Listenstand* stand) {
  static const int kSpalte[23] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25, 26, 28};
  static const QStringList kNamen = QStringLiteral(
      "Status, Ad1Anrede, Ad1Name, Ad1Vorname, Ad1Strasse, Ad1PLZ, Ad1Ort, Kennzeichen, SegelNr, "
      "Schiffsart, BootsType, BootsBreite, PS, Lage, Zone, Steg, PlatzNr, PlatzBreite, PlatzLaenge, "
      "TarifBez, Bemerkung2, BootsLaenge, RNummer")
          .split(QStringLiteral(", "));
  static const QString kAbfrage = QStringLiteral("SELECT ID, ") + kNamen.join(QStringLiteral(", ")) +
                                  QStringLiteral(" FROM Liegeplatz ORDER BY ID");
  std::vector<MelvoZeile> l;
  l.reserve(Liegeplatzanzahl(marina));
  const auto zeile = [&l](const std::vector<db::Value>& w) {
    MelvoZeile& z = l.emplace_back();
    z.id = w[0].toLongLong();
    z.zellen.resize(kMelvoSpalten);
    z.zellen[0] = QString::number(l.size());
    for (size_t i = 1; i < 23; ++i)
      if (!w[i].isNull()) z.zellen[kSpalte[i]] = w[i].toString();
  };
  core::Listenstand::Mitlesen(marina, kNamen, kAbfrage, stand, static_cast<qsizetype>(l.capacity()), zeile);
  return l;
}

QStringList Berechnung(std::vector<MelvoZeile>& zeilen, const MelvoSaetze& s, bool ganzzahlig) {
  // The run has five steps: the missing entries marked, the areas, the rents and base fees,
  // the VAT and totals, the amounts' texts. Each row goes through all of them at once, while
  // its cells are at hand (the yearly list has thousands of rows, and a pass over all of them
  // per step reads them from memory again each time). Each step's messages are kept apart and
  // joined in the order of the steps, so they read as if each step had run over all rows: the
  // areas' messages first, then those of the prices and the rates they read, the VAT rate's,
  // the totals'; a message given before is not given again.
  enum Schritt { kFlaeche, kPreis, kSteuersatz, kSumme, kSchritte };
  std::array<QStringList, kSchritte> meldungen;
  // a rate of melvo2.ini by its item number; nullopt (and one message) when it is no number
  static const char16_t* const kSatzname[19] = {
      u"Mietzins/m2 WasserPlatzfläche generell:", u"2.00 m Kettenplatz", u"2.25 m Kettenplatz",
      u"2.50 m Kettenplatz", u"sämtliche Pfahlplätze", u"Trockenliegeplätze/cm Bootsbreite",
      u"Aufschlagfaktor für Aufschlag bei der Liegeplatzmiete", u"Betriebspauschale für Kettenliegeplätze",
      u"Betriebspauschale für Pfahlplatze 0 - 40m2", u"Betriebspauschale für Pfahlplätze 40 - 50m2",
      u"Betriebspauschale für Pfahlplätze 50 < qm", u"Vorbereitet", u"Vorbereitet", u"Vorbereitet",
      u"Vorbereitet", u"Vorbereitet", u"Vorbereitet", u"Vorbereitet", u"MwSt in %"};
  // each rate read once, when a row first needs it (its message comes then)
  std::array<std::optional<std::optional<double>>, 19> gelesen;
  auto satz = [&](int item, Schritt schritt) -> std::optional<double> {
    std::optional<std::optional<double>>& g = gelesen[static_cast<size_t>(item - 1)];
    if (g) return *g;
    const QString t = s.items.value(item - 1);
    const std::optional<double> v = N(t);
    if (!v)
      meldungen[schritt] << QStringLiteral("Eintrag %1 von melvo2.ini (\"%2\") ist keine Zahl: \"%3\".")
                                .arg(item)
                                .arg(QString::fromUtf16(kSatzname[item - 1]), t);
    g = v;
    return v;
  };
  const QStringList kopf = MelvoKopf();
  // a cell as a number, empty as 0; nullopt (and a message) when it is no number
  auto zelle = [&](const MelvoZeile& z, int spalte, Schritt schritt) -> std::optional<double> {
    const QString& t = z.zellen.at(spalte);
    if (t.isEmpty()) return 0.0;
    const std::optional<double> v = N(t);
    if (!v)
      meldungen[schritt] << QStringLiteral("Zeile %1, Spalte \"%2\": \"%3\" ist keine Zahl; die Zeile wurde nicht berechnet.")
                                .arg(z.zellen.value(0), kopf[spalte], t);
    return v;
  };

  // The cells this run writes are read again by its later steps and by the final formatting,
  // each time as its text reads back. The run keeps those numbers beside the row instead of
  // formatting and parsing every cell several times; the results are the same texts. A cell
  // the run did not write is read from its text. With `ganzzahlig` the texts are the result
  // and are written at once; otherwise the final formatting writes the cells the run computed.
  struct Werte {
    std::optional<double> breite, laenge;                    // as read, empty as 0
    std::optional<double> flaeche, miete, bkp, mwst, total;  // written by this run
  };
  // writes v into the cell as its general text form, or only carries it: the number the
  // text reads back as. A value whose text is no number (overflow) is written as text.
  auto schreiben = [ganzzahlig](QString& t, double v, std::optional<double>& zahl) {
    zahl = ZurueckGelesen(v);
    if (ganzzahlig || !zahl) t = T(v);
  };

  // the base fee texts as they are copied into the cells, and what they read as
  const QString kettenPauschale = s.items.value(7), pfahlPauschaleGanz = s.items.value(8);
  const std::optional<double> kettenZahl = N(kettenPauschale), pfahlZahlGanz = N(pfahlPauschaleGanz);
  static const QString kNull = QStringLiteral("0");
  static const QString kBerechnet = QStringLiteral("Berechnet");
  static const QHash<QString, int> kFaktorItem = {
      {QStringLiteral("2.00 K"), 2}, {QStringLiteral("2.25 K"), 3}, {QStringLiteral("2.50 K"), 4}, {kP, 5}};

  // the rent and the base fee of a row whose entries are complete
  auto preisen = [&](MelvoZeile& z, Werte& w) {
    QStringList& c = z.zellen;
    if (c[melvo::Berechnung] == kFehlend) return;
    const std::optional<double> faktor = Kategoriefaktor(c[melvo::Kategorie]);
    const QString& klasse = c[melvo::TKennz];
    if (!faktor || (klasse != kT && !kFaktorItem.contains(klasse))) return;
    double miete = 0;
    if (klasse == kT) {
      const std::optional<double> d = satz(6, kPreis), bb = zelle(z, melvo::BootsBreite, kPreis);
      if (!d || !bb) return;
      const double b = *bb * 100;
      if (*faktor == 1.5) miete = (*d * 3 / 2) * b;
      else miete = (*d * b) * *faktor;
      c[melvo::BKP] = kNull;
      w.bkp = 0.0;
    } else {
      const std::optional<double> r = satz(1, kPreis), f = satz(kFaktorItem.value(klasse), kPreis);
      if (!r || !f || !w.breite || !w.laenge) return;
      const double a = *w.laenge * *w.breite;
      if (*faktor == 1.5) miete = *f * ((*r * 3 / 2) * a);
      else miete = (*f * (*r * a)) * *faktor;
      if (klasse == kP && ganzzahlig) {
        c[melvo::BKP] = pfahlPauschaleGanz;  // "Rechne" knows one pile fee, whatever the area
        w.bkp = pfahlZahlGanz;
      } else if (klasse == kP) {
        const std::optional<double> p = satz(9 + Band(a), kPreis);
        if (!p) return;
        schreiben(c[melvo::BKP], *p, w.bkp);
      } else {
        if (!satz(8, kPreis)) return;
        c[melvo::BKP] = kettenPauschale;
        w.bkp = kettenZahl;
      }
    }
    schreiben(c[melvo::Miete], miete, w.miete);
    c[melvo::Berechnung] = kBerechnet;
  };

  // the rent rounded to whole units, the VAT and the total
  auto summieren = [&](MelvoZeile& z, Werte& w, const std::optional<double>& mwst) {
    QStringList& c = z.zellen;
    if (w.miete) {
      schreiben(c[melvo::Miete], vb::Round(*w.miete, 0), w.miete);
    } else if (!c[melvo::Miete].isEmpty()) {
      const std::optional<double> m = N(c[melvo::Miete]);
      if (m) c[melvo::Miete] = T(vb::Round(*m, 0));
    }
    if (!mwst) return;
    const std::optional<double> m = w.miete ? w.miete : zelle(z, melvo::Miete, kSumme);
    const std::optional<double> b = w.bkp ? w.bkp : zelle(z, melvo::BKP, kSumme);
    if (!m || !b) return;
    if (ganzzahlig) {
      const double mg = vb::Round(*m, 0), bg = vb::Round(*b, 0), summe = bg + mg;
      const double steuer = vb::Round(*mwst * (summe / 100), 0);
      schreiben(c[melvo::MwSt], steuer, w.mwst);
      schreiben(c[melvo::Total], summe + steuer, w.total);
    } else {
      const double steuer = *mwst * ((*b + *m) / 100);
      schreiben(c[melvo::MwSt], steuer, w.mwst);
      schreiben(c[melvo::Total], (*m + steuer) + *b, w.total);
    }
  };

  // the amounts to two places; a cell the run computed from its number, the others from
  // their texts (an empty cell stays empty, a text that is no number stays as it is)
  std::vector<Zahltexte> betragstexte(kMelvoSpalten, Zahltexte(&Betragstext));  // one a column
  auto formatieren = [&betragstexte](QStringList& c, const Werte& w) {
    auto betragstext = [&](int spalte, double v) { return betragstexte[static_cast<size_t>(spalte)](v); };
    // the berth's width and length were read at the start and their texts are unchanged
    for (const auto& [spalte, gelesen] : {std::pair{melvo::PlatzBreite, &w.breite}, std::pair{melvo::PlatzLaenge, &w.laenge}}) {
      QString& t = c[spalte];
      if (!t.isEmpty() && *gelesen) t = betragstext(spalte, **gelesen);
    }
    for (int spalte : {melvo::BootsBreite, melvo::BootsLaenge}) {
      QString& t = c[spalte];
      if (t.isEmpty()) continue;
      if (const std::optional<double> v = N(t)) t = betragstext(spalte, *v);
    }
    const std::pair<int, const std::optional<double>*> kBerechnet[] = {{melvo::Flaeche, &w.flaeche},
                                                                       {melvo::Miete, &w.miete},
                                                                       {melvo::BKP, &w.bkp},
                                                                       {melvo::MwSt, &w.mwst},
                                                                       {melvo::Total, &w.total}};
    for (const auto& [spalte, zahl] : kBerechnet) {
      QString& t = c[spalte];
      if (*zahl) {
        t = betragstext(spalte, **zahl);
        continue;
      }
      if (t.isEmpty()) continue;
      if (const std::optional<double> v = N(t)) t = betragstext(spalte, *v);
    }
  };

  // the VAT rate, read before the totals need it
  const std::optional<double> mwst = satz(19, kSteuersatz);
  for (MelvoZeile& z : zeilen) {
    QStringList& c = z.zellen;
    auto markieren = [&](int spalte) {
      if (!z.rot.contains(spalte)) z.rot << spalte;
      if (!z.rot.contains(0)) z.rot << 0;
      c[melvo::Berechnung] = kFehlend;
    };
    const bool trocken = c[melvo::TKennz] == kT;
    if (c[melvo::PlatzBreite].isEmpty() && !trocken) markieren(melvo::PlatzBreite);
    if (c[melvo::PlatzLaenge].isEmpty() && !trocken) markieren(melvo::PlatzLaenge);
    if (c[melvo::Kategorie].isEmpty()) markieren(melvo::Kategorie);
    if (c[melvo::TKennz].isEmpty()) markieren(melvo::TKennz);
    if (trocken && c[melvo::BootsBreite].isEmpty()) markieren(melvo::BootsBreite);

    Werte w;
    w.breite = zelle(z, melvo::PlatzBreite, kFlaeche);
    w.laenge = zelle(z, melvo::PlatzLaenge, kFlaeche);
    if (w.breite && w.laenge) schreiben(c[melvo::Flaeche], *w.breite * *w.laenge, w.flaeche);
    preisen(z, w);
    summieren(z, w, mwst);
    if (!ganzzahlig) formatieren(c, w);
  }

  QStringList alle;
  QSet<QString> gemeldet;
  for (const QStringList& l : meldungen)
    for (const QString& m : l)
      if (!gemeldet.contains(m)) {
        gemeldet.insert(m);
        alle << m;
      }
  return alle;
}

std::vector<MelvoZeile> Filtern(const std::vector<MelvoZeile>& snapshot, int spalte, const QString& wert,
                                bool praefix) {
  std::vector<MelvoZeile> l;
  for (const MelvoZeile& z : snapshot) {
    const QString& t = z.zellen.value(spalte);
    if (praefix ? !t.startsWith(wert) : t != wert) continue;
    MelvoZeile k = z;
    k.rot.clear();
    k.zellen[0] = QString::number(l.size() + 1);
    l.push_back(std::move(k));
  }
  return l;
}

QString Klassencode(const QString& eintrag) {
  static const QHash<QString, QString> c = {{QStringLiteral("2.00 m Kettenplatz"), QStringLiteral("2.00 K")},
                                            {QStringLiteral("2.25 m Kettenplatz"), QStringLiteral("2.25 K")},
                                            {QStringLiteral("2.50 m Kettenplatz"), QStringLiteral("2.50 K")},
                                            {QStringLiteral("Pfahlplatz"), QStringLiteral("P")},
                                            {QStringLiteral("Trockenliegeplatz"), QStringLiteral("T")}};
  return c.value(eintrag);
}

QString Produktprobe(const QString& a, const QString& b) {
  const std::optional<double> x = N(a), y = N(b);
  return a + u' ' + b + QStringLiteral(" = ") + (x && y ? T(*x * *y) : QStringLiteral("keine Zahl"));
}

std::vector<std::pair<int, QString>> Zweitgitterkopf() {
  static const char16_t* const kTitel[25] = {u"Kategorie",  u"Name",        u"Vorname",  u"Strasse", u"PLZ",
                                             u"Ort",        u"Anrede",      u"Kanton",   u"Boots-Nr.", u"Bootsart",
                                             u"Bootstype",  u"PS",          u"Lage",     u"Zone",    u"Steg",
                                             u"Platz-NR",   u"PlatzBreite", u"PlatzLänge", u"Fläche", u"Miete",
                                             u"BK-P",       u"MwSt",        u"Total",    u"Bemerkung", u"BootsLänge"};
  static const int kSpalte[25] = {1, 3, 4, 5, 6, 7, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  std::vector<std::pair<int, QString>> l;
  for (int i = 0; i < 25; ++i) l.emplace_back(kSpalte[i], QString::fromUtf16(kTitel[i]));
  return l;
}

Listenschreibung MelvoSpeichern(const db::Database& marina, const QString& datenverzeichnis,
                                const std::vector<MelvoZeile>& zeilen, const core::Listenstand& gelesen) {
  Listenschreibung e;
  const QString pfad = vb::DateiFinden(datenverzeichnis, QStringLiteral("BKP.mdb"));
  const QString alias = QStringLiteral("bkpdatei");
  bool angehaengt = false;
  try {
    // a data directory without BKP.mdb gets it with its table
    if (!QFileInfo::exists(pfad)) {
      db::Database neu = db::Database::Open(pfad, BKPSchema());
      neu.Close();
    }
    marina.Attach(pfad, alias);
    angehaengt = true;
    {
      db::Transaktion t(marina);
      // every berth of the list as it was read, or nothing is written (BKP.mdb neither)
      const core::Listenabweichung a = gelesen.Pruefen(marina, core::Listenstand::Umfang::Gelesene);
      if (!a.Leer()) {
        e.geaendert = GeaenderteLiegeplaetze(a, gelesen, QStringLiteral("gespeichert"));
      } else {
        for (const MelvoZeile& z : zeilen) {
          const QString& miete = z.zellen.value(melvo::Miete);
          if (miete.isEmpty()) continue;
          if (marina.Execute(QStringLiteral("UPDATE Liegeplatz SET Netto = ? WHERE ID = ?"),
                             {db::Value(miete), db::Value(z.id)}) != 1)
            throw db::Geloescht();
        }
        marina.Execute(QStringLiteral("DELETE FROM %1.BKP").arg(alias));
        const QString einfuegen =
            QStringLiteral("INSERT INTO %1.BKP (PlatzNr, Kategorie, BKP, PFL, BFL, Miete, MWST, Total) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(alias);
        auto text = [](const QString& t) { return t.isEmpty() ? db::Value() : db::Value(t); };
        for (const MelvoZeile& z : zeilen) {
          const QStringList& c = z.zellen;
          const double bfl = vb::Round(N(c[melvo::BootsBreite]).value_or(0) * N(c[melvo::BootsLaenge]).value_or(0), 2);
          marina.Execute(einfuegen, {text(c[melvo::PlatzNr]), text(c[melvo::Kategorie]), text(c[melvo::BKP]),
                                     text(c[melvo::Flaeche]), db::Value(bfl), text(c[melvo::Miete]),
                                     text(c[melvo::MwSt]), text(c[melvo::Total])});
        }
        t.commit();
      }
    }
    marina.Detach(alias);
    return e;
  } catch (const db::Fehler& f) {
    if (angehaengt) {
      try {
        marina.Detach(alias);
      } catch (const db::Fehler&) {
      }
    }
    e = Listenschreibung{};
    e.fehler = QStringLiteral("Die Mieten konnten nicht übernommen werden; es wurde nichts gespeichert.\n%1")
                   .arg(f.meldung());
    return e;
  }
}

}  // namespace fees

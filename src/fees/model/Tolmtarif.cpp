/*
 * Computes the yearly fees of the berths under the Tolm tariff and converts schilling amounts for
 * the settings dialog. TolmPlaetzeLesen loads the berths as optional texts, and
 * JahresgebuehrenBerechnen turns them, together with the texts of the tariff settings, into grid
 * rows, error messages and sums per fee code. The settings list has a fixed layout: nine rates,
 * two minimum fees, the lawn percentage, then the nine codes. Numbers travel as text and are
 * converted with N and T at each step, so a fee is added up as its cell shows it.
 */
#include "fees/model/Tolmtarif.h"

#include "core/model/Platzname.h"
#include "fees/model/Zahlen.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

namespace fees {

namespace {

const QString kFrei = QStringLiteral("frei");
const QString kPFrei = QStringLiteral("P-Frei");
const QString kTolm = QStringLiteral("Tolm");
const QString kA = QStringLiteral("A");

// One tariff row: `flach` charges the rate as it stands, otherwise rate times boat area with a
// minimum fee. `minimum` counts items from 1, hence the "- 1" where it indexes.
struct Tarifzeile {
  bool flach;
  int minimum;  // item of the minimum fee (0: none)
  const char16_t* bemerkung;
  const char16_t* mindestBemerkung;
};

// The position is the link to the settings: row r uses rate item r + 1 and code item r + 13.
// Reordering rows here would attach remarks and minimum fees to other rates.
const Tarifzeile kZeilen[9] = {
    {true, 0, u"Pauschalpreis für Ruderboote ohne Motor", u""},
    {true, 0, u"Pauschalpreis für Ruderboote mit Motor", u""},
    {false, 10, u"Tarif für Segeljollen", u"Mindestgebühr für Segelboote"},
    {false, 10, u"Tarif für Jollenkreuzer & Yachten bis 20PS", u"Mindestgebühr für Segelboote"},
    {false, 10, u"Tarif für Jollenkreuzer & Yachten ab 20PS", u"Mindestgebühr für Segelboote"},
    {false, 11, u"Tarif für Motorboote bis 20PS", u"Mindestgebühr für Motorboote"},
    {false, 11, u"Tarif für Motorboote bis 40PS", u"Mindestgebühr für Motorboote"},
    {false, 11, u"Tarif für Motorboote bis 100PS", u"Mindestgebühr für Motorboote"},
    {false, 11, u"Tarif für Motorboote ab 100PS", u"Mindestgebühr für Motorboote"},
};

// The factors on the base fee are 1, 2 and 2.5, the same that Aufschlaege uses for the dialog.
enum class Klasse { normal, nichttolmer, auslaender };

// Both comparisons are false for a column without a value, so Ungleich is not the negation of
// Gleich: a NULL town is neither Tolm nor another place.
bool Gleich(const std::optional<QString>& spalte, const QString& text) { return spalte && *spalte == text; }
bool Ungleich(const std::optional<QString>& spalte, const QString& text) { return spalte && *spalte != text; }

// Lawn berths: the kind read as a whole number is -1 or 1 (the master data store "1").
bool Liegewiese(const std::optional<QString>& art) {
  if (!art) return false;
  const std::optional<double> v = N(*art);
  return v && (*v == -1 || *v == 1);
}

}  // namespace

// r.ats is set only where the box has to change: a lone "," becomes "0,", and a text that is no
// number is cleared with `meldung` set. An empty text gives neither a message nor a Euro value.
AtsPruefung AtsPruefen(const QString& ats) {
  AtsPruefung r;
  QString text = ats;
  if (text == QStringLiteral(",")) {
    text = QStringLiteral("0,");
    r.ats = text;
  }
  const std::optional<double> a = N(text);
  if (!a) {
    if (!text.isEmpty()) {
      r.meldung = true;
      r.ats = QString();
    }
    return r;
  }
  // The quotient passes through its text form before it is rounded to three places. Exactly the
  // text "1" gets the fixed "0,073"; a different spelling such as "1,0" takes the computed value.
  const double gerundet = vb::Round(N(T(*a / kAtsJeEuro)).value_or(0), 3);
  r.euro = text == QStringLiteral("1") ? QStringLiteral("0,073") : T(gerundet);
  return r;
}

// Order of the result: schilling and Euro for non-residents (+100%), then both for foreigners
// (+150%). Amounts of 100 and 8 give 200, 16, 250 and 20. If either input is no number, all four
// are empty.
std::array<QString, 4> Aufschlaege(const QString& ats, const QString& euro) {
  const std::optional<double> a = N(ats);
  const std::optional<double> e = N(euro);
  if (euro.isEmpty() || !a || !e) return {};
  return {T(*a * 2), T(*e * 2), T(*a * 2.5), T(*e * 2.5)};
}

size_t Liegeplatzanzahl(const db::Database& marina) {
  size_t n = 0;
  marina.Lesen(QStringLiteral("SELECT COUNT(*) FROM Liegeplatz"), {},
               [&n](const std::vector<db::Value>& w) { n = static_cast<size_t>(w[0].toLongLong()); });
  return n;
}

// Keeps NULL apart from an empty text. The fee calculation relies on it: a NULL width is reported
// as missing, while an empty one counts as 0.
std::optional<QString> Spaltentext(const db::Value& v) {
  if (v.isNull()) return std::nullopt;
  return v.toString();
}

// The columns of the SELECT must stay in the order of the TolmPlatz fields, because the row is
// filled by position. The separate count only reserves memory, so a differing number of rows does
// no harm.
std::vector<TolmPlatz> TolmPlaetzeLesen(const db::Database& marina) {
  std::vector<TolmPlatz> l;
  l.reserve(Liegeplatzanzahl(marina));
  marina.Lesen(
      QStringLiteral("SELECT PlatzNr, BootsBreite, BootsLaenge, AZuschlag, AbgNr, GebuehrenKennzahl, Belegung, "
                     "PStrasse, PPlz, POrt, PTelefon, PNation, PlatzArt, RNummer FROM Liegeplatz ORDER BY ID"),
      {}, [&l](const std::vector<db::Value>& w) {
        auto wert = [&w](int i) { return Spaltentext(w[static_cast<size_t>(i)]); };
        l.push_back({wert(0), wert(1), wert(2), wert(3), wert(4), wert(5), wert(6), wert(7), wert(8), wert(9),
                     wert(10), wert(11), wert(12), wert(13)});
      });
  return l;
}

QStringList TolmKopf() {
  return {QStringLiteral("PlatzNr."), QStringLiteral("Art"),          QStringLiteral("Kennz."),
          QStringLiteral("SteuerNr."), QStringLiteral("Mieter"),      QStringLiteral("Adresse"),
          QStringLiteral("PLZ"),       QStringLiteral("Ort"),         QStringLiteral("Nat."),
          QStringLiteral("Telefon"),   QStringLiteral("Jahresgebühr"), QStringLiteral("Bemerkung"),
          QStringLiteral("Tarifbemerkung")};
}

QStringList SummenBeschriftungen(const QStringList& tarif) {
  QStringList l;
  for (int r = 0; r < 9; ++r) l << QStringLiteral("Kennzahl ") + tarif.value(12 + r) + QStringLiteral(" Gesamt:");
  l << QStringLiteral("Kennzahl ") + tarif.value(12) + QStringLiteral(" - ") + QStringLiteral(" Gesamt:");
  return l;
}

TolmListe JahresgebuehrenBerechnen(const QStringList& tarif, const std::vector<TolmPlatz>& plaetze) {
  TolmListe liste;
  // the amounts every fee may need: rates, minimum fees and the lawn percentage
  std::array<double, 12> betrag{};
  // One amount that is no number stops the whole calculation with a message and no rows, even if
  // no berth would have used it.
  for (int i = 0; i < 12; ++i) {
    const std::optional<double> v = N(tarif.value(i));
    if (!v) {
      liste.meldung = QStringLiteral(
                          "Eintrag %1 der Gebühreneinstellungen (gebuehren.def) \"%2\" ist keine Zahl.\n"
                          "Bitte korrigieren Sie ihn unter \"Gebühren Vorgaben\"; es wurde nichts berechnet.")
                          .arg(i + 1)
                          .arg(tarif.value(i));
      return liste;
    }
    betrag[i] = *v;
  }
  // Lives outside the loop, so a berth without town or nation keeps the class of the one before.
  // This reaches no fee: such a berth is not priced, and with both values present exactly one of
  // the three tests below applies.
  Klasse klasse = Klasse::normal;
  liste.zeilen.reserve(plaetze.size());
  for (const TolmPlatz& p : plaetze) {
    QStringList z(kTolmSpalten);
    auto setzen = [&z](int c, const std::optional<QString>& v) {
      if (v && !v->isEmpty()) z[c] = *v;
    };
    setzen(0, p.PlatzNr);
    const bool wiese = Liegewiese(p.PlatzArt);
    z[1] = wiese ? QStringLiteral("T") : QStringLiteral("W");
    setzen(2, p.GebuehrenKennzahl);
    z[3] = p.AZuschlag.value_or(QString());
    // The number is appended after a slash, so "12" and "7" show as "12/7"; without a supplement
    // the cell begins with the slash.
    if (p.AbgNr && !p.AbgNr->isEmpty()) z[3] += u'/' + *p.AbgNr;
    setzen(4, p.Belegung);
    setzen(5, p.PStrasse);
    setzen(6, p.PPlz);
    setzen(7, p.POrt);
    setzen(8, p.PNation);
    setzen(9, p.PTelefon);

    if (Gleich(p.POrt, kTolm) && Gleich(p.PNation, kA)) {
      z[11] = QStringLiteral("Tolmer - Einheimischentarif");
      klasse = Klasse::normal;
    }
    if (Ungleich(p.POrt, kTolm) && Gleich(p.PNation, kA)) {
      z[11] = QStringLiteral("inkl. 100% Nicht - Tolmer Aufschlag");
      klasse = Klasse::nichttolmer;
    }
    // The nation alone decides here, whatever the town. An empty text that is not NULL differs
    // from "A" as well and gives the foreigners' class.
    if (Ungleich(p.PNation, kA)) {
      z[11] = QStringLiteral("inkl. 150% Ausländeraufschlag");
      klasse = Klasse::auslaender;
    }

    const QString nr = QStringLiteral("PlatzNr.: ") +
                       core::Platzbezeichnung(p.PlatzNr.value_or(QString()), p.RNummer.value_or(QString()));
    bool rechnen = true;
    // Collects messages without leaving the berth, so one berth can give several; its row is still
    // listed, with the fee cell empty.
    auto fehler = [&](const QString& m) {
      liste.fehler << nr + m;
      rechnen = false;
    };
    double breite = 0, laenge = 0;
    // A vacant berth gives just this one message; the checks for missing data would only add noise
    // for it.
    if (Gleich(p.Belegung, kFrei) || Gleich(p.Belegung, kPFrei)) {
      fehler(QStringLiteral(" ist derzeit Frei ...nicht Berechnet!"));
    } else {
      if (!p.BootsBreite) fehler(QStringLiteral(" fehlt die BootsBreite  ...nicht Berechnet!"));
      if (!p.BootsLaenge) fehler(QStringLiteral(" fehlt die BootsLänge  ...nicht Berechnet!"));
      if (!p.GebuehrenKennzahl) fehler(QStringLiteral(" fehlt die Gebührenkennzahl  ...nicht Berechnet!"));
      if (!p.POrt) fehler(QStringLiteral(" keine Ortsangabe  ...nicht Berechnet!"));
      if (!p.PNation) fehler(QStringLiteral(" keine Nationalität angegeben  ...nicht Berechnet!"));
      // an empty width or length counts as 0; any other text must be a number
      auto mass = [&](const std::optional<QString>& v, double* out, const QString& m) {
        // A missing value has already been reported above; returning here avoids a second message.
        if (!v) return;
        const std::optional<double> d = v->isEmpty() ? std::optional<double>(0) : N(*v);
        if (d) *out = *d;
        else fehler(m);
      };
      mass(p.BootsBreite, &breite, QStringLiteral(" BootsBreite ist keine Zahl  ...nicht Berechnet!"));
      mass(p.BootsLaenge, &laenge, QStringLiteral(" BootsLänge ist keine Zahl  ...nicht Berechnet!"));
    }

    if (rechnen) {
      const double flaeche = laenge * breite;
      // Dereferencing holds because a missing code has cleared `rechnen`.
      const QString code = *p.GebuehrenKennzahl;
      for (int r = 0; r < 9; ++r) {
        if (tarif.value(12 + r) != code) continue;
        const Tarifzeile& tz = kZeilen[r];
        QString basis;
        double b = 0;
        QString bemerkung = QString::fromUtf16(tz.bemerkung);
        if (tz.flach) {
          basis = tarif.value(r);
          b = betrag[r];
        } else {
          const double preis = betrag[r] * flaeche;
          const double minimum = betrag[tz.minimum - 1];
          // The minimum is compared before any surcharge. With rate 10, a boat of 8 by 2.5 and a
          // minimum of 250, the price 200 is raised to 250, and a non-resident then pays 500, a
          // foreigner 625. An equal minimum leaves the normal remark.
          if (minimum > preis) {
            basis = tarif.value(tz.minimum - 1);
            b = minimum;
            bemerkung = QString::fromUtf16(tz.mindestBemerkung);
          } else {
            basis = T(preis);
            b = preis;
          }
        }
        // Residents keep this text; for flat rates and minimum fees it is the settings entry
        // exactly as typed, not reformatted.
        QString gebuehr = basis;
        if (klasse == Klasse::nichttolmer) gebuehr = T(b * 2);
        if (klasse == Klasse::auslaender) gebuehr = T(b * 2.5);
        if (wiese) {
          // The percentage is the share that remains to be paid, applied after the surcharge: 75
          // turns a fee of 500 into 375.
          gebuehr = T(betrag[11] * (N(gebuehr).value_or(0) / 100));
          bemerkung += QStringLiteral(" - 25%");
        }
        z[10] = gebuehr;
        z[12] = bemerkung;
        liste.summen[r] += N(gebuehr).value_or(0);
      }
    }
    liste.zeilen.push_back(std::move(z));
  }
  // The total adds the sums before AufCent, which serves the display texts only. The nine sums and
  // then the total match the order of SummenBeschriftungen.
  double summe = 0;
  for (int r = 0; r < 9; ++r) {
    liste.summenTexte << T(vb::AufCent(liste.summen[r]));
    summe += liste.summen[r];
  }
  liste.summenTexte << T(vb::AufCent(summe));
  return liste;
}

}  // namespace fees

#include "letters/model/Liegeplatzbrief.h"

#include "platform/vb/Vb.h"

namespace letters {

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

// The address block's controls: salutation, first name .. country, then telephone P,
// telephone G, mobile, e-mail, fax, date of birth (empty where the block has none).
struct Block {
  const char* felder[13];
};

const Block kErste{{"Combo17", "Text31", "Text32", "Text33", "Text34", "Text35", "Text36", "Text37", "Text38", "Text39",
                    "Text40", "Text41", "Text42"}};
const Block kZweite{{"Combo18", "Text43", "Text44", "Text45", "Text46", "Text47", "Text48", "Text49", "Text50", "Text51",
                     "Text52", "Text53", "Text54"}};
const Block kRechnung{
    {"Combo19", "Text58", "Text59", "Text60", "Text61", "Text62", "Text63", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
const Block kFreistellung{
    {"Combo20", "Text68", "Text69", "Text70", "Text71", "Text72", "Text73", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};

// The families of the base names: the first seven with the variants "2" and "3".
const char* const kFamilien[13] = {"Anrede", "Vorname", "Name", "Strasse", "PLZ",  "Ort",   "Land",
                                   "TelP",   "TelG",    "Natel", "Mail",   "Fax",  "GebDat"};
constexpr int kMitVarianten = 7;

class Fuellung {
 public:
  Fuellung(const Feldtext& blatt, Briefwerte& werte) : blatt_(blatt), werte_(werte) {}
  void text(const char* name, const char* feld) { werte_.append({T(name), blatt_(T(feld))}); }
  void wert(const char* name, const QVariant& w) { werte_.append({T(name), w}); }
  // One family: the base name and, for the first seven, its variants "2" and "3".
  // `ab`, `bis`: only the names from `ab` up to before `bis` (base name 0, variants 1 and 2).
  void familie(int f, const Block& b, const char* endung = "", int ab = 0, int bis = 3) {
    if (!b.felder[f]) return;
    const QString wert = blatt_(T(b.felder[f]));
    const QString basis = T(kFamilien[f]);
    const QStringList namen =
        f < kMitVarianten ? QStringList{basis, basis + u'2', basis + u'3'} : QStringList{basis};
    for (int i = ab; i < namen.size() && i < bis; ++i) werte_.append({namen[i] + T(endung), wert});
  }
  void paar() {
    text("Gekündet", "Text30");
    text("Freistellung", "Text67");
  }

 private:
  const Feldtext& blatt_;
  Briefwerte& werte_;
};

void Adressteil(Fuellung& f, Adresse adresse, Briefform form) {
  auto vonAnrede = [&](const Block& b, int ab) {
    for (int i = ab; i < 13; ++i) f.familie(i, b);
  };
  switch (adresse) {
    case Adresse::Keine:
      return;
    case Adresse::Erste:
    case Adresse::Freistellung:
    case Adresse::ErsteUndZweite: {
      const Block& b = adresse == Adresse::Freistellung ? kFreistellung : kErste;
      f.familie(0, b);
      f.paar();
      vonAnrede(b, 1);
      if (adresse == Adresse::ErsteUndZweite && form == Briefform::Voll)
        for (int i = 0; i < 13; ++i) f.familie(i, kZweite, "_2");
      return;
    }
    case Adresse::Zweite: {
      f.familie(0, kZweite);
      f.familie(1, kZweite, "", 0, 1);
      f.paar();
      f.familie(1, kZweite, "", 1);
      vonAnrede(kZweite, 2);
      return;
    }
    case Adresse::Rechnung:
      f.familie(0, kRechnung);
      f.familie(1, kRechnung);
      f.paar();
      vonAnrede(kRechnung, 2);
      return;
  }
}

}  // namespace

namespace {

// The address block of a result row, by the option chosen: the first address from column 1,
// the second from 14, the billing address from 27 (salutation to country), the temporary
// tenant of an exemption from 55 (salutation to country, then its one telephone, e-mail, date
// of birth and boat plate).
void Trefferadresse(Briefwerte& werte, const QStringList& zelle, Adresse adresse) {
  const auto familie = [&](int f, int spalte, const char* endung) {
    const QString basis = T(kFamilien[f]);
    const QStringList namen = f < kMitVarianten ? QStringList{basis, basis + u'2', basis + u'3'} : QStringList{basis};
    for (const QString& n : namen) werte.append({n + T(endung), zelle.value(spalte)});
  };
  const auto block = [&](int erste, int familien, const char* endung) {
    for (int f = 0; f < familien; ++f) familie(f, erste + f, endung);
  };
  switch (adresse) {
    case Adresse::Erste: block(1, 13, ""); break;
    case Adresse::Zweite: block(14, 13, ""); break;
    case Adresse::Rechnung: block(27, kMitVarianten, ""); break;
    case Adresse::ErsteUndZweite:
      block(1, 13, "");
      block(14, 13, "_2");
      break;
    case Adresse::Freistellung:
      block(55, kMitVarianten, "");
      familie(7, 62, "");   // TelP: the temporary tenant's telephone
      familie(10, 63, "");  // Mail
      familie(12, 64, "");  // GebDat
      werte.append({QStringLiteral("FKennz"), zelle.value(65)});
      break;
    case Adresse::Keine: break;
  }
}

// A berth bookmark of the search letters and the result column it takes.
struct Spaltenname {
  const char* name;
  int spalte;
};

// "TDat", the berth bookmarks from their columns, then the address block.
template <size_t N>
Briefwerte Trefferwerte(const Spaltenname (&platz)[N], const QStringList& zelle, Adresse adresse,
                        const QDate& heute) {
  Briefwerte werte;
  werte.append({QStringLiteral("TDat"), heute});
  for (const Spaltenname& z : platz) werte.append({T(z.name), zelle.value(z.spalte)});
  Trefferadresse(werte, zelle, adresse);
  return werte;
}

const Spaltenname kTrefferbrief[] = {
    {"Schiffsart", 34}, {"PS", 35},       {"Type", 36},     {"KZ1", 37},      {"KZ2", 38},     {"Bbreite", 39},
    {"Blänge", 40},     {"Btiefg", 41},   {"Bgewicht", 42}, {"Status", 53},   {"Pnummer", 43}, {"Pnummer2", 43},
    {"Pnummer3", 43},   {"Steg", 44},     {"Steg2", 44},    {"Steg3", 44},    {"Zone", 45},    {"Zone2", 45},
    {"Zone3", 45},      {"Pbreite", 46},  {"Plänge", 47},   {"Ptiefg", 48},   {"Netto", 49},   {"Vbeginn", 50},
    {"Vende", 51},      {"HK", 72}};

// The mail merge: 66 to 71 are the amounts of the berth's BKP row (69 is not used), 73 the
// operating costs; "Netto", "Vbeginn" and "Vende" are filled a second time near the end.
const Spaltenname kTrefferserienbrief[] = {
    {"Schiffsart", 34}, {"BeKo", 73},     {"PS", 35},           {"Type", 36},    {"PFL", 66},      {"BFL", 67},
    {"BKP", 68},        {"MWST", 70},     {"Total", 71},        {"KZ1", 37},     {"KZ2", 38},      {"Bbreite", 39},
    {"Blänge", 40},     {"Btiefg", 41},   {"Netto", 49},        {"Vbeginn", 50}, {"Gekündet", 54}, {"Freistellung", 52},
    {"Vende", 51},      {"Bgewicht", 42}, {"Status", 53},       {"Pnummer", 43}, {"Pnummer2", 43}, {"Pnummer3", 43},
    {"Steg", 44},       {"Steg2", 44},    {"Steg3", 44},        {"Zone", 45},    {"Zone2", 45},    {"Zone3", 45},
    {"Pbreite", 46},    {"Plänge", 47},   {"Ptiefg", 48},       {"Netto", 49},   {"Vbeginn", 50},  {"Vende", 51},
    {"HK", 72}};

}  // namespace

Briefwerte Trefferbriefwerte(const QStringList& zelle, Adresse adresse, const QDate& heute) {
  return Trefferwerte(kTrefferbrief, zelle, adresse, heute);
}

Briefwerte Trefferserienbriefwerte(const QStringList& zelle, Adresse adresse, const QDate& heute) {
  return Trefferwerte(kTrefferserienbrief, zelle, adresse, heute);
}

bool TrefferzeileHatAdresse(const QStringList& zelle, Adresse adresse) {
  switch (adresse) {
    case Adresse::Zweite: return !zelle.value(16).isEmpty();        // "Ad2 Name"
    case Adresse::Rechnung: return !zelle.value(29).isEmpty();      // "Ad3 Name"
    case Adresse::Freistellung: return !zelle.value(57).isEmpty();  // the temporary tenant's "Name"
    default: return true;
  }
}

std::optional<int> Kopienzahl(const QString& text) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

QString Betragsformat(const QString& text) {
  double wert = 0;
  if (text.isEmpty() || !vb::ParseBetrag(text, &wert)) return text;
  return vb::Format(wert, QStringLiteral("0.00"));
}

Briefwerte Liegeplatzbriefwerte(const Feldtext& blatt, Adresse adresse, const QDate& heute, Briefform form) {
  Briefwerte werte;
  Fuellung f(blatt, werte);
  const bool voll = form == Briefform::Voll;
  if (voll) {
    f.text("Schiffsart", "Combo1");
    f.wert("TDat", heute);
  } else {
    f.wert("TDat", heute);
    f.text("Schiffsart", "Combo1");
  }
  const char* const boot[][2] = {{"PS", "Combo2"},       {"Type", "Text55"},    {"KZ1", "Text14"},
                                 {"KZ2", "Text25"},      {"Bbreite", "Combo4"}, {"Blänge", "Combo5"},
                                 {"Btiefg", "Combo6"},   {"Bgewicht", "Combo7"}, {"Status", "Combo16"},
                                 {"Pnummer", "Text12"},  {"Pnummer2", "Text12"}, {"Pnummer3", "Text12"},
                                 {"Steg", "Text29"},     {"Steg2", "Text29"},   {"Steg3", "Text29"}};
  for (const auto& z : boot) f.text(z[0], z[1]);
  // the harbour name: "Nerrau" exactly is the boat harbour of Nerrau (full letter only)
  const QString hafen = blatt(QStringLiteral("Text2"));
  const QString hafenname = voll && hafen == u"Nerrau" ? QStringLiteral("Bootshafen Nerrau") : hafen;
  for (const char* n : {"Hafen", "Hafen2", "Hafen3"}) f.wert(n, hafenname);
  f.text("Zone", "Text56");
  f.text("Zone2", "Text56");
  if (voll) {
    const QString beko = blatt(QStringLiteral("Text90"));
    const QString netto = blatt(QStringLiteral("Text64"));
    f.wert("BeKO", Betragsformat(beko));
    f.wert("AZuschlag", Betragsformat(blatt(QStringLiteral("Text16"))));
    // Total = operating costs + net rent (the surcharge is not part of it); an empty box or
    // one that is no number counts 0
    double b = 0, n = 0;
    if (!vb::ParseBetrag(beko, &b)) b = 0;
    if (!vb::ParseBetrag(netto, &n)) n = 0;
    f.wert("Total", vb::Format(vb::AufCent(b + n), QStringLiteral("0.00")));
  }
  f.text("Zone3", "Text56");
  f.text("Pbreite", "Combo9");
  f.text("Plänge", "Combo10");
  f.text("Ptiefg", "Combo11");
  if (voll)
    f.wert("Netto", Betragsformat(blatt(QStringLiteral("Text64"))));
  else
    f.text("Netto", "Text64");
  const char* const vertrag[][2] = {{"Vbeginn", "Text66"},   {"Gekündet", "Text30"}, {"Freistellung", "Text67"},
                                    {"Vende", "Text57"},     {"Bemerkung", "Text19"}, {"Berech", "Combo15"}};
  for (const auto& z : vertrag) f.text(z[0], z[1]);
  if (voll) f.text("HK", "Text1");

  Adressteil(f, adresse, form);
  return werte;
}

}  // namespace letters

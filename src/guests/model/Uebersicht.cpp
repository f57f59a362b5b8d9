/*
 * Loads the receipts into a text grid and derives the month list, the year statistics and the
 * annual overview from it by matching the issue date texts. Row 0 of the grid holds the headings
 * and the gesamtspalte positions are shared by all evaluations, so a moved column affects each of
 * them. Vergleichen works on finished statistics tables, and MonatslisteAusAbfrage on rows that
 * MonatsabfrageLesen fetched by a stored query. Amounts pass between the steps as texts, which
 * Zahl turns back into numbers. Column switches from gu.ini only change widths.
 */
#include "guests/model/Uebersicht.h"

#include "core/model/Breitendatei.h"
#include "guests/model/Gastbeleg.h"
#include "platform/db/Fehler.h"
#include "platform/grid/GridDaten.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <algorithm>
#include <cmath>

namespace guests {

namespace {

// The literals hold umlauts, so they are decoded as UTF-8.
QString T(const char* text) { return QString::fromUtf8(text); }

QStringList Texte(std::initializer_list<const char*> l) {
  QStringList s;
  for (const char* t : l) s << T(t);
  return s;
}

// The shares of columns 0 to 9 (both lists' first ten columns).
constexpr std::array<int, 10> kAnteile{7, 20, 14, 16, 14, 7, 12, 10, 10, 10};
// Width of the columns from 10 on in both lists, whatever width is given.
constexpr int kFesteBreite = 1400;

// The day and month a date text gives in year `jahr`: its key dd.mm.<jahr> with dd 01..32 and
// mm 01..12; false for every other text.
bool TagImJahr(const QString& t, const QString& jahr, int* monat, int* tag) {
  // The length test comes first because the at() calls need it: six characters for "dd.mm." plus
  // the year, so "05.07.2024" fits and "5.7.2024" is refused.
  if (t.size() != 6 + jahr.size() || t.at(2) != u'.' || t.at(5) != u'.') return false;
  if (QStringView(t).mid(6) != jahr) return false;
  // Only ASCII digits count; -1 marks anything else.
  auto ziffer = [&](int i) { return t.at(i) >= u'0' && t.at(i) <= u'9' ? t.at(i).unicode() - u'0' : -1; };
  const int d1 = ziffer(0), d2 = ziffer(1), m1 = ziffer(3), m2 = ziffer(4);
  if (d1 < 0 || d2 < 0 || m1 < 0 || m2 < 0) return false;
  const int d = d1 * 10 + d2, m = m1 * 10 + m2;
  if (d < 1 || d > 32 || m < 1 || m > 12) return false;
  *monat = m;
  *tag = d;
  return true;
}

// The data rows of the total list belonging to year `jahr`, grouped by month and day in the
// order of the day-by-day walk (month, day, then list order): the additions keep that order.
std::array<std::vector<int>, 13> NachMonat(const grid::GridDaten& g, const QString& jahr) {
  // Indexed directly by month 1 to 12 and day 1 to 32, so slot 0 stays empty in both dimensions.
  std::array<std::array<std::vector<int>, 33>, 13> tage;
  // A grid without the issue date column gives twelve empty months.
  if (g.Cols() > gesamtspalte::Ausgestellt) {
    int m = 0, d = 0;
    for (int r = 1; r < g.Rows(); ++r)
      if (TagImJahr(g.text(r, gesamtspalte::Ausgestellt), jahr, &m, &d)) tage[m][d].push_back(r);
  }
  std::array<std::vector<int>, 13> monate;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 32; ++d) monate[m].insert(monate[m].end(), tage[m][d].begin(), tage[m][d].end());
  return monate;
}

// Covers only a missing column; the row must exist.
QString Zelle(const grid::GridDaten& g, int r, int c) { return c < g.Cols() ? g.text(r, c) : QString(); }

// The cast cuts off decimals, which loses nothing here because the callers pass sums already
// rounded by Gerundet.
QString Ganz(double v) { return vb::CStr(static_cast<int64_t>(v)); }

// The whole-number running sum of the annual overview: rounded after each addition.
double Gerundet(double summe, double wert) { return std::nearbyint(summe + wert); }

}  // namespace

// --- the total list ------------------------------------------------------------------------

QStringList GesamtlisteKoepfe() {
  return Texte({"Beleg", "Hafen", "Platz", "Name", "Boots-Nr", "Pers.", "TürCode", "Anreise", "Abreise", "Ausgestellt",
                "Nächte", "CHF/Nacht", "CHF", "EUR/Nacht", "EUR"});
}

QStringList MonatslisteKoepfe() {
  return Texte({"Beleg", "Hafen", "Platz", "Name", "Boots-Nr", "Pers.", "TürCode", "Anreise", "Abreise", "Nächte",
                "CHF", "EUR"});
}

std::optional<Gaesteliste> GaestelisteLesen(bool mitRoh, QString* fehler) {
  // the table's column behind each list column (3, the name, is built from 1 and 2)
  static constexpr std::array<int, gesamtspalte::Anzahl> kQuelle{
      gast::Beleg,   gast::Hafen,   gast::PlatzNr,     gast::Vorname, gast::Kennzeichen,
      gast::Personen, gast::TuerCode, gast::Anreise,   gast::Abreise, gast::Ausgestellt,
      gast::Naechte, gast::TarifCHF, gast::GebuehrCHF, gast::TarifEUR, gast::GebuehrEUR};
  Gaesteliste l;
  l.liste.setCols(gesamtspalte::Anzahl);
  l.liste.setRows(1);
  const QStringList koepfe = GesamtlisteKoepfe();
  for (int c = 0; c < gesamtspalte::Anzahl; ++c) l.liste.setText(0, c, koepfe.at(c));
  if (mitRoh) l.roh.setCols(spalten::gaeste::gaeste::Spaltenanzahl);
  try {
    db::Database g = GaesteOeffnen();
    // the count and the rows from one state of the file
    db::Lesesperre sperre(g);
    // the receipts counted first: the grids take room for all of them at once
    qint64 anzahl = 0;
    g.Lesen(QStringLiteral("SELECT count(*) FROM gaeste"), {},
            [&](const std::vector<db::Value>& z) { anzahl = z[0].toLongLong(); });
    // The cap of 2^24, 16777216 rows, keeps the cast to int in range.
    const int zeilen = static_cast<int>(std::min<qint64>(anzahl, 1 << 24));
    grid::GridDaten::Fuellung liste(l.liste, zeilen), roh(l.roh, mitRoh ? zeilen : 0);
    // The copy a press on a row acts on keeps the columns the list shows and those the presses
    // read (guests/model/Gastbeleg.h), no more: a receipt changed in one of them since it was
    // shown is refused. One read gives the cells and the copy: of those columns, or of every
    // column where the hidden copy of the table takes them all.
    constexpr int kAlle = spalten::gaeste::gaeste::Spaltenanzahl;
    // Flags instead of a list: a column wanted by several of the sources below is still selected
    // once, and in table order.
    std::array<bool, kAlle> behalten{};
    for (int c : kQuelle) behalten[static_cast<size_t>(c)] = true;
    behalten[gast::Nachname] = true;
    for (int c : kBelegdruckSpalten) behalten[static_cast<size_t>(c)] = true;
    QStringList spalten;
    std::array<size_t, kAlle> platz{};  // where a column's value stands in a row of the read
    for (int c = 0; c < kAlle; ++c) {
      // With mitRoh the read brings every column, so position equals column number. Otherwise it
      // is the count of columns kept so far: if 0, 2 and 5 were kept, column 5 would stand at 2.
      // For a column not kept the position is meaningless, so `wert` may only be asked for kept
      // ones.
      platz[static_cast<size_t>(c)] = mitRoh ? static_cast<size_t>(c) : static_cast<size_t>(spalten.size());
      if (behalten[static_cast<size_t>(c)]) spalten << Spaltenname(c);
    }
    l.gezeigt = BelegeMitlesen(
        g, QStringLiteral("1"), {}, zeilen,
        [&](std::span<const db::Value> z) {
          const auto wert = [&](int c) -> const db::Value& { return z[platz[static_cast<size_t>(c)]]; };
          liste.neueZeile();
          for (int c = 0; c < gesamtspalte::Anzahl; ++c) {
            if (c == gesamtspalte::Name) {
              QString name = wert(gast::Vorname).toString();
              // A Null surname adds neither the blank nor a text, leaving the first name alone.
              if (!wert(gast::Nachname).isNull()) name += u' ' + wert(gast::Nachname).toString();
              liste.setzen(c, name);
            } else {
              liste.setzen(c, wert(kQuelle[static_cast<size_t>(c)]));
            }
          }
          // Works only because the read has all columns in table order in this case.
          if (mitRoh) roh.zeile({z.begin(), z.end()});
          ++l.zeilen;
        },
        spalten, mitRoh);
  } catch (const db::Fehler& e) {
    if (fehler) *fehler = e.meldung();
    return std::nullopt;
  }
  return l;
}

// --- gu.ini ----------------------------------------------------------------------------------

Schalter SchalterLesen(const QString& datenverzeichnis, QString* meldung) {
  Schalter s;
  // Every column starts as shown, and this is also the result when the file gives no usable items.
  s.fill(QStringLiteral("1"));
  const std::optional<QStringList> items =
      core::SchalterLesen(vb::DateiFinden(datenverzeichnis, QStringLiteral("gu.ini")), kSchalterAnzahl, meldung,
                          QStringLiteral("alle Spalten werden gezeigt, bis die Auswahl neu gespeichert ist."));
  if (!items) return s;
  // Needs at least kSchalterAnzahl items in the list, the count requested from the reader above.
  for (int k = 0; k < kSchalterAnzahl; ++k) s[static_cast<size_t>(k)] = items->at(k);
  return s;
}

bool SchalterSchreiben(const QString& datenverzeichnis, const std::array<bool, kSchalterAnzahl>& an, QString* fehler) {
  QStringList texte;
  for (bool b : an) texte << (b ? QStringLiteral("1") : QStringLiteral("0"));
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(datenverzeichnis, QStringLiteral("gu.ini")), texte,
                                               fehler);
}

// Divides before multiplying, in single precision, and converts to a whole number last: 7 percent
// of 9990 is 99.9 * 7 = 699.3, giving 699. Reordering the steps could shift a width by one.
int Anteil(int breite, int prozent) {
  const float w = static_cast<float>(breite);
  return vb::CLng(static_cast<double>(w / 100.0f * static_cast<float>(prozent)));
}

// Item of gu.ini that switches a column of the total list. The name column has its item at 25,
// outside the run, so the columns after it sit one lower: column 4 uses item 3, column 14 item 13.
int GesamtSchalter(int spalte) {
  if (spalte < 3) return spalte;
  if (spalte == 3) return 25;
  return spalte - 1;  // columns 4..14: items 3..13
}

// The same scheme for the month list, starting at item 14: columns 0 to 2 use 14 to 16, the name
// 26, and column 4 uses 17. Together the two mappings use items 0 to 26 without overlap.
int MonatSchalter(int spalte) {
  if (spalte < 3) return 14 + spalte;
  if (spalte == 3) return 26;
  return 13 + spalte;  // columns 4..11: items 17..24
}

QList<int> GesamtlisteBreiten(int breite) {
  QList<int> b;
  // The ten shares add up to 120 percent, so the list is wider than `breite` even before the fixed
  // columns.
  for (int p : kAnteile) b << Anteil(breite, p);
  for (int c = 10; c < gesamtspalte::Anzahl; ++c) b << kFesteBreite;
  return b;
}

QList<int> GesamtlisteBreiten(const Schalter& s, int breite) {
  QList<int> b = GesamtlisteBreiten(breite);
  // A column switched off gets width 0 and is not removed, so column numbers stay valid for every
  // reader of the grid.
  for (int c = 0; c < b.size(); ++c)
    if (!SchalterAn(s[static_cast<size_t>(GesamtSchalter(c))])) b[c] = 0;
  return b;
}

QList<int> MonatslisteBreiten(int breite) {
  QList<int> b;
  for (int c = 0; c < 9; ++c) b << Anteil(breite, kAnteile[static_cast<size_t>(c)]);
  // Column 9, the nights, takes 12 percent here instead of its entry in kAnteile.
  b << Anteil(breite, 12) << kFesteBreite << kFesteBreite;
  return b;
}

QList<int> MonatslisteBreiten(const Schalter& s, int breite) {
  QList<int> b;
  // All ten shares are used, so column 9 gets 10 percent, unlike in the overload without switches.
  for (int p : kAnteile) b << Anteil(breite, p);
  b << kFesteBreite << kFesteBreite;
  for (int c = 0; c < b.size(); ++c)
    if (!SchalterAn(s[static_cast<size_t>(MonatSchalter(c))])) b[c] = 0;
  return b;
}

// --- numbers -----------------------------------------------------------------------------

double Zahl(const QString& text) {
  QString t = text;
  // Amounts may carry the ending ",-", two characters: "70,-" becomes "70".
  if (t.endsWith(u'-')) t.chop(2);
  double v = 0;
  // Text that is no number, or not a finite one, counts 0, so one bad cell cannot spoil a sum.
  return vb::ParseBetrag(t, &v) && std::isfinite(v) ? v : 0;
}

// --- month evaluation ----------------------------------------------------------------------

QStringList Monatsnamen() {
  return Texte({"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                "November", "Dezember"});
}

QString Monatsnummer(const QString& monat) {
  const int i = static_cast<int>(Monatsnamen().indexOf(monat));
  // "März" is at index 2 and gives "03"; an unknown name gives the empty text.
  return i < 0 ? QString() : QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

QString MonatJahr(const QString& monat, const QString& jahr) { return Monatsnummer(monat) + u'.' + jahr; }

// The sum is rounded to cents but not padded: 150.5 reads "EUR 150,5,-".
QString Monatsliste::eurText() const { return QStringLiteral("EUR ") + vb::CStr(vb::AufCent(eur)) + QStringLiteral(",-"); }
QString Monatsliste::chfText() const { return QStringLiteral("CHF ") + vb::CStr(vb::AufCent(chf)) + QStringLiteral(",-"); }

// Builds the month list from the loaded grid by comparing the end of each issue date with
// monatJahr, for example "03.2024". The cells lie in one flat vector of 12 per row, so column c of
// row r is at r * 12 + c, and each row added must bring exactly 12.
Monatsliste MonatslisteBilden(const grid::GridDaten& gesamt, const QString& monatJahr) {
  // Leaves out columns 9, 11 and 13, the issue date and the two nightly rates.
  static constexpr std::array<int, 12> kAus{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14};
  Monatsliste m;
  // a row matches one key dd.<monatJahr> with dd from 01 to 32
  const int laenge = 3 + static_cast<int>(monatJahr.size());
  for (int r = 1; r < gesamt.Rows(); ++r) {
    const QString t = Zelle(gesamt, r, gesamtspalte::Ausgestellt);
    // The size is tested first, which makes the character accesses here and below valid.
    if (t.size() != laenge || t.at(2) != u'.' || QStringView(t).mid(3) != monatJahr) continue;
    if (t.at(0) < u'0' || t.at(0) > u'9' || t.at(1) < u'0' || t.at(1) > u'9') continue;
    const int d = (t.at(0).unicode() - u'0') * 10 + (t.at(1).unicode() - u'0');
    if (d < 1 || d > 32) continue;
    for (int c : kAus) m.zellen.push_back(Zelle(gesamt, r, c));
    ++m.zeilen;
  }
  // Summed before the total row is appended, so that row cannot enter its own sum.
  for (int r = 0; r < m.zeilen; ++r) {
    const QString& eur = m.zellen[static_cast<size_t>(r * 12 + 11)];
    const QString& chf = m.zellen[static_cast<size_t>(r * 12 + 10)];
    if (!eur.isEmpty()) m.eur += Zahl(eur);
    if (!chf.isEmpty()) m.chf += Zahl(chf);
  }
  // The label, ten empty cells and the EUR sum make the 12 cells of the total row. The CHF sum is
  // kept in m.chf alone.
  m.zellen.push_back(QStringLiteral("Gesamt"));
  for (int c = 1; c < 11; ++c) m.zellen.emplace_back();
  m.zellen.push_back(vb::CStr(vb::AufCent(m.eur)));
  // From here on zeilen includes the total row.
  ++m.zeilen;
  return m;
}

// Runs the stored query once for each day from 1 to bisTag. If the database fails on the way, the
// days read before stay in the result beside the error text.
Abfragetage MonatsabfrageLesen(const QString& monatJahr, int bisTag) {
  Abfragetage a;
  try {
    db::Database g = GaesteOeffnen();
    for (int d = 1; d <= bisTag; ++d) {
      db::QueryDef q = g.QueryDefs(QStringLiteral("Monatsauswertung"));
      // Every parameter of the query receives the same date text.
      for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(QString::number(d) + u'.' + monatJahr));
      std::vector<QStringList> tag;
      for (db::Recordset rs = q.OpenRecordset(db::Art::Snapshot); !rs.Eof(); rs.MoveNext()) {
        QStringList z;
        for (int c = 0; c < 11; ++c) z << rs(c).toString();
        tag.push_back(z);
      }
      // A day without receipts is added as an empty entry, so index d - 1 keeps belonging to day
      // d.
      a.tage.push_back(std::move(tag));
    }
  } catch (const db::Fehler& e) {
    a.fehler = e.meldung();
  }
  return a;
}

Monatsliste MonatslisteAusAbfrage(const grid::GridDaten& gesamt, const Abfragetage& a) {
  Monatsliste m;
  QString beleg;
  for (const auto& tag : a.tage)
    for (const QStringList& f : tag) {
      // A row without a receipt number belongs to the last number seen, so its name is still
      // found, while its own number cell stays empty.
      if (!f.at(0).isEmpty()) beleg = f.at(0);
      QString name;
      // The search runs to the end, so with a repeated number the last match supplies the name;
      // with no match it stays empty.
      for (int r = 1; r < gesamt.Rows(); ++r)
        if (Zelle(gesamt, r, gesamtspalte::Beleg) == beleg) name = Zelle(gesamt, r, gesamtspalte::Name);
      m.zellen.insert(m.zellen.end(), {f.at(0), f.at(1), f.at(2), name});
      for (int c = 3; c <= 8; ++c) m.zellen.push_back(f.at(c));
      // The ending ",-" goes into the cells only; the sums below read the plain fields.
      for (int c = 9; c <= 10; ++c) m.zellen.push_back(f.at(c).isEmpty() ? QString() : f.at(c) + QStringLiteral(",-"));
      if (!f.at(9).isEmpty()) m.chf += Zahl(f.at(9));
      if (!f.at(10).isEmpty()) m.eur += Zahl(f.at(10));
      ++m.zeilen;
    }
  return m;
}

// --- year statistics and comparison ----------------------------------------------------------

std::vector<QStringList> JahresstatistikKoepfe(bool zweiWaehrungen) {
  const int spalten = zweiWaehrungen ? 4 : 3;
  // Fourteen rows: headings, the months at index 1 to 12, and the year at 13. Vergleichen relies
  // on these positions.
  std::vector<QStringList> t(14);
  for (QStringList& z : t)
    for (int c = 0; c < spalten; ++c) z << QString();
  t[0][0] = QStringLiteral("Monat");
  t[0][1] = QStringLiteral("Belege");
  if (zweiWaehrungen) {
    t[0][2] = QStringLiteral("Umsatz CHF");
    t[0][3] = QStringLiteral("Umsatz EUR");
  } else {
    t[0][2] = QStringLiteral("Umsatz");
  }
  const QStringList namen = Monatsnamen();
  for (int m = 1; m <= 12; ++m) t[static_cast<size_t>(m)][0] = namen.at(m - 1);
  t[13][0] = QStringLiteral("Gesamt");
  return t;
}

// Fills the empty table of JahresstatistikKoepfe for one year. With one currency the revenue
// column holds the EUR amounts; with two, CHF stands in column 2 and EUR in column 3.
std::vector<QStringList> Jahresstatistik(const grid::GridDaten& gesamt, const QString& jahr, bool zweiWaehrungen) {
  std::vector<QStringList> t = JahresstatistikKoepfe(zweiWaehrungen);
  const auto monate = NachMonat(gesamt, jahr);
  // the revenue columns: (table column, total list column)
  std::vector<std::pair<int, int>> umsatz;
  if (zweiWaehrungen)
    umsatz = {{2, gesamtspalte::CHF}, {3, gesamtspalte::EUR}};
  else
    umsatz = {{2, gesamtspalte::EUR}};
  for (int m = 1; m <= 12; ++m) {
    const std::vector<int>& zeilen = monate[static_cast<size_t>(m)];
    QStringList& z = t[static_cast<size_t>(m)];
    // Counts all receipts of the month, including those with an empty amount.
    z[1] = QString::number(zeilen.size());
    for (const auto& [spalte, quelle] : umsatz) {
      double s = 0;
      for (int r : zeilen) {
        const QString f = Zelle(gesamt, r, quelle);
        if (!f.isEmpty()) s += Zahl(f);
      }
      z[spalte] = vb::CStr(vb::AufCent(s));
    }
  }
  // The year is added from the month texts, already rounded to cents, so it agrees with the
  // figures shown above it. Only revenue columns are totalled; the receipts cell of this row stays
  // empty.
  for (const auto& [spalte, quelle] : umsatz) {
    double s = 0;
    for (int m = 1; m <= 12; ++m)
      if (!t[static_cast<size_t>(m)][spalte].isEmpty()) s += Zahl(t[static_cast<size_t>(m)][spalte]);
    t[13][spalte] = vb::CStr(vb::AufCent(s));
  }
  return t;
}

QList<int> JahresstatistikBreiten(int breite, bool zweiWaehrungen) {
  // The shares must match the column count that JahresstatistikKoepfe builds for the same flag:
  // four with two currencies, else three.
  if (zweiWaehrungen) return {Anteil(breite, 32), Anteil(breite, 15), Anteil(breite, 26), Anteil(breite, 26)};
  return {Anteil(breite, 60), Anteil(breite, 15), Anteil(breite, 25)};
}

// Compares one column of two statistics tables, row r going to field r - 1, since row 0 is the
// headings. The sign is seen from `basis`: "+" means it has more than `vergleich`.
std::array<Differenzfeld, 13> Vergleichen(const std::vector<QStringList>& basis, const std::vector<QStringList>& vergleich,
                                          int spalte) {
  std::array<Differenzfeld, 13> felder;
  auto zelle = [&](const std::vector<QStringList>& t, int r) {
    // A table that is too short, or a row without this column, reads as empty and leads to a
    // neutral field.
    return r < static_cast<int>(t.size()) ? t[static_cast<size_t>(r)].value(spalte) : QString();
  };
  for (int r = 1; r <= 13; ++r) {
    const QString ta = zelle(basis, r), tb = zelle(vergleich, r);
    Differenzfeld& f = felder[static_cast<size_t>(r - 1)];
    if (ta.isEmpty() || tb.isEmpty()) continue;  // no base year (or nothing to compare): neutral
    const double a = Zahl(ta), b = Zahl(tb);
    // months compare exactly, the year as whole numbers
    const double ga = r == 13 ? std::nearbyint(a) : a, gb = r == 13 ? std::nearbyint(b) : b;
    if (ga == gb) {
      f = {QStringLiteral("gleich"), Differenz::Gleich};
    } else if (ga > gb) {
      // The difference comes from the unrounded values: years of 100.6 and 100.4 compare as 101
      // and 100 but show "+ 0,2".
      f = {QStringLiteral("+ ") + vb::CStr(vb::AufCent(a - b)), Differenz::Mehr};
    } else {
      f = {QStringLiteral("- ") + vb::CStr(vb::AufCent(b - a)), Differenz::Weniger};
    }
  }
  return felder;
}

// --- annual overview ---------------------------------------------------------------------

QStringList JahresuebersichtKoepfe() { return Texte({"Geschäftsjahr", "Anz. Besucher", "Anz. Belege", "Einnahmen Gesamt"}); }

// Makes one row for each year from `ab` to the current one, then a total row. NachMonat scans the
// whole grid again for every year.
std::optional<std::vector<QStringList>> Jahresuebersicht(const grid::GridDaten& gesamt, const QString& ab,
                                                         int aktuellesJahr) {
  const QString heute = QString::number(aktuellesJahr);
  // This compares texts, which matches the numeric order for years of four digits. A start after
  // the current year gives nullopt.
  if (ab > heute) return std::nullopt;
  std::vector<QStringList> t{JahresuebersichtKoepfe()};
  auto zahlen = [&](const QString& jahr) {
    const auto monate = NachMonat(gesamt, jahr);
    double besucher = 0, einnahmen = 0;
    int belege = 0;
    for (int m = 1; m <= 12; ++m)
      for (int r : monate[static_cast<size_t>(m)]) {
        ++belege;
        const QString eur = Zelle(gesamt, r, gesamtspalte::EUR);
        // A receipt without a EUR amount counts as a receipt, but adds neither visitors nor
        // revenue.
        if (eur.isEmpty()) continue;
        einnahmen += Zahl(eur);
        const QString pers = Zelle(gesamt, r, gesamtspalte::Pers);
        if (!pers.isEmpty()) besucher = Gerundet(besucher, Zahl(pers));
      }
    return QStringList{jahr, Ganz(besucher), QString::number(belege), vb::CStr(vb::AufCent(einnahmen))};
  };
  // For the current year alone an empty row takes the place of the total.
  if (ab == heute) {
    t.push_back(zahlen(ab));
    t.push_back(QStringList{QString(), QString(), QString(), QString()});
    return t;
  }
  bool ok = false;
  const int von = ab.toInt(&ok);
  // A start text that is no number falls back to the current year only.
  for (int j = ok ? von : aktuellesJahr; j <= aktuellesJahr; ++j) t.push_back(zahlen(QString::number(j)));
  QStringList total{QStringLiteral("Total")};
  for (int c = 1; c <= 3; ++c) {
    double s = 0;
    // Starts at 1 to pass over the headings. Each addition is rounded to a whole number, so two
    // years of 100,4 give 100 and then 200, though the yearly rows keep their cents.
    for (size_t r = 1; r < t.size(); ++r) s = Gerundet(s, Zahl(t[r][c]));
    total << Ganz(s);
  }
  t.push_back(total);
  return t;
}

QList<int> JahresuebersichtBreiten(int breite) {
  // The four shares add up to 95 percent of the width.
  return {Anteil(breite, 25), Anteil(breite, 20), Anteil(breite, 20), Anteil(breite, 30)};
}

QStringList Jahresliste(int von, const QDate& heute) {
  QStringList l;
  // The list runs at least to 2020: from 2018 with heute in 2019 it gives 2018, 2019 and 2020. If
  // `von` lies after the end, it is empty.
  const int bis = std::max(2020, heute.year());
  for (int j = von; j <= bis; ++j) l << QString::number(j);
  return l;
}

}  // namespace guests

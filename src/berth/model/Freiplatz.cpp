/*
 * Reads the free berths from the database and turns them into texts for the finder, the overview
 * and the printed list. FreiePlaetzeLesen runs the query behind both the finder's rows and the
 * overview grid; the finder's searches then work on lists of cell texts without going back to the
 * database. For printing, ListenseiteFuellen puts one page of grid rows into a template document,
 * locating cells by the markers from SlotMarker, which StandardListenvorlage writes into the
 * built-in template. Column order is shared knowledge throughout: the finder's rows follow
 * SucherSpalte, and the grid's first four columns follow the marker columns.
 */
#include "berth/model/Freiplatz.h"

#include "core/model/Gastfreigabe.h"
#include "core/model/Programm.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/Suchen.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>
#include <QLocale>
#include <QTextDocument>
#include <cmath>
#include <functional>

namespace berth {

namespace {

// Every free berth, read row by row and handed to `zeile` without keeping the rows twice:
// the finder and the overview show all of them.
void FreiePlaetzeLesen(const std::function<void(FreiplatzZeile&&)>& zeile) {
  // A closed database gives no rows and no error, so callers see the same result as with no free
  // berth.
  const db::Database& d = core::P().dbMarina;
  if (!d.isOpen()) return;
  // The order of the selected columns fixes the indexes w[0] to w[6] below; a column added in the
  // middle shifts them.
  d.Lesen(QStringLiteral("SELECT ID, RNummer, PlatzNr, Steg, PlatzBreite, PlatzLaenge, FreigabeBis FROM Liegeplatz "
                         "WHERE %1 ORDER BY rowid")
              .arg(core::FreiBedingung()),
          {}, [&](const std::vector<db::Value>& w) {
            FreiplatzZeile z;
            z.id = w[0].toLongLong();
            z.rnummer = w[1].toString();
            z.platzNr = w[2].toString();
            z.steg = w[3].toString();
            z.breite = w[4].toString();
            z.laenge = w[5].toString();
            // Kept separately because the text alone cannot tell a Null from an empty entry, and
            // SucherZellen shows "ständig" only for the Null.
            z.freigabeNull = w[6].isNull();
            z.freigabe = w[6].toString();
            // The row is given away here, so nothing may read `z` after this call.
            zeile(std::move(z));
          });
}

}  // namespace

QList<FreiplatzZeile> FreiePlaetze() {
  QList<FreiplatzZeile> zeilen;
  FreiePlaetzeLesen([&](FreiplatzZeile&& z) { zeilen << std::move(z); });
  return zeilen;
}

QList<QStringList> SucherListe() {
  QList<QStringList> zeilen;
  // Converts each berth as it is read, so the finder never holds a second list of FreiplatzZeile.
  FreiePlaetzeLesen([&](FreiplatzZeile&& z) { zeilen << SucherZellen(z); });
  return zeilen;
}

// --- the finder --------------------------------------------------------------------------------

QStringList SucherKopf() {
  return {QStringLiteral("Anlegestelle"), QStringLiteral("Platz Nr."), QStringLiteral("P. Breite"),
          QStringLiteral("P. Länge"),     QString(),                    QStringLiteral("Freigabe")};
}

// The cells stand in the order of SucherSpalte, by which the searches pick them. The word
// "ständig" is compared literally in DatumsFilter, so both places must keep the same spelling.
QStringList SucherZellen(const FreiplatzZeile& z) {
  return {z.steg, z.platzNr, z.breite, z.laenge, z.rnummer, z.freigabeNull ? QStringLiteral("ständig") : z.freigabe};
}

bool Dezimalzahl(const QString& text, double* wert) {
  QString t = text.trimmed();
  // A text with both signs is refused because one of them would have to be a thousands separator:
  // "1.234,5" is no number here, while "3,5" and "3.5" both give 3.5.
  if (t.isEmpty() || (t.contains(u',') && t.contains(u'.'))) return false;
  t.replace(u',', u'.');
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  // Infinity and NaN are refused, as they would make the comparisons in the width search
  // meaningless.
  if (!ok || !std::isfinite(v)) return false;
  // Written only on success; MargeVerschieben relies on its variable staying 0 after a failure.
  if (wert) *wert = v;
  return true;
}

QList<QStringList> BreitenSuche(const QList<QStringList>& master, const QString& breite, const QString& marge) {
  QList<QStringList> treffer;
  double w = 0, m = 0;
  if (!Dezimalzahl(breite, &w) || !Dezimalzahl(marge, &m)) return treffer;
  // min and max let a negative margin open the range downwards: width 3 with margin "-0,5" gives
  // 2.5 to 3, with "0,5" it gives 3 to 3.5.
  const double unten = std::min(w, w + m), oben = std::max(w, w + m);
  // the bounds as typed: 3 + (-0,5) must include 2,5 exactly
  const double eps = 1e-9;
  // Binary sums can miss the typed bound by a hair: 0.7 + 0.1 comes out just below 0.8, and
  // without the tolerance a berth of "0,8" would drop out.
  for (const QStringList& z : master) {
    double b = 0;
    if (!Dezimalzahl(z.value(kSBreite), &b)) continue;
    if (b >= unten - eps && b <= oben + eps) treffer << z;
  }
  return treffer;
}

QList<QStringList> DatumsFilter(const QList<QStringList>& master, const QDate& datum) {
  QList<QStringList> treffer;
  for (const QStringList& z : master) {
    const QString f = z.value(kSFreigabe);
    // Tested before the date is read, since this word stands for a release without an end and is
    // kept whatever `datum` is.
    if (f == QStringLiteral("ständig")) {
      treffer << z;
      continue;
    }
    const QDate bis = core::FreigabeDatum(f);
    if (bis.isValid() && bis >= datum) treffer << z;
  }
  return treffer;
}

QString MargeVerschieben(const QString& marge, double schritt) {
  double m = 0;
  // The result is ignored on purpose: for an unreadable margin `m` keeps its 0 and the step starts
  // from there.
  Dezimalzahl(marge, &m);
  // Rounding to nine decimals removes the binary remainder of the step: 0.3 - 0.1 gives
  // 0.19999999999999998 and becomes 0.2.
  double neu = std::round((m + schritt) * 1e9) / 1e9;
  // A negative zero compares equal to 0, so this assignment replaces it by the positive one.
  if (neu == 0) neu = 0;  // no "-0"
  // The 'g' format drops trailing zeros, so "0,00" moved by 0.1 becomes "0,1" and not "0,10".
  return QString::number(neu, 'g', 15).replace(u'.', u',');
}

QString LpsMargeLesen(const QString& programmverzeichnis, QString* meldung) {
  const QString vorgabe = QStringLiteral("0,00");
  const QString pfad = vb::DateiFinden(programmverzeichnis, QStringLiteral("lps.ini"));
  const QString folge = QStringLiteral("die Marge ist „%1“.").arg(vorgabe);
  const auto zeilen = vb::Einstellungsdatei::LesenFallsDa(pfad, 2, folge, meldung);
  if (!zeilen) return vorgabe;
  double marge = 0;
  // A blank first line is let through before the number check, because Dezimalzahl would refuse
  // it. The parsed value is not used further; it only decides whether the entry is valid.
  if (!zeilen->at(0).trimmed().isEmpty() && !Dezimalzahl(zeilen->at(0), &marge)) {
    if (meldung) *meldung = vb::Einstellungsdatei::EintragFalsch(pfad, 1, zeilen->at(0), QStringLiteral("keine Zahl"), folge);
    return vorgabe;
  }
  // Returned as it stands in the file, so "0,50" keeps its trailing zero and a blank entry stays
  // blank.
  return zeilen->at(0);
}

// The margin has to come first, as LpsMargeLesen takes the first entry.
bool LpsSchreiben(const QString& programmverzeichnis, const QString& marge, const QString& breite, QString* fehler) {
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(programmverzeichnis, QStringLiteral("lps.ini")),
                                               {marge, breite}, fehler);
}

// --- the overview ------------------------------------------------------------------------------

grid::GridDaten UebersichtZeilen(int ersteSpalte, int letzteSpalte) {
  const QList<FreiplatzZeile> plaetze = FreiePlaetze();
  grid::GridDaten g;
  g.setCols(5);
  g.setRows(1 + static_cast<int>(plaetze.size()));
  const QStringList kopf = {QStringLiteral("Anlegestelle"), QStringLiteral("Platz Nr."), QStringLiteral("P. Breite"),
                            QStringLiteral("P. Länge"), QStringLiteral("Gast")};
  for (int c = 0; c < 5; ++c) g.setText(0, c, kopf[c]);
  int r = 1;
  for (const FreiplatzZeile& z : plaetze) {
    g.setText(r, 0, z.steg);
    g.setText(r, 1, z.platzNr);
    g.setText(r, 2, z.breite);
    g.setText(r, 3, z.laenge);
    ++r;
  }
  if (!plaetze.isEmpty()) {
    // Accepts the columns in either order and limits them to the grid: 7 and 2 become 2 to 4.
    const int von = std::clamp(std::min(ersteSpalte, letzteSpalte), 0, 4);
    const int bis = std::clamp(std::max(ersteSpalte, letzteSpalte), 0, 4);
    // Starts at row 1 so that the headings stay on top.
    g.sortieren(1, von, bis, grid::flexSortGenericAscending);
    // a row whose keys are all empty (a berth without jetty) comes before every other row,
    // as an empty text sorts before any text; their order stays
    std::vector<int> leer, voll;
    // Splits the sorted rows by whether all key cells are empty. Row numbers are collected in
    // ascending order, so each group keeps the order the sort gave it.
    for (int r = 1; r < g.Rows(); ++r) {
      bool alleLeer = true;
      for (int c = von; c <= bis; ++c) alleLeer = alleLeer && g.text(r, c).isEmpty();
      (alleLeer ? leer : voll).push_back(r);
    }
    // With one group empty the order is already right and the copy is spared. Otherwise the grid
    // is rebuilt: if only row 2 of three has empty keys, the rows are taken in the order 2, 1, 3.
    if (!leer.empty() && !voll.empty()) {
      grid::GridDaten neu;
      neu.setCols(5);
      neu.setRows(g.Rows());
      for (int c = 0; c < 5; ++c) neu.setText(0, c, g.text(0, c));
      int ziel = 1;
      for (const auto* teil : {&leer, &voll})
        for (int r : *teil) {
          for (int c = 0; c < 5; ++c) neu.setText(ziel, c, g.text(r, c));
          ++ziel;
        }
      g = neu;
    }
    g.setText(0, 0, QStringLiteral("Steg"));
  }
  return g;
}

// The singular is chosen for every number below 2, so 0 gives "0 Freier Liegeplatz Gefunden".
QString AnzahlText(int anzahl) {
  return QString::number(anzahl) +
         (anzahl < 2 ? QStringLiteral(" Freier Liegeplatz Gefunden") : QStringLiteral(" Freie Liegeplätze Gefunden"));
}

// --- the list print ----------------------------------------------------------------------------

QString SlotMarker(int slot, int spalte) {
  struct Ausnahme {
    int slot;
    const char16_t* marker[4];
  };
  // Slots whose markers do not follow the pattern used below. A template carries these exact
  // spellings, so changing one here leaves its cell unfilled in templates already written to disk.
  // "#z2-" is also not the beginning of "#z21", as a plain "#z2" would be.
  static const Ausnahme ausnahmen[] = {
      {2, {u"#z2-", u"#z2a", u"#z2b", u"#z2c"}},
      {3, {u"#z3-", u"#z3a", u"#z3b", u"#z3c"}},
      {10, {u"#y10z", u"#y10az", u"#y10bz", u"#y10cz"}},
      {11, {u"#t11", u"#t11-a", u"#u11b", u"#o11c"}},
      {12, {u"#o12", u"#n12a", u"#k12b", u"#m12c"}},
      {20, {u"#y20z", u"#y20az", u"#y20bz", u"#y20cz"}},
      {30, {u"#y30z", u"#y30_az", u"#y30-bz", u"#y30+cz"}},
      {40, {u"#y40z", u"#y40+az", u"#y40-bz", u"#y40_cz"}},
  };
  for (const Ausnahme& a : ausnahmen)
    if (a.slot == slot) return QString::fromUtf16(a.marker[spalte]);
  static const char16_t* endung[4] = {u"", u"a", u"b", u"c"};
  // The regular pattern: slot 13 gives "#z13", "#z13a", "#z13b" and "#z13c". `spalte` indexes the
  // tables unchecked and must be 0 to 3.
  return QStringLiteral("#z") + QString::number(slot) + QString::fromUtf16(endung[spalte]);
}

// Integer division rounds up through the added 39: 40 rows give 79 / 40 = 1, 41 give 80 / 40 = 2.
// No rows give 0, which max raises to 1 so that an empty list still has a page.
int Seitenzahl(int zeilen) { return std::max(1, (zeilen + kSlotsProSeite - 1) / kSlotsProSeite); }

void ListenseiteFuellen(QTextDocument* doc, const grid::GridDaten& zeilen, int seite, int seiten, const QDate& datum,
                        QStringList* fehlend) {
  auto fehlt = [fehlend](const QString& marker) {
    if (fehlend && !fehlend->contains(marker)) *fehlend << marker;
  };
  const int n = zeilen.Rows() - 1;
  // Row 0 holds the headings, so page 1 starts at row 1 and page 2 at row 41. With 43 berths, page
  // 2 fills slots 1 to 3 and leaves 4 to 40 to the clearing below.
  int r = (seite - 1) * kSlotsProSeite + 1;
  for (int k = 1; k <= kSlotsProSeite && r <= n; ++k, ++r)
    for (int c = 0; c < 4; ++c) {
      const QString marker = SlotMarker(k, c);
      // a marker the template lacks: its value is dropped
      if (!rtf::Ersetzen(doc, marker, zeilen.text(r, c))) fehlt(marker);
    }
  // the markers of the slots left over; the jetty markers only as whole words, so that "#z1"
  // is not found inside "#z13" nor "#z13" inside "#z13a"
  for (int k = 1; k <= kSlotsProSeite; ++k) rtf::Ersetzen(doc, SlotMarker(k, 0), QString(), rtf::GanzesWort);
  // Results are ignored in the clearing: the markers of filled slots are already gone, and their
  // absence is no gap in the template.
  for (int c = 3; c >= 1; --c)
    for (int k = 1; k <= kSlotsProSeite; ++k) rtf::Ersetzen(doc, SlotMarker(k, c), QString());
  if (!rtf::Ersetzen(doc, QStringLiteral("#Datum"), vb::FormatDatum(datum))) fehlt(QStringLiteral("#Datum"));
  const QString seitenText = QStringLiteral("Seite ") + QString::number(seite) + QStringLiteral(" von ") +
                             QString::number(seiten) + QStringLiteral(" Seite(n)");
  if (!rtf::Ersetzen(doc, QStringLiteral("#Seite"), seitenText)) fehlt(QStringLiteral("#Seite"));
}

QByteArray StandardListenvorlage() {
  QByteArray r;
  r += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
       "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt851\\margb851\n"
       "\\pard\\qc\\b\\fs28 Freie Liegepl\\'e4tze\\b0\\fs20\\par\n"
       "\\pard\\ql\\fs18 Stand: #Datum\\par\\par\n";
  const char* kopf[4] = {"Steg", "Platz Nr.", "P. Breite", "P. L\\'e4nge"};
  // Writes one table row. The numbers in `grenzen` are the right edges of the cells in twips,
  // measured from the left, not widths: the second cell spans 3400 to 5600.
  auto zeile = [&r](const QList<QByteArray>& zellen, bool fett) {
    r += "\\trowd\\trgaph70";
    const int grenzen[4] = {3400, 5600, 7400, 9600};
    for (int g : grenzen) r += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx" + QByteArray::number(g);
    r += "\n";
    // Bold is switched off inside the cell because \pard resets paragraph settings only, and it
    // would otherwise run on into the following cells.
    for (const QByteArray& z : zellen) r += QByteArray("\\pard\\intbl\\fs18") + (fett ? "\\b " : " ") + z + (fett ? "\\b0" : "") + "\\cell ";
    r += "\\row\n";
  };
  zeile({kopf[0], kopf[1], kopf[2], kopf[3]}, true);
  for (int k = 1; k <= kSlotsProSeite; ++k) {
    QList<QByteArray> zellen;
    // The markers are plain ASCII without backslash or braces, so they can go into the RTF
    // unescaped.
    for (int c = 0; c < 4; ++c) zellen << SlotMarker(k, c).toLatin1();
    zeile(zellen, false);
  }
  r += "\\pard\\par\\qr\\fs18 #Seite\\par\n}";
  return r;
}

bool ListenvorlageSicherstellen(const QString& datenverzeichnis, QString* pfad, QString* fehler) {
  const QString p = vb::DateiFinden(datenverzeichnis, QStringLiteral("Liste_PL-Frei.rtf"));
  // Set before the file is looked for, so the caller knows the path even when writing fails.
  if (pfad) *pfad = p;
  // An existing file is left untouched whatever it contains, which keeps a template the user has
  // adapted.
  if (QFileInfo::exists(p)) return true;
  return vb::DateiSchreiben(p, StandardListenvorlage(), fehler);
}

}  // namespace berth

#include "platform/print/Tabellendruck.h"

#include "platform/print/Drucker.h"
#include "platform/print/Einpassen.h"
#include "platform/vb/Vb.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace print {

namespace {

constexpr double kRand = 567;              // 1 cm from the paper's edges at least
constexpr double kPadX = 40, kPadY = 20;   // inside a cell
constexpr double kAbstandTabellen = 400;   // between a table and the one that follows it
constexpr double kAbstandSeitentext = 120; // between a header or footer line and the tables
constexpr double kGruppenbreite = 280;     // one key-group column of the matrix
constexpr double kRegel = 8;               // thin rules

QFont Schrift(double twips, bool fett) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(static_cast<int>(twips));  // the page is drawn in twips: a pixel of this font is a twip
  f.setBold(fett);
  f.setHintingPreference(QFont::PreferNoHinting);  // widths that scale with the page
  return f;
}

int Aufrunden(size_t n, size_t d) { return d == 0 ? 0 : static_cast<int>((n + d - 1) / d); }

// Lines of `text` no wider than `breite`: breaks at blanks, a word too long at any character.
QStringList Umbrechen(const QFontMetricsF& fm, const QString& text, double breite) {
  QStringList zeilen;
  for (QString absatz : text.split(u'\n')) {
    absatz.remove(u'\r');
    QString zeile;
    for (QString wort : absatz.split(u' ')) {
      const QString versuch = zeile.isEmpty() ? wort : zeile + u' ' + wort;
      if (fm.horizontalAdvance(versuch) <= breite) {
        zeile = versuch;
        continue;
      }
      if (!zeile.isEmpty()) zeilen << zeile;
      while (wort.size() > 1 && fm.horizontalAdvance(wort) > breite) {
        qsizetype n = 1;
        while (n < wort.size() - 1 && fm.horizontalAdvance(wort.left(n + 1)) <= breite) ++n;
        zeilen << wort.left(n);
        wort = wort.mid(n);
      }
      zeile = wort;
    }
    zeilen << zeile;
  }
  return zeilen;
}

// Calls `wort(anfang, laenge)` for every word of `text` (the parts between blanks and line ends,
// where Umbrechen may break a line).
template <class F>
void Woerter(const QString& text, F&& wort) {
  qsizetype anfang = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u' ' && text[i] != u'\n' && text[i] != u'\r') continue;
    if (i > anfang) wort(anfang, i - anfang);
    anfang = i + 1;
  }
}

// The advances of the characters of one font, kept per character (the Latin-1 ones in a table,
// -1 while not yet measured, the rest in a hash). Most cells fit their column by far: summing
// these tells that much faster than shaping the text. Kerning narrows a text, so the sum errs
// on the safe side.
class Zeichenbreiten {
 public:
  explicit Zeichenbreiten(const QFont& schrift) : fm(schrift) { latein_.fill(-1); }
  // The sum over `text`, stopping once it passes `grenze`.
  double summe(QStringView text, double grenze) {
    double summe = 0;
    for (QChar z : text) {
      const char16_t u = z.unicode();
      if (u < latein_.size()) {
        double& b = latein_[u];
        if (b < 0) b = fm.horizontalAdvance(z);
        summe += b;
      } else {
        auto it = andere_.constFind(u);
        if (it == andere_.constEnd()) it = andere_.insert(u, fm.horizontalAdvance(z));
        summe += *it;
      }
      if (summe > grenze) break;
    }
    return summe;
  }
  const QFontMetricsF fm;

 private:
  std::array<double, 256> latein_;
  QHash<char16_t, double> andere_;
};

// The width the longest word of each shown column takes (of its heading in `kopf`, of its
// values in `zelle`), without the cell's padding; a word wider than `grenze` counts as about
// that wide. The values' longest word by its estimate first, then the near ones measured
// exactly (the margin covers the rare pair that kerning widens).
std::vector<double> Wortbreiten(const Tabelle& tab, const std::vector<double>& breiten, const QFontMetricsF& kopf,
                                Zeichenbreiten& zelle, double grenze) {
  const size_t spalten = tab.spalten.size();
  std::vector<double> noetig(spalten, 0.0), schaetzung(spalten, 0.0);
  for (size_t c = 0; c < spalten; ++c) {
    if (breiten[c] <= 0) continue;
    const QString& titel = tab.spalten[c].titel;
    Woerter(titel, [&](qsizetype a, qsizetype n) { noetig[c] = std::max(noetig[c], kopf.horizontalAdvance(titel.mid(a, n))); });
  }
  for (size_t i = 0; i < tab.zellen.size(); ++i) {
    const size_t c = i % spalten;
    if (breiten[c] <= 0) continue;
    const QString& text = tab.zellen[i];
    Woerter(text, [&](qsizetype a, qsizetype n) {
      schaetzung[c] = std::max(schaetzung[c], zelle.summe(QStringView(text).mid(a, n), grenze));
    });
  }
  for (size_t i = 0; i < tab.zellen.size(); ++i) {
    const size_t c = i % spalten;
    if (breiten[c] <= 0 || schaetzung[c] <= noetig[c]) continue;
    const QString& text = tab.zellen[i];
    Woerter(text, [&](qsizetype a, qsizetype n) {
      if (zelle.summe(QStringView(text).mid(a, n), grenze) >= schaetzung[c] * 0.9)
        noetig[c] = std::max(noetig[c], zelle.fm.horizontalAdvance(text.mid(a, n)));
    });
  }
  return noetig;
}

// A date or number among the words of `text` that is wider than `breite` in `schrift` is not
// broken: the text prints in a smaller size of the font at which each of them fits. That size
// (twips), or 0 when they fit as they are.
int ZahlenEinpassen(const QString& text, double breite, const QFont& schrift) {
  if (breite <= 0) return 0;
  auto breitesteZahl = [&](const QFontMetricsF& fm) {
    double breiteste = 0;
    Woerter(text, [&](qsizetype a, qsizetype n) {
      const QStringView wort = QStringView(text).mid(a, n);
      if (vb::IstZahlwort(wort)) breiteste = std::max(breiteste, fm.horizontalAdvance(wort.toString()));
    });
    return breiteste;
  };
  const double breiteste = breitesteZahl(QFontMetricsF(schrift));
  if (breiteste <= breite) return 0;
  const double gross = schrift.pixelSize();
  return static_cast<int>(Einpassen(gross - 1, std::floor(gross * breite / breiteste), 1, 1, [&](double g) {
    return breitesteZahl(QFontMetricsF(Schrift(g, schrift.bold()))) <= breite;
  }));
}

// Sets the font a heading or cell prints in: `schrift`, or the smaller size `kleiner` gives it
// (a date or number in it). Returns how far a smaller text moves down to stand on the line of
// the others.
double SchriftSetzen(QPainter& p, const QFont& schrift, const QHash<int, int>& kleiner, int schluessel) {
  const auto it = kleiner.constFind(schluessel);
  if (it == kleiner.constEnd()) {
    p.setFont(schrift);
    return 0;
  }
  const QFont klein = Schrift(*it, schrift.bold());
  p.setFont(klein);
  return QFontMetricsF(schrift).ascent() - QFontMetricsF(klein).ascent();
}

// The widths of the columns of a table without key groups on a page `w` wide: the given widths,
// narrowed in proportion when together wider than the page; then each shown column at least as
// wide as it needs (`noetig`). What that takes beyond the page comes from the other columns'
// width above their needs, in proportion to it. A column that needs no more keeps its width, so
// the columns stand where they stood unless one had to widen. When the needs alone exceed the
// page, the columns that need least get what they need and the others share the rest equally,
// so that only the longest words break.
std::vector<double> Spaltenbreiten(const std::vector<double>& gegeben, const std::vector<double>& noetig, double w) {
  double summe = 0;
  for (double b : gegeben) summe += b;
  const double faktor = summe > w ? w / summe : 1.0;
  std::vector<double> b(gegeben.size());
  double gesamt = 0, mindest = 0;
  for (size_t c = 0; c < b.size(); ++c) {
    if (gegeben[c] <= 0) continue;  // a hidden column stays hidden
    b[c] = std::max(gegeben[c] * faktor, noetig[c]);
    gesamt += b[c];
    mindest += noetig[c];
  }
  if (gesamt <= w * (1 + 1e-9)) return b;
  const double spiel = gesamt - mindest, zuviel = gesamt - w;
  if (zuviel <= spiel) {
    for (size_t c = 0; c < b.size(); ++c)
      if (b[c] > 0) b[c] -= (b[c] - noetig[c]) * zuviel / spiel;
    return b;
  }
  std::vector<double> aufsteigend;
  for (size_t c = 0; c < b.size(); ++c)
    if (b[c] > 0) aufsteigend.push_back(noetig[c]);
  std::sort(aufsteigend.begin(), aufsteigend.end());
  double rest = w, hoechstens = 0;
  for (size_t i = 0; i < aufsteigend.size(); ++i) {
    hoechstens = rest / static_cast<double>(aufsteigend.size() - i);
    if (aufsteigend[i] > hoechstens) break;
    rest -= aufsteigend[i];
  }
  for (size_t c = 0; c < b.size(); ++c)
    if (b[c] > 0) b[c] = std::min(noetig[c], hoechstens);
  return b;
}

}  // namespace

// --- the print ---------------------------------------------------------------

int Tabelle::Gruppen() const { return Aufrunden(gruppenzellen.size(), gruppenzeilen.size()); }

int Tabelle::Zeilen() const {
  const int ausZellen = Aufrunden(zellen.size(), spalten.size());
  const int g = Gruppen();
  const int ausMarken = layout == 1 && g > 0 ? Aufrunden(marken.size(), static_cast<size_t>(g)) : 0;
  return std::max(ausZellen, ausMarken);
}

bool Tabelle::Leer() const {
  return titel.isEmpty() && kopfzeilen.isEmpty() && spalten.empty() && zellen.empty() && gruppenzeilen.empty() &&
         gruppenzellen.empty() && marken.empty();
}

bool Tabellendruck::Leer() const {
  return std::all_of(tabellen.begin(), tabellen.end(), [](const Tabelle& t) { return t.Leer(); });
}

Seitenmasse Seitenmasse::Aus(const QPageLayout& layout) {
  Seitenmasse m;
  m.papier = layout.fullRect(QPageLayout::Point).size() * 20.0;
  const QRectF r = layout.paintRect(QPageLayout::Point);
  m.druckbereich = QRectF(r.topLeft() * 20.0, r.size() * 20.0);
  return m;
}

// --- laying out --------------------------------------------------------------

Tabellensatz::Tabellensatz(const Tabellendruck& druck, const Seitenmasse& masse) : druck_(&druck), masse_(masse) {
  const QRectF papier = QRectF(QPointF(0, 0), masse.papier).adjusted(kRand, kRand, -kRand, -kRand);
  inhalt_ = papier.intersected(masse.druckbereich);
  if (inhalt_.width() < 2 * kRand || inhalt_.height() < 2 * kRand) inhalt_ = papier;

  titelSchrift_ = Schrift(240, true);
  kopfSchrift_ = Schrift(180, false);
  spaltenkopfSchrift_ = Schrift(160, true);
  zellSchrift_ = Schrift(160, false);
  gruppenSchrift_ = Schrift(140, false);
  seitenSchrift_ = Schrift(160, false);

  const double seitentext = QFontMetricsF(seitenSchrift_).lineSpacing() + kAbstandSeitentext;
  rumpfOben_ = inhalt_.top() + (druck.kopfzeile.leer() ? 0 : seitentext);
  rumpfUnten_ = inhalt_.bottom() - (druck.fusszeile.leer() ? 0 : seitentext);

  saetze_.resize(druck.tabellen.size());
  for (size_t t = 0; t < druck.tabellen.size(); ++t)
    if (!druck.tabellen[t].Leer()) setzen(static_cast<int>(t));

  // pages
  std::vector<Abschnitt> seite;
  double y = rumpfOben_;
  auto neueSeite = [&] {
    seiten_.push_back(std::move(seite));
    seite.clear();
    y = rumpfOben_;
  };
  for (size_t t = 0; t < druck.tabellen.size(); ++t) {
    const Tabelle& tab = druck.tabellen[t];
    if (tab.Leer()) continue;
    const Satz& s = saetze_[t];
    const int zeilen = tab.Zeilen();
    const double titelHoehe = s.titelHoehe + s.kopfzeilenHoehe;
    const double spaltenkopfHoehe = s.spaltenkopfHoehe + s.gruppenHoehe;
    for (size_t b = 0; b < s.baender.size(); ++b) {
      if (!seite.empty()) {
        if (b > 0)
          neueSeite();
        else
          y += kAbstandTabellen;
      }
      Abschnitt a;
      a.tabelle = static_cast<int>(t);
      a.band = static_cast<int>(b);
      a.titel = b == 0 || druck.kopfAufJederSeite;
      a.spaltenkopf = true;  // a band always shows its columns where it begins
      const double erste = zeilen > 0 ? s.zeilenHoehe[0] : 0;
      if (!seite.empty() && y + (a.titel ? titelHoehe : 0) + spaltenkopfHoehe + erste > rumpfUnten_) neueSeite();
      int r = 0;
      for (;;) {
        a.von = r;
        a.y = y;
        y += (a.titel ? titelHoehe : 0) + (a.spaltenkopf ? spaltenkopfHoehe : 0);
        // at least one row on a page of its own, however high, so that the pages end
        while (r < zeilen && (y + s.zeilenHoehe[r] <= rumpfUnten_ || (r == a.von && seite.empty()))) y += s.zeilenHoehe[r++];
        a.bis = r;
        seite.push_back(a);
        if (r >= zeilen) break;
        neueSeite();
        a.titel = a.spaltenkopf = druck.kopfAufJederSeite;
      }
    }
  }
  if (!seite.empty()) seiten_.push_back(std::move(seite));
}

void Tabellensatz::setzen(int t) {
  const Tabelle& tab = druck_->tabellen[t];
  Satz& s = saetze_[t];
  const double w = inhalt_.width();

  double summe = 0;
  for (const auto& sp : tab.spalten) {
    s.breiten.push_back(std::max(0.0, sp.breite));
    summe += s.breiten.back();
  }
  const int gruppen = tab.layout == 1 ? tab.Gruppen() : 0;
  s.gruppenbreite = kGruppenbreite;
  if (gruppen == 0 || summe + gruppen * kGruppenbreite <= w) {
    s.baender.push_back(Band{summe > w ? w / summe : 1.0, 0, gruppen});
  } else {
    // the cylinder columns give up to half of the width; the groups go in bands
    const double links = std::min(summe, std::max(w - gruppen * kGruppenbreite, w / 2));
    const double faktor = summe > 0 ? links / summe : 1.0;
    const int jeBand = std::max(1, static_cast<int>((w - links) / kGruppenbreite));
    for (int g = 0; g < gruppen; g += jeBand) s.baender.push_back(Band{faktor, g, std::min(jeBand, gruppen - g)});
  }

  s.spaltenkopfSchrift = spaltenkopfSchrift_;
  s.zellSchrift = zellSchrift_;
  const size_t spalten = tab.spalten.size();
  if (gruppen == 0 && spalten > 0) {
    // No heading and no value is broken inside a word while the page has room: a column is at
    // least as wide as the longest word of its heading and of its values (up to a third of the
    // page; a longer word still breaks).
    const double hoechstens = w / 3;
    auto noetig = [&](const std::vector<double>& wort) {
      std::vector<double> n(spalten, 0.0);
      for (size_t c = 0; c < spalten; ++c)
        if (s.breiten[c] > 0) n[c] = std::min(wort[c] + 2 * kPadX, hoechstens);
      return n;
    };
    auto summe = [](const std::vector<double>& n) { return std::accumulate(n.begin(), n.end(), 0.0); };
    Zeichenbreiten zeichen(zellSchrift_);
    std::vector<double> wort = Wortbreiten(tab, s.breiten, QFontMetricsF(spaltenkopfSchrift_), zeichen, hoechstens);
    if (summe(noetig(wort)) > w) {
      // Where the page has no room for them, headings and cells get a smaller font until their
      // words fit, down to a readable size; the words' widths shrink with the font.
      const double gross = zellSchrift_.pixelSize(), kopf = spaltenkopfSchrift_.pixelSize();
      const double boden = kKleinsteListenschrift * 20;
      double schaetzung = gross;
      std::vector<double> kleiner(spalten);
      for (; schaetzung > boden; --schaetzung) {
        for (size_t c = 0; c < spalten; ++c) kleiner[c] = wort[c] * schaetzung / gross;
        if (summe(noetig(kleiner)) <= w) break;
      }
      const double g = Einpassen(gross, schaetzung, boden, 1, [&](double g) {
        Zeichenbreiten z(Schrift(g, false));
        wort = Wortbreiten(tab, s.breiten, QFontMetricsF(Schrift(std::round(kopf * g / gross), true)), z, hoechstens);
        return summe(noetig(wort)) <= w;
      });
      s.zellSchrift = Schrift(g, false);
      s.spaltenkopfSchrift = Schrift(std::round(kopf * g / gross), true);
    }
    s.breiten = Spaltenbreiten(s.breiten, noetig(wort), w);
    s.baender.front().faktor = 1.0;
  }
  const QFontMetricsF fmTitel(titelSchrift_), fmKopf(kopfSchrift_), fmSpaltenkopf(s.spaltenkopfSchrift),
      fmZelle(s.zellSchrift), fmGruppe(gruppenSchrift_);
  // Most cells fit their column by far; only a cell whose sum of advances comes near its width
  // is measured exactly.
  Zeichenbreiten zeichen(s.zellSchrift);
  const auto passtSicher = [&](const QString& text, double breite) {
    return zeichen.summe(text, breite * 0.95) <= breite * 0.95;
  };
  const double faktor = s.baender.front().faktor;
  s.titelHoehe = tab.titel.isEmpty() ? 0 : fmTitel.lineSpacing() + 60;
  s.kopfzeilenHoehe = tab.kopfzeilen.isEmpty() ? 0 : tab.kopfzeilen.size() * fmKopf.lineSpacing() + 60;

  std::vector<double> innen(spalten);
  for (size_t c = 0; c < spalten; ++c) innen[c] = s.breiten[c] * faktor - 2 * kPadX;

  if (spalten > 0) {
    qsizetype zeilenImKopf = 1;
    s.koepfe.resize(spalten);
    for (size_t c = 0; c < spalten; ++c) {
      if (innen[c] <= 0) continue;
      const QString& titel = tab.spalten[c].titel;
      const int kleiner = ZahlenEinpassen(titel, innen[c], s.spaltenkopfSchrift);
      if (kleiner > 0) s.kopfGroesse[static_cast<int>(c)] = kleiner;
      s.koepfe[c] = Umbrechen(kleiner > 0 ? QFontMetricsF(Schrift(kleiner, true)) : fmSpaltenkopf, titel, innen[c]);
      zeilenImKopf = std::max(zeilenImKopf, s.koepfe[c].size());
    }
    s.spaltenkopfHoehe = zeilenImKopf * fmSpaltenkopf.lineSpacing() + 2 * kPadY;
  }
  if (tab.layout == 1)
    for (const auto& gz : tab.gruppenzeilen)
      s.gruppenHoehe += std::max(gz.hoehe, fmGruppe.lineSpacing() + 2 * kPadY);

  const int zeilen = tab.Zeilen();
  const double zeile = fmZelle.lineSpacing();
  s.zeilenHoehe.assign(zeilen, zeile + 2 * kPadY);
  const size_t zellen = tab.zellen.size();
  for (int r = 0; r < zeilen && spalten > 0; ++r) {
    qsizetype hoechste = 1;
    for (size_t c = 0; c < spalten; ++c) {
      const size_t i = r * spalten + c;
      if (i >= zellen) break;
      const QString& text = tab.zellen[i];
      if (text.isEmpty() || innen[c] <= 0) continue;
      if (text.contains(u'\n') || (!passtSicher(text, innen[c]) && fmZelle.horizontalAdvance(text) > innen[c])) {
        const int kleiner = ZahlenEinpassen(text, innen[c], s.zellSchrift);
        if (kleiner > 0) s.zellGroesse.insert(static_cast<int>(i), kleiner);
        QStringList z = Umbrechen(kleiner > 0 ? QFontMetricsF(Schrift(kleiner, false)) : fmZelle, text, innen[c]);
        if (z.size() > 1) {
          hoechste = std::max(hoechste, z.size());
          s.umbrochen.insert(static_cast<int>(i), std::move(z));
        }
      }
    }
    s.zeilenHoehe[r] = hoechste * zeile + 2 * kPadY;
    if (static_cast<size_t>(r) < tab.zeilenhoehen.size()) s.zeilenHoehe[r] = std::max(s.zeilenHoehe[r], tab.zeilenhoehen[r]);
  }
}

// --- drawing -----------------------------------------------------------------

void Tabellensatz::Zeichnen(QPainter& p, int seite, const QDate& datum) const {
  if (seite < 0 || seite >= Seiten()) return;
  p.save();
  if (!druck_->kopfzeile.leer()) seitentextZeichnen(p, druck_->kopfzeile, inhalt_.top(), seite, datum);
  for (const Abschnitt& a : seiten_[seite]) abschnittZeichnen(p, a);
  if (!druck_->fusszeile.leer())
    seitentextZeichnen(p, druck_->fusszeile, inhalt_.bottom() - QFontMetricsF(seitenSchrift_).lineSpacing(), seite,
                       datum);
  p.restore();
}

void Tabellensatz::seitentextZeichnen(QPainter& p, const Seitentext& t, double y, int seite,
                                      const QDate& datum) const {
  auto ersetzt = [&](QString s) {
    s.replace(QStringLiteral("&D"), vb::FormatDatum(datum));
    s.replace(QStringLiteral("&P"), QString::number(seite + 1));
    s.replace(QStringLiteral("&S"), QString::number(Seiten()));
    return s;
  };
  p.setFont(seitenSchrift_);
  p.setPen(Qt::black);
  const QRectF r(inhalt_.left(), y, inhalt_.width(), QFontMetricsF(seitenSchrift_).lineSpacing());
  p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ersetzt(t.links));
  p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, ersetzt(t.mitte));
  p.drawText(r, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, ersetzt(t.rechts));
}

void Tabellensatz::abschnittZeichnen(QPainter& p, const Abschnitt& a) const {
  const Tabelle& tab = druck_->tabellen[a.tabelle];
  const Satz& s = saetze_[a.tabelle];
  const Band& band = s.baender[a.band];
  const double x0 = inhalt_.left();
  double y = a.y;
  const QPen regel(QColor(120, 120, 120), kRegel);

  if (a.titel) {
    if (!tab.titel.isEmpty()) {
      p.setFont(titelSchrift_);
      p.setPen(Qt::black);
      p.drawText(QRectF(x0, y, inhalt_.width(), s.titelHoehe), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                 tab.titel);
      y += s.titelHoehe;
    }
    if (!tab.kopfzeilen.isEmpty()) {
      p.setFont(kopfSchrift_);
      const double z = QFontMetricsF(kopfSchrift_).lineSpacing();
      for (int i = 0; i < tab.kopfzeilen.size(); ++i)
        p.drawText(QRectF(x0, y + i * z, inhalt_.width(), z), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   tab.kopfzeilen[i]);
      y += s.kopfzeilenHoehe;
    }
  }

  const size_t spalten = tab.spalten.size();
  std::vector<double> x(spalten), w(spalten);
  double rechts = x0;
  for (size_t c = 0; c < spalten; ++c) {
    x[c] = rechts;
    w[c] = s.breiten[c] * band.faktor;
    rechts += w[c];
  }
  const double zylinderRechts = rechts;
  const double gruppenX = zylinderRechts - band.ersteGruppe * s.gruppenbreite;
  rechts += band.gruppen * s.gruppenbreite;
  if (spalten == 0 && band.gruppen == 0) return;

  auto senkrechteRegeln = [&](double oben, double unten) {
    p.setPen(regel);
    p.drawLine(QPointF(x0, oben), QPointF(x0, unten));
    for (size_t c = 0; c < spalten; ++c)
      if (w[c] > 0) p.drawLine(QPointF(x[c] + w[c], oben), QPointF(x[c] + w[c], unten));
    for (int g = band.ersteGruppe; g < band.ersteGruppe + band.gruppen; ++g) {
      const double gx = gruppenX + (g + 1) * s.gruppenbreite;
      p.drawLine(QPointF(gx, oben), QPointF(gx, unten));
    }
  };
  const double oben = y;

  if (a.spaltenkopf) {
    p.setPen(regel);
    p.drawLine(QPointF(x0, y), QPointF(rechts, y));
    if (tab.layout == 1) {
      const QFontMetricsF fm(gruppenSchrift_);
      const int zeilenGz = static_cast<int>(tab.gruppenzeilen.size());
      for (int gz = 0; gz < zeilenGz; ++gz) {
        const double h = std::max(tab.gruppenzeilen[gz].hoehe, fm.lineSpacing() + 2 * kPadY);
        p.setFont(gruppenSchrift_);
        p.setPen(Qt::black);
        p.drawText(QRectF(x0, y, zylinderRechts - x0 - kPadX, h), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   tab.gruppenzeilen[gz].bezeichnung);
        for (int g = band.ersteGruppe; g < band.ersteGruppe + band.gruppen; ++g) {
          const size_t i = static_cast<size_t>(g) * zeilenGz + gz;
          if (i >= tab.gruppenzellen.size()) continue;
          const double laenge = h - 2 * kPadY;
          p.save();
          p.translate(gruppenX + g * s.gruppenbreite + s.gruppenbreite / 2, y + h - kPadY);
          p.rotate(-90);
          p.drawText(QRectF(0, -fm.lineSpacing() / 2, laenge, fm.lineSpacing()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fm.elidedText(tab.gruppenzellen[i], Qt::ElideRight, laenge));
          p.restore();
        }
        y += h;
        p.setPen(regel);
        p.drawLine(QPointF(zylinderRechts, y), QPointF(rechts, y));
      }
    }
    p.fillRect(QRectF(x0, y, rechts - x0, s.spaltenkopfHoehe), QColor(230, 230, 230));
    p.setPen(Qt::black);
    const double z = QFontMetricsF(s.spaltenkopfSchrift).lineSpacing();
    for (size_t c = 0; c < spalten; ++c) {
      if (w[c] <= 0) continue;
      const double tiefer = SchriftSetzen(p, s.spaltenkopfSchrift, s.kopfGroesse, static_cast<int>(c));
      const QStringList& k = s.koepfe[c];
      for (int i = 0; i < k.size(); ++i)
        p.drawText(QRectF(x[c] + kPadX, y + kPadY + tiefer + i * z, w[c] - kPadX, z),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, k[i]);
    }
    y += s.spaltenkopfHoehe;
    p.setPen(regel);
    p.drawLine(QPointF(x0, y), QPointF(rechts, y));
  } else {
    p.setPen(regel);
    p.drawLine(QPointF(x0, y), QPointF(rechts, y));
  }

  const QFontMetricsF fm(s.zellSchrift);
  const double z = fm.lineSpacing();
  const int gruppen = tab.Gruppen();
  for (int r = a.von; r < a.bis; ++r) {
    const double h = s.zeilenHoehe[r];
    p.setPen(Qt::black);
    for (size_t c = 0; c < spalten; ++c) {
      const size_t i = r * spalten + c;
      if (w[c] <= 0 || i >= tab.zellen.size() || tab.zellen[i].isEmpty()) continue;
      const double tiefer = SchriftSetzen(p, s.zellSchrift, s.zellGroesse, static_cast<int>(i));
      auto it = s.umbrochen.constFind(static_cast<int>(i));
      if (it == s.umbrochen.constEnd()) {
        p.drawText(QRectF(x[c] + kPadX, y + kPadY + tiefer, w[c] - kPadX, z),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tab.zellen[i]);
      } else {
        for (int k = 0; k < it->size(); ++k)
          p.drawText(QRectF(x[c] + kPadX, y + kPadY + tiefer + k * z, w[c] - kPadX, z),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, it->at(k));
      }
    }
    if (tab.layout == 1) {
      for (int g = band.ersteGruppe; g < band.ersteGruppe + band.gruppen; ++g) {
        const size_t i = static_cast<size_t>(r) * gruppen + g;
        if (i < tab.marken.size() && tab.marken[i])
          p.drawText(QRectF(gruppenX + g * s.gruppenbreite, y, s.gruppenbreite, h), Qt::AlignCenter,
                     QStringLiteral("X"));
      }
    }
    y += h;
    p.setPen(regel);
    p.drawLine(QPointF(x0, y), QPointF(rechts, y));
  }
  senkrechteRegeln(oben, y);
}

// --- printing ----------------------------------------------------------------

bool TabellenDrucken(const Tabellendruck& druck, QPrinter& drucker, const QString& name, QString* fehler) {
  const Tabellensatz satz(druck, Seitenmasse::Aus(drucker.pageLayout()));
  if (satz.Seiten() == 0) return true;
  Druckauftrag auftrag(drucker, name);
  if (!auftrag.ok()) {
    if (fehler && !auftrag.Fehler().isEmpty()) *fehler = auftrag.Fehler();
    return false;
  }
  QPainter& p = auftrag.Maler();
  const double d = drucker.resolution() / 1440.0;
  const QDate heute = QDate::currentDate();
  for (int n = 0; n < satz.Seiten() * auftrag.Durchgaenge(); ++n) {
    const int i = n % satz.Seiten();
    if (n > 0) auftrag.NeueSeite();
    p.save();
    p.scale(d, d);
    p.translate(-satz.Masse().druckbereich.topLeft());
    satz.Zeichnen(p, i, heute);
    p.restore();
  }
  return auftrag.Beenden(fehler);
}

}  // namespace print

#include "platform/print/Listendruck.h"

#include "platform/print/Einpassen.h"
#include "platform/print/Printer.h"
#include "platform/vb/Vb.h"

#include <QStringList>
#include <algorithm>

namespace print {

namespace {

// The fields of a layout or the texts of a row; an empty text gives none.
QStringList Teile(const QString& text) { return text.isEmpty() ? QStringList() : text.split(QLatin1Char('|')); }

// The field's mark (">" or "^", else none) and its width in millimetres.
QChar Marke(const QString& feld) {
  const QChar m = feld.isEmpty() ? QChar() : feld.front();
  return m == u'>' || m == u'^' ? m : QChar();
}
double Breite(const QString& feld) { return vb::Val(Marke(feld).isNull() ? feld : feld.mid(1)); }

// The width a cell's text is fitted into in the printer's current font and unit: the field's,
// a right-aligned one a blank narrower.
double Feldbreite(const Printer& p, const QString& feld) {
  const double w = vb::CLng(Breite(feld));
  return Marke(feld) == u'>' ? vb::CLng(w - p.TextWidth(QStringLiteral(" "))) : w;
}

// Whether the text fits its field whole in the printer's current font (ZelleEinpassen cuts
// nothing off it).
bool Ganz(const Printer& p, const QString& text, const QString& feld) {
  return p.TextWidth(vb::RTrim(text)) <= Feldbreite(p, feld);
}

}  // namespace

bool SpaltenlayoutBauen(const QList<int>& breiten, const QList<int>& ausrichtungen, int breiteMm, QString* layout) {
  double summe = 0;
  for (int b : breiten) summe += b;
  if (summe <= 0) return false;
  QString l;
  for (int i = 0; i < breiten.size(); ++i) {
    const int a = ausrichtungen.value(i, 0);
    if (a >= 3 && a <= 5) l += u'^';
    else if (a >= 6 && a <= 8) l += u'>';
    const int32_t anteil = vb::CLng(breiten[i] / summe * 100 + 0.5);
    const int32_t mm = vb::CLng(breiteMm / 100.0 * anteil + 0.5);
    l += QString::number(mm);
    if (i + 1 < breiten.size()) l += u'|';
  }
  *layout = l;
  return true;
}

QString ZelleEinpassen(const Printer& p, const QString& text, const QString& feld) {
  const QChar marke = Marke(feld);
  const double w = Feldbreite(p, feld);
  QString t = vb::RTrim(text);
  while (!t.isEmpty() && p.TextWidth(t) > w) t.chop(1);
  if (marke == u'^') {
    while (w > p.TextWidth(t)) t = QLatin1Char(' ') + t + QLatin1Char(' ');
  } else if (marke == u'>') {
    while (w > p.TextWidth(t)) t.prepend(QLatin1Char(' '));
    t += QLatin1Char(' ');
  }
  return t;
}

void PrintRow(Printer& p, int linksMm, const QString& layout, const QString& zeile) {
  const int einheit = p.ScaleMode();
  p.setScaleMode(vbMillimeters);
  const QStringList felder = Teile(layout);
  const QStringList texte = Teile(zeile);
  const double groesse = p.FontSize();
  int x = linksMm;
  for (int k = 0; k < felder.size(); ++k) {
    p.setCurrentX(x);
    const QString text = texte.value(k);
    double tiefer = 0;
    if (vb::IstZahltext(text) && !Ganz(p, text, felder[k]) && Feldbreite(p, felder[k]) > 0) {
      // a date or number is not cut: it alone prints smaller, as small as its field needs, on
      // the line of the others
      const double schaetzung = groesse * Feldbreite(p, felder[k]) / p.TextWidth(vb::RTrim(text));
      const double hoehe = p.TextHeight(QStringLiteral(" "));
      p.setFontSize(Einpassen(groesse, schaetzung, 1, 0.25, [&](double g) {
        p.setFontSize(g);
        return Ganz(p, text, felder[k]);
      }));
      QFont f(p.FontName());
      f.setBold(p.FontBold());
      const QFontMetricsF fm(f);
      tiefer = (hoehe - p.TextHeight(QStringLiteral(" "))) * fm.ascent() / fm.lineSpacing();
      p.setCurrentY(p.CurrentY() + tiefer);
    }
    p.PrintOhneZeilenende(ZelleEinpassen(p, text, felder[k]));
    p.setFontSize(groesse);
    if (tiefer != 0) p.setCurrentY(p.CurrentY() - tiefer);
    x += static_cast<int>(Breite(felder[k]));
  }
  p.Print();
  p.setScaleMode(einheit);
}

double ListenMassstab(Printer& p, const QString& layout, const QString& kopf, double kopfGroesse,
                      const QStringList& zeilen, double zeilenGroesse) {
  const int einheit = p.ScaleMode();
  const bool fett = p.FontBold();
  const double groesse = p.FontSize();
  p.setScaleMode(vbMillimeters);
  const QStringList felder = Teile(layout);
  // what must print whole: the header's texts and the rows' dates and numbers, by field
  std::vector<std::pair<int, QString>> koepfe, zahlen;
  const QStringList k = Teile(kopf);
  for (int i = 0; i < felder.size() && i < k.size(); ++i)
    if (Feldbreite(p, felder[i]) > 0 && !vb::RTrim(k[i]).isEmpty()) koepfe.emplace_back(i, k[i]);
  for (const QString& zeile : zeilen) {
    const QStringList t = Teile(zeile);
    for (int i = 0; i < felder.size() && i < t.size(); ++i)
      if (vb::IstZahltext(t[i]) && Breite(felder[i]) > 0) zahlen.emplace_back(i, t[i]);
  }
  // the share of its size each text could have, and whether all fit at a size
  auto pruefen = [&](double g, double* anteil) {
    bool alle = true;
    for (const auto* teil : {&koepfe, &zahlen}) {
      p.setFontBold(teil == &koepfe);
      p.setFontSize(teil == &koepfe ? kopfGroesse * g / zeilenGroesse : g);
      for (const auto& [i, text] : *teil) {
        if (Ganz(p, text, felder[i])) continue;
        alle = false;
        if (!anteil) return false;
        *anteil = std::min(*anteil, std::max(0.0, Feldbreite(p, felder[i])) / p.TextWidth(vb::RTrim(text)));
      }
    }
    return alle;
  };
  double anteil = 1;
  double massstab = 1;
  if (!pruefen(zeilenGroesse, &anteil))
    massstab = Einpassen(zeilenGroesse, zeilenGroesse * anteil, kKleinsteListenschrift, 0.25,
                         [&](double g) { return pruefen(g, nullptr); }) /
               zeilenGroesse;
  p.setFontBold(fett);
  p.setFontSize(groesse);
  p.setScaleMode(einheit);
  return massstab;
}

}  // namespace print

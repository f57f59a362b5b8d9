#include "platform/print/Listendruck.h"

#include "platform/print/Printer.h"
#include "platform/vb/Vb.h"

#include <QStringList>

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
  double w = vb::CLng(Breite(feld));
  QString t = vb::RTrim(text);
  if (marke == u'>') w = vb::CLng(w - p.TextWidth(QStringLiteral(" ")));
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
  int x = linksMm;
  for (int k = 0; k < felder.size(); ++k) {
    p.setCurrentX(x);
    p.PrintOhneZeilenende(ZelleEinpassen(p, texte.value(k), felder[k]));
    x += static_cast<int>(Breite(felder[k]));
  }
  p.Print();
  p.setScaleMode(einheit);
}

}  // namespace print

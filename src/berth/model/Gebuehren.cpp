#include "berth/model/Gebuehren.h"

#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>

namespace berth {

namespace {

const QString kDatei = QStringLiteral("gebuehren.def");

std::optional<double> Zahl(const QString& text) { return GebuehrenZahl(text); }

// A number written as the sheet shows it, and read back as the next step reads the box.
QString Text(double v) { return vb::CStr(v); }

QString KeineZahl(const QString& was, const QString& text) {
  return QStringLiteral("keine Berechnung Möglich! ...%1 \"%2\" ist keine Zahl").arg(was, text);
}

QString EintragKeineZahl(int eintrag, const QString& text) {
  return QStringLiteral(
             "keine Berechnung Möglich! ...Eintrag %1 der Gebühreneinstellungen (gebuehren.def) \"%2\" ist keine Zahl")
      .arg(eintrag)
      .arg(text);
}

GebuehrenErgebnis NurMeldung(const QString& m) {
  GebuehrenErgebnis r;
  r.meldungen << m;
  return r;
}

}  // namespace

// Beside the forms users type it reads the exponent form the general number form writes for
// very large or small values.
std::optional<double> GebuehrenZahl(const QString& text) {
  double v = 0;
  if (vb::ParseBetrag(text, &v)) return v;
  if (!vb::IsNumeric(text)) return std::nullopt;
  QString s = text.trimmed();
  s.remove(u'.').replace(u',', u'.');
  bool ok = false;
  v = s.toDouble(&ok);
  return ok ? std::optional<double>(v) : std::nullopt;
}

bool GebuehrenSchreiben(const QString& datenverzeichnis, const QStringList& items, QString* fehler) {
  QStringList texte;
  for (int i = 0; i < kGebuehrenEintraege; ++i) {
    const QString t = items.value(i);
    texte << (t.isEmpty() ? QStringLiteral("0") : t);
  }
  return vb::Einstellungsdatei::SchreibenTexte(vb::DateiFinden(datenverzeichnis, kDatei), texte, fehler);
}

QStringList GebuehrenLesen(const QString& datenverzeichnis, QString* fehler) {
  const QString pfad = vb::DateiFinden(datenverzeichnis, kDatei);
  QString f;
  std::optional<QStringList> items = vb::Einstellungsdatei::Lesen(pfad, kGebuehrenEintraege, &f);
  if (items) return items->mid(0, kGebuehrenEintraege);
  if (fehler) *fehler = f;
  // A short file still gives what it holds.
  std::optional<QStringList> teil = vb::Einstellungsdatei::Lesen(pfad);
  return teil ? teil->mid(0, kGebuehrenEintraege) : QStringList();
}

std::optional<QString> TarifNummer(const QString& kennzahl) {
  const std::optional<double> k = Zahl(kennzahl);
  if (!k) return std::nullopt;
  return Text(*k - 70);
}

QString GebuehrenSheetfehler(const QString& datenverzeichnis, const QString& fehler) {
  return QFileInfo::exists(vb::DateiFinden(datenverzeichnis, kDatei)) ? fehler : QString();
}

GebuehrenErgebnis GebuehrenBerechnen(const GebuehrenEingabe& e, const QStringList& sGebuehren,
                                     const QString& dateifehler) {
  // 1. The inputs, in this order; only the empty text counts as missing.
  if (e.Text7.isEmpty()) return NurMeldung(QStringLiteral("keine Berechnung Möglich! ...keine Nationalität angegeben"));
  if (e.Text6.isEmpty()) return NurMeldung(QStringLiteral("keine Berechnung Möglich! ...kein Ort angegeben"));
  if (e.Combo8.isEmpty()) return NurMeldung(QStringLiteral("keine Berechnung Möglich! ...keine Geb. Kennzahl"));
  if (e.Combo4.isEmpty()) return NurMeldung(QStringLiteral("keine BootsBreite angegeben!"));
  if (e.Combo5.isEmpty()) return NurMeldung(QStringLiteral("keine BootsLänge angegeben!"));
  if (sGebuehren.size() < kGebuehrenEintraege)
    return NurMeldung(dateifehler.isEmpty()
                          ? QStringLiteral("Die Gebühreneinstellungen (gebuehren.def) fehlen oder sind unvollständig.")
                          : vb::MitFolge(dateifehler, QStringLiteral("es wurde nichts berechnet.")));

  // Every number the calculation needs is checked before any box changes.
  const std::optional<double> breite = Zahl(e.Combo4);
  if (!breite) return NurMeldung(KeineZahl(QStringLiteral("die Bootsbreite"), e.Combo4));
  const std::optional<double> laenge = Zahl(e.Combo5);
  if (!laenge) return NurMeldung(KeineZahl(QStringLiteral("die Bootslänge"), e.Combo5));
  const std::optional<QString> tarifNummer = TarifNummer(e.Combo8);
  if (!tarifNummer) return NurMeldung(KeineZahl(QStringLiteral("die Geb. Kennzahl"), e.Combo8));

  auto eintrag = [&](int n) { return sGebuehren.at(n - 1); };
  // 4. The tariff row: the first of items 13 to 21 equal to the fee code (exact comparison).
  int zeile = 0;
  for (int r = 1; r <= 9 && zeile == 0; ++r)
    if (eintrag(12 + r) == e.Combo8) zeile = r;

  GebuehrenErgebnis erg;
  // 3. The tariff number is shown for every fee code, also one of no row.
  erg.Text22 = *tarifNummer;
  if (zeile == 0) return erg;

  const int mindestEintrag = zeile <= 5 ? 10 : 11;
  QList<int> gebraucht{zeile};
  if (zeile >= 3) gebraucht << mindestEintrag;
  if (e.trocken) gebraucht << 12;
  for (int n : gebraucht)
    if (!Zahl(eintrag(n))) return NurMeldung(EintragKeineZahl(n, eintrag(n)));

  // 2. The boat area, written as text and read back where it is used.
  const double flaeche = *Zahl(Text(*breite * *laenge));

  // 5. The base amount, as the text put into Text18.
  QString basis;
  if (zeile == 1) {
    erg.meldungen << QStringLiteral("Pauschalpreis für Ruderboote ohne Motor");
    basis = eintrag(1);
  } else if (zeile == 2) {
    erg.meldungen << QStringLiteral("Pauschalpreis für Ruderboote mit Motor");
    basis = eintrag(2);
  } else {
    const QString gebuehr = Text(flaeche * *Zahl(eintrag(zeile)));
    const double minimum = *Zahl(eintrag(mindestEintrag));
    // The fee as a whole number, halves to the even neighbour, against the minimum.
    if (minimum > vb::Round(*Zahl(gebuehr))) {
      erg.meldungen << (zeile <= 5 ? QStringLiteral("Mindestgebühr für Selegelboote mit €")
                                   : QStringLiteral("Mindestgebühr für Motorboote mit €")) +
                           gebuehr + QStringLiteral(" nicht erreicht!");
      basis = eintrag(mindestEintrag);
    } else {
      basis = gebuehr;
    }
  }

  // 6. to 8. The fee, the surcharges from the base and the share of a dry berth.
  auto trockenAnteil = [&](const QString& text18) {
    return e.trocken ? Text(*Zahl(text18) / 100 * *Zahl(eintrag(12))) : text18;
  };
  const double b = *Zahl(basis);
  QString text18 = trockenAnteil(basis);
  if (e.Text7 == QStringLiteral("A") && e.Text6 != QStringLiteral("Tolm")) {
    erg.meldungen << QStringLiteral("+100% Nicht - Tolmer Aufschlag");
    text18 = trockenAnteil(Text(b * 2));
  } else if (e.Text7 != QStringLiteral("A")) {
    erg.meldungen << QStringLiteral("+150% Ausländeraufschlag");
    text18 = trockenAnteil(Text(b * 2.5));
  }
  erg.Text18 = text18;
  return erg;
}

bool IstEinheimisch(const QString& kategorie) {
  return kategorie == u"Einheimische" || kategorie == u"Einheimischer";
}

}  // namespace berth

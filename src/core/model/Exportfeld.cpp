#include "core/model/Exportfeld.h"

#include "platform/vb/Dateien.h"

#include <vector>

namespace core {

namespace {

// The character a field may not hold, as shown in the message; empty when the field is fine.
QString UnzulaessigesZeichen(const QString& feld) {
  for (int i = 0; i < feld.size(); ++i) {
    const QChar c = feld.at(i);
    if (c == u';') return QStringLiteral("„;“");
    if (c == u'\r' || c == u'\n') return QStringLiteral("Zeilenumbruch");
    if (!vb::InWindows1252(c)) {
      const QString zeichen = c.isHighSurrogate() && i + 1 < feld.size() ? feld.mid(i, 2) : QString(c);
      return QStringLiteral("„%1“ (U+%2)")
          .arg(zeichen)
          .arg(QString::number(zeichen.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0'));
    }
  }
  return {};
}

// The message for a field that holds the character z (as UnzulaessigesZeichen names it).
QString Exportmeldung(const QString& bezug, QStringView feld, const QString& z) {
  return QStringLiteral("%1 kann nicht exportiert werden: Das Feld „%2“ enthält das Zeichen %3, das die "
                        "VRSG-Exportdatei nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag.")
      .arg(bezug, feld, z);
}

}  // namespace

QString ExportfeldPruefen(const QString& bezug, const QString& feld, const QString& wert) {
  const QString z = UnzulaessigesZeichen(wert);
  return z.isEmpty() ? QString() : Exportmeldung(bezug, feld, z);
}

QString ExportfelderPruefen(const QString& bezug, std::span<const Exportfeld> felder) {
  // an export checks every field of thousands of documents: the field's name is made into a
  // text only for the message
  for (const Exportfeld& f : felder) {
    if (f.gezeigt && *f.gezeigt == f.wert) continue;
    if (const QString z = UnzulaessigesZeichen(f.wert); !z.isEmpty())
      return Exportmeldung(bezug, QStringView(f.feld), z);
  }
  return {};
}

QString ExportfelderPruefen(const QString& bezug, std::initializer_list<Exportfeld> felder) {
  return ExportfelderPruefen(bezug, std::span<const Exportfeld>(felder.begin(), felder.size()));
}

namespace {

struct Eintrag {
  Exportquelle quelle;
  const char16_t* spalte;
  const char16_t* feld;
};
using Q = Exportquelle;
// The list's columns before the journal's ten positions (kKopf) and after them (kPlatz).
constexpr Eintrag kKopf[] = {
    // a journal entry's addressee
    {Q::Journal, u"Name", u"Name"},
    {Q::Journal, u"Nation", u"Land"},
    {Q::Journal, u"Adresse", u"Straße"},
    {Q::Journal, u"PLZ", u"PLZ"},
    {Q::Journal, u"Ort", u"Ort"}};
constexpr Eintrag kPlatz[] = {
    // the text "<harbour> PLATZ <number>" of the yearly export and the single invoice
    {Q::Liegeplatz, u"PlatzNr", u"Text"},
    {Q::Bereich, u"Bezeichnung", u"Text"},
    // the tenant
    {Q::Liegeplatz, u"Ad1Name", u"Name"},
    {Q::Liegeplatz, u"Ad1Vorname", u"Name"},
    {Q::Liegeplatz, u"Ad1Strasse", u"Straße"},
    {Q::Liegeplatz, u"Ad1PLZ", u"PLZ"},
    {Q::Liegeplatz, u"Ad1Ort", u"Ort"},
    {Q::Liegeplatz, u"Ad1Land", u"Land"},
    // the applicant of a waiting list
    {Q::Gesuchsteller, u"Vorname", u"Name"},
    {Q::Gesuchsteller, u"Name", u"Name"},
    {Q::Gesuchsteller, u"Adresse", u"Straße"},
    {Q::Gesuchsteller, u"PLZ", u"PLZ"},
    {Q::Gesuchsteller, u"Ort", u"Ort"},
    {Q::Gesuchsteller, u"Land", u"Land"},
    // the tenant to be of a relocation
    {Q::Umplatzierung, u"Vorname", u"Name"},
    {Q::Umplatzierung, u"Name", u"Name"},
    {Q::Umplatzierung, u"Adresse", u"Straße"},
    {Q::Umplatzierung, u"PLZ", u"PLZ"},
    {Q::Umplatzierung, u"Ort", u"Ort"}};

}  // namespace

std::span<const Exportspalte> Exportspalten() {
  static const std::vector<Exportspalte> liste = [] {
    std::vector<Exportspalte> l;
    for (const Eintrag& e : kKopf) l.push_back({e.quelle, QString::fromUtf16(e.spalte), e.feld});
    // the ten positions of an entry: account, quantity, unit price (the amount is not exported)
    for (int k = 1; k <= 10; ++k) {
      const QString konto = QStringLiteral("KtoNR%1").arg(k);
      l.push_back({Q::Journal, konto, u"Kontonummer"});
      l.push_back({Q::Journal, konto + QStringLiteral("Menge"), u"Menge"});
      l.push_back({Q::Journal, konto + QStringLiteral("Einheit"), u"Einzelpreis"});
    }
    for (const Eintrag& e : kPlatz) l.push_back({e.quelle, QString::fromUtf16(e.spalte), e.feld});
    return l;
  }();
  return liste;
}

const char16_t* Exportfeldname(Exportquelle quelle, QStringView spalte) {
  for (const Exportspalte& e : Exportspalten())
    if (e.quelle == quelle && e.spalte == spalte) return e.feld;
  return nullptr;
}

}  // namespace core

/*
 * Turns a guest receipt into placeholder and value pairs, puts them into a template document, and
 * builds a default RTF template where the data directory has none. Quittungswerte and
 * StandardQuittung must agree on the placeholder names: a name changed in one alone is no longer
 * filled. VorlageSicherstellen has to run before a template is loaded if the file may be absent.
 */
#include "guests/model/Quittung.h"

#include "guests/model/Gastgebuehr.h"
#include "platform/rtf/Suchen.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"

#include <QFileInfo>
#include <QTextDocument>

namespace guests {

namespace {

QString Datum(const QDate& d) { return vb::FormatDatum(d); }

// "12,5 EUR" -> "12,5", "15,00 CHF" -> "15,00": the rate is stored with its currency, and
// the receipt prints the currency once, at "#T2"
QString OhneWaehrung(QString text) {
  // Exactly four characters go, the blank and the code; a text without that blank, such as
  // "15,00CHF", stays whole.
  if (text.endsWith(QStringLiteral(" EUR")) || text.endsWith(QStringLiteral(" CHF"))) text.chop(4);
  return text;
}

}  // namespace

QList<std::pair<QString, QString>> Quittungswerte(const Gastbeleg& b, bool mitName) {
  // A field holding kLeer becomes the empty text, so its placeholder disappears from the page and
  // the marker is not printed.
  auto t = [](const QString& s) { return s == kLeer ? QString() : s; };
  QString name;
  // Trimming removes the joining blank when only one of the two names is present.
  if (mitName) name = (t(b[gast::Vorname]) + u' ' + t(b[gast::Nachname])).trimmed();
  // b.euro switches rate, currency and total together. The EUR total is a number and is formatted
  // here, while the CHF total is already text.
  return {
      {QStringLiteral("#PlatzNR"), t(b[gast::PlatzNr])},
      {QStringLiteral("#Name"), name},
      {QStringLiteral("#Hafenbezeichnung"), t(b[gast::Hafen])},
      {QStringLiteral("#Kennzeichen"), t(b[gast::Kennzeichen])},
      {QStringLiteral("#Personen"), t(b[gast::Personen])},
      {QStringLiteral("#keyNummer"), t(b[gast::TuerCode])},
      {QStringLiteral("#Ankunft"), Datum(b.anreise)},
      {QStringLiteral("#Abreise"), Datum(b.abreise)},
      {QStringLiteral("#Tarif"), OhneWaehrung(b.euro ? b.tarifEUR : t(b.tarifCHF))},
      {QStringLiteral("#T2"), b.euro ? QStringLiteral("EUR") : QStringLiteral("CHF")},
      {QStringLiteral("#Tage"), t(b[gast::Naechte])},
      {QStringLiteral("#Gebuehr"), b.euro ? BetragText(b.gebuehrEUR) : t(b.gebuehrCHF)},
      {QStringLiteral("#Datum"), Datum(b.ausgestellt)},
  };
}

void QuittungFuellen(QTextDocument* doc, const Gastbeleg& b, bool mitName) {
  for (const auto& [platzhalter, wert] : Quittungswerte(b, mitName))
    rtf::Ersetzen(doc, platzhalter, wert, rtf::GanzesWort);
}

QByteArray StandardQuittung(bool storno) {
  // The text is plain ASCII: umlauts are written as code page 1252 escapes, \'fc for ü and \'e4
  // for ä. Sizes are in twips, 567 to the centimetre, so the page is A4 with margins of 2 cm at
  // the sides and 1.5 cm at top and bottom.
  QByteArray r;
  r += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
       "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt851\\margb851\n";
  r += storno ? "\\pard\\qc\\b\\fs32 Stornierung Liegeplatzgeb\\'fchr\\b0\\fs20\\par\\par\n"
              : "\\pard\\qc\\b\\fs32 Quittung Liegeplatzgeb\\'fchr\\b0\\fs20\\par\\par\n";
  const char* const zeilen[][2] = {
      {"Hafen:", "#Hafenbezeichnung"}, {"Platz:", "#PlatzNR"},   {"Gast:", "#Name"},
      {"Kennzeichen:", "#Kennzeichen"}, {"Personen:", "#Personen"}, {"T\\'fcrcode:", "#keyNummer"},
      {"Ankunft:", "#Ankunft"},        {"Abreise:", "#Abreise"},   {"N\\'e4chte:", "#Tage"},
      {"Tagessatz:", "#Tarif #T2"},    {"Gesamt:", "#Gebuehr"},    {"Datum:", "#Datum"},
  };
  // The tab stop at 2835 twips, 5 cm, lines up the values of all rows.
  for (const auto& z : zeilen) r += QByteArray("\\pard\\ql\\tx2835\\fs22 ") + z[0] + "\\tab " + z[1] + "\\par\n";
  r += "}";
  return r;
}

bool VorlageSicherstellen(const QString& datenverzeichnis, const QString& datei, bool* angelegt, QString* fehler) {
  // Cleared first, so that it reads false on the failure path as well as when the file already
  // exists.
  if (angelegt) *angelegt = false;
  const QString pfad = vb::DateiFinden(datenverzeichnis, datei);
  // An existing template is left untouched, whatever its content.
  if (QFileInfo::exists(pfad)) return true;
  // The file name alone decides the title: only kStornovorlage, in any letter case, gets the
  // cancellation heading.
  if (!vb::DateiSchreiben(pfad, StandardQuittung(datei.compare(kStornovorlage, Qt::CaseInsensitive) == 0), fehler))
    return false;
  if (angelegt) *angelegt = true;
  return true;
}

}  // namespace guests

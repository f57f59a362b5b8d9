/*
 * Turns a list of berth rows into printed letters: SerienbriefDrucken looks up a row's column
 * texts with SerienbriefSpalten, pairs them with the "#" names in SerienbriefWerte, puts them into
 * a fresh copy of the letter with SerienbriefFuellen and hands that to the caller's print
 * function. Names and query positions are tied together by list order alone, so the name list and
 * the position table must change together. A row without data is noted and the run goes on, while
 * a failed print ends it; Schlussmeldung words both outcomes from the returned Serienbrieflauf.
 */
#include "letters/model/Serienbriefdruck.h"

#include "letters/model/Liegeplatzbrief.h"

#include "platform/db/Database.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtf/Suchen.h"
#include "platform/vb/Vb.h"

#include <QTextCursor>
#include <QTextDocument>

namespace letters {

namespace {

// Positions of Abfserienbrief: 0 to 38 the letter's values, 39 the berth key.
constexpr int kSpalten = 39;
// Same number as kSpalten but another meaning: that one is a count, so the values end at position
// 38 and the key stands right behind them.
constexpr int kSchluesselSpalte = 39;

// `r` counts from 0, the name from 1: row 0 with "A12" is named Zeile 1 "A12". The berth number is
// inserted last, so a "%1" inside it is not taken for a place to fill.
QString Zeilenname(int r, const QString& platzNr) {
  return platzNr.trimmed().isEmpty() ? QStringLiteral("Zeile %1 (leer)").arg(r + 1)
                                     : QStringLiteral("Zeile %1 \"%2\"").arg(r + 1).arg(platzNr);
}

}  // namespace

// The order is binding: SerienbriefWerte pairs by index and takes the last entry for the date. No
// name is the beginning of another; a "#Re" filled first could eat the start of "#ReOrt", because
// the search also hits inside longer words.
const QStringList& SerienbriefPlatzhalter() {
  static const QStringList liste = {
      QStringLiteral("#Liegeplatznummer"), QStringLiteral("#Hafenbezeichnung"), QStringLiteral("#Kennzeichen"),
      QStringLiteral("#Schiffsart"),       QStringLiteral("#Anrede"),           QStringLiteral("#Vorname"),
      QStringLiteral("#Name"),             QStringLiteral("#Strasse"),          QStringLiteral("#PLZ"),
      QStringLiteral("#Ort"),              QStringLiteral("#Land"),             QStringLiteral("#GebDat"),
      QStringLiteral("#ReAnrede"),         QStringLiteral("#ReVorname"),        QStringLiteral("#ReName"),
      QStringLiteral("#ReStrasse"),        QStringLiteral("#RePLZ"),            QStringLiteral("#ReOrt"),
      QStringLiteral("#ReLand"),           QStringLiteral("#BootBreite"),       QStringLiteral("#BootLänge"),
      QStringLiteral("#Pbreite"),          QStringLiteral("#Plänge"),           QStringLiteral("#Status"),
      QStringLiteral("#Vbeginn"),          QStringLiteral("#Vende"),            QStringLiteral("#Gekündet"),
      QStringLiteral("#Freistellung"),     QStringLiteral("#Tarif"),            QStringLiteral("#Steg"),
      QStringLiteral("#A2-Anrede"),        QStringLiteral("#A2-Vname"),         QStringLiteral("#A2-Name"),
      QStringLiteral("#A2-Strasse"),       QStringLiteral("#A2-PLZ"),           QStringLiteral("#A2-Ort"),
      QStringLiteral("#A2-Land"),          QStringLiteral("#A2-Geb-Dat"),       QStringLiteral("#Datum"),
  };
  return liste;
}

// Index 29 ("#Steg") takes position 29, but index 30 ("#A2-Anrede") takes 31, as 30 is already
// used up by the plate. The table has 38 entries for 39 names; the date comes from `heute` and
// fills the last.
Serienbriefwerte SerienbriefWerte(const QStringList& spalten, const QDate& heute) {
  // the query positions of the placeholders in their order; position 30 (the second part of
  // the plate) has no placeholder of its own
  static const int kPosition[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                  20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38};
  const QStringList& namen = SerienbriefPlatzhalter();
  Serienbriefwerte werte;
  for (int i = 0; i < static_cast<int>(std::size(kPosition)); ++i) {
    const int pos = kPosition[i];
    // the plate in two parts, always with the blank between them
    const QString wert = pos == 2 ? spalten.value(2) + u' ' + spalten.value(30) : spalten.value(pos);
    werte.append({namen.at(i), wert});
  }
  werte.append({namen.last(), vb::FormatDatum(heute)});
  return werte;
}

void SerienbriefFuellen(QTextDocument* brief, const Serienbriefwerte& werte) {
  rtf::Fuellung fuellung(brief);
  for (const auto& [platzhalter, wert] : werte) {
    // One search per placeholder: with "#ort" standing before "#Ort", the hit is "#ort", it fails
    // the comparison, and both stay in the letter. A second "#Ort" further down also stays as
    // text.
    QTextCursor treffer = fuellung.Suchen(platzhalter);
    // found ignoring case, filled only where it is written exactly
    if (!treffer.isNull() && treffer.selectedText() == platzhalter) fuellung.Einsetzen(treffer, wert);
  }
}

std::optional<QStringList> SerienbriefSpalten(const db::Database& marina, const Serienbriefzeile& zeile) {
  if (zeile.id <= 0) return std::nullopt;
  db::QueryDef q = marina.QueryDefs(QStringLiteral("Abfserienbrief"));
  // Every parameter gets the berth number, so a parameter added to the query with another meaning
  // would receive it too.
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(zeile.platzNr));
  for (db::Recordset rs = q.OpenRecordset(); !rs.Eof(); rs.MoveNext()) {
    // A result with fewer than 40 columns has no key to compare, so its rows are passed over and
    // the berth counts as not found.
    if (rs.FieldCount() <= kSchluesselSpalte || rs(kSchluesselSpalte).toLongLong() != zeile.id) continue;
    QStringList spalten;
    for (int c = 0; c < kSpalten; ++c) {
      const db::Value v = rs(c);
      spalten << (v.isNull() ? QString() : v.toString());
    }
    return spalten;
  }
  return std::nullopt;
}

Serienbrieflauf SerienbriefDrucken(const QByteArray& brief, const QList<Serienbriefzeile>& zeilen,
                                   const db::Database& marina, const BriefDrucken& drucken,
                                   const std::function<QDate()>& heute, const std::function<void(int)>& fortschritt) {
  Serienbrieflauf lauf;
  for (int r = 0; r < zeilen.size(); ++r) {
    const Serienbriefzeile& zeile = zeilen.at(r);
    const std::optional<QStringList> spalten = SerienbriefSpalten(marina, zeile);
    if (!spalten) {
      lauf.uebersprungen << Zeilenname(r, zeile.platzNr);
    } else {
      // every letter from the letter as it stood at the start, never from a file another
      // workstation may have overwritten since
      QTextDocument doc;
      rtf::Lesen(brief, &doc);
      // The day is asked for per letter, so a run across midnight dates the later letters with the
      // new day.
      SerienbriefFuellen(&doc, SerienbriefWerte(*spalten, heute()));
      QString fehler;
      // The row that fails is not counted and not reported as progress; the letters before it stay
      // in `gedruckt`. Later rows are not looked at, so they appear in no list.
      if (!drucken(doc, &fehler)) {
        lauf.abgebrochen = true;
        lauf.fehler = fehler;
        lauf.abbruchZeile = Zeilenname(r, zeile.platzNr);
        return lauf;
      }
      ++lauf.gedruckt;
    }
    if (fortschritt) fortschritt(r + 1);
  }
  return lauf;
}

// With a stop, the row name and the error go in by one two-argument call, so a "%2" within the row
// name stays text. The count follows even after a stop, and 0 takes the plural: "0 Briefe wurden
// ...".
QString Schlussmeldung(const Serienbrieflauf& lauf) {
  QString text;
  if (lauf.abgebrochen)
    text = (lauf.fehler.isEmpty()
                ? QStringLiteral("Der Druck wurde bei %1 abgebrochen.").arg(lauf.abbruchZeile)
                : QStringLiteral("Der Brief für %1 konnte nicht gedruckt werden: %2").arg(lauf.abbruchZeile, lauf.fehler)) +
           QStringLiteral("\r\r");
  text += lauf.gedruckt == 1 ? QStringLiteral("1 Brief wurde zum Drucker gesendet!")
                             : QString::number(lauf.gedruckt) + QStringLiteral(" Briefe wurden zum Drucker gesendet!");
  if (!lauf.uebersprungen.isEmpty())
    text += QStringLiteral("\r\rOhne Liegeplatzdaten, nicht gedruckt: ") + lauf.uebersprungen.join(QStringLiteral(", "));
  return text;
}

// " 3 " gives 3; "0", "-1", "40000" and "abc" give nullopt.
std::optional<int> SerienbriefKopien(const QString& text) {
  const std::optional<int> n = Kopienzahl(text);
  if (!n || *n < 1 || *n > 32767) return std::nullopt;
  return n;
}

QString Datensaetze(int anzahl) {
  return anzahl == 1 ? QStringLiteral("1 Datensatz") : QString::number(anzahl) + QStringLiteral(" Datensätze");
}

// The escapes are read back as umlauts, so "#BootL\'e4nge" becomes "#BootLänge" and passes the
// exact comparison when filling. A placeholder added to the list needs its place here too, or the
// standing letter will not show it.
QByteArray StandardSerienbrief() {
  // Address, subject and every placeholder once, labelled; plain ASCII with the code page's
  // escapes for the umlauts.
  static const char kText[] =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
      "\\paperw11906\\paperh16838\\margl1418\\margr1134\\margt1134\\margb1134\n"
      "\\f0\\fs22\n"
      "#Anrede\\par\n"
      "#Vorname #Name\\par\n"
      "#Strasse\\par\n"
      "#PLZ #Ort\\par\n"
      "#Land\\par\\par\n"
      "\\qr #Datum\\par\\ql\\par\n"
      "{\\b Liegeplatz #Liegeplatznummer, #Hafenbezeichnung, Steg #Steg}\\par\\par\n"
      "Geburtsdatum: #GebDat\\par\n"
      "Rechnungsadresse: #ReAnrede #ReVorname #ReName, #ReStrasse, #RePLZ #ReOrt, #ReLand\\par\n"
      "Zweite Adresse: #A2-Anrede #A2-Vname #A2-Name, #A2-Strasse, #A2-PLZ #A2-Ort, #A2-Land, "
      "geboren #A2-Geb-Dat\\par\\par\n"
      "Boot: #Schiffsart, Kennzeichen #Kennzeichen, Breite #BootBreite m, L\\'e4nge #BootL\\'e4nge m\\par\n"
      "Platz: Breite #Pbreite m, L\\'e4nge #Pl\\'e4nge m, Tarif #Tarif, Status #Status\\par\n"
      "Vertrag: #Vbeginn bis #Vende, gek\\'fcndet #Gek\\'fcndet, Freistellung #Freistellung\\par\\par\n"
      "Mit freundlichen Gr\\'fc\\'dfen\\par\n"
      "Hafenverwaltung\\par\n"
      "}\n";
  return QByteArray(kText);
}

}  // namespace letters

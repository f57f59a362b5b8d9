/*
 * Lists the bookmarks of a letter with their values, driven by a fixed table. Each row names up to
 * three bookmarks, the control that supplies their text and which of two windows it belongs to.
 * The function walks the rows in order, so the table's order is the order of the result.
 */
#include "journal/model/Rechnungsbrief.h"

namespace journal {

namespace {

// A row with fewer than three names leaves the rest as null pointers, which the inner loop skips.
struct Zeile {
  const char* namen[3];
  const char* feld;  // nullptr: the date of the letter
  bool warteliste;
};

// Within a row the names are filled in the given order.
const Zeile kTabelle[] = {
    {{"ReName1", "ReName2", "ReName3"}, "Text6", false},
    {{"ReAdre1", "ReAdre2", "ReAdre3"}, "Text7", false},
    {{"RePlz1", "RePlz2", "RePlz3"}, "Text8", false},
    {{"ReOrt1", "ReOrt2", "ReOrt3"}, "Text9", false},
    {{"ReKTO"}, "Combo4", false},
    {{"ReMeng"}, "Text2", false},
    {{"ReEinheit"}, "Text12", false},
    {{"ReGeb"}, "Text3", false},
    {{"ReBem"}, "Text4", false},
    {{"ReKTOInfo"}, "Text13", false},
    {{"Schiffsart"}, "Combo4", true},
    {{"TDat"}, nullptr, false},
    {{"Bbreite"}, "Text19", true},
    {{"Blänge"}, "Text18", true},
    {{"Bemerkung"}, "Text17", true},
    {{"Anrede", "Anrede2", "Anrede3"}, "Combo5", true},
    {{"Vorname", "Vorname2", "Vorname3"}, "Text28", true},
    {{"Name", "Name2", "Name3"}, "Text27", true},
    {{"Strasse", "Strasse2", "Strasse3"}, "Text26", true},
    {{"PLZ", "PLZ2", "PLZ3"}, "Text25", true},
    {{"Ort", "Ort2", "Ort3"}, "Text24", true},
    {{"TelP"}, "Text20", true},
    {{"TelG"}, "Text21", true},
    {{"Natel"}, "Text22", true},
    {{"Mail"}, "Text16", true},
};

}  // namespace

QList<QPair<QString, QVariant>> Rechnungsbriefwerte(const Feldtext& journal, const Feldtext& warteliste,
                                                    const QDate& heute) {
  QList<QPair<QString, QVariant>> werte;
  for (const Zeile& z : kTabelle) {
    QVariant wert;
    if (!z.feld) {
      wert = heute;
    } else {
      // The flag picks the window, as control names repeat: "Combo4" is the account in one and
      // "Schiffsart" in the other.
      const QString text = (z.warteliste ? warteliste : journal)(QString::fromLatin1(z.feld));
      // Null and empty differ here: an empty box still yields its bookmarks with an empty text.
      if (z.warteliste && text.isNull()) continue;  // the waiting list is not open
      wert = text;
    }
    // Bookmark names are read as UTF-8 because of "Blänge"; the control names are plain ASCII.
    for (const char* name : z.namen)
      if (name) werte.append({QString::fromUtf8(name), wert});
  }
  return werte;
}

}  // namespace journal

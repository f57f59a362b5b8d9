#include "letters/model/Bewerberbrief.h"

namespace letters {

namespace {

// Bookmark names and the box of each list (list 1 .. 4).
struct Zeile {
  const char* namen[3];
  const char* box[4];
};

const Zeile kTabelle[] = {
    {{"Bbreite"}, {"Text19", "Text10", "Text57", "Text67"}},
    {{"Blänge"}, {"Text18", "Text11", "Text58", "Text66"}},
    {{"Bemerkung"}, {"Text17", "Text12", "Text56", "Text68"}},
    {{"Anrede", "Anrede2", "Anrede3"}, {"Combo5", "Combo6", "Combo7", "Combo12"}},
    {{"Vorname", "Vorname2", "Vorname3"}, {"Text28", "Text1", "Text46", "Text78"}},
    {{"Name", "Name2", "Name3"}, {"Text27", "Text2", "Text47", "Text77"}},
    {{"Strasse", "Strasse2", "Strasse3"}, {"Text26", "Text3", "Text48", "Text76"}},
    {{"PLZ", "PLZ2", "PLZ3"}, {"Text25", "Text4", "Text49", "Text75"}},
    {{"Ort", "Ort2", "Ort3"}, {"Text24", "Text5", "Text50", "Text74"}},
    {{"TelP"}, {"Text20", "Text9", "Text54", "Text70"}},
    {{"TelG"}, {"Text21", "Text8", "Text53", "Text71"}},
    {{"Natel"}, {"Text22", "Text7", "Text52", "Text72"}},
    {{"Mail"}, {"Text16", "Text13", "Text55", "Text69"}},
    {{"Tiefgang"}, {"Text82", "Text83", "Text80", "Text81"}},
    {{"Land"}, {"Text23", "Text6", "Text51", "Text73"}},
};
const char* const kSchiffsart[4] = {"Combo4", "Combo1", "Combo8", "Combo11"};

}  // namespace

Briefwerte Bewerberbriefwerte(const Feldtext& liste, int listenNr, const QDate& heute) {
  Briefwerte werte;
  if (listenNr < 1 || listenNr > 4) return werte;
  const int i = listenNr - 1;
  const QPair<QString, QVariant> schiffsart{QStringLiteral("Schiffsart"), liste(QString::fromLatin1(kSchiffsart[i]))};
  const QPair<QString, QVariant> datum{QStringLiteral("TDat"), heute};
  // list 1 fills the boat type first, the others the date
  if (listenNr == 1)
    werte << schiffsart << datum;
  else
    werte << datum << schiffsart;
  for (const Zeile& z : kTabelle) {
    const QString wert = liste(QString::fromLatin1(z.box[i]));
    for (const char* n : z.namen)
      if (n) werte.append({QString::fromUtf8(n), wert});
  }
  return werte;
}

}  // namespace letters

/*
 * Turns an applicant's data into bookmark and value pairs, driven by tables. The two functions for
 * a single letter read the boxes of the open list through the Feldtext callback; the two for mail
 * merges read the cells of a grid row. The list number picks the box column or the whole table,
 * and Anhaengen spreads one value over the numbered copies of a bookmark. To change what a
 * bookmark receives, change its table row; the pairs come out in table order.
 */
#include "letters/model/Bewerberbrief.h"

namespace letters {

namespace {

// Bookmark names and the box of each list (list 1 .. 4).
struct Zeile {
  // Slots not named in a row are null, and Anhaengen skips them: {"Land"} gives one pair, {"Ort",
  // "Ort2", "Ort3"} gives three.
  const char* namen[3];
  // Indexed with the list number less one. For list 2 the "Name" row reads box Text2 and puts its
  // text into Name, Name2 and Name3.
  const char* box[4];
};

// Nine rows with one bookmark and six with three make 27 pairs; the boat type and the date, added
// separately, bring the letter to 29.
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
// Kept out of kTabelle because the boat type changes places with the date depending on the list.
const char* const kSchiffsart[4] = {"Combo4", "Combo1", "Combo8", "Combo11"};

// The same for the relocation lists (list 1 .. 3; nullptr: the list has no such box).
struct Umplatzierungszeile {
  const char* namen[3];
  const char* box[3];
};

// Box names cannot be carried over from kTabelle: in list 1, Text16 holds Mail there but StandortJ
// here, and Text20 holds TelP there but Mail here. The rows make 30 pairs, 31 with the date; lists
// 1 and 3 lose the two rows whose box is null.
const Umplatzierungszeile kUmplatzierung[] = {
    {{"Schiffsart"}, {"Combo4", "Combo1", "Combo8"}},
    {{"Land"}, {nullptr, "Text66", nullptr}},
    {{"Tiefgang"}, {nullptr, "Text65", nullptr}},
    {{"Bbreite"}, {"Text19", "Text10", "Text57"}},
    {{"Blänge"}, {"Text18", "Text11", "Text58"}},
    {{"Pwunsch"}, {"Combo3", "Combo2", "Combo9"}},
    {{"StandortJ"}, {"Text16", "Text13", "Text55"}},
    {{"Bemerkung"}, {"Text17", "Text12", "Text56"}},
    {{"Anrede", "Anrede2", "Anrede3"}, {"Combo5", "Combo6", "Combo7"}},
    {{"Vorname", "Vorname2", "Vorname3"}, {"Text28", "Text1", "Text46"}},
    {{"Name", "Name2", "Name3"}, {"Text27", "Text2", "Text47"}},
    {{"Strasse", "Strasse2", "Strasse3"}, {"Text26", "Text3", "Text48"}},
    {{"PLZ", "PLZ2", "PLZ3"}, {"Text25", "Text4", "Text49"}},
    {{"Ort", "Ort2", "Ort3"}, {"Text24", "Text5", "Text50"}},
    {{"TelP"}, {"Text23", "Text6", "Text51"}},
    {{"TelG"}, {"Text21", "Text8", "Text53"}},
    {{"Natel"}, {"Text22", "Text7", "Text52"}},
    {{"Mail"}, {"Text20", "Text9", "Text54"}},
};

// A bookmark (with its numbered copies) and the grid column it takes; kDatum: today's date.
struct Zellquelle {
  const char* namen[3];
  // Zero-based index into the row's cells, or kDatum.
  int spalte;
};
// Negative, so it cannot collide with a column index.
constexpr int kDatum = -1;

// The address block every mail merge fills in the middle of its letter.
#define VELMARO_ADRESSBLOCK                                                                         \
  {{"Anrede", "Anrede2", "Anrede3"}, 2}, {{"Vorname", "Vorname2", "Vorname3"}, 3},                  \
      {{"Name", "Name2", "Name3"}, 4}, {{"Strasse", "Strasse2", "Strasse3"}, 5}, {{"PLZ", "PLZ2", "PLZ3"}, 6}, \
      {{"Ort", "Ort2", "Ort3"}, 7}

// Waiting lists: list 1, then lists 2 to 4 (columns "Telefon P" 11, "Telefon G" 10, "Mobil" 9).
const Zellquelle kWarteliste1[] = {{{"TDat"}, kDatum},   {{"Schiffsart"}, 14}, {{"Bbreite"}, 12}, {{"Blänge"}, 13},
                                   {{"Tiefgang"}, 15},   {{"Mail"}, 16},       {{"Bemerkung"}, 17}, VELMARO_ADRESSBLOCK,
                                   {{"TelP"}, 11},       {{"TelG"}, 10},       {{"Natel"}, 9},     {{"Land"}, 8},
                                   {{"Mail"}, 16}};
// Mail stands in this table twice with the same cell, and the 31 pairs include the repetition.
const Zellquelle kWarteliste2bis4[] = {
    {{"Schiffsart"}, 14}, {{"Tiefgang"}, 15},  {{"Mail"}, 16}, {{"Land"}, 8},        {{"Bbreite"}, 12},
    {{"Blänge"}, 13},     {{"Pwunsch"}, 15},   {{"StandortJ"}, 16}, {{"Bemerkung"}, 17}, VELMARO_ADRESSBLOCK,
    {{"TelP"}, 11},       {{"TelG"}, 10},      {{"Natel"}, 9}, {{"Mail"}, 16}};
// Relocation lists (columns "Telefon P" 8, "Telefon G" 10, "Mobil" 9, "Geprüft"/"Mail" 11).
const Zellquelle kUmplatzierung1[] = {{{"TDat"}, kDatum},  {{"Schiffsart"}, 14}, {{"Bbreite"}, 12}, {{"Blänge"}, 13},
                                      {{"Pwunsch"}, 15},   {{"StandortJ"}, 16},  {{"Bemerkung"}, 17}, VELMARO_ADRESSBLOCK,
                                      {{"TelP"}, 8},       {{"TelG"}, 10},       {{"Natel"}, 9},     {{"Mail"}, 11}};
// The column numbers differ from the waiting lists: cell 8 is the telephone here and the country
// there, cell 11 the mail here and the telephone there. A row must therefore go to the function of
// its own kind of list.
const Zellquelle kUmplatzierung2[] = {
    {{"Schiffsart"}, 14}, {{"Tiefgang"}, 15}, {{"Land"}, 21},      {{"Bbreite"}, 12}, {{"Blänge"}, 13},
    {{"Pwunsch"}, 15},    {{"StandortJ"}, 16}, {{"Bemerkung"}, 17}, VELMARO_ADRESSBLOCK,
    {{"TelP"}, 8},        {{"TelG"}, 10},      {{"Natel"}, 9},      {{"Mail"}, 11}};
const Zellquelle kUmplatzierung3[] = {{{"Schiffsart"}, 14}, {{"Bbreite"}, 12},   {{"Blänge"}, 13},  {{"Pwunsch"}, 15},
                                      {{"StandortJ"}, 16},  {{"Bemerkung"}, 17}, VELMARO_ADRESSBLOCK,
                                      {{"TelP"}, 8},        {{"TelG"}, 10},      {{"Natel"}, 9},    {{"Mail"}, 11}};
#undef VELMARO_ADRESSBLOCK

// The names are decoded as UTF-8 because some, such as "Blänge", hold umlauts; the box names are
// plain ASCII and take fromLatin1.
void Anhaengen(Briefwerte& werte, const char* const (&namen)[3], const QVariant& wert) {
  for (const char* n : namen)
    if (n) werte.append({QString::fromUtf8(n), wert});
}

// N is deduced from the table, so tables of different length share this one loop and need no end
// mark.
template <size_t N>
Briefwerte AusZeile(const Zellquelle (&tabelle)[N], const QStringList& zeile, const QDate& heute) {
  Briefwerte werte;
  // The date goes in as a QDate, not as text, so its written form is not decided here.
  for (const Zellquelle& q : tabelle)
    Anhaengen(werte, q.namen, q.spalte == kDatum ? QVariant(heute) : QVariant(zeile.value(q.spalte)));
  return werte;
}

}  // namespace

Briefwerte Bewerberbriefwerte(const Feldtext& liste, int listenNr, const QDate& heute) {
  Briefwerte werte;
  // Keeps the index i within the four box columns.
  if (listenNr < 1 || listenNr > 4) return werte;
  const int i = listenNr - 1;
  const QPair<QString, QVariant> schiffsart{QStringLiteral("Schiffsart"), liste(QString::fromLatin1(kSchiffsart[i]))};
  const QPair<QString, QVariant> datum{QStringLiteral("TDat"), heute};
  // list 1 fills the boat type first, the others the date
  if (listenNr == 1)
    werte << schiffsart << datum;
  else
    werte << datum << schiffsart;
  // The box is read once per table row, so the numbered copies of a bookmark get the same text.
  for (const Zeile& z : kTabelle) Anhaengen(werte, z.namen, liste(QString::fromLatin1(z.box[i])));
  return werte;
}

Briefwerte Umplatzierungsbriefwerte(const Feldtext& liste, int listenNr, const QDate& heute) {
  Briefwerte werte;
  if (listenNr < 1 || listenNr > 3) return werte;
  const int i = listenNr - 1;
  werte.append({QStringLiteral("TDat"), heute});
  // A list without the box gets no pair for that bookmark at all, rather than a pair with empty
  // text.
  for (const Umplatzierungszeile& z : kUmplatzierung)
    if (z.box[i]) Anhaengen(werte, z.namen, liste(QString::fromLatin1(z.box[i])));
  return werte;
}

Briefwerte Bewerberzeilenwerte(const QStringList& zeile, int listenNr, const QDate& heute) {
  if (listenNr == 1) return AusZeile(kWarteliste1, zeile, heute);
  if (listenNr >= 2 && listenNr <= 4) return AusZeile(kWarteliste2bis4, zeile, heute);
  return {};
}

Briefwerte Umplatzierungszeilenwerte(const QStringList& zeile, int listenNr, const QDate& heute) {
  switch (listenNr) {
    case 1: return AusZeile(kUmplatzierung1, zeile, heute);
    case 2: return AusZeile(kUmplatzierung2, zeile, heute);
    case 3: return AusZeile(kUmplatzierung3, zeile, heute);
    default: return {};
  }
}

}  // namespace letters

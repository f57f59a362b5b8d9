// The pricing of the crane booking mask: five lines of article, quantity, unit price and
// amount in CHF and EUR, priced from the article catalogue, and the two totals.
//
// Every value is a text as the mask shows it. Numbers are read and written in the German
// form of platform/vb whatever the machine's locale: the general number form, no fixed
// decimals; a line's amount is never rounded to cents (3 x 0,1 is "0,3", 0,5 x 4,95 is
// "2,475"), the totals are (vb::AufCent). A quantity or price that is no number
// leaves the line's amount empty while the mask is filled (ZeilenPruefen refuses it before a
// booking); an empty amount counts as nothing in the totals, and a total of exactly 0 is the
// empty text.
#pragma once

#include <QList>
#include <QString>
#include <array>

namespace crane {

// One row of the article catalogue as the mask looks it up: name, CHF price, EUR price
// (empty where the row holds Null).
struct Artikelpreis {
  QString name;
  QString chf;
  QString eur;
};

struct Kranzeile {
  QString artikel;
  QString menge;
  QString chfPreis;
  QString chfBetrag;
  QString eurPreis;
  QString eurBetrag;
  bool operator==(const Kranzeile&) const = default;
};

constexpr int kZeilen = 5;
using Kranzeilen = std::array<Kranzeile, kZeilen>;

// The number a text holds (decimal comma, also a point); false when it holds none or one
// too large to compute with ("1e309").
bool Zahl(const QString& text, double* wert);
// A number in the general form ("37,5", "30", "0,3").
QString Zahltext(double wert);
// Quantity times unit price, empty when either is not a number.
QString Betrag(const QString& menge, const QString& preis);

// An article chosen from the list: an empty quantity becomes "1"; each catalogue row whose
// name equals the article exactly (case counts) sets both prices and amounts, so the last
// match wins; without a match the prices stay.
void ArtikelGewaehlt(Kranzeile& z, const QList<Artikelpreis>& katalog);
// The article text typed: emptied, it empties the prices, amounts and quantity; a typed
// name is not looked up.
void ArtikelGetippt(Kranzeile& z);
// A quantity chosen from the list: false (and the quantity emptied) when the line has no
// article; else both amounts from the quantity.
bool MengeGewaehlt(Kranzeile& z);
// The quantity text typed: with a CHF unit price an empty quantity becomes "1" and both
// amounts follow; without one nothing changes.
void MengeGetippt(Kranzeile& z);

// What keeps the lines from being booked, as the message the user sees: the first line whose
// quantity or unit price (CHF or EUR) holds a text that is no number, named by its number and
// article. Empty when every line can be billed; an empty quantity or price is none of these (an
// article without a catalogue price is booked without an amount).
QString ZeilenPruefen(const Kranzeilen& zeilen);

struct Gesamtpreise {
  QString chf;  // to the cent, empty when 0
  QString eur;
};
Gesamtpreise Gesamt(const Kranzeilen& zeilen);

}  // namespace crane

// The harbour fees of a berth by the Tolm tariff, as both berth sheets compute them on
// "Berechnen": the fee settings of gebuehren.def, the tariff row chosen by the fee code, a
// flat price or a price per square metre of boat area with a minimum, the share a dry berth
// pays, and the surcharges for tenants from outside Tolm and from abroad.
//
// The sheets hold their values as texts; numbers are read with a decimal comma (a single
// point counts as the decimal separator) and written back in the general number form
// ("262,5", "500"). A settings item put into a box unchanged keeps its text ("250,00").
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace berth {

// Items in gebuehren.def: 1-9 the prices of the nine tariff rows, 10 and 11 the minimum fees
// of the sail-boat and motor-boat rows, 12 the percentage a dry berth pays, 13-21 the fee
// codes of rows 1-9, 22-30 their designations.
constexpr int kGebuehrenEintraege = 30;

// `GebuehrenLesen`: the first 30 items of gebuehren.def in the data directory, item k at
// index k - 1. A missing or unreadable file gives the empty list, a file with fewer items
// those it has; both with the error text (the sheet opens all the same, and "Berechnen" then
// refuses with a message).
QStringList GebuehrenLesen(const QString& datenverzeichnis, QString* fehler = nullptr);

// `GebuehrenSchreiben`: writes the 30 items (item k at index k - 1, missing ones empty) as
// gebuehren.def, one quoted item per line with CR LF, an empty item as "0"; whole or not at
// all. False with the reason when an item holds a double quote or the file cannot be written.
bool GebuehrenSchreiben(const QString& datenverzeichnis, const QStringList& items, QString* fehler = nullptr);

// A box or settings text as a number (decimal comma, a single point as decimal separator,
// the exponent form of very large or small values); nullopt when it is none.
std::optional<double> GebuehrenZahl(const QString& text);

// The boxes "Berechnen" reads: `Text7` nationality code, `Text6` town, `Combo8` fee code,
// `Combo4` boat width, `Combo5` boat length; `trocken`: the berth is a dry berth (its fee
// is the percentage of item 12). The database sheet, which has no dry-berth reduction,
// passes false.
struct GebuehrenEingabe {
  QString Text7;
  QString Text6;
  QString Combo8;
  QString Combo4;
  QString Combo5;
  bool trocken = false;
};

// What "Berechnen" does: the messages to show, in order, and the new texts of `Text22`
// (the tariff number) and `Text18` (the yearly fee); a box without a value keeps its text.
struct GebuehrenErgebnis {
  QStringList meldungen;
  std::optional<QString> Text22;
  std::optional<QString> Text18;
};

// "Berechnen" on the texts of the sheet and `sGebuehren`. When an input is missing, the fee
// settings are incomplete or a value needed is no number, the only message says so and no
// box changes.
// `dateifehler`: why the sheet's gebuehren.def is not whole (GebuehrenSheetfehler), said in
// place of "fehlen oder sind unvollständig" when the settings are incomplete.
GebuehrenErgebnis GebuehrenBerechnen(const GebuehrenEingabe& e, const QStringList& sGebuehren,
                                     const QString& dateifehler = {});
// The message of GebuehrenLesen that a sheet keeps for "Berechnen": that of a file that is
// there but damaged, unreadable or short; empty for a missing file (the calculation's own
// message says it) and for a whole one.
QString GebuehrenSheetfehler(const QString& datenverzeichnis, const QString& fehler);

// The tariff number a fee code stands for (the code minus 70), as `Text22` shows it when an
// entry of `Combo8` is chosen; nullopt when the code is no number.
std::optional<QString> TarifNummer(const QString& kennzahl);

// Whether the tenant category (`Liegeplatz.Status`) is that of a resident, for every fee and
// invoice rule: the berth table holds residents as "Einheimische" (the data sheet's list) and as
// "Einheimischer" (an assignment from the waiting list), and both pay the residents' fees. Any
// other text, an empty one or one differing in case or blanks, is no resident. The status
// colourings test their one form each and do not ask this.
bool IstEinheimisch(const QString& kategorie);

}  // namespace berth

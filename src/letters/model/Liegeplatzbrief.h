// The berth letter of the berth data sheet: its bookmarks in the order they are filled, each
// with the text a control of the sheet shows at that moment (edits not yet saved included).
//
// The full letter ("Vorlage wählen") fills 37 names of the berth, its boat and its contract
// (the harbour "Nerrau" as "Bootshafen Nerrau", the amounts BeKO, AZuschlag and Netto with two
// decimals, Total = BeKO + Netto), then the address the user chose; the short form ("Vorlage
// wählen (Kurzform)") fills 33 of them with the shown texts unchanged (no BeKO, AZuschlag,
// Total, HK) and never the second address's family ("Anrede_2" ...).
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace letters {

// Bookmark name and value in fill order (a QDate is written as a date).
using Briefwerte = QList<QPair<QString, QVariant>>;
// A control's current text by its name.
using Feldtext = std::function<QString(const QString&)>;

// Which address block goes into the address bookmarks.
enum class Adresse {
  Keine,           // no option ticked: no address bookmark is filled
  Erste,           // "1. Adresse übernehmen"
  Zweite,          // "2. Adresse übernehmen"
  Rechnung,        // "Rechnungsadresse"
  Freistellung,    // "Freistellung": the temporary tenant of an exemption
  ErsteUndZweite,  // "1.+2. Adresse übern.": the second one in the names with "_2"
};

enum class Briefform { Voll, Kurzform };

Briefwerte Liegeplatzbriefwerte(const Feldtext& blatt, Adresse adresse, const QDate& heute,
                                Briefform form = Briefform::Voll);

// The letter to one hit of the tenant and contract search, from the cells of its result row
// (columns 0 to 73, as the search wrote them): "TDat" and 26 berth names, then the address
// option's names.
Briefwerte Trefferbriefwerte(const QStringList& zelle, Adresse adresse, const QDate& heute);

// The mail merge to the hits of that search: per row "TDat" and 37 berth names (the BKP amounts
// of the hidden columns 66 to 71 and the operating costs of 73 among them; "Netto", "Vbeginn"
// and "Vende" twice), then the address option's names. The address names, shared with the
// letter above: salutation to country in three places each ("Anrede", "Anrede2", "Anrede3"),
// then TelP, TelG, Natel, Mail, Fax, GebDat: 27 for the first or second address, 21 for the
// billing address, 54 for the first and second (the second in the names ending "_2"), 25 for
// the temporary tenant of an exemption (TelP, Mail, GebDat and its boat plate "FKennz").
// Every cell goes in unchanged, an empty one as the empty text.
Briefwerte Trefferserienbriefwerte(const QStringList& zelle, Adresse adresse, const QDate& heute);

// Whether a result row gets a letter under the address option: the second address needs its
// name ("Ad2 Name"), the billing address its name ("Ad3 Name"), the exemption the temporary
// tenant's name; the others take every row.
bool TrefferzeileHatAdresse(const QStringList& zelle, Adresse adresse);

// The number of copies typed as text (blanks around it allowed); none when it is no whole number.
std::optional<int> Kopienzahl(const QString& text);

// "0.00": a number with two decimals and a decimal comma; empty stays empty, a text that is no
// number stays as it is.
QString Betragsformat(const QString& text);

}  // namespace letters

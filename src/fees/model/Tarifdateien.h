// The settings files of the harbour fees that hold one quoted item per line: melvo2.ini (19
// items), melvo.ini (10). One reader and one writer each; gebuehren.def has its own in
// berth/model/Gebuehren, abre.ini the width-file helper of core.
//
// Reading: a missing file gives empty items and no message (a new data directory); a damaged
// (short among them: the writer writes every item) or unreadable file gives a message naming
// the file, and every item empty.
// Writing: whole or not at all; a box whose text holds a double quote is refused by name
// before anything is written (the format has no escape for it).
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace fees {

constexpr int kMelvo2Eintraege = 19;
constexpr int kMelvoEintraege = 10;
constexpr int kAbreEintraege = 29;

// Exactly `anzahl` items of the file `name` in the data directory.
QStringList TarifdateiLesen(const QString& datenverzeichnis, const QString& name, int anzahl, QString* meldung);
// Writes the texts as quoted items; false with the reason.
bool TarifdateiSchreiben(const QString& datenverzeichnis, const QString& name, const QStringList& texte,
                         QString* fehler);

inline QStringList Melvo2Lesen(const QString& d, QString* meldung) {
  return TarifdateiLesen(d, QStringLiteral("melvo2.ini"), kMelvo2Eintraege, meldung);
}
inline QStringList MelvoLesen(const QString& d, QString* meldung) {
  return TarifdateiLesen(d, QStringLiteral("melvo.ini"), kMelvoEintraege, meldung);
}

// The message for the first box (label, text) whose text holds a double quote; nullopt when
// none does.
std::optional<QString> AnfuehrungszeichenPruefen(const QList<QPair<QString, QString>>& boxen);
// The items `posten` (item number from 1, where the number goes) of the settings file `pfad`,
// whose items are `items`, as numbers; an empty item counts as 0. The message naming file and
// item for the first that is no number (nothing is computed from the file then).
std::optional<QString> PostenAlsZahlen(const QString& pfad, const QStringList& items,
                                       std::initializer_list<std::pair<int, double*>> posten);

// The message for the first box (label, text) whose text is neither empty nor a number (the
// readers compute with these values); nullopt when all are.
std::optional<QString> ZahlenPruefen(const QList<QPair<QString, QString>>& boxen);

// abre.ini: the 29 widths in file order (columns 0, 1, 3-7, 2, 8-28). A missing file gives
// the default widths without a message; a damaged one (core::BreitenLesen) the default widths
// and a message naming the file.
QStringList AbreLesen(const QString& datenverzeichnis, QString* meldung);
bool AbreSchreiben(const QString& datenverzeichnis, const QList<int>& breiten, QString* fehler);
// The grid column of item i of abre.ini (0 .. 28).
int AbreSpalte(int item);
// The default width of each item when the file gives none.
constexpr int kAbreVorgabe = 1000;

}  // namespace fees

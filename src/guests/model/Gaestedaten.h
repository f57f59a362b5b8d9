// The small stores of the guest rental: the door code file tcode.cfg, the guest key catalogue
// "Schlüsselnr", the currencies "Währung" with satz.ini, the harbour code table "kennzahlen"
// of marina.mdb, the berths of a harbour, and the returning-guest searches.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {
class Gezeigt;
class Satzstand;
}

namespace guests {

// --- tcode.cfg: two items, both the current door code -------------------------------------------
// Item 2; the empty text when the file is missing or short, and when it is damaged, then with
// `meldung` naming it.
QString TuercodeLesen(const QString& datenverzeichnis, QString* meldung = nullptr);
bool TuercodeSchreiben(const QString& datenverzeichnis, const QString& code, QString* fehler = nullptr);

// --- two-column catalogues of gaeste.mdb ("Schlüsselnr", "Währung") -----------------------------
struct Katalogeintrag {
  int64_t id = 0;
  QString wert1, wert2;  // columns 1 and 2 (a Null reads as empty)
};
inline const QString kSchluesseltabelle = QStringLiteral("Schlüsselnr");
inline const QString kWaehrungstabelle = QStringLiteral("Währung");
// Every row in table order; nullopt with the error text when gaeste.mdb cannot be read.
// `gezeigt` (when given) gets every column of the rows, by ID, from the same read: what a
// list filled from them shows.
std::optional<QList<Katalogeintrag>> KatalogLesen(const QString& tabelle, QString* fehler = nullptr,
                                                  core::Gezeigt* gezeigt = nullptr);
bool KatalogHinzufuegen(const QString& tabelle, const QString& wert1, const QString& wert2, QString* fehler = nullptr);
// Deletes the row `id` only as the list showed it (`gezeigt`, from KatalogLesen): one changed
// since throws db::Konflikt naming it ("Währung EUR", "Schlüssel K 7") and its changed
// columns, one gone db::Geloescht naming it; nothing is deleted then. Throws db::Fehler for a
// file that cannot be written.
void KatalogLoeschen(const QString& tabelle, int64_t id, const core::Gezeigt& gezeigt);

// --- satz.ini: current currency and daily rate ------------------------------------------------
// Two items, empty when missing, and when damaged, then with `meldung` naming the file.
QStringList SatzLesen(const QString& datenverzeichnis, QString* meldung = nullptr);
bool SatzSchreiben(const QString& datenverzeichnis, const QString& waehrung, const QString& tagessatz,
                   QString* fehler = nullptr);

// --- harbour codes (kennzahlen of marina.mdb) ------------------------------------------------
struct Hafenkennzahl {
  QString kennzahl, bezeichnung;
  int64_t id = 0;
};
// `gezeigt` (when given) gets every column of the rows read, by their ID, from the same state of
// the file: what the list showing them keeps.
QList<Hafenkennzahl> HafenkennzahlenLesen(core::Gezeigt* gezeigt = nullptr);
// The row `id` as the list showed it (`gezeigt`), for the check of its change: its code and its
// name; not remembered (Gemerkt() false) when the list did not show it.
core::Satzstand HafenkennzahlStand(const core::Gezeigt& gezeigt, int64_t id);
// The harbour names for a harbour box: every non-empty name in table order.
QStringList Hafennamen();
// A new entry; its new ID, or nullopt with the error text.
std::optional<int64_t> HafenkennzahlAnlegen(const QString& kennzahl, const QString& bezeichnung,
                                            QString* fehler = nullptr);
// A change: a new row with the values, then the old row deleted, in one transaction. With
// `stand` (the row as the list showed it, HafenkennzahlStand) another workstation's change of
// that row since is refused: db::Konflikt is thrown and nothing is written. A row `id` that is
// gone meanwhile is refused too: db::Geloescht is thrown, nothing written (`id` 0: no old row).
std::optional<int64_t> HafenkennzahlAendern(int64_t id, const QString& kennzahl, const QString& bezeichnung,
                                            QString* fehler = nullptr, const core::Satzstand* stand = nullptr);
// Deletes the entry `id` as the list showed it (`gezeigt`): one changed elsewhere since throws
// db::Konflikt naming it ("Hafenkennzahl Ost") and its changed columns, one gone db::Geloescht
// naming it; nothing is deleted then. Throws db::Fehler when the database refused.
void HafenkennzahlLoeschen(int64_t id, const core::Gezeigt& gezeigt);
// A code must be a whole number ("12a" is refused).
bool KennzahlGueltig(const QString& kennzahl);

// --- the berths of a harbour (abfliegeplatznummer) ----------------------------------------------
struct Platzeintrag {
  QString platzNr;
  int64_t id = 0;
};
QList<Platzeintrag> PlaetzeDesHafens(const QString& hafen);

// --- the key issue list -------------------------------------------------------------------------
// The rentals the key was issued with in a period, each as the list shows it: key number,
// registration, surname, first name, address, postcode, town, nation, telephone and the issue
// (arrival) date "dd.mm.yyyy". `bis` alone: up to that day; `von` alone: from that day; both:
// between them, both days included. Nullopt with the error text when gaeste.mdb cannot be read.
std::optional<QList<QStringList>> Schluesselausgaben(const QString& schluessel, const QDate& von, const QDate& bis,
                                                     QString* fehler = nullptr);

// --- returning-guest searches -------------------------------------------------------------------
// The twelve columns of the searches (Vorname, Nachname, Adresse, Plz, Ort, Nation, Telefon,
// EMail, Bootsname, Bootstype, Kennzeichen, KFZKennzeichen), newest first; the empty text
// finds nothing.
using Suchzeile = std::array<QString, 12>;
std::optional<std::vector<Suchzeile>> GaesteSuchen(bool nachKennzeichen, const QString& text, QString* fehler = nullptr);

}  // namespace guests

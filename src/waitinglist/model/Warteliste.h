// The rules of a waiting-list window on plain data: the fill of a list from its view, the
// stored column widths, an applicant's panel values, changing, deleting and assigning an
// applicant to a berth. The registration and the journal transfer are in Anmeldung.h and
// Uebertragung.h.
#pragma once

#include "core/model/Gezeigt.h"
#include "core/model/Listenstand.h"
#include "core/model/Satzstand.h"
#include "platform/db/Database.h"
#include "waitinglist/model/Listensatz.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <cstdint>

namespace waitinglist {

constexpr int kGridSpalten = 20;    // 0 running number, 1..17 data, 18 "X" flag, 19 ID
constexpr int kBreiten = 18;        // stored widths of grid columns 0..17
constexpr int kBemerkungMax = 255;  // remark limit of the panels of lists 1 to 3
constexpr int kSpalteAchtung = 18;
constexpr int kSpalteId = 19;

// Applicant column (ordinal) shown in grid column c, -1 for column 0 and the flag column 18.
int OrdinalVonSpalte(int spalte);
// The header texts of row 0 (20 texts).
QStringList Kopfzeile();

// One row of a list as the grid shows it.
struct Listenzeile {
  std::array<QString, kGridSpalten> zellen;  // [0] the running number
  bool achtung = false;                      // painted red from column 1
  qint64 id = 0;
  QString land;                              // relocation list 1: column 21 (grid column 21)
};

struct Listeninhalt {
  QList<Listenzeile> zeilen;  // the waiting applicants in the order of the source
  bool leereZeile = false;    // lists 3 and 4 without applicants show one empty row
  // the same applicants by ID with the values the journal transfer posts from, taken from
  // this read: what the list shows, which the transfer posts or nothing (Uebertragung.h)
  core::Listenstand gezeigt;
  // every column of the same applicants, from the same read: what a change, a delete, an
  // assignment or a move of one of them compares with
  core::Gezeigt angezeigt;
};

// The applicant columns (ordinals) the journal transfer posts from: Eingang, Vorname, Name,
// Adresse, PLZ, Ort.
const std::vector<int>& Buchungsordinale();
// A record of waiting applicants of the list with those columns (by the table's names), empty.
core::Listenstand Buchungsstand(const Liste& liste);
// Adds the applicant `w` (the table's values by ordinal, as WartendeLesen gives them) to it.
void BuchungsstandZeile(core::Listenstand& stand, const std::vector<db::Value>& w);

// Reads the list's source anew (its view, list 4 its table) and keeps the waiting
// applicants (no berth assigned), numbered 1, 2, ...; with every column of their rows as
// that read gave them.
Listeninhalt ListeLesen(const db::Database& warteliste, const Liste& liste);
// The same rows as they come from the source, each as the table's values by ordinal, for
// work that needs a few of their columns only: those in `ordinale` are read, the others are
// Null (none named: all are read).
void WartendeLesen(const db::Database& warteliste, const Liste& liste, const std::vector<int>& ordinale,
                   const std::function<void(const std::vector<db::Value>&)>& zeile);

// The stored column widths (wmelvo.ini): items as read and the widths applied to the grids.
// A missing file, or a damaged one (core::BreitenLesen: short, an item that is no whole
// number, binary bytes), gives the design widths with every switch ticked, so a save after it
// never hides every column; a damaged one also `meldung` naming it.
struct Spaltenbreiten {
  QStringList items;   // 18 texts; a switch is unticked exactly for "0"
  QList<int> breiten;  // 18 widths in twips
  bool ausDatei = false;
};
QList<int> Entwurfsbreiten();
Spaltenbreiten BreitenLaden(const QString& datenverzeichnis, const Listensatz& satz, QString* meldung = nullptr);
bool BreitenSpeichern(const QString& datenverzeichnis, const Listensatz& satz, const QList<int>& breiten,
                      QString* fehler);

// The values of a details panel by applicant column: text[1..17], the "ACHTUNG !" box.
struct Angaben {
  std::array<QString, 18> text;  // index = ordinal 1..17; [0] unused
  bool achtung = false;
  QString land;                  // relocation list 1: column 21
  QString& operator[](int ordinal) { return text.at(static_cast<size_t>(ordinal)); }
  const QString& operator[](int ordinal) const { return text.at(static_cast<size_t>(ordinal)); }
};
// The panel as a row click fills it from the grid row.
Angaben AngabenAusZeile(const Listenzeile& zeile);
// An empty text is stored as Null, any other text unchanged.
db::Value TextOderNull(const QString& text);

// The columns a change writes (1..17 and Achtung), by name, for the conflict check; a
// relocation list 1 adds its column 21.
QStringList Aenderungsspalten();
QStringList Aenderungsspalten(const Liste& liste);

// The applicant's row as the list's fill showed it (`gezeigt`: Listeninhalt::angezeigt), for
// the conflict check of "Daten Ändern": the columns a change writes and the berth given, so a
// change or an assignment made elsewhere since the fill refuses the write. Remembers nothing
// for a row the list did not show.
core::Satzstand AenderungsStand(const core::Gezeigt& gezeigt, const db::Database& warteliste, const Liste& liste,
                                qint64 id);
// "Gesuchsteller <Name> <Vorname>" as the list showed the applicant.
QString Gesuchstellername(const core::Gezeigt& gezeigt, const Liste& liste, qint64 id);

// Writes the panel into the applicant's row (by ID) of the list's table, in one transaction.
// A row deleted elsewhere throws db::Geloescht, a refused write the layer's db::Fehler, a name
// or address the accounting export cannot hold db::Fehler with the export's message; nothing
// is written then. With `stand` (AenderungsStand, the row as the list showed it) another
// workstation's change since then throws db::Konflikt and writes nothing, and only the boxes
// that differ from the copy get the export check; after the write the copy is renewed.
void Aendern(const db::Database& warteliste, const Liste& liste, qint64 id, const Angaben& angaben,
             core::Satzstand* stand = nullptr);
// Deletes the applicant's row only as the list's fill showed it (`gezeigt`): another
// workstation's change since (a berth given too) throws db::Konflikt naming the applicant and
// the changed columns, a row gone db::Geloescht; nothing is deleted then.
void Loeschen(const db::Database& warteliste, const Liste& liste, qint64 id, const core::Gezeigt& gezeigt);

// The assignment of an applicant to the berth the data sheet is bound to.
struct Zuweisung {
  int64_t liegeplatzId = 0;  // the sheet's berth key
  qint64 anmeldungId = 0;    // the clicked applicant
  Angaben angaben;           // the panel as it stands
  QDate heute;
  const core::Gezeigt* gezeigt = nullptr;  // the list's fill the applicant was clicked in
};
// The berth with key `id` is there, "P-Frei" and has a number: "" and its number in `platzNr`;
// else the reason, and nothing is to be written.
QString FreienPlatzPruefen(const db::Database& marina, int64_t id, QString* platzNr);
// Checks the berth and the applicant anew and writes both rows in one transaction
// (the waiting-list file attached to marina.mdb). Empty on success, else the reason;
// nothing is written then. A name or address the accounting export cannot hold is refused
// with the export's message naming the berth. With `gezeigt` an applicant changed elsewhere
// since the list showed it throws db::Konflikt naming the applicant and the changed columns.
QString Zuweisen(const db::Database& marina, const QString& datenverzeichnis, const Listensatz& satz,
                 const Liste& liste, const Zuweisung& z);

// A date "d.m.yyyy" or "dd.mm.yyyy"; invalid for anything else.
QDate DatumLesen(const QString& text);
// A fee text that reads as a number with decimal comma or point.
bool IstBetrag(const QString& text, double* wert = nullptr);

}  // namespace waitinglist

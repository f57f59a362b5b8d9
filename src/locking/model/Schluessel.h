// Key issue and return with their protocol rows, the due times of the reminders, and the
// drag payload a key list hands to the person editor.
//
// Choices:
//  - An issue and a return are each one transaction over marina.mdb with Protocol.mdb
//    attached: the key states, the person-to-key links and the protocol rows are written
//    whole or not at all (a locked Protocol.mdb writes nothing in marina.mdb either).
//  - The issue claims a copy only where it is still free (state 0 or Null); when fewer free
//    copies are left than asked for, nothing is issued.
//  - Every write names its rows by key: the person by its id, a key by its KeyEinzel id, the
//    link by the PersonSchlüssel row key, a protocol row by its own key.
#pragma once

#include "platform/db/Database.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QMimeData;

namespace locking {

// The kind of key a key list row stands for.
enum class SchluesselArt { Gruppe = 1, Eigen = 2 };

// What a drag from a key list carries: the kind, the group id (group keys) or the cylinder id
// (a cylinder's own keys), and the texts of the row's columns 0 to 2.
struct SchluesselPaket {
  SchluesselArt art = SchluesselArt::Gruppe;
  int64_t id = 0;
  std::array<QString, 3> spalten;
};

// The MIME type of the payload.
QString SchluesselPaketTyp();
// The payload as the bytes a drag of that type carries.
QByteArray SchluesselPaketDaten(const SchluesselPaket& paket);
// Puts the payload into `mime`.
void SchluesselPaketSetzen(QMimeData& mime, const SchluesselPaket& paket);
// Reads the payload back; nullopt when `mime` holds none or a damaged one.
std::optional<SchluesselPaket> SchluesselPaketLesen(const QMimeData* mime);

// The number of free copies of the key (group or cylinder's own keys).
int64_t FreieSchluesselZaehlen(const db::Database& marina, SchluesselArt art, int64_t id);

// The counts the issue dialog offers for `frei` free copies: 1 to 10, then 20, 30, ... up to
// 100, each not above `frei`.
QStringList AnzahlListe(int64_t frei);

// A due time from a calendar day and a picker's hour and minute; seconds 0. Invalid when the
// day is invalid.
QDateTime TerminZusammensetzen(const QDate& tag, int stunde, int minute);

// The text of the issue dialog's protocol box after "Rückgabe-Termin festlegen" was clicked
// (`kurzFuerHeute`: "Heute, " for today's date) or after the date or time changed (always the
// long form).
QString TerminText(const QDate& tag, int stunde, int minute, const QDate& heute, bool kurzFuerHeute);

// Why a due time is refused: "Ungültiges Datum!" or "Datum/Uhrzeit ist in der
// Vergangenheit!"; the empty text when it is accepted.
QString TerminPruefen(const QDateTime& termin, const QDateTime& jetzt);

// --- issue ---------------------------------------------------------------------------------

struct Ausgabe {
  int64_t personId = 0;
  SchluesselArt art = SchluesselArt::Gruppe;
  int64_t id = 0;                     // group or cylinder id of the key
  int64_t anzahl = 1;
  std::optional<QDateTime> termin;    // none: "auf unbestimmte Zeit"
  QString bemerkung;                  // empty: Null
  QDateTime jetzt;                    // the issue time
};

enum class AusgabeErgebnis {
  Ausgegeben,
  PersonFehlt,        // the person is gone
  ZuWenigFrei,        // fewer free copies than asked for
};

// Issues `a.anzahl` free copies in the order of the free-key query: each copy is marked
// issued, linked to the person and gets a protocol row with the person's name as stored now.
// `ids` receives the issued key ids. Throws db::Fehler when a write fails (nothing written).
AusgabeErgebnis SchluesselAusgeben(const Ausgabe& a, std::vector<int64_t>* ids = nullptr);

// --- return --------------------------------------------------------------------------------

// One key a person holds, as the person editor's key grid shows it (query AbfPersKey).
struct GehaltenerSchluessel {
  int64_t person = 0;         // column 0, the person the list was read for
  bool gruppe = false;        // group id above 0
  std::array<QString, 9> spalten;  // columns 0 to 8 as texts (Null: empty)
  int64_t schluesselId = 0;   // column 9
  int64_t verknuepfung = 0;   // column 10, the PersonSchlüssel row
  QString typNr() const;      // the key grid's "Typ/Nr." text
  QString bezeichnung() const;  // its "Bezeichnung" text
};

std::vector<GehaltenerSchluessel> SchluesselDerPerson(const db::Database& marina, int64_t personId);

enum class RueckgabeErgebnis {
  Zurueckgenommen,
  SchluesselFehlt,       // the key copy is gone from KeyEinzel
  AndersZurueckgegeben,  // returned at another workstation since the list was read (and maybe issued again)
};

// The return of one key as the person's key list showed it: its state 0, exactly its link row
// removed, and the return time on the person's earliest open protocol row of the key, in one
// transaction. Inside it the link row must still join this person to this copy and the copy
// must still be issued; else nothing is written (AndersZurueckgegeben): a copy taken back and
// issued to someone else meanwhile stays with that person. Throws db::Fehler when a write fails.
RueckgabeErgebnis SchluesselZuruecknehmen(const GehaltenerSchluessel& s, const QDateTime& jetzt);
// What the key list says after AndersZurueckgegeben.
QString AndersZurueckgegebenText();

// --- receipts ------------------------------------------------------------------------------

// Placeholders and their values in the order they are replaced.
using Platzhalter = std::vector<std::pair<QString, QString>>;

// The person part ("$Name" to "$Bem") from the editor's 13 boxes.
Platzhalter PersonPlatzhalter(const std::array<QString, 13>& boxen);
// The key part of a return receipt ("$B1" to "$S4").
Platzhalter RueckgabePlatzhalter(const GehaltenerSchluessel& s);

// The receipt templates keyconf.rtf (issue) and keyret.rtf (return): makes sure the file is
// in the data directory; a missing one is written from the shipped default that holds every
// placeholder, and `meldung` then says so. False with the reason when it cannot be written.
bool VorlageSicherstellen(const QString& datenverzeichnis, bool ausgabe, QString* pfad, QString* meldung);
// The shipped default of a template as RTF.
QByteArray StandardVorlage(bool ausgabe);
// Any RTF template of the data directory: a missing one is written from `standard`.
bool RtfVorlageSicherstellen(const QString& datenverzeichnis, const QString& name, const QByteArray& standard, QString* pfad,
                             QString* meldung);

// --- key order -----------------------------------------------------------------------------

// The shipped default of keybestellung.rtf with its 18 placeholders.
QByteArray KeybestellungVorlage();
// The 18 placeholders of the order letter in their order: the locksmith (lieferant.bez items 1
// to 4 and 8), the project head lines, the clerk, the key's designation, number, running
// number, the quantity and the date.
Platzhalter BestellPlatzhalter(const QStringList& lieferant, const QStringList& kopf, const QString& sachbearbeiter,
                               const QString& bezeichnung, const QString& nummer, const QString& fortNummer,
                               const QString& anzahl, const QString& datum);

// --- reminders -----------------------------------------------------------------------------

// What the reminder window shows for one protocol row.
struct Erinnerung {
  int64_t protokollId = 0;   // the protocol row's own key (column 7 of Reminder)
  int64_t personId = 0;
  std::array<QString, 5> person;    // "Name", "Adresse", "Plz/Ort", "Tel. priv.", "Tel. gesch."
  std::array<QString, 3> schluessel;  // "Typ", "Bezeichnung", "Nummer"
  QString fehler;            // the message when the key or its cylinder is gone
  QString protokoll;         // the issue and due times
  QString bemerkung;
};

// Reads the reminder of the row on which `reminder` (query Reminder) stands.
Erinnerung ErinnerungLesen(const db::Database& marina, const db::Recordset& reminder);

enum class TerminErgebnis {
  Gesetzt,
  Fehlt,           // the protocol row is gone
  Zurueckgegeben,  // the key was returned since the reminder read the row
  Geaendert,       // another workstation set another due time since then
};

// Writes the due time (none: Null) of the protocol row with key `protokollId` as the reminder
// showed it: only while the row is still open and still has the due time `gezeigt` the
// reminder read (none: Null); else nothing is written and the result says why.
TerminErgebnis TerminSetzen(const db::Database& protocol, int64_t protokollId, const std::optional<QDateTime>& gezeigt,
                            const std::optional<QDateTime>& termin);
// The message of a due time not written ("Datensatz nicht gefunden! (fehler)" for a row gone).
QString TerminMeldung(TerminErgebnis e);

}  // namespace locking

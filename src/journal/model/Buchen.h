// Posting into the invoice journal. journal::Buchen is the only code that adds rows to
// "Journal" of vrsg.mdb; every part of the program that bills something posts through it.
//
// Each entry names its source (a waiting-list row and year, a guest-fee day, a berth and year,
// ...). A source already posted is skipped and reported, so a second run, also on another
// workstation, posts only what is new. Deleting an entry (EintragLoeschen) frees its source.
//
// The caller reads the account numbers where its rules say (kont.ini through KontenLesen, a
// window's boxes, the accounts shown in the entry dialog) and passes them with each position.
// Numbers are stored as their German text in the general form (12.5 -> "12,5"), dates as
// "dd.mm.yyyy"; an empty text or Null leaves its column Null; column 0 (NR) is the database's.
//
// Usage inside the caller's own transaction, e.g. marking its source rows with the posting:
//
//   journal::VrsgAnhang vrsg(P().dbMarina, P().sDatenverzeichnis);   // attaches as "vrsg"
//   db::Transaktion t(P().dbMarina);
//   journal::Journalbuchung b;
//   b.name = u"Muster Hans"_s; b.datum = QDate::currentDate();
//   b.position(4) = {konten.nummer(4), 1, 50.0, 50.0};
//   b.quelle = u"WL-Einheimische:17:2026"_s;
//   auto r = journal::Buchen(P().dbMarina, vrsg.alias(), {b, b2});
//   if (!r.ok()) { /* r.fehler; t rolls back */ }
//   ... mark the rows whose r.nummern[i] != 0 ...
//   t.commit();
#pragma once

#include "platform/db/Database.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "platform/db/Value.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace journal {

// One account position of an entry. Quantity, unit price and amount are texts or numbers as
// the poster has them.
struct Kontoposition {
  QString konto;          // the account number of this position (line k of kont.ini, ...)
  db::Value menge;        // quantity, e.g. "1"
  db::Value einzelpreis;  // unit price
  db::Value betrag;       // amount
};

// A journal entry as a poster gives it. Columns not set stay Null.
struct Journalbuchung {
  QString name;     // 3: surname and first name, or a collective label
  QString adresse;  // 4
  QString plz;      // 5
  QString ort;      // 6
  QString nation;   // 7: only when known
  QString hafen;    // 8
  QString platzNr;  // 9
  db::Value laenge, breite, flaeche;  // 10, 11, 12
  QString gebJahr;                    // 13
  QDate stornoDatum;                  // 14: only on a cancellation
  QString status;                     // 15: tenant category ("Einheimische")
  QString res4;                       // 16: billing mark ("Verechnen")
  std::array<std::optional<Kontoposition>, 10> positionen;  // [k - 1]: position k
  QDate datum;                        // 58: day of entry; invalid: today
  bool exportiert = false;            // 59: "JA" for entries their writer hands over itself
  QString platzSchluessel;            // 60: kept, read by nobody
  QString bemerkung;                  // 61
  QString quelle;                     // source key; empty: no guard against a second posting

  // Position k (1..10), created empty on first use.
  Kontoposition& position(int k);
};

struct Buchungsergebnis {
  QList<qint64> nummern;      // per entry given: the new NR, 0 when it was skipped
  QStringList uebersprungen;  // the source keys already posted
  QString fehler;             // the database layer's message; then nothing was posted
  bool ok() const { return fehler.isEmpty(); }
  int gebucht() const;        // how many entries were posted
};

// Appends the entries through the connection `verbindung`: its own vrsg.mdb (alias empty) or
// a connection with vrsg.mdb attached under `alias`. Inside the caller's open transaction the
// entries belong to it (the caller's rollback removes them); either way they are appended
// whole or not at all.
Buchungsergebnis Buchen(const db::Database& verbindung, const QString& alias, const QList<Journalbuchung>& buchungen);

// The one entry of a transfer that sums many source rows (the guest fees, the crane bookings)
// into position `position`: the administration's address of verwaltung.ini, the name `name`
// followed by the day, quantity 1 and the CHF sum `rappen`, posted through Buchen with a
// source key of `quelle` and the rows' numbers `nummern` (the set the entry covers, hashed).
// `konto` names the item of kont.ini in a message ("kont.ini, Eintrag 5 (…)"). The new entry's
// number; 0 with `fehler` (nothing posted) when the account cannot be read or the posting failed.
// `anschriftHinweis` gets the message of a damaged verwaltung.ini (its defaults were used).
struct Sammelbuchung {
  qint64 journalNr = 0;
  QString fehler;
  QString anschriftHinweis;
};
Sammelbuchung SammelbuchungBuchen(const db::Database& verbindung, const QString& alias, const QString& datenverzeichnis,
                                  int position, const QString& konto, const QString& name, const QString& quelle,
                                  const QList<db::Value>& nummern, qint64 rappen, const QDate& heute);
// Which of the source keys `quellen` are posted already, read through `verbindung` as Buchen
// reads them (a caller asks before it posts, to name only what is new).
QSet<QString> Gebucht(const db::Database& verbindung, const QString& alias, const QStringList& quellen);
// The same read from vrsg.mdb of the data directory; without the file none is posted, and the
// read does not make it.
QSet<QString> Gebucht(const QString& datenverzeichnis, const QStringList& quellen);

// Opens vrsg.mdb in the data directory (created when missing) and posts in a transaction of
// its own.
Buchungsergebnis Buchen(const QString& datenverzeichnis, const QList<Journalbuchung>& buchungen);

// The path of vrsg.mdb in the data directory and the database itself (created complete when
// missing). Opening throws db::Fehler like every open of the layer.
QString VrsgPfad(const QString& datenverzeichnis);
db::Database VrsgOeffnen(const QString& datenverzeichnis);

// Attaches vrsg.mdb (created when missing) to another database's connection for the life of
// the object, so one transaction covers both files. Throws db::Fehler when it cannot.
class VrsgAnhang {
 public:
  VrsgAnhang(const db::Database& verbindung, const QString& datenverzeichnis,
             const QString& alias = QStringLiteral("vrsg"));
  ~VrsgAnhang();
  VrsgAnhang(const VrsgAnhang&) = delete;
  VrsgAnhang& operator=(const VrsgAnhang&) = delete;
  const QString& alias() const { return alias_; }

 private:
  db::Database verbindung_;
  QString alias_;
};

}  // namespace journal

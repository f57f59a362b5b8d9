// The users file data.pwd of the program directory: the administrator and the users of
// this workstation with their level and permission word. Passwords are kept only as salted
// Argon2id hashes (libsodium); nothing in the file can be turned back into a password.
//
// Format (UTF-8, CR LF):
//   Velmaro-Benutzerdatei 1
//   A<TAB><hash of the administrator's password>
//   U<TAB><name, 16 characters with trailing blanks><TAB><hash or empty><TAB><permission word><TAB><level>
//   ... one U line per user, in list order (list position 1, 2, ...)
#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace core {

constexpr int kNamePasswortLaenge = 16;
constexpr int kAnzahlRechte = 14;
constexpr quint32 kAlleRechte = 65535;

// The text without trailing blanks (character 32 only).
QString RechtsTrimmen(const QString& text);
// Cut to 16 characters and filled with blanks to 16, as names are listed and stored.
QString NameAuf16(const QString& name);

struct Benutzer {
  QString name;              // 16 characters, trailing blanks kept
  QString hash;              // empty: no password given yet (never written so)
  quint32 berechtigungen = 0;
  int stufe = 3;
};

class Benutzerdatei {
 public:
  QString adminHash;
  QList<Benutzer> benutzer;  // list position p (1, 2, ...) is benutzer[p - 1]

  static QString Dateiname() { return QStringLiteral("data.pwd"); }

  // nullopt and an error text naming the file when it cannot be read or is not a users file,
  // also when a line has no valid Argon2id hash or one whose cost lies above the moderate
  // cost of libsodium (3 passes, 256 MiB).
  static std::optional<Benutzerdatei> Lesen(const QString& pfad, QString* fehler);
  bool Schreiben(const QString& pfad, QString* fehler) const;

  int anzahl() const { return static_cast<int>(benutzer.size()); }
  // "Administrator" at position 0, else the stored 16-character name.
  QString name(int position) const;
  // 65535 for the administrator (always every right).
  quint32 berechtigungswort(int position) const;
  int stufe(int position) const;
  QString hash(int position) const;
  void setzeHash(int position, const QString& hash);

  // The level a user gets when created at this list position: 0 administrator, 2 for
  // positions 1 and 3, 1 for position 2, 3 for position 4 and for every later position.
  static int StufeFuerPosition(int position);

  // Hash of RechtsTrimmen of the first 16 characters of the password.
  static QString PasswortHash(const QString& passwort);
  // Compares as the login does: trailing blanks are ignored on both sides, leading blanks
  // count, a typed password of more than 16 characters never matches. An empty hash
  // matches only an empty (or all-blank) password.
  static bool PasswortPasst(const QString& getippt, const QString& hash);
  // Tests may switch to the smallest hashing cost so they stay quick, and let hashing fail
  // as it does when Argon2id cannot get its memory (PasswortHash then returns "").
  static void SchnellerHashFuerTests(bool an);
  static void HashVersagtFuerTests(bool an);
};

// The fourteen rights of a permission word: bit 2^i is right i.
std::array<bool, kAnzahlRechte> RechteAusWort(quint32 wort);

}  // namespace core

/*
 * Reads and writes the tab-separated users file and hashes and checks the passwords in it. Lesen
 * accepts a file only when its header, its single administrator line and its user lines all hold;
 * one bad line rejects the whole file, and Schreiben produces the same layout again. The accessors
 * take a list position: 0 is the administrator, who is kept outside the list, and p stands for
 * entry p - 1. PasswortHash and PasswortPasst ignore trailing blanks alike, so a stored hash and a
 * typed password meet in the same form.
 */
#include "core/model/Benutzerdatei.h"

#include "platform/vb/Dateien.h"

#include <QRegularExpression>
#include <QStringList>
#include <sodium.h>

namespace core {

namespace {
const QString kKopf = QStringLiteral("Velmaro-Benutzerdatei 1");
// Both switches hold for the whole process and are read by PasswortHash alone; checking a password
// does not depend on them.
bool g_schnell = false;
bool g_hashVersagt = false;

// The highest Argon2 cost a stored hash may ask for: the moderate cost of libsodium (3
// passes, 256 MiB), above what this program writes (2 passes, 64 MiB). A file asking for
// more would let an edited hash freeze the login.
constexpr quint64 kHoechsteDurchlaeufe = crypto_pwhash_OPSLIMIT_MODERATE;
// libsodium gives its limit in bytes while the m= field of a hash counts KiB: 256 MiB becomes
// 262144.
constexpr quint64 kHoechsterSpeicherKiB = crypto_pwhash_MEMLIMIT_MODERATE / 1024;

// A hash as PasswortHash writes it, with a cost the login can afford.
bool hashGueltig(const QString& hash) {
  // Ten digits at most fit a quint64, so the numbers cannot overflow before their ranges are
  // checked.
  static const QRegularExpression re(
      QStringLiteral("^\\$argon2id\\$v=19\\$m=(\\d{1,10}),t=(\\d{1,10}),p=(\\d{1,3})\\$[A-Za-z0-9+/]+\\$[A-Za-z0-9+/]+$"));
  const auto m = re.match(hash);
  if (!m.hasMatch()) return false;
  const quint64 speicher = m.captured(1).toULongLong();
  const quint64 durchlaeufe = m.captured(2).toULongLong();
  const quint64 parallel = m.captured(3).toULongLong();
  // A hash of the interactive cost carries m=65536,t=2,p=1 and passes; t=4 is above the three
  // passes and fails. libsodium writes p=1 in its own hashes, so no other value is taken.
  return speicher >= crypto_pwhash_MEMLIMIT_MIN / 1024 && speicher <= kHoechsterSpeicherKiB && durchlaeufe >= 1 &&
         durchlaeufe <= kHoechsteDurchlaeufe && parallel == 1;
}

bool sodiumBereit() {
  // sodium_init gives 0 on the first start and 1 when the library already runs; only a negative
  // result is a failure. The static keeps the answer, so a failure lasts until the program ends.
  static const bool ok = sodium_init() >= 0;
  return ok;
}

// Tabs separate the fields and line breaks the lines of the file, so either inside a name would
// tear its U line apart. Each is replaced by one blank, which keeps the length.
QString ohneTab(QString s) { return s.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' '); }
}  // namespace

QString RechtsTrimmen(const QString& text) {
  int n = text.size();
  while (n > 0 && text.at(n - 1) == u' ') --n;
  return text.left(n);
}

QString NameAuf16(const QString& name) { return ohneTab(name.left(kNamePasswortLaenge)).leftJustified(kNamePasswortLaenge, u' '); }

std::array<bool, kAnzahlRechte> RechteAusWort(quint32 wort) {
  std::array<bool, kAnzahlRechte> r{};
  // Word 5 gives rights 0 and 2. Bits 14 and 15, set in kAlleRechte, have no entry here.
  for (int i = 0; i < kAnzahlRechte; ++i) r[i] = (wort >> i) & 1u;
  return r;
}

QString Benutzerdatei::name(int position) const {
  if (position == 0) return QStringLiteral("Administrator");
  // QList::value gives a default Benutzer for an index outside the list, so an unknown position
  // yields an empty name here and no rights in berechtigungswort.
  return benutzer.value(position - 1).name;
}

quint32 Benutzerdatei::berechtigungswort(int position) const {
  if (position == 0) return kAlleRechte;
  return benutzer.value(position - 1).berechtigungen;
}

int Benutzerdatei::stufe(int position) const {
  if (position == 0) return 0;
  // The operator[] below needs a valid index, so positions outside the list are answered first,
  // with level 3.
  if (position < 1 || position > anzahl()) return 3;
  return benutzer[position - 1].stufe;
}

QString Benutzerdatei::hash(int position) const {
  if (position == 0) return adminHash;
  return benutzer.value(position - 1).hash;
}

void Benutzerdatei::setzeHash(int position, const QString& h) {
  if (position == 0) adminHash = h;
  else if (position >= 1 && position <= anzahl()) benutzer[position - 1].hash = h;
}

int Benutzerdatei::StufeFuerPosition(int position) {
  switch (position) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    case 3: return 2;
    default: return 3;
  }
}

void Benutzerdatei::SchnellerHashFuerTests(bool an) { g_schnell = an; }
void Benutzerdatei::HashVersagtFuerTests(bool an) { g_hashVersagt = an; }

QString Benutzerdatei::PasswortHash(const QString& passwort) {
  // An empty result is the sign of failure. A caller has to test for it before storing: Schreiben
  // writes hashes unchecked, and Lesen refuses a file that holds an empty one.
  if (g_hashVersagt || !sodiumBereit()) return {};
  const QByteArray klar = RechtsTrimmen(passwort.left(kNamePasswortLaenge)).toUtf8();
  char out[crypto_pwhash_STRBYTES];
  const auto ops = g_schnell ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto mem = g_schnell ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str(out, klar.constData(), static_cast<unsigned long long>(klar.size()), ops, mem) != 0) return {};
  return QString::fromLatin1(out);
}

bool Benutzerdatei::PasswortPasst(const QString& getippt, const QString& h) {
  const QString t = RechtsTrimmen(getippt);
  // Measured after trimming: sixteen characters followed by blanks still pass, while seventeen are
  // refused and not cut as PasswortHash cuts them.
  if (t.size() > kNamePasswortLaenge) return false;
  if (h.isEmpty()) return t.isEmpty();
  if (!sodiumBereit()) return false;
  const QByteArray klar = t.toUtf8();
  const QByteArray hb = h.toLatin1();
  // The salt and the cost are taken from the stored hash itself, so hashes made at different costs
  // can be checked side by side.
  return crypto_pwhash_str_verify(hb.constData(), klar.constData(), static_cast<unsigned long long>(klar.size())) == 0;
}

std::optional<Benutzerdatei> Benutzerdatei::Lesen(const QString& pfad, QString* fehler) {
  QByteArray bytes;
  if (!vb::DateiLesen(pfad, &bytes, fehler)) return std::nullopt;
  const QStringList zeilen = QString::fromUtf8(bytes).split(QStringLiteral("\n"));
  auto kaputt = [&](int zeile) {
    if (fehler)
      *fehler = QStringLiteral("Die Benutzerdatei %1 ist beschädigt oder hat ein fremdes Format (Zeile %2). "
                               "Löschen Sie die Datei, um beim nächsten Start ein neues Administrator-Passwort "
                               "zu vergeben.")
                    .arg(pfad)
                    .arg(zeile);
    return std::nullopt;
  };
  if (zeilen.isEmpty() || RechtsTrimmen(zeilen[0]).remove(u'\r') != kKopf) return kaputt(1);
  Benutzerdatei d;
  bool adminGesehen = false;
  for (int i = 1; i < zeilen.size(); ++i) {
    QString z = zeilen[i];
    // Splitting at LF leaves the CR of a CR LF at the end of the line. The empty item behind the
    // last line break is skipped by the next check.
    if (z.endsWith(u'\r')) z.chop(1);
    if (z.isEmpty()) continue;
    const QStringList f = z.split(u'\t');
    // The program never writes a line without a password hash: such a line (an empty hash
    // would let anyone in) or an unaffordable cost means the file was damaged or edited.
    if (f[0] == QStringLiteral("A") && f.size() == 2 && !adminGesehen) {
      if (!hashGueltig(f[1])) return kaputt(i + 1);
      d.adminHash = f[1];
      adminGesehen = true;
    } else if (f[0] == QStringLiteral("U") && f.size() == 5) {
      bool ok1 = false, ok2 = false;
      Benutzer b;
      b.name = NameAuf16(f[1]);
      b.hash = f[2];
      // Only the low sixteen bits are kept: 65537 is read as 1.
      b.berechtigungen = f[3].toUInt(&ok1) & kAlleRechte;
      b.stufe = f[4].toInt(&ok2);
      if (!ok1 || !ok2 || b.stufe < 0 || b.stufe > 3 || !hashGueltig(b.hash)) return kaputt(i + 1);
      d.benutzer << b;
    } else {
      // Reached by an unknown first field, a wrong number of fields and also a second A line.
      return kaputt(i + 1);
    }
  }
  if (!adminGesehen) return kaputt(zeilen.size());
  return d;
}

bool Benutzerdatei::Schreiben(const QString& pfad, QString* fehler) const {
  QString text = kKopf + QStringLiteral("\r\n");
  text += QStringLiteral("A\t") + adminHash + QStringLiteral("\r\n");
  for (const auto& b : benutzer)
    text += QStringLiteral("U\t%1\t%2\t%3\t%4\r\n").arg(NameAuf16(b.name), b.hash).arg(b.berechtigungen).arg(b.stufe);
  // The hashes are for this workstation's users only: the file is readable by its owner
  // alone, whatever the umask and whatever an older file allowed. Written whole or not at all.
  return vb::DateiSchreiben(pfad, text.toUtf8(), fehler, vb::Dateirechte::NurEigentuemer);
}

}  // namespace core

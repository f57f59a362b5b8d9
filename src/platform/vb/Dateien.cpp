#include "platform/vb/Dateien.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vb {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
}  // namespace

QString Pfad(const QString& verzeichnis, const QString& name) {
  if (verzeichnis.isEmpty()) return name;
  if (verzeichnis.endsWith(u'/')) return verzeichnis + name;
  return verzeichnis + u'/' + name;
}

QString DateiFinden(const QString& verzeichnis, const QString& name) {
  const QString direkt = Pfad(verzeichnis, name);
  if (QFileInfo::exists(direkt)) return direkt;
  const QDir dir(verzeichnis);
  const QStringList eintraege = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString& e : eintraege)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return Pfad(verzeichnis, e);
  return direkt;
}

QString AusWindows1252(QByteArrayView bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    out += (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(char16_t(b));
  }
  return out;
}

QByteArray Windows1252(const QString& text) {
  // Written into a buffer of the final size: export files run to megabytes.
  QByteArray out(text.size(), Qt::Uninitialized);
  char* z = out.data();
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      *z++ = static_cast<char>(u);
      continue;
    }
    char ersatz = '?';
    for (int i = 0; i < 32; ++i)
      if (kCp1252High[i] == u && u != 0xFFFD) ersatz = static_cast<char>(0x80 + i);
    *z++ = ersatz;
  }
  return out;
}

bool InWindows1252(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return true;  // the same code in both
  for (char16_t h : kCp1252High)
    if (h == u && u != 0xFFFD) return true;
  return false;
}

namespace {

// True when a line that is not valid UTF-8 is no sound Windows-1252 either: it holds a byte
// the code page lacks, or a whole UTF-8 sequence, so two encodings were mixed in the line and
// neither reading gives every character back.
bool Zweideutig(QByteArrayView zeile) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  for (qsizetype i = 0; i < zeile.size(); ++i) {
    const auto b = static_cast<unsigned char>(zeile[i]);
    if (b >= 0x80 && b <= 0x9F && kCp1252High[b - 0x80] == 0xFFFD) return true;
    const qsizetype folge = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
    if (folge == 0 || i + folge >= zeile.size()) continue;
    utf8.resetState();
    const QString zeichen = utf8.decode(zeile.sliced(i, folge + 1));  // decoded only when taken as text
    if (!utf8.hasError()) return true;
  }
  return false;
}

// The byte order of a file in UTF-16, with the length of its byte-order mark (0 without one);
// nullopt for a file that is not UTF-16. Without a mark the NUL bytes tell it: in text of Latin
// script (umlauts included) nearly every character has a high byte of 0, so one of the two
// bytes of most pairs is NUL and the other is not, while a file in UTF-8 or Windows-1252 holds
// no NUL at all.
struct Utf16Form {
  bool littleEndian = true;
  qsizetype marke = 0;
};
std::optional<Utf16Form> Utf16Erkennen(QByteArrayView bytes) {
  if (bytes.startsWith("\xFF\xFE")) return Utf16Form{true, 2};
  if (bytes.startsWith("\xFE\xFF")) return Utf16Form{false, 2};
  if (bytes.size() < 2 || bytes.size() % 2 != 0) return std::nullopt;
  const qsizetype paare = std::min<qsizetype>(bytes.size(), 4096) / 2;
  qsizetype hintenNull = 0, vornNull = 0;
  for (qsizetype k = 0; k < paare; ++k) {
    const bool a = bytes[2 * k] == 0, b = bytes[2 * k + 1] == 0;
    if (b && !a) ++hintenNull;
    if (a && !b) ++vornNull;
  }
  // three pairs in five with the NUL on one side and hardly one on the other
  if (hintenNull * 5 >= paare * 3 && vornNull * 10 <= paare) return Utf16Form{true, 0};
  if (vornNull * 5 >= paare * 3 && hintenNull * 10 <= paare) return Utf16Form{false, 0};
  return std::nullopt;
}

// The text of a file in UTF-16; `zweifel` (when given) receives the line (counted as the
// readers of text records count them: CR LF, LF or CR alone end one) of the first code unit
// that is no whole character (a lone surrogate, an odd last byte), 0 when there is none.
// Such a unit reads as U+FFFD.
QString Utf16Dekodieren(QByteArrayView bytes, const Utf16Form& form, qsizetype* zweifel) {
  const QByteArrayView inhalt = bytes.sliced(form.marke);
  QString text;
  text.reserve(inhalt.size() / 2);
  qsizetype zeile = 1;
  auto falsch = [&] {
    text += QChar(QChar::ReplacementCharacter);
    if (zweifel && *zweifel == 0) *zweifel = zeile;
  };
  const qsizetype einheiten = inhalt.size() / 2;
  auto einheit = [&](qsizetype k) {
    const auto a = static_cast<unsigned char>(inhalt[2 * k]), b = static_cast<unsigned char>(inhalt[2 * k + 1]);
    return static_cast<char16_t>(form.littleEndian ? a | (b << 8) : (a << 8) | b);
  };
  for (qsizetype k = 0; k < einheiten; ++k) {
    const char16_t u = einheit(k);
    if (QChar::isHighSurrogate(u) && k + 1 < einheiten && QChar::isLowSurrogate(einheit(k + 1))) {
      text += QChar(u);
      text += QChar(einheit(++k));
      continue;
    }
    if (QChar::isSurrogate(u)) {
      falsch();
      continue;
    }
    text += QChar(u);
    // CR LF counts once: the line goes on at the LF after a CR
    if (u == u'\n' || (u == u'\r' && (k + 1 == einheiten || einheit(k + 1) != u'\n'))) ++zeile;
  }
  if (inhalt.size() % 2 != 0) falsch();
  return text;
}

// What makes a text unsound for a strict reader: the line of its first doubt and the kind.
struct Zweifel {
  qsizetype zeile = 0;  // 0: none
  bool utf16 = false;   // a file in UTF-16 with a unit that is no whole character
};

// The text of the bytes: a file in UTF-16 (by its mark or its NUL bytes) as UTF-16, any other
// each line in the encoding it is valid in; `zweifel` (when given) receives the first line
// that is valid in neither (see Zweideutig) or no whole UTF-16 character.
QString Dekodieren(const QByteArray& bytes, Zweifel* zweifel) {
  if (zweifel) *zweifel = {};
  if (const std::optional<Utf16Form> form = Utf16Erkennen(bytes)) {
    qsizetype zeile = 0;
    QString text = Utf16Dekodieren(bytes, *form, zweifel ? &zeile : nullptr);
    if (zweifel && zeile) *zweifel = {zeile, true};
    return text;
  }
  const QByteArrayView inhalt =
      bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(inhalt);
  if (!utf8.hasError()) return text;
  // A file edited by several programs may hold lines of both encodings: each line is read in
  // the one it is valid in, so one line of Windows-1252 does not turn every umlaut of the
  // others into two characters. CR and LF are the same byte in both and never part of a
  // UTF-8 sequence.
  text.clear();
  text.reserve(inhalt.size());
  qsizetype anfang = 0;
  for (qsizetype nr = 1; anfang < inhalt.size(); ++nr) {
    qsizetype ende = anfang;
    while (ende < inhalt.size() && inhalt[ende] != '\r' && inhalt[ende] != '\n') ++ende;
    const QByteArrayView zeile = inhalt.sliced(anfang, ende - anfang);
    utf8.resetState();
    const QString alsUtf8 = utf8.decode(zeile);
    if (!utf8.hasError()) {
      text += alsUtf8;
    } else {
      text += AusWindows1252(zeile);
      if (zweifel && zweifel->zeile == 0 && Zweideutig(zeile)) zweifel->zeile = nr;
    }
    if (ende < inhalt.size()) {
      const bool crlf = inhalt[ende] == '\r' && ende + 1 < inhalt.size() && inhalt[ende + 1] == '\n';
      text += crlf ? QStringLiteral("\r\n") : QString(QLatin1Char(inhalt[ende]));
      ende += crlf ? 2 : 1;
    }
    anfang = ende;
  }
  return text;
}

}  // namespace

QString TextDekodieren(const QByteArray& bytes) { return Dekodieren(bytes, nullptr); }

std::optional<QString> TextDekodierenEindeutig(const QByteArray& bytes, QString* fehler) {
  Zweifel zweifel;
  QString text = Dekodieren(bytes, &zweifel);
  if (zweifel.zeile == 0) return text;
  if (fehler)
    *fehler = zweifel.utf16
                  ? QStringLiteral("Zeile %1 enthält ein unvollständiges Zeichen; die Datei ist in UTF-16 geschrieben.")
                        .arg(zweifel.zeile)
                  : QStringLiteral("Zeile %1 ist weder in UTF-8 noch in Windows-1252 geschrieben: sie mischt beide "
                                   "Kodierungen oder enthält ein Zeichen, das keine von beiden kennt.")
                        .arg(zweifel.zeile);
  return std::nullopt;
}

namespace {

// The longest name (in bytes) the file system of the folder allows.
qsizetype Namenslaenge(const QString& ordner) {
#ifdef Q_OS_UNIX
  const long n = ::pathconf(QFile::encodeName(ordner.isEmpty() ? QStringLiteral(".") : ordner).constData(), _PC_NAME_MAX);
  if (n > 0) return n;
#endif
  return 255;
}

qsizetype Bytes(const QString& name) { return QFile::encodeName(name).size(); }

// `name` without its last character (a character outside the BMP as a whole).
void LetztesZeichenWeg(QString& name) {
  name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
}

// Replaces the file `ziel` through a temporary whose name fits beside it (vb::Nebenname): the
// bytes forced to the disk, then renamed over it in one step; the permissions are the replaced
// file's, or the owner's alone.
bool UeberNebenname(const QString& ziel, const QByteArray& inhalt, QString* fehler, Dateirechte rechte) {
  const QString tmp = Nebenname(ziel, QStringLiteral(".velmaro-neu-"), QString());
  QFile::remove(tmp);  // what a write stopped before its rename left
  QFile f(tmp);
  const QFileDevice::Permissions rechteNeu = rechte == Dateirechte::NurEigentuemer
                                                 ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 : QFile::permissions(ziel);
  QString grund;
  const bool ok = f.open(QIODevice::WriteOnly | QIODevice::NewOnly, rechteNeu) && f.setPermissions(rechteNeu) &&
                  f.write(inhalt) == inhalt.size() && f.flush() && DateiSichern(tmp, &grund);
  if (!ok) {
    if (fehler)
      *fehler = QStringLiteral("Die Datei %1 konnte nicht vollständig geschrieben werden: %2")
                    .arg(ziel, grund.isEmpty() ? f.errorString() : grund);
    QFile::remove(tmp);
    return false;
  }
  f.close();
  if (DateiUmbenennen(tmp, ziel, fehler, Vorhandenes::Ersetzen)) return true;
  QFile::remove(tmp);
  return false;
}

}  // namespace

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler, Dateirechte rechte) {
  // QSaveFile replaces a file through a temporary of the file's name and 7 characters more: a
  // file whose name leaves no room for them is replaced through one whose name fits.
  const QString ziel = Verweisziel(pfad);
  const QFileInfo fi(ziel);
  if (!ziel.isEmpty() && fi.isFile() && Bytes(fi.fileName()) + 7 > Namenslaenge(fi.path()))
    return UeberNebenname(ziel, inhalt, fehler, rechte);
  // QSaveFile creates a new file with the umask's permissions and keeps those of a file it replaces.
  QSaveFile f(pfad);
  if (!f.open(QIODevice::WriteOnly)) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(pfad, f.errorString());
    return false;
  }
  if (rechte == Dateirechte::NurEigentuemer && !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht geschützt werden: %2").arg(pfad, f.errorString());
    f.cancelWriting();
    return false;
  }
  if (f.write(inhalt) != inhalt.size() || !f.commit()) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 konnte nicht vollständig geschrieben werden: %2").arg(pfad, f.errorString());
    f.cancelWriting();
    return false;
  }
  return true;
}

bool DateiLesen(const QString& pfad, QByteArray* inhalt, QString* fehler) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) {
    if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(pfad, f.errorString());
    return false;
  }
  *inhalt = f.readAll();
  return true;
}

bool IstWindowsPfad(const QString& pfad) {
  static const QRegularExpression re(QStringLiteral("^([A-Za-z]:[\\\\/]|\\\\\\\\)"));
  return re.match(pfad).hasMatch() || (pfad.contains(u'\\') && !pfad.contains(u'/'));
}

bool DateiUmbenennen(const QString& von, const QString& nach, QString* fehler, Vorhandenes vorhandenes) {
  const QByteArray a = QFile::encodeName(von);
  const QByteArray b = QFile::encodeName(nach);
  auto scheitern = [&](int fehlernummer) {
    if (fehler)
      *fehler = QStringLiteral("Die Datei %1 kann nicht in %2 umbenannt werden: %3.")
                    .arg(von, nach, Systemgrund(fehlernummer));
    return false;
  };
  bool umbenannt = false;
  if (vorhandenes == Vorhandenes::Ersetzen) {
    // rename replaces the file under the new name in one step
    if (std::rename(a.constData(), b.constData()) != 0) return scheitern(errno);
    umbenannt = true;
  }
#ifdef Q_OS_LINUX
  // The system refuses to replace `nach` itself, without a moment between check and rename.
  if (!umbenannt) {
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
      umbenannt = true;
    else if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
      return scheitern(errno);
  }
#endif
  // A file system that cannot refuse the replacement (some network shares): checked first.
  if (!umbenannt) {
    if (QFileInfo::exists(nach)) return scheitern(EEXIST);
    if (std::rename(a.constData(), b.constData()) != 0) return scheitern(errno);
  }
  OrdnerSichern(QFileInfo(nach).absolutePath());
  return true;
}

QString Nebenname(const QString& pfad, const QString& praefix, const QString& endung) {
  const QFileInfo fi(pfad);
  const QString name = fi.fileName();
  const qsizetype hoechstens = Namenslaenge(fi.path());
  if (Bytes(praefix + name + endung) <= hoechstens) return Pfad(fi.path(), praefix + name + endung);
  const QString summe = u'~' + QString::fromLatin1(
                                   QCryptographicHash::hash(QFile::encodeName(name), QCryptographicHash::Sha256).toHex().left(16));
  QString teil = name;
  while (!teil.isEmpty() && Bytes(praefix + teil + summe + endung) > hoechstens) LetztesZeichenWeg(teil);
  return Pfad(fi.path(), praefix + teil + summe + endung);
}

QString Verweisziel(const QString& pfad, QString* grund) {
  QString p = pfad;
#ifdef Q_OS_UNIX
  // as many links as the system itself follows before it calls them a circle
  for (int schritt = 0; schritt < 40; ++schritt) {
    const QByteArray name = QFile::encodeName(p);
    struct stat s {};
    if (::lstat(name.constData(), &s) != 0 || !S_ISLNK(s.st_mode)) return p;
    QByteArray ziel(qsizetype(s.st_size > 0 ? s.st_size : 4096) + 1, Qt::Uninitialized);
    const ssize_t n = ::readlink(name.constData(), ziel.data(), size_t(ziel.size()));
    if (n < 0 || n >= ziel.size()) return p;  // changed meanwhile: the system follows it as it is now
    ziel.truncate(n);
    // a relative link points from its own folder; ".." is left for the system to follow
    const QString weiter = QFile::decodeName(ziel);
    p = weiter.startsWith(u'/') ? weiter : Pfad(QFileInfo(p).path(), weiter);
  }
  if (grund) *grund = Systemgrund(ELOOP);
  return {};
#else
  Q_UNUSED(grund);
  return p;
#endif
}

// --- Ersetzung ---------------------------------------------------------------

namespace {

QString OrdnerVon(const QString& pfad) { return QFileInfo(pfad).absolutePath(); }

// What stands under a path (the path itself, a link not followed): `fehlernummer` 0 when
// something does, ENOENT for nothing, else the system's reason it cannot be seen.
struct Eintrag {
  int fehlernummer = ENOENT;
  bool ordner = false;
  quint64 geraet = 0, knoten = 0;  // the same two numbers: the same file under two names
};
Eintrag Stand(const QString& pfad) {
  Eintrag e;
#ifdef Q_OS_UNIX
  struct stat s {};
  if (::lstat(QFile::encodeName(pfad).constData(), &s) != 0) {
    e.fehlernummer = errno;
    return e;
  }
  e = {0, S_ISDIR(s.st_mode), quint64(s.st_dev), quint64(s.st_ino)};
#else
  const QFileInfo fi(pfad);
  if (fi.exists() || fi.isSymLink()) e = {0, fi.isDir(), 0, 0};
#endif
  return e;
}

// Gives the file `datei` the second name `zweitname`; false with the system's reason.
bool Zweitname(const QString& datei, const QString& zweitname, int* fehlernummer) {
#ifdef Q_OS_UNIX
  if (::link(QFile::encodeName(datei).constData(), QFile::encodeName(zweitname).constData()) == 0) return true;
  *fehlernummer = errno;
#else
  Q_UNUSED(datei);
  *fehlernummer = QFileInfo::exists(zweitname) ? EEXIST : EPERM;
#endif
  return false;
}

bool Entfernen(const QString& pfad, int* fehlernummer = nullptr) {
  if (std::remove(QFile::encodeName(pfad).constData()) != 0) {
    if (fehlernummer) *fehlernummer = errno;
    return false;
  }
  OrdnerSichern(OrdnerVon(pfad));
  return true;
}

// The name the file kept for `nach` is given where it is kept for the user: "brief (vorher).pdf",
// from the second on "brief (vorher 2).pdf"; the base name cut to fit the folder's names.
QString Sichtbar(const QString& nach, int nummer) {
  const QFileInfo fi(nach);
  const QString zusatz = nummer == 1 ? QStringLiteral(" (vorher)") : QStringLiteral(" (vorher %1)").arg(nummer);
  const QString endung = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
  QString basis = fi.completeBaseName();
  const qsizetype hoechstens = Namenslaenge(fi.path());
  while (!basis.isEmpty() && Bytes(basis + zusatz + endung) > hoechstens) LetztesZeichenWeg(basis);
  return Pfad(fi.path(), basis + zusatz + endung);
}

}  // namespace

Ersetzung::Ersetzung(Ersetzung&& andere) noexcept
    : nach_(std::exchange(andere.nach_, QString())),
      beiseite_(std::exchange(andere.beiseite_, QString())),
      offen_(std::exchange(andere.offen_, false)),
      vorher_(std::exchange(andere.vorher_, false)) {}

Ersetzung& Ersetzung::operator=(Ersetzung&& andere) noexcept {
  if (this != &andere) {
    Zuruecknehmen();
    nach_ = std::exchange(andere.nach_, QString());
    beiseite_ = std::exchange(andere.beiseite_, QString());
    offen_ = std::exchange(andere.offen_, false);
    vorher_ = std::exchange(andere.vorher_, false);
  }
  return *this;
}

Ersetzung::~Ersetzung() { Zuruecknehmen(); }

bool Ersetzung::Einsetzen(const QString& von, const QString& nach, const QString& beiseite, QString* fehler) {
  Zuruecknehmen();
  auto scheitern = [&](const QString& datei, int fehlernummer) {
    if (fehler)
      *fehler = QStringLiteral("Die Datei %1 kann nicht in %2 umbenannt werden: %3.")
                    .arg(von, datei, Systemgrund(fehlernummer));
    return false;
  };
  const Eintrag stand = Stand(nach);
  if (stand.fehlernummer != 0 && stand.fehlernummer != ENOENT) return scheitern(nach, stand.fehlernummer);
  int fehlernummer = 0;
  if (stand.fehlernummer == ENOENT) {
    // nothing to keep; a file that appears meanwhile is not replaced unasked
    if (!DateiUmbenennen(von, nach, fehler)) return false;
  } else if (stand.ordner) {
    return scheitern(nach, EISDIR);
  } else if (Zweitname(nach, beiseite, &fehlernummer)) {
    // the file under a second name first, so that `nach` is never missing
    OrdnerSichern(OrdnerVon(beiseite));
    if (!DateiUmbenennen(von, nach, fehler, Vorhandenes::Ersetzen)) {
      Entfernen(beiseite);
      return false;
    }
  } else {
    if (fehlernummer == EEXIST) return scheitern(nach, EEXIST);  // a kept file of another step: never taken
    // a file system without second names (FAT, some shares): the file is renamed aside
    if (!DateiUmbenennen(nach, beiseite, fehler)) return false;
    if (!DateiUmbenennen(von, nach, fehler)) {
      DateiUmbenennen(beiseite, nach);
      return false;
    }
  }
  nach_ = nach;
  beiseite_ = beiseite;
  offen_ = true;
  vorher_ = stand.fehlernummer == 0;
  return true;
}

void Ersetzung::Bestaetigen() {
  if (!offen_) return;
  offen_ = false;
  // a kept file that cannot be removed is found beside the new one by the next Aufraeumen
  if (vorher_) Entfernen(beiseite_);
}

bool Ersetzung::Zuruecknehmen(QString* fehler) {
  if (!offen_) return false;
  offen_ = false;
  QString f;
  if (vorher_) {
    if (DateiUmbenennen(beiseite_, nach_, &f, Vorhandenes::Ersetzen)) return true;
    if (fehler)
      *fehler = QStringLiteral("Die Datei %1 konnte nicht wiederhergestellt werden: %2 Sie liegt unter %3.")
                    .arg(nach_, f, beiseite_);
    return false;
  }
  int fehlernummer = 0;
  if (Entfernen(nach_, &fehlernummer) || fehlernummer == ENOENT) return true;
  if (fehler)
    *fehler = QStringLiteral("Die Datei %1 konnte nicht entfernt werden: %2.").arg(nach_, Systemgrund(fehlernummer));
  return false;
}

QString Ersetzung::Aufraeumen(const QString& nach, const QString& beiseite) {
  const Eintrag b = Stand(beiseite);
  if (b.fehlernummer != 0) return {};
  const Eintrag n = Stand(nach);
  if (n.fehlernummer == ENOENT) {
    // stopped before the new file got the name: the kept one is the file, unreplaced
    DateiUmbenennen(beiseite, nach);
    return {};
  }
  if (n.fehlernummer != 0) return {};
  if (b.knoten != 0 && b.geraet == n.geraet && b.knoten == n.knoten) {
    Entfernen(beiseite);  // the second name of the file that still stands
    return {};
  }
  for (int nummer = 1; nummer <= 99; ++nummer) {
    const QString sichtbar = Sichtbar(nach, nummer);
    if (DateiUmbenennen(beiseite, sichtbar)) return sichtbar;
    if (!QFileInfo::exists(sichtbar)) break;
  }
  return {};
}

QString Systemgrund(int fehlernummer) {
  switch (fehlernummer) {
    case ENOSPC: return QStringLiteral("Kein Speicherplatz auf dem Gerät");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("Der zugeteilte Speicherplatz ist aufgebraucht");
#endif
    case EFBIG: return QStringLiteral("Die Datei ist zu groß");
    case EACCES:
    case EPERM: return QStringLiteral("Keine Berechtigung");
    case EROFS: return QStringLiteral("Das Dateisystem ist schreibgeschützt");
    case ENOENT: return QStringLiteral("Der Ordner oder die Datei existiert nicht");
    case ENOTDIR: return QStringLiteral("Ein Teil des Pfads ist kein Ordner");
    case EISDIR: return QStringLiteral("Der Pfad ist ein Ordner");
    case EEXIST: return QStringLiteral("Die Datei existiert bereits");
    case ENAMETOOLONG: return QStringLiteral("Der Name ist zu lang");
    case EIO: return QStringLiteral("Ein- oder Ausgabefehler des Geräts");
    case EBUSY: return QStringLiteral("Die Datei ist in Gebrauch");
    case EXDEV: return QStringLiteral("Die Dateien liegen auf verschiedenen Laufwerken");
    case ELOOP: return QStringLiteral("Zu viele symbolische Verknüpfungen");
    default:
      return QStringLiteral("Systemfehler %1 (%2)")
          .arg(fehlernummer)
          .arg(QString::fromLocal8Bit(std::strerror(fehlernummer)));
  }
}

bool DateiSichern(const QString& pfad, QString* grund) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    const int e = errno;
    if (fd >= 0) ::close(fd);
    if (grund) *grund = Systemgrund(e);
    return false;
  }
  ::close(fd);
  return true;
#else
  QFile f(pfad);
  if (f.open(QIODevice::ReadOnly)) return true;
  if (grund) *grund = f.errorString();
  return false;
#endif
}

QString Schreibgrund(const QString& pfad) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return Systemgrund(errno);
  const QByteArray block(64 * 1024, '\0');
  qsizetype geschrieben = 0;
  int e = 0;
  while (geschrieben < block.size()) {
    const ssize_t n = ::write(fd, block.constData() + geschrieben, size_t(block.size() - geschrieben));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      e = n < 0 ? errno : EIO;
      break;
    }
    geschrieben += n;
  }
  if (e == 0 && ::fsync(fd) != 0) e = errno;
  ::close(fd);
  return e == 0 ? QString() : Systemgrund(e);
#else
  QFile f(pfad);
  if (!f.open(QIODevice::Append)) return f.errorString();
  if (f.write(QByteArray(64 * 1024, '\0')) != 64 * 1024 || !f.flush()) return f.errorString();
  return {};
#endif
}

void OrdnerSichern(const QString& ordner) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // a file system that cannot sync a folder says so; its entries are then as safe as it makes them
  ::close(fd);
#else
  Q_UNUSED(ordner);
#endif
}

}  // namespace vb

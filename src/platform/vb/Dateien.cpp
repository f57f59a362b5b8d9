#include "platform/vb/Dateien.h"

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
#ifdef Q_OS_UNIX
#include <fcntl.h>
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

bool DateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler, Dateirechte rechte) {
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

#include "platform/vb/Dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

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

// The text of the bytes, each line in the encoding it is valid in; `zweifel` (when given)
// receives the number of the first line that is valid in neither (see Zweideutig), 0 when
// there is none. Lines are counted as the readers of text records count them: CR LF, LF or
// CR alone end one.
QString Dekodieren(const QByteArray& bytes, qsizetype* zweifel) {
  if (zweifel) *zweifel = 0;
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
      if (zweifel && *zweifel == 0 && Zweideutig(zeile)) *zweifel = nr;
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
  qsizetype zweifel = 0;
  QString text = Dekodieren(bytes, &zweifel);
  if (zweifel == 0) return text;
  if (fehler)
    *fehler = QStringLiteral("Zeile %1 ist weder in UTF-8 noch in Windows-1252 geschrieben: sie mischt beide "
                             "Kodierungen oder enthält ein Zeichen, das keine von beiden kennt.")
                  .arg(zweifel);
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

bool DateiUmbenennen(const QString& von, const QString& nach, QString* fehler) {
  const QByteArray a = QFile::encodeName(von);
  const QByteArray b = QFile::encodeName(nach);
  auto scheitern = [&](int fehlernummer) {
    if (fehler)
      *fehler = QStringLiteral("Die Datei %1 kann nicht in %2 umbenannt werden: %3")
                    .arg(von, nach, QString::fromLocal8Bit(std::strerror(fehlernummer)));
    return false;
  };
  bool umbenannt = false;
#ifdef Q_OS_LINUX
  // The system refuses to replace `nach` itself, without a moment between check and rename.
  if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
    umbenannt = true;
  else if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    return scheitern(errno);
#endif
  // A file system that cannot refuse the replacement (some network shares): checked first.
  if (!umbenannt) {
    if (QFileInfo::exists(nach)) return scheitern(EEXIST);
    if (std::rename(a.constData(), b.constData()) != 0) return scheitern(errno);
  }
  OrdnerSichern(QFileInfo(nach).absolutePath());
  return true;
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

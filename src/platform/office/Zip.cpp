/*
 * Reads a whole zip package into memory and writes one from such a list, both through minizip. The
 * entries pass as pairs of name and bytes, and their order in the list is their order in the
 * package. Either direction gives up at the first entry that fails, so a caller does not receive
 * part of a package.
 */
#include "platform/office/Zip.h"

#include "platform/office/Dokumente.h"

#include <QFile>
#include <unzip.h>
#include <zip.h>

namespace office {

namespace {
// Entries larger than this are not read: a package that unpacks to more is not a document.
constexpr uint64_t kMaxEintrag = 256ULL << 20;
}  // namespace

std::optional<ZipEintraege> ZipLesen(const QString& pfad) {
  const QByteArray name = QFile::encodeName(pfad);
  unzFile zip = unzOpen64(name.constData());
  if (!zip) return std::nullopt;
  ZipEintraege eintraege;
  bool ok = true;
  for (int r = unzGoToFirstFile(zip); r == UNZ_OK; r = unzGoToNextFile(zip)) {
    unz_file_info64 info;
    char dateiname[1024];
    // The size is checked before the entry is opened and its buffer allocated; an entry of exactly
    // 256 MiB still passes.
    if (unzGetCurrentFileInfo64(zip, &info, dateiname, sizeof dateiname, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > kMaxEintrag || unzOpenCurrentFile(zip) != UNZ_OK) {
      ok = false;
      break;
    }
    QByteArray inhalt(static_cast<qsizetype>(info.uncompressed_size), Qt::Uninitialized);
    qsizetype gelesen = 0;
    // One call may deliver fewer bytes than asked for. Zero or an error ends the loop early, and
    // the comparison of the counts below then rejects the entry; an empty entry skips the loop.
    while (gelesen < inhalt.size()) {
      const int n = unzReadCurrentFile(zip, inhalt.data() + gelesen, static_cast<unsigned>(inhalt.size() - gelesen));
      if (n <= 0) break;
      gelesen += n;
    }
    // The CRC is checked when the entry is closed.
    const bool vollstaendig = gelesen == inhalt.size() && unzCloseCurrentFile(zip) == UNZ_OK;
    if (!vollstaendig) {
      ok = false;
      break;
    }
    const QString eintrag = QString::fromUtf8(dateiname);
    // Names ending in a slash are folders and carry no content, so they are left out.
    if (!eintrag.endsWith(u'/')) eintraege.emplace_back(eintrag, std::move(inhalt));
  }
  unzClose(zip);
  if (!ok) return std::nullopt;
  return eintraege;
}

bool ZipSchreiben(const QString& pfad, const ZipEintraege& eintraege, QString* fehler) {
  // The archive is built under the temporary path handed in, while the message names the path the
  // caller asked for.
  return UeberTemporaereDatei(pfad, [&](const QString& tmp, QString* fehlerText) {
    const QByteArray name = QFile::encodeName(tmp);
    zipFile zip = zipOpen64(name.constData(), APPEND_STATUS_CREATE);
    bool ok = zip != nullptr;
    for (size_t i = 0; ok && i < eintraege.size(); ++i) {
      const auto& [eintrag, inhalt] = eintraege[i];
      zip_fileinfo info{};
      const QByteArray n = eintrag.toUtf8();
      ok = zipOpenNewFileInZip64(zip, n.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                 Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
           zipWriteInFileInZip(zip, inhalt.constData(), static_cast<unsigned>(inhalt.size())) == ZIP_OK &&
           zipCloseFileInZip(zip) == ZIP_OK;
    }
    // Closing writes the package's directory, so a failure here spoils the file even when each
    // entry went well. It also runs after a failed entry, to release the handle.
    if (zip && zipClose(zip, nullptr) != ZIP_OK) ok = false;
    if (!ok && fehlerText) *fehlerText = QStringLiteral("Die Datei %1 konnte nicht gepackt werden.").arg(pfad);
    return ok;
  }, fehler);
}

}  // namespace office

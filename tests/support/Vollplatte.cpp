/*
 * Makes large writes into one folder fail, through a nearly full tmpfs or a file size limit on the
 * process. The constructor tries the mount once, and eingehaengt_ then decides whether the
 * destructor unmounts, which error Grund names and whether a Grenze sets a limit.
 */
#include "support/Vollplatte.h"

#include "platform/vb/Dateien.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/mount.h>
#include <sys/statvfs.h>

namespace testing_support {

Vollplatte::Vollplatte(const QString& ordner) : ordner_(ordner) {
  QDir().mkpath(ordner_);
  const QByteArray pfad = QFile::encodeName(ordner_);
  if (::mount("tmpfs", pfad.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) return;
  eingehaengt_ = true;
  // filled up to 4 KiB: a small settings file fits, a print does not
  QFile fuellung(ordner_ + QStringLiteral("/.fuellung"));
  if (!fuellung.open(QIODevice::WriteOnly)) return;
  struct statvfs frei {};
  if (::statvfs(pfad.constData(), &frei) == 0) {
    // With 16 free blocks of 4096 bytes, 65536 - 4096 = 61440 bytes are written.
    const qint64 rest = qint64(frei.f_bavail) * qint64(frei.f_frsize) - 4096;
    if (rest > 0) fuellung.write(QByteArray(rest, 'x'));
  }
  fuellung.close();
}

Vollplatte::~Vollplatte() {
  if (eingehaengt_) ::umount2(QFile::encodeName(ordner_).constData(), MNT_DETACH);
}

QString Vollplatte::Grund() const { return vb::Systemgrund(eingehaengt_ ? ENOSPC : EFBIG); }

Vollplatte::Grenze::Grenze(const Vollplatte& platte, long long grenze) {
  if (platte.Eingehaengt() || ::getrlimit(RLIMIT_FSIZE, &vorher_) != 0) return;
  rlimit neu = vorher_;
  // The hard limit stays, so the destructor can raise the soft one again without privileges.
  neu.rlim_cur = rlim_t(grenze);
  signalVorher_ = std::signal(SIGXFSZ, SIG_IGN);
  gesetzt_ = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
}

Vollplatte::Grenze::~Grenze() {
  if (!gesetzt_) return;
  ::setrlimit(RLIMIT_FSIZE, &vorher_);
  // Follows the limit's reset, so no write meets the limit under the earlier handler.
  std::signal(SIGXFSZ, signalVorher_);
}

}  // namespace testing_support

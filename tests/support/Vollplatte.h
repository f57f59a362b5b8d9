// A folder on a file system that is full, for prints and files that must fail whole.
//
// Where the test may mount one (root with the right to mount), the folder is a tmpfs of 64 KiB,
// filled up to a few KiB: a file written there runs out of space ("Kein Speicherplatz auf dem
// Gerät"). Elsewhere (a container refusing the mount) the folder is a plain one, and a limit on
// the size of every file the test process writes takes the place of the full disk while a
// Grenze lives: a write past `grenze` bytes fails ("Die Datei ist zu groß"; SIGXFSZ is ignored
// meanwhile, so the write returns EFBIG instead of ending the process). A test writes only its
// large file while a Grenze lives, or keeps its other files below the limit.
#pragma once

#include <QString>
#include <sys/resource.h>

namespace testing_support {

class Vollplatte {
 public:
  // The folder `ordner` (made when missing, inside the test's temp folder).
  explicit Vollplatte(const QString& ordner);
  ~Vollplatte();
  Vollplatte(const Vollplatte&) = delete;
  Vollplatte& operator=(const Vollplatte&) = delete;

  const QString& Ordner() const { return ordner_; }
  // Whether the folder is a full tmpfs; false: a Grenze stands in for it.
  bool Eingehaengt() const { return eingehaengt_; }
  // The system's reason a write there gets, as vb::Systemgrund says it.
  QString Grund() const;

  // While it lives, no file of the process grows past `grenze` bytes (without a tmpfs only).
  class Grenze {
   public:
    Grenze(const Vollplatte& platte, long long grenze);
    ~Grenze();
    Grenze(const Grenze&) = delete;
    Grenze& operator=(const Grenze&) = delete;

   private:
    bool gesetzt_ = false;
    rlimit vorher_{};
    void (*signalVorher_)(int) = nullptr;
  };

 private:
  QString ordner_;
  bool eingehaengt_ = false;
};

}  // namespace testing_support

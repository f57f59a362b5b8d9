// The harbour a benchmark works in, set up the same way by every benchmark binary: a data
// folder of its own (in memory where the machine offers it), the program's state installed and
// pointing at that folder, every schema registered as the program does at start, and the
// program's databases opened there. A harbour that cannot be set up ends the binary with its
// message and exit code 1 (see BenchAbbrechen), so nothing is timed on half-built data.
#pragma once

#include "Verhaeltnisse.h"
#include "app/schema/Schemata.h"
#include "core/model/Datenbanken.h"
#include "core/model/Programm.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

class BenchHafen {
 public:
  // With the databases of the data folder opened (the default) or none: a harbour whose files
  // the benchmark creates itself, or whose parts open their own files.
  enum class Datenbanken { Oeffnen, Keine };

  explicit BenchHafen(Datenbanken datenbanken = Datenbanken::Oeffnen) : dir_(BenchOrdner()) {
    app::SchemataAnmelden();
    Aktivieren();
    zustand.sDatenverzeichnis = dir_->path();
    zustand.sProgrammverzeichnis = dir_->path();
    if (datenbanken == Datenbanken::Oeffnen) {
      QString fehler;
      std::optional<core::Datenbanken> dbs = core::DatenbankenOeffnen(dir_->path(), &fehler);
      if (!dbs) BenchAbbrechen(fehler);
      static_cast<core::Datenbanken&>(zustand) = std::move(*dbs);
    }
  }
  ~BenchHafen() {
    if (Aktiv()) core::SetzeProgramm(nullptr);
  }
  BenchHafen(const BenchHafen&) = delete;
  BenchHafen& operator=(const BenchHafen&) = delete;

  // Installs this harbour's state as the program's (a binary with several harbours, one a size
  // or one a group of benchmarks, switches before it uses one); nothing when it is installed.
  void Aktivieren() {
    if (!Aktiv()) core::SetzeProgramm(&zustand);
  }
  bool Aktiv() const { return core::ProgrammGesetzt() && &core::P() == &zustand; }

  QString Ordner() const { return dir_->path(); }
  QString Datei(const QString& name) const { return dir_->filePath(name); }
  // The path of a file as SQLite's own calls take it.
  QByteArray Pfad(const char* name) const { return Datei(QString::fromUtf8(name)).toUtf8(); }

 private:
  std::unique_ptr<QTemporaryDir> dir_;  // first made, last gone: the databases close before the folder goes

 public:
  core::ProgrammZustand zustand;
};

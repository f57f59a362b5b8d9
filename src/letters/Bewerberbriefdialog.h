// The letters of the waiting lists and the relocation lists, for the list lListenNr names. The
// place of the template is remembered in vorlage2.ini. The address options are shown and
// exclusive but change nothing: these lists hold one address per applicant.
//
// "Vorlagen": the letter to the applicant shown in the list's boxes (`Vorlagen2` for the water
// berths' `warteliste`, `Vorlagen2T` for the dry berths' `wartelisteT`, `Vorlagen3` for the
// relocation lists' `Warteliste3`), opened in the word processor.
// "Serienbrief": one letter per marked row of the list's grid, in the order shown, each printed
// on the default printer and deleted (`Vorlagen2a`, `Vorlagen2aT`, `Vorlagen3a`).
#pragma once

#include "core/Fenster.h"
#include "core/model/Einstiege.h"
#include "letters/model/Liegeplatzbrief.h"
#include "platform/ui/Vorlagenwahl.h"

class QCheckBox;

namespace letters {

// The chooser with the three address options of the applicant letters.
class Bewerberwahl : public ui::VorlagenDialog {
  Q_OBJECT
 public:
  QCheckBox *Check1, *Check2, *Check3;

 protected:
  Bewerberwahl();
};

class Bewerberbriefdialog : public Bewerberwahl {
  Q_OBJECT
 protected:
  using Briefbau = Briefwerte (*)(const Feldtext& liste, int listenNr, const QDate& heute);
  Bewerberbriefdialog(core::Einstieg<core::signatur::TextLesen> liste, Briefbau bau);
  bool Erstellen(const QString& vorlage) override;

 private:
  core::Einstieg<core::signatur::TextLesen> liste_;
  Briefbau bau_;
};

class Serienbriefdialog : public Bewerberwahl {
  Q_OBJECT
 protected:
  using Briefbau = Briefwerte (*)(const QStringList& zeile, int listenNr, const QDate& heute);
  Serienbriefdialog(core::Einstieg<core::signatur::ListenZeilen> markiert, Briefbau bau);
  bool Erstellen(const QString& vorlage) override;

 private:
  core::Einstieg<core::signatur::ListenZeilen> markiert_;
  Briefbau bau_;
};

class Vorlagen2 : public Bewerberbriefdialog, public core::EinzelFenster<Vorlagen2> {
  Q_OBJECT
 public:
  Vorlagen2();
};

class Vorlagen2T : public Bewerberbriefdialog, public core::EinzelFenster<Vorlagen2T> {
  Q_OBJECT
 public:
  Vorlagen2T();
};

class Vorlagen3 : public Bewerberbriefdialog, public core::EinzelFenster<Vorlagen3> {
  Q_OBJECT
 public:
  Vorlagen3();
};

class Vorlagen2a : public Serienbriefdialog, public core::EinzelFenster<Vorlagen2a> {
  Q_OBJECT
 public:
  Vorlagen2a();
};

class Vorlagen2aT : public Serienbriefdialog, public core::EinzelFenster<Vorlagen2aT> {
  Q_OBJECT
 public:
  Vorlagen2aT();
};

class Vorlagen3a : public Serienbriefdialog, public core::EinzelFenster<Vorlagen3a> {
  Q_OBJECT
 public:
  Vorlagen3a();
};

// Prints one letter per set of values: each filled into a copy of the template in a temporary
// folder, printed on the default printer `kopien` times (each copy a job of its own) and
// deleted; below one copy nothing is printed. `zeilen` names each letter for a message. A
// letter that cannot be filled or printed stops the run with a message naming it and the
// letters already printed (false). Without LibreOffice the user is told once and the letters
// open as one merged document in the word processor, each as often as the copies say.
bool SerienbriefDrucken(const QString& vorlage, const QList<Briefwerte>& briefe, const QStringList& zeilen,
                        int kopien = 1);

}  // namespace letters

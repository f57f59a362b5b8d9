// The printers of the machine and the program's current printer.
//
// The installed printers come from one Druckerquelle: normally the system's (CUPS, through
// Qt's list of printers), walked by index in the system's order and matched by device name.
// In tests, and on a machine that should print into files, PdfDrucker takes its place: named
// printers that write every print job into a PDF file of their own.
//
// The program has ONE current printer, held by its device name. At start it is the system's
// default printer (the first installed one when no default is set). Windows switch it and
// put the one before back; a Printer job and the table prints print on it unless they are
// given another. When no printer is installed, the current printer is the empty name and the
// message is "Kein Drucker installiert.".
//
// A machine without a printer still prints: every job with nowhere to go asks for a PDF file
// (ZielSichern) and prints into it. Where a window first tells "Kein Drucker installiert.",
// that message stays and the question for the file follows it.
//
// "Drucker einrichten" (DruckerEinrichten) sets up the current printer for the whole program:
// the printer chosen there becomes current and keeps the paper and orientation chosen, and
// every later job on it starts with them (DruckerOeffnen, Seitenlayout).
//
// A print dialog may also send a job into a PDF file the user chose ("In PDF-Datei drucken"),
// which works without any installed printer: Druckziel tells whether a job has somewhere to go.
#pragma once

#include "platform/vb/Dateien.h"

#include <QHash>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
class QPrinter;

namespace print {

class Druckerquelle {
 public:
  virtual ~Druckerquelle() = default;
  // Device names of the installed printers, in the system's order.
  virtual QStringList Namen() const = 0;
  // The default printer; empty when there is none.
  virtual QString Standard() const = 0;
  // Sets `p` up to print on the printer `name`, with that printer's default page settings.
  virtual void Einrichten(QPrinter& p, const QString& name) = 0;
  // A job is about to start on `p`, which was set up for `name`.
  virtual void AuftragBeginnen(QPrinter& p, const QString& name) = 0;
  // The installed printer `p` is set up for now (a print dialog may have picked another one
  // than it was opened for); empty when it prints into a file of the user's or is none of
  // this source's printers.
  virtual QString NameVon(const QPrinter& p) const = 0;
};

// The source in use (the system's unless one is installed).
Druckerquelle& Quelle();
// Installs a source (nullptr: the system's). The current printer starts afresh from it.
void SetzeQuelle(Druckerquelle* q);

int DruckerAnzahl();
QStringList DruckerNamen();
// The device name at `index` (0-based); empty outside the list.
QString DruckerName(int index);
// The position of the printer with exactly this device name (upper and lower case count);
// the last one when several match; -1 when none does.
int DruckerIndex(const QString& name);

// The program's current printer; empty when no printer is installed.
QString AktuellerDrucker();
void SetzeAktuellenDrucker(const QString& name);
// Makes the printer at `index` current; false (and nothing changes) outside the list.
bool SetzeAktuellenDrucker(int index);

// "Kein Drucker installiert." in a message box with an OK button.
QString KeinDruckerText();
void KeinDruckerMelden();

// The page settings a new job on the printer gets (its default paper, orientation and
// margins); A4 portrait with 10 mm margins when the name is no installed printer.
QPageLayout Seitenlayout(const QString& name);

// A QPrinter set up for the named printer, at the printer's full resolution, with the paper
// and orientation "Drucker einrichten" chose for it (its defaults when it was not set up).
std::unique_ptr<QPrinter> DruckerOeffnen(const QString& name);
// Sets an existing QPrinter up the same way.
void FuerDruckerEinrichten(QPrinter& p, const QString& name);

// The printer a job on `p` goes to after a print dialog: the installed printer chosen there,
// else `bisher` (the printer `p` was opened for, also when the user chose a PDF file).
QString GewaehlterDrucker(const QPrinter& p, const QString& bisher);

// Whether a job on `p` has somewhere to go: a file the user chose, or an installed printer.
bool Druckziel(const QPrinter& p);

// Gives a job on `p` somewhere to go: when it has nowhere (no printer installed, no file chosen
// in a print dialog) a save dialog asks for a PDF file ("*.pdf", opened in the folder of the
// PDF file chosen last, ".pdf" added to a name without it, asked about as the dialog asks when
// that name is taken: ui::DateiSpeichernMitEndung) and the job prints into that file. False
// when the dialog was cancelled: nothing is to be printed then, and nothing is shown. For the
// file a job will print into, what a stopped print left for it is dealt with first; a file it
// had replaced that is kept for the user is named in a message.
bool ZielSichern(QPrinter& p);
// The folder the question for a PDF file opens in: the folder of the last file chosen there,
// at first the user's documents folder.
QString PdfVerzeichnis();

// The program-wide printer set-up: the print dialog titled `titel` on the current printer.
// On OK the printer chosen there becomes the current printer, and its paper and orientation
// hold for every later job on it. False when cancelled (nothing changes) or when no printer is
// installed ("Kein Drucker installiert." was shown).
bool DruckerEinrichten(const QString& titel = QStringLiteral("Drucker einrichten"));

// The switch most prints make: while it lives, the printer `name` is the program's current
// printer (the first installed printer when none has that exact name), and the printer that
// was current before is current again when it goes. The one before is found the same way:
// by its device name in the list, the first printer when it is not there. With no printer
// installed it shows "Kein Drucker installiert." and changes nothing; ok() is true all the
// same, for the print that follows asks for a PDF file instead (ZielSichern).
class DruckerWechsel {
 public:
  explicit DruckerWechsel(const QString& name);
  ~DruckerWechsel();
  DruckerWechsel(const DruckerWechsel&) = delete;
  DruckerWechsel& operator=(const DruckerWechsel&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  bool ohneDrucker_ = false;
  QString vorher_;
};

// A print into a PDF file that an action depends on (see Druckauftrag::Fertigstellen): written
// whole, it stands under the file's name before the action commits, and the file that stood
// there is kept aside until the action holds (Bestaetigen) or comes back when it does not
// (Zuruecknehmen). Empty for a job on a printer. A print neither confirmed nor taken back when
// this goes is taken back; a draft not yet put in place is removed.
class Druckdatei {
 public:
  Druckdatei() = default;
  Druckdatei(Druckdatei&& andere) noexcept;
  Druckdatei& operator=(Druckdatei&& andere) noexcept;
  ~Druckdatei();

  // Whether the print stands at its place and waits for Bestaetigen or Zuruecknehmen.
  bool Eingesetzt() const { return ersetzung_.Offen(); }
  // The action holds: the file the print replaced goes.
  void Bestaetigen();
  // The action did not hold: the print goes and the file it replaced is back (nothing stands
  // under the name where nothing stood). True when nothing of the print is left at its place;
  // false when nothing waited (a printer's job is out, or the print was confirmed), or with the
  // message saying where the files lie when the file cannot be put back.
  bool Zuruecknehmen(QString* fehler = nullptr);
  // Removes a draft and takes back a print in place: the print is abandoned.
  void Verwerfen();

 private:
  friend class Druckauftrag;
  // Whether a written draft waits to be put in place.
  bool Offen() const { return !entwurf_.isEmpty(); }
  // Gives the draft the file's name, in place of a file there (the save dialog asked whether
  // to replace it), which is kept aside; true at once when no draft waits. False with the
  // message: the draft still waits, the file there is untouched.
  bool Einsetzen(QString* fehler);
  // the file chosen (a link as chosen), the file it stands for (a link followed), the draft, and
  // where the file it replaces is kept
  QString ziel_, ort_, entwurf_, beiseite_;
  vb::Ersetzung ersetzung_;
};

// The draft a print into the PDF file `datei` is written under: the same folder, the name
// behind ".velmaro-druck-" and before ".entwurf", so that no program takes it for the file
// (cut so that it fits wherever the file's name fits, vb::Nebenname).
QString Druckentwurf(const QString& datei);

// One print job on a QPrinter: begins at construction, hands out a painter whose origin is
// the top-left corner of the printable area (device pixels), and ends with Beenden. (A job
// that must be abandonable, like Printer's, collects its pages first and opens the device only
// when they are complete.)
//
// A job into a PDF file is written under the file's draft name (Druckentwurf) and is a print
// only once the draft is written whole (a complete PDF, its cross-reference where its end says,
// forced to the disk) and has been given the file's name: a file system that fills up or a
// file-size limit never leaves a cut file under the file's name, and a file already there
// stays as it was until the new one takes its place. A name that is a symbolic link prints
// into the file the link points to; a folder under the name is refused before anything is
// drawn. What a job that was stopped (the process killed, the power gone) left for the same
// file is dealt with before the next job into it: a draft is never the print and goes, a file
// kept aside comes back or is kept for the user (vb::Ersetzung::Aufraeumen). A failure names
// the file and the system's reason ("Die Datei … konnte nicht geschrieben werden: Kein
// Speicherplatz auf dem Gerät."), and the draft is removed.
class Druckauftrag {
 public:
  Druckauftrag(QPrinter& drucker, const QString& name);
  // A job not ended is abandoned: its painter ends and a draft not put in place is removed.
  ~Druckauftrag();
  Druckauftrag(const Druckauftrag&) = delete;
  Druckauftrag& operator=(const Druckauftrag&) = delete;

  bool ok() const;
  // Why the job could not begin when it is a PDF file's (the file and the system's reason);
  // empty for a printer, whose callers say it in their own words.
  const QString& Fehler() const { return fehler_; }
  QPainter& Maler();
  // Starts the next page (with the page settings the QPrinter has now).
  void NeueSeite();
  // How often the job draws its pages one after another: the copies chosen for the QPrinter
  // when the device cannot make them itself (a PDF file), else once.
  int Durchgaenge() const;
  // Ends the job and sends it, a PDF file written whole and put in place; false when the
  // device reported a failure or the file could not be written (then `fehler` gets the
  // message naming the file; it stays as it was for a printer's failure).
  bool Beenden(QString* fehler = nullptr);
  // Ends the job like Beenden for a print an action depends on: a PDF file stands at its place
  // when this returns true, the file it replaced kept in `datei` until the caller confirms it
  // once the action committed (Druckdatei::Bestaetigen) or takes the print back when it did not
  // (Druckdatei::Zuruecknehmen, also when `datei` goes). Nothing waits there for a printer.
  bool Fertigstellen(Druckdatei* datei, QString* fehler = nullptr);

 private:
  QPrinter& drucker_;
  QString name_;
  std::unique_ptr<QPainter> maler_;
  Druckdatei datei_;
  QString fehler_;
};

// Printers that print into PDF files: every job on one of them becomes the file
// "<folder>/<printer>-<n>.pdf" (n counting from 1 per printer). Constructing one installs it
// as the source, its first printer the default and current one; the destructor puts back the
// source and the current printer that were there before. An empty list is a machine without
// printers. Each printer has A4 portrait paper with 1/4 inch margins unless set otherwise.
// A job on a QPrinter that was given an output file of its own (a file the user chose in a
// print dialog) goes into that file.
class PdfDrucker : public Druckerquelle {
 public:
  PdfDrucker(const QString& verzeichnis, const QStringList& namen);
  ~PdfDrucker() override;
  PdfDrucker(const PdfDrucker&) = delete;
  PdfDrucker& operator=(const PdfDrucker&) = delete;

  void SetzeSeitenlayout(const QString& name, const QPageLayout& layout);
  // The files the printer's jobs wrote, in order.
  QStringList Auftraege(const QString& name) const;
  QString LetzterAuftrag(const QString& name) const;

  QStringList Namen() const override { return namen_; }
  QString Standard() const override { return namen_.value(0); }
  void Einrichten(QPrinter& p, const QString& name) override;
  void AuftragBeginnen(QPrinter& p, const QString& name) override;
  QString NameVon(const QPrinter& p) const override;

 private:
  QString verzeichnis_;
  QStringList namen_;
  QHash<QString, QPageLayout> layouts_;
  QHash<QString, int> zaehler_;
  QHash<QString, QStringList> dateien_;
  bool eigeneDatei(const QString& datei) const;
  Druckerquelle* vorherQuelle_ = nullptr;
  QString vorherDrucker_;
  bool vorherGesetzt_ = false;
};

}  // namespace print

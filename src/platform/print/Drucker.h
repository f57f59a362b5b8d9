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
#pragma once

#include <QHash>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
class QPrinter;

namespace druck {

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

// A QPrinter set up for the named printer, at the printer's full resolution.
std::unique_ptr<QPrinter> DruckerOeffnen(const QString& name);

// The switch most prints make: while it lives, the printer `name` is the program's current
// printer (the first installed printer when none has that exact name), and the printer that
// was current before is current again when it goes. The one before is found the same way:
// by its device name in the list, the first printer when it is not there. With no printer
// installed it shows "Kein Drucker installiert.", changes nothing and ok() is false.
class DruckerWechsel {
 public:
  explicit DruckerWechsel(const QString& name);
  ~DruckerWechsel();
  DruckerWechsel(const DruckerWechsel&) = delete;
  DruckerWechsel& operator=(const DruckerWechsel&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  QString vorher_;
};

// One print job on a QPrinter: begins at construction, hands out a painter whose origin is
// the top-left corner of the printable area (device pixels), and ends with Beenden or the
// destructor. (A job that must be abandonable, like Printer's, collects its pages first and
// opens the device only when they are complete.)
class Druckauftrag {
 public:
  Druckauftrag(QPrinter& drucker, const QString& name);
  ~Druckauftrag();
  Druckauftrag(const Druckauftrag&) = delete;
  Druckauftrag& operator=(const Druckauftrag&) = delete;

  bool ok() const;
  QPainter& Maler();
  // Starts the next page (with the page settings the QPrinter has now).
  void NeueSeite();
  // Ends the job and sends it; false when the device reported a failure.
  bool Beenden();

 private:
  QPrinter& drucker_;
  QString name_;
  std::unique_ptr<QPainter> maler_;
};

// Printers that print into PDF files: every job on one of them becomes the file
// "<folder>/<printer>-<n>.pdf" (n counting from 1 per printer). Constructing one installs it
// as the source, its first printer the default and current one; the destructor puts back the
// source and the current printer that were there before. An empty list is a machine without
// printers. Each printer has A4 portrait paper with 1/4 inch margins unless set otherwise.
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

 private:
  QString verzeichnis_;
  QStringList namen_;
  QHash<QString, QPageLayout> layouts_;
  QHash<QString, int> zaehler_;
  QHash<QString, QStringList> dateien_;
  Druckerquelle* vorherQuelle_ = nullptr;
  QString vorherDrucker_;
  bool vorherGesetzt_ = false;
};

}  // namespace druck

// The accounting settings files of the data directory, each with its one reader and its one
// writer: kont.ini (the ten account numbers), exvrsg.ini (name and folder of the export file),
// verwaltung.ini (the harbour administration's own address) and the export-date files
// vrsgexpdat*.ini (the day of the last export or transfer). Files are found without regard to the case of their names ("EXVRSG.ini");
// a file written anew takes the spelling below. Settings files are one item a line (see
// vb::Einstellungsdatei); a text that the format cannot hold is refused with a message.
#pragma once

#include "platform/vb/Einstellungsdatei.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace journal {

// The menu path of the settings dialog that writes the file `name` ("Verwaltung › Vorgaben
// Kontonummern" for kont.ini); empty for a file no settings dialog writes.
QString Einstellungsdialog(const QString& name);

// Reads a settings file of the data directory, found regardless of letter case, that must
// hold at least `mindestens` items. A missing file gives a message naming it and, for the
// files a settings dialog writes, where that dialog is ("Die Einstellungsdatei …/kont.ini
// fehlt. Bitte unter Verwaltung › Vorgaben Kontonummern speichern."): on a fresh install the
// first action that needs one says what to set up. An unreadable, damaged or short file gives
// the reader's message naming it, for a damaged or short one with where to save it anew.
std::optional<QStringList> EinstellungsdateiLesen(const QString& datenverzeichnis, const QString& name, int mindestens,
                                                  QString* fehler);

using vb::MitFolge;

// --- account positions and kont.ini ---------------------------------------------------------

constexpr int kPositionen = 10;

// The fixed designation of account position k (1..10), e.g. 8 "Gebühren Krananlage";
// empty outside 1..10.
QString Kontobezeichnung(int k);

struct Kontonummern {
  QStringList nummern;  // always ten: item k-1 is the account number of position k
  QString fehler;       // set when kont.ini is missing or holds fewer than ten items; the
                        // missing numbers are then empty
  QString nummer(int k) const { return k >= 1 && k <= nummern.size() ? nummern.at(k - 1) : QString(); }
  // The positions (1..10) whose account number is exactly `konto`, in order.
  QList<int> positionenVon(const QString& konto) const;
};

// Reads the ten items of kont.ini at the moment they are needed.
Kontonummern KontenLesen(const QString& datenverzeichnis);
// Writes the ten account numbers (fewer are filled up with empty items) as kont.ini; a number
// the export file cannot hold (a ";", ...) is refused with the export's message naming its
// position, and nothing is written. With `gezeigt` (the numbers as the dialog showed them)
// only the numbers that differ from it are checked.
bool KontenSchreiben(const QString& datenverzeichnis, const QStringList& nummern, QString* fehler,
                     const QStringList* gezeigt = nullptr);

// --- exvrsg.ini ------------------------------------------------------------------------------

struct ExportVerweise {
  QString bezeichnung;  // item 1: the end of the export file's name (an extension belongs here)
  QString ordner;       // item 2: the folder of every export file
};

// Both items of exvrsg.ini as they stand (the dialog shows them); nullopt with a message naming
// the file when it is missing, unreadable, damaged or holds fewer than two items.
std::optional<ExportVerweise> ExportVerweiseLesen(const QString& datenverzeichnis, QString* fehler);
// The same for an export, which writes into the folder: nullopt with a message naming the file
// and the item also when no folder is set (empty, or "(kein)" of a cancelled choice), the
// folder is a Windows path, no path of a folder at all (not absolute: bytes of a damaged file)
// or does not exist, or the designation holds a slash.
std::optional<ExportVerweise> ExportVerweiseFuerExport(const QString& datenverzeichnis, QString* fehler);
bool ExportVerweiseSchreiben(const QString& datenverzeichnis, const ExportVerweise& v, QString* fehler);

// --- verwaltung.ini --------------------------------------------------------------------------

// The harbour administration's own address, the addressee of the collective journal rows of
// the guest and crane fees. Three quoted items: street, postcode, town.
struct Verwaltungsanschrift {
  QString strasse;
  QString plz;
  QString ort;
};

// A missing file, or missing items, give an empty street and postcode and the town "Valmsee";
// so does a damaged or unreadable one, with `meldung` naming it.
Verwaltungsanschrift VerwaltungsanschriftLesen(const QString& datenverzeichnis, QString* meldung = nullptr);
bool VerwaltungsanschriftSchreiben(const QString& datenverzeichnis, const Verwaltungsanschrift& a, QString* fehler);

// --- the export-date files ------------------------------------------------------------------
// vrsgexpdat.ini: the journal's export file, the single invoice and the yearly Valmsee export;
// vrsgexpdatW.ini and vrsgexpdatWT.ini: the transfers of the two waiting lists; vrsgexpdatk.ini:
// the crane fees' transfer; vrsgexpdatg.ini: the guest fees' transfer.
inline const QString kExportdatumJournal = QStringLiteral("vrsgexpdat.ini");

// Writes the day of an export or transfer into the export-date file `datei`, whole: twice
// "dd.mm.yyyy", bare, each line ended by CR LF. Called only after the postings committed (and
// the export file, where there is one, is complete).
bool ExportdatumSchreiben(const QString& datenverzeichnis, const QString& datei, const QDate& tag, QString* fehler);
// Item 1 of the export-date file `datei` (the day of the last export or transfer); empty when
// there is none, and also when the file is damaged or its item 1 is no date, then with
// `meldung` naming the file (the next export writes it anew).
QString ExportdatumLesen(const QString& datenverzeichnis, const QString& datei, QString* meldung = nullptr);

}  // namespace journal

// The waiting lists' accounting settings: GebQ2.ini (the processing fee and the fee for a new
// applicant, as typed) and exvrsg2.ini (the cut-off date of the waiting-list transfer, written
// twice). One reader and one writer per file; files are found regardless of letter case.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace journal {

struct Wartelistengebuehren {
  QString bearbeitung;   // item 1 "Bearbeitungsgebühr Warteliste"
  QString neuanmeldung;  // item 2 "Neuer Mieter in Warteliste"
  QString fehler;        // the file is missing, unreadable or damaged (names it); both items empty then
};
Wartelistengebuehren WartelistengebuehrenLesen(const QString& datenverzeichnis);
bool WartelistengebuehrenSchreiben(const QString& datenverzeichnis, const QString& bearbeitung,
                                   const QString& neuanmeldung, QString* fehler);

// Item 1 of exvrsg2.ini as typed; nullopt with a message naming the file when it is missing
// or damaged (fewer than the two items its writer writes).
std::optional<QString> WartelistenstichtagLesen(const QString& datenverzeichnis, QString* fehler);
bool WartelistenstichtagSchreiben(const QString& datenverzeichnis, const QString& stichtag, QString* fehler);
// A cut-off date as the settings dialog takes it: "d.m.yyyy" or "dd.mm.yyyy" of a real day,
// given back as "dd.mm.yyyy"; nullopt for anything else.
std::optional<QString> StichtagPruefen(const QString& text);

}  // namespace journal

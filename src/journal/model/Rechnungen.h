// Entries the journal window writes itself: an invoice typed in the frame "Neue Rechnung", and
// the fee deductions of the berth records; and the customers the frame offers.
#pragma once

#include "core/model/Listenstand.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace journal {

// The boxes of the frame "Neue Rechnung", as typed.
struct NeueRechnung {
  QString name, adresse, plz, ort, nation;
  QString konto, menge, einheit, gebuehr, bemerkung;
};

// The fee of the frame: quantity times unit price as plain number text (an empty box, or one
// that is no number, counts as 0).
QString Rechnungsgebuehr(const QString& menge, const QString& einheit);

// The checks of "Speichern", in order: the first failing one's message, else the empty text.
// An account that is none of the ten of kont.ini, a customer box holding what the export file
// cannot hold (a ";", a line break, a character outside Windows-1252: the export's message),
// and a quantity or unit price that is no number, are refused too.
QString NeueRechnungPruefen(const NeueRechnung& r, const Kontonummern& konten);

// The entry of a checked invoice: the boxes' texts unchanged, on every position whose
// account number is the invoice's, dated `heute`, open; a source key of its own, so that
// every save is one entry.
Journalbuchung NeueRechnungBuchung(const NeueRechnung& r, const Kontonummern& konten, const QDate& heute);

// One row per berth in table order ("Nr" empty, "Name" surname and first name, street,
// postcode, town, country), the customers of the frame.
QList<QStringList> Kundenzeilen(const db::Database& marina);

// The harbour text and the rent position of a plan (1 Nerrau, 2 Kursschifffahrtshafen,
// 3 dry berths; other plans: none, position 0).
struct Planhafen {
  QString hafen;
  int position = 0;
};
Planhafen HafenDesPlans(const QString& bereichId);

// The import of the berths' fee deductions: one entry per berth with a deduction, on the rent
// position of its harbour with the negated deduction, all in one transaction. Each deduction
// is posted once a year (source key berth and year): a second run that year posts only the
// new ones. A deduction that is no number is skipped and named.
//
// Two steps, so that the window can ask before anything is posted: AbzuegeLesen finds what
// the import would post, AbzuegeBuchen posts it, and exactly that: when the berths with a
// deduction are no longer as read, or another workstation imported some of the deductions
// meanwhile, nothing is posted and `geaendert` says so.
struct Abzugsimport {
  QList<Journalbuchung> buchungen;  // the deductions not imported this year yet
  int gebucht = 0;
  int schonImportiert = 0;
  QStringList keineZahl;  // "Platz <Nr>: „<text>“" (core::Platzbezeichnung)
  QString fehler;         // the database layer's message: nothing posted
  QString geaendert;      // the berths changed or the import ran elsewhere since the question: nothing posted
  core::Listenstand stand;  // every berth with a deduction, its columns as read
};
Abzugsimport AbzuegeLesen(const db::Database& marina, const QString& datenverzeichnis, const Kontonummern& konten,
                          const QDate& heute);
// Posts the entries read, after the berths were read again on `marina` (held for reading until
// the entries are committed).
void AbzuegeBuchen(const db::Database& marina, const QString& datenverzeichnis, Abzugsimport& e);

}  // namespace journal

// One description per waiting-list database: the water-berth list on warteliste.mdb and the
// dry-berth list on wartelisteT.mdb are one window and one set of rules, told apart only by
// what this description holds (file, captions, titles, settings files, combo entries and the
// names of the dialogs they open).
#pragma once

#include "core/model/Einstiege.h"

#include <QString>
#include <QStringList>
#include <array>

namespace waitinglist {

// One of the four lists of a waiting-list database.
struct Liste {
  int nr = 0;                 // 1 to 4: tab, frame, grid
  QString tabelle;            // the applicants' table
  QString quelle;             // the saved view (lists 1 to 3) or the table (list 4) the list shows
  QString tab;                // tab caption
  QString rahmen;             // frame caption
  QString kategorie;          // Liegeplatz.Status written by an assignment from this list
  int briefListe = 0;         // the letter dialogs' number of the list (lListenNr)
  bool anredenVorgabe = true; // the salutation box offers the preset salutations
  bool leereZeile = false;    // an empty list shows the header and one empty row
  QString druckTitel;         // heading of the printed list
  QString excelBlatt;         // sheet name of the workbook
  QString excelTitel;         // right page header of the workbook, before the date
  QStringList spalten = {};   // the table's column names by ordinal when they are not the applicant's
  QStringList bootsarten = {};  // entries of the panel's "Bootstype" box
  QString beschriftungTelG = QStringLiteral("Tel.G.");  // panel labels that differ by list and list set
  QString beschriftungTelP = QStringLiteral("Tel.P.");
  QString beschriftungEMail = QStringLiteral("E-Mail");
};

struct Listensatz {
  QString fenster;            // the window's name
  QString datenbank;          // "warteliste.mdb"
  QString titel;              // caption of the window
  QString zuweisungsTitel;    // caption opened from the berth sheet, before "<PlatzNr> > <Steg>"
  QString exportdatumDatei;   // date of the last journal transfer
  QString breitenDatei;       // the stored column widths
  QString anmeldeDialog;      // the registration dialog's name
  QString anmeldeTitel;       // and its caption
  core::Einstieg<core::signatur::Fenster> brief;        // letter to one applicant
  core::Einstieg<core::signatur::Fenster> serienbrief;  // mail merge
  QString quellPraefix;       // journal source keys of the transfer: prefix + table + ID + fee year
  std::array<Liste, 4> listen;
  QStringList anreden;        // preset salutations
  QStringList anmeldeBootsarten;  // boat kinds of the registration dialog

  const Liste& liste(int nr) const { return listen.at(static_cast<size_t>(nr - 1)); }
  // The list (1 to 4) the letters call `briefNr` (lListenNr); 0 for none.
  int ListeZumBrief(int briefNr) const {
    for (const Liste& l : listen)
      if (l.briefListe != 0 && l.briefListe == briefNr) return l.nr;
    return 0;
  }
};

// The water-berth waiting list (warteliste.mdb).
const Listensatz& Wasserliegeplaetze();
// The dry-berth waiting list (wartelisteT.mdb).
const Listensatz& Trockenliegeplaetze();
// The three relocation lists of warteliste.mdb (lists 1 to 3; the fourth stays empty).
// `bootsarten` are list 1's boat kinds, `anmeldeBootsarten` the codes of lists 2 and 3 and of
// the registration dialog.
const Listensatz& Umplatzierungen();

}  // namespace waitinglist

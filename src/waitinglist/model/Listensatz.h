// One description per waiting-list database: the water-berth list on warteliste.mdb and the
// dry-berth list on wartelisteT.mdb are one window and one set of rules, told apart only by
// what this description holds (file, captions, titles, settings files, combo entries and the
// names of the dialogs they open).
#pragma once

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
};

struct Listensatz {
  QString datenbank;          // "warteliste.mdb"
  QString titel;              // caption of the window
  QString zuweisungsTitel;    // caption opened from the berth sheet, before "<PlatzNr> > <Steg>"
  QString exportdatumDatei;   // date of the last journal transfer
  QString breitenDatei;       // the stored column widths
  QString anmeldeDialog;      // the registration dialog's name
  QString anmeldeTitel;       // and its caption
  QString briefDialog;        // letter to one applicant
  QString serienbriefDialog;  // mail merge
  std::array<Liste, 4> listen;
  QStringList anreden;        // preset salutations
  QStringList bootsarten;     // boat kinds of the list window's boxes
  QStringList anmeldeBootsarten;  // boat kinds of the registration dialog

  const Liste& liste(int nr) const { return listen.at(static_cast<size_t>(nr - 1)); }
};

// The water-berth waiting list (warteliste.mdb).
const Listensatz& Wasserliegeplaetze();
// The registration dialog of the dry-berth waiting list writes wartelisteT.mdb; its list
// window comes later and fills in the rest of its description then.
const Listensatz& Trockenliegeplaetze();
// The three relocation lists of warteliste.mdb (lists 1 to 3; the fourth stays empty).
// `bootsarten` are list 1's boat kinds, `anmeldeBootsarten` the codes of lists 2 and 3 and of
// the registration dialog.
const Listensatz& Umplatzierungen();

}  // namespace waitinglist

// The berths free for guests (Liegeplatz.GastBelegt False, a Null counting as False) and
// what the free-berth windows do with them: the finder's rows with its width search and date
// filter, its margin setting in lps.ini, the overview's rows (also printed and exported) and
// the filling of the list template Liste_PL-Frei.rtf page by page.
#pragma once

#include "platform/grid/GridDaten.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QTextDocument;

namespace berth {

// One free berth as stored (a Null column is the empty text; `freigabeNull` tells a Null
// FreigabeBis from an empty one).
struct FreiplatzZeile {
  int64_t id = 0;
  QString rnummer;
  QString platzNr;
  QString steg;
  QString breite;
  QString laenge;
  QString freigabe;
  bool freigabeNull = true;
};

// Every berth released for guests, in the stored order of the berth table. Reads through
// its own query; the berth cursor rsLiegeplatz is not moved.
QList<FreiplatzZeile> FreiePlaetze();

// --- the finder ------------------------------------------------------------------------------

// Columns of the finder's list: "Anlegestelle", "Platz Nr.", "P. Breite", "P. Länge", the
// hidden berth number (no header) and "Freigabe".
enum SucherSpalte { kSAnlegestelle = 0, kSPlatzNr = 1, kSBreite = 2, kSLaenge = 3, kSNummer = 4, kSFreigabe = 5 };
QStringList SucherKopf();
// The six cells of a berth: FreigabeBis as stored, "ständig" when it is Null.
QStringList SucherZellen(const FreiplatzZeile& z);
// The finder's rows of every free berth (FreiePlaetze in SucherZellen).
QList<QStringList> SucherListe();

// A decimal number with a decimal comma (or point), optionally signed; false for anything
// else (also the empty text).
bool Dezimalzahl(const QString& text, double* wert);

// The width search on the master rows (data rows, no header): the rows whose width lies
// between boat width and boat width plus margin, both bounds included, in master order. A
// width, margin or row width that is not a number matches nothing.
QList<QStringList> BreitenSuche(const QList<QStringList>& master, const QString& breite, const QString& marge);
// The date filter: the rows released for good ("ständig") or until `datum` or later, in
// master order. An empty or unreadable "Freigabe" is dropped.
QList<QStringList> DatumsFilter(const QList<QStringList>& master, const QDate& datum);
// The margin moved by `schritt` (0.1 or -0.1), written with a decimal comma ("0,1", "-0,2");
// a margin that is no number counts as 0.
QString MargeVerschieben(const QString& marge, double schritt);

// lps.ini in the program directory: line 1 the margin, line 2 the (visible) boat width box.
// A missing or short file gives the margin "0,00"; so does a damaged one, or a margin that is
// no number, with `meldung` naming the file.
QString LpsMargeLesen(const QString& programmverzeichnis, QString* meldung = nullptr);
bool LpsSchreiben(const QString& programmverzeichnis, const QString& marge, const QString& breite,
                  QString* fehler = nullptr);

// --- the overview, its print and export ------------------------------------------------------

// The free-berth rows of the overview: row 0 the headings "Steg", "Platz Nr.", "P. Breite",
// "P. Länge", "Gast", then one row per free berth (the "Gast" cell empty), sorted ascending
// by the columns ersteSpalte to letzteSpalte with the grid's generic sort (numbers as
// numbers, the rest as text; equal keys keep the stored order). With no free berth the
// heading of column 0 stays "Anlegestelle".
grid::GridDaten UebersichtZeilen(int ersteSpalte = 0, int letzteSpalte = 0);
// "1 Freier Liegeplatz Gefunden", "7 Freie Liegeplätze Gefunden".
QString AnzahlText(int anzahl);

// --- the list print ------------------------------------------------------------------------

constexpr int kSlotsProSeite = 40;
// The marker of slot `slot` (1 to 40), column `spalte` (0 jetty, 1 number, 2 width, 3 length).
QString SlotMarker(int slot, int spalte);
// Pages for n rows: ceil(n / 40), at least 1.
int Seitenzahl(int zeilen);
// Fills page `seite` (from 1) of `seiten` in the loaded template: rows (1-based in `zeilen`,
// row 0 the headings) 40 * (seite - 1) + 1 on into slots 1 to 40, then clears every row
// marker left, puts `datum` as dd.mm.yyyy at the first "#Datum" and "Seite <p> von <P>
// Seite(n)" at "#Seite". Markers the template lacks go to `fehlend` (each once).
void ListenseiteFuellen(QTextDocument* doc, const grid::GridDaten& zeilen, int seite, int seiten, const QDate& datum,
                        QStringList* fehlend);
// The program's list template: a title, a table of 40 rows with the slots' markers in slot
// order (each slot's jetty marker first), "#Datum" and "#Seite". RTF bytes.
QByteArray StandardListenvorlage();
// The template's path in the data directory; when it is missing, the standard template is
// written there first. False (with the error text) when it can be neither found nor written.
bool ListenvorlageSicherstellen(const QString& datenverzeichnis, QString* pfad, QString* fehler = nullptr);

}  // namespace berth

// texts and plain values only: a growing list moves its rows instead of copying them
Q_DECLARE_TYPEINFO(berth::FreiplatzZeile, Q_RELOCATABLE_TYPE);

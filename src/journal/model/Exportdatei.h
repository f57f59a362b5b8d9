// The accounting export file for the municipal accounting system: semicolon-separated
// records, one a line, Windows-1252, every line ended by CR LF. Each document is a head (FK),
// the addressee (PE), optionally a text line (TX), then its positions as pairs of a position
// (FP) and its booking (BU); one closing record (KO) ends the file with the number of records
// before it. Documents are numbered from 000001, records within a document from 00001; the
// pairs follow FK, PE (and TX) with the record numbers running on (without TX: 00003/00004,
// 00005/00006, ...; a BU names its FP's number without leading zeros, " 3", " 5").
//
// The writers (the journal's export, the single invoice of the berth data sheet, the yearly
// Valmsee export) fill the documents; this file turns them into bytes and names the file, and
// journal::Exportuebergabe (Exportuebergabe.h) hands it over with the marks of its entries.
#pragma once

#include "core/model/Exportfeld.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace journal {

struct ExportPosition {
  QString text;         // FP 5: the designation of the position
  QString einzelpreis;  // FP 17: as ExportZahl gives it
  QString menge;        // FP 20
  QString einheit;      // FP 21: "m2", "stk" or "-"
  QString feld22 = QStringLiteral("100.000");  // FP 22: "100.0000" in the yearly rent position
  QString konto;        // BU 7: the account number
};

struct ExportDokument {
  QString bezug;  // names the document in messages, e.g. "Buchung 17", "Platz 112"
  QString name;
  QString land;     // PE 7; PE 19 is the country followed by one blank
  QString strasse;
  QString plz;
  QString ort;
  QString text;     // TX 8; empty: no TX record
  QList<ExportPosition> positionen;
};

// The document number: the counter with "0" in front up to six digits; more digits are kept.
QString Dokumentnummer(int n);

// A number for the file: four decimals with a decimal point ("33,7" -> "33.7000"); a text
// that is no number keeps its characters but for commas, which become points; empty stays
// empty.
QString ExportZahl(const QString& wert);
QString ExportZahl(double wert);

// The check every field of the file gets (see core/model/Exportfeld.h).
using core::ExportfeldPruefen;

// Every field of the document checked so: the first field the file cannot hold gives its
// message; empty when the whole document fits.
QString ExportdokumentPruefen(const ExportDokument& d);

// The file's bytes for the documents and the moment of the export (FK year, KO date and
// time). Every field is checked first: a ";", a line break or a character Windows-1252 cannot
// hold gives nullopt and a message naming the document, the field and the character.
std::optional<QByteArray> ExportdateiBytes(const QList<ExportDokument>& dokumente, const QDateTime& jetzt,
                                           QString* fehler);

// The path of a new export file: folder, "/", prefix, the day "dd.mm.yyyy", designation. An
// existing file is never replaced: the name gets "-2", "-3", ... after the date. A folder
// that does not exist (also the text "(kein)" of a cancelled folder choice) or is written
// for the old platform ("C:\...") gives nullopt and a message naming it.
std::optional<QString> ExportdateiPfad(const QString& ordner, const QString& praefix, const QDate& tag,
                                       const QString& bezeichnung, QString* fehler);

}  // namespace journal

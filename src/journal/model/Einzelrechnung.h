// The single invoice of the berth data sheet: the berth shown, invoiced on its own outside the
// yearly run, as one document of an accounting export file and one journal entry (a second
// one for a rent deduction), both marked as handed over.
//
// Everything comes from the sheet's controls as they stand (saved or not) and from GebQ.ini,
// kont.ini and exvrsg.ini read at the click. Boxes and settings items used as numbers are
// checked first: one that is no number is named and nothing is done. The journal rows and the
// file are written in one transaction on vrsg.mdb and handed over through
// journal::Exportuebergabe (the file under its name only once its rows are committed, also
// when the program dies on the way); an existing file is never replaced; vrsgexpdat.ini last.
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

namespace journal {

// The sheet's control values the invoice reads, by control name: Text2 (harbour), Text12
// (berth number), Combo9 (width), Combo10 (length), Text64 (dry-berth rent), Text90
// (operating costs), Text17 (deduction), Combo16 (tenant category), Text32, Text31 (surname,
// first name), Text33 .. Text36 (street, postcode, town, country), Check19 .. Check22
// ("1" ticked), "sPlatzArt" the berth kind ("1" a dry berth) and "RNummer" the number of its
// drawing, which names a berth without a number in the messages.
using Datenblattwerte = QMap<QString, QString>;

struct Einzelrechnungsergebnis {
  QString datei;        // the file written
  QString fehler;       // nothing written, nothing posted
  QString ablageFehler; // posted and written, but not under its name yet (the next export or start does it)
  QString datumFehler;  // all done, but vrsgexpdat.ini could not be written
  bool ok() const { return fehler.isEmpty(); }
  // "Datei " + day + file name + " wurde Erzeugt!!"
  QString meldung(const QDate& tag) const;
};

Einzelrechnungsergebnis EinzelrechnungErstellen(const QString& datenverzeichnis, const Datenblattwerte& werte,
                                                const QDateTime& jetzt);

}  // namespace journal

// One crane booking: the mask's contents as the receipt shows them and as the row of
// "Verrechnung" in gaeste.mdb stores them, the receipt page filled from the template
// "verrechnung1.rtf", and the booking step that stores the row and prints the receipt as one.
#pragma once

#include "crane/model/Kranzeile.h"
#include "db/Spalten.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>

class QTextDocument;

namespace db {
class Database;
}

namespace crane {

inline const QString kBelegvorlage = QStringLiteral("verrechnung1.rtf");

// Column ordinals of a row of "Verrechnung".
namespace vr {
constexpr int BelegNr = 0;
constexpr int Name = 1;
constexpr int Bootsnummer = 2;
constexpr int Werft = 3;
constexpr int Artikel1 = 4;    // line k: Artikel1 + k - 1
constexpr int CHGPreis1 = 9;   // CHF unit price
constexpr int Menge1 = 14;
constexpr int EUGPreis1 = 19;  // EUR unit price
constexpr int CHTPreis1 = 24;  // CHF amount
constexpr int EUTPreis1 = 29;  // EUR amount
constexpr int CHGesPreis = 34;
constexpr int EUGesPreis = 35;
constexpr int Datum = 36;
constexpr int Zeit = 37;
constexpr int Uebertragen = 38;
constexpr int Spaltenanzahl = spalten::gaeste::Verrechnung::Spaltenanzahl;
}  // namespace vr

struct Kranbeleg {
  QString name;
  QString bootsnummer;
  QString werft;         // the customer billed (invoice mode only)
  bool rechnung = false; // invoice mode ("Rechnung") instead of cash ("Barzahlung")
  bool euro = false;     // "EURO Beleg"
  Kranzeilen zeilen;
  QString chfGesamt;
  QString eurGesamt;
};

// The placeholders with their values in the order they are filled: "#Name", "#BootNr", per
// line "#Artikel<k>", "#G<k>", "#A<k>", "#P<k>", then "#wh", "#Datum", "#GP". A EUR receipt
// shows the EUR prices and adds ",-" to the unit prices of lines 1-3; every non-empty amount
// and the total get ",-"; an empty value adds nothing.
QList<std::pair<QString, QString>> Belegwerte(const Kranbeleg& b, const QDate& heute);
// Fills the page: the first occurrence of each placeholder as a whole word, so "#G1" never
// takes a piece of "#G10" and "#A1" none of "#Artikel1"; a placeholder the template lacks
// inserts nothing.
void BelegFuellen(QTextDocument* doc, const Kranbeleg& b, const QDate& heute);
// The default receipt template with every placeholder.
QByteArray StandardBelegvorlage();
// Writes the default template into the data directory when it has none (`angelegt` tells);
// false with the error text when it cannot be written.
bool BelegvorlageSicherstellen(const QString& datenverzeichnis, bool* angelegt, QString* fehler);

// Adds the booking's row to "Verrechnung" of `gaeste` (the caller's transaction): columns 1,
// 2 and 4-33 from the mask, the customer (column 3) only in invoice mode, the total of the
// receipt's currency only (34 or 35), every empty text as Null, the day and the moment, and
// "Uebertragen" empty. Returns the receipt number the database gave the row.
int64_t BelegAnhaengen(const db::Database& gaeste, const Kranbeleg& b, const QDateTime& jetzt);

// The printer of the crane receipt: the crane receipt printer (`kran`, line 3 of printer.ini)
// when it is installed, else the guest receipt printer (`quittung`); the caller's printer
// switch takes the first installed printer when that one is not installed either.
QString Belegdrucker(const QString& kran, const QString& quittung, const QStringList& installiert);

// The booking step, whole or not at all: in one write transaction of gaeste.mdb the row is
// added, then `drucken` runs (in cash mode; nullptr in invoice mode), then the transaction is
// committed. A failed print rolls the row back. The result tells what happened; `meldung`
// is the message for the user when it is not Gebucht. (A receipt into a PDF file stands at its
// place once `drucken` returned true; the caller confirms or takes it back: print::Druckdatei.)
enum class Buchungsstand {
  Gebucht,
  NichtGebucht,              // database or print failed before anything was committed
  GedrucktAberNichtGebucht,  // printed, then the commit failed
};
struct Buchungsergebnis {
  Buchungsstand stand = Buchungsstand::NichtGebucht;
  int64_t belegNr = 0;
  QString meldung;
  QString grund;  // the database's message of a failed step, without what it means for the booking
};
// The message of a booking not stored for `grund` (nothing printed, or a print not given out).
QString NichtGebuchtMeldung(const QString& grund);
Buchungsergebnis Buchen(const QString& datenverzeichnis, const Kranbeleg& b, const QDateTime& jetzt,
                        const std::function<bool(QString* fehler)>& drucken);

}  // namespace crane

// The Valmsee edition's yearly fees: one row per berth record with rent, operating costs,
// surcharge for non-residents and parking cards, priced from GebQ.ini and booked to the
// accounts of kont.ini; the transfer of the fees into the berth records.
//
// The rows keep the key of their berth (`Liegeplatz.ID`), so every later step (the transfer,
// the yearly export) writes and bills the berth the row was computed for, also when berths
// share a number and after the list was sorted.
#pragma once

#include "fees/model/Listenpruefung.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace fees {

// The window's working values Text1 .. Text14 (index 0 .. 13) and the numbers among them.
struct ValmseeVorgaben {
  std::array<QString, 14> text;
  double preisNerrau = 0;     // Text1: per m², harbour "Nerrau"
  double preisKurs = 0;       // Text2: per m², harbour "Kursschifffahrtshafen"
  double trocken = 0;         // Text3: flat rent of a dry berth
  double katamaran = 0;       // Text4: flat rent of a catamaran berth
  double betrieb1 = 0;        // Text5: jetties 1-3 and 8-12
  double betrieb2 = 0;        // Text6: jetties 4-7
  double betriebKS = 0;       // Text7: "Steg KS"
  double parkkarte = 0;       // Text8: per parking card
  QString kontoNerrau() const { return text[8]; }    // Text9, kont.ini line 1
  QString kontoKurs() const { return text[10]; }     // Text11, line 2
  QString kontoTrocken() const { return text[11]; }  // Text12, line 7
  QString kontoBetrieb() const { return text[12]; }  // Text13, line 10
  QString kontoPark() const { return text[13]; }     // Text14, line 3
  QString hinweis;  // vrsgexpdat.ini damaged: named, Text10 left empty, the list computed all the same
};

// GebQ.ini (items 1-7 and 12), kont.ini (lines 1, 2, 7, 10, 3) and vrsgexpdat.ini (Text10,
// empty without the file). nullopt with one message naming file and item when GebQ.ini or
// kont.ini is missing or short, or a price is no number (an empty price counts as 0). The
// texts read so far are kept in `teilweise` for the window to show.
std::optional<ValmseeVorgaben> ValmseeVorgabenLesen(const QString& datenverzeichnis, QString* meldung,
                                                    ValmseeVorgaben* teilweise = nullptr);

// The berth columns the calculation reads; nullopt for a column without a value.
struct ValmseePlatz {
  qint64 id = 0;
  std::optional<QString> BereichID, PlatzNr, PlatzBreite, PlatzLaenge, PlatzArt, Steg, Status, Verrechnen, RNummer;
  std::array<std::optional<QString>, 4> ParkKarte;
};
// Every berth record in the order of its key, through a query of its own. With `stand`, the
// record of what the calculation read, from the same read: per berth its key, the columns
// above, the name of its harbour, and the tenant the row is computed for (Belegung, Ad1Name,
// Ad1Vorname, EinbuchDatum), with RNummer to name a berth without a number.
std::vector<ValmseePlatz> ValmseePlaetzeLesen(const db::Database& marina, core::Listenstand* stand = nullptr);
// The plan names by plan id (as text), read once per run.
QHash<QString, QString> Hafennamen(const db::Database& marina);

namespace valm {
enum Spalte : int {
  LfNr = 0, PNr, Hafen, PBreite, PLaenge, PFlaeche, PType, Steg, Status, Miete, Betriebskosten, Zuschlag, AnzParkk,
  GebParkk, Gesamt
};
}
constexpr int kValmseeSpalten = 20;
QStringList ValmseeKopf();  // 20 headers, columns 15-19 empty

struct ValmseeListe {
  std::vector<QStringList> zeilen;  // one per berth (20 cells), in the order of the walk
  std::vector<qint64> ids;          // the berth key of each row (LfNr n is index n - 1)
  std::vector<QString> namen;       // how the messages name each row's berth (core::Platzbezeichnung)
  QStringList summen;               // the row "Summen"
  QStringList meldungen;            // berths whose width or length is no number (counted as 0)
};
// The list of the berths with the harbour names `hafen`. The berths' texts are taken over by
// the list's cells (a list of thousands of berths then copies none of them).
ValmseeListe ValmseeBerechnen(const ValmseeVorgaben& v, std::vector<ValmseePlatz> plaetze,
                              const QHash<QString, QString>& hafen);

// What the transfer writes into one berth record.
struct Gebuehrenuebertrag {
  qint64 id = 0;
  QString platzNr;   // names the berth in messages, also one without a number (core::Platzbezeichnung)
  QString netto;     // rent plus surcharge, "0.00" ("360,00")
  QString zuschlag;  // the surcharge as the list shows it
  QString beko;      // the operating costs, "0.00"
};
// The values of a row of the list (rent, surcharge, operating costs as shown) for the berth
// `id` named `name` in the messages; nullopt when a value is no number.
std::optional<Gebuehrenuebertrag> UebertragAusZeile(qint64 id, const QString& name, const QStringList& zeile);

// Writes every berth's three columns by its key, all in one transaction. Inside it first the
// berths are read again: when one of them is gone or no longer as `berechnet` (the record of
// the calculation) holds it, nothing is written and `geaendert` names them.
Listenschreibung GebuehrenUebertragen(const db::Database& marina, const std::vector<Gebuehrenuebertrag>& werte,
                                      const core::Listenstand& berechnet);

}  // namespace fees

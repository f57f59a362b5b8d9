// The berth data sheets' data and rules, without widgets: one binding table (control, column,
// fill rule, save rule, which saves write it) that every fill and every write of a sheet
// reads, the fill of a sheet from the berth row found by its key, the write of the sheet's
// values into that row (found by the key again, never by where the shared cursor stands) in
// one transaction together with the harbour-master note row, the look-ups of the paging and
// of the berth search, and the fee settings of gebuehren.def.
//
// Rules:
//  - text: Null shows as the empty text; saving stores the empty text as Null.
//  - number: as text; a text that reads as a number is then shown with two decimals ("2.5"
//    and "2,5" become "2,50"); any other text stays as it is.
//  - true: a check box is ticked when the column holds True as a Boolean: a yes/no True, the
//    number -1 or 1, the texts "-1", "1", "Wahr" or "True" (one rule with the other berth
//    sheet, which edits the same columns); 0, "0", False and Null leave it unticked.
//  - present: ticked when the column is not Null (also an empty text or "0").
//  - save "-1", "X", "!", "1": that text when the box is ticked, Null when not.
#pragma once

#include "core/model/Satzstand.h"
#include "core/model/Archiv.h"
#include "core/model/Platzname.h"

#include "platform/db/Database.h"
#include "platform/db/Spaltenname.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace berth {

enum class Fuellregel { Text, Zahl, Wahr, Vorhanden };
enum class Speicherregel { Keine, Text, MinusEins, X, Ausruf, Eins };

// Which writes a binding takes part in (a bit set).
enum Schreibsatz : unsigned {
  kSpeichern = 1,       // "Speichern": 120 columns with column 23
  kRueckschreiben = 2,  // boxrefresh: the same without column 85 (119)
  kKurz = 4,            // speiQui: 86 columns, no column 23
};

struct Bindung {
  QStringView steuerelement;  // the control's name on the sheet (a literal: static storage)
  // The name as a QString over the literal, without copying it (fills and saves run for every
  // binding on every step of the sheet).
  QString name() const { return QString::fromRawData(steuerelement.data(), steuerelement.size()); }
  db::Spaltenname spalte;     // the berth column
  Fuellregel fuellen;
  Speicherregel speichern;
  unsigned saetze;            // Schreibsatz bits
  // Written only when the control's text differs from what the fill put there; several
  // such controls on one column: the one changed last (Blattwerte::stand) wins, and with none
  // changed the column keeps its value.
  bool nurGeaendert = false;
  bool istHaken() const { return fuellen == Fuellregel::Wahr || fuellen == Fuellregel::Vorhanden; }
};

// The binding table of the sheet "Liegeplatz - Datenblatt aus Grafik", in fill order: the
// addresses before Check15/Check16 (their handlers copy an address into the billing address)
// and the notice date Text30 before Check17 (its handler judges Text30).
std::span<const Bindung> Datenblattbindungen();
const Bindung* BindungZu(QStringView steuerelement);
// The number of columns a write set writes (column 23 included where the set writes it).
int SpaltenImSatz(Schreibsatz satz);

// The truth test of the "true" rule.
bool IstWahr(const db::Value& v);
// The two-decimal display of the "number" rule ("" stays "", a non-number stays as it is).
QString ZweiStellen(const QString& text);
// The value a control stores by its save rule.
db::Value Speicherwert(Speicherregel regel, const QString& text, bool haken);

// How a message names a berth, also one without a number yet ("A-12", "ohne Nummer mit der ID
// 100001"), and the berth as a record of the conflict message ("Liegeplatz A-12"): core's, for
// every floor (core/model/Platzname.h).
using core::Liegeplatzname;
using core::Platzbezeichnung;

// What a sheet shows of a berth: texts of boxes, ticks of check boxes.
struct Blattwerte {
  QHash<QString, QString> text;
  QHash<QString, bool> haken;
  QHash<QString, quint64> stand;  // when a control was last changed (a rising counter)
};

// The berth row behind a sheet, read by its key.
struct Liegeplatzsatz {
  int64_t id = 0;
  QString platzNr;
  QString rNummer;
  int64_t bereichId = 0;
  std::optional<int64_t> lfdNr;  // empty when Null
  QString platzArt;              // column 45, "" when Null
  std::array<QString, 5> fotos;  // columns 39 to 43
  QString belegung;              // column 23
  Blattwerte werte;              // every bound control, by its fill rule (numbers formatted)
  // The stored values of the columns the sheet writes (the saved bindings and column 23) as
  // the fill read them: the copy every write of the sheet compares the stored row with.
  core::Satzstand stand;
};

// The plan of a berth (Bereich row): name and short code.
struct Planzeile {
  int64_t id = 0;
  QString bezeichnung;
  QString kuerzel;
};

// A harbour-master note row, written with the berth in one transaction.
struct Notizzeile {
  QString platzNr;  // stored as Null when empty
  QString notiz;    // stored as Null when empty
  QDate datum;
};

// Reads and writes berth rows by key for a sheet. Keeps its own statements on marina.mdb;
// never moves the shared cursor.
class Datenblattdaten {
 public:
  explicit Datenblattdaten(db::Database marina);

  // The row with this key, filled by this sheet's binding table; nullopt when there is none.
  std::optional<Liegeplatzsatz> Lesen(int64_t id) const;
  // The same by any binding table (the fill rules of its rows, in its order).
  std::optional<Liegeplatzsatz> Lesen(int64_t id, std::span<const Bindung> tabelle) const;
  // The plan row; nullopt when there is none.
  std::optional<Planzeile> Plan(int64_t bereichId) const;
  // The number of berth rows.
  qint64 Anzahl() const;
  // The key of the berth with this running number / this berth number (exact, case and
  // blanks count); the lowest key wins among duplicates; nullopt when there is none.
  std::optional<int64_t> NachLfdNr(int64_t lfdNr) const;
  std::optional<int64_t> NachPlatzNr(const QString& platzNr) const;
  // The berth with the lowest running number (rows without one last); nullopt on an empty table.
  std::optional<int64_t> Erster() const;
  // Every berth number for the number search dialog, in the order of the saved query
  // AbfRAUMsuche (every row, Null numbers skipped).
  QStringList Platznummern() const;

  enum class Ergebnis { Geschrieben, Fehlt, Konflikt, Fehler };
  // Writes the sheet's values of the set into the row of `stand` (the copy the sheet's fill
  // took) in one transaction; column 23 from Text32 where the set writes it; with a note row
  // (into notizen.mdb of the data directory, created complete when missing) in the same
  // transaction. Inside the transaction the columns the set writes are compared with the
  // copy first. Fehlt: the row is gone, nothing written. Konflikt: another workstation
  // changed one of them since the fill; nothing written, `fehler` holds the layer's conflict
  // message naming the berth. Fehler: the database refused (locked, a value refused);
  // nothing written; `fehler` says why. Written: the copy takes the written columns as
  // stored, so the sheet's next write is no conflict with this one. `archiv`: a former
  // temporary tenant ("<" on the sheet) appended to Mieter of freistellung.mdb in the same
  // transaction.
  Ergebnis Schreiben(core::Satzstand& stand, const Blattwerte& w, Schreibsatz satz, const std::optional<Notizzeile>& notiz,
                     const QString& datenverzeichnis, QString* fehler,
                     const std::optional<core::MieterWerte>& archiv = std::nullopt) const;
  // Writes the bindings of `tabelle` that take part in `satz` into the row of `stand` in one
  // transaction, after comparing the columns it writes with the copy; `gefuellt` is what the
  // fill put into the controls (for the bindings written only when changed). Results as
  // above.
  Ergebnis Schreiben(core::Satzstand& stand, std::span<const Bindung> tabelle, unsigned satz, const Blattwerte& w,
                     const Blattwerte& gefuellt, QString* fehler) const;

 private:
  db::Database marina_;
  mutable db::Recordset tabelle_;
};

// The notice date check of "Speichern": empty, or a real date written dd.mm.yyyy.
bool KuendigungsdatumGueltig(const QString& text);
// The birth date check of "Speichern": a text written as a date (d.m.yy to dd.mm.yyyy) must
// be a day that exists; any other text (empty, "1965", "unbekannt") passes as before.
bool GeburtsdatumGueltig(const QString& text);

// The berth's columns that go into the accounting export (the yearly Valmsee export, the
// single invoice of the sheet: the berth number and the tenant), as the exports' one list
// (core::Exportspalten) names them: the field its messages name ("Text", "Name", "Straße", ...)
// for column number `spalte`; nullptr for a column the export does not take.
const char16_t* Exportfeldname(int spalte);
// One value a write puts into a berth column.
struct Platzwert {
  int spalte;  // the column's number (db::Spaltenname::nr)
  const QString& wert;
  const QString* gezeigt = nullptr;  // the value the window showed: unchanged, it is not checked
};
// The export's message ("Platz <nr> kann nicht exportiert werden: …", the berth named by its
// Platzbezeichnung) for the first of `werte` that goes into the export and that the file cannot
// hold; "" when all fit. Every path that writes a text into these columns (the master data, an
// assignment from a waiting list, a relocation) checks it so before it writes.
QString PlatzExportPruefen(const QString& platzNr, const QString& rNummer, std::span<const Platzwert> werte);

// The paging state of a sheet.
struct Blaettern {
  bool bLfdNrGefunden = true;  // -1 in the old flag's terms
  QString sLfdNr;
};

}  // namespace berth

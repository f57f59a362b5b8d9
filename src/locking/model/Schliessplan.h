// The locking plan's data: the running numbers of cylinders and key groups, the three tables
// of the matrix window as read at once, a mark set or cleared, the deletes of a cylinder or a
// key group, and the window's settings file sp.ini with its layout.
//
// Choices:
//  - Every change is one transaction that finds its rows by key (cylinder id, group id) and
//    checks inside it that the rows are still there and, for a delete, that no key of the
//    cylinder or group is issued; a failure leaves everything as it was.
//  - The matrix is read with one query over all SchlüsselZylinder rows instead of one query
//    per cylinder; the marks are the same as the per-cylinder query gives.
//  - A deleted cylinder's door symbol is named to the caller (number and plan id), who takes
//    it off that plan after the commit.
#pragma once

#include "core/model/Gezeigt.h"
#include "core/model/Satzstand.h"
#include "platform/db/Database.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace locking {

// Running numbers 1, 2, 3 ... in the order of AbfSortZylinder / AbfSortKeyGruppe; only numbers
// that differ are written, a Null keeps its place in the count and is not written. Returns
// the number of rows written. Runs inside the caller's transaction when one is open.
int ZylinderNeuReihen(const db::Database& marina);
int GruppenNeuReihen(const db::Database& marina);

// A cylinder row of the locking plan (fields of AbfSpZyl).
struct PlanZylinder {
  int64_t id = 0;
  std::array<QString, 9> felder;  // the cylinder table's columns 0 to 8 (Null: empty)
  QString plan;                   // field 9, the designation of its plan
  int64_t eigenschluessel = 0;    // field 7 as a number
};

// A key-group column (fields of AbfSpKey).
struct PlanGruppe {
  int64_t id = 0;
  std::array<QString, 4> felder;  // designation, key number, copies, running number
};

struct SchliessplanDaten {
  std::vector<PlanZylinder> zylinder;
  std::vector<PlanGruppe> gruppen;
  std::vector<uint8_t> marken;  // zylinder.size() x gruppen.size(), row by row; 1 = the group opens it
  bool markiert(size_t zeile, size_t spalte) const { return marken[zeile * gruppen.size() + spalte] != 0; }
  // every column of the Zylinder and KeyGruppe rows, read from the same state of the file:
  // what a delete of one of them compares with
  core::Gezeigt zylinderGezeigt, gruppenGezeigt;
};

// Reads the three tables (no renumbering), under one read lock.
SchliessplanDaten SchliessplanLesen(const db::Database& marina);
// The window's load: both renumberings in one transaction, then the read.
SchliessplanDaten SchliessplanLaden(const db::Database& marina);

enum class Umschaltung { Gesetzt, Entfernt, Fehlt, Geaendert };

// Sets or clears the mark of a group on a cylinder as the plan showed it (`gezeigt`: marked):
// every SchlüsselZylinder row of the pair is deleted (duplicates too); when there was none one
// is added. Fehlt: the cylinder or the group is gone; Geaendert: another workstation set or
// cleared the mark since the plan showed it. Nothing is written then.
Umschaltung ZelleUmschalten(const db::Database& marina, int64_t zylinderId, int64_t gruppeId, bool gezeigt);

enum class LoeschErgebnis { Geloescht, Ausgegeben, Fehlt };

// A cylinder's door symbol: its number as the plan's PrimaryID and the plan id.
struct Tuersymbol {
  QString nummer;  // empty: the cylinder had none
  int64_t planId = 0;
};

// Deletes a cylinder (positionBehalten: keeps its row with id, running number, cylinder number
// and locking type, columns 2 to 8 Null) with its free own keys and its matrix cells; with
// renumbering when the row goes. Refused while one of its keys is issued. `symbol` gets the
// door symbol the cylinder had. Only as the plan's fill showed it (`gezeigt`:
// SchliessplanDaten::zylinderGezeigt): a row changed elsewhere since throws db::Konflikt naming
// it and what changed; nothing is deleted then.
LoeschErgebnis ZylinderLoeschen(const db::Database& marina, int64_t zylinderId, bool positionBehalten, Tuersymbol* symbol,
                                const core::Gezeigt& gezeigt);
// The same for a key group (positionBehalten: key number and designation Null; `gezeigt`:
// SchliessplanDaten::gruppenGezeigt).
LoeschErgebnis GruppeLoeschen(const db::Database& marina, int64_t gruppeId, bool positionBehalten,
                              const core::Gezeigt& gezeigt);

// The messages of a refused delete.
QString ZylinderAusgegebenText();
QString GruppeAusgegebenText();

// A door object number as the plan names it: plain decimal text ("17", not "17.0").
QString TuerNummerText(const db::Value& v);

// --- cylinder definition ---------------------------------------------------------------------

// What the cylinder dialogs write into a Zylinder row; an empty text writes Null.
struct ZylinderEingabe {
  int64_t id = 0;                      // 0: a new cylinder
  std::optional<int64_t> fortlNr;      // none: kept (new: Null)
  std::optional<int64_t> planId;       // none: kept (new: Null)
  QString bezeichnung, typ, farbe, laenge, sonderausst, zylinderNr, sperrtyp;
  int64_t eigenschluessel = 0;         // the own keys asked for
  bool eigenschluesselAendern = true;  // false (an existing cylinder): its own keys stay as stored
  bool leerBehalten = false;           // an empty text keeps the column (not Null)
  // the groups whose keys fit: id and whether marked (none: the marks are not touched; a
  // dialog names the groups whose mark the user changed)
  std::optional<std::vector<std::pair<int64_t, bool>>> gruppen;
  // the door symbol's number the cylinder is put on (none: the door link is kept)
  std::optional<double> tuer;
  // a cylinder that goes to stock with the write: its door number emptied when it still
  // carries `tuer` (its own keys and key groups stay)
  std::optional<int64_t> freigeben;
};

enum class ZylinderErgebnis { Ok, Fehlt, AnzahlZuKlein };

// Own keys of a cylinder: in all and issued.
struct Eigenschluessel {
  int64_t alle = 0;
  int64_t ausgegeben = 0;
};
Eigenschluessel EigenschluesselZaehlen(const db::Database& marina, int64_t zylinderId);

// The numbers "Anzahl Eigenschlüssel:" offers: from the issued keys 21 whole numbers.
QStringList EigenschluesselListe(int64_t ausgegeben);

// The columns of a cylinder row its dialogs write (running number, plan, door and the seven
// texts), remembered as stored for the check of the dialog's write; not remembered
// (Gemerkt() false) when there is no such row.
core::Satzstand ZylinderStand(const db::Database& marina, int64_t zylinderId);

// Writes the cylinder row and brings its own keys to the number asked for (free keys are
// deleted first by id, new ones are not issued), in one transaction that counts the issued
// keys anew: AnzahlZuKlein when fewer are asked for than are issued, Fehlt when the row is
// gone; nothing written then. With `stand` (the copy the dialog took at its fill) another
// workstation's change since then of a column this write writes (an empty box with
// leerBehalten writes none) throws db::Konflikt naming the cylinder, and nothing is written.
// `id` receives the id (of a new row: the one the insert gave).
ZylinderErgebnis ZylinderSpeichern(const db::Database& marina, const ZylinderEingabe& e, int64_t* id,
                                   const core::Satzstand* stand = nullptr);

// The key groups in locking-plan order (AbfSpKey) as the cylinder dialogs list them
// ("3 Haupteingang, S-100, "), each marked when its keys fit the cylinder.
struct ZylinderGruppe {
  int64_t id = 0;
  QString text;
  bool passt = false;
};
std::vector<ZylinderGruppe> ZylinderGruppenLesen(const db::Database& marina, int64_t zylinderId);

// --- cylinder on a door symbol ---------------------------------------------------------------

// The cylinder carrying the door symbol of that number (the first by id); none without one.
std::optional<int64_t> ZylinderAnTuer(const db::Database& marina, double tuer);
// The highest running number of the cylinders (0 without cylinders).
int64_t HoechsteZylinderNummer(const db::Database& marina);

// A cylinder in stock (AbfFreeZylinder) as the stock list shows it: "designation, type, number".
struct Lagerzylinder {
  int64_t id = 0;
  QString text;
};
std::vector<Lagerzylinder> LagerzylinderLesen(const db::Database& marina);

// The values a cylinder's row gives its dialog's boxes (none: the cylinder is gone).
struct Zylinderwerte {
  std::optional<int64_t> fortlNr;
  QString bezeichnung, typ, farbe, laenge, sonderausst, zylinderNr, sperrtyp;
  Eigenschluessel schluessel;
};
std::optional<Zylinderwerte> ZylinderwerteLesen(const db::Database& marina, int64_t zylinderId);

// The number at the start of a text ("3 Stück" -> 3); 0 when there is none.
int64_t ZahlAmAnfang(const QString& text);

// --- key group definition ------------------------------------------------------------------

struct GruppeEingabe {
  int64_t id = 0;                  // 0: a new group
  std::optional<int64_t> fortlNr;  // none: kept (new: Null)
  QString sNummer, bezeichnung;    // empty: Null
  int64_t anzahl = 0;              // the copies asked for
  bool anzahlAendern = true;       // false (an existing group): its copies stay as stored
  std::vector<double> tueren;      // new group: door numbers whose cylinders the group opens
};

// Copies of a group key: in all and issued.
Eigenschluessel GruppenschluesselZaehlen(const db::Database& marina, int64_t gruppeId);
// The highest running number of the key groups (0 without groups).
int64_t HoechsteGruppenNummer(const db::Database& marina);

// The columns of a key group row its dialogs write (running number, key number,
// designation), as ZylinderStand does for a cylinder.
core::Satzstand GruppeStand(const db::Database& marina, int64_t gruppeId);

// Writes the group row and brings its copies to the number asked for (free copies deleted
// first by id), a new group with its copies and its SchlüsselZylinder rows for the cylinders
// of `tueren` (door numbers without a cylinder are skipped), in one transaction: AnzahlZuKlein
// or Fehlt write nothing; with `stand`, another workstation's change of the row since the
// dialog's fill throws db::Konflikt naming the group, nothing written. `id` receives the
// group's id (new: from the insert).
ZylinderErgebnis GruppeSpeichern(const db::Database& marina, const GruppeEingabe& e, int64_t* id,
                                 const core::Satzstand* stand = nullptr);

// --- reassigning a group key ---------------------------------------------------------------

// An entry of the group choice (AbfAllGroupKey): "1 Haupteingang / S-100", parts of Null left out.
struct GruppenWahl {
  int64_t id = 0;
  QString text;
};
std::vector<GruppenWahl> GruppenWahlLesen(const db::Database& marina);

// A cylinder the group opens, with its door number (not Null) and plan, and its list line
// ("3 Tor / HN", parts of Null left out).
struct GruppenZylinder {
  int64_t id = 0;
  QString tuer;
  int64_t planId = 0;
  QString zeile;
};
std::vector<GruppenZylinder> GruppenZylinderLesen(const db::Database& marina, int64_t gruppeId);

// Replaces the group's SchlüsselZylinder rows by the cylinders of the door numbers (numbers
// without a cylinder are passed over), in one transaction; false when the group is gone.
bool GruppeNeuZuweisen(const db::Database& marina, int64_t gruppeId, const std::vector<double>& tueren);

// --- key combinations ------------------------------------------------------------------------

// A cylinder of the key-combination query with the key groups that open it.
struct Kombination {
  int64_t zylinderId = 0;
  QString nummer;       // running number
  QString zylinderNr;   // cylinder number
  QString tuer;         // the door: the cylinder's designation
  QString plan;         // the designation of its plan
  QStringList gruppen;  // "1 Haupteingang / S-100", in locking-plan order
};

// The cylinders that exactly `anzahl` key groups open (not more, not fewer), in locking-plan
// order, as the locking plan's matrix marks them: a pair stored twice counts once, a link to a
// cylinder or group that is gone counts not.
std::vector<Kombination> KombinationenLesen(const db::Database& marina, int anzahl);

// --- text exports ----------------------------------------------------------------------------

// The cylinders (fields 0 to 9 of AbfSpZyl) and the key groups (fields 0 to 2 of AbfSpKey) as
// the text export file (see TextExportieren); `anzahl` the lines written, none: no file.
bool ZylinderExportieren(const db::Database& marina, const QString& pfad, int64_t* anzahl, QString* fehler);
bool SchluesselgruppenExportieren(const db::Database& marina, const QString& pfad, int64_t* anzahl, QString* fehler);

// --- sp.ini --------------------------------------------------------------------------------

constexpr int kSpIniZeilen = 26;

// The 26 values with the defaults for a missing or damaged file or an empty line: columns
// 80 pixels, no row heights and no vertical split (empty: the window fits them to the
// key-group table's headings), horizontal split 30, colours white, 0, size 8535 x 6960
// twips, state 0.
QStringList SpIniStandard();
// Reads sp.ini of the program directory; missing: the defaults. `unlesbar` is set (and the
// defaults returned) when the file exists but cannot be read: it is never written back. A
// damaged file (fewer than 26 items among them) gives the defaults, a value that is no number
// its default, an empty one too, both with `fehler` naming the file (the plan writes it anew
// as it closes).
QStringList SpIniLesen(const QString& programmverzeichnis, bool* unlesbar = nullptr, QString* fehler = nullptr);
// The seven lines of the project head (ph.ini of the data directory) the locking part prints;
// none when the file is missing, and when it is damaged (fewer than seven lines among them),
// then with `meldung` naming it.
constexpr int kProjektkopfZeilen = 7;
QStringList ProjektkopfLesen(const QString& datenverzeichnis, QString* meldung);

// Writes the 26 values, one bare value a line.
bool SpIniSchreiben(const QString& programmverzeichnis, const QStringList& werte, QString* fehler);

// A split of sp.ini (lines 16 and 17): the integer, raised to 10 when smaller.
int TeilungAusText(const QString& text);

// The vertical split (line 16) that leaves `raum` twips of the key-group table above the
// splitter button in a client area `hoehe` twips high: at least 30 percent, at most 90.
int TeilungFuerRaum(double hoehe, double raum);

// The places of the window's controls (twips) for a client area W x H and the splits.
struct SchliessplanLayout {
  QRectF cell1, cell2, cell3, btnSwap, hScroll1, vScroll1, hScroll2, vScroll2, image1;
};
SchliessplanLayout LayoutBerechnen(double breite, double hoehe, int teilungX, int teilungY);
// The split after the splitter button was dragged by `weg` twips (positive: right or down);
// `knopf` is the button's left (or top), `ausdehnung` the client width (or height).
int TeilungNachZug(double knopf, double weg, double ausdehnung);

}  // namespace locking

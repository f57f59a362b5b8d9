/*
 * Reads the applicants still waiting for a berth into grid rows, writes panel edits back and gives
 * an applicant a berth. Column ordinals tie it together: grid columns, panel boxes, table names
 * and berth columns are mapped through them. One pass of WartendeLesen fills both the rows and the
 * record of what was shown; changing, deleting and assigning can then compare that record with the
 * stored row before they write. Expected refusals of an assignment come back as text, while
 * conflicts and database errors are thrown.
 */
#include "waitinglist/model/Warteliste.h"

#include "berth/model/Datenblatt.h"
#include "core/model/Breitendatei.h"
#include "db/Spalten.h"
#include "platform/db/Schema.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Vb.h"
#include "waitinglist/model/Anmeldung.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <optional>
#include <vector>

namespace waitinglist {

namespace {

// Applicant columns by ordinal, as the tables name them.
const char16_t* const kSpaltennamen[] = {u"ID",       u"Anrede",    u"Eingang",  u"Vorname",     u"Name",
                                         u"Adresse",  u"PLZ",       u"Ort",      u"Land",        u"Mobil",
                                         u"TelefonG", u"TelefonP",  u"BootsBreite", u"BootsLänge", u"Bootstyp",
                                         u"Tiefgang", u"EMail",     u"Bemerkung", u"ZugewiesenPlatzNr",
                                         u"ZugewiesenAm", u"Achtung"};

// Takes ordinals 0 to 20 without a bounds check. Ordinal 21 is asked for only where MitLand holds,
// and there the list's own names answer.
QString Spaltenname(int ordinal) { return QString::fromUtf16(kSpaltennamen[ordinal]); }
// The list's own names where its table has them (the relocation tables).
QString Spaltenname(const Liste& liste, int ordinal) {
  return ordinal < liste.spalten.size() ? liste.spalten.at(ordinal) : Spaltenname(ordinal);
}
// More than 21 names means that ordinal 21 exists: relocation list 1 has 22 columns, the last
// being Land.
bool MitLand(const Liste& liste) { return liste.spalten.size() > 21; }

// The quotes are needed because table names such as WL-Einheimische contain a hyphen. The alias of
// an attached file stays outside them, as in wlzuweisung."WL-Einheimische".
QString Tabelle(const QString& name, const QString& alias = QString()) {
  const QString t = u'"' + name + u'"';
  return alias.isEmpty() ? t : alias + u'.' + t;
}

namespace L = spalten::marina::Liegeplatz;

// The berth column each panel value goes to on an assignment, by applicant ordinal.
struct Ziel {
  int ordinal;
  db::Spaltenname spalte;
};
// Eingang (2) has no berth column here and is not carried over. The order of the entries sets only
// the order of the SET list, because each value is found by its ordinal.
const Ziel kBerthSpalten[] = {{1, L::Ad1Anrede},   {3, L::Ad1Vorname},   {4, L::Ad1Name},      {5, L::Ad1Strasse},
                              {6, L::Ad1PLZ},      {7, L::Ad1Ort},       {8, L::Ad1Land},      {11, L::Ad1TelP},
                              {10, L::Ad1TelG},    {9, L::Ad1Natel},     {16, L::Ad1EMail},    {17, L::Bemerkung},
                              {14, L::Schiffsart}, {12, L::BootsBreite}, {13, L::BootsLaenge}, {15, L::Tiefgang}};

// Attaches a database file to a connection for the time of one action.
class Anhang {
 public:
  Anhang(const db::Database& db, const QString& pfad, const QString& alias) : db_(db), alias_(alias) {
    db_.Attach(pfad, alias_);
  }
  ~Anhang() {
    // An exception leaving a destructor would end the program, so a failed detach is swallowed.
    try {
      db_.Detach(alias_);
    } catch (const db::Fehler&) {
      // the connection keeps the attachment until it closes; the transaction is over
    }
  }
  // A copy would detach the same alias a second time.
  Anhang(const Anhang&) = delete;
  Anhang& operator=(const Anhang&) = delete;

 private:
  db::Database db_;
  QString alias_;
};

}  // namespace

// Grid and table differ only in the first two data columns: grid column 1 shows Eingang (ordinal
// 2), column 2 Anrede (ordinal 1). Columns 3 to 17 keep their number, and column 19 holds the ID
// (ordinal 0). Callers must test for -1 before using the result as an index.
int OrdinalVonSpalte(int spalte) {
  if (spalte == 1) return 2;
  if (spalte == 2) return 1;
  if (spalte >= 3 && spalte <= 17) return spalte;
  if (spalte == kSpalteId) return 0;
  return -1;
}

QStringList Kopfzeile() {
  return {QString(),
          QStringLiteral("Eingang"),
          QStringLiteral("Anrede"),
          QStringLiteral("Vorname"),
          QStringLiteral("Name"),
          QStringLiteral("Adresse"),
          QStringLiteral("PLZ"),
          QStringLiteral("Ort"),
          QStringLiteral("Land"),
          QStringLiteral("Mobil"),
          QStringLiteral("Telefon G"),
          QStringLiteral("Telefon P"),
          QStringLiteral("B.Breite"),
          QStringLiteral("B.Länge"),
          QStringLiteral("B.type"),
          QStringLiteral("B.Tiefgang"),
          QStringLiteral("E-Mail"),
          QStringLiteral("Bemerkung                         []"),
          QString(),
          QString()};
}

// A table is read directly, a view by running its saved statement, which brings its own order.
// Assigned applicants are dropped here row by row, since the views return them too.
void WartendeLesen(const db::Database& warteliste, const Liste& liste, const std::vector<int>& ordinale,
                   const std::function<void(const std::vector<db::Value>&)>& zeile) {
  // the source's rows streamed straight on: a table in stored order, a view as saved
  const QString sql = warteliste.HatTabelle(liste.quelle)
                          ? QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Tabelle(liste.quelle))
                          : warteliste.QueryDefs(liste.quelle).SQL();
  constexpr int kPlatz = 18;  // the berth an applicant was given
  auto wartend = [&](const std::vector<db::Value>& w) {
    // Null alone means waiting; an empty text in this column would count as assigned.
    if (w[kPlatz].isNull()) zeile(w);
  };
  if (ordinale.empty()) {
    warteliste.Lesen(sql, {}, wartend);
  } else {
    // Column 18 is added even if the caller did not name it. Unread columns arrive as Null, so
    // without it assigned applicants would pass as waiting.
    std::vector<int> gelesen = ordinale;
    gelesen.push_back(kPlatz);
    warteliste.Lesen(sql, {}, gelesen, wartend);
  }
}

const std::vector<int>& Buchungsordinale() {
  static const std::vector<int> o{2, 3, 4, 5, 6, 7};
  return o;
}

// Names go in by the order of Buchungsordinale, and BuchungsstandZeile adds the values by the same
// order; the two match by position alone.
core::Listenstand Buchungsstand(const Liste& liste) {
  QStringList namen;
  for (int o : Buchungsordinale()) namen << Spaltenname(liste, o);
  return core::Listenstand(namen);
}

// The ID is the key, so a caller that names its columns to WartendeLesen must include ordinal 0
// besides the booking ones.
void BuchungsstandZeile(core::Listenstand& stand, const std::vector<db::Value>& w) {
  QList<db::Value> werte;
  for (int o : Buchungsordinale()) werte << w[static_cast<size_t>(o)];
  stand.Zeile(w[0], werte);
}

Listeninhalt ListeLesen(const db::Database& warteliste, const Liste& liste) {
  Listeninhalt inhalt;
  inhalt.gezeigt = Buchungsstand(liste);
  // the views show every column of their table in its order, and every row; the list keeps the
  // waiting ones: the copy of them comes from the same read
  inhalt.angezeigt = core::Gezeigt::Mitlesen(warteliste, liste.tabelle, QStringLiteral("ID"),
                                             db::Bezeichner(Spaltenname(liste, 18)) + QStringLiteral(" IS NULL"));
  const bool mitLand = MitLand(liste);
  int nummer = 0;
  // The empty ordinal list asks for all columns, which the copy in angezeigt needs.
  WartendeLesen(warteliste, liste, {}, [&](const std::vector<db::Value>& w) {
    BuchungsstandZeile(inhalt.gezeigt, w);
    inhalt.angezeigt.Zeile(w);
    Listenzeile& z = inhalt.zeilen.emplace_back();
    // Column 19 maps to ordinal 0, so the ID also lands in the row as text. Column 18 maps to -1
    // and is set from the flag below. A Null leaves its cell empty.
    for (int c = 1; c < kGridSpalten; ++c) {
      const int o = OrdinalVonSpalte(c);
      if (o < 0) continue;
      const db::Value& v = w[static_cast<size_t>(o)];
      if (!v.isNull()) z.zellen[static_cast<size_t>(c)] = v.toString();
    }
    z.achtung = !w[20].isNull() && w[20].toBool();
    if (z.achtung) z.zellen[kSpalteAchtung] = QStringLiteral("X");
    z.id = w[0].toLongLong();
    if (mitLand && !w[21].isNull()) z.land = w[21].toString();
    // Counts the waiting rows only, so skipped applicants leave no gaps in the numbering.
    z.zellen[0] = QString::number(++nummer);
  });
  inhalt.leereZeile = inhalt.zeilen.isEmpty() && liste.leereZeile;
  return inhalt;
}

QList<int> Entwurfsbreiten() {
  return {400, 1000, 700, 1200, 1400, 1800, 600, 1400, 600, 1200, 1200, 1200, 800, 800, 1200, 900, 1800, 3000};
}

Spaltenbreiten BreitenLaden(const QString& datenverzeichnis, const Listensatz& satz, QString* meldung) {
  Spaltenbreiten b;
  QStringList items;
  if (core::BreitenLesen(vb::DateiFinden(datenverzeichnis, satz.breitenDatei), kBreiten, &items, meldung,
                         core::BreitenFolge(QStringLiteral("„Beenden“")))) {
    b.items = items;
    for (const QString& i : items) b.breiten << i.toInt();
    b.ausDatei = true;
  } else {
    b.breiten = Entwurfsbreiten();
    // The texts are filled from the design widths as well, so both branches give one text per
    // column. None of them is "0", which would untick a switch.
    for (int w : b.breiten) b.items << QString::number(w);
  }
  return b;
}

bool BreitenSpeichern(const QString& datenverzeichnis, const Listensatz& satz, const QList<int>& breiten,
                      QString* fehler) {
  // Widths beyond the first 18 are cut off, so a caller may pass those of all grid columns.
  return core::BreitenSchreiben(vb::DateiFinden(datenverzeichnis, satz.breitenDatei), breiten.mid(0, kBreiten), fehler);
}

Angaben AngabenAusZeile(const Listenzeile& zeile) {
  Angaben a;
  // Ordinals 1 to 17 are each met once, with the first two crossing: cell 1 (Eingang) fills box 2,
  // cell 2 (Anrede) fills box 1.
  for (int c = 1; c <= 17; ++c) a[OrdinalVonSpalte(c)] = zeile.zellen[static_cast<size_t>(c)];
  a.achtung = zeile.zellen[kSpalteAchtung] == QStringLiteral("X");
  return a;
}

db::Value TextOderNull(const QString& text) { return text.isEmpty() ? db::Value() : db::Value(text); }

// A default Liste serves here for the plain applicant names.
QStringList Aenderungsspalten() { return Aenderungsspalten(Liste()); }

QStringList Aenderungsspalten(const Liste& liste) {
  QStringList s;
  for (int o = 1; o <= 17; ++o) s << Spaltenname(liste, o);
  s << Spaltenname(liste, 20);
  if (MitLand(liste)) s << Spaltenname(liste, 21);
  return s;
}

core::Satzstand AenderungsStand(const core::Gezeigt& gezeigt, const db::Database& warteliste, const Liste& liste,
                                qint64 id) {
  // with the berth an applicant was given: one assigned elsewhere since is no longer the row shown
  return gezeigt.Satz(warteliste, db::Value(id), Aenderungsspalten(liste) << Spaltenname(liste, 18));
}

// Trimming removes the gap left by a missing first name: "Gesuchsteller Muster " becomes
// "Gesuchsteller Muster".
QString Gesuchstellername(const core::Gezeigt& gezeigt, const Liste& liste, qint64 id) {
  const db::Value k(id);
  return (QStringLiteral("Gesuchsteller ") + gezeigt.Wert(k, Spaltenname(liste, 4)).toString() + u' ' +
          gezeigt.Wert(k, Spaltenname(liste, 3)).toString())
      .trimmed();
}

void Aendern(const db::Database& warteliste, const Liste& liste, qint64 id, const Angaben& angaben,
             core::Satzstand* stand) {
  // The conflict check runs only if the copy holds a row and that row is this applicant; otherwise
  // the write goes ahead without a comparison.
  const bool geprueft = stand && stand->Gemerkt() && stand->Schluessel() == db::Value(id);
  // with the row as the click showed it only the boxes changed since are checked: an old
  // stored value never blocks another change
  std::optional<Angaben> gezeigt;
  if (geprueft) {
    gezeigt.emplace();
    for (int o = 1; o <= 17; ++o) (*gezeigt)[o] = stand->Wert(Spaltenname(liste, o)).toString();
  }
  // Checked before the transaction opens, so a refused text touches nothing.
  if (const QString m = ExportfelderPruefen(liste, angaben, gezeigt ? &*gezeigt : nullptr); !m.isEmpty())
    throw db::Fehler(m);
  QStringList setzen;
  QList<db::Value> werte;
  for (int o = 1; o <= 17; ++o) {
    // Each placeholder added to setzen needs its value added to werte in the same step, as they
    // are bound by position.
    setzen << u'"' + Spaltenname(liste, o) + QStringLiteral("\" = ?");
    werte << TextOderNull(angaben[o]);
  }
  setzen << QStringLiteral("Achtung = ?");
  werte << db::Value(angaben.achtung);
  if (MitLand(liste)) {
    setzen << u'"' + Spaltenname(liste, 21) + QStringLiteral("\" = ?");
    werte << TextOderNull(angaben.land);
  }
  // The ID comes last because the WHERE placeholder follows all those of the SET list.
  werte << db::Value(id);
  // Opened before the check, so that comparing and writing belong to one transaction. Each throw
  // below leaves it without a commit.
  db::Transaktion t(warteliste);
  if (geprueft) stand->Pruefen(warteliste, QStringLiteral("Gesuchsteller ") + angaben[4] + u' ' + angaben[3]);
  if (warteliste.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?").arg(Tabelle(liste.tabelle), setzen.join(u", ")),
                         werte) == 0)
    throw db::Geloescht();
  if (geprueft) {
    // The new copy is read inside the transaction, so it holds this write and not a later one. It
    // replaces the caller's copy only after the commit; if that throws, the old copy stays.
    core::Satzstand neu = stand->Nachgelesen(warteliste);
    t.commit();
    *stand = std::move(neu);
  } else {
    t.commit();
  }
}

void Loeschen(const db::Database& warteliste, const Liste& liste, qint64 id, const core::Gezeigt& gezeigt) {
  gezeigt.Loeschen(warteliste, db::Value(id), Gesuchstellername(gezeigt, liste, id));
}

QString FreienPlatzPruefen(const db::Database& marina, int64_t id, QString* platzNr) {
  db::Recordset platz = marina.OpenRecordset(QStringLiteral("SELECT Belegung, PlatzNr FROM Liegeplatz WHERE ID = ?"),
                                             {db::Value(static_cast<qint64>(id))}, db::Art::Snapshot);
  // The reasons are tested in turn: berth gone, not free, no number. platzNr is set only when all
  // three pass, and may be null if the caller needs just the answer.
  if (platz.Eof()) return QStringLiteral("Der Liegeplatz ist nicht mehr vorhanden; es wurde nichts zugewiesen.");
  if (platz(0).toString() != QStringLiteral("P-Frei")) return QStringLiteral("Platz muss zuerst Freigestellt werden !");
  const db::Value nr = platz(1);
  if (nr.isNull() || nr.toString().isEmpty())
    return QStringLiteral("Der Liegeplatz hat keine Platznummer; es wurde nichts zugewiesen.");
  if (platzNr) *platzNr = nr.toString();
  return {};
}

QString Zuweisen(const db::Database& marina, const QString& datenverzeichnis, const Listensatz& satz,
                 const Liste& liste, const Zuweisung& z) {
  const QString pfad = vb::DateiFinden(datenverzeichnis, satz.datenbank);
  if (!QFileInfo::exists(pfad)) return QStringLiteral("Die Datei %1 fehlt; es wurde nichts zugewiesen.").arg(satz.datenbank);
  const QString alias = QStringLiteral("wlzuweisung");
  // Must be declared before the transaction: destructors run in reverse order, so on each return
  // the transaction ends first and the file is detached after it.
  Anhang anhang(marina, pfad, alias);
  db::Transaktion t(marina);
  QString platzNr;
  // Asked again within the transaction, because the berth may have been taken since the sheet was
  // opened. This return and those below leave without a commit.
  if (const QString grund = FreienPlatzPruefen(marina, z.liegeplatzId, &platzNr); !grund.isEmpty()) return grund;
  db::Recordset gesuch = marina.OpenRecordset(
      QStringLiteral("SELECT ZugewiesenPlatzNr FROM %1 WHERE ID = ?").arg(Tabelle(liste.tabelle, alias)),
      {db::Value(z.anmeldungId)}, db::Art::Snapshot);
  // A berth number already stored means another assignment came first.
  if (gesuch.Eof() || !gesuch(0).isNull())
    return QStringLiteral("Der Gesuchsteller ist nicht mehr in der Warteliste (gelöscht oder bereits zugewiesen).");
  gesuch.Close();
  // the applicant as the list showed him: one changed elsewhere since gets no berth
  if (z.gezeigt)
    z.gezeigt->Angehaengt(alias).Pruefen(marina, db::Value(z.anmeldungId),
                                         Gesuchstellername(*z.gezeigt, liste, z.anmeldungId), QStringLiteral("zugewiesen"));

  QStringList setzen;
  QList<db::Value> werte;
  std::vector<berth::Platzwert> neu;
  // The same texts are collected twice: as bound values for the UPDATE and, with their column
  // numbers, in neu for the export check. If only the name box is filled, only the name column is
  // set.
  for (const Ziel& ziel : kBerthSpalten) {
    const QString& text = z.angaben[ziel.ordinal];
    if (text.isEmpty()) continue;  // an empty box leaves the berth's value
    setzen << ziel.spalte.name.toString() + QStringLiteral(" = ?");
    werte << db::Value(text);
    neu.push_back({ziel.spalte.nr, text});
  }
  // the tenant's name and address go into the yearly export: what it cannot hold stays out (the
  // berth has its number: FreienPlatzPruefen)
  if (QString m = berth::PlatzExportPruefen(platzNr, QString(), neu); !m.isEmpty()) return m;
  // These three are always set, in the order in which the next line adds their values; the berth's
  // ID follows last for the WHERE.
  setzen << QStringLiteral("Belegung = ?") << QStringLiteral("Status = ?") << QStringLiteral("EinbuchDatum = ?");
  werte << db::Value(QStringLiteral("P-Belegt")) << db::Value(liste.kategorie) << db::Value(z.heute);
  werte << db::Value(static_cast<qint64>(z.liegeplatzId));
  marina.Execute(QStringLiteral("UPDATE Liegeplatz SET %1 WHERE ID = ?").arg(setzen.join(u", ")), werte);
  // Storing the number takes the applicant off the list, since WartendeLesen keeps only rows with
  // Null there. Both updates run on the marina connection, so one commit covers them.
  marina.Execute(QStringLiteral("UPDATE %1 SET ZugewiesenPlatzNr = ?, ZugewiesenAm = ? WHERE ID = ?")
                     .arg(Tabelle(liste.tabelle, alias)),
                 {db::Value(platzNr), db::Value(z.heute), db::Value(z.anmeldungId)});
  t.commit();
  return {};
}

QDate DatumLesen(const QString& text) { return vb::DatumPunkt(text); }

bool IstBetrag(const QString& text, double* wert) {
  static const QRegularExpression muster(QStringLiteral("^\\s*-?\\d+([.,]\\d+)?\\s*$"));
  if (!muster.match(text).hasMatch()) return false;
  bool ok = false;
  const double w = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
  if (ok && wert) *wert = w;
  return ok;
}

}  // namespace waitinglist

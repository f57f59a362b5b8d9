/*
 * Moves a berth row between its table and a sheet's controls, driven by binding tables that pair a
 * control with a column and its fill and save rules. Lesen seeks the row by key, fills the control
 * values and keeps a copy of the stored columns; Schreiben takes that copy back, compares it with
 * the row inside a transaction, and on success replaces it with the newly stored values. So a
 * sheet has to read before it writes and pass the same copy on from write to write. Both work on
 * one table recordset that is opened at first use and kept. The rest are single-row look-ups for
 * paging and search, and checks on dates and export fields that touch no berth row.
 */
#include "berth/model/Datenblatt.h"

#include "core/model/Exportfeld.h"
#include "core/schema/MarinaSchema.h"
#include "db/Spalten.h"
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <vector>

namespace berth {

namespace {

namespace L = spalten::marina::Liegeplatz;
using F = Fuellregel;
using S = Speicherregel;

// The saved columns speiQui writes (of the others it writes none); boxrefresh writes every
// saved column but FreiZurVermietung, "Speichern" every saved column. By name, so a column
// added to the table joins no set unless it is named here.
constexpr db::Spaltenname kKurzSpalten[] = {
    L::Kennzeichen, L::BootsType, L::Schiffsart, L::Bootsname, L::BootsBreite, L::BootsLaenge, L::Tiefgang, L::PS,
    L::ZeitraumBis, L::Winterliegeplatz, L::GastBelegt, L::Bezahlt, L::Bemerkung, L::WinterGenutzt, L::AZuschlag,
    L::GebuehrenKennzahl, L::PStrasse, L::PPlz, L::POrt, L::PTelefon, L::PFax, L::PMail, L::PNation, L::PLand, L::Strom,
    L::Wasser, L::WLAN, L::Stromart, L::Jahresgebuehr, L::ObjNr, L::GebAbzug, L::FolgNr, L::TarifBez,
    L::Schifferpatent, L::Schiffsausweis, L::Betankung, L::SegelNr, L::Gewicht, L::PAnrede, L::PTelG, L::PMobil,
    L::PlatzBreiteGem, L::VertragsBeginn, L::VertragsEnde, L::Zone, L::Status, L::Ad1Vorname, L::Ad1Name,
    L::Ad1Strasse, L::Ad1PLZ, L::Ad1Ort, L::Ad1Land, L::Ad1TelP, L::Ad1TelG, L::Ad1Natel, L::Ad1EMail, L::Ad1Fax,
    L::Ad1GebDatum, L::Ad2Vorname, L::Ad2Name, L::Ad2Strasse, L::Ad2PLZ, L::Ad2Ort, L::Ad2Land, L::Ad2TelP, L::Ad2TelG,
    L::Ad2Natel, L::Ad2EMail, L::Ad2Fax, L::Ad2GebDatum, L::Ad1Anrede, L::Ad2Anrede, L::SanAnlage, L::KranBatch,
    L::StegBatch, L::KranSchluessel, L::StegSchluessel, L::ReGleichAd1, L::ReGleichAd2, L::Ad3Vorname, L::Ad3Name,
    L::Ad3Strasse, L::Ad3PLZ, L::Ad3Ort, L::Ad3Land, L::Ad3Anrede};
// Compares column numbers, so the order of the names in the list has no meaning.
constexpr bool kurzSpalte(db::Spaltenname s) {
  for (const db::Spaltenname& k : kKurzSpalten)
    if (k.nr == s.nr) return true;
  return false;
}
// Derives the write sets of a binding from its column, so the table below need not state them.
// Kennzeichen, being in the short list, gets 1|2|4 = 7; Netto, which is not, gets 1|2 = 3;
// FreiZurVermietung gets 1 alone. A binding with the rule Keine gets 0 and is skipped by every
// write, though it is still filled.
constexpr unsigned saetze(db::Spaltenname s, S regel) {
  if (regel == S::Keine) return 0;
  return kSpeichern | (s.nr != L::FreiZurVermietung.nr ? kRueckschreiben : 0u) | (kurzSpalte(s) ? kKurz : 0u);
}
// Leaves nurGeaendert at false, so a write of a set stores all of that set's bindings in this
// table, changed or not. Schreiben relies on this when it keeps the binding list per set.
constexpr Bindung B(const char16_t* name, db::Spaltenname s, F f, S r) { return Bindung{name, s, f, r, saetze(s, r)}; }
constexpr Bindung T(const char16_t* name, db::Spaltenname s) { return B(name, s, F::Text, S::Text); }

// Row order is fill order. The number rule applies to display and is combined here with the save
// rule Text or Keine: a boat width goes back as the text in the box. Column 23 has no row here;
// reading and writing treat it separately.
const Bindung kBindungen[] = {
    B(u"Check2", L::GastBelegt, F::Wahr, S::MinusEins),
    B(u"Check4", L::Bezahlt, F::Wahr, S::MinusEins),
    B(u"Check3", L::Winterliegeplatz, F::Wahr, S::MinusEins),
    B(u"Check5", L::WinterGenutzt, F::Wahr, S::MinusEins),
    B(u"Check1", L::Strom, F::Wahr, S::MinusEins),
    B(u"Check6", L::Wasser, F::Wahr, S::MinusEins),
    B(u"Check7", L::WLAN, F::Wahr, S::MinusEins),
    B(u"Check23", L::Verrechnen, F::Vorhanden, S::MinusEins),
    B(u"Text90", L::BeKO, F::Text, S::Keine),
    T(u"Text67", L::Freistellung),
    B(u"Text12", L::PlatzNr, F::Text, S::Keine),
    B(u"Combo9", L::PlatzBreite, F::Zahl, S::Keine),
    B(u"Combo10", L::PlatzLaenge, F::Zahl, S::Keine),
    B(u"Combo11", L::PlatzTiefgang, F::Zahl, S::Keine),
    T(u"Combo1", L::Schiffsart),
    T(u"Combo2", L::PS),
    T(u"Text55", L::BootsType),
    T(u"Text3", L::Bootsname),
    B(u"Combo4", L::BootsBreite, F::Zahl, S::Text),
    B(u"Combo5", L::BootsLaenge, F::Zahl, S::Text),
    B(u"Combo6", L::Tiefgang, F::Zahl, S::Text),
    T(u"Text4", L::PStrasse),
    T(u"Text5", L::PPlz),
    T(u"Text6", L::POrt),
    T(u"Text7", L::PNation),
    T(u"Text8", L::PLand),
    T(u"Text9", L::PTelefon),
    T(u"Text11", L::PFax),
    T(u"Text15", L::PMail),
    T(u"Text14", L::Kennzeichen),
    T(u"Text16", L::AZuschlag),
    T(u"Text17", L::GebAbzug),
    T(u"Text13", L::ZeitraumBis),
    T(u"Combo12", L::Stromart),
    T(u"Text19", L::Bemerkung),
    T(u"Combo8", L::GebuehrenKennzahl),
    T(u"Text25", L::SegelNr),
    B(u"Combo7", L::Gewicht, F::Zahl, S::Text),
    T(u"Combo13", L::PAnrede),
    T(u"Combo15", L::TarifBez),
    T(u"Text27", L::PTelG),
    T(u"Text26", L::PMobil),
    T(u"Text28", L::PlatzBreiteGem),
    T(u"Combo16", L::Status),
    T(u"Text31", L::Ad1Vorname),
    T(u"Text32", L::Ad1Name),
    T(u"Text33", L::Ad1Strasse),
    T(u"Text34", L::Ad1PLZ),
    T(u"Text35", L::Ad1Ort),
    T(u"Text36", L::Ad1Land),
    T(u"Text37", L::Ad1TelP),
    T(u"Text38", L::Ad1TelG),
    T(u"Text39", L::Ad1Natel),
    T(u"Text40", L::Ad1EMail),
    T(u"Text41", L::Ad1Fax),
    T(u"Text42", L::Ad1GebDatum),
    T(u"Text43", L::Ad2Vorname),
    T(u"Text44", L::Ad2Name),
    T(u"Text45", L::Ad2Strasse),
    T(u"Text46", L::Ad2PLZ),
    T(u"Text47", L::Ad2Ort),
    T(u"Text48", L::Ad2Land),
    T(u"Text49", L::Ad2TelP),
    T(u"Text50", L::Ad2TelG),
    T(u"Text51", L::Ad2Natel),
    T(u"Text52", L::Ad2EMail),
    T(u"Text53", L::Ad2Fax),
    T(u"Text54", L::Ad2GebDatum),
    T(u"Combo17", L::Ad1Anrede),
    T(u"Combo18", L::Ad2Anrede),
    T(u"Combo19", L::Ad3Anrede),
    T(u"Text58", L::Ad3Vorname),
    T(u"Text59", L::Ad3Name),
    T(u"Text60", L::Ad3Strasse),
    T(u"Text61", L::Ad3PLZ),
    T(u"Text62", L::Ad3Ort),
    T(u"Text63", L::Ad3Land),
    T(u"Text80", L::Ad3TelP),
    T(u"Text81", L::Ad3TelG),
    T(u"Text82", L::Ad3Natel),
    T(u"Text83", L::Ad3EMail),
    T(u"Text84", L::Ad3Fax),
    T(u"Text85", L::Ad3GebDatum),
    T(u"Text86", L::PKWKennz1),
    T(u"Text87", L::PKWKennz2),
    T(u"Text88", L::PKWKennz3),
    T(u"Text89", L::PKWKennz4),
    B(u"Check19", L::ParkKarte1, F::Vorhanden, S::Eins),
    B(u"Check20", L::ParkKarte2, F::Vorhanden, S::Eins),
    B(u"Check21", L::ParkKarte3, F::Vorhanden, S::Eins),
    B(u"Check22", L::ParkKarte4, F::Vorhanden, S::Eins),
    B(u"Text64", L::Netto, F::Zahl, S::Text),
    T(u"Combo20", L::TmAnrede),
    T(u"Text68", L::TmVorname),
    T(u"Text69", L::TmName),
    T(u"Text70", L::TmStrasse),
    T(u"Text71", L::TmPLZ),
    T(u"Text72", L::TmOrt),
    T(u"Text73", L::TmLand),
    T(u"Text74", L::TmTelefon),
    T(u"Text75", L::TmGebDatum),
    T(u"Text76", L::TmKennzeichen),
    T(u"Text77", L::TmSegelNr),  // the exemption's begin day (stored name kept)
    T(u"Text78", L::TmEMail),
    B(u"Check18", L::Achtung, F::Vorhanden, S::Ausruf),
    T(u"Text79", L::NotizHM),
    T(u"Text30", L::Gekuendet),
    B(u"Check17", L::FreiZurVermietung, F::Vorhanden, S::Eins),
    B(u"Text56", L::Zone, F::Zahl, S::Text),
    T(u"Text57", L::VertragsEnde),
    T(u"Text66", L::VertragsBeginn),
    B(u"Check8", L::Schifferpatent, F::Vorhanden, S::X),
    B(u"Check15", L::ReGleichAd1, F::Wahr, S::MinusEins),
    B(u"Check16", L::ReGleichAd2, F::Wahr, S::MinusEins),
    B(u"Check10", L::SanAnlage, F::Wahr, S::MinusEins),
    B(u"Check11", L::KranBatch, F::Wahr, S::MinusEins),
    B(u"Check12", L::StegBatch, F::Wahr, S::MinusEins),
    B(u"Check13", L::KranSchluessel, F::Wahr, S::MinusEins),
    B(u"Check14", L::StegSchluessel, F::Wahr, S::MinusEins),
    B(u"Check9", L::Schiffsausweis, F::Vorhanden, S::X),
    T(u"Combo14", L::Betankung),
    B(u"Text29", L::Steg, F::Text, S::Keine),
    T(u"Text20", L::ObjNr),
    T(u"Text21", L::FolgNr),
    T(u"Text18", L::Jahresgebuehr),
};

QString text(const db::Value& v) { return v.isNull() ? QString() : v.toString(); }

// Opens on the first read or write and returns at once afterwards, so the recordset keeps its
// index between calls. The index has to be set before any Seek, because Seek compares its value
// with the current index, here the berth's key.
void tabelleOeffnen(const db::Database& marina, db::Recordset& tabelle) {
  if (tabelle.isOpen()) return;
  tabelle = marina.OpenRecordset(QStringLiteral("Liegeplatz"));
  tabelle.setIndex(QStringLiteral("PrimaryKey"));
}

// The controls' values by the fill rules of the table, from the row the recordset stands on.
void werteFuellen(const db::Recordset& r, std::span<const Bindung> tabelle, Blattwerte& w) {
  // The table's size is an upper bound for the texts, as the check boxes go into the other hash.
  w.text.reserve(static_cast<qsizetype>(tabelle.size()));
  for (const Bindung& b : tabelle) {
    const db::Value v = r(b.spalte.nr);
    const QString name = b.name();
    // A control lands in one of the two hashes, by its fill rule. Looking it up in the other gives
    // the default, empty text or false, which werteSetzen depends on.
    switch (b.fuellen) {
      case F::Text: w.text.insert(name, text(v)); break;
      case F::Zahl: w.text.insert(name, ZweiStellen(text(v))); break;
      case F::Wahr: w.haken.insert(name, IstWahr(v)); break;
      case F::Vorhanden: w.haken.insert(name, !v.isNull()); break;
    }
  }
}

// The bindings a write of the set writes. `gefuellt` decides the bindings written only when
// changed (without it they are written like the others): of several on one column the one
// changed last.
std::vector<const Bindung*> zuSchreiben(std::span<const Bindung> tabelle, unsigned satz, const Blattwerte& w,
                                        const Blattwerte* gefuellt) {
  // Reads through gefuellt without a test, so it may be called only where the caller has checked
  // that pointer.
  auto geaendert = [&](const Bindung& b, const QString& name) {
    return b.istHaken() ? w.haken.value(name) != gefuellt->haken.value(name)
                        : w.text.value(name) != gefuellt->text.value(name);
  };
  std::vector<const Bindung*> liste;
  // Holds one winner per column number, so two controls on the same column cannot both be written
  // from here.
  QHash<int, const Bindung*> zuletzt;  // per column: the changed control changed last
  for (const Bindung& b : tabelle) {
    if (!(b.saetze & satz)) continue;
    if (b.nurGeaendert && gefuellt) {
      const QString name = b.name();
      if (!geaendert(b, name)) continue;
      const Bindung* bisher = zuletzt.value(b.spalte.nr);
      // On equal counters the later row of the table wins, and a control without a counter entry
      // counts as 0. With two changed controls on one column at 3 and 5, the one at 5 is stored
      // whichever comes first in the table.
      if (!bisher || w.stand.value(name) >= w.stand.value(bisher->name())) zuletzt.insert(b.spalte.nr, &b);
      continue;
    }
    liste.push_back(&b);
  }
  // The hash gives no fixed order, which does no harm because each entry has a different column.
  // Coming last, a changed control also overrides an unconditional binding on the same column when
  // the values are set one after another.
  for (const Bindung* b : zuletzt) liste.push_back(b);
  return liste;
}

// The copy a sheet keeps, before it is filled: of every column a binding of the table saves,
// and of column 23. The binding tables are fixed, so each one's is made once.
const core::Satzstand& leererStand(std::span<const Bindung> tabelle) {
  // Keyed by the address of a table's first row, not by its length: a table must stay at its
  // address for the whole run, and two spans with the same start would share one entry. The result
  // refers into this hash, so a caller should copy it before another table is added.
  static QHash<const Bindung*, core::Satzstand> gemacht;
  auto it = gemacht.find(tabelle.data());
  if (it == gemacht.end()) {
    // Column 23 is put in by hand because Schreiben derives it from a name instead of taking it
    // from a control; without it here the copy would have nothing to compare that column with.
    QStringList spalten{L::Belegung.name.toString()};
    for (const Bindung& b : tabelle)
      if (b.saetze) spalten << b.spalte.name.toString();
    it = gemacht.insert(tabelle.data(), core::Satzstand(QStringLiteral("Liegeplatz"), L::ID.name.toString(), spalten));
  }
  return *it;
}

// The write of one berth row inside the caller's transaction: the row of `stand` found by
// its key, the written columns compared with the copy, the values assigned by `setzen`,
// Update; `neu` then holds the copy with the written columns as stored.
Datenblattdaten::Ergebnis zeileSchreiben(const db::Database& marina, db::Recordset& tabelle, const core::Satzstand& stand,
                                         const QStringList& spalten, const std::function<void()>& setzen,
                                         core::Satzstand* neu) {
  // The recordset is shared by all reads and writes of this object, so its position from an
  // earlier call means nothing and the row is sought anew.
  tabelle.Seek(QStringLiteral("="), {stand.Schluessel()});
  if (tabelle.NoMatch()) return Datenblattdaten::Ergebnis::Fehlt;
  try {
    // The check runs before Edit, so a conflict thrown here leaves no edit open on the recordset.
    // It is not caught in this function: it passes through the caller's transaction, which then
    // ends without a commit.
    stand.Pruefen(marina, Liegeplatzname(text(tabelle(L::PlatzNr)), text(tabelle(L::RNummer))), spalten);
  } catch (const db::Geloescht&) {
    return Datenblattdaten::Ergebnis::Fehlt;  // the sheets say so naming the berth
  }
  tabelle.Edit();
  try {
    setzen();
    tabelle.Update();
  } catch (...) {
    // The recordset outlives this call. An edit left open after a refused value would still be
    // pending when the next read or write uses it, so it is dropped before the error goes on.
    if (tabelle.EditMode() != db::Recordset::EditModus::Keiner) tabelle.CancelUpdate();
    throw;
  }
  *neu = stand.Nachgelesen(marina, spalten);
  // neu is filled on this path alone; with Fehlt or an exception the caller must not use it.
  return Datenblattdaten::Ergebnis::Geschrieben;
}

// Several bindings may share a column; it is then compared and read back once.
QStringList spaltenVon(const std::vector<const Bindung*>& bindungen) {
  QStringList spalten;
  for (const Bindung* b : bindungen) spalten << b->spalte.name.toString();
  spalten.removeDuplicates();
  return spalten;
}

void werteSetzen(db::Recordset& r, const std::vector<const Bindung*>& bindungen, const Blattwerte& w) {
  for (const Bindung* b : bindungen) {
    const QString name = b->name();
    // Both look-ups are made for every control, and the one that does not fit its kind yields the
    // default. The save rule decides which of the two counts.
    r.setValue(b->spalte.nr, Speicherwert(b->speichern, w.text.value(name), w.haken.value(name)));
  }
}

}  // namespace

std::span<const Bindung> Datenblattbindungen() { return kBindungen; }

// Searches from the front of the table. The pointer refers to static storage and stays valid; a
// name the table does not have gives nullptr, which the caller must test.
const Bindung* BindungZu(QStringView steuerelement) {
  for (const Bindung& b : kBindungen)
    if (b.steuerelement == steuerelement) return &b;
  return nullptr;
}

// Counts bindings, not distinct columns, so the result is the number of columns as long as no
// column has two saved rows in the table. Column 23 adds one, except in the short set, which
// leaves it alone.
int SpaltenImSatz(Schreibsatz satz) {
  int n = satz == kKurz ? 0 : 1;  // column 23
  for (const Bindung& b : kBindungen)
    if (b.saetze & satz) ++n;
  return n;
}

// The test goes by the kind of the stored value, since the same column may hold a yes/no, a number
// or a text. Only -1 and 1 count among numbers, so 2 is false. Texts are trimmed and compared
// without regard to case, so " wahr " is true while "-1.0" is not.
bool IstWahr(const db::Value& v) {
  switch (v.art()) {
    case db::Value::Art::JaNein: return v.toBool();
    case db::Value::Art::Ganzzahl:
    case db::Value::Art::Zahl: return v.toDouble() == -1.0 || v.toDouble() == 1.0;
    case db::Value::Art::Text: {
      const QString t = v.toString().trimmed();
      return t == u"-1" || t == u"1" || t.compare(u"Wahr", Qt::CaseInsensitive) == 0 ||
             t.compare(u"True", Qt::CaseInsensitive) == 0;
    }
    default: return false;
  }
}

// Changes what is shown, not the copy used for the conflict check, which is read from the stored
// values. A stored "2.5" shown as "2,50" therefore raises no conflict, but saving the sheet stores
// the text as shown.
QString ZweiStellen(const QString& text) {
  if (text.isEmpty()) return text;
  double wert = 0;
  if (!vb::ParseBetrag(text, &wert)) return text;
  return vb::Format(wert, QStringLiteral("0.00"));
}

// Text is not trimmed: a single blank is stored as a blank, and only a text of length zero becomes
// Null. For a check box the text is ignored, for a text box the tick.
db::Value Speicherwert(Speicherregel regel, const QString& text, bool haken) {
  switch (regel) {
    case S::Keine: return db::Value();
    case S::Text: return text.isEmpty() ? db::Value() : db::Value(text);
    case S::MinusEins: return haken ? db::Value(QStringLiteral("-1")) : db::Value();
    case S::X: return haken ? db::Value(QStringLiteral("X")) : db::Value();
    case S::Ausruf: return haken ? db::Value(QStringLiteral("!")) : db::Value();
    case S::Eins: return haken ? db::Value(QStringLiteral("1")) : db::Value();
  }
  // Reached only with a value outside the enumeration; every named rule returns above.
  return db::Value();
}

// Opens no table; the recordset waits for the first Lesen or Schreiben.
Datenblattdaten::Datenblattdaten(db::Database marina) : marina_(std::move(marina)) {}

// Puts "TG" into an empty Text14 after the fill. The copy in stand still holds what the row
// stores, so this default causes no conflict, yet the next save writes it to Kennzeichen unless
// the box is changed first. The overload taking a table does not add it.
std::optional<Liegeplatzsatz> Datenblattdaten::Lesen(int64_t id) const {
  std::optional<Liegeplatzsatz> s = Lesen(id, kBindungen);
  if (s && s->werte.text.value(QStringLiteral("Text14")).isEmpty())
    s->werte.text.insert(QStringLiteral("Text14"), QStringLiteral("TG"));
  return s;
}

std::optional<Liegeplatzsatz> Datenblattdaten::Lesen(int64_t id, std::span<const Bindung> tabelle) const {
  tabelleOeffnen(marina_, tabelle_);
  // the row shown and the copy the conflict check keeps come from one state of the file
  const db::Lesesperre lesen(marina_);
  // Everything from here to the return runs under the read lock. Were the copy taken outside it,
  // another workstation could write in between; the sheet would then show old values beside a
  // newer copy, and the next save would overwrite that change without a conflict.
  tabelle_.Seek(QStringLiteral("="), {db::Value(static_cast<qint64>(id))});
  if (tabelle_.NoMatch()) return std::nullopt;
  Liegeplatzsatz s;
  s.id = id;
  s.platzNr = text(tabelle_(L::PlatzNr));
  s.rNummer = text(tabelle_(L::RNummer));
  s.bereichId = tabelle_(L::BereichID).toLongLong();
  // Null is kept apart from the number 0 by leaving the optional empty.
  const db::Value lfd = tabelle_(L::LfdNr);
  if (!lfd.isNull()) s.lfdNr = lfd.toLongLong();
  s.platzArt = text(tabelle_(L::PlatzArt));
  const db::Spaltenname fotos[] = {L::Foto1, L::Foto2, L::Foto3, L::Foto4, L::Foto5};
  for (size_t i = 0; i < 5; ++i) s.fotos[i] = text(tabelle_(fotos[i]));
  s.belegung = text(tabelle_(L::Belegung));
  werteFuellen(tabelle_, tabelle, s.werte);
  // Copies the prepared, still empty copy for this table; Merken then loads this row's stored
  // values into it.
  s.stand = leererStand(tabelle);
  // under the same read lock as the row's fill: the stored row is the one shown
  if (!s.stand.Merken(marina_, db::Value(static_cast<qint64>(id)))) return std::nullopt;
  return s;
}

std::optional<Planzeile> Datenblattdaten::Plan(int64_t bereichId) const {
  db::Recordset r = marina_.OpenRecordset(QStringLiteral("SELECT ID, Bezeichnung, Kuerzel FROM Bereich WHERE ID = ?"),
                                          {db::Value(static_cast<qint64>(bereichId))}, db::Art::Snapshot);
  if (r.Eof()) return std::nullopt;
  // The positions follow the column order of the SELECT above; the two must be changed together.
  return Planzeile{r(0).toLongLong(), text(r(1)), text(r(2))};
}

qint64 Datenblattdaten::Anzahl() const {
  db::Recordset r = marina_.OpenRecordset(QStringLiteral("SELECT count(*) FROM Liegeplatz"), {}, db::Art::Snapshot);
  // No test for an empty result is needed: count(*) without grouping yields one row, with 0 for an
  // empty table.
  return r(0).toLongLong();
}

std::optional<int64_t> Datenblattdaten::NachLfdNr(int64_t lfdNr) const {
  // An equality test in SQL does not match Null, so berths without a running number are not found
  // here. Sorting by ID makes the choice among duplicates repeatable.
  db::Recordset r = marina_.OpenRecordset(QStringLiteral("SELECT ID FROM Liegeplatz WHERE LfdNr = ? ORDER BY ID LIMIT 1"),
                                          {db::Value(static_cast<qint64>(lfdNr))}, db::Art::Snapshot);
  if (r.Eof()) return std::nullopt;
  return r(0).toLongLong();
}

std::optional<int64_t> Datenblattdaten::NachPlatzNr(const QString& platzNr) const {
  // The binary collation makes the comparison exact whatever collation the column has: "a-12" does
  // not find "A-12".
  db::Recordset r = marina_.OpenRecordset(
      QStringLiteral("SELECT ID FROM Liegeplatz WHERE PlatzNr = ?1 COLLATE BINARY ORDER BY ID LIMIT 1"), {db::Value(platzNr)},
      db::Art::Snapshot);
  if (r.Eof()) return std::nullopt;
  return r(0).toLongLong();
}

std::optional<int64_t> Datenblattdaten::Erster() const {
  // The expression LfdNr IS NULL is 0 or 1 and sorts first, which moves rows without a number to
  // the end. For the numbers 5, Null and 2 the sort keys are (0,5), (1,Null) and (0,2), so the
  // berth numbered 2 comes back. If no row has a number, the lowest ID decides.
  db::Recordset r = marina_.OpenRecordset(
      QStringLiteral("SELECT ID FROM Liegeplatz ORDER BY (LfdNr IS NULL), LfdNr, ID LIMIT 1"), {}, db::Art::Snapshot);
  if (r.Eof()) return std::nullopt;
  return r(0).toLongLong();
}

QStringList Datenblattdaten::Platznummern() const {
  db::QueryDef q = marina_.QueryDefs(QStringLiteral("AbfRAUMsuche"));
  // Sets as many parameters as the saved query reports, so none is left without a value when it is
  // opened.
  for (int i = 0; i < q.ParameterCount(); ++i) q.setParameter(i, db::Value(QString()));
  db::Recordset r = q.OpenRecordset(db::Art::Snapshot);
  QStringList nummern;
  nummern.reserve(static_cast<int>(r.RecordCount()));
  for (; !r.Eof(); r.MoveNext()) {
    const db::Value v = r(0);
    if (!v.isNull()) nummern << v.toString();
  }
  return nummern;
}

// Runs in a fixed order: attach the extra files, open the transaction, write the berth, append the
// archive and note rows, commit, detach. Attaching them to the same connection lets one commit
// cover the berth and the rows in the other files.
Datenblattdaten::Ergebnis Datenblattdaten::Schreiben(core::Satzstand& stand, const Blattwerte& w, Schreibsatz satz,
                                                     const std::optional<Notizzeile>& notiz,
                                                     const QString& datenverzeichnis, QString* fehler,
                                                     const std::optional<core::MieterWerte>& archiv) const {
  const QString alias = QStringLiteral("notizen");
  const QString archivAlias = QStringLiteral("fs");
  bool angehaengt = false;
  bool archivAngehaengt = false;
  // Detaches only what this call attached, as the flags are set after each successful Attach. A
  // database error while detaching is swallowed so that it cannot replace the result of a write
  // that is already decided.
  const auto abhaengen = [&] {
    try {
      if (angehaengt) marina_.Detach(alias);
      if (archivAngehaengt) marina_.Detach(archivAlias);
    } catch (const db::Fehler&) {
    }
  };
  try {
    if (notiz) {
      // notizen.mdb is created complete when missing, then joins marina.mdb's transaction
      const QString pfad = vb::DateiFinden(datenverzeichnis, QStringLiteral("notizen.mdb"));
      db::Database::Open(pfad).Close();
      marina_.Attach(pfad, alias);
      angehaengt = true;
    }
    if (archiv) {
      const QString pfad = vb::DateiFinden(datenverzeichnis, QStringLiteral("freistellung.mdb"));
      db::Database::Open(pfad).Close();
      marina_.Attach(pfad, archivAlias);
      archivAngehaengt = true;
    }
    tabelleOeffnen(marina_, tabelle_);
    // which bindings and columns a set writes depends on the set alone: made once per set
    struct Satzspalten {
      std::vector<const Bindung*> bindungen;
      QStringList spalten;
    };
    // The bindings point into the static table, so they may be kept for the whole run.
    static QHash<unsigned, Satzspalten> jeSatz;
    auto it = jeSatz.find(satz);
    if (it == jeSatz.end()) {
      // Passing w here does not tie the kept list to the first caller's values: without a filled
      // state, and with no row written only when changed, zuSchreiben looks at the set alone. A
      // table row with nurGeaendert would still be written like the others by this overload.
      Satzspalten n{zuSchreiben(kBindungen, satz, w, nullptr), {}};
      n.spalten = spaltenVon(n.bindungen);
      // Column 23 must be in this list whenever the lambda below sets it, or it would be written
      // without being compared and would be missing from the refreshed copy.
      if (satz != kKurz) n.spalten << L::Belegung.name.toString();
      it = jeSatz.insert(satz, std::move(n));
    }
    const std::vector<const Bindung*>& bindungen = it->bindungen;
    const QStringList& spalten = it->spalten;
    Ergebnis e = Ergebnis::Geschrieben;
    core::Satzstand neu;
    {
      // The inner block ends the transaction's lifetime before the files are detached below.
      db::Transaktion t(marina_);
      e = zeileSchreiben(marina_, tabelle_, stand, spalten, [&] {
        // Runs between Edit and Update. Text32 is the box bound to Ad1Name: empty gives "P-Frei",
        // "Muster" gives "P-Belegt". Nothing is trimmed, so a lone blank counts as occupied.
        if (satz != kKurz)
          tabelle_.setValue(L::Belegung, db::Value(w.text.value(QStringLiteral("Text32")).isEmpty()
                                                       ? QStringLiteral("P-Frei")
                                                       : QStringLiteral("P-Belegt")));
        werteSetzen(tabelle_, bindungen, w);
      }, &neu);
      // If the berth row is gone, neither extra row is inserted and the transaction ends without a
      // commit.
      if (e == Ergebnis::Geschrieben) {
        if (archiv) core::MieterAnhaengen(marina_, archivAlias + QStringLiteral(".Mieter"), *archiv, QDate::currentDate());
        if (notiz) {
          marina_.Execute(QStringLiteral("INSERT INTO notizen.Protokoll (PlatzNr, Wer, Notiz, Datum) VALUES (?, ?, ?, ?)"),
                          {notiz->platzNr.isEmpty() ? db::Value() : db::Value(notiz->platzNr), db::Value(QStringLiteral("HM")),
                           notiz->notiz.isEmpty() ? db::Value() : db::Value(notiz->notiz), db::Value(notiz->datum)});
        }
        t.commit();
        // The caller's copy is replaced only after the commit. If the commit throws, it still
        // describes the row as it was read, and a second attempt compares against the right
        // values.
        stand = std::move(neu);
      }
    }
    abhaengen();
    return e;
  } catch (const db::Fehler& f) {
    if (fehler) *fehler = f.meldung();
    // The local transaction has already been unwound here, so a depth above 0 means the caller has
    // one open. The files then stay attached, since they may still be part of it.
    if (marina_.TransaktionsTiefe() == 0) abhaengen();
    // A conflict is also a db::Fehler, so the type of the caught object decides which result is
    // returned.
    return dynamic_cast<const db::Konflikt*>(&f) ? Ergebnis::Konflikt : Ergebnis::Fehler;
  }
}

// Unlike the other overload, it builds the binding list on every call, because the list depends on
// what was changed since the fill. It neither derives column 23 nor attaches files. With nothing
// changed the list can be empty; the row is still sought, so a deleted berth is reported as Fehlt.
Datenblattdaten::Ergebnis Datenblattdaten::Schreiben(core::Satzstand& stand, std::span<const Bindung> tabelle, unsigned satz,
                                                     const Blattwerte& w, const Blattwerte& gefuellt,
                                                     QString* fehler) const {
  try {
    tabelleOeffnen(marina_, tabelle_);
    const std::vector<const Bindung*> bindungen = zuSchreiben(tabelle, satz, w, &gefuellt);
    core::Satzstand neu;
    db::Transaktion t(marina_);
    const Ergebnis e = zeileSchreiben(marina_, tabelle_, stand, spaltenVon(bindungen),
                                      [&] { werteSetzen(tabelle_, bindungen, w); }, &neu);
    // Leaves without a commit; the caller's copy stays as it was.
    if (e != Ergebnis::Geschrieben) return e;
    t.commit();
    stand = std::move(neu);
    return Ergebnis::Geschrieben;
  } catch (const db::Konflikt& k) {
    // This handler has to stand before the one for db::Fehler, which would otherwise catch
    // conflicts too and report them as plain errors.
    if (fehler) *fehler = k.meldung();
    return Ergebnis::Konflikt;
  } catch (const db::Fehler& f) {
    if (fehler) *fehler = f.meldung();
    return Ergebnis::Fehler;
  }
}

bool KuendigungsdatumGueltig(const QString& text) {
  if (text.isEmpty()) return true;
  // The length is tested first, which makes the fixed positions below valid. Nothing is trimmed or
  // padded, so "1.3.2024" with its 8 characters is refused.
  if (text.size() != 10 || text[2] != u'.' || text[5] != u'.') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!text[i].isDigit()) return false;
  // Digits in the right places are not enough: "29.02.2024" is accepted, "29.02.2023" is not,
  // since that year has no such day.
  return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt()).isValid();
}

bool GeburtsdatumGueltig(const QString& text) {
  static const QRegularExpression datum(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})\\s*$"));
  const QRegularExpressionMatch m = datum.match(text);
  // Whatever does not have the shape of a date passes, including a three-digit year such as
  // "1.2.199".
  if (!m.hasMatch()) return true;
  const int tag = m.captured(1).toInt(), monat = m.captured(2).toInt();
  const int jahr = m.captured(3).toInt();
  // Goes by the number of digits typed, not by the value, so "0065" is the year 65 while "65" is
  // tried in both centuries.
  if (m.captured(3).size() == 4) return QDate(jahr, monat, tag).isValid();
  // a two-digit year: the day must exist in one of the two centuries it may mean
  return QDate(1900 + jahr, monat, tag).isValid() || QDate(2000 + jahr, monat, tag).isValid();
}

const char16_t* Exportfeldname(int spalte) {
  // the berth's columns of the exports' one list, by column number
  static const std::vector<const char16_t*> felder = [] {
    std::vector<const char16_t*> f;
    // The position in this list serves as the column number, so core::LiegeplatzSpalten has to
    // deliver the columns in the order of their numbers. Columns without an export field must keep
    // their place as nullptr; leaving them out would shift all that follow.
    for (const db::Spalte& s : core::LiegeplatzSpalten())
      f.push_back(core::Exportfeldname(core::Exportquelle::Liegeplatz, s.name));
    return f;
  }();
  // A number outside the table gives the same nullptr as a column that is not exported, so callers
  // need one test.
  return spalte >= 0 && static_cast<size_t>(spalte) < felder.size() ? felder[static_cast<size_t>(spalte)] : nullptr;
}

// Drops the values of columns the export does not take and keeps the order of the others, which
// decides whose message comes first. Platzwert holds references, so the texts it names must live
// until this call returns.
QString PlatzExportPruefen(const QString& platzNr, const QString& rNummer, std::span<const Platzwert> werte) {
  std::vector<core::Exportfeld> felder;
  for (const Platzwert& w : werte)
    if (const char16_t* feld = Exportfeldname(w.spalte)) felder.push_back({feld, w.wert, w.gezeigt});
  return core::ExportfelderPruefen(QStringLiteral("Platz ") + Platzbezeichnung(platzNr, rNummer), felder);
}

}  // namespace berth

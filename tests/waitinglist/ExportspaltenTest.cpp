// The stored columns the accounting exports write (core::Exportspalten): each feeds the field
// of the file the list names, and every place that writes one of them from what a person typed
// refuses a text the file cannot hold, with the export's message, storing nothing.
#include "Fixtur.h"
#include "support/Arbeitsplatz.h"
#include "support/Maus.h"
#include "support/Responder.h"

#include "berth/DlgRaumProperty.h"
#include "berth/dlgLiegeplatzeigenschaft.h"
#include "berth/model/Datenblatt.h"
#include "berth/model/Stammdaten.h"
#include "core/model/Exportfeld.h"
#include "db/Spalten.h"
#include "fees/model/Jahresexport.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Einzelrechnung.h"
#include "journal/model/Eintrag.h"
#include "journal/model/Journalexport.h"
#include "journal/model/Rechnungen.h"
#include "journal/schema/VrsgSchema.h"
#include "plan/Planverwaltung.h"
#include "platform/vb/Einstellungsdatei.h"
#include "waitinglist/Warteliste2.h"
#include "waitinglist/model/Anmeldung.h"
#include "waitinglist/model/Umplatzierung.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>

namespace wl_test {
namespace {

using namespace waitinglist;
using namespace Qt::StringLiterals;
using core::Exportquelle;
namespace jsp = journal::jsp;

// Used for trace and failure texts only. The question mark after the switch covers a value outside
// the enumeration.
const char* QuelleName(Exportquelle q) {
  switch (q) {
    case Exportquelle::Journal: return "Journal";
    case Exportquelle::Liegeplatz: return "Liegeplatz";
    case Exportquelle::Bereich: return "Bereich";
    case Exportquelle::Gesuchsteller: return "Gesuchsteller";
    case Exportquelle::Umplatzierung: return "Umplatzierung";
  }
  return "?";
}

// What the file cannot hold, each leading the text (the yearly export takes a country's first
// letter), and how the export's message names it.
struct Falsch {
  // vorne is the offending character put in front of a typed text; zeichen is how the message
  // spells it, since a line break cannot be shown as itself.
  QString vorne, zeichen;
};
// Three different kinds: a semicolon, a line break and a letter the file has no place for. The
// writers' test takes them in turn, so the order affects only which case meets which kind.
const Falsch kFalsch[] = {{u";"_s, u"„;“"_s}, {u"\n"_s, u"Zeilenumbruch"_s}, {u"Ł"_s, u"„Ł“ (U+0141)"_s}};

// Just the middle of the message, because its beginning names a different subject for each writer,
// such as a booking or a berth. Both placeholders are filled in one arg call, so a percent sign in
// the first text is not expanded by the second.
QString Feldteil(const QString& feld, const Falsch& f) {
  return u"kann nicht exportiert werden: Das Feld „%1“ enthält das Zeichen %2"_s.arg(feld, f.zeichen);
}
QString Feldteil(const char16_t* feld, const Falsch& f) { return Feldteil(QString::fromUtf16(feld), f); }

// An unknown name gives -1, which callers would use as an index; pass only names from
// JournalSpaltennamen.
int Journalspalte(const QString& name) { return int(journal::JournalSpaltennamen().indexOf(name)); }

// The list against the exports: a stored text the file cannot hold in a listed column makes the
// export name the listed field; in a journal column the list leaves out it makes none.
TEST(Exportspalten, JedeSpalteSpeistDasGenannteFeldDesExports) {
  const Falsch& f = kFalsch[0];
  const QString falsch = f.vorne + u"x"_s;
  // the journal's export: every position has an account, so every position is written
  std::vector<db::Value> zeile(size_t(spalten::vrsg::Journal::Spaltenanzahl));
  zeile[jsp::NR] = db::Value(qint64(7));
  for (int k = 1; k <= 10; ++k) zeile[size_t(jsp::Konto(k))] = db::Value(u"1000"_s);
  // The unchanged row must pass the check first. Only then does a message further down come from
  // the one column that was changed.
  ASSERT_EQ(journal::ExportdokumentPruefen(journal::Dokument(zeile, 7)), QString());
  // Counts the list's entries met along the way. The comparison with the size of the list at the
  // end fails if an entry was added that none of the loops covers.
  int gelistet = 0;
  for (int c = 1; c < spalten::vrsg::Journal::Spaltenanzahl; ++c) {
    const QString name = journal::JournalSpaltennamen().at(c);
    SCOPED_TRACE(name.toStdString());
    // A new copy for each column, so that exactly one column is wrong at a time.
    std::vector<db::Value> z = zeile;
    z[size_t(c)] = db::Value(falsch);
    const QString m = journal::ExportdokumentPruefen(journal::Dokument(z, 7));
    // A null pointer means the list does not name this column. Both directions are tested: a
    // listed column must raise the message with its field, an unlisted one must raise none, so a
    // column missing from the list is found too.
    if (const char16_t* feld = core::Exportfeldname(Exportquelle::Journal, name)) {
      ++gelistet;
      EXPECT_TRUE(m.startsWith(u"Buchung 7 "_s + Feldteil(feld, f))) << m.toStdString();
    } else {
      EXPECT_EQ(m, QString());
    }
  }
  // the berth's and the harbour's columns in the yearly export
  struct Platzspalte {
    // One listed column of the yearly export and the way to spoil it. The setter gets both the
    // berth and the table of harbour names because the two sources live in different places.
    Exportquelle quelle;
    const char16_t* spalte;
    std::function<void(fees::JahresexportPlatz&, QHash<QString, QString>&)> setzen;
  };
  const Platzspalte platz[] = {
      {Exportquelle::Liegeplatz, u"PlatzNr", [&](auto& p, auto&) { p.PlatzNr = falsch; }},
      {Exportquelle::Liegeplatz, u"Ad1Name", [&](auto& p, auto&) { p.Ad1Name = falsch; }},
      {Exportquelle::Liegeplatz, u"Ad1Vorname", [&](auto& p, auto&) { p.Ad1Vorname = falsch; }},
      {Exportquelle::Liegeplatz, u"Ad1Strasse", [&](auto& p, auto&) { p.Ad1Strasse = falsch; }},
      {Exportquelle::Liegeplatz, u"Ad1PLZ", [&](auto& p, auto&) { p.Ad1PLZ = falsch; }},
      {Exportquelle::Liegeplatz, u"Ad1Ort", [&](auto& p, auto&) { p.Ad1Ort = falsch; }},
      {Exportquelle::Liegeplatz, u"Ad1Land", [&](auto& p, auto&) { p.Ad1Land = falsch; }},
      {Exportquelle::Bereich, u"Bezeichnung", [&](auto&, auto& h) { h[u"1"_s] = falsch; }},
  };
  for (const Platzspalte& s : platz) {
    SCOPED_TRACE(QString::fromUtf16(s.spalte).toStdString());
    // Rebuilt for each column with values the export accepts, so an earlier case leaves nothing
    // behind. The harbour's name is not part of this record but comes from the hash under the key
    // "1".
    fees::JahresexportPlatz p{1, u"1"_s, u"12"_s, u"Hans"_s, u"Muster"_s, u"Seeweg 1"_s, u"8000"_s, u"Valmsee"_s,
                              u"CH"_s, u"0"_s, u"100001"_s};
    QHash<QString, QString> hafen{{u"1"_s, u"Bootshafen"_s}};
    s.setzen(p, hafen);
    const auto berths = fees::JahresexportVorbereiten(fees::ValmseeVorgaben{}, {p}, hafen, {}, QDate(2026, 1, 5));
    // Fatal, since the first document is read below; one berth has to give exactly one document.
    ASSERT_EQ(berths.size(), 1u);
    const char16_t* feld = core::Exportfeldname(s.quelle, s.spalte);
    // A column in the table above that the list does not know stops here, before the null name is
    // turned into a string.
    ASSERT_NE(feld, nullptr);
    EXPECT_TRUE(journal::ExportdokumentPruefen(berths[0].dokument).contains(Feldteil(feld, f)));
    ++gelistet;
  }
  // the applicants' columns reach the file through the journal and the berth (their writers below)
  for (const core::Exportspalte& e : core::Exportspalten())
    if (e.quelle == Exportquelle::Gesuchsteller || e.quelle == Exportquelle::Umplatzierung) ++gelistet;
  // If, say, a ninth berth or harbour column joined the list without an entry in the table above,
  // the count would be one short.
  EXPECT_EQ(gelistet, int(core::Exportspalten().size()));
}

// A tenant to be of relocation list 1.
Umplatzierungsfelder Umzug() {
  // A complete record that registers without complaint. SetUp stores it as it is, and the
  // registration case changes one field of a new copy, so a refusal can only concern that field.
  Umplatzierungsfelder u;
  u.vorname = u"Ulla"_s;
  u.name = u"Umzug"_s;
  u.adresse = u"Hafenweg 2"_s;
  u.plz = u"8590"_s;
  u.ort = u"Romanshorn"_s;
  return u;
}

// How a writer refuses.
enum class Meldung {
  Listenfeld,  // the export's message naming the list's field
  Konto,       // the export's message naming the account by its designation
  Eigene,      // a check of its own (a number, an account of kont.ini)
};
// One place that writes listed columns from what a person typed: the columns it writes, and the
// write of `wert` into one of them, giving the message shown (or returned) instead.
struct Schreiber {
  // The name appears in the trace of a failing case and so should say which window or action
  // writes.
  const char* name;
  Exportquelle quelle;
  // Names must match the list exactly. The test skips a writer whose columns do not contain the
  // one in question, and a final loop catches names the list does not have.
  QStringList spalten;
  Meldung meldung;
  // An empty result means that the write went through without a message, which the test counts as
  // a failure. Writers that throw or show a box turn that into the returned text.
  std::function<QString(const QString& spalte, const QString& wert)> schreiben;
};

// Prepares one valid record for each kind of writer: a booked journal entry, a relocation entry
// and the settings beside them. Writers then change one column, and a print of the stored data
// taken before and after shows whether anything was written.
class Exportschreiber : public WartelisteTest {
 protected:
  void SetUp() override {
    // The base class comes first, because dir() and the waiting list's database used below belong
    // to it. A failed ASSERT in SetUp keeps the test body from running.
    WartelisteTest::SetUp();
    Einstellungen();
    ordner = dir() + u"/export"_s;
    QDir().mkpath(ordner);
    ASSERT_TRUE(vb::Einstellungsdatei::SchreibenTexte(
        dir() + u"/GebQ.ini"_s, {u"10"_s, u"12"_s, u"8"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"25"_s}));
    // Directs the export to a folder inside the data directory, whose file names are part of
    // Abdruck; an export file created by a refused write would be noticed.
    ASSERT_TRUE(journal::ExportVerweiseSchreiben(dir(), {u".txt"_s, ordner}, nullptr));
    vrsg = journal::VrsgOeffnen(dir());
    journal::Journalbuchung b;
    b.name = u"Muster Hans"_s;
    b.adresse = u"Seeweg 1"_s;
    b.quelle = u"Test:1"_s;
    // All ten positions are filled, so the columns of each position hold a value that a correction
    // or reversal can change.
    for (int k = 1; k <= 10; ++k) b.position(k) = {u"1000"_s, db::Value(u"1"_s), db::Value(u"3"_s), db::Value(u"3"_s)};
    const auto r = journal::Buchen(vrsg, QString(), {b});
    ASSERT_TRUE(r.ok()) << r.fehler.toStdString();
    // The number under which the entry was booked; the correction and reversal writers load the
    // entry by it.
    eintrag = r.nummern.value(0);
    const Anmeldeergebnis e = UmplatzierungAnmelden(wl(), ump(), Umzug());
    ASSERT_TRUE(e.fehler.isEmpty()) << e.fehler.toStdString();
    umzug = e.id;
  }
  void TearDown() override {
    // A test that stops halfway can leave this window loaded. It is unloaded before the base class
    // clears away the data it works on.
    berth::dlgLiegeplatzeigenschaft::Entladen();
    WartelisteTest::TearDown();
  }
  QString dir() { return p().sDatenverzeichnis; }
  const Liste& ump() { return Umplatzierungen().liste(1); }
  // Everything a write could touch, byte for byte.
  QByteArray Abdruck() {
    QByteArray a;
    // The databases are read by their path, not through the connections the writers use, and whole
    // tables are compared, so a change to a column other than the intended one counts as well.
    for (const auto& [datei, sql] : std::initializer_list<std::pair<QString, QString>>{
             {p().dbMarina.path(), u"SELECT * FROM Liegeplatz"_s},
             {p().dbMarina.path(), u"SELECT * FROM Bereich"_s},
             {wl().path(), u"SELECT * FROM \"WL-Einheimische\""_s},
             {wl().path(), u"SELECT * FROM \"UMP-Einheimische\""_s},
             {vrsg.path(), u"SELECT * FROM Journal"_s}})
      a += testing_support::AndererArbeitsplatz(datei).Abdruck(sql);
    // A missing kont.ini adds nothing instead of failing, so a write that creates the file also
    // changes the print.
    QFile kont(dir() + u"/kont.ini"_s);
    if (kont.open(QIODevice::ReadOnly)) a += kont.readAll();
    // For the export folder only the file names count, not their contents.
    return a + QDir(ordner).entryList(QDir::Files).join(u'|').toUtf8();
  }
  Angaben Panel(const Liste& liste, qint64 id) {
    // Reads the list anew on each call, so a writer starts from what is stored and not from the
    // values spoiled in the case before.
    for (const Listenzeile& z : ListeLesen(wl(), liste).zeilen)
      if (z.id == id) return AngabenAusZeile(z);
    // A fatal ASSERT needs a function returning void, so this only records the failure and returns
    // empty fields to the caller.
    ADD_FAILURE() << "entry " << id << " not listed";
    return {};
  }
  // A message box's text while `tun` runs.
  static QString Gezeigt(const std::function<void()>& tun) {
    // The responder must exist while `tun` runs so that it can answer the boxes. Without a box the
    // result is an empty string, and several texts are joined with a bar.
    testing_support::ScriptedResponder r;
    tun();
    return r.texts().join(u'|');
  }

  QString ordner;  // the export folder, in the data directory
  db::Database vrsg;
  qint64 eintrag = 0, umzug = 0;
};

TEST_F(Exportschreiber, JederSchreiberJederSpalteVerweigert) {
  const QDate heute = QDate::currentDate();
  // The same free berth serves the berth writers. That works because each of them must refuse and
  // so leaves it free.
  const qint64 platz = freierPlatz();

  // Taken from the list itself, so a journal column added there is at once demanded of the
  // correction and the reversal.
  auto journalspalten = [] {
    QStringList s;
    for (const core::Exportspalte& e : core::Exportspalten())
      if (e.quelle == Exportquelle::Journal) s << e.spalte;
    return s;
  };
  const QStringList anschrift{u"Name"_s, u"Adresse"_s, u"PLZ"_s, u"Ort"_s, u"Nation"_s};
  QStringList positionen = journalspalten();
  // What remains are the columns of the positions: accounts, quantities and units.
  for (const QString& a : anschrift) positionen.removeAll(a);
  auto neueRechnung = [&](const QString& spalte, const QString& wert) {
    journal::NeueRechnung r{u"Muster"_s, u"Seeweg 1"_s, u"8000"_s, u"Valmsee"_s, u"CH"_s,
                            u"4711"_s,   u"1"_s,        u"3"_s,    u"3"_s,       QString()};
    // The form has a single position, so the columns of all ten lead to the same three boxes:
    // KtoNR1 and KtoNR7 both land in konto. A name that fits none of the earlier tests is taken
    // for an account.
    QString* box = spalte == u"Name" ? &r.name : spalte == u"Adresse" ? &r.adresse : spalte == u"PLZ" ? &r.plz
                 : spalte == u"Ort" ? &r.ort : spalte == u"Nation" ? &r.nation
                 : spalte.endsWith(u"Menge") ? &r.menge : spalte.endsWith(u"Einheit") ? &r.einheit : &r.konto;
    *box = wert;
    // Only the check of the form runs here; nothing is booked even if it lets the text pass.
    return journal::NeueRechnungPruefen(r, journal::KontenLesen(dir()));
  };
  auto korrigiert = [&](const QString& spalte, const QString& wert) {
    core::Satzstand stand;
    // The record's state is read together with its texts and handed back with the correction, so
    // both describe the same reading of the entry.
    journal::Eintragstexte t = journal::EintragLesen(vrsg, eintrag, &stand).value();
    t[Journalspalte(spalte)] = wert;
    try {
      journal::EintragKorrigieren(vrsg, stand, t);
    } catch (const db::Fehler& f) {
      // The correction refuses by throwing, and the message is taken from the exception. Reaching
      // the end without one gives the empty text that counts as not refused.
      return f.meldung();
    }
    return QString();
  };
  // the box of the data sheet bound to a berth column
  auto blattbox = [](const QString& spalte) {
    // Looks up the control through the data sheet's own bindings, so the test follows if a column
    // moves to another box.
    for (const berth::Bindung& b : berth::Datenblattbindungen())
      if (b.spalte.name == spalte) return b.steuerelement.toString();
    return QString();
  };
  // Positions of the tenant's fields within Angaben, shared by the assignment from the waiting
  // list and the takeover from the relocation list.
  const std::map<QString, int> zuweisung{{u"Ad1Vorname"_s, 3}, {u"Ad1Name"_s, 4}, {u"Ad1Strasse"_s, 5},
                                         {u"Ad1PLZ"_s, 6},     {u"Ad1Ort"_s, 7},  {u"Ad1Land"_s, 8}};
  // Angaben count from one beyond the position in Aenderungsspalten: the first column there is
  // entry 1. A column the list lacks would give 0.
  auto ordinal = [](const Liste& l, const QString& spalte) { return int(Aenderungsspalten(l).indexOf(spalte)) + 1; };

  const Schreiber schreiber[] = {
      // --- the journal -------------------------------------------------------------------------
      {"Journal: Buchung korrigieren", Exportquelle::Journal, journalspalten(), Meldung::Listenfeld, korrigiert},
      {"Journal: Storno", Exportquelle::Journal, journalspalten(), Meldung::Listenfeld,
       [&](const QString& spalte, const QString& wert) {
         // The texts as shown are kept beside the changed ones, because the reversal is given
         // both.
         const journal::Eintragstexte gezeigt = journal::EintragLesen(vrsg, eintrag).value();
         journal::Eintragstexte t = gezeigt;
         t[Journalspalte(spalte)] = wert;
         QString fehler;
         EXPECT_FALSE(journal::Stornieren(vrsg, eintrag, t, gezeigt, heute, &fehler));
         return fehler;
       }},
      {"Journal: Neue Rechnung, Kunde", Exportquelle::Journal, anschrift, Meldung::Listenfeld,
       [&](const QString& spalte, const QString& wert) { return neueRechnung(spalte, wert); }},
      // the account is one of kont.ini's, quantity and unit price are numbers
      {"Journal: Neue Rechnung, Position", Exportquelle::Journal, positionen, Meldung::Eigene,
       [&](const QString& spalte, const QString& wert) { return neueRechnung(spalte, wert); }},
      {"Datenblatt: Einzelrechnung", Exportquelle::Journal, anschrift, Meldung::Listenfeld,
       [&](const QString& spalte, const QString& wert) {
         // A complete and valid data sheet, of which one box is then replaced. With another box
         // missing, a different message could come first and hide the one being tested.
         journal::Datenblattwerte w{{u"Text2"_s, u"Nerrau"_s},     {u"Text12"_s, u"112"_s},     {u"Combo9"_s, u"3"_s},
                                    {u"Combo10"_s, u"10"_s},       {u"Text64"_s, u"500"_s},     {u"Text90"_s, u"40"_s},
                                    {u"Combo16"_s, u"Auswärtige"_s}, {u"Text32"_s, u"Muster"_s}, {u"Text31"_s, u"Hans"_s},
                                    {u"Text33"_s, u"Seeweg 1"_s},  {u"Text34"_s, u"8000"_s},    {u"Text35"_s, u"Valmsee"_s},
                                    {u"Text36"_s, u"Schweiz"_s},   {u"sPlatzArt"_s, u"1"_s}};
         // the file takes the country's first letter, the journal row the whole box
         const std::map<QString, std::pair<QString, QString>> box{
             {u"Name"_s, {u"Text32"_s, wert}},   {u"Adresse"_s, {u"Text33"_s, wert}}, {u"PLZ"_s, {u"Text34"_s, wert}},
             {u"Ort"_s, {u"Text35"_s, wert}},    {u"Nation"_s, {u"Text36"_s, u"S"_s + wert}}};
         w[box.at(spalte).first] = box.at(spalte).second;
         return journal::EinzelrechnungErstellen(dir(), w, QDateTime::currentDateTime()).fehler;
       }},
      {"Vorgaben Kontonummern", Exportquelle::Journal,
       [&] {
         QStringList s;
         for (int k = 1; k <= 10; ++k) s << u"KtoNR%1"_s.arg(k);
         return s;
       }(),
       Meldung::Konto,
       [&](const QString& spalte, const QString& wert) {
         const QStringList gezeigt = journal::KontenLesen(dir()).nummern;
         QStringList neu = gezeigt;
         // The digits after the five letters are the position: KtoNR7 gives 7 and so index 6,
         // while KtoNR10 gives index 9.
         neu[spalte.mid(5).toInt() - 1] = wert;
         QString fehler;
         // The numbers as read are passed along with the new ones, so the call knows what the
         // person had before them.
         EXPECT_FALSE(journal::KontenSchreiben(dir(), neu, &fehler, &gezeigt));
         return fehler;
       }},
      // --- the berth -----------------------------------------------------------------------------
      {"Stammdaten", Exportquelle::Liegeplatz, {u"PlatzNr"_s}, Meldung::Listenfeld,
       [&](const QString&, const QString& wert) {
         std::optional<berth::Stammdaten> d = berth::StammdatenLesen(p().dbMarina, platz);
         d->platzNr = wert;
         QString fehler;
         // The exact result is demanded, so a write that failed for some other reason does not
         // pass as a refusal.
         EXPECT_EQ(berth::StammdatenSchreiben(p().dbMarina, *d, &fehler), berth::StammdatenErgebnis::Abgelehnt);
         return fehler;
       }},
      {"Datenblatt: Speichern", Exportquelle::Liegeplatz,
       {u"Ad1Name"_s, u"Ad1Vorname"_s, u"Ad1Strasse"_s, u"Ad1PLZ"_s, u"Ad1Ort"_s, u"Ad1Land"_s}, Meldung::Listenfeld,
       [&](const QString& spalte, const QString& wert) {
         berth::dlgLiegeplatzeigenschaft::Zeigen(platz, false, nullptr);
         auto* w = berth::dlgLiegeplatzeigenschaft::Instanz();
         // The text is set in the real window and saved through the OK handler, so the path from
         // box to column is tested as well, and the message is the one shown.
         w->findChild<QLineEdit*>(blattbox(spalte))->setText(wert);
         const QString m = Gezeigt([&] { w->OKButton_Click(); });
         // The window is unloaded after each column; otherwise the next case would still contain
         // the spoiled text of this one.
         berth::dlgLiegeplatzeigenschaft::Entladen();
         return m;
       }},
      {"Warteliste: Zuweisen", Exportquelle::Liegeplatz,
       {u"Ad1Name"_s, u"Ad1Vorname"_s, u"Ad1Strasse"_s, u"Ad1PLZ"_s, u"Ad1Ort"_s, u"Ad1Land"_s}, Meldung::Listenfeld,
       [&](const QString& spalte, const QString& wert) {
         Zuweisung z{platz, muster, Panel(liste(1), muster), heute};
         // Only the copy of the applicant's details is changed. The stored entry stays valid, so
         // the refusal has to come from the assignment itself.
         z.angaben[zuweisung.at(spalte)] = wert;
         return Zuweisen(p().dbMarina, dir(), satz(), liste(1), z);
       }},
      {"Umplatzierung: Übernehmen", Exportquelle::Liegeplatz,
       {u"Ad1Name"_s, u"Ad1Vorname"_s, u"Ad1Strasse"_s, u"Ad1PLZ"_s, u"Ad1Ort"_s}, Meldung::Listenfeld,
       [&](const QString& spalte, const QString& wert) {
         Angaben a = Panel(ump(), umzug);
         a[zuweisung.at(spalte)] = wert;
         return Uebernehmen(p().dbMarina, ump(), platz, a, heute);
       }},
      // --- the harbour ---------------------------------------------------------------------------
      {"Planverwaltung: neuer Plan", Exportquelle::Bereich, {u"Bezeichnung"_s}, Meldung::Listenfeld,
       [&](const QString&, const QString& wert) {
         QString m;
         EXPECT_FALSE(plan::PlanAnlegen(wert, u"NP"_s, p().sProgrammverzeichnis + u"/template.mpd"_s, &m));
         return m;
       }},
      {"Planverwaltung: umbenennen", Exportquelle::Bereich, {u"Bezeichnung"_s}, Meldung::Listenfeld,
       [&](const QString&, const QString& wert) {
         QString m;
         // Renames an existing plan of the fixture, so the name is the reason for the refusal and
         // not a missing plan.
         EXPECT_FALSE(plan::PlanUmbenennen(hafen->planId(0), wert, u"XX"_s, &m));
         return m;
       }},
      // --- the applicants ------------------------------------------------------------------------
      {"Warteliste: Neu Anmeldung", Exportquelle::Gesuchsteller,
       {u"Vorname"_s, u"Name"_s, u"Adresse"_s, u"PLZ"_s, u"Ort"_s, u"Land"_s}, Meldung::Listenfeld,
       [&](const QString& spalte, const QString& wert) {
         // The details of a listed applicant serve as a filled form for a new registration; one
         // field of it is spoiled.
         Angaben a = Panel(liste(1), muster);
         a[ordinal(liste(1), spalte)] = wert;
         return Anmelden(wl(), dir(), liste(1), a, heute).fehler;
       }},
      {"Warteliste: Daten Ändern", Exportquelle::Gesuchsteller,
       {u"Vorname"_s, u"Name"_s, u"Adresse"_s, u"PLZ"_s, u"Ort"_s, u"Land"_s}, Meldung::Listenfeld,
       [&](const QString& spalte, const QString& wert) {
         // The state is derived from the list as displayed, as it would be for a person who opens
         // an entry from it. Aendern gets it as the basis of the change and refuses by throwing.
         core::Satzstand stand = AenderungsStand(ListeLesen(wl(), liste(1)).angezeigt, wl(), liste(1), muster);
         Angaben a = Panel(liste(1), muster);
         a[ordinal(liste(1), spalte)] = wert;
         try {
           Aendern(wl(), liste(1), muster, a, &stand);
         } catch (const db::Fehler& f) {
           return f.meldung();
         }
         return QString();
       }},
      {"Umplatzierung: Neu Anmeldung", Exportquelle::Umplatzierung,
       {u"Vorname"_s, u"Name"_s, u"Adresse"_s, u"PLZ"_s, u"Ort"_s}, Meldung::Listenfeld,
       [&](const QString& spalte, const QString& wert) {
         // The map below points into this local record, so writing through it changes the very
         // fields that are registered.
         Umplatzierungsfelder u = Umzug();
         const std::map<QString, QString*> box{{u"Vorname"_s, &u.vorname}, {u"Name"_s, &u.name},
                                               {u"Adresse"_s, &u.adresse}, {u"PLZ"_s, &u.plz}, {u"Ort"_s, &u.ort}};
         *box.at(spalte) = wert;
         return UmplatzierungAnmelden(wl(), ump(), u).fehler;
       }},
      {"Umplatzierung: Daten Ändern", Exportquelle::Umplatzierung,
       {u"Vorname"_s, u"Name"_s, u"Adresse"_s, u"PLZ"_s, u"Ort"_s}, Meldung::Listenfeld,
       [&](const QString& spalte, const QString& wert) {
         // The same change as for the waiting list, but with the relocation list and its own
         // entry, whose columns have their own positions.
         core::Satzstand stand = AenderungsStand(ListeLesen(wl(), ump()).angezeigt, wl(), ump(), umzug);
         Angaben a = Panel(ump(), umzug);
         a[ordinal(ump(), spalte)] = wert;
         try {
           Aendern(wl(), ump(), umzug, a, &stand);
         } catch (const db::Fehler& f) {
           return f.meldung();
         }
         return QString();
       }},
  };

  // Runs on over all columns and writers, so the kinds of wrong text alternate: case 0 takes the
  // semicolon, case 1 the line break, case 2 the letter and case 3 the semicolon again. A single
  // pair of column and writer meets just one of them.
  int faelle = 0;
  for (const core::Exportspalte& e : core::Exportspalten()) {
    int schreibende = 0;
    for (const Schreiber& s : schreiber) {
      if (s.quelle != e.quelle || !s.spalten.contains(e.spalte)) continue;
      ++schreibende;
      const Falsch& f = kFalsch[faelle++ % std::size(kFalsch)];
      SCOPED_TRACE(std::string(QuelleName(e.quelle)) + "." + e.spalte.toStdString() + " <- " + s.name + " (" +
                   f.zeichen.toStdString() + ")");
      // Taken anew for each case, so a failure points to the writer that stored something and not
      // to those after it.
      const QByteArray vorher = Abdruck();
      const QString m = s.schreiben(e.spalte, f.vorne + u"x"_s);
      EXPECT_FALSE(m.isEmpty());
      // The wording is checked only where the export's message is expected. Writers with a check
      // of their own must merely say something and store nothing.
      switch (s.meldung) {
        case Meldung::Listenfeld: EXPECT_TRUE(m.contains(Feldteil(e.feld, f))) << m.toStdString(); break;
        case Meldung::Konto:
          // The message names an account by its designation, not by the column, so the position is
          // cut from the name: KtoNR3 asks for designation 3.
          EXPECT_TRUE(m.contains(Feldteil(journal::Kontobezeichnung(e.spalte.mid(5).toInt()), f)))
              << m.toStdString();
          break;
        case Meldung::Eigene: break;
      }
      EXPECT_EQ(Abdruck(), vorher) << "stored";
    }
    // A column newly added to the list fails here until a writer for it is entered in the table
    // above.
    EXPECT_GT(schreibende, 0) << QuelleName(e.quelle) << "." << e.spalte.toStdString() << " has no writer";
  }
  // every writer's columns are columns of the list
  for (const Schreiber& s : schreiber)
    for (const QString& spalte : s.spalten) EXPECT_NE(core::Exportfeldname(s.quelle, spalte), nullptr) << s.name;
}

// The two windows the check had missed, as a person uses them: "4;5" typed as the berth number
// in "Liegeplatz Stammdaten" and "C;H" as the country in "Neuanmeldung für Warteliste" are
// refused on "OK" with the export's message; nothing is stored and the entries stay.
TEST_F(Exportschreiber, StammdatenUndNeuanmeldungMitDerMeldungDesExports) {
  // Here the whole sentence is compared, where the other test checks its middle. The first
  // placeholder takes the subject and the second the field.
  const QString meldung = u"%1 kann nicht exportiert werden: Das Feld „%2“ enthält das Zeichen „;“, das die "
                          "VRSG-Exportdatei nicht aufnehmen kann. Bitte korrigieren Sie den Eintrag."_s;
  const QByteArray vorher = Abdruck();

  berth::DlgRaumProperty* d = berth::DlgRaumProperty::Instanz();
  ASSERT_TRUE(d->Laden(freierPlatz()));
  d->Combo2->setEditText(u"4;5"_s);
  // The button is pressed with the mouse, so the window has to be on the screen first.
  d->show();
  {
    testing_support::ScriptedResponder r;
    // The subject repeats the number as typed, not the stored one, and the field is called "Text"
    // as in the list, not by the name of the column.
    r.ok(meldung.arg(u"Platz 4;5"_s, u"Text"_s));
    testing_support::Klicken(*d->Command1);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  // After a refusal the window stays loaded with the typed text, so the person can correct it
  // instead of entering it again.
  EXPECT_TRUE(berth::DlgRaumProperty::Geladen());
  EXPECT_EQ(d->Combo2->currentText(), u"4;5"_s);
  berth::DlgRaumProperty::Entladen();

  // Counts the calls of the dialog's callback. It must stay at 0, since a refused registration
  // gives the list behind it nothing new to show.
  int aufgefrischt = 0;
  Warteliste2 dlg(satz(), 1, [&] { ++aufgefrischt; });
  dlg.Text1->setText(u"Clara"_s);
  dlg.Text2->setText(u"Hafner"_s);
  dlg.Text3->setText(u"Ufer 1"_s);
  dlg.Text4->setText(u"8580"_s);
  dlg.Text5->setText(u"Amriswil"_s);
  dlg.Text6->setText(u"C;H"_s);
  dlg.show();
  {
    testing_support::ScriptedResponder r;
    r.ok(meldung.arg(u"Der Gesuchsteller"_s, u"Land"_s));
    testing_support::Klicken(*dlg.ok[0]);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(aufgefrischt, 0);
  EXPECT_EQ(dlg.Text6->text(), u"C;H"_s);
  // A single print taken at the start covers both windows, so this also shows that the refused
  // berth number left no trace.
  EXPECT_EQ(Abdruck(), vorher);
}

}  // namespace
}  // namespace wl_test

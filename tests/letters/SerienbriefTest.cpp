// The relocation letter and the mail merges of the waiting and relocation lists and of the
// tenant search: the bookmark tables, and the runs with a stand-in for LibreOffice that keeps
// a copy of every printed letter (order, copies, values, a failing print, no LibreOffice).
#include "core/model/Programm.h"
#include "letters/Bewerberbriefdialog.h"
#include "letters/Vorlagen6.h"
#include "letters/model/Bewerberbrief.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Dokumente.h"
#include "platform/office/Zip.h"
#include "support/Briefvorlage.h"
#include "support/Hafen.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "tenants/model/Trefferliste.h"
#include "tenants/sucheStatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Turns the bookmark list into a lookup by name. A date becomes "<Datum>", so no check depends on
// how a QDate is written out. QMap::insert replaces an earlier entry, so a name listed twice keeps
// its last value, and the order of the list is lost.
QMap<QString, QString> AlsText(const letters::Briefwerte& werte) {
  QMap<QString, QString> m;
  for (const auto& [n, w] : werte) m.insert(n, w.typeId() == QMetaType::QDate ? u"<Datum>"_s : w.toString());
  return m;
}

// Keeps order and repeated names, the two things `AlsText` drops, so checks of position go through
// here.
QStringList Namen(const letters::Briefwerte& werte) {
  QStringList n;
  for (const auto& w : werte) n << w.first;
  return n;
}

}  // namespace

// The list number decides which control of the form feeds each bookmark. List 2 reads "Pwunsch"
// from "Combo2", list 3 reads the same bookmark from "Combo9".
TEST(Umplatzierungsbrief, BoxenJeListe) {
  // Answers with the name of the box it is asked for, so the value of a bookmark tells which
  // control it was read from.
  const auto box = [](const QString& name) { return name; };
  const struct {
    int liste;
    int anzahl;
    // A null `land` demands that the bookmark is missing from the table; a null `tiefgang` merely
    // leaves that bookmark unchecked.
    const char *mail, *pwunsch, *land, *tiefgang, *telp;
  } faelle[] = {{1, 29, "Text20", "Combo3", nullptr, nullptr, "Text23"},
                {2, 31, "Text9", "Combo2", "Text66", "Text65", "Text6"},
                {3, 29, "Text54", "Combo9", nullptr, nullptr, "Text51"}};
  for (const auto& f : faelle) {
    const auto werte = letters::Umplatzierungsbriefwerte(box, f.liste, QDate(2026, 3, 9));
    // Stops the test on a wrong count, so that first() below is not called on an empty list.
    ASSERT_EQ(werte.size(), f.anzahl) << f.liste;
    EXPECT_EQ(werte.first().first, u"TDat"_s);
    const auto m = AlsText(werte);
    EXPECT_EQ(m.value(u"Mail"_s), QString::fromLatin1(f.mail));
    EXPECT_EQ(m.value(u"Pwunsch"_s), QString::fromLatin1(f.pwunsch));
    // Presence is tested apart from the value, because value() on a missing key gives an empty
    // text and would not show the difference.
    EXPECT_EQ(m.contains(u"Land"_s), f.land != nullptr);
    if (f.land) { EXPECT_EQ(m.value(u"Land"_s), QString::fromLatin1(f.land)); }
    if (f.tiefgang) { EXPECT_EQ(m.value(u"Tiefgang"_s), QString::fromLatin1(f.tiefgang)); }
    EXPECT_EQ(m.value(u"TelP"_s), QString::fromLatin1(f.telp));
    // the telephones in the order TelP, TelG, Natel, then Mail last
    EXPECT_EQ(Namen(werte).mid(werte.size() - 4), (QStringList{u"TelP"_s, u"TelG"_s, u"Natel"_s, u"Mail"_s}));
  }
  // Numbers just outside 1 to 3 give an empty table instead of falling back to one of the lists.
  for (int ohne : {0, 4}) EXPECT_TRUE(letters::Umplatzierungsbriefwerte(box, ohne, QDate(2026, 3, 9)).isEmpty());
}

// Both builders share one signature, so a single table can drive them. The cells are called "c0"
// to "c21", and a bookmark holding "c16" was therefore filled from column 16.
TEST(Serienbriefwerte, ZeilenJeListe) {
  QStringList zeile;
  for (int c = 0; c < 22; ++c) zeile << u"c%1"_s.arg(c);
  using Bau = letters::Briefwerte (*)(const QStringList&, int, const QDate&);
  const struct {
    Bau bau;
    int liste, anzahl;
    // A null pointer stands for a bookmark the list must not have; the checks below turn it into
    // "-".
    const char *erster, *pwunsch, *standort, *mail, *land, *telp;
  } faelle[] = {
      {letters::Bewerberzeilenwerte, 1, 30, "TDat", nullptr, nullptr, "c16", "c8", "c11"},
      {letters::Bewerberzeilenwerte, 2, 31, "Schiffsart", "c15", "c16", "c16", "c8", "c11"},
      {letters::Bewerberzeilenwerte, 4, 31, "Schiffsart", "c15", "c16", "c16", "c8", "c11"},
      {letters::Umplatzierungszeilenwerte, 1, 29, "TDat", "c15", "c16", "c11", nullptr, "c8"},
      {letters::Umplatzierungszeilenwerte, 2, 30, "Schiffsart", "c15", "c16", "c11", "c21", "c8"},
      {letters::Umplatzierungszeilenwerte, 3, 28, "Schiffsart", "c15", "c16", "c11", nullptr, "c8"},
  };
  // The same row goes through each case, so differences in the result come from the builder and
  // the list number alone.
  for (const auto& f : faelle) {
    const auto werte = f.bau(zeile, f.liste, QDate(2026, 3, 9));
    const auto info = std::to_string(f.liste) + (f.bau == letters::Bewerberzeilenwerte ? " warte" : " umpl");
    // The count covers the bookmarks that are not looked up by name below; it also guards the call
    // of first().
    ASSERT_EQ(werte.size(), f.anzahl) << info;
    EXPECT_EQ(werte.first().first, QString::fromLatin1(f.erster)) << info;
    const auto m = AlsText(werte);
    EXPECT_EQ(m.value(u"Anrede3"_s), u"c2"_s) << info;
    EXPECT_EQ(m.value(u"Ort2"_s), u"c7"_s) << info;
    EXPECT_EQ(m.value(u"Schiffsart"_s), u"c14"_s) << info;
    // The default "-" separates a missing bookmark from one with an empty value. For list 1 of the
    // waiting list "Pwunsch" is missing, so "-" is expected; for list 2 it is "c15".
    EXPECT_EQ(m.value(u"Pwunsch"_s, u"-"_s), f.pwunsch ? QString::fromLatin1(f.pwunsch) : u"-"_s) << info;
    EXPECT_EQ(m.value(u"StandortJ"_s, u"-"_s), f.standort ? QString::fromLatin1(f.standort) : u"-"_s) << info;
    EXPECT_EQ(m.value(u"Mail"_s), QString::fromLatin1(f.mail)) << info;
    EXPECT_EQ(m.value(u"Land"_s, u"-"_s), f.land ? QString::fromLatin1(f.land) : u"-"_s) << info;
    EXPECT_EQ(m.value(u"TelP"_s), QString::fromLatin1(f.telp)) << info;
    // The letter date belongs to list 1 in both builders. A template used with another list keeps
    // its own text at "TDat".
    EXPECT_EQ(m.contains(u"TDat"_s), f.liste == 1) << info;
  }
  // a short row (the 20 columns of a grid without column 21) leaves "Land" empty
  EXPECT_EQ(AlsText(letters::Umplatzierungszeilenwerte(zeile.mid(0, 20), 2, QDate())).value(u"Land"_s, u"-"_s), u""_s);
  // The waiting list builder is tested above with lists 1, 2 and 4; numbers outside that range
  // give no values.
  for (int ohne : {0, 5}) EXPECT_TRUE(letters::Bewerberzeilenwerte(zeile, ohne, QDate()).isEmpty());
  // List 4 is valid for the waiting list builder but not here, so the two ranges must not be
  // merged.
  EXPECT_TRUE(letters::Umplatzierungszeilenwerte(zeile, 4, QDate()).isEmpty());
}

namespace {

// A stand-in for LibreOffice: keeps a copy of each document it is asked to print, numbered in
// order; with `scheitertAb` it fails from that print on.
QString DruckerSchreiben(const QString& ordner, int scheitertAb = 0) {
  // The program is a small shell script written into the test's own folder. Its state is the
  // number of files in "druck", so emptying that folder starts the numbering again at 1.
  const QString programm = ordner + u"/soffice"_s;
  QFile f(programm);
  // An empty path tells the caller that no script could be written.
  if (!f.open(QIODevice::WriteOnly)) return {};
  // The loop leaves the last argument in `letzt`, which is taken as the document. The number of
  // the print is the count of files already kept plus one: with two copies in the folder, n is 3.
  QByteArray s = "#!/bin/sh\nfor a in \"$@\"; do letzt=\"$a\"; done\nn=$(ls '" + ordner.toUtf8() +
                 "/druck' | wc -l)\nn=$((n+1))\n";
  // The exit comes before the copy, so a failed print leaves the count as it was. With
  // `scheitertAb` 2 the first print is kept, the second fails, and a further one would again be
  // number 2 and fail too.
  if (scheitertAb > 0) s += "[ $n -ge " + QByteArray::number(scheitertAb) + " ] && exit 3\n";
  // The copy is named by its number and not by its source, so the tests can open the prints in the
  // order they were made.
  s += "cp \"$letzt\" '" + ordner.toUtf8() + "/druck/'$n.docx\n";
  f.write(s);
  f.close();
  // Without the execute permission the script could not be started as a program.
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The folder must exist before the first print, since the script both counts its files and
  // copies into it.
  QDir().mkpath(ordner + u"/druck"_s);
  return programm;
}

// Column 0 holds the running number, the other cells name their row and column: the eighth row
// starts with "8" and has "r8c4" in column 4. The message about a failed print quotes that number.
QList<QStringList> ZehnZeilen() {
  QList<QStringList> z;
  for (int r = 1; r <= 10; ++r) {
    QStringList zeile;
    for (int c = 0; c < 22; ++c) zeile << (c == 0 ? QString::number(r) : u"r%1c%2"_s.arg(r).arg(c));
    z << zeile;
  }
  return z;
}

// Runs the real dialogs while the marked rows come from the test. A test sets the printer program,
// `markiert` and the list number, calls `Ok`, and then looks at what `Gedruckt` finds.
struct Serienbrieflauf : ::testing::Test {
  testing_support::Hafen h;
  QTemporaryDir tmp;
  QString vorlage;
  QList<QStringList> markiert;

  void SetUp() override {
    vorlage = testing_support::BriefvorlageSchreiben(tmp.filePath(u"Vorlage.docx"_s),
                                                     {u"Name"_s, u"Name3"_s, u"Pwunsch"_s, u"TDat"_s});
    // The three entry points that report marked rows are replaced by one function. It reads
    // `markiert` when it is called, so a test may change the rows between two runs without
    // replacing anything again.
    auto& d = core::P().dienste;
    const auto zeilen = [this](int) { return markiert; };
    d.ersetzen(core::einstieg::warteliste_Markiert, zeilen);
    d.ersetzen(core::einstieg::wartelisteT_Markiert, zeilen);
    d.ersetzen(core::einstieg::Warteliste3_Markiert, zeilen);
  }
  // The program path is set outside the fixture and would otherwise outlast it, pointing into a
  // temporary folder that is gone by then.
  void TearDown() override { office::SetzeLibreOfficeProgramm(QString()); }

  // Works for the dialogs that have a `Text1` for the template path and an `OKButton`. The handler
  // is registered before the entry point is called, because the modal dialog has to be operated
  // while that call is still running.
  template <class D>
  void Ok(core::Einstieg<core::signatur::Fenster> e) {
    testing_support::WennModal<D>([&](D* v) {
      v->Text1->setText(vorlage);
      v->OKButton->click();
    });
    core::P().dienste.aufrufen(e);
  }
  // The names are sorted as text, which matches the print order up to nine files; "10.docx" would
  // come before "2.docx".
  QStringList Gedruckt() const {
    return QDir(tmp.filePath(u"druck"_s)).entryList({u"*.docx"_s}, QDir::Files, QDir::Name);
  }
};

}  // namespace

// The letters must follow the order in which the marked rows are handed over, not their running
// numbers.
TEST_F(Serienbrieflauf, DreiVonZehnInGezeigterReihenfolge) {
  office::SetzeLibreOfficeProgramm(DruckerSchreiben(tmp.path()));
  // The bytes are kept to show at the end that the run filled copies and left the template itself
  // alone.
  const QByteArray vorher = testing_support::Dateiinhalt(vorlage);
  const auto alle = ZehnZeilen();
  // The rows count from 1 and the list from 0, so these are rows 8, 3 and 5.
  markiert = {alle[7], alle[2], alle[4]};  // the order the grid shows after a sort
  h.zustand.lListenNr = 2;
  Ok<letters::Vorlagen3a>(core::einstieg::Vorlagen3a);
  ASSERT_EQ(Gedruckt(), (QStringList{u"1.docx"_s, u"2.docx"_s, u"3.docx"_s}));
  const char* namen[] = {"r8c4", "r3c4", "r5c4"};
  for (int i = 0; i < 3; ++i) {
    const auto t = testing_support::Textmarkentexte(tmp.filePath(u"druck/%1.docx"_s.arg(i + 1)));
    EXPECT_EQ(t.value(u"Name3"_s), QString::fromLatin1(namen[i]));
    // "Pwunsch" is column 15 of the same row, so the expected text is derived from the name:
    // "r8c4" becomes "r8c15". This also shows that values of two rows are not mixed in one letter.
    EXPECT_EQ(t.value(u"Pwunsch"_s), QString::fromLatin1(namen[i]).replace(u"c4"_s, u"c15"_s));
    EXPECT_EQ(t.value(u"TDat"_s).isEmpty(), false);  // list 2 leaves the template's text
  }
  EXPECT_EQ(testing_support::Dateiinhalt(vorlage), vorher);
  EXPECT_FALSE(letters::Vorlagen3a::Geladen());
  // The run leaves this file in the data directory; the dialog for the search hits writes
  // "vorlage.ini" instead.
  EXPECT_TRUE(QFile::exists(h.zustand.sDatenverzeichnis + u"/vorlage2.ini"_s));

  // no marked row: nothing printed, the dialog closes
  markiert.clear();
  Ok<letters::Vorlagen2a>(core::einstieg::Vorlagen2a);
  // The folder still holds the three letters of the first run, so an unchanged count means that
  // nothing was added.
  EXPECT_EQ(Gedruckt().size(), 3);
  EXPECT_FALSE(letters::Vorlagen2a::Geladen());
}

// Covers the two ways a run can miss its normal end: a print that fails halfway, and a program
// that cannot be found.
TEST_F(Serienbrieflauf, FehlschlagBrichtAbUndOhneLibreOfficeEinDokument) {
  // The first letter prints and the second fails.
  office::SetzeLibreOfficeProgramm(DruckerSchreiben(tmp.path(), 2));
  const auto alle = ZehnZeilen();
  markiert = {alle[0], alle[1], alle[2]};
  h.zustand.lListenNr = 1;
  {
    testing_support::ScriptedResponder r;
    r.ok(u"bereits gedruckt: 1 Brief(e)"_s);
    Ok<letters::Vorlagen2aT>(core::einstieg::Vorlagen2aT);
    EXPECT_TRUE(r.allUsed());
    // One message for the whole run shows that it stopped. The file count below could not show it
    // alone, because a third attempt would fail as well and leave no copy.
    ASSERT_EQ(r.texts().size(), 1);
    // The failed row is named by its number from column 0 and the cells of columns 3 and 4.
    EXPECT_TRUE(r.texts()[0].contains(u"Nr. 2 (r2c3 r2c4)"_s)) << r.texts()[0].toStdString();
  }
  EXPECT_EQ(Gedruckt().size(), 1);

  // without LibreOffice: one message, the letters as one document opened
  office::SetzeLibreOfficeProgramm(tmp.filePath(u"fehlt/soffice"_s));
  // Collects the paths of opened documents, and has to exist before the run that opens one.
  testing_support::Geoeffnet geoeffnet;
  testing_support::ScriptedResponder r;
  r.ok(u"LibreOffice ist nicht installiert"_s);
  // The three rows of the first part are still marked and the list is still 1, so the single path
  // below stands for three letters.
  Ok<letters::Vorlagen2a>(core::einstieg::Vorlagen2a);
  EXPECT_TRUE(r.allUsed());
  ASSERT_EQ(geoeffnet.pfade.size(), 1);
  EXPECT_TRUE(geoeffnet.pfade[0].endsWith(u".docx"_s));
}

// Here the values come from the boxes of the form through `Warteliste3_Panel`, not from marked
// grid rows, so each run makes one letter.
TEST(Umplatzierungsbrief, DialogFuelltAusDenBoxenDerListe) {
  testing_support::Hafen h;
  QTemporaryDir tmp;
  const QString vorlage = testing_support::BriefvorlageSchreiben(
      tmp.filePath(u"Umzug.docx"_s), {u"Pwunsch"_s, u"Tiefgang"_s, u"Land"_s, u"Mail"_s});
  const QByteArray vorher = testing_support::Dateiinhalt(vorlage);
  testing_support::Geoeffnet geoeffnet;
  // The box name comes back in angle brackets. "<Combo2>" in the finished letter shows both which
  // box was asked for and that its text reached the bookmark.
  core::P().dienste.ersetzen(core::einstieg::Warteliste3_Panel, [](QString box) { return u"<"_s + box + u">"_s; });
  for (int liste : {2, 3}) {
    // The list number is set before the dialog opens, since it decides which boxes are read.
    h.zustand.lListenNr = liste;
    testing_support::WennModal<letters::Vorlagen3>([&](letters::Vorlagen3* v) {
      v->Text1->setText(vorlage);
      v->OKButton->click();
    });
    core::P().dienste.aufrufen(core::einstieg::Vorlagen3);
    EXPECT_FALSE(letters::Vorlagen3::Geladen());
  }
  // Both letters are indexed below, so the test has to stop here if one is missing.
  ASSERT_EQ(geoeffnet.pfade.size(), 2);
  const auto zwei = testing_support::Textmarkentexte(geoeffnet.pfade[0]);
  EXPECT_EQ(zwei.value(u"Pwunsch"_s), u"<Combo2>"_s);
  EXPECT_EQ(zwei.value(u"Tiefgang"_s), u"<Text65>"_s);
  EXPECT_EQ(zwei.value(u"Land"_s), u"<Text66>"_s);
  const auto drei = testing_support::Textmarkentexte(geoeffnet.pfade[1]);
  EXPECT_EQ(drei.value(u"Mail"_s), u"<Text54>"_s);
  EXPECT_EQ(drei.value(u"Land"_s), u"[Land]"_s);  // list 3 keeps the template's text
  EXPECT_EQ(testing_support::Dateiinhalt(vorlage), vorher);
}

// --- the mail merge to the hits of the tenant search -------------------------------------------

namespace {

// A result row of 74 cells "r<row>c<column>".
QStringList Trefferzeile(int r) {
  // The width follows the column count of the search module, so the row has a cell for each result
  // column.
  QStringList z;
  for (int c = 0; c < tenants::kErgebnisSpalten; ++c) z << u"r%1c%2"_s.arg(r).arg(c);
  return z;
}

}  // namespace

// Without an address the result is the berth block alone. With one, the address block is appended
// behind it, which is why the second part of the test cuts the list at the length of `platz`.
TEST(Trefferserienbrief, PlatzUndAdressnamen) {
  const auto werte = letters::Trefferserienbriefwerte(Trefferzeile(1), letters::Adresse::Keine, QDate(2026, 3, 9));
  const QStringList platz{u"TDat"_s,   u"Schiffsart"_s, u"BeKo"_s,     u"PS"_s,           u"Type"_s,    u"PFL"_s,
                          u"BFL"_s,    u"BKP"_s,        u"MWST"_s,     u"Total"_s,        u"KZ1"_s,     u"KZ2"_s,
                          u"Bbreite"_s, u"Blänge"_s,    u"Btiefg"_s,   u"Netto"_s,        u"Vbeginn"_s, u"Gekündet"_s,
                          u"Freistellung"_s, u"Vende"_s, u"Bgewicht"_s, u"Status"_s,      u"Pnummer"_s, u"Pnummer2"_s,
                          u"Pnummer3"_s, u"Steg"_s,     u"Steg2"_s,    u"Steg3"_s,        u"Zone"_s,    u"Zone2"_s,
                          u"Zone3"_s,  u"Pbreite"_s,    u"Plänge"_s,   u"Ptiefg"_s,       u"Netto"_s,   u"Vbeginn"_s,
                          u"Vende"_s,  u"HK"_s};
  // Compares the full sequence, including "Netto", "Vbeginn" and "Vende", which each appear twice
  // and which a map would merge.
  EXPECT_EQ(Namen(werte), platz);
  const auto m = AlsText(werte);
  const char* const erwartet[][2] = {{"BeKo", "r1c73"}, {"PFL", "r1c66"}, {"BFL", "r1c67"}, {"BKP", "r1c68"},
                                     {"MWST", "r1c70"}, {"Total", "r1c71"}, {"HK", "r1c72"}, {"Gekündet", "r1c54"},
                                     {"Freistellung", "r1c52"}, {"Pnummer3", "r1c43"}, {"Ptiefg", "r1c48"}};
  for (const auto& e : erwartet) EXPECT_EQ(m.value(QString::fromUtf8(e[0])), QString::fromLatin1(e[1])) << e[0];
  // Column 69 feeds no bookmark, although its neighbours 68 and 70 do; a column shifted by one
  // would show up here.
  for (const auto& [n, w] : werte) EXPECT_NE(w.toString(), u"r1c69"_s) << n.toStdString();

  // the address blocks: count, a few names with their columns, "FKennz" only for the exemption
  using letters::Adresse;
  const struct {
    Adresse adresse;
    // Counts the address block alone. First and second address together give 54 entries, twice 27,
    // with "_2" on names of the second one.
    int anzahl;
    std::vector<std::pair<const char*, const char*>> felder;
    std::vector<const char*> ohne;
  } faelle[] = {
      {Adresse::Erste, 27, {{"Anrede3", "r1c1"}, {"Name", "r1c3"}, {"GebDat", "r1c13"}}, {"FKennz", "Name_2"}},
      {Adresse::Zweite, 27, {{"Name2", "r1c16"}, {"TelP", "r1c21"}, {"GebDat", "r1c26"}}, {"FKennz"}},
      {Adresse::Rechnung, 21, {{"Name", "r1c29"}, {"Land3", "r1c33"}}, {"TelP", "GebDat", "FKennz"}},
      {Adresse::Freistellung, 25,
       {{"Anrede", "r1c55"}, {"Land2", "r1c61"}, {"TelP", "r1c62"}, {"Mail", "r1c63"}, {"GebDat", "r1c64"},
        {"FKennz", "r1c65"}},
       {"TelG", "Natel", "Fax"}},
      {Adresse::ErsteUndZweite, 54, {{"Name", "r1c3"}, {"Name3_2", "r1c16"}, {"GebDat_2", "r1c26"}}, {"FKennz"}},
  };
  for (const auto& f : faelle) {
    const auto mit = letters::Trefferserienbriefwerte(Trefferzeile(1), f.adresse, QDate(2026, 3, 9));
    ASSERT_EQ(mit.size(), platz.size() + f.anzahl) << f.anzahl;
    // Leaves the berth names out, so that a name checked here can come from the address block
    // alone.
    const auto t = AlsText(mit.mid(platz.size()));
    for (const auto& [name, wert] : f.felder) EXPECT_EQ(t.value(QString::fromLatin1(name)), QString::fromLatin1(wert)) << name;
    for (const char* name : f.ohne) EXPECT_FALSE(t.contains(QString::fromLatin1(name))) << name;
  }
}

// Whether a row gets a letter depends on one column of the chosen address: 16 for the second, 29
// for the invoice, 57 for the exemption. Emptying a neighbour such as 17 or 55 changes nothing.
TEST(Trefferserienbrief, ZeilenfilterUndKopienzahl) {
  using letters::Adresse;
  const struct {
    Adresse adresse;
    int leer;  // the column emptied, -1 none
    bool brief;
  } faelle[] = {{Adresse::Zweite, 16, false},       {Adresse::Zweite, 17, true},   {Adresse::Rechnung, 29, false},
                {Adresse::Freistellung, 57, false}, {Adresse::Freistellung, 55, true}, {Adresse::Erste, 3, true},
                {Adresse::ErsteUndZweite, 16, true}, {Adresse::Keine, 3, true}};
  for (const auto& f : faelle) {
    QStringList z = Trefferzeile(1);
    // One cell is emptied in an otherwise full row, so the answer depends on that column alone.
    z[f.leer] = QString();
    EXPECT_EQ(letters::TrefferzeileHatAdresse(z, f.adresse), f.brief) << f.leer;
  }
  // a blank is a name: only the empty text passes the row over
  QStringList blank = Trefferzeile(1);
  blank[57] = u" "_s;
  EXPECT_TRUE(letters::TrefferzeileHatAdresse(blank, Adresse::Freistellung));

  const struct {
    const char* text;
    // No value means that the text is not a whole number. 0 and -2 are whole numbers and come back
    // as they are, so the caller has to deal with counts below 1.
    std::optional<int> zahl;
  } kopien[] = {{"1", 1}, {" 5 ", 5}, {"12", 12}, {"0", 0}, {"-2", -2},
                {"", std::nullopt}, {"zwei", std::nullopt}, {"1,5", std::nullopt}, {"2.0", std::nullopt}};
  for (const auto& k : kopien) EXPECT_EQ(letters::Kopienzahl(QString::fromLatin1(k.text)), k.zahl) << k.text;
}

namespace {

// Adds the search hits to the base fixture and drives the dialog that offers the address choice
// and the number of copies.
struct Trefferserienbrieflauf : Serienbrieflauf {
  // Read when the dialog asks for the hits, so a test can change single cells between two runs.
  QList<QStringList> treffer;

  void SetUp() override {
    // The base goes first, because it sets `vorlage` to its own template, which the next step
    // replaces.
    Serienbrieflauf::SetUp();
    vorlage = testing_support::BriefvorlageSchreiben(
        tmp.filePath(u"Treffer.docx"_s), {u"Name"_s, u"Name3_2"_s, u"FKennz"_s, u"PFL"_s, u"MWST"_s, u"Pnummer3"_s});
    core::P().dienste.ersetzen(core::einstieg::sucheStatus_Treffer, [this] { return treffer; });
  }

  // Chooses the template, lets `einstellen` set the options, presses OK; true when the dialog
  // stayed open (it is closed then).
  bool Lauf(const std::function<void(letters::Vorlagen6*)>& einstellen) {
    bool offen = false;
    testing_support::WennModal<letters::Vorlagen6>([&](letters::Vorlagen6* v) {
      v->Text1->setText(vorlage);
      einstellen(v);
      v->OKButton->click();
      // Visibility is read right after the click, while the dialog still exists. If OK was
      // refused, the dialog must be cancelled here, or the modal call below would not return.
      offen = v->isVisible();
      if (offen) v->CancelButton->click();
    });
    core::P().dienste.aufrufen(core::einstieg::Vorlagen6);
    return offen;
  }
};

}  // namespace

// One list of hits goes through three address choices in turn. The prints add up in the same
// folder: 4, then 5, then 8.
TEST_F(Trefferserienbrieflauf, KopienJeGefilterterZeileInGezeigterReihenfolge) {
  office::SetzeLibreOfficeProgramm(DruckerSchreiben(tmp.path()));
  const QByteArray vorher = testing_support::Dateiinhalt(vorlage);
  treffer = {Trefferzeile(1), Trefferzeile(2), Trefferzeile(3)};
  // Column 16 decides whether a second address exists, so this row is passed over in the first
  // run.
  treffer[1][16] = QString();  // row 2 has no second address
  treffer[2][70] = QString();  // row 3's berth has no BKP row
  EXPECT_FALSE(Lauf([](letters::Vorlagen6* v) {
    EXPECT_TRUE(v->Check1->isChecked());
    EXPECT_EQ(v->Combo1->currentText(), u"1"_s);
    EXPECT_EQ(v->File1->Pattern(), u"*.docx;*.dotx;*.doc;*.dot"_s);
    // Choosing the second address takes the mark away from the first; the options exclude each
    // other.
    v->Check2->setChecked(true);
    EXPECT_FALSE(v->Check1->isChecked());
    // The count is typed into the box, so it passes through the same reading of text as a user's
    // entry.
    v->Combo1->setEditText(u"2"_s);
  }));
  ASSERT_EQ(Gedruckt().size(), 4);  // rows 1 and 3, two copies each
  const char* const zeilen[] = {"r1", "r1", "r3", "r3"};
  // The copies of one row follow each other before the next row begins: r1, r1, r3, r3 and not r1,
  // r3, r1, r3.
  for (int i = 0; i < 4; ++i) {
    const auto t = testing_support::Textmarkentexte(tmp.filePath(u"druck/%1.docx"_s.arg(i + 1)));
    const QString r = QString::fromLatin1(zeilen[i]);
    EXPECT_EQ(t.value(u"Name"_s), r + u"c16"_s) << i;  // the second address in the plain names
    EXPECT_EQ(t.value(u"Pnummer3"_s), r + u"c43"_s) << i;
    EXPECT_EQ(t.value(u"PFL"_s), r + u"c66"_s) << i;
    EXPECT_EQ(t.value(u"FKennz"_s), u"[FKennz]"_s) << i;  // only the exemption fills the plate
    EXPECT_EQ(t.value(u"Name3_2"_s), u"[Name3_2]"_s) << i;
  }
  // an empty cell empties its bookmark
  EXPECT_EQ(testing_support::Textmarkentexte(tmp.filePath(u"druck/3.docx"_s)).value(u"MWST"_s), u""_s);
  EXPECT_EQ(testing_support::Dateiinhalt(vorlage), vorher);
  EXPECT_TRUE(QFile::exists(h.zustand.sDatenverzeichnis + u"/vorlage.ini"_s));

  // the exemption: only the row with a temporary tenant, its plate in "FKennz"
  treffer[0][57] = QString();
  // Rows 1 and 3 now lack column 57, which leaves row 2, the one the first run passed over.
  treffer[2][57] = QString();
  Lauf([](letters::Vorlagen6* v) { v->Check4->setChecked(true); });
  // A single new file: the dialog opens with one copy again and does not carry over the 2 of the
  // run before.
  ASSERT_EQ(Gedruckt().size(), 5);
  const auto t = testing_support::Textmarkentexte(tmp.filePath(u"druck/5.docx"_s));
  EXPECT_EQ(t.value(u"FKennz"_s), u"r2c65"_s);
  EXPECT_EQ(t.value(u"Name"_s), u"r2c57"_s);

  // first and second address: every row, the second one in the names with "_2"
  Lauf([](letters::Vorlagen6* v) { v->Check5->setChecked(true); });
  // Three more letters, as the choice of both addresses does not filter. Row 2 is printed although
  // its second address is empty, and its "Name3_2" is emptied rather than left with the template's
  // text.
  ASSERT_EQ(Gedruckt().size(), 8);
  EXPECT_EQ(testing_support::Textmarkentexte(tmp.filePath(u"druck/6.docx"_s)).value(u"Name3_2"_s), u"r1c16"_s);
  EXPECT_EQ(testing_support::Textmarkentexte(tmp.filePath(u"druck/7.docx"_s)).value(u"Name3_2"_s), u""_s);
  EXPECT_EQ(testing_support::Dateiinhalt(vorlage), vorher);
}

// Three inputs that print nothing but end differently: an empty list gives a message and closes, a
// bad count gives a message and stays open, and 0 closes without a word.
TEST_F(Trefferserienbrieflauf, LeereListeKopientextUndNull) {
  office::SetzeLibreOfficeProgramm(DruckerSchreiben(tmp.path()));
  {
    testing_support::ScriptedResponder r;
    r.ok(u"Die Trefferliste ist leer."_s);
    EXPECT_FALSE(Lauf([](letters::Vorlagen6*) {}));
    EXPECT_TRUE(r.allUsed());
  }
  treffer = {Trefferzeile(1), Trefferzeile(2)};
  for (const char* text : {"zwei", "", "1,5"}) {
    testing_support::ScriptedResponder r;
    r.ok(u"Bitte bei \"Anz. Kopie\" eine ganze Zahl eingeben."_s);
    // The dialog stays open, so the entry can be corrected without choosing the template again.
    EXPECT_TRUE(Lauf([&](letters::Vorlagen6* v) { v->Combo1->setEditText(QString::fromLatin1(text)); })) << text;
    EXPECT_TRUE(r.allUsed()) << text;
  }
  {
    // No answer is scripted here, because a count of 0 is carried out silently as a run of no
    // letters.
    testing_support::ScriptedResponder r;
    EXPECT_FALSE(Lauf([](letters::Vorlagen6* v) { v->Combo1->setEditText(u"0"_s); }));
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(u'|').toStdString();
  }
  EXPECT_TRUE(Gedruckt().isEmpty());
}

// With two copies each, row 1 takes prints 1 and 2. The message counts letters and not prints, so
// it reports one letter although two sheets were made.
TEST_F(Trefferserienbrieflauf, FehlschlagUndOhneLibreOffice) {
  office::SetzeLibreOfficeProgramm(DruckerSchreiben(tmp.path(), 3));
  // the third print is the first copy of row 2's letter; its berth is named by its number,
  // while it has none by its "ID"
  for (const bool nummer : {false, true}) {
    treffer = {Trefferzeile(1), Trefferzeile(2), Trefferzeile(3)};
    // Without a number in column 43 the message falls back to the ID in column 0, so the berth can
    // still be identified.
    if (!nummer) treffer[1][43].clear();
    // The script numbers by the files present. Without emptying the folder the second round would
    // begin at print 3 and fail on its first letter.
    QDir(tmp.filePath(u"druck"_s)).removeRecursively();
    QDir().mkpath(tmp.filePath(u"druck"_s));
    testing_support::ScriptedResponder r;
    r.ok(u"bereits gedruckt: 1 Brief(e)"_s);
    Lauf([](letters::Vorlagen6* v) { v->Combo1->setEditText(u"2"_s); });
    EXPECT_TRUE(r.allUsed());
    ASSERT_EQ(r.texts().size(), 1);
    const QString zeile = nummer ? u"Zeile 2 (Platz r2c43)"_s : u"Zeile 2 (Platz ohne Nummer mit der ID r2c0)"_s;
    EXPECT_TRUE(r.texts()[0].contains(zeile)) << r.texts()[0].toStdString();
  }
  // These are the two copies of row 1 from the second round; nothing of row 2 was kept.
  EXPECT_EQ(Gedruckt().size(), 2);

  // without LibreOffice: one message, one merged document holding each letter twice
  office::SetzeLibreOfficeProgramm(tmp.filePath(u"fehlt/soffice"_s));
  testing_support::Geoeffnet geoeffnet;
  testing_support::ScriptedResponder r;
  r.ok(u"LibreOffice ist nicht installiert"_s);
  Lauf([](letters::Vorlagen6* v) { v->Combo1->setEditText(u"2"_s); });
  EXPECT_TRUE(r.allUsed());
  EXPECT_EQ(r.texts().size(), 1);
  ASSERT_EQ(geoeffnet.pfade.size(), 1);
  // A .docx file is a ZIP archive, and the text of the letters stands in its part
  // "word/document.xml".
  const auto teile = office::ZipLesen(geoeffnet.pfade[0]);
  ASSERT_TRUE(teile.has_value());
  QByteArray dokument;
  for (const auto& [name, inhalt] : *teile)
    if (name == u"word/document.xml"_s) dokument = inhalt;
  // The "<" is the start of the tag after the text. It keeps "r1c3" from also matching cells such
  // as "r1c30".
  for (const char* name : {"r1c3<", "r2c3<", "r3c3<"}) EXPECT_EQ(dokument.count(name), 2) << name;
}

// Runs from the real search window with its own grid, so it checks the link between window and
// dialog that the replaced entry point of the fixture leaves out.
TEST(Trefferserienbrief, AusDemSuchfensterInGezeigterReihenfolge) {
  testing_support::Hafen h;
  QTemporaryDir tmp;
  office::SetzeLibreOfficeProgramm(DruckerSchreiben(tmp.path()));
  const QString vorlage = testing_support::BriefvorlageSchreiben(tmp.filePath(u"Treffer.docx"_s), {u"Pnummer"_s});
  // Only prepares the handling of the next dialog and has to be called before each click on
  // `Command28`. A dialog that stays open is rejected, so that the click can return.
  const auto ok = [&] {
    testing_support::WennModal<letters::Vorlagen6>([&](letters::Vorlagen6* v) {
      v->Text1->setText(vorlage);
      v->OKButton->click();
      if (v->isVisible()) v->reject();
    });
  };
  tenants::sucheStatus* f = tenants::sucheStatus::Instanz();
  f->show();
  ASSERT_TRUE(f->Command28->isEnabled());
  {
    // before a search the grid holds one empty row: no letter
    testing_support::ScriptedResponder r;
    r.ok(u"Die Trefferliste ist leer."_s);
    ok();
    f->Command28->click();
    EXPECT_TRUE(r.allUsed());
  }
  f->Check55->setChecked(true);
  // Setting the mark by code does not send Qt's clicked signal, so the handler is called directly.
  f->Check55_Click();
  // More than three rows means at least three hits below the header, enough for an order to be
  // worth comparing.
  ASSERT_GT(f->Grid1->Rows(), 3);
  Q_EMIT f->Grid1->Click(0, tenants::ergebnis::PlatzNr);
  QStringList gezeigt;
  // The berth numbers are read after the click on the column, so they stand in the order the
  // letters have to follow. Row 0 is the header and is left out.
  for (int r = 1; r < f->Grid1->Rows(); ++r) gezeigt << f->Grid1->TextMatrix(r, tenants::ergebnis::PlatzNr);
  ok();
  f->Command28->click();
  const QStringList gedruckt = QDir(tmp.filePath(u"druck"_s)).entryList({u"*.docx"_s}, QDir::Files, QDir::Name);
  ASSERT_EQ(gedruckt.size(), gezeigt.size());
  QStringList nummern;
  // Opens the files by counting instead of walking through `gedruckt`, whose sorting as text would
  // put "10.docx" before "2.docx".
  for (int i = 1; i <= gedruckt.size(); ++i)
    nummern << testing_support::Textmarkentexte(tmp.filePath(u"druck/%1.docx"_s.arg(i))).value(u"Pnummer"_s);
  EXPECT_EQ(nummern, gezeigt);
  // This test has no fixture to tidy up after it, so it unloads the window and resets the program
  // path itself.
  tenants::sucheStatus::Entladen();
  office::SetzeLibreOfficeProgramm(QString());
}

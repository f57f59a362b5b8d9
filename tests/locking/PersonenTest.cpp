// Persons: the editor's writes by id, the text export and import, the width files.
#include "Schliessdaten.h"
#include "support/Arbeitsplatz.h"
#include "locking/model/Import.h"
#include "locking/model/Personen.h"
#include "platform/vb/Dateien.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace locking;

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
// int64_t and qint64 can be different types of the same width (long and long long), so the cast
// settles which db::Value is built.
db::Value V(int64_t v) { return db::Value(static_cast<qint64>(v)); }

class PersonenTest : public locking_test::SchliessTest {
 protected:
  // Runs a new query at each call, so a check after a save reads the row anew and never an earlier
  // result.
  db::Recordset Person(int64_t id) const {
    return p.dbMarina.OpenRecordset(T("SELECT * FROM Person WHERE ID = ?"), {V(id)}, db::Art::Snapshot);
  }

  using Lauf = std::function<bool(const QString&, const ImportForm&, int64_t*, QString*)>;
  // One entry per import lets the same test body run over different tables. Targets 0 and 1 are
  // fed by file columns 0 and 1, so the fields "f<nr>_1" and "f<nr>_2" of a line are looked up in
  // ziele[0] and ziele[1].
  struct Import {
    const char* name;
    int spalten;  // of the export's files, the import's own format
    Lauf lauf;    // file column k feeds target k (the cylinders' own keys: column 7)
    const char* tabelle;
    const char* ziele[2];  // the columns of targets 0 and 1
    // Counted in characters, not in UTF-8 bytes: with 50, an "ä" and 49 further letters fit.
    int breite;            // their declared width
  };
  // The three imports of the locking part.
  std::vector<Import> Importe() {
    // The identity mapping, target k from column k. The lambda below captures it by value because
    // this local array is gone once the function returns; it also captures `this`, so an entry
    // must not outlive the fixture.
    std::array<int, 13> personen;
    for (int k = 0; k < 13; ++k) personen[static_cast<size_t>(k)] = k;
    return {
        {"persons", kPersonFelder,
         [this, personen](const QString& t, const ImportForm& f, int64_t* n, QString* e) {
           return PersonenImportieren(p.dbMarina, t, f, personen, n, e);
         },
         "Person", {"naMe", "Vorname"}, 50},
        {"cylinders", kZylinderFelder,
         [this](const QString& t, const ImportForm& f, int64_t* n, QString* e) {
           // Seven targets: the first six read columns 0 to 5, the last one (index 6) reads column
           // 7, and column 6 of the file feeds nothing.
           return ZylinderImportieren(p.dbMarina, t, f, {0, 1, 2, 3, 4, 5, 7}, n, e);
         },
         "Zylinder", {"Bezeichnung", "Typ"}, 255},
        {"key groups", kGruppenFelder,
         [this](const QString& t, const ImportForm& f, int64_t* n, QString* e) {
           return SchluesselgruppenImportieren(p.dbMarina, t, f, {0, 1, 2}, n, e);
         },
         "KeyGruppe", {"Bezeichnung", "SNummer"}, 255},
    };
  }
};

// line `nr` of an import file: `felder` quoted fields (TAB-only: bare) "f<nr>_<k>", CR LF
QString Importzeile(int nr, int felder, bool quotes = true) {
  // Fields are numbered from 1, while the mappings count columns from 0: Importzeile(2, 3) gives
  // "f2_1", "f2_2", "f2_3", and "f2_1" is column 0.
  QStringList f;
  for (int i = 1; i <= felder; ++i) f << (quotes ? QStringLiteral("\"f%1_%2\"") : QStringLiteral("f%1_%2")).arg(nr).arg(i);
  return f.join(u'\t') + T("\r\n");
}

TEST_F(PersonenTest, SaveWritesEmptyBoxesAsNullAndRefusesAPersonGoneMeanwhile) {
  std::array<QString, 13> felder;
  felder[0] = T(" Leer ");  // blanks kept as typed
  felder[11] = T("Werft");
  // The fixture fills each text field of muster, so the Nulls read below were written by this
  // save. A save that merely skipped empty boxes would leave "Hans" in Vorname.
  ASSERT_EQ(PersonSpeichern(p.dbMarina, d.muster, felder, QString()), PersonErgebnis::Ok);
  db::Recordset r = Person(d.muster);
  EXPECT_EQ(r(T("naMe")).toString(), T(" Leer "));
  EXPECT_TRUE(r(T("Vorname")).isNull());
  EXPECT_TRUE(r(T("Bemerkungen")).isNull());
  EXPECT_EQ(r(T("Abteilung")).toString(), T("Werft"));
  EXPECT_TRUE(r(T("Foto")).isNull());

  // The photo path is kept as the text that was passed; the test creates no file of that name.
  ASSERT_EQ(PersonSpeichern(p.dbMarina, d.leer, felder, T("/bilder/fehlt.jpg")), PersonErgebnis::Ok);
  EXPECT_EQ(Person(d.leer)(T("Foto")).toString(), T("/bilder/fehlt.jpg"));

  // The row is removed behind the editor's back by plain SQL. The count of 2 afterwards shows that
  // the save did not bring the person back as a new row.
  p.dbMarina.Execute(T("DELETE FROM Person WHERE ID = ?"), {V(d.zweiter)});
  EXPECT_EQ(PersonSpeichern(p.dbMarina, d.zweiter, felder, QString()), PersonErgebnis::NichtGefunden);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Person")), 2);
}

// The editor's save never overwrites what another workstation changed since the person was
// shown: nothing is written, the conflict names the person; this workstation's own earlier save
// is no conflict.
TEST_F(PersonenTest, SaveRefusesAnotherWorkstationsChangeSinceThePersonWasShown) {
  std::array<QString, 13> felder;
  felder[0] = T("Muster");
  felder[1] = T("Erika");
  // The state is taken from the list as it was read, for this one person. It must be taken before
  // the saves, since it stands for what the user was shown.
  core::Satzstand stand = PersonStand(PersonenLesen(p.dbMarina, QString()), p.dbMarina, d.muster);
  ASSERT_TRUE(stand.Gemerkt());
  ASSERT_EQ(PersonSpeichern(p.dbMarina, d.muster, felder, QString(), &stand), PersonErgebnis::Ok);
  felder[2] = T("Hafenweg");
  // The same `stand` is used again although the first save has already changed the row. If it
  // still described the row as first shown, this second save would be refused as a conflict.
  ASSERT_EQ(PersonSpeichern(p.dbMarina, d.muster, felder, QString(), &stand), PersonErgebnis::Ok);

  testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
  anderer.Ausfuehren(T("UPDATE Person SET Tel_privat = '0123' WHERE ID = ?"), {QVariant::fromValue<qlonglong>(d.muster)});
  // Taken after the other's change and before the refused save, so the comparison below covers the
  // whole row, the new number included.
  const QByteArray vorher = anderer.Abdruck(T("SELECT * FROM Person WHERE ID = ?"), {QVariant::fromValue<qlonglong>(d.muster)});
  felder[3] = T("7");
  // A conflict arrives as an exception and not as a PersonErgebnis, so the line after the call is
  // reached only when the save wrongly went through.
  try {
    PersonSpeichern(p.dbMarina, d.muster, felder, QString(), &stand);
    ADD_FAILURE() << "another workstation's change was written over";
  } catch (const db::Konflikt& k) {
    // The name is the one stored by the saves above, "Erika", and no longer the fixture's "Hans".
    EXPECT_TRUE(k.meldung().contains(T("Person Muster Erika"))) << k.meldung().toStdString();
  }
  EXPECT_EQ(anderer.Abdruck(T("SELECT * FROM Person WHERE ID = ?"), {QVariant::fromValue<qlonglong>(d.muster)}), vorher);

  // shown anew: the save goes through and keeps the other's number
  stand = PersonStand(PersonenLesen(p.dbMarina, QString()), p.dbMarina, d.muster);
  // A save writes all thirteen fields, and an empty box becomes Null. The other's number therefore
  // has to be in the array, as a freshly shown editor would have it, or this save would erase it.
  felder[7] = T("0123");
  EXPECT_EQ(PersonSpeichern(p.dbMarina, d.muster, felder, QString(), &stand), PersonErgebnis::Ok);
  EXPECT_EQ(Person(d.muster)(T("HNr")).toString(), T("7"));
  EXPECT_EQ(Person(d.muster)(T("Tel_privat")).toString(), T("0123"));
}

TEST_F(PersonenTest, DeleteIsRefusedWhileThePersonHoldsKeysAndNewGivesTheNewId) {
  // muster holds two keys, one of a group and one of a cylinder, while leer holds none. The list
  // is read anew for each call, so the second attempt on leer works with a list that no longer has
  // that person.
  EXPECT_EQ(PersonLoeschen(p.dbMarina, d.muster, PersonenLesen(p.dbMarina, QString())), PersonErgebnis::HatSchluessel);
  EXPECT_EQ(PersonLoeschen(p.dbMarina, d.leer, PersonenLesen(p.dbMarina, QString())), PersonErgebnis::Ok);
  EXPECT_EQ(PersonLoeschen(p.dbMarina, d.leer, PersonenLesen(p.dbMarina, QString())), PersonErgebnis::NichtGefunden);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Person")), 2);
  const int64_t neu = PersonNeu(p.dbMarina);
  // zweiter was the last person added by the fixture and has the highest id, so a greater id can
  // only belong to the row just made.
  EXPECT_GT(neu, d.zweiter);
  EXPECT_EQ(Person(neu)(T("naMe")).toString(), T("(neu)"));
  EXPECT_TRUE(Person(neu)(T("Vorname")).isNull());
}

TEST_F(PersonenTest, AnExportReadsBackThroughTheImport) {
  const QString datei = dirs.daten + T("/Personen.txt");
  int64_t anzahl = 0;
  QString fehler;
  ASSERT_TRUE(PersonenExportieren(p.dbMarina, datei, &anzahl, &fehler)) << fehler.toStdString();
  EXPECT_EQ(anzahl, 3);
  QByteArray bytes;
  ASSERT_TRUE(vb::DateiLesen(datei, &bytes));
  // Splitting at LF leaves the CR at the end of each piece and adds an empty fourth piece after
  // the last line end.
  const QList<QByteArray> zeilen = bytes.split('\n');
  ASSERT_EQ(zeilen.size(), 4);  // three lines, each ended by CR LF
  // The literal is split after \xdf because a hex escape takes in as many hex digits as follow,
  // and the "e" would be read as one of them.
  EXPECT_TRUE(zeilen[0].startsWith("\"Muster\"\t\"Hans\"\t\"Seestra\xdf" "e\""));  // Windows-1252
  // The second line is leer: its Null columns are written as empty quoted fields and not left out,
  // so the line still has 12 TABs for 13 fields.
  EXPECT_TRUE(zeilen[1].endsWith("\"\"\r"));
  EXPECT_EQ(zeilen[1].count('\t'), 12);

  const std::optional<QString> gelesen = ImportText(bytes, &fehler);
  ASSERT_TRUE(gelesen) << fehler.toStdString();
  const QString text = *gelesen;
  ImportForm form;
  ASSERT_TRUE(ImportScannen(text, &form, &fehler, kPersonFelder));
  EXPECT_EQ(form.datensaetze, 3);
  EXPECT_EQ(form.spalten, 13);
  EXPECT_FALSE(form.nurTabulator);
  std::array<int, 13> zuordnung;
  for (int k = 0; k < 13; ++k) zuordnung[static_cast<size_t>(k)] = k;
  ASSERT_TRUE(PersonenImportieren(p.dbMarina, text, form, zuordnung, &anzahl, &fehler)) << fehler.toStdString();
  EXPECT_EQ(anzahl, 3);
  // The import appended three rows in file order, so counting back from the highest id, offset 0
  // is the copy of zweiter, 1 that of leer and 2 that of muster.
  db::Recordset kopie = p.dbMarina.OpenRecordset(T("SELECT * FROM Person ORDER BY ID DESC LIMIT 1 OFFSET 2"), db::Art::Snapshot);
  db::Recordset original = Person(d.muster);
  // muster has a value in each imported column, so this loop says nothing about Null. The query
  // after it looks at the copy of leer for that.
  for (const QString& s : PersonSpalten()) EXPECT_EQ(kopie(s).toString(), original(s).toString()) << s.toStdString();
  // an empty value leaves the column unset (Null)
  EXPECT_TRUE(p.dbMarina.OpenRecordset(T("SELECT Vorname FROM Person ORDER BY ID DESC LIMIT 1 OFFSET 1"), db::Art::Snapshot)(0)
                  .isNull());
}

TEST_F(PersonenTest, TheExportRefusesValuesTheFileCannotHoldAndWritesNothing) {
  const QString datei = dirs.daten + T("/Personen.txt");
  // A quote, a TAB and a line end would each break the file's own structure, and "✓" has no place
  // in Windows-1252. Each round replaces the value of the round before, so a refusal is due to the
  // current one alone.
  for (const char* wert : {"Sagt \"Hallo\"", "zwei\tTeile", "Zeile\r\nZwei", "Preis 5 €uro ✓"}) {
    p.dbMarina.Execute(T("UPDATE Person SET Bemerkungen = ? WHERE ID = ?"), {db::Value(T(wert)), V(d.zweiter)});
    int64_t anzahl = 0;
    QString fehler;
    EXPECT_FALSE(PersonenExportieren(p.dbMarina, datei, &anzahl, &fehler)) << wert;
    // The message must let the user find the value: it names the person by name and first name,
    // and the column.
    EXPECT_TRUE(fehler.contains(T("Zweiter Eva"))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(T("Bemerkungen")));
    // No file existed before the first round, so one found here would be a remnant of a refused
    // export.
    EXPECT_FALSE(QFileInfo::exists(datei));
  }
  // "€" is in Windows-1252 and goes through
  p.dbMarina.Execute(T("UPDATE Person SET Bemerkungen = '5 €' WHERE ID = ?"), {V(d.zweiter)});
  int64_t anzahl = 0;
  QString fehler;
  EXPECT_TRUE(PersonenExportieren(p.dbMarina, datei, &anzahl, &fehler));
  // an empty table: no file
  QFile::remove(datei);
  // The key assignments refer to persons by ID_Person, so they go first. The file of the export
  // above was removed beforehand, or the last check would find that one.
  p.dbMarina.Execute(T("DELETE FROM \"PersonSchlüssel\""));
  p.dbMarina.Execute(T("DELETE FROM Person"));
  // Having nothing to export counts as success with a count of 0, not as an error.
  EXPECT_TRUE(PersonenExportieren(p.dbMarina, datei, &anzahl, &fehler));
  EXPECT_EQ(anzahl, 0);
  EXPECT_FALSE(QFileInfo::exists(datei));
}

// The form detection on counted quotes, TABs and line ends.
TEST(Importform, DetectionTable) {
  const QString zeile13 = T("\"a\"\t\"b\"\t\"c\"\t\"d\"\t\"e\"\t\"f\"\t\"g\"\t\"h\"\t\"i\"\t\"j\"\t\"k\"\t\"l\"\t\"m\"");
  // With letzteOhneEnde the last copy gets no CR LF: wiederholt(z, 3, true) has three lines but
  // two line ends.
  auto wiederholt = [](const QString& z, int n, bool letzteOhneEnde = false) {
    QString s;
    for (int i = 0; i < n; ++i) s += z + (letzteOhneEnde && i == n - 1 ? QString() : T("\r\n"));
    return s;
  };
  auto felder = [](int n, bool quotes) {
    QStringList f;
    for (int i = 0; i < n; ++i) f << (quotes ? T("\"x\"") : T("x"));
    return f.join(u'\t');
  };
  // The last three members are compared only where `ok` is true; refused cases carry zeros as
  // fillers.
  struct Fall {
    const char* name;
    QString text;
    bool ok;
    int64_t datensaetze;
    int spalten;
    bool nurTab;
  };
  // kPersonFelder is no required width: files of 2, 4 and 20 columns pass, and 21 is over the
  // limit. A stray pair of quotes among bare lines still leaves the file TAB-only. Empty lines are
  // not counted, so one before and one after two records still gives 2. Where lines of 12 and 13
  // fields meet, the one with 12 is reported as wrong.
  const Fall faelle[] = {
      {"export of 3", wiederholt(zeile13, 3), true, 3, 13, false},
      {"TAB-only, 4 fields", wiederholt(T("a\tb\tc\td"), 2), true, 2, 4, true},
      {"one quote pair in 10 lines", T("\"x\"\tb\r\n") + wiederholt(T("a\tb"), 9), true, 10, 2, true},
      {"one quote pair in 3 lines rounds to 0", T("\"x\"\tb\r\na\tb\r\na\tb\r\n"), true, 3, 2, true},
      {"records of 12 and 13 fields", wiederholt(felder(12, true), 1) + wiederholt(felder(13, true), 1), false, 0, 0, false},
      {"empty lines are no records", T("\r\n") + wiederholt(zeile13, 2) + T("\r\n\r\n"), true, 2, 13, false},
      {"20 columns", wiederholt(felder(20, true), 2), true, 2, 20, false},
      {"21 columns", wiederholt(felder(21, true), 2), false, 0, 0, false},
      {"last line without line end", wiederholt(zeile13, 3, true), true, 3, 13, false},
      {"empty file", QString(), false, 0, 0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ImportForm form;
    QString fehler;
    EXPECT_EQ(ImportScannen(f.text, &form, &fehler, kPersonFelder), f.ok);
    if (!f.ok) {
      // Any of the three messages is accepted for a refused case; which one belongs to which case
      // is not checked here.
      EXPECT_TRUE(fehler == T("unglültiges Format (max. 20 Spalten)") || fehler == T("Die Datei enthält keinen Datensatz.") ||
                  fehler.contains(T("Zeile 1 enthält 12 Felder, erwartet werden 13 Felder.")))
          << fehler.toStdString();
      continue;
    }
    EXPECT_EQ(form.datensaetze, f.datensaetze);
    EXPECT_EQ(form.spalten, f.spalten);
    EXPECT_EQ(form.nurTabulator, f.nurTab);
  }
}

TEST_F(PersonenTest, ImportStoresEveryRecordAndTheSameColumnMayFeedTwoTargets) {
  QString text;
  // Both %1 take the same number, giving "Name1", an empty field and "Bem1". The lines carry no
  // quotes.
  for (int i = 1; i <= 7; ++i) text += QStringLiteral("Name%1\t\tBem%1\r\n").arg(i);
  text.chop(2);  // the last line without its line end is a record too
  ImportForm form;
  QString fehler;
  ASSERT_TRUE(ImportScannen(text, &form, &fehler, kPersonFelder));
  ASSERT_EQ(form.spalten, 3);
  // The preview stops at the five records asked for although the text has seven. The empty middle
  // field stays in its place, or "Bem5" would move to the second column.
  const auto vorschau = ImportVorschau(text, form, 5);
  ASSERT_EQ(vorschau.size(), 5u);
  EXPECT_EQ(vorschau[4], (QStringList{T("Name5"), QString(), T("Bem5")}));

  std::array<int, 13> zuordnung;
  // The array starts with indeterminate values, so each target has to be marked as unassigned
  // before single ones are given a column.
  zuordnung.fill(kNichtZugeordnet);
  zuordnung[0] = 0;   // Name
  zuordnung[1] = 1;   // Vorname: always empty, stays Null
  zuordnung[12] = 2;  // Bemerkungen
  zuordnung[2] = 2;   // Straße takes the same column
  int64_t anzahl = 0;
  ASSERT_TRUE(PersonenImportieren(p.dbMarina, text, form, zuordnung, &anzahl, &fehler));
  EXPECT_EQ(anzahl, 7);
  db::Recordset r = p.dbMarina.OpenRecordset(T("SELECT naMe, Vorname, \"Straße\", Bemerkungen FROM Person ORDER BY ID DESC"),
                                             db::Art::Snapshot);
  // The highest id is the record without a line end, which shows that it was stored, and stored
  // last.
  EXPECT_EQ(r(0).toString(), T("Name7"));
  EXPECT_TRUE(r(1).isNull());
  EXPECT_EQ(r(2).toString(), T("Bem7"));
  EXPECT_EQ(r(3).toString(), T("Bem7"));
}

// Each of the three imports refuses a damaged file whole: the reading of the file, the scan
// (the dialog does not open) and the import itself name the line and the counts, and no row is
// stored.
TEST_F(PersonenTest, EveryImportRefusesADamagedFileWhole) {
  auto zeile = [](int nr, int felder, bool quotes = true) { return Importzeile(nr, felder, quotes).toUtf8(); };
  // One field takes the singular. A cut to n / 2 fields leads there when n is 2 or 3.
  auto felder = [](int k) { return k == 1 ? T("1 Feld") : QStringLiteral("%1 Felder").arg(k); };
  auto falsch = [&](int zeile, int k, int n) {
    return QStringLiteral("Zeile %1 enthält %2, erwartet werden %3.").arg(zeile).arg(felder(k), felder(n));
  };
  // The common end of the message for the two encoding cases; the line number is put in front of
  // it in each case.
  const QString zweiKodierungen = T("ist weder in UTF-8 noch in Windows-1252 geschrieben: sie mischt beide Kodierungen "
                                    "oder enthält ein Zeichen, das keine von beiden kennt.");
  // Each case is a pair of functions of n, the column count of the import under test, so the
  // damage and the expected message fit each format without separate tables.
  const struct {
    const char* fall;
    // With n = 13, (n + 1) / 2 leaves 7 fields, n / 2 leaves 6 and n / 2 + 1 leaves 7. chopped(3)
    // takes off the closing quote, CR and LF, so the last field stays open.
    std::function<QByteArray(int)> bytes;
    std::function<QString(int)> was;
  } schaeden[] = {
      {"third record cut after half its fields",
       [&](int n) { return zeile(1, n) + zeile(2, n) + zeile(3, (n + 1) / 2); },
       [&](int n) { return falsch(3, (n + 1) / 2, n); }},
      {"third record cut one field earlier",
       [&](int n) { return zeile(1, n) + zeile(2, n) + zeile(3, n / 2); },
       [&](int n) { return falsch(3, n / 2, n); }},
      {"second record one too long", [&](int n) { return zeile(1, n) + zeile(2, n + 1) + zeile(3, n); },
       [&](int n) { return falsch(2, n + 1, n); }},
      // the cut records are more than the intact one: still the first cut one is named
      {"first two records cut to the same count",
       [&](int n) { return zeile(1, n / 2 + 1) + zeile(2, n / 2 + 1) + zeile(3, n); },
       [&](int n) { return falsch(1, n / 2 + 1, n); }},
      {"first two records cut, TAB-only",
       [&](int n) { return zeile(1, n - 1, false) + zeile(2, n - 1, false) + zeile(3, n, false); },
       [&](int n) { return falsch(1, n - 1, n); }},
      {"TAB-only record cut short",
       [&](int n) { return zeile(1, n, false) + zeile(2, n - 1, false) + zeile(3, n, false); },
       [&](int n) { return falsch(2, n - 1, n); }},
      {"a quote left open at the end", [&](int n) { return zeile(1, n) + zeile(2, n) + zeile(3, n).chopped(3); },
       [&](int n) { return QStringLiteral("In Zeile 3 ist das Anführungszeichen von Feld %1 nicht geschlossen.").arg(n); }},
      {"a line end inside quotes",
       [&](int n) { return zeile(1, n) + zeile(2, n).replace("f2_2", "f2\r\n_2") + zeile(3, n); },
       [&](int) { return T("In Zeile 2 ist das Anführungszeichen von Feld 2 nicht geschlossen."); }},
      // "Müller" in UTF-8 and "Café" in Windows-1252 in one line: neither reading keeps both
      {"UTF-8 and Windows-1252 in one line",
       [&](int n) { return zeile(1, n) + zeile(2, n).replace("f2_1", "M\xC3\xBCller").replace("f2_2", "Caf\xE9") + zeile(3, n); },
       [&](int) { return T("Zeile 2 ") + zweiKodierungen; }},
      {"a byte neither encoding knows, after an empty line",
       [&](int n) { return zeile(1, n) + "\r\n" + zeile(3, n).replace("f3_1", "f\x81"); },
       [&](int) { return T("Zeile 3 ") + zweiKodierungen; }},
  };
  // Row counts of the four tables together, so a row left behind in another table than the
  // import's own would show up as well.
  auto bestand = [&] {
    QList<int64_t> n;
    for (const char* t : {"Person", "Zylinder", "KeyGruppe", "KeyEinzel"}) n << Zahl(T("SELECT count(*) FROM ") + T(t));
    return n;
  };
  for (const Import& imp : Importe()) {
    const QString heil = Importzeile(1, imp.spalten) + Importzeile(2, imp.spalten) + Importzeile(3, imp.spalten);
    // The form of the sound file, kept for the import calls below. The scan refuses the damaged
    // text and so gives no form to go on with; with this one the import has to find the damage by
    // itself.
    ImportForm heilForm;
    QString fehler;
    ASSERT_TRUE(ImportScannen(heil, &heilForm, &fehler, imp.spalten)) << fehler.toStdString();
    // Taken once per import: refused files must leave the counts alone, so it holds for each
    // damage case. The sound file at the end of the round changes them, which is why the next
    // import counts anew.
    const auto vorher = bestand();
    for (const auto& s : schaeden) {
      SCOPED_TRACE(std::string(imp.name) + ": " + s.fall);
      const QString meldung = T("Die Datei ist beschädigt: ") + s.was(imp.spalten) + T("\nDie Datei wird nicht importiert.");
      fehler.clear();
      const std::optional<QString> text = ImportText(s.bytes(imp.spalten), &fehler);
      // Some damage is found while decoding, other damage only when fields are counted. The
      // message is the same in form wherever it is found.
      if (!text) {  // refused as it is read: nothing further runs
        EXPECT_EQ(fehler, meldung);
        continue;
      }
      ImportForm form;
      EXPECT_FALSE(ImportScannen(*text, &form, &fehler, imp.spalten));
      EXPECT_EQ(fehler, meldung);
      // Starts at -1 so that the 0 expected below must have been set by the refused import itself.
      int64_t anzahl = -1;
      fehler.clear();
      EXPECT_FALSE(imp.lauf(*text, heilForm, &anzahl, &fehler));
      EXPECT_EQ(fehler, meldung);
      EXPECT_EQ(anzahl, 0);
      EXPECT_EQ(bestand(), vorher);
    }
    // the sound file goes in whole
    int64_t anzahl = 0;
    ASSERT_TRUE(imp.lauf(heil, heilForm, &anzahl, &fehler)) << imp.name;
    EXPECT_EQ(anzahl, 3);
  }
}

// Every import stores each name as it was written, whichever encoding its line has, and holds
// every value to its column's width: a line of Windows-1252 among UTF-8 lines, a designation of
// a hundred thousand characters.
TEST_F(PersonenTest, EveryImportKeepsEachNameAsWrittenAndHoldsItToItsColumn) {
  const QString lang(100000, u'x');
  for (const Import& imp : Importe()) {
    SCOPED_TRACE(imp.name);
    QByteArray bytes = Importzeile(1, imp.spalten).toUtf8().replace("f1_1", "M\xC3\xBCller");
    // This line has single bytes of Windows-1252 while the line before has "ü" as two bytes of
    // UTF-8. Both must come out as "Müller", so the encoding has to be settled line by line and
    // not once for the file.
    bytes += Importzeile(2, imp.spalten).toUtf8().replace("f2_1", "M\xFCller").replace("f2_2", "Gr\xF6\xDF" "e");
    // The replacement is made in the QString before encoding, unlike the raw bytes above. The
    // leading "ä" takes two bytes in UTF-8, which tells a limit in characters from one in bytes.
    bytes += Importzeile(3, imp.spalten).replace(T("f3_1"), lang).replace(T("f3_2"), T("ä") + lang).toUtf8();
    QString fehler;
    const std::optional<QString> text = ImportText(bytes, &fehler);
    ASSERT_TRUE(text) << fehler.toStdString();
    ImportForm form;
    ASSERT_TRUE(ImportScannen(*text, &form, &fehler, imp.spalten)) << fehler.toStdString();
    int64_t anzahl = 0;
    ASSERT_TRUE(imp.lauf(*text, form, &anzahl, &fehler)) << fehler.toStdString();
    ASSERT_EQ(anzahl, 3);
    // Table and column names cannot be bound as parameters, so they are put into the SQL text;
    // they come from the fixed entries of Importe(). Descending ids return the lines of the file
    // in the order 3, 2, 1.
    db::Recordset r = p.dbMarina.OpenRecordset(QStringLiteral("SELECT \"%1\", \"%2\" FROM \"%3\" ORDER BY ID DESC LIMIT 3")
                                                   .arg(T(imp.ziele[0]), T(imp.ziele[1]), T(imp.tabelle)),
                                               db::Art::Snapshot);
    EXPECT_EQ(r(0).toString(), lang.left(imp.breite));
    // For a width of 50 this is "ä" and 49 times "x"; a limit in bytes would keep one "x" less.
    EXPECT_EQ(r(1).toString(), T("ä") + lang.left(imp.breite - 1));
    r.MoveNext();
    EXPECT_EQ(r(0).toString(), T("Müller"));
    EXPECT_EQ(r(1).toString(), T("Größe"));
    r.MoveNext();
    EXPECT_EQ(r(0).toString(), T("Müller"));
    EXPECT_EQ(r(1).toString(), T("f1_2"));
  }
}

// Every import reads a file as Excel's "Unicode text" writes it (UTF-16 with its byte-order
// mark, TAB-separated), in either byte order, with or without the mark, and UTF-8 with its mark:
// the same records, every name as written.
TEST_F(PersonenTest, EveryImportReadsUtf16AndUtf8WithAMark) {
  auto utf16 = [](const QString& text, bool littleEndian, bool marke) {
    QByteArray b = marke ? QByteArray(littleEndian ? "\xFF\xFE" : "\xFE\xFF") : QByteArray();
    // Each 16-bit unit is split by hand, whatever the byte order of the machine: "ü" (U+00FC)
    // becomes FC 00 in little endian and 00 FC in big endian. The bytes are appended one at a time
    // because plain letters have a zero byte, which would end a C string.
    for (QChar c : text) {
      const char hoch = static_cast<char>(c.unicode() >> 8), tief = static_cast<char>(c.unicode() & 0xFF);
      b += littleEndian ? tief : hoch;
      b += littleEndian ? hoch : tief;
    }
    return b;
  };
  const struct {
    const char* fall;
    std::function<QByteArray(const QString&)> bytes;
  } kodierungen[] = {
      {"UTF-16 LE with its mark", [&](const QString& t) { return utf16(t, true, true); }},
      {"UTF-16 BE with its mark", [&](const QString& t) { return utf16(t, false, true); }},
      {"UTF-16 LE without a mark", [&](const QString& t) { return utf16(t, true, false); }},
      {"UTF-16 BE without a mark", [&](const QString& t) { return utf16(t, false, false); }},
      {"UTF-8 with its mark", [](const QString& t) { return QByteArray("\xEF\xBB\xBF") + t.toUtf8(); }},
  };
  for (const Import& imp : Importe()) {
    // The "€" (U+20AC) has a high byte other than zero, unlike the other characters here, so a
    // reader that simply dropped the high bytes would fail on it.
    const QString text = Importzeile(1, imp.spalten, false).replace(T("f1_1"), T("Müller")) +
                         Importzeile(2, imp.spalten, false).replace(T("f2_1"), T("Größe €")) +
                         Importzeile(3, imp.spalten, false);
    for (const auto& k : kodierungen) {
      SCOPED_TRACE(std::string(imp.name) + ": " + k.fall);
      QString fehler;
      const std::optional<QString> gelesen = ImportText(k.bytes(text), &fehler);
      ASSERT_TRUE(gelesen) << fehler.toStdString();
      // The mark must not be part of the text, or it would become the first character of the first
      // field.
      EXPECT_EQ(*gelesen, text);
      ImportForm form;
      ASSERT_TRUE(ImportScannen(*gelesen, &form, &fehler, imp.spalten)) << fehler.toStdString();
      int64_t anzahl = 0;
      ASSERT_TRUE(imp.lauf(*gelesen, form, &anzahl, &fehler)) << fehler.toStdString();
      EXPECT_EQ(anzahl, 3);
      // Each encoding adds three more rows to the same table, so only the three highest ids belong
      // to the current round.
      db::Recordset r = p.dbMarina.OpenRecordset(
          QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY ID DESC LIMIT 3").arg(T(imp.ziele[0]), T(imp.tabelle)),
          db::Art::Snapshot);
      QStringList namen;
      for (; !r.Eof(); r.MoveNext()) namen << r(0).toString();
      EXPECT_EQ(namen, (QStringList{T("f3_1"), T("Größe €"), T("Müller")}));
    }
  }
}

TEST_F(PersonenTest, WidthFilesFallBackTo1200PerColumn) {
  const QString pd = dirs.programm + T("/pd.ini");
  QString meldung;
  // The parentheses matter: QList<int>(13, 1200) is thirteen times 1200, whereas braces would make
  // a list of the two numbers.
  EXPECT_EQ(SpaltenbreitenLesen(pd, 13, &meldung), QList<int>(13, 1200));  // missing: no word
  EXPECT_TRUE(meldung.isEmpty());
  // Three entries and ten repeats make the thirteen columns asked for. Zero and negative numbers
  // are taken as they stand and not replaced by 1200.
  dirs.schreiben(T("programm/pd.ini"), "900\r\n0\r\n-5\r\n" + QByteArray("1200\r\n").repeated(10));
  QList<int> erwartet(13, 1200);
  erwartet[0] = 900;
  erwartet[1] = 0;
  erwartet[2] = -5;
  EXPECT_EQ(SpaltenbreitenLesen(pd, 13, &meldung), erwartet);
  EXPECT_TRUE(meldung.isEmpty());
  // an item that is no width: the file is damaged, every column takes 1200
  dirs.schreiben(T("programm/pd.ini"), "900\r\nbreit\r\n" + QByteArray("1200\r\n").repeated(11));
  // Again thirteen entries, so the word is the only damage. The valid 900 before it is dropped
  // too. The passed sentence starts in lower case and appears in the message with a capital, "Es
  // gelten".
  EXPECT_EQ(SpaltenbreitenLesen(pd, 13, &meldung, T("es gelten die Vorgaben.")), QList<int>(13, 1200));
  EXPECT_TRUE(meldung.contains(pd + T(" ist beschädigt: Eintrag 2 („breit“) ist keine Spaltenbreite. Es gelten")))
      << meldung.toStdString();
}

}  // namespace

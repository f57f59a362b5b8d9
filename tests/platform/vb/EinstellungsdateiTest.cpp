/*
 * Checks reading and writing of settings files, and beneath that the helpers that find, save,
 * rename and decode files. Most tests put raw bytes on disk through their own TestVerzeichnisse
 * object, call the reader or writer, and compare both the items and the exact German message.
 * Reading goes from bytes to text to items, so damage can show as bad characters, an open quote or
 * too few items. Writing is checked in the other direction, down to the bytes and back again. Many
 * tests run a table of cases, with SCOPED_TRACE or the failure message naming the row that failed.
 */
#include "platform/vb/Dateien.h"
#include "platform/vb/Einstellungsdatei.h"
#include "support/TestVerzeichnisse.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using vb::Einstellungsdatei;
using vb::EinstellungsEintrag;

TEST(Einstellungsdatei, ReadsItemsAsTheOldInputStatementDid) {
  // A comma or a line end closes an item, and blanks around a bare item are dropped. In the row
  // beginning with a and a comma, the line end straight after the comma adds no item, the line of
  // two blanks gives an empty one, and the three blanks at the very end give none: four items in
  // all. A line end at the very start does give an empty item.
  const struct {
    const char* text;
    QStringList items;
  } faelle[] = {
      {"\"C:\\Daten\"\r\n\"D:\\Plaene\"\r\n", {QStringLiteral("C:\\Daten"), QStringLiteral("D:\\Plaene")}},
      {"\"a\"\n\"b\"\n", {QStringLiteral("a"), QStringLiteral("b")}},
      {"1\r\n-16777216\r\n", {QStringLiteral("1"), QStringLiteral("-16777216")}},
      {"  42  \r\n", {QStringLiteral("42")}},
      {"a,b\r\nc", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
      {"\"x, y\"\r\n", {QStringLiteral("x, y")}},
      {"\"quoted\" rest\r\nnext", {QStringLiteral("quoted"), QStringLiteral("next")}},
      {"\r\n\"\"\r\n", {QString(), QString()}},
      {"a,\r\n\"b\",\"\"\r\n  \r\n   ", {QStringLiteral("a"), QStringLiteral("b"), QString(), QString()}},
      {"last", {QStringLiteral("last")}},
      {"", {}},
      // line ends of CR alone
      {"\"a\"\r\"b\"\r3\r", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("3")}},
      {"\r\"x\"\r\n7", {QString(), QStringLiteral("x"), QStringLiteral("7")}},
  };
  // QString() equals any empty string in this comparison, so the table does not tell a null item
  // from an empty one.
  for (const auto& f : faelle)
    EXPECT_EQ(Einstellungsdatei::ItemsAusText(QString::fromUtf8(f.text)), f.items) << f.text;
}

TEST(Einstellungsdatei, WritesQuotedAndBareItemsWithCrLfAndReadsThemBack) {
  testing_support::TestVerzeichnisse dirs(false);
  const QString pfad = dirs.programm + QStringLiteral("/ver.ini");
  // The third text holds a CR LF. Written as it is, it would spread one item over two lines, so
  // the writer is expected to put a single blank in its place.
  ASSERT_TRUE(Einstellungsdatei::Schreiben(pfad, {EinstellungsEintrag::Text(QStringLiteral("Hafenbüro Süd")),
                                                  EinstellungsEintrag::Zahl(-2147483633),
                                                  EinstellungsEintrag::Text(QStringLiteral("zwei\r\nZeilen"))}));
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The literal is broken before the d because a hex escape takes in every hex digit that follows;
  // unbroken, the last byte of the ü and the d would be read as one number.
  EXPECT_EQ(f.readAll(), QByteArray("\"Hafenb\xC3\xBCro S\xC3\xBC" "d\"\r\n-2147483633\r\n\"zwei Zeilen\"\r\n"));
  const auto items = Einstellungsdatei::Lesen(pfad);
  ASSERT_TRUE(items);
  // Items come back as text, the number included. The line break does not come back: the third
  // item now holds the blank.
  EXPECT_EQ(*items, (QStringList{QStringLiteral("Hafenbüro Süd"), QStringLiteral("-2147483633"),
                                 QStringLiteral("zwei Zeilen")}));
}

TEST(Einstellungsdatei, ReadsWindows1252FilesWrittenByWindowsPrograms) {
  // The bytes FC, F6, DF and 80 stand where UTF-8 would need a complete sequence, so these lines
  // are not valid UTF-8 and have to be taken as Windows-1252.
  testing_support::TestVerzeichnisse dirs(false);
  // "Gebühr", "Größe", "€ 5" in Windows-1252
  const QString pfad = dirs.schreiben(QStringLiteral("alt.ini"), QByteArray("\"Geb\xFChr\"\r\n\"Gr\xF6\xDF" "e\"\r\n\"\x80 5\"\r\n"));
  const auto items = Einstellungsdatei::Lesen(pfad);
  ASSERT_TRUE(items);
  EXPECT_EQ(*items, (QStringList{QStringLiteral("Gebühr"), QStringLiteral("Größe"), QStringLiteral("€ 5")}));
  // The opposite direction: the same letters and the euro sign become one byte each.
  EXPECT_EQ(vb::Windows1252(QStringLiteral("Größe €")), QByteArray("Gr\xF6\xDF" "e \x80"));
}

TEST(Einstellungsdatei, MissingOrShortFileNamesItself) {
  testing_support::TestVerzeichnisse dirs(false);
  QString fehler;
  EXPECT_FALSE(Einstellungsdatei::Lesen(dirs.programm + QStringLiteral("/fehlt.ini"), &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("fehlt.ini")));
  const QString kurz = dirs.schreiben(QStringLiteral("kurz.ini"), "\"nur eins\"\r\n");
  // This overload also takes the number of items the caller needs. The file holds one and two are
  // asked for, so it is refused although its text is sound.
  EXPECT_FALSE(Einstellungsdatei::Lesen(kurz, 2, &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("kurz.ini"))) << fehler.toStdString();
  // The noun follows the number, Eintrag for 1 and Einträge for 2; a row of the next test covers
  // the plural.
  EXPECT_EQ(fehler, QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: sie enthält 1 Eintrag statt 2.").arg(kurz));
}

// A file cut short (inside a quoted item, or before the items its writer writes) is damaged:
// a reader doing without it names it and says what it does instead, a dialog writes it anew.
// A DOS end mark followed by line ends ends the file.
TEST(Einstellungsdatei, AFileCutShortIsDamagedAndNamed) {
  testing_support::TestVerzeichnisse dirs(false);
  // Passed with a small first letter; the reader makes it a sentence of its own, so the expected
  // message ends with a capital Es.
  const QString folge = QStringLiteral("es gelten die Vorgaben.");
  const struct {
    const char* fall;
    QByteArray bytes;
    int eintraege;
    QString fehler;  // empty: it reads, into `items`
    QStringList items;
  } faelle[] = {
      {"cut inside the rate", "\"CHF\"\r\n\"2", 2,
       QStringLiteral("In Zeile 2 ist das Anführungszeichen von Feld 1 nicht geschlossen."), {}},
      {"the closing quote lost", "\"CHF\"\r\n\"25,50\r\n", 2,
       QStringLiteral("In Zeile 2 ist das Anführungszeichen von Feld 1 nicht geschlossen."), {}},
      {"a quote left open in a line with more", "1,\"a\r\n2\r\n", 0,
       QStringLiteral("In Zeile 1 ist das Anführungszeichen von Feld 2 nicht geschlossen."), {}},
      {"fewer items", "\"1\"\r\n", 8, QStringLiteral("sie enthält 1 Eintrag statt 8."), {}},
      {"two of three", "1\r\n2\r\n", 3, QStringLiteral("sie enthält 2 Einträge statt 3."), {}},
      {"empty", "", 1, QStringLiteral("sie ist leer."), {}},
      {"only a DOS end mark", "\x1A\r\n", 1, QStringLiteral("sie ist leer."), {}},
      {"as many as written", "1\r\n\"\"\r\n", 2, {}, {QStringLiteral("1"), QString()}},
      {"more than written", "1\r\n2\r\n", 1, {}, {QStringLiteral("1"), QStringLiteral("2")}},
      {"an empty file where none may be written", "", 0, {}, {}},
      {"a DOS end mark, then CR LF", "\"a\"\r\n7\r\n\x1A\r\n", 2, {}, {QStringLiteral("a"), QStringLiteral("7")}},
      {"a DOS end mark, then line ends", "\"a\"\r\n7\x1A\n\r\n\r", 2, {}, {QStringLiteral("a"), QStringLiteral("7")}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const QString pfad = dirs.schreiben(QStringLiteral("satz.ini"), f.bytes);
    QString meldung, bearbeiten;
    // Each flag starts at the value the test does not want to see at the end of a good read or a
    // damaged one: unlesbar has to be cleared by the call in every row, while beschaedigt has to
    // be set for damage and left false otherwise.
    bool beschaedigt = false, unlesbar = true;
    const auto items = Einstellungsdatei::LesenFallsDa(pfad, f.eintraege, folge, &meldung, &beschaedigt);
    // The dialog's reading returns a plain list, so an empty list alone does not tell damage from
    // a file without items; the message does.
    const QStringList dialog = Einstellungsdatei::LesenZumBearbeiten(
        pfad, f.eintraege, QStringLiteral("„OK“ schreibt die Datei neu."), &bearbeiten, &unlesbar);
    // Damaged content does not count as unlesbar: the dialog may still write the file anew.
    EXPECT_FALSE(unlesbar);
    if (f.fehler.isEmpty()) {
      ASSERT_TRUE(items) << meldung.toStdString();
      EXPECT_EQ(*items, f.items);
      EXPECT_EQ(dialog, f.items);
      EXPECT_TRUE(meldung.isEmpty() && bearbeiten.isEmpty() && !beschaedigt);
      continue;
    }
    const QString kaputt = QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: %2").arg(pfad, f.fehler);
    EXPECT_FALSE(items);
    EXPECT_TRUE(beschaedigt);
    EXPECT_EQ(meldung, kaputt + QStringLiteral(" Es gelten die Vorgaben."));
    EXPECT_TRUE(dialog.isEmpty());
    EXPECT_EQ(bearbeiten, kaputt + QStringLiteral(" „OK“ schreibt die Datei neu."));
    // The plain reading gives the same fault without a sentence about what happens instead, which
    // shows that the two readings above only add theirs to it.
    QString fehler;
    EXPECT_FALSE(Einstellungsdatei::Lesen(pfad, f.eintraege, &fehler));
    EXPECT_EQ(fehler, kaputt);
  }
}

TEST(Einstellungsdatei, WhatIsWrittenReadsBackItemForItem) {
  testing_support::TestVerzeichnisse dirs(false);
  const QString pfad = dirs.programm + QStringLiteral("/sp.ini");
  using E = EinstellungsEintrag;
  // items that the reader would split, trim or take for a quoted item are quoted; the
  // rest stays as it was written before
  const struct {
    E eintrag;
    // The line expected in the file, without its line end. A quote inside a bare item, as in a"b,
    // may stay because only a quote at the start opens a quoted item. An empty Zahl becomes an
    // empty line, which reads back as an empty item.
    const char* zeile;
  } faelle[] = {
      {E::Zahl(QStringLiteral("16711680")), "16711680"},
      {E::Zahl(QStringLiteral("1,5")), "\"1,5\""},
      {E::Zahl(QStringLiteral(" 7")), "\" 7\""},
      {E::Zahl(QStringLiteral("Kai 3 ")), "\"Kai 3 \""},
      {E::Zahl(QString()), ""},
      {E::Zahl(QStringLiteral("a\"b")), "a\"b"},
      {E::Text(QStringLiteral("Hafenamt Nord, Kai 3")), "\"Hafenamt Nord, Kai 3\""},
      {E::Text(QStringLiteral("  eingerückt")), "\"  eingerückt\""},
      {E::Text(QString()), "\"\""},
      {E::Text(QStringLiteral("Größe €")), "\"Größe €\""},
  };
  QList<E> items;
  QStringList erwartet;
  QByteArray datei;
  // All rows go into one file, so an item that was split or lost on reading would also shift the
  // ones after it. The text member holds the item without the quotes the writer adds, and so is
  // what has to come back.
  for (const auto& f : faelle) {
    items << f.eintrag;
    erwartet << f.eintrag.text;
    datei += QByteArray(f.zeile) + "\r\n";
  }
  QString fehler;
  ASSERT_TRUE(Einstellungsdatei::Schreiben(pfad, items, &fehler)) << fehler.toStdString();
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), datei);
  const auto zurueck = Einstellungsdatei::Lesen(pfad);
  ASSERT_TRUE(zurueck);
  EXPECT_EQ(*zurueck, erwartet);
}

TEST(Einstellungsdatei, AQuoteTheFileCannotHoldIsRefusedAndNothingIsWritten) {
  testing_support::TestVerzeichnisse dirs(false);
  // A good file is there beforehand, so that a refused write can be seen to leave it alone.
  const QString pfad = dirs.schreiben(QStringLiteral("ph.ini"), "\"Hafen Tolm\"\r\n\"Seestraße 1\"\r\n");
  const QString kopf = QStringLiteral("Hafenamt \"Nord\", Kai 3");
  const struct {
    QList<EinstellungsEintrag> items;
    // Counted from 1, as the message gives it.
    int eintrag;
  } faelle[] = {
      {{EinstellungsEintrag::Text(QStringLiteral("Zeile 1")), EinstellungsEintrag::Text(kopf)}, 2},
      {{EinstellungsEintrag::Text(QStringLiteral("\""))}, 1},
      // a bare item that needs quotes and holds a quote cannot be written either
      {{EinstellungsEintrag::Zahl(QStringLiteral("1")), EinstellungsEintrag::Zahl(QStringLiteral("\"x, y"))}, 2},
  };
  for (const auto& f : faelle) {
    QString fehler;
    EXPECT_FALSE(Einstellungsdatei::Schreiben(pfad, f.items, &fehler));
    EXPECT_TRUE(fehler.contains(pfad)) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QStringLiteral("Eintrag %1 kein Anführungszeichen").arg(f.eintrag)))
        << fehler.toStdString();
    // In each row the refused item is the last one, so back() is the text the message has to
    // quote.
    EXPECT_TRUE(fehler.contains(f.items.back().text)) << fehler.toStdString();
  }
  // The call that takes bare texts refuses the same quote.
  EXPECT_FALSE(Einstellungsdatei::SchreibenTexte(pfad, {kopf}));
  // After four refused writes the two items from the start of the test are still there.
  const auto items = Einstellungsdatei::Lesen(pfad);
  ASSERT_TRUE(items);
  EXPECT_EQ(*items, (QStringList{QStringLiteral("Hafen Tolm"), QStringLiteral("Seestraße 1")}));
}

// A file holding what no text holds is refused whole, naming itself and the line, by every
// reading; a file of the old Windows program (Windows-1252, Windows paths, a DOS end mark) and
// one in UTF-16 read as they are.
TEST(Einstellungsdatei, ADamagedFileIsRefusedWholeAndNamed) {
  testing_support::TestVerzeichnisse dirs(false);
  const struct {
    const char* fall;
    // Rows with a NUL byte give their length, 9, 11 or 14, since a plain literal would end at the
    // first NUL.
    QByteArray bytes;
    int zeile;  // 0: it reads, into `items`
    QStringList items;
  } faelle[] = {
      {"binary garbage", QByteArray("\xCD\xCB" "A\xAF\x01\x9D\x00\xFF\x13", 9), 1, {}},
      {"a NUL in line 2", QByteArray("\"a\"\r\n\"b\x00\"\r\n", 11), 2, {}},
      {"a byte Windows-1252 lacks", "\"x\"\r\"\x81\"", 2, {}},
      {"a control character written as UTF-8 (U+0085)", "\"\xC2\x85\"", 1, {}},
      {"DEL", "1\r\n\x7F", 2, {}},
      {"a form feed", "\"a\"\n\n\f", 3, {}},
      {"a DOS end mark inside", "\"a\"\x1A\"b\"", 1, {}},
      {"Windows-1252 and a Windows path", "\"Geb\xFChr\"\r\n\"C:\\Daten\\\xC4nderung\"\r\n",
       0, {QStringLiteral("Gebühr"), QStringLiteral("C:\\Daten\\Änderung")}},
      {"a TAB and a DOS end mark at the end", "\"a\tb\"\r\n1\r\n\x1A", 0, {QStringLiteral("a\tb"), QStringLiteral("1")}},
      {"UTF-16 with its mark", QByteArray("\xFF\xFE" "1\0\r\0\n\0\"\0\xE4\0\"\0", 14), 0,
       {QStringLiteral("1"), QStringLiteral("ä")}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const QString pfad = dirs.schreiben(QStringLiteral("test.ini"), f.bytes);
    QString fehler, genau;
    const auto items = Einstellungsdatei::Lesen(pfad, &fehler);
    // The number asked for is the row's own, so a readable row has exactly enough items. For a
    // damaged row it is 0, so the refusal cannot come from a lack of items.
    const auto strengGelesen = Einstellungsdatei::LesenGenau(pfad, static_cast<int>(f.items.size()), &genau);
    if (f.zeile == 0) {
      ASSERT_TRUE(items) << fehler.toStdString();
      EXPECT_EQ(*items, f.items);
      EXPECT_TRUE(strengGelesen) << genau.toStdString();
      continue;
    }
    const QString meldung = QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: Zeile %2 enthält Zeichen, die in "
                                           "keinem Text stehen (Steuerzeichen oder Binärdaten).")
                                .arg(pfad)
                                .arg(f.zeile);
    EXPECT_FALSE(items);
    EXPECT_EQ(fehler, meldung);
    EXPECT_FALSE(strengGelesen);
    EXPECT_EQ(genau, meldung);
    QString mitFolge;
    // This overload asks for no number of items; the damage is found all the same.
    EXPECT_FALSE(Einstellungsdatei::LesenFallsDa(pfad, QStringLiteral("es gelten die Vorgaben."), &mitFolge));
    EXPECT_EQ(mitFolge, meldung + QStringLiteral(" Es gelten die Vorgaben."));
  }
  // a missing file is no fault for a reader that does without it
  QString meldung;
  EXPECT_FALSE(Einstellungsdatei::LesenFallsDa(dirs.programm + QStringLiteral("/fehlt.ini"), QStringLiteral("x"), &meldung));
  EXPECT_TRUE(meldung.isEmpty());
  // The quoted item is shortened: of 50 letters the first 40 are shown, followed by an ellipsis.
  // The fault comes next, then the consequence with a capital letter.
  EXPECT_EQ(Einstellungsdatei::EintragFalsch(QStringLiteral("/d/ve.ini"), 1, QString(50, u'Í'), QStringLiteral("keine Zahl"),
                                             QStringLiteral("es gilt die Vorgabe.")),
            QStringLiteral("Die Einstellungsdatei /d/ve.ini ist beschädigt: Eintrag 1 („") + QString(40, u'Í') +
                QStringLiteral("…“) ist keine Zahl. Es gilt die Vorgabe."));
}

TEST(Einstellungsdatei, AFileOfAbsurdSizeIsRefusedUnread) {
  testing_support::TestVerzeichnisse dirs(false);
  const QString pfad = dirs.schreiben(QStringLiteral("ve.ini"), "1\r\n");
  {
    QFile f(pfad);
    // 300 times 1024 times 1024 bytes, which the message calls 300 MB, well over the limit of 16.
    // The added bytes are zeros, so a complaint about the size rather than the characters shows
    // that the size is looked at first.
    ASSERT_TRUE(f.resize(300LL * 1024 * 1024));
  }
  QString fehler;
  EXPECT_FALSE(Einstellungsdatei::Lesen(pfad, &fehler));
  EXPECT_EQ(fehler, QStringLiteral("Die Einstellungsdatei %1 ist beschädigt: sie ist 300 MB groß, eine "
                                   "Einstellungsdatei ist höchstens 16 MB groß.")
                        .arg(pfad));
  // it holds nothing to keep: a dialog writes it anew
  QString meldung;
  bool unlesbar = true;
  EXPECT_TRUE(Einstellungsdatei::LesenZumBearbeiten(pfad, 1, QStringLiteral("„OK“ schreibt die Datei neu."), &meldung,
                                                    &unlesbar)
                  .isEmpty());
  EXPECT_FALSE(unlesbar);
  EXPECT_EQ(meldung, fehler + QStringLiteral(" „OK“ schreibt die Datei neu."));
}

TEST(Dateien, FoundRegardlessOfLetterCaseAndNewFilesKeepTheGivenSpelling) {
  testing_support::TestVerzeichnisse dirs(false);
  dirs.schreiben(QStringLiteral("daten2/exvrsg.ini"), "x");
  const QString d = dirs.wurzel() + QStringLiteral("/daten2");
  // An existing file is returned under the spelling it has on disk, not the one asked for. The
  // next check finds no such file and gets the asked spelling back, ready for creating it.
  EXPECT_EQ(vb::DateiFinden(d, QStringLiteral("EXVRSG.ini")), d + QStringLiteral("/exvrsg.ini"));
  EXPECT_EQ(vb::DateiFinden(d, QStringLiteral("Neu.INI")), d + QStringLiteral("/Neu.INI"));
  // A slash already at the end of the folder is not doubled.
  EXPECT_EQ(vb::Pfad(d + u'/', QStringLiteral("a")), d + QStringLiteral("/a"));
}

TEST(Dateien, SavingIsWholeOrNothing) {
  testing_support::TestVerzeichnisse dirs(false);
  const QString pfad = dirs.schreiben(QStringLiteral("alt.txt"), "alter Inhalt");
  QString fehler;
  // a directory that does not exist: nothing written, old file untouched, error names the path
  EXPECT_FALSE(vb::DateiSchreiben(dirs.wurzel() + QStringLiteral("/nicht/da.txt"), "x", &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("da.txt")));
  // The new content is shorter than the old, so any remainder of the old text would show in the
  // comparison below.
  ASSERT_TRUE(vb::DateiSchreiben(pfad, "neu", &fehler));
  QByteArray inhalt;
  ASSERT_TRUE(vb::DateiLesen(pfad, &inhalt));
  EXPECT_EQ(inhalt, QByteArray("neu"));
}

// A file whose name is as long as the file system allows (255 bytes) is replaced whole like
// any other: its permissions kept, or made the owner's alone; nothing else is left beside it.
TEST(Dateien, EinNameBisZurGrenzeWirdErsetzt) {
  testing_support::TestVerzeichnisse dirs(false);
  // 251 letters and the four characters of the ending make 255 bytes, as each letter is one byte.
  // A temporary name made by adding anything to this one would be too long for the file system.
  const QString name = QString(251, u'k') + QStringLiteral(".ini");
  const QString pfad = dirs.wurzel() + u'/' + name;
  ASSERT_TRUE(vb::DateiSchreiben(pfad, "alt"));
  constexpr auto kBesitzer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  // The mask for the comparison below. QFile::permissions also reports what the current user may
  // do, in separate bits, and these would spoil an exact comparison with the owner, group and
  // other bits.
  constexpr auto kAlle = kBesitzer | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                         QFileDevice::WriteOther;
  ASSERT_TRUE(QFile::setPermissions(pfad, kBesitzer | QFileDevice::ReadGroup));
  const struct {
    vb::Dateirechte rechte;
    QFileDevice::Permissions danach;
  } faelle[] = {{vb::Dateirechte::Ueblich, kBesitzer | QFileDevice::ReadGroup},
                {vb::Dateirechte::NurEigentuemer, kBesitzer}};
  // The order of the rows matters: both write the same file, and the second takes away the group's
  // right to read, which the first expects to find kept.
  for (const auto& f : faelle) {
    QString fehler;
    ASSERT_TRUE(vb::DateiSchreiben(pfad, "neu", &fehler, f.rechte)) << fehler.toStdString();
    QByteArray inhalt;
    ASSERT_TRUE(vb::DateiLesen(pfad, &inhalt));
    EXPECT_EQ(inhalt, QByteArray("neu"));
    EXPECT_EQ(QFile::permissions(pfad) & kAlle, f.danach);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(dirs.wurzel()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
  }
}

TEST(Dateien, RenamingNeverReplacesAFile) {
  testing_support::TestVerzeichnisse dirs;
  const QString von = dirs.schreiben(QStringLiteral(".entwurf"), "neu");
  const QString nach = dirs.wurzel() + QStringLiteral("/fertig.txt");
  QString fehler;
  ASSERT_TRUE(vb::DateiUmbenennen(von, nach, &fehler)) << fehler.toStdString();
  QByteArray inhalt;
  EXPECT_TRUE(vb::DateiLesen(nach, &inhalt) && inhalt == "neu");
  EXPECT_FALSE(QFile::exists(von));
  // a file under the new name stays as it is, and so does the one to be renamed
  dirs.schreiben(QStringLiteral(".entwurf"), "zweiter");
  // Both names exist now. The rename must fail, name both paths, and leave "neu" under the one and
  // "zweiter" under the other.
  EXPECT_FALSE(vb::DateiUmbenennen(von, nach, &fehler));
  EXPECT_TRUE(fehler.contains(von) && fehler.contains(nach)) << fehler.toStdString();
  EXPECT_TRUE(vb::DateiLesen(nach, &inhalt) && inhalt == "neu");
  EXPECT_TRUE(vb::DateiLesen(von, &inhalt) && inhalt == "zweiter");
  // nothing to rename
  EXPECT_FALSE(vb::DateiUmbenennen(dirs.wurzel() + QStringLiteral("/fehlt"), dirs.wurzel() + QStringLiteral("/x"), &fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("fehlt"))) << fehler.toStdString();
}

TEST(Dateien, WindowsPathsAreRecognised) {
  EXPECT_TRUE(vb::IstWindowsPfad(QStringLiteral("C:\\Dravex\\Daten")));
  EXPECT_TRUE(vb::IstWindowsPfad(QStringLiteral("\\\\server\\share")));
  // A drive letter counts in either case, and with a forward slash as well as a backslash.
  EXPECT_TRUE(vb::IstWindowsPfad(QStringLiteral("d:/daten")));
  EXPECT_FALSE(vb::IstWindowsPfad(QStringLiteral("/home/hafen/daten")));
}

// The text in UTF-16 of the given byte order, with or without its byte-order mark.
QByteArray Utf16(const QString& text, bool littleEndian, bool marke) {
  QByteArray b;
  if (marke) b += littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (QChar c : text) {
    // Works on 16-bit units, not whole characters: U+1F6A4 is the pair D83D DEA4 and gives four
    // bytes, 3D D8 A4 DE in little endian. A lone surrogate goes through unchanged, which the
    // table below needs for its damaged row.
    const char hoch = static_cast<char>(c.unicode() >> 8), tief = static_cast<char>(c.unicode() & 0xFF);
    b += littleEndian ? tief : hoch;
    b += littleEndian ? hoch : tief;
  }
  return b;
}

// Each line is read in the encoding it is valid in, a file in UTF-16 as UTF-16; the strict
// reading of imports refuses a line sound in none and names it, counting lines as the record
// reader does.
TEST(Dateien, EachLineIsReadInTheEncodingItIsValidIn) {
  const QString mueller = QStringLiteral("Müller");
  const QString zeilen = QStringLiteral("Müller\tStraße 1\r\n€ 5\r\n\U0001F6A4 Kiel");
  const struct {
    const char* fall;
    QByteArray bytes;
    QString text;           // the lenient reading
    qsizetype zweifel = 0;  // the line the strict reading names; 0: it reads the same text
  } faelle[] = {
      {"UTF-8 throughout", "M\xC3\xBCller\r\nM\xC3\xBCller", mueller + QStringLiteral("\r\n") + mueller},
      {"UTF-8 with BOM", "\xEF\xBB\xBFM\xC3\xBCller", mueller},
      // letters that begin UTF-8 sequences (ß, ä, Ä) followed by others are sound Windows-1252
      {"Windows-1252 throughout", "M\xFCller\r\nStra\xDF" "e Tr\xE4ger \xC4" "b\r\n\x80 5",
       mueller + QStringLiteral("\r\nStraße Träger Äb\r\n€ 5")},
      {"one line of Windows-1252 among UTF-8, every line end kept", "M\xC3\xBCller\r\nM\xFCller\nM\xC3\xBCller\r\r\nM\xFCller",
       mueller + QStringLiteral("\r\n") + mueller + u'\n' + mueller + QStringLiteral("\r\r\n") + mueller},
      {"BOM and a line of Windows-1252", "\xEF\xBB\xBF" "M\xFCller\r\nM\xC3\xBCller", mueller + QStringLiteral("\r\n") + mueller},
      // both in one line: the lenient reading takes Windows-1252, the strict one refuses
      {"both encodings in one line", "ok\r\n\r\nM\xC3\xBCller\tCaf\xE9", QStringLiteral("ok\r\n\r\nMÃ¼ller\tCafé"), 3},
      {"a byte Windows-1252 lacks", "ok\rok\nx\x81y", QStringLiteral("ok\rok\nx\uFFFDy"), 3},
      {"a cut UTF-8 sequence is Windows-1252", "M\xC3", QStringLiteral("MÃ")},
      {"UTF-16 little endian with its mark", Utf16(zeilen, true, true), zeilen},
      {"UTF-16 big endian with its mark", Utf16(zeilen, false, true), zeilen},
      {"UTF-16 little endian without a mark, known by its NUL bytes", Utf16(zeilen, true, false), zeilen},
      {"UTF-16 big endian without a mark", Utf16(zeilen, false, false), zeilen},
      {"UTF-16 of one digit", Utf16(QStringLiteral("0"), true, false), QStringLiteral("0")},
      // a lone surrogate in line 2 and an odd last byte: no whole character
      {"UTF-16 with a lone surrogate", Utf16(QStringLiteral("a\r\nb") + QChar(0xD800) + u'c', true, true),
       QStringLiteral("a\r\nb\uFFFDc"), 2},
      {"UTF-16 cut in a character", Utf16(QStringLiteral("a\nb"), false, true) + QByteArray(1, '\0'), QStringLiteral("a\nb\uFFFD"), 2},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // The lenient reading gives a text in every row; what cannot be decoded becomes U+FFFD, as for
    // the byte 81 or the odd last byte of UTF-16.
    EXPECT_EQ(vb::TextDekodieren(f.bytes), f.text);
    QString fehler;
    const std::optional<QString> streng = vb::TextDekodierenEindeutig(f.bytes, &fehler);
    if (f.zweifel == 0) {
      ASSERT_TRUE(streng) << fehler.toStdString();
      EXPECT_EQ(*streng, f.text);
    } else {
      EXPECT_FALSE(streng);
      EXPECT_TRUE(fehler.startsWith(QStringLiteral("Zeile %1 ").arg(f.zweifel))) << fehler.toStdString();
    }
  }
}

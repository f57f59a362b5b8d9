// The harbour master's window "NotizModul" on the fixture harbour: the notes of notizen.mdb
// (list numbering, the sheet's "HM" rows, save, delete and their messages, "<<" on a berth
// key), the ground plans' marking of free berths, the crane price panel in euros and the
// crane overview in euros.
#include "core/model/Programm.h"
#include "notes/Notizen.h"
#include "support/Arbeitsplatz.h"
#include "notes/model/Grundriss.h"
#include "notes/model/Kranueberblick.h"
#include "notes/model/Notizbuch.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "Kranhafen.h"
#include "support/Maus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using kran_test::T;
using notes::Notizen;

namespace {

// Gives the tests the fixture harbour with its databases, the recorded message boxes in antworten,
// and helpers that drive the window as a user would. Tests write rows through their own database
// objects, act on the window, then read the tables back, so a check on stored data does not depend
// on what the window displays.
class NotizModul : public kran_test::Kranhafen {
 protected:
  // Opening the window again while it is loaded hands back the same instance with its old list, so
  // it has to be unloaded here or the next test would start on this one's state.
  void TearDown() override { Notizen::Entladen(); }

  // Opened afresh by path at each call, so reads show what is stored in the file. marina()
  // differs: it is the program's own database object from the shared state.
  db::Database notizen() const { return db::Database::Open(hafen.dirs.daten + T("/notizen.mdb")); }
  db::Database gaeste() const { return db::Database::Open(hafen.dirs.daten + T("/gaeste.mdb")); }
  const db::Database& marina() const { return hafen.zustand.dbMarina; }

  // a row as the berth data sheet's save adds it
  void hmZeile(const QString& platz, const QString& notiz) const {
    // Nr and Erledigt are left to the table. The fixed day, shown as 05.03.2024, differs from
    // today, so a save that stamps the current date can be told apart.
    notizen().Execute(T("INSERT INTO Protokoll (PlatzNr, Wer, Notiz, Datum) VALUES (?, 'HM', ?, ?)"),
                      {db::Value(platz), db::Value(notiz), db::Value(QDate(2024, 3, 5))});
  }
  // Goes through the program's service entry instead of constructing the window, so the normal way
  // of opening is tested too. The pointer must not be used after Entladen() or after the window
  // has closed itself.
  Notizen* oeffnen() {
    core::P().dienste.aufrufen(core::einstieg::Notizen);
    return Notizen::Instanz();
  }
  // Reads hidden columns as well. Tests on the notes list cut the result with mid(0, 6) where the
  // record key in column 6 is not known beforehand.
  static QStringList zeile(const grid::FlexGrid* g, int r) {
    QStringList l;
    for (int c = 0; c < g->Cols(); ++c) l << g->TextMatrix(r, c);
    return l;
  }
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
  // hand. If the text is missing, the ASSERT leaves only this helper: the test is marked failed
  // but runs on.
  static void waehlen(QComboBox* c, const QString& text) {
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
  }
  // QLineEdit::setText emits textChanged but not textEdited, so the signal of real typing is added
  // by hand. The combo box must be editable, otherwise lineEdit() is null.
  static void tippen(QComboBox* c, const QString& text) {
    c->lineEdit()->setText(text);
    Q_EMIT c->lineEdit()->textEdited(text);
  }
};

}  // namespace

TEST_F(NotizModul, OpensOnTheNotesPanelWithTheFocusThere) {
  Notizen* w = oeffnen();
  w->show();
  EXPECT_EQ(w->windowTitle(), T("NotizModul"));
  EXPECT_FALSE(w->Frame4->isHidden());
  for (QGroupBox* f : {w->Frame3, w->Frame1, w->Frame6}) EXPECT_TRUE(f->isHidden());
  EXPECT_TRUE(w->Command43->isHidden());
  // Lets events queued by show() run before the focus is examined. focusWidget() on the window
  // names the child that last took the focus inside it, so the check does not need the window to
  // be active on the desktop.
  QCoreApplication::processEvents();
  ASSERT_NE(w->focusWidget(), nullptr);
  EXPECT_TRUE(w->Frame4->isAncestorOf(w->focusWidget())) << w->focusWidget()->objectName().toStdString();
  // each panel button shows its panel and hides the others
  const std::pair<QPushButton*, QGroupBox*> knoepfe[] = {
      {w->Command30, w->Frame1}, {w->Command31, w->Frame3}, {w->Command29, w->Frame6}, {w->Command32, w->Frame4}};
  // Frame4 is visible at the start, so its button comes last; by then another panel is showing and
  // the press really has to switch back.
  for (const auto& [knopf, frame] : knoepfe) {
    knopf->click();
    for (QGroupBox* f : {w->Frame4, w->Frame3, w->Frame1, w->Frame6}) EXPECT_EQ(f->isHidden(), f != frame);
  }
  EXPECT_FALSE(antworten.texts().contains(T("Fehler, Ebene fehlt in der Datenbank")));
  // opened again while open: the same window, its list not refilled
  hmZeile(T("7"), T("neu"));
  // The inserted note would make two rows if opening again reread the table. One row, the header,
  // proves the list was left alone.
  EXPECT_EQ(oeffnen(), w);
  EXPECT_EQ(w->grid100->Rows(), 1);
}

TEST_F(NotizModul, ListNumbersTheNotesHighestFirstAndShowsTheSheetsRows) {
  Notizen* w = oeffnen();
  EXPECT_EQ(w->grid100->Rows(), 1) << "an empty table shows the header only";
  EXPECT_EQ(zeile(w->grid100, 0), notes::Notizkoepfe());

  hmZeile(T("12"), T("Leine lose"));
  // The window does not notice rows written past it, so the list has to be reread explicitly.
  w->datenbanklesen();
  ASSERT_EQ(w->grid100->Rows(), 2);
  EXPECT_EQ(w->grid100->TextMatrix(1, 0), QString()) << "a single note gets no number";
  EXPECT_EQ(w->grid100->TextMatrix(1, 4), T("HM"));

  // two more: one from the panel (no author), one with Null fields and done
  w->Text19->setText(T("3"));
  w->Text17->setPlainText(T("Strom prüfen"));
  w->Check2->setChecked(true);
  // No note is loaded, so this press inserts a new one. Its author stays empty because only
  // loading a note has been seen to fill that box.
  w->Command38->click();
  notizen().Execute(T("INSERT INTO Protokoll (Notiz, Erledigt) VALUES ('ohne Platz', 0)"));
  w->datenbanklesen();
  ASSERT_EQ(w->grid100->Rows(), 4);
  const QString heute = QDate::currentDate().toString(T("dd.MM.yyyy"));
  // The key is given by the table, so it is read back here to check the hidden last column below.
  const QString nr2 = notizen().OpenRecordset(T("SELECT Nr FROM Protokoll WHERE Notiz = 'Strom prüfen'"), {},
                                              db::Art::Snapshot)(0).toString();
  // Three notes count down from the top: the last one inserted has number 3, the panel's note 2,
  // the sheet's note 1. Null date, berth and author appear as empty cells.
  EXPECT_EQ(zeile(w->grid100, 1).mid(0, 6), (QStringList{T("3"), QString(), QString(), QString(), QString(), T("ohne Platz")}));
  // The columns are number, date, berth, done mark, author, text and record key. A finished note
  // shows X in column 3.
  EXPECT_EQ(zeile(w->grid100, 2), (QStringList{T("2"), heute, T("3"), T("X"), QString(), T("Strom prüfen"), nr2}));
  EXPECT_EQ(zeile(w->grid100, 3).mid(0, 6),
            (QStringList{T("1"), T("05.03.2024"), T("12"), QString(), T("HM"), T("Leine lose")}));
  // The key column is part of the grid but has no width, so the user never sees it.
  EXPECT_EQ(w->grid100->ColWidth(6), 0);
}

TEST_F(NotizModul, SaveChangesOnlyTextDateAndFlagAndTellsOfANoteDeletedElsewhere) {
  hmZeile(T("12"), T("alt"));
  Notizen* w = oeffnen();
  // the header row loads nothing and hides "<<"
  w->grid100_Click(0);
  EXPECT_TRUE(w->Text17->toPlainText().isEmpty());
  // Row 1 is the first note, since row 0 holds the headings. Loading it also brings out the button
  // that leads to the berth.
  w->grid100_Click(1);
  EXPECT_EQ(w->Text17->toPlainText(), T("alt"));
  EXPECT_EQ(w->Text20->text(), T("HM"));
  EXPECT_FALSE(w->Command43->isHidden());
  // a changed berth number is not written; text, date and flag are
  w->Text19->setText(T("99"));
  w->Text17->setPlainText(T("neu"));
  w->Check2->setChecked(true);
  w->Command38->click();
  // Read from the file, not from the list, to see which columns the save touched. The berth is
  // still 12 although 99 was typed, and the date has moved from 5 March 2024 to today.
  db::Recordset r = notizen().OpenRecordset(T("SELECT PlatzNr, Wer, Notiz, Datum, Erledigt FROM Protokoll"), {},
                                            db::Art::Snapshot);
  EXPECT_EQ(r(0).toString(), T("12"));
  EXPECT_EQ(r(1).toString(), T("HM"));
  EXPECT_EQ(r(2).toString(), T("neu"));
  EXPECT_EQ(r(3).toDate(), QDate::currentDate());
  EXPECT_TRUE(r(4).toBool());
  // After a save the panel is ready for another note, but the berth number stays as typed.
  EXPECT_TRUE(w->Text17->toPlainText().isEmpty());
  EXPECT_TRUE(w->Text18->text().isEmpty());
  EXPECT_FALSE(w->Check2->isChecked());
  EXPECT_EQ(w->Text19->text(), T("99"));

  // loaded, then deleted at another workstation: the message of a deleted entry, the text
  // stays, nothing is written and the note is not created anew, by a second press neither;
  // "Löschen" says the same
  w->grid100_Click(1);
  w->Text17->setPlainText(T("wichtig"));
  testing_support::AndererArbeitsplatz(hafen.dirs.daten + T("/notizen.mdb")).Ausfuehren(T("DELETE FROM Protokoll"));
  // The second press matters: if the window forgot the loaded note after the first message, this
  // press would count as saving a new note and insert it.
  for (int druck = 0; druck < 2; ++druck) testing_support::GeloeschtErwarten([&] { w->Command38->click(); });
  testing_support::GeloeschtErwarten([&] { w->Command39->click(); });
  EXPECT_EQ(w->Text17->toPlainText(), T("wichtig"));
  EXPECT_EQ(notizen().OpenRecordset(T("SELECT COUNT(*) FROM Protokoll"), {}, db::Art::Snapshot)(0).toInt(), 0);
}

// Another workstation changes the loaded note: "Speichern" asks and writes nothing, the boxes
// keep the entries (the list shows what is stored, so the next press writes) or, on Yes, show
// the stored note; a note deleted there since the list was filled is said at its click.
TEST_F(NotizModul, AChangeElsewhereIsAskedAboutAndANoteGoneIsSaidAtItsClick) {
  hmZeile(T("12"), T("alt"));
  hmZeile(T("13"), T("zweite"));
  Notizen* w = oeffnen();
  testing_support::AndererArbeitsplatz anderer(hafen.dirs.daten + T("/notizen.mdb"));
  const QString alle = T("SELECT * FROM Protokoll ORDER BY Nr");
  // Looks the row up by its text in column 5 at the moment of the call, because saving and
  // refilling can move rows. It starts below the headings and gives -1 when nothing matches.
  auto zeileMit = [&](const QString& notiz) {
    for (int r = 1; r < w->grid100->Rows(); ++r)
      if (w->grid100->TextMatrix(r, 5) == notiz) return r;
    return -1;
  };
  w->grid100_Click(zeileMit(T("alt")));
  w->Text17->setPlainText(T("mein Text"));
  // Only the done flag changes, so the question must name exactly that field.
  anderer.Ausfuehren(T("UPDATE Protokoll SET Erledigt = 1 WHERE Notiz = 'alt'"));
  // The rows are read in key order, so two prints can be compared byte for byte to show that
  // nothing was written in between.
  const QByteArray vorher = anderer.Abdruck(alle);
  // The false answers No: the typed text and the unchecked box stay, although the stored note is
  // now done.
  testing_support::KonfliktBeantworten(T("(Notiz zu Platz 12: Erledigt)."), false, [&] { w->Command38->click(); });
  EXPECT_EQ(anderer.Abdruck(alle), vorher);
  EXPECT_EQ(w->Text17->toPlainText(), T("mein Text"));
  EXPECT_FALSE(w->Check2->isChecked());
  w->Command38->click();  // acts on the note as the list now shows it
  // Must be above 0, because 0 is the heading row and -1 means the text was not found.
  ASSERT_GT(zeileMit(T("mein Text")), 0);
  w->grid100_Click(zeileMit(T("mein Text")));
  // The press before stored the panel's unchecked flag, so setting it to 1 is a real change again
  // and raises the same question.
  anderer.Ausfuehren(T("UPDATE Protokoll SET Erledigt = 1 WHERE Notiz = 'mein Text'"));
  const QByteArray davor = anderer.Abdruck(alle);
  w->Text17->setPlainText(T("neuer Text"));
  // The true answers Yes: "neuer Text" is dropped and the panel takes over the stored text and
  // flag.
  testing_support::KonfliktBeantworten(T("(Notiz zu Platz 12: Erledigt)."), true, [&] { w->Command38->click(); });
  EXPECT_EQ(anderer.Abdruck(alle), davor);
  EXPECT_EQ(w->Text17->toPlainText(), T("mein Text"));
  EXPECT_TRUE(w->Check2->isChecked());
  // The panel now agrees with the stored note, so this save goes through without a question and
  // leaves the flag set.
  w->Command38->click();
  EXPECT_EQ(notizen().OpenRecordset(T("SELECT count(*) FROM Protokoll WHERE Notiz = 'mein Text' AND Erledigt <> 0"), {},
                                    db::Art::Snapshot)(0)
                .toInt(),
            1);

  // Counted before the deletion. The list still shows the vanished note, so it can be clicked, and
  // the click must then take exactly one row away.
  const int zeilen = w->grid100->Rows();
  anderer.Ausfuehren(T("DELETE FROM Protokoll WHERE Notiz = 'zweite'"));
  testing_support::GeloeschtErwarten([&] { w->grid100_Click(zeileMit(T("zweite"))); });
  EXPECT_TRUE(w->Text17->toPlainText().isEmpty());
  EXPECT_TRUE(w->Text18->text().isEmpty());
  EXPECT_EQ(w->grid100->Rows(), zeilen - 1);
}

// Another workstation changes a note after the list showed it (before the click on its row) or
// while the panel shows it: "Löschen" deletes nothing, names the note and what changed, and the
// list and the panel show the note as stored, so the next press deletes it.
TEST_F(NotizModul, ANoteChangedElsewhereSinceTheListShowedItIsNotDeleted) {
  // The two passes differ only in when the other workstation writes: before the row is clicked, or
  // once the panel holds the note.
  for (const bool vorDemKlick : {true, false}) {
    SCOPED_TRACE(vorDemKlick ? "vor dem Klick" : "im Panel");
    // Leaves a single note per pass, so it is sure to be in row 1.
    notizen().Execute(T("DELETE FROM Protokoll"));
    hmZeile(T("12"), T("alt"));
    Notizen* w = oeffnen();
    w->show();
    w->datenbanklesen();
    testing_support::AndererArbeitsplatz anderer(hafen.dirs.daten + T("/notizen.mdb"));
    const auto aendern = [&] { anderer.Ausfuehren(T("UPDATE Protokoll SET Erledigt = 1")); };
    if (vorDemKlick) aendern();
    // A real mouse click on the cell, not a direct call of grid100_Click, so the grid's own event
    // path is covered.
    testing_support::ZelleKlicken(*w->grid100, 1, 5);
    EXPECT_EQ(w->Text17->toPlainText(), T("alt"));
    // In the first pass the stored flag is already set, yet the panel must show the listed value.
    // Loading the newer flag silently would hide the change, and the deletion would go through
    // unasked.
    EXPECT_FALSE(w->Check2->isChecked()) << "the note as the list shows it";
    if (!vorDemKlick) aendern();
    const QByteArray vorher = anderer.Abdruck(T("SELECT * FROM Protokoll"));
    // The expected message has to be registered before the press that raises it; allUsed() then
    // proves that it did appear.
    antworten.ok(T("(Notiz zu Platz 12: Erledigt); er wurde nicht gelöscht."));
    w->Command39->click();
    EXPECT_TRUE(antworten.allUsed()) << antworten.unused().join(u'|').toStdString();
    EXPECT_EQ(anderer.Abdruck(T("SELECT * FROM Protokoll")), vorher);
    EXPECT_EQ(w->grid100->TextMatrix(1, 3), T("X")) << "the list as stored";
    EXPECT_TRUE(w->Check2->isChecked()) << "the panel as stored";
    // List and panel now match the stored note, so the same button deletes it without a message.
    w->Command39->click();
    EXPECT_EQ(notizen().OpenRecordset(T("SELECT COUNT(*) FROM Protokoll"), {}, db::Art::Snapshot)(0).toInt(), 0);
    // Makes the second pass open a new window instead of getting this one back.
    Notizen::Entladen();
  }
}

TEST_F(NotizModul, MessagesOfSaveAndDelete) {
  hmZeile(T("12"), T("bleibt"));
  Notizen* w = oeffnen();
  // Nothing is loaded and the boxes are empty, so both buttons only give their message and the
  // stored note survives.
  w->Command38->click();
  w->Command39->click();
  EXPECT_EQ(antworten.texts(), (QStringList{T("keine Notiz zum Speichern !"), T("keine Notiz zum Löschen gewählt!")}));
  EXPECT_EQ(w->grid100->Rows(), 2);
  // a loaded note is deleted without a question; "Neue Notiz" empties the boxes, not the author
  w->grid100_Click(1);
  w->Command39->click();
  EXPECT_EQ(w->grid100->Rows(), 1);
  // Deleting keeps the berth number in its box; only the button for a new note empties it.
  EXPECT_EQ(w->Text19->text(), T("12"));
  w->Command40->click();
  EXPECT_TRUE(w->Text19->text().isEmpty());
  EXPECT_TRUE(w->Command43->isHidden());
  EXPECT_EQ(w->Text20->text(), T("HM"));
}

TEST_F(NotizModul, BackButtonShowsTheSheetOnTheLowestKeyOfTheBerthNumber) {
  // Takes the number of the berth with the lowest ID, so the row added below with the same number
  // can only be a later duplicate.
  const QString nummer = marina().OpenRecordset(T("SELECT PlatzNr FROM Liegeplatz ORDER BY ID"), {}, db::Art::Snapshot)(0).toString();
  const int64_t erster = notes::LiegeplatzMitNummer(marina(), nummer).value();
  marina().Execute(T("INSERT INTO Liegeplatz (RNummer, PlatzNr) VALUES (4711, ?)"), {db::Value(nummer)});
  // With two rows of the same number the lookup must still give the first key.
  EXPECT_EQ(notes::LiegeplatzMitNummer(marina(), nummer), erster);
  std::vector<std::pair<int64_t, bool>> gezeigt;
  // Replaces the berth sheet's service entry with a recorder, so no real sheet opens and the key
  // and the modal flag can be checked.
  core::P().dienste.ersetzen(core::einstieg::dlgLiegeplatzeigenschaft_aufSchluessel,
                             [&](int64_t id, bool modal, QWidget*) { gezeigt.push_back({id, modal}); });

  Notizen* w = oeffnen();
  w->Text19->setText(T("keiner"));
  w->Command43->click();
  EXPECT_EQ(antworten.texts(), QStringList{T("Liegeplatz ist in der Datenbank nicht vorhanden")});
  EXPECT_TRUE(gezeigt.empty());
  EXPECT_TRUE(Notizen::Geladen());

  // The program shares this recordset, and its current berth must not move just because the window
  // looks one up by number.
  const QString vorher = hafen.zustand.rsLiegeplatz(T("PlatzNr")).toString();
  w->Text19->setText(nummer);
  w->Command43->click();
  ASSERT_EQ(gezeigt.size(), 1u);
  EXPECT_EQ(gezeigt[0].first, erster);
  EXPECT_FALSE(gezeigt[0].second) << "shown modeless";
  EXPECT_EQ(hafen.zustand.rsLiegeplatz(T("PlatzNr")).toString(), vorher);
  // Delivers pending deferred deletions, since no event loop runs here to do it. Only then can
  // Geladen() tell that the window has gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Notizen::Geladen());
}

TEST_F(NotizModul, ExitAsksAndNoLeavesEverythingOpen) {
  Notizen* w = oeffnen();
  // Answers are queued before the click, as the question is put while the click is being handled.
  // No must keep the window loaded; the Yes queued later lets it close.
  antworten.no(T("Wollen Sie das Programm wirklich beenden?"));
  w->Command2->click();
  ASSERT_EQ(antworten.asked().size(), 1u);
  EXPECT_EQ(antworten.asked()[0].title, T("Hinweis"));
  EXPECT_EQ(antworten.asked()[0].style, ui::vbYesNo);
  EXPECT_TRUE(Notizen::Geladen());
  antworten.yes(T("Wollen Sie das Programm wirklich beenden?"));
  w->Command2->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Notizen::Geladen());
}

// Works on a drawing built in memory, without window or database. The number lists deliberately
// contain 17, 5001 and 0, so the door, the provisional point and the object without an id would be
// marked if only numbers counted.
TEST(NotizenGrundriss, MarksFreeOrAllBerthsByNumberButNeverDoorsOrProvisionalPoints) {
  map::Zeichnung z;
  auto layer = [&](const char* name) {
    map::Layer l;
    l.name = T(name);
    // Layers start out unselectable, so the later checks show that marking itself switches the
    // berth layers on and leaves the door layer off.
    l.auswaehlbar = false;
    return z.layerHinzufuegen(l);
  };
  const int32_t platz = layer("Liegeplatz"), frei = layer("Liegeplatz_FREI"), tuer = layer("TUER"),
                pr = layer("Liegeplatz_PR");
  auto objekt = [&](int32_t l, const char* id) {
    map::Objekt o;
    o.layer = l;
    o.primaryId = T(id);
    o.ringe = {QPolygonF(QRectF(0, 0, 1, 1))};
    return z.objektHinzufuegen(o);
  };
  // "00102" must match 102, so ids are compared as numbers. 999 is on a berth layer but in neither
  // list and must stay unmarked.
  const int32_t a = objekt(platz, "101"), b = objekt(frei, "00102"), c = objekt(platz, "103"), leer = objekt(platz, ""),
                t = objekt(tuer, "17"), p = objekt(pr, "5001"), fremd = objekt(platz, "999");
  notes::Liegeplatznummern n;
  n.alle = {101, 102, 103, 17, 5001, 0};
  n.frei = {102, 17, 5001, 0};
  auto markiert = [&] {
    std::vector<int32_t> l;
    for (int32_t h : {a, b, c, leer, t, p, fremd})
      if (z.istAusgewaehlt(h)) l.push_back(h);
    return l;
  };
  // Of the free numbers 102, 17, 5001 and 0 only 102 belongs to a berth, so the count is 1.
  EXPECT_EQ(notes::PlaetzeMarkieren(z, n, notes::Ansicht::FreiePlaetze), 1);
  EXPECT_EQ(markiert(), std::vector<int32_t>{b});
  EXPECT_TRUE(z.layerNachName(T("Liegeplatz_FREI"))->auswaehlbar);
  EXPECT_TRUE(z.layerNachName(T("Liegeplatz"))->auswaehlbar);
  EXPECT_FALSE(z.layerNachName(T("TUER"))->auswaehlbar);
  // The normal view takes the full list: 101, 102 and 103 are marked, while 999 is unknown and the
  // empty id does not count as berth 0.
  EXPECT_EQ(notes::PlaetzeMarkieren(z, n, notes::Ansicht::Normal), 3);
  EXPECT_EQ(markiert(), (std::vector<int32_t>{a, b, c}));
  EXPECT_EQ(z.auswahl(), (std::vector<int32_t>{a, b, c}));  // selected in list order
  // the free view after the normal one shows the free berths alone again
  notes::PlaetzeMarkieren(z, n, notes::Ansicht::FreiePlaetze);
  EXPECT_EQ(markiert(), std::vector<int32_t>{b});
}

TEST_F(NotizModul, GroundPlanMarksTheFreeBerthsOfTheDatabaseAndNeverSavesTheDrawing) {
  // berth 100001 released, 100002 Null (reads released), the others let
  marina().Execute(T("UPDATE Liegeplatz SET GastBelegt = -1"));
  marina().Execute(T("UPDATE Liegeplatz SET GastBelegt = 0 WHERE RNummer = 100001"));
  marina().Execute(T("UPDATE Liegeplatz SET GastBelegt = NULL WHERE RNummer = 100002"));
  // rows for the door and the provisional point must not mark them
  marina().Execute(T("INSERT INTO Liegeplatz (RNummer, PlatzNr, GastBelegt) VALUES (17, 'T17', 0), (5001, 'P1', 0)"));
  const QString datei = hafen.zeichnungsdatei(0);
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file's bytes before the window touches the plan, compared again at the end.
  const QByteArray vorher = f.readAll();
  f.close();

  Notizen* w = oeffnen();
  EXPECT_EQ(w->Combo8->count(), 2);
  w->Command33->click();
  EXPECT_EQ(w->Map1->zeichnung().anzahlAusgewaehlt(), 0) << "nothing loaded, nothing marked";
  waehlen(w->Combo8, testing_support::Hafen::PlanNamen()[0]);
  // Canonical paths are compared, so a different spelling of the same path does not fail the test.
  ASSERT_EQ(QFileInfo(w->Map1->Datei()).canonicalFilePath(), QFileInfo(datei).canonicalFilePath());
  const QString platzVorher = hafen.zustand.rsLiegeplatz(T("PlatzNr")).toString();
  w->Command33->click();
  QStringList ids;
  // The selection holds object handles; they are turned into berth ids and sorted, so the check
  // does not depend on the drawing's order.
  for (int32_t h : w->Map1->zeichnung().auswahl()) ids << w->Map1->zeichnung().objekt(h)->primaryId;
  ids.sort();
  EXPECT_EQ(ids, (QStringList{T("100001"), T("100002")}));
  w->Command34->click();
  EXPECT_EQ(w->Map1->zeichnung().anzahlAusgewaehlt(), 6) << "every berth polygon of the plan";
  EXPECT_EQ(hafen.zustand.rsLiegeplatz(T("PlatzNr")).toString(), platzVorher);
  // Unloaded before the file is read again, so a write on closing would be caught too.
  Notizen::Entladen();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), vorher);
}

TEST_F(NotizModul, PricePanelTotalsInEuros) {
  Notizen* w = oeffnen();
  auto& z = w->zeilen;
  // quantity first
  waehlen(z[1].menge, T("2"));
  EXPECT_EQ(antworten.texts(), QStringList{T("Bitte zuerst Artikel wählen!")});
  EXPECT_TRUE(z[1].menge->currentText().isEmpty());
  struct Schritt {
    std::function<void()> tun;
    QString gesamt;
  };
  // The steps build on each other: 3 x 10 gives 30, Slip adds 4 to make 34, clearing Kran leaves
  // 4, and clearing Slip leaves nothing.
  const Schritt schritte[] = {
      {[&] { waehlen(z[0].artikel, T("Kran")); }, T("10")},   // the later "Kran" row, quantity 1
      {[&] { waehlen(z[0].menge, T("3")); }, T("30")},
      {[&] { waehlen(z[2].artikel, T("Slip")); }, T("34")},
      {[&] { tippen(z[2].artikel, T("Sli")); }, T("34")},       // typed: prices stay
      {[&] { tippen(z[0].artikel, QString()); }, T("4")},
      {[&] { tippen(z[2].artikel, QString()); }, QString()},    // nothing left: empty, not "0"
  };
  for (const Schritt& s : schritte) {
    s.tun();
    EXPECT_EQ(w->Text3->text(), s.gesamt);
  }
  // Clearing the article by typing also removed the quantity 3 chosen earlier.
  EXPECT_TRUE(z[0].menge->currentText().isEmpty());
  // the booking mask's controls are there but do nothing here
  for (QWidget* x : {static_cast<QWidget*>(w->Command1), static_cast<QWidget*>(w->Check1),
                     static_cast<QWidget*>(w->Frame2), static_cast<QWidget*>(w->Command41),
                     static_cast<QWidget*>(w->Command42)})
    EXPECT_FALSE(x->isEnabled()) << x->objectName().toStdString();
  // The window is never shown in this test, so isVisibleTo asks whether the button would appear if
  // its frame did. Option2 changes that answer.
  EXPECT_FALSE(w->Command1->isVisibleTo(w->Frame1));
  w->Option2->setChecked(true);
  EXPECT_TRUE(w->Command1->isVisibleTo(w->Frame1));
  EXPECT_EQ(w->Combo1->itemText(0), T("Werft Seeblick, Valmsee"));
}

TEST_F(NotizModul, BelegDruckenOnlyChecksAndPointsToTheCraneBilling) {
  Notizen* w = oeffnen();
  // Three presses, each getting one check further: name missing, boat number missing, then the
  // pointer to the crane billing.
  w->OKButton->click();
  w->Text1->setText(T("Muster"));
  w->OKButton->click();
  w->Text2->setText(T("ZH 1"));
  w->OKButton->click();
  EXPECT_EQ(antworten.texts(),
            (QStringList{T("kein Name Eingegeben!"), T("keine Bootsnummer Eingegeben!"),
                         T("Dieses Feld berechnet nur den Preis; Belege druckt und bucht KranModul > Verrechnung.")}));
}

TEST_F(NotizModul, CustomerSearchesRunOnGaesteAndAChoiceFillsBothFields) {
  // Contains a repeated pair, a lower-case name and a Null boat number, and Müller as a name that
  // "me" must not find.
  gaeste().Execute(T("INSERT INTO Verrechnung (Name, Bootsnummer) VALUES ('Meier', 'ZH 1'), ('Meier', 'ZH 1'), "
                     "('Müller', 'BE 7'), ('meister', NULL)"));
  Notizen* w = oeffnen();
  // Setting the text is enough to start the search. Two distinct pairs and the heading make three
  // rows.
  w->Text1->setText(T("me"));
  ASSERT_FALSE(w->namegrid1->isHidden());
  ASSERT_EQ(w->namegrid1->Rows(), 3) << "each pair once, case ignored";
  EXPECT_EQ(zeile(w->namegrid1, 1), (QStringList{T("Meier"), T("ZH 1")}));
  EXPECT_EQ(zeile(w->namegrid1, 2), (QStringList{T("meister"), QString()}));
  // no hits: the former rows stay, emptied
  w->Text1->setText(T("xy"));
  // The row count is kept from the previous search, and only the cells are cleared.
  EXPECT_EQ(w->namegrid1->Rows(), 3);
  EXPECT_EQ(zeile(w->namegrid1, 1), (QStringList{QString(), QString()}));
  // a choice from the boat-number list
  w->Text2->setText(T("BE"));
  // Picks the first hit in the boat-number list; both fields are filled from that row, and filling
  // them must not leave a result list open.
  testing_support::ZelleKlicken(*w->namegrid2, 1, 0);
  EXPECT_EQ(w->Text1->text(), T("Müller"));
  EXPECT_EQ(w->Text2->text(), T("BE 7"));
  EXPECT_TRUE(w->namegrid1->isHidden());
  EXPECT_TRUE(w->namegrid2->isHidden());
}

TEST_F(NotizModul, OverviewListsTheBookingsInEurosWithLinesFourAndFive) {
  Notizen* w = oeffnen();
  // Pressing the panel button also refills both lists, which is why it is pressed again after the
  // bookings are added.
  w->Command29->click();
  // no booking: the total rows alone
  ASSERT_EQ(w->grid101->Rows(), 2);
  EXPECT_EQ(w->grid101->TextMatrix(1, 14), T("Gesamt(EUR):"));
  EXPECT_EQ(w->grid101->TextMatrix(1, 15), T("0"));
  ASSERT_EQ(w->grid102->Rows(), 2);
  EXPECT_EQ(zeile(w->grid102, 1), (QStringList{QString(), QString(), QString(), T("Gesamt(EUR):"), T("0")}));

  const db::Database g = gaeste();
  // G the unit price, T the line's amount
  g.Execute(T("INSERT INTO Verrechnung (Name, Bootsnummer, Werft, Artikel1, EUGPreis1, Menge1, EUTPreis1, "
              "Artikel4, EUGPreis4, Menge4, EUTPreis4, Artikel5, EUTPreis5, CHTPreis1, Zeit) "
              "VALUES ('Meier', 'ZH 1', 'Werft Seeblick, Valmsee', 'Kran', '10', '3', '30', 'Slip', '4', '1', '4', "
              "'Kran', '2,5', '37,5', ?)"),
            {db::Value(QDateTime(QDate(2024, 5, 2), QTime(9, 0)))});
  // Inserted second but dated a day earlier, so it has to be listed first.
  g.Execute(T("INSERT INTO Verrechnung (Name, Bootsnummer, Zeit) VALUES ('Leer', 'BE 7', ?)"),
            {db::Value(QDateTime(QDate(2024, 5, 1), QTime(9, 0)))});
  w->Command29->click();
  w->Command29->click();  // a second press gives the same lists
  ASSERT_EQ(w->grid101->Rows(), 5);
  EXPECT_EQ(w->grid101->Cols(), notes::kDetailspalten);
  EXPECT_EQ(w->grid101->TextMatrix(0, 1), T("Datum/Zeit"));
  EXPECT_EQ(w->grid101->TextMatrix(0, 16), T("Werft"));
  EXPECT_EQ(w->grid101->TextMatrix(1, 0), T("1"));
  EXPECT_EQ(w->grid101->TextMatrix(1, 2), T("Leer"));
  EXPECT_EQ(zeile(w->grid101, 2).mid(0, 8),
            (QStringList{T("2"), w->grid101->TextMatrix(2, 1), T("Meier"), T("ZH 1"), T("Kran"), T("10"), T("3"), T("30")}));
  EXPECT_EQ(w->grid101->TextMatrix(2, 16), T("Werft Seeblick, Valmsee"));
  // the continuation row: line 4 under line 1, line 5 under line 2, no number
  EXPECT_EQ(zeile(w->grid101, 3),
            (QStringList{QString(), QString(), QString(), QString(), T("Slip"), T("4"), T("1"), T("4"), T("Kran"),
                         QString(), QString(), T("2,5"), QString(), QString(), QString(), QString(), QString()}));
  EXPECT_EQ(w->grid101->TextMatrix(4, 14), T("Gesamt(EUR):"));
  // 30 + 4 + 2,5 = 36,5, so the amounts of the continuation row are part of the total.
  EXPECT_EQ(w->grid101->TextMatrix(4, 15), T("36,5"));
  ASSERT_EQ(w->grid102->Rows(), 4);
  // The short list has one row per booking with its own sum over the five lines; a booking without
  // amounts shows 0 instead of an empty cell.
  EXPECT_EQ(zeile(w->grid102, 1), (QStringList{w->grid101->TextMatrix(1, 1), T("Leer"), T("BE 7"), QString(), T("0")}));
  EXPECT_EQ(zeile(w->grid102, 2).mid(1), (QStringList{T("Meier"), T("ZH 1"), T("Werft Seeblick, Valmsee"), T("36,5")}));
  EXPECT_EQ(zeile(w->grid102, 3), (QStringList{QString(), QString(), QString(), T("Gesamt(EUR):"), T("36,5")}));
  EXPECT_TRUE(antworten.texts().isEmpty());
}

// The person editor with its key grid, the issue dialog, the return, the reminder and the
// registered entries, on the fixture harbour with the locking data.
#include "Schliessdaten.h"
#include "core/DlgPrintConf.h"
#include "core/frmMain.h"
#include "core/model/Einstiege.h"
#include "locking/DlgAbfTuerPers.h"
#include "locking/DlgAllKey.h"
#include "locking/DlgHistory.h"
#include "locking/DlgImportPersons.h"
#include "locking/DlgKeyErinnerung.h"
#include "locking/DlgKeyZuweisung.h"
#include "locking/DlgPersAnz.h"
#include "locking/DlgPersonenDaten.h"
#include "platform/grid/FlexGrid.h"
#include "platform/map/MapControl.h"
#include "platform/print/Drucker.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/vb/Vb.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Kalenderblick.h"
#include "support/Maus.h"
#include "support/Rasterblick.h"
#include "support/Responder.h"
#include "support/TestVerzeichnisse.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <gtest/gtest.h>

using namespace locking;
using testing_support::Hafen;
using testing_support::ScriptedResponder;
using testing_support::ZelleKlicken;

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }
db::Value V(int64_t v) { return db::Value(static_cast<qint64>(v)); }

class FensterTest : public ::testing::Test {
 protected:
  FensterTest() : d(locking_test::SchliessdatenAnlegen(hafen.zustand, hafen.planId(0), hafen.planId(1))) {}
  ~FensterTest() override {
    DlgKeyZuweisung::Entladen();
    DlgPersonenDaten::Entladen();
    core::DlgPrintConf::Entladen();
    DlgKeyErinnerung::uhr = nullptr;
  }
  int64_t Zahl(const QString& sql, const QList<db::Value>& w = {}) const {
    return p.dbMarina.OpenRecordset(sql, w, db::Art::Snapshot)(0).toLongLong();
  }
  int64_t ProtokollZahl(const QString& sql, const QList<db::Value>& w = {}) const {
    return p.dbProtocol.OpenRecordset(sql, w, db::Art::Snapshot)(0).toLongLong();
  }
  DlgPersonenDaten* Editor(int64_t person) {
    p.lPersonNr = static_cast<int32_t>(person);
    return DlgPersonenDaten::Vorholen();
  }
  // A drop of a key list's row on the editor's key grid, from a source of the test's own.
  void Ablegen(DlgPersonenDaten* e, const SchluesselPaket& paket) {
    QMimeData mime;
    SchluesselPaketSetzen(mime, paket);
    Ablegen(e, mime);
  }
  void Ablegen(DlgPersonenDaten* e, const QMimeData& mime) {
    // the application hands a drop to the widget that accepted the drag's entry
    QDragEnterEvent eintritt(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(e->Grid2->viewport(), &eintritt);
    ASSERT_TRUE(eintritt.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(e->Grid2->viewport(), &drop);
  }
  // The list row whose column 0 reads `text` (-1 when none).
  static int ZeileMit(const grid::FlexGrid* g, const QString& text) {
    for (int r = 1; r < g->Rows(); ++r)
      if (g->TextMatrix(r, 0) == text) return r;
    return -1;
  }
  QString Quittung() const {
    return core::DlgPrintConf::Geladen() ? core::DlgPrintConf::Instanz()->RTB->Text() : QString();
  }

  Hafen hafen;
  core::ProgrammZustand& p = hafen.zustand;
  locking_test::Schliessdaten d;
};

// Another workstation changes or deletes a person the editor's list shows, after the list was
// filled: before the person's row is pressed or while "Sind sie sicher?" stands. The person is
// not deleted, the message names what changed, and the list is filled anew, so that a second
// press deletes the person as now shown; a person gone has left the list.
TEST_F(FensterTest, ADeleteTakesThePersonOnlyAsTheListShowedIt) {
  const struct {
    const char* fall;
    bool waehrendDerFrage;
    const char* sql;
    QString meldung;
    bool bleibt;
  } faelle[] = {
      {"changed before the press", false, "UPDATE Person SET Abteilung = 'Werft' WHERE ID = ?",
       T("(Person Leer: Abteilung); er wurde nicht gelöscht."), true},
      {"changed while the question stands", true, "UPDATE Person SET Abteilung = 'Werft' WHERE ID = ?",
       T("(Person Leer: Abteilung); er wurde nicht gelöscht."), true},
      {"deleted while the question stands", true, "DELETE FROM Person WHERE ID = ?", T("Datensatz nicht gefunden! (fehler)"),
       false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    DlgPersonenDaten* e = Editor(d.muster);
    testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
    QByteArray vorher;
    auto aendern = [&] {
      anderer.Ausfuehren(QString::fromUtf8(f.sql), {QVariant(static_cast<qlonglong>(d.leer))});
      vorher = anderer.Abdruck(T("SELECT * FROM Person ORDER BY ID"));
    };
    if (!f.waehrendDerFrage) aendern();
    ZelleKlicken(*e->Tabelle1, ZeileMit(e->Tabelle1, T("Leer")), 0);
    ASSERT_EQ(e->AngezeigtePerson(), d.leer);
    ASSERT_EQ(e->Text[11]->text(), QString());  // as the list showed it
    ScriptedResponder antworten;
    antworten.yes(T("Sind sie sicher?"));
    if (f.waehrendDerFrage) antworten.dabei(aendern);
    antworten.ok(f.meldung);
    testing_support::Klicken(*e->Command3);
    EXPECT_TRUE(antworten.allUsed()) << antworten.texts().join(u'|').toStdString();
    EXPECT_EQ(anderer.Abdruck(T("SELECT * FROM Person ORDER BY ID")), vorher);
    EXPECT_EQ(ZeileMit(e->Tabelle1, T("Leer")) > 0, f.bleibt);
    if (f.bleibt) {
      EXPECT_EQ(antworten.asked().back().title, T("Datensatz geändert"));
      // the person as stored now, and a second press deletes it
      EXPECT_EQ(e->AngezeigtePerson(), d.leer);
      EXPECT_EQ(e->Text[11]->text(), T("Werft"));
      antworten.yes(T("Sind sie sicher?"));
      testing_support::Klicken(*e->Command3);
      EXPECT_TRUE(antworten.allUsed()) << antworten.texts().join(u'|').toStdString();
      EXPECT_EQ(ZeileMit(e->Tabelle1, T("Leer")), -1);
    }
    EXPECT_EQ(Zahl(T("SELECT count(*) FROM Person WHERE ID = ?"), {V(d.leer)}), 0);
    DlgPersonenDaten::Entladen();
    p.dbMarina.Execute(T("INSERT INTO Person (naMe) VALUES ('Leer')"));  // for the next case
    d.leer = p.dbMarina.ZuletztEingefuegt();
  }
}

// Another workstation changes a person after the editor's list was filled and before the
// person's row is pressed: the save writes nothing over it, and Yes shows the person as stored.
TEST_F(FensterTest, TheSaveRefusesAChangeMadeElsewhereBetweenTheFillAndThePress) {
  DlgPersonenDaten* e = Editor(d.muster);
  testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
  anderer.Ausfuehren(T("UPDATE Person SET Tel_privat = '0123' WHERE ID = ?"), {QVariant(static_cast<qlonglong>(d.zweiter))});
  const QByteArray vorher = anderer.Abdruck(T("SELECT * FROM Person ORDER BY ID"));
  ZelleKlicken(*e->Tabelle1, ZeileMit(e->Tabelle1, T("Zweiter")), 0);
  ASSERT_EQ(e->AngezeigtePerson(), d.zweiter);
  ASSERT_EQ(e->Text[7]->text(), QString());  // as the list showed it
  e->Text[2]->setText(T("Hafenweg"));
  testing_support::KonfliktBeantworten(T("Person Zweiter Eva"), true, [&] { testing_support::Klicken(*e->Command2); });
  EXPECT_EQ(anderer.Abdruck(T("SELECT * FROM Person ORDER BY ID")), vorher);
  EXPECT_EQ(e->AngezeigtePerson(), d.zweiter);
  EXPECT_EQ(e->Text[7]->text(), T("0123"));
  EXPECT_EQ(e->Text[2]->text(), QString());
}

// Answered No, the refused save keeps the entries, the list shows the person as stored, and the
// next press writes the entries over what is then shown.
TEST_F(FensterTest, ARefusedSaveAnsweredNoKeepsTheEntriesAndTheNextPressWrites) {
  DlgPersonenDaten* e = Editor(d.muster);
  testing_support::AndererArbeitsplatz anderer(p.dbMarina.path());
  anderer.Ausfuehren(T("UPDATE Person SET Tel_privat = '0123' WHERE ID = ?"), {QVariant(static_cast<qlonglong>(d.zweiter))});
  const QByteArray vorher = anderer.Abdruck(T("SELECT * FROM Person ORDER BY ID"));
  ZelleKlicken(*e->Tabelle1, ZeileMit(e->Tabelle1, T("Zweiter")), 0);
  e->Text[2]->setText(T("Hafenweg"));
  testing_support::KonfliktBeantworten(T("Person Zweiter Eva"), false, [&] { testing_support::Klicken(*e->Command2); });
  EXPECT_EQ(anderer.Abdruck(T("SELECT * FROM Person ORDER BY ID")), vorher);
  EXPECT_EQ(e->AngezeigtePerson(), d.zweiter);
  EXPECT_EQ(e->Text[2]->text(), T("Hafenweg"));
  EXPECT_EQ(e->Tabelle1->TextMatrix(ZeileMit(e->Tabelle1, T("Zweiter")), 7), T("0123"));
  {
    ScriptedResponder keineFrage;
    testing_support::Klicken(*e->Command2);
    EXPECT_TRUE(keineFrage.asked().empty()) << keineFrage.texts().join(u'|').toStdString();
  }
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Person WHERE ID = ? AND \"Straße\" = 'Hafenweg'"), {V(d.zweiter)}), 1);
}

// No person shown (the search finds none): "Daten übernehmen", and "Foto zuweisen" which saves
// too, ask whether the entries are to be stored as a new person. No keeps them and writes
// nothing; Yes stores them as a new person, the photo with them, and shows it.
TEST_F(FensterTest, ASaveWithNoPersonShownOffersTheEntriesAsANewPerson) {
  const QString foto = hafen.dirs.schreiben(T("programm/neu.jpg"), "jpeg");
  const QString frage = T("Es ist keine Person angezeigt. Sollen die Eingaben als neue Person gespeichert werden?");
  // the press, its answer to the question scripted after what comes before it
  const struct {
    const char* knopf;
    std::function<void(DlgPersonenDaten*, bool)> druecken;
    QString foto;
  } wege[] = {
      {"Daten übernehmen",
       [&](DlgPersonenDaten* e, bool ja) {
         ScriptedResponder r;
         ja ? r.yes(frage) : r.no(frage);
         testing_support::Klicken(*e->Command2);
         EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
       },
       {}},
      {"Foto zuweisen",
       [&](DlgPersonenDaten* e, bool ja) {
         ScriptedResponder r;
         r.file(T("Foto zuweisen"), foto);
         ja ? r.yes(frage) : r.no(frage);
         testing_support::Klicken(*e->Command1);
         EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
       },
       foto},
  };
  for (const auto& weg : wege) {
    SCOPED_TRACE(weg.knopf);
    DlgPersonenDaten* e = Editor(d.muster);
    e->Combo1->setEditText(T("Niemand"));
    ASSERT_EQ(e->AngezeigtePerson(), 0);
    e->Text[0]->setText(T("Neumann"));
    e->Text[1]->setText(T("Nora"));
    const int64_t vorher = Zahl(T("SELECT count(*) FROM Person"));
    weg.druecken(e, false);
    EXPECT_EQ(Zahl(T("SELECT count(*) FROM Person")), vorher);
    EXPECT_EQ(e->Text[0]->text(), T("Neumann"));
    EXPECT_EQ(e->Text[1]->text(), T("Nora"));
    weg.druecken(e, true);
    EXPECT_EQ(Zahl(T("SELECT count(*) FROM Person")), vorher + 1);
    EXPECT_EQ(Zahl(T("SELECT count(*) FROM Person WHERE naMe = 'Neumann' AND Vorname = 'Nora' AND IFNULL(Foto, '') = ?"),
                   {db::Value(weg.foto)}),
              1);
    // the new person is shown, the search that hid it cleared
    EXPECT_GT(e->AngezeigtePerson(), 0);
    EXPECT_EQ(e->Text[0]->text(), T("Neumann"));
    EXPECT_EQ(e->Combo1->currentText(), QString());
    DlgPersonenDaten::Entladen();
    p.dbMarina.Execute(T("DELETE FROM Person WHERE naMe = 'Neumann'"));
  }
}

TEST_F(FensterTest, TheEditorShowsThePersonItsKeysAndWritesTheRowItShowed) {
  ScriptedResponder antworten;
  DlgPersonenDaten* e = Editor(d.muster);
  EXPECT_TRUE(p.bPersonenDatenOffen);
  EXPECT_EQ(e->AngezeigtePerson(), d.muster);
  EXPECT_EQ(e->Text[0]->text(), T("Muster"));
  EXPECT_EQ(e->Grid2->TextMatrix(1, 0), T("G 1"));
  EXPECT_EQ(e->Grid2->TextMatrix(2, 1), T("Tor/HN"));

  // limits: 50 characters, 100 for the remarks
  e->Text[1]->setText(QString(60, u'x'));
  EXPECT_EQ(e->Text[1]->text().size(), 50);
  e->Text[12]->setText(QString(120, u'y'));
  EXPECT_EQ(e->Text[12]->text().size(), 100);
  e->Text[11]->clear();
  // another window moves the shared cursors meanwhile: the save still writes the row shown
  p.rsPerson = p.dbMarina.OpenRecordset(T("Person"));
  p.rsPerson.MoveLast();
  e->Command2->click();
  db::Recordset r = p.dbMarina.OpenRecordset(T("SELECT Vorname, Abteilung, Bemerkungen FROM Person WHERE ID = ?"),
                                             {V(d.muster)}, db::Art::Snapshot);
  EXPECT_EQ(r(0).toString(), QString(50, u'x'));
  EXPECT_TRUE(r(1).isNull());
  EXPECT_EQ(r(2).toString().size(), 100);
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Person WHERE Vorname = ?"), {db::Value(QString(50, u'x'))}), 1);

  // the delete is refused while keys are held; without the right nothing happens
  antworten.yes(T("Sind sie sicher?"));
  e->Command3->click();
  EXPECT_TRUE(antworten.texts().contains(T("Bitte zuerst Schlüssel entfernen!")));
  p.Berechtigung[2] = false;
  e->Command2->click();
  EXPECT_TRUE(antworten.texts().last().startsWith(T("Ihnen fehlt die Berechtigung")));
  p.Berechtigung[2] = true;

  // the person deleted elsewhere: nothing written, the program's message
  p.dbMarina.Execute(T("DELETE FROM \"PersonSchlüssel\" WHERE ID_Person = ?"), {V(d.muster)});
  p.dbMarina.Execute(T("DELETE FROM Person WHERE ID = ?"), {V(d.muster)});
  e->Command2->click();
  EXPECT_EQ(antworten.texts().last(), T("Datensatz nicht gefunden! (fehler)"));
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Person")), 2);

  // "NEU" shows the new row
  e->Command4->click();
  EXPECT_EQ(e->Text[0]->text(), QString());  // emptied for typing
  EXPECT_EQ(Zahl(T("SELECT naMe = '(neu)' FROM Person WHERE ID = ?"), {V(e->AngezeigtePerson())}), 1);
  EXPECT_TRUE(antworten.allUsed());
}

TEST_F(FensterTest, ADroppedKeyIsIssuedToThePersonShownWithItsReceipt) {
  ScriptedResponder antworten;
  DlgPersonenDaten* e = Editor(d.zweiter);
  const auto jetzt = QDateTime(QDate::currentDate(), QTime(10, 0));
  DlgKeyErinnerung::uhr = [jetzt] { return jetzt; };
  Ablegen(e, {SchluesselArt::Gruppe, d.haupt, {T("1"), T("Haupteingang"), T("S-100")}});
  ASSERT_TRUE(DlgKeyZuweisung::Geladen());
  DlgKeyZuweisung* z = DlgKeyZuweisung::Instanz();
  EXPECT_TRUE(z->isVisible());
  EXPECT_EQ(testing_support::AbgeschnitteneWochentage(*z->Calendar1), "");
  EXPECT_EQ(z->Grid1->TextMatrix(0, 1), T("Zweiter Eva"));
  EXPECT_EQ(z->Grid2->TextMatrix(0, 1), T("Gruppen-Schlüssel"));
  EXPECT_EQ(z->Grid2->TextMatrix(2, 0) + u'|' + z->Grid2->TextMatrix(2, 1), T("S-Nummer|S-100"));
  // the labels head their rows whole
  for (grid::FlexGrid* g : {z->Grid1, z->Grid2})
    for (int r = 0; r < g->Rows(); ++r) EXPECT_EQ(g->GezeigterText(r, 0), g->TextMatrix(r, 0)) << r;
  ASSERT_EQ(z->Combo1->count(), 4);  // four free copies
  EXPECT_FALSE(z->Combo1->isEnabled());
  EXPECT_EQ(z->txtProtocol->text(), T("auf unbestimmte Zeit"));

  // a due time in the past is refused
  z->Option2->click();
  EXPECT_EQ(z->txtProtocol->text(), T("Rückgabe-Termin: Heute, 12:00 Uhr"));
  z->DTPicker1->setTime(QTime(9, 0));
  EXPECT_TRUE(z->txtProtocol->text().endsWith(T("  09:00 Uhr")));
  z->OKButton->click();
  EXPECT_EQ(antworten.texts().last(), T("Datum/Uhrzeit ist in der Vergangenheit!"));
  // more than free
  z->Check1->setChecked(true);
  z->Combo1->setEditText(T("5"));
  z->DTPicker1->setTime(QTime(14, 30));
  z->OKButton->click();
  EXPECT_EQ(antworten.texts().last(), T("Es sind nicht mehr so viele Schlüssel verfügbar!"));
  z->Combo1->setEditText(T("2"));
  z->txtRemark->setText(T("Handwerker"));
  z->OKButton->click();
  EXPECT_FALSE(z->isVisible());  // closed; deleted at the next turn of the event loop
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"PersonSchlüssel\" WHERE ID_Person = ?"), {V(d.zweiter)}), 2);
  EXPECT_EQ(ProtokollZahl(T("SELECT count(*) FROM Protocol WHERE ID_Person = ? AND Termin = ? AND Bemerkung = 'Handwerker'"),
                          {V(d.zweiter), db::Value(QDateTime(jetzt.date(), QTime(14, 30)))}),
            2);
  EXPECT_EQ(e->Grid2->TextMatrix(2, 0), T("G 1"));
  const QString beleg = Quittung();
  for (const char* teil : {"Zweiter Eva", "Gruppen-Schlüssel", "S-Nummer: S-100", "Anzahl: 2", "Handwerker"})
    EXPECT_TRUE(beleg.contains(T(teil))) << teil << "\n" << beleg.toStdString();
  EXPECT_FALSE(beleg.contains(u'$'));
  EXPECT_TRUE(antworten.texts().contains(T("Die Vorlage keyconf.rtf fehlte im Datenverzeichnis und wurde mit dem Standardinhalt angelegt.")));
}

TEST_F(FensterTest, BothReceiptsPrintOnTheListPrinterOrIntoAPdfFileWithoutPrinter) {
  QTemporaryDir dir;
  ScriptedResponder antworten;
  DlgPersonenDaten* e = Editor(d.zweiter);
  // no printer installed: the receipt goes into the PDF file asked for
  {
    print::PdfDrucker keiner(dir.path(), {});
    Ablegen(e, {SchluesselArt::Gruppe, d.haupt, {T("1"), T("Haupteingang"), T("S-100")}});
    ASSERT_TRUE(DlgKeyZuweisung::Geladen());
    DlgKeyZuweisung::Instanz()->OKButton->click();  // one copy, "auf unbestimmte Zeit"
    ASSERT_TRUE(core::DlgPrintConf::Geladen());
    const QString datei = dir.filePath(T("Ausgabe.pdf"));
    antworten.ok(T("Kein Drucker installiert.")).file(T("In PDF-Datei drucken"), datei);
    core::DlgPrintConf::Instanz()->Command1->click();
    ASSERT_TRUE(QFile::exists(datei));
    const QString text = testing_support::PdfText(datei);
    for (const char* teil : {"Zweiter Eva", "Gruppen-Schlüssel", "S-Nummer: S-100", "Anzahl: 1"})
      EXPECT_TRUE(text.contains(T(teil))) << teil << "\n" << text.toStdString();
  }
  // the return's receipt on the list printer
  core::DlgPrintConf::Entladen();
  print::PdfDrucker drucker(dir.path(), {T("Buero"), T("Liste")});
  p.sDruckerAllgemein = T("Liste");
  DlgPersonenDaten::Entladen();
  e = Editor(d.muster);
  ASSERT_EQ(e->AngezeigtePerson(), d.muster);
  e->Grid2->setRow(2);
  antworten.yes(T("Wollen sie diesen Schlüssel wirklich entfernen?"));
  e->Command6->click();
  ASSERT_TRUE(core::DlgPrintConf::Geladen());
  core::DlgPrintConf::Instanz()->Command1->click();
  ASSERT_EQ(drucker.Auftraege(T("Liste")).size(), 1);
  EXPECT_TRUE(drucker.Auftraege(T("Buero")).isEmpty());
  const QString text = testing_support::PdfText(drucker.LetzterAuftrag(T("Liste")));
  for (const char* teil : {"Muster", "Einzel-Schlüssel", "Ebene: HN", "Bezeichnung: Tor", "Nummer: 1"})
    EXPECT_TRUE(text.contains(T(teil))) << teil << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(u'$'));
  EXPECT_TRUE(antworten.allUsed());
}

TEST_F(FensterTest, TheIssueRefusesWhenTheEditorNowShowsAnotherPerson) {
  ScriptedResponder antworten;
  DlgPersonenDaten* e = Editor(d.zweiter);
  Ablegen(e, {SchluesselArt::Eigen, d.tor, {T("1"), T("Tor"), T("HN")}});
  DlgKeyZuweisung* z = DlgKeyZuweisung::Instanz();
  EXPECT_EQ(z->Grid2->TextMatrix(2, 0), T("Ebene"));
  EXPECT_EQ(z->Combo1->count(), 1);
  p.lPersonNr = static_cast<int32_t>(d.leer);
  e->ZeileAktualisieren();
  ASSERT_EQ(e->AngezeigtePerson(), d.leer);
  z->OKButton->click();
  EXPECT_EQ(antworten.texts().last(), T("Bitte den Schlüssel der angezeigten Person neu zuweisen."));
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"PersonSchlüssel\"")), 2);
}

TEST_F(FensterTest, TheReturnOfTheSecondRowTakesBackThatKeyWithItsReceipt) {
  ScriptedResponder antworten;
  DlgPersonenDaten* e = Editor(d.muster);
  e->Text[0]->setText(T("Muster-Neu"));  // typed, not saved: the receipt shows it
  e->Grid2->setRow(2);
  antworten.yes(T("Wollen sie diesen Schlüssel wirklich entfernen?"));
  e->Command6->click();
  EXPECT_EQ(Zahl(T("SELECT Ausgegeben FROM KeyEinzel WHERE ID = ?"), {V(d.musterTor)}), 0);
  EXPECT_EQ(Zahl(T("SELECT Ausgegeben FROM KeyEinzel WHERE ID = ?"), {V(d.musterHaupt)}), 1);
  EXPECT_EQ(ProtokollZahl(T("SELECT count(*) FROM Protocol WHERE \"Rückgabe\" IS NOT NULL AND \"ID_Schlüssel\" = ?"),
                          {V(d.musterTor)}),
            1);
  EXPECT_EQ(e->Grid2->TextMatrix(1, 0), T("G 1"));
  EXPECT_EQ(e->Grid2->TextMatrix(2, 0), QString());
  const QString beleg = Quittung();
  for (const char* teil : {"Muster-Neu", "Einzel-Schlüssel", "Ebene: HN", "Bezeichnung: Tor", "Nummer: 1"})
    EXPECT_TRUE(beleg.contains(T(teil))) << teil << "\n" << beleg.toStdString();

  // a key gone from KeyEinzel: the database's message and nothing changed
  core::DlgPrintConf::Entladen();
  p.dbMarina.Execute(T("DELETE FROM KeyEinzel WHERE ID = ?"), {V(d.musterHaupt)});
  e->Grid2->setRow(1);
  antworten.yes(T("Wollen sie diesen Schlüssel wirklich entfernen?"));
  e->Command6->click();
  EXPECT_EQ(antworten.texts().last(), T("Fehler in der Datenbank"));
  EXPECT_FALSE(core::DlgPrintConf::Geladen());
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM \"PersonSchlüssel\" WHERE ID_Person = ?"), {V(d.muster)}), 1);

  // nobody shown
  p.lPersonNr = 0;
  e->Combo1->setEditText(T("Niemand"));
  e->Command6->click();
  EXPECT_EQ(antworten.texts().last(), T("Kein Schlüssel ausgewählt!"));
  EXPECT_TRUE(antworten.allUsed());
}

TEST_F(FensterTest, TheReminderAnswersWriteTheRowItShowed) {
  ScriptedResponder antworten;
  const QDateTime jetzt(QDate(2026, 12, 17), QTime(14, 0));
  DlgKeyErinnerung::uhr = [jetzt] { return jetzt; };
  p.dbProtocol.Execute(T("UPDATE Protocol SET Termin = ?"), {db::Value(jetzt.addSecs(-3600))});
  p.rsReminder = p.dbProtocol.QueryDefs(T("Reminder")).OpenRecordset();
  p.rsReminder.MoveNext();  // the timer stopped on the second row: the own key of the gate
  const int64_t zeile = p.rsReminder(7).toLongLong();
  auto terminVon = [&] {
    db::Recordset r = p.dbProtocol.OpenRecordset(T("SELECT Termin FROM Protocol WHERE ID = ?"), {V(zeile)}, db::Art::Snapshot);
    return r(0).isNull() ? std::optional<QDateTime>() : std::optional<QDateTime>(r(0).toDateTime());
  };
  {
    DlgKeyErinnerung* w = DlgKeyErinnerung::Instanz();
    EXPECT_EQ(w->Grid2->TextMatrix(0, 1), T("Einzel-Schlüssel"));
    EXPECT_EQ(w->Grid1->TextMatrix(0, 1), T("Muster Hans"));
    p.rsReminder.MoveFirst();  // the cursor moves on meanwhile
    w->Command2->click();
    EXPECT_EQ(antworten.texts().last(), T("Der Rückgabe-Termin wurde um 15 Minuten verschoben"));
    EXPECT_EQ(terminVon(), jetzt.addSecs(900));
    DlgKeyErinnerung::Entladen();
  }
  p.rsReminder.MoveNext();
  DlgKeyErinnerung* w = DlgKeyErinnerung::Instanz();
  w->Command3->click();
  EXPECT_EQ(terminVon(), jetzt.addSecs(300));
  DlgKeyErinnerung::Entladen();
  ASSERT_TRUE(DlgPersonenDaten::Geladen());
  EXPECT_EQ(DlgPersonenDaten::Instanz()->AngezeigtePerson(), d.muster);

  // the date dialog: "auf unbestimmte Zeit" stores Null; a past time is refused
  p.dbProtocol.Execute(T("UPDATE Protocol SET Termin = ? WHERE ID = ?"), {db::Value(jetzt.addSecs(-3600)), V(zeile)});
  p.rsReminder.MoveFirst();
  p.rsReminder.MoveNext();
  w = DlgKeyErinnerung::Instanz();
  {
    DlgKeyDatum datum(w->protokollId(), jetzt.addSecs(-3600), nullptr);
    EXPECT_TRUE(datum.Option2->isChecked());
    EXPECT_EQ(datum.DTPicker1->time(), QTime(13, 0));
    datum.OKButton->click();
    EXPECT_EQ(antworten.texts().last(), T("Datum/Uhrzeit ist in der Vergangenheit!"));
    datum.Option1->setChecked(true);
    datum.OKButton->click();
    EXPECT_FALSE(terminVon().has_value());
  }
  DlgKeyErinnerung::Entladen();
}

TEST_F(FensterTest, QueryAndHistoryWindowsWalkTheSelectedDoors) {
  ScriptedResponder antworten;
  // the plans in the door mode already, so the windows' load keeps the selection; door 17 is
  // on plan 0 of the harbour
  for (int i : {0, 1}) {
    map::Zeichnung& z = hafen.plan(i)->Map1->zeichnung();
    for (map::Layer l : z.layer()) {
      l.aktiv = l.name == T("TUER");
      z.layerSetzen(l);
    }
  }
  hafen.auswaehlen(0, {T("17")});
  DlgAbfTuerPers* q = DlgAbfTuerPers::Vorholen();
  EXPECT_TRUE(p.bAbfTuerPersOffen);
  ASSERT_EQ(q->ListTuer->count(), 1);
  EXPECT_EQ(q->ListTuer->item(0)->text(), T("Tor / HN"));
  EXPECT_EQ(q->Tabelle1->TextMatrix(1, 0), T("Muster"));
  EXPECT_EQ(q->Tabelle1->TextMatrix(2, 0), QString());
  EXPECT_TRUE(p.bSelektionMelden);
  // the person menu of a right press: for the person under the mouse
  QList<int64_t> personen;
  p.dienste.ersetzen(core::einstieg::mousemenu_mnuZylPers, [&] { personen << p.lPersonNr; });
  ZelleKlicken(*q->Tabelle1, 1, 0, Qt::RightButton);
  EXPECT_EQ(personen, QList<int64_t>{d.muster});
  testing_support::UnterDenZeilenKlicken(*q->Tabelle1, Qt::RightButton);
  EXPECT_EQ(personen, QList<int64_t>{d.muster});
  DlgAbfTuerPers::Entladen();
  EXPECT_FALSE(p.bAbfTuerPersOffen);

  DlgHistory* h = DlgHistory::Vorholen();
  EXPECT_TRUE(p.bHistoryOffen);
  EXPECT_EQ(h->Tabelle2->TextMatrix(1, 0), T("Gruppe 1"));
  EXPECT_EQ(h->Tabelle1->TextMatrix(1, 4), T("Muster"));  // "jetzt" for the first key
  // the date and time the key went out, and every heading, whole in their columns
  h->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(vb::IstZahltext(h->Tabelle1->TextMatrix(1, 0))) << h->Tabelle1->TextMatrix(1, 0).toStdString();
  EXPECT_EQ(h->Tabelle1->GezeigterText(1, 0), h->Tabelle1->TextMatrix(1, 0));
  EXPECT_EQ(testing_support::AbgeschnitteneWerte(*h->Tabelle1), "");
  ZelleKlicken(*h->Tabelle1, 1, 4, Qt::RightButton);
  EXPECT_EQ(personen, (QList<int64_t>{d.muster, d.muster}));
  testing_support::UnterDenZeilenKlicken(*h->Tabelle1, Qt::RightButton);
  EXPECT_EQ(personen, (QList<int64_t>{d.muster, d.muster}));
  ASSERT_EQ(h->ListTuer->count(), 1);
  h->ListTuer_Click(0);  // the gate's own key
  EXPECT_EQ(h->Tabelle2->Row(), 3);
  EXPECT_EQ(h->Tabelle1->TextMatrix(1, 2), T("Einzel 1"));
  DlgHistory::Entladen();
  EXPECT_FALSE(p.bHistoryOffen);
  QFile hs(p.sProgrammverzeichnis + T("/hs.ini"));
  ASSERT_TRUE(hs.open(QIODevice::ReadOnly));
  EXPECT_EQ(hs.readAll().count("\r\n"), 17);
}

// The key list hands over the key under the mouse: a press on a row that is not the current
// one drags that row's key (dropped on the person editor it is offered for issue), and the
// menu of a right press acts on the row pressed.
TEST_F(FensterTest, TheKeyListDragsTheKeyUnderTheMouse) {
  ScriptedResponder antworten;
  DlgPersonenDaten* e = Editor(d.zweiter);
  p.dienste.aufrufen(core::einstieg::DlgAllKey);
  ASSERT_TRUE(DlgAllKey::Geladen());
  DlgAllKey* liste = DlgAllKey::Instanz();
  ASSERT_EQ(liste->IdAn(1), d.haupt);
  ASSERT_EQ(liste->IdAn(2), d.keller);
  ASSERT_EQ(liste->Grid1->Row(), 1);

  std::optional<SchluesselPaket> gezogen;
  antworten.drag(T("Grid1"), [&](const QMimeData& mime) {
    gezogen = SchluesselPaketLesen(&mime);
    Ablegen(e, mime);
  });
  ZelleKlicken(*liste->Grid1, 2, 1);
  EXPECT_TRUE(antworten.allUsed());
  ASSERT_TRUE(gezogen);
  EXPECT_EQ(gezogen->art, SchluesselArt::Gruppe);
  EXPECT_EQ(gezogen->id, d.keller);
  EXPECT_EQ(gezogen->spalten[1], T("Keller"));
  EXPECT_EQ(p.lZuweisKeyNr, d.keller);
  ASSERT_TRUE(DlgKeyZuweisung::Geladen());
  EXPECT_EQ(DlgKeyZuweisung::Instanz()->Combo1->count(), 2);  // Keller's two free copies
  DlgKeyZuweisung::Entladen();

  // the group menu of a right press on "Haupteingang", "Keller" being the current row now
  ASSERT_EQ(liste->Grid1->Row(), 2);
  QList<int32_t> gruppe;
  p.dienste.ersetzen(core::einstieg::mousemenu_mnuAllKeyG, [&] { gruppe << p.lHistoryKeyNr; });
  ZelleKlicken(*liste->Grid1, 1, 1, Qt::RightButton);
  EXPECT_EQ(gruppe, QList<int32_t>{static_cast<int32_t>(d.haupt)});
  // below the last row no row's menu opens (not that of row 1)
  testing_support::UnterDenZeilenKlicken(*liste->Grid1, Qt::RightButton);
  EXPECT_EQ(gruppe, QList<int32_t>{static_cast<int32_t>(d.haupt)});
  DlgAllKey::Entladen();
}

// The person lists: the menu of a right press acts on the person (or key) under the mouse,
// not on the current row; below the last row no menu opens.
TEST_F(FensterTest, RightPressesOnThePersonListsActOnTheRowUnderTheMouse) {
  ScriptedResponder antworten;
  QList<int64_t> personen;
  p.dienste.ersetzen(core::einstieg::mousemenu_mnuZylPers, [&] { personen << p.lPersonNr; });

  p.dienste.aufrufen(core::einstieg::DlgPersAnz);
  ASSERT_TRUE(DlgPersAnz::Geladen());
  grid::FlexGrid* anzeige = DlgPersAnz::Instanz()->Tabelle1;
  ZelleKlicken(*anzeige, ZeileMit(anzeige, T("Muster")), 0);
  ZelleKlicken(*anzeige, ZeileMit(anzeige, T("Zweiter")), 0, Qt::RightButton);
  EXPECT_EQ(personen, QList<int64_t>{d.zweiter});
  testing_support::UnterDenZeilenKlicken(*anzeige, Qt::RightButton);
  EXPECT_EQ(personen, QList<int64_t>{d.zweiter});
  DlgPersAnz::Entladen();

  DlgPersonenDaten* e = Editor(d.muster);
  QList<int64_t> gezeigt;
  p.dienste.ersetzen(core::einstieg::mousemenu_mnuPersList, [&] { gezeigt << e->AngezeigtePerson(); });
  ASSERT_EQ(e->Tabelle1->Row(), ZeileMit(e->Tabelle1, T("Muster")));
  ZelleKlicken(*e->Tabelle1, ZeileMit(e->Tabelle1, T("Zweiter")), 0, Qt::RightButton);
  EXPECT_EQ(gezeigt, QList<int64_t>{d.zweiter});
  testing_support::UnterDenZeilenKlicken(*e->Tabelle1, Qt::RightButton);
  EXPECT_EQ(gezeigt, QList<int64_t>{d.zweiter});
  EXPECT_EQ(e->AngezeigtePerson(), d.zweiter);
  // the key menu on muster's second key, the first being the current row
  ZelleKlicken(*e->Tabelle1, ZeileMit(e->Tabelle1, T("Muster")), 0, Qt::RightButton);
  ASSERT_EQ(e->Grid2->TextMatrix(2, 1), T("Tor/HN"));
  e->Grid2->setRow(1);
  QStringList schluessel;
  p.dienste.ersetzen(core::einstieg::mousemenu_mnuZgwKey, [&] { schluessel << e->Grid2->TextMatrix(e->Grid2->Row(), 1); });
  ZelleKlicken(*e->Grid2, 2, 1, Qt::RightButton);
  EXPECT_EQ(schluessel, QStringList{T("Tor/HN")});
  testing_support::UnterDenZeilenKlicken(*e->Grid2, Qt::RightButton);
  EXPECT_EQ(schluessel, QStringList{T("Tor/HN")});
  EXPECT_EQ(e->Grid2->Row(), 2);
}

// "Datenbank" > "Personen", "Abfragen" > "Person --> Schlüssel" and the toolbar button
// Persons (hidden on the toolbar; its click handler): each opens the person list.
TEST_F(FensterTest, ThePersonListOpensFromBothMenuEntriesAndTheToolbarButton) {
  ScriptedResponder antworten;
  const struct {
    const char* name;
    std::function<void()> waehlen;
  } wege[] = {
      {"personenfestlegen", [&] { hafen.haupt()->Menue(T("personenfestlegen"))->trigger(); }},
      {"perskey", [&] { hafen.haupt()->Menue(T("perskey"))->trigger(); }},
      {"Persons", [&] { hafen.haupt()->ButtonClick(T("Persons")); }},  // a hidden button: its click handler
  };
  EXPECT_TRUE(hafen.haupt()->Menue(T("perskey"))->isEnabled());
  for (const auto& weg : wege) {
    SCOPED_TRACE(weg.name);
    ASSERT_FALSE(DlgPersAnz::Geladen());
    weg.waehlen();
    ASSERT_TRUE(DlgPersAnz::Geladen());
    EXPECT_TRUE(DlgPersAnz::Instanz()->isVisible());
    EXPECT_TRUE(p.bPersAnzOffen);
    DlgPersAnz::Entladen();
  }
  EXPECT_TRUE(antworten.texts().isEmpty()) << antworten.texts().join(u'|').toStdString();
}

TEST_F(FensterTest, TheImportDialogAssignsDropsAndClearsAColumnThroughItsMenu) {
  ScriptedResponder antworten;
  const QString datei = hafen.dirs.schreiben(T("programm/neu.txt"), "\"Alt\"\t\"Anna\"\r\n\"Berg\"\t\"Ben\"\r\n");
  DlgImportPersons* dlg = DlgImportPersons::Oeffnen(datei);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->Grid1->TextMatrix(0, 1), T("Spalte 2"));
  EXPECT_EQ(dlg->Grid1->TextMatrix(2, 0), T("Berg"));
  dlg->iSpalte = 0;
  dlg->Zuordnen(0);
  dlg->iSpalte = 1;
  dlg->Zuordnen(1);
  dlg->Zuordnen(12);
  // the menu entry acts on the dialog whose grid popped it
  antworten.menu(T("mnuImport"), T("löschen"));
  Q_EMIT dlg->Grid2->MouseDown(2, 0, 1, 12);  // a right press on the target "Bemerkungen"
  EXPECT_EQ(dlg->iZuordnung()[12], kNichtZugeordnet);
  EXPECT_EQ(dlg->Grid2->TextMatrix(2, 12), QString());
  dlg->OKButton->click();
  EXPECT_EQ(antworten.texts().last(), T("2 Datensätze wurden importiert"));
  EXPECT_EQ(Zahl(T("SELECT count(*) FROM Person WHERE naMe = 'Berg' AND Vorname = 'Ben' AND Bemerkungen IS NULL")), 1);

  // without the right to add persons the entry refuses
  p.Berechtigung[0] = false;
  p.dienste.aufrufen(core::einstieg::PersonenImportieren);
  EXPECT_TRUE(antworten.texts().last().startsWith(T("Ihnen fehlt die Berechtigung")));
  // an empty file: its message and no dialog
  const QString leer = hafen.dirs.schreiben(T("programm/leer.txt"), "");
  EXPECT_EQ(DlgImportPersons::Oeffnen(leer), nullptr);
  EXPECT_EQ(antworten.texts().last(), T("Die Datei enthält keinen Datensatz."));
  // a damaged file: its message and no dialog
  const QString kaputt = hafen.dirs.schreiben(T("programm/kaputt.txt"), "\"Alt\"\t\"Anna\"\r\n\"Berg\r\n");
  EXPECT_EQ(DlgImportPersons::Oeffnen(kaputt), nullptr);
  EXPECT_EQ(antworten.texts().last(), T("Die Datei ist beschädigt: In Zeile 2 ist das Anführungszeichen von Feld 1 nicht "
                                        "geschlossen.\nDie Datei wird nicht importiert."));
}

// The import dialog by mouse: a press on a column of the file drags that column, dropped on a
// target it is assigned there; the menu of a right press on a target acts on that target.
TEST_F(FensterTest, TheImportDialogDragsTheColumnUnderTheMouse) {
  ScriptedResponder antworten;
  const QString datei = hafen.dirs.schreiben(T("programm/neu.txt"), "\"Alt\"\t\"Anna\"\r\n\"Berg\"\t\"Ben\"\r\n");
  DlgImportPersons* dlg = DlgImportPersons::Oeffnen(datei);
  ASSERT_NE(dlg, nullptr);
  auto ablegenAuf = [dlg](int ziel) {
    return [dlg, ziel](const QMimeData& mime) {
      const QPoint p = dlg->Grid2->ZellRechteck(1, ziel).center();
      QDragEnterEvent eintritt(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(dlg->Grid2->viewport(), &eintritt);
      QDropEvent drop(QPointF(p), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(dlg->Grid2->viewport(), &drop);
    };
  };
  antworten.drag(T("Grid1"), ablegenAuf(0)).drag(T("Grid1"), ablegenAuf(1));
  ZelleKlicken(*dlg->Grid1, 1, 0);  // "Alt" onto the first target
  ZelleKlicken(*dlg->Grid1, 2, 1);  // "Ben"'s column onto the second
  EXPECT_TRUE(antworten.allUsed());
  EXPECT_EQ(dlg->iZuordnung()[0], 0);
  EXPECT_EQ(dlg->iZuordnung()[1], 1);
  EXPECT_EQ(dlg->Grid2->TextMatrix(2, 1), T("Anna"));
  // the menu's "löschen" on the first target, the second being pressed last
  antworten.menu(T("mnuImport"), T("löschen"));
  ZelleKlicken(*dlg->Grid2, 1, 0, Qt::RightButton);
  EXPECT_EQ(dlg->iZuordnung()[0], kNichtZugeordnet);
  EXPECT_EQ(dlg->iZuordnung()[1], 1);
  dlg->close();
}

}  // namespace

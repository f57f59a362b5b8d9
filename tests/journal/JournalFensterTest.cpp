// The journal window on the fixture harbour: the grid, the red open entries, the list of open
// entries, the mark, the export button and deleting from the context menu.
#include "core/frmMain.h"
#include "core/model/Breitendatei.h"
#include "core/model/Programm.h"
#include "journal/Journal.h"
#include "journal/JournalBE.h"
#include "journal/model/Eintrag.h"
#include "journal/model/Journalliste.h"
#include "journal/schema/VrsgSchema.h"
#include "journal/model/Abrechnungseinstellungen.h"
#include "journal/model/Buchen.h"
#include "journal/model/Exportuebergabe.h"
#include "journal/model/Journalexport.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Dokumente.h"
#include "platform/office/Zip.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Hafen.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Rasterblick.h"
#include "support/Responder.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::Hafen;
using testing_support::ScriptedResponder;

namespace {

journal::Journalbuchung Zeile(const QString& name, bool exportiert) {
  journal::Journalbuchung b;
  b.name = name;
  b.exportiert = exportiert;
  b.datum = QDate(2026, 1, 5);
  b.position(8) = {u"8.50"_s, db::Value(u"1"_s), db::Value(u"125,5"_s), db::Value(u"125,5"_s)};
  return b;
}

// The export folder "export" in the data directory, named in exvrsg.ini.
QString Exportordner(const QString& daten) {
  const QString ordner = daten + u"/export"_s;
  QDir().mkpath(ordner);
  EXPECT_TRUE(journal::ExportVerweiseSchreiben(daten, {u".txt"_s, ordner}, nullptr));
  return ordner;
}

}  // namespace

TEST(JournalFenster, LadenFarbeOffeneListeMarkeUndExport) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  ASSERT_TRUE(journal::Buchen(daten, {Zeile(u"Offen A"_s, false), Zeile(u"Fertig"_s, true), Zeile(u"Offen B"_s, false)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  ASSERT_TRUE(journal::Journal::Geladen());
  journal::Journal* j = journal::Journal::Instanz();
  EXPECT_EQ(h.zustand.sJournalOffen, u"True"_s);

  ASSERT_EQ(j->Grid1->Rows(), 4);
  EXPECT_EQ(j->Grid1->Cols(), 60);
  EXPECT_EQ(j->Grid1->TextMatrix(0, 13), u"Geb.Jahr"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(0, 59), u"VRSG-Export"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(2, 3), u"Fertig"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(1, 48), u"125,5"_s);
  // open entries red from column 1 on, the exported one not, column 0 never
  EXPECT_EQ(j->Grid1->CellBackColor(1, 1), 255);
  EXPECT_EQ(j->Grid1->CellBackColor(3, 59), 255);
  EXPECT_NE(j->Grid1->CellBackColor(2, 1), 255);
  EXPECT_NE(j->Grid1->CellBackColor(1, 0), 255);

  // the mark: a click sets Text14 and toggles the colour of the number
  const int32_t vorher = j->Grid1->CellForeColor(3, 0);
  Q_EMIT j->Grid1->Click(3, 4);
  EXPECT_EQ(j->Text14->text(), j->Grid1->TextMatrix(3, 0));
  EXPECT_NE(j->Grid1->CellForeColor(3, 0), vorher);
  Q_EMIT j->Grid1->Click(3, 4);
  EXPECT_EQ(j->Grid1->CellForeColor(3, 0), vorher);

  // "Zeige nicht Erledigte": the two open entries in Grid10, in Grid1's order
  j->Check20->setChecked(true);
  EXPECT_TRUE(j->Grid1->isHidden());
  ASSERT_EQ(j->Grid10->Rows(), 3);
  EXPECT_EQ(j->Grid10->TextMatrix(1, 3), u"Offen A"_s);
  EXPECT_EQ(j->Grid10->TextMatrix(2, 3), u"Offen B"_s);

  // the export asks first, writes, tells and refills
  const QString ordner = Exportordner(daten);
  {
    ScriptedResponder r;
    r.no(u"2 offene Buchungen an VRSG übertragen?"_s);
    j->Command2->click();
    EXPECT_TRUE(QDir(ordner).isEmpty());
    r.yes(u"2 offene Buchungen an VRSG übertragen?"_s).ok(u"Daten wurden an VRSG übertragen !"_s);
    j->Command2->click();
    EXPECT_TRUE(r.allUsed()) << r.unused().join(u" | "_s).toStdString();
  }
  EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), 1);
  EXPECT_EQ(j->Grid1->TextMatrix(0, 13), u"Res1"_s);
  for (int r = 1; r < j->Grid1->Rows(); ++r) EXPECT_EQ(j->Grid1->TextMatrix(r, 59), u"JA"_s);
  {
    ScriptedResponder r;
    r.ok(u"Es sind keine offenen Buchungen vorhanden."_s);
    j->Command2->click();
    EXPECT_TRUE(r.allUsed());
  }

  // closing in any way resets the flag the berth data sheet reads
  j->close();
  EXPECT_EQ(h.zustand.sJournalOffen, u"False"_s);
}

// "VRSG Abrechnung >>" pressed while another workstation corrects, exports or posts an entry:
// nothing is written or marked, the message says which entries; a column the file does not
// carry changed elsewhere is no reason to refuse.
TEST(JournalFenster, ExportNurDerGezeigtenBuchungen) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  ASSERT_TRUE(journal::Buchen(daten, {Zeile(u"Offen A"_s, false), Zeile(u"Fertig"_s, true), Zeile(u"Offen B"_s, false)}).ok());
  const QString ordner = Exportordner(daten);
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  j->show();
  // what the question counts is what a list filled now shows
  EXPECT_TRUE(journal::OffeneBuchungenDerListe(j->Grid1->Daten())
                  .Vergleichen(journal::OffeneBuchungenLesen(journal::VrsgOeffnen(daten)), core::Listenstand::Umfang::Genau)
                  .Leer());
  testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(daten));
  const struct {
    const char* fall;
    const char* sql;
    const char* meldung;
  } faelle[] = {
      {"berichtigt", "UPDATE Journal SET Name = 'Offen A2' WHERE NR = 1", "Geändert: Buchung 1 (Name)."},
      {"Einzelpreis berichtigt", "UPDATE Journal SET KtoNR8Einheit = '99' WHERE NR = 3",
       "Geändert: Buchung 3 (KtoNR8Einheit)."},
      {"anderswo übertragen", "UPDATE Journal SET VRSGExport = 'JA' WHERE NR = 3",
       "Nicht mehr offen (übertragen oder gelöscht): Buchung 3.\nOffen sind jetzt 1 Buchungen."},
      {"neu gebucht", "INSERT INTO Journal (NR, Name) VALUES (4, 'Neu')",
       "Hinzugekommen: Buchung 4.\nOffen sind jetzt 3 Buchungen."},
  };
  // "Ja" to the refusal: the list as stored now, with its open entries red again; twice, so the
  // list ends as it began
  const struct {
    const char* frage;
    const char* sql;
    int zeilen;
  } neuLaden[] = {{"2 offene Buchungen an VRSG übertragen?", "INSERT INTO Journal (NR, Name) VALUES (4, 'Neu')", 5},
                  {"3 offene Buchungen an VRSG übertragen?", "DELETE FROM Journal WHERE NR = 4", 4}};
  for (const auto& n : neuLaden) {
    SCOPED_TRACE(n.sql);
    ScriptedResponder r;
    r.yes(QString::fromUtf8(n.frage)).dabei([&] { anderer.Ausfuehren(QString::fromUtf8(n.sql)); });
    r.yes(u"Die offenen Buchungen sind nicht mehr die, nach denen gefragt wurde; es wurde nichts übertragen."_s);
    testing_support::Klicken(*j->Command2);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u" | "_s).toStdString();
    ASSERT_EQ(j->Grid1->Rows(), n.zeilen);
    for (int z = 1; z < j->Grid1->Rows(); ++z) {
      const bool offen = j->Grid1->TextMatrix(z, 3) != u"Fertig"_s;
      EXPECT_EQ(j->Grid1->CellBackColor(z, 3) == 255, offen) << j->Grid1->TextMatrix(z, 3).toStdString();
    }
  }
  const QString alles = u"SELECT * FROM Journal ORDER BY NR"_s;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    QByteArray vorher;
    ScriptedResponder r;
    r.yes(u"2 offene Buchungen an VRSG übertragen?"_s).dabei([&] {
      anderer.Ausfuehren(QString::fromUtf8(f.sql));
      vorher = anderer.Abdruck(alles);
    });
    r.no(u"Die offenen Buchungen sind nicht mehr die, nach denen gefragt wurde; es wurde nichts übertragen."_s);
    testing_support::Klicken(*j->Command2);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(r.texts().value(1).contains(QString::fromUtf8(f.meldung))) << r.texts().value(1).toStdString();
    EXPECT_EQ(anderer.Abdruck(alles), vorher);
    EXPECT_TRUE(QDir(ordner).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFile::exists(vb::Pfad(daten, u"vrsgexpdat.ini"_s)));
    EXPECT_EQ(j->Grid1->TextMatrix(1, 3), u"Offen A"_s);  // the list as it was
    anderer.Ausfuehren(u"DELETE FROM Journal WHERE NR = 4"_s);
    anderer.Ausfuehren(u"UPDATE Journal SET Name = CASE NR WHEN 1 THEN 'Offen A' ELSE 'Offen B' END, "
                       u"KtoNR8Einheit = '125,5', VRSGExport = NULL WHERE NR <> 2"_s);
  }
  // the harbour and the amount are not in the file: the two entries go as the list shows them
  ScriptedResponder r;
  r.yes(u"2 offene Buchungen an VRSG übertragen?"_s).dabei([&] {
    anderer.Ausfuehren(u"UPDATE Journal SET Hafen = 'Seeplatz', KtoNR8Geb = '99' WHERE NR = 1"_s);
  });
  r.ok(u"Daten wurden an VRSG übertragen !"_s);
  testing_support::Klicken(*j->Command2);
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u" | "_s).toStdString();
  EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), 1);
  j->close();
}

TEST(JournalFenster, ExcelListeLiestDieSichtbarenSpaltenDesGrids) {
  Hafen h;
  ASSERT_TRUE(journal::Buchen(h.zustand.sDatenverzeichnis, {Zeile(u"Offen A"_s, false), Zeile(u"Fertig"_s, true)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  QTemporaryDir tmp;
  j->exportVerzeichnis = tmp.path();
  const office::Oeffner vorher = office::SetzeOeffner([](const QString&) { return true; });
  // The sheet's texts, all parts of the file together.
  const auto blatt = [](const QString& pfad) {
    QByteArray alles;
    if (const auto teile = office::ZipLesen(pfad))
      for (const auto& [name, inhalt] : *teile) alles += inhalt;
    return QString::fromUtf8(alles);
  };
  j->Grid1->setColWidth(journal::jsp::Name, 0);
  const QString alle = blatt(j->Excel(false));
  EXPECT_TRUE(alle.contains(u">K 8.50<"_s)) << alle.toStdString();  // the account number of position 8
  EXPECT_TRUE(alle.contains(u">KtoNR8<"_s));
  EXPECT_FALSE(alle.contains(u"Offen A"_s));  // its column is hidden
  EXPECT_TRUE(alle.contains(u"A1:"_s));
  j->Grid1->setColWidth(journal::jsp::Name, 800);
  j->Check20->setChecked(true);  // the open entries in Grid10
  const QString offene = blatt(j->Excel(true));
  EXPECT_TRUE(offene.contains(u"Offen A"_s));
  EXPECT_FALSE(offene.contains(u"Fertig"_s));
  EXPECT_TRUE(offene.contains(u">K 8.50<"_s));
  office::SetzeOeffner(vorher);
  j->close();
}

TEST(JournalFenster, LoeschenNurOffeneBuchungen) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  ASSERT_TRUE(journal::Buchen(daten, {Zeile(u"Offen"_s, false), Zeile(u"Fertig"_s, true)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  ScriptedResponder r;
  Q_EMIT j->Grid1->Click(2, 3);
  r.yes(u"Wollen Sie den Datendatz wirklich Löschen?"_s)
      .ok(u"Die Buchung wurde bereits an VRSG übertragen und kann nicht gelöscht werden."_s);
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_DLOE);
  EXPECT_EQ(j->Grid1->Rows(), 3);
  Q_EMIT j->Grid1->Click(1, 3);
  r.yes(u"Wollen Sie den Datendatz wirklich Löschen?"_s);
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_DLOE);
  EXPECT_TRUE(r.allUsed()) << r.unused().join(u" | "_s).toStdString();
  ASSERT_EQ(j->Grid1->Rows(), 2);
  EXPECT_EQ(j->Grid1->TextMatrix(1, 3), u"Fertig"_s);
  EXPECT_TRUE(j->Check20->isChecked());
  EXPECT_EQ(j->Grid10->Rows(), 1);
  j->close();
}

// Another workstation corrects an open entry the list shows, after the list was filled and
// before the delete's question, or while the question stands: it is not deleted, the message
// names it and what changed, and the lists are filled anew, so that a second press deletes the
// entry as now shown.
TEST(JournalFenster, LoeschenNurDerGezeigtenBuchung) {
  for (const bool waehrendDerFrage : {false, true}) {
    SCOPED_TRACE(waehrendDerFrage ? "while the question stands" : "before the question");
    Hafen h;
    const QString daten = h.zustand.sDatenverzeichnis;
    ASSERT_TRUE(journal::Buchen(daten, {Zeile(u"Offen"_s, false), Zeile(u"Andere"_s, false)}).ok());
    core::P().dienste.aufrufen(core::einstieg::Journal);
    journal::Journal* j = journal::Journal::Instanz();
    j->Check20->setChecked(true);  // the open entries in Grid10
    const QString nr = j->Grid10->TextMatrix(1, 0);
    testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(daten));
    const QString korrektur = u"UPDATE Journal SET Name = 'Korrigiert' WHERE NR = ?"_s;
    if (!waehrendDerFrage) anderer.Ausfuehren(korrektur, {nr.toLongLong()});
    QByteArray vorher = anderer.Abdruck(u"SELECT * FROM Journal"_s);
    ScriptedResponder r;
    r.menu(u"mousemenu2.mnu15"_s, u"markierten Datensatz Löschen"_s).yes(u"Wollen Sie den Datendatz wirklich Löschen?"_s);
    if (waehrendDerFrage)
      r.dabei([&] {
        anderer.Ausfuehren(korrektur, {nr.toLongLong()});
        vorher = anderer.Abdruck(u"SELECT * FROM Journal"_s);
      });
    r.ok(u"Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert (Buchung %1: Name); er wurde nicht "
         "gelöscht."_s.arg(nr));
    testing_support::ZelleKlicken(*j->Grid10, 1, 3, Qt::RightButton);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_EQ(r.asked().back().title, u"Datensatz geändert"_s);
    EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM Journal"_s), vorher);
    // the open entries as stored now, the corrected one among them
    ASSERT_EQ(j->Grid10->Rows(), 3);
    EXPECT_TRUE(j->Grid10->isVisible());
    EXPECT_EQ(j->Grid10->TextMatrix(1, 3), u"Korrigiert"_s);
    // a second press acts on the entry as now shown
    r.menu(u"mousemenu2.mnu15"_s, u"markierten Datensatz Löschen"_s).yes(u"Wollen Sie den Datendatz wirklich Löschen?"_s);
    testing_support::ZelleKlicken(*j->Grid10, 1, 3, Qt::RightButton);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    ASSERT_EQ(j->Grid10->Rows(), 2);
    EXPECT_EQ(j->Grid10->TextMatrix(1, 3), u"Andere"_s);
    j->close();
  }
}

namespace {

journal::Journalbuchung Rechnung(const QString& name) {
  journal::Journalbuchung b = Zeile(name, false);
  b.flaeche = db::Value(20);
  b.status = u"Einheimische"_s;
  b.position(4) = {u"4400"_s, db::Value(u"1"_s), db::Value(u"50"_s), db::Value(u"0"_s)};
  return b;
}

QString Box(journal::JournalBE* d, int n) { return d->Text[static_cast<size_t>(n)]->text(); }
void Setzen(journal::JournalBE* d, int n, const QString& t) { d->Text[static_cast<size_t>(n)]->setText(t); }

// Presses a button of the dialog that must close it without a message; a dialog left open
// (the test failed) is closed, so the test never waits.
void Druecken(journal::JournalBE* d, QPushButton* knopf) {
  ScriptedResponder r;
  knopf->click();
  EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(u'|').toStdString();
  EXPECT_FALSE(d->isVisible());
  if (d->isVisible()) d->reject();
}

}  // namespace

TEST(JournalFenster, EintragsdialogKorrigiertUndZeigtDieOffenen) {
  Hafen h;
  ASSERT_TRUE(journal::Buchen(h.zustand.sDatenverzeichnis, {Rechnung(u"Muster"_s), Rechnung(u"Zweiter"_s)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();

  // nothing marked: no dialog
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_MBE);
  EXPECT_FALSE(journal::JournalBE::Geladen());

  j->Check20->setChecked(true);
  Q_EMIT j->Grid10->Click(1, 3);
  const QString nr = j->Text14->text();
  bool gesehen = false;
  testing_support::WennModal<journal::JournalBE>([&](journal::JournalBE* d) {
    gesehen = true;
    EXPECT_EQ(d->windowTitle(), u"Name des Dialogfeldes"_s);
    EXPECT_EQ(Box(d, 46), nr);
    EXPECT_TRUE(d->Text[46]->isReadOnly());
    EXPECT_EQ(Box(d, 1), u"Muster"_s);
    EXPECT_EQ(Box(d, 9), u"4400"_s);     // account of position 4
    EXPECT_EQ(Box(d, 39), u"0"_s);       // its amount as stored
    EXPECT_EQ(Box(d, 49), QString());    // correction: status, spare and area stay empty
    EXPECT_FALSE(d->OKButton->isHidden());
    EXPECT_TRUE(d->Command1->isHidden());
    EXPECT_TRUE(d->Check1->isHidden());
    Setzen(d, 1, u"Muster Anna"_s);
    Setzen(d, 2, QString());
    Setzen(d, 39, u"50"_s);
    Druecken(d, d->OKButton);
  });
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_MBE);
  EXPECT_TRUE(gesehen);
  EXPECT_FALSE(journal::JournalBE::Geladen());
  const auto s = journal::EintragLesen(journal::VrsgOeffnen(h.zustand.sDatenverzeichnis), nr.toLongLong()).value();
  EXPECT_EQ(s[journal::jsp::Name], u"Muster Anna"_s);
  EXPECT_EQ(s[journal::jsp::Betrag(4)], u"50"_s);
  EXPECT_EQ(s[journal::jsp::Status], u"Einheimische"_s);
  // the journal shows the open entries, refreshed
  EXPECT_TRUE(j->Check20->isChecked());
  EXPECT_EQ(j->Grid10->TextMatrix(1, 3), u"Muster Anna"_s);

  // "Abbrechen" writes nothing
  Q_EMIT j->Grid10->Click(2, 3);
  testing_support::WennModal<journal::JournalBE>([&](journal::JournalBE* d) {
    Setzen(d, 1, u"Verworfen"_s);
    Druecken(d, d->CancelButton);
  });
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_MBE);
  EXPECT_EQ(journal::EintragLesen(journal::VrsgOeffnen(h.zustand.sDatenverzeichnis), j->Text14->text().toLongLong())
                .value()[journal::jsp::Name],
            u"Zweiter"_s);
  j->close();
}

// The boxes of the entry go into the accounting export: a box changed to what the file cannot
// hold is refused by the correction and by the reversal, with the export's message, and the
// dialog keeps the entries; a value stored before the check blocks no change of another box.
TEST(JournalFenster, EintragsdialogPrueftNurGeaenderteExportfelder) {
  const QString meldung = u"Buchung 1 kann nicht exportiert werden: Das Feld „Name“ enthält das Zeichen „;“"_s;
  const struct {
    const char* was;
    QString gespeichert;  // the entry's name as stored
    int box;
    QString text;
    bool storno;
    bool abgelehnt;
  } faelle[] = {
      {"Korrektur, Semikolon getippt", u"Muster"_s, 1, u"Muster; Anna"_s, false, true},
      {"Storno, Semikolon getippt", u"Muster"_s, 1, u"Muster; Anna"_s, true, true},
      {"Korrektur, altes Semikolon", u"Alt; Muster"_s, 4, u"Neustadt"_s, false, false},
      {"Storno, altes Semikolon", u"Alt; Muster"_s, 4, u"Neustadt"_s, true, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Hafen h;
    ASSERT_TRUE(journal::Buchen(h.zustand.sDatenverzeichnis, {Rechnung(f.gespeichert)}).ok());
    core::P().dienste.aufrufen(core::einstieg::Journal);
    journal::Journal* j = journal::Journal::Instanz();
    j->Check20->setChecked(true);
    Q_EMIT j->Grid10->Click(1, 3);
    testing_support::WennModal<journal::JournalBE>([&](journal::JournalBE* d) {
      Setzen(d, f.box, f.text);
      if (f.storno) d->Check1->setChecked(true);
      QPushButton* ok = f.storno ? d->Command1 : d->OKButton;
      if (!f.abgelehnt) {
        Druecken(d, ok);
        return;
      }
      {
        ScriptedResponder r;
        ok->click();
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts()[0].startsWith(meldung)) << r.texts()[0].toStdString();
      }
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(Box(d, f.box), f.text);
      d->reject();
    });
    core::P().dienste.aufrufen(f.storno ? core::einstieg::mousemenu2_Storno : core::einstieg::mousemenu2_MBE);
    const db::Database vrsg = journal::VrsgOeffnen(h.zustand.sDatenverzeichnis);
    const auto s = journal::EintragLesen(vrsg, 1).value();
    EXPECT_EQ(s[journal::jsp::Name], f.gespeichert);
    EXPECT_EQ(s[journal::jsp::Ort], !f.abgelehnt && !f.storno ? u"Neustadt"_s : QString());
    const qint64 zeilen = vrsg.OpenRecordset(u"SELECT COUNT(*) FROM Journal"_s, db::Art::Snapshot)(0).toLongLong();
    EXPECT_EQ(zeilen, !f.abgelehnt && f.storno ? 2 : 1) << "a reversal posted only when not refused";
    j->close();
  }
}

TEST(JournalFenster, EintragsdialogUeberschreibtKeineFremdeAenderung) {
  Hafen h;
  ASSERT_TRUE(journal::Buchen(h.zustand.sDatenverzeichnis, {Rechnung(u"Muster"_s)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  Q_EMIT j->Grid1->Click(1, 3);
  testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(h.zustand.sDatenverzeichnis));
  testing_support::WennModal<journal::JournalBE>([&](journal::JournalBE* d) {
    Setzen(d, 2, u"Meine Strasse"_s);
    anderer.Ausfuehren(u"UPDATE Journal SET Adresse = 'Fremde Strasse'"_s);
    const QByteArray vorher = anderer.Abdruck(u"SELECT * FROM Journal"_s);
    // No: nothing written, the entries kept, the dialog stays, the journal shows what is stored
    testing_support::KonfliktBeantworten(u"anderen Arbeitsplatz"_s, false, [&] { d->Command1->click(); });
    EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM Journal"_s), vorher);
    EXPECT_EQ(Box(d, 2), u"Meine Strasse"_s);
    EXPECT_TRUE(d->isVisible());
    bool gezeigt = false;
    for (int c = 0; c < j->Grid1->Cols(); ++c) gezeigt = gezeigt || j->Grid1->TextMatrix(1, c) == u"Fremde Strasse"_s;
    EXPECT_TRUE(gezeigt) << "the journal as stored";
    // the next press acts on the entry as it is now stored
    ScriptedResponder r;
    Druecken(d, d->Command1);
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(u'|').toStdString();
  });
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_datensatzbe2);
  EXPECT_EQ(journal::EintragLesen(journal::VrsgOeffnen(h.zustand.sDatenverzeichnis), 1).value()[journal::jsp::Adresse],
            u"Meine Strasse"_s);

  Q_EMIT j->Grid1->Click(1, 3);
  testing_support::WennModal<journal::JournalBE>([&](journal::JournalBE* d) {
    Setzen(d, 2, u"Zweite Strasse"_s);
    anderer.Ausfuehren(u"UPDATE Journal SET Adresse = 'Fremde Strasse'"_s);
    // Yes: the stored values are shown; a correction from them is written
    testing_support::KonfliktBeantworten(u"anderen Arbeitsplatz"_s, true, [&] { d->Command1->click(); });
    EXPECT_EQ(Box(d, 2), u"Fremde Strasse"_s);
    Setzen(d, 1, u"Korrigiert"_s);
    Druecken(d, d->Command1);
  });
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_datensatzbe2);
  const auto s = journal::EintragLesen(journal::VrsgOeffnen(h.zustand.sDatenverzeichnis), 1).value();
  EXPECT_EQ(s[journal::jsp::Name], u"Korrigiert"_s);
  EXPECT_EQ(s[journal::jsp::Adresse], u"Fremde Strasse"_s);
  j->close();
}

// Another workstation corrects the entry while the reversal dialog is open: "Storno" asks and
// posts nothing, so no reversal of values no longer stored; Yes shows the stored entry, whose
// reversal then goes through.
TEST(JournalFenster, StornoNachFremderKorrekturFragtUndBuchtNichts) {
  Hafen h;
  ASSERT_TRUE(journal::Buchen(h.zustand.sDatenverzeichnis, {Rechnung(u"Muster"_s)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  j->Check20->setChecked(true);
  Q_EMIT j->Grid10->Click(1, 3);
  testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(h.zustand.sDatenverzeichnis));
  testing_support::WennModal<journal::JournalBE>([&](journal::JournalBE* d) {
    d->Check1->setChecked(true);
    anderer.Ausfuehren(u"UPDATE Journal SET Name = 'Fremd'"_s);
    const QByteArray vorher = anderer.Abdruck(u"SELECT * FROM Journal"_s);
    testing_support::KonfliktBeantworten(u"(Buchung 1: Name)."_s, false, [&] { d->Command1->click(); });
    EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM Journal"_s), vorher) << "nothing posted";
    EXPECT_EQ(Box(d, 1), u"Muster"_s);
    EXPECT_TRUE(d->isVisible());
    testing_support::KonfliktBeantworten(u"(Buchung 1: Name)."_s, true, [&] { d->Command1->click(); });
    EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM Journal"_s), vorher);
    EXPECT_EQ(Box(d, 1), u"Fremd"_s);
    d->Check1->setChecked(true);
    Druecken(d, d->Command1);
  });
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_Storno);
  const db::Database vrsg = journal::VrsgOeffnen(h.zustand.sDatenverzeichnis);
  ASSERT_TRUE(journal::EintragLesen(vrsg, 2));
  EXPECT_EQ(journal::EintragLesen(vrsg, 2).value()[journal::jsp::Name], u"Fremd"_s);
  j->close();
}

// Another workstation deletes the entry while the dialog is open: OK (correction) and the
// reversal say so, write and post nothing, and the dialog keeps the typed entries.
TEST(JournalFenster, EintragsdialogSagtWennDerEintragGeloeschtWurde) {
  Hafen h;
  ASSERT_TRUE(journal::Buchen(h.zustand.sDatenverzeichnis, {Rechnung(u"Muster"_s), Rechnung(u"Zweiter"_s)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(h.zustand.sDatenverzeichnis));
  const struct {
    const char* name;
    std::function<void()> oeffnen;
    bool storno;
  } faelle[] = {{"Korrektur (OK)", [] { core::P().dienste.aufrufen(core::einstieg::mousemenu2_MBE); }, false},
                {"Storno", [] { core::P().dienste.aufrufen(core::einstieg::mousemenu2_Storno); }, true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    j->Actu1();
    j->Check20->setChecked(false);
    j->Check20->setChecked(true);
    Q_EMIT j->Grid10->Click(1, 3);
    const QString nr = j->Text14->text();
    bool offen = false;
    QString name;
    testing_support::WennModal<journal::JournalBE>([&](journal::JournalBE* d) {
      Setzen(d, 1, u"Muster Anna"_s);
      if (f.storno) d->Check1->setChecked(true);
      anderer.Ausfuehren(u"DELETE FROM Journal WHERE NR = ?"_s, {nr.toLongLong()});
      const QByteArray vorher = anderer.Abdruck(u"SELECT * FROM Journal"_s);
      testing_support::GeloeschtErwarten([&] { (f.storno ? d->Command1 : d->OKButton)->click(); });
      EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM Journal"_s), vorher) << "nothing written, nothing posted";
      offen = d->isVisible();
      name = Box(d, 1);
      d->reject();
    });
    f.oeffnen();
    EXPECT_TRUE(offen);
    EXPECT_EQ(name, u"Muster Anna"_s);
  }
  j->close();
}

// Another workstation deleted the marked entry before the dialog opens: each way to open it
// says so at once (title "Datensatz gelöscht") and shows no empty dialog to write from.
TEST(JournalFenster, EintragsdialogSagtBeimOeffnenWennDerEintragGeloeschtWurde) {
  Hafen h;
  ASSERT_TRUE(
      journal::Buchen(h.zustand.sDatenverzeichnis, {Rechnung(u"Eins"_s), Rechnung(u"Zwei"_s), Rechnung(u"Drei"_s)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  testing_support::AndererArbeitsplatz anderer(journal::VrsgPfad(h.zustand.sDatenverzeichnis));
  const struct {
    const char* name;
    core::Einstieg<core::signatur::Fenster> eintrag;
  } faelle[] = {{"markierten Datensatz Bearbeiten (offene)", core::einstieg::mousemenu2_MBE},
                {"Storno", core::einstieg::mousemenu2_Storno},
                {"markierten Datensatz Bearbeiten (Journal)", core::einstieg::mousemenu2_datensatzbe2}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    j->Actu1();
    Q_EMIT j->Grid1->Click(1, 3);
    const QString nr = j->Text14->text();
    anderer.Ausfuehren(u"DELETE FROM Journal WHERE NR = ?"_s, {nr.toLongLong()});
    const QByteArray vorher = anderer.Abdruck(u"SELECT * FROM Journal"_s);
    ScriptedResponder r;
    r.ok(u"Die Buchung %1 wurde inzwischen an einem anderen Arbeitsplatz gelöscht."_s.arg(nr));
    EXPECT_FALSE(testing_support::ModalGezeigt([&] { core::P().dienste.aufrufen(f.eintrag); }));
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    ASSERT_EQ(r.asked().size(), 1u);
    EXPECT_EQ(r.asked().front().title, u"Datensatz gelöscht"_s);
    EXPECT_FALSE(journal::JournalBE::Geladen());
    EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM Journal"_s), vorher);
  }
  j->close();
}

TEST(JournalFenster, StornoAusDenOffenenUndAusDemJournal) {
  Hafen h;
  ASSERT_TRUE(journal::Buchen(h.zustand.sDatenverzeichnis, {Rechnung(u"Muster"_s)}).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();

  // from the whole journal: the amount "0" stays, the area box shows the area
  Q_EMIT j->Grid1->Click(1, 3);
  testing_support::WennModal<journal::JournalBE>([&](journal::JournalBE* d) {
    EXPECT_EQ(Box(d, 39), u"0"_s);
    EXPECT_EQ(Box(d, 49), u"20"_s);
    EXPECT_EQ(Box(d, 47), u"Einheimische"_s);
    EXPECT_TRUE(d->OKButton->isHidden());
    EXPECT_FALSE(d->Command1->isHidden());
    EXPECT_FALSE(d->Check1->isChecked());
    Druecken(d, d->CancelButton);
  });
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_datensatzbe2);

  // "Storno" of the open entries: the amount "0" shows the unit price; a box that is no
  // number is named and nothing stored; then the reversal
  j->Check20->setChecked(true);
  Q_EMIT j->Grid10->Click(1, 3);
  testing_support::WennModal<journal::JournalBE>([&](journal::JournalBE* d) {
    EXPECT_EQ(Box(d, 39), u"50"_s);
    d->Check1->setChecked(true);
    Setzen(d, 49, u"zwanzig"_s);
    {
      ScriptedResponder r;
      r.ok(u"Fläche"_s);
      d->Command1->click();
      EXPECT_TRUE(r.allUsed());
    }
    EXPECT_TRUE(d->isVisible());
    Setzen(d, 49, u"20"_s);
    Druecken(d, d->Command1);
  });
  core::P().dienste.aufrufen(core::einstieg::mousemenu2_Storno);
  // the full list with the reversal; both entries closed now
  EXPECT_FALSE(j->Grid1->isHidden());
  ASSERT_EQ(j->Grid1->Rows(), 3);
  EXPECT_EQ(j->Grid1->TextMatrix(2, 3), u"Muster"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(2, journal::jsp::Betrag(4)), u"-50"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(1, 59), u"JA"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(2, 59), u"JA"_s);
  j->close();
}

TEST(JournalFenster, FilterUndZurueck) {
  Hafen h;
  auto mit = [](const QString& name, const QString& hafen, const QString& konto) {
    journal::Journalbuchung b = Zeile(name, false);
    b.hafen = hafen;
    b.position(3) = {konto, db::Value(u"1"_s), db::Value(u"5"_s), db::Value(u"5"_s)};
    return b;
  };
  ASSERT_TRUE(journal::Buchen(h.zustand.sDatenverzeichnis,
                              {mit(u"Meier"_s, u"Kursschifffahrtshafen"_s, u"300"_s), mit(u"meier"_s, u"Bootshafen Nerrau"_s, u"301"_s),
                               mit(u"Müller"_s, u"Kursschifffahrtshafen "_s, u"301"_s)})
                  .ok());
  ASSERT_TRUE(journal::KontenSchreiben(h.zustand.sDatenverzeichnis, {u"300"_s, u"301"_s}, nullptr));
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  EXPECT_EQ(j->Combo1->count(), 10);
  EXPECT_EQ(j->Combo2->itemText(1), u"Kursschifffahrtshafen"_s);
  // the journal's widths, measured once: no filter and no way back walks its rows again
  QApplication::processEvents();
  for (int c = 0; c < j->Grid1->Cols(); ++c) j->Grid1->BreiteImBild(c);
  const int gaenge = j->Grid1->Messgaenge();

  auto namen = [j] {
    QStringList n;
    for (int r = 1; r < j->Grid10->Rows(); ++r) n << j->Grid10->TextMatrix(r, 3);
    return n;
  };
  j->Text1->setText(u"m"_s);  // one small letter becomes the capital
  EXPECT_EQ(j->Text1->text(), u"M"_s);
  EXPECT_TRUE(j->Grid1->isHidden());
  EXPECT_FALSE(j->Command11->isHidden());
  EXPECT_TRUE(j->Command3->isHidden());
  EXPECT_EQ(namen(), (QStringList{u"Meier"_s, u"Müller"_s}));
  j->Text1->setText(u"Mü"_s);
  EXPECT_EQ(namen(), QStringList{u"Müller"_s});
  j->Text1->clear();  // an empty box keeps the last result in view
  EXPECT_EQ(namen(), QStringList{u"Müller"_s});
  EXPECT_FALSE(j->Grid10->isHidden());

  j->Command4->click();  // back to the journal, the name kept
  EXPECT_FALSE(j->Grid1->isHidden());
  EXPECT_FALSE(j->Command3->isHidden());
  EXPECT_EQ(j->Grid1->CellBackColor(1, 1), 255);

  j->Combo1->setCurrentIndex(1);
  Q_EMIT j->Combo1->activated(1);
  EXPECT_EQ(namen(), (QStringList{u"meier"_s, u"Müller"_s}));
  j->Combo2->setCurrentIndex(1);
  Q_EMIT j->Combo2->activated(1);
  EXPECT_EQ(namen(), QStringList{u"Meier"_s});  // the trailing blank does not match
  j->Command8->click();
  EXPECT_EQ(j->Combo2->currentText(), QString());
  EXPECT_FALSE(j->Grid1->isHidden());
  QApplication::processEvents();
  for (int c = 0; c < j->Grid1->Cols(); ++c) j->Grid1->BreiteImBild(c);
  EXPECT_EQ(j->Grid1->Messgaenge(), gaenge);

  // the filtered list: a caption click sorts and empties Text14, a row click sets it
  j->Text1->setText(u"M"_s);
  Q_EMIT j->Grid10->Click(1, 3);
  EXPECT_EQ(j->Text14->text(), j->Grid10->TextMatrix(1, 0));
  Q_EMIT j->Grid10->Click(0, 3);
  EXPECT_TRUE(j->Text14->text().isEmpty());
  EXPECT_EQ(namen(), (QStringList{u"Meier"_s, u"Müller"_s}));

  // the journal filled anew (as after an export): emptying the box shows the last result again
  j->Actu1();
  EXPECT_TRUE(j->Grid10->isHidden());
  j->Text1->clear();
  EXPECT_FALSE(j->Grid10->isHidden());
  EXPECT_EQ(namen(), (QStringList{u"Meier"_s, u"Müller"_s}));
  j->close();
}

TEST(JournalFenster, PeriodeMitSummeUndSpaltenschalter) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  journal::Journalbuchung a = Zeile(u"Im März"_s, true);
  a.datum = QDate(2026, 3, 5);
  journal::Journalbuchung b = Zeile(u"Im April"_s, true);
  b.datum = QDate(2026, 4, 5);
  ASSERT_TRUE(journal::Buchen(daten, {a, b}).ok());
  QList<bool> an(19, false);
  an[8] = true;  // "Platzdaten"
  ASSERT_TRUE(journal::SpaltenschalterSchreiben(daten, an, nullptr));
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  EXPECT_TRUE(j->Schalter[9]->isChecked());
  EXPECT_FALSE(j->Schalter[1]->isChecked());

  // a date click writes d.m.yyyy; a typed date moves its view; a non-date is refused
  Q_EMIT j->MonthView1->clicked(QDate(2015, 3, 5));
  EXPECT_EQ(j->Text16->text(), u"5.3.2015"_s);
  j->Text16->setText(u"01.03.2026"_s);
  Q_EMIT j->Text16->editingFinished();
  EXPECT_EQ(j->MonthView1->selectedDate(), QDate(2026, 3, 1));
  j->Text15->setText(u"31.02.2026"_s);
  {
    ScriptedResponder r;
    r.ok(u"Bitte geben Sie ein gültiges Datum ein (Bsp. 31.03.2015)."_s);
    j->Command9->click();
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_FALSE(j->Grid1->isHidden());
  j->Text15->setText(u"31.03.2026"_s);
  {
    ScriptedResponder r;
    r.no(u"Möchten Sie eine Zusammenstellung Erstellen?"_s);
    j->Command9->click();
    EXPECT_TRUE(r.allUsed());
  }
  ASSERT_EQ(j->Grid10->Rows(), 3);
  EXPECT_EQ(j->Grid10->TextMatrix(1, 3), u"Im März"_s);
  EXPECT_EQ(j->Grid10->TextMatrix(2, 3), u"Gesamt"_s);
  EXPECT_EQ(j->Grid10->TextMatrix(2, journal::jsp::Betrag(8)), u"125,5"_s);
  EXPECT_FALSE(j->Command11->isHidden());

  // "Speichern" of the switches: stored, applied
  j->Schalter[3]->setChecked(false);
  j->Command1->click();
  EXPECT_EQ(j->Grid1->ColWidth(9), 800);
  EXPECT_EQ(j->Grid1->ColWidth(17), 800);
  EXPECT_EQ(j->Grid1->ColWidth(3), 0);
  EXPECT_FALSE(journal::SpaltenschalterLesen(daten)[2]);
  EXPECT_TRUE(journal::SpaltenschalterLesen(daten)[8]);
  j->close();
}

// A damaged journal.ini (cut short) and journals.ini (binary bytes) are named once an opening,
// not at every refill; the grid keeps its default widths and the switches stay off, and a
// press in the list and "Speichern" write both files anew, sound.
TEST(JournalFenster, BeschaedigteBreitenUndSchalterWerdenGenanntUndNeuGeschrieben) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  ASSERT_TRUE(journal::Buchen(daten, {Zeile(u"Offen A"_s, false)}).ok());
  const QString breiten = vb::Pfad(daten, u"journal.ini"_s), schalter = vb::Pfad(daten, u"journals.ini"_s);
  ASSERT_TRUE(vb::DateiSchreiben(breiten, QByteArray("900\r\n").repeated(30)));
  ASSERT_TRUE(vb::DateiSchreiben(schalter, QByteArray("\"1\"\r\n\x01\x02\r\n")));
  ScriptedResponder r;
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  j->Command5->click();  // a refill reads both files again
  const QStringList gesagt = r.texts();
  ASSERT_EQ(gesagt.size(), 2) << gesagt.join(u" | "_s).toStdString();
  EXPECT_EQ(gesagt[0], u"Die Einstellungsdatei %1 ist beschädigt: sie enthält 30 Einträge statt 60. Es gelten die "
                       u"vorgegebenen Spaltenbreiten; der nächste Klick in die Liste schreibt die Datei neu."_s.arg(breiten));
  EXPECT_EQ(gesagt[1], u"Die Einstellungsdatei %1 ist beschädigt: Zeile 2 enthält Zeichen, die in keinem Text stehen "
                       u"(Steuerzeichen oder Binärdaten). Die Spaltenschalter bleiben aus; „Speichern“ schreibt die "
                       u"Datei neu."_s.arg(schalter));
  EXPECT_NE(j->Grid1->ColWidth(3), 900);
  EXPECT_FALSE(j->Schalter[1]->isChecked());

  testing_support::ZelleKlicken(*j->Grid1, 1, 3);
  QStringList items;
  QString meldung;
  EXPECT_TRUE(core::BreitenLesen(breiten, 60, &items, &meldung));
  EXPECT_EQ(items.value(3), QString::number(j->Grid1->ColWidth(3)));
  j->Command1->click();
  EXPECT_EQ(journal::SpaltenschalterLesen(daten, &meldung), QList<bool>(19, false));
  EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
  j->close();
}

// "Neue Rechnung Erstellen" lays its form over the journal's list: the form hides what lies
// below, so between its fields only its own background shows, never the list's rows.
TEST(JournalFenster, NeueRechnungVerdecktDieListe) {
  Hafen h;
  QList<journal::Journalbuchung> zeilen;
  for (int i = 0; i < 60; ++i) zeilen << Zeile(u"Eintrag %1 mit einem langen Namen"_s.arg(i), i % 2 == 0);
  ASSERT_TRUE(journal::Buchen(h.zustand.sDatenverzeichnis, zeilen).ok());
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  j->show();
  ASSERT_FALSE(j->Grid1->isHidden());
  j->Command7->click();
  ASSERT_FALSE(j->Frame3->isHidden());
  const QImage bild = j->grab().toImage();
  // the form drawn alone, with nothing below it: what its area must show in the window
  const QImage formular = j->Frame3->grab().toImage();
  ASSERT_EQ(bild.size(), j->size());
  ASSERT_EQ(formular.size(), j->Frame3->size());
  // the free band of the form between "Vorlage wählen" and "ABBRUCH", as wide as the account
  // box, and the one below the customer's data; the list's rows lie under both
  const QRect baender[] = {
      QRect(QPoint(j->Combo4->geometry().left(), j->Command15->geometry().bottom() + 4),
            QPoint(j->Combo4->geometry().right(), j->Command18->geometry().top() - 4)),
      QRect(QPoint(j->Frame4->geometry().left(), j->Frame4->geometry().bottom() + 4),
            QPoint(j->Frame4->geometry().right(), j->Frame3->height() - 12)),
  };
  for (const QRect& band : baender) {
    ASSERT_GT(band.height(), 10);
    const QPoint versatz = j->Frame3->mapTo(j, QPoint(0, 0));
    ASSERT_TRUE(j->Grid1->geometry().contains(band.translated(versatz))) << "the list lies below the band";
    int fremd = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
      for (int x = band.left(); x <= band.right(); ++x)
        if (bild.pixel(QPoint(x, y) + versatz) != formular.pixel(x, y)) ++fremd;
    EXPECT_EQ(fremd, 0) << "pixels of the list between the form's fields";
  }
  j->close();
}

TEST(JournalFenster, NeueRechnungUndGebuehrenabzuege) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  ASSERT_TRUE(journal::KontenSchreiben(daten, {u"1100"_s, u"1200"_s, u"1300"_s, u"1400"_s, u"1500"_s, u"1600"_s,
                                               u"1700"_s, u"1800"_s, u"1900"_s, u"2000"_s},
                                       nullptr));
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();

  j->Command7->click();
  EXPECT_FALSE(j->Frame3->isHidden());
  EXPECT_EQ(j->Text2->text(), u"1"_s);
  EXPECT_EQ(j->Text3->text(), u"0"_s);
  ASSERT_GT(j->Grid6->Rows(), 2);
  // a tenant row fills the customer
  int mieter = 0;
  for (int r = 1; r < j->Grid6->Rows() && mieter == 0; ++r)
    if (!j->Grid6->TextMatrix(r, 1).isEmpty()) mieter = r;
  ASSERT_NE(mieter, 0);
  Q_EMIT j->Grid6->Click(mieter, 1);
  EXPECT_EQ(j->Text6->text(), j->Grid6->TextMatrix(mieter, 1));
  j->Text7->clear();
  {
    ScriptedResponder r;
    r.ok(u"keine Kundenadresse angegeben!"_s);
    j->Command13->click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  j->Text7->setText(u"Seeweg 1"_s);
  j->Text8->setText(u"1234"_s);
  j->Text9->setText(u"Valmsee"_s);
  j->Combo4->setCurrentIndex(3);
  Q_EMIT j->Combo4->activated(3);
  EXPECT_EQ(j->Text13->text(), u"Gebühren Warteliste"_s);
  j->Text2->setText(u"2"_s);
  j->Text12->setText(u"12,5"_s);
  EXPECT_EQ(j->Text3->text(), u"25"_s);
  j->Text3->setText(u"99"_s);  // the fee is always the product
  EXPECT_EQ(j->Text3->text(), u"25"_s);
  j->Command13->click();
  EXPECT_TRUE(j->Frame3->isHidden());
  ASSERT_EQ(j->Grid1->Rows(), 2);
  EXPECT_EQ(j->Grid1->TextMatrix(1, journal::jsp::Konto(4)), u"1400"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(1, journal::jsp::Betrag(4)), u"25"_s);

  // the deductions: plan 1 on position 1, plan 3 on position 7, one that is no number named
  db::Database marina = h.zustand.dbMarina;
  marina.Execute(u"UPDATE Liegeplatz SET GebAbzug = NULL"_s);
  db::Recordset rs = marina.OpenRecordset(u"SELECT ID FROM Liegeplatz ORDER BY ID"_s, db::Art::Snapshot);
  QList<qint64> ids;
  for (; !rs.Eof(); rs.MoveNext()) ids << rs(0).toLongLong();
  rs.Close();
  ASSERT_GE(ids.size(), 3);
  // a first name of 300 characters: the posted name is held to the journal's 255
  const QString vorname = u"Ida"_s + QString(297, u'a');
  marina.Execute(u"UPDATE Liegeplatz SET GebAbzug = '150', BereichID = 1, Ad1Name = 'Nerr', Ad1Vorname = ? WHERE ID = ?"_s,
                 {vorname, ids[0]});
  marina.Execute(u"UPDATE Liegeplatz SET GebAbzug = '0', BereichID = 3 WHERE ID = ?"_s, {ids[1]});
  marina.Execute(u"UPDATE Liegeplatz SET GebAbzug = 'viel', PlatzNr = 'X9' WHERE ID = ?"_s, {ids[2]});
  {
    // asked first: "No" imports nothing
    ScriptedResponder r;
    r.ok(u"X9"_s).no(u"2 Gebührenabzüge als offene Buchungen importieren?"_s);
    j->Command17->click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  EXPECT_EQ(j->Grid1->Rows(), 2);
  EXPECT_EQ(journal::VrsgOeffnen(h.zustand.sDatenverzeichnis).OpenRecordset(u"Journal"_s).RecordCount(), 1);
  {
    ScriptedResponder r;
    r.ok(u"X9"_s).yes(u"2 Gebührenabzüge als offene Buchungen importieren?"_s).ok(u"2 Datensätze Importiert!"_s);
    j->Command17->click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  ASSERT_EQ(j->Grid1->Rows(), 4);
  EXPECT_EQ(j->Grid1->TextMatrix(2, 3), (u"Nerr "_s + vorname).left(255));
  EXPECT_EQ(j->Grid1->TextMatrix(2, 8), u"Bootshafen Nerrau"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(2, journal::jsp::Konto(1)), u"1100"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(2, journal::jsp::Einzelpreis(1)), u"-150"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(3, journal::jsp::Konto(7)), u"1700"_s);
  EXPECT_EQ(j->Grid1->TextMatrix(3, journal::jsp::Betrag(7)), u"0"_s);
  // a second run this year posts nothing again
  {
    ScriptedResponder r;
    r.ok(u"X9"_s).ok(u"Es sind keine Gebührenabzüge zu importieren. 2 Gebührenabzüge waren in diesem Jahr schon"_s);
    j->Command17->click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  }
  EXPECT_EQ(j->Grid1->Rows(), 4);
  j->close();
}

// The deductions' question stands while another workstation changes a deduction, gives a berth
// one, or imports them itself: nothing is posted, the message names the berths; the next press
// asks with the deductions as they are.
TEST(JournalFenster, GebuehrenabzuegeNurWieGefragt) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  ASSERT_TRUE(journal::KontenSchreiben(daten, QStringList(10, u"1100"_s), nullptr));
  db::Database marina = h.zustand.dbMarina;
  marina.Execute(u"UPDATE Liegeplatz SET GebAbzug = NULL"_s);
  QList<qint64> ids;
  marina.Lesen(u"SELECT ID FROM Liegeplatz ORDER BY ID LIMIT 2"_s, {},
               [&ids](const std::vector<db::Value>& z) { ids << z[0].toLongLong(); });
  ASSERT_EQ(ids.size(), 2);
  marina.Execute(u"UPDATE Liegeplatz SET GebAbzug = '150', BereichID = 1, PlatzNr = 'A-1' WHERE ID = ?"_s, {ids[0]});
  marina.Execute(u"UPDATE Liegeplatz SET PlatzNr = 'A-2' WHERE ID = ?"_s, {ids[1]});
  journal::VrsgOeffnen(daten).Close();
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  j->show();
  testing_support::AndererArbeitsplatz anderer(vb::DateiFinden(daten, u"marina.mdb"_s));
  testing_support::AndererArbeitsplatz vrsg(journal::VrsgPfad(daten));
  const QString jahr = QString::number(QDate::currentDate().year());
  const struct {
    const char* fall;
    std::function<void()> tun;
    QString meldung;
  } faelle[] = {
      {"Abzug geändert",
       [&] { anderer.Ausfuehren(u"UPDATE Liegeplatz SET GebAbzug = '200' WHERE ID = ?"_s, {ids[0]}); },
       u"Geändert: Liegeplatz A-1 (GebAbzug)."_s},
      {"Abzug hinzugekommen",
       [&] { anderer.Ausfuehren(u"UPDATE Liegeplatz SET GebAbzug = '10' WHERE ID = ?"_s, {ids[1]}); },
       u"Hinzugekommen: Liegeplatz A-2."_s},
      {"anderswo importiert",
       [&] {
         vrsg.Ausfuehren(u"INSERT INTO Buchungsquelle (Quelle, NR) VALUES (?, 999)"_s,
                         {u"Gebührenabzug:%1:%2"_s.arg(ids[0]).arg(jahr)});
       },
       u"1 der Gebührenabzüge wurden inzwischen an einem anderen Arbeitsplatz importiert"_s},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const QByteArray vorher = vrsg.Abdruck(u"SELECT * FROM Journal ORDER BY NR"_s);
    ScriptedResponder r;
    r.yes(u"1 Gebührenabzüge als offene Buchungen importieren?"_s).dabei(f.tun);
    r.ok(u"es wurde nichts importiert"_s);
    testing_support::Klicken(*j->Command17);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_TRUE(r.texts().value(1).contains(f.meldung)) << r.texts().value(1).toStdString();
    EXPECT_EQ(vrsg.Abdruck(u"SELECT * FROM Journal ORDER BY NR"_s), vorher);
    anderer.Ausfuehren(u"UPDATE Liegeplatz SET GebAbzug = CASE ID WHEN ? THEN '150' ELSE NULL END"_s, {ids[0]});
    vrsg.Ausfuehren(u"DELETE FROM Buchungsquelle"_s);
  }
  ScriptedResponder r;
  r.yes(u"1 Gebührenabzüge als offene Buchungen importieren?"_s).ok(u"1 Datensätze Importiert!"_s);
  testing_support::Klicken(*j->Command17);
  EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
  ASSERT_EQ(j->Grid1->Rows(), 2);
  EXPECT_EQ(j->Grid1->TextMatrix(1, journal::jsp::Einzelpreis(1)), u"-150"_s);
  j->close();
}

// The customer list of "Neue Rechnung" gives the postcode a narrow column: a postcode shows
// whole ("88045", never "8045" with the first digit cut), as do the headings, also after the
// name filter rebuilt the list.
TEST(JournalFenster, NeueRechnungZeigtPostleitzahlenGanz) {
  Hafen h;
  db::Database marina = h.zustand.dbMarina;
  marina.Execute(u"UPDATE Liegeplatz SET Ad1Name = 'Nerr', Ad1Strasse = 'Seeweg 1', Ad1PLZ = '88045', "
                 u"Ad1Ort = 'Friedrichshafen', Ad1Land = 'D'"_s);
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  j->show();
  j->Command7->click();
  QCoreApplication::processEvents();
  ASSERT_GT(j->Grid6->Rows(), 2);
  const int plz = 3;
  EXPECT_EQ(j->Grid6->TextMatrix(1, plz), u"88045"_s);
  EXPECT_EQ(j->Grid6->GezeigterText(1, plz), u"88045"_s);
  // the width the window sets is too narrow for it; the column shows it whole all the same
  EXPECT_LT(j->Grid6->ColWidth(plz) / 15, j->Grid6->fontMetrics().horizontalAdvance(u"88045"_s) + grid::FlexGrid::kZellrand);
  EXPECT_EQ(testing_support::AbgeschnitteneWerte(*j->Grid6), "");
  j->Text11->setText(u"N"_s);
  ASSERT_GT(j->Grid6->Rows(), 1);
  EXPECT_EQ(testing_support::AbgeschnitteneWerte(*j->Grid6), "");
  j->close();
}

TEST(JournalFenster, EinzelrechnungFragtZuerstUndFrischtDasJournalAuf) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  const QString ordner = Exportordner(daten);
  ASSERT_TRUE(journal::KontenSchreiben(daten, QStringList(10, u"1000"_s), nullptr));
  QFile gebq(daten + u"/GebQ.ini"_s);
  ASSERT_TRUE(gebq.open(QIODevice::WriteOnly));
  gebq.write(QByteArray("\"10\"\r\n").repeated(12));
  gebq.close();
  core::P().dienste.aufrufen(core::einstieg::Journal);
  journal::Journal* j = journal::Journal::Instanz();
  const QMap<QString, QString> werte{{u"Text2"_s, u"Nerrau"_s}, {u"Text12"_s, u"7"_s}, {u"Combo9"_s, u"2"_s},
                                     {u"Combo10"_s, u"5"_s},    {u"Text90"_s, u"0"_s}, {u"Text32"_s, u"Muster"_s}};
  {
    ScriptedResponder r;
    r.no(u"Einzelrechnung für Platz 7 erstellen?"_s);
    core::P().dienste.aufrufen(core::einstieg::Einzelrechnung, werte);
    EXPECT_TRUE(r.allUsed());
  }
  EXPECT_TRUE(QDir(ordner).isEmpty());
  {
    ScriptedResponder r;
    r.yes(u"Einzelrechnung für Platz 7 erstellen?"_s).ok(u"7-"_s);
    core::P().dienste.aufrufen(core::einstieg::Einzelrechnung, werte);
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    EXPECT_TRUE(r.texts().value(1).endsWith(u" wurde Erzeugt!!"_s));
  }
  EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), 1);
  ASSERT_EQ(j->Grid1->Rows(), 2);
  EXPECT_EQ(j->Grid1->TextMatrix(1, 59), u"JA"_s);
  j->close();
}

// The messages about a missing settings file send the user to a menu entry of the main window:
// it must be there.
TEST(JournalFenster, EinstellungsdialogeDerMeldungenStehenImHauptmenue) {
  Hafen h;
  auto eintrag = [](const QList<QAction*>& aktionen, const QString& text) -> QAction* {
    for (QAction* a : aktionen)
      if (a->text().remove(u'&') == text) return a;
    return nullptr;
  };
  for (const char* datei : {"kont.ini", "exvrsg.ini", "exvrsg2.ini", "GebQ.ini", "GebQ2.ini", "gebuehren2.ini"}) {
    SCOPED_TRACE(datei);
    const QStringList weg = journal::Einstellungsdialog(QString::fromUtf8(datei)).split(u" › "_s);
    ASSERT_GE(weg.size(), 2);
    QAction* menue = eintrag(h.haupt()->menuBar()->actions(), weg[0]);
    ASSERT_TRUE(menue && menue->menu());
    QAction* dialog = eintrag(menue->menu()->actions(), weg[1]);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
  }
}

// At the program's start: an export the program died in is finished, and a file that cannot
// be given its name is reported.
TEST(JournalFenster, DerStartLegtUnfertigeExportdateienAbUndMeldetWasNichtGeht) {
  Hafen h;
  const QString daten = h.zustand.sDatenverzeichnis;
  const QString ordner = Exportordner(daten);
  const QString fertig = ordner + u"/JOU-01.03.2024.txt"_s, belegt = ordner + u"/JOU-02.03.2024.txt"_s;
  db::Database vrsg = journal::VrsgOeffnen(daten);
  for (const QString& d : {fertig, belegt}) {
    ASSERT_TRUE(vb::DateiSchreiben(journal::Entwurfspfad(d), "Buchungen"));
    vrsg.Execute(u"INSERT INTO Exportvormerkung (Datei, Entwurf) VALUES (?, ?)"_s,
                 {db::Value(d), db::Value(journal::Entwurfspfad(d))});
  }
  ASSERT_TRUE(vb::DateiSchreiben(belegt, "fremd"));
  {
    ScriptedResponder r;
    r.ok(belegt);
    EXPECT_TRUE(h.zustand.dienste.aufrufen(core::einstieg::ExportdateienAbschliessen));
    EXPECT_TRUE(r.allUsed()) << r.unused().join(u" | "_s).toStdString();
  }
  EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{u".velmaro-export-JOU-02.03.2024.txt.entwurf"_s, u"JOU-01.03.2024.txt"_s, u"JOU-02.03.2024.txt"_s}));
}

// The waiting-list window on the fixture: opening, row clicks and marks, the panel, change,
// delete and assignment through the buttons, the table view, printing and the Excel export.
#include "Fixtur.h"

#include "core/model/Breitendatei.h"
#include "core/model/Programm.h"
#include "platform/grid/FlexGrid.h"
#include "platform/office/Zip.h"
#include "platform/print/Drucker.h"
#include "platform/vb/Dateien.h"
#include "support/Arbeitsplatz.h"
#include "support/Maus.h"
#include "support/Modal.h"
#include "support/Responder.h"
#include "waitinglist/Warteliste2.h"
#include "waitinglist/warteliste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QCoreApplication>
#include <optional>

namespace wl_test {
namespace {

using namespace waitinglist;
using namespace Qt::StringLiterals;
using testing_support::ScriptedResponder;

class FensterTest : public WartelisteTest {
 protected:
  void TearDown() override { warteliste::Entladen(); }
  warteliste* Oeffnen(int64_t platz = 0) {
    p().bZuweisungAusDatenblatt = platz != 0;
    warteliste::sZuweisungsplatz = platz;
    return warteliste::Instanz();
  }
  static grid::FlexGrid* G(warteliste* w, int n) { return w->teil(n).grid; }
  // The data row of list n showing `name` in column 4.
  static int Zeile(warteliste* w, int n, const QString& name) {
    for (int r = 1; r < G(w, n)->Rows(); ++r)
      if (G(w, n)->TextMatrix(r, 4) == name) return r;
    return -1;
  }
};

TEST_F(FensterTest, OpensWithListsFilledRedRowsAndTheRightButtons) {
  {
    warteliste* w = Oeffnen();
    EXPECT_EQ(w->windowTitle(), u"Warteliste - Verwaltung"_s);
    EXPECT_EQ(G(w, 1)->Rows(), 6);
    EXPECT_EQ(G(w, 1)->TextMatrix(1, 0), u"1"_s);
    EXPECT_EQ(G(w, 1)->CellBackColor(1, 5), 255);  // "Rot" is flagged
    EXPECT_NE(G(w, 1)->CellBackColor(1, 0), 255);
    EXPECT_NE(G(w, 1)->CellBackColor(2, 5), 255);
    EXPECT_EQ(G(w, 3)->Rows(), 2);                   // empty list 3: one empty row
    EXPECT_EQ(G(w, 3)->TextMatrix(1, 0), QString());
    EXPECT_EQ(G(w, 1)->ColWidth(18), 0);
    EXPECT_EQ(G(w, 1)->ColWidth(19), 0);
    for (int n = 1; n <= 4; ++n) {
      EXPECT_TRUE(w->teil(n).zuweisen->isHidden()) << n;
      EXPECT_TRUE(w->teil(n).neu->isEnabled());
      EXPECT_TRUE(w->teil(n).vorlagen->isEnabled());  // the letter to one applicant
      EXPECT_TRUE(w->teil(n).serienbrief->isEnabled());  // and the mail merge
    }
    EXPECT_TRUE(w->teil(1).aendern->isHidden());
    EXPECT_FALSE(w->teil(2).aendern->isHidden());
    EXPECT_EQ(w->teil(4).anrede->count(), 0);
    EXPECT_EQ(w->teil(4).bootstyp->count(), 7);
    warteliste::Entladen();
  }
  p().lBenutzerstufe = 1;
  warteliste* w = Oeffnen(freierPlatz());
  for (int n = 1; n <= 4; ++n) {
    EXPECT_FALSE(w->teil(n).zuweisen->isHidden()) << n;
    EXPECT_FALSE(w->teil(n).neu->isEnabled());
    EXPECT_FALSE(w->teil(n).aendern->isEnabled());
    EXPECT_FALSE(w->teil(n).loeschen->isEnabled());
    EXPECT_TRUE(w->teil(n).drucken->isEnabled());
  }
}

TEST_F(FensterTest, RowClickFillsPanelTogglesMarkAndHeaderClickSorts) {
  warteliste* w = Oeffnen();
  const int r = Zeile(w, 1, u"Muster"_s);
  G(w, 1)->Click(r, 3);
  EXPECT_EQ(G(w, 1)->CellForeColor(r, 0), 33023);
  EXPECT_EQ(w->PanelText(u"Text1"_s), u"Hans"_s);
  EXPECT_EQ(w->PanelText(u"Combo6"_s), u"Herr"_s);
  EXPECT_EQ(w->PanelText(u"Text63"_s), u"01.02.2020"_s);
  EXPECT_EQ(w->Text64->text(), QString::number(muster));
  EXPECT_EQ(w->PanelText(u"Label57"_s), QString());
  EXPECT_EQ(w->teil(1).zaehler->text(), u"9 von 255 Zeichen"_s);
  EXPECT_TRUE(w->teil(1).aendern->isVisibleTo(w));  // the e-mail box changed
  EXPECT_EQ(w->MarkierteZeilen(1).size(), 1);
  G(w, 1)->Click(r, 3);
  EXPECT_EQ(G(w, 1)->CellForeColor(r, 0), grid::kFensterText);
  // list 2 marks with the window background; the other list's panel stays
  G(w, 2)->Click(1, 3);
  EXPECT_EQ(G(w, 2)->CellForeColor(1, 0), grid::kFensterHintergrund);
  EXPECT_EQ(w->PanelText(u"Text1"_s), u"Hans"_s);
  EXPECT_EQ(w->Text64->text(), QString::number(kanton));
  // a header click sorts and keeps the panel; "Eingang" restores the list's order
  G(w, 1)->Click(0, 4);
  EXPECT_EQ(G(w, 1)->TextMatrix(1, 4), u"Leer"_s);
  EXPECT_EQ(w->PanelText(u"Text1"_s), u"Hans"_s);
  G(w, 1)->Click(0, 1);
  EXPECT_EQ(G(w, 1)->TextMatrix(1, 4), u"Rot"_s);
  // remark counter and cut (lists 1 to 3), list 4 without a limit
  w->teil(1).bemerkung->setPlainText(QString(300, u'x'));
  EXPECT_EQ(w->teil(1).bemerkung->toPlainText().size(), 255);
  EXPECT_EQ(w->teil(1).zaehler->text(), u"255 von 255 Zeichen"_s);
  w->teil(4).bemerkung->setPlainText(QString(300, u'x'));
  EXPECT_EQ(w->teil(4).bemerkung->toPlainText().size(), 300);
  // marks of all rows; the empty row of list 3 keeps its state
  w->teil(1).alleMarkieren->click();
  EXPECT_EQ(w->MarkierteZeilen(1).size(), 5);
  w->teil(3).alleMarkieren->click();
  EXPECT_TRUE(w->MarkierteZeilen(3).isEmpty());
  w->teil(1).markierungAufheben->click();
  EXPECT_TRUE(w->MarkierteZeilen(1).isEmpty());
}

TEST_F(FensterTest, ChangeAndDeleteActOnlyOnTheirListsClick) {
  warteliste* w = Oeffnen();
  {
    ScriptedResponder r;
    w->teil(2).aendern->click();
    w->teil(2).loeschen->click();
    EXPECT_EQ(r.texts(), (QStringList{u"nichts zum Ändern!"_s, u"nichts zum Löschen gewählt!"_s}));
  }
  G(w, 1)->Click(Zeile(w, 1, u"Muster"_s), 2);
  {
    ScriptedResponder r;
    w->teil(2).aendern->click();  // clicked in list 1: nothing for list 2
    EXPECT_EQ(r.texts(), QStringList{u"nichts zum Ändern!"_s});
  }
  w->teil(1).text[3]->clear();
  w->teil(1).achtung->setChecked(true);
  w->teil(1).aendern->click();
  const QString e = u"WL-Einheimische"_s;
  EXPECT_TRUE(Wert(wl(), e, muster, u"Vorname"_s).isNull());
  EXPECT_TRUE(Wert(wl(), e, muster, u"Achtung"_s).toBool());
  EXPECT_EQ(G(w, 1)->CellBackColor(Zeile(w, 1, u"Muster"_s), 5), 255);  // refreshed with its flag
  {
    ScriptedResponder r;
    r.no(u"Sind Sie Sicher?"_s);
    w->teil(1).loeschen->click();
  }
  EXPECT_FALSE(Wert(wl(), e, muster, u"Name"_s).isNull());
  {
    ScriptedResponder r;
    r.yes(u"Sind Sie Sicher?"_s);
    w->teil(1).loeschen->click();
  }
  EXPECT_TRUE(Wert(wl(), e, muster, u"Name"_s).isNull());
  EXPECT_EQ(Zeile(w, 1, u"Muster"_s), -1);
}

// Another workstation corrects the applicant's town after the list showed him: "Daten Ändern"
// of his mobile number writes nothing and the question names the town; answered No the panel
// keeps the entries and the other's town stays stored.
TEST_F(FensterTest, ChangeRefusedByAnotherWorkstationNamesTheChangedField) {
  warteliste* w = Oeffnen();
  w->show();
  testing_support::ZelleKlicken(*G(w, 1), Zeile(w, 1, u"Muster"_s), 2);
  testing_support::AndererArbeitsplatz anderer(wl().path());
  anderer.Ausfuehren(u"UPDATE \"WL-Einheimische\" SET Ort = 'Arbon' WHERE ID = ?"_s, {muster});
  const QByteArray vorher = anderer.Abdruck(u"SELECT * FROM \"WL-Einheimische\""_s);
  QLineEdit* mobil = w->teil(1).text[9];
  testing_support::Klicken(*mobil);
  mobil->setText(u"079 9"_s);
  ASSERT_TRUE(w->teil(1).aendern->isVisibleTo(w));
  {
    ScriptedResponder r;
    r.no(u"Datensatz geändert"_s);
    testing_support::Klicken(*w->teil(1).aendern);
    ASSERT_EQ(r.texts().size(), 1) << r.texts().join(u'|').toStdString();
    EXPECT_TRUE(r.texts()[0].startsWith(u"Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert "
                                        u"(Gesuchsteller Muster Hans: Ort). Ihre Änderung wurde nicht gespeichert; "
                                        u"Ihre Eingaben bleiben erhalten."_s))
        << r.texts()[0].toStdString();
  }
  EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM \"WL-Einheimische\""_s), vorher) << "nothing written";
  EXPECT_EQ(mobil->text(), u"079 9"_s);
  EXPECT_EQ(w->teil(1).text[7]->text(), u"Romanshorn"_s) << "the entries as they were";
}

TEST_F(FensterTest, AssignFromTheSheetWritesBerthAndClosesRefusalKeepsItOpen) {
  const qint64 platz = freierPlatz();
  warteliste* w = Oeffnen(platz);
  {
    ScriptedResponder r;
    w->teil(4).zuweisen->click();
    EXPECT_EQ(r.texts(), QStringList{u"kein Mieter gewählt"_s});
  }
  G(w, 4)->Click(1, 2);
  G(w, 3)->Click(1, 2);  // list 3's empty row replaces the pair of lists 3 and 4
  {
    ScriptedResponder r;
    w->teil(4).zuweisen->click();
    EXPECT_EQ(r.texts(), QStringList{u"kein Mieter gewählt"_s});
  }
  G(w, 4)->Click(1, 2);
  {  // a name the yearly export cannot hold: said where assigned, the berth unchanged
    const QString name = w->teil(4).text[4]->text();
    auto berthName = [&] {
      return p().dbMarina.OpenRecordset(u"SELECT Ad1Name FROM Liegeplatz WHERE ID = ?"_s, {db::Value(platz)},
                                        db::Art::Snapshot)(0);
    };
    const db::Value vorher = berthName();
    w->teil(4).text[4]->setText(u"Aus;land"_s);
    ScriptedResponder r;
    r.ok(u"kann nicht exportiert werden: Das Feld „Name“ enthält das Zeichen „;“"_s);
    QPointer<warteliste> bleibt(w);
    w->teil(4).zuweisen->click();
    EXPECT_TRUE(r.allUsed()) << r.texts().join(u'|').toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(bleibt.isNull());
    EXPECT_TRUE(warteliste::Geladen());
    EXPECT_EQ(berthName(), vorher);
    EXPECT_TRUE(Wert(wl(), u"WLAK"_s, ausland, u"ZugewiesenAm"_s).isNull());
    w->teil(4).text[4]->setText(name);
  }
  QPointer<warteliste> offen(w);
  w->teil(4).zuweisen->click();
  EXPECT_EQ(Wert(wl(), u"WLAK"_s, ausland, u"ZugewiesenAm"_s).toDate(), QDate::currentDate());
  EXPECT_EQ(p().dbMarina.OpenRecordset(u"SELECT Ad1Name FROM Liegeplatz WHERE ID = ?"_s, {db::Value(platz)},
                                       db::Art::Snapshot)(0).toString(),
            u"Ausland"_s);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(offen.isNull() || !offen->isVisible());
}

// Another workstation corrects the applicant's address after the list was filled and before his
// row is pressed: the assignment gives the berth nothing and leaves him waiting, Yes shows him
// as stored, and pressed again the berth takes the stored address.
TEST_F(FensterTest, AssignTakesTheApplicantOnlyAsTheListShowedIt) {
  const qint64 platz = freierPlatz();
  warteliste* w = Oeffnen(platz);
  w->show();
  testing_support::AndererArbeitsplatz anderer(wl().path());
  anderer.Ausfuehren(u"UPDATE WLAK SET Ort = 'Nerrau' WHERE ID = ?"_s, {ausland});
  auto berth = [&] {
    return testing_support::AndererArbeitsplatz(vb::Pfad(p().sDatenverzeichnis, u"marina.mdb"_s))
        .Abdruck(u"SELECT * FROM Liegeplatz WHERE ID = ?"_s, {platz});
  };
  const QByteArray platzVorher = berth(), wlVorher = anderer.Abdruck(u"SELECT * FROM WLAK"_s);
  w->TabStrip1->setCurrentIndex(3);
  testing_support::ZelleKlicken(*G(w, 4), Zeile(w, 4, u"Ausland"_s), 2);
  ASSERT_NE(w->teil(4).text[7]->text(), u"Nerrau"_s);  // as the list showed it
  testing_support::KonfliktBeantworten(u"(Gesuchsteller Ausland Hugo: Ort); er wurde nicht zugewiesen."_s, true,
                                       [&] { testing_support::Klicken(*w->teil(4).zuweisen); });
  EXPECT_EQ(berth(), platzVorher);
  EXPECT_EQ(anderer.Abdruck(u"SELECT * FROM WLAK"_s), wlVorher);
  EXPECT_EQ(w->teil(4).text[7]->text(), u"Nerrau"_s);
  testing_support::Klicken(*w->teil(4).zuweisen);
  EXPECT_EQ(Wert(wl(), u"WLAK"_s, ausland, u"ZugewiesenAm"_s).toDate(), QDate::currentDate());
  EXPECT_EQ(p().dbMarina.OpenRecordset(u"SELECT Ad1Ort FROM Liegeplatz WHERE ID = ?"_s, {db::Value(platz)},
                                       db::Art::Snapshot)(0).toString(),
            u"Nerrau"_s);
}

// A fresh office: "Neu Anmeldung" names every settings file the registration needs and
// lacks, each with the dialog that writes it, in one message, before the form is filled; the
// form does not open then. With the files it opens.
TEST_F(FensterTest, RegistrationNamesEveryMissingSettingsFileBeforeTheFormOpens) {
  const QString gebq2 = u"GebQ2.ini fehlt. Bitte unter Verwaltung › Vorgaben Gebühren Valmsee speichern."_s;
  const QString kont = u"kont.ini fehlt. Bitte unter Verwaltung › Vorgaben Kontonummern speichern."_s;
  const struct {
    const char* name;
    std::optional<QByteArray> gebq2, kont;
    QStringList genannt;  // empty: the form opens
  } faelle[] = {
      {"frische Ablage", std::nullopt, std::nullopt, {gebq2, kont}},
      {"Gebühr keine Zahl, kont.ini fehlt", QByteArray("\"12\"\r\n\"zwölf\"\r\n"), std::nullopt,
       {u"GebQ2.ini, Eintrag 2 (Neuer Mieter in Warteliste): \"zwölf\" ist keine Zahl"_s, kont}},
      {"kont.ini kurz", QByteArray("\"12\"\r\n\"20\"\r\n"), QByteArray("\"1\"\r\n"), {u"kont.ini, Eintrag 4"_s}},
      {"alles da", QByteArray("\"12\"\r\n\"20\"\r\n"), QByteArray("\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4711\"\r\n\"5\"\r\n"
                                                                   "\"6\"\r\n\"7\"\r\n\"8\"\r\n\"9\"\r\n\"10\"\r\n"),
       {}},
  };
  warteliste* w = Oeffnen();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    for (const char* d : {"GebQ2.ini", "kont.ini"}) QFile::remove(vb::Pfad(p().sDatenverzeichnis, QString::fromLatin1(d)));
    if (f.gebq2) Datei(u"GebQ2.ini"_s, *f.gebq2);
    if (f.kont) Datei(u"kont.ini"_s, *f.kont);
    if (f.genannt.isEmpty()) {
      bool formular = false;
      testing_support::WennModal<Warteliste2>([&](Warteliste2* d) {
        formular = true;
        d->reject();
      });
      w->teil(1).neu->click();
      EXPECT_TRUE(formular);
      continue;
    }
    ScriptedResponder r;
    EXPECT_FALSE(testing_support::ModalGezeigt([&] { w->teil(1).neu->click(); }));
    ASSERT_EQ(r.texts().size(), 1) << r.texts().join(u'|').toStdString();
    for (const QString& teil : f.genannt) EXPECT_TRUE(r.texts()[0].contains(teil)) << r.texts()[0].toStdString();
  }
}

TEST_F(FensterTest, TableViewSavesWidthsAndBeendenWritesList1Widths) {
  warteliste* w = Oeffnen();
  w->teil(1).einstellungen->click();
  EXPECT_TRUE(w->Frame5->isVisibleTo(w));
  w->schalter[0]->setChecked(false);  // "Anrede" off
  w->Command11->click();
  EXPECT_FALSE(w->Frame5->isVisibleTo(w));
  EXPECT_EQ(G(w, 2)->ColWidth(2), 0);
  EXPECT_NE(G(w, 4)->ColWidth(2), 0);  // list 4 takes it at the next fill
  w->tabZeiger4();
  EXPECT_EQ(G(w, 4)->ColWidth(2), 0);
  EXPECT_FALSE(w->schalter[0]->isChecked());
  w->schalter[0]->setChecked(true);  // on again: 500 twips
  w->Command11->click();
  EXPECT_EQ(G(w, 1)->ColWidth(2), 500);
  G(w, 1)->setColWidth(4, 2222);
  w->OKButton->click();
  QFile f(p().sDatenverzeichnis + u"/wmelvo.ini"_s);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> zeilen = f.readAll().split('\n');
  EXPECT_EQ(zeilen.value(4), QByteArray("2222\r"));
}

// A damaged wmelvo.ini is named once at the opening (which fills and sizes four lists), the
// lists take the design widths, and "Beenden" writes a sound file.
TEST_F(FensterTest, DamagedWidthFileIsNamedOnceAndBeendenWritesItSound) {
  const QString pfad = p().sDatenverzeichnis + u"/wmelvo.ini"_s;
  ASSERT_TRUE(vb::DateiSchreiben(pfad, QByteArray("900\r\n").repeated(17)));
  ScriptedResponder r;
  warteliste* w = Oeffnen();
  ASSERT_EQ(r.texts().size(), 1) << r.texts().join(u'|').toStdString();
  EXPECT_TRUE(r.texts()[0].startsWith(u"Die Einstellungsdatei %1 ist beschädigt: sie enthält 17 Einträge statt 18."_s.arg(pfad)))
      << r.texts()[0].toStdString();
  EXPECT_EQ(G(w, 1)->ColWidth(2), Entwurfsbreiten().at(2));
  w->OKButton->click();
  QStringList items;
  EXPECT_TRUE(core::BreitenLesen(pfad, kBreiten, &items));
  EXPECT_EQ(items.value(2), QString::number(Entwurfsbreiten().at(2)));
}

TEST_F(FensterTest, PrintsTheListWithItsTitleAndExportsTheWorkbook) {
  warteliste* w = Oeffnen();
  print::PdfDrucker drucker(p().sDatenverzeichnis, {u"Liste"_s});
  {
    ScriptedResponder r;
    r.cancel(QString());
    w->teil(2).drucken->click();
    EXPECT_TRUE(drucker.LetzterAuftrag(u"Liste"_s).isEmpty());
  }
  {
    ScriptedResponder r;
    r.print();
    w->teil(2).drucken->click();
  }
  const QString text = testing_support::PdfText(drucker.LetzterAuftrag(u"Liste"_s), 1);
  EXPECT_TRUE(text.contains(u"Warteliste Kantonale, vom "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s))) << text.toStdString();
  EXPECT_TRUE(text.contains(u"Kanton"_s));

  const QString pfad = w->Excel(4);
  ASSERT_FALSE(pfad.isEmpty());
  const auto eintraege = office::ZipLesen(pfad);
  ASSERT_TRUE(eintraege.has_value());
  QByteArray alles;
  for (const auto& [name, inhalt] : *eintraege) alles += inhalt;
  EXPECT_TRUE(alles.contains("Warteliste-Eink"));
  EXPECT_TRUE(alles.contains("Wartelistet Ausl"));
  EXPECT_TRUE(alles.contains("Ausland"));
  QFile::remove(pfad);
}

}  // namespace
}  // namespace wl_test
